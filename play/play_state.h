// One play-through: the level, the hero, the hazards, their pictures, sounds and display lists,
// advanced in fixed ticks of at least 10 ms and drawn frame by frame.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/box.h"
#include "game/door_warning.h"
#include "game/exploding_door.h"
#include "game/falling_debris.h"
#include "game/sprite_layout.h"
#include "game/world.h"
#include "gfx/alpha_bounds.h"
#include "gfx/bitmap_font.h"
#include "gfx/picture_limit.h"
#include "input/tick_input.h"

class AssistCues;
class Flame;
class Hero;
class ReplaceProgram;
struct Mix_Chunk;

// Asset slots, one numbering for pictures and sounds: pictures 0 to 105 hold GL texture
// names, sounds 106 to 109 SDL_mixer chunks.
constexpr int kFirstTileSlot = 0;  // + row * columns + column, row 0 at the bottom
constexpr int kTileSlots = 16;  // the level's 4 x 4 tiles
constexpr int kFirstHeroSlot = 16;  // + Hero::frame
constexpr int kFontSlot = 66;
constexpr int kHealthSlot = 67;
constexpr int kFirstBoxSlot = 68;  // + Box::variant
constexpr int kFirstDoorSlot = 70;  // + ExplodingDoor::frame
constexpr int kFirstFlameSlot = 88;  // + Flame::frame
constexpr int kChunkSlot = 104;
constexpr int kRubbleSlot = 105;
constexpr int kTextureSlots = 106;

// The sounds follow the pictures.
constexpr int kFirstSoundSlot = kTextureSlots;
constexpr int kWalkSound = kFirstSoundSlot;  // channel 1
constexpr int kHitSound = kFirstSoundSlot + 1;  // channel 2
constexpr int kFireSound = kFirstSoundSlot + 2;  // channel 0, looping
constexpr int kExplodeSound = kFirstSoundSlot + 3;  // channel 3
constexpr int kSoundSlots = 4;

// A run of pictures in consecutive slots: "<pattern>" with the run's index as %02d, or the
// pattern as it stands for a run of one. No picture of the run may be larger than bound: twice
// as wide and twice as high as the largest the game ships for it, room enough for sharper
// pictures, and a limit on what a replaced file can cost.
struct PictureRun {
    int firstSlot;
    int count;
    const char* pattern;
    PictureBound bound;
};

// Every picture of a play-through, in the order they are loaded; the teardown releases the same runs.
inline constexpr PictureRun kPlayPictures[] = {
    {kChunkSlot, 1, "pic/wall/00.tga", {128, 64}},
    {kRubbleSlot, 1, "pic/wall/01.tga", {256, 128}},
    {kFirstFlameSlot, kFlameFrames, "pic/flame/%02d.tga", {512, 512}},
    {kFirstBoxSlot, kBoxVariants, "pic/box/%02d.tga", {256, 256}},
    {kFirstDoorSlot, kDoorFrames, "pic/expdoor/%02d.tga", {256, 512}},
    {kFontSlot, 1, kFontPicture, {512, 512}},
    {kHealthSlot, 1, "pic/GUI/health.tga", {128, 128}},
    {kFirstTileSlot, kTileSlots, "pic/back/level1/%02d.jpg", {1024, 1024}},
    {kFirstHeroSlot + kHeroStand.first, kHeroStand.count, "pic/hero/stay/%02d.tga", {256, 512}},
    {kFirstHeroSlot + kHeroRun.first, kHeroRun.count, "pic/hero/run/%02d.tga", {256, 512}},
    {kFirstHeroSlot + kHeroJump.first, kHeroJump.count, "pic/hero/jump/%02d.tga", {256, 512}},
    {kFirstHeroSlot + kHeroCrouch.first, kHeroCrouch.count, "pic/hero/couch/%02d.tga", {256, 512}},
};

// The picture slots that hold no picture; every other one belongs to exactly one run.
constexpr int kFirstEmptySlot = 64, kEmptySlots = 2;

namespace slotcheck {
// How many runs hold the slot.
constexpr int RunsHolding(int slot) {
    int holders = 0;
    for (const PictureRun& run : kPlayPictures) {
        if (slot >= run.firstSlot && slot < run.firstSlot + run.count) ++holders;
    }
    return holders;
}
constexpr bool EachSlotHeldOnce() {
    for (int slot = 0; slot < kTextureSlots; ++slot) {
        const bool empty = slot >= kFirstEmptySlot && slot < kFirstEmptySlot + kEmptySlots;
        if (RunsHolding(slot) != (empty ? 0 : 1)) return false;
    }
    return true;
}
constexpr bool RunsWithinPictureSlots() {
    for (const PictureRun& run : kPlayPictures) {
        if (run.count < 1 || run.firstSlot < 0 || run.firstSlot + run.count > kTextureSlots) return false;
    }
    return true;
}
}  // namespace slotcheck
static_assert(slotcheck::RunsWithinPictureSlots(), "a picture run reaches outside the picture slots");
static_assert(slotcheck::EachSlotHeldOnce(), "picture runs overlap, or leave a slot without a picture");
// So a play-through loads this many pictures.
constexpr int kPlayPictureCount = kTextureSlots - kEmptySlots;

// What the play-through's pictures can take at four bytes a pixel with every one at its bound
// (114.7 MiB): the most that replaced files can make of them.
inline constexpr size_t kPlayPictureBudgetBytes = size_t{120} << 20;
constexpr size_t PlayPicturesAtBound() {
    size_t bytes = 0;
    for (const PictureRun& run : kPlayPictures)
        bytes += static_cast<size_t>(run.count) * static_cast<size_t>(run.bound.width) *
                 static_cast<size_t>(run.bound.height) * 4;
    return bytes;
}
static_assert(PlayPicturesAtBound() <= kPlayPictureBudgetBytes, "the pictures' bounds exceed their budget");

// What the driver's copies of those pictures take at four bytes a texel (28.7 MiB today), with
// room to spare: the heap is kept that large before a play-through starts.
inline constexpr size_t kPlayTextureBytes = size_t{32} << 20;
// And what each decoding thread's heap holds at most during the load: a tile as read and widened,
// and the pictures done but not yet taken.
inline constexpr size_t kPlayDecoderHeapBytes = size_t{8} << 20;

// How many threads decode the play pictures on this machine.
int PlayPictureThreads();

// Assist mode's door warnings, loaded only with assist on; their slots count from 0 in
// PlayState::warningTextures, apart from the game's own table.
inline constexpr PictureRun kWarningPictures = {0, DoorWarning::kFrames, "pic/expdoor/warn/%02d.tga", {256, 512}};

// The file of picture index (0 to count - 1) of a run, written into path.
void PicturePath(const PictureRun& run, int index, char* path, int size);
// Loads a run one picture after another, within its bound, into names[firstSlot + i]; for the
// few pictures that are not worth the play-through's decoding threads.
void LoadPictureRun(const PictureRun& run, unsigned int* names);

class PlayState {
public:
    PlayState();
    ~PlayState();
    PlayState(const PlayState&) = delete;
    PlayState& operator=(const PlayState&) = delete;

    // Waits until at least 10 ms have passed since the last tick (unless the options say
    // unpaced), then advances the world by exactly one tick with these keys and plays what it
    // did.
    void update(const TickInput& input);
    // Draws one whole frame and swaps the buffers.
    void draw();

    void loadTextures();
    void buildDisplayLists();
    unsigned int buildQuadPair(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    // The first list of every quad pair that buildDisplayLists made; the teardown deletes these.
    std::array<unsigned int, 10> quadPairs() const {
        return {heroQuads,    boxQuads,   iconQuads,  barQuads,  doorQuads,
                doorwayQuads, flameQuads, chunkQuads, spotQuads, screenQuads};
    }
    void loadSounds();

    // The tiles under the camera, through the program when one is given (and left off after),
    // else fixed-function.
    void drawBackground(const ReplaceProgram* program = nullptr);
    void drawObjects();
    void drawDoor(const ExplodingDoor* door);
    void drawDebris(const FallingDebris* debris);
    void drawChunk(const FallingDebris* debris);  // the falling chunk alone, if one falls
    void drawBox(const Box* box);
    void drawHero(const Hero* hero);
    void drawFlame(const Flame* flame);
    void drawHud(const Hero* hero);
    // Assist mode: the warning over a door from its trigger to its burst.
    void drawDoorWarning(const ExplodingDoor* door);
    // "PAUSED" in the game's font over the frame, in screen coordinates.
    void drawPausedBanner();

    // The texture name in a picture slot, below kTextureSlots, or the chunk in a sound slot.
    unsigned int texture(int slot) const { return textures[slot]; }
    Mix_Chunk* chunk(int slot) const { return chunks[slot - kFirstSoundSlot]; }

    bool soundOn = false;
    World world;  // its fire draws from rand() before the seed is set
    BitmapFont* font = nullptr;
    int64_t counterNow = 0;
    int64_t lastTickTime = 0;
    int64_t counterFrequency = 0;
    uint32_t seed = 0;  // what rand() was seeded with
    unsigned int tileLists = 0;
    unsigned int heroQuads = 0;
    unsigned int boxQuads = 0;
    unsigned int iconQuads = 0;
    unsigned int barQuads = 0;
    unsigned int doorQuads = 0;
    unsigned int doorwayQuads = 0;
    unsigned int flameQuads = 0;
    unsigned int chunkQuads = 0;
    unsigned int spotQuads = 0;
    unsigned int screenQuads = 0;
    // The slot table in two typed halves (a chunk pointer does not fit a texture name), numbered as one.
    unsigned int textures[kTextureSlots] = {};
    Mix_Chunk* chunks[kSoundSlots] = {};
    bool assist = false;  // from playOptions at construction
    unsigned int warningTextures[DoorWarning::kFrames] = {};
    AssistCues* cues = nullptr;  // owned; made with assist on
    // Where each flame picture shows, and the texture it was read for: a slot that holds another
    // texture (a test's) is drawn whole.
    AlphaBounds flameAlpha[kFlameFrames];
    unsigned int flameAlphaTexture[kFlameFrames] = {};
    // The pause, kept by the shell (app/play_pause.h): no tick runs while it is set, and the
    // frame shows the banner.
    bool paused = false;

private:
    void playOnce(int channel, int slot);
    void playSounds(const TickEvents& events);
    // The cues to draw: none while assist is off.
    const AssistCues* shownCues() const { return assist ? cues : nullptr; }
    // True when the flame's picture lies wholly off the screen.
    bool flameOutOfView(const Flame* flame) const;
};
