// A left-button flag that was set before the guard existed is not believed until it clears
// or a new button event arrives; a flag set later is believed at once.
#include "input/fresh_click_guard.h"

#include <gtest/gtest.h>

#include <functional>

#include "input/input_state.h"

namespace {

constexpr int kDown = 0, kUp = 1;  // GLUT_DOWN, GLUT_UP

struct GuardCase {
    const char* name;
    std::function<void()> before;  // events before the guard is made
    std::function<void()> after;  // events between its making and the update
    bool fresh;
};

TEST(FreshClickGuard, BelievesOnlyAFlagItSawCome) {
    const GuardCase cases[] = {
        {"no flag at all", [] {}, [] {}, true},
        {"a click left over from before",
         [] {
             OnMouseButton(0, kDown, 540, 95);
             OnMouseButton(0, kUp, 540, 95);
         },
         [] {}, false},
        {"the left-over flag cleared by motion, then a new click", [] { OnMouseButton(0, kUp, 540, 95); },
         [] {
             OnPassiveMotion(541, 95);
             OnMouseButton(0, kDown, 541, 95);
         },
         true},
        {"a new press without moving: the flag never cleared, but an event came",
         [] { OnMouseButton(0, kUp, 540, 95); }, [] { OnMouseButton(0, kDown, 540, 95); }, true},
        {"a wheel step is no button event", [] { OnMouseButton(0, kUp, 540, 95); },
         [] { OnMouseButton(3, kDown, 540, 95); }, false},
        {"a flag set after the guard was made", [] { OnPassiveMotion(10, 10); },
         [] { OnMouseButton(0, kDown, 540, 95); }, true},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetInputState();
        c.before();
        FreshClickGuard guard;
        c.after();
        guard.update();
        EXPECT_EQ(guard.fresh(), c.fresh);
    }
    ResetInputState();
}

TEST(FreshClickGuard, StaysFreshOnceFresh) {
    ResetInputState();
    OnMouseButton(0, kUp, 540, 95);
    FreshClickGuard guard;
    guard.update();
    EXPECT_FALSE(guard.fresh());
    OnPassiveMotion(540, 96);
    guard.update();
    OnMouseButton(0, kDown, 540, 96);
    guard.update();
    EXPECT_TRUE(guard.fresh());
    ResetInputState();
}

}  // namespace
