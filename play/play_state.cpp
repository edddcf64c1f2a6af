// PlayState construction, teardown, asset loading and the paced tick.
#include "play/play_state.h"

#include <GL/glut.h>
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gfx/alpha_bounds.h"
#include "gfx/bitmap_font.h"
#include "gfx/picture_loader.h"
#include "gfx/quad_lists.h"
#include "gfx/texture.h"
#include "input/view_size.h"
#include "platform/clock.h"
#include "platform/display_lists.h"
#include "platform/gl_features.h"
#include "platform/sound_device.h"
#include "platform/worker_threads.h"
#include "play/assist_cues.h"
#include "play/play_options.h"
#include "play/sound_loader.h"

namespace {

constexpr double kTickMilliseconds = 10.0;

}  // namespace

PlayState::PlayState() {
    glutSetCursor(GLUT_CURSOR_NONE);
    soundOn = true;
    font = new BitmapFont();
    seed = playOptions.seedGiven ? playOptions.seed : MillisecondClock();
    world.place(seed);

    // The baseline comes before the slow loading below, so the first update ticks at once.
    if (ReadHighResFrequency(&counterFrequency)) {
        ReadHighResCounter(&lastTickTime);
    } else {
        lastTickTime = static_cast<int64_t>(MillisecondClock());
    }

    loadTextures();
    assist = playOptions.assist;
    if (assist) {
        LoadPictureRun(kWarningPictures, warningTextures);
        cues = new AssistCues();
    }
    buildDisplayLists();
    if (soundOn) loadSounds();
    // SDL_mixer's channel calls read its channel table unchecked, and without an audio device
    // there is none; every chunk is missing then, so channels are asked only about a chunk we hold.
    if (soundOn && chunk(kFireSound) && !ChannelBusy(0)) {
        Mix_PlayChannelTimed(0, chunk(kFireSound), -1, -1);
    }
}

PlayState::~PlayState() {
    const int tileCount = world.level.getTileColumns() * world.level.getTileRows();

    delete font;
    delete cues;
    cues = nullptr;
    font = nullptr;

    for (const PictureRun& run : kPlayPictures) glDeleteTextures(run.count, &textures[run.firstSlot]);
    glDeleteTextures(DoorWarning::kFrames, warningTextures);

    DeleteLists(tileLists, tileCount);
    for (unsigned int first : quadPairs()) DeleteLists(first, 2);

    // Freeing a chunk also stops a channel that plays it, so the fire loop ends here.
    for (Mix_Chunk*& sound : chunks) {
        if (sound) FreeSoundChunk(sound);
        sound = nullptr;
    }
}

int PlayPictureThreads() {
    // Four keep ahead of the uploads; eight were no faster. Without threads the loading
    // thread decodes each picture itself.
    const int cores = WorkerThreadsAvailable();
    if (cores == 0) return 0;
    return std::clamp(cores - 1, 1, 4);
}

void PicturePath(const PictureRun& run, int index, char* path, int size) {
    if (run.count == 1) {
        std::snprintf(path, static_cast<size_t>(size), "%s", run.pattern);
    } else {
        std::snprintf(path, static_cast<size_t>(size), run.pattern, index);
    }
}

void LoadPictureRun(const PictureRun& run, unsigned int* names) {
    char path[64];
    PictureBoundScope bound(run.bound);
    for (int i = 0; i < run.count; ++i) {
        PicturePath(run, i, path, sizeof path);
        LoadTexture(&names[run.firstSlot + i], path);
    }
}

void PlayState::loadTextures() {
    std::vector<std::string> paths;
    std::vector<int> slots;
    std::vector<bool> flames;
    std::vector<PictureBound> bounds;
    char path[64];
    for (const PictureRun& run : kPlayPictures) {
        for (int i = 0; i < run.count; ++i) {
            PicturePath(run, i, path, sizeof path);
            paths.push_back(path);
            bounds.push_back(run.bound);
            slots.push_back(run.firstSlot + i);
            const int frame = run.firstSlot + i - kFirstFlameSlot;
            flames.push_back(frame >= 0 && frame < kFlameFrames);
        }
    }
    // Other cores decode ahead while this thread uploads, in the same order as one LoadTexture
    // after another, with the same lines on stderr. The flames' alpha is measured there too, for
    // the scissor that trims them.
    PictureLoader loader(std::move(paths), PlayPictureThreads(), TakesBgraRows(), flames, std::move(bounds));
    for (size_t i = 0; i < slots.size(); ++i) {
        const int frame = slots[i] - kFirstFlameSlot;
        Image* image = loader.take(i, flames[i] ? &flameAlpha[frame] : nullptr);
        if (!image) continue;
        if (UploadTexture(&textures[slots[i]], image) && flames[i]) flameAlphaTexture[frame] = textures[slots[i]];
    }
    // The tiles are drawn texel for pixel at whole-unit camera positions, where linear filtering
    // weighs one texel fully: nearest gives the same pixels for far less work in software GL.
    for (int tile = 0; tile < world.level.getTileColumns() * world.level.getTileRows(); ++tile) {
        const unsigned int texture = textures[kFirstTileSlot + tile];
        if (texture == 0) continue;
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
}

void PlayState::buildDisplayLists() {
    tileLists = BuildTileLists(world.level.getTileColumns(), world.level.getTileRows());
    heroQuads = buildQuadPair(0, 0, kHeroSprite.width, kHeroSprite.height);
    boxQuads = buildQuadPair(0, 0, kBoxSprite.width, kBoxSprite.height);
    iconQuads = buildQuadPair(0, 0, kHealthIconSize, kHealthIconSize);
    barQuads = buildQuadPair(0, 0, kHealthBarWidth, kHealthBarHeight);
    doorQuads = buildQuadPair(0, 0, kDoorSprite.width, kDoorSprite.height);
    doorwayQuads = buildQuadPair(0, 0, kDoorwayWidth, kDoorwayHeight);
    flameQuads = buildQuadPair(0, 0, kFlameSprite.width, kFlameSprite.height);
    chunkQuads = buildQuadPair(0, 0, kChunkSprite.width, kChunkSprite.height);
    spotQuads = buildQuadPair(0, 0, kRubbleWidth, kRubbleHeight);
    screenQuads = buildQuadPair(0, 0, kViewWidth, kViewHeight);
}

unsigned int PlayState::buildQuadPair(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return BuildQuadPair(x1, y1, x2, y2);
}

void PlayState::loadSounds() {
    chunks[kWalkSound - kFirstSoundSlot] = LoadSound("sfx/walk.wav");
    chunks[kHitSound - kFirstSoundSlot] = LoadSound("sfx/hit.wav");
    chunks[kFireSound - kFirstSoundSlot] = LoadSound("sfx/fire.wav");
    chunks[kExplodeSound - kFirstSoundSlot] = LoadSound("sfx/explode.wav");
}

void PlayState::playOnce(int channel, int slot) {
    Mix_Chunk* sound = chunk(slot);
    if (sound && !ChannelBusy(channel)) Mix_PlayChannelTimed(channel, sound, 0, -1);
}

void PlayState::playSounds(const TickEvents& events) {
    // Only the fire loop plays on channel 0; without its chunk there is nothing to stop.
    if (events.fireLoopHalts && chunk(kFireSound)) Mix_HaltChannel(0);
    if (!soundOn) return;
    if (events.stepSound) playOnce(1, kWalkSound);
    if (events.hitSound) playOnce(2, kHitSound);
    if (events.explosionSound) playOnce(3, kExplodeSound);
}

void PlayState::update(const TickInput& input) {
    // Busy-wait: ticks must be at least 10 ms apart, with the finest clock there is; unless the
    // main loop already spaces them (the web's), or a timing run wants them back to back.
    if (playOptions.unpaced || playOptions.loopPaced) {
        if (!ReadHighResCounter(&counterNow)) counterNow = static_cast<int64_t>(MillisecondClock());
    } else if (ReadHighResCounter(&counterNow)) {
        while (static_cast<double>(counterNow - lastTickTime) / static_cast<double>(counterFrequency) * 1000.0 <
               kTickMilliseconds) {
            ReadHighResCounter(&counterNow);
        }
    } else {
        while (counterNow - lastTickTime < 10) {
            counterNow = static_cast<int64_t>(MillisecondClock());
        }
    }
    lastTickTime = counterNow;

    // The hint watches the same keys the world is told.
    if (cues && !world.ended()) cues->noteKeys(input);
    playSounds(world.advance(input));
    glutPostRedisplay();
}
