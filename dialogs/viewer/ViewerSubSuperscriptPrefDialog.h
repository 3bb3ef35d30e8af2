#pragma once
// The sizes and offsets of subscripts and superscripts and the Greek (symbol) font.
#include "dialogs/StubbedDialog.h"

class ViewerSubSuperscriptPrefDialog : public StubbedDialog {
public:
    ViewerSubSuperscriptPrefDialog(BaseWindow* parent, char* title);
    ~ViewerSubSuperscriptPrefDialog() override;

    virtual void SetValues(double subSize, double superSize, double subOffset, double superOffset, char* greekFont);
    // greekFont holds at least 128 bytes.
    virtual void GetValues(double* subSize, double* superSize, double* subOffset, double* superOffset,
                           char* greekFont);

};
