// TGA decoding: one read for the header, one for the rest of the file (uncompressed pixels
// straight into the picture, anything else into memory first).
#include "gfx/tga_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

#include "gfx/picture_limit.h"
#include "gfx/reader_log.h"
#include "platform/regular_file.h"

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
    if (h.width == 0 || h.height == 0) return Layout::kNone;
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

// Whether a file of fileSize bytes can hold the picture the header declares. Checked before any
// memory is taken, so an 18-byte file cannot ask for a gigabyte.
bool FitsInFile(const TgaHeader& h, Layout layout, uint64_t fileSize) {
    if (!PictureFits(h.width, h.height)) return false;
    const uint64_t pixels = h.width * h.height;
    uint64_t need = PixelOffset(h);
    switch (layout) {
    case Layout::kNone: return false;
    case Layout::kTrueColour: need += pixels * (h.depth / 8); break;
    case Layout::kHighColour: need += pixels * 2; break;
    // The most a packet can give: 128 pixels for a header byte and one pixel value.
    case Layout::kRunLength: need += (pixels + 127) / 128 * (1 + h.depth / 8); break;
    }
    return need <= fileSize;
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

// The body holds every pixel: FitsInFile has seen to that.
void DecodeTrueColour(const unsigned char* body, size_t count, size_t bytes, unsigned char* out) {
    std::memcpy(out, body, count * bytes);
    SwapRedBlue(out, count, bytes);
}

void DecodeHighColour(const unsigned char* body, size_t count, unsigned char* out) {
    for (size_t i = 0; i < count; ++i) {
        const unsigned v = body[i * 2] | (body[i * 2 + 1] << 8);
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

// Uncompressed pixels go straight from the file into the picture, with no copy in between.
// Null when memory runs out or the file no longer holds what FitsInFile saw.
Image* ReadTrueColour(int fd, const TgaHeader& h) {
    if (lseek(fd, static_cast<off_t>(PixelOffset(h)), SEEK_SET) < 0) return nullptr;
    const size_t count = h.width * h.height;
    const size_t bytes = h.depth / 8;
    std::unique_ptr<unsigned char[]> pixels(new (std::nothrow) unsigned char[count * bytes]);
    if (!pixels || ReadFully(fd, pixels.get(), count * bytes) < count * bytes) return nullptr;
    SwapRedBlue(pixels.get(), count, bytes);
    Image* image = new (std::nothrow)
        Image{static_cast<int>(bytes), static_cast<int32_t>(h.width), static_cast<int32_t>(h.height), pixels.get()};
    if (image) pixels.release();
    return image;
}

Image* Refuse(const char* path) {
    ReaderLog::failure("Unable to load TGA File!: ", path);
    return nullptr;
}

}  // namespace

Image* DecodeTGA(const unsigned char* data, size_t size) {
    if (!data) size = 0;
    const TgaHeader h = ParseHeader(data, size);
    const Layout layout = LayoutOf(h);
    if (layout == Layout::kNone || !FitsInFile(h, layout, size)) return nullptr;

    const size_t offset = PixelOffset(h);
    const unsigned char* body = data + offset;
    const size_t bodySize = size - offset;
    const size_t count = h.width * h.height;
    const size_t bytes = h.depth / 8;
    const int components = layout == Layout::kHighColour ? 3 : static_cast<int>(bytes);

    std::unique_ptr<unsigned char[]> pixels(new (std::nothrow) unsigned char[count * static_cast<size_t>(components)]);
    if (!pixels) return nullptr;
    switch (layout) {
    case Layout::kTrueColour: DecodeTrueColour(body, count, bytes, pixels.get()); break;
    case Layout::kHighColour: DecodeHighColour(body, count, pixels.get()); break;
    case Layout::kRunLength:
        if (bytes == 4) {
            DecodeRunLength<4>(body, bodySize, count, pixels.get());
        } else {
            DecodeRunLength<3>(body, bodySize, count, pixels.get());
        }
        break;
    case Layout::kNone: break;
    }
    Image* image = new (std::nothrow)
        Image{components, static_cast<int32_t>(h.width), static_cast<int32_t>(h.height), pixels.get()};
    if (image) pixels.release();
    return image;
}

Image* LoadTGA(const char* path) {
    uint64_t fileSize = 0;
    const int fd = OpenRegularFile(path, &fileSize);
    if (fd < 0) return Refuse(path);

    unsigned char head[kHeaderSize];
    const size_t headSize = ReadFully(fd, head, kHeaderSize);
    const TgaHeader header = ParseHeader(head, headSize);
    const Layout layout = LayoutOf(header);
    if (layout == Layout::kNone) {
        close(fd);
        return nullptr;
    }
    if (!FitsInFile(header, layout, fileSize)) {
        close(fd);
        return Refuse(path);
    }
    if (layout == Layout::kTrueColour) {
        Image* image = ReadTrueColour(fd, header);
        close(fd);
        return image ? image : Refuse(path);
    }

    // The header bounds what is worth reading, so trailing bytes cost nothing.
    const size_t want = static_cast<size_t>(std::min<uint64_t>(LargestUse(header), fileSize));
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[want]);
    if (!buffer) {
        close(fd);
        return Refuse(path);
    }
    std::memcpy(buffer.get(), head, headSize);
    const size_t used = headSize + ReadFully(fd, buffer.get() + headSize, want - headSize);
    close(fd);
    Image* image = DecodeTGA(buffer.get(), used);
    return image ? image : Refuse(path);
}
