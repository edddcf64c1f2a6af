// A private file that a fuzz target rewrites with each input, so the readers' file paths run.
#pragma once
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

class FuzzFile {
public:
    // One file per process, so parallel fuzzing jobs do not share it; removed at exit.
    explicit FuzzFile(const char* extension) {
        const char* dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        path_ = std::string(dir) + "/velmor-fuzz-" + std::to_string(getpid()) + extension;
    }
    ~FuzzFile() { unlink(path_.c_str()); }

    // Replaces the file's content; aborts when it cannot, since every later run would be void.
    const char* write(const uint8_t* data, size_t size) {
        const int fd = open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) std::abort();
        size_t done = 0;
        while (done < size) {
            const ssize_t n = ::write(fd, data + done, size - done);
            if (n <= 0) std::abort();
            done += static_cast<size_t>(n);
        }
        close(fd);
        return path_.c_str();
    }

private:
    std::string path_;
};
