#pragma once
// The data manipulator: a tool window (dialog 7007) in which a formula, written with a keypad
// or typed, runs over every row of a data view of worksheets and databases into one target
// variable. The values a run replaces are kept for one level of undo (Undo swaps them back
// and forth), and each target's values before its first run are kept for a reset.
//
// The manipulator owns its data view once constructed; a construction that reports failure
// (*ok 0) leaves the view to its caller and withdraws every registration it made, and the
// caller deletes it. After each run, undo and reset, message 2 goes to the sources (the
// worksheets mark unsaved changes) and to the other users (viewers redraw).
//
// The undo copy keeps its variable's name: Undo writes into the variable of that name, and
// drops the copy (with a beep) when the name is gone or the number of rows changed.
#include "app/menus/ApplicationMenus.h"
#include "app/window/BaseDialog.h"
#include "platform/controls/Controls.h"

#include <cstdint>
#include <string>
#include <vector>

class BXVirtualDataBase;
struct Opcode;
class ReorderColumnsOrRowsDialog;
class ReorderPipelineMembersDialog;
class SearchableBxNamedObjectList;
class SelectPipelineFileMembersForDataManipulator;

inline constexpr short kDataManipulatorDialogID = 7007;

class DataManipulatorDialog : public BaseDialog {
public:
    DataManipulatorDialog(char* name, BXVirtualDataBase* view, int* ok);
    ~DataManipulatorDialog() override;

    // ---- overridden operations
    int AreYouADialogWindow() override { return 0; }
    int OKToCloseTheWindow() override;
    void MessageFromSourceToUser(SourceUserMessage message, BaseWindow* sender, void* data) override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Update(EventRecord& event) override;
    void Draw() override;
    void DoUndoCommand() override;
    void DoOpenViewerFilter() override;
    void MovableModalDialogWasHit(short item) override;
    void CloseDownYourMovableModalDialog() override;
    void HandleClick(EventRecord& event) override;
    void AdjustMenus() override;
    int HandleMenuSelection(short menu, short item, unsigned long command) override;
    void HandleKeyDown(EventRecord& event) override;
    BXVirtualDataBase* GetVirtualDataBase() override { return view; }
    BXVirtualDataBase* GetVirtualDataBase(long) override { return view; }
    int AnyActionOnOptionDragClick() override;
    long GetNumberOfLiveCharts() override { return 1; }
    int GetNameOfLiveChart(long, char* name) override;
    long GetActiveChartPos() override { return 0; }
    int GetNameOfFilterSubscribedByLiveChart(long, char* name) override;
    int SetNameOfFilterSubscribedByLiveChart(long, char* name) override;
    int IsTheFilterActive(long) override { return filterActive; }
    void SetTheFilterActiveState(long, int on) override { filterActive = on ? 1 : 0; }
    int ShouldWeDrawRegionsWhichMatchVariables(long) override { return 0; }
    void SetShouldWeDrawRegionsWhichMatchVariables(long, int) override {}
    void HandleItemHit(short item) override;
    // The preferences dialog titled "DataManipulator Preferences", centred over the
    // manipulator; no command calls it. Item 1 or 2 closes it without reading it.
    void DoDataManipulatorPreferences() override;

    // ---- the manipulator's own operations
    int InstallButtonText();
    // The name dialog 3018; 1 with the name after OK.
    int GetNewVariableName(char* name, size_t size);
    void NewVariable();
    void FormulaMessage(const char* text);
    int OKToResetTheManipulator();
    void RunItem();
    void ExecuteCalculations();
    void ExecuteBooleanCalculations(long target, const char* left, const char* op, const char* right,
                                    const char* whenTrue, const char* whenFalse);
    void PurgeAllUndoStuff();
    void DoResetCommand();
    void KeypadItem(short item);
    void DoDataManipulatorDuplicateAsDPPipeline();
    void DoDataManipulatorDuplicateAsVisPipeline();
    void ExecutePCAAnalysis();
    // The order of the view's member worksheets and databases ("Reorder Pipeline Members",
    // centred over the manipulator); OK applies it to the view.
    void DoReorderPipelineMembers();
    // The order of the view's variables ("Reorder Pipeline Variables", a sheet); OK applies it.
    void DoReorderPipelineVariables();
    void RefillTheLists();
    // The member picker over the view's member windows, titled for the training or the
    // prediction file by the flag; its first chosen window names that file when it closes.
    void DoOpenFileSelecter();
    void SetTrainingPick(int on) { trainingPick = on ? 1 : 0; }
    const char* GetTrainingFileName() const { return trainingFileName; }
    const char* GetPredictionFileName() const { return predictionFileName; }
    BaseWindow* GetPreferencesDialog() const { return preferencesDialog; }
    BaseWindow* GetPipelineDisplay() const { return pipelineDisplay; }
    ReorderPipelineMembersDialog* GetMemberReorderDialog() const { return memberReorder; }
    ReorderColumnsOrRowsDialog* GetVariableReorderSheet() const { return variableReorder; }
    BaseWindow* GetMemberPicker() const;

    // ---- what tests and the window read
    const char* GetMessageText() const { return message; }
    ControlRef GetVariableList() { return variableList; }
    ControlRef GetTargetList() { return targetList; }
    ControlRef GetFormulaField() { return formulaField; }
    std::string GetFormulaText();
    void SetFormulaText(const char* text);
    int IsUndoAvailable() const { return undoAvailable; }
    long GetUndoTarget() const { return undoTarget; }
    SearchableBxNamedObjectList* GetResetStore() { return resetStore; }
    int GetNumberOfMemberSheets() const { return memberSheets; }
    int GetNumberOfMemberDatabases() const { return memberDatabases; }

protected:
    // The list's callbacks (both lists share them).
    static OSStatus MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                     DataBrowserItemDataRef data, Boolean set);
    static Boolean MyItemComparison(ControlRef browser, DataBrowserItemID a, DataBrowserItemID b,
                                    DataBrowserPropertyID property);
    static void MyItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);
    ControlRef MakeTheList(const Rect& bounds, const char* title, int several, short after);
    void StoreAndShow(const char* text, int beep);
    // Writes the saved values back into the target; logs how many rows failed.
    void WriteBack(long target, const std::vector<double>& saved);
    // The saved values read, the undo copy renewed and the reset store entry made.
    int PrepareTheRun(long target, std::vector<double>* saved);
    // The formula's code with the run prepared; null, with the reason shown, when the
    // formula does not compile or the run cannot be prepared.
    Opcode* CompileAndPrepareTheRun(char* formula, long target, std::vector<double>* saved);
    void RunFailedMessage(int result, long errorRow, char* text, size_t size);
    void TellTheSourcesAndUsers();
    // The one target variable selected in the list; -1, with the message shown, when none
    // or several are.
    int32_t TheOneTargetSelected();
    void SecureTheFormulaField();
    void OpenOverTheManipulator(BaseWindow* child);
    void CloseWithZoomTransition(BaseWindow* child);

    ControlRef variableList = nullptr;
    DataBrowserCallbacks callbacks{};
    ControlRef targetList = nullptr;
    int32_t undoAvailable = 0;
    int32_t undoTarget = -1;
    std::vector<double> undoCopy;
    std::string undoTargetName;
    char message[256] = {};
    char trainingFileName[256] = "None defined";
    char predictionFileName[256] = "None defined";
    SearchableBxNamedObjectList* resetStore = nullptr;
    int32_t lastRowCount = -1;
    int32_t memberSheets = 0;
    int32_t memberDatabases = 0;
    BXVirtualDataBase* view = nullptr;
    BaseWindow* filterEditor = nullptr;
    BaseWindow* pipelineDisplay = nullptr;
    BaseWindow* preferencesDialog = nullptr;
    ReorderPipelineMembersDialog* memberReorder = nullptr;
    ReorderColumnsOrRowsDialog* variableReorder = nullptr;
    SelectPipelineFileMembersForDataManipulator* memberPicker = nullptr;
    int32_t trainingPick = 0;
    SearchableBxNamedObjectList* keypadTexts = nullptr;
    char formula[1024] = {};
    ControlRef formulaField = nullptr;
    int16_t selectionStart = 0;
    int16_t selectionEnd = 0;
    char filterName[128] = {};
    uint8_t filterActive = 0;
    int32_t ownsView = 0;
    int32_t registeredUser = 0;
    int32_t inPipeline = 0;
    int32_t menuReference = 0;
};
