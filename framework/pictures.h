#pragma once
#include <QImage>
#include <QString>
#include <memory>

namespace fw {

// A loaded picture. The same file gives the same object for the whole run.
class Picture {
public:
    explicit Picture(QImage image) : image_(std::move(image)) {}
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

using PicturePtr = std::shared_ptr<const Picture>;

// A picture of the application's resources by bare file name (JPEG, PNG or
// any format Qt reads). A name without an extension is tried as given, then
// with ".jpg", ".png" and ".jpeg". Names with a path separator, and "." or
// "..", give nothing. A picture that cannot be loaded gives nullptr and is
// tried again on the next request.
PicturePtr ResourcePicture(const QString& name);

// The same for an explicit file path (e.g. a question's picture in "Pictures").
PicturePtr PictureFromFile(const QString& path);

// Forgets every loaded picture (tests).
void ClearPictureCache();

} // namespace fw
