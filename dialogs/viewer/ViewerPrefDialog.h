#pragma once
// The export and clipboard settings of viewers (dialog 3602): 5 the clipboard resolution,
// 10 the export resolution (entries 72, 150, 300, 450, 600 and 1200 dpi), 11 the export
// format (entry 2 PDF, entry 3 a bitmap image; entry 1, PICT, never chosen), 12 the
// program exported files open with, 15 the margin around charts in percent. Every item
// goes to the parent.
#include "dialogs/common/AttributeDialogBase.h"

class ViewerPrefDialog : public AttributeDialogBase {
public:
    ViewerPrefDialog(BaseWindow* parent, char* title);
    ~ViewerPrefDialog() override;

    // format: 1 PICT (shown as PDF), 2 image (its resolution held to 300 dpi), 3 PDF. The
    // second and sixth values are not used; the margin is kept for a typed one that is no
    // number from 0 to 100.
    virtual void SetValues(int clipboardResolution, int other, int exportResolution, int format, int creator, int quartz,
                           double margin);
    // Nothing is written through `other`.
    virtual void GetValues(int* clipboardResolution, int* other, int* exportResolution, int* format, int* creator,
                           double* margin);

protected:
    int ApplyItemHit(short item) override;
    // OK is refused with an alert while the margin field holds no number from 0 to 100, so
    // a mistyped margin is neither dropped in silence nor taken.
    int CheckThatValuesAreOK() override;

private:
    void FollowTheFormat();
    // The margin field's number, when it is one from 0 to 100.
    bool TypedMarginIsUsable(double* value);
    double margin = 0;
};
