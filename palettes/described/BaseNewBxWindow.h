#pragma once
// A document window whose controls are made at run time from a window description (a
// WindowOrControlObject of kind Window, read from a definition file of the bundle) rather
// than from a window or dialog resource. Code finds its controls by the text IDs of their
// descriptions; pages of controls (panes) are switched by one pane-switcher control; data
// browsers take their columns from the description; and the controls follow a live resize
// in proportion to the described frame.
//
// Conventions: control n of the control list was made from description n of the
// description list (the two lists are walked together; a lookup stops at the first
// missing description). IDs compare byte for byte. Pane numbers are 1-based (0: outside
// every pane); switcher values are 1-based entries of the switcher's item list. Controls of
// a pane that is not showing are parked 13000 + 3000 × (its switcher entry − 1) pixels
// below their own top, hidden. The description tree is the creator's and must outlive the
// window.
//
// A window that cannot be made is logged and shown to the user in a stop alert; the
// object then has no window (WasWindowCreationSuccessful answers 0) and its creator
// deletes it.
#include "app/window/BaseWindow.h"
#include "app/windefs/WindowDefinitions.h"
#include "foundation/collections/PointerList.h"
#include "platform/controls/Controls.h"

#include <map>
#include <vector>

class BaseNewBxWindow : public BaseWindow {
public:
    // Makes the window over the description's rectangle (content, global coordinates) and
    // its controls; the window stays hidden until the subclass shows it.
    BaseNewBxWindow(int windowType, WindowOrControlObject* description, const char* title);
    ~BaseNewBxWindow() override;

    int WasWindowCreationSuccessful() const { return platformWindow != nullptr; }

    OSStatus GetMinimumWindowSize(EventRef event) override;
    void NewHandleClick(ControlRef control) override;
    void RespondToLiveResize(EventRef event) override;

    // What the subclasses answer; the defaults: a beep; for a get request "Data Data" in
    // column 'Bx00' and "Misc" elsewhere (a set request answers 0); every pair equal, so
    // the items keep the order they were added in; nothing; no drag.
    virtual void Bx_HandleClick(const char* ID, ControlRef control);
    virtual OSStatus GetSetDataBrowserData(const char* ID, ControlRef browser, DataBrowserItemID item,
                                           DataBrowserPropertyID property, DataBrowserItemDataRef itemData,
                                           Boolean set);
    virtual Boolean DBItemComparison(const char* ID, ControlRef browser, DataBrowserItemID one,
                                     DataBrowserItemID two, DataBrowserPropertyID sortProperty);
    virtual void DBNotification(const char* ID, ControlRef browser, DataBrowserItemID item,
                                DataBrowserItemNotification message);
    virtual Boolean DBAddDragItem(const char* ID, ControlRef browser, DragRef drag, DataBrowserItemID item,
                                  DragItemRef* outItem);

    // Lookups by ID; unknown IDs get null, 0, 255, an empty text, the undefined value or
    // nothing, and no message.
    ControlRef GetControl(const char* ID);
    int GetTheControlValue(const char* ID);   // the 16-bit value, sign-extended
    void SetTheControlValue(const char* ID, int value);
    int GetTheControlType(const char* ID);    // the description's kind
    void GetTheTextControlValue(const char* ID, char* out, long length);
    void SetTheTextControlValue(const char* ID, const char* text);
    double GetTheTextControlValueAsFloat(const char* ID);
    void EnableTheControl(const char* ID, int on);
    void EnableTheControlItem(const char* ID, int item, int on);   // pop-ups only
    // The description a control was made from (null for one of no description).
    WindowOrControlObject* GetDescriptionOfControl(ControlRef control);

    VoidPointerStack* GetPointerToVPS() { return controlList; }
    WindowOrControlObject* GetPointerToWindowDefinition() { return windowDescription; }
    // 'Bx00' to 'Bx08' for columns 0 to 8, 'Bx09' for every later one.
    static DataBrowserPropertyID GetColumnPropertyID(int n);

    // The builders: one description made into a control of the window (1 when made or
    // already made, 0 when the kind makes no control or the platform refuses), visible or
    // hidden, and the same parked below the content for switcher entry panePosition.
    int InstallTheControl(WindowOrControlObject* description, HIViewRef parentView, const char* title, int visible,
                          ControlRef* outControl);
    int InstallTheControlOffWindow(WindowOrControlObject* description, HIViewRef parentView, const char* title,
                                   int panePosition);
    // Hides the controls of switcher value from + 1 and shows those of to + 1.
    void SwapPane(int from, int to);
    // The pane number a switcher value shows (the value itself when panes are not in use or
    // the entry names no pane).
    int PaneSwitcherValueCorrespondsTo(int value);
    int GetCurrentSwitcherValue() const { return currentSwitcherValue; }
    WindowOrControlObject* GetPaneSwitcherDescription() { return paneSwitcher; }

    // The process-wide counter of the pop-ups' own menu numbers (32000 + counter).
    static int NextPopUpMenuNumber();

    // Parking offset of switcher entry position (0-based) below a control's own top.
    static constexpr int kParkingOffset = 13000;
    static constexpr int kParkingStride = 3000;

private:
    void BuildTheWindowFromWindowOrControlObject();
    int PanesAreInUse();
    ControlRef CreateTheControl(WindowOrControlObject* description, const char* title, Rect* bounds);
    ControlRef CreateTheSegmentedView(WindowOrControlObject* description);
    int SetUpTheDataBrowser(ControlRef browser, WindowOrControlObject* description);
    void SizeAndFont(ControlRef control, WindowOrControlObject* description);
    void MoveTheControlsOfPane(int switcherValue, int parkAt, int visible);

    WindowOrControlObject* windowDescription = nullptr;
    WindowOrControlObject* paneSwitcher = nullptr;
    int currentSwitcherValue = 1;
    VoidPointerStack* controlList = nullptr;
    VoidPointerStack* descriptionList = nullptr;
    DataBrowserCallbacks browserCallbacks{};
    int browserCallbacksFilled = 0;
    // Descriptions already made into controls while the window is being built.
    std::vector<WindowOrControlObject*> installedDescriptions;
    // Controls parked below the content, with their switcher entry position.
    std::map<ControlRef, int> parkedControls;
    // The pop-ups' menus, which the window owns.
    std::vector<MenuRef> ownedMenus;
};
