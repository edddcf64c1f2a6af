// Our picture readers against stb_image on the same files: 256 x 256 32-bit TGA, uncompressed and
// run-length, and a 512 x 512 colour JPEG, written into a temporary folder at start-up; then the
// game's own files (run from the build folder, where pic/ is), each with a memcpy of its decoded
// bytes as the floor. Items are pixels.
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "gfx/jpg_reader.h"
#include "gfx/tga_reader.h"
#include "tests/support/test_pictures.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// These start empty and main fills them once the temporary folder exists. The benchmarks are
// registered before main runs, so they hold the addresses of these strings and read the paths only
// when they run. SamePicture also compares against jpgPath to choose its tolerance.
std::string tgaPlainPath, tgaRunLengthPath, jpgPath;

// A sprite-like 256 x 256 RGBA picture: a shaded disc and a striped band on a clear background,
// so a run-length file has long runs as well as raw stretches.
Bytes SpritePixels() {
    // All zero means clear black, and pixels outside both the disc and the band keep it.
    Bytes rgba(256 * 256 * 4, 0);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            unsigned char* p = &rgba[(static_cast<size_t>(y) * 256 + x) * 4];
            const int dx = x - 128, dy = y - 110;
            // Radius 90 around (128, 110) covers rows 21 to 199, so the disc never meets the band
            // in rows 211 to 239.
            if (dx * dx + dy * dy < 90 * 90) {
                p[0] = static_cast<unsigned char>(180 + (dy > 0 ? 40 : 0));
                // The integer division gives one shade to 16 neighbouring columns, and to 31 in
                // the middle, where dx from -15 to 15 all divide to 0. These steps are the disc's
                // runs. With dx from -89 to 89 the value stays between 20 and 100.
                p[1] = static_cast<unsigned char>(60 + (dx / 16) * 8);
                p[2] = 30;
                p[3] = 255;
            } else if (y > 210 && y < 240) {
                // The cast keeps the low byte, so x = 37 gives 259 - 256 = 3. Neighbours always
                // differ by 7 modulo 256, so no two pixels side by side in the band are equal and
                // it ends up in raw packets.
                p[0] = static_cast<unsigned char>(x * 7);
                p[1] = static_cast<unsigned char>(y * 3 + x);
                p[2] = static_cast<unsigned char>(x ^ y);
                p[3] = 200;
            }
        }
    }
    return rgba;
}

// 256 x 256, 32 bits a pixel, 8 of them alpha.
Bytes SpriteHeader(int type) { return testpictures::TgaHeader(type, 256, 256, 32, 0, 8); }

// The file stores B, G, R, A.
void AppendPixel(Bytes* out, const unsigned char* rgba) {
    out->push_back(rgba[2]);
    out->push_back(rgba[1]);
    out->push_back(rgba[0]);
    out->push_back(rgba[3]);
}

Bytes PlainTga(const Bytes& rgba) {
    // Type 2 is uncompressed true colour; type 10, used below, is the same with run-length
    // packets.
    Bytes file = SpriteHeader(2);
    for (size_t i = 0; i < rgba.size(); i += 4) AppendPixel(&file, &rgba[i]);
    return file;
}

// Runs of two or more equal pixels become run packets, everything else raw packets.
Bytes RunLengthTga(const Bytes& rgba) {
    Bytes file = SpriteHeader(10);
    const size_t count = rgba.size() / 4;
    auto same = [&](size_t a, size_t b) { return std::equal(&rgba[a * 4], &rgba[a * 4] + 4, &rgba[b * 4]); };
    // Pixels are taken as one sequence, so a packet may cross the end of a row. The first 21 rows
    // are clear: 5376 equal pixels, or 42 full packets of 128.
    size_t i = 0;
    while (i < count) {
        // A packet holds at most 128 pixels, because its header has seven bits for the count minus
        // one. A longer run simply continues in the next packet.
        size_t run = 1;
        while (i + run < count && run < 128 && same(i, i + run)) ++run;
        if (run >= 2) {
            // The top bit marks a run packet: 2 pixels give 0x81 and 128 give 0xFF. One pixel
            // follows, however long the run.
            file.push_back(static_cast<unsigned char>(0x80 + run - 1));
            AppendPixel(&file, &rgba[i * 4]);
            i += run;
            continue;
        }
        // Pixel i is already known to differ from its successor, or to be the last, so it belongs
        // here. The stretch stops before a pixel that equals the one after it, leaving that pair
        // to a run packet: A B C C becomes header 0x01 with A B, then 0x81 with C.
        size_t raw = 1;
        while (i + raw < count && raw < 128 && !(i + raw + 1 < count && same(i + raw, i + raw + 1))) ++raw;
        file.push_back(static_cast<unsigned char>(raw - 1));
        for (size_t k = 0; k < raw; ++k) AppendPixel(&file, &rgba[(i + k) * 4]);
        i += raw;
    }
    return file;
}

// A 512 x 512 background-like picture: gradients with fine detail, compressed at quality 90.
Bytes Jpeg() {
    const int size = 512;
    Bytes rgb(static_cast<size_t>(size) * size * 3);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            unsigned char* p = &rgb[(static_cast<size_t>(y) * size + x) * 3];
            p[0] = static_cast<unsigned char>(x / 2 + 20 * std::sin(y * 0.3));
            p[1] = static_cast<unsigned char>(y / 2);
            // Squares of 8 x 8 alternate between 0 and 60, with a fine pattern of 0 to 49 on top,
            // so the sum is at most 109 and fits a byte.
            p[2] = static_cast<unsigned char>(((x / 8 + y / 8) % 2) * 60 + (x * y) % 50);
        }
    }
    return testpictures::Jpeg(size, size, 3, rgb, 90);
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose comes first in the condition so that the file is closed even after a short write. It
    // also flushes the buffer, so a full disk may show up only here.
    return std::fclose(file) == 0 && ok;
}

// Each round times the whole trip: opening the file, decoding it and freeing the image.
void Ours(benchmark::State& state, Image* (*load)(const char*), const std::string* path) {
    for (auto _ : state) {
        Image* image = load(path->c_str());
        if (!image) {
            state.SkipWithError("our reader gave no image");
            break;
        }
        benchmark::DoNotOptimize(image->pixels);
        DestroyImage(image);
    }
}

void Stb(benchmark::State& state, const std::string* path) {
    for (auto _ : state) {
        int width = 0, height = 0, components = 0;
        // The final 0 asks for the file's own number of components, so stb does no extra
        // conversion and SamePicture can compare the counts.
        unsigned char* pixels = stbi_load(path->c_str(), &width, &height, &components, 0);
        if (!pixels) {
            state.SkipWithError("stb_image gave no image");
            break;
        }
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
}

// Both readers must see the same picture, or the race is not fair. stb turns bottom-up TGA
// files top row first; ours keeps file order.
bool SamePicture(Image* (*load)(const char*), const std::string& path, bool stbFlipsRows) {
    Image* ours = load(path.c_str());
    int width = 0, height = 0, components = 0;
    unsigned char* theirs = stbi_load(path.c_str(), &width, &height, &components, 0);
    // If either reader failed or the shapes differ, same is false and the loops below never touch
    // the pixels.
    bool same = ours && theirs && ours->width == width && ours->height == height && ours->components == components;
    const size_t row = static_cast<size_t>(width) * components;
    for (int y = 0; same && y < height; ++y) {
        const unsigned char* a = ours->pixels + row * y;
        // With 256 rows and flipping, our row 0 is held against stb's row 255.
        const unsigned char* b = theirs + row * (stbFlipsRows ? height - 1 - y : y);
        // JPEG decoders may differ by rounding; TGA must match exactly.
        const int tolerance = path == jpgPath ? 8 : 0;
        for (size_t i = 0; same && i < row; ++i) same = std::abs(a[i] - b[i]) <= tolerance;
    }
    DestroyImage(ours);
    stbi_image_free(theirs);
    return same;
}

// The game's own pictures, read from the build folder's pic/.
const std::string kHeroRunLength = "pic/hero/run/00.tga";
const std::string kBoxRaw = "pic/box/01.tga";
const std::string kTile = "pic/back/level1/05.jpg";

// Loads the picture once, outside the timed loop, to learn its size. A result of 0 means it could
// not be read, and *bytes is then left as it was.
int64_t PixelsOf(Image* (*load)(const char*), const std::string& path, size_t* bytes) {
    Image* image = load(path.c_str());
    if (!image) return 0;
    const int64_t pixels = static_cast<int64_t>(image->width) * image->height;
    *bytes = static_cast<size_t>(pixels) * static_cast<size_t>(image->components);
    DestroyImage(image);
    return pixels;
}

void GameOurs(benchmark::State& state, Image* (*load)(const char*), const std::string* path) {
    size_t bytes = 0;
    const int64_t pixels = PixelsOf(load, *path, &bytes);
    if (pixels == 0) {
        state.SkipWithError(("cannot read " + *path + " (run from the build folder)").c_str());
        return;
    }
    Ours(state, load, path);
    state.SetItemsProcessed(pixels * static_cast<int64_t>(state.iterations()));
}

// Here load only supplies the pixel count; the timed work is stb's. Both readers' rates thus rest
// on the same count.
void GameStb(benchmark::State& state, Image* (*load)(const char*), const std::string* path) {
    size_t bytes = 0;
    const int64_t pixels = PixelsOf(load, *path, &bytes);
    if (pixels == 0) {
        state.SkipWithError(("cannot read " + *path + " (run from the build folder)").c_str());
        return;
    }
    Stb(state, path);
    state.SetItemsProcessed(pixels * static_cast<int64_t>(state.iterations()));
}

// The floor: the decoded bytes copied once into memory already touched.
void GameMemcpy(benchmark::State& state, Image* (*load)(const char*), const std::string* path) {
    size_t bytes = 0;
    const int64_t pixels = PixelsOf(load, *path, &bytes);
    if (pixels == 0) {
        state.SkipWithError(("cannot read " + *path + " (run from the build folder)").c_str());
        return;
    }
    // The contents are filler, since only the size matters to the copy. Filling both buffers
    // touches their pages before timing starts.
    std::vector<unsigned char> from(bytes, 1), to(bytes, 0);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        // Makes the compiler treat the copied bytes as read, so it cannot drop the repeated,
        // identical copies.
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(pixels * static_cast<int64_t>(state.iterations()));
}

}  // namespace

BENCHMARK_CAPTURE(GameOurs, hero_run_length_tga, LoadTGA, &kHeroRunLength);
BENCHMARK_CAPTURE(GameStb, hero_run_length_tga, LoadTGA, &kHeroRunLength);
BENCHMARK_CAPTURE(GameMemcpy, hero_run_length_tga, LoadTGA, &kHeroRunLength);
BENCHMARK_CAPTURE(GameOurs, box_raw_tga, LoadTGA, &kBoxRaw);
BENCHMARK_CAPTURE(GameStb, box_raw_tga, LoadTGA, &kBoxRaw);
BENCHMARK_CAPTURE(GameMemcpy, box_raw_tga, LoadTGA, &kBoxRaw);
BENCHMARK_CAPTURE(GameOurs, tile_jpg, LoadJPG, &kTile);
BENCHMARK_CAPTURE(GameStb, tile_jpg, LoadJPG, &kTile);
BENCHMARK_CAPTURE(GameMemcpy, tile_jpg, LoadJPG, &kTile);

// These use Ours and Stb directly, without an item count, so they report times but no pixel rate.
BENCHMARK_CAPTURE(Ours, tga_uncompressed_256, LoadTGA, &tgaPlainPath);
BENCHMARK_CAPTURE(Stb, tga_uncompressed_256, &tgaPlainPath);
BENCHMARK_CAPTURE(Ours, tga_run_length_256, LoadTGA, &tgaRunLengthPath);
BENCHMARK_CAPTURE(Stb, tga_run_length_256, &tgaRunLengthPath);
BENCHMARK_CAPTURE(Ours, jpg_512, LoadJPG, &jpgPath);
BENCHMARK_CAPTURE(Stb, jpg_512, &jpgPath);

int main(int argc, char** argv) {
    // mkdtemp replaces the X's in place, so this must be a writable array. dir points into it.
    char pattern[] = "/tmp/velmor-image-bench-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) {
        std::perror("mkdtemp");
        return 1;
    }
    tgaPlainPath = std::string(dir) + "/sprite.tga";
    tgaRunLengthPath = std::string(dir) + "/sprite_rle.tga";
    jpgPath = std::string(dir) + "/back.jpg";
    const Bytes sprite = SpritePixels();
    const Bytes runLength = RunLengthTga(sprite);
    const Bytes jpeg = Jpeg();
    if (!WriteFile(tgaPlainPath, PlainTga(sprite)) || !WriteFile(tgaRunLengthPath, runLength) ||
        !WriteFile(jpgPath, jpeg)) {
        std::fprintf(stderr, "could not write the pictures into %s\n", dir);
        return 1;
    }
    // Checked before any timing. On disagreement the pictures stay in the folder named in the
    // message.
    if (!SamePicture(LoadTGA, tgaPlainPath, true) || !SamePicture(LoadTGA, tgaRunLengthPath, true) ||
        !SamePicture(LoadJPG, jpgPath, false)) {
        std::fprintf(stderr, "the readers disagree about the pictures in %s\n", dir);
        return 1;
    }
    std::printf("run-length TGA %zu bytes, JPEG %zu bytes\n", runLength.size(), jpeg.size());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    std::remove(tgaPlainPath.c_str());
    std::remove(tgaRunLengthPath.c_str());
    std::remove(jpgPath.c_str());
    // A folder can be removed only when empty, so the three files go first.
    std::remove(dir);
    return 0;
}
