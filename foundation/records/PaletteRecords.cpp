/*
 * Finds, renames, reorders and deletes column records kept in a two-level list, and packs a
 * marker's switch and size into one integer. Every operation by identifier starts with Locate,
 * which scans afresh and yields the owning list, the position in it and the containing record.
 * Nothing is cached, so a position holds only until that list changes.
 */
#include "foundation/records/PaletteRecords.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"

#include <string>

namespace {

using Column = StratigraphicDiagramColumnDescription;

Column* RecordAt(SearchableBxNamedObjectList* list, int32_t pos)
{
    return static_cast<Column*>(list->GetPointerToDataAbsolutePos(pos));
}

// Where an identifier lives: its own list and position, and its container when it is a
// member.
struct Place {
    SearchableBxNamedObjectList* list = nullptr;
    int32_t position = -1;
    Column* parent = nullptr;
};

// Searches the whole top level before any member list, so a top-level record wins if an identifier
// occurs twice. It looks just one level down. When nothing matches, list stays null and position
// -1, which callers test.
Place Locate(SearchableBxNamedObjectList* top, int32_t id)
{
    Place place;
    if (!top) return place;
    const int32_t n = top->Howmany();
    for (int32_t i = 0; i < n; ++i) {
        Column* c = RecordAt(top, i);
        if (c && c->identifier == id) {
            place.list = top;
            place.position = i;
            return place;
        }
    }
    for (int32_t i = 0; i < n; ++i) {
        Column* c = RecordAt(top, i);
        if (!c || !c->members) continue;
        const int32_t m = c->members->Howmany();
        for (int32_t k = 0; k < m; ++k) {
            Column* member = RecordAt(c->members, k);
            if (member && member->identifier == id) {
                place.list = c->members;
                place.position = k;
                place.parent = c;
                return place;
            }
        }
    }
    return place;
}

// The records go first because they are reached through the list. Clearing the pointer makes a
// second call return at once.
void FreeMemberList(Column* column)
{
    if (!column->members) return;
    for (int32_t k = 0; k < column->members->Howmany(); ++k) delete RecordAt(column->members, k);
    delete column->members;
    column->members = nullptr;
}

}  // namespace

Column* GetPointerToStratPlotObjectByID(SearchableBxNamedObjectList* list, int32_t id)
{
    const Place p = Locate(list, id);
    return p.list ? RecordAt(p.list, p.position) : nullptr;
}

char* GetPointerToStratPlotObjectsNameByID(SearchableBxNamedObjectList* list, int32_t id)
{
    const Place p = Locate(list, id);
    return p.list ? p.list->GetPointerToTextAbsolutePos(p.position) : nullptr;
}

Column* GetPointerToStratPlotObjectsParentByID(SearchableBxNamedObjectList* list, int32_t id) { return Locate(list, id).parent; }

// Answers -1 both for a top-level record and for an unknown identifier.
int32_t GetTheMembersDaddysID(SearchableBxNamedObjectList* list, int32_t id)
{
    const Place p = Locate(list, id);
    return p.parent ? p.parent->identifier : -1;
}

// The index counts within the record's own list, so a member and a top-level record can share one.
int32_t GetStratPlotObjectLocalIndexByID(SearchableBxNamedObjectList* list, int32_t id) { return Locate(list, id).position; }

int ChangeNameOfStratPlotObjectByID(SearchableBxNamedObjectList* list, int32_t id, const char* name)
{
    const Place p = Locate(list, id);
    if (!p.list || !name) return 0;
    return p.list->ChangeTextAbsolutePosNoResort(p.position, name);
}

int CanIMoveFirstObjectBehindSecond(SearchableBxNamedObjectList* list, int32_t first, int32_t second)
{
    const Place a = Locate(list, first), b = Locate(list, second);
    // Testing a.list keeps two unknown identifiers, whose lists are both null, from passing as
    // equal.
    return a.list && a.list == b.list && a.position != b.position ? 1 : 0;
}

int MoveFirstObjectBehindSecond(SearchableBxNamedObjectList* list, int32_t first, int32_t second)
{
    if (!CanIMoveFirstObjectBehindSecond(list, first, second)) return 0;
    const Place a = Locate(list, first), b = Locate(list, second);
    SearchableBxNamedObjectList* own = a.list;
    const int32_t p = a.position, q = b.position;
    // Already directly behind: success with the list untouched.
    if (p == q + 1) return 1;
    const int32_t before = own->Howmany();
    // The name is copied first: the insertion may move the list's storage.
    const std::string name = own->GetPointerToTextAbsolutePos(p);
    void* data = own->GetPointerToDataAbsolutePos(p);
    int ok = 0;
    // With A B C D, moving A (p 0) behind C (q 2) inserts at 3, giving A B C A D, and entry 0 then
    // goes. Moving D (p 3) behind A (q 0) inserts at 1, and the old D is now at 4.
    own->InsertAtAbsolutePos(q + 1, name.c_str(), data, &ok);
    if (!ok) {
        SendCharMessage("@&&rt mem er");
        return 0;
    }
    // The old entry sits one further on when the copy went in before it.
    const int32_t old = p > q ? p + 1 : p;
    if (!own->DeleteObjectAbsolutePos(old) || own->Howmany() != before) {
        SendCharMessage("@ *** oqw89");
        return 0;
    }
    return 1;
}

void RemoveThisStratigraphyColumnFromTheStratList(SearchableBxNamedObjectList* list, int32_t id)
{
    const Place p = Locate(list, id);
    if (!p.list) return;
    Column* column = RecordAt(p.list, p.position);
    // Removing a container deletes its members too.
    if (!p.parent) FreeMemberList(column);
    delete column;
    // Dropped by position, as the deleted record's identifier can no longer be read.
    if (!p.list->DeleteObjectAbsolutePos(p.position)) SendCharMessage(p.parent ? "@ aa888q=-9" : "@ 888q=-9");
}

int IsStratColumnMarkerOn(int32_t word) { return (word & 32) ? 1 : 0; }

// The low five bits hold size plus 10: word 37 is on (32) with 5 stored, so size -5.
int GetStratColumnMarkerSize(int32_t word) { return (word & 31) - 10; }

// Keeps the size bits and clears everything above the switch bit.
void SetStratColumnMarkerOn(int on, int32_t* word)
{
    if (!word) return;
    *word = on ? (*word & 31) + 32 : (*word & 31);
}

// Limiting to -10..10 stores 0..20, which cannot spill into the switch bit. Size 15 on a
// switched-on word becomes 10 and is stored as 52.
void SetStratColumnMarkerSize(int size, int32_t* word)
{
    if (!word) return;
    if (size < -10) size = -10;
    if (size > 10) size = 10;
    *word = (*word & 32) ? size + 42 : size + 10;
}
