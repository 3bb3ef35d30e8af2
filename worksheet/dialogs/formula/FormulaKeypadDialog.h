#pragma once
// What the two formula dialogs share: the formula field (item 5) with its saved selection,
// the keypad that edits it (FormulaKeypad.h), the list of the worksheet's variables (item 91,
// inserted after item 90: name and type, in the worksheet's order, several selectable), the
// key text list, and the worksheet's vertical scroll bar mirrored in item 6.
//
// The saved selection is in UTF-16 units of the field, as the field counts it; it is kept
// after every insertion and taken from the field at every click while the field has the
// keyboard focus, so a key pressed while the list has the focus inserts where the field's
// selection last stood. The data view is the worksheet window's, never owned.
#include "worksheet/dialogs/formula/FormulaKeypad.h"
#include "worksheet/dialogs/frame/DialogFrame.h"

#include <string>
#include <vector>

class BXVirtualDataBase;
class SearchableBxNamedObjectList;

inline constexpr short kFormulaFieldItem = 5;
inline constexpr short kFormulaMirrorBarItem = 6;
inline constexpr short kFormulaVariableNameKey = 58;
inline constexpr short kFormulaSliderItem = 83;
inline constexpr short kFormulaVariableListItem = 91;
inline constexpr DataBrowserPropertyID kFormulaListNameColumn = 'vals';
inline constexpr DataBrowserPropertyID kFormulaListTypeColumn = 'vtyp';

class FormulaKeypadDialog : public DialogFrame {
public:
    ~FormulaKeypadDialog() override;

    // Builds the key text list; 1 on success, 0 (and no list) when it cannot be made.
    int InstallButtonText();
    // The text at a key text list position (empty past its end).
    std::string KeyText(int position);
    // The wheel scrolls the variable list while the pointer is over it.
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;
    void AdjustMenus() override;

    // The formula field's whole text (UTF-8, at most 1,023 bytes) and its saved selection.
    std::string FormulaText();
    int16_t SavedSelectionStart() const { return savedStart; }
    int16_t SavedSelectionEnd() const { return savedEnd; }
    ControlRef GetVariableList() const { return variableList; }
    ControlRef GetFormulaField() const { return formulaField; }
    // The worksheet window's vertical scroll bar copied into item 6; false without item 6.
    // The worksheet calls it after it scrolled its rows by itself.
    bool MirrorTheWorksheetScrollBar();

protected:
    FormulaKeypadDialog(short dialogID, BaseWindow* parent, const char* title, FormulaKeypadKind kind);
    // Takes the worksheet's data view for the sheet; false, logged, when there is none (the
    // sheet then stays without one).
    bool TakeTheDataView(BXVirtualDataBase* data);
    // The variable list from 6 pixels below item 58 down to the bottom of `bottomItem`,
    // inserted as item 91; false when a call fails.
    bool BuildTheVariableList(short bottomItem);
    // Removes every row and adds one per variable of the data view.
    void RebuildTheVariableListItems();
    // Sets the field's text (cut to 1,023 bytes at a character boundary) and selects it
    // whole, which becomes the saved selection; false when the selection cannot be set.
    bool SetFormulaTextSelectingAll(const std::string& text);
    // Runs one keypad key (or 58, 66 to 71) on the field: nothing when the key has nothing to
    // insert; a beep when the edit would pass the formula's 1,023 bytes.
    void InsertForKeypadItem(short item);
    bool IsKeypadItem(short item) const { return IsFormulaKeypadItem(keypadKind, item); }
    // Keeps the field's selection when the field has the keyboard focus ("Foc err" and
    // "get sel err" logged when they cannot be read).
    void SaveTheFieldSelectionIfFocused();
    // A click in a formula sheet: "Scrollbar err" logged and the click ignored without the
    // mirrored scroll bar; else the field's selection kept and the click through the
    // translucency slider.
    void HandleTheFormulaClick(EventRecord& event);
    // Scrolls the worksheet when the mirrored scroll bar was moved.
    void FollowTheMirroredScrollBar();

    bool ListCellText(ControlRef list, DataBrowserItemID item, DataBrowserPropertyID property,
                      std::string* text) override;
    static void FormulaListNotification(ControlRef browser, DataBrowserItemID item,
                                        DataBrowserItemNotification message);

    BXVirtualDataBase* view = nullptr;
    ControlRef formulaField = nullptr;
    ControlRef variableList = nullptr;
    SearchableBxNamedObjectList* keyTexts = nullptr;
    int16_t savedStart = 0, savedEnd = 0;
    FormulaKeypadKind keypadKind;
};
