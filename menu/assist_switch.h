// The title menu's assist switch: each press of the A key turns it over, and while it is on the
// black strip right of the background shows "ASSIST" in the game's font.
#pragma once

class BitmapFont;

class AssistSwitch {
public:
    AssistSwitch() = default;
    ~AssistSwitch();  // releases the font, if it was ever drawn
    AssistSwitch(const AssistSwitch&) = delete;
    AssistSwitch& operator=(const AssistSwitch&) = delete;

    // Turns the switch over on the update that first sees A (either case) down.
    void update();
    // Draws the label while on; the font and its picture are made the first time.
    void draw();

    bool isOn() const { return on; }
    void setOn(bool value) { on = value; }

    bool on = false;
    bool keyWasDown = false;
    BitmapFont* font = nullptr;
    unsigned int fontTexture = 0;
};
