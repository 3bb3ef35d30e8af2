#pragma once
// The plain attribute records a viewer keeps with every chart besides its axis description:
// contour line and label attributes, the manually defined contours of matrix charts and the
// pie axis line and font settings. Copied whole between the viewer, its dialogs and the
// application's defaults; the pie record also travels as a fixed 328-byte little-endian
// image in the per-user axis file.
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// How one family of lines and their labels is drawn.
struct LineAndLabelStyle {
    int32_t penWidth;
    int32_t pointSize;
    int32_t lineType;        // 1 to 24: dash pattern number; 25: solid without pattern
    int32_t fontStyle;       // BXFontStyle code
    char fontName[128];
};

struct ContourAttributes {
    // Lines, then labels, of the X-Y contours of scattered data, of gridded data, of
    // ternary contours and of stereograms; then the contour lines on the triangulated and
    // on the gridded surface.
    RGBColor colours[10];
    LineAndLabelStyle styles[4];   // one per pair of colours: X-Y, gridded, ternary, stereogram
    int32_t surfaceThicknessA;     // the triangulated surface's contour pen
    int32_t surfaceThicknessB;     // the gridded surface's
    int32_t surfaceIntervalA;
    int32_t surfaceIntervalB;
};

// The manually set contour levels of a chart of gridded data: major lines from the first
// level at every interval, minor lines between them, and how each kind is drawn and labelled.
struct ManualContourAttributesForMatrix {
    double firstLevel;       // undefined when not set
    double interval;         // undefined when not set
    uint8_t levelsSet;       // 1 while both the first level and the interval are set
    uint8_t spareByte;
    RGBColor majorLineColour;
    RGBColor majorLabelColour;
    LineAndLabelStyle majorStyle;
    uint8_t labelMajorLines;
    uint8_t majorNumberFormat;   // 0 fixed decimals, 1 exponent with "E", 2 power of ten
    int16_t majorDecimals;
    uint8_t majorLeadingZero;
    uint8_t majorOmitUnitMantissa;
    uint8_t majorNoGrouping;
    uint8_t minorLines;
    int32_t minorCount;      // minor lines between two major ones
    RGBColor minorLineColour;
    RGBColor minorLabelColour;
    LineAndLabelStyle minorStyle;
    uint8_t labelMinorLines;
    uint8_t minorNumberFormat;
    int16_t minorDecimals;
    uint8_t minorLeadingZero;
    uint8_t minorOmitUnitMantissa;
    uint8_t minorNoGrouping;
    // Kept and copied through, never edited.
    RGBColor furtherColours[2];
    int32_t furtherIntegers[2];
    uint8_t furtherFlags[2];
    double furtherValues[2];
};

struct PieAxisLineAndFontProperty {
    RGBColor titleTextColour;
    // Slice and band outlines in one colour, glyph frames and miniature axes. Charts may put
    // another colour here for one drawing and restore it.
    RGBColor outlineColour;
    RGBColor reservedColours[2];
    int32_t outlinePenCode;  // 255 thinnest pen, 1 to 7 points, above 255 no outline
    int32_t reservedIntegerA;
    int32_t titleFontStyle;  // BXFontStyle code
    int32_t reservedIntegerB;
    int32_t titleTextSize;   // points
    char titleFontName[256];
    uint8_t showTotal;       // non-zero appends the pie's total to the title
    double reservedDouble;
    double titleOffset;      // downward shift in tenths of the title's text height
    int32_t labelPosition;   // 1 inside, 2 outside, anything else on the rim
    int32_t labelStyle;      // 1 radial text, 2 object labels, anything else horizontal text
};

inline constexpr size_t kPieAxisLineAndFontPropertyImageSize = 328;

void InitContourAttributes(ContourAttributes* record);
void InitManualContourAttributesForMatrix(ManualContourAttributesForMatrix* record);
void InitPieAxisLineAndFontProperty(PieAxisLineAndFontProperty* record);

// The fixed little-endian image (32-bit layout: doubles on 4-byte boundaries, padding zero).
// Encode answers 0 when the buffer is smaller than the image; decode answers 0 for a short
// image and then leaves the record as it was. Decoding terminates the font name.
int EncodePieAxisLineAndFontPropertyImage(const PieAxisLineAndFontProperty* record, uint8_t* bytes, size_t size);
int DecodePieAxisLineAndFontPropertyImage(const uint8_t* bytes, size_t size, PieAxisLineAndFontProperty* record);

static_assert(std::is_trivially_copyable_v<ContourAttributes>);
static_assert(std::is_trivially_copyable_v<ManualContourAttributesForMatrix>);
// The viewer's state image and files copy these layouts: they must not move.
static_assert(sizeof(ContourAttributes) == 652 && sizeof(ManualContourAttributesForMatrix) == 392);
static_assert(offsetof(ManualContourAttributesForMatrix, majorStyle) == 32
              && offsetof(ManualContourAttributesForMatrix, minorCount) == 184
              && offsetof(ManualContourAttributesForMatrix, minorStyle) == 200
              && offsetof(ManualContourAttributesForMatrix, furtherColours) == 352
              && offsetof(ManualContourAttributesForMatrix, furtherValues) == 376);
static_assert(std::is_trivially_copyable_v<PieAxisLineAndFontProperty>);
