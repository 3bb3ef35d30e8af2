#pragma once
// The editor window of a result table on a viewer page (dialog 4510): the given table, or
// (null) a new 2 x 2 one, edited on a private copy and drawn in the dialog's own scrolling,
// resizable pane at the viewer's magnification.
//
// The editor keeps three tables: the working table (handed to the viewer at OK and Apply),
// the cancel copy (a clone of the table handed in, given back at Cancel; none for a new
// table) and a one-step undo copy, which Undo swaps with the working table (a second Undo
// redoes). Every item hit goes to the viewer's MovableModalDialogWasHit; the editor never
// deletes itself.
//
// Ownership: the working table is the viewer's once OK was hit; otherwise the destructor
// frees it (Cancel, or the window closed without an answer). The cancel copy is freed unless
// it was handed out.
#include "dialogs/common/AttributeDialogBase.h"
#include "dialogs/table/TableBlockPaste.h"
#include "foundation/numeric/PlaneRecords.h"

#include <cstdint>
#include <string>

class BXTableObjects;

inline constexpr short kTableEditorDialogID = 4510;

class ViewersTableEditor : public AttributeDialogBase {
public:
    // The most rows and columns a pasted block may have and an insertion or an append may
    // make the table hold.
    static constexpr long kMostPastedRows = tableblock::kMostRows;
    static constexpr long kMostPastedColumns = tableblock::kMostColumns;

    // `result` is 1 when the editor has its window and its working table, else 0.
    ViewersTableEditor(BaseWindow* parent, char* title, BXTableObjects* table, int* result);
    ~ViewersTableEditor() override;

    // ---- what the viewer calls
    BXTableObjects* GetPointerToTableObject() { return workingTable; }
    // The table as it was handed in (null for a new table); the caller owns it from now on.
    BXTableObjects* GetPointerToTableObjectsCancelObject_And_YouLooseOwnership();
    void SetThePortMagnification(double scale);
    double GetThePortMagnification() const { return magnification; }
    int WasCancelled() const { return cancelled; }

    // ---- the frame's operations
    void HandleItemHit(short item) override;
    // The item dispatcher that also sees the event's modifier keys.
    virtual void HandleItemHit(short item, EventRecord& event);
    void HandleClick(EventRecord& event) override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Update(EventRecord& event) override;
    void Draw() override;
    void MouseMoved(EventRecord& event) override;
    void HandleMouseWheelAxisY(int axis, int option, int command, int control, int delta) override;
    void HandleMouseWheelAxisX(int axis, int option, int command, int control, int delta) override;
    void DoUndoCommand() override;
    void DoCopyCommand() override;
    void DoCutCommand() override;
    void DoPasteCommand() override;
    void DoClearCommand() override;
    void DoSelectAllCommand() override;
    void DoFontStyle(BXFontStyle style, int variant) override;
    void GrowTheWindow(Point start) override;
    int CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef callRef,
                                                 EventRef event) override;
    void AdjustMenus() override;
    void Idle() override;
    void RespondToLiveResize(EventRef event) override;
    void HandleSelections() override;

    // ---- the editor's own operations
    // Writes the tab- and CR-separated block into the table from the active cell (or, with
    // none, from cell (0, 0), which becomes active), growing it as needed. 1 when written;
    // 0 for an empty block, one the table cannot make room for or one past the limits.
    int CopyThisBlockIntoTable(char* text, long length, long* columns, long* rows);
    void TakeACopyForUndo();
    void PutCellPropertiesIntoGroup();
    void AdjustScrollBars();
    // The drag from the first click point (local) until the button is released.
    void HandleCellTrackingInTableEditor(Point* start);
    static void ScrollingFeedbackProcVert(ControlRef control, short part);
    static void ScrollingFeedbackProcHori(ControlRef control, short part);
    // One scroll-bar action of the part, without the redraw (the callbacks redraw).
    void ScrollByPart(short item, short part);
    // The pane's scroll positions (items 12 and 11).
    int32_t HorizontalPosition();
    int32_t VerticalPosition();
    int HasUndoCopy() const { return undoCopy ? 1 : 0; }
    int CommitCounter() const { return commitCounter; }

protected:
    int ApplyItemHit(short item) override;

private:
    void InstallTheTable(BXTableObjects* table);
    void CommitTheCellEditor();
    void ShowActiveCellTextInEditor();
    void DrawThePane();
    void ClickInThePane(EventRecord& event);
    void ReselectTo(const longPoint& anchor, Point mouse);
    void FlipPair(short clicked, short other);
    void SetJustificationRadios(short on);
    void EnableCellGroup(bool on);
    bool IsUndoable(short item) const;
    // The scroll bars and the pane's rectangle; false (logged) when a control is missing.
    bool TheScrollBarsAndPane(ControlRef* vertical, ControlRef* horizontal, Rect* pane);
    int32_t ScrollPosition(short item);
    void SetScrollPosition(short item, int32_t value);
    int ActiveCell(long* column, long* row);
    // Refuses (with a beep) growth by a count that is no positive number or takes the table
    // past the block limits.
    bool GrowthAllowed(long columns, long rows);
    int ThicknessOfPopup(short item);
    std::string TextOfPopupEntry(short item);

    Point lastClick{0, 0};
    double magnification = 1.0;
    int32_t minimumHeight = 0;
    int32_t minimumWidth = 0;
    int32_t lastWidth = 0;
    BXTableObjects* cancelCopy = nullptr;    // owned
    BXTableObjects* undoCopy = nullptr;      // owned
    BXTableObjects* workingTable = nullptr;  // owned until OK hands it to the viewer
    longPoint activeCell{-1, -1};            // v the row, h the column
    int32_t commitCounter = -1;
    int32_t cancelled = 0;
    int32_t handedOut = 0;                   // OK was hit: the working table is the viewer's
    EventModifiers hitModifiers = 0;
    EventRecord clickEvent{};               // the mouse-down being dispatched
    RGBColor swatch[6] = {};                 // frame, background, text, bottom and right divider, cell
};
