// Compaction, splitting, ranges, statistics and the triangulation hand-off of the arrays
// a data view builds for charts and statistics.
#include "model/view/DefinedDataArrays.h"

#include "app/application/ApplicationDataViews.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/ParallelParts.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/StringUtilities.h"
#include "graphics/axes/format/AxisLabelFormat.h"
#include "model/view/NewArray.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/geometry/TernaryProjection.h"
#include "numerics/stats/CentredSums.h"
#include "foundation/records/ObjectParameters.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Shrinks a per-object list to its first n entries; 0 when memory runs out (list kept).
template <typename T> int Shrink(T** list, long n)
{
    // A list the set does not have counts as shrunk, so Compact can pass the object and name lists
    // of a set built without them.
    if (!*list) return 1;
    T* smaller = NewArray<T>(n);
    if (!smaller) return 0;
    std::copy(*list, *list + n, smaller);
    // The old list is freed only once the smaller copy is complete, so a failed allocation above
    // leaves the caller's pointer and its contents as they were.
    delete[] *list;
    *list = smaller;
    return 1;
}

} // namespace

// ---- construction -----------------------------------------------------------------------

DefinedDataArrays::DefinedDataArrays(long variables, long objects, int* instruction)
{
    // The instruction works both ways: it is read here, set to 0 before anything can fail, and set
    // to 1 only on the last line. A caller that reads 0 back therefore has a set without arrays. A
    // null instruction reads as -1 and is refused just below.
    int withObjects = instruction ? *instruction : -1;
    if (instruction) *instruction = 0;
    if (withObjects != 0 && withObjects != 1 && withObjects != 2) {
        SendCharMessage("DefinedDataArrays Constructor not properly Instructed");
        Core_Sys_Beep(100);
        return;
    }
    // The counts are kept as 32-bit integers, so both are checked before the casts further down.
    // No variables at all is refused, while no objects is accepted and gives arrays of length 0.
    if (variables < 1 || objects < 0 || variables > INT32_MAX || objects > INT32_MAX) return;
    variableIndexList = NewArray<int32_t>(variables);
    variableNames = NewArray<char*>(variables);
    arrays = NewArray<double*>(variables);
    int ok = variableIndexList && variableNames && arrays;
    if (ok) {
        // Each pointer is null before the first value array is asked for, so the cleanup below can
        // pass over all of them with delete[] even when the allocation stopped halfway.
        for (long v = 0; v < variables; ++v) {
            variableNames[v] = nullptr;
            variableIndexList[v] = 0;
            arrays[v] = nullptr;
        }
        for (long v = 0; v < variables && ok; ++v) ok = (arrays[v] = NewArray<double>(objects)) != nullptr;
    }
    if (ok && withObjects) {
        objectList = NewArray<ObjectParameters*>(objects);
        objectNames = NewArray<char*>(objects);
        ok = objectList && objectNames;
        // With instruction 2 the object list is allocated but not filled here, so whoever asks for
        // it must write each entry before anything reads the list. With instruction 1 each entry
        // starts as null, meaning a row without a record.
        if (ok && withObjects == 1) std::fill(objectList, objectList + objects, nullptr);
        if (ok) std::fill(objectNames, objectNames + objects, nullptr);
    }
    if (!ok) {
        if (arrays)
            for (long v = 0; v < variables; ++v) delete[] arrays[v];
        delete[] arrays;
        delete[] variableIndexList;
        delete[] variableNames;
        delete[] objectList;
        delete[] objectNames;
        // The members go back to null because the destructor still runs on a set whose
        // construction failed and would otherwise free the same memory again.
        arrays = nullptr;
        variableIndexList = nullptr;
        variableNames = nullptr;
        objectList = nullptr;
        objectNames = nullptr;
        return;
    }
    // The counts are set last, so they are nonzero only when the arrays they describe exist.
    numberOfVariables = static_cast<int32_t>(variables);
    numberOfObjects = static_cast<int32_t>(objects);
    if (instruction) *instruction = 1;
}

// Gives null both for an index without an entry and for a variable whose list of texts is empty.
// The pointers lead into strings the set owns and hold until SetUniqueTexts replaces the texts of
// that variable.
char** DefinedDataArrays::GetUniqueTextIDPointer(long index)
{
    if (index < 0 || static_cast<size_t>(index) >= uniqueTextPointers.size()) return nullptr;
    std::vector<char*>& pointers = uniqueTextPointers[static_cast<size_t>(index)];
    return pointers.empty() ? nullptr : pointers.data();
}

// An index beyond the list is answered with 0 rather than refused, since the list is made only
// when SetUniqueTexts is first called.
long DefinedDataArrays::GetNumberOfUniqueTexts(long index) const
{
    if (index < 0 || static_cast<size_t>(index) >= uniqueTexts.size()) return 0;
    return static_cast<long>(uniqueTexts[static_cast<size_t>(index)].size());
}

// Takes over the caller's texts and builds a list of plain character pointers to them. An index
// outside the set's variables is ignored and the texts are dropped.
void DefinedDataArrays::SetUniqueTexts(long index, std::vector<std::string> texts)
{
    if (index < 0 || index >= numberOfVariables) return;
    // Both lists grow together, so an index that GetNumberOfUniqueTexts accepts is one
    // GetUniqueTextIDPointer accepts too.
    if (uniqueTexts.size() < static_cast<size_t>(numberOfVariables)) {
        uniqueTexts.resize(static_cast<size_t>(numberOfVariables));
        uniqueTextPointers.resize(static_cast<size_t>(numberOfVariables));
    }
    std::vector<std::string>& kept = uniqueTexts[static_cast<size_t>(index)];
    kept = std::move(texts);
    std::vector<char*>& pointers = uniqueTextPointers[static_cast<size_t>(index)];
    // The pointers are collected after the texts have reached their final place. A short string
    // may hold its characters inside the string object itself, so adding to or reallocating the
    // kept list later would leave these pointers dangling.
    pointers.clear();
    for (std::string& text : kept) pointers.push_back(text.data());
}

// Frees what the set owns. For variables and objects that is the list of name pointers but not the
// texts they lead to, and for records the list but not the records. Category and pseudo variable
// names were copied into the set, so their texts go too, as does the block of names made by
// KeepOwnCopiesOfObjectNames.
DefinedDataArrays::~DefinedDataArrays()
{
    KillCharstrPtrListAndContent(&pseudoVariableNames, numberOfPseudoVariables);
    delete[] variableIndexList;
    delete[] variableNames;
    delete[] objectNames;
    delete[] firstOccurrences;
    KillCharstrPtrListAndContent(&categoryNames, numberOfCategories);
    delete[] objectList;
    FreeArrays();
    FreeRanges();
    FreeStatistics();
    delete[] indexList;
    delete[] objectCategory;
    if (triangleCorners) {
        for (int k = 0; k < 3; ++k) {
            if (!triangleCorners->corner[k]) SendCharMessage("Indv defarr NULL");
            delete[] triangleCorners->corner[k];
        }
        delete triangleCorners;
    }
    delete[] ownNameTexts;
}

// Walks as many arrays as numberOfVariables says, so it has to run before that count is changed. A
// null entry is reported but does no harm to the delete. Calling it a second time does nothing,
// since the outer pointer is null by then.
void DefinedDataArrays::FreeArrays()
{
    if (!arrays) return;
    for (long v = 0; v < numberOfVariables; ++v) {
        if (!arrays[v]) SendCharMessage("Indv defarr NULL");
        delete[] arrays[v];
    }
    delete[] arrays;
    arrays = nullptr;
}

// The ranges hold one value for each variable, so they must go whenever the number of variables or
// the values change. Once the pointers are null the range accessors answer 0 instead of handing
// out old figures.
void DefinedDataArrays::FreeRanges()
{
    delete[] actualMax;
    delete[] actualMin;
    delete[] minPositive;
    delete[] polishedMax;
    delete[] polishedMin;
    delete[] polishedStep;
    delete[] logMax;
    delete[] logMin;
    actualMax = actualMin = minPositive = polishedMax = polishedMin = polishedStep = logMax = logMin = nullptr;
}

// Clears the figures kept for each variable, after which StatisticsHeld answers None. The grand
// figures are plain members and keep their last values until Statistics resets them.
void DefinedDataArrays::FreeStatistics()
{
    delete[] mean;
    delete[] median;
    delete[] skewness;
    delete[] variance;
    delete[] standardDeviation;
    delete[] standardError;
    delete[] definedCount;
    delete[] missingCount;
    delete[] sum;
    mean = median = skewness = variance = standardDeviation = standardError = sum = nullptr;
    definedCount = missingCount = nullptr;
}

// Drops the link between rows and objects. Only the lists go: the records belong to others, and a
// block of own name texts is left for the caller to deal with.
void DefinedDataArrays::FreeObjectLists()
{
    delete[] indexList;
    delete[] objectList;
    delete[] objectNames;
    indexList = nullptr;
    objectList = nullptr;
    objectNames = nullptr;
}

namespace {

template <typename T> bool CopyTheDefinedArray(const T* from, T** to, long n)
{
    *to = nullptr;
    // A missing source is a success that leaves the target null, because ranges and index list are
    // optional. False therefore has one meaning, that memory ran out.
    if (!from) return true;
    *to = NewArray<T>(n);
    if (!*to) return false;
    std::copy(from, from + n, *to);
    return true;
}

} // namespace

// Copies the values, lists and ranges of a set that has not been split, triangulated or given its
// own names, and returns null for the others. Names and records are copied as pointers, so the
// copy relies on the same texts and records as the original. The caller owns the result.
DefinedDataArrays* DefinedDataArrays::CreateCopyOfAPlainBuild() const
{
    // Statistics a reader lent the set worked out into it stay behind: a build has none.
    if (categoryNames || firstOccurrences || pseudoVariableNames || triangleCorners || ownNameTexts || !arrays ||
        !variableIndexList || !variableNames)
        return nullptr;
    const long m = numberOfVariables, n = numberOfObjects;
    for (long v = 0; v < m; ++v)
        if (!arrays[v]) return nullptr;
    // The constructor makes the object list and the name list together, so a set with just one of
    // them is not a plain build and is refused.
    if ((objectList == nullptr) != (objectNames == nullptr)) return nullptr;
    // The constructor takes 1 as a request for object lists and 0 as a request for none, and
    // writes 1 back in either case when it succeeds. That is why the same variable is compared
    // with 1 below.
    int instruction = objectList ? 1 : 0;
    auto* copy = new (std::nothrow) DefinedDataArrays(m, n, &instruction);
    if (!copy) return nullptr;
    // What fails from here leaves null ranges or index list, which the destructor passes over.
    bool ok = instruction == 1 && CopyTheDefinedArray(indexList, &copy->indexList, n) &&
              CopyTheDefinedArray(actualMax, &copy->actualMax, m) && CopyTheDefinedArray(actualMin, &copy->actualMin, m) &&
              CopyTheDefinedArray(minPositive, &copy->minPositive, m) &&
              CopyTheDefinedArray(polishedMax, &copy->polishedMax, m) &&
              CopyTheDefinedArray(polishedMin, &copy->polishedMin, m) &&
              CopyTheDefinedArray(polishedStep, &copy->polishedStep, m) &&
              CopyTheDefinedArray(logMax, &copy->logMax, m) && CopyTheDefinedArray(logMin, &copy->logMin, m);
    if (!ok) {
        delete copy;
        return nullptr;
    }
    std::copy(variableIndexList, variableIndexList + m, copy->variableIndexList);
    std::copy(variableNames, variableNames + m, copy->variableNames);
    for (long v = 0; v < m; ++v) std::copy(arrays[v], arrays[v] + n, copy->arrays[v]);
    if (objectList) {
        std::copy(objectList, objectList + n, copy->objectList);
        std::copy(objectNames, objectNames + n, copy->objectNames);
    }
    // The row state travels with the copy, so GetTheRowStateOfTheCompaction answers for the copy
    // just as for the original, and the filter and zoom notes can be announced again when the copy
    // is handed out.
    copy->compactedRowState = compactedRowState;
    copy->compactionSawRecords = compactionSawRecords;
    copy->compactedSomeFilteredOut = compactedSomeFilteredOut;
    copy->compactedSomeOutsideZoom = compactedSomeOutsideZoom;
    return copy;
}

// An estimate from the counts and from which lists exist. With 64-bit pointers, 2 variables and
// 1000 objects with index and object lists take 16 + 4 + 16 = 36 bytes a row, so 36000, plus 2 x
// 84 = 168 for the variables and the size of the set itself. The ranges are counted whether or not
// they were worked out.
size_t DefinedDataArrays::BytesOfAPlainBuild() const
{
    const auto n = static_cast<size_t>(std::max<int32_t>(numberOfObjects, 0));
    const auto m = static_cast<size_t>(std::max<int32_t>(numberOfVariables, 0));
    size_t perObject = m * sizeof(double);
    if (indexList) perObject += sizeof(int32_t);
    if (objectList) perObject += sizeof(ObjectParameters*) + sizeof(char*);
    // The ranges and the variables' lists: nine doubles, an index and a name each.
    return n * perObject + m * (9 * sizeof(double) + sizeof(int32_t) + sizeof(char*)) + sizeof(DefinedDataArrays);
}

// ---- accessors ----------------------------------------------------------------------------

int DefinedDataArrays::GetActualMinMaxValues(double** min, double** max)
{
    // The accessors here hand out the set's own arrays, one entry for each variable, not copies.
    // They hold until the ranges are freed, which a new calculation or a split does. On 0 the
    // caller's pointers are left untouched.
    if (!actualMin || !actualMax) return 0;
    if (min) *min = actualMin;
    if (max) *max = actualMax;
    return 1;
}

int DefinedDataArrays::GetPolishedMinMaxAndStepValues(double** min, double** max, double** step)
{
    if (!polishedMin || !polishedMax || !polishedStep) return 0;
    if (min) *min = polishedMin;
    if (max) *max = polishedMax;
    if (step) *step = polishedStep;
    return 1;
}

int DefinedDataArrays::GetPolishedMinMaxValuesForLogScale(double** min, double** max)
{
    // The arrays can exist while single entries hold the undefined value, for variables without a
    // positive value. A caller must test the entry as well as the return value.
    if (!logMin || !logMax) return 0;
    if (min) *min = logMin;
    if (max) *max = logMax;
    return 1;
}

// Hands back what the last run of Statistics left. The mean exists as soon as one value was
// counted. Variance, deviation and error also need a run with the grand option and at least two
// values, and are undefined otherwise.
void DefinedDataArrays::GetGrandStatisticsValue(long* count, double* sumOut, double* meanOut, double* varianceOut,
                                                double* sd, double* se)
{
    if (count) *count = grandCount;
    if (sumOut) *sumOut = grandSum;
    if (meanOut) *meanOut = grandMean;
    if (varianceOut) *varianceOut = grandVariance;
    if (sd) *sd = grandStandardDeviation;
    if (se) *se = grandStandardError;
}

// ---- compaction ---------------------------------------------------------------------------

// kind 0: the full keep test; 1: filter, activity and zoom only; 2: defined in every variable.
int DefinedDataArrays::Compact(int kind, int mode, int applyFilter, int ignoreZoom, unsigned char* objectFlags,
                               long labelVariable, const PreparedRowState* prepared)
{
    // One loop for each kind, its tests of the kind settled when it is compiled.
    switch (kind) {
    case 0: return CompactOfKind<0>(mode, applyFilter, ignoreZoom, objectFlags, labelVariable, prepared);
    case 1: return CompactOfKind<1>(mode, applyFilter, ignoreZoom, objectFlags, labelVariable, prepared);
    default: return CompactOfKind<2>(mode, applyFilter, ignoreZoom, objectFlags, labelVariable, prepared);
    }
}

// Walks the rows once and moves each kept row down to the next free place, so the order stays. If
// rows 1 and 3 of five are dropped, rows 0, 2 and 4 land at 0, 1 and 2 and the index list becomes
// {0, 2, 4}. Returns 1 when done, 0 when it could not start, -1 when a list could not be shrunk
// and -2 when no row is left.
template <int Kind>
int DefinedDataArrays::CompactOfKind(int mode, int applyFilter, int ignoreZoom, unsigned char* objectFlags,
                                     long labelVariable, const PreparedRowState* prepared)
{
    constexpr int kind = Kind;
    // A set that is already empty gives 0 here, unlike a set this compaction empties, which gives
    // -2.
    if (!arrays || numberOfObjects < 1 || numberOfVariables < 1) return 0;
    if (kind != 2 && !objectList) return 0;
    for (long v = 0; v < numberOfVariables; ++v)
        if (!arrays[v]) return 0;
    // The index list is made anew, and its numbers are row positions as they stand before this
    // compaction. When a set is compacted a second time they refer to the rows the first one left,
    // not to the rows of the original build.
    delete[] indexList;
    indexList = NewArray<int32_t>(numberOfObjects);
    if (!indexList) return 0;
    const long n = numberOfObjects;
    const long last = numberOfVariables - 1;
    int someFilteredOut = 0;
    int someOutsideZoom = 0;
    // Rows whose state the caller read give their flags from its list, and the sum over them
    // is the caller's, corrected for the dropped rows whose bits the compaction moves: a kept
    // row's record is then never read.
    const uint16_t* given = kind == 1 && prepared && prepared->flags && prepared->rows == n ? prepared->flags : nullptr;
    // With given flags the sum starts complete and is only corrected for dropped rows. Without
    // them it starts at 0 and gathers a term from each row that has a record.
    uint64_t rowState = given ? prepared->sum : 0;
    // Most builds keep every row: the given flags tell it in a pass that reads no record and
    // moves nothing, and the set is then whole as the loop below would leave it.
    if (kind == 1 && given && objectList) {
        // The first mask holds the bits that decide and the second the pattern a staying row shows
        // under it. The filter bit may be in the first but is never in the second, so a filtered
        // row fails the comparison when the filter applies. With the filter off the bit is masked
        // away and the row passes. The zoom bit is in both or in neither.
        const uint16_t dropping = static_cast<uint16_t>(kObjectActiveBit | (applyFilter ? kObjectFilteredOutBit : 0) |
                                                        (ignoreZoom ? 0 : kObjectZoomedSubsetBit));
        const uint16_t passing = static_cast<uint16_t>(kObjectActiveBit | (ignoreZoom ? 0 : kObjectZoomedSubsetBit));
        bool someDropped = false, filtered = false;
        // A row without a record is not subject to filter, activity or zoom, so its flags must not
        // count. When each row is known to have one, the object list need not be looked at.
        if (prepared->everyRowHasARecord) {
            for (long j = 0; j < n; ++j) {
                someDropped |= (given[j] & dropping) != passing;
                filtered |= (given[j] & kObjectFilteredOutBit) != 0;
            }
        } else {
            for (long j = 0; j < n; ++j) {
                const bool record = objectList[j] != nullptr;
                someDropped |= record & ((given[j] & dropping) != passing);
                filtered |= record & ((given[j] & kObjectFilteredOutBit) != 0);
            }
        }
        // Nothing is moved or shrunk on this path, so only the index list, which becomes 0, 1, 2
        // and so on, and the notes about the rows have to be written. No row can lie outside the
        // zoom here when the zoom counts, hence the fixed 0. A filtered row may still be present
        // when the filter is off, and it is reported.
        if (!someDropped) {
            for (long j = 0; j < n; ++j) indexList[j] = static_cast<int32_t>(j);
            compactionSawRecords = 1;
            compactedRowState = rowState;
            compactedSomeFilteredOut = static_cast<int8_t>(filtered);
            compactedSomeOutsideZoom = 0;
            if (TheGlobalApplicationClass)
                TheApplicationDataViews()->ThisIsTheFilterstateOfThisPipeline(filtered, 0);
            return 1;
        }
    }
    // This count never runs ahead of the row being read, so moving a row down cannot overwrite one
    // that is still to be looked at.
    long kept = 0;
    // The records are read ahead: each row's flags are a read from memory far from the last.
    constexpr long kAhead = 16;
    // The main loop asks for the record 16 rows ahead, which leaves out the first 16, so these are
    // asked for here. It is a hint to the processor and does not affect the result.
    if (objectList && kind != 2 && !given)
        for (long j = 0; j < std::min(n, kAhead); ++j)
            if (objectList[j]) __builtin_prefetch(objectList[j], 1);
    for (long j = 0; j < n; ++j) {
        ObjectParameters* r = objectList ? objectList[j] : nullptr;
        if (objectList && kind != 2 && !given && j + kAhead < n && objectList[j + kAhead])
            __builtin_prefetch(objectList[j + kAhead], 1);
        // The record's flags read once (the tests of a record that is there are these bits).
        const uint16_t flags = r && kind != 2 ? (given ? given[j] : GetObjectFlags(r)) : 0;
        const bool filteredOut = (flags & kObjectFilteredOutBit) != 0, active = (flags & kObjectActiveBit) != 0,
                   zoomed = (flags & kObjectZoomedSubsetBit) != 0;
        if (r && kind != 2) {
            // These notes are about what was met, not about what was dropped. The filter-only
            // compaction notes a filtered row even with the filter off, while the full test notes
            // it only when the filter applies.
            if (filteredOut && (kind == 1 || applyFilter)) someFilteredOut = 1;
            if (!ignoreZoom && !zoomed) someOutsideZoom = 1;
        }
        int keep = 1;
        if (kind != 1) {
            // Counts the variables that are defined in this row. An undefined value in the label
            // variable is remembered apart, because it drops the row whatever the mode would
            // allow.
            long defined = 0;
            int labelDropped = 0;
            for (long v = 0; v <= last; ++v) {
                if (IsDefinedArrayValue(arrays[v][j])) {
                    ++defined;
                } else if (kind == 0 && labelVariable != -1 && variableIndexList &&
                           variableIndexList[v] == labelVariable) {
                    labelDropped = 1;
                }
            }
            // Two of the modes below ask for the last variable in particular, so the order in
            // which the caller lists its variables matters.
            int lastDefined = IsDefinedArrayValue(arrays[last][j]);
            if (kind == 2) {
                keep = defined == numberOfVariables;
            } else {
                // Take three variables and a row that reads undefined, 4, 7. Modes 100, 110 and
                // 236 keep it, as do 120 and 227, which ask for nothing. The default drops it,
                // because one of the three is missing. With 4, 7, undefined instead, 236 still
                // keeps the row but 100 and 110 drop it.
                switch (mode) {
                case 100: keep = lastDefined; break;
                case 110: keep = lastDefined && defined >= 2; break;
                case 120:
                case 227: keep = 1; break;
                case 236: keep = defined >= 2; break;
                default: keep = defined == numberOfVariables; break;
                }
                // These two tests come after the mode so that they overrule it, even for the modes
                // that keep every row. The caller's flags are indexed by the row's position before
                // the compaction.
                if (labelDropped) keep = 0;
                if (objectFlags && objectFlags[j] == 0) keep = 0;
            }
        }
        if (kind != 2 && r) {
            // With the filter switched off a row it put out stays, in either compaction.
            if (applyFilter && filteredOut) keep = 0;
            // Activity is tested whatever the options say. The filter and the zoom each have a
            // switch.
            if (!active) keep = 0;
            if (!ignoreZoom && !zoomed) keep = 0;
        }
        // This must come after the last test of the row, and it runs in each kind of compaction.
        // It may change the record's flags, which is why the sum below reads a dropped row's flags
        // again.
        if (!keep && r) SynchronizeSelectedAndLastSelectedFlag(r);
        // A kept row's bits are still those read above; only a dropped row's may have moved.
        if (r && kind != 2) {
            // With given flags the sum already holds this row's term from the old flags, so the
            // old term is taken out and the new one added. The arithmetic is unsigned, so wrapping
            // around does no harm. The position used is the one before the compaction, which makes
            // the sum depend on where a row stood.
            if (!given)
                rowState += RowStateTermOfArrayBuilds(keep ? flags : GetObjectFlags(r), static_cast<uint64_t>(j));
            else if (!keep)
                rowState += RowStateTermOfArrayBuilds(GetObjectFlags(r), static_cast<uint64_t>(j)) -
                            RowStateTermOfArrayBuilds(flags, static_cast<uint64_t>(j));
        }
        if (!keep) continue;
        // Until the first row is dropped both positions are equal and nothing has to be moved.
        if (kept != j) {
            for (long v = 0; v <= last; ++v) arrays[v][kept] = arrays[v][j];
            if (objectList) objectList[kept] = objectList[j];
            if (objectNames) objectNames[kept] = objectNames[j];
        }
        indexList[kept] = static_cast<int32_t>(j);
        ++kept;
    }
    // The compaction to defined values looks at no filter or zoom, so it leaves the row state of
    // an earlier compaction as it was.
    if (kind != 2) {
        compactionSawRecords = 1;
        compactedRowState = rowState;
        compactedSomeFilteredOut = static_cast<int8_t>(someFilteredOut);
        compactedSomeOutsideZoom = static_cast<int8_t>(someOutsideZoom);
    }
    if (kind != 2 && TheGlobalApplicationClass)
        TheApplicationDataViews()->ThisIsTheFilterstateOfThisPipeline(someFilteredOut, someOutsideZoom);
    // Every row stayed, so the lists already have the right length.
    if (kept == n) return 1;
    if (kept == 0) {
        // An emptied set keeps its variable indices and names but has no arrays. Methods that need
        // values see the null pointer and answer 0.
        FreeArrays();
        FreeObjectLists();
        numberOfObjects = 0;
        return -2;
    }
    // The count is lowered before the lists are shrunk. If memory runs out midway, some lists are
    // merely longer than needed and the set can still be read up to this count, which is what -1
    // tells the caller.
    numberOfObjects = static_cast<int32_t>(kept);
    int ok = Shrink(&indexList, kept) && Shrink(&objectList, kept) && Shrink(&objectNames, kept);
    for (long v = 0; ok && v <= last; ++v) ok = Shrink(&arrays[v], kept);
    return ok ? 1 : -1;
}

// Answers 0 until a compaction has looked at the records. KeepTheArrayBuild relies on that and
// keeps no build whose row state is unknown. Null outputs are passed over.
int DefinedDataArrays::GetTheRowStateOfTheCompaction(uint64_t* sum, int* someFilteredOut,
                                                     int* someOutsideZoom) const
{
    if (!compactionSawRecords) return 0;
    if (sum) *sum = compactedRowState;
    if (someFilteredOut) *someFilteredOut = compactedSomeFilteredOut;
    if (someOutsideZoom) *someOutsideZoom = compactedSomeOutsideZoom;
    return 1;
}

// Needs a set with an object list, and gives 0 for one that was built without it.
int DefinedDataArrays::CompactWithRespectToEveryThing(int mode, int applyFilter, int ignoreZoom,
                                                      unsigned char* objectFlags, long labelVariable)
{
    return Compact(0, mode, applyFilter, ignoreZoom, objectFlags, labelVariable);
}

// The mode plays no part in this kind of compaction, so the 0 passed for it has no meaning. Rows
// with undefined values stay.
int DefinedDataArrays::CompactWithRespectToFiltersOnly(int filterState, int ignoreZoom)
{
    return Compact(1, 0, filterState, ignoreZoom, nullptr, -1);
}

// The prepared flags are used only when they are present and cover exactly as many rows as the set
// has. Otherwise the call behaves like the form without them and reads each record.
int DefinedDataArrays::CompactWithRespectToFiltersOnly(int filterState, int ignoreZoom, const PreparedRowState& prepared)
{
    return Compact(1, 0, filterState, ignoreZoom, nullptr, -1, &prepared);
}

// Works without an object list as well. Where there is one, a dropped row's selection flags are
// still brought in step.
int DefinedDataArrays::CompactToDefinedOnly() { return Compact(2, 0, 0, 1, nullptr, -1); }

// Gives a set that was not compacted the index list the splitting and reordering methods ask for,
// with each row standing for itself. An empty set gives -2, and a set without objects or memory
// gives 0.
int DefinedDataArrays::BuildArrayIndexList()
{
    if (!objectList) return 0;
    if (numberOfObjects < 1) return -2;
    delete[] indexList;
    indexList = NewArray<int32_t>(numberOfObjects);
    if (!indexList) return 0;
    for (int32_t j = 0; j < numberOfObjects; ++j) indexList[j] = j;
    return 1;
}

// The search in each array stops at its first defined value, so the whole length is walked only
// for a variable without one. A single such variable makes the answer 0.
int DefinedDataArrays::AllVariablesHaveMoreThanZerodefined()
{
    if (!arrays || numberOfVariables < 1 || numberOfObjects < 1) return 0;
    for (long v = 0; v < numberOfVariables; ++v) {
        if (!arrays[v]) return 0;
        long j = 0;
        while (j < numberOfObjects && !IsDefinedArrayValue(arrays[v][j])) ++j;
        if (j == numberOfObjects) return 0;
    }
    return 1;
}

// A form for callers whose order list holds bytes. A byte can name positions 0 to 255, so sets of
// more than 256 objects are refused. The list is widened, used and written back, because the wider
// form may reset it.
int DefinedDataArrays::TryToReorderObjectsAccordingToThisList(unsigned char* order, long length)
{
    if (!order) return 0;
    if (numberOfObjects > 256) {
        SendCharMessage("reorder: byte list cannot address every object");
        return 0;
    }
    std::vector<int32_t> wide(static_cast<size_t>(length > 0 ? length : 0));
    for (long i = 0; i < length; ++i) wide[static_cast<size_t>(i)] = order[i];
    int done = TryToReorderObjectsAccordingToThisList(wide.data(), length);
    for (long i = 0; i < length; ++i) order[i] = static_cast<unsigned char>(wide[static_cast<size_t>(i)]);
    return done;
}

// Entry j of the order names the old position whose row comes to place j: with names a, b, c the
// order {2, 0, 1} gives c, a, b. Names, records, index list and values all move together. The
// answer is 0 unless the set has all of these lists and the order covers each object.
int DefinedDataArrays::TryToReorderObjectsAccordingToThisList(int32_t* order, long length)
{
    const long n = numberOfObjects;
    if (!order || length < n || n < 1 || !objectNames || !objectList || !indexList || !arrays) return 0;
    unsigned char* seen = NewArray<unsigned char>(n);
    if (!seen) {
        // When memory runs out the order is reset to 0, 1, 2 and so on. A caller that uses the
        // same list for something else then stays in step with the set, whose rows have not moved.
        for (long i = 0; i < length; ++i) order[i] = static_cast<int32_t>(i);
        return 0;
    }
    std::memset(seen, 0, static_cast<size_t>(n));
    // A check that the order is a permutation. Its first n entries can mark all n positions only
    // if each position occurs exactly once. The order {0, 0, 2} leaves position 1 unmarked, and so
    // does an entry out of range, and then the call gives 0 with the set and the order unchanged.
    for (long j = 0; j < n; ++j)
        if (order[j] >= 0 && order[j] < n) seen[order[j]] = 1;
    long missing = 0;
    for (long j = 0; j < n; ++j)
        if (!seen[j]) ++missing;
    delete[] seen;
    if (missing) return 0;
    char** names = NewArray<char*>(n);
    ObjectParameters** records = NewArray<ObjectParameters*>(n);
    int32_t* index = NewArray<int32_t>(n);
    double* values = NewArray<double>(n);
    // All the working space is obtained before the first row moves, so running out of memory
    // cannot leave the lists in different orders.
    if (!names || !records || !index || !values) {
        delete[] names;
        delete[] records;
        delete[] index;
        delete[] values;
        for (long i = 0; i < length; ++i) order[i] = static_cast<int32_t>(i);
        return 0;
    }
    // The new order is gathered apart and then copied back. Moving the entries in place would
    // overwrite some that are still to be read.
    for (long j = 0; j < n; ++j) {
        names[j] = objectNames[order[j]];
        records[j] = objectList[order[j]];
        index[j] = indexList[order[j]];
    }
    std::copy(names, names + n, objectNames);
    std::copy(records, records + n, objectList);
    std::copy(index, index + n, indexList);
    // One working array serves each variable in turn. The ranges need no new calculation, since
    // the values themselves are unchanged.
    for (long v = 0; v < numberOfVariables; ++v) {
        if (!arrays[v]) continue;
        for (long j = 0; j < n; ++j) values[j] = arrays[v][order[j]];
        std::copy(values, values + n, arrays[v]);
    }
    delete[] names;
    delete[] records;
    delete[] index;
    delete[] values;
    return 1;
}

// Both arguments are read and then overwritten, and a null one is passed over. With an index list
// {0, 2, 4} the object 4 becomes position 2, and the object 3, which was compacted away, becomes
// -1. A missing list also gives -1.
void DefinedDataArrays::MapVirtObjectAndVariableIndicesToDefinedPositions(long* object, long* variable)
{
    if (object) {
        long found = -1;
        for (long j = 0; indexList && j < numberOfObjects; ++j)
            if (indexList[j] == *object) {
                found = j;
                break;
            }
        *object = found;
    }
    if (variable) {
        long found = -1;
        for (long v = 0; variableIndexList && v < numberOfVariables; ++v)
            if (variableIndexList[v] == *variable) {
                found = v;
                break;
            }
        *variable = found;
    }
}

// ---- splitting ----------------------------------------------------------------------------

// Replaces each variable's array by `slots` arrays: array v * slots + s holds the values of
// variable v at the objects in slot s (undefined elsewhere) and keeps that variable's index
// and name. The set takes copies of the category names (null for empty ones) and of the
// first occurrences. 1, or 0 with nothing changed when memory runs out.
int DefinedDataArrays::TakeTheCategoryNames(char** names, int32_t* occurrences, long categories)
{
    // Makes both copies before touching the set, so a failure leaves it unchanged. The caller has
    // to be sure that the set holds no category names yet, since the pointers are simply replaced.
    char** copiedNames = NewArray<char*>(categories);
    int32_t* copiedOccurrences = occurrences ? NewArray<int32_t>(categories) : nullptr;
    int ok = copiedNames && (!occurrences || copiedOccurrences);
    // Each entry is made null first, so that the cleanup after a failed copy frees just the texts
    // that were made.
    for (long c = 0; copiedNames && c < categories; ++c) copiedNames[c] = nullptr;
    for (long c = 0; ok && c < categories; ++c)
        if (names[c] && names[c][0]) ok = (copiedNames[c] = CreateNewCharStringFromCharString(names[c])) != nullptr;
    if (!ok) {
        KillCharstrPtrListAndContent(&copiedNames, categories);
        delete[] copiedOccurrences;
        return 0;
    }
    categoryNames = copiedNames;
    numberOfCategories = static_cast<int32_t>(categories);
    if (occurrences) {
        std::copy(occurrences, occurrences + categories, copiedOccurrences);
        firstOccurrences = copiedOccurrences;
    }
    return 1;
}

// Makes the arrays for a split without changing the set, so the caller can still give up. The
// length is a separate argument because packed slots are shorter than the set. With filled off the
// caller has to write each cell itself.
int DefinedDataArrays::MakeSlotArrays(long slots, long length, SlotArrays* out, bool filled) const
{
    *out = SlotArrays{};
    if (slots < 1 || length < 0) return 0;
    // The product is taken in floating point, since as whole numbers it could overflow before it
    // is compared with the limit.
    if (static_cast<double>(numberOfVariables) * static_cast<double>(slots) * static_cast<double>(length) >
        static_cast<double>(kMostSplitCells)) {
        SendCharMessage("Mem Err: too many rows in too many categories to split");
        return 0;
    }
    const long total = numberOfVariables * slots;
    out->arrays = NewArray<double*>(total);
    out->index = NewArray<int32_t>(total);
    out->names = NewArray<char*>(total);
    out->made = 0;
    int ok = out->arrays && out->index && out->names;
    // The slots of one variable lie side by side. With 3 slots, array 4 belongs to variable 4 / 3
    // = 1 and is its slot 1. The count of arrays made rises with each success, so the cleanup
    // knows how many to free.
    for (long k = 0; ok && k < total; ++k) {
        double* a = NewArray<double>(length);
        if (!a) {
            ok = 0;
            break;
        }
        if (filled) std::fill(a, a + length, UNDEFINED_VALUE);
        out->arrays[k] = a;
        out->index[k] = variableIndexList[k / slots];
        out->names[k] = variableNames[k / slots];
        ++out->made;
    }
    if (!ok) FreeSlotArrays(out);
    return ok;
}

// Frees as many arrays as were made, which may be fewer than the list has room for. The names are
// pointers shared with the set, so only their list goes.
void DefinedDataArrays::FreeSlotArrays(SlotArrays* split)
{
    for (long i = 0; i < split->made && split->arrays; ++i) delete[] split->arrays[i];
    delete[] split->arrays;
    delete[] split->index;
    delete[] split->names;
    *split = SlotArrays{};
}

// The set takes over the new arrays and frees its own. The old arrays are freed by the old count,
// so that has to happen before the count changes. The record is emptied afterwards, so freeing it
// later cannot touch what the set now owns.
void DefinedDataArrays::TakeSlotArrays(SlotArrays* split)
{
    for (long v = 0; v < numberOfVariables; ++v) delete[] arrays[v];
    delete[] arrays;
    delete[] variableIndexList;
    delete[] variableNames;
    arrays = split->arrays;
    variableIndexList = split->index;
    variableNames = split->names;
    numberOfVariables = static_cast<int32_t>(split->made);
    *split = SlotArrays{};
    // Ranges and statistics have one entry for each variable of the old set, so after the split
    // they would have the wrong length as well as the wrong values.
    FreeRanges();
    FreeStatistics();
}

// Spreads each variable over its slots and leaves each object in its row, so the object lists stay
// valid. With slots {0, 1, 0} and values 5, 6, 7 the first array reads 5, undefined, 7 and the
// second undefined, 6, undefined. An object whose slot is out of range appears in no array.
int DefinedDataArrays::SplitIntoSlots(const int32_t* slot, long slots, char** names, int32_t* occurrences,
                                      long categories)
{
    const long n = numberOfObjects;
    SlotArrays split;
    if (!MakeSlotArrays(slots, n, &split)) return 0;
    // Each object's value into its own slot's array, one pass a variable.
    for (long v = 0; v < numberOfVariables; ++v) {
        if (!arrays[v]) continue;
        double** own = split.arrays + v * slots;
        for (long j = 0; j < n; ++j)
            if (slot[j] >= 0 && slot[j] < slots) own[slot[j]][j] = arrays[v][j];
    }
    // The names are taken last among the steps that can fail, and the set's own arrays are still
    // in place until then, so a failure only has to free the new ones.
    if (!TakeTheCategoryNames(names, occurrences, categories)) {
        FreeSlotArrays(&split);
        return 0;
    }
    TakeSlotArrays(&split);
    return 1;
}

// A set can be split once: one that already holds category names or first occurrences is refused.
// The number of resulting arrays is multiplied out in 64 bits and must fit the 32-bit count.
bool DefinedDataArrays::CanSplit(char** names, long categories) const
{
    if (!names || categories < 1 || !arrays || categoryNames || firstOccurrences) return false;
    return static_cast<long long>(categories) * numberOfVariables <= INT32_MAX;
}

// Turns a list of rows and their categories into one category for each object of the set, with -1
// for none. A null result means the set cannot be split or memory ran out, and
// SplitByTheCategoryOfEachRow passes that on as 0. A list longer than the set is reported, but the
// matching still goes ahead.
std::unique_ptr<int32_t[]> DefinedDataArrays::CategoryOfEachObject(char** names, long categories,
                                                                  int32_t* objectIndices, int32_t* categoryIds,
                                                                  long listed)
{
    if (numberOfObjects < listed) {
        SendCharMessage("@ fgh y7gt");
        Core_Sys_Beep(100);
    }
    if (!CanSplit(names, categories)) return nullptr;
    const long n = numberOfObjects;
    std::unique_ptr<int32_t[]> category(NewArray<int32_t>(n));
    if (!category) return nullptr;
    for (long j = 0; j < n; ++j) category[j] = -1;
    // Both lists are in row order. A listed row the set lacks (one the set's compaction
    // dropped while the category list kept it) is passed over, so every later object still
    // finds its own row; an object without a listed row has no category.
    if (objectIndices && categoryIds && listed > 0 && indexList) {
        // Take the index list {0, 1, 5} and the listed rows {0, 2, 5}. Object 0 matches at once.
        // Object 1 meets the listed row 2 and stays without a category. For object 5 the listed
        // row 2 is passed over and row 5 matches. Both lists are walked once.
        long at = 0;
        for (long j = 0; j < n && at < listed; ++j) {
            while (at < listed && objectIndices[at] < indexList[j]) ++at;
            if (at < listed && objectIndices[at] == indexList[j]) category[j] = categoryIds[at++];
        }
    }
    return category;
}

// The form in which every category's array has the length of the whole set and each row still
// belongs to its object.
int DefinedDataArrays::SplitTheDFPArraysAndCopyTheCategoryNameList(char** names, int32_t* occurrences,
                                                                  long categories, int32_t* objectIndices,
                                                                  int32_t* categoryIds, long listed)
{
    return SplitByTheCategoryOfEachRow(kSplitInSlots, names, occurrences, categories,
                                       CategoryOfEachObject(names, categories, objectIndices, categoryIds, listed));
}

// The form that leaves the arrays unsplit and keeps one category number for each object beside
// them. The number of variables and rows does not change.
int DefinedDataArrays::KeepTheCategoryOfEachObjectAndCopyTheCategoryNameList(char** names, int32_t* occurrences,
                                                                            long categories,
                                                                            int32_t* objectIndices,
                                                                            int32_t* categoryIds, long listed)
{
    return SplitByTheCategoryOfEachRow(kSplitCompact, names, occurrences, categories,
                                       CategoryOfEachObject(names, categories, objectIndices, categoryIds, listed));
}

// The form in which each category's values are pushed together at the front of its array. It needs
// less room for many categories but gives up the link between rows and objects.
int DefinedDataArrays::PackTheDFPArraysAndCopyTheCategoryNameList(char** names, int32_t* occurrences,
                                                                 long categories, int32_t* objectIndices,
                                                                 int32_t* categoryIds, long listed)
{
    return SplitByTheCategoryOfEachRow(kSplitPacked, names, occurrences, categories,
                                       CategoryOfEachObject(names, categories, objectIndices, categoryIds, listed));
}

// The common end of the split forms. It owns the category list it is given: the list goes away
// when the method returns, except in the compact form, where the set takes it over.
int DefinedDataArrays::SplitByTheCategoryOfEachRow(SplitForm form, char** names, int32_t* occurrences,
                                                  long categories, std::unique_ptr<int32_t[]> category,
                                                  const std::vector<int32_t>* rowsOfEachCategory)
{
    if (!category || !CanSplit(names, categories)) return 0;
    if (form == kSplitInSlots) return SplitIntoSlots(category.get(), categories, names, occurrences, categories);
    if (form == kSplitCompact) {
        // The names are copied before the set takes the category list, so a failure leaves the set
        // without either.
        if (!TakeTheCategoryNames(names, occurrences, categories)) return 0;
        delete[] objectCategory;
        objectCategory = category.release();
        return 1;
    }
    return PackIntoSlots(category.get(), categories, names, occurrences, categories, rowsOfEachCategory);
}

// Moves each object's value to the next free place of its slot. With slots {0, 1, 0, -1} and
// values 5, 6, 7, 8 the counts are 2 and 1, so each array has two places: the first holds 5, 7 and
// the second 6, undefined. The value 8 has no slot and is left out.
int DefinedDataArrays::PackIntoSlots(const int32_t* slot, long slots, char** names, int32_t* occurrences,
                                     long categories, const std::vector<int32_t>* rowsOfEachSlot)
{
    const long n = numberOfObjects;
    std::vector<int32_t> counts;
    // A caller that already counted the rows of each slot saves a walk over the objects. The
    // counts are used only when there is one for each slot.
    if (rowsOfEachSlot && rowsOfEachSlot->size() == static_cast<size_t>(slots)) {
        counts = *rowsOfEachSlot;
    } else {
        counts.assign(static_cast<size_t>(slots), 0);
        for (long j = 0; j < n; ++j)
            if (slot[j] >= 0 && slot[j] < slots) ++counts[static_cast<size_t>(slot[j])];
    }
    int32_t longest = 0;
    for (int32_t c : counts) longest = std::max(longest, c);
    // Even when no object has a slot the arrays get one row, which then holds the undefined value,
    // so the set does not become empty.
    if (longest < 1) longest = 1;
    // Each slot is written once: its objects' values, then the undefined value.
    SlotArrays packed;
    if (!MakeSlotArrays(slots, longest, &packed, false)) return 0;
    std::vector<int32_t> filled(static_cast<size_t>(slots));
    for (long v = 0; v < numberOfVariables; ++v) {
        // The fill counts start again for each variable, which puts a given object at the same
        // place in each variable's array. The test against the longest count keeps the writing
        // inside the arrays even if the counts passed in are too small.
        std::fill(filled.begin(), filled.end(), 0);
        double** own = packed.arrays + v * slots;
        if (arrays[v])
            for (long j = 0; j < n; ++j) {
                const int32_t c = slot[j];
                if (c >= 0 && c < slots && filled[static_cast<size_t>(c)] < longest)
                    own[c][filled[static_cast<size_t>(c)]++] = arrays[v][j];
            }
        for (long c = 0; c < slots; ++c) std::fill(own[c] + filled[static_cast<size_t>(c)], own[c] + longest, UNDEFINED_VALUE);
    }
    if (!TakeTheCategoryNames(names, occurrences, categories)) {
        FreeSlotArrays(&packed);
        return 0;
    }
    TakeSlotArrays(&packed);
    // The rows no longer line up with objects.
    FreeObjectLists();
    // The object names may have pointed into this block. Their list went just before, so nothing
    // in the set refers to the block any more.
    delete[] ownNameTexts;
    ownNameTexts = nullptr;
    // The number of rows before packing is kept because the object count from here on is the
    // length of the longest slot, from which the former number cannot be worked out.
    rowsBeforePacking = static_cast<int32_t>(n);
    numberOfObjects = longest;
    return 1;
}

// Throws away the old names and makes room for new ones, each null at first. Asking for none just
// clears the list. The count is set only after the list exists, so it cannot promise entries that
// are not there.
void DefinedDataArrays::SetNumberOfPseudoVariablesAndCreateList(long n)
{
    KillCharstrPtrListAndContent(&pseudoVariableNames, numberOfPseudoVariables);
    pseudoVariableNames = nullptr;
    numberOfPseudoVariables = 0;
    if (n < 1 || n > INT32_MAX) return;
    pseudoVariableNames = NewArray<char*>(n);
    if (!pseudoVariableNames) return;
    for (long i = 0; i < n; ++i) pseudoVariableNames[i] = nullptr;
    numberOfPseudoVariables = static_cast<int32_t>(n);
}

// Stores a copy, so the caller keeps its own text, and a name set before is freed. A null name or
// an index out of range changes nothing.
void DefinedDataArrays::SetPseudoVariableName(long i, const char* name)
{
    if (!pseudoVariableNames || i < 0 || i >= numberOfPseudoVariables || !name) return;
    delete[] pseudoVariableNames[i];
    pseudoVariableNames[i] = CreateNewCharStringFromCharString(name);
}

// Splits a single variable by two groupings at once. The names of the first become the pseudo
// variable names and those of the second the category names, as if each group of the first were a
// variable split by the second. Both lists must describe the same rows in the same order, as only
// the row numbers of the first are compared.
int DefinedDataArrays::SplitTheDFPArraysAndCopyTheCategoryNameLists(
    char** firstNames, int32_t*, long firstCount, int32_t* firstIndices, int32_t* firstIds, long firstListed,
    char** secondNames, int32_t* secondOccurrences, long secondCount, int32_t* secondIndices, int32_t* secondIds,
    long secondListed, bool packed)
{
    if (numberOfObjects < firstListed || numberOfObjects < secondListed || numberOfVariables != 1) {
        SendCharMessage("@ fgh y7gt");
        Core_Sys_Beep(100);
        return 0;
    }
    if (firstListed != secondListed || !firstNames || !secondNames || firstCount < 1 || secondCount < 1 ||
        !firstIds || !secondIds || !firstIndices || !secondIndices || !arrays || !arrays[0] || !indexList)
        return 0;
    if (static_cast<long long>(firstCount) * secondCount > INT32_MAX) return 0;
    SetNumberOfPseudoVariablesAndCreateList(firstCount);
    for (long i = 0; i < firstCount; ++i) SetPseudoVariableName(i, firstNames[i]);
    if (categoryNames || firstOccurrences) return 0;
    // Each listed object's slot among the firstCount x secondCount arrays: the first listed
    // row from the last one found on that is the object's row. Both lists are in row order,
    // so one pass over each finds them all; an object the list lacks (its group undefined)
    // no longer sends a search through the rest of the list.
    const long n = numberOfObjects;
    int32_t* slot = NewArray<int32_t>(n);
    if (!slot) return 0;
    long from = 0;
    bool ordered = true;
    // Strictly rising numbers in both lists allow the single pass below. As soon as one is out of
    // order, or occurs twice, the slower search is used instead.
    for (long l = 1; ordered && l < firstListed; ++l) ordered = firstIndices[l] > firstIndices[l - 1];
    for (long j = 1; ordered && j < n; ++j) ordered = indexList[j] > indexList[j - 1];
    for (long j = 0; j < n; ++j) {
        slot[j] = -1;
        long l = from;
        if (ordered) {
            // Rows passed here are before every later object's row too: none of them can match.
            while (l < firstListed && firstIndices[l] < indexList[j]) ++l;
            if (l == firstListed || firstIndices[l] != indexList[j]) {
                from = l;
                continue;
            }
        } else {
            while (l < firstListed && firstIndices[l] != indexList[j]) ++l;
        }
        if (l == firstListed) continue;
        // Row l holds both groups of the object. With 2 first groups and 3 second groups, the pair
        // (1, 2) goes to slot 1 x 3 + 2 = 5, the last of the six. A pair with either group out of
        // range leaves the object without a slot.
        long a = firstIds[l];
        long b = secondIds[l];
        if (a >= 0 && a < firstCount && b >= 0 && b < secondCount) slot[j] = static_cast<int32_t>(a * secondCount + b);
        from = l;
    }
    // There are as many slots as pairs of groups, but only the names of the second grouping are
    // handed on, so the number of categories is smaller than the number of slots.
    int done = packed ? PackIntoSlots(slot, firstCount * secondCount, secondNames, secondOccurrences, secondCount)
                      : SplitIntoSlots(slot, firstCount * secondCount, secondNames, secondOccurrences, secondCount);
    delete[] slot;
    return done;
}

// ---- ranges and statistics ----------------------------------------------------------------

namespace {

// How many of an array's values are defined, and their sum in row order, in one walk (the
// sum's own chain of additions sets its pace). Out of line: inlined into the statistics
// pass, whose sum then lives across the calls that gather the values, GCC keeps the running
// sum in memory and the walk takes twice as long.
struct DefinedCountAndSum {
    long n = 0;
    double sum = 0;
};
[[gnu::noinline]] DefinedCountAndSum CountAndSumOfDefinedValues(const double* x, long length)
{
    DefinedCountAndSum r;
    for (long j = 0; j < length; ++j)
        if (IsDefinedArrayValue(x[j])) {
            r.sum += x[j];
            ++r.n;
        }
    return r;
}

struct ValueRange {
    // The limits begin at the unset marks and stay there if no value is defined, which is what the
    // flag below them tells. For the smallest positive value the undefined value means that none
    // was found.
    double highest = UNSET_MAXIMUM, lowest = UNSET_MINIMUM, smallestPositive = UNDEFINED_VALUE;
    int any = 0;
};

// The range of the defined values in order, the first of equal values kept (which only a
// zero's sign can tell apart).
ValueRange RangeInOrder(const double* x, long n)
{
    ValueRange r;
    for (long j = 0; j < n; ++j) {
        if (!IsDefinedArrayValue(x[j])) continue;
        r.any = 1;
        if (x[j] > r.highest) r.highest = x[j];
        if (x[j] < r.lowest) r.lowest = x[j];
        // The undefined value stands for none yet, so it is tested before the comparison. A zero
        // is not positive and does not count here.
        if (x[j] > 0 && (r.smallestPositive == UNDEFINED_VALUE || x[j] < r.smallestPositive)) r.smallestPositive = x[j];
    }
    return r;
}

// The same range, two values to an instruction: the lanes' maxima and minima are the
// order's own selects (a candidate replaces the lane's value only when strictly beyond it,
// an undefined value stands in as an infinity that never is). Equal values other than
// zeros are the same bits, so the lanes agree with the order's answer except for the sign
// of an extreme that is zero, which is taken from the order.
ValueRange RangeOfDefinedValues(const double* x, long n)
{
#if defined(__SSE2__)
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Masking away the sign bit gives a value's magnitude. A magnitude below infinity rules out
    // both infinities and not-a-number in a single comparison.
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7fffffffffffffffLL));
    const __m128d infinity = _mm_set1_pd(kInfinity), lessInfinity = _mm_set1_pd(-kInfinity);
    const __m128d undefined = _mm_set1_pd(UNDEFINED_VALUE), zero = _mm_setzero_pd();
    __m128d highest[2], lowest[2], positive[2], any[2];
    // Two registers of two values each give four lanes with their own running extremes. They are
    // joined after the loop.
    for (int k = 0; k < 2; ++k) {
        highest[k] = _mm_set1_pd(UNSET_MAXIMUM);
        lowest[k] = _mm_set1_pd(UNSET_MINIMUM);
        positive[k] = infinity;
        any[k] = zero;
    }
    long j = 0;
    // Takes four values at a time, and what is left over goes to the plain walk below. Of 7 values
    // the first 4 are handled here and the last 3 there.
    for (; j + 4 <= n; j += 4)
        for (int k = 0; k < 2; ++k) {
            const __m128d value = _mm_loadu_pd(x + j + 2 * k);
            const __m128d defined =
                _mm_and_pd(_mm_cmplt_pd(_mm_and_pd(value, magnitude), infinity), _mm_cmpneq_pd(value, undefined));
            any[k] = _mm_or_pd(any[k], defined);
            const __m128d low = _mm_or_pd(_mm_and_pd(defined, value), _mm_andnot_pd(defined, infinity));
            const __m128d high = _mm_or_pd(_mm_and_pd(defined, value), _mm_andnot_pd(defined, lessInfinity));
            // The order of the operands matters. When both are equal these instructions return the
            // second one, so a lane keeps the value it has unless the new one lies strictly beyond
            // it.
            highest[k] = _mm_max_pd(high, highest[k]);
            lowest[k] = _mm_min_pd(low, lowest[k]);
            // Values that are zero, negative or undefined are replaced by infinity, which can
            // never become the smallest. A lane still at infinity afterwards met no positive
            // value.
            const __m128d above = _mm_and_pd(defined, _mm_cmpgt_pd(value, zero));
            positive[k] = _mm_min_pd(_mm_or_pd(_mm_and_pd(above, value), _mm_andnot_pd(above, infinity)), positive[k]);
        }
    // The result starts from the leftover values and the lanes are then merged into it. With fewer
    // than four values the loop above did not run and this is the whole answer.
    ValueRange r = RangeInOrder(x + j, n - j);
    for (int k = 0; k < 2; ++k) {
        alignas(16) double h[2], l[2], p[2];
        _mm_store_pd(h, highest[k]);
        _mm_store_pd(l, lowest[k]);
        _mm_store_pd(p, positive[k]);
        r.any |= _mm_movemask_pd(any[k]) != 0;
        for (int lane = 0; lane < 2; ++lane) {
            if (h[lane] > r.highest) r.highest = h[lane];
            if (l[lane] < r.lowest) r.lowest = l[lane];
            if (p[lane] != kInfinity && (r.smallestPositive == UNDEFINED_VALUE || p[lane] < r.smallestPositive))
                r.smallestPositive = p[lane];
        }
    }
    // The comparison with 0 holds for negative zero as well. That is the case looked for here: the
    // lanes may have kept a zero of the other sign than a walk in row order would.
    if (r.highest == 0 || r.lowest == 0) {
        // An extreme that is zero is, in order, the first zero of all (nothing before it
        // beat it and nothing after it does).
        long first = 0;
        while (x[first] != 0) ++first;
        if (r.highest == 0) r.highest = x[first];
        if (r.lowest == 0) r.lowest = x[first];
    }
    return r;
#else
    return RangeInOrder(x, n);
#endif
}

} // namespace

// Works out the actual range, the rounded axis range with its step and the limits for a
// logarithmic axis for each variable. The old ranges go first, so after a 0 the set has none. It
// is enough that one variable has a defined value. The others then keep the unset marks as their
// actual range.
int DefinedDataArrays::CalculateMinMaxValues()
{
    if (!arrays || numberOfVariables < 1 || numberOfObjects < 1) return 0;
    FreeRanges();
    const long m = numberOfVariables;
    actualMax = NewArray<double>(m);
    actualMin = NewArray<double>(m);
    minPositive = NewArray<double>(m);
    polishedMax = NewArray<double>(m);
    polishedMin = NewArray<double>(m);
    polishedStep = NewArray<double>(m);
    logMax = NewArray<double>(m);
    logMin = NewArray<double>(m);
    if (!actualMax || !actualMin || !minPositive || !polishedMax || !polishedMin || !polishedStep || !logMax ||
        !logMin) {
        FreeRanges();
        return 0;
    }
    // Each array's range is its own: the arrays of a large set are shared among threads.
    std::vector<char> found(static_cast<size_t>(m), 0);
    const long length = numberOfObjects;
    // Each array counts by its length when the work is divided among threads.
    auto weight = [length](long) { return static_cast<int64_t>(length); };
    RunOverConsecutiveItems(m, int64_t{1} << 19, weight, [&](long from, long to) {
        for (long v = from; v < to; ++v) {
            // A missing array is walked with length 0 and so counts as having no defined value.
            const ValueRange range = RangeOfDefinedValues(arrays[v], arrays[v] ? numberOfObjects : 0);
            // Each thread writes only the entries of its own variables. The flags are whole bytes
            // because neighbouring entries of a bit vector share memory and could not be written
            // at the same time.
            found[static_cast<size_t>(v)] = static_cast<char>(range.any);
            actualMax[v] = range.highest;
            actualMin[v] = range.lowest;
            minPositive[v] = range.smallestPositive;
        }
    });
    const bool any = std::find(found.begin(), found.end(), 1) != found.end();
    if (!any) {
        FreeRanges();
        return 0;
    }
    AutoAxis axis;
    for (long v = 0; v < m; ++v) {
        // The axis limits are worked out after the threads are done, by one helper object for all
        // the variables in turn.
        axis.get_autorange(actualMin[v], actualMax[v], &polishedMin[v], &polishedMax[v], &polishedStep[v]);
        if (minPositive[v] != UNDEFINED_VALUE && actualMax[v] > 0) {
            logMin[v] = std::pow(10.0, RoundToCorrectIntegerForLogMinValue(std::log10(minPositive[v])));
            // The upper limit is a power of ten not below the maximum. For 250 the logarithm 2.4
            // is cut to 2, and 100 is too small, so the limit is 1000. For 0.05 the logarithm -1.3
            // is cut to -1, and 0.1 is already high enough.
            double top = std::pow(10.0, std::trunc(std::log10(actualMax[v])));
            if (top < actualMax[v]) top *= 10.0;
            logMax[v] = top;
        } else {
            // A variable without a positive value cannot be drawn on a logarithmic axis, and the
            // undefined value says so.
            logMin[v] = UNDEFINED_VALUE;
            logMax[v] = UNDEFINED_VALUE;
        }
    }
    return 1;
}

// Works out the figures for each variable and then those over all values together. Median and
// skewness cost extra walks and are made only when asked for. When tolerant, a variable without
// values is marked and passed over, otherwise it ends the calculation with 0.
int DefinedDataArrays::Statistics(int grand, int tolerant, Figures figures)
{
    if (!arrays || numberOfVariables < 1 || numberOfObjects < 1) return 0;
    FreeStatistics();
    const bool withSkewness = figures == Figures::WithSkewness || figures == Figures::Every;
    const bool withMedian = figures == Figures::WithMedian || figures == Figures::Every;
    const long m = numberOfVariables;
    mean = NewArray<double>(m);
    median = withMedian ? NewArray<double>(m) : nullptr;
    skewness = withSkewness ? NewArray<double>(m) : nullptr;
    variance = NewArray<double>(m);
    standardDeviation = NewArray<double>(m);
    standardError = NewArray<double>(m);
    definedCount = NewArray<int32_t>(m);
    missingCount = NewArray<int32_t>(m);
    sum = NewArray<double>(m);
    if (!mean || (withMedian && !median) || (withSkewness && !skewness) || !variance || !standardDeviation ||
        !standardError || !definedCount || !missingCount || !sum) {
        FreeStatistics();
        return 0;
    }
    // The grand figures are members, so those of an earlier run have to be cleared before the new
    // sums are gathered.
    grandSum = 0;
    grandCount = 0;
    grandMean = grandVariance = grandStandardDeviation = grandStandardError = UNDEFINED_VALUE;
    for (long v = 0; v < m; ++v) {
        // Each figure starts as undefined, so what cannot be worked out, such as the variance of a
        // single value, stays marked without further tests.
        mean[v] = variance[v] = standardDeviation[v] = standardError[v] = sum[v] = UNDEFINED_VALUE;
        if (skewness) skewness[v] = UNDEFINED_VALUE;
        if (median) median[v] = UNDEFINED_VALUE;
        definedCount[v] = missingCount[v] = 0;
    }
    // Each sum below is a chain of dependent additions in row order, whose latency sets the
    // pace: the count and the sum are taken in one walk, and so are the rounding of the
    // mean and the deviations' exponent, each sum added as it would be alone.
    std::vector<double> values;
    values.reserve(static_cast<size_t>(numberOfObjects));
    for (long v = 0; v < m; ++v) {
        const DefinedCountAndSum defined = CountAndSumOfDefinedValues(arrays[v], arrays[v] ? numberOfObjects : 0);
        const long n = defined.n;
        const double s = defined.sum;
        // The defined values in row order; an array that has no other is read where it is
        // unless the median's selection is to reorder them.
        const double* x = arrays[v];
        // The median needs a copy because finding it reorders the values and the set's own rows
        // must stay in place. Undefined values also force a copy, since the sums below expect the
        // values without gaps. Otherwise the array is read directly.
        if (median || n < numberOfObjects) {
            values.clear();
            for (long j = 0; arrays[v] && j < numberOfObjects; ++j)
                if (IsDefinedArrayValue(arrays[v][j])) values.push_back(arrays[v][j]);
            x = values.data();
        }
        if (n == 0) {
            // The variables before this one keep their figures, while this one and those after it
            // have a defined count of 0. StatisticsHeld can tell such a set from a complete one.
            if (!tolerant) return 0;
            // A variable without values gets the unset mark as its mean and median and 0 as its
            // sum. Its variance, deviation and error keep the undefined value.
            mean[v] = UNSET_MINIMUM;
            if (median) median[v] = UNSET_MINIMUM;
            sum[v] = 0;
            definedCount[v] = 0;
            missingCount[v] = numberOfObjects;
            continue;
        }
        definedCount[v] = static_cast<int32_t>(n);
        missingCount[v] = static_cast<int32_t>(numberOfObjects - n);
        sum[v] = s;
        // The first sum's rounding, taken back by the mean of the deviations from its
        // mean: for values far from zero relative to their spread (10^7 +- 0.1) the plain
        // quotient is off in its eighth digit, and the moments about it lean to one side.
        const double first = s / static_cast<double>(n);
        const MeanBeyondAndExponent rounding = MeanBeyondAndDeviationExponent(x, n, first, UNDEFINED_VALUE);
        const double beyond = rounding.beyond;
        mean[v] = first + beyond;
        if (n > 1) {
            // Taken to scale: values spread over 1e300 (or 1e-300) have a standard deviation
            // a double holds though their variance is beyond one; the variance alone then
            // overflows (or underflows), not the deviation and the skewness with it.
            const int exponent = rounding.exponent;
            const double spread =
                CentredSumOfSquaresToScale(x, n, first, exponent) / static_cast<double>(n - 1);
            // The spread is the variance divided by a power of two, so the variance needs the
            // exponent twice and the deviation once. A spread of 0.25 with exponent 3 gives a
            // variance of 0.25 x 64 = 16 and a deviation of 0.5 x 8 = 4.
            variance[v] = std::ldexp(spread, 2 * exponent);
            standardDeviation[v] = spread > 0 ? std::ldexp(std::sqrt(spread), exponent) : 0;
            // The standard error is the deviation divided by the root of the count. For 1, 2, 3
            // the deviation is 1 and the error about 0.577.
            standardError[v] = standardDeviation[v] * std::sqrt(1.0 / static_cast<double>(n));
        }
        // The formula divides by n - 2, so fewer than three values leave the skewness undefined.
        // Three values also make sure that the deviation was worked out above.
        if (skewness && n >= 3) {
            double cubes = 0;
            // Values that are all equal have a deviation of 0, and dividing by it would give no
            // number. Their skewness is set to 0.
            if (standardDeviation[v] > 1e-90) {
                for (long j = 0; j < n; ++j) {
                    // The two parts of the mean are taken away one after the other, because their
                    // rounded sum would bring back the error the second part corrects. For 1, 2, 6
                    // the mean is 3 and the deviation about 2.646. The cubes add up to about
                    // 0.972, and the factor 3 / (2 x 1) gives a skewness of about 1.458.
                    double z = ((x[j] - first) - beyond) / standardDeviation[v];
                    cubes += z * z * z;
                }
                skewness[v] = static_cast<double>(n) / (static_cast<double>(n - 1) * static_cast<double>(n - 2)) *
                              cubes;
            } else {
                skewness[v] = 0;
            }
        }
        // The middle defined value, or the mean of the two middle ones. Last, because the
        // selection reorders the values in place, and the sums above add them in row order.
        if (median) {
            // Puts the value of rank n / 2 in its place with none greater before it, without
            // sorting everything. For 4, 1, 3, 2 that is 3. With an even count the largest value
            // before it is the other middle one, here 2, and the median is 2.5.
            std::nth_element(values.begin(), values.begin() + n / 2, values.end());
            double middle = values[static_cast<size_t>(n / 2)];
            if (n % 2 == 0) {
                double below = *std::max_element(values.begin(), values.begin() + n / 2);
                middle = (below + middle) * 0.5;
            }
            median[v] = middle;
        }
        grandSum += s;
        grandCount += static_cast<int32_t>(n);
    }
    if (grandCount > 0) grandMean = grandSum / grandCount;
    // The grand variance is taken about the mean of all values together, so differences between
    // the variables add to it. It therefore needs a second walk, which is made only on request.
    if (grand && grandCount > 1) {
        double squares = 0;
        for (long v = 0; v < m; ++v)
            for (long j = 0; arrays[v] && j < numberOfObjects; ++j)
                if (IsDefinedArrayValue(arrays[v][j])) squares += (arrays[v][j] - grandMean) * (arrays[v][j] - grandMean);
        grandVariance = squares / (grandCount - 1);
        grandStandardDeviation = std::sqrt(grandVariance);
        grandStandardError = grandStandardDeviation * std::sqrt(1.0 / grandCount);
    }
    // The strict form reaches this line only when each variable had a value. The tolerant form
    // still gives 0 when none of them had one.
    return tolerant ? grandCount > 0 : 1;
}

// Tells from the defined counts how complete the held statistics are. Nothing is worked out here,
// so a caller can decide whether a new run is needed.
DefinedDataArrays::HeldStatistics DefinedDataArrays::StatisticsHeld() const
{
    if (!mean || !definedCount || numberOfVariables < 1) return HeldStatistics::None;
    const long with = std::count_if(definedCount, definedCount + numberOfVariables, [](int32_t m) { return m > 0; });
    if (with == numberOfVariables) return HeldStatistics::ForEveryVariable;
    return with > 0 ? HeldStatistics::ForSomeVariables : HeldStatistics::ForNoVariable;
}

// The strict form: one variable without a defined value makes the result 0.
int DefinedDataArrays::CalculateUnivariateStatistics(int grand, Figures figures)
{
    return Statistics(grand, 0, figures);
}

// The tolerant form: a variable without a defined value is marked and the others are still worked
// out.
int DefinedDataArrays::CalculateUnivariateStatisticsAllowUndefinedOrInsufficientVariables(int grand, Figures figures)
{
    return Statistics(grand, 1, figures);
}

// Hands out the ranges of the first three variables as x, y and z. Null outputs are passed over,
// so a caller can ask for just some of them.
void DefinedDataArrays::GetAllXYZPlotMinMaxStepForVariables(double* xMin, double* yMin, double* zMin, double* xMax,
                                                            double* yMax, double* zMax, double* xPolishedMin,
                                                            double* yPolishedMin, double* zPolishedMin,
                                                            double* xPolishedMax, double* yPolishedMax,
                                                            double* zPolishedMax)
{
    double* mins[3] = {xMin, yMin, zMin};
    double* maxs[3] = {xMax, yMax, zMax};
    double* pmins[3] = {xPolishedMin, yPolishedMin, zPolishedMin};
    double* pmaxs[3] = {xPolishedMax, yPolishedMax, zPolishedMax};
    for (int k = 0; k < 3; ++k) {
        // All outputs are set to -1 before anything else. That value remains when the ranges were
        // not worked out, and for z when the set has only two variables.
        if (mins[k]) *mins[k] = -1;
        if (maxs[k]) *maxs[k] = -1;
        if (pmins[k]) *pmins[k] = -1;
        if (pmaxs[k]) *pmaxs[k] = -1;
    }
    if (!actualMin || !actualMax || !polishedMin || !polishedMax) return;
    for (int k = 0; k < 3 && k < numberOfVariables; ++k) {
        if (mins[k]) *mins[k] = actualMin[k];
        if (maxs[k]) *maxs[k] = actualMax[k];
        if (pmins[k]) *pmins[k] = polishedMin[k];
        if (pmaxs[k]) *pmaxs[k] = polishedMax[k];
    }
}

// ---- geometry -----------------------------------------------------------------------------

int DefinedDataArrays::TransformXYZToTernaryXYMoveZ2ToZ(double a, double b, double c, int swap)
{
    // a, b and c are the zoom window's bounds (lower and upper bound of the first component,
    // upper bound of the second); swap turns the diagram counter-clockwise.
    if (numberOfVariables != 4 || numberOfObjects < 1 || !arrays) return 0;
    // All four arrays are checked before the first one is overwritten, as the projection below
    // works in place.
    for (int v = 0; v < 4; ++v)
        if (!arrays[v]) return 0;
    for (long j = 0; j < numberOfObjects; ++j) {
        // A row that cannot be placed gets undefined coordinates and is compacted away below.
        double x, y;
        TernaryPlotGet2DXYProjectionZoomedUnitScaleAllowCounter(arrays[0][j], arrays[1][j], arrays[2][j], &x, &y, a, b, c, swap);
        arrays[0][j] = x;
        arrays[1][j] = y;
    }
    // The first two arrays now hold the flat coordinates, so the third component is no longer
    // needed and the fourth variable takes its place. The emptied place is made null and the count
    // lowered before the compaction, which refuses a set with a missing array.
    delete[] arrays[2];
    arrays[2] = arrays[3];
    arrays[3] = nullptr;
    numberOfVariables = 3;
    delete[] actualMin;
    delete[] actualMax;
    delete[] minPositive;
    delete[] polishedMin;
    delete[] polishedMax;
    delete[] polishedStep;
    actualMin = actualMax = minPositive = polishedMin = polishedMax = polishedStep = nullptr;
    // Only a compaction that could not start counts as a failure. If no row could be placed the
    // set is empty and the answer is still 1, so the caller has to look at the number of objects.
    return CompactToDefinedOnly() == 0 ? 0 : 1;
}

// Packs the first two variables as point coordinates and the third as the value at each point, in
// the form the triangulation takes. Fewer than three points cannot make a triangle and give null.
// The set is not changed, and the caller owns the record.
BX_Tri_Communication* DefinedDataArrays::Fill_In_TheTriCommunicator()
{
    if (numberOfVariables < 3 || numberOfObjects < 3 || !arrays || !arrays[0] || !arrays[1] || !arrays[2])
        return nullptr;
    auto* record = new (std::nothrow) BX_Tri_Communication;
    if (!record) return nullptr;
    InitializeBX_Tri_Communication(record);
    const size_t n = static_cast<size_t>(numberOfObjects);
    // These lists come from malloc and calloc and the record itself from new. They must be
    // released the same way, the lists with free and the record with delete.
    record->pointlist = static_cast<double*>(std::malloc(2 * n * sizeof(double)));
    record->pointattributelist = static_cast<double*>(std::malloc(n * sizeof(double)));
    record->pointmarkerlist = static_cast<int*>(std::calloc(n, sizeof(int)));
    if (!record->pointlist || !record->pointattributelist || !record->pointmarkerlist) {
        EmptyBX_Tri_Communication(record);
        delete record;
        return nullptr;
    }
    for (size_t j = 0; j < n; ++j) {
        // The coordinates of a point lie next to each other: point j has x at 2j and y at 2j + 1.
        record->pointlist[2 * j] = arrays[0][j];
        record->pointlist[2 * j + 1] = arrays[1][j];
        record->pointattributelist[j] = arrays[2][j];
    }
    record->numberofpoints = numberOfObjects;
    record->numberofpointattributes = 1;
    record->numberofsegments = 0;
    record->numberofholes = 0;
    record->numberofregions = 0;
    return record;
}

// Takes the triangulation back into the set: its points replace the rows and its triangles are
// kept as three lists of corners. Everything is checked and allocated before the set is touched,
// so a 0 leaves the set as it was.
int DefinedDataArrays::BuildTriangleStuff(BX_Tri_Communication* record)
{
    if (!record || record->numberoftriangles <= 0 || !record->trianglelist || record->numberofpoints <= 2 ||
        record->numberofpointattributes != 1 || !record->pointlist || !record->pointattributelist ||
        numberOfVariables < 3)
        return 0;
    // The record's own number of points is used, since it need not equal the number of objects the
    // set handed over.
    const long points = record->numberofpoints;
    const long triangles = record->numberoftriangles;
    // Corner numbers must name points of the record (the triangulator numbers them from 1).
    for (long k = 0; k < 3 * triangles; ++k)
        if (record->trianglelist[k] < 1 || record->trianglelist[k] > points) return 0;
    double* fourth = nullptr;
    // A fourth variable is carried over only when the number of points is unchanged. Otherwise its
    // values could not be matched to the points, and the set ends up with three variables.
    int variables = numberOfVariables >= 4 && points == numberOfObjects && arrays && arrays[3] ? 4 : 3;
    double* fresh[4] = {NewArray<double>(points), NewArray<double>(points), NewArray<double>(points), nullptr};
    if (variables == 4) fresh[3] = fourth = NewArray<double>(points);
    auto* corners = new (std::nothrow) DefinedTriangleCorners{{NewArray<int32_t>(triangles), NewArray<int32_t>(triangles),
                                                               NewArray<int32_t>(triangles)}};
    double** outer = NewArray<double*>(variables);
    int ok = fresh[0] && fresh[1] && fresh[2] && (variables == 3 || fourth) && corners && corners->corner[0] &&
             corners->corner[1] && corners->corner[2] && outer;
    if (!ok) {
        for (double* f : fresh) delete[] f;
        if (corners)
            for (int k = 0; k < 3; ++k) delete[] corners->corner[k];
        delete corners;
        delete[] outer;
        return 0;
    }
    if (fourth) std::copy(arrays[3], arrays[3] + points, fourth);
    for (long j = 0; j < points; ++j) {
        fresh[0][j] = record->pointlist[2 * j];
        fresh[1][j] = record->pointlist[2 * j + 1];
        fresh[2][j] = record->pointattributelist[j];
    }
    // The corners are kept counted from 0, so that they can be used directly as row numbers.
    // Corner 5 of the record becomes row 4.
    for (long t = 0; t < triangles; ++t)
        for (int k = 0; k < 3; ++k) corners->corner[k][t] = record->trianglelist[3 * t + k] - 1;
    // The old arrays are freed by the old number of variables, so this comes before the count is
    // lowered. The object lists go as well, because the rows are now points of the triangulation.
    FreeArrays();
    FreeObjectLists();
    if (triangleCorners) {
        for (int k = 0; k < 3; ++k) delete[] triangleCorners->corner[k];
        delete triangleCorners;
    }
    for (int v = 0; v < variables; ++v) outer[v] = fresh[v];
    arrays = outer;
    // The names and index list keep their entries; only as many arrays as were made count.
    if (variables < numberOfVariables) numberOfVariables = variables;
    numberOfObjects = static_cast<int32_t>(points);
    triangleCorners = corners;
    numberOfTriangles = static_cast<int32_t>(triangles);
    // Both were worked out from the values before the triangulation and no longer describe the
    // set.
    FreeRanges();
    FreeStatistics();
    return 1;
}

// Copies the object names into one block of the set's own, so the set no longer depends on the
// life of the original texts. On 0 the names still point where they did. A set without object
// names has nothing to do and gives 1.
int DefinedDataArrays::KeepOwnCopiesOfObjectNames()
{
    if (!objectNames) return 1;
    // Room is counted with the closing zero of each name: "ab" and "c" take 3 + 2 = 5 bytes. Null
    // names take none and stay null.
    size_t total = 0;
    for (long j = 0; j < numberOfObjects; ++j)
        if (objectNames[j]) total += std::strlen(objectNames[j]) + 1;
    char* block = new (std::nothrow) char[total > 0 ? total : 1];
    if (!block) return 0;
    char* at = block;
    for (long j = 0; j < numberOfObjects; ++j) {
        if (!objectNames[j]) continue;
        size_t n = std::strlen(objectNames[j]) + 1;
        std::memcpy(at, objectNames[j], n);
        objectNames[j] = at;
        at += n;
    }
    // An earlier block goes only after the copying, because on a second call the names that were
    // just copied still pointed into it.
    delete[] ownNameTexts;
    ownNameTexts = block;
    return 1;
}

// ---- polygons -----------------------------------------------------------------------------

DefinedDataArraysForPoly::DefinedDataArraysForPoly(long polygons, double** given, int32_t* givenCounts)
    : numberOfPolygons(static_cast<int32_t>(polygons > 0 ? polygons : 0)), arrays(given), counts(givenCounts)
{
}

// The object owns the two lists it was given and each coordinate array in them, so the caller must
// not free them. There are two arrays for each polygon.
DefinedDataArraysForPoly::~DefinedDataArraysForPoly()
{
    delete[] counts;
    if (arrays)
        for (long i = 0; i < 2L * numberOfPolygons; ++i) delete[] arrays[i];
    delete[] arrays;
}

// The x values of polygon i are at place 2i and its y values at 2i + 1, and the pointers lead to
// the object's own arrays. For a polygon without points the outputs are still set, but the answer
// is 0.
int DefinedDataArraysForPoly::FillInPointersToPoly(long i, double** x, double** y, long* n)
{
    if (i < 0 || i >= numberOfPolygons || !arrays || !counts) return 0;
    if (x) *x = arrays[2 * i];
    if (y) *y = arrays[2 * i + 1];
    if (n) *n = counts[i];
    return counts[i] > 0;
}

// Gives the range over all the polygons together. If no point counts, the outputs receive the
// unset marks, so a caller can recognise that case.
void DefinedDataArraysForPoly::GetActualMinMaxValues(double* xMin, double* xMax, double* yMin, double* yMax)
{
    double x0 = UNSET_MINIMUM, x1 = UNSET_MAXIMUM, y0 = UNSET_MINIMUM, y1 = UNSET_MAXIMUM;
    for (long i = 0; arrays && counts && i < numberOfPolygons; ++i) {
        double* xs = arrays[2 * i];
        double* ys = arrays[2 * i + 1];
        if (!xs || !ys) continue;
        for (long j = 0; j < counts[i]; ++j) {
            // A point counts only when both its coordinates are defined. An x value whose y is
            // undefined does not widen the x range.
            if (!IsDefinedArrayValue(xs[j]) || !IsDefinedArrayValue(ys[j])) continue;
            x0 = std::min(x0, xs[j]);
            x1 = std::max(x1, xs[j]);
            y0 = std::min(y0, ys[j]);
            y1 = std::max(y1, ys[j]);
        }
    }
    if (xMin) *xMin = x0;
    if (xMax) *xMax = x1;
    if (yMin) *yMin = y0;
    if (yMax) *yMax = y1;
}
