// The whole loop of the viewer's dialogs, one row per opening command: the command opens
// its dialog in its slot with its class and title; the dialog's own OK and Cancel (where it
// has one) reach the viewer, and the application's close-down then empties the slot.
#include "viewer/core/tests/HeadlessViewerTest.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/testing/WindowFacts.h"
#include "app/commands/Commands.h"
#include "app/window/BaseDialog.h"
#include "dialogs/attributes/ChartAttributeDialogs.h"
#include "dialogs/axes/AxisPrefDialogs.h"
#include "dialogs/axes/BarSeriesDialogNewMachO.h"
#include "dialogs/axes/ClusterAxisDialog.h"
#include "dialogs/axes/SpiderAxisDialog.h"
#include "dialogs/axes/ThreeDAxisDialog.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "dialogs/viewer/ArrangeDialogs.h"
#include "dialogs/viewer/ExportPathDialog.h"
#include "dialogs/viewer/LiveChartSizeDialog.h"
#include "dialogs/viewer/ViewerFilterWindow.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "dialogs/viewer/ViewerSubSuperscriptPrefDialog.h"
#include "dialogs/viewer/ViewerToolDialogs.h"
#include "dialogs/viewer/Viewer_Grid_Dialog.h"
#include "platform/windows/Windows.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

class DialogOpenersLoopTest : public HeadlessViewerTest {
protected:
    void TearDown() override
    {
        viewer->CloseTheViewersDialogs();
        HeadlessViewerTest::TearDown();
    }
};

template <typename Dialog>
bool Is(BaseWindow* w)
{
    return dynamic_cast<Dialog*>(w) != nullptr;
}

TEST_F(DialogOpenersLoopTest, EachCommandsDialogOpensInItsSlotAndItsOkAndCancelEmptyIt)
{
    auto& d = viewer->dialogSlots;
    auto& t = viewer->toolWindows;
    auto& a = viewer->arrangeDialogs;
    struct Row {
        uint32_t command;
        std::function<BaseWindow*()> slot;
        bool (*isItsClass)(BaseWindow*);
        const char* title;
        std::vector<short> closingItems;   // each tried from a new opening
    };
    const Row rows[] = {
        {'VCFa', [&] { return d.curveFit; }, Is<Curve_Fit_Dialog>, "Curve Fit", {1, 2}},
        {'VEBa', [&] { return d.errorBars; }, Is<SelecErrorBarsDialog>, "Define Error Bars", {1, 2}},
        {'Filt', [&] { return t.filter.get(); }, Is<ViewerFilterWindow>, "Viewer Data Filter", {1}},
        {'VgCT', [&] { return t.colourThemes.get(); }, Is<ViewerColorThemes>, "User-Defined Color Themes", {1, 2}},
        {'VgCG', [&] { return t.gallery.get(); }, Is<ViewerChartGalleryDialog>, "Chart Gallery", {1, 2}},
        {'Vlab', [&] { return t.labels.get(); }, Is<SelectLabelVariableDialog>,
         "Select Variable for Label Tag", {1, 2}},
        {'VLiM', [&] { return t.legendVariable.get(); }, Is<SelectLegendVariableForLocalMarkersDialog>,
         "Select Parabola for Label Tag",
         {1, 2}},
        {'CrSS', [&] { return t.splitVariable.get(); }, Is<SelectSourceProxyIDforSplitDialog>, " ", {1}},
        {'GrPl', [&] { return d.grid; }, Is<Viewer_Grid_Dialog>, "Viewer Level: Grid", {1, 2}},
        {'BxDl', [&] { return d.chartSize; }, Is<LiveChartSizeDialog>, "Viewer Level: Default Chart Size", {1, 2}},
        {'BxSP', [&] { return d.subscripts; }, Is<ViewerSubSuperscriptPrefDialog>,
         "Viewer Level: Subscript / Superscript Settings", {1, 2}},
        {'BxVa', [&] { return d.axes2D; }, Is<Axis2DDialogNewMachO>, "Viewer Level: Set Parameters for 2-D Axes",
         {1, 2}},
        {'BxVs', [&] { return d.matrixScatterAxes; }, Is<Axis2DDialogNewMachO>,
         "Viewer Level: Set Parameters for Matrix Scatter Axes", {1, 2}},
        {'BxVb', [&] { return d.ternaryAxes; }, Is<TernaryAxisPrefDialog>,
         "Viewer Level: Set Parameters for Ternary Axes", {1, 2}},
        {'BxVc', [&] { return d.structuralAxes; }, Is<StructAxisPrefDialogBase>,
         "Viewer Level: Set Parameters for Structural Axes", {1, 2}},
        {'BxVp', [&] { return d.polarAxes; }, Is<StructAxisPrefDialogBase>,
         "Viewer Level: Set Parameters for Polar Axes", {1, 2}},
        {'BxVd', [&] { return d.dendrogramAxes; }, Is<ClusterAxisDialog>,
         "Viewer Level: Set Parameters for Dendrogram Axes", {1, 2}},
        {'BxVe', [&] { return d.spiderAxes; }, Is<SpiderAxisDialog>, "Viewer Level: Set Parameters for Spider Axes",
         {1, 2}},
        {'BxVf', [&] { return d.threeDAxes; }, Is<ThreeDAxisDialog>,
         "Viewer Level: Set Parameters for 3-D Axes", {1, 2}},
        {'BxVN', [&] { return d.barSeriesAxes; }, Is<BarSeriesDialogNewMachO>,
         "Viewer Level: Set Parameters for Multiple-Y,-X Stacked Bar / Area Axes", {1, 2}},
        {'AlOb', [&] { return a.alignObjects; }, Is<AlignObjectsDialog>, "Align Objects", {1, 2}},
        {'AltG', [&] { return a.alignToGrid; }, Is<AlignToGridDialog>, "Align Objects", {1, 2}},
        {'ScBp', [&] { return a.scaleByPercent; }, Is<ScaleByPercentDialog>, "Scale By Percent", {1, 2}},
        {'ExFi', [&] { return viewer->exportDialog; }, Is<ExportPathDialog>, "Export", {5}},
    };
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    for (const Row& row : rows)
        for (short item : row.closingItems) {
            const char code[5] = {char(row.command >> 24), char(row.command >> 16), char(row.command >> 8),
                                  char(row.command), 0};
            SCOPED_TRACE(testing::Message() << "'" << code << "' item " << item);
            SelectWindow(viewer->GetWindowPtr());
            EXPECT_TRUE(DoHandleKBCommandNew(row.command));
            BaseWindow* dialog = row.slot();
            ASSERT_NE(dialog, nullptr) << ReadLog();
            EXPECT_TRUE(row.isItsClass(dialog));
            EXPECT_EQ(WindowTitleText(dialog->GetWindowPtr()), row.title);
            auto* base = dynamic_cast<BaseDialog*>(dialog);
            ASSERT_NE(base, nullptr);
            base->HandleItemHit(item);
            for (int event = 0; event < 3 && row.slot(); ++event) app->RespondToCloseDownMovableModalWindow();
            EXPECT_EQ(row.slot(), nullptr);
            EXPECT_TRUE(viewer->closeDownRequests.empty());
        }
}

} // namespace
