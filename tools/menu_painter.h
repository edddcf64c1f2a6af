// The title menu's pictures: the background (512 x 512 over the 600 x 600 left part of the
// screen) with the title and the burning building, the two button faces (256 x 64, the
// clickable face at pixels (8..248, 7..57) from the bottom) and the glow laid over a button
// under the mouse (mid-grey where it must change nothing).
#pragma once
#include <string>

#include "game/rect.h"
#include "tools/canvas.h"

class MenuPainter {
public:
    static Canvas background(const std::string& boldFont);
    // The button over that hit area of the 800 x 600 screen (menu/menu_layout.h); its surround
    // shows what lies behind its picture there.
    static Canvas button(const std::string& label, const std::string& boldFont, const Rect& area);
    static Canvas glow();
};
