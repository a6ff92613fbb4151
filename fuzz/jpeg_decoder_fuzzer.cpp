// The photograph decoder on arbitrary bytes: it must never crash, never end
// the process, never leak, and give either a picture of sane size or none.
// The first byte picks the box the picture is decoded for.
#include "jpeg_decoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "broken rule: %s\n", what);
        std::abort();
    }
}

bool Sane(const QImage& image)
{
    return image.isNull()
           || (image.width() > 0 && image.height() > 0 && image.width() <= 65535 && image.height() <= 65535);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QSize boxes[] = {{}, {137, 185}, {274, 370}, {1, 1}};
    const QSize box = boxes[data[0] % 4];
    const QByteArrayView file(data + 1, static_cast<qsizetype>(size - 1));

    const QImage picture = decodeJpeg(file, box);
    Require(Sane(picture), "a decoded picture has a sane size");
    if (!box.isEmpty() && !picture.isNull()) {
        const QImage full = decodeJpeg(file);
        Require(Sane(full), "a full-size picture has a sane size");
        Require(full.isNull() || (picture.width() <= full.width() && picture.height() <= full.height()),
                "a picture decoded for a box is no larger than the full picture");
    }
    return 0;
}
