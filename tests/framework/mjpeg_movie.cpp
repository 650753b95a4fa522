/*
 * Builds a Motion-JPEG AVI in memory and writes it to disk in one go. WriteMjpegMovie encodes each
 * colour as a filled JPEG. It then nests avih, and a strl list holding strh and strf, inside an
 * hdrl list. Next it gathers the frame chunks into a movi list while building an idx1 index of
 * their offsets and sizes. Last it wraps everything in a RIFF "AVI " chunk. Chunk and List do all
 * the framing, and Put32 and Put16 write every number little-endian.
 */
#include "mjpeg_movie.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QtEndian>

namespace framework_test {

namespace {

void Put32(QByteArray& b, quint32 v)
{
    char bytes[4];
    qToLittleEndian(v, bytes);
    b.append(bytes, 4);
}

void Put16(QByteArray& b, quint16 v)
{
    char bytes[2];
    qToLittleEndian(v, bytes);
    b.append(bytes, 2);
}

// Odd data gets one zero pad byte while the size field keeps the unpadded length: 5 bytes of data
// give a 14-byte chunk whose size reads 5.
QByteArray Chunk(const char* id, const QByteArray& data)
{
    QByteArray b(id, 4);
    Put32(b, quint32(data.size()));
    b += data;
    if (data.size() % 2)
        b.append('\0');
    return b;
}

QByteArray List(const char* type, const QByteArray& data)
{
    return Chunk("LIST", QByteArray(type, 4) + data);
}

} // namespace

// Encoding stops at the first frame that fails, before the file is touched, and returns false.
bool WriteMjpegMovie(const QString& path, QSize size, const std::vector<QColor>& frames, int framesPerSecond)
{
    std::vector<QByteArray> jpegs;
    for (const QColor& colour : frames) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "JPG", 95))
            return false;
        jpegs.push_back(jpeg);
    }
    const quint32 count = quint32(jpegs.size());
    const quint32 w = quint32(size.width()), h = quint32(size.height());

    QByteArray mainHeader; // avih
    // The first value is microseconds per frame in whole numbers: 5 frames a second give 200000.
    for (quint32 v :
         {quint32(1000000 / framesPerSecond), 0u, 0u, 0x10u /* has index */, count, 0u, 1u, 0u, w, h, 0u, 0u, 0u, 0u})
        Put32(mainHeader, v);
    QByteArray streamHeader("vidsMJPG", 8); // strh
    for (quint32 v : {0u})
        Put32(streamHeader, v);
    Put16(streamHeader, 0);
    Put16(streamHeader, 0);
    for (quint32 v : {0u, 1u, quint32(framesPerSecond), 0u, count, 0u, 0xFFFFFFFFu, 0u})
        Put32(streamHeader, v);
    for (quint16 v : {quint16(0), quint16(0), quint16(w), quint16(h)})
        Put16(streamHeader, v);
    QByteArray format; // strf: BITMAPINFOHEADER
    Put32(format, 40);
    Put32(format, w);
    Put32(format, h);
    Put16(format, 1);
    Put16(format, 24);
    format += QByteArray("MJPG", 4);
    for (quint32 v : {w * h * 3, 0u, 0u, 0u, 0u})
        Put32(format, v);
    const QByteArray headers =
        List("hdrl", Chunk("avih", mainHeader) + List("strl", Chunk("strh", streamHeader) + Chunk("strf", format)));

    QByteArray movi;
    QByteArray index;
    // Index offsets count from the movi list's type, so the first frame sits 4 bytes in. A
    // 1001-byte JPEG makes a 1010-byte padded chunk and moves the next offset to 1014.
    quint32 offset = 4;
    for (const QByteArray& jpeg : jpegs) {
        const QByteArray chunk = Chunk("00dc", jpeg);
        index += QByteArray("00dc", 4);
        Put32(index, 0x10); // key frame
        Put32(index, offset);
        Put32(index, quint32(jpeg.size()));
        movi += chunk;
        offset += quint32(chunk.size());
    }
    QFile file(path);
    // False when the file cannot be opened or write reports no bytes written.
    return file.open(QIODevice::WriteOnly) &&
        file.write(Chunk("RIFF", QByteArray("AVI ", 4) + headers + List("movi", movi) + Chunk("idx1", index))) > 0;
}

} // namespace framework_test
