#include "framework/first_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QSysInfo>
#include <QWidget>
#include <QWindow>
#include <QtEndian>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace fw {
namespace {

template <class Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_connection_t* XConnection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// Whether a picture of 32-bit pixels 0xffRRGGBB in this machine's byte order
// is what the X server takes for a window of this depth and visual.
bool TakesRgb32(xcb_connection_t* c, uint8_t depth, xcb_visualid_t visual)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const bool littleEndian = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    if ((setup->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST) != littleEndian)
        return false;
    bool format = false;
    for (auto it = xcb_setup_pixmap_formats_iterator(setup); it.rem; xcb_format_next(&it))
        if (it.data->depth == depth)
            format = it.data->bits_per_pixel == 32;
    if (!format)
        return false;
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens))
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem; xcb_depth_next(&depths))
            for (auto v = xcb_depth_visuals_iterator(depths.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    return v.data->red_mask == 0xff0000 && v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
    return false;
}

// Puts the window's background back to none at its first exposure: by then
// the server has painted the picture, and the program paints from now on.
class BackgroundRelease : public QObject {
public:
    BackgroundRelease(QWindow* window, xcb_window_t id) : QObject(window), id_(id) {}

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Expose || event->type() == QEvent::Hide)
            Release();
        return false;
    }

    void Release()
    {
        if (xcb_connection_t* c = XConnection()) {
            const uint32_t none = XCB_BACK_PIXMAP_NONE;
            xcb_change_window_attributes(c, id_, XCB_CW_BACK_PIXMAP, &none);
            xcb_flush(c);
        }
        deleteLater();
    }

private:
    xcb_window_t id_;
};

} // namespace

void PaintFirstFrame(QWidget& frame)
{
    xcb_connection_t* c = XConnection();
    QWindow* window = frame.windowHandle();
    if (!c || !window || !frame.isWindow())
        return;
    // The window manager decides the size of these: a picture of another
    // size would show the controls out of place.
    if (frame.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))
        return;
    const auto id = static_cast<xcb_window_t>(frame.winId());
    Owned<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, id), nullptr), &std::free);
    Owned<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr), &std::free);
    if (!geometry || !attributes || !TakesRgb32(c, geometry->depth, attributes->visual))
        return;

    const qreal ratio = frame.devicePixelRatioF();
    QImage picture(frame.size() * ratio, QImage::Format_RGB32);
    if (picture.width() != geometry->width || picture.height() != geometry->height)
        return;
    picture.setDevicePixelRatio(ratio);
    picture.fill(frame.palette().color(frame.backgroundRole()));
    frame.render(&picture);

    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, geometry->depth, pixmap, id, geometry->width, geometry->height);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // In strips that each fit in one request.
    const uint32_t rowBytes = uint32_t(picture.bytesPerLine());
    const uint32_t requestBytes = xcb_get_maximum_request_length(c) * 4u - 64u;
    const int rowsPerStrip = std::max(1, int(std::min<uint32_t>(requestBytes, 1u << 20) / rowBytes));
    for (int top = 0; top < picture.height(); top += rowsPerStrip) {
        const int rows = std::min(rowsPerStrip, picture.height() - top);
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(picture.width()), uint16_t(rows), 0,
                      int16_t(top), 0, geometry->depth, rowBytes * uint32_t(rows), picture.constScanLine(top));
    }
    xcb_change_window_attributes(c, id, XCB_CW_BACK_PIXMAP, &pixmap);
    // The window keeps the picture as long as it needs it.
    xcb_free_pixmap(c, pixmap);
    xcb_free_gc(c, gc);
    xcb_flush(c);
    window->installEventFilter(new BackgroundRelease(window, id));
}

} // namespace fw
