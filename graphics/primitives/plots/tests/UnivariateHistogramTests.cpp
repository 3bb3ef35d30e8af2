// Histograms of one variable and the wire-line curve: class counts, the failures that draw
// nothing, and a review sheet of every form.
#include "graphics/primitives/plots/UnivariateHistograms.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

class UnivariateHistogram : public PrimitiveTest {};

TEST_F(UnivariateHistogram, ClassesAreCentredOnTheDataRange)
{
    // min 0, max 10, 6 classes of width 2 centred on 0, 2, ..., 10.
    const double values[] = {0, 0.9, 1.1, 2, 5, 7, 9.9, 10};
    // The first and last centres sit on the extremes, so the range is spread over one class fewer
    // than asked: 10 / (6 - 1) = 2.
    std::vector<long> counts;
    ASSERT_EQ(GetUnivariateHistogramCounts(values, 8, 6, &counts), 1);
    // The first class covers -1 to 1 and takes 0 and 0.9. A value on an edge goes to the class
    // above: 5 counts in 5 to 7 and 7 in 7 to 9, which leaves the class from 3 to 5 empty.
    EXPECT_EQ(counts, (std::vector<long>{2, 2, 0, 1, 1, 2}));
    EXPECT_EQ(GetUnivariateHistogramCounts(values, 8, 1, &counts), 0);   // too few classes
    const double flat[] = {3, 3, 3};
    EXPECT_EQ(GetUnivariateHistogramCounts(flat, 3, 5, &counts), 0);     // no range
    EXPECT_EQ(GetUnivariateHistogramCounts(values, 0, 5, &counts), 0);
}

TEST_F(UnivariateHistogram, ReviewSheetOfEveryFormAndTheWireLine)
{
    PrimitiveCanvas canvas(820, 620, false);
    std::vector<double> values;
    // A formula instead of random numbers gives the same data on each run; the values stay between
    // 38 and 72.
    for (int i = 0; i < 400; ++i) values.push_back(50 + 12 * std::sin(i * 0.7) * std::cos(i * 0.13) + (i % 11));
    RGBColor fill = kYellow, frame = kBlack, curve = kRed;
    DrawUnivariateHistogramVerticalWithMeanDir(values.data(), 400, 15, &fill, nullptr, &frame, &curve, longRect{10, 300, 10, 400},
                                               nullptr, 8, 55, 60);
    DrawUnivariateHistogramVertical(values.data(), 400, 15, &fill, nullptr, &frame, nullptr, longRect{10, 300, 410, 800}, nullptr,
                                    8, 55);
    GraphicsPort port(longRect{310, 610, 10, 400});
    DrawUnivariateHistogramVertical(values.data(), 400, 15, &fill, nullptr, &frame, &curve, longRect{310, 610, 10, 400}, nullptr, 8,
                                    55, (char*)"Count", (char*)"Value", &port);
    port.ChangeGraphicsPortDimensions(longRect{310, 610, 410, 650});
    DrawUnivariateHistogramHorizontal(values.data(), 400, 15, &fill, nullptr, &frame, &curve, longRect{310, 610, 410, 650},
                                      nullptr, 8, 55, (char*)"Value", (char*)"Count", &port);
    GraphicsPort log(longRect{310, 610, 660, 810});
    log.World(0, 0, 60, 110);
    log.AxisOrientation(0, 1);
    std::vector<double> depths;
    // Depths run from 5 to 104, below the 110 given to World; only the first 100 of the 400 values
    // are paired with them.
    for (int i = 0; i < 100; ++i) depths.push_back(5 + i);
    DrawTraceCapture trace;
    WireLineGraph(values.data(), depths.data(), 100, 0, 500, 20, 70, 5, 0, 5, &log);
    // The histograms are left to the eye; this is the one assertion in the test.
    EXPECT_FALSE(trace.Entries().empty());
    canvas.Snapshot("univariate_histograms.png");
}

}  // namespace
