/*
 * Lets the user choose a line, fill and marker look and tick which parts of it are to be applied.
 * Nine apply boxes decide which controls are enabled, and their state is worked out again after
 * construction, after a click and after a box is toggled. The shared look base class holds the
 * chosen values and runs the pickers. FillInResult finally hands the caller the ticked parts
 * together with the look.
 */
#include "worksheet/dialogs/Set_Line_FIll_MarkerForSelectedVar_Dialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"

#include <string>

namespace {
constexpr short kUseFillItem = 12;
constexpr short kLookHeadingItem = 17;
constexpr short kFirstApplyItem = 22;
constexpr short kLastApplyItem = 30;
constexpr short kLookSliderItem = 32;
constexpr short kLookOnItem = 43;

constexpr VariableLookItems kLineFillMarkerItems = {3, 4, 5, 13, 6, 7, 8, 14};

// The controls each apply box (22 to 30, in order) enables.
struct AppliedControls {
    short label, control;
};
// Row n belongs to box 22 + n, so the order must follow the item numbers and the rows must cover
// the whole range: box 25 is row 3. Label 0 there means that the box has no separate label to
// enable.
constexpr AppliedControls kAppliedControls[] = {
    {9, 3}, {10, 4}, {11, 5}, {0, kUseFillItem}, {18, 13}, {19, 14}, {15, 6}, {20, 7}, {16, 8},
};
} // namespace

Set_Line_FIll_MarkerForSelectedVar_Dialog::Set_Line_FIll_MarkerForSelectedVar_Dialog(BaseWindow* parent, char* title,
                                                                                     int allHaveOwnProperties)
    : VariableLookDialog(kLineFillMarkerDialogID, parent, nullptr, 1, kLineFillMarkerItems)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    SetWindowTitle(("Properties for Variable: " + std::string(title ? title : "")).c_str());
    headingText = "Set Variable-Specific Line / Fill / Marker";
    InstallHeadingPane(kLookHeadingItem);
    if (allHaveOwnProperties) UDialogUtils::SetItemValue(dialogRecord, kLookOnItem, 1);
    VariableGraphicsProperties start;
    start.lineThickness = 1;
    start.lineType = 1;
    start.fillPatternNumber = 0;
    // The base constructor has already set its starting marker, which is kept here; ShowTheLook
    // would otherwise overwrite it.
    start.symbolNumber = markerNumber;
    start.symbolSize = 0;
    ShowTheLook(start);
    InstallTranslucencySlider(kLookSliderItem);
    SetDialogDefaultItem(dialogRecord, 1);
    // Comes last because it reads the boxes and sets the controls prepared above.
    EnableTheAppliedControls();
}

Set_Line_FIll_MarkerForSelectedVar_Dialog::~Set_Line_FIll_MarkerForSelectedVar_Dialog() = default;

void Set_Line_FIll_MarkerForSelectedVar_Dialog::EnableTheAppliedControls()
{
    if (!dialogRecord) return;
    for (short box = kFirstApplyItem; box <= kLastApplyItem; ++box) {
        const AppliedControls& c = kAppliedControls[box - kFirstApplyItem];
        const bool on = UDialogUtils::GetItemValue(dialogRecord, box) == 1;
        if (c.label) EnableItem(c.label, on);
        EnableItem(c.control, on);
    }
}

void Set_Line_FIll_MarkerForSelectedVar_Dialog::HandleClick(EventRecord& event)
{
    TrackTheClickWithLookActions(event, kLookSliderItem);
    // The click may have closed the dialog, so the record is tested again before its boxes are
    // read.
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    EnableTheAppliedControls();
}

void Set_Line_FIll_MarkerForSelectedVar_Dialog::HandleItemHit(short item)
{
    if (dialogRecord) {
        PortScope portScope(windowPort);
        if (item == kUseFillItem || item == kLookOnItem || (item >= kFirstApplyItem && item <= kLastApplyItem)) {
            UDialogUtils::ToggleCheckBox(dialogRecord, item);
            EnableTheAppliedControls();
        } else {
            HandleLookButtonHit(item);
        }
    }
    // The base gets the toggled items too, and it runs after the port scope has ended.
    DialogFrame::HandleItemHit(item);
}

// `flags` needs room for ten entries: entry 0 is set to 1 and entries 1 to 9 follow boxes 22 to
// 30, so box 27 goes to flags[6]. Each of the three pointers may be null. Without a dialog the
// boxes count as not ticked.
void Set_Line_FIll_MarkerForSelectedVar_Dialog::FillInResult(char* flags, char* defined, VariableGraphicsProperties* look)
{
    const bool ready = dialogRecord != nullptr;
    if (flags) {
        flags[0] = 1;
        for (short box = kFirstApplyItem; box <= kLastApplyItem; ++box)
            flags[box - kFirstApplyItem + 1] = ready && UDialogUtils::GetItemValue(dialogRecord, box) ? 1 : 0;
    }
    if (defined) *defined = ready && UDialogUtils::GetItemValue(dialogRecord, kLookOnItem) ? 1 : 0;
    if (!look) return;
    ReadTheLook(look);
    // ReadTheLook leaves useFill and usePattern alone, so both are set here.
    look->useFill = ready && UDialogUtils::GetItemValue(dialogRecord, kUseFillItem) ? 1 : 0;
    // The pattern is used exactly when it is applied; otherwise areas take the fill colour.
    look->usePattern = ready && UDialogUtils::GetItemValue(dialogRecord, kFirstApplyItem + 5) ? 1 : 0;
}
