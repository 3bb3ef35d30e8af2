#pragma once
// Field-by-field little-endian writing and reading of the fixed byte images of the frame
// records (ternary, three-dimensional). Positions are given explicitly, so the image layout
// never depends on how the compiler lays out the in-memory struct.
#include "foundation/blockfile/BlockFile.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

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

// A record's image as one field list walked both ways: Fields(image, record) names each field
// at its position once; Writing stores the fields into the image, Reading fills them from it,
// each field converted as an assignment converts it.
class Writing {
public:
    explicit Writing(uint8_t* bytes) : w_(bytes) {}
    template <class T> void U8(size_t at, const T& v) { w_.U8(at, static_cast<uint8_t>(v)); }
    template <class T> void I16(size_t at, const T& v) { w_.I16(at, static_cast<int16_t>(v)); }
    template <class T> void I32(size_t at, const T& v) { w_.I32(at, static_cast<int32_t>(v)); }
    template <class T> void F64(size_t at, const T& v) { w_.F64(at, static_cast<double>(v)); }
    void Colour(size_t at, const RGBColor& c) { w_.Colour(at, c); }
    void Text(size_t at, const char* text, size_t size) { w_.Text(at, text, size); }

private:
    Writer w_;
};

class Reading {
public:
    explicit Reading(const uint8_t* bytes) : r_(bytes) {}
    template <class T> void U8(size_t at, T& v) { v = static_cast<T>(r_.U8(at)); }
    template <class T> void I16(size_t at, T& v) { v = static_cast<T>(r_.I16(at)); }
    template <class T> void I32(size_t at, T& v) { v = static_cast<T>(r_.I32(at)); }
    template <class T> void F64(size_t at, T& v) { v = static_cast<T>(r_.F64(at)); }
    void Colour(size_t at, RGBColor& c) { c = r_.Colour(at); }
    void Text(size_t at, char* dest, size_t size) { r_.Text(at, dest, size); }

private:
    Reader r_;
};

// The two ends of such an image. Encoding refuses a missing record or a buffer shorter than
// the image (logged as "<name>: no record or buffer too small"), zeroes the image and writes
// the fields. Decoding refuses a missing record or a short image likewise, reads the fields
// into a record zeroed and then made ready by `prepare`, and stores it only when complete.
template <class Record, class Fields>
int EncodeFieldImage(const Record* record, uint8_t* bytes, size_t size, size_t imageSize, const char* name,
                     Fields fields)
{
    if (!record || !bytes || size < imageSize) {
        SendCharMessage((std::string(name) + ": no record or buffer too small").c_str());
        return 0;
    }
    std::memset(bytes, 0, imageSize);
    Writing image(bytes);
    fields(image, *record);
    return 1;
}

template <class Record, class Prepare, class Fields>
int DecodeFieldImage(const uint8_t* bytes, size_t size, Record* record, size_t imageSize, const char* name,
                     Prepare prepare, Fields fields)
{
    if (!record || !bytes || size < imageSize) {
        SendCharMessage((std::string(name) + ": no record or image too short").c_str());
        return 0;
    }
    Record r;
    std::memset(static_cast<void*>(&r), 0, sizeof r);
    prepare(r);
    Reading image(bytes);
    fields(image, r);
    *record = r;
    return 1;
}

} // namespace axis_image
