#pragma once
// The older form of the single-variable axis dialog (dialog 1015): the same copy, list and
// mirror into the opposite axis as the newer form, with fewer controls and other item
// numbers. Ranges are always numbers; the label angle is a pop-up (90 or 0 degrees); the
// offsets are sliders biased to stay positive (axis offset + 1, title and label offsets
// + 101), whose values show beside them; keys are the framework's (Return is OK, Escape
// Cancel); the check at OK applies the step test on every scale.
#include "dialogs/axes2d/Axis2DDialogNewMachOSingleVariable.h"

class Axis2DDialogForSingleVariable : public Axis2DDialogNewMachOSingleVariable {
public:
    static constexpr short kOlderDialogID = 1015;
    static constexpr short kOlderListItem = 89;   // inserted after item 88

    // A null title keeps "Set Parameters for Matrix Scatter Axes".
    Axis2DDialogForSingleVariable(BaseWindow* parent, char* title);

    int CheckThatValuesAreOK() override;
    void EnableTheStuff(int on);
    void Draw() override;

protected:
    int ApplyItemHit(short item) override;
    int FillTheControls() override;
    void FillTheRangeTexts() override;

private:
    void ChangeTheOlderScale();
};
