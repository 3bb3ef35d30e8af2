/*
 * Fills the contour and pie attribute records with their start values and converts the pie record
 * to and from its fixed byte image. The three initialisers write straight into the caller's record
 * and do nothing on null; the two contour ones share one helper for their line and label styles.
 * Encoding and decoding share no field table: each spells out the same byte offsets, so a field
 * moved in one must move in the other. Both check their arguments before touching any output and
 * answer 1 on success, or 0 after logging a message.
 */
#include "graphics/axes/records/ChartAttributes.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "graphics/axes/records/TernaryImageCodec.h"

#include <cstring>

namespace {

constexpr RGBColor kBlack = {0, 0, 0};

// Expects a valid style, since the initialisers have already turned null away. Only the point size
// differs between callers.
void SetStyle(LineAndLabelStyle* style, int32_t pointSize)
{
    style->penWidth = 1;
    style->pointSize = pointSize;
    style->lineType = 1;
    style->fontStyle = 0;
    // Only the text and its terminator, as the initialisers always have: bytes behind it
    // stay as they were.
    CopyTextWithinSize(style->fontName, sizeof style->fontName, "Helvetica");
}

} // namespace

void InitContourAttributes(ContourAttributes* r)
{
    if (!r) return;
    for (RGBColor& c : r->colours) c = kBlack;
    // In the order of the style array, so the 9 goes to index 2, the ternary contours.
    const int32_t sizes[4] = {10, 10, 9, 10};
    for (int i = 0; i < 4; ++i) SetStyle(&r->styles[i], sizes[i]);
    r->surfaceThicknessA = 1;
    r->surfaceThicknessB = 1;
    r->surfaceIntervalA = 16;
    r->surfaceIntervalB = 16;
}

void InitManualContourAttributesForMatrix(ManualContourAttributesForMatrix* r)
{
    if (!r) return;
    // The undefined marker, not zero, stands for "not entered", because 0 is a possible contour
    // level.
    r->firstLevel = UNDEFINED_VALUE;
    r->interval = UNDEFINED_VALUE;
    // No levels are set until both values are entered, so no unset byte reaches a file.
    r->levelsSet = 0;
    r->spareByte = 0;
    r->majorLineColour = r->majorLabelColour = kBlack;
    SetStyle(&r->majorStyle, 9);
    r->labelMajorLines = 1;
    r->majorNumberFormat = 0;
    r->majorDecimals = 0;
    r->majorLeadingZero = 1;
    r->majorOmitUnitMantissa = r->majorNoGrouping = 0;
    r->minorLines = 0;
    // Has no effect at first, as minor lines are switched off just above; it is the count found
    // once they are turned on.
    r->minorCount = 2;
    r->minorLineColour = r->minorLabelColour = kBlack;
    SetStyle(&r->minorStyle, 10);
    r->labelMinorLines = 0;
    r->minorNumberFormat = 0;
    r->minorDecimals = 0;
    r->minorLeadingZero = 1;
    r->minorOmitUnitMantissa = r->minorNoGrouping = 0;
    r->furtherColours[0] = r->furtherColours[1] = kBlack;
    r->furtherIntegers[0] = r->furtherIntegers[1] = 0;
    r->furtherFlags[0] = r->furtherFlags[1] = 0;
    r->furtherValues[0] = r->furtherValues[1] = UNDEFINED_VALUE;
}

void InitPieAxisLineAndFontProperty(PieAxisLineAndFontProperty* r)
{
    if (!r) return;
    r->titleTextColour = kBlack;
    r->outlineColour = kBlack;
    r->reservedColours[0] = r->reservedColours[1] = kBlack;
    r->outlinePenCode = 255;
    r->reservedIntegerA = 1;
    r->titleFontStyle = 0;
    r->reservedIntegerB = 0;
    r->titleTextSize = 9;
    CopyTextWithinSize(r->titleFontName, sizeof r->titleFontName, "Helvetica");
    r->showTotal = 0;
    r->reservedDouble = 0.0;
    // Counted in tenths of the title's text height, so 6.0 shifts the title down by 0.6 of that
    // height.
    r->titleOffset = 6.0;
    r->labelPosition = 1;
    r->labelStyle = 2;
}

// Image layout (offsets in bytes): colours at 0, 6, 12, 18; 32-bit values at 24, 28, 32, 36,
// 40; font name 44 to 299; show total 300; three padding bytes; doubles at 304 and 312;
// 32-bit values at 320 and 324.
int EncodePieAxisLineAndFontPropertyImage(const PieAxisLineAndFontProperty* r, uint8_t* bytes, size_t size)
{
    if (!r || !bytes || size < kPieAxisLineAndFontPropertyImageSize) {
        SendCharMessage("EncodePieAxisLineAndFontPropertyImage: no record or buffer too small");
        return 0;
    }
    // Clears the image first because no write below covers bytes 301 to 303, which must be zero. A
    // larger buffer keeps its bytes from 328 on.
    std::memset(bytes, 0, kPieAxisLineAndFontPropertyImageSize);
    axis_image::Writer w(bytes);
    w.Colour(0, r->titleTextColour);
    w.Colour(6, r->outlineColour);
    w.Colour(12, r->reservedColours[0]);
    w.Colour(18, r->reservedColours[1]);
    w.I32(24, r->outlinePenCode);
    w.I32(28, r->reservedIntegerA);
    w.I32(32, r->titleFontStyle);
    w.I32(36, r->reservedIntegerB);
    w.I32(40, r->titleTextSize);
    w.Text(44, r->titleFontName, 256);
    w.U8(300, r->showTotal);
    // The flag ends at 301, and the next 4-byte boundary is 304. An 8-byte boundary is not
    // required: the second double sits at 312 only because it follows directly.
    w.F64(304, r->reservedDouble);
    w.F64(312, r->titleOffset);
    w.I32(320, r->labelPosition);
    // The last value fills bytes 324 to 327, which gives the image size of 328.
    w.I32(324, r->labelStyle);
    return 1;
}

int DecodePieAxisLineAndFontPropertyImage(const uint8_t* bytes, size_t size, PieAxisLineAndFontProperty* record)
{
    if (!record || !bytes || size < kPieAxisLineAndFontPropertyImageSize) {
        SendCharMessage("DecodePieAxisLineAndFontPropertyImage: no record or image too short");
        return 0;
    }
    PieAxisLineAndFontProperty r;
    // Gives the gaps between the members a defined value too, as the reads below set members only.
    std::memset(&r, 0, sizeof r);
    axis_image::Reader d(bytes);
    r.titleTextColour = d.Colour(0);
    r.outlineColour = d.Colour(6);
    r.reservedColours[0] = d.Colour(12);
    r.reservedColours[1] = d.Colour(18);
    r.outlinePenCode = d.I32(24);
    r.reservedIntegerA = d.I32(28);
    r.titleFontStyle = d.I32(32);
    r.reservedIntegerB = d.I32(36);
    r.titleTextSize = d.I32(40);
    d.Text(44, r.titleFontName, 256);
    r.showTotal = d.U8(300);
    r.reservedDouble = d.F64(304);
    r.titleOffset = d.F64(312);
    r.labelPosition = d.I32(320);
    r.labelStyle = d.I32(324);
    *record = r;
    return 1;
}
