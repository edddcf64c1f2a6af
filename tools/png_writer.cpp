// No time or text chunks, so two runs write the same bytes.
#include "tools/png_writer.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace {
// libpng reports fatal errors by longjmp; nothing here owns anything that setjmp would skip.
bool WriteRows(std::FILE* f, int w, int h, std::vector<png_bytep>& rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // An error in a later libpng call jumps back here with a non-zero result, so both structs are
    // released in this one place. A null info short-circuits before the jump point is set.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 9);
    // libpng keeps only the row pointers, so the caller's pixel buffer must stay alive and unmoved
    // until png_write_png returns.
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}
}  // namespace

bool PngWriter::write(const std::string& path, const Canvas& canvas) {
    const int w = canvas.width(), h = canvas.height();
    // Sized once and never resized, because rows points into it.
    std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
    std::vector<png_bytep> rows(static_cast<size_t>(h));
    for (int row = 0; row < h; ++row) {
        unsigned char* p = pixels.data() + static_cast<size_t>(row) * w * 4;
        rows[static_cast<size_t>(row)] = p;
        // Canvas y counts up from the bottom: with h = 64, row 0 takes y = 63 and row 63 takes y =
        // 0.
        const int y = h - 1 - row;  // the file starts at the top
        for (int x = 0; x < w; ++x, p += 4) {
            const Color c = canvas.at(x, y);
            p[0] = Color::toByte(c.r);
            p[1] = Color::toByte(c.g);
            p[2] = Color::toByte(c.b);
            p[3] = Color::toByte(c.a);
        }
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = WriteRows(f, w, h, rows);
    // fclose comes first in the condition so the file is closed even after a failed write. Its own
    // result counts too, as buffered bytes may only fail to reach the disk here.
    return std::fclose(f) == 0 && written;
}
