// The header of every generated sound, field by field, as a WAV reader takes it apart: a wrong
// byte rate or block size plays at the wrong speed in some players and not at all in others.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/tools/asset_picture.h"

namespace {

constexpr int kHeaderBytes = 44;

struct Field {
    const char* name;
    size_t offset;
    size_t size;  // 2 or 4 bytes, little-endian; 0 for a four-letter tag
    uint32_t value;  // unused for a tag
    const char* tag;
};

uint32_t ReadLittleEndian(const std::vector<unsigned char>& bytes, size_t offset, size_t size) {
    uint32_t v = 0;
    for (size_t i = 0; i < size; ++i) v |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    return v;
}

TEST(WavHeaderTest, EverySoundIs22050HzSigned16BitStereoPcm) {
    for (const char* path : {"sfx/walk.wav", "sfx/hit.wav", "sfx/fire.wav", "sfx/explode.wav"}) {
        SCOPED_TRACE(path);
        const std::vector<unsigned char> file = assettest::ReadBytes(path);
        ASSERT_GT(file.size(), static_cast<size_t>(kHeaderBytes));
        const uint32_t dataBytes = static_cast<uint32_t>(file.size() - kHeaderBytes);
        const Field fields[] = {
            {"RIFF tag", 0, 0, 0, "RIFF"},
            {"RIFF size: the file less its first 8 bytes", 4, 4, static_cast<uint32_t>(file.size() - 8), nullptr},
            {"WAVE tag", 8, 0, 0, "WAVE"},
            {"fmt tag", 12, 0, 0, "fmt "},
            {"fmt size", 16, 4, 16, nullptr},
            {"format: PCM", 20, 2, 1, nullptr},
            {"channels", 22, 2, 2, nullptr},
            {"sample rate", 24, 4, 22050, nullptr},
            {"byte rate: rate x block size", 28, 4, 22050 * 4, nullptr},
            {"block size: 2 channels x 2 bytes", 32, 2, 4, nullptr},
            {"bits per sample", 34, 2, 16, nullptr},
            {"data tag", 36, 0, 0, "data"},
            {"data size: the rest of the file", 40, 4, dataBytes, nullptr},
        };
        for (const Field& f : fields) {
            if (f.tag) {
                EXPECT_EQ(std::string(file.begin() + f.offset, file.begin() + f.offset + 4), f.tag) << f.name;
            } else {
                EXPECT_EQ(ReadLittleEndian(file, f.offset, f.size), f.value) << f.name;
            }
        }
        EXPECT_EQ(dataBytes % 4, 0u) << "a partial sample frame";
    }
}

}  // namespace
