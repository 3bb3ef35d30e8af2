// The default chart size of a viewer page.
#include "dialogs/viewer/LiveChartSizeDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"

#include <cmath>
#include <string>

namespace {

// The four fields are consecutive, so kChartSizeHeight + k is the item of values[k]: 8 height, 9
// width, 10 and 11 the margins.
constexpr short kChartSizeBox = 3, kChartSizeHeight = 8, kChartSizeMargin = 10, kChartSizeUnitLabel = 12;

const char* ChartSizeUnitName(int unit) { return unit == 1 ? "Inches" : unit == 2 ? "cm" : "mm"; }
// One limit in three units: 100 inches are 254 cm or 2540 mm. As in ChartSizeUnitName, each unit
// other than 1 and 2 counts as millimetres. CheckThatValuesAreOK spells the same limits in its
// message, so change both together.
double ChartSizeLargest(int unit) { return unit == 1 ? 100.0 : unit == 2 ? 254.0 : 2540.0; }

} // namespace

LiveChartSizeDialog::LiveChartSizeDialog(BaseWindow* parent, char* title)
    : AttributeDialogBase(5600, parent, title, kChartInstanceMode)
{
    SetUp();
}

LiveChartSizeDialog::LiveChartSizeDialog(BaseWindow* parent, char* title, int)
    : AttributeDialogBase(5601, parent, title, kChartInstanceMode)
{
    SetUp();
}

LiveChartSizeDialog::~LiveChartSizeDialog() = default;

void LiveChartSizeDialog::SetUp()
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    // Shows the member defaults, 4.5 by 4.5 inches with margins of 20, until the owner provides
    // its own. The members are passed by value, so Providedata can store them back into
    // themselves.
    Providedata(static_cast<Viewer_GridUnit>(unit), values[0], values[1], values[2], values[3], useFixedSize);
}

void LiveChartSizeDialog::EnableTheSizeItems(bool on)
{
    // The range takes in the two margin fields as well as height and width; the box itself, item
    // 3, stays outside it and can be switched on again.
    for (short item = 4; item <= 11; ++item) UDialogUtils::EnableDialogItem(dialogRecord, item, on);
}

void LiveChartSizeDialog::Providedata(Viewer_GridUnit gridUnit, double height, double width, double horizontalMargin,
                                      double verticalMargin, int fixed)
{
    // The members are set before the dialog test, so Getdata returns them even if there is no
    // dialog. The unit kept here also selects the size limit at OK.
    unit = static_cast<int>(gridUnit);
    values[0] = height;
    values[1] = width;
    values[2] = horizontalMargin;
    values[3] = verticalMargin;
    useFixedSize = fixed ? 1 : 0;
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    for (int k = 0; k < 4; ++k) {
        char text[64];
        realtostr(text, sizeof text, values[k], k < 2 ? 2 : 1);
        SetFieldText(static_cast<short>(kChartSizeHeight + k), text);
    }
    UDialogUtils::SetItemValue(dialogRecord, kChartSizeBox, static_cast<int16_t>(useFixedSize));
    EnableTheSizeItems(useFixedSize != 0);
    for (short label : {kChartSizeUnitLabel, short(kChartSizeUnitLabel + 1)})
        UDialogUtils::SetStaticItemTextWithCString(dialogRecord, label, ChartSizeUnitName(unit));
}

// Reading refreshes the members too: each call replaces values and useFixedSize with what the
// controls show. Without a dialog the last provided values are returned. Null outputs are skipped.
int LiveChartSizeDialog::Getdata(double* height, double* width, double* horizontalMargin, double* verticalMargin,
                                 int* fixed)
{
    if (dialogRecord) {
        for (int k = 0; k < 4; ++k) {
            const double v = strtoreal(FieldText(static_cast<short>(kChartSizeHeight + k)).c_str());
            // A result that is not finite is stored as the undefined value, which
            // CheckThatValuesAreOK then refuses.
            values[k] = std::isfinite(v) ? v : UNDEFINED_VALUE;
        }
        useFixedSize = UDialogUtils::GetItemValue(dialogRecord, kChartSizeBox) ? 1 : 0;
    }
    double* out[4] = {height, width, horizontalMargin, verticalMargin};
    for (int k = 0; k < 4; ++k)
        if (out[k]) *out[k] = values[k];
    if (fixed) *fixed = useFixedSize;
    return useFixedSize;
}

int LiveChartSizeDialog::ApplyItemHit(short item)
{
    if (item == kChartSizeBox) EnableTheSizeItems(UDialogUtils::ToggleCheckBox(dialogRecord, item) != 0);
    return item;
}

// Checks in field order and stops at the first unusable value, so one alert appears at a time. It
// answers 0 to refuse and 1 to accept.
int LiveChartSizeDialog::CheckThatValuesAreOK()
{
    double v[4] = {};
    Getdata(&v[0], &v[1], &v[2], &v[3], nullptr);
    const char* names[4] = {"height", "width", "horizontal margin", "vertical margin"};
    for (int k = 0; k < 4; ++k) {
        const bool size = k < 2;
        // Sizes exclude 0, margins allow it. In centimetres a height of 254 passes and 254.1 does
        // not; a margin of 0 or 100 passes.
        const bool usable = v[k] != UNDEFINED_VALUE &&
                            (size ? v[k] > 0 && v[k] <= ChartSizeLargest(unit) : v[k] >= 0 && v[k] <= 100);
        if (usable) continue;
        const std::string message = std::string("The ") + names[k] + " cannot be used.";
        const std::string why = size ? std::string("Type a size above 0 and at most ") +
                                           (unit == 1 ? "100 inches." : unit == 2 ? "254 cm." : "2540 mm.")
                                     : std::string("Type a percentage from 0 to 100.");
        AlertTheUserWithThisMessage(message.c_str(), why.c_str());
        // Puts the cursor in the field the alert named; k = 3 leads to item 11, the vertical
        // margin.
        UDialogUtils::SetKeyboardFocus(dialogRecord, static_cast<short>(kChartSizeHeight + k));
        return 0;
    }
    return 1;
}
