// The sheets that work on the worksheet's columns as a whole: select and rename columns by
// name, the polygon offsets of coordinate columns, and the grid of polygons to append. Each
// has a heading pane (item 3) and a translucency slider (item 5) and keeps the Edit menu
// off while it is in front.
#include "worksheet/dialogs/GetGridParametersForWorksHeet.h"
#include "worksheet/dialogs/ModifyColumnNameNameDialog.h"
#include "worksheet/dialogs/SelectColumnsByNameDialog.h"
#include "worksheet/dialogs/SetAndActivateVariablePolyCoordinateOffsetDialog.h"

#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "model/view/DataView.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr short kOKItem = 1;
constexpr short kHeadingItem = 3;
constexpr short kSliderItem = 5;

// Select by name: 6 the rule, 7 the text, 8 add to the selection.
constexpr short kMatchRuleItem = 6, kMatchTextItem = 7, kAddItem = 8;
// Rename: 6 the rule, 7 find (label 8), 9 replacement (label 10), 12 text to add (label 11).
constexpr short kRenameRuleItem = 6, kRenameFindItem = 7, kRenameFindLabel = 8, kRenameWithItem = 9,
                kRenameWithLabel = 10, kRenameAddLabel = 11, kRenameAddItem = 12;
constexpr short kMatchRuleMenuID = 527, kRenameRuleMenuID = 528;
// Offsets: labels 6 and 7, fields 8 and 9, their check boxes 11 and 12, apply 14.
constexpr short kXLabelItem = 6, kYLabelItem = 7, kXOffsetItem = 8, kYOffsetItem = 9, kSetXItem = 11,
                kSetYItem = 12, kApplyItem = 14;
// Grid: X origin, step, count 9, 10, 11; Y 15, 16, 17.
constexpr short kX0Item = 9, kDXItem = 10, kNXItem = 11, kY0Item = 15, kDYItem = 16, kNYItem = 17;

// A number in the user's decimal separator, or the undefined value.
double NumberOrUndefined(const std::string& text)
{
    double value = 0;
    return LegalFloatingPointValue(text.c_str(), &value) ? value : UNDEFINED_VALUE;
}

} // namespace

// ---- what the sheets share ----------------------------------------------------------------------

ColumnSheetDialog::ColumnSheetDialog(short dialogID, BaseWindow* parent, const char* title, const char* heading)
    : DialogFrame(dialogID, parent, title, 1)
{
    if (!dialogRecord) return;
    if (heading) headingText = heading;
    InstallHeadingPane(kHeadingItem);
    InstallTranslucencySlider(kSliderItem);
}

void ColumnSheetDialog::HandleClick(EventRecord& event)
{
    HandleClickWithTranslucencySlider(event, kSliderItem);
    FollowTheClick();
}

void ColumnSheetDialog::AdjustMenus() { DisableTheEditMenuWhileInFront(); }

// ---- select columns by name --------------------------------------------------------------------

SelectColumnsByNameDialog::SelectColumnsByNameDialog(BaseWindow* parent)
    : ColumnSheetDialog(kSelectColumnsByNameDialogID, parent, "Select Columns by Name", nullptr)
{
    if (!dialogRecord) return;
    AttachPopUpMenu(kMatchRuleItem, kMatchRuleMenuID, 1);
}

void SelectColumnsByNameDialog::HandleItemHit(short item)
{
    if (dialogRecord && item == kAddItem) UDialogUtils::ToggleCheckBox(dialogRecord, kAddItem);
    BaseDialog::HandleItemHit(item);
}

int SelectColumnsByNameDialog::GetSelectColumnByNameParaCallerProvideMem(int* rule, char** text, int* keep)
{
    if (rule) *rule = 1;
    if (keep) *keep = 1;
    if (!text || !*text || !dialogRecord) return 0;
    const std::string typed = ItemText(kMatchTextItem);
    CopyTextWithinSize(*text, kColumnNameRuleTextSize, typed.c_str());
    if (typed.empty()) return 0;
    if (rule) *rule = UDialogUtils::GetItemValue(dialogRecord, kMatchRuleItem);
    if (keep) *keep = ItemIsOn(kAddItem);
    return 1;
}

// ---- modify column names -----------------------------------------------------------------------

ModifyColumnNameNameDialog::ModifyColumnNameNameDialog(BaseWindow* parent)
    : ColumnSheetDialog(kModifyColumnNameDialogID, parent, "Modify Column Name", "Modify Variable Name")
{
    if (!dialogRecord) return;
    AttachPopUpMenu(kRenameRuleItem, kRenameRuleMenuID, 1);
    EnableItem(kRenameAddLabel, false);
    EnableItem(kRenameAddItem, false);
}

void ModifyColumnNameNameDialog::HandleItemHit(short item)
{
    BaseDialog::HandleItemHit(item);
}

void ModifyColumnNameNameDialog::EnableTheFieldsOfTheRule()
{
    if (!dialogRecord) return;
    const int rule = UDialogUtils::GetItemValue(dialogRecord, kRenameRuleItem);
    for (short item : {kRenameAddLabel, kRenameAddItem}) EnableItem(item, rule > 2);
    for (short item : {kRenameFindItem, kRenameFindLabel, kRenameWithItem, kRenameWithLabel}) EnableItem(item, rule < 3);
}

int ModifyColumnNameNameDialog::GetModifyColumnNameParaCallerProvideMem(int* kind, char** find, char** text)
{
    if (!dialogRecord || !find || !*find || !text || !*text) return 0;
    const int rule = UDialogUtils::GetItemValue(dialogRecord, kRenameRuleItem);
    if (kind) *kind = rule;
    if (rule > 2) {
        (*find)[0] = '\0';
        const std::string add = ItemText(kRenameAddItem);
        CopyTextWithinSize(*text, kColumnNameRuleTextSize, add.c_str());
        return add.empty() ? 0 : 1;
    }
    const std::string from = ItemText(kRenameFindItem);
    CopyTextWithinSize(*find, kColumnNameRuleTextSize, from.c_str());
    if (from.empty()) return 0;
    const std::string to = ItemText(kRenameWithItem);
    CopyTextWithinSize(*text, kColumnNameRuleTextSize, to.c_str());
    return 1;
}

// ---- polygon offsets ---------------------------------------------------------------------------

SetAndActivateVariablePolyCoordinateOffsetDialog::SetAndActivateVariablePolyCoordinateOffsetDialog(BaseWindow* parent)
    : ColumnSheetDialog(kPolygonOffsetDialogID, parent, "Polygon Coordinate Offset", "Polygon / Polyline Coordinate Offsets")
{
    EnableDisableAsRequired();
}

void SetAndActivateVariablePolyCoordinateOffsetDialog::EnableDisableAsRequired()
{
    if (!dialogRecord) return;
    const bool x = ItemIsOn(kSetXItem), y = ItemIsOn(kSetYItem);
    EnableItem(kXLabelItem, x);
    EnableItem(kXOffsetItem, x);
    EnableItem(kYLabelItem, y);
    EnableItem(kYOffsetItem, y);
}

void SetAndActivateVariablePolyCoordinateOffsetDialog::SetTheSettings(int apply, double x, double y)
{
    if (!dialogRecord) return;
    UDialogUtils::SetItemValue(dialogRecord, kApplyItem, apply ? 1 : 0);
    char text[64];
    realtostr(text, sizeof text, x);
    UDialogUtils::SetItemTextWithCString(dialogRecord, kXOffsetItem, text);
    realtostr(text, sizeof text, y);
    UDialogUtils::SetItemTextWithCString(dialogRecord, kYOffsetItem, text);
}

int SetAndActivateVariablePolyCoordinateOffsetDialog::GetTheSettings(int* apply, double* x, double* y, int* xGiven,
                                                                     int* yGiven)
{
    if (!dialogRecord) return 0;
    auto offset = [this](short item) {
        const std::string text = ItemText(item);
        return text.empty() ? 0.0 : NumberOrUndefined(text);
    };
    if (apply) *apply = ItemIsOn(kApplyItem) ? 2 : 3;
    if (x) *x = offset(kXOffsetItem);
    if (y) *y = offset(kYOffsetItem);
    const int setX = ItemIsOn(kSetXItem), setY = ItemIsOn(kSetYItem);
    if (xGiven) *xGiven = setX;
    if (yGiven) *yGiven = setY;
    return setY;
}

void SetAndActivateVariablePolyCoordinateOffsetDialog::HandleItemHit(short item)
{
    if (dialogRecord) {
        if (item == kSetXItem || item == kSetYItem || item == kApplyItem) UDialogUtils::ToggleCheckBox(dialogRecord, item);
        if (item == kOKItem) {
            // A ticked offset that is not a number would become the undefined value.
            for (short field : {kXOffsetItem, kYOffsetItem}) {
                if (!ItemIsOn(field == kXOffsetItem ? kSetXItem : kSetYItem)) continue;
                const std::string text = ItemText(field);
                if (!text.empty() && NumberOrUndefined(text) == UNDEFINED_VALUE) {
                    AlertTheUserWithThisMessage("The offset is not a number.", "Enter a number or leave the field empty.");
                    return;
                }
            }
        }
    }
    BaseDialog::HandleItemHit(item);
}

// ---- grid parameters ---------------------------------------------------------------------------

GetGridParametersForWorksHeet::GetGridParametersForWorksHeet(BaseWindow* parent)
    : ColumnSheetDialog(kGridParametersDialogID, parent, "Get Grid Parameters for Worksheet", "Set Grid Parameters")
{
}

int GetGridParametersForWorksHeet::GetGridParameters(double* x0, double* dx, long* nx, double* y0, double* dy, long* ny)
{
    auto number = [this](short item) { return NumberOrUndefined(ItemText(item)); };
    auto count = [this](short item) { return static_cast<long>(strtoint(ItemText(item).c_str())); };
    if (x0) *x0 = number(kX0Item);
    if (dx) *dx = number(kDXItem);
    if (nx) *nx = count(kNXItem);
    if (y0) *y0 = number(kY0Item);
    if (dy) *dy = number(kDYItem);
    if (ny) *ny = count(kNYItem);
    return 1;
}

int GetGridParametersForWorksHeet::AreTheGridParametersUsable()
{
    struct Field {
        short item;
        const char* name;
        bool isCount;
    };
    const Field fields[] = {{kX0Item, "X origin", false}, {kDXItem, "X step", false}, {kNXItem, "number of cells along X", true},
                            {kY0Item, "Y origin", false}, {kDYItem, "Y step", false}, {kNYItem, "number of cells along Y", true}};
    int64_t counts[2] = {0, 0};
    for (const Field& f : fields) {
        const std::string text = ItemText(f.item);
        std::string problem;
        if (f.isCount) {
            int ok = 0;
            const int n = strtoint(text.c_str(), &ok);
            double exact = 0;
            if (!ok || !LegalFloatingPointValue(text.c_str(), &exact) || exact != std::trunc(exact)) problem = "is not a whole number";
            else if (n < 1) problem = "must be at least 1";
            else counts[f.item == kNXItem ? 0 : 1] = n;
        } else {
            const double v = NumberOrUndefined(text);
            if (v == UNDEFINED_VALUE || !std::isfinite(v)) problem = "is not a number";
            else if ((f.item == kDXItem || f.item == kDYItem) && v == 0) problem = "must not be 0";
        }
        if (!problem.empty()) {
            const std::string message = std::string("The ") + f.name + " " + problem + ".";
            AlertTheUserWithThisMessage(message.c_str(), "Correct the field and press OK again.");
            return 0;
        }
    }
    // Every cell takes two columns; the worksheet counts its columns in 32 bits.
    int64_t existing = 0;
    if (BXVirtualDataBase* view = parentWindow ? parentWindow->GetVirtualDataBase() : nullptr)
        existing = view->GetTheNumberOfVariables();
    if (counts[0] > (INT32_MAX - existing) / 2 / counts[1]) {
        AlertTheUserWithThisMessage("The grid has too many cells.", "Choose fewer cells along X or Y.");
        return 0;
    }
    return 1;
}

void GetGridParametersForWorksHeet::HandleItemHit(short item)
{
    if (item == kOKItem && dialogRecord && !AreTheGridParametersUsable()) return;
    BaseDialog::HandleItemHit(item);
}

