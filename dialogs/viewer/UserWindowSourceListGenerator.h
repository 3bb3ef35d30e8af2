#pragma once
// The source choosers: movable-modal dialogs that list the open worksheet and database
// windows a new pipeline user may draw from, and let the user pick them. Three forms:
//   - the generic form (dialog 3061), for a new data manipulator or data merger: OK is
//     enabled while at least one row is selected;
//   - the new-viewer form (dialog 3060), whose OK is always enabled and which also sets
//     the default page orientation (items 3 portrait, 5 landscape) and grid (item 4) of new
//     viewers at once, whatever the dialog ends with;
//   - the new-chart form of a viewer (dialog 3061), which reports its items to the viewer.
// Each owns the candidate list it is given (the list, never the windows); row n stands for
// entry n - 1 of the list for the dialog's whole life, and any number of rows may be
// selected. The application closes the first two forms after OK or Cancel, the viewer the
// third. A chooser whose list cannot be built stays hidden.
#include "app/window/BaseDialog.h"
#include "platform/controls/Controls.h"

#include <string>

class VoidPointerStack;

inline constexpr short kSourceChooserDialogID = 3061;
inline constexpr short kViewerSourceChooserDialogID = 3060;

class UserWindowSourceListGenerator : public BaseDialog {
public:
    UserWindowSourceListGenerator(char* title, VoidPointerStack* sources);
    ~UserWindowSourceListGenerator() override;

    // 1 when the dialog was closed with OK (the button or a double-click on a row).
    virtual int DidTheUserClickOK();
    // A new array of the windows of the selected rows in row order, owned by the caller
    // (delete[]), its length in *count; null and 0 when nothing is selected; null with the
    // number of selected rows when the array cannot be had.
    virtual BaseWindow** CreateAndGiveMeAListOfAllTheSelectedWindows(long* count);
    // The list's place: the port with the top at 12 and 10 pixels off each side, its bottom
    // a gap above the top of an item below it.
    void GetDataBrowserRect(Rect* rect);
    ControlRef GetList() { return list; }
    // A row's name and icon number, as the list shows them.
    std::string TitleOfRow(DataBrowserItemID item);
    int IconOfRow(DataBrowserItemID item);

    void MouseMoved(EventRecord&) override {}
    void Resize(short width, short height) override;
    void HandleClick(EventRecord& event) override;
    void AdjustMenus() override;
    void HandleSelections() override;
    void HandleItemHit(short item) override;

protected:
    // The list goes `gap` pixels above the top of `below` and is inserted after item `after`.
    UserWindowSourceListGenerator(short dialogID, char* title, VoidPointerStack* sources, BaseWindow* parent,
                                  short below, short gap, short after);
    // OK enabled while at least the minimum of rows is selected.
    virtual void ApplyTheOKRule();
    long CountSelectedRows();

    VoidPointerStack* sourceList = nullptr;
    ControlRef list = nullptr;
    long minimumSelection = 1;
    int32_t clickedOK = 0;

private:
    bool BuildTheList(short after);
    BaseWindow* WindowOfRow(DataBrowserItemID item);
    static OSStatus ItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                             DataBrowserItemDataRef data, Boolean set);
    static Boolean CompareRows(ControlRef, DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID);
    static void RowNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);

    DataBrowserCallbacks callbacks{};
    short listBelowItem = 1;
    short listGap = 12;
};

// The chooser of a new viewer's sources; its OK stays enabled with nothing selected (the
// application then makes no viewer).
class UserWindowSourceListGeneratorViewerVersion : public UserWindowSourceListGenerator {
public:
    UserWindowSourceListGeneratorViewerVersion(char* title, VoidPointerStack* sources);
    ~UserWindowSourceListGeneratorViewerVersion() override;
    void HandleItemHit(short item) override;

protected:
    void ApplyTheOKRule() override {}
};

// The chooser of the sources of a new chart in its parent viewer.
class UserWindowSourceListGeneratorForViewer : public UserWindowSourceListGenerator {
public:
    UserWindowSourceListGeneratorForViewer(BaseWindow* viewer, char* title, VoidPointerStack* sources);
    ~UserWindowSourceListGeneratorForViewer() override;
    void HandleItemHit(short item) override;
};
