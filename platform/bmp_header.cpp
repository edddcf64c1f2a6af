// Field offsets of the Windows and OS/2 headers; all values little-endian.
#include "platform/bmp_header.h"

#include "platform/little_endian.h"

namespace {

constexpr size_t kFileHeaderBytes = 14;
constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;

bool KnownInfoSize(uint32_t size) {
    switch (size) {
    case 12:
    case 40:
    case 52:
    case 56:
    case 64:
    case 108:
    case 124: return true;
    default: return false;
    }
}

bool KnownDepth(uint32_t bits) {
    switch (bits) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32: return true;
    default: return false;
    }
}

}  // namespace

bool BmpHeaderIsSound(const unsigned char* head, size_t headSize, uint64_t fileSize, int largestSide) {
    if (headSize < kFileHeaderBytes + 12 || head[0] != 'B' || head[1] != 'M') return false;
    const uint64_t pixelOffset = Le32(head + 10);
    const uint32_t infoSize = Le32(head + 14);
    if (!KnownInfoSize(infoSize) || headSize < kFileHeaderBytes + (infoSize == 12 ? 12 : 40)) return false;

    int64_t width, height;
    uint32_t planes, bits, compression = kUncompressed, paletteSize = 0;
    if (infoSize == 12) {
        width = Le16(head + 18);
        height = Le16(head + 20);
        planes = Le16(head + 22);
        bits = Le16(head + 24);
    } else {
        width = static_cast<int32_t>(Le32(head + 18));
        height = static_cast<int32_t>(Le32(head + 22));
        planes = Le16(head + 26);
        bits = Le16(head + 28);
        compression = Le32(head + 30);
        paletteSize = Le32(head + 46);
    }
    if (planes != 1 || !KnownDepth(bits)) return false;
    // SDL reads RLE as garbage, and bit fields only mean something for 16 and 32 bits.
    if (compression != kUncompressed && !(compression == kBitFields && (bits == 16 || bits == 32))) return false;
    // SDL's palette has room for 2^depth colours and no more.
    if (bits <= 8 && paletteSize > (1u << bits)) return false;

    if (height < 0) height = -height;  // a negative height stores the top row first
    if (width < 1 || height < 1 || width > largestSide || height > largestSide) return false;
    const uint64_t rowBytes = (static_cast<uint64_t>(width) * bits + 31) / 32 * 4;
    if (pixelOffset < kFileHeaderBytes + infoSize) return false;
    return pixelOffset <= fileSize && rowBytes * static_cast<uint64_t>(height) <= fileSize - pixelOffset;
}
