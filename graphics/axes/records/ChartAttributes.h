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
    RGBColor colours[10];    // the first: all contour lines when the chart draws them in one colour
    LineAndLabelStyle styles[4];   // the first: the contour lines and labels the chart draws
    int32_t values[4];
};

struct ManualContourAttributesForMatrix {
    double firstValue;
    double secondValue;
    uint8_t firstFlag;       // 1 while both the first value and the step are set
    uint8_t secondFlag;
    RGBColor firstColours[2];
    LineAndLabelStyle firstStyle;
    uint8_t thirdFlag;
    uint8_t fourthFlag;
    int16_t firstShort;
    uint8_t firstFlagGroup[4];
    int32_t firstInteger;
    RGBColor secondColours[2];
    LineAndLabelStyle secondStyle;
    uint8_t fifthFlag;
    uint8_t sixthFlag;
    int16_t secondShort;
    uint8_t secondFlagGroup[3];
    RGBColor thirdColours[2];
    int32_t secondIntegers[2];
    uint8_t lastFlags[2];
    double thirdValue;
    double fourthValue;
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
static_assert(std::is_trivially_copyable_v<PieAxisLineAndFontProperty>);
