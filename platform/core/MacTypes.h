#pragma once
// The basic types and status codes every layer of the system speaks. Point and Rect
// keep 32-bit coordinates so zoomed and printed drawings never wrap; 16-bit values
// appear only where a file or record layout stores them, written field by field.
// Four-character codes are written as multi-character literals ('TEXT'): GCC and clang
// pack them big-endian, which gives the stored value.
#include <cstddef>
#include <cstdint>

typedef unsigned char Boolean;
typedef uint8_t Byte;
typedef int8_t SignedByte;
typedef int8_t SInt8;
typedef uint8_t UInt8;
typedef int16_t SInt16;
typedef uint16_t UInt16;
typedef int32_t SInt32;
typedef uint32_t UInt32;
typedef int64_t SInt64;
typedef uint64_t UInt64;
typedef float Float32;
typedef double Float64;

typedef char* Ptr;
typedef Ptr* Handle;
typedef long Size; // byte counts in memory; never stored

typedef uint32_t FourCharCode;
typedef FourCharCode OSType;
typedef FourCharCode ResType;
typedef int16_t OSErr;
typedef int32_t OSStatus;
typedef int16_t ScriptCode;
typedef int16_t LangCode;
typedef int16_t RegionCode;
typedef uint32_t TextEncoding;
typedef uint16_t UniChar;
typedef unsigned long UniCharCount;
typedef unsigned long ItemCount;
typedef int32_t Fixed;
typedef int32_t Fract;
typedef int32_t Duration;
typedef intptr_t SRefCon; // pointer-sized: callers keep object pointers in it
typedef intptr_t URefCon;
typedef void* LogicalAddress;

// Pascal strings: the first byte is the length.
typedef unsigned char Str255[256];
typedef unsigned char Str63[64];
typedef unsigned char Str32[33];
typedef unsigned char Str31[32];
typedef unsigned char Str27[28];
typedef unsigned char Str15[16];
typedef unsigned char* StringPtr;
typedef StringPtr* StringHandle;
typedef const unsigned char* ConstStringPtr;
typedef const unsigned char* ConstStr255Param;
typedef const unsigned char* ConstStr63Param;
typedef const unsigned char* ConstStr31Param;

struct Point {
    int32_t v;
    int32_t h;
};
typedef Point* PointPtr;

struct Rect {
    int32_t top;
    int32_t left;
    int32_t bottom;
    int32_t right;
};
typedef Rect* RectPtr;

struct RGBColor {
    uint16_t red;
    uint16_t green;
    uint16_t blue;
};

struct UnsignedWide {
    uint32_t hi;
    uint32_t lo;
};
typedef UnsignedWide AbsoluteTime;

struct ProcessSerialNumber {
    uint32_t highLongOfPSN;
    uint32_t lowLongOfPSN;
};

// Status codes with the values callers test.
inline constexpr OSErr noErr = 0;
inline constexpr OSErr dskFulErr = -34;
inline constexpr OSErr nsvErr = -35;
inline constexpr OSErr ioErr = -36;
inline constexpr OSErr bdNamErr = -37;
inline constexpr OSErr fnOpnErr = -38;
inline constexpr OSErr eofErr = -39;
inline constexpr OSErr posErr = -40;
inline constexpr OSErr tmfoErr = -42;
inline constexpr OSErr fnfErr = -43;
inline constexpr OSErr wPrErr = -44;
inline constexpr OSErr fLckdErr = -45;
inline constexpr OSErr fBsyErr = -47;
inline constexpr OSErr dupFNErr = -48;
inline constexpr OSErr opWrErr = -49;
inline constexpr OSErr paramErr = -50;
inline constexpr OSErr rfNumErr = -51;
inline constexpr OSErr permErr = -54;
inline constexpr OSErr wrPermErr = -61;
inline constexpr OSErr dirNFErr = -120;
inline constexpr OSErr memFullErr = -108;
inline constexpr OSErr nilHandleErr = -109;
inline constexpr OSErr memWZErr = -111;
inline constexpr OSErr userCanceledErr = -128;
inline constexpr OSErr resNotFound = -192;
inline constexpr OSErr resFNotFound = -193;
inline constexpr OSErr dragNotAcceptedErr = -1857;
inline constexpr OSErr scrapPromiseNotKeptErr = -4992;
inline constexpr OSErr afpAccessDenied = -5000;
inline constexpr OSErr gestaltUndefSelectorErr = -5551;
inline constexpr OSErr kTextUnsupportedEncodingErr = -8738;
inline constexpr OSErr kTextMalformedInputErr = -8739;
inline constexpr OSErr kTextUndefinedElementErr = -8740;
inline constexpr OSErr kTECNoConversionPathErr = -8749;
inline constexpr OSErr kTECPartialCharErr = -8753;
inline constexpr OSErr kTECOutputBufferFullStatus = -8758;
inline constexpr OSErr eventNotHandledErr = -9874;
inline constexpr OSErr diffVolErr = -123;
inline constexpr OSErr errFSBadFSRef = -1401;
inline constexpr OSErr errFSBadForkName = -1402;
inline constexpr OSErr errFSBadBuffer = -1403;
inline constexpr OSErr errFSNotAFolder = -1407;
inline constexpr OSErr errFSForkNotFound = -1409;
inline constexpr OSErr errFSNameTooLong = -1410;
inline constexpr OSErr errFSBadPosMode = -1412;
inline constexpr OSErr errFSNoMoreItems = -1417;
inline constexpr OSErr errFSBadItemCount = -1418;
inline constexpr OSErr errFSRefsDifferent = -1420;
inline constexpr OSErr notAFileErr = -1302;
