// Building and deleting play-throughs back to back, as New and Esc do: every texture, display
// list and sound goes with its PlayState, and nothing piles up.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "play_fixture.h"

namespace {

using playtest::PlayTest;

// GL hands out texture and list names in increasing order (Mesa does), so whatever a
// play-through makes, a field added tomorrow included, lies between a name taken just before it
// and one taken just after: asked name by name, without a list of its fields here.
struct NameRange {
    unsigned textureFrom = 0, textureTo = 0, listFrom = 0, listTo = 0;
};

unsigned FreshTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glDeleteTextures(1, &name);
    return name;
}

unsigned FreshList() {
    const GLuint name = glGenLists(1);
    glDeleteLists(name, 1);
    return name;
}

struct Alive {
    int textures = 0, lists = 0;
};

Alive AliveIn(const NameRange& r) {
    Alive a;
    for (unsigned name = r.textureFrom + 1; name < r.textureTo; ++name) a.textures += glIsTexture(name) ? 1 : 0;
    for (unsigned name = r.listFrom + 1; name < r.listTo; ++name) a.lists += glIsList(name) ? 1 : 0;
    return a;
}

size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// Resident memory after handing freed blocks back to the system, so that only what is still in
// use (by us or the driver outside malloc) counts.
long ResidentBytes() {
    malloc_trim(0);
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(statm);
    }
    return resident * 4096;
}

TEST_F(PlayTest, TwoHundredPlayThroughsLeaveNoNameChunkOrMemoryBehind) {
    auto cycle = [this](bool check) {
        NameRange made;
        made.textureFrom = FreshTexture();
        made.listFrom = FreshList();
        play = new PlayState();
        Tick();
        play->draw();
        made.textureTo = FreshTexture();
        made.listTo = FreshList();
        if (check) {
            const Alive during = AliveIn(made);
            // Every picture is there to be found, and lists with them, or finding none after
            // the delete would prove nothing.
            ASSERT_GE(during.textures, kPlayPictureCount) << "pictures missing from the build folder";
            ASSERT_GT(during.lists, 0);
            for (Mix_Chunk* sound : play->chunks) ASSERT_NE(sound, nullptr);
            ASSERT_NE(Mix_Playing(0), 0);
        }
        delete play;
        play = nullptr;
        if (check) {
            const Alive after = AliveIn(made);
            EXPECT_EQ(after.textures, 0) << "a texture outlived its PlayState";
            EXPECT_EQ(after.lists, 0) << "a display list outlived its PlayState";
            // Freeing the fire loop's chunk is what stops channel 0.
            EXPECT_EQ(Mix_Playing(0), 0) << "the fire loop's chunk was not freed";
        }
    };
    for (int i = 0; i < 3; ++i) cycle(false);  // warm-up: the driver's and mixer's one-off buffers
    // The driver now and then holds a buffer for one play-through and frees it in the next, so a
    // single reading can land on a spike. The least reading over a run of cycles cannot: a leak
    // raises every reading, a spike only one. ctest runs this with LP_NUM_THREADS=0: llvmpipe's
    // render threads would make which deleted textures a finished frame still holds vary by
    // megabytes from run to run.
    constexpr int kCycles = 200, kWindow = 20;
    std::vector<size_t> heap;
    const long residentBefore = ResidentBytes();
    for (int i = 0; i < kCycles; ++i) {
        cycle(true);
        if (HasFatalFailure() || HasFailure()) return;
        heap.push_back(HeapInUse());
    }
    const size_t firstLeast = *std::min_element(heap.begin(), heap.begin() + kWindow);
    const size_t lastLeast = *std::min_element(heap.end() - kWindow, heap.end());
    const long heapGrowth = static_cast<long>(lastLeast) - static_cast<long>(firstLeast);
    const long residentGrowth = ResidentBytes() - residentBefore;
    std::printf("heap growth %ld bytes, resident growth %ld bytes over %d play-throughs\n", heapGrowth, residentGrowth,
                kCycles);
    // The smallest thing a play-through owns, the 64 x 32 chunk picture (8 KB), leaked in each of
    // the 180 cycles between the two windows would be well over a megabyte.
    EXPECT_LT(heapGrowth, 512 * 1024);
    EXPECT_LT(residentGrowth, 4 * 1024 * 1024);
}

}  // namespace
