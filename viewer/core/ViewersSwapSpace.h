#pragma once
// One chart's complete state: the record a viewer keeps for every chart of a page and
// loads into its own members one chart at a time. Its image is 123,696 bytes, the chart
// record of viewer files of format 1.5, so every field has a fixed offset in the image
// (noted beside it). In memory the fields keep the image's order with native types; the
// pointers are 8 bytes here and 4-byte slots in the image, always written as 0 and read
// as null (the owner rebuilds a read record's storage).
//
// A series table has 256 entries indexed by series number. A colour is three 16-bit
// components. "Palette colour i" is entry i of the application's histogram and pie
// palette. The reserved byte tables are carried in files and read by nothing.
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "graphics/primitives/records/LegendRecords.h"
#include "foundation/records/RectangleRecords.h"
#include "numerics/fit/CurveFitParameters.h"
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>

class BXVirtualDataBase;
class SearchableBxNamedObjectList;
class VoidPointerStack;
class DiagramSpecificParameters;
class ClusterDiagramParameters;
class SingleVariableParametersForMatrixScatter;
class HolderForAssembliesOfDifferentCurveFits;

inline constexpr size_t kViewersSwapSpaceImageSize = 123696;
inline constexpr int kSeriesCount = 256;
inline constexpr int kChartTypeNone = 255;
// The chart-type grid: 16 groups of 9 buttons; the memory of cell (column c, row r) is
// entry c + 9 r.
inline constexpr int kPaletteMemoryCount = 144;

// Line type (255 no line, n: entry n-1 of the line-type table), width, colour.
struct SwapLineSet {
    uint8_t lineType[kSeriesCount];
    uint8_t lineWidth[kSeriesCount];
    RGBColor colour[kSeriesCount];
};

// Seven consecutive tables of one kind of series (0x1100 bytes in the image).
struct SwapSeriesSet {
    uint8_t lineType[kSeriesCount];
    uint8_t lineWidth[kSeriesCount];
    uint8_t reserved[kSeriesCount];
    uint8_t markersShown[kSeriesCount];
    int8_t markerSizeStep[kSeriesCount];
    RGBColor markerColour[kSeriesCount];
    RGBColor lineColour[kSeriesCount];
};

// A fitted-curve confidence band set (0xE00 bytes).
struct SwapBandSet {
    uint8_t flag[kSeriesCount];
    uint8_t code[kSeriesCount];
    RGBColor bandColour[kSeriesCount];
    RGBColor colour[kSeriesCount];
};

struct TheViewersSwapSpace {
    // ---- series tables (0x00000-0x18FFF)
    uint8_t lineType[kSeriesCount];               // 0x00000, 255
    uint8_t lineWidth[kSeriesCount];              // 0x00100, 1
    uint8_t reservedSeries[kSeriesCount];         // 0x00200, reserved
    uint8_t markersShown[kSeriesCount];           // 0x00300
    int8_t markerSizeStep[kSeriesCount];          // 0x00400
    int16_t barFillPattern[kSeriesCount];         // 0x00500
    uint8_t barSeriesByte[kSeriesCount];          // 0x00700
    int16_t pieFillPattern[kSeriesCount];         // 0x00800
    uint8_t pieSeriesByte[kSeriesCount];          // 0x00A00
    // Legend position -> series: general, line, second line, group, second group, global
    // markers, second global markers.
    uint8_t orderMaps[7][kSeriesCount];           // 0x00B00
    RGBColor markerColour[kSeriesCount];          // 0x01200
    RGBColor barFillColour[kSeriesCount];         // 0x01800
    RGBColor lineColour[kSeriesCount];            // 0x01E00
    RGBColor pieSliceColour[kSeriesCount];        // 0x02400
    SwapLineSet fitLines[6];                      // 0x02A00, step 0x800
    SwapSeriesSet doubleAxisLine[2];              // 0x05A00, 0x06B00
    SwapSeriesSet doubleAxisScatter[2];           // 0x07C00, 0x08D00
    SwapSeriesSet crossScatter;                   // 0x09E00 horizontal and vertical scatter
    SwapSeriesSet survival;                       // 0x0AF00
    SwapSeriesSet kaplanMeier;                    // 0x0C000
    SwapSeriesSet spider;                         // 0x0D100
    SwapSeriesSet geochemicalSpider;              // 0x0E200
    int16_t boxFillPattern[kSeriesCount];         // 0x0F300
    uint8_t boxByte[kSeriesCount];                // 0x0F500
    RGBColor boxColour[kSeriesCount];             // 0x0F600
    uint8_t boxOrder[kSeriesCount];               // 0x0FC00
    uint8_t boxFlags[2][kSeriesCount];            // 0x0FD00
    RGBColor boxOutlineColour[kSeriesCount];      // 0x0FF00
    uint8_t boxPercent[kSeriesCount];             // 0x10500, 50
    uint8_t fitFlags[7][kSeriesCount];            // 0x10600
    RGBColor fitColours[2][kSeriesCount];         // 0x10D00 light grey, 0x11300 palette
    SwapBandSet fitBands[6];                      // 0x11900, step 0xE00
    uint8_t regressionFlag[kSeriesCount];         // 0x16D00, 1
    uint8_t regressionCodes[2][kSeriesCount];     // 0x16E00, 255
    uint8_t regressionSecondFlag[kSeriesCount];   // 0x17000, 1
    uint8_t regressionReserved[kSeriesCount];     // 0x17100, reserved
    uint8_t regressionBytes[2][kSeriesCount];     // 0x17200
    RGBColor regressionColours[2][kSeriesCount];  // 0x17400
    uint8_t binaryLineType[kSeriesCount];         // 0x18000, 255
    uint8_t binarySecondLineType[kSeriesCount];   // 0x18100, 1
    RGBColor binaryColour[kSeriesCount];          // 0x18200
    SwapLineSet binaryFitLine;                    // 0x18800

    ContourAttributes contour;                    // 0x19000
    SearchableBxNamedObjectList* histogramRecords;   // 0x1928C, entry data owned
    double histogramBin[2];                          // 0x19290, -1.0
    SearchableBxNamedObjectList* localMarkers[2];    // 0x192A0
    ViewerStandardLegendProperty standardLegend;     // 0x192A8
    ViewerBubbleLegendProperty bubbleLegend;         // 0x19354
    ViewerColorLegendProperty colorLegend;           // 0x19858
    ViewerVectorLegendProperty vectorLegend;         // 0x19D48

    // ---- chart settings (0x19DF4-0x1A57F)
    double sliderSettings[12];                    // 0x19DF4
    int32_t integerSettings[16];                  // 0x19E54
    int32_t spiderDrawingMode;                    // 0x19E94
    int32_t multiVariableLineMode;                // 0x19E98
    int32_t matrixScatterOption;                  // 0x19E9C
    double matrixScatterCell[2];                  // 0x19EA0
    int32_t familySwitches[23];                   // 0x19EB0
    int32_t xZoomAllowed;                         // 0x19F0C, 1
    int32_t boxWhiskerOption;                     // 0x19F10
    uint8_t chartFlags[5];                        // 0x19F14, 1 0 0 0 0
    int32_t binCounts[5];                         // 0x19F1C, 5 8 0 0 5
    Rect colourScaleLegendRect;                   // 0x19F30, -1 = not placed
    int32_t clusterOptions[2];                    // 0x19F38, 1 1
    longRect frame;                               // 0x19F40, left -1: not placed
    int32_t legendShown[2];                       // 0x19F50 / 0x19F5C (with selected, locked)
    int32_t legendSelected[2];
    int32_t legendLocked[2];
    int16_t legendFontFamily;                     // 0x19F68
    int32_t legendFontStyle;                      // 0x19F6C
    int32_t legendFontSize;                       // 0x19F70, 10
    RGBColor legendTextColour;                    // 0x19F74
    int32_t colourBarLegendKind;                  // 0x19F7C
    int16_t colourBarFontFamily;                  // 0x19F80
    int32_t colourBarFontStyle;                   // 0x19F84
    int32_t colourBarFontSize;                    // 0x19F88, 10
    RGBColor colourBarTextColour;                 // 0x19F8C
    longRect legendRect[2];                       // 0x19F94, 0x19FA4
    int32_t frameSelected;                        // 0x19FB4
    int32_t frameLocked;                          // 0x19FB8
    char name[64];                                // 0x19FBC, "Untitled"
    int32_t objectCount;                          // 0x19FFC, length of objectStates
    int32_t variableCount;                        // 0x1A000, length of variableStates
    double labelBitmapScale;                      // 0x1A004
    int32_t firstAttempt[3];                      // 0x1A00C, 65535
    int32_t legendOn;                             // 0x1A018, 1
    double borderX;                               // 0x1A01C, fraction
    double borderY;                               // 0x1A024
    uint8_t chartTypeButton;                      // 0x1A02C, 255 none
    uint8_t buttonItems[9];                       // 0x1A02D, 1-based
    int32_t clickMode;                            // 0x1A038
    int32_t browserCount;                         // 0x1A03C
    int32_t paletteLayout;                        // 0x1A040
    int32_t chartType;                            // 0x1A044, 0-145, 255 none
    int32_t picks[4];                             // 0x1A048, X Y Z second Z
    BXVirtualDataBase* dataView;                  // 0x1A058
    SearchableBxNamedObjectList* originNames;     // 0x1A05C
    Curve_Fit_Parameters curveFit;                // 0x1A060 (its 256-byte block at 0x1A09C)
    HolderForAssembliesOfDifferentCurveFits* curveFits; // 0x1A19C
    uint8_t percentSetting;                       // 0x1A1A0, 50
    int32_t legendItemSize[2];                    // 0x1A1A4, 12 12
    RGBColor otherObjectsLineColour;              // 0x1A1AC, grey
    VoidPointerStack* plotTemplates;              // 0x1A1B4
    int32_t legendDrawingOptions[2];              // 0x1A1B8
    DiagramSpecificParameters* paletteMemory[kPaletteMemoryCount]; // 0x1A1C0
    int32_t chartShown;                           // 0x1A400, 1
    int32_t axes2DDrawn;                          // 0x1A404, 1
    int32_t ownsDataView;                         // 0x1A408
    int32_t nameVariable;                         // 0x1A40C, -1
    uint8_t useInsteadOfName[kSeriesCount];       // 0x1A410
    SearchableBxNamedObjectList* stratigraphicColumns; // 0x1A510
    int32_t stratigraphicSelection;               // 0x1A514, -1
    uint8_t selectionChanged[4];                  // 0x1A518
    uint8_t listChanged[4];                       // 0x1A51C
    int32_t numericFormat;                        // 0x1A520
    int32_t numericDigits;                        // 0x1A524, 2
    int32_t objectListMode;                       // 0x1A528, -1
    int32_t sliderCount;                          // 0x1A52C
    int32_t checkBoxCount;                        // 0x1A530
    double paletteSliders[5];                     // 0x1A534
    int32_t paletteCheckBoxes[5];                 // 0x1A55C
    uint8_t palettePopUps[5];                     // 0x1A570
    int32_t selectedPieItem;                      // 0x1A578, -1
    int32_t colourBarLegendShown;                 // 0x1A57C, 1

    // ---- axis records (copies of the window's defaults when the chart is made)
    TernaryAxisProperty ternaryAxis;              // 0x1A580
    StructAxisProperty structuralAxis;            // 0x1AAE8
    StructAxisProperty polarAxis;                 // 0x1B060
    StructAxisPropertyExtraStuffWhenUsedForPolar polarExtras; // 0x1B5D8
    SpiderAxisProperty spiderAxis;                // 0x1B918
    ThreeDAxisProperty threeDAxis;                // 0x1BD64
    int32_t* objectStates;                        // 0x1CFD4, two words per object
    int32_t* variableStates;                      // 0x1CFD8, two words per variable
    ClusterDiagramParameters* cluster;            // 0x1CFDC
    SingleVariableParametersForMatrixScatter* matrixScatter; // 0x1CFE0

    // ---- frame and drawing-tool settings (0x1CFE4-0x1D02F)
    int32_t frameLineThickness;                   // 0x1CFE4, 255
    int32_t frameLineType;                        // 0x1CFE8, 1
    int32_t localMarkerInUse;                     // 0x1CFEC
    int32_t markerChoice;                         // 0x1CFF0
    int32_t markerSizeControl;                    // 0x1CFF4
    RGBColor controlColour;                       // 0x1CFF8, black
    RGBColor textColour;                          // 0x1CFFE, black
    RGBColor fillColour;                          // 0x1D004, blue
    int32_t colourControlStates[3];               // 0x1D00C
    int32_t patternNumber;                        // 0x1D018
    int32_t fillKind;                             // 0x1D01C, FillSelection
    Rect axisHotRect;                             // 0x1D020
    Rect secondAxisRect;                          // 0x1D028, (0, 0, 0, -1)

    // ---- thematic and Z-map tables (0x1D030-0x1E22F)
    int16_t thematicShorts[kSeriesCount];         // 0x1D030
    uint8_t thematicBytes[kSeriesCount];          // 0x1D230
    int16_t thematicShorts2[kSeriesCount];        // 0x1D330
    uint8_t thematicBytes2[kSeriesCount];         // 0x1D530
    RGBColor thematicColours[kSeriesCount];       // 0x1D630
    RGBColor zMapColours[kSeriesCount];           // 0x1DC30
    char colourScaleTitle[256];                   // 0x1E230, "Z-Value"
};

// A new record is zero everywhere; its defaults come from the chart's initialisation.
TheViewersSwapSpace* NewZeroedViewersSwapSpace();

// The fixed little-endian image. Encode answers 0 when the buffer is smaller than the image
// (nothing written); decode answers 0 for a short image and leaves the record as it was.
// Pointer slots are written as 0 and read as null; decoded texts are terminated.
int EncodeViewersSwapSpaceImage(const TheViewersSwapSpace* record, uint8_t* bytes, size_t size);
int DecodeViewersSwapSpaceImage(const uint8_t* bytes, size_t size, TheViewersSwapSpace* record);

// The fields of the image: offset, length and kind, in image order, padding included;
// they cover every byte once. Tests and the raw copies use it.
enum class SwapFieldKind : uint8_t { Plain, Reserved, Pointer, Padding, Count };
struct SwapImageField {
    uint32_t offset;
    uint32_t length;
    SwapFieldKind kind;
};
// The table of fields and its length.
const SwapImageField* ViewersSwapSpaceImageFields(size_t* count);

// Copies the raw field set of viewer files: the shuffle fields without the pointers to
// the chart's storage and without the two array counts, which describe the arrays of the
// record they sit in. The computed-curve-fits pointer moves (files carry it; readers clear it).
void CopyViewersSwapSpaceRawFields(const TheViewersSwapSpace* from, TheViewersSwapSpace* to);

// The record of files written before version 1.53: the same fields up to 0x1BD64, an older
// 2196-byte 3-D block, then the fields from 0x1CFE4 on, 2540 bytes earlier.
inline constexpr size_t kViewersSwapSpacePriorTo1_53ImageSize = 121156;
struct TheViewersSwapSpacePriorTo1_53 {
    uint8_t image[kViewersSwapSpacePriorTo1_53ImageSize];
};
// The old image as a current record (every pointer null, the 3-D axis record zero, texts
// terminated); 0 for a short image, the record untouched.
int DecodeViewersSwapSpacePriorTo1_53Image(const uint8_t* bytes, size_t size, TheViewersSwapSpace* record);

// Copies every field the chart shuffles move (all but the reserved tables) from one record
// to another; pointers included.
void CopyViewersSwapSpaceShuffleFields(const TheViewersSwapSpace* from, TheViewersSwapSpace* to);
