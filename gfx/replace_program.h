// A fragment program that gives the texel of unit 0 as it is: the pixels of GL_REPLACE texturing,
// without the divide by q that fixed-function texturing always does. llvmpipe draws rectangles
// of such a program on its fast path, and never those of fixed-function texturing.
#pragma once

class ReplaceProgram {
public:
    // The program of the current GL context, built on the first call; null when the renderer is
    // not llvmpipe (others gain nothing from it), lacks ARB_fragment_program or refuses the
    // program. The game draws in one context all its life.
    static const ReplaceProgram* shared();

    // Fragments go through the program until stop(); its texture must be complete, since an
    // incomplete one samples black where fixed-function texturing leaves the colour white.
    void use() const;
    static void stop();

    ReplaceProgram(const ReplaceProgram&) = delete;
    ReplaceProgram& operator=(const ReplaceProgram&) = delete;

private:
    explicit ReplaceProgram(unsigned int name) : name_(name) {}
    unsigned int name_;
};
