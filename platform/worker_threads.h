// Threads besides the main one, where the platform has them.
#pragma once

// How many threads may run at once: the processor's count on the desktop (at least 1), 0
// where the platform runs everything on the main thread.
int WorkerThreadsAvailable();
