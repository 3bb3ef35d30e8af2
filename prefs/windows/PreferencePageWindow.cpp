// The page list, the background and the input of the preference windows.
#include "prefs/windows/PreferencePageWindow.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/port/PagePort.h"
#include "palettes/common/PaletteClicks.h"
#include "platform/draw/QuickDraw.h"
#include "prefs/windows/PreferencePageList.h"

// Builds a root control, a placard inside it and a page list over that, then turns mouse and key
// events into page choices. The toolkit hands the static callbacks a ControlRef, and they reach
// the object through that control's reference. Clicks and arrow keys raise changingTheSelection
// while the list handles them, so its notification does nothing and the handler itself compares
// the page before and after. A change ends in ChoosePageFromTheList, which either puts the old row
// back or calls the subclass's FadeInCorrespondingDialog. MakeTheBackground has to run before
// MakeThePageList, which passes the placard on.
PreferencePageWindow::PreferencePageWindow(short windowResource, DataBrowserItemID lastItem)
    : BaseWindow(windowResource), lastPageItem(lastItem)
{
}

PreferencePageWindow::~PreferencePageWindow()
{
    if (pageGroup) ReleaseWindowGroup(pageGroup);
    pageGroup = nullptr;
    // Innermost control first. Disposing a control takes its embedded controls with it, so
    // starting at the root would leave placard pointing at a control already gone.
    for (ControlRef* control : {&pageList, &placard, &rootControl}) {
        if (*control) DisposeControl(*control);
        *control = nullptr;
    }
}

int PreferencePageWindow::MakeTheBackground()
{
    if (CreateRootControl(platformWindow, &rootControl) != noErr) {
        rootControl = nullptr;
        SendCharMessage("Could not create root control");
        return 0;
    }
    // A Rect lists top, left, bottom and right, so the placard is 705 wide and 2053 high, with its
    // top and left edges 5 pixels outside the content.
    Rect background = {-5, -5, 2048, 700};
    if (CreatePlacardControl(platformWindow, &background, &placard) != noErr) {
        placard = nullptr;
        SendCharMessage("Could not create Big Background placard control");
        return 0;
    }
    if (EmbedControl(placard, rootControl) != noErr) {
        SendCharMessage("Failed to embed");
        return 0;
    }
    return 1;
}

int PreferencePageWindow::MakeThePageList(const Rect& bounds, const PreferencePageListLook& look)
{
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = NewDataBrowserItemDataUPP(MyGetSetItemData);
    callbacks.u.v1.itemCompareCallback = NewDataBrowserItemCompareUPP(MyItemComparison);
    callbacks.u.v1.itemNotificationCallback = NewDataBrowserItemNotificationUPP(MyItemNotification);
    pageList = MakePreferencePageList(platformWindow, placard, bounds, this, callbacks, look);
    return pageList ? 1 : 0;
}

OSStatus PreferencePageWindow::MyGetSetItemData(ControlRef browser, DataBrowserItemID item,
                                                DataBrowserPropertyID property, DataBrowserItemDataRef data,
                                                Boolean setValue)
{
    auto* window = reinterpret_cast<PreferencePageWindow*>(GetControlReference(browser));
    // Without a window behind the reference the answer is 1, a non-zero status that the list takes
    // as a failure.
    return window ? window->MyGetSetItemDataRealThing(item, property, data, setValue) : 1;
}

Boolean PreferencePageWindow::MyItemComparison(ControlRef browser, DataBrowserItemID a, DataBrowserItemID b,
                                               DataBrowserPropertyID)
{
    auto* window = reinterpret_cast<PreferencePageWindow*>(GetControlReference(browser));
    return window ? window->MyItemComparisonRealThing(a, b) : true;
}

void PreferencePageWindow::MyItemNotification(ControlRef browser, DataBrowserItemID item,
                                              DataBrowserItemNotification message)
{
    if (auto* window = reinterpret_cast<PreferencePageWindow*>(GetControlReference(browser)))
        window->MyItemNotificationRealThing(item, message);
}

void PreferencePageWindow::GetContentRect(Rect& rect)
{
    // Zeroed first, so that a window that was never made yields an empty area instead of leaving
    // the caller's rect unset.
    rect = {0, 0, 0, 0};
    if (platformWindow) GetWindowPortBounds(platformWindow, &rect);
}

void PreferencePageWindow::SizeTheList(int heightMargin)
{
    if (!pageList) return;
    Rect content;
    GetContentRect(content);
    SizeControl(pageList, static_cast<SInt16>(content.right - content.left),
                static_cast<SInt16>(content.bottom - content.top - heightMargin));
}

void PreferencePageWindow::Draw()
{
    if (!platformWindow) return;
    const PortScope port(windowPort);
    DrawControls(platformWindow);
    QDFlushPortBuffer(windowPort, nullptr);
}

int PreferencePageWindow::IgnoresInput()
{
    return openPage && openPage->IsWindowBeingAnimated();
}

long PreferencePageWindow::FirstSelectedPage()
{
    return FirstSelectedPreferencePage(pageList, lastPageItem);
}

void PreferencePageWindow::SelectWithoutChoosing(long pageIndex)
{
    if (!pageList) return;
    changingTheSelection = 1;
    // Pages count from 0 and items from 1, so page 4 is item 5. Page -1 means no page: the count
    // passed is then 0, and assigning an empty set clears the selection.
    const DataBrowserItemID item = static_cast<DataBrowserItemID>(pageIndex + 1);
    SetDataBrowserSelectedItems(pageList, pageIndex >= 0 ? 1 : 0, &item, kDataBrowserItemsAssign);
    changingTheSelection = 0;
}

void PreferencePageWindow::TheSelectionChanged()
{
    // The old selection is already gone when the notification arrives, so shownPageIndex stands in
    // for it. FadeInCorrespondingDialog must therefore keep that field up to date.
    if (!changingTheSelection) ChoosePageFromTheList(shownPageIndex);
}

void PreferencePageWindow::ChoosePageFromTheList(long previous)
{
    const long now = FirstSelectedPage();
    if (now == previous) return;
    // HandleClick and HandleKeyDown have checked this already, but a change that comes through
    // TheSelectionChanged has not.
    if (IgnoresInput()) {
        SelectWithoutChoosing(shownPageIndex);
        return;
    }
    FadeInCorrespondingDialog(previous, now);
}

void PreferencePageWindow::HandleClickOnControl(ControlRef control, Point local, EventModifiers modifiers)
{
    HandleControlClick(control, local, modifiers, nullptr);
}

void PreferencePageWindow::HandleClick(EventRecord& event)
{
    if (!platformWindow || IgnoresInput()) return;
    const PortScope port(windowPort);
    Point local{};
    ControlRef control = TheActiveControlAtTheClick(platformWindow, event, &local);
    if (!control) return;
    if (control != pageList) {
        HandleClickOnControl(control, local, event.modifiers);
        return;
    }
    SetKeyboardFocus(platformWindow, pageList, kControlFocusNextPart);
    // Read before the click is tracked, because the selection has moved by the time
    // HandleControlClick returns. From page 2, a click on item 5 gives previous 2 and now 4; a
    // click on the selected row gives equal values and no fade.
    const long previous = FirstSelectedPage();
    changingTheSelection = 1;
    HandleControlClick(pageList, local, event.modifiers, nullptr);
    changingTheSelection = 0;
    ChoosePageFromTheList(previous);
}

void PreferencePageWindow::HandleKeyDown(EventRecord& event)
{
    if (!platformWindow || IgnoresInput()) return;
    const char key = static_cast<char>(event.message & charCodeMask);
    if (key == '\t') {
        if (AdvanceKeyboardFocus(platformWindow) != noErr) SendCharMessage("Prefs: no next focus");
        return;
    }
    // The character codes of the up and down arrows. They go to the list whatever control has the
    // keyboard focus.
    if (key == 0x1E || key == 0x1F) {
        if (!pageList) return;
        const long previous = FirstSelectedPage();
        changingTheSelection = 1;
        // The message holds the character in bits 0 to 7 and the key code in bits 8 to 15: 0x7E1E
        // gives key code 0x7E and character 0x1E.
        HandleControlKey(pageList, static_cast<SInt16>((event.message & keyCodeMask) >> 8), key, event.modifiers);
        changingTheSelection = 0;
        ChoosePageFromTheList(previous);
        return;
    }
    if (openPage) openPage->HandleKeyDown(event);
}
