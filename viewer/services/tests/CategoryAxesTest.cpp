// Category axes on the draw trace: the skip rule, alternate rows, reaches with labels off
// and with a reversed axis, the rotation left at 0, titles the user set, the reference
// position of a first drawing, and empty bar-series labels.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "graphics/port/tests/PortDrawingFixture.h"

#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/draw/LabelSpacing.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class CategoryAxesTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        delete viewer->drawing.currentAxis;
        axes = new AxisProperty;
        for (int k = 0; k < 4; ++k) {
            auto* item = new AxisPropertyItem;
            const bool x = k == 0 || k == 2;
            item->SetMin(x ? 0 : 0);
            item->SetMax(x ? 10 : 100);
            item->SetAxisOffset(0);
            item->SetAxisLabelFontAngle(0);
            item->SetAxisState(k < 2);   // the upper and right axes hidden
            switch (k) {
            case 0: axes->InsertLowerXAxis(item); break;
            case 1: axes->InsertLeftYAxis(item); break;
            case 2: axes->InsertUpperXAxis(item); break;
            default: axes->InsertRightYAxis(item); break;
            }
        }
        viewer->drawing.currentAxis = axes;
    }
    void TearDown() override
    {
        delete viewer->drawing.currentAxis;
        viewer->drawing.currentAxis = nullptr;
        HeadlessViewerLayersTest::TearDown();
    }
    AxisPropertyItem* LowerX() { return axes->GetLowerXAxis(); }
    AxisPropertyItem* LeftY() { return axes->GetLeftYAxis(); }
    // A port whose world leaves room around the plot for labels.
    static void World(PortDrawing& d) { d.port->World(-2, -40, 12, 110); }
    // The pen positions of the texts drawn.
    static std::vector<std::pair<double, double>> Texts()
    {
        std::vector<std::pair<double, double>> at;
        for (const DrawTraceRecord& r : TraceRecorder::Records())
            if (std::string(r.operation) == "ATSUDrawText" || std::string(r.operation) == "DrawString")
                at.push_back({r.arguments[0], r.arguments[1]});
        return at;
    }
    AxisProperty* axes = nullptr;
};

TEST_F(CategoryAxesTest, TheSkipValueChoosesTheLabelledCategoriesWhileEveryOneGetsItsTick)
{
    LowerX()->SetMajorAxisTickType(kTicksOutward);
    LowerX()->SetMajorAxisGridType(0);
    struct Case {
        int skip;
        size_t labels;
    } cases[] = {{3, 3}, {0, 9}, {1, 9}};
    for (const Case& c : cases) {
        LowerX()->SetSkipEveryWhichLabel(c.skip);
        PortDrawing d(300, 300, true);
        World(d);
        TraceRecorder trace;
        double lower = UNDEFINED_VALUE, upper = UNDEFINED_VALUE;
        char label[] = "Cat";
        for (long i = 0; i < 9; ++i) viewer->DrawCategoryXLabel(d.port, 0.5 + i, label, i, &lower, &upper);
        d.port->FlushPort();
        EXPECT_EQ(Texts().size(), c.labels) << c.skip;
        EXPECT_GE(trace.Count("stroke"), 18) << c.skip;   // a tick and a grid line per category
        EXPECT_LT(lower, 0) << c.skip;                    // below the plot
        EXPECT_EQ(upper, UNDEFINED_VALUE) << c.skip;      // the hidden upper axis leaves its reach
    }
    // With skip 3 the labelled categories are 2, 5 and 8.
    LowerX()->SetSkipEveryWhichLabel(3);
    PortDrawing d(300, 300, true);
    World(d);
    std::vector<long> labelled;
    for (long i = 0; i < 9; ++i) {
        TraceRecorder trace;
        double lower = UNDEFINED_VALUE, upper = UNDEFINED_VALUE;
        char label[] = "Cat";
        viewer->DrawCategoryXLabel(d.port, 0.5 + i, label, i, &lower, &upper);
        if (!Texts().empty()) labelled.push_back(i);
    }
    EXPECT_EQ(labelled, (std::vector<long>{2, 5, 8}));
}

TEST_F(CategoryAxesTest, AlternatePositionsMoveOddLabelsOneRowDownOnlyWhenLevel)
{
    LowerX()->SetAlternateLabelPosition(1);
    for (double angle : {0.0, 45.0}) {
        LowerX()->SetAxisLabelFontAngle(angle);
        PortDrawing d(300, 300, true);
        World(d);
        TraceRecorder trace;
        double lower = UNDEFINED_VALUE, upper = UNDEFINED_VALUE;
        char label[] = "Cat";
        viewer->DrawCategoryXLabel(d.port, 2, label, 0, &lower, &upper);
        viewer->DrawCategoryXLabel(d.port, 4, label, 1, &lower, &upper);
        auto at = Texts();
        ASSERT_EQ(at.size(), 2u);
        const int hh = static_cast<int>(1.5 * d.port->GetStringHeight(nullptr));
        if (angle == 0)
            EXPECT_NEAR(std::fabs(at[1].second - at[0].second), hh, 0.01);   // the trace's y runs up
        else
            EXPECT_NEAR(at[1].second, at[0].second, 0.01);
        EXPECT_EQ(d.port->GetTextRotationAngle(), 0);
    }
}

TEST_F(CategoryAxesTest, LabelsOffStillSetTheReachAndAReversedAxisKeepsTheLargest)
{
    PortDrawing d(300, 300, true);
    World(d);
    double shift = 0;
    const double start = d.port->GetLabelStartPoint(axes, 1, &shift);
    LowerX()->SetLabelState(0);
    {
        TraceRecorder trace;
        double lower = UNDEFINED_VALUE, upper = UNDEFINED_VALUE;
        char label[] = "Cat";
        viewer->DrawCategoryXLabel(d.port, 2, label, 0, &lower, &upper);
        EXPECT_TRUE(Texts().empty());
        EXPECT_EQ(lower, start);
    }
    LowerX()->SetLabelState(1);
    LeftY()->SetAxisReverseFlag(1);
    d.port->AxisOrientation(0, 1);
    double lower = UNDEFINED_VALUE, upper = UNDEFINED_VALUE;
    char label[] = "Cat";
    viewer->DrawCategoryXLabel(d.port, 2, label, 0, &lower, &upper);
    const double first = lower;
    EXPECT_GT(first, 100);   // labels of a reversed axis lie beyond the top of the span
    char longer[] = "Category";
    viewer->DrawCategoryXLabel(d.port, 4, longer, 1, &lower, &upper);
    EXPECT_GE(lower, first);
    // An empty label draws nothing and leaves the reach alone.
    TraceRecorder trace;
    double kept = lower;
    char empty[] = "";
    viewer->DrawCategoryXLabel(d.port, 6, empty, 2, &lower, &upper);
    EXPECT_EQ(lower, kept);
    EXPECT_EQ(trace.Count("stroke"), 0);
}

TEST_F(CategoryAxesTest, RotatedLabelsLeaveTheRotationAtZero)
{
    LowerX()->SetAxisLabelFontAngle(45);
    PortDrawing d(300, 300, true);
    World(d);
    TraceRecorder trace;
    double lower = UNDEFINED_VALUE, upper = UNDEFINED_VALUE;
    char label[] = "Rotated";
    viewer->DrawCategoryXLabel(d.port, 5, label, 0, &lower, &upper);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(TraceRecorder::Records().back().operation == std::string("ATSUDrawText")
                  ? TraceRecorder::Records().back().arguments[2]
                  : 45.0,
              45.0);
    EXPECT_EQ(d.port->GetTextRotationAngle(), 0);
}

TEST_F(CategoryAxesTest, TitlesKeepTheUsersTextAndRememberTheirFirstPosition)
{
    PortDrawing d(300, 300, true);
    World(d);
    char mine[] = "Mine", offered[] = "Variables";
    LowerX()->SetAxisTitle(mine);
    LowerX()->SetTitleDefinedByUser(1);
    viewer->DrawCategoryXTitle(d.port, offered, -20, UNDEFINED_VALUE);
    EXPECT_STREQ(LowerX()->GetPointerToTitle(), "Mine");
    LowerX()->SetTitleDefinedByUser(0);
    viewer->DrawCategoryXTitle(d.port, offered, -20, UNDEFINED_VALUE);
    EXPECT_STREQ(LowerX()->GetPointerToTitle(), "Variables");

    // Reference mode: the first drawing finds no stored place, uses and stores the computed
    // one; the next drawing keeps the title there although the labels reach further.
    LowerX()->SetTitleReferenceMode(1);
    LowerX()->SetMosaicAxisTitlePosition(UNDEFINED_VALUE);
    double y[2] = {};
    for (int k = 0; k < 2; ++k) {
        TraceRecorder trace;
        viewer->DrawCategoryXTitle(d.port, offered, k == 0 ? -20 : -30, UNDEFINED_VALUE);
        auto at = Texts();
        ASSERT_EQ(at.size(), 1u);
        y[k] = at[0].second;
        if (k == 0) EXPECT_EQ(LowerX()->GetMosaicAxisTitlePosition(), -20);
    }
    EXPECT_EQ(y[0], y[1]);
    EXPECT_EQ(LowerX()->GetMosaicAxisTitlePosition(), -30);
}

TEST_F(CategoryAxesTest, ABarSeriesLabelWithoutTextReachesZero)
{
    viewer->mirrors.barSeriesAxis.showCategoryLabels = 1;
    PortDrawing d(300, 300, true);
    World(d);
    double reach = 17;
    char empty[] = "";
    viewer->DrawCategoryXLabelForHorizontalBarSeries(d.port, 5, empty, 0, 50, &reach);
    EXPECT_EQ(reach, 0);
    char label[] = "Bar";
    viewer->DrawCategoryXLabelForHorizontalBarSeries(d.port, 5, label, 0, 50, &reach);
    EXPECT_GT(reach, 0);
}

// A label angle that is not a finite number (a file's bytes) draws the label as an unturned
// one is drawn, on a category axis and on a bar series' axis: its placement's moves were
// made of no number.
TEST_F(CategoryAxesTest, LabelsAtAnAngleOfNoNumberArePlacedAsUnturnedOnes)
{
    viewer->mirrors.barSeriesAxis.showCategoryLabels = 1;
    PortDrawing d(300, 300, true);
    World(d);
    struct Drawn {
        std::vector<std::pair<double, double>> axisText, barText;
        double lower = UNDEFINED_VALUE, upper = UNDEFINED_VALUE, barReach = 0;
    };
    auto draw = [&](double angle) {
        Drawn out;
        LowerX()->SetAxisLabelFontAngle(angle);
        viewer->mirrors.barSeriesAxis.categoryLabelAngle = angle;
        char label[] = "Turned";
        {
            TraceRecorder trace;
            viewer->DrawCategoryXLabel(d.port, 5, label, 0, &out.lower, &out.upper);
            out.axisText = Texts();
        }
        {
            TraceRecorder trace;
            viewer->DrawCategoryXLabelForHorizontalBarSeries(d.port, 5, label, 0, 50, &out.barReach);
            out.barText = Texts();
        }
        return out;
    };
    const Drawn level = draw(0);
    ASSERT_EQ(level.axisText.size(), 1u);
    ASSERT_EQ(level.barText.size(), 1u);
    for (double angle : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        SCOPED_TRACE(angle);
        const Drawn drawn = draw(angle);
        EXPECT_EQ(drawn.axisText, level.axisText);
        EXPECT_EQ(drawn.lower, level.lower);
        EXPECT_EQ(drawn.barText, level.barText);
        EXPECT_EQ(drawn.barReach, level.barReach);
    }
}

TEST_F(CategoryAxesTest, WithoutAnAxisDescriptionNothingIsDrawn)
{
    delete viewer->drawing.currentAxis;
    viewer->drawing.currentAxis = nullptr;
    PortDrawing d(300, 300, true);
    TraceRecorder trace;
    double lower = UNDEFINED_VALUE, upper = UNDEFINED_VALUE;
    char label[] = "Cat";
    viewer->DrawCategoryXLabel(d.port, 5, label, 0, &lower, &upper);
    viewer->DrawCategoryXTitle(d.port, label, -20, -20);
    EXPECT_TRUE(TraceRecorder::Records().empty());
    EXPECT_EQ(lower, UNDEFINED_VALUE);
}

} // namespace

namespace {

// The boxes of the texts drawn, from the trace (a Quartz context's y up, flipped), as the
// axis drawers' spacing rule makes them.
std::vector<axis_draw::LabelBox> DrawnCategoryBoxes()
{
    std::vector<axis_draw::LabelBox> out;
    for (const DrawTraceRecord& r : TraceRecorder::Records())
        if (std::string(r.operation) == "ATSUDrawText" && r.argumentCount >= 6)
            out.push_back(axis_draw::LabelBoxAt(r.arguments[0], -r.arguments[1], r.arguments[2], r.arguments[3],
                                                r.arguments[4], r.arguments[5] - r.arguments[4]));
    return out;
}

}  // namespace

// Category labels never meet: 1 to 10,000 categories of names of every length, level, upright
// and slanted, on the X axis of a narrow and a wide pane and on the Y axis; every k-th is
// drawn, and all of them where there is room.
TEST_F(CategoryAxesTest, CategoryLabelsNeverMeetWhateverTheirNumber)
{
    struct Case {
        long categories;
        int width;
        double angle;
        bool yAxis;
    } cases[] = {{1, 300, 0, false},      {12, 1200, 0, false},    {200, 300, 0, false},  {200, 300, 90, false},
                 {200, 1200, 45, false},  {10000, 1200, 90, false}, {10000, 300, 0, false}, {61, 300, 0, true},
                 {10000, 1200, 30, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.categories) + " categories, " + std::to_string(c.width) + " wide, angle " +
                     std::to_string(c.angle) + (c.yAxis ? " on Y" : " on X"));
        AxisPropertyItem* item = c.yAxis ? LeftY() : LowerX();
        item->SetMin(0);
        item->SetMax(static_cast<double>(c.categories));
        item->SetAxisLabelFontAngle(c.angle);
        item->SetSkipEveryWhichLabel(1);
        item->SetMajorAxisTickType(kNoTicks);
        item->SetMajorAxisGridType(0);
        PortDrawing d(c.width, c.width, true);
        d.port->World(c.yAxis ? -c.categories * 0.4 : -c.categories * 0.05, c.yAxis ? -0.05 * c.categories : -40,
                      c.yAxis ? c.categories * 1.05 : c.categories * 1.05, c.yAxis ? c.categories * 1.05 : 110);
        TraceRecorder trace;
        double low = UNDEFINED_VALUE, high = UNDEFINED_VALUE;
        for (long i = 0; i < c.categories; ++i) {
            // Names of every length: "F7", "Firm 1234", "Company 56 (holding)".
            std::string name = i % 3 == 0 ? "F" + std::to_string(i) : i % 3 == 1 ? "Firm " + std::to_string(i)
                                                                                  : "Company " + std::to_string(i) + " (holding)";
            if (c.yAxis)
                viewer->DrawCategoryYLabel(d.port, i + 0.5, name.data(), i, &low, &high);
            else
                viewer->DrawCategoryXLabel(d.port, i + 0.5, name.data(), i, &low, &high);
        }
        d.port->FlushPort();
        const std::vector<axis_draw::LabelBox> boxes = DrawnCategoryBoxes();
        ASSERT_GE(boxes.size(), 1u);
        if (c.categories == 12 && c.width == 1200) EXPECT_EQ(boxes.size(), 12u) << "room for every one";
        for (size_t a = 0; a < boxes.size(); ++a)
            for (size_t b = a + 1; b < boxes.size(); ++b)
                ASSERT_FALSE(axis_draw::LabelBoxesTouch(boxes[a], boxes[b], 0))
                    << "labels " << a << " and " << b << " of " << boxes.size() << " meet";
        item->SetAxisLabelFontAngle(0);
    }
}

// A bar series' category labels follow their own boxes: the label-shadow box puts each over
// the shadow (the title's box does not), and the stagger box sets every second one a row and
// a half further out where the labels run along the axis, level below a column chart's axis
// and upright beside a bar chart's, and never when turned another way.
TEST_F(CategoryAxesTest, BarSeriesLabelsFollowTheirShadowAndStaggerBoxes)
{
    BarSeriesAxisProperty& bars = viewer->mirrors.barSeriesAxis;
    bars.showCategoryLabels = 1;
    bars.labelStep = 0;
    struct Drawn {
        std::vector<std::pair<double, double>> at;
        int fills = 0;
    };
    auto draw = [&](bool xRoutine, long index) {
        PortDrawing d(300, 300, true);
        World(d);
        TraceRecorder trace;
        char label[] = "Cat";
        double reach = 0;
        if (xRoutine)
            viewer->DrawCategoryXLabelForHorizontalBarSeries(d.port, 5, label, index, 50, &reach);
        else
            viewer->DrawCategoryYLabelForHorizontalBarSeries(d.port, 0, label, index, 50, &reach);
        d.port->FlushPort();
        return Drawn{Texts(), trace.Count("fill")};
    };

    struct ShadowCase {
        uint8_t title, labels;
    } shadows[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    bars.categoryLabelAngle = 0;
    bars.option69 = 0;
    for (const ShadowCase& c : shadows) {
        SCOPED_TRACE(std::to_string(c.title) + " " + std::to_string(c.labels));
        bars.titleShadow = c.title;
        bars.option61 = c.labels;
        const Drawn drawn = draw(true, 0);
        ASSERT_EQ(drawn.at.size(), 1u);
        EXPECT_EQ(drawn.fills > 0, c.labels != 0);
    }
    bars.titleShadow = bars.option61 = 0;

    struct StaggerCase {
        bool xRoutine;
        double angle;
        bool staggered;
    } staggers[] = {{true, 0, true},    {true, 90, false},  {true, 45, false},
                    {false, 90, true},  {false, -90, true}, {false, 0, false}, {false, 30, false}};
    for (const StaggerCase& c : staggers) {
        SCOPED_TRACE(std::string(c.xRoutine ? "X " : "Y ") + std::to_string(c.angle));
        bars.categoryLabelAngle = c.angle;
        bars.option69 = 0;
        const Drawn evenOff = draw(c.xRoutine, 0), oddOff = draw(c.xRoutine, 1);
        bars.option69 = 1;
        const Drawn even = draw(c.xRoutine, 0), odd = draw(c.xRoutine, 1);
        ASSERT_EQ(odd.at.size(), 1u);
        EXPECT_EQ(oddOff.at, evenOff.at);
        EXPECT_EQ(even.at, evenOff.at);
        if (!c.staggered) {
            EXPECT_EQ(odd.at, even.at);
            continue;
        }
        PortDrawing d(300, 300, true);
        World(d);
        d.port->SetFont(bars.categoryLabelFont);
        d.port->SetTextSize(bars.categoryLabelSize);
        const double hh = std::trunc(1.5 * d.port->GetStringHeight(nullptr));
        // Further out: down below a column chart's axis (the trace's y runs up), left of a bar chart's.
        if (c.xRoutine) {
            EXPECT_NEAR(odd.at[0].second - even.at[0].second, -hh, 1.01);
            EXPECT_EQ(odd.at[0].first, even.at[0].first);
        } else {
            EXPECT_NEAR(odd.at[0].first - even.at[0].first, -hh, 1.01);
            EXPECT_EQ(odd.at[0].second, even.at[0].second);
        }
    }
}
