// The basic pie of a pie diagram: where the pie sits in its cell and the circle's box,
// slices too small to draw, outline pens, label texts and placements, the title with its
// total, selection by rectangle over two pies, manual labels and the chart's label-offset
// vector, and cells or values the drawer refuses.
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/primitives/glyphs/PieCommon.h"
#include "graphics/primitives/glyphs/PieGlyphs.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "numerics/labels/XYOffsetVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

class BasicPie : public PrimitiveTest {
protected:
    void SetUp() override
    {
        PrimitiveTest::SetUp();
        InitPieAxisLineAndFontProperty(&settings);
        for (int i = 0; i < 256; ++i) colours[i] = RGBColor{0, (uint16_t)(i * 200), 30000};
        colours[0] = kRed;
        colours[1] = kBlue;
        int32_t room = 16;
        hits = new ShortXYVectorWithDataPointer(&room);
    }
    void TearDown() override
    {
        delete hits;
        EmptyManualLabels();
        delete manualLabels;
        delete portCopy;
        delete offsets;
        PrimitiveTest::TearDown();
    }
    void EmptyManualLabels()
    {
        if (!manualLabels) return;
        void** records = manualLabels->GetPointerArray();
        for (int32_t i = 0; i < manualLabels->HowMany(); ++i) delete static_cast<ObjectClassForManualPie*>(records[i]);
    }
    void Make(const std::vector<double>& v)
    {
        values = v;
        records.assign(v.size(), ObjectParameters{});
        objects.clear();
        nameTexts.clear();
        names.clear();
        numbers.clear();
        pullOuts.assign(v.size(), 0);
        for (size_t i = 0; i < v.size(); ++i) {
            nameTexts.push_back("Row " + std::to_string(i + 1));
            numbers.push_back((long)i);
        }
        for (size_t i = 0; i < v.size(); ++i) {
            objects.push_back(&records[i]);
            names.push_back(nameTexts[i].data());
        }
        viewObjects = (long)v.size();
    }
    // The label-offset vector with every object's name shown.
    void ShowNames()
    {
        int ok = 0;
        delete offsets;
        offsets = new Bx_XYOffset_Vector(viewObjects, &ok);
        for (long i = 0; i < viewObjects; ++i) offsets->SetNamflag(1, i);
    }
    void Draw(PrimitiveCanvas& canvas, longRect cell, bool place = true)
    {
        if (place) canvas.Place(cell);
        DrawSimplePieChartNew(title.c_str(), drawTitle, (long)values.size(), names.data(), values.data(), pullOuts.data(),
                              objects.data(), colours, patternNumbers, patternFlags, &finalColour, nullptr, nullptr, nullptr,
                              nullptr, &selectedColour, nullptr, &labelFill, useObjectColours, 0, &cell, nullptr, canvas.port,
                              0, 0, 0, labelKind, 0, 0, lastPie, activeChart, drawnChart, &selection, &selectionRan, remove,
                              extend, hits, numbers.data(), smallestTotal, largestTotal, sizeMode, &settings, 0, 2, &circleBox,
                              unicolor, manual, &manualLabels, &portCopy, &bounds, &offsets, viewObjects);
    }
    // The texts drawn: their device positions and rotations.
    struct Text {
        double x, y, rotation;
    };
    static std::vector<Text> Texts(const DrawTraceCapture& trace)
    {
        std::vector<Text> texts;
        for (const auto& e : trace.Entries())
            if (e.operation == "ATSUDrawText") texts.push_back({e.arguments[0], e.arguments[1], e.arguments[2]});
        return texts;
    }
    static int Count(const DrawTraceCapture& trace, const char* operation)
    {
        int n = 0;
        for (const auto& e : trace.Entries()) n += e.operation == operation;
        return n;
    }
    // The width of a text in a named font, or in the font number of a label record (null).
    int Width(const char* text, const char* font, int size)
    {
        PrimitiveCanvas scratch(10, 10, false);
        const ObjectParameters fresh{};
        if (font)
            scratch.port->SetFont(font);
        else
            scratch.port->SetFont((short)GetObjectTextFont(&fresh));
        scratch.port->SetTextSize(size);
        scratch.port->SetFontStyle(kBXPlain);
        return scratch.port->GetStringWidth(text);
    }

    PieAxisLineAndFontProperty settings;
    RGBColor colours[256];
    unsigned short patternNumbers[256] = {};
    unsigned char patternFlags[256] = {};
    RGBColor finalColour = kBlack, selectedColour = kYellow, labelFill = kWhite;
    std::vector<double> values, pullOuts;
    std::vector<ObjectParameters> records;
    std::vector<ObjectParameters*> objects;
    std::vector<std::string> nameTexts;
    std::vector<char*> names;
    std::vector<long> numbers;
    std::string title = "Total";
    int drawTitle = 0, useObjectColours = 0, labelKind = 1, sizeMode = 0, unicolor = 0, manual = 0;
    int selectionRan = -1, remove = 0, extend = 0;
    long lastPie = 1, activeChart = 1, drawnChart = 2, viewObjects = 0;
    double smallestTotal = 0, largestTotal = 0;
    longRect selection{0, 0, -1, 0};
    longRect circleBox{-7, -7, -7, -7};
    DFPRect bounds{0, 0, 0, 0};
    ShortXYVectorWithDataPointer* hits = nullptr;
    ShortXYVectorWithDataPointer* manualLabels = nullptr;
    GraphicsPort* portCopy = nullptr;
    Bx_XYOffset_Vector* offsets = nullptr;
};

TEST_F(BasicPie, CellsPlaceThePieAndItsBox)
{
    struct Case {
        longRect cell;
        double pullOut;
        int sizeMode;
        longRect box;   // top is the row of the circle's lowest point
        const char* why;
    } cases[] = {
        {{0, 200, 0, 100}, 0, 0, {100, 0, 0, 100}, "a tall cell: the pie at its top"},
        {{0, 100, 0, 200}, 0, 0, {100, 0, 0, 100}, "a wide cell: the pie at its left"},
        {{0, 100, 0, 100}, 0.5, 0, {83, 17, 17, 83}, "pulled out by 0.5: a third of the side"},
        {{0, 100, 0, 100}, 0, 1, {75, 25, 25, 75}, "sized by its total: 4 of 8"},
    };
    for (const Case& c : cases) {
        Make({1, 3});
        pullOuts[1] = c.pullOut;
        sizeMode = c.sizeMode;
        smallestTotal = 0, largestTotal = 8;
        PrimitiveCanvas canvas(200, 200, false);
        Draw(canvas, c.cell);
        EXPECT_EQ(circleBox.top, c.box.top) << c.why;
        EXPECT_EQ(circleBox.bottom, c.box.bottom) << c.why;
        EXPECT_EQ(circleBox.left, c.box.left) << c.why;
        EXPECT_EQ(circleBox.right, c.box.right) << c.why;
    }
    // The tall cell's pie is at its top on screen, and its lower half is empty.
    Make({1, 3});
    sizeMode = 0;
    PrimitiveCanvas canvas(100, 200, false);
    Draw(canvas, longRect{0, 200, 0, 100});
    EXPECT_TRUE(canvas.Near(75, 25, kRed));
    EXPECT_TRUE(canvas.Near(25, 75, kBlue));
    EXPECT_TRUE(canvas.White(50, 150));
}

TEST_F(BasicPie, SlicesTooSmallForADegreeAreLeftOut)
{
    Make({1, 1000000});
    ShowNames();
    settings.labelStyle = 0;
    PrimitiveCanvas canvas(100, 100, true);
    DrawTraceCapture trace;
    Draw(canvas, longRect{0, 100, 0, 100});
    int red = 0, blue = 0;
    for (const auto& e : trace.Entries()) {
        if (e.operation != "fill") continue;
        red += e.fillColor[0] > 0.99 && e.fillColor[2] < 0.01;
        blue += e.fillColor[2] > 0.99 && e.fillColor[0] < 0.01;
    }
    EXPECT_EQ(red, 0) << "a slice of 0 degrees is not drawn";
    EXPECT_EQ(blue, 1);
    EXPECT_EQ(Texts(trace).size(), 1u) << "nor labelled";
    ASSERT_EQ(hits->HowMany(), 1) << "nor listed";
    EXPECT_EQ(hits->GetObjectIndex(0), 1);
    int16_t x, y;
    hits->GetXAndYAndData(0, &x, &y);
    EXPECT_EQ(x, -32000) << "a plain label has no clickable point";
}

TEST_F(BasicPie, OneObjectFillsTheCircle)
{
    Make({2.5});
    PrimitiveCanvas canvas(100, 100, false);
    Draw(canvas, longRect{0, 100, 0, 100});
    for (int a = 15; a < 360; a += 30)
        EXPECT_TRUE(canvas.Near(50 + (int)(40 * std::cos(a * M_PI / 180)), 50 + (int)(40 * std::sin(a * M_PI / 180)), kRed))
            << a;
}

TEST_F(BasicPie, OutlinePens)
{
    Make({1, 1, 1});
    auto strokes = [&](int pen) {
        settings.outlinePenCode = pen;
        PrimitiveCanvas canvas(100, 100, true);
        DrawTraceCapture trace;
        Draw(canvas, longRect{0, 100, 0, 100});
        return Count(trace, "stroke");
    };
    EXPECT_EQ(strokes(256), 0) << "no arcs and no straight edges";
    EXPECT_GE(strokes(255), 3 + 3 * 2) << "three arcs and two edges a slice";
}

TEST_F(BasicPie, CountsAndValuesItRefuses)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const std::vector<double>& v : {std::vector<double>(361, 1), std::vector<double>{1, nan}, std::vector<double>{0, 0}}) {
        Make(v);
        PrimitiveCanvas canvas(100, 100, true);
        DrawTraceCapture trace;
        Draw(canvas, longRect{0, 100, 0, 100});
        EXPECT_TRUE(trace.Entries().empty()) << v.size();
        EXPECT_EQ(circleBox.left, -7) << "no output written";
        EXPECT_EQ(hits->HowMany(), 0);
    }
    Make(std::vector<double>(360, 1));
    PrimitiveCanvas canvas(100, 100, true);
    DrawTraceCapture trace;
    settings.outlinePenCode = 256;
    Draw(canvas, longRect{0, 100, 0, 100});
    EXPECT_EQ(Count(trace, "fill"), 360);
    // Inactive objects make no slice: 360 of 361 are drawn.
    Make(std::vector<double>(361, 1));
    ClearObjectBits(&records[7], kObjectActiveBit);
    trace.Clear();
    Draw(canvas, longRect{0, 100, 0, 100});
    EXPECT_EQ(Count(trace, "fill"), 360);
}

TEST_F(BasicPie, AHugeCellKeepsItsCoordinates)
{
    // Far beyond 16 bits: the box is still in 32-bit device pixels.
    Make({1, 1});
    PrimitiveCanvas canvas(100, 100, false);
    Draw(canvas, longRect{0, 40000, 0, 40000});
    EXPECT_EQ(circleBox.left, 0);
    EXPECT_EQ(circleBox.right, 40000);
    EXPECT_EQ(circleBox.top, 40000);
}

TEST_F(BasicPie, LabelTexts)
{
    SetApplicationNumberFormat(0, 2, 2);
    struct Case {
        int kind;
        double value;
        const char* text;
    } cases[] = {
        {1, 3, "3.00"}, {2, -1, "-25%"}, {3, 3, "Oak"}, {4, 3, "Oak (3.00)"}, {5, 1, "Oak (25%)"},
    };
    for (const Case& c : cases) {
        std::string text;
        ASSERT_TRUE(pie::LabelText(c.kind, c.value, 4, "Oak", 0, &text)) << c.kind;
        EXPECT_EQ(text, c.text) << c.kind;
    }
    std::string text = "kept";
    EXPECT_FALSE(pie::LabelText(6, 1, 4, "Oak", 0, &text)) << "other kinds draw no label";
    EXPECT_FALSE(pie::LabelText(0, 1, 4, "Oak", 0, &text));
    // Automatic and manual label types.
    const uint8_t automatic[] = {4, 4, 4, 4, 4, 15, 4, 15, 16, 15, 16, 17, 18, 15, 17, 15, 16, 17, 18, 4};
    const uint8_t byHand[] = {4, 4, 4, 4, 4, 4, 4, 15, 16, 15, 16, 17, 18, 15, 17, 15, 16, 17, 18, 4};
    for (int t = 0; t < 20; ++t) {
        EXPECT_EQ(pie::MappedLabelType((uint8_t)t, false), automatic[t]) << t;
        EXPECT_EQ(pie::MappedLabelType((uint8_t)t, true), byHand[t]) << t;
    }
    EXPECT_EQ(pie::MappedLabelType(200, false), 4);
}

TEST_F(BasicPie, RadialLabelAtNineOClockStaysUpright)
{
    // Sweeps 225, 90 and 45: the middle slice points to 9 o'clock.
    Make({5, 2, 1});
    ShowNames();
    settings.labelStyle = 1;
    settings.labelPosition = 1;
    labelKind = 3;
    PrimitiveCanvas canvas(200, 200, false);
    DrawTraceCapture trace;
    Draw(canvas, longRect{0, 200, 0, 200});
    const std::vector<Text> texts = Texts(trace);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_DOUBLE_EQ(texts[1].rotation, 0);
    // Factor 0.5 of r = 100, then 0.96 of the text's own length further out.
    const int w = Width("Row 2", nullptr, 9);
    EXPECT_NEAR(texts[1].x, 100 - 50 - 0.96 * w, 1.5);
    EXPECT_NE(texts[0].rotation, 0);
}

TEST_F(BasicPie, RadialLabelsAtTheEdgeOfDeviceSpace)
{
    // A port whose reference rectangle is turned inside out, its top below its bottom by
    // nearly all of 32 bits: the pie's centre maps to the last device column, and the end
    // of a label on the left half, a text width further on, must not overflow.
    Make({5, 2, 1});
    ShowNames();
    settings.labelStyle = 1;
    settings.labelPosition = 1;
    labelKind = 3;
    PrimitiveCanvas canvas(200, 200, true);
    longRect cell{1885433187, -1650629261, -1650614789, -1650614883};
    canvas.port->ProvideCGContextForScreenDrawingOnlyForReference(canvas.context, &cell);
    canvas.port->World(0, 0, 400, 400);
    DrawTraceCapture trace;
    Draw(canvas, cell, false);
    EXPECT_EQ(Texts(trace).size(), 3u);
}

TEST_F(BasicPie, CentredLabelsAndTheTitle)
{
    Make({1, 1});
    ShowNames();
    settings.labelStyle = 0;
    settings.labelPosition = 1;
    settings.showTotal = 1;
    values = {6.2, 6.5};   // the total 12.7
    labelKind = 3;
    drawTitle = 1;
    PrimitiveCanvas canvas(200, 300, false);
    DrawTraceCapture trace;
    Draw(canvas, longRect{0, 300, 0, 200});
    const std::vector<Text> texts = Texts(trace);
    ASSERT_EQ(texts.size(), 3u);
    // Slice 0 points right: its label is centred at 0.65 r right of the centre.
    const int w = Width("Row 1", nullptr, 9);
    EXPECT_NEAR(texts[0].x, 100 + 65 - w / 2, 1.5);
    // The title centred under the square (which ends at row 200 of the tall cell).
    const int titleWidth = Width("Total (12.7)", "Helvetica", 9);
    EXPECT_NEAR(texts[2].x, 100 - titleWidth / 2, 1.5);
    EXPECT_GT(texts[2].y, 200);
    EXPECT_EQ(hits->HowMany(), 2);
}

// A pie with its title keeps both inside its cell, the title below the circle: in a cell
// wider than tall (a grid of one pie a row) the circle leaves the title its room rather
// than fill the height and push the title into the row below or out of the pane; in a tall
// cell the square above the title stays as it was. A larger title offset takes more room.
TEST_F(BasicPie, TheTitleStaysInsideItsCellBelowTheCircle)
{
    Make({1, 1});
    settings.showTotal = 1;
    values = {6.2, 6.5};
    labelKind = 1;
    drawTitle = 1;
    const int ascent = [&] {
        PrimitiveCanvas scratch(10, 10, false);
        scratch.port->SetFont("Helvetica");
        scratch.port->SetTextSize(9);
        return scratch.port->GetStringHeight("Total (12.7)");
    }();
    struct Case {
        longRect cell;
        double titleOffset;
        int expectedSize;   // the circle's box, 0: whatever leaves the title room
    } cases[] = {
        {{0, 200, 0, 300}, 0, 0}, {{0, 120, 0, 600}, 0, 0}, {{0, 200, 0, 300}, 40, 0}, {{0, 300, 0, 200}, 0, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cell.bottom << " x " << c.cell.right << ", offset " << c.titleOffset);
        settings.titleOffset = c.titleOffset;
        PrimitiveCanvas canvas(static_cast<int>(c.cell.right), static_cast<int>(c.cell.bottom), false);
        DrawTraceCapture trace;
        circleBox = longRect{-7, -7, -7, -7};
        Draw(canvas, c.cell);
        const std::vector<Text> texts = Texts(trace);
        ASSERT_FALSE(texts.empty());
        const Text& title = texts.back();
        // The box's corners as the world gives them: its y runs up.
        const int32_t high = std::min(circleBox.top, circleBox.bottom), low = std::max(circleBox.top, circleBox.bottom);
        EXPECT_LE(title.y + 3, c.cell.bottom) << "the title's descent stays in the cell";
        EXPECT_GE(title.y - ascent, low) << "the title stands below the circle";
        EXPECT_GT(low - high, (c.cell.bottom - c.cell.top) / 2) << "the circle keeps most of the cell";
        if (c.expectedSize) EXPECT_NEAR(low - high, c.expectedSize, 2);
    }
    settings.titleOffset = 0;
}

// The total follows the title as its data add up: no fraction cut off, no total too large
// for an integer wrapped.
TEST(PieTitleTextTest, TheTotalIsWrittenAsItAddsUp)
{
    const struct {
        bool show;
        double total;
        const char* text;
    } cases[] = {
        {true, 12.7, "Total (12.7)"},     {true, 12, "Total (12)"},
        {true, 0.4, "Total (0.4)"},       {true, 3e9, "Total (3000000000)"},
        {true, 1.0 / 3, "Total (0.3333333333)"}, {true, 0, "Total (0)"},
        {false, 12.7, "Total"},
    };
    for (const auto& c : cases) EXPECT_EQ(pie::PieTitleText("Total", c.show, c.total), c.text) << c.total;
}

TEST_F(BasicPie, SelectionAcrossTwoPies)
{
    // Object 0 is the right half of each pie; the rectangle touches it in the first pie only.
    // Object 1 (selected before) is touched nowhere; object 2's slice rounds to 0 degrees,
    // so it cannot be selected or deselected.
    struct Case {
        int remove, extend;
        int selected0, selected1;
    } cases[] = {
        {0, 0, 1, 0},   // touched selected, untouched deselected on the last pie
        {0, 1, 1, 1},   // Shift keeps the untouched
        {1, 0, 0, 1},   // Option deselects the touched (selected before) and keeps the untouched
    };
    for (const Case& c : cases) {
        Make({1, 1, 0.001});
        SetObjectBits(&records[1], kObjectSelectedBit);
        SetObjectBits(&records[2], kObjectSelectedBit);
        if (c.remove) SetObjectBits(&records[0], kObjectSelectedBit);
        activeChart = drawnChart = 3;
        remove = c.remove, extend = c.extend;
        selection = longRect{40, 60, 80, 90};   // inside the right half of the first pie
        PrimitiveCanvas canvas(200, 100, false);
        lastPie = 0;
        Draw(canvas, longRect{0, 100, 0, 100});
        EXPECT_EQ(selectionRan, 1);
        lastPie = 1;
        Draw(canvas, longRect{0, 100, 100, 200});
        EXPECT_EQ(IsSelected(&records[0]), c.selected0) << c.remove << c.extend;
        EXPECT_EQ(IsSelected(&records[1]), c.selected1) << c.remove << c.extend;
        EXPECT_EQ(IsSelected(&records[2]), 1) << c.remove << c.extend;
        EXPECT_TRUE(canvas.White(80, 50)) << "a selection pass draws nothing";
        ASSERT_NE(portCopy, nullptr) << "the active chart keeps a copy of its port";
    }
}

TEST_F(BasicPie, ManualLabelsAreRecordedAndDroppedWithTheirVector)
{
    Make({1, 1, 2});
    ShowNames();
    manual = 1;
    labelKind = 3;
    activeChart = drawnChart = 5;
    PrimitiveCanvas canvas(300, 300, false);
    Draw(canvas, longRect{50, 250, 50, 250});
    ASSERT_NE(manualLabels, nullptr);
    ASSERT_EQ(manualLabels->HowMany(), 3);
    ASSERT_EQ(hits->HowMany(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        int16_t hx, hy, mx, my;
        hits->GetXAndYAndData(i, &hx, &hy);
        manualLabels->GetXAndYAndData(i, &mx, &my);
        EXPECT_NE(hx, -32000) << "a label placed by hand is clickable";
        EXPECT_EQ(hx, mx);
        EXPECT_EQ(hy, my);
    }
    auto* first = static_cast<ObjectClassForManualPie*>(manualLabels->GetPointerArray()[0]);
    EXPECT_EQ(first->objectParameters, &records[0]);
    EXPECT_EQ(first->drawnParameters, offsets->GetPointerToObject(0));

    // The data view grows: the vector is remade (keeping its records) and the manual labels,
    // which pointed into the old one, are dropped even when another chart is drawn.
    offsets->SetOffsets(12, 34, 1);
    viewObjects = 5;
    activeChart = 1, drawnChart = 2;
    Draw(canvas, longRect{50, 250, 50, 250});
    ASSERT_NE(manualLabels, nullptr);
    EXPECT_EQ(manualLabels->HowMany(), 0);
    ASSERT_EQ(offsets->Howmany(), 5);
    short x = 0, y = 0;
    offsets->GetOffsets(&x, &y, 1);
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, 34);
    EXPECT_TRUE(offsets->GetNamflag(2));
    EXPECT_EQ(offsets->GetPointerToObjectOfDBObject(2), &records[2]);
}

} // namespace
