// Text categories of view variables, contingency tables, markers by category, group
// numbers by marker look and the three-way cells.
#include "model/view/TextCategories.h"

#include "app/application/ApplicationDataViews.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/StringUtilities.h"
#include "graphics/axes/format/AxisLabelFormat.h"
#include "graphics/axes/records/AxisItem.h"
#include "model/view/DataView.h"
#include "model/view/NewArray.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/SheetVariableObject.h"
#include "numerics/matrix/MatrixStorage.h"
#include "numerics/multivariate/Categories.h"
#include "numerics/stats/DescriptiveStatistics.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace {

// Null and "" both count as empty, so callers can test a text entry without a null check of their
// own.
inline int NonEmpty(const char* text) { return text && text[0]; }

// The category of each pooled text by its address (open addressing; pooled texts are equal
// exactly when their addresses are).
class PooledTextIds {
public:
    // The id of text, or next when it is new (then remembered as next).
    int32_t FindOrAdd(const char* text, int32_t next)
    {
        // Growing comes before the search and keeps at least half the slots null, which is what
        // ends the probe loop below. With 64 slots the 33rd text triggers it: 2 * 33 = 66 > 64. It
        // also gives the empty table its first slots, since Slot must not run while bits_ is 0.
        if (2 * (used_ + 1) > keys_.size()) Grow();
        size_t at = Slot(text);
        while (keys_[at]) {
            if (keys_[at] == text) return ids_[at];
            // The mask wraps the probe from the last slot to slot 0; this works because the table
            // size is a power of two.
            at = (at + 1) & (keys_.size() - 1);
        }
        keys_[at] = text;
        ids_[at] = next;
        ++used_;
        return next;
    }

private:
    size_t Slot(const char* text) const
    {
        // The top bits_ bits of the product choose the slot, so the result is below the table
        // size. bits_ must be at least 1: a shift by 64 is undefined.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(text) * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
    }
    void Grow()
    {
        std::vector<const char*> keys = std::move(keys_);
        std::vector<int32_t> ids = std::move(ids_);
        // The table starts with 2^6 = 64 slots and doubles from then on. Slots depend on bits_, so
        // the entries have to be placed again rather than copied.
        bits_ = keys.empty() ? 6 : bits_ + 1;
        keys_.assign(size_t(1) << bits_, nullptr);
        ids_.assign(size_t(1) << bits_, 0);
        // FindOrAdd counts the entries again as it puts them back. They fill at most a quarter of
        // the doubled table, so this does not grow it a second time.
        used_ = 0;
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i]) FindOrAdd(keys[i], ids[i]);
    }
    std::vector<const char*> keys_;
    std::vector<int32_t> ids_;
    size_t used_ = 0;
    int bits_ = 0;
};

// The text number of each distinct value by its bits (open addressing). Most columns hold
// few distinct values, so a table that stays in cache beats a node per value.
class ValueTextIds {
public:
    // The id of the value's bits, or -1 when they are new.
    int32_t Find(uint64_t bits) const
    {
        // Before the first Add there are no slots and bits_ is 0, so Slot must not be called.
        if (keys_.empty()) return -1;
        for (size_t at = Slot(bits);; at = (at + 1) & (keys_.size() - 1)) {
            // A negative id marks a free slot. The key cannot serve as the mark, because the bits
            // 0 are the ordinary value 0.0.
            if (ids_[at] < 0) return -1;
            if (keys_[at] == bits) return ids_[at];
        }
    }
    // Stores without looking for an entry with the same bits, so the caller asks Find first. The
    // id must not be negative, or the slot would still read as free.
    void Add(uint64_t bits, int32_t id)
    {
        // As in the text table, half the slots stay free so that the probes here and in Find come
        // to an end, and the first call creates the slots.
        if (2 * (used_ + 1) > keys_.size()) Grow();
        size_t at = Slot(bits);
        while (ids_[at] >= 0) at = (at + 1) & (keys_.size() - 1);
        keys_[at] = bits;
        ids_[at] = id;
        ++used_;
    }

private:
    size_t Slot(uint64_t bits) const
    {
        // Doubles such as 1.0 and 2.0 differ only in their upper bits; folding those down by 29
        // places lets them act on more of the product before its top bits are taken as the slot.
        return static_cast<size_t>(((bits ^ (bits >> 29)) * 0x9E3779B97F4A7C15ull) >> (64 - bits_));
    }
    void Grow()
    {
        std::vector<uint64_t> keys = std::move(keys_);
        std::vector<int32_t> ids = std::move(ids_);
        bits_ = keys.empty() ? 6 : bits_ + 1;
        keys_.assign(size_t(1) << bits_, 0);
        // All slots start free with the id -1; the zeros in the keys mean nothing until an id is
        // set.
        ids_.assign(size_t(1) << bits_, -1);
        used_ = 0;
        for (size_t i = 0; i < keys.size(); ++i)
            if (ids[i] >= 0) Add(keys[i], ids[i]);
    }
    std::vector<uint64_t> keys_;
    std::vector<int32_t> ids_;
    size_t used_ = 0;
    int bits_ = 0;
};

// Whether a category number of the column is its value turned into the default unit: only
// for a column with a unit (one without is in the default unit already).
bool ConvertedToTheDefaultUnit(BXSheetVariableObject* column, int inDefaultUnit)
{
    // The type stays 0 when the column has no description, so such a column counts as needing no
    // conversion.
    BXNumericUnitType unitType = 0;
    BXNumericUnit unit = 0;
    double multiplier = 1;
    if (inDefaultUnit && column->GetVariableDescription())
        column->GetVariableDescription()->GetVariableUnit(&unitType, &unit, &multiplier);
    return inDefaultUnit && unitType != 0;
}

} // namespace

// ---- DefinedTextListAndOccurence ------------------------------------------------------------

DefinedTextListAndOccurence::DefinedTextListAndOccurence(char** texts, long count, int32_t* objectIndices,
                                                         int takeTexts, int withIds, ObjectParameters** objects,
                                                         int* instruction, char* pool)
{
    // The instruction works in both directions: 1 on entry asks for copies of the texts, and on
    // return 1 means the list is complete. It is set to 0 here so that each early return below
    // reports failure without further code.
    int copyTexts = instruction && *instruction == 1;
    if (instruction) *instruction = 0;
    // Categories, indices and counts are kept in 32 bits, so longer lists are refused. Texts that
    // were handed over are released even then; texts that were only lent stay with the caller.
    if (count < 0 || count > INT32_MAX || (count > 0 && !texts)) {
        if (pool) {
            delete[] texts;
            delete[] pool;
        } else if (takeTexts) {
            KillCharstrPtrListAndContent(&texts, count);
        }
        return;
    }
    // The listed-text list: taken over (pooled or text by text), copied, or none.
    if (pool) {
        // The members take ownership before anything else is allocated, so after an early return
        // the destructor still frees the array and its block.
        textPool = pool;
        listedTexts = texts;
        numberOfListedTexts = static_cast<int32_t>(count);
    } else if (takeTexts) {
        listedTexts = texts;
        numberOfListedTexts = static_cast<int32_t>(count);
    } else if (copyTexts) {
        // Entries are nulled and the count is set before the first copy, so the destructor can
        // free a list whose copying stopped halfway. An empty text is not copied and its entry
        // stays null.
        listedTexts = NewArray<char*>(count);
        if (!listedTexts) return;
        for (long i = 0; i < count; ++i) listedTexts[i] = nullptr;
        numberOfListedTexts = static_cast<int32_t>(count);
        for (long i = 0; i < count; ++i)
            if (NonEmpty(texts[i]) && !(listedTexts[i] = CreateNewCharStringFromCharString(texts[i]))) return;
    }
    // Category texts are taken from the list's own texts when it has them. Otherwise they point at
    // the caller's strings, which must then outlive this list, though the array holding the
    // pointers need not.
    char** source = listedTexts ? listedTexts : texts;
    // Categories in order of first occurrence, found by hash (exact comparison; a null
    // text equals nothing).
    std::vector<int32_t> ids(static_cast<size_t>(count), -1);
    std::vector<int32_t> firsts;   // listed entry of each category's first occurrence
    // The keys view the caller's characters without copying them, so the texts must stay unchanged
    // while the loop runs.
    std::unordered_map<std::string_view, int32_t> seen;
    PooledTextIds seenAt;
    for (long i = 0; i < count; ++i) {
        const char* t = texts[i];
        if (!t) {
            // Each null text opens a category of its own: "A", null, null gives three categories.
            // Null also must not reach the string_view below, which would read through it.
            ids[static_cast<size_t>(i)] = static_cast<int32_t>(firsts.size());
            firsts.push_back(static_cast<int32_t>(i));
            continue;
        }
        // The number a new category would get. The texts "A", "B", "A" give the ids 0, 1, 0 and
        // the first entries 0, 1; an id equal to next tells that the text was new.
        const int32_t next = static_cast<int32_t>(firsts.size());
        int32_t id = next;
        if (pool) {
            // Comparing addresses is enough for a pool, where equal texts share one address, and
            // it saves hashing the characters of each row.
            id = seenAt.FindOrAdd(t, next);
        } else {
            auto found = seen.emplace(std::string_view(t), next);
            id = found.first->second;
        }
        if (id == next) firsts.push_back(static_cast<int32_t>(i));
        ids[static_cast<size_t>(i)] = id;
    }
    const long k = static_cast<long>(firsts.size());
    categoryTexts = NewArray<char*>(k);
    occurrences = NewArray<int32_t>(k);
    firstOccurrences = NewArray<int32_t>(k);
    if (!categoryTexts || !occurrences || !firstOccurrences) return;
    // The count is set once all three arrays exist, so a list that failed earlier reports zero
    // categories.
    numberOfCategories = static_cast<int32_t>(k);
    for (long c = 0; c < k; ++c) {
        long at = firsts[static_cast<size_t>(c)];
        categoryTexts[c] = source[at];
        occurrences[c] = 0;
        // The first occurrence is an object number when indices are given, not a place in the
        // list. Texts "B", "A", "B" with the indices 4, 7, 9 give 4 and 7.
        firstOccurrences[c] = objectIndices ? objectIndices[at] : static_cast<int32_t>(at);
    }
    // Each listed text is counted exactly once, so the occurrences add up to count. The bins below
    // rely on this for their sizes.
    for (long i = 0; i < count; ++i) occurrences[ids[static_cast<size_t>(i)]] += 1;
    if (objects) {
        selectedOccurrences = NewArray<int32_t>(k);
        objectsPerCategory = NewArray<ObjectParameters**>(k);
        if (!selectedOccurrences || !objectsPerCategory) return;
        for (long c = 0; c < k; ++c) {
            // All bins are nulled before the first one is allocated, because the destructor
            // deletes each of them after a failure partway.
            selectedOccurrences[c] = 0;
            objectsPerCategory[c] = nullptr;
        }
        // Next free place in each bin. Both this and the bin size come from the same ids, so a bin
        // is filled exactly to its end, in listing order.
        std::vector<int32_t> filled(static_cast<size_t>(k), 0);
        for (long c = 0; c < k; ++c)
            if (!(objectsPerCategory[c] = NewArray<ObjectParameters*>(occurrences[c]))) return;
        for (long i = 0; i < count; ++i) {
            int32_t c = ids[static_cast<size_t>(i)];
            // A null record still takes its place in the bin and in the occurrences, but it cannot
            // count as selected. Readers of the bins must expect null entries.
            if (objects[i] && IsSelected(objects[i])) selectedOccurrences[c] += 1;
            objectsPerCategory[c][filled[static_cast<size_t>(c)]++] = objects[i];
        }
    }
    if (withIds) {
        // These two arrays run parallel to the listed texts, one entry per object: the category it
        // belongs to and the object number it came from.
        categoryIds = NewArray<int32_t>(count);
        trueObjectIndices = NewArray<int32_t>(count);
        if (!categoryIds || !trueObjectIndices) return;
        for (long i = 0; i < count; ++i) {
            categoryIds[i] = ids[static_cast<size_t>(i)];
            trueObjectIndices[i] = objectIndices ? objectIndices[i] : static_cast<int32_t>(i);
        }
        // Set last, so the id getters report a length of 0 if either array could not be made.
        numberOfListedObjects = static_cast<int32_t>(count);
    }
    // Reached only when every requested part was built; the caller discards the list if it finds 0
    // here.
    if (instruction) *instruction = 1;
}

DefinedTextListAndOccurence::~DefinedTextListAndOccurence()
{
    // Only the array goes: the strings belong to the listed texts or to whoever lent them.
    delete[] categoryTexts;
    // Pooled texts lie inside one block and cannot be freed one by one, so the array and the block
    // are deleted instead. Other listed texts are separate allocations.
    if (textPool) {
        delete[] listedTexts;
        delete[] textPool;
    } else {
        KillCharstrPtrListAndContent(&listedTexts, numberOfListedTexts);
    }
    delete[] occurrences;
    delete[] selectedOccurrences;
    delete[] firstOccurrences;
    delete[] firstColours;
    delete[] firstColourValues;
    delete[] firstSymbols;
    delete[] firstSizes;
    delete[] modifiableColours;
    delete[] categoryIds;
    delete[] trueObjectIndices;
    // The bins are allocated after numberOfCategories is set, so the count covers all of them, and
    // those that were not reached are null.
    if (objectsPerCategory)
        for (long c = 0; c < numberOfCategories; ++c) delete[] objectsPerCategory[c];
    delete[] objectsPerCategory;
}

// The array stays the list's own and is freed with it. An entry can be null where the listed text
// was null, or where an empty text was not copied.
char** DefinedTextListAndOccurence::GetPointerToTextList(long* n)
{
    if (n) *n = numberOfCategories;
    return categoryTexts;
}

// Gives the number of listed objects in each category, parallel to the category texts. The length
// n may be left out by passing null, here as in the other getters.
int32_t* DefinedTextListAndOccurence::GetPointerToOccurenceList(long* n)
{
    if (n) *n = numberOfCategories;
    return occurrences;
}

// Null unless the list was built with object records, although n still reports the number of
// categories; test the pointer and not the length.
int32_t* DefinedTextListAndOccurence::GetPointerToOccurenceListOfSelectedObjects(long* n)
{
    if (n) *n = numberOfCategories;
    return selectedOccurrences;
}

// Bin c holds as many records as occurrence c says. The result is null when the list was built
// without records, whatever n says.
ObjectParameters*** DefinedTextListAndOccurence::GetPointerToListOfObjectsInEachBin(long* n)
{
    if (n) *n = numberOfCategories;
    return objectsPerCategory;
}

// Has one entry per listed object, not per category, and is null with length 0 when the list was
// built without ids.
int32_t* DefinedTextListAndOccurence::GetPointerToIDList(long* n)
{
    if (n) *n = numberOfListedObjects;
    return categoryIds;
}

// Entry i is the object number of listed text i, which lets a caller get back to the row after
// empty or filtered rows were dropped.
int32_t* DefinedTextListAndOccurence::GetPointerToTrueObjectIndexList(long* n)
{
    if (n) *n = numberOfListedObjects;
    return trueObjectIndices;
}

// Null with length 0 when the list only borrows its texts; taken, pooled and copied texts are all
// returned here, one per listed object.
char** DefinedTextListAndOccurence::GetPointerToOriginalTextList(long* n)
{
    if (n) *n = numberOfListedTexts;
    return listedTexts;
}

// Copies the colours, so the caller keeps both arrays, and each must hold numberOfCategories
// entries. Earlier colours are dropped first, also when the new input is null.
void DefinedTextListAndOccurence::ProvideColorInFirstOccurenceList(const RGBColor* colours, const bool* known)
{
    delete[] firstColours;
    delete[] firstColourValues;
    firstColours = nullptr;
    firstColourValues = nullptr;
    if (!colours || !known || numberOfCategories < 1) return;
    firstColours = NewArray<RGBColor*>(numberOfCategories);
    firstColourValues = NewArray<RGBColor>(numberOfCategories);
    // Both arrays or neither: the pointers in one refer to the values in the other, so one without
    // the other would be of no use.
    if (!firstColours || !firstColourValues) {
        delete[] firstColours;
        delete[] firstColourValues;
        firstColours = nullptr;
        firstColourValues = nullptr;
        return;
    }
    for (long c = 0; c < numberOfCategories; ++c) {
        firstColourValues[c] = colours[c];
        // A null pointer stands for "no colour known", which a colour value alone could not
        // express. The other pointers lead into firstColourValues and live exactly as long as it
        // does.
        firstColours[c] = known[c] ? &firstColourValues[c] : nullptr;
    }
}

// Takes ownership of the array, unlike the colour counterpart, which copies. It must come from
// new[] and hold one symbol per category; the array held before is freed.
void DefinedTextListAndOccurence::ProvideSymbolNumInFirstOccurenceList(uint16_t* symbols)
{
    delete[] firstSymbols;
    firstSymbols = symbols;
}

// Ownership passes to the list as with the symbols, so the caller must not delete the sizes
// afterwards.
void DefinedTextListAndOccurence::ProvideSymbolSizeInFirstOccurenceList(int16_t* sizes)
{
    delete[] firstSizes;
    firstSizes = sizes;
}

// Gives the list a second set of colours that can be edited without touching the first-occurrence
// colours. Those must have been provided before, otherwise nothing happens.
void DefinedTextListAndOccurence::CreateColorVectorWhichWeCanModify()
{
    if (numberOfCategories < 1 || !firstColours) return;
    RGBColor* colours = NewArray<RGBColor>(numberOfCategories);
    if (!colours) return;
    // A category without a known colour starts as black, so every entry can be edited.
    for (long c = 0; c < numberOfCategories; ++c)
        colours[c] = firstColours[c] ? *firstColours[c] : RGBColor{0, 0, 0};
    // The previous vector is replaced only after the new one is complete; edits made in it are
    // lost, but a failed allocation leaves it as it was.
    delete[] modifiableColours;
    modifiableColours = colours;
}

// Null when the editable vector has not been created or i is outside the categories.
// SetObjectMarkersAccordingToTheDefinedObject takes null as "leave the colour alone".
RGBColor* DefinedTextListAndOccurence::GetPointerToColorWeCanModify(long i)
{
    if (!modifiableColours || i < 0 || i >= numberOfCategories) return nullptr;
    return &modifiableColours[i];
}

double* BXVirtualDataBase::CreateDFPVector(const int32_t* objects, long count, long variable, long* n)
{
    // The count is a required output: without it the caller could not tell how many values were
    // kept, so a null n yields null.
    if (n) *n = 0;
    if (!objects || count <= 0 || !n) return nullptr;
    const long rows = GetTheNumberOfObjects();
    long defined = 0;
    // Sized for the case that every value is defined; the array may therefore be longer than the
    // count returned. The caller releases it with delete[].
    double* values = NewArray<double>(count);
    if (!values) return nullptr;
    for (long i = 0; i < count; ++i) {
        // Object numbers outside the view are skipped silently, like undefined values. For the
        // objects 3, 8, 5 with 8 undefined, the result holds the values of 3 and 5 and the count
        // 2.
        if (objects[i] < 0 || objects[i] >= rows) continue;
        const double v = GetValue(objects[i], variable);
        if (v != UNDEFINED_VALUE) values[defined++] = v;
    }
    // No defined value gives null with a count of 0, so a non-null result has at least one value.
    if (defined == 0) {
        delete[] values;
        return nullptr;
    }
    *n = defined;
    return values;
}

// ---- three-way cells ------------------------------------------------------------------------

DefinedDataArraysFor3Way::~DefinedDataArraysFor3Way()
{
    // The factor texts were made for this set, one per object, so they are freed text by text.
    // numberOfObjects must be set before they are.
    KillCharstrPtrListAndContent(&firstFactorTexts, numberOfObjects);
    KillCharstrPtrListAndContent(&secondFactorTexts, numberOfObjects);
    // The names belong to the view's variables; only the array of pointers is released.
    delete[] valueVariableNames;
    if (values) KillAMatrix(values, numberOfValueVariables);
    delete[] means;
    delete[] standardDeviations;
    delete[] standardErrors;
    delete[] counts;
    // The category entries point at factor texts, which are already gone here, so only the arrays
    // may be deleted.
    delete[] firstCategories;
    delete[] secondCategories;
    delete[] records;
    delete[] included;
}

// ---- contingency cells ----------------------------------------------------------------------

void FreeContingencyCells(int32_t*** cells, long rows, long columns)
{
    // Accepts a table that was filled only in part: missing rows are skipped, and cells without
    // objects are null, which delete[] ignores.
    if (!cells) return;
    for (long r = 0; r < rows; ++r) {
        if (!cells[r]) continue;
        for (long c = 0; c < columns; ++c) delete[] cells[r][c];
        delete[] cells[r];
    }
    delete[] cells;
}

// Takes everything CreateContingencyTable handed out and releases it. The rows and columns must be
// the sizes it returned, because no part stores its own length; objects may be null.
void FreeContingencyTable(int32_t** counts, int32_t*** objects, char** rowNames, char** columnNames, long rows,
                          long columns)
{
    FreeContingencyCells(objects, rows, columns);
    if (counts)
        for (long r = 0; r < rows; ++r) delete[] counts[r];
    delete[] counts;
    KillCharstrPtrListAndContent(&rowNames, rows);
    KillCharstrPtrListAndContent(&columnNames, columns);
}

// Sorts the listed objects into one array per cell, sized by the counts. It returns 1 with the
// caller owning the result, or 0 with *objects null whenever an output pointer was given.
int FillContingencyCellIndices(int32_t** counts, long rows, long columns, const int32_t* rowIds,
                               const int32_t* columnIds, const int32_t* indices, long listed, int32_t**** objects)
{
    if (!objects) return 0;
    *objects = nullptr;
    if (!counts || rows < 1 || columns < 1 || (listed > 0 && (!rowIds || !columnIds || !indices))) return 0;
    int32_t*** cells = NewArray<int32_t**>(rows);
    if (!cells) return 0;
    // Null rows let FreeContingencyCells clean up if a later row cannot be allocated.
    for (long r = 0; r < rows; ++r) cells[r] = nullptr;
    int ok = 1;
    for (long r = 0; ok && r < rows; ++r) {
        if (!(cells[r] = NewArray<int32_t*>(columns))) {
            ok = 0;
            break;
        }
        for (long c = 0; c < columns; ++c) cells[r][c] = nullptr;
        // A cell with a count of 0 gets no array and stays null, so readers must look at the count
        // before the cell.
        for (long c = 0; ok && c < columns; ++c)
            if (counts[r][c] > 0 && !(cells[r][c] = NewArray<int32_t>(counts[r][c]))) ok = 0;
    }
    std::vector<int32_t> filled;
    // One fill position per cell, stored row by row: with 3 columns, row 1 and column 2 use entry
    // 1 * 3 + 2 = 5.
    if (ok) filled.assign(static_cast<size_t>(rows * columns), 0);
    for (long i = 0; ok && i < listed; ++i) {
        long r = rowIds[i], c = columnIds[i];
        // Pairs outside the table are left out. The counting loop in CreateContingencyTable skips
        // the same ones, which keeps counts and cells in step.
        if (r < 0 || r >= rows || c < 0 || c >= columns) continue;
        int32_t& at = filled[static_cast<size_t>(r * columns + c)];
        // The array has exactly counts[r][c] places, so one object more would write past its end.
        // Counts that do not fit the ids end the work with a message, and all cells are given
        // back.
        if (at >= counts[r][c]) {
            SendCharMessage("@ hju 78gftrap");
            Core_Sys_Beep(100);
            ok = 0;
            break;
        }
        cells[r][c][at++] = indices[i];
    }
    if (!ok) {
        FreeContingencyCells(cells, rows, columns);
        return 0;
    }
    *objects = cells;
    return 1;
}

// ---- the view's category texts ---------------------------------------------------------------

char* BXVirtualDataBase::CreateFormattedNumericStringAccordingToVariableSettingUseAll(long object, long variable,
                                                                                     AxisPropertyItem* axis)
{
    // With an axis setting its label format decides (date form, dip decimals, number
    // format and the label polish); without one the variable's own format applies.
    VariableDescription* d = GetVariableDescriptionForTableWindow(variable);
    // Gives null without a description. Any other result is a new string that the caller releases
    // with delete[].
    if (!d) return nullptr;
    BXMainVariableType type = d->GetVariableMainType();
    if (type == kBXText) return CreateNewCharStringFromCharString(GetPointerToTextValue(object, variable));
    constexpr size_t kSize = 256;
    char* text = NewArray<char>(kSize);
    if (!text) return nullptr;
    // The empty text is the result for an undefined number, since the numeric branch then writes
    // nothing.
    text[0] = 0;
    VariableFormatRec* axisFormat = axis ? axis->GetPointerToVarFormat() : nullptr;
    // The axis format needs the application's date service; if either is absent, the variable's
    // own date form is used instead.
    if (type == kBXDate) {
        if (axisFormat && TheGlobalApplicationClass) {
            Str255 work = {};
            TheApplicationDates()->GetDateStringfromDFPExtendedOrMacOS(GetValue(object, variable), text, kSize, &work, axisFormat,
                                                                           axis->GetDateTimeFormatNumForNewDate(),
                                                                           axis->GetPointerToCustomFormatStringForNewDateFormat());
        } else {
            GetDateOfAnyKindCStringfromDFP(GetValue(object, variable), text, kSize, variable);
        }
    } else if (type == kBXTime) {
        GetTimeCStringfromDFP(GetValue(object, variable), text, kSize);
    } else if (type == kBXDipPlunge) {
        BXNumericFormat format = 0;
        uint32_t decimals = 2;
        d->GetNumericFormat(&format, &decimals);
        // The axis decides the decimals when it has a format, otherwise the variable does. The
        // clamp keeps them within 0 to 12: a setting of 15 becomes 12, and -1 becomes 0.
        int places = axisFormat ? axisFormat->decimals : static_cast<int>(decimals);
        FillInStringValueFromInternalDipValue(GetValue(object, variable), text, kSize, std::clamp(places, 0, 12));
    } else {
        // Plain numbers are shown in the default unit, unlike dates, times and dips.
        // CategoryTextsOfAllObjects makes the same distinction when it gathers values; the two
        // must agree or rows would share a wrong text.
        double value = GetValueInDefaultUnit(object, variable);
        if (value != UNDEFINED_VALUE) {
            BXNumericFormat format = 0;
            uint32_t decimals = 2;
            d->GetNumericFormat(&format, &decimals);
            int scientific = format != 0;
            int places = static_cast<int>(decimals);
            if (axisFormat) {
                scientific = GetNumericFormatFromVariableFormatRec(axisFormat) != 0;
                places = axisFormat->decimals;
            }
            int done = 0;
            if (TheGlobalApplicationClass) {
                // The number format object is shared by the application and keeps its setting, so
                // it is set right before each conversion rather than relied on from an earlier
                // call.
                TheApplicationNumberFormat()->SetFloatingFormat(scientific, places, 2);
                done = TheApplicationNumberFormat()->DFPtoCharString(value, text, kSize);
            }
            // Covers both a missing application and a conversion that reports failure, so a
            // defined value still gets a text.
            if (!done) ::realtostr(text, kSize, value);
        }
        // Runs for undefined values too, so the polish has to cope with an empty text.
        if (axis) PolishLabelnumbersAccordingToAxisSetting(axis, text, kSize);
    }
    return text;
}

// Makes one separate text per object, filtered or not, with the variable's own format. The caller
// frees the texts and the array; an entry is null where its text could not be made.
char** BXVirtualDataBase::CreateTextVectorOfCategories(long variable)
{
    long n = GetTheNumberOfObjects();
    if (!GetVariableDescriptionForTableWindow(variable)) return nullptr;
    char** texts = NewArray<char*>(n);
    if (!texts) return nullptr;
    for (long j = 0; j < n; ++j) texts[j] = CreateFormattedNumericStringAccordingToVariableSettingUseAll(j, variable, nullptr);
    return texts;
}

// Returns the column's own numbers when they can stand for the whole view, which avoids a copy.
// Null means "gather them instead" and is not an error. The pointer is borrowed and must not be
// deleted.
const double* BXVirtualDataBase::StoredCategoryValues(long variable, int inDefaultUnit)
{
    const long n = GetTheNumberOfObjects();
    const char* name = VariableName(variable);
    BXDataSheet* only = nullptr;
    long rows = 0;
    for (int i = 0; i < sheetCount; ++i) {
        if (!IsSheetCounted(i)) continue;
        // With a second counted sheet the rows lie in more than one column, so no single stored
        // array covers them.
        if (only) return nullptr;
        only = sheets[i];
        rows = only ? only->GetNumObjects() : 0;
    }
    // The sheet must supply exactly the view's rows, or the index of an object would not be its
    // row in the column. The upper limit comes from the 32-bit row count passed below.
    if (!name || !only || rows != n || n <= 0 || n > INT32_MAX) return nullptr;
    BXSheetVariableObject* column = only->GetVariableObject(name);
    // Stored numbers are in the column's own unit, so they cannot be used where a conversion is
    // due.
    if (!column || ConvertedToTheDefaultUnit(column, inDefaultUnit)) return nullptr;
    return column->StoredDFPValues(0, static_cast<int32_t>(n));
}

// Writes one number per object to out, which must have room for all of them. Whole columns are
// copied where possible, and whatever the sheets did not cover is read object by object.
void BXVirtualDataBase::CategoryValuesOfAllObjects(long variable, int inDefaultUnit, double* out)
{
    const long n = GetTheNumberOfObjects();
    const long at = FillFromTheCountedSheets(variable, out, [&](BXDataSheet* sheet, const char* name, long first) {
        const long rows = sheet->GetNumObjects();
        // A sheet's column is looked up once, not once a row, and so is its unit: without
        // one a value in the default unit is the value.
        if (BXSheetVariableObject* column = sheet->GetVariableObject(name)) {
            const bool converted = ConvertedToTheDefaultUnit(column, inDefaultUnit);
            // Keeps a sheet from writing past the end of out: with n = 10, first = 8 and a sheet
            // of 5 rows, two values are written.
            const long count = std::min(rows, n - first);
            // Without a conversion the rows are copied in one block; otherwise the loop below
            // converts them one at a time.
            if (!converted && count > 0)
                column->CopyDFPValues(0, static_cast<int32_t>(count), out + first);
            for (long r = 0; converted && r < count; ++r)
                out[first + r] = column->GetDFPValueInDefaultUnit(static_cast<int32_t>(r));
        }
    });
    if (at < 0) return;
    // The remaining objects, from the place the sheets reached, take the slower route through the
    // view.
    for (long j = at; j < n; ++j) out[j] = inDefaultUnit ? GetValueInDefaultUnit(j, variable) : GetValue(j, variable);
}

// The texts of every object: borrowed text values for a text variable (made == 0), else
// category texts pooled (made == 2): each distinct number is formatted once and each
// distinct text kept once. Null when the variable has no description or memory runs out.
char** BXVirtualDataBase::CategoryTextsOfAllObjects(long variable, AxisPropertyItem* axis, int* made, char** pool)
{
    // Without text numbers the result has one pointer per object, the form BuildCategories works
    // with.
    return CategoryTextsOfAllObjects(variable, axis, made, pool, nullptr);
}

// With textIds and a pooled result, the texts array holds the distinct texts at its front and is
// not indexed by object: the text of object j is texts[textOf[j]], through the first array of
// textIds. In the other cases textIds stays empty and the texts are per object.
char** BXVirtualDataBase::CategoryTextsOfAllObjects(long variable, AxisPropertyItem* axis, int* made, char** pool,
                                                    ObjectTextIds* textIds)
{
    if (textIds) *textIds = ObjectTextIds{};
    *made = 0;
    *pool = nullptr;
    long n = GetTheNumberOfObjects();
    VariableDescription* d = GetVariableDescriptionForTableWindow(variable);
    if (!d) return nullptr;
    char** texts = NewArray<char*>(n);
    if (!texts) return nullptr;
    if (GetVariableMenuIntegerTypeNumFromVariableList(variable) == kMenuText) {
        // Entries are nulled first, so an object that the fill does not reach has no text instead
        // of a stray pointer.
        for (long j = 0; j < n; ++j) texts[j] = nullptr;
        FillTextPointersOfAllObjects(variable, texts);
        return texts;
    }
    const BXMainVariableType type = d->GetVariableMainType();
    // Here each object gets a text of its own, and made = 1 tells the caller to free them one by
    // one.
    if (type == kBXText) {
        *made = 1;
        for (long j = 0; j < n; ++j)
            texts[j] = CreateFormattedNumericStringAccordingToVariableSettingUseAll(j, variable, axis);
        return texts;
    }
    // The text of an object is a function of the number the formatter reads from it: read
    // where the column keeps it when one worksheet holds every row, else gathered.
    const int inDefaultUnit = type != kBXDate && type != kBXTime && type != kBXDipPlunge;
    // Null here is normal and leads to the gathered copy; when the column's own numbers are used
    // nothing is allocated, and gathered stays empty.
    const double* values = StoredCategoryValues(variable, inDefaultUnit);
    std::unique_ptr<double[]> gathered(values ? nullptr : NewArray<double>(n));
    if (gathered) {
        CategoryValuesOfAllObjects(variable, inDefaultUnit, gathered.get());
        values = gathered.get();
    }
    std::vector<std::string> distinct;
    // Neither source is available only if the gathered array could not be allocated.
    if (!values) {
        delete[] texts;
        return nullptr;
    }
    std::unique_ptr<int32_t[]> textOf(NewArray<int32_t>(n));
    // For each distinct text, the first object that has it and, when textIds is asked for, the
    // number of objects that share it.
    std::vector<int32_t> firstOf, objectsOf;
    if (!textOf) {
        delete[] texts;
        return nullptr;
    }
    // Two steps lead to a text number. Equal bits skip the formatting altogether, and different
    // numbers with the same text meet in byText: at two decimals 1.001 and 1.004 can both read
    // 1.00 and then form one category.
    ValueTextIds byValue;
    std::unordered_map<std::string, int32_t> byText;
    uint64_t lastBits = 0;
    // -1 forces a lookup for the first object. Comparing with lastBits alone would fail if the
    // column began with 0.0, whose bits are 0 as well.
    int32_t lastId = -1;
    for (long j = 0; j < n; ++j) {
        uint64_t bits = 0;
        // Bits are compared instead of numbers so that a NaN matches itself and is found again.
        // 0.0 and -0.0 count as two numbers here, but still share a category if their texts are
        // equal.
        std::memcpy(&bits, &values[j], sizeof bits);
        // A run of equal values is handled without a table lookup, which pays off in sorted or
        // grouped columns.
        if (lastId < 0 || bits != lastBits) {
            int32_t id = byValue.Find(bits);
            if (id < 0) {
                // The text of object j will stand for all objects with the same bits, so the
                // formatter may depend on nothing else about the object.
                char* text = CreateFormattedNumericStringAccordingToVariableSettingUseAll(j, variable, axis);
                // A text that could not be made is treated as empty, and BuildCategories leaves
                // such objects out.
                std::string kept = text ? text : "";
                delete[] text;
                // The size before the insertion is the number a new text gets. The three lists
                // below grow together, so they stay parallel to the text numbers.
                auto placed = byText.emplace(kept, static_cast<int32_t>(distinct.size()));
                if (placed.second) {
                    distinct.push_back(std::move(kept));
                    firstOf.push_back(static_cast<int32_t>(j));
                    objectsOf.push_back(0);
                }
                id = placed.first->second;
                // The number is remembered even when its text was already there, so this value is
                // not formatted again.
                byValue.Add(bits, id);
            }
            lastBits = bits;
            lastId = id;
        }
        textOf[j] = lastId;
        // Values 5, 5, 7, 5 give the text numbers 0, 0, 1, 0, first objects 0 and 2, and counts 3
        // and 1.
        if (textIds) ++objectsOf[static_cast<size_t>(lastId)];
    }
    size_t bytes = 0;
    std::vector<size_t> offset(distinct.size());
    for (size_t t = 0; t < distinct.size(); ++t) {
        // Each text starts behind the terminating zero of the one before: "1.5" and "20" start at
        // 0 and 4 and need 7 bytes.
        offset[t] = bytes;
        bytes += distinct[t].size() + 1;
    }
    // At least one byte is requested, so that a view without objects still returns a real block.
    char* block = NewArray<char>(static_cast<long>(bytes > 0 ? bytes : 1));
    if (!block) {
        delete[] texts;
        return nullptr;
    }
    for (size_t t = 0; t < distinct.size(); ++t) std::memcpy(block + offset[t], distinct[t].c_str(), distinct[t].size() + 1);
    // There are no more distinct texts than objects, so they fit into the array that was allocated
    // for n.
    if (textIds) {
        // The caller reads a row's text through its number: each text once, no array of rows.
        for (size_t t = 0; t < distinct.size(); ++t) texts[t] = block + offset[t];
    } else {
        for (long j = 0; j < n; ++j) texts[j] = block + offset[static_cast<size_t>(textOf[j])];
    }
    *made = 2;
    *pool = block;
    // The arrays are moved out, so this has to come after the last use of textOf and firstOf.
    if (textIds) *textIds = ObjectTextIds{std::move(textOf), std::move(firstOf), std::move(objectsOf)};
    return texts;
}

// The common road of the category builders. rule: 0 keep every non-empty text, 1 also
// require the object to pass. other >= 0 also requires that variable's text. keep: 1 copy
// borrowed texts, 0 keep none. extras: 1 colours, symbols and sizes; 0 colours only.
DefinedTextListAndOccurence* BXVirtualDataBase::BuildCategories(long variable, long other, AxisPropertyItem* axis,
                                                                int mustPass, int keep, int withIds,
                                                                int withRecords, int allExtras)
{
    // Builds the list in three stages: get the texts of all objects, close the gaps left by those
    // that do not qualify, then attach the marker of each category's first object. It returns null
    // on failure, and the caller owns the result.
    int made = 0, otherMade = 0;
    char* pool = nullptr;
    char* otherPool = nullptr;
    // Gives back a text list the builder still owns: borrowed (the array), made (each
    // text too) or pooled (the array and its block).
    auto release = [](char** list, int how, char* block, long count) {
        if (how == 1) KillCharstrPtrListAndContent(&list, count);
        else delete[] list;
        delete[] block;
    };
    char** texts = CategoryTextsOfAllObjects(variable, axis, &made, &pool);
    if (!texts) return nullptr;
    long n = GetTheNumberOfObjects();
    char** others = nullptr;
    if (other >= 0) {
        // The second variable serves only to drop objects without a text in it; its texts do not
        // enter the list, so its axis setting does not matter.
        others = CategoryTextsOfAllObjects(other, nullptr, &otherMade, &otherPool);
        if (!others) {
            release(texts, made, pool, n);
            return nullptr;
        }
    }
    ObjectParameters** records = CreateListOfPointersToObjectParameters();
    int32_t* indices = NewArray<int32_t>(n);
    ObjectParameters** keptRecords = withRecords ? NewArray<ObjectParameters*>(n) : nullptr;
    DefinedTextListAndOccurence* list = nullptr;
    long k = 0;
    if (records && indices && (!withRecords || keptRecords)) {
        // Kept entries move to the front of the same arrays. k never passes j, so no unread text
        // is overwritten. Texts "A", "", "B" become "A", "B" with the object numbers 0, 2.
        for (long j = 0; j < n; ++j) {
            int take = NonEmpty(texts[j]) && (!others || NonEmpty(others[j])) &&
                       (!mustPass || PassesFilterAndZoom(records[j]));
            if (!take) {
                // A separately made text that is left out must be freed now, because the list will
                // only know the first k.
                if (made == 1) delete[] texts[j];
                continue;
            }
            texts[k] = texts[j];
            indices[k] = static_cast<int32_t>(j);
            if (keptRecords) keptRecords[k] = records[j];
            ++k;
        }
        // Carries the copy request in and the success report out, as the constructor expects.
        int instruction = keep;
        // The list takes made and pooled texts (a pool with its array, even on failure).
        list = new (std::nothrow)
            DefinedTextListAndOccurence(texts, k, indices, made == 1, withIds, keptRecords, &instruction, pool);
        if (!list) {
            // The list was not created, so the texts are still owned here. Only the first k
            // entries count, since those behind them were moved forward or freed.
            release(texts, made, pool, k);
        } else if (!instruction) {
            // A list that reports failure has already taken over the made or pooled texts, so
            // deleting it is enough.
            delete list;
            list = nullptr;
        }
        // Borrowed texts are not taken by the list, only copied or pointed at, so the array itself
        // is released here.
        if (!made) delete[] texts;
        texts = nullptr;
    } else {
        release(texts, made, pool, n);
    }
    if (others) release(others, otherMade, otherPool, n);
    // An empty list is still returned, without colours or symbols; callers that want none have to
    // check the count.
    if (list && list->GetNumberOfDefinedObjects() > 0) {
        long categories = list->GetNumberOfDefinedObjects();
        int32_t* firsts = list->GetPointerToFirstOccurenceList();
        RGBColor* colours = NewArray<RGBColor>(categories);
        bool* known = NewArray<bool>(categories);
        uint16_t* symbols = allExtras ? NewArray<uint16_t>(categories) : nullptr;
        int16_t* sizes = allExtras ? NewArray<int16_t>(categories) : nullptr;
        if (!colours || !known || (allExtras && (!symbols || !sizes))) {
            delete[] colours;
            delete[] known;
            delete[] symbols;
            delete[] sizes;
            delete list;
            list = nullptr;
        } else {
            for (long c = 0; c < categories; ++c) {
                // The first occurrences are object numbers because indices was passed to the list,
                // so they can index records directly, which has one entry per object.
                ObjectParameters* r = records[firsts[c]];
                colours[c] = r ? GetObjectSymbolColor(r) : RGBColor{0, 0, 0};
                known[c] = r != nullptr;
                if (symbols) symbols[c] = r ? static_cast<uint16_t>(GetEditableSymbol(r)) : 0;
                if (sizes) sizes[c] = r ? GetEditableSymbolSize(r) : 0;
            }
            list->ProvideColorInFirstOccurenceList(colours, known);
            // The colours were copied by the list and are released here. Symbols and sizes were
            // handed over and must not be.
            delete[] colours;
            delete[] known;
            if (symbols) list->ProvideSymbolNumInFirstOccurenceList(symbols);
            if (sizes) list->ProvideSymbolSizeInFirstOccurenceList(sizes);
        }
    }
    delete[] records;
    delete[] indices;
    delete[] keptRecords;
    return list;
}

// Takes all objects with a text, whether or not they pass the filter. The texts are copied, so the
// list does not depend on the worksheet texts later on.
DefinedTextListAndOccurence* BXVirtualDataBase::BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(
    long variable, int withIds)
{
    return BuildCategories(variable, -1, nullptr, 0, 1, withIds, 0, 1);
}

// As above, but an object must also have a text in the other variable; its category still comes
// from the first one.
DefinedTextListAndOccurence* BXVirtualDataBase::BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(
    long variable, long other, int withIds)
{
    return BuildCategories(variable, other, nullptr, 0, 1, withIds, 0, 1);
}

// Applies the filter result but does not run the filter, so the caller does that first, as
// CreateContingencyTable does. Ids are included because the table pairs two such lists.
DefinedTextListAndOccurence* BXVirtualDataBase::BuildDefinedTextListAndOccurenceListForContingencyFilterExec(
    long variable, long other)
{
    return BuildCategories(variable, other, nullptr, 1, 1, 1, 0, 1);
}

DefinedTextListAndOccurence* BXVirtualDataBase::BuildDefinedTextListAndOccurenceList(long variable,
                                                                                     AxisPropertyItem* axis)
{
    // The filter has to run before the objects are tested, and its outcome is reported once the
    // list is built.
    RunTheViewersFilter();
    DefinedTextListAndOccurence* list = BuildCategories(variable, -1, axis, 1, 0, 0, 1, 0);
    ReportFilterStateOfAllObjects();
    return list;
}

// Makes one list per variable that has any categories. Variables without one are left out and the
// rest move up, so lists[i] need not belong to variables[i]. The caller owns the array and the
// lists.
DefinedTextListAndOccurence** BXVirtualDataBase::BuildDefinedTextListAndOccurenceListForAllSelected(int32_t* variables,
                                                                                                    long count,
                                                                                                    long* found)
{
    if (found) *found = 0;
    if (!variables || count <= 0) return nullptr;
    DefinedTextListAndOccurence** lists = NewArray<DefinedTextListAndOccurence*>(count);
    if (!lists) return nullptr;
    // One run of the viewer's filter serves every variable: all lists count the same rows.
    RunTheViewersFilter();
    long made = 0;
    for (long j = 0; j < count; ++j) {
        DefinedTextListAndOccurence* list = BuildCategories(variables[j], -1, nullptr, 1, 0, 0, 1, 0);
        // Also removes lists without categories, so each returned list has at least one.
        if (list && list->GetNumberOfDefinedObjects() > 0) lists[made++] = list;
        else delete list;
    }
    ReportFilterStateOfAllObjects();
    // When no variable yields a list, the result is null and *found keeps the 0 from the start.
    if (made == 0) {
        delete[] lists;
        return nullptr;
    }
    if (found) *found = made;
    return lists;
}

// Uses the filter and zoom state as it stands and reports nothing. The list has ids and colours
// but neither symbols nor sizes, and it borrows the texts of a text variable, which must outlive
// it.
DefinedTextListAndOccurence*
BXVirtualDataBase::BuildDefinedTextListAndOccurenceListHonorXZoomAndFilterAlreadySetGetEverything(long variable)
{
    return BuildCategories(variable, -1, nullptr, 1, 0, 1, 0, 0);
}

// Does the same with the added condition that the object has a text in the other variable.
DefinedTextListAndOccurence*
BXVirtualDataBase::BuildDefinedTextListAndOccurenceListHonorXZoomAndFilterAlreadySetGetEverything2(long variable,
                                                                                                  long other)
{
    return BuildCategories(variable, other, nullptr, 1, 0, 1, 0, 0);
}

// Counts over all objects of the view, not just those listed, and passes the outcome to the
// application. Without an application the count has no receiver and is dropped.
void BXVirtualDataBase::ReportFilterStateOfAllObjects()
{
    long n = 0;
    ObjectParameters** records = CreateListOfPointersToObjectParameters(&n);
    if (!records) return;
    int filteredOut = 0, outsideZoom = 0;
    FindFilterState(records, n, &filteredOut, &outsideZoom);
    delete[] records;
    if (TheGlobalApplicationClass) TheApplicationDataViews()->ThisIsTheFilterstateOfThisPipeline(filteredOut, outsideZoom);
}

// ---- markers and groups ---------------------------------------------------------------------

void BXVirtualDataBase::SetObjectMarkersAccordingToTheDefinedObject(DefinedTextListAndOccurence* list, long setColour,
                                                                   long setSymbol, long setSize)
{
    // Gives each listed object the marker of its category. The three flags choose what is written,
    // and a part that the list does not hold is left unchanged on the object.
    if (!list) return;
    long listed = 0, categories = 0, indexCount = 0;
    char** original = list->GetPointerToOriginalTextList(&listed);
    char** names = list->GetPointerToTextList(&categories);
    int32_t* trueIndices = list->GetPointerToTrueObjectIndexList(&indexCount);
    uint16_t* symbols = list->GetPointerToSymbolInFirstOccurenceList();
    int16_t* sizes = list->GetPointerToSymbolISizenFirstOccurenceList();
    // A list that merely borrows its texts has no original list, so nothing is changed for it.
    if (!original || !names) return;
    // Each listed text finds its category through one lookup, not a comparison with every
    // category; of categories with the same text the last one counts, as its marker was the
    // last written when each category was compared with every row.
    std::unordered_map<std::string_view, long> categoryOfText;
    categoryOfText.reserve(static_cast<size_t>(categories > 0 ? categories : 0));
    for (long c = 0; c < categories; ++c)
        if (names[c]) categoryOfText[names[c]] = c;
    for (long l = 0; l < listed; ++l) {
        if (!original[l]) continue;
        const auto found = categoryOfText.find(original[l]);
        if (found == categoryOfText.end()) continue;
        const long c = found->second;
        // Without object numbers the place in the list is taken as the object number, which holds
        // only if no object was left out.
        long row = trueIndices && l < indexCount ? trueIndices[l] : l;
        ObjectParameters* r = GetObject(row);
        if (!r) continue;
        // The editable colours are used, not the first-occurrence ones; colours are therefore set
        // only after CreateColorVectorWhichWeCanModify was called on the list.
        RGBColor* colour = list->GetPointerToColorWeCanModify(c);
        if (setSymbol && symbols) SetEditableSymbol(r, static_cast<int16_t>(symbols[c]));
        if (setSize && sizes) SetEditableSymbolSize(r, sizes[c]);
        if (setColour && colour) SetObjectSymbolColor(r, *colour);
    }
}

// Returns one group number per object, and *count is the number of objects, not of groups. Objects
// whose markers look alike get the same number. The caller frees the array.
int32_t* BXVirtualDataBase::GetUniqueGroupIdListFromCurrentObjectParameters(long* count)
{
    long n = 0;
    if (count) *count = 0;
    ObjectParameters** records = CreateListOfPointersToObjectParameters(&n);
    if (!records) return nullptr;
    int32_t* groups = NewArray<int32_t>(n);
    if (!groups) {
        delete[] records;
        return nullptr;
    }
    long unique = 0;
    int largest = 0;
    ObjectParameters** looks = CreateListOfAllTheUniqueObjectsNonViewer(records, n, &unique, &largest);
    for (long j = 0; j < n; ++j) {
        long u = GetPositionOfThisMarkerInTheObjectPointerList(looks, unique, records[j]);
        // A marker that is not among the unique ones goes into group 0, so the result holds no
        // negative number.
        groups[j] = u >= 0 ? static_cast<int32_t>(u) : 0;
    }
    // Only the pointer arrays are released; the records they point to belong to the view.
    delete[] looks;
    delete[] records;
    if (count) *count = n;
    return groups;
}

// ---- contingency table ----------------------------------------------------------------------

int BXVirtualDataBase::CreateContingencyTable(long rowVariable, long columnVariable, int32_t*** counts,
                                              int32_t**** objects, char*** rowNames, char*** columnNames,
                                              long* rows, long* columns)
{
    // All outputs are cleared before any check, so after a return of 0 they hold null or 0 and
    // need no cleanup.
    if (counts) *counts = nullptr;
    if (objects) *objects = nullptr;
    if (rowNames) *rowNames = nullptr;
    if (columnNames) *columnNames = nullptr;
    if (rows) *rows = 0;
    if (columns) *columns = 0;
    if (!counts || !objects || !rowNames || !columnNames || !rows || !columns) return 0;
    // Both lists below read the filter result, so the filter runs once before either of them is
    // built.
    RunTheViewersFilter();
    if (rowVariable < 0 && columnVariable < 0) return 0;
    // Each list demands a text in both variables, so the two hold the same objects in the same
    // order. That is what allows entry i of one to be paired with entry i of the other.
    DefinedTextListAndOccurence* r = BuildDefinedTextListAndOccurenceListForContingencyFilterExec(rowVariable, columnVariable);
    DefinedTextListAndOccurence* c = BuildDefinedTextListAndOccurenceListForContingencyFilterExec(columnVariable, rowVariable);
    int done = 0;
    long nr = 0, nc = 0, listedR = 0, listedC = 0;
    int32_t* idsR = r ? r->GetPointerToIDList(&listedR) : nullptr;
    int32_t* idsC = c ? c->GetPointerToIDList(&listedC) : nullptr;
    int32_t* indexR = r ? r->GetPointerToTrueObjectIndexList(&listedR) : nullptr;
    int32_t* indexC = c ? c->GetPointerToTrueObjectIndexList(&listedC) : nullptr;
    char** namesR = r ? r->GetPointerToTextList(&nr) : nullptr;
    char** namesC = c ? c->GetPointerToTextList(&nc) : nullptr;
    int same = r && c && listedR == listedC && idsR && idsC && indexR && indexC;
    // Checks the pairing object by object, since one difference would count objects in wrong
    // cells. If the lists disagree, no table is made.
    for (long i = 0; same && i < listedR; ++i)
        if (indexR[i] != indexC[i]) same = 0;
    if (r && c && !same) {
        SendCharMessage("@ou njy6");
        Core_Sys_Beep(100);
    }
    int32_t** table = nullptr;
    char** copiesR = nullptr;
    char** copiesC = nullptr;
    if (same && nr > 0 && nc > 0) {
        table = NewArray<int32_t*>(nr);
        copiesR = NewArray<char*>(nr);
        copiesC = NewArray<char*>(nc);
        int ok = table && copiesR && copiesC;
        // The row pointers and names are nulled first, because the release after a failure walks
        // over all of them.
        if (table)
            for (long i = 0; i < nr; ++i) table[i] = nullptr;
        if (copiesR)
            for (long i = 0; i < nr; ++i) copiesR[i] = nullptr;
        if (copiesC)
            for (long i = 0; i < nc; ++i) copiesC[i] = nullptr;
        for (long i = 0; ok && i < nr; ++i) {
            if (!(table[i] = NewArray<int32_t>(nc))) ok = 0;
            else
                for (long j = 0; j < nc; ++j) table[i][j] = 0;
        }
        // The names are copied because the lists that own them are deleted at the end of this
        // method.
        for (long i = 0; ok && i < nr; ++i)
            if (namesR[i] && !(copiesR[i] = CreateNewCharStringFromCharString(namesR[i]))) ok = 0;
        for (long i = 0; ok && i < nc; ++i)
            if (namesC[i] && !(copiesC[i] = CreateNewCharStringFromCharString(namesC[i]))) ok = 0;
        // An object with row category 1 and column category 0 adds one to table[1][0].
        for (long i = 0; ok && i < listedR; ++i)
            if (idsR[i] >= 0 && idsR[i] < nr && idsC[i] >= 0 && idsC[i] < nc) table[idsR[i]][idsC[i]] += 1;
        // Has to follow the counting, because the counts decide the size of each cell's array.
        if (ok) ok = FillContingencyCellIndices(table, nr, nc, idsR, idsC, indexR, listedR, objects);
        if (ok) {
            *counts = table;
            *rowNames = copiesR;
            *columnNames = copiesC;
            *rows = nr;
            *columns = nc;
            done = 1;
        } else {
            // The cells are passed as null: when FillContingencyCellIndices fails, it has already
            // released its own.
            FreeContingencyTable(table, nullptr, copiesR, copiesC, nr, nc);
        }
    }
    delete r;
    delete c;
    return done;
}

// ---- three-way cells --------------------------------------------------------------------------

DefinedDataArraysFor3Way* BXVirtualDataBase::CreateDefinedDataArraysFor3Way(int32_t* valueVariables, long count,
                                                                            long firstFactor, long secondFactor)
{
    // Filter and zoom are read further down through PassesFilterAndZoom, so the filter is brought
    // up to date first.
    RunTheViewersFilter();
    long n = GetTheNumberOfObjects();
    if (n < 1 || count < 1 || !valueVariables) return nullptr;
    // All variables are checked before anything is allocated; one without a description rejects
    // the whole request.
    for (long v = 0; v < count; ++v)
        if (!GetVariableDescriptionForTableWindow(valueVariables[v])) return nullptr;
    auto* set = new (std::nothrow) DefinedDataArraysFor3Way;
    if (!set) return nullptr;
    // The destructor uses both sizes to free the values and factor texts, so they are set before
    // the first allocation that could fail.
    set->numberOfValueVariables = static_cast<int32_t>(count);
    set->numberOfObjects = static_cast<int32_t>(n);
    // One row per variable and one column per object, undefined at first, so that an object the
    // fill does not reach counts as having no value.
    set->values = CreateAMatrix(count, n, UNDEFINED_VALUE);
    set->valueVariableNames = NewArray<char*>(count);
    set->firstFactorTexts = CreateTextVectorOfCategories(firstFactor);
    set->secondFactorTexts = CreateTextVectorOfCategories(secondFactor);
    set->records = CreateListOfPointersToObjectParameters();
    set->included = NewArray<unsigned char>(n);
    if (!set->values || !set->valueVariableNames || !set->firstFactorTexts || !set->secondFactorTexts ||
        !set->records || !set->included) {
        delete set;
        return nullptr;
    }
    for (long v = 0; v < count; ++v) {
        // The name is borrowed from the view and is not freed with the set.
        set->valueVariableNames[v] = GetPointerToVariableName(valueVariables[v]);
        FillValuesOfAllObjects(valueVariables[v], set->values[v], 0);
    }
    for (long j = 0; j < n; ++j) {
        ObjectParameters* r = set->records[j];
        int anyDefined = 0;
        // One defined value among the variables is enough to include an object; the gaps in the
        // others are handled cell by cell later.
        for (long v = 0; v < count && !anyDefined; ++v) anyDefined = set->values[v][j] != UNDEFINED_VALUE;
        set->included[j] = anyDefined && AValidCategory(set->firstFactorTexts[j]) &&
                           AValidCategory(set->secondFactorTexts[j]) && PassesFilterAndZoom(r);
    }
    int filteredOut = 0, outsideZoom = 0;
    FindFilterState(set->records, n, &filteredOut, &outsideZoom);
    if (TheGlobalApplicationClass) TheApplicationDataViews()->ThisIsTheFilterstateOfThisPipeline(filteredOut, outsideZoom);
    // Categories of each factor among the included objects, in order of first occurrence.
    std::vector<int32_t> idA(static_cast<size_t>(n), -1), idB(static_cast<size_t>(n), -1);
    std::vector<char*> catA, catB;
    // The keys view the factor texts owned by the set, which outlive these maps.
    std::unordered_map<std::string_view, int32_t> mapA, mapB;
    for (long j = 0; j < n; ++j) {
        if (!set->included[j]) continue;
        // A new text gets the next free number, and a known one returns the number it already has.
        // Objects that are not included keep -1.
        auto a = mapA.emplace(set->firstFactorTexts[j], static_cast<int32_t>(catA.size()));
        if (a.second) catA.push_back(set->firstFactorTexts[j]);
        idA[static_cast<size_t>(j)] = a.first->second;
        auto b = mapB.emplace(set->secondFactorTexts[j], static_cast<int32_t>(catB.size()));
        if (b.second) catB.push_back(set->secondFactorTexts[j]);
        idB[static_cast<size_t>(j)] = b.first->second;
    }
    long na = static_cast<long>(catA.size()), nb = static_cast<long>(catB.size());
    // Each pair of categories has one cell per value variable: 3 and 4 categories with 2 variables
    // give 24 cells.
    long cells = na * nb * count;
    if (cells > INT32_MAX) {
        delete set;
        return nullptr;
    }
    set->firstCategories = NewArray<char*>(na);
    set->secondCategories = NewArray<char*>(nb);
    set->means = NewArray<double>(cells);
    set->standardDeviations = NewArray<double>(cells);
    set->standardErrors = NewArray<double>(cells);
    set->counts = NewArray<int32_t>(cells);
    if (!set->firstCategories || !set->secondCategories || !set->means || !set->standardDeviations ||
        !set->standardErrors || !set->counts) {
        delete set;
        return nullptr;
    }
    // The categories share the strings of the factor texts, which is why the destructor frees only
    // these arrays.
    std::copy(catA.begin(), catA.end(), set->firstCategories);
    std::copy(catB.begin(), catB.end(), set->secondCategories);
    set->firstCategoryCount = static_cast<int32_t>(na);
    set->secondCategoryCount = static_cast<int32_t>(nb);
    set->numberOfCells = static_cast<int32_t>(cells);
    // Gather each (b, a) cell's objects once, then the values of each variable.
    std::vector<std::vector<int32_t>> members(static_cast<size_t>(na * nb));
    // The members are ordered by second category, then first: with na = 3, b = 1 and a = 2 use
    // entry 1 * 3 + 2 = 5. The reading loop below must use the same formula.
    for (long j = 0; j < n; ++j)
        if (set->included[j])
            members[static_cast<size_t>(idB[static_cast<size_t>(j)] * na + idA[static_cast<size_t>(j)])].push_back(
                static_cast<int32_t>(j));
    std::vector<double> gathered;
    for (long b = 0; b < nb; ++b)
        for (long a = 0; a < na; ++a) {
            const std::vector<int32_t>& list = members[static_cast<size_t>(b * na + a)];
            for (long v = 0; v < count; ++v) {
                // The variable runs fastest, then the first category, then the second. With na = 2
                // and count = 3, the cell b = 1, a = 0, v = 2 is (1 * 2 + 0) * 3 + 2 = 8. Readers
                // of the four result arrays need this order.
                long k = (b * na + a) * count + v;
                // A cell counts the rows on which its variable is defined.
                gathered.clear();
                for (int32_t j : list)
                    if (set->values[v][j] != UNDEFINED_VALUE) gathered.push_back(set->values[v][j]);
                long m = static_cast<long>(gathered.size());
                // Happens when no object has this pair of categories, or none of them has a value
                // for v. The statistics are then undefined and not computed from an empty array.
                if (m == 0) {
                    set->means[k] = set->standardDeviations[k] = set->standardErrors[k] = UNDEFINED_VALUE;
                    set->counts[k] = 0;
                    continue;
                }
                set->means[k] = CalculateMean(gathered.data(), m);
                set->standardDeviations[k] = CalculateStandardDeviation(gathered.data(), m);
                set->standardErrors[k] = CalculateStandardError(gathered.data(), m);
                set->counts[k] = static_cast<int32_t>(m);
            }
        }
    return set;
}

// ---------------------------------------------------------------- values given by the caller

namespace {

// One value of the variable in its own format, into text (which holds size bytes); an
// undefined value is an empty text. false for a text variable or none.
bool FormatAValueOfTheVariable(BXVirtualDataBase* view, long variable, double value, char* text, size_t size)
{
    // Chooses the form by variable type like the formatter for objects, but without an axis and
    // without a unit conversion: the value is shown as the caller gave it.
    VariableDescription* d = view->GetVariableDescriptionForTableWindow(variable);
    if (!d) return false;
    const BXMainVariableType type = d->GetVariableMainType();
    if (type == kBXText) return false;
    // Set before the undefined test, so text is a valid empty string whenever the result is true,
    // even if nothing is written later.
    text[0] = 0;
    if (value == UNDEFINED_VALUE) return true;
    BXNumericFormat format = 0;
    uint32_t decimals = 2;
    d->GetNumericFormat(&format, &decimals);
    if (type == kBXDate) {
        view->GetDateOfAnyKindCStringfromDFP(value, text, size, variable);
    } else if (type == kBXTime) {
        GetTimeCStringfromDFP(value, text, size);
    } else if (type == kBXDipPlunge) {
        FillInStringValueFromInternalDipValue(value, text, size, std::clamp(static_cast<int>(decimals), 0, 12));
    } else {
        int done = 0;
        if (TheGlobalApplicationClass) {
            // Sets the shared number format again for each value, as another user may have changed
            // it in between.
            TheApplicationNumberFormat()->SetFloatingFormat(format != 0, static_cast<int>(decimals), 2);
            done = TheApplicationNumberFormat()->DFPtoCharString(value, text, size);
        }
        if (!done) ::realtostr(text, size, value);
    }
    return true;
}

}   // namespace

// Returns a new string for the caller to release, or null for a negative variable number, a text
// variable or one without a description.
char* BXVirtualDataBase::CreateValueStringFromProvidedRangeUseVarFormat(long variable, double value)
{
    if (variable < 0) return nullptr;
    char text[256];
    if (!FormatAValueOfTheVariable(this, variable, value, text, sizeof text)) return nullptr;
    return CreateNewCharStringFromCharString(text);
}

char* BXVirtualDataBase::CreateRangeStringFromProvidedRangeUseVarFormat(long variable, double low, double high)
{
    if (variable < 0) return nullptr;
    char lowText[256], highText[256];
    // Both ends must be formatted for a result. At two decimals, 1.5 and 3 give "1.50-3.00"; an
    // undefined end leaves its side of the dash empty.
    if (!FormatAValueOfTheVariable(this, variable, low, lowText, sizeof lowText) ||
        !FormatAValueOfTheVariable(this, variable, high, highText, sizeof highText))
        return nullptr;
    return CreateNewCharStringFromCharStrings(lowText, "-", highText);
}

// Joins the variable names in the given order: "Au" and "Cu" with the separator ", " give "Au,
// Cu". The caller owns the new string.
char* BXVirtualDataBase::CreateStringForVariableList(const long* variables, long count, const char* separator)
{
    if (!variables || count < 1) return nullptr;
    std::string joined;
    bool anyName = false;
    for (long i = 0; i < count; ++i) {
        // One negative number or missing name rejects the whole list, so a result does not
        // silently lack a variable.
        if (variables[i] < 0) return nullptr;
        const char* name = GetPointerToVariableName(variables[i]);
        if (!name) return nullptr;
        // The separator goes in front of all names but the first, which leaves none at the end. A
        // null separator joins the names directly.
        if (i > 0 && separator) joined += separator;
        joined += name;
        anyName = anyName || *name;
    }
    // If all names are empty the result is null, not a string made of separators alone.
    if (!anyName) return nullptr;
    return CreateNewCharStringFromCharString(joined.c_str());
}
