#pragma once
// Real input through the X server's XTEST extension, as a user's mouse and keyboard deliver
// it, on a connection of its own to the server the tests run on. The X headers stay in
// RealInput.cpp, alone in its folder and so in its unity group: their macros (None, Status,
// True ...) must not reach the test files compiled together.
#include <gtk/gtk.h>

#include <string>

namespace updatertest {

class RealInput {
public:
    RealInput();
    ~RealInput();
    RealInput(const RealInput&) = delete;
    RealInput& operator=(const RealInput&) = delete;
    // False without a display or without the XTEST extension.
    bool Available() const { return display_ != nullptr; }

    void MoveTo(int x, int y);
    // Moves the pointer over the middle of a shown widget; false when it is not on screen.
    bool MoveOver(GtkWidget* widget);
    // A click of the first button at the middle of a shown widget.
    bool Click(GtkWidget* widget);
    // Types ASCII text, a key for each character (with Shift where the keymap puts it).
    void Type(const std::string& text);
    // Presses and releases the Return key.
    void Return();

private:
    void Key(unsigned long symbol);
    void* display_;
};

// The screen point at the middle of a shown widget.
bool WidgetScreenCentre(GtkWidget* widget, int* x, int* y);

} // namespace updatertest
