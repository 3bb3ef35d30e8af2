#pragma once
// The "Hints" palette: the floating palette in which the application shows why a chart
// cannot be drawn and what to do. It shows one message at a time, keeps the last ten for
// browsing with its arrows, and collapses to its header strip when there is nothing to
// show: the window manager's title bar over a strip of content as high as the icon's row,
// as wide as the palette was, so the title stays readable and the palette can be dragged by
// it. A palette that collapsed by itself opens again for the next real message; one the
// user collapsed with the icon stays so. The application owns the one palette; its close
// box only hides it.
//
// Messages: a null, empty or one-blank text is a blank message. Blank messages are
// ignored until the first real one has arrived (the palette shows its help text until
// then); afterwards a blank message clears the text and, with a non-zero mode, collapses
// the palette. A real message is stored (unless it repeats the newest) without the bold
// markers "<B>", "<\B>" and "</B>" of any letter case, and shown.
#include "app/window/WindowBases.h"

class SearchableBxNamedObjectList;

class ApplicationMessageListerPalette : public BaseNewFloatingPaletteWindow {
public:
    // The palette, hidden, with its help text; *status 1 when made.
    ApplicationMessageListerPalette(BaseWindow* parent, int* status);
    ~ApplicationMessageListerPalette() override;

    void NewMessage(char* text, int mode);
    // Collapses a visible, expanded palette that shows no message.
    void CloseIfEmpty();
    void CloseAndEmpty();
    void ShowTheWindow() override;
    void HideTheWindow() override;
    // The close box hides the palette; it is never closed.
    int OKToCloseTheWindow() override;
    void NewHandleClick(ControlRef control) override;
    // A press in the content: the icon has no widget of its own to take it, so the press is
    // tracked here and a release over the icon counts as the icon's hit.
    void HandleClick(EventRecord& event) override;
    OSStatus GetMinimumWindowSize(EventRef event) override;
    int IsMouseHoveringOverApplicationMessageListerPalette();

    // What the palette shows (tests and the application read these).
    int IsCollapsed() const { return collapsed; }
    int IsShowingAMessage() const { return showing; }
    int IsFresh() const { return fresh; }
    SearchableBxNamedObjectList* GetHistory() { return history; }
    ControlRef GetTextArea() { return textArea; }
    ControlRef GetIconControl() { return iconControl; }
    ControlRef GetArrows() { return arrows; }
    // Steps through the history as the arrows do: up (non-zero) to newer, else older.
    void StepThroughTheHistory(int up);
    void ToggleCollapse();

    static constexpr int kContentWidth = 616;
    static constexpr int kContentHeight = 125;
    // The collapsed strip's content height: the icon's row (the icon lies 4 to 16).
    static constexpr int kCollapsedHeight = 20;
    // The narrowest content the window manager is asked to allow: room for the title and
    // the frame's buttons, so the title bar keeps a part to drag the palette by.
    static constexpr int kMinimumWidth = 200;
    static constexpr int kHistoryLength = 10;

private:
    void SetTheText(const char* utf8);
    void Collapse();
    void Expand();
    void LayOutTheTextArea();
    void KeepOnItsScreen();

    ControlRef textArea = nullptr;
    ControlRef iconControl = nullptr;
    ControlRef arrows = nullptr;
    SearchableBxNamedObjectList* history = nullptr;
    int16_t savedHeight = kContentHeight;
    int16_t savedWidth = kContentWidth;
    uint8_t showing = 1;
    uint8_t fresh = 1;
    uint8_t collapsed = 0;
    uint8_t collapsedByTheUser = 0;   // through the icon, not for want of a message
};
