/*
 * Finds the orientation in an EXIF block by checking its header, learning the byte order from the
 * TIFF header and scanning the first directory for the tag. Offsets come from the data itself, so
 * each is tested with holds before anything is read there, and each early exit gives 1.
 */
#include "exif_orientation.h"

#include <cstdint>
#include <cstring>

namespace {

constexpr unsigned char exifHeader[] = {'E', 'x', 'i', 'f', 0, 0};
constexpr std::uint16_t orientationTag = 0x0112;
constexpr std::uint16_t shortType = 3;
constexpr std::size_t entrySize = 12;

// The TIFF structure after the EXIF header; every read is checked against its end.
class Tiff {
public:
    Tiff(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

    bool readHeader()
    {
        if (size_ < 8)
            return false;
        if (data_[0] == 'I' && data_[1] == 'I')
            littleEndian_ = true;
        else if (data_[0] == 'M' && data_[1] == 'M')
            littleEndian_ = false;
        else
            return false;
        return read16(2) == 42;
    }

    // Does no range check itself: the caller must know that both bytes exist.
    std::uint16_t read16(std::size_t at) const
    {
        const unsigned a = data_[at], b = data_[at + 1];
        return static_cast<std::uint16_t>(littleEndian_ ? a | b << 8 : a << 8 | b);
    }

    std::uint32_t read32(std::size_t at) const
    {
        const std::uint32_t a = read16(at), b = read16(at + 2);
        return littleEndian_ ? a | b << 16 : a << 16 | b;
    }

    // Subtracting from size_ after the first test avoids at + length, which could wrap round.
    bool holds(std::size_t at, std::size_t length) const { return at <= size_ && length <= size_ - at; }

private:
    const unsigned char* data_;
    std::size_t size_;
    bool littleEndian_ = true;
};

} // namespace

int exifOrientation(const unsigned char* data, std::size_t size)
{
    if (!data || size < sizeof exifHeader || std::memcmp(data, exifHeader, sizeof exifHeader) != 0)
        return 1;
    Tiff tiff(data + sizeof exifHeader, size - sizeof exifHeader);
    if (!tiff.readHeader())
        return 1;
    // The first directory, which describes the main picture.
    const std::size_t directory = tiff.read32(4);
    if (!tiff.holds(directory, 2))
        return 1;
    const std::size_t entries = tiff.read16(directory);
    // The count has 16 bits, so the product is at most 65,535 * 12 = 786,420 and cannot overflow.
    if (!tiff.holds(directory + 2, entries * entrySize))
        return 1;
    for (std::size_t i = 0; i < entries; ++i) {
        const std::size_t entry = directory + 2 + i * entrySize;
        if (tiff.read16(entry) != orientationTag)
            continue;
        if (tiff.read16(entry + 2) != shortType || tiff.read32(entry + 4) != 1)
            return 1;
        // A single short fills the first two bytes of the four-byte value field in either byte
        // order, so reading 32 bits would be wrong for big-endian data.
        const int value = tiff.read16(entry + 8);
        return value >= 1 && value <= 8 ? value : 1;
    }
    return 1;
}
