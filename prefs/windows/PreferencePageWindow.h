#pragma once
// What the two preference windows have in common: a window whose content is a page list
// over a background placard, and one page dialog at a time beside it, in a window group
// with the window. A page is chosen by clicking its row (the toolkit tracks the click and
// the list reports the new selection) or with the up and down arrows; Tab moves the
// keyboard focus and other keys go to the open page. Choices are ignored while the open
// page animates (and whatever else IgnoresInput names): the list then goes back to the
// page on show.
#include "app/window/BaseWindow.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"
#include "prefs/windows/PreferencePageList.h"

class PreferencePageWindow : public BaseWindow {
public:
    // The window from the resource; lastItem is the highest item of the list.
    PreferencePageWindow(short windowResource, DataBrowserItemID lastItem);
    ~PreferencePageWindow() override;

    void Draw() override;
    void DoClearCommand() override {}
    // The user resizes the window through the toolkit, within the limits it was given;
    // RespondToLiveResize lays the list out.
    void GrowTheWindow(Point) override {}
    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    // The bounds of the window's port.
    virtual void GetContentRect(Rect& rect);
    virtual void FadeInCorrespondingDialog(long previous, long index) = 0;

    // The list's callbacks: each finds the window through the list's reference.
    static OSStatus MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                     DataBrowserItemDataRef data, Boolean setValue);
    static Boolean MyItemComparison(ControlRef browser, DataBrowserItemID a, DataBrowserItemID b,
                                    DataBrowserPropertyID property);
    static void MyItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);
    virtual OSStatus MyGetSetItemDataRealThing(DataBrowserItemID item, DataBrowserPropertyID property,
                                               DataBrowserItemDataRef data, Boolean setValue) = 0;
    // Items are ordered by number.
    virtual Boolean MyItemComparisonRealThing(DataBrowserItemID a, DataBrowserItemID b) { return a < b; }
    virtual void MyItemNotificationRealThing(DataBrowserItemID item, DataBrowserItemNotification message) = 0;

    ControlRef GetThePageList() { return pageList; }
    BaseWindow* GetOpenPage() { return openPage; }
    WindowGroupRef GetPageGroup() { return pageGroup; }

protected:
    // The root control and the background placard every other control lives in; 0 (logged)
    // when either cannot be made.
    int MakeTheBackground();
    // The page list over bounds with the callbacks above; 0 when it cannot be made.
    int MakeThePageList(const Rect& bounds, const PreferencePageListLook& look);
    virtual int IgnoresInput();
    // A click on a control other than the list.
    virtual void HandleClickOnControl(ControlRef control, Point local, EventModifiers modifiers);
    // The list's selection changed (the user's doing unless the window is changing it).
    void TheSelectionChanged();
    void ChoosePageFromTheList(long previous);
    // Sets the list's selection without taking it for the user's choice.
    void SelectWithoutChoosing(long pageIndex);
    long FirstSelectedPage();
    // The list fills the content's width and its height less the margin.
    void SizeTheList(int heightMargin);

    ControlRef rootControl = nullptr;
    ControlRef placard = nullptr;
    ControlRef pageList = nullptr;
    BaseWindow* openPage = nullptr;
    long shownPageIndex = -1;
    WindowGroupRef pageGroup = nullptr;
    float fadeStep = 0.04f;
    DataBrowserItemID lastPageItem = 0;
    int changingTheSelection = 0;
};
