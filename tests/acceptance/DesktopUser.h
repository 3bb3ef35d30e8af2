#pragma once
// What a person at the private desktop does with the application's windows, built on the
// desktop's pointer, keys and screen picture: waiting for windows to appear and go, opening
// a menu of a window's menu bar or a pop-up button and choosing an item in it, answering
// GTK's file choosers by typing a path, and waiting for a file to be written whole.
//
// Menus are read as a person reads them: the titles of a menu bar are the runs of text in
// the bar's strip, the items of an open menu the lines of text in it (separators hold no
// text). An item is found by its place among the items, and the menu must show as many
// items as expected, so a menu that changed is reported instead of a wrong item chosen.
// Every answer that can fail is a text: empty on success, else what a person would see.
#include "tests/acceptance/PrivateDesktop.h"

#include <functional>
#include <string>
#include <vector>

class DesktopUser {
public:
    explicit DesktopUser(PrivateDesktop& desktop) : desktop_(desktop) {}
    PrivateDesktop& Desktop() { return desktop_; }

    // The windows other than pop-ups, bottom first.
    std::vector<ScreenWindow> Windows();
    // Polls `done` every 50 ms for up to `seconds`; the last look begins once they are up.
    bool WaitFor(double seconds, const std::function<bool()>& done);
    // The top-most window that matches, waiting up to `seconds` for one.
    bool WaitForWindow(double seconds, const std::function<bool(const ScreenWindow&)>& match, ScreenWindow* found);
    // A window whose id is not among `before`.
    bool WaitForNewWindow(double seconds, const std::vector<ScreenWindow>& before, ScreenWindow* found);
    bool WaitUntilGone(double seconds, unsigned long id);
    // Waits up to `seconds` until the same windows have been shown for `quiet` seconds: the
    // windows the program shows or hides in answer to the last input (the palettes of a window
    // brought to the front) are then up, and a window that appears after the next input is its.
    bool WaitUntilTheWindowsSettle(double seconds, double quiet = 0.5);
    bool Shown(unsigned long id, ScreenWindow* now = nullptr);
    // Brings a window's name and place up to date (windows move and are renamed after they
    // first show); false when it is no longer shown.
    bool Refresh(ScreenWindow* window) { return Shown(window->id, window); }
    // A window just opened may still be moving: the window manager frames it at the size
    // first asked for and follows the program's later moves and resizes. Waits up to
    // `seconds` until the window keeps one place and size, its frame included, for a moment,
    // as a person waits for a window to stop jumping before aiming at it; with `titleBar`
    // (under a window manager) also until its frame encloses it with a title bar above it,
    // for a click on the frame's buttons. Brings `window` up to date; false when it is gone
    // or still moving at the end.
    bool WaitUntilSettled(double seconds, ScreenWindow* window, bool titleBar = false);
    // A window stays shown for the whole time (it does not flash and vanish).
    bool StaysShown(double seconds, unsigned long id);
    // The names and places of the windows shown, from the bottom of the stack to its top,
    // for messages. Under a window manager a window it does not frame is marked so: one
    // left at the screen's corner or over another's menu bar tells that from a misplacing.
    std::string WindowList();

    // A picture of the screen with every window above `window` painted white: what shows
    // of that window alone.
    ScreenPicture PictureOf(const ScreenWindow& window);

    // The menu bar at the top of a document window: its strip and its titles.
    struct MenuBar {
        Box strip;
        std::vector<Span> titles;   // columns of each title's text
    };
    bool ReadMenuBar(ScreenWindow window, MenuBar* bar, std::string* error);
    // Where a window's own content starts: below its menu bar when it shows one. Dialog
    // items are placed from there.
    bool ContentOrigin(ScreenWindow window, int* x, int* y);
    // Whether the window shows a menu bar now (document windows do, palettes do not).
    bool HasMenuBar(const ScreenWindow& window);
    // The lines of dark text in a list's area: its rows (column titles and the white text of
    // a selected row are lighter, though a row's dark icon counts).
    std::vector<Span> ListLines(const Box& area);
    // True when the title's text is drawn dark (an enabled menu), false when greyed.
    bool MenuTitleEnabled(ScreenWindow window, int title);
    // Clicks title `title` (from 0; below 0 from the right, -1 the last) of the window's menu
    // bar and chooses item `item` (from 1, separators not counted; below 0 from the end) of
    // the `items` the menu must show (items < 0: any number).
    std::string ChooseFromMenuBar(ScreenWindow window, int title, int item, int items, const std::string& what);
    // The same through a submenu: item `item` of the title's menu opens it, and its item
    // `subItem` of `subItems` is chosen.
    std::string ChooseFromSubmenu(ScreenWindow window, int title, int item, int items, int subItem, int subItems,
                                  const std::string& what);
    // Opens title `title` of the window's menu bar, counts the items its menu shows
    // (separators not counted) and closes it again with Escape.
    std::string CountMenuItems(ScreenWindow window, int title, int* items, const std::string& what);
    // Clicks the pop-up button at (x, y) and chooses item `item` of `items` in its menu
    // (items < 0: any number).
    std::string ChooseFromPopUp(int x, int y, int item, int items, const std::string& what);

    // Clicks the pop-up button at (x, y) and chooses the item that shows `icon`; the
    // answer starts with "not listed" when the menu shows no such item.
    std::string ChooseIconFromPopUp(int x, int y, const IconPicture& icon, const std::string& what);

    // Answers a GTK save chooser with a full path; an open chooser through its location
    // field. Both wait for the chooser to close.
    std::string AnswerSaveChooser(const ScreenWindow& chooser, const std::string& path);
    std::string AnswerOpenChooser(const ScreenWindow& chooser, const std::string& path);

    // Waits until the file exists, keeps its size for half a second and `whole` accepts it.
    bool WaitForWholeFile(double seconds, const std::string& path, const std::function<bool()>& whole);

    // The new pop-up menu (one not among `before`; a help tag, a line or two, is none)
    // nearest to (x, y) after the click that opened it: NewMenu asks once, WaitForMenu for
    // up to 3 s.
    bool NewMenu(const std::vector<ScreenWindow>& before, int x, int y, ScreenWindow* menu);
    bool WaitForMenu(const std::vector<ScreenWindow>& before, int x, int y, ScreenWindow* menu);
    // Whether the server still shows the window, a pop-up too (Shown leaves pop-ups out).
    bool ShownOrPoppedUp(unsigned long id);

private:
    // Clicks title `title` of the window's menu bar (as ChooseFromMenuBar counts it) and waits
    // for its menu; `purpose` ("to choose", "to read") and `what` name the errors. An empty
    // answer when the menu is open.
    std::string OpenMenuBarMenu(ScreenWindow window, int title, const std::string& purpose, const std::string& what,
                                ScreenWindow* menu);
    // Clicks the pop-up button at (x, y) and waits for its menu; an empty answer when it is open.
    std::string OpenPopUpMenu(int x, int y, const std::string& what, ScreenWindow* menu);
    std::string ChooseInOpenMenu(ScreenWindow menu, int item, int items, const std::string& what);
    // The lines of text of an open menu once it has stopped changing.
    std::vector<Span> MenuLines(ScreenWindow& menu, ScreenPicture* picture);
    // Types the path into the chooser's name field (or its location field) at the pace its
    // completion needs, and confirms it with Return.
    std::string AnswerChooser(const ScreenWindow& chooser, const std::string& path, bool locationField);
    // Clicks the menu's item at height y and waits for the menu to close.
    std::string ClickMenuItemAt(const ScreenWindow& menu, int y, const std::string& what);

    PrivateDesktop& desktop_;
};
