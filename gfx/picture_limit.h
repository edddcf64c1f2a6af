// The largest picture a reader accepts before it takes memory for it.
#pragma once
#include <cstdint>

// No GL we run on takes a larger texture, and the bound keeps a lying header from asking for gigabytes.
constexpr int kLargestPictureSide = 16384;

// The bound in force: kLargestPictureSide until the display has said what its GL accepts.
// Safe to call from any thread.
int LargestPictureSide();

// Lowers the bound to GL_MAX_TEXTURE_SIZE (a value of 0 or less, or above kLargestPictureSide,
// leaves kLargestPictureSide). Called once the GL context exists, before anything loads.
void SetLargestPictureSide(int side);

// The largest picture one use of a picture could need, in pixels each way.
struct PictureBound {
    int width;
    int height;
};

// While alive, the readers on this thread also refuse pictures wider or higher than bound.
class PictureBoundScope {
public:
    explicit PictureBoundScope(PictureBound bound);
    ~PictureBoundScope();
    PictureBoundScope(const PictureBoundScope&) = delete;
    PictureBoundScope& operator=(const PictureBoundScope&) = delete;

private:
    PictureBound previous_;
};

// True when a picture of that size may be read on this thread: both sides from 1 to
// LargestPictureSide(), and within the bound in scope, if any.
bool PictureFits(uint64_t width, uint64_t height);
