// The N-way descriptive and frequency tables in slices: the layout of two and three
// grouping variables, margins, empty cells and one-value spreads, slice order and titles,
// the question above 20 slices with its table count, percentages and the share of all
// objects, against pandas' crosstab and groupby on the same small worksheet.
#include "statistics/anova/slices/NWaySlices.h"

#include "platform/dialogs/Alerts.h"
#include "platform/testing/ScriptedAnswers.h"
#include "statistics/framework/catalogue/MethodCatalogue.h"
#include "statistics/framework/catalogue/MethodCategories.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"

#include "statistics/anova/slices/tests/oracle/NWaySlices.inc"

#include <cmath>
#include <cstdio>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using NWaySlicesTest = AnalyserMethodTest;

std::string SlCell(BXTableObjects* t, long c, long r)
{
    const char* text = t ? t->GetPointerToCellContent(c, r) : nullptr;
    return text ? text : "";
}

// y, Soil (3), Crop (2), Year (4); one soil-crop cell left empty in year 2022.
std::vector<HeadlessColumn> SlColumns()
{
    return {{"y", kBXSubNumbers, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"}},
            {"Soil", kBXSubText, {"sand", "clay", "loam", "sand", "clay", "loam", "sand", "clay", "loam", "sand", "clay", "clay"}},
            {"Crop", kBXSubText, {"rye", "rye", "rye", "corn", "corn", "corn", "rye", "rye", "rye", "corn", "corn", "corn"}},
            {"Year", kBXSubText, {"2021", "2021", "2021", "2021", "2022", "2022", "2023", "2023", "2024", "2024", "2024", "2024"}}};
}

TEST_F(NWaySlicesTest, DescriptiveSlicesTheirLayoutMarginsAndOrder)
{
    Statistics_N_Way_Mean method(&bench.palette, 0);
    EXPECT_EQ(method.GetUniqueID(), 134);
    EXPECT_STREQ(method.GetPointerToYourMethodName(), "N-way descriptive statistics (2D slices)");
    Install(method);
    auto& c = bench.palette.controls;
    ASSERT_EQ(c.checkBoxes.size(), 9u);
    EXPECT_EQ(c.checkBoxes[0].value, 1);
    BXVirtualDataBase* view = sheets.AddWorksheet("N", SlColumns());
    c.SetSelectedRows(1, {1, 2});
    c.SetCheckBoxValue(2, 1);   // variance too
    Compute(method, view, {0}, {1, 2});
    ASSERT_EQ(bench.viewer.tables.size(), 2u);
    BXTableObjects* mean = bench.viewer.tables[0];
    // Soil (clay, loam, sand) down, Crop (corn, rye) across: 3 + 8 rows, 2·2 + 4 columns.
    EXPECT_EQ(mean->GetNumRows(), 11);
    EXPECT_EQ(mean->GetNumColumns(), 8);
    EXPECT_EQ(SlCell(mean, 0, 0), "Dependent Variable: y");
    EXPECT_EQ(SlCell(mean, 1, 2), "Crop");
    EXPECT_EQ(SlCell(mean, 1, 3), "corn");
    EXPECT_EQ(SlCell(mean, 6, 3), "Row");
    // Each category's two columns are one merged cell of its own, centred.
    for (long column : {1L, 2L, 3L, 4L, 6L, 7L})
        EXPECT_TRUE(mean->GetCellTextJustification(column, 3) & kTableStraddled) << column;
    EXPECT_EQ(mean->GetCellTextJustification(1, 3) & ~kTableStraddled, kTableJustifyCentre);
    EXPECT_EQ(SlCell(mean, 0, 4), "Soil");
    EXPECT_EQ(SlCell(mean, 2, 4), "Mean");
    // clay: corn 5, 11, 12 (mean 9.33333), rye 2, 8 (5); row 28 / 5.
    EXPECT_EQ(SlCell(mean, 0, 6), "clay");
    EXPECT_EQ(SlCell(mean, 1, 6), "3");
    EXPECT_EQ(SlCell(mean, 2, 6), "9.33333");
    EXPECT_EQ(SlCell(mean, 3, 6), "2");
    EXPECT_EQ(SlCell(mean, 4, 6), "5");
    EXPECT_EQ(SlCell(mean, 6, 6), "5");
    EXPECT_EQ(SlCell(mean, 7, 6), "7.6");
    EXPECT_EQ(SlCell(mean, 0, 10), "Column");
    EXPECT_EQ(SlCell(mean, 6, 10), "12");
    EXPECT_EQ(SlCell(mean, 7, 10), "6.5");
    EXPECT_EQ(SlCell(bench.viewer.tables[1], 2, 4), "Var.");

    // Years as slices: four tables per statistic in year order, each titled; a cell without
    // values reads n 0 and nothing; one value leaves the variance empty.
    c.SetCheckBoxValue(2, 0);
    c.SetCheckBoxValue(3, 1);   // standard deviation
    const size_t at = bench.viewer.tables.size();
    c.SetSelectedRows(1, {1, 2, 3});
    ClearModalScripts();
    Compute(method, view, {0}, {1, 2, 3});
    ASSERT_EQ(bench.viewer.tables.size(), at + 8);
    EXPECT_TRUE(ModalTranscript().empty());
    EXPECT_EQ(SlCell(bench.viewer.tables[at], 0, 1), "Year = 2021");
    EXPECT_EQ(SlCell(bench.viewer.tables[at + 1], 2, 5), "Std. Dev.");
    EXPECT_EQ(SlCell(bench.viewer.tables[at + 2], 0, 1), "Year = 2022");
    EXPECT_EQ(bench.viewer.tables[at]->GetNumRows(), 12);
    BXTableObjects* y2022 = bench.viewer.tables[at + 3];   // standard deviations of 2022
    EXPECT_EQ(SlCell(y2022, 1, 7), "1");    // clay, corn: the value 5 alone
    EXPECT_EQ(SlCell(y2022, 2, 7), "");
    EXPECT_EQ(SlCell(y2022, 3, 7), "0");    // clay, rye: none
    EXPECT_EQ(SlCell(y2022, 4, 7), "");
    EXPECT_EQ(SlCell(y2022, 6, 9), "0");    // sand: no value in 2022
}

TEST_F(NWaySlicesTest, FrequencyTablesPercentagesAndTheSliceQuestion)
{
    std::unique_ptr<StatisticsBaseClass> method(
        StatisticsMethodCatalogue::CreateFixedStatisticMethodInstance(&bench.palette, 105));
    EXPECT_EQ(method->GetUniqueID(), 135);
    Install(*method);
    BXVirtualDataBase* view = sheets.AddWorksheet("F", SlColumns());
    Compute(*method, view, {1, 2});
    ASSERT_EQ(bench.viewer.tables.size(), 1u);
    BXTableObjects* t = bench.viewer.tables[0];
    EXPECT_EQ(t->GetNumRows(), 11);
    EXPECT_EQ(t->GetNumColumns(), 8);
    EXPECT_EQ(SlCell(t, 0, 0), "Frequency Summary Table");
    EXPECT_EQ(SlCell(t, 2, 4), "%");
    // pandas crosstab(normalize="columns"): corn = clay 3, loam 1, sand 2 of 6.
    EXPECT_EQ(SlCell(t, 1, 6), "3");
    EXPECT_EQ(SlCell(t, 2, 6), "50.00");
    EXPECT_EQ(SlCell(t, 2, 7), "16.67");
    EXPECT_EQ(SlCell(t, 2, 8), "33.33");
    EXPECT_EQ(SlCell(t, 7, 6), "41.67");   // clay's 5 of 12
    EXPECT_EQ(SlCell(t, 2, 10), "50.00");
    EXPECT_EQ(SlCell(t, 6, 10), "12");
    EXPECT_EQ(SlCell(t, 7, 10), "100");    // T = N

    // By year: an empty column category reads 0 and "0"; each slice its share of all.
    Compute(*method, view, {1, 2, 3});
    ASSERT_EQ(bench.viewer.tables.size(), 5u);
    BXTableObjects* y2022 = bench.viewer.tables[2];
    EXPECT_EQ(SlCell(y2022, 0, 1), "Year = 2022");
    EXPECT_EQ(SlCell(y2022, 3, 7), "0");
    EXPECT_EQ(SlCell(y2022, 4, 7), "0");
    EXPECT_EQ(SlCell(y2022, 4, 11), "0.00");
    EXPECT_EQ(SlCell(y2022, 7, 11), "16.6667");

    // 21 slices ask with the number of tables; Cancel writes nothing.
    std::vector<std::string> many;
    for (int i = 0; i < 21; ++i) many.push_back("k" + std::to_string(100 + i));
    BXVirtualDataBase* wide = sheets.AddWorksheet(
        "K", {{"A", kBXSubText, std::vector<std::string>(21, "x")}, {"B", kBXSubText, std::vector<std::string>(21, "y")},
              {"C", kBXSubText, many}});
    ClearModalScripts();
    ScriptStandardAlert(kAlertStdAlertCancelButton);
    Compute(*method, wide, {0, 1, 2});
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].title, "The total number of tables that will be generated is: 21 tables !");
    EXPECT_EQ(bench.viewer.tables.size(), 5u);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    // The descriptive tables count every table: three statistics, 21 slices, 63.
    Statistics_N_Way_Mean mean(&bench.palette, 0);
    installed = nullptr;
    bench.palette.controls = {};
    Install(mean);
    bench.palette.controls.SetCheckBoxValue(1, 1);
    bench.palette.controls.SetCheckBoxValue(8, 1);
    BXVirtualDataBase* numbers = sheets.AddWorksheet(
        "M", {{"y", kBXSubNumbers, std::vector<std::string>(21, "1")}, {"A", kBXSubText, std::vector<std::string>(21, "x")},
              {"B", kBXSubText, std::vector<std::string>(21, "y")}, {"C", kBXSubText, many}});
    ScriptStandardAlert(kAlertStdAlertCancelButton);
    Compute(mean, numbers, {0}, {1, 2, 3});
    ASSERT_EQ(ModalTranscript().size(), 2u);
    EXPECT_EQ(ModalTranscript()[1].title, "The total number of tables that will be generated is: 63 tables !");
    ClearModalScripts();
}

// The generated worksheet: y, Soil (Loam, clay, sand), Crop (corn, rye), Year (2021, 2022).
std::vector<HeadlessColumn> SlOracleColumns()
{
    static const char* const kSoil[3] = {"Loam", "clay", "sand"};
    static const char* const kCrop[2] = {"corn", "rye"};
    static const char* const kYear[2] = {"2021", "2022"};
    HeadlessColumn y{"y", kBXSubNumbers, {}}, soil{"Soil", kBXSubText, {}}, crop{"Crop", kBXSubText, {}},
        year{"Year", kBXSubText, {}};
    for (size_t i = 0; i < std::size(kSliceValues); ++i) {
        y.values.push_back(AnalyserG(kSliceValues[i]));
        soil.values.push_back(kSoil[kSliceSoil[i]]);
        crop.values.push_back(kCrop[kSliceCrop[i]]);
        year.values.push_back(kYear[kSliceYear[i]]);
    }
    return {y, soil, crop, year};
}

// A cell in the general number format (six significant digits) shows this value: within half a
// unit of its last digit, so a value on the rounding edge may go either way; empty when undefined.
std::string SlShows(const std::string& cell, double value)
{
    if (std::isnan(value)) return cell.empty() ? "" : " [" + cell + " for nothing]";
    const double unit = value == 0 ? 1e-300 : std::pow(10.0, std::floor(std::log10(std::fabs(value))) - 5);
    const bool same = !cell.empty() && std::fabs(std::atof(cell.c_str()) - value) <= 0.50001 * unit;
    return same ? "" : " [" + cell + " for " + AnalyserG(value) + "]";
}

std::string SlPercent(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Every cell of every slice against pandas and scipy: the nine statistics' tables of both
// years (n and the statistic per cell and margin; an empty cell, one value without a
// spread, two without a skewness), then the frequency tables' percentages.
TEST_F(NWaySlicesTest, EveryStatisticOfEverySliceAgainstPandas)
{
    const long R = 3, K = 2, first = 7;   // data rows start below the slice line and headings
    BXVirtualDataBase* view = sheets.AddWorksheet("P", SlOracleColumns());
    Statistics_N_Way_Mean mean(&bench.palette, 0);
    Install(mean);
    for (int box = 0; box < 9; ++box) bench.palette.controls.SetCheckBoxValue(box, 1);
    Compute(mean, view, {0}, {1, 2, 3});
    ASSERT_EQ(bench.viewer.tables.size(), 18u);
    for (long slice = 0; slice < 2; ++slice)
        for (long statistic = 0; statistic < 9; ++statistic) {
            BXTableObjects* t = bench.viewer.tables[(size_t)(9 * slice + statistic)];
            std::string wrong;
            for (long r = 0; r <= R; ++r)
                for (long k = 0; k <= K; ++k) {
                    const double* cell = kSliceCells + 10 * ((R + 1) * (K + 1) * slice + (K + 1) * r + k);
                    const long row = r < R ? first + r : first + R + 1, column = k < K ? 2 * k + 1 : 2 * K + 2;
                    wrong += SlShows(SlCell(t, column, row), cell[0]) + SlShows(SlCell(t, column + 1, row), cell[1 + statistic]);
                }
            EXPECT_EQ(wrong, "") << "year " << 2021 + slice << ", statistic " << statistic + 1;
        }

    std::unique_ptr<StatisticsBaseClass> frequency(
        StatisticsMethodCatalogue::CreateFixedStatisticMethodInstance(&bench.palette, 105));
    installed = nullptr;
    bench.palette.controls = {};
    Install(*frequency);
    Compute(*frequency, view, {1, 2, 3});
    ASSERT_EQ(bench.viewer.tables.size(), 20u);
    const double* f = kSliceFrequencies;
    for (long slice = 0; slice < 2; ++slice) {
        BXTableObjects* t = bench.viewer.tables[(size_t)(18 + slice)];
        std::string got, want;
        for (long r = 0; r < R; ++r)
            for (long k = 0; k < K; ++k) {
                got += SlCell(t, 2 * k + 2, first + r) + " ";
                want += SlPercent(*f++) + " ";
            }
        for (long r = 0; r < R; ++r) {
            got += SlCell(t, 2 * K + 3, first + r) + " ";
            want += SlPercent(*f++) + " ";
        }
        for (long k = 0; k < K; ++k) {
            got += SlCell(t, 2 * k + 2, first + R + 1) + " ";
            want += SlPercent(*f++) + " ";
        }
        got += SlCell(t, 2 * K + 3, first + R + 1);
        want += AnalyserG(*f++);
        EXPECT_EQ(got, want) << "year " << 2021 + slice;
    }
}

} // namespace
