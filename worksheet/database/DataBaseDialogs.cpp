// The folder variables dialog and the database information sheet.
#include "worksheet/database/DataBaseDialogs.h"

#include "app/application/ApplicationControlFonts.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/text/LabelTextCodes.h"
#include "model/database/BXDataBaseNode.h"
#include "platform/appearance/Appearance.h"
#include "platform/draw/Fonts.h"

#include <vector>

namespace {
// BuildTheList stores the dialog's address as the list's control reference; the static callbacks
// get back to their object through it. A null browser, or a list whose reference is not set, gives
// null, which callers must test.
DataBaseNameListDialog* DialogOf(ControlRef browser)
{
    return browser ? reinterpret_cast<DataBaseNameListDialog*>(GetControlReference(browser)) : nullptr;
}

// The text must be valid UTF-8: when no string can be made from it, nothing is drawn. With wrap
// false the text stays on one line.
void DrawPaneText(const std::string& text, const Rect& box, bool wrap)
{
    CFStringRef string = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
    if (!string) return;
    DrawThemeTextBox(string, kThemeViewsFont, kThemeStateActive, wrap, &box, teFlushLeft, nullptr);
    CFRelease(string);
}

// The well of a pane and its inside painted in the background colour; answers the pane.
Rect DrawWell(DialogRef dialog, short item)
{
    Rect pane = {0, 0, 0, 0};
    DialogItemType type = 0;
    Handle handle = nullptr;
    GetDialogItem(dialog, item, &type, &handle, &pane);
    DrawThemeGenericWell(&pane, kThemeStateActive, false);
    // The fill is inset by 1 pixel above and below and 2 at the sides, so the edge of the well
    // just drawn is not painted over.
    Rect inside = {static_cast<short>(pane.top + 1), static_cast<short>(pane.left + 2),
                   static_cast<short>(pane.bottom - 1), static_cast<short>(pane.right - 2)};
    RGBColor white = {65535, 65535, 65535};
    RGBForeColor(&white);
    PaintRect(&inside);
    // The port's fore colour is left black, not put back to what it was before the call.
    RGBColor black = {0, 0, 0};
    RGBForeColor(&black);
    return pane;
}
} // namespace

// A dialog whose platform window was not made stays a bare object; the derived constructors repeat
// this test before they build a list.
DataBaseNameListDialog::DataBaseNameListDialog(short dialogID, BaseWindow* parent, const char* title,
                                               DataBrowserPropertyID column, int sorted)
    : BaseDialog(dialogID, parent), property(column), sortedByName(sorted)
{
    if (!platformWindow) return;
    SetWindowTitle(title ? title : "");
    SetWindowType(kWindowTypeMovableModal);
}

// Makes the one-column list and puts it into the dialog's item list behind item "after". It takes
// the number after + 1, so items up to "after" keep theirs. Answers 1 when the list is in place,
// else 0 with no list left behind.
int DataBaseNameListDialog::BuildTheList(int gap, short after, uint16_t minimum, uint16_t maximum)
{
    if (!dialogRecord) return 0;
    DialogKindScope kind(platformWindow);
    PortScope port(windowPort);
    Rect one, two;
    DialogItemType type = 0;
    Handle handle = nullptr;
    GetDialogItem(dialogRecord, 1, &type, &handle, &one);
    GetDialogItem(dialogRecord, 2, &type, &handle, &two);
    // The list fills the space between items 2 and 1: its left edge comes from item 2, its right
    // edge from item 1. With item 2 ending at 40, a gap of 12 and item 1 starting at 300, it runs
    // from 52 to 288.
    Rect bounds = {static_cast<short>(two.bottom + gap), two.left, static_cast<short>(one.top - 12), one.right};
    if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, &list) != noErr || !list) return 0;
    // Set before the callbacks are installed, since each of them finds its dialog through this
    // reference.
    SetControlReference(list, reinterpret_cast<SRefCon>(this));
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = ItemData;
    callbacks.u.v1.itemCompareCallback = Compare;
    callbacks.u.v1.itemNotificationCallback = Notification;
    SetDataBrowserCallbacks(list, &callbacks);
    DataBrowserListViewColumnDesc column = {};
    column.propertyDesc.propertyID = property;
    column.propertyDesc.propertyType = kDataBrowserTextType;
    column.propertyDesc.propertyFlags =
        kDataBrowserListViewSelectionColumn | kDataBrowserListViewMovableColumn | kDataBrowserListViewSortableColumn;
    column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
    column.headerBtnDesc.minimumWidth = minimum;
    column.headerBtnDesc.maximumWidth = maximum;
    column.headerBtnDesc.titleOffset = 10;
    column.headerBtnDesc.titleString = CFStringCreateWithCString(nullptr, "Variable", kCFStringEncodingUTF8);
    column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
    column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask;
    column.headerBtnDesc.btnFontStyle.font = kThemeViewsFont;
    const bool added = AddDataBrowserListViewColumn(list, &column, kDataBrowserListViewAppendColumn) == noErr;
    if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
    SetDataBrowserTableViewNamedColumnWidth(list, property, static_cast<uint16_t>(bounds.right - bounds.left - 20));
    // A column that could not be added skips the insertion. Either failure disposes of the control
    // here, and the null list makes a later FillTheList add no rows.
    if (!added || InsertDialogItem(dialogRecord, after, kControlDialogItem, reinterpret_cast<Handle>(list), &bounds) !=
                      noErr) {
        DisposeControl(list);
        list = nullptr;
        return 0;
    }
    // The name order exists only in the information sheet: the folder's list keeps the
    // order its names arrived in, and no comparison reaches a sort.
    if (sortedByName) {
        SetDataBrowserSortProperty(list, property);
        SetDataBrowserSortOrder(list, kDataBrowserOrderIncreasing);
    }
    return 1;
}

// Keeps the pointer, not a copy: rows fetch their text through it whenever the browser asks, so
// the names must outlive the shown list. It is stored before the tests, so the variable count of
// the information sheet is right even without a list control.
void DataBaseNameListDialog::FillTheList(SearchableBxNamedObjectList* list_)
{
    names = list_;
    if (!list || !names || names->Howmany() <= 0) return;
    std::vector<DataBrowserItemID> ids(static_cast<size_t>(names->Howmany()));
    // Row IDs are the name's position plus 1, because 0 is kDataBrowserNoItem: three names give
    // rows 1, 2 and 3.
    for (size_t k = 0; k < ids.size(); ++k) ids[k] = static_cast<DataBrowserItemID>(k + 1);
    AddDataBrowserItems(list, kDataBrowserNoItem, ids.size(), ids.data(), kDataBrowserItemNoProperty);
}

// Turns a row ID back into a position, so row 1 reads name 0. Without a list, a valid ID or a
// text, it answers a fixed fallback, so callers never handle null.
std::string DataBaseNameListDialog::NameOfRow(DataBrowserItemID item)
{
    const char* name = names && item > 0 ? names->GetPointerToTextAbsolutePos(static_cast<long>(item) - 1) : nullptr;
    return name ? name : "puooe";
}

OSStatus DataBaseNameListDialog::ItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                          DataBrowserItemDataRef data, Boolean set)
{
    DataBaseNameListDialog* d = DialogOf(browser);
    // The cells are read-only: a request to set is refused, as is any property but the dialog's
    // own column.
    if (!d || set || property != d->property) return errDataBrowserPropertyNotSupported;
    const std::string text = d->NameOfRow(item);
    CFStringRef string = CFStringCreateWithCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
    if (!string) return noErr;
    SetDataBrowserItemDataText(data, string);
    CFRelease(string);
    return noErr;
}

Boolean DataBaseNameListDialog::Compare(ControlRef browser, DataBrowserItemID a, DataBrowserItemID b,
                                        DataBrowserPropertyID)
{
    DataBaseNameListDialog* d = DialogOf(browser);
    // Without name sorting, ID order is the order the names arrived in.
    if (!d || !d->sortedByName) return a < b;
    return strcmpUpper(d->NameOfRow(a).c_str(), d->NameOfRow(b).c_str()) < 0;
}

// ---- the folder variables dialog -----------------------------------------------------------------

DataBaseContainerVarDia::DataBaseContainerVarDia(BaseWindow* parent, char* title)
    : DataBaseNameListDialog(kFolderVariablesDialogID, parent, title, 'VLDi', 0)
{
    if (!platformWindow) return;
    // The result is not needed: without a list the dialog still opens, and filling it does
    // nothing.
    BuildTheList(12, 2, 100, 250);
}

void DataBaseContainerVarDia::PovidingTheVariableNameList(SearchableBxNamedObjectList* list_) { FillTheList(list_); }

// ---- the information sheet ------------------------------------------------------------------------

InfoDialogForDataBase::InfoDialogForDataBase(BaseWindow* parent, char* title)
    : DataBaseNameListDialog(kDataBaseInformationDialogID, parent, title, 'VLId', 1)
{
    if (!platformWindow) return;
    // Inserting behind item 4 keeps the numbers of items 3 and 4, which the drawing below uses as
    // its two panes.
    if (!BuildTheList(6, 4, 200, 500)) return;
    MakeControlASmallVersion(list);
    if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(list, 8);
}

// The four counts are a snapshot taken at this call, while the database and the names are kept as
// pointers and asked again at each drawing.
void InfoDialogForDataBase::PovidingTheVariableNameList(SearchableBxNamedObjectList* list_, long f, long w, long visible,
                                                        long all, BXDataBaseMainContainer* database)
{
    folders = f;
    worksheets = w;
    visibleRows = visible;
    allRows = all;
    root = database;
    FillTheList(list_);
}

// Tries the path of the database's file first; with no file, no file record or an empty path it
// falls back to the parent window's title, and then to an empty text.
std::string InfoDialogForDataBase::PathText()
{
    if (root && root->HaveYouGotAnAssociatedFile())
        if (FSSpec* spec = root->GetDatabaseFFSpec())
            if (spec->path[0]) return spec->path;
    BaseWindow* parent = GetParentWindow();
    const char* title = parent ? parent->GetPointerToWindowTitle() : nullptr;
    return title ? title : "";
}

// Lines run from 1 to 5; any other number gives an empty text. Without names the variable count is
// 0.
std::string InfoDialogForDataBase::CountLine(int line)
{
    switch (line) {
    case 1: return "Number of folders: " + std::to_string(folders);
    case 2: return "Number of worksheets: " + std::to_string(worksheets);
    case 3: return "Number of variables: " + std::to_string(names ? names->Howmany() : 0);
    case 4: return "Total number of data objects (worksheet rows): " + std::to_string(allRows);
    case 5: return "Number of data objects visible to pipelines using the database: " + std::to_string(visibleRows);
    default: return "";
    }
}

void InfoDialogForDataBase::DrawTheFullPathIfPossible()
{
    Rect pane = DrawWell(dialogRecord, 3);
    Rect box = {static_cast<short>(pane.top + 2), static_cast<short>(pane.left + 4), static_cast<short>(pane.bottom - 2),
                static_cast<short>(pane.right - 4)};
    // Wrapped, so a long path can continue on further lines within the pane.
    DrawPaneText(PathText(), box, true);
}

void InfoDialogForDataBase::DrawTheFileAndFolder()
{
    Rect pane = DrawWell(dialogRecord, 4);
    const int height = 16;
    int top = pane.top + 2;
    // Lines start 20 pixels apart: the first at 2 below the pane's top, the fifth at 82, ending at
    // 98. A sixth line would need a taller item 4 as well as a new case in CountLine.
    for (int line = 1; line <= 5; ++line) {
        Rect box = {static_cast<short>(top), static_cast<short>(pane.left + 6), static_cast<short>(top + height),
                    static_cast<short>(pane.right - 2)};
        DrawPaneText(CountLine(line), box, false);
        top += height + 4;
    }
}

void InfoDialogForDataBase::Update(EventRecord& event)
{
    if (IsUpdateOrDrawBlocked() || !dialogRecord) return;
    // The base class draws first, because the wells paint over their panes and the texts must come
    // last.
    BaseDialog::Update(event);
    PortScope port(windowPort);
    DrawTheFullPathIfPossible();
    DrawTheFileAndFolder();
}
