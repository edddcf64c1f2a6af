// Picture and sound files built byte by byte for the reader tests, the fuzzers' seeds and the
// reader benchmark: JPEG through libjpeg, TGA headers, uncompressed BMP and WAV files.
#pragma once
#include <vector>

namespace testpictures {

using Bytes = std::vector<unsigned char>;

// The two byte strings one after the other.
Bytes operator+(Bytes a, const Bytes& b);

// Packed rows, row 0 first, compressed at the given quality: colour for 3 components, grey for
// 1, and for any other count the components stored as they are (no colour transform).
Bytes Jpeg(int width, int height, int components, const Bytes& rows, int quality);
// The same in libjpeg's simple progressive script (ten scans for colour).
Bytes ProgressiveJpeg(int width, int height, int components, const Bytes& rows, int quality);
// A JPEG file with its first scan's header repeated `extra` times, with no data, before its end
// marker: `extra` more scans, each a pass over the picture.
Bytes WithEmptyScans(Bytes jpeg, int extra);

// The 18-byte TGA header: image type, size, bits a pixel, ID length and descriptor byte;
// no colour map.
Bytes TgaHeader(int type, int width, int height, int depth, int idLength = 0, int descriptor = 0);

// An uncompressed BMP with a 40-byte info header: the stored rows (already padded to 4 bytes)
// after the palette (B, G, R, 0 entries). A negative height stores the top row first.
Bytes Bmp(int width, int height, int bits, const Bytes& palette, const Bytes& rows);

// One RIFF chunk: tag, little-endian length, body, and the pad byte an odd length needs.
Bytes WavChunk(const char* tag, const Bytes& body);
// The 16-byte body of a format chunk, its byte rate and block alignment worked out.
Bytes WavFormat(int format, int channels, int rate, int bits);
// "RIFF", the length, "WAVE", then the chunks.
Bytes Wav(const Bytes& chunks);
// A PCM WAV file: the format chunk, then the samples' data chunk.
Bytes PcmWav(int channels, int rate, int bits, const Bytes& samples);

}  // namespace testpictures
