#pragma once
// The "Hints" palette: the floating palette in which the application shows why a chart
// cannot be drawn and what to do. It shows one message at a time, keeps the last ten for
// browsing with its arrows, and collapses to a narrow strip (content 12 × 125) when there
// is nothing to show. The application owns the one palette; its close box only hides it.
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
    static constexpr int kCollapsedWidth = 12;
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
};
