// The keys that act once per press (pause, mute, quit, start, full screen, assist, leave), known
// by the callback that reported them: a special key that shares a table entry with one of their
// letters (Shift, Ctrl, Alt and Num Lock share 109 to 117 with "m" to "u") never counts.
#pragma once

// One bit per command, so a step's presses fit one value.
enum Command : unsigned {
    kCommandPause = 1u << 0,  // P
    kCommandMute = 1u << 1,  // M
    kCommandQuit = 1u << 2,  // Q
    kCommandStart = 1u << 3,  // Enter
    kCommandFullScreen = 1u << 4,  // F11
    kCommandAssist = 1u << 5,  // A: the menu's assist switch
    kCommandLeave = 1u << 6,  // Esc: a tap too short to be seen held still counts
};

class CommandKeys {
public:
    void characterDown(unsigned char key);
    void characterUp(unsigned char key);
    void specialDown(int key);
    void specialUp(int key);
    // A command held when the keyboard went away counts as released.
    void releaseAll();
    // Adds presses that come from elsewhere (the gamepad) to the next take.
    void inject(unsigned commands);

    // The commands pressed since the previous call, as a set of bits; called once per step.
    // A key held across the call, keyboard auto-repeat included, counts once.
    unsigned take();

private:
    struct Latch {
        bool held = false;  // down, by its own callback's last word
        bool downSeen = false;  // a down event since the last take
        bool heldAtTake = false;  // held when the last take looked
    };
    static constexpr int kCount = 7;
    void down(int index);
    void up(int index);

    Latch latches_[kCount];
    unsigned injected_ = 0;
};

// The one set the keyboard callbacks feed.
extern CommandKeys commandKeys;
