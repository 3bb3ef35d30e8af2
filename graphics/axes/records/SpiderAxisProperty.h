#pragma once
// The look of the multi-variable charts' axes: the spider (radar) chart, the multi-line
// multi-variable charts and the dot-combination charts share it. Two label fonts (variable
// names and scale values), the axis lines, a backdrop or separator colour, the value-axis
// title of the dot-combination charts and a few flags. Plain data, copied by value; it
// travels as the tagged block "SpiderAxisPropertyA" and as a fixed 1,100-byte image.
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

class BxFile_Handler;

struct SpiderAxisProperty {
    uint8_t nameTextSize;            // points of the variable names
    uint8_t showNames;
    char nameFont[256];
    int32_t nameFontStyle;           // BXFontStyle code
    RGBColor nameColour;
    uint8_t axisLineThickness;       // 255 is the port's thinnest pen
    RGBColor axisColour;
    char scaleFont[256];
    char rangeTitle[256];            // value-axis title of the dot-combination charts
    char rangeTitleFont[256];
    int32_t rangeTitleFontStyle;     // style-menu number 1 to 8
    int32_t rangeTitleTextSize;
    int32_t userValueScale;          // 1 the typed range, -1 the chart's own
    uint8_t labelPlacement;
    uint8_t tenthsWeb;
    uint8_t backdrop;
    uint8_t scaleTextSize;
    int32_t scaleFontStyle;          // style-menu number 1 to 8
    int32_t valueEndLabels;
    int32_t showScaleValues;
    int32_t spareFlag;
    RGBColor backdropColour;         // also the separator colour and the range title's colour
    RGBColor scaleColour;
    int16_t valueLabelsInVariableFormat;
    int16_t valueLabelNotation;      // 0 fixed, other E-notation
    int16_t valueLabelDecimals;
};

inline constexpr size_t kSpiderAxisPropertyImageSize = 1100;
inline constexpr const char kSpiderAxisPropertyBlockName[] = "SpiderAxisPropertyA";

// The factory values of every field (black as given).
void SetSpiderAxisPropertyFactoryValues(SpiderAxisProperty* record, const RGBColor& black);

// The scale repairs the charts apply before drawing: a scale font "X" becomes "Helvetica",
// a scale text size of 1 or less becomes 10, a scale style of 0 or less becomes 1.
void RepairSpiderScaleSettings(SpiderAxisProperty* record);

// The fixed little-endian image (32-bit layout, padding zero). Encode answers 0 when the
// buffer is smaller than the image; decode answers 0 for a short image and then leaves the
// record as it was. Decoding terminates every text, applies the scale repairs and turns a
// label placement of 0 into 1.
int EncodeSpiderAxisPropertyImage(const SpiderAxisProperty* record, uint8_t* bytes, size_t size);
int DecodeSpiderAxisPropertyImage(const uint8_t* bytes, size_t size, SpiderAxisProperty* record);

// The tagged block. Reading fills a copy and commits it only when every leaf was read, so a
// failed read leaves the record as it was.
int Save_SpiderAxisProperty(BxFile_Handler* file, SpiderAxisProperty* record);
int Read_SpiderAxisProperty(BxFile_Handler* file, SpiderAxisProperty* record);

// Applies a default record to a chart's record: everything but the range title, its font,
// style and size and the user-value-scale flag, which stay the chart's own.
void CopyPreferencesSettingsOnlyForSpider(const SpiderAxisProperty* from, SpiderAxisProperty* to);

static_assert(std::is_trivially_copyable_v<SpiderAxisProperty>);
