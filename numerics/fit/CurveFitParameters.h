#pragma once
// The settings that say which curve a chart fits to its data and how it is drawn. The
// record is copied whole between the chart state, its swap records and the curve-fit
// dialog, and the raw-record viewer files keep it as 316 bytes, so its layout is fixed;
// it is written and read field by field at those offsets in either byte order.
#include "foundation/blockfile/ByteOrder.h"
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>

inline constexpr size_t kCurveFitParametersSize = 316;

// Every member starts zero-filled, so a record that is made never carries stray bytes into
// a file; Initialize_Curve_Fit_Parameters then sets the defaults.
struct Curve_Fit_Parameters {
    int32_t curveFitOn = 0;            //   0 fitted curves built and drawn when non-zero
    int32_t curveKind = 0;             //   4 1 linear, 2 polynomial, 3 exponential, 4 logarithmic,
                                       //     5 power, 7 natural spline, 8 FFT trend
    int32_t polynomialDegree = 0;      //   8
    int32_t penThickness = 0;          //  12
    int32_t equationLabel = 0;         //  16 below 1 none; 1 with r, other values with r squared
    RGBColor curveColor = {};          //  20
    uint8_t unused26[2] = {};          //  26
    int32_t fittedCurveStep = 0;       //  28 non-zero: the fits are drawn behind the data
    int32_t refitAfterChanges = 0;     //  32 X-Y scatter: one fit per object group
    int32_t savedValue36 = 0;          //  36
    RGBColor beltFillColor = {};       //  40
    uint8_t unused46[2] = {};          //  46
    int32_t curveKindSource = 0;       //  48 2: the kind of each variable pair from the definitions
    int32_t savedValue52 = 0;          //  52
    int32_t savedValue56 = 0;          //  56 neither initialised nor compared
    uint8_t dialogOption60 = 0;        //  60 start of the 256-byte block
    uint8_t showBelt = 0;              //  61 the confidence belt is shown
    uint8_t showSecondBelt = 0;        //  62 the belt is filled
    uint8_t confidenceLevelCode = 0;   //  63 1 85 %, 2 87.5 %, 3 90 %, 4 92.5 %, 6 97.5 %, 7 99 %, else 95 %
    int8_t linearTrendKind = 0;        //  64 0 to 3
    uint8_t dialogOption65 = 0;        //  65
    uint8_t reserved[250] = {};        //  66
};

// The defaults: off, linear trend, degree 2, pen 255, black curve, second-band switch 1,
// pale yellow belt fill, kind source 1, value 52 = 1, and the block from offset 60
// cleared. The unused bytes and the int at offset 56 keep what they hold.
void Initialize_Curve_Fit_Parameters(Curve_Fit_Parameters* p);
// 1 when the fields at offsets 0 to 24, 28, 32, 36, 40 to 44, 48, 52 and the 256 bytes
// from offset 60 are equal; the int at offset 56 and the unused bytes do not count.
int EqualCurve_Fit_Parameters(const Curve_Fit_Parameters* a, const Curve_Fit_Parameters* b);

// The 316 bytes of the record in the given order (kBigEndian or kLittleEndian); the unused
// bytes are written as zero. 1, or 0 (nothing written) when size is below 316 or an
// argument is null.
int EncodeCurveFitParameters(const Curve_Fit_Parameters* p, EndianType order, unsigned char* bytes, size_t size);
// Reads a record from its 316 bytes in the given order; the unused bytes become zero. 1, or
// 0 with the record untouched when fewer than 316 bytes are given or an argument is null.
int DecodeCurveFitParameters(const unsigned char* bytes, size_t size, EndianType order, Curve_Fit_Parameters* p);
