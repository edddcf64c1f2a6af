// Heat (0..1 and a little over) to a flame colour with alpha: transparent cold edges,
// deep red, orange, yellow and a pale core.
#pragma once
#include "tools/color.h"

class FirePalette {
public:
    static Color at(float heat);
};
