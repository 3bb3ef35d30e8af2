#pragma once
// The application's own clipboard of worksheet data, and the same class as its undo
// store. The application holds two: the main clipboard that copy, cut and paste use, and
// the undo clipboard (marked as such) that keeps the last worksheet edit's undo object and
// the data the edit replaced.
//
// What it holds:
// - a copy made in a session: named columns, each either numbers with their variable's
//   type and formats (DFPColumnDescription) or texts, one per row (a named list whose
//   entry names are the texts; the entries of an object-name column may carry a copy of
//   their row's ObjectParameters, owned with the column); plus how the cells were chosen:
//   rows or columns by index in the worksheet window's numbering (row 0 the variable-name
//   row, column 0 the object-name column, data from 1), or a continuous area;
// - the text of a cell being edited (kept whole up to a worksheet text's 32,767 bytes);
// - drawn page objects copied in a viewer, a picture and PDF data handed to the system
//   clipboard, and the formula editor's calculation records kept for undo;
// - the undo object: its kind (UndoObjectType) and the row or column positions or the row
//   order that take the edit back.
//
// The exchange with the system clipboard (the "scrap") lives in InternalClipboardScrap.cpp:
// copied columns go out as tab-separated text with CR line ends and no final line end,
// pictures and PDF data as promises the application's promise keeper fulfils when another
// program asks; a change of the system clipboard by another program empties this one when
// the application comes back to the front.
//
// Answers are 1 or 0 (or null); faults are written to the error log, never shown.
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/RectangleRecords.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/QuickDraw.h"
#include "platform/scrap/Scrap.h"

#include <cstddef>
#include <cstdint>

class SearchableBxNamedObjectList;
class VoidPointerStack;
class IntegerStack;
class BXOtherPlotObjects;

// The kinds of undo object; the worksheet window takes each back.
typedef int32_t UndoObjectType;
enum : int32_t {
    kUndoNothing = 0,
    kUndoInsertedColumnRange = 1,    // StackInsertColumnPos: delete those columns
    kUndoInsertedRowRange = 2,       // StackInsertRowPos: delete those rows
    kUndoInsertedColumns = 3,        // DefineAsInsertedColumns
    kUndoInsertedRows = 4,           // DefineAsInsertedRows
    kUndoDeletedColumns = 5,         // insert the kept columns again
    kUndoDeletedRows = 6,            // insert the kept rows again
    kUndoEditText = 8,               // put the edit text back into the cell
    kUndoPastedArea = 9,             // paste the kept area back over a paste
    kUndoTypeChange = 10,            // the columns before a variable type change
    kUndoSortOrder = 11,             // the inverse of a sort's row order
    kUndoOverWrittenColumns = 12,    // the kept data of overwritten columns
    kUndoFormulaCalculations = 13,   // the formula editor's calculation records
};

// How the copied cells were chosen.
typedef int32_t IndexType;
enum : int32_t { kCopyByRows = 0, kCopyByColumns = 1, kCopyContinuousArea = 2, kCopyIndexNone = 3 };

// How pictures are exchanged with the system clipboard: 1 as PICT, 2 as PDF (the viewer's
// drawing mode); the 0 of a new clipboard counts as PICT.
typedef int32_t PICTPDFStatus;
enum : int32_t { kPICTPDFStatusUnset = 0, kPICTPDFStatusPICT = 1, kPICTPDFStatusPDF = 2 };

// The longest edit text kept (a worksheet text's limit); longer texts are cut at a whole
// UTF-8 character.
inline constexpr size_t kInternalClipboardEditTextLimit = 32767;

// One copied number column: a value per row (undefined until set) and the source
// variable's type, unit and formats, so a paste can give the values back without loss.
class DFPColumnDescription {
public:
    // count values, all undefined (none for a count below 1); ok 0 when they cannot be had.
    DFPColumnDescription(int32_t count, int* ok);
    ~DFPColumnDescription();
    DFPColumnDescription(const DFPColumnDescription&) = delete;
    DFPColumnDescription& operator=(const DFPColumnDescription&) = delete;

    // j outside the values is logged and beeped and nothing is stored.
    void SetDFPvalueNo(int32_t j, double value);
    // The undefined value for j outside the values.
    double GetValue(int32_t j) const;
    int32_t GetNumAllocated() const { return count; }
    // 1 once a value was stored since construction.
    int HasADFPValueHasBeenExplicitelySet() const { return valueSet; }
    // Drops the first value: the rest move up and the count falls by one (a pasted
    // column whose first row became its name).
    void RemoveTheFirstValue();

    void SetVariableType(BXMainVariableType type) { mainType = type; }
    BXMainVariableType GetVariableType() const { return mainType; }
    void SetVariableNumericFormat(int32_t format, int32_t decimals);
    void GetVariableNumericFormat(int32_t* format, int32_t* decimals) const;
    void SetVariableUnit(int32_t unitType, int32_t unit, double multiplier);
    void GetVariableUnit(int32_t* unitType, int32_t* unit, double* multiplier) const;
    // Both numbers, and a copy of customFormat when it is not empty.
    void SetDateIsNewDateTimeFormat(int32_t extended, int32_t selector, const char* customFormat);
    int32_t IsDateNewDateTimeFormat(int32_t* selector) const;
    char* GetPointerToExtendedDateCustomFormatString() { return customDateFormat; }

    // The text a paste writes into a text cell; empty for an undefined value. text holds
    // 256 bytes; the sized form never writes past size.
    void FillInDFPValueAsText(char* text, int32_t j);
    void FillInDFPValueAsText(char* text, size_t size, int32_t j);
    // The text of a value for the system clipboard, by the column's type and formats;
    // empty for an undefined value. text holds 256 bytes.
    void GetValuePutInProvided256CharBuffer(char* text, int32_t j);
    void GetValuePutInProvided256CharBuffer(char* text, size_t size, int32_t j);

private:
    double* values = nullptr;
    int32_t count = 0;
    int32_t unitType = 0;
    int32_t unit = 0;
    double unitMultiplier = 1.0;
    BXMainVariableType mainType = 0;
    int32_t numericFormat = 1;   // 0 fixed decimals, otherwise exponent notation
    int32_t decimalPlaces = 8;
    int32_t extendedDateFormat = 0;
    int32_t dateFormatSelector = 1;
    char* customDateFormat = nullptr;
    uint8_t valueSet = 0;
};

// A copied column: exactly one of the two is set (both null only for a record whose
// contents were refused).
struct InternalClipboardColumn {
    DFPColumnDescription* numbers = nullptr;
    SearchableBxNamedObjectList* texts = nullptr;
};

class InternalClipboard {
public:
    InternalClipboard();
    ~InternalClipboard();
    InternalClipboard(const InternalClipboard&) = delete;
    InternalClipboard& operator=(const InternalClipboard&) = delete;

    // ---- clearing
    // Frees everything held and resets the copy state; the undo kind and the inserted
    // position and count stay.
    void RemoveAllAllocations();
    // Frees the columns, the text, the undo indexes and the formula record and empties
    // the edit text; pictures, PDF data, drawn objects and the copy indexes stay.
    void RemoveAllWorksheetRelatedAllocations();
    void ClearWSRelatedStack() { RemoveAllWorksheetRelatedAllocations(); }
    // RemoveAllAllocations and no undo object.
    void ClearStack();
    // Non-zero marks the undo clipboard, whose text never goes to the system clipboard.
    void DefineClipboardAsUndoClipboard(int mark) { undoClipboardMark = mark; }
    int IsUndoClipboard() const { return undoClipboardMark ? 1 : 0; }
    void SetPICTvsPDFStatus(PICTPDFStatus status) { pictureMode = status; }
    PICTPDFStatus GetPICTvsPDFStatus() const { return pictureMode; }

    // ---- the undo object
    void SetUndoObjectType(UndoObjectType kind) { undoKind = kind; }
    int IsThereAnUndoObject() const { return undoKind != kUndoNothing ? 1 : 0; }
    int IsThereAnUndoObject(UndoObjectType* kind) const;
    void StackInsertRowPos(int32_t position, int32_t count);
    void StackInsertColumnPos(int32_t position, int32_t count);
    int GetLastInsertedRowInfo(int32_t* position, int32_t* count) const;
    int GetLastInsertedColumnInfo(int32_t* position, int32_t* count) const;
    // The positions are copied and kept sorted ascending; everything else is freed first.
    void DefineAsInsertedColumns(const int32_t* indexes, int32_t count);
    void DefineAsInsertedRows(const int32_t* indexes, int32_t count);
    // The columns copied just before stay (they are what the undo puts back).
    void DefineTheExistingDataAsDeletedColumns(const int32_t* indexes, int32_t count);
    void DefineTheExistingDataAsDeletedRows(const int32_t* indexes, int32_t count);
    void DefineTheExistingDataAsOverWrittenColumnDataColumns(const int32_t* indexes, int32_t count);
    // Takes the caller's order (new[], a permutation of 0 .. count - 1) and keeps its
    // inverse. An order that is no permutation, or no room for the inversion, records
    // nothing to undo and frees the order.
    void StackSortPointerVectorAsUndoVector(int32_t* order, int32_t count);
    // The same on a copy; the caller keeps its order.
    void StackSortPointerVectorAsUndoVectorMakeCopy(const int32_t* order, int32_t count);
    int32_t* GetPointerToIndexList(int32_t* count);
    // Takes the list (the caller's pointer becomes null); its entries' data are arrays of
    // doubles (new[]) owned with it.
    void ProvidingFormulaEditorCalculationRecordTakeOwnership(SearchableBxNamedObjectList** record);
    SearchableBxNamedObjectList* GetFormulaEditorCalculationRecordAndLooseOwnerAndClear();

    // ---- edit text
    // Keeps the text (undo kind 8 when it is not empty) and puts it on the system clipboard.
    int PutEditControlTextStringToClipboard(const char* text);
    char* GetPointerToSingleEditControlText() { return editText; }

    // ---- copy sessions
    int StartANewCopySession();
    // While a session is open: appends the column under name and takes it over. 0 (and
    // the caller keeps the column) when no session is open or the record cannot be kept,
    // which also clears the clipboard and closes the session.
    int AddTextColumn(const char* name, SearchableBxNamedObjectList* texts);
    int AddDFPColumn(const char* name, DFPColumnDescription* column);
    void ProvideTheContinuousCopyArea(const longRect* area);
    void PrivideAWorksheetCopyIndex(int32_t index, IndexType kind);
    void CopySessionFinished(int ok);
    void CopySessionFinished(int ok, UndoObjectType kind);

    // ---- reading the columns
    int32_t GetNumberOfColumnObjects();
    // The number column (isText 0) or the text list (isText 1); null unless a session is
    // open or a finished copy is held, and for j outside the columns.
    void* GetPointerToColumnObject(int32_t j, int* isText);
    char* GetPointerToColumnObjectName(int32_t j, int* isText);
    int32_t GetNumberOfRows();
    int HasADFPValueBeenExplicitelySetOrText();
    longRect* GetPointerToCopyAreaRect() { return &copyArea; }
    IntegerStack* GetPointerToWorksheetCopyIndexList() { return copyIndexes; }
    IndexType GetTheCopyIndexType() const { return copyIndexKind; }

    // ---- drawn objects
    // Takes the list and its objects and clears the system clipboard; null does nothing.
    void PutOtherPlotObjectListOnClipboard(VoidPointerStack* list);
    VoidPointerStack* GetPointerToOtherPlotObjectListOnClipboard() { return drawnObjects; }
    int IsThereAValidOtherObjectListCopyObject() const { return drawnObjects ? 1 : 0; }

    // ---- the system clipboard (InternalClipboardScrap.cpp)
    // Puts the copied columns (or the edit text) on the system clipboard as text.
    int CopyAnyTextStuffToScrap();
    // Takes the UTF-8 text handle and offers it as text; the caller keeps it when the
    // system clipboard cannot be had (0) and on the undo clipboard (its mark).
    int CopyThisTexthandleToScrapYouOwnHandle(Handle text);
    int PutPictureOnClipboardAndGiveUpOwnership(PicHandle picture);
    int PutPDFOnClipboardAndGiveUpOwnership(Handle pdf, const OpenCPicParams* pictureParameters, CGrafPtr port,
                                            int alsoPICT);
    // Delivers a promised flavour: 0 and nothing put for a flavour it cannot supply.
    OSStatus MyScrapPromiseKeeperRealThing(ScrapRef scrap, ScrapFlavorType flavour);
    // The application came back to the front: a system clipboard changed meanwhile
    // empties this one.
    void TheApphasBeenResumedSoCheckIfClipboardhasChanged(int ignored);
    void CheckTheClipboardForFlavorsWeUnderstand(int* pict, int* pdf, int* text, int* utxt);
    int IsThereAValidTextCopyObject();
    int IsThereAValidPictOrPDFCopyObject();
    // The system clipboard's text as UTF-8 (a new handle, the caller's); null when this
    // clipboard holds an edit text or a finished copy of its own.
    Handle ConvertExternalScrapToInternalClipboardIfRequired(long* size);
    Handle GetUnicodeOrTEXTDataFromExternalClipboard(long* size);
    // The held text handle (callerOwns 0), else the system clipboard's text, else the edit
    // text and a CR (callerOwns 1 for both).
    Handle GetATextHandleOfWhateverThereIsOnAnyClipboard(long* size, int* callerOwns);
    PicHandle CreateACopyOfThePictureOnClipboardAndGiveMeOwnership();
    Handle CreateACopyOfThePDFDataOnClipboardAndGiveMeOwnership();
    // The text made from the copied columns or the edit text (kept as the text handle);
    // 0 when there is none.
    int BuildTheTextHandleScrap();

    // ---- preparing a pasted text
    // -1 as column: the paste starts at the object-name column; -1 as row: at the
    // variable-name row.
    void PreProcessTheExternallyOriginatedWithRegardsToDestination(int32_t destinationColumn, int32_t destinationRow);
    void TryToTurnAllNonObjectnameColumnsIntoNumeric(int skipFirst);

private:
    void FreeColumns();
    void FreeFormulaRecord();
    void FreeUndoIndexes();
    void FreeTextHandle();
    void ReplaceUndoIndexesBySortedCopy(const int32_t* indexes, int32_t count);
    int AddColumn(const char* name, InternalClipboardColumn* record);
    InternalClipboardColumn* ColumnAt(int32_t j);
    int TakeTheCurrentScrapAndInstallTheKeeper(ScrapRef* scrap, const char* getLog, const char* keeperLog);
    void OfferText(ScrapRef scrap);
    int ScrapIsStillTheHeldOne();
    int PutPictureBytes(ScrapRef scrap, PicHandle picture);
    int TakeFirstRowAsNames();
    int InsertObjectNameColumn();

    SearchableBxNamedObjectList* formulaRecord = nullptr;
    SearchableBxNamedObjectList* columns = nullptr;
    int32_t undoClipboardMark = 0;
    OpenCPicParams pictureParameters{};
    CGrafPtr picturePort = nullptr;
    PicHandle picture = nullptr;
    Handle text = nullptr;
    Handle pdfData = nullptr;
    PICTPDFStatus pictureMode = kPICTPDFStatusUnset;
    uint8_t sessionOpen = 0;
    uint8_t copyFinished = 0;
    VoidPointerStack* drawnObjects = nullptr;
    UndoObjectType undoKind = kUndoNothing;
    int32_t* undoIndexes = nullptr;
    int32_t undoIndexCount = 0;
    int32_t insertedPosition = -2;
    int32_t insertedCount = 0;
    char editText[kInternalClipboardEditTextLimit + 1] = {};
    IndexType copyIndexKind = kCopyIndexNone;
    IntegerStack* copyIndexes = nullptr;
    longRect copyArea = {-2, -2, -2, -2};
};

// For tests of the failure paths only: the clipboard's allocation after `count` more
// successful ones fails (a negative count, the default, never fails).
void InternalClipboardFailAllocationAfter(long count);
