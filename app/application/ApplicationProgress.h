#pragma once
// The application object's progress of long operations: the progress dialog a computation
// shows between its first and last call (only the record is kept headless), and the
// progress of loops that report through the front window's display. The layer stands on
// the dates (GlobalApplicationClass derives from it) and calls nothing above it.
#include "app/application/ApplicationDates.h"

class ApplicationProgress : public ApplicationDates {
public:
    // ---- progress of long operations
    void CreateAndDisplayProgressDialog(BaseWindow* parent, char* title, int unused);
    void SetProgressDialogProgress(int percent, char* text);
    void CloseDownProgressDialogProgress();
    const ProgressRecord& GetProgressRecord() const { return TheProgress; }
    // The progress dialog shown between the first and the last call (null headless).
    ProgressDialog* GetTheProgressDialog() { return TheProgressDialog; }
    // Progress of a loop calling once per step with the same counter, set to 0 before the
    // first step. At counter 0 the front window's progress display is taken (the hook
    // below stands for it; without one nothing is reported and the counter stays). The
    // counter then grows by one per call, and every total/100-th call (every call for a
    // total of 100 or less) reports (counter / total) and the text.
    void ActionAlert(long* counter, long total, char* text);
    void SetActionAlertProgressDisplay(ProgressDisplayHook hook) { TheProgressDisplayHook = hook; }
    ProgressDisplayHook GetActionAlertProgressDisplay() const { return TheProgressDisplayHook; }
};

// The application object's progress calls; null while no application object exists.
ApplicationProgress* TheApplicationProgress();
