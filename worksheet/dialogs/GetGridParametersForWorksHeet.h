#pragma once
// The lower-left corner, steps and cell counts of a grid of polygons to append.
#include "worksheet/dialogs/columns/ColumnSheetDialog.h"

inline constexpr short kGridParametersDialogID = 531;

class GetGridParametersForWorksHeet : public ColumnSheetDialog {
public:
    GetGridParametersForWorksHeet(BaseWindow* parent);
    // OK is refused (with an alert naming the field, the dialog staying open) unless the
    // values describe a grid the worksheet can hold; every other hit goes to the parent.
    void HandleItemHit(short item) override;
    // The origins and steps (the undefined value for a text that is not a number) and
    // the counts (0 when nothing is read); 1.
    int GetGridParameters(double* x0, double* dx, long* nx, double* y0, double* dy, long* ny);
    // 0 with the alert shown when the values describe no grid the worksheet can hold.
    int AreTheGridParametersUsable();
};
