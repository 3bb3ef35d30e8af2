#pragma once
// Shared by the result-table tests: a method on a recording palette and viewer, and a
// compact text of a table's cells (one line per row, cells joined by "|"), and numbers as
// the cells print them.
#include "statistics/framework/base/StatisticsBaseClass.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"

#include "graphics/tables/BXTableObjects.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

struct ResultTableBench {
    RecordingStatisticsViewer viewer;
    RecordingStatisticsPalette palette{&viewer};
    StatisticsBaseClass method{&palette, 0};

    // A new empty table of the kind callers hand to the post-hoc members.
    static BXTableObjects* EmptyTable()
    {
        int ok = 0;
        return new BXTableObjects(&ok);
    }
    BXTableObjects* Last() { return viewer.tables.empty() ? nullptr : viewer.tables.back(); }
};

// A number as a table cell prints it: "%g".
inline std::string AnalyserG(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A number written exactly: "%.17g".
inline std::string AnalyserExact(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// One row's cell texts joined by "|", then a line end.
inline std::string ResultTableRowText(BXTableObjects* table, long row)
{
    std::string out;
    for (long column = 0; column < table->GetNumColumns(); ++column) {
        if (column) out += "|";
        const char* text = table->GetPointerToCellContent(column, row);
        if (text) out += text;
    }
    return out + "\n";
}

inline std::string ResultTableCellTexts(BXTableObjects* table)
{
    if (!table) return "no table";
    std::string out;
    for (long row = 0; row < table->GetNumRows(); ++row) out += ResultTableRowText(table, row);
    return out;
}

// The rows of a comparison table below its column-head row (the row whose second cell is
// "Difference").
inline std::string PairRowsOf(BXTableObjects* table)
{
    if (!table) return "no table";
    std::string out;
    bool below = false;
    for (long row = 0; row < table->GetNumRows(); ++row) {
        const char* second = table->GetPointerToCellContent(1, row);
        if (!below) {
            below = second && std::string(second) == "Difference";
            continue;
        }
        out += ResultTableRowText(table, row);
    }
    return out;
}
