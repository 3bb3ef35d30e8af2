// The plot scale dialog: the two values and the adaptation kind shown and read back, and
// the check of both values and their ratio.
#include "dialogs/axes/The2DChartScaleDialog.h"

#include "dialogs/common/AxisRangeTexts.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/text/NumberText.h"
#include "platform/core/System.h"

namespace {

// Shows two numbers and a choice of four, and accepts the numbers only if each is above 0 and at
// most 100 and their ratio lies between 0.01 and 100. Kinds 1 to 4 stand on the consecutive radio
// items 4 to 7, so kind 3 is item 6. The controls hold the user's state until it is read:
// CheckThatValuesAreOK tests the texts and explains a refusal in an alert, while GetData reads
// them again and reports a refusal by a beep, a 0 and kind -1.
constexpr int16_t kPlotScaleFirstRadio = 4;

bool PlotScaleValueUsable(double v) { return v > 0.0 && v <= 100.0; }
// Two values can each be in range and still fail together: 10 and 0.05 give 200. Callers test both
// values first, so the divisor is above 0 here.
bool PlotScaleRatioUsable(double first, double second)
{
    const double ratio = first / second;
    return ratio >= 0.01 && ratio <= 100.0;
}

} // namespace

The2DChartScaleDialog::The2DChartScaleDialog(BaseWindow* parent, char* title)
    : AttributeDialogBase(2500, parent, title, kChartInstanceMode)
{
    if (!GetfDialogPtr()) return;
    for (int16_t k = 0; k < 4; ++k)
        UDialogUtils::SetItemValue(dialogRecord, static_cast<int16_t>(kPlotScaleFirstRadio + k), k == 0 ? 1 : 0);
}

The2DChartScaleDialog::~The2DChartScaleDialog() = default;

// The values are stored even without a dialog, so GetData can still check and return them. A kind
// outside 1 to 4 leaves all four radios off.
void The2DChartScaleDialog::ProvideData(double first, double second, int kind)
{
    values[0] = first;
    values[1] = second;
    if (!GetfDialogPtr()) return;
    for (int16_t k = 1; k <= 4; ++k)
        UDialogUtils::SetItemValue(dialogRecord, static_cast<int16_t>(kPlotScaleFirstRadio + k - 1), k == kind ? 1 : 0);
    char text[64];
    realtostr(text, sizeof text, first, 1);
    SetFieldText(10, text);
    realtostr(text, sizeof text, second, 1);
    SetFieldText(11, text);
}

// The outputs are filled step by step, so on a 0 result *first may already be written. The kind
// found here is replaced by -1 when a later check fails.
int The2DChartScaleDialog::GetData(double* first, double* second, int* kind)
{
    if (GetfDialogPtr() && kind)
        for (int16_t k = 1; k <= 4; ++k)
            if (UDialogUtils::GetItemValue(dialogRecord, static_cast<int16_t>(kPlotScaleFirstRadio + k - 1))) {
                *kind = k;
                break;
            }
    auto fail = [kind] {
        SysBeep(10);
        if (kind) *kind = -1;
        return 0;
    };
    // Both flags start true so that, without a dialog, the provided values go through the same
    // checks.
    bool read[2] = {true, true};
    if (GetfDialogPtr())
        for (int k = 0; k < 2; ++k) read[k] = ReadNumericFieldText(FieldText(static_cast<short>(10 + k)).c_str(), &values[k]);
    if (!read[0] || !PlotScaleValueUsable(values[0])) return fail();
    if (first) *first = values[0];
    if (!read[1] || !PlotScaleValueUsable(values[1])) return fail();
    if (second) *second = values[1];
    if (!PlotScaleRatioUsable(values[0], values[1])) return fail();
    return 1;
}

int The2DChartScaleDialog::CheckThatValuesAreOK()
{
    double v[2] = {};
    bool usable = true;
    for (int k = 0; k < 2; ++k)
        usable = ReadNumericFieldText(FieldText(static_cast<short>(10 + k)).c_str(), &v[k]) && PlotScaleValueUsable(v[k]) &&
                 usable;
    // The ratio is taken only once both values have passed, which keeps a zero out of the
    // division.
    if (usable && PlotScaleRatioUsable(v[0], v[1])) return 1;
    AlertTheUserWithThisMessage("The plot scale needs two values above 0 and at most 100.",
                                "Their ratio must lie between 0.01 and 100.");
    return 0;
}

// Nothing is stored here; the radios and texts are read when the values are checked or fetched.
int The2DChartScaleDialog::ApplyItemHit(short item)
{
    // A radio button that is off turns on and the other three off; one already on stays.
    if (item >= kPlotScaleFirstRadio && item < kPlotScaleFirstRadio + 4 && dialogRecord)
        for (int16_t k = 0; k < 4; ++k)
            UDialogUtils::SetItemValue(dialogRecord, static_cast<int16_t>(kPlotScaleFirstRadio + k),
                                       kPlotScaleFirstRadio + k == item ? 1 : 0);
    return item;
}
