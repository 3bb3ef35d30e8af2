#pragma once
// The sizes and offsets of subscripts and superscripts and the Greek (symbol) font.
#include "app/window/BaseDialog.h"

class ViewerSubSuperscriptPrefDialog : public BaseDialog {
public:
    ViewerSubSuperscriptPrefDialog(BaseWindow* parent, char* title);
    ~ViewerSubSuperscriptPrefDialog() override;

    virtual void SetValues(double subSize, double superSize, double subOffset, double superOffset, char* greekFont);
    // greekFont holds at least 128 bytes.
    virtual void GetValues(double* subSize, double* superSize, double* subOffset, double* superOffset,
                           char* greekFont);

private:
    // What the dialog was given, which it gives back while the user changes nothing.
    double values[4] = {};
    char font[128] = {};
    bool given = false;   // nothing is given back before something was handed in
};
