// libjpeg compresses into memory; the TGA and BMP headers are written little-endian field by field.
#include "tests/support/test_pictures.h"

#include <cstdint>
#include <cstdio>  // jpeglib.h needs FILE
#include <cstdlib>

#include <jpeglib.h>

namespace testpictures {

namespace {

// Low byte first: 2835 is 0x0B13 and goes out as 13 0B 00 00.
void Put32(Bytes* b, uint32_t v) {
    for (int i = 0; i < 4; ++i) b->push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void Put16(Bytes* b, uint16_t v) {
    b->push_back(static_cast<unsigned char>(v));
    b->push_back(static_cast<unsigned char>(v >> 8));
}

}  // namespace

// The left operand is a copy, so the caller's vector stays as it was. Bytes is only an alias of
// std::vector, so code outside this namespace needs a using for this operator to be found.
Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

namespace {

Bytes Compress(int width, int height, int components, const Bytes& rows, int quality, bool progressive) {
    jpeg_compress_struct cinfo;
    jpeg_error_mgr jerr;
    // Must come before jpeg_create_compress, which already reports errors through it. The standard
    // handler exits the process, so bad arguments end the whole test run.
    cinfo.err = jpeg_std_error(&jerr);
    jpeg_create_compress(&cinfo);
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    // With a null buffer and size 0, libjpeg allocates the memory and grows it as needed; out and
    // outSize are final only after jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &out, &outSize);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 3 ? JCS_RGB : components == 1 ? JCS_GRAYSCALE : JCS_UNKNOWN;
    // Picks the file's colour space from in_color_space and resets the other settings, so quality
    // and progression have to follow it.
    jpeg_set_defaults(&cinfo);
    if (components != 1 && components != 3) jpeg_set_colorspace(&cinfo, JCS_UNKNOWN);
    jpeg_set_quality(&cinfo, quality, TRUE);
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    // No padding between rows: 5 pixels of 3 components take 15 bytes. rows must hold height times
    // this, which nothing here checks.
    const size_t stride = static_cast<size_t>(width) * components;
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(rows.data()) + cinfo.next_scanline * stride;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Copied out because libjpeg's buffer came from malloc and jpeg_destroy_compress leaves it to
    // the caller.
    Bytes file(out, out + outSize);
    std::free(out);
    return file;
}

}  // namespace

Bytes Jpeg(int width, int height, int components, const Bytes& rows, int quality) {
    return Compress(width, height, components, rows, quality, false);
}

Bytes ProgressiveJpeg(int width, int height, int components, const Bytes& rows, int quality) {
    return Compress(width, height, components, rows, quality, true);
}

Bytes WithEmptyScans(Bytes jpeg, int extra) {
    size_t at = 0;
    while (at + 4 < jpeg.size() && !(jpeg[at] == 0xFF && jpeg[at + 1] == 0xDA)) ++at;
    // Big-endian, counting its own two bytes but not the marker's: a three-component scan header
    // says 12 and takes 14 bytes.
    const size_t length = static_cast<size_t>(jpeg[at + 2] << 8 | jpeg[at + 3]);
    const Bytes header(jpeg.begin() + static_cast<long>(at), jpeg.begin() + static_cast<long>(at + 2 + length));
    Bytes scans;
    for (int i = 0; i < extra; ++i) scans.insert(scans.end(), header.begin(), header.end());
    // The last two bytes are taken to be the end marker, so jpeg must end right there.
    jpeg.insert(jpeg.end() - 2, scans.begin(), scans.end());
    return jpeg;
}

Bytes TgaHeader(int type, int width, int height, int depth, int idLength, int descriptor) {
    // Zeros stand for no colour map and an origin of 0, 0.
    Bytes h(18, 0);
    h[0] = static_cast<unsigned char>(idLength);
    h[2] = static_cast<unsigned char>(type);
    h[12] = static_cast<unsigned char>(width & 0xff);
    h[13] = static_cast<unsigned char>(width >> 8);
    h[14] = static_cast<unsigned char>(height & 0xff);
    h[15] = static_cast<unsigned char>(height >> 8);
    h[16] = static_cast<unsigned char>(depth);
    h[17] = static_cast<unsigned char>(descriptor);
    return h;
}

Bytes Bmp(int width, int height, int bits, const Bytes& palette, const Bytes& rows) {
    Bytes b = {'B', 'M'};
    // Pixels start after both headers and the palette: 256 entries of 4 bytes give 54 + 1024 =
    // 1078.
    const uint32_t offset = 14 + 40 + static_cast<uint32_t>(palette.size());
    Put32(&b, offset + static_cast<uint32_t>(rows.size()));
    Put32(&b, 0);
    Put32(&b, offset);
    Put32(&b, 40);
    Put32(&b, static_cast<uint32_t>(width));
    // A negative height wraps to its two's complement: -2 is stored as FE FF FF FF.
    Put32(&b, static_cast<uint32_t>(height));
    Put16(&b, 1);
    Put16(&b, static_cast<uint16_t>(bits));
    Put32(&b, 0);  // no compression
    Put32(&b, static_cast<uint32_t>(rows.size()));
    Put32(&b, 2835);
    Put32(&b, 2835);
    Put32(&b, static_cast<uint32_t>(palette.size() / 4));
    Put32(&b, 0);
    b.insert(b.end(), palette.begin(), palette.end());
    b.insert(b.end(), rows.begin(), rows.end());
    return b;
}

Bytes WavChunk(const char* tag, const Bytes& body) {
    Bytes chunk(tag, tag + 4);
    // The length leaves out the pad byte: a 3-byte body says 3, yet the chunk takes 12 bytes.
    Put32(&chunk, static_cast<uint32_t>(body.size()));
    chunk = chunk + body;
    if (body.size() % 2) chunk.push_back(0);
    return chunk;
}

Bytes WavFormat(int format, int channels, int rate, int bits) {
    Bytes body;
    Put16(&body, static_cast<uint16_t>(format));
    Put16(&body, static_cast<uint16_t>(channels));
    Put32(&body, static_cast<uint32_t>(rate));
    // Widened to 64 bits so the product can't overflow an int before the division: 44100 * 2 * 16
    // / 8 = 176400.
    Put32(&body, static_cast<uint32_t>(static_cast<uint64_t>(rate) * channels * bits / 8));
    Put16(&body, static_cast<uint16_t>(channels * bits / 8));
    Put16(&body, static_cast<uint16_t>(bits));
    return body;
}

Bytes Wav(const Bytes& chunks) {
    Bytes file = {'R', 'I', 'F', 'F'};
    // Counts "WAVE" and the chunks but not the first eight bytes: 40 bytes of chunks give 44 in a
    // 52-byte file.
    Put32(&file, static_cast<uint32_t>(4 + chunks.size()));
    file.insert(file.end(), {'W', 'A', 'V', 'E'});
    return file + chunks;
}

Bytes PcmWav(int channels, int rate, int bits, const Bytes& samples) {
    return Wav(WavChunk("fmt ", WavFormat(1, channels, rate, bits)) + WavChunk("data", samples));
}

}  // namespace testpictures
