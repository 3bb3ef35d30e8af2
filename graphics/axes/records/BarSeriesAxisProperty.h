#pragma once
// The axes of the multiple-Y column/area and multiple-X bar/area charts: the category axis
// (one position per object), the value axis and the names of the plotted series. The
// multi-comparison dot combination charts keep their value range in it. Plain data, copied
// by value; it travels as the tagged block "BarSeriesAxisPropertyA" and as a fixed
// 1,664-byte image.
#include "graphics/axes/records/LabelFormat.h"
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

class BxFile_Handler;

struct BarSeriesAxisProperty {
    char categoryTitle[256];         // empty or not set by the user: the chart writes its own
    char categoryTitleFont[256];
    char categoryLabelFont[256];
    char seriesNameFont[256];
    char valueLabelFont[256];
    int32_t categoryTitleStyle;      // BXFontStyle codes
    int32_t categoryLabelStyle;
    int32_t seriesNameStyle;
    int32_t valueLabelStyle;
    RGBColor categoryLabelColour;
    RGBColor categoryTitleColour;
    RGBColor categoryAxisColour;
    RGBColor categoryTickColour;
    RGBColor valueLabelColour;
    RGBColor seriesNameColour;
    uint8_t showCategoryLabels;
    uint8_t showCategoryTitle;
    uint8_t showValueLabels;
    uint8_t showSeriesNames;
    uint8_t drawCategoryAxis;
    uint8_t drawCategoryTicks;
    uint8_t categoryAxisPen;         // 255 is the port's thinnest pen
    uint8_t categoryTickPen;
    uint8_t option108;
    uint8_t categoryTitleSize;
    uint8_t categoryLabelSize;
    uint8_t seriesNameSize;
    uint8_t valueLabelSize;
    uint8_t drawValueTicks;
    uint8_t fixedSeriesNamePlacement;
    uint8_t seriesNameAlignment;
    uint8_t titleSetByUser;
    uint8_t formatSetByUser;
    uint8_t reservedByteA;
    uint8_t seriesNameAngle;         // 1 level, 2 -45 degrees, other +45 degrees
    int32_t reservedInteger;
    RGBColor valueAxisColour;
    RGBColor valueTickColour;
    RGBColor reservedColours[3];
    uint8_t valueAxisPen;
    uint8_t valueTickPen;
    uint8_t reservedBytesB[8];
    uint8_t drawValueAxis;
    uint8_t reservedByteC;
    double rangeMaximum;             // the dot combination charts' own value range
    double rangeMinimum;
    double rangeStep;
    double reservedDoubleA;
    double categoryLabelAngle;       // degrees
    double reservedDoubleB;
    double reservedDoubleC;
    uint8_t reservedByteD;
    VariableFormatRec numberFormat;  // of the category labels
    uint8_t scientificStyle;
    uint8_t reservedByteE;
    uint8_t leadingZero;
    char prefix[16];
    char suffix[16];
    uint8_t prefixOn;
    uint8_t suffixOn;
    uint8_t titleShadow;             // the category title drawn over the shadow
    uint8_t option61;                // the category labels drawn over the shadow
    uint8_t shadowDirection;         // 1 to 8
    uint8_t option69;                // every second category label a row further out
    uint8_t noGrouping;
    uint8_t chartByte;               // written by the charts while drawing
    uint8_t labelStep;               // every n-th category gets a label
    char dateTimePattern[128];
    RGBColor shadowColour;
    double shadowTransparency;       // percent, 0 opaque
    uint8_t option11;
    uint8_t reservedByteF;
};

inline constexpr size_t kBarSeriesAxisPropertyImageSize = 1664;
inline constexpr const char kBarSeriesAxisPropertyBlockName[] = "BarSeriesAxisPropertyA";

// The factory values of every field (black as given).
void SetBarSeriesAxisPropertyFactoryValues(BarSeriesAxisProperty* record, const RGBColor& black);

// The fixed little-endian image (32-bit layout: doubles on 4-byte boundaries, padding
// zero). Encode answers 0 when the buffer is too small; decode answers 0 for a short image
// and then leaves the record as it was. Decoding terminates every text.
int EncodeBarSeriesAxisPropertyImage(const BarSeriesAxisProperty* record, uint8_t* bytes, size_t size);
int DecodeBarSeriesAxisPropertyImage(const uint8_t* bytes, size_t size, BarSeriesAxisProperty* record);

// The tagged block. Reading fills a copy and commits it only when every leaf was read, so a
// failed read leaves the record as it was.
int Save_BarSeriesAxisProperty(BxFile_Handler* file, BarSeriesAxisProperty* record);
int Read_BarSeriesAxisProperty(BxFile_Handler* file, BarSeriesAxisProperty* record);

// Applies a default record to a chart's record: everything but the value range (maximum,
// minimum and step), which stays the chart's own.
void CopyPreferencesSettingsOnlyForBarSeries(const BarSeriesAxisProperty* from, BarSeriesAxisProperty* to);

static_assert(std::is_trivially_copyable_v<BarSeriesAxisProperty>);
