// mkstemp creates with O_EXCL, so the new name is ours alone; rename then replaces whatever
// stands at the target, a link included, without following it.
#include "platform/new_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

std::FILE* CreateFileBeside(const std::string& path, std::string* newPath, std::string* error) {
    const std::string pattern = path + ".XXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int fd = mkstemp(name.data());
    if (fd < 0) {
        *error = "cannot create a file beside " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    fchmod(fd, 0644);  // an ordinary file, not mkstemp's private one
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        *error = std::string("cannot write: ") + std::strerror(errno);
        close(fd);
        unlink(name.data());
        return nullptr;
    }
    *newPath = name.data();
    return file;
}

bool CanWriteFileAt(const std::string& path, std::string* error) {
    struct stat info;
    if (stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        *error = "it is a folder";
        return false;
    }
    std::string newPath;
    std::FILE* file = CreateFileBeside(path, &newPath, error);
    if (!file) return false;
    std::fclose(file);
    unlink(newPath.c_str());
    return true;
}
