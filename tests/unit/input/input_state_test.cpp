// The input table as the GLUT callbacks leave it after a sequence of events.
#include "input/input_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "input/key_codes.h"

namespace {

constexpr int kButtonDown = 0, kButtonUp = 1;  // GLUT_DOWN, GLUT_UP

struct KeyCase {
    const char* name;
    std::function<void()> events;
    // In ascending order, because the test collects the held entries from 0 up and compares the
    // two lists as they are.
    std::vector<int> held;  // every other entry must read 0
};

// The tables are global, so they are cleared before and after each test; the cases inside a test
// are separated by a reset of their own.
class InputStateTest : public testing::Test {
protected:
    void SetUp() override { ResetInputState(); }
    void TearDown() override { ResetInputState(); }
};

TEST_F(InputStateTest, KeyTableAfterEvents) {
    const KeyCase cases[] = {
        {"arrow and letter share an entry: releasing d clears a held left arrow",
         [] {
             // The left arrow's special code and the letter d are both 100. The entry is a plain
             // flag, not a count, so two downs and one up leave it clear.
             OnSpecialDown(kKeyLeft, 0, 0);
             OnKeyDown('d', 0, 0);
             OnKeyUp('d', 0, 0);
         },
         {}},
        {"the next key-down of either key sets the entry again",
         [] {
             OnSpecialDown(kKeyLeft, 0, 0);
             OnKeyDown('d', 0, 0);
             OnKeyUp('d', 0, 0);
             OnSpecialDown(kKeyLeft, 0, 0);
         },
         {kKeyLeft}},
        {"letters e f g are the up, right and down arrows",
         [] {
             // The pointer position that comes with a key event, 5 and 6 here, has no effect on
             // the key table.
             OnKeyDown('e', 5, 6);
             OnKeyDown('f', 0, 0);
             OnKeyDown('g', 0, 0);
         },
         {kKeyUp, kKeyRight, kKeyDown}},
        {"a letter's release clears the arrow set through the special callback",
         [] {
             // Right is 102, the code of 'f', so its entry is cleared; Up is 101 and stays.
             OnSpecialDown(kKeyRight, 0, 0);
             OnSpecialDown(kKeyUp, 0, 0);
             OnKeyUp('f', 0, 0);
         },
         {kKeyUp}},
        {"shifted letters leave the arrow entries alone",
         [] {
             // Capitals are 68 to 71, well away from the arrows at 100 to 103.
             OnKeyDown('D', 0, 0);
             OnKeyDown('E', 0, 0);
             OnKeyDown('F', 0, 0);
             OnKeyDown('G', 0, 0);
         },
         {'D', 'E', 'F', 'G'}},
        {"Esc through the keyboard callback", [] { OnKeyDown(kKeyEsc, 0, 0); }, {kKeyEsc}},
        {"code 27 through the special callback is the same entry",
         [] {
             OnSpecialDown(kKeyEsc, 0, 0);
             OnKeyUp(kKeyEsc, 0, 0);
             OnSpecialDown(kKeyEsc, 0, 0);
         },
         {kKeyEsc}},
        {"the top byte value has an entry", [] { OnKeyDown(0xff, 0, 0); }, {255}},
        {"F1 shares entry 1 with control-A",
         [] {
             OnSpecialDown(1, 0, 0);
             OnKeyDown(1, 0, 0);
         },
         {1}},
        {"codes outside the table are ignored",
         [] {
             // The empty list also catches a code cut down to a byte instead of refused: 256 would
             // turn up as entry 0, 300 as entry 44 and 1000 as entry 232.
             PressKey(256);
             PressKey(-1);
             PressKey(1000);
             OnSpecialDown(300, 0, 0);
         },
         {}},
        {"mouse events do not touch keys",
         [] {
             OnMouseButton(0, kButtonDown, 1, 2);
             OnPassiveMotion(100, 101);
         },
         {}},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetInputState();
        c.events();
        std::vector<int> held;
        // Scans the whole table, so an entry set by mistake fails the case just as a missing one
        // does.
        for (int k = 0; k < 256; ++k)
            if (IsKeyDown(k)) held.push_back(k);
        EXPECT_EQ(held, c.held);
        // Reading just outside either end must answer false, not touch memory beyond the table.
        EXPECT_FALSE(IsKeyDown(-1));
        EXPECT_FALSE(IsKeyDown(256));
    }
}

// The flags tell which button had the last event, not which one is physically held: a release sets
// its flag too, and at most one is set at a time.
struct MouseCase {
    const char* name;
    std::function<void()> events;
    int x, y;
    bool left, middle, right;
};

TEST_F(InputStateTest, MouseAfterEvents) {
    const MouseCase cases[] = {
        {"a press stores the position and sets its flag", [] { OnMouseButton(0, kButtonDown, 421, 71); }, 421, 71, true,
         false, false},
        {"the release leaves the flag set and stores where it happened",
         [] {
             OnMouseButton(0, kButtonDown, 10, 20);
             OnMouseButton(0, kButtonUp, 430, 80);
         },
         430, 80, true, false, false},
        {"passive motion clears every flag and moves",
         [] {
             // GLUT reports passive motion only while no button is pressed, so this is the event
             // that ends a click's flag.
             OnMouseButton(0, kButtonDown, 10, 20);
             OnPassiveMotion(11, 21);
         },
         11, 21, false, false, false},
        {"a second button clears the first one's flag",
         [] {
             OnMouseButton(0, kButtonDown, 10, 20);
             OnMouseButton(2, kButtonDown, 12, 22);
         },
         12, 22, false, false, true},
        {"the middle button clears the left flag",
         [] {
             // The middle button sends only a release here, and that alone is enough to set its
             // flag and take the left one away.
             OnMouseButton(0, kButtonDown, 1, 2);
             OnMouseButton(1, kButtonUp, 3, 4);
         },
         3, 4, false, true, false},
        {"wheel steps (buttons 3 and 4) change nothing",
         [] {
             // Button 0 sets the flag and the position first, so a wheel step that changed either
             // would show.
             OnMouseButton(0, kButtonUp, 50, 60);
             OnMouseButton(3, kButtonDown, 70, 80);
             OnMouseButton(4, kButtonUp, 90, 95);
         },
         50, 60, true, false, false},
        {"a negative button number changes nothing",
         [] {
             // Gives the pointer a known place, so the ignored event's 7, 8 cannot pass unnoticed.
             OnPassiveMotion(5, 6);
             OnMouseButton(-1, kButtonDown, 7, 8);
         },
         5, 6, false, false, false},
        {"positions outside the window are stored as given", [] { OnPassiveMotion(-30, 700); }, -30, 700, false, false,
         false},
        {"PressMouseButton clears the others first",
         [] {
             // This call takes no position, so the pointer stays at the 0, 0 that the reset left.
             PressMouseButton(1);
             PressMouseButton(0);
         },
         0, 0, true, false, false},
    };
    for (const MouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetInputState();
        c.events();
        // Values that no case expects, so a MousePosition that fails to write one of them is
        // noticed.
        int x = -12345, y = -12345;
        MousePosition(&x, &y);
        EXPECT_EQ(x, c.x);
        EXPECT_EQ(y, c.y);
        EXPECT_EQ(IsMouseButtonDown(0), c.left);
        EXPECT_EQ(IsMouseButtonDown(1), c.middle);
        EXPECT_EQ(IsMouseButtonDown(2), c.right);
        // Only buttons 0 to 2 have a flag; other numbers read as up, even after the wheel events
        // above.
        EXPECT_FALSE(IsMouseButtonDown(3));
        EXPECT_FALSE(IsMouseButtonDown(-1));
    }
}

}  // namespace
