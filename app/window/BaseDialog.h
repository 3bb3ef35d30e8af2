#pragma once
// The base of every dialog: a BaseWindow over a dialog built from its dialog record. The
// classic edit items become Unicode edit fields at the same item numbers; Return and Enter
// hit item 1 when it is active, Escape the cancel item (EscapeItem); the Edit commands act
// on the focused field; every item hit goes to HandleItemHit, which hands it to the parent
// window's MovableModalDialogWasHit.
//
// A dialog never deletes itself: on OK or Cancel its parent (or a parentless dialog itself)
// reads what it needs and asks the application for a close-down, which a later turn of the
// event loop carries out through the parent's CloseDownYourMovableModalDialog.
//
// The window's kind is 2000 between calls, like every window of ours, and 2 (the dialog
// kind) only around each Dialog Manager call, so that no window look-up finds this object
// while such a call runs.
//
// A dialog whose record cannot be loaded has no window: the failure is logged and shown,
// WasWindowCreationSuccessful answers false, the creator deletes the object, and every
// operation of the windowless object does nothing.
#include "app/window/BaseWindow.h"

#include "platform/dialogs/Dialogs.h"

#include <cstddef>
#include <string>

// The name editor's dialog record (item 4 is the name field).
inline constexpr short kNameEditorDialogID = 3018;

// The name editor titled `title`, showing `initial`, centred over `over` (its content; the
// editor's own place without one) and run as a modal loop: true with the typed name after
// OK, false when cancelled or when the editor cannot be made.
bool AskForANameInTheNameEditor(WindowRef over, const char* title, const std::string& initial, std::string* name);

class BaseDialog : public BaseWindow {
public:
    explicit BaseDialog(short dialogID);
    BaseDialog(short dialogID, BaseWindow* parent);
    BaseDialog();
    ~BaseDialog() override;

    // The bar of a long operation's progress in a dialog's heading, when the operation
    // names no colour of its own: light enough for the heading's black text to stay legible.
    static constexpr RGBColor kDefaultProgressColour = {0x9C00, 0xC400, 0xFFFF};

    // ---- overridden operations
    int AreYouADialogWindow() override { return 1; }
    BaseWindow* GetParentWindow() override { return parentWindow; }
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void MouseMoved(EventRecord& event) override;
    void Update(EventRecord& event) override;
    void DoUndoCommand() override {}
    void DoCopyCommand() override;
    void DoCutCommand() override;
    void DoPasteCommand() override;
    void DoClearCommand() override;
    void DoSelectAllCommand() override;
    void MovableModalDialogWasHit(short item) override;
    void CloseDownYourMovableModalDialog() override;
    OSStatus NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                         EventRef event, unsigned long keyCode) override;
    void KeyAcceptedIntoControl(ControlRef control, EventHandlerCallRef callRef, EventRef event) override;
    void HandleClick(EventRecord& event) override;
    void AdjustMenus() override;
    void Idle() override;
    void HandleKeyDown(EventRecord& event) override;

    // ---- the dialog's own operations
    // The text of item 4 into name (the unsized form assumes 256 bytes).
    virtual void FillInTheName(char* name);
    virtual void PutInTheNameInNamebox(char* name);
    // Opens the name editor over this dialog with the name and the title.
    virtual void EditThisNameString(char* name, char* title);
    // No styled text is selected in a dialog: the Text menu is disabled.
    virtual void HandleSelections();
    virtual void EnableDialogItemAndLock(long item, unsigned char on);
    virtual void ShowDialog();
    virtual void HideDialog();
    // The item Escape hits: the dialog's cancel item when it names one, else item 2 when
    // it is a push button or missing; 0 (Escape does nothing) when item 2 is another kind
    // of item.
    short EscapeItem();
    // Application-modal: runs until item 1 or 2 is hit and answers it.
    virtual short ModalDialog();
    // The picker buttons: each opens its picker at the button's bottom-left corner, keeps
    // what the user picked (the colour in `colour`; the marker, pattern and pattern colour
    // in this window's own numbers and colour) and shows it on the button. The colour
    // pickers offer the viewers' marker colours, the tables' colours or the axis colours.
    virtual void HandleDialogItemBevelButtonAsColorSelPalletteViewerContext(ControlRef control, RGBColor* colour);
    virtual void HandleDialogItemBevelButtonAsColorSelPalletteWSContext(ControlRef control, RGBColor* colour);
    virtual void HandleDialogItemBevelButtonAsColorSelPallette(ControlRef control, RGBColor* colour);
    virtual void HandleDialogItemBevelButtonAsMarkerSelPallette(ControlRef control);
    virtual void HandleDialogItemBevelButtonAsPatternSelPallette(ControlRef control);
    // With a pattern colour (this window's colour); `quartz` non-zero: the window's pattern
    // is a Quartz pattern, passed to the picker and drawn as its bitwise complement.
    virtual void HandleDialogItemBevelButtonAsPatternSelPallette(ControlRef control, int quartz);
    virtual long ShouldThisEditItemBeRecreatedAsUnicodeEditText(long) { return 1; }
    // The default: the parent's MovableModalDialogWasHit.
    virtual void HandleItemHit(short item);
    virtual void CheckForMouseUpEvent(EventRecord& event);
    virtual void DeleteStuffWhichNeedsToBeDisposedAfterTheStupidDialogStructureHasBeenDisposed() {}

    DialogRef GetfDialogPtr() { return dialogRecord; }
    // The event to DialogSelect (as a dialog); an item it reports goes to HandleItemHit.
    void PassTheEventToTheDialogManager(EventRecord& event);
    void FillInTheName(char* name, size_t size);
    void ReplaceAllTextControlsWithUnicodeControls();
    // Moves `count` items of the pane's row of the item table (row = pane × rowLength) by
    // the offsets.
    void MovePaneControls(long pane, long dh, long dv, unsigned char* items, long count, long rowLength);
    void MakeDialogAWindowModalSheet();
    virtual OSStatus ShowTheDialogAsSheet(BaseWindow* parent);
    // Moves the dialog's window so that its top-left corner is at the global point.
    virtual void MoveDialogTo(short h, short v);
    int IsHandlingAMouseUp() const { return mouseUpFlag; }
    BaseDialog* GetChildDialog() { return childDialog; }

protected:
    BaseDialog* childDialog = nullptr;
    BaseWindow* parentWindow = nullptr;
    int32_t workingInteger1 = 0;
    int32_t workingInteger2 = 0;
    DialogRef dialogRecord = nullptr;
    uint8_t mouseUpFlag = 0;

    // The colour picker at the button over the palette, starting at its entry `start`:
    // the chosen colour into `colour` and onto the button (the picker buttons' common part).
    void RunColourPicker(ControlRef control, RGBColor* colour, RGBColor* table, long start);

private:
    void MakeTheDialog(short dialogID);
    Point PickerCorner(ControlRef control);
    void KeepTheMenusOfAMovableModalDialog();
    void RunTheEditCall(void (*call)(DialogRef));
};
