// The settings dialogs behind the palette's action buttons: each opens with the X
// variable's own values or the chart's defaults, and an open one is reused.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "viewer/core/tests/DialogCloseDown.h"

#include "charts/qc/QCPredefinedPropertiesDialog.h"
#include "dialogs/attributes/ChartAttributeDialogs.h"
#include "dialogs/legends/HistogramBinPropertiesDialog.h"
#include "dialogs/viewer/ViewerSettingDialogs.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/windows/Windows.h"
#include "viewer/files/ChartRecordParts.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/dialogs/ReorderColumnsOrRowsDialog.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {
using PaletteActionDialogsTest = HeadlessViewerLayersTest;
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
Values WindValues(const ViewerInteraction::WindSpeedBinSettings& w)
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
VariableSpecificParametersUsedInvariablSpecificDepot* AddEntry(ViewerInteraction* viewer, const char* name)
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
    SetChartTypeByID(viewer, bxQCChartFamilyChartID);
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
    SetChartTypeByID(viewer, bxBarAreaLineCat_Y_Value_X_Cat_ID);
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
    SetChartTypeByID(viewer, bxBarAreaLineCat_X_Value_Y_Cat_ID);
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
    SetChartTypeByID(viewer, bxUnivariateHistHorisontalID);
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
    } cases[] = {{bxBinaryScatterID, {}}, {bxContour3DIDXY, {0.0}}, {bxContour3DIDXY, {0.5}}};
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
    SetChartTypeByID(viewer, bxContourMapID);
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
    SetChartTypeByID(viewer, bxWindRoseFrequencyDiagram);
    ViewerInteraction::WindSpeedBinSettings w;
    w.limits[0] = 1;
    w.limits[2] = 0.5;
    w.limits[3] = 2;
    w.counts[0] = 3;
    w.counts[4] = 5;
    w.steps[4] = 0.5;
    w.flags[1] = -1;
    w.flags[2] = 3;
    std::snprintf(w.text, sizeof w.text, "m/s");
    viewer->KeepTheWindSpeedBins(w);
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
    w = viewer->WindSpeedBinsOfTheChart();
    EXPECT_EQ(w.steps[0], 1.5);
    EXPECT_EQ(w.counts[0], 0);
    EXPECT_STREQ(w.text, "m/s");
    bins->HandleItemHit(2);
    while (!viewer->closeDownRequests.empty()) viewer->CloseDownYourMovableModalDialog();
    EXPECT_EQ(viewer->dialogSlots.windSpeedBins, nullptr);
    EXPECT_EQ(WindValues(viewer->WindSpeedBinsOfTheChart()), opened);
    // OK keeps what the fields say, the caption too.
    viewer->ReportToViewerActionButtonClicked(0, 0);
    bins = dynamic_cast<WindRoseBinPropertiesDialog*>(viewer->dialogSlots.windSpeedBins);
    ASSERT_NE(bins, nullptr);
    UDialogUtils::SetItemTextWithCString(bins->GetfDialogPtr(), 5, "0.25");
    UDialogUtils::SetItemTextWithCString(bins->GetfDialogPtr(), 39, "knots");
    bins->HandleItemHit(1);
    while (!viewer->closeDownRequests.empty()) viewer->CloseDownYourMovableModalDialog();
    w = viewer->WindSpeedBinsOfTheChart();
    EXPECT_EQ(w.limits[2], 0.25);
    EXPECT_EQ(w.counts[0], 3);
    EXPECT_STREQ(w.text, "knots");
}

TEST_F(PaletteActionDialogsTest, ASecondClickBringsTheOpenDialogBack)
{
    struct Case {
        int chartType;
        BaseDialog* ViewerInteraction::DialogSlots::*slot;
    } cases[] = {
        {bxQCChartFamilyChartID, &ViewerInteraction::DialogSlots::qualityControl},
        {bxBarAreaLineCat_Y_Value_X_Cat_ID, &ViewerInteraction::DialogSlots::datum},
        {bxUnivariateHistHorisontalID, &ViewerInteraction::DialogSlots::histogramBins},
        {bxContourMapID_Thematic, &ViewerInteraction::DialogSlots::contourRange},
        {bxWindRoseFrequencyDiagram, &ViewerInteraction::DialogSlots::windSpeedBins},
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

// The chart's per-variable entry under the name, made when there is none.
VariableSpecificParametersUsedInvariablSpecificDepot* EntryOf(ViewerInteraction* viewer, const char* name)
{
    SearchableBxNamedObjectList* list = viewer->chart.histogramRecords;
    const int32_t at = list->Howmany() > 0 ? list->DoesItExistReturnAbsolutePosBinarySearch(name) : -1;
    if (at < 0) return AddEntry(viewer, name);
    return static_cast<VariableSpecificParametersUsedInvariablSpecificDepot*>(list->GetPointerToDataAbsolutePos(at));
}

std::string RecordText(const Values& values)
{
    std::string out;
    for (double v : values) {
        char number[32] = "-";
        if (v != UNDEFINED_VALUE) std::snprintf(number, sizeof number, "%g", v);
        out += (out.empty() ? "" : " ") + std::string(number);
    }
    return out;
}

// The spider chart's variable-order guide as its names, "null" without one.
std::string GuideNames(ViewerInteraction* viewer)
{
    SearchableBxNamedObjectList* guide = viewer->mirrors.spiderOrder;
    if (!guide) return "null";
    std::string out;
    for (int32_t i = 0; i < guide->Howmany(); ++i) {
        const char* name = guide->GetPointerToTextAbsolutePos(i);
        out += (i ? " " : "") + std::string(name ? name : "?");
    }
    return out;
}

void SetGuide(ViewerInteraction* viewer, std::initializer_list<const char*> names)
{
    delete viewer->mirrors.spiderOrder;
    viewer->mirrors.spiderOrder = new SearchableBxNamedObjectList;
    int ok = 0;
    for (const char* name : names) viewer->mirrors.spiderOrder->Insert(name, &ok);
}

// The viewer in front with the chart loaded and the palette laid out by the application
// with the chart's design (its palette kind), action buttons and all.
NewVariableSelPallette* ThePaletteOfTheChart(ViewerInteraction* viewer, int chartType, int design)
{
    EventRecord front{};
    viewer->Activate(front);
    NewVariableSelPallette* palette = TheGlobalApplicationClass->GetTheVariableSelPallette();
    if (!palette) return nullptr;
    constexpr int kBrowsers = 2;
    SetChartTypeByID(viewer, chartType, kBrowsers, design);
    SetVariablePicks(viewer, 0, 1);
    palette->DeleteAllListBoxes();
    if (!palette->DesignTheFloatingPalette(kBrowsers, viewer->chart.dataView, design, chartType, nullptr, nullptr, -1, 1))
        return nullptr;
    return palette;
}

// Each action button that opens a dialog, pressed on the palette the application made for
// the chart: its report reaches the viewer, which opens the dialog in its slot with its
// title. A field changed and OK keeps the change in the chart's record; the same change
// and Cancel keeps nothing; either empties the slot through the application's close-down.
TEST_F(PaletteActionDialogsTest, EachButtonsDialogKeepsItsChangeOnOkAndNothingOnCancel)
{
    using Slots = ViewerInteraction::DialogSlots;
    auto type = [](short field, const char* text) {
        return [=](BaseDialog* dialog) { UDialogUtils::SetItemTextWithCString(dialog->GetfDialogPtr(), field, text); };
    };
    // Row 1 dropped on row 0: the two variables change places.
    auto swapTheVariables = [](BaseDialog* dialog) {
        auto* reorder = dynamic_cast<ReorderColumnsOrRowsDialog*>(dialog);
        const int32_t moved[] = {1};
        ASSERT_EQ(reorder->ReceiveDroppedRows(moved, 1, 0), 1);
    };
    auto& qc = viewer->mirrors.qualityControl;
    struct Row {
        int chartType, design;
        BaseDialog* Slots::*slot;
        bool (*isItsClass)(BaseWindow*);
        const char* title;
        std::function<void()> prepare;   // the record the dialog opens over
        std::function<std::string()> record;
        std::function<void(BaseDialog*)> change;
        std::string kept;                // the record after OK
        short liveItem;                  // a hit after the change that shows it at once, 0 for none
    };
    std::vector<Row> rows = {
        {bxQCChartFamilyChartID, 53, &Slots::qualityControl, Is<QCPredefinedPropertiesDialog>,
         "Quality Control Chart Settings: X-bar & R",
         [&] {
             for (auto& kind : qc) kind[0] = UNDEFINED_VALUE;
         },
         [&] {
             return RecordText({qc[0][0], qc[1][0], qc[2][0], qc[3][0]});
         },
         [&](BaseDialog* d) {
             type(4, "50")(d);
             type(5, "2")(d);
         },
         "50 2 - -", 0},
        {bxBarAreaLineCat_Y_Value_X_Cat_ID, 9, &Slots::datum, Is<BarColumnDatumDialog>, "Set Datum",
         [&] {
             EntryOf(viewer, "Height")->values[0] = 7.0;
             EntryOf(viewer, "Height")->bytes[0] = 1;
         },
         [&] {
             return RecordText({EntryOf(viewer, "Height")->values[0], double(EntryOf(viewer, "Height")->bytes[0])});
         },
         type(4, "4.5"), "4.5 1", 0},
        {bxUnivariateHistHorisontalID, 2, &Slots::histogramBins, Is<HistogramBinPropertiesDialog>,
         "Set Histogram Bin Properties",
         [&] {
             viewer->chart.histogramBin[0] = 2.0;
             viewer->chart.histogramBin[1] = 12.0;
             auto* e = EntryOf(viewer, "Height");
             e->binStart = 1.0;
             e->binStep = 0.25;
             e->binSwitch = 1;
         },
         [&] {
             auto* e = EntryOf(viewer, "Height");
             return RecordText({e->binStart, e->binStep, double(e->binSwitch)});
         },
         type(5, "0.5"), "1 0.5 1", 0},
        {bxContourMapID_Thematic, 0, &Slots::contourRange, Is<MatrixContour_Z_Range_Filter_PropertiesDialog>,
         "Set Matrix Contour Range Filter",
         [&] {
             auto* e = EntryOf(viewer, "$$$$MatrixContourFilterRange$$$_9352_$$$$");
             e->binStart = -3.0;
             e->binStep = 9.0;
             e->binSwitch = 1;
         },
         [&] {
             auto* e = EntryOf(viewer, "$$$$MatrixContourFilterRange$$$_9352_$$$$");
             return RecordText({e->binStart, e->binStep, double(e->binSwitch)});
         },
         type(5, "12.5"), "-3 12.5 1", 0},
        {bxWindRoseFrequencyDiagram, 53, &Slots::windSpeedBins, Is<WindRoseBinPropertiesDialog>,
         "Set Wind-Speed Bin Parameters",
         [&] {
             ViewerInteraction::WindSpeedBinSettings wind;
             wind.limits[0] = 1;
             wind.limits[2] = 0.5;
             wind.counts[0] = 3;
             wind.steps[0] = 2;
             viewer->KeepTheWindSpeedBins(wind);
         },
         [&] { return RecordText(WindValues(viewer->WindSpeedBinsOfTheChart())); }, type(5, "0.25"), "1 0 0.25 0 3 2 0 0 0 0 0 0 0 0 0 0 0", 0},
        {bxSpiderID, 92, &Slots::spiderReorder, Is<ReorderColumnsOrRowsDialog>, "Reorder Variables",
         [&] { SetGuide(viewer, {"Height", "Weight"}); }, [&] { return GuideNames(viewer); }, swapTheVariables,
         "Weight Height", 0},
        // The live multi-line chart takes the order at once, at the click that dropped the rows.
        {bxMultiLineMultiVarDiagram, 8, &Slots::spiderReorder, Is<ReorderColumnsOrRowsDialog>, "Reorder Variables",
         [&] {
             SetGuide(viewer, {"Height", "Weight"});
         },
         [&] { return GuideNames(viewer); }, swapTheVariables, "Weight Height", 7},
    };
    // The other charts whose palette shows the same button: (chart, its palette design, the
    // chart above whose row it shares).
    const int sameButton[][3] = {{9, 9, 8},    {12, 2, 11},  {16, 0, 139}, {131, 8, 32},
                                 {132, 8, 32}, {136, 8, 32}, {137, 8, 32}};
    for (const auto& [chartType, design, like] : sameButton)
        for (size_t k = 0, n = rows.size(); k < n; ++k)
            if (rows[k].chartType == like) {
                Row row = rows[k];
                row.chartType = chartType;
                row.design = design;
                rows.push_back(row);
            }
    for (const Row& row : rows)
        for (short item : {1, 2}) {
            SCOPED_TRACE(testing::Message() << "chart " << row.chartType << " item " << item);
            NewVariableSelPallette* palette = ThePaletteOfTheChart(viewer, row.chartType, row.design);
            ASSERT_NE(palette, nullptr);
            ASSERT_EQ(viewer->chart.chartType, row.chartType);
            ControlRef button = palette->GetButton(0, 0);
            ASSERT_NE(button, nullptr);
            row.prepare();
            const std::string opening = row.record();
            palette->NewHandleClick(button);
            BaseDialog* dialog = viewer->dialogSlots.*row.slot;
            ASSERT_NE(dialog, nullptr) << ReadLog();
            EXPECT_TRUE(row.isItsClass(dialog));
            EXPECT_EQ(WindowTitle(dialog), row.title);
            row.change(dialog);
            if (row.liveItem) {
                dialog->HandleItemHit(row.liveItem);
                EXPECT_EQ(row.record(), row.kept) << "shown at once";
                EXPECT_EQ(viewer->dialogSlots.*row.slot, dialog);
            } else {
                EXPECT_EQ(row.record(), opening) << "nothing kept before OK";
            }
            ASSERT_TRUE(HitAndCloseDown(dialog, item, [&] { return viewer->dialogSlots.*row.slot; }));
            EXPECT_EQ(viewer->dialogSlots.*row.slot, nullptr);
            EXPECT_TRUE(viewer->closeDownRequests.empty());
            EXPECT_EQ(row.record(), item == 1 ? row.kept : opening);
        }
}

// "Delete History" builds the guide again from the chart's selection and the dialog shows
// it; with nothing selected there is no guide, OK has no effect and the dialog stays;
// Cancel brings back the order the dialog opened with.
TEST_F(PaletteActionDialogsTest, TheSpiderOrdersDeleteHistoryBuildsTheGuideAgainFromTheSelection)
{
    // The spider chart's cell of the grid holds the selection the guide is built from.
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 6, 1), 1);
    NewVariableSelPallette* palette = ThePaletteOfTheChart(viewer, bxSpiderID, 92);
    ASSERT_NE(palette, nullptr);
    ASSERT_EQ(SetSelectionLists(viewer, {{1, 0}}), 1);
    SetGuide(viewer, {"Height"});
    palette->NewHandleClick(palette->GetButton(0, 0));
    auto* dialog = dynamic_cast<ReorderColumnsOrRowsDialog*>(viewer->dialogSlots.spiderReorder);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(GuideNames(viewer), "Height Weight") << "completed with the selection";
    dialog->HandleItemHit(3);
    EXPECT_EQ(GuideNames(viewer), "Weight Height");
    EXPECT_EQ(dialog->GetLengthOfPointerArray(), 2);
    dialog->RefreshTheRows();

    ASSERT_EQ(SetSelectionLists(viewer, {{}}), 1);
    dialog->HandleItemHit(3);
    EXPECT_EQ(GuideNames(viewer), "null");
    EXPECT_EQ(dialog->GetLengthOfPointerArray(), 0);
    dialog->RefreshTheRows();
    dialog->HandleItemHit(1);
    EXPECT_TRUE(viewer->closeDownRequests.empty());
    EXPECT_EQ(viewer->dialogSlots.spiderReorder, dialog);

    ASSERT_TRUE(HitAndCloseDown(dialog, 2, [&] { return viewer->dialogSlots.spiderReorder; }));
    EXPECT_EQ(viewer->dialogSlots.spiderReorder, nullptr);
    EXPECT_EQ(GuideNames(viewer), "Height Weight");
}

// The chart's stored state shares the guide with the window while the chart is active: a
// guide the dialog replaced is the one the chart takes with it, so going to another chart
// and back frees nothing twice and brings the new order back.
TEST_F(PaletteActionDialogsTest, TheGuideTheDialogLeftGoesWithTheChartToAnotherChartAndBack)
{
    const long spider = viewer->pages.activeChart;
    const long other = AddChart(viewer, 24);
    ASSERT_GE(other, 0);
    viewer->ChangeToThisChartAsActiveChart(spider);
    NewVariableSelPallette* palette = ThePaletteOfTheChart(viewer, bxSpiderID, 92);
    ASSERT_NE(palette, nullptr);
    SetGuide(viewer, {"Height", "Weight"});
    // Out and in again: from now on the stored chart and the window hold the same guide.
    viewer->ChangeToThisChartAsActiveChart(other);
    viewer->ChangeToThisChartAsActiveChart(spider);
    ASSERT_EQ(GuideNames(viewer), "Height Weight");
    for (short item : {1, 2, 3}) {
        SCOPED_TRACE(item);
        const std::string opening = GuideNames(viewer);
        palette->NewHandleClick(palette->GetButton(0, 0));
        auto* dialog = dynamic_cast<ReorderColumnsOrRowsDialog*>(viewer->dialogSlots.spiderReorder);
        ASSERT_NE(dialog, nullptr);
        const int32_t moved[] = {1};
        ASSERT_EQ(dialog->ReceiveDroppedRows(moved, 1, 0), 1);
        // OK takes the order, Cancel after Delete History puts the opening order back.
        if (item == 3) dialog->HandleItemHit(3);
        const std::string kept = item == 1 ? "Weight Height" : opening;
        ASSERT_TRUE(HitAndCloseDown(dialog, item == 3 ? 2 : item, [&] { return viewer->dialogSlots.spiderReorder; }));
        viewer->ChangeToThisChartAsActiveChart(other);
        viewer->ChangeToThisChartAsActiveChart(spider);
        EXPECT_EQ(GuideNames(viewer), kept);
    }
}

TEST_F(PaletteActionDialogsTest, LabelButtonsShowAndHideEveryLabel)
{
    SetChartTypeByID(viewer, bxSimpleObjectTrianglePieID);
    viewer->DoViewerSelectedObjectsToggleSelections();   // every row selected
    viewer->ReportToViewerActionButtonClicked(0, 0);
    EXPECT_EQ(viewer->chart.dataView->GetNumObjectsSelectedAndNameDrawn(), 3);
    viewer->ReportToViewerActionButtonClicked(0, 1);
    EXPECT_EQ(viewer->chart.dataView->GetNumObjectsSelectedAndNameDrawn(), 0);
}
} // namespace
