// The marker drawer's state, its dispatch from marker number to shape drawer, glyph markers,
// marker extents and the marker-number queries.
#include "graphics/markers/SymbolMod.h"

#include "foundation/numeric/BitMapsAndArrays.h"
#include "foundation/platform/QuartzStateHelpers.h"
#include "foundation/text/TextEncodings.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/Quartz.h"

#include <cmath>
#include <cstring>

namespace {
// Size factors of the size indices 0..20 at magnification 1.
constexpr double kSizeFactors[21] = {1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0,
                                     0.95, 0.90, 0.85, 0.80, 0.75, 0.70, 0.65, 0.60, 0.55, 0.50};
}  // namespace

// sizeTable has no initialiser in the class, so it must be filled before a drawing or an extent
// query reads it; the other members start from their in-class defaults.
SymbolMod::SymbolMod() { InitialiseShared(); }

void SymbolMod::InitialiseShared() { SetPortMagnification(1.0); }

// Tears down both forms. A vector drawer has a null ownershipMap, so for it just the name and the
// colour space are released; layers, colours and colour names are freed on the bit-map branch
// alone.
SymbolMod::~SymbolMod() {
    delete[] name;
    if (ownershipMap) {
        // Bit (k, 0) of the map says whether layer k belongs to this object; a layer with a clear
        // bit is left alone.
        for (int k = 0; k < 12; ++k)
            if (layers[k] && ownershipMap->GetBit(k, 0)) delete layers[k];
        // The map goes after the loop because the loop reads its bits.
        delete ownershipMap;
        // Colours and names carry no ownership bit: whatever these slots hold is deleted, so each
        // must hold an allocation of its own or null.
        for (int k = 0; k < 6; ++k) {
            delete screenColours[k];
            delete printColours[k];
            delete[] colourNames[k];
        }
    }
    if (deviceColourSpace) CGColorSpaceRelease(deviceColourSpace);
}

// Rebuilds the 21 slots of sizeTable, so later drawings and extents need one table read and no
// multiplication. At m = 2 slot 3 becomes 2.6, slot 10 becomes 4 and slot 20 becomes 1.
SymbolMod* SymbolMod::SetPortMagnification(double m) {
    // Kept apart from the table because the Quartz line width, the glyph text size and the look
    // key use the bare magnification. DrawGlyph divides by it, so it must not be zero when glyphs
    // are drawn through a port.
    magnification = m;
    // Slots 0 and 10 have the factors 1 and 2, so m and m + m give their products directly; the
    // two loops cover the other slots.
    sizeTable[0] = m;
    for (int i = 1; i < 10; ++i) sizeTable[i] = kSizeFactors[i] * m;
    sizeTable[10] = m + m;
    for (int i = 11; i <= 20; ++i) sizeTable[i] = kSizeFactors[i] * m;
    return this;
}

// Copies the channels, so the caller's structure may go away afterwards. A null pointer leaves the
// present black unchanged.
void SymbolMod::SetSymbolModBlackColor(RGBColor* c) {
    if (!c) return;
    blackColour.red = c->red;
    blackColour.green = c->green;
    blackColour.blue = c->blue;
}

void SymbolMod::SetSymbolModWhiteColor(RGBColor* c) {
    if (!c) return;
    whiteColour.red = c->red;
    whiteColour.green = c->green;
    whiteColour.blue = c->blue;
}

// Switches the back-end, since DrawSymbol tests quartzContext alone to choose between Quartz and
// QuickDraw. The context is stored without being retained, so the caller must keep it alive until
// another one or null is given.
void SymbolMod::ProvideTheCGRefForDrawing(CGContextRef context) {
    quartzContext = context;
    currentWindow = nullptr;
    if (!context) return;  // back to QuickDraw; the colour space is kept for later contexts
    // Created on the first non-null context and reused for later ones, so changing contexts often
    // does not allocate again. The destructor releases it.
    if (!deviceColourSpace) {
        deviceColourSpace = CGColorSpaceCreateDeviceRGB();
        if (!deviceColourSpace) return;
    }
    CGContextSetFillColorSpace(context, deviceColourSpace);
    CGContextSetStrokeColorSpace(context, deviceColourSpace);
    CGContextSetLineJoin(context, kCGLineJoinRound);
    CGContextSetLineCap(context, kCGLineCapRound);
}

// Records the pointer and returns the object for chaining. ProvideTheCGRefForDrawing clears the
// pointer, so this call belongs after that one.
SymbolMod* SymbolMod::ProvideTheBaseWindowAsVoidWhichIsCurrentlyIssuingDrawingCommands(void* window) {
    currentWindow = window;
    return this;
}

// Folds a signed step into the slot order of sizeTable: 0 to 10 are their own index and the
// shrinking steps follow from 11 on. Step 4 gives slot 4, factor 1.4; step -3 gives slot 13,
// factor 0.85. Every int yields 0 to 20, which keeps the table reads in bounds.
int SymbolMod::SizeIndexOfStep(int sizeStep) {
    if (sizeStep > 10) return 10;
    if (sizeStep < -10) return 20;
    if (sizeStep < 0) return 10 - sizeStep;
    return sizeStep;
}

// ---------------------------------------------------------------------------------------
// Dispatch: one clamp, one table read and one jump per marker.

SymbolMod::MarkerLookKey SymbolMod::LookKey(int sizeIndex, const RGBColor* colour) const {
    // Collects what a drawer depends on, the point excluded, into one block that
    // CGContextBeginLook receives by address and length. A new setting that changes how a Quartz
    // marker looks has to be added here, or a marker could be repainted from a drawing made under
    // the old setting.
    MarkerLookKey look;
    // Two doubles, two 32-bit integers and three six-byte colours end at byte 42, while the floats
    // start at 44. Assigning the fields alone would leave leftover values in the two bytes
    // between.
    std::memset(&look, 0, sizeof look);  // no stray bytes between the fields
    look.number = currentSymbol;
    look.sizeIndex = sizeIndex;
    look.size = sizeTable[sizeIndex];
    look.magnification = magnification;
    look.colour = *colour;
    look.black = blackColour;
    look.white = whiteColour;
    look.colouredOpacity = colouredOpacity;
    look.whiteFillOpacity = whiteFillOpacity;
    look.pixelShift = pixelShift;
    return look;
}

// Maps the step to a size slot, then picks the back-end, the kind of marker and the drawer. A
// negative number or one from 192 to 999 draws nothing in either back-end. The colour is read
// through its pointer on the repaint path, so it must not be null.
void SymbolMod::DrawSymbol(int x, int y, int sizeStep, RGBColor* colour) {
    const int sizeIndex = SizeIndexOfStep(sizeStep);
    const int n = currentSymbol;
    if (quartzContext) {
        // Set for each marker, since drawing in between may have changed the width. Lines stay 1
        // wide up to a magnification of 1.5 and follow it above: 1.2 gives 1, 2 gives 2.
        CGContextSetLineWidth(quartzContext, magnification > 1.5 ? magnification : 1.0);
        // Without a glyph table the number falls through to the range test below, fails it, and
        // nothing is drawn.
        if (n > 999 && glyphTable) {
            // The table has 176 slots, so 1175 is slot 175, the last glyph, and 1176 already means
            // the text mark.
            if (n - 1000 > 175) CGTexCenterAligned(x, y, sizeIndex, colour);
            else DrawGlyph(x, y, sizeIndex, colour, n - 1000);
            return;
        }
        // The cast turns a negative number into a very large one, so one comparison rejects both
        // ends of the range.
        if ((unsigned)n < 176u) {
            const Drawer drawer = kQuartzDrawers[n];
            if (!drawer) return;
            // A marker drawn again in one look is repainted from its first drawing, without
            // building its shapes. Left of and above 7 size factors from the port's corner, the
            // arms of some markers end on pixels cut towards zero, which moves them against
            // the point: there each marker is drawn.
            const double reach = 8 * sizeTable[sizeIndex] + 2;
            // Both coordinates must lie strictly beyond the reach. At a size factor of 1 the reach
            // is 10, so a point at x = 10 is drawn directly and one at x = 11 may use a stored
            // look; at a factor of 2 the limit is 18.
            if (x > reach && y > reach) {
                const MarkerLookKey look = LookKey(sizeIndex, colour);
                // A nonzero result means that the marker is already painted. On zero the drawer
                // runs between this call and CGContextEndLook, so no return may be put between the
                // two.
                if (CGContextBeginLook(quartzContext, &look, sizeof look, x, y)) return;
                (this->*drawer)(x, y, sizeIndex, colour);
                CGContextEndLook(quartzContext);
                return;
            }
            (this->*drawer)(x, y, sizeIndex, colour);
        }
        return;
    }
    // QuickDraw shows a plain dot for 1000 to 1175 and the centred text mark above that. The
    // text-symbol switch is not asked here.
    if (n > 999) {
        if (n - 1000 > 175) TexCenterAligned(x, y, sizeIndex, colour);
        else Dot(x, y, sizeIndex, colour);
        return;
    }
    // The pen size is port state that earlier drawing may have changed, so it is brought back to
    // one pixel first.
    PenSize(1, 1);
    if ((unsigned)n >= 192u) return;
    // The table has drawers for 187 to 191, so switching them off has to happen before the lookup.
    if (n >= 187 && !textSymbolSwitch) return;
    const Drawer drawer = kQuickDrawDrawers[n];
    if (drawer) (this->*drawer)(x, y, sizeIndex, colour);
    else MoveTo(x, y);  // marker 90: no shape, the pen stands at the point
}

// Takes the marker number as an argument, leaves currentSymbol alone, and uses the QuickDraw table
// even when a context is set. The fourth argument is a slot and not a step: -3 is raised to 0,
// factor 1, where the step -3 would mean 0.85.
void SymbolMod::DrawSymbol(int x, int y, int markerNumber, int sizeIndex, RGBColor* colour) {
    if (sizeIndex < 0) sizeIndex = 0;
    // Slot 9, factor 1.9, is the largest accepted here; the doubled size in slot 10 and the
    // shrinking slots from 11 on cannot be reached.
    if (sizeIndex > 9) sizeIndex = 9;
    PenSize(1, 1);
    if (markerNumber < 0 || markerNumber > 111) return;
    const Drawer drawer = kQuickDrawDrawers[markerNumber];
    if (drawer) (this->*drawer)(x, y, sizeIndex, colour);
    else MoveTo(x, y);
}

// ---------------------------------------------------------------------------------------
// Glyph markers (Quartz): the slot's character drawn as text.

void SymbolMod::DrawGlyph(int x, int y, int sizeIndex, RGBColor* colour, int slot) {
    CFStringRef glyph = glyphTable[slot];
    if (!glyph) return;
    // Without a port the theme text is drawn at one fixed size: sizeIndex plays no part, and the
    // colour is set fully opaque whatever colouredOpacity says.
    if (!glyphPort) {
        double r, g, b;
        GetRGBColorInNullToUnity(colour, &r, &g, &b);
        CGContextSetRGBStrokeColor(quartzContext, r, g, b, 1.0);
        CGContextSetRGBFillColor(quartzContext, r, g, b, 1.0);
        // Rect takes top, left, bottom, right. The box is 16 by 16 pixels; a point at (100, 50)
        // gives 92 to 108 across and 44 to 60 down.
        Rect box{(int16_t)(y - 6), (int16_t)(x - 8), (int16_t)(y + 10), (int16_t)(x + 8)};
        DrawThemeTextBox(glyph, kThemeSmallSystemFont, kThemeStateActive, false, &box, 1 /* centred */, quartzContext);
        return;
    }
    // The font table decides whether a font is set by name and which form of measuring and of
    // drawing is called. Measuring and drawing must use the same font, or the centring would be
    // wrong.
    const uint32_t* fonts = glyphFontTable;
    GraphicsPort* port = glyphPort;
    // The relative move further down starts from here, so the pen must first stand on the point.
    port->MoveTo(x, y);
    if (!fonts) port->SetFont("Lucida Grande");
    // Dividing by the magnification leaves the plain factor: 1 gives a size of 14, 1.5 gives 21
    // and 0.5 gives 7. Fractions are cut off, so 1.1 gives 15.
    port->SetTextSize((int)(sizeTable[sizeIndex] / magnification * 14));
    port->RGBTextColor(colour);
    char text[64];
    // The buffer holds 63 bytes and the terminator. When the conversion fails the glyph is
    // skipped, with the port's position, size and colour already set.
    if (!Bx_GetCStringFromCFString(glyph, text, sizeof text, kCFStringEncodingUTF8)) return;
    Rect r{0, 0, 0, 0};
    int measured = fonts ? port->GetStringWidthAndHeight(text, &r, fonts[slot]) : port->GetStringWidthAndHeight(text, &r);
    // Without a measurement the text cannot be centred. Returning here comes before the opacity
    // change, so nothing has to be undone.
    if (!measured) return;
    // Brings the middle of the measured rectangle onto the point. With left 0, right 10, top -12
    // and bottom 2 the move is -5 across and 5 down, and the text then spans -5 to 5 and -7 to 7
    // around the point.
    port->moveR((long)((r.left - r.right) * 0.5 - r.left), (long)((r.bottom - r.top) * 0.5 - r.bottom));
    float line, fill, axis;
    // The port is borrowed, so its three opacities are saved here and put back after drawing;
    // font, size, colour and position are not restored.
    port->SetPortOpaquenessReturnCurrent(&line, &fill, &axis);
    port->SetPortOpaqueness(colouredOpacity, colouredOpacity, colouredOpacity);
    if (fonts) port->DrawCharStrSymbol(text, fonts[slot]);
    else port->DrawCharStr(text);
    port->SetPortOpaqueness(line, fill, axis);
}

// ---------------------------------------------------------------------------------------
// Extents and queries

namespace {
// How far a marker reaches from its point in multiples of the size factor: lo to the left and
// above, hi to the right and below. The extent calculation does not use scale, which is there for
// GetSymbolSizeScaleForAGivenSymbolNumber.
struct Extent {
    double lo, hi, scale;
};
// Sorts numbers into five rows that do not overlap, so the order of the tests does not matter.
// Whatever matches none of the first four takes the last row: 1, 3, 112, 113, everything from 122
// on, and negative numbers.
Extent ExtentOf(int n) {
    if (n == 0 || n == 2 || n == 4 || n == 51 || n == 53 || (n >= 86 && n <= 111)) return {-3, 4, 1.0};
    if ((n >= 30 && n <= 39) || n == 59 || (n >= 78 && n <= 85)) return {-5, 6, 1.2};
    if (n >= 114 && n <= 117) return {-8, 8, 1.7};
    if (n >= 118 && n <= 121) return {-9, 9, 1.9};
    return {-7, 8, 1.3};
}
// Clamps before the cast, because converting a double outside the target's range is undefined.
// Inside the range the fraction is cut towards zero: 94.8 gives 94 and -2.7 gives -2.
int16_t Trunc16(double v) {
    if (v > 32767) return 32767;
    if (v < -32768) return -32768;
    return (int16_t)v;
}
}  // namespace

// Scales the current marker's row by the size slot and adds a border of 3 pixels that does not
// grow with the size. Marker 0 at (100, 50), step 0 and magnification 1 gives left 94, right 107,
// top 44, bottom 57; step 10 moves left and right to 91 and 111.
void SymbolMod::FillInSymbolLocation(int x, int y, int sizeStep, Rect* out) {
    const double s = sizeTable[SizeIndexOfStep(sizeStep)];
    const Extent e = ExtentOf(currentSymbol);
    workRect.left = Trunc16(x + e.lo * s - 3);
    workRect.right = Trunc16(x + e.hi * s + 3);
    workRect.top = Trunc16(y + e.lo * s - 3);
    workRect.bottom = Trunc16(y + e.hi * s + 3);
    // A null out is allowed; the result can then be read through GetWorkRect.
    if (out) *out = workRect;
}

int SymbolMod::WillUseUnicodeGlyph() const { return currentSymbol >= 1000 && currentSymbol <= 1175; }

CFStringRef SymbolMod::GetUnicodeSymbAsCFStringRef() const {
    // The range test guards the subtraction below, which turns 1000 to 1175 into slots 0 to 175.
    if (!WillUseUnicodeGlyph() || !glyphTable) return nullptr;
    return glyphTable[currentSymbol - 1000];
}

// Answers from fixed ranges and not from the drawers, so a new or renumbered marker needs its
// range changed here too. Among the shapes the gaps are 0 to 19, 64, 90 to 112, the even numbers
// 114 to 120, and 122 to 127.
int SymbolMod::DefaultHaveFill() const {
    const int n = currentSymbol;
    return (n >= 20 && n <= 63) || (n >= 65 && n <= 89) || n == 113 || n == 115 || n == 117 || n == 119 || n == 121 ||
           (n >= 128 && n <= 186);
}

int SymbolMod::DefaultHaveUniColorFillAndLine() const { return currentSymbol >= 128 && currentSymbol <= 186; }

// Folds glyph numbers onto the shape numbers: 1175 is checked as 175 and accepted, 1176 becomes
// 176 and is refused. Numbers 176 to 191 give 0 although the QuickDraw table has drawers for them.
int IsThisAValidSymbolNum(long n) {
    if (n >= 1000) n -= 1000;
    return n >= 0 && n <= 175;
}

int IsThisATextLabelSymbol(long n) { return n >= 187 && n <= 191; }

// Gives 0 to 4 in the order of the last five QuickDraw table entries, lower left first and centre
// last.
int GetKindOfTextSymbolPlacement(long n) { return (int)(n - 187); }

double GetSymbolSizeScaleForAGivenSymbolNumber(int n) { return ExtentOf(n).scale; }

// None of the pointers may be null. A full channel gives exactly 1, and 13107 gives 0.2.
void GetRGBColorInNullToUnityFloat(RGBColor* colour, float* red, float* green, float* blue) {
    *red = (float)colour->red / 65535.0f;
    *green = (float)colour->green / 65535.0f;
    *blue = (float)colour->blue / 65535.0f;
}

// ---------------------------------------------------------------------------------------
// The dispatch tables, by marker number (90 has no drawer).

const SymbolMod::Drawer SymbolMod::kQuickDrawDrawers[192] = {
    &SymbolMod::Dot, &SymbolMod::Circle, &SymbolMod::SmallCircle, &SymbolMod::Square,
    &SymbolMod::SmallSquare, &SymbolMod::Diamond, &SymbolMod::SimplePluss, &SymbolMod::SimpleX,
    &SymbolMod::UpwardFacingTriangle, &SymbolMod::DownwardFacingTriangle, &SymbolMod::Star, &SymbolMod::OpenCross,
    &SymbolMod::SmallOpenCross, &SymbolMod::Firewirelike, &SymbolMod::SmallCircleWithOutsidepluss, &SymbolMod::SmallSquareWithOutsidepluss,
    &SymbolMod::CircleWithPluss, &SymbolMod::CircleWithX, &SymbolMod::SquareWithPluss, &SymbolMod::SquareWithX,
    &SymbolMod::CircleWithUpperHalfFilled, &SymbolMod::CircleWithLowerHalfFilled, &SymbolMod::CircleWithRightHalfFilled, &SymbolMod::CircleWithLeftHalfFilled,
    &SymbolMod::CircleWithNWQuartFilled, &SymbolMod::CircleWithNEQuartFilled, &SymbolMod::CircleWithSWQuartFilled, &SymbolMod::CircleWithSEQuartFilled,
    &SymbolMod::CircleWithNWSEQuartsFilled, &SymbolMod::CircleWithSWNEQuartsFilled, &SymbolMod::SmallCircleWithUpperHalfFilled, &SymbolMod::SmallCircleWithLowerHalfFilled,
    &SymbolMod::SmallCircleWithRightHalfFilled, &SymbolMod::SmallCircleWithLeftHalfFilled, &SymbolMod::SmallCircleWithNWQuartFilled, &SymbolMod::SmallCircleWithNEQuartFilled,
    &SymbolMod::SmallCircleWithSWQuartFilled, &SymbolMod::SmallCircleWithSEQuartFilled, &SymbolMod::SmallCircleWithNWSEQuartsFilled, &SymbolMod::SmallCircleWithSWNEQuartsFilled,
    &SymbolMod::SmallCircleWithUpperHalfFilledAndOplus, &SymbolMod::SmallCircleWithLowerHalfFilledAndOplus, &SymbolMod::SmallCircleWithRightHalfFilledAndOplus, &SymbolMod::SmallCircleWithLeftHalfFilledAndOplus,
    &SymbolMod::SmallCircleWithNWQuartFilledAndOplus, &SymbolMod::SmallCircleWithNEQuartFilledAndOplus, &SymbolMod::SmallCircleWithSWQuartFilledAndOplus, &SymbolMod::SmallCircleWithSEQuartFilledAndOplus,
    &SymbolMod::SmallCircleWithNWSEQuartsFilledAndOplus, &SymbolMod::SmallCircleWithSWNEQuartsFilledAndOplus, &SymbolMod::FilledCircle, &SymbolMod::SmallFilledCircle,
    &SymbolMod::FilledSquare, &SymbolMod::SmallFilledSquare, &SymbolMod::FilledDiamond, &SymbolMod::FilledUpwardFacingTriangle,
    &SymbolMod::FilledDownwardFacingTriangle, &SymbolMod::FilledStar, &SymbolMod::FilledOpenCross, &SymbolMod::FilledSmallOpenCross,
    &SymbolMod::FilledFirewirelike, &SymbolMod::FilledSmallCircleWithOutsideplus, &SymbolMod::FilledSmallSquareWithOutsidepluss, &SymbolMod::FilledSmallCircleWithOutsidepluss,
    &SymbolMod::SmallCircleWithhoutFillAndOplusAndX, &SymbolMod::SmallCircleWithUpperHalfFilledAndOplusAndX, &SymbolMod::SmallCircleWithLowerrHalfFilledAndOplusAndX, &SymbolMod::SmallCircleWithRightHalfFilledAndOplusAndX,
    &SymbolMod::SmallCircleWithLeftHalfFilledAndOplusAndX, &SymbolMod::SmallCircleWithNWQuartFilledAndOplusAndX, &SymbolMod::SmallCircleWithNEQuartFilledAndOplusAndX, &SymbolMod::SmallCircleWithSWQuartFilledAndOplusAndX,
    &SymbolMod::SmallCircleWithSEQuartFilledAndOplusAndX, &SymbolMod::SmallCircleWithNWSEQuartsFilledAndOplusAndX, &SymbolMod::SmallCircleWithSWNEQuartsFilledAndOplusAndX, &SymbolMod::SmallCircleWithCompleteFillAndOplusAndX,
    &SymbolMod::FilledSmallSquareWithOutsideplussAndX, &SymbolMod::FilledSmallCircleWithOutsideplussAndX, &SymbolMod::FilledUpperHalfSquare, &SymbolMod::FilledLowerrHalfSquare,
    &SymbolMod::FilledLeftHalfSquare, &SymbolMod::FilledRightHalfSquare, &SymbolMod::FilledLeftDiagonalHalfSquare, &SymbolMod::FilledRightDiagonalHalfSquare,
    &SymbolMod::FilledLeftDiagonalHalfSquare2, &SymbolMod::FilledRightDiagonalHalfSquare2, &SymbolMod::SmallUpwardFacingTriangle, &SymbolMod::SmallDownwardFacingTriangle,
    &SymbolMod::FilledSimpleHourGlass, &SymbolMod::FilledSimpleHourGlassHorisontal, nullptr, &SymbolMod::TinyDot,
    &SymbolMod::HorizontalLine, &SymbolMod::VerticalLine, &SymbolMod::ShortHorizontalLine, &SymbolMod::ShortVerticalLine,
    &SymbolMod::SmallSimplePluss, &SymbolMod::SmallSimpleX, &SymbolMod::SmallSimpleStar, &SymbolMod::SimpleStar,
    &SymbolMod::SimpleHourGlass, &SymbolMod::SimpleHourGlassHorisontal, &SymbolMod::DiamondWithHorizontalLine, &SymbolMod::DiamondWithVerticalLine,
    &SymbolMod::SmallEmptyUpwardFacingTriangle, &SymbolMod::SmallEmptyDownwardFacingTriangle, &SymbolMod::SmallCircleInnerHorizontal, &SymbolMod::SmallCircleInnerVertical,
    &SymbolMod::SmallCircleInnerPluss, &SymbolMod::SmallSquareInnerHorizontal, &SymbolMod::SmallSquareInnerVertical, &SymbolMod::SmallSquareInnerPluss,
    &SymbolMod::SmallOpenHexagon, &SymbolMod::SmallFilledHexagon, &SymbolMod::OpenHexagon, &SymbolMod::FilledHexagon,
    &SymbolMod::HexagonWithInnerCircle, &SymbolMod::HexagonWithFilledInnerCircle, &SymbolMod::Pentagon, &SymbolMod::FilledPentagon,
    &SymbolMod::PentagonWithInnerCircle, &SymbolMod::PentagonFithFilledInnerCircle, &SymbolMod::HorizontalMeetingArrows, &SymbolMod::VerticalMeetingArrows,
    &SymbolMod::ErrobarLikeBoth, &SymbolMod::ErrorbarLikeVertical, &SymbolMod::ErrorbarLikeHorizontal, &SymbolMod::CrossedErrorbars,
    &SymbolMod::UniCircleWithUpperHalfFilled, &SymbolMod::UniCircleWithLowerHalfFilled, &SymbolMod::UniCircleWithRightHalfFilled, &SymbolMod::UniCircleWithLeftHalfFilled,
    &SymbolMod::UniCircleWithNWQuartFilled, &SymbolMod::UniCircleWithNEQuartFilled, &SymbolMod::UniCircleWithSWQuartFilled, &SymbolMod::UniCircleWithSEQuartFilled,
    &SymbolMod::UniCircleWithNWSEQuartsFilled, &SymbolMod::UniCircleWithSWNEQuartsFilled, &SymbolMod::UniSmallCircleWithUpperHalfFilled, &SymbolMod::UniSmallCircleWithLowerHalfFilled,
    &SymbolMod::UniSmallCircleWithRightHalfFilled, &SymbolMod::UniSmallCircleWithLeftHalfFilled, &SymbolMod::UniSmallCircleWithNWQuartFilled, &SymbolMod::UniSmallCircleWithNEQuartFilled,
    &SymbolMod::UniSmallCircleWithSWQuartFilled, &SymbolMod::UniSmallCircleWithSEQuartFilled, &SymbolMod::UniSmallCircleWithNWSEQuartsFilled, &SymbolMod::UniSmallCircleWithSWNEQuartsFilled,
    &SymbolMod::UniSmallCircleWithUpperHalfFilledAndOplus, &SymbolMod::UniSmallCircleWithLowerHalfFilledAndOplus, &SymbolMod::UniSmallCircleWithRightHalfFilledAndOplus, &SymbolMod::UniSmallCircleWithLeftHalfFilledAndOplus,
    &SymbolMod::UniSmallCircleWithNWQuartFilledAndOplus, &SymbolMod::UniSmallCircleWithNEQuartFilledAndOplus, &SymbolMod::UniSmallCircleWithSWQuartFilledAndOplus, &SymbolMod::UniSmallCircleWithSEQuartFilledAndOplus,
    &SymbolMod::UniSmallCircleWithNWSEQuartsFilledAndOplus, &SymbolMod::UniSmallCircleWithSWNEQuartsFilledAndOplus, &SymbolMod::UniFilledCircle, &SymbolMod::UniSmallFilledCircle,
    &SymbolMod::UniFilledSquare, &SymbolMod::UniSmallFilledSquare, &SymbolMod::UniFilledDiamond, &SymbolMod::UniFilledSmallCircleWithOutsideplus,
    &SymbolMod::UniFilledSmallSquareWithOutsidepluss, &SymbolMod::UniFilledSmallCircleWithOutsidepluss, &SymbolMod::UniSmallCircleWithUpperHalfFilledAndOplusAndX, &SymbolMod::UniSmallCircleWithLowerrHalfFilledAndOplusAndX,
    &SymbolMod::UniSmallCircleWithRightHalfFilledAndOplusAndX, &SymbolMod::UniSmallCircleWithLeftHalfFilledAndOplusAndX, &SymbolMod::UniSmallCircleWithNWSEQuartsFilledAndOplusAndX, &SymbolMod::UniSmallCircleWithSWNEQuartsFilledAndOplusAndX,
    &SymbolMod::UniFilledSmallSquareWithOutsideplussAndX, &SymbolMod::UniFilledSmallCircleWithOutsideplussAndX, &SymbolMod::UniFilledUpperHalfSquare, &SymbolMod::UniFilledLowerrHalfSquare,
    &SymbolMod::UniFilledLeftHalfSquare, &SymbolMod::UniFilledRightHalfSquare, &SymbolMod::UniFilledLeftDiagonalHalfSquare, &SymbolMod::UniFilledRightDiagonalHalfSquare,
    &SymbolMod::UniFilledLeftDiagonalHalfSquare2, &SymbolMod::UniFilledRightDiagonalHalfSquare2, &SymbolMod::UniSmallUpwardFacingTriangle, &SymbolMod::UniSmallDownwardFacingTriangle,
    &SymbolMod::UniFilledSimpleHourGlass, &SymbolMod::UniFilledSimpleHourGlassHorisontal, &SymbolMod::UniFilledSmallOpenCross, &SymbolMod::TextLowerLeftAligned,
    &SymbolMod::TextLowerRightAligned, &SymbolMod::TextUpperLeftAligned, &SymbolMod::TextUpperRightAligned, &SymbolMod::TexCenterAligned,
};

// The number is the index, so inserting or dropping an entry shifts every later marker. The order
// follows the first 176 entries of the QuickDraw table, with the same null at 90, so that a number
// picks matching drawers in both back-ends. The limit of 176 in DrawSymbol must change with the
// length.
const SymbolMod::Drawer SymbolMod::kQuartzDrawers[176] = {
    &SymbolMod::CGDot, &SymbolMod::CGCircle, &SymbolMod::CGSmallCircle, &SymbolMod::CGSquare,
    &SymbolMod::CGSmallSquare, &SymbolMod::CGDiamond, &SymbolMod::CGSimplePluss, &SymbolMod::CGSimpleX,
    &SymbolMod::CGUpwardFacingTriangle, &SymbolMod::CGDownwardFacingTriangle, &SymbolMod::CGStar, &SymbolMod::CGOpenCross,
    &SymbolMod::CGSmallOpenCross, &SymbolMod::CGFirewirelike, &SymbolMod::CGSmallCircleWithOutsidepluss, &SymbolMod::CGSmallSquareWithOutsidepluss,
    &SymbolMod::CGCircleWithPluss, &SymbolMod::CGCircleWithX, &SymbolMod::CGSquareWithPluss, &SymbolMod::CGSquareWithX,
    &SymbolMod::CGCircleWithUpperHalfFilled, &SymbolMod::CGCircleWithLowerHalfFilled, &SymbolMod::CGCircleWithRightHalfFilled, &SymbolMod::CGCircleWithLeftHalfFilled,
    &SymbolMod::CGCircleWithNWQuartFilled, &SymbolMod::CGCircleWithNEQuartFilled, &SymbolMod::CGCircleWithSWQuartFilled, &SymbolMod::CGCircleWithSEQuartFilled,
    &SymbolMod::CGCircleWithNWSEQuartsFilled, &SymbolMod::CGCircleWithSWNEQuartsFilled, &SymbolMod::CGSmallCircleWithUpperHalfFilled, &SymbolMod::CGSmallCircleWithLowerHalfFilled,
    &SymbolMod::CGSmallCircleWithRightHalfFilled, &SymbolMod::CGSmallCircleWithLeftHalfFilled, &SymbolMod::CGSmallCircleWithNWQuartFilled, &SymbolMod::CGSmallCircleWithNEQuartFilled,
    &SymbolMod::CGSmallCircleWithSWQuartFilled, &SymbolMod::CGSmallCircleWithSEQuartFilled, &SymbolMod::CGSmallCircleWithNWSEQuartsFilled, &SymbolMod::CGSmallCircleWithSWNEQuartsFilled,
    &SymbolMod::CGSmallCircleWithUpperHalfFilledAndOplus, &SymbolMod::CGSmallCircleWithLowerHalfFilledAndOplus, &SymbolMod::CGSmallCircleWithRightHalfFilledAndOplus, &SymbolMod::CGSmallCircleWithLeftHalfFilledAndOplus,
    &SymbolMod::CGSmallCircleWithNWQuartFilledAndOplus, &SymbolMod::CGSmallCircleWithNEQuartFilledAndOplus, &SymbolMod::CGSmallCircleWithSWQuartFilledAndOplus, &SymbolMod::CGSmallCircleWithSEQuartFilledAndOplus,
    &SymbolMod::CGSmallCircleWithNWSEQuartsFilledAndOplus, &SymbolMod::CGSmallCircleWithSWNEQuartsFilledAndOplus, &SymbolMod::CGFilledCircle, &SymbolMod::CGSmallFilledCircle,
    &SymbolMod::CGFilledSquare, &SymbolMod::CGSmallFilledSquare, &SymbolMod::CGFilledDiamond, &SymbolMod::CGFilledUpwardFacingTriangle,
    &SymbolMod::CGFilledDownwardFacingTriangle, &SymbolMod::CGFilledStar, &SymbolMod::CGFilledOpenCross, &SymbolMod::CGFilledSmallOpenCross,
    &SymbolMod::CGFilledFirewirelike, &SymbolMod::CGFilledSmallCircleWithOutsideplus, &SymbolMod::CGFilledSmallSquareWithOutsidepluss, &SymbolMod::CGFilledSmallCircleWithOutsidepluss,
    &SymbolMod::CGSmallCircleWithhoutFillAndOplusAndX, &SymbolMod::CGSmallCircleWithUpperHalfFilledAndOplusAndX, &SymbolMod::CGSmallCircleWithLowerrHalfFilledAndOplusAndX, &SymbolMod::CGSmallCircleWithRightHalfFilledAndOplusAndX,
    &SymbolMod::CGSmallCircleWithLeftHalfFilledAndOplusAndX, &SymbolMod::CGSmallCircleWithNWQuartFilledAndOplusAndX, &SymbolMod::CGSmallCircleWithNEQuartFilledAndOplusAndX, &SymbolMod::CGSmallCircleWithSWQuartFilledAndOplusAndX,
    &SymbolMod::CGSmallCircleWithSEQuartFilledAndOplusAndX, &SymbolMod::CGSmallCircleWithNWSEQuartsFilledAndOplusAndX, &SymbolMod::CGSmallCircleWithSWNEQuartsFilledAndOplusAndX, &SymbolMod::CGSmallCircleWithCompleteFillAndOplusAndX,
    &SymbolMod::CGFilledSmallSquareWithOutsideplussAndX, &SymbolMod::CGFilledSmallCircleWithOutsideplussAndX, &SymbolMod::CGFilledUpperHalfSquare, &SymbolMod::CGFilledLowerrHalfSquare,
    &SymbolMod::CGFilledLeftHalfSquare, &SymbolMod::CGFilledRightHalfSquare, &SymbolMod::CGFilledLeftDiagonalHalfSquare, &SymbolMod::CGFilledRightDiagonalHalfSquare,
    &SymbolMod::CGFilledLeftDiagonalHalfSquare2, &SymbolMod::CGFilledRightDiagonalHalfSquare2, &SymbolMod::CGSmallUpwardFacingTriangle, &SymbolMod::CGSmallDownwardFacingTriangle,
    &SymbolMod::CGFilledSimpleHourGlass, &SymbolMod::CGFilledSimpleHourGlassHorisontal, nullptr, &SymbolMod::CGTinyDot,
    &SymbolMod::CGHorizontalLine, &SymbolMod::CGVerticalLine, &SymbolMod::CGShortHorizontalLine, &SymbolMod::CGShortVerticalLine,
    &SymbolMod::CGSmallSimplePluss, &SymbolMod::CGSmallSimpleX, &SymbolMod::CGSmallSimpleStar, &SymbolMod::CGSimpleStar,
    &SymbolMod::CGSimpleHourGlass, &SymbolMod::CGSimpleHourGlassHorisontal, &SymbolMod::CGDiamondWithHorizontalLine, &SymbolMod::CGDiamondWithVerticalLine,
    &SymbolMod::CGSmallEmptyUpwardFacingTriangle, &SymbolMod::CGSmallEmptyDownwardFacingTriangle, &SymbolMod::CGSmallCircleInnerHorizontal, &SymbolMod::CGSmallCircleInnerVertical,
    &SymbolMod::CGSmallCircleInnerPluss, &SymbolMod::CGSmallSquareInnerHorizontal, &SymbolMod::CGSmallSquareInnerVertical, &SymbolMod::CGSmallSquareInnerPluss,
    &SymbolMod::CGSmallOpenHexagon, &SymbolMod::CGSmallFilledHexagon, &SymbolMod::CGOpenHexagon, &SymbolMod::CGFilledHexagon,
    &SymbolMod::CGHexagonWithInnerCircle, &SymbolMod::CGHexagonWithFilledInnerCircle, &SymbolMod::CGPentagon, &SymbolMod::CGFilledPentagon,
    &SymbolMod::CGPentagonWithInnerCircle, &SymbolMod::CGPentagonFithFilledInnerCircle, &SymbolMod::CGHorizontalMeetingArrows, &SymbolMod::CGVerticalMeetingArrows,
    &SymbolMod::CGErrobarLikeBoth, &SymbolMod::CGErrorbarLikeVertical, &SymbolMod::CGErrorbarLikeHorizontal, &SymbolMod::CGCrossedErrorbars,
    &SymbolMod::CGUniCircleWithUpperHalfFilled, &SymbolMod::CGUniCircleWithLowerHalfFilled, &SymbolMod::CGUniCircleWithRightHalfFilled, &SymbolMod::CGUniCircleWithLeftHalfFilled,
    &SymbolMod::CGUniCircleWithNWQuartFilled, &SymbolMod::CGUniCircleWithNEQuartFilled, &SymbolMod::CGUniCircleWithSWQuartFilled, &SymbolMod::CGUniCircleWithSEQuartFilled,
    &SymbolMod::CGUniCircleWithNWSEQuartsFilled, &SymbolMod::CGUniCircleWithSWNEQuartsFilled, &SymbolMod::CGUniSmallCircleWithUpperHalfFilled, &SymbolMod::CGUniSmallCircleWithLowerHalfFilled,
    &SymbolMod::CGUniSmallCircleWithRightHalfFilled, &SymbolMod::CGUniSmallCircleWithLeftHalfFilled, &SymbolMod::CGUniSmallCircleWithNWQuartFilled, &SymbolMod::CGUniSmallCircleWithNEQuartFilled,
    &SymbolMod::CGUniSmallCircleWithSWQuartFilled, &SymbolMod::CGUniSmallCircleWithSEQuartFilled, &SymbolMod::CGUniSmallCircleWithNWSEQuartsFilled, &SymbolMod::CGUniSmallCircleWithSWNEQuartsFilled,
    &SymbolMod::CGUniSmallCircleWithUpperHalfFilledAndOplus, &SymbolMod::CGUniSmallCircleWithLowerHalfFilledAndOplus, &SymbolMod::CGUniSmallCircleWithRightHalfFilledAndOplus, &SymbolMod::CGUniSmallCircleWithLeftHalfFilledAndOplus,
    &SymbolMod::CGUniSmallCircleWithNWQuartFilledAndOplus, &SymbolMod::CGUniSmallCircleWithNEQuartFilledAndOplus, &SymbolMod::CGUniSmallCircleWithSWQuartFilledAndOplus, &SymbolMod::CGUniSmallCircleWithSEQuartFilledAndOplus,
    &SymbolMod::CGUniSmallCircleWithNWSEQuartsFilledAndOplus, &SymbolMod::CGUniSmallCircleWithSWNEQuartsFilledAndOplus, &SymbolMod::CGUniFilledCircle, &SymbolMod::CGUniSmallFilledCircle,
    &SymbolMod::CGUniFilledSquare, &SymbolMod::CGUniSmallFilledSquare, &SymbolMod::CGUniFilledDiamond, &SymbolMod::CGUniFilledSmallCircleWithOutsideplus,
    &SymbolMod::CGUniFilledSmallSquareWithOutsidepluss, &SymbolMod::CGUniFilledSmallCircleWithOutsidepluss, &SymbolMod::CGUniSmallCircleWithUpperHalfFilledAndOplusAndX, &SymbolMod::CGUniSmallCircleWithLowerrHalfFilledAndOplusAndX,
    &SymbolMod::CGUniSmallCircleWithRightHalfFilledAndOplusAndX, &SymbolMod::CGUniSmallCircleWithLeftHalfFilledAndOplusAndX, &SymbolMod::CGUniSmallCircleWithNWSEQuartsFilledAndOplusAndX, &SymbolMod::CGUniSmallCircleWithSWNEQuartsFilledAndOplusAndX,
    &SymbolMod::CGUniFilledSmallSquareWithOutsideplussAndX, &SymbolMod::CGUniFilledSmallCircleWithOutsideplussAndX, &SymbolMod::CGUniFilledUpperHalfSquare, &SymbolMod::CGUniFilledLowerrHalfSquare,
};
