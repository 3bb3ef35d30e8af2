#pragma once
// The data-independent settings of cluster (dendrogram) plot axes.
#include "dialogs/StubbedDialog.h"

class AxisProperty;

class ClusterAxisDialog : public StubbedDialog {
public:
    ClusterAxisDialog(BaseWindow* parent, char* title, int mode);
    // A chart's own.
    ClusterAxisDialog(BaseWindow* parent, char* title);
    virtual void SetupTheClusterDialogForOrientation(int orientation);
    ~ClusterAxisDialog() override;

    virtual void DisableValueInput();
    virtual void InstallAxisObject(AxisProperty* axes, int retain);
    virtual void InstallDendogramSpecifics(int lineSetting, RGBColor* colour, void* font);
    virtual int FillInTheModifiedAxisProperty(AxisProperty* axes);
};
