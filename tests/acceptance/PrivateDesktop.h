#pragma once
// A private desktop for one walk of the acceptance suite: its own virtual X server on a free
// display (1920 x 1080, 24 bits, the size of a common laptop screen), optionally the openbox
// window manager on it, and the ways a person at that desktop acts and looks: pointer moves,
// clicks and drags and key presses sent through the XTEST extension as real devices send
// them, the list of windows the server shows, and a picture of the screen.
//
// Windows are the viewable top-level windows in stacking order, bottom first. Under a window
// manager each client window sits in a frame; its box is the client's own area in root
// coordinates. Override-redirect windows (menus, pop-ups, tooltips) are marked as pop-ups.
#include "tests/acceptance/ChildProcess.h"
#include "tests/acceptance/ScreenPicture.h"

#include <functional>
#include <string>
#include <vector>

struct ScreenWindow {
    unsigned long id = 0;
    std::string name;   // _NET_WM_NAME, else WM_NAME
    Box box;
    Box frame;          // with the window manager's title bar and borders; the box without one
    bool popup = false;
};

class PrivateDesktop {
public:
    static constexpr int kScreenWidth = 1920;
    static constexpr int kScreenHeight = 1080;

    PrivateDesktop() = default;
    ~PrivateDesktop();
    PrivateDesktop(const PrivateDesktop&) = delete;
    PrivateDesktop& operator=(const PrivateDesktop&) = delete;

    // Starts the server (logs in `folder`) and, when asked, the window manager, and waits
    // until both serve.
    bool Start(bool withWindowManager, const std::string& folder, std::string* error);
    void Stop();
    const std::string& DisplayName() const { return displayName_; }
    bool HasWindowManager() const { return withWindowManager_; }
    // True while the server and (when started) the window manager run.
    bool Alive();
    // How the window manager ended; empty while it runs or when none was started.
    std::string WindowManagerEnded();

    std::vector<ScreenWindow> Windows();
    // The top-most window with the given id; false when it is not shown.
    bool Find(unsigned long id, ScreenWindow* found);

    void MovePointer(int x, int y);
    void Click(int x, int y, unsigned button = 1);
    void DoubleClick(int x, int y);
    // A click with the modifier keysyms held ("Control_L"); false when one has no key.
    bool ClickWith(const std::vector<std::string>& modifiers, int x, int y);
    // Press at the start, move in steps, release at the end.
    void Drag(int fromX, int fromY, int toX, int toY);
    // A key by its keysym name ("Return", "Escape", "l"), with modifier keysyms held
    // ("Control_L", "Shift_L").
    bool PressKey(const std::string& key, const std::vector<std::string>& modifiers = {});
    // Types printable ASCII text at a typing pace (or `betweenKeysMs` apart); '\n' is
    // Return. False when a character has no key on the server's keyboard map.
    bool Type(const std::string& text, int betweenKeysMs = -1);
    // Lets the server and the application catch up: flushes, then sleeps.
    void Pause(int milliseconds);
    // The text of the primary selection (what a middle click would paste): the text a
    // field shows once it is selected. False when no one owns it or no answer comes within
    // `milliseconds`.
    bool PrimarySelection(std::string* text, int milliseconds = 2000);

    ScreenPicture Picture();
    struct SharedScreen;   // the shared memory the pictures are read through

private:
    bool Open(std::string* error);
    bool KeyFor(unsigned long keysym, unsigned* code, bool* shifted);
    void Key(unsigned code, bool down);
    // The key codes of modifier keysyms ("Control_L"), appended to `codes`; false when one
    // has no key on the server's keyboard map.
    bool ModifierKeys(const std::vector<std::string>& modifiers, std::vector<unsigned>* codes);
    // Presses the held keys in order, acts, and lets them go in reverse, a hold apart each.
    void WithKeysHeld(const std::vector<unsigned>& held, const std::function<void()>& act);

    ChildProcess server_, windowManager_;
    std::string displayName_;
    bool withWindowManager_ = false;
    void* display_ = nullptr;   // Display*, kept opaque so the suite's headers need no Xlib
    // The screen's pictures are read through one segment of shared memory, kept from the
    // first picture to the end (null: not made yet, or the server offers none).
    SharedScreen* shared_ = nullptr;
    bool sharedTried_ = false;
    unsigned long requestor_ = 0;   // an unmapped window that receives converted selections
};
