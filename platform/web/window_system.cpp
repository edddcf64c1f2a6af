// The page holds the canvas: it scales the picture to the browser's window and offers full
// screen; the browser tells when the page loses the keyboard.
#include "platform/window_system.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace {
void (*keyboardLost)() = nullptr;

EM_BOOL OnBlur(int, const EmscriptenFocusEvent*, void*) {
    if (keyboardLost) keyboardLost();
    return EM_FALSE;
}
}  // namespace

bool EnterGameMode() { return false; }
bool InGameMode() { return false; }
void ExitWhenWindowCloses() {}
void KeepWindowSize(int, int) {}

bool ToggleWindowFullScreen() {
    // A key press counts as the user's gesture that the browser asks for.
    EM_ASM({
        if (Module.toggleFullScreen) Module.toggleFullScreen();
    });
    return false;
}

void SetWindowClassAndIcon(const std::vector<unsigned long>&) {}

void WatchKeyboardLoss(void (*lost)()) {
    keyboardLost = lost;
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_FALSE, OnBlur);
}

bool KeyboardFocusElsewhere() { return false; }
