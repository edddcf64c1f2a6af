// The camera's dead-zone window and the clamps to the level.
#include "game/camera.h"

#include <gtest/gtest.h>

#include "game/level1.h"
#include "tests/support/case_name.h"

namespace {

// Places a camera, lets it follow a body once and compares where it ends. The camera's position is
// the offset added to world coordinates, so it goes negative as the view moves right or up.
// Following first brings the body back into a window on the screen, then clamps the offset to the
// level, which can leave the body outside that window.
struct FollowCase {
    const char* what;
    float startX, startY;
    Rect body;
    float x, y;
};

void PrintTo(const FollowCase& c, std::ostream* os) { *os << c.what; }

class CameraFollowTest : public ::testing::TestWithParam<FollowCase> {};

TEST_P(CameraFollowTest, EndsWhereExpected) {
    const FollowCase& c = GetParam();
    const Level1 level(0, 0, 2048, 2048, 4, 4);
    Camera camera;
    // Every case starts from a new camera, which sits at the origin.
    EXPECT_EQ(camera.getX(), 0.0f);
    EXPECT_EQ(camera.getY(), 0.0f);
    camera.setX(c.startX);
    camera.setY(c.startY);
    camera.follow(c.body, level);
    // Exact comparison works because the expected positions are whole numbers small enough for a
    // float to hold.
    EXPECT_EQ(camera.getX(), c.x) << c.what;
    EXPECT_EQ(camera.getY(), c.y) << c.what;
}

// The edge rows give the window: 500 - 200 = 300 to 620 + 60 - 200 = 480 across, and 150 to 425
// upwards. A body at 700 has its right edge at 760, so x becomes 480 - 760 = -280. At 1900 the
// same sum gives -1480, which the clamp raises to -1248.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraFollowTest,
    ::testing::Values(
        FollowCase{"first follow at the start", 0, 0, {500, 1776, 60, 135}, -80, -1448},
        FollowCase{"at the exit, pulled back inside the level", -300, -200, {100, 26, 60, 135}, 0, 0},
        FollowCase{"inside the window nothing moves", -200, -1000, {600, 1200, 60, 135}, -200, -1000},
        FollowCase{"on the window's left and bottom edges", -200, -1000, {500, 1150, 60, 135}, -200, -1000},
        FollowCase{"on the window's right and top edges", -200, -1000, {620, 1290, 60, 135}, -200, -1000},
        FollowCase{"right of the window", -200, -1000, {700, 1200, 60, 135}, -280, -1000},
        FollowCase{"far right, clamped", -200, -1000, {1900, 1200, 60, 135}, -1248, -1000},
        FollowCase{"a shake above 0 is undone", 5, -1000, {200, 1200, 60, 135}, 0, -1000},
        FollowCase{"a shake of -10 inside the window stays", -10, -1000, {350, 1200, 60, 135}, -10, -1000}),
    testsupport::CaseName());

}  // namespace
