#pragma once
// The look of a ternary chart's triangular frame: outline, grid, the three variable names,
// the percentage labels and the zoom window. Plain data, copied by value; it travels as the
// tagged block "TernaryAxisPropertyA" and as a fixed 1,384-byte little-endian image.
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

class BxFile_Handler;

struct TernaryAxisProperty {
    uint8_t frameLineThickness;   // 255 is the port's thinnest pen
    uint8_t gridLineThickness;
    uint8_t axisNameTextSize;
    uint8_t percentLabelTextSize;
    uint8_t showPercentLabels;
    uint8_t showAxisNames;
    char axisNameFont[256];
    char percentLabelFont[256];
    int32_t axisNameFontStyle;    // BXFontStyle code
    int32_t percentLabelFontStyle;
    int32_t gridStyle;            // 2: no grid
    RGBColor frameColour;
    RGBColor gridColour;
    RGBColor axisNameColour;
    RGBColor percentLabelColour;
    char firstAxisTitle[256];
    char secondAxisTitle[256];
    char thirdAxisTitle[256];
    int32_t firstTitleVariable;   // viewer variable numbers the titles belong to, -1 none
    int32_t secondTitleVariable;
    int32_t thirdTitleVariable;
    uint8_t reservedByte;
    uint8_t zoomFirstFrom;        // 1 to 10
    uint8_t zoomFirstTo;          // 1 to 10
    uint8_t zoomSecondFrom;
    uint8_t zoomSecondTo;         // 1 to 10
    uint8_t zoomThirdFrom;
    uint8_t zoomThirdTo;
    uint8_t reservedBytes[4];
    int32_t reservedIntegers[4];
    RGBColor reservedColours[2];
    int16_t reservedShorts[3];
};

inline constexpr size_t kTernaryAxisPropertyImageSize = 1384;
inline constexpr const char kTernaryAxisPropertyBlockName[] = "TernaryAxisPropertyA";

// The factory values of every field (black and light grey as given).
void SetTernaryAxisPropertyFactoryValues(TernaryAxisProperty* record, const RGBColor& black,
                                         const RGBColor& lightGrey);

// Keeps the zoom bytes inside the triangle: the first "from" at least 1, the first and
// second "to" at most 10.
void RepairTernaryZoomBytes(TernaryAxisProperty* record);

// The fixed little-endian image (32-bit layout, padding zero). Encode answers 0 when the
// buffer is smaller than the image; decode answers 0 for a short image and then leaves the
// record as it was. Decoding terminates every text and repairs the zoom bytes.
int EncodeTernaryAxisPropertyImage(const TernaryAxisProperty* record, uint8_t* bytes, size_t size);
int DecodeTernaryAxisPropertyImage(const uint8_t* bytes, size_t size, TernaryAxisProperty* record);

// The tagged block. Reading fills a copy and commits it only when every leaf was read, so a
// failed read leaves the record as it was.
int Save_TernaryAxisProperty(BxFile_Handler* file, TernaryAxisProperty* record);
int Read_TernaryAxisProperty(BxFile_Handler* file, TernaryAxisProperty* record);

// Applies a default record to a chart's record: everything but the three titles and their
// variable numbers, which stay the chart's own.
void CopyPreferencesSettingsOnlyForTernary(const TernaryAxisProperty* from, TernaryAxisProperty* to);

static_assert(std::is_trivially_copyable_v<TernaryAxisProperty>);
