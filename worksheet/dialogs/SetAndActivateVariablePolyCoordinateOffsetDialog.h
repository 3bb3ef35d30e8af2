#pragma once
// The X and Y offsets of coordinate columns and whether they apply.
#include "worksheet/dialogs/columns/ColumnSheetDialog.h"

inline constexpr short kPolygonOffsetDialogID = 526;

class SetAndActivateVariablePolyCoordinateOffsetDialog : public ColumnSheetDialog {
public:
    SetAndActivateVariablePolyCoordinateOffsetDialog(BaseWindow* parent);
    // OK with a ticked offset that is neither empty nor a number is refused with an alert;
    // the dialog stays open and the hit is not handed on.
    void HandleItemHit(short item) override;
    void SetTheSettings(int apply, double x, double y);
    // Mode (2 apply, 3 do not), the offsets (an empty field is 0), and whether each is set;
    // answers setY.
    int GetTheSettings(int* apply, double* x, double* y, int* xGiven, int* yGiven);
    void EnableDisableAsRequired();

private:
    void FollowTheClick() override { EnableDisableAsRequired(); }
};
