// Runs of deleted rows and the trimming of their undo record (see DeletedRows.h).
#include "worksheet/structure/DeletedRows.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "model/clipboard/InternalClipboard.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <memory>
#include <new>
#include <string>

// Expects ascending indexes: 2, 3, 4, 7, 9, 10 become the runs (2, length 3), (7, 1) and (9, 2). A
// repeated index does not lengthen a run but starts another. Null or a count of 0 gives no runs.
std::vector<IndexRun> RunsOfConsecutiveIndices(const int32_t* sorted, int32_t count)
{
    std::vector<IndexRun> runs;
    if (!sorted) return runs;
    for (int32_t i = 0; i < count; ++i) {
        // start + length is the index that would continue the run: a run from 2 with length 3 goes
        // on with 5.
        if (!runs.empty() && sorted[i] == runs.back().start + runs.back().length)
            ++runs.back().length;
        else
            runs.push_back({sorted[i], 1});
    }
    return runs;
}

// Gives one mark per index, in the order of the sorted list the runs came from. A negative
// failedRun means that no run failed.
std::vector<uint8_t> EntriesGoneWhenTheRunsWereDeleted(const std::vector<IndexRun>& runs, int32_t failedRun)
{
    std::vector<uint8_t> gone;
    for (size_t r = 0; r < runs.size(); ++r) {
        // Runs after the failed one count as gone, which fits deletion from the last run to the
        // first; the failed run itself counts as still there. Lengths 3, 1, 2 with run 1 failed
        // give 0, 0, 0, 0, 1, 1.
        const bool went = failedRun < 0 || static_cast<int32_t>(r) > failedRun;
        gone.insert(gone.end(), static_cast<size_t>(runs[r].length), went ? 1 : 0);
    }
    return gone;
}

namespace {

// Holds either texts or numbers, or neither if the copy was not made. It does not free them
// itself: they go to the clipboard or through FreeKeptColumns.
struct KeptColumn {
    std::string name;
    SearchableBxNamedObjectList* texts = nullptr;
    DFPColumnDescription* numbers = nullptr;
};

// Starts at from, so that columns already handed over are left alone.
void FreeKeptColumns(std::vector<KeptColumn>& columns, size_t from)
{
    for (size_t j = from; j < columns.size(); ++j) {
        if (SearchableBxNamedObjectList* texts = columns[j].texts) {
            for (int32_t i = 0; i < texts->Howmany(); ++i) {
                // The row records are freed one by one before the list that points to them.
                auto* record = static_cast<ObjectParameters*>(texts->GetPointerToDataAbsolutePos(i));
                DeleteObjectAndItsData(&record);
            }
            delete texts;
        }
        delete columns[j].numbers;
    }
}

// The saved text column's entries at the kept positions, names with a clone of their row
// record (the object-name column carries one); null when memory runs out.
SearchableBxNamedObjectList* KeptTexts(SearchableBxNamedObjectList* source, const std::vector<int32_t>& kept)
{
    auto* texts = new (std::nothrow) SearchableBxNamedObjectList();
    if (!texts) return nullptr;
    for (int32_t k : kept) {
        // A position past the end gives an empty text, so that the column keeps as many rows as
        // the others.
        const char* text = k < source->Howmany() ? source->GetPointerToTextAbsolutePos(k) : "";
        auto* record = k < source->Howmany() ? static_cast<ObjectParameters*>(source->GetPointerToDataAbsolutePos(k))
                                             : nullptr;
        // A clone, because the old record is freed together with the old column and a shared
        // pointer would be left dangling.
        ObjectParameters* clone = record ? CreateObjectDataClone(record) : nullptr;
        int ok = 0;
        if ((record && !clone) || !texts->Insert(text ? text : "", clone, &ok) || !ok) {
            // The clone in hand is freed on its own, then those the unfinished list holds.
            DeleteObjectAndItsData(&clone);
            for (int32_t i = 0; i < texts->Howmany(); ++i) {
                auto* made = static_cast<ObjectParameters*>(texts->GetPointerToDataAbsolutePos(i));
                DeleteObjectAndItsData(&made);
            }
            delete texts;
            return nullptr;
        }
    }
    return texts;
}

DFPColumnDescription* KeptNumbers(DFPColumnDescription* source, const std::vector<int32_t>& kept)
{
    int ok = 0;
    auto* numbers = new (std::nothrow) DFPColumnDescription(static_cast<int32_t>(kept.size()), &ok);
    // The allocation and the setting up inside the constructor can fail separately; deleting null
    // does no harm.
    if (!numbers || !ok) {
        delete numbers;
        return nullptr;
    }
    numbers->SetVariableType(source->GetVariableType());
    int32_t format = 0, decimals = 0, unitType = 0, unit = 0, selector = 0;
    double factor = 1.0;
    source->GetVariableNumericFormat(&format, &decimals);
    numbers->SetVariableNumericFormat(format, decimals);
    source->GetVariableUnit(&unitType, &unit, &factor);
    numbers->SetVariableUnit(unitType, unit, factor);
    const int32_t extended = source->IsDateNewDateTimeFormat(&selector);
    numbers->SetDateIsNewDateTimeFormat(extended, selector, source->GetPointerToExtendedDateCustomFormatString());
    // The values close up: with positions 0, 1 and 4 kept, value 4 of the source becomes value 2
    // of the copy.
    for (size_t i = 0; i < kept.size(); ++i) numbers->SetDFPvalueNo(static_cast<int32_t>(i), source->GetValue(kept[i]));
    return numbers;
}

} // namespace

// Returns whether the record still offers an undo; 0 also follows when it had to be emptied.
int KeepOnlyTheDeletedRowsInTheUndoRecord(InternalClipboard* undo, const int32_t* sorted, int32_t count,
                                          const std::vector<uint8_t>& gone)
{
    if (!undo) return 0;
    // kept holds positions within the saved columns, keptIndexes the rows in the sheet. For rows
    // 4, 5, 9 with marks 0, 0, 1 they are 2 and 9.
    std::vector<int32_t> kept, keptIndexes;
    for (int32_t k = 0; k < count && k < static_cast<int32_t>(gone.size()); ++k)
        if (gone[static_cast<size_t>(k)]) {
            kept.push_back(k);
            keptIndexes.push_back(sorted[k]);
        }
    // If all rows went, the record is already right and stays untouched.
    if (kept.size() == static_cast<size_t>(count)) return undo->IsThereAnUndoObject();
    const int32_t columnCount = undo->GetNumberOfColumnObjects();
    if (kept.empty() || columnCount <= 0) {
        // With no row deleted, an undo would bring back rows that are still in the sheet.
        undo->ClearStack();
        return 0;
    }
    // The kept rows are copied out before the new session frees the old columns.
    std::vector<KeptColumn> columns(static_cast<size_t>(columnCount));
    bool ok = true;
    // Stops at the first failure; the columns not reached keep null pointers, which the freeing
    // skips.
    for (int32_t j = 0; j < columnCount && ok; ++j) {
        int isText = 0;
        void* column = undo->GetPointerToColumnObject(j, &isText);
        const char* name = undo->GetPointerToColumnObjectName(j, &isText);
        KeptColumn& c = columns[static_cast<size_t>(j)];
        c.name = name ? name : "";
        if (!column) {
            ok = false;
        } else if (isText) {
            ok = (c.texts = KeptTexts(static_cast<SearchableBxNamedObjectList*>(column), kept)) != nullptr;
        } else {
            ok = (c.numbers = KeptNumbers(static_cast<DFPColumnDescription*>(column), kept)) != nullptr;
        }
    }
    // The new session starts only when all copies exist. Up to here the clipboard has taken none
    // of them, so all are freed.
    if (!ok || !undo->StartANewCopySession()) {
        FreeKeptColumns(columns, 0);
        undo->ClearStack();
        SendCharMessage("@ trim del rows");
        return 0;
    }
    // Worksheet rows count from 1, hence the added one; DefineTheExistingDataAsDeletedRows below
    // gets the same indexes counted from 0.
    for (int32_t index : keptIndexes) undo->PrivideAWorksheetCopyIndex(index + 1, kCopyByRows);
    for (size_t j = 0; j < columns.size(); ++j) {
        KeptColumn& c = columns[j];
        const int added = c.texts ? undo->AddTextColumn(c.name.c_str(), c.texts)
                                  : undo->AddDFPColumn(c.name.c_str(), c.numbers);
        if (!added) {
            // The clipboard took the columns before this one; this one and the rest are ours.
            FreeKeptColumns(columns, j);
            undo->ClearStack();
            SendCharMessage("@ trim del rows 2");
            return 0;
        }
    }
    undo->CopySessionFinished(1);
    // Labels the data already in the record, so it has to follow the adding of the columns.
    undo->DefineTheExistingDataAsDeletedRows(keptIndexes.data(), static_cast<int32_t>(keptIndexes.size()));
    return undo->IsThereAnUndoObject();
}
