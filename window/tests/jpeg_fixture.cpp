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
    picture.fill(right);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            picture.setPixelColor(x, y, left);
    return picture;
}

QByteArray makeJpeg(const QImage& picture, JpegKind kind, Scans scans)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long length = 0;
    jpeg_mem_dest(&info, &buffer, &length);

    info.image_width = static_cast<JDIMENSION>(picture.width());
    info.image_height = static_cast<JDIMENSION>(picture.height());
    info.input_components = static_cast<int>(samples(Qt::black, kind).size());
    info.in_color_space = kind == JpegKind::Grey ? JCS_GRAYSCALE : kind == JpegKind::AdobeCmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 92, TRUE);
    if (scans == Scans::Progressive)
        jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);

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
    QByteArray file(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(length));
    std::free(buffer);
    return file;
}

