#pragma once
// The colour-palette builder: edits 256 colours and, with flag 10, the values of a
// variable's data that each colour stands for.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class ColorPaletteBuild : public BaseDialog {
public:
    ColorPaletteBuild(BaseWindow* parent, char* title, RGBColor* palette);
    ~ColorPaletteBuild() override;
    long GetFlag();
    void SetFlag(long flag);
    // The edited 256 colours.
    RGBColor* GetPointerToTheChangedPalette();
    // The value of each of the 256 colours.
    double* GetPaletteToDFPMappings();
    void SetVariableIndexInVirt(long variable);
    long GetVariableIndexInVirt();
    // The number of colour levels chosen, 2 to 256.
    int GetNumLevels2_256();
    // The defined flag of each colour's value; the values are taken up by UpdateMappings.
    unsigned char* GetPaletteToDFPMappingsDefinedPoints();
    void UpdateMappings();
};
