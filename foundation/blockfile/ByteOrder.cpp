/*
 * Converts numbers between the machine's byte order and the big-endian order of stored data, and
 * reads or swaps single values in a named order. A fixed table lists where the numbers of a block
 * lie; toBeW copies data into buffers held by the shared runtime flags and swaps the copy, while
 * fromBeR swaps the caller's memory in place. Both ask the machine kind first and change nothing
 * on a big-endian machine. The bit, remainder, angle and list helpers at the end stand apart and
 * share no state.
 */
#include "foundation/blockfile/ByteOrder.h"

#include "foundation/globals/GlobalFlags.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The flags' value wins over detection once the flags exist, so setting machineKind at run time
// switches the conversion paths.
int MachineKind()
{
    return TheGlobalApplicationRuntimeFlags ? TheGlobalApplicationRuntimeFlags->machineKind
                                            : GetArchitectureTypeForMachine();
}

// Stored big-endian data need conversion on every machine but the big-endian one.
bool MachineIsBigEndian()
{
    return MachineKind() == 1;
}

// Needs a size of at least 1, because size - 1 is unsigned. An odd size would leave its middle
// byte in place.
void Reverse(uint8_t* bytes, size_t size)
{
    for (size_t i = 0, j = size - 1; i < j; ++i, --j) {
        uint8_t t = bytes[i];
        bytes[i] = bytes[j];
        bytes[j] = t;
    }
}

// Offsets and widths of the numbers inside one block of each kind; untouched bytes of
// kinds 9 and 10 are simply not listed.
struct Field { uint8_t offset, width; };
// The size is the full stride, untouched bytes included: kind 9 spans 16 bytes although its last
// number ends at byte 14.
struct Layout { size_t size; int fieldCount; Field fields[11]; };

// Indexed directly by kind, so the order of the rows is fixed and row 0 is just a placeholder.
const Layout kLayouts[12] = {
    {0, 0, {}},
    {2, 1, {{0, 2}}},
    {4, 1, {{0, 4}}},
    {8, 1, {{0, 8}}},
    {4, 1, {{0, 4}}},
    {8, 1, {{0, 8}}},
    {6, 3, {{0, 2}, {2, 2}, {4, 2}}},
    {16, 4, {{0, 4}, {4, 4}, {8, 4}, {12, 4}}},
    {48, 8, {{0, 8}, {8, 8}, {16, 8}, {24, 8}, {32, 4}, {36, 4}, {40, 4}, {44, 4}}},
    {16, 5, {{0, 4}, {4, 4}, {8, 2}, {10, 2}, {12, 2}}},
    {12, 2, {{0, 4}, {4, 4}}},
    {44, 9, {{0, 4}, {4, 4}, {8, 8}, {16, 8}, {24, 4}, {28, 4}, {32, 4}, {36, 4}, {40, 4}}},
};

// Does not check the kind; callers must keep it inside the table. Swapping twice restores the
// block, so writing and reading share this function.
void SwapBlock(BlockType kind, uint8_t* block)
{
    const Layout& layout = kLayouts[kind];
    for (int i = 0; i < layout.fieldCount; ++i) Reverse(block + layout.fields[i].offset, layout.fields[i].width);
}

void SwapArray(BlockType kind, uint8_t* array, size_t count)
{
    size_t size = kLayouts[kind].size;
    for (size_t i = 0; i < count; ++i) SwapBlock(kind, array + i * size);
}

// Whether data in the given order must be reversed to be read on this machine.
bool OrderDiffersFromMachine(EndianType order)
{
    // A kind other than 1 or 2 asks for no swap here, whereas toBeW and fromBeR convert on any
    // kind but 1.
    int kind = MachineKind();
    if (kind == 1) return order == kLittleEndian;
    if (kind == 2) return order == kBigEndian;
    return false;
}

// A value of type T stored at bytes in that order (any alignment), swapped by swap when
// the order is not the machine's.
template <typename T>
T ValueInOrder(const void* bytes, EndianType order, void (*swap)(T*))
{
    // Copying into a local allows any alignment and keeps the source bytes unswapped.
    T v;
    std::memcpy(&v, bytes, sizeof v);
    if (OrderDiffersFromMachine(order)) swap(&v);
    return v;
}

} // namespace

size_t BlockTypeSize(BlockType kind)
{
    return kind >= 1 && kind <= 11 ? kLayouts[kind].size : 0;
}

void* toBeW(BlockType kind, void* block)
{
    if (MachineIsBigEndian() || kind < 1 || kind > 11 || !block || !TheGlobalApplicationRuntimeFlags) return block;
    // The array buffer is left alone: a caller may still hold an array copy while it
    // converts the single values written around it.
    uint8_t* slot = TheGlobalApplicationRuntimeFlags->toBeWScratch[kind];
    std::memcpy(slot, block, kLayouts[kind].size);
    // On a little-endian machine the int32 value 2, held as 02 00 00 00, leaves here as 00 00 00
    // 02.
    SwapBlock(kind, slot);
    return slot;
}

void* toBeW(BlockType kind, void* array, long count)
{
    if (MachineIsBigEndian() || kind < 1 || kind > 6) return array;
    GlobalApplicationRuntimeFlags* flags = TheGlobalApplicationRuntimeFlags;
    // This test must come before the unsigned casts below, where a negative count would turn into
    // a huge one.
    if (!flags || count < 0 || (count > 0 && !array)) return nullptr;
    // Nothing to convert: a valid, empty copy.
    if (count == 0) return flags->toBeWScratch[kind];
    size_t size = kLayouts[kind].size;
    // Dividing avoids the overflow that the multiplication below could hit: for kind 6 the limit
    // is SIZE_MAX / 6 elements.
    if (static_cast<unsigned long>(count) > SIZE_MAX / size) return nullptr;
    size_t need = static_cast<size_t>(count) * size;
    // The buffer grows but is not shrunk. The new block is obtained before the old one is freed,
    // so a failed allocation leaves pointer and size still matching.
    if (need > flags->toBeWArrayBufferSize) {
        uint8_t* grown = static_cast<uint8_t*>(std::malloc(need));
        if (!grown) return nullptr;
        std::free(flags->toBeWArrayBuffer);
        flags->toBeWArrayBuffer = grown;
        flags->toBeWArrayBufferSize = need;
    }
    std::memcpy(flags->toBeWArrayBuffer, array, need);
    SwapArray(kind, flags->toBeWArrayBuffer, static_cast<size_t>(count));
    return flags->toBeWArrayBuffer;
}

void fromBeR(BlockType kind, void* block)
{
    if (MachineIsBigEndian() || !block) return;
    if ((kind >= 1 && kind <= 6) || kind == 11) SwapBlock(kind, static_cast<uint8_t*>(block));
}

void fromBeR(BlockType kind, void* array, long count)
{
    if (MachineIsBigEndian() || !array || count <= 0 || kind < 1 || kind > 6) return;
    SwapArray(kind, static_cast<uint8_t*>(array), static_cast<size_t>(count));
}

void e_swap(char* bytes, char size)
{
    // The null check here also covers the SWAP_ functions below, which pass their pointer straight
    // on.
    if (bytes && (size == 2 || size == 4 || size == 8)) Reverse(reinterpret_cast<uint8_t*>(bytes), size);
}

void SWAP_SHORT(int16_t* value) { e_swap(reinterpret_cast<char*>(value), 2); }
void SWAP_USHORT(uint16_t* value) { e_swap(reinterpret_cast<char*>(value), 2); }
void SWAP_LONG(int32_t* value) { e_swap(reinterpret_cast<char*>(value), 4); }
void SWAP_ULONG(uint32_t* value) { e_swap(reinterpret_cast<char*>(value), 4); }
void SWAP_FLOAT(float* value) { e_swap(reinterpret_cast<char*>(value), 4); }
void SWAP_LONGLONG(int64_t* value) { e_swap(reinterpret_cast<char*>(value), 8); }
void SWAP_ULONGLONG(uint64_t* value) { e_swap(reinterpret_cast<char*>(value), 8); }
void SWAP_DOUBLE(double* value) { e_swap(reinterpret_cast<char*>(value), 8); }

unsigned char GetUnsignedCharFromAddress(void* bytes)
{
    return *static_cast<unsigned char*>(bytes);
}

uint16_t GetUnsigned16BitIntFromAddress(void* bytes, EndianType order)
{
    return ValueInOrder<uint16_t>(bytes, order, SWAP_USHORT);
}

int32_t GetSigned32BitIntegerFromAddress(void* bytes, EndianType order)
{
    return ValueInOrder<int32_t>(bytes, order, SWAP_LONG);
}

float Get32BitsFloatFromAddress(void* bytes, EndianType order)
{
    return ValueInOrder<float>(bytes, order, SWAP_FLOAT);
}

double GetDFPFromAddress(void* bytes, EndianType order)
{
    return ValueInOrder<double>(bytes, order, SWAP_DOUBLE);
}

int GetBitBx(uint32_t* word, int n)
{
    // Masking with 31 keeps the shift in range: n = 33 reads bit 1 and n = -1 reads bit 31.
    return static_cast<int>((*word >> (static_cast<unsigned>(n) & 31u)) & 1u);
}

uint32_t SetBitBx(uint32_t* word, int n)
{
    uint32_t mask = 1u << (static_cast<unsigned>(n) & 31u);
    *word |= mask;
    return mask;
}

void ClearBitBx(uint32_t* word, int n)
{
    *word &= ~(1u << (static_cast<unsigned>(n) & 31u));
}

int RotateRightUInt32(uint32_t* word)
{
    *word = (*word >> 1) | (*word << 31);
    // This is the former bit 1: a word of 2 becomes 1 and gives 1, while a word of 1 becomes
    // 0x80000000 and gives 0.
    return static_cast<int>(*word & 1u);
}

int RotateLeftUInt32(uint32_t* word)
{
    *word = (*word << 1) | (*word >> 31);
    // This is the former bit 31, which has just wrapped round.
    return static_cast<int>(*word & 1u);
}

void RememberThisSettingUInt32(int, uint32_t*) {}

uint16_t GetUnsignedShortBits(uint32_t value, int high, int count)
{
    // For value 0xABCD, high 7 and count 4, the shift is 4 and the mask 0xF, which gives 0xC. The
    // result keeps at most 16 bits.
    unsigned shift = static_cast<unsigned>(high - count + 1) & 31u;
    uint32_t mask = (1u << (static_cast<unsigned>(count) & 31u)) - 1u;
    return static_cast<uint16_t>((value >> shift) & mask);
}

long FORTRANMODULUS_MOD(long a, long b)
{
    if (b == 0) return 0;
    if (b == -1) return 0; // avoids the one overflowing quotient; the remainder is 0 anyway
    return a % b;          // C++ keeps the sign of the dividend
}

double FORTRANMODULUS_AMOD(double a, double b)
{
    return std::fmod(a, b);
}

double StructuralAngleDegreesFromGeometricDegreesAndViceVersa(double x)
{
    // Choosing 450 keeps angles above 90 and up to 360 from going negative: 180 gives 270, and 270
    // gives 180 again. A NaN stays a NaN.
    if (x > 90.0 || std::isnan(x)) return 450.0 - x;
    return 90.0 - x;
}

long GetPosOfLongInLongList(int32_t value, const int32_t* list, long count)
{
    if (!list) return -1;
    // With duplicates the lowest index wins; a zero or negative count skips the loop and gives -1.
    for (long i = 0; i < count; ++i)
        if (list[i] == value) return i;
    return -1;
}
