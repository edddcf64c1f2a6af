// Picture files built byte by byte for the reader tests and the reader benchmark: JPEG through
// libjpeg, TGA headers and uncompressed BMP files.
#pragma once
#include <vector>

namespace testpictures {

using Bytes = std::vector<unsigned char>;

// The two byte strings one after the other.
Bytes operator+(Bytes a, const Bytes& b);

// Packed rows, row 0 first, compressed at the given quality: colour for 3 components, grey for
// 1, and for any other count the components stored as they are (no colour transform).
Bytes Jpeg(int width, int height, int components, const Bytes& rows, int quality);

// The 18-byte TGA header: image type, size, bits a pixel, ID length and descriptor byte;
// no colour map.
Bytes TgaHeader(int type, int width, int height, int depth, int idLength = 0, int descriptor = 0);

// An uncompressed BMP with a 40-byte info header: the stored rows (already padded to 4 bytes)
// after the palette (B, G, R, 0 entries). A negative height stores the top row first.
Bytes Bmp(int width, int height, int bits, const Bytes& palette, const Bytes& rows);

}  // namespace testpictures
