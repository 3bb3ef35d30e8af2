// Row records through a data view: visible objects, selection and looks carried out by
// every member, the stack of saved zoom states, and the origins (data sources) of the rows
// with their colours and markers.
#include "model/view/DataView.h"

#include "app/application/ApplicationColourPalettes.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/BaseWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "model/database/BXDataBaseNode.h"
#include "model/view/ObjectSelectionAndXZoomStateItem.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <cmath>
#include <new>
#include <string>

namespace {
// Defines visible for this code: the record is active, passes the filter and belongs to the zoomed
// subset. The null test comes first, so a missing record counts as not visible. Some methods below
// test these three marks separately on purpose, so check them too when this rule changes.
int Visible(const ObjectParameters* r)
{
    return r && IsActive(r) && !IsFilteredOutBitOn(r) && IsBelongsToZoomedSubsetBitOn(r);
}

int SelectedVisible(const ObjectParameters* r) { return Visible(r) && IsSelected(r); }

int DataViewObjectsSameColour(const RGBColor& a, const RGBColor& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }
} // namespace

// Walks the records of the view's rows in row order.
template <typename Each>
static void ForEachRecord(BXVirtualDataBase* view, Each each)
{
    // The callback returns true to stop the walk. Null records are passed over, and if no array
    // can be made the callback does not run, so callers keep their starting values, such as 0 or
    // null. Only the array of pointers is released at the end; the records stay where they are.
    long count = 0;
    ObjectParameters** records = view->CreateObjectparaList(&count);
    if (!records) return;
    for (long i = 0; i < count; ++i)
        if (records[i] && each(records[i])) break;
    delete[] records;
}

// Translates the view row with LocateRow and asks the member for its own row. A successful
// LocateRow sets exactly one of the two pointers, so a null sheet means the database is valid.
ObjectParameters* BXVirtualDataBase::GetObject(long row)
{
    BXDataSheet* sheet;
    BXDataBaseMainContainer* database;
    long local = 0;
    if (!LocateRow(row, &sheet, &database, &local)) return nullptr;
    return sheet ? sheet->GetObject(local) : database->GetObject(local);
}

// ---- visible objects ------------------------------------------------------------------

int BXVirtualDataBase::GetNumSelectedAndVisibleObjects()
{
    int n = 0;
    ForEachRecord(this, [&](ObjectParameters* r) {
        n += SelectedVisible(r);
        return false;
    });
    return n;
}

// Stops at the second match, which makes it cheaper than comparing the full count when only the
// question "more than one" matters.
int BXVirtualDataBase::NumSelectedAndVisibleObjectsMoreThanOne()
{
    int n = 0;
    ForEachRecord(this, [&](ObjectParameters* r) {
        n += SelectedVisible(r);
        return n > 1;
    });
    return n > 1 ? 1 : 0;
}

ObjectParameters* BXVirtualDataBase::GetFirstSelectedAndVisibleObject()
{
    ObjectParameters* first = nullptr;
    ForEachRecord(this, [&](ObjectParameters* r) {
        if (SelectedVisible(r)) first = r;
        return first != nullptr;
    });
    return first;
}

int BXVirtualDataBase::AreThereAnyUnselectedVisibleObjectsWhichDisplayLabels()
{
    int found = 0;
    ForEachRecord(this, [&](ObjectParameters* r) {
        // Overwritten at each record, but the walk ends at the first hit, so the last value is the
        // answer for the whole view.
        found = Visible(r) && !IsSelected(r) && IsNameToBeDrawn(r);
        return found != 0;
    });
    return found;
}

void BXVirtualDataBase::SetAllSelectedAndVisibleObjectsToThis(ObjectParameters* model)
{
    if (!model) return;
    const ObjectParameters copy = *model;   // the model may itself be one of the records
    ForEachRecord(this, [&](ObjectParameters* r) {
        // The test reads the record's own flags and has to come before the assignment, which
        // replaces the whole record.
        if (SelectedVisible(r)) {
            *r = copy;
            // Set after the copy, because the assignment would overwrite a change flag set earlier
            // with the model's.
            SetChangeFlag(r);
        }
        return false;
    });
}

// Flips the selection of visible records only; those hidden by filter, zoom or link keep their
// state. Each flipped record is also marked as changed.
void BXVirtualDataBase::ToggledVisibleObjectsSelectionState()
{
    ForEachRecord(this, [&](ObjectParameters* r) {
        if (!Visible(r)) return false;
        if (IsSelected(r))
            ClearSelectedFlag(r);
        else
            SetSelectedFlag(r);
        SetChangeFlag(r);
        return false;
    });
}

// Link off means clearing the active flag. As visible requires that flag, the records handled here
// drop out of the visible set and can no longer be reached through SelectedVisible, even though
// their selected flag is not touched.
void BXVirtualDataBase::SetLinkOffForSelectedAndVisibleObjects()
{
    ForEachRecord(this, [&](ObjectParameters* r) {
        if (SelectedVisible(r)) {
            ClearActiveFlag(r);
            SetChangeFlag(r);
        }
        return false;
    });
}

// Reaches records that are filtered out or outside the zoom too, since the way back must not
// depend on visibility. Records that are already active are left alone, so they do not get a
// needless change mark.
void BXVirtualDataBase::SetLinkOnForAllObjects()
{
    ForEachRecord(this, [&](ObjectParameters* r) {
        if (!IsActive(r)) {
            SetActiveFlag(r);
            SetChangeFlag(r);
        }
        return false;
    });
}

void BXVirtualDataBase::SetXZoomForSelectedAndVisibleObjects()
{
    // The old subset is cleared first; otherwise the records of an earlier zoom would stay in
    // beside the new ones.
    ClearZoomSubsetFlagForAllObjects();
    ForEachRecord(this, [&](ObjectParameters* r) {
        // SelectedVisible cannot be used at this point: it asks for the zoom bit, which has just
        // been cleared. As a result, selected records that an earlier zoom had hidden also enter
        // the new subset.
        if (IsActive(r) && IsSelected(r) && !IsFilteredOutBitOn(r)) {
            SetBelongsToZoomedSubsetBitOn(r);
            SetChangeFlag(r);
        }
        return false;
    });
}

// Looks for a record that is kept out by the zoom alone. One that is also inactive or filtered out
// does not count, because ending the zoom would not bring it back.
int BXVirtualDataBase::AnyVisibleObjectsHiddenByXZoom()
{
    int found = 0;
    ForEachRecord(this, [&](ObjectParameters* r) {
        found = IsActive(r) && !IsFilteredOutBitOn(r) && !IsBelongsToZoomedSubsetBitOn(r);
        return found != 0;
    });
    return found;
}

int BXVirtualDataBase::AnyVisibleObjectsHiddenByLinkOff()
{
    int found = 0;
    ForEachRecord(this, [&](ObjectParameters* r) {
        // Checks only filter and link, so the zoom bit has no influence on the answer.
        found = !IsFilteredOutBitOn(r) && !IsActive(r);
        return found != 0;
    });
    return found;
}

// ---- characteristics of the selection -------------------------------------------------

int BXVirtualDataBase::GetObjectCharacteristicsOfSelIfAllTheSame(int* symbol, int* size, RGBColor* colour)
{
    // The first selected record becomes the standard for the rest. The pointer stays usable after
    // the walk, because ForEachRecord releases the array and not the records.
    const ObjectParameters* first = nullptr;
    int differ = 0;
    ForEachRecord(this, [&](ObjectParameters* r) {
        if (!IsSelected(r)) return false;
        if (!first) {
            first = r;
            return false;
        }
        differ = GetEditableSymbol(r) != GetEditableSymbol(first) || GetEditableSymbolSize(r) != GetEditableSymbolSize(first) ||
                 !DataViewObjectsSameColour(GetObjectSymbolColor(r), GetObjectSymbolColor(first));
        return differ != 0;
    });
    // Three outcomes: a difference returns 0 and leaves the outputs as they were, no selection
    // returns 0 with the outputs zeroed, and full agreement returns 1 with the common values.
    // Hidden records take part, as the selected flag is the only condition.
    if (differ) return 0;
    if (!first) {
        if (symbol) *symbol = 0;
        if (size) *size = 0;
        if (colour) *colour = RGBColor{0, 0, 0};
        return 0;
    }
    if (symbol) *symbol = GetEditableSymbol(first);
    if (size) *size = GetEditableSymbolSize(first);
    if (colour) *colour = GetObjectSymbolColor(first);
    return 1;
}

// Compares font, style and size over the selected records whose name is drawn. In contrast to the
// symbol version, the outputs are left untouched whenever the result is 0, also when no record
// qualifies.
int BXVirtualDataBase::GetFontCharacteristicsOfSelAndNameOnIfAllTheSame(short* font, BXFontStyle* style, int* size)
{
    const ObjectParameters* first = nullptr;
    int differ = 0;
    ForEachRecord(this, [&](ObjectParameters* r) {
        if (!IsSelected(r) || !IsNameToBeDrawn(r)) return false;
        if (!first) {
            first = r;
            return false;
        }
        differ = GetObjectTextFont(r) != GetObjectTextFont(first) || GetObjectTextStyle(r) != GetObjectTextStyle(first) ||
                 GetObjectTextSize(r) != GetObjectTextSize(first);
        return differ != 0;
    });
    if (differ || !first) return 0;
    if (font) *font = GetObjectTextFont(first);
    if (style) *style = static_cast<BXFontStyle>(GetObjectTextStyle(first));
    if (size) *size = GetObjectTextSize(first);
    return 1;
}

// ---- operations every member carries out on its own objects ---------------------------

// Calls the operation on every counted worksheet, then every counted database.
#define FOR_EACH_COUNTED_MEMBER(call)                                                                                  \
    do {                                                                                                               \
        for (int i_ = 0; i_ < sheetCount; ++i_)                                                                        \
            if (IsSheetCounted(i_)) sheets[i_]->call;                                                                  \
        for (int i_ = 0; i_ < databaseCount; ++i_)                                                                     \
            if (IsDatabaseCounted(i_)) databases[i_]->call;                                                            \
    } while (0)

// Declares sum_ in the body of the calling method, so it can be used once per method and must be
// followed by a return of sum_. The argument is pasted behind sheets[i_]-> and databases[i_]->,
// which requires both member types to offer a method that fits the same call.
#define SUM_OVER_COUNTED_MEMBERS(call)                                                                                 \
    long sum_ = 0;                                                                                                     \
    for (int i_ = 0; i_ < sheetCount; ++i_)                                                                            \
        if (IsSheetCounted(i_)) sum_ += sheets[i_]->call;                                                              \
    for (int i_ = 0; i_ < databaseCount; ++i_)                                                                         \
        if (IsDatabaseCounted(i_)) sum_ += databases[i_]->call;

// Forms the whole body of a method, as it returns on each path. It stops at the first member that
// says yes; members after that are not asked, so the call must not have an effect that all of them
// need.
#define ANY_COUNTED_MEMBER(call)                                                                                       \
    for (int i_ = 0; i_ < sheetCount; ++i_)                                                                            \
        if (IsSheetCounted(i_) && sheets[i_]->call) return 1;                                                          \
    for (int i_ = 0; i_ < databaseCount; ++i_)                                                                         \
        if (IsDatabaseCounted(i_) && databases[i_]->call) return 1;                                                    \
    return 0;

// The result adds up what the counted members return. Members outside the count are neither
// changed nor added.
int BXVirtualDataBase::SetNewColorForSelectedObjects(RGBColor* colour)
{
    SUM_OVER_COUNTED_MEMBERS(SetNewColorForSelectedObjects(colour))
    return static_cast<int>(sum_);
}

int BXVirtualDataBase::SetNewColorForObjectsObjectsWithThisOriginalColor(RGBColor* old, RGBColor* colour)
{
    SUM_OVER_COUNTED_MEMBERS(SetNewColorForObjectsObjectsWithThisOriginalColor(old, colour))
    return static_cast<int>(sum_);
}

int BXVirtualDataBase::SetNewMarkerForSelectedObjects(int symbol)
{
    SUM_OVER_COUNTED_MEMBERS(SetNewMarkerForSelectedObjects(symbol))
    return static_cast<int>(sum_);
}

int BXVirtualDataBase::SetNewMarkerSizeForSelectedObjects(int size)
{
    SUM_OVER_COUNTED_MEMBERS(SetNewMarkerSizeForSelectedObjects(size))
    return static_cast<int>(sum_);
}

// Adds the results of both operations. If a sheet returns 4 for the colour and 4 for the marker,
// it contributes 8, so the sum is not a number of objects. C++ does not fix which operand of the +
// is evaluated first, so the two calls must not depend on each other's order.
int BXVirtualDataBase::SetNewColorAndMarkerForSelectedObjects(RGBColor* colour, int symbol)
{
    long sum = 0;
    for (int i = 0; i < sheetCount; ++i)
        if (IsSheetCounted(i))
            sum += sheets[i]->SetNewColorForSelectedObjects(colour) + sheets[i]->SetNewMarkerForSelectedObjects(symbol);
    for (int i = 0; i < databaseCount; ++i)
        if (IsDatabaseCounted(i))
            sum += databases[i]->SetNewColorForSelectedObjects(colour) +
                   databases[i]->SetNewMarkerForSelectedObjects(symbol);
    return static_cast<int>(sum);
}

void BXVirtualDataBase::SetNameDrawFlagForAllObjects() { FOR_EACH_COUNTED_MEMBER(SetNameDrawFlagForAllObjects()); }
void BXVirtualDataBase::ClearNameDrawFlagForAllObjects() { FOR_EACH_COUNTED_MEMBER(ClearNameDrawFlagForAllObjects()); }
void BXVirtualDataBase::SetNameDrawFlagForSelectedObjects()
{
    FOR_EACH_COUNTED_MEMBER(SetNameDrawFlagForSelectedObjects());
}
void BXVirtualDataBase::ClearNameDrawFlagForSelectedObjects()
{
    FOR_EACH_COUNTED_MEMBER(ClearNameDrawFlagForSelectedObjects());
}
void BXVirtualDataBase::ToggleNameDrawFlagForSelectedObjects()
{
    FOR_EACH_COUNTED_MEMBER(ToggleNameDrawFlagForSelectedObjects());
}
void BXVirtualDataBase::SetTextColorForSelectedAndIsDrawnObjects(RGBColor* colour)
{
    FOR_EACH_COUNTED_MEMBER(SetTextColorForSelectedAndIsDrawnObjects(colour));
}

int BXVirtualDataBase::AreAnyObjectsSelectedAndNameDrawn() { ANY_COUNTED_MEMBER(AreAnyObjectsSelectedAndNameDrawn()) }

int BXVirtualDataBase::GetNumObjectsSelectedAndNameDrawn()
{
    SUM_OVER_COUNTED_MEMBERS(GetNumObjectsSelectedAndNameDrawn())
    return static_cast<int>(sum_);
}

void BXVirtualDataBase::UnselectAllObjects() { FOR_EACH_COUNTED_MEMBER(UnselectAllObjects()); }
void BXVirtualDataBase::SelectAllObjects() { FOR_EACH_COUNTED_MEMBER(SelectAllObjects()); }
void BXVirtualDataBase::ClearLastSelectionBitForAllObjects()
{
    FOR_EACH_COUNTED_MEMBER(ClearLastSelectionBitForAllObjects());
}
void BXVirtualDataBase::UndoLastSelectionChange() { FOR_EACH_COUNTED_MEMBER(UndoLastSelectionChange()); }
// With deferFilterMarkClearing set, sheets merely note that their bits are to be cleared, while
// databases clear theirs at once. A new member type must choose one of the two ways.
void BXVirtualDataBase::ClearFilteredOutBitForAllObjects()
{
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        if (deferFilterMarkClearing) sheets[i]->DeferClearingFilteredOutBits();
        else sheets[i]->ClearFilteredOutBitForAllObjects();
    }
    for (int i = 0; i < databaseCount; ++i)
        if (IsDatabaseCounted(i)) databases[i]->ClearFilteredOutBitForAllObjects();
    // Set in both cases, also when sheets have put the work off. It records that the clearing was
    // ordered, not that the bits are already gone.
    filterMarksCleared = true;
}
void BXVirtualDataBase::ClearZoomSubsetFlagForAllObjects() { FOR_EACH_COUNTED_MEMBER(ClearZoomSubsetFlagForAllObjects()); }
void BXVirtualDataBase::SetZoomSubsetFlagForAllObjects() { FOR_EACH_COUNTED_MEMBER(SetZoomSubsetFlagForAllObjects()); }
void BXVirtualDataBase::SetGeneralSubsetFlagForAllObjects()
{
    FOR_EACH_COUNTED_MEMBER(SetGeneralSubsetFlagForAllObjects());
}

// Answers at the first counted member with a selection, without counting;
// GetNumbeOfSelectedObjects asks them all.
int BXVirtualDataBase::AreAnyObjectSelected() { ANY_COUNTED_MEMBER(AreAnyObjectSelected()) }

int BXVirtualDataBase::GetNumbeOfSelectedObjects()
{
    SUM_OVER_COUNTED_MEMBERS(GetNumbeOfSelectedObjects())
    return static_cast<int>(sum_);
}

int BXVirtualDataBase::GetNumbeOfChangedObjects()
{
    SUM_OVER_COUNTED_MEMBERS(GetNumbeOfChangedObjects())
    return static_cast<int>(sum_);
}

void BXVirtualDataBase::MarkAllObjectsAsUnChanged() { FOR_EACH_COUNTED_MEMBER(MarkAllObjectsAsUnChanged()); }
void BXVirtualDataBase::MarkAllObjectsAsChanged() { FOR_EACH_COUNTED_MEMBER(MarkAllObjectsAsChanged()); }

long BXVirtualDataBase::SetObjectSelectedFromColor(RGBColor* colour, int extend, int remove)
{
    SUM_OVER_COUNTED_MEMBERS(SetObjectSelectedFromColor(colour, extend, remove))
    return sum_;
}

long BXVirtualDataBase::SetObjectSelectedFromMarker(int symbol, int extend, int remove)
{
    SUM_OVER_COUNTED_MEMBERS(SetObjectSelectedFromMarker(symbol, extend, remove))
    return sum_;
}

long BXVirtualDataBase::SetObjectSelectedFromNameOn(int extend, int remove)
{
    SUM_OVER_COUNTED_MEMBERS(SetObjectSelectedFromNameOn(extend, remove))
    return sum_;
}

long BXVirtualDataBase::SetObjectSelectedFromColorAndMarker(RGBColor* colour, int symbol, int extend, int remove)
{
    SUM_OVER_COUNTED_MEMBERS(SetObjectSelectedFromColorAndMarker(colour, symbol, extend, remove))
    return sum_;
}

long BXVirtualDataBase::SetObjectSelectedFromColorNotMarker(RGBColor* colour, int symbol, int extend, int remove)
{
    SUM_OVER_COUNTED_MEMBERS(SetObjectSelectedFromColorNotMarker(colour, symbol, extend, remove))
    return sum_;
}

long BXVirtualDataBase::SetObjectSelectedFromMarkerNotColor(RGBColor* colour, int symbol, int extend, int remove)
{
    SUM_OVER_COUNTED_MEMBERS(SetObjectSelectedFromMarkerNotColor(colour, symbol, extend, remove))
    return sum_;
}

// Fills one map for the whole view, with one place per view row. Members write their selections
// from a start position that this loop keeps, so the map needs room for GetTheNumberOfObjects
// places.
void BXVirtualDataBase::FillInTheBitStringWithCurrentSelections(FlagMap* map)
{
    if (!map) return;
    long start = 0;
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        sheets[i]->FillInTheBitStringWithCurrentSelectionsStartAt(map, start);
        // Moves on by all rows of the member, selected or not, which keeps the places equal to the
        // row numbers of LocateRow. With counted sheets of 10 and 5 rows the starts are 0 and 10,
        // and the first counted database starts at 15. Members that are not counted take no
        // places.
        start += sheets[i]->GetNumObjects();
    }
    for (int i = 0; i < databaseCount; ++i) {
        if (!IsDatabaseCounted(i)) continue;
        databases[i]->FillInTheBitStringWithCurrentSelectionsStartAt(map, start);
        start += databases[i]->GetNumObjects();
    }
}

int BXVirtualDataBase::ResetNameOffsetsOfSelectedObjects()
{
    SUM_OVER_COUNTED_MEMBERS(ResetNameOffsetsOfSelectedObjects())
    return static_cast<int>(sum_);
}

#undef FOR_EACH_COUNTED_MEMBER
#undef SUM_OVER_COUNTED_MEMBERS
#undef ANY_COUNTED_MEMBER

// ---- saved zoom states ----------------------------------------------------------------

void BXVirtualDataBase::TakeACopyOfTheXZoomStateOfThePipeline()
{
    // The stack is made on first use, which is why the other methods treat a null stack as having
    // no saved states.
    if (!zoomStates) {
        zoomStates = new (std::nothrow) VoidPointerStack();
        if (!zoomStates) return;
    }
    // The 2 must match the one given to Load in CopyBackThePreviousXZoomStateOfThePipeline, so
    // that saving and restoring cover the same thing.
    auto* item = new (std::nothrow) ObjectSelectionAndXZoomStateItem(this, 2);
    // An item the stack refuses has no other owner and is released here. Nothing is reported, and
    // the states saved before remain as they were.
    if (item && !zoomStates->Push(item)) delete item;
}

// Discards the latest saved state without applying it, so the records keep their present zoom.
// With nothing saved it does nothing.
void BXVirtualDataBase::DropThePreviousXZoomStateOfThePipeline()
{
    void* item = nullptr;
    if (zoomStates && zoomStates->Pop(&item)) delete static_cast<ObjectSelectionAndXZoomStateItem*>(item);
}

// Restores the latest saved state and removes it, so states come back in reverse order. After
// saving A and then B, the first call restores B, the second A, and a third finds nothing: it puts
// all objects of the counted members into the subset, which ends the zoom, and returns 0.
int BXVirtualDataBase::CopyBackThePreviousXZoomStateOfThePipeline()
{
    void* item = nullptr;
    if (!zoomStates || !zoomStates->Pop(&item) || !item) {
        SetZoomSubsetFlagForAllObjects();
        return 0;
    }
    auto* state = static_cast<ObjectSelectionAndXZoomStateItem*>(item);
    // Load has to finish before the delete, since the item holds the saved state. It has left the
    // stack by now, so this method is its last owner.
    state->Load(this, 2);
    delete state;
    return 1;
}

int BXVirtualDataBase::GetNumberOfSavedXZoomStates() { return zoomStates ? zoomStates->Howmany() : 0; }

// ---- origins --------------------------------------------------------------------------

int BXVirtualDataBase::GetTheNumberOfActiveOriginDataSourceNames()
{
    // A counted sheet is one origin; a counted database gives as many as its window has active
    // data objects. Two sheets and a database with 3 make 5 origins: 0 and 1 are the sheets, 2 to
    // 4 lie in the database.
    int origins = 0;
    for (int i = 0; i < sheetCount; ++i)
        if (IsSheetCounted(i)) ++origins;
    for (int i = 0; i < databaseCount; ++i) {
        if (!IsDatabaseCounted(i)) continue;
        BaseWindow* window = databases[i]->GetOwnerBaseWindow();
        if (!window) {
            SendCharMessage("@ 24585");
            // A database without a window adds no origins. FindOrigin skips it in the same way,
            // and both must agree or the numbers would point to the wrong source.
            continue;
        }
        origins += window->GetTheNumberOfActiveDataObjects();
    }
    return origins;
}

// Finds the member that covers an origin: a counted worksheet (*sheet) or a counted
// database's window with the origin within it (*window, *within). 0 when none does.
static int FindOrigin(BXVirtualDataBase* view, long origin, BXDataSheet** sheet, BaseWindow** window, long* within)
{
    *sheet = nullptr;
    *window = nullptr;
    if (origin < 0) return 0;
    int sheets = 0, databases = 0;
    view->GetNumberOfSheetsAndDatabases(&sheets, &databases);
    // k is the number of the next origin not yet passed. With 2 counted sheets and databases of 3
    // and 4 origins, origin 6 passes the sheets (k = 2) and the first database (k = 5), and is
    // found in the second with within = 1.
    long k = 0;
    for (int i = 0; i < sheets; ++i) {
        if (!view->IsSheetCounted(i)) continue;
        if (k == origin) {
            *sheet = view->GetDataSheet(i);
            return 1;
        }
        ++k;
    }
    for (int i = 0; i < databases; ++i) {
        if (!view->IsDatabaseCounted(i)) continue;
        BaseWindow* w = view->GetDatabase(i)->GetOwnerBaseWindow();
        if (!w) {
            SendCharMessage("@ 24585");
            continue;
        }
        long n = w->GetTheNumberOfActiveDataObjects();
        if (origin < k + n) {
            *window = w;
            *within = origin - k;
            return 1;
        }
        k += n;
    }
    return 0;
}

// The origin's answer: onOwner(window) for a worksheet's origin (none when the worksheet
// has no window), onWindow(window, within) for a database's; none, with `failed` logged,
// when no member covers the origin.
template <class OnOwner, class OnWindow>
static auto AtTheOrigin(BXVirtualDataBase* view, long origin, const char* failed, OnOwner onOwner, OnWindow onWindow)
{
    using Answer = decltype(onWindow(static_cast<BaseWindow*>(nullptr), 0L));
    BXDataSheet* sheet;
    BaseWindow* window;
    long within = 0;
    if (!FindOrigin(view, origin, &sheet, &window, &within)) {
        SendCharMessage(failed);
        // Answer() also works when the callbacks return nothing, because void() is a valid
        // expression. For a pointer it gives null.
        return Answer();
    }
    if (sheet) {
        BaseWindow* owner = sheet->GetOwnerBaseWindow();
        // A sheet without a window ends quietly with the empty answer; the message above is kept
        // for origins that no member covers.
        if (!owner) return Answer();
        return static_cast<Answer>(onOwner(owner));
    }
    return onWindow(window, within);
}

// A sheet answers with its window title, a database with the name its window holds for that
// origin. The text is not copied here, so it must not be released and may change with the window.
// Null means there is no such origin or no window for it.
char* BXVirtualDataBase::GetPointerToActiveOriginDataSourceName(long origin)
{
    return AtTheOrigin(
        this, origin, " GetPointerToOriginName Failed",
        [](BaseWindow* owner) { return owner->GetPointerToWindowTitle(); },
        [](BaseWindow* window, long within) { return window->GetPointerToActiveOriginDataSourceName(within); });
}

// Inserts the names in origin order. The caller takes over the list and deletes it; there are no
// data pointers on it to release.
SearchableBxNamedObjectList* BXVirtualDataBase::CreateNamelistForActiveOriginDataSourceNames()
{
    auto* list = new (std::nothrow) SearchableBxNamedObjectList();
    if (!list) return nullptr;
    int n = GetTheNumberOfActiveOriginDataSourceNames();
    for (int o = 0; o < n; ++o) {
        int ok = 0;
        if (!list->Insert(GetPointerToActiveOriginDataSourceName(o), &ok) || !ok) {
            // One refused name discards the whole list. Leaving it out would shift the names
            // behind it, and their positions would no longer match the origin numbers.
            delete list;
            return nullptr;
        }
    }
    return list;
}

// Reads the looks from the sheet's window, or passes the question on to the database's window with
// the origin counted from 0 there. When no window is found the outputs are not written, so callers
// should set them beforehand. For a sheet, marker and size may be null.
void BXVirtualDataBase::GetOriginColorAndMarkerForActiveStateDatasource(long origin, RGBColor* colour, int* marker,
                                                                        int* size)
{
    AtTheOrigin(
        this, origin, "Failed QSD33",
        [&](BaseWindow* owner) {
            owner->GetACopyOfTheWindowColor(colour);
            if (marker) *marker = owner->GetWindowMarkerNum();
            if (size) *size = owner->GetWindowMarkerSize();
        },
        [&](BaseWindow* window, long within) {
            window->GetOriginColorAndMarkerForActiveStateDatasource(within, colour, marker, size);
        });
}

void BXVirtualDataBase::SetOriginColorAndMarkerForActiveStateDatasource(long origin, RGBColor* colour, int marker,
                                                                        int size)
{
    AtTheOrigin(
        this, origin, "Failed QSD33",
        [&](BaseWindow* owner) {
            // The sheet's window is given the ID of the best match in the palette, not the colour
            // itself, so the colour read back later can differ from the one passed in. Without an
            // application there is no palette to ask: the colour stays, while marker and size are
            // still set.
            if (TheGlobalApplicationClass)
                owner->ChangeTableWindowsColorID(
                    TheApplicationColourPalettes()->FindBestMatchInWSTablesMarkerColorPalette(colour));
            owner->ChangeTableWindowsMarkerID(marker);
            owner->SetWindowMarkerSize(size);
        },
        [&](BaseWindow* window, long within) {
            window->SetOriginColorAndMarkerForActiveStateDatasource(within, colour, marker, size);
        });
}

// Finds the origin of a row and fills in its looks. It advances two counters together: before in
// rows, as LocateRow does, and origin in data sources. Returns the origin number, or -1 with a
// message when it cannot be determined.
int BXVirtualDataBase::GetOriginColorAndMarkerForObject(long row, RGBColor* colour, int* marker, int* size)
{
    long before = 0;
    int origin = 0;
    if (row >= 0) {
        for (int i = 0; i < sheetCount; ++i) {
            if (!IsSheetCounted(i)) continue;
            long n = sheets[i]->GetNumObjects();
            if (row < before + n) {
                BaseWindow* owner = sheets[i]->GetOwnerBaseWindow();
                if (!owner) break;
                owner->GetACopyOfTheWindowColor(colour);
                if (marker) *marker = owner->GetWindowMarkerNum();
                if (size) *size = owner->GetWindowMarkerSize();
                return origin;
            }
            before += n;
            ++origin;
        }
        if (row >= before) {
            for (int i = 0; i < databaseCount; ++i) {
                if (!IsDatabaseCounted(i)) continue;
                BaseWindow* window = databases[i]->GetOwnerBaseWindow();
                long n = databases[i]->GetNumObjects();
                if (row < before + n) {
                    if (!window) break;
                    // The window counts its rows and origins from 0, so the row is reduced by
                    // before and the answer raised by origin. With two counted sheets of 10 rows,
                    // row 25 becomes row 5 of the database; if the window answers 1, the origin is
                    // 3.
                    return origin + window->GetOriginColorAndMarkerForObject(row - before, colour, marker, size);
                }
                before += n;
                // The rows of a passed database count in any case, but without a window it has no
                // origins to add, in line with GetTheNumberOfActiveOriginDataSourceNames.
                if (window) origin += window->GetTheNumberOfActiveDataObjects();
            }
        }
    }
    SendCharMessage("@ Failed @wwOrigin Col");
    return -1;
}

// Gives the origin number of a row without touching colours or markers. The numbers are those that
// FindOrigin understands, so the result can be passed to the methods that take an origin.
int BXVirtualDataBase::GetTheSubUnitIndexForThis(long row)
{
    long before = 0;
    int origin = 0;
    if (row >= 0) {
        for (int i = 0; i < sheetCount; ++i) {
            if (!IsSheetCounted(i)) continue;
            long n = sheets[i]->GetNumObjects();
            if (row < before + n) return origin;
            before += n;
            ++origin;
        }
        for (int i = 0; i < databaseCount; ++i) {
            if (!IsDatabaseCounted(i)) continue;
            BaseWindow* window = databases[i]->GetOwnerBaseWindow();
            long n = databases[i]->GetNumObjects();
            if (row < before + n) {
                if (!window) break;
                return origin + window->GetTheSubUnitIndexForThis(row - before);
            }
            before += n;
            if (window) origin += window->GetTheNumberOfActiveDataObjects();
        }
    }
    SendCharMessage("@ Failed @wwOrigin Col");
    return -1;
}

// Appends a text column to the members and writes into each row the text that belongs to its
// origin. Position in texts stands for the origin number, the order that
// CreateNamelistForActiveOriginDataSourceNames produces. The variable list must have been built,
// or nothing happens.
void BXVirtualDataBase::FillInTextVariableInEveryActiveSource(const char* name, SearchableBxNamedObjectList* texts)
{
    if (!name || !texts || !variableList) return;
    std::string chosen(name);
    // Looks for a name the view does not have yet by adding a number to the original, not to the
    // last attempt: with "Source" and "Source1" taken, the column becomes "Source2".
    for (long k = 1; variableList->DoesItExistReturnAbsolutePosBinarySearch(chosen.c_str()) >= 0; ++k)
        chosen = std::string(name) + std::to_string(k);
    long count = 0;
    void** windows = CreateListOfVoidBaseWindowPointersForMembers(&count);
    if (!windows) return;
    for (long i = 0; i < count; ++i)
        if (windows[i]) static_cast<BaseWindow*>(windows[i])->ExecuteAppendColumns(1, chosen.data(), 15);
    delete[] windows;
    // Appending columns may replace or drop the view's list, so it is tested again and the new
    // variable is looked up in the list as it is now. An index or pointer from before the
    // appending would not be reliable.
    if (!variableList) return;
    int32_t variable = variableList->DoesItExistReturnAbsolutePosBinarySearch(chosen.c_str());
    if (variable < 0) return;
    int rows = GetTheNumberOfObjects();
    for (int row = 0; row < rows; ++row) {
        int origin = GetTheSubUnitIndexForThis(row);
        // Rows without a known origin, and those whose origin lies beyond the end of texts, are
        // left as the new column made them.
        if (origin >= 0 && origin < texts->Howmany())
            SetTextValue(row, variable, texts->GetPointerToTextAbsolutePos(origin));
    }
}

// Finds the range of one variable over the rows that are both selected and visible. Returns 0 and
// leaves min and max unwritten when no such row has a usable value, so the result must be tested
// before they are read.
int BXVirtualDataBase::GetMinMaxFromVisibleAndSelectedObjects(long variable, double* min, double* max)
{
    if (variable < 0 || !min || !max) return 0;
    const long rows = GetTheNumberOfObjects();
    bool found = false;
    for (long row = 0; row < rows; ++row) {
        if (!SelectedVisible(GetObject(row))) continue;
        const double value = GetValue(row, variable);
        // Undefined, infinite and not-a-number values are passed over. A single undefined marker
        // would otherwise become one end of the range, and comparisons with not-a-number are
        // false, so such a first value would never be replaced.
        if (value == UNDEFINED_VALUE || !std::isfinite(value)) continue;
        // The first usable value sets both ends, because min and max may arrive with arbitrary
        // contents. The values 5, undefined, 3, 7 give 5 and 5, then 3 and 5, then 3 and 7.
        if (!found || value < *min) *min = value;
        if (!found || value > *max) *max = value;
        found = true;
    }
    return found ? 1 : 0;
}
