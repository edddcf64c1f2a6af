// Decodes a list of pictures on worker threads while the caller takes them, in list order.
#pragma once
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "gfx/alpha_bounds.h"
#include "gfx/image.h"
#include "gfx/picture_limit.h"
#include "gfx/reader_log.h"

class PictureLoader {
public:
    // Starts reading the paths, by ReadPicture's choice of reader, on `threads` threads
    // besides the caller's; with none, each picture is read by the caller when it takes it. With widenToBgra, three-channel pictures come out as
    // B, G, R, 255 (bgra set): GL drivers keep RGB textures at four bytes a texel anyway, and
    // llvmpipe stores BGRA rows as they come and samples them on its fastest path. The pictures
    // whose entry in measureAlpha is true also have their AlphaBounds measured on the workers.
    // Picture i is read within bounds[i] when there is one (PictureBoundScope). A picture that
    // cannot be widened for want of memory is refused with its reader's line.
    PictureLoader(std::vector<std::string> paths, int threads, bool widenToBgra = false,
                  std::vector<bool> measureAlpha = {}, std::vector<PictureBound> bounds = {});
    // Waits for the workers; pictures not taken are destroyed.
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    // Waits for picture i, writes the lines its reader wrote to stderr, and gives its image
    // (the caller owns it) or null. Taken in increasing order, the lines come out as if the
    // pictures had been read one after another here; a picture that libjpeg gave up on ends
    // the program here with status 1, after its message. With bounds, a picture that was to be
    // measured writes its AlphaBounds there (unknown ones when it could not be read).
    Image* take(size_t i, AlphaBounds* bounds = nullptr);

    size_t size() const { return paths_.size(); }

private:
    struct Result {
        bool ready = false;
        Image* image = nullptr;
        AlphaBounds bounds;
        ReaderLog log;
    };
    bool measures(size_t i) const { return i < measureAlpha_.size() && measureAlpha_[i]; }
    // Picture i read, measured and widened as asked, on the calling thread.
    Image* read(size_t i, AlphaBounds* bounds);
    void work();
    void readOne(size_t i);

    std::vector<std::string> paths_;
    bool widenToBgra_;
    std::vector<bool> measureAlpha_;
    std::vector<PictureBound> bounds_;
    std::vector<Result> results_;
    size_t next_ = 0;  // the next path a worker reads
    bool stopping_ = false;
    std::mutex mutex_;
    std::condition_variable done_;
    std::vector<std::thread> workers_;
};
