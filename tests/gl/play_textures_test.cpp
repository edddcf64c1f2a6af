// The play state's pictures, decoded on several threads, reach GL as one LoadTexture after
// another would make them: the same texels (the opaque tiles widened to BGRA, alpha 255), names
// made in load order, and the same failure lines in the same order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "gfx/texture.h"
#include "play_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using playtest::PlayTest;
using Bytes = std::vector<unsigned char>;

struct Picture {
    int slot;
    std::string path;
};

std::vector<Picture> PlayPictures() {
    std::vector<Picture> pictures;
    char path[64];
    for (const PictureRun& run : kPlayPictures) {
        for (int i = 0; i < run.count; ++i) {
            PicturePath(run, i, path, sizeof path);
            pictures.push_back({run.firstSlot + i, path});
        }
    }
    return pictures;
}

struct Level0 {
    GLint width = 0, height = 0, internalFormat = 0;
    Bytes rgba;
};

Level0 Read(GLuint texture) {
    Level0 level;
    glBindTexture(GL_TEXTURE_2D, texture);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &level.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &level.height);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_INTERNAL_FORMAT, &level.internalFormat);
    level.rgba.resize(static_cast<size_t>(level.width) * level.height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.rgba.data());
    return level;
}

TEST_F(PlayTest, PicturesArriveAsOneLoadTextureAfterAnotherWouldMakeThem) {
    play = new PlayState();
    const std::vector<Picture> pictures = PlayPictures();
    ASSERT_EQ(pictures.size(), size_t{kPlayPictureCount});
    GLuint previous = 0;
    for (const Picture& p : pictures) {
        SCOPED_TRACE(p.path);
        const GLuint made = play->texture(p.slot);
        ASSERT_NE(made, 0u) << "picture missing from the build folder";
        // glGenTextures hands out rising names: rising in load order means today's upload order.
        EXPECT_GT(made, previous);
        previous = made;

        GLuint alone = 0;
        ASSERT_TRUE(LoadTexture(&alone, p.path.c_str()));
        const Level0 expected = Read(alone);
        const Level0 actual = Read(made);
        glDeleteTextures(1, &alone);
        EXPECT_EQ(actual.width, expected.width);
        EXPECT_EQ(actual.height, expected.height);
        // Internal format 4, as LoadTexture gives a four-channel picture; the widened tiles are
        // unsized GL_RGBA, which lets the driver keep their BGRA rows as they come.
        const bool tile = p.path.find(".jpg") != std::string::npos;
        EXPECT_EQ(actual.internalFormat, tile ? GL_RGBA : 4);
        EXPECT_TRUE(actual.rgba == expected.rgba);
    }
}

TEST_F(PlayTest, MissingPicturesPrintTheirLinesInLoadOrder) {
    // A folder with a few of the pictures: the others fail, interleaved with ones that load.
    imagetest::TempDir dir;
    const std::vector<Picture> pictures = PlayPictures();
    std::string expected;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const std::string& path = pictures[i].path;
        if (i % 5 == 2) {
            std::filesystem::create_directories(std::filesystem::path(dir.path(path)).parent_path());
            std::filesystem::copy_file(path, dir.path(path));
            continue;
        }
        const bool jpeg = path.find(".jpg") != std::string::npos;
        expected += std::string(jpeg ? "Unable to load JPG File!: " : "Unable to load TGA File!: ") + path + "\n";
    }
    const std::filesystem::path home = std::filesystem::current_path();
    ASSERT_EQ(chdir(dir.path("").c_str()), 0);
    testing::internal::CaptureStderr();
    play = new PlayState();
    const std::string lines = testing::internal::GetCapturedStderr();
    std::filesystem::current_path(home);

    EXPECT_EQ(lines, expected);
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(play->texture(pictures[i].slot) != 0, i % 5 == 2) << pictures[i].path;
    }
}

}  // namespace
