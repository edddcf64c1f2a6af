// Where the game's pictures and sounds are when the working folder does not hold them.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

// The folders tried, in order, when the working folder has no pic/: the data folder the game
// was installed to, the same folder found from the executable's place (an installed tree that
// was moved), and the executable's own folder (a build folder). Duplicates are left out.
std::vector<std::string> DataFolderCandidates(const std::string& executable);

// True when the folder holds pic/GUI/btnnew.jpg.
bool HoldsGameData(const std::string& folder);

// The first candidate that holds the game's data; empty when none does.
std::string FirstDataFolder(const std::vector<std::string>& candidates);

// Leaves the working folder alone when it has pic/; otherwise changes into the first candidate
// that holds the data, or writes one line to `err` saying where it looked and how to start the
// game. False only in that last case.
bool EnterDataFolder(std::FILE* err);

// The running program's path, from /proc; empty when it cannot be read.
std::string ExecutablePath();
