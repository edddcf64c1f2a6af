// A page that is not cross-origin isolated has no threads: everything runs on the main thread.
#include "platform/worker_threads.h"

int WorkerThreadsAvailable() { return 0; }
