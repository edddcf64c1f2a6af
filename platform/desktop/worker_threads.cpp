// The processor's count of threads.
#include "platform/worker_threads.h"

#include <algorithm>
#include <thread>

int WorkerThreadsAvailable() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }
