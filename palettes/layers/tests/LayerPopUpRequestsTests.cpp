// The layer pop-up lists' requests to the viewer: which edit, check box, menu and key sends
// what, with which chart number and entry, and whether the pop-up ends.
#include "palettes/layers/LayerPopUpRequests.h"

#include "app/window/testing/RecordingWindow.h"
#include "foundation/collections/NamedObjectList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Col = LayerPopUpColumn;
using After = LayerPopUpAfterClick;

// A viewer that records the layer requests and answers "grouped" for the charts it lists.
class LayerRequestViewer : public RecordingWindow {
public:
    // Charts this viewer counts as grouped. It must be set before cell texts or menus are asked
    // for, since question 25 is answered from it.
    std::vector<long> groupedCharts;
    // Requests in the order received, as "message:value", so "10:2" is message 10 with value 2.
    // Question 25 is left out, which lets a test compare the whole vector even after menus were
    // built.
    std::vector<std::string> sent;
    std::vector<long> lastCharts;
    void* lastArgument = nullptr;

    int MessageFromLiveChartPaletteToViewer(LiveChartToViewerMessage message, long value, void* argument) override
    {
        // For message 5 and messages 21 to 25 the argument is an array of longs and the value is
        // its length. The numbers are copied, because the array need not outlive the call.
        const int m = static_cast<int>(message);
        lastArgument = argument;
        if (m == 5 || (m >= 21 && m <= 25)) {
            lastCharts.assign(static_cast<long*>(argument), static_cast<long*>(argument) + value);
            // A question, not a request: one listed chart found in groupedCharts is enough for 1,
            // and both answers return before the recording below.
            if (m == 25) {
                for (long chart : lastCharts)
                    for (long grouped : groupedCharts)
                        if (chart == grouped) return 1;
                return 0;
            }
        }
        sent.push_back(std::to_string(m) + ":" + std::to_string(value));
        return 1;
    }
    void MessageFromOtherGraphObjectOrTransparencyPalletteToOwnerWindow(PalletteToOwnerWindowMessage message,
                                                                        long value, void* argument) override
    {
        lastArgument = argument;
        // The "p" keeps this second set of message numbers apart from the first, so "p1:2" cannot
        // be mistaken for "1:2".
        sent.push_back("p" + std::to_string(static_cast<int>(message)) + ":" + std::to_string(value));
    }
};

// An entry list of n charts named "Chart k", chart 0 active; the entries stay the test's.
struct LiveChartLayerFixture {
    SearchableBxNamedObjectList list;
    std::vector<LiveChartLayerEntry> charts;
    LayerRequestViewer viewer;
    LiveChartLayerRows rows;

    // n must be at least 1, as chart 0 is written without a check. The vector has its full size
    // before the first Insert and must not grow later, because the list is given pointers to its
    // elements.
    explicit LiveChartLayerFixture(int n) : charts(static_cast<size_t>(n))
    {
        int ok = 0;
        charts[0].active = 1;
        for (int k = 0; k < n; ++k) {
            charts[static_cast<size_t>(k)].width = charts[static_cast<size_t>(k)].height = 4;
            list.Insert(("Chart " + std::to_string(k)).c_str(), &charts[static_cast<size_t>(k)], &ok);
        }
        rows.Populate(&list, &viewer);
    }
};

TEST(LayerPopUpRequests, LiveChartEditsAndChecksSendTheirRequestWithTheRowsChart)
{
    LiveChartLayerFixture f(3);
    // Row 0 now shows chart 2, row 1 chart 0 and row 2 chart 1, so sending a row number in place
    // of the chart number would fail the checks below.
    f.rows.Order() = {2, 0, 1}; // as after a drop the viewer has not yet applied
    // The typed text is a percentage while the entry holds a fraction, so 40.1 is stored as 0.401.
    f.rows.EditCell(0, Col::BorderX, "40.1");
    EXPECT_EQ(f.rows.ClickEnded(), After::StaysOpen);
    EXPECT_DOUBLE_EQ(f.charts[2].borderX, 0.401);
    EXPECT_EQ(f.viewer.lastArgument, &f.charts[2]);

    // 41 is refused here where 40.1 was taken above, and the refusal leaves no request: the next
    // one recorded is the check box's "8:0".
    EXPECT_EQ(f.rows.EditCell(1, Col::BorderY, "41"), LayerCellEdit::PutBackWithBeep);
    f.rows.ToggleCell(1, Col::Legend);
    f.rows.ClickEnded();
    EXPECT_EQ(f.charts[0].legend, 1);
    f.rows.EditCell(2, Col::Name, "\xE2\x80\xA2 Flow");
    f.rows.ClickEnded();
    EXPECT_STREQ(static_cast<const char*>(f.viewer.lastArgument), "Flow");
    EXPECT_EQ(f.rows.CellText(2, Col::Name), "Flow");
    f.rows.ClickEnded(); // nothing marked: nothing sent
    f.rows.CommandClick(2);
    EXPECT_EQ(f.rows.ClickEnded(), After::Ends);
    // In order: the border of chart 2, the legend of chart 0, the name of chart 1 and the Command
    // click on chart 1.
    EXPECT_EQ(f.viewer.sent, (std::vector<std::string>{"10:2", "8:0", "20:1", "18:1"}));

    f.rows.RowsDropped();
    EXPECT_EQ(f.rows.ClickEnded(), After::Ends);
    EXPECT_EQ(f.viewer.lastCharts, (std::vector<long>{2, 0, 1}));
}

TEST(LayerPopUpRequests, LiveChartContextMenusFollowTheGroups)
{
    LiveChartLayerFixture f(3);
    f.viewer.groupedCharts = {1};
    // The layer number is the chart number plus one. Grouped chart 1 ends in an infinity sign;
    // active chart 0 starts with a bullet in place of the two spaces.
    EXPECT_EQ(f.rows.CellText(1, Col::Layer), "  Layer: 2 \xE2\x88\x9E");
    EXPECT_EQ(f.rows.CellText(0, Col::Layer), "\xE2\x80\xA2 Layer: 1");

    struct Case {
        std::vector<int32_t> rows;
        short menu;
        std::vector<short> disabled;
    };
    const Case cases[] = {
        {{0, 2}, 5002, {4}},    // several, none grouped: unjoin off
        {{0, 1}, 5002, {2, 3}}, // several, one grouped: join off
        {{1}, 5002, {1, 2, 3}}, // one grouped: only unjoin
        {{0}, 5005, {1}},       // the active chart cannot be made active
        {{2}, 5005, {}},
        {{}, 0, {}},
    };
    for (const Case& c : cases) {
        const auto menu = f.rows.ContextMenuFor(c.rows);
        EXPECT_EQ(menu.menu, c.menu) << c.rows.size();
        EXPECT_EQ(menu.disabled, c.disabled) << c.rows.size();
    }
    f.viewer.sent.clear();
    const auto several = f.rows.ContextMenuFor({0, 2});
    EXPECT_EQ(f.rows.ContextMenuChoice(several, {0, 2}, 3), After::StaysOpen);
    EXPECT_EQ(f.viewer.lastCharts, (std::vector<long>{0, 2}));
    f.rows.ContextMenuChoice(several, {0, 2}, 4); // disabled: nothing
    const auto one = f.rows.ContextMenuFor({2});
    EXPECT_EQ(f.rows.ContextMenuChoice(one, {2}, 2), After::Ends);
    // Item 3 of the menu for several charts became request 24 with two charts, and item 2 of the
    // single chart's menu became 19 with chart 2. Disabled item 4 left no entry.
    EXPECT_EQ(f.viewer.sent, (std::vector<std::string>{"24:2", "19:2"}));

    f.viewer.sent.clear();
    EXPECT_EQ(f.rows.NewChartMenuChoice(false, 1), After::Ends);
    f.rows.NewChartMenuChoice(true, 2);
    f.rows.FramesShown(0);
    // Two rows are given but one request goes out, "19:1", for the first row in the list. It is
    // the same request the single chart's menu sent above.
    EXPECT_EQ(f.rows.DeleteKey({1, 0}), After::Ends);
    EXPECT_EQ(f.viewer.sent, (std::vector<std::string>{"0:0", "3:0", "4:0", "19:1"}));
}

TEST(LayerPopUpRequests, ALoneChartIsNotDeletedAndNothingGoesWithoutAList)
{
    LiveChartLayerFixture f(1);
    EXPECT_EQ(f.rows.DeleteKey({0}), After::StaysOpen);
    EXPECT_EQ(f.rows.ContextMenuFor({0}).menu, 0);
    EXPECT_TRUE(f.viewer.sent.empty());

    // A failed Populate leaves an object that can still be called: it has no rows, so the Command
    // click on row 0 marks nothing and no request follows.
    LiveChartLayerRows orphan;
    EXPECT_FALSE(orphan.Populate(nullptr, &f.viewer));
    EXPECT_EQ(orphan.RowCount(), 0);
    orphan.CommandClick(0);
    EXPECT_EQ(orphan.ClickEnded(), After::StaysOpen);
    EXPECT_TRUE(f.viewer.sent.empty());
}

TEST(LayerPopUpRequests, PageObjectsAndTransparenciesReportWhenTheClickEnds)
{
    SearchableBxNamedObjectList objects;
    PlotObjectEntry line, anchor;
    line.kind = 1;
    anchor.kind = -1;
    int ok = 0;
    objects.Insert(" ", &line, &ok);
    objects.Insert(" ", &anchor, &ok);
    LayerRequestViewer viewer;
    PlotObjectLayerRows rows;
    rows.Populate(&objects, &viewer);
    EXPECT_EQ(rows.CellText(1, Col::LayerType), "2: The Live Chart Layer");
    rows.ToggleVisible(0);
    EXPECT_EQ(rows.ClickEnded(), After::StaysOpen);
    EXPECT_EQ(line.visible, 0);
    rows.Order() = {1, 0};
    rows.RowsDropped();
    rows.ClickEnded();
    // The argument is the rows' own order array, not a copy, so it has to stay alive while the
    // viewer handles the request.
    EXPECT_EQ(viewer.lastArgument, rows.Order().data());
    rows.ClickEnded();
    EXPECT_EQ(viewer.sent, (std::vector<std::string>{"p0:0", "p1:2"}));

    SearchableBxNamedObjectList layers;
    TransparencyEntry box, chart;
    box.kind = 2;
    box.fill = 0.5;
    chart.kind = -1;
    chart.axis = 0.1;
    layers.Insert(" ", &box, &ok);
    layers.Insert("Pressure", &chart, &ok);
    TransparencyLayerRows transparency;
    transparency.Populate(&layers, &viewer);
    viewer.sent.clear();
    EXPECT_EQ(transparency.CellText(1, Col::LayerType), "2:   Live Chart (Pressure)");
    EXPECT_FALSE(transparency.CellEditable(0, Col::AxisFrame));
    // Text that is no number is put back without the beep that the number 41 got in the chart
    // list.
    EXPECT_EQ(transparency.EditCell(0, Col::Fills, "bad"), LayerCellEdit::PutBack);
    transparency.ClickEnded(); // nothing changed: nothing sent
    EXPECT_EQ(transparency.EditCell(1, Col::AxisFrame, "80"), LayerCellEdit::Taken);
    transparency.ClickEnded();
    EXPECT_DOUBLE_EQ(chart.axis, 0.8);
    EXPECT_EQ(viewer.sent, (std::vector<std::string>{"p2:2"}));
}

} // namespace
