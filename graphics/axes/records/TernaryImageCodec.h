#pragma once
// Field-by-field little-endian writing and reading of the fixed byte images of the frame
// records (ternary, three-dimensional). Positions are given explicitly, so the image layout
// never depends on how the compiler lays out the in-memory struct.
#include "foundation/blockfile/BlockFile.h"
#include "foundation/text/CoreText.h"
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace axis_image {

// Copies a fixed text into a saved field of the same size, cut at a character boundary,
// zero behind the text.
inline void PutFixedText(char* dest, const char* text, size_t size)
{
    std::memset(dest, 0, size);
    CopyTextWithinSize(dest, size, text);
}
inline void PutFixedText(uint8_t* dest, const char* text, size_t size)
{
    PutFixedText(reinterpret_cast<char*>(dest), text, size);
}

// Writes a 256-byte fixed text as a byte leaf of a tagged block; the bytes behind the
// terminator are zero, never stale memory.
inline int WriteFixedTextLeaf(BxFile_Handler* file, const char* name, const char* text)
{
    uint8_t field[256];
    PutFixedText(field, text, sizeof field);
    return file->writeblock(name, field, kBlock_i_8, sizeof field);
}

// Reads a 256-byte fixed text leaf into its field, forcing the last byte to the terminator.
inline int ReadFixedTextLeaf(BxFile_Handler* file, const char* name, char* text)
{
    if (!file->readblockrequirematch(name, text, kBlock_i_8, 256)) return 0;
    text[255] = 0;
    return 1;
}

// Reads a saved fixed text, forcing the last byte to the terminator.
inline void TakeFixedText(char* dest, const uint8_t* src, size_t size)
{
    std::memcpy(dest, src, size);
    dest[size - 1] = 0;
}

class Writer {
public:
    explicit Writer(uint8_t* bytes) : b_(bytes) {}
    void U8(size_t at, uint8_t v) { b_[at] = v; }
    void I16(size_t at, int16_t v) { U16(at, static_cast<uint16_t>(v)); }
    void U16(size_t at, uint16_t v)
    {
        b_[at] = static_cast<uint8_t>(v);
        b_[at + 1] = static_cast<uint8_t>(v >> 8);
    }
    void I32(size_t at, int32_t v)
    {
        uint32_t u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) b_[at + i] = static_cast<uint8_t>(u >> (8 * i));
    }
    void F64(size_t at, double v)
    {
        uint64_t u;
        std::memcpy(&u, &v, sizeof u);
        for (int i = 0; i < 8; ++i) b_[at + i] = static_cast<uint8_t>(u >> (8 * i));
    }
    void Colour(size_t at, const RGBColor& c)
    {
        U16(at, c.red);
        U16(at + 2, c.green);
        U16(at + 4, c.blue);
    }
    void Text(size_t at, const char* text, size_t size) { PutFixedText(b_ + at, text, size); }

private:
    uint8_t* b_;
};

class Reader {
public:
    explicit Reader(const uint8_t* bytes) : b_(bytes) {}
    uint8_t U8(size_t at) const { return b_[at]; }
    uint16_t U16(size_t at) const { return static_cast<uint16_t>(b_[at] | (b_[at + 1] << 8)); }
    int16_t I16(size_t at) const { return static_cast<int16_t>(U16(at)); }
    int32_t I32(size_t at) const
    {
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b_[at + i]) << (8 * i);
        return static_cast<int32_t>(u);
    }
    double F64(size_t at) const
    {
        uint64_t u = 0;
        for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(b_[at + i]) << (8 * i);
        double v;
        std::memcpy(&v, &u, sizeof v);
        return v;
    }
    RGBColor Colour(size_t at) const { return RGBColor{U16(at), U16(at + 2), U16(at + 4)}; }
    void Text(size_t at, char* dest, size_t size) const { TakeFixedText(dest, b_ + at, size); }

private:
    const uint8_t* b_;
};

} // namespace axis_image
