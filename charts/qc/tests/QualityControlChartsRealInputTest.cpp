// The control chart used through the X server as a user uses it: the application opens a
// worksheet file of x = 1 … 10 and y = x², a viewer shows it with chart 110 as a viewer file
// leaves it (it has no chart-type cell), and the palette shows the chart's own options. A real
// click on the palette's settings button opens the dialog, which takes a mean and deviation
// typed with real keys and a real click on OK; a real click on "Use User-Defined Mean & Std.
// Dev" centres the X-bar chart on them; the individuals chart chosen in "Type:" by a real press
// and its menu; a real click on a plotted point selects its row in the chart and in the
// worksheet; a real click on "WECO Warning Rules" queues the rule table. The window as seen is
// saved after each step. Run on its own (the suite's name ends in "RealInputTest"): it moves
// the pointer and needs the focus.
#include "viewer/testing/RealInputViewer.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "charts/qc/ControlChartRules.h"
#include "charts/qc/QCPredefinedPropertiesDialog.h"
#include "foundation/collections/PointerList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/port/GraphicsPort.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <gdk/gdkkeysyms.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

// The palette layout of the designs made for one chart type.
constexpr int32_t kChartTypeDesignLayout = 53;

class QualityControlChartsRealInputTest : public realinputviewer::ViewerOnAWorksheetTest {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(SetUpAViewerOnAWorksheet("Process", SquaresColumns(), "Control")); }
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
    static std::set<int> Selected(BXVirtualDataBase* view) { return SelectedRows(view, 10); }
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
        Settle();
    }
    // A control's centre in its window.
    static Point ControlCentre(ControlRef c)
    {
        Rect r{};
        GetControlBounds(c, &r);
        return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
    }
    // A real press on a pop-up button and item `index` (from 0) chosen in the menu that shows,
    // tried again (the server is shared) until `done` holds.
    template <typename Done> bool ChooseInThePopUp(WindowRef w, ControlRef popUp, int index, Done done)
    {
        EnableModalScripting(false);
        realinputviewer::MenuChoice choice{index};
        for (int attempt = 0; attempt < 20 && !done(); ++attempt) {
            choice.chosen = false;
            const guint source = g_timeout_add(50, realinputviewer::ChooseTheItemOfTheShownMenu, &choice);
            if (!SimulateRealClick(w, ControlCentre(popUp), 1, 0)) {
                g_source_remove(source);
                break;
            }
            if (!PumpUntil([&] { return choice.chosen; }, 800)) g_source_remove(source);
            PumpUntil(done, 1000);
        }
        EnableModalScripting(true);
        return done();
    }
    // The window's pixel at a world point of the last drawing, as RGB.
    uint32_t ColourAt(double x, double y)
    {
        int h = 0, v = 0;
        viewer->GetGraphicsPort()->GetIntegerCoordinates(x, y, &h, &v);
        return ProbePortPixel(viewer->GetBaseWindowPort(), h + viewer->drawing.globalOffset[0],
                              v + viewer->drawing.globalOffset[1]) &
               0xFFFFFF;
    }
    int32_t TablesQueued() const { return viewer->requests.newTables ? viewer->requests.newTables->Howmany() : 0; }
    std::map<int, Point> points;
};

TEST_F(QualityControlChartsRealInputTest, TheSettingsTakeTypedValuesAndAClickOnAPointSelectsItsRow)
{
    // Chart 110 as a viewer file holds it: no lists, the palette design of its own type.
    SetChartTypeByID(viewer, bxQCChartFamilyChartID, 0, kChartTypeDesignLayout);
    SetVariablePicks(viewer, 1, -1, 0);
    SetPaletteValues(viewer, {3}, {0, 0, 0, 0}, {kQCXBarR, 1, 1});
    viewer->chart.markersShown[0] = 1;
    viewer->chart.markerSizeStep[0] = 4;
    viewer->chart.legendOn = 0;
    // The viewer shown at the front with the chart loaded, as after opening the file:
    // the palette shows the chart's options, and its reports (of no lists) leave the chart's
    // own picks.
    viewer->ShowTheLoadedChartInThePaletteOnComingToFront();
    Settle();
    ShowThePageAtFullSize();
    NewVariableSelPallette* palette = TheGlobalApplicationClass->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    WindowRef options = palette->GetWindowPtr();
    ASSERT_NE(options, nullptr);
    ASSERT_NE(palette->GetButton(0, 0), nullptr) << "the settings button";
    ASSERT_NE(palette->GetCheckBox(1), nullptr) << "Use User-Defined Mean & Std. Dev";
    ASSERT_NE(palette->GetPopUp(0), nullptr) << "Type:";
    ASSERT_EQ(viewer->chart.picks[0], 1) << "the chart's picks stay";
    Picture("qc-real-xbar-r.png");
    EXPECT_EQ(SaveWindowsAsSeenToPNG({options}, ReviewPicturePath("qc-real-palette.png").c_str()), 1);

    // The settings of kind 1 from a real click on the palette's first action row: mean 50 and
    // deviation 2 typed with real keys, a real click on OK.
    ASSERT_TRUE(SimulateRealClick(options, ControlCentre(palette->GetButton(0, 0)), 1, 0));
    ASSERT_TRUE(PumpUntil([&] { return viewer->dialogSlots.qualityControl != nullptr; }, 3000))
        << "the settings button opens the dialog";
    auto* dialog = dynamic_cast<QCPredefinedPropertiesDialog*>(viewer->dialogSlots.qualityControl);
    ASSERT_NE(dialog, nullptr);
    WindowRef d = dialog->GetWindowPtr();
    ASSERT_NE(d, nullptr);
    PumpUntil([&] { return IsWindowVisible(d); }, 2000);
    Settle();
    ASSERT_TRUE(SimulateRealClick(d, Centre(dialog, 4), 1, 0));
    Settle();
    Type(d, "50");
    ASSERT_TRUE(SimulateRealClick(d, Centre(dialog, 5), 1, 0));
    Settle();
    Type(d, "2");
    EXPECT_EQ(SaveWindowsAsSeenToPNG({d}, ReviewPicturePath("qc-real-settings.png").c_str()), 1);
    ASSERT_TRUE(SimulateRealClick(d, Centre(dialog, 1), 1, 0));
    PumpUntil([&] { return viewer->dialogSlots.qualityControl == nullptr; }, 2000);
    EXPECT_EQ(viewer->dialogSlots.qualityControl, nullptr) << "OK closed the dialog";
    EXPECT_EQ(viewer->mirrors.qualityControl[0][0], 50);
    EXPECT_EQ(viewer->mirrors.qualityControl[1][0], 2);

    // A real click on "Use User-Defined Mean & Std. Dev": the X-bar chart centres on 50.
    ASSERT_EQ(viewer->GetPallettesCheckBoxValue(1), 0);
    ASSERT_TRUE(SimulateRealClick(options, ControlCentre(palette->GetCheckBox(1)), 1, 0));
    ASSERT_TRUE(PumpUntil([&] { return viewer->GetPallettesCheckBoxValue(1) == 1; }, 3000))
        << "the check box reaches the chart";
    EXPECT_EQ(GetControl32BitValue(palette->GetCheckBox(1)), 1);
    Picture("qc-real-xbar-predefined.png");
    EXPECT_NE(ColourAt(1.2, 56), 0xFFFFFFu) << "the upper limit at 50 + 3 × 2";
    EXPECT_NE(ColourAt(1.2, 44), 0xFFFFFFu) << "the lower limit at 50 − 3 × 2";
    EXPECT_EQ(ColourAt(1.2, 53), 0xFFFFFFu);

    // "Type:" opened with a real click and the individuals chart (item 6) chosen in its menu.
    ASSERT_TRUE(ChooseInThePopUp(options, palette->GetPopUp(0), kQCIndividuals - 1,
                                 [&] { return viewer->GetPallettesPopupMenuValue(0) == kQCIndividuals; }))
        << "the individuals chart chosen in Type:";
    EXPECT_EQ(GetControl32BitValue(palette->GetPopUp(0)), kQCIndividuals);
    ASSERT_TRUE(SimulateRealClick(options, ControlCentre(palette->GetCheckBox(1)), 1, 0));
    ASSERT_TRUE(PumpUntil([&] { return viewer->GetPallettesCheckBoxValue(1) == 0; }, 3000));

    // The individuals chart of y: a real click on row 4's point selects it, in the worksheet
    // too.
    Draw();
    ASSERT_EQ(points.size(), 10u);
    Picture("qc-real-individuals.png");
    ASSERT_EQ(viewer->GetSelectedActionSelButton(), 0) << "the marquee tool is the first";
    ASSERT_TRUE(SimulateRealClick(window, points[4], 1, 0));
    SettleOnce([&] { return Selected(sheet->GetVirtualDataBase()) == std::set<int>{4}; });
    EXPECT_EQ(Selected(viewer->chart.dataView), (std::set<int>{4}));
    EXPECT_EQ(Selected(sheet->GetVirtualDataBase()), (std::set<int>{4})) << "the worksheet hears it";
    Picture("qc-real-point-click.png");

    // A real click on "WECO Warning Rules" queues the rule table at the next drawing.
    const int32_t queued = TablesQueued();
    ASSERT_NE(palette->GetButton(1, 0), nullptr);
    ASSERT_TRUE(SimulateRealClick(options, ControlCentre(palette->GetButton(1, 0)), 1, 0));
    ASSERT_TRUE(PumpUntil(
        [&] {
            Draw();
            return TablesQueued() > queued;
        },
        3000))
        << "the WECO button queues its table";
}

}  // namespace
