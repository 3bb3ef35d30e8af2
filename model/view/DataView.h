#pragma once
// The data view: the one path through which windows, viewers, filters, formulas and
// statistics read and write worksheet and database data. A view gathers member worksheets
// and databases, shows their objects as one sequence of rows and their variables as one
// merged variable list, and hands every request to the member that holds the row, finding
// the variable there by name. Descriptions and row records stay in the members, so every
// view that shares a member sees a change at once.
//
// Rows: the objects of each counted worksheet in member order, then those of each counted
// database. A member counts when the view's kind is 0 or the member's own selected state
// is set. Variables: addressed by their position in the merged list, whose entries carry
// one owned byte, the variable's menu type number.
//
// Index arrays handed to or made for callers are 32-bit; arrays made here belong to the
// caller, who frees them with delete[].
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/VariableDescription.h"
#include "foundation/text/LabelTextCodes.h"
#include "platform/core/MacTypes.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AxisPropertyItem;
class BXDataBaseMainContainer;
class BXPipeline;
class DefinedDataArrays;
class DefinedTextDataArrays;
class DefinedDataArraysFor3Way;
class Category_List;
class Category_Lists_Optional_DependentEtc_And_OptionalSubject;
class DefinedDataArraysForPoly;
class DefinedTextListAndOccurence;
class FlagMap;
class FormulaRunValues;
class KeptArrayBuilds;
struct KeptArrayBuildState;
struct PreparedRowState;
class SearchableBxNamedObjectList;
class VoidPointerStack;
struct ExecVarStat;
struct Opcode;
struct ObjectParameters;
struct VariableGraphicsProperties;
struct WindowsCopyOfGlobalPrefsRelevantToWindow;

inline constexpr size_t kViewFilterNameSize = 130;
// The label argument of BuildDefinedDFPArrays that asks for a text variable's levels: each
// listed text variable arrives as the numbers 0, 1, ... of its distinct non-empty texts in
// the order they first occur among the kept rows (an empty text is missing), the texts
// answered by DefinedDataArrays::GetUniqueTextIDPointer. Every other label argument keeps
// the usual reading of text cells (a text takes part with the number it reads as).
inline constexpr long kDefinedArraysTextLevels = -1000;

// The ranges chart drawers hand over (actual and axis-rounded, X, Y and Z); kept, not read.
struct ViewPlotRanges {
    double minX, minY, minZ, maxX, maxY, maxZ;
    double axisMinX, axisMinY, axisMinZ, axisMaxX, axisMaxY, axisMaxZ;
};

class BXVirtualDataBase {
public:
    BXVirtualDataBase();
    ~BXVirtualDataBase();
    BXVirtualDataBase(const BXVirtualDataBase&) = delete;
    BXVirtualDataBase& operator=(const BXVirtualDataBase&) = delete;

    // ================= members and merged variable list
    // ---- settings
    void SetTheKindOfVirtualDataBase(BXVirtualDataBaseType newKind) { kind = newKind; }
    BXVirtualDataBaseType GetTheKindOfVirtualDataBase() const { return kind; }
    void SetTheNumericFormatForDFPVariablesInStrings(BXNumericFormat format, int decimals);
    void GetTheNumericFormatForDFPVariablesInStrings(BXNumericFormat* format, unsigned* decimals);
    void InsertPipeline(BXPipeline* newPipeline) { pipeline = newPipeline; }
    BXPipeline* GetPipeline() { return pipeline; }
    void KillSheetAndDbNameLists();
    // The names of the member worksheets and of the member databases, in member order, as
    // CopySourceObjectsNameAsUTF8 gives them, for the member reorder dialogs: made on first
    // demand and kept (owned by the view) until KillSheetAndDbNameLists drops them, so a
    // reorder is shown anew. 0 (both null) when a list cannot be made.
    int GetPointersToSheetnamesAndDataBaseNames(SearchableBxNamedObjectList** sheetNames,
                                                SearchableBxNamedObjectList** databaseNames);
    // The settings the array builds read; they keep their values from one build to the next.
    void IgnoreXZoom(int ignore) { ignoreZoom = ignore ? 1 : 0; }
    int IsXZoomIgnored() const { return ignoreZoom; }
    // Copies the name (cut to 129 bytes at a character boundary); the switch stays off
    // while the stored name is empty.
    void SetVirtualDatabaseFilterState(int on, const char* name);
    int IsFilterActive() const { return filterOn; }
    char* GetFilterName() { return filterName; }
    double* GetPointerToRangeClippingVector() { return rangeClipping; }

    // ---- members
    int InsertDataSheet(BXDataSheet* sheet, int owned);
    int InsertDataBase(BXDataBaseMainContainer* database, int owned);
    int InsertNewDataSheet(char* name);
    int GetTheNumberOfObjects();
    BXDataSheet* GetDataSheet(int i) { return sheets[i]; }
    BXDataBaseMainContainer* GetDatabase(int i) { return databases[i]; }
    void GetNumberOfSheetsAndDatabases(int* sheetNumber, int* databaseNumber);
    void** CreateListOfVoidBaseWindowPointersForMembers(long* count);
    // Member worksheets plus member databases, and the databases alone.
    long GetNumberOfVirtualsSourceObjects() { return sheetCount + databaseCount; }
    long GetNumberOfDatabases() { return databaseCount; }
    // Member i's name (worksheets first, then databases) into out, 1024 bytes: the file name
    // of its window, else the window's title, else "Unknown" (also for i out of range).
    void CopySourceObjectsNameAsUTF8(long i, char* out);
    int ReOrderSheetsAndDataBases(const int32_t* sheetOrder, long sheetOrderCount, const int32_t* databaseOrder,
                                  long databaseOrderCount);
    int AreThereAnyOverlapOfDataSources(BXVirtualDataBase* other);
    int EnsureAllSheetObjectsHaveTheTargetVariableAndFullAllocations(long variable);
    // Whether member i of its kind counts for this view's kind.
    int IsSheetCounted(int i);
    int IsDatabaseCounted(int i);
    // The counted member holding a view row, and the row within it. 1 with exactly one of
    // *sheet and *database set; 0 (both null) for a row outside the view.
    int LocateRow(long row, BXDataSheet** sheet, BXDataBaseMainContainer** database, long* localRow);
    // Whether the view owns its members.
    int OwnsItsMembers() const { return ownedMembers > 0; }

    // ---- files of the members
    int AreAlldataSourcesInPipelineCurrentOnDisk(int* allHaveFiles);
    int SaveAllFilesWichAreNotCurrentOnFile();

    // ---- merged variable list
    int BuildTheVariableList();
    int BuildVariableListIgnoreSourceSelectionState();
    void KillAndNulllTheVariableList();
    int GetTheNumberOfVariables();
    int32_t* BuildNewVariableListAndCreateMappingTableTowardsTheOld(long* count);
    VariableDescription* GetVariableDescriptionForTableWindow(long variable);
    VariableDescription* GetVariableDescriptionForTableWindow(const char* name);
    int GetVariableMenuIntegerTypeNumFromVariableList(long variable);
    int SplitVariableIndexListIntoNumericAndTextLists(const int32_t* variables, long n, int32_t** numeric,
                                                      long* numericCount, int32_t** text, long* textCount);
    int GetTheNumberOfNumberVariables();
    void CheckVariableSetupForViewer(int32_t* first, int32_t* second, int32_t* third, int32_t* fourth);
    int ReorderVariableNameListForGraphicViewerAccordingToIndexList(const int32_t* order, long n);
    int ReorderVariableNameListAccordingToIndexList(const int32_t* order, long n);
    int IsItOKToReorderVarWithThisPointerListWarUserIfNot(const int32_t* order, long n);

    // ================= values, names and text conversion
    double GetValue(long row, long variable);
    double GetValue(long row, const char* name);
    double GetValueInDefaultUnit(long row, long variable);
    double GetValueInDefaultUnit(long row, const char* name);
    const char* GetPointerToTextValue(long row, long variable);
    const char* GetPointerToTextValue(long row, const char* name);
    int SetValue(long row, long variable, double value);
    int SetTextValue(long row, long variable, const char* text);
    int SetValuesInSingleSheetDB(long firstRow, long variable, double* values, long n);
    int SetTextValuesInSingleSheetDB(long firstRow, long variable, char** texts, long n);
    int SetObjectName(long row, const char* name);
    int CanISetAValueForVariableNo(long variable);
    int AreThereAnyDataForThisVariableNoInAnySheet(long variable);
    int AreThereAnyRealDFPDataInThisVariable(long variable);
    // 1 with the cell's text in out; 0 with out empty when there is nothing to show or the
    // text does not fit outSize bytes.
    int GetTextRepresentationOfValue(long row, long variable, char* out, int outSize);
    int TranslateTextToDFPRepresentationOfTheVariableType(long row, long variable, VariableDescription* description,
                                                          const char* text, double* out);
    int SetValueByTextRepresentationOfValue(long row, long variable, const char* text);
    int SetVariableName(long variable, const char* name, const unsigned char* types);
    int SetVariableName(long variable, const char* name, long typeCount, const unsigned char* types,
                        unsigned char defaultType);
    int EnsureThisVariableIsCreatedInAllSheets(const char* name, long variable, unsigned char type);
    void RemoveSuperfluos_NumsInVariableNames();
    // The same for the variables first to last only: each loses what follows its last "_",
    // and a name that then equals another variable's gets "_1", "_2" ... so that the names
    // outside the range keep their text.
    void RemoveSuperfluos_NumsInVariableNames(long first, long last);
    int32_t* CreateMappingsBetweenSingleSheetVirtsVarListAndItlsSheetVList();
    int ChangeVariableNameAsPartOfAVariableRotation(long variable, const char* name, const int32_t* mapping);
    int GetMinMaxForVariable(long variable, double* min, double* max);
    int GetPlotMinMaxStepForVariable(long variable, double* min, double* max, double* step);
    void SetPlotMinMaxStepForVariables(double minX, double minY, double minZ, double maxX, double maxY, double maxZ,
                                       double axisMinX, double axisMinY, double axisMinZ, double axisMaxX,
                                       double axisMaxY, double axisMaxZ);
    const ViewPlotRanges& GetPlotRanges() const { return plotRanges; }
    long GetLargestNumberOfObjectIndexSetInJointVariable(long x, long y);
    void FillIn0ToMaxAllocThePairedValuesNoUnitConversionTo(long x, long y, double* xs, double* ys);
    void SetColumnWidth(long width, long variable);
    int GetColumnWidth(long variable);
    void SetColumnWidthForObjectName(long width);
    int GetColumnWidthForObjectName();
    RGBColor* GetPointerToVariableNameColor(long variable);
    void SetVariableNameColor(long variable, RGBColor* colour);
    RGBColor* GetPointerToValueColor(long row, long variable);
    void SetValueColor(long firstRow, long lastRow, long variable, RGBColor* colour);
    int ReorderVariableObjectAccordingToIndexList(long variable, const int32_t* order, long n);
    int ReorderObjectNameListAccordingToIndexList(const int32_t* order, long n);
    MatrixCoordinates* GetPointerToMatrixCoordinates();
    MatrixCoordinates* GetPointerToMatrixCoordinatesFromFirstsheetWithThisVariable(long variable);

    // ================= variable look, number formats and variable selection
    int DoYouHaveDefinedLineOrFillProperties(long variable);
    int FillInIfAppropriateTheVariablesGraphicProperties(long variable, VariableGraphicsProperties* out);
    int FillInIfAppropriateTheVariablesGraphicPropertiesForPolygonVar(long variable, VariableGraphicsProperties* out);
    int FillInIfAppropriateTheVariablesGraphicPropertiesForPolygonVar(long x, long y, VariableGraphicsProperties* out);
    int ShouldThePolygonBeDrawnSelected(long x, long y);
    int CanThePolygonBeDrawnWithLabel(long x, long y);
    // Per-series arrays of 256 entries, indexed by series modulo 256; null arrays are skipped.
    int FillInIfAppropriateTheVariablesGraphicProperties(long variable, long series, uint8_t* lineThickness,
                                                         uint8_t* lineType, RGBColor* lineColour,
                                                         RGBColor* fillColour, RGBColor* symbolColour,
                                                         uint16_t* patternNumber, uint8_t* usePattern,
                                                         int16_t* symbolNumber, int8_t* symbolSize, uint8_t* taken);
    int FillInIfAppropriateTheVariablesGraphicProperties(long variable, long fallback, long series,
                                                         uint8_t* lineThickness, uint8_t* lineType,
                                                         RGBColor* lineColour, RGBColor* fillColour,
                                                         RGBColor* symbolColour, uint16_t* patternNumber,
                                                         uint8_t* usePattern, int16_t* symbolNumber,
                                                         int8_t* symbolSize, uint8_t* taken);
    void SetTheVariablesGraphicProperties(long variable, char defined, const char* mask,
                                          VariableGraphicsProperties* look);
    void SetTheVariablesGraphicLineAndMarkerProperties(long variable, int thickness, int lineType,
                                                       RGBColor* lineColour, int symbolNumber, int symbolSize,
                                                       RGBColor* symbolColour, int keepLineColour);
    void SetTheVariablesGraphicFilProperties(long variable, RGBColor* fillColour, int patternNumber, int usePattern);
    // Reads the option key (Alt) at the time of the call; the second form takes its state.
    void ChangeFillColorForAllSelectedVariables(RGBColor* colour);
    void ChangeFillColorForAllSelectedVariables(RGBColor* colour, int optionKeyDown);
    void ChangeFillPatternNumForAllSelectedVariables(long pattern);
    void ChangeLineColorForAllSelectedVariables(RGBColor* colour);
    void HotlinkOrToggleHotLinkForSelectedVariables(int state);
    void SetPolygonOffsetPropertiesForAllSelectedVariables(int mode, double dx, double dy, int setX, int setY);
    int FillInStartPropertyForPolygonOffsetDialog(int* apply, double* dx, double* dy);
    void ChangeFillColorForAllVariablesWithThisOriginalColor(RGBColor* old, RGBColor* colour);
    void SelectAllVariables(int state);
    void SetVariablesSelectionStateOfThisAndNextNeighbour(const int32_t* variables, long n, int state);
    void ToggleVariablesSelectionStateOfThisAndNextNeighbour(const int32_t* variables, long n);
    int GetNumberOfSelectedVariables();
    int AreThereAnySelectedVariables();
    int32_t* CreateListOfAllSelectedVariables(long* count);
    void SetDFPFormatForVariable(long variable);
    void SetDFPFormatForVariable(const char* name);
    void GetDFPFormatForVariable(long variable, BXNumericFormat* format, unsigned* decimals);

    // ================= objects, selection, zoom and origins
    ObjectParameters* GetObject(long row);
    int GetNumSelectedAndVisibleObjects();
    int NumSelectedAndVisibleObjectsMoreThanOne();
    ObjectParameters* GetFirstSelectedAndVisibleObject();
    int AreThereAnyUnselectedVisibleObjectsWhichDisplayLabels();
    void SetAllSelectedAndVisibleObjectsToThis(ObjectParameters* model);
    void ToggledVisibleObjectsSelectionState();
    void SetLinkOffForSelectedAndVisibleObjects();
    void SetLinkOnForAllObjects();
    void SetXZoomForSelectedAndVisibleObjects();
    int AnyVisibleObjectsHiddenByXZoom();
    int AnyVisibleObjectsHiddenByLinkOff();
    int GetObjectCharacteristicsOfSelIfAllTheSame(int* symbol, int* size, RGBColor* colour);
    int GetFontCharacteristicsOfSelAndNameOnIfAllTheSame(short* font, BXFontStyle* style, int* size);
    int SetNewColorForSelectedObjects(RGBColor* colour);
    int SetNewColorForObjectsObjectsWithThisOriginalColor(RGBColor* old, RGBColor* colour);
    int SetNewMarkerForSelectedObjects(int symbol);
    int SetNewMarkerSizeForSelectedObjects(int size);
    int SetNewColorAndMarkerForSelectedObjects(RGBColor* colour, int symbol);
    void SetNameDrawFlagForAllObjects();
    void ClearNameDrawFlagForAllObjects();
    void SetNameDrawFlagForSelectedObjects();
    void ClearNameDrawFlagForSelectedObjects();
    void ToggleNameDrawFlagForSelectedObjects();
    void SetTextColorForSelectedAndIsDrawnObjects(RGBColor* colour);
    int AreAnyObjectsSelectedAndNameDrawn();
    int GetNumObjectsSelectedAndNameDrawn();
    void UnselectAllObjects();
    void SelectAllObjects();
    void ClearLastSelectionBitForAllObjects();
    void UndoLastSelectionChange();
    void ClearFilteredOutBitForAllObjects();
    void ClearZoomSubsetFlagForAllObjects();
    void SetZoomSubsetFlagForAllObjects();
    void SetGeneralSubsetFlagForAllObjects();
    int AreAnyObjectSelected();
    int GetNumbeOfSelectedObjects();
    int GetNumbeOfChangedObjects();
    void MarkAllObjectsAsUnChanged();
    void MarkAllObjectsAsChanged();
    void TakeACopyOfTheXZoomStateOfThePipeline();
    void DropThePreviousXZoomStateOfThePipeline();
    int CopyBackThePreviousXZoomStateOfThePipeline();
    int GetNumberOfSavedXZoomStates();
    int GetTheNumberOfActiveOriginDataSourceNames();
    char* GetPointerToActiveOriginDataSourceName(long origin);
    SearchableBxNamedObjectList* CreateNamelistForActiveOriginDataSourceNames();
    void GetOriginColorAndMarkerForActiveStateDatasource(long origin, RGBColor* colour, int* marker, int* size);
    void SetOriginColorAndMarkerForActiveStateDatasource(long origin, RGBColor* colour, int marker, int size);
    int GetOriginColorAndMarkerForObject(long row, RGBColor* colour, int* marker, int* size);
    int GetTheSubUnitIndexForThis(long row);
    void FillInTextVariableInEveryActiveSource(const char* name, SearchableBxNamedObjectList* texts);

    // ================= defined arrays (built for charts and statistics; the caller deletes)
    // Entry i of the label-text list of the last build that formatted label texts.
    char* GetPointerToCachedTextValueOfDFPVariable(long i);
    char* GetPointerToNameInsteadOfObjectName(long i);
    // 1 with the text a label-text build writes for object `row` from `variable` in out: a
    // text variable's cell as it stands, a number in the view's format for numbers in text
    // (what the Labels dialog sets), a date, time or dip as the build writes them. 0 with out
    // empty when the cell cannot be read or the text does not fit outSize bytes.
    int GetLabelTextOfObject(long row, long variable, char* out, int outSize);
    // The descriptions of the active criteria of the view's filter list while its switch is
    // on (new[] texts in a new[] array), else null.
    char** CreateListOfAllTheActiveFilterCriteria(long* count);
    // One byte per object (new[]), or null without objects.
    unsigned char* CreateFlagListForNonEmptyObjectName();
    unsigned char* CreateFlagListSetToOneForAllObjects();
    unsigned char* CreateFlagListForNonEmptyTextVariable(long variable);
    // The records of every object in joint order (new[] array; records not copied).
    ObjectParameters** CreateListOfPointersToObjectParameters();
    ObjectParameters** CreateListOfPointersToObjectParameters(long* count);
    DefinedDataArrays* BuildDefinedDFPArrays(unsigned char* objectFlags, long labelVariable, int32_t* variables,
                                             long numberOfVariables, int mode, int withObjects,
                                             long labelTextVariable);
    DefinedDataArrays* BuildDefinedDFPArraysSplitByVariable(int32_t* variables, long numberOfVariables,
                                                            long groupVariable, long labelTextVariable);
    // The same split packed (DefinedDataArrays::PackTheDFPArraysAndCopyTheCategoryNameList):
    // for routines that read each category's values as a sample and need no object rows.
    DefinedDataArrays* BuildDefinedDFPArraysSplitByVariablePacked(int32_t* variables, long numberOfVariables,
                                                                  long groupVariable, long labelTextVariable);
    // The same split kept compact (DefinedDataArrays::
    // KeepTheCategoryOfEachObjectAndCopyTheCategoryNameList): the unsplit arrays and object
    // rows with each object's category, for charts that need each value's object.
    DefinedDataArrays* BuildDefinedDFPArraysSplitByVariableCompact(int32_t* variables, long numberOfVariables,
                                                                   long groupVariable, long labelTextVariable);
    // packed: the cells packed as BuildDefinedDFPArraysSplitByVariablePacked packs them.
    DefinedDataArrays* BuildDefinedDFPArraysSplitByVariables(long valueVariable, long firstGroupVariable,
                                                             long secondGroupVariable, long labelTextVariable,
                                                             bool packed = false);
    DefinedDataArraysForPoly* BuildDefinedDFPArraysForPoly(int32_t* variablePairs, long numberOfEntries);
    // The text values of the listed variables over every row (pointers into the view, not
    // copies), then Compact(compact); null for no list, a variable outside the view or no
    // memory.
    DefinedTextDataArrays* BuildDefinedTextArrays(long* variables, long count, int compact);
    // A new list of those listed variables whose type has that menu position (1 numeric,
    // 15 text), *n their number; null when none. The caller deletes it.
    long* CreateSelectionListOfOnlyThisType(int type, long* variables, long count, long* n);
    // out has room for every object of the view.
    int FillInDFPVector(double* out, long variable, int convertUnits);
    int CreatePtrTotextAndObPtrPArraysAndOptionallyDFPArray(long textVariable, char*** texts,
                                                            ObjectParameters*** objects, int32_t** rows,
                                                            long valueVariable, double** values, long* count);
    int BuilObjectAndArrayIndexlistForVisibleData(ObjectParameters*** objects, int32_t** rows, long* count,
                                                  int filterOn, char* filterName, int honourZoom);
    int DateOrTimeInSelectionList(int32_t* variables, long count);
    int DateOrTimeOrTextInSelectionList(int32_t* variables, long count);
    int DoWeHaveIncompatible2FirstVarInSelectionListAllowAnyNumericCombination(int32_t* variables, long count);
    int DoWeHaveIncompatibleVariablesTypesInSelectionList(int32_t* variables, long count);
    int DoWeHaveIncompatibleVariablesTypesInPairdedChartSelectionList(int32_t* variables, long count);

    // ================= text categories
    // The category text of one value as a new[] string, or null.
    char* CreateFormattedNumericStringAccordingToVariableSettingUseAll(long object, long variable,
                                                                      AxisPropertyItem* axis);
    // A value, and a range low "-" high, in the variable's own number format as new[]
    // strings, or null for no variable, a text variable or no memory.
    char* CreateValueStringFromProvidedRangeUseVarFormat(long variable, double value);
    char* CreateRangeStringFromProvidedRangeUseVarFormat(long variable, double low, double high);
    // The variables' names joined by the separator as a new[] string; null when a variable
    // is out of range, a name is missing or every name is empty.
    char* CreateStringForVariableList(const long* variables, long count, const char* separator);
    // 1 and the smallest and largest defined value of the variable over the rows that are
    // active, selected, not filtered out and in the zoomed subset; 0 when there is none.
    int GetMinMaxFromVisibleAndSelectedObjects(long variable, double* min, double* max);
    DefinedTextListAndOccurence* BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(long variable,
                                                                                               int withIds);
    DefinedTextListAndOccurence* BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(long variable,
                                                                                               long other,
                                                                                               int withIds);
    DefinedTextListAndOccurence* BuildDefinedTextListAndOccurenceListForContingencyFilterExec(long variable,
                                                                                              long other);
    DefinedTextListAndOccurence* BuildDefinedTextListAndOccurenceList(long variable, AxisPropertyItem* axis);
    DefinedTextListAndOccurence* BuildDefinedTextListAndOccurenceListHonorXZoomAndFilterAlreadySetGetEverything(
        long variable);
    DefinedTextListAndOccurence* BuildDefinedTextListAndOccurenceListHonorXZoomAndFilterAlreadySetGetEverything2(
        long variable, long other);
    // The category lists of every listed variable with kept rows, packed to the front of a
    // new[] array, their number in *found; null (and 0) when none has one.
    DefinedTextListAndOccurence** BuildDefinedTextListAndOccurenceListForAllSelected(int32_t* variables, long count,
                                                                                     long* found);
    // Per object, its category text (new[] entries, may be null) in a new[] array.
    char** CreateTextVectorOfCategories(long variable);
    void SetObjectMarkersAccordingToTheDefinedObject(DefinedTextListAndOccurence* list, long setColour,
                                                     long setSymbol, long setSize);
    int32_t* GetUniqueGroupIdListFromCurrentObjectParameters(long* count);
    // counts: rows arrays of columns counts; objects: rows x columns arrays of view rows
    // (null for an empty cell, freed with FreeContingencyCells); names are new copies.
    int CreateContingencyTable(long rowVariable, long columnVariable, int32_t*** counts, int32_t**** objects,
                               char*** rowNames, char*** columnNames, long* rows, long* columns);
    // The variable's defined values over the listed view rows, in list order (new[]; the
    // caller deletes it), their number in *n; null with *n = 0 for no rows, no defined
    // value or no memory.
    double* CreateDFPVector(const int32_t* objects, long count, long variable, long* n);
    DefinedDataArraysFor3Way* CreateDefinedDataArraysFor3Way(int32_t* valueVariables, long count, long firstFactor,
                                                             long secondFactor);

    // ================= category lists of the categorical designs (defined with the design
    // engine, statistics/anova/design). Categories are numbered 0, 1, ... in ascending byte
    // order of the rows' category texts; every answer is new and the caller's.
    // One byte per row: 1 where every listed variable from the second on has a text that
    // is not blank; null without memory.
    unsigned char* CreateJointDefinedListForAllVariables(long* variables, long count);
    // The category number of every row; *count the number of categories (0 on failure).
    long* CreateUniqueIDListFromVariable(long variable, long* count);
    // Rows whose flag is 0 get -1; only the texts of flagged rows are numbered.
    long* CreateUniqueIDListFromVariableHonorFlags(long variable, long* count, unsigned char* flags);
    Category_List* CreateUniqueCategory_ListFromVariable(long variable);
    Category_List* CreateUniqueCategory_ListFromVariableHonorFlags(long variable, unsigned char* flags);
    // The design of those dependents, covariates and categorical variables, with the
    // subject (-1 none) appended as the last categorical variable, over the usable rows;
    // null without rows, without a categorical variable or without memory.
    Category_Lists_Optional_DependentEtc_And_OptionalSubject* CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(
        long* dependents, long numberOfDependents, long* covariates, long numberOfCovariates, long* categorical,
        long numberOfCategorical, long subject);

    // ================= type changes, selection by attribute and name lookups
    int TryToChangeVariableType(long variable, int menuType, int* notAsked,
                                WindowsCopyOfGlobalPrefsRelevantToWindow* prefs);
    int TryToChangeVariableTypeWithoutAsking(long variable, int menuType,
                                             WindowsCopyOfGlobalPrefsRelevantToWindow* prefs);
    int TryToChangeVariableTypeWithoutAsking(long variable, int menuType, int extended, int selector,
                                             char* customFormat);
    int ChangeTextVariableTypeToNumberForThisvariableIfNoDataLoss(long variable, const char* ignoredText);
    void ChangeUndefToZero(long variable);
    void ChangeZeroToUndef(long variable);
    void BracketContinuousSeriesWithZero(long variable);
    void UnBracketContinuousSeriesWithZero(long variable);
    int ChangeMacOSDateBitPatternToExtendedBitPatternAndSynchronizeWithVarDescription(long variable);
    int ChangeExtendedBitPatternToMacOSDateBitPatterAndSynchronizeWithVarDescription(long variable);
    long SetObjectSelectedFromColor(RGBColor* colour, int extend, int remove);
    long SetObjectSelectedFromMarker(int symbol, int extend, int remove);
    long SetObjectSelectedFromNameOn(int extend, int remove);
    long SetObjectSelectedFromColorAndMarker(RGBColor* colour, int symbol, int extend, int remove);
    long SetObjectSelectedFromColorNotMarker(RGBColor* colour, int symbol, int extend, int remove);
    long SetObjectSelectedFromMarkerNotColor(RGBColor* colour, int symbol, int extend, int remove);
    void FillInTheBitStringWithCurrentSelections(FlagMap* map);
    SearchableBxNamedObjectList* GetVariableList() { return variableList; }
    char* GetPointerToVariableName(long variable);
    // The position of the variable that a text field of `size` bytes holds as `kept`: its
    // name itself (letter case and style codes aside), or else, for a kept text that fills
    // the field, the one variable too long for it whose name the field would have kept so
    // (cut to size - 1 bytes at a character boundary, byte for byte). -1 when none matches or
    // when two long names begin alike, for then the field cannot tell which was meant.
    long VariableKeptInFieldAs(const char* kept, size_t size);
    const char* GetPointerToObjectName(long object);
    SearchableBxNamedObjectList* GetObjectListForFirstSheet();
    int GetVariableMainTypeAsPositionInMenuList(long variable);
    // The variable's main type code (1 number, 15 text) into *type; 0 (type untouched) for a
    // position the view does not have.
    int GetTheVariableTypeFromIndex(long variable, int* type);
    // Replaces, in place, each position of a variable of `from` (or each position in the list
    // of names) by the position of the variable of the same name (exact bytes) in this view.
    // False at the first name this view lacks: that name is copied into missing (at most
    // kRemapMissingNameSize bytes with the NUL; emptied first) and the list is left part
    // mapped. A position outside the source counts as a missing, empty name.
    static constexpr size_t kRemapMissingNameSize = 256;
    int RemapSelectionListToYourOwnVariableList(long* variables, long count, BXVirtualDataBase* from, char* missing);
    int RemapSelectionListToYourOwnVariableList(long* variables, long count, SearchableBxNamedObjectList* names,
                                                char* missing);
    // Every column and every row of the member-th worksheet or database of the view
    // (worksheets first, in the view's order) as a matrix, empty cells undefined, regardless
    // of activity, filters and zoom; the member's own rows and records, variable positions -1
    // where this view lacks the name. Null without such a member, without columns, or when
    // memory fails. The caller deletes it.
    DefinedDataArrays* BuildDefinedDFPArraysForMatrix(long member);
    // text holds at least 256 bytes; the sized form is bounded.
    void GetDateOfAnyKindCStringfromDFP(double value, char* text, long variable);
    void GetDateOfAnyKindCStringfromDFP(double value, char* text, size_t size, long variable);
    void SetVariablePermitLabelForAllSelectedVars(int permit);
    void VariableTogglePermitLabelForAllSelectedVars();

    // ================= rows, columns and markers
    int InsertNewColumns(long position, char* name, long count);
    int InsertNewColumns(long position, char* name, long count, int typeNumber);
    int InsertNewColumnAtPositionAdd_Num(long position, char* name, int typeNumber);
    // Gives every worksheet of the member databases that lacks it a column of that name (a
    // name not listed yet is listed first): a number column, or one of `like`'s main type
    // and date format; 1 when a column was added.
    int AppendVariableToDataBasesIfItDoesNotExistForAlllNodesForceAllocations(char* name,
                                                                              VariableDescription* like = nullptr);
    int AppendNewRows(char* name, long count);
    int InsertNewRows(long position, char* name, long count);
    int AppendNewRowsBulk(char** names, long count);
    int InsertNewRowsBulk(long position, char** names, long count);
    int DeleteVariable(const char* name);
    int DeleteObject(long row);
    int DeleteObjects(long row, long count);
    // View rows in runs (ascending and apart) at once, as BXDataSheet::DeleteObjectRowRuns
    // answers, when one worksheet holds them all; -2 when not (delete them run by run).
    int DeleteObjectRuns(const std::vector<RowRun>& runs);
    // Rows put back in runs at once, as BXDataSheet::InsertObjectRowRuns answers, where the
    // view is one worksheet and every variable is one of its columns; values[v] holds view
    // variable v's saved values. -2 when not (put them back run by run).
    int InsertObjectRuns(const std::vector<RowRun>& runs, char** names, ObjectParameters* const* records,
                         const std::vector<RowRunValues>& values);
    int GetTextVariableStatistics(long variable, double* statistics);
    int SaveTableWindowSheet(short refNum, ComRecordBetweenWindowAndData* record);
    int SetTableWindowSheetSelectionState(int state);
    void TakeACopyOfTheFSSpec(FSSpec* spec);
    int HaveYouGotAnAssociatedFile();
    FSSpec* GetSheetsFFSpec();
    int ResetNameOffsetsOfSelectedObjects();
    ObjectParameters** CreateObjectparaList(long* count);
    void ChangeSymbolForUniqueLocalObject(int oldSymbol, int oldSize, RGBColor* oldColour, int newSymbol,
                                          int newSize, RGBColor* newColour);
    void ChangeVariableListsVirtualVarMenuTypeNum(long variable, unsigned char typeNumber);

    // ================= formula columns (defined in model/formula)
    // Compiles a formula against the variable list; the text is rewritten in place. Null
    // with a message on failure; the sized form never writes past messageSize bytes.
    Opcode* CreateOpCodeFromTextString(char* text, char* message);
    Opcode* CreateOpCodeFromTextString(char* text, char* message, size_t messageSize);
    // Runs the program over every row into the target variable: kOpcodeDefined,
    // kOpcodeRunAllUndefined when no row got a defined result, kOpcodeRunNotWritten when a
    // value could not be written, else the evaluator's code (model/formula/OpcodeResults.h).
    int ExcuteOpcodeOnVirtualDatabase(Opcode* program, long target, long* failedRow);
    static int GetVariableValueStatic(int row, int variable, double* out, void* view);
    static int GetVariableFunctionValueStatic(int row, int variable, int function, double* out, void* view,
                                              long argument);
    int GetVariableFunctionValue(int row, int variable, int function, double* out, long argument);
    ExecVarStat* GetExecVarStatObject(long variable, long row, long window, long xVariable);
    ExecVarStat* BuildNewExecVarStatObject(long variable, long window, long row, long xVariable);
    void DeleteAllExecVarStatObjects();
    int GetTheNumberOfDefinedObjects(long variable);

private:
    // A formula run's resolved view (model/formula/FormulaColumns.cpp) reads the members
    // and the variable list directly.
    friend class FormulaRunValues;

    // The viewer filter every build runs first.
    void RunTheViewersFilter();
    // 1 when an object has no record, or its record is active, not filtered out (while the
    // filter is on) and in the zoomed subset (while the zoom counts).
    int PassesFilterAndZoom(ObjectParameters* record);
    // Sets *filteredOut when a record is filtered out while the filter is on, and
    // *outsideZoom when one lies outside the zoomed subset while the zoom counts; for the
    // filter state each build reports to the application.
    void FindFilterState(ObjectParameters** records, long n, int* filteredOut, int* outsideZoom);
    // Fills over all objects in joint order; how 0 converted, 1 as stored, 2 dichotomous.
    void FillValuesOfAllObjects(long variable, double* out, int how);
    void FillTextPointersOfAllObjects(long variable, char** out);
    void FillRecordsOfAllObjects(ObjectParameters** records, char** names);
    int CheckChosenVariablePositions(const int32_t* variables, long count);
    // Holds the counted worksheets' fill marks for the fills of one build, so that they walk
    // the rows' records to mark them once (BXDataSheet::HoldTheFillMarks).
    struct FillMarksHeld {
        FillMarksHeld(BXVirtualDataBase* view, bool rowsMarked);
        ~FillMarksHeld();
        FillMarksHeld(const FillMarksHeld&) = delete;
        FillMarksHeld& operator=(const FillMarksHeld&) = delete;
        BXVirtualDataBase* view;
    };
    // filterHasRun: the caller ran the viewer's filter for this build already and marked
    // every row for it (PrepareTheRowsForAnArrayBuild).
    // withNames 0: the rows' names are left null (a build that drops the object lists).
    DefinedDataArrays* StartABuild(const int32_t* variables, long count, int mode, int filterHasRun = 0,
                                   int withNames = 1);
    // ---- redraws of unchanged charts (DefinedArrayReuse.cpp)
    // What a plain build over these variables reads, without the row state; 0 when the
    // build cannot be reused (a member database, a text or unit-converted number variable,
    // a label text that is not a text variable's).
    int DescribeAKeptArrayBuild(const int32_t* variables, long count, int mode, long labelTextVariable,
                                KeptArrayBuildState* state);
    // The viewer's filter and the marks every build leaves on the rows, then the row state:
    // what a build would find. Done before looking for a kept build.
    void PrepareTheRowsForAnArrayBuild(KeptArrayBuildState* state);
    // A copy of a kept build made from exactly this state, or null.
    DefinedDataArrays* CopyAKeptArrayBuild(const KeptArrayBuildState& state);
    // Keeps a copy of a build just made (state described before it, its row state read from it).
    void KeepTheArrayBuild(KeptArrayBuildState* state, DefinedDataArrays* set);
    // ---- packed splits for readers (KeptSplitBuilds.cpp)
    // What a packed split of these variables by groupVariable reads, without the row state;
    // 0 when it cannot be kept (see KeptArrayBuilds.h).
    int DescribeAKeptSplitBuild(const int32_t* variables, long count, long groupVariable, KeptArrayBuildState* state,
                                long secondGroupVariable = -1);
    // One grouping's column of each counted worksheet and what turns its numbers into
    // category texts, into the state; 0 when it cannot be kept.
    int DescribeAKeptGrouping(long groupVariable, KeptArrayBuildState* state, int* menuType, int* numericFormat,
                              uint32_t* decimals);
    // PrepareTheRowsForAnArrayBuild as a split's fills leave the rows: their out-of-range
    // marks stay. flags: each row's flags then, one entry a row of the view (0 for a row
    // without a record), for the compaction that follows; *everyRowHasARecord: no row of the
    // view lacks one.
    void PrepareTheRowsForASplitBuild(KeptArrayBuildState* state, std::vector<uint16_t>* flags,
                                      bool* everyRowHasARecord);
    // A packed split described in state, for a reader that changes nothing: the kept one
    // lent, else one made now by fresh (over the rows as the marking left them) and kept.
    DefinedDataArrays* LendOrMakeAKeptSplit(KeptArrayBuildState* state,
                                            const std::function<DefinedDataArrays*(const PreparedRowState*)>& fresh,
                                            int* lent);
    int lendingKeptBuilds = 0;   // the build under way is for a reader that changes nothing
    int lentLastBuild = 0;       // and it was answered with a set the view keeps
public:
    // The bytes the view's kept builds hold together (bounded; see DefinedArrayReuse.cpp).
    size_t BytesHeldByKeptArrayBuilds() const;
    // Puts out every kept build and forgets the requests seen, so the view holds what a new
    // one holds; a set lent to a reader stays until it is handed back. The next redraws
    // build afresh and are kept again from their second time.
    void DropTheKeptArrayBuilds();
    // A plain build (as BuildDefinedDFPArrays(nullptr, -1, variables, count, mode, 1,
    // labelTextVariable)) for a reader that changes nothing in the set: a redraw of an
    // unchanged chart gets the kept set itself rather than a copy, and a set made now may
    // be kept as it is. *lent 1: the set stays the view's and goes back through
    // ReturnALentArrayBuild (never deleted by the reader; the view keeps it while lent);
    // *lent 0: the caller owns it, as any build.
    DefinedDataArrays* BuildDefinedDFPArraysToRead(int32_t* variables, long numberOfVariables, int mode,
                                                   long labelTextVariable, int* lent);
    void ReturnALentArrayBuild(DefinedDataArrays* set);
    // A set of a ...ToRead build given back: handed back where it was lent, else freed.
    void GiveBackAnArrayBuild(DefinedDataArrays* set, int lent);
    // A packed split (as BuildDefinedDFPArraysSplitByVariablePacked) for a reader that
    // changes nothing in the set, lent and handed back as BuildDefinedDFPArraysToRead's: an
    // analysis run again on unchanged data gets the split it had.
    DefinedDataArrays* BuildDefinedDFPArraysSplitByVariablePackedToRead(int32_t* variables, long numberOfVariables,
                                                                       long groupVariable, long labelTextVariable,
                                                                       int* lent);
    // The same for the packed split by two groupings (BuildDefinedDFPArraysSplitByVariables).
    DefinedDataArrays* BuildDefinedDFPArraysSplitByVariablesPackedToRead(long valueVariable, long firstGroupVariable,
                                                                        long secondGroupVariable, int* lent);
private:
    // rowsPrepared: the caller ran the filter and marked the rows (PrepareTheRowsForASplitBuild),
    // reading their state into `prepared` when given.
    DefinedDataArrays* StartASplitBuild(const int32_t* variables, long count, long labelTextVariable,
                                        int withNames = 1, int rowsPrepared = 0,
                                        const PreparedRowState* prepared = nullptr);
    DefinedDataArrays* SplitByTwoVariables(long valueVariable, long firstGroupVariable, long secondGroupVariable,
                                           long labelTextVariable, bool packed, int rowsPrepared = 0,
                                           const PreparedRowState* prepared = nullptr);
    DefinedDataArrays* SplitByVariable(int32_t* variables, long numberOfVariables, long groupVariable,
                                       long labelTextVariable, int packed, int rowsPrepared = 0,
                                       const PreparedRowState* prepared = nullptr);
    // The names of a set's rows, for a set started without them.
    void NameTheKeptRows(DefinedDataArrays* set);
    int ApplyLabelTexts(DefinedDataArrays* set, long labelTextVariable);
    // One label text of a value of `variable` (menu type `type`) into text (size bytes), with
    // the application's number format already set for numbers.
    void WriteLabelText(long variable, int type, double value, unsigned dipDecimals, char* text, size_t size);
    // kDefinedArraysTextLevels: before compaction each listed text variable's cells get the
    // number of their text among all rows (texts kept in `texts`, an empty one missing);
    // after it they are numbered again in order of first occurrence among the kept rows and
    // the set keeps the texts in that order.
    void NumberTheTextsOfAllObjects(DefinedDataArrays* set, const int32_t* variables, long count,
                                    std::vector<std::vector<std::string>>* texts);
    static void NumberTheTextsOfTheKeptRows(DefinedDataArrays* set, std::vector<std::vector<std::string>>* texts);
    // Builder mode 235 before compaction: a number 0 stays 0 and any other number is 1; a
    // text starting with 0, N, F, U, A or I (either case) is 0, another non-empty text 1, an
    // empty text missing.
    void TurnEveryValueIntoZeroOrOne(DefinedDataArrays* set, const int32_t* variables, long count);
    int IncompatibleTypesFrom(const int32_t* variables, long count);
    // *made: 0 borrowed text values, 1 new texts one per object, 2 texts in *pool (one
    // block; equal texts share one pointer), which the caller then owns with the array.
    char** CategoryTextsOfAllObjects(long variable, AxisPropertyItem* axis, int* made, char** pool);
    // As above, with each object's number among the distinct pooled texts in ids->of (when
    // *made is 2; null otherwise). Pooled texts are then given once each, in the order of
    // their numbers, which is the order of their first objects (texts[ids->of[j]] is object
    // j's), not once an object; ids->first and ids->objects give each text's first object
    // and its number of objects.
    struct ObjectTextIds {
        std::unique_ptr<int32_t[]> of;
        std::vector<int32_t> first, objects;
    };
    char** CategoryTextsOfAllObjects(long variable, AxisPropertyItem* axis, int* made, char** pool,
                                     ObjectTextIds* ids);
    // The number a category text of the object is formed from (its value, in the
    // variable's default unit for plain numbers) for every object.
    void CategoryValuesOfAllObjects(long variable, int inDefaultUnit, double* out);
    // Those numbers where the column keeps them, when the view's one worksheet holds every
    // object and its column holds them all as they are; null otherwise.
    const double* StoredCategoryValues(long variable, int inDefaultUnit);
    DefinedTextListAndOccurence* BuildCategories(long variable, long other, AxisPropertyItem* axis, int mustPass,
                                                 int keep, int withIds, int withRecords, int allExtras);
    void ReportFilterStateOfAllObjects();
    // Rebuilds the list from the members after a member failed during a column change,
    // so that the list and the worksheets agree again.
    void ResyncVariableListWithMembers();
    // make(sheet) on every counted worksheet (on none after a failure with stopAtFailure),
    // "Insert col err" logged for each that fails: 1 when every one made its column.
    template <class Make>
    int MadeInEveryCountedSheet(Make make, bool stopAtFailure);
    // A column change's answer: 1, or after a failure 0 with the list resynchronised.
    int FinishTheColumnChange(int failed);
    int NewListFromMembers(int countedOnly, int checkTypes);
    int NameVariable(long variable, const char* name, long typeCount, const unsigned char* types,
                     unsigned char defaultType, int threeArgumentForm);
    static void FreeVariableList(SearchableBxNamedObjectList* list);
    const char* VariableName(long variable);
    // `read(member, localRow, name)` on the sheet or database member holding the view row;
    // noRow when there is no list or no such row, noName when the name is null.
    template <class Answer, class Read>
    Answer ReadFromTheRowsMember(long row, const char* name, Answer noRow, Answer noName, Read read);
    // fill(sheet, name, first) for each counted worksheet with its first row in the view, which
    // must write each of the sheet's rows when the sheet has the column; every other row of
    // out is left undefined. Returns the row after the worksheets', or -1 (with only the
    // undefined values) when the variable is not listed.
    long FillFromTheCountedSheets(long variable, double* out,
                                  const std::function<void(BXDataSheet*, const char*, long)>& fill);
    // The absolute position of the listed name; -1 when there is no list or no such name.
    long ListedVariable(const char* name);
    // change(name) on the worksheet of a single-worksheet view; nothing otherwise or for a
    // variable not listed.
    void ChangeTheSingleSheetsColumn(long variable, void (BXDataSheet::*change)(const char*));
    // Rows firstRow to firstRow + n - 1 of the single worksheet, made (named as the view
    // names new rows) where it ends before them; 0 when they cannot be made.
    int MakeSingleSheetRows(long firstRow, long n);
    int SingleCountedSheet(BXDataSheet** sheet);
    void MismatchAlert(int mismatches, const char* firstProblem);

    BXVirtualDataBaseType kind = kBXViewNew;
    ExecVarStat* execVarStats = nullptr;
    int32_t execVarStatCount = 0;
    // Set during a formula run: the run's resolved cells, which the variable functions read.
    FormulaRunValues* runValues = nullptr;
    // Set when every counted member's filtered-out marks are cleared, so that a formula run
    // knows, right after the view's filter ran, that no row is filtered out.
    bool filterMarksCleared = false;
    // Set while a formula run's filter runs: the worksheets put off clearing their
    // filtered-out marks until their next walk over all rows, and the run applies what is
    // still put off when it ends.
    bool deferFilterMarkClearing = false;
    int32_t sheetCount = 0;
    int32_t databaseCount = 0;
    BXDataSheet** sheets = nullptr;
    BXDataBaseMainContainer** databases = nullptr;
    char emptyText = 0;
    BXNumericFormat stringNumberFormat = 0;
    int32_t stringDecimals = 2;
    SearchableBxNamedObjectList* variableList = nullptr;
    SearchableBxNamedObjectList* labelTextList = nullptr;
    int32_t ownedMembers = 0;
    BXPipeline* pipeline = nullptr;
    uint8_t ignoreZoom = 0;
    uint8_t filterOn = 0;
    char filterName[kViewFilterNameSize] = {};
    double rangeClipping[6] = {};
    VoidPointerStack* zoomStates = nullptr;
    ViewPlotRanges plotRanges;
    SearchableBxNamedObjectList* memberTitleLists[2] = {nullptr, nullptr};
    KeptArrayBuilds* keptBuilds = nullptr;
};

// The display name of a menu type number ("Number" ... "Formula", else "Error"); out holds
// at least 11 bytes.
void GetVariableMainTypeTextFromPositionInMenuList(int type, char* out);
