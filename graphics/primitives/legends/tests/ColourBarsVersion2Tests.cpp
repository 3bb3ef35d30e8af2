// The version-2 colour legend: range counts, range labels with their separators and open
// ends, the grid filled across and down, the title's widening, the length factor, and the
// repairs of a saved column count or length factor that cannot be drawn.
#include "graphics/primitives/legends/ColourBars.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Checks the version-2 range legend by measuring and drawing it on a small canvas. The fixture
// holds one record, its extras and a palette; a test changes a few settings, then compares the
// measured width and height with sizes worked out from the label font, or counts and locates the
// text calls in a draw trace. Settings stay in force from one step to the next within a test, so a
// later check builds on the earlier ones. Drawing measures first, because the box handed to the
// draw call comes from those two measures.
class RangeGrid : public PrimitiveTest {
protected:
    void SetUp() override
    {
        PrimitiveTest::SetUp();
        InitViewerColorLegendProperty(&record);
        InitViewerColorLegendPropertyExtrasForVersion2(&extras);
        record.kind = 4;
        // 35 / 10 is 3.5, which rounds up to four ranges: 0 to 10, 10 to 20, 20 to 30 and 30 to
        // 40.
        extras.classStart = 0, extras.classWidth = 10, extras.dataMaximum = 35;
        // 255 * 257 is 65535, so red climbs over the full 16-bit range without overflowing.
        for (int j = 0; j < 256; ++j) palette[j] = RGBColor{(uint16_t)(j * 257), 30000, 0};
        canvas = std::make_unique<PrimitiveCanvas>(500, 500, false);
    }
    std::string Bound(double v)
    {
        char text[64];
        FormatWithApplicationLeadingZero(v, text, sizeof text);
        return text;
    }
    // The widths of the labels in the label font.
    int Widest(const std::vector<std::string>& labels)
    {
        // The label font stays set on the port afterwards. Across reads its text height from that
        // same port, so this has to run before it, as it does when its result is Across's
        // argument.
        GraphicsPort* port = canvas->port;
        port->SetFont(record.labelFont);
        port->SetFontStyle((BXFontStyle)record.labelStyle);
        port->SetTextSize(record.labelSize);
        int w = 0;
        for (const std::string& l : labels) w = std::max(w, port->GetStringWidth(l.c_str()));
        return w;
    }
    // The grid's across size for labels this wide and these columns.
    long Across(int labelWidth, int columns)
    {
        // With H = 12, line is 18 and gap is 5 (5.94 cut off); one column of 40-wide labels then
        // gives 36 + 40 + 18 + 10 = 104. Both roundings go down, and a different rounding would
        // miss the expected width by a pixel or more.
        const int H = canvas->port->GetStringHeight("A");
        const double line = std::trunc(1.5 * H), gap = std::trunc(0.33 * line);
        return (long)(2 * line + columns * (labelWidth + line + 2 * gap));
    }
    long Width(const char* title = nullptr)
    {
        longRect box{0, 0, 0, 0};
        return GetColorBarHeaderWidth(&box, nullptr, canvas->port, title, nullptr, nullptr, &record, &extras);
    }
    long Height(const char* title = nullptr)
    {
        longRect box{0, 0, 0, 0};
        return GetColorBarHeaderHeight(title, &box, nullptr, canvas->port, &record, &extras);
    }
    std::vector<std::pair<double, double>> DrawnLabels()
    {
        // The box lists top and bottom before left and right, hence height before width.
        longRect box{10, (int32_t)(10 + Height()), 10, (int32_t)(10 + Width())};
        canvas->Place(box);
        // Capture starts after measuring, so the trace covers the draw call alone.
        DrawTraceCapture trace;
        DrawColorBarHeader(nullptr, nullptr, nullptr, palette, &box, nullptr, canvas->port, nullptr, &record, 0, &extras);
        std::vector<std::pair<double, double>> points;
        for (const auto& e : trace.Entries())
            if (e.operation == "ATSUDrawText") points.push_back({e.arguments[0], e.arguments[1]});
        return points;
    }
    ViewerColorLegendProperty record;
    ViewerColorLegendPropertyExtrasForVersion2 extras;
    RGBColor palette[256];
    std::unique_ptr<PrimitiveCanvas> canvas;
};

TEST_F(RangeGrid, RangesUpToTheMaximum)
{
    struct Case {
        double maximum;
        size_t ranges;
    };
    // A maximum lying exactly on a bound opens no further range: 40 still gives four, while 40.5
    // needs a fifth.
    for (Case c : {Case{35, 4}, {40, 4}, {40.5, 5}}) {
        extras.dataMaximum = c.maximum;
        EXPECT_EQ(DrawnLabels().size(), c.ranges) << c.maximum;
    }
    // A step that would need 100 ranges or more gives none: the measures' defaults and an
    // empty box.
    extras.classWidth = 0.01;
    // The maximum is still 40.5 from the loop, so a step of 0.01 would ask for about 4050 ranges.
    EXPECT_EQ(Width(), 100);
    EXPECT_EQ(Height(), 100);
    EXPECT_EQ(DrawnLabels().size(), 0u);
    record.orientation = 2;
    EXPECT_EQ(Height(), 50);
}

TEST_F(RangeGrid, LabelsNameTheirBounds)
{
    extras.dataMaximum = 35;
    // The last label ends at 40, the end of its step, not at the data maximum of 35.
    const std::vector<std::string> plain = {Bound(0) + "-" + Bound(10), Bound(10) + "-" + Bound(20), Bound(20) + "-" + Bound(30),
                                            Bound(30) + "-" + Bound(40)};
    EXPECT_EQ(Width(), Across(Widest(plain), 1));

    // A negative start writes every label with " to ", positive ones too.
    extras.classStart = -10, extras.dataMaximum = 25;
    // From -10 to 25 is 3.5 steps, so again four ranges, the last ending at 30.
    const std::vector<std::string> signedLabels = {Bound(-10) + " to " + Bound(0), Bound(0) + " to " + Bound(10),
                                                   Bound(10) + " to " + Bound(20), Bound(20) + " to " + Bound(30)};
    EXPECT_EQ(Width(), Across(Widest(signedLabels), 1));

    // Open ends with three ranges: "<= " hi0, lo1 "-" hi1, "> " lo2.
    extras.classStart = 0, extras.dataMaximum = 30, extras.openEndedClasses = 1;
    // The start goes back to 0 first; a negative one would put " to " in the middle label.
    const std::vector<std::string> open = {"<= " + Bound(10), Bound(10) + "-" + Bound(20), "> " + Bound(20)};
    EXPECT_EQ(Width(), Across(Widest(open), 1));
}

TEST_F(RangeGrid, SevenRangesInThreeColumnsAcrossAndDown)
{
    extras.dataMaximum = 70;
    extras.columns = 3;
    auto lines = [](const std::vector<std::pair<double, double>>& points, bool byY) {
        std::vector<double> keys;
        for (auto [x, y] : points) keys.push_back(byY ? y : x);
        std::vector<int> groups;
        for (size_t i = 0; i < keys.size(); ++i) {
            // Each point gets the index of the first point with the same coordinate, or its own
            // index if there is none. Heights 20, 20, 20, 50, 50, 50, 80 become 0, 0, 0, 3, 3, 3,
            // 6.
            size_t g = 0;
            while (g < i && keys[g] != keys[i]) ++g;
            groups.push_back((int)g);
        }
        return groups;
    };
    extras.rowWiseOrder = 1;
    auto across = DrawnLabels();
    ASSERT_EQ(across.size(), 7u);
    EXPECT_EQ(lines(across, true), (std::vector<int>{0, 0, 0, 3, 3, 3, 6})) << "lines of 3, 3 and 1";
    extras.rowWiseOrder = 0;
    auto down = DrawnLabels();
    ASSERT_EQ(down.size(), 7u);
    EXPECT_EQ(lines(down, false), (std::vector<int>{0, 0, 0, 3, 3, 3, 6})) << "columns of 3, 3 and 1";
}

TEST_F(RangeGrid, LengthFactorAndTitle)
{
    extras.dataMaximum = 70;
    // Without a title, doubling the length factor doubles the height.
    record.showTitle = 0;
    // Taken with the title off, since a title line would add height to the figure being doubled.
    const long width = Width(), height = Height();
    record.lengthFactor = 2;
    EXPECT_NEAR(Height(), 2 * height, 1);
    EXPECT_EQ(Width(), width);
    record.lengthFactor = 1;
    record.showTitle = 1;

    // A title much wider than the grid widens it by twice 0.6 of the excess (and rounding)
    // and moves the boxes to the middle.
    const char* title = "A title much wider than any of the range labels of this legend";
    canvas->port->SetFont(record.titleFont);
    canvas->port->SetTextSize(record.titleSize);
    const int T = canvas->port->GetStringWidth(title);
    ASSERT_GT(1.2 * T, width);
    // For a grid of 100 and a title of 300, 200 * 0.6 + 1 is 121, so the legend becomes 100 + 242
    // = 342 wide.
    EXPECT_EQ(Width(title), width + 2 * (long)std::trunc((T - width) * 0.6 + 1));
    // Measuring with a title also leaves its text in the record.
    EXPECT_STREQ(record.title, title);
    EXPECT_GT(Height(title), height) << "a shown title takes its line";
    longRect box{10, (int32_t)(10 + Height(title)), 10, (int32_t)(10 + Width(title))};
    canvas->Place(box);
    DrawTraceCapture trace;
    DrawColorBarHeader(title, nullptr, nullptr, palette, &box, nullptr, canvas->port, nullptr, &record, 0, &extras);
    std::vector<double> xs;
    for (const auto& e : trace.Entries())
        if (e.operation == "ATSUDrawText") xs.push_back(e.arguments[0]);
    // One title and seven range labels; the title is drawn first, so xs[0] belongs to it.
    ASSERT_EQ(xs.size(), 8u);
    EXPECT_NEAR(xs[0] + T / 2.0, box.left + (box.right - box.left) / 2.0, 2) << "the title centred";
    EXPECT_GT(xs[1], box.left + (Width(title) - width) / 2) << "the boxes shifted by half the widening";
}

TEST_F(RangeGrid, ColumnsAndLengthFactorsThatCannotBeDrawnAreRepaired)
{
    extras.dataMaximum = 35;
    record.showTitle = 0;
    const long width = Width(), height = Height();
    extras.columns = 0;
    EXPECT_EQ(Width(), width) << "no columns counts as one";
    EXPECT_EQ(Height(), height);
    extras.columns = -3;
    EXPECT_EQ(DrawnLabels().size(), 4u);
    extras.columns = 1;
    // A factor of 0 is raised to 0.2, and 1e9 below is cut to 4.
    record.lengthFactor = 0;
    EXPECT_NEAR(Height(), 0.2 * height, 1);
    // NaN fails every ordered comparison, so limits tested with < and > alone would let it
    // through; it has to count as a factor of 1.
    record.lengthFactor = std::nan("");
    EXPECT_EQ(Height(), height);
    record.lengthFactor = 1e9;
    EXPECT_NEAR(Height(), 4 * height, 2);
    EXPECT_EQ(DrawnLabels().size(), 4u);
}

} // namespace
