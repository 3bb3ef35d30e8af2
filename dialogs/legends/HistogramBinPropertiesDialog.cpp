// The histogram bin dialog: three values shown and read back.
#include "dialogs/legends/HistogramBinPropertiesDialog.h"

#include "foundation/text/NumberText.h"

#include <string>

// Keeps an anchor, a bin width and a switch in step with a base-class dialog: ProvideValues stores
// and shows them, and GetValues reads the controls back into the members before handing them out.
HistogramBinPropertiesDialog::HistogramBinPropertiesDialog(BaseWindow* parent, char* title)
    : SwitchAndNumbersDialog(kHistogramBinDialogID, parent, title)
{
}

HistogramBinPropertiesDialog::~HistogramBinPropertiesDialog() = default;

void HistogramBinPropertiesDialog::ProvideValues(double start, double width, int useBins)
{
    auto shortestRoundTrip = [](double value) {
        char text[kNumberTextMaximum];
        realtostrShortestRoundTrip(text, sizeof text, value);
        return std::string(text);
    };
    anchor = start;
    binWidth = width;
    manualBins = useBins;
    ShowTheSwitchAndNumbers(useBins, {shortestRoundTrip(start), shortestRoundTrip(width)});
}

void HistogramBinPropertiesDialog::GetValues(double* start, double* width, int* useBins)
{
    // Without a dialog the outputs stay unwritten, so the caller must preset them.
    if (!dialogRecord) return;
    // Index 0 is the anchor and 1 the width, the order in which ProvideValues lists the texts.
    anchor = TypedNumber(0);
    binWidth = TypedNumber(1);
    manualBins = SwitchValue();
    if (start) *start = anchor;
    if (width) *width = binWidth;
    if (useBins) *useBins = manualBins;
}
