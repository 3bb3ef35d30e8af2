// The arrange sheets of a viewer: align with one another, align to the grid, scale by
// percent.
#include "dialogs/viewer/ArrangeDialogs.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "platform/controls/Controls.h"

#include <cmath>
#include <string>

namespace {

// Item 3 is the transparency slider in each of the three sheets here, so one constant serves all
// their constructors.
constexpr short kArrangeSlider = 3;

// The answer of a radio group from its first (none) item: 0 for none, else 1 to 3.
int ArrangeRadioAnswer(DialogRef d, short none)
{
    // The three real answers sit directly after the none item, so the offset is the answer. With
    // none = 6 and item 8 on, k = 2 is returned. The first item found on wins, and a group with
    // nothing on also answers 0.
    for (short k = 1; k <= 3; ++k)
        if (UDialogUtils::GetItemValue(d, static_cast<short>(none + k))) return k;
    return 0;
}

void ArrangeMakeSmall(DialogRef d, short item)
{
    if (ControlRef slider = UDialogUtils::GetItemControlHandle(d, item)) {
        ControlSize small = kControlSizeSmall;
        // The size tag takes the address and byte count of a ControlSize, which is why the
        // constant is first put in a variable.
        SetControlData(slider, kControlEntireControl, kControlSizeTag, sizeof small, &small);
    }
}

} // namespace

// ---- align with one another ----------------------------------------------------------------------

AlignObjectsDialog::AlignObjectsDialog(BaseWindow* parent, char* title)
    : AttributeDialogBase(523, parent, title, kChartInstanceMode)
{
    // Without a dialog record there is nothing to set up, and the later methods test the same
    // pointer before they read answers.
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    MakeDialogAWindowModalSheet();
    SetTransparencySlider(kArrangeSlider);
    ArrangeMakeSmall(dialogRecord, kArrangeSlider);
}

AlignObjectsDialog::~AlignObjectsDialog() = default;

// The groups are items 6 to 9 and 11 to 14, so item 10 belongs to neither. A hit on 12 sets 12 to
// 1 and 11, 13 and 14 to 0, while the vertical group stays as it is. The item goes back unchanged.
int AlignObjectsDialog::ApplyItemHit(short item)
{
    // A radio turns itself on and the other three of its group off.
    for (short none : {short(6), short(11)})
        if (item >= none && item <= none + 3)
            for (short k = none; k <= none + 3; ++k) UDialogUtils::SetItemValue(dialogRecord, k, k == item ? 1 : 0);
    return item;
}

// Both outputs are cleared before the first return, so an answer of 0 always comes with zeros.
// With items 8 and 11 on, vertical is 2, horizontal is 0 and the answer is 1. Either pointer may
// be null.
int AlignObjectsDialog::AnyAlignment(int* vertical, int* horizontal)
{
    if (vertical) *vertical = 0;
    if (horizontal) *horizontal = 0;
    if (!dialogRecord) return 0;
    const int v = ArrangeRadioAnswer(dialogRecord, 6), h = ArrangeRadioAnswer(dialogRecord, 11);
    if (v == 0 && h == 0) return 0;
    if (vertical) *vertical = v;
    if (horizontal) *horizontal = h;
    return 1;
}

// ---- align to the grid ---------------------------------------------------------------------------

AlignToGridDialog::AlignToGridDialog(BaseWindow* parent, char* title)
    : AttributeDialogBase(524, parent, title, kChartInstanceMode)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    MakeDialogAWindowModalSheet();
    SetTransparencySlider(kArrangeSlider);
    ArrangeMakeSmall(dialogRecord, kArrangeSlider);
    // The sheet opens with both none boxes on and the four edges off, the state for which
    // AnyAlignment answers 0.
    for (short item : {6, 7, 8, 10, 11, 12}) UDialogUtils::SetItemValue(dialogRecord, item, item == 6 || item == 10);
}

AlignToGridDialog::~AlignToGridDialog() = default;

int AlignToGridDialog::ApplyItemHit(short item)
{
    // The groups are 6 to 8 and 10 to 12. Unlike the radios of AlignObjectsDialog, the two edges
    // of a group can be on together; only the none box excludes them.
    for (short none : {short(6), short(10)}) {
        const short a = static_cast<short>(none + 1), b = static_cast<short>(none + 2);
        if (item == none) {
            const int on = UDialogUtils::ToggleCheckBox(dialogRecord, none);
            // Switching none off turns both edges on, so a hit never leaves a group with all three
            // boxes off.
            UDialogUtils::SetItemValue(dialogRecord, a, on ? 0 : 1);
            UDialogUtils::SetItemValue(dialogRecord, b, on ? 0 : 1);
        } else if (item == a || item == b) {
            UDialogUtils::ToggleCheckBox(dialogRecord, item);
            // The edges are read after the toggle. If 7 is on alone and is hit, both edges are now
            // off and none (6) comes back on; if either edge is still on, none goes off.
            const bool edge = UDialogUtils::GetItemValue(dialogRecord, a) || UDialogUtils::GetItemValue(dialogRecord, b);
            UDialogUtils::SetItemValue(dialogRecord, none, edge ? 0 : 1);
        }
    }
    return item;
}

int AlignToGridDialog::AnyAlignment(int* top, int* bottom, int* left, int* right)
{
    int* out[4] = {top, bottom, left, right};
    for (int* o : out)
        if (o) *o = 0;
    if (!dialogRecord) return 0;
    // The outputs are already zero here. With only one none box on, the method goes on, and the
    // edges of that group read as 0 because ApplyItemHit keeps them off.
    if (UDialogUtils::GetItemValue(dialogRecord, 6) && UDialogUtils::GetItemValue(dialogRecord, 10)) return 0;
    // The order must match out above: 7 top, 8 bottom, 11 left, 12 right.
    const short boxes[4] = {7, 8, 11, 12};
    for (int k = 0; k < 4; ++k)
        if (out[k]) *out[k] = UDialogUtils::GetItemValue(dialogRecord, boxes[k]) ? 1 : 0;
    return 1;
}

// ---- scale by percent ----------------------------------------------------------------------------

ScaleByPercentDialog::ScaleByPercentDialog(BaseWindow* parent, char* title)
    : AttributeDialogBase(525, parent, title, kChartInstanceMode)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    MakeDialogAWindowModalSheet();
    SetTransparencySlider(kArrangeSlider);
    ArrangeMakeSmall(dialogRecord, kArrangeSlider);
    UDialogUtils::SetKeyboardFocus(dialogRecord, 5);
}

ScaleByPercentDialog::~ScaleByPercentDialog() = default;

void ScaleByPercentDialog::GetXYScalings(double* x, double* y)
{
    // Infinities and NaN from the conversion both become UNDEFINED_VALUE, so a caller has one
    // value to test for. A typed 50 is handed over as 50, not as the factor 0.5.
    auto read = [this](short item) {
        const double v = strtoreal(FieldText(item).c_str());
        return std::isfinite(v) ? v : UNDEFINED_VALUE;
    };
    if (x) *x = read(5);
    if (y) *y = read(6);
}
