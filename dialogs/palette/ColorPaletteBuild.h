#pragma once
// The colour-palette builder: edits 256 colours and, with flag 10, the values of a
// variable's data that each colour stands for.
//
// Until the dialog is built it is made without a window: it keeps its title, the palette
// it was handed, its flag and variable, the 256 values and defined flags its opener fills
// in, and the place it was moved to, and reports a port of 300 x 200, so that its openers
// keep it in their slots and tests see which editor opened where with what. Nothing is
// edited: the changed palette is null and the number of levels 0.
#include "app/window/BaseDialog.h"

#include <string>

class ColorPaletteBuild : public BaseDialog {
public:
    ColorPaletteBuild(BaseWindow* parent, char* title, RGBColor* palette);
    ~ColorPaletteBuild() override;
    int WasWindowCreationSuccessful() override { return 1; }
    void GetWindowRect(Rect* rect) override;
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
    // The window's top-left in global coordinates.
    void MoveTo(Point topLeft) { position = topLeft; }

    std::string title;
    RGBColor* palette = nullptr;   // not owned
    long flag = 0;
    long variable = -1;
    double mappings[256] = {};
    unsigned char defined[256] = {};
    int mappingsUpdated = 0;       // how often UpdateMappings took the values up
    Point position{0, 0};
};
