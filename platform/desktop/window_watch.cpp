// freeglut ignores DestroyNotify for its own window, and its drawing then goes nowhere: a
// second connection asks the server for the window's structure events and reads them itself,
// and an error on the window's drawing says the same.
#include "platform/window_watch.h"

#include <GL/glx.h>
#include <X11/Xlib.h>

namespace {

Display* watcher = nullptr;
Window watched = None;
bool destroyed = false;
XErrorHandler previousHandler = nullptr;

// A frame swapped between the window's end and our reading of it fails on the drawable, and
// Xlib's own handler would end the program over it with lines of its own: that error is the
// news instead. Every other error goes where it went before.
int OnXError(Display* display, XErrorEvent* error) {
    if (watched != None && error->resourceid == watched &&
        (error->error_code == BadWindow || error->error_code == BadDrawable)) {
        destroyed = true;
        return 0;
    }
    return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

void WatchWindow() {
    Display* display = glXGetCurrentDisplay();
    const GLXDrawable window = glXGetCurrentDrawable();
    if (!display || window == None || watcher) return;
    watcher = XOpenDisplay(DisplayString(display));
    if (!watcher) return;
    watched = window;
    previousHandler = XSetErrorHandler(OnXError);
    XSelectInput(watcher, watched, StructureNotifyMask);
    XFlush(watcher);
}

bool WindowDestroyed() {
    if (!watcher || destroyed) return destroyed;
    while (XPending(watcher) > 0) {
        XEvent event;
        XNextEvent(watcher, &event);
        if (event.type == DestroyNotify && event.xdestroywindow.window == watched) destroyed = true;
    }
    return destroyed;
}
