// Error bars drawn into an offscreen port: caps and their size limit, symmetric standard
// errors, empty sides, the logarithmic clip at the axis minimum, the frame clip, the
// chart-wide switch, ternary sizes and the 27 corners of a ternary error region.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "graphics/port/tests/PortDrawingFixture.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "model/view/DefinedDataArrays.h"

#include <cstring>
#include <memory>
#include <string>

namespace {

// Draws error bars into a small offscreen port and reads single pixels back to see where ink
// landed. The fixture gives the viewer a fresh, switched-on settings list, which the tests fill
// under variable names while a two-column table supplies the points. World positions are turned
// into pixels by the port that drew them, and that port is flushed before it is read. The ternary
// tests leave the port out and compare computed lengths and corner coordinates directly.
class ErrorBarsTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        // The base has to be set up first, because the following lines already work through
        // viewer.
        HeadlessViewerLayersTest::SetUp();
        viewer->KillAndNULLViewersErrorBarParameters();
        viewer->mirrors.errorBars = new SearchableBxNamedObjectList;
        // Entry 0 of the list is the chart-wide switch: 1 lets bars be drawn, and 0 silences them
        // even when variables have settings.
        viewer->mirrors.errorBars->SetunsignedcharNo(0, 1);
    }
    void TearDown() override
    {
        // The list is released while the viewer still exists, so this comes before the base is
        // torn down.
        viewer->KillAndNULLViewersErrorBarParameters();
        HeadlessViewerLayersTest::TearDown();
    }
    // Settings for a variable of the view ("Height" or "Weight"), fixed lengths by default.
    ErrorBarSettingsForAVariable* Settings(const char* name, double plus, double minus = -1)
    {
        ErrorBarSettingsForAVariable* s = CreateErrorBarSettingsForAVariable();
        // Kind 4 takes the length from the fixed value beside it; other tests overwrite the kind
        // with 2 for the standard error or 5 for a variable's values.
        s->plusKind = 4;
        s->plusFixedValue = plus;
        // A negative minus means that no separate side is wanted. Settings("Height", 2, 1) gives 2
        // up and 1 down, while Settings("Weight", 3) gives 3 both ways. A minus of 0 would still
        // count as a side of its own.
        if (minus >= 0) {
            s->separateMinusSide = 1;
            s->minusKind = 4;
            s->minusFixedValue = minus;
        }
        s->capWidth = 10;
        s->clipToChart = 0;
        s->lineThickness = 1;
        int ok = 0;
        // Tests go on changing the returned settings after this insertion and expect the drawing
        // to follow, so the list must refer to this very object.
        viewer->mirrors.errorBars->Insert(name, s, &ok);
        EXPECT_EQ(ok, 1);
        return s;
    }
    // Data of one object per value pair (columns Height, Weight).
    static std::unique_ptr<DefinedDataArrays> Data(std::initializer_list<std::pair<double, double>> points)
    {
        int instruction = 0;
        auto d = std::make_unique<DefinedDataArrays>(2, static_cast<long>(points.size()), &instruction);
        long i = 0;
        for (auto [a, b] : points) {
            // The arrays are indexed by column first and row second, so each pair is spread over
            // Height (0) and Weight (1).
            d->GetDefinedDFPArrays()[0][i] = a;
            d->GetDefinedDFPArrays()[1][i] = b;
            ++i;
        }
        return d;
    }
    static bool InkedAt(PortDrawing& d, double x, double y, int dh = 0, int dv = 0)
    {
        int h = 0, v = 0;
        d.port->GetIntegerCoordinates(x, y, &h, &v);
        // The offsets are pixels added after the conversion, so they don't depend on the world's
        // scale. A positive dv goes down the page.
        return d.Inked(h + dh, v + dv);
    }
};

TEST_F(ErrorBarsTest, CapsAreDrawnUpToSize24AndLeftOffAbove)
{
    // The two sizes straddle the limit: at 24 both caps appear, at 25 the bar is drawn bare.
    for (int cap : {24, 25}) {
        PortDrawing d(200, 200, true);
        RGBColor black{0, 0, 0};
        // The first 0 asks for a vertical bar, and the plus length comes before the minus length.
        // The bar runs from 60 to 140, so 150 is past its end. Ink 8 pixels beside a bar of
        // thickness 1 can only come from a cap.
        viewer->DrawErrorBar(0, 100, 100, 40, 40, 1, cap, &black, 0, d.port);
        d.port->FlushPort();
        EXPECT_TRUE(InkedAt(d, 100, 120)) << cap;                      // the bar itself
        EXPECT_EQ(InkedAt(d, 100, 140, 8, 0), cap == 24) << cap;       // the upper cap
        EXPECT_EQ(InkedAt(d, 100, 60, -8, 0), cap == 24) << cap;       // the lower cap
        EXPECT_FALSE(InkedAt(d, 100, 150)) << cap;
    }
}

TEST_F(ErrorBarsTest, BarsFarOffThePageDrawNothingThere)
{
    // Device points saturate at the ends of 32 bits: caps and dots there are left out.
    PortDrawing d(200, 200, true);
    RGBColor black{0, 0, 0};
    // At this magnitude adding 3 changes nothing in a double, so both ends of the bar coincide
    // with its centre. The two signs and two directions are drawn into one port, and a stray mark
    // from one of them at the middle would fail the test.
    for (double far : {1e300, -1e300})
        for (int horizontal : {0, 1}) viewer->DrawErrorBar(horizontal, far, far, 3, 3, 1, 6, &black, 1, d.port);
    d.port->FlushPort();
    EXPECT_FALSE(InkedAt(d, 100, 100));
}

TEST_F(ErrorBarsTest, StandardErrorBarsAreSymmetricAndAnEmptySideIsNotDrawn)
{
    ErrorBarSettingsForAVariable* s = Settings("Height", 0);
    s->plusKind = 2;   // standard error of the column, mirrored below
    // The mean is 80 and the squared deviations add up to 8000, so the standard error is about
    // 25.8 when dividing by n - 1. The bar is drawn around 100, the position passed in, not around
    // the column's mean.
    auto data = Data({{20, 100}, {60, 100}, {100, 100}, {140, 100}});
    PortDrawing d(200, 200, true);
    viewer->DrawErrorBars(100, 100, 0, 0, 0, data.get(), d.port, nullptr, 0);
    d.port->FlushPort();
    const double se = data->GetStdErrorValues()[0];
    ASSERT_GT(se, 20);
    // The probes stay 3 units inside each end and 8 units beyond it, which leaves room for
    // rounding and line thickness.
    EXPECT_TRUE(InkedAt(d, 100, 100 + se - 3));
    EXPECT_TRUE(InkedAt(d, 100, 100 - se + 3));
    EXPECT_FALSE(InkedAt(d, 100, 100 + se + 8));
    EXPECT_FALSE(InkedAt(d, 100, 100 - se - 8));

    // A side of length 0 draws no bar there; its twin still draws.
    PortDrawing e(200, 200, true);
    RGBColor black{0, 0, 0};
    // For a horizontal bar the plus side points right: its length 0 leaves 110 empty, while the
    // minus side of 30 runs left to 70 and covers 85.
    viewer->DrawErrorBar(1, 100, 100, 0, 30, 1, 10, &black, 0, e.port);
    e.port->FlushPort();
    EXPECT_FALSE(InkedAt(e, 110, 100));
    EXPECT_TRUE(InkedAt(e, 85, 100));
}

TEST_F(ErrorBarsTest, OnALogarithmicAxisTheLowerBarStopsAtTheAxisMinimumWithoutCap)
{
    // The logarithmic axis maps 1 .. 1000 onto the world's 1 .. 1000, with room around it.
    PortDrawing d(200, 200, true);
    // The world is 1200 units high on 200 pixels, about 6 units each. The 101 units below the axis
    // minimum are therefore some 17 pixels, enough for a bar that ran too far to show.
    d.port->World(0, -100, 200, 1100);
    d.port->SetGraphicsPortInLogarithmicModeForY(1, 1, 1000);
    RGBColor black{0, 0, 0};
    // The lower end would be 10 - 20 = -10, which has no logarithm, so the bar is cut at the
    // minimum 1. The upper end, 100, is within the axis and keeps its cap.
    viewer->DrawErrorBar(0, 100, 10, 90, 20, 1, 10, &black, 0, d.port);
    d.port->FlushPort();
    EXPECT_TRUE(InkedAt(d, 100, 3));                // the lower bar, down to the minimum
    EXPECT_TRUE(InkedAt(d, 100, 100, 4, 0));        // the upper cap at 10 + 90
    EXPECT_TRUE(InkedAt(d, 100, 1, 0, -1));
    EXPECT_FALSE(InkedAt(d, 100, 1, 4, 0));         // no cap at the minimum
    EXPECT_FALSE(InkedAt(d, 100, 1, 0, 6));         // nor below it
    // A point below the minimum draws nothing.
    PortDrawing e(200, 200, true);
    e.port->World(0, -100, 200, 1100);
    e.port->SetGraphicsPortInLogarithmicModeForY(1, 1, 1000);
    // The upper end, 90.5, would lie well inside the axis, yet the bar is left out because its own
    // point, 0.5, is below the minimum.
    viewer->DrawErrorBar(0, 100, 0.5, 90, 0.1, 1, 10, &black, 0, e.port);
    e.port->FlushPort();
    EXPECT_FALSE(InkedAt(e, 100, 20));
}

TEST_F(ErrorBarsTest, TheClipFlagKeepsBarsInsideTheFrame)
{
    for (int clip : {0, 1}) {
        // Each round starts from an empty list, so Weight is inserted anew and nothing is left
        // from the round before.
        viewer->KillAndNULLViewersErrorBarParameters();
        viewer->mirrors.errorBars = new SearchableBxNamedObjectList;
        viewer->mirrors.errorBars->SetunsignedcharNo(0, 1);
        Settings("Weight", 80)->clipToChart = clip;
        auto data = Data({{100, 100}});
        PortDrawing d(200, 200, true);
        int h = 0, v = 0;
        d.port->GetIntegerCoordinates(100, 100, &h, &v);
        // The frame is in device pixels, in the order top, left, bottom, right, and reaches 40
        // pixels from the point each way. The bar runs to 180, so 130 is inside the frame in both
        // rounds and 170 is outside it.
        Rect frame{static_cast<int16_t>(v - 40), static_cast<int16_t>(h - 40), static_cast<int16_t>(v + 40),
                   static_cast<int16_t>(h + 40)};
        long series[] = {1};
        viewer->DrawErrorBars(0, 2, 0, series, 1, data.get(), d.port, &frame);
        d.port->FlushPort();
        EXPECT_TRUE(InkedAt(d, 100, 130)) << clip;
        EXPECT_EQ(InkedAt(d, 100, 170), clip == 0) << clip;
    }
}

TEST_F(ErrorBarsTest, ASwitchedOffListDrawsNothing)
{
    Settings("Height", 30);
    Settings("Weight", 30);
    // Both variables have settings at this point, so the switch alone accounts for the empty port.
    viewer->mirrors.errorBars->SetunsignedcharNo(0, 0);
    auto data = Data({{100, 100}});
    PortDrawing d(200, 200, true);
    long series[] = {1};
    // Three ways of drawing are tried: whole series, a single point and pairs. Each has to respect
    // the switch by itself.
    viewer->DrawErrorBars(0, 2, 0, series, 1, data.get(), d.port, nullptr);
    viewer->DrawErrorBars(100, 100, 0, 0, 1, data.get(), d.port, nullptr, 0);
    viewer->DrawErrorBarsOneByOneForPairs(0, 1, 0, 1, 1, data.get(), d.port, nullptr);
    d.port->FlushPort();
    for (int k = 5; k < 30; k += 5) {
        EXPECT_FALSE(InkedAt(d, 100 + k, 100));
        EXPECT_FALSE(InkedAt(d, 100, 100 + k));
    }
}

TEST_F(ErrorBarsTest, AMiddleSharedColumnIsRefused)
{
    Settings("Height", 30);
    int instruction = 0;
    DefinedDataArrays data(3, 1, &instruction);
    PortDrawing d(200, 200, true);
    long series[] = {0, 1};
    // The shared column is 1 of 3, neither the first nor the last. The refusal is looked for in
    // the log, not in the port.
    viewer->DrawErrorBars(1, 3, 0, series, 1, &data, d.port, nullptr);
    EXPECT_NE(ReadLog().find("@juik lomatisering"), std::string::npos);
}

TEST_F(ErrorBarsTest, TernarySizesNeedEveryComponentsSettings)
{
    Settings("Height", 2, 1);
    Settings("Weight", 3);
    auto data = Data({{10, 20}, {30, 40}});
    double a[2], b[2], c[2], e[2], f[2], g[2];
    // Each component has a plus array followed by a minus array, with one entry per row. Height
    // serves as both first and third component, so two variables are enough for a ternary call.
    double* sizes[6] = {a, b, c, e, f, g};
    RGBColor colour{};
    long pen = 0;
    EXPECT_EQ(viewer->GenerateErrorbarSizesForTernaryDiagram(0, 1, 0, 0, 1, 0, data.get(), sizes, &colour, &pen), 1);
    EXPECT_EQ(a[1], 2);
    EXPECT_EQ(b[1], 1);
    EXPECT_EQ(c[0], 3);
    EXPECT_EQ(e[0], 3);   // symmetric: the minus side mirrors the plus side
    // The pen comes from the settings' line thickness, which the helper sets to 1.
    EXPECT_EQ(pen, 1);
    // A component without settings (variable 2 does not exist) gives no sizes.
    EXPECT_EQ(viewer->GenerateErrorbarSizesForTernaryDiagram(0, 1, 0, 0, 1, 2, data.get(), sizes, &colour, &pen), 0);
}

// A side's variable with a name too long for the settings' field: the field keeps it cut.
class ErrorBarsOfALongNamedVariableTest : public ErrorBarsTest {
protected:
    // The name is 307 characters long. It is initialised with the fixture, so it is ready when the
    // overridden source is made.
    const std::string spread = "Spread " + std::string(300, 's');
    HeadlessWorksheet* MakeTheSource() override
    {
        // The spreads are powers of two, exact in a double, so the lengths can be compared without
        // a tolerance.
        return new HeadlessWorksheet("Data", {{"Height", kBXSubNumbers, {"1.5", "1.7", "1.9"}},
                                              {"Weight", kBXSubNumbers, {"60", "70", "80"}},
                                              {spread, kBXSubNumbers, {"0.5", "0.25", "0.125"}}});
    }
};

TEST_F(ErrorBarsOfALongNamedVariableTest, TheCutNameInTheSettingsStillGivesThatVariablesLengths)
{
    ErrorBarSettingsForAVariable* s = Settings("Height", 2);
    // Kind 5 reads the lengths row by row from the named variable, so the fixed value 2 no longer
    // counts.
    s->plusKind = 5;
    CopyTextWithinSize(s->plusVariable, sizeof s->plusVariable, spread.c_str());
    // Unless the name really was cut, the test would pass without trying the lookup by a shortened
    // name.
    ASSERT_LT(std::strlen(s->plusVariable), spread.size());
    Settings("Weight", 3);
    auto data = Data({{10, 20}, {30, 40}});
    double a[2], b[2], c[2], e[2], f[2], g[2];
    double* sizes[6] = {a, b, c, e, f, g};
    // Colour and pen are passed as null here: a caller that wants only the lengths may leave them
    // out.
    EXPECT_EQ(viewer->GenerateErrorbarSizesForTernaryDiagram(0, 1, 0, 0, 1, 0, data.get(), sizes, nullptr, nullptr), 1);
    EXPECT_EQ(a[0], 0.5);
    EXPECT_EQ(a[1], 0.25);
    EXPECT_EQ(b[1], 0.25);   // symmetric
}

TEST(ErrorRegion, TwentySevenCornersInTheirOrderAndNeverNegative)
{
    double points[3][27];
    ViewerInteraction::CreateErrorRegionPoints(10, 20, 0.5, 1, 2, 3, 4, 5, 6, points);
    // Each digit stands for one component: 0 is the base value, 1 adds the plus length, 2
    // subtracts the minus length. Corner 2, "211", is 10 - 2 = 8, 20 + 3 = 23 and 0.5 + 5 = 5.5.
    const char* codes[27] = {"000", "111", "211", "011", "121", "221", "021", "101", "201",
                             "001", "112", "212", "012", "122", "222", "022", "102", "202",
                             "002", "110", "210", "010", "120", "220", "020", "100", "200"};
    const double base[3] = {10, 20, 0.5}, plus[3] = {1, 3, 5}, minus[3] = {2, 4, 6};
    for (int p = 0; p < 27; ++p)
        for (int k = 0; k < 3; ++k) {
            const int code = codes[p][k] - '0';
            double expected = code == 0 ? base[k] : code == 1 ? base[k] + plus[k] : base[k] - minus[k];
            // Only the third component gets here with these numbers: 0.5 - 6 = -5.5 becomes 0,
            // while the others fall no lower than 8 and 16.
            if (expected < 0) expected = 0;
            EXPECT_EQ(points[k][p], expected) << p << " " << k;
        }
}

} // namespace
