// The game's view: every mode draws into 800 x 600 units with y up, whatever the window's size.
#pragma once

inline constexpr int kViewWidth = 800, kViewHeight = 600;
