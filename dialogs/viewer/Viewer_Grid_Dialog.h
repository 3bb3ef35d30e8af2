#pragma once
// The rulers and grid of a viewer page: shown or not, unit, density, cursor position and
// colour.
#include "dialogs/StubbedDialog.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "viewer/records/ViewerGridCodes.h"

struct Viewer_GridParameters {
    int32_t gridOn = 0;
    Viewer_GridUnit unit = kGridUnitInches;
    Viewer_GridDensity density = static_cast<Viewer_GridDensity>(4);
    int32_t showCursorPosition = 0;
    RGBColor colour = {0, 0x729E, 0xFFFF};
};
void Init_ViewerGridParameters(Viewer_GridParameters* record);

class Viewer_Grid_Dialog : public StubbedDialog {
public:
    Viewer_Grid_Dialog(BaseWindow* parent, char* title, Viewer_GridParameters* record);
    ~Viewer_Grid_Dialog() override;

    virtual void FillIn_TheViewer_Grid_Parameters(Viewer_GridParameters* record);
    virtual Viewer_GridUnit GetOriginalGridUnit();
};
