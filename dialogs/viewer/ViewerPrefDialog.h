#pragma once
// The export and clipboard settings of viewers.
#include "dialogs/StubbedDialog.h"

class ViewerPrefDialog : public StubbedDialog {
public:
    ViewerPrefDialog(BaseWindow* parent, char* title);
    ~ViewerPrefDialog() override;

    virtual void SetValues(int a, int b, int c, int d, int e, int quartz, double number);
    virtual void GetValues(int* a, int* b, int* c, int* d, int* e, double* number);
};
