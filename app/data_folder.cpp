// The installed folder and the executable's relative path to it come from the build
// (VELMOR_INSTALLED_DATA_DIR, VELMOR_DATA_DIR_FROM_BIN); a build without them looks only
// beside the executable.
#include "app/data_folder.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/one_line.h"

namespace fs = std::filesystem;

// Collects the candidates in order of preference, which matters because FirstDataFolder stops at
// the first match. An empty executable path leaves only the installed folder, if the build names
// one.
std::vector<std::string> DataFolderCandidates(const std::string& executable) {
    std::vector<std::string> folders;
    auto add = [&folders](const fs::path& folder) {
        // Normalizing resolves ".." by text alone, without touching the disk:
        // "/opt/v/bin/../share" becomes "/opt/v/share". Folders that do not exist can therefore be
        // listed too.
        const std::string text = folder.lexically_normal().string();
        if (text.empty() || std::find(folders.begin(), folders.end(), text) != folders.end()) return;
        folders.push_back(text);
    };
#ifdef VELMOR_INSTALLED_DATA_DIR
    add(VELMOR_INSTALLED_DATA_DIR);
#endif
    if (!executable.empty()) {
        const fs::path bin = fs::path(executable).parent_path();
#ifdef VELMOR_DATA_DIR_FROM_BIN
        add(bin / VELMOR_DATA_DIR_FROM_BIN);
#endif
        add(bin);
    }
    // lexically_normal keeps a trailing separator on "dir/.." forms; folders read better without.
    for (std::string& f : folders)
        if (f.size() > 1 && f.back() == '/') f.pop_back();
    return folders;
}

bool HoldsGameData(const std::string& folder) {
    // With an error_code the check does not throw for an unreadable or missing folder; it simply
    // yields false.
    std::error_code error;
    return fs::is_regular_file(fs::path(folder) / "pic/GUI/btnnew.jpg", error);
}

std::string FirstDataFolder(const std::vector<std::string>& candidates) {
    for (const std::string& folder : candidates)
        if (HoldsGameData(folder)) return folder;
    return {};
}

std::string ExecutablePath() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : self.string();
}

bool EnterDataFolder(std::FILE* err) {
    std::error_code error;
    // Only the folder pic is looked for here, not the button picture that the candidates must
    // hold.
    if (fs::is_directory("pic", error)) return true;

    const std::vector<std::string> candidates = DataFolderCandidates(ExecutablePath());
    const std::string found = FirstDataFolder(candidates);
    // A folder that holds the data but cannot be entered ends in the message below, like one that
    // was not found.
    if (!found.empty() && chdir(found.c_str()) == 0) return true;

    std::string looked = fs::current_path(error).string();
    for (const std::string& folder : candidates) looked += ", " + folder;
    std::fprintf(err,
                 "velmor: no pic/GUI/btnnew.jpg in %s; start velmor from the folder that holds "
                 "pic/ and sfx/, or install it\n",
                 OneLine(looked).c_str());
    return false;
}
