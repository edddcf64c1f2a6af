// The largest width or height a reader accepts before it takes memory for a picture.
#pragma once

// No GL we run on takes a larger texture, and the bound keeps a lying header from asking for gigabytes.
constexpr int kLargestPictureSide = 16384;

// The bound in force: kLargestPictureSide until the display has said what its GL accepts.
// Safe to call from any thread.
int LargestPictureSide();

// Lowers the bound to GL_MAX_TEXTURE_SIZE (a value of 0 or less, or above kLargestPictureSide,
// leaves kLargestPictureSide). Called once the GL context exists, before anything loads.
void SetLargestPictureSide(int side);
