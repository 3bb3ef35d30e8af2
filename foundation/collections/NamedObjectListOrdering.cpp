// The named-object list's further operations: positional insertion, unique names,
// duplicate removal, reordering, group lists, decimals of numeric names and the lists
// derived from a list.
#include <algorithm>
#include <cstdlib>
#include "platform/core/TextConversion.h"
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/NamedChainLinks.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/StringUtilities.h"
#include "foundation/text/TextEncodings.h"

namespace {

// Without the global flags object a point is used, so names can still be measured before that
// object exists.
char DecimalSeparator()
{
    return TheGlobalApplicationFlags ? TheGlobalApplicationFlags->decimalSeparator : '.';
}

// The trailing ASCII digits of a name: their number, and whether every byte is one.
size_t TrailingDigits(const char* text, size_t length)
{
    // Counts back from the end and stops at the first other byte: "12.50" gives 2, "abc" gives 0,
    // and an all-digit name gives its whole length, which callers use to recognise a name without
    // a separator.
    size_t n = 0;
    while (n < length && text[length - 1 - n] >= '0' && text[length - 1 - n] <= '9') ++n;
    return n;
}

// The group of a name (the text before the first separator), or false when it has none.
bool GroupOf(const char* name, char separator, std::string* group)
{
    if (!name) return false;
    // The part before the separator is at most as long as the name, so a buffer of the name's
    // length plus the terminator holds it.
    std::vector<char> first(std::strlen(name) + 1, 0);
    if (!SplitStringoAtFirstOccurenceOfSeparatorReturnFirst(name, separator, first.data())) return false;
    group->assign(first.data());
    return true;
}

}  // namespace

// ---------------------------------------------------------------- decimals of an entry

int BxNamedObject::GetTheNumberOfDecimals()
{
    // Answers 0 for a null, empty or all-digit name, the number of digits behind the separator, or
    // -1 when something else stands before the trailing digits. With '.' as separator "12.50"
    // gives 2, "12." gives 0, and "x5" and "abc" give -1. Only the byte just before the digits is
    // looked at, so "a.5" counts as one decimal.
    const char* name = Name();
    if (!name) return 0;
    size_t length = std::strlen(name);
    size_t digits = TrailingDigits(name, length);
    if (digits == length) return 0;
    // Here digits is less than length, so the index is at least 0.
    return name[length - 1 - digits] == DecimalSeparator() ? static_cast<int>(digits) : -1;
}

// Pads with zeros or cuts digits off without rounding. A null name, a negative n and a name that
// is no decimal number are left as they are and still answer 1; the answer of ChangeName is passed
// on only when the text really changes.
int BxNamedObject::EnsureThisNumberOfDecimals(int n)
{
    const char* name = Name();
    if (!name || n < 0) return 1;
    size_t length = std::strlen(name);
    size_t digits = TrailingDigits(name, length);
    std::string text(name);
    // An all-digit name has no separator yet, so one is added before the zeros: "7" with n = 2
    // becomes "7.00". With n = 0 it is already right.
    if (digits == length) {
        if (n == 0) return 1;
        text += DecimalSeparator();
        text.append(static_cast<size_t>(n), '0');
    } else {
        if (name[length - 1 - digits] != DecimalSeparator()) return 1;
        size_t wanted = static_cast<size_t>(n);
        if (digits == wanted) return 1;
        // When cutting to zero decimals the separator goes too. "1.2345" has length 6 and 4
        // decimals: for n = 2 it is cut to 6 - 4 + 2 = 4 bytes, "1.23"; for n = 0 to 6 - 4 - 1 = 1
        // byte, "1".
        if (digits < wanted) text.append(wanted - digits, '0');
        else text.resize(length - digits + wanted - (wanted == 0 ? 1 : 0));
    }
    return ChangeName(text.c_str());
}

// ---------------------------------------------------------------- positional insertion

int SearchableBxNamedObjectList::InsertAtAbsolutePosWithLog(int32_t pos, const char* name, void* data, int* ok,
                                                            int logMessages, BxNamedObject** made)
{
    // Puts a new entry before the one now at pos, or behind the end when pos is count or more. A
    // return of 0 with *ok still 1 means that the position was refused or not found; *ok is 0 only
    // when an entry could not be made. If made is given it receives the new entry, or null on
    // failure.
    Changed();
    int dummy;
    if (!ok) ok = &dummy;
    *ok = 1;
    if (made) *made = nullptr;
    if (pos < 0) return 0;
    DropSortedIndex();
    if (count > 0 && pos < count) {
        BxNamedObject* at;
        // The index gives the entry at once, but it must be read before it is dropped, since the
        // insertion shifts every later position.
        if (absoluteIndex) {
            at = absoluteIndex[pos];
            DropAbsoluteIndex();
        } else {
            at = WalkToAbsolutePos(pos, logMessages);
            if (!at) return 0;
        }
        BxNamedObject* entry = NewEntry(name, data);
        if (!entry) {
            *ok = 0;
            return 0;
        }
        // The new entry gets both its links before its neighbours are turned to it. An entry
        // without a predecessor was the first, so the list head moves to the new one.
        entry->next = at;
        entry->previous = at->previous;
        if (at->previous) at->previous->next = entry;
        else first = entry;
        at->previous = entry;
        ++count;
        // The cursor is put on the entry that was pushed back, and the renumbering below gives the
        // chain its new positions.
        cursor = at;
        if (made) *made = entry;
    } else {
        DropAbsoluteIndex();
        // A position beyond the end is reached with nameless entries without data: with count 2
        // and pos 5, three fillers take positions 2, 3 and 4 and the new entry gets 5. The loop
        // ends because AppendEntry raises count.
        while (count < pos) {
            BxNamedObject* filler = NewEntry(nullptr, nullptr);
            if (!filler) {
                *ok = 0;
                return 0;
            }
            AppendEntry(filler);
        }
        BxNamedObject* entry = NewEntry(name, data);
        if (!entry) {
            *ok = 0;
            return 0;
        }
        AppendEntry(entry);
        if (made) *made = entry;
    }
    RenumberAlongChain();
    return 1;
}

int SearchableBxNamedObjectList::InsertAtAbsolutePos(int32_t pos, const char* name, void* data, int* ok)
{
    return InsertAtAbsolutePosWithLog(pos, name, data, ok, 0, nullptr);
}

// Inserts n entries in one go, so that the chain is renumbered once instead of once for each name.
// The return value and *ok divide refusals from failures as in the single insertion, and a total
// beyond the 32-bit range also counts as a failure.
int SearchableBxNamedObjectList::InsertAtAbsolutePosBulk(int32_t pos, char** names, void** datas, int32_t n,
                                                         int* ok)
{
    Changed();
    int dummy;
    if (!ok) ok = &dummy;
    *ok = 1;
    if (pos < 0 || n < 1 || !names) return 0;
    // The list ends with max(count, pos) + n entries, because a pos beyond the end is filled up
    // first. Subtracting on the right-hand side keeps the test itself from overflowing.
    if (n > INT32_MAX - std::max(count, pos)) {
        *ok = 0;
        return 0;
    }
    DropSortedIndex();
    BxNamedObject* at = nullptr;
    if (count > 0 && pos < count) {
        if (absoluteIndex) {
            // The index is only read here and dropped once the run exists, so a failure in
            // MakeEntryRun leaves it usable.
            at = absoluteIndex[pos];
        } else {
            at = WalkToAbsolutePos(pos, 0);
            if (!at) return 0;
        }
    }
    // The entries are made side by side and linked among themselves first: a failure
    // adds none of them.
    BxNamedObject *head = nullptr, *tail = nullptr;
    // The start number matters only for a run that goes to the end, where the entries keep it. In
    // the middle 0 will do, since the whole chain is renumbered after linking.
    if (!MakeEntryRun(n, names, nullptr, datas, at ? 0 : pos, &head, &tail)) {
        *ok = 0;
        return 0;
    }
    DropAbsoluteIndex();
    if (at) {
        // The run is spliced in as one piece: its outer ends are joined to the neighbours, and its
        // inner links stay as they were made.
        head->previous = at->previous;
        if (at->previous) at->previous->next = head;
        else first = head;
        tail->next = at;
        at->previous = tail;
        count += n;
        cursor = at;
        RenumberAlongChain();
        return 1;
    }
    while (count < pos) {
        BxNamedObject* filler = NewEntry(nullptr, nullptr);
        if (!filler) {
            // The run is not yet part of the list, so it has to be released here entry by entry.
            // The next link is read before its entry goes.
            for (BxNamedObject* e = head; e;) {
                BxNamedObject* next = e->next;
                ReleaseEntry(e);
                e = next;
            }
            *ok = 0;
            return 0;
        }
        AppendEntry(filler);
    }
    // At the end the run was numbered from its place, and nothing before it moves.
    AppendLinkedRun(head, tail, n);
    return 1;
}

int SearchableBxNamedObjectList::InsertAtAbsolutePosMakeUniqueNameIfExist(int32_t pos, const char* name, void* data,
                                                                          int* ok)
{
    // The name is made unique before the insertion, while the list does not yet hold the new entry
    // that it would otherwise collide with.
    std::string unique = MakeUniqueName(name);
    return InsertAtAbsolutePosWithLog(pos, unique.c_str(), data, ok, 0, nullptr);
}

// Returns the name really given to the new entry, which can differ from the one asked for, or null
// when nothing was inserted. The pointer comes from the entry itself, not from the local string,
// which ends with this call.
char* SearchableBxNamedObjectList::InsertAtAbsolutePosMakeUniqueNameIfExistReturnAccept(int32_t pos,
                                                                                       const char* name,
                                                                                       void* data, int* ok)
{
    // A null or empty name is replaced by "Var" first, so that the unique name is built on a
    // visible text.
    std::string unique = MakeUniqueName(name && name[0] ? name : "Var");
    BxNamedObject* made = nullptr;
    if (!InsertAtAbsolutePosWithLog(pos, unique.c_str(), data, ok, 1, &made) || !made) return nullptr;
    return ChangeNULLToPointerToEmpty(made->Name());
}

int SearchableBxNamedObjectList::InsertMakeUniqueNameIfExist(const char* name, void* data, int* ok)
{
    std::string unique = MakeUniqueName(name);
    return Insert(unique.c_str(), data, ok);
}

char* SearchableBxNamedObjectList::InsertMakeUniqueNameIfExistReturnAccept(const char* name, void* data, int* ok)
{
    std::string unique = MakeUniqueName(name);
    if (!Insert(unique.c_str(), data, ok)) return nullptr;
    // The name is read back from last, which relies on Insert putting the new entry at the end of
    // the chain.
    return ChangeNULLToPointerToEmpty(last->Name());
}

// Moves by copying: the old entry is marked, a new one with the same name and data is inserted
// behind the target, and the sweep removes the marked one. The moved item is therefore a different
// BxNamedObject afterwards, and pointers to the old one must not be kept.
int SearchableBxNamedObjectList::MoveFirstObjectBehindSecond(int32_t from, int32_t to)
{
    Changed();
    if (from < 0 || from >= count || to < 0 || to >= count) return 0;
    // The entry already stands directly behind the target.
    if (from == to + 1) return 1;
    int32_t before = count;
    BxNamedObject* moving = EntryAtAbsolutePos(from);
    if (!moving) return 0;
    moving->MarkItemForDeletion();
    int ok = 1;
    // Position to + 1 is meant in the numbering before the removal. In A B C D E with from = 1 and
    // to = 3, the copy goes to 4, giving A B C D B E, and the sweep then leaves A C D B E.
    if (!InsertAtAbsolutePos(to + 1, moving->Name(), moving->data, &ok)) {
        // The entry stays where it was and must not be deleted by a later sweep.
        moving->Clear_ItemMarkedForDeleteionFlag();
        SendCharMessage("@&&rt mem er");
        return 0;
    }
    int result = DeleteAllItemsMarkedForDeletion();
    // One entry came and one should have gone. Another count means that the sweep did not take
    // just the marked entry, for instance because others had been marked before the call.
    if (count != before) {
        SendCharMessage("@ *** oqw89");
        return 0;
    }
    return result;
}

// ---------------------------------------------------------------- names

int SearchableBxNamedObjectList::CanWeChangeTextAbsolutePos(int32_t pos, const char* wanted, char* result,
                                                            size_t size)
{
    if (pos < 0 || pos >= count) {
        SendCharMessage("Index err 1");
        return 0;
    }
    if (!absoluteIndex && !CreateAbsolutePosObjectList()) return 0;
    const char* base = wanted ? wanted : "";
    std::string accepted = base;
    // If the search finds the wanted name at pos itself, the entry already has it and no suffix is
    // needed.
    if (DoesItExistReturnAbsolutePos(base) != pos) {
        for (int k = 1;; ++k) {
            int32_t p = DoesItExistReturnAbsolutePos(accepted.c_str());
            if (p < 0) break;
            // An entry equal only once style marks are ignored leaves the name free.
            if (strcmpCOMPAREUPPERCASEXCACT(ChangeNULLToPointerToEmpty(EntryAtAbsolutePos(p)->Name()),
                                            accepted.c_str()) != 0)
                break;
            // The suffix is put on the wanted name and not on the last attempt, so the tries are
            // "x_1", "x_2" and never "x_1_2".
            accepted = std::string(base) + "_" + std::to_string(k);
        }
    }
    if (!result || size == 0) return 0;
    // The name and its terminator must both fit. A name that is too long is not cut, since a
    // shortened one could be taken again; the result is made empty instead.
    if (accepted.size() >= size) {
        result[0] = 0;
        return 0;
    }
    std::memcpy(result, accepted.c_str(), accepted.size() + 1);
    return 1;
}

int SearchableBxNamedObjectList::CanWeChangeTextAbsolutePos(int32_t pos, const char* wanted, char* result)
{
    // SIZE_MAX switches the length test off, so the caller's buffer must hold the wanted name, the
    // suffix and the terminator.
    return CanWeChangeTextAbsolutePos(pos, wanted, result, SIZE_MAX);
}

// Works in rounds: sort, flag each entry equal to its neighbour before it, rename the flagged
// ones, and sort again until a round flags nothing. The first entry of each equal group in sorted
// order keeps its name in that round. It stops early when a sort or a renaming fails, and names
// changed up to then stay changed.
void SearchableBxNamedObjectList::EnsureAllNamesAreUnique()
{
    Changed();
    if (!SortObjectList()) return;
    // Renamed entries leave the index out of order until it is sorted again.
    ForgetDistinctOrder();
    std::vector<uint8_t> flagged(static_cast<size_t>(count));
    // The number runs on over groups and rounds. A new name can meet an existing one, which is why
    // one round may not do: "a", "a", "a_1" becomes "a", "a_1", "a_1", and the next round makes
    // one of these "a_1_2".
    int k = 1;
    for (;;) {
        bool any = false;
        for (int32_t i = 0; i < count; ++i) flagged[i] = 0;
        // All flags are set before anything is renamed, because a renamed entry would no longer
        // compare equal to the neighbour behind it.
        for (int32_t i = 1; i < count; ++i)
            if (CompareSlots(i, i - 1) == 0) flagged[i] = 1, any = true;
        if (!any) return;
        for (int32_t i = 0; i < count; ++i) {
            if (!flagged[i]) continue;
            BxNamedObject* e = sortedIndex[i];
            std::string renamed = std::string(ChangeNULLToPointerToEmpty(e->Name())) + "_" + std::to_string(k++);
            if (!RenameEntry(e, renamed.c_str())) return;
        }
        if (!SortObjectList()) return;
    }
}

void SearchableBxNamedObjectList::DeleteAllDuplicatesCompareUppercase()
{
    // The choice below compares the position fields, so they must be up to date first.
    SettlePositions();
    Changed();
    if (!SortObjectList()) return;
    // Marks left from before would take first occurrences with the duplicates: this
    // operation removes duplicates only, so it starts from no marks. Then in every pair
    // of equal neighbours one still unmarked entry is chosen, the later inserted when
    // it can be, and a group of k equal names loses exactly k - 1 entries.
    for (int32_t i = 0; i < count; ++i) sortedIndex[i]->Clear_ItemMarkedForDeleteionFlag();
    for (int32_t f = 0; f + 1 < count; ++f) {
        BxNamedObject* a = sortedIndex[f];
        BxNamedObject* b = sortedIndex[f + 1];
        if (CompareSlots(f, f + 1) != 0) continue;
        BxNamedObject* chosen;
        // With equal names at positions 2, 7, 5 in sorted order, the first pair marks 7. In the
        // second pair 7 is already marked, so 5 is marked as well and 2 remains.
        if (a->position < b->position) chosen = b->IsItemMarkedForDeletion() ? a : b;
        else chosen = a->IsItemMarkedForDeletion() ? b : a;
        chosen->MarkItemForDeletion();
    }
    DeleteAllItemsMarkedForDeletion();
}

// Only sets marks and deletes nothing; marks from before are left in place. In each group of equal
// names the entry with the lowest position stays unmarked, whatever its place within the sorted
// group.
void SearchableBxNamedObjectList::TagAllDuplicateUCaseCompareNamesExceptTheAbsoluteFirstForDeletion()
{
    SettlePositions();
    if (!SortObjectList()) return;
    int32_t start = 0;
    while (start < count) {
        int32_t end = start;
        while (end + 1 < count && CompareSlots(start, end + 1) == 0) ++end;
        if (end > start) {
            int32_t earliest = start;
            for (int32_t i = start + 1; i <= end; ++i)
                if (sortedIndex[i]->position < sortedIndex[earliest]->position) earliest = i;
            for (int32_t i = start; i <= end; ++i)
                if (i != earliest) sortedIndex[i]->MarkItemForDeletion();
        }
        // The next group begins behind this one, so each entry belongs to one group only.
        start = end + 1;
    }
}

// Steps through a run of equal entries in an array where equal ones stand side by side. The caller
// starts with *j = i and repeats while the answer is 1. For the names a, a, b and i = 0, the first
// call moves *j to 1, and the second answers 0 and leaves it there, on the last equal entry.
int SearchableBxNamedObjectList::NextItemIsEqualCompUpper(int32_t i, int32_t* j, BxNamedObject** array, int32_t n)
{
    // A *j of -1 is allowed and makes the first entry of the array the next one to be compared.
    if (!j || !array || i < 0 || i >= n || *j < -1) return 0;
    CheckKeyMarks();
    if (*j < n - 1 && CompareEntries(array[i], array[*j + 1]) == 0) {
        ++*j;
        return 1;
    }
    return 0;
}

void SearchableBxNamedObjectList::StripOffAnyTrailingCharsAndCharAfterCharForAllVars(char c)
{
    Changed();
    // The index is ordered by name, so it cannot be kept when names change.
    DropSortedIndex();
    for (BxNamedObject* e = first; e; e = e->next) {
        if (!e->Name() || !std::strrchr(e->Name(), c)) continue;
        std::string text(e->Name());
        // The string is cut in place at the last c, so "a.b.c" with '.' becomes "a.b". The
        // std::string does not learn its new length, so the result has to be read through c_str().
        StripOffAllCharsFromAndIncludingLastOccurenceOfCharInString(text.data(), c);
        if (!e->ChangeName(text.c_str())) return;
    }
}

void SearchableBxNamedObjectList::TranslateAllTextFromOldEncodingToUTF8()
{
    Changed();
    DropSortedIndex();
    for (BxNamedObject* e = first; e; e = e->next) {
        if (!e->Name()) continue;
        char* text = CreateNewCharStringFromCharString(e->Name());
        if (!text) continue;
        // The recoding gets the address of the pointer and may put another buffer there, so the
        // delete below frees whatever text points to afterwards. If the recoding fails, the entry
        // keeps its name.
        if (RecodeCStringFromCurrentTrueMachineEncodingToUTF8(&text)) e->ChangeName(text);
        delete[] text;
    }
}

// One pass finds the largest number of decimals and a second brings the names up to it: "1", "2.5"
// and "3.25" become "1.00", "2.50" and "3.25". Names that are no numbers stay as they are.
void SearchableBxNamedObjectList::TryeToMakeAllEntriesInTheListHavingTheSameNumDecimalsFromMax()
{
    Changed();
    DropSortedIndex();
    if (!absoluteIndex && !CreateAbsolutePosObjectList()) return;
    // Starting from 0 keeps the -1 of names that are no numbers out of the maximum.
    int most = 0;
    for (int32_t i = 0; i < count; ++i) {
        int d = absoluteIndex[i]->GetTheNumberOfDecimals();
        if (d > most) most = d;
    }
    for (int32_t i = 0; i < count; ++i) absoluteIndex[i]->EnsureThisNumberOfDecimals(most);
}

// ---------------------------------------------------------------- reordering

int SearchableBxNamedObjectList::ReOrderAccordingToThisIPList(const int32_t* order)
{
    SettlePositions();
    Changed();
    if (!order || count == 0) return 0;
    // Every value must be in range and occur once. With count values that makes a permutation, so
    // no entry can be lost or linked twice.
    std::vector<uint8_t> seen(static_cast<size_t>(count), 0);
    for (int32_t k = 0; k < count; ++k) {
        if (order[k] < 0 || order[k] >= count || seen[order[k]]) return 0;
        seen[order[k]] = 1;
    }
    if (!absoluteIndex && !CreateAbsolutePosObjectList()) return 0;
    BxNamedObject** reordered = new (std::nothrow) BxNamedObject*[static_cast<size_t>(count)];
    if (!reordered) return 0;
    // All that can fail lies before this line, so a refused call leaves the order of the list
    // untouched.
    DropSortedIndex();
    for (int32_t k = 0; k < count; ++k) reordered[k] = absoluteIndex[order[k]];
    delete[] absoluteIndex;
    absoluteIndex = reordered;
    RelinkFromAbsoluteIndex();
    // The cursor stays on its entry, whose position may have changed with the relinking.
    if (cursor) cursorPosition = cursor->position;
    return 1;
}

int SearchableBxNamedObjectList::InvertTheAbsoluteOrderInList()
{
    Changed();
    DropSortedIndex();
    if (!absoluteIndex && !CreateAbsolutePosObjectList()) return 0;
    // Swaps from both ends towards the middle; with an odd count the middle entry stays. Relinking
    // then makes the chain follow the index.
    for (int32_t i = 0, j = count - 1; i < j; ++i, --j) {
        BxNamedObject* t = absoluteIndex[i];
        absoluteIndex[i] = absoluteIndex[j];
        absoluteIndex[j] = t;
    }
    RelinkFromAbsoluteIndex();
    cursor = first;
    cursorPosition = 0;
    return 1;
}

// Sorts only the sorted index, by values[position]; the chain and the positions do not change. The
// array needs one value for each entry, in list order.
int SearchableBxNamedObjectList::SortObjectListAccordingToDFPArray(const double* values)
{
    SettlePositions();
    Changed();
    if (count == 0 || !values) return 0;
    BxNamedObject** index = NewChainOrderIndex();
    if (!index) return 0;
    // The list takes the index over before it is sorted, and the sort then works in place on the
    // same array.
    TakeSortedIndex(index);
    ShellSortEntryIndex(index, count, [values](const BxNamedObject* a, const BxNamedObject* b) {
        return values[a->position] > values[b->position];
    });
    return 1;
}

// ---------------------------------------------------------------- groups

int32_t* SearchableBxNamedObjectList::CreateListOfUniqueGroupsMinusOneDuplicates(int32_t* positions, int32_t n,
                                                                                 const char* separator,
                                                                                 int32_t* resultCount)
{
    if (!positions || n <= 0 || !separator) return nullptr;
    if (!absoluteIndex && !CreateAbsolutePosObjectList()) return nullptr;
    // All positions are checked before the first one is changed, so a bad one leaves the array as
    // it was.
    for (int32_t k = 0; k < n; ++k)
        if (positions[k] != -1 && (positions[k] < 0 || positions[k] >= count)) return nullptr;
    std::vector<std::string> groups(static_cast<size_t>(n));
    std::vector<uint8_t> hasGroup(static_cast<size_t>(n), 0);
    for (int32_t k = 0; k < n; ++k)
        if (positions[k] != -1) hasGroup[k] = GroupOf(absoluteIndex[positions[k]]->Name(), separator[0], &groups[k]);
    for (int32_t k = 0; k < n; ++k) {
        if (positions[k] == -1) continue;
        if (!hasGroup[k]) {
            positions[k] = -1;
            continue;
        }
        for (int32_t m = k + 1; m < n; ++m) {
            if (positions[m] == -1) continue;
            if (!hasGroup[m] || strcmpUpper(groups[k].c_str(), groups[m].c_str()) == 0) positions[m] = -1;
        }
    }
    int32_t left = 0;
    for (int32_t k = 0; k < n; ++k)
        if (positions[k] != -1) ++left;
    if (left == 0) return nullptr;
    int32_t* kept = new (std::nothrow) int32_t[static_cast<size_t>(left)];
    if (!kept) return nullptr;
    int32_t j = 0;
    for (int32_t k = 0; k < n; ++k)
        if (positions[k] != -1) kept[j++] = positions[k];
    // The number is written only on success; with a null result it keeps the caller's old value.
    if (resultCount) *resultCount = left;
    return kept;
}

// Looks up the names made of the group of the entry at pos, the separator and each member:
// "axis.min" with "max" and "step" searches for "axis.max" and "axis.step". The result holds n
// positions in the order of members and is freed by the caller with delete[]. It is all or
// nothing: one missing name gives null.
int32_t* SearchableBxNamedObjectList::CreateLongListOfGroupMembers(int32_t pos, const char* separator, char** members,
                                                                   int32_t n)
{
    if (n <= 0 || !members || !separator || pos < 0 || pos >= count) return nullptr;
    if (!absoluteIndex && !CreateAbsolutePosObjectList()) return nullptr;
    std::string group;
    if (!GroupOf(absoluteIndex[pos]->Name(), separator[0], &group)) return nullptr;
    int32_t* found = new (std::nothrow) int32_t[static_cast<size_t>(n)];
    if (!found) return nullptr;
    for (int32_t k = 0; k < n; ++k) {
        // The group was split off at the first character of separator, but the names are joined
        // with the whole string.
        std::string name = group + separator + (members[k] ? members[k] : "");
        found[k] = DoesItExistReturnAbsolutePosBinarySearch(name.c_str());
        if (found[k] < 0) {
            delete[] found;
            return nullptr;
        }
    }
    return found;
}

// ---------------------------------------------------------------- derived lists

SearchableBxNamedObjectList* SearchableBxNamedObjectList::CreateCloneNameListIgnoreAssociatedData()
{
    // Null stands for an empty list as well as for a failure. The caller owns the clone, which has
    // the names in chain order and no data.
    if (count == 0) return nullptr;
    auto* clone = new (std::nothrow) SearchableBxNamedObjectList;
    if (!clone) return nullptr;
    int ok = 1;
    for (BxNamedObject* e = first; e; e = e->next) {
        if (!clone->Insert(e->Name(), nullptr, &ok)) {
            delete clone;
            return nullptr;
        }
    }
    return clone;
}

// Gives the names in sorted order, without data, in a new list that the caller owns.
SearchableBxNamedObjectList* SearchableBxNamedObjectList::CreateListOfAllUniqueItems()
{
    if (count == 0 || !SortObjectList()) return nullptr;
    auto* unique = new (std::nothrow) SearchableBxNamedObjectList;
    if (!unique) return nullptr;
    int ok = 1;
    const char* previous = nullptr;
    for (int32_t i = 0; i < count; ++i) {
        const char* name = ChangeNULLToPointerToEmpty(sortedIndex[i]->Name());
        // This compares byte by byte, so names that differ only in case are both kept. Comparing
        // with the previous name is enough because the index brings equal names together.
        if (previous && std::strcmp(previous, name) == 0) continue;
        if (!unique->Insert(name, nullptr, &ok)) {
            delete unique;
            return nullptr;
        }
        previous = name;
    }
    return unique;
}

// Splits a text into plain and styled runs, where a styled run is start mark, token, content, end
// mark. Entry k of the result has its kind in kinds[k]: the token, or a blank for plain text. With
// the default marks and H an accepted token, "ab!Hcd;ef" gives "ab", "cd", "ef" and the kinds
// blank, H, blank. Null means no start mark, a text of three bytes or fewer, or a failure.
SearchableBxNamedObjectList* CreateVectorOfSubstringsForAllRuns(const char* text, char* kinds, size_t kindsSize)
{
    if (!text || !kinds || std::strlen(text) <= 3) return nullptr;
    const char startMark = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenStart : '!';
    const char endMark = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenEnd : ';';
    // The working copy, pilcrows as blanks; labels of any length are split whole.
    std::string copy;
    for (size_t i = 0; text[i]; ++i) {
        // C2 B6 is the pilcrow in UTF-8. Looking one byte ahead stays within the text, because at
        // worst it reads the terminator.
        if (static_cast<unsigned char>(text[i]) == 0xC2 && static_cast<unsigned char>(text[i + 1]) == 0xB6) {
            copy += ' ';
            ++i;
        } else {
            copy += text[i];
        }
    }
    if (copy.find(startMark) == std::string::npos) return nullptr;

    auto* runs = new (std::nothrow) SearchableBxNamedObjectList;
    if (!runs) return nullptr;
    size_t runCount = 0;
    auto addRun = [&](const std::string& run, char kind) {
        int ok = 1;
        // A run for which kinds has no room makes the whole call fail rather than being dropped.
        if (runCount >= kindsSize || !runs->Insert(run.c_str(), nullptr, &ok)) return false;
        kinds[runCount++] = kind;
        return true;
    };
    const size_t length = copy.size();
    std::string plain;
    size_t i = 0;
    // A styled run takes at least four bytes, so fewer than four left can only be plain text.
    while (i + 3 < length) {
        if (copy[i] == startMark && OKInternalTextStyleToken(copy[i + 1])) {
            // The search begins behind the first content byte, so the content is never empty.
            // Without an end mark, the start mark is treated as plain text.
            size_t end = copy.find(endMark, i + 3);
            if (end != std::string::npos) {
                if (!plain.empty() && !addRun(plain, ' ')) {
                    delete runs;
                    return nullptr;
                }
                plain.clear();
                if (!addRun(copy.substr(i + 2, end - i - 2), copy[i + 1])) {
                    delete runs;
                    return nullptr;
                }
                i = end + 1;
                continue;
            }
        }
        plain += copy[i++];
    }
    if (i < length) plain.append(copy, i, std::string::npos);
    // The last plain run is added even when it is empty, so a text that ends with a styled run
    // gives an empty plain run at the end, and kinds needs room for it.
    if (!addRun(plain, ' ')) {
        delete runs;
        return nullptr;
    }
    return runs;
}

SearchableBxNamedObjectList* CreateVectorOfSubstringsForAllRuns(const char* text, char* kinds)
{
    // Without a size the caller must provide a kinds array with room for every run, the closing
    // plain one included.
    return CreateVectorOfSubstringsForAllRuns(text, kinds, SIZE_MAX);
}
