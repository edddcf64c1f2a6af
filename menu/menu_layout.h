// Where the title menu's pictures and buttons stand on the 800 x 600 screen, y up. The menu
// draws and hit-tests from here and the generator paints the pictures to fit, so each button's
// painted face covers its hit area.
#pragma once
#include <cstdint>

#include "game/rect.h"

inline constexpr int32_t kButtonWidth = 240, kButtonHeight = 50;
inline constexpr Rect kNewButtonArea{420, 480, kButtonWidth, kButtonHeight};
inline constexpr Rect kExitButtonArea{530, 370, kButtonWidth, kButtonHeight};

// A button's picture, and its face within it: the picture is drawn this far left of and below
// the hit area.
inline constexpr int32_t kButtonPictureWidth = 256, kButtonPictureHeight = 64;
inline constexpr int32_t kButtonFaceX = 8, kButtonFaceY = 7;

// The background's square at the screen's left edge; the strip right of it stays black.
inline constexpr int32_t kMenuBackgroundSize = 600;
