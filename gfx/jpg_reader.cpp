// JPEG through libjpeg's stdio source and standard error manager; only the fatal exit is ours,
// so that the player learns which file is broken.
#include "gfx/jpg_reader.h"

#include <algorithm>
#include <csetjmp>
#include <cstdlib>
#include <memory>
#include <new>

#include "gfx/picture_limit.h"
#include "platform/regular_file.h"

namespace {

// Large enough for every picture the game ships, so the stream fills in a single read.
constexpr uint64_t kLargestStreamBuffer = 16 << 20;
// libjpeg hands out at most a few scanlines per call; this many row pointers cover any sampling.
constexpr JDIMENSION kRowsPerCall = 16;

void (*fatalHandler)() = nullptr;

// The standard manager first, so libjpeg's pointer to it is also a pointer to the whole record.
struct ErrorManager {
    jpeg_error_mgr standard;
    const char* path;
    std::jmp_buf back;
};

Image* Refuse(const char* path) {
    std::fprintf(stderr, "Unable to load JPG File!: %s\n", path);
    std::fflush(stderr);
    return nullptr;
}

[[noreturn]] void FatalError(j_common_ptr cinfo) {
    ErrorManager* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    (*cinfo->err->output_message)(cinfo);
    Refuse(errors->path);
    if (!fatalHandler) {
        // What libjpeg's own error_exit does after its message.
        jpeg_destroy(cinfo);
        std::exit(EXIT_FAILURE);
    }
    fatalHandler();
    std::longjmp(errors->back, 1);
}

}  // namespace

void SetJpgFatalHandler(void (*handler)()) { fatalHandler = handler; }

bool DecodeJPG(jpeg_decompress_struct* cinfo, Image* image) {
    jpeg_read_header(cinfo, TRUE);
    // A 53 KB file can declare 65500 x 65500: refuse before libjpeg takes memory for it.
    const JDIMENSION largest = static_cast<JDIMENSION>(LargestPictureSide());
    if (cinfo->image_width > largest || cinfo->image_height > largest) {
        jpeg_abort_decompress(cinfo);
        return false;
    }
    jpeg_start_decompress(cinfo);

    image->components = cinfo->num_components;
    image->width = static_cast<int32_t>(cinfo->image_width);
    image->height = static_cast<int32_t>(cinfo->image_height);

    const size_t rowSize = static_cast<size_t>(cinfo->image_width) * static_cast<size_t>(cinfo->num_components);
    image->pixels = new (std::nothrow) unsigned char[rowSize * cinfo->image_height];
    if (!image->pixels) {
        jpeg_abort_decompress(cinfo);
        return false;
    }
    // The first scanline libjpeg delivers is the top of the picture; it goes to row 0. The row
    // pointers live on the stack: a fatal handler that returns leaves this frame by longjmp.
    JDIMENSION count = 0;
    while (cinfo->output_scanline < cinfo->output_height) {
        JSAMPROW rows[kRowsPerCall];
        const JDIMENSION want = std::min(kRowsPerCall, cinfo->output_height - count);
        for (JDIMENSION i = 0; i < want; ++i) rows[i] = image->pixels + (count + i) * rowSize;
        count += jpeg_read_scanlines(cinfo, rows, want);
    }
    return jpeg_finish_decompress(cinfo) != FALSE;
}

Image* LoadJPG(const char* path) {
    uint64_t size = 0;
    FILE* file = OpenRegularStream(path, &size);
    if (!file) return Refuse(path);
    // A stream buffer the size of the file: libjpeg's small reads then cost one system read.
    std::unique_ptr<char[]> streamBuffer;
    if (size > 0) {
        const size_t bytes = static_cast<size_t>(std::min(size, kLargestStreamBuffer));
        streamBuffer.reset(new (std::nothrow) char[bytes]);
        if (streamBuffer) std::setvbuf(file, streamBuffer.get(), _IOFBF, bytes);
    }
    Image* const image = new (std::nothrow) Image{0, 0, 0, nullptr};
    if (!image) {
        std::fclose(file);
        return Refuse(path);
    }

    jpeg_decompress_struct cinfo;
    ErrorManager errors;
    cinfo.err = jpeg_std_error(&errors.standard);
    errors.standard.error_exit = FatalError;
    errors.path = path;
    if (setjmp(errors.back)) {
        // Only a fatal handler that returns comes back here; both lines are already printed.
        jpeg_destroy_decompress(&cinfo);
        std::fclose(file);
        DestroyImage(image);
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);
    DecodeJPG(&cinfo, image);
    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    if (!image->pixels) {
        DestroyImage(image);
        return Refuse(path);
    }
    return image;
}
