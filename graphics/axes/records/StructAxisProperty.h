#pragma once
// The circular frame of the structural charts (stereographic nets, contoured stereograms,
// rose and lineament diagrams) and of the polar charts and wind roses: one record type in
// both roles. Polar charts keep their radial scale (range, title, number format) beside it
// in the polar extras. Plain data, copied by value; they travel as the tagged blocks
// "StructAxisPropertyA" and "StructAxisPropertyBExtras" and as fixed images of 1,400 and
// 832 bytes. The small "ViewerSetup" block lives here too.
#include "platform/core/MacTypes.h"
#include "viewer/records/ViewerGridCodes.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

class BxFile_Handler;

struct StructAxisProperty {
    RGBColor circleColour;           // primitive circle, north arrow, compass ticks, mean direction
    RGBColor outerRingColour;
    RGBColor smallCircleColour;      // also the polar charts' concentric circles
    RGBColor greatCircleColour;      // also the rays of polar charts and rose diagrams
    RGBColor titleColour;
    RGBColor annotationColour;
    uint8_t circlePenWidth;          // 255 is the port's thinnest pen
    uint8_t outerRingPenWidth;
    uint8_t smallCirclePenWidth;
    uint8_t greatCirclePenWidth;
    int32_t titleStyle;              // BXFontStyle code
    int32_t annotationStyle;
    uint8_t annotate;
    uint8_t showRadialTitle;
    uint8_t drawOuterRing;
    uint8_t drawSmallCircles;
    uint8_t drawGreatCircles;
    uint8_t titleSize;
    uint8_t annotationSize;
    char titleFont[256];
    char annotationFont[256];
    uint8_t oddTenLabels;
    uint8_t evenTenLabels;
    uint8_t equalAreaProjection;     // 1 equal-area, 0 equal-angle
    // From here to hideAngleLabels exclusive: the chart's own state, kept when a default
    // record is applied to a chart.
    char textA[256];
    char textB[256];
    char textC[256];
    int32_t integerA;
    int32_t integerB;
    int32_t integerC;
    uint8_t meanDirection;
    uint8_t optionBytes[4];
    uint8_t fullCircleRose;          // 1 full circle, other the upper half
    uint8_t paletteSettingsSeen;
    uint8_t netKind;                 // 1 equatorial, 2 polar, other none
    uint8_t areaTrueRose;
    uint8_t hideAngleLabels;
    int32_t radialScaleOffset;       // hundredths of the radius
    int32_t hideRadialScale;
    int32_t twoSidedRadialScale;
    int32_t compassLetters;
    RGBColor spareColours[2];
    int16_t spareNumbers[3];
};

struct StructAxisPropertyExtraStuffWhenUsedForPolar {
    double radialMinimum;
    double radialMaximum;
    double radialStep;
    uint8_t rangeSetByUser;
    uint8_t titleSetByUser;
    double secondMinimum;
    double secondMaximum;
    double secondStep;
    char radialTitle[256];
    char textY[256];
    char textZ[256];
    int32_t useVariableFormat;       // non-zero: the plotted variable's number format
    int32_t numberFormatKind;        // 1 fixed decimals, other E-notation
    int32_t decimals;
};

inline constexpr size_t kStructAxisPropertyImageSize = 1400;
inline constexpr size_t kStructAxisPropertyExtrasImageSize = 832;
inline constexpr const char kStructAxisPropertyBlockName[] = "StructAxisPropertyA";
inline constexpr const char kStructAxisPropertyExtrasBlockName[] = "StructAxisPropertyBExtras";
inline constexpr const char kViewerSetupBlockName[] = "ViewerSetup";

// The factory values of every field; the structural and the polar record are the same.
void SetStructAxisPropertyFactoryValues(StructAxisProperty* record, const RGBColor& black, const RGBColor& grey,
                                        const RGBColor& lightGrey);
void SetStructAxisPropertyExtrasFactoryValues(StructAxisPropertyExtraStuffWhenUsedForPolar* record);

// Keeps the radial number format usable: a use-variable-format value below 0 becomes 1,
// a format kind of 0 or below becomes 1, decimals below 0 become 0.
void RepairStructAxisPropertyExtras(StructAxisPropertyExtraStuffWhenUsedForPolar* record);

// The fixed little-endian images (32-bit layout: doubles on 4-byte boundaries, padding
// zero). Encode answers 0 when the buffer is too small; decode answers 0 for a short image
// and then leaves the record as it was. Decoding terminates every text; the extras get
// the same repairs as their block.
int EncodeStructAxisPropertyImage(const StructAxisProperty* record, uint8_t* bytes, size_t size);
int DecodeStructAxisPropertyImage(const uint8_t* bytes, size_t size, StructAxisProperty* record);
int EncodeStructAxisPropertyExtrasImage(const StructAxisPropertyExtraStuffWhenUsedForPolar* record, uint8_t* bytes,
                                        size_t size);
int DecodeStructAxisPropertyExtrasImage(const uint8_t* bytes, size_t size,
                                        StructAxisPropertyExtraStuffWhenUsedForPolar* record);

// The tagged blocks. Reading fills a copy and commits it only when every leaf was read, so
// a failed read leaves the record as it was.
int Save_StructAxisProperty(BxFile_Handler* file, StructAxisProperty* record);
int Read_StructAxisProperty(BxFile_Handler* file, StructAxisProperty* record);
int Save_StructAxisPropertyExtrasForPolar(BxFile_Handler* file, StructAxisPropertyExtraStuffWhenUsedForPolar* record);
int Read_StructAxisPropertyExtrasForPolar(BxFile_Handler* file, StructAxisPropertyExtraStuffWhenUsedForPolar* record);

// Applies a default record to a chart's record: everything but the chart's own state (the
// three texts and integers, the mean-direction flag, the option bytes and the rose and net
// choices), which stays the chart's.
void CopyPreferencesSettingsOnlyForStruct(const StructAxisProperty* from, StructAxisProperty* to);

// The viewer's setup block: a colour, the grid unit and density (one byte each), four
// integers and five doubles. Reading stores nothing until the whole block was read.
int SaveViewerSetup(BxFile_Handler* file, RGBColor colour, Viewer_GridUnit unit, Viewer_GridDensity density, int a,
                    int b, int c, int d, double e, double f, double g, double h, double i);
int ReadViewerSetup(BxFile_Handler* file, RGBColor& colour, Viewer_GridUnit& unit, Viewer_GridDensity& density, int& a,
                    int& b, int& c, int& d, double& e, double& f, double& g, double& h, double& i);

static_assert(std::is_trivially_copyable_v<StructAxisProperty>);
static_assert(std::is_trivially_copyable_v<StructAxisPropertyExtraStuffWhenUsedForPolar>);
