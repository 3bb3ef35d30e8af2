#pragma once
// Starting points for new dialogs and windows, showing the pattern the dialog and window
// classes follow: a movable-modal dialog (dialog 3000), a sheet with a header well that
// shows its title (dialog 0), a sheet that resizes itself with animation (dialog 1600)
// and a plain window with two scroll bars (window 131). No command opens them.
//
// The dialogs are type 100 (movable-modal) with item 1 as the default item, and hand every
// item hit to their parent's MovableModalDialogWasHit; the clicks, keys, activation and
// drawing they do not name here are the dialog base's. A template whose resource cannot be
// loaded has no window (WasWindowCreationSuccessful answers false).
#include "app/window/BaseDialog.h"
#include "platform/controls/Controls.h"

inline constexpr short kMovableDialogTemplateID = 3000;
inline constexpr short kSheetTemplateID = 0;
inline constexpr short kTestResizableSheetDialogID = 1600;
inline constexpr short kUtilityWindowID = 131;

class MovableDialogTemplate : public BaseDialog {
public:
    MovableDialogTemplate(BaseWindow* parent, char* title);
    ~MovableDialogTemplate() override;
};

// A window-modal sheet of its parent; item 3 is a well with the title drawn in it.
class SheetTemplate : public BaseDialog {
public:
    SheetTemplate(BaseWindow* parent, char* title);
    ~SheetTemplate() override;

    // Draws the well of item 3: a theme well, white inside, the title centred.
    void DrawHeaderWell(ControlRef well);
};

// A sheet whose items 3 to 7 choose one of five heights; the choice hides OK and Cancel
// while the sheet animates to the height, and they come back when it has arrived. Clicks
// and keys are ignored while it animates.
class TestResizableSheetDialog : public BaseDialog {
public:
    TestResizableSheetDialog(BaseWindow* parent, char* title);
    ~TestResizableSheetDialog() override;

    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    void PostYAnimationActions() override;
    void HandleItemHit(short item) override;

    int GetSelectedSizeOption() const { return selectedOption; }
    // The sheet's height for each option.
    static const long kOptionHeights[5];

private:
    void SelectOption(int option);

    int32_t selectedOption = 0;
    int16_t optionItems[5] = {3, 4, 5, 6, 7};
};

// A window with a vertical and a horizontal scroll bar along its right and bottom edges
// (values 0 to 100). Arrows step by 1, the page parts by 10; nothing moves past the ends.
class UtilityWindow : public BaseWindow {
public:
    explicit UtilityWindow(short windowResource);
    UtilityWindow();
    ~UtilityWindow() override;

    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Draw() override;
    void Resize(short width, short height) override;
    void HandleClick(EventRecord& event) override;
    virtual void InvalidateScrollBars();
    virtual void CalcHorizScrollBarRect(Rect& rect);
    virtual void CalcVertScrollBarRect(Rect& rect);

    ControlRef GetHorizontalScrollBar() { return horizontalBar; }
    ControlRef GetVerticalScrollBar() { return verticalBar; }
    // The action of the arrows and page parts.
    static void ScrollBarAction(ControlRef bar, ControlPartCode part);

private:
    void MakeTheScrollBars();

    ControlRef horizontalBar = nullptr;
    ControlRef verticalBar = nullptr;
};
