// The tool dialogs' replies and close-downs: the curve-fit sheet handing over to the
// user-defined regression sheet and back, the table editor's apply, OK and Cancel on the
// page's tables, the text line dialog's new and edited lines, the filter window's live
// items, the label and legend variable sheets read on OK, and the region-name dialog.
#include "viewer/selection/tests/TrackingProbe.h"

#include "app/application/ApplicationCommands.h"
#include "app/window/testing/WindowFacts.h"
#include "dialogs/curvefit/UserRegressionDialog.h"
#include "dialogs/viewer/TextInputGraphicViewerDialog.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "dialogs/viewer/ViewerToolDialogs.h"
#include "dialogs/viewer/ViewersTableEditor.h"
#include "graphics/tables/BXTableObjects.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/testing/HeadlessViewer.h"
#include "platform/testing/TestFixtures.h"

#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include <gtest/gtest.h>


namespace {

using trackingprobe::ViewerTrackingTest;

class ToolDialogRepliesTest : public ViewerTrackingTest {
protected:
    void TearDown() override
    {
        viewer->DeleteTheTextToolWindows();
        viewer->CloseTheViewersDialogs();
        ViewerTrackingTest::TearDown();
    }
    // The close-downs the application would run for the requests made so far.
    void RunTheCloseDowns()
    {
        for (int guard = 0; guard < 20 && !viewer->closeDownRequests.empty(); ++guard)
            viewer->CloseDownYourMovableModalDialog();
    }
    void Report(BaseWindow* from, short item) { BaseWindow::ReportItemHitToParent(from, viewer, item); }
    int32_t Count() { return viewer->pages.objects ? viewer->pages.objects->Howmany() : 0; }
    // The pixels of the drawn page inside an object's frame (page coordinates) that are not
    // the page's white, after a screen pass; the picture is kept for a look.
    long InkInside(const longRect& frame, const char* picture)
    {
        if (RunTheScreenPass(viewer) != 1) return -1;
        SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath(picture).c_str());
        cairo_surface_t* image = ScreenPassImage(viewer);
        if (!image) return -1;
        cairo_surface_flush(image);
        const int w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
        const int stride = cairo_image_surface_get_stride(image);
        const unsigned char* data = cairo_image_surface_get_data(image);
        const int dh = viewer->drawing.globalOffset[0], dv = viewer->drawing.globalOffset[1];
        long ink = 0;
        for (int y = std::max(0, frame.top + dv + 2); y < std::min(h, frame.bottom + dv - 2); ++y)
            for (int x = std::max(0, frame.left + dh + 2); x < std::min(w, frame.right + dh - 2); ++x) {
                const auto* px = reinterpret_cast<const uint32_t*>(data + y * stride) + x;
                if ((*px & 0xFFFFFF) != 0xFFFFFF) ++ink;
            }
        cairo_surface_destroy(image);
        return ink;
    }
    BXOtherPlotObjects* Last()
    {
        return Count() ? static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(Count() - 1)) : nullptr;
    }
};

// Item 44 closes the curve-fit sheet and its close-down opens "User-Defined Regression";
// that sheet's item 2 (its equation field) changes nothing, its OK closes it and its
// close-down brings the curve-fit sheet back. A session for the statistics side ends
// without the curve-fit sheet.
TEST_F(ToolDialogRepliesTest, TheCurveFitAndUserRegressionSheetsHandOverToEachOther)
{
    viewer->DoViewerCurveFitWindow();
    BaseDialog* fit = viewer->dialogSlots.curveFit;
    ASSERT_NE(fit, nullptr);
    const int32_t degree = viewer->chart.curveFit.polynomialDegree;
    // Apply (16) gives the chart the sheet's settings and redraws; it stays open.
    viewer->chart.curveFit.polynomialDegree = degree + 7;
    viewer->window.curveFitRefresh = 0;
    Report(fit, 16);
    EXPECT_EQ(viewer->chart.curveFit.polynomialDegree, degree);
    EXPECT_EQ(viewer->window.curveFitRefresh, 1);
    EXPECT_TRUE(viewer->closeDownRequests.empty());
    // An unchanged record on the user-defined item asks for no new fits.
    viewer->window.curveFitRefresh = 0;
    Report(fit, 44);
    EXPECT_EQ(viewer->window.curveFitRefresh, 0);
    EXPECT_EQ(viewer->regressionSessionMode, 1);
    ASSERT_EQ(viewer->closeDownRequests.size(), 1u);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->dialogSlots.curveFit, nullptr);
    EXPECT_EQ(viewer->regressionSessionMode, 0);
    BaseWindow* regression = viewer->userRegressionDialog;
    ASSERT_NE(dynamic_cast<UserRegressionDialog*>(regression), nullptr);
    EXPECT_EQ(WindowTitleText(regression->GetWindowPtr()), "User-Defined Regression");
    // While it is open the statistics side cannot start a session of its own.
    EXPECT_EQ(viewer->StartAUserRegressionSessionFromStat(nullptr, 0, 1), 0);

    Report(regression, 2);
    Report(regression, 39);
    EXPECT_TRUE(viewer->closeDownRequests.empty());
    Report(regression, 1);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->userRegressionDialog, nullptr);
    ASSERT_NE(viewer->dialogSlots.curveFit, nullptr) << "the curve-fit sheet is back";
    EXPECT_EQ(viewer->regressionSessionMode, 0);

    // OK and Cancel of the curve-fit sheet close it with the settings taken and no hand-over.
    for (short item : {2, 1}) {
        if (!viewer->dialogSlots.curveFit) viewer->DoViewerCurveFitWindow();
        viewer->chart.curveFit.polynomialDegree = degree + 3;
        Report(viewer->dialogSlots.curveFit, item);
        EXPECT_EQ(viewer->chart.curveFit.polynomialDegree, degree) << item;
        RunTheCloseDowns();
        EXPECT_EQ(viewer->dialogSlots.curveFit, nullptr);
        EXPECT_EQ(viewer->userRegressionDialog, nullptr);
    }

    // A session for the statistics side: a curve-fit sheet opened meanwhile hands over to
    // no second sheet; the session's OK ends it, and no curve-fit sheet opens.
    ASSERT_EQ(viewer->StartAUserRegressionSessionFromStat(nullptr, 0, 1), 1);
    BaseWindow* session = viewer->userRegressionDialog;
    viewer->DoViewerCurveFitWindow();
    Report(viewer->dialogSlots.curveFit, 44);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->dialogSlots.curveFit, nullptr);
    EXPECT_EQ(viewer->userRegressionDialog, session);
    EXPECT_EQ(viewer->regressionSessionMode, 1000);
    Report(viewer->userRegressionDialog, 1);
    EXPECT_EQ(viewer->regressionSessionMode, 1000);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->userRegressionDialog, nullptr);
    EXPECT_EQ(viewer->dialogSlots.curveFit, nullptr);
    EXPECT_EQ(viewer->regressionSessionMode, 0);
}

// A new table: Apply puts it on the page below the click (200 by 400, page coordinates)
// and edits it from then on; a second Apply changes that object; Cancel takes it away
// again. OK on a new table keeps the editor's table; on an edited table, Cancel puts back
// the table as it was.
TEST_F(ToolDialogRepliesTest, TheTableEditorPutsTablesOnThePageAndCancelTakesThemBack)
{
    viewer->drawing.globalOffset[0] = 30;
    viewer->drawing.globalOffset[1] = 10;
    viewer->window.textTool = 2;
    const Point click = Inside(80, 90);
    auto open = [&] {
        Point at = click;
        ASSERT_EQ(viewer->WasTextToolUsed(&at), 1);
        ASSERT_NE(viewer->textEditing.tableEditor, nullptr);
    };
    const int32_t before = Count();
    open();
    ViewersTableEditor* editor = viewer->textEditing.tableEditor;
    editor->HandleItemHit(67);
    ASSERT_EQ(Count(), before + 1);
    BXOtherPlotObjects* made = Last();
    EXPECT_EQ(made->GetState(), kPageObjectTable);
    EXPECT_EQ(made->GetFrame()->left, click.h - 30);
    EXPECT_EQ(made->GetFrame()->top, click.v - 10);
    EXPECT_EQ(made->GetFrame()->right - made->GetFrame()->left, 200);
    EXPECT_EQ(made->GetFrame()->bottom - made->GetFrame()->top, 400);
    ASSERT_NE(made->GetPointerToTable(), nullptr);
    EXPECT_NE(made->GetPointerToTable(), editor->GetPointerToTableObject()) << "a copy goes on the page";
    EXPECT_EQ(made->GetPointerToTable()->GetEditingSession(), 0);
    EXPECT_EQ(viewer->GetTheEditedPageObject(), made);
    editor->HandleItemHit(67);
    EXPECT_EQ(Count(), before + 1) << "the second apply edits the table the first made";
    EXPECT_TRUE(viewer->closeDownRequests.empty());
    editor->HandleItemHit(2);
    EXPECT_EQ(Count(), before) << "Cancel takes the applied table away";
    RunTheCloseDowns();
    EXPECT_EQ(viewer->textEditing.tableEditor, nullptr);

    // OK on a new table: the editor's own table goes on the page.
    open();
    editor = viewer->textEditing.tableEditor;
    BXTableObjects* working = editor->GetPointerToTableObject();
    editor->HandleItemHit(1);
    RunTheCloseDowns();
    ASSERT_EQ(Count(), before + 1);
    BXOtherPlotObjects* kept = Last();
    EXPECT_EQ(kept->GetPointerToTable(), working);
    EXPECT_EQ(working->GetEditingSession(), 0);
    EXPECT_GT(InkInside(*kept->GetFrame(), "tool-dialogs-table-kept.png"), 0) << "the table is drawn on the page";

    // The same table edited: OK gives it the editor's table; Cancel after an apply puts
    // back a table like the one it had.
    const Point onTable{static_cast<short>(kept->GetFrame()->top + 10 + 5),
                        static_cast<short>(kept->GetFrame()->left + 30 + 5)};
    for (short closing : {2, 1}) {
        SCOPED_TRACE(closing);
        BXTableObjects* had = kept->GetPointerToTable();
        const long columns = had->GetNumColumns();
        Point at = onTable;
        ASSERT_EQ(viewer->WasTextToolUsed(&at), 1);
        editor = viewer->textEditing.tableEditor;
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(viewer->GetTheEditedPageObject(), kept);
        working = editor->GetPointerToTableObject();
        editor->HandleItemHit(67);
        editor->HandleItemHit(closing);
        RunTheCloseDowns();
        EXPECT_EQ(Count(), before + 1) << "no second object";
        ASSERT_NE(kept->GetPointerToTable(), nullptr);
        if (closing == 1) EXPECT_EQ(kept->GetPointerToTable(), working);
        else EXPECT_EQ(kept->GetPointerToTable()->GetNumColumns(), columns);
        EXPECT_EQ(kept->GetPointerToTable()->GetEditingSession(), 0);
        EXPECT_EQ(viewer->textEditing.editedPageObject, 0u);
    }
}

// OK places a new text line at the click in page coordinates with the dialog's text,
// angle, size and colour, or changes the edited line; an empty text changes nothing;
// Cancel changes nothing; each closes.
TEST_F(ToolDialogRepliesTest, TheTextLineDialogsOkPlacesOrChangesALine)
{
    viewer->drawing.globalOffset[0] = 20;
    viewer->drawing.globalOffset[1] = 40;
    const Point click = Inside(60, 70);
    RGBColor red{0xFFFF, 0, 0};
    auto open = [&](const char* text, uint64_t edited) {
        auto* dialog = new TextInputGraphicViewerDialog(viewer, const_cast<char*>(""));
        dialog->PopulateTextInputGraphicViewerDialog(const_cast<char*>(text), 90, 0, static_cast<BXFontStyle>(0), 18,
                                                     &red);
        viewer->textEditing.textDialog = dialog;
        viewer->textEditing.editedPageObject = edited;
        viewer->window.textToolPoint = click;
        return dialog;
    };
    const int32_t before = Count();
    Report(open("Total", 0), 1);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->textEditing.textDialog, nullptr);
    ASSERT_EQ(Count(), before + 1);
    BXOtherPlotObjects* line = Last();
    EXPECT_EQ(line->GetState(), kPageObjectTextLine);
    EXPECT_STREQ(line->GetPointerToText(), "Total");
    EXPECT_EQ(line->GetTextOrientation(), 90);
    EXPECT_EQ(line->GetFontSize(), 18);
    EXPECT_EQ(line->GetPointerToLineColor()->red, 0xFFFF);
    EXPECT_EQ(line->GetFrame()->left, click.h - 20);
    EXPECT_EQ(line->GetFrame()->bottom, click.v - 40);
    // Drawn upright (90 degrees) above its origin.
    const longRect above{line->GetFrame()->bottom - 60, line->GetFrame()->bottom, line->GetFrame()->left - 20,
                         line->GetFrame()->left + 2};
    EXPECT_GT(InkInside(above, "tool-dialogs-text-line.png"), 0);

    struct Case {
        const char* text;
        short item;
        const char* shown;
    } cases[] = {{"Sum", 1, "Sum"}, {"", 1, "Sum"}, {"Mean", 2, "Sum"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" item " << c.item);
        Report(open(c.text, line->GetSerialNumber()), c.item);
        RunTheCloseDowns();
        EXPECT_EQ(viewer->textEditing.textDialog, nullptr);
        EXPECT_EQ(Count(), before + 1);
        EXPECT_STREQ(line->GetPointerToText(), c.shown);
        EXPECT_EQ(viewer->textEditing.editedPageObject, 0u);
    }
    // An empty text for no object makes none.
    Report(open("", 0), 1);
    RunTheCloseDowns();
    EXPECT_EQ(Count(), before + 1);
}

// The filter window has no Cancel: item 2 and the live items redraw and stay, Done closes.
// The label and legend variable sheets are read on OK only.
TEST_F(ToolDialogRepliesTest, TheFilterStaysUntilDoneAndTheVariableSheetsAreReadOnOk)
{
    viewer->DoOpenViewerFilter();
    BaseWindow* filter = viewer->toolWindows.filter.get();
    ASSERT_NE(filter, nullptr);
    for (short item : {3, 2, 13}) Report(filter, item);
    EXPECT_TRUE(viewer->closeDownRequests.empty());
    Report(filter, 1);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->toolWindows.filter, nullptr);

    for (short item : {2, 1}) {
        SCOPED_TRACE(item);
        viewer->chart.nameVariable = 1;
        viewer->chart.numericDigits = 3;
        viewer->DoOpenViewerLabels();
        BaseWindow* labels = viewer->toolWindows.labels.get();
        ASSERT_NE(labels, nullptr);
        viewer->chart.nameVariable = 0;   // behind the sheet's back
        viewer->chart.numericDigits = 6;
        Report(labels, item);
        RunTheCloseDowns();
        EXPECT_EQ(viewer->toolWindows.labels, nullptr);
        EXPECT_EQ(viewer->chart.nameVariable, item == 1 ? 1 : 0);
        EXPECT_EQ(viewer->chart.numericDigits, item == 1 ? 3 : 6);

        viewer->mirrors.markerGroupVariable = 1;
        viewer->DoOpenViewerVariableValuesToLegendDialog();
        BaseWindow* legend = viewer->toolWindows.legendVariable.get();
        ASSERT_NE(legend, nullptr);
        // Only text variables make a legend: the sheet answers -1 over these numbers.
        auto* sheet = dynamic_cast<SelectLegendVariableForLocalMarkersDialog*>(legend);
        ASSERT_NE(sheet, nullptr);
        const int answer = sheet->GetSelectedVariableIfActive();
        viewer->mirrors.markerGroupVariable = 5;
        Report(legend, item);
        RunTheCloseDowns();
        EXPECT_EQ(viewer->toolWindows.legendVariable, nullptr);
        EXPECT_EQ(viewer->mirrors.markerGroupVariable, item == 1 ? answer : 5);
    }
}

// The region-name dialog forgets the waiting polygon on Cancel and on an OK with no
// polygon waiting; the polygon stays on the page.
TEST_F(ToolDialogRepliesTest, TheRegionNameDialogForgetsTheWaitingPolygon)
{
    auto* polygon = new BXOtherPlotObjects(viewer);
    polygon->SetState(kPageObjectPolygon);
    viewer->pages.objects->Push(polygon);
    const int32_t before = Count();
    for (short item : {2, 1}) {
        SCOPED_TRACE(item);
        viewer->polygonConversion.namingDialog.reset(new NameOfNewObjectDialog(viewer, const_cast<char*>("Name")));
        if (item == 2) viewer->HoldThePolygonObject(polygon);
        Report(viewer->polygonConversion.namingDialog.get(), item);
        EXPECT_EQ(viewer->TheHeldPolygonObject(), nullptr);
        RunTheCloseDowns();
        EXPECT_EQ(viewer->polygonConversion.namingDialog, nullptr);
        EXPECT_EQ(Count(), before);
    }
}

// The close-down redraws the viewer after every dialog but the default ternary and spider
// axes and the gallery, and empties the slot of the dialog that asked.
TEST_F(ToolDialogRepliesTest, TheCloseDownRedrawsAfterAllButTheDefaultTernaryAndSpiderAxes)
{
    using Viewer = ViewerInteraction;
    struct Case {
        const char* what;
        void (Viewer::*open)();
        std::function<BaseWindow*()> slot;
        bool redraws;
    };
    auto& d = viewer->dialogSlots;
    const Case cases[] = {
        {"default ternary axes", &Viewer::DoViewerAxisTernaryPreferences, [&] { return d.ternaryAxes; }, false},
        {"default spider axes", &Viewer::DoViewerAxisSpiderPreferences, [&] { return d.spiderAxes; }, false},
        {"default 2-D axes", &Viewer::DoViewerAxisPreferences, [&] { return d.axes2D; }, true},
        {"default structural axes", &Viewer::DoViewerAxisStructuralPreferences, [&] { return d.structuralAxes; }, true},
        {"grid", &Viewer::DoViewerHandleGridEtcDialog, [&] { return d.grid; }, true},
        {"chart size", &Viewer::DoViewerLiveChartSizeDialog, [&] { return d.chartSize; }, true},
        {"curve fit", &Viewer::DoViewerCurveFitWindow, [&] { return d.curveFit; }, true},
        {"error bars", &Viewer::DoViewerErrorBarWindow, [&] { return d.errorBars; }, true},
        {"filter", &Viewer::DoOpenViewerFilter, [&] { return viewer->toolWindows.filter.get(); }, true},
        {"gallery", &Viewer::DoOpenViewerChartGallery, [&] { return viewer->toolWindows.gallery.get(); }, false},
    };
    Rect everything{-32000, -32000, 32000, 32000};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        (viewer->*c.open)();
        BaseWindow* dialog = c.slot();
        ASSERT_NE(dialog, nullptr);
        Report(dialog, 1);
        ASSERT_EQ(viewer->closeDownRequests.size(), 1u);
        ValidWindowRect(viewer->GetWindowPtr(), &everything);
        viewer->CloseDownYourMovableModalDialog();
        EXPECT_EQ(c.slot(), nullptr);
        EXPECT_EQ(WindowHasPendingUpdate(viewer->GetWindowPtr()), c.redraws);
    }
}

// Two dialogs finished before the application's close-down runs: the application serves
// the viewer once per request it still holds, and both close.
TEST_F(ToolDialogRepliesTest, TwoDialogsFinishedBeforeTheApplicationsCloseDownBothClose)
{
    viewer->DoViewerErrorBarWindow();
    viewer->DoViewerCurveFitWindow();
    ASSERT_NE(viewer->dialogSlots.errorBars, nullptr);
    ASSERT_NE(viewer->dialogSlots.curveFit, nullptr);
    viewer->dialogSlots.errorBars->HandleItemHit(1);
    viewer->dialogSlots.curveFit->HandleItemHit(1);
    for (int event = 0; event < 3; ++event) TheApplicationCommands()->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(viewer->dialogSlots.errorBars, nullptr);
    EXPECT_EQ(viewer->dialogSlots.curveFit, nullptr);
    EXPECT_TRUE(viewer->closeDownRequests.empty());
}

// The palette editor's close-down gives the viewer the current colour of the kind it
// edited from that palette (the chart's copy too), or for the bar and pie palette every
// series' fill colours.
TEST_F(ToolDialogRepliesTest, ThePaletteEditorsCloseDownTakesOverTheEditedColour)
{
    using Viewer = ViewerInteraction;
    ApplicationColourPalettes* app = TheApplicationColourPalettes();
    auto& h = viewer->headerPalettes;
    struct Case {
        const char* what;
        void (Viewer::*open)();
        RGBColor* palette;
        int32_t* index;                      // the viewer's current index of the kind
        std::function<RGBColor()> current;   // the chart's copy, or the viewer's colour
        int32_t* chartIndex;                 // the chart's copy of the index (null: none)
    };
    int32_t* states = viewer->chart.colourControlStates;
    const Case cases[] = {
        {"marker", &Viewer::DoVieweEditColorPaletteForMarkers, app->GetPointerToViewersMarkerColorPalette(),
         &h.markerColourNumber, [&] { return viewer->chart.controlColour; }, &states[0]},
        {"line", &Viewer::DoVieweEditColorPaletteForTextAndLines, app->GetPointerToPlotObjectsLineColorPalette(),
         &h.lineColourNumber, [&] { return viewer->chart.textColour; }, &states[1]},
        {"fill", &Viewer::DoVieweEditColorPalettForFill, app->GetPointerToPlotObjectsFillColorPalette(),
         &h.fillColourNumber, [&] { return viewer->chart.fillColour; }, &states[2]},
        {"contour map", &Viewer::DoVieweEditColorPaletteForContour, viewer->chart.zMapColours, &h.zMapColourNumber,
         [&] { return h.zMapColour; }, nullptr},
        {"bar and pie", &Viewer::DoVieweEditColorPaletteForLegendKeyFill, app->GetPointerToHistPiePrefColorPalette(),
         nullptr, [&] { return viewer->chart.pieSliceColour[7]; }, nullptr},
    };
    const RGBColor picked{0x1234, 0x5678, 0x9ABC};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(c.palette, nullptr);
        constexpr int32_t at = 7;
        if (c.index) *c.index = at;
        c.palette[at] = picked;
        (viewer->*c.open)();
        BaseWindow* editor = viewer->legendEditors.palette;
        ASSERT_NE(editor, nullptr);
        Report(editor, 1);
        RunTheCloseDowns();
        EXPECT_EQ(viewer->legendEditors.palette, nullptr);
        const RGBColor now = c.current();
        EXPECT_EQ(now.red, picked.red);
        EXPECT_EQ(now.green, picked.green);
        EXPECT_EQ(now.blue, picked.blue);
        if (c.chartIndex) EXPECT_EQ(*c.chartIndex, at);
        if (!c.index) {
            EXPECT_EQ(viewer->chart.barFillColour[at].blue, picked.blue);
            EXPECT_EQ(viewer->chart.boxColour[at].blue, picked.blue);
        }
    }
}

} // namespace
