#pragma once
// What every axis, legend, palette and attribute dialog shares, between BaseDialog and the
// dialogs themselves. Each dialog's constructor fills the tables below; this class does the
// rest, the same way for all of them:
// - panes: one shown at a time, chosen by a radio group of bevel buttons. A hidden pane's
//   items rest where the resource keeps them (the pane the resource shows in place counts
//   700 pixels lower); a pane is shown by moving its items so that its reference point
//   (the left and top of its first item) lies at the bottom-right corner of the anchor
//   item. A switch parks the shown pane, hides the bottom row (OK, Cancel and the like)
//   and animates the window's height to the new pane's; the animation's end brings the new
//   pane and the bottom row in. While the window animates, pane buttons only re-mark the
//   current pane, and clicks and keys may be ignored;
// - the transparency slider: while it is held the dialog's alpha is 1 - value / 100 (the
//   parent's too with Shift); the release makes both opaque and puts the slider at 0;
// - colour buttons: each edits one colour slot; a press opens the colour picker once, from
//   the first action call of the press or, for a button that gets none, from its item hit;
// - slider groups: an edit field paired with a slider (or little arrows) for one integer
//   setting. The slider's drag writes its value into the field; a hit of either writes the
//   value into the record through the group's writer; the arrow keys and the wheel step the
//   group; letters typed into the field are dropped;
// - styled fields: edit fields holding style markup; the Text menu follows their selection
//   and its style commands restyle it (dialogs/common/StyleMarkupEdit.h);
// - keys: Return in a group's field applies that field, elsewhere it is OK; Escape is
//   Cancel; a field's commit (Return, the focus leaving it, OK) reaches CommitField;
// - the paste list: the Edit menu's Paste acts only on the listed fields, and a paste
//   counts as a hit of the field;
// - the hand-back: every item hit is applied (ApplyItemHit), OK is validated first
//   (CheckThatValuesAreOK; a refusal reaches nobody), and the hit code goes to the parent's
//   MovableModalDialogWasHit, or, without a parent, 1 and 2 to the application's close-down;
// - the retain-overrides check box: hidden out of the window in mode 1, checked in mode 2;
// - menus: every pop-up gets its own copy of the menu its resource names, and the font
//   pop-ups a menu of their own; the dialog frees them, so no dialog edits a shared menu.
//
// Item numbers are the resource's; pane items are below 256. A dialog's window is of our
// kind 2000 between calls and of the dialog kind 2 around every Dialog Manager call.
#include "app/window/BaseDialog.h"
#include "platform/controls/Controls.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The text of the entry a pop-up shows (a font's name, a size's number), at most 255 bytes.
std::string PopupEntryText(DialogRef d, short item);

class AttributeDialogBase : public BaseDialog {
public:
    // What a dialog edits: one chart or object (0), or defaults without (1) and with (2)
    // the retain-overrides check box.
    enum Mode : int { kChartInstanceMode = 0, kDefaultsMode = 1, kDefaultsWithRetainMode = 2 };
    static constexpr int kParkingOffset = 700;   // below the window, for the pane shown in place

    // Builds the dialog from its resource; with a window, sets the title (a null title keeps
    // the resource's), the movable-modal type and item 1 as the default item.
    AttributeDialogBase(short dialogID, BaseWindow* parent, const char* title, int mode);
    ~AttributeDialogBase() override;

    // ---- the shared behaviour
    void HandleItemHit(short item) override;
    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    void HandleMouseWheelAxisY(int, int, int, int, int delta) override;
    // A wheel turn with the pointer over the dialog's window scrolls, by delta rows, the one
    // of the dialog's lists that holds the keyboard focus (no list: nothing scrolls).
    void ScrollTheFocusedListUnderTheWheel(const ControlRef* lists, size_t count, int delta);
    void DoPasteCommand() override;
    void HandleSelections() override;
    void DoFontStyle(BXFontStyle style, int scriptKind) override;
    void PostYAnimationActions() override;
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Update(EventRecord& event) override;
    void Idle() override;
    void Draw() override;
    int ShouldWeRetainOverides() override;
    OSStatus NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control, EventHandlerCallRef callRef,
                                                         EventRef event, unsigned long keyCode) override;
    int CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef callRef,
                                                 EventRef event) override;

    // The live actions of one click, found through the control's reference value.
    virtual void AlphaScrollBarAction(ControlRef control, short part);
    static void AlphaScrollBarActionCallback(ControlRef control, short part);
    static void ColorControlPalette(ControlRef control, short part);
    static void TrackBarHandler(ControlRef control, short part);

    // ---- slider groups by their edit field (0 for a control of no group)
    int ReturnInASliderEditControlGroupEditControl(ControlRef control);
    void IncreaseSliderEditControlGroup(ControlRef control);
    void DecreaseSliderEditControlGroup(ControlRef control);

    // ---- state for tests and callers
    int GetMode() const { return mode; }
    int GetCurrentPane() const { return currentPane; }
    int GetPaneCount() const { return static_cast<int>(paneButtons.size()); }
    int GetPaneHeightChange(int pane) const;
    int GetColourPickerOpenings() const { return pickerOpenings; }
    const std::vector<int16_t>& GetBottomRow() const { return bottomRow; }

protected:
    // ---- what a dialog's constructor fills
    struct SliderGroup {
        int16_t field = 0;
        int16_t slider = 0;
        bool liveDrag = true;                 // the slider's drag writes the field (not for little arrows)
        std::function<void(int)> write{};     // the value into the record
        // A hit of the slider itself may move it to a marked value first (which the field then
        // shows); a typed value and a wheel's step are taken as they are.
        std::function<int(int)> snap{};
    };
    struct ColourButton {
        int16_t button = 0;
        RGBColor* slot = nullptr;             // the working colour the button edits
        std::function<void()> write;          // the slot into the record, at the button's hit
    };
    struct StyledField {
        int16_t field = 0;
        std::function<void(const char*)> write;   // the field's whole text into the record
    };
    // Panes: the buttons in pane order, each pane's items (its first item is its reference
    // item), the height changes, the anchor, the pane the resource shows in place, the bottom
    // row and the animation step in pixels per tick; `stride` is the most items a pane holds.
    void SetUpPanes(const std::vector<int16_t>& buttons, const std::vector<std::vector<uint8_t>>& items,
                    const std::vector<int>& heightChanges, int16_t anchor, int shownInPlace,
                    const std::vector<int16_t>& bottomItems, int step, int stride = 50);
    // Replaces one pane's items, reference point and height change (a pane with several
    // layouts); the pane must not be the one shown.
    void ReplacePaneContents(int pane, const std::vector<uint8_t>& items, int heightChange);
    // Starts the switch to the pane (a dialog opening on another pane calls it last in its
    // constructor).
    void SwitchToPane(int pane);
    // The pane's hide-resize-show sequence without a change of pane: the shown pane goes
    // out, `change` runs (it may replace the pane's contents), and the animation brings it
    // back at its new height.
    void RelayOutCurrentPane(const std::function<void()>& change);
    void SetAnimationStep(int step) { animationStep = step; }

    // The live controls find the dialog through their reference value from here on.
    void AddSliderGroup(SliderGroup group)
    {
        TakeControlReference(group.slider);
        sliderGroups.push_back(std::move(group));
    }
    void AddColourButton(ColourButton button)
    {
        TakeControlReference(button.button);
        colourButtons.push_back(std::move(button));
    }
    void AddStyledField(StyledField field) { styledFields.push_back(std::move(field)); }
    void SetPasteList(const std::vector<int16_t>& fields) { pasteList = fields; }
    void SetTransparencySlider(int16_t item);
    // The retain-overrides check box: hidden at (-5000, 0) in mode 1, checked in mode 2.
    void SetRetainOverridesItem(int16_t item);
    void IgnoreInputWhileAnimating(bool on) { ignoreWhileAnimating = on; }

    // ---- what a dialog overrides
    // Applies the item to the record; answers the hit code (as a rule the item).
    virtual int ApplyItemHit(short item) { return item; }
    // OK's validation: 1 passes; 0 or below refuses (the dialog has shown its alert).
    virtual int CheckThatValuesAreOK() { return 1; }
    // A field is committed: Return in it, the focus leaving it, or OK (called for every
    // field in the order they were committed before OK is validated). 0 refuses the commit
    // (the dialog has said why); OK is then refused too.
    virtual int CommitField(short) { return 1; }
    // The fields OK commits before it validates (the focused field first).
    virtual std::vector<int16_t> FieldsCommittedAtOK() { return {}; }
    // The switch to `pane` has begun and the pane is still parked: a pane with several
    // layouts takes the one its record needs now.
    virtual void PaneAboutToShow(int) {}

    // ---- helpers for dialogs
    // The text and the modifier keys of a key typed into an edit field.
    static std::u16string TypedTextOf(EventRef event);
    static uint32_t KeyModifiersOf(EventRef event);
    // Paints every colour button from its slot.
    void PaintColourButtons();
    // The whole text of an edit field (UTF-8); empty without the control.
    std::string FieldText(short item);
    void SetFieldText(short item, const std::string& text);
    // The focused control's item number, 0 for none.
    short FocusedItem();
    // The name editor (dialog 3018) titled `title`, showing `initial`, centred over this
    // dialog and run as a modal loop: true with the typed name after OK, false when
    // cancelled or when the editor cannot be made.
    bool AskForANameInTheNameEditor(const char* title, const std::string& initial, std::string* name);
    // Gives the pop-up a menu of its own holding the font names of every dialog (the
    // document fonts first, then the installed families), range 1 to its count, value 1.
    void GiveFontPopupItsOwnMenu(short item);
    // Chooses the pop-up's entry of this text; a text not among the entries is appended to
    // the dialog's own menu first. 0 only without the control or a menu.
    int SelectPopupText(short item, const char* text);
    // The font, size and style pop-ups of one text shown from its record's values (the
    // font pop-up given the font list first), and read back into them: a size entry that
    // is no number and an empty font name leave their values as they were.
    struct TextPopups {
        short font, size, style;
    };
    void ShowTextPopups(const TextPopups& items, const char* fontName, int32_t pointSize, int32_t styleCode);
    void ReadTextPopups(const TextPopups& items, char* fontName, size_t fontNameSize, int32_t* pointSize,
                        int32_t* styleCode);
    // Fills the controls at install: a control that is missing, or a text its pop-up cannot
    // take, is logged and clears `complete`; the fill goes on with the next control.
    struct ControlFill {
        AttributeDialogBase& dialog;
        int complete = 1;
        bool Control(short item);
        void Popup(short item, int entry);   // an entry of 0 leaves the pop-up
        void Value(short item, int value);
        void Text(short item, const char* text);
        void Size(short item, int points);
    };
    // Hands the hit code on: the parent, or the application's close-down for 1 and 2.
    void HandBack(int code);
    // Whether the mouse is inside the dialog's port; the caller has made the port current.
    bool TheMouseIsInThePort() const;
    // The control with the keyboard focus into *focus (null for none); false, with the
    // failure logged, when the window cannot say.
    bool FetchTheKeyboardFocus(ControlRef* focus);
    // Steps the slider group whose field has the focus (up or down) and writes its value
    // through the group's writer; the group's field item, 0 when the focus is no group's.
    short StepAndWriteTheFocusedGroup(ControlRef focus, int up);

    int mode = kChartInstanceMode;

private:
    void GiveThePopupsTheirMenus(short dialogID);
    void TakeControlReference(int16_t item);
    const SliderGroup* GroupOfField(ControlRef control);
    const SliderGroup* GroupOfFieldItem(short item);
    void MovePane(int pane, int sign);
    void ReleaseTheFocusFromPane(int pane);
    void MoveBottomRow(int dv, bool show);
    void StartTheResize(int pane);
    void InstallClickActions();
    void RemoveClickActions();
    void ApplySliderGroupHit(const SliderGroup& group, short item);
    void WriteGroup(const SliderGroup& group);
    // Commits the field that had the focus when it no longer has it.
    void NoteFocusChange();
    void StepGroup(ControlRef focus, int up);
    enum class KeyAction { kHandled, kDropped, kPassOn };
    KeyAction HandleDialogKey(char character, ControlRef focus);

    std::vector<int16_t> paneButtons;
    std::vector<uint8_t> paneItems;   // pane p's items from p * paneStride
    std::vector<uint8_t> paneCounts;
    std::vector<int> referenceLeft, referenceTop, heightChange;
    int paneStride = 50;
    int16_t anchorItem = 0;
    std::vector<int16_t> bottomRow;
    int currentPane = 0;
    int animationStep = 12;
    bool ignoreWhileAnimating = false;
    std::function<void()> pendingRelayout;

    std::vector<SliderGroup> sliderGroups;
    std::vector<ColourButton> colourButtons;
    std::vector<StyledField> styledFields;
    std::vector<int16_t> pasteList;
    int16_t transparencySlider = 0;
    int16_t retainItem = 0;
    int retainOverrides = 1;

    int colourActionCounter = 0;
    int inClick = 0;
    int pickerOpenings = 0;
    EventModifiers clickModifiers = 0;
    short lastFocusedItem = 0;
    std::vector<MenuRef> ownMenus;
};
