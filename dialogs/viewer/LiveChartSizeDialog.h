#pragma once
// The default size of a new live chart: two sizes in the grid unit and two further values.
#include "dialogs/StubbedDialog.h"

enum Viewer_GridUnit : int;

class LiveChartSizeDialog : public StubbedDialog {
public:
    LiveChartSizeDialog(BaseWindow* parent, char* title);
    LiveChartSizeDialog(BaseWindow* parent, char* title, int documentLevel);
    ~LiveChartSizeDialog() override;

    virtual void Providedata(Viewer_GridUnit unit, double a, double b, double c, double d, int inUse);
    virtual void Getdata(double* a, double* b, double* c, double* d, int* inUse);

};
