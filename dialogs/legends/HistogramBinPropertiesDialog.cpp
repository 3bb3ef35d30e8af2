// The histogram bin dialog: three values shown and read back.
#include "dialogs/legends/HistogramBinPropertiesDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/text/NumberText.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"

namespace {
constexpr short kManualBinsItem = 3, kBinAnchorItem = 4, kBinWidthItem = 5;
}

HistogramBinPropertiesDialog::HistogramBinPropertiesDialog(BaseWindow* parent, char* title)
    : AttributeDialogBase(kHistogramBinDialogID, parent, title, kChartInstanceMode)
{
}

HistogramBinPropertiesDialog::~HistogramBinPropertiesDialog() = default;

void HistogramBinPropertiesDialog::ProvideValues(double start, double width, int useBins)
{
    anchor = start;
    binWidth = width;
    manualBins = useBins;
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    char text[kNumberTextMaximum];
    realtostrShortestRoundTrip(text, sizeof text, start);
    SetFieldText(kBinAnchorItem, text);
    realtostrShortestRoundTrip(text, sizeof text, width);
    SetFieldText(kBinWidthItem, text);
    UDialogUtils::SetItemValue(dialogRecord, kManualBinsItem, static_cast<int16_t>(useBins ? 1 : 0));
    DrawControls(platformWindow);
    FlushPortBuffer();
}

void HistogramBinPropertiesDialog::GetValues(double* start, double* width, int* useBins)
{
    if (!dialogRecord) return;
    anchor = strtoreal(FieldText(kBinAnchorItem).c_str());
    binWidth = strtoreal(FieldText(kBinWidthItem).c_str());
    manualBins = UDialogUtils::GetItemValue(dialogRecord, kManualBinsItem);
    if (start) *start = anchor;
    if (width) *width = binWidth;
    if (useBins) *useBins = manualBins;
}

int HistogramBinPropertiesDialog::ApplyItemHit(short item)
{
    if (!dialogRecord) return 0;
    if (item == kManualBinsItem) UDialogUtils::ToggleCheckBox(dialogRecord, item);
    return item;
}
