// The A key turns the menu's assist switch over once per press, in either case.
#include "menu/assist_switch.h"

#include <gtest/gtest.h>

#include "input/input_state.h"

namespace {

TEST(AssistSwitchKeyTest, EachPressOfATurnsItOverOnce) {
    ResetInputState();
    AssistSwitch assist;
    assist.update();
    EXPECT_FALSE(assist.isOn()) << "on without a key";

    struct Step {
        const char* what;
        int press, release;  // key codes, 0 for none
        bool on;
    };
    const Step steps[] = {
        {"a pressed", 'a', 0, true},
        {"a still held", 0, 0, true},
        {"a released", 0, 'a', true},
        {"A pressed", 'A', 0, false},
        {"a pressed while A is held", 'a', 0, false},
        {"both released", 0, 'A', false},
        {"both released", 0, 'a', false},
        {"another key", 's', 0, false},
        {"a again", 'a', 0, true},
    };
    for (const Step& s : steps) {
        if (s.press) PressKey(s.press);
        if (s.release) ReleaseKey(s.release);
        assist.update();
        EXPECT_EQ(assist.isOn(), s.on) << s.what;
    }
    ResetInputState();
}

// --assist, or the switch carried over from the last menu, holds until the next press.
TEST(AssistSwitchKeyTest, SetByTheShellItStaysUntilAPress) {
    ResetInputState();
    AssistSwitch assist;
    assist.setOn(true);
    assist.update();
    EXPECT_TRUE(assist.isOn());
    PressKey('a');
    assist.update();
    EXPECT_FALSE(assist.isOn());
    ResetInputState();
}

}  // namespace
