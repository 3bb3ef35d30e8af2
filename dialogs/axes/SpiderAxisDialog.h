#pragma once
// The axes of the multi-variable charts: the spider (radar) chart and the preference pages
// (kind 0), the multi-line multi-variable charts (kind 1, with or without the separator
// pane) and the dot-combination charts (kind 2, resource 1625, with a typed value range).
// Three panes: axes, backdrop or separator (the value range in kind 2), text.
//
// The dialog edits a working copy of the record and keeps the record as installed: Cancel
// puts the copy back. In kind 2 the viewer hands it the chart's value range; OK refuses a
// typed range the chart cannot use (a maximum not above the minimum, a step not above 1 %
// of the range, a text that is no number), naming the rule, and the dialog stays open.
#include "dialogs/common/AttributeDialogBase.h"
#include "graphics/axes/records/SpiderAxisProperty.h"

class SpiderAxisDialog : public AttributeDialogBase {
public:
    // The radar chart's own (kind 0, mode 0).
    SpiderAxisDialog(BaseWindow* parent, char* title);
    // Kind 0 in the retain-overrides mode given: 1 application or viewer defaults, 2 a
    // document's with the retain box. The slider and Apply are not shown.
    SpiderAxisDialog(BaseWindow* parent, char* title, int mode);
    // The multi-line charts (kind 1): form 2 without the separator pane; the first number is
    // not used.
    SpiderAxisDialog(BaseWindow* parent, char* title, int a, int form);
    // The dot-combination charts (kind 2); the numbers are not used.
    SpiderAxisDialog(BaseWindow* parent, char* title, int a, int b, int c);
    ~SpiderAxisDialog() override;

    // The chart's value range, shown in items 35, 13 and 57.
    virtual void ProvideExtemalValues(double minimum, double maximum, double step);
    // The typed range when it can be used, else (and after Cancel) the provided one; a typed
    // range refused here sets the working record's user scale to -1.
    void GetExtremalValues(double* minimum, double* maximum, double* step);
    virtual void InstallAxisProperty(SpiderAxisProperty* axes);
    virtual void GetAxisProperty(SpiderAxisProperty* axes);
    int ShouldWeRetainOverides() override;

    int GetKind() const { return kind; }
    const SpiderAxisProperty& GetWorkingRecord() const { return working; }

protected:
    int ApplyItemHit(short item) override;
    int CheckThatValuesAreOK() override;

private:
    SpiderAxisDialog(short dialogID, BaseWindow* parent, const char* title, int kind, int mode, int form,
                     bool preferenceForm);
    // 1 with the typed range when it can be used; else 0 with the rule it breaks.
    int ReadTypedExtremes(double* minimum, double* maximum, double* step, const char** message,
                          const char** explanation);

    int kind = 0;
    SpiderAxisProperty working{};
    SpiderAxisProperty restore{};
    int lastHit = -1;
    bool typedExtremes = false;
    double provided[3] = {0, 100, 10};
};
