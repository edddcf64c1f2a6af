// What a damaged picture costs the loading: each reader on an intact file and on one whose header
// lies about its size (or, for BMP, its depth). A refusal must cost no more than a good load; the
// lying files once took seconds and gigabytes each. Files are written to a temporary folder.
#include "gfx/bmp_reader.h"
#include "gfx/jpg_reader.h"
#include "gfx/tga_reader.h"
#include "tests/support/test_pictures.h"

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;
using testpictures::operator+;

std::string folder;

std::string Write(const char* name, const Bytes& bytes) {
    const std::string path = folder + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size()) std::abort();
    std::fclose(file);
    return path;
}

Bytes Gradient(size_t size) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>(i * 7 + i / 256);
    return bytes;
}

// The frame header (SOF0) of a JPEG rewritten to declare 65500 x 65500.
Bytes HugeFrame(Bytes jpeg) {
    for (size_t i = 0; i + 9 < jpeg.size(); ++i) {
        if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
            jpeg[i + 5] = jpeg[i + 7] = 0xFF;
            jpeg[i + 6] = jpeg[i + 8] = 0xDC;
            return jpeg;
        }
    }
    std::abort();
}

void Load(benchmark::State& state, Image* (*reader)(const char*), const std::string& path, bool expectImage) {
    for (auto _ : state) {
        Image* image = reader(path.c_str());
        if ((image != nullptr) != expectImage) {
            state.SkipWithError("the reader's verdict is not the expected one");
            DestroyImage(image);
            break;
        }
        DestroyImage(image);
    }
}

}  // namespace

int main(int argc, char** argv) {
    char pattern[] = "/tmp/velmor-bench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    folder = pattern;

    const std::string tga = Write("sprite.tga", testpictures::TgaHeader(2, 256, 256, 32) + Gradient(256 * 256 * 4));
    const std::string lyingTga = Write("lying.tga", testpictures::TgaHeader(10, 16384, 16384, 32));
    const Bytes jpegFile = testpictures::Jpeg(512, 512, 3, Gradient(512 * 512 * 3), 90);
    const std::string jpg = Write("tile.jpg", jpegFile);
    const std::string lyingJpg = Write("lying.jpg", HugeFrame(jpegFile));
    // A 1024 x 1024 progressive JPEG, the largest a tile may be, and the same with 5000 empty
    // scans before its end: once minutes of decoding, now refused at scan 101.
    const Bytes progressiveFile = testpictures::ProgressiveJpeg(1024, 1024, 3, Gradient(1024 * 1024 * 3), 90);
    const std::string progressive = Write("progressive.jpg", progressiveFile);
    const std::string scanBomb = Write("scans.jpg", testpictures::WithEmptyScans(progressiveFile, 5000));
    const std::string bmp = Write("pic.bmp", testpictures::Bmp(64, 64, 24, {}, Gradient(64 * 64 * 3)));
    Bytes oddDepth = testpictures::Bmp(64, 64, 24, {}, Gradient(64 * 64 * 3));
    oddDepth[28] = 1025 & 0xff;
    oddDepth[29] = 1025 >> 8;
    const std::string lyingBmp = Write("odd.bmp", oddDepth);

    benchmark::RegisterBenchmark("LoadTGA/intact_256x256x32", Load, LoadTGA, tga, true);
    benchmark::RegisterBenchmark("LoadTGA/18_bytes_declaring_16384x16384", Load, LoadTGA, lyingTga, false);
    benchmark::RegisterBenchmark("LoadJPG/intact_512x512", Load, LoadJPG, jpg, true);
    benchmark::RegisterBenchmark("LoadJPG/frame_declaring_65500x65500", Load, LoadJPG, lyingJpg, false);
    benchmark::RegisterBenchmark("LoadJPG/progressive_1024x1024", Load, LoadJPG, progressive, true);
    benchmark::RegisterBenchmark("LoadJPG/progressive_1024x1024_with_5000_scans", Load, LoadJPG, scanBomb, false);
    benchmark::RegisterBenchmark("LoadBMP/intact_64x64x24", Load, LoadBMP, bmp, true);
    benchmark::RegisterBenchmark("LoadBMP/depth_1025", Load, LoadBMP, lyingBmp, false);

    // Each refusal prints its line; the lines are not what is measured.
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) dup2(quiet, 2);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (const std::string& path : {tga, lyingTga, jpg, lyingJpg, progressive, scanBomb, bmp, lyingBmp})
        std::remove(path.c_str());
    rmdir(folder.c_str());
    return 0;
}
