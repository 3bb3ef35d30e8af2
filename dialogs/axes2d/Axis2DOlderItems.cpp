/*
 * Moves one axis's label format, label angle and offsets into dialog controls and back. The fill
 * sets the controls from the axis and ends by copying the slider values into their boxes. A hit
 * goes the other way: it reads the control, writes the axis, and refreshes the boxes when a slider
 * or the decimals changed. Both directions and the boxes share the same two bias constants, since
 * a value stored with one bias and read with another would shift the offset. The scientific state
 * lives with the caller, behind a pointer that the fill sets and a hit flips.
 */
#include "dialogs/axes2d/Axis2DOlderItems.h"

#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/LabelFormat.h"
#include "platform/controls/Controls.h"

#include <string>

namespace {

constexpr int kOlderTitleLabelOffsetBias = 101;
constexpr int kOlderAxisOffsetItemBias = 1;

// The slider holds the axis's value plus the bias, so the box shows the slider's value minus it:
// slider 75 at 91 shows -10, at 101 it shows 0.
struct OlderSliderBox {
    short slider, box;
    int bias;
};
constexpr OlderSliderBox kOlderSliderBoxes[] = {
    {72, 85, kOlderAxisOffsetItemBias},   {75, 81, kOlderTitleLabelOffsetBias}, {76, 82, kOlderTitleLabelOffsetBias},
    {78, 83, kOlderTitleLabelOffsetBias}, {77, 84, kOlderTitleLabelOffsetBias},
};

void SetOlderFieldText(DialogRef d, short item, const char* text)
{
    if (ControlRef c = UDialogUtils::GetItemControlHandle(d, item)) {
        SetControlTextUTF8(c, text);
        Draw1Control(c);
    }
}

} // namespace

Axis2DSharedItemNumbers OlderAxisDialogItems()
{
    Axis2DSharedItemNumbers n;
    n.axisThickness = 4;
    n.antialias = 0;
    n.axisShown = 54;
    n.majorTickType = 18;
    n.minorTickType = 21;
    n.majorGrid = 20;
    n.minorGrid = 23;
    n.minorTicks = 24;
    n.majorThickness = 28;
    n.minorThickness = 30;
    n.titleStyle = 40;
    n.labelStyle = 45;
    n.titleShown = 41;
    n.labelShown = 46;
    n.leadingZero = 67;
    n.prefixFlag = 68;
    n.suffixFlag = 70;
    n.prefixField = 69;
    n.suffixField = 71;
    // A 0 marks a control the older dialogs do not have, as with antialias above.
    n.noThousands = n.titleShadow = n.labelShadow = n.shadowPosition = n.shadowTransparency = 0;
    n.majorTickLength = n.minorTickLength = n.labelSkipping = n.alternateLabel = 0;
    return n;
}

short OlderAxisSliderValueBox(short slider)
{
    // A slider without an entry gives 0. The decimals arrows (61) have none, because their box is
    // filled apart from the table.
    for (const OlderSliderBox& s : kOlderSliderBoxes)
        if (s.slider == slider) return s.box;
    return 0;
}

void FillOlderAxisFormatAndOffsets(DialogRef d, AxisPropertyItem* a, int* scientificState)
{
    if (!d || !a) return;
    // Any angle other than 0 selects entry 1, so an angle of 45 shows as 90 degrees but stays 45
    // in the axis until the pop-up is hit.
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 42, static_cast<int16_t>(a->GetLabelAngle() != 0 ? 1 : 2));
    VariableFormatRec* f = a->GetPointerToVarFormat();
    UDialogUtils::SetItemValue(d, 61, static_cast<int16_t>(f->decimals));
    const int numeric = GetNumericFormatFromVariableFormatRec(f);
    // The pop-up counts from 1 and the numeric format from 0: format 0 is entry 1 and leaves 63
    // disabled.
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 62, static_cast<int16_t>(numeric + 1));
    UDialogUtils::EnableDialogItem(d, 63, numeric != 0);
    const int state = a->IsUseStandardScientificFormat() == 1 ? 1 : 2;
    if (scientificState) *scientificState = state;
    UDialogUtils::SetItemValue(d, 64, state == 1 ? 1 : 0);
    UDialogUtils::SetItemValue(d, 65, state == 1 ? 0 : 1);
    const char* prefix = a->GetPointerToAxislabelPrefix();
    const char* suffix = a->GetPointerToAxislabelSuffix();
    // The default texts go into the fields alone; the axis's own prefix and suffix are not written
    // here.
    SetOlderFieldText(d, 69, prefix && *prefix ? prefix : "$");
    SetOlderFieldText(d, 71, suffix && *suffix ? suffix : "%");

    UDialogUtils::SetItemValue(d, 72, static_cast<int16_t>(a->GetAxisOffset() + kOlderAxisOffsetItemBias));
    FillAxisOffsetItems(d, a, {75, 76, 78, 77}, kOlderTitleLabelOffsetBias);
    // This reads the sliders and the arrows back from the dialog, so it has to follow the lines
    // that set them.
    ShowOlderAxisSliderValues(d);
}

void ShowOlderAxisSliderValues(DialogRef d)
{
    if (!d) return;
    auto show = [d](int16_t box, int value) {
        UDialogUtils::SetStaticItemTextWithCString(d, box, std::to_string(value).c_str());
    };
    for (const OlderSliderBox& s : kOlderSliderBoxes) show(s.box, UDialogUtils::GetItemValue(d, s.slider) - s.bias);
    show(60, UDialogUtils::GetItemValue(d, 61));
}

bool ApplyOlderAxisFormatAndOffsetHit(DialogRef d, AxisPropertyItem* a, short item, int* scientificState)
{
    if (!d || !a) return false;
    auto value = [d](int16_t i) { return static_cast<int>(UDialogUtils::GetItemValue(d, i)); };
    // Cases that break refresh the value boxes below; those that return have no box to refresh.
    switch (item) {
    case 42: a->SetAxisLabelFontAngle(UDialogUtils::GetPopupMenuItemMenuSelect(d, 42) == 1 ? 90 : 0); return true;
    case 61:
        // The little arrows step their own value, 0 to 12.
        a->GetPointerToVarFormat()->decimals = value(61);
        a->SetVarFormatSetByUser(1);
        break;
    case 62: {
        const int entry = UDialogUtils::GetPopupMenuItemMenuSelect(d, 62);
        SetNumericFormatForVariableFormatRec(a->GetPointerToVarFormat(), entry - 1);
        a->SetVarFormatSetByUser(1);
        UDialogUtils::EnableDialogItem(d, 63, entry != 1);
        return true;
    }
    case 64: case 65: {
        // A hit on either item flips the pair, whichever of the two it was. Without a caller's
        // state the flip starts from 1 and so gives 2.
        int state = scientificState ? *scientificState : 1;
        state = state == 1 ? 2 : 1;
        if (scientificState) *scientificState = state;
        UDialogUtils::SetItemValue(d, 64, state == 1 ? 1 : 0);
        UDialogUtils::SetItemValue(d, 65, state == 1 ? 0 : 1);
        a->SetUseStandardScientificFormat(state == 1 ? 1 : 0);
        if (item == 64) a->SetVarFormatSetByUser(1);
        return true;
    }
    case 72: a->SetAxisOffset(static_cast<short>(value(72) - kOlderAxisOffsetItemBias)); break;
    case 75: case 76:
        // The setter takes both offsets at once, so a hit on either slider reads both. With 76 at
        // 111 and 75 at 101 the axis gets 10 and 0.
        a->SetTitleOffset(static_cast<short>(value(76) - kOlderTitleLabelOffsetBias),
                          static_cast<short>(value(75) - kOlderTitleLabelOffsetBias));
        break;
    case 77: case 78:
        a->SetLabelOffset(static_cast<short>(value(77) - kOlderTitleLabelOffsetBias),
                          static_cast<short>(value(78) - kOlderTitleLabelOffsetBias));
        break;
    default: return false;
    }
    ShowOlderAxisSliderValues(d);
    return true;
}

bool OlderAxisLogarithmicScaleAllowed(DialogRef d, AxisPropertyItem* a)
{
    // Both ends must be above 0. Without an axis there is nothing to refuse, so the answer is
    // true.
    if (!a || (a->GetMin() > 0 && a->GetMax() > 0)) return true;
    AlertTheUserWithThisMessage("A value is out of range (<= 0.0) for a logarithmic scale !",
                                "You must change it to a value > 0 if you need the log scale.");
    // Otherwise the pop-up would go on showing the refused scale.
    if (d) UDialogUtils::SetPopupMenuItemMenuSelect(d, 53, 1);
    return false;
}
