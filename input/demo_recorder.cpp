// The new file is made with mkstemp in the target's folder, so the rename stays on one file system.
#include "input/demo_recorder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "input/demo.h"

// Turns the arrow keys held at each tick into a text demo by writing only the differences. begin
// opens the temporary file and resets the state, record compares each tick's bits with held_, and
// finish closes the file and renames it. A non-null file_ marks a recording in progress. A failed
// write is only noted in failed_ until finish reports it.
DemoRecorder::~DemoRecorder() {
    if (!file_) return;
    std::fclose(file_);
    std::remove(newPath_.c_str());
}

bool DemoRecorder::begin(const std::string& path, const std::string& gameVersion, uint32_t seed, std::string* error) {
    if (file_) {
        *error = "already recording";
        return false;
    }
    std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    // mkstemp fills in the X's in place, so it needs a writable, terminated buffer.
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        *error = "cannot create a file beside " + path + ": " + std::strerror(errno);
        return false;
    }
    fchmod(fd, 0644);  // an ordinary file, not mkstemp's private one
    file_ = fdopen(fd, "w");
    if (!file_) {
        *error = std::string("cannot write: ") + std::strerror(errno);
        close(fd);
        std::remove(name.data());
        return false;
    }
    path_ = path;
    newPath_ = name.data();
    held_ = 0;
    failed_ = false;
    const std::string header = Demo::HeaderText(gameVersion, seed);
    failed_ = std::fputs(header.c_str(), file_) < 0;
    return true;
}

void DemoRecorder::record(int32_t tick, unsigned heldKeys) {
    if (!file_) return;
    for (int key = Demo::kFirstKey; key <= Demo::kLastKey; ++key) {
        const unsigned bit = 1u << (key - Demo::kFirstKey);
        // With held_ 1 and heldKeys 2, key 100 gets a change with down false and key 101 one with
        // down true.
        if ((held_ & bit) == (heldKeys & bit)) continue;
        const std::string line = Demo::ChangeLine({tick, key, (heldKeys & bit) != 0});
        if (std::fputs(line.c_str(), file_) < 0) failed_ = true;
    }
    held_ = heldKeys;
}

bool DemoRecorder::finish(int32_t ticks, std::string* error) {
    if (!file_) {
        *error = "not recording";
        return false;
    }
    const std::string end = Demo::EndLine(ticks);
    if (std::fputs(end.c_str(), file_) < 0) failed_ = true;
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (std::fflush(file_) != 0 || fsync(fileno(file_)) != 0) failed_ = true;
    const int savedErrno = errno;
    if (std::fclose(file_) != 0) failed_ = true;
    // Cleared on failure too, so the destructor does not close the stream twice and begin can
    // start again.
    file_ = nullptr;
    if (failed_) {
        *error = std::string("writing failed: ") + std::strerror(savedErrno);
        std::remove(newPath_.c_str());
        return false;
    }
    if (std::rename(newPath_.c_str(), path_.c_str()) != 0) {
        *error = "cannot rename " + newPath_ + " to " + path_ + ": " + std::strerror(errno);
        std::remove(newPath_.c_str());
        return false;
    }
    return true;
}
