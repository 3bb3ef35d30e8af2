// The method base: its defaults, its selection record and its shared text and table output.
#include "statistics/framework/base/StatisticsBaseClass.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "graphics/tables/BXTableObjects.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <new>

// Supplies what a statistics method does when its class overrides nothing: neutral answers to the
// palette's queries, a separator and name line, a template table and help output. Text goes
// through the parent palette, and tables go one step further, to the window that owns the palette.
// A method also holds at most one selection record, which it owns: it is handed in when the
// palette leaves the method, given back to the palette on return, and deleted on replacement or
// destruction. A free function at the end converts selection lists for the data view.
StatisticsSelectionAndDefaultRecord::StatisticsSelectionAndDefaultRecord()
{
    for (int i = 0; i < kStatisticsVariableBrowsers; ++i) {
        selectionLists[i] = nullptr;
        selectionCounts[i] = 0;
    }
    // The elements are single bytes, so this byte fill gives each slot the value 1. With a
    // four-byte element type the same call would store 16843009 instead.
    std::memset(popUpValues, 1, sizeof popUpValues);
    std::memset(checkBoxValues, 1, sizeof checkBoxValues);
    std::memset(editTexts, 0, sizeof editTexts);
}

StatisticsSelectionAndDefaultRecord::~StatisticsSelectionAndDefaultRecord()
{
    // The loop variable is a reference to the pointer, so the null is written into the array
    // itself. Lists that were never set are null, which delete[] accepts.
    for (long*& list : selectionLists) {
        delete[] list;
        list = nullptr;
    }
}

StatisticsBaseClass::StatisticsBaseClass(BaseWindow* parentPalette, long number)
    : parent(parentPalette), assignedMethodNumber(number)
{
    CopyTextWithinSize(methodName, sizeof methodName, "Method Template");
    for (auto& title : variableBoxTitles) CopyTextWithinSize(title, sizeof title, "Select Variables");
}

StatisticsBaseClass::~StatisticsBaseClass()
{
    delete selectionRecord;
    selectionRecord = nullptr;
}

StatisticsCategory StatisticsBaseClass::WhatCategoryIsYourPrimaryCategory() { return kStatisticsCategoryUnspecific; }
// The base denies membership in every category, even the one it names as its primary.
int StatisticsBaseClass::DoYouBelongToThisCategory(StatisticsCategory) { return 0; }
int StatisticsBaseClass::GetUniqueID() { return -1; }
int StatisticsBaseClass::GetVersionNumber() { return 1; }
char* StatisticsBaseClass::GetPointerToYourMethodName() { return methodName; }
int StatisticsBaseClass::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*) { return 1; }
int StatisticsBaseClass::CanYouExecuteAndEnableDisableYourNonExecuteControls() { return 1; }
void StatisticsBaseClass::Execute(BXVirtualDataBase*) {}
void StatisticsBaseClass::ResultsAreBeingProvided(double*, double*, double*, long, char*, char*, char*,
                                                  SearchableBxNamedObjectList*, char*, char*, char)
{
}
int StatisticsBaseClass::IsTheBrowserAStandardVariableBrowser(long) { return 1; }
void StatisticsBaseClass::PlaceOpeningMessageInTextFieldIfYouHaveAnythingImportantToSay() {}
int StatisticsBaseClass::CanYouUndo() { return 0; }

void StatisticsBaseClass::WriteLine(const char* text)
{
    if (parent) parent->OutputTextAtInsertionPos(const_cast<char*>(text));
}

void StatisticsBaseClass::SetMethodName(const char* name) { CopyTextWithinSize(methodName, sizeof methodName, name); }

void StatisticsBaseClass::SetVariableBoxTitle(int box, const char* title)
{
    // A box number outside the range is ignored without a message, leaving the titles as they
    // were.
    if (box >= 0 && box < kStatisticsBoxTitles)
        CopyTextWithinSize(variableBoxTitles[box], sizeof variableBoxTitles[box], title);
}

void StatisticsBaseClass::ExplainYourself()
{
    if (parent) WriteLine(kStatisticsNoHelpText);
}

// The palette calls these only for its current method, which has it as parent; a method
// made without one writes nothing rather than reach through a null parent.
void StatisticsBaseClass::SeparateYourself()
{
    if (!parent) return;
    // Index 0 holds the line feed, 1 to 72 the dashes and 73 the terminator; the last of the 75
    // bytes stays unused.
    char line[2 + 72 + 1];
    line[0] = '\n';
    std::memset(line + 1, '-', 72);
    line[73] = 0;
    parent->OutputTextAtInsertionPos(line);
}

void StatisticsBaseClass::AnnounceYourself()
{
    // Sends the stored name directly, so overriding GetPointerToYourMethodName does not change
    // this line; SetMethodName does.
    if (parent) parent->OutputTextAtInsertionPos(methodName);
}

void StatisticsBaseClass::ButtonClickedWithIndex(long row, long column, BXVirtualDataBase*)
{
    if (!parent) return;
    WriteLine("This Button Incorrectly not Asigned Any Action");
    char coordinates[64];
    std::snprintf(coordinates, sizeof coordinates, "Coordinates: %ld %ld", row, column);
    WriteLine(coordinates);
}

void StatisticsBaseClass::BuildAndSendTableToParentViewer(int kind)
{
    if (kind != 0) return;
    // release() gives up the automatic ownership, so from here each path must either delete the
    // table or hand it to the viewer.
    BXTableObjects* table = NewEmptyStatisticsTable().release();
    if (!table) return;
    table->SetDefaultWidthAndHeight(60, 10);
    table->AddColumns(5);
    table->AddRows(5);
    static const char* const kHeads[5] = {"Bin Start", "Bin End", "Frequency", "Percentage", "N (Cum.)"};
    // Only row 0 is written, as the heading; the other four rows get no content here.
    for (long column = 0; column < 5; ++column) table->SetCellContent(column, 0, kHeads[column]);
    BaseWindow* viewer = parent ? parent->GetPointerToBaseWindowsParent() : nullptr;
    if (!viewer) {
        // Nobody takes the table: it is not sent.
        delete table;
        return;
    }
    viewer->PlaceTableInWindowsNewlyCreatedTablesToBeInsertedOnIdleStack(table);
}

char* StatisticsBaseClass::GetPointerToVariableBoxName(int box)
{
    if (box < 0 || box >= kStatisticsBoxTitles) return nullptr;
    return variableBoxTitles[box];
}

void StatisticsBaseClass::RememberThisSelectionAndDefaultRecord(StatisticsSelectionAndDefaultRecord* record)
{
    // Handing back the record already held must change nothing: without this test it would be
    // deleted and then kept as a dangling pointer. After the call the record belongs to the
    // method, so the caller must not delete it.
    if (record == selectionRecord) return;
    delete selectionRecord;
    selectionRecord = record;
}

void StatisticsBaseClass::InstallYourSelectionsEtcIntoTheStatPalette()
{
    // Passes null when no record has been remembered yet. The method keeps ownership, since its
    // destructor still deletes the record.
    if (parent) parent->HereIsMySelectionAndDefaultRecord(selectionRecord);
}

void StatisticsBaseClass::WhichVersionAreYouSynchronizedWith(long* major, long* minor, long* revision)
{
    // A caller may pass null for any part it does not need; the answer is 2.0.0.
    if (major) *major = 2;
    if (minor) *minor = 0;
    if (revision) *revision = 0;
}

void StatisticsBaseClass::ExplainUsingActiveVsNewChartMessage()
{
    // Neighbouring literals without a comma join into one entry, which makes exactly five. A lost
    // comma would leave the last entry null, and the loop below would send that null to the
    // parent.
    static const char* const kLines[5] = {
        "Method hint:",
        "If the viewer is already displaying one or more charts, to display your analysis results graphically, you "
        "can choose one of the following options from the \"Place Graph\" menu:",
        "\"Using the Active Chart Pane\": This will replace the existing plot in a single chart setting or the "
        "active chart in a multiple chart setting.",
        "\"Using a New Chart Pane\": This will create a new chart pane in any chart setting.",
        " ",
    };
    if (!parent) return;
    for (const char* line : kLines) parent->OutputTextAtInsertionPos(const_cast<char*>(line));
}

void StatisticsBaseClass::ExplainYourselfFromHelpFile(const char* fileName)
{
    if (!parent) return;
    char* text = CreateHelpExplanationForMethod(fileName);
    // An unreadable help file ends in silence; the general no-help sentence is not written in its
    // place.
    if (!text) return;
    WriteLine(text);
    delete[] text;
}

int32_t* CreateDataViewVariableList(const long* list, long count)
{
    if (!list || count < 1) return nullptr;
    // The whole list is checked before anything is allocated, so one bad row rejects it all and no
    // shortened list is returned. With {0, 4, 2147483648} the third row exceeds 2147483647, is
    // logged, and the result is null. Without the check, the cast below could turn a large row
    // into a different one.
    for (long i = 0; i < count; ++i)
        if (list[i] < 0 || list[i] > std::numeric_limits<int32_t>::max()) {
            SendCharMessage("CreateDataViewVariableList: row out of range ", list[i]);
            return nullptr;
        }
    auto* out = new (std::nothrow) int32_t[static_cast<size_t>(count)];
    if (!out) return nullptr;
    for (long i = 0; i < count; ++i) out[i] = static_cast<int32_t>(list[i]);
    return out;
}
