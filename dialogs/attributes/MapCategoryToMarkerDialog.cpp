// The worksheet's mapping of a variable's categories to markers: the categories, their marker
// colour, shape and size as edited here, and the rows they are written into on OK.
#include "dialogs/attributes/MapCategoryToMarkerDialog.h"

#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/SmallDialogLists.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/platform/DrawingUtilities.h"
#include "foundation/text/MarkerDefinitions.h"
#include "graphics/markers/MarkerCells.h"
#include "graphics/markers/SymbolMod.h"
#include "model/view/DataView.h"
#include "model/view/TextCategories.h"
#include "palettes/pickers/ColorPaletteSelection.h"
#include "palettes/pickers/MarkerPaletteSelection.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/Geometry.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/draw/QuickDraw.h"
#include "platform/draw/Quartz.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {

// The list is inserted behind item 11 and so becomes item 12. kCategoryListAfterItem has the same
// number as kKeepSizes because that box is the item in front of it.
constexpr short kCategoryMarkerDialogID = 507, kCategoryColourItem = 3, kCategoryMarkerItem = 4, kCategorySizeItem = 5, kSequenceItem = 7,
                kCategoryHeadingItem = 8, kKeepColours = 9, kKeepMarkers = 10, kKeepSizes = 11, kCategoryListAfterItem = 11;
// The size steps' menu, for pop-up 5 and the size cells: entry n is step n - 11.
constexpr short kSizeMenuID = 3094;
// Steps run from -10 to 10 and menu entries from 1 to 21, so step 0 is entry 11. Reading a menu
// subtracts this offset, and opening one at a category's step adds it.
constexpr int kStepOffset = 11;
constexpr DataBrowserPropertyID kCategoryNameColumn = 'Cgrp', kMarkerColumn = 'Cmrk', kSizeColumn = 'Csiz';
// This grey stands in a cell for a property whose "keep" box is on, so the list does not show a
// value that OK will not write.
const RGBColor kPlaceholderGrey = {0xDFFF, 0xDFFF, 0xDFFF};

// The list's callbacks are static and get just the control, so they find their dialog through the
// control's reference. They must all accept a null answer.
MapCategoryToMarkerDialog* CategoryDialogOf(ControlRef browser)
{
    return browser ? reinterpret_cast<MapCategoryToMarkerDialog*>(GetControlReference(browser)) : nullptr;
}

RGBColor CategoryPreviewColour(int index, RGBColor fallback)
{
    // The fallback is used both without an application object and when that object has no default
    // colour of this index.
    if (TheGlobalApplicationClass)
        if (const RGBColor* c = TheApplicationDrawingResources()->GetDefaultColor(index)) return *c;
    return fallback;
}

}  // namespace

MapCategoryToMarkerDialog::MapCategoryToMarkerDialog(BaseWindow* parent, char* title, long which)
    : AttributeDialogBase(kCategoryMarkerDialogID, parent, title, kChartInstanceMode), variable(which)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    MakeDialogAWindowModalSheet();
    SetWindowType(100);
    SetDialogDefaultItem(dialogRecord, 1);
    // Without a parent there is no view, so BuildTheCategories makes nothing and the list comes up
    // without rows.
    view = parent ? parent->GetVirtualDataBase() : nullptr;
    DialogKindScope kind(platformWindow);
    ControlRef colour = UDialogUtils::GetItemControlHandle(dialogRecord, kCategoryColourItem);
    ControlRef marker = UDialogUtils::GetItemControlHandle(dialogRecord, kCategoryMarkerItem);
    if (!colour) SendCharMessage("LineObjectDialog err AsColorSelPal 1");
    if (!marker) SendCharMessage("LineObjectDialog err AsColorSelPal 2");
    // Both bevel buttons are needed. Without one, the constructor stops before the categories and
    // the list exist, and the other methods then meet null pointers, which they test for.
    if (!colour || !marker) return;
    // The button gets the address of currentColour, the member that ApplyItemHit later copies into
    // the selected categories.
    AddColourButton({kCategoryColourItem, &currentColour, {}});
    if (UDialogUtils::ChangePictBevelButtonColorPict(colour, &currentColour, 1) != noErr)
        SendCharMessage("Change pict bevel err 1");
    if (TheGlobalApplicationClass &&
        UDialogUtils::ChangePictBevelButtonSymbolPict(marker, TheApplicationDrawingResources()->GetSymbol(markerNumber), 1) != noErr)
        SendCharMessage("Change sym bevel err 2");
    if (ControlRef pane = UDialogUtils::GetItemControlHandle(dialogRecord, kCategoryHeadingItem)) {
        // The reference has to be set before the pane is drawn, since the drawing procedure finds
        // the dialog through it.
        SetControlReference(pane, reinterpret_cast<SRefCon>(this));
        ControlUserPaneDrawUPP proc = MyUserPaneDrawProc1;
        SetControlData(pane, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof proc, &proc);
    }
    sizeMenu = GetMenu(kSizeMenuID);
    if (sizeMenu) {
        // A menu must be in the menu list before it can be popped up. Inserted as a hierarchical
        // one it is there without a title in the menu bar.
        InsertMenu(sizeMenu, kInsertHierarchicalMenu);
        SetMenuFont(sizeMenu, 0, 11);
    }
    // The categories come before the list, because the list takes its number of rows from them as
    // it is filled.
    BuildTheCategories();
    if (!BuildTheList()) return;
    // Entry 11 is step 0, a size of 100%.
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kCategorySizeItem, kStepOffset);
    // With the boxes off, colour, marker and size are all written on OK; ticking a box takes its
    // property out.
    for (short box : {kKeepColours, kKeepMarkers, kKeepSizes}) UDialogUtils::SetItemValue(dialogRecord, box, 0);
    EnableTheButtons();
}

MapCategoryToMarkerDialog::~MapCategoryToMarkerDialog()
{
    // The categories were built for this dialog by the view and belong to it. OK passes them to
    // the view by pointer, and they are still deleted here.
    delete categories;
    // The size menu was made for this dialog: it leaves the menu list with it.
    DisposeMenu(sizeMenu);
}

int MapCategoryToMarkerDialog::WhatButtonWasClicked() { return lastItemHit; }

// ---- the categories --------------------------------------------------------------------------------

void MapCategoryToMarkerDialog::BuildTheCategories()
{
    if (!view || variable < 0) return;
    categories = view->BuildDefinedTextListAndOccurenceListForWorkSheetGetEverything(variable, 1);
    if (!categories) return;
    // The colours that can be edited are a vector of their own. It has to be created before the
    // loop below asks for pointers into it.
    categories->CreateColorVectorWhichWeCanModify();
    long n = 0;
    char** texts = categories->GetPointerToTextList(&n);
    uint16_t* markers = categories->GetPointerToSymbolInFirstOccurenceList();
    int16_t* sizes = categories->GetPointerToSymbolISizenFirstOccurenceList();
    // A category's text may itself be a marker definition. Such a category starts with the colour,
    // marker and size its text gives; other texts leave the entries as the view built them.
    for (long c = 0; texts && c < n; ++c) {
        RGBColor colour{};
        int marker = 0, size = 0;
        if (!texts[c] || !ManagedToConvertSymbolicMarkerDef(texts[c], &colour, &marker, &size)) continue;
        // The colour is taken before the marker number is checked. A definition with an invalid
        // number therefore still sets the colour, but neither marker nor size.
        if (RGBColor* own = categories->GetPointerToColorWeCanModify(c)) *own = colour;
        if (!IsThisAValidSymbolNum(marker)) continue;
        if (markers) markers[c] = static_cast<uint16_t>(marker);
        // Sizes are steps from -10 to 10, the range that the menu and SizeText can show. A step
        // outside it leaves the entry unchanged.
        if (sizes && size >= -10 && size <= 10) sizes[c] = static_cast<int16_t>(size);
    }
}

long MapCategoryToMarkerDialog::CategoryCount() const { return categories ? categories->GetNumberOfDefinedObjects() : 0; }

std::string MapCategoryToMarkerDialog::CategoryText(long c) const
{
    long n = 0;
    char** texts = categories ? categories->GetPointerToTextList(&n) : nullptr;
    // An index outside the categories, or an entry without text, gives an empty string, so a cell
    // can be asked for before the categories exist.
    return texts && c >= 0 && c < n && texts[c] ? texts[c] : "";
}

RGBColor MapCategoryToMarkerDialog::CategoryColour(long c) const
{
    // The index is checked against the count before the pointer is asked for. Black is the answer
    // when there is no such category or colour.
    RGBColor* own = categories && c >= 0 && c < CategoryCount() ? categories->GetPointerToColorWeCanModify(c) : nullptr;
    return own ? *own : RGBColor{0, 0, 0};
}

int MapCategoryToMarkerDialog::CategoryMarker(long c) const
{
    uint16_t* markers = categories ? categories->GetPointerToSymbolInFirstOccurenceList() : nullptr;
    // Marker 0 is the answer for a missing list or an index out of range. CategorySizeStep answers
    // 0, the plain size, in the same cases.
    return markers && c >= 0 && c < CategoryCount() ? markers[c] : 0;
}

int MapCategoryToMarkerDialog::CategorySizeStep(long c) const
{
    int16_t* sizes = categories ? categories->GetPointerToSymbolISizenFirstOccurenceList() : nullptr;
    return sizes && c >= 0 && c < CategoryCount() ? sizes[c] : 0;
}

std::string MapCategoryToMarkerDialog::SizeText(int step)
{
    if (step < -10 || step > 10) return "";
    // Steps up add 10% each and steps down take off 5%: step 3 is 130%, step 10 is 200%, step -4
    // is 80% and step -10 is 50%. Outside that range the text is empty.
    if (step >= 0) return std::to_string(100 + 10 * step) + "%";
    return " " + std::to_string(100 + 5 * step) + "%";
}

// ---- the list ----------------------------------------------------------------------------------

bool MapCategoryToMarkerDialog::BuildTheList()
{
    Rect heading{}, keep{};
    UDialogUtils::GetItemRect(dialogRecord, kCategoryHeadingItem, &heading);
    UDialogUtils::GetItemRect(dialogRecord, kKeepColours, &keep);
    // The list fills the space from 14 below the heading to 8 above the first "keep" box, at the
    // heading's width, so it follows these two items when the resource is changed.
    Rect bounds{static_cast<int16_t>(heading.bottom + 14), heading.left, static_cast<int16_t>(keep.top - 8), heading.right};
    bool ok = false;
    ControlRef made = MakeASmallDialogList(platformWindow, bounds, this, MyGetSetItemDataMarkerList,
                                           MyItemComparisonMarkerList, MyItemNotificationMarkerList, nullptr, &ok);
    if (!made) return false;
    DataBrowserCustomCallbacks custom;
    // The structure is initialised first, so that the callbacks not set here have defined values
    // when it is handed to the browser.
    InitDataBrowserCustomCallbacks(&custom);
    custom.u.v1.drawItemCallback = myCustomDrawProcedure;
    custom.u.v1.hitTestCallback = myCustomHitTestProcedure;
    custom.u.v1.trackingCallback = myCustomTrackingProcedure;
    ok = ok && SetDataBrowserCustomCallbacks(made, &custom) == noErr;
    // The name selects rows; the marker and its size are drawn and edited in place.
    const DialogListColumn columns[3] = {
        {kCategoryNameColumn, "Group Name", 200, 420, 10, kDataBrowserTextType, false, false, false,
         kThemeSmallSystemFont, kDataBrowserListViewSelectionColumn},
        {kMarkerColumn, "Marker", 80, 80, 0, kDataBrowserCustomType, true, false, false, kThemeSmallSystemFont,
         kDataBrowserPropertyIsEditable},
        {kSizeColumn, "Markersize", 95, 95, 0, kDataBrowserCustomType, true, false, false, kThemeSmallSystemFont,
         kDataBrowserPropertyIsEditable}};
    for (const DialogListColumn& c : columns) ok = ok && AddDialogListColumnTo(made, c);
    ok = ok && InsertDialogItem(dialogRecord, kCategoryListAfterItem, kControlDialogItem, reinterpret_cast<Handle>(made),
                                &bounds) == noErr;
    if (!ok) {
        // At this point the control is not known to the other methods, so it is simply disposed of
        // and the list member stays null.
        DisposeControl(made);
        return false;
    }
    // The member is set before the rows are added, because RefillTheList does nothing while it is
    // null.
    list = made;
    RefillTheList();
    return true;
}

void MapCategoryToMarkerDialog::RefillTheList()
{
    if (!list) return;
    // The selection is read before the rows are removed, since it goes with them. The rows are
    // then added again and the same categories selected by id, category 0 being row 1.
    const std::vector<long> selected = SelectedCategories();
    // A count of 0 with no ids removes every row, so the cells are drawn afresh from the
    // categories.
    RemoveDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    AddDataBrowserRowsOneToN(list, CategoryCount());
    std::vector<DataBrowserItemID> again;
    for (long c : selected) again.push_back(static_cast<DataBrowserItemID>(c + 1));
    if (!again.empty()) SetDataBrowserSelectedItems(list, again.size(), again.data(), kDataBrowserItemsAssign);
}

std::vector<long> MapCategoryToMarkerDialog::SelectedCategories()
{
    std::vector<long> out;
    int32_t count = 0;
    int32_t* rows = list ? GetSelectionList(list, &count) : nullptr;
    // Rows outside the categories are dropped, so the edits in ApplyItemHit can use the indexes
    // without checking them again.
    for (int32_t i = 0; rows && i < count; ++i)
        if (rows[i] >= 0 && rows[i] < CategoryCount()) out.push_back(rows[i]);
    delete[] rows;
    // Sorted, the categories come in list order whatever order the selection was made in. The
    // sequence item relies on this to number them from top to bottom.
    std::sort(out.begin(), out.end());
    return out;
}

void MapCategoryToMarkerDialog::EnableTheButtons()
{
    if (!dialogRecord) return;
    // The colour, marker, size and sequence items act on the selected categories, so they are
    // disabled when there are none. The "keep" boxes apply to the whole list and stay as they are.
    const bool any = !SelectedCategories().empty();
    for (short item : {kCategoryColourItem, kCategoryMarkerItem, kCategorySizeItem, kSequenceItem}) UDialogUtils::EnableDialogItem(dialogRecord, item, any);
}

bool MapCategoryToMarkerDialog::On(short item) { return dialogRecord && UDialogUtils::GetItemValue(dialogRecord, item) != 0; }

OSStatus MapCategoryToMarkerDialog::MyGetSetItemDataMarkerList(ControlRef browser, DataBrowserItemID item,
                                                               DataBrowserPropertyID property,
                                                               DataBrowserItemDataRef data, Boolean set)
{
    MapCategoryToMarkerDialog* d = CategoryDialogOf(browser);
    if (!d) return errDataBrowserPropertyNotSupported;
    OSStatus standing = noErr;
    if (AnswerTheRowStandingProperty(property, data, &standing)) return standing;
    if (set) return errDataBrowserPropertyNotSupported;
    if (property == kCategoryNameColumn) {
        SetDataBrowserItemDataUTF8(data, d->CategoryText(static_cast<long>(item) - 1));
        return noErr;
    }
    // The marker and size columns are drawn by the custom callback, so they report success without
    // handing over any text.
    return property == kMarkerColumn || property == kSizeColumn ? OSStatus{noErr} : OSStatus{errDataBrowserPropertyNotSupported};
}

// Rows keep the categories' order whatever column is clicked.
Boolean MapCategoryToMarkerDialog::MyItemComparisonMarkerList(ControlRef, DataBrowserItemID a, DataBrowserItemID b,
                                                              DataBrowserPropertyID)
{
    return a < b;
}

// ---- the cells ---------------------------------------------------------------------------------

// The list draws its cells through the theme's context (window coordinates, downwards).
void MapCategoryToMarkerDialog::DrawMarkerCell(long c, const Rect& cell)
{
    CGContextRef context = GetThemeDrawingContext();
    if (!context) return;
    const int16_t middle = static_cast<int16_t>((cell.top + cell.bottom) / 2);
    const Rect swatch = SwatchOfCell(cell);
    // The swatch shows the category's colour, or plain grey when colours are to be kept. The
    // choice is separate from the marker's below, so one half of the cell can be grey while the
    // other shows its value.
    if (On(kKeepColours)) FillCellRect(context, swatch, kPlaceholderGrey, false);
    else FillCellRect(context, swatch, CategoryColour(c), true);
    if (On(kKeepMarkers)) {
        // The grey bar is 14 wide and 4 high and lies where the marker would be, around cell.left
        // + 30.
        const Rect bar{static_cast<int16_t>(middle - 2), static_cast<int16_t>(cell.left + 24), static_cast<int16_t>(middle + 2),
                       static_cast<int16_t>(cell.left + 38)};
        FillCellRect(context, bar, kPlaceholderGrey, false);
        return;
    }
    SymbolMod* marker = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetSymbol(CategoryMarker(c)) : nullptr;
    if (!marker) return;
    // The marker is drawn in a neutral preview colour chosen by how it is painted: one for markers
    // with a single colour for fill and line, another for filled ones, and black for the rest. The
    // category's own colour is shown by the swatch.
    const RGBColor colour = marker->DefaultHaveUniColorFillAndLine() ? CategoryPreviewColour(25, {20479, 20479, 20479})
                            : marker->DefaultHaveFill()               ? CategoryPreviewColour(26, {45055, 40959, 40959})
                                                                      : RGBColor{0, 0, 0};
    DrawMarkerInCell(context, marker, cell.left + 30, middle, 0, colour);
}

void MapCategoryToMarkerDialog::DrawSizeCell(long c, const Rect& cell, bool pressed)
{
    if (On(kKeepSizes)) {
        if (CGContextRef context = GetThemeDrawingContext()) {
            CGContextSaveGState(context);
            // Colour parts run from 0 to 65535 here and from 0 to 1 in Quartz, so 0xDFFF becomes
            // 57343 / 65535, about 0.875.
            CGContextSetRGBFillColor(context, kPlaceholderGrey.red / 65535.0, kPlaceholderGrey.green / 65535.0,
                                     kPlaceholderGrey.blue / 65535.0, 1.0);
            CGContextFillRect(context, CGRectMake(cell.left + 4, cell.top + 2, cell.right - cell.left - 8, cell.bottom - cell.top - 4));
            CGContextRestoreGState(context);
        }
        return;
    }
    // The button's text procedure gets one user value, the dialog itself. The category to be
    // written is therefore left in this member, which has to be set right before the button is
    // drawn.
    drawnCategory = c;
    DrawThePopupButtonOfACell(cell, pressed, reinterpret_cast<ThemeButtonDrawUPP>(&MyPopupButtonTextProcedure),
                              reinterpret_cast<URefCon>(this));
}

void MapCategoryToMarkerDialog::MyPopupButtonTextProcedure(const Rect* bounds, ThemeButtonKind, const ThemeButtonDrawInfo*,
                                                           URefCon userData, SInt16, Boolean)
{
    auto* d = reinterpret_cast<MapCategoryToMarkerDialog*>(userData);
    if (!d || !bounds) return;
    const Rect box = {bounds->top, static_cast<int16_t>(bounds->left + 2), static_cast<int16_t>(bounds->bottom - 2), bounds->right};
    // The category comes from drawnCategory, so the text is that of the cell DrawSizeCell is
    // drawing at the moment.
    DrawTheCellButtonText(SizeText(d->CategorySizeStep(d->drawnCategory)), box);
}

void MapCategoryToMarkerDialog::myCustomDrawProcedure(ControlRef browser, DataBrowserItemID item,
                                                      DataBrowserPropertyID property, DataBrowserItemState,
                                                      const Rect* cell, SInt16, Boolean)
{
    MapCategoryToMarkerDialog* d = CategoryDialogOf(browser);
    if (!d || !cell) return;
    // Row ids start at 1 and categories at 0.
    const long c = static_cast<long>(item) - 1;
    if (property == kMarkerColumn) d->DrawMarkerCell(c, *cell);
    else if (property == kSizeColumn) d->DrawSizeCell(c, *cell, false);
}

Boolean MapCategoryToMarkerDialog::myCustomHitTestProcedure(ControlRef, DataBrowserItemID, DataBrowserPropertyID,
                                                            const Rect* cell, const Rect* mouse)
{
    return TheMouseLiesInTheCell(cell, mouse);
}

DataBrowserTrackingResult MapCategoryToMarkerDialog::myCustomTrackingProcedure(ControlRef browser, DataBrowserItemID item,
                                                                               DataBrowserPropertyID property,
                                                                               const Rect* cell, Point start,
                                                                               EventModifiers)
{
    MapCategoryToMarkerDialog* d = CategoryDialogOf(browser);
    const long c = static_cast<long>(item) - 1;
    // Every path returns kDataBrowserStopTracking: the whole click, with its menu or picker, is
    // handled inside this call, and the browser has nothing left to follow.
    if (!d || !cell || !d->categories || c < 0 || c >= d->CategoryCount()) return kDataBrowserStopTracking;
    PortScope portScope(d->windowPort);
    Rect at = *cell;
    if (property == kSizeColumn) {
        if (d->On(kKeepSizes) || !d->sizeMenu) return kDataBrowserStopTracking;
        // The button is drawn pressed while the menu is open and released again below, with the
        // new text if the step has changed.
        d->DrawSizeCell(c, *cell, true);
        Point where = {static_cast<int32_t>(cell->top), static_cast<int32_t>(cell->left)};
        LocalToGlobal(&where);
        // The menu opens with the current step's entry under the mouse. The low word of the answer
        // is the entry, 0 if none was chosen. From step 0 it opens at entry 11, and choosing entry
        // 14 stores step 3, shown as 130%.
        const int32_t chosen = bx_PopUpMenuSelect(d->sizeMenu, static_cast<short>(where.v), static_cast<short>(where.h),
                                                  static_cast<short>(d->CategorySizeStep(c) + kStepOffset)) & 0xFFFF;
        if (chosen > 0)
            if (int16_t* sizes = d->categories->GetPointerToSymbolISizenFirstOccurenceList())
                sizes[c] = static_cast<int16_t>(chosen - kStepOffset);
        d->DrawSizeCell(c, *cell, false);
    } else if (property == kMarkerColumn) {
        const int16_t middle = static_cast<int16_t>((cell->top + cell->bottom) / 2);
        // The click is measured from the cell's left edge, in the same places where DrawMarkerCell
        // draws: the swatch takes 5 to 13, the marker 23 to 38 and up to 7 above or below the
        // middle. Moving the drawing means changing these numbers too.
        const int16_t x = static_cast<int16_t>(start.h - cell->left);
        const bool onSwatch = x >= 5 && x < 14;
        const bool onMarker = x >= 23 && x <= 38 && start.v >= middle - 7 && start.v <= middle + 7;
        if (onSwatch && !d->On(kKeepColours) && TheGlobalApplicationClass) {
            RGBColor* palette = TheApplicationColourPalettes()->GetPointerToViewersMarkerColorPalette();
            RGBColor* own = d->categories->GetPointerToColorWeCanModify(c);
            if (palette && own) {
                // The picker works with palette indexes while a category keeps a colour, so the
                // nearest palette entry is found first and serves as the starting choice.
                const int index = TheApplicationColourPalettes()->FindBestMatchInProvidedColorPalette(own, palette);
                const int chosen = d->SelectNewColorForCategory(&at, index, palette);
                // The index is checked against the palette's 256 entries before it is used.
                if (chosen >= 0 && chosen < 256) *own = palette[chosen];
            }
        } else if (onMarker && !d->On(kKeepMarkers)) {
            if (uint16_t* markers = d->categories->GetPointerToSymbolInFirstOccurenceList())
                markers[c] = static_cast<uint16_t>(d->SelectNewMarkerForCategory(&at, markers[c]));
        }
    }
    Rect dirty = *cell;
    // Negative insets enlarge the rectangle by 4 on each side, so the redraw also covers what
    // reaches a little beyond the cell.
    InsetRect(&dirty, -4, -4);
    InvalWindowRect(d->platformWindow, &dirty);
    return kDataBrowserStopTracking;
}

int MapCategoryToMarkerDialog::SelectNewColorForCategory(Rect* cell, int index, RGBColor* palette)
{
    if (!cell || !palette) return index;
    Point corner = {static_cast<int32_t>(cell->bottom), static_cast<int32_t>(cell->left + 5)};
    LocalToGlobal(&corner);
    // The variable carries the starting index in and tells afterwards whether the picker can be
    // used. When it is 0 after construction, the loop is not run and the old index is returned.
    long status = index;
    auto* picker = new (std::nothrow) ColorPaletteSelection(0, corner, palette, &status);
    if (!picker) return index;
    // The window's collapse box is taken away while the picker's own event loop runs and put back
    // afterwards. The return for a missing picker comes before this line, so the attribute is not
    // left cleared.
    ChangeWindowAttributes(platformWindow, 0, kWindowCollapseBoxAttribute);
    if (status) picker->ModalMainEventLoop();
    // The choice has to be read before the picker is deleted.
    const long chosen = status ? picker->GetSelectedColorNum() : index;
    delete picker;
    ChangeWindowAttributes(platformWindow, kWindowCollapseBoxAttribute, 0);
    return static_cast<int>(chosen);
}

int MapCategoryToMarkerDialog::SelectNewMarkerForCategory(Rect* cell, int marker)
{
    if (!cell) return marker;
    // The picker opens at the cell's lower edge, 23 in from the left, under the marker; the colour
    // picker uses 5, under the swatch. The rest runs as in SelectNewColorForCategory, with the old
    // marker as the answer when no picker can be shown.
    Point corner = {static_cast<int32_t>(cell->bottom), static_cast<int32_t>(cell->left + 23)};
    LocalToGlobal(&corner);
    long status = marker;
    auto* picker = new (std::nothrow) MarkerPaletteSelection(corner, &status);
    if (!picker) return marker;
    ChangeWindowAttributes(platformWindow, 0, kWindowCollapseBoxAttribute);
    if (status) picker->ModalMainEventLoop();
    const long chosen = status ? picker->GetSelectedMarkerNum() : marker;
    delete picker;
    ChangeWindowAttributes(platformWindow, kWindowCollapseBoxAttribute, 0);
    return static_cast<int>(chosen);
}

// ---- the heading -----------------------------------------------------------------------------

void MapCategoryToMarkerDialog::MyUserPaneDrawProc1(ControlRef control, ControlPartCode)
{
    if (auto* d = control ? reinterpret_cast<MapCategoryToMarkerDialog*>(GetControlReference(control)) : nullptr)
        d->DrawHeaderWell(control);
}

void MapCategoryToMarkerDialog::DrawHeaderWell(ControlRef pane)
{
    Rect bounds;
    GetControlBounds(pane, &bounds);
    DrawThemeGenericWell(&bounds, kThemeStateActive, true);
    Rect inside = bounds;
    InsetRect(&inside, 2, 1);
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0};
    // PaintRect fills with the port's foreground colour, so white is set just for the inside of
    // the well and black is put back before the text is drawn.
    RGBForeColor(&white);
    PaintRect(&inside);
    RGBForeColor(&black);
    Rect text = inside;
    text.top += 3;
    text.bottom += 1;
    if (CFStringRef s = CFStringCreateWithCString(nullptr, "Map Categories to Markers", kCFStringEncodingUTF8)) {
        DrawThemeTextBox(s, kThemeViewsFont, kThemeStateActive, false, &text, teCenter, nullptr);
        CFRelease(s);
    }
}

// ---- hits --------------------------------------------------------------------------------------

int MapCategoryToMarkerDialog::ApplyItemHit(short item)
{
    if (!dialogRecord) return item;
    PortScope portScope(windowPort);
    // Selection and size step are read once, before the item is handled, so each case below works
    // on the same set of categories.
    const std::vector<long> selected = SelectedCategories();
    const int step = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kCategorySizeItem) - kStepOffset;
    RGBColor* palette = TheGlobalApplicationClass ? TheApplicationColourPalettes()->GetPointerToViewersMarkerColorPalette() : nullptr;
    uint16_t* markers = categories ? categories->GetPointerToSymbolInFirstOccurenceList() : nullptr;
    int16_t* sizes = categories ? categories->GetPointerToSymbolISizenFirstOccurenceList() : nullptr;
    // Without categories this gives null, and the loops test the pointer before they write through
    // it.
    auto colourOf = [this](long c) { return categories ? categories->GetPointerToColorWeCanModify(c) : nullptr; };
    switch (item) {
    case 1:
        // The "keep" boxes are turned round for the view: a ticked box passes 0, and that property
        // is not to be written. This is where the edited categories reach the worksheet; until
        // then they are held in this dialog.
        if (view && categories)
            view->SetObjectMarkersAccordingToTheDefinedObject(categories, On(kKeepColours) ? 0 : 1, On(kKeepMarkers) ? 0 : 1,
                                                              On(kKeepSizes) ? 0 : 1);
        break;
    case kCategoryColourItem:
        for (long c : selected)
            if (RGBColor* own = colourOf(c)) *own = currentColour;
        break;
    case kCategoryMarkerItem:
        // The picker opens at the hit when the press ran no live action.
        HandleDialogItemBevelButtonAsMarkerSelPallette(UDialogUtils::GetItemControlHandle(dialogRecord, kCategoryMarkerItem));
        // markerNumber is read after the picker has been given its chance, so the categories get
        // the marker chosen in this same hit.
        for (long c : selected)
            if (markers) markers[c] = static_cast<uint16_t>(markerNumber);
        break;
    case kCategorySizeItem:
        for (long c : selected)
            if (sizes) sizes[c] = static_cast<int16_t>(step);
        break;
    case kSequenceItem: {
        // From the current marker on: the valid numbers in turn, from 1175 on to 0, from an
        // invalid number below 1000 on to 1000.
        long m = markerNumber;
        long j = 0;
        for (long c : selected) {
            long assigned = 0;
            // Started at 1175, three selected categories get 1175, 0 and 1: 1176 is not valid and
            // lies above 999, so 0 is given and the count goes on from 1.
            if (IsThisAValidSymbolNum(m)) {
                assigned = m;
                m = m + 1;
            } else if (m > 999) {
                assigned = 0;
                m = 1;
            } else {
                assigned = 1000;
                m = 1001;
            }
            if (markers) markers[c] = static_cast<uint16_t>(assigned);
            // With shift held, colours are taken from the palette by position among the selected
            // categories, not by category number: the first gets entry 0, and the 257th starts
            // again at 0. Without shift, or without a palette, they all get the current colour.
            if (RGBColor* own = colourOf(c)) *own = shiftHeld && palette ? palette[j % 256] : currentColour;
            if (sizes) sizes[c] = static_cast<int16_t>(step);
            ++j;
        }
        break;
    }
    case kKeepColours:
    case kKeepMarkers:
    case kKeepSizes:
        // Ticking a box does not discard the edits. It changes how the cells are drawn and what OK
        // writes, and unticking it brings the edited values back.
        UDialogUtils::ToggleCheckBox(dialogRecord, item);
        break;
    default:
        break;
    }
    // After these items the rows are built again, so the cells show the new values or the grey of
    // a "keep" box, with the selection kept.
    if (item == kCategoryColourItem || item == kCategoryMarkerItem || item == kCategorySizeItem || item == kSequenceItem || item == kKeepColours ||
        item == kKeepMarkers || item == kKeepSizes)
        RefillTheList();
    // The hit is recorded before the check below, so WhatButtonWasClicked answers 1 even when OK
    // is turned down and 0 is returned.
    lastItemHit = item;
    if (item == 1 && On(kKeepColours) && On(kKeepMarkers) && On(kKeepSizes)) {
        AlertTheUserWithThisMessage("All marker property checkboxes are set to leave properties unchanged",
                                    "Either click Cancel or uncheck at least one checkbox");
        return 0;   // the sheet stays and the worksheet is not told
    }
    return item;
}

void MapCategoryToMarkerDialog::HandleClick(EventRecord& event)
{
    // The key is noted before the click is passed on, so that the sequence item, handled in
    // ApplyItemHit, finds its state for this click.
    shiftHeld = (event.modifiers & shiftKey) != 0;
    AttributeDialogBase::HandleClick(event);
    // A click in the list can change the selection, so the buttons that depend on it are brought
    // up to date afterwards.
    EnableTheButtons();
}

void MapCategoryToMarkerDialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    if (!platformWindow || !list) return;
    Point mouse;
    GetMouse(&mouse);
    Rect port{};
    GetWindowPortBounds(platformWindow, &port);
    // The list scrolls wherever the mouse is within the window and need not be under it.
    if (PtInRect(mouse, &port)) ScrollTheDataBrowser(list, delta, 0);
}

void MapCategoryToMarkerDialog::AdjustMenus()
{
    // Without an application object the Edit menu is looked up under the number 130.
    short file = 0, edit = 130;
    if (TheGlobalApplicationClass) TheApplicationMenus()->GetFileMenuAndEditMenuID(&file, &edit);
    MenuRef menu = GetMenuHandle(edit);
    if (!menu) return;
    // Entry 0 stands for the menu as a whole, so the Edit menu itself is disabled along with the
    // entries named.
    for (int entry : {0, 1, 3, 4, 5, 6, 7, 9}) DisableMenuItem(menu, static_cast<MenuItemIndex>(entry));
}
