#pragma once
// One worksheet in memory: named variables (columns) and named objects (rows), each row
// with its ObjectParameters record. Data views reach it to read and fill values; a
// database node may lend it its lists.
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "foundation/records/ObjectParameters.h"
#include "model/worksheet/SheetVariableObject.h"
#include "platform/files/Files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class BaseWindow;
class FlagMap;
class BXDataBaseNode;
class FileObject;
class SearchableBxNamedObjectList;
class VariableDescription;

// Kinds of data view: 0 the view of a worksheet or database window (every member
// counts), 1 a viewer's or manipulator's view, 2 a new view.
enum BXVirtualDataBaseType : int32_t { kBXViewOfWindow = 0, kBXViewOfUser = 1, kBXViewNew = 2 };

// Grid geometry of a sheet that holds a matrix.
struct MatrixCoordinates {
    double xStart, xEnd, yStart, yEnd;
    int32_t values[4];
};
// Doubles undefined, integers -1.
void InitMatrixCoordinates(MatrixCoordinates* record);

inline constexpr size_t kSheetNameSize = 512;

// What a delimited text import answers besides its result.
enum DelimitedReadOutcome : int {
    kDelimitedReadDone = 0,
    kDelimitedReadNoFile = 1,        // the sheet was given no file
    kDelimitedReadCannotOpen = 2,    // the file could not be opened
    kDelimitedReadNotDelimited = 3,  // the pre-check failed: a run of over 1,023 bytes or too few delimiters
    kDelimitedReadNoRows = 4,        // nothing left to read
    kDelimitedReadFailed = 5,        // a read error, or the sheet could not be built
};

class BXDataSheet {
public:
    BXDataSheet(const char* name, int* ok);
    // Over data lent by a database node: the variable list, the object list, the file
    // object and a copy of the specification.
    BXDataSheet(const char* name, SearchableBxNamedObjectList* variables, SearchableBxNamedObjectList* objects,
                FileObject* file, FSSpec* spec, int* ok);
    ~BXDataSheet();
    BXDataSheet(const BXDataSheet&) = delete;
    BXDataSheet& operator=(const BXDataSheet&) = delete;
    void ThisIsTheDataNodeWhichYouMustReportChangesTo(void* node) { dataNode = static_cast<BXDataBaseNode*>(node); }

    // ---- file, window, membership
    int HaveYouGotAnAssociatedFile() const { return hasAssociatedFile; }
    void ShieldOutTheAssociatedFile() { hasAssociatedFile = 0; }
    void SetYourNameFromFile();
    void SetOwnerBaseWindow(void* window);
    BaseWindow* GetOwnerBaseWindow() { return ownerBaseWindow; }
    void SetSheetSelection(int selection) { sheetSelection = selection; }
    int IsSheetSelected(BXVirtualDataBaseType kind) const { return kind == kBXViewOfWindow || sheetSelection > 0; }
    char* GetSheetName() { return name; }
    void SetSheetName(const char* text);

    // ---- counts, names, descriptions
    long GetNumVariables();
    long GetNumObjects();
    // Whether each row has its record (a sheet's rows always do, unless a command is midway).
    bool EveryRowHasARecord();
    char* GetPointerToVariableName(int column);
    const char* GetPointerToObjectName(int row);
    SearchableBxNamedObjectList* GetPointerToSheetsObjectList() { return objectList; }
    SearchableBxNamedObjectList* GetPointerToSheetsVariableList() { return variableList; }
    long GetVariablePos(const char* variable);
    int IsThisvariablePresent(const char* variable) { return GetVariablePos(variable) >= 0; }
    VariableDescription* GetVariableDescription(long column);
    int GetVariableMenuIntegerTypeNum(long column);
    // The column object at a position, or null.
    BXSheetVariableObject* GetVariableObject(long column);
    BXSheetVariableObject* GetVariableObject(const char* variable);

    // ---- values
    double GetValue(long row, long column);
    double GetValue(long row, const char* variable);
    double GetValueInDefaultUnit(long row, const char* variable);
    const char* GetPointerToTextValue(long row, long column);
    const char* GetPointerToTextValue(long row, const char* variable);
    int SetValue(int row, const char* variable, const char* text);
    int SetValue(long row, const char* variable, double value);
    int SetVector(long firstRow, const char* variable, double* values, long count);
    int SetVector_Of_Text(int firstRow, const char* variable, char** texts, long count);

    // ---- per-column and sheet attributes
    RGBColor* GetPointerToNameColor(const char* variable);
    void SetVariableNameColor(const char* variable, RGBColor* color);
    RGBColor* GetPointerToValueColor(long row, const char* variable);
    void SetValueColor(long fromRow, long toRow, const char* variable, RGBColor* color);
    void SetColumnWidth(long width, const char* variable);
    long GetColumnWidth(const char* variable);
    void SetColumnWidthForObjectName(long width) { objectNameColumnWidth = static_cast<int32_t>(width); }
    long GetColumnWidthForObjectName() const { return objectNameColumnWidth; }
    MatrixCoordinates* GetPointerToMatrixCoordinates() { return &matrixCoordinates; }

    // ---- delimited-text settings
    void SetDelimiters(int tab, int comma, int semicolon, int space, int other, char otherCharacter, char quote);
    void GetDelimiters(int32_t* tab, int32_t* comma, int32_t* semicolon, int32_t* space, int32_t* other,
                       char* otherCharacter, char* quote) const;

    // ---- the file (defined with the worksheet file format)
    int BuildFileObject(char* fileName, FSSpec* spec);
    int MakeLiveFileObjectFromRefnum(short refNum);
    // Drops the file object (one made over a reference number, before its caller closes it).
    void ForgetBorrowedFileObject();
    void TakeACopyOfTheFSSpec(FSSpec* spec);
    FSSpec* GetSheetsFFSpec();
    FileObject* GetFileObject() { return fileObject; }
    // Recognises the file and reads it with the reader of its version.
    int Read(ComRecordBetweenWindowAndData* windowState);
    // Writes the current version ("BX_WS_MAC_2004") and the window state.
    int SaveVersion2_0(ComRecordBetweenWindowAndData* windowState);
    int ReadWorkSheet2_Version2(ComRecordBetweenWindowAndData* windowState);
    // Readers of the older versions and of text.
    int ReadWorkSheet2(ComRecordBetweenWindowAndData* windowState);
    int ReadWorkSheet2_Version2_EarlyTest(ComRecordBetweenWindowAndData* windowState);
    int ReadOldCoreSysFile(int a, int b);
    int ReadSimpleCoreMatrix(int a, int b);
    int ReadTabdelimetdTextNew();
    // The delimited text import (import/text): fills this empty sheet from its file with
    // the dialog's settings; 1 when filled, 0 on failure (the caller deletes the sheet).
    // lineLimit -1 reads the whole file with progress; otherwise reading stops after the
    // line past skip + lineLimit. `fetched` gets the share of the file's bytes read, in
    // percent. `why`, when given, gets what failed (DelimitedReadOutcome).
    int ReadDelimetdTextNew(ComRecordBetweenWindowAndData* record, int tab, int comma, int semicolon, int space,
                            int other, int consecutive, int namesRow, int namesColumn, int quote,
                            char* otherCharacter, int freeFormat, int skip, long lineLimit, double* fetched, int drop,
                            int convert, unsigned long encoding, int* why = nullptr);
    // The import's one walk over the file set aside for the two walks it falls back on, so
    // that a test can hold the two to the same sheet.
    static bool delimitedImportInTwoWalksForTests;
    // The numeric matrix import (import/matrix): one stream of numbers separated by the
    // delimiters, with the header of its kind (HeaderDescriptionType). order 1 variable
    // after variable, 2 object after object. 1 when filled, 0 on failure; `failure`, when
    // given, gets the text to show for a failure that has one of its own.
    int ReadDelimetdNumericMatrix(ComRecordBetweenWindowAndData* record, int tab, int comma, int semicolon,
                                  int space, int consecutive, int headerKind, long count, int order,
                                  std::string* failure = nullptr);
    // The binary matrix import (import/matrix): values of one width after an optional header
    // of one or two integers. headerWidth 0 to 3 (1, 2, 4, 8 bytes); valueType 0 to 4
    // (1-, 2-, 4-byte integers, 4- and 8-byte reals); swap reverses the bytes of every
    // header integer and value.
    int ReadBinaryNumericMatrix(ComRecordBetweenWindowAndData* record, int headerKind, int headerWidth,
                                int headerSigned, int valueType, int valuesSigned, int swap, long count, int order,
                                std::string* failure = nullptr);
    // Asks (dialog 4300) whether the first row holds variable names and the first column
    // object names; 1 for OK, 0 for Cancel. Without a display it answers OK with both
    // off and logs that it did.
    int HowToTreatTheData(int* firstRowHoldsNames, int* firstColumnHoldsNames);
    // A version 0001 file, which only a database reads (as version 0002 without its
    // info text).
    int ReadWorkSheet1(ComRecordBetweenWindowAndData* windowState);

    // ---- rows
    ObjectParameters* GetObject(long row);
    // out[i] = GetObject(first + i) for i < count, in one pass over the object list.
    void GetObjects(long first, int count, ObjectParameters** out);
    void FillInObjectParameters(long first, ObjectParameters** records, char** names);
    void FillInObjectParameters(long first, ObjectParameters** records);

    // ---- fills for data views
    void FillInValues(const char* variable, long first, double* out);
    void FillInValuesNoUnitConversion(const char* variable, long first, double* out);
    void FillInDichotomousValues(const char* variable, long first, double* out);
    void FillInTextPointers(const char* variable, long first, char** out);
    // What a fill of the variable's numbers does to the rows (each marked used in a
    // diagram, the marks put off applied), without the numbers: for a reader that takes
    // them from the columns in place. The number of rows the walk over them found without
    // a record, or -1 when the rows were not walked.
    long MarkRowsAsAFillDoes(const char* variable);
    void FillIn0ToMaxAllocThePairedValuesNoUnitConversionTo(const char* firstVariable, const char* secondVariable,
                                                           long index, double* a, double* b);
    int GetMinMaxValues(const char* variable, double* minimum, double* maximum);
    int GetTextVariableStatistics(const char* variable, double* out);
    int AreThereAnyRealDFPDataInThisVariable(const char* variable);
    long GetLargestNumberOfObjectIndexSetInJointVariable(const char* first, const char* second);

    // ---- editing: columns
    int InsertNewVariableColumn(const char* variable, long position);
    int InsertNewVariableColumn(const char* variable, long position, BXSubVariableType sub);
    int AppendNewVariableColumnSafeName(const char* variable);
    // Trims the caller's text; an existing name counts as success.
    int AppendNewVariableColumnIfNotExist(char* variable, BXSubVariableType sub);
    int AppendNewVariableColumn_WS_HIGHSPEED(char* variable, BXSubVariableType sub);
    int DeleteVariableColumn(long position);
    int TryToDeleteVariable(const char* variable);

    // ---- editing: rows. A row operation over the columns changes nothing when it
    // fails: every column is checked and given room before the object list changes.
    int AppendNewObjectRow(const char* object);
    int InsertNewObjectRow(const char* object, long position);
    int InsertNewObjectRowsBulk(char** objects, long count, long position);
    int DeleteObjectRow(long position);
    int DeleteObjectRows(long position, long count);
    // Every run at once, one pass over the object list and each column (deleting many
    // scattered rows one by one renumbers the whole list each time). 1 when every row went;
    // 0 when none did (a run outside the rows, a column that cannot lose rows, no memory);
    // -1 when the rows went but a column could not follow.
    int DeleteObjectRowRuns(const std::vector<RowRun>& runs);
    // Rows put back at once in runs (ascending and apart; each run's first row counts the
    // runs before it as back): the k-th row put back takes names[k] and, when given, a copy
    // of records[k]; values[i] holds column i's saved values for those rows (RowRunValues).
    // The same sheet as inserting or appending the runs one by one from the first and
    // writing each run's values, in one pass over the object list and each number column.
    // 1 when every row came back; 0 when none did (runs that do not fit the rows, a value
    // list per column missing, no memory); -1 when the rows came back but a column could not
    // follow; -2 (nothing done) for a byte column, which takes no inserted rows.
    int InsertObjectRowRuns(const std::vector<RowRun>& runs, char** names, ObjectParameters* const* records,
                            const std::vector<RowRunValues>& values);
    int CreateNewObjectListUpToAndIncludingThis(long index, const char* object);
    int ExpandObjectListUpToAndIncludingThis(long index, const char* object);

    // ---- editing: names, order, types, transformations
    int ChangeObjectName(long position, const char* object);
    int ChangeVariableName(long position, const char* variable);
    int ChangeVariableNameNoResort(long position, const char* variable);
    int ChangeVariableNamesAccordingToSecondList(SearchableBxNamedObjectList* oldNames,
                                                 SearchableBxNamedObjectList* newNames);
    int ReorderObjectNameListAccordingToIndexList(const int32_t* indices, long n);
    int ReorderVariableNameListAccordingToIndexList(const int32_t* indices, long n);
    int ReorderVariableObjectAccordingToIndexList(const char* variable, const int32_t* indices, long n);
    int ChangeVariableTypeTo(const char* variable, BXMainVariableType type, int extended, int selector,
                             char* customFormat);
    int ChangeTextVariableTypeToNumberIfNoDataLoss(const char* variable, const char* ignoredText);
    int ChangeMacOSDateBitPatternToExtendedBitPatternAndSynchronizeWithVarDescription(long column);
    int ChangeExtendedBitPatternToMacOSDateBitPatterAndSynchronizeWithVarDescription(long column);
    static BXSubVariableType TraslateMenuIntToVariableSubType(int menuType)
    {
        return menuType == kMenuText ? kBXSubText : kBXSubNumbers;
    }
    void ChangeZeroToUndef(const char* variable);
    void ChangeUndefToZero(const char* variable);
    void BracketContinuousSeriesWithZero(const char* variable);
    void UnBracketContinuousSeriesWithZero(const char* variable);

    // ---- selection and labels of all rows
    void SelectAllObjects();
    void UnselectAllObjects();
    void UndoLastSelectionChange();
    void ClearLastSelectionBitForAllObjects();
    void MarkAllObjectsAsChanged();
    void MarkAllObjectsAsUnChanged();
    void SetNameDrawFlagForAllObjects();
    void ClearNameDrawFlagForAllObjects();
    void SetNameDrawFlagForSelectedObjects();
    void ClearNameDrawFlagForSelectedObjects();
    void ToggleNameDrawFlagForSelectedObjects();
    void SetTextColorForSelectedAndIsDrawnObjects(RGBColor* color);
    long SetNewColorForSelectedObjects(RGBColor* color);
    long SetNewColorForObjectsObjectsWithThisOriginalColor(RGBColor* oldColor, RGBColor* newColor);
    long SetNewMarkerForSelectedObjects(int symbol);
    long SetNewMarkerSizeForSelectedObjects(int size);
    long ResetNameOffsetsOfSelectedObjects();
    void SetGeneralSubsetFlagForAllObjects();
    void SetZoomSubsetFlagForAllObjects();
    void ClearZoomSubsetFlagForAllObjects();
    void ClearFilteredOutBitForAllObjects();
    // Puts off clearing every row's filtered-out mark until the sheet next walks all its
    // rows (a fill, which marks every row used in a diagram) or ApplyDeferredRowFlags is
    // called, so that a formula run walks the records once instead of twice. The caller
    // reads no filtered-out mark of the sheet in between.
    void DeferClearingFilteredOutBits();
    void ApplyDeferredRowFlags();
    // What an array build does to every row before it compacts (the marks put off applied,
    // each row marked used in a diagram, its out-of-range mark cleared), with the sum of
    // RowStateTermOfArrayBuilds over the rows, numbered from firstRow as the view numbers them.
    // clearOutOfRange false: the out-of-range marks stay, as a split build's fills leave them.
    // flagsOfRows: each row's bits of kObjectBitsInColumns after the marking (as GetObjectFlags
    // gives them) for the first `rows` rows; a row without a record is left as it was.
    uint64_t MarkEveryRowForAnArrayBuild(long firstRow, bool clearOutOfRange = true, uint16_t* flagsOfRows = nullptr,
                                         std::size_t rows = 0);
    // An array build's fills mark the rows once: while a build holds the marks, a fill
    // walks the records to mark them only when neither a fill nor that marking has since
    // the hold began (or marks were put off since). rowsMarked: the build marked every row
    // just before (MarkEveryRowForAnArrayBuild). Holds nest; each is released once.
    void HoldTheFillMarks(bool rowsMarked);
    void ReleaseTheFillMarks();
    int AreAnyObjectSelected();
    long GetNumbeOfSelectedObjects();
    long GetNumbeOfChangedObjects();
    int AreAnyObjectsSelectedAndNameDrawn();
    long GetNumObjectsSelectedAndNameDrawn();
    void FillInTheBitStringWithCurrentSelectionsStartAt(FlagMap* map, long start);
    // Selection by marker colour, symbol or shown label: with neither flag the matching
    // rows become the selection; extend adds them; remove takes them out (remove wins).
    // The number of rows touched.
    long SetObjectSelectedFromColor(RGBColor* color, int extend, int remove);
    long SetObjectSelectedFromMarker(int symbol, int extend, int remove);
    long SetObjectSelectedFromNameOn(int extend, int remove);
    long SetObjectSelectedFromColorAndMarker(RGBColor* color, int symbol, int extend, int remove);
    long SetObjectSelectedFromColorNotMarker(RGBColor* color, int symbol, int extend, int remove);
    long SetObjectSelectedFromMarkerNotColor(RGBColor* color, int symbol, int extend, int remove);
    // The rows' state as columns, following the object list as it now is.
    const RowStateColumns& GetRowStateColumns()
    {
        rowState.Follow();
        return rowState;
    }

private:
    // Calls visit(record) for every row whose record IsSelected, in row order, reading only
    // the records of rows whose selection bit is on; a row without a record is logged with
    // missing (as the walk over every record logs it) and skipped.
    template <typename Visit> void VisitSelectedRows(const char* missing, Visit visit);
    template <typename Match>
    long SelectMatching(Match match, int extend, int remove);
    enum FillKind { kFillValues, kFillNoUnit, kFillDichotomous };
    void FillNumbers(const char* variable, long first, double* out, FillKind kind);
    // The fills' common pass: missing(rows) for a variable the sheet lacks, else
    // fill(column, rows); then every row is marked as used. Nothing is done without the
    // lists or an output (hasOut false), or when the column object is missing.
    template <typename Missing, typename Fill>
    void FillTheRows(const char* variable, bool hasOut, Missing missing, Fill fill);
    // The column object at a position; null, with "DUm NULL in GetOB" logged, when missing.
    BXSheetVariableObject* GetVariableObjectOrLog(long column);
    // The number of rows found without a record, or -1 when the marks were known to be made.
    long MarkAllRowsUsedInDiagram();
    // Clears the bits clear and sets the bits set in every row's flags, in one walk; the
    // number of rows without a record.
    long ChangeFlagsOfAllRows(uint16_t clear, uint16_t set);
    int EnsureColumn(const char* variable, long row, BXSubVariableType sub, BXSheetVariableObject** column);
    int EnsureVariableList();
    int ReadPacketsOfVersion2(unsigned long long length, int32_t n, int32_t m,
                              std::vector<unsigned long long>& dataOffsets,
                              std::vector<unsigned long long>& nameOffsets,
                              std::vector<unsigned long long>& descriptionOffsets,
                              std::vector<unsigned long long>& objectOffsets);
    int ReadVersion0001Or0002(ComRecordBetweenWindowAndData* windowState, int version);
    void TranslateAllTextFromMacRomanToUTF8();
    int InsertColumnAt(const char* variable, long position, BXSubVariableType sub, const char* failureLog);
    int PrepareColumnsForRowInsert(int32_t count);
    int CheckColumnsForRowDelete();
    int RenameVariable(long position, const char* variable, int resort);
    int ReorderList(SearchableBxNamedObjectList** list, const int32_t* indices, long n);
    // Calls visit(record, row) for every row in order (record null where a row has none),
    // reading the records a batch ahead.
    template <typename Visit> void VisitEveryRowRecord(Visit visit);
    int TransformationReady(const char* variable, long* column);

    char name[kSheetNameSize] = {};
    FileObject* fileObject = nullptr;
    FSSpec fileSpec = {};
    int hasAssociatedFile = 0;
    int sheetSelection = 1;
    BaseWindow* ownerBaseWindow = nullptr;
    int storageForm = 3;
    SearchableBxNamedObjectList* objectList = nullptr;
    // The rows' state bits as columns; they follow objectList at each read in row order.
    RowStateColumns rowState{&objectList};
    SearchableBxNamedObjectList* variableList = nullptr;
    BXDataBaseNode* dataNode = nullptr;
    uint8_t dataBorrowedFromNode = 0;
    int32_t objectNameColumnWidth = -1;
    MatrixCoordinates matrixCoordinates = {};
    int32_t delimiterTab = 1, delimiterComma = 0, delimiterSemicolon = 0, delimiterSpace = 0, delimiterOther = 0;
    char delimiterOtherCharacter = 0;
    char quoteCharacter = '"';
    // Records of deleted rows: arrays built before a deletion may still point at them,
    // so they live until the sheet goes.
    std::vector<ObjectParameters*> retiredObjects;
    // Flag bits every row loses at the next walk over all rows (see
    // DeferClearingFilteredOutBits).
    uint16_t deferredClear = 0;
    // See HoldTheFillMarks: the holds under way, and whether the rows were marked in them.
    int fillMarkHolds = 0;
    bool rowsMarkedInHold = false;
    // The last variables GetVariablePos found (or did not), with what the answers hold for.
    struct VariableLookups {
        static constexpr size_t kKept = 4;
        const SearchableBxNamedObjectList* list = nullptr;
        uint64_t stamp = 0;
        char startMark = 0, endMark = 0;
        size_t used = 0, next = 0;
        std::string names[kKept];
        long positions[kKept] = {};
    };
    VariableLookups variableLookups;
};
