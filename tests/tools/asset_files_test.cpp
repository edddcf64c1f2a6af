// Every picture the play state and the menu load exists and reads back through the game's
// readers with the size and channel count the game draws it with.
#include <gtest/gtest.h>

#include <set>

#include "play/play_state.h"
#include "tests/tools/asset_picture.h"

namespace {
using assettest::Load;
using assettest::Numbered;

struct PictureSet {
    const char* folder;  // numbered files 00.. in this folder, or one file when count is 0
    int count;
    const char* ext;
    int width, height, components;
};

const PictureSet kPictures[] = {
    {"pic/back/level1/", 16, "jpg", 512, 512, 3}, {"pic/hero/stay/", 4, "tga", 128, 256, 4},
    {"pic/hero/run/", 15, "tga", 128, 256, 4},    {"pic/hero/jump/", 12, "tga", 128, 256, 4},
    {"pic/hero/couch/", 17, "tga", 128, 256, 4},  {"pic/GUI/font00.tga", 0, "", 256, 256, 4},
    {"pic/GUI/health.tga", 0, "", 64, 64, 4},     {"pic/box/", 2, "tga", 128, 128, 4},
    {"pic/expdoor/", 18, "tga", 128, 256, 4},     {"pic/expdoor/warn/", 24, "tga", 128, 256, 4},
    {"pic/expdoor/hot/", 4, "tga", 128, 256, 4},  {"pic/wall/dust/", 16, "tga", 128, 128, 4},
    {"pic/wall/mark/", 3, "tga", 128, 32, 4},     {"pic/flame/", 16, "tga", 256, 256, 4},
    {"pic/wall/00.tga", 0, "", 64, 32, 4},        {"pic/wall/01.tga", 0, "", 128, 64, 4},
    {"pic/GUI/btnnew.jpg", 0, "", 256, 64, 3},    {"pic/GUI/btnexit.jpg", 0, "", 256, 64, 3},
    {"pic/GUI/btnglow.jpg", 0, "", 256, 64, 3},   {"pic/back/menuback.jpg", 0, "", 512, 512, 3},
    {"pic/GUI/icon.tga", 0, "", 64, 64, 4},
};

std::vector<std::string> Paths(const PictureSet& set) {
    std::vector<std::string> paths;
    if (set.count == 0) paths.push_back(set.folder);
    for (int i = 0; i < set.count; ++i) paths.push_back(Numbered(set.folder, i, set.ext));
    return paths;
}

TEST(AssetFiles, EveryPictureReadsBackWithItsSizeAndChannels) {
    for (const PictureSet& set : kPictures) {
        for (const std::string& path : Paths(set)) {
            SCOPED_TRACE(path);
            assettest::ImagePtr img = Load(path);
            ASSERT_NE(img, nullptr);
            EXPECT_EQ(img->width, set.width);
            EXPECT_EQ(img->height, set.height);
            EXPECT_EQ(img->components, set.components);
        }
    }
}

// Raw TGA headers: 32-bit with 8 alpha bits; both packings occur; only the font is stored top row first.
TEST(AssetFiles, SpritesUseBothPackingsAndTheFontAloneIsStoredTopFirst) {
    std::set<int> types;
    for (const PictureSet& set : kPictures) {
        for (const std::string& path : Paths(set)) {
            if (path.compare(path.size() - 4, 4, ".tga") != 0) continue;
            SCOPED_TRACE(path);
            std::vector<unsigned char> bytes = assettest::ReadBytes(path);
            ASSERT_GE(bytes.size(), 18u);
            types.insert(bytes[2]);
            EXPECT_TRUE(bytes[2] == 2 || bytes[2] == 10);
            EXPECT_EQ(bytes[16], 32);
            EXPECT_EQ(bytes[17] & 0x0F, 8);
            bool topFirst = (bytes[17] & 0x20) != 0;
            EXPECT_EQ(topFirst, path == "pic/GUI/font00.tga");
        }
    }
    EXPECT_EQ(types, (std::set<int>{2, 10}));
}
// The heap kept before a play-through must hold the driver's copies of all its pictures, at four
// bytes a texel; grown pictures would otherwise bring the page faults back to New.
TEST(AssetFiles, PlayPicturesFitTheHeapKeptForThem) {
    size_t bytes = 0;
    for (const PictureRun& run : kPlayPictures) {
        for (int i = 0; i < run.count; ++i) {
            char path[64];
            PicturePath(run, i, path, sizeof path);
            assettest::ImagePtr img = Load(path);
            ASSERT_NE(img, nullptr) << path;
            bytes += static_cast<size_t>(img->width) * static_cast<size_t>(img->height) * 4;
        }
    }
    EXPECT_LE(bytes, kPlayTextureBytes);
}

}  // namespace
