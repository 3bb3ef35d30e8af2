// The transparency editor of the three-dimensional charts.
#include "dialogs/viewer/LegendEditors.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "platform/controls/Controls.h"

#include <string>

namespace {
constexpr short kTransparencySliderItem = 3, kTransparencyValueItem = 5;
}

// The slider holds the value and the field beside it follows. If the slider is missing, a message
// is logged and the two are not linked.
TransparencyDialog::TransparencyDialog(BaseWindow* parent, int percentage, char* title)
    : AttributeDialogBase(4050, parent, title, kChartInstanceMode)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (!UDialogUtils::GetItemControlHandle(dialogRecord, kTransparencySliderItem)) {
        SendCharMessage("@ 333jjj555");
        return;
    }
    // Set before the link and the synchronising call below, so that the field starts out with the
    // given percentage.
    UDialogUtils::SetItemValue(dialogRecord, kTransparencySliderItem, static_cast<int16_t>(percentage));
    // The slider's value is shown beside it as it is dragged.
    AddSliderGroup({kTransparencyValueItem, kTransparencySliderItem, true, nullptr});
    UDialogUtils::SynchonizeEditFieldWithSlider(dialogRecord, kTransparencyValueItem, kTransparencySliderItem);
}

TransparencyDialog::~TransparencyDialog() = default;

// Reads the slider directly. Without a dialog or slider it logs a message and gives 0, which a
// caller can't tell from a real setting of 0.
int TransparencyDialog::GetTransparencyValue()
{
    if (!dialogRecord || !UDialogUtils::GetItemControlHandle(dialogRecord, kTransparencySliderItem)) {
        SendCharMessage("@ 333jsdsjj555");
        return 0;
    }
    return UDialogUtils::GetItemValue(dialogRecord, kTransparencySliderItem);
}
