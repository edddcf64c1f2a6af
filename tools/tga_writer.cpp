// Rows of BGRA pixels in the chosen order, raw or packed into run-length and raw packets.
#include "tools/tga_writer.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {
// Appends one BGRA pixel, lowest byte (blue) first.
void PutPixel(uint32_t p, std::vector<uint8_t>& out) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(p >> (8 * k)));
}

// Appends one row as run-length packets; packets never cross a row, as most readers expect.
void PackRow(const std::vector<uint32_t>& row, std::vector<uint8_t>& out) {
    size_t n = row.size(), i = 0;
    while (i < n) {
        size_t run = 1;
        while (i + run < n && run < 128 && row[i + run] == row[i]) ++run;
        if (run >= 2) {
            out.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
            PutPixel(row[i], out);
            i += run;
            continue;
        }
        size_t raw = 1;
        while (i + raw < n && raw < 128 && !(i + raw + 1 < n && row[i + raw] == row[i + raw + 1])) ++raw;
        out.push_back(static_cast<uint8_t>(raw - 1));
        for (size_t k = 0; k < raw; ++k) PutPixel(row[i + k], out);
        i += raw;
    }
}
}  // namespace

bool TgaWriter::write(const std::string& path, const Canvas& canvas, Packing packing, Origin origin) {
    int w = canvas.width(), h = canvas.height();
    uint8_t header[18] = {};
    header[2] = packing == Packing::kRaw ? 2 : 10;
    header[12] = static_cast<uint8_t>(w & 0xFF);
    header[13] = static_cast<uint8_t>(w >> 8);
    header[14] = static_cast<uint8_t>(h & 0xFF);
    header[15] = static_cast<uint8_t>(h >> 8);
    header[16] = 32;
    header[17] = static_cast<uint8_t>(8 | (origin == Origin::kTopLeft ? 0x20 : 0));

    std::vector<uint8_t> body;
    std::vector<uint32_t> row(static_cast<size_t>(w));
    for (int i = 0; i < h; ++i) {
        int y = origin == Origin::kBottomLeft ? i : h - 1 - i;
        for (int x = 0; x < w; ++x) {
            Color c = canvas.at(x, y);
            uint8_t a = Color::toByte(c.a);
            // Fully transparent pixels all get the same value, so runs stay long.
            uint32_t bgra =
                a == 0 ? 0u
                       : static_cast<uint32_t>(Color::toByte(c.b)) | static_cast<uint32_t>(Color::toByte(c.g)) << 8 |
                             static_cast<uint32_t>(Color::toByte(c.r)) << 16 | static_cast<uint32_t>(a) << 24;
            row[static_cast<size_t>(x)] = bgra;
        }
        if (packing == Packing::kRunLength) {
            PackRow(row, body);
        } else {
            for (uint32_t p : row) PutPixel(p, body);
        }
    }

    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(header, 1, sizeof header, f) == sizeof header &&
              std::fwrite(body.data(), 1, body.size(), f) == body.size();
    return std::fclose(f) == 0 && ok;
}
