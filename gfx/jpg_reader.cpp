// JPEG through libjpeg's stdio source and standard error manager.
#include "gfx/jpg_reader.h"

#include "gfx/reader_log.h"

#include <sys/stat.h>

#include <algorithm>
#include <csetjmp>
#include <memory>

namespace {

// Large enough for every picture the game ships, so the stream fills in a single read.
constexpr off_t kLargestStreamBuffer = 16 << 20;

// While a loader captures this thread's lines, libjpeg's messages go into its log, and a fatal
// error comes back here instead of ending the program from a decoding thread; the loader
// prints the message and exits with status 1 once the pictures before this one are done.
struct CapturedErrors {
    jpeg_error_mgr manager;
    std::jmp_buf giveUp;
};

void CaptureMessage(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    ReaderLog* log = ReaderLog::current();
    log->text += text;
    log->text += '\n';
}

[[noreturn]] void CaptureFatal(j_common_ptr cinfo) {
    (*cinfo->err->output_message)(cinfo);
    ReaderLog::current()->fatal = true;
    std::longjmp(reinterpret_cast<CapturedErrors*>(cinfo->err)->giveUp, 1);
}

}  // namespace

bool DecodeJPG(jpeg_decompress_struct* cinfo, Image* image) {
    jpeg_read_header(cinfo, TRUE);
    jpeg_start_decompress(cinfo);

    image->components = cinfo->num_components;
    image->width = static_cast<int32_t>(cinfo->image_width);
    image->height = static_cast<int32_t>(cinfo->image_height);

    const size_t rowSize = static_cast<size_t>(cinfo->image_width) * static_cast<size_t>(cinfo->num_components);
    const size_t height = cinfo->image_height;
    image->pixels = new unsigned char[rowSize * height];
    // From libjpeg's per-picture pool, which it releases itself, also when it gives up halfway.
    JSAMPROW* rows = static_cast<JSAMPROW*>(
        (*cinfo->mem->alloc_small)(reinterpret_cast<j_common_ptr>(cinfo), JPOOL_IMAGE, height * sizeof(JSAMPROW)));
    // The first scanline libjpeg delivers is the top of the picture; it goes to row 0.
    for (size_t i = 0; i < height; ++i) rows[i] = image->pixels + i * rowSize;

    JDIMENSION count = 0;
    while (cinfo->output_scanline < cinfo->output_height) {
        count += jpeg_read_scanlines(cinfo, rows + count, cinfo->output_height - count);
    }
    return jpeg_finish_decompress(cinfo) != FALSE;
}

Image* LoadJPG(const char* path) {
    FILE* file = std::fopen(path, "rb");
    if (!file) {
        ReaderLog::failure("Unable to load JPG File!: ", path);
        return nullptr;
    }
    // A stream buffer the size of the file: libjpeg's small reads then cost one system read.
    std::unique_ptr<char[]> streamBuffer;
    struct stat info;
    if (fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        const size_t size = static_cast<size_t>(std::min(info.st_size, kLargestStreamBuffer));
        streamBuffer.reset(new char[size]);
        std::setvbuf(file, streamBuffer.get(), _IOFBF, size);
    }

    jpeg_decompress_struct cinfo;
    CapturedErrors errors;
    cinfo.err = jpeg_std_error(&errors.manager);
    const bool captured = ReaderLog::current() != nullptr;
    if (captured) {
        errors.manager.output_message = CaptureMessage;
        errors.manager.error_exit = CaptureFatal;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file);

    Image* image = new Image{0, 0, 0, nullptr};
    if (captured) {
        if (setjmp(errors.giveUp) != 0) {
            DestroyImage(image);
            jpeg_destroy_decompress(&cinfo);
            std::fclose(file);
            return nullptr;
        }
    }
    DecodeJPG(&cinfo, image);

    jpeg_destroy_decompress(&cinfo);
    std::fclose(file);
    return image;
}
