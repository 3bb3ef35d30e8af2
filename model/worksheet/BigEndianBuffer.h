#pragma once
// Field-by-field big-endian byte layouts: a reader that checks every field against the
// bytes left, and a writer into a buffer of known size. Stored records and files are
// made with these, never by copying a struct.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Big-endian bytes of count doubles to and from an array in one pass, the byte order of
// each eight-byte word reversed on a little-endian machine: the number columns of the
// worksheet file go through these as whole blocks. In and out may be the same array (not
// otherwise overlapping). Long runs take the processor's widest byte shuffle where it has
// one; every form gives the same bytes.
void CopyDoublesBigEndianLong(void* out, const void* in, size_t count);

inline void CopyDoublesBigEndian(void* out, const void* in, size_t count)
{
    auto* dst = static_cast<uint8_t*>(out);
    auto* src = static_cast<const uint8_t*>(in);
    if constexpr (std::endian::native == std::endian::big) {
        if (count) std::memmove(dst, src, 8 * count);
    } else if (count >= 64) {
        CopyDoublesBigEndianLong(out, in, count);
    } else {
        for (size_t i = 0; i < count; ++i) {
            uint64_t x;
            std::memcpy(&x, src + 8 * i, 8);
            x = __builtin_bswap64(x);
            std::memcpy(dst + 8 * i, &x, 8);
        }
    }
}

// Big-endian fields at fixed places of a record whose size the caller has checked: the
// flat forms a file holds one of per row are read and written with these.
inline uint16_t BigEndian16At(const void* at)
{
    uint16_t x;
    std::memcpy(&x, at, 2);
    if constexpr (std::endian::native == std::endian::little) x = __builtin_bswap16(x);
    return x;
}

inline uint32_t BigEndian32At(const void* at)
{
    uint32_t x;
    std::memcpy(&x, at, 4);
    if constexpr (std::endian::native == std::endian::little) x = __builtin_bswap32(x);
    return x;
}

inline uint64_t BigEndian64At(const void* at)
{
    uint64_t x;
    std::memcpy(&x, at, 8);
    if constexpr (std::endian::native == std::endian::little) x = __builtin_bswap64(x);
    return x;
}

inline void PutBigEndian16At(void* at, uint16_t v)
{
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap16(v);
    std::memcpy(at, &v, 2);
}

inline void PutBigEndian32At(void* at, uint32_t v)
{
    if constexpr (std::endian::native == std::endian::little) v = __builtin_bswap32(v);
    std::memcpy(at, &v, 4);
}

class BigEndianReader {
public:
    BigEndianReader(const void* data, size_t size) : bytes(static_cast<const uint8_t*>(data)), size(size) {}
    // Each getter answers 0 and marks the reader failed when the field does not fit; a
    // failed reader answers 0 ever after.
    int U8(uint8_t* v) { return Take(v, 1); }
    int I8(int8_t* v) { return Take(v, 1); }
    int U16(uint16_t* v) { uint64_t x; if (!Number(2, &x)) return 0; *v = static_cast<uint16_t>(x); return 1; }
    int I16(int16_t* v) { uint16_t x; if (!U16(&x)) return 0; *v = static_cast<int16_t>(x); return 1; }
    int U32(uint32_t* v) { uint64_t x; if (!Number(4, &x)) return 0; *v = static_cast<uint32_t>(x); return 1; }
    int I32(int32_t* v) { uint32_t x; if (!U32(&x)) return 0; *v = static_cast<int32_t>(x); return 1; }
    int I64(int64_t* v) { uint64_t x; if (!Number(8, &x)) return 0; *v = static_cast<int64_t>(x); return 1; }
    int F32(float* v) { uint32_t x; if (!U32(&x)) return 0; std::memcpy(v, &x, 4); return 1; }
    int F64(double* v) { uint64_t x; if (!Number(8, &x)) return 0; std::memcpy(v, &x, 8); return 1; }
    int Bytes(void* out, size_t n) { return Take(out, n); }
    int F64s(double* out, size_t count)
    {
        if (failed || count > (size - pos) / 8) return Fail();
        CopyDoublesBigEndian(out, bytes + pos, count);
        pos += 8 * count;
        return 1;
    }
    int Skip(size_t n) { if (failed || n > size - pos) return Fail(); pos += n; return 1; }
    // A pointer to the next n bytes, which are consumed; null when they do not fit.
    const uint8_t* Span(size_t n) { if (failed || n > size - pos) { Fail(); return nullptr; } const uint8_t* p = bytes + pos; pos += n; return p; }
    size_t Position() const { return pos; }
    size_t Left() const { return failed ? 0 : size - pos; }
    int Failed() const { return failed; }
    // Little-endian mode for the few layouts stored in the writer's byte order.
    void SetLittleEndian(int on) { little = on; }

private:
    int Fail() { failed = 1; return 0; }
    int Take(void* out, size_t n) { if (failed || n > size - pos) return Fail(); if (n) std::memcpy(out, bytes + pos, n); pos += n; return 1; }
    int Number(int n, uint64_t* v)
    {
        if (failed || static_cast<size_t>(n) > size - pos) return Fail();
        uint64_t x = 0;
        for (int i = 0; i < n; ++i) {
            int k = little ? n - 1 - i : i;
            x = (x << 8) | bytes[pos + k];
        }
        pos += n;
        *v = x;
        return 1;
    }
    const uint8_t* bytes;
    size_t size;
    size_t pos = 0;
    int failed = 0;
    int little = 0;
};

class BigEndianWriter {
public:
    BigEndianWriter(void* data, size_t size) : bytes(static_cast<uint8_t*>(data)), size(size) {}
    int U8(uint8_t v) { return Put(&v, 1); }
    int U16(uint16_t v) { return Number(2, v); }
    int I16(int16_t v) { return Number(2, static_cast<uint16_t>(v)); }
    int U32(uint32_t v) { return Number(4, v); }
    int I32(int32_t v) { return Number(4, static_cast<uint32_t>(v)); }
    int I64(int64_t v) { return Number(8, static_cast<uint64_t>(v)); }
    int F32(float v) { uint32_t x; std::memcpy(&x, &v, 4); return Number(4, x); }
    int F64(double v) { uint64_t x; std::memcpy(&x, &v, 8); return Number(8, x); }
    int Bytes(const void* in, size_t n) { return Put(in, n); }
    int F64s(const double* in, size_t count)
    {
        if (failed || count > (size - pos) / 8) return Fail();
        CopyDoublesBigEndian(bytes + pos, in, count);
        pos += 8 * count;
        return 1;
    }
    int Zeros(size_t n) { if (failed || n > size - pos) return Fail(); std::memset(bytes + pos, 0, n); pos += n; return 1; }
    size_t Position() const { return pos; }
    int Failed() const { return failed; }

private:
    int Fail() { failed = 1; return 0; }
    int Put(const void* in, size_t n) { if (failed || n > size - pos) return Fail(); if (n) std::memcpy(bytes + pos, in, n); pos += n; return 1; }
    int Number(int n, uint64_t v)
    {
        if (failed || static_cast<size_t>(n) > size - pos) return Fail();
        for (int i = n - 1; i >= 0; --i) {
            bytes[pos + i] = static_cast<uint8_t>(v & 0xFF);
            v >>= 8;
        }
        pos += n;
        return 1;
    }
    uint8_t* bytes;
    size_t size;
    size_t pos = 0;
    int failed = 0;
};
