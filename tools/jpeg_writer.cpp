// libjpeg at full chroma resolution; alpha is dropped by compositing over black.
#include "tools/jpeg_writer.h"

#include <cstdio>
#include <vector>

#include <jpeglib.h>

// Streams the canvas through libjpeg one row at a time, so only a single row of bytes is buffered.
// The compressor's settings must all be in place before compression starts, and the file stays
// open until the compressor has finished writing. A failed open or a failed close gives false.
bool JpegWriter::write(const std::string& path, const Canvas& canvas, int quality) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    int w = canvas.width(), h = canvas.height();

    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, f);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Full-resolution colour: small warm lights and thin coloured edges keep their hue.
    for (int i = 0; i < cinfo.num_components; ++i) {
        // This has to follow jpeg_set_defaults, which would otherwise restore its coarser chroma
        // sampling.
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);

    std::vector<JSAMPLE> row(static_cast<size_t>(w) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        // Canvas row 0 is the bottom: with h = 256, scanline 0 reads row 255.
        int y = h - 1 - static_cast<int>(cinfo.next_scanline);  // the file starts at the top
        for (int x = 0; x < w; ++x) {
            Color c = canvas.at(x, y);
            row[static_cast<size_t>(x) * 3 + 0] = Color::toByte(c.r * c.a);
            row[static_cast<size_t>(x) * 3 + 1] = Color::toByte(c.g * c.a);
            row[static_cast<size_t>(x) * 3 + 2] = Color::toByte(c.b * c.a);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Closing flushes buffered bytes, so a full disk may show up only here.
    return std::fclose(f) == 0;
}
