// Full-screen game mode needs a display that can switch to 800x600 at 16 bits; virtual servers
// and most desktops cannot, and everything after start-up needs a GL context, hence the window.
#include "app/display.h"

#include <GL/glut.h>

#include "app/full_screen.h"
#include "gfx/picture_limit.h"
#include "input/letterbox.h"
#include "input/view_size.h"
#include "platform/swap_interval.h"
#include "platform/window_system.h"

void InitDisplay(int mode) {
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGB);
    if (mode == 1) {
        if (EnterGameMode()) return;
        mode = 0;
    }
    if (mode == 0) {
        glutInitWindowSize(kViewWidth, kViewHeight);
        glutInitWindowPosition(0, 0);
        glutCreateWindow("Velmor");
    }
}

void ResizeView(int width, int height) {
    NoteWindowSize(width, height);
    if (InFullScreen()) {
        // The whole picture, scaled to fit; the clear of each frame blacks the bars.
        const Letterbox box = FitLetterbox(width, height);
        glViewport(box.x, box.y, box.width, box.height);
    } else {
        glViewport(0, 0, width, height);
        KeepWindowSize(kViewWidth, kViewHeight);
    }
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, kViewWidth, 0, kViewHeight, -1, 1);
}

void InitGLState() {
    DisableSwapInterval();
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    // Every quad of the game is wound counter-clockwise with y up.
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    // The readers refuse what this GL could not upload before they take memory for it.
    GLint largestTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
    SetLargestPictureSide(largestTexture);
}
