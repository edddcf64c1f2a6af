// Text from the command line or the file system made safe for a one-line message.
#pragma once
#include <string>

// The text with every control byte written as an escape (\n, \r, \t, \e or \xHH, DEL as \x7f)
// and each backslash doubled, so a message stays one line and shows what the bytes were.
// Other bytes, UTF-8 included, pass unchanged.
std::string OneLine(const std::string& text);
