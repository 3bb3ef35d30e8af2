/*
 * Owns the three process-wide records behind global pointers and fills in the values that need
 * computing or copying. Creation first disposes of any existing set, then either leaves all three
 * records in place or none. Nothing here locks, so callers must not create or dispose while other
 * code uses the records.
 */
#include "foundation/globals/GlobalFlags.h"

#include "foundation/numeric/NumericVectors.h"

#include <bit>
#include <cstdlib>
#include <new>

GlobalApplicationFlags* TheGlobalApplicationFlags = nullptr;
GlobalApplicationRuntimeFlags* TheGlobalApplicationRuntimeFlags = nullptr;
GlobalApplicationTextEncodingFlags* TheGlobalApplicationTextEncodingFlags = nullptr;

int GetArchitectureTypeForMachine()
{
    // Any order other than big-endian counts as 2.
    return std::endian::native == std::endian::big ? 1 : 2;
}

// Unicode of the symbol font's letters: A to Z, a to z, then "{", "|", "}", "~" and one
// accented form, then "[", "\\", "]", "^" and the slot of "_" (which nothing reads).
static const uint16_t kSymbolFontLetters[] = {
    0x391, 0x392, 0x3A7, 0x394, 0x395, 0x3A6, 0x393, 0x397, 0x399, 0x4A, 0x39A, 0x39B, 0x39C,
    0x39D, 0x39F, 0x3A0, 0x398, 0x3A1, 0x3A3, 0x3A4, 0x3A5, 0x56, 0x3A9, 0x39E, 0x3A8, 0x396,
    0x3B1, 0x3B2, 0x3C7, 0x3B4, 0x3B5, 0x3C6, 0x3B3, 0x3B7, 0x3B9, 0x6A, 0x3BA, 0x3BB, 0x3BC,
    0x3BD, 0x3BF, 0x3C0, 0x3B8, 0x3C1, 0x3C3, 0x3C4, 0x3C5, 0x76, 0x3C9, 0x3BE, 0x3C8, 0x3B6,
    0x3CB, 0x3CC, 0x3CD, 0x3CE, 0x38C, 0x3AC, 0x3AD, 0x3AE, 0x3AF, 0x3B0,
};

void DisposeTheGlobalFlagRecords()
{
    // The buffer must go first, since its only pointer here is inside the record deleted below; it
    // is released with free, so it must come from the malloc family.
    if (TheGlobalApplicationRuntimeFlags) std::free(TheGlobalApplicationRuntimeFlags->toBeWArrayBuffer);
    delete TheGlobalApplicationFlags;
    delete TheGlobalApplicationRuntimeFlags;
    delete TheGlobalApplicationTextEncodingFlags;
    // Null pointers make a second disposal harmless and let creation call this unconditionally.
    TheGlobalApplicationFlags = nullptr;
    TheGlobalApplicationRuntimeFlags = nullptr;
    TheGlobalApplicationTextEncodingFlags = nullptr;
}

int CreateTheGlobalFlagRecords()
{
    // Pointers kept to earlier records dangle after this.
    DisposeTheGlobalFlagRecords();
    TheGlobalApplicationFlags = new (std::nothrow) GlobalApplicationFlags;
    TheGlobalApplicationRuntimeFlags = new (std::nothrow) GlobalApplicationRuntimeFlags;
    TheGlobalApplicationTextEncodingFlags = new (std::nothrow) GlobalApplicationTextEncodingFlags;
    if (!TheGlobalApplicationFlags || !TheGlobalApplicationRuntimeFlags || !TheGlobalApplicationTextEncodingFlags) {
        // Some allocations may have succeeded; disposal copes with any mixture of null and live
        // records.
        DisposeTheGlobalFlagRecords();
        return 0;
    }
    // The 62 letters fit, and the last two table slots keep their zeros.
    static_assert(sizeof kSymbolFontLetters / sizeof kSymbolFontLetters[0] <= 64);
    for (size_t i = 0; i < sizeof kSymbolFontLetters / sizeof kSymbolFontLetters[0]; ++i)
        TheGlobalApplicationFlags->greekLetterTable[i] = kSymbolFontLetters[i];
    TheGlobalApplicationFlags->machineEpsilon = MachineProperties().machineEpsilon;
    TheGlobalApplicationRuntimeFlags->machineKind = GetArchitectureTypeForMachine();
    return 1;
}
