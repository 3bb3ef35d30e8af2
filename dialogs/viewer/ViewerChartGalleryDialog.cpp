// The chart gallery: the application's gallery entries shown by category as a grid of
// pictures, the selected entry's description above them. The dialog owns its category
// lists only; the gallery list and its entries stay the application's.
#include "dialogs/viewer/ViewerToolDialogs.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/icons/ChartGalleryImages.h"
#include "app/window/KeptPopUpMenus.h"
#include "app/window/PortAndKindScopes.h"
#include "app/window/WindowServices.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Time.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "viewer/output/ChartGalleryPictures.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

// These numbers must match the dialog resource. Item 7 has no name here, yet LayOutForSize moves
// it by number. The category pop-up is not taken from the resource: the constructor inserts it
// after item 9, which makes it item 10.
constexpr short kGalleryDialogID = 518;
constexpr short kSelectChart = 1, kCancel = 2, kDescription = 3, kGalleryPane = 4, kScrollBar = 5, kAddChart = 6,
                kSeeThrough = 8, kReplaceChart = 9, kCategoryPopup = 10;
constexpr short kCategoryMenu = 4100;
constexpr int kCell = 105;
constexpr int kPartialCell = 22;  // a partial column or row counts when more than this shows
constexpr int kPageRows = 5;      // the scroll bar's page areas
constexpr const char* kAllCategories = "2-D & 3-D: All Categories";

// The constructor stores the dialog's pointer as the reference of the two drawn panes. A pane
// without a reference gives null, and its drawing procedure then does nothing.
ViewerChartGalleryDialog* GalleryOf(ControlRef control)
{
    return control ? reinterpret_cast<ViewerChartGalleryDialog*>(GetControlReference(control)) : nullptr;
}

void DrawGalleryPane(ControlRef pane, ControlPartCode)
{
    if (ViewerChartGalleryDialog* d = GalleryOf(pane)) d->DrawChartGallery(pane);
}

void DrawDescriptionPane(ControlRef pane, ControlPartCode)
{
    if (ViewerChartGalleryDialog* d = GalleryOf(pane)) d->DrawHeaderWell(pane);
}

// The pane's usable area: inset 8 left and right, 6 top and bottom.
Rect UsableArea(DialogRef dialog)
{
    // All grid arithmetic (cell counts, drawing, hit testing) starts from this rectangle, so a
    // click lands on the entry drawn there. Changing the insets moves all three together.
    Rect r{};
    UDialogUtils::GetItemRect(dialog, kGalleryPane, &r);
    return Rect{static_cast<int16_t>(r.top + 6), static_cast<int16_t>(r.left + 8),
                static_cast<int16_t>(r.bottom - 6), static_cast<int16_t>(r.right - 8)};
}

// Counts the cells that fit in a length, with the last partial one if enough of it shows. A length
// of 337 gives 3 (22 pixels left over), 338 gives 4 (23 left over); zero or a negative length
// gives 0.
long CellsIn(int length)
{
    if (length <= 0) return 0;
    return length / kCell + (length % kCell > kPartialCell ? 1 : 0);
}

void DrawWrapped(const std::string& text, ThemeFontID font, const Rect& box)
{
    // Empty text or a box without height draws nothing, so callers may pass a box that a small
    // pane has squeezed away.
    if (text.empty() || box.bottom <= box.top) return;
    CFStringRef s = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
    if (!s) return;
    DrawThemeTextBox(s, font, kThemeStateActive, true, &box, teFlushLeft, nullptr);
    CFRelease(s);
}

// A generic well filled white (what was drawn in it before goes).
void WhiteWell(const Rect& well)
{
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0};
    RGBForeColor(&white);
    PaintRect(&well);
    // Black goes back before the frame is drawn, so that white does not stay the port's colour for
    // whatever is drawn next.
    RGBForeColor(&black);
    DrawThemeGenericWell(&well, kThemeStateActive, false);
}

}  // namespace

// Builds in a fixed order: category lists, pop-up, remembered category, drawing procedures, button
// places, scroll bar, start rectangles. Later steps read what earlier ones set. A null title
// leaves the window's title alone, and a non-zero flag means there is no active chart to replace.
ViewerChartGalleryDialog::ViewerChartGalleryDialog(BaseWindow* parent, char* title, int flag)
    : BaseDialog(kGalleryDialogID, parent), noChartType(flag)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (title) SetWindowTitle(title);
    MakeDialogAWindowModalSheet();
    PrepareWindowForLiveResize();
    SetWindowType(100);
    SetWindowKind(platformWindow, kDialogWindowKind);

    // The starting size is kept because LayOutForSize measures each later size against it. The
    // window may shrink by 280 pixels in height and 124 in width from here.
    GetWindowPortBounds(platformWindow, &startBounds);
    minimumHeight = static_cast<int16_t>(std::max(0, startBounds.bottom - startBounds.top - 280));
    minimumWidth = static_cast<int16_t>(std::max(0, startBounds.right - startBounds.left - 124));

    gallery = TheGlobalApplicationClass
                  ? static_cast<SearchableBxNamedObjectList*>(TheGlobalApplicationClass->GetPointerToFullyLoadedChartGallery())
                  : nullptr;
    // A missing gallery is reported and building goes on: the first category then has null data,
    // which ShownList passes on and EntryCount turns into 0, so the grid is empty.
    if (!gallery) {
        Core_Sys_Beep(100);
        SendCharMessage("@ CH Gal 89 hjui");
    }
    categories = new (std::nothrow) SearchableBxNamedObjectList();
    if (!categories) return;
    int ok = 1;
    // The first entry's data is the application's gallery list itself, not a list made here. The
    // destructor relies on its being at absolute position 0 and leaves it out when deleting.
    categories->Insert(kAllCategories, gallery, &ok);
    for (int32_t i = 0; gallery && i < gallery->Howmany(); ++i) {
        auto* entry = static_cast<ChartGalleryImage*>(gallery->GetPointerToDataAbsolutePos(i));
        const char* name = gallery->GetPointerToTextAbsolutePos(i);
        if (!entry || !name) continue;
        // An entry is added to the list of each category it names. One that names two categories
        // appears in both lists and in the whole gallery, always as the same object.
        for (int32_t j = 0; j < entry->count && entry->pointers; ++j) {
            const char* category = entry->pointers[j];
            if (!category || !*category) continue;
            auto* list = static_cast<SearchableBxNamedObjectList*>(categories->DoesItExistReturnVoidDataPointer(category));
            const int32_t at = categories->DoesItExistReturnAbsolutePos(category);
            if (at == 0) continue;  // an entry's category named like the whole gallery is the whole gallery
            if (at < 0 || !list) {
                list = new (std::nothrow) SearchableBxNamedObjectList();
                if (!list) continue;
                // A list that could not be inserted has no owner, so it is deleted at once; the
                // destructor finds just the lists held by categories.
                if (!categories->Insert(category, list, &ok)) {
                    delete list;
                    continue;
                }
            }
            list->Insert(name, entry, &ok);
        }
    }

    // The category pop-up, its menu in the list's alphabetical order.
    Rect popupBox{12, 12, 38, 400};
    ControlRef popup = nullptr;
    CreatePopupButtonControl(platformWindow, &popupBox, nullptr, kCategoryMenu, false, 0, teFlushLeft, 0, &popup);
    // Inserting after item 9 gives the pop-up the number 10, by which ApplyCategoryPopup reads its
    // value and HandleItemHit recognises it.
    if (!popup || InsertDialogItem(dialogRecord, kReplaceChart, kControlDialogItem, reinterpret_cast<Handle>(popup),
                                   &popupBox) != noErr) {
        SetWindowKind(platformWindow, 2);
        return;
    }
    if (!TheGlobalApplicationClass || !TheGlobalApplicationClass->SetControlFont(popup, 8))
        SendCharMessage("jkjkkjk 7");
    // The pop-up's own copy of the empty base menu.
    MenuRef menu = GetControlPopupMenuHandle(popup);
    // Remembers whether the menu was supplied by the control or had to be fetched or created here;
    // in the second case it is tied to the window's lifetime below.
    const bool madeHere = !menu;
    if (!menu) menu = GetMenu(kCategoryMenu);
    if (!menu) CreateNewMenu(static_cast<MenuID>(kCategoryMenu), 0, &menu);
    const int32_t count = categories->Howmany();
    // Menu item i + 1 stands for position i of the sorted list, the same index that the category
    // field holds. ShownList looks the list up in that order too, so the two must not be mixed
    // with absolute positions.
    for (int32_t i = 0; menu && i < count; ++i) {
        CFStringRef text = CFStringCreateWithCString(nullptr, categories->GetPointerToText(i), kCFStringEncodingUTF8);
        if (text) {
            AppendMenuItemTextWithCFString(menu, text, 0, 0, nullptr);
            CFRelease(text);
        }
    }
    if (menu) {
        SetControlPopupMenuHandle(popup, menu);
        if (madeHere) KeepThePopUpMenuWithItsWindow(popup);
    } else {
        SendCharMessage("Axisdia get pop menu");
    }
    SetControl32BitMinimum(popup, 1);
    SetControl32BitMaximum(popup, count);

    long second = -1;
    long last = TheGlobalApplicationClass ? TheGlobalApplicationClass->GetLastUsedCategoryForChartGallery(&second) : -1;
    // The remembered category may no longer exist, for example position 12 when there are now 9
    // categories. The fallback is "All Charts", or position 0 without it, and the remembered
    // scroll position is dropped, since it belonged to the other category.
    if (last < 0 || last >= count) {
        const int32_t all = categories->DoesItExist("All Charts");
        last = all >= 0 ? all : 0;
        second = -1;
    }
    category = last;
    SetControl32BitValue(popup, static_cast<SInt32>(category + 1));
    Draw1Control(popup);

    const std::pair<short, ControlUserPaneDrawUPP> panes[] = {{kDescription, DrawDescriptionPane},
                                                               {kGalleryPane, DrawGalleryPane}};
    for (const auto& [item, proc] : panes)
        if (ControlRef pane = UDialogUtils::GetItemControlHandle(dialogRecord, item)) {
            // The reference is set before the drawing procedure is installed, so the procedure can
            // find its dialog from its first call on.
            SetControlReference(pane, reinterpret_cast<SRefCon>(this));
            ControlUserPaneDrawUPP drawer = proc;
            SetControlData(pane, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof drawer, &drawer);
        }

    // One button with no active chart (item 1 where item 6 was), else replace and add.
    Rect place{};
    // Unused buttons are parked at -3000 instead of being removed, which keeps the item numbers
    // unchanged. LayOutForSize recognises parked items by their left edge.
    if (noChartType) {
        UDialogUtils::GetItemRect(dialogRecord, kAddChart, &place);
        UDialogUtils::MoveControlAbsolute(dialogRecord, kReplaceChart, -3000, -3000);
        UDialogUtils::MoveControlAbsolute(dialogRecord, kSelectChart, place.left, place.top);
        UDialogUtils::MoveControlAbsolute(dialogRecord, kAddChart, -3000, -3000);
    } else {
        UDialogUtils::MoveControlAbsolute(dialogRecord, kSelectChart, -3000, -3000);
    }

    // At least one column is kept even in a very narrow pane, because columns is used as a divisor
    // for rows and positions.
    columns = std::max<long>(1, CellsIn(UsableArea(dialogRecord).right - UsableArea(dialogRecord).left));
    InitScrollBarForCategory();
    // Recorded after the buttons were moved and the pop-up inserted, so item 1 counts from its new
    // place. These rectangles are the base for every later layout and must not be updated while
    // resizing.
    for (short item = 1; item <= kCategoryPopup; ++item) UDialogUtils::GetItemRect(dialogRecord, item, &itemStart[item]);
    if (ControlRef slider = UDialogUtils::GetItemControlHandle(dialogRecord, kSeeThrough)) MakeControlASmallVersion(slider);
    // Must follow InitScrollBarForCategory, which sets the bar back to 1. A disabled bar means the
    // rows already fit, and the minimum keeps a position saved with a longer range within the
    // present one.
    if (second >= 1) {
        if (ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kScrollBar))
            if (IsControlEnabled(bar)) SetControl32BitValue(bar, std::min<SInt32>(second, GetControl32BitMaximum(bar)));
    }
    // Nothing is selected yet, so this disables the chart buttons and makes Cancel the default.
    EnableDisableAsNeeded();
    SetWindowKind(platformWindow, 2000);
}

ViewerChartGalleryDialog::~ViewerChartGalleryDialog()
{
    // The category and the scroll value are handed over as a pair, which the constructor reads
    // back when the gallery is next opened. A dialog that was never created leaves the earlier
    // pair in place.
    if (dialogRecord && TheGlobalApplicationClass) {
        long scroll = 1;
        if (ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kScrollBar))
            scroll = GetControl32BitValue(bar);
        TheGlobalApplicationClass->SetLastUsedCategoryForChartGallery(category, scroll);
    }
    // Pictures drawn while it was open go into the cache file with the others, which are
    // released then; the next opening reloads them.
    if (picturesDrawn && TheGlobalApplicationClass)
        TheGlobalApplicationClass->SaveAllChartGalleryImagesInCompactFormAndReleaseMemory();
    // Pictures the cache file holds are released (the next opening reloads them); one that
    // was never written there stays, or it would be lost for good.
    for (int32_t i = 0; gallery && i < gallery->Howmany(); ++i) {
        auto* entry = static_cast<ChartGalleryImage*>(gallery->GetPointerToDataAbsolutePos(i));
        if (entry && entry->picture && entry->size > 0) {
            KillPicture(entry->picture);
            // The entry outlives this dialog, so its pointer is cleared; otherwise the application
            // would be left with a handle that was already disposed of.
            entry->picture = nullptr;
        }
    }
    if (categories) {
        // Starts at 1 because position 0 holds the application's own gallery list. The lists go
        // before the collection that points to them.
        for (int32_t i = 1; i < categories->Howmany(); ++i)
            delete static_cast<SearchableBxNamedObjectList*>(categories->GetPointerToDataAbsolutePos(i));
        delete categories;
    }
}

// Gives the list for the current category, or null when there are no categories, the index is out
// of range or the gallery could not be had. EntryCount and EntryAt build on this, so the rest of
// the code sees such cases as an empty grid.
SearchableBxNamedObjectList* ViewerChartGalleryDialog::ShownList()
{
    if (!categories || category < 0 || category >= categories->Howmany()) return nullptr;
    return static_cast<SearchableBxNamedObjectList*>(categories->GetPointerToData(static_cast<int32_t>(category)));
}

long ViewerChartGalleryDialog::EntryCount()
{
    SearchableBxNamedObjectList* list = ShownList();
    return list ? list->Howmany() : 0;
}

// Position k counts within the shown category, row by row from 0. Out-of-range values, including
// the -1 of "nothing selected", give null, so callers can pass the selection without testing it
// first.
void* ViewerChartGalleryDialog::EntryAt(long k)
{
    SearchableBxNamedObjectList* list = ShownList();
    if (!list || k < 0 || k >= list->Howmany()) return nullptr;
    return list->GetPointerToDataAbsolutePos(static_cast<int32_t>(k));
}

char* ViewerChartGalleryDialog::GetPointerToSelectedChartSettingsString()
{
    auto* entry = static_cast<ChartGalleryImage*>(EntryAt(selected));
    if (!entry) return nullptr;
    // Ends the fixed-size buffer with a zero so the caller can read it as a string. The pointer
    // leads into the gallery entry itself; the caller must not free it.
    entry->settings[sizeof entry->settings - 1] = 0;
    return entry->settings;
}

// Tells rows that can be seen from rows that show in full. A usable area 440 wide and 340 high
// gives 4 columns, 4 visible rows (3 whole and 25 pixels of a fourth) and 3 whole rows. Drawing
// uses the visible count, the scroll range the whole one.
void ViewerChartGalleryDialog::CountCells(long* wholeColumns, long* visibleRows, long* wholeRows)
{
    const Rect area = UsableArea(dialogRecord);
    *wholeColumns = std::max<long>(1, CellsIn(area.right - area.left));
    const int height = area.bottom - area.top;
    *visibleRows = CellsIn(height);
    *wholeRows = height > 0 ? height / kCell : 0;
}

// Starts a category afresh: the column count is taken from the pane, the selection is cleared and
// the bar goes to the top. The selection has to go because its index has no meaning in another
// category's list.
void ViewerChartGalleryDialog::InitScrollBarForCategory()
{
    if (!dialogRecord) return;
    long visible = 0, whole = 0;
    CountCells(&columns, &visible, &whole);
    // Rounds up so that an incomplete last row counts: 23 entries in 4 columns make 26 / 4 = 6
    // rows.
    const long total = (EntryCount() + columns - 1) / columns;
    ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kScrollBar);
    selected = -1;
    if (!bar) return;
    SetControl32BitMinimum(bar, 1);
    SetControl32BitValue(bar, 1);
    if (total > visible) {
        // The bar's value is the first shown row, counted from 1. With 6 rows and 3 whole ones the
        // maximum is 4, which shows rows 4 to 6 in full at the end of the travel.
        SetControl32BitMaximum(bar, static_cast<SInt32>(total - whole + 1));
        SetControlViewSize(bar, static_cast<SInt32>(visible));
        EnableControl(bar);
    } else {
        SetControl32BitMaximum(bar, 1);
        DisableControl(bar);
    }
}

// Unlike InitScrollBarForCategory, this keeps the selection and, as far as the new range allows,
// the scroll position, so the user does not lose the place while dragging the window's edge.
void ViewerChartGalleryDialog::CorrectScrollbarDuringLiveResize()
{
    if (!dialogRecord) return;
    const long before = columns;
    long visible = 0, whole = 0;
    CountCells(&columns, &visible, &whole);
    ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kScrollBar);
    if (!bar) return;
    const long total = (EntryCount() + columns - 1) / columns;
    // Read before the maximum changes, since a smaller maximum could alter the control's value.
    long value = GetControl32BitValue(bar);
    // More columns move entries to earlier rows: going from 4 to 5 columns, entry 12 moves from
    // row 3 to row 2. Stepping back one row follows that shift.
    if (columns > before) value = std::max<long>(1, value - 1);
    const long maximum = std::max<long>(1, total - whole + 1);
    SetControl32BitMaximum(bar, static_cast<SInt32>(maximum));
    SetControlViewSize(bar, static_cast<SInt32>(visible));
    SetControl32BitValue(bar, static_cast<SInt32>(std::min(value, maximum)));
    EnableControl(bar);
}

// Turns a point in local coordinates into an entry index, or -1 for a place without an entry. With
// the area's corner at 20 across and 60 down, 4 columns and the bar at 3, a click at 250 across
// and 200 down is column 2 and row 1 + 2 = 3, so entry 14.
long ViewerChartGalleryDialog::AnyChartClicked(Point* where)
{
    if (!dialogRecord || !where) return -1;
    const Rect area = UsableArea(dialogRecord);
    if (where->h < area.left || where->h >= area.right || where->v < area.top || where->v >= area.bottom) return -1;
    ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kScrollBar);
    const long top = bar ? std::max<SInt32>(1, GetControl32BitValue(bar)) - 1 : 0;
    const long column = (where->h - area.left) / kCell;
    const long row = (where->v - area.top) / kCell + top;
    // A strip too narrow to count as a column can remain at the right. Without this test a click
    // there would be taken for the first entry of the next row.
    if (column >= columns) return -1;
    const long k = row * columns + column;
    return k < EntryCount() ? k : -1;
}

void ViewerChartGalleryDialog::DrawChartGallery(ControlRef pane)
{
    if (!dialogRecord || !pane) return;
    PortScope portScope(windowPort);
    Rect well{};
    GetControlBounds(pane, &well);
    WhiteWell(well);
    const Rect area = UsableArea(dialogRecord);
    // The last column or row may reach past the pane, so drawing is clipped to the well; the clip
    // is opened wide again at the end.
    ClipRect(&well);
    ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kScrollBar);
    const long top = bar ? std::max<SInt32>(1, GetControl32BitValue(bar)) - 1 : 0;
    long visible = 0, whole = 0, shownColumns = 0;
    CountCells(&shownColumns, &visible, &whole);
    const long count = EntryCount();
    // The shown entries' pictures the cache did not hold are drawn now, once each.
    std::vector<ChartGalleryImage*> shown;
    for (long k = top * columns; k < count && k < (top + visible) * columns; ++k)
        shown.push_back(static_cast<ChartGalleryImage*>(EntryAt(k)));
    // The pictures are made before the grid is drawn, so the loop below finds them ready. Setting
    // picturesDrawn makes the destructor save them to the cache.
    if (DrawTheChartGalleryPictures(shown.data(), static_cast<long>(shown.size())) > 0) picturesDrawn = true;
    const RGBColor frame{57343, 57343, 57343};
    for (long k = top * columns; k < count && k < (top + visible) * columns; ++k) {
        // The reverse of the calculation in AnyChartClicked: with 4 columns and 2 rows scrolled
        // off, entry 14 goes to row 1, column 2. The two must be changed together.
        const long row = k / columns - top, column = k % columns;
        const Rect cell{static_cast<int16_t>(area.top + row * kCell), static_cast<int16_t>(area.left + column * kCell),
                        static_cast<int16_t>(area.top + (row + 1) * kCell),
                        static_cast<int16_t>(area.left + (column + 1) * kCell)};
        auto* entry = static_cast<ChartGalleryImage*>(EntryAt(k));
        // Both the handle and what it points to are tested, as a purged handle is not null itself.
        // The cell still gets its frame without a picture.
        if (entry && entry->picture && *entry->picture) {
            const Rect f = (*entry->picture)->picFrame;
            const int w = f.right - f.left, h = f.bottom - f.top;
            // The picture keeps its own size, centred across the cell and 8 pixels below its top.
            // One 89 pixels wide starts (105 - 89) / 2 = 8 pixels in.
            const int16_t left = static_cast<int16_t>(cell.left + (kCell - w) / 2);
            const Rect at{static_cast<int16_t>(cell.top + 8), left, static_cast<int16_t>(cell.top + 8 + h),
                          static_cast<int16_t>(left + w)};
            DrawPicture(entry->picture, &at);
        }
        RGBForeColor(&frame);
        PenSize(1, 1);
        FrameRect(&cell);
        if (k == selected) {
            Rect ring = cell;
            InsetRect(&ring, 5, 5);
            DrawThemeFocusRect(&ring, true);
        }
    }
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    Rect all{-32767, -32767, 32767, 32767};
    ClipRect(&all);
}

// Splits the selected entry's description at its first colon. "Bar Chart: Shows totals." gives the
// title "Bar Chart" and the text "Shows totals."; without a colon the whole is text under a
// standard title. With no selection both come back empty.
std::string ViewerChartGalleryDialog::DescriptionText(std::string* titleOut)
{
    auto* entry = static_cast<ChartGalleryImage*>(EntryAt(selected));
    if (titleOut) titleOut->clear();
    if (!entry) return {};
    const std::string& all = entry->description;
    std::string title = "Chart Description:", text = all;
    if (const size_t colon = all.find(':'); colon != std::string::npos) {
        title = all.substr(0, colon);
        text = all.substr(colon + 1);
    }
    const size_t first = text.find_first_not_of(' ');
    // Trims spaces at both ends; a text of spaces alone becomes empty, and DrawWrapped then skips
    // it.
    text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
    // The first marker in the text is replaced by the names of the buttons this form of the dialog
    // shows. The 8 is the marker's length and must change with it.
    if (const size_t marker = text.find("<Alt PB>"); marker != std::string::npos)
        text.replace(marker, 8, noChartType ? "the \"Select Chart\" button"
                                            : "the \"Replace Active Chart\" or \"Add New Chart\" button");
    if (titleOut) *titleOut = title;
    return text;
}

void ViewerChartGalleryDialog::DrawHeaderWell(ControlRef pane)
{
    if (!dialogRecord || !pane) return;
    PortScope portScope(windowPort);
    Rect well{};
    GetControlBounds(pane, &well);
    WhiteWell(well);
    // The well was already painted white, so returning here also erases the description of an
    // entry that is no longer selected.
    if (selected < 0) return;
    std::string title;
    const std::string text = DescriptionText(&title);
    const Rect titleBox{static_cast<int16_t>(well.top + 4), static_cast<int16_t>(well.left + 8),
                        static_cast<int16_t>(std::min<int>(well.bottom, well.top + 30)),
                        static_cast<int16_t>(well.right - 8)};
    DrawWrapped(title, kThemeSmallEmphasizedSystemFont, titleBox);
    // The text begins below the title line. In a well no more than 26 pixels high this box has no
    // height, and DrawWrapped leaves the text out.
    const Rect textBox{static_cast<int16_t>(well.top + 22), static_cast<int16_t>(well.left + 8),
                       static_cast<int16_t>(well.bottom - 4), static_cast<int16_t>(well.right - 8)};
    DrawWrapped(text, kThemeLabelFont, textBox);
}

// Draws both panes at once, so the focus ring in the grid and the description above it show the
// same selection.
void ViewerChartGalleryDialog::RedrawPanes()
{
    if (!dialogRecord) return;
    for (short item : {kDescription, kGalleryPane})
        if (ControlRef pane = UDialogUtils::GetItemControlHandle(dialogRecord, item)) Draw1Control(pane);
}

// Must run after each change of the selection. The default button is Cancel with nothing selected,
// otherwise Select or Replace, depending on the form.
void ViewerChartGalleryDialog::EnableDisableAsNeeded()
{
    if (!dialogRecord) return;
    const Boolean any = selected >= 0;
    for (short item : {kSelectChart, kAddChart, kReplaceChart}) UDialogUtils::EnableDialogItem(dialogRecord, item, any);
    SetDialogDefaultItem(dialogRecord, !any ? kCancel : (noChartType ? kSelectChart : kReplaceChart));
}

void ViewerChartGalleryDialog::ApplyCategoryPopup()
{
    const long value = UDialogUtils::GetItemValue(dialogRecord, kCategoryPopup);
    // The pop-up's value counts from 1 and the category from 0, so item 3 chooses category 2. A
    // value out of range keeps the current category, but its selection and scrolling are still
    // reset.
    if (categories && value >= 1 && value <= categories->Howmany()) category = value - 1;
    InitScrollBarForCategory();
}

void ViewerChartGalleryDialog::HandleItemHit(short item)
{
    if (!dialogRecord) return;
    if (item == kCategoryPopup) {
        ApplyCategoryPopup();
        RedrawPanes();
        EnableDisableAsNeeded();
    }
    // Comes last, so the parent finds the new category and button states in place. The pop-up's
    // hits are reported like those of the other items.
    ReportItemHitToParent(this, parentWindow, item);
}

// Runs repeatedly while the mouse is held in the bar. It gets no dialog pointer, so it looks the
// dialog up through the control's window. Dragging the thumb gives no step: the control has moved
// its own value and the panes just follow it.
void ViewerChartGalleryDialog::ScrollBarActionVertical(ControlRef bar, ControlPartCode part)
{
    if (!bar) return;
    ViewerChartGalleryDialog* d = nullptr;
    if (WindowRef w = GetControlOwner(bar)) d = dynamic_cast<ViewerChartGalleryDialog*>(WindowServiceObjectOfWindow(w));
    int step = 0;
    switch (part) {
    case kControlUpButtonPart: step = -1; break;
    case kControlDownButtonPart: step = 1; break;
    case kControlPageUpPart: step = -kPageRows; break;
    case kControlPageDownPart: step = kPageRows; break;
    default: break;
    }
    if (d) {
        if (step) d->ChangeScrollbar(step);
        else d->RedrawPanes();
    }
}

void ViewerChartGalleryDialog::AlphaScrollBarAction(ControlRef slider, ControlPartCode)
{
    if (!slider) return;
    WindowRef w = GetControlOwner(slider);
    auto* d = w ? dynamic_cast<ViewerChartGalleryDialog*>(WindowServiceObjectOfWindow(w)) : nullptr;
    if (!d) return;
    // The slider's value is the percentage of transparency: 0 gives 1.0 (opaque), 60 gives 0.4.
    // Holding Shift fades the parent window as well, and HandleClick brings both back when the
    // mouse is released.
    const float alpha = 1.0f - static_cast<float>(GetControl32BitValue(slider)) / 100.0f;
    d->SetWindowAlpha(alpha);
    if ((GetCurrentKeyModifiers() & shiftKey) && d->parentWindow) d->parentWindow->SetWindowAlpha(alpha);
}

void ViewerChartGalleryDialog::ChangeScrollbar(int rows)
{
    if (!dialogRecord) return;
    ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kScrollBar);
    if (!bar) return;
    const SInt32 value = GetControl32BitValue(bar);
    // Keeps the first row within the bar's range: from 3 with a maximum of 4, a step of 5 ends at
    // 4. The upper limit is held at 1 or more because clamp needs limits in order.
    const SInt32 next = std::clamp<SInt32>(value + rows, 1, std::max<SInt32>(1, GetControl32BitMaximum(bar)));
    if (next != value) SetControl32BitValue(bar, next);
    // Redraws even when the bar did not move, since SelectAndReveal and the thumb action count on
    // it to show their change.
    RedrawPanes();
}

// Pages by the number of visible rows, unlike the bar's page areas, which move by kPageRows. The
// selection stays where it is.
void ViewerChartGalleryDialog::PageUpOrDown(int up)
{
    long visible = 0, whole = 0, shown = 0;
    CountCells(&shown, &visible, &whole);
    ChangeScrollbar(static_cast<int>(up ? -visible : visible));
}

// Selects entry k and scrolls by a row when its row lies outside the visible rows.
void ViewerChartGalleryDialog::SelectAndReveal(long k)
{
    // Set before scrolling, because ChangeScrollbar redraws and would otherwise draw the ring
    // around the old entry.
    selected = k;
    ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kScrollBar);
    if (!bar) return;
    long visible = 0, whole = 0, shown = 0;
    CountCells(&shown, &visible, &whole);
    // An arrow key moves the selection by at most one row, so one step keeps up with a selection
    // that was in view. The lower limit uses whole rows, so a row that shows in part is scrolled
    // up fully into view.
    const long top = GetControl32BitValue(bar) - 1;
    const long row = k / columns;
    if (row < top) ChangeScrollbar(-1);
    else if (row >= top + std::max<long>(1, whole)) ChangeScrollbar(1);
}

// Home, End and the arrows change the selection and end in a redraw. The page keys leave at once
// because ChangeScrollbar has already redrawn, and keys not listed do nothing.
void ViewerChartGalleryDialog::HandleCursorKeys(int key)
{
    if (!dialogRecord) return;
    const long count = EntryCount();
    ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kScrollBar);
    switch (key) {
    case kHomeCharCode:
        if (count > 0) selected = 0;
        if (bar) SetControl32BitValue(bar, 1);
        break;
    case kEndCharCode:
        if (count > 0) selected = count - 1;
        if (bar) SetControl32BitValue(bar, GetControl32BitMaximum(bar));
        break;
    case kPageUpCharCode: PageUpOrDown(1); return;
    case kPageDownCharCode: PageUpOrDown(0); return;
    case kLeftArrowCharCode:
        if (selected > 0) SelectAndReveal(selected - 1);
        break;
    case kRightArrowCharCode:
        // With nothing selected the index is -1, so the right arrow selects entry 0.
        if (selected + 1 < count) SelectAndReveal(selected + 1);
        break;
    case kUpArrowCharCode:
        if (selected >= 0 && selected - columns >= 0) SelectAndReveal(selected - columns);
        break;
    case kDownArrowCharCode:
        // Moves down when an entry lies directly below. With 23 entries in 4 columns, entry 20
        // stays selected, as 24 does not exist.
        if (selected + columns < count) SelectAndReveal(selected + columns);
        break;
    default: return;
    }
    RedrawPanes();
}

void ViewerChartGalleryDialog::HandleKeyDown(EventRecord& event)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    const char key = static_cast<char>(event.message & charCodeMask);
    if (key == kReturnCharCode || key == kEnterCharCode) {
        // Return and Enter without a selection are swallowed. With one, kSelectChart is reported
        // in both forms of the dialog, also when that button is parked out of sight, so the parent
        // must handle it there too.
        if (selected >= 0) {
            UDialogUtils::FlashItem(dialogRecord, kSelectChart);
            HandleItemHit(kSelectChart);
        }
        return;
    }
    if (key == kEscapeCharCode) {
        HandleItemHit(kCancel);
        return;
    }
    HandleCursorKeys(key);
    // The cursor keys may have made the first selection, which is when the chart buttons become
    // available.
    EnableDisableAsNeeded();
}

void ViewerChartGalleryDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    ControlRef slider = UDialogUtils::GetItemControlHandle(dialogRecord, kSeeThrough);
    ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kScrollBar);
    if (!slider) {
        SendCharMessage("Scrollbar err");
        return;
    }
    // The action procedures are attached for the length of this click and removed at its end; the
    // base class's tracking of the slider and the bar runs in between.
    SetControlAction(slider, AlphaScrollBarAction);
    if (bar) SetControlAction(bar, ScrollBarActionVertical);
    // Converts a copy, so the event still holds global coordinates when it goes on to the base
    // class.
    Point where = event.where;
    GlobalToLocal(&where);
    Rect pane{};
    UDialogUtils::GetItemRect(dialogRecord, kGalleryPane, &pane);
    const bool inPane = where.h >= pane.left && where.h < pane.right && where.v >= pane.top && where.v < pane.bottom;
    // Clicks in the grid are handled below; all others go to the base class, which may end the
    // dialog, hence the new test of dialogRecord.
    if (!inPane) BaseDialog::HandleClick(event);
    if (!dialogRecord) return;
    if (inPane) {
        const long hit = AnyChartClicked(&where);
        // A double-click needs the same entry twice within the system's double-click time. Two
        // quick clicks on neighbouring entries, or on an empty place, do not count.
        const bool twice = hit >= 0 && hit == lastClicked && event.when - lastClickWhen <= GetDblTime();
        // A click on an empty part of the grid gives -1 and so clears the selection.
        selected = hit;
        lastClicked = hit;
        lastClickWhen = event.when;
        RedrawPanes();
        if (twice) {
            // Forgets the entry so that a third quick click does not count as another
            // double-click.
            lastClicked = -1;
            EnableDisableAsNeeded();
            ReportItemHitToParent(this, parentWindow, kSelectChart);
            if (!dialogRecord) return;
        }
    }
    // The see-through effect lasts while the slider is held: afterwards it springs back to 0 and
    // the window is opaque again. The parent is restored after each click handled here, whether
    // Shift was used or not.
    if (slider && GetControl32BitValue(slider) != 0) {
        SetControl32BitValue(slider, 0);
        SetWindowAlpha(1.0f);
    }
    if (parentWindow) parentWindow->SetWindowAlpha(1.0f);
    SetControlAction(slider, nullptr);
    if (bar) SetControlAction(bar, nullptr);
    EnableDisableAsNeeded();
}

void ViewerChartGalleryDialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    // Moves one row per event, whatever the size of delta: upwards for a positive value, otherwise
    // downwards.
    ChangeScrollbar(delta <= 0 ? 1 : -1);
}

// The menu commands share the key handling. Home and End can change the selection, so the buttons
// are brought up to date; the page commands leave it alone and need no such step.
void ViewerChartGalleryDialog::DoHomeCommand() { HandleCursorKeys(kHomeCharCode), EnableDisableAsNeeded(); }
void ViewerChartGalleryDialog::DoEndCommand() { HandleCursorKeys(kEndCharCode), EnableDisableAsNeeded(); }
void ViewerChartGalleryDialog::DoPageUpCommand() { PageUpOrDown(1); }
void ViewerChartGalleryDialog::DoPageDownCommand() { PageUpOrDown(0); }

// The buttons, the pop-up and the slider keep their distances from the right and bottom
// edges; the panes and the scroll bar follow the size.
void ViewerChartGalleryDialog::LayOutForSize(int16_t width, int16_t height)
{
    if (!dialogRecord) return;
    // Differences are taken from the starting size, not the previous one, so repeated resizing
    // adds up no errors. From 600 to 650 pixels wide, dw is 50 and a button that began at 480 goes
    // to 530, however many steps the drag took.
    const int dw = width - (startBounds.right - startBounds.left);
    const int dh = height - (startBounds.bottom - startBounds.top);
    for (short item : {kSelectChart, kCancel, kAddChart, short{7}, kSeeThrough, kReplaceChart}) {
        Rect now{};
        UDialogUtils::GetItemRect(dialogRecord, item, &now);
        if (now.left < -1000) continue;  // moved out of sight
        const Rect& was = itemStart[item];
        UDialogUtils::MoveControlAbsolute(dialogRecord, item, static_cast<int16_t>(was.left + dw),
                                          static_cast<int16_t>(was.top + dh));
    }
    // Stretches or shifts an item from its starting rectangle. The description grows in width, the
    // grid in both directions, and the scroll bar moves right and grows in height, which keeps it
    // beside the grid.
    auto grow = [&](short item, bool wide, bool tall, bool shift) {
        Rect r = itemStart[item];
        if (shift) OffsetRect(&r, static_cast<int16_t>(dw), 0);
        if (wide) r.right = static_cast<int16_t>(r.right + dw);
        if (tall) r.bottom = static_cast<int16_t>(r.bottom + dh);
        UDialogUtils::SetItemRect(dialogRecord, item, &r);
    };
    grow(kDescription, true, false, false);
    grow(kGalleryPane, true, true, false);
    grow(kScrollBar, false, true, true);
    // Must follow the new pane rectangle, from which the columns and rows are counted, and come
    // before the drawing, which uses them.
    CorrectScrollbarDuringLiveResize();
    DrawDialog(dialogRecord);
}

void ViewerChartGalleryDialog::RespondToLiveResize(EventRef)
{
    if (!dialogRecord) return;
    // No layout is done while the parent window is being dragged.
    if (parentWindow && parentWindow->IsTheBaseWindowBeingDragged()) return;
    PortScope portScope(windowPort);
    Rect bounds{};
    GetWindowPortBounds(platformWindow, &bounds);
    LayOutForSize(static_cast<int16_t>(bounds.right - bounds.left), static_cast<int16_t>(bounds.bottom - bounds.top));
}

void ViewerChartGalleryDialog::GrowTheWindow(Point start)
{
    if (!dialogRecord) return;
    BaseDialog::GrowTheWindow(start);
    // Lays the dialog out once more for the final size. The event argument is not used, so null is
    // accepted.
    RespondToLiveResize(nullptr);
}

void ViewerChartGalleryDialog::Activate(EventRecord& event)
{
    BaseDialog::Activate(event);
    // Sets the buttons and the default item again from the selection, after the base class has
    // done its part of the activation.
    EnableDisableAsNeeded();
}

void ViewerChartGalleryDialog::Deactivate(EventRecord& event) { BaseDialog::Deactivate(event); }

void ViewerChartGalleryDialog::Update(EventRecord& event) { BaseDialog::Update(event); }
