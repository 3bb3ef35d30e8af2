#pragma once
// The "Stats Analyzer": a floating palette of one viewer that analyses the viewer's data
// view. The upper pane holds the controls the current method announced (laid out by the
// control model and layout of PaletteControls.h and PaletteLayout.h, then made as widgets
// at those frames); the splitter bar below it divides the pane from the results text,
// which only ever grows at its end. The palette owns every method (the catalogue makes
// them) and is the parent through which a method reaches controls, output and the viewer.
//
// The control model is the truth for what was announced and built; the widgets hold what
// the user changed, so every reading first takes the widgets' values back into the model,
// and every driving changes the model and then the widgets.
//
// Which method is current comes from the method drawer's selection: a category value
// (1 + position in the method lists, 0 = none) and a method position (negative = none).
#include "app/window/WindowBases.h"
#include "platform/controls/Controls.h"
#include "statistics/framework/catalogue/MethodCategories.h"
#include "statistics/framework/palette/PaletteControls.h"
#include "statistics/framework/palette/PaletteLayout.h"
#include "statistics/framework/palette/PaletteOutputForms.h"

#include <string>
#include <vector>

class SelectPipelineFileMembersForDataManipulator;

class MethodStatDrawerWindow;
class StatisticsBaseClass;
struct StatisticsSelectionAndDefaultRecord;

class NewStatisticsPaletteWindow : public StatisticsOutputForms<BaseNewFloatingPaletteWindow> {
public:
    NewStatisticsPaletteWindow(char* windowName, BaseWindow* parentViewer, BXVirtualDataBase* dataView, int* ok);
    ~NewStatisticsPaletteWindow() override;

    // ---- window operations
    int AreYouADialogWindow() override { return 0; }
    // The name the palette was created with; the window shows "Stats Analyzer" instead.
    char* GetPointerToWindowTitle() override { return givenName; }
    int CanYouOnlyBeDeletedByYourParent() override { return 1; }
    BaseWindow* GetPointerToBaseWindowsParent() override { return parentWindow; }
    BXVirtualDataBase* GetVirtualDataBase() override { return dataView; }
    BXVirtualDataBase* GetVirtualDataBase(long) override { return dataView; }
    OSStatus GetMinimumWindowSize(EventRef event) override;
    int OKToCloseTheWindow() override;
    void NewHandleClick(ControlRef control) override;
    void RespondToLiveResize(EventRef) override;
    long GetNumberOfLiveCharts() override { return 1; }
    int GetNameOfLiveChart(long, char* out) override;
    long GetActiveChartPos() override { return 0; }
    char* StatisticsGetPointerToVariableBoxName(int box) override;
    void FillInTheSeparateTrainingWindow(BaseWindow** window, SearchableBxNamedObjectList** list) override;
    // The training (wantTraining 1) or prediction file chooser over the open worksheets that
    // share no source with `view`; 1 when it is shown.
    int DoOpenFileSelecter(int wantTraining, BXVirtualDataBase* view) override;
    void MovableModalDialogWasHit(short item) override;
    void CloseDownYourMovableModalDialog() override;
    SelectPipelineFileMembersForDataManipulator* GetFileSelecter() { return fileSelecterDialog; }
    void Draw() override {}
    // A click on the splitter bar tracks its drag (handled, 0); any other is not handled.
    OSStatus NewHandleControlSpecificClick(ControlRef control, EventHandlerCallRef callRef, EventRef event) override;
    int IsMouseHoveringOverStatisticsPallette() override;
    void Idle() override;
    void YourDrawerStateHasChanged(int open) override;
    void FillInCategoryLookupTable(int* table) override { catalogue.FillInCategoryLookupTable(table); }
    int IsThisASeperatorPositionInTheDrawerStateMeny(int i) override
    {
        return catalogue.IsThisASeperatorPositionInTheDrawerStateMeny(i);
    }
    int ShouldWeAutocreatePages();
    MethodStatDrawerWindow* GetDrawer() { return drawer; }

    // ---- categories (the catalogue's)
    int GetNumberOfPrimaryStatisticsCategories() override { return catalogue.GetNumberOfPrimaryStatisticsCategories(); }
    int GetNumberOfStatisticsCategories() override { return catalogue.GetNumberOfStatisticsCategories(); }
    char* GetPointerToNameOfStatisticsCategory(StatisticsCategory c) override
    {
        return catalogue.GetPointerToNameOfStatisticsCategory(c);
    }
    StatisticsCategory GetStatisticsCategory(long i) override { return catalogue.GetStatisticsCategory(i); }
    int IsThisStatCategoryIsOpenInAnalyser(int position) override
    {
        return catalogue.IsThisStatCategoryIsOpenInAnalyser(position);
    }
    void ThisStatCategoryIsOpenInAnalyser(int position, int open) override
    {
        catalogue.ThisStatCategoryIsOpenInAnalyser(position, open);
    }

    // ---- methods
    void InsertNewMethod() override { InsertTheDrawersMethod(); }
    // The switch itself: 0 refused during an animation or without a selected method, -1
    // when the method's installation failed, else the installation's answer.
    int InsertTheDrawersMethod();
    void RemoveVisibleMethod() override;
    void NewVirtualDataBaseHasBecomeActive(BXVirtualDataBase* view) override;
    void CommandButtonForStatClicked(long row, long column) override;
    // A user-defined regression's Proceed: the viewer opens its regression sheet over this
    // palette's data and the two chosen variables.
    int StartUserDefSessionWithTheseVariables(long x, long y) override
    {
        return parentWindow ? parentWindow->StartAUserRegressionSessionFromStat(dataView, x, y) : 0;
    }
    StatisticsBaseClass* GetPointerToTheCurrentStatisticsMethod();
    StatisticsBaseClass* CurrentMethod() { return currentMethod; }
    // What the method drawer reports when its selection changes (it then calls
    // InsertNewMethod or RemoveVisibleMethod).
    void SetTheDrawersSelection(int categoryValue, int methodPosition)
    {
        drawerCategory = categoryValue;
        drawerMethod = methodPosition;
    }
    SearchableBxNamedObjectList* GetMethodLists() { return catalogue.GetMethodLists(); }
    void EnableExecuteButton(bool enable);
    void InstallNoMethodControls(int show);
    void LetTheNewCurrentMethodInstallSelectionsEtc();
    StatisticsSelectionAndDefaultRecord* CreateStatisticsSelectionAndDefaultRecordFromCurrentControls();
    int ReInstallVariablesInAllBrowsers();

    // ---- output: the text goes to the end of the results text
    void InsertTextInResultBox(char* text, long length) override;
    std::string ResultsText();

    // ---- edit commands on the results text
    void DoUndoCommand() override;
    void DoCopyCommand() override;
    void DoCutCommand() override;
    void DoPasteCommand() override;
    void DoClearCommand() override;
    int CanYouCopy() override;
    int CanYouPaste() override;
    int CanYouUndo() override;
    int DoYouHaveTheGlobalKBAndUserFocusForCommands() override;

    // ---- control announcements and their build
    int InstallVariablesBrowserInStatPalette(int index, char* title, unsigned long flags) override;
    int InstallActionButtonRowInStatPalette(int row, char** titles, int count) override;
    int InstallPopUpMenuInStatPalette(int index, char* label, int initial, char** items, long count) override;
    int InstallCheckBox(int index, char* title, int initial) override;
    void CheckboxLayout(char* title, long group, long first, long last, long columns) override;
    int InstallEditField(int index, char* label, char* defaultText) override;
    int InstallEditField_LocalizedDecimalPoint(int index, char* label, char* defaultText) override;
    int InstallStaticTextImageWell(int index, char* text) override;
    void RenameStaticTextImageWell(int index, char* text) override;
    void TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(int mode) override;
    void RespondToAnimationTimer(int tick) override;
    long TranslateFromSecondaryToPrimaryPopUpMenuInStatPalette(long item) override;
    long TranslateFromTernaryToPrimaryPopUpMenuInStatPalette(long item) override;
    long TranslateFromFactorToPrimaryPopUpMenuInStatPalette(long item) override;
    int HowmanyListBoxesHaveYouGotCurrentlySoetSnuppa() { return static_cast<int>(browserControls.size()); }
    bool IsAnimating() const { return animation.Running(); }

    // ---- readings and drivings
    long GetControlValueForControlType(int kind, int index) override;
    double GetFloatControlValueForControlType(int kind, int index) override;
    double GetDFPControlValueForControl(int index) override;
    void GetStrControlValueForControl(int index, char* out) override;
    void EnableControlForControlType(int kind, int index, unsigned char enable) override;
    long* GetSelectionListForVariableList(long browser, long* count) override;
    long* GetSelectionListForVariableListAllocateOneExtra(long browser, long* count) override;
    long GetDataBrowserFirstSelectedItemOf(long browser) override;
    void ClearAllSelectionsInStatDataBrowsers() override;
    void SetDataBrowserSelectionFlags(int browser, unsigned long flags) override;
    void HereIsMySelectionAndDefaultRecord(void* record) override;

    // ---- the splitter
    // Moves the splitter's bottom to `position` pixels below the content top and the panes
    // with it.
    void PlaceTheSplitter(int position);
    int GetPaneSplitPosition() const { return metrics.paneSplitPosition; }
    // Whether a drag may take the splitter to `candidate`, and the move when it may.
    int DragTheSplitterTo(int candidate);
    // Follows the mouse until the button is released, moving the splitter by the mouse's
    // vertical distance from its last accepted position.
    void PaneSplitterHitAction(ControlRef bar);

    // The browsers' data: cell texts, and the order of the variable columns (by row).
    OSStatus MyGetSetItemDataRealThing(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                       DataBrowserItemDataRef data, Boolean setValue);
    Boolean MyItemComparisonRealThing(DataBrowserItemID one, DataBrowserItemID two, DataBrowserPropertyID property);
    std::string BrowserCellText(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property);

    // ---- what tests and the layout reach
    int PortWidth();
    int PortHeight();
    ControlRef splitterBar = nullptr;
    ControlRef headerControl = nullptr;
    ControlRef drawerIcon = nullptr;
    ControlRef methodsLabel = nullptr;
    ControlRef noMethodWell = nullptr;
    ControlRef noMethodText = nullptr;
    HIViewRef resultsScrollView = nullptr;
    HIViewRef resultsTextView = nullptr;
    std::vector<ControlRef> browserControls;
    std::vector<std::vector<ControlRef>> buttonControls;
    std::vector<ControlRef> popUpControls, popUpLabelControls, checkBoxControls, checkBoxGroupLabelControls,
        editControls, editLabelControls, textWellControls, textWellTextControls;
    PaletteControlFrames frames;
    PaletteLayoutMetrics metrics;
    StatisticsPaletteControls controls;

private:
    void ShowTheTitle(const std::string& shown);
    int BuildTheAnnouncedControls();
    // Makes the port at least `needed` pixels wide (0: no controls), so that a method's widest
    // row is within reach as the palette opens; after a method it grew for, the palette goes
    // back to the width it had, unless the user has resized it since. A widened palette moves
    // left as far as it must to stay within the screen's work area, and back when it narrows
    // again, unless the user has moved it since.
    void FitTheWidthToTheControls(int needed);
    void MakeTheWidgets();
    void RemoveAnyControlFromControlPane();
    void TakeTheWidgetValues();
    void PutTheModelOnTheWidgets();
    void FillTheBrowser(size_t j);
    long BrowserRowCount(size_t j);
    int BrowserKind(size_t j);
    void ForgetTheTrainingFile();
    // The view's variables are no longer those the browsers' rows and the remembered
    // selections were made over: columns of its worksheet were inserted, deleted, renamed or
    // reordered since.
    bool TheViewsVariablesHaveChanged();

    char givenName[kWindowTitleSize] = "";
    MethodStatDrawerWindow* drawer = nullptr;   // owned
    BXVirtualDataBase* dataView = nullptr;
    // The names of the variables, in order, that the browsers' rows and the remembered
    // selections (row positions) refer to.
    std::vector<std::string> selectionVariableNames;
    StatisticsMethodCatalogue catalogue;
    StatisticsBaseClass* currentMethod = nullptr;
    int executionState = 0;
    SelectPipelineFileMembersForDataManipulator* fileSelecterDialog = nullptr;   // owned
    int fileSelecterWantsTraining = 0;
    BaseWindow* trainingWindow = nullptr;
    SearchableBxNamedObjectList* trainingVariableNames = nullptr;
    int drawerCategory = 0, drawerMethod = -1;
    int minimumWidth = 530;
    int widthBeforeWidening = 0, widenedWidth = 0;   // 0 while the palette has its own width
    int movedLeftBy = 0, leftAfterMaking = 0;        // how far the widened palette moved to stay on the screen
    PaletteSplitterAnimation animation;
    bool deleting = false;
};
