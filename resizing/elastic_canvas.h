#pragma once
#include "framework/controls_drawing.h"
#include "framework/pictures.h"

// A canvas that paints its SourceImage stretched over its whole area, so a
// picture on a resizing window grows and shrinks with it. Its Paint event
// ("<name>_Paint", with the Graphics in the event's g) runs first; answering
// true there means the handler painted the canvas itself and the picture is
// left out.
class ElasticCanvas : public fw::Canvas {
public:
    static constexpr const char* kRegisteredKind = "elastic canvas";

    // The picture to paint, or none. Setting it does not repaint: the new
    // picture shows at the next paint.
    fw::PicturePtr SourceImage() const { return mSourceImage; }
    void SetSourceImage(fw::PicturePtr picture) { mSourceImage = std::move(picture); }

protected:
    bool PaintContent(fw::Graphics& g) override;

private:
    fw::PicturePtr mSourceImage;
};

// Makes the kind kRegisteredKind known to the control tables.
void RegisterElasticCanvasKind();
