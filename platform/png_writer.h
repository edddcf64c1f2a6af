// Writes 8-bit RGB pictures as PNG files.
#pragma once
#include <string>

// `rows` holds height rows of width RGB pixels, the bottom row first (as glReadPixels gives
// them). The picture appears under `path` only when whole. False with the reason in *error;
// a failed write leaves no file behind.
bool WritePng(const std::string& path, int width, int height, const unsigned char* rows, std::string* error);
