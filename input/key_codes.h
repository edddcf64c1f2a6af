// Every key the game reads, by the code it has in the input table: the ASCII character GLUT's
// keyboard callbacks deliver, or GLUT's own special-key code, which shares the same table (so
// the arrows share their entries with "d" to "g").
#pragma once

constexpr int kKeyEsc = 27;  // leaves a play-through
constexpr int kKeyEnter = '\r';  // a new game from the menu
constexpr int kKeyLeft = 100;  // GLUT_KEY_LEFT, and "d"
constexpr int kKeyUp = 101;  // GLUT_KEY_UP, and "e"
constexpr int kKeyRight = 102;  // GLUT_KEY_RIGHT, and "f"
constexpr int kKeyDown = 103;  // GLUT_KEY_DOWN, and "g"
constexpr int kKeyF11 = 11;  // GLUT_KEY_F11, a special key: full screen

// Letters that count in either case, so Caps Lock does not get in the way; written lower case.
constexpr unsigned char kLetterPause = 'p';
constexpr unsigned char kLetterMute = 'm';
constexpr unsigned char kLetterQuit = 'q';
constexpr unsigned char kLetterAssist = 'a';  // the menu's assist switch
