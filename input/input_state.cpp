// Key codes from both GLUT keyboard callbacks share one table, so the arrows and d/e/f/g are one key.
#include "input/input_state.h"

#include <cstring>

InputState inputState = {};

namespace {
// Codes outside the table (never sent by GLUT) are ignored rather than written past its end.
bool ValidKey(int code) { return code >= 0 && code < 256; }
bool ValidButton(int button) { return button >= 0 && button < 3; }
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

void OnKeyDown(unsigned char key, int, int) { PressKey(key & 0xff); }
void OnKeyUp(unsigned char key, int, int) { ReleaseKey(key & 0xff); }
void OnSpecialDown(int key, int, int) { PressKey(key); }
void OnSpecialUp(int key, int, int) { ReleaseKey(key); }

void OnMouseButton(int button, int, int x, int y) {
    // Wheel steps arrive as buttons 3 and 4; they have no flag and must not disturb the click state.
    if (!ValidButton(button)) return;
    SetMousePosition(x, y);
    PressMouseButton(button);
}

void OnPassiveMotion(int x, int y) {
    ClearMouseButtons();
    SetMousePosition(x, y);
}

void ResetInputState() { std::memset(&inputState, 0, sizeof inputState); }
