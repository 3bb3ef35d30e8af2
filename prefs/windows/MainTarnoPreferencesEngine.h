#pragma once
// The "Preferences" window: a tree of setting pages on the left (items 1 to 32 of the
// list, page index = item - 1) and the chosen page's own dialog faded in beside the
// window, one pixel right of its content and level with its top. The window and its page
// form one window group (they move, layer and activate together), so working in the page
// never deactivates the window.
//
// The application pages (items 1 to 19) edit the application's defaults; the "Document
// Settings" pages (items 20 to 32) edit the viewer that was in front when the window
// opened and are offered only with such a viewer. A page's OK reaches
// MovableModalDialogWasHit, which has the application commit it and schedule the
// close-down; the close-down fades the page out and clears the list's selection. The
// grid page and the document-level export page are taken over whenever they close.
//
// Fades run to completion inside the handler that starts them, 25 steps each way with no
// pause: in from 0.01 up to exactly 1.0, out from 1.0 down to exactly 0. A page that
// cannot be made is deleted at once, leaves its slot empty and opens nothing; the list
// stays usable.
//
// The transparency slider makes the window and its page see-through while it is held
// (with Shift also the target viewer); releasing it makes all three opaque again.
#include "prefs/windows/PreferencePageList.h"
#include "prefs/windows/PreferencePageWindow.h"

inline constexpr short kPreferencesWindowID = 1602;

// The page slots, in the order GetDialogPointers hands them out. The kinds this window
// never creates stay null.
enum PreferencePageSlot : int {
    kGeneralPageSlot = 0,
    kUnicodePageSlot,
    kWorkSheetPageSlot,
    kDataBasePageSlot,
    kDataManipPageSlot,
    kLiveChartSizePageSlot,
    kQuartzPageSlot,
    kGridPageSlot,
    kSubSuperscriptPageSlot,
    kViewerExportPageSlot,
    kAxis2DPageSlot,
    kMatrixScatterPageSlot,
    kTernaryPageSlot,
    kStructuralPageSlot,
    kPolarPageSlot,
    kClusterPageSlot,
    kSpiderPageSlot,
    kThreeDPageSlot,
    kBarSeriesPageSlot,
    kMosaicPageSlot,
    kPiePageSlot,
    kSecondSpiderPageSlot,
    kThirdSpiderPageSlot,
    kSecondStructPageSlot,
    kNumberOfPreferencePageSlots
};

// The alpha of fade step k (1 to 25) in and out: 0.01 + 0.04k capped at 1.0, and
// 1.0 - 0.04k floored at 0. Both reach their end exactly on step 25.
inline constexpr int kPreferenceFadeSteps = 25;
float PreferencesFadeInAlpha(int step);
float PreferencesFadeOutAlpha(int step);

class MainTarnoPreferencesEngine : public PreferencePageWindow {
public:
    // *status: on entry 1 when viewer is the target viewer (else viewer is ignored); on
    // return 1 on success, 0 on failure. The caller shows the window.
    MainTarnoPreferencesEngine(int* status, BaseWindow* viewer);
    ~MainTarnoPreferencesEngine() override;

    int OKToCloseTheWindow() override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void HandleMouseWheelAxisY(int, int, int, int, int) override {}
    void HandleMouseWheelAxisX(int, int, int, int, int) override {}
    void MovableModalDialogWasHit(short item) override;
    void CloseDownYourMovableModalDialog() override;
    void RespondToLiveResize(EventRef event) override;
    void Idle() override;

    int GetTheLevelOfThePreferenceEngine() { return level; }
    int WasViewerFronttWindowOnEntry() { return viewerFlag; }
    // The 24 page slots, in PreferencePageSlot order.
    void GetDialogPointers(BaseWindow* slots[kNumberOfPreferencePageSlots]);
    void AViewerHasComeToFront() { viewerFlag = 1; }
    void AViewerHasBeenMovedAwayFromFront() {}
    void FadeInCorrespondingDialog(long previous, long index) override;
    void FadeOutAnyOpenDialog();
    void AlphaScrollBarAction(ControlRef control, ControlPartCode part);
    static void AlphaScrollBarActionCallback(ControlRef control, ControlPartCode part);

    // The list's callbacks, reached through the list's reference.
    OSStatus MyGetSetItemDataRealThing(DataBrowserItemID item, DataBrowserPropertyID property,
                                       DataBrowserItemDataRef data, Boolean setValue) override;
    void MyItemNotificationRealThing(DataBrowserItemID item, DataBrowserItemNotification message) override;

    ControlRef GetTheTransparencySlider() { return slider; }
    ControlRef GetTheTransparencyLabel() { return sliderLabel; }
    BaseWindow* GetTargetViewer() { return targetViewer; }
    long GetCurrentPageIndex() { return shownPageIndex; }
    // The text of a page item ("General", ...), empty for none.
    static const char* PageItemText(DataBrowserItemID item);

protected:
    int IgnoresInput() override;
    void HandleClickOnControl(ControlRef control, Point local, EventModifiers modifiers) override;

private:
    int BuildThePageList();
    BaseWindow* MakeThePage(long index, int* slot);
    void EndTransparency();

    ControlRef slider = nullptr;
    ControlRef sliderLabel = nullptr;
    int32_t level = 1;
    int32_t viewerFlag = 0;
    BaseWindow* targetViewer = nullptr;
    BaseWindow* pageSlots[kNumberOfPreferencePageSlots] = {};
};
