// The EXIF orientation reader on arbitrary blocks: it must never read outside
// the block, and always answer one of the eight orientations.
#include "exif_orientation.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const int orientation = exifOrientation(data, size);
    if (orientation < 1 || orientation > 8) {
        std::fprintf(stderr, "broken rule: an orientation from 1 to 8, not %d\n", orientation);
        std::abort();
    }
    return 0;
}
