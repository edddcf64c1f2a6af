// Reading generated pictures back through the game's own readers, for the generator tests.
// Paths are relative to the build folder, where the build writes pic/ and sfx/.
#pragma once
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "gfx/image.h"
#include "gfx/jpg_reader.h"
#include "gfx/tga_reader.h"

namespace assettest {

struct ImageDeleter {
    void operator()(Image* image) const { DestroyImage(image); }
};
using ImagePtr = std::unique_ptr<Image, ImageDeleter>;

inline ImagePtr Load(const std::string& path) {
    bool jpg = path.size() > 4 && path.compare(path.size() - 4, 4, ".jpg") == 0;
    return ImagePtr(jpg ? LoadJPG(path.c_str()) : LoadTGA(path.c_str()));
}

// Channel c of the pixel in stored row `row`, column x.
inline int Channel(const Image& img, int x, int row, int c) {
    return img.pixels[(static_cast<size_t>(row) * img.width + x) * img.components + c];
}

inline std::string Numbered(const std::string& folder, int i, const char* ext) {
    char name[16];
    std::snprintf(name, sizeof name, "%02d.%s", i, ext);
    return folder + name;
}

inline std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::vector<unsigned char> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return bytes;
    unsigned char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) bytes.insert(bytes.end(), buf, buf + n);
    std::fclose(f);
    return bytes;
}

}  // namespace assettest
