// The stratigraphic column diagram used through the X server as a user uses it: the
// application opens a worksheet file of depths, porosity, clay and lithology, a viewer shows
// chart 19 as a viewer file leaves it (a depth scale the designer inserted, a curve, bars and
// a text column), a real click on a curve's point selects its row in the chart and in the
// worksheet, and a real double click on the depth scale opens the column graph's axis
// dialog. The window as seen is saved after each step. Run on its own (the suite's name
// ends in "RealInputTest"): it moves the pointer and needs the focus.
#include "viewer/testing/RealInputViewer.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/testing/ScreenPictures.h"
#include "app/window/testing/WindowFacts.h"
#include "dialogs/axes/StratigraphyAxisDialog1.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/records/PaletteRecords.h"
#include "model/view/DataView.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/records/ChartTypeTable.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class StratigraphicDiagramRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SetUpAViewerOnAWorksheet(
            "Core",
            {{"Depth", kBXSubNumbers, {"10", "20", "30", "40", "50", "60"}},
             {"Porosity", kBXSubNumbers, {"5", "15", "25", "35", "10", "20"}},
             {"Clay", kBXSubNumbers, {"10", "60", "30", "40", "20", "50"}},
             {"Lith", kBXSubText, {"sand", "shale", "shale", "lime", "sand", "marl"}}},
            "Column")); }
    void Column(SearchableBxNamedObjectList* list, const char* name, int kind, int numeric, int width)
    {
        StratigraphicDiagramColumnDescription* c = app->CreateStratigraphicDiagramColumnDescription(numeric, numeric ? 1 : 15);
        c->identifier = static_cast<int32_t>(app->GetNewUniqueID());
        c->kind = kind;
        c->scaleType = 2;
        c->columnWidth = width;
        c->columnSpacing = 1;
        c->numberFormat = 0;
        c->decimals = 0;
        int ok = 0;
        list->InsertAtAbsolutePos(list->Howmany(), name, c, &ok);
    }
    static std::set<int> Selected(BXVirtualDataBase* view) { return SelectedRows(view, 6); }
};

TEST_F(StratigraphicDiagramRealInputTest, AClickSelectsARowAndADoubleClickOnTheDepthScaleOpensItsDialog)
{
    // Chart 19 as a viewer file holds it: the depth the chart's Y, the designer's columns.
    SetChartTypeByID(viewer, bxStratigraphic1ID);
    SetVariablePicks(viewer, -1, 0);
    auto* list = new SearchableBxNamedObjectList;
    Column(list, "Depth", 2, 1, 3);
    Column(list, "Porosity", 0, 1, 6);
    Column(list, "Clay", 1, 1, 6);
    Column(list, "Lith", 2, 0, 4);
    const double slots[4] = {20, 25, 30, 2};
    for (int k = 0; k < 4; ++k) list->SetDFPValueNo(k, slots[k]);
    static_cast<StratigraphicDiagramColumnDescription*>(list->GetPointerToDataAbsolutePos(0))->autoInserted = 1;
    DeleteTheStratigraphicColumns(viewer->chart.stratigraphicColumns);
    viewer->chart.stratigraphicColumns = list;
    Picture("stratigraphic-real-columns.png");

    // Porosity's points come first in the hit list (the depth scale has none): a real click on
    // row 3's selects that row, in the worksheet too.
    const std::vector<HitListEntry> hits = ScreenHitList(viewer);
    ASSERT_EQ(hits.size(), 12u) << "a point per row in the curve and in the bars";
    ASSERT_EQ(hits[3].objectIndex, 3);
    ASSERT_EQ(viewer->GetSelectedActionSelButton(), 0) << "the marquee tool is the first";
    ASSERT_TRUE(SimulateRealClick(window, Point{hits[3].v, hits[3].h}, 1, 0));
    ASSERT_TRUE(PumpUntil([&] { return Selected(viewer->chart.dataView) == std::set<int>{3}; }, 5000));
    EXPECT_EQ(Selected(sheet->GetVirtualDataBase()), (std::set<int>{3})) << "the worksheet hears it";
    Picture("stratigraphic-real-point-click.png");

    // The depth scale's rectangle is the double click's target.
    const Rect axis = viewer->window.axisHotRects[BXGraphicsViewerWindow::kColumnGraphAxisRect];
    ASSERT_GT(axis.right - axis.left, 10) << "the depth scale laid out its rectangle";
    const Point onTheScale{static_cast<int16_t>((axis.top + axis.bottom) / 2),
                           static_cast<int16_t>((axis.left + axis.right) / 2)};
    ASSERT_TRUE(SimulateRealClick(window, onTheScale, 1, 0));
    PumpFor(60);
    ASSERT_TRUE(SimulateRealClick(window, onTheScale, 1, 0));
    const auto shownDialog = [&]() -> BaseDialog* {
        BaseDialog* d = viewer->dialogSlots.columnGraphAxes;
        return d && IsWindowVisible(d->GetWindowPtr()) ? d : nullptr;
    };
    ASSERT_TRUE(PumpUntil([&] { return shownDialog() != nullptr; }, 20000)) << "the double click opened the dialog";
    Settle();
    BaseDialog* dialog = shownDialog();
    EXPECT_EQ(WindowTitleText(dialog->GetWindowPtr()), "Set Parameters for Column Graph Axes");
    // It shows the depth column's sample marks (its text scale mode 1), not its value scale (2).
    int mode = 0;
    double range[3] = {};
    if (auto* scale = dynamic_cast<StratigraphyAxisDialog1*>(dialog))
        scale->GetAxisProperty(&mode, &range[0], &range[1], &range[2]);
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window, dialog->GetWindowPtr()},
                                     ReviewPicturePath("stratigraphic-real-axis-dialog.png").c_str()),
              1);
    // Escape is its Cancel: the viewer closes it.
    ASSERT_TRUE(SimulateRealKey(dialog->GetWindowPtr(), GDK_KEY_Escape, 0));
    PumpUntil([&] { return shownDialog() == nullptr; }, 20000);
    Settle();
    if (viewer->dialogSlots.columnGraphAxes) app->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(viewer->dialogSlots.columnGraphAxes, nullptr);
}

}  // namespace
