// The settings dialogs behind the palette's action buttons: each opens with the X
// variable's own values or the chart's defaults, and an open one is reused.
#include "viewer/core/tests/HeadlessViewerTest.h"

#include "charts/qc/QCPredefinedPropertiesDialog.h"
#include "dialogs/attributes/ChartAttributeDialogs.h"
#include "dialogs/legends/HistogramBinPropertiesDialog.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "platform/windows/Windows.h"
#include "viewer/files/ChartRecordParts.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
using PaletteActionDialogsTest = HeadlessViewerTest;
using Values = std::vector<double>;

// What the three action dialogs show, as the viewer reads them.
Values DatumValues(BaseDialog* dialog)
{
    auto* datum = dynamic_cast<BarColumnDatumDialog*>(dialog);
    if (!datum) return {};
    double value = -1;
    int use = -1;
    datum->GetValues(&value, &use);
    return {value, static_cast<double>(use)};
}

Values RangeValues(BaseDialog* dialog)
{
    auto* range = dynamic_cast<MatrixContour_Z_Range_Filter_PropertiesDialog*>(dialog);
    if (!range) return {};
    double low = -1, high = -1;
    int use = -1;
    range->GetValues(&low, &high, &use);
    return {low, high, static_cast<double>(use)};
}

// The wind-speed values in the viewer's order (start, width, calm, width 1, count 1, ...).
Values WindValues(const BXGraphicsViewerWindow::WindSpeedBinSettings& w)
{
    return {w.limits[0], w.limits[1], w.limits[2], w.limits[3], double(w.counts[0]), w.steps[0],
            double(w.counts[1]), w.steps[1], double(w.counts[2]), w.steps[2], double(w.counts[3]), w.steps[3],
            double(w.counts[4]), w.steps[4], double(w.flags[0]), double(w.flags[1]), double(w.flags[2])};
}

std::string WindowTitle(BaseDialog* dialog)
{
    Str255 title;
    GetWTitle(dialog->GetWindowPtr(), title);
    return std::string(reinterpret_cast<const char*>(title + 1), title[0]);
}

// The bin dialog's three values as the viewer reads them at OK.
Values BinValues(BaseDialog* dialog)
{
    auto* bins = dynamic_cast<HistogramBinPropertiesDialog*>(dialog);
    if (!bins) return {};
    double start = -1, width = -1;
    int useBins = -1;
    bins->GetValues(&start, &width, &useBins);
    return {start, width, static_cast<double>(useBins)};
}

// An entry of the chart's per-variable list under the name.
VariableSpecificParametersUsedInvariablSpecificDepot* AddEntry(BXGraphicsViewerWindow* viewer, const char* name)
{
    auto* entry = static_cast<VariableSpecificParametersUsedInvariablSpecificDepot*>(
        std::malloc(sizeof(VariableSpecificParametersUsedInvariablSpecificDepot)));
    InitVariableSpecificDepotEntry(entry);
    int ok = 0;
    viewer->chart.histogramRecords->Insert(name, entry, &ok);
    return entry;
}

TEST_F(PaletteActionDialogsTest, ControlChartLimitsOfThePopUpsKind)
{
    SetChartTypeByID(viewer, 110);
    for (int kind = 0; kind < 4; ++kind)
        for (int i = 0; i < 12; ++i) viewer->mirrors.qualityControl[kind][i] = kind * 100 + i;
    // Pop-up values outside 1 to 12 take the first kind's values.
    struct Case {
        int popUp, index;
    } cases[] = {{2, 1}, {3, 2}, {0, 0}, {13, 0}};
    for (const Case& c : cases) {
        SetPaletteValues(viewer, {}, {}, {c.popUp});
        viewer->ReportToViewerActionButtonClicked(0, 1);
        auto* dialog = dynamic_cast<QCPredefinedPropertiesDialog*>(viewer->dialogSlots.qualityControl);
        ASSERT_NE(dialog, nullptr) << c.popUp;
        const std::string title = dialog->GetPointerToWindowTitle();
        EXPECT_EQ(title.rfind("Quality Control Chart Settings: ", 0), 0u) << title;
        // The fields show the kind's values (each pair whole here) and read back as given.
        const double i = c.index;
        Values read(4, -1);
        dialog->GetValues(&read[0], &read[1], &read[2], &read[3], nullptr, nullptr);
        EXPECT_EQ(read, (Values{i, 100 + i, 200 + i, 300 + i})) << c.popUp;
        ASSERT_NE(dialog->GetWindowPtr(), nullptr);
        EXPECT_TRUE(IsWindowVisible(dialog->GetWindowPtr()));
        viewer->CloseTheViewersDialogs();
    }
    // Button 2 of the first row opens nothing.
    viewer->ReportToViewerActionButtonClicked(0, 2);
    EXPECT_EQ(viewer->dialogSlots.qualityControl, nullptr);
}

TEST_F(PaletteActionDialogsTest, DatumOfTheXVariableOrTheViewersDefault)
{
    SetChartTypeByID(viewer, 8);
    viewer->defaultDatum = 2.5;
    SetVariablePicks(viewer, -1, -1);
    viewer->ReportToViewerActionButtonClicked(0, 0);
    EXPECT_EQ(viewer->dialogSlots.datum, nullptr);

    SetVariablePicks(viewer, 0, -1);
    viewer->ReportToViewerActionButtonClicked(0, 0);
    ASSERT_NE(dynamic_cast<BarColumnDatumDialog*>(viewer->dialogSlots.datum), nullptr);
    EXPECT_EQ(WindowTitle(viewer->dialogSlots.datum), "Set Datum");
    EXPECT_EQ(DatumValues(viewer->dialogSlots.datum), (Values{2.5, 0}));
    viewer->CloseTheViewersDialogs();

    VariableSpecificParametersUsedInvariablSpecificDepot* entry = AddEntry(viewer, "Height");
    entry->values[0] = 7.0;
    entry->bytes[0] = 1;
    viewer->ReportToViewerActionButtonClicked(0, 0);
    EXPECT_EQ(DatumValues(viewer->dialogSlots.datum), (Values{7.0, 1}));
    viewer->CloseTheViewersDialogs();
}

// OK keeps the datum in the X variable's record (an emptied field keeps the undefined
// value), Cancel keeps nothing; without an X variable OK beeps and the dialog stays.
TEST_F(PaletteActionDialogsTest, TheDatumsOkKeepsItInTheXVariablesRecord)
{
    SetChartTypeByID(viewer, 9);
    SetVariablePicks(viewer, 0, -1);
    struct Case {
        const char* typed;
        short item;
        double kept;
    } cases[] = {{"4.5", 1, 4.5}, {"8", 2, 4.5}, {"", 1, UNDEFINED_VALUE}};
    for (const Case& c : cases) {
        viewer->ReportToViewerActionButtonClicked(0, 0);
        auto* dialog = dynamic_cast<BarColumnDatumDialog*>(viewer->dialogSlots.datum);
        ASSERT_NE(dialog, nullptr);
        UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), 4, c.typed);
        dialog->HandleItemHit(c.item);
        while (!viewer->closeDownRequests.empty()) viewer->CloseDownYourMovableModalDialog();
        EXPECT_EQ(viewer->dialogSlots.datum, nullptr) << c.typed;
        const int32_t at = viewer->chart.histogramRecords->DoesItExistReturnAbsolutePosBinarySearch("Height");
        ASSERT_GE(at, 0) << c.typed;
        auto* entry = static_cast<VariableSpecificParametersUsedInvariablSpecificDepot*>(
            viewer->chart.histogramRecords->GetPointerToDataAbsolutePos(at));
        EXPECT_EQ(entry->values[0], c.kept) << c.typed;
    }
    viewer->ReportToViewerActionButtonClicked(0, 0);
    BaseDialog* open = viewer->dialogSlots.datum;
    SetVariablePicks(viewer, -1, -1);
    open->HandleItemHit(1);
    EXPECT_TRUE(viewer->closeDownRequests.empty());
    EXPECT_EQ(viewer->dialogSlots.datum, open);
}

// The default bin width splits the drawn range by slider 0; a slider below one bin counts
// as 20 bins, so the width never divides by zero.
TEST_F(PaletteActionDialogsTest, HistogramBinsFromTheDrawnRange)
{
    SetChartTypeByID(viewer, 11);
    SetVariablePicks(viewer, 0, -1);
    viewer->chart.histogramBin[0] = 2.0;
    viewer->chart.histogramBin[1] = 12.0;
    struct Case {
        std::vector<double> sliders;
        double width;
    } cases[] = {{{5.0}, 2.0}, {{5.7}, 2.0}, {{}, 0.5}};
    for (const Case& c : cases) {
        viewer->chart.sliderCount = static_cast<int32_t>(c.sliders.size());
        for (size_t i = 0; i < c.sliders.size(); ++i) viewer->chart.paletteSliders[i] = c.sliders[i];
        viewer->ReportToViewerActionButtonClicked(0, 0);
        auto* dialog = dynamic_cast<HistogramBinPropertiesDialog*>(viewer->dialogSlots.histogramBins);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->WasWindowCreationSuccessful());
        Str255 title;
        GetWTitle(dialog->GetWindowPtr(), title);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(title + 1), title[0]), "Set Histogram Bin Properties");
        EXPECT_EQ(BinValues(dialog), (Values{2.0, c.width, 0})) << c.sliders.size();
        viewer->CloseTheViewersDialogs();
    }
    // The X variable's entry replaces all three.
    VariableSpecificParametersUsedInvariablSpecificDepot* entry = AddEntry(viewer, "Height");
    entry->binStart = 1.0;
    entry->binStep = 0.25;
    entry->binSwitch = 1;
    viewer->ReportToViewerActionButtonClicked(0, 0);
    EXPECT_EQ(BinValues(viewer->dialogSlots.histogramBins), (Values{1.0, 0.25, 1}));
    viewer->CloseTheViewersDialogs();
    // Without an X variable nothing opens.
    SetVariablePicks(viewer, -1, -1);
    viewer->ReportToViewerActionButtonClicked(0, 0);
    EXPECT_EQ(viewer->dialogSlots.histogramBins, nullptr);
}

// A chart without slider 0 (it answers -1) and a slider standing at 0 or below one bin
// both take 20 bins.
TEST_F(PaletteActionDialogsTest, TooFewBinsCountAsTwenty)
{
    struct Case {
        int chartType;
        std::vector<double> sliders;
    } cases[] = {{24, {}}, {43, {0.0}}, {43, {0.5}}};
    for (const Case& c : cases) {
        SetChartTypeByID(viewer, c.chartType);
        SetVariablePicks(viewer, 0, -1);
        viewer->chart.histogramBin[0] = 0.0;
        viewer->chart.histogramBin[1] = 4.0;
        viewer->chart.sliderCount = static_cast<int32_t>(c.sliders.size());
        for (size_t i = 0; i < c.sliders.size(); ++i) viewer->chart.paletteSliders[i] = c.sliders[i];
        ASSERT_LT(viewer->GetPallettesSliderValue(0), 1.0) << c.chartType;
        viewer->SetHistogramBinPropertiesFromButtonClick();
        ASSERT_NE(viewer->dialogSlots.histogramBins, nullptr);
        EXPECT_EQ(BinValues(viewer->dialogSlots.histogramBins), (Values{0.0, 0.2, 0})) << c.chartType;
        viewer->CloseTheViewersDialogs();
    }
}

TEST_F(PaletteActionDialogsTest, ContourRangeFilterAndWindSpeedBins)
{
    SetChartTypeByID(viewer, 16);
    SetVariablePicks(viewer, 0, 1);
    viewer->ReportToViewerActionButtonClicked(0, 0);
    ASSERT_NE(dynamic_cast<MatrixContour_Z_Range_Filter_PropertiesDialog*>(viewer->dialogSlots.contourRange), nullptr);
    EXPECT_EQ(WindowTitle(viewer->dialogSlots.contourRange), "Set Matrix Contour Range Filter");
    EXPECT_EQ(RangeValues(viewer->dialogSlots.contourRange), (Values{0, 1, 0}));
    viewer->CloseTheViewersDialogs();
    VariableSpecificParametersUsedInvariablSpecificDepot* entry =
        AddEntry(viewer, "$$$$MatrixContourFilterRange$$$_9352_$$$$");
    entry->binStart = -3.0;
    entry->binStep = 9.0;
    entry->binSwitch = 1;
    viewer->ReportToViewerActionButtonClicked(0, 0);
    EXPECT_EQ(RangeValues(viewer->dialogSlots.contourRange), (Values{-3, 9, 1}));
    // OK keeps typed limits in the same record.
    auto* range = dynamic_cast<MatrixContour_Z_Range_Filter_PropertiesDialog*>(viewer->dialogSlots.contourRange);
    UDialogUtils::SetItemTextWithCString(range->GetfDialogPtr(), 5, "12.5");
    range->HandleItemHit(3);
    range->HandleItemHit(1);
    while (!viewer->closeDownRequests.empty()) viewer->CloseDownYourMovableModalDialog();
    EXPECT_EQ(viewer->dialogSlots.contourRange, nullptr);
    EXPECT_EQ(entry->binStep, 12.5);
    EXPECT_EQ(entry->binSwitch, 0);

    // The wind rose: its first row opens the bins, any other row only beeps.
    SetChartTypeByID(viewer, 122);
    BXGraphicsViewerWindow::WindSpeedBinSettings& w = viewer->windSpeedBins;
    w.limits[0] = 1;
    w.limits[2] = 0.5;
    w.limits[3] = 2;
    w.counts[0] = 3;
    w.counts[4] = 5;
    w.steps[4] = 0.5;
    w.flags[1] = -1;
    w.flags[2] = 3;
    std::snprintf(w.text, sizeof w.text, "m/s");
    viewer->ReportToViewerActionButtonClicked(1, 0);
    EXPECT_EQ(viewer->dialogSlots.windSpeedBins, nullptr);
    viewer->ReportToViewerActionButtonClicked(0, 0);
    auto* bins = dynamic_cast<WindRoseBinPropertiesDialog*>(viewer->dialogSlots.windSpeedBins);
    ASSERT_NE(bins, nullptr);
    EXPECT_EQ(WindowTitle(bins), "Set Wind-Speed Bin Parameters");
    const Values opened = {1, 0, 0.5, 2, 3, 0, 0, 0, 0, 0, 0, 0, 5, 0.5, 0, 0, 3};   // a label format of -1 is 0
    // The preview shows typed classes without keeping them; an emptied count reads 0.
    DialogRef d = bins->GetfDialogPtr();
    UDialogUtils::SetItemTextWithCString(d, 8, "1.5");
    UDialogUtils::SetItemTextWithCString(d, 7, "");
    bins->HandleItemHit(37);
    EXPECT_TRUE(viewer->closeDownRequests.empty());
    EXPECT_EQ(w.steps[0], 1.5);
    EXPECT_EQ(w.counts[0], 0);
    EXPECT_STREQ(w.text, "m/s");
    bins->HandleItemHit(2);
    while (!viewer->closeDownRequests.empty()) viewer->CloseDownYourMovableModalDialog();
    EXPECT_EQ(viewer->dialogSlots.windSpeedBins, nullptr);
    EXPECT_EQ(WindValues(w), opened);
    // OK keeps what the fields say, the caption too.
    viewer->ReportToViewerActionButtonClicked(0, 0);
    bins = dynamic_cast<WindRoseBinPropertiesDialog*>(viewer->dialogSlots.windSpeedBins);
    ASSERT_NE(bins, nullptr);
    UDialogUtils::SetItemTextWithCString(bins->GetfDialogPtr(), 5, "0.25");
    UDialogUtils::SetItemTextWithCString(bins->GetfDialogPtr(), 39, "knots");
    bins->HandleItemHit(1);
    while (!viewer->closeDownRequests.empty()) viewer->CloseDownYourMovableModalDialog();
    EXPECT_EQ(w.limits[2], 0.25);
    EXPECT_EQ(w.counts[0], 3);
    EXPECT_STREQ(w.text, "knots");
}

TEST_F(PaletteActionDialogsTest, ASecondClickBringsTheOpenDialogBack)
{
    struct Case {
        int chartType;
        BaseDialog* BXGraphicsViewerWindow::DialogSlots::*slot;
    } cases[] = {
        {110, &BXGraphicsViewerWindow::DialogSlots::qualityControl},
        {8, &BXGraphicsViewerWindow::DialogSlots::datum},
        {11, &BXGraphicsViewerWindow::DialogSlots::histogramBins},
        {139, &BXGraphicsViewerWindow::DialogSlots::contourRange},
        {122, &BXGraphicsViewerWindow::DialogSlots::windSpeedBins},
    };
    SetVariablePicks(viewer, 0, 1);
    for (const Case& c : cases) {
        SetChartTypeByID(viewer, c.chartType);
        viewer->ReportToViewerActionButtonClicked(0, 0);
        BaseDialog* first = viewer->dialogSlots.*c.slot;
        ASSERT_NE(first, nullptr) << c.chartType;
        viewer->ReportToViewerActionButtonClicked(0, 0);
        EXPECT_EQ(viewer->dialogSlots.*c.slot, first) << c.chartType;
    }
}

TEST_F(PaletteActionDialogsTest, LabelButtonsShowAndHideEveryLabel)
{
    SetChartTypeByID(viewer, 101);
    viewer->DoViewerSelectedObjectsToggleSelections();   // every row selected
    viewer->ReportToViewerActionButtonClicked(0, 0);
    EXPECT_EQ(viewer->chart.dataView->GetNumObjectsSelectedAndNameDrawn(), 3);
    viewer->ReportToViewerActionButtonClicked(0, 1);
    EXPECT_EQ(viewer->chart.dataView->GetNumObjectsSelectedAndNameDrawn(), 0);
}
} // namespace
