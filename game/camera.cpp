// The dead-zone follow and the clamps to the level's bounds.
#include "game/camera.h"

#include "input/view_size.h"

Camera::Camera() : x(0.0f), y(0.0f) {}

void Camera::follow(Rect body, const LevelMap& levelMap) {
    const float bx = static_cast<float>(body.x);
    const float by = static_cast<float>(body.y);
    const Rect bounds = levelMap.getBounds();

    if (300.0f - x >= bx) x = static_cast<float>(300 - body.x);
    if (420.0f - x <= bx) x = static_cast<float>(420 - body.x);
    if (150.0f - y >= by) y = static_cast<float>(150 - body.y);
    if (290.0f - y <= by) y = static_cast<float>(290 - body.y);

    // The clamps use the size alone, the level lying at the origin.
    if (static_cast<float>(bounds.x) < x) x = static_cast<float>(bounds.x);
    if (static_cast<float>(kViewWidth - bounds.w) > x) x = static_cast<float>(kViewWidth - bounds.w);
    if (static_cast<float>(bounds.y) < y) y = static_cast<float>(bounds.y);
    if (static_cast<float>(kViewHeight - bounds.h) > y) y = static_cast<float>(kViewHeight - bounds.h);
}
