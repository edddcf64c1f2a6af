// The browser presents each frame itself; there is no swap interval to set.
#include "platform/swap_interval.h"

bool DisableSwapInterval() { return false; }
