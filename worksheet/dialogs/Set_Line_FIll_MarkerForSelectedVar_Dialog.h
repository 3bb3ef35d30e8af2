#pragma once
// The line, fill and marker look of the selected columns: the user ticks which of nine
// look properties to apply and chooses their values; on OK the worksheet window writes the
// ticked ones into every selected variable (BXVirtualDataBase::SetTheVariablesGraphicProperties)
// and switches the variables' own look on or off as box 43 says.
//
// A sheet of the worksheet window titled "Properties for Variable: " and the given title.
// Each apply box enables its control and the control's label; boxes toggle on their hit and
// every hit goes on to the worksheet window.
#include "worksheet/dialogs/look/VariableLookControls.h"

inline constexpr short kLineFillMarkerDialogID = 506;

class Set_Line_FIll_MarkerForSelectedVar_Dialog : public VariableLookDialog {
public:
    // `allHaveOwnProperties` non-zero: every selected variable already has its own look
    // switched on, and box 43 starts checked.
    Set_Line_FIll_MarkerForSelectedVar_Dialog(BaseWindow* parent, char* title, int allHaveOwnProperties);
    ~Set_Line_FIll_MarkerForSelectedVar_Dialog() override;

    // The ten apply flags (byte 0 always 1, bytes 1 to 9 the apply boxes in the order line
    // thickness, line type, line colour, use fill, fill colour, fill pattern, marker colour,
    // marker, marker size), the look-on byte (box 43) and the look; use pattern is 1 exactly
    // when the fill pattern is applied.
    void FillInResult(char* flags, char* defined, VariableGraphicsProperties* look);

    void HandleClick(EventRecord& event) override;
    void HandleItemHit(short item) override;

private:
    // Each control (and its label) enabled exactly when its apply box is on.
    void EnableTheAppliedControls();
};
