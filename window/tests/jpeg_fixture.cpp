/*
 * Builds the JPEG files the decoder is tried on, in memory and with nothing read from disk. A
 * picture of flat colours goes through makeJpeg(), which encodes it row by row with libjpeg, and
 * withApp1() can then splice in a block such as the one exifBlock() lays out byte by byte. The
 * inputs are taken on trust: an encoder error ends the program through libjpeg's standard handler.
 */
#include "jpeg_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

// The samples of one pixel as the kind stores them. CMYK goes in inverted, as
// Adobe's programs write it, with black as the largest of r, g and b.
std::vector<JSAMPLE> samples(QColor c, JpegKind kind)
{
    switch (kind) {
    case JpegKind::Grey:
        return {static_cast<JSAMPLE>(qGray(c.rgb()))};
    case JpegKind::AdobeCmyk: {
        // At least 1, so that black doesn't divide by zero. Red (200, 40, 40) becomes 255, 51, 51
        // with k = 200, and 51 * 200 / 255 gives back 40.
        const int k = std::max({c.red(), c.green(), c.blue(), 1});
        return {static_cast<JSAMPLE>(c.red() * 255 / k), static_cast<JSAMPLE>(c.green() * 255 / k),
                static_cast<JSAMPLE>(c.blue() * 255 / k), static_cast<JSAMPLE>(k)};
    }
    case JpegKind::Colour:
        break;
    }
    return {static_cast<JSAMPLE>(c.red()), static_cast<JSAMPLE>(c.green()), static_cast<JSAMPLE>(c.blue())};
}

} // namespace

QImage twoHalves(QSize size, QColor left, QColor right)
{
    QImage picture(size, QImage::Format_RGB32);
    // With an odd width the middle column stays with the right half: of 5 columns, 2 are
    // repainted.
    picture.fill(right);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            picture.setPixelColor(x, y, left);
    return picture;
}

QImage fourQuarters(QSize size, QColor topLeft, QColor topRight, QColor bottomLeft, QColor bottomRight)
{
    QImage picture(size, QImage::Format_RGB32);
    const int halfWidth = size.width() / 2, halfHeight = size.height() / 2;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const bool left = x < halfWidth, top = y < halfHeight;
            picture.setPixelColor(x, y, top ? (left ? topLeft : topRight) : (left ? bottomLeft : bottomRight));
        }
    }
    return picture;
}

QByteArray exifBlock(int orientation, ByteOrder order)
{
    const bool intel = order == ByteOrder::Intel;
    QByteArray tiff;
    auto put16 = [&tiff, intel](int v) {
        const char low = char(v & 0xff), high = char((v >> 8) & 0xff);
        tiff.append(intel ? low : high).append(intel ? high : low);
    };
    // Both the halves and the bytes within them change places: 8 is 08 00 00 00 for Intel and 00
    // 00 00 08 for Motorola.
    auto put32 = [&put16, intel](int v) {
        put16(intel ? v & 0xffff : (v >> 16) & 0xffff);
        put16(intel ? (v >> 16) & 0xffff : v & 0xffff);
    };
    tiff.append(intel ? "II" : "MM");
    put16(42);
    put32(8);       // the first directory right after the header
    put16(1);       // one entry:
    put16(0x0112);  //   Orientation,
    put16(3);       //   a SHORT,
    put32(1);       //   one of them,
    put16(orientation);
    put16(0);       //   padding the value to four bytes
    put32(0);       // no next directory
    // The explicit length keeps the two zero bytes, which a plain C string would lose.
    return QByteArray("Exif\0\0", 6) + tiff;
}

QByteArray withApp1(const QByteArray& jpeg, const QByteArray& payload)
{
    // The length field counts itself but not the marker. It has 16 bits, so a payload may hold at
    // most 65533 bytes.
    const int length = static_cast<int>(payload.size()) + 2;
    QByteArray marker("\xff\xe1", 2);
    marker.append(char((length >> 8) & 0xff)).append(char(length & 0xff)).append(payload);
    // The first two bytes are the start-of-image marker, which has to stay in front.
    return jpeg.left(2) + marker + jpeg.mid(2);
}

QByteArray makeJpeg(const QImage& picture, JpegKind kind, Scans scans)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    // Starting from null makes libjpeg allocate the memory, which is then ours to free.
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &buffer, &length);

    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    // The colour doesn't matter here, only the number of samples: 1, 3 or 4.
    info.input_components = static_cast<int>(samples(Qt::black, kind).size());
    info.in_color_space = kind == JpegKind::Grey ? JCS_GRAYSCALE : kind == JpegKind::AdobeCmyk ? JCS_CMYK : JCS_RGB;
    // Picks the file's colour space from in_color_space, so that must be set already, and resets
    // the other settings, so quality and progression must come after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    if (scans == Scans::Progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);

    // jpeg_write_scanlines advances next_scanline, which ends the loop.
    while (info.next_scanline < info.image_height) {
        std::vector<JSAMPLE> row;
        for (int x = 0; x < picture.width(); ++x) {
            const auto pixel = samples(picture.pixelColor(x, static_cast<int>(info.next_scanline)), kind);
            row.insert(row.end(), pixel.begin(), pixel.end());
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // Copies the bytes, so the buffer can be freed. It is read only after jpeg_finish_compress,
    // which writes the last data and sets the final pointer and length.
    QByteArray file(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(length));
    std::free(buffer);
    return file;
}

