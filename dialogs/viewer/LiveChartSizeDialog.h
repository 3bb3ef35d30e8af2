#pragma once
// The default size of a new live chart: two sizes in the grid unit and two further values.
#include "app/window/BaseDialog.h"

enum Viewer_GridUnit : int;

class LiveChartSizeDialog : public BaseDialog {
public:
    LiveChartSizeDialog(BaseWindow* parent, char* title);
    LiveChartSizeDialog(BaseWindow* parent, char* title, int documentLevel);
    ~LiveChartSizeDialog() override;

    virtual void Providedata(Viewer_GridUnit unit, double a, double b, double c, double d, int inUse);
    virtual void Getdata(double* a, double* b, double* c, double* d, int* inUse);

private:
    // What the dialog was given, which it gives back while the user changes nothing.
    double values[4] = {};
    int valueInUse = 0;
    bool given = false;   // nothing is given back before something was handed in
};
