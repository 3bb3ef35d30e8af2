// Palette tab strips: their geometry, drawing, hit tests and actions.
#include "app/window/PaletteTabControls.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/platform/DrawingUtilities.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/icons/Icons.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <vector>

namespace {

// The strip's measures (pixels).
constexpr int32_t kFirstTabOffset = 4;
// Measured from the end of one title to the left side of the next tab. A wide base reaches 30 past
// its title, so neighbours overlap by 10 pixels at the baseline, while their narrow edges, ending
// 11 past, stay 9 pixels apart.
constexpr int32_t kTabGap = 20;
constexpr int32_t kStandingTabHeight = 20;
constexpr int32_t kHangingTabHeight = 18;
constexpr int32_t kTopWidthBeyondTitle = 11;   // the tab's narrow edge ends this far past its title
constexpr int32_t kBaseWidthBeyondTitle = 30;  // and its wide base this far
constexpr int32_t kTitleIndent = 10;
constexpr int kMenuIconSlot = 31;

// Colours of the application's default set, with what they fall back to without it.
enum { kColourText = 0, kColourWhite = 1, kColourPaletteBackground = 13, kColourTabOutline = 17 };

// Falls back to the fixed shades both when there is no application object and when its set has no
// colour at the index, so drawing works without either. An index not listed gives black.
RGBColor DefaultColour(int index)
{
    if (TheGlobalApplicationClass)
        if (const RGBColor* c = TheApplicationDrawingResources()->GetDefaultColor(index)) return *c;
    switch (index) {
    case kColourWhite: return {65535, 65535, 65535};
    case kColourPaletteBackground: return {0xE8E8, 0xE8E8, 0xE8E8};
    case kColourTabOutline: return {0x7777, 0x7777, 0x7777};
    default: return {0, 0, 0};
    }
}

// The theme's dark bevel shades that fill the unselected tabs: the active one marks the
// highlighted tab.
constexpr RGBColor kDarkActiveBevel = {0xA8A8, 0xA8A8, 0xA8A8};
constexpr RGBColor kDarkInactiveBevel = {0xCCCC, 0xCCCC, 0xCCCC};

// Takes a 0-based index, unlike the tab numbers. A null list or entry becomes an empty string, but
// the result can still be null, for instance for bytes that are not valid UTF-8. The caller
// releases it.
CFStringRef TitleString(char** titles, long i)
{
    const char* title = titles && titles[i] ? titles[i] : "";
    return CFStringCreateWithCString(nullptr, title, kCFStringEncodingUTF8);
}

// The width and height of a title in the small system font.
Point MeasureTitle(char** titles, long i)
{
    // Stays zero if no string could be made; the tab then keeps just its fixed extra widths.
    Point size = {0, 0};
    CFStringRef text = TitleString(titles, i);
    if (text) {
        GetThemeTextDimensions(text, kThemeSmallSystemFont, kThemeStateActive, false, &size, nullptr);
        CFRelease(text);
    }
    return size;
}

Rect StripBounds(ControlRef strip)
{
    Rect b = {0, 0, 0, 0};
    if (strip) GetControlBounds(strip, &b);
    return b;
}

// The icon's hit rectangle, in both forms.
Rect MenuIconHitRect(const Rect& b) { return {b.bottom - 20, b.right - 17, b.bottom - 3, b.right}; }

// Gives 1 to n for a tab, n + 1 for the menu icon and 0 for a miss. The point must be in the same
// local coordinates as the control's bounds.
long HitTest(ControlRef strip, Point* where, char** titles, long n, int hanging)
{
    if (!strip || !where) return 0;
    const Rect b = StripBounds(strip);
    if (!PtInRect(*where, &b)) return 0;
    long part = 0;
    // Later tabs lie over the slanted side of the one before: they are tested first.
    for (long i = n; i >= 1 && !part; --i)
        if (PointInPaletteTab(PaletteTabShapeOf(b, titles, n, i, hanging), *where)) part = i;
    // Tested last and without regard to part, so the icon wins over a tab that reaches beneath it.
    const Rect icon = MenuIconHitRect(b);
    if (PtInRect(*where, &icon)) part = n + 1;
    return part;
}

// The strip's window's port, made current for a scope.
CGrafPtr StripPort(ControlRef strip)
{
    // Looks the port up without changing the current one; a null strip or a strip without a window
    // gives null.
    WindowRef window = strip ? GetControlOwner(strip) : nullptr;
    return window ? GetWindowPort(window) : nullptr;
}

// Turns the four corners into a region the caller must dispose of. The lines between OpenRgn and
// CloseRgn are recorded in the current port rather than drawn, and the last one returns to the
// first corner to close the outline.
RgnHandle TabRegion(const PaletteTabShape& tab)
{
    RgnHandle region = NewRgn();
    if (!region) return nullptr;
    OpenRgn();
    MoveTo(tab.corner[0].h, tab.corner[0].v);
    for (int k = 1; k < 4; ++k) LineTo(tab.corner[k].h, tab.corner[k].v);
    LineTo(tab.corner[0].h, tab.corner[0].v);
    CloseRgn(region);
    return region;
}

// Leaves the pen at the second point, which lets DrawStrip carry an outline on with LineTo.
void Line(Point from, Point to)
{
    MoveTo(from.h, from.v);
    LineTo(to.h, to.v);
}

// Fills the tab's shape with a colour, the clip limited to the shape meanwhile.
template <typename Paint> void WithinTab(const PaletteTabShape& tab, Paint paint)
{
    RgnHandle shape = TabRegion(tab);
    RgnHandle saved = NewRgn();
    // Without both regions nothing is painted, because the old clip could not be put back
    // afterwards.
    if (!shape || !saved) {
        if (shape) DisposeRgn(shape);
        if (saved) DisposeRgn(saved);
        return;
    }
    GetClip(saved);
    RgnHandle clip = NewRgn();
    if (clip) {
        // Intersecting with the clip already set, rather than replacing it, keeps the paint out of
        // areas that were excluded before.
        SectRgn(saved, shape, clip);
        SetClip(clip);
    }
    paint(shape);
    // Must follow the paint, or later drawing would stay confined to this tab. The shape is
    // disposed of just below, so the paint function must not keep it.
    SetClip(saved);
    if (clip) DisposeRgn(clip);
    DisposeRgn(shape);
    DisposeRgn(saved);
}

// Comparing all the corners serves both forms, since the narrow edge lies above the baseline in a
// standing strip and below it in a hanging one.
Rect BoundingRect(const PaletteTabShape& tab)
{
    Rect r = {tab.corner[0].v, tab.corner[0].h, tab.corner[0].v, tab.corner[0].h};
    for (const Point& p : tab.corner) {
        r.top = std::min(r.top, p.v);
        r.bottom = std::max(r.bottom, p.v);
        r.left = std::min(r.left, p.h);
        r.right = std::max(r.right, p.h);
    }
    return r;
}

// Paints from back to front: background, unselected tabs, selected tab, titles, then the icon. The
// order matters, as later steps cover parts of earlier ones.
void DrawStrip(ControlRef strip, long* selected, long highlighted, char** titles, long n, int hanging)
{
    if (!strip || n <= 0) return;
    const PortScope port(StripPort(strip));
    const Rect b = StripBounds(strip);
    // A null pointer or a value of 0 or 1 picks the first tab. A value above n picks none, and all
    // tabs are then drawn as unselected.
    const long chosen = std::max(0L, (selected ? *selected : 1) - 1);   // 0-based
    int16_t titleHeight = 0;
    std::vector<PaletteTabShape> tabs;
    for (long i = 1; i <= n; ++i) {
        tabs.push_back(PaletteTabShapeOf(b, titles, n, i, hanging));
        // The tallest title sets the height for all, so that the titles of a standing strip share
        // one top.
        titleHeight = static_cast<int16_t>(std::max<int32_t>(titleHeight, MeasureTitle(titles, i - 1).v));
    }
    const RGBColor background = DefaultColour(kColourPaletteBackground);
    const RGBColor text = DefaultColour(kColourText);
    const RGBColor outline = DefaultColour(kColourTabOutline);
    const RGBColor white = DefaultColour(kColourWhite);
    RGBForeColor(&background);
    PaintRect(&b);

    // The unselected tabs, last first, so each lies over the left end of the next.
    for (long i = n - 1; i >= 0; --i) {
        if (i == chosen) continue;
        const PaletteTabShape& tab = tabs[static_cast<size_t>(i)];
        // The highlighted number is 1-based like the hit test's result, while i counts from 0.
        const RGBColor fill = highlighted == i + 1 ? kDarkActiveBevel : kDarkInactiveBevel;
        WithinTab(tab, [&](RgnHandle shape) {
            RGBForeColor(&fill);
            PaintRgn(shape);
        });
        // Drawn after the clip is restored, because QuickDraw's pen hangs below and to the right
        // of its coordinates and the shape's clip would cut lines on those sides. The base is left
        // open.
        RGBForeColor(&outline);
        Line(tab.corner[0], tab.corner[1]);
        LineTo(tab.corner[2].h, tab.corner[2].v);
        LineTo(tab.corner[3].h, tab.corner[3].v);
    }

    // The selected tab last, as a placard joined to the baseline.
    if (chosen < n) {
        const PaletteTabShape& tab = tabs[static_cast<size_t>(chosen)];
        const Rect box = BoundingRect(tab);
        // A placard is a rectangle; the clip trims it to the tab's slanted shape.
        WithinTab(tab, [&](RgnHandle) { DrawThemePlacard(&box, kThemeStateActive); });
        const int32_t base = tab.corner[0].v;
        const int32_t inward = hanging ? -1 : 1;   // from the far edge towards the baseline
        RGBForeColor(&outline);
        // One pen path runs along the baseline, up around the tab and on to the strip's right
        // edge. It skips the stretch under the selected tab, which therefore looks open to the
        // panel beside it.
        MoveTo(b.left, base);
        LineTo(tab.corner[0].h, tab.corner[0].v);
        LineTo(tab.corner[1].h, tab.corner[1].v);
        LineTo(tab.corner[2].h, tab.corner[2].v);
        LineTo(tab.corner[3].h, tab.corner[3].v);
        LineTo(b.right, base);
        // Repeats the slanted side one pixel to the left, making it thicker.
        Line({tab.corner[2].v, tab.corner[2].h - 1}, {tab.corner[3].v, tab.corner[3].h - 1});
        RGBForeColor(&white);
        // The white edge lies one pixel inside the outline. With the strip's bottom at 20 a
        // standing tab's narrow edge is at 0 and this row is 1; with a hanging strip's top at 0
        // the edge is at 18 and the row is 17.
        const int32_t far = tab.corner[1].v + inward;
        Line({far, tab.corner[0].h + 1}, {far, tab.corner[0].h + tab.titleWidth + kTopWidthBeyondTitle - 1});
        Line({far, tab.corner[0].h + 1}, {base - inward, tab.corner[0].h + 1});
    }

    RGBForeColor(&text);
    for (long i = 1; i <= n; ++i) {
        const PaletteTabShape& tab = tabs[static_cast<size_t>(i - 1)];
        // The box runs to the strip's right edge, not the tab's, so the tab's width does not cut
        // its title. For a standing strip with its bottom at 20 and a title height of 13, the top
        // is 3.
        Rect box = {hanging ? b.top + 2 : b.bottom - titleHeight - 4, tab.corner[0].h + kTitleIndent, b.bottom,
                    b.right};
        CFStringRef title = TitleString(titles, i - 1);
        if (title) {
            DrawThemeTextBox(title, kThemeSmallSystemFont, kThemeStateActive, false, &box, teFlushLeft, nullptr);
            CFRelease(title);
        }
    }
    if (!hanging && TheGlobalApplicationClass) {
        if (OpaqueIconRef* icon = TheApplicationDrawingResources()->GetIconRef(kMenuIconSlot)) {
            // A 32 by 32 pixel square that overhangs the strip by 3 pixels on the right. The area
            // that takes clicks, from MenuIconHitRect, is a smaller 17 by 17.
            const Rect where = {b.top - 1, b.right - 29, b.top + 31, b.right + 3};
            PlotIconRef(&where, kAlignTop, highlighted == n + 1 ? kTransformSelected : kTransformNone,
                        kIconServicesNormalUsageFlag, icon);
        }
    }
    RGBForeColor(&text);
}

// Redraws the strip through its own drawing procedure.
void RedrawStrip(ControlRef strip)
{
    if (!strip) return;
    // Showing the control again makes it draw, and it ends up visible even if it was hidden
    // before.
    HideControl(strip);
    ShowControl(strip);
}

} // namespace

// Tab numbers start at 1. The corners run from the base's left end to the narrow edge's left and
// right ends, then the base's right end; the drawing and the hit test rely on that order. With the
// strip's left at 0 and a first title 40 wide, tab 1 starts at 4, its narrow edge ends at 55 and
// its base at 74, and tab 2 starts at 64.
PaletteTabShape PaletteTabShapeOf(const Rect& b, char** titles, long n, long i, int hanging)
{
    PaletteTabShape tab = {};
    int32_t x = b.left + kFirstTabOffset;
    // Adds up the tabs before this one. The bound on n keeps the titles from being read past their
    // end when i is too large.
    for (long k = 1; k < i && k <= n; ++k) x += MeasureTitle(titles, k - 1).h + kTabGap;
    tab.titleWidth = i >= 1 && i <= n ? MeasureTitle(titles, i - 1).h : 0;
    const int32_t base = hanging ? b.top : b.bottom;
    const int32_t far = hanging ? b.top + kHangingTabHeight : b.bottom - kStandingTabHeight;
    tab.corner[0] = {base, x};
    tab.corner[1] = {far, x};
    tab.corner[2] = {far, x + tab.titleWidth + kTopWidthBeyondTitle};
    tab.corner[3] = {base, x + tab.titleWidth + kBaseWidthBeyondTitle};
    return tab;
}

int PointInPaletteTab(const PaletteTabShape& tab, Point p)
{
    const int32_t base = tab.corner[0].v, far = tab.corner[1].v;
    const int32_t top = std::min(base, far), bottom = std::max(base, far);
    // The bottom row is outside, as in PtInRect. A shape with no height is turned away here too,
    // which keeps the division below from being by zero.
    if (p.v < top || p.v >= bottom || p.h < tab.corner[0].h) return 0;
    // The slanted side runs from the narrow edge's end to the base's end.
    const double t = static_cast<double>(p.v - far) / static_cast<double>(base - far);
    // For a tab whose narrow edge ends at 55 and base at 74, halfway down the side the limit is
    // 64.5, so 64 is inside and 65 is not.
    const double right = tab.corner[2].h + t * (tab.corner[3].h - tab.corner[2].h);
    return p.h < right ? 1 : 0;
}

// The standing form: the baseline is the strip's bottom, and the menu icon is drawn when the
// application supplies one.
void DrawBrennixPalletteTabControl(ControlRef strip, long* selected, long highlighted, char** titles, long n)
{
    DrawStrip(strip, selected, highlighted, titles, n, 0);
}

long HitInBrennixPalletteTabControl(ControlRef strip, Point* where, char** titles, long n)
{
    return HitTest(strip, where, titles, n, 0);
}

// Stores and redraws for any part, but goes on to the menu just for the icon's part, n + 1. The
// return value is the menu selection's result, or 0 when no menu was opened.
long HitInBrennixPalletteTabControlAction(ControlRef strip, short part, long*, long* chosen, char**, long n,
                                          long menuID, int* itemStates, int itemToRename, char* itemText)
{
    // Stored before the redraw, so a drawing procedure that reads the same variable shows the new
    // part.
    if (chosen) *chosen = part;
    RedrawStrip(strip);
    if (part == 0 || part != n + 1) return 0;

    MenuRef menu = GetMenu(static_cast<int16_t>(menuID));
    if (!menu) return 0;
    const uint16_t items = CountMenuItems(menu);
    for (uint16_t item = 1; item <= items; ++item) {
        // Menu items count from 1 and the states from 0, so the array needs an entry for every
        // item of the menu. 1 enables, -1 leaves the item as it is, and other values disable it; a
        // null array leaves them all.
        const int state = itemStates ? itemStates[item - 1] : -1;
        if (state == 1) EnableMenuItem(menu, item);
        else if (state != -1) DisableMenuItem(menu, item);
    }
    if (itemToRename > 0 && itemText) {
        CFStringRef text = CFStringCreateWithCString(nullptr, itemText, kCFStringEncodingUTF8);
        if (text) {
            SetMenuItemTextWithCFString(menu, static_cast<MenuItemIndex>(itemToRename), text);
            CFRelease(text);
        }
    }
    SetMenuFont(menu, 0, 10);
    // Puts the menu in the menu list without a title in the menu bar, as pop-up menus require.
    InsertMenu(menu, kInsertHierarchicalMenu);
    // At the strip's vertical centre, 9 pixels in from its right edge, in global terms.
    const Rect b = StripBounds(strip);
    // Points are given vertical first. A strip from 0 to 20 with its right edge at 200 gives 10
    // down and 191 across.
    Point at = {(b.top + b.bottom) / 2, b.right - 9};
    {
        // LocalToGlobal converts from the current port, so the strip's own must be current. The
        // braces end the scope before the menu is tracked.
        const PortScope port(StripPort(strip));
        LocalToGlobal(&at);
    }
    const long result = bx_PopUpMenuSelect(menu, static_cast<short>(at.v), static_cast<short>(at.h), 1);
    // The menu leaves the menu list before it is disposed of, so the list does not keep a dead
    // reference.
    DeleteMenu(static_cast<MenuID>(menuID));
    DisposeMenu(menu);
    return result;
}

// The hanging form: the baseline is the strip's top, the tabs point down, and no menu icon is
// drawn.
void DrawBrennixPalletteBottomTabControl(ControlRef strip, long* selected, long highlighted, char** titles, long n)
{
    DrawStrip(strip, selected, highlighted, titles, n, 1);
}

long HitInBrennixPalletteBottomTabControl(ControlRef strip, Point* where, char** titles, long n)
{
    return HitTest(strip, where, titles, n, 1);
}

// Stores the part and redraws like the standing form's action, but opens no menu and returns 0
// whatever the part.
long HitInBrennixPalletteBottomTabControlAction(ControlRef strip, short part, long*, long* chosen)
{
    if (chosen) *chosen = part;
    RedrawStrip(strip);
    return 0;
}
