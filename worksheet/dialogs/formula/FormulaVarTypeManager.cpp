/*
 * Edits the formula of one worksheet column at a time, runs it over the rows and moves on to other
 * columns while the dialog stays open. HandleItemHit sends each button to its method, and
 * Calculate compiles the text, runs it into the current column and puts the former values back on
 * failure. Three stores of values serve the ways back: undoCopy for Undo, cancelCopy for Revert
 * within the present visit, and cancelList paired with visits for Cancel across columns.
 * TryToChangeToANewVariable settles the column being left before it loads the next one and renews
 * these stores.
 */
#include "worksheet/dialogs/FormulaVarTypeManager.h"

#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "app/menus/ApplicationMenus.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/formula/Opcode.h"
#include "model/formula/OpcodeEvaluator.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Geometry.h"
#include "platform/core/TextConversion.h"
#include "worksheet/formulas/ConditionalResults.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Item numbers in the editor's dialog. HandleItemHit switches on several of them next to 1 (OK)
// and 2 (Cancel), and the tests send them as plain numbers, so renumbering an item touches the
// dialog, this list and the tests.
constexpr short kEditorCalculate = 3, kEditorRevert = 4, kEditorMessageArea = 7, kEditorNext = 59,
                kEditorPrevious = 60, kEditorXFollows = 65, kEditorHeading = 81;
constexpr size_t kEditorMessageSize = 256;   // with the terminator
// Larger than the message area: a long compiler text arrives whole here and FormulaMessage cuts it
// for display.
constexpr size_t kEditorCompilerMessageSize = 512;
const RGBColor kEditorMessageBackground = {0xEFFF, 0xEFFF, 0xEFFF};
const RGBColor kEditorMessageFrame = {0x8FFF, 0x8FFF, 0x8FFF};

// The message area holds 255 bytes: longer texts are cut at a character boundary.
std::string EditorMessageCut(const std::string& text)
{
    return text.substr(0, UTF8CutLength(text, kEditorMessageSize - 1));
}

// The text as the calculation compiles it: blanks outside name brackets, tabs and line ends
// removed (a formula has no line breaks).
std::string EditorCompactFormula(const std::string& text)
{
    // The work is done in a writable, zero-terminated copy. The first pass spares blanks inside
    // brackets, the loop below does not look at brackets: "a * 2 + [Depth (m)]" becomes
    // "a*2+[Depth (m)]".
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    RemoveAllOcurrencesOfCharInStringIfNotEncapsulated(buffer.data(), ' ');
    std::string out;
    for (const char* p = buffer.data(); *p; ++p)
        if (*p != '\t' && *p != '\n' && *p != '\r') out.push_back(*p);
    return out;
}

// The message area's draw procedure: the editor comes from the pane's reference.
void EditorMessagePaneDrawProc(ControlRef pane, ControlPartCode)
{
    // The constructor stores the editor as the pane's reference. A null pane or a null reference
    // draws nothing.
    if (auto* editor = pane ? reinterpret_cast<FormulaVarTypeManager*>(GetControlReference(pane)) : nullptr)
        editor->Draw();
}

} // namespace

// Builds the editor in steps that each may fail. A caller must look at status before using the
// object: it is 0 from the start and becomes 1 on the last line, so every early return reports
// failure.
FormulaVarTypeManager::FormulaVarTypeManager(char* title, BaseWindow* parent, BXVirtualDataBase* data, long variable,
                                             int oldTypeNumber, int* status)
    : FormulaKeypadDialog(kFormulaEditorDialogID, parent, nullptr, FormulaKeypadKind::kVariableEditor)
{
    if (status) *status = 0;
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (!TakeTheDataView(data)) return;
    titlePrefix = EditorMessageCut(title ? title : "");
    formerType = oldTypeNumber;
    current = variable;
    // The index counts from 0. It is checked before the heading and the description are fetched,
    // since both use current.
    if (current < 0 || current >= view->GetTheNumberOfVariables()) {
        SendCharMessage("Could not get a valid VDESC Form editor");
        return;
    }
    SetTheHeading();
    // A column may have no description yet. Writing an undefined value into its first row is tried
    // once, then the description is asked for again, and the editor gives up if there is still
    // none.
    if (!view->GetVariableDescriptionForTableWindow(current)) {
        if (!view->SetValue(0, current, UNDEFINED_VALUE)) SendCharMessage("failed to set value qqq Form editor");
        if (!view->GetVariableDescriptionForTableWindow(current)) {
            SendCharMessage("Could not get a valid VDESC Form editor");
            return;
        }
    }
    if (!SetFormulaTextSelectingAll(EditorFormulaOf(current))) {
        SendCharMessage("Sel prop");
        return;
    }
    if (view->GetNumberOfVirtualsSourceObjects() <= 0) {
        SendCharMessage("view creation NumTables + NumBases) <= 0");
        return;
    }
    int sheets = 0, bases = 0;
    view->GetNumberOfSheetsAndDatabases(&sheets, &bases);
    // Exactly one worksheet and no database is accepted. A view of two worksheets stops here with
    // status still 0.
    if (sheets != 1 || bases != 0) {
        SendCharMessage("Only 1 table permitted here) <= 0");
        return;
    }
    if (!MirrorTheWorksheetScrollBar()) {
        SendCharMessage("Scrollbar err");
        return;
    }
    if (!BuildTheVariableList(kEditorXFollows) || !InstallButtonText()) return;
    InstallHeadingPane(kEditorHeading);
    if (ControlRef pane = UDialogUtils::GetItemControlHandle(dialogRecord, kEditorMessageArea)) {
        // The reference goes in before the draw procedure, because that procedure finds the editor
        // through it.
        SetControlReference(pane, reinterpret_cast<SRefCon>(this));
        ControlUserPaneDrawUPP proc = EditorMessagePaneDrawProc;
        SetControlData(pane, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof proc, &proc);
    }
    SetDialogDefaultItem(dialogRecord, 1);
    // Must come before the first ColumnValues call, which sizes its result by rowCount. A negative
    // count is taken as 0.
    rowCount = std::max(view->GetTheNumberOfObjects(), 0);
    cancelCopy = ColumnValues(current);
    undoCopy = cancelCopy;
    // The list has to exist before RecordTheVisit, which reports success without recording
    // anything when there is no list.
    cancelList = new (std::nothrow) SearchableBxNamedObjectList();
    if (!cancelList) {
        SendCharMessage("Mem err Form Qsqq dia");
        return;
    }
    if (!RecordTheVisit(current)) {
        SendCharMessage("Mem err Form AQsqq dia");
        return;
    }
    InstallTranslucencySlider(kFormulaSliderItem);
    recordedVariableCount = view->GetTheNumberOfVariables();
    // 0 means that an insertion was asked for, 1 an appending, and 2 that neither is pending.
    lastColumnCommand = 2;
    if (status) *status = 1;
}

// The list holds plain pointers to arrays of double, so the arrays are freed one by one before the
// list itself. After a hand-over cancelList is null and nothing is freed here.
FormulaVarTypeManager::~FormulaVarTypeManager()
{
    if (cancelList) {
        for (int32_t i = 0; i < cancelList->Howmany(); ++i)
            delete[] static_cast<double*>(cancelList->GetPointerToDataAbsolutePos(i));
        delete cancelList;
    }
}

// Gives the list to the caller, who then has to free both the arrays and the list. Null comes back
// unless Calculate was pressed at least once, whether or not it succeeded. A second call returns
// null too, since the member was cleared by the first.
SearchableBxNamedObjectList* FormulaVarTypeManager::GetTheTotalCancelListFromFormulaEditorGiveUpOwnership()
{
    if (!handOver) return nullptr;
    SearchableBxNamedObjectList* list = cancelList;
    cancelList = nullptr;
    return list;
}

// ---- values, visits and the heading -----------------------------------------------------------

std::vector<double> FormulaVarTypeManager::ColumnValues(long variable)
{
    // Has rowCount entries with undefined values copied as they are, so the result can be written
    // back unchanged by WriteColumnValues.
    std::vector<double> values(static_cast<size_t>(rowCount));
    for (long row = 0; row < rowCount; ++row) values[static_cast<size_t>(row)] = view->GetValue(row, variable);
    return values;
}

// Every row is written; a failure is logged once per call and the other rows still written.
void FormulaVarTypeManager::WriteColumnValues(long variable, const std::vector<double>& values, const char* failure)
{
    // The smaller of the two counts is used, so neither the vector nor the view is addressed past
    // its end if the number of rows has changed.
    const long rows = std::min<long>(static_cast<long>(values.size()), view->GetTheNumberOfObjects());
    bool logged = false;
    for (long row = 0; row < rows; ++row)
        if (!view->SetValue(row, variable, values[static_cast<size_t>(row)]) && !logged) {
            SendCharMessage(failure);
            logged = true;
        }
}

// Notes what Cancel needs for a column: type, formula and values. It must run before anything is
// calculated into the column and after formerType has been set, because the column itself already
// shows the formula type by then. Returns false when memory or the insertion fails.
bool FormulaVarTypeManager::RecordTheVisit(long variable)
{
    if (!cancelList) return true;
    const char* name = view->GetPointerToVariableName(variable);
    const std::string key = name ? name : "";
    // Visits are told apart by name and not by index, as an inserted column shifts the indexes.
    for (const VisitRecord& visit : visits)
        if (visit.name == key) return true;   // its first visit holds what Cancel gives back
    auto* values = new (std::nothrow) double[static_cast<size_t>(std::max(rowCount, 1L))];
    if (!values) return false;
    const std::vector<double> now = ColumnValues(variable);
    std::copy(now.begin(), now.end(), values);
    int ok = 0;
    // The list takes over the array when the insertion succeeds; otherwise it is freed here.
    cancelList->Insert(key.c_str(), values, &ok);
    if (!ok) {
        delete[] values;
        return false;
    }
    VariableDescription* description = view->GetVariableDescriptionForTableWindow(variable);
    const char* formula = description ? description->GetPointerToFormula() : nullptr;
    // RestoreTheVisit pairs entry i of visits with position i of cancelList. Both therefore grow
    // together, and a visit is added just after its values went in.
    visits.push_back({key, formerType, formula ? formula : ""});
    return true;
}

// The text to start editing with: the stored formula, or the column's own name if the formula is
// null or empty. A name that needs brackets gets them, so that it compiles as it stands.
std::string FormulaVarTypeManager::EditorFormulaOf(long variable)
{
    VariableDescription* description = view->GetVariableDescriptionForTableWindow(variable);
    const char* formula = description ? description->GetPointerToFormula() : nullptr;
    if (formula && formula[0]) return formula;
    const char* name = view->GetPointerToVariableName(variable);
    // Three extra bytes make room for two brackets and the terminator: "Depth (m)" has 9
    // characters, "[Depth (m)]" has 11, and the buffer has 12.
    std::vector<char> enclosed(std::strlen(name ? name : "") + 3, '\0');
    if (name) std::memcpy(enclosed.data(), name, std::strlen(name));
    EncapsulateVariableNameIfNecessary(enclosed.data(), enclosed.size());
    return enclosed.data();
}

// Reads current, so a move has to change current before calling this. The prefix "Formula Entry"
// and column b give "Formula Entry for Variable: b".
void FormulaVarTypeManager::SetTheHeading()
{
    const char* name = view ? view->GetPointerToVariableName(current) : nullptr;
    headingText = EditorMessageCut(titlePrefix + " for Variable: " + (name ? name : ""));
    SetWindowTitle(headingText.c_str());
}

// ---- the message area -------------------------------------------------------------------------

void FormulaVarTypeManager::FormulaMessage(const char* text)
{
    // The text is kept in message as well as drawn, so that later updates and activations can draw
    // it again.
    message = EditorMessageCut(text ? text : "");
    Draw();
}

// Paints the whole message area anew, background first, so no remains of a longer earlier text
// show through. It is called directly as well as from update events and does nothing while drawing
// is blocked.
void FormulaVarTypeManager::Draw()
{
    if (!dialogRecord || !windowPort || IsUpdateOrDrawBlocked()) return;
    PortScope port(windowPort);
    const Rect area = ItemBounds(kEditorMessageArea);
    RGBForeColor(&kEditorMessageBackground);
    PaintRect(&area);
    RGBForeColor(&kEditorMessageFrame);
    FrameRect(&area);
    RGBForeColor(&kHeadingTextColour);
    Rect inside = area;
    InsetRect(&inside, 2, 2);
    // Text that is not valid UTF-8 gives no string, and then the area stays blank. That is why
    // EditorMessageCut must not split a character.
    if (CFStringRef s = CFStringCreateWithCString(nullptr, message.c_str(), kCFStringEncodingUTF8)) {
        DrawThemeTextBox(s, kThemeLabelFont, kThemeStateActive, false, &inside, teFlushDefault, nullptr);
        CFRelease(s);
    }
    // Brings the drawing to the screen at once, since a call may come from outside an update
    // event.
    QDFlushPortBuffer(windowPort, nullptr);
}

// ---- activation, menus, keys and clicks -------------------------------------------------------

namespace {
// The worksheet menu while the editor is in front: 1 enabled, -1 left, 0 disabled.
void EditorAdjustTheWorksheetMenu(bool active)
{
    ApplicationMenus* app = TheApplicationMenus();
    if (!app) return;
    int states[26];
    for (int& s : states) s = 0;
    // The numbers are menu items counted from 1, hence the minus 1 for the array. Items not listed
    // stay 0 and are disabled, except item 1, which follows active.
    for (int left : {3, 5, 9, 12, 14, 16, 20, 22, 25}) states[left - 1] = -1;
    states[0] = active ? 1 : 0;
    app->AdjustTheseMenus(kWorkSheetMenuID, 26, states);
    // Starting values for the two submenu IDs, handed over by pointer so that the call can replace
    // them.
    short column = 150, row = 151;
    app->GetWSColumnAndRowSubMenuID(&column, &row);
    if (MenuRef sub = GetMenuHandle(column)) {
        for (MenuItemIndex item : {1, 2}) {
            if (active) EnableMenuItem(sub, item);
            else DisableMenuItem(sub, item);
        }
        for (MenuItemIndex item : {3, 4, 5}) DisableMenuItem(sub, item);
    }
}
} // namespace

void FormulaVarTypeManager::Activate(EventRecord& event)
{
    FormulaKeypadDialog::Activate(event);
    EditorAdjustTheWorksheetMenu(true);
    Draw();
}

void FormulaVarTypeManager::Deactivate(EventRecord& event)
{
    FormulaKeypadDialog::Deactivate(event);
    EditorAdjustTheWorksheetMenu(false);
    Draw();
}

void FormulaVarTypeManager::Update(EventRecord& event)
{
    // Tested before the base class draws, so that a blocked editor leaves its items untouched as
    // well as its message.
    if (IsUpdateOrDrawBlocked()) return;
    FormulaKeypadDialog::Update(event);
    Draw();
}

void FormulaVarTypeManager::AdjustMenus()
{
    FormulaKeypadDialog::AdjustMenus();
    short file = 0, edit = 130;
    if (TheGlobalApplicationClass) TheApplicationMenus()->GetFileMenuAndEditMenuID(&file, &edit);
    if (MenuRef menu = GetMenuHandle(edit)) {
        // Depends on the same flag that DoUndoCommand tests, so the item is enabled when that
        // command can act.
        if (calculated) EnableMenuItem(menu, 1);
        else DisableMenuItem(menu, 1);
    }
}

void FormulaVarTypeManager::HandleKeyDown(EventRecord& event)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    const char key = static_cast<char>(event.message & charCodeMask);
    // Enter presses OK as Return does.
    if (AnswerReturnOrEscape(key == 3 ? char(13) : key, 0)) return;
    PassTheEventToTheDialogManager(event);
}

void FormulaVarTypeManager::HandleClick(EventRecord& event)
{
    HandleTheFormulaClick(event);
}

// ---- worksheet commands while the editor is in front ------------------------------------------

void FormulaVarTypeManager::DoWorkSheetInsertColumn()
{
    // The count is taken before the command is passed on. When the worksheet later reports back,
    // the difference tells how many columns came in.
    recordedVariableCount = view ? view->GetTheNumberOfVariables() : 0;
    lastColumnCommand = 0;
    if (parentWindow) parentWindow->DoWorkSheetInsertColumn();
}

void FormulaVarTypeManager::DoWorkSheetAppendColumn()
{
    recordedVariableCount = view ? view->GetTheNumberOfVariables() : 0;
    lastColumnCommand = 1;
    if (parentWindow) parentWindow->DoWorkSheetAppendColumn();
}

void FormulaVarTypeManager::DoWorkSheetGotoCell()
{
    if (parentWindow) parentWindow->DoWorkSheetGotoCell();
}

void FormulaVarTypeManager::DoWorkSheetFindAndReplace()
{
    if (parentWindow) parentWindow->DoWorkSheetFindAndReplace();
}

void FormulaVarTypeManager::DoWorkSheetPreferences()
{
    if (parentWindow) parentWindow->DoWorkSheetPreferences();
}

// Called once the worksheet has changed its columns; moves the editor to the new column. Inserted
// and appended columns differ in where the new one stands and in whether the column being left has
// shifted.
void FormulaVarTypeManager::MessageFromWorkSheetToFormulaDialogThatNewVarHasBeenInserted()
{
    if (!view) return;
    const long n = view->GetTheNumberOfVariables();
    // Only columns that came in are followed (an undone insertion takes some away).
    if (n <= recordedVariableCount) {
        recordedVariableCount = n;
        RebuildTheVariableListItems();
        return;
    }
    long target = recordedVariableCount;
    if (lastColumnCommand == 0) {
        // The new columns took the place of the current one, which moved up. With 2 columns
        // recorded, 3 now and current 1, the target is 1 and current becomes 2, so the move below
        // settles the column that was really being edited. For appended columns the target is the
        // first index past the old count.
        target = current;
        current += n - recordedVariableCount;
    }
    recordedVariableCount = n;
    lastColumnCommand = 2;
    TryToChangeToANewVariable(target);
    RebuildTheVariableListItems();
}

// ---- items ------------------------------------------------------------------------------------

void FormulaVarTypeManager::HandleItemHit(short item)
{
    if (!dialogRecord || !view) return;
    // Cleared for every hit; ReportTheRunError sets it again if this hit marks a failing row.
    keepAlertCell = false;
    {
        PortScope portScope(windowPort);
        switch (item) {
        case 1: {
            VariableDescription* description = view->GetVariableDescriptionForTableWindow(current);
            if (!description) {
                SendCharMessage("@ 56aw23");
                return;
            }
            // OK stores the text as typed, blanks included, and neither compiles nor calculates
            // it.
            description->SetFormula(FormulaText().c_str());
            break;
        }
        case 2:
            // Without a description the method returns early, so the base class does not get the
            // hit.
            if (!view->GetVariableDescriptionForTableWindow(current)) {
                SendCharMessage("@ 56aw23w");
                return;
            }
            Cancel();
            break;
        case kEditorCalculate:
            Calculate();
            break;
        case kEditorRevert:
            Revert();
            break;
        case kFormulaMirrorBarItem:
            FollowTheMirroredScrollBar();
            break;
        case kEditorNext:
            MoveToNeighbour(1);
            break;
        case kEditorPrevious:
            MoveToNeighbour(-1);
            break;
        case kEditorXFollows:
            UDialogUtils::SetItemValue(dialogRecord, kEditorXFollows,
                                       UDialogUtils::GetItemValue(dialogRecord, kEditorXFollows) ? 0 : 1);
            break;
        default:
            if (item <= 90 && IsKeypadItem(item)) InsertForKeypadItem(item);
            break;
        }
    }
    // The inner block has ended, so the port is restored before the base class handles the hit.
    // Cancel has by then put the values back.
    BaseWindow* parent = parentWindow;
    FormulaKeypadDialog::HandleItemHit(item);
    // Any hit removes the mark of an earlier failing row, unless a failure in this very hit has
    // just set one.
    if (parent && !keepAlertCell) parent->SetMaxAlertCell(-1, -1);
}

// Puts one column back to the state of its first visit. The column is looked up by name, since its
// index may have changed, and is skipped if no column has that name now.
void FormulaVarTypeManager::RestoreTheVisit(size_t i)
{
    const VisitRecord& visit = visits[i];
    long variable = -1;
    for (long v = 0; v < view->GetTheNumberOfVariables() && variable < 0; ++v) {
        const char* name = view->GetPointerToVariableName(v);
        if (name && visit.name == name) variable = v;
    }
    if (variable < 0) return;
    if (parentWindow)
        parentWindow->ChangeTheMainVariableType(variable, GetVariableMainTypeFromPositionInMenuList(visit.typeNumber));
    if (VariableDescription* description = view->GetVariableDescriptionForTableWindow(variable))
        description->SetFormula(visit.formula.c_str());
    // After a hand-over there is no list. Type and formula are then still restored, but the values
    // are left alone.
    const auto* values =
        cancelList ? static_cast<const double*>(cancelList->GetPointerToDataAbsolutePos(static_cast<int32_t>(i))) : nullptr;
    // The array was filled with rowCount entries when the visit was recorded, so rowCount must not
    // have grown since then.
    if (values)
        WriteColumnValues(variable, std::vector<double>(values, values + rowCount),
                          variable == current ? "Could not set values back qto original 1"
                                              : "Could not set values back qto original Ca");
}

void FormulaVarTypeManager::Cancel()
{
    // Every visited variable, the current one too, gets back what it had at its first visit.
    for (size_t i = 0; i < visits.size(); ++i) RestoreTheVisit(i);
    if (parentWindow) parentWindow->InvalidateDrawingArea();
}

// Restores the visited columns other than the current one and asks for a redraw only if there was
// such a column. If the current name is null, no visit is left out.
void FormulaVarTypeManager::CancelAllOtherCalculationsWeMightHaveExecuted()
{
    const char* name = view ? view->GetPointerToVariableName(current) : nullptr;
    bool any = false;
    for (size_t i = 0; i < visits.size(); ++i) {
        if (name && visits[i].name == name) continue;
        RestoreTheVisit(i);
        any = true;
    }
    if (any && parentWindow) parentWindow->InvalidateDrawingArea();
}

// Goes back to the start of the present visit, which for a column visited twice may differ from
// what Cancel restores. The replaced values become the undo copy, so Undo can bring a calculation
// back after Revert.
void FormulaVarTypeManager::Revert()
{
    undoCopy = ColumnValues(current);
    WriteColumnValues(current, cancelCopy, "Could not set values back to original 3");
}

// Exchanges the column with undoCopy, so a second call redoes what the first undid. With 20, 23,
// 26 in the column and 10, 11, 12 in the copy, the two sets change places each time.
void FormulaVarTypeManager::DoUndoCommand()
{
    if (!view || !calculated) return;
    const std::vector<double> now = ColumnValues(current);
    WriteColumnValues(current, undoCopy, "Could not asl 1");
    undoCopy = now;
    // The parent is told of a Calculate hit, since the column's values have changed here too.
    if (parentWindow) parentWindow->MovableModalDialogWasHit(kEditorCalculate);
}

// ---- moving between variables -----------------------------------------------------------------

void FormulaVarTypeManager::MoveToNeighbour(int step)
{
    // The text is stored first, whether or not the move then succeeds.
    if (VariableDescription* description = view->GetVariableDescriptionForTableWindow(current))
        description->SetFormula(FormulaText().c_str());
    const long n = view->GetTheNumberOfVariables();
    long target = -1;
    // Looks in the direction of step for the first column the parent does not refuse with -1. For
    // number, text, number, text and current 0, index 1 is refused and 2 is taken.
    for (long v = current + step; v >= 0 && v < n && target < 0; v += step)
        if (parentWindow && parentWindow->CanVariableFromulaDialogChangeToThisVariable(v, current) != -1) target = v;
    // With no usable column the direct neighbour is tried. If it lies outside the list, an end
    // message follows; if it exists, TryToChangeToANewVariable refuses it with its own message.
    // From index 2 of 4 with a text column at 3, that second case applies.
    if (target < 0) target = current + step;
    if (target >= n) {
        FormulaMessage("Already at the end of the variable list");
        return;
    }
    if (target < 0) {
        FormulaMessage("Already at the beginning of the variable list");
        return;
    }
    TryToChangeToANewVariable(target);
}

// Leaves the current column and loads the target. The parent is asked first, so a refusal changes
// nothing but the message. Returns 1 when the whole move succeeded and 0 otherwise.
int FormulaVarTypeManager::TryToChangeToANewVariable(long target)
{
    if (!view || !parentWindow) return 0;
    if (parentWindow->CanVariableFromulaDialogChangeToThisVariable(target, current) == -1) {
        FormulaMessage("No appropriate variable available in this direction");
        return 0;
    }
    VariableDescription* description = view->GetVariableDescriptionForTableWindow(current);
    if (!description) {
        SendCharMessage("failed to get vdesc of used var Form editor");
        return 0;
    }
    const std::string text = FormulaText();
    // A calculated column keeps its formula type and stores its text; one that was not calculated
    // gets its former type back. formerType still belongs to the column being left, so this has to
    // come before it is overwritten.
    if (calculated) {
        description->SetFormula(text.c_str());
    } else if (!parentWindow->ChangeTheMainVariableType(current, GetVariableMainTypeFromPositionInMenuList(formerType))) {
        SendCharMessage("Bug bug bug");
        return 0;
    }
    calculated = false;
    VariableDescription* next = view->GetVariableDescriptionForTableWindow(target);
    if (!next) {
        SendCharMessage("@ CanVariableFromulaDialogChangeToThisVariable shouold have trapped this");
        return 0;
    }
    // Read before the type is changed in the next step; afterwards it would say formula, and
    // Cancel could not restore the real one.
    formerType = next->GetVariableMainTypeAsPositionInMenuList();
    if (!parentWindow->ChangeTheMainVariableType(target, kBXFormula)) {
        SendCharMessage("Bug bug");
        return 0;
    }
    parentWindow->MakeVariableVisibleIfHidden(target);
    parentWindow->UpdateAndDisplayNewFocusVariableColumnForFormulaWind(target);
    // From here on the heading and the value copies concern the new column.
    current = target;
    SetTheHeading();
    RedrawHeadingNow();
    if (!SetFormulaTextSelectingAll(EditorFormulaOf(target))) SendCharMessage("Sel prop");
    // Both copies start equal. Revert now leads to the values found on this visit, while an
    // earlier visit recorded for Cancel stays as it is.
    cancelCopy = ColumnValues(target);
    undoCopy = cancelCopy;
    if (!RecordTheVisit(target)) {
        SendCharMessage("Mem err iiForm AQsqq dia");
        return 0;
    }
    if (UDialogUtils::GetItemControlHandle(dialogRecord, kEditorXFollows)) {
        // With the box on, moving to a column also makes it the X variable for the registered
        // users.
        if (UDialogUtils::GetItemValue(dialogRecord, kEditorXFollows)) parentWindow->SendNewXVariableMessageToRegisteredUsers(target);
    } else {
        SendCharMessage("bs err");
    }
    return 1;
}

// ---- the calculation --------------------------------------------------------------------------

Opcode* FormulaVarTypeManager::CompileShowingTheError(const char* formula)
{
    // The compiler takes a writable buffer, so it works on a copy and the caller's text stays
    // intact. Null means that the error is already shown; any other result has to go to
    // RunIntoTheColumn, which deletes it.
    std::vector<char> text(formula, formula + std::strlen(formula) + 1);
    char compilerText[kEditorCompilerMessageSize] = {};
    Opcode* program = view->CreateOpCodeFromTextString(text.data(), compilerText, sizeof compilerText);
    if (!program) FormulaMessage(compilerText);
    return program;
}

// Runs the program with the current column as its target and deletes it in either case. On failure
// the error is reported and the column gets the values in before, so a caller only has to return.
bool FormulaVarTypeManager::RunIntoTheColumn(Opcode* program, const std::vector<double>& before)
{
    long row = -1;
    const int result = view->ExcuteOpcodeOnVirtualDatabase(program, current, &row);
    DeleteTheOpcode(program);
    if (result == kOpcodeDefined) return true;
    ReportTheRunError(result, row, before);
    return false;
}

// Shows the error, restores the column and brings the failing row into view. A row of -1 means
// that no row is known, and marking and scrolling are then skipped.
void FormulaVarTypeManager::ReportTheRunError(int result, long row, const std::vector<double>& before)
{
    failingRow = row;
    const std::string text = FormulaRunErrorMessage(result, row);
    if (row >= 0 && parentWindow) {
        // Cells are counted from 1 and the indexes from 0: column index 1 and row index 2 mark
        // cell 2, 3.
        parentWindow->SetMaxAlertCell(current + 1, row + 1);
        keepAlertCell = true;
    }
    SendCharMessage("@ jh67 GGhop");
    FormulaMessage(text.c_str());
    for (long r = 0; r < std::min<long>(static_cast<long>(before.size()), view->GetTheNumberOfObjects()); ++r)
        if (!view->SetValue(r, current, before[static_cast<size_t>(r)])) {
            SendCharMessage("Could not set values back to original 2");
            break;
        }
    if (row >= 0) {
        // The mirrored bar and the worksheet are both set to the failing row, counted from 1, so
        // that they agree.
        if (ControlRef mirror = UDialogUtils::GetItemControlHandle(dialogRecord, kFormulaMirrorBarItem))
            SetControl32BitValue(mirror, static_cast<int32_t>(row + 1));
        if (parentWindow) parentWindow->ScrollTableViewToThisObjectAtTop(row + 1);
    }
}

void FormulaVarTypeManager::Calculate()
{
    // Set before compiling, so even a formula that fails lets the cancel list be handed over.
    handOver = true;
    failingRow = -1;
    const std::string formula = EditorCompactFormula(FormulaText());
    // Each part is cut out of the formula, so the formula's length plus a terminator is enough for
    // any of them.
    std::vector<char> a(formula.size() + 1), op(formula.size() + 1), b(formula.size() + 1), c(formula.size() + 1),
        d(formula.size() + 1);
    const bool conditional =
        ValideBooleanExpression(formula.c_str(), a.data(), op.data(), b.data(), c.data(), d.data()) != 0;
    // The values before: the column gets them back after each part and after any failure;
    // they become the undo copy only when the calculation succeeds, so that a failure after a
    // good calculation leaves Undo able to go back past it.
    const std::vector<double> before = ColumnValues(current);
    if (!conditional) {
        Opcode* program = CompileShowingTheError(formula.c_str());
        if (!program) return;
        // Every row is computed: the view's filter stays off afterwards.
        view->SetVirtualDatabaseFilterState(0, "");
        if (!RunIntoTheColumn(program, before)) return;
    } else {
        // For if(a)>(1):(b+100):(b-100) the parts are a, 1, b+100 and b-100. The first two are
        // compared; the third gives the value where the comparison holds and the fourth where it
        // does not.
        const char* parts[4] = {a.data(), b.data(), c.data(), d.data()};
        std::vector<double> results[4];
        for (int k = 0; k < 4; ++k) {
            Opcode* program = CompileShowingTheError(parts[k]);
            if (!program) return;
            // The filter is switched off once the first part has compiled, so an error in that
            // part leaves the filter as it was.
            if (k == 0) view->SetVirtualDatabaseFilterState(0, "");
            if (!RunIntoTheColumn(program, before)) return;
            results[k] = ColumnValues(current);
            // Each part sees the values from before the calculation.
            WriteColumnValues(current, before, "Could not set values back to original 2");
        }
        std::vector<double> chosen(before);
        // Works row by row. With a = 0, 1, 2 and b = 10, 11, 12 the example gives -90, -89, 112,
        // and a row with an undefined a becomes undefined.
        CombineConditionalResults(WhichBooleanOperator(op.data()), results[0].data(), results[1].data(),
                                  results[2].data(), results[3].data(), chosen.data(), chosen.size());
        WriteColumnValues(current, chosen, "Could not set values back to original 2");
    }
    undoCopy = before;
    // Set on success only and not cleared by a later failure, so Undo stays available after a good
    // calculation.
    calculated = true;
    FormulaMessage("OK");
}
