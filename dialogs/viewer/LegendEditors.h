#pragma once
// The transparency editor of a three-dimensional chart (dialog 4050): one percentage, 0
// opaque to 100 fully transparent, on slider 3, for the X-Y plane of the 3-D contour charts
// or one variable of the 3-D histogram. Every item goes to the viewer, which stores the
// slider's value at each slider hit and at OK and restores its own at Cancel.
#include "dialogs/common/AttributeDialogBase.h"

class TransparencyDialog : public AttributeDialogBase {
public:
    TransparencyDialog(BaseWindow* parent, int percentage, char* title);
    ~TransparencyDialog() override;
    // The slider's value; 0 without the slider.
    int GetTransparencyValue();

protected:
    // A value typed beside the slider counts as a slider hit.
    int ApplyItemHit(short item) override { return item == 5 ? 3 : item; }
};
