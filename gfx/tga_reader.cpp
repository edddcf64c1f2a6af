// TGA decoding: one read for the header, one for the rest of the file (uncompressed pixels
// straight into the picture, anything else into memory first).
#include "gfx/tga_reader.h"

#include "gfx/reader_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

namespace {

constexpr size_t kHeaderSize = 18;
constexpr int kRunLengthTrueColour = 10;

struct TgaHeader {
    size_t idLength;
    unsigned colourMapType;
    unsigned imageType;
    size_t colourMapLength;
    unsigned colourMapEntryBits;
    size_t width;
    size_t height;
    unsigned depth;
};

enum class Layout { kNone, kRunLength, kTrueColour, kHighColour };

// Header bytes the file does not hold read as 0, like the pixels after them.
TgaHeader ParseHeader(const unsigned char* data, size_t size) {
    unsigned char raw[kHeaderSize] = {};
    if (size > 0) std::memcpy(raw, data, std::min(size, kHeaderSize));
    TgaHeader h;
    h.idLength = raw[0];
    h.colourMapType = raw[1];
    h.imageType = raw[2];
    h.colourMapLength = raw[5] | (raw[6] << 8);
    h.colourMapEntryBits = raw[7];
    h.width = raw[12] | (raw[13] << 8);
    h.height = raw[14] | (raw[15] << 8);
    h.depth = raw[16];
    return h;
}

Layout LayoutOf(const TgaHeader& h) {
    const size_t maxSide = static_cast<size_t>(kTgaMaxSide);
    if (h.width == 0 || h.height == 0 || h.width > maxSide || h.height > maxSide) return Layout::kNone;
    if (h.depth == 24 || h.depth == 32) {
        return h.imageType == kRunLengthTrueColour ? Layout::kRunLength : Layout::kTrueColour;
    }
    if (h.depth == 16 && h.imageType != kRunLengthTrueColour) return Layout::kHighColour;
    return Layout::kNone;
}

size_t PixelOffset(const TgaHeader& h) {
    size_t offset = kHeaderSize + h.idLength;
    // Reading a colour map's entries as pixels would shift the whole picture.
    if (h.colourMapType == 1) offset += h.colourMapLength * ((h.colourMapEntryBits + 7) / 8);
    return offset;
}

// The furthest byte from the start of the file that decoding can look at.
size_t LargestUse(const TgaHeader& h) {
    const size_t pixels = h.width * h.height;
    switch (LayoutOf(h)) {
        case Layout::kNone: return kHeaderSize;
        case Layout::kTrueColour: return PixelOffset(h) + pixels * (h.depth / 8);
        case Layout::kHighColour: return PixelOffset(h) + pixels * 2;
        case Layout::kRunLength: break;
    }
    // Worst case: a one-pixel packet, header byte and value, for every pixel.
    return PixelOffset(h) + pixels * (h.depth / 8 + 1);
}

// File order B, G, R(, A) to R, G, B(, A).
inline void StorePixel(unsigned char* out, const unsigned char* in, size_t bytes) {
    out[0] = in[2];
    out[1] = in[1];
    out[2] = in[0];
    if (bytes == 4) out[3] = in[3];
}

#if defined(__GNUC__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
// Four 32-bit pixels at a time: on a little-endian machine B, G, R, A is 0xAARRGGBB.
typedef uint32_t FourPixels __attribute__((vector_size(16)));

void SwapRedBlue32(unsigned char* pixels, size_t count) {
    size_t i = 0;
    for (; i + 4 <= count; i += 4) {
        FourPixels v;
        std::memcpy(&v, pixels + i * 4, sizeof v);
        v = (v & 0xff00ff00u) | ((v >> 16) & 0xffu) | ((v & 0xffu) << 16);
        std::memcpy(pixels + i * 4, &v, sizeof v);
    }
    for (unsigned char* p = pixels + i * 4; i < count; ++i, p += 4) std::swap(p[0], p[2]);
}
#else
void SwapRedBlue32(unsigned char* pixels, size_t count) {
    for (unsigned char* p = pixels; count > 0; --count, p += 4) std::swap(p[0], p[2]);
}
#endif

void SwapRedBlue(unsigned char* pixels, size_t count, size_t bytes) {
    if (bytes == 4) {
        SwapRedBlue32(pixels, count);
        return;
    }
    unsigned char* end = pixels + count * bytes;
    for (unsigned char* p = pixels; p != end; p += bytes) std::swap(p[0], p[2]);
}

// The first `have` bytes of out hold the file's pixels; the rest of the picture is 0.
void FinishTrueColour(unsigned char* out, size_t have, size_t count, size_t bytes) {
    std::memset(out + have, 0, count * bytes - have);
    SwapRedBlue(out, count, bytes);
}

void DecodeTrueColour(const unsigned char* body, size_t bodySize, size_t count, size_t bytes,
                      unsigned char* out) {
    const size_t have = std::min(count * bytes, bodySize);
    if (have > 0) std::memcpy(out, body, have);
    FinishTrueColour(out, have, count, bytes);
}

void DecodeHighColour(const unsigned char* body, size_t bodySize, size_t count, unsigned char* out) {
    for (size_t i = 0; i < count; ++i) {
        const size_t at = i * 2;
        const unsigned lo = at < bodySize ? body[at] : 0;
        const unsigned hi = at + 1 < bodySize ? body[at + 1] : 0;
        const unsigned v = lo | (hi << 8);
        out[i * 3 + 0] = static_cast<unsigned char>(((v >> 10) & 31) << 3);
        out[i * 3 + 1] = static_cast<unsigned char>(((v >> 5) & 31) << 3);
        out[i * 3 + 2] = static_cast<unsigned char>((v & 31) << 3);
    }
}

// The pixel size is a template argument so that every pixel copy is a fixed-size move.
template <size_t bytes>
void DecodeRunLength(const unsigned char* body, size_t bodySize, size_t count, unsigned char* out) {
    const unsigned char* p = body;
    const unsigned char* const end = body + bodySize;
    size_t produced = 0;
    while (produced < count && p < end) {
        const unsigned header = *p++;
        const size_t packet = (header & 0x7f) + 1;
        // Pixels a packet carries beyond the last one of the picture are dropped.
        const size_t use = std::min(packet, count - produced);
        unsigned char* dst = out + produced * bytes;
        if (header & 0x80) {
            unsigned char value[4] = {0, 0, 0, 0};
            const size_t have = std::min(bytes, static_cast<size_t>(end - p));
            std::memcpy(value, p, have);
            p += have;
            unsigned char pixel[4];
            StorePixel(pixel, value, bytes);
            for (size_t i = 0; i < use; ++i) std::memcpy(dst + i * bytes, pixel, bytes);
            produced += use;
        } else {
            const size_t whole = std::min(use, static_cast<size_t>(end - p) / bytes);
            for (size_t i = 0; i < whole; ++i) StorePixel(dst + i * bytes, p + i * bytes, bytes);
            p += whole * bytes;
            produced += whole;
            if (whole < use && p < end) {
                // The file ends inside this pixel.
                unsigned char value[4] = {0, 0, 0, 0};
                std::memcpy(value, p, static_cast<size_t>(end - p));
                StorePixel(dst + whole * bytes, value, bytes);
                ++produced;
                p = end;
            } else {
                p += std::min((packet - whole) * bytes, static_cast<size_t>(end - p));
            }
        }
    }
    std::memset(out + produced * bytes, 0, (count - produced) * bytes);
}

// Reads until n bytes are in or the file ends; gives the number read.
size_t ReadFully(int fd, unsigned char* buffer, size_t n) {
    size_t done = 0;
    while (done < n) {
        const ssize_t got = read(fd, buffer + done, n - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<size_t>(got);
    }
    return done;
}

// Moves from the end of the header to the first pixel byte; false when the file ends first.
bool SkipToPixels(int fd, const TgaHeader& h, bool regular) {
    size_t skip = PixelOffset(h) - kHeaderSize;
    if (skip == 0) return true;
    if (regular) return lseek(fd, static_cast<off_t>(skip), SEEK_CUR) >= 0;
    unsigned char discard[4096];
    while (skip > 0) {
        const size_t step = std::min(skip, sizeof discard);
        if (ReadFully(fd, discard, step) < step) return false;
        skip -= step;
    }
    return true;
}

// Uncompressed pixels go straight from the file into the picture, with no copy in between.
Image* ReadTrueColour(int fd, const TgaHeader& h, bool regular) {
    const bool atPixels = SkipToPixels(fd, h, regular);
    const size_t count = h.width * h.height;
    const size_t bytes = h.depth / 8;
    unsigned char* pixels = new unsigned char[count * bytes];
    const size_t have = atPixels ? ReadFully(fd, pixels, count * bytes) : 0;
    FinishTrueColour(pixels, have, count, bytes);
    return new Image{static_cast<int>(bytes), static_cast<int32_t>(h.width), static_cast<int32_t>(h.height), pixels};
}

}  // namespace

Image* DecodeTGA(const unsigned char* data, size_t size) {
    if (!data) size = 0;
    const TgaHeader h = ParseHeader(data, size);
    const Layout layout = LayoutOf(h);
    if (layout == Layout::kNone) return nullptr;

    const size_t offset = PixelOffset(h);
    const unsigned char* body = size > offset ? data + offset : nullptr;
    const size_t bodySize = size > offset ? size - offset : 0;
    const size_t count = h.width * h.height;
    const size_t bytes = h.depth / 8;
    const int components = layout == Layout::kHighColour ? 3 : static_cast<int>(bytes);

    unsigned char* pixels = new unsigned char[count * static_cast<size_t>(components)];
    switch (layout) {
        case Layout::kTrueColour: DecodeTrueColour(body, bodySize, count, bytes, pixels); break;
        case Layout::kHighColour: DecodeHighColour(body, bodySize, count, pixels); break;
        case Layout::kRunLength:
            if (bytes == 4) {
                DecodeRunLength<4>(body, bodySize, count, pixels);
            } else {
                DecodeRunLength<3>(body, bodySize, count, pixels);
            }
            break;
        case Layout::kNone: break;
    }
    return new Image{components, static_cast<int32_t>(h.width), static_cast<int32_t>(h.height), pixels};
}

Image* LoadTGA(const char* path) {
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        ReaderLog::failure("Unable to load TGA File!: ", path);
        return nullptr;
    }

    unsigned char head[kHeaderSize];
    const size_t headSize = ReadFully(fd, head, kHeaderSize);
    const TgaHeader header = ParseHeader(head, headSize);
    struct stat info;
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (headSize == kHeaderSize && LayoutOf(header) == Layout::kTrueColour) {
        Image* image = ReadTrueColour(fd, header, regular);
        close(fd);
        return image;
    }

    // The header bounds what is worth reading, so a huge or endless file costs no more than
    // the picture it declares.
    size_t want = headSize == kHeaderSize ? LargestUse(header) : headSize;
    if (regular) want = std::min(want, std::max(headSize, static_cast<size_t>(info.st_size)));

    // A regular file arrives in one read; anything else is read in growing steps up to the bound.
    size_t capacity = regular ? want : std::min(want, kHeaderSize + 65536);
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[capacity]);
    std::memcpy(buffer.get(), head, headSize);
    size_t used = headSize;
    while (used < want) {
        if (used == capacity) {
            const size_t larger = std::min(want, capacity * 2);
            std::unique_ptr<unsigned char[]> grown(new unsigned char[larger]);
            std::memcpy(grown.get(), buffer.get(), used);
            buffer.swap(grown);
            capacity = larger;
        }
        const size_t got = ReadFully(fd, buffer.get() + used, capacity - used);
        used += got;
        if (used < capacity) break;  // end of file
    }
    close(fd);
    return DecodeTGA(buffer.get(), used);
}
