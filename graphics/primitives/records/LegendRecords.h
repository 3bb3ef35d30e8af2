#pragma once
// The legend records a viewer keeps for each chart and the legend drawers read: the
// standard legend box (ViewerStandardLegendProperty), the vector legend box, the bubble
// legend, and the colour-bar legend with the extras of its ranges and classes kinds. Plain
// data, copied by value; the chart state stores each as a fixed little-endian byte image.
//
// Conventions shared by all records: colours are 16-bit QuickDraw colours; texts are
// zero-terminated in fixed buffers (writers cut at a UTF-8 boundary, readers force the
// terminator); the bounds -1.7976931348623156e306 and +1.7976931348623156e306 mean "not
// set" and the undefined value 1.7976931348623158e307 marks a value that was never given.
// A font style is a BXFontStyle code; a pen width of 255 is the port's thinnest pen.
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

// How long the fixed text fields are, terminator included.
inline constexpr size_t kLegendFontNameSize = 128;
inline constexpr size_t kLegendTitleSize = 256;
inline constexpr size_t kLegendLevelTextSize = 64;
inline constexpr int kLegendLevelSlots = 10;

struct ViewerStandardLegendProperty {
    RGBColor frameColour;        // the frame, and the swatch outlines of some legend kinds
    uint32_t lineThickness;      // low 16 bits: frame thickness code; high 16 bits (signed): item outlines
    RGBColor fillColour;         // the box background
    int32_t textStyle;           // BXFontStyle code of the item names
    int32_t textSize;            // points
    RGBColor textColour;
    char fontName[kLegendFontNameSize];
    uint32_t flags;              // bit 0: draw the frame; bit 1: no item outlines
    int32_t fillBackground;      // non-zero: fill the box with the fill colour
};

// The same fields; kept per chart and stored, but nothing draws it yet.
struct ViewerVectorLegendProperty {
    RGBColor frameColour;
    int32_t frameThickness;      // one frame thickness code
    RGBColor fillColour;
    int32_t textStyle;
    int32_t textSize;
    RGBColor textColour;
    char fontName[kLegendFontNameSize];
    int32_t drawFrame;
    int32_t fillBackground;
};

struct ViewerBubbleLegendProperty {
    RGBColor frameColour;
    int32_t frameWidth;          // pen code of the frame
    RGBColor backgroundColour;
    int32_t labelStyle;
    int32_t labelSize;
    RGBColor labelColour;
    char labelFont[kLegendFontNameSize];
    int32_t drawFrame;
    int32_t fillBackground;
    char title[kLegendTitleSize];      // the size variable's name, written by the chart before each drawing
    int32_t showTitle;
    int32_t titleStyle;
    int32_t titleSize;
    RGBColor titleColour;
    char titleFont[kLegendFontNameSize];
    int32_t kind;                // 1 automatic (three bubbles), 2 manual values
    double dataMinimum;          // the size range of the last drawing, written by the chart
    double dataMaximum;
    double smallestRadius;       // pixel radii of the last automatic bubbles, written by the chart
    double largestRadius;
    int32_t squareBubbles;
    int32_t outlineBubbles;
    int32_t fillBubbles;
    int32_t bubbleOutlineWidth;
    RGBColor bubbleOutlineColour;
    RGBColor bubbleFillColour;
    int32_t manualCount;         // value texts in use; read as 0 to 10 whatever is stored
    char manualTexts[kLegendLevelSlots][kLegendLevelTextSize];   // the values as typed
};

struct ViewerColorLegendProperty {
    RGBColor frameColour;
    uint32_t lineThickness;      // low 16 bits: frame thickness code; high 16 bits: item outlines
    RGBColor fillColour;
    int32_t labelStyle;
    int32_t labelSize;
    RGBColor labelColour;
    char labelFont[kLegendFontNameSize];
    int32_t drawFrame;           // any non-zero value frames the box
    int32_t fillBackground;
    char title[kLegendTitleSize];      // the drawers copy the title they are given into it
    int32_t showTitle;
    int32_t titleStyle;
    int32_t titleSize;
    RGBColor titleColour;
    char titleFont[kLegendFontNameSize];
    // Its absolute value: 2 manual levels, 3 ranges, 4 the grid of range boxes, any other
    // automatic; a negative kind marks a logarithmic colour ramp.
    int32_t kind;
    int32_t orientation;         // 2 horizontal, any other value vertical
    double barStart;             // values at the first and last of the 256 steps at the last drawing
    double barEnd;
    double lengthFactor;         // stretch along the bar (the dialog keeps it in 0.2 to 4)
    int32_t swatchOutlineWidth;  // pen of the bar outline, ticks and swatch frames
    RGBColor swatchOutlineColour;
    int32_t levelCount;          // manual levels in use; read as 0 to 10 whatever is stored
    char levelTexts[kLegendLevelSlots][kLegendLevelTextSize];
};

struct ViewerColorLegendPropertyExtrasForVersion2 {
    double rangeMinimum;         // ranges kind: the value at the start of the bar
    double firstLabel;           // ranges kind: first labelled value, then the step and the last
    double labelStep;
    double lastLabel;
    double rangeMaximum;         // ranges kind: the value at the end; grid kind: where the ranges end
    double dataMinimum;          // the coloured variable's range at the last drawing
    double dataMaximum;
    double classStart;
    double classWidth;
    int32_t columns;             // grid kind: boxes per line; read as at least 1
    int32_t rowWiseOrder;        // grid kind: 1 fills a line before the next
    int32_t numberFormat;        // 1 fixed decimals, any other value scientific
    int32_t decimals;
    int32_t ownNumberFormat;     // non-zero: the drawers set the shared number format first
    int32_t openEndedClasses;    // grid kind: first and last range open
    double reservedDoubles[6];
    int32_t reservedIntegers[3];
    int32_t noSwatchOutlines;    // grid kind: swatches without frames
    RGBColor reservedColours[4];
};

// ---- initialisers: the defaults of a new chart state (black and white are the
// application's two default colours; without an application object, black and white)
void InitViewerStandardLegendProperty(ViewerStandardLegendProperty* record);
void InitViewerVectorLegendProperty(ViewerVectorLegendProperty* record);
void InitViewerBubbleLegendProperty(ViewerBubbleLegendProperty* record);
void InitViewerColorLegendProperty(ViewerColorLegendProperty* record);
void InitViewerColorLegendPropertyExtrasForVersion2(ViewerColorLegendPropertyExtrasForVersion2* record);

// ---- accessors of the standard legend record
int ShouldWeDrawFrame(const ViewerStandardLegendProperty* record);          // bit 0 of the flags
int ShouldWeDrawItemOutlines(const ViewerStandardLegendProperty* record);   // 1 while bit 1 is clear
// The low half; 0 reads as 1, 256 and above as 255.
int GetFrameLineThickness(const ViewerStandardLegendProperty* record);
// The high half, signed; 0 or less, or above 255, reads as 255.
int GetItemOutlineLineThickness(const ViewerStandardLegendProperty* record);
// Non-zero ORs the value into the flags; 0 clears bit 0 and the upper 16 bits. Answer 1.
int SetStandardLegendPropertyUseFrame(ViewerStandardLegendProperty* record, int value);
// Non-zero sets bit 1; 0 clears bit 1 and the upper 16 bits. Answer 1.
int SetStandardLegendPropertySkipItemOutline(ViewerStandardLegendProperty* record, int value);
// Each replaces its 16-bit half of the thickness word by the code, the other half kept.
void SetFrameLineThickness(ViewerStandardLegendProperty* record, int code);
void SetItemOutlineLineThickness(ViewerStandardLegendProperty* record, int code);

// ---- thickness accessors of the colour legend record. The frame reads as for the standard
// record; the item outline reads 0 or less as 1 and 256 and above as 255. The setters add
// the value to the other half as it stands (nothing calls these four).
int GetFrameLineThicknessCL(const ViewerColorLegendProperty* record);
int GetItemOutlineLineThicknessCL(const ViewerColorLegendProperty* record);
void SetFrameLineThicknessCL(ViewerColorLegendProperty* record, int code);
void SetItemOutlineLineThicknessCL(ViewerColorLegendProperty* record, int code);

// The frame pen code of the low half of a thickness word (0 reads as 1, 256 and above as 255).
int EffectiveFrameThickness(uint32_t lineThickness);
// Manual counts as the drawers read them: 0 to 10.
int ClampedLevelCount(int32_t count);
// One typed level text (a 64-byte field, terminated within it here whatever it holds):
// copied into typed; 1 with its value when the text, once its blanks are removed, reads as
// a number, 0 when it is empty or does not.
int ReadLegendLevelText(const char* field, char (&typed)[kLegendLevelTextSize], double* value);

// ---- byte images, as the chart state stores them: 32-bit little-endian, doubles on 4-byte
// boundaries, colours on 2-byte boundaries, padding and the bytes behind every text zero.
// Encode answers 0 when the buffer is smaller than the image; decode answers 0 for a short
// image and then leaves the record as it was. Decoding terminates every text field.
inline constexpr size_t kViewerStandardLegendPropertyImageSize = 172;
inline constexpr size_t kViewerVectorLegendPropertyImageSize = 172;
inline constexpr size_t kViewerBubbleLegendPropertyImageSize = 1284;
inline constexpr size_t kViewerColorLegendPropertyImageSize = 1264;
inline constexpr size_t kViewerColorLegendPropertyExtrasImageSize = 184;

int EncodeViewerStandardLegendPropertyImage(const ViewerStandardLegendProperty* record, uint8_t* bytes, size_t size);
int DecodeViewerStandardLegendPropertyImage(const uint8_t* bytes, size_t size, ViewerStandardLegendProperty* record);
int EncodeViewerVectorLegendPropertyImage(const ViewerVectorLegendProperty* record, uint8_t* bytes, size_t size);
int DecodeViewerVectorLegendPropertyImage(const uint8_t* bytes, size_t size, ViewerVectorLegendProperty* record);
int EncodeViewerBubbleLegendPropertyImage(const ViewerBubbleLegendProperty* record, uint8_t* bytes, size_t size);
int DecodeViewerBubbleLegendPropertyImage(const uint8_t* bytes, size_t size, ViewerBubbleLegendProperty* record);
int EncodeViewerColorLegendPropertyImage(const ViewerColorLegendProperty* record, uint8_t* bytes, size_t size);
int DecodeViewerColorLegendPropertyImage(const uint8_t* bytes, size_t size, ViewerColorLegendProperty* record);
int EncodeViewerColorLegendPropertyExtrasImage(const ViewerColorLegendPropertyExtrasForVersion2* record, uint8_t* bytes,
                                               size_t size);
int DecodeViewerColorLegendPropertyExtrasImage(const uint8_t* bytes, size_t size,
                                               ViewerColorLegendPropertyExtrasForVersion2* record);

static_assert(std::is_trivially_copyable_v<ViewerStandardLegendProperty>);
static_assert(std::is_trivially_copyable_v<ViewerVectorLegendProperty>);
static_assert(std::is_trivially_copyable_v<ViewerBubbleLegendProperty>);
static_assert(std::is_trivially_copyable_v<ViewerColorLegendProperty>);
static_assert(std::is_trivially_copyable_v<ViewerColorLegendPropertyExtrasForVersion2>);
