// A GLUT timer, apart from the idle callback that steps the modes: it looks twenty times a second
// whatever mode runs, and acts between the loop's calls, never inside a signal handler.
#include "app/outside_events.h"

#include <GL/glut.h>

#include <cstdio>
#include <cstdlib>

#include "app/demo_session.h"
#include "app/stop_signals.h"
#include "platform/window_watch.h"

namespace {

// Often enough that a signal or a closed window is answered at once to a person's eye.
constexpr unsigned kLookMilliseconds = 50;

void Look(int) {
    if (const int signal = PendingStopSignal()) {
        // As Esc would: the demo is saved and its line printed, then the signal takes its course.
        if (demoSession) demoSession->exiting();
        std::fflush(stdout);
        EndBySignal(signal);
    }
    if (WindowDestroyed()) {
        if (demoSession) demoSession->exiting();
        std::fputs("velmor: the window was closed by another program; ending\n", stderr);
        std::fflush(stdout);
        std::fflush(stderr);
        // Not exit(): freeglut's teardown would destroy the window again, and Xlib end the
        // program over the error with lines of its own.
        std::_Exit(EXIT_FAILURE);
    }
    glutTimerFunc(kLookMilliseconds, Look, 0);
}

}  // namespace

void WatchOutsideEvents(bool recording) {
    if (recording) CatchStopSignals();
    WatchWindow();
    glutTimerFunc(kLookMilliseconds, Look, 0);
}
