// JPEG through libjpeg's stdio source and standard error manager; only the fatal exit is ours,
// so that the player learns which file is broken.
#include "gfx/jpg_reader.h"

#include <jerror.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "gfx/picture_limit.h"
#include "gfx/reader_log.h"
#include "platform/regular_file.h"

namespace {

// Large enough for every picture the game ships, so the stream fills in a single read.
constexpr uint64_t kLargestStreamBuffer = 16 << 20;
// libjpeg hands out at most a few scanlines per call; this many row pointers cover any sampling.
constexpr JDIMENSION kRowsPerCall = 16;

void (*fatalHandler)() = nullptr;

// The usual progressive scripts have about ten scans; a file with thousands of empty ones once
// kept the decoder busy for minutes, each scan a pass over the whole picture.
constexpr int kMostScans = 100;

// The standard manager first, so libjpeg's pointer to it is also a pointer to the whole record.
struct ErrorManager {
    jpeg_error_mgr standard;
    const char* path;
    std::jmp_buf back;
};

// libjpeg's progress monitor, called at every scan and row of scans while it reads: where the
// number of scans can be watched as they come.
struct ScanWatch {
    jpeg_progress_mgr progress;
    ErrorManager* errors;
};

Image* Refuse(const char* path) {
    ReaderLog::failure("Unable to load JPG File!: ", path);
    return nullptr;
}

// While a loader captures this thread's lines, libjpeg's messages go into its log, and a fatal
// error comes back to LoadJPG instead of ending the program from a decoding thread; the loader
// prints the lines and exits with status 1 once the pictures before this one are done.
void CaptureMessage(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    ReaderLog* log = ReaderLog::current();
    log->text += text;
    log->text += '\n';
}

[[noreturn]] void FatalError(j_common_ptr cinfo) {
    ErrorManager* errors = reinterpret_cast<ErrorManager*>(cinfo->err);
    if (cinfo->err->msg_code == JERR_OUT_OF_MEMORY) {
        // No fault of the file's: it is refused like one too large, and the game goes on.
        Refuse(errors->path);
        std::longjmp(errors->back, 1);
    }
    (*cinfo->err->output_message)(cinfo);
    Refuse(errors->path);
    if (ReaderLog* log = ReaderLog::current()) {
        log->fatal = true;
        std::longjmp(errors->back, 1);
    }
    if (!fatalHandler) {
        // What libjpeg's own error_exit does after its message.
        jpeg_destroy(cinfo);
        std::exit(EXIT_FAILURE);
    }
    fatalHandler();
    std::longjmp(errors->back, 1);
}

[[noreturn]] void RefuseScans(ErrorManager* errors) {
    Refuse(errors->path);
    std::longjmp(errors->back, 1);
}

void WatchScans(j_common_ptr cinfo) {
    const j_decompress_ptr decompress = reinterpret_cast<j_decompress_ptr>(cinfo);
    ScanWatch* watch = reinterpret_cast<ScanWatch*>(cinfo->progress);
    if (decompress->input_scan_number > kMostScans) RefuseScans(watch->errors);
}

}  // namespace

void SetJpgFatalHandler(void (*handler)()) { fatalHandler = handler; }

bool DecodeJPG(jpeg_decompress_struct* cinfo, Image* image) {
    jpeg_read_header(cinfo, TRUE);
    // A 53 KB file can declare 65500 x 65500: refuse before libjpeg takes memory for it.
    if (!PictureFits(cinfo->image_width, cinfo->image_height)) {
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
    if (ReaderLog::current()) errors.standard.output_message = CaptureMessage;
    errors.path = path;
    ScanWatch watch{};
    watch.progress.progress_monitor = WatchScans;
    watch.errors = &errors;
    if (setjmp(errors.back)) {
        // Only a refusal, a captured fatal error or a handler that returns comes back here; its
        // lines are already written.
        jpeg_destroy_decompress(&cinfo);
        std::fclose(file);
        DestroyImage(image);
        return nullptr;
    }
    jpeg_create_decompress(&cinfo);
    cinfo.progress = &watch.progress;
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
