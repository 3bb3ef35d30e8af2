#pragma once
// The sizes and shifts of subscripts and superscripts and the font of Greek letters
// (dialog 3610): 6 and 11 the subscript's and superscript's size (entry n: 10 n % of the
// text size), 7 and 12 their shifts (entry n: 10 (n - 1) %), 14 the Greek font. Values that
// are no multiple of 10 show as the entry below. Every item goes to the parent.
#include "dialogs/common/AttributeDialogBase.h"

class ViewerSubSuperscriptPrefDialog : public AttributeDialogBase {
public:
    ViewerSubSuperscriptPrefDialog(BaseWindow* parent, char* title);
    ~ViewerSubSuperscriptPrefDialog() override;

    // Percentages: the subscript's size and shift, then the superscript's.
    virtual void SetValues(double subSize, double subShift, double superSize, double superShift, char* greekFont);
    // greekFont holds at least 128 bytes.
    virtual void GetValues(double* subSize, double* subShift, double* superSize, double* superShift, char* greekFont);
};
