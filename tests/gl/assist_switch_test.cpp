// The menu's assist label: "ASSIST" in the game's font in the black strip while the switch is on,
// nothing there while it is off.
#include <gtest/gtest.h>

#include "gl_test.h"
#include "input/command_keys.h"
#include "input/input_state.h"
#include "menu/main_menu.h"

namespace {

// Bright warm ink in the strip right of the background, where the label stands.
int LabelInk() {
    int ink = 0;
    for (int y = 326; y < 360; y += 2) {
        for (int x = 640; x < 760; x += 2) {
            const gltest::Rgb c = gltest::ReadScreenPixel(x, y);
            ink += c[0] > 150 && c[1] > 60 && c[2] < c[0];
        }
    }
    return ink;
}

TEST(AssistSwitchTest, TheLabelShowsInTheStripOnlyWhileTheSwitchIsOn) {
    ResetInputState();
    gltest::ResetState();
    MainMenu menu;
    menu.draw();
    EXPECT_EQ(LabelInk(), 0) << "the label shows with the switch off";
    EXPECT_EQ(menu.assistSwitch.font, nullptr) << "a menu without assist made the font";

    menu.takeCommands(kCommandAssist);
    ASSERT_TRUE(menu.assistSwitch.isOn());
    menu.draw();
    EXPECT_GT(LabelInk(), 40) << "no ASSIST in the strip";
    // The strip stays black around the label.
    for (const gltest::Rgb c : {gltest::ReadScreenPixel(610, 300), gltest::ReadScreenPixel(790, 20)}) {
        EXPECT_EQ(c, (gltest::Rgb{0, 0, 0}));
    }
    ResetInputState();
    gltest::ResetState();
}

}  // namespace
