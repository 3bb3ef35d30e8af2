/*
 * Turns what a step of the walk names (a menu item, a check box, a cell, a tool, a variable) into
 * a screen position and then clicks there or reads pixels there. Positions come from resource
 * lookups or from the pixel constants below, mostly added to the content origin that the
 * DesktopUser reports at that moment. Menu and icon pop-up work is handed on to the DesktopUser;
 * plain clicks go straight to the PrivateDesktop. What cannot be asked of a window, such as a
 * tick, a selected row or the palette's lists, is judged from colours in a picture of it. No
 * window positions are kept between calls, so callers pass a ScreenWindow each time.
 */
#include "tests/acceptance/QuorelWindows.h"

#include "tests/acceptance/BundleResources.h"

#include <algorithm>

namespace {

// The worksheet's grid in its window's content: the centre of the first data cell (row 1,
// column 1) and the steps to the next column and row.
constexpr int kCellX = 269, kCellY = 92, kColumnStep = 75, kRowStep = 16;
// The first data row's top below the content's top (the variable names' and the controls'
// rows above it), where the rows' scroll bar starts too.
constexpr int kFirstRowTop = 65;

// The viewer's layout below its menu bar: the header with the nine chart-type buttons
// (36 wide, 42 apart from 35 on) and their drop-down buttons (40 wide, 12 high, 45 down),
// then the tool column (28-pixel buttons 30 apart from 3 on, with gaps between groups).
constexpr int kViewerHeaderHeight = 62;
constexpr int kChartTypeButtons = 9;
// Extra pixels above each tool button on top of the even 30-pixel step, summed from the top of the
// column: widening one gap means raising every later entry too. The number of entries is also the
// number of tools ClickTool accepts.
constexpr int kToolGaps[] = {0, 0, 6, 12, 12, 12, 12, 18, 18, 18, 40, 62, 62, 84, 90, 90};
// The magnification pop-up's arrow, right of the magnification it shows.
constexpr int kMagnificationArrowX = 57;

// A GTK check box's square, at the left of its item, and how much of it is blue when ticked.
constexpr int kCheckSquare = 18;
// Counted within a square of 18 x 18 = 324 pixels, so a few bluish pixels at its edge do not pass
// for a tick.
constexpr long kTickedBlue = 40;

// The palette's browsers: the column of names at their left, and a selected row's blue.
constexpr int kNamesLeft = 6, kNamesWidth = 150;
constexpr long kSelectedBlue = 200;

Box Screen() { return Box{0, 0, PrivateDesktop::kScreenWidth, PrivateDesktop::kScreenHeight}; }

} // namespace

bool QuorelWindows::IsPalette(const ScreenWindow& w)
{
    return w.name == "Variables & Plot Options" || w.name == "Hints" || w.name == "Graphic Sublayers";
}

// The name alone is not enough: the height limit keeps a taller window that is also called
// "Quorel" from being taken for the bare menu bar.
bool QuorelWindows::IsMenuBarWindow(const ScreenWindow& w) { return w.name == "Quorel" && w.box.height < 40; }

bool QuorelWindows::FrontDocument(ScreenWindow* front)
{
    // Runs from the top of the stack down, hence the reverse iterators. The look fails, and the
    // wait goes on, only when neither a document nor the menu-bar window is seen.
    return user_.WaitFor(5, [&] {
        const std::vector<ScreenWindow> all = user_.Windows();
        bool found = false;
        for (auto w = all.rbegin(); w != all.rend(); ++w) {
            if (IsPalette(*w) || !user_.HasMenuBar(*w)) continue;
            if (IsMenuBarWindow(*w)) {
                // Kept only as a fallback: the search goes on below it, and a document found there
                // overwrites it.
                if (!found) *front = *w;
                found = true;
                continue;
            }
            *front = *w;
            return true;
        }
        return found;
    });
}

bool QuorelWindows::UncoveredPoint(const ScreenWindow& window, int* x, int* y)
{
    // The list is in stacking order, bottom first, so only entries after the window's own index
    // can cover it. The fresh box from this list is used, not the one passed in.
    const std::vector<ScreenWindow> all = desktop_.Windows();
    size_t at = 0;
    while (at < all.size() && all[at].id != window.id) ++at;
    if (at == all.size()) return false;
    // Cutting to the screen comes first, so the 30-pixel margin also holds at the screen's edge
    // for a window that reaches past it.
    const Box inside = all[at].box.Intersect(Screen()).Inset(30);
    // Tries points on a 12-pixel grid from the lower right, leftwards and then up. A free patch
    // smaller than the grid can be missed, and then the answer is false with x and y left alone.
    for (int py = inside.Bottom() - 1; py >= inside.y; py -= 12)
        for (int px = inside.Right() - 1; px >= inside.x; px -= 12) {
            bool covered = false;
            for (size_t above = at + 1; above < all.size() && !covered; ++above)
                covered = all[above].frame.Inset(-4).Contains(px, py);
            if (!covered) {
                *x = px;
                *y = py;
                return true;
            }
        }
    return false;
}

// The window is taken by value so that Refresh can bring its box up to date without changing the
// caller's copy. A window that is gone gives 0, the same as an unpainted one.
long QuorelWindows::InkIn(ScreenWindow window)
{
    if (!user_.Refresh(&window)) return 0;
    return user_.PictureOf(window).CountDark(window.box.Inset(2), 120);
}

std::string QuorelWindows::MenuPlace(const MenuItemRef& ref, int* item, int* items)
{
    std::string error;
    return MenuItemPlace(Resource(ref.file), ref.id, ref.text, item, items, &error) ? "" : error;
}

std::string QuorelWindows::ChooseMenuItem(const ScreenWindow& window, int title, const MenuItemRef& ref, const std::string& what)
{
    int item = 0, items = 0;
    // The lookup comes before any menu is opened, so a text that the resource does not hold fails
    // without leaving a menu open.
    if (std::string e = MenuPlace(ref, &item, &items); !e.empty()) return e;
    return user_.ChooseFromMenuBar(window, title, item, items, what);
}

// An empty answer means that the click was sent, not that the dialog reacted; callers have to
// check the effect themselves.
std::string QuorelWindows::ClickItem(const ScreenWindow& dialog, const DialogItemRef& ref)
{
    Box item;
    if (std::string e = ItemBox(dialog, ref, &item); !e.empty()) return e;
    desktop_.Click(item.MiddleX(), item.MiddleY());
    return "";
}

std::string QuorelWindows::Ticked(const ScreenWindow& dialog, const DialogItemRef& ref, bool* ticked)
{
    Box item;
    if (std::string e = ItemBox(dialog, ref, &item); !e.empty()) return e;
    // The square is centred on the item's height, whatever that is: with the item's left at 100
    // and its middle at 200 it starts at (100, 191).
    const Box square{item.x, item.MiddleY() - kCheckSquare / 2, kCheckSquare, kCheckSquare};
    *ticked = user_.PictureOf(dialog).CountBlue(square) > kTickedBlue;
    return "";
}

std::string QuorelWindows::Tick(const ScreenWindow& dialog, const DialogItemRef& ref, bool on, const std::string& name)
{
    bool ticked = false;
    if (std::string e = Ticked(dialog, ref, &ticked); !e.empty()) return e;
    // A click toggles the box, so one that is already as wanted must not be clicked.
    if (ticked == on) return "";
    Box item;
    if (std::string e = ItemBox(dialog, ref, &item); !e.empty()) return e;
    desktop_.Click(item.x + kCheckSquare / 2, item.MiddleY());
    // Gives the dialog time to repaint, since the check that follows reads the tick from a new
    // picture.
    desktop_.Pause(300);
    if (std::string e = Ticked(dialog, ref, &ticked); !e.empty()) return e;
    if (ticked != on) return "the check box \"" + name + "\" does not turn " + (on ? "on" : "off") + " when clicked";
    return "";
}

// Resource boxes are relative to the dialog's content, so the content origin is added: an item at
// (20, 50) in a dialog whose content starts at (300, 200) lies at (320, 250). The box is written
// only on success.
std::string QuorelWindows::ItemBox(const ScreenWindow& dialog, const DialogItemRef& ref, Box* box)
{
    Box item;
    std::string error;
    if (!ReadDialogItemBox(Resource(ref.file), ref.dialog, ref.item, &item, &error)) return error;
    int x = 0, y = 0;
    if (!user_.ContentOrigin(dialog, &x, &y)) return "\"" + dialog.name + "\" is gone";
    *box = Box{x + item.x, y + item.y, item.width, item.height};
    return "";
}

int QuorelWindows::FirstRowTop(const ScreenWindow& sheet)
{
    int x = 0, y = 0;
    // When the content origin cannot be read, the top of the window's box stands in for it, so
    // callers still get a number and no error.
    if (!user_.ContentOrigin(sheet, &x, &y)) y = sheet.box.y;
    return y + kFirstRowTop;
}

Box QuorelWindows::CellBox(const ScreenWindow& sheet, int row, int column)
{
    // kCellX is a cell's centre, so half a step (37) is taken off to reach its left edge: column 1
    // starts 232 pixels from the window's left and column 2 at 307. Boxes are one pixel smaller
    // than the step, which leaves a pixel between neighbours.
    return Box{sheet.box.x + kCellX - kColumnStep / 2 + (column - 1) * kColumnStep,
               FirstRowTop(sheet) + (row - 1) * kRowStep, kColumnStep - 1, kRowStep - 1};
}

namespace {

// Every row that starts above the horizontal scroll bar (15 pixels high at the bottom), the
// last one maybe cut by it, the first row's top at `top`.
int RowsFrom(const ScreenWindow& sheet, int top)
{
    // Adding kRowStep - 1 rounds up, so a partly hidden last row counts. With the bottom at 500
    // and the top at 100, 385 pixels remain, which is 24 whole rows and one pixel, giving 25. A
    // window too low for any row gives 0.
    return std::max(0, (sheet.box.Bottom() - 15 - top + kRowStep - 1) / kRowStep);
}

}  // namespace

int QuorelWindows::RowsShown(const ScreenWindow& sheet)
{
    return RowsFrom(sheet, FirstRowTop(sheet));
}

// Uses the same geometry as CellBox, so a change to one must be made in the other. The top is read
// once, which keeps all the boxes consistent with each other and with the row count.
std::vector<Box> QuorelWindows::ColumnCells(const ScreenWindow& sheet, int column)
{
    const int top = FirstRowTop(sheet);
    const int shown = RowsFrom(sheet, top);
    std::vector<Box> cells;
    for (int r = 0; r < shown; ++r)
        cells.push_back(Box{sheet.box.x + kCellX - kColumnStep / 2 + (column - 1) * kColumnStep, top + r * kRowStep,
                            kColumnStep - 1, kRowStep - 1});
    return cells;
}

Box QuorelWindows::RowsScrollBar(const ScreenWindow& sheet)
{
    const int top = FirstRowTop(sheet);
    return Box{sheet.box.Right() - 15, top, 15, sheet.box.Bottom() - 14 - top};
}

void QuorelWindows::ClickCell(ScreenWindow sheet, int row, int column)
{
    user_.Refresh(&sheet);
    // kCellY counts from the top of the window's box, while kFirstRowTop counts from the content
    // origin, so the two cannot be exchanged. Row 3, column 2 is clicked at 269 + 75 = 344 and 92
    // + 32 = 124 from the box's corner. Scrolling is not considered: row 1 is the top row shown.
    desktop_.Click(sheet.box.x + kCellX + (column - 1) * kColumnStep, sheet.box.y + kCellY + (row - 1) * kRowStep);
    desktop_.Pause(250);
}

Box QuorelWindows::PageView(ScreenWindow viewer)
{
    int x = 0, top = 0;
    // An empty box tells the caller that the viewer has no content to look at.
    if (!user_.ContentOrigin(viewer, &x, &top)) return Box{};
    user_.Refresh(&viewer);
    const int y = top + kViewerHeaderHeight + 4;
    // For a viewer box at (100, 100) of 800 x 600 whose content starts at y = 120, the view is at
    // (140, 186) and measures 742 x 496. Any part beyond the screen is cut off, as no picture can
    // show it.
    return Box{viewer.box.x + 40, y, viewer.box.width - 40 - 18, viewer.box.Bottom() - 18 - y}.Intersect(Screen());
}

std::vector<Blob> QuorelWindows::Markers(const ScreenPicture& picture, const Box& view) { return picture.PlotMarks(view, 110); }

std::vector<Blob> QuorelWindows::Markers(const ScreenWindow& viewer) { return Markers(user_.PictureOf(viewer), PageView(viewer)); }

std::string QuorelWindows::ChooseChartType(const ScreenWindow& viewer, const ChartTypeChoice& choice)
{
    int x = 0, y = 0;
    if (!user_.ContentOrigin(viewer, &x, &y)) return "the viewer is gone";
    IconPicture icon;
    std::string error;
    if (!LoadIcnsImage(bundle_ + "/resources/Viewer_Icons/" + choice.icon, 16, &icon, &error)) return error;
    const std::string what = std::string("\"") + choice.name + "\"";
    std::string first;
    for (int k = 0; k < kChartTypeButtons; ++k) {
        // The type's own button comes first, then the others from the left without repeating it:
        // for button 2 the order is 2, 0, 1, 3, 4 and so on to 8.
        const int button = k == 0 ? choice.button : (k <= choice.button ? k - 1 : k);
        // Aims at the middle of the drop-down button: half of its 40-pixel width, and 45 + 6
        // pixels down.
        const std::string e = user_.ChooseIconFromPopUp(x + 35 + 42 * button + 20, y + 51, icon, what);
        if (e.empty()) return e;
        // Only an error that starts with "not listed" lets the search go on; any other failure
        // ends it. The wording is therefore a contract with ChooseIconFromPopUp.
        if (e.rfind("not listed", 0) != 0) return e + " (chart-type button " + std::to_string(button + 1) + ")";
        if (k == 0) first = e;
    }
    return "no chart-type menu lists " + what + " (" + first + ")";
}

void QuorelWindows::ClickTool(const ScreenWindow& viewer, int tool)
{
    int x = 0, y = 0;
    // An unknown tool number or a missing viewer is passed over silently, with no click, so
    // callers notice only by the tool's effect.
    if (tool < 0 || tool >= static_cast<int>(sizeof kToolGaps / sizeof kToolGaps[0]) || !user_.ContentOrigin(viewer, &x, &y)) return;
    // The two 14s are half of a 28-pixel button. Tool 2 is clicked at x + 17 and y + 62 + 1 + 60 +
    // 6 + 14 = y + 143.
    desktop_.Click(x + 3 + 14, y + kViewerHeaderHeight + 1 + 30 * tool + kToolGaps[tool] + 14);
    desktop_.Pause(300);
}

bool QuorelWindows::MagnificationShown(ScreenWindow viewer, Box* shown)
{
    user_.Refresh(&viewer);
    *shown = Box{viewer.box.x, viewer.box.Bottom() - 15, 70, 14};
    // The box is filled in either way; a bottom edge at exactly 1080 still counts as visible.
    return viewer.box.Bottom() <= PrivateDesktop::kScreenHeight;
}

std::string QuorelWindows::ChooseMagnification(const ScreenWindow& viewer, const MenuItemRef& ref)
{
    Box shown;
    if (!MagnificationShown(viewer, &shown)) return "the viewer's magnification pop-up lies below the screen";
    int item = 0, items = 0;
    if (std::string e = MenuPlace(ref, &item, &items); !e.empty()) return e;
    return user_.ChooseFromPopUp(shown.x + kMagnificationArrowX, shown.MiddleY(), item, items,
                                 std::string(ref.text) + " in the magnification pop-up");
}

std::vector<Span> QuorelWindows::BrowserRows(const ScreenWindow& palette, int browser)
{
    ScreenWindow now = palette;
    if (!user_.Refresh(&now)) return {};
    const ScreenPicture picture = user_.PictureOf(now);
    const Box names{now.box.x + kNamesLeft, now.box.y + 4, kNamesWidth, now.box.height - 8};
    std::vector<std::vector<Span>> browsers;
    // The lines come from top to bottom, and the order matters: a title line opens a new browser
    // and the rows after it belong to that one. Rows seen before any title are dropped.
    for (const Span& line : picture.DarkRows(names, 190, 0)) {
        if (line.Length() < 6) continue;
        // Selection is tested first because a selected row's background is blue, which would fail
        // the white test, and its text need not be dark.
        const bool selected = picture.CountBlue(Box{names.x, line.first, names.width, line.Length()}) > kSelectedBlue;
        // A greyed browser (one the chart's kind does not use) draws its rows in the grey of
        // the column titles, on a background a shade off white: those rows are no titles.
        int white = 0;
        for (int x = names.x; x < names.Right(); ++x) white += picture.Luma(x, line.first) >= 252;
        // At least half of the line's first pixel row must be near white: 75 of 150 is enough, 74
        // is not.
        if (!selected && 2 * white < names.width) continue;
        if (!selected && line.darkest >= 120 && line.darkest <= 180) browsers.emplace_back();   // column titles
        else if ((selected || line.darkest < 110) && !browsers.empty()) browsers.back().push_back(line);
    }
    // Fewer title lines than asked for gives an empty list, which PickVariable reports as too few
    // variables.
    return browser < static_cast<int>(browsers.size()) ? browsers[static_cast<size_t>(browser)] : std::vector<Span>{};
}

bool QuorelWindows::RowSelected(const ScreenWindow& palette, const Span& row)
{
    ScreenWindow now = palette;
    if (!user_.Refresh(&now)) return false;
    // The row's vertical place is a screen position from an earlier picture, so the answer holds
    // only if the palette has not moved up or down and its list has not scrolled since.
    return user_.PictureOf(now).CountBlue(Box{now.box.x + kNamesLeft, row.first, kNamesWidth, row.Length()}) > kSelectedBlue;
}

std::string QuorelWindows::PickVariable(const ScreenWindow& palette, int browser, int variable, const std::string& name)
{
    if (!user_.Shown(palette.id)) return "the \"" + palette.name + "\" palette is no longer shown";
    const std::vector<Span> rows = BrowserRows(palette, browser);
    const std::string list = browser == 0 ? "X" : "Y";
    // The variable counts from 0 among the rows now visible, so number 2 needs at least three
    // rows.
    if (static_cast<int>(rows.size()) < variable + 1)
        return "the palette's " + list + " list shows " + std::to_string(rows.size()) + " variables, too few to hold " + name;
    const Span& row = rows[static_cast<size_t>(variable)];
    if (RowSelected(palette, row)) return "";
    ScreenWindow now = palette;
    user_.Refresh(&now);
    desktop_.Click(now.box.x + 40, row.Middle());
    if (!user_.WaitFor(3, [&] { return RowSelected(palette, row); }))
        return "a click on " + name + " in the palette's " + list + " list does not select it";
    return "";
}
