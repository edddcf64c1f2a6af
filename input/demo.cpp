// Parsing reads line by line and stops at the first fault, naming its line.
#include "input/demo.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Read tests this after each chunk, so the text in memory can pass it by at most one buffer before
// the demo is refused. A file of exactly this size still goes on to Parse.
constexpr long kMaxFileBytes = 64L * 1024 * 1024;

// A whole decimal number in [min, max]: digits only, no sign, no spaces, no leading zeros.
bool ParseNumber(const std::string& text, long long min, long long max, long long* value) {
    // Twelve digits fit easily in a long long, so strtoll cannot overflow and the range check
    // below sees the true value.
    if (text.empty() || text.size() > 12) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // "0" passes and "07" does not, so each value has one spelling, the one std::to_string writes.
    if (text.size() > 1 && text[0] == '0') return false;
    const long long n = std::strtoll(text.c_str(), nullptr, 10);
    if (n < min || n > max) return false;
    *value = n;
    return true;
}

// Splits on single spaces; an empty field (two spaces, a leading or trailing one) stays empty
// and so fails as a number or a word.
std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t space = line.find(' ', start);
        // With no space left, npos - start is still at least the length of what remains, so substr
        // takes the whole tail. "5  up" gives "5", "" and "up"; an empty line gives one empty
        // field.
        fields.push_back(line.substr(start, space - start));
        if (space == std::string::npos) break;
        start = space + 1;
    }
    return fields;
}

// Makes file text fit to quote in an error: the first 40 bytes, with control and non-ASCII bytes
// shown as '?', and dots when more was cut.
std::string Printable(const std::string& line) {
    std::string out;
    for (char c : line.substr(0, 40)) out += (c >= 32 && c < 127) ? c : '?';
    if (line.size() > 40) out += "...";
    return out;
}

}  // namespace

// Everything is collected in a local Demo and moved out at the very end, so a refused text leaves
// *demo as it was. *error is written only on refusal.
bool Demo::Parse(const std::string& text, const std::string& gameVersion, Demo* demo, std::string* error) {
    // The prefix is 12 characters with its space, which is where the format number is cut from
    // below. It also proves the text is not empty, so lines[0] exists once the split succeeds.
    if (text.rfind("velmor-demo ", 0) != 0) {
        *error = "not a Velmor demo (it does not start with 'velmor-demo')";
        return false;
    }
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t newline = text.find('\n', start);
        // A last line without its newline may have lost digits: "end 1200" cut to "end 12" would
        // otherwise still parse.
        if (newline == std::string::npos) {
            *error = "the demo is cut off: its last line has no end";
            return false;
        }
        lines.push_back(text.substr(start, newline - start));
        start = newline + 1;
    }
    // Takes an index from 0 and reports it from 1; returning false lets callers refuse in one
    // statement.
    auto refuse = [&](size_t index, const std::string& why) {
        *error = "line " + std::to_string(index + 1) + ": " + why;
        return false;
    };

    long long number = 0;
    const std::string format = lines[0].substr(12);
    if (!ParseNumber(format, 0, 1000000, &number))
        return refuse(0, "the format version '" + Printable(format) + "' is not a number");
    if (number != kFormatVersion)
        return refuse(0, "demo format " + format + ", this game reads format " + std::to_string(kFormatVersion));

    Demo read;
    if (lines.size() < 2 || lines[1].rfind("game ", 0) != 0) return refuse(1, "expected 'game <version>'");
    read.gameVersion = lines[1].substr(5);
    if (read.gameVersion != gameVersion)
        return refuse(1, "recorded by Velmor " + Printable(read.gameVersion) + ", this is Velmor " + gameVersion);

    if (lines.size() < 3 || lines[2].rfind("seed ", 0) != 0) return refuse(2, "expected 'seed <number>'");
    if (!ParseNumber(lines[2].substr(5), 0, 4294967295LL, &number))
        return refuse(2, "the seed '" + Printable(lines[2].substr(5)) + "' is not a whole number from 0 to 4294967295");
    read.seed = static_cast<uint32_t>(number);

    // One bit per key that is down at this point of the file, bit 0 for kFirstKey.
    unsigned held = 0;
    bool ended = false;
    for (size_t i = 3; i < lines.size(); ++i) {
        if (ended) return refuse(i, "nothing may follow the end line");
        const std::vector<std::string> f = Fields(lines[i]);
        if (f.size() == 2 && f[0] == "end") {
            if (!ParseNumber(f[1], 0, kMaxTicks, &number))
                return refuse(i, "the length '" + Printable(f[1]) + "' is not a tick count from 0 to " +
                                     std::to_string(kMaxTicks));
            read.ticks = static_cast<int32_t>(number);
            // Ticks never fall from one change to the next, so the last change has the highest. A
            // change on the end tick itself is accepted, and keys may still be down there.
            if (!read.changes.empty() && read.changes.back().tick > read.ticks)
                return refuse(i, "the demo ends at tick " + f[1] + ", before its last key change");
            ended = true;
            continue;
        }
        if (f.size() != 3 || (f[1] != "down" && f[1] != "up"))
            return refuse(i, "expected '<tick> down|up <key>' or 'end <ticks>', not '" + Printable(lines[i]) + "'");
        long long tick = 0;
        long long key = 0;
        if (!ParseNumber(f[0], 1, kMaxTicks, &tick))
            return refuse(i,
                          "the tick '" + Printable(f[0]) + "' is not a number from 1 to " + std::to_string(kMaxTicks));
        // Equal ticks pass, since several keys may change in one tick. heldKeys relies on this
        // order to stop early.
        if (!read.changes.empty() && tick < read.changes.back().tick)
            return refuse(i, "tick " + f[0] + " comes after tick " + std::to_string(read.changes.back().tick));
        if (!ParseNumber(f[2], 0, 1000, &key) || key < kFirstKey || key > kLastKey)
            return refuse(i, "the key '" + Printable(f[2]) + "' is not an arrow key (" + std::to_string(kFirstKey) +
                                 " to " + std::to_string(kLastKey) + ")");
        const bool down = f[1] == "down";
        const unsigned bit = 1u << (key - kFirstKey);
        // A change must really change the key. After "5 down" for a key its bit is set, so a
        // second "down" finds true == true and is refused. This is also what lets the xor below
        // stand for both directions.
        if (((held & bit) != 0) == down) return refuse(i, "key " + f[2] + " is already " + (down ? "down" : "up"));
        held ^= bit;
        read.changes.push_back({static_cast<int32_t>(tick), static_cast<int>(key), down});
    }
    if (!ended) {
        *error = "the demo is cut off: it has no end line";
        return false;
    }
    *demo = std::move(read);
    return true;
}

// Reads from the file's current position to its end and leaves closing it to the caller.
bool Demo::Read(std::FILE* file, const std::string& gameVersion, Demo* demo, std::string* error) {
    std::string text;
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, got);
        if (static_cast<long>(text.size()) > kMaxFileBytes) {
            *error = "far too large for a demo";
            return false;
        }
    }
    // fread gives 0 at the end and on an error alike; only ferror tells them apart, and without it
    // a partly read demo would go to Parse.
    if (std::ferror(file) != 0) {
        *error = "cannot read it";
        return false;
    }
    return Parse(text, gameVersion, demo, error);
}

// Writes the three lines Parse expects first, in its order and with its single spaces; a change to
// either must be made in both.
std::string Demo::HeaderText(const std::string& gameVersion, uint32_t seed) {
    return "velmor-demo " + std::to_string(kFormatVersion) + "\ngame " + gameVersion + "\nseed " +
           std::to_string(seed) + "\n";
}

std::string Demo::ChangeLine(const KeyChange& change) {
    return std::to_string(change.tick) + (change.down ? " down " : " up ") + std::to_string(change.key) + "\n";
}

std::string Demo::EndLine(int32_t ticks) { return "end " + std::to_string(ticks) + "\n"; }

// Nothing is checked here: Parse takes the result back only if the changes are in tick order,
// alternate for each key and do not pass the end tick.
std::string Demo::text() const {
    std::string out = HeaderText(gameVersion, seed);
    for (const KeyChange& change : changes) out += ChangeLine(change);
    return out + EndLine(ticks);
}

// Replays the changes from the start on each call, so the cost grows with the tick. Changes at the
// tick itself count: with a key down at 5 and up at 9, its bit is set for 5 to 8 and clear at 9.
unsigned Demo::heldKeys(int32_t tick) const {
    unsigned held = 0;
    for (const KeyChange& change : changes) {
        if (change.tick > tick) break;
        const unsigned bit = 1u << (change.key - kFirstKey);
        held = change.down ? held | bit : held & ~bit;
    }
    return held;
}
