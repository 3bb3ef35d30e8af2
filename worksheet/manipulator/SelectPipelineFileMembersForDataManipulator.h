#pragma once
// A small movable-modal dialog (3065) that lists windows by title and lets the user choose
// one; its parent reads the choice when it closes the dialog. It owns the list of windows it
// is given, never the windows. A database window shows application icon 72, any other 71;
// a window without a title shows "untitled". Rows keep the order they were given.
#include "app/window/BaseDialog.h"
#include "platform/controls/Controls.h"

#include <string>

class VoidPointerStack;

inline constexpr short kPipelineMemberPickerDialogID = 3065;

class SelectPipelineFileMembersForDataManipulator : public BaseDialog {
public:
    SelectPipelineFileMembersForDataManipulator(char* title, BaseWindow* parent, VoidPointerStack* windows);
    ~SelectPipelineFileMembersForDataManipulator() override;

    void HandleItemHit(short item) override;
    void Resize(short width, short height) override;
    int DidTheUserClickOK() const { return clickedOK; }
    // The windows of the selected rows (new[]; the caller frees it); null and 0 when none.
    BaseWindow** CreateAndGiveMeAListOfAllTheSelectedWindows(long* count);
    void GetDataBrowserRect(Rect* rect);
    ControlRef GetList() { return list; }
    // A row's title and icon number, as the list shows them.
    std::string TitleOfRow(DataBrowserItemID item);
    int IconOfRow(DataBrowserItemID item);

private:
    static OSStatus MyGetSetItemDataOL(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                       DataBrowserItemDataRef data, Boolean set);
    static Boolean MyItemComparisonOL(ControlRef, DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID);
    static void MyItemNotificationOL(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);
    BaseWindow* WindowOfRow(DataBrowserItemID item);

    DataBrowserCallbacks callbacks{};
    int32_t clickedOK = 0;
    ControlRef list = nullptr;
    VoidPointerStack* windows = nullptr;
};
