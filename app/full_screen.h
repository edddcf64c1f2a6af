// F11's full screen: the window grows to the screen and the 800 x 600 picture is scaled into
// it, letterboxed; the pointer is mapped back, so the menu's hit test sees view pixels.
#pragma once

bool InFullScreen();
// Window to full screen and back; nothing in game mode, which is full screen already.
void ToggleFullScreen();
// The reshape callback tells the window's size here, for the pointer mapping.
void NoteWindowSize(int width, int height);

// The mouse and passive-motion callbacks: the positions are mapped, then handed on unchanged
// in meaning to the input table's callbacks.
void OnMouseButtonInView(int button, int state, int x, int y);
void OnPassiveMotionInView(int x, int y);
