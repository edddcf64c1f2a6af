// Runs the indices of a loop on several threads; the results must not depend on which thread ran what.
#pragma once
#include <functional>

// Calls body(i) once for every i in 0..count-1, on at most `threads` threads (the caller's
// among them). Indices are handed out in increasing order; all calls have returned when it returns.
void ParallelFor(int count, int threads, const std::function<void(int)>& body);

// Every core this process may run on, at least 1.
int AllCores();
