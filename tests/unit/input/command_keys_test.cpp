// The once-per-press keys as the GLUT callbacks feed them, step by step: which events make a
// press, and which special keys that share table entries with their letters must not.
#include "input/command_keys.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "input/input_state.h"
#include "input/key_codes.h"

namespace {

// freeglut's special codes that share table entries with the letters m to u.
constexpr int kNumLock = 0x6D, kShiftL = 0x70, kShiftR = 0x71, kCtrlL = 0x72, kCtrlR = 0x73, kAltL = 0x74, kAltR = 0x75;

// The callbacks and commandKeys work on global state, so the reset on both sides keeps a key held
// or a press untaken in one test from reaching the next.
class CommandKeysTest : public testing::Test {
protected:
    void SetUp() override { ResetInputState(); }
    void TearDown() override { ResetInputState(); }
};

// steps and taken run in parallel: taken[i] is what the take after steps[i] must give.
struct StepCase {
    const char* name;
    // One entry per step: the events that arrive before that step's take.
    std::vector<std::function<void()>> steps;
    // Each value is a mask of kCommand bits, and 0 means that no new press came in that step.
    std::vector<unsigned> taken;  // what each take gives
};

TEST_F(CommandKeysTest, PressesPerStep) {
    // Down and up arrive with no take between them, so a press has to be remembered from the down
    // event; the key's state at the take would already read as up.
    auto tap = [](unsigned char key) {
        OnKeyDown(key, 0, 0);
        OnKeyUp(key, 0, 0);
    };
    const StepCase cases[] = {
        {"a tap within one step is one press", {[&] { tap('p'); }, [] {}}, {kCommandPause, 0}},
        {"a key held over steps counts once",
         {[] { OnKeyDown('m', 0, 0); }, [] {}, [] {}, [] { OnKeyUp('m', 0, 0); }, [] {}},
         {kCommandMute, 0, 0, 0, 0}},
        {"auto-repeat's release and press between two steps is no new press",
         {[] { OnKeyDown('p', 0, 0); },
          [] {
              // Auto-repeat sends an up and a down in a row. At the next take the key is down just
              // as it was at the last one, so after kCommandPause in step 0 this step must give 0.
              OnKeyUp('p', 0, 0);
              OnKeyDown('p', 0, 0);
          },
          [] { OnKeyUp('p', 0, 0); }},
         {kCommandPause, 0, 0}},
        {"release, then press again in a later step, is a second press",
         {[] { OnKeyDown('q', 0, 0); }, [] { OnKeyUp('q', 0, 0); }, [] { OnKeyDown('q', 0, 0); }},
         {kCommandQuit, 0, kCommandQuit}},
        {"capitals count as their letters",
         {[&] {
             // Presses that pile up before one take are merged, so the three taps come out as a
             // single mask with three bits set.
             tap('P');
             tap('M');
             tap('Q');
         }},
         {kCommandPause | kCommandMute | kCommandQuit}},
        {"Enter starts", {[&] { tap('\r'); }}, {kCommandStart}},
        {"A in either case turns the assist switch, once a press",
         {[&] { tap('a'); }, [] { OnKeyDown('A', 0, 0); }, [] {}, [] { OnKeyUp('A', 0, 0); }},
         {kCommandAssist, kCommandAssist, 0, 0}},
        {"an Esc tap between two steps still leaves; held, it leaves once",
         {[&] { tap(27); }, [] { OnKeyDown(27, 0, 0); }, [] {}, [] { OnKeyUp(27, 0, 0); }},
         {kCommandLeave, kCommandLeave, 0, 0}},
        {"F11 through the special callback",
         {[] {
             // F11's code is 11, the number Ctrl+K sends as a character, so only the callback an
             // event came through can tell the two apart.
             OnSpecialDown(kKeyF11, 0, 0);
             OnSpecialUp(kKeyF11, 0, 0);
         }},
         {kCommandFullScreen}},
        {"character 11 (Ctrl+K) is not F11", {[&] { tap(11); }}, {0}},
        {"Shift, Ctrl, Alt and Num Lock alone are no P, M or Q",
         {[] {
              // Num Lock is 0x6D, which is 'm'; the left Shift is 0x70, 'p', and the right one
              // 0x71, 'q'. A press found by table entry alone would pause, mute and quit here.
              for (int key : {kNumLock, kShiftL, kShiftR, kCtrlL, kCtrlR, kAltL, kAltR}) {
                  OnSpecialDown(key, 0, 0);
                  OnSpecialUp(key, 0, 0);
              }
          },
          [] {
              for (int key : {kShiftL, kShiftR, kNumLock}) OnSpecialDown(key, 0, 0);
          }},
         {0, 0}},
        {"a Shift held under a P still lets P through, once",
         {[] {
              // Shift has already set entry 0x70 when P arrives, so a check for that entry going
              // from up to down would miss the press.
              OnSpecialDown(kShiftL, 0, 0);
              OnKeyDown('P', 0, 0);
          },
          [] {
              OnKeyUp('P', 0, 0);
              OnSpecialUp(kShiftL, 0, 0);
          }},
         {kCommandPause, 0}},
        {"a modifier's release does not end a held M: no second press from auto-repeat",
         {[] { OnKeyDown('m', 0, 0); },
          [] {
              // Num Lock's release falls on the entry of the held M. The up and down in the next
              // step must still pass for auto-repeat and give 0, so this release may not count as
              // M's.
              OnSpecialDown(kNumLock, 0, 0);
              OnSpecialUp(kNumLock, 0, 0);
          },
          [] {
              OnKeyUp('m', 0, 0);
              OnKeyDown('m', 0, 0);
          }},
         {kCommandMute, 0, 0}},
        {"other letters are no command",
         {[&] {
             tap('d');
             tap('n');
             tap('f');
         }},
         {0}},
        {"a key held when the keyboard went away presses again on its next down",
         {[] { OnKeyDown('p', 0, 0); }, [] { ReleaseAllKeys(); }, [] { OnKeyDown('p', 0, 0); }},
         {kCommandPause, 0, kCommandPause}},
        {"a press not yet taken when the keyboard went away is dropped",
         {[] {
             // The press is waiting for its take when the keys are released, and it must go
             // together with the held state.
             OnKeyDown('q', 0, 0);
             ReleaseAllKeys();
         }},
         {0}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Some cases end with a key still down, such as 'q' pressed again in its last step;
        // without this reset the next case's tap of Q would look like a repeat.
        ResetInputState();
        // A fatal check, because the loop below indexes taken by the step number.
        ASSERT_EQ(c.steps.size(), c.taken.size());
        for (size_t i = 0; i < c.steps.size(); ++i) {
            c.steps[i]();
            EXPECT_EQ(commandKeys.take(), c.taken[i]) << "step " << i;
        }
    }
}

TEST_F(CommandKeysTest, InjectedPressesComeWithTheNextTakeOnly) {
    commandKeys.inject(kCommandPause);
    OnKeyDown('m', 0, 0);
    // A take also empties what it returns: both sources are merged in the first one, and the
    // second gives 0 although M is still down.
    EXPECT_EQ(commandKeys.take(), kCommandPause | kCommandMute);
    EXPECT_EQ(commandKeys.take(), 0u);
}

TEST_F(CommandKeysTest, ReleaseAllKeysClearsEveryEntryButNotTheMouse) {
    // Entries set through both callbacks, so neither way in can be left out of the clearing.
    OnSpecialDown(102, 0, 0);
    OnKeyDown(27, 0, 0);
    OnKeyDown('d', 0, 0);
    OnMouseButton(0, 0, 500, 100);
    ReleaseAllKeys();
    for (int k = 0; k < 256; ++k) EXPECT_FALSE(IsKeyDown(k)) << k;
    EXPECT_TRUE(IsMouseButtonDown(0));
}

}  // namespace
