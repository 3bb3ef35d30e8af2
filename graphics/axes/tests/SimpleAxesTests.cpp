// Simple boxed axes (labels, decimals by step, step repairs, degenerate boxes, X only,
// the unit scale at the base, titles), the colour scale (shown range, labels, the stall of
// a narrow range far from zero) and label start points, with a review picture of a small
// chart's boxed axes beside a colour scale.
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/axes/tests/AxisDrawFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

using namespace axis_draw_test;

namespace {

class SimpleAxes : public PrimitiveTest {
protected:
    // 400 x 300 canvas; the box drawn into its middle.
    SimpleAxes() = default;
    void Place(PrimitiveCanvas& canvas, double xmin, double ymin, double xmax, double ymax)
    {
        canvas.Place(longRect{60, 260, 80, 360});
        canvas.port->World(xmin, ymin, xmax, ymax);
    }
    // The X label texts expected at the trace's text positions of an X scale: each label
    // starts half its width left of its tick.
    static void ExpectXLabels(PrimitiveCanvas& canvas, const std::vector<TextAt>& texts, const std::vector<std::pair<double, std::string>>& labels,
                              double yEdge)
    {
        ASSERT_GE(texts.size(), labels.size());
        for (size_t i = 0; i < labels.size(); ++i) {
            int h, v;
            canvas.port->GetIntegerCoordinates(labels[i].first, yEdge, &h, &v);
            const int w = canvas.port->GetStringWidth(labels[i].second.c_str());
            EXPECT_EQ(texts[i].x, h - w / 2) << labels[i].second;
            EXPECT_EQ(texts[i].y, v - 9 - 3) << labels[i].second;
        }
    }
};

TEST_F(SimpleAxes, BoxWithNumberedTicks)
{
    PrimitiveCanvas canvas(400, 300, false);
    Place(canvas, 0, 0, 10, 100);
    DrawTraceCapture trace;
    canvas.port->DrawXYAxis(0, 0, 10, 100, 2, 25);
    canvas.port->FlushPort();
    std::vector<TextAt> texts = Texts(trace);
    ASSERT_EQ(texts.size(), 11u);
    ExpectXLabels(canvas, texts, {{0, "0"}, {2, "2"}, {4, "4"}, {6, "6"}, {8, "8"}, {10, "10"}}, 100);
    // Y labels top to bottom, their baselines at the ticks, right-aligned 3 pixels left of the tick end.
    const char* ys[5] = {"100", "75", "50", "25", "0"};
    for (int i = 0; i < 5; ++i) {
        int h, v;
        canvas.port->GetIntegerCoordinates(0, 100 - 25 * i, &h, &v);
        EXPECT_EQ(texts[6 + i].x, h - 9 - canvas.port->GetStringWidth(ys[i]) - 3) << ys[i];
        EXPECT_EQ(texts[6 + i].y, v);
    }
    // The axis box is stored in the port.
    const double* box = canvas.port->GetWorldAxisClipRect();
    EXPECT_EQ(box[2], 10);
    EXPECT_EQ(box[3], 100);
}

TEST_F(SimpleAxes, DecimalsFollowTheStepPassedIn)
{
    struct Case {
        double xmax, step;
        std::vector<std::pair<double, std::string>> first;
    };
    const Case cases[] = {
        {1, 0.05, {{0, "0.00"}, {0.05, "0.05"}, {0.1, "0.10"}}},
        {10, 0.5, {{0, "0.0"}, {0.5, "0.5"}, {1, "1.0"}}},
        {10, 0.01, {{0, "0.000"}, {0.5, "0.500"}}},   // repaired to 0.5, three decimals kept
        {10, 20, {{0, "0"}, {0.5, "0"}, {1, "1"}}},     // repaired to 0.5, no decimals
    };
    // A box wide enough for every label of these steps: labels that would touch are thinned.
    for (const Case& c : cases) {
        PrimitiveCanvas canvas(1200, 300, false);
        canvas.Place(longRect{60, 260, 80, 1160});
        canvas.port->World(0, 0, c.xmax, 100);
        DrawTraceCapture trace;
        canvas.port->DrawXYAxisXOnly(0, 0, c.xmax, 100, c.step, 25);
        std::vector<TextAt> texts = Texts(trace);
        ExpectXLabels(canvas, texts, c.first, 100);
    }
    // 2e7 uses the general format.
    PrimitiveCanvas canvas(400, 300, false);
    Place(canvas, 0, 0, 1e8, 100);
    DrawTraceCapture trace;
    canvas.port->DrawXYAxisXOnly(0, 0, 1e8, 100, 2e7, 25);
    char general[64];
    ::realtostr(general, sizeof general, 2e7);
    ExpectXLabels(canvas, Texts(trace), {{0, "0"}, {2e7, general}}, 100);
}

// Stepping up from -0.9 by 0.3 reaches -1.1e-16, not 0: the tick there reads "0.0".
TEST_F(SimpleAxes, ATickSteppedToZeroReadsZero)
{
    PrimitiveCanvas canvas(1200, 300, false);
    canvas.Place(longRect{60, 260, 80, 1160});
    canvas.port->World(-0.9, 0, 0.9, 100);
    DrawTraceCapture trace;
    canvas.port->DrawXYAxisXOnly(-0.9, 0, 0.9, 100, 0.3, 25);
    ExpectXLabels(canvas, Texts(trace), {{-0.9, "-0.9"}, {-0.6, "-0.6"}, {-0.3, "-0.3"}, {0, "0.0"}, {0.3, "0.3"}}, 100);
}

TEST_F(SimpleAxes, DegenerateBoxesAndStepsDrawTheBoxOnly)
{
    PrimitiveCanvas canvas(400, 300, false);
    Place(canvas, 4, 0, 7, 100);
    DrawTraceCapture trace;
    canvas.port->DrawXYAxis(5, 0, 5, 100, 1, 25);   // the box spans 5 to 6
    canvas.port->FlushPort();
    EXPECT_EQ(canvas.port->GetWorldAxisClipRect()[2], 6);
    trace.Clear();
    canvas.port->DrawXYAxis(0, 0, 10, 100, 0, 25);
    canvas.port->FlushPort();
    EXPECT_TRUE(Texts(trace).empty());
    EXPECT_EQ(Segments(trace).size(), 4u);
    trace.Clear();
    canvas.port->DrawXYAxisXOnly(0, 0, 10, 100, 2, 0);
    canvas.port->FlushPort();
    EXPECT_TRUE(Texts(trace).empty());
}

TEST_F(SimpleAxes, UnitScaleAtTheBaseAlwaysShowsFiveQuarters)
{
    PrimitiveCanvas canvas(400, 300, false);
    Place(canvas, 0, 0, 40, 100);
    DrawTraceCapture trace;
    canvas.port->DrawXYAxisWithUnitAxixAtBase(0, 0, 40, 100, 10, 50);
    std::vector<TextAt> texts = Texts(trace);
    ASSERT_EQ(texts.size(), 5u + 3u + 5u);
    const char* units[5] = {"0", "0.25", "0.5", "0.75", "1"};
    const int a = canvas.port->GetStringHeight(nullptr);
    for (int i = 0; i < 5; ++i) {
        int h, v;
        canvas.port->GetIntegerCoordinates(10.0 * i, 0, &h, &v);
        EXPECT_EQ(texts[8 + i].x, h - canvas.port->GetStringWidth(units[i]) / 2) << units[i];
        EXPECT_EQ(texts[8 + i].y, v + 9 + a + 3);
    }
}

TEST_F(SimpleAxes, ColourScaleShowsItsRangeAndEndsOnNarrowRanges)
{
    PrimitiveCanvas canvas(400, 300, false);
    canvas.port->World(0, 0, 100, 100);
    double lo = 0, hi = 0;
    DrawTraceCapture trace;
    // An automatic range more than 1.5 times too wide: exactly vmin to vmax in quarters.
    double vmin = 0, vmax = 0;
    for (auto [a, b] : {std::pair{0.95, 1.05}, {9.9, 10.1}, {0.51, 0.52}, {101.0, 102.0}, {0.3, 0.71}}) {
        double alo, ahi, astep;
        AutoAxis().get_autorange(a, b, &alo, &ahi, &astep);
        if (ahi - alo > 1.5 * (b - a)) {
            vmin = a;
            vmax = b;
            break;
        }
    }
    ASSERT_LT(vmin, vmax);
    canvas.port->DrawColorScale(vmin, vmax, 10, 20, 10, 90, 1, &lo, &hi);
    EXPECT_EQ(lo, vmin);
    EXPECT_EQ(hi, vmax);
    EXPECT_EQ(Texts(trace).size(), 5u);
    // Far from zero the step is below the spacing of doubles: the labels stop.
    const auto start = std::chrono::steady_clock::now();
    trace.Clear();
    canvas.port->DrawColorScale(1e15 - 1e-3, 1e15 + 1e-3, 10, 20, 10, 90, 0, &lo, &hi);
    EXPECT_LE(Texts(trace).size(), 1000u);
    canvas.port->DrawColorScale(std::nan(""), 1, 10, 20, 10, 90, 0, &lo, &hi);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    // A bar of no height puts every value at its one end: its labels are still the values
    // from lo to hi, as many as a tall bar's, not a thousand drawn over each other.
    for (auto [a, b] : {std::pair{0.0, 0.0}, {0.0, 47.0}, {-3.2, 47.5}}) {
        SCOPED_TRACE(std::to_string(a) + " to " + std::to_string(b));
        trace.Clear();
        canvas.port->DrawColorScale(a, b, 10, 20, 10, 90, 1, &lo, &hi);
        const size_t tall = Texts(trace).size();
        trace.Clear();
        canvas.port->DrawColorScale(a, b, 10, 20, 50, 50, 1, &lo, &hi);
        EXPECT_GE(tall, 5u);
        EXPECT_EQ(Texts(trace).size(), tall);
    }
}

// The labels walk from the y0 end of the scale to the y1 end whichever of the two is given
// higher and whichever way the Y axis runs: each value of the shown range's steps, its
// number 7 pixels right of the bar's edge on the row of its place along the bar.
TEST_F(SimpleAxes, ColourScaleLabelsTheSameValuesWithItsEndsEitherWayRound)
{
    PrimitiveCanvas canvas(400, 300, false);
    double lo, hi, step;
    AutoAxis().get_autorange(0, 47, &lo, &hi, &step);  // 0 to 50 by 10
    ASSERT_LE(hi - lo, 1.5 * 47);
    const int expected = static_cast<int>(std::lround((hi - lo) / step)) + 1;
    struct Case {
        double y0, y1;
        int reversedY;
    };
    const Case cases[] = {{10, 90, 0}, {90, 10, 0}, {10, 90, 1}, {90, 10, 1}};
    for (int k = 0; k < 4; ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(std::to_string(c.y0) + " to " + std::to_string(c.y1) + (c.reversedY ? ", Y reversed" : ""));
        const double x0 = 5 + 25 * k, x1 = x0 + 5;  // side by side in the review picture
        canvas.port->World(0, 0, 100, 100);
        canvas.port->AxisOrientation(0, c.reversedY);
        DrawTraceCapture trace;
        double shownLo = 0, shownHi = 0;
        canvas.port->DrawColorScale(0, 47, x0, x1, c.y0, c.y1, 1, &shownLo, &shownHi);
        EXPECT_EQ(shownLo, lo);
        EXPECT_EQ(shownHi, hi);
        const std::vector<TextAt> texts = Texts(trace);
        ASSERT_EQ(static_cast<int>(texts.size()), expected);
        const double e = (c.y1 - c.y0) / 512;
        for (int i = 0; i < expected; ++i) {
            const double value = lo + i * step;
            int h, v;
            canvas.port->GetIntegerCoordinates(x1, c.y0 + e + (value - lo) / (hi - lo) * (c.y1 - c.y0 - 2 * e), &h, &v);
            EXPECT_EQ(texts[i].x, h + 7) << value;
            EXPECT_EQ(texts[i].y, v) << value;
        }
        // The lowest value's number at the y0 end, the highest's at the y1 end.
        int h0, v0, h1, v1;
        canvas.port->GetIntegerCoordinates(x1, c.y0, &h0, &v0);
        canvas.port->GetIntegerCoordinates(x1, c.y1, &h1, &v1);
        EXPECT_LE(std::abs(texts.front().y - v0), 1);
        EXPECT_LE(std::abs(texts.back().y - v1), 1);
    }
    canvas.Snapshot(ReviewPath("colour_scales_either_way_round").c_str());
    canvas.port->AxisOrientation(0, 0);
}

TEST_F(SimpleAxes, WalksThatCannotEndDrawTheBoxOnly)
{
    PrimitiveCanvas canvas(400, 300, false);
    canvas.port->World(0, 0, 100, 100);
    const auto start = std::chrono::steady_clock::now();
    DrawTraceCapture trace;
    canvas.port->DrawXYAxis(-INFINITY, 0, 10, 100, 1, 10);
    canvas.port->DrawXYAxis(-1e300, -1e300, 1e300, 1e300, 1e-300, 1e-300);
    canvas.port->DrawXYAxis(1e15, 0, 1e15 + 1, 100, 1e-3, 10);
    canvas.port->DrawXYAxis(0, 0, 10, 100, std::nan(""), 10);
    EXPECT_LT(Texts(trace).size(), 100u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

TEST_F(SimpleAxes, LabelStartPoints)
{
    GraphicsPort port(longRect{0, 100, 0, 100});
    port.World(0, 0, 10, 100);
    AxisProperty p;
    FillFour(&p, 0, 10, 1, 0, 100, 10);
    for (AxisPropertyItem* item : {p.GetLowerXAxis(), p.GetUpperXAxis(), p.GetLeftYAxis(), p.GetRightYAxis()}) {
        item->SetTickLengths(3, 1);
        item->SetTickLengthScaler(1);
    }
    double along = -1;
    EXPECT_DOUBLE_EQ(port.GetLabelStartPoint(&p, 1, &along), -3);
    EXPECT_DOUBLE_EQ(along, 0);
    EXPECT_DOUBLE_EQ(port.GetLabelStartPoint(&p, 3, &along), 103);
    EXPECT_DOUBLE_EQ(port.GetLabelStartPoint(&p, 2, &along), -0.3);
    // Axis numbers count differently from the side numbers: 7 answers for the right Y.
    p.GetRightYAxis()->SetAxisOffset(50);   // 0.1 of the X range
    EXPECT_DOUBLE_EQ(port.GetLabelStartPoint(&p, 7, &along), 10 + 1 + 0.3);
    EXPECT_DOUBLE_EQ(port.GetLabelStartPoint(&p, 4, &along), 10 + 1 + 0.3);
    // Label and title offsets; reversed Y moves the other way.
    p.GetLowerXAxis()->SetLabelOffset(100, 50);
    p.GetLowerXAxis()->SetTitleOffset(10, 20);
    double tx = 0, ty = 0;
    EXPECT_DOUBLE_EQ(port.GetLabelStartPoint(&p, 1, &along, &tx, &ty), -3 + 50 * 0.002 * 100);
    EXPECT_DOUBLE_EQ(along, 100 * 0.002 * 10);
    EXPECT_DOUBLE_EQ(tx, 10 * 0.002 * 10);
    EXPECT_DOUBLE_EQ(ty, 20 * 0.002 * 100);
    port.AxisOrientation(0, 1);
    EXPECT_DOUBLE_EQ(port.GetLabelStartPoint(&p, 1, &along), 100 + 3 - 50 * 0.002 * 100);
    // Missing items give the undefined value.
    AxisProperty partial;
    partial.InsertLowerXAxis(Item(0, 10, 1));
    EXPECT_EQ(port.GetLabelStartPoint(&partial, 1, &along), UNDEFINED_VALUE);
}

TEST_F(SimpleAxes, ReviewPictureOfASmallChartWithAColourScale)
{
    for (bool quartz : {false, true}) {
        PrimitiveCanvas canvas(800, 600, quartz);
        canvas.Place(longRect{80, 520, 100, 560});
        canvas.port->World(0, 0, 10, 100);
        canvas.port->SetFont("Helvetica");
        canvas.port->SetTextSize(10);
        canvas.port->DrawXYAxis(0, 0, 10, 100, 2, 25, const_cast<char*>("Grain size (mm)"), const_cast<char*>("Frequency"));
        canvas.port->RGBForeColor(&kBlue);
        canvas.port->FillSquare(2, 0, 4, 60);
        canvas.port->FillSquare(4, 0, 6, 85);
        canvas.port->FillSquare(6, 0, 8, 40);
        canvas.Place(longRect{80, 520, 620, 660});
        canvas.port->World(0, 0, 1, 1);
        double lo, hi;
        canvas.port->DrawColorScale(-3.2, 47.5, 0, 1, 0, 1, 1, &lo, &hi);
        canvas.Snapshot(quartz ? ReviewPath("small_chart_quartz").c_str() : ReviewPath("small_chart_quickdraw").c_str());
        // The box frame at the plot's left edge, and a colour band inside the scale.
        canvas.Place(longRect{80, 520, 100, 560});
        canvas.port->World(0, 0, 10, 100);
        int h, v;
        canvas.port->GetIntegerCoordinates(0, 50, &h, &v);
        EXPECT_FALSE(canvas.White(h, v));
        EXPECT_TRUE(canvas.White(h + 40, v - 150));
        EXPECT_FALSE(canvas.White(640, 300));
    }
}

}   // namespace
