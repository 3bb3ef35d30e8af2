// The column graph axis dialog: the scale mode and the fixed scale's three values, shown
// and read back, the values offered only for the fixed scale.
#include "dialogs/axes/StratigraphyAxisDialog1.h"

#include "dialogs/common/AxisRangeTexts.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/text/NumberText.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"

#include <string>

StratigraphyAxisDialog1::StratigraphyAxisDialog1(BaseWindow* parent, char* title)
    : AttributeDialogBase(1027, parent, title, kChartInstanceMode)
{
}

StratigraphyAxisDialog1::~StratigraphyAxisDialog1() = default;

void StratigraphyAxisDialog1::EnableTheFixedScale()
{
    // Entry 3 is the fixed scale. Items 4 to 9 are switched as a block and include the value
    // fields 7 to 9; disabling leaves their text in place.
    const bool fixed = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, 3) == 3;
    for (int16_t item = 4; item <= 9; ++item) UDialogUtils::EnableDialogItem(dialogRecord, item, fixed);
}

void StratigraphyAxisDialog1::InstallAxisProperty(int mode, double minimum, double maximum, double step)
{
    if (!GetfDialogPtr()) return;
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, 3, static_cast<int16_t>(mode));
    const double values[3] = {minimum, maximum, step};
    for (int k = 0; k < 3; ++k) {
        // Starts empty, so an undefined value clears its field. The fields follow the order of the
        // array: 7 minimum, 8 maximum, 9 step.
        char text[64] = {};
        if (values[k] != UNDEFINED_VALUE) realtostr(text, values[k]);
        SetFieldText(static_cast<short>(7 + k), text);
    }
    // Has to follow the pop-up's setting above, which it reads to decide.
    EnableTheFixedScale();
}

void StratigraphyAxisDialog1::GetAxisProperty(int* mode, double* minimum, double* maximum, double* step)
{
    // Without a dialog the outputs stay untouched, so callers should initialise them.
    if (!GetfDialogPtr()) return;
    if (mode) *mode = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, 3);
    double* out[3] = {minimum, maximum, step};
    for (int k = 0; k < 3; ++k) {
        double v = UNDEFINED_VALUE;
        // The fields are read in any mode, even while disabled. Empty or unreadable text gives the
        // undefined value, and a null output is skipped.
        if (!ReadNumericFieldText(FieldText(static_cast<short>(7 + k)).c_str(), &v)) v = UNDEFINED_VALUE;
        if (out[k]) *out[k] = v;
    }
}

int StratigraphyAxisDialog1::ApplyItemHit(short item)
{
    if (item == 3 && dialogRecord) EnableTheFixedScale();
    return item;
}
