// The chart-type table: every number has its row, named as the chart-name table names it;
// every chart that draws has one gallery entry whose settings text the gallery command
// reads; the header's grid is the rows with a cell; every chart without a cell carries a
// palette design of its own.
#include "viewer/records/ChartTypeTable.h"

#include "foundation/text/StringHolders.h"
#include "foundation/text/StringUtilities.h"
#include "viewer/records/ViewerHeaderControls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

namespace {

TEST(ChartTypeTable, EveryNumberHasItsRowNamedByTheChartNameTable)
{
    for (int t = 0; t < kChartTypeCount; ++t) {
        const ChartTypeRow* row = ChartTypeRowOf(t);
        ASSERT_NE(row, nullptr) << t;
        EXPECT_EQ(row->id, t);
        EXPECT_EQ(GetChartIDFromName(row->Name()), t) << row->Name();
        EXPECT_EQ(row->screen != nullptr, row->print != nullptr) << t << ": a chart that draws prints too";
    }
    for (long t : {-1L, 146L, 255L}) {
        EXPECT_EQ(ChartTypeRowOf(t), nullptr) << t;
        EXPECT_FALSE(IsAChartTypeWithoutACell(t)) << t << " is no chart type";
    }
    EXPECT_EQ(std::string(ChartTypeRowOf(bxFryChartID)->Name()), "bxFryChartID");
}

TEST(ChartTypeTable, EveryChartThatDrawsHasOneGalleryEntryInItsFamily)
{
    std::set<ChartFamily> families;
    int entries = 0;
    for (int t = 0; t < kChartTypeCount; ++t) {
        const ChartTypeRow& row = *ChartTypeRowOf(t);
        char text[128];
        FillInTheGallerySettingsText(t, text, sizeof text);
        if (!row.Draws()) {
            EXPECT_EQ(row.gallery.title, nullptr) << t;
            EXPECT_EQ(row.family, ChartFamily::kNone) << t;
            EXPECT_STREQ(text, "") << t;
            continue;
        }
        ++entries;
        ASSERT_NE(row.gallery.title, nullptr) << t;
        ASSERT_NE(row.gallery.text, nullptr) << t;
        EXPECT_NE(row.family, ChartFamily::kNone) << t;
        EXPECT_STRNE(ChartFamilyTitle(row.family), "") << t;
        families.insert(row.family);
        // The form the gallery command reads: 18 fields, the third the chart's name.
        long count = 0;
        char** fields = CreateSubstringsSeparatedByChar(text, ' ', &count);
        ASSERT_NE(fields, nullptr) << t;
        EXPECT_EQ(count, 18) << text;
        if (count >= 3) EXPECT_EQ(GetChartIDFromName(fields[2]), t) << text;
        KillCharstrPtrListAndContent(&fields, count);
        EXPECT_LT(std::strlen(text), 128u);
    }
    EXPECT_EQ(entries, 102);
    EXPECT_EQ(families.size(), static_cast<size_t>(kNumberOfChartFamilies - 1)) << "every family is a category";
    // The unused numbers and the empty pane's stay out.
    for (int t : {20, 25, 26, 30, 48, 76, 85, 90, 109, 121, 124, 136, 138})
        EXPECT_EQ(ChartTypeRowOf(t)->gallery.title, nullptr) << t;
}

TEST(ChartTypeTable, CellsAreUniqueAndChartsWithoutACellCarryTheirOwnDesign)
{
    std::set<std::pair<int, int>> cells;
    int withCells = 0;
    for (int t = 0; t < kChartTypeCount; ++t) {
        const ChartTypeRow& row = *ChartTypeRowOf(t);
        if (row.HasACell()) {
            ++withCells;
            EXPECT_TRUE(row.Draws()) << t;
            EXPECT_LT(row.cell.button, kChartTypeButtonCount) << t;
            EXPECT_GE(row.cell.item, 1) << t;
            EXPECT_LE(row.cell.item, kChartTypeGridRows) << t;
            EXPECT_TRUE(cells.insert({row.cell.button, row.cell.item}).second) << t << " shares its cell";
            EXPECT_FALSE(IsAChartTypeWithoutACell(t));
        } else {
            EXPECT_TRUE(IsAChartTypeWithoutACell(t));
            if (row.Draws()) {
                EXPECT_GE(row.palette.browsers, 1) << t;
                EXPECT_LE(row.palette.browsers, 4) << t;
            }
        }
    }
    EXPECT_EQ(withCells, 68) << "the header offers the cells it always offered";
    // A sample of the designs the charts without a cell read.
    const struct {
        ChartTypeID id;
        int browsers, layout;
    } designs[] = {{bx3DScatterID, 4, 6},          {bxStructuralContourID, 2, 100}, {bxStructuralRoseID, 1, 99},
                   {bxQCChartFamilyChartID, 3, 53}, {bxWindRoseFrequencyDiagram, 3, 53}, {bxThematicPolygonChart, 3, 53},
                   {bxFryChartID, 2, 0},            {bxHierClusterID, 1, 50}};
    for (const auto& d : designs) {
        const ChartTypeRow& row = *ChartTypeRowOf(d.id);
        EXPECT_EQ(row.palette.browsers, d.browsers) << d.id;
        EXPECT_EQ(row.palette.layout, d.layout) << d.id;
    }
}

} // namespace
