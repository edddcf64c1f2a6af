// Velmor: start-up. Opens the display, the GL state and the audio device, creates the title
// menu and hands over to GLUT's main loop.
#include <GL/freeglut.h>
#include <SDL.h>

#include <cstdlib>

#include "app/audio.h"
#include "app/display.h"
#include "input/input_state.h"
#include "app/modes.h"
#include "menu/main_menu.h"

int main(int argc, char** argv) {
    // What SDL's console wrapper does on other platforms: no subsystem yet, SDL_Quit at exit.
    SDL_Init(SDL_INIT_NOPARACHUTE);
    std::atexit(SDL_Quit);

    menuActive = true;
    playActive = false;
    glutInit(&argc, argv);
    // freeglut's default, made explicit: closing the window calls exit(0), so SDL_Quit runs.
    glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_EXIT);
    InitDisplay(1);
    InitGLState();
    InitAudio();  // without a device the game runs silently
    currentMenu = new MainMenu();

    glutReshapeFunc(ResizeView);
    glutDisplayFunc(OnDisplay);
    glutKeyboardFunc(OnKeyDown);
    glutKeyboardUpFunc(OnKeyUp);
    glutSpecialFunc(OnSpecialDown);
    glutSpecialUpFunc(OnSpecialUp);
    glutMouseFunc(OnMouseButton);
    glutPassiveMotionFunc(OnPassiveMotion);
    glutIdleFunc(OnIdle);
    glutMainLoop();
    return 0;
}
