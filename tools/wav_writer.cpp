// A 44-byte RIFF header, then the clipped samples as interleaved little-endian 16-bit pairs.
#include "tools/wav_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {
// Keeps only the low 16 bits of v, low byte first: 22050 (0x5622) goes out as 22 56.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
// Copies exactly four characters without the terminator, so a tag must have at least four.
void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }
}  // namespace

bool WavWriter::write(const std::string& path, const std::vector<float>& left, const std::vector<float>& right) {
    // The shorter channel sets the length, which keeps both indexes in the sample loop in range.
    const uint32_t frames = static_cast<uint32_t>(std::min(left.size(), right.size()));
    const uint32_t dataBytes = frames * 4;
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out the tag and itself, 8 of the 44 header bytes, hence 36.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 2);
    Put32(out, kRate);
    Put32(out, kRate * 4);
    Put16(out, 4);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    auto sample = [](float v) {
        // Clamping before scaling keeps the result within -32767..32767, so the int16_t cast can't
        // wrap; 0.5 gives 16384.
        long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        return static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(s)));
    };
    for (uint32_t i = 0; i < frames; ++i) {
        Put16(out, sample(left[i]));
        Put16(out, sample(right[i]));
    }
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
    // fclose comes first so the file is closed even after a short write, and a failed final flush
    // also returns false.
    return std::fclose(f) == 0 && ok;
}
