// The older single-variable axis dialog: its construction, install and item hits, the scale
// change without the minimum's adjustment, the biased sliders and the check at OK.
#include "dialogs/axes2d/Axis2DDialogForSingleVariable.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/axes2d/Axis2DInstanceRows.h"
#include "dialogs/axes2d/Axis2DOlderItems.h"
#include "dialogs/axes2d/Axis2DRules.h"
#include "dialogs/axes2d/Axis2DSharedItems.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/text/NumberText.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/LabelFormat.h"

#include <string>

namespace {

// Runs the single-variable axis form with the older item numbers, working on `edited`, the axis
// entry now shown. The constructor binds colour buttons and text fields to callbacks that write
// straight into that entry; FillTheControls carries the entry into the items, and ApplyItemHit
// carries a changed item back. Scale and direction changes then go on to the opposite axis through
// `setCopy`. The list and the range parsing come from the base class, which is handed this form's
// item numbers.
constexpr const char* kOlderSingleVariableTitle = "Set Parameters for Matrix Scatter Axes";

// The list goes in after item 88, which makes it item 89, so the numbers 87 and 88 passed to
// ApplyCommonHit stay valid.
Axis2DDialogNewMachOSingleVariable::EntryListLook OlderSingleVariableListLook()
{
    Axis2DDialogNewMachOSingleVariable::EntryListLook look;
    look.afterItem = 88;
    look.topLeftItem = 52;
    look.bottomRightItem = 86;
    look.toTheRightEdge = true;
    look.header = "Variable";
    look.minimumWidth = 250;
    look.maximumWidth = 550;
    look.singleSelection = false;
    return look;
}

} // namespace

Axis2DDialogForSingleVariable::Axis2DDialogForSingleVariable(BaseWindow* parent, char* title)
    : Axis2DDialogNewMachOSingleVariable(kOlderDialogID, parent, title && *title ? title : kOlderSingleVariableTitle,
                                         OlderSingleVariableListLook())
{
    numbersOnly = true;
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    GiveFontPopupItsOwnMenu(38);
    GiveFontPopupItsOwnMenu(43);
    // The callbacks test `edited` when they run, because they are registered before an entry is
    // shown. Each index in `colours` must match the one FillTheControls loads for the same button.
    AddColourButton({5, &colours[0], [this] { if (edited) edited->SetAxisColor(&colours[0]); }});
    AddColourButton({29, &colours[1], [this] { if (edited) edited->SetMajorColor(&colours[1]); }});
    AddColourButton({31, &colours[2], [this] { if (edited) edited->SetMinorColor(&colours[2]); }});
    AddColourButton({47, &colours[3], [this] { if (edited) edited->SetTitleColor(&colours[3]); }});
    AddColourButton({48, &colours[4], [this] { if (edited) edited->SetLabelColor(&colours[4]); }});
    AddStyledField({36, [this](const char* t) {
                        if (!edited) return;
                        edited->SetAxisTitle(const_cast<char*>(t));
                        edited->SetTitleDefinedByUser(1);
                    }});
    AddStyledField({69, [this](const char* t) { if (edited) edited->SetAxisLabelPrefix(const_cast<char*>(t)); }});
    AddStyledField({71, [this](const char* t) { if (edited) edited->SetAxisLabelSuffix(const_cast<char*>(t)); }});
}

// Item 12 holds the maximum and 13 the minimum, the reverse of Axis2DDialogNewMachO. Each limit is
// written together with its stop or start, so one text carries both.
void Axis2DDialogForSingleVariable::FillTheRangeTexts()
{
    AxisPropertyItem* a = edited;
    if (!a) return;
    SetFieldText(12, AxisRangeLimitText(a->GetMax(), a->GetMaxStop()));
    SetFieldText(13, AxisRangeLimitText(a->GetMin(), a->GetMinStart()));
    SetFieldText(14, AxisRangeNumberText(a->GetStep()));
}

int Axis2DDialogForSingleVariable::FillTheControls()
{
    DialogRef d = dialogRecord;
    AxisPropertyItem* a = edited;
    if (!d || !a) return 0;
    PortScope portScope(windowPort);
    FillTheRangeTexts();
    const char* title = a->GetPointerToTitle();
    SetFieldText(36, title ? title : "");
    FillSharedAxisAttributeControls(d, a, OlderAxisDialogItems());
    // A logarithmic scale selects entry 2 and any other scale entry 1; the entry's own scale is
    // not changed by this.
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 53, static_cast<int16_t>(a->GetTheScaleType() == kLogAxisScale ? 2 : 1));
    UDialogUtils::SetPopupMenuItemMenuSelect(d, 51, static_cast<int16_t>(DirectionPopupItem(a->IsAxisReversed())));
    const int filled = SelectAxisFontsAndSizes(a, 38, 43, 39, 44,
                                               [this](short item, const char* text) { return SelectPopupText(item, text); });

    a->GetAxisColor(&colours[0]);
    a->GetMajorColor(&colours[1]);
    a->GetMinorColor(&colours[2]);
    a->GetTitleColor(&colours[3]);
    a->GetLabelColor(&colours[4]);
    PaintColourButtons();

    FillOlderAxisFormatAndOffsets(d, a, &scientificState);
    // Comes after the scale was selected above, so that linear is what stays on show. The entry
    // keeps its stored scale; just the pop-up changes.
    if (!linLogAllowed) {
        UDialogUtils::SetPopupMenuItemMenuSelect(d, 53, 1);
        UDialogUtils::EnableDialogItem(d, 53, false);
    }
    return filled;
}

void Axis2DDialogForSingleVariable::Draw()
{
    Axis2DDialogNewMachOSingleVariable::Draw();
    ShowOlderAxisSliderValues(dialogRecord);
}

void Axis2DDialogForSingleVariable::ChangeTheOlderScale()
{
    DialogRef d = dialogRecord;
    AxisPropertyItem* a = edited;
    const bool logarithmic = UDialogUtils::GetPopupMenuItemMenuSelect(d, 53) == 2;
    if (logarithmic && !OlderAxisLogarithmicScaleAllowed(d, a)) return;
    a->SetAxisScale(logarithmic ? kLogAxisScale : kLinearAxisScale);
    // SynchronizeOppositeScaleAndOrientation gets a position and no scale, so the entry must
    // already hold the new one. A negative position skips the mirroring.
    const int32_t position = EditedPosition();
    if (position >= 0) setCopy->SynchronizeOppositeScaleAndOrientation(position);
}

int Axis2DDialogForSingleVariable::ApplyItemHit(short item)
{
    // Each helper answers true when the item was its own, and the first to do so ends the hit; the
    // switch sees what is left.
    if (ApplyCommonHit(item, 87, 88, 38, 43, 39, 44)) return item;
    DialogRef d = dialogRecord;
    AxisPropertyItem* a = edited;
    if (!d || !a) return item;
    if (ApplySharedAxisAttributeHit(d, a, item, OlderAxisDialogItems())) return item;
    if (ApplyOlderAxisFormatAndOffsetHit(d, a, item, &scientificState)) return item;
    switch (item) {
    case 12: case 13: case 14: ApplyRangeField(item, false); break;
    case 51:
        a->SetAxisReverseFlag(DirectionFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(d, 51)));
        if (char* name = EditedName()) setCopy->SyncSetAxisReverseFlag(name, a->IsAxisReversed());
        break;
    case 53: ChangeTheOlderScale(); break;
    default: break;
    }
    return item;
}

int Axis2DDialogForSingleVariable::CheckThatValuesAreOK()
{
    return CheckTheAxisEntryRange(edited, true);
}

void Axis2DDialogForSingleVariable::EnableTheStuff(int on)
{
    if (!dialogRecord) return;
    for (int16_t item : {8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 21, 22, 23, 24, 27, 30, 31, 32, 33})
        UDialogUtils::EnableDialogItem(dialogRecord, item, on != 0);
    // Switching off goes through in any case, switching on just where the logarithmic scale is
    // allowed: with on = 1 and linLogAllowed false the pop-up keeps the disabled state
    // FillTheControls gave it.
    if (linLogAllowed || !on) UDialogUtils::EnableDialogItem(dialogRecord, 53, on != 0);
}
