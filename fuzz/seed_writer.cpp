// Writes the fuzzers' seed corpora: small valid TGA, JPEG, BMP and WAV files of every kind the readers take.
#include <cstdio>
#include <string>

#include "tests/support/test_pictures.h"

namespace {

using testpictures::Bytes;
using testpictures::operator+;

// The 18-byte header followed by the ID bytes it declares.
Bytes Header(int type, int width, int height, int depth, const std::string& id = "", int descriptor = 0) {
    return testpictures::TgaHeader(type, width, height, depth, static_cast<int>(id.size()), descriptor) +
           Bytes(id.begin(), id.end());
}

// An uncompressed body: a gradient, so every pixel differs from its neighbours.
Bytes Plain(int width, int height, int bytesPerPixel) {
    Bytes body;
    for (int i = 0; i < width * height * bytesPerPixel; ++i) body.push_back(static_cast<unsigned char>(i * 37 + 11));
    return body;
}

// Run-length packets of every shape: a raw pixel, a run of 1, a long run crossing a row, raw pixels.
Bytes Packets(int bytesPerPixel) {
    Bytes body;
    auto pixel = [&](int seed) {
        for (int c = 0; c < bytesPerPixel; ++c) body.push_back(static_cast<unsigned char>(seed * 50 + c * 20));
    };
    body.push_back(0x00);
    pixel(1);  // 1 raw
    body.push_back(0x80);
    pixel(2);  // run of 1
    body.push_back(0x80 + 9);
    pixel(3);  // run of 10, across rows of 8
    body.push_back(0x03);
    pixel(4);
    pixel(5);
    pixel(0);
    pixel(1);  // 4 raw
    return body;  // 16 pixels: an 8 x 2 picture
}

bool Write(const std::string& dir, const char* name, const Bytes& bytes) {
    const std::string path = dir + "/" + name;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

// Colour and grey, baseline sampling, and a size that is not a whole number of blocks.
bool WriteJpegSeeds(const std::string& dir) {
    return Write(dir, "colour.jpg", testpictures::Jpeg(16, 8, 3, Plain(16, 8, 3), 75)) &&
           Write(dir, "grey.jpg", testpictures::Jpeg(9, 5, 1, Plain(9, 5, 1), 50)) &&
           Write(dir, "four.jpg", testpictures::Jpeg(4, 4, 4, Plain(4, 4, 4), 90));
}

// Every depth SDL reads, with padded rows and both row orders.
bool WriteBmpSeeds(const std::string& dir) {
    const Bytes palette2 = {0, 0, 0, 0, 255, 255, 255, 0};
    const Bytes palette16 = Plain(16, 1, 4);
    const Bytes palette256 = Plain(256, 1, 4);
    return Write(dir, "rgb24.bmp", testpictures::Bmp(3, 2, 24, {}, Plain(12, 2, 1))) &&
           Write(dir, "top_down24.bmp", testpictures::Bmp(2, -2, 24, {}, Plain(8, 2, 1))) &&
           Write(dir, "rgb32.bmp", testpictures::Bmp(2, 2, 32, {}, Plain(2, 2, 4))) &&
           Write(dir, "rgb16.bmp", testpictures::Bmp(2, 2, 16, {}, Plain(4, 2, 1))) &&
           Write(dir, "index8.bmp", testpictures::Bmp(3, 2, 8, palette256, Plain(4, 2, 1))) &&
           Write(dir, "index4.bmp", testpictures::Bmp(5, 2, 4, palette16, Plain(4, 2, 1))) &&
           Write(dir, "mono1.bmp", testpictures::Bmp(9, 2, 1, palette2, Plain(4, 2, 1)));
}

// The game's own format, the others the check lets through, and chunks around the format.
bool WriteWavSeeds(const std::string& dir) {
    using testpictures::Wav;
    using testpictures::WavChunk;
    using testpictures::WavFormat;
    return Write(dir, "stereo16.wav", testpictures::PcmWav(2, 22050, 16, Plain(64, 1, 4))) &&
           Write(dir, "mono8.wav", testpictures::PcmWav(1, 8000, 8, Plain(33, 1, 1))) &&
           Write(dir, "high_rate.wav", testpictures::PcmWav(2, 96000, 8, Plain(40, 1, 2))) &&
           Write(dir, "with_chunks.wav",
                 Wav(WavChunk("LIST", Plain(5, 1, 1)) + WavChunk("fmt ", WavFormat(1, 1, 44100, 16)) +
                     WavChunk("fact", Plain(4, 1, 1)) + WavChunk("data", Plain(21, 1, 2))));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s tga|jpg|bmp|wav <folder>\n", argv[0]);
        return 2;
    }
    const std::string kind = argv[1];
    const std::string dir = argv[2];
    if (kind == "jpg") return WriteJpegSeeds(dir) ? 0 : 1;
    if (kind == "bmp") return WriteBmpSeeds(dir) ? 0 : 1;
    if (kind == "wav") return WriteWavSeeds(dir) ? 0 : 1;
    Bytes colourMapped = Header(2, 3, 2, 24);
    colourMapped[1] = 1;  // colour map present: 2 entries of 24 bits
    colourMapped[5] = 2;
    colourMapped[7] = 24;

    const bool ok = Write(dir, "true24.tga", Header(2, 5, 3, 24) + Plain(5, 3, 3)) &&
                    Write(dir, "true32.tga", Header(2, 4, 4, 32) + Plain(4, 4, 4)) &&
                    Write(dir, "rle24.tga", Header(10, 8, 2, 24) + Packets(3)) &&
                    Write(dir, "rle32.tga", Header(10, 8, 2, 32) + Packets(4)) &&
                    Write(dir, "high16.tga", Header(2, 3, 3, 16) + Plain(3, 3, 2)) &&
                    Write(dir, "with_id.tga", Header(2, 2, 2, 24, "velmor") + Plain(2, 2, 3)) &&
                    Write(dir, "top_left32.tga", Header(2, 2, 3, 32, "", 0x28) + Plain(2, 3, 4)) &&
                    Write(dir, "rle_with_id.tga", Header(10, 8, 2, 24, "id") + Packets(3)) &&
                    Write(dir, "colour_map.tga", colourMapped + Plain(2, 1, 3) + Plain(3, 2, 3));
    if (!ok) {
        std::fprintf(stderr, "could not write the seeds into %s\n", dir.c_str());
        return 1;
    }
    return 0;
}
