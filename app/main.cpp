// Velmor: start-up. Opens the display, the GL state and the audio device, creates the title
// menu and hands over to the platform's main loop.
#include <GL/glut.h>
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/audio.h"
#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/demo_session.h"
#include "app/display.h"
#include "app/focus_watch.h"
#include "app/full_screen.h"
#include "app/gamepad.h"
#include "input/input_state.h"
#include "app/modes.h"
#include "app/one_line.h"
#include "app/outside_events.h"
#include "app/window_identity.h"
#include "menu/main_menu.h"
#include "platform/gl_features.h"
#include "platform/main_loop.h"
#include "platform/window_system.h"
#include "play/play_options.h"
#include "play/renderer_warm_up.h"

int main(int argc, char** argv) {
    // What SDL's console wrapper does on other platforms: no subsystem yet, SDL_Quit at exit.
    SDL_Init(SDL_INIT_NOPARACHUTE);
    std::atexit(SDL_Quit);

    CommandLine options = ParseCommandLine(argc, argv);
    if (!options.error.empty()) {
        PrintRefusal(stderr, options.error);
        return 2;
    }
    if (options.help) {
        PrintUsage(stdout, argv[0]);
        return 0;
    }
    if (options.version) {
        std::printf("Velmor %s\n", VELMOR_VERSION);
        return 0;
    }
    std::error_code noFolder;
    AnchorPaths(&options, std::filesystem::current_path(noFolder).string());
    playOptions.seedGiven = options.seedGiven;
    playOptions.seed = options.seed;
    playOptions.assist = options.assist;
    // Where the loop keeps the time, a tick must not wait for it as well.
    playOptions.loopPaced = LoopPacesTicks();
    // A demo that cannot be played is refused before anything opens.
    const bool demoOptions = !options.demoPath.empty() || !options.timedemoPath.empty() ||
                             !options.recordPath.empty() || !options.screenshots.empty();
    if (demoOptions) {
        demoSession = new DemoSession();
        std::string why;
        if (!demoSession->configure(options, &why)) {
            std::fprintf(stderr, "%s\n", OneLine("velmor: " + why).c_str());
            return 2;
        }
    }

    EnterDataFolder(stderr);  // without data the game still starts, and says per file what is missing
    menuActive = true;
    playActive = false;
    // GLUT gets its own options only; glutInit may remove those it used from the list.
    int glutArgc = static_cast<int>(options.glutArgs.size());
    options.glutArgs.push_back(nullptr);
    glutInit(&glutArgc, options.glutArgs.data());
    // freeglut's default, made explicit: closing the window calls exit(0), so SDL_Quit runs.
    ExitWhenWindowCloses();
    InitDisplay(options.window ? 0 : 1);
    SetWindowIdentity();
    InitGLState();
    // Before the menu: the first play frame's shaders are built while the player still chooses.
    if (RendererWarmUpHelps()) WarmUpPlayRenderer();
    if (!InitAudio()) {
        std::fputs("velmor: no sound device could be opened; playing without sound\n", stderr);
        std::fflush(stderr);
    }
    OpenGamepad();
    currentMenu = new MainMenu();
    currentMenu->assistSwitch.setOn(playOptions.assist);
    if (demoSession && demoSession->startsAtOnce()) StartPlay();

    glutReshapeFunc(ResizeView);
    glutDisplayFunc(OnDisplay);
    glutKeyboardFunc(OnKeyDown);
    glutKeyboardUpFunc(OnKeyUp);
    glutSpecialFunc(OnSpecialDown);
    glutSpecialUpFunc(OnSpecialUp);
    // The pointer is mapped back through full screen's letterbox before the table sees it.
    glutMouseFunc(OnMouseButtonInView);
    glutPassiveMotionFunc(OnPassiveMotionInView);
    // Keys released while another window has the keyboard never reach us.
    StartWatchingFocus();
    // A recording is saved however the run ends: a stop signal, or the window destroyed.
    WatchOutsideEvents(demoSession && !options.recordPath.empty());
    RunMainLoop(OnIdle, OnDisplay, playOptions.unpaced);
    return 0;
}
