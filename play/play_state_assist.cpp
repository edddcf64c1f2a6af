// Assist mode's warning over armed doors: smoke and light from the gaps round the door, drawn
// over its place on the explosion's quad until the burst replaces it.
#include <GL/glut.h>

#include "game/door_warning.h"
#include "platform/display_lists.h"
#include "play/play_state.h"

void PlayState::drawDoorWarning(const ExplodingDoor* door) {
    if (!DoorWarning::shows(*door)) return;
    const Rect r = door->rect;
    glTranslatef(static_cast<float>(r.x - kDoorSprite.bodyX), static_cast<float>(r.y - kDoorSprite.bodyY), 0);
    glBindTexture(GL_TEXTURE_2D, warningTextures[DoorWarning::frame(*door, world.tick)]);
    CallList(doorQuads);
}
