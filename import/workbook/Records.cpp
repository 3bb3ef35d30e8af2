// The record layer: kind table, little-endian decoders and RK numbers.
#include "import/workbook/Records.h"

#include <cstring>

namespace {
// The order must match BiffRecordKind, since a kind is used directly as the index: 0x0006 stands
// at position 22, kFormulaRecord. 0xFFFF only fills the place of kUnknownRecord.
constexpr int kKindCodes[kRecordKindCount] = {
    0x0809, 0x000A, 0x0085, 0x0200, 0x0208, 0x002F, 0x001C, 0x01B6, 0x007E, 0x027E,
    0x00BD, 0x020B, 0x00FC, 0x00FF, 0x003C, 0x0204, 0x00FD, 0x0203, 0x0018, 0x0221,
    0x0207, 0x0406, 0x0006, 0x041E, 0x00E0, 0x0205, 0xFFFF, 0x0022};
} // namespace

int TypeHolder::Kan_DU_Gi_megType(int code) const
{
    for (int kind = 0; kind < kRecordKindCount; ++kind)
        if (kind != kUnknownRecord && kKindCodes[kind] == code) return kind;
    return kUnknownRecord;
}

int TypeHolder::Kan_DU_Gi_megValue(int kind) const
{
    if (kind < 0 || kind >= kRecordKindCount) return 0xFFFF;
    return kKindCodes[kind];
}

unsigned OLERecord::U16(long offset) const
{
    if (!Has(offset, 2)) return 0;
    return static_cast<unsigned>(data[offset]) | static_cast<unsigned>(data[offset + 1]) << 8;
}

uint32_t OLERecord::U32(long offset) const
{
    if (!Has(offset, 4)) return 0;
    // The decoder answers a signed value; the cast back keeps the same 32 bits.
    return static_cast<uint32_t>(OLE_Type_Conversion(data[offset], data[offset + 1], data[offset + 2],
                                                     data[offset + 3]));
}

double OLERecord::Double(long offset) const
{
    if (!Has(offset, 8)) return 0.0;
    double value = 0.0;
    GetDoubleFromEightBytes(&value, data + offset);
    return value;
}

int32_t OLE_Type_Conversion(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    // Each byte is widened before its shift: as a plain int, a top byte of 0x80 or more shifted by
    // 24 would reach the sign bit.
    const uint32_t value = static_cast<uint32_t>(b0) | static_cast<uint32_t>(b1) << 8 |
                           static_cast<uint32_t>(b2) << 16 | static_cast<uint32_t>(b3) << 24;
    return static_cast<int32_t>(value);
}

void GetDoubleFromEightBytes(double* out, const uint8_t* bytes)
{
    uint64_t bits = 0;
    // Starts at byte 7, the most significant, so that byte 0 ends up in the lowest bits.
    for (int i = 7; i >= 0; --i) bits = bits << 8 | bytes[i];
    std::memcpy(out, &bits, sizeof bits);
}

double RKHelper_Kan_DU_Gi_megDouble(int32_t rk)
{
    double value;
    // 0x134B is 4939 with both flag bits set: 4939 >> 2 is 1234, and the division below makes it
    // 12.34.
    if (rk & 2) {
        value = static_cast<double>(rk >> 2);   // arithmetic shift keeps the sign
    } else {
        // The flag bits are masked off so that they do not become part of the fraction: 0x3FF00001
        // gives the bits of 1.0, then 0.01 after the division.
        const uint64_t bits = static_cast<uint64_t>(static_cast<uint32_t>(rk) & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    if (rk & 1) value /= 100.0;
    return value;
}
