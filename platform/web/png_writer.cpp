// The page has no files of its own to write pictures into.
#include "platform/png_writer.h"

bool WritePng(const std::string&, int, int, const unsigned char*, std::string* error) {
    *error = "screenshots are not written in the browser";
    return false;
}
