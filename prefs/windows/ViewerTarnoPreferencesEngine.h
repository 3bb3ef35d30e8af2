#pragma once
// The "Viewer Document Settings" window a viewer opens for itself: a list of chart setting
// pages (items 1 to 16, page index = item - 1; item 6 "Chart Defaults" holds items 7 to 16)
// with the chosen page faded in beside it, as in the Preferences window. It is a
// movable-modal window (type 100) that stays open when deactivated; its page's group is
// kept behind the movable-modal dialogs.
//
// The pages start from the application's values, and nothing reads them back when they
// close (the Quartz page acts on its own). OK and Cancel of a page schedule the
// close-down, which fades the page out; the list keeps its selection.
#include "app/window/BaseWindow.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"

inline constexpr int kNumberOfViewerPageSlots = 15;

class ViewerTarnoPreferencesEngine : public BaseWindow {
public:
    // *status: 1 on success, 0 on failure; the viewer shows the window.
    ViewerTarnoPreferencesEngine(BaseWindow* viewer, int* status);
    ~ViewerTarnoPreferencesEngine() override;

    int OKToCloseTheWindow() override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Draw() override;
    void DoClearCommand() override {}
    void MovableModalDialogWasHit(short item) override;
    void CloseDownYourMovableModalDialog() override;
    void GrowTheWindow(Point start) override;
    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    void RespondToLiveResize(EventRef event) override;
    virtual void GetContentRect(Rect& rect);

    void FadeInCorrespondingDialog(long previous, long index);
    void FadeOutAnyOpenDialog();

    static OSStatus MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                     DataBrowserItemDataRef data, Boolean setValue);
    static Boolean MyItemComparison(ControlRef browser, DataBrowserItemID a, DataBrowserItemID b,
                                    DataBrowserPropertyID property);
    static void MyItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message);
    OSStatus MyGetSetItemDataRealThing(DataBrowserItemID item, DataBrowserPropertyID property,
                                       DataBrowserItemDataRef data, Boolean setValue);
    Boolean MyItemComparisonRealThing(DataBrowserItemID a, DataBrowserItemID b);
    void MyItemNotificationRealThing(DataBrowserItemID item, DataBrowserItemNotification message);

    ControlRef GetThePageList() { return pageList; }
    BaseWindow* GetOpenPage() { return openPage; }
    BaseWindow* GetOwningViewer() { return viewer; }
    WindowGroupRef GetPageGroup() { return pageGroup; }
    static const char* PageItemText(DataBrowserItemID item);

private:
    BaseWindow* MakeThePage(long index, int* slot);
    long FirstSelectedPageIndex();
    void ChoosePageFromTheList(long previous);

    BaseWindow* viewer = nullptr;
    ControlRef rootControl = nullptr;
    ControlRef placard = nullptr;
    ControlRef pageList = nullptr;
    BaseWindow* openPage = nullptr;
    long shownPageIndex = -1;
    WindowGroupRef pageGroup = nullptr;
    float fadeStep = 0.04f;
    BaseWindow* pageSlots[kNumberOfViewerPageSlots] = {};
    int changingTheSelection = 0;
};
