#pragma once
// The lower-left corner, steps and cell counts of a grid of polygons to append.
//
// Until the dialog is built it makes no window (WasWindowCreationSuccessful answers 0),
// so its opener logs the failure and deletes it; its getters answer 0 or null.
#include "app/window/BaseDialog.h"

class GetGridParametersForWorksHeet : public BaseDialog {
public:
    GetGridParametersForWorksHeet(BaseWindow* parent);
    ~GetGridParametersForWorksHeet() override;
    int GetGridParameters(double* x0, double* dx, long* nx, double* y0, double* dy, long* ny);
};
