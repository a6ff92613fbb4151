#include "jpeg_decoder.h"

#include "exif_orientation.h"

#include <QTransform>

#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

namespace {

// Larger pictures than any camera makes are refused before memory is spent on them.
constexpr unsigned long long maxPixels = 200'000'000;
constexpr long maxDecoderMemory = 512L << 20;

struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf failed;
};

// libjpeg's own handler ends the process; this one returns to the decoder.
[[noreturn]] void fail(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->failed, 1);
}

void onMessage(j_common_ptr info, int level)
{
    // A photo cut short would show grey below the cut: treat it as broken.
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF)
        fail(info);
}

// The smallest scale whose picture, once turned upright, still covers `cover`.
void chooseScale(jpeg_decompress_struct& info, QSize cover, bool swapped)
{
    info.scale_num = 8;
    info.scale_denom = 8;
    if (cover.isEmpty())
        return;
    const auto upright = [swapped](JDIMENSION width, JDIMENSION height) {
        const QSize stored(static_cast<int>(width), static_cast<int>(height));
        return swapped ? stored.transposed() : stored;
    };
    const QSize fitted = upright(info.image_width, info.image_height).scaled(cover, Qt::KeepAspectRatio);
    for (unsigned int eighths = 1; eighths < 8; ++eighths) {
        info.scale_num = eighths;
        jpeg_calc_output_dimensions(&info);
        const QSize output = upright(info.output_width, info.output_height);
        if (output.width() >= fitted.width() && output.height() >= fitted.height())
            return;
    }
    info.scale_num = 8;
}

// The orientation the camera wrote in the first EXIF block, if any.
int orientationOf(const jpeg_decompress_struct& info)
{
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker; marker = marker->next) {
        if (marker->marker == JPEG_APP0 + 1)
            return exifOrientation(marker->data, marker->data_length);
    }
    return 1;
}

// The picture as stored turned as its orientation says; each case is exact.
QImage upright(const QImage& stored, int orientation)
{
    const QTransform quarter = QTransform().rotate(90);
    switch (orientation) {
    case 2:
        return stored.mirrored(true, false);
    case 3:
        return stored.mirrored(true, true);
    case 4:
        return stored.mirrored(false, true);
    case 5:
        return stored.transformed(quarter).mirrored(true, false);
    case 6:
        return stored.transformed(quarter);
    case 7:
        return stored.transformed(quarter).mirrored(false, true);
    case 8:
        return stored.transformed(QTransform().rotate(270));
    default:
        return stored;
    }
}

J_COLOR_SPACE outputSpace(J_COLOR_SPACE stored)
{
    switch (stored) {
    case JCS_GRAYSCALE:
        return JCS_GRAYSCALE;
    case JCS_CMYK:
    case JCS_YCCK:
        return JCS_CMYK;
    default:
        return JCS_RGB;
    }
}

// Adobe's writers store CMYK inverted; plain CMYK is ink amounts.
void cmykToRgb(const JSAMPLE* cmyk, uchar* rgb, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgb += 3) {
        const int k = inverted ? cmyk[3] : 255 - cmyk[3];
        for (int c = 0; c < 3; ++c) {
            const int ink = inverted ? cmyk[c] : 255 - cmyk[c];
            rgb[c] = static_cast<uchar>(ink * k / 255);
        }
    }
}

// Everything a decode writes lives here, in memory the caller owns, so that
// after a failure jumps back to setjmp nothing is read that the jump left
// undefined (the rule for automatic variables changed after setjmp).
struct Decoding {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    QImage image;
    int orientation = 1;

    Decoding()
    {
        info.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = fail;
        errors.base.emit_message = onMessage;
        jpeg_create_decompress(&info);
        info.mem->max_memory_to_use = maxDecoderMemory;
        jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    }
    ~Decoding() { jpeg_destroy_decompress(&info); }
    Decoding(const Decoding&) = delete;
    Decoding& operator=(const Decoding&) = delete;

    // No object with a destructor may be alive here across a libjpeg call,
    // since a failure jumps over its end.
    bool run(QByteArrayView data, QSize cover)
    {
        if (setjmp(errors.failed)) {
            image = {};
            return false;
        }
        jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()),
                     static_cast<unsigned long>(data.size()));
        jpeg_read_header(&info, TRUE);
        if (static_cast<unsigned long long>(info.image_width) * info.image_height > maxPixels)
            ERREXIT(&info, JERR_IMAGE_TOO_BIG);

        info.out_color_space = outputSpace(info.jpeg_color_space);
        orientation = orientationOf(info);
        chooseScale(info, cover, swapsSides(orientation));
        jpeg_start_decompress(&info);
        image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                       info.out_color_space == JCS_GRAYSCALE ? QImage::Format_Grayscale8 : QImage::Format_RGB888);
        if (image.isNull())
            ERREXIT(&info, JERR_OUT_OF_MEMORY);
        readLines();
        jpeg_finish_decompress(&info);
        return true;
    }

    void readLines()
    {
        JSAMPARRAY cmykRow = nullptr;
        if (info.out_color_space == JCS_CMYK)
            cmykRow = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                info.output_width * 4, 1);
        while (info.output_scanline < info.output_height) {
            uchar* line = image.scanLine(static_cast<int>(info.output_scanline));
            if (cmykRow) {
                jpeg_read_scanlines(&info, cmykRow, 1);
                cmykToRgb(cmykRow[0], line, info.output_width, info.saw_Adobe_marker);
            } else {
                JSAMPROW row = line;
                jpeg_read_scanlines(&info, &row, 1);
            }
        }
    }
};

} // namespace

QImage decodeJpeg(QByteArrayView data, QSize cover)
{
    Decoding decoding;
    return decoding.run(data, cover) ? upright(decoding.image, decoding.orientation) : QImage();
}
