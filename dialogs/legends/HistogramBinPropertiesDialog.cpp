// The histogram bin dialog: three values shown and read back.
#include "dialogs/legends/HistogramBinPropertiesDialog.h"

#include "foundation/text/NumberText.h"

#include <string>

HistogramBinPropertiesDialog::HistogramBinPropertiesDialog(BaseWindow* parent, char* title)
    : SwitchAndNumbersDialog(kHistogramBinDialogID, parent, title)
{
}

HistogramBinPropertiesDialog::~HistogramBinPropertiesDialog() = default;

namespace {
std::string ShortestRoundTripText(double value)
{
    char text[kNumberTextMaximum];
    realtostrShortestRoundTrip(text, sizeof text, value);
    return text;
}
}  // namespace

void HistogramBinPropertiesDialog::ProvideValues(double start, double width, int useBins)
{
    anchor = start;
    binWidth = width;
    manualBins = useBins;
    ShowTheSwitchAndNumbers(useBins, {ShortestRoundTripText(start), ShortestRoundTripText(width)});
}

void HistogramBinPropertiesDialog::GetValues(double* start, double* width, int* useBins)
{
    if (!dialogRecord) return;
    anchor = TypedNumber(0);
    binWidth = TypedNumber(1);
    manualBins = SwitchValue();
    if (start) *start = anchor;
    if (width) *width = binWidth;
    if (useBins) *useBins = manualBins;
}
