// Workers take paths in list order and keep each picture's lines with it, so the caller can
// print them and upload in exactly the order of a one-thread load.
#include "gfx/picture_loader.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "gfx/texture.h"

namespace {
// glibc's default threshold: every picture but the smallest sprites lies above it.
constexpr int kOwnMappingBytes = 128 * 1024;

// BMP goes through SDL, whose error text is shared by all threads: such a file is read by the
// caller when it takes it. The game itself ships none.
bool ReadByCaller(const std::string& path) {
    const char* p = path.c_str();
    return !std::strstr(p, ".jpg") && !std::strstr(p, ".tga") && std::strstr(p, ".bmp");
}

void WidenToRgba(Image* image) {
    if (!image || image->components != 3) return;
    const size_t count = static_cast<size_t>(image->width) * static_cast<size_t>(image->height);
    unsigned char* rgba = new unsigned char[count * 4];
    const unsigned char* rgb = image->pixels;
    for (size_t i = 0; i < count; ++i) {
        rgba[4 * i] = rgb[3 * i];
        rgba[4 * i + 1] = rgb[3 * i + 1];
        rgba[4 * i + 2] = rgb[3 * i + 2];
        rgba[4 * i + 3] = 255;
    }
    delete[] image->pixels;
    image->pixels = rgba;
    image->components = 4;
}
}  // namespace

PictureLoader::PictureLoader(std::vector<std::string> paths, int threads, bool widenToRgba)
    : paths_(std::move(paths)), widenToRgba_(widenToRgba), results_(paths_.size()) {
    // A picture is allocated on a decoding thread and freed on the caller's. glibc would raise
    // its mmap threshold after the first such free and keep later pictures in the decoding
    // threads' arenas, whose free tops it never returns; a fixed threshold maps each large
    // picture on its own and unmaps it when it is freed.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    const size_t count = std::min(paths_.size(), static_cast<size_t>(std::max(1, threads)));
    for (size_t t = 0; t < count; ++t) workers_.emplace_back([this] { work(); });
}

PictureLoader::~PictureLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    for (std::thread& worker : workers_) worker.join();
    for (Result& result : results_) DestroyImage(result.image);
}

void PictureLoader::work() {
    for (;;) {
        size_t i;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_ || next_ == paths_.size()) return;
            i = next_++;
        }
        ReaderLog log;
        Image* image = nullptr;
        if (!ReadByCaller(paths_[i])) {
            ReaderLog::Capture capture(&log);
            image = ReadPicture(paths_[i].c_str());
        }
        if (widenToRgba_) WidenToRgba(image);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            results_[i].image = image;
            results_[i].log = std::move(log);
            results_[i].ready = true;
        }
        done_.notify_all();
    }
}

Image* PictureLoader::take(size_t i) {
    Image* image;
    ReaderLog log;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        done_.wait(lock, [&] { return results_[i].ready; });
        image = std::exchange(results_[i].image, nullptr);
        log = std::move(results_[i].log);
    }
    if (ReadByCaller(paths_[i])) {
        image = ReadPicture(paths_[i].c_str());
        if (widenToRgba_) WidenToRgba(image);
    }
    if (!log.text.empty()) {
        std::fputs(log.text.c_str(), stderr);
        std::fflush(stderr);
    }
    if (log.fatal) {
        // As libjpeg's own fatal exit would, but with no decoding thread left running.
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        for (std::thread& worker : workers_) worker.join();
        workers_.clear();
        std::exit(EXIT_FAILURE);
    }
    return image;
}
