#pragma once
// A one-line Unicode edit field in a small borderless window of its own, laid exactly over
// a spot of a parent window whose content the program draws (a worksheet cell, a text line
// on a chart page), so that text is typed "into" that spot. The window grows to the right
// while the user types and never shrinks; navigation keys (Return, Tab, arrows …) go back
// to the parent, which decides what they do. The Edit commands and the inline style
// markup (start mark, token letter, text, end mark) work on the selection.
//
// The parent makes the window when editing begins, reads the text back when it ends and
// deletes the window; the window's close command is refused. Texts are UTF-8; the Edit
// commands and the markup work on the whole text, whatever its length. A window that
// cannot be made is logged and shown to the user; the object then has no window and no
// field (WasWindowCreationSuccessful answers false) and its text operations answer 1.
#include "app/window/BaseWindow.h"
#include "foundation/text/LabelTextCodes.h"

#include <string>

// What the window holds: the edit field, or (any other kind) nothing.
enum WhatControlToCreate : int { kPseudoEditUnicodeText = 0 };

class BasePseudoControlWindow : public BaseWindow {
public:
    // `area` is the spot in global coordinates. The worksheet passes font, style and size 0
    // (the theme font: the small system font for a spot of at most 20 pixels, else the
    // system font); the viewer passes its text's font, style and size.
    BasePseudoControlWindow(BaseWindow* parent, Rect* area, WhatControlToCreate kind, short font, BXFontStyle style,
                            int size);
    ~BasePseudoControlWindow() override;

    BaseWindow* GetParentWindow() override { return parentWindow; }
    // The parent that made the editor deletes it, when the edit ends or the parent goes.
    int CanYouOnlyBeDeletedByYourParent() override { return 1; }
    int OKToCloseTheWindow() override { return 0; }
    void Draw() override {}
    void DoUndoCommand() override {}
    void DoCopyCommand() override;
    void DoCutCommand() override;
    void DoPasteCommand() override;
    void Idle() override;
    void DoClearCommand() override;
    // Selects the whole text of the field (Select All and its key while a text is edited).
    void DoSelectAllCommand() override;
    int CanYouCopy() override;
    int CanYouPaste() override;
    int CanYouUndo() override { return 0; }
    // Puts a styled run around the selection, or changes the run that encloses it; mode is
    // the superscript/subscript kind of the token.
    void DoFontStyle(BXFontStyle style, int mode) override;
    int CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef callRef,
                                                 EventRef event) override;
    void NewHandleClick(ControlRef control) override;
    OSStatus NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                         EventRef event, unsigned long keyCode) override;
    // Fits the field and the window to the text after a key was accepted.
    void KeyAcceptedIntoControl(ControlRef control, EventHandlerCallRef callRef, EventRef event) override;
    void HandleClick(EventRecord&) override {}
    // The field is a part of its parent for the menus: in front, it has the parent adjust
    // them, and the Text menu follow the text selected in the field.
    void AdjustMenus() override;
    // A key handed out to this window as an event record: one typed before the editor
    // opened (the typist's next keys on a busy machine) and given out after it. It is the
    // editor's all the same: typed into the field, or, a navigation key, handled as the
    // field's own (dropped, a number's decimal point went missing and "3.75" was stored as
    // 375, or a Return and two values ran into one).
    void HandleKeyDown(EventRecord& event) override;
    // Enables the Text menu for the selection, or disables it when no run may be put there.
    virtual void HandleSelections();

    void Show();
    void Hide();
    void ActivateControl();
    void DeactivateControl();
    ControlRef GetControlRef() { return editControl; }
    void GetYourControlsBounds(Rect* bounds);
    // Pass-throughs to the field (selections in UTF-16 units); 1 without a field.
    int GetEditTextCharText(char* text, long capacity);
    int GetEditTextSelection(short* start, short* end);
    int SetEditTextSelection(short start, short end);
    // Sets the text and fits the window to it; 1 without a field.
    int SetEditTextCharText(char* text, unsigned char redraw);
    // Makes this window the user focus window: 0, or 1 without a field.
    int SetKeyboardFocus();
    int IsMouseIntextControlfromGlobal(Point* global);
    void SizeYourself(long, long) {}
    void MoveYourself(long, long) {}
    // disable non-zero disables the Text menu; otherwise the menu shows the style of the
    // run that encloses the selection (plain when none).
    void EnableAllOurFontControls(unsigned char disable);
    // The window's own handler: activation gives the field the focus.
    OSStatus RespondToPseudoControlWindowEvent(EventRef event);

    int GetThemeFontInUse() const { return themeFont; }

private:
    // Whether the parent pastes the clipboard itself rather than into this field.
    bool TheParentTakesThePaste();
    // Set when the parent took a paste, which its idle work does.
    bool parentPastePending = false;
    // The whole text, and the selection as byte offsets of it; false without a field.
    bool ReadTextAndSelection(std::string* text, size_t* start, size_t* end);
    void PlaceCaret(size_t start, size_t end);
    void MakeTheEditControl(int smallForm, int width, int height);
    void JoinTheParentsGroup();

    BaseWindow* parentWindow = nullptr;
    EventHandlerUPP eventHandlerProc = nullptr;
    EventHandlerRef eventHandler = nullptr;
    WindowGroupRef ownWindowGroup = nullptr;
    ControlRef editControl = nullptr;
    int16_t themeFont = 0;
    int32_t growthStep = 0;
    int16_t font = 0;
    BXFontStyle fontStyle = kBXPlain;
    int32_t fontSize = 0;
};
