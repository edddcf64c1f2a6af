// freeglut's game mode and full screen, and Xlib straight on its window: freeglut sets its own
// class hint at creation and has no call for the icon, so both are replaced once it exists.
#include "platform/window_system.h"

#include <GL/freeglut.h>
#include <GL/glx.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <sys/utsname.h>
#include <unistd.h>

#include "platform/clock.h"

namespace {
void (*keyboardLost)() = nullptr;
bool focusElsewhere = false;
uint32_t lastLook = 0;

void OnEntry(int state) {
    if (state == GLUT_LEFT && keyboardLost) keyboardLost();
}

// Whether `focus` is the window or one of its ancestors.
bool HoldsWindow(Display* display, Window focus, Window window) {
    for (Window w = window; w != 0;) {
        if (w == focus) return true;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display, w, &root, &parent, &children, &count)) return false;
        if (children) XFree(children);
        if (w == root) return false;
        w = parent;
    }
    return false;
}
}  // namespace

bool EnterGameMode() {
    glutGameModeString("800x600:16");
    return glutGameModeGet(GLUT_GAME_MODE_POSSIBLE) && glutEnterGameMode() != 0;
}

bool InGameMode() { return glutGameModeGet(GLUT_GAME_MODE_ACTIVE) != 0; }

void ExitWhenWindowCloses() { glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_EXIT); }

void KeepWindowSize(int width, int height) { glutReshapeWindow(width, height); }

bool ToggleWindowFullScreen() {
    // freeglut grows the window to the screen where no window manager offers full screen, and
    // gives it back its old size on the way out.
    glutFullScreenToggle();
    return true;
}

void SetWindowClassAndIcon(const std::vector<unsigned long>& icon) {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (!display || window == None) return;

    char name[] = "velmor";
    char windowClass[] = "Velmor";
    XClassHint hint{name, windowClass};
    XSetClassHint(display, window, &hint);

    // A pid means something only on its own machine: the window manager reads _NET_WM_PID
    // together with WM_CLIENT_MACHINE, the name Xlib would give it (the node name).
    utsname host{};
    if (uname(&host) == 0) {
        char* machine = host.nodename;
        XTextProperty text{};
        if (XStringListToTextProperty(&machine, 1, &text)) {
            XSetWMClientMachine(display, window, &text);
            XFree(text.value);
            const unsigned long pid = static_cast<unsigned long>(getpid());
            XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                            PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
        }
    }

    if (!icon.empty()) {
        XChangeProperty(display, window, XInternAtom(display, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(icon.data()), static_cast<int>(icon.size()));
    }
    XFlush(display);
}

void WatchKeyboardLoss(void (*lost)()) {
    keyboardLost = lost;
    glutEntryFunc(OnEntry);
}

// X delivers keys to the focus window, or to the window under the pointer when the focus is
// PointerRoot or an ancestor of it; only a focus elsewhere, or none, takes the keyboard away
// without the pointer leaving. Asked at most every 50 ms.
bool KeyboardFocusElsewhere() {
    const uint32_t now = MillisecondClock();
    if (now - lastLook < 50) return focusElsewhere;
    lastLook = now;
    Display* display = glXGetCurrentDisplay();
    const Window window = static_cast<Window>(glXGetCurrentDrawable());
    if (!display || window == 0) return focusElsewhere;
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    focusElsewhere =
        focus == None || (focus != static_cast<Window>(PointerRoot) && !HoldsWindow(display, focus, window));
    return focusElsewhere;
}
