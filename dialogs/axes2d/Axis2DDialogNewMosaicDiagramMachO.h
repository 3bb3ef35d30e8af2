#pragma once
// The data-independent settings of mosaic and parquet diagram axes.
#include "dialogs/StubbedDialog.h"

class AxisProperty;

class Axis2DDialogNewMosaicDiagramMachO : public StubbedDialog {
public:
    Axis2DDialogNewMosaicDiagramMachO(BaseWindow* parent, char* title, int mode);
    Axis2DDialogNewMosaicDiagramMachO(BaseWindow* parent, char* title);
    ~Axis2DDialogNewMosaicDiagramMachO() override;

    virtual void InstallAxisObject(AxisProperty* axes, int retain);
    virtual void SetAxisInDisableAdornmentState(int state);
};
