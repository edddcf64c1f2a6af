// The shell's idle step switching between the menu and a play-through, and the view and GL
// state it sets up.
#include "app/modes.h"

#include <GL/freeglut.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <vector>

#include "app/display.h"
#include "app/focus_watch.h"
#include "app/full_screen.h"
#include "app/play_pause.h"
#include "input/input_state.h"
#include "input/key_codes.h"
#include "play/play_options.h"
#include "play/play_state.h"
#include "gl_test.h"
#include "menu/main_menu.h"
#include "menu/menu_button.h"
#include "play_fixture.h"

namespace {

// Sends a bare button release at New's middle, in window positions. Nothing switches until the
// next OnIdle() reads it.
void ClickNew() { OnMouseButton(0, GLUT_UP, 540, 95); }
void ClickExit() { OnMouseButton(0, GLUT_UP, 650, 205); }

// The shell keeps its mode in four globals, so each test gets them in the menu state and hands
// them back clean. The two helpers check the same rule from both sides: the flags are opposite and
// exactly one of the two pointers is set.
class ModesTest : public testing::Test {
protected:
    void SetUp() override {
        ResetInputState();
        gltest::ResetState();
        menuActive = true;
        playActive = false;
        currentMenu = new MainMenu();
        currentPlay = nullptr;
    }
    void TearDown() override {
        delete currentMenu;
        // A test may end in play or even paused. EndPause() takes the play-through itself, so it
        // has to run before the delete.
        if (currentPlay) EndPause(currentPlay);
        delete currentPlay;
        currentMenu = nullptr;
        currentPlay = nullptr;
        menuActive = true;
        playActive = false;
        ResetInputState();
        gltest::ResetState();
    }
    void ExpectMenu() {
        EXPECT_TRUE(menuActive);
        EXPECT_FALSE(playActive);
        EXPECT_NE(currentMenu, nullptr);
        EXPECT_EQ(currentPlay, nullptr);
    }
    void ExpectPlay() {
        EXPECT_FALSE(menuActive);
        EXPECT_TRUE(playActive);
        EXPECT_EQ(currentMenu, nullptr);
        ASSERT_NE(currentPlay, nullptr);
    }
};

TEST_F(ModesTest, MenuStepsWithoutRequestsStayInTheMenu) {
    // This is the point ClickNew() uses, but without a button event: the button is hovered and
    // nothing is requested.
    OnPassiveMotion(540, 95);
    PressKey(kKeyEsc);  // Esc means nothing in the menu
    OnIdle();
    ExpectMenu();
    EXPECT_TRUE(currentMenu->newButton->isHovered()) << "the idle step updates the menu";
    EXPECT_FALSE(currentMenu->wantsNewGame());
}

// The first step builds the play-through at tick 0 and the second brings it to 1. Tests below that
// need a running play-through therefore step twice after asking for one.
TEST_F(ModesTest, NewStartsAPlayThroughThatTicksFromTheNextCall) {
    ClickNew();
    OnIdle();
    ExpectPlay();
    EXPECT_EQ(currentPlay->world.tick, 0) << "not updated in the call that created it";
    OnIdle();
    ExpectPlay();
    EXPECT_EQ(currentPlay->world.tick, 1);
}

TEST_F(ModesTest, EscLeavesThePlayThroughForAFreshMenu) {
    ClickNew();
    OnIdle();
    ExpectPlay();
    // ClickNew() left the pointer on New. Moving it away means the fresh menu opens with no button
    // under the pointer.
    OnPassiveMotion(10, 10);
    PressKey(kKeyEsc);
    OnIdle();
    ExpectMenu();
    EXPECT_FALSE(currentMenu->wantsNewGame());
    EXPECT_FALSE(currentMenu->wantsExit());
    OnIdle();  // Esc still held: only a play-through reads it
    ExpectMenu();
}

// Run alone, this is what shows a play-through left behind by Esc: its pictures still alive and
// its fire loop still playing.
TEST_F(ModesTest, EscFreesThePlayThroughsPicturesAndSilencesTheFireLoop) {
    // Needs to come before the play-through starts: without an open device no loop would sound on
    // channel 0, and the silence checked at the end would prove nothing.
    playtest::OpenAudioOnce();
    ClickNew();
    OnIdle();
    ExpectPlay();
    // The names are copied now because Esc destroys the PlayState that holds them. Slots at 0 have
    // no picture and are left out, so the count can be compared with kPlayPictureCount.
    std::vector<unsigned int> pictures;
    for (unsigned int name : currentPlay->textures) {
        if (name != 0) pictures.push_back(name);
    }
    ASSERT_EQ(pictures.size(), size_t{kPlayPictureCount}) << "pictures missing from the build folder";
    ASSERT_NE(Mix_Playing(0), 0) << "the fire loop should play during the play-through";

    PressKey(kKeyEsc);
    OnIdle();
    ExpectMenu();
    // The new menu may be handed names the play-through gave back.
    const unsigned int menuPictures[] = {currentMenu->newTexture, currentMenu->exitTexture, currentMenu->glowTexture,
                                         currentMenu->backgroundTexture};
    int outlived = 0;
    for (unsigned int name : pictures) {
        bool menus = false;
        for (unsigned int m : menuPictures) menus = menus || m == name;
        // glIsTexture() says only that a name is alive, not who owns it. If the play-through gave
        // back name 7 and the menu's glow then received 7, the name is alive but nothing was left
        // behind, so names the menu holds are not counted.
        outlived += !menus && glIsTexture(name) ? 1 : 0;
    }
    EXPECT_EQ(outlived, 0) << "pictures of the play-through still alive in the menu";
    EXPECT_EQ(Mix_Playing(0), 0) << "the fire loop goes on in the menu";
}

// The request for a play-through and the held Esc meet in a single step, which has to end in the
// menu with no request left over.
TEST_F(ModesTest, EscHeldWhileClickingNewKeepsThePlayerInTheMenu) {
    PressKey(kKeyEsc);
    ClickNew();
    OnIdle();
    ExpectMenu();
    EXPECT_FALSE(currentMenu->wantsNewGame()) << "the menu is a new one";
    // The pointer still rests on New with the flag set; the fresh menu did not see it set.
    ReleaseKey(kKeyEsc);
    // With Esc up, nothing but the old click could start a play-through here, so staying in the
    // menu shows that it does not count twice.
    OnIdle();
    ExpectMenu();
    // A new button event is what starts the play-through. Here it is the press, where ClickNew()
    // sends the release.
    OnMouseButton(0, GLUT_DOWN, 540, 95);
    OnIdle();
    ExpectPlay();
}

// A tap that begins and ends between two steps is never seen held; it leaves all the same, in
// play, paused or on an end screen, and means nothing in the menu.
TEST_F(ModesTest, AnEscTapBetweenTwoStepsLeavesThePlayThrough) {
    auto tapEsc = [] {
        OnKeyDown(kKeyEsc, 0, 0);
        OnKeyUp(kKeyEsc, 0, 0);
    };
    // The menu's step has to use this tap up. If it stayed pending, the first play-through of the
    // loop would be left as soon as it began.
    tapEsc();
    OnIdle();
    ExpectMenu();
    for (int ending = 0; ending < 3; ++ending) {
        SCOPED_TRACE(ending == 0 ? "in play" : ending == 1 ? "paused" : "game over");
        OnKeyDown('\r', 0, 0);
        OnKeyUp('\r', 0, 0);
        OnIdle();
        OnIdle();
        ExpectPlay();
        if (ending == 1) {
            OnKeyDown('p', 0, 0);
            OnKeyUp('p', 0, 0);
            OnIdle();
            ASSERT_TRUE(currentPlay->paused);
        }
        if (ending == 2) {
            currentPlay->world.hero.dead = true;
            // One step with the hero already dead, so that the Esc tap arrives on the end screen
            // and not in the step that reaches it.
            OnIdle();
        }
        tapEsc();
        OnIdle();
        ExpectMenu();
    }
}

TEST_F(ModesTest, EnterOnAnEndScreenPlaysAgainAtOnceButNotDuringPlay) {
    auto tapEnter = [] {
        OnKeyDown('\r', 0, 0);
        OnKeyUp('\r', 0, 0);
    };
    tapEnter();
    OnIdle();
    OnIdle();
    ExpectPlay();
    const PlayState* first = currentPlay;
    tapEnter();
    OnIdle();
    EXPECT_EQ(currentPlay, first) << "Enter during play started another";
    // A replacement could be allocated at the old address, so the pointer alone is not enough. The
    // ticks go 0, 1, 2 over the three steps; a restart in the third would read 0.
    EXPECT_EQ(currentPlay->world.tick, 2);
    for (int ending = 0; ending < 2; ++ending) {
        if (ending == 0) currentPlay->world.hero.dead = true;
        if (ending == 1) currentPlay->world.hero.won = true;
        OnIdle();
        tapEnter();
        // A single step leads from the end screen to a new play-through at tick 0, with no menu in
        // between.
        OnIdle();
        ExpectPlay();
        EXPECT_EQ(currentPlay->world.tick, 0) << "not a fresh play-through";
        EXPECT_FALSE(currentPlay->world.hero.dead || currentPlay->world.hero.won);
        OnIdle();
        EXPECT_EQ(currentPlay->world.tick, 1);
    }
}

TEST_F(ModesTest, EnterStartsAPlayThroughAndQQuits) {
    OnKeyDown('\r', 0, 0);
    OnKeyUp('\r', 0, 0);
    OnIdle();
    ExpectPlay();
    // In this style the child process runs the test again from its start up to the EXPECT_EXIT,
    // instead of continuing from a fork in the middle of a process that may have GL or audio
    // threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    PressKey(kKeyEsc);
    OnIdle();
    ReleaseKey(kKeyEsc);
    ExpectMenu();
    // Q is pressed in the menu, after Esc is up again. The parent takes no step with it pending,
    // because the statement inside EXPECT_EXIT runs in the child.
    OnKeyDown('q', 0, 0);
    EXPECT_EXIT(OnIdle(), testing::ExitedWithCode(0), "");
}

TEST_F(ModesTest, PStopsTheTicksUntilTheNextPAndEscStillLeaves) {
    OnKeyDown('\r', 0, 0);
    OnKeyUp('\r', 0, 0);
    OnIdle();
    OnIdle();
    ExpectPlay();
    ASSERT_EQ(currentPlay->world.tick, 1);
    OnKeyDown('p', 0, 0);
    // P stays down over both steps and must toggle once: if every step with the key down toggled,
    // the second would resume and tick to 2.
    OnIdle();
    OnIdle();
    EXPECT_EQ(currentPlay->world.tick, 1) << "paused";
    EXPECT_TRUE(currentPlay->paused) << "the banner shows";
    OnKeyUp('p', 0, 0);
    // A step with P up, so that the next press counts as a new one. The step that resumes also
    // ticks, from 1 to 2.
    OnIdle();
    OnKeyDown('p', 0, 0);
    OnIdle();
    EXPECT_EQ(currentPlay->world.tick, 2) << "resumed";
    EXPECT_FALSE(currentPlay->paused);
    OnKeyUp('p', 0, 0);
    OnIdle();
    // Pauses once more so that Esc leaves a paused play-through. The pause must not carry over
    // into the next one.
    OnKeyDown('p', 0, 0);
    OnIdle();
    PressKey(kKeyEsc);
    OnIdle();
    ExpectMenu();
    ReleaseKey(kKeyEsc);
    OnKeyDown('\r', 0, 0);
    OnIdle();
    OnIdle();
    ExpectPlay();
    EXPECT_EQ(currentPlay->world.tick, 1) << "the next play-through starts unpaused";
}

// The end screen stays as it is: neither P nor a lost keyboard puts "PAUSED" over it.
TEST_F(ModesTest, NoPauseOnceThePlayThroughHasEnded) {
    OnKeyDown('\r', 0, 0);
    OnKeyUp('\r', 0, 0);
    OnIdle();
    OnIdle();
    ExpectPlay();
    // Each round sets exactly one of the two endings. The tick is read anew, and the round's two
    // steps must both count: one after P, one after the lost keyboard.
    for (const bool dead : {true, false}) {
        currentPlay->world.hero.dead = dead;
        currentPlay->world.hero.won = !dead;
        const int32_t tick = currentPlay->world.tick;
        OnKeyDown('p', 0, 0);
        OnIdle();
        OnKeyUp('p', 0, 0);
        EXPECT_FALSE(currentPlay->paused) << (dead ? "dead" : "won") << ": P paused";
        EXPECT_EQ(currentPlay->world.tick, tick + 1) << "the ticks stopped";
        OnEntry(GLUT_LEFT);
        OnIdle();
        EXPECT_FALSE(currentPlay->paused) << (dead ? "dead" : "won") << ": the lost keyboard paused";
        EXPECT_EQ(currentPlay->world.tick, tick + 2);
        // Brings the keyboard back, so that the second round has one to lose again.
        OnEntry(GLUT_ENTERED);
    }
}

TEST_F(ModesTest, ModifierKeysAloneNeitherPauseNorQuit) {
    // freeglut's Num Lock, Shift, Ctrl and Alt: the table entries of "m" to "u".
    const int kModifiers[] = {0x6D, 0x70, 0x71, 0x72, 0x73, 0x74, 0x75};
    for (int key : kModifiers) OnSpecialDown(key, 0, 0);
    OnIdle();
    ExpectMenu();  // Right Shift shares "q"'s entry: no exit
    OnKeyDown('\r', 0, 0);
    OnIdle();
    // The keys have been down since the menu, and a key that stays down does not toggle again.
    // Releasing and pressing them gives the play-through fresh presses to ignore.
    for (int key : kModifiers) {
        OnSpecialUp(key, 0, 0);
        OnSpecialDown(key, 0, 0);
    }
    OnIdle();
    OnIdle();
    ExpectPlay();
    EXPECT_EQ(currentPlay->world.tick, 2) << "Left Shift shares \"p\"'s entry: no pause";
}

TEST_F(ModesTest, KeysReleasedWhenThePointerLeavesAndThePlayThroughPauses) {
    OnKeyDown('\r', 0, 0);
    OnIdle();
    OnIdle();
    OnSpecialDown(kKeyRight, 0, 0);
    // Two effects at different times: the keys are released inside this call, while the pause
    // shows at the next step, which leaves the tick at 1.
    OnEntry(GLUT_LEFT);
    EXPECT_FALSE(IsKeyDown(kKeyRight)) << "released at once";
    OnIdle();
    EXPECT_EQ(currentPlay->world.tick, 1) << "paused";
    OnEntry(GLUT_ENTERED);
    OnIdle();
    EXPECT_EQ(currentPlay->world.tick, 1) << "coming back does not resume by itself";
    OnKeyDown('p', 0, 0);
    OnIdle();
    EXPECT_EQ(currentPlay->world.tick, 2);
}

TEST_F(ModesTest, ExitEndsTheProcessWithStatusZero) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ClickExit();
    EXPECT_EXIT(OnIdle(), testing::ExitedWithCode(0), "");
    ExpectMenu();  // only the child exited
}

TEST(DisplayTest, ResizeViewKeepsTheProjectionAt800By600) {
    gltest::ResetState();
    // Starts from the other matrix mode, so that finding GL_PROJECTION afterwards is
    // ResizeView()'s doing.
    glMatrixMode(GL_MODELVIEW);
    ResizeView(400, 300);
    GLint viewport[4], matrixMode = 0;
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], 400);
    EXPECT_EQ(viewport[3], 300);
    EXPECT_EQ(matrixMode, GL_PROJECTION);
    GLfloat m[16];
    glGetFloatv(GL_PROJECTION_MATRIX, m);
    // Column by column, as GL stores it: x from 0 to 800 and y from 0 to 600 map to -1..1. At x =
    // 800 that is 800 * 2 / 800 - 1 = 1. The 400 x 300 view does not enter into it.
    const GLfloat ortho[16] = {2.0f / 800, 0, 0, 0, 0, 2.0f / 600, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(m[i], ortho[i], 1e-6) << "element " << i;

    // GLUT carries the size request out when it next handles events.
    glutReshapeWindow(640, 480);
    for (int i = 0; i < 200 && glutGet(GLUT_WINDOW_WIDTH) != 640; ++i) glutMainLoopEvent();
    // The window must really have reached 640 first. Otherwise the wait for 800 below would end at
    // once and show nothing about ResizeView() restoring the size.
    ASSERT_EQ(glutGet(GLUT_WINDOW_WIDTH), 640);
    ResizeView(640, 480);
    for (int i = 0; i < 200 && glutGet(GLUT_WINDOW_WIDTH) != 800; ++i) glutMainLoopEvent();
    EXPECT_EQ(glutGet(GLUT_WINDOW_WIDTH), 800);
    EXPECT_EQ(glutGet(GLUT_WINDOW_HEIGHT), 600);
    gltest::ResetState();
}

TEST(DisplayTest, InFullScreenTheViewportIsLetterboxedAndTheWindowKeepsItsSize) {
    gltest::ResetState();
    ToggleFullScreen();
    ASSERT_TRUE(InFullScreen());
    // The smaller ratio decides: 1280 / 800 = 1.6 against 1024 / 600 = 1.71. The picture is 600 *
    // 1.6 = 960 high, which leaves bars of (1024 - 960) / 2 = 32.
    ResizeView(1280, 1024);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 32);
    EXPECT_EQ(viewport[2], 1280);
    EXPECT_EQ(viewport[3], 960);
    // The pointer over New's middle on that screen reaches the table as its window position.
    OnMouseButtonInView(0, GLUT_DOWN, 864, 184);
    int x = 0, y = 0;
    MousePosition(&x, &y);
    EXPECT_EQ(x, 540);
    EXPECT_EQ(y, 95);
    ToggleFullScreen();
    EXPECT_FALSE(InFullScreen());
    // Lets GLUT work off the events of the switch before the view is set by hand; a resize handled
    // later could set it again.
    for (int i = 0; i < 200; ++i) glutMainLoopEvent();
    ResizeView(800, 600);
    OnPassiveMotionInView(864, 184);
    MousePosition(&x, &y);
    EXPECT_EQ(x, 864) << "a window maps nothing";
    ResetInputState();
    gltest::ResetState();
}

TEST(DisplayTest, InitGLStateCullsBackFacesAndTextures) {
    // Culling back faces and filling polygons are GL's defaults, so each state is first set to
    // something else. Otherwise those checks would pass without InitGLState().
    glDisable(GL_CULL_FACE);
    glDisable(GL_TEXTURE_2D);
    glCullFace(GL_FRONT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_LINE);
    InitGLState();
    // GL_POLYGON_MODE returns two values, front and back, and needs room for both.
    GLint cullMode = 0, polygonMode[2] = {0, 0};
    glGetIntegerv(GL_CULL_FACE_MODE, &cullMode);
    glGetIntegerv(GL_POLYGON_MODE, polygonMode);
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    EXPECT_EQ(cullMode, GL_BACK);
    EXPECT_EQ(polygonMode[0], GL_FILL);
    EXPECT_EQ(polygonMode[1], GL_FILL);
    gltest::ResetState();
}

}  // namespace

// The A key's choice in the menu reaches the play-through it starts and the menu after it.
TEST(ModesAssistTest, TheMenusSwitchCarriesIntoThePlayAndBack) {
    // This test stands outside the fixture, so it has to put back the global options and the
    // shell's state itself.
    const PlayOptions saved = playOptions;
    ResetInputState();
    gltest::ResetState();
    // Set before the menu is built, so that the switch found on below was turned on by the A key.
    playOptions.assist = false;
    menuActive = true;
    playActive = false;
    currentMenu = new MainMenu();
    OnKeyDown('a', 0, 0);
    OnIdle();
    OnKeyUp('a', 0, 0);
    ASSERT_TRUE(currentMenu->assistSwitch.isOn());
    ClickNew();
    OnIdle();
    ASSERT_NE(currentPlay, nullptr);
    EXPECT_TRUE(currentPlay->assist);
    OnPassiveMotion(10, 10);
    PressKey(kKeyEsc);
    OnIdle();
    ASSERT_NE(currentMenu, nullptr);
    EXPECT_TRUE(currentMenu->assistSwitch.isOn()) << "the next menu forgot the switch";
    delete currentMenu;
    currentMenu = nullptr;
    menuActive = true;
    playActive = false;
    playOptions = saved;
    ResetInputState();
    gltest::ResetState();
}
