#pragma once
// The anti-aliasing choice of Quartz drawing (check box 4 switches anti-aliasing off), at
// three levels: the application's (the Preferences window's "Quartz Options" page), one
// viewer document's (its "Document Settings" page, the viewer as target) and a window's
// own (the viewer settings window and the viewer's Quartz command, the parent as target).
// OK turns Quartz drawing on for the level it edits and stores the choice; Cancel changes
// nothing. Every item goes to the parent; a parentless dialog schedules its own
// close-down for OK and Cancel.
#include "app/window/BaseDialog.h"

inline constexpr short kQuartzSettingsDialogID = 3520;

class QuartzVsQDDialog : public BaseDialog {
public:
    // Application level (the int is not consulted).
    QuartzVsQDDialog(BaseWindow* parent, char* title, int applicationLevel);
    // Window level: the parent's setting (the application's without a parent).
    QuartzVsQDDialog(BaseWindow* parent, char* title);
    // Window level for the target (the parent when the target is null).
    QuartzVsQDDialog(BaseWindow* parent, char* title, BaseWindow* target);
    ~QuartzVsQDDialog() override;

    void HandleItemHit(short item) override;

    int IsAtApplicationLevel() const { return applicationLevel; }
    BaseWindow* GetTargetWindow() const { return targetWindow; }
    int GetAntiAliasingOffState() const { return antiAliasingOff; }

private:
    void Prepare(char* title, int initialState);

    BaseWindow* targetWindow = nullptr;
    int32_t applicationLevel = 0;
    uint8_t antiAliasingOff = 0;
};
