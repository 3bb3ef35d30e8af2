#pragma once
// Shared by the stratigraphy designer's tests: a column tree the test built, taken apart the
// way the designer takes one apart (each column removed by its identifier), then deleted.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/PaletteRecords.h"

inline void FreeTheStratigraphyTree(SearchableBxNamedObjectList*& list)
{
    if (!list) return;
    while (list->Howmany() > 0)
        RemoveThisStratigraphyColumnFromTheStratList(
            list, static_cast<StratigraphicDiagramColumnDescription*>(list->GetPointerToDataAbsolutePos(0))->identifier);
    delete list;
    list = nullptr;
}
