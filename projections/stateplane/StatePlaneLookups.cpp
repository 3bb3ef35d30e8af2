/*
 * Answers questions about State Plane zones from two tables, one per datum, that share an index
 * order. Calls that take an index go through one range check, which logs a bad index and leads to
 * a null name or zeroed results. Calls that take a zone number search the table and do not log a
 * miss.
 */
#include "foundation/log/ErrorLog.h"
#include "projections/stateplane/StatePlaneTables.h"

#include <cstring>

namespace {

const StatePlaneZone* Entry(const StatePlaneZone* table, int32_t index)
{
    if (index >= 0 && index < kStatePlaneZoneCount) return &table[index];
    SendCharMessage("State plane index out of range", static_cast<long>(index));
    return nullptr;
}

// Either output may be null and is then skipped. A bad index still overwrites the outputs, so no
// stale value remains.
void FillTypeAndZone(const StatePlaneZone* table, int32_t index, int32_t* type, int32_t* zone)
{
    const StatePlaneZone* e = Entry(table, index);
    if (type) *type = e ? e->type : kStatePlaneUndefined;
    if (zone) *zone = e ? e->zone : 0;
}

void FillValues(const StatePlaneZone* table, int32_t index, double* values)
{
    // Looked up before the null test, so a bad index is logged even when values is null. The
    // caller's array must be as large as the table's values member, since that many bytes are
    // written either way.
    const StatePlaneZone* e = Entry(table, index);
    if (!values) return;
    if (e) std::memcpy(values, e->values, sizeof e->values);
    else std::memset(values, 0, sizeof e->values);
}

// Returns the first match, or -1 when the table has no such zone.
int32_t Find(const StatePlaneZone* table, int32_t zone)
{
    for (int32_t i = 0; i < kStatePlaneZoneCount; ++i)
        if (table[i].zone == zone) return i;
    return -1;
}

} // namespace

const char* GetPointerToNameOfNAD27(int32_t index)
{
    const StatePlaneZone* e = Entry(kStatePlaneNAD27, index);
    return e ? e->name : nullptr;
}

const char* GetPointerToNameOfNAD83(int32_t index)
{
    const StatePlaneZone* e = Entry(kStatePlaneNAD83, index);
    return e ? e->name : nullptr;
}

void FillInIDAndZoneForNAD27(int32_t index, int32_t* type, int32_t* zone) { FillTypeAndZone(kStatePlaneNAD27, index, type, zone); }
void FillInIDAndZoneForNAD83(int32_t index, int32_t* type, int32_t* zone) { FillTypeAndZone(kStatePlaneNAD83, index, type, zone); }
void FillInTable9ValuesForNAD27(int32_t index, double* values) { FillValues(kStatePlaneNAD27, index, values); }
void FillInTable9ValuesForNAD83(int32_t index, double* values) { FillValues(kStatePlaneNAD83, index, values); }

int32_t GetIndexForNAD27Zone(int32_t zone)
{
    int32_t i = Find(kStatePlaneNAD27, zone);
    // A miss becomes index 0, which the caller cannot tell from a real match there.
    // FindStatePlaneZoneIndex keeps the -1: zone 2501 under datum 8 gives -1 there and 0 from
    // GetIndexForNAD83Zone.
    return i < 0 ? 0 : i;
}

int32_t GetIndexForNAD83Zone(int32_t zone)
{
    int32_t i = Find(kStatePlaneNAD83, zone);
    return i < 0 ? 0 : i;
}

const StatePlaneZone* StatePlaneTableForDatum(int32_t datum)
{
    // Only 0 selects NAD27; 8 and every other value select NAD83.
    return datum == 0 ? kStatePlaneNAD27 : kStatePlaneNAD83;
}

int32_t FindStatePlaneZoneIndex(int32_t datum, int32_t zone)
{
    return Find(StatePlaneTableForDatum(datum), zone);
}
