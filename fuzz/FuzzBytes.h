#pragma once
// Fixed-size values read in turn from a fuzzer's input; past its end every value is zero,
// so a target decodes any input, however short, into a complete set of arguments.
#include <cstddef>
#include <cstdint>
#include <cstring>

struct FuzzBytes {
    const uint8_t* data;
    size_t size;
    template <class T>
    T Next()
    {
        T v{};
        if (size >= sizeof v) {
            std::memcpy(&v, data, sizeof v);
            data += sizeof v;
            size -= sizeof v;
        } else {
            size = 0;
        }
        return v;
    }
};
