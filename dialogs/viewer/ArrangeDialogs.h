#pragma once
// The sheets of the viewer's arrange commands: aligning the selection with itself (523) or
// with the page grid (524), and scaling it by percentages (525). Each reads its answers from
// its controls; item 3 of each is the transparency slider; every item goes to the viewer,
// which reads the answer at OK.
#include "dialogs/common/AttributeDialogBase.h"

class AlignObjectsDialog : public AttributeDialogBase {
public:
    AlignObjectsDialog(BaseWindow* parent, char* title);
    ~AlignObjectsDialog() override;
    // 0 when both groups are set to none; else vertical 1 tops, 2 centres, 3 bottoms and
    // horizontal 1 left edges, 2 centres, 3 right edges (0 for a group set to none).
    virtual int AnyAlignment(int* vertical, int* horizontal);

protected:
    int ApplyItemHit(short item) override;
};

class AlignToGridDialog : public AttributeDialogBase {
public:
    AlignToGridDialog(BaseWindow* parent, char* title);
    ~AlignToGridDialog() override;
    // 0 when both none boxes are on; else 1 for each edge whose box is on.
    virtual int AnyAlignment(int* top, int* bottom, int* left, int* right);

protected:
    int ApplyItemHit(short item) override;
};

class ScaleByPercentDialog : public AttributeDialogBase {
public:
    ScaleByPercentDialog(BaseWindow* parent, char* title);
    ~ScaleByPercentDialog() override;
    // The two percentages as typed (the user's decimal separator); the undefined value for
    // a text that is no number.
    virtual void GetXYScalings(double* x, double* y);
};
