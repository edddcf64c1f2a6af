// The icon is read here; the window system sets it with the class where it has such a window.
#include "app/window_identity.h"

#include <cstdio>
#include <memory>
#include <new>

#include "gfx/picture_limit.h"
#include "gfx/tga_reader.h"
#include "platform/regular_file.h"
#include "platform/window_system.h"

std::vector<unsigned long> NetWmIcon(int width, int height, int components, const unsigned char* rgba,
                                     bool bottomFirst) {
    if (components != 4 || width <= 0 || height <= 0 || !rgba) return {};
    // Xlib wants format-32 data as longs, whatever their size.
    std::vector<unsigned long> icon;
    icon.reserve(2 + static_cast<size_t>(width) * height);
    icon.push_back(static_cast<unsigned long>(width));
    icon.push_back(static_cast<unsigned long>(height));
    for (int row = 0; row < height; ++row) {
        const int from = bottomFirst ? height - 1 - row : row;
        const unsigned char* p = rgba + static_cast<size_t>(from) * width * 4;
        for (int x = 0; x < width; ++x, p += 4)
            icon.push_back(static_cast<unsigned long>(p[3]) << 24 | static_cast<unsigned long>(p[0]) << 16 |
                           static_cast<unsigned long>(p[1]) << 8 | p[2]);
    }
    return icon;
}

namespace {

// Twice the side of the icon the game ships.
constexpr PictureBound kLargestIcon{128, 128};
constexpr uint64_t kLargestIconFileBytes = 1 << 20;

// Read without the loaders' "Unable to load" line: a missing icon is no missing picture. Opened
// as the pictures are, so a FIFO in its place cannot hold up the start.
std::vector<unsigned long> ReadIconFile(const char* path) {
    uint64_t size = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenRegularStream(path, &size), std::fclose);
    // Room for any TGA of the largest icon, a colour map and an ID included.
    if (!file || size > kLargestIconFileBytes) return {};
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file.get()));
    file.reset();
    PictureBoundScope bound(kLargestIcon);
    std::unique_ptr<Image, void (*)(Image*)> image(DecodeTGA(bytes.data(), bytes.size()), DestroyImage);
    if (!image) return {};
    // Bit 5 of the descriptor (byte 17) marks rows stored top first.
    const bool bottomFirst = bytes.size() > 17 && (bytes[17] & 0x20) == 0;
    return NetWmIcon(image->width, image->height, image->components, image->pixels, bottomFirst);
}

// No icon rather than no game when even that little memory is not to be had.
std::vector<unsigned long> ReadIcon(const char* path) {
    try {
        return ReadIconFile(path);
    } catch (const std::bad_alloc&) {
        return {};
    }
}

}  // namespace

void SetWindowIdentity() { SetWindowClassAndIcon(ReadIcon("pic/GUI/icon.tga")); }
