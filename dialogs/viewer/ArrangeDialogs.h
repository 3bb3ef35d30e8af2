#pragma once
// The dialogs of the viewer's arrange commands: aligning the selection with itself or with
// the page grid, and scaling it by a percentage. Each keeps the answers its user gave; the
// viewer reads them when the dialog is confirmed.
#include "dialogs/StubbedDialog.h"

class AlignObjectsDialog : public StubbedDialog {
public:
    AlignObjectsDialog(BaseWindow* parent, char* title);
    ~AlignObjectsDialog() override;
    int WasWindowCreationSuccessful() override { return 1; }
    // 0 when both groups are set to none; else vertical 1 tops, 2 centres, 3 bottoms and
    // horizontal 1 left edges, 2 centres, 3 right edges (0 for a group set to none).
    virtual int AnyAlignment(int* vertical, int* horizontal);
    int vertical = 0, horizontal = 0;
};

class AlignToGridDialog : public StubbedDialog {
public:
    AlignToGridDialog(BaseWindow* parent, char* title);
    ~AlignToGridDialog() override;
    int WasWindowCreationSuccessful() override { return 1; }
    // 0 when both groups are set to none; else 1 for each edge whose box is on.
    virtual int AnyAlignment(int* top, int* bottom, int* left, int* right);
    int edges[4] = {0, 0, 0, 0};   // top, bottom, left, right
};

class ScaleByPercentDialog : public StubbedDialog {
public:
    ScaleByPercentDialog(BaseWindow* parent, char* title);
    ~ScaleByPercentDialog() override;
    int WasWindowCreationSuccessful() override { return 1; }
    // The horizontal and vertical percentages as typed.
    virtual void GetXYScalings(double* x, double* y);
    double percent[2] = {100.0, 100.0};
};
