// A thread-local pointer picks the destination, so readers on other threads stay unaware of it.
#include "gfx/reader_log.h"

#include <cstdio>

namespace {
thread_local ReaderLog* capturing = nullptr;
}  // namespace

ReaderLog::Capture::Capture(ReaderLog* log) : previous_(capturing) { capturing = log; }

ReaderLog::Capture::~Capture() { capturing = previous_; }

ReaderLog* ReaderLog::current() { return capturing; }

void ReaderLog::failure(const char* text, const char* path) {
    if (capturing) {
        capturing->text += text;
        capturing->text += path;
        capturing->text += '\n';
        return;
    }
    std::fprintf(stderr, "%s%s\n", text, path);
    std::fflush(stderr);
}
