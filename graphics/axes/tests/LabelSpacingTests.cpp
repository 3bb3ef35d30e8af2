// Axis labels never touch: the boxes and their touching test, the stride of a walk, and a
// table of drawn axes (numbers, dates, logarithmic, rotated and staggered labels, narrow
// and wide panes, steps far finer than the labels) whose drawn labels, read back from the
// draw trace with their extents, have no two boxes that meet; the user's skip still counts.
#include "graphics/axes/draw/LabelSpacing.h"
#include "graphics/axes/tests/AxisDrawingCanvas.h"
#include "model/worksheet/VariableDescription.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace axis_test;
using axis_draw::LabelBox;
using axis_draw::LabelBoxAt;
using axis_draw::LabelBoxesTouch;

namespace {

// The boxes of the texts drawn, from the trace's origin, angle and extent of each text (a
// Quartz context, y up: flipped to y down so that the boxes are made as the drawers make
// theirs).
std::vector<LabelBox> DrawnTextBoxes(const DrawTraceCapture& trace)
{
    std::vector<LabelBox> out;
    for (const auto& e : trace.Entries())
        if (e.operation == "ATSUDrawText" && e.arguments.size() >= 6)
            out.push_back(LabelBoxAt(e.arguments[0], -e.arguments[1], e.arguments[2], e.arguments[3], e.arguments[4],
                                     e.arguments[5] - e.arguments[4]));
    return out;
}

// The first pair of boxes that meet, as text; empty when none do.
std::string FirstMeetingPair(const std::vector<LabelBox>& boxes)
{
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            if (LabelBoxesTouch(boxes[i], boxes[j], 0))
                return "labels " + std::to_string(i) + " and " + std::to_string(j) + " of " +
                       std::to_string(boxes.size()) + " at (" + std::to_string(boxes[i].x[0]) + ", " +
                       std::to_string(boxes[i].y[0]) + ") and (" + std::to_string(boxes[j].x[0]) + ", " +
                       std::to_string(boxes[j].y[0]) + ")";
    return "";
}

}  // namespace

// Boxes meet when no line parts them by the gap: side by side, one above the other, turned
// alike or crossing.
TEST(LabelSpacing, BoxesTouchUnlessALinePartsThem)
{
    struct Case {
        LabelBox a, b;
        double gap;
        bool touch;
        const char* what;
    } cases[] = {
        {LabelBoxAt(0, 0, 0, 40, 10, 2), LabelBoxAt(45, 0, 0, 40, 10, 2), 3, false, "5 apart in a row"},
        {LabelBoxAt(0, 0, 0, 40, 10, 2), LabelBoxAt(42, 0, 0, 40, 10, 2), 3, true, "2 apart, gap 3"},
        {LabelBoxAt(0, 0, 0, 40, 10, 2), LabelBoxAt(20, 0, 0, 40, 10, 2), 0, true, "overlapping"},
        {LabelBoxAt(0, 0, 0, 40, 10, 2), LabelBoxAt(0, 20, 0, 40, 10, 2), 3, false, "rows 8 apart"},
        {LabelBoxAt(0, 0, 90, 40, 10, 2), LabelBoxAt(16, 0, 90, 40, 10, 2), 3, false, "upright, 16 apart"},
        {LabelBoxAt(0, 0, 90, 40, 10, 2), LabelBoxAt(10, 0, 90, 40, 10, 2), 3, true, "upright, 10 apart"},
        // Turned 45 degrees, 20 pixels apart along x: 14 across the text, 12 high.
        {LabelBoxAt(0, 0, 45, 60, 10, 2), LabelBoxAt(20, 0, 45, 60, 10, 2), 1, false, "slanted, 20 apart"},
        {LabelBoxAt(0, 0, 45, 60, 10, 2), LabelBoxAt(12, 0, 45, 60, 10, 2), 1, true, "slanted, 12 apart"},
        {LabelBoxAt(0, 0, 0, 40, 10, 2), LabelBoxAt(10, 20, 90, 40, 10, 2), 0, true, "crossing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabelBoxesTouch(c.a, c.b, c.gap), c.touch) << c.what;
        EXPECT_EQ(LabelBoxesTouch(c.b, c.a, c.gap), c.touch) << c.what << ", the other way round";
    }
}

// A uniform walk of labels wider than its pace draws every k-th, k the least that parts
// them; the stride is found in a few offers, not by measuring every candidate.
TEST(LabelSpacing, AWalkDrawsEveryKthLabel)
{
    struct Case {
        double pace, width;
        long stride;
    } cases[] = {{50, 40, 1}, {30, 40, 2}, {10, 40, 5}, {0.01, 40, 4300}};
    for (const Case& c : cases) {
        axis_draw::LabelSpacing walk(3, true);
        std::vector<long> drawn;
        long offered = 0;
        for (long i = 0; i < 100000 && drawn.size() < 4; ++i) {
            if (!walk.OnStride(i)) continue;
            ++offered;
            if (walk.Admit(i, LabelBoxAt(i * c.pace, 0, 0, c.width, 10, 2))) drawn.push_back(i);
        }
        ASSERT_EQ(drawn.size(), 4u) << c.pace;
        for (size_t k = 1; k < drawn.size(); ++k) EXPECT_EQ(drawn[k] - drawn[k - 1], c.stride) << c.pace;
        EXPECT_LE(offered, 12) << c.pace;
    }
}

// A label angle that is not a finite number (from a file) leaves the text unturned when
// it is drawn; its box is the unturned one, so the walk draws and spaces such labels.
TEST(LabelSpacing, ALabelAtAnAngleOfNoNumberHasTheBoxOfAnUnturnedOne)
{
    const LabelBox flat = LabelBoxAt(10, 20, 0, 30, 8, 2);
    for (double angle : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        const LabelBox box = LabelBoxAt(10, 20, angle, 30, 8, 2);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(box.x[i], flat.x[i]) << angle;
            EXPECT_EQ(box.y[i], flat.y[i]) << angle;
        }
    }
    axis_draw::LabelSpacing walk(3, true);
    long drawn = 0;
    for (long i = 0; i < 10; ++i)
        if (walk.OnStride(i) && walk.Admit(i, LabelBoxAt(50.0 * i, 0, std::nan(""), 30, 8, 2))) ++drawn;
    EXPECT_EQ(drawn, 10);
}

// Behind another axis's label (a box over the first 100 pixels), the walk looks for its
// first label clear of it. Candidates 2 pixels apart are each tried, and the first clear
// one is drawn; a walk of 100,000 candidates 500 to a pixel passes over most of those on
// each spot it is turned away from, and draws one of the first on the first clear pixel.
TEST(LabelSpacing, BehindAnotherAxissLabelAWalkFinerThanAPixelTriesFewCandidatesASpot)
{
    const std::vector<LabelBox> other{LabelBoxAt(0, 0, 0, 100, 10, 2)};
    struct Case {
        double pace;
        long firstDrawnFrom, firstDrawnTo, mostOffered;
    } cases[] = {{2, 52, 52, 53}, {0.002, 51500, 52000, 2000}};
    for (const Case& c : cases) {
        axis_draw::LabelSpacing walk(3, true);
        walk.Avoid(&other);
        long offered = 0, first = -1;
        for (long i = 0; i < 100000 && first < 0; ++i) {
            if (!walk.OnStride(i)) continue;
            ++offered;
            if (walk.Admit(i, LabelBoxAt(i * c.pace, 0, 0, 10, 10, 2))) first = i;
        }
        EXPECT_GE(first, c.firstDrawnFrom) << c.pace;
        EXPECT_LE(first, c.firstDrawnTo) << c.pace;
        EXPECT_LE(offered, c.mostOffered) << c.pace;
    }
}

// After a first label, 100,000 candidates on one spot, long labels turned by 60 degrees and
// longer than the first, so that their centres stand 25 pixels from its centre and the
// pace from the first label looks like a walk: few are tried, and none is drawn.
TEST(LabelSpacing, CandidatesOnOneSpotAfterTheFirstLabelAreTriedFewTimes)
{
    axis_draw::LabelSpacing walk(3, true);
    ASSERT_TRUE(walk.Admit(0, LabelBoxAt(0, 0, 60, 1000, 10, 2)));
    long offered = 0, drawn = 0;
    for (long i = 1; i < 100000; ++i) {
        if (!walk.OnStride(i)) continue;
        ++offered;
        if (walk.Admit(i, LabelBoxAt(0, 0, 60, 1100, 10, 2))) ++drawn;
    }
    EXPECT_EQ(drawn, 0);
    EXPECT_LE(offered, 40);
}

// Labels that widen along the walk (0, 5 … 100 at 12 pixels a step, 8 pixels a digit):
// the stride the wide ones need holds from the first label, so the labels drawn stand
// evenly (0, 10, 20 …), where a stride grown on the way left the narrow ones closer
// (0, 5, 10, 20 …). Nothing is drawn while the walk is rehearsed.
TEST(LabelSpacing, AnEvenWalkKeepsTheStrideItSettlesOnFromTheFirstLabel)
{
    axis_draw::LabelSpacing walk(3, true);
    std::vector<long> drawn;
    int passes = 0;
    walk.Evenly([&] {
        ++passes;
        drawn.clear();
        for (long i = 0; i <= 20; ++i) {
            if (!walk.OnStride(i)) continue;
            const double width = 8.0 * static_cast<double>(std::to_string(5 * i).size());
            if (walk.Admit(i, LabelBoxAt(12.0 * i, 0, 0, width, 10, 2)) && !walk.Rehearsing()) drawn.push_back(i);
        }
    });
    EXPECT_EQ(passes, 3) << "a rehearsal that grows the stride, one that keeps it, the drawing pass";
    EXPECT_FALSE(walk.Rehearsing());
    EXPECT_EQ(drawn, (std::vector<long>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}));
    EXPECT_EQ(walk.Drawn().size(), drawn.size()) << "only the drawing pass's labels are handed on";

    // A walk whose labels all fit is rehearsed once and drawn at every position.
    axis_draw::LabelSpacing roomy(3, true);
    passes = 0;
    long admitted = 0;
    roomy.Evenly([&] {
        ++passes;
        admitted = 0;
        for (long i = 0; i <= 20; ++i)
            if (roomy.OnStride(i) && roomy.Admit(i, LabelBoxAt(40.0 * i, 0, 0, 24, 10, 2))) ++admitted;
    });
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(admitted, 21);
}

// A table of axes drawn by the four-axis drawer: the lower X and left Y sides of each, with
// the labels of every side read back from the trace; no two meet.
TEST_F(AxisDrawingTest, DrawnAxisLabelsNeverMeet)
{
    const double kYear = 365.25 * 86400;
    struct Row {
        const char* what;
        int width;
        double xmin, xmax, xstep;
        int decimals, kind, formatFlags;
        bool logarithmic;
        double angle;
        bool staggered;
    } rows[] = {
        {"thousands, two decimals, wide", 1200, 0, 10000, 250, 2, 1, 0, false, 0, false},
        {"thousands, two decimals, narrow", 260, 0, 10000, 250, 2, 1, 0, false, 0, false},
        {"years 1950 to 2010, narrow", 300, 46 * kYear, 106 * kYear, kYear, 0, 12, 6, false, 0, false},
        {"years 1950 to 2010, wide", 1200, 46 * kYear, 106 * kYear, kYear, 0, 12, 6, false, 0, false},
        {"logarithmic, twelve decades, narrow", 220, 1, 1e12, 1, 0, 1, 0, true, 0, false},
        {"logarithmic, three decades", 500, 1, 1000, 1, 1, 1, 0, true, 0, false},
        {"rotated 45, fine step", 400, 0, 1000, 5, 2, 1, 0, false, 45, false},
        {"rotated 90, fine step", 400, 0, 1000, 2, 2, 1, 0, false, 90, false},
        {"rotated -30", 400, 0, 1000, 10, 2, 1, 0, false, -30, false},
        {"staggered", 300, 0, 10000, 250, 2, 1, 0, false, 0, true},
        {"a step far finer than a pixel", 600, 0, 1, 1e-5, 5, 1, 0, false, 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        property = MakePlainDescription();
        lx = property->GetLowerXAxis();
        ly = property->GetLeftYAxis();
        property->GetUpperXAxis()->SetAxisState(0);
        property->GetRightYAxis()->SetAxisState(0);
        for (AxisPropertyItem* item : {lx, ly}) {
            item->SetTitleState(0);
            item->SetAxisGridType(kNoGrid, kNoGrid);
        }
        lx->SetMin(row.xmin);
        lx->SetMax(row.xmax);
        lx->SetStep(row.xstep);
        lx->SetMinStart(row.xmin);
        lx->SetMaxStop(row.xmax);
        lx->SetAxisScale(row.logarithmic ? kLogAxisScale : kLinearAxisScale);
        lx->SetAxisFontAngles(row.angle, 0);
        lx->SetAlternateLabelPosition(row.staggered);
        VariableFormatRec format;
        format.decimals = row.decimals;
        format.kind = row.kind;
        format.formatFlags = static_cast<uint8_t>(row.formatFlags);
        lx->SetVariableFormat(&format);
        // The Y side: a narrow pane's height, values with two decimals at a fine step.
        ly->SetMin(0);
        ly->SetMax(5000);
        ly->SetStep(row.width < 400 ? 50 : 500);
        ly->SetMinStart(0);
        ly->SetMaxStop(5000);
        format.decimals = 2;
        format.kind = kMenuNumber;
        format.formatFlags = 0;
        ly->SetVariableFormat(&format);
        const int height = row.width < 400 ? 220 : 700;
        AxisCanvas canvas(row.width + 160, height, true, 80, row.xmin, 0, row.xmax, 5000);
        DrawTraceCapture trace;
        canvas.port->DrawXYAxis(property.get());
        const std::vector<LabelBox> boxes = DrawnTextBoxes(trace);
        EXPECT_GE(boxes.size(), 4u) << "labels are drawn";
        EXPECT_EQ(FirstMeetingPair(boxes), "");
    }
}

// An axis whose labels widen along it (0 … 100 by 5, or a user maximum of 1000 by 50) and
// must be thinned: at every pane width the labels drawn stand at one spacing from the
// first to the last (their centres, as the drawer anchors them), never closer at the narrow
// start than further on.
TEST_F(AxisDrawingTest, ThinnedLabelsStandEvenlyWhenTheyWidenAlongTheAxis)
{
    property->GetUpperXAxis()->SetAxisState(0);
    property->GetRightYAxis()->SetAxisState(0);
    ly->SetAxisState(0);
    lx->SetTitleState(0);
    for (const double maximum : {100.0, 1000.0}) {
        lx->SetMin(0);
        lx->SetMax(maximum);
        lx->SetStep(maximum / 20);
        lx->SetMinStart(0);
        lx->SetMaxStop(maximum);
        for (int width = 100; width <= 420; width += 20) {
            SCOPED_TRACE("maximum " + std::to_string(maximum) + ", width " + std::to_string(width));
            AxisCanvas canvas(width + 160, 300, true, 80, 0, 0, maximum, 100);
            DrawTraceCapture trace;
            canvas.port->DrawXYAxis(property.get());
            if (maximum == 100 && width == 140) canvas.Snapshot(ReviewPicturePath("axis-labels-thinned-evenly.png").c_str());
            std::vector<double> centres;
            for (const auto& e : trace.Entries())
                if (e.operation == "ATSUDrawText" && e.arguments.size() >= 4)
                    centres.push_back(e.arguments[0] + e.arguments[3] / 2);
            ASSERT_GE(centres.size(), 2u);
            std::sort(centres.begin(), centres.end());
            for (size_t i = 2; i < centres.size(); ++i)
                EXPECT_NEAR(centres[i] - centres[i - 1], centres[1] - centres[0], 1.5) << "label " << i;
        }
    }
}

// The user's own skip keeps its meaning: every second label of a walk that has room for all
// is every second, and the spacing thins only the labels the skip lets through.
TEST_F(AxisDrawingTest, TheUsersSkipStillCounts)
{
    property->GetUpperXAxis()->SetAxisState(0);
    property->GetRightYAxis()->SetAxisState(0);
    ly->SetAxisState(0);
    lx->SetTitleState(0);
    lx->SetSkipEveryWhichLabel(2);
    AxisCanvas canvas(1000, 400, true, 80, 0, 0, 10, 100);
    DrawTraceCapture trace;
    canvas.port->DrawXYAxis(property.get());
    // 0, 4 and 8 of the labels 0, 2 … 10.
    EXPECT_EQ(TextOrigins(trace).size(), 3u);
}
