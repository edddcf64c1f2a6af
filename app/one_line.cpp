// Escapes in C's spelling, which a reader of a terminal recognises.
#include "app/one_line.h"

#include <cstdio>

std::string OneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        // Plain char may be signed: the UTF-8 byte 0xC3 would then be negative, fall below 0x20
        // and be escaped.
        const unsigned char byte = static_cast<unsigned char>(c);
        switch (c) {
        // Each continue skips the tests below, which would write the character a second time.
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        case '\033': out += "\\e"; continue;
        case '\\': out += "\\\\"; continue;
        default: break;
        }
        if (byte < 0x20 || byte == 0x7f) {
            // Room for four characters and the terminator: byte 0x01 becomes \x01.
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            out += escape;
        } else {
            out += c;
        }
    }
    return out;
}
