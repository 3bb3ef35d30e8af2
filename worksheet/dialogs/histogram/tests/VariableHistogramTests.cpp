// The property sheet's histogram drawn into a window's surface and probed pixel by pixel:
// the classes and their widths, the single-value text, too few bars, the cumulative curve's
// end, the marker clipped to the rectangle and the value labels inside the pane.
#include "app/window/testing/ApplicationTest.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "worksheet/dialogs/histogram/VariableHistogram.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kHistogramFill = 0xEAD175;   // the sheet's bar colour, 8 bits a channel

class VariableHistogramTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        Rect content{100, 100, 100 + kHeight, 100 + kWidth};
        ASSERT_EQ(CreateNewWindow(kPlainWindowClass, 0, &content, &window), noErr);
        port = GetWindowPort(window);
    }
    void TearDown() override
    {
        if (window) DisposeWindow(window);
        DisplayApplicationTest::TearDown();
    }
    void Clear()
    {
        GrafPtr previous = nullptr;
        GetPort(&previous);
        SetPort(port);
        Rect all{0, 0, kHeight, kWidth};
        RGBColor white{65535, 65535, 65535};
        RGBForeColor(&white);
        PaintRect(&all);
        RGBColor black{0, 0, 0};
        RGBForeColor(&black);
        SetPort(previous);
    }
    void Draw(std::vector<double> values, long bars, double marker = UNDEFINED_VALUE, bool curves = true,
              const double* ascending = nullptr)
    {
        Clear();
        RGBColor fill{0xEADC, 0xD155, 0x756E}, frame{0, 0, 0}, curve{36863, 36863, 36863};
        double mean = 0, sumSquares = 0;
        for (double v : values) mean += v;
        mean /= static_cast<double>(values.size());
        for (double v : values) sumSquares += (v - mean) * (v - mean);
        const double deviation = values.size() > 1 ? std::sqrt(sumSquares / static_cast<double>(values.size() - 1)) : 0;
        DrawUnivariateHistogramVerticalQuartz(values.data(), static_cast<long>(values.size()), bars, &fill, nullptr,
                                              &frame, curves ? &curve : nullptr, &pane, window, deviation, mean, marker,
                                              ascending);
    }
    uint32_t Pixel(int h, int v) { return ProbePortPixel(port, h, v) & 0xFFFFFF; }
    // How many pixels of the area pass the test.
    long Count(int left, int top, int right, int bottom, const std::function<bool(uint32_t)>& test)
    {
        long n = 0;
        for (int v = top; v < bottom; ++v)
            for (int h = left; h < right; ++h)
                if (test(Pixel(h, v))) ++n;
        return n;
    }
    static bool Dark(uint32_t p) { return ((p >> 16) & 0xFF) < 100 && ((p >> 8) & 0xFF) < 100 && (p & 0xFF) < 100; }
    static bool Blue(uint32_t p) { return (p & 0xFF) > 120 && ((p >> 16) & 0xFF) < 60; }
    static bool NotWhite(uint32_t p) { return p != 0xFFFFFF; }
    // The ranges the axes take for a span of values and counts from 0 to countHigh.
    struct Ranges {
        double cmin = 0, cmax = 0, vmin = 0, vmax = 0;
    };
    static Ranges AxisRanges(double valueLow, double valueHigh, double countHigh)
    {
        AutoAxis axis;
        Ranges r;
        double vstep = 0, cstep = 0;
        axis.get_autorange(valueLow, valueHigh, &r.vmin, &r.vmax, &vstep);
        axis.get_autorange(0, countHigh, &r.cmin, &r.cmax, &cstep);
        return r;
    }
    // A device point of the histogram's world for the ranges.
    Point At(double count, double value, const Ranges& r)
    {
        const double cmin = r.cmin, cmax = r.cmax, vmin = r.vmin, vmax = r.vmax;
        GraphicsPort mapping(pane);
        mapping.World(cmin - (cmax - cmin) / 2.5, vmin - (vmax - vmin) / 10, cmax + (cmax - cmin) / 12,
                      vmax + (vmax - vmin) / 10);
        int h = 0, v = 0;
        mapping.GetIntegerCoordinates(count, value, &h, &v);
        return Point{static_cast<int16_t>(v), static_cast<int16_t>(h)};
    }

    static constexpr int kWidth = 340, kHeight = 260;
    longRect pane{20, 240, 20, 320};   // top, bottom, left, right
    WindowRef window = nullptr;
    CGrafPtr port = nullptr;
};

TEST_F(VariableHistogramTest, FourValuesInTenClassesLeaveTheClassesBetweenThemEmpty)
{
    Draw({1, 2, 3, 4}, 10, UNDEFINED_VALUE, false);
    const Ranges r = AxisRanges(1 - 3.0 / 11, 4 + 3.0 / 11, 1);
    const double w = 1.0 / 3;
    // Along the count axis at half a count: classes 0, 3, 6 and 9 (the values 1 to 4) are
    // filled, the six between them are not.
    for (int k = 0; k < 10; ++k) {
        const Point p = At(0.5, 1 + k * w, r);
        const bool filled = k % 3 == 0;
        EXPECT_EQ(Pixel(p.h, p.v) == kHistogramFill, filled) << "class " << k << " at " << p.h << "," << p.v;
    }
    // The bar of class 3 spans half a class width either side of 2, no more.
    const Point inside = At(0.5, 2 + w * 0.4, r);
    const Point outside = At(0.5, 2 + w * 0.6, r);
    EXPECT_EQ(Pixel(inside.h, inside.v), kHistogramFill);
    EXPECT_NE(Pixel(outside.h, outside.v), kHistogramFill);
    // With the curves: the value labels land in the left margin, inside the pane.
    Draw({1, 2, 3, 4}, 10);
    const Point axisCorner = At(r.cmin, r.vmin, r);
    EXPECT_GT(Count(pane.left, pane.top, axisCorner.h - 3, pane.bottom, Dark), 20);
    // Nothing outside the pane.
    EXPECT_EQ(Count(0, 0, kWidth, pane.top, NotWhite), 0);
    EXPECT_EQ(Count(0, pane.bottom, kWidth, kHeight, NotWhite), 0);
    SnapshotWindowToPNG(window, ReviewPicturePath("variable-histogram-four-values.png").c_str());
}

TEST_F(VariableHistogramTest, TwoValuesInTwoBarsAreCentredOnTheValues)
{
    Draw({10, 10, 10, 20}, 2, UNDEFINED_VALUE, false);
    const Ranges r = AxisRanges(10 - 10.0 / 3, 20 + 10.0 / 3, 3);
    // w = 10: the bar of 10 reaches from 5 to 15 and is three counts long, the bar of 20 one.
    for (double value : {6.0, 14.0}) {
        const Point p = At(2.5, value, r);
        EXPECT_EQ(Pixel(p.h, p.v), kHistogramFill) << value;
    }
    const Point longEnd = At(3.3, 10, r);
    EXPECT_NE(Pixel(longEnd.h, longEnd.v), kHistogramFill);
    const Point shortBar = At(0.5, 20, r);
    const Point shortEnd = At(1.3, 20, r);
    EXPECT_EQ(Pixel(shortBar.h, shortBar.v), kHistogramFill);
    EXPECT_NE(Pixel(shortEnd.h, shortEnd.v), kHistogramFill);
}

TEST_F(VariableHistogramTest, OneDistinctValueWritesNoVariabilityAndTooFewBarsNothing)
{
    Draw({7, 7, 7}, 10);
    // The text's baseline is 30 pixels above the bottom, 10 in from the left.
    EXPECT_GT(Count(pane.left + 10, pane.bottom - 42, pane.left + 100, pane.bottom - 28, Dark), 20);
    EXPECT_EQ(Count(pane.left, pane.top, pane.left + 9, pane.bottom, NotWhite), 0) << "no axes";
    EXPECT_EQ(Count(pane.left, pane.bottom - 26, pane.right, pane.bottom, NotWhite), 0);
    for (long bars : {1L, 0L, -3L}) {
        Draw({1, 2, 3}, bars);
        EXPECT_EQ(Count(0, 0, kWidth, kHeight, NotWhite), 0) << bars;
    }
}

TEST_F(VariableHistogramTest, TheCumulativeCurveEndsAtTheCountAxisEndAndTheMarkerIsClipped)
{
    // Five counts in the tallest class: the count axis reaches past it.
    const std::vector<double> values = {1, 1, 1, 1, 1, 2, 3, 5, 8, 9};
    const Ranges r = AxisRanges(1 - 8.0 / 9, 9 + 8.0 / 9, 5);
    Draw(values, 8, 4.0);
    // The dimmed grey of the cumulative curve at its last point (cmax, 9), just left of it.
    const Point end = At(r.cmax, 9, r);
    auto dimmed = [](uint32_t p) { return ((p >> 16) & 0xFF) > 80 && ((p >> 16) & 0xFF) < 120 && (p & 0xFF) < 120; };
    EXPECT_GT(Count(end.h - 4, end.v - 3, end.h + 1, end.v + 4, dimmed), 0);
    // The marker at 4 spans the count axis and ends in an arrowhead.
    const Point marker = At((r.cmin + r.cmax) / 2, 4, r);
    EXPECT_GT(Count(marker.h - 2, marker.v - 2, marker.h + 3, marker.v + 3, Blue), 0);
    const Point tip = At(r.cmax, 4, r);
    EXPECT_GT(Count(tip.h - 9, tip.v - 9, tip.h - 3, tip.v - 4, Blue), 0) << "the arrowhead's upper edge";
    EXPECT_GT(Count(tip.h - 12, tip.v - 8, tip.h - 8, tip.v + 8, Blue), 4) << "its back";
    SnapshotWindowToPNG(window, ReviewPicturePath("variable-histogram-marker.png").c_str());

    // A marker far outside the values draws nothing outside the pane.
    Draw(values, 8, 1000.0);
    EXPECT_EQ(Count(0, 0, kWidth, kHeight, Blue), 0);
    EXPECT_EQ(Count(0, 0, kWidth, pane.top, NotWhite), 0);
}

// The sheet hands its values in ascending order to every redraw; the drawing is the one the
// histogram's own sort makes, pixel for pixel, ties and negative zeros among the values.
TEST_F(VariableHistogramTest, ValuesHandedInAscendingOrderDrawAsTheSortedOnes)
{
    std::vector<double> values;
    uint32_t seed = 5;
    for (int k = 0; k < 3000; ++k) {
        seed = seed * 1664525u + 1013904223u;
        values.push_back(k % 7 == 0 ? -0.0 : static_cast<double>((seed >> 8) % 400) / 8 - 10);
    }
    std::vector<double> ascending = values;
    std::sort(ascending.begin(), ascending.end());
    Draw(values, 12, 3.0);
    std::vector<uint32_t> sorted;
    for (int v = 0; v < kHeight; ++v)
        for (int h = 0; h < kWidth; ++h) sorted.push_back(Pixel(h, v));
    Draw(values, 12, 3.0, true, ascending.data());
    SnapshotWindowToPNG(window, ReviewPicturePath("variable-histogram-handed-order.png").c_str());
    long differing = 0;
    size_t at = 0;
    for (int v = 0; v < kHeight; ++v)
        for (int h = 0; h < kWidth; ++h) differing += Pixel(h, v) != sorted[at++];
    EXPECT_EQ(differing, 0);
    EXPECT_GT(Count(0, 0, kWidth, kHeight, NotWhite), 1000);
}

} // namespace
