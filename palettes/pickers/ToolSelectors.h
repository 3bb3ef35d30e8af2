#pragma once
// The viewer's tool selectors: small pop-ups (PopUpWindow.h) with a row of two or three icon
// buttons that pick the variant of a tool while its button in the tool column is held.
//
//     int value = current;                       // in: the variant; out: the status
//     ZoomToolSelector selector(topLeft, &value, zAllowed, xAllowed);
//     if (value) selector.ModalMainEventLoop();
//     int variant = selector.WhichButtonIsSelected();
//
// The release of the press that opened a selector leaves it open; the next click ends it,
// and a click on a button also picks that button. A disabled zoom button ignores clicks.
// Keys and the wheel do nothing.
#include "palettes/pickers/PopUpWindow.h"
#include "platform/controls/Controls.h"

#include <vector>

class ViewerToolSelector : public PopUpPicker {
public:
    ~ViewerToolSelector() override;

    void TrackMouseDownMovementsIfRequired() override {}
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Draw() override;
    void HandleMouseWheelAxisY(int, int, int, int, int) override {}
    void HandleKeyDown(EventRecord&) override {}
    void HandleClick(EventRecord& event) override;

    int WhichButtonIsSelected() const { return selected; }
    // State the tests read.
    ControlRef GetButton(int k) const { return k >= 0 && k < static_cast<int>(buttons.size()) ? buttons[k] : nullptr; }
    int GetButtonCount() const { return static_cast<int>(buttons.size()); }

    static void DrawBackground(int16_t depth, int16_t deviceFlags, GDHandle device, SRefCon selector);

protected:
    ViewerToolSelector() = default;
    // Builds the window and the buttons with these viewer icons; value gets the status.
    void Construct(Point where, int* value, int initial, short width, const std::vector<int>& icons);
    // Whether button k takes clicks (the zoom selector disables the zooms it cannot do).
    virtual bool ButtonAllowed(int) const { return true; }

    int selected = 0;
    int controlsBuilt = 0;
    ControlRef rootControl = nullptr;
    ControlRef placard = nullptr;
    std::vector<ControlRef> buttons;
};

class TextToolSelector : public ViewerToolSelector {
public:
    TextToolSelector(Point where, int* value);
};

class ZoomToolSelector : public ViewerToolSelector {
public:
    ZoomToolSelector(Point where, int* value, int zAllowed, int xAllowed);

protected:
    bool ButtonAllowed(int k) const override { return !((k == 0 && zNotAllowed) || (k == 1 && xNotAllowed)); }

private:
    int zNotAllowed = 0;
    int xNotAllowed = 0;
};

class ShapeToolSelector : public ViewerToolSelector {
public:
    ShapeToolSelector(Point where, int* value);
};

class LineToolSelector : public ViewerToolSelector {
public:
    LineToolSelector(Point where, int* value);
};

class LabelColorOrConnectionTypeSelector : public ViewerToolSelector {
public:
    LabelColorOrConnectionTypeSelector(Point where, int* value);
};
