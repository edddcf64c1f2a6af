// The mouse position is in window pixels with y from the top; the view has y up over 600 rows.
#include "menu/menu_button.h"

#include "input/input_state.h"
#include "input/view_size.h"

MenuButton::MenuButton(int32_t x, int32_t y, int32_t w, int32_t h) : rect{x, y, w, h}, hovered(false), clicked(false) {}

void MenuButton::update() {
    hovered = false;
    clicked = false;
    int32_t mx = 0, my = 0;
    MousePosition(&mx, &my);
    const int32_t fy = kViewHeight - my;
    // Every edge counts as inside.
    hovered = mx >= rect.x && mx <= rect.x + rect.w && fy >= rect.y && fy <= rect.y + rect.h;
    // The flag stays set after a release, so pressing elsewhere and releasing here is a click.
    if (hovered && IsMouseButtonDown(0)) clicked = true;
}
