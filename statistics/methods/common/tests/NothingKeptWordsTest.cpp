// Compute over data of which nothing is kept (no value at all, pairs never both present, or no
// row left by the filter), or too little for the method (a single pair, a single group, a group
// without values), says so in the results instead of ending with the method's name alone.
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "statistics/framework/catalogue/MethodCatalogue.h"
#include "statistics/framework/catalogue/MethodCategories.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"
#include "statistics/methods/regression/tests/RegressionTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

class NothingKeptWordsTest : public AnalyserMethodTest {};

// A and B are never present in the same row; G and H name two groups each, S four subjects.
std::vector<HeadlessColumn> DisjointColumns()
{
    return {{"A", kBXSubNumbers, {"1", "", "3", "", "5", "", "7", ""}},
            {"B", kBXSubNumbers, {"", "2", "", "4", "", "6", "", "8"}},
            {"G", kBXSubText, {"a", "b", "a", "b", "a", "b", "a", "b"}},
            {"H", kBXSubText, {"x", "x", "y", "y", "x", "x", "y", "y"}},
            {"S", kBXSubText, {"s1", "s2", "s3", "s4", "s1", "s2", "s3", "s4"}}};
}

// The same columns without a value.
std::vector<HeadlessColumn> BlankColumns()
{
    std::vector<HeadlessColumn> columns = DisjointColumns();
    for (HeadlessColumn& column : columns)
        for (std::string& value : column.values) value.clear();
    return columns;
}

// Every row of the view set inactive, as a filter that lets none through leaves them.
void KeepNoRow(BXVirtualDataBase* view)
{
    for (long row = 0; row < view->GetTheNumberOfObjects(); ++row) ClearActiveFlag(view->GetObject(row));
}

constexpr long A = 0, B = 1, G = 2, H = 3, S = 4;
constexpr const char* kNoDefinedSamples = "No Defined Samples";

struct NothingKeptCase {
    long factoryNumber;
    std::vector<long> first, second, third;   // the browsers' selections
    bool pairsOnly;                           // keeps only the rows where every variable is present
    const char* words;                        // what the results must hold
    std::vector<const char*> edits = {};      // edit fields 0, 1, ... (a null mean, a test variance)
    std::vector<long> fourth = {};            // the fourth browser's (a subject identifier)
};

const std::vector<NothingKeptCase>& NothingKeptCases()
{
    static const char* const kNoSamples = kNoDefinedSamples;
    static const std::vector<NothingKeptCase> cases = {
        {0, {A, B}, {}, {}, false, kNoSamples},              // descriptive statistics
        {2, {A}, {}, {}, false, kNoSamples},                 // frequency tables
        {3, {A, B}, {}, {}, false, kNoSamples},              // quantiles
        {5, {A}, {}, {}, false, kNoSamples, {"0"}},          // one-sample t test
        {6, {A}, {}, {}, false, "At least 2 subjects/objects are required for this test", {"1"}},
        {7, {A}, {B}, {}, true, kNoSamples},                 // paired t test
        {8, {A}, {B}, {}, true, kNoSamples, {"1", "1"}},     // paired z test
        {9, {A}, {B}, {}, false, kNoSamples},                // unpaired t test
        {10, {A}, {B}, {}, false, "Insufficient Data"},
        {11, {A, B}, {}, {}, true, kNoSamples},              // correlation matrix
        {12, {A}, {B}, {}, true, kNoSamples},                // linear regression
        {14, {A}, {B}, {}, true, kNoSamples},                // cubic spline
        {15, {A}, {B}, {}, true, kNoSamples},                // multiple regression
        {17, {A, B}, {}, {}, false, kNoSamples},             // one-way analysis of variance
        {18, {A}, {G}, {H}, false, kNoSamples},              // two-way analysis of variance
        {19, {A, B}, {}, {}, true, kNoSamples},              // principal components
        {20, {A, B}, {}, {}, true, kNoSamples},              // factor analysis
        {24, {A}, {B}, {}, false, "Insufficient data to perform the analysis !"},
        {25, {A}, {}, {}, false, kNoSamples, {"0", "1"}},    // Kolmogorov-Smirnov
        {26, {A}, {}, {}, false, kNoSamples, {"0"}},         // Wilcoxon signed rank
        {27, {A}, {B}, {}, true, kNoSamples},                // Wilcoxon matched pairs
        {28, {A}, {B}, {}, true, kNoSamples},                // Spearman
        {29, {A}, {B}, {}, true, kNoSamples},                // Kendall
        {30, {A, B}, {}, {}, false, kNoSamples},             // Kruskal-Wallis
        {31, {A, B}, {}, {}, true, kNoSamples},              // Friedman
        {35, {A, B}, {}, {}, false, kNoSamples},             // transformations
        {36, {A}, {B}, {G}, false, kNoSamples},              // analysis of covariance
        {46, {A}, {B}, {}, false, kNoSamples, {"1", "1"}},   // unpaired z test
        {48, {A, B}, {}, {}, true, kNoSamples},              // repeated measures
        {51, {A}, {B}, {}, true, kNoSamples},                // Pearson
        {69, {A, B}, {}, {}, true, kNoSamples},              // outlier analysis
        {74, {A, B}, {}, {}, true, kNoSamples},              // Cronbach's alpha
        {75, {A}, {G}, {}, false, kNoSamples, {"1", "1"}},   // z test split by group
        {76, {A}, {G}, {}, false, kNoSamples},               // t test split by group
        {77, {A}, {G}, {}, false, "Insufficient Data"},
        {84, {A, B}, {G}, {}, false, kNoSamples},            // two-way mixed analysis of variance
        {85, {A}, {G}, {H}, false, kNoSamples, {}, {S}},     // the same in worksheet layout I
        {86, {A}, {G}, {H}, false, kNoSamples, {}, {S}},     // two-way repeated measures
        {88, {A}, {G}, {}, false, kNoSamples},               // one-way analysis of variance by group
        {89, {A}, {G}, {}, false, kNoSamples},               // repeated measures by condition variable
        {91, {A}, {G}, {}, false, kNoSamples},               // descriptive statistics by group
        {92, {A, B}, {}, {}, false, kNoSamples},             // Hartley's test
        {94, {A, B}, {}, {}, false, kNoSamples},             // normality
        {95, {A, B}, {}, {}, true, kNoSamples},              // k-means clustering
        {96, {A}, {G}, {}, false, kNoSamples},               // Kruskal-Wallis by group
        {98, {A}, {G}, {}, false, kNoSamples},               // Bartlett's test by group
        {99, {A}, {G}, {}, false, kNoSamples},               // normality by group
        {101, {A, B}, {}, {}, true, kNoSamples},             // Kuder-Richardson
        {105, {G, H}, {}, {}, false, kNoSamples},            // N-way frequency tables
    };
    return cases;
}

std::string RunOver(const NothingKeptCase& c, BXVirtualDataBase* view)
{
    ResultTableBench bench;
    std::unique_ptr<StatisticsBaseClass> method(
        StatisticsMethodCatalogue::CreateFixedStatisticMethodInstance(&bench.palette, c.factoryNumber));
    if (!method || method->InstallYourControls(view, nullptr) != 1) return "(not installed)";
    bench.palette.controls.SetSelectedRows(0, c.first);
    bench.palette.controls.SetSelectedRows(1, c.second);
    bench.palette.controls.SetSelectedRows(2, c.third);
    bench.palette.controls.SetSelectedRows(3, c.fourth);
    for (size_t i = 0; i < c.edits.size(); ++i) bench.palette.controls.SetEditText(static_cast<int>(i), c.edits[i]);
    const std::string text = ComputedResultsText(*method, bench.palette, view);
    TakeResultWorksheets();   // the empty result worksheets a run still shows
    return text + (bench.viewer.tables.empty() ? "" : "(table)");
}

TEST_F(NothingKeptWordsTest, EachMethodSaysSoWhenNoRowIsKept)
{
    BXVirtualDataBase* disjoint = sheets.AddWorksheet("Disjoint", DisjointColumns());
    BXVirtualDataBase* noRow = sheets.AddWorksheet("None", DisjointColumns());
    BXVirtualDataBase* blank = sheets.AddWorksheet("Blank", BlankColumns());
    ASSERT_TRUE(disjoint && noRow && blank);
    KeepNoRow(noRow);
    for (const NothingKeptCase& c : NothingKeptCases()) {
        const StatisticsCatalogueRow* row = StatisticsCatalogueRowOfFactoryNumber(c.factoryNumber);
        const std::string name = row ? row->methodName : std::to_string(c.factoryNumber);
        std::vector<BXVirtualDataBase*> views = {noRow, blank};
        if (c.pairsOnly) views.push_back(disjoint);
        for (BXVirtualDataBase* view : views) {
            const std::string text = RunOver(c, view);
            const char* input = view == noRow ? "no row kept" : view == blank ? "no value" : "no complete row";
            EXPECT_NE(text.find(c.words), std::string::npos) << name << ", " << input << ": \"" << text << "\"";
            // One word for the case: a method with its own is not told twice.
            const size_t said = text.find(kNoDefinedSamples);
            EXPECT_TRUE(said == std::string::npos || text.find(kNoDefinedSamples, said + 1) == std::string::npos)
                << name << ", " << input << ": \"" << text << "\"";
            if (std::string(c.words) != kNoDefinedSamples) EXPECT_EQ(said, std::string::npos) << name << ", " << input;
        }
    }
}

// Data that keep rows, but too few for the method: each sheet has columns A, B, G and S as above.
std::vector<HeadlessColumn> TooLittleColumns(const std::vector<std::string>& a, const std::vector<std::string>& b,
                                             const std::vector<std::string>& g)
{
    std::vector<std::string> subjects;
    for (size_t i = 0; i < a.size(); ++i) subjects.push_back("s" + std::to_string(i % 4 + 1));
    return {{"A", kBXSubNumbers, a}, {"B", kBXSubNumbers, b}, {"G", kBXSubText, g}, {"H", kBXSubText, g},
            {"S", kBXSubText, subjects}};
}

struct TooLittleCase {
    long factoryNumber;
    std::vector<long> first, second, third;
    const char* sheet;
    const char* words;
};

TEST_F(NothingKeptWordsTest, EachMethodSaysSoWhenTooLittleIsLeft)
{
    const std::vector<std::string> eight = {"1", "2", "4", "3", "5", "8", "7", "9"};
    const std::vector<std::string> alternate = {"a", "b", "a", "b", "a", "b", "a", "b"};
    std::map<std::string, BXVirtualDataBase*> views;
    auto add = [&](const char* name, const std::vector<HeadlessColumn>& columns) {
        views[name] = sheets.AddWorksheet(name, columns);
        ASSERT_TRUE(views[name]) << name;
    };
    add("One pair", TooLittleColumns({"5"}, {"7"}, {"a"}));
    add("One group", TooLittleColumns(eight, {"2", "1", "3", "5", "4", "6", "9", "7"}, std::vector<std::string>(8, "a")));
    // Group b has no A (and so no complete pair); B has values in every row.
    add("Group without A", TooLittleColumns({"1", "", "4", "", "5", "", "7", ""}, eight, alternate));
    add("B of two", TooLittleColumns(eight, {"1", "", "", "", "", "4", "", ""}, alternate));
    add("B empty", TooLittleColumns(eight, std::vector<std::string>(8, ""), alternate));
    add("Constant", TooLittleColumns(std::vector<std::string>(8, "3"), std::vector<std::string>(8, "3"), alternate));
    static const char* const kInsufficient = "Insufficient data to perform the analysis !";
    static const char* const kTooFewSamples = "Too few Samples";
    const std::vector<TooLittleCase> cases = {
        {29, {A}, {B}, {}, "One pair", "Too few data points for a valid test !"},   // Kendall
        {36, {A}, {B}, {G}, "One pair", kInsufficient},                             // analysis of covariance
        {36, {A}, {B}, {G}, "One group", kInsufficient},
        {36, {A}, {B}, {G}, "Group without A", kInsufficient},
        {36, {A}, {B}, {G}, "B empty", kInsufficient},
        {89, {A}, {G}, {S}, "One group", kInsufficient},   // repeated measures by condition variable
        {89, {A}, {G}, {S}, "Group without A", kInsufficient},
        {10, {A}, {B}, {}, "B of two", kTooFewSamples},    // F-test
        {10, {A}, {B}, {}, "B empty", kTooFewSamples},
        {77, {A}, {G}, {}, "Group without A", kTooFewSamples},   // F-test split by group
        {78, {A}, {G}, {}, "Group without A", kInsufficient},   // Mann-Whitney split by group
        {95, {A, B}, {}, {}, "Constant", "Too Few Distinct Objects for this Number of Clusters !"},   // k-means
    };
    for (const TooLittleCase& c : cases) {
        BXVirtualDataBase* view = views.at(c.sheet);
        const StatisticsCatalogueRow* row = StatisticsCatalogueRowOfFactoryNumber(c.factoryNumber);
        const std::string text = RunOver({c.factoryNumber, c.first, c.second, c.third, false, c.words}, view);
        EXPECT_NE(text.find(c.words), std::string::npos)
            << (row ? row->methodName : "?") << ", " << c.sheet << ": \"" << text << "\"";
        EXPECT_EQ(text.find("(table)"), std::string::npos) << (row ? row->methodName : "?") << ", " << c.sheet;
    }
}

} // namespace
