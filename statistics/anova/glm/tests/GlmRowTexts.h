#pragma once
// Shared by the regression-based analysis tests: rows of a result table checked as the
// texts a reader sees, cell by cell.
#include "graphics/tables/BXTableObjects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct GlmExpectedRow {
    BXTableObjects* table;
    long row;
    std::vector<const char*> cells;   // from column 1 on; "" for an empty cell
};

inline void ExpectGlmRowTexts(const std::vector<GlmExpectedRow>& rows)
{
    for (const GlmExpectedRow& r : rows)
        for (size_t c = 0; c < r.cells.size(); ++c) {
            SCOPED_TRACE(std::to_string(c + 1) + ", " + std::to_string(r.row));
            const char* text = r.table->GetPointerToCellContent((long)c + 1, r.row);
            EXPECT_EQ(std::string(text ? text : ""), r.cells[c]);
        }
}
