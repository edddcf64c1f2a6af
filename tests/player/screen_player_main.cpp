// velmor_screen_player: plays seeded play-throughs in a real PlayState, deciding only from the
// frames it draws, one look every 0.3 s of game time, and says how each ended and where.
// Not a test that must pass: a measure of what a player who reads the screen can do.
// Usage (in the build folder, with a display): velmor_screen_player [--assist] [first [last]]
//   VELMOR_PLAYER_SHOTS=<folder> leaves the frame of every look that ends a run there.
//   VELMOR_PLAYER_DEBUG=1 prints each reading beside the world's state.
//   VELMOR_PLAYER_FRAMES=<folder> leaves the frame of every look there.
#include <GL/freeglut.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/display.h"
#include "game/camera.h"
#include "game/fire_grid.h"
#include "game/hero.h"
#include "game/debris_warning.h"
#include "game/door_warning.h"
#include "game/assist_layout.h"
#include "game/box.h"
#include "game/fire_behind.h"
#include "input/input_state.h"
#include "input/tick_input.h"
#include "play/play_options.h"
#include "play/play_state.h"
#include "tests/player/screen_player.h"
#include "tests/player/screen_reader.h"

namespace {

using screenplayer::Frame;

// The player's own kLook is a separate constant of the same value: it reckons with 90 units of
// walking between looks, so changing one without the other would make its timing wrong.
constexpr int32_t kLookTicks = 30;
// A run in which he neither dies nor wins by this tick ends here and is reported as stuck.
constexpr int32_t kTickLimit = 20000;

// Shared by Grab, which fills it, and by the reader and SaveFrame, which use whatever was drawn
// last; draw before relying on it.
Frame lastFrame;
// Rows arrive bottom first, as OpenGL gives them, and alignment 1 keeps them free of padding. In a
// double-buffered window the read is from the back buffer by default, so it has to come before a
// swap.
void Grab(const PlayState&) {
    lastFrame.rgb.assign(static_cast<size_t>(Frame::kWidth) * Frame::kHeight * 3, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, Frame::kWidth, Frame::kHeight, GL_RGB, GL_UNSIGNED_BYTE, lastFrame.rgb.data());
}


// The empty building, drawn by the game's own background pass window by window.
screenplayer::Building DrawBuilding(PlayState& play) {
    screenplayer::Building b;
    b.rgb.assign(static_cast<size_t>(screenplayer::Building::kSize) * screenplayer::Building::kSize * 3, 0);
    std::vector<unsigned char> window(800 * 600 * 3);
    // The last offsets are chosen so that the windows end at 2048 both ways (1448 + 600 and 1248 +
    // 800). They overlap their neighbours, and the shared pixels are simply written again.
    for (int oy : {0, 600, 1200, 1448}) {
        for (int ox : {0, 800, 1248}) {
            glClear(GL_COLOR_BUFFER_BIT);
            glMatrixMode(GL_MODELVIEW);
            // Without the reset, each window's translation would add to the one before.
            glLoadIdentity();
            // The pass leaves out tiles by the world's camera, so it is set to the same place.
            play.world.camera.setX(static_cast<float>(-ox));
            play.world.camera.setY(static_cast<float>(-oy));
            glTranslatef(static_cast<float>(-ox), static_cast<float>(-oy), 0);
            play.drawBackground();
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            glReadPixels(0, 0, 800, 600, GL_RGB, GL_UNSIGNED_BYTE, window.data());
            for (int y = 0; y < 600; ++y) {
                // Window row 0 is the bottom one and goes to building row oy, so the building is
                // kept bottom up like the frames it is compared with. Row 599 of the window at
                // 1448 becomes row 2047.
                std::memcpy(&b.rgb[(static_cast<size_t>(y + oy) * screenplayer::Building::kSize + ox) * 3],
                            &window[static_cast<size_t>(y) * 800 * 3], 800 * 3);
            }
        }
    }
    // This same PlayState goes on to be played as the first run, so the camera must not stay at
    // the last window.
    play.world.camera.setX(0);
    play.world.camera.setY(0);
    return b;
}

// Several keys can be held at once: 6 gives up and right together.
TickInput Held(int bits) {
    TickInput keys;
    keys.left = bits & screenplayer::Keys::kLeft;
    keys.up = bits & screenplayer::Keys::kUp;
    keys.right = bits & screenplayer::Keys::kRight;
    return keys;
}

// The player's own storey formula. A floor line itself counts to the storey below it: 1526 gives
// 1, while 1525 gives 2.
int FloorOf(int32_t y) { return y > 1775 ? 0 : (1775 - y) / 250 + 1; }

// The folder must exist already; when the file cannot be opened, the frame is skipped without a
// message.
void SaveFrame(const char* folder, const std::string& name) {
    const std::string path = std::string(folder) + "/" + name + ".ppm";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n800 600\n255\n");
    // A PPM starts with its top row, so the bottom-up rows are written from 599 down.
    for (int y = 599; y >= 0; --y) std::fwrite(&lastFrame.rgb[static_cast<size_t>(y) * 800 * 3], 1, 800 * 3, f);
    std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
    bool assist = false;
    unsigned first = 1, last = 40;
    int positional = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--assist") == 0) {
            assist = true;
        } else if (positional == 0) {
            // One number plays just that seed, since it sets both ends; a second moves only the
            // end. So "7" plays seed 7 and "7 12" plays 7 to 12.
            first = last = static_cast<unsigned>(std::atoi(argv[i]));
            ++positional;
        } else {
            last = static_cast<unsigned>(std::atoi(argv[i]));
        }
    }
    const bool debug = std::getenv("VELMOR_PLAYER_DEBUG") != nullptr;
    const char* shots = std::getenv("VELMOR_PLAYER_SHOTS");
    const char* frames = std::getenv("VELMOR_PLAYER_FRAMES");

    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutInitWindowSize(800, 600);
    // This also makes the GL context that the calls below need. The GLUT main loop is not entered;
    // the loop over the seeds draws and updates by itself.
    glutCreateWindow("Velmor screen player");
    // The GL state the game itself sets up, so the frames are the ones it draws.
    InitGLState();
    ResizeView(800, 600);
    glMatrixMode(GL_MODELVIEW);

    playOptions.assist = assist;
    playOptions.unpaced = true;
    playOptions.seedGiven = true;
    playOptions.frameDrawn = Grab;

    screenplayer::Building building;
    int won = 0, runs = 0;
    for (unsigned seed = first; seed <= last; ++seed) {
        ResetInputState();
        playOptions.seed = seed;
        PlayState* play = new PlayState();
        // Drawn once, as it needs a PlayState to draw with, and kept for all later seeds.
        if (building.rgb.empty()) building = DrawBuilding(*play);
        // Reader and player are new for each run because both remember things: the last view, the
        // columns known on each storey, the way he was going.
        screenplayer::ScreenReader reader(building);
        screenplayer::ScreenPlayer player;
        int doorHits = 0, debrisHits = 0, fireTicks = 0;
        int32_t health = play->world.hero.health;
        std::string lastHit = "nothing";
        TickInput keys;
        while (!play->world.hero.dead && !play->world.hero.won && play->world.tick < kTickLimit) {
            // Looks fall on ticks 1, 31, 61 and so on; the keys chosen at one are passed to every
            // update until the next.
            if (play->world.tick % kLookTicks == 1) {  // the first look once the world has begun
                play->draw();
                const screenplayer::Reading seen = reader.read(lastFrame);
                if (frames) SaveFrame(frames, "look-" + std::to_string(seed) + "-" + std::to_string(play->world.tick));
                // The reading is all that the player gets. The world's true values serve the
                // printout and the tally, and passing any of them in here would spoil the measure.
                keys = Held(player.decide(seen).bits);
                if (debug) {
                    const FireBehind fire = FireBehind::Of(play->world.fire, play->world.hero.hitRect);
                    std::printf(
                        "seed %u tick %d: camera %d,%d (%g,%g) hero %s %d,%d (%d,%d) doors %zu marks %zu "
                        "glow %.2f %s (fire %d)\n",
                        seed, play->world.tick, seen.cameraX, seen.cameraY, play->world.camera.getX(),
                        play->world.camera.getY(), seen.heroSeen ? "seen" : "guessed", seen.heroX, seen.heroY,
                        play->world.hero.body.x, play->world.hero.body.y, seen.doors.size(), seen.marks.size(),
                        seen.glow,
                        seen.glowLeft    ? "left"
                        : seen.glowRight ? "right"
                                         : "-",
                        fire.shows ? fire.distance : -1);
                    std::printf("   decided %u: %s\n", keys.bits(), player.why);
                    for (const auto& d : seen.doors) {
                        std::printf("   door %d,%d look %d amount %.2f\n", d.x, d.y, static_cast<int>(d.look),
                                    d.amount);
                    }
                    for (const auto& m : seen.marks)
                        std::printf("   mark %d..%d strength %.2f\n", m.x0, m.x1, m.strength);
                    for (const auto& c : seen.columns) {
                        std::printf("   column %d..%d chunk %d dust %.2f mark %.2f\n", c.x0, c.x1, c.chunkAbove, c.dust,
                                    c.mark);
                    }
                    for (int32_t bx : seen.boxes) std::printf("   box %d\n", bx);
                    for (const Box* box : play->world.boxes) {
                        // The added 1 lifts a crate standing exactly on a floor line into the
                        // storey above that line: 1525 alone would give 2, 1526 gives 1.
                        if (box && FloorOf(box->rect.y + 1) == FloorOf(play->world.hero.body.y)) {
                            std::printf("   (box at %d)\n", box->rect.x);
                        }
                    }
                    for (const FallingDebris* point : play->world.debris) {
                        if (!point || FloorOf(point->y - 214) != FloorOf(play->world.hero.body.y)) continue;
                        // A falling chunk's age is its drop divided by 4 units a tick, so 40 units
                        // down is 10 ticks. The last number is its height above the floor, to
                        // compare with the reading's chunk value.
                        std::printf("   (debris at %d: mark %d, %s %d, chunk at %d)\n", point->x,
                                    DebrisWarning::markFrame(*point, play->world.tick),
                                    point->chunk->falling ? "falling" : "release in",
                                    point->chunk->falling ? (point->y - point->chunk->rect.y) / 4
                                                          : DebrisWarning::ticksToRelease(*point, play->world.tick),
                                    point->chunk->rect.y - (point->y - kReleaseAboveFloor));
                    }
                    for (const ExplodingDoor* door : play->world.doors) {
                        if (!door || !DoorWarning::shows(*door)) continue;
                        std::printf("   (door at %d,%d: stage %d)\n", door->rect.x, door->rect.y,
                                    DoorWarning::stage(*door, play->world.tick));
                    }
                }
            }
            play->update(keys);
            // Measured over a single update, so hits on different ticks are not mixed; a rise in
            // health gives a negative drop and is passed over.
            const int32_t drop = health - play->world.hero.health;
            if (drop > 0) {
                // Health falls by 20 for a blast, 10 for a chunk, 1 a tick for each flame.
                const int32_t blasts = drop / 20, rest = drop % 20;
                // A drop of 31 counts as one blast, one chunk and one tick in fire. Fire adds 1
                // however many flames burn him, and it wins as the last hurt when several causes
                // share a tick.
                doorHits += blasts;
                debrisHits += rest / 10;
                fireTicks += rest % 10 > 0 ? 1 : 0;
                lastHit = rest % 10 > 0 ? "fire" : rest >= 10 ? "debris" : "a door";
                if (debug && lastHit != "fire") {
                    std::printf("  HIT by %s at tick %d, hero %d,%d keys %u\n", lastHit.c_str(), play->world.tick,
                                play->world.hero.body.x, play->world.hero.body.y, keys.bits());
                }
            }
            health = play->world.hero.health;
        }
        // A reference into the play state, so everything that uses it must come before the delete.
        const Hero& hero = play->world.hero;
        ++runs;
        won += hero.won;
        std::printf(
            "seed %2u: %s at tick %5d, health %3d, floor %d x %4d; blasts %d, chunks %d, ticks in fire %d%s%s\n", seed,
            hero.won    ? "won "
            : hero.dead ? "died"
                        : "stuck",
            play->world.tick, hero.health, FloorOf(hero.body.y), hero.body.x, doorHits, debrisHits, fireTicks,
            hero.won ? "" : ", last hurt by ", hero.won ? "" : lastHit.c_str());
        // Shows each result as soon as its run ends, even when the output goes to a pipe or file.
        std::fflush(stdout);
        if (shots && !hero.won) {
            // The last look can be up to 29 ticks old, so the closing scene is drawn afresh before
            // it is saved.
            play->draw();
            SaveFrame(shots, (assist ? "assist-" : "plain-") + std::to_string(seed));
        }
        delete play;
    }
    std::printf("%s: won %d of %d\n", assist ? "with assist" : "without assist", won, runs);
    return 0;
}
