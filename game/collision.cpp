// Inclusive segment/rectangle and rectangle/rectangle tests in the game's exact arithmetic.
#include "game/collision.h"

#include <cmath>
#include <cstdint>

namespace {
// Truncates toward zero but stays a double, so a far-off crossing of a nearly flat line cannot
// overflow an integer; within range the comparisons come out as with a truncated integer.
bool Within(double value, int32_t low, int32_t high) {
    const double whole = std::trunc(value);
    return static_cast<double>(low) <= whole && whole <= static_cast<double>(high);
}
}  // namespace

bool SegmentTouchesRect(Segment segment, Rect rect) {
    const int32_t x1 = segment.x1;
    const int32_t x2 = segment.x2;
    const int32_t y1 = segment.y1;
    const int32_t y2 = segment.y2;

    // The bounding box first: it needs neither slope nor intercept, and it is where nearly
    // every test of the game ends.
    const int32_t left = x1 > x2 ? x2 : x1;
    const int32_t right = x1 > x2 ? x1 : x2;
    const int32_t bottom = y1 > y2 ? y2 : y1;
    const int32_t top = y1 > y2 ? y1 : y2;
    if (rect.x + rect.w < left) return false;
    if (rect.x > right) return false;
    if (rect.y + rect.h < bottom) return false;
    if (rect.y > top) return false;

    // Horizontal, vertical and single-point segments have slope 0: the box decides.
    if (x2 - x1 == 0 || y2 - y1 == 0) return true;

    const float m = static_cast<float>(static_cast<double>(y2 - y1) / static_cast<double>(x2 - x1));
    // From the ends as given, not as ordered above.
    const float q = static_cast<float>(static_cast<double>(y1) - static_cast<double>(x1) * static_cast<double>(m));

    // The whole line through the segment against each edge; the box test above bounds it.
    const double dm = m;
    const double dq = q;
    if (Within((static_cast<double>(rect.y) - dq) / dm, rect.x, rect.x + rect.w)) return true;
    if (Within((static_cast<double>(rect.y + rect.h) - dq) / dm, rect.x, rect.x + rect.w)) return true;
    if (Within(static_cast<double>(rect.x) * dm + dq, rect.y, rect.y + rect.h)) return true;
    if (Within(static_cast<double>(rect.x + rect.w) * dm + dq, rect.y, rect.y + rect.h)) return true;
    return false;
}

bool RectsOverlap(Rect a, Rect b) {
    if (a.x + a.w < b.x) return false;
    if (a.x > b.x + b.w) return false;
    if (a.y + a.h < b.y) return false;
    if (a.y > b.y + b.h) return false;
    return true;
}
