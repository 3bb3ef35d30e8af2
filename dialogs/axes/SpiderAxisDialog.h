#pragma once
// The data-independent settings of spider plot axes.
#include "dialogs/StubbedDialog.h"

struct SpiderAxisProperty;

class SpiderAxisDialog : public StubbedDialog {
public:
    // mode 1 edits application defaults, 2 a viewer's.
    SpiderAxisDialog(BaseWindow* parent, char* title, int mode);
    // A chart's own, with its variant numbers.
    SpiderAxisDialog(BaseWindow* parent, char* title);
    SpiderAxisDialog(BaseWindow* parent, char* title, int a, int b);
    SpiderAxisDialog(BaseWindow* parent, char* title, int a, int b, int c);
    virtual void ProvideExtemalValues(double a, double b, double c);
    ~SpiderAxisDialog() override;

    virtual void InstallAxisProperty(SpiderAxisProperty* axes);
    virtual void GetAxisProperty(SpiderAxisProperty* axes);
    virtual int ShouldWeRetainOverides();
};
