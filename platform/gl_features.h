// What differs between the platforms' GL: the texture formats an upload may use, the fragment
// programs of the llvmpipe paths and the attribute stack.
#pragma once

// The internal format for a picture of 3 or 4 channels: the channel count itself where GL
// takes it, the matching format name otherwise.
int TextureInternalFormat(int components);
// The wrap mode that keeps a picture's edge texels from repeating across the quad.
int ClampWrapMode();
// Whether textures may be uploaded from B, G, R, A rows.
bool TakesBgraRows();
// Whether drawing one pixel in each of the play frame's states before the menu saves the first
// play frame's time (a renderer that builds its shaders on first use).
bool RendererWarmUpHelps();

// ARB fragment programs where the GL has them: a name, or 0 when the text is refused or the
// platform has none.
unsigned int BuildFragmentProgram(const char* text);
void UseFragmentProgram(unsigned int name);
void StopFragmentProgram();

// Every attribute and the client pixel-store state, saved and put back.
void PushAllAttributes();
void PopAllAttributes();
