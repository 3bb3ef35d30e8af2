// Triangle-pie, square-pie and bar glyphs: band heights and spacing, zero values, signed and
// spaced bars, 3-D bars with their miniature axis, outline pens, labels and their hit-list
// points, selection by rectangle, and the values, scales and cells the drawer refuses.
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/primitives/glyphs/PieGlyphs.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

class Glyph : public PrimitiveTest {
protected:
    void SetUp() override
    {
        PrimitiveTest::SetUp();
        InitPieAxisLineAndFontProperty(&settings);
        settings.outlinePenCode = 256;   // probes look at fills unless a test wants outlines
        for (int i = 0; i < 256; ++i) colours[i] = RGBColor{0, (uint16_t)(i * 200), 30000};
        colours[0] = kRed;
        colours[1] = kBlue;
        colours[2] = kGreen;
        colours[3] = kYellow;
        int32_t room = 8;
        hits = new ShortXYVectorWithDataPointer(&room);
    }
    void TearDown() override
    {
        delete hits;
        PrimitiveTest::TearDown();
    }
    // Values with object records (a basic diagram) or without (a scatter glyph).
    void Make(const std::vector<double>& v, bool withObjects)
    {
        values = v;
        records.assign(v.size(), ObjectParameters{});
        objects.clear();
        names.clear();
        nameTexts.assign(v.size(), "Seg");
        for (size_t i = 0; i < v.size(); ++i) {
            SetObjectBits(&records[i], kObjectNameToBeDrawnBit);
            objects.push_back(&records[i]);
            names.push_back(nameTexts[i].data());
        }
        useObjects = withObjects;
    }
    void Draw(PrimitiveCanvas& canvas, longRect rect, int kind)
    {
        canvas.Place(rect);
        DrawSimpleGeneralTriangleOrSquarePieOrBarChart(
            "Title", drawTitle, (long)values.size(), names.data(), kind, values.data(), useObjects ? objects.data() : nullptr, 0,
            labelKind, 0, 1, activeChart, drawnChart, &selection, &selectionRan, 0, 0, useObjects ? hits : nullptr, nullptr,
            scaleMinimum, scaleMaximum, mode, 0, &labelFill, colours, patternNumbers, patternFlags, 0, &dark, &light, &medium,
            &rect, canvas.port, threeD, spacing, scatter, &settings, miniatureAxes, 0, 0, 2, &selectedColour, &glyphBox,
            unicolor);
    }
    static int Count(const DrawTraceCapture& trace, const char* operation)
    {
        int n = 0;
        for (const auto& e : trace.Entries()) n += e.operation == operation;
        return n;
    }

    // Strokes of a path with at least one line (a bare move stroked draws nothing).
    static int Strokes(const DrawTraceCapture& trace)
    {
        int n = 0;
        bool line = false;
        for (const auto& e : trace.Entries()) {
            if (e.operation == "CGContextAddLineToPoint") line = true;
            if (e.operation == "stroke") n += line;
            if (e.operation == "stroke" || e.operation == "fill") line = false;
        }
        return n;
    }

    PieAxisLineAndFontProperty settings;
    RGBColor colours[256];
    unsigned short patternNumbers[256] = {};
    unsigned char patternFlags[256] = {};
    RGBColor labelFill = kWhite, selectedColour = kBlack;
    RGBColor dark{0x4FFF, 0x4FFF, 0x4FFF}, light{0xDFFF, 0xDFFF, 0xDFFF}, medium{0xAFFF, 0xAFFF, 0xAFFF};
    std::vector<double> values;
    std::vector<ObjectParameters> records;
    std::vector<ObjectParameters*> objects;
    std::vector<std::string> nameTexts;
    std::vector<char*> names;
    bool useObjects = false;
    int drawTitle = 0, labelKind = 3, mode = 0, threeD = 0, scatter = 0, miniatureAxes = 0, unicolor = 1;
    int selectionRan = -1;
    long activeChart = 1, drawnChart = 2;
    double scaleMinimum = 0, scaleMaximum = 1, spacing = 0;
    longRect selection{0, 0, -1, 0};
    longRect glyphBox{-7, -7, -7, -7};
    ShortXYVectorWithDataPointer* hits = nullptr;
};

// The glyphs are drawn in the cell from (50, 50) to (150, 150) of a 200-pixel canvas: the
// square's world y runs from 50 (device row 150) up to 150 (row 50).
const longRect kCell{50, 150, 50, 150};

TEST_F(Glyph, SquareBandsShareTheHeight)
{
    Make({1, 1}, false);
    PrimitiveCanvas canvas(200, 200, false);
    Draw(canvas, kCell, 1);
    EXPECT_TRUE(canvas.Near(100, 125, kRed)) << "the first value at the bottom";
    EXPECT_TRUE(canvas.Near(100, 75, kBlue));
    EXPECT_TRUE(canvas.Near(100, 102, kRed));
    EXPECT_TRUE(canvas.Near(100, 97, kBlue));
    EXPECT_TRUE(canvas.White(100, 45));
}

TEST_F(Glyph, TriangleBandsShareTheArea)
{
    Make({1, 1}, false);
    PrimitiveCanvas canvas(200, 200, false);
    Draw(canvas, kCell, 0);
    // The lower half of the area lies below 0.2929 of the height 86.6: row 150 - 25.4.
    EXPECT_TRUE(canvas.Near(100, 128, kRed));
    EXPECT_TRUE(canvas.Near(100, 121, kBlue));
    EXPECT_TRUE(canvas.Near(100, 70, kBlue));
    EXPECT_TRUE(canvas.White(100, 60)) << "above the apex at row 63.4";
    EXPECT_TRUE(canvas.White(55, 100)) << "beside the slanted edge";
    // One value fills the whole triangle.
    Make({3}, false);
    PrimitiveCanvas one(200, 200, false);
    Draw(one, kCell, 0);
    EXPECT_TRUE(one.Near(100, 70, kRed));
    EXPECT_TRUE(one.Near(100, 145, kRed));
}

TEST_F(Glyph, SpacingShiftsEachBandUp)
{
    // Four values, spacing 1: gap = 100 / 4 x 0.25 = 6.25 per band.
    Make({1, 1, 1, 1}, false);
    spacing = 1;
    PrimitiveCanvas canvas(200, 200, false);
    Draw(canvas, kCell, 1);
    EXPECT_TRUE(canvas.Near(100, 140, kRed));       // band 0: rows 150 to 125
    EXPECT_TRUE(canvas.White(100, 122));            // the gap: rows 125 to 118.75
    EXPECT_TRUE(canvas.Near(100, 110, kBlue));      // band 1: rows 118.75 to 93.75
    EXPECT_TRUE(canvas.Near(100, 40, kYellow));     // band 3 above the square: rows 56.25 to 31.25
}

TEST_F(Glyph, AZeroValueKeepsItsLabelAndHit)
{
    Make({2, 0, 2}, true);
    PrimitiveCanvas canvas(200, 200, false);
    DrawTraceCapture trace;
    settings.outlinePenCode = 1;
    Draw(canvas, kCell, 1);
    EXPECT_EQ(Count(trace, "ATSUDrawText"), 3);
    ASSERT_EQ(hits->HowMany(), 3);
    int16_t x, y;
    hits->GetXAndYAndData(1, &x, &y);
    EXPECT_NE(x, -32000);
    EXPECT_EQ(glyphBox.left, 50);
    EXPECT_EQ(glyphBox.right, 150);
    EXPECT_EQ(glyphBox.top, 50);
    EXPECT_EQ(glyphBox.bottom, 150);
    // An object without its name flag: no label, and the hit carries no point.
    ClearObjectBits(&records[2], kObjectNameToBeDrawnBit);
    delete hits;
    int32_t room = 8;
    hits = new ShortXYVectorWithDataPointer(&room);
    Draw(canvas, kCell, 1);
    ASSERT_EQ(hits->HowMany(), 3);
    hits->GetXAndYAndData(2, &x, &y);
    EXPECT_EQ(x, -32000);
    EXPECT_EQ(y, -32000);
}

TEST_F(Glyph, LabelPositions)
{
    Make({1, 1}, true);
    int centredX = 0, besideX = 0;
    for (int position : {1, 2}) {
        settings.labelPosition = position;
        PrimitiveCanvas canvas(300, 200, false);
        DrawTraceCapture trace;
        Draw(canvas, kCell, 1);
        for (const auto& e : trace.Entries())
            if (e.operation == "ATSUDrawText") (position == 1 ? centredX : besideX) = (int)std::lround(e.arguments[0]);
    }
    PrimitiveCanvas scratch(10, 10, false);
    scratch.port->SetFont((short)0);
    scratch.port->SetTextSize(9);
    const int w = scratch.port->GetStringWidth("Seg"), a = scratch.port->GetStringWidth("A");
    EXPECT_NEAR(centredX, 100 - w / 2, 1) << "centred in the band";
    EXPECT_NEAR(besideX, 150 + a, 1) << "the width of A right of the glyph";
}

TEST_F(Glyph, OutlinePens)
{
    Make({1, 2}, true);
    auto strokes = [&](int pen, int kind) {
        settings.outlinePenCode = pen;
        PrimitiveCanvas canvas(200, 200, true);
        DrawTraceCapture trace;
        Draw(canvas, kCell, kind);
        return Strokes(trace);
    };
    EXPECT_EQ(strokes(256, 1), 0) << "no band outlines and no frame";
    EXPECT_EQ(strokes(256, 0), 0);
    EXPECT_GE(strokes(255, 1), 3) << "two bands and the frame";
    EXPECT_GE(strokes(255, 0), 3);
}

TEST_F(Glyph, SignedBars)
{
    // The scale -5 to 15 puts the baseline a quarter up the square (world 75, row 125).
    Make({-5, 15, 25}, false);
    mode = 7;
    scaleMinimum = -5, scaleMaximum = 15;
    PrimitiveCanvas canvas(200, 200, false);
    Draw(canvas, kCell, 2);
    EXPECT_TRUE(canvas.Near(66, 148, kRed)) << "-5 reaches the bottom";
    EXPECT_TRUE(canvas.White(66, 120)) << "and nothing above the baseline";
    EXPECT_TRUE(canvas.Near(100, 52, kBlue)) << "15 reaches the top";
    EXPECT_TRUE(canvas.White(100, 47));
    EXPECT_TRUE(canvas.Near(133, 28, kGreen)) << "25 is clamped to a quarter above the square";
    EXPECT_TRUE(canvas.White(133, 22));
    // An empty scale draws nothing.
    scaleMaximum = -5;
    PrimitiveCanvas empty(200, 200, true);
    DrawTraceCapture trace;
    Draw(empty, kCell, 2);
    EXPECT_TRUE(trace.Entries().empty());
}

TEST_F(Glyph, SpacedBars)
{
    // Three bars, spacing 1: s = 0.6, width 100 / 4.2 = 23.8, gaps of 14.3.
    Make({1, 1, 1}, false);
    spacing = 1;
    PrimitiveCanvas canvas(200, 200, false);
    Draw(canvas, kCell, 2);
    EXPECT_TRUE(canvas.Near(52, 100, kRed)) << "the first starts at the left edge";
    EXPECT_TRUE(canvas.White(80, 100));
    EXPECT_TRUE(canvas.Near(100, 100, kBlue));
    EXPECT_TRUE(canvas.Near(148, 100, kGreen)) << "the last ends at the right edge";
    EXPECT_TRUE(canvas.White(152, 100));
}

TEST_F(Glyph, AThreeDBarIsCentredWithItsAxisOnTheRight)
{
    Make({4}, false);
    threeD = 1;
    spacing = 0.5;   // s = 0.3: the bar is 76.9 wide, centred
    miniatureAxes = 1;
    settings.outlineColour = kBlack;
    PrimitiveCanvas canvas(200, 200, false);
    Draw(canvas, kCell, 2);
    EXPECT_TRUE(canvas.White(53, 100)) << "left of the centred bar and its depth";
    EXPECT_TRUE(canvas.Near(100, 100, kRed));
    // The depth faces recede up and to the left, in the light and medium greys.
    bool grey = false;
    for (int h = 50; h < 62 && !grey; ++h) grey = canvas.Near(h, 100, light, 8);
    EXPECT_TRUE(grey) << "the left face";
    // The y axis with its ticks pointing right, where the depth does not cover it.
    bool axis = false;
    for (int h = 149; h <= 151; ++h) axis = axis || canvas.Near(h, 100, kBlack, 60);
    EXPECT_TRUE(axis);
    bool tick = false;
    for (int v = 148; v <= 151; ++v) tick = tick || canvas.Near(153, v, kBlack, 60);
    EXPECT_TRUE(tick);
}

TEST_F(Glyph, SelectionByRectangle)
{
    Make({1, 1}, true);
    activeChart = drawnChart = 4;
    selection = longRect{140, 145, 90, 110};   // inside the lower band
    PrimitiveCanvas canvas(200, 200, false);
    Draw(canvas, kCell, 1);
    EXPECT_EQ(selectionRan, 1);
    EXPECT_EQ(IsSelected(&records[0]), 1);
    EXPECT_EQ(IsSelected(&records[1]), 0);
    EXPECT_TRUE(canvas.White(100, 125)) << "nothing drawn";
    EXPECT_EQ(hits->HowMany(), 0);
    // Drawn again without the rectangle, the selected band takes the selected colour (seen
    // above its name, which is drawn at the band's centre, 72 to 80).
    activeChart = 1;
    Draw(canvas, kCell, 1);
    EXPECT_TRUE(canvas.Near(100, 125, kBlack));
    EXPECT_TRUE(canvas.Near(100, 64, kBlue));
}

TEST_F(Glyph, ValuesScalesAndCellsItRefusesOrBounds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int kind : {0, 1, 2}) {
        Make({1, nan}, true);
        PrimitiveCanvas canvas(200, 200, true);
        DrawTraceCapture trace;
        Draw(canvas, kCell, kind);
        EXPECT_TRUE(trace.Entries().empty()) << kind;
        EXPECT_EQ(hits->HowMany(), 0);
    }
    // Squares with a mode above 6 keep their radius, and draw nothing on an empty scale.
    Make({1}, true);
    mode = 8;
    scaleMinimum = 0, scaleMaximum = 10;
    {
        PrimitiveCanvas canvas(200, 200, false);
        Draw(canvas, kCell, 1);
        EXPECT_TRUE(canvas.Near(55, 145, kRed));
    }
    scaleMinimum = 10;
    {
        PrimitiveCanvas canvas(200, 200, true);
        DrawTraceCapture trace;
        Draw(canvas, kCell, 1);
        EXPECT_TRUE(trace.Entries().empty());
    }
    // A cell past 16 bits: the square's corners stop at 32767 and drawing goes on.
    mode = 0;
    PrimitiveCanvas canvas(200, 200, false);
    Draw(canvas, longRect{0, 40000, 0, 40000}, 0);
    EXPECT_GT(glyphBox.right, 0);
    EXPECT_LE(glyphBox.right, 32767);
}

} // namespace

// A triangle or square pie with its title keeps both inside its cell, the title under the
// glyph: the glyph leaves the title its band at the cell's foot instead of standing on the
// cell's lower edge with the title below the cell (in the next row, or out of the pane).
TEST_F(Glyph, TheTitleStaysInsideItsCellBelowTheGlyph)
{
    Make({1, 2}, true);
    drawTitle = 1;
    const int ascent = [&] {
        PrimitiveCanvas scratch(10, 10, false);
        scratch.port->SetFont(settings.titleFontName);
        scratch.port->SetTextSize(settings.titleTextSize);
        return scratch.port->GetStringHeight("Title");
    }();
    struct Case {
        longRect cell;
        int kind;
    } cases[] = {{{20, 180, 40, 160}, 1}, {{20, 120, 20, 180}, 1}, {{20, 180, 40, 160}, 0}, {{20, 120, 20, 180}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", cell " << c.cell.bottom - c.cell.top << " high");
        PrimitiveCanvas canvas(200, 200, false);
        DrawTraceCapture trace;
        glyphBox = longRect{-7, -7, -7, -7};
        Draw(canvas, c.cell, c.kind);
        double titleTop = -1;
        for (const auto& e : trace.Entries())
            if (e.operation == "ATSUDrawText") titleTop = e.arguments[1];   // the title is drawn last
        ASSERT_GE(titleTop, 0);
        const int32_t low = std::max(glyphBox.top, glyphBox.bottom), high = std::min(glyphBox.top, glyphBox.bottom);
        EXPECT_LE(titleTop + 3, c.cell.bottom) << "the title's foot stays in the cell";
        EXPECT_GE(titleTop - ascent, low - 1) << "the title stands below the glyph";
        EXPECT_GT(low - high, (c.cell.bottom - c.cell.top) / 2) << "the glyph keeps most of the cell";
    }
}
