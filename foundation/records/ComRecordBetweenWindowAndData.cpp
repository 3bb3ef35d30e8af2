/*
 * Sets a record to its empty state and frees what it owns, ending in that same empty state so that
 * disposing twice is harmless.
 */
#include "foundation/records/ComRecordBetweenWindowAndData.h"

#include "foundation/collections/PointerList.h"
#include "platform/core/Memory.h"

// Overwrites the pointers without freeing them, so a filled record goes through
// DisposeComRecordContents instead.
void InitComRecord(ComRecordBetweenWindowAndData* r)
{
    if (!r) return;
    r->pageFormat = nullptr;
    r->infoText = nullptr;
    r->colorIndex = r->markerNumber = r->markerSize = r->fontSizeChoice = 0;
    r->width = r->height = -1;
    for (int32_t& c : r->cellSelection) c = -1;
    r->objectRanges = nullptr;
    r->variableRanges = nullptr;
}

namespace {
void DisposeRanges(VoidPointerStack* list)
{
    if (!list) return;
    // Items are freed as char arrays, so they must be allocated that way.
    for (void* p = list->GetFirst(); p; p = list->GetNext()) delete[] static_cast<char*>(p);
    delete list;
}
} // namespace

void DisposeComRecordContents(ComRecordBetweenWindowAndData* r)
{
    if (!r) return;
    if (r->pageFormat) DisposeHandle(r->pageFormat);
    if (r->infoText) DisposeHandle(r->infoText);
    DisposeRanges(r->objectRanges);
    DisposeRanges(r->variableRanges);
    InitComRecord(r);
}
