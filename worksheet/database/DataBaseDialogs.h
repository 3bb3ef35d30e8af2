#pragma once
// The two small dialogs of the database window, both showing names only:
// - DataBaseContainerVarDia (dialog 3035): the variable names of one folder, in the order
//   the folder's list received them;
// - InfoDialogForDataBase (dialog 512, a sheet): the database file's path, five counts and
//   every variable name of the database, in alphabetical order ignoring case.
// Neither owns the lists or the root it is given. Rows are list positions plus 1; a position
// without a name shows "puooe". Every item hit goes to the parent.
#include "app/window/BaseDialog.h"
#include "platform/controls/Controls.h"

#include <string>

class BXDataBaseMainContainer;
class SearchableBxNamedObjectList;

inline constexpr short kFolderVariablesDialogID = 3035;
inline constexpr short kDataBaseInformationDialogID = 512;

// A one-column list of the names of a named list, shared by both dialogs.
class DataBaseNameListDialog : public BaseDialog {
public:
    DataBaseNameListDialog(short dialogID, BaseWindow* parent, const char* title, DataBrowserPropertyID property,
                           int sortedByName);
    ControlRef GetList() { return list; }
    // The text of row `item` ("puooe" when the list has no such name).
    std::string NameOfRow(DataBrowserItemID item);

protected:
    // Builds the list between item 2 (above, `gap` pixels below it) and item 1 (below) and
    // inserts it after item `after`; 0 when it cannot be made.
    int BuildTheList(int gap, short after, uint16_t minimum, uint16_t maximum);
    void FillTheList(SearchableBxNamedObjectList* names);
    static OSStatus ItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                             DataBrowserItemDataRef data, Boolean set);
    static Boolean Compare(ControlRef browser, DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID property);
    static void Notification(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}

    ControlRef list = nullptr;
    SearchableBxNamedObjectList* names = nullptr;
    DataBrowserPropertyID property;
    int sortedByName;
};

class DataBaseContainerVarDia : public DataBaseNameListDialog {
public:
    DataBaseContainerVarDia(BaseWindow* parent, char* title);
    void PovidingTheVariableNameList(SearchableBxNamedObjectList* list);
};

class InfoDialogForDataBase : public DataBaseNameListDialog {
public:
    InfoDialogForDataBase(BaseWindow* parent, char* title);
    void PovidingTheVariableNameList(SearchableBxNamedObjectList* list, long folders, long worksheets,
                                     long visibleRows, long allRows, BXDataBaseMainContainer* root);
    // The texts of the two panes, as they are drawn.
    std::string PathText();
    std::string CountLine(int line);
    void Update(EventRecord& event) override;
    void DrawTheFullPathIfPossible();
    void DrawTheFileAndFolder();

private:
    long folders = 0, worksheets = 0, visibleRows = 0, allRows = 0;
    BXDataBaseMainContainer* root = nullptr;
};
