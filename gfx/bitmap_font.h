// 256 glyph lists over a 16 x 16 cell font picture, and text drawn from them in screen units.
#pragma once

// The font picture the glyphs are cut from, shared by the play-through and the menu's label.
inline constexpr char kFontPicture[] = "pic/GUI/font00.tga";

class BitmapFont {
public:
    BitmapFont();  // builds the lists; needs a current GL context
    ~BitmapFont();  // deletes them

    BitmapFont(const BitmapFont&) = delete;
    BitmapFont& operator=(const BitmapFont&) = delete;

    // Draws text with its reference point at screen (x, y): glyph k (from 0) has its lower-left
    // corner at (x + 10 * scale * (k + 1), y) and is 16 * scale square. The caller binds the font
    // picture and sets colour and blending; the current modelview matrix is left as it was.
    void drawText(const char* text, float x, float y, float scale) const;

    unsigned int listBase;  // list listBase + b is the glyph of byte value b
};
