#pragma once
// The application object's event loop (app/loop, app/services, app/responders,
// palettes/buttons): the sleep handed to WaitNextEvent, the idle and animation timers and the
// requests the idle tick serves, the remembered dialog positions and the viewer's rectangle-
// copy state, the tracked header buttons, and the Carbon responders' state (modifiers, the
// Dock update stack, the sliders' value tags). The layer stands on the data views' notices
// and calls nothing above it, so a file that uses it alone includes this header and reaches
// the object through TheApplicationEventLoop().
#include "app/application/ApplicationDataViews.h"

class ApplicationEventLoop : public ApplicationDataViews {
public:
    // ---- event loop and timers
    // The sleep handed to WaitNextEvent: no time-out, since periodic work lives on timers.
    uint32_t GetTheSleepTime() { return 0x7FFFFFFF; }
    // The mouse-moved region: the names-and-clicks layer (ApplicationNamesAndClicks.h).
    // The idle timer: installed by the constructor, re-installed when the caret time changes.
    int InstallTheIdleEventTimer();
    void RemoveTheIdleEventTimer();
    // The generic animation timer of one window.
    void StartAnimationTimer(BaseWindow* window, double seconds);
    void StopAnimationTimer();
    int IsAnAnimationRunning() { return TheGenericAnimationTimer != nullptr; }
    void RespondToAnimationTimer();
    void AnimateThisWindowToThisPositionAfterMainAnimation(WindowRef window, long h, long v);
    int GetResizeAnimationMode() const { return TheResizeAnimationMode; }
    void PropageAxisPropertiesDownTheChain(AxisProperty* property, BaseWindow* window, int target);
    // Requests served by the next idle tick.
    void RequestDockUpdateFinishedOnIdle() { TheIdleDockUpdateFinished = 1; }
    // The "Name of New Plot" dialog opens at the global point (its window's top-left).
    void RequestNameOfNewPlotDialogOnIdle(Point where)
    {
        TheNameOfNewPlotPosition = where;
        TheIdleNameOfNewPlotRequested = 1;
    }
    BaseWindow* GetTheNameOfNewPlotDialog() { return TheApplicationDialogs[kSpiderPlotNameRow]; }
    void ForgetTheNameOfNewPlotDialog() { TheApplicationDialogs[kSpiderPlotNameRow] = nullptr; }
    void RequestSpiderDefinitionsReloadOnIdle() { TheIdleSpiderDefinitionsChanged = 1; }
    void RequestSliderRedrawOnIdle();
    void SetMessageListerPending(int pending) { TheMessageListerPending = pending ? 1 : 0; }
    // Whether the loop is inside an event's handling.
    void SetEventIsBeingProcessed(int on) { TheEventIsBeingProcessed = on ? 1 : 0; }
    int IsEventBeingProcessed() const { return TheEventIsBeingProcessed; }
    // The appearance notices and the disk event ask nothing of the application.
    void AppearanceChanged() {}
    void SysFontChanged() {}
    void SmallSysFontChanged() {}
    void ViewsFontChanged() {}
    void HandleDiskInsert(EventRecord*) {}
    // The application's own 'BXev' events. The generic message is answered without looking
    // at it.
    OSStatus RespondToGenericTarnoMessageEvent(const AppleEvent*, AppleEvent*, SRefCon) { return 0; }
    void ReInstallTheIdleEventTimer();

    // ---- window positions, the viewer's states and unserved input (app/services).
    // Where an application-modal dialog with an identifier stands, remembered for the
    // session by its identifier; restoring moves it back there (its size stays).
    void SeeIfWeShouldStoreWindowPosition(void* window);
    void SeeIfWeShouldRestoreWindowPosition(void* window);
    int IsTheViewerIsInCopyOrExportFromRectangleState() { return TheRectangleCopyState; }
    void SetViewerCopyOrExportFromRectangleState(char state) { TheRectangleCopyState = static_cast<int8_t>(state); }
    // The chart gallery's last category and its second remembered value (-1: none).
    long GetLastUsedCategoryForChartGallery(long* second)
    {
        if (second) *second = TheChartGalleryMemory[1];
        return TheChartGalleryMemory[0];
    }
    void SetLastUsedCategoryForChartGallery(long category, long second)
    {
        TheChartGalleryMemory[0] = category;
        TheChartGalleryMemory[1] = second;
    }
    // A command no window served: a beep, and not handled.
    OSStatus HandleCommandWindowDidNotService(EventHandlerCallRef callRef, EventRef event);

    // ---- tracked header buttons (palettes/buttons): each is called on a mouse-down,
    // shows the pressed look at once, follows the mouse until the release and answers 1
    // when the click counts. look: 0 on, 1 off. band 1 (row buttons) or 0 (column
    // buttons): leaving the button along its row or column of buttons counts at once.
    int TriggerButtonClicked(Point where, Rect* button);
    int TriggerWithRightIntButtonClickedCont(Point where, Rect* button, long number, int band, int look);
    int TriggerWithCenteredIntButtonClickedCont(Point where, Rect* button, long number, int band, int look);
    int ActivePassiveButtonClicked(Point where, Rect* button, int active, int kind);
    // The row parameters a worksheet's contextual menu copies and pastes.
    // (made on first use where start-up did not make it).
    ObjectParameters* GetTheObjectParametersUsedForGlobalCopyAndPaste();
    // A new column with the factory settings, owned by the caller.
    StratigraphicDiagramColumnDescription* CreateStratigraphicDiagramColumnDescription(int numeric, int variableType);
    void GetOptimalPrinterResolution(PMPrinter printer, double* horizontal, double* vertical);

    // ---- Carbon responders (app/responders). The modifier and wheel events go to the
    // front non-floating window's object; the event counts as handled (noErr) either way.
    // The modifiers at the last change, and whether any of Command, Shift, Option and
    // Control was down then.
    uint32_t GetTheCurrentKeyModifiers() const { return static_cast<uint32_t>(TheModifierState[0]); }
    int AreTheModifierKeysDown() const { return TheModifierState[1]; }
    // The idle turn after the update: the stack goes (logged when none or not empty).
    void DeleteTheDockUpdateStack();
    // Requests waiting for the Dock timer (-1: no stack), and the timer (null: none).
    int GetNumberOfWindowsWaitingForDockUpdate() const;
    EventLoopTimerRef GetTheDockUpdateTimer() const { return TheDockUpdateTimer; }
    void AllowHelpTagsOnDFPSlider(int value) { TheSliderRedrawPending = value; }
    void ShowDFPSliderRealWorldValue(int slider, char* text);
    OSStatus RespondToWindowUpdateInDock();
    // The value tags of the palette's decimal sliders while one is dragged; the idle turn
    // clears them a while after the last drawing.
    void TheFrontWindowNeedsUpdateAfterHardwareDrawingCompleted() { RequestSliderRedrawOnIdle(); }
};

// The application object's event loop; null while no application object exists.
ApplicationEventLoop* TheApplicationEventLoop();
