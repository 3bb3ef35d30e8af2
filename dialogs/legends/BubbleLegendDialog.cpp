// The bubble legend dialog: set-up from the record, the check boxes and the manual values
// they enable, and the record handed back.
#include "dialogs/legends/BubbleLegendDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/text/CoreText.h"

#include <algorithm>
#include <vector>

namespace {

// Runs the bubble legend editor by moving values between a legend record, a working copy and the
// dialog's controls. SetUp fills the working copy and the opening copy, then loads the controls
// from the working copy. While the dialog is open, the kind and count pop-ups write straight into
// the working copy, and the colour buttons hold pointers into it. Check boxes, thicknesses, text
// styles and value texts live only in their controls until FillinLegendProperty collects them. The
// enabling methods run at set-up and again after a hit on a control that governs others.
constexpr short kBubbleFrameBox = 3, kBubbleFrameThickness = 5, kBubbleFrameColour = 7, kBubbleFillBox = 8,
                kBubbleFillColour = 9, kBubbleLabelFont = 12, kBubbleLabelSize = 13, kBubbleLabelStyle = 14,
                kBubbleLabelColour = 15, kBubbleTitleBox = 16, kBubbleTitleFont = 18, kBubbleTitleSize = 19,
                kBubbleTitleStyle = 20, kBubbleTitleColour = 21, kBubbleKind = 22, kBubbleCount = 24,
                kBubbleFirstValue = 25, kBubbleFirstValueLabel = 35, kBubbleFillBubblesBox = 46,
                kBubbleSymbolFillColour = 48, kBubbleOutlineBox = 49, kBubbleOutlineThickness = 51,
                kBubbleOutlineColour = 53;
constexpr int kBubbleManualKind = 2;

// The value fields in use: the record's count within the ten slots.
int BubbleValueFieldsInUse(int32_t count) { return std::clamp<int32_t>(count, 0, kLegendLevelSlots); }

} // namespace

// The record pointer is kept but not owned: this class reads through it once, in SetUp, and
// neither writes through it nor deletes it. Results go to whatever record the caller passes to the
// two Fillin methods.
BubbleLegendDialog::BubbleLegendDialog(BaseWindow* parent, char* title, ViewerBubbleLegendProperty* legend)
    : AttributeDialogBase(kBubbleLegendDialogID, parent, nullptr, kChartInstanceMode), edited(legend)
{
    SetUp(title);
}

BubbleLegendDialog::BubbleLegendDialog(const char* title, ViewerBubbleLegendProperty* legend)
    : AttributeDialogBase(kBubbleLegendDialogID, nullptr, nullptr, kChartInstanceMode), edited(legend)
{
    SetUp(title);
}

BubbleLegendDialog::~BubbleLegendDialog() = default;

// Both copies are made before the window check, so GetWorkingCopy has meaningful values even when
// no window could be made. A null record gives the initialiser's defaults, and the opening copy
// then holds those same defaults.
void BubbleLegendDialog::SetUp(const char* title)
{
    if (edited) working = *edited;
    else InitViewerBubbleLegendProperty(&working);
    opening = working;
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (title) SetWTitle_Try_To_ConvertToSystemScript(platformWindow, title);
    // Without all six colour buttons the set-up stops, leaving the rest as the resource made it.
    const struct {
        short item;
        RGBColor* slot;
    } swatches[] = {{kBubbleFrameColour, &working.frameColour},         {kBubbleFillColour, &working.backgroundColour},
                    {kBubbleLabelColour, &working.labelColour},         {kBubbleTitleColour, &working.titleColour},
                    {kBubbleSymbolFillColour, &working.bubbleFillColour}, {kBubbleOutlineColour, &working.bubbleOutlineColour}};
    // All six are checked before any is registered, so the colour buttons are set up either
    // completely or not at all.
    for (const auto& s : swatches)
        if (!UDialogUtils::GetItemControlHandle(dialogRecord, s.item)) {
            SendCharMessage("@ bl 1");
            return;
        }
    // Each button gets the address of its colour inside the working copy. FillinLegendProperty has
    // no step for colours and relies on these pointers, so they must keep pointing at the working
    // copy and not at a temporary.
    for (const auto& s : swatches) AddColourButton({s.item, s.slot, nullptr});
    PaintColourButtons();

    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kBubbleFrameThickness,
                                             static_cast<int16_t>(ThicknessPopupItem(working.frameWidth)));
    UDialogUtils::SetItemValue(dialogRecord, kBubbleFrameBox, static_cast<int16_t>(working.drawFrame ? 1 : 0));
    UDialogUtils::SetItemValue(dialogRecord, kBubbleFillBox, static_cast<int16_t>(working.fillBackground ? 1 : 0));
    UDialogUtils::SetItemValue(dialogRecord, kBubbleTitleBox, static_cast<int16_t>(working.showTitle ? 1 : 0));
    // EnableTheItemsOf reads the check box and not the working copy, so the values have to be set
    // first.
    for (short box : {kBubbleFrameBox, kBubbleFillBox, kBubbleTitleBox}) EnableTheItemsOf(box);

    ShowTextPopups({kBubbleLabelFont, kBubbleLabelSize, kBubbleLabelStyle}, working.labelFont, working.labelSize,
                   working.labelStyle);
    ShowTextPopups({kBubbleTitleFont, kBubbleTitleSize, kBubbleTitleStyle}, working.titleFont, working.titleSize,
                   working.titleStyle);

    // All ten texts are loaded, also those beyond the count, so raising the count later uncovers
    // the stored text.
    for (int i = 0; i < kLegendLevelSlots; ++i) {
        char text[kLegendLevelTextSize];
        CopyTextWithinSize(text, sizeof text, working.manualTexts[i]);
        SetFieldText(static_cast<short>(kBubbleFirstValue + i), text);
    }
    // A stored count of 0 shows as one value but enables none until a count is picked.
    UDialogUtils::SetPopupMenuItemMenuSelect(
        dialogRecord, kBubbleCount, static_cast<int16_t>(std::max(1, BubbleValueFieldsInUse(working.manualCount))));
    // Any kind other than 1 shows as manual. This changes only the pop-up: a stored kind of 0
    // stays 0 in the working copy until the user picks a kind.
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kBubbleKind,
                                             static_cast<int16_t>(working.kind == 1 ? 1 : kBubbleManualKind));
    EnableTheManualItems();

    UDialogUtils::SetItemValue(dialogRecord, kBubbleOutlineBox, static_cast<int16_t>(working.outlineBubbles ? 1 : 0));
    UDialogUtils::SetItemValue(dialogRecord, kBubbleFillBubblesBox, static_cast<int16_t>(working.fillBubbles ? 1 : 0));
    for (short box : {kBubbleOutlineBox, kBubbleFillBubblesBox}) EnableTheItemsOf(box);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kBubbleOutlineThickness,
                                             static_cast<int16_t>(ThicknessPopupItem(working.bubbleOutlineWidth)));
}

// Works from the control's current value, so call it after the box has been set or toggled. An
// item that is not one of the five boxes changes nothing.
void BubbleLegendDialog::EnableTheItemsOf(short box)
{
    std::vector<short> items;
    switch (box) {
    case kBubbleFrameBox: items = {4, 5, 6, 7}; break;
    case kBubbleFillBox: items = {9, 10}; break;
    case kBubbleTitleBox: items = {17, 18, 19, 20, 21}; break;
    case kBubbleFillBubblesBox: items = {47, 48}; break;
    case kBubbleOutlineBox: items = {50, 51, 52, 53}; break;
    default: return;
    }
    const bool on = UDialogUtils::GetItemValue(dialogRecord, box) != 0;
    for (short item : items) UDialogUtils::EnableDialogItem(dialogRecord, item, on);
}

// Unlike EnableTheItemsOf, this goes by the working copy, so a new kind or count must be stored
// there first. With the manual kind and a count of 3, fields 25 to 27 and labels 35 to 37 are
// enabled and the rest disabled; a count of 14 enables all ten.
void BubbleLegendDialog::EnableTheManualItems()
{
    const bool manual = working.kind != 1;
    UDialogUtils::EnableDialogItem(dialogRecord, kBubbleCount, manual);
    // The automatic kind counts as zero fields in use, which disables every field and label but
    // leaves their texts alone.
    const int inUse = manual ? BubbleValueFieldsInUse(working.manualCount) : 0;
    for (int i = 0; i < kLegendLevelSlots; ++i) {
        UDialogUtils::EnableDialogItem(dialogRecord, static_cast<short>(kBubbleFirstValue + i), i < inUse);
        UDialogUtils::EnableDialogItem(dialogRecord, static_cast<short>(kBubbleFirstValueLabel + i), i < inUse);
    }
}

// Answers 0 without a window, otherwise the item itself, handled or not. Thickness, font and text
// items need no case because their controls are read when the record is handed back.
int BubbleLegendDialog::ApplyItemHit(short item)
{
    if (!dialogRecord) return 0;
    switch (item) {
    case kBubbleFrameBox:
    case kBubbleFillBox:
    case kBubbleTitleBox:
    case kBubbleFillBubblesBox:
    case kBubbleOutlineBox:
        // The toggle comes first because the enabling step reads the box's new value.
        UDialogUtils::ToggleCheckBox(dialogRecord, item);
        EnableTheItemsOf(item);
        break;
    case kBubbleKind:
        working.kind = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kBubbleKind);
        EnableTheManualItems();
        break;
    case kBubbleCount:
        // The pop-up's item number is the count itself, so picking the third item stores 3.
        working.manualCount = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kBubbleCount);
        EnableTheManualItems();
        break;
    default: break;
    }
    return item;
}

// Without a window or a target record nothing is written. It can run repeatedly, as for Apply and
// then OK: each call refreshes the working copy from the controls and leaves the opening copy
// alone. Kind and count are not read here, since ApplyItemHit has already stored them.
void BubbleLegendDialog::FillinLegendProperty(ViewerBubbleLegendProperty* legend)
{
    if (!dialogRecord || !legend) return;
    auto popUp = [&](short item) { return UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, item); };
    auto checked = [&](short item) { return UDialogUtils::GetItemValue(dialogRecord, item) ? 1 : 0; };
    working.frameWidth = ThicknessFromPopupItem(popUp(kBubbleFrameThickness));
    working.bubbleOutlineWidth = ThicknessFromPopupItem(popUp(kBubbleOutlineThickness));
    working.drawFrame = checked(kBubbleFrameBox);
    working.fillBackground = checked(kBubbleFillBox);
    working.showTitle = checked(kBubbleTitleBox);
    working.outlineBubbles = checked(kBubbleOutlineBox);
    working.fillBubbles = checked(kBubbleFillBubblesBox);
    ReadTextPopups({kBubbleLabelFont, kBubbleLabelSize, kBubbleLabelStyle}, working.labelFont,
                   sizeof working.labelFont, &working.labelSize, &working.labelStyle);
    ReadTextPopups({kBubbleTitleFont, kBubbleTitleSize, kBubbleTitleStyle}, working.titleFont,
                   sizeof working.titleFont, &working.titleSize, &working.titleStyle);
    // All ten, in use or not, as typed.
    for (int i = 0; i < kLegendLevelSlots; ++i)
        CopyTextWithinSize(working.manualTexts[i], kLegendLevelTextSize,
                           FieldText(static_cast<short>(kBubbleFirstValue + i)).c_str());
    *legend = working;
}

// The opening copy is not changed after SetUp, so every call hands back the same values. Without a
// window the caller's record stays as it is.
void BubbleLegendDialog::FillinLegendPropertyCancel(ViewerBubbleLegendProperty* legend)
{
    if (dialogRecord && legend) *legend = opening;
}
