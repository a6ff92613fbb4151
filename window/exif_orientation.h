#pragma once

#include <cstddef>

// How a camera says to turn its picture upright: the Orientation tag of the
// EXIF block in a JPEG's APP1 marker, 1 to 8 as the TIFF standard numbers
// them (1: as stored; 2-4: mirrored or half-turned; 5-8: with rows and
// columns swapped). `data` is the marker's payload, from "Exif\0\0" on.
// A missing, broken or absurd block gives 1: the picture as stored.
int exifOrientation(const unsigned char* data, std::size_t size);

// Whether the orientation swaps the picture's width and height.
constexpr bool swapsSides(int orientation)
{
    return orientation >= 5 && orientation <= 8;
}
