#include "tests/acceptance/DesktopUser.h"

#include "tests/acceptance/SavedFiles.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

// Text of menus and menu bars: enabled labels are near black, disabled ones mid grey;
// separators and backgrounds are lighter than either.
constexpr int kTextBelow = 190;
constexpr int kEnabledTextBelow = 110;
// Text of a list's rows; its column titles are drawn lighter, and so is the blue of a
// selected row.
constexpr int kListTextBelow = 100;
// The first row of a menu bar's text lies at most this far below the window's top.
constexpr int kBarTextTop = 12;
// ... and its first title starts at most this far right of the window's left edge.
constexpr int kBarTitleLeft = 16;
// Typing into a file chooser's path field: its completion of a name is computed once the
// folder before it has been read, which happens after each '/', and would otherwise land
// among the keys typed after it.
constexpr int kPathKeysMs = 80, kAfterSlashMs = 700;
// A window counts as settled once its place and size, frame included, have held this long:
// longer than the round trips between the program and the window manager that follow a
// resize on a loaded machine.
constexpr int kSettledMs = 400;
// A menu's items count as drawn once its place and lines have held this long.
constexpr int kMenuSettledMs = 150;

// The line of a menu bar's titles in the picture of a window, if it shows one.
bool BarText(const ScreenPicture& picture, const ScreenWindow& window, Span* text)
{
    const std::vector<Span> rows =
        picture.DarkRows(Box{window.box.x, window.box.y, window.box.width, std::min(36, window.box.height)}, kTextBelow, 2);
    // A bar's titles stand close below the window's top edge, from its left edge on, and
    // there are several; a dialog's or palette's first line of text is lower or one run.
    if (rows.empty() || rows.front().Length() < 5 || rows.front().Length() > 22 ||
        rows.front().first - window.box.y > kBarTextTop)
        return false;
    const std::vector<Span> titles =
        picture.DarkColumns(Box{window.box.x, rows.front().first, window.box.width, rows.front().Length()}, kTextBelow, 9);
    if (titles.size() < 3 || titles.front().first - window.box.x > kBarTitleLeft) return false;
    *text = rows.front();
    return true;
}

} // namespace

std::vector<ScreenWindow> DesktopUser::Windows()
{
    std::vector<ScreenWindow> shown;
    for (const ScreenWindow& w : desktop_.Windows())
        if (!w.popup) shown.push_back(w);
    return shown;
}

bool DesktopUser::WaitFor(double seconds, const std::function<bool()>& done)
{
    const auto end = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        // The time is read before the look: a look that takes long on a loaded machine (a
        // picture of the screen, the windows' places) shows the screen as it was when it
        // began, so the wait ends only after a look that began once the time was up.
        const bool timeUp = Clock::now() >= end;
        if (done()) return true;
        if (timeUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

bool DesktopUser::WaitForWindow(double seconds, const std::function<bool(const ScreenWindow&)>& match,
                                ScreenWindow* found)
{
    return WaitFor(seconds, [&] {
        const std::vector<ScreenWindow> all = Windows();
        for (auto w = all.rbegin(); w != all.rend(); ++w)
            if (match(*w)) {
                *found = *w;
                return true;
            }
        return false;
    });
}

bool DesktopUser::WaitForNewWindow(double seconds, const std::vector<ScreenWindow>& before, ScreenWindow* found)
{
    return WaitForWindow(
        seconds,
        [&](const ScreenWindow& w) {
            for (const ScreenWindow& b : before)
                if (b.id == w.id) return false;
            return true;
        },
        found);
}

bool DesktopUser::WaitUntilTheWindowsSettle(double seconds, double quiet)
{
    auto ids = [&] {
        std::vector<unsigned long> shown;
        for (const ScreenWindow& w : Windows()) shown.push_back(w.id);
        return shown;
    };
    std::vector<unsigned long> last = ids();
    auto since = Clock::now();
    return WaitFor(seconds, [&] {
        std::vector<unsigned long> now = ids();
        if (now != last) {
            last = std::move(now);
            since = Clock::now();
            return false;
        }
        return Clock::now() - since >= std::chrono::duration<double>(quiet);
    });
}

bool DesktopUser::WaitUntilGone(double seconds, unsigned long id)
{
    return WaitFor(seconds, [&] { return !Shown(id); });
}

bool DesktopUser::Shown(unsigned long id, ScreenWindow* now)
{
    for (const ScreenWindow& w : Windows())
        if (w.id == id) {
            if (now) *now = w;
            return true;
        }
    return false;
}

bool DesktopUser::WaitUntilSettled(double seconds, ScreenWindow* window, bool titleBar)
{
    const bool framed = titleBar && desktop_.HasWindowManager();
    auto decorated = [&](const ScreenWindow& w) {
        if (!framed) return true;
        return w.frame.x <= w.box.x && w.frame.y < w.box.y && w.frame.Right() >= w.box.Right() &&
               w.frame.Bottom() >= w.box.Bottom();
    };
    ScreenWindow last = *window;
    bool seen = false;
    auto stableSince = Clock::now();
    return WaitFor(seconds, [&] {
        ScreenWindow now;
        if (!Shown(window->id, &now)) return false;
        if (!seen || now.box != last.box || now.frame != last.frame || !decorated(now)) {
            seen = true;
            last = now;
            stableSince = Clock::now();
            return false;
        }
        *window = now;
        return Clock::now() - stableSince >= std::chrono::milliseconds(kSettledMs);
    });
}

bool DesktopUser::StaysShown(double seconds, unsigned long id)
{
    return !WaitFor(seconds, [&] { return !Shown(id); });
}

std::string DesktopUser::WindowList()
{
    std::string list;
    const bool framing = desktop_.HasWindowManager();
    for (const ScreenWindow& w : Windows()) {
        list += (list.empty() ? "\"" : ", \"") + w.name + "\" " + w.box.Text();
        if (framing && w.frame == w.box) list += " (no frame)";
    }
    return list.empty() ? "no window" : list;
}

bool DesktopUser::ReadMenuBar(ScreenWindow window, MenuBar* bar, std::string* error)
{
    // A window just shown may not have drawn its bar yet.
    ScreenPicture picture;
    Span text;
    if (!WaitFor(5, [&] {
            if (!Refresh(&window)) return false;
            picture = PictureOf(window);
            return BarText(picture, window, &text);
        })) {
        *error = "no menu bar at the top of \"" + window.name + "\"";
        if (window.box.x < 0 || window.box.y < 0) *error += " (the window lies partly off the screen, at " + window.box.Text() + ")";
        return false;
    }
    // The bar's padding below its text is that above it.
    bar->strip = Box{window.box.x, window.box.y, window.box.width, 2 * (text.first - window.box.y) + text.Length()};
    bar->titles = picture.DarkColumns(Box{window.box.x, text.first, window.box.width, text.Length()}, kTextBelow, 9);
    if (bar->titles.empty()) {
        *error = "the menu bar of \"" + window.name + "\" shows no titles";
        return false;
    }
    return true;
}

ScreenPicture DesktopUser::PictureOf(const ScreenWindow& window)
{
    ScreenPicture picture = desktop_.Picture();
    bool above = false;
    for (const ScreenWindow& w : desktop_.Windows()) {
        if (above) picture.Fill(w.frame, 0xFFFFFF);
        above = above || w.id == window.id;
    }
    return picture;
}

bool DesktopUser::HasMenuBar(const ScreenWindow& window)
{
    Span text;
    return BarText(PictureOf(window), window, &text);
}

bool DesktopUser::ContentOrigin(ScreenWindow window, int* x, int* y)
{
    if (!Refresh(&window)) return false;
    *x = window.box.x;
    *y = window.box.y;
    Span text;
    if (BarText(PictureOf(window), window, &text)) *y = window.box.y + 2 * (text.first - window.box.y) + text.Length();
    return true;
}

std::vector<Span> DesktopUser::ListLines(const Box& area)
{
    std::vector<Span> lines;
    for (const Span& s : desktop_.Picture().DarkRows(area, kListTextBelow, 0))
        if (s.Length() >= 6) lines.push_back(s);
    return lines;
}

bool DesktopUser::MenuTitleEnabled(ScreenWindow window, int title)
{
    MenuBar bar;
    std::string error;
    if (!ReadMenuBar(window, &bar, &error) || title < 0 || title >= static_cast<int>(bar.titles.size())) return false;
    return bar.titles[title].darkest < kEnabledTextBelow;
}

bool DesktopUser::NewMenu(const std::vector<ScreenWindow>& before, int x, int y, ScreenWindow* menu)
{
    long best = LONG_MAX;
    for (const ScreenWindow& w : desktop_.Windows()) {
        if (!w.popup || w.box.height < 30) continue;   // tooltips are single lines
        bool old = false;
        for (const ScreenWindow& b : before) old = old || b.id == w.id;
        if (old) continue;
        const long dx = std::max({0, w.box.x - x, x - w.box.Right()}), dy = std::max({0, w.box.y - y, y - w.box.Bottom()});
        if (dx * dx + dy * dy < best) {
            best = dx * dx + dy * dy;
            *menu = w;
        }
    }
    return best != LONG_MAX;
}

bool DesktopUser::WaitForMenu(const std::vector<ScreenWindow>& before, int x, int y, ScreenWindow* menu)
{
    return WaitFor(3, [&] { return NewMenu(before, x, y, menu); });
}

bool DesktopUser::ShownOrPoppedUp(unsigned long id)
{
    for (const ScreenWindow& w : desktop_.Windows())
        if (w.id == id) return true;
    return false;
}

std::vector<Span> DesktopUser::MenuLines(ScreenWindow& menu, ScreenPicture* picture)
{
    // The menu may still be taking its place and drawing its items: read it once its place
    // and its lines have held for a moment, which two looks in a row can miss on a loaded
    // machine. A pop-up over it (a tooltip left standing) is left out.
    auto same = [](const std::vector<Span>& a, const std::vector<Span>& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (a[i].first != b[i].first || a[i].last != b[i].last) return false;
        return true;
    };
    std::vector<Span> lines;
    Box box;
    auto since = Clock::now();
    WaitFor(2, [&] {
        desktop_.Find(menu.id, &menu);
        *picture = PictureOf(menu);
        std::vector<Span> now;
        for (const Span& s : picture->DarkRows(menu.box.Inset(2), kTextBelow, 3))
            if (s.Length() >= 6) now.push_back(s);
        if (now.empty() || !same(now, lines) || menu.box != box) {
            lines = std::move(now);
            box = menu.box;
            since = Clock::now();
            return false;
        }
        return Clock::now() - since >= std::chrono::milliseconds(kMenuSettledMs);
    });
    return lines;
}

std::string DesktopUser::ClickMenuItemAt(const ScreenWindow& menu, int y, const std::string& what)
{
    const int x = menu.box.x + std::min(menu.box.width / 3, 120);
    desktop_.MovePointer(x, y);
    desktop_.Pause(200);
    desktop_.Click(x, y);
    if (!WaitFor(3, [&] {
            for (const ScreenWindow& w : desktop_.Windows())
                if (w.id == menu.id) return false;
            return true;
        }))
        return "the menu stayed open after choosing " + what;
    return "";
}

std::string DesktopUser::ChooseInOpenMenu(ScreenWindow menu, int item, int items, const std::string& what)
{
    ScreenPicture picture;
    const std::vector<Span> lines = MenuLines(menu, &picture);
    if (items >= 0 && static_cast<int>(lines.size()) != items) {
        desktop_.PressKey("Escape");
        return "the menu for " + what + " shows " + std::to_string(lines.size()) + " items where " +
               std::to_string(items) + " were expected";
    }
    if (item < 0) item += static_cast<int>(lines.size()) + 1;
    if (item < 1 || item > static_cast<int>(lines.size())) {
        desktop_.PressKey("Escape");
        return "the menu for " + what + " has no item " + std::to_string(item) + " (it shows " +
               std::to_string(lines.size()) + ")";
    }
    const Span& line = lines[static_cast<size_t>(item) - 1];
    if (line.darkest >= kEnabledTextBelow) {
        desktop_.PressKey("Escape");
        return what + " is disabled (greyed) in its menu";
    }
    return ClickMenuItemAt(menu, line.Middle(), what);
}

std::string DesktopUser::OpenMenuBarMenu(ScreenWindow window, int title, const std::string& purpose,
                                         const std::string& what, ScreenWindow* menu)
{
    if (!Refresh(&window)) return "the window \"" + window.name + "\" is gone (" + purpose + " " + what + ")";
    MenuBar bar;
    std::string error;
    if (!ReadMenuBar(window, &bar, &error)) return error + " (" + purpose + " " + what + ")";
    if (title < 0) title += static_cast<int>(bar.titles.size());
    if (title < 0 || title >= static_cast<int>(bar.titles.size()))
        return "the menu bar of \"" + window.name + "\" shows " + std::to_string(bar.titles.size()) +
               " titles, too few to reach " + what;
    const std::vector<ScreenWindow> before = desktop_.Windows();
    const int x = bar.titles[title].Middle(), y = bar.strip.MiddleY();
    desktop_.Click(x, y);
    if (!WaitForMenu(before, x, y, menu)) return "no menu opened from the menu bar of \"" + window.name + "\" for " + what;
    return "";
}

std::string DesktopUser::OpenPopUpMenu(int x, int y, const std::string& what, ScreenWindow* menu)
{
    const std::vector<ScreenWindow> before = desktop_.Windows();
    desktop_.Click(x, y);
    if (!WaitForMenu(before, x, y, menu)) return "a click on the pop-up button for " + what + " opened no menu";
    return "";
}

std::string DesktopUser::ChooseFromMenuBar(ScreenWindow window, int title, int item, int items,
                                           const std::string& what)
{
    ScreenWindow menu;
    const std::string error = OpenMenuBarMenu(window, title, "to choose", what, &menu);
    if (!error.empty()) return error;
    return ChooseInOpenMenu(menu, item, items, what);
}

std::string DesktopUser::ChooseFromSubmenu(ScreenWindow window, int title, int item, int items, int subItem,
                                           int subItems, const std::string& what)
{
    ScreenWindow menu;
    const std::string error = OpenMenuBarMenu(window, title, "to choose", what, &menu);
    if (!error.empty()) return error;
    ScreenPicture picture;
    const std::vector<Span> lines = MenuLines(menu, &picture);
    if (static_cast<int>(lines.size()) != items || item < 1 || item > items) {
        desktop_.PressKey("Escape");
        return "the menu for " + what + " shows " + std::to_string(lines.size()) + " items where " + std::to_string(items) +
               " were expected";
    }
    // The submenu's item opens it where the pointer rests on it.
    const std::vector<ScreenWindow> before = desktop_.Windows();
    const int ix = menu.box.x + std::min(menu.box.width / 3, 120), iy = lines[static_cast<size_t>(item) - 1].Middle();
    desktop_.MovePointer(ix, iy);
    desktop_.Pause(400);
    ScreenWindow submenu;
    if (!WaitForMenu(before, menu.box.Right(), iy, &submenu)) {
        desktop_.Click(ix, iy);
        if (!WaitForMenu(before, menu.box.Right(), iy, &submenu)) {
            desktop_.PressKey("Escape");
            return "the submenu for " + what + " did not open";
        }
    }
    // Along the item into the submenu, as a hand moves, so that it stays open.
    const std::vector<Span> subLines = MenuLines(submenu, &picture);
    if (static_cast<int>(subLines.size()) != subItems || subItem < 1 || subItem > subItems) {
        desktop_.PressKey("Escape");
        return "the submenu for " + what + " shows " + std::to_string(subLines.size()) + " items where " +
               std::to_string(subItems) + " were expected";
    }
    desktop_.MovePointer(submenu.box.x + 10, iy);
    desktop_.Pause(150);
    return ClickMenuItemAt(submenu, subLines[static_cast<size_t>(subItem) - 1].Middle(), what);
}

std::string DesktopUser::CountMenuItems(ScreenWindow window, int title, int* items, const std::string& what)
{
    ScreenWindow menu;
    const std::string error = OpenMenuBarMenu(window, title, "to read", what, &menu);
    if (!error.empty()) return error;
    ScreenPicture picture;
    *items = static_cast<int>(MenuLines(menu, &picture).size());
    desktop_.PressKey("Escape");
    if (!WaitUntilGone(3, menu.id)) return "the menu " + what + " stayed open after Escape";
    return "";
}

std::string DesktopUser::ChooseFromPopUp(int x, int y, int item, int items, const std::string& what)
{
    ScreenWindow menu;
    const std::string error = OpenPopUpMenu(x, y, what, &menu);
    if (!error.empty()) return error;
    return ChooseInOpenMenu(menu, item, items, what);
}

std::string DesktopUser::ChooseIconFromPopUp(int x, int y, const IconPicture& icon, const std::string& what)
{
    ScreenWindow menu;
    const std::string error = OpenPopUpMenu(x, y, what, &menu);
    if (!error.empty()) return error;
    ScreenPicture picture;
    MenuLines(menu, &picture);
    int ix = 0, iy = 0;
    if (!picture.Find(icon, menu.box, 24, &ix, &iy)) {
        desktop_.PressKey("Escape");
        WaitFor(2, [&] {
            for (const ScreenWindow& w : desktop_.Windows())
                if (w.id == menu.id) return false;
            return true;
        });
        // Let the closed menu's grab and tracking end before the next button is pressed.
        desktop_.MovePointer(x, y + 40);
        desktop_.Pause(500);
        return "not listed: the menu shows no item with the icon of " + what;
    }
    return ClickMenuItemAt(menu, iy + icon.height / 2, what);
}

std::string DesktopUser::AnswerSaveChooser(const ScreenWindow& chooser, const std::string& path)
{
    // The name field has the focus with the proposed name selected: typing replaces it,
    // and a full path names the folder too.
    return AnswerChooser(chooser, path, false);
}

std::string DesktopUser::AnswerOpenChooser(const ScreenWindow& chooser, const std::string& path)
{
    // Control-L opens the field for a path.
    return AnswerChooser(chooser, path, true);
}

std::string DesktopUser::AnswerChooser(const ScreenWindow& chooser, const std::string& path, bool locationField)
{
    desktop_.MovePointer(chooser.box.MiddleX(), chooser.box.y + 12);
    desktop_.Pause(150);
    if (locationField) {
        desktop_.PressKey("l", {"Control_L"});
        desktop_.Pause(300);
    }
    // The field completes names from the folder as it reads it, and a completion that comes
    // late lands after the last key, selected, where Return takes it too ("cores.csv" became
    // "cores.csvres.csv"). So the walk reads the field back, as a person glances at it, and
    // types the path again while it shows anything else.
    for (int attempt = 0;; ++attempt) {
        desktop_.PressKey("a", {"Control_L"});
        for (char c : path)
            if (!desktop_.Type(std::string(1, c), c == '/' ? kAfterSlashMs : kPathKeysMs)) return "cannot type " + path;
        desktop_.Pause(500);
        desktop_.PressKey("a", {"Control_L"});
        desktop_.Pause(100);
        std::string shown;
        // A field that offers no selection to read is taken as typed.
        if (!desktop_.PrimarySelection(&shown) || shown == path) break;
        if (attempt == 2) return "the chooser's field shows \"" + shown + "\" after " + path + " was typed three times";
    }
    desktop_.PressKey("Return");
    if (!WaitUntilGone(10, chooser.id)) return "the chooser \"" + chooser.name + "\" stayed open after " + path + " and Return";
    return "";
}

bool DesktopUser::WaitForWholeFile(double seconds, const std::string& path, const std::function<bool()>& whole)
{
    long long lastSize = -2;
    auto steadySince = Clock::now();
    return WaitFor(seconds, [&] {
        const long long size = FileSize(path);
        if (size != lastSize) {
            lastSize = size;
            steadySince = Clock::now();
            return false;
        }
        return size > 0 && Clock::now() - steadySince >= std::chrono::milliseconds(500) && whole();
    });
}
