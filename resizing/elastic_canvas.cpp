/*
 * Paints an ElasticCanvas: the base canvas paint runs first, and only when it answers false is the
 * source picture stretched to the canvas's width and height.
 */
#include "resizing/elastic_canvas.h"

#include "framework/control_row.h"
#include "framework/graphics.h"

bool ElasticCanvas::PaintContent(fw::Graphics& g)
{
    const int width = Width();
    const int height = Height();
    if (fw::Canvas::PaintContent(g))
        return true;
    if (mSourceImage)
        // Both directions stretch on their own: the picture fills the canvas exactly.
        g.DrawPicture(mSourceImage->Image(), 0, 0, width, height);
    return false;
}

void RegisterElasticCanvasKind()
{
    fw::RegisterControlKind(QString::fromLatin1(ElasticCanvas::kRegisteredKind),
                            [] { return std::unique_ptr<fw::Control>(new ElasticCanvas()); });
}
