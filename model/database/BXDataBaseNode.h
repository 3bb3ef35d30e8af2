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
#include <string>

#include "foundation/collections/NamedObjectList.h"

class BaseWindow;
class FlagMap;
class BXTableWindow;
class FileObject;
class BXSheetVariableObject;
class VariableDescription;
class VoidPointerStack;
struct AliasRecord;
struct DataBaseFileRecords;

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

    // ---- worksheet windows of file nodes
    // A worksheet window of its own over the node's data; null when the node has no file,
    // is open already or the window cannot be made (the node then stays closed).
    BXTableWindow* OpenYourSelfinANewDataBaseHostedWorksheet();
    // Asks the window whether it may close, then destroys it whatever the answer; nothing
    // while a quit without saving runs.
    void KillYourWorksheetWindow();
    // Destroys, without asking, the window of every file node below this folder.
    void KillAllWorksheetWindows();
    int AreAnyNodesOpenInAWorksheet();
    int AreYouOpenedInAWorksheetWindow() const { return opened; }
    void SetAsOpenedInAWorksheetWindow(int isOpen, void* window);
    void* GetTheVoidBaseWindowPointer() { return worksheetWindow; }
    int HaveYouBeenSaved() const { return dirty ? 0 : 1; }
    // The windows of the visible open file nodes, and the visible closed file nodes with
    // selected objects, in tree order.
    void StackAllExternalWindowPointersForVisibleFileNodes(VoidPointerStack* out);
    // The windows of every open file node below this folder, linked or not, in tree order.
    void StackAllExternalWindowPointers(VoidPointerStack* out);
    void StackAllNodePointersForInVisibleFileNodesWithDataObjectSelections(VoidPointerStack* out);

    // ---- membership: aliases are resolved relative to the database file, unchanged
    int IsThisYourFile(FSSpec* database, FSSpec* candidate);
    int IsThisFilePartOfYourDataBasePresentAnyWhere(FSSpec* database, FSSpec* candidate);
    int CheckIfYourFileIsPresentAnywhereElse(FSSpec* database, void* window);
    int HaveAllFilesInTheDatabaseUniqueSource(FSSpec* database, void* window);

    // ---- reading and writing member worksheet files
    // Binds a new file node (with a parent) to its worksheet file, reads it and announces
    // its variables to the folders above; 1 on success.
    int InitializeDataNodeFromFile(FSSpec* database, FSSpec* worksheet);
    // Reads the node's worksheet file into its (empty) lists; 1 on success.
    int InitialRead();
    int InitialReadForVersion2_0AndAbove();
    // Writes a closed file node back to its worksheet file (safely: a failed write keeps
    // the old file); 1 without writing for an open one.
    int SaveYourSelfIfNotOpenInWorksheet();
    // Writes every closed file node below; tries them all and answers 0 when any failed.
    int SaveAllDirtyDataBaseNodes();

    // ---- printing the tree as an indented list in the current port
    int PrintAllNodesFromNode(long firstLine, long lastLine, long* line, long* x, long reserved, long indent, long* y,
                              long lineHeight);
    void DrawFolderIcon(long x, long y, long width, long size);
    void DrawFileIcon(long x, long y, long width, long size);

    // ---- the database file's records (appended to out, big-endian)
    int SaveFolderSpecsFromNode(std::string* out);
    int SaveTheFolderSpec(std::string* out);
    int SaveFileSpecsFromNode(std::string* out, FSSpec* databaseFile);
    int SaveTheFileSpec(std::string* out, FSSpec* databaseFile);
    // Makes the node's alias to target, or renews the existing one (target null); 1 on success.
    int MakeAlias(FSSpec* fromFile, FSSpec* target);
    // Steps of rebuilding a tree from the records of a database file.
    int BuildRemainingFolderHierarchy(DataBaseFileRecords* folders);
    int InsertUnpopulatedFiles(DataBaseFileRecords* files, int depth);
    // Resolves the alias and reads the member; *updated tells whether the file had to be
    // searched for or was located by the user. 0 when it cannot be resolved.
    int InitializeDataNodeFromAliasHandle(FSSpec* databaseFile, AliasRecord** aliasRecord, int* updated);
    void ResetAllUniqueIDToRunSpecificIDs();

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
    const char* GetPointerToTextValue(long object, const char* variable);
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
    const char* GetPointerToObjectName(int object);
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
    // `like`, when given, lends the new columns its main type and date format (a number
    // column otherwise).
    int AppendNewVariableColumnToDataNode(const char* variable, VariableDescription* like = nullptr);
    int AppendNewVariableColumnToAllNodesWhichDoesNotHaveIt(const char* variable, VariableDescription* like = nullptr);
    int AppendNewVariableColumnToNodesWhichDoesNotHaveIt(const char* variable, VariableDescription* like = nullptr);
    int AppendNewVariableColumnToDataNodeIfItDoesNotHaveItAndAllocate(const char* variable,
                                                                      VariableDescription* like = nullptr);
    // 1 when a visible worksheet of the tree has no column of that name.
    int DoesAnyVisibleFileLackTheVariable(const char* variable);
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
    // ---- the walkers the entry operations start: each carries the running base (the number
    // of the visible file's first object) or position (where its entries go) over the
    // visible files, and the by-object walkers answer 1 once they reached the object's file.
    int GetTheValue(const char* variable, long object, long* base, double* out);
    int GetTheValueInDefaultUnit(const char* variable, long object, long* base, double* out);
    int GetThePointerToTheTextValue(const char* variable, long object, long* base, const char** out);
    int SetTheValue(const char* variable, long object, long* base, double value, int* stored);
    void FillInTheValues(const char* variable, long* position, double* out);
    void FillInTheValuesNoUnitConversion(const char* variable, long* position, double* out);
    void FillInTheDichotomousValues(const char* variable, long* position, double* out);
    void FillInTheTextPointers(const char* variable, long* position, char** out);
    // 0 at the first file that fails, else 1 with min lowered and max raised.
    int GetTheMinMaxValues(const char* variable, double* minimum, double* maximum);
    // ---- per file node: the row's value, or the file's n entries written at *position (the
    // undefined value, or null texts, when the file lacks the variable; the objects then
    // marked as used in a diagram).
    double GetTheValueOfDataNode(const char* variable, long row);
    double GetTheValueOfDataNodeInDefaultUnit(const char* variable, long row);
    const char* GetThePointerToTheTextValueOfDataNode(const char* variable, long row);
    // Marks the file changed, then stores; 0 when it lacks the variable.
    int SetTheValueOfDataNode(const char* variable, long row, double value);
    void FillInTheValuesOfDataNode(const char* variable, long* position, double* out);
    void FillInTheValuesOfDataNodeNoUnitConversion(const char* variable, long* position, double* out);
    void FillInTheDichotomousValuesOfDataNode(const char* variable, long* position, double* out);
    void FillInTheTextPointersOfDataNode(const char* variable, long* position, char** out);
    // 1 unchanged when the file lacks the variable; 0 without lists or a column.
    int GetTheMinMaxValuesOfDataNode(const char* variable, double* minimum, double* maximum);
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
    // The sum of a per-file count over the visible files; 0, logged, for a file.
    long SumOverVisibleFiles(long (BXDataBaseNode::*perFile)());
    // A column added through a folder's tree: a fully linked folder gives it to each of its
    // linked files by toFile(file), every folder passes it on to its sub-folders; 0 at the
    // first refusal, 1 for an unlinked folder.
    template <typename ToFile>
    int AddColumnThroughTheTree(ToFile toFile);
    int HasMergedVariables() { return variableList && variableList->Howmany() > 0; }
    // Resolves a member's alias relative to the database file, without changing it; the
    // file found must be a worksheet of either type. *searched tells whether it had to be
    // searched for or was located by the user.
    static OSErr ResolveWorksheetAlias(FSSpec* database, AliasRecord** aliasRecord, FSSpec* found, Boolean* searched);
    // Hands the lists a reader made to the node, or frees them when the read failed.
    void TakeReadLists(SearchableBxNamedObjectList* variables, SearchableBxNamedObjectList* objects, int keep);
    // Reads the node's worksheet file with the reader of the version into its lists.
    int ReadMemberWithWorksheetReader(int version);
    // Takes the page format, info text, colour, marker and size a reader left in state.
    void TakeWindowState(ComRecordBetweenWindowAndData* state);
    // Applies fn to every record of the visible files; a non-folder logs the text and
    // does nothing. Answers 0 when nothing was walked.
    template <typename Each>
    int ForEachVisibleRecord(const char* nonFolderLog, Each fn);
    template <typename Match>
    long SelectMatching(Match match, int add, int remove);
    // The by-object walk: perFile(file, row) at the visible file holding the object.
    template <typename PerFile>
    int WalkToTheObject(long object, long* base, PerFile perFile);
    template <typename Entry, typename Fill>
    void FillInTheColumnOfDataNode(const char* variable, long* position, Entry* out, Entry missing, Fill fill);
    template <typename Entry>
    void FillInThroughTheVisibleFiles(const char* variable, long* position, Entry* out,
                                      void (BXDataBaseNode::*perFile)(const char*, long*, Entry*));
    template <typename Entry>
    void FillInFromTheRoot(const char* variable, long first, Entry* out, Entry missing,
                           void (BXDataBaseNode::*walker)(const char*, long*, Entry*));

    char name[512] = {};
    int32_t uniqueID = 0;
    int32_t linkState = 2;
    int32_t selectedState = 1;
    int32_t opened = 0;
    BaseWindow* worksheetWindow = nullptr;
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
    void TakeACopyOfTheFSSpec(FSSpec* file);
    // The database has no file again (a Save As whose write failed puts back a new one).
    void ForgetTheFSSpec()
    {
        fileSpec = FSSpec{};
        hasFile = 0;
    }
    // The database window. The platform has no proxy icons: only the window is recorded.
    void SetOwnerBaseWindow(void* window);
    BaseWindow* GetOwnerBaseWindow() { return ownerWindow; }

    // ---- the database file ("BX_DB_MAC_0002")
    // A file object over a file the caller opened (SafeReplaceFile's reference number).
    int MakeLiveFileObjectFromRefnum(int refNum);
    // Writes the database through the reference number; the root keeps its own file
    // object. 1 on success.
    [[nodiscard]] int SaveDataBase(int refNum, ComRecordBetweenWindowAndData* windowState);
    // Writes the database through the root's file object; nothing is written when any
    // record cannot be made. 1 on success.
    [[nodiscard]] int Save(ComRecordBetweenWindowAndData* windowState);
    // Reads the attached file into an empty root, reads every member and fills the
    // window state; 1 on success, 0 on failure.
    int Read(ComRecordBetweenWindowAndData* windowState);
    int BuildTheDataBaseFromFolderAndFileLists(DataBaseFileRecords* folders, DataBaseFileRecords* files);
    int InitialReadForAllFiles(DataBaseFileRecords* files);
    void InsertTheDataBaseRecordOfTheColorOrMarker(DataBaseFileRecords* files);
    // Writes structural inconsistencies of the root to the error log; always 1.
    int CheckdataBaseStructureIntegrity();

    // ---- members
    // Imports a worksheet file into the folder with the ID (a file node's ID: its folder;
    // -1: the root); 1 on success, else the user is told and the tree is as before.
    int InsertNewWorkSheetAtThisUniqueID(long target, FSSpec* file, long newID);
    int IsThisFilePartOfYourDataBase(FSSpec* candidate);
    // True when no file of the database is used by another open data source.
    int AreAllFilesInTheDatabaseUnique();

private:
    uint8_t exportState = 1;
    BaseWindow* ownerWindow = nullptr;
};
