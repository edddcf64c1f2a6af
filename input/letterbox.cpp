// Integer pixels throughout: the bars take the remainder, split evenly.
#include "input/letterbox.h"

#include <algorithm>

#include "input/view_size.h"

Letterbox FitLetterbox(int windowWidth, int windowHeight) {
    Letterbox box{0, 0, kViewWidth, kViewHeight};
    if (windowWidth <= 0 || windowHeight <= 0) return box;
    // Compare the two scales as cross products, so no rounding decides which side is limiting.
    if (static_cast<long long>(windowWidth) * kViewHeight <= static_cast<long long>(windowHeight) * kViewWidth) {
        box.width = windowWidth;
        box.height = std::max(1, static_cast<int>(static_cast<long long>(windowWidth) * kViewHeight / kViewWidth));
    } else {
        box.height = windowHeight;
        box.width = std::max(1, static_cast<int>(static_cast<long long>(windowHeight) * kViewWidth / kViewHeight));
    }
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

void WindowToView(const Letterbox& box, int windowHeight, int* x, int* y) {
    const int top = windowHeight - box.y - box.height;
    // Floor division, so a point on a bar maps outside the view rather than onto its edge.
    auto scale = [](int offset, int view, int size) {
        const long long n = static_cast<long long>(offset) * view;
        return static_cast<int>(n >= 0 ? n / size : -((-n + size - 1) / size));
    };
    *x = scale(*x - box.x, kViewWidth, box.width);
    *y = scale(*y - top, kViewHeight, box.height);
}
