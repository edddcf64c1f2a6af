// Where each play-frame draw puts its picture: every slot the draw uses holds an opaque solid
// test texture, so the edges of the drawn rectangle can be read pixel by pixel.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/flame.h"
#include "game/hero.h"
#include "game/placement.h"
#include "gfx/replace_program.h"
#include "play_fixture.h"
#include "tests/support/case_name.h"

namespace {

using gltest::Probe;
using gltest::Rgb;
using playtest::PlayTest;

constexpr Rgb kGrey{128, 128, 128};  // the cleared screen
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};

class DrawTest : public PlayTest {
public:
    void SetUp() override {
        PlayTest::SetUp();
        play = new PlayState();
        for (int slot = 0; slot < kTextureSlots; ++slot) original[slot] = play->textures[slot];
    }
    void TearDown() override {
        for (int slot = 0; slot < kTextureSlots; ++slot) play->textures[slot] = original[slot];
        glDeleteTextures(static_cast<int>(made.size()), made.data());
        PlayTest::TearDown();
    }

    void Paint(int slot, Rgb c) {
        made.push_back(gltest::SolidTexture(c));
        play->textures[slot] = made.back();
    }
    // Left half one colour, right half another: shows which way a quad is mirrored.
    void PaintHalves(int slot, Rgb left, Rgb right) {
        std::vector<unsigned char> rgba(8 * 8 * 4);
        for (int i = 0; i < 64; ++i) {
            const Rgb c = (i % 8) < 4 ? left : right;
            rgba[4 * i] = static_cast<unsigned char>(c[0]);
            rgba[4 * i + 1] = static_cast<unsigned char>(c[1]);
            rgba[4 * i + 2] = static_cast<unsigned char>(c[2]);
            rgba[4 * i + 3] = 255;
        }
        made.push_back(gltest::MakeTexture(8, 8, rgba.data()));
        play->textures[slot] = made.back();
    }

    // The state the object pass gives every entity draw: the camera's matrix, blending on.
    void BeginObjects(float cameraX, float cameraY) {
        play->world.camera.setX(cameraX);
        play->world.camera.setY(cameraY);
        glClearColor(0.5f, 0.5f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(cameraX, cameraY, 0);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    unsigned int original[kTextureSlots] = {};
    std::vector<unsigned int> made;
};

struct EntityCase {
    const char* name;
    std::function<void(DrawTest&, PlayState&)> draw;
    std::vector<Probe> probes;
};

void PrintTo(const EntityCase& c, std::ostream* os) { *os << c.name; }

class EntityDrawTest : public DrawTest, public ::testing::WithParamInterface<EntityCase> {};

TEST_P(EntityDrawTest, PicturesLandOnTheirRectangles) {
    const EntityCase& c = GetParam();
    BeginObjects(0, 0);
    glPushMatrix();
    c.draw(*this, *play);
    glPopMatrix();
    // An entity draw leaves what the next one relies on.
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_EQ(colour[0] + colour[1] + colour[2] + colour[3], 4.0f);
    gltest::ExpectProbes(c.probes, 2);
}

void DrawHeroAt(DrawTest& t, PlayState& p, int facing) {
    t.PaintHalves(16 + 5, kRed, kGreen);
    p.world.hero.body = Rect{100, 100, 60, 135};
    p.world.hero.frame = 5;
    p.world.hero.facing = facing;
    p.drawHero(&p.world.hero);
}

void DrawFlameAt(DrawTest& t, PlayState& p, int direction, float scale) {
    t.Paint(88 + 7, kYellow);
    Flame flame(200, 100, 80, 140, direction);
    flame.frame = 7;
    flame.scale = scale;
    p.drawFlame(&flame);
}

void DrawDoorAt(DrawTest& t, PlayState& p, bool exploding, bool burnt) {
    t.Paint(70 + 3, kBlue);
    ExplodingDoor door(100, 100, 75, 135);
    door.frame = 3;
    door.exploding = exploding;
    door.burnt = burnt;
    p.drawDoor(&door);
}

void DrawDebrisAt(DrawTest& t, PlayState& p, bool falling) {
    t.Paint(104, kRed);
    t.Paint(105, kGreen);
    FallingDebris point(300, 400);
    point.chunk->rect = Rect{300, 250, 54, 16};
    point.chunk->falling = falling;
    p.drawDebris(&point);
}

INSTANTIATE_TEST_SUITE_P(
    Play, EntityDrawTest,
    ::testing::Values(
        // A box at (100, 100): picture 80 x 80 from (97, 84), variant 1 in slot 69.
        EntityCase{"Box",
                   [](DrawTest& t, PlayState& p) {
                       t.Paint(68, kGreen);
                       t.Paint(69, kRed);
                       Box box(100, 100, 74, 50, 1);
                       p.drawBox(&box);
                   },
                   {{97, 84, kRed},
                    {176, 163, kRed},
                    {96, 100, kGrey},
                    {177, 100, kGrey},
                    {100, 83, kGrey},
                    {100, 164, kGrey}}},
        // The hero's 95 x 190 picture from (body.x - 17, body.y - 27); facing 0 unmirrored.
        EntityCase{"HeroFacingRight",
                   [](DrawTest& t, PlayState& p) { DrawHeroAt(t, p, 0); },
                   {{83, 73, kRed},
                    {177, 262, kGreen},
                    {82, 100, kGrey},
                    {178, 100, kGrey},
                    {100, 72, kGrey},
                    {100, 263, kGrey}}},
        EntityCase{"HeroFacingLeftIsMirrored",
                   [](DrawTest& t, PlayState& p) { DrawHeroAt(t, p, 1); },
                   {{83, 73, kGreen}, {177, 262, kRed}, {82, 100, kGrey}, {178, 100, kGrey}}},
        // Scale 0.5 spreading right: dx = 5, picture 110 x 95 from (135, 100).
        EntityCase{"FlameRightHalfGrown",
                   [](DrawTest& t, PlayState& p) { DrawFlameAt(t, p, 1, 0.5f); },
                   {{135, 100, kYellow},
                    {244, 194, kYellow},
                    {134, 150, kGrey},
                    {245, 150, kGrey},
                    {200, 99, kGrey},
                    {200, 195, kGrey}}},
        // Spreading left: dx = 110, the right edge stays at x + 150.
        EntityCase{"FlameLeftHalfGrown",
                   [](DrawTest& t, PlayState& p) { DrawFlameAt(t, p, 0, 0.5f); },
                   {{240, 100, kYellow}, {349, 194, kYellow}, {239, 150, kGrey}, {350, 150, kGrey}}},
        // Past full size: dx = trunc(-4.4) = -4 (not -5), 224.4 wide from 126.
        EntityCase{"FlameLeftOvergrownTruncates",
                   [](DrawTest& t, PlayState& p) { DrawFlameAt(t, p, 0, 1.02f); },
                   {{126, 150, kYellow}, {125, 150, kGrey}, {349, 150, kYellow}, {350, 150, kGrey}}},
        EntityCase{"FlameGrown",
                   [](DrawTest& t, PlayState& p) { DrawFlameAt(t, p, 1, 1.0f); },
                   {{130, 100, kYellow}, {349, 289, kYellow}, {129, 150, kGrey}, {350, 150, kGrey}, {200, 290, kGrey}}},
        EntityCase{"DoorIntactDrawsNothing",
                   [](DrawTest& t, PlayState& p) { DrawDoorAt(t, p, false, false); },
                   {{100, 100, kGrey}, {150, 150, kGrey}, {97, 88, kGrey}}},
        // The black opening, 77 x 138 at the door's corner, drawn opaque.
        EntityCase{"DoorBurntLeavesTheOpening",
                   [](DrawTest& t, PlayState& p) { DrawDoorAt(t, p, false, true); },
                   {{100, 100, kBlack},
                    {176, 237, kBlack},
                    {177, 150, kGrey},
                    {150, 238, kGrey},
                    {99, 150, kGrey},
                    {150, 99, kGrey}}},
        // The explosion picture, 80 x 160 from (x - 3, y - 12), frame 3 in slot 73.
        EntityCase{"DoorExploding",
                   [](DrawTest& t, PlayState& p) { DrawDoorAt(t, p, true, false); },
                   {{97, 88, kBlue},
                    {176, 247, kBlue},
                    {96, 100, kGrey},
                    {177, 100, kGrey},
                    {100, 87, kGrey},
                    {100, 248, kGrey}}},
        // The chunk 64 x 32 from (cx - 5, cy - 8); the rubble 80 x 40 from (x - 13, y - 220).
        EntityCase{"DebrisFalling",
                   [](DrawTest& t, PlayState& p) { DrawDebrisAt(t, p, true); },
                   {{295, 242, kRed},
                    {358, 273, kRed},
                    {294, 250, kGrey},
                    {359, 250, kGrey},
                    {300, 274, kGrey},
                    {287, 180, kGreen},
                    {366, 219, kGreen},
                    {286, 200, kGrey},
                    {367, 200, kGrey},
                    {300, 220, kGrey},
                    {300, 179, kGrey}}},
        EntityCase{"DebrisRestingShowsOnlyTheRubble",
                   [](DrawTest& t, PlayState& p) { DrawDebrisAt(t, p, false); },
                   {{295, 242, kGrey}, {330, 260, kGrey}, {287, 180, kGreen}, {366, 219, kGreen}}}),
    [](const ::testing::TestParamInfo<EntityCase>& info) { return std::string(info.param.name); });

TEST_F(DrawTest, BackgroundTilesFollowTheCamera) {
    Paint(0, kRed);
    Paint(1, kGreen);
    Paint(4, kBlue);
    // Tile 5 did not load: white, through the program as without it.
    play->textures[5] = 0;
    for (const ReplaceProgram* program : {static_cast<const ReplaceProgram*>(nullptr), ReplaceProgram::shared()}) {
        SCOPED_TRACE(program ? "through the replace program" : "fixed-function");
        BeginObjects(-100, -200);
        glDisable(GL_BLEND);
        play->drawBackground(program);
        EXPECT_FALSE(glIsEnabled(GL_FRAGMENT_PROGRAM_ARB));
        // World (x, y) is on screen at (x - 100, y - 200); the tiles meet at world 512.
        gltest::ExpectProbes({{10, 10, kRed},
                              {411, 311, kRed},
                              {412, 10, kGreen},
                              {799, 311, kGreen},
                              {10, 312, kBlue},
                              {411, 599, kBlue},
                              {412, 312, kWhite},
                              {799, 599, kWhite}},
                             2);
    }
}

TEST_F(DrawTest, ObjectPassPaintsBoxesThenHeroThenFlames) {
    // One box and the hero over the top floor's first flame (240, 1770, full grown).
    DeleteBoxes(play->world.boxes);
    DeleteDoors(play->world.doors);
    DeleteDebris(play->world.debris);
    play->world.boxes[20] = new Box(180, 1776, 74, 50, 0);
    play->world.hero.body = Rect{200, 1776, 60, 135};
    play->world.hero.frame = 0;
    Paint(68, kRed);
    Paint(16, kGreen);
    for (int slot = 88; slot < 104; ++slot) Paint(slot, kBlue);

    BeginObjects(-100, -1700);
    glDisable(GL_BLEND);
    GLint depthBefore = 0, depthAfter = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthBefore);
    play->drawObjects();
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depthAfter);
    EXPECT_EQ(depthAfter, depthBefore);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));

    // On screen: box 77..156 x 60..139, hero 83..177 x 49..238, flame 70..289 x 70..259.
    gltest::ExpectProbes(
        {{80, 65, kRed}, {100, 65, kGreen}, {100, 100, kBlue}, {160, 55, kGreen}, {290, 150, kGrey}, {60, 150, kGrey}},
        2);
}

// Flames wholly off screen are left out of the pass; one that reaches a single pixel column or
// row onto the screen must still be drawn there.
struct EdgeCase {
    const char* name;
    float cameraX, cameraY;
    int probeX, probeY;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class FlameAtEdgeTest : public DrawTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(FlameAtEdgeTest, AFlameReachingOneUnitOntoTheScreenIsDrawn) {
    // The top floor's first flame, full grown, covers 170..390 x 1770..1960 in the world.
    DeleteBoxes(play->world.boxes);
    DeleteDoors(play->world.doors);
    DeleteDebris(play->world.debris);
    play->world.hero.body = Rect{1800, 100, 60, 135};
    for (int slot = 88; slot < 104; ++slot) Paint(slot, kBlue);
    const EdgeCase& c = GetParam();
    BeginObjects(c.cameraX, c.cameraY);
    play->drawObjects();
    gltest::ExpectProbes({{c.probeX, c.probeY, kBlue}}, 2);
}

INSTANTIATE_TEST_SUITE_P(Play, FlameAtEdgeTest,
                         ::testing::Values(EdgeCase{"LeftEdge", -389, -1700, 0, 150},
                                           EdgeCase{"RightEdge", 629, -1700, 799, 150},
                                           EdgeCase{"BottomEdge", -100, -1959, 150, 0},
                                           EdgeCase{"TopEdge", -100, -1171, 150, 599}),
                         [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

}  // namespace

// A flame scissored to where its picture shows leaves every byte of the frame as the whole quad
// does, over the real background, wherever the screen's edges or the viewport cut it.
struct TrimFrameCase {
    const char* name;
    float cameraX, cameraY;
    int frame;
    float scale;
    int direction;
    GLint viewport[4];
};

void PrintTo(const TrimFrameCase& c, std::ostream* os) { *os << c.name; }

class FlameTrimTest : public DrawTest, public ::testing::WithParamInterface<TrimFrameCase> {
public:
    // The flame of the case over the background, read back from the drawing buffer.
    std::vector<unsigned char> Frame(bool withFlame) {
        const TrimFrameCase& c = GetParam();
        glViewport(c.viewport[0], c.viewport[1], c.viewport[2], c.viewport[3]);
        BeginObjects(c.cameraX, c.cameraY);
        glDisable(GL_BLEND);
        play->drawBackground();
        glEnable(GL_BLEND);
        glAlphaFunc(GL_GREATER, 0.0f);
        glEnable(GL_ALPHA_TEST);
        if (withFlame) {
            Flame flame(200, 100, 80, 140, c.direction);
            flame.frame = c.frame;
            flame.scale = c.scale;
            glPushMatrix();
            play->drawFlame(&flame);
            glPopMatrix();
        }
        glDisable(GL_ALPHA_TEST);
        glDisable(GL_BLEND);
        std::vector<unsigned char> pixels(800 * 600 * 4);
        glFinish();
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        glViewport(0, 0, 800, 600);
        return pixels;
    }
};

TEST_P(FlameTrimTest, ScissoredFlameLeavesTheBytesOfTheWholeQuad) {
    const TrimFrameCase& c = GetParam();
    ASSERT_NE(play->flameAlphaTexture[c.frame], 0u) << "the flame picture was not measured at load";
    const std::vector<unsigned char> background = Frame(false);
    const std::vector<unsigned char> trimmed = Frame(true);
    // The last scissor box is the flame's: narrower than its quad, or nothing was trimmed.
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    EXPECT_LT(box[2], 220.0f * c.scale * c.viewport[2] / 800.0f);
    EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));

    const unsigned int measured = play->flameAlphaTexture[c.frame];
    play->flameAlphaTexture[c.frame] = 0;  // another texture than the one measured: drawn whole
    const std::vector<unsigned char> whole = Frame(true);
    play->flameAlphaTexture[c.frame] = measured;

    size_t changed = 0, differ = 0;
    for (size_t i = 0; i < whole.size(); ++i) {
        changed += whole[i] != background[i];
        differ += whole[i] != trimmed[i];
    }
    EXPECT_GT(changed, 1000u) << "the flame hardly shows: the case tests nothing";
    EXPECT_EQ(differ, 0u);
}

INSTANTIATE_TEST_SUITE_P(Play, FlameTrimTest,
                         ::testing::Values(
                             // The flame's quad spans world 130..350 x 100..290 at full size, spreading right.
                             TrimFrameCase{"Whole", 0, 0, 7, 1.0f, 1, {0, 0, 800, 600}},
                             TrimFrameCase{"CutByLeftEdge", -230.5f, 0, 3, 1.0f, 1, {0, 0, 800, 600}},
                             TrimFrameCase{"CutByRightEdge", 560, -3, 12, 1.0f, 0, {0, 0, 800, 600}},
                             TrimFrameCase{"CutByBottomEdge", 0, -190, 0, 1.0f, 1, {0, 0, 800, 600}},
                             TrimFrameCase{"CutByTopEdge", 0, 420, 9, 1.02f, 0, {0, 0, 800, 600}},
                             TrimFrameCase{"SmallAtTheCorner", -150, -105, 5, 0.37f, 1, {0, 0, 800, 600}},
                             // Full screen letterboxes the play area into a smaller, shifted viewport.
                             TrimFrameCase{"LetterboxedViewport", -7, 0, 15, 0.8f, 1, {37, 21, 640, 480}}),
                         testsupport::CaseName());
