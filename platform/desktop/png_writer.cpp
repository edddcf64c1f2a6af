// libpng reports errors by longjmp; nothing with a destructor lives across setjmp here.
#include "platform/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "platform/new_file.h"

namespace {

// The libpng part on its own, so no local that changes after setjmp is read after a longjmp.
bool WriteRows(std::FILE* file, int width, int height, png_const_bytep* order) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png)) != 0) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_rows(png, const_cast<png_bytepp>(order), static_cast<png_uint_32>(height));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const unsigned char* rows, std::string* error) {
    // A new file of our own beside it, renamed when whole: whoever waits for the picture never
    // reads half of it, and a link planted under any name we use is never written through.
    std::string newPath;
    std::FILE* file = CreateFileBeside(path, &newPath, error);
    if (!file) return false;
    std::vector<png_const_bytep> order(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        order[static_cast<size_t>(y)] = rows + static_cast<size_t>(height - 1 - y) * width * 3;
    bool ok = WriteRows(file, width, height, order.data());
    if (std::fclose(file) != 0) ok = false;
    if (ok && std::rename(newPath.c_str(), path.c_str()) != 0) ok = false;
    if (!ok) {
        *error = "cannot write " + path;
        std::remove(newPath.c_str());
    }
    return ok;
}
