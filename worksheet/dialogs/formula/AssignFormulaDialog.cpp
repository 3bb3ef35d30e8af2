/*
 * Gives one formula to the selected columns, on top of the shared keypad dialog that owns the
 * field, the variable list and the saved selection. A hit on item 1 first compiles the formula,
 * and one that fails stops there with the compiler's message. Hits on keypad keys and on the
 * mirrored scroll bar are served here, and then they too go on to the base class. The constructor
 * must have found a data view, since without one hits are ignored. Activation and deactivation
 * switch the worksheet menu's items along with the window.
 */
#include "worksheet/dialogs/Assign_Formula_To_Selected_Columns.h"

#include "app/application/ApplicationMenus.h"
#include "app/menus/ApplicationMenus.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/formula/Opcode.h"
#include "model/view/DataView.h"

#include <cstring>
#include <vector>

namespace {
constexpr short kAssignHeading = 81;
constexpr size_t kAssignCompilerMessageSize = 512;

// The worksheet menu while the dialog is in front: 1 enabled, 0 disabled, -1 left.
void AssignAdjustTheWorksheetMenu(bool active)
{
    ApplicationMenus* app = TheApplicationMenus();
    if (!app) return;
    int states[20];
    for (int& s : states) s = 0;
    // Menu items count from 1 and the array from 0, so item 9 is states[8]. These four keep their
    // state, items 1 and 2 follow the window, and the others go off.
    for (int left : {9, 14, 16, 19}) states[left - 1] = -1;
    states[0] = states[1] = active ? 1 : 0;
    app->AdjustTheseMenus(kWorkSheetMenuID, 20, states);
}
} // namespace

Assign_Formula_To_Selected_Columns::Assign_Formula_To_Selected_Columns(BaseWindow* parent, BXVirtualDataBase* data,
                                                                       char* title)
    : FormulaKeypadDialog(kAssignFormulaDialogID, parent, title, FormulaKeypadKind::kAssignment)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    // The view has to be taken before BuildTheVariableList, which makes its rows from it. A step
    // that fails ends the setup, and the later ones are not run.
    if (!TakeTheDataView(data)) return;
    headingText = "Assign Formula to Selected Columns";
    if (!MirrorTheWorksheetScrollBar()) {
        SendCharMessage("Scrollbar err");
        return;
    }
    if (!BuildTheVariableList(70) || !InstallButtonText()) return;
    InstallHeadingPane(kAssignHeading);
    SetDialogDefaultItem(dialogRecord, 1);
    InstallTranslucencySlider(kFormulaSliderItem);
}

Assign_Formula_To_Selected_Columns::~Assign_Formula_To_Selected_Columns() = default;

// A null formula keeps the field's present text and just selects it whole; an empty one clears the
// field.
void Assign_Formula_To_Selected_Columns::PopulateFormula_To_Selected_ColumnsDialog(char* formula)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    const std::string text = formula ? formula : FormulaText();
    if (!SetFormulaTextSelectingAll(text)) SendCharMessage("Sel prop");
}

void Assign_Formula_To_Selected_Columns::FillInTheFormulaText(char* text)
{
    if (!text) return;
    // The caller's buffer must hold kFormulaBufferSize bytes, because no other size is passed in.
    CopyTextWithinSize(text, kFormulaBufferSize, FormulaText().c_str());
}

// A trial compile. When ValideBooleanExpression splits the formula, its four parts are compiled
// one by one; otherwise the formula is compiled as a whole. The first failure is shown and ends
// the check.
bool Assign_Formula_To_Selected_Columns::TheFormulaCompiles()
{
    const std::string formula = FormulaText();
    // Room for the whole formula and its closing null in every buffer, since a part's length is
    // not known beforehand.
    std::vector<char> a(formula.size() + 1), op(formula.size() + 1), b(formula.size() + 1), c(formula.size() + 1),
        d(formula.size() + 1);
    std::vector<std::string> parts;
    if (ValideBooleanExpression(formula.c_str(), a.data(), op.data(), b.data(), c.data(), d.data()))
        parts = {a.data(), b.data(), c.data(), d.data()};
    else
        parts = {formula};
    for (const std::string& part : parts) {
        std::vector<char> text(part.begin(), part.end());
        text.push_back('\0');
        char compilerText[kAssignCompilerMessageSize] = {};
        Opcode* program = view->CreateOpCodeFromTextString(text.data(), compilerText, sizeof compilerText);
        if (!program) {
            AlertTheUserWithThisMessage(compilerText, " ");
            return false;
        }
        // The program served only to show that the part compiles, so it is freed at once.
        DeleteTheOpcode(program);
    }
    return true;
}

void Assign_Formula_To_Selected_Columns::HandleItemHit(short item)
{
    if (!dialogRecord || !view) return;
    {
        PortScope portScope(windowPort);
        if (item == 1) {
            // Returning here keeps the base class from seeing the OK, so the dialog stays open
            // with its formula.
            if (!TheFormulaCompiles()) return;
        } else if (item == kFormulaMirrorBarItem) {
            FollowTheMirroredScrollBar();
        } else if (item <= 90 && IsKeypadItem(item)) {
            InsertForKeypadItem(item);
        }
    }
    // Copied before the base class handles the item, so that nothing after that call reads a
    // member of this dialog, which the item may have closed.
    BaseWindow* parent = parentWindow;
    FormulaKeypadDialog::HandleItemHit(item);
    if (parent) parent->SetMaxAlertCell(-1, -1);
}

void Assign_Formula_To_Selected_Columns::HandleClick(EventRecord& event)
{
    HandleTheFormulaClick(event);
    // Unlike the editor's, this slider makes only the sheet translucent, never the worksheet.
}

void Assign_Formula_To_Selected_Columns::Activate(EventRecord& event)
{
    FormulaKeypadDialog::Activate(event);
    AssignAdjustTheWorksheetMenu(true);
}

void Assign_Formula_To_Selected_Columns::Deactivate(EventRecord& event)
{
    FormulaKeypadDialog::Deactivate(event);
    AssignAdjustTheWorksheetMenu(false);
}

void Assign_Formula_To_Selected_Columns::Update(EventRecord& event)
{
    if (IsUpdateOrDrawBlocked()) return;
    FormulaKeypadDialog::Update(event);
}

void Assign_Formula_To_Selected_Columns::AdjustMenus() { FormulaKeypadDialog::AdjustMenus(); }
