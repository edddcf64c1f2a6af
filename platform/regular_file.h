// Opening a data file for reading only when it is a regular file.
#pragma once
#include <cstdint>
#include <cstdio>

// A descriptor open for reading, or -1 when the path cannot be opened or names no regular file.
// A FIFO, a device or a folder is refused at once: the open never waits for a writer.
// *size, when given, receives the file's size in bytes.
int OpenRegularFile(const char* path, uint64_t* size = nullptr);

// The same as a stdio stream for binary reading; null on the same failures.
FILE* OpenRegularStream(const char* path, uint64_t* size = nullptr);
