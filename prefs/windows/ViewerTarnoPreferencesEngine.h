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
#include "prefs/windows/PreferencePageWindow.h"

inline constexpr int kNumberOfViewerPageSlots = 15;

class ViewerTarnoPreferencesEngine : public PreferencePageWindow {
public:
    // *status: 1 on success, 0 on failure; the viewer shows the window.
    ViewerTarnoPreferencesEngine(BaseWindow* viewer, int* status);
    ~ViewerTarnoPreferencesEngine() override;

    int OKToCloseTheWindow() override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void MovableModalDialogWasHit(short item) override;
    void CloseDownYourMovableModalDialog() override;
    void RespondToLiveResize(EventRef event) override;

    void FadeInCorrespondingDialog(long previous, long index) override;
    void FadeOutAnyOpenDialog();

    OSStatus MyGetSetItemDataRealThing(DataBrowserItemID item, DataBrowserPropertyID property,
                                       DataBrowserItemDataRef data, Boolean setValue) override;
    void MyItemNotificationRealThing(DataBrowserItemID item, DataBrowserItemNotification message) override;

    BaseWindow* GetOwningViewer() { return viewer; }
    static const char* PageItemText(DataBrowserItemID item);

private:
    BaseWindow* MakeThePage(long index, int* slot);

    BaseWindow* viewer = nullptr;
    BaseWindow* pageSlots[kNumberOfViewerPageSlots] = {};
};
