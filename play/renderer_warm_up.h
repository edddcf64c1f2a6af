// Readies a software GL for the play frame's render states before any play-through starts.
#pragma once

// Draws one small quad in each state the play frame draws in (textures, filters, blending and
// alpha test as the play-through sets them), into the back buffer, and puts every GL state back
// as it found it. A renderer that builds a shader the first time it meets a state (Mesa's
// llvmpipe) builds them here, not in the first play frame. Needs a current context; the back
// buffer's pixels are left to the next frame's clear.
void WarmUpPlayRenderer();
