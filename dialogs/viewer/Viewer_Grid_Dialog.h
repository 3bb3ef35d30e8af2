#pragma once
// The rulers and grid of a viewer page: shown or not, unit, density, cursor position and
// colour.
#include "dialogs/common/AttributeDialogBase.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "viewer/records/ViewerGridCodes.h"

struct Viewer_GridParameters {
    int32_t gridOn = 0;
    Viewer_GridUnit unit = kGridUnitInches;
    Viewer_GridDensity density = static_cast<Viewer_GridDensity>(4);
    int32_t showCursorPosition = 0;
    RGBColor colour = {0xAAAA, 0x2222, 0x2222};
};
// The initial record: no grid, inches, 4 divisions, no cursor position, a dark red grid.
void Init_ViewerGridParameters(Viewer_GridParameters* record);

// Dialog 3210 on a copy of the record (the caller's is never touched): 5 the divisions
// (entry n is n), 6 the grid colour, 8 the unit (1 inches, 2 centimetres, 3 any other), 9
// show the cursor position. Every hit goes to the parent; without one, OK and Cancel close
// the dialog through the application.
class Viewer_Grid_Dialog : public AttributeDialogBase {
public:
    Viewer_Grid_Dialog(BaseWindow* parent, char* title, Viewer_GridParameters* record);
    ~Viewer_Grid_Dialog() override;

    // The edited record, whole.
    virtual void FillIn_TheViewer_Grid_Parameters(Viewer_GridParameters* record);
    // The unit as stored when the dialog opened (not the pop-up's reading of it).
    virtual Viewer_GridUnit GetOriginalGridUnit();

protected:
    int ApplyItemHit(short item) override;

private:
    Viewer_GridParameters grid{};
    Viewer_GridUnit openingUnit = kGridUnitInches;
};
