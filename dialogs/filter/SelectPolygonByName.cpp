// The viewer's selection of variables by name: the rule, the text and whether the others
// keep their selection, read from the items when the viewer asks.
#include "dialogs/viewer/ViewerSettingDialogs.h"

#include "foundation/dialogs/DialogUtils.h"
#include "foundation/text/CoreText.h"

#include <string>

namespace {
// Sets up the dialog's pop-up menu, heading pane and slider, then hands out the typed column name
// rule on request. No result is kept in the object: GetSelectColumnByNameParaCallerProvideMem
// reads the items at the moment it is called, so the dialog must still exist then. Item hits go on
// to the base class after the keep box has been toggled here.
constexpr short kPolygonByNameDialogID = 530;
constexpr short kPolygonHeadingItem = 3, kPolygonSliderItem = 5, kPolygonRuleItem = 6, kPolygonTextItem = 7,
                kPolygonKeepItem = 8;
constexpr short kPolygonRuleMenuID = 527;
} // namespace

SelectPolygonByNameDialog::SelectPolygonByNameDialog(BaseWindow* parent)
    : DialogFrame(kPolygonByNameDialogID, parent, "Select Polygon by Name", 1)
{
    if (!dialogRecord) return;
    headingText = "Select Columns by Name";
    AttachPopUpMenu(kPolygonRuleItem, kPolygonRuleMenuID, 1);
    InstallHeadingPane(kPolygonHeadingItem);
    InstallTranslucencySlider(kPolygonSliderItem);
}

SelectPolygonByNameDialog::~SelectPolygonByNameDialog() = default;

void SelectPolygonByNameDialog::HandleItemHit(short item)
{
    if (dialogRecord && item == kPolygonKeepItem) UDialogUtils::ToggleCheckBox(dialogRecord, kPolygonKeepItem);
    BaseDialog::HandleItemHit(item);
}

void SelectPolygonByNameDialog::HandleClick(EventRecord& event)
{
    HandleClickWithTranslucencySlider(event, kPolygonSliderItem);
}

void SelectPolygonByNameDialog::AdjustMenus() { DisableTheEditMenuWhileInFront(); }

int SelectPolygonByNameDialog::GetSelectColumnByNameParaCallerProvideMem(int* rule, char** text, int* keep)
{
    // The outputs get their defaults first, so every refusal below leaves rule and keep at 1. The
    // caller's buffer must hold kColumnNameRuleTextSize bytes. Typing "ab" with the rule menu on
    // item 3 returns 1 and sets rule to 3.
    if (rule) *rule = 1;
    if (keep) *keep = 1;
    if (!text || !*text || !dialogRecord) return 0;
    const std::string typed = ItemText(kPolygonTextItem);
    CopyTextWithinSize(*text, kColumnNameRuleTextSize, typed.c_str());
    if (typed.empty()) return 0;
    if (rule) *rule = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kPolygonRuleItem);
    if (keep) *keep = ItemIsOn(kPolygonKeepItem);
    return 1;
}
