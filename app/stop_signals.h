// SIGTERM, SIGINT and SIGHUP while a recording runs: noted by the handler, acted on in the loop.
#pragma once

// Installs the handlers, except for a signal the game was started with ignored. Until then, and
// without them, the signals end the game at once.
void CatchStopSignals();

// The signal that arrived since the handlers were installed, or 0.
int PendingStopSignal();

// Ends the program as the signal would have with no handler: its default action, raised again.
[[noreturn]] void EndBySignal(int signal);
