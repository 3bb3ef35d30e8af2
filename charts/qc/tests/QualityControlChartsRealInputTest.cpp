// The control chart used through the X server as a user uses it: the application opens a
// worksheet file of x = 1 … 10 and y = x², a viewer shows it with chart 110 as a viewer file
// leaves it (it has no chart-type cell), the individuals chart of y labelled by x; the
// settings dialog opened from the palette's first action row takes a mean and deviation
// typed with real keys and a real click on OK; with "Use User-Defined Mean & Std. Dev" the
// X-bar chart follows them; and a real click on a plotted point selects its row in the
// chart and in the worksheet. The window as seen is saved after each step. Run on its own
// (the suite's name ends in "RealInputTest"): it moves the pointer and needs the focus.
#include "viewer/testing/RealInputViewer.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "charts/qc/ControlChartRules.h"
#include "charts/qc/QCPredefinedPropertiesDialog.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

class QualityControlChartsRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        ASSERT_TRUE(SetUpTheApplication());
        ASSERT_NO_FATAL_FAILURE(OpenAViewerOnAWorksheet("Process", SquaresColumns(), "Control"));
        Pump(300);
        ShowThePageAtFullSize();
    }
    void Draw()
    {
        ASSERT_EQ(RunTheScreenPass(viewer), 1);
        points.clear();
        for (const HitListEntry& e : ScreenHitList(viewer)) points[e.objectIndex] = Point{e.v, e.h};
    }
    void Picture(const char* name)
    {
        Draw();
        EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, ReviewPicturePath(name).c_str()), 1);
    }
    static std::set<int> Selected(BXVirtualDataBase* view)
    {
        std::set<int> rows;
        for (int r = 0; view && r < 10; ++r)
            if (view->GetObject(r)->flags & kObjectSelectedBit) rows.insert(r);
        return rows;
    }
    // The item's rectangle centre in the dialog's window.
    static Point Centre(QCPredefinedPropertiesDialog* d, short item)
    {
        Rect r{};
        UDialogUtils::GetItemRect(d->GetfDialogPtr(), item, &r);
        return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
    }
    void Type(WindowRef w, const char* text)
    {
        for (const char* c = text; *c; ++c) ASSERT_TRUE(SimulateRealKey(w, static_cast<unsigned>(*c), 0));
        Pump(100);
    }
    std::map<int, Point> points;
};

TEST_F(QualityControlChartsRealInputTest, TheSettingsTakeTypedValuesAndAClickOnAPointSelectsItsRow)
{
    SetChartTypeByID(viewer, 110);
    SetVariablePicks(viewer, 1, -1, 0);
    SetPaletteValues(viewer, {3}, {0, 0, 0, 0}, {kQCXBarR, 1, 1});
    viewer->chart.markersShown[0] = 1;
    viewer->chart.markerSizeStep[0] = 4;
    viewer->chart.legendOn = 0;
    Picture("qc-real-xbar-r.png");

    // The settings of kind 1: mean 50 and deviation 2 typed with real keys, a real click on OK.
    viewer->ReportToViewerActionButtonClicked(0, 0);
    auto* dialog = dynamic_cast<QCPredefinedPropertiesDialog*>(viewer->dialogSlots.qualityControl);
    ASSERT_NE(dialog, nullptr);
    WindowRef d = dialog->GetWindowPtr();
    ASSERT_NE(d, nullptr);
    Pump(400);
    ASSERT_TRUE(SimulateRealClick(d, Centre(dialog, 4), 1, 0));
    Pump(200);
    Type(d, "50");
    ASSERT_TRUE(SimulateRealClick(d, Centre(dialog, 5), 1, 0));
    Pump(200);
    Type(d, "2");
    EXPECT_EQ(SaveWindowsAsSeenToPNG({d}, ReviewPicturePath("qc-real-settings.png").c_str()), 1);
    ASSERT_TRUE(SimulateRealClick(d, Centre(dialog, 1), 1, 0));
    for (int k = 0; k < 100 && viewer->dialogSlots.qualityControl; ++k) Pump(20);
    EXPECT_EQ(viewer->dialogSlots.qualityControl, nullptr) << "OK closed the dialog";
    EXPECT_EQ(viewer->mirrors.qualityControl[0][0], 50);
    EXPECT_EQ(viewer->mirrors.qualityControl[1][0], 2);
    SetPaletteValues(viewer, {3}, {0, 1, 0, 0}, {kQCXBarR, 1, 1});
    Picture("qc-real-xbar-predefined.png");

    // The individuals chart of y: a real click on row 4's point selects it, in the worksheet
    // too.
    SetPaletteValues(viewer, {3}, {0, 0, 0, 0}, {kQCIndividuals, 1, 1});
    Draw();
    ASSERT_EQ(points.size(), 10u);
    Picture("qc-real-individuals.png");
    ASSERT_EQ(viewer->GetSelectedActionSelButton(), 0) << "the marquee tool is the first";
    ASSERT_TRUE(SimulateRealClick(window, points[4], 1, 0));
    Pump(300);
    EXPECT_EQ(Selected(viewer->chart.dataView), (std::set<int>{4}));
    EXPECT_EQ(Selected(sheet->GetVirtualDataBase()), (std::set<int>{4})) << "the worksheet hears it";
    Picture("qc-real-point-click.png");
}

}  // namespace
