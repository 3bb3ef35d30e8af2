/*
 * Sets defaults in a curve fit record, compares two records, and converts a record to and from its
 * file bytes in either byte order. The fields below offset 60 are handled one by one, while the
 * 256 bytes from there on are cleared, compared and copied as a raw block. Encoding and decoding
 * repeat the same offsets, so a layout change must be made in both and in the assertions.
 */
#include "numerics/fit/CurveFitParameters.h"

#include <cstddef>
#include <cstring>

// The in-memory record has the file layout too, so whole-record copies between the chart
// state and the dialog keep every byte where the files expect it.
static_assert(sizeof(Curve_Fit_Parameters) == kCurveFitParametersSize);
// A colour is three 16-bit values, so this one fills bytes 20 to 25, and two unused bytes bring
// the next 32-bit field to 28. The fill colour at 40 is followed by the same kind of gap at 46.
static_assert(offsetof(Curve_Fit_Parameters, curveColor) == 20);
static_assert(offsetof(Curve_Fit_Parameters, unused26) == 26);
static_assert(offsetof(Curve_Fit_Parameters, fittedCurveStep) == 28);
static_assert(offsetof(Curve_Fit_Parameters, beltFillColor) == 40);
static_assert(offsetof(Curve_Fit_Parameters, unused46) == 46);
static_assert(offsetof(Curve_Fit_Parameters, savedValue56) == 56);
static_assert(offsetof(Curve_Fit_Parameters, dialogOption60) == 60);
static_assert(offsetof(Curve_Fit_Parameters, linearTrendKind) == 64);
static_assert(offsetof(Curve_Fit_Parameters, reserved) == 66);

namespace {

// The block begins at dialogOption60 and also takes in linearTrendKind and the start of reserved.
constexpr size_t kBlockStart = 60;
constexpr size_t kBlockSize = 256;

const unsigned char* BlockOf(const Curve_Fit_Parameters* p)
{
    // The block spans several members, so it is addressed from the start of the record and not
    // through one of them.
    return reinterpret_cast<const unsigned char*>(p) + kBlockStart;
}

unsigned char* BlockOf(Curve_Fit_Parameters* p)
{
    return reinterpret_cast<unsigned char*>(p) + kBlockStart;
}

// The high byte goes first for kBigEndian and last for any other order: 65280 is 0xFF00, stored as
// FF 00 or 00 FF.
void Put16(unsigned char* at, uint16_t v, EndianType order)
{
    if (order == kBigEndian) {
        at[0] = static_cast<unsigned char>(v >> 8);
        at[1] = static_cast<unsigned char>(v);
    } else {
        at[0] = static_cast<unsigned char>(v);
        at[1] = static_cast<unsigned char>(v >> 8);
    }
}

void Put32(unsigned char* at, int32_t value, EndianType order)
{
    // Shifting the unsigned form keeps the bit pattern of negative numbers, so -1 becomes four FF
    // bytes in either order.
    uint32_t v = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) {
        // In big-endian order the shifts run 24, 16, 8, 0; otherwise they run 0, 8, 16, 24.
        int shift = order == kBigEndian ? 8 * (3 - i) : 8 * i;
        at[i] = static_cast<unsigned char>(v >> shift);
    }
}

uint16_t Get16(const unsigned char* at, EndianType order)
{
    return order == kBigEndian ? static_cast<uint16_t>(at[0] << 8 | at[1])
                               : static_cast<uint16_t>(at[1] << 8 | at[0]);
}

int32_t Get32(const unsigned char* at, EndianType order)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) {
        int shift = order == kBigEndian ? 8 * (3 - i) : 8 * i;
        // The cast has to come before the shift: a byte of 128 or more moved up by 24 bits would
        // not fit a signed int.
        v |= static_cast<uint32_t>(at[i]) << shift;
    }
    return static_cast<int32_t>(v);
}

void PutColor(unsigned char* at, const RGBColor& c, EndianType order)
{
    Put16(at, c.red, order);
    Put16(at + 2, c.green, order);
    Put16(at + 4, c.blue, order);
}

RGBColor GetColor(const unsigned char* at, EndianType order)
{
    return RGBColor{Get16(at, order), Get16(at + 2, order), Get16(at + 4, order)};
}

bool SameColor(const RGBColor& a, const RGBColor& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

} // namespace

void Initialize_Curve_Fit_Parameters(Curve_Fit_Parameters* p)
{
    if (!p) return;
    p->curveFitOn = 0;
    p->curveKind = 1;
    p->polynomialDegree = 2;
    p->penThickness = 255;
    p->equationLabel = 0;
    p->curveColor = RGBColor{0, 0, 0};
    p->fittedCurveStep = 1;
    p->refitAfterChanges = 0;
    p->savedValue36 = 0;
    p->beltFillColor = RGBColor{65280, 65280, 60928};
    p->curveKindSource = 1;
    p->savedValue52 = 1;
    // This also sets dialogOption60 and linearTrendKind to 0, since both lie inside the block.
    std::memset(BlockOf(p), 0, kBlockSize);
}

int EqualCurve_Fit_Parameters(const Curve_Fit_Parameters* a, const Curve_Fit_Parameters* b)
{
    if (!a || !b) return 0;
    // The 32-bit fields and colours are compared by value, which leaves the unused gaps out.
    // savedValue56 takes no part either, so records that differ only there count as equal.
    if (a->curveFitOn != b->curveFitOn || a->curveKind != b->curveKind ||
        a->polynomialDegree != b->polynomialDegree || a->penThickness != b->penThickness ||
        a->equationLabel != b->equationLabel || !SameColor(a->curveColor, b->curveColor) ||
        a->fittedCurveStep != b->fittedCurveStep || a->refitAfterChanges != b->refitAfterChanges ||
        a->savedValue36 != b->savedValue36 || !SameColor(a->beltFillColor, b->beltFillColor) ||
        a->curveKindSource != b->curveKindSource || a->savedValue52 != b->savedValue52)
        return 0;
    // Every byte of the block counts, including those in reserved.
    return std::memcmp(BlockOf(a), BlockOf(b), kBlockSize) == 0 ? 1 : 0;
}

int EncodeCurveFitParameters(const Curve_Fit_Parameters* p, EndianType order, unsigned char* bytes, size_t size)
{
    // A refused call leaves the buffer untouched. A larger buffer is accepted, and only its first
    // kCurveFitParametersSize bytes are written.
    if (!p || !bytes || size < kCurveFitParametersSize) return 0;
    // Clearing first makes the gaps at 26 and 46 come out as zeros, so equal field values give
    // equal bytes whatever the gaps in the record hold.
    std::memset(bytes, 0, kCurveFitParametersSize);
    Put32(bytes + 0, p->curveFitOn, order);
    Put32(bytes + 4, p->curveKind, order);
    Put32(bytes + 8, p->polynomialDegree, order);
    Put32(bytes + 12, p->penThickness, order);
    Put32(bytes + 16, p->equationLabel, order);
    PutColor(bytes + 20, p->curveColor, order);
    Put32(bytes + 28, p->fittedCurveStep, order);
    Put32(bytes + 32, p->refitAfterChanges, order);
    Put32(bytes + 36, p->savedValue36, order);
    PutColor(bytes + 40, p->beltFillColor, order);
    Put32(bytes + 48, p->curveKindSource, order);
    Put32(bytes + 52, p->savedValue52, order);
    Put32(bytes + 56, p->savedValue56, order);
    // The block from offset 60 is bytes only, the same in either order.
    std::memcpy(bytes + kBlockStart, BlockOf(p), kBlockSize);
    return 1;
}

int DecodeCurveFitParameters(const unsigned char* bytes, size_t size, EndianType order, Curve_Fit_Parameters* p)
{
    if (!p || !bytes || size < kCurveFitParametersSize) return 0;
    // The fields are collected in a local record and assigned in one step at the end, after all
    // the bytes have been read.
    Curve_Fit_Parameters r;
    r.curveFitOn = Get32(bytes + 0, order);
    r.curveKind = Get32(bytes + 4, order);
    r.polynomialDegree = Get32(bytes + 8, order);
    r.penThickness = Get32(bytes + 12, order);
    r.equationLabel = Get32(bytes + 16, order);
    r.curveColor = GetColor(bytes + 20, order);
    r.fittedCurveStep = Get32(bytes + 28, order);
    r.refitAfterChanges = Get32(bytes + 32, order);
    r.savedValue36 = Get32(bytes + 36, order);
    // The colour ends at byte 45; bytes 46 and 47 are skipped, as are 26 and 27 above.
    r.beltFillColor = GetColor(bytes + 40, order);
    r.curveKindSource = Get32(bytes + 48, order);
    r.savedValue52 = Get32(bytes + 52, order);
    r.savedValue56 = Get32(bytes + 56, order);
    std::memcpy(BlockOf(&r), bytes + kBlockStart, kBlockSize);
    *p = r;
    return 1;
}
