// Structural editing through a data view: variables and rows added, inserted and deleted
// with generated unique names, text statistics, the single-worksheet forwards and the
// markers of the row records.
#include "model/view/DataView.h"

#include "foundation/records/ObjectParameters.h"
#include "model/database/BXDataBaseNode.h"

#include <new>

ObjectParameters** BXVirtualDataBase::CreateObjectparaList(long* count)
{
    long total = GetTheNumberOfObjects();
    ObjectParameters** records = new (std::nothrow) ObjectParameters*[total > 0 ? total : 1];
    if (!records) return nullptr;
    for (long i = 0; i < total; ++i) records[i] = nullptr;
    long at = 0;
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        sheets[i]->FillInObjectParameters(at, records);
        at += sheets[i]->GetNumObjects();
    }
    for (int i = 0; i < databaseCount; ++i) {
        if (!IsDatabaseCounted(i)) continue;
        databases[i]->FillInObjectParameters(at, records);
        at += databases[i]->GetNumObjects();
    }
    if (count) *count = total;
    return records;
}
