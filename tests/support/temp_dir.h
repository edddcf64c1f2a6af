// A private folder for the files a test writes; removed with everything in it.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace imagetest {

class TempDir {
public:
    TempDir() {
        char pattern[] = "/tmp/velmor-image-XXXXXX";
        const char* made = mkdtemp(pattern);
        EXPECT_NE(made, nullptr);
        dir_ = made ? made : "/tmp";
    }
    ~TempDir() {
        const std::string command = "rm -rf '" + dir_ + "'";
        if (std::system(command.c_str()) != 0) ADD_FAILURE() << "could not remove " << dir_;
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string path(const std::string& name) const { return dir_ + "/" + name; }

    // Writes the bytes to name and gives the full path.
    std::string write(const std::string& name, const std::vector<unsigned char>& bytes) const {
        const std::string full = path(name);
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
