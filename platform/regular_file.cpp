// Non-blocking open, then fstat on the descriptor, so what is checked is what gets read.
#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

int OpenRegularFile(const char* path, uint64_t* size) {
    if (!path) return -1;
    // Without O_NONBLOCK, opening a FIFO blocks until something writes to it.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        close(fd);
        errno = EINVAL;
        return -1;
    }
    // Regular files ignore O_NONBLOCK, but clearing it keeps every later read an ordinary one.
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    if (size) *size = static_cast<uint64_t>(info.st_size);
    return fd;
}

FILE* OpenRegularStream(const char* path, uint64_t* size) {
    const int fd = OpenRegularFile(path, size);
    if (fd < 0) return nullptr;
    FILE* file = fdopen(fd, "rb");
    if (!file) close(fd);
    return file;
}
