// Column storage of the worksheet model.
#include "model/worksheet/SheetVariableObject.h"

#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/NumericVectors.h"
#include "model/worksheet/TextValueColumn.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/StringUtilities.h"
#include "foundation/text/TextEncodings.h"
#include "model/worksheet/BigEndianBuffer.h"
#include "platform/core/TextConversion.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <new>
#include <strings.h>
#include <string>
#include <vector>

namespace {
// Null stands for a size of zero or less as well as for a failed allocation, so callers that may
// ask for no slots test the size along with the pointer.
double* NewUndefinedArray(int32_t slots)
{
    if (slots <= 0) return nullptr;
    double* a = new (std::nothrow) double[static_cast<size_t>(slots)];
    if (a) std::fill(a, a + slots, UNDEFINED_VALUE);
    return a;
}
} // namespace

size_t StoredTextValueLength(const char* text)
{
    if (!text) return 0;
    size_t n = std::strlen(text);
    // Texts up to the limit keep their full length in bytes; a longer one is cut by UTF8CutLength,
    // which gets the limit as its upper bound.
    if (n <= kMaximumTextValueLength) return n;
    return UTF8CutLength(std::string_view(text, n), kMaximumTextValueLength);
}

// ---- construction --------------------------------------------------------------------------

BXSheetVariableObject::BXSheetVariableObject(int32_t initial, int32_t growthSlots, VariableDescription* d, int* ok)
    : initialAllocation(initial < 2 ? 2 : initial), growth(growthSlots < 0 ? 0 : growthSlots)
{
    // The description passed in is used up: its contents are swapped into the member and the
    // object is deleted, so the caller must not touch or free it afterwards.
    if (d) {
        description.Swap(*d);
        delete d;
    }
    if (ok) *ok = 1;
}

// The cast picks the other constructor by its pointer type; the description then keeps its own
// starting state until the type is set in the body. Any subtype other than text and bytes becomes
// numbers.
BXSheetVariableObject::BXSheetVariableObject(int32_t initial, int32_t growthSlots, BXSubVariableType subType, int* ok)
    : BXSheetVariableObject(initial, growthSlots, static_cast<VariableDescription*>(nullptr), ok)
{
    if (subType == kBXSubText) description.SetVariableType(kBXText, kBXSubText);
    else if (subType == kBXSubBytes) description.SetVariableType(kBXNumber, kBXSubBytes);
    else description.SetVariableType(kBXNumber, kBXSubNumbers);
}

BXSheetVariableObject::~BXSheetVariableObject()
{
    // A column should hold just the storage that its subtype names. The switch only logs a breach
    // of that rule; whatever is there is freed below in every case, and deleting null does
    // nothing.
    switch (GetVariableSubType()) {
    case kBXSubNumbers:
        if (texts) SendCharMessage("TheTextValues should be NULL");
        if (bytes) SendCharMessage("Unsign char should be NULL");
        break;
    case kBXSubBytes:
        if (numbers) SendCharMessage("TheDFPValues should be NULL");
        if (texts) SendCharMessage("TheTextValues should be NULL");
        break;
    case kBXSubText:
        if (numbers) SendCharMessage("TheDFPValues should be NULL");
        if (bytes) SendCharMessage("Unsign char should be NULL");
        break;
    default:
        SendCharMessage("Wrong Subtype");
        break;
    }
    delete[] numbers;
    delete[] bytes;
    delete texts;
    delete valueColors;
}

int BXSheetVariableObject::PopulateVariableDescriptionFromBuffer(char* buffer)
{
    Changed();
    // Half of the largest size_t stands for "no limit known", so the caller must pass a complete
    // block. The same holds for the other two calls without a length.
    return PopulateVariableDescriptionFromBuffer(buffer, static_cast<size_t>(-1) / 2);
}

int BXSheetVariableObject::PopulateVariableDescriptionFromBufferNew2_0(char* buffer)
{
    Changed();
    return PopulateVariableDescriptionFromBufferNew2_0(buffer, static_cast<size_t>(-1) / 2);
}

int BXSheetVariableObject::PopulateVariableDescriptionFromBuffer(const char* buffer, size_t length)
{
    Changed();
    int ok = 0;
    VariableDescription read(buffer, length, &ok);
    // The description that was read replaces the old one whatever the result says, so a caller has
    // to look at the returned value before relying on it.
    description.Swap(read);
    return ok;
}

int BXSheetVariableObject::PopulateVariableDescriptionFromBufferNew2_0(const char* buffer, size_t length)
{
    Changed();
    int ok = 0;
    // The extra 0 selects the constructor for the other layout of the description; the rest goes
    // as in the function above.
    VariableDescription read(buffer, length, 0, &ok);
    description.Swap(read);
    return ok;
}

int BXSheetVariableObject::LoadTheDataFromBuffer(char* buffer)
{
    Changed();
    return LoadTheDataFromBuffer(buffer, static_cast<size_t>(-1) / 2);
}

// The block is a 32-bit count followed by the values. On a count that cannot be right, or when
// memory runs out, it returns 0 with the old values still in place, since the new storage is
// complete before the old is deleted.
int BXSheetVariableObject::LoadTheDataFromBuffer(const char* buffer, size_t length)
{
    Changed();
    if (!buffer) return 0;
    BigEndianReader r(buffer, length);
    int32_t n = 0;
    if (!r.I32(&n) || n < 0) return 0;
    if (IsNumbers()) {
        // Eight bytes a number are checked against what is left before anything is allocated, so a
        // wrong count cannot ask for a huge array. The product is formed in 64 bits, where it
        // cannot overflow.
        if (static_cast<uint64_t>(n) * 8 > r.Left()) return 0;
        if (n == 0) {
            // A column that never held a value stays without storage, so that it is
            // written again as it was read (r = 0).
            delete[] numbers;
            numbers = nullptr;
            allocated = 0;
            capacity = 0;
            largestIndex = -1;
            return 1;
        }
        // The sum is formed in 64 bits first, because n + growth in 32 bits could overflow.
        if (static_cast<int64_t>(n) + growth > 0x7FFFFFFF) return 0;
        double* a = NewUndefinedArray(n + growth);
        if (!a && n + growth > 0) return 0;
        r.F64s(a, static_cast<size_t>(n));
        delete[] numbers;
        numbers = a;
        allocated = n + growth;
        capacity = n + growth;
        largestIndex = n - 1;
        // The array was made with growth spare slots; the clean-up trims these and any undefined
        // values at the end.
        CleanYourself();
        return 1;
    }
    if (IsText()) {
        // Each entry takes at least its 2-byte length.
        if (static_cast<uint64_t>(n) * 2 > r.Left()) return 0;
        int ok = 0;
        TextValueColumn* list = new (std::nothrow)
            TextValueColumn(n, buffer + 4, length - 4, &ok);
        if (!list) return 0;
        if (!ok || list->Howmany() != n) {
            delete list;
            return 0;
        }
        delete texts;
        texts = list;
        capacity = n;
        largestIndex = n - 1;
        return 1;
    }
    return 0;
}

// A column loaded from a file is trimmed as CleanYourself trims it: to four slots past the
// last defined value (and a largest index one past it), unless that saves nothing. The
// trimmed size is never more than n + 4, so the storage is made that large once and the
// trim only lowers the capacity, never copying a large column again.
namespace {
int32_t LoadedNumberSlots(int32_t n, int32_t growth) { return n + std::min(std::max(growth, 0), 4); }
} // namespace

// Gives storage for a reader to fill and then hand to AdoptNumberStorage. The first n slots hold
// nothing defined until the reader writes them; only the slots past n are set. With n = 1000 and a
// growth of 100 it has 1004 slots, with a growth of 0 exactly 1000.
double* BXSheetVariableObject::NewNumberStorage(int32_t n, bool pagesNow) const
{
    if (!IsNumbers() || n <= 0 || static_cast<int64_t>(n) + growth > 0x7FFFFFFF) return nullptr;
    const int32_t slots = LoadedNumberSlots(n, growth);
    double* a = new (std::nothrow) double[static_cast<size_t>(slots)];
    if (!a) return nullptr;
    // A file's column is read straight into it: its pages are had at once.
    if (pagesNow) ReadyLargeArrayForWriting(a, static_cast<size_t>(slots) * sizeof(double));
    else AdviseLargeArrayForWriting(a, static_cast<size_t>(slots) * sizeof(double));
    std::fill(a + n, a + slots, UNDEFINED_VALUE);
    return a;
}

// Takes over an array from NewNumberStorage once its n values are in. The array belongs to the
// column from the call on, even when 0 is returned, as it is then deleted here; the caller must
// not free it.
int BXSheetVariableObject::AdoptNumberStorage(double* storage, int32_t n)
{
    Changed();
    if (!storage || !IsNumbers() || n <= 0 || static_cast<int64_t>(n) + growth > 0x7FFFFFFF || growth < 0) {
        delete[] storage;
        return 0;
    }
    const int32_t full = n + growth;   // the capacity a load gives before the trim
    int32_t last = n - 1;
    while (last >= 0 && storage[last] == UNDEFINED_VALUE) --last;
    // A column without one defined value still counts one slot, so k is at least 1, as in
    // CleanYourself.
    const int32_t k = last >= 0 ? last + 1 : 1;
    // CleanYourself trims only if the last slot is undefined. In a full-sized array that is so
    // when there are spare slots, or when the values themselves end undefined; this works it out
    // without such an array.
    const bool endsUndefined = growth > 0 || last < n - 1;
    delete[] numbers;
    numbers = storage;
    allocated = LoadedNumberSlots(n, growth);
    if (!endsUndefined || k + 4 >= full) {
        capacity = full;   // no trim: then full <= n + 4 is what was made
        largestIndex = n - 1;
    } else {
        // With n = 1000, a growth of 100 and the last defined value at 899, k is 900, so the
        // capacity becomes 904 and the largest index 900, while allocated stays at 1004.
        // GrowNumbers can later use the slots between the two.
        capacity = k + 4;
        largestIndex = k;
    }
    return 1;
}

int32_t BXSheetVariableObject::GetLargestNumberOfObjectIndexSetInVariable()
{
    // The text list can change its length by itself, so for texts the index is worked out again at
    // each call; for other columns the stored one is right.
    if (IsText()) largestIndex = texts ? texts->Howmany() - 1 : -1;
    return largestIndex;
}

// Cuts the undefined tail of a number column down to four spare slots. A last slot that holds a
// value means there is no tail, and the column is left alone.
void BXSheetVariableObject::CleanYourself()
{
    Changed();
    if (!IsNumbers() || !numbers || capacity <= 0 || numbers[capacity - 1] != UNDEFINED_VALUE) return;
    int32_t last = capacity - 1;
    while (last >= 0 && numbers[last] == UNDEFINED_VALUE) --last;
    // With a capacity of 1100 and the last value at 899, k is 900: 904 slots are kept and the
    // largest index becomes 900, one past the last value.
    int32_t k = last >= 0 ? last + 1 : 1;
    if (k + 4 >= capacity) return;
    double* a = new (std::nothrow) double[static_cast<size_t>(k + 4)];
    // Failing to get the smaller array costs nothing but the saving: the column goes on with the
    // larger one.
    if (!a) return;
    std::memcpy(a, numbers, sizeof(double) * static_cast<size_t>(k + 4));
    delete[] numbers;
    numbers = a;
    allocated = k + 4;
    capacity = k + 4;
    largestIndex = k;
}

// ---- storage growth --------------------------------------------------------------------------

// The column's capacity (what it reports, what its file trims against) grows to the
// slots asked for, exactly as it always has; the storage beneath grows by half again at
// least, so that rows added one at a time cost no more than their number.
int BXSheetVariableObject::GrowNumbers(int32_t slots)
{
    if (slots <= capacity && numbers) return 1;
    if (numbers && slots <= allocated) {
        // Slots between the capacity and the allocated size may hold old values, for instance
        // after a trim on loading, so they are made undefined before they come into use.
        std::fill(numbers + std::max(capacity, 0), numbers + slots, UNDEFINED_VALUE);
        capacity = slots;
        return 1;
    }
    // With capacity and storage at 100 and 102 slots asked for, 150 are made and the capacity is
    // 102; a later request for 110 then needs no new array.
    int64_t room = std::max<int64_t>(slots, static_cast<int64_t>(capacity) + capacity / 2);
    // Where half as much again would pass the 32-bit limit, just the slots asked for are made.
    if (room > 0x7FFFFFFF) room = slots;
    double* a = NewUndefinedArray(static_cast<int32_t>(room));
    if (!a) return 0;
    if (numbers) std::memcpy(a, numbers, sizeof(double) * static_cast<size_t>(std::min(capacity, slots)));
    delete[] numbers;
    numbers = a;
    allocated = static_cast<int32_t>(room);
    capacity = slots;
    return 1;
}

// Hands a finished array to a column that has none. On 0 the array still belongs to the caller,
// which is the opposite of AdoptNumberStorage.
int BXSheetVariableObject::AdoptDFPValues(double* values, int32_t slots, int32_t largest)
{
    Changed();
    if (!IsNumbers() || numbers || !values || slots <= 0 || largest < 0 || largest >= slots) return 0;
    numbers = values;
    allocated = slots;
    capacity = slots;
    largestIndex = largest;
    return 1;
}

// Moves the whole text list by its pointer, with no text copied. The receiver must not have a list
// yet, and the giver ends as an empty column. Both change stamps advance, since both columns
// change.
int BXSheetVariableObject::TakeTheTextsOf(BXSheetVariableObject* from)
{
    if (!from || from == this || !IsText() || !from->IsText() || texts) return 0;
    Changed();
    from->Changed();
    texts = from->texts;
    from->texts = nullptr;
    RefreshTextCapacity();
    from->RefreshTextCapacity();
    if (from->largestIndex > largestIndex) largestIndex = from->largestIndex;
    from->largestIndex = -1;
    return 1;
}

int BXSheetVariableObject::EnsureTextList()
{
    if (texts) return 1;
    texts = new (std::nothrow) TextValueColumn();
    return texts ? 1 : 0;
}

void BXSheetVariableObject::RefreshTextCapacity()
{
    capacity = texts ? texts->Howmany() : 0;
}

// Appends empty entries up to the given count; a failure part-way removes what was
// appended, so the column keeps its old list and texts.
int BXSheetVariableObject::GrowTexts(int32_t entries)
{
    if (!EnsureTextList()) return 0;
    int32_t before = texts->Howmany();
    while (texts->Howmany() < entries) {
        // Either a false return or a cleared ok counts as a failure to add the entry.
        int ok = 0;
        if (!texts->Insert("", &ok) || !ok) {
            while (texts->Howmany() > before) texts->DeleteObjectAbsolutePos(texts->Howmany() - 1);
            RefreshTextCapacity();
            return 0;
        }
    }
    RefreshTextCapacity();
    return 1;
}

// ---- values ------------------------------------------------------------------------------------

double BXSheetVariableObject::TextAsNumber(const char* text)
{
    double v = UNDEFINED_VALUE;
    if (!text || !text[0]) return UNDEFINED_VALUE;
    if (!LegalFloatingPointValue(text, &v)) return UNDEFINED_VALUE;
    return v;
}

double BXSheetVariableObject::GetDFPValue(int32_t position)
{
    // Positions outside the column are not an error: they read as undefined, and so callers can
    // walk over rows the column does not reach.
    if (position < 0 || position > largestIndex) return UNDEFINED_VALUE;
    switch (GetVariableSubType()) {
    case kBXSubNumbers:
        return numbers && position < capacity ? numbers[position] : UNDEFINED_VALUE;
    case kBXSubBytes:
        // In a byte column 255 marks a missing value, so the values run from 0 to 254.
        return bytes && position < capacity && bytes[position] != 255 ? bytes[position] : UNDEFINED_VALUE;
    case kBXSubText:
        return texts && position < texts->Howmany() ? TextAsNumber(texts->GetPointerToTextAbsolutePos(position))
                                                    : UNDEFINED_VALUE;
    default:
        return UNDEFINED_VALUE;
    }
}

uint64_t BXSheetVariableObject::GetChangeStamp() const
{
    // The texts can be reached and changed through GetPointerToTextValues: the later stamp counts.
    const uint64_t own = changeStamp, ofTexts = texts ? texts->GetChangeStamp() : 0;
    return own > ofTexts ? own : ofTexts;
}

double BXSheetVariableObject::GetDFPValueInDefaultUnit(int32_t position)
{
    double v = GetDFPValue(position);
    BXNumericUnitType type = 0;
    BXNumericUnit unit = 0;
    double multiplier = 1;
    description.GetVariableUnit(&type, &unit, &multiplier);
    // Type 0 means that the column has no unit. The undefined value is held back from the
    // conversion, which could otherwise turn it into an ordinary number.
    if (type != 0 && v != UNDEFINED_VALUE && TheGlobalApplicationClass)
        v = TheApplicationUserData()->TranslateDFPvalueToDefaultUnit(type, unit, multiplier, v);
    return v;
}

int BXSheetVariableObject::StoreNumberAsText(int32_t position, double value)
{
    char text[64];
    ::realtostr(text, sizeof text, value);
    return SetTextValue(position, text);
}

// Writes one value and makes room if needed. A text column takes the number as text but refuses
// the undefined value; SetDFPValues, by contrast, stores that as an empty text.
int BXSheetVariableObject::SetDFPValue(int32_t position, double value)
{
    Changed();
    if (position < 0) return 0;
    if (IsText()) {
        if (value == UNDEFINED_VALUE) {
            SendCharMessage("Wrong type my friend");
            return 0;
        }
        return StoreNumberAsText(position, value);
    }
    if (!IsNumbers()) {
        SendCharMessage("Wrong type my friend");
        return 0;
    }
    if (numbers && position < capacity) {
        numbers[position] = value;
        if (position > largestIndex) largestIndex = position;
        return 1;
    }
    if (!numbers) {
        int64_t initial = initialAllocation;
        // The first write sizes the array. With a starting size of 10, a write to row 4 makes 10
        // slots and one to row 25 makes 35, so row 25 has spare slots after it.
        if (position >= initial) initial += position;
        if (initial > 0x7FFFFFFF) return 0;
        double* a = NewUndefinedArray(static_cast<int32_t>(initial));
        if (!a) return 0;
        numbers = a;
        allocated = static_cast<int32_t>(initial);
        initialAllocation = static_cast<int32_t>(initial);
        capacity = initialAllocation;
    } else {
        // The slot written is one of the new array's even when the column keeps no spare
        // slots (a growth of 0): position + growth slots would end just before it.
        const int32_t spare = std::max<int32_t>(growth, 1);
        // Also keeps the 32-bit limit. With a capacity of 100 and a growth of 0, a write to row
        // 100 asks for 101 slots.
        if (static_cast<int64_t>(position) + spare > 0x7FFFFFFF || !GrowNumbers(position + spare)) return 0;
    }
    numbers[position] = value;
    // No comparison is needed here: a position that got this far lies beyond the storage there
    // was, and so beyond the largest index.
    largestIndex = position;
    return 1;
}

// Writes count values from row start in one copy. Where SetDFPValue works value by value, this
// grows the storage once for the block. A count of 0 succeeds without a change.
int BXSheetVariableObject::SetDFPValues(int32_t start, const double* values, int32_t count)
{
    Changed();
    if (start < 0 || count < 0 || !values) return 0;
    if (count == 0) return 1;
    if (IsText()) {
        // Every value is stored as its text; an undefined value leaves an empty text.
        for (int32_t j = 0; j < count; ++j) {
            int stored = values[j] == UNDEFINED_VALUE ? SetTextValue(start + j, "")
                                                      : StoreNumberAsText(start + j, values[j]);
            if (!stored) return 0;
        }
        return 1;
    }
    if (!IsNumbers()) {
        SendCharMessage("Wrong type my friend");
        return 0;
    }
    int64_t end = static_cast<int64_t>(start) + count;
    // The test is a strict one: a block that ends exactly at the capacity goes through the growth
    // below, so the column gets its spare slots at that point. InsertValueRuns makes the same test
    // and must stay in step with it.
    if (numbers && end < capacity) {
        std::memcpy(numbers + start, values, sizeof(double) * static_cast<size_t>(count));
        if (end - 1 > largestIndex) largestIndex = static_cast<int32_t>(end - 1);
        return 1;
    }
    if (numbers) {
        if (end + growth > 0x7FFFFFFF || !GrowNumbers(static_cast<int32_t>(end + growth))) return 0;
    } else {
        int64_t initial = initialAllocation;
        if (start >= initial) initial += start;
        // The block's length is added on top of the starting size. With 10 and five values from
        // row 25, initial becomes 35 and the array has 40 slots; initialAllocation remembers 35,
        // without the block.
        if (initial + count > 0x7FFFFFFF) return 0;
        double* a = NewUndefinedArray(static_cast<int32_t>(initial + count));
        if (!a) return 0;
        numbers = a;
        allocated = static_cast<int32_t>(initial + count);
        initialAllocation = static_cast<int32_t>(initial);
        capacity = static_cast<int32_t>(initial + count);
    }
    largestIndex = static_cast<int32_t>(end - 1);
    std::memcpy(numbers + start, values, sizeof(double) * static_cast<size_t>(count));
    return 1;
}

// Overwrites slots that exist and refuses whatever would need more room, so the array never moves
// in this call.
int BXSheetVariableObject::SetDFPValuesInPlace(int32_t start, const double* values, int32_t count)
{
    Changed();
    if (!IsNumbers() || !numbers || !values || start < 0 || count <= 0 ||
        static_cast<int64_t>(start) + count > capacity)
        return 0;
    std::memcpy(numbers + start, values, sizeof(double) * static_cast<size_t>(count));
    if (start + count - 1 > largestIndex) largestIndex = start + count - 1;
    return 1;
}

// Gives a readable string in every case: wrong type, no list and a row out of range all yield the
// empty text. The pointer leads into the list and should not be kept across changes to it.
const char* BXSheetVariableObject::GetPointerToTextValue(int32_t position)
{
    if (!IsText() || !texts || position < 0 || position > largestIndex || position >= texts->Howmany())
        return emptyText;
    const char* t = texts->GetPointerToTextAbsolutePos(position);
    return t ? t : emptyText;
}

int BXSheetVariableObject::SetTextValue(int32_t position, const char* text)
{
    Changed();
    if (!text || position < 0) return 0;
    if (!IsText()) {
        SendCharMessage("Wrong type my friend  22");
        return 0;
    }
    std::string cut;
    size_t keep = StoredTextValueLength(text);
    // A character left at keep means that the text was longer than the limit. The shortened copy
    // lives in cut, which therefore has to be declared outside this block, as text points into it
    // until the end.
    if (text[keep]) {
        cut.assign(text, keep);
        text = cut.c_str();
        SendCharMessage("Text value cut to 32767 bytes");
    }
    if (!EnsureTextList()) return 0;
    int32_t count = texts->Howmany();
    int ok = 0;
    if (position > count) {
        // An empty text past the end is not stored, since such a row reads as empty anyway. The
        // list keeps its length and the call still succeeds.
        if (!text[0]) return 1;
        if (!texts->InsertAtAbsolutePos(position, text, nullptr, &ok) || !ok) return 0;
    } else if (position == count) {
        // One past the last entry is an append; a lower position replaces the text that is there.
        if (!texts->Insert(text, keep, &ok) || !ok) return 0;
    } else if (!texts->ChangeTextAbsolutePosNoResort(position, text, keep)) {
        SendCharMessage("SetTextVal logic err 1");
        return 0;
    }
    RefreshTextCapacity();
    if (position > largestIndex) largestIndex = position;
    return 1;
}

// Writes a block of texts from row start; a null entry counts as empty. It stops at the first
// failure, and the texts written before that stay.
int BXSheetVariableObject::SetTextValues(int32_t start, char** values, int32_t count)
{
    Changed();
    if (!values || start < 0 || count < 0) return 0;
    if (!IsText()) {
        SendCharMessage("Wrong type my friend  22");
        return 0;
    }
    for (int32_t j = 0; j < count; ++j) {
        const char* t = values[j] ? values[j] : "";
        // Past the end, empty texts are still written so that later texts land in place.
        if (!EnsureTextList()) return 0;
        if (start + j > texts->Howmany() && !t[0]) {
            // SetTextValue would skip an empty text here. With 3 entries and an empty text for row
            // 5 the list grows to 6 entries, so the block's last row counts even when it is empty.
            if (!GrowTexts(start + j + 1)) return 0;
            if (start + j > largestIndex) largestIndex = start + j;
            continue;
        }
        if (!SetTextValue(start + j, t)) return 0;
    }
    return 1;
}

int BXSheetVariableObject::SetTextValue_OptionallyRecode_RemoveLeadingAndTrailingSpaces(int32_t position, char* text,
                                                                                       int recode, uint32_t encoding)
{
    Changed();
    if (!text) return 0;
    if (recode) {
        // The recoded copy is trimmed in place of the caller's text and freed here. If no copy can
        // be made, the text is stored without recoding.
        char* copy = CreateUTF8NullTerminatedCharsFromCString(text, encoding);
        if (copy) {
            RemoveLeadingAndTrailingSpacesInString(copy);
            int result = SetTextValue(position, copy);
            delete[] copy;
            return result;
        }
    }
    // Trims the caller's own buffer, which must therefore be writable.
    RemoveLeadingAndTrailingSpacesInString(text);
    return SetTextValue(position, text);
}

void BXSheetVariableObject::TranslateAllTextFromOldEncodingToUTF8()
{
    Changed();
    if (IsText() && texts) texts->TranslateAllTextFromOldEncodingToUTF8();
}

int BXSheetVariableObject::AreThereAnyRealDFPDataInThisVariable()
{
    if (!IsNumbers() || !numbers) return 0;
    for (int32_t i = 0; i <= largestIndex && i < capacity; ++i)
        if (numbers[i] != UNDEFINED_VALUE) return 1;
    return 0;
}

// For numbers the whole capacity is counted, which comes to the same as stopping at the largest
// index, since the slots above it are undefined. An empty text does not count as defined, and a
// byte column gives 0.
int32_t BXSheetVariableObject::GetNumDefinedObjects()
{
    int32_t n = 0;
    if (IsNumbers()) {
        if (!numbers) return 0;
        for (int32_t i = 0; i < capacity; ++i)
            if (numbers[i] != UNDEFINED_VALUE) ++n;
        return n;
    }
    if (IsText()) {
        if (!texts) return 0;
        RefreshTextCapacity();
        for (int32_t i = 0; i < capacity; ++i) {
            const char* t = texts->GetPointerToTextAbsolutePos(i);
            if (t && t[0]) ++n;
        }
        return n;
    }
    return 0;
}

int BXSheetVariableObject::GetMinMaxValues(double* minimum, double* maximum)
{
    // Starting values outside the expected range, so that the first defined value replaces both.
    // Without one, found stays 0 and both results become undefined below; a text column ends that
    // way too.
    double lo = 1e98, hi = -1e98;
    int found = 0;
    if (IsNumbers() && numbers) {
        for (int32_t i = 0; i <= largestIndex && i < capacity; ++i) {
            double v = numbers[i];
            if (v == UNDEFINED_VALUE) continue;
            found = 1;
            if (v < lo) lo = v;
            if (v > hi) hi = v;
        }
    } else if (IsBytes() && bytes) {
        for (int32_t i = 0; i <= largestIndex && i < capacity; ++i) {
            if (bytes[i] == 255) continue;
            found = 1;
            lo = std::min(lo, static_cast<double>(bytes[i]));
            hi = std::max(hi, static_cast<double>(bytes[i]));
        }
    }
    if (!found) lo = hi = UNDEFINED_VALUE;
    if (minimum) *minimum = lo;
    if (maximum) *maximum = hi;
    return found;
}

// Fills seven numbers about text lengths, counted in bytes. For "", "ab" and "abcd": shortest 0,
// longest 4, mean 3 over the two texts that are not empty, midpoint 2, a constant 0, then 2 such
// texts and 6 bytes in all. The array is zeroed first, so a return of 0 leaves zeros.
int BXSheetVariableObject::GetTextVariableStatistics(double* stats)
{
    if (!stats) return 0;
    std::fill(stats, stats + 7, 0.0);
    if (description.GetVariableMainType() != kBXText || !texts || texts->Howmany() == 0) return 0;
    double lo = 1e300, hi = -1e300, sum = 0, nonEmpty = 0;
    for (int32_t i = 0; i < texts->Howmany(); ++i) {
        const char* t = texts->GetPointerToTextAbsolutePos(i);
        double L = t ? static_cast<double>(std::strlen(t)) : 0.0;
        lo = std::min(lo, L);
        hi = std::max(hi, L);
        sum += L;
        // The length is a whole number held as a double, so above 0.1 means at least one byte.
        if (L > 0.1) nonEmpty += 1;
    }
    stats[0] = lo;
    stats[1] = hi;
    stats[2] = nonEmpty > 0 ? sum / nonEmpty : 0.0;
    stats[3] = lo + (hi - lo) * 0.5;
    stats[4] = 0;
    stats[5] = nonEmpty;
    stats[6] = sum;
    return 1;
}

void BXSheetVariableObject::FillInThevalues(int32_t start, int32_t count, double* out)
{
    if (!out) return;
    // Here and in the next function, start is a place in the output; the column itself is read
    // from row 0. CopyDFPValues is the one that begins at a given row.
    for (int32_t j = 0; j < count; ++j) out[start + j] = GetDFPValueInDefaultUnit(j);
}

void BXSheetVariableObject::FillInThevaluesNoUnitConversion(int32_t start, int32_t count, double* out)
{
    if (!out) return;
    if (IsNumbers() && numbers) {
        // The rows that can be copied in one piece. It may be 0 or less for an empty column, hence
        // the max with 0 where the undefined rest begins.
        int32_t have = std::min(count, std::min(largestIndex + 1, capacity));
        if (have > 0) std::memcpy(out + start, numbers, sizeof(double) * static_cast<size_t>(have));
        for (int32_t j = std::max(have, 0); j < count; ++j) out[start + j] = UNDEFINED_VALUE;
        return;
    }
    for (int32_t j = 0; j < count; ++j) out[start + j] = GetDFPValue(j);
}

// Copies count rows from row first into the beginning of out. The range may start before row 0 or
// run past the last value. With first -2, count 5 and values in rows 0 and 1, out gets two
// undefined values, the two numbers and one more undefined value.
void BXSheetVariableObject::CopyDFPValues(int32_t first, int32_t count, double* out)
{
    if (!out || count <= 0) return;
    if (!IsNumbers()) {
        for (int32_t j = 0; j < count; ++j) out[j] = GetDFPValue(first + j);
        return;
    }
    // Positions from first up to the last written one within the storage hold values;
    // every other position reads as the missing value.
    const int64_t start = first, stop = static_cast<int64_t>(first) + count;
    const int64_t from = std::max<int64_t>(start, 0);
    // Without storage to equals from, so nothing is copied and the two loops fill the whole
    // output.
    const int64_t to = numbers ? std::min<int64_t>(stop, std::min<int64_t>(largestIndex + 1, capacity)) : from;
    for (int64_t p = start; p < std::min(from, stop); ++p) out[p - start] = UNDEFINED_VALUE;
    if (to > from) std::memcpy(out + (from - start), numbers + from, sizeof(double) * static_cast<size_t>(to - from));
    for (int64_t p = std::max(to, from); p < stop; ++p) out[p - start] = UNDEFINED_VALUE;
}

// Reduces each row to 0, 1 or undefined. A number gives 0 for zero and 1 for anything else, -3
// included; a text is judged by its first character alone.
void BXSheetVariableObject::FillInTheDichotomousvalues(int32_t start, int32_t count, double* out)
{
    if (!out) return;
    for (int32_t j = 0; j < count; ++j) {
        double r = UNDEFINED_VALUE;
        if (IsText()) {
            const char* t = GetPointerToTextValue(j);
            if (t[0]) {
                char c = static_cast<char>(std::toupper(static_cast<unsigned char>(t[0])));
                // Capital and small letters count alike: "no" and "False" give 0, "yes" gives 1.
                // The character is not the terminator here, which matters because strchr would
                // find that in the list as well.
                r = std::strchr("0NFUAI", c) ? 0.0 : 1.0;
            }
        } else {
            double v = GetDFPValue(j);
            if (v != UNDEFINED_VALUE) r = v != 0.0 ? 1.0 : 0.0;
        }
        out[start + j] = r;
    }
}

// Hands out pointers to the column's own texts, not copies, so they hold only until the texts
// change. Rows without a text all share one empty string, and no entry is null.
void BXSheetVariableObject::FillInTextPointers(int32_t start, int32_t count, char** out)
{
    if (!out) return;
    char* shared = TheGlobalApplicationClass ? TheApplicationSharedValues()->GetPointerToEmptyString() : emptyText;
    for (int32_t j = 0; j < count; ++j) {
        const char* t = shared;
        if (IsText() && texts && j <= largestIndex && j < texts->Howmany()) {
            const char* s = texts->GetPointerToTextAbsolutePos(j);
            if (s) t = s;
        }
        // The build's arrays hold plain char pointers for their readers, which only read
        // them: a text changes through SetTextValue, which advances the column's stamp.
        out[start + j] = const_cast<char*>(t);
    }
}

// The last row that both columns reach. Columns of different subtypes give 0, which is also a
// valid index, so the paired fill below compares the subtypes itself before it asks.
int32_t BXSheetVariableObject::GetLargestNumberOfObjectIndexSetInJointVariable(BXSheetVariableObject* other)
{
    if (!other || other->GetVariableSubType() != GetVariableSubType()) return 0;
    return std::min(GetLargestNumberOfObjectIndexSetInVariable(), other->GetLargestNumberOfObjectIndexSetInVariable());
}

void BXSheetVariableObject::FillIn0ToMaxAllocThePairedValuesNoUnitConversionTo(int32_t start,
                                                                                BXSheetVariableObject* other,
                                                                                double* outX, double* outY,
                                                                                double addX, double addY)
{
    if (!other || !outX || !outY || other->GetVariableSubType() != GetVariableSubType()) return;
    int32_t last = GetLargestNumberOfObjectIndexSetInJointVariable(other);
    // Only the rows up to the joint last one are written; the outputs beyond them keep what they
    // held.
    for (int32_t i = 0; i <= last; ++i) {
        double x = GetDFPValue(i), y = other->GetDFPValue(i);
        // The offset is not added to an undefined value, as the sum would no longer be recognized
        // as undefined.
        outX[start + i] = x == UNDEFINED_VALUE ? x : x + addX;
        outY[start + i] = y == UNDEFINED_VALUE ? y : y + addY;
    }
}

void BXSheetVariableObject::ChangeMacOSDateBitPatternToExtendedBitPatternAndSynchronizeWithVarDescription()
{
    Changed();
    if (!IsNumbers() || !numbers || !TheGlobalApplicationClass) return;
    for (int32_t i = 0; i <= largestIndex && i < capacity; ++i)
        numbers[i] = TheApplicationDates()->GetExtendedBitPatternFromMacOSBitPattern(&numbers[i]);
}

void BXSheetVariableObject::ChangeExtendedBitPatternToMacOSDateBitPatterAndSynchronizeWithVarDescription()
{
    Changed();
    if (!IsNumbers() || !numbers || !TheGlobalApplicationClass) return;
    for (int32_t i = 0; i <= largestIndex && i < capacity; ++i)
        if (numbers[i] != UNDEFINED_VALUE)
            numbers[i] = TheApplicationDates()->GetMacOSBittPatternFromExtendedBitPattern(&numbers[i]);
}

// ---- rows -----------------------------------------------------------------------------------------

int BXSheetVariableObject::ReserveRoomForInsertedRows(int32_t count)
{
    Changed();
    if (count < 1) return 0;
    if (IsBytes()) return 0;
    if (IsText()) RefreshTextCapacity();
    int64_t needed = static_cast<int64_t>(largestIndex) + count + growth + 2;
    if (needed > 0x7FFFFFFF) return 0;
    // One slot beyond the last value is kept free. With a capacity of 10 and a largest index of 7,
    // one more row fits, as 8 < 9; two do not, and with a growth of 5 the request becomes 7 + 2 +
    // 5 + 2 = 16 slots.
    if (static_cast<int64_t>(largestIndex) + count < capacity - 1) return 1;
    int32_t slots = static_cast<int32_t>(std::max<int64_t>(needed, static_cast<int64_t>(capacity) + 2));
    if (largestIndex < 0) return 1;   // nothing stored: rows past the end are empty anyway
    return IsText() ? GrowTexts(slots) : GrowNumbers(slots);
}

// Called by row changes that stand alone. What an earlier deletion saved is dropped, because the
// row numbers it was saved under no longer hold afterwards. Byte columns are refused.
int BXSheetVariableObject::BeginTheRowChange()
{
    took.reset();
    if (!IsBytes()) return 1;
    SendCharMessage("Not def typ");
    return 0;
}

// Opens a gap of count empty rows at position. The order is fixed: make room, move the values,
// then raise the largest index and shift the colours, so a failure in the first two leaves index
// and colours as they were.
int BXSheetVariableObject::InsertRows(int32_t position, int32_t count, int single)
{
    Changed();
    if (count < 1 || position < 0 || !BeginTheRowChange()) return 0;
    if (IsText()) RefreshTextCapacity();
    // Below the last value there is nothing to move, and the new rows read as empty without being
    // stored.
    if (position > largestIndex) return 1;
    if (static_cast<int64_t>(largestIndex) + count >= static_cast<int64_t>(capacity) - 1) {
        // A single row asks for less: the last value moves to largestIndex + 1, which needs
        // largestIndex + 2 slots, plus the growth. A block also grows by at least two slots over
        // the present capacity.
        int64_t slots = single ? static_cast<int64_t>(largestIndex) + growth + 2
                               : std::max<int64_t>(static_cast<int64_t>(largestIndex) + count + growth + 2,
                                                   static_cast<int64_t>(capacity) + 2);
        if (slots > 0x7FFFFFFF) return 0;
        if (!(IsText() ? GrowTexts(static_cast<int32_t>(slots)) : GrowNumbers(static_cast<int32_t>(slots))))
            return 0;
    }
    if (IsNumbers()) {
        // Source and target overlap, so memmove is needed. The gap still holds the old values
        // after it, and the fill makes those undefined.
        std::memmove(numbers + position + count, numbers + position,
                     sizeof(double) * static_cast<size_t>(largestIndex - position + 1));
        std::fill(numbers + position, numbers + position + count, UNDEFINED_VALUE);
    } else {
        if (!texts->MoveTextsOn(position, largestIndex, count)) {
            SendCharMessage("Could not change na");
            return 0;
        }
    }
    largestIndex += count;
    RowsInsertedAtAbspos(position, count);
    return 1;
}

int BXSheetVariableObject::InsertUndefinedOrEmptyValue(int32_t position)
{
    Changed();
    return InsertRows(position, 1, 1);
}

int BXSheetVariableObject::InsertUndefinedOrEmptyValues(int32_t position, int32_t count)
{
    Changed();
    return InsertRows(position, count, 0);
}

// Deletes one row. A stored text is removed directly from the list; numbers and rows past the end
// go on to DeleteValues.
int BXSheetVariableObject::DeleteValue(int32_t position)
{
    Changed();
    // Needed here because the text path returns without reaching BeginTheRowChange.
    took.reset();
    if (IsText() && position >= 0 && position <= largestIndex && texts && position < texts->Howmany()) {
        if (!texts->DeleteObjectAbsolutePos(position)) {
            SendCharMessage("Could not del na");
            return 0;
        }
        RefreshTextCapacity();
        largestIndex -= 1;
        RowsDeletedFromAbspos(position, 1);
        return 1;
    }
    return DeleteValues(position, 1);
}

// Deletes a block of rows. Rows past the last value count as deleted with success, as nothing is
// stored for them.
int BXSheetVariableObject::DeleteValues(int32_t first, int32_t count)
{
    Changed();
    if (first < 0 || count < 1 || !BeginTheRowChange()) return 0;
    if (IsText()) GetLargestNumberOfObjectIndexSetInVariable();
    if (first > largestIndex) return 1;
    // Cut to the rows that are held: with a largest index of 9, ten rows from row 7 become three.
    // The index below must drop by just that number.
    if (count > largestIndex - first + 1) count = largestIndex - first + 1;
    if (IsNumbers() ? !numbers : !texts) return 1;
    if (!CloseUpOverTheRuns({{first, count}})) return 0;
    largestIndex -= count;
    RowsDeletedFromAbspos(first, count);
    return 1;
}

namespace {
// Copies the ranges out in ascending order, leaving out empty ones, so that they can be walked
// beside a list of runs. The stack itself keeps its order.
std::vector<FromToColorStruct> SortedColourRanges(FromToColorStack* stack)
{
    std::vector<FromToColorStruct> ranges;
    if (!stack) return ranges;
    for (FromToColorStruct* r = stack->GetFirst(); r; r = stack->GetNext())
        if (r->to >= r->from) ranges.push_back(*r);
    std::sort(ranges.begin(), ranges.end(),
              [](const FromToColorStruct& a, const FromToColorStruct& b) { return a.from < b.from; });
    return ranges;
}

bool SameColour(const RGBColor& a, const RGBColor& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }
} // namespace

// Saves what DeleteValueRuns is about to remove, so that putting the same runs back can restore it
// exactly. It has to run before anything is deleted, since it records the present lengths and
// colours. The runs must ascend.
void BXSheetVariableObject::KeepTheColoursOfTheRuns(const std::vector<RowRun>& runs)
{
    took = std::make_unique<WhatTheRunsTook>();
    took->runs = runs;
    took->lastBefore = largestIndex;
    took->capacityBefore = capacity;
    took->entriesBefore = texts ? texts->Howmany() : 0;
    if (!valueColors || valueColors->Howmany() == 0) return;
    const std::vector<FromToColorStruct> ranges = SortedColourRanges(valueColors);
    // Ranges do not overlap, and the runs ascend: one walk over both.
    size_t k = 0;
    for (const RowRun& run : runs) {
        const int32_t last = run.first + run.count - 1;
        while (k < ranges.size() && ranges[k].to < run.first) ++k;
        // The inner walk starts at k but does not move it, since one range can reach over several
        // runs. Each saved piece is cut to the run: of a range 5 to 20 and a run 8 to 10, the
        // piece 8 to 10 is kept.
        for (size_t j = k; j < ranges.size() && ranges[j].from <= last; ++j)
            took->colours.push_back({std::max(ranges[j].from, run.first), std::min(ranges[j].to, last), ranges[j].color});
    }
}

// After the runs the deletion took are back, the column keeps as many values as before
// it (its saved block is the same): making room for runs can leave spare undefined values
// or empty texts above the last one, or fewer than there were. Only spare entries go.
void BXSheetVariableObject::GiveBackTheStoredLength(const WhatTheRunsTook& before)
{
    if (IsNumbers() && numbers) {
        // The slots too: the writer's clean-up of spare slots depends on their number.
        const int32_t slots = std::min(before.capacityBefore, allocated);
        if (before.lastBefore >= slots || before.lastBefore < -1) return;
        for (int32_t i = before.lastBefore + 1; i < capacity; ++i)
            if (numbers[i] != UNDEFINED_VALUE) return;   // a value above: not spare
        // When the capacity rises again, the slots it takes in may hold old numbers and are made
        // undefined first.
        for (int32_t i = capacity; i < slots; ++i) numbers[i] = UNDEFINED_VALUE;
        capacity = slots;
        largestIndex = before.lastBefore;
    } else if (IsText() && texts) {
        const int32_t wanted = before.entriesBefore;
        for (int32_t i = wanted; i < texts->Howmany(); ++i) {
            const char* t = texts->GetPointerToTextAbsolutePos(i);
            // A text that is not empty above the old length means the column has gained content,
            // so nothing is cut.
            if (t && t[0]) return;
        }
        if (texts->Howmany() > wanted) {
            // One batch: removing entries one by one renumbers the whole list each time.
            for (int32_t i = wanted; i < texts->Howmany(); ++i) texts->MarkItemForDeletionAbsolutePos(i);
            if (!texts->DeleteAllItemsMarkedForDeletion()) SendCharMessage("@ A del w");
        }
        if (texts->Howmany() < wanted) GrowTexts(wanted);
        RefreshTextCapacity();
        largestIndex = std::min(before.lastBefore, capacity - 1);
    }
}

void BXSheetVariableObject::GiveBackTheColoursOfTheRuns(const std::vector<RowRun>& runs)
{
    // Moving the record out empties the member, so what a deletion saved is used at most once,
    // even if the runs do not match and nothing is restored.
    const std::unique_ptr<WhatTheRunsTook> before = std::move(took);
    const bool same = before && !before->runs.empty() && runs.size() == before->runs.size() &&
                      std::equal(runs.begin(), runs.end(), before->runs.begin(), [](const RowRun& a, const RowRun& b) {
                          return a.first == b.first && a.count == b.count;
                      });
    // Only the very runs that were deleted, in the same order and with the same counts, may get
    // their colours back. For others the saved rows would mean something else.
    if (!same) return;
    GiveBackTheStoredLength(*before);
    const std::vector<FromToColorStruct>& taken = before->colours;
    if (!valueColors) return;
    // The rows put back have exactly the colours they had: the shifted ranges lose those
    // rows (shifting may have stretched a range over them), the saved pieces come back, and
    // touching pieces of one colour join, as one range had held them.
    const std::vector<FromToColorStruct> ranges = SortedColourRanges(valueColors);
    // Take a range 5 to 20 and a deleted run 8 to 10. The deletion leaves 5 to 17, and the
    // insertion stretches it to 5 to 20. Cutting out the run gives 5 to 7 and 11 to 20; with the
    // saved piece 8 to 10 and one colour, they join to 5 to 20 again.
    std::vector<FromToColorStruct> kept;
    size_t j = 0;
    for (const FromToColorStruct& r : ranges) {
        while (j < runs.size() && runs[j].first + runs[j].count - 1 < r.from) ++j;
        int32_t from = r.from;
        // Cuts each run out of the range from the left: what lies before the run is kept, and from
        // moves on to the row after it. The remainder is added once no further run touches the
        // range.
        for (size_t k = j; k < runs.size() && runs[k].first <= r.to; ++k) {
            if (runs[k].first > from) kept.push_back({from, runs[k].first - 1, r.color});
            from = std::max(from, runs[k].first + runs[k].count);
        }
        if (from <= r.to) kept.push_back({from, r.to, r.color});
    }
    kept.insert(kept.end(), taken.begin(), taken.end());
    std::sort(kept.begin(), kept.end(),
              [](const FromToColorStruct& a, const FromToColorStruct& b) { return a.from < b.from; });
    std::vector<FromToColorStruct> merged;
    for (const FromToColorStruct& r : kept) {
        if (!merged.empty() && merged.back().to + 1 == r.from && SameColour(merged.back().color, r.color))
            merged.back().to = r.to;
        else
            merged.push_back(r);
    }
    // Turning each range into an empty one and then removing empty ranges clears the stack while
    // the object itself stays.
    for (FromToColorStruct* r = valueColors->GetFirst(); r; r = valueColors->GetNext()) r->to = r->from - 1;
    valueColors->KillRangesLessThanOne();
    for (const FromToColorStruct& r : merged) valueColors->Push(&r);
}

// The numbers that stay close up in one sweep, and what the sweep frees at the top of the
// stored values is undefined.
int BXSheetVariableObject::CloseUpOverTheRuns(const std::vector<RowRun>& held)
{
    if (IsNumbers()) {
        const int32_t top = std::min(largestIndex + 1, capacity);
        // Values are read at from and written at to. For a b c d e f and the runs 1 to 2 and 4 to
        // 4, d moves to 1 and f to 2; the result is a d f, and slots 3 to 5 become undefined.
        int32_t to = held.front().first, from = to;
        for (size_t k = 0; k < held.size() && from < top; ++k) {
            const int32_t keepEnd = std::min(held[k].first, top);
            if (from < keepEnd) {
                std::memmove(numbers + to, numbers + from, sizeof(double) * static_cast<size_t>(keepEnd - from));
                to += keepEnd - from;
            }
            from = held[k].first + held[k].count;
        }
        if (from < top) {
            std::memmove(numbers + to, numbers + from, sizeof(double) * static_cast<size_t>(top - from));
            to += top - from;
        }
        if (to < top) std::fill(numbers + to, numbers + top, UNDEFINED_VALUE);
    } else {
        for (const RowRun& r : held)
            for (int32_t i = r.first; i < r.first + r.count; ++i) {
                // Marking leaves the numbering alone, so the runs' old row numbers stay right
                // until the one deletion at the end.
                if (!texts->MarkItemForDeletionAbsolutePos(i)) {
                    SendCharMessage("@ not del na");
                    return 0;
                }
            }
        if (!texts->DeleteAllItemsMarkedForDeletion()) {
            SendCharMessage("@ A del w");
            return 0;
        }
        RefreshTextCapacity();
    }
    return 1;
}

// Deletes many runs in one go and remembers what they took, so that InsertValueRuns with the same
// runs can undo it. The runs are in old row numbers and ascending. All are checked before anything
// is saved or changed.
int BXSheetVariableObject::DeleteValueRuns(const std::vector<RowRun>& runs)
{
    Changed();
    if (runs.empty()) return 1;
    if (IsBytes()) {
        SendCharMessage("Not def typ");
        return 0;
    }
    for (const RowRun& r : runs)
        if (r.first < 0 || r.count < 1) return 0;
    // Done even when the column holds none of these rows, so that a later insertion of the same
    // runs has the earlier lengths to go back to.
    KeepTheColoursOfTheRuns(runs);
    if (IsText()) GetLargestNumberOfObjectIndexSetInVariable();
    if (IsNumbers() ? !numbers : !texts) return 1;
    // Each run loses only the rows the column holds, as DeleteValues cuts it.
    std::vector<RowRun> held;
    held.reserve(runs.size());
    int32_t removed = 0;
    for (const RowRun& r : runs) {
        if (r.first < 0 || r.count < 1) return 0;
        // The runs ascend, so once one starts past the last value all later ones do too.
        if (r.first > largestIndex) break;
        const int32_t count = std::min(r.count, largestIndex - r.first + 1);
        held.push_back({r.first, count});
        removed += count;
    }
    if (held.empty()) return 1;
    if (!CloseUpOverTheRuns(held)) return 0;
    largestIndex -= removed;
    // The value colours follow each run, the last first, as run-by-run deletion moves them.
    ShiftTheColoursOverDeletedRuns(held);
    return 1;
}

// Texts put back in runs as ReplayValueRuns would put them, run by run, but with every
// entry moved once: the list's length and the last text evolve as the run-by-run steps
// leave them (counted first, with nothing changed), then the final entries are written in
// one pass. False (nothing changed) for a case the count does not follow: a text put past
// the list's end.
bool BXSheetVariableObject::ReplayTextRunsInOnePass(const std::vector<RowRun>& runs, int32_t rows, char** given)
{
    RefreshTextCapacity();
    int64_t last = largestIndex, cap = capacity;
    std::vector<char> shifted(runs.size(), 0);
    int64_t v = 0;
    for (size_t k = 0; k < runs.size(); ++k) {
        const RowRun& r = runs[k];
        if (r.first < 0 || r.count < 1) return false;
        // Rows is the number of rows in the sheet before this run. A run that starts within them
        // pushes rows on; one at their end is simply written there.
        const bool inside = r.first < rows;
        rows += r.count;
        if (inside) {
            // ReserveRoomForInsertedRows, then InsertRows.
            const int64_t needed = last + r.count + growth + 2;
            if (needed > 0x7FFFFFFF) return false;
            // The first line follows the reservation, the next block the insertion itself, which
            // may want to grow once more by its own test. Both formulas have to stay equal to
            // those in the two functions, or the list would end with another length.
            if (!(last + r.count < cap - 1) && last >= 0) cap = std::max(cap, std::max(needed, cap + 2));
            if (r.first <= last) {
                if (last + r.count >= cap - 1) cap = std::max(cap, std::max(last + r.count + growth + 2, cap + 2));
                last += r.count;
                shifted[k] = 1;
            }
        }
        // SetTextValues.
        for (int32_t j = 0; j < r.count; ++j) {
            const int64_t at = static_cast<int64_t>(r.first) + j;
            const char* t = given[v + j] ? given[v + j] : "";
            // The list ends before this row. SetTextValues fills up with empty entries for an
            // empty text, which can be counted; a real text there is left to the run-by-run way.
            if (at > cap) {
                if (t[0]) return false;
                cap = at + 1;
            } else if (at == cap) {
                cap += 1;
            }
            last = std::max(last, at);
        }
        v += r.count;
    }
    if (cap > 0x7FFFFFFF) return false;
    // The final entries: the runs' texts at their rows, the old entries in order elsewhere.
    const int32_t before = texts->Howmany();
    // The old texts are copied out first because the pass writes into the same list: an entry
    // could be overwritten before its text has reached its new row.
    std::vector<std::string> old(static_cast<size_t>(before));
    for (int32_t i = 0; i < before; ++i)
        if (const char* t = texts->GetPointerToTextAbsolutePos(i)) old[static_cast<size_t>(i)] = t;
    if (!GrowTexts(static_cast<int32_t>(cap))) return false;
    size_t next = 0, run = 0;
    int64_t inRun = 0;
    v = 0;
    for (int32_t i = 0; i < static_cast<int32_t>(cap); ++i) {
        // Moves past runs that end before row i; v follows along as the index of the current run's
        // first text in given.
        while (run < runs.size() && i >= runs[run].first + runs[run].count) {
            v += runs[run].count;
            ++run;
        }
        const char* text = "";
        if (run < runs.size() && i >= runs[run].first) {
            inRun = i - runs[run].first;
            text = given[v + inRun] ? given[v + inRun] : "";
        } else if (i <= last && next < old.size()) {
            text = old[next++].c_str();
        }
        const char* now = texts->GetPointerToTextAbsolutePos(i);
        // An entry that already holds the right text is not written again. The others are cut to
        // the same length limit as in SetTextValue.
        if ((now ? std::strcmp(now, text) != 0 : text[0] != 0) &&
            !texts->ChangeTextAbsolutePosNoResort(i, std::string(text, StoredTextValueLength(text)).c_str())) {
            SendCharMessage("Could not change na");
            return false;
        }
    }
    RefreshTextCapacity();
    largestIndex = static_cast<int32_t>(last);
    std::vector<RowRun> inserted;
    // Colours shift only for runs that were inserted before or at the last text; a run written
    // past it moved nothing.
    for (size_t k = 0; k < runs.size(); ++k)
        if (shifted[k]) inserted.push_back(runs[k]);
    ShiftTheColoursOverInsertedRuns(inserted);
    return true;
}

// Puts runs back one by one: insert empty rows, then write the run's values into them. The runs
// are in final row numbers and ascending, so each finds the earlier ones in place. Texts without
// numbers are first tried in the single pass.
int BXSheetVariableObject::ReplayValueRuns(const std::vector<RowRun>& runs, int32_t rows, const double* values,
                                           char** texts)
{
    if (IsText() && texts && !values && ReplayTextRunsInOnePass(runs, rows, texts)) {
        GiveBackTheColoursOfTheRuns(runs);
        return 1;
    }
    // The row insertions below forget what the last deletion took; it comes back at the end.
    std::unique_ptr<WhatTheRunsTook> held = std::move(took);
    int64_t v = 0;
    for (const RowRun& r : runs) {
        const bool inside = r.first < rows;
        rows += r.count;
        // A run at or past the present end needs no gap and is just written. With 10 rows, a run
        // at 10 is appended, while one at 9 pushes the last row on.
        if (inside && (!ReserveRoomForInsertedRows(r.count) || !InsertUndefinedOrEmptyValues(r.first, r.count)))
            return 0;
        // A value that cannot be written is logged where it fails; the rows stay.
        if (values) SetDFPValues(r.first, values + v, r.count);
        else if (texts) SetTextValues(r.first, texts + v, r.count);
        v += r.count;
    }
    took = std::move(held);
    // Put back before the colours are restored, because that step takes the record from the
    // member.
    GiveBackTheColoursOfTheRuns(runs);
    return 1;
}

// Puts runs of rows into the column, with numbers, with texts or empty, and undoes a
// DeleteValueRuns of the same runs. For numbers it first works out all sizes, then builds one new
// array and only then changes the column, so a return of 0 from that path leaves the values as
// they were.
int BXSheetVariableObject::InsertValueRuns(const std::vector<RowRun>& runs, int32_t rows, const double* values,
                                           char** texts)
{
    Changed();
    if (runs.empty()) return 1;
    if (IsBytes()) {
        SendCharMessage("Not def typ");
        return 0;
    }
    // Texts move entry by entry in any case; only stored numbers are worth the one pass.
    if (!IsNumbers() || texts || (largestIndex >= 0 && !numbers)) return ReplayValueRuns(runs, rows, values, texts);

    // The storage's sizes, the last value and the value colours evolve run by run exactly as
    // inserting and writing each run would leave them; the values themselves are placed
    // once at the end.
    int32_t last = largestIndex, slots = capacity, room = allocated, initial = initialAllocation;
    bool stored = numbers != nullptr;
    // Does to the counted sizes what GrowNumbers does to the real ones, without allocating. A
    // change to the growth rule there has to be made here as well.
    const auto grow = [&](int64_t wanted) {
        if (stored && wanted <= slots) return;
        if (stored && wanted <= room) {
            slots = static_cast<int32_t>(wanted);
            return;
        }
        int64_t made = std::max<int64_t>(wanted, static_cast<int64_t>(slots) + slots / 2);
        if (made > 0x7FFFFFFF) made = wanted;
        room = static_cast<int32_t>(made);
        slots = static_cast<int32_t>(wanted);
        stored = true;
    };
    std::vector<char> shifted(runs.size(), 0);
    for (size_t k = 0; k < runs.size(); ++k) {
        const RowRun& r = runs[k];
        if (r.first < 0 || r.count < 1) return 0;
        const bool inside = r.first < rows;
        rows += r.count;
        if (inside) {
            const int64_t needed = static_cast<int64_t>(last) + r.count + growth + 2;
            if (needed > 0x7FFFFFFF) return 0;
            // With last 9, 10 slots and a growth of 5, a run of three rows needs 9 + 3 + 5 + 2 =
            // 19 slots. Last then becomes 12 if the run starts at or before row 9.
            if (static_cast<int64_t>(last) + r.count >= slots - 1 && last >= 0)
                grow(std::max<int64_t>(needed, static_cast<int64_t>(slots) + 2));
            if (r.first <= last) {
                last += r.count;
                shifted[k] = 1;
            }
        }
        // Without values the rows stay undefined and the writing step has no effect on the sizes.
        if (!values) continue;
        const int64_t end = static_cast<int64_t>(r.first) + r.count;
        // From here the three cases of SetDFPValues follow in order: the block fits, the storage
        // grows, or the first storage is made.
        if (stored && end < slots) {
            last = std::max(last, static_cast<int32_t>(end - 1));
        } else if (stored) {
            if (end + growth > 0x7FFFFFFF) return 0;
            grow(end + growth);
            last = static_cast<int32_t>(end - 1);
        } else {
            int64_t first = initial;
            if (r.first >= first) first += r.first;
            if (first + r.count > 0x7FFFFFFF) return 0;
            initial = static_cast<int32_t>(first);
            room = slots = static_cast<int32_t>(first + r.count);
            stored = true;
            last = static_cast<int32_t>(end - 1);
        }
    }

    if (stored) {
        // Filled with the undefined value, so rows of a run without values and all spare slots are
        // right without further writing.
        double* placed = NewUndefinedArray(room);
        if (!placed) return 0;
        // Above the last value a column holds nothing, so the kept values are those up to it.
        const int32_t kept = numbers ? std::min(largestIndex + 1, capacity) : 0;
        int32_t from = 0, to = 0;
        int64_t v = 0;
        // Fills the new array up to row until with old values, as far as there are any. From
        // advances by the full distance even if fewer were left, which leaves undefined rows
        // between the old values and a later run.
        const auto keep = [&](int32_t until) {
            const int32_t n = std::min(until - to, kept - from);
            if (n > 0) std::memcpy(placed + to, numbers + from, sizeof(double) * static_cast<size_t>(n));
            from += until - to;
            to = until;
        };
        for (const RowRun& r : runs) {
            // For the old values 1 to 5 and a run of two at row 2: rows 0 and 1 are copied, the
            // run fills 2 and 3, and the last call below copies the other three to rows 4 to 6.
            keep(r.first);
            if (values) std::memcpy(placed + r.first, values + v, sizeof(double) * static_cast<size_t>(r.count));
            v += r.count;
            to = r.first + r.count;
        }
        keep(std::min(room, to + std::max(kept - from, 0)));
        delete[] numbers;
        numbers = placed;
    }
    // The counted sizes take effect together with the new array, as the slots and the storage must
    // agree.
    allocated = room;
    capacity = slots;
    initialAllocation = initial;
    largestIndex = last;
    std::vector<RowRun> inserted;
    for (size_t k = 0; k < runs.size(); ++k)
        if (shifted[k]) inserted.push_back(runs[k]);
    ShiftTheColoursOverInsertedRuns(inserted);
    // Comes after the shift, since it cuts the runs' rows out of ranges that are already in final
    // row numbers.
    GiveBackTheColoursOfTheRuns(runs);
    return 1;
}

// Row k gets the value of old row indexes[k]. The values 10, 20, 30 with the list 2, 0, 5 become
// 30, 10 and undefined. An index may occur twice, and its value is then copied twice. The new
// storage is finished before the old one is freed, so 0 means unchanged.
int BXSheetVariableObject::ReorderVariableObjectAccordingToIndexList(const int32_t* indexes, int32_t count)
{
    Changed();
    if (!indexes || count <= 0) return 1;
    if (IsText()) GetLargestNumberOfObjectIndexSetInVariable();
    if (largestIndex < 0) return 1;
    if (IsNumbers() && !numbers) return 1;
    if (IsText() && !texts) return 1;
    if (IsBytes() && !bytes) return 1;
    int32_t j = 0;
    while (j < count && indexes[j] == j) ++j;
    // A list that maps each row to itself returns here, before the capacity and the largest index
    // are set to count.
    if (j == count) return 1;
    if (IsNumbers()) {
        double* a = NewUndefinedArray(count);
        if (!a) return 0;
        for (int32_t k = 0; k < count; ++k) {
            int32_t i = indexes[k];
            if (i >= 0 && i <= largestIndex && i < capacity) a[k] = numbers[i];
        }
        delete[] numbers;
        numbers = a;
        allocated = count;
    } else if (IsText()) {
        TextValueColumn* list = new (std::nothrow) TextValueColumn();
        if (!list) return 0;
        for (int32_t k = 0; k < count; ++k) {
            int32_t i = indexes[k];
            const char* t = "";
            // An index outside the old rows gives an empty text, as it gives undefined in a number
            // column and 255 in a byte column.
            if (i >= 0 && i <= largestIndex && i < texts->Howmany() && texts->GetPointerToTextAbsolutePos(i))
                t = texts->GetPointerToTextAbsolutePos(i);
            int ok = 0;
            if (!list->Insert(t, &ok) || !ok) {
                delete list;
                return 0;
            }
        }
        delete texts;
        texts = list;
    } else {
        uint8_t* a = new (std::nothrow) uint8_t[static_cast<size_t>(count)];
        if (!a) return 0;
        for (int32_t k = 0; k < count; ++k) {
            int32_t i = indexes[k];
            a[k] = i >= 0 && i <= largestIndex && i < capacity ? bytes[i] : 255;
        }
        delete[] bytes;
        bytes = a;
    }
    capacity = count;
    largestIndex = count - 1;
    return 1;
}

// ---- value colours ------------------------------------------------------------------------------------

void BXSheetVariableObject::SetValueColor(int32_t first, int32_t last, const RGBColor* color)
{
    if (!color) return;
    if (first < 0) first = 0;
    if (last < first) return;
    if (!valueColors) {
        valueColors = new (std::nothrow) FromToColorStack();
        if (!valueColors) return;
    }
    // New ranges are collected and pushed after the loop, because adding to the stack while
    // walking it could move the range that r points to.
    std::vector<FromToColorStruct> pieces;
    int32_t existing = valueColors->Howmany();
    for (int32_t i = 0; i < existing; ++i) {
        FromToColorStruct* r = valueColors->GetItem(i);
        if (!r || r->to < first || r->from > last) continue;
        // With first at 0 this ends at -1 and so counts as empty, which is why negative rows are
        // raised to 0 above.
        FromToColorStruct before = {r->from, std::min(r->to, first - 1), r->color};
        // The range overlaps [first, last], so its tail starts right after last; nothing lies
        // past the largest position, so a range to it leaves no tail.
        const int haveAfter = last < INT32_MAX && r->to > last;
        FromToColorStruct after = {haveAfter ? last + 1 : 0, r->to, r->color};
        int haveBefore = before.to >= before.from;
        if (haveBefore) {
            *r = before;
            if (haveAfter) pieces.push_back(after);
        } else if (haveAfter) {
            *r = after;
        } else {
            // A range wholly inside the new one is marked empty and removed by the last call, so
            // the numbering used by the loop holds.
            r->to = r->from - 1;
        }
    }
    FromToColorStruct added = {first, last, *color};
    pieces.push_back(added);
    for (const FromToColorStruct& p : pieces) valueColors->Push(&p);
    valueColors->KillRangesLessThanOne();
}

// Leads into the stack itself, so writing through it recolours the whole range, and a later change
// of the ranges can make it invalid. Null means that the row has no colour of its own.
RGBColor* BXSheetVariableObject::GetPointerToValueColor(int32_t position)
{
    if (!valueColors) return nullptr;
    for (FromToColorStruct* r = valueColors->GetFirst(); r; r = valueColors->GetNext())
        if (position >= r->from && position <= r->to) return &r->color;
    return nullptr;
}

void BXSheetVariableObject::RowsInsertedAtAbspos(int32_t position, int32_t count)
{
    Changed();
    if (!valueColors || count < 1) return;
    for (FromToColorStruct* r = valueColors->GetFirst(); r; r = valueColors->GetNext()) {
        // A row inserted at a range's first row stretches the range rather than moving it. For 5
        // to 10 and two rows: at 4 it becomes 7 to 12, at 5 to 10 it becomes 5 to 12, and at 11 it
        // stays.
        if (r->from > position) {
            r->from += count;
            r->to += count;
        } else if (r->to >= position) {
            r->to += count;
        }
    }
}

// The value colours after the rows of the runs (old numbering, ascending) are deleted, as
// deleting them one by one from the last moves them: a range loses the rows it held and
// moves up by the rows deleted above it. One pass over the ranges, a search per end.
void BXSheetVariableObject::ShiftTheColoursOverDeletedRuns(const std::vector<RowRun>& runs)
{
    if (!valueColors || runs.empty()) return;
    std::vector<int32_t> ends;   // the last row of each run, and the rows deleted up to it
    std::vector<int64_t> upTo;
    int64_t total = 0;
    for (const RowRun& r : runs) {
        ends.push_back(r.first + r.count - 1);
        upTo.push_back(total += r.count);
    }
    // The deleted rows at or before row x.
    const auto deletedThrough = [&](int32_t x) -> int64_t {
        // Finds how many runs end at or before x and takes their sum, then adds the part of the
        // next run up to x. For runs 2 to 4 and 10 to 10, x = 3 gives 2 and x = 7 gives 3.
        const size_t k = static_cast<size_t>(std::upper_bound(ends.begin(), ends.end(), x) - ends.begin());
        int64_t n = k ? upTo[k - 1] : 0;
        if (k < runs.size() && runs[k].first <= x) n += x - runs[k].first + 1;
        return n;
    };
    for (FromToColorStruct* r = valueColors->GetFirst(); r; r = valueColors->GetNext()) {
        // The start moves by the rows deleted before it, the end by those up to and including it.
        // With the runs 2 to 4 and 10, a range 3 to 12 becomes 2 to 8. A range deleted whole ends
        // one before its start and is removed below.
        const int64_t from = r->from - deletedThrough(r->from - 1);
        const int64_t to = r->to - deletedThrough(r->to);
        r->from = static_cast<int32_t>(from);
        r->to = static_cast<int32_t>(to);
    }
    valueColors->KillRangesLessThanOne();
}

// The value colours after rows are inserted in runs (final numbering, ascending), as
// inserting them one by one from the first moves them: a run before a range's first row
// moves it down, a run from its first to one past its last row stretches it. With q the
// run's place among the rows before any came in, that is: the runs with q < from move the
// range, those with q <= to move its end.
void BXSheetVariableObject::ShiftTheColoursOverInsertedRuns(const std::vector<RowRun>& runs)
{
    if (!valueColors || runs.empty()) return;
    std::vector<int64_t> places, before;
    int64_t added = 0;
    for (const RowRun& r : runs) {
        // Turns a final row number into the place among the old rows by taking off the rows
        // inserted before. Final runs of three at 2 and one at 10 have the places 2 and 7.
        places.push_back(r.first - added);
        added += r.count;
        before.push_back(added);
    }
    const auto insertedBefore = [&](int64_t x, bool through) -> int64_t {
        // The start counts the places before x, the end those at x too, which makes a run at the
        // first row stretch the range. With the places 2 and 7, a range 5 to 8 becomes 8 to 12.
        const size_t k = static_cast<size_t>(
            (through ? std::upper_bound(places.begin(), places.end(), x) : std::lower_bound(places.begin(), places.end(), x)) -
            places.begin());
        return k ? before[k - 1] : 0;
    };
    for (FromToColorStruct* r = valueColors->GetFirst(); r; r = valueColors->GetNext()) {
        // An empty range is passed over, as stretching its end could make it cover rows.
        if (r->to < r->from) continue;
        const int64_t from = r->from + insertedBefore(r->from, false);
        const int64_t to = r->to + insertedBefore(r->to, true);
        // A range may reach to the largest row number; it stays there instead of overflowing.
        r->from = static_cast<int32_t>(std::min<int64_t>(from, 0x7FFFFFFF));
        r->to = static_cast<int32_t>(std::min<int64_t>(to, 0x7FFFFFFF));
    }
}

void BXSheetVariableObject::RowsDeletedFromAbspos(int32_t position, int32_t count)
{
    Changed();
    if (!valueColors || count < 1) return;
    // Goes from the last row to the first, so that the rows still to be deleted keep their
    // numbers. For a range 5 to 10 and the rows 8 to 12, rows 12 and 11 change nothing, and 10, 9
    // and 8 shorten it to 5 to 7.
    for (int32_t d = position + count - 1; d >= position; --d) {
        for (FromToColorStruct* r = valueColors->GetFirst(); r; r = valueColors->GetNext()) {
            if (r->from > d) {
                r->from -= 1;
                r->to -= 1;
            } else if (r->to >= d) {
                r->to -= 1;
            }
        }
    }
    valueColors->KillRangesLessThanOne();
}

// ---- type changes ------------------------------------------------------------------------------------

namespace {
int IsTextType(BXMainVariableType t) { return t == kBXText || t == kBXLocation; }

// Bytes above 122 at the end of a number text (a unit sign such as "°") are dropped;
// bytes inside it stay, so "1µ5" is no number.
void RemoveTrailingHighBytes(std::string* text)
{
    while (!text->empty() && static_cast<unsigned char>(text->back()) > 122) text->pop_back();
}
} // namespace

// Converts the column between numbers and texts for the new main type. The new storage is filled
// completely before it replaces the old. Stored values are not converted between two number types
// or between two text types: such a change returns 0. A column without storage has just its
// description changed.
int BXSheetVariableObject::ChangeVariableTypeTo(BXMainVariableType newType, int extended, int dateSelector,
                                                char* customDateFormat)
{
    Changed();
    BXMainVariableType current = description.GetVariableMainType();
    if (newType == current) return 1;
    ApplicationDates* app = TheApplicationDates();

    if (IsText() && !texts) {
        if (capacity > 0) {
            SendCharMessage("@ in cvt");
            return 0;
        }
        description.SetVariableType(newType, kBXSubNumbers);
        if (newType == kBXDate) description.SetDateIsNewDateTimeFormat(extended, dateSelector, customDateFormat);
        return 1;
    }
    if (IsNumbers() && !numbers) {
        if (capacity > 0) {
            SendCharMessage("@ 2 in cvt");
            return 0;
        }
        description.SetVariableType(newType, kBXSubText);
        return 1;
    }

    if (IsTextType(newType) && !IsTextType(current)) {
        if (!numbers) {
            SendCharMessage("TheDFPValues should NOT be NULL HJH");
            return 0;
        }
        if (texts) {
            SendCharMessage("@ 5 in cvt");
            delete texts;
            texts = nullptr;
        }
        // The column's own number format is set first, so that the texts made below show the
        // decimals that the column shows.
        if (app) app->SetFloatingFormat(description.GetNumericFormat() != 0,
                                        static_cast<int>(description.GetNumericFormatDecimalPlaces()), 2);
        int selector = 1;
        int isExtended = description.IsDateNewDateTimeFormat(&selector);
        if (current == kBXDate && isExtended && app)
            app->SetNewTranslationParameters(selector, description.GetPointerToExtendedDateCustomFormatString());
        TextValueColumn* list = new (std::nothrow) TextValueColumn();
        if (!list) return 0;
        for (int32_t i = 0; i <= largestIndex && i < capacity; ++i) {
            double v = numbers[i];
            char text[256] = "";
            std::string made;
            if (v != UNDEFINED_VALUE) {
                if (current == kBXDate) {
                    if (isExtended && app) {
                        char* t = app->CreateTranslation(&v);
                        if (t) {
                            made = t;
                            // The translation comes as an array that belongs to the caller, so it
                            // is copied into made and freed at once.
                            delete[] t;
                        }
                    } else {
                        Str255 p;
                        GetDateStringfromDFP(v, &p, selector);
                        CopyPascalStringToCBounded(p, text, sizeof text);
                        made = text;
                    }
                } else if (current == kBXTime) {
                    GetTimeCStringfromDFP(v, text, sizeof text);
                    made = text;
                } else if (current == kBXDipPlunge) {
                    FillInStringValueFromInternalDipValue(v, text, sizeof text,
                                                          static_cast<int>(description.GetNumericFormatDecimalPlaces()));
                    made = text;
                } else if (app) {
                    app->DFPtoCharString(v, text, sizeof text);
                    made = text;
                } else {
                    ::realtostr(text, sizeof text, v);
                    made = text;
                }
            }
            // An undefined value arrives here with made still empty, so each row gets an entry and
            // the row numbers stay the same.
            int ok = 0;
            if (!list->Insert(made.c_str(), &ok) || !ok) {
                SendCharMessage("B S8 in cvt");
                delete list;
                return 0;
            }
        }
        // From here nothing can fail any more. Up to this point the numbers are untouched, and an
        // error just drops the unfinished list.
        texts = list;
        delete[] numbers;
        numbers = nullptr;
        allocated = 0;
        RefreshTextCapacity();
        largestIndex = texts->Howmany() - 1;
        description.SetVariableType(newType, kBXSubText);
        return 1;
    }

    if (IsTextType(current) && !IsTextType(newType)) {
        if (!texts) {
            SendCharMessage("TextValues should NOT be NULL HJqH");
            return 0;
        }
        int32_t n = texts->Howmany();
        if (static_cast<int64_t>(n) + growth > 0x7FFFFFFF) return 0;
        double* a = NewUndefinedArray(n + growth);
        if (!a && n + growth > 0) return 0;
        if (numbers) {
            SendCharMessage("@ 3 in cvt");
            delete[] numbers;
            numbers = nullptr;
            allocated = 0;
        }
        // The translation settings apply to the whole column, so they are made once, ahead of the
        // loop.
        if (newType == kBXDate && extended && app) app->SetNewTranslationParameters(dateSelector, customDateFormat);
        for (int32_t i = 0; i < n; ++i) {
            const char* t = texts->GetPointerToTextAbsolutePos(i);
            // Empty texts need no writing, as the array was created with undefined values.
            if (!t || !t[0]) continue;
            double v = UNDEFINED_VALUE;
            if (newType == kBXDate) {
                v = extended && app ? app->TranslateToBitpattern(const_cast<char*>(t))
                                    : GetDFPRepresentationOfDateString(t);
            } else if (newType == kBXTime) {
                v = GetDFPRepresentationOfTimeString(t);
            } else if (newType == kBXDipPlunge) {
                v = GetInternalDipValueFromString(t);
            } else {
                std::string copy(t);
                // A text such as "12°" is read as 12. It is done on a copy, since the list keeps
                // its texts until the conversion is complete. A text that is still no number
                // becomes undefined.
                RemoveTrailingHighBytes(&copy);
                if (!LegalFloatingPointValue(copy.c_str(), &v)) v = UNDEFINED_VALUE;
            }
            a[i] = v;
        }
        TakeTheNumbersForTheTexts(a, n);
        description.SetVariableType(newType, kBXSubNumbers);
        if (newType == kBXDate) description.SetDateIsNewDateTimeFormat(extended, dateSelector, customDateFormat);
        return 1;
    }
    return 0;
}

// Replaces the list by the converted numbers and takes over the array, which must have n + growth
// slots, as allocated and capacity are set to that.
void BXSheetVariableObject::TakeTheNumbersForTheTexts(double* converted, int32_t n)
{
    delete texts;
    texts = nullptr;
    numbers = converted;
    allocated = n + growth;
    capacity = n + growth;
    largestIndex = n - 1;
}

// Turns texts into numbers only if each one is empty, a legal number or equal to the ignored text;
// otherwise it returns 0 with the column as it was. With "n/a" ignored, the texts "1.5", "" and
// "N/A" become 1.5 and two undefined values.
int BXSheetVariableObject::ChangeTextVariableTypeToNumberIfNoDataLoss(const char* ignoredText)
{
    Changed();
    if (!IsTextType(description.GetVariableMainType())) return 0;
    if (!texts) {
        if (IsText() && capacity == 0) {
            description.SetVariableType(kBXNumber, kBXSubNumbers);
            return 1;
        }
        SendCharMessage(IsText() ? "@ in cvt" : "TextValues should NOT be NULL HJqH");
        return 0;
    }
    // An empty ignored text ignores nothing.
    if (ignoredText && !ignoredText[0]) ignoredText = nullptr;
    int32_t n = texts->Howmany();
    // This pass only tests. Nothing is allocated or changed before every text has passed, which is
    // why the texts are read again in the second loop.
    for (int32_t i = 0; i < n; ++i) {
        const char* t = texts->GetPointerToTextAbsolutePos(i);
        if (!t || !t[0]) continue;
        double v;
        if (LegalFloatingPointValue(t, &v)) continue;
        // Compared without regard to capital and small letters, and over the whole text, so "n/a
        // 5" is not ignored.
        if (ignoredText && strcasecmp(t, ignoredText) == 0) continue;
        return 0;
    }
    if (static_cast<int64_t>(n) + growth > 0x7FFFFFFF) return 0;
    double* a = NewUndefinedArray(n + growth);
    if (!a && n + growth > 0) return 0;
    if (numbers) {
        SendCharMessage("@ 3 in cvt");
        delete[] numbers;
    }
    for (int32_t i = 0; i < n; ++i) {
        const char* t = texts->GetPointerToTextAbsolutePos(i);
        double v = UNDEFINED_VALUE;
        // A text that is not legal here can only be the ignored one, and it is set to undefined
        // explicitly in case the failed reading has written to v.
        if (t && t[0] && !LegalFloatingPointValue(t, &v)) v = UNDEFINED_VALUE;
        a[i] = v;
    }
    TakeTheNumbersForTheTexts(a, n);
    description.SetVariableType(kBXNumber, kBXSubNumbers);
    return 1;
}
