/*
 * Turns a marker number, a pixel, a size step and a colour into a drawn shape by indexing one of
 * two tables of member-function pointers. A caller first gives the context, magnification,
 * opacities and glyph sources, then the marker number, then calls DrawSymbol, which maps the step
 * to a slot of sizeTable and jumps to the drawer. Extent and fill queries read the same current
 * number, so they describe the marker that would be drawn next. A second form, told apart by a
 * non-null ownershipMap, holds bit-map layers with their colours and names, which the destructor
 * frees according to ownership.
 */
#pragma once
// The marker drawer: draws a data point's marker (a small shape chosen by a marker number,
// centred on a device pixel, in a size step and a colour) through the Quartz context it has
// been given or, without one, through the current QuickDraw port. It also draws Unicode
// glyph markers and the centred text mark, computes the pixels a marker covers, answers
// questions about marker numbers, and carries the older bit-map marker form.
//
// Marker numbers: 0 to 175 shapes in both back-ends (90 draws nothing), 176 to 186 QuickDraw
// shapes, 187 to 191 text-placement marks (QuickDraw, only while the text-symbol switch is
// on), 1000 to 1175 glyph markers, above 1175 the centred text mark. Size steps -10 to 10
// pick a factor of 0.5 to 2.0 times the magnification.
//
// One shared drawer carries per-call state (marker number, Quartz context, work rectangles):
// a caller sets the number just before drawing, on the one thread.
#include "platform/core/CFString.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"

#include <cstdint>

// These classes appear here just through pointers, so forward declarations are enough. The
// destructor deletes FlagMap, RGBColMod and CMYKColorCode objects, so the source file that holds
// it needs their full definitions.
class GraphicsPort;
class FlagMap;
class RGBColMod;
class CMYKColorCode;
// The type behind the colour-space pointer that the class keeps, so that this header does not need
// the Quartz colour-space functions.
struct PlatformCGColorSpace;

// A point of a drawer's outline in multiples of the size factor, x right, y down.
struct MarkerPoint {
    float p, q;
};

// Owns its name, its colour space and, in the bit-map form, the colours, the colour names and
// those layers whose ownership bit is set. The context, window, glyph tables and glyph port are
// borrowed pointers, which must stay valid for as long as drawing may use them.
class SymbolMod {
public:
    // The vector form.
    SymbolMod();
    // The bit-map form: an even dimension other than 0 is refused; ok 1 on success.
    SymbolMod(int screenWidth, int screenHeight, int printWidth, int printHeight, char* name, int* ok);
    ~SymbolMod();
    // A memberwise copy would hold the same owned pointers, and the two destructors would free the
    // name and the colour space twice; copying is therefore ruled out.
    SymbolMod(const SymbolMod&) = delete;
    SymbolMod& operator=(const SymbolMod&) = delete;

    // ---- state
    void SetDefaultSymbolNumber(int n) { currentSymbol = n; }
    // The number comes back as it was set, without a range check on the way in;
    // IsThisAValidSymbolNum is a separate question. It is 0 until a number is set.
    int GetDefaultSymbolNumber() const { return currentSymbol; }
    // Takes effect on every later drawing and extent, because both read the table that this call
    // refills. A step keeps its meaning: step 5 is 1.5 times whatever magnification is in force.
    // Returns the object for chaining.
    SymbolMod* SetPortMagnification(double m);
    // The bare factor as it was given. The Quartz line width is derived from it but is not equal
    // to it: at 1.2 this returns 1.2 while lines are 1 wide.
    double GetPortMagnification() const { return magnification; }
    // Takes a slot and not a step, and clamps it, so no argument reads outside the table. Passing
    // the step -3 would be clamped to slot 0; convert it with SizeIndexOfStep first, which gives
    // slot 13. The result includes the magnification.
    double GetSizeFactor(int sizeIndex) const { return sizeTable[sizeIndex < 0 ? 0 : sizeIndex > 20 ? 20 : sizeIndex]; }
    // Stored as given, without clamping. The value is part of the look key, so markers drawn
    // before and after a change do not share a stored look.
    void SetWhiteFillOpaqueness(float v) { whiteFillOpacity = v; }
    float GetWhiteFillOpaqueness() const { return whiteFillOpacity; }
    // Glyph markers drawn through a port use this value for the port's line, fill and axis opacity
    // alike, for the time of that one drawing.
    void SetColouredFillAndOutlineOpaqueness(float v) { colouredOpacity = v; }
    float GetColouredFillAndOutlineOpaqueness() const { return colouredOpacity; }
    // Null is ignored, so a caller cannot reset the colour to its default this way; it has to pass
    // an explicit black.
    void SetSymbolModBlackColor(RGBColor* c);
    void SetSymbolModWhiteColor(RGBColor* c);
    // A reference to the member and not a copy: a caller that needs the old colour after the next
    // setter call must copy it first.
    const RGBColor& GetSymbolModBlackColor() const { return blackColour; }
    const RGBColor& GetSymbolModWhiteColor() const { return whiteColour; }
    // Any nonzero value counts as on. The switch gates numbers 187 to 191 on the QuickDraw path;
    // it has no effect with a Quartz context, where these numbers draw nothing, nor on numbers
    // above 1175.
    void IssueDrawingForTextSymbols(int on) { textSymbolSwitch = on; }
    int ShuldWeIssueDrawingForTextSymbols() const { return textSymbolSwitch; }
    // The 176 glyph strings of the glyph slots, owned by the caller.
    void ProvideTheUniCodeTable(CFStringRef* table) { glyphTable = table; }
    // The 176 font identifiers of the glyph slots (null: every glyph in "Lucida Grande"),
    // owned by the caller; the application hands over its font table beside its glyph table.
    void ProvideTheUniCodeFontTable(const uint32_t* fonts) { glyphFontTable = fonts; }
    // Null is a valid choice and selects the theme text box, with its fixed size, for glyph
    // markers. A port must outlive its use here, since it is neither copied nor deleted by this
    // class.
    void ProvideThePortForUnicodeSymbolDrawings(GraphicsPort* port) { glyphPort = port; }
    GraphicsPort* GetThePortForUnicodeSymbolDrawings() const { return glyphPort; }
    // Null returns the drawer to QuickDraw. Each call, with null or with a context, also forgets
    // the current window.
    void ProvideTheCGRefForDrawing(CGContextRef context);
    CGContextRef GetCGRefForDrawing() const { return quartzContext; }
    // The window is an opaque pointer to this class, which hands it back through GetCurrentWindow
    // and does not delete it.
    SymbolMod* ProvideTheBaseWindowAsVoidWhichIsCurrentlyIssuingDrawingCommands(void* window);
    // Null after each change of context until a window is provided again, so callers must be ready
    // for null.
    void* GetCurrentWindow() const { return currentWindow; }

    // ---- drawing
    // The current marker number centred on the pixel (x, y).
    void DrawSymbol(int x, int y, int sizeStep, RGBColor* colour);
    // The older QuickDraw dispatcher for markers 0 to 111 with the size index limited to 0..9.
    void DrawSymbol(int x, int y, int markerNumber, int sizeIndex, RGBColor* colour);

    // ---- queries
    void FillInSymbolLocation(int x, int y, int sizeStep, Rect* out);
    // Judges the number alone: it gives 1 for 1000 to 1175 even when no glyph table is set or the
    // slot is empty.
    int WillUseUnicodeGlyph() const;
    // Null for a number outside the glyph range, for a missing table and for an empty slot. The
    // string still belongs to the owner of the table, so a caller that keeps it must retain it.
    CFStringRef GetUnicodeSymbAsCFStringRef() const;
    // Speaks of the current number, so SetDefaultSymbolNumber has to come first. Text marks and
    // glyph numbers give 0, because the ranges end at 186.
    int DefaultHaveFill() const;
    // The range 128 to 186 is also one of the ranges of DefaultHaveFill, so a 1 here implies a 1
    // there.
    int DefaultHaveUniColorFillAndLine() const;
    // The same pointer that tells the destructor which form it has to free, so a drawer cannot
    // answer 1 here and own layers there.
    int IsSymbolVectorBased() const { return ownershipMap == nullptr; }
    // The size index of a size step: above 10 counts as 10, below -10 gives 20, -10..-1 give 20..11.
    static int SizeIndexOfStep(int sizeStep);
    // Refers to the member itself, so the next FillInSymbolLocation changes what the holder of the
    // reference sees; copy it to compare two markers.
    const Rect& GetWorkRect() const { return workRect; }

    // ---- the bit-map form
    int DefineScreenSkelletRow(int row, char* text);
    int DefineScreenHasTheFillColorRow(int row, char* text);
    int DefineScreenLabel1Row(int row, char* text);
    int DefineScreenLabel2Row(int row, char* text);
    int DefineScreenLabel3Row(int row, char* text);
    int DefineScreenLabel4Row(int row, char* text);
    // The print side repeats the six layer kinds of the screen side, skeleton, fill and four
    // labels. Together they make twelve, the length of the layers array.
    int DefinePrintSkelletRow(int row, char* text);
    int DefinePrintHasTheFillColorRow(int row, char* text);
    int DefinePrintLabel1Row(int row, char* text);
    int DefinePrintLabel2Row(int row, char* text);
    int DefinePrintLabel3Row(int row, char* text);
    int DefinePrintLabel4Row(int row, char* text);
    // These forms take a whole map at once, where the row forms take text for one row. The
    // destructor deletes a layer if its ownership bit is set, so that bit has to match who
    // allocated the map.
    int DefineScreenSkellet(FlagMap* map);
    int DefineScreenHasTheFillColor(FlagMap* map);
    int DefineScreenLabel1(FlagMap* map);
    int DefineScreenLabel2(FlagMap* map);
    int DefineScreenLabel3(FlagMap* map);
    int DefineScreenLabel4(FlagMap* map);
    int DefinePrintSkellet(FlagMap* map);
    int DefinePrintHasTheFillColor(FlagMap* map);
    int DefinePrintLabel1(FlagMap* map);
    int DefinePrintLabel2(FlagMap* map);
    int DefinePrintLabel3(FlagMap* map);
    int DefinePrintLabel4(FlagMap* map);
    // Screen colours are RGB and print colours CMYK, which is why the two sides have separate
    // setters and separate arrays of six.
    int DefineScreenSkelletColor(RGBColMod* c);
    int DefineScreenFillColor(RGBColMod* c);
    int DefineScreenLabel1Color(RGBColMod* c);
    int DefineScreenLabel2Color(RGBColMod* c);
    int DefineScreenLabel3Color(RGBColMod* c);
    int DefineScreenLabel4Color(RGBColMod* c);
    int DefinePrintSkelletColor(CMYKColorCode* c);
    int DefinePrintFillColor(CMYKColorCode* c);
    int DefinePrintLabel1Color(CMYKColorCode* c);
    int DefinePrintLabel2Color(CMYKColorCode* c);
    int DefinePrintLabel3Color(CMYKColorCode* c);
    int DefinePrintLabel4Color(CMYKColorCode* c);
    // The names belong to the six layer kinds and not to a side, so there are six of them for the
    // twelve layers.
    int DefineSymbSkelletColor(char* name);
    int DefineSymbFillColor(char* name);
    int DefineSymbLabel1Color(char* name);
    int DefineSymbLabel2Color(char* name);
    int DefineSymbLabel3Color(char* name);
    int DefineSymbLabel4Color(char* name);
    // Hands out the member itself, which may be null. The destructor frees it with delete[], so
    // the caller must not, and the pointer ends with the drawer.
    char* GetPointerToname() { return name; }
    int GetData(int* screenWidth, int* screenHeight, int* printWidth, int* printHeight, int* first, FlagMap** screenSkeleton,
                FlagMap** screenFill, FlagMap** screenLabel1, FlagMap** screenLabel2, FlagMap** screenLabel3, FlagMap** screenLabel4,
                FlagMap** printSkeleton, FlagMap** printFill, FlagMap** printLabel1, FlagMap** printLabel2, FlagMap** printLabel3,
                FlagMap** printLabel4);
    int GetScreenData(int* width, int* height, FlagMap** skeleton, FlagMap** fill, FlagMap** label1, FlagMap** label2, FlagMap** label3,
                      FlagMap** label4);
    // As the previous form; each non-null colour argument receives a copy of the layer's colour.
    int GetScreenData(int* width, int* height, FlagMap** skeleton, FlagMap** fill, FlagMap** label1, FlagMap** label2, FlagMap** label3,
                      FlagMap** label4, RGBColMod* skeletonColour, RGBColMod* fillColour, RGBColMod* label1Colour, RGBColMod* label2Colour,
                      RGBColMod* label3Colour, RGBColMod* label4Colour);
    // 1 when any screen colour is present; each non-null argument receives a copy of its colour.
    int GetScreenData(RGBColMod* skeletonColour, RGBColMod* fillColour, RGBColMod* label1Colour, RGBColMod* label2Colour, RGBColMod* label3Colour,
                      RGBColMod* label4Colour);
    // 1 when any colour name is present; the arguments are not written (their sizes are unknown).
    int GetPointersToSymbolicColors(char* skeleton, char* fill, char* label1, char* label2, char* label3, char* label4);
    int EqualScreenSymbol(SymbolMod* other);
    int EqualScreenSymbol(SymbolMod* other, int skeleton, int fill, int label1, int label2, int label3, int label4);
    int EqualScreenSymbolColor(SymbolMod* other);
    int EqualScreenSymbolColor(SymbolMod* other, int skeleton, int fill, int label1, int label2, int label3, int label4);
    void DrawSymbol(int x, int y);
    // Differs from the vector form with a size step just in the order of the last two arguments.
    // Passing a literal 0 for both is ambiguous to the compiler, so a null colour needs a typed
    // pointer.
    void DrawSymbol(int x, int y, RGBColor* colour, int useColour);
    // The overload is chosen by the missing size step: three arguments mean the bit-map form, four
    // the vector form.
    void FillInSymbolLocation(int x, int y, Rect* out);

    // ---- the drawers (point, size index 0..20, marker colour); DrawSymbol picks them
    typedef void (SymbolMod::*Drawer)(int x, int y, int sizeIndex, RGBColor* colour);
    // One entry for each number from 0 to 191. DrawSymbol compares against the literal 192 before
    // it reads, so length and test must change together. The older dispatcher reads the same table
    // but stops at 111.
    static const Drawer kQuickDrawDrawers[192];
    // Shorter than the QuickDraw table by the sixteen numbers 176 to 191, so a number must be
    // checked against this length and not the other one before it is used as an index.
    static const Drawer kQuartzDrawers[176];
    // The centred text mark in Quartz, for glyph numbers above 1175.
    void CGTexCenterAligned(int x, int y, int sizeIndex, RGBColor* colour);
    // ---- markers 0 to 63: QuickDraw drawer, Quartz drawer
    void Dot(int x, int y, int sizeIndex, RGBColor* colour); void CGDot(int x, int y, int sizeIndex, RGBColor* colour);  // 0
    // Takes the last row of ExtentOf, -7 to 8. Drawn at x = 100 with a size factor of 1, its
    // extent runs from 90 to 111, border included. A drawer that paints beyond that would leave
    // pixels outside the reported rectangle.
    void Circle(int x, int y, int sizeIndex, RGBColor* colour); void CGCircle(int x, int y, int sizeIndex, RGBColor* colour);  // 1
    // Shares the smallest extent row, -3 to 4, with 0, 4, 51 and 53: at x = 100 and a factor of 1
    // it covers 94 to 107.
    void SmallCircle(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircle(int x, int y, int sizeIndex, RGBColor* colour);  // 2
    void Square(int x, int y, int sizeIndex, RGBColor* colour); void CGSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 3
    void SmallSquare(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 4
    void Diamond(int x, int y, int sizeIndex, RGBColor* colour); void CGDiamond(int x, int y, int sizeIndex, RGBColor* colour);  // 5
    void SimplePluss(int x, int y, int sizeIndex, RGBColor* colour); void CGSimplePluss(int x, int y, int sizeIndex, RGBColor* colour);  // 6
    void SimpleX(int x, int y, int sizeIndex, RGBColor* colour); void CGSimpleX(int x, int y, int sizeIndex, RGBColor* colour);  // 7
    void UpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour); void CGUpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour);  // 8
    void DownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour); void CGDownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour);  // 9
    void Star(int x, int y, int sizeIndex, RGBColor* colour); void CGStar(int x, int y, int sizeIndex, RGBColor* colour);  // 10
    void OpenCross(int x, int y, int sizeIndex, RGBColor* colour); void CGOpenCross(int x, int y, int sizeIndex, RGBColor* colour);  // 11
    void SmallOpenCross(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallOpenCross(int x, int y, int sizeIndex, RGBColor* colour);  // 12
    void Firewirelike(int x, int y, int sizeIndex, RGBColor* colour); void CGFirewirelike(int x, int y, int sizeIndex, RGBColor* colour);  // 13
    void SmallCircleWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour);  // 14
    void SmallSquareWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallSquareWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour);  // 15
    void CircleWithPluss(int x, int y, int sizeIndex, RGBColor* colour); void CGCircleWithPluss(int x, int y, int sizeIndex, RGBColor* colour);  // 16
    void CircleWithX(int x, int y, int sizeIndex, RGBColor* colour); void CGCircleWithX(int x, int y, int sizeIndex, RGBColor* colour);  // 17
    void SquareWithPluss(int x, int y, int sizeIndex, RGBColor* colour); void CGSquareWithPluss(int x, int y, int sizeIndex, RGBColor* colour);  // 18
    void SquareWithX(int x, int y, int sizeIndex, RGBColor* colour); void CGSquareWithX(int x, int y, int sizeIndex, RGBColor* colour);  // 19
    // The first number for which DefaultHaveFill gives 1. The ten numbers from here to 29 follow
    // the order of the Sector enumerators.
    void CircleWithUpperHalfFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGCircleWithUpperHalfFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 20
    void CircleWithLowerHalfFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGCircleWithLowerHalfFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 21
    void CircleWithRightHalfFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGCircleWithRightHalfFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 22
    void CircleWithLeftHalfFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGCircleWithLeftHalfFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 23
    void CircleWithNWQuartFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGCircleWithNWQuartFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 24
    void CircleWithNEQuartFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGCircleWithNEQuartFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 25
    void CircleWithSWQuartFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGCircleWithSWQuartFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 26
    void CircleWithSEQuartFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGCircleWithSEQuartFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 27
    void CircleWithNWSEQuartsFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGCircleWithNWSEQuartsFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 28
    void CircleWithSWNEQuartsFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGCircleWithSWNEQuartsFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 29
    // Numbers 30 to 39 repeat the sector order of 20 to 29 in the middle extent row, -5 to 6 with
    // a scale of 1.2. At x = 100 and a factor of 1 that is 92 to 109.
    void SmallCircleWithUpperHalfFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithUpperHalfFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 30
    void SmallCircleWithLowerHalfFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithLowerHalfFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 31
    void SmallCircleWithRightHalfFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithRightHalfFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 32
    void SmallCircleWithLeftHalfFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithLeftHalfFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 33
    void SmallCircleWithNWQuartFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithNWQuartFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 34
    void SmallCircleWithNEQuartFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithNEQuartFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 35
    void SmallCircleWithSWQuartFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithSWQuartFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 36
    void SmallCircleWithSEQuartFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithSEQuartFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 37
    void SmallCircleWithNWSEQuartsFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithNWSEQuartsFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 38
    void SmallCircleWithSWNEQuartsFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithSWNEQuartsFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 39
    // The sector order starts a third time here and runs to 49. These ten take the wide row, -7 to
    // 8, and not the middle row of 30 to 39.
    void SmallCircleWithUpperHalfFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithUpperHalfFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 40
    void SmallCircleWithLowerHalfFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithLowerHalfFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 41
    void SmallCircleWithRightHalfFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithRightHalfFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 42
    void SmallCircleWithLeftHalfFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithLeftHalfFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 43
    void SmallCircleWithNWQuartFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithNWQuartFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 44
    void SmallCircleWithNEQuartFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithNEQuartFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 45
    void SmallCircleWithSWQuartFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithSWQuartFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 46
    void SmallCircleWithSEQuartFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithSEQuartFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 47
    void SmallCircleWithNWSEQuartsFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithNWSEQuartsFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 48
    void SmallCircleWithSWNEQuartsFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithSWNEQuartsFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 49
    void FilledCircle(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledCircle(int x, int y, int sizeIndex, RGBColor* colour);  // 50
    // Back to the smallest extent row although its neighbours 50 and 52 use the wide one; 53 does
    // the same. ExtentOf lists both numbers singly, so moving them means changing that list.
    void SmallFilledCircle(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallFilledCircle(int x, int y, int sizeIndex, RGBColor* colour);  // 51
    void FilledSquare(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 52
    void SmallFilledSquare(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallFilledSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 53
    void FilledDiamond(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledDiamond(int x, int y, int sizeIndex, RGBColor* colour);  // 54
    void FilledUpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledUpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour);  // 55
    void FilledDownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledDownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour);  // 56
    void FilledStar(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledStar(int x, int y, int sizeIndex, RGBColor* colour);  // 57
    void FilledOpenCross(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledOpenCross(int x, int y, int sizeIndex, RGBColor* colour);  // 58
    // The one number between 54 and 63 with the middle extent row; ExtentOf names it on its own
    // beside the range 30 to 39.
    void FilledSmallOpenCross(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledSmallOpenCross(int x, int y, int sizeIndex, RGBColor* colour);  // 59
    void FilledFirewirelike(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledFirewirelike(int x, int y, int sizeIndex, RGBColor* colour);  // 60
    void FilledSmallCircleWithOutsideplus(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledSmallCircleWithOutsideplus(int x, int y, int sizeIndex, RGBColor* colour);  // 61
    void FilledSmallSquareWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledSmallSquareWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour);  // 62
    void FilledSmallCircleWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledSmallCircleWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour);  // 63
    // ---- markers 64 to 91: QuickDraw drawer, Quartz drawer
    void SmallCircleWithhoutFillAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithhoutFillAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 64
    // DefaultHaveFill resumes here after leaving out 64, and stays at 1 up to 89.
    void SmallCircleWithUpperHalfFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithUpperHalfFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 65
    void SmallCircleWithLowerrHalfFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithLowerrHalfFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 66
    void SmallCircleWithRightHalfFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithRightHalfFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 67
    void SmallCircleWithLeftHalfFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithLeftHalfFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 68
    void SmallCircleWithNWQuartFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithNWQuartFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 69
    void SmallCircleWithNEQuartFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithNEQuartFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 70
    void SmallCircleWithSWQuartFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithSWQuartFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 71
    void SmallCircleWithSEQuartFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithSEQuartFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 72
    void SmallCircleWithNWSEQuartsFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithNWSEQuartsFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 73
    void SmallCircleWithSWNEQuartsFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithSWNEQuartsFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 74
    void SmallCircleWithCompleteFillAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleWithCompleteFillAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 75
    void FilledSmallSquareWithOutsideplussAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledSmallSquareWithOutsideplussAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 76
    void FilledSmallCircleWithOutsideplussAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledSmallCircleWithOutsideplussAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 77
    // The eight numbers 78 to 85 form a group in ExtentOf with the middle row, so at x = 100 and a
    // factor of 2 they cover 87 to 115.
    void FilledUpperHalfSquare(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledUpperHalfSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 78
    void FilledLowerrHalfSquare(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledLowerrHalfSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 79
    void FilledLeftHalfSquare(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledLeftHalfSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 80
    void FilledRightHalfSquare(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledRightHalfSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 81
    void FilledLeftDiagonalHalfSquare(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledLeftDiagonalHalfSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 82
    void FilledRightDiagonalHalfSquare(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledRightDiagonalHalfSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 83
    void FilledLeftDiagonalHalfSquare2(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledLeftDiagonalHalfSquare2(int x, int y, int sizeIndex, RGBColor* colour);  // 84
    void FilledRightDiagonalHalfSquare2(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledRightDiagonalHalfSquare2(int x, int y, int sizeIndex, RGBColor* colour);  // 85
    // The smallest extent row starts again here and holds without a gap to 111, so it includes the
    // filled shapes 86 to 89 and the line shapes after them.
    void SmallUpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallUpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour);  // 86
    void SmallDownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallDownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour);  // 87
    void FilledSimpleHourGlass(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledSimpleHourGlass(int x, int y, int sizeIndex, RGBColor* colour);  // 88
    // The last number of the fill range that starts at 65; from 90 to 112 DefaultHaveFill gives 0.
    void FilledSimpleHourGlassHorisontal(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledSimpleHourGlassHorisontal(int x, int y, int sizeIndex, RGBColor* colour);  // 89
    // The count skips 90, which has a null entry in both tables. QuickDraw then moves the pen to
    // the point, Quartz returns at once, and the extent query still answers with the smallest row.
    void TinyDot(int x, int y, int sizeIndex, RGBColor* colour); void CGTinyDot(int x, int y, int sizeIndex, RGBColor* colour);  // 91
    // ---- markers 92 to 127: QuickDraw drawer, Quartz drawer
    void HorizontalLine(int x, int y, int sizeIndex, RGBColor* colour); void CGHorizontalLine(int x, int y, int sizeIndex, RGBColor* colour);  // 92
    void VerticalLine(int x, int y, int sizeIndex, RGBColor* colour); void CGVerticalLine(int x, int y, int sizeIndex, RGBColor* colour);  // 93
    void ShortHorizontalLine(int x, int y, int sizeIndex, RGBColor* colour); void CGShortHorizontalLine(int x, int y, int sizeIndex, RGBColor* colour);  // 94
    void ShortVerticalLine(int x, int y, int sizeIndex, RGBColor* colour); void CGShortVerticalLine(int x, int y, int sizeIndex, RGBColor* colour);  // 95
    void SmallSimplePluss(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallSimplePluss(int x, int y, int sizeIndex, RGBColor* colour);  // 96
    void SmallSimpleX(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallSimpleX(int x, int y, int sizeIndex, RGBColor* colour);  // 97
    void SmallSimpleStar(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallSimpleStar(int x, int y, int sizeIndex, RGBColor* colour);  // 98
    void SimpleStar(int x, int y, int sizeIndex, RGBColor* colour); void CGSimpleStar(int x, int y, int sizeIndex, RGBColor* colour);  // 99
    // From here to 111 the shapes answer 0 to DefaultHaveFill; the filled hourglasses are the
    // separate numbers 88 and 89.
    void SimpleHourGlass(int x, int y, int sizeIndex, RGBColor* colour); void CGSimpleHourGlass(int x, int y, int sizeIndex, RGBColor* colour);  // 100
    void SimpleHourGlassHorisontal(int x, int y, int sizeIndex, RGBColor* colour); void CGSimpleHourGlassHorisontal(int x, int y, int sizeIndex, RGBColor* colour);  // 101
    void DiamondWithHorizontalLine(int x, int y, int sizeIndex, RGBColor* colour); void CGDiamondWithHorizontalLine(int x, int y, int sizeIndex, RGBColor* colour);  // 102
    void DiamondWithVerticalLine(int x, int y, int sizeIndex, RGBColor* colour); void CGDiamondWithVerticalLine(int x, int y, int sizeIndex, RGBColor* colour);  // 103
    void SmallEmptyUpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallEmptyUpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour);  // 104
    void SmallEmptyDownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallEmptyDownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour);  // 105
    void SmallCircleInnerHorizontal(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleInnerHorizontal(int x, int y, int sizeIndex, RGBColor* colour);  // 106
    void SmallCircleInnerVertical(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleInnerVertical(int x, int y, int sizeIndex, RGBColor* colour);  // 107
    void SmallCircleInnerPluss(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallCircleInnerPluss(int x, int y, int sizeIndex, RGBColor* colour);  // 108
    void SmallSquareInnerHorizontal(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallSquareInnerHorizontal(int x, int y, int sizeIndex, RGBColor* colour);  // 109
    void SmallSquareInnerVertical(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallSquareInnerVertical(int x, int y, int sizeIndex, RGBColor* colour);  // 110
    // The last number the older dispatcher accepts, and also the last one in the smallest extent
    // row.
    void SmallSquareInnerPluss(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallSquareInnerPluss(int x, int y, int sizeIndex, RGBColor* colour);  // 111
    // From here on a marker can be reached just through the current number, because the older
    // dispatcher stops one before. Its extent is the wide row in spite of the smaller shapes
    // before it.
    void SmallOpenHexagon(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallOpenHexagon(int x, int y, int sizeIndex, RGBColor* colour);  // 112
    // The first of the odd numbers 113 to 121, which DefaultHaveFill lists one by one; the even
    // numbers between them give 0.
    void SmallFilledHexagon(int x, int y, int sizeIndex, RGBColor* colour); void CGSmallFilledHexagon(int x, int y, int sizeIndex, RGBColor* colour);  // 113
    // Numbers 114 to 117 have an extent row of their own, -8 to 8 with a scale of 1.7. It is
    // symmetric: at x = 100 and a factor of 1 it runs from 89 to 111.
    void OpenHexagon(int x, int y, int sizeIndex, RGBColor* colour); void CGOpenHexagon(int x, int y, int sizeIndex, RGBColor* colour);  // 114
    void FilledHexagon(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledHexagon(int x, int y, int sizeIndex, RGBColor* colour);  // 115
    void HexagonWithInnerCircle(int x, int y, int sizeIndex, RGBColor* colour); void CGHexagonWithInnerCircle(int x, int y, int sizeIndex, RGBColor* colour);  // 116
    void HexagonWithFilledInnerCircle(int x, int y, int sizeIndex, RGBColor* colour); void CGHexagonWithFilledInnerCircle(int x, int y, int sizeIndex, RGBColor* colour);  // 117
    // Numbers 118 to 121 have the widest row, -9 to 9 with a scale of 1.9, which gives 88 to 112
    // at x = 100 and a factor of 1.
    void Pentagon(int x, int y, int sizeIndex, RGBColor* colour); void CGPentagon(int x, int y, int sizeIndex, RGBColor* colour);  // 118
    void FilledPentagon(int x, int y, int sizeIndex, RGBColor* colour); void CGFilledPentagon(int x, int y, int sizeIndex, RGBColor* colour);  // 119
    void PentagonWithInnerCircle(int x, int y, int sizeIndex, RGBColor* colour); void CGPentagonWithInnerCircle(int x, int y, int sizeIndex, RGBColor* colour);  // 120
    void PentagonFithFilledInnerCircle(int x, int y, int sizeIndex, RGBColor* colour); void CGPentagonFithFilledInnerCircle(int x, int y, int sizeIndex, RGBColor* colour);  // 121
    // The extent falls back to the common row, -7 to 8, from here on, and no later number has a
    // row of its own. The fill query gives 0 from here to 127.
    void HorizontalMeetingArrows(int x, int y, int sizeIndex, RGBColor* colour); void CGHorizontalMeetingArrows(int x, int y, int sizeIndex, RGBColor* colour);  // 122
    void VerticalMeetingArrows(int x, int y, int sizeIndex, RGBColor* colour); void CGVerticalMeetingArrows(int x, int y, int sizeIndex, RGBColor* colour);  // 123
    void ErrobarLikeBoth(int x, int y, int sizeIndex, RGBColor* colour); void CGErrobarLikeBoth(int x, int y, int sizeIndex, RGBColor* colour);  // 124
    void ErrorbarLikeVertical(int x, int y, int sizeIndex, RGBColor* colour); void CGErrorbarLikeVertical(int x, int y, int sizeIndex, RGBColor* colour);  // 125
    void ErrorbarLikeHorizontal(int x, int y, int sizeIndex, RGBColor* colour); void CGErrorbarLikeHorizontal(int x, int y, int sizeIndex, RGBColor* colour);  // 126
    void CrossedErrorbars(int x, int y, int sizeIndex, RGBColor* colour); void CGCrossedErrorbars(int x, int y, int sizeIndex, RGBColor* colour);  // 127
    // ---- markers 128 to 186: QuickDraw drawer, Quartz drawer
    void UniCircleWithUpperHalfFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniCircleWithUpperHalfFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 128
    // Inside the range for which DefaultHaveUniColorFillAndLine gives 1. For 128 to 162 the
    // like-named earlier marker is found by taking off 108: this one, 129, pairs with 21.
    void UniCircleWithLowerHalfFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniCircleWithLowerHalfFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 129
    void UniCircleWithRightHalfFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniCircleWithRightHalfFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 130
    void UniCircleWithLeftHalfFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniCircleWithLeftHalfFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 131
    void UniCircleWithNWQuartFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniCircleWithNWQuartFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 132
    void UniCircleWithNEQuartFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniCircleWithNEQuartFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 133
    void UniCircleWithSWQuartFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniCircleWithSWQuartFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 134
    void UniCircleWithSEQuartFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniCircleWithSEQuartFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 135
    void UniCircleWithNWSEQuartsFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniCircleWithNWSEQuartsFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 136
    void UniCircleWithSWNEQuartsFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniCircleWithSWNEQuartsFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 137
    // Pairs with 30 but does not share its extent: 30 to 39 use the middle row, while 138 to 147
    // take the common one, so the reported rectangle is 90 to 111 where 30 gives 92 to 109 at x =
    // 100.
    void UniSmallCircleWithUpperHalfFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithUpperHalfFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 138
    void UniSmallCircleWithLowerHalfFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithLowerHalfFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 139
    void UniSmallCircleWithRightHalfFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithRightHalfFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 140
    void UniSmallCircleWithLeftHalfFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithLeftHalfFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 141
    void UniSmallCircleWithNWQuartFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithNWQuartFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 142
    void UniSmallCircleWithNEQuartFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithNEQuartFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 143
    void UniSmallCircleWithSWQuartFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithSWQuartFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 144
    void UniSmallCircleWithSEQuartFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithSEQuartFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 145
    void UniSmallCircleWithNWSEQuartsFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithNWSEQuartsFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 146
    void UniSmallCircleWithSWNEQuartsFilled(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithSWNEQuartsFilled(int x, int y, int sizeIndex, RGBColor* colour);  // 147
    // Starts the group that pairs with 40 to 49 and keeps the sector order, so 152 is the fifth of
    // the group, as 44 is of its own.
    void UniSmallCircleWithUpperHalfFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithUpperHalfFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 148
    void UniSmallCircleWithLowerHalfFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithLowerHalfFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 149
    void UniSmallCircleWithRightHalfFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithRightHalfFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 150
    void UniSmallCircleWithLeftHalfFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithLeftHalfFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 151
    void UniSmallCircleWithNWQuartFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithNWQuartFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 152
    void UniSmallCircleWithNEQuartFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithNEQuartFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 153
    void UniSmallCircleWithSWQuartFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithSWQuartFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 154
    void UniSmallCircleWithSEQuartFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithSEQuartFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 155
    void UniSmallCircleWithNWSEQuartsFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithNWSEQuartsFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 156
    void UniSmallCircleWithSWNEQuartsFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithSWNEQuartsFilledAndOplus(int x, int y, int sizeIndex, RGBColor* colour);  // 157
    // Pairs with 50, again 108 lower. The run continues to 162, which pairs with 54; the
    // triangles, star and open cross from 55 to 58 have no partner in it.
    void UniFilledCircle(int x, int y, int sizeIndex, RGBColor* colour); void CGUniFilledCircle(int x, int y, int sizeIndex, RGBColor* colour);  // 158
    void UniSmallFilledCircle(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallFilledCircle(int x, int y, int sizeIndex, RGBColor* colour);  // 159
    void UniFilledSquare(int x, int y, int sizeIndex, RGBColor* colour); void CGUniFilledSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 160
    void UniSmallFilledSquare(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallFilledSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 161
    void UniFilledDiamond(int x, int y, int sizeIndex, RGBColor* colour); void CGUniFilledDiamond(int x, int y, int sizeIndex, RGBColor* colour);  // 162
    // The fixed distance of 108 ends before this number: 163 to 165 pair with 61 to 63, which is
    // 102 lower. Code that converts between the two sets cannot use one subtraction.
    void UniFilledSmallCircleWithOutsideplus(int x, int y, int sizeIndex, RGBColor* colour); void CGUniFilledSmallCircleWithOutsideplus(int x, int y, int sizeIndex, RGBColor* colour);  // 163
    void UniFilledSmallSquareWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour); void CGUniFilledSmallSquareWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour);  // 164
    void UniFilledSmallCircleWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour); void CGUniFilledSmallCircleWithOutsidepluss(int x, int y, int sizeIndex, RGBColor* colour);  // 165
    // 166 to 169 pair with 65 to 68, the four half fills. The single-quarter fills 69 to 72 have
    // no partner, so the order of Sector does not carry on past 169.
    void UniSmallCircleWithUpperHalfFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithUpperHalfFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 166
    void UniSmallCircleWithLowerrHalfFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithLowerrHalfFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 167
    void UniSmallCircleWithRightHalfFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithRightHalfFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 168
    void UniSmallCircleWithLeftHalfFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithLeftHalfFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 169
    // 170 and 171 pair with 73 and 74, the double-quarter fills, at a distance of 97. Adding the
    // Sector value to 166 would give the wrong number here.
    void UniSmallCircleWithNWSEQuartsFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithNWSEQuartsFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 170
    void UniSmallCircleWithSWNEQuartsFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGUniSmallCircleWithSWNEQuartsFilledAndOplusAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 171
    // From here to 185 the distance is 96, with 172 pairing with 76 and 185 with 89.
    void UniFilledSmallSquareWithOutsideplussAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGUniFilledSmallSquareWithOutsideplussAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 172
    void UniFilledSmallCircleWithOutsideplussAndX(int x, int y, int sizeIndex, RGBColor* colour); void CGUniFilledSmallCircleWithOutsideplussAndX(int x, int y, int sizeIndex, RGBColor* colour);  // 173
    void UniFilledUpperHalfSquare(int x, int y, int sizeIndex, RGBColor* colour); void CGUniFilledUpperHalfSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 174
    // The last marker with a Quartz drawer and the last shape number that IsThisAValidSymbolNum
    // accepts.
    void UniFilledLowerrHalfSquare(int x, int y, int sizeIndex, RGBColor* colour); void CGUniFilledLowerrHalfSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 175
    // From here on there is no Quartz partner. With a context set, DrawSymbol finds the number
    // outside kQuartzDrawers and draws nothing, though the fill queries and the extent still
    // answer for it.
    void UniFilledLeftHalfSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 176
    void UniFilledRightHalfSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 177
    void UniFilledLeftDiagonalHalfSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 178
    void UniFilledRightDiagonalHalfSquare(int x, int y, int sizeIndex, RGBColor* colour);  // 179
    void UniFilledLeftDiagonalHalfSquare2(int x, int y, int sizeIndex, RGBColor* colour);  // 180
    void UniFilledRightDiagonalHalfSquare2(int x, int y, int sizeIndex, RGBColor* colour);  // 181
    // Pairs with 86, but keeps the common extent row where 86 has the smallest one.
    void UniSmallUpwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour);  // 182
    void UniSmallDownwardFacingTriangle(int x, int y, int sizeIndex, RGBColor* colour);  // 183
    void UniFilledSimpleHourGlass(int x, int y, int sizeIndex, RGBColor* colour);  // 184
    void UniFilledSimpleHourGlassHorisontal(int x, int y, int sizeIndex, RGBColor* colour);  // 185
    // Breaks the order of the group, as it pairs with 59 and not with 90. It ends both the fill
    // range and the single-colour range.
    void UniFilledSmallOpenCross(int x, int y, int sizeIndex, RGBColor* colour);  // 186
    // ---- markers 187 to 191: QuickDraw drawer, Quartz drawer
    void TextLowerLeftAligned(int x, int y, int sizeIndex, RGBColor* colour);  // 187
    // Placement 1 of GetKindOfTextSymbolPlacement, since 188 - 187 is 1; the other text marks
    // follow in declaration order.
    void TextLowerRightAligned(int x, int y, int sizeIndex, RGBColor* colour);  // 188
    void TextUpperLeftAligned(int x, int y, int sizeIndex, RGBColor* colour);  // 189
    void TextUpperRightAligned(int x, int y, int sizeIndex, RGBColor* colour);  // 190
    // Reached in two ways: as number 191 with the text-symbol switch on, and for every number
    // above 1175 without a context, where the switch is not asked.
    void TexCenterAligned(int x, int y, int sizeIndex, RGBColor* colour);  // 191

private:
    // Handed to both CGBegin and CGEnd, which bracket the building of a path, so one drawing has
    // to use one kind throughout.
    enum FillKind { kOutline, kWhiteBacked, kFilled, kUniFilled, kSolid };
    // The order matches the marker numbers 20 to 29, and again 30 to 39 and 40 to 49: marker 24 is
    // the fifth of its group, as kNWQuart is the fifth enumerator. Reordering the list would break
    // that correspondence.
    enum Sector { kUpperHalf, kLowerHalf, kRightHalf, kLeftHalf, kNWQuart, kNEQuart, kSWQuart, kSEQuart, kNWSEQuarts, kSWNEQuarts };
    // Brings the size table to magnification 1. A constructor must run it, because the table is
    // the one member without a default.
    void InitialiseShared();
    // Expects a non-null glyphTable, a context and a slot from 0 to 175; DrawSymbol has checked
    // these before it calls.
    void DrawGlyph(int x, int y, int sizeIndex, RGBColor* colour, int slot);
    // The layer number indexes the twelve entries of layers, and the same number picks the layer's
    // bit in ownershipMap.
    int DefineLayerRow(int layer, int row, const char* text);
    int DefineLayer(int layer, FlagMap* map);
    void DrawLayerPixels(FlagMap* map, int x0, int y0, const RGBColor* colour);

    // QuickDraw helpers
    void QDBox(int x, int y, double s, double a, double b);
    void QDTicks(int x, int y, double s, Rect box);
    void QDCross(int x, int y, double s);
    void QDPolyline(int x, int y, double s, const MarkerPoint* points, int count);
    void QDPolygon(int x, int y, double s, const MarkerPoint* points, int count, RGBColor* colour, int savePen, int uni);
    void QDFrameAndPaint(int x, int y, double s, double a, double b, int oval, RGBColor* colour, int uni);
    void QDPartFilled(int x, int y, double s, double a, double b, Sector sector, int ticks, int cross, RGBColor* colour, int uni);
    void QDHalfSquare(int x, int y, double s, int half, RGBColor* colour, int uni);
    void QDInnerLines(int x, int y, double s, int horizontal, int vertical, int verticalFirst);
    void QDTextMark(int x, int y, int sizeIndex, RGBColor* colour, int corner);

    // Quartz helpers
    void MarkerRGBA(const RGBColor* colour, double* rgba) const;
    void BlackRGBA(double* rgba) const;
    void WhiteRGBA(double* rgba) const;
    // Pairs with CGEnd: the path helpers below add to the context's current path between the two
    // calls.
    void CGBegin(RGBColor* colour, FillKind kind);
    void CGEnd(FillKind kind);
    void CGAddCircle(int x, int y, double radius);
    void CGAddSquare(int x, int y, double half);
    void CGAddPolyline(int x, int y, double s, const MarkerPoint* points, int count, float shift);
    void CGAddSegments(int x, int y, double s, const MarkerPoint* ends, int count, float shift);
    void CGAddTicks(int x, int y, double s, double inner, double outer);
    void CGAddCircleWithArms(int x, int y, double s, double c);
    // The star, the open cross (arms of arm times the size, d pixels wide each side) and the
    // blades, each as one path of one fill kind.
    void CGStarShape(int x, int y, int sizeIndex, RGBColor* colour, FillKind kind);
    void CGOpenCrossShape(int x, int y, int sizeIndex, RGBColor* colour, FillKind kind, double arm, int d);
    void CGFirewireShape(int x, int y, int sizeIndex, RGBColor* colour, FillKind kind);
    void CGRoundOrSquare(int x, int y, int sizeIndex, RGBColor* colour, FillKind kind, int circle, double k, int ticks);
    void CGShape(int x, int y, int sizeIndex, RGBColor* colour, FillKind kind, const MarkerPoint* points, int count, float shift);
    void CGSegments(int x, int y, int sizeIndex, RGBColor* colour, const MarkerPoint* ends, int count, float shift);
    void CGPartFilled(int x, int y, int sizeIndex, RGBColor* colour, double r, Sector sector, int ticks, int cross, int uni);
    void CGHalfSquare(int x, int y, int sizeIndex, RGBColor* colour, int half, int uni);
    void CGDiscWithArms(int x, int y, int sizeIndex, RGBColor* colour, double c, int uni);
    void CGSquareWithArms(int x, int y, int sizeIndex, RGBColor* colour, FillKind kind);
    void CGOutlineWithInnerCircle(int x, int y, int sizeIndex, RGBColor* colour, const MarkerPoint* outline, int count, double r);
    void CGOutlineWithFilledInnerCircle(int x, int y, int sizeIndex, RGBColor* colour, const MarkerPoint* outline, int count, double r);

    // Everything a Quartz marker's drawing depends on but its place and the context's state:
    // markers of one key look alike wherever their point falls within a pixel alike.
    struct MarkerLookKey {
        // The doubles come first so that they sit at their natural alignment without a gap before
        // them. The block is handed over by its size, so its layout matters as well as its values:
        // a new field can open new padding, which LookKey clears beforehand.
        double size, magnification;
        // Both the slot and the size it stands for are kept; the slot alone would not tell two
        // magnifications apart.
        int32_t number, sizeIndex;
        // Black and white belong to the key besides the marker colour, since a change through
        // their setters must not bring back an older look.
        RGBColor colour, black, white;
        // Compared as stored values and not rounded, so the smallest change of an opacity counts
        // as a new look.
        float colouredOpacity, whiteFillOpacity, pixelShift;
    };
    // Reads the present state of the drawer, so it must be called after the number, colours and
    // opacities are set. The colour pointer must not be null and the index must lie in 0 to 20.
    MarkerLookKey LookKey(int sizeIndex, const RGBColor* colour) const;

    // Members in the order of the drawer's record.
    Rect workRect{0, 0, 0, 0};
    // The order differs from that of Rect, which goes top, left, bottom, right; values cannot be
    // copied across by position.
    double workRectD[4] = {0, 0, 0, 0};  // top, bottom, left, right
    // Shared by drawing, extents and the queries. It keeps its value between calls, so code that
    // draws another marker for a moment has to put the old number back.
    int32_t currentSymbol = 0;
    // Whole Quartz coordinates lie on the edges between pixels, so half a unit leads to a pixel's
    // centre, where a line one unit wide covers one row of pixels and is not spread over two.
    float pixelShift = 0.5f;
    // An array of 176 strings. DrawSymbol tests the array and DrawGlyph the single slot, so both
    // may be null.
    CFStringRef* glyphTable = nullptr;
    GraphicsPort* glyphPort = nullptr;
    // On from the start, so text marks are drawn in QuickDraw unless a caller turns them off.
    int32_t textSymbolSwitch = 1;
    // An odd size has a middle pixel: with 29 pixels there are 14 on each side of it, which lets a
    // bit-map marker sit centred on its point.
    int32_t screenWidth = 29, screenHeight = 29;
    int32_t printWidth = -1, printHeight = -1;
    int32_t bitMapFirst = 1, bitMapSecond = 1;
    // Has the value that the constructor's call sets again; SetPortMagnification is the place to
    // change it, because an assignment alone would leave sizeTable behind.
    double magnification = 1.0;
    // One slot for each step from -10 to 10, in the order of SizeIndexOfStep: 0 to 10 growing,
    // then 11 to 20 shrinking. Each value is already multiplied by the magnification.
    double sizeTable[21];
    // Freed with delete[] in both forms, so it must come from new[] or be null.
    char* name = nullptr;
    // Null in the vector form. Otherwise it has a bit for each of the twelve layers, read as
    // (layer, 0), that says whether the destructor deletes the layer.
    FlagMap* ownershipMap = nullptr;
    // The defaults are full black and full white in 16-bit channels, where 65535 is the highest
    // value.
    RGBColor blackColour{0, 0, 0};
    RGBColor whiteColour{65535, 65535, 65535};
    // Null entries are allowed and are skipped by the destructor. A set ownership bit on a map
    // that another object also frees would delete it twice.
    FlagMap* layers[12] = {};
    // Deleted without an ownership test whenever the drawer has a bit-map form, so an entry must
    // not be shared with another object.
    RGBColMod* screenColours[6] = {};
    CMYKColorCode* printColours[6] = {};
    // Allocated with new[] to match the delete[] in the destructor; null where a layer has no
    // colour name.
    char* colourNames[6] = {};
    // White backs start partly transparent, so what lies under a marker can show through at a
    // quarter of its strength.
    float whiteFillOpacity = 0.75f;
    // 1 is fully opaque. DrawGlyph applies the value just when it draws through a port.
    float colouredOpacity = 1.0f;
    void* currentWindow = nullptr;
    // Doubles as the back-end switch: null means QuickDraw. Its line width, joins and caps are
    // changed by the drawer and not put back.
    CGContextRef quartzContext = nullptr;
    // Stays null until the first context arrives, is then kept through later context changes, even
    // to null, and is released once, in the destructor.
    PlatformCGColorSpace* deviceColourSpace = nullptr;
    // Has a meaning together with glyphTable: the same slot number indexes both arrays, so they
    // must be laid out alike and be replaced together.
    const uint32_t* glyphFontTable = nullptr;
};

// Marker-number queries.
int IsThisAValidSymbolNum(long n);
// True for the five numbers that DrawSymbol makes depend on the text-symbol switch, and not for
// the numbers above 1175, which also show a text mark.
int IsThisATextLabelSymbol(long n);
// Subtracts without a range check, so ask IsThisATextLabelSymbol first: 189 gives 2, while marker
// 0 would give -187.
int GetKindOfTextSymbolPlacement(long n);
// Depends on the number alone and takes no account of magnification or size step; possible results
// are 1.0, 1.2, 1.3, 1.7 and 1.9.
double GetSymbolSizeScaleForAGivenSymbolNumber(int n);
// Each 16-bit channel divided by 65535 in single precision.
void GetRGBColorInNullToUnityFloat(RGBColor* colour, float* red, float* green, float* blue);
