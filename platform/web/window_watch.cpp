// The page's canvas cannot be taken away by another program.
#include "platform/window_watch.h"

void WatchWindow() {}
bool WindowDestroyed() { return false; }
