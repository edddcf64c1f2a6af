// The title menu on screen: where the background and the buttons land, the glow blend of the
// button under the pointer, the requests that clicks leave, and what it releases.
#include "menu/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "input/command_keys.h"
#include "input/input_state.h"
#include "gl_test.h"
#include "menu/menu_button.h"

namespace {

using gltest::Probe;
using gltest::Rgb;
const Rgb kBlack{0, 0, 0};

// Pointer positions in window pixels (y from the top) over the middle of each hit area.
constexpr int kOnNewX = 540, kOnNewY = 95, kOnExitX = 650, kOnExitY = 205;

// Pointer and click state is global and outlives a menu, so it is reset before the menu is made
// and again after it is deleted. Otherwise a click from one test would be inherited by the next.
class MainMenuTest : public testing::Test {
protected:
    void SetUp() override {
        ResetInputState();
        gltest::ResetState();
        menu = new MainMenu();
    }
    void TearDown() override {
        delete menu;
        ResetInputState();
        gltest::ResetState();
    }

    // Swaps the loaded pictures for plain colours, so every pixel of the frame is predictable.
    void Paint(Rgb newColour, Rgb exitColour, Rgb glowColour, Rgb backgroundColour) {
        // The menu's own textures are deleted before their names are overwritten, since nothing
        // else would hold them. The replacements belong to the menu, whose destructor releases
        // them.
        for (unsigned int* name : {&menu->newTexture, &menu->exitTexture, &menu->glowTexture, &menu->backgroundTexture})
            glDeleteTextures(1, name);
        menu->newTexture = gltest::SolidTexture(newColour);
        menu->exitTexture = gltest::SolidTexture(exitColour);
        menu->glowTexture = gltest::SolidTexture(glowColour);
        menu->backgroundTexture = gltest::SolidTexture(backgroundColour);
    }

    // Owned by the fixture. Tests may replace it, but must leave a live menu or null for TearDown
    // to delete.
    MainMenu* menu = nullptr;
};

// Colours painted on the button and the glow; the lit result is computed from them in the test.
struct GlowCase {
    const char* name;
    Rgb button, glow;
};

TEST_F(MainMenuTest, LitButtonIsTwiceGlowTimesButtonClamped) {
    const GlowCase cases[] = {
        {"darker glow darkens, brighter brightens", {153, 102, 51}, {204, 128, 64}},
        {"white glow doubles and clamps", {200, 100, 0}, {255, 255, 255}},
        {"mid-grey glow keeps the button", {90, 180, 250}, {128, 128, 128}},
        {"black glow blacks out", {255, 255, 255}, {0, 0, 0}},
        {"per channel", {255, 40, 120}, {64, 255, 200}},
    };
    // The motion only records the pointer; the button's hover state is checked after update has
    // run.
    OnPassiveMotion(kOnNewX, kOnNewY);
    menu->update();
    ASSERT_TRUE(menu->newButton->isHovered());
    ASSERT_FALSE(menu->exitButton->isHovered());
    for (const GlowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Both buttons get the same colour, so any difference on screen comes from the glow alone.
        Paint(c.button, c.button, c.glow, kBlack);
        gltest::ResetState();
        // drawButton uses the texture bound by its caller, so each button's picture is bound just
        // before its call.
        glBindTexture(GL_TEXTURE_2D, menu->newTexture);
        menu->drawButton(menu->newButton);
        glBindTexture(GL_TEXTURE_2D, menu->exitTexture);
        menu->drawButton(menu->exitButton);
        // Blending left on would mix whatever is drawn after the buttons into the frame.
        EXPECT_FALSE(glIsEnabled(GL_BLEND));
        Rgb lit;
        // First case: red 2 * 204 * 153 / 255 = 244.8 gives 245, blue 2 * 64 * 51 / 255 = 25.6
        // gives 26. Mid-grey 128 is slightly over half of 255, so 250 comes out as 251. The
        // tolerance of 2 below leaves room for GL's own rounding.
        for (int i = 0; i < 3; ++i)
            lit[i] = std::min(255, static_cast<int>(std::lround(2.0 * c.glow[i] * c.button[i] / 255.0)));
        gltest::ExpectProbes({{540, 505, lit}}, 2);
        gltest::ExpectProbes({{700, 400, c.button}}, 0);  // Exit: not hovered, no glow
    }
}

TEST_F(MainMenuTest, FrameLayout) {
    const Rgb background{40, 80, 120}, newColour{200, 60, 30}, exitColour{30, 200, 60}, glow{255, 128, 0};
    // The same formula worked by hand for glow {255, 128, 0}: red 2 * 200 clamps to 255 and 2 * 30
    // is 60, green 60 stays 60 and 200 becomes 201, and the zero blue blacks that channel out.
    const Rgb newLit{255, 60, 0}, exitLit{60, 201, 0};
    struct PointerCase {
        const char* name;
        int x, y;
        std::vector<Probe> probes;
    };
    // Probes sit in pairs on either side of each edge. The background ends at x = 599 with a black
    // strip beyond; New's picture fills 412..667 by 473..536 and Exit's 522..777 by 363..426. Both
    // cross x = 600, so they must be drawn over the background and the strip alike.
    const PointerCase cases[] = {
        {"pointer on New",
         kOnNewX,
         kOnNewY,
         {{0, 0, background},
          {599, 599, background},
          {300, 300, background},
          {600, 300, kBlack},
          {799, 0, kBlack},
          {412, 473, newLit},
          {411, 473, background},
          {412, 472, background},
          {599, 536, newLit},
          {600, 500, newLit},
          {667, 536, newLit},
          {668, 536, kBlack},
          {667, 537, kBlack},
          {522, 363, exitColour},
          {521, 363, background},
          {522, 362, background},
          {777, 426, exitColour},
          {778, 426, kBlack},
          {777, 427, kBlack}}},
        {"pointer on Exit",
         kOnExitX,
         kOnExitY,
         {{412, 473, newColour}, {667, 536, newColour}, {522, 363, exitLit}, {777, 426, exitLit}, {700, 300, kBlack}}},
        {"pointer elsewhere", 100, 100, {{450, 500, newColour}, {700, 400, exitColour}, {100, 500, background}}},
    };
    Paint(newColour, exitColour, glow, background);
    // One menu goes through all the cases, so a glow must also go out when the pointer leaves its
    // button.
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        OnPassiveMotion(c.x, c.y);
        menu->update();
        glMatrixMode(GL_MODELVIEW);
        // The translation is never undone here; if draw kept it, the frame would shift by 50
        // pixels more with each case.
        glTranslatef(50, 50, 0);  // draw sets up its own matrix
        menu->draw();
        // Reads the window through the X server, so the frame is judged as shown, not as left in
        // the back buffer.
        gltest::ExpectProbes(c.probes, 2, gltest::ReadScreenPixel);
    }
}

TEST_F(MainMenuTest, ClicksBecomeRequestsThatStay) {
    EXPECT_FALSE(menu->wantsNewGame());
    EXPECT_FALSE(menu->wantsExit());

    OnMouseButton(1, GLUT_DOWN, kOnNewX, kOnNewY);  // the middle button never clicks
    menu->update();
    EXPECT_FALSE(menu->wantsNewGame());

    OnMouseButton(0, GLUT_DOWN, 100, 500);  // pressed outside both buttons
    menu->update();
    EXPECT_FALSE(menu->wantsNewGame());
    EXPECT_FALSE(menu->wantsExit());

    // The press was already seen by an update outside both buttons; the release on New is still
    // enough for a request.
    OnMouseButton(0, GLUT_UP, kOnNewX, kOnNewY);  // released on New
    menu->update();
    EXPECT_TRUE(menu->wantsNewGame());
    EXPECT_FALSE(menu->wantsExit());

    OnPassiveMotion(0, 0);
    menu->update();
    EXPECT_TRUE(menu->wantsNewGame()) << "a request is never taken back";

    // A press alone makes the request, with no release to follow. Both requests can then stand at
    // once, so a caller has to decide which goes first.
    OnMouseButton(0, GLUT_DOWN, kOnExitX, kOnExitY);
    menu->update();
    EXPECT_TRUE(menu->wantsExit());
    EXPECT_TRUE(menu->wantsNewGame());
}

// The click on New that started a play-through leaves the flag set; the menu after Esc must
// not take it for a click of its own.
TEST_F(MainMenuTest, NewMenuIgnoresAClickLeftFromBefore) {
    // Only the menu is replaced below, not the input state, so the new one starts with the click
    // flag set and the pointer on New.
    OnMouseButton(0, GLUT_UP, kOnNewX, kOnNewY);
    delete menu;
    menu = new MainMenu();
    // Several updates, because ignoring the old flag in the first one only would still start a
    // game in the second.
    for (int i = 0; i < 3; ++i) menu->update();
    EXPECT_FALSE(menu->wantsNewGame()) << "the flag it inherited";
    EXPECT_TRUE(menu->newButton->isHovered()) << "the glow still follows the pointer";
    OnMouseButton(0, GLUT_DOWN, kOnNewX, kOnNewY);  // a press it saw, without moving
    menu->update();
    EXPECT_TRUE(menu->wantsNewGame());
}

TEST_F(MainMenuTest, InheritedFlagCountsOnceItHasCleared) {
    OnMouseButton(0, GLUT_UP, kOnExitX, kOnExitY);
    delete menu;
    menu = new MainMenu();
    menu->update();
    EXPECT_FALSE(menu->wantsExit());
    OnPassiveMotion(kOnNewX, kOnNewY);
    // This update lets the menu see the input after the motion, before the next click comes in.
    menu->update();
    OnMouseButton(0, GLUT_DOWN, 100, 500);  // pressed outside, released on Exit: still a click
    // Press and release both arrive before the next update, so the menu has to find the click from
    // the state they leave behind.
    OnMouseButton(0, GLUT_UP, kOnExitX, kOnExitY);
    menu->update();
    EXPECT_TRUE(menu->wantsExit());
}

TEST_F(MainMenuTest, KeysAndGamepadMakeRequests) {
    // Commands are bits of one mask; these three together must not be taken for a request.
    menu->takeCommands(kCommandPause | kCommandMute | kCommandFullScreen);
    EXPECT_FALSE(menu->wantsNewGame());
    EXPECT_FALSE(menu->wantsExit());
    menu->takeCommands(kCommandStart);
    EXPECT_TRUE(menu->wantsNewGame());
    EXPECT_FALSE(menu->wantsExit());

    // Requests are never withdrawn, so each sequence below needs a fresh menu to start from none.
    delete menu;
    menu = new MainMenu();
    menu->takeCommands(kCommandQuit);
    EXPECT_TRUE(menu->wantsExit());

    delete menu;
    menu = new MainMenu();
    menu->navigate(0, true);  // nothing selected yet: the press selects New
    EXPECT_FALSE(menu->wantsNewGame());
    menu->navigate(+1, false);
    menu->navigate(0, true);
    EXPECT_TRUE(menu->wantsExit());
    EXPECT_FALSE(menu->wantsNewGame());

    delete menu;
    menu = new MainMenu();
    // With nothing selected, a step of +1 lands on Exit; -1 then goes back to New, which the press
    // chooses.
    menu->navigate(+1, false);
    menu->navigate(-1, false);
    menu->navigate(0, true);
    EXPECT_TRUE(menu->wantsNewGame());
    EXPECT_FALSE(menu->wantsExit());
}

TEST_F(MainMenuTest, TheGamepadsButtonGlowsLikeAHoveredOne) {
    Paint({100, 60, 30}, {40, 100, 60}, {255, 255, 255}, kBlack);
    // Parks the pointer off both buttons, so that only the gamepad's selection can light one.
    OnPassiveMotion(100, 550);
    menu->update();
    menu->navigate(+1, false);
    menu->draw();
    // White glow doubles the selected Exit, {40, 100, 60} to {80, 200, 120}, while New keeps its
    // painted colour.
    gltest::ExpectProbes({{700, 400, {80, 200, 120}}, {540, 505, {100, 60, 30}}}, 2);
}

TEST_F(MainMenuTest, ShowsTheArrowAndReleasesWhatItMade) {
    delete menu;
    // Hidden first, so the arrow found below can only have been set by the constructor.
    glutSetCursor(GLUT_CURSOR_NONE);
    menu = new MainMenu();
    EXPECT_EQ(glutGet(GLUT_WINDOW_CURSOR), GLUT_CURSOR_RIGHT_ARROW);
    EXPECT_EQ(menu->newButton->rect.x, 420);
    EXPECT_EQ(menu->exitButton->rect.y, 370);

    Paint({1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12});
    // Names are copied out while the menu exists, to be asked about again once its fields are
    // gone.
    const unsigned int textures[] = {menu->newTexture, menu->exitTexture, menu->glowTexture, menu->backgroundTexture};
    const unsigned int lists[] = {menu->buttonQuad, menu->backgroundQuad};
    for (unsigned int t : textures) EXPECT_TRUE(glIsTexture(t));
    for (unsigned int l : lists) EXPECT_TRUE(glIsList(l));
    delete menu;
    // Keeps TearDown from deleting the menu again.
    menu = nullptr;
    for (unsigned int t : textures) EXPECT_FALSE(glIsTexture(t)) << t;
    for (unsigned int l : lists) EXPECT_FALSE(glIsList(l)) << l;
}

}  // namespace
