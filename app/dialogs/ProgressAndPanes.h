#pragma once
// Three small dialog families on the dialog base: the progress dialog of long operations
// (a bar and a line of text above it), panes of item lists added to a dialog and removed
// again, and the list of the worksheets a viewer document needs that were not found.
#include "app/window/BaseDialog.h"
#include "platform/controls/Controls.h"

class SearchableBxNamedObjectList;

// The one progress window (dialog 4200: item 1 is the bar, 0 to 100). The message line
// lies 33 to 3 pixels above the bar; a message is redrawn only when it changes.
class ProgressDialog : public BaseDialog {
public:
    ProgressDialog(BaseWindow* parent, char* title);
    ~ProgressDialog() override = default;

    // The bar's value and, when given and different from the last, the message (at most
    // 255 bytes, cut at a character boundary).
    void SetProgressState(int value, char* message);
    const char* GetShownMessage() const { return lastMessage; }
    void HandleItemHit(short) override {}
    void HandleClick(EventRecord& event) override;

private:
    char lastMessage[256] = {};
};

// One pane: the items of an item list appended to a dialog (keeping their own
// coordinates) for as long as the pane lives.
class MultiPaneTemplate {
public:
    // dialog: the dialog the items join; itemsBefore: its item count before; ditlID: the
    // pane's item list; setFont non-zero gives the items the application's control font 1.
    MultiPaneTemplate(OpaqueDialogPtr* dialog, short itemsBefore, short ditlID, int setFont);
    virtual ~MultiPaneTemplate();
    MultiPaneTemplate(const MultiPaneTemplate&) = delete;
    MultiPaneTemplate& operator=(const MultiPaneTemplate&) = delete;

    virtual void ItemHit(short) {}
    virtual void Idle() {}

protected:
    OpaqueDialogPtr* dialog = nullptr;
    short itemsBefore = 0;
};

// A dialog whose item 1 selects the pane on show; subclasses make the panes.
class MultiPaneDialogTemplate : public BaseDialog {
public:
    explicit MultiPaneDialogTemplate(int dialogID);
    ~MultiPaneDialogTemplate() override;

    // Pane 0 does nothing; any other removes the pane on show and sets the selector.
    virtual void SwitchPane(short pane);
    void HandleItemHit(short item) override;
    void Idle() override;

protected:
    MultiPaneTemplate* currentPane = nullptr;
    int32_t selectorItem = 1;
};

// "Missing Data Sources" (dialog 3016): the names of the missing worksheets in a list
// sorted ignoring case, above two lines of explanation; OK asks for its close-down.
class InfoDialogForMissingDataSources : public BaseDialog {
public:
    // The dialog takes the names (it deletes them).
    InfoDialogForMissingDataSources(char* title, SearchableBxNamedObjectList* names);
    ~InfoDialogForMissingDataSources() override;

    void PovidingTheListTakeOverOwnership(SearchableBxNamedObjectList* names);
    void Update(EventRecord& event) override { BaseDialog::Update(event); }
    void HandleMouseWheelAxisY(int, int, int, int, int) override;
    void HandleClick(EventRecord& event) override;
    void HandleItemHit(short item) override;

    // The list's callbacks, reached through the list's reference.
    OSStatus MyGetSetItemDataVListRealThing_InfoDialogForDataBase(DataBrowserItemID item,
                                                                   DataBrowserPropertyID property,
                                                                   DataBrowserItemDataRef data, Boolean setValue);
    Boolean MyItemNotificationVList_InfoDialogForDataBaseRealThing(DataBrowserItemID a, DataBrowserItemID b);
    ControlRef GetTheList() { return theList; }
    SearchableBxNamedObjectList* GetTheNames() { return names; }

private:
    ControlRef theList = nullptr;
    SearchableBxNamedObjectList* names = nullptr;
};

OSStatus MyGetSetItemDataVList_InfoDialogForDataBase(ControlRef browser, DataBrowserItemID item,
                                                     DataBrowserPropertyID property, DataBrowserItemDataRef data,
                                                     Boolean setValue);
Boolean MyItemComparisonVList_InfoDialogForDataBase(ControlRef browser, DataBrowserItemID a, DataBrowserItemID b,
                                                    DataBrowserPropertyID property);
void MyItemNotificationVList_InfoDialogForDataBase(ControlRef browser, DataBrowserItemID item,
                                                   DataBrowserItemNotification message);
