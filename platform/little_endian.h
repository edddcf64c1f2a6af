// Little-endian fields of the file headers the game checks (BMP, WAV).
#pragma once
#include <cstdint>

inline uint32_t Le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
inline uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
