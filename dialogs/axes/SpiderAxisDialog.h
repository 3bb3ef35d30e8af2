#pragma once
// The data-independent settings of spider plot axes.
#include "dialogs/StubbedDialog.h"

struct SpiderAxisProperty;

class SpiderAxisDialog : public StubbedDialog {
public:
    // mode 1 edits application defaults, 2 a viewer's.
    SpiderAxisDialog(BaseWindow* parent, char* title, int mode);
    ~SpiderAxisDialog() override;

    virtual void InstallAxisProperty(SpiderAxisProperty* axes);
    virtual void GetAxisProperty(SpiderAxisProperty* axes);
    virtual int ShouldWeRetainOverides();
};
