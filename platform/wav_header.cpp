// A walk over the RIFF chunks in file order, each checked against the bytes left before it is
// stepped over; chunks other than the format and the data are skipped, as players do.
#include "platform/wav_header.h"

#include <cstring>

#include "platform/little_endian.h"

namespace {

constexpr size_t kRiffHeaderBytes = 12;
constexpr size_t kChunkHeaderBytes = 8;
constexpr size_t kFormatBytes = 16;
constexpr uint32_t kPcm = 1;

void Put16(unsigned char* p, uint32_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}
void Put32(unsigned char* p, uint32_t v) {
    Put16(p, v & 0xffff);
    Put16(p + 2, v >> 16);
}
bool Tag(const unsigned char* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

}  // namespace

bool ParseWavHeader(const unsigned char* bytes, size_t size, WavSound* sound) {
    if (!bytes || size < kRiffHeaderBytes || !Tag(bytes, "RIFF") || !Tag(bytes + 8, "WAVE")) return false;
    WavSound found;
    bool haveFormat = false;
    size_t at = kRiffHeaderBytes;
    while (size - at >= kChunkHeaderBytes) {
        const unsigned char* chunk = bytes + at;
        const uint64_t length = Le32(chunk + 4);
        at += kChunkHeaderBytes;
        if (length > size - at) return false;  // the chunk says it is longer than the file
        if (Tag(chunk, "fmt ")) {
            if (haveFormat || length < kFormatBytes) return false;
            const uint32_t format = Le16(chunk + 8);
            found.channels = Le16(chunk + 10);
            found.rate = Le32(chunk + 12);
            const uint32_t blockAlign = Le16(chunk + 20);
            found.bits = Le16(chunk + 22);
            if (format != kPcm || (found.channels != 1 && found.channels != 2) ||
                (found.bits != 8 && found.bits != 16) || found.rate < kLowestSoundRate ||
                found.rate > kHighestSoundRate || blockAlign != found.channels * found.bits / 8) {
                return false;
            }
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            // SDL reads the format before the samples, and so do we.
            if (!haveFormat) return false;
            const size_t frame = found.channels * found.bits / 8;
            const uint64_t longest = uint64_t{found.rate} * frame * kLongestSoundSeconds;
            const size_t frames = static_cast<size_t>(length / frame);
            if (frames == 0 || frames * frame > longest) return false;
            found.dataOffset = at;
            found.dataBytes = frames * frame;
            *sound = found;
            return true;
        }
        // Chunks of odd length are followed by a pad byte.
        const uint64_t step = length + (length & 1);
        if (step > size - at) return false;
        at += static_cast<size_t>(step);
    }
    return false;
}

void WriteCanonicalWavHeader(const WavSound& sound, unsigned char* out) {
    const uint32_t frame = sound.channels * sound.bits / 8;
    const uint32_t dataBytes = static_cast<uint32_t>(sound.dataBytes);
    std::memcpy(out, "RIFF", 4);
    Put32(out + 4, static_cast<uint32_t>(kCanonicalWavHeaderBytes - 8) + dataBytes);
    std::memcpy(out + 8, "WAVEfmt ", 8);
    Put32(out + 16, kFormatBytes);
    Put16(out + 20, kPcm);
    Put16(out + 22, sound.channels);
    Put32(out + 24, sound.rate);
    Put32(out + 28, sound.rate * frame);
    Put16(out + 32, frame);
    Put16(out + 34, sound.bits);
    std::memcpy(out + 36, "data", 4);
    Put32(out + 40, dataBytes);
}
