#pragma once
// The record layer of a workbook stream: a sequence of records, each a 2-byte code, a
// 2-byte data length and that many data bytes, all little-endian. The stream cuts one
// record at a time; a record names its kind through the fixed table of 28 kinds below.
//
// Every integer is assembled byte by byte from bounds-checked offsets, whatever the
// host's byte order; a read past a record's data answers 0, so callers check lengths
// with Has() before they trust a field. A record is a view of the stream's bytes: it is
// valid for as long as the stream that cut it.
#include <cstddef>
#include <cstdint>

class OLE_STREAM_FILE;

// The record kinds; a kind number is the position of its code in the table.
enum BiffRecordKind : int {
    kBofRecord = 0,
    kEofRecord = 1,
    kBoundSheetRecord = 2,
    kDimensionsRecord = 3,
    kRowRecord = 4,
    kFilePassRecord = 5,
    kNoteRecord = 6,
    kTxoRecord = 7,
    kRkRecordOlder = 8,   // 0x007E
    kRkRecord = 9,        // 0x027E
    kMulRkRecord = 10,
    kIndexRecord = 11,
    kSstRecord = 12,
    kExtSstRecord = 13,
    kContinueRecord = 14,
    kLabelRecord = 15,
    kLabelSstRecord = 16,
    kNumberRecord = 17,
    kNameRecord = 18,
    kArrayRecord = 19,
    kStringRecord = 20,
    kFormulaRecordOlder = 21,   // 0x0406
    kFormulaRecord = 22,        // 0x0006
    kFormatRecord = 23,
    kXfRecord = 24,
    kBoolErrRecord = 25,
    kUnknownRecord = 26,   // any code that is not in the table
    k1904Record = 27,
    kRecordKindCount = 28
};

// The record-kind table: code to kind and back.
class TypeHolder {
public:
    int Kan_DU_Gi_megType(int code) const;    // kUnknownRecord for a code not in the table
    int Kan_DU_Gi_megValue(int kind) const;   // 0xFFFF for a kind not in the table
};

class OLERecord {
public:
    int code = 0;
    int length = 0;
    int32_t dataPosition = 0;     // stream offset of the first data byte
    OLE_STREAM_FILE* stream = nullptr;
    const uint8_t* data = nullptr;   // length bytes of the stream (none for length 0)
    int kind = kUnknownRecord;

    // True when count bytes from offset lie inside the data.
    bool Has(long offset, long count) const
    {
        return offset >= 0 && count >= 0 && offset <= length && count <= length - offset;
    }
    unsigned U8(long offset) const { return Has(offset, 1) ? data[offset] : 0u; }
    unsigned U16(long offset) const;
    uint32_t U32(long offset) const;
    double Double(long offset) const;   // 0 when the eight bytes are not all there
};

// The 32-bit little-endian integer of four bytes.
int32_t OLE_Type_Conversion(uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
// The IEEE 754 double of eight little-endian bytes, on any host.
void GetDoubleFromEightBytes(double* out, const uint8_t* bytes);
// The number of a 32-bit RK value: bit 1 an integer in bits 2 to 31, else the upper
// half of a double; bit 0 divides by 100.
double RKHelper_Kan_DU_Gi_megDouble(int32_t rk);
