// A flag set before the guard existed stays set until the pointer moves or a button event comes.
#include "input/fresh_click_guard.h"

#include "input/input_state.h"

FreshClickGuard::FreshClickGuard() : eventsAtStart_(MouseButtonEvents()), fresh_(!IsMouseButtonDown(0)) {}

void FreshClickGuard::update() {
    if (!IsMouseButtonDown(0) || MouseButtonEvents() != eventsAtStart_) fresh_ = true;
}
