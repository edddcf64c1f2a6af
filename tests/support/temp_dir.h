// A private folder for the files a test writes; removed with everything in it.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace imagetest {

class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/velmor-test-XXXXXX";
        const char* made = mkdtemp(pattern);
        EXPECT_NE(made, nullptr) << "no temporary folder";
        // Without a folder of our own the test writes nowhere and removes nothing.
        if (made) dir_ = made;
    }
    ~TempDir() {
        if (dir_.empty()) return;
        std::error_code error;
        std::filesystem::remove_all(dir_, error);
        if (error) ADD_FAILURE() << "could not remove " << dir_ << ": " << error.message();
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder itself; empty when it could not be made.
    const std::string& folder() const { return dir_; }
    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    // Writes the bytes to name and gives the full path.
    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) const {
        const std::string full = path(name);
        if (dir_.empty()) return full;  // already reported by the constructor
        FILE* file = std::fopen(full.c_str(), "wb");
        EXPECT_NE(file, nullptr) << full;
        if (!file) return full;
        if (!bytes.empty()) {
            EXPECT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
        }
        std::fclose(file);
        return full;
    }

private:
    std::string dir_;
};

}  // namespace imagetest
