// The settings dialogs behind the palette's action buttons: each opens with the X
// variable's own values or the chart's defaults, and an open one is reused.
#include "viewer/core/tests/HeadlessViewerTest.h"

#include "charts/qc/QCPredefinedPropertiesDialog.h"
#include "dialogs/attributes/ChartAttributeDialogs.h"
#include "dialogs/legends/HistogramBinPropertiesDialog.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "foundation/collections/NamedObjectList.h"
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

StubbedDialog* Stub(BaseDialog* dialog) { return dynamic_cast<StubbedDialog*>(dialog); }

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
    StubbedDialog* dialog = Stub(viewer->dialogSlots.datum);
    ASSERT_NE(dynamic_cast<BarColumnDatumDialog*>(dialog), nullptr);
    EXPECT_EQ(dialog->title, "Set Datum");
    EXPECT_EQ(dialog->values, (Values{2.5, 0}));
    viewer->CloseTheViewersDialogs();

    VariableSpecificParametersUsedInvariablSpecificDepot* entry = AddEntry(viewer, "Height");
    entry->values[0] = 7.0;
    entry->bytes[0] = 1;
    viewer->ReportToViewerActionButtonClicked(0, 0);
    EXPECT_EQ(Stub(viewer->dialogSlots.datum)->values, (Values{7.0, 1}));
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
    StubbedDialog* range = Stub(viewer->dialogSlots.contourRange);
    ASSERT_NE(dynamic_cast<MatrixContour_Z_Range_Filter_PropertiesDialog*>(range), nullptr);
    EXPECT_EQ(range->title, "Set Matrix Contour Range Filter");
    EXPECT_EQ(range->values, (Values{0, 1, 0}));
    viewer->CloseTheViewersDialogs();
    VariableSpecificParametersUsedInvariablSpecificDepot* entry =
        AddEntry(viewer, "$$$$MatrixContourFilterRange$$$_9352_$$$$");
    entry->binStart = -3.0;
    entry->binStep = 9.0;
    entry->binSwitch = 1;
    viewer->ReportToViewerActionButtonClicked(0, 0);
    EXPECT_EQ(Stub(viewer->dialogSlots.contourRange)->values, (Values{-3, 9, 1}));

    // The wind rose: its first row opens the bins, any other row only beeps.
    SetChartTypeByID(viewer, 122);
    BXGraphicsViewerWindow::WindSpeedBinSettings& w = viewer->windSpeedBins;
    w.limits[0] = 1;
    w.counts[4] = 5;
    w.steps[4] = 0.5;
    w.flags[2] = 3;
    std::snprintf(w.text, sizeof w.text, "m/s");
    viewer->ReportToViewerActionButtonClicked(1, 0);
    EXPECT_EQ(viewer->dialogSlots.windSpeedBins, nullptr);
    viewer->ReportToViewerActionButtonClicked(0, 0);
    StubbedDialog* bins = Stub(viewer->dialogSlots.windSpeedBins);
    ASSERT_NE(dynamic_cast<WindRoseBinPropertiesDialog*>(bins), nullptr);
    EXPECT_EQ(bins->title, "Set Wind-Speed Bin Parameters");
    EXPECT_EQ(bins->values, (Values{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0.5, 0, 0, 3}));
    EXPECT_EQ(bins->text, "m/s");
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
