#pragma once
// The default size of a new chart on a viewer page (dialog 5600, or 5601 for a document's
// settings): its height and width in the page's grid unit, whether new charts take that
// size, and the two margins (percent of the data range) new charts add around their data.
//
// Items: 1 OK, 2 Cancel, 3 use the fixed size (enables 4 to 11), 8 height, 9 width, 10 the
// horizontal and 11 the vertical margin, 12 and 13 the unit labels. OK is refused, with an
// alert naming the field, for a height or width that is no number, not above 0 or above
// 100 inches (254 cm, 2,540 mm), or a margin outside 0 to 100.
#include "dialogs/common/AttributeDialogBase.h"

enum Viewer_GridUnit : int;

class LiveChartSizeDialog : public AttributeDialogBase {
public:
    LiveChartSizeDialog(BaseWindow* parent, char* title);
    // The document level (dialog 5601); the integer is not used.
    LiveChartSizeDialog(BaseWindow* parent, char* title, int documentLevel);
    ~LiveChartSizeDialog() override;

    virtual void Providedata(Viewer_GridUnit unit, double height, double width, double horizontalMargin,
                             double verticalMargin, int useFixedSize);
    // The four fields as numbers (the undefined value for a field that is no number) and the
    // box; answers the box's state.
    virtual int Getdata(double* height, double* width, double* horizontalMargin, double* verticalMargin,
                        int* useFixedSize);

protected:
    int ApplyItemHit(short item) override;
    int CheckThatValuesAreOK() override;

private:
    void SetUp();
    void EnableTheSizeItems(bool on);

    int unit = 1;
    double values[4] = {4.5, 4.5, 20.0, 20.0};
    int useFixedSize = 0;
};
