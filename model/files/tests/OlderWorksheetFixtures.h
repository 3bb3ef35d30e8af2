/*
 * Builds worksheet files of versions 0002 and 0001 in memory, byte by byte, along with the pieces
 * other tests need to build their own. Bytes appends values in a chosen byte order. Offsets are
 * first laid down as zeros, and Set32 or Set64 overwrites them once the packets are in place and
 * their positions known.
 */
#pragma once
// Byte-built worksheet files of the older versions, for the tests of their readers.
#include "model/worksheet/ObjectParametersOperations.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace older_worksheet_fixtures {
struct Bytes {
    std::vector<char> b;
    int little = 0;
    void Raw(const void* p, size_t n) { b.insert(b.end(), static_cast<const char*>(p), static_cast<const char*>(p) + n); }
    void Text(const std::string& s) { Raw(s.data(), s.size()); }
    void Num(uint64_t v, int n, int le)
    {
        // Takes the low n bytes of v, n being at most 8: 0x0041 in two bytes gives 41 00 with le
        // set and 00 41 without.
        for (int i = 0; i < n; ++i) b.push_back(static_cast<char>(v >> (8 * (le ? i : n - 1 - i))));
    }
    // Negative values are sign-extended first, so -1 comes out as four FF bytes.
    void I32(int64_t v, int le = 0) { Num(static_cast<uint64_t>(v), 4, le); }
    void I64(int64_t v, int le = 0) { Num(static_cast<uint64_t>(v), 8, le); }
    void F64(double d)
    {
        uint64_t x;
        std::memcpy(&x, &d, 8);
        Num(x, 8, 0);
    }
    // Overwrites without growing the buffer, so the four bytes from at on must exist already.
    void Set32(size_t at, int64_t v, int le = 0)
    {
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(static_cast<uint64_t>(v) >> (8 * (le ? i : 3 - i)));
    }
    void Set64(size_t at, int64_t v, int le = 0)
    {
        for (int i = 0; i < 8; ++i) b[at + i] = static_cast<char>(static_cast<uint64_t>(v) >> (8 * (le ? i : 7 - i)));
    }
};

inline void ObjectPacket(Bytes* out, const std::string& name)
{
    // The length leaves itself out: 4 for the name's length, the name, and 32 for the record, so
    // "o1" gives 38.
    out->I32(36 + static_cast<int64_t>(name.size()));
    out->I32(static_cast<int64_t>(name.size()));
    out->Text(name);
    ObjectParameters r;
    InitObjectData(&r);
    char flat[32];
    FlattenObjectParametersIntoBuffer(&r, flat);
    out->Raw(flat, 32);
}

// A version 0002 (or 0001) file: object "caf\x8E", a text variable "T" holding "\x8E",
// colour 5 and marker 2, an info text of two bytes.
inline std::vector<char> Version0002(int version)
{
    Bytes f;
    f.Text(version == 2 ? "<FileFormat>BX_WS_MAC_0002</FileFormat>" : "<FileFormat>BX_WS_MAC_0001</FileFormat>");
    f.I32(1);
    f.I32(1);
    f.I32(5);
    f.I32(2);
    // The tag's 39 bytes and four integers end at 55; a zeroed block of 256 follows, up to 311.
    f.b.resize(55 + 256, 0);
    f.I32(0);
    // Only 0002 has this second offset, so its tables start at 319 and those of 0001 at 315.
    if (version == 2) f.I32(0);
    size_t tables = f.b.size();
    f.b.resize(tables + 16, 0);
    size_t object = f.b.size();
    ObjectPacket(&f, "caf\x8E");
    size_t nameAt = f.b.size();
    f.I32(1);
    f.Text("T");
    size_t description = f.b.size();
    // Counts the bytes from here to the data packet, so a field added or removed below must change
    // it.
    f.I32(46);
    f.b.push_back(11);                  // Text
    f.b.push_back(2);                   // stored as text
    f.b.push_back(0);
    f.b.push_back(0);
    f.F64(1.0);
    f.b.push_back(0);
    f.I32(2);
    f.b.push_back(0);
    f.F64(0);
    f.F64(1);
    f.I32(0);
    f.I32(0);
    f.I32(0);
    size_t data = f.b.size();
    // 4 bytes of row count, 2 of text length and the 1 byte of text.
    f.I32(7);
    f.I32(1);
    f.Num(1, 2, 0);
    f.b.push_back(static_cast<char>(0x8E));
    size_t page = f.b.size();
    f.I32(0);
    size_t info = f.b.size();
    if (version == 2) {
        f.I32(2);
        f.Text("ab");
    }
    f.Set32(311, static_cast<int64_t>(page));
    if (version == 2) f.Set32(315, static_cast<int64_t>(info));
    f.Set32(tables, static_cast<int64_t>(data));
    f.Set32(tables + 4, static_cast<int64_t>(nameAt));
    f.Set32(tables + 8, static_cast<int64_t>(description));
    f.Set32(tables + 12, static_cast<int64_t>(object));
    return f.b;
}
} // namespace older_worksheet_fixtures
