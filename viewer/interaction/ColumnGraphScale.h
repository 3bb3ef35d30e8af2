#pragma once
// The column whose scale the column graph's axis dialog edits: the sort (depth) column the
// designer inserts. Its text scale mode (marks at every sample, a regular or a fixed scale)
// is kept in the record's autoInserted field, which is 0 for every other column; the
// record's scaleType is a column's own value scale and is not the dialog's.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/PaletteRecords.h"

#include <cstdint>

// The first top-level column with a text scale mode, or null (no list, no such column).
inline StratigraphicDiagramColumnDescription* TheColumnGraphsScaledColumn(SearchableBxNamedObjectList* columns)
{
    if (!columns) return nullptr;
    for (int32_t k = 0; k < columns->Howmany(); ++k) {
        auto* column = static_cast<StratigraphicDiagramColumnDescription*>(columns->GetPointerToDataAbsolutePos(k));
        if (column && column->autoInserted != 0) return column;
    }
    return nullptr;
}
