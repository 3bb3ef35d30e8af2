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
enum : int16_t {
    noErr = 0,
    dskFulErr = -34,
    nsvErr = -35,
    ioErr = -36,
    bdNamErr = -37,
    fnOpnErr = -38,
    eofErr = -39,
    posErr = -40,
    tmfoErr = -42,
    fnfErr = -43,
    wPrErr = -44,
    fLckdErr = -45,
    fBsyErr = -47,
    dupFNErr = -48,
    opWrErr = -49,
    paramErr = -50,
    rfNumErr = -51,
    permErr = -54,
    wrPermErr = -61,
    dirNFErr = -120,
    memFullErr = -108,
    nilHandleErr = -109,
    memWZErr = -111,
    userCanceledErr = -128,
    resNotFound = -192,
    resFNotFound = -193,
    dragNotAcceptedErr = -1857,
    scrapPromiseNotKeptErr = -4992,
    afpAccessDenied = -5000,
    gestaltUndefSelectorErr = -5551,
    kTextUnsupportedEncodingErr = -8738,
    kTextMalformedInputErr = -8739,
    kTextUndefinedElementErr = -8740,
    kTECNoConversionPathErr = -8749,
    kTECPartialCharErr = -8753,
    kTECOutputBufferFullStatus = -8758,
    eventNotHandledErr = -9874,
    diffVolErr = -123,
    errFSBadFSRef = -1401,
    errFSBadForkName = -1402,
    errFSBadBuffer = -1403,
    errFSNotAFolder = -1407,
    errFSForkNotFound = -1409,
    errFSNameTooLong = -1410,
    errFSBadPosMode = -1412,
    errFSNoMoreItems = -1417,
    errFSBadItemCount = -1418,
    errFSRefsDifferent = -1420,
};
