// A demo: the seed, the game version and the arrow keys the hero saw change, tick by tick.
//
// The file is plain text, one item a line, in this order:
//   velmor-demo 1        the header and the format version
//   game 1.0.0           the version of the game that recorded it
//   seed 79              the seed of the play-through, 0 to 4294967295
//   <tick> down <key>    from tick <tick> on the key is held (ticks count from 1, in order)
//   <tick> up <key>      from tick <tick> on the key is released
//   end <ticks>          the number of ticks the demo lasts; change lines lie within it
// Keys are the arrow entries of the input table, 100 (left) to 103 (down); every key starts
// released. Nothing else may appear, so a cut or damaged file is refused rather than half played.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "input/key_codes.h"

struct KeyChange {
    int32_t tick;
    int key;
    bool down;
};

class Demo {
public:
    static constexpr int kFormatVersion = 1;
    static constexpr int kFirstKey = kKeyLeft;
    static constexpr int kLastKey = kKeyDown;
    // A day of play at 100 ticks a second: more than that is not a demo but a damaged number.
    static constexpr int32_t kMaxTicks = 8640000;

    // Reads a demo recorded by game version `gameVersion`; false with one line in *error, and
    // *demo untouched, when the text is not such a demo.
    static bool Parse(const std::string& text, const std::string& gameVersion, Demo* demo, std::string* error);
    // Parse on what is left to read of an open file (the caller opens and closes it); the error
    // names what is wrong but not the file.
    static bool Read(std::FILE* file, const std::string& gameVersion, Demo* demo, std::string* error);

    // The text Parse reads back into an equal demo.
    std::string text() const;
    static std::string HeaderText(const std::string& gameVersion, uint32_t seed);
    static std::string ChangeLine(const KeyChange& change);
    static std::string EndLine(int32_t ticks);

    // The keys held at `tick`, bit (key - kFirstKey) set for each; none before tick 1.
    unsigned heldKeys(int32_t tick) const;

    std::string gameVersion;
    uint32_t seed = 0;
    int32_t ticks = 0;
    std::vector<KeyChange> changes;
};
