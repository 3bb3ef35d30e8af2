#pragma once
// The look controls that every variable dialog shows alike: the line-thickness and
// marker-size pop-ups, the line-type button with its menu, the line, fill and marker
// colour buttons, the marker button and the fill-pattern button, each with its picker.
//
// Item numbers are the dialog's own (a dialog without one of the controls gives 0). The
// dialog keeps the values the buttons show: the line type (from 1), the three colours,
// the fill pattern number as the pattern picker answers it and the marker (this window's
// marker slot, which the marker picker reads and writes).
//
// One press opens at most one menu or picker: the buttons act from their action procedure,
// which runs repeatedly while the mouse is held, and only the first call of a press counts;
// a button whose press runs no action opens its picker from the item hit instead.
//
// Encodings: thickness item 1 is the hairline (255), item k a pen of k - 1; marker-size
// item n is the step n - 11 (dialogs/common/PopupCodings.h).
#include "model/records/VariableGraphicsProperties.h"
#include "worksheet/dialogs/frame/DialogFrame.h"

#include <string>
#include <vector>

class VariableDescription;

struct VariableLookItems {
    short thickness = 0;     // pop-up
    short lineType = 0;      // bevel button: the line-type menu
    short lineColour = 0;    // bevel buttons: the colour picker
    short fillColour = 0;
    short markerColour = 0;
    short marker = 0;        // bevel button: the marker picker
    short markerSize = 0;    // pop-up
    short pattern = 0;       // bevel button: the pattern picker
};

// The menus of the two pop-ups.
inline constexpr short kLookThicknessMenuID = 5060;
inline constexpr short kLookMarkerSizeMenuID = 5061;

class VariableLookDialog : public DialogFrame {
public:
    VariableLookDialog(short dialogID, BaseWindow* parent, const char* title, int sheet, const VariableLookItems& items);
    ~VariableLookDialog() override;

    // The look as the controls show it: thickness, line type, pattern number, marker,
    // marker size and the three colours (the flags of the record stay as they are).
    void ReadTheLook(VariableGraphicsProperties* look);
    // Shows the look's values on the controls and keeps them.
    void ShowTheLook(const VariableGraphicsProperties& look);

    int GetLineType() const { return lineType; }
    int GetUsePatternFlag() const { return usePattern; }
    // How many menus and pickers the look buttons opened (one per press).
    int GetLookPickerOpenings() const { return lookPickerOpenings; }

    // The look buttons' action procedure: the dialog comes from the control's reference.
    static void LookButtonAction(ControlRef control, short part);
    // Only the sheet's own opacity follows the slider, and it stays as dragged.
    void AlphaScrollBarAction(ControlRef control, short part) override;

    // ---- the look pane of the property sheets: its items rest outside the window while
    // it is closed; the disclosure button animates the window's height by the pane's in
    // 12-pixel steps with OK and Cancel hidden, and the animation's end brings the pane in
    // (its anchor's left edge at the button's right edge, its top 18 pixels below the
    // button) and OK and Cancel down.
    struct LookPane {
        short button = 0;                 // the disclosure button
        short anchor = 0;                 // the pane's own-look check box
        std::vector<unsigned char> items; // every item of the pane, the anchor among them
        int height = 0;
    };
    bool IsLookPaneOpen() const { return lookPaneOpen; }
    void PostYAnimationActions() override;

protected:
    // Puts the look buttons' action procedures (and the slider's, when `slider` is given)
    // in place for one click; false, with the control's line in the error log, when one
    // of them cannot be found.
    bool InstallTheLookActions(short slider);
    void RemoveTheLookActions(short slider);
    // The whole click: actions in place, the counter reset, the click tracked, the actions
    // taken away.
    void TrackTheClickWithLookActions(EventRecord& event, short slider);
    // The item hit of a look button: opens its picker when the press ran no action.
    // Answers whether the item is one of the look buttons.
    bool HandleLookButtonHit(short item);
    // Opens the menu or picker of the button, once per press.
    void OpenTheLookControl(ControlRef control);
    void RunTheLineTypeMenu(ControlRef control);
    void RunThePatternPicker(ControlRef control);

    // The property sheets' share: the title "Properties for Variable: " and the name ("- -"
    // without one), cut to 255 bytes; the look of a description shown on the controls (the
    // fill colour and pattern buttons as a pair, the own-look box) and written back.
    static std::string SheetTitleFor(const char* name);
    void ShowTheLookOf(VariableDescription* description, short ownLookBox);
    void WriteTheLookInto(VariableDescription* description, short ownLookBox);
    // A value pane: a filled theme well with the text right-aligned 4 pixels inside its
    // right and bottom edges in the small system font, cut to the well's width less `cut`.
    void DrawValueWell(ControlRef pane, const std::string& text, int cut);

    // Records the pane and the window's layout (its height, OK's top) as built.
    void SetUpTheLookPane(const LookPane& pane);
    void ToggleTheLookPane();
    // The items that follow the own-look box: enabled exactly while it is on.
    void EnableTheOwnLookItems(const std::vector<short>& items);
    // Ends a click of a property sheet: the translucency slider back to 0, the sheet opaque.
    void ResetTheTranslucencySlider(short slider);

    void ShowTheLineType();
    void ShowThePattern();
    void ShowTheMarker();
    void ShowTheColour(short item, RGBColor* colour);

    VariableLookItems lookItems;
    int lineType = 1;
    RGBColor lineColour = {0, 0, 0};
    RGBColor fillColour = {0, 0, 0};
    RGBColor markerColour = {0, 0, 0};
    int32_t fillPattern = 0;
    int usePattern = 0;
    // A sheet whose fill colour and pattern buttons are a pair: choosing a colour means a
    // plain fill (use pattern 0), as choosing a pattern means a patterned one.
    bool fillColourChoosesPlainFill = false;
    int lookActionCounter = 0;
    int lookInClick = 0;
    int lookPickerOpenings = 0;
    LookPane lookPane;
    bool lookPaneOpen = false;
    int windowHeight = 0;   // without the look pane
    int okTop = 0;
    Point paneOffset = {0, 0};   // how far the pane moved in when it opened
};
