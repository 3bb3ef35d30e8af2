// The result-table editor: set-up, the item actions on the working table, undo, the cell
// editor and its commit, in-text styles, the clipboard and the Edit menu.
// The table pane (drawing, scrolling, clicks and drags, resizing): TableEditorPane.cpp.
#include "dialogs/viewer/ViewersTableEditor.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/PopupCodings.h"
#include "dialogs/common/StyleMarkupEdit.h"
#include "dialogs/table/TableBlockPaste.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/StringUtilities.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/controls/Controls.h"
#include "platform/core/Memory.h"
#include "platform/draw/Fonts.h"
#include "platform/menus/Menus.h"
#include "platform/windows/ResizeLimits.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

// These numbers are the dialog's item numbers, and ApplyItemHit switches on them. Several loops
// below use raw numbers instead, such as 4 to 7 for the frame's items and 10 beside the background
// colour, so renumbering the dialog means changing those and the two lists below as well.
constexpr short kTableOK = 1, kTableCancel = 2, kTableFrameBox = 3, kTableFrameThickness = 5, kTableFrameColour = 7;
constexpr short kTableBackgroundBox = 8, kTableBackgroundColour = 9, kTablePane = 14;
constexpr short kTableInsertColumns = 15, kTableInsert = 16, kTableAppendRows = 18, kTableAppendColumns = 19;
constexpr short kTableAppendCount = 20, kTableAppend = 21, kTableInsertRows = 22, kTableInsertCount = 23;
constexpr short kTableCellGroup = 25, kTableFont = 26, kTableSize = 27, kTableStyle = 28, kTableTextColour = 29;
constexpr short kTableSetWidth = 30, kTableSetHeight = 31, kTableWidth = 32, kTableHeight = 33, kTableColourCode = 34;
constexpr short kTableLeft = 35, kTableCentre = 36, kTableRight = 37, kTableBottomThickness = 39;
constexpr short kTableBottomColour = 41, kTableRightThickness = 43, kTableRightColour = 45;
constexpr short kTableRowDivider = 47, kTableColumnDivider = 48, kTableCellBackground = 49;
constexpr short kTableCellBackgroundColour = 50, kTableSetOffset = 52, kTableOffset = 53, kTableStraddle = 54;
constexpr short kTableUnstraddle = 55, kTableDelete = 57, kTableClear = 58, kTableCellEditor = 66;
constexpr short kTableTransparency = 68;
// The table pane's height the window may lose from its opening height.
constexpr int kTableShrinkableHeight = 250;
// Default cell size, given to a newly made table and again to each undo copy.
constexpr long kNewTableCellWidth = 64, kNewTableCellHeight = 11;
constexpr int kNewTableFontSize = 9;

// The items that take an undo copy of the table before they act.
constexpr short kTableUndoableItems[] = {3,  5,  7,  8,  9,  16, 21, 26, 27, 28, 29, 30, 31, 34, 35, 36, 37,
                                         39, 41, 43, 45, 47, 48, 49, 50, 52, 54, 55, 57, 58};
// The cell group's controls, enabled and disabled with the group.
constexpr short kTableCellGroupItems[] = {26, 27, 28, 29, 30, 31, 32, 33, 35, 36, 37, 39, 41,
                                          43, 45, 47, 48, 49, 50, 52, 53, 54, 55};

RGBColor TableSelectionColour()
{
    // The user's preferred selection colour when the application object exists, and a pale blue
    // otherwise.
    if (GlobalApplicationClass* app = TheGlobalApplicationClass)
        return app->GetTheApplicationPreferences()->selectedCellColor;
    return RGBColor{0xCCCC, 0xCCCC, 0xFFFF};
}

// The integer an edit field's text starts with; 0 for none.
long TableFieldInteger(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

} // namespace

// The result is set to 0 first and to 1 only on the last line, so every early return reports
// failure to the caller. The caller's table is cloned and the edits go into the clone.
ViewersTableEditor::ViewersTableEditor(BaseWindow* parent, char* title, BXTableObjects* table, int* result)
    : AttributeDialogBase(kTableEditorDialogID, parent, title, kChartInstanceMode)
{
    if (result) *result = 0;
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    // One control is looked up as a probe: if it is absent the dialog did not load as expected,
    // and set-up stops before any table is made.
    if (!UDialogUtils::GetItemControlHandle(dialogRecord, kTableFrameColour)) {
        SendCharMessage("@ w");
        return;
    }
    InstallTheTable(table);
    if (!workingTable) return;
    // Taken before the user can act, so that undo has a table to go back to from the first change
    // on.
    TakeACopyForUndo();

    // The colour swatches: each edits its colour here; its hit writes it into the table.
    swatch[0] = *workingTable->GetPointerToFrameColor();
    swatch[1] = *workingTable->GetPointerToBackgroundColor();
    // The callbacks reach the table through the member at the time of the click. DoUndoCommand
    // swaps the table pointers, so a pointer captured here would later write into the undo copy.
    AddColourButton({kTableFrameColour, &swatch[0], [this] { workingTable->SetFrameColor(&swatch[0]); }});
    AddColourButton({kTableBackgroundColour, &swatch[1], [this] { workingTable->SetBackgroundColor(&swatch[1]); }});
    // Builds the callback for one cell colour: the slot picks the swatch, the member pointer picks
    // the setter. The active cell is looked up at each hit, and without one nothing is written.
    auto cellColour = [this](int slot, int (BXTableObjects::*setter)(long, long, RGBColor*)) {
        return [this, slot, setter] {
            long c = 0, r = 0;
            if (ActiveCell(&c, &r)) (workingTable->*setter)(c, r, &swatch[slot]);
        };
    };
    AddColourButton({kTableTextColour, &swatch[2], cellColour(2, &BXTableObjects::SetCellColor)});
    AddColourButton({kTableBottomColour, &swatch[3], cellColour(3, &BXTableObjects::SetCellBottomRowDividerColor)});
    AddColourButton({kTableRightColour, &swatch[4], cellColour(4, &BXTableObjects::SetRightColumnDividerColor)});
    // The cast picks the overload that takes a column and a row; the same name with a colour alone
    // sets the whole table's background.
    AddColourButton({kTableCellBackgroundColour, &swatch[5],
                     cellColour(5, static_cast<int (BXTableObjects::*)(long, long, RGBColor*)>(
                                       &BXTableObjects::SetBackgroundColor))});
    // The cell editor's text is the active cell's, style runs included.
    AddStyledField({kTableCellEditor, [this](const char* text) {
                        long c = 0, r = 0;
                        if (ActiveCell(&c, &r)) workingTable->SetCellContent(c, r, text);
                    }});
    SetTransparencySlider(kTableTransparency);
    if (ControlRef slider = UDialogUtils::GetItemControlHandle(dialogRecord, kTableTransparency)) {
        ControlSize small = kControlSizeSmall;
        SetControlData(slider, kControlEntireControl, kControlSizeTag, sizeof small, &small);
    }

    // The active cell, its text in the cell editor, which takes the focus.
    longPoint active{-1, -1};
    // The point starts at -1, so a row below 0 afterwards means that there is no active cell to
    // focus.
    workingTable->GetActiveCell(&active);
    if (active.v >= 0) workingTable->SetFocusToActiveCell();
    // The focus first: taking it selects the field's whole text, and the caret goes to its end.
    UDialogUtils::SetKeyboardFocus(dialogRecord, kTableCellEditor);
    ShowActiveCellTextInEditor();

    AdjustScrollBars();
    SetScrollPosition(12, 0);
    SetScrollPosition(11, 0);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kTableFrameThickness,
                                             static_cast<int16_t>(ThicknessPopupItem(workingTable->GetFrameThickness())));
    UDialogUtils::SetItemValue(dialogRecord, kTableFrameBox, workingTable->ShouldFrameBeDrawn() ? 1 : 0);
    // Items 4 to 7 are usable only while the frame is drawn. The frame box's case in ApplyItemHit
    // keeps the same rule.
    for (short item = 4; item <= 7; ++item)
        UDialogUtils::EnableDialogItem(dialogRecord, item, workingTable->ShouldFrameBeDrawn() != 0);
    UDialogUtils::SetItemValue(dialogRecord, kTableBackgroundBox, workingTable->ShouldBackgroundBeDrawn() ? 1 : 0);
    for (short item : {kTableBackgroundColour, short(10)})
        UDialogUtils::EnableDialogItem(dialogRecord, item, workingTable->ShouldBackgroundBeDrawn() != 0);

    GiveFontPopupItsOwnMenu(kTableFont);
    // Starting entries only. When there is an active cell, PutCellPropertiesIntoGroup below
    // replaces them with that cell's font and size.
    SelectPopupText(kTableFont, "Helvetica");
    SelectPopupText(kTableSize, "12");
    // Each pair of radios starts with exactly one on, the state FlipPair expects to change over.
    UDialogUtils::SetItemValue(dialogRecord, kTableAppendRows, 1);
    UDialogUtils::SetItemValue(dialogRecord, kTableAppendColumns, 0);
    UDialogUtils::SetItemValue(dialogRecord, kTableInsertRows, 1);
    UDialogUtils::SetItemValue(dialogRecord, kTableInsertColumns, 0);
    PutCellPropertiesIntoGroup();
    // Needed although PutCellPropertiesIntoGroup paints too: without an active cell that method
    // returns before it reaches its painting.
    PaintColourButtons();

    Rect bounds{};
    GetWindowPortBounds(platformWindow, &bounds);
    // The window may lose 250 from its opening height but nothing from its opening width. One that
    // opens 700 high can shrink to 450.
    minimumHeight = bounds.bottom - bounds.top - kTableShrinkableHeight;
    minimumWidth = lastWidth = bounds.right - bounds.left;
    // A Point holds the vertical value first, so the height precedes the width.
    const Point minimum{static_cast<short>(minimumHeight), static_cast<short>(minimumWidth)};
    SetWindowResizeLimits(platformWindow, &minimum, nullptr);
    PrepareWindowForLiveResize();
    HandleSelections();
    if (result) *result = 1;
}

ViewersTableEditor::~ViewersTableEditor()
{
    // After OK the working table belongs to whoever took it and must survive the dialog. Otherwise
    // it is deleted here. The two copies are deleted either way, and a cancel copy that was handed
    // over is null by then.
    if (!handedOut) delete workingTable;
    delete cancelCopy;
    delete undoCopy;
}

// Fills workingTable or leaves it null, which the constructor tests. A given table yields two
// clones, one to edit and one to keep for cancelling. Without a table a new 2 by 2 one is made,
// and there is no cancel copy.
void ViewersTableEditor::InstallTheTable(BXTableObjects* table)
{
    RGBColor selection = TableSelectionColour();
    if (table) {
        workingTable = table->CreateClone();
        cancelCopy = table->CreateClone();
        // Both clones or neither: if one fails the other is deleted too, and the null pointers
        // keep the destructor from deleting them again.
        if (!workingTable || !cancelCopy) {
            delete workingTable;
            delete cancelCopy;
            workingTable = cancelCopy = nullptr;
            SendCharMessage("Mem Err Clone");
            return;
        }
        workingTable->SetSelectionColor(&selection);
        cancelCopy->SetSelectionColor(&selection);
        return;
    }
    // This variable works in both directions: it goes in as the font size, 9, and the constructor
    // must leave 1 in it, or the new table is discarded.
    int size = kNewTableFontSize;
    workingTable = new (std::nothrow) BXTableObjects(2, 2, &selection, 1, &size);
    if (!workingTable || size != 1) {
        delete workingTable;
        workingTable = nullptr;
        SendCharMessage("Mem Err Table");
        return;
    }
    workingTable->SetDefaultFontSize(kNewTableFontSize);
    workingTable->SetEditingSession(1);
    workingTable->SetDefaultWidthAndHeight(kNewTableCellWidth, kNewTableCellHeight);
}

BXTableObjects* ViewersTableEditor::GetPointerToTableObjectsCancelObject_And_YouLooseOwnership()
{
    // The member is cleared so that the destructor leaves the copy alone; the caller must delete
    // it. A second call returns null, as does a call when the editor started without a table.
    BXTableObjects* copy = cancelCopy;
    cancelCopy = nullptr;
    return copy;
}

void ViewersTableEditor::SetThePortMagnification(double scale)
{
    // A scale that is zero, negative or not a number becomes 1.0. The value is kept even when
    // there is no dialog to redraw.
    magnification = scale > 0 ? scale : 1.0;
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    AdjustScrollBars();
    DrawThePane();
}

// Gives the active cell's column and row and returns 1, or returns 0 and leaves both outputs
// untouched, so callers must test the result before using them. The member activeCell is refreshed
// even when the cell turns out not to exist.
int ViewersTableEditor::ActiveCell(long* column, long* row)
{
    if (!workingTable) return 0;
    longPoint a{-1, -1};
    workingTable->GetActiveCell(&a);
    activeCell = a;
    // In the point, h is the column and v the row. The position is also checked against the table,
    // since a stored one may lie outside it.
    if (a.v < 0 || a.h < 0 || !workingTable->CellExist(a.h, a.v)) return 0;
    *column = a.h;
    *row = a.v;
    return 1;
}

// ---- undo -----------------------------------------------------------------------------------------

void ViewersTableEditor::TakeACopyForUndo()
{
    if (!workingTable) return;
    // There is one level of undo: the earlier copy goes before the new one is made. If cloning
    // fails, undoCopy is null and DoUndoCommand does nothing.
    delete undoCopy;
    undoCopy = workingTable->CreateClone();
    if (!undoCopy) return;
    // DoUndoCommand can turn this clone into the working table, so it gets the selection colour,
    // editing state and default cell size that a table being edited needs.
    RGBColor selection = TableSelectionColour();
    undoCopy->SetSelectionColor(&selection);
    undoCopy->SetEditingSession(1);
    undoCopy->SetDefaultWidthAndHeight(kNewTableCellWidth, kNewTableCellHeight);
}

void ViewersTableEditor::DoUndoCommand()
{
    if (!workingTable || !undoCopy || !dialogRecord) return;
    // Swapping rather than copying makes a second undo a redo. With B the edited form of A, undo
    // makes A the working table and keeps B; undo again brings B back. The next undoable item
    // replaces whichever table is kept.
    std::swap(workingTable, undoCopy);
    PortScope portScope(windowPort);
    // The controls still show the other table's cell, so the editor text and the cell group are
    // reloaded before the pane is drawn.
    ShowActiveCellTextInEditor();
    PutCellPropertiesIntoGroup();
    AdjustScrollBars();
    DrawThePane();
}

bool ViewersTableEditor::IsUndoable(short item) const
{
    // The pane (14) and the cell editor (66) are not in the list, so a hit on them takes no copy
    // here. After typing, undo goes back to the table as it was before the last listed item.
    return std::find(std::begin(kTableUndoableItems), std::end(kTableUndoableItems), item) !=
           std::end(kTableUndoableItems);
}

// ---- item hits ------------------------------------------------------------------------------------

void ViewersTableEditor::HandleItemHit(short item)
{
    if (!dialogRecord || !workingTable) return;
    // The copy must come before the base class handles the hit, since afterwards the table may
    // already hold the change. A colour swatch, for one, writes its colour during the hit.
    if (IsUndoable(item)) TakeACopyForUndo();
    AttributeDialogBase::HandleItemHit(item);
}

void ViewersTableEditor::HandleItemHit(short item, EventRecord& event)
{
    // The modifiers are kept only while this hit is handled, so that ApplyItemHit can see the
    // shift key. Restoring the former value keeps an outer hit's modifiers intact if hits nest.
    const EventModifiers kept = hitModifiers;
    hitModifiers = event.modifiers;
    HandleItemHit(item);
    hitModifiers = kept;
}

void ViewersTableEditor::FlipPair(short clicked, short other)
{
    // Whichever radio of the pair is clicked, the pair changes over.
    const int16_t wasOn = UDialogUtils::GetItemValue(dialogRecord, clicked);
    // Both values are read before either is written.
    const int16_t otherWasOn = UDialogUtils::GetItemValue(dialogRecord, other);
    // As (clicked, other): (0,1) becomes (1,0), and (1,0) becomes (0,1), so clicking the lit radio
    // also switches. If the two agree, the clicked one is turned on, which brings the pair back to
    // exactly one on.
    const bool clickedOn = (wasOn != 0) == (otherWasOn != 0) ? true : otherWasOn != 0;
    UDialogUtils::SetItemValue(dialogRecord, clicked, clickedOn ? 1 : 0);
    UDialogUtils::SetItemValue(dialogRecord, other, clickedOn ? 0 : 1);
}

void ViewersTableEditor::SetJustificationRadios(short on)
{
    // Turning on one radio and clearing the other two in one pass keeps the three exclusive.
    for (short item : {kTableLeft, kTableCentre, kTableRight})
        UDialogUtils::SetItemValue(dialogRecord, item, item == on ? 1 : 0);
}

int ViewersTableEditor::ThicknessOfPopup(short item)
{
    // The reverse of ThicknessPopupItem, which PutCellPropertiesIntoGroup uses to set the same
    // popups.
    return ThicknessFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, item));
}

std::string ViewersTableEditor::TextOfPopupEntry(short item)
{
    // The buffer starts zeroed, so the result is an empty string if the call writes nothing.
    char text[256] = {};
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(dialogRecord, item, text, sizeof text);
    return text;
}

// Carries out one item on the working table and returns the item unchanged. A case that breaks is
// followed by a redraw of the pane unless it clears redraw; a case that returns skips the redraw.
// Items that act on a cell do nothing to the table without an active one.
int ViewersTableEditor::ApplyItemHit(short item)
{
    BXTableObjects* t = workingTable;
    if (!t) return item;
    long c = -1, r = -1;
    const bool active = ActiveCell(&c, &r) != 0;
    bool redraw = true;
    switch (item) {
    case kTableOK:
        cancelled = 0;
        // Tells the destructor to leave the working table alone, because it now goes to the
        // caller. Cancel does not set this, so there the working table is deleted with the dialog.
        handedOut = 1;
        return item;
    case kTableCancel:
        cancelled = 1;
        return item;
    case kTableFrameBox: {
        const int on = UDialogUtils::ToggleCheckBox(dialogRecord, item);
        for (short i = 4; i <= 7; ++i) UDialogUtils::EnableDialogItem(dialogRecord, i, on != 0);
        t->SetFrameToBeDrawn(on);
        break;
    }
    case kTableFrameThickness: t->SetFrameThickness(ThicknessOfPopup(item)); break;
    case kTableBackgroundBox: {
        const int on = UDialogUtils::ToggleCheckBox(dialogRecord, item);
        for (short i : {kTableBackgroundColour, short(10)}) UDialogUtils::EnableDialogItem(dialogRecord, i, on != 0);
        t->SetBacgroundToBeDrawn(on);
        break;
    }
    case kTablePane:
        ClickInThePane(clickEvent);
        redraw = false;
        break;
    // These radios only choose what Insert and Append will add. The table is unchanged, so the
    // pane needs no redraw.
    case kTableInsertColumns: FlipPair(kTableInsertColumns, kTableInsertRows); redraw = false; break;
    case kTableInsertRows: FlipPair(kTableInsertRows, kTableInsertColumns); redraw = false; break;
    case kTableAppendRows: FlipPair(kTableAppendRows, kTableAppendColumns); redraw = false; break;
    case kTableAppendColumns: FlipPair(kTableAppendColumns, kTableAppendRows); redraw = false; break;
    case kTableInsert: {
        // Inserting needs an active cell; appending, below, does not.
        if (!active) return item;
        const bool rows = UDialogUtils::GetItemValue(dialogRecord, kTableInsertRows) != 0;
        const long n = TableFieldInteger(FieldText(kTableInsertCount));
        // Only the chosen direction gets the count: 3 with the rows radio on is checked as 0
        // columns and 3 rows.
        if (!GrowthAllowed(rows ? 0 : n, rows ? n : 0)) return item;
        if (rows) t->InsertRows(n);
        else t->InsertColumns(n);
        AdjustScrollBars();
        break;
    }
    case kTableAppend: {
        const bool rows = UDialogUtils::GetItemValue(dialogRecord, kTableAppendRows) != 0;
        const long n = TableFieldInteger(FieldText(kTableAppendCount));
        // The new cells take their size from the cell group's width and height fields. A field
        // that does not start with a number counts as 0.
        const long w = TableFieldInteger(FieldText(kTableWidth)), h = TableFieldInteger(FieldText(kTableHeight));
        if (!GrowthAllowed(rows ? 0 : n, rows ? n : 0)) return item;
        if (rows) t->AddRows(n, w, h);
        else t->AddColumns(n, w, h);
        AdjustScrollBars();
        break;
    }
    case kTableFont:
        if (active) t->SetCellFont(c, r, TextOfPopupEntry(item).c_str());
        break;
    case kTableSize: {
        int size = 0;
        // The size is used only if the popup's text could be read as one; otherwise the cell keeps
        // its size.
        if (active && SizeFromPopupText(TextOfPopupEntry(item).c_str(), &size)) t->SetCellFontSize(c, r, size);
        break;
    }
    case kTableStyle:
        if (active)
            t->SetCellFontStyle(c, r, static_cast<BXFontStyle>(
                                          StyleFromPopupItem(UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, item))));
        break;
    case kTableSetWidth:
        if (active) t->SetCellWidth(c, r, TableFieldInteger(FieldText(kTableWidth)));
        // A new width changes the table's extent, so the scroll bars are adjusted before the pane
        // is redrawn.
        AdjustScrollBars();
        break;
    case kTableSetHeight:
        if (active) t->SetCellHeight(c, r, TableFieldInteger(FieldText(kTableHeight)));
        AdjustScrollBars();
        break;
    case kTableColourCode:
        // The palette comes from the parent window, so without a parent nothing can be coloured.
        if (!parentWindow) return item;
        t->ColorCodeSelectedCells(static_cast<RGBColor*>(parentWindow->GetPointerToViewersZmapColorPalette()));
        break;
    case kTableLeft:
        SetJustificationRadios(kTableLeft);
        if (active) t->SetCellTextJustification(c, r, 0);
        break;
    case kTableCentre:
        SetJustificationRadios(kTableCentre);
        // A shift-click stores justification 4 instead of 1, while the Centre radio lights in both
        // cases.
        if (active) t->SetCellTextJustification(c, r, (hitModifiers & shiftKey) ? 4 : 1);
        break;
    case kTableRight:
        SetJustificationRadios(kTableRight);
        if (active) t->SetCellTextJustification(c, r, 3);
        break;
    case kTableBottomThickness:
        if (active) t->SetCellBottomRowDividerThickness(c, r, ThicknessOfPopup(item));
        break;
    case kTableRightThickness:
        if (active) t->SetCellRightColumnDividerThickness(c, r, ThicknessOfPopup(item));
        break;
    case kTableRowDivider:
    case kTableColumnDivider:
    case kTableCellBackground: {
        const int on = UDialogUtils::ToggleCheckBox(dialogRecord, item);
        // The box has already toggled by now, active cell or not; only the write to the table
        // depends on one. This break leaves the switch, so the pane is still redrawn.
        if (!active) break;
        if (item == kTableRowDivider) t->SetRowDividerOnOff(c, r, on);
        else if (item == kTableColumnDivider) t->SetColumnDividerOnOff(c, r, on);
        else t->SetBacgroundToBeDrawn(c, r, on);
        break;
    }
    case kTableSetOffset:
        if (active) t->SetTextVerticalOffset(c, r, static_cast<int>(TableFieldInteger(FieldText(kTableOffset))));
        break;
    case kTableStraddle:
        // This case does not reload the cell group, so the column divider box is set by hand: off
        // for a straddle, and on again when it is undone below.
        UDialogUtils::SetItemValue(dialogRecord, kTableColumnDivider, 0);
        if (active) t->StraddleThisAndSelectedCells(c, r, 1);
        break;
    case kTableUnstraddle:
        UDialogUtils::SetItemValue(dialogRecord, kTableColumnDivider, 1);
        if (active) t->StraddleThisAndSelectedCells(c, r, 0);
        break;
    case kTableDelete:
        if (t->CanYoudelete()) t->Delete();
        // Deleting can remove or move the active cell, so the editor, the cell group and the
        // scroll bars are all brought up to date from the table as it now stands.
        ShowActiveCellTextInEditor();
        PutCellPropertiesIntoGroup();
        AdjustScrollBars();
        break;
    case kTableClear:
        t->ClearAllSelectedCells();
        ShowActiveCellTextInEditor();
        break;
    case kTableCellEditor:
        CommitTheCellEditor();
        // CommitTheCellEditor draws the pane itself.
        redraw = false;
        break;
    default: // 7, 9, 29, 41, 45, 50: the swatch's hit has written its colour already
        break;
    }
    if (redraw) DrawThePane();
    return item;
}

bool ViewersTableEditor::GrowthAllowed(long columns, long rows)
{
    // A count that is no number, not positive, or one that takes the table past what a
    // paste may make it hold is refused.
    if (columns < 0 || rows < 0 || columns + rows <= 0 || columns > kMostPastedColumns ||
        rows > kMostPastedRows || workingTable->GetNumColumns() + columns > kMostPastedColumns ||
        workingTable->GetNumRows() + rows > kMostPastedRows) {
        // For example, "abc" in the count field reads as 0 and is refused, as is "-2", while "12x"
        // counts as 12. A number too large for a long is read as the largest long; the test of the
        // count alone stops it before it is added to the table's size, where the sum would
        // overflow.
        Core_Sys_Beep(100);
        return false;
    }
    return true;
}

// ---- the cell group and the cell editor -----------------------------------------------------------

void ViewersTableEditor::EnableCellGroup(bool on)
{
    // The group item itself is not in the list, so it is switched separately.
    UDialogUtils::EnableDialogItem(dialogRecord, kTableCellGroup, on);
    for (short item : kTableCellGroupItems) UDialogUtils::EnableDialogItem(dialogRecord, item, on);
}

// Copies the active cell's properties, and a few of the whole table's, from the working table into
// the controls. It must run again whenever the active cell or the working table changes, because
// the controls do not follow the table by themselves.
void ViewersTableEditor::PutCellPropertiesIntoGroup()
{
    if (!dialogRecord || !workingTable) return;
    PortScope portScope(windowPort);
    if (!UDialogUtils::GetItemControlHandle(dialogRecord, kTableCellGroup) ||
        !UDialogUtils::GetItemControlHandle(dialogRecord, kTableFont)) {
        SendCharMessage("l get COntrol 12");
        return;
    }
    long c = 0, r = 0;
    // Without an active cell the controls are disabled and keep their last values.
    if (!ActiveCell(&c, &r)) {
        EnableCellGroup(false);
        return;
    }
    EnableCellGroup(true);
    BXTableObjects* t = workingTable;
    std::string font = FontFamilyNameForNumber(t->GetCellFont(c, r));
    // A font number without a family name is shown as font 0.
    if (font.empty()) font = FontFamilyNameForNumber(0);
    if (!SelectPopupText(kTableFont, font.c_str())) SendCharMessage("l gSet pop menu");
    char size[32];
    SizePopupText(t->GetCellFontSize(c, r), size, sizeof size);
    if (!SelectPopupText(kTableSize, size)) SendCharMessage("@ rt 6");
    // A style item of 0 means no entry to select, and the popup stays as it was.
    if (const int style = StylePopupItem(t->GetCellFontStyle(c, r)))
        UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kTableStyle, static_cast<int16_t>(style));
    // The swatches hold copies of the colours. Editing one changes nothing in the table until its
    // callback writes it back.
    swatch[2] = *t->GetPointerToCellContentColor(c, r);
    swatch[3] = *t->GetPointerToCellBottomRowDividerColor(c, r);
    swatch[4] = *t->GetPointerToCellRightColumnDividerColor(c, r);
    swatch[5] = *t->GetPointerToBackgroundColor(c, r);
    // These two belong to the whole table, but are read again here because an undo may have put
    // another table in place.
    swatch[0] = *t->GetPointerToFrameColor();
    swatch[1] = *t->GetPointerToBackgroundColor();
    PaintColourButtons();
    // A justification without a case here, such as the 4 that a shift-click on Centre stores,
    // leaves the radios as they were.
    switch (t->GetCellTextJustification(c, r)) {
    case 0: SetJustificationRadios(kTableLeft); break;
    case 1: SetJustificationRadios(kTableCentre); break;
    case 3: SetJustificationRadios(kTableRight); break;
    default: break;
    }
    SetFieldText(kTableWidth, std::to_string(t->GetCellWidth(c, r)));
    SetFieldText(kTableHeight, std::to_string(t->GetCellHeight(c, r)));
    SetFieldText(kTableOffset, std::to_string(t->GetTextVerticalOffset(c, r)));
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kTableFrameThickness,
                                             static_cast<int16_t>(ThicknessPopupItem(t->GetFrameThickness())));
    UDialogUtils::SetPopupMenuItemMenuSelect(
        dialogRecord, kTableBottomThickness, static_cast<int16_t>(ThicknessPopupItem(t->GetCellBottomRowDividerThickness(c, r))));
    UDialogUtils::SetPopupMenuItemMenuSelect(
        dialogRecord, kTableRightThickness,
        static_cast<int16_t>(ThicknessPopupItem(t->GetCellRightColumnDividerThickness(c, r))));
    UDialogUtils::SetItemValue(dialogRecord, kTableRowDivider, t->ShouldRowDividerBeDawn(c, r) ? 1 : 0);
    UDialogUtils::SetItemValue(dialogRecord, kTableColumnDivider, t->ShouldColumnDividerBeDrawn(c, r) ? 1 : 0);
    UDialogUtils::SetItemValue(dialogRecord, kTableCellBackground, t->ShouldBackgroundBeDrawn(c, r) ? 1 : 0);
}

void ViewersTableEditor::ShowActiveCellTextInEditor()
{
    long c = 0, r = 0;
    const char* text = ActiveCell(&c, &r) ? workingTable->GetPointerToCellContent(c, r) : nullptr;
    // A missing active cell and a cell without content both show as an empty field.
    const std::string shown = text ? text : "";
    SetFieldText(kTableCellEditor, shown);
    if (ControlRef field = UDialogUtils::GetItemControlHandle(dialogRecord, kTableCellEditor)) {
        // The caret at the end (UTF-16 units).
        short end = 0;
        // The text is UTF-8 but the caret counts UTF-16 units. Continuation bytes are skipped, a
        // lead byte from 0xF0 up counts 2 and any other byte 1. A letter a, an accented e and an
        // emoji take 1, 2 and 4 bytes but give 1 + 1 + 2 = 4 units.
        for (unsigned char ch : shown)
            if ((ch & 0xC0) != 0x80) end = static_cast<short>(end + (ch >= 0xF0 ? 2 : 1));
        // An equal start and end make a caret instead of a selection.
        ControlEditTextSelectionRec caret = {end, end};
        SetControlData(field, kControlEditTextPart, kControlEditTextSelectionTag, sizeof caret, &caret);
    }
}

void ViewersTableEditor::CommitTheCellEditor()
{
    // Cleared before anything else, so Idle does not commit again, even when there is no active
    // cell to write to.
    commitCounter = -1;
    long c = 0, r = 0;
    if (!ActiveCell(&c, &r)) return;
    workingTable->SetCellContent(c, r, FieldText(kTableCellEditor).c_str());
    // Committing reduces the selection to the cell just written. Everything is unselected first,
    // since the other order would drop that cell too.
    workingTable->UnSelectAll();
    workingTable->SelectCell(c, r);
    DrawThePane();
}

void ViewersTableEditor::Idle()
{
    AttributeDialogBase::Idle();
    // A counter of 0 means a commit is waiting, and -1 means none. A key in the cell editor sets
    // 0, and the next idle writes the text once and puts the counter back to -1.
    if (commitCounter != 0 || !dialogRecord) return;
    PortScope portScope(windowPort);
    CommitTheCellEditor();
}

// Returns 1 to let the default handler have the key and 0 when it was dealt with here.
int ViewersTableEditor::CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef callRef,
                                                                 EventRef event)
{
    if (!dialogRecord) return 1;
    if (KeyModifiersOf(event) & cmdKey) {
        const std::u16string typed = TypedTextOf(event);
        // An event without text gives 0, which matches no letter and falls to the default.
        switch (typed.empty() ? 0 : typed[0]) {
        case 'a': case 'A': DoSelectAllCommand(); return 0;
        case 'c': case 'C': DoCopyCommand(); return 0;
        case 'v': case 'V': DoPasteCommand(); return 0;
        case 'x': case 'X': DoCutCommand(); return 0;
        default: return 1;
        }
    }
    const int pass = AttributeDialogBase::CanWeLetTheDefaultHandlerHandleThisEvent(control, callRef, event);
    // The key has not reached the field yet, so the text cannot be committed here; the counter
    // leaves that to Idle. A key in any other control sets -1. The command keys above return
    // before this point and leave the counter alone.
    commitCounter = control == UDialogUtils::GetItemControlHandle(dialogRecord, kTableCellEditor) ? 0 : -1;
    return pass;
}

// ---- the Text menu and in-text styles -------------------------------------------------------------

void ViewersTableEditor::HandleSelections()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // Decides whether styling applies to whole cells or to text selected in the cell editor. In
    // the first case the cell group is on, in the second it is off, and the Text menu is told
    // which one holds.
    if (!dialogRecord || !workingTable) return;
    const std::string text = FieldText(kTableCellEditor);
    bool enabled = false;
    // The letter passed on when the selected text lies in no style enclosure.
    char letter = 'P';
    if (text.empty()) {
        // Nothing to style and nothing selected: the group stays as it is.
        if (workingTable->GetNumberOfSelectedCells() == 0) return;
        enabled = true;
    } else {
        enabled = true;
        if (FocusedItem() == kTableCellEditor) {
            ControlEditTextSelectionRec selection = {0, 0};
            ControlRef field = UDialogUtils::GetItemControlHandle(dialogRecord, kTableCellEditor);
            GetControlData(field, kControlEditTextPart, kControlEditTextSelectionTag, sizeof selection, &selection,
                           nullptr);
            // The control reports UTF-16 positions, and the mapping rewrites both in place as byte
            // offsets, so it has to be the first test. If an accented e is followed by "=5" and
            // the 5 is selected, 2 to 3 becomes 3 to 4.
            short s = selection.selStart, e = selection.selEnd;
            // A caret takes no style: only a selection of text does.
            if (MapUTF16SelectionToUTF8Selection(text.c_str(), &s, &e) && s < e &&
                IsThisAValidSelectionForSubSuperGreekEtc(text.c_str(), s, e)) {
                enabled = false;
                // Without the global flags, the style marks are taken to be ! and ;.
                const char startMark = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenStart : '!';
                const char endMark = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->styleTokenEnd : ';';
                long o = 0, cl = 0;
                // The enclosure opens with the start mark at offset o, and the byte after it is
                // the style's letter. If it opens at offset 1, the letter is at offset 2.
                if (FindStyleEnclosureAroundSelection(text, s, e, startMark, endMark, &o, &cl))
                    letter = text[static_cast<size_t>(o + 1)];
            }
        }
    }
    long c = 0, r = 0;
    // Even when cells are to be styled, the group is enabled only if there is an active cell.
    EnableCellGroup(enabled && ActiveCell(&c, &r));
    if (!app) return;
    if (enabled) app->HandleTextMenuSettingsForEditTextControlSelection(1, ' ');
    else app->HandleTextMenuSettingsForEditTextControlSelection(0, letter);
}

void ViewersTableEditor::DoFontStyle(BXFontStyle style, int variant)
{
    if (!dialogRecord || !workingTable) return;
    // The kit restyles the field's selection and writes the text into the active cell.
    AttributeDialogBase::DoFontStyle(style, variant);
    // The base class has already changed the text, so only the drawing in the pane is left to do.
    PortScope portScope(windowPort);
    DrawThePane();
}

// ---- the clipboard ------------------------------------------------------------------------------

void ViewersTableEditor::DoCopyCommand()
{
    if (!dialogRecord || !workingTable) return;
    // With fewer than two cells selected, the command means the text in the focused field, which
    // the base dialog handles. Cut and Clear use the same limit.
    if (workingTable->GetNumberOfSelectedCells() < 2) {
        BaseDialog::DoCopyCommand();
        return;
    }
    Handle block = workingTable->CopySelectedSells(nullptr);
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!block) return;
    // The clipboard takes over the handle only if its call succeeds. If it fails, or there is no
    // application or clipboard, the block is still owned here and must be disposed of.
    if (!app || !app->GetInternalClipboard() || !app->GetInternalClipboard()->CopyThisTexthandleToScrapYouOwnHandle(block))
        DisposeHandle(block);
}

void ViewersTableEditor::DoCutCommand()
{
    if (!dialogRecord || !workingTable) return;
    if (workingTable->GetNumberOfSelectedCells() < 2) {
        BaseDialog::DoCutCommand();
        return;
    }
    Handle block = workingTable->CutSelectedSells(nullptr);
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // Ownership follows the rule in DoCopyCommand. A null block does not end the method here,
    // because the editor and the pane must be refreshed after the cut in any case.
    if (block && (!app || !app->GetInternalClipboard() ||
                  !app->GetInternalClipboard()->CopyThisTexthandleToScrapYouOwnHandle(block)))
        DisposeHandle(block);
    PortScope portScope(windowPort);
    ShowActiveCellTextInEditor();
    AdjustScrollBars();
    DrawThePane();
}

void ViewersTableEditor::DoClearCommand()
{
    if (!dialogRecord || !workingTable) return;
    if (workingTable->GetNumberOfSelectedCells() < 2) {
        BaseDialog::DoClearCommand();
        return;
    }
    workingTable->ClearAllSelectedCells();
    PortScope portScope(windowPort);
    // The active cell may be among those cleared, so its text is read again.
    ShowActiveCellTextInEditor();
    DrawThePane();
}

void ViewersTableEditor::DoPasteCommand()
{
    if (!dialogRecord || !workingTable) return;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    InternalClipboard* clipboard = app ? app->GetInternalClipboard() : nullptr;
    if (!clipboard) return;
    long size = 0;
    // Set by the clipboard call to say whether the handle must be disposed of here after use.
    int owned = 0;
    Handle text = clipboard->GetATextHandleOfWhateverThereIsOnAnyClipboard(&size, &owned);
    if (!text) return;
    PortScope portScope(windowPort);
    long columns = 0, rows = 0;
    long c = 0, r = 0;
    const bool hadActive = ActiveCell(&c, &r) != 0;
    // The paste code works on a plain pointer into the handle's block, so the block must not move
    // until it is unlocked.
    HLock(text);
    // The smaller of the reported size and the handle's real size, so reading cannot run past the
    // block.
    const long length = std::min<long>(size, GetHandleSize(text));
    // A one-cell block without an active cell goes into the focused field.
    bool intoField = false;
    // A single word on the clipboard counts as 1 by 1. Without an active cell it goes into the
    // focused field; with one it goes through the table paste like any larger block.
    if (!hadActive) {
        tableblock::Count(*text, length, &columns, &rows);
        intoField = columns == 1 && rows == 1;
    }
    // The table paste runs for every block not meant for the field, and a beep tells the user that
    // it was refused.
    if (!intoField && !CopyThisBlockIntoTable(*text, length, &columns, &rows)) Core_Sys_Beep(100);
    HUnlock(text);
    if (owned) DisposeHandle(text);
    // After a field paste the editor must not be reloaded: without an active cell that would set
    // it to empty text and could wipe out what was just pasted.
    if (intoField) BaseDialog::DoPasteCommand();
    else ShowActiveCellTextInEditor();
    PutCellPropertiesIntoGroup();
    AdjustScrollBars();
    DrawThePane();
    // Comes last because the paste can change the active cell, the selection and the editor text,
    // and this method reads all three.
    HandleSelections();
}

int ViewersTableEditor::CopyThisBlockIntoTable(char* text, long length, long* columns, long* rows)
{
    // On return, columns and rows are the block's size as the paste code reports it.
    return tableblock::Paste(workingTable, text, length, columns, rows);
}

void ViewersTableEditor::DoSelectAllCommand()
{
    if (!dialogRecord || !workingTable) return;
    workingTable->SelectAll();
    long c = 0, r = 0;
    // An active cell that is already there is kept; otherwise column 0, row 0 becomes active, so
    // that the cell group has a cell to act on.
    if (!ActiveCell(&c, &r)) {
        longPoint first{0, 0};
        workingTable->SetActiveCell(&first);
    }
    PortScope portScope(windowPort);
    HandleSelections();
    DrawThePane();
}

void ViewersTableEditor::AdjustMenus()
{
    // Menu 130 stands in when there is no application object to ask for the Edit menu's number.
    short fileMenu = 0, editMenu = 130;
    if (TheGlobalApplicationClass) TheGlobalApplicationClass->GetFileMenuAndEditMenuID(&fileMenu, &editMenu);
    MenuRef edit = GetMenuHandle(editMenu);
    if (!edit || !dialogRecord || !workingTable) return;
    // In the Menu Manager item 0 is the menu as a whole, so a list with 0 in it switches the
    // menu's title too.
    auto set = [&](std::initializer_list<int> items, bool on) {
        for (int item : items) {
            if (on) EnableMenuItem(edit, static_cast<MenuItemIndex>(item));
            else DisableMenuItem(edit, static_cast<MenuItemIndex>(item));
        }
    };
    ControlRef focus = nullptr;
    GetKeyboardFocus(platformWindow, &focus);
    // An inactive control is treated as no focus at all.
    if (focus && !IsControlActive(focus)) focus = nullptr;
    bool done = false;
    // With two or more cells selected the commands act on cells, so the state of the focused field
    // does not matter.
    if (focus && workingTable->GetNumberOfSelectedCells() <= 1) {
        std::string text;
        ControlEditTextSelectionRec selection = {0, 0};
        if (!GetControlTextUTF8(focus, &text)) {
            set({9}, false);
            done = true;
        } else if (GetControlData(focus, kControlEditTextPart, kControlEditTextSelectionTag, sizeof selection,
                                  &selection, nullptr) != noErr) {
            set({0, 1, 3, 4, 5, 6, 7, 9}, false);
            done = true;
        } else if (selection.selStart == selection.selEnd) {
            set({0, 5, 7}, true);
            set({1, 3, 4, 6, 9}, false);
            done = true;
        }
    }
    // Reached without a usable focus, with several cells selected, or with a stretch of text
    // selected in the field. In each case there may be something to cut or copy.
    if (!done) {
        set({0, 3, 4, 5, 6, 7}, true);
        set({1, 9}, false);
    }
    // Comes after the other settings, which can turn item 1 off; it depends only on whether there
    // is an undo copy.
    if (undoCopy) set({1}, true);
}
