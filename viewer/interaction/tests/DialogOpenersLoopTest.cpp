// The whole loop of the viewer's dialogs, one row per opening command: the command opens
// its dialog in its slot with its class and title; the dialog's own OK and Cancel (where it
// has one) reach the viewer, and the application's close-down then empties the slot.
#include "viewer/core/tests/HeadlessViewerTest.h"
#include "viewer/core/tests/DialogCloseDown.h"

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
#include "dialogs/contour/CountorAttributeDialog.h"
#include "dialogs/legends/RegressionLineDialog.h"
#include "dialogs/legends/StandardLegendDialog.h"
#include "dialogs/viewer/ArrangeDialogs.h"
#include "dialogs/viewer/ExportPathDialog.h"
#include "dialogs/viewer/LiveChartSizeDialog.h"
#include "dialogs/viewer/ViewerFilterWindow.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "dialogs/viewer/TextInputGraphicViewerDialog.h"
#include "dialogs/viewer/ViewerSubSuperscriptPrefDialog.h"
#include "dialogs/viewer/ViewerToolDialogs.h"
#include "dialogs/viewer/Viewer_Grid_Dialog.h"
#include "foundation/collections/NamedObjectList.h"
#include "graphics/axes/records/AxisDescription.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/windows/Windows.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "worksheet/dialogs/SetAndActivateVariablePolyCoordinateOffsetDialog.h"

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
            ASSERT_TRUE(HitAndCloseDown(dialog, item, row.slot));
            EXPECT_EQ(row.slot(), nullptr);
            EXPECT_TRUE(viewer->closeDownRequests.empty());
        }
}

// The openers that need something on the page or in the chart: the drawn axes, a shown
// legend with its entries, a selected polygon, a selected free text line, a selected
// variable; and the ones reached without a command code (Text ▸ Size ▸ Other…).
TEST_F(DialogOpenersLoopTest, TheOpenersNeedingAChartOrAnObjectOpenAndCloseAlike)
{
    auto& d = viewer->dialogSlots;
    SetChartTypeByID(viewer, 24);
    SetVariablePicks(viewer, 0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1) << ReadLog();
    ASSERT_NE(viewer->drawing.currentAxis, nullptr);
    viewer->chart.legendOn = 1;
    viewer->chart.legendShown[0] = 1;
    ASSERT_EQ(RunTheScreenPass(viewer), 1) << ReadLog();
    auto addObject = [&](int kind) {
        auto* o = new BXOtherPlotObjects(viewer);
        o->SetState(kind);
        longRect f{20, 60, 30, 90};
        o->SetFrame(&f);
        o->SetOrigo(30, 20);
        o->SetLineEnd(90, 60);
        o->SetSelected(1);
        viewer->pages.objects->Push(o);
        return o;
    };
    // OK of the region's name turns the polygon into a region of the chart: each opening
    // has a new one.
    auto addPolygon = [&] {
        BXOtherPlotObjects* polygon = addObject(kPageObjectPolygon);
        auto* points = new SearchableBxNamedObjectList;
        int ok = 0;
        for (auto [h, v] : std::vector<std::pair<int, int>>{{30, 20}, {90, 25}, {70, 60}, {35, 50}}) {
            PageObjectPoint p{};
            p.h = static_cast<decltype(p.h)>(h);
            p.v = static_cast<decltype(p.v)>(v);
            points->Insert(" ", new PageObjectPoint(p), &ok);
        }
        polygon->SetPolygon(points);
        polygon->SetFrameFromPolygon();
    };
    addObject(kPageObjectTextLine)->SetText("Total");
    VariableDescription* weight = viewer->chart.dataView->GetVariableDescriptionForTableWindow(1);
    ASSERT_NE(weight, nullptr);

    struct Row {
        const char* name;
        std::function<void()> open;
        std::function<BaseWindow*()> slot;
        bool (*isItsClass)(BaseWindow*);
        const char* title;
    };
    auto command = [](uint32_t code) { return [code] { EXPECT_TRUE(DoHandleKBCommandNew(code)); }; };
    const Row rows[] = {
        {"'OpAd'", command('OpAd'), [&] { return d.axes2D; }, Is<Axis2DDialogNewMachO>,
         "Chart Instance: Set Plot Axes Parameters"},
        {"'VEqu'", command('VEqu'), [&] { return d.contour; }, Is<CountorAttributeDialog>,
         "Define Contour Lines and Labels"},
        {"'SPBn'", command('SPBn'), [&] { return d.polygonByName; }, Is<SelectPolygonByNameDialog>,
         "Select Polygon by Name"},
        {"'ELpr'", command('ELpr'), [&] { return viewer->legendEditors.standard; }, Is<StandardLegendDialog>,
         "Edit Legend"},
        {"'ELIr'", command('ELIr'), [&] { return viewer->legendEntries.binaryScatter; },
         Is<LineObjectWithRegressionForBinaryScatterDialog>, "Edit Legend Entry"},
        {"'ReSp'", [&] { weight->SetVariableSelectionState(1); command('ReSp')(); },
         [&] { return viewer->arrangeDialogs.coordinateOffset; }, Is<SetAndActivateVariablePolyCoordinateOffsetDialog>,
         "Polygon Coordinate Offset"},
        {"'RoFr'", command('RoFr'), [&] { return static_cast<BaseWindow*>(viewer->textEditing.textDialog); },
         Is<TextInputGraphicViewerDialog>, "Text Line Editor"},
        {"'AsFR'", [&] { addPolygon(); command('AsFR')(); },
         [&] { return viewer->polygonConversion.namingDialog.get(); }, Is<NameOfNewObjectDialog>,
         "Input Name of New Region"},
        {"Text > Size > Other...", [&] { viewer->DoFontSize(-1); }, [&] { return d.otherFontSize; },
         Is<SetOtherFontSizeDialog>, "Set Font Size"},
    };
    for (const Row& row : rows)
        for (short item : {1, 2}) {
            SCOPED_TRACE(testing::Message() << row.name << " item " << item);
            SelectWindow(viewer->GetWindowPtr());
            row.open();
            BaseWindow* dialog = row.slot();
            ASSERT_NE(dialog, nullptr) << ReadLog();
            EXPECT_TRUE(row.isItsClass(dialog));
            EXPECT_EQ(WindowTitleText(dialog->GetWindowPtr()), row.title);
            ASSERT_TRUE(HitAndCloseDown(dialog, item, row.slot));
            EXPECT_EQ(row.slot(), nullptr);
            EXPECT_TRUE(viewer->closeDownRequests.empty());
        }
}

} // namespace
