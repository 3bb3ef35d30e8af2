// The viewer's dialogs: which dialog each command opens, with which title and data, where,
// and that an open dialog is brought back instead of being orphaned by a second one.
#include "viewer/core/tests/HeadlessViewerTest.h"

#include "dialogs/contour/CountorAttributeDialog.h"
#include "dialogs/axes/AxisPrefDialogs.h"
#include "dialogs/axes/BarSeriesDialogNewMachO.h"
#include "dialogs/axes/ClusterAxisDialog.h"
#include "dialogs/axes/SpiderAxisDialog.h"
#include "dialogs/axes/ThreeDAxisDialog.h"
#include "app/window/testing/WindowFacts.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "graphics/axes/records/AxisDescription.h"
#include "dialogs/viewer/LiveChartSizeDialog.h"
#include "dialogs/viewer/ViewerPrefDialog.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "dialogs/viewer/ViewerSubSuperscriptPrefDialog.h"
#include "dialogs/viewer/Viewer_Grid_Dialog.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/worksheet/VariableDescription.h"
#include "model/view/DataView.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "graphics/text/FontDescription.h"
#include "platform/windows/Windows.h"
#include "prefs/pages/QuartzVsQDDialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {
using Window = BXGraphicsViewerWindow;
using ViewerDialogsTest = HeadlessViewerTest;

// Gives the viewer's content area in global coordinates, the reference the placement checks below
// measure dialogs against. It starts as an empty rectangle, so a failing GetWindowBounds leaves
// zeros instead of stray numbers. The result is a snapshot: a test that moved the viewer would
// have to ask again.
Rect ViewerContent(Window* viewer)
{
    Rect r{0, 0, 0, 0};
    GetWindowBounds(viewer->GetWindowPtr(), kWindowContentRgn, &r);
    return r;
}

// The viewer's export and script settings open at its top, centred, with its values; the
// script dialog takes the viewer's second and third numbers the other way round.
TEST_F(ViewerDialogsTest, EachOpenerShowsItsDialogWithTitleDataAndPlace)
{
    // Four different numbers, so that two values changing places cannot pass unnoticed. The
    // viewer's 70, 80, 40, 60 must come out of the dialog as 70, 40, 80, 60.
    const double subscripts[4] = {70, 80, 40, 60};   // sizes of sub and super, then shifts
    std::copy(subscripts, subscripts + 4, viewer->window.subscripts);
    std::strcpy(viewer->window.subscriptText, "Symbol");
    const int32_t exports[5] = {3, 2, 3, 3, 2};
    std::copy(exports, exports + 5, viewer->exportSettings);
    viewer->SetCopyMarginPercentage(10.0);
    const Rect content = ViewerContent(viewer);
    // The two widths are halved separately in whole numbers, and the check must round the same way
    // to match to the pixel. With a content width of 800 and a dialog width of 301, the offset is
    // 400 - 150 = 250, while halving the difference of 499 would give 249.
    auto placedAtTheTop = [&](BaseDialog* d) {
        const Rect frame = WindowContentOnScreen(d->GetWindowPtr());
        EXPECT_EQ(frame.left, content.left + (content.right - content.left) / 2 - (frame.right - frame.left) / 2);
        EXPECT_EQ(frame.top, content.top + 2);
        EXPECT_EQ(d->GetParentWindow(), viewer);
    };

    viewer->DoViewerPreferences();
    auto* prefs = dynamic_cast<ViewerPrefDialog*>(viewer->dialogSlots.exportSettings);
    ASSERT_NE(prefs, nullptr);
    EXPECT_EQ(WindowTitleText(prefs->GetWindowPtr()), "Viewer Level: Export & Clipboard");
    placedAtTheTop(prefs);
    // `other` starts at 99 and must still be 99 afterwards: the page does not report the second
    // export value, so the viewer's 2 there is not handed out. The remaining numbers come back in
    // the order of the viewer's array, and the margin comes from its own field.
    int clipboard = 0, other = 99, resolution = 0, format = 0, creator = 0;
    double margin = 0;
    prefs->GetValues(&clipboard, &other, &resolution, &format, &creator, &margin);
    EXPECT_EQ(clipboard, 3);
    EXPECT_EQ(other, 99);
    EXPECT_EQ(resolution, 3);
    EXPECT_EQ(format, 3);
    EXPECT_EQ(creator, 2);
    EXPECT_EQ(margin, 10.0);

    viewer->DoViewerSubSuperScriptPrefDialog();
    auto* scripts = dynamic_cast<ViewerSubSuperscriptPrefDialog*>(viewer->dialogSlots.subscripts);
    ASSERT_NE(scripts, nullptr);
    EXPECT_EQ(WindowTitleText(scripts->GetWindowPtr()), "Viewer Level: Subscript / Superscript Settings");
    placedAtTheTop(scripts);
    double shown[4] = {};
    char font[128] = {};
    scripts->GetValues(&shown[0], &shown[1], &shown[2], &shown[3], font);
    EXPECT_EQ(shown[0], 70);
    EXPECT_EQ(shown[1], 40) << "the subscript's shift";
    EXPECT_EQ(shown[2], 80) << "the superscript's size";
    EXPECT_EQ(shown[3], 60);
    EXPECT_STREQ(font, "Symbol");
}

// 'BxDl' opens the default chart size at the viewer's top with the viewer's values, and OK
// hands them back.
TEST_F(ViewerDialogsTest, TheChartSizeOpensWithTheViewersValues)
{
    viewer->window.liveChartFractions[0] = 3.25;
    viewer->window.liveChartInUse = 1;
    viewer->DoViewerLiveChartSizeDialog();
    auto* d = dynamic_cast<LiveChartSizeDialog*>(viewer->dialogSlots.chartSize);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(WindowTitleText(d->GetWindowPtr()), "Viewer Level: Default Chart Size");
    double height = 0, width = 0, h = 0, v = 0;
    int fixed = 0;
    // Getdata answers 1 when it has filled in the values. The height belongs to the first of the
    // viewer's fractions and the width to the second, which is compared with whatever the viewer
    // already holds because the test sets just the first.
    EXPECT_EQ(d->Getdata(&height, &width, &h, &v, &fixed), 1);
    EXPECT_EQ(height, 3.25);
    EXPECT_EQ(width, viewer->window.liveChartFractions[1]);
    viewer->DoViewerLiveChartSizeDialog();
    EXPECT_EQ(viewer->dialogSlots.chartSize, d);
}

// 'GrPl' opens the grid dialog centred over the viewer on a copy of the viewer's record; a
// second request brings the same dialog back.
TEST_F(ViewerDialogsTest, TheGridOpensCentredOnACopyOfTheViewersRecord)
{
    viewer->window.gridSettings.unit = kGridUnitCentimetres;
    viewer->window.gridSettings.density = static_cast<Viewer_GridDensity>(6);
    viewer->DoViewerHandleGridEtcDialog();
    auto* d = dynamic_cast<Viewer_Grid_Dialog*>(viewer->dialogSlots.grid);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(WindowTitleText(d->GetWindowPtr()), "Viewer Level: Grid");
    EXPECT_EQ(d->GetParentWindow(), viewer);
    EXPECT_TRUE(IsWindowVisible(d->GetWindowPtr()));
    // The controls must show the record prepared above: item 8 stands at 2 for centimetres, and
    // item 5 holds the number of divisions itself, here 6.
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 8), 2);
    EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 5), 6);
    const Rect content = ViewerContent(viewer), frame = WindowContentOnScreen(d->GetWindowPtr());
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    EXPECT_EQ(frame.left, content.left + (content.right - content.left) / 2 - width / 2);
    // The dialog is centred vertically, but its top is kept at least 2 below the viewer's. With a
    // content top of 100 and a height of 600, a dialog 200 high stands at 100 + 300 + 2 - 100 =
    // 302; one 700 high would come to 52 and is held at 102.
    EXPECT_EQ(frame.top, std::max<int>(content.top + 2, content.top + (content.bottom - content.top) / 2 + 2 - height / 2));
    UDialogUtils::SetItemValue(d->GetfDialogPtr(), 5, 9);
    // No real click takes place, so the test sets the control's value and then delivers the hit by
    // hand. The dialog now has 9 divisions in its control while the viewer's record must still say
    // 6.
    d->HandleItemHit(5);
    EXPECT_EQ(viewer->window.gridSettings.density, 6) << "nothing reaches the viewer's record before OK";
    viewer->DoViewerHandleGridEtcDialog();
    EXPECT_EQ(viewer->dialogSlots.grid, d);
    viewer->CloseTheViewersDialogs();
}

// The viewer's own settings take what their dialogs hold when OK is pressed there: the grid
// (its unit, which carries the default chart size along), the default chart size and the
// subscripts; Cancel leaves them.
TEST_F(ViewerDialogsTest, TheViewersOwnSettingsTakeTheirDialogsValuesOnOK)
{
    viewer->window.gridSettings.unit = kGridUnitInches;
    viewer->window.gridSettings.density = static_cast<Viewer_GridDensity>(4);
    viewer->window.liveChartFractions[0] = 2.0;
    // The grid dialog opened and set to centimetres and 9 divisions, then closed by `item`.
    auto editTheGridAndClose = [&](short item) {
        viewer->DoViewerHandleGridEtcDialog();
        auto* grid = dynamic_cast<Viewer_Grid_Dialog*>(viewer->dialogSlots.grid);
        // Inside a lambda ASSERT_NE returns from the lambda only. A missing dialog is reported and
        // not touched, but the test itself goes on to its next check.
        ASSERT_NE(grid, nullptr);
        UDialogUtils::SetItemValue(grid->GetfDialogPtr(), 8, 2);
        grid->HandleItemHit(8);
        UDialogUtils::SetItemValue(grid->GetfDialogPtr(), 5, 9);
        grid->HandleItemHit(5);
        grid->HandleItemHit(item);
    };
    editTheGridAndClose(2);
    EXPECT_EQ(viewer->window.gridSettings.unit, kGridUnitInches) << "Cancel leaves the grid";
    // Closing here keeps the second round independent of what Cancel left behind: the next opening
    // starts from the viewer's record, still in inches with 4 divisions, and not from the edited
    // controls.
    viewer->CloseTheViewersDialogs();
    editTheGridAndClose(1);
    EXPECT_EQ(viewer->window.gridSettings.unit, kGridUnitCentimetres);
    EXPECT_EQ(viewer->window.gridSettings.density, 9);
    // The change from inches to centimetres converts the stored height as well: 2.0 becomes 5.08.
    // The tolerance allows for rounding in the multiplication. Without the conversion the default
    // chart would shrink to 2 centimetres.
    EXPECT_NEAR(viewer->window.liveChartFractions[0], 2.0 * 2.54, 1e-9) << "the default height follows the unit";
    viewer->CloseTheViewersDialogs();

    viewer->DoViewerLiveChartSizeDialog();
    auto* size = dynamic_cast<LiveChartSizeDialog*>(viewer->dialogSlots.chartSize);
    ASSERT_NE(size, nullptr);
    size->Providedata(viewer->window.gridSettings.unit, 7.5, 9.0, 0.5, 0.25, 1);
    double shown[4] = {};
    int fixed = 0;
    // The expected values are read back from the dialog before OK instead of being taken from the
    // literals above. The viewer has to receive what the dialog holds, however the dialog
    // represents 7.5 or 0.25.
    ASSERT_EQ(size->Getdata(&shown[0], &shown[1], &shown[2], &shown[3], &fixed), 1);
    size->HandleItemHit(1);
    for (int k = 0; k < 4; ++k) EXPECT_DOUBLE_EQ(viewer->window.liveChartFractions[k], shown[k]) << k;
    EXPECT_EQ(viewer->window.liveChartInUse, fixed);
    viewer->CloseTheViewersDialogs();

    viewer->DoViewerSubSuperScriptPrefDialog();
    auto* scripts = dynamic_cast<ViewerSubSuperscriptPrefDialog*>(viewer->dialogSlots.subscripts);
    ASSERT_NE(scripts, nullptr);
    char symbol[] = "Symbol";
    scripts->SetValues(60, 20, 90, 40, symbol);   // the pop-ups go in steps of 10
    scripts->HandleItemHit(1);
    // SetValues takes size and shift of the subscript, then size and shift of the superscript,
    // while the viewer keeps both sizes first. So 60, 20, 90, 40 must be stored as 60, 90, 20, 40;
    // copying straight through would swap the middle two.
    EXPECT_EQ(viewer->window.subscripts[0], 60);
    EXPECT_EQ(viewer->window.subscripts[2], 20) << "the subscript's shift";
    EXPECT_EQ(viewer->window.subscripts[1], 90) << "the superscript's size";
    EXPECT_EQ(viewer->window.subscripts[3], 40);
    viewer->CloseTheViewersDialogs();
}

// Text > Size > Other... applies the size typed there to the selected text on OK, and
// Select Polygon by Name selects the variables whose names begin with the text typed.
TEST_F(ViewerDialogsTest, TheFontSizeAndPolygonByNameSheetsActOnOK)
{
    BXOtherPlotObjects* text = AddSelectedPageObject(viewer, kPageObjectTextLine, longRect{100, 140, 100, 300});
    ASSERT_NE(text, nullptr);
    SetSelectedTool(viewer, 3);   // the objects' pointer
    viewer->OpenTheOtherFontSizeDialog();
    auto* size = dynamic_cast<SetOtherFontSizeDialog*>(viewer->dialogSlots.otherFontSize);
    ASSERT_NE(size, nullptr);
    // The size goes in as text, as if typed, and item 1 is OK. The new size lands on the text
    // object because it was added as selected; the sheet itself is given no object.
    UDialogUtils::SetItemTextWithCString(size->GetfDialogPtr(), 6, "37");
    size->HandleItemHit(1);
    EXPECT_EQ(text->GetFontSize(), 37);
    viewer->CloseTheViewersDialogs();

    BXVirtualDataBase* view = viewer->chart.dataView;
    ASSERT_NE(view, nullptr);
    // Two variables are the least this part can work with: number 1 has to become selected and
    // number 0 has to stay out. Variables count from 0, so index 1 is the second name.
    ASSERT_GE(view->GetTheNumberOfVariables(), 2);
    auto selected = [&](int v) {
        VariableDescription* d = view->GetVariableDescriptionForTableWindow(v);
        // A variable without a description counts as not selected, which spares the checks below a
        // null pointer.
        return d && d->IsVariableSelected();
    };
    const std::string second = view->GetPointerToVariableName(1);
    viewer->DoViewerSelectPolygonByName();
    auto* byName = dynamic_cast<SelectPolygonByNameDialog*>(viewer->dialogSlots.polygonByName);
    ASSERT_NE(byName, nullptr);
    // The whole second name is typed, yet it is matched against the beginnings of names. The check
    // on variable 0 therefore needs data whose first name does not begin with the second: typing
    // "Ab" would select "Abc" too.
    UDialogUtils::SetItemTextWithCString(byName->GetfDialogPtr(), 7, second.c_str());
    UDialogUtils::SetItemValue(byName->GetfDialogPtr(), 8, 0);
    byName->HandleItemHit(1);
    EXPECT_TRUE(selected(1)) << second;
    EXPECT_FALSE(selected(0));
    viewer->CloseTheViewersDialogs();
}

// Text > Size > Other... opens the font size sheet over the viewer, one at a time.
TEST_F(ViewerDialogsTest, TheOtherFontSizeOpensItsSheetOnce)
{
    viewer->OpenTheOtherFontSizeDialog();
    auto* d = dynamic_cast<SetOtherFontSizeDialog*>(viewer->dialogSlots.otherFontSize);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(WindowTitleText(d->GetWindowPtr()), "Set Font Size");
    EXPECT_EQ(d->GetParentWindow(), viewer);
    EXPECT_TRUE(IsWindowVisible(d->GetWindowPtr()));
    // The sheet is still open here, so the same pointer in the slot shows that the second request
    // made no new one.
    viewer->OpenTheOtherFontSizeDialog();
    EXPECT_EQ(viewer->dialogSlots.otherFontSize, d);
}

// The viewer's default 2-D and matrix-scatter axes open in the axis dialog's defaults form
// at level 2, on a clone of the viewer's record, with the range, scale and title switched
// off, at the top of the viewer; a second request brings the same dialog back.
TEST_F(ViewerDialogsTest, TheDefaultAxesOpenTheAxisDialogAtViewerLevel)
{
    using S = Window::DialogSlots;
    // Pointers to members let one loop run both commands: `open` is called on the viewer and
    // `slot` picks the dialog's place in its dialogSlots. The record pointers are read when the
    // table is built, so the viewer must already have its factory records by then.
    struct Case {
        const char* name;
        void (Window::*open)();
        BaseDialog* S::*slot;
        AxisProperty* record;
        const char* title;
    };
    const Case cases[] = {
        {"2-D axes", &Window::DoViewerAxisPreferences, &S::axes2D, viewer->factory.binary,
         "Viewer Level: Set Parameters for 2-D Axes"},
        {"matrix scatter axes", &Window::DoViewerMatrixScatterAxisPreferences, &S::matrixScatterAxes,
         viewer->factory.matrixScatter, "Viewer Level: Set Parameters for Matrix Scatter Axes"},
    };
    const Rect content = ViewerContent(viewer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.record, nullptr);
        (viewer->*c.open)();
        auto* d = dynamic_cast<Axis2DDialogNewMachO*>(viewer->dialogSlots.*c.slot);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(WindowTitleText(d->GetWindowPtr()), c.title);
        // Both commands use the same dialog class and resource, so the title, the slot and the
        // record are what tell the two cases apart.
        EXPECT_EQ(d->GetDialogResource(), 1614);
        EXPECT_EQ(d->GetPreferenceLevel(), 2);
        ASSERT_NE(d->GetEditedRecord(), nullptr);
        // The addresses must differ while the contents agree. If the dialog worked on the viewer's
        // own record, edits would reach the viewer before OK and Cancel could not take them back.
        EXPECT_NE(d->GetEditedRecord(), c.record) << "a clone, not the viewer's record";
        EXPECT_EQ(d->GetEditedRecord()->GetLowerXAxis()->GetMax(), c.record->GetLowerXAxis()->GetMax());
        EXPECT_EQ(d->GetDisableGroups().group[kGroupG], 16);
        EXPECT_TRUE(IsWindowVisible(d->GetWindowPtr()));
        const Rect frame = WindowContentOnScreen(d->GetWindowPtr());
        EXPECT_EQ(frame.left, content.left + (content.right - content.left) / 2 - (frame.right - frame.left) / 2);
        EXPECT_EQ(frame.top, content.top + 2);
        (viewer->*c.open)();
        EXPECT_EQ(viewer->dialogSlots.*c.slot, d) << "reused, not replaced";
    }
    // Both axis dialogs are open at this point. Each has its own slot, so opening the second does
    // not disturb the first, and one call closes them together.
    viewer->CloseTheViewersDialogs();
}

// The viewer's default ternary, structural, polar and spider records open in their pages at the top
// of the viewer, and a second request brings the open page back.
TEST_F(ViewerDialogsTest, TheSpecialAxisDefaultsPagesOpenOnTheViewersRecords)
{
    using S = Window::DialogSlots;
    const Rect content = ViewerContent(viewer);
    // Each page class has its own record type, so the comparison is a function per case. Each
    // function casts first and answers false for a dialog of another class, which makes a wrong
    // page a failed check and not a crash.
    struct Case {
        void (Window::*open)();
        BaseDialog* S::*slot;
        const char* title;
        std::function<bool(BaseDialog*)> holdsTheRecord;
    } cases[] = {
        {&Window::DoViewerAxisTernaryPreferences, &S::ternaryAxes, "Viewer Level: Set Parameters for Ternary Axes",
         [this](BaseDialog* d) {
             auto* t = dynamic_cast<TernaryAxisPrefDialog*>(d);
             // The comparison goes byte by byte over the whole record, padding and any pointers
             // included. It holds as long as the page takes a plain copy; a page that cloned
             // something the record points to would fail here although its values were equal.
             return t && std::memcmp(&t->GetWorkingRecord(), viewer->factory.ternary, sizeof(TernaryAxisProperty)) == 0;
         }},
        {&Window::DoViewerAxisStructuralPreferences, &S::structuralAxes,
         "Viewer Level: Set Parameters for Structural Axes",
         [this](BaseDialog* d) {
             auto* t = dynamic_cast<StructAxisPrefDialog*>(d);
             return t && std::memcmp(&t->GetWorkingRecord(), viewer->factory.structural, sizeof(StructAxisProperty)) == 0;
         }},
        {&Window::DoViewerAxisPolarPreferences, &S::polarAxes, "Viewer Level: Set Parameters for Polar Axes",
         [this](BaseDialog* d) {
             auto* t = dynamic_cast<PolarAxisPrefDialog*>(d);
             return t && std::memcmp(&t->GetWorkingRecord(), viewer->factory.polar, sizeof(StructAxisProperty)) == 0;
         }},
        {&Window::DoViewerAxisSpiderPreferences, &S::spiderAxes, "Viewer Level: Set Parameters for Spider Axes",
         [this](BaseDialog* d) {
             auto* t = dynamic_cast<SpiderAxisDialog*>(d);
             return t && t->GetMode() == 1 && t->GetKind() == 0 &&
                    std::memcmp(&t->GetWorkingRecord(), viewer->factory.spider, sizeof(SpiderAxisProperty)) == 0;
         }},
        {&Window::DoViewerAxisThreeDPreferences, &S::threeDAxes, "Viewer Level: Set Parameters for 3-D Axes",
         [this](BaseDialog* d) {
             auto* t = dynamic_cast<ThreeDAxisDialog*>(d);
             // The defaults form at level 1, its title fields open to editing.
             return t && t->GetMode() == 1 && t->GetKind() == ThreeDAxisDialog::kDefaultsDialog &&
                    UDialogUtils::IsDialogItemActive(t->GetfDialogPtr(), 25) &&
                    std::memcmp(&t->GetWorkingRecord(), viewer->factory.threeD, sizeof(ThreeDAxisProperty)) == 0;
         }},
        {&Window::DoViewerBarSeriesPreferences, &S::barSeriesAxes,
         "Viewer Level: Set Parameters for Multiple-Y,-X Stacked Bar / Area Axes",
         [this](BaseDialog* d) {
             auto* t = dynamic_cast<BarSeriesDialogNewMachO*>(d);
             return t && t->GetMode() == 1 && t->GetChartKind() == 3 &&
                    std::memcmp(&t->GetWorkingRecord(), viewer->factory.barSeries, sizeof(BarSeriesAxisProperty)) == 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        (viewer->*c.open)();
        BaseDialog* d = viewer->dialogSlots.*c.slot;
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(WindowTitleText(d->GetWindowPtr()), c.title);
        EXPECT_EQ(d->GetParentWindow(), viewer);
        EXPECT_TRUE(c.holdsTheRecord(d));
        const Rect frame = WindowContentOnScreen(d->GetWindowPtr());
        EXPECT_EQ(frame.left, content.left + (content.right - content.left) / 2 - (frame.right - frame.left) / 2);
        EXPECT_EQ(frame.top, content.top + 2);
        (viewer->*c.open)();
        EXPECT_EQ(viewer->dialogSlots.*c.slot, d) << "reused, not replaced";
        // Closing at the end of each round means the next page opens with none of the earlier ones
        // still up.
        viewer->CloseTheViewersDialogs();
    }
}

// A second request while a dialog is open brings that one back: no dialog is left without
// its slot, and the contour backup keeps the attributes of the first opening.
TEST_F(ViewerDialogsTest, AnOpenDialogIsReusedNotReplaced)
{
    using Opener = std::pair<void (Window::*)(), BaseDialog* Window::DialogSlots::*>;
    for (const Opener& o : {Opener{&Window::DoViewerPreferences, &Window::DialogSlots::exportSettings},
                            Opener{&Window::DoViewerSubSuperScriptPrefDialog, &Window::DialogSlots::subscripts}}) {
        (viewer->*o.first)();
        BaseDialog* first = viewer->dialogSlots.*o.second;
        ASSERT_NE(first, nullptr);
        (viewer->*o.first)();
        // The first dialog has not been closed, so a replacement made beside it would have a
        // different address and show up here.
        EXPECT_EQ(viewer->dialogSlots.*o.second, first);
    }
    viewer->CloseTheViewersDialogs();
    // The command does the same.
    viewer->HandleMenuSelection(0, 0, 'SPBn');
    BaseDialog* polygons = viewer->dialogSlots.polygonByName;
    ASSERT_NE(polygons, nullptr);
    viewer->HandleMenuSelection(0, 0, 'SPBn');
    EXPECT_EQ(viewer->dialogSlots.polygonByName, polygons);
    viewer->CloseTheViewersDialogs();
    viewer->chart.contour.surfaceThicknessA = 7;
    viewer->DoViewerContourAttributeDialog();
    viewer->chart.contour.surfaceThicknessA = 12;   // edited while the dialog is open
    viewer->DoViewerContourAttributeDialog();
    // The backup is taken when the dialog first opens, with the thickness at 7. Taking it again on
    // the second request would store the edited 12, and the values from before the edit would be
    // lost.
    EXPECT_EQ(viewer->contourBackup.surfaceThicknessA, 7);
    viewer->CloseTheViewersDialogs();
    viewer->DoViewerContourAttributeDialog();
    // After closing, the next request is a first opening again, so the backup is renewed and now
    // holds 12.
    EXPECT_EQ(viewer->contourBackup.surfaceThicknessA, 12);
}

// The contour dialog is a sheet of the viewer, titled, on the pane of the chart's type and
// over the chart's records; a second request brings the same one back.
TEST_F(ViewerDialogsTest, TheContourDialogOpensAsASheetOnTheChartsPane)
{
    const struct {
        long type;
        int pane;
    } cases[] = {{139, 1}, {43, 4}, {15, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // The type is written straight into the chart, since the choice of pane is what is being
        // tested: type 139 must lead to pane 1, type 43 to pane 4 and type 15 to pane 0.
        viewer->chart.chartType = c.type;
        viewer->chart.contour.surfaceIntervalB = 48;
        viewer->mirrors.manualContour.minorCount = 7;
        viewer->DoViewerContourAttributeDialog();
        auto* d = dynamic_cast<CountorAttributeDialog*>(viewer->dialogSlots.contour);
        ASSERT_NE(d, nullptr);
        ASSERT_NE(d->GetWindowPtr(), nullptr);
        EXPECT_EQ(d->GetCurrentPane(), c.pane);
        EXPECT_TRUE(IsWindowVisible(d->GetWindowPtr()));
        EXPECT_TRUE(viewer->DoYouHaveAnOpenSheet());
        EXPECT_EQ(WindowTitleText(d->GetWindowPtr()), "Define Contour Lines and Labels");
        // The dialog works over two records, the chart's contour and the manual contour kept in
        // the viewer's mirrors. Different marks, 48 and 7, show that each arrived in its own
        // place.
        EXPECT_EQ(d->GetWorkingContour().surfaceIntervalB, 48);
        EXPECT_EQ(d->GetWorkingManual().minorCount, 7);
        viewer->DoViewerContourAttributeDialog();
        EXPECT_EQ(viewer->dialogSlots.contour, d);
        viewer->CloseTheViewersDialogs();
        EXPECT_EQ(viewer->dialogSlots.contour, nullptr);
        // Both the slot and the viewer's sheet state must be cleared. A state left on would also
        // make the check for an open sheet in the next round pass without a sheet.
        EXPECT_FALSE(viewer->DoYouHaveAnOpenSheet());
    }
}

// Opens the Quartz settings directly through the viewer, checks the dialog's class through the
// slot's base pointer, and then its place and its reuse on a second request.
TEST_F(ViewerDialogsTest, TheQuartzDialogOpensCentredOverTheViewer)
{
    viewer->DoViewerHandleQuartzVsQuickDrawDialog();
    BaseDialog* quartz = viewer->dialogSlots.quartz;
    ASSERT_NE(dynamic_cast<QuartzVsQDDialog*>(quartz), nullptr);
    ASSERT_NE(quartz->GetWindowPtr(), nullptr);
    EXPECT_TRUE(IsWindowVisible(quartz->GetWindowPtr()));
    Rect frame{0, 0, 0, 0};
    GetWindowBounds(quartz->GetWindowPtr(), kWindowContentRgn, &frame);
    const Rect content = ViewerContent(viewer);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    EXPECT_EQ(frame.left, content.left + (content.right - content.left) / 2 - width / 2);
    // The same rule as for the grid dialog: centred vertically, but with the top no higher than 2
    // below the viewer's, so a dialog taller than the viewer runs out at the bottom and keeps its
    // title bar within reach.
    EXPECT_EQ(frame.top, std::max<int>(content.top + 2, content.top + (content.bottom - content.top) / 2 + 2 - height / 2));
    viewer->DoViewerHandleQuartzVsQuickDrawDialog();
    EXPECT_EQ(viewer->dialogSlots.quartz, quartz);
}

// GetLockedItem gives the number of the locked item, or -1 for none. Type 44 comes first on
// purpose of order: the following 24 and 43 must then show -1, so a lock carried over from the
// earlier dialog would be caught.
TEST_F(ViewerDialogsTest, CurveFitItem13IsLockedForTheMatrixScatterOnly)
{
    for (int type : {44, 24, 43}) {
        SetChartTypeByID(viewer, type);
        viewer->DoViewerCurveFitWindow();
        auto* fit = dynamic_cast<Curve_Fit_Dialog*>(viewer->dialogSlots.curveFit);
        ASSERT_NE(fit, nullptr);
        EXPECT_EQ(fit->GetLockedItem(), type == 44 ? 13 : -1) << type;
        // The locked number alone does not show that the control is disabled, so for type 44 the
        // item itself is asked as well.
        if (type == 44) EXPECT_FALSE(UDialogUtils::IsDialogItemActive(fit->GetfDialogPtr(), 13));
        viewer->CloseTheViewersDialogs();
    }
}

// The dendrogram page differs from the other axis defaults here in that its record belongs to the
// application and not to the viewer. Opening the page also changes that record, by switching on
// the synchronization of its axes.
TEST_F(ViewerDialogsTest, TheDendrogramDialogTakesTheApplicationsRecordSynchronized)
{
    EnsureTheApplicationsDefaultAxisRecords();
    ClusterDiagramParameters* record = app->GetPointerToViewersTheDefaultClusterDiagramProperties();
    ASSERT_NE(record, nullptr);
    ASSERT_NE(record->axes, nullptr);
    AxisProperty* axes = record->axes;
    const std::vector<AxisPropertyItem*> items = {axes->GetLowerXAxis(), axes->GetLeftYAxis(), axes->GetUpperXAxis(),
                                                  axes->GetRightYAxis()};
    // In spite of its name, IsSynchronized sets the flag; IsTheAxisSynchronized reads it. Clearing
    // the flags first means the later 1 can only come from opening the dialog. An axis may be
    // absent, hence the test for null.
    for (AxisPropertyItem* item : items)
        if (item) item->IsSynchronized(0);
    viewer->DoViewerClusterPreferences();
    auto* dialog = dynamic_cast<ClusterAxisDialog*>(viewer->dialogSlots.dendrogramAxes);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(WindowTitleText(dialog->GetWindowPtr()), "Viewer Level: Set Parameters for Dendrogram Axes");
    // These are the application's own items, gathered before the dialog opened, so setting the
    // flag on the dialog's copy alone would not satisfy the check.
    for (AxisPropertyItem* item : items)
        if (item) EXPECT_EQ(item->IsTheAxisSynchronized(), 1);
    // Mode 1 with the range left alone; the dialog holds copies of the record's axes and tree.
    EXPECT_EQ(dialog->GetMode(), 1);
    EXPECT_TRUE(dialog->IsValueInputDisabled());
    ASSERT_NE(dialog->GetWorkingAxes(), nullptr);
    EXPECT_NE(dialog->GetWorkingAxes(), record->axes);
    EXPECT_EQ(dialog->GetWorkingAxes()->GetLowerXAxis()->GetMax(), axes->GetLowerXAxis()->GetMax());
    // The starting values make an unfilled result visible: a width left at -1 or a red left at 1
    // would not pass for the record's unless the record held the same.
    int thickness = -1;
    RGBColor colour{1, 2, 3};
    BxFontDescription font;
    EXPECT_EQ(dialog->FillInTheModifiedDendogramSpecifics(&thickness, &colour, &font), 1);
    EXPECT_EQ(thickness, record->treeLineWidth);
    EXPECT_EQ(colour.red, record->treeLineColour.red);
    EXPECT_TRUE(IsWindowVisible(dialog->GetWindowPtr()));
}

// The export type 3 needs Quartz drawing; viewers always draw with Quartz, so a QuickDraw
// viewer only comes about when its flag is cleared directly.
TEST_F(ViewerDialogsTest, ExportTypeFollowsTheDrawingMode)
{
    // The qualified call goes past the viewer's own version of the setter, which ends up with
    // Quartz switched on even when handed 0, as the later part of this test shows.
    viewer->BaseWindow::SetShouldWeUseQuartzForGraphics(0);
    viewer->exportSettings[3] = 3;
    // This page is a local object without a parent and is not put into a slot, so the filling can
    // be tested without the opening command. The cast is there because the constructor takes a
    // non-const string.
    ViewerPrefDialog page(nullptr, const_cast<char*>("page"));
    viewer->InsertDataInViewerPreferenceWindow(&page);
    // Filling the page also corrects the viewer's own setting: without Quartz, type 3 is stored
    // back as 1, not merely shown differently.
    EXPECT_EQ(viewer->exportSettings[3], 1);
    // PICT is offered as PDF, so an OK of the page turns it into PDF.
    int clipboard = 0, resolution = 0, format = 0, creator = 0;
    double margin = 0;
    page.GetValues(&clipboard, nullptr, &resolution, &format, &creator, &margin);
    EXPECT_EQ(format, 3);

    viewer->exportSettings[3] = 3;
    viewer->DoViewerPreferences();
    auto* opened = dynamic_cast<ViewerPrefDialog*>(viewer->dialogSlots.exportSettings);
    ASSERT_NE(opened, nullptr);
    opened->GetValues(&clipboard, nullptr, &resolution, &format, &creator, &margin);
    EXPECT_EQ(format, 3);

    // The switch to Quartz turns type 1 into 3 and sets the fifth value.
    viewer->exportSettings[3] = 1;
    viewer->exportSettings[4] = 2;
    viewer->SetShouldWeUseQuartzForGraphics(0);
    // The argument was 0, yet the viewer now draws with Quartz. The change carries the export
    // settings along: type 1 becomes 3 and the fifth value goes from 2 to 1.
    EXPECT_EQ(viewer->ShouldWeUseQuartzForGraphics(), 1);
    EXPECT_EQ(viewer->exportSettings[3], 3);
    EXPECT_EQ(viewer->exportSettings[4], 1);
    // Already Quartz: type 1 stays.
    viewer->exportSettings[3] = 1;
    viewer->SetShouldWeUseQuartzForGraphics(0);
    // The conversion hangs on the change from QuickDraw to Quartz, not on the call. A repeated
    // call must leave a type 1 chosen since then alone.
    EXPECT_EQ(viewer->exportSettings[3], 1);
}

// A dialog closed with OK without editing hands back what it was shown: the subscript
// numbers keep their places and the export values their order, the second value untouched.
TEST_F(ViewerDialogsTest, UneditedSettingsComeBackUnchanged)
{
    // The viewer keeps the subscript's size and shift, then the superscript's.
    const double subscripts[4] = {70, 40, 90, 60};
    std::copy(subscripts, subscripts + 4, viewer->window.subscripts);
    std::strcpy(viewer->window.subscriptText, "Symbol");
    viewer->DoViewerSubSuperScriptPrefDialog();
    // The viewer's second number is spoilt after the dialog took its values. Loading must bring
    // back 40; without this step the test would pass even if nothing were copied.
    viewer->window.subscripts[1] = 9.0;
    viewer->LoadTheSubscripEtcProperties(viewer->dialogSlots.subscripts);
    EXPECT_TRUE(std::equal(subscripts, subscripts + 4, viewer->window.subscripts));
    EXPECT_STREQ(viewer->window.subscriptText, "Symbol");

    const int32_t exports[5] = {1, 2, 3, 2, 1};
    std::copy(exports, exports + 5, viewer->exportSettings);
    viewer->SetCopyMarginPercentage(30.0);
    ViewerPrefDialog page(nullptr, const_cast<char*>("page"));
    viewer->InsertDataInViewerPreferenceWindow(&page);
    // The second value and the margin are changed after the page was filled, to tell the two
    // apart: the 7 must survive because the page does not carry that value, while the margin must
    // return from 5 to the page's 30.
    viewer->exportSettings[1] = 7;
    viewer->SetCopyMarginPercentage(5.0);
    viewer->CopyBackDataFromViewerPreferenceWindow(&page);
    const int32_t expected[5] = {1, 7, 3, 2, 1};
    EXPECT_TRUE(std::equal(expected, expected + 5, viewer->exportSettings));
    EXPECT_EQ(viewer->copyMarginPercentage, 30.0);
}

// The application's settings are changed before the viewer is made, because they are taken over at
// creation. Index 3 is given the value 2 and must turn up at the same index in the new viewer.
TEST_F(ViewerDialogsTest, NewViewersExportSettingsComeFromTheApplication)
{
    app->SetExportClipboardSetting(3, 2);
    app->SetExportClipboardPercentage(25.0);
    int made = 0;
    BXGraphicsViewerWindow* other = MakeHeadlessViewer({source}, &made);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->exportSettings[3], 2);
    EXPECT_EQ(other->copyMarginPercentage, 25.0);
    // This viewer was made by the test beside the fixture's own, so the test deletes it.
    delete other;
}

TEST_F(ViewerDialogsTest, DuplicatingAsAPipelineMakesANewWindowOverTheSameSources)
{
    const size_t before = ViewerWindows().size();
    viewer->DoViewerDuplicateAsVisPipeline();
    // The windows are held in a separate vector, so deleting one in the loop cannot upset the
    // iteration. The loop treats each window except the fixture's viewer as the duplicate, which
    // relies on that viewer being the only one before.
    std::vector<BXGraphicsViewerWindow*> after = ViewerWindows();
    ASSERT_EQ(after.size(), before + 1) << ReadLog();
    for (BXGraphicsViewerWindow* w : after)
        if (w != viewer) {
            // The duplicate reads the same sources but must have a virtual database of its own,
            // not share the viewer's.
            EXPECT_NE(w->GetVirtualDataBase(), viewer->GetVirtualDataBase());
            delete w;
        }
}

// Takes the view away from the chart and tries both ways of duplicating. Each must give up with a
// message in the log and leave the number of viewer windows as it was.
TEST_F(ViewerDialogsTest, DuplicatingWithoutAViewSaysSoAndMakesNothing)
{
    BXVirtualDataBase* view = viewer->chart.dataView;
    viewer->chart.dataView = nullptr;
    const size_t before = ViewerWindows().size();
    viewer->DoViewerDuplicateAsVisPipeline();
    viewer->DoViewerDuplicateAsDPPipeline();
    // The view is put back before the first check, so the viewer is whole again even if an
    // assertion ends the test early.
    viewer->chart.dataView = view;
    EXPECT_EQ(ViewerWindows().size(), before);
    const std::string log = ReadLog();
    // Two commands ran, so the message must appear twice. The second search starts one character
    // after the first find; starting at the same place would find the same message again.
    size_t first = log.find("Could not Create virtual database");
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find("Could not Create virtual database", first + 1), std::string::npos) << log;
}
} // namespace
