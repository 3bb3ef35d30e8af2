// Ticks, labels, titles and axis lines of the four sides: tick walks (linear and
// logarithmic), the stop tolerance, label skipping, label and title placement from the
// measured texts, staggering, the title reference search, main axis types and delayed lines.
#include "app/application/ApplicationChartPane.h"
#include "graphics/axes/tests/AxisDrawingCanvas.h"

#include "foundation/collections/TypedLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

using namespace axis_test;

namespace {

struct SideCase {
    WhichAxisAreWeGoingToDraw side;
    const char* name;
    bool x;
};
const SideCase kSides[] = {
    {kLowerXAxis, "lower X", true}, {kUpperXAxis, "upper X", true}, {kLeftYAxis, "left Y", false}, {kRightYAxis, "right Y", false}};

class AxisSideSteps : public PrimitiveTest {
protected:
    void SetUp() override
    {
        PrimitiveTest::SetUp();
        property = MakePlainDescription();
        items[kLowerXAxis] = property->GetLowerXAxis();
        items[kUpperXAxis] = property->GetUpperXAxis();
        items[kLeftYAxis] = property->GetLeftYAxis();
        items[kRightYAxis] = property->GetRightYAxis();
        for (AxisPropertyItem* item : items) {
            item->SetAxisGridType(kNoGrid, kNoGrid);
            item->SetMin(0);
            item->SetMax(10);
            item->SetStep(2);
        }
    }
    // Only one side on, with or without its title.
    AxisPropertyItem* OnlySide(WhichAxisAreWeGoingToDraw side, int title = 0)
    {
        for (AxisPropertyItem* item : items) item->SetAxisState(0);
        items[side]->SetAxisState(1);
        items[side]->SetTitleState(title);
        return items[side];
    }
    // World positions of the ticks of a colour across the side's axis line.
    std::vector<double> Ticks(AxisCanvas& canvas, const DrawTraceCapture& trace, bool x, const RGBColor& colour)
    {
        std::vector<double> found;
        for (const Segment& s : StrokedSegments(trace)) {
            if (!s.Is(colour) || !(x ? s.Vertical() : s.Horizontal())) continue;
            const double device = x ? s.x1 : s.y1;
            for (int tenth = -10; tenth <= 110; ++tenth) {
                const double v = tenth / 10.0;
                if (std::fabs((x ? canvas.DeviceX(v) : canvas.DeviceY(v)) - device) < 0.01) {
                    found.push_back(v);
                    break;
                }
            }
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        return found;
    }

    std::unique_ptr<AxisProperty> property;
    AxisPropertyItem* items[4];
};

TEST_F(AxisSideSteps, LinearTickWalks)
{
    struct Row {
        double start, stop;
        std::vector<double> major, minor;
    };
    const Row rows[] = {
        {0, 10, {0, 2, 4, 6, 8, 10}, {1, 3, 5, 7, 9}},
        {1, 9, {1, 3, 5, 7, 9}, {0, 2, 4, 6, 8, 10}},
        {0, 9.99, {0, 2, 4, 6, 8, 10}, {1, 3, 5, 7, 9}},
    };
    for (const SideCase& side : kSides)
        for (const Row& row : rows) {
            AxisPropertyItem* item = OnlySide(side.side);
            item->SetMinStart(row.start);
            item->SetMaxStop(row.stop);
            RGBColor axis = kMajorColour;   // ticks and line in the major colour, minor ticks red
            item->SetAxisColor(&axis);
            item->SetMainAxisType(0);
            AxisCanvas canvas(600, 600, true, 100, 0, 0, 10, 10);
            DrawTraceCapture trace;
            canvas.port->DrawXYAxis(property.get());
            EXPECT_EQ(Ticks(canvas, trace, side.x, kMajorColour), row.major) << side.name << " " << row.start << " " << row.stop;
            EXPECT_EQ(Ticks(canvas, trace, side.x, kMinorColour), row.minor) << side.name << " " << row.start << " " << row.stop;
            // Tick type 3 draws no ticks, labels still come.
            item->SetAxisTickType(kNoTicks, kNoTicks);
            DrawTraceCapture none;
            canvas.port->DrawXYAxis(property.get());
            EXPECT_TRUE(Ticks(canvas, none, side.x, kMajorColour).empty()) << side.name;
            EXPECT_TRUE(Ticks(canvas, none, side.x, kMinorColour).empty()) << side.name;
            EXPECT_FALSE(TextOrigins(none).empty()) << side.name;
            item->SetAxisTickType(kTicksOutward, kTicksOutward);
        }
}

TEST_F(AxisSideSteps, LabelSkipping)
{
    struct Row {
        int every, firstAndLast;
        size_t labels;
    };
    for (const SideCase& side : kSides)
        for (Row r : {Row{0, 0, 6}, Row{1, 0, 6}, Row{3, 0, 2}, Row{1, 1, 4}}) {
            AxisPropertyItem* item = OnlySide(side.side);
            item->SetSkipEveryWhichLabel(r.every);
            property->SetSkipFirstAndLastLabel((char)r.firstAndLast);
            AxisCanvas canvas(600, 600, true, 100, 0, 0, 10, 10);
            DrawTraceCapture trace;
            canvas.port->DrawXYAxis(property.get());
            EXPECT_EQ(TextOrigins(trace).size(), r.labels) << side.name << " every " << r.every << " skip " << r.firstAndLast;
        }
}

// A step so fine that labels would crowd many to a pixel draws no more of them than can
// stand apart along the axis, in every drawer; labels far enough apart to read all come.
TEST_F(AxisSideSteps, CrowdedLabelsAreDrawnOnlyAsCloseAsTheyCanStandApart)
{
    using Drawer = void (GraphicsPort::*)(AxisProperty*);
    const Drawer drawers[] = {&GraphicsPort::DrawXYAxis, &GraphicsPort::DrawXYAxisNew, &GraphicsPort::DrawXYAxisDummy};
    struct Row {
        double step;
        size_t fewest, most;
    };
    // The plot is 400 pixels long on every side: 0.5 puts labels 20 pixels apart (all 21
    // come, 0.5 too, which the labels' whole-number format rounds to 0), 1/2000 twenty
    // thousand to the axis.
    const Row rows[] = {{0.5, 21, 21}, {10.0 / 20000, 20, 200}};
    for (const SideCase& side : {kSides[0], kSides[2]})
        for (Drawer draw : drawers)
            for (const Row& row : rows) {
                AxisPropertyItem* item = OnlySide(side.side);
                item->SetAxisTickType(kNoTicks, kNoTicks);
                item->SetStep(row.step);
                AxisCanvas canvas(600, 600, true, 100, 0, 0, 10, 10);
                DrawTraceCapture trace;
                ((*canvas.port).*draw)(property.get());
                const size_t labels = TextOrigins(trace).size();
                EXPECT_GE(labels, row.fewest) << side.name << " step " << row.step;
                EXPECT_LE(labels, row.most) << side.name << " step " << row.step;
                item->SetStep(2);
            }
}

// Ticks and grid lines of a step so fine that they would crowd many to a pixel come no
// closer than a pixel apart, in every drawer: twenty thousand positions along a 400-pixel
// axis cost at most a few lines per pixel of it (ticks, grid, minor and major), not one each.
TEST_F(AxisSideSteps, CrowdedTicksAndGridLinesComeAtMostAPixelApart)
{
    using Drawer = void (GraphicsPort::*)(AxisProperty*);
    const Drawer drawers[] = {&GraphicsPort::DrawXYAxis, &GraphicsPort::DrawXYAxisNew, &GraphicsPort::DrawXYAxisDummy};
    for (const SideCase& side : {kSides[0], kSides[2]})
        for (Drawer draw : drawers) {
            AxisPropertyItem* item = OnlySide(side.side);
            item->SetLabelState(0);
            item->SetAxisGridType(kSolidGrid, kSolidGrid);
            item->SetStep(10.0 / 20000);
            AxisCanvas canvas(600, 600, true, 100, 0, 0, 10, 10);
            DrawTraceCapture trace;
            ((*canvas.port).*draw)(property.get());
            size_t across = 0;
            for (const Segment& segment : StrokedSegments(trace))
                if (side.x ? segment.Vertical() : segment.Horizontal()) ++across;
            EXPECT_GE(across, 400u) << side.name;
            EXPECT_LE(across, 6u * 401u) << side.name;
            item->SetStep(2);
            item->SetAxisGridType(kNoGrid, kNoGrid);
            item->SetLabelState(1);
        }
}

// A walk that starts or stops far past the axis (a start or stop from a file) draws only
// the labels and ticks within an axis length of it: 20 pixels apart, three axis lengths
// hold at most 61, where the whole walk has over a thousand positions.
TEST_F(AxisSideSteps, LabelsAnchoredFarPastTheAxisAreNotDrawn)
{
    using Drawer = void (GraphicsPort::*)(AxisProperty*);
    const Drawer drawers[] = {&GraphicsPort::DrawXYAxis, &GraphicsPort::DrawXYAxisNew, &GraphicsPort::DrawXYAxisDummy};
    const double ends[][2] = {{-500, 10}, {0, 500}};
    for (const SideCase& side : {kSides[0], kSides[2]})
        for (Drawer draw : drawers)
            for (const auto& end : ends) {
                AxisPropertyItem* item = OnlySide(side.side);
                item->SetAxisTickType(kTicksOutward, kNoTicks);
                RGBColor axis = kMajorColour;
                item->SetAxisColor(&axis);
                item->SetStep(0.5);
                item->SetMinStart(end[0]);
                item->SetMaxStop(end[1]);
                AxisCanvas canvas(600, 600, true, 100, 0, 0, 10, 10);
                DrawTraceCapture trace;
                ((*canvas.port).*draw)(property.get());
                const size_t labels = TextOrigins(trace).size();
                size_t ticks = 0;
                for (const Segment& s : StrokedSegments(trace))
                    if (s.Is(kMajorColour) && (side.x ? s.Vertical() : s.Horizontal())) ++ticks;
                EXPECT_GE(labels, 20u) << side.name << " from " << end[0] << " to " << end[1];
                EXPECT_LE(labels, 61u) << side.name << " from " << end[0] << " to " << end[1];
                EXPECT_LE(ticks, 61u) << side.name << " from " << end[0] << " to " << end[1];
            }
}

// The finest step the four-axis drawer keeps (0.5 % of the range) with 255 minor ticks a step
// asks for fifty thousand minor ticks along a 400-pixel axis, between the majors and outward
// from the start and the stop to the axis ends: each walk draws at most one a pixel.
TEST_F(AxisSideSteps, MinorTicksOfAFineStepComeAtMostAPixelApart)
{
    for (const SideCase& side : {kSides[0], kSides[2]}) {
        AxisPropertyItem* item = OnlySide(side.side);
        item->SetLabelState(0);
        item->SetAxisTickType(kTicksInward, kTicksInward);
        item->SetAxisNumberOfMinorTicks(255);
        item->SetMin(0, 2);
        item->SetMax(10, 8);
        item->SetStep(0.05);
        AxisCanvas canvas(600, 600, true, 100, 0, 0, 10, 10);
        DrawTraceCapture trace;
        canvas.port->DrawXYAxis(property.get());
        EXPECT_EQ(item->GetStep(), 0.05) << side.name;
        size_t across = 0;
        for (const Segment& segment : StrokedSegments(trace))
            if (side.x ? segment.Vertical() : segment.Horizontal()) ++across;
        EXPECT_GE(across, 400u) << side.name;
        EXPECT_LE(across, 4u * 401u) << side.name;
    }
}

// Unrotated labels and the title (labels on) stand where the measured texts put them.
TEST_F(AxisSideSteps, UnrotatedLabelAndTitlePlacement)
{
    for (const SideCase& side : kSides) {
        AxisPropertyItem* item = OnlySide(side.side, 1);
        item->SetMinStart(4);
        item->SetMaxStop(4);
        AxisCanvas canvas(600, 600, false, 100, 0, 0, 10, 10);
        GraphicsPort* port = canvas.port;
        port->SetFont("Helvetica");
        port->SetTextSize(10);
        const int h = port->GetStringHeight("4"), w = port->GetStringWidth("4");
        port->SetTextSize(12);
        const int ht = port->GetStringHeight(item->GetPointerToTitle()), wt = port->GetStringWidth(item->GetPointerToTitle());
        DrawTraceCapture trace;
        port->DrawXYAxis(property.get());
        const auto origins = TextOrigins(trace);
        ASSERT_EQ(origins.size(), 2u) << side.name;
        const double tick = 10 * 3 * 0.01;   // range x tick length x 0.01
        double lh, lv, th, tv;               // expected device origins
        switch (side.side) {
        case kLowerXAxis:
            lh = canvas.DeviceX(4) + std::trunc(-0.5 * w), lv = canvas.DeviceY(-tick) + std::trunc(1.5 * h);
            th = canvas.DeviceX(5) + std::trunc(-0.5 * wt), tv = canvas.DeviceY(-tick) + std::trunc(1.5 * h + 1.5 * ht);
            break;
        case kUpperXAxis:
            lh = canvas.DeviceX(4) + std::trunc(-0.5 * w), lv = canvas.DeviceY(10 + tick) + std::trunc(-0.5 * h);
            th = canvas.DeviceX(5) + std::trunc(-0.5 * wt), tv = canvas.DeviceY(10 + tick) + std::trunc(-2.0 * ht);
            break;
        case kLeftYAxis:
            lh = canvas.DeviceX(-tick) + std::trunc(-w - 0.3 * h), lv = canvas.DeviceY(4) + std::trunc(0.5 * h);
            th = canvas.DeviceX(-tick) - w - h, tv = canvas.DeviceY(5) + std::trunc(0.5 * wt);
            break;
        default:
            lh = canvas.DeviceX(10 + tick) + std::trunc(0.5 * h), lv = canvas.DeviceY(4) + std::trunc(0.5 * h);
            th = canvas.DeviceX(10 + tick) + w + 2 * h, tv = canvas.DeviceY(5) + std::trunc(0.5 * wt);
            break;
        }
        EXPECT_NEAR(origins[0].h, lh, 1) << side.name;
        EXPECT_NEAR(origins[0].v, lv, 1) << side.name;
        EXPECT_NEAR(origins[1].h, th, 1) << side.name;
        EXPECT_NEAR(origins[1].v, tv, 1) << side.name;
    }
}

// Every second unrotated label of an X axis stands T lower (higher on the upper axis), and
// the lower title with it; rotated labels are never staggered on X sides.
TEST_F(AxisSideSteps, StaggeredLabels)
{
    for (const SideCase& side : kSides) {
        if (!side.x) continue;
        for (double angle : {0.0, 45.0}) {
            AxisPropertyItem* item = OnlySide(side.side);
            item->SetAlternateLabelPosition(1);
            item->SetAxisLabelFontAngle(angle);
            AxisCanvas canvas(600, 600, false, 100, 0, 0, 10, 10);
            canvas.port->SetFont("Helvetica");
            canvas.port->SetTextSize(10);
            const int T = (int)std::trunc(1.5 * canvas.port->GetStringHeight("4"));
            DrawTraceCapture trace;
            canvas.port->DrawXYAxis(property.get());
            const auto o = TextOrigins(trace);
            ASSERT_EQ(o.size(), 6u);
            const double shift = angle == 0 ? (side.side == kLowerXAxis ? T : -T) : 0;
            EXPECT_NEAR(o[1].v - o[0].v, shift, 1) << side.name << " " << angle;
            EXPECT_NEAR(o[2].v - o[0].v, 0, 1) << side.name << " " << angle;
        }
    }
}

// The title search: with reference mode 1 the title offset moves one unit at a time until
// the title reaches the reference point (or the nearer of the last two positions), stops
// at 100, and leaves mode 0 with the reached device position recorded.
TEST_F(AxisSideSteps, TitleReferenceSearch)
{
    for (const SideCase& side : kSides) {
        AxisPropertyItem* item = OnlySide(side.side, 1);
        AxisCanvas canvas(600, 600, false, 100, 0, 0, 10, 10);
        canvas.port->DrawXYAxis(property.get());
        const int32_t natural = item->GetTitleReferencePoint();
        // Towards the plot's outside on X sides means smaller device y for the upper title.
        const int32_t target = side.x ? natural - 30 : natural + 30;
        item->SetTitleReferenceMode(1);
        item->SetTitleReferencePoint(target);
        canvas.port->DrawXYAxis(property.get());
        EXPECT_EQ(item->GetTitleReferenceMode(), 0) << side.name;
        // One offset unit is 0.2 % of 300 pixels: the search lands within a pixel.
        EXPECT_NEAR(item->GetTitleReferencePoint(), target, 1) << side.name;
        int ox = 0, oy = 0;
        item->FillInTitleOffset(&ox, &oy);
        EXPECT_NE(side.x ? oy : ox, 0) << side.name;
        EXPECT_EQ(side.x ? ox : oy, 0) << side.name;

        // Out of reach: the offset stops at 100.
        item->SetTitleOffset(0, 0);
        item->SetTitleReferenceMode(1);
        item->SetTitleReferencePoint(side.x ? natural - 5000 : natural + 5000);
        canvas.port->DrawXYAxis(property.get());
        item->FillInTitleOffset(&ox, &oy);
        EXPECT_EQ(side.x ? oy : ox, 100) << side.name;
        EXPECT_EQ(item->GetTitleReferenceMode(), 0) << side.name;
        item->SetTitleOffset(0, 0);
    }
}

// Logarithmic ticks: majors at the decades from the rounded first exponent (start raised),
// minor ticks 2 to 9 of each decade, no minor labels beyond three decades.
TEST_F(AxisSideSteps, LogarithmicTicksAndLabels)
{
    struct Row {
        double start, stop;
        size_t majors, labels;
    };
    // 1 to 1000: 4 decades, 4 labels; start 2: first at 2; start 5: first at 10, and with
    // three decades the minor labels come (at least the three majors are drawn).
    const Row rows[] = {{1, 1000, 4, 4}, {2, 1000, 4, 4}, {5, 1000, 3, 3}};
    for (const SideCase& side : kSides)
        for (const Row& r : rows) {
            AxisPropertyItem* item = OnlySide(side.side);
            item->SetAxisScale(kLogAxisScale);
            item->SetMin(1, r.start);
            item->SetMax(1000, r.stop);
            RGBColor axis = kMajorColour;
            item->SetAxisColor(&axis);
            // The world across the axis is the companion's 0 to 10.
            AxisCanvas canvas(600, 600, true, 100, side.x ? 1 : 0, side.x ? 0 : 1, side.x ? 1000 : 10, side.x ? 10 : 1000);
            DrawTraceCapture trace;
            canvas.port->DrawXYAxis(property.get());
            size_t majors = 0;
            for (const Segment& s : StrokedSegments(trace))
                if (s.Is(kMajorColour) && (side.x ? s.Vertical() : s.Horizontal())) ++majors;
            EXPECT_EQ(majors, r.majors) << side.name << " " << r.start;
            // The right axis's minor labels follow its minor grid, which is off here.
            if (r.majors == 4 || side.side == kRightYAxis)
                EXPECT_EQ(TextOrigins(trace).size(), r.labels) << side.name << " " << r.start;
            else
                EXPECT_GT(TextOrigins(trace).size(), r.labels) << side.name << " " << r.start;
        }
    // Two decades: minor labels between them, kept apart on the device.
    for (const SideCase& side : kSides) {
        AxisPropertyItem* item = OnlySide(side.side);
        item->SetAxisScale(kLogAxisScale);
        item->SetMin(1);
        item->SetMax(100);
        item->SetMinorAxisGridType(kSolidGrid);   // the right axis's minor labels follow the minor grid
        AxisCanvas canvas(600, 600, true, 100, side.x ? 1 : 0, side.x ? 0 : 1, side.x ? 100 : 10, side.x ? 10 : 100);
        DrawTraceCapture trace;
        canvas.port->DrawXYAxis(property.get());
        const size_t texts = TextOrigins(trace).size();
        EXPECT_GT(texts, 3u) << side.name;
        EXPECT_LE(texts, 3u + 14u) << side.name;
    }
}

// Main axis types of the lower X and left Y axes against a companion range with and
// without zero; the upper and right axes always draw at their frame.
TEST_F(AxisSideSteps, MainAxisTypes)
{
    struct Row {
        int type;
        double companionMin;
        int skipLine;
        double lineAt;    // world position across the axis; NAN for no line
        int arrowFills;
    };
    const Row rows[] = {
        {0, -5, 0, NAN, 0}, {1, -5, 0, -5, 0}, {2, 5, 0, 5, 0},  {2, -5, 0, 0, 0},
        {3, -5, 0, 0, 1},   {3, -5, 1, NAN, 1}, {4, -5, 0, 3, 0}, {5, -5, 0, 3, 1},
    };
    for (const SideCase& side : kSides) {
        for (const Row& r : rows) {
            AxisPropertyItem* item = OnlySide(side.side);
            AxisPropertyItem* companion = items[side.x ? kLeftYAxis : kLowerXAxis];
            companion->SetMin(r.companionMin);
            companion->SetMax(20);
            item->SetMainAxisType(r.type);
            item->SetAxisSkipLineState(r.skipLine);
            item->SetAxisFixedPosition(3);
            item->SetAxisTickType(kNoTicks, kNoTicks);
            item->SetLabelState(0);
            AxisCanvas canvas(600, 600, true, 100, side.x ? 0 : r.companionMin, side.x ? r.companionMin : 0, side.x ? 10 : 20,
                              side.x ? 20 : 10);
            DrawTraceCapture trace;
            canvas.port->DrawXYAxis(property.get());
            std::vector<double> lines;
            for (const Segment& s : StrokedSegments(trace))
                if (s.Is(kAxisColour) && (side.x ? s.Horizontal() : s.Vertical())) lines.push_back(side.x ? s.y1 : s.x1);
            int fills = 0;
            for (const auto& e : trace.Entries()) fills += e.operation == "fill";
            const bool mainTypes = side.side == kLowerXAxis || side.side == kLeftYAxis;
            // The upper and right axes ignore the main axis type: a line at the frame.
            const double frame = side.side == kUpperXAxis || side.side == kRightYAxis ? 20 : r.companionMin;
            double expected = mainTypes ? r.lineAt : (r.skipLine ? NAN : frame);
            const int arrows = mainTypes ? r.arrowFills : 0;
            if (std::isnan(expected)) {
                EXPECT_TRUE(lines.empty()) << side.name << " type " << r.type;
            } else {
                ASSERT_EQ(lines.size(), 1u) << side.name << " type " << r.type;
                EXPECT_DOUBLE_EQ(lines[0], side.x ? canvas.DeviceY(expected) : canvas.DeviceX(expected))
                    << side.name << " type " << r.type;
            }
            EXPECT_EQ(fills, arrows) << side.name << " type " << r.type;
        }
        for (AxisPropertyItem* item : items) {
            item->SetMin(0);
            item->SetMax(10);
        }
    }
}

// Every drawn title and label is reported as a text box with its side's kind; the managed
// chart pane keeps them with the kind one lower (the kept, even codes).
TEST_F(AxisSideSteps, TextBoxesOfTitlesAndLabels)
{
    for (AxisPropertyItem* item : items) item->SetTitleState(1);
    TheApplicationChartPane()->InitiateChartPaneLabelAndTitleManagement(3);
    TheApplicationChartPane()->SetTheCurrentChartPaneID(3);
    AxisCanvas canvas(600, 600, true, 100, 0, 0, 10, 10);
    canvas.port->DrawXYAxis(property.get());
    std::map<int, int> kinds;
    TextBoxStructureStack* boxes = TheApplicationChartPane()->GetPointerToAxisLabelAndTitleSelectionTextBoxes();
    ASSERT_NE(boxes, nullptr);
    for (TextBoxStructure* box = boxes->GetFirst(); box; box = boxes->GetNext()) ++kinds[box->type];
    // Titles 1, 5, 9, 13 and labels 3, 7, 11, 15, six labels a side.
    EXPECT_EQ(kinds, (std::map<int, int>{{0, 1}, {2, 6}, {4, 1}, {6, 6}, {8, 1}, {10, 6}, {12, 1}, {14, 6}}));
}

TEST_F(AxisSideSteps, DelayedAxisLinesGoToTheirSlots)
{
    for (const SideCase& side : kSides) {
        AxisPropertyItem* item = OnlySide(side.side);
        item->SetDelayedAxisLineDrawing(1);
        AxisCanvas canvas(600, 600, true, 100, 0, 0, 10, 10);
        canvas.port->InitDelayedAxisDataRecord();
        DrawTraceCapture trace;
        canvas.port->DrawXYAxis(property.get());
        for (const Segment& s : StrokedSegments(trace)) EXPECT_FALSE(s.Is(kAxisColour) && (side.x ? s.Horizontal() : s.Vertical()));
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(canvas.port->GetDelayedAxisLine(slot)->stored != 0, slot == side.side) << side.name << " slot " << slot;
        item->SetDelayedAxisLineDrawing(0);
    }
}

}  // namespace
