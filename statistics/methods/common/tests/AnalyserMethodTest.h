#pragma once
// The fixture of the analyser's method tests: worksheets in memory behind a recording
// palette and viewer; Compute as the palette runs it, with the results text cut to what
// the method wrote, and a table's cells read back.
#include "app/window/testing/ApplicationTest.h"
#include "foundation/numeric/UndefinedValue.h"
#include "statistics/framework/tables/tests/ResultTableTestSupport.h"
#include "statistics/framework/testing/StatisticsTestViews.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// A numeric column of these values; NaN leaves a cell empty.
template <size_t N>
inline HeadlessColumn AnalyserColumn(const char* name, const double (&values)[N])
{
    HeadlessColumn column{name, kBXSubNumbers, {}};
    for (double v : values) {
        char text[40] = "";
        if (!std::isnan(v)) std::snprintf(text, sizeof text, "%.17g", v);
        column.values.push_back(text);
    }
    return column;
}

// Number columns named C1 … of these values, written exactly ("%.17g"); the undefined value
// leaves a cell empty.
inline std::vector<HeadlessColumn> AnalyserNumberColumns(const std::vector<std::vector<double>>& columns)
{
    std::vector<HeadlessColumn> out;
    for (size_t c = 0; c < columns.size(); ++c) {
        HeadlessColumn column{"C" + std::to_string(c + 1), kBXSubNumbers, {}};
        for (double v : columns[c]) {
            char text[40] = "";
            if (v != UNDEFINED_VALUE) std::snprintf(text, sizeof text, "%.17g", v);
            column.values.push_back(text);
        }
        out.push_back(column);
    }
    return out;
}

inline const std::string kAnalyserSeparator = "\n" + std::string(72, '-') + "\n";

// Runs the method's Compute over that palette (its results text cleared first); what the run
// wrote, without the separators and the method's name line.
inline std::string ComputedResultsText(StatisticsBaseClass& method, RecordingStatisticsPalette& palette,
                                       BXVirtualDataBase* view)
{
    palette.text.clear();
    RunCompute(&method, &palette, view);
    std::string text = palette.text;
    const std::string head = kAnalyserSeparator + method.GetPointerToYourMethodName() + "\n";
    if (text.rfind(head, 0) == 0) text.erase(0, head.size());
    if (text.size() >= kAnalyserSeparator.size()) text.erase(text.size() - kAnalyserSeparator.size());
    return text;
}

class AnalyserMethodTest : public ApplicationTest {
public:
    // Runs Compute with these rows chosen in browsers 0 and 1; the results text without
    // the separators and the method's name line.
    std::string Compute(StatisticsBaseClass& method, BXVirtualDataBase* view, std::vector<long> first,
                        std::vector<long> second = {})
    {
        Install(method, view);
        bench.palette.controls.SetSelectedRows(0, first);
        bench.palette.controls.SetSelectedRows(1, second);
        return ComputedResultsText(method, bench.palette, view);
    }
    // Installs the method's controls once (a test sets edit texts and pop-ups after this).
    void Install(StatisticsBaseClass& method, BXVirtualDataBase* view = nullptr)
    {
        if (installed == &method) return;
        EXPECT_EQ(method.InstallYourControls(view, nullptr), 1);
        installed = &method;
    }
    std::string Cell(long column, long row)
    {
        BXTableObjects* t = bench.Last();
        const char* text = t ? t->GetPointerToCellContent(column, row) : nullptr;
        return text ? text : "(none)";
    }
    // The worksheets go before the application object does.
    void TearDown() override
    {
        sheetsOwner.reset();
        ApplicationTest::TearDown();
    }
    std::unique_ptr<StatisticsTestViews> sheetsOwner = std::make_unique<StatisticsTestViews>();
    StatisticsTestViews& sheets = *sheetsOwner;
    ResultTableBench bench;
    StatisticsBaseClass* installed = nullptr;
};

// The fixture of the analyser's picture tests: worksheets in memory shown in real windows.
class AnalyserPictureTest : public DisplayApplicationTest {
protected:
    void TearDown() override
    {
        sheets.reset();   // before the application object, with which they are registered
        DisplayApplicationTest::TearDown();
    }
    std::unique_ptr<StatisticsTestViews> sheets = std::make_unique<StatisticsTestViews>();
};
