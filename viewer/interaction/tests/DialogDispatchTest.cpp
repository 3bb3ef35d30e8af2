// Dialog hits reach the dialog that sent them: with two of the viewer's dialogs open, each
// one's OK closes it and only it; a direct call with no sender serves the first open one;
// the 3-D axes reach the chart's record or the viewer's default.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "app/window/BaseDialog.h"
#include "dialogs/axes/BarSeriesDialogNewMachO.h"
#include "dialogs/axes/ClusterAxisDialog.h"
#include "dialogs/axes/PieChartAxisDialog.h"
#include "dialogs/axes/SpiderAxisDialog.h"
#include "dialogs/axes/StructAxisDialog.h"
#include "dialogs/axes/TernaryAxisDialog.h"
#include "dialogs/axes/ThreeDAxisDialog.h"
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "dialogs/attributes/ChartAttributeDialogs.h"
#include "dialogs/viewer/ViewerFilterWindow.h"
#include "foundation/collections/PointerList.h"
#include "model/filter/FilterStore.h"
#include "platform/controls/Controls.h"
#include "platform/testing/ScriptedAnswers.h"
#include "foundation/collections/NamedObjectList.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/services/PlotTemplateRecord.h"

#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

class DialogDispatchTest : public HeadlessViewerLayersTest {
protected:
    void TearDown() override
    {
        viewer->CloseTheViewersDialogs();
        HeadlessViewerLayersTest::TearDown();
    }
    // The close-downs the application would run for the requests made so far.
    void RunTheCloseDowns()
    {
        while (!viewer->closeDownRequests.empty()) viewer->CloseDownYourMovableModalDialog();
    }
};

TEST_F(DialogDispatchTest, EachDialogsOkClosesItselfAndNoOther)
{
    viewer->DoViewerErrorBarWindow();
    viewer->DoViewerCurveFitWindow();
    BaseDialog* errorBars = viewer->dialogSlots.errorBars;
    BaseDialog* curveFit = viewer->dialogSlots.curveFit;
    ASSERT_NE(errorBars, nullptr);
    ASSERT_NE(curveFit, nullptr);

    // The second dialog's OK, though the first slot holds a dialog too.
    curveFit->HandleItemHit(1);
    EXPECT_EQ(viewer->reportingWindow, nullptr) << "set only for the length of the report";
    ASSERT_EQ(viewer->closeDownRequests.size(), 1u);
    EXPECT_EQ(viewer->closeDownRequests.front(), curveFit);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->dialogSlots.curveFit, nullptr);
    EXPECT_EQ(viewer->dialogSlots.errorBars, errorBars);

    // Two OKs before the close-downs run: both close, each once.
    viewer->DoViewerCurveFitWindow();
    curveFit = viewer->dialogSlots.curveFit;
    errorBars->HandleItemHit(2);
    curveFit->HandleItemHit(1);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->dialogSlots.errorBars, nullptr);
    EXPECT_EQ(viewer->dialogSlots.curveFit, nullptr);
    // A close-down with nothing asked closes nothing.
    viewer->DoViewerCurveFitWindow();
    viewer->CloseDownYourMovableModalDialog();
    EXPECT_NE(viewer->dialogSlots.curveFit, nullptr);
}

// The filter window tells the viewer of a changed filter on its own (a deleted filter, an
// active criterion's new test): with the contour dialog open, first in the viewer's order,
// that report still reaches the filter's slot and leaves the contour dialog's settings out
// of the chart.
TEST_F(DialogDispatchTest, TheFiltersOwnReportsReachItsSlotWithAnotherDialogOpen)
{
    FilterStore* store = TheGlobalApplicationClass->GetFilterStore();
    ASSERT_NE(store, nullptr);
    ASSERT_TRUE(store->CreateNewFilterCriteriumList("Sand"));
    SetChartTypeByID(viewer, bxContourMapID);
    viewer->DoViewerContourAttributeDialog();
    ASSERT_NE(viewer->dialogSlots.contour, nullptr);
    viewer->DoOpenViewerFilter();
    auto* filter = dynamic_cast<ViewerFilterWindow*>(viewer->toolWindows.filter.get());
    ASSERT_NE(filter, nullptr);
    ContourAttributes& lines = viewer->chart.contour;
    const int32_t shown = lines.surfaceIntervalA;
    lines.surfaceIntervalA = shown + 5;   // not what the contour dialog shows

    int32_t first = 0;
    SetDataBrowserSelectionsFromLongList(filter->GetList(ViewerFilterWindow::kFilters), &first, 1);
    ScriptStandardAlert(1);
    filter->DeleteSelectedItemsIfInConditionOrRegionList(filter->GetList(ViewerFilterWindow::kFilters));
    EXPECT_EQ(store->GetNumberOfFilterCriteriaLists(), 0);
    EXPECT_EQ(lines.surfaceIntervalA, shown + 5) << "the contour dialog was not served";
    EXPECT_TRUE(viewer->closeDownRequests.empty());
    EXPECT_NE(viewer->dialogSlots.contour, nullptr);
    EXPECT_NE(viewer->toolWindows.filter, nullptr);
}

// The error-bar sheet: Apply gives the viewer a copy of the edited settings at once, Cancel
// the settings it had when the sheet opened, OK the edited ones; the stored chart follows.
TEST_F(DialogDispatchTest, ErrorBarsApplyCancelAndOkReplaceTheViewersSettings)
{
    auto shown = [this] { return viewer->mirrors.errorBars ? viewer->mirrors.errorBars->GetunsignedcharNo(0) : 255; };
    ASSERT_EQ(shown(), 0);
    for (short closing : {2, 1}) {
        viewer->DoViewerErrorBarWindow();
        auto* sheet = dynamic_cast<SelecErrorBarsDialog*>(viewer->dialogSlots.errorBars);
        ASSERT_NE(sheet, nullptr);
        if (closing == 1) {
            sheet->HandleItemHit(25);
        } else {
            sheet->HandleItemHit(25);
            sheet->HandleItemHit(31);
            EXPECT_EQ(shown(), 1) << "applied";
            EXPECT_TRUE(viewer->closeDownRequests.empty());
        }
        sheet->HandleItemHit(closing);
        RunTheCloseDowns();
        EXPECT_EQ(viewer->dialogSlots.errorBars, nullptr);
        EXPECT_EQ(shown(), closing == 1 ? 1 : 0) << closing;
        if (viewer->pages.chartList)
            if (auto* owner = static_cast<TheViewersSwapSpaceClass*>(viewer->pages.chartList->GetItem(viewer->pages.activeChart)))
                EXPECT_EQ(owner->GetErrorbarParameters(), viewer->mirrors.errorBars);
    }
}

TEST_F(DialogDispatchTest, AHitWithoutSenderServesTheFirstOpenDialogAndAStrangerIsIgnored)
{
    viewer->DoViewerCurveFitWindow();
    viewer->DoViewerErrorBarWindow();
    viewer->MovableModalDialogWasHit(1);
    ASSERT_EQ(viewer->closeDownRequests.size(), 1u);
    BaseWindow* served = viewer->closeDownRequests.front();
    EXPECT_TRUE(served == viewer->dialogSlots.curveFit || served == viewer->dialogSlots.errorBars);
    viewer->closeDownRequests.clear();

    // A window that is none of the viewer's dialogs reports: nothing happens.
    BaseWindow stranger;
    viewer->reportingWindow = &stranger;
    viewer->MovableModalDialogWasHit(1);
    viewer->reportingWindow = nullptr;
    EXPECT_TRUE(viewer->closeDownRequests.empty());
}

} // namespace

TEST_F(DialogDispatchTest, TheThreeDAxesReachTheChartOnApplyOKAndCancelAndTheDefaultOnOK)
{
    SetChartTypeByID(viewer, bx3DHistogramID);
    ASSERT_EQ(viewer->OpenAxisDialogsForUnspecifiedAxisRegion(), 1);
    auto* chartAxes = dynamic_cast<ThreeDAxisDialog*>(viewer->dialogSlots.threeDAxes);
    ASSERT_NE(chartAxes, nullptr);
    const double installed = viewer->chart.threeDAxis.zMaximum;
    UDialogUtils::SetItemTextWithCString(chartAxes->GetfDialogPtr(), 59, "5");
    chartAxes->HandleItemHit(59);
    EXPECT_EQ(viewer->chart.threeDAxis.zMaximum, installed) << "nothing reaches the chart while typing";
    chartAxes->HandleItemHit(70);
    EXPECT_EQ(viewer->chart.threeDAxis.zMaximum, 5);
    EXPECT_EQ(viewer->chart.threeDAxis.edited[2], 1);
    EXPECT_TRUE(viewer->closeDownRequests.empty()) << "Apply leaves the dialog open";
    chartAxes->HandleItemHit(2);
    EXPECT_EQ(viewer->chart.threeDAxis.zMaximum, installed) << "Cancel gives the installed record back";
    EXPECT_EQ(viewer->well.axisDialogOpen[ViewerInteraction::kAxisDialogFromThreeD], 1);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->dialogSlots.threeDAxes, nullptr);
    EXPECT_EQ(viewer->well.axisDialogOpen[ViewerInteraction::kAxisDialogFromThreeD], 0)
        << "the chart stops framing its axes";

    ASSERT_EQ(viewer->OpenAxisDialogsForUnspecifiedAxisRegion(), 1);
    chartAxes = dynamic_cast<ThreeDAxisDialog*>(viewer->dialogSlots.threeDAxes);
    ASSERT_NE(chartAxes, nullptr);
    UDialogUtils::SetItemTextWithCString(chartAxes->GetfDialogPtr(), 27, "Height");
    chartAxes->HandleItemHit(27);
    chartAxes->HandleItemHit(1);
    EXPECT_STREQ(viewer->chart.threeDAxis.title[2], "Height");
    RunTheCloseDowns();

    // The viewer's defaults: OK gives the default record, Cancel leaves it.
    const uint8_t width = viewer->factory.threeD->axisLineWidth;
    for (short item : {2, 1}) {
        SCOPED_TRACE(item);
        viewer->DoViewerAxisThreeDPreferences();
        auto* defaults = dynamic_cast<ThreeDAxisDialog*>(viewer->dialogSlots.threeDAxes);
        ASSERT_NE(defaults, nullptr);
        UDialogUtils::SetPopupMenuItemMenuSelect(defaults->GetfDialogPtr(), 23, 4);
        defaults->HandleItemHit(23);
        defaults->HandleItemHit(item);
        EXPECT_EQ(viewer->factory.threeD->axisLineWidth, item == 1 ? 4 : width);
        RunTheCloseDowns();
        EXPECT_EQ(viewer->dialogSlots.threeDAxes, nullptr);
    }
}

namespace {

double LowerXMaximumOf(PlotTemplateRecord* record)
{
    AxisProperty* axes = record ? record->GetAxisProperty() : nullptr;
    AxisPropertyItem* lowerX = axes ? axes->GetLowerXAxis() : nullptr;
    return lowerX ? lowerX->GetMax() : -1;
}

TEST_F(DialogDispatchTest, TheTwoDAxesReachTheChartsTemplateOnOkAndItsDrawingWhilePreviewed)
{
    SetChartTypeByID(viewer, bxBinaryScatterID);
    SetVariablePicks(viewer, 0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection(), nullptr);
    // Maxima a little above the chart's own, so that its step stays a sensible one.
    ASSERT_NE(viewer->drawing.currentAxis, nullptr);
    const double top = std::ceil(viewer->drawing.currentAxis->GetLowerXAxis()->GetMax());
    auto typeTheLowerXMaximum = [&](Axis2DDialogNewMachO* d, double value) {
        const std::string text = std::to_string(static_cast<int>(value));
        UDialogUtils::SetItemTextWithCString(d->GetfDialogPtr(), 13, text.c_str());
        d->HandleItemHit(13);
    };
    auto drawnLowerXMaximum = [&] {
        EXPECT_EQ(RunTheScreenPass(viewer), 1);
        return viewer->drawing.currentAxis ? viewer->drawing.currentAxis->GetLowerXAxis()->GetMax() : -1;
    };

    viewer->DoVieweOpenAxisDialog();
    auto* d = dynamic_cast<Axis2DDialogNewMachO*>(viewer->dialogSlots.axes2D);
    ASSERT_NE(d, nullptr) << ReadLog();
    typeTheLowerXMaximum(d, top + 1);
    // The preview: the chart draws with the dialog's axes, its own template untouched.
    d->HandleItemHit(110);
    ASSERT_NE(viewer->AxisDialogPreviewTemplate, nullptr);
    EXPECT_EQ(drawnLowerXMaximum(), top + 1);
    EXPECT_TRUE(viewer->closeDownRequests.empty()) << "a preview leaves the dialog open";
    // OK: the chart keeps the axes in a template of its own, found by its variables, and
    // draws with them after the dialog has gone.
    d->HandleItemHit(1);
    EXPECT_EQ(viewer->AxisDialogPreviewTemplate, nullptr) << "the preview is never installed";
    PlotTemplateRecord* kept = viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection();
    ASSERT_NE(kept, nullptr) << ReadLog();
    EXPECT_EQ(LowerXMaximumOf(kept), top + 1);
    EXPECT_EQ(viewer->chart.plotTemplates->Howmany(), 1);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->dialogSlots.axes2D, nullptr);
    EXPECT_EQ(drawnLowerXMaximum(), top + 1);

    // A second dialog previews another and is cancelled: the chart's template and drawing keep the first.
    viewer->DoVieweOpenAxisDialog();
    d = dynamic_cast<Axis2DDialogNewMachO*>(viewer->dialogSlots.axes2D);
    ASSERT_NE(d, nullptr);
    typeTheLowerXMaximum(d, top + 2);
    d->HandleItemHit(110);
    EXPECT_EQ(drawnLowerXMaximum(), top + 2);
    d->HandleItemHit(2);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->AxisDialogPreviewTemplate, nullptr);
    EXPECT_EQ(LowerXMaximumOf(viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection()), top + 1);
    EXPECT_EQ(drawnLowerXMaximum(), top + 1);

    // A third one's OK after a preview fills the template the chart has, no second one.
    viewer->DoVieweOpenAxisDialog();
    d = dynamic_cast<Axis2DDialogNewMachO*>(viewer->dialogSlots.axes2D);
    ASSERT_NE(d, nullptr);
    typeTheLowerXMaximum(d, top + 3);
    d->HandleItemHit(110);
    d->HandleItemHit(1);
    RunTheCloseDowns();
    EXPECT_EQ(viewer->chart.plotTemplates->Howmany(), 1);
    EXPECT_EQ(viewer->DoesThereExistAPlotTemplateRecordForTheCurrentVariableSelection(), kept);
    EXPECT_EQ(LowerXMaximumOf(kept), top + 3);
    EXPECT_EQ(drawnLowerXMaximum(), top + 3);

    // The viewer's defaults page gives the default axes on OK, not the chart's template.
    viewer->DoViewerAxisPreferences();
    d = dynamic_cast<Axis2DDialogNewMachO*>(viewer->dialogSlots.axes2D);
    ASSERT_NE(d, nullptr);
    AxisPropertyItem* defaultLowerX = viewer->factory.binary->GetLowerXAxis();
    const int before = defaultLowerX->GetTitlePointSize();
    d->GetEditedRecord()->GetLowerXAxis()->SetAxisTitleFontSize(before + 3);
    d->HandleItemHit(1);
    RunTheCloseDowns();
    EXPECT_EQ(defaultLowerX->GetTitlePointSize(), before + 3);
    EXPECT_EQ(LowerXMaximumOf(kept), top + 3);
}

// Each chart's own axis dialog gives the chart what it shows on OK, on Cancel (the record
// as installed) and on its Apply item; other items leave the chart alone. The chart's
// record is changed behind the dialog's back after it opened, so that only what the
// dialog hands over can put it back.
TEST_F(DialogDispatchTest, EachChartsAxisDialogGivesItsRecordToTheChart)
{
    TheViewersSwapSpace& c = viewer->chart;
    struct Case {
        int type;
        short apply;
        std::function<long()> get;
        std::function<void(long)> set;
    };
    const Case cases[] = {
        {4, 44, [&] { return long{c.ternaryAxis.frameLineThickness}; },
         [&](long v) { c.ternaryAxis.frameLineThickness = static_cast<uint8_t>(v); }},
        {13, 3, [&] { return long{viewer->mirrors.pieAxis.titleTextSize}; },
         [&](long v) { viewer->mirrors.pieAxis.titleTextSize = static_cast<int32_t>(v); }},
        {22, 42, [&] { return long{c.structuralAxis.circleColour.red}; },
         [&](long v) { c.structuralAxis.circleColour.red = static_cast<uint16_t>(v); }},
        {42, 49, [&] { return long{c.polarAxis.circleColour.red}; },
         [&](long v) { c.polarAxis.circleColour.red = static_cast<uint16_t>(v); }},
        {32, 34, [&] { return long{c.spiderAxis.axisColour.red}; },
         [&](long v) { c.spiderAxis.axisColour.red = static_cast<uint16_t>(v); }},
        {75, 4, [&] { return long{viewer->mirrors.barSeriesAxis.categoryTitleStyle}; },
         [&](long v) { viewer->mirrors.barSeriesAxis.categoryTitleStyle = static_cast<int32_t>(v); }},
        {31, 73, [&] { return c.cluster ? long{c.cluster->treeLineWidth} : -1; },
         [&](long v) { if (c.cluster) c.cluster->treeLineWidth = static_cast<int32_t>(v); }},
    };
    for (const Case& k : cases) {
        for (short item : {k.apply, short{1}, short{2}, short{7}}) {
            SCOPED_TRACE(testing::Message() << "chart " << k.type << ", item " << item);
            SetChartTypeByID(viewer, k.type);
            SetVariablePicks(viewer, 0, 1, 2);
            ASSERT_EQ(viewer->OpenAxisDialogsForUnspecifiedAxisRegion(), 1) << ReadLog();
            BaseDialog* d = nullptr;
            for (BaseWindow** slot : viewer->AllTheDialogSlots())
                if (*slot) d = dynamic_cast<BaseDialog*>(*slot);
            ASSERT_NE(d, nullptr);
            const long shown = k.get();
            ASSERT_NE(shown, -1) << "the chart has the record";
            const long behind = shown == 1 ? 2 : 1;
            k.set(behind);
            d->HandleItemHit(item);
            EXPECT_EQ(k.get(), item == 7 ? behind : shown);
            EXPECT_EQ(viewer->closeDownRequests.size(), item == 1 || item == 2 ? 1u : 0u);
            RunTheCloseDowns();
            viewer->CloseTheViewersDialogs();
            k.set(shown);
        }
    }
}

// The same dialogs on the viewer's defaults pages give the viewer's default record on OK
// and leave it on Cancel.
TEST_F(DialogDispatchTest, EachDefaultsPageGivesTheViewersDefaultRecordOnOk)
{
    ViewerFactoryAxisRecords& f = viewer->factory;
    struct Case {
        const char* what;
        std::function<void()> open;
        std::function<long()> get;
        std::function<void(long)> set;
    };
    const Case cases[] = {
        {"ternary", [&] { viewer->DoViewerAxisTernaryPreferences(); }, [&] { return long{f.ternary->frameLineThickness}; },
         [&](long v) { f.ternary->frameLineThickness = static_cast<uint8_t>(v); }},
        {"structural", [&] { viewer->DoViewerAxisStructuralPreferences(); },
         [&] { return long{f.structural->circleColour.red}; },
         [&](long v) { f.structural->circleColour.red = static_cast<uint16_t>(v); }},
        {"polar", [&] { viewer->DoViewerAxisPolarPreferences(); }, [&] { return long{f.polar->circleColour.red}; },
         [&](long v) { f.polar->circleColour.red = static_cast<uint16_t>(v); }},
        {"spider", [&] { viewer->DoViewerAxisSpiderPreferences(); }, [&] { return long{f.spider->axisColour.red}; },
         [&](long v) { f.spider->axisColour.red = static_cast<uint16_t>(v); }},
        {"bar series", [&] { viewer->DoViewerBarSeriesPreferences(); },
         [&] { return long{f.barSeries->categoryTitleStyle}; },
         [&](long v) { f.barSeries->categoryTitleStyle = static_cast<int32_t>(v); }},
    };
    for (const Case& k : cases) {
        for (short item : {short{2}, short{1}}) {
            SCOPED_TRACE(testing::Message() << k.what << ", item " << item);
            k.open();
            BaseDialog* d = nullptr;
            for (BaseWindow** slot : viewer->AllTheDialogSlots())
                if (*slot) d = dynamic_cast<BaseDialog*>(*slot);
            ASSERT_NE(d, nullptr);
            const long shown = k.get();
            const long behind = shown == 1 ? 2 : 1;
            k.set(behind);
            d->HandleItemHit(item);
            EXPECT_EQ(k.get(), item == 1 ? shown : behind);
            RunTheCloseDowns();
            k.set(shown);
        }
    }
}

// The contour lines: every item but Cancel gives the chart what the dialog shows (OK and
// the live previews); Cancel puts back the lines and the manual levels of the opening.
TEST_F(DialogDispatchTest, TheContourDialogPreviewsOnEveryItemAndCancelPutsTheOpeningBack)
{
    SetChartTypeByID(viewer, bxContourMapID);
    ContourAttributes& lines = viewer->chart.contour;
    ManualContourAttributesForMatrix& levels = viewer->mirrors.manualContour;
    for (short item : {short{7}, short{1}, short{2}}) {
        SCOPED_TRACE(item);
        const int32_t shown = lines.surfaceIntervalA;
        const uint8_t set = levels.levelsSet;
        viewer->DoViewerContourAttributeDialog();
        BaseDialog* d = viewer->dialogSlots.contour;
        ASSERT_NE(d, nullptr) << ReadLog();
        // Behind the dialog's back, as a preview would have done.
        lines.surfaceIntervalA = shown + 5;
        levels.levelsSet = set ? 0 : 1;
        d->HandleItemHit(item);
        EXPECT_EQ(lines.surfaceIntervalA, shown);
        EXPECT_EQ(levels.levelsSet, set);
        EXPECT_EQ(viewer->closeDownRequests.size(), item == 7 ? 0u : 1u);
        RunTheCloseDowns();
        viewer->CloseTheViewersDialogs();
    }
}

} // namespace

namespace {

// The parallel dot charts show their kept value range in the spider dialog and take it
// back on OK, Cancel and Apply; other spider charts leave the range alone.
TEST_F(DialogDispatchTest, TheDotChartsKeepTheValueRangeTheSpiderDialogShows)
{
    struct Case {
        int type;
        bool takesTheRange;
    } cases[] = {{137, true}, {143, true}, {32, false}};
    for (const Case& c : cases)
        for (short item : {short{34}, short{1}, short{2}, short{7}}) {
            SCOPED_TRACE(testing::Message() << "chart " << c.type << ", item " << item);
            SetChartTypeByID(viewer, c.type);
            SetVariablePicks(viewer, 0, 1, 2);
            double* kept = viewer->DotCombinationRange();
            kept[0] = 2, kept[1] = 8, kept[2] = 0.5;
            ASSERT_EQ(viewer->OpenAxisDialogsForUnspecifiedAxisRegion(), 1) << ReadLog();
            auto* dialog = dynamic_cast<SpiderAxisDialog*>(viewer->dialogSlots.spiderAxes);
            ASSERT_NE(dialog, nullptr);
            if (c.takesTheRange) {
                double shown[3] = {};
                dialog->GetExtremalValues(&shown[0], &shown[1], &shown[2]);
                EXPECT_EQ(shown[0], 2);
                EXPECT_EQ(shown[1], 8);
                EXPECT_EQ(shown[2], 0.5);
            }
            kept[0] = -1, kept[1] = -1, kept[2] = -1;   // behind the dialog's back
            dialog->HandleItemHit(item);
            const bool taken = c.takesTheRange && item != 7;
            EXPECT_EQ(kept[0], taken ? 2 : -1);
            EXPECT_EQ(kept[1], taken ? 8 : -1);
            EXPECT_EQ(kept[2], taken ? 0.5 : -1);
            RunTheCloseDowns();
            viewer->CloseTheViewersDialogs();
        }
}

} // namespace
