// The gamepad mapping step by step, with no device: pad states in, held arrows and Back, pause
// and menu moves out.
#include "input/gamepad_mapping.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// TickInput's bits.
constexpr unsigned kLeft = 1, kUp = 2, kRight = 4, kDown = 8;

// Starts from a default state and lets the caller change only the fields that matter, so each case
// shows just what differs from a pad at rest.
GamepadState Pad(std::function<void(GamepadState&)> set) {
    GamepadState s;
    set(s);
    return s;
}
// Relies on GamepadState's own defaults meaning centred and released.
const GamepadState kRest;

// arrows and back last as long as the control is held, while pause, menuMove and menuPress show up
// only in the step where they begin. menuMove is -1 for up and 1 for down or right.
struct Expect {
    unsigned arrows;
    bool back;
    bool pause;
    int menuMove;
    bool menuPress;
};

struct PadCase {
    const char* name;
    std::vector<GamepadState> states;  // one per step
    std::vector<Expect> steps;
};

TEST(GamepadMapping, StatesToKeysAndCommands) {
    const PadCase cases[] = {
        {"a pad at rest does nothing", {kRest, kRest}, {{0, false, false, 0, false}, {0, false, false, 0, false}}},
        {"the stick past half its travel holds an arrow until it comes back",
         {Pad([](GamepadState& s) { s.stickX = 20000; }), Pad([](GamepadState& s) { s.stickX = 30000; }), kRest},
         {{kRight, false, false, 1, false}, {kRight, false, false, 0, false}, {0, false, false, 0, false}}},
        {"drift inside the dead zone is no direction",
         {Pad([](GamepadState& s) {
             // Full travel is 32768, so half is 16384: 16000 stays under it on both axes, while
             // the 20000 of the case before is past it.
             s.stickX = -16000;
             s.stickY = 16000;
         })},
         {{0, false, false, 0, false}}},
        {"the d-pad left and down, together",
         {Pad([](GamepadState& s) {
             // On the hat as on the stick, negative is left or up. The arrows combine to 1 + 8 =
             // 9, but a diagonal gives the menu no move.
             s.hatX = -1;
             s.hatY = 1;
         })},
         {{kLeft | kDown, false, false, 0, false}}},
        {"stick up or d-pad up is Up and a move towards New",
         {Pad([](GamepadState& s) { s.stickY = -32768; }), Pad([](GamepadState& s) { s.hatY = -1; })},
         {{kUp, false, false, -1, false}, {kUp, false, false, 0, false}}},
        {"the first face button jumps and presses; letting go releases Up",
         {Pad([](GamepadState& s) { s.buttons[0] = true; }), Pad([](GamepadState& s) { s.buttons[0] = true; }), kRest},
         {{kUp, false, false, 0, true}, {kUp, false, false, 0, false}, {0, false, false, 0, false}}},
        {"another face button presses in the menu but does not jump",
         {Pad([](GamepadState& s) { s.buttons[2] = true; })},
         {{0, false, false, 0, true}}},
        {"Back holds Esc",
         {Pad([](GamepadState& s) { s.buttons[kPadBack] = true; }), kRest},
         {{0, true, false, 0, false}, {0, false, false, 0, false}}},
        {"Start pauses once per press",
         {Pad([](GamepadState& s) { s.buttons[kPadStart] = true; }),
          Pad([](GamepadState& s) { s.buttons[kPadStart] = true; }), kRest,
          Pad([](GamepadState& s) { s.buttons[kPadStart] = true; })},
         {{0, false, true, 0, false},
          {0, false, false, 0, false},
          {0, false, false, 0, false},
          {0, false, true, 0, false}}},
        {"from up straight to down is a move each way",
         {Pad([](GamepadState& s) { s.hatY = -1; }), Pad([](GamepadState& s) { s.hatY = 1; })},
         {{kUp, false, false, -1, false}, {kDown, false, false, 1, false}}},
        {"up and right at once is no menu move",
         {Pad([](GamepadState& s) {
             // The game gets both arrows, 2 + 4 = 6, while the menu gets 0 because up and right
             // would pull it opposite ways.
             s.hatY = -1;
             s.hatX = 1;
         })},
         {{kUp | kRight, false, false, 0, false}}},
    };
    for (const PadCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.states.size(), c.steps.size());
        // The mapping remembers the step before to find new presses, so each case needs its own;
        // otherwise a Start still held at the end of one case would hide a press in the next.
        GamepadMapping mapping;
        for (size_t i = 0; i < c.states.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "step " << i);
            const GamepadStep got = mapping.step(c.states[i]);
            EXPECT_EQ(got.arrows.bits(), c.steps[i].arrows);
            EXPECT_EQ(got.back, c.steps[i].back);
            EXPECT_EQ(got.pause, c.steps[i].pause);
            // A move follows a change of direction, not of control: stick up and then d-pad up
            // gives -1 and 0, while d-pad up straight to down gives -1 and 1 with no rest between.
            EXPECT_EQ(got.menuMove, c.steps[i].menuMove);
            EXPECT_EQ(got.menuPress, c.steps[i].menuPress);
        }
    }
}

}  // namespace
