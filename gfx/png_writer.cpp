// libpng reports errors by longjmp; nothing with a destructor lives across setjmp here.
#include "gfx/png_writer.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

// Takes tightly packed RGB rows, bottom row first; on false, error holds the reason and no partial
// picture is meant to stay at path.
bool WritePng(const std::string& path, int width, int height, const unsigned char* rows,
              std::string* error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        *error = "cannot create " + path + ": " + std::strerror(errno);
        return false;
    }
    // PNG stores the top row first, so the pointers run backwards instead of the pixels being
    // copied: with height 3 and width 2, order[0] points at byte 12, the last row.
    std::vector<png_const_bytep> order(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        order[static_cast<size_t>(y)] = rows + static_cast<size_t>(height - 1 - y) * width * 3;

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info;
    // An error in any libpng call below jumps back here with a nonzero value and lands in the else
    // branch.
    if (ok && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                     PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        png_write_rows(png, const_cast<png_bytepp>(order.data()), static_cast<png_uint_32>(height));
        png_write_end(png, info);
    } else {
        ok = false;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // Buffered bytes may reach the disk only now, so a full disk can first show up here.
    if (std::fclose(file) != 0) ok = false;
    if (!ok) {
        *error = "cannot write " + path;
        std::remove(path.c_str());
    }
    return ok;
}
