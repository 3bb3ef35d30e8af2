#pragma once
// Numbers appended to a byte string most significant byte first, as the big-endian file
// formats that tests build by hand (icon families, pictures, images) store them.
#include <cstdint>
#include <vector>

inline void Add16(std::vector<uint8_t>* bytes, uint16_t v) {
    bytes->push_back((uint8_t)(v >> 8));
    bytes->push_back((uint8_t)v);
}

inline void Add32(std::vector<uint8_t>* bytes, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes->push_back((uint8_t)(v >> shift));
}
