// Turns off waiting for the vertical retrace, when the GL driver offers a control for it.
#pragma once

// Looks the swap-interval control up by name and sets it to 0; false when there is none.
bool DisableSwapInterval();
