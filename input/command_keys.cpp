// X's auto-repeat sends a release and a press together, between two steps; a take that finds
// the key held on both sides of them sees no new press.
#include "input/command_keys.h"

#include <cctype>

#include "input/key_codes.h"

CommandKeys commandKeys;

namespace {
// Latch index of a character, or -1. Both cases count, so Caps Lock does not get in the way.
int CharacterIndex(unsigned char key) {
    const int lower = std::tolower(key);
    if (lower == kLetterPause) return 0;
    if (lower == kLetterMute) return 1;
    if (lower == kLetterQuit) return 2;
    if (key == kKeyEnter) return 3;
    if (lower == kLetterAssist) return 5;
    if (key == kKeyEsc) return 6;
    return -1;
}

int SpecialIndex(int key) { return key == kKeyF11 ? 4 : -1; }
}  // namespace

void CommandKeys::down(int index) {
    if (index < 0) return;
    latches_[index].held = true;
    latches_[index].downSeen = true;
}

void CommandKeys::up(int index) {
    if (index >= 0) latches_[index].held = false;
}

void CommandKeys::characterDown(unsigned char key) { down(CharacterIndex(key)); }
void CommandKeys::characterUp(unsigned char key) { up(CharacterIndex(key)); }
void CommandKeys::specialDown(int key) { down(SpecialIndex(key)); }
void CommandKeys::specialUp(int key) { up(SpecialIndex(key)); }

void CommandKeys::releaseAll() {
    for (Latch& latch : latches_) latch = Latch();
}

void CommandKeys::inject(unsigned commands) { injected_ |= commands; }

unsigned CommandKeys::take() {
    unsigned pressed = injected_;
    injected_ = 0;
    for (int i = 0; i < kCount; ++i) {
        Latch& latch = latches_[i];
        if (latch.downSeen && !latch.heldAtTake) pressed |= 1u << i;
        latch.downSeen = false;
        latch.heldAtTake = latch.held;
    }
    return pressed;
}
