// The HUD's pixels over a known screen colour. The font and icon pictures are swapped for
// opaque solid ones, so every glyph is a filled 24 x 24 square and its edges can be read exactly.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hero.h"
#include "gfx/bitmap_font.h"
#include "play_fixture.h"

namespace {

using gltest::Probe;
using gltest::ReadRegion;
using playtest::PlayTest;

// The screen is cleared to (0.4, 0.5, 0.6); the HUD doubles colour x screen per channel.
constexpr Probe Screen(int x, int y) { return {x, y, {102, 128, 153}}; }
constexpr Probe Bar(int x, int y) { return {x, y, {62, 77, 92}}; }  // 0.3 over the plain screen
constexpr Probe Ink(int x, int y) { return {x, y, {255, 255, 255}}; }
constexpr Probe Icon(int x, int y) { return {x, y, {0, 0, 255}}; }
constexpr Probe Red(int x, int y) { return {x, y, {204, 0, 0}}; }
constexpr Probe RedBar(int x, int y) { return {x, y, {122, 0, 0}}; }
constexpr Probe Green(int x, int y) { return {x, y, {0, 77, 0}}; }
constexpr Probe GreenBar(int x, int y) { return {x, y, {0, 46, 0}}; }
constexpr Probe Black(int x, int y) { return {x, y, {0, 0, 0}}; }

struct HudCase {
    const char* name;
    bool dead;
    bool won;
    int health;
    std::vector<Probe> probes;
};

void PrintTo(const HudCase& c, std::ostream* os) { *os << c.name; }

class HudTest : public PlayTest, public ::testing::WithParamInterface<HudCase> {};

TEST_P(HudTest, DrawsTintBarIconNumberAndMessages) {
    const HudCase& c = GetParam();
    play = new PlayState();
    const unsigned int font = play->textures[66], icon = play->textures[67];
    const unsigned int solidFont = gltest::SolidTexture({255, 255, 255});
    const unsigned int solidIcon = gltest::SolidTexture({0, 0, 255});
    play->textures[66] = solidFont;
    play->textures[67] = solidIcon;
    play->world.hero.dead = c.dead;
    play->world.hero.won = c.won;
    play->world.hero.health = c.health;

    glClearColor(0.4f, 0.5f, 0.6f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(37, 11, 0);  // a camera translation that the HUD must not follow
    GLfloat matrixBefore[16], matrixAfter[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, matrixBefore);
    play->drawHud(&play->world.hero);
    glGetFloatv(GL_MODELVIEW_MATRIX, matrixAfter);

    gltest::ExpectProbes(c.probes, 2);

    // The state the HUD leaves behind.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(matrixAfter[i], matrixBefore[i]);
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    GLint source = 0, destination = 0, bound = 0;
    glGetIntegerv(GL_BLEND_SRC, &source);
    glGetIntegerv(GL_BLEND_DST, &destination);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(source, GL_SRC_ALPHA);
    EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(static_cast<unsigned int>(bound), solidFont);

    play->textures[66] = font;
    play->textures[67] = icon;
    glDeleteTextures(1, &solidFont);
    glDeleteTextures(1, &solidIcon);
}

INSTANTIATE_TEST_SUITE_P(
    Play, HudTest,
    ::testing::Values(
        // "100": glyphs at x 45, 60, 75, each 24 wide, y 7 to 31; the icon covers 5 to 45.
        HudCase{"AliveHealth100",
                false,
                false,
                100,
                {Screen(700, 500), Screen(111, 20), Screen(50, 41), Bar(109, 20), Bar(4, 20), Bar(50, 6), Bar(50, 31),
                 Bar(99, 20), Icon(5, 0), Icon(44, 39), Ink(45, 7), Ink(98, 30), Ink(70, 20), Screen(330, 315),
                 Screen(330, 285)}},
        HudCase{"AliveHealth0", false, false, 0, {Ink(45, 20), Ink(68, 30), Bar(69, 20), Bar(80, 20)}},
        // Dead: red doubled, green and blue gone; the bar darkens the tinted screen again.
        HudCase{"Dead",
                true,
                false,
                0,
                {Red(700, 500), Red(5, 599), Red(799, 41), RedBar(105, 20), RedBar(0, 0), Icon(20, 20), Ink(45, 20),
                 RedBar(69, 20), Ink(325, 310), Ink(468, 333), Red(469, 320), Red(324, 320), Ink(325, 280),
                 Ink(468, 303), Red(400, 307), Red(400, 334), Red(400, 279)}},
        HudCase{"Won",
                false,
                true,
                57,
                {Green(700, 500), Green(5, 599), GreenBar(105, 20), Icon(20, 20), Ink(45, 20), Ink(83, 20),
                 GreenBar(84, 20), Ink(325, 310), Ink(468, 333), Green(469, 320), Ink(325, 280), Ink(468, 303),
                 Green(400, 307)}},
        // Both flags: the green tint over the red leaves black; the messages share a place.
        HudCase{"DeadAndWon", true, true, 0, {Black(700, 500), Black(105, 20), Ink(325, 310), Ink(325, 280)}}),
    [](const ::testing::TestParamInfo<HudCase>& info) { return std::string(info.param.name); });

struct Words {
    bool dead;
    bool won;
    int health;
    const char* number;
    const char* message;  // null: none
};

// With the real font over a black screen (where the tints and the bar leave black), the HUD's
// number and messages must be exactly the font's drawing of the expected words.
TEST_F(PlayTest, NumberAndMessagesSpellTheirWords) {
    play = new PlayState();
    const Words cases[] = {{true, false, 0, "0", "GAME OVER"},
                           {false, true, 7, "7", "WELL DONE"},
                           {false, false, 100, "100", nullptr}};
    std::vector<unsigned char> messages[3];
    for (int i = 0; i < 3; ++i) {
        const Words& w = cases[i];
        play->world.hero.dead = w.dead;
        play->world.hero.won = w.won;
        play->world.hero.health = w.health;
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glLoadIdentity();
        play->drawHud(&play->world.hero);
        const auto hudNumber = ReadRegion(45, 0, 80, 40);
        messages[i] = ReadRegion(320, 275, 160, 65);

        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glBindTexture(GL_TEXTURE_2D, play->textures[66]);
        play->font->drawText(w.number, 30, 7, 1.5f);
        if (w.message) {
            play->font->drawText(w.message, 310, 310, 1.5f);
            play->font->drawText("press Esc", 310, 280, 1.5f);
        }
        glDisable(GL_BLEND);
        EXPECT_TRUE(hudNumber == ReadRegion(45, 0, 80, 40)) << "health " << w.health << " is not drawn as " << w.number;
        EXPECT_TRUE(messages[i] == ReadRegion(320, 275, 160, 65)) << (w.message ? w.message : "no message");
    }
    int ink = 0;
    for (unsigned char c : messages[0]) ink += c > 180;
    EXPECT_GT(ink, 100) << "the font drew nothing";
    EXPECT_FALSE(messages[0] == messages[1]);
}

}  // namespace
