// Files the game writes: always a new one, made beside the target and renamed into place.
#pragma once
#include <cstdio>
#include <string>

// A new file beside path, created exclusively under a name of its own (path + ".XXXXXX"), so no
// file or link planted there beforehand is written through; mode 0644. Its name goes to
// *newPath. Null with the reason in *error when it cannot be made.
std::FILE* CreateFileBeside(const std::string& path, std::string* newPath, std::string* error);

// True when a file can be made beside path and renamed to it: path is not a folder and a new
// file can be created in its folder (it is made and removed again). The reason in *error if not.
bool CanWriteFileAt(const std::string& path, std::string* error);
