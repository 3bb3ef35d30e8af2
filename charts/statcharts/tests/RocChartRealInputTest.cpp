// The ROC chart used through the X server: the application opens a worksheet file of test
// scores and 0/1 states, a viewer shows chart 116 as a viewer file leaves it (no chart-type
// cell holds it), the viewer comes to the front and the palette shows the chart's own
// controls, and a real click on "Create Statistics Summary Table" makes the next drawing
// queue one "ROC Summary" table for the page. The window as seen is saved after each step.
// Run on its own (the suite's name ends in "RealInputTest"): it moves the pointer and
// needs the focus.
#include "viewer/testing/RealInputViewer.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/collections/PointerList.h"
#include "graphics/tables/BXTableObjects.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RocChartRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SetUpAViewerOnAWorksheet(
            "Cases",
            {{"Test", kBXSubNumbers, {"1", "2", "3", "4", "2.5", "6", "0.5", "5"}},
             {"State", kBXSubNumbers, {"0", "1", "0", "1", "1", "1", "0", "0"}}},
            "Curve")); }
    // The first cell of every result table queued or already on the page.
    std::vector<std::string> Tables()
    {
        std::vector<std::string> out;
        auto first = [&](BXTableObjects* t) {
            const char* s = t ? t->GetPointerToCellContent(0, 0) : nullptr;
            out.push_back(s ? s : "");
        };
        VoidPointerStack* q = viewer->requests.newTables;
        for (int32_t i = 0; q && i < q->Howmany(); ++i) first(static_cast<BXTableObjects*>(q->GetItem(i)));
        for (int32_t i = 0; viewer->pages.objects && i < viewer->pages.objects->Howmany(); ++i) {
            auto* object = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(i));
            if (object && object->GetState() == kPageObjectTable) first(object->GetPointerToTable());
        }
        return out;
    }
};

TEST_F(RocChartRealInputTest, AClickOnTheSummaryButtonQueuesOneROCSummaryTable)
{
    // Chart 116 as a viewer file holds it: two browsers and a layout without a design of its
    // own; coming to the front designs the palette for the chart.
    SetChartTypeByID(viewer, bxROCChart, 2, 77);
    SetVariablePicks(viewer, 0, 1);
    EventRecord activate{};
    viewer->Activate(activate);
    Settle();
    Picture("roc-real-curve.png");
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    ASSERT_TRUE(Tables().empty());

    NewVariableSelPallette* palette = TheGlobalApplicationClass->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    ControlRef button = palette->GetButton(0, 0);
    ASSERT_NE(button, nullptr) << "the chart's own design shows its action button";
    std::string title;
    (void)GetControlTitleUTF8(button, &title);
    EXPECT_EQ(title, "Create Statistics Summary Table");
    Rect r{};
    GetControlBounds(button, &r);
    ASSERT_TRUE(SimulateRealClick(palette->GetWindowPtr(),
                                  Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)},
                                  1, 0));
    ASSERT_TRUE(PumpUntil([&] { return !Tables().empty(); }, 5000)) << "the click reached the chart and it redrew";
    Settle();
    EXPECT_EQ(Tables(), (std::vector<std::string>{"ROC Summary"}));
    EXPECT_EQ(viewer->actionRequests.rocSummary, 0);
    Picture("roc-real-summary-table.png");
    // Another drawing without a click makes no second table.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    Settle();
    EXPECT_EQ(Tables().size(), 1u);
}

}  // namespace
