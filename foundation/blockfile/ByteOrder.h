#pragma once
// Byte order of stored data. Worksheet and database files and the saved forms of
// several records are big-endian on every processor: writers pass each value through
// toBeW just before writing it, readers pass what they read through fromBeR. The
// element swaps and the reads of numbers in a given byte order serve the tagged block
// file as well. A few small word utilities live here too.
#include <cstddef>
#include <cstdint>

// Kinds of block (one element or one fixed record). The codes are stored and passed as
// plain integers by every caller, so the type is an int.
//  1 int16, 2 int32, 3 int64, 4 float, 5 double, 6 RGB colour (three uint16),
//  7 four int32 (a longRect), 8 four doubles then four int32,
//  9 two int32, three uint16, two untouched bytes, 10 two int32 then four untouched bytes,
// 11 two int32, two int64, five int32.
// The block files add 0 (bytes), 12 (handle content), 13 (named block), 14 (nothing read).
typedef int BlockType;

// Byte order of stored data: 0 big-endian, 1 little-endian.
typedef int EndianType;
enum { kBigEndian = 0, kLittleEndian = 1 };

// Size in bytes of one block of kinds 1 to 11; 0 for any other kind.
size_t BlockTypeSize(BlockType kind);

// A big-endian copy of one block of kind 1 to 11 in the scratch slot of its kind; the
// block itself is unchanged. The copy stays valid until the next toBeW of the same kind.
// On a big-endian machine, or for another kind, the block itself is returned.
void* toBeW(BlockType kind, void* block);
// A big-endian copy of count elements of kind 1 to 6 in the shared array buffer. The
// copy stays valid until the next array-form toBeW (the single-block form leaves it
// alone). Other kinds, and a big-endian machine, return the array itself. Returns null
// when the copy cannot be made (negative count, size overflow, no memory): callers
// treat that as a failed write, never write the unconverted data.
void* toBeW(BlockType kind, void* array, long count);

// Converts one block of kind 1 to 6 or 11 from big-endian in place; other kinds unchanged.
void fromBeR(BlockType kind, void* block);
// Converts count elements of kind 1 to 6 from big-endian in place; other kinds unchanged.
void fromBeR(BlockType kind, void* array, long count);

// Element swaps: reverse the bytes of the value in place.
void SWAP_SHORT(int16_t* value);
void SWAP_USHORT(uint16_t* value);
void SWAP_LONG(int32_t* value);
void SWAP_ULONG(uint32_t* value);
void SWAP_FLOAT(float* value);
void SWAP_LONGLONG(int64_t* value);
void SWAP_ULONGLONG(uint64_t* value);
void SWAP_DOUBLE(double* value);
// The common worker: reverses 2, 4 or 8 bytes; other sizes do nothing.
void e_swap(char* bytes, char size);

// Reads of a value from a possibly unaligned address, reversed when the data's order
// differs from the machine's.
unsigned char GetUnsignedCharFromAddress(void* bytes);
uint16_t GetUnsigned16BitIntFromAddress(void* bytes, EndianType order);
int32_t GetSigned32BitIntegerFromAddress(void* bytes, EndianType order);
float Get32BitsFloatFromAddress(void* bytes, EndianType order);
double GetDFPFromAddress(void* bytes, EndianType order);

// Single bits of a 32-bit word; n is taken modulo 32.
int GetBitBx(uint32_t* word, int n);
uint32_t SetBitBx(uint32_t* word, int n);
void ClearBitBx(uint32_t* word, int n);
// One-bit rotations; both return the new bit 0.
int RotateRightUInt32(uint32_t* word);
int RotateLeftUInt32(uint32_t* word);
void RememberThisSettingUInt32(int setting, uint32_t* word);
// The count bits whose highest is bit high, moved down to bit 0.
uint16_t GetUnsignedShortBits(uint32_t value, int high, int count);

// Remainder of a / b with the sign of a; 0 when b is 0.
long FORTRANMODULUS_MOD(long a, long b);
double FORTRANMODULUS_AMOD(double a, double b);
// Counter-clockwise-from-east angle to clockwise-from-north bearing, and back.
double StructuralAngleDegreesFromGeometricDegreesAndViceVersa(double x);
// Index of the first entry equal to value, or -1.
long GetPosOfLongInLongList(int32_t value, const int32_t* list, long count);
