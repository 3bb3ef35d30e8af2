#pragma once
// A database held in memory as a tree. The root (BXDataBaseMainContainer) stands for the
// database file; folders (type 0) hold children and the merged variable names found below
// them; worksheet-file nodes (type 1) hold one worksheet file's variables and objects.
#include "foundation/numeric/Sorting.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "model/worksheet/DataSheet.h"
#include "platform/core/MacTypes.h"
#include "platform/files/Files.h"

#include <cstdint>

#include "foundation/collections/NamedObjectList.h"

class BaseWindow;
class FlagMap;
class BXTableWindow;
class FileObject;
class BXSheetVariableObject;
class VariableDescription;
class VoidPointerStack;
struct AliasRecord;

typedef int32_t NodeType;
enum : int32_t { kNodeFolder = 0, kNodeWorksheetFile = 1, kNodeUntyped = 2 };
// Keys of the top-level sort: name, created date, modified date, size.
typedef int32_t SortTarget;

class BXDataBaseNode {
public:
    BXDataBaseNode(const char* name, BXDataBaseNode* parent, int* ok, long uniqueID);
    ~BXDataBaseNode();
    BXDataBaseNode(const BXDataBaseNode&) = delete;
    BXDataBaseNode& operator=(const BXDataBaseNode&) = delete;

    // ---- identity, type and state
    char* GetPointerToName() { return name; }
    void ChangeName(const char* text);
    long GetUniqueID() const { return uniqueID; }
    void SetUniqueID(long id) { uniqueID = static_cast<int32_t>(id); }
    NodeType TypeOfNode() const { return nodeType; }
    void SetNodeType(NodeType type);
    int GetNodeLinkState() const { return linkState; }
    void SetTheNodeLinkState(int state) { linkState = state; }
    int IsDBaseSelected(BXVirtualDataBaseType kind) const { return kind == kBXViewOfWindow ? 1 : selectedState; }
    void SetDBaseSelectedState(int state) { selectedState = state; }
    void GetNodesColorAndMarkerNums(int* color, int* marker, int* size) const;
    void SetNodesColorAndMarkerNums(int color, int marker, int size);
    void SetNodesColorNum(int color) { colorNumber = color; }
    void SetNodesMarkerNum(int marker) { markerNumber = marker; }
    void SetNodesMarkerSize(int size) { markerSize = size; }
    void SetCreatedModifiedAndLinkState(LongDateCvt* createdDate, LongDateCvt* modifiedDate, int link);
    void GetCreatedAndModified(LongDateCvt* createdDate, LongDateCvt* modifiedDate) const;
    void SetNodeModified();
    int IsDirty() const { return dirty; }
    void SetDataBaseNodeIsDirty(unsigned char on) { dirty = on ? 1 : 0; }

    // ---- navigation
    BXDataBaseNode* GetParent() { return parent; }
    long GetNumberOfChildNodes();
    BXDataBaseNode* GetChildNodeNumber(long i);
    BXDataBaseNode* GetFirstFile();
    BXDataBaseNode* GetNextFile();
    BXDataBaseNode* GetFirstFolder();
    BXDataBaseNode* GetNextFolder();
    long GetNumberOfFiles();
    long GetNumberOfFolders();
    long GetTotalNumberOfFilesFromNode();
    long GetTotalNumberOfFoldersFromNode();
    BXDataBaseNode* GetNodeByUniqueID(long id);
    int AmIEncapsulatedWithinTheProvidedAboveRootContainer(BXDataBaseNode* other);

    // ---- structure
    int AddNewChild(BXDataBaseNode* child);
    int AddNewChildAndUpdateYourVariableList(BXDataBaseNode* child);
    void ForgetChildNode(BXDataBaseNode* child);

    // ---- variables
    SearchableBxNamedObjectList* GetVariableList() { return variableList; }
    SearchableBxNamedObjectList* GetObjectList() { return objectList; }
    // A file node takes the lists of its worksheet (their entries' data are owned then).
    void SetVariableAndObjectLists(SearchableBxNamedObjectList* variables, SearchableBxNamedObjectList* objects);
    long GetNumVariables();
    char* GetPointerToVariableName(int i);
    long GetVariablePos(const char* variable);
    void DaddyMyVariableListHasExpanded(BXDataBaseNode* child, char* variable);
    void DaddyMyVariableListHasExpandedExpress(BXDataBaseNode* child, char* variable);
    void DaddyMyVariableListHasExpandedExpressCleanup(BXDataBaseNode* folder);
    void DaddyMyVariableListHasShrunk(BXDataBaseNode* child, char* variable);
    void SendMeAVarExpandedForAllYourVar();
    void SendMeAVarShrunkForAllYourVar();
    void TheVariableSetupHasBeenChangedByASheet(char* removed, char* added);

    // ---- reports from a worksheet that borrowed the node's data
    void TheVariableListHasBeenDeletedAndChangedToThisItHasJustBeenReorderd(SearchableBxNamedObjectList* list);
    void TheObjectListHasBeenDeletedAndChangedToThis(SearchableBxNamedObjectList* list);
    void GiveBackOwnershipForAllDataPassedWhenWasOpened(FileObject* file, FSSpec* spec);
    void GiveBackOwnershipForAllDataPassedWhenWasOpened2(char** pageFormat, char** notebook);
    // Close, without asking, the worksheet window of this file node, or of every file node
    // below this folder.
    void KillYourWorksheetWindow();
    void KillAllWorksheetWindows();
    int AreYouOpenedInAWorksheetWindow() const { return opened; }
    void SetAsOpenedInAWorksheetWindow(int isOpen, void* window);
    void* GetTheVoidBaseWindowPointer() { return worksheetWindow; }
    int HaveYouBeenSaved() const { return dirty ? 0 : 1; }

    // ---- the node's file
    int BuildFileObject(char* fileName, FSSpec* file);
    int HaveYouGotAnAssociatedFile() const { return hasFile; }
    FSSpec* GetDatabaseFFSpec();
    FileObject* GetFileObject() { return fileObject; }
    Handle GetPageFormatHandle() { return pageFormat; }
    Handle GetNotebookHandle() { return notebook; }

    // ---- data across the tree. Objects are numbered over the visible files (linked
    // files in fully linked folders, a folder's own files before its subfolders).
    double GetValue(long object, const char* variable);
    double GetValueInDefaultUnit(long object, const char* variable);
    char* GetPointerToTextValue(long object, const char* variable);
    int SetValue(long object, const char* variable, double value);
    void FillInValues(const char* variable, long first, double* out);
    void FillInValuesNoUnitConversion(const char* variable, long first, double* out);
    void FillInDichotomousValues(const char* variable, long first, double* out);
    void FillInTextPointers(const char* variable, long first, char** out);
    void FillIn0ToMaxAllocThePairedValuesNoUnitConversionTo(const char* x, const char* y, long first, double* xs,
                                                           double* ys);
    long GetLargestNumberOfObjectIndexSetInJointVariable(const char* x, const char* y);
    void FillInObjectParameters(long first, ObjectParameters** out);
    void FillInObjectParameters(long first, ObjectParameters** out, char** names);
    ObjectParameters* GetObject(long object);
    char* GetPointerToObjectName(int object);
    long GetNumObjects();
    long GetNumActiveObjects();
    long GetTotalNumberOfObjectsRegardlessofLinkState();
    VariableDescription* GetVariableDescription(const char* variable);
    VariableDescription* GetTheFirstAvailableVariableDescription(const char* variable);
    VariableDescription* GetVariableDescription(long index);
    int GetVariableMenuIntegerTypeNumOfDataNode(const char* variable);
    int GetVariableMenuIntegerTypeNumForTheFirstYouCanFind(const char* variable);
    int GetVariableMenuIntegerTypeNum(long index);
    int AppendNewVariableColumn(const char* variable);
    int AppendNewVariableColumnToNode(const char* variable);
    int AppendNewVariableColumnToDataNode(const char* variable);
    int AppendNewVariableColumnToAllNodesWhichDoesNotHaveIt(const char* variable);
    int AppendNewVariableColumnToNodesWhichDoesNotHaveIt(const char* variable);
    int AppendNewVariableColumnToDataNodeIfItDoesNotHaveItAndAllocate(const char* variable);
    // 0 with both outputs undefined when no visible file has the variable.
    int GetMinMaxValues(const char* variable, double* minimum, double* maximum);
    BXDataBaseNode* GetFileContainingDataObject(long object, long* fileIndex);
    BXDataBaseNode* GetParentOfFileContainingDataObject(long object, long* folderIndex);
    long CountNumOfVisibleFiles();
    long CountNumFolderFullyLinkedContainingData();
    char* GetPointerToVisibleFileName(long i);
    char* GetPointerToFolderFullyLinkedContainingDataName(long i);
    void GetOriginColorAndMarkerForVisibleFiles(long i, int* color, int* marker, int* size);
    void GetOriginColorAndMarkerForFolderFullyLinkedContainingData(long i, int* color, int* marker, int* size);
    void SetOriginColorAndMarkerForVisibleFiles(long i, int color, int marker, int size);
    void SetOriginColorAndMarkerForFolderFullyLinkedContainingData(long i, int color, int marker, int size);
    // Per file node.
    long GetNumObjectsOfDataNode();
    long GetNumActiveObjectsOfDataNode();
    BXSheetVariableObject* GetColumnOfDataNode(const char* variable);

    // ---- selection and looks of the objects of the visible files (answers count records)
    long SetNewColorForSelectedObjects(RGBColor* color);
    long SetNewColorForObjectsObjectsWithThisOriginalColor(RGBColor* oldColor, RGBColor* newColor);
    long SetNewMarkerForSelectedObjects(int marker);
    long SetNewMarkerSizeForSelectedObjects(int size);
    long ResetNameOffsetsOfSelectedObjects();
    void SetNameDrawFlagForSelectedObjects();
    void ClearNameDrawFlagForSelectedObjects();
    void ToggleNameDrawFlagForSelectedObjects();
    void SetTextColorForSelectedAndIsDrawnObjects(RGBColor* color);
    void SetNameDrawFlagForAllObjects();
    void ClearNameDrawFlagForAllObjects();
    void SelectAllObjects();
    void UnselectAllObjects();
    void ClearLastSelectionBitForAllObjects();
    void UndoLastSelectionChange();
    void MarkAllObjectsAsChanged();
    void MarkAllObjectsAsUnChanged();
    void SetGeneralSubsetFlagForAllObjects();
    void SetZoomSubsetFlagForAllObjects();
    void ClearZoomSubsetFlagForAllObjects();
    void ClearFilteredOutBitForAllObjects();
    int AreAnyObjectSelected();
    int AreAnyObjectsSelectedAndNameDrawn();
    long GetNumObjectsSelectedAndNameDrawn();
    long GetNumbeOfSelectedObjects();
    long GetNumbeOfChangedObjects();
    int HaveObjectsOfDataNodeAnySelections();
    void FillInTheBitStringWithCurrentSelectionsStartAt(FlagMap* bits, long first);
    long SetObjectSelectedFromColor(RGBColor* color, int add, int remove);
    long SetObjectSelectedFromMarker(int marker, int add, int remove);
    long SetObjectSelectedFromNameOn(int add, int remove);
    long SetObjectSelectedFromColorAndMarker(RGBColor* color, int marker, int add, int remove);
    long SetObjectSelectedFromColorNotMarker(RGBColor* color, int marker, int add, int remove);
    long SetObjectSelectedFromMarkerNotColor(RGBColor* color, int marker, int add, int remove);

    // ---- display
    void SortYourRootLevel(SortTarget target, int ascending);
    // A new[] text, or null for an untyped node.
    char* CreateNumvarAndNumObOrNumFilesCharString();
    long GetVirtualSizeForSizeColumnSorting();

protected:
    // Visits the visible files in object order; the visitor answers 1 to stop the walk.
    // Answers 1 when a visitor stopped it.
    template <typename Visit>
    int WalkVisibleFiles(Visit visit);
    // Visits the fully linked folders containing data, in the same order.
    template <typename Visit>
    int WalkFullyLinkedFoldersWithData(Visit visit);
    // The visible file holding the object and the row in it, or null.
    BXDataBaseNode* FindObject(long object, long* row);
    int HasMergedVariables() { return variableList && variableList->Howmany() > 0; }
    // Applies fn to every record of the visible files; a non-folder logs the text and
    // does nothing. Answers 0 when nothing was walked.
    template <typename Each>
    int ForEachVisibleRecord(const char* nonFolderLog, Each fn);
    template <typename Match>
    long SelectMatching(Match match, int add, int remove);
    template <typename Fill>
    void FillColumns(const char* variable, long first, double* out, Fill fill);

    char name[512] = {};
    int32_t uniqueID = 0;
    int32_t linkState = 2;
    int32_t selectedState = 1;
    int32_t opened = 0;
    BXTableWindow* worksheetWindow = nullptr;
    LongDateCvt created = {0, 0};
    LongDateCvt modified = {0, 0};
    BXDataBaseNode* parent = nullptr;
    NodeType nodeType = kNodeUntyped;
    FileObject* fileObject = nullptr;
    FSSpec fileSpec = {};
    int32_t hasFile = 0;
    AliasRecord** alias = nullptr;
    int32_t colorNumber = 0;
    int32_t markerNumber = 0;
    int32_t markerSize = 0;
    int32_t* legacyColumnTable = nullptr;
    SearchableBxNamedObjectList* variableList = nullptr;
    SearchableBxNamedObjectList* objectList = nullptr;
    ComRecordBetweenWindowAndData windowRecord;
    VoidPointerStack* children = nullptr;
    uint8_t dirty = 0;
    Handle pageFormat = nullptr;
    Handle notebook = nullptr;
};

class BXDataBaseMainContainer : public BXDataBaseNode {
public:
    BXDataBaseMainContainer(const char* name, FSSpec* file, int* ok, long uniqueID);
    uint8_t GetExportState() const { return exportState; }
    void SetExportState(uint8_t state) { exportState = state; }
    BaseWindow* GetOwnerWindow() { return ownerWindow; }
    void TakeACopyOfTheFSSpec(FSSpec* file);
    void SetOwnerWindow(BaseWindow* window) { ownerWindow = window; }

    // ---- opening a database file (the database file reader)
    // Reads the attached file into the tree and fills the window state; nonzero on success.
    int Read(ComRecordBetweenWindowAndData* windowState);
    // Writes structural inconsistencies of the tree to the error log; always 1.
    int CheckdataBaseStructureIntegrity();
    // True when no file of the database is open in another window.
    int AreAllFilesInTheDatabaseUnique();

private:
    uint8_t exportState = 1;
    BaseWindow* ownerWindow = nullptr;
};
