// Tells a left-button flag that a screen saw arrive from one it inherited: the flag survives
// the mode switch, so the click that started a play-through would otherwise click again on
// the menu that follows it.
#pragma once

class FreshClickGuard {
public:
    FreshClickGuard();  // looks at the flag as it stands now

    // Once per step, before the flag is read.
    void update();
    // The flag may be believed: it was clear at some update, or a button event came since.
    bool fresh() const { return fresh_; }

private:
    unsigned eventsAtStart_;
    bool fresh_;
};
