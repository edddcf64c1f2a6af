// Key codes from both GLUT keyboard callbacks share one table, so the arrows and d/e/f/g are one key.
#include "input/input_state.h"

#include <cstring>

#include "input/command_keys.h"

InputState inputState = {};

namespace {
// Codes outside the table (never sent by GLUT) are ignored rather than written past its end.
bool ValidKey(int code) { return code >= 0 && code < 256; }
bool ValidButton(int button) { return button >= 0 && button < 3; }
unsigned mouseButtonEvents = 0;
}  // namespace

void PressKey(int code) {
    if (ValidKey(code)) inputState.keys[code] = 1;
}

void ReleaseKey(int code) {
    if (ValidKey(code)) inputState.keys[code] = 0;
}

bool IsKeyDown(int code) { return ValidKey(code) && inputState.keys[code] != 0; }

void SetMousePosition(int x, int y) {
    inputState.mouseX = x;
    inputState.mouseY = y;
}

void MousePosition(int* x, int* y) {
    *x = inputState.mouseX;
    *y = inputState.mouseY;
}

void ClearMouseButtons() { std::memset(inputState.mouseButtons, 0, sizeof inputState.mouseButtons); }

void PressMouseButton(int button) {
    ClearMouseButtons();
    if (ValidButton(button)) inputState.mouseButtons[button] = 1;
}

bool IsMouseButtonDown(int button) { return ValidButton(button) && inputState.mouseButtons[button] != 0; }

unsigned MouseButtonEvents() { return mouseButtonEvents; }

void ReleaseAllKeys() {
    std::memset(inputState.keys, 0, sizeof inputState.keys);
    commandKeys.releaseAll();
}

void OnKeyDown(unsigned char key, int, int) {
    PressKey(key & 0xff);
    commandKeys.characterDown(key);
}
void OnKeyUp(unsigned char key, int, int) {
    ReleaseKey(key & 0xff);
    commandKeys.characterUp(key);
}
void OnSpecialDown(int key, int, int) {
    PressKey(key);
    commandKeys.specialDown(key);
}
void OnSpecialUp(int key, int, int) {
    ReleaseKey(key);
    commandKeys.specialUp(key);
}

void OnMouseButton(int button, int, int x, int y) {
    // Wheel steps arrive as buttons 3 and 4; they have no flag and must not disturb the click state.
    if (!ValidButton(button)) return;
    ++mouseButtonEvents;
    SetMousePosition(x, y);
    PressMouseButton(button);
}

void OnPassiveMotion(int x, int y) {
    ClearMouseButtons();
    SetMousePosition(x, y);
}

void ResetInputState() {
    std::memset(&inputState, 0, sizeof inputState);
    mouseButtonEvents = 0;
    commandKeys.releaseAll();
    commandKeys.take();
}
