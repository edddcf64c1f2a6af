// Workers take paths in list order and keep each picture's lines with it, so the caller can
// print them and upload in exactly the order of a one-thread load.
#include "gfx/picture_loader.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "gfx/texture.h"
#include "platform/kept_heap.h"

namespace {
// glibc's default threshold: every picture but the smallest sprites lies above it.
constexpr int kOwnMappingBytes = 128 * 1024;
// Above every picture and the driver's copy of it.
constexpr int kLoadMappingBytes = 16 * 1024 * 1024;

// BMP goes through SDL, whose error text is shared by all threads: such a file is read by the
// caller when it takes it. The game itself ships none.
bool ReadByCaller(const std::string& path) {
    const char* p = path.c_str();
    return !std::strstr(p, ".jpg") && !std::strstr(p, ".tga") && std::strstr(p, ".bmp");
}

// False, with the picture as it was, when there is no memory for the wider copy.
bool WidenToBgra(Image* image) {
    if (!image || image->components != 3) return true;
    const size_t count = static_cast<size_t>(image->width) * static_cast<size_t>(image->height);
    unsigned char* bgra = new (std::nothrow) unsigned char[count * 4];
    if (!bgra) return false;
    const unsigned char* rgb = image->pixels;
    for (size_t i = 0; i < count; ++i) {
        bgra[4 * i] = rgb[3 * i + 2];
        bgra[4 * i + 1] = rgb[3 * i + 1];
        bgra[4 * i + 2] = rgb[3 * i];
        bgra[4 * i + 3] = 255;
    }
    delete[] image->pixels;
    image->pixels = bgra;
    image->components = 4;
    image->bgra = true;
    return true;
}
}  // namespace

PictureLoader::PictureLoader(std::vector<std::string> paths, int threads, bool widenToBgra,
                             std::vector<bool> measureAlpha, std::vector<PictureBound> bounds)
    : paths_(std::move(paths)),
      widenToBgra_(widenToBgra),
      measureAlpha_(std::move(measureAlpha)),
      bounds_(std::move(bounds)),
      results_(paths_.size()) {
    // During the load, pictures and the driver's copies of them come from the heaps, where a
    // worker's next picture takes the pages its last one left. A mapping per picture cost a
    // page fault per page and, unmapped, a stop of every other thread to flush its TLB: the
    // uploading thread paid for both, and ran at two thirds of its speed.
    SetHeapMappingThreshold(kLoadMappingBytes);
    const size_t count = std::min(paths_.size(), static_cast<size_t>(std::max(0, threads)));
    for (size_t t = 0; t < count; ++t) workers_.emplace_back([this] { work(); });
}

PictureLoader::~PictureLoader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    for (std::thread& worker : workers_) worker.join();
    for (Result& result : results_) DestroyImage(result.image);
    // Outside a load, a fixed threshold again. glibc would otherwise raise it after the first
    // mapped block freed and keep later large blocks in the arenas of the threads that made
    // them, whose free tops it never returns to the system.
    SetHeapMappingThreshold(kOwnMappingBytes);
}

Image* PictureLoader::read(size_t i, AlphaBounds* bounds) {
    const char* path = paths_[i].c_str();
    Image* image;
    if (i < bounds_.size()) {
        PictureBoundScope scope(bounds_[i]);
        image = ReadPicture(path);
    } else {
        image = ReadPicture(path);
    }
    if (image && measures(i)) *bounds = AlphaBounds(*image);
    if (widenToBgra_ && !WidenToBgra(image)) {
        DestroyImage(image);
        ReaderLog::failure(RefusalText(path), path);
        return nullptr;
    }
    return image;
}

void PictureLoader::work() {
    for (;;) {
        size_t i;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            if (stopping_ || next_ == paths_.size()) return;
            i = next_++;
        }
        readOne(i);
    }
}

void PictureLoader::readOne(size_t i) {
    ReaderLog log;
    Image* image = nullptr;
    AlphaBounds bounds;
    if (!ReadByCaller(paths_[i])) {
        ReaderLog::Capture capture(&log);
        image = read(i, &bounds);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        results_[i].image = image;
        results_[i].bounds = bounds;
        results_[i].log = std::move(log);
        results_[i].ready = true;
    }
    done_.notify_all();
}

Image* PictureLoader::take(size_t i, AlphaBounds* bounds) {
    Image* image;
    AlphaBounds measured;
    ReaderLog log;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (workers_.empty() && !results_[i].ready) {
            // No threads: the caller reads the picture itself, as a worker would have.
            lock.unlock();
            readOne(i);
            lock.lock();
        }
        done_.wait(lock, [&] { return results_[i].ready; });
        image = std::exchange(results_[i].image, nullptr);
        measured = results_[i].bounds;
        log = std::move(results_[i].log);
    }
    if (ReadByCaller(paths_[i])) image = read(i, &measured);
    if (bounds && measures(i)) *bounds = measured;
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
