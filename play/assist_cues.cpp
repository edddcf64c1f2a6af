// The cues' pictures come from the generator like the game's own; the glow is a plain shaded
// quad. Everything is placed from the world's state as the frame finds it.
#include "play/assist_cues.h"

#include <GL/glut.h>

#include <cmath>

#include "game/assist_layout.h"
#include "game/camera.h"
#include "game/fire_behind.h"
#include "game/hero.h"
#include "gfx/bitmap_font.h"
#include "gfx/quad_lists.h"
#include "input/view_size.h"
#include "platform/display_lists.h"
#include "play/play_state.h"

namespace {
// The first slot is 0 in these runs because each fills an array of its own from the start, not
// PlayState's shared texture slots.
constexpr PictureRun kBurstPictures = {0, DoorWarning::kBurstFrames, "pic/expdoor/hot/%02d.tga", {256, 512}};
constexpr PictureRun kDustPictures = {0, DebrisWarning::kFrames, "pic/wall/dust/%02d.tga", {256, 256}};
constexpr PictureRun kMarkPictures = {0, DebrisWarning::kMarkFrames, "pic/wall/mark/%02d.tga", {256, 64}};

// A darkened box behind text, with the HUD's modulating blend: 0.5 would leave it as it is.
void Darken(float x0, float y0, float x1, float y1, float shade) {
    glDisable(GL_TEXTURE_2D);
    // The two factors add up to twice shade times what is on screen, so 0.3 leaves 60 percent of
    // the brightness and 0.2 leaves 40. The caller must have blending enabled; the usual blend
    // function, white and texturing are set again at the end.
    glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
    glColor4f(shade, shade, shade, 1);
    glBegin(GL_QUADS);
    glVertex2f(x0, y0);
    glVertex2f(x1, y0);
    glVertex2f(x1, y1);
    glVertex2f(x0, y1);
    glEnd();
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1, 1, 1, 1);
}
}  // namespace

AssistCues::AssistCues() {
    LoadPictureRun(kBurstPictures, burstTextures);
    LoadPictureRun(kDustPictures, dustTextures);
    LoadPictureRun(kMarkPictures, markTextures);
    dustQuads_ = BuildQuadPair(0, 0, kDustWidth, kDustHeight);
    markQuads_ = BuildQuadPair(0, 0, kDebrisMarkWidth, kDebrisMarkHeight);
}

AssistCues::~AssistCues() {
    // GL ignores name 0, so entries whose picture never loaded can stay in the arrays. The GL
    // context must still exist here.
    glDeleteTextures(DoorWarning::kBurstFrames, burstTextures);
    glDeleteTextures(DebrisWarning::kFrames, dustTextures);
    glDeleteTextures(DebrisWarning::kMarkFrames, markTextures);
    DeleteLists(dustQuads_, 2);
    DeleteLists(markQuads_, 2);
}

void AssistCues::noteKeys(const TickInput& input) {
    // Nothing sets the flag again, so the hint stays away for the rest of this object's life.
    if (input.bits() != 0) hintShows_ = false;
}

void AssistCues::drawBurstMark(const PlayState& play, const ExplodingDoor& door) const {
    if (!DoorWarning::burstHarms(door)) return;
    const Rect r = door.rect;
    glPushMatrix();
    // Shifts the picture so that the door's body inside it, not its transparent margin, lands on
    // the rectangle: with a body starting 20 units in and a door at 100, the picture starts at 80.
    glTranslatef(static_cast<float>(r.x - kDoorSprite.bodyX), static_cast<float>(r.y - kDoorSprite.bodyY), 0);
    glBindTexture(GL_TEXTURE_2D, burstTextures[DoorWarning::burstFrame(play.world.tick)]);
    // Borrowing the door's own quad gives the burst the door sprite's size and needs no list here.
    CallList(play.doorQuads);
    glPopMatrix();
}

void AssistCues::drawDebrisWarning(const PlayState& play, const FallingDebris& point) const {
    const int mark = DebrisWarning::markFrame(point, play.world.tick);
    // A negative frame means no mark at this tick. It must be tested before it indexes
    // markTextures, and the dust below is decided separately, so either can show alone.
    if (mark >= 0) {
        glPushMatrix();
        glTranslatef(static_cast<float>(point.x - kDebrisCueLeft),
                     static_cast<float>(point.y - kReleaseAboveFloor - kDebrisMarkFloorY), 0);
        glBindTexture(GL_TEXTURE_2D, markTextures[mark]);
        CallList(markQuads_);
        glPopMatrix();
    }
    if (DebrisWarning::dustShows(point, play.world.tick)) {
        glPushMatrix();
        // The quad grows upward from its origin, so taking off the dust's height puts its top edge
        // kDustCeilingAbove over the release point.
        glTranslatef(static_cast<float>(point.x - kDebrisCueLeft),
                     static_cast<float>(point.y + kDustCeilingAbove - kDustHeight), 0);
        glBindTexture(GL_TEXTURE_2D, dustTextures[DebrisWarning::frame(point, play.world.tick)]);
        CallList(dustQuads_);
        glPopMatrix();
    }
}

void AssistCues::drawFireGlow(const PlayState& play) const {
    if (play.world.ended()) return;
    const FireBehind fire = FireBehind::Of(play.world.fire, play.world.hero.hitRect);
    if (!fire.shows) return;
    const float k = fire.nearness;
    // A slow flicker, from the tick alone.
    const float flicker = 0.06f * std::sin(static_cast<float>(play.world.tick) * 0.21f);
    const float width = 24.0f + 190.0f * k;
    // At nearness 0.5 the band is 119 units wide and its alpha swings between 0.44 and 0.56; at
    // nearness 1 it is 214 wide and peaks at 0.86. The flicker repeats about every 30 ticks and
    // leaves the width alone.
    const float alpha = std::fmin(0.2f + 0.6f * k + flicker, 0.9f);
    const float view = static_cast<float>(kViewWidth), top = static_cast<float>(kViewHeight);
    const float edge = fire.fromLeft ? 0.0f : view;
    const float inner = fire.fromLeft ? width : view - width;
    glPushMatrix();
    // Drops the camera's matrix so that the coordinates are the screen's; glPopMatrix brings it
    // back.
    glLoadIdentity();
    glEnable(GL_BLEND);
    // Additive blending only brightens the scene, and where alpha falls to 0 it adds nothing, so
    // the band fades out without a visible border.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDisable(GL_TEXTURE_2D);
    // Wound counter-clockwise on either side, or culling drops it.
    const float left = std::fmin(edge, inner), right = std::fmax(edge, inner);
    // Sorting the edges for winding loses which one is the screen's, so the strong alpha is
    // assigned again here: left for fire from the left, right otherwise.
    const float leftAlpha = fire.fromLeft ? alpha : 0.0f, rightAlpha = fire.fromLeft ? 0.0f : alpha;
    glBegin(GL_QUADS);
    glColor4f(1.0f, 0.32f, 0.05f, leftAlpha);
    glVertex2f(left, 0);
    // The colour holds for both right-hand vertices; the left alpha has to be set again before the
    // last corner.
    glColor4f(1.0f, 0.32f, 0.05f, rightAlpha);
    glVertex2f(right, 0);
    glVertex2f(right, top);
    glColor4f(1.0f, 0.32f, 0.05f, leftAlpha);
    glVertex2f(left, top);
    glEnd();
    glColor4f(1, 1, 1, 1);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blending ends up off whatever it was before, so later drawing that needs it must enable it,
    // as drawLabels does.
    glDisable(GL_BLEND);
    glPopMatrix();
}

void AssistCues::drawLabels(const PlayState& play) const {
    glPushMatrix();
    glLoadIdentity();
    glEnable(GL_BLEND);
    // Right of the health bar, in the bar's shade.
    Darken(kHealthBarWidth, 0, kHealthBarWidth + 80, kHealthBarHeight, 0.3f);
    glBindTexture(GL_TEXTURE_2D, play.texture(kFontSlot));
    // The tint has to follow Darken, which resets the colour to white, and is itself reset before
    // the hint is drawn.
    glColor4f(1.0f, 0.78f, 0.35f, 1);
    play.font->drawText("ASSIST", 108, 12, 1.0f);
    glColor4f(1, 1, 1, 1);
    // The hint also disappears when the world ends, even if no key was ever pressed; the ASSIST
    // label stays.
    if (hintShows_ && !play.world.ended()) {
        Darken(180, 500, 620, 590, 0.2f);
        glBindTexture(GL_TEXTURE_2D, play.texture(kFontSlot));
        // The way down starts to the right, away from the fire behind the hero.
        play.font->drawText("RUN RIGHT  >>>", 230, 556, 2.0f);
        play.font->drawText("Left/Right run  Up jump  Down crouch", 200, 530, 1.0f);
        play.font->drawText("P pause  Esc menu", 290, 508, 1.0f);
    }
    glDisable(GL_BLEND);
    glPopMatrix();
}
