// Writes 16-bit PCM stereo WAV files at 22050 Hz.
#pragma once
#include <string>
#include <vector>

class WavWriter {
public:
    static constexpr int kRate = 22050;

    // Samples in -1..1, clipped; both channels must have the same length.
    // False when the file cannot be written.
    static bool write(const std::string& path, const std::vector<float>& left, const std::vector<float>& right);
};
