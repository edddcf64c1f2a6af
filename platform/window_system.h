// What the window system offers around the one GL window: game mode, full screen, the window's
// name for the desktop, and knowing when the keyboard goes to another window.
#pragma once
#include <vector>

// Full-screen game mode "800x600:16"; false when the display cannot enter it.
bool EnterGameMode();
bool InGameMode();
// Closing the window ends the program through exit(0), so the at-exit handlers run.
void ExitWhenWindowCloses();
// After a resize: asks for the window of this size again where the game sizes its own window.
void KeepWindowSize(int width, int height);
// Full screen and back. True when the GL window itself changed size, so that the view must
// letterbox the picture; false where the page scales the picture by itself.
bool ToggleWindowFullScreen();
// The window's class ("velmor", "Velmor"), its process and machine, and its icon in
// _NET_WM_ICON's layout; nothing where there is no such window.
void SetWindowClassAndIcon(const std::vector<unsigned long>& icon);
// Calls `lost` whenever the window loses the keyboard by the pointer leaving it or the page
// losing focus.
void WatchKeyboardLoss(void (*lost)());
// True while the keyboard focus is known to be in another window; asked once a step.
bool KeyboardFocusElsewhere();
