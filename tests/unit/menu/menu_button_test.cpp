// The menu buttons' hit test and click rules, driven through the same callbacks GLUT calls.
#include "menu/menu_button.h"

#include <gtest/gtest.h>

#include <functional>

#include "input/input_state.h"

namespace {

// Feeds mouse events into the shared input state through the window callbacks, then checks what a
// button makes of that state at its next update: whether the cursor is over it and whether it is
// clicked. The flags move only in update(), so a row of events is judged by the state it leaves at
// the end. Because that state outlives a button, it is reset around each test and again before
// each table row.
constexpr int kDown = 0, kUp = 1;  // GLUT_DOWN, GLUT_UP

struct HitCase {
    const char* name;
    // Runs after the reset and before the single update, so a row with two events tests what the
    // second leaves of the first.
    std::function<void()> events;  // mouse positions in window pixels, y from the top
    bool hovered, clicked;
};

class MenuButtonTest : public testing::Test {
protected:
    void SetUp() override { ResetInputState(); }
    void TearDown() override { ResetInputState(); }
};

// The New button: 420 <= x <= 660 and 480 <= 600 - y <= 530, that is window rows 70 to 120.
TEST_F(MenuButtonTest, NewButtonHitTestAndClicks) {
    // Rows are turned around as 600 - y: row 100 becomes 500, inside 480 to 530, while row 500
    // becomes 100, far below the button. A left press and a left release both count as a click, at
    // the position of the latest event. The wheel row also shows that a wheel step leaves the
    // stored position alone: taking over its (10, 10) would end the hover.
    const HitCase cases[] = {
        {"inside, no button", [] { OnPassiveMotion(500, 100); }, true, false},
        {"left edge", [] { OnPassiveMotion(420, 100); }, true, false},
        {"right edge", [] { OnPassiveMotion(660, 100); }, true, false},
        {"top edge (row 70)", [] { OnPassiveMotion(500, 70); }, true, false},
        {"bottom edge (row 120)", [] { OnPassiveMotion(500, 120); }, true, false},
        {"corner", [] { OnPassiveMotion(660, 120); }, true, false},
        {"one left of it", [] { OnPassiveMotion(419, 100); }, false, false},
        {"one right of it", [] { OnPassiveMotion(661, 100); }, false, false},
        {"one above it (row 69)", [] { OnPassiveMotion(500, 69); }, false, false},
        {"one below it (row 121)", [] { OnPassiveMotion(500, 121); }, false, false},
        {"y not turned around would hit here", [] { OnPassiveMotion(500, 500); }, false, false},
        {"far outside the window", [] { OnPassiveMotion(-5000, 9000); }, false, false},
        {"left press inside", [] { OnMouseButton(0, kDown, 421, 71); }, true, true},
        {"left release inside still counts",
         [] {
             OnMouseButton(0, kDown, 421, 71);
             OnMouseButton(0, kUp, 421, 71);
         },
         true, true},
        {"press outside, release inside",
         [] {
             OnMouseButton(0, kDown, 100, 400);
             OnMouseButton(0, kUp, 600, 90);
         },
         true, true},
        {"press inside, release outside",
         [] {
             OnMouseButton(0, kDown, 600, 90);
             OnMouseButton(0, kUp, 100, 400);
         },
         false, false},
        {"left click on the exact edge", [] { OnMouseButton(0, kDown, 660, 70); }, true, true},
        {"middle button", [] { OnMouseButton(1, kDown, 500, 100); }, true, false},
        {"right button", [] { OnMouseButton(2, kUp, 500, 100); }, true, false},
        {"left then middle clears the click",
         [] {
             OnMouseButton(0, kDown, 500, 100);
             OnMouseButton(1, kDown, 500, 100);
         },
         true, false},
        {"the mouse moving after the click",
         [] {
             OnMouseButton(0, kUp, 500, 100);
             OnPassiveMotion(501, 100);
         },
         true, false},
        {"a wheel step after the click keeps it",
         [] {
             OnMouseButton(0, kUp, 500, 100);
             OnMouseButton(3, kDown, 10, 10);
         },
         true, true},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp ran once for the whole table, so without this a row would start with the cursor
        // and click of the row before.
        ResetInputState();
        MenuButton button(420, 480, 240, 50);
        c.events();
        button.update();
        EXPECT_EQ(button.isHovered(), c.hovered);
        EXPECT_EQ(button.isClicked(), c.clicked);
    }
}

TEST_F(MenuButtonTest, FlagsStartClearAndAreRecomputedEveryUpdate) {
    MenuButton exit(530, 370, 240, 50);  // window rows 180 to 230
    EXPECT_FALSE(exit.isHovered());
    EXPECT_FALSE(exit.isClicked());
    // The top right corner, still inside: 530 + 240 = 770 across, and 600 - 180 = 420 = 370 + 50
    // upwards. The move to 771 below must then clear both flags on the same object.
    OnMouseButton(0, kUp, 770, 180);
    exit.update();
    EXPECT_TRUE(exit.isHovered());
    EXPECT_TRUE(exit.isClicked());
    OnPassiveMotion(771, 180);
    exit.update();
    EXPECT_FALSE(exit.isHovered());
    EXPECT_FALSE(exit.isClicked());
}

}  // namespace
