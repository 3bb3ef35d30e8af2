#pragma once
// The base of every statistics method of the analyser. A method is created by the
// catalogue's factory with its palette as parent, lives as long as that palette, and talks
// to it only through the palette's BaseWindow operations: it announces and reads its
// controls there, writes its text there, and reaches the viewer that owns the palette
// through the palette's GetPointerToBaseWindowsParent (tables and chart requests).
//
// The palette drives a method in this order: leaving it, the palette hands it a record of
// the current controls (RememberThisSelectionAndDefaultRecord); entering it,
// MakeMethodSelected(1), InstallYourControls, then InstallYourSelectionsEtcIntoTheStatPalette
// and PlaceOpeningMessageInTextFieldIfYouHaveAnythingImportantToSay; after every click it
// asks CanYouExecuteAndEnableDisableYourNonExecuteControls; Compute runs
// SeparateYourself, AnnounceYourself, Execute, SeparateYourself.
//
// Conventions: variable browsers, pop-ups, check boxes and edit fields are numbered from 0;
// selection lists are zero-based rows in ascending order with a separate count, in
// in-memory longs (nothing here is stored in a file). Texts are UTF-8 C strings. Every
// text operation that says so does nothing without a parent.
#include "app/window/BaseWindow.h"

#include <cstddef>
#include <cstdint>

class BXVirtualDataBase;
class SearchableBxNamedObjectList;

// Category numbers under which the drawer groups methods (names in the catalogue's
// category table). 41 is the catch-all of the base class and is never listed.
enum StatisticsCategory : int {
    kStatisticsCategoryUnspecific = 41,
};

// The palette's fixed control slots.
inline constexpr int kStatisticsVariableBrowsers = 5;
inline constexpr int kStatisticsControlSlots = 40;
inline constexpr int kStatisticsEditTextSize = 64;       // bytes per remembered edit text
inline constexpr int kStatisticsEditTextCharacters = 62; // characters taken from a field
inline constexpr size_t kStatisticsMethodNameSize = 256;
inline constexpr size_t kStatisticsBoxTitleSize = 64;
inline constexpr int kStatisticsBoxTitles = 4;

// One method's control settings while another method is shown. Owns its selection lists.
struct StatisticsSelectionAndDefaultRecord {
    StatisticsSelectionAndDefaultRecord();
    ~StatisticsSelectionAndDefaultRecord();
    StatisticsSelectionAndDefaultRecord(const StatisticsSelectionAndDefaultRecord&) = delete;
    StatisticsSelectionAndDefaultRecord& operator=(const StatisticsSelectionAndDefaultRecord&) = delete;

    long* selectionLists[kStatisticsVariableBrowsers];   // new[] rows, or null
    long selectionCounts[kStatisticsVariableBrowsers];   // meaningful where the list is set
    unsigned char popUpValues[kStatisticsControlSlots];
    unsigned char checkBoxValues[kStatisticsControlSlots];
    char editTexts[kStatisticsControlSlots][kStatisticsEditTextSize];
};

class StatisticsBaseClass {
public:
    StatisticsBaseClass(BaseWindow* parent, long assignedMethodNumber);
    StatisticsBaseClass(const StatisticsBaseClass&) = delete;
    StatisticsBaseClass& operator=(const StatisticsBaseClass&) = delete;

    // ======== the operations the palette and the drawer call, in their order ========
    virtual ~StatisticsBaseClass();
    virtual StatisticsCategory WhatCategoryIsYourPrimaryCategory();
    virtual int DoYouBelongToThisCategory(StatisticsCategory category);
    virtual int GetUniqueID();
    virtual int GetVersionNumber();
    virtual char* GetPointerToYourMethodName();
    // 1 when installed; -1 is passed on by the palette without further action.
    virtual int InstallYourControls(BXVirtualDataBase* view, StatisticsSelectionAndDefaultRecord* record);
    virtual int CanYouExecuteAndEnableDisableYourNonExecuteControls();
    virtual void Execute(BXVirtualDataBase* view);
    // Kind 0: the frequency-table template; any other kind sends nothing.
    virtual void BuildAndSendTableToParentViewer(int kind);
    virtual void ResultsAreBeingProvided(double*, double*, double*, long, char*, char*, char*,
                                         SearchableBxNamedObjectList*, char*, char*, char);
    virtual void ExplainYourself();
    virtual void SeparateYourself();
    virtual void AnnounceYourself();
    virtual int IsTheBrowserAStandardVariableBrowser(long browser);
    virtual void PlaceOpeningMessageInTextFieldIfYouHaveAnythingImportantToSay();
    virtual void ButtonClickedWithIndex(long row, long column, BXVirtualDataBase* view);
    virtual int CanYouUndo();

    // ======== plain operations ========
    void MakeMethodSelected(int selected) { methodSelected = static_cast<unsigned char>(selected & 0xFF); }
    int IsMethodSelected(int) { return methodSelected; }
    long GetAssignedMethodNumber() { return assignedMethodNumber; }
    // The title of variable box 0 to 3; null for any other box.
    char* GetPointerToVariableBoxName(int box);
    StatisticsSelectionAndDefaultRecord* GetPointerToYourStatisticsSelectionAndDefaultRecord() { return selectionRecord; }
    // Deletes the record held so far and keeps this one (null leaves none).
    void RememberThisSelectionAndDefaultRecord(StatisticsSelectionAndDefaultRecord* record);
    void InstallYourSelectionsEtcIntoTheStatPalette();
    void WhichVersionAreYouSynchronizedWith(long* major, long* minor, long* revision);
    void ExplainUsingActiveVsNewChartMessage();
    // The text of a help file of the help folder (new[], terminated; the caller deletes
    // it), or null when the file cannot be found, read or is too large.
    char* CreateHelpExplanationForMethod(const char* fileName);
    char* CreateMiscMessageForMethod(char*) { return nullptr; }
    // Writes the help file's text and a line feed; nothing when it cannot be read or there
    // is no parent. The form that method classes with a help file use in ExplainYourself.
    void ExplainYourselfFromHelpFile(const char* fileName);

    double alpha = 0.05;
    double postHocAlpha = 0.05;

protected:
    // Writes one line (the text, then a line feed is the palette's business) to the parent.
    void WriteLine(const char* text);
    // Bounded copies into the fixed texts (cut at a UTF-8 boundary).
    void SetMethodName(const char* name);
    void SetVariableBoxTitle(int box, const char* title);

    BaseWindow* parent;
    char methodName[kStatisticsMethodNameSize];
    char variableBoxTitles[kStatisticsBoxTitles][kStatisticsBoxTitleSize];
    long assignedMethodNumber;
    unsigned char methodSelected = 0;
    unsigned char comparesConditions = 0;
    StatisticsSelectionAndDefaultRecord* selectionRecord = nullptr;
};

// The sentence of every method without help of its own.
inline constexpr char kStatisticsNoHelpText[] = "This method does not provide help.";
// The folder of the help files inside the Resources folder, and the longest relative path
// (":Resources:" folder ":" file) that resolves.
inline constexpr char kStatisticsHelpFolder[] = "Tarno_Stats_Help";
inline constexpr size_t kStatisticsHelpPathLimit = 255;
// A help file is read whole only up to this size; a larger one reads as unreadable.
inline constexpr long kStatisticsHelpFileLimit = 1L << 20;

// A palette selection list in the form the data view's builders take: a new[] array of the
// rows as int32_t (the caller deletes it), or null for no list, a count below 1, a row
// outside 0 .. INT32_MAX, or no memory. Every method converts its lists through this.
int32_t* CreateDataViewVariableList(const long* list, long count);
