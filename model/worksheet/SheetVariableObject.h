#pragma once
// One column of a worksheet or database node: the values of one variable for every row,
// stored as numbers or texts by the description's sub type, with the description, the
// colour of the name, per-row value colours and the column width.
#include "foundation/collections/ChangeStamps.h"
#include "foundation/collections/TypedLists.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Rows deleted together: runs of consecutive rows (first, count), ascending and apart.
struct RowRun {
    int32_t first = 0;
    int32_t count = 0;
};

// The saved values of one column for rows put back in runs, one per row in order: numbers,
// or texts, or neither (the rows stay undefined or empty).
struct RowRunValues {
    const double* numbers = nullptr;
    char** texts = nullptr;
};

class TextValueColumn;
class FromToColorStack;

// The longest text a column keeps (its stored length is a 16-bit number); a longer text
// is cut at its last whole UTF-8 character, and the cut is logged.
inline constexpr size_t kMaximumTextValueLength = 32767;
// The length of the start of text that a column keeps (at most kMaximumTextValueLength,
// ending on a whole UTF-8 character).
size_t StoredTextValueLength(const char* text);

class BXSheetVariableObject {
public:
    // A given description's settings become the column's own, and the description is
    // deleted; without one the column's description is a new one.
    BXSheetVariableObject(int32_t initial, int32_t growth, VariableDescription* description, int* ok);
    BXSheetVariableObject(int32_t initial, int32_t growth, BXSubVariableType subType, int* ok);
    ~BXSheetVariableObject();
    BXSheetVariableObject(const BXSheetVariableObject&) = delete;
    BXSheetVariableObject& operator=(const BXSheetVariableObject&) = delete;

    VariableDescription* GetVariableDescription() { return &description; }
    BXSubVariableType GetVariableSubType() const { return description.GetVariableSubType(); }
    const double* GetPointerToDFPValues() const { return numbers; }
    TextValueColumn* GetPointerToTextValues() { return texts; }
    int32_t GetCapacity() const { return capacity; }
    // The stamp of the last change to the values, their kind or their rows, its texts'
    // included (see ChangeStamps.h); the description's own settings are not counted.
    uint64_t GetChangeStamp() const;
    int PopulateVariableDescriptionFromBuffer(char* buffer);
    int PopulateVariableDescriptionFromBufferNew2_0(char* buffer);
    // Length-checked forms: a text or projection running past the buffer fails.
    int PopulateVariableDescriptionFromBuffer(const char* buffer, size_t length);
    int PopulateVariableDescriptionFromBufferNew2_0(const char* buffer, size_t length);
    // The data block of a worksheet file. The form with the length checks the count and
    // every text length against it; the plain form trusts the block.
    int LoadTheDataFromBuffer(char* buffer);
    int LoadTheDataFromBuffer(const char* buffer, size_t length);
    // A number block of n > 0 values read straight into storage of the column's kind:
    // NewNumberStorage makes room for n values and the spare slots (the spare ones
    // undefined), or null; AdoptNumberStorage makes the filled storage the column's values,
    // as LoadTheDataFromBuffer would (1), or refuses it (0, the storage freed).
    // pagesNow false: the pages are only advised, for the caller to have them made
    // (PopulateLargeArrayForWriting) before it writes the values.
    double* NewNumberStorage(int32_t n, bool pagesNow = true) const;
    int AdoptNumberStorage(double* storage, int32_t n);
    int32_t GetLargestNumberOfObjectIndexSetInVariable();
    // Trims a number column to four spare slots (see the worksheet file).
    void CleanYourself();

    // ---- values
    double GetDFPValue(int32_t position);
    double GetDFPValueInDefaultUnit(int32_t position);
    int SetDFPValue(int32_t position, double value);
    int SetDFPValues(int32_t start, const double* values, int32_t count);
    // SetDFPValue of each value in turn, where a number column already has room for them
    // all (so nothing grows); 0 and nothing written otherwise.
    int SetDFPValuesInPlace(int32_t start, const double* values, int32_t count);
    // Takes a number column's first storage: a new[] array of slots values, those past
    // largest the missing value, as writing each value in turn would have made it. 0
    // (nothing taken) for a column of another kind or one that has storage already.
    int AdoptDFPValues(double* values, int32_t slots, int32_t largest);
    // A text column's texts handed from one column to another of the text kind that has
    // none yet, as setting each text in turn would have left them: 1, or 0 with nothing
    // moved.
    int TakeTheTextsOf(BXSheetVariableObject* from);
    const char* GetPointerToTextValue(int32_t position);
    int SetTextValue(int32_t position, const char* text);
    int SetTextValues(int32_t start, char** values, int32_t count);
    int SetTextValue_OptionallyRecode_RemoveLeadingAndTrailingSpaces(int32_t position, char* text, int recode,
                                                                    uint32_t encoding);
    void TranslateAllTextFromOldEncodingToUTF8();
    int AreThereAnyRealDFPDataInThisVariable();
    int32_t GetNumDefinedObjects();
    int GetMinMaxValues(double* minimum, double* maximum);
    int GetTextVariableStatistics(double* stats);
    void FillInThevalues(int32_t start, int32_t count, double* out);
    void FillInThevaluesNoUnitConversion(int32_t start, int32_t count, double* out);
    // out[i] = GetDFPValue(first + i) for count positions, in one pass for a number column.
    void CopyDFPValues(int32_t first, int32_t count, double* out);
    // The stored numbers of positions first .. first + count - 1, which are what
    // GetDFPValue answers for them, when a number column holds them all; null otherwise.
    // Valid until the column next changes.
    const double* StoredDFPValues(int32_t first, int32_t count) const
    {
        if (!IsNumbers() || !numbers || first < 0 || count <= 0) return nullptr;
        const int64_t end = static_cast<int64_t>(first) + count;
        return end <= static_cast<int64_t>(largestIndex) + 1 && end <= capacity ? numbers + first : nullptr;
    }
    void FillInTheDichotomousvalues(int32_t start, int32_t count, double* out);
    void FillInTextPointers(int32_t start, int32_t count, char** out);
    int32_t GetLargestNumberOfObjectIndexSetInJointVariable(BXSheetVariableObject* other);
    void FillIn0ToMaxAllocThePairedValuesNoUnitConversionTo(int32_t start, BXSheetVariableObject* other,
                                                           double* outX, double* outY, double addX, double addY);
    void ChangeMacOSDateBitPatternToExtendedBitPatternAndSynchronizeWithVarDescription();
    void ChangeExtendedBitPatternToMacOSDateBitPatterAndSynchronizeWithVarDescription();

    // ---- rows
    int InsertUndefinedOrEmptyValue(int32_t position);
    int InsertUndefinedOrEmptyValues(int32_t position, int32_t count);
    int DeleteValue(int32_t position);
    int DeleteValues(int32_t first, int32_t count);
    // The rows of every run at once, in one pass over the values: the same result as
    // deleting the runs one by one from the last.
    int DeleteValueRuns(const std::vector<RowRun>& runs);
    // Rows put back in runs (ascending and apart; each run's first row counts the runs
    // before it as back; rows is the sheet's row count before any), with one saved value per
    // row of the runs, in order: numbers, or texts, or neither to leave the rows undefined
    // or empty. The same column as, run by run, making room and inserting undefined or empty
    // values for a run inside the rows, then writing the run's values; a number column given
    // numbers is built in one pass. 0 when the column could not follow.
    int InsertValueRuns(const std::vector<RowRun>& runs, int32_t rows, const double* values, char** texts);
    int ReorderVariableObjectAccordingToIndexList(const int32_t* indexes, int32_t count);
    // Grows the storage so that inserting count rows needs no further memory; 1 when
    // the room is there. Row operations over a whole sheet call it on every column
    // before changing anything.
    int ReserveRoomForInsertedRows(int32_t count);
    void RowInsertedAtAbspos(int32_t position) { RowsInsertedAtAbspos(position, 1); }
    void RowsInsertedAtAbspos(int32_t position, int32_t count);
    void RowDeletedAtAbspos(int32_t position) { RowsDeletedFromAbspos(position, 1); }
    void RowsDeletedFromAbspos(int32_t position, int32_t count);

    // ---- type change
    int ChangeVariableTypeTo(BXMainVariableType newType, int extended, int dateSelector, char* customDateFormat);
    int ChangeTextVariableTypeToNumberIfNoDataLoss(const char* ignoredText);

    // ---- colours and width
    void SetVariableNameColor(const RGBColor* color) { if (color) nameColor = *color; }
    RGBColor* GetPointerToVariableNameColor() { return &nameColor; }
    void SetValueColor(int32_t first, int32_t last, const RGBColor* color);
    RGBColor* GetPointerToValueColor(int32_t position);
    FromToColorStack* GetTheFromToColorStack() { return valueColors; }
    void SetColumnWidth(int32_t width) { columnWidth = width; }
    int32_t GetColumnWidth() const { return columnWidth; }

private:
    void Changed() { changeStamp = NextChangeStamp(); }
    int IsText() const { return GetVariableSubType() == kBXSubText; }
    int IsBytes() const { return GetVariableSubType() == kBXSubBytes; }
    int IsNumbers() const { return GetVariableSubType() == kBXSubNumbers; }
    int GrowNumbers(int32_t slots);
    int GrowTexts(int32_t entries);
    int EnsureTextList();
    void RefreshTextCapacity();
    // A row insertion or deletion begins: the colours kept from the last deletion go; 0,
    // with "Not def typ" logged, for a byte column, whose rows do not move.
    int BeginTheRowChange();
    // The converted values of the n texts (with room for growth more) become the column's
    // numbers; the texts go.
    void TakeTheNumbersForTheTexts(double* converted, int32_t n);
    int InsertRows(int32_t position, int32_t count, int single);
    int ReplayValueRuns(const std::vector<RowRun>& runs, int32_t rows, const double* values, char** texts);
    bool ReplayTextRunsInOnePass(const std::vector<RowRun>& runs, int32_t rows, char** given);
    // The stored values of the held runs (each within the column, ascending, not empty)
    // taken out, numbers or texts; 0 when the text list refuses. The caller lowers
    // largestIndex.
    int CloseUpOverTheRuns(const std::vector<RowRun>& held);
    void KeepTheColoursOfTheRuns(const std::vector<RowRun>& runs);
    void GiveBackTheColoursOfTheRuns(const std::vector<RowRun>& runs);
    void ShiftTheColoursOverDeletedRuns(const std::vector<RowRun>& runs);
    void ShiftTheColoursOverInsertedRuns(const std::vector<RowRun>& runs);
    double TextAsNumber(const char* text);
    int StoreNumberAsText(int32_t position, double value);

    // What the last run deletion took, with its runs: the value colours of its rows (in
    // their old numbering) and the stored length before it. Putting exactly those runs back
    // gives both back: shifting the ranges alone cannot (a row put back just past a range
    // may have been its last row), and making room leaves other spare storage. Any other row
    // insertion or deletion forgets them. Made only by a run deletion: most columns never
    // have one, and a sheet of millions of columns would carry it in each.
    struct WhatTheRunsTook {
        std::vector<RowRun> runs;
        std::vector<FromToColorStruct> colours;
        int32_t lastBefore = -1;
        int32_t capacityBefore = 0;
        int32_t entriesBefore = 0;
    };
    void GiveBackTheStoredLength(const WhatTheRunsTook& took);

    uint64_t changeStamp = NextChangeStamp();
    int32_t capacity = 0;
    int32_t allocated = 0;   // doubles in the numbers array (0 without one); at least capacity
    int32_t initialAllocation = 2;
    int32_t growth = 10;
    int32_t largestIndex = -1;
    int32_t columnWidth = -1;
    double* numbers = nullptr;
    uint8_t* bytes = nullptr;
    TextValueColumn* texts = nullptr;
    FromToColorStack* valueColors = nullptr;
    std::unique_ptr<WhatTheRunsTook> took;
    // In place: a column made alone would otherwise be two heap blocks.
    VariableDescription description{static_cast<int*>(nullptr)};
    RGBColor nameColor = {0, 0, 0};
    char emptyText[1] = {0};
};
