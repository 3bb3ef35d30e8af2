#pragma once
// The three process-wide records that start-up creates before anything else runs:
// number, list, date and text settings (TheGlobalApplicationFlags), run-time facts and
// shared counters (TheGlobalApplicationRuntimeFlags) and the text encodings used for
// conversions (TheGlobalApplicationTextEncodingFlags). Nothing in the foundation may be
// used before CreateTheGlobalFlagRecords has run: the number formatters, the byte-order
// conversions and the text conversions read these records.
#include <cstddef>
#include <cstdint>

// Kinds of fixed blocks and leaves of the block files (also the slots of the
// byte-order scratch area below).
enum { kNumberOfBlockTypeSlots = 15, kBlockTypeScratchSlotSize = 48 };

struct GlobalApplicationFlags {
    int32_t aquaMenuLayout = 1;            // 1 when the menu bar follows the Aqua layout
    char decimalSeparator = '.';           // '.', ',', '\'' or ' '
    char groupingCharacter = ',';          // ',', ' ', '.', '\'' or 0 for none
    char nameOpeningBracket = '[';         // around variable names in formulas
    char nameClosingBracket = ']';
    char styleTokenStart = '!';            // start and end marks of style tokens in labels
    char styleTokenEnd = ';';
    uint8_t dateForm = 0;                  // 0 short, 1 long, 2 abbreviated
    uint8_t showSeconds = 0;               // seconds in time texts
    int32_t numberFormatCode = 1;          // display formats every window copies
    int32_t numberOfDecimals = 2;
    int32_t leadingZero = 0;
    void* dateCache = nullptr;             // handed to text-to-date conversions
    double machineEpsilon = 0;
    double portCorrectionFactor = 1.0;
    double subscriptSize = 80.0;           // percent of the base size
    double superscriptSize = 80.0;
    double subscriptOffset = 50.0;
    double superscriptOffset = 60.0;
    char greekFontName[128] = "Lucida Grande";
    uint16_t greekLetterTable[64] = {};    // Unicode code points of the symbol font letters
    double reservedDoubles[12] = {};
    char scientificMultiplicationCharacter[4] = {}; // 1 to 3 bytes, or empty when unset
    int32_t cellFormatting = 1;
    int32_t temporaryNameCounter = 0;      // raised before each use
    int32_t defaultUnit = 0;
    int32_t furtherValues[4] = {};
    int32_t quartzStateDepth = 0;          // nesting of saved graphics states, never below 0
    int32_t secondFormatChoice = 9;
    int32_t formatChoiceSpacer = 0;
    int32_t thirdFormatChoice = 1;
    char dateFormatText[256] = "mm/dd/yyyy";
    double baseTextScale = 1.0;
    uint8_t launchServicesInitialised = 0;
    uint8_t preferenceLoaderFlag1 = 0;
    uint8_t preferenceLoaderFlag2 = 0;
};

struct GlobalApplicationRuntimeFlags {
    int32_t systemVersionBase = 0x1000;    // with the remainder, the operating-system version
    int32_t systemVersionRemainder = 0x4B; // reported as 10.4.11: every feature test passes
    int32_t penThicknessScalingOff = 0;    // unscaled-pen mode of the graphics port
    double penThicknessScale = 0.5;        // thinnest pen width before magnification
    int32_t machineKind = 2;               // 1 big-endian (PowerPC), 2 little-endian
    // Scratch area of the big-endian conversion: one slot per block kind and a growable
    // array buffer, null when none. A copy returned from it is valid until the next call.
    uint8_t toBeWScratch[kNumberOfBlockTypeSlots][kBlockTypeScratchSlotSize] = {};
    uint8_t* toBeWArrayBuffer = nullptr;
    size_t toBeWArrayBufferSize = 0;
    int32_t iconCounter = -1;              // raised by each icon registration
    void* pluginMessageTable = nullptr;
    int32_t uniqueIdentifierCounter = 1000; // the first identifier handed out is 1001
    // Line types 1 to 24: the 64-character pixel rows, a second table of pointers, the
    // Quartz dash phases, lengths and counts.
    const char* lineTypeMasks[24] = {};
    const char* lineTypeMasksSecond[24] = {};
    float lineTypeDashPhases[24] = {};
    float lineTypeDashLengths[24][12] = {};
    int32_t lineTypeDashCounts[24] = {};
};

struct GlobalApplicationTextEncodingFlags {
    uint32_t applicationTextEncoding = 0x08000100;  // Unicode, default variant, UTF-8 form
    uint32_t cfStringEncodingUTF8 = 0x08000100;
    uint32_t machineTextEncoding = 0x08000100;
    uint32_t systemScriptEncoding = 0x08000100;     // second choice for non-UTF-8 text
};

extern GlobalApplicationFlags* TheGlobalApplicationFlags;
extern GlobalApplicationRuntimeFlags* TheGlobalApplicationRuntimeFlags;
extern GlobalApplicationTextEncodingFlags* TheGlobalApplicationTextEncodingFlags;

// 1 when the processor is big-endian (the PowerPC of old), 2 on any other processor.
int GetArchitectureTypeForMachine();

// Makes the three records with their defaults (replacing any that exist) and sets the
// machine kind. Returns 1, or 0 when memory fails.
int CreateTheGlobalFlagRecords();
// Releases the three records and the conversion scratch buffer.
void DisposeTheGlobalFlagRecords();
