// The one global input table: keys, mouse-button flags and the mouse position.
#pragma once
#include <cstdint>

struct InputState {
    unsigned char keys[256];
    unsigned char mouseButtons[3];  // GLUT button numbers 0 left, 1 middle, 2 right
    int32_t mouseX;
    int32_t mouseY;  // window pixels, y from the top
};

extern InputState inputState;

void PressKey(int code);
void ReleaseKey(int code);
bool IsKeyDown(int code);
void SetMousePosition(int x, int y);
void MousePosition(int* x, int* y);
void ClearMouseButtons();
void PressMouseButton(int button);
bool IsMouseButtonDown(int button);
// How many mouse-button events have arrived, so a reader can tell a fresh press from a flag
// that was already set before it looked.
unsigned MouseButtonEvents();
// Every key entry and held command back to released: the window lost the keyboard, and the
// releases that happen meanwhile go elsewhere.
void ReleaseAllKeys();

// The GLUT input callbacks write only through the operations above.
void OnKeyDown(unsigned char key, int x, int y);
void OnKeyUp(unsigned char key, int x, int y);
void OnSpecialDown(int key, int x, int y);
void OnSpecialUp(int key, int x, int y);
void OnMouseButton(int button, int state, int x, int y);
void OnPassiveMotion(int x, int y);

// Sets every field back to its start value (tests only; the game never resets input).
void ResetInputState();
