#pragma once
// The manual bins of the variable a histogram chart shows: the bin anchor (the lower edge
// of the first bin, item 4), the bin width (item 5) and the manual-bins switch (check box
// 3). The dialog only shows and returns the three values; the opener checks them at OK
// and may hand corrected values back while the dialog stays open.
//
// Numbers are shown in their shortest form that reads back to the same double, so an
// unedited OK returns exactly what was handed in; a text that is not a number reads as the
// undefined value, and the undefined value shows as an empty field.
#include "dialogs/common/SwitchAndNumbersDialog.h"

inline constexpr short kHistogramBinDialogID = 5500;

class HistogramBinPropertiesDialog : public SwitchAndNumbersDialog {
public:
    HistogramBinPropertiesDialog(BaseWindow* parent, char* title);
    ~HistogramBinPropertiesDialog() override;

    virtual void ProvideValues(double start, double width, int useBins);
    virtual void GetValues(double* start, double* width, int* useBins);

private:
    double anchor = 0;
    double binWidth = 0;
    int manualBins = 0;
};
