#pragma once
// Everything that governs the three axes of the OpenGL 3-D charts: fonts, colours and line
// widths, titles, per-axis ranges, label settings and number formats. Plain data, copied by
// value; it travels as the tagged block "ThreeDAxisPropertyA" (ranges left out) and as a
// fixed 4,720-byte little-endian image.
#include "graphics/axes/records/LabelFormat.h"
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

class BxFile_Handler;

// The label settings of one axis.
struct ThreeDAxisLabelSettings {
    uint8_t labelFlags[8];       // scientific style, leading zero, prefix, suffix, power, grouping, direction, reserved
    int32_t dateTimeFormat;
    char dateTimePattern[256];
    char prefix[256];
    char suffix[256];
    int32_t logarithmic;         // 1 logarithmic, 0 linear
};

struct ThreeDAxisProperty {
    uint8_t titleSize;
    uint8_t labelSize;
    uint8_t showLabels;
    uint8_t showTitles;
    RGBColor titleColour;
    RGBColor labelColour;
    RGBColor axisLineColour;
    uint8_t axisLineWidth;
    char titleFont[256];
    char labelFont[256];
    int32_t titleStyle;
    int32_t labelStyle;
    VariableFormatRec numberFormat[3];   // X, Y, Z
    char title[3][256];                  // X, Y, Z
    int32_t reservedIntegersA[3];
    char variableName[3][256];           // X, Y, Z
    int32_t reservedIntegersB[3];
    uint8_t reservedByteA;
    uint8_t meshLineWidth;
    uint8_t zAnnotationAtFirstEdge;
    uint8_t zAnnotationAtSecondEdge;
    int32_t reservedIntegersC[4];
    RGBColor reservedColour;
    RGBColor meshLineColour;
    int16_t reservedShorts[3];
    uint8_t edited[3];                   // X, Y, Z
    double xMinimum, yMinimum, xMaximum, yMaximum, zMinimum, zMaximum;
    double xStart, yStart, zStart, xStop, yStop, zStop;
    double xStep, yStep, zStep;
    double xDataMinimum, yDataMinimum, xDataMaximum, yDataMaximum, zDataMinimum, zDataMaximum;
    uint8_t reservedByteB;
    ThreeDAxisLabelSettings axis[3];     // X, Y, Z
    uint8_t formatOverride[12];          // four groups of X, Y, Z
};

inline constexpr size_t kThreeDAxisPropertyImageSize = 4720;
inline constexpr const char kThreeDAxisPropertyBlockName[] = "ThreeDAxisPropertyA";

// The factory values of every field (black as given).
void SetThreeDAxisPropertyFactoryValues(ThreeDAxisProperty* record, const RGBColor& black);

// The fixed little-endian image (32-bit layout: doubles on 4-byte boundaries, padding zero).
// Encode answers 0 when the buffer is too small; decode answers 0 for a short image and then
// leaves the record as it was. Decoding terminates every text.
int EncodeThreeDAxisPropertyImage(const ThreeDAxisProperty* record, uint8_t* bytes, size_t size);
int DecodeThreeDAxisPropertyImage(const uint8_t* bytes, size_t size, ThreeDAxisProperty* record);

// The tagged block, without the ranges, steps and data extents. Reading fills a copy and
// commits it only when every leaf was read, so a failed read leaves the record as it was;
// the ranges keep the values the record held.
int Save_ThreeDAxisProperty(BxFile_Handler* file, ThreeDAxisProperty* record);
int Read_ThreeDAxisProperty(BxFile_Handler* file, ThreeDAxisProperty* record);

// Applies a default record to a chart's record: sizes, show flags, colours, axis line width,
// fonts and styles, the three titles and the two Z annotation edges. Everything else (number
// formats, ranges, variable names, label settings) stays the chart's own.
void CopyPreferencesSettingsOnlyFor3D(const ThreeDAxisProperty* from, ThreeDAxisProperty* to);

static_assert(std::is_trivially_copyable_v<ThreeDAxisProperty>);
