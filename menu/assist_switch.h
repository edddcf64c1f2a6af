// The title menu's assist switch: each press of the A key (a command key) turns it over, and
// while it is on the black strip right of the background shows "ASSIST" in the game's font.
#pragma once

class BitmapFont;

class AssistSwitch {
public:
    AssistSwitch() = default;
    ~AssistSwitch();  // releases the font, if it was ever drawn
    AssistSwitch(const AssistSwitch&) = delete;
    AssistSwitch& operator=(const AssistSwitch&) = delete;

    void toggle() { on = !on; }
    // Draws the label while on; the font and its picture are made the first time.
    void draw();

    bool isOn() const { return on; }
    void setOn(bool value) { on = value; }

    bool on = false;
    BitmapFont* font = nullptr;
    unsigned int fontTexture = 0;
};
