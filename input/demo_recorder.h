// Writes a demo as it is played: into a new file beside the target, renamed into place only
// when the recording is finished, so an interrupted run never leaves half a demo under the name.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

class DemoRecorder {
public:
    DemoRecorder() = default;
    ~DemoRecorder();  // an unfinished recording is abandoned: its new file is removed
    DemoRecorder(const DemoRecorder&) = delete;
    DemoRecorder& operator=(const DemoRecorder&) = delete;

    // Opens the new file and writes the header; false with the reason in *error.
    bool begin(const std::string& path, const std::string& gameVersion, uint32_t seed, std::string* error);
    // The arrow keys the hero sees at `tick` (bit per key from Demo::kFirstKey); ticks in order.
    void record(int32_t tick, unsigned heldKeys);
    // Writes the end line after `ticks` ticks and renames the file into place; false with the
    // reason in *error, and the target untouched, when any write failed.
    bool finish(int32_t ticks, std::string* error);

    bool recording() const { return file_ != nullptr; }
    const std::string& path() const { return path_; }

private:
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string newPath_;
    unsigned held_ = 0;
    bool failed_ = false;
};
