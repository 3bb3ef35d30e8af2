// The symbol page: the glyph table in a two-column list, edited in place.
#include "prefs/symbols/UnicodeSymbolPalette.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/TextEncodings.h"
#include "platform/core/System.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/dialogs/Dialogs.h"

#include <cstdio>

namespace {

// The constructor stores the page in the list's reference and the destructor sets it back to 0. A
// null browser or a cleared reference gives null, which the data and notification callbacks test
// before they call into the page.
UnicodeSymbolPaletteTemplate* DialogOf(ControlRef browser)
{
    return browser ? reinterpret_cast<UnicodeSymbolPaletteTemplate*>(GetControlReference(browser)) : nullptr;
}

OSStatus SymbolItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                        DataBrowserItemDataRef data, Boolean setValue)
{
    UnicodeSymbolPaletteTemplate* dialog = DialogOf(browser);
    return dialog ? dialog->ItemData(item, property, data, setValue) : errDataBrowserPropertyNotSupported;
}

// Both columns sort in slot order.
Boolean SymbolItemCompare(ControlRef, DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID)
{
    // Item IDs are slot numbers plus one, so comparing them gives slot order. The property is
    // ignored: a sort by either column leaves the rows in the same order.
    return a < b;
}

void SymbolItemNotification(ControlRef browser, DataBrowserItemID item, DataBrowserItemNotification message)
{
    if (UnicodeSymbolPaletteTemplate* dialog = DialogOf(browser)) dialog->ItemNotification(item, message);
}

// Both columns hold text and take part in the selection. The extra flags are the only difference
// in behaviour: the glyph column passes the editable flag, the number column 0.
void AddColumn(ControlRef list, DataBrowserPropertyID property, const char* title, uint16_t minimum,
               uint16_t maximum, DataBrowserPropertyFlags extra)
{
    DataBrowserListViewColumnDesc column = {};
    column.propertyDesc.propertyID = property;
    column.propertyDesc.propertyType = kDataBrowserTextType;
    column.propertyDesc.propertyFlags = kDataBrowserListViewSelectionColumn | kDataBrowserListViewDefaultColumnFlags | extra;
    column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
    column.headerBtnDesc.minimumWidth = minimum;
    column.headerBtnDesc.maximumWidth = maximum;
    column.headerBtnDesc.titleOffset = 0;
    column.headerBtnDesc.titleString = PlatformConstantCFString(title);
    column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
    column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask;
    column.headerBtnDesc.btnFontStyle.font = kThemeViewsFont;
    AddDataBrowserListViewColumn(list, &column, kDataBrowserListViewAppendColumn);
}

} // namespace

// When the base class made no dialog, or the list cannot be created, theList stays null and the
// methods that use the list do nothing with it. The list shows blank glyph cells until
// ProvideStringRefTable gives it a table.
UnicodeSymbolPaletteTemplate::UnicodeSymbolPaletteTemplate(BaseWindow* parent, char* title)
    : BaseDialog(kUnicodeSymbolPaletteDialogID, parent)
{
    if (!dialogRecord) return;
    PortScope port(windowPort);
    SetWindowTitle(title ? title : "");
    SetWindowType(kWindowTypeMovableModal);
    Rect bounds, ok;
    GetPortBounds(windowPort, &bounds);
    UDialogUtils::GetItemRect(dialogRecord, 1, &ok);
    // The list fills the window from the top of the port to 12 pixels above the OK button: with
    // OK's top at 300 it ends at 288.
    bounds.bottom = ok.top - 12;
    if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, &theList) != noErr || !theList) {
        theList = nullptr;
        return;
    }
    // The reference must be set before the callbacks are installed and the rows are added, because
    // each callback finds its page through it.
    SetControlReference(theList, reinterpret_cast<SRefCon>(this));
    DataBrowserCallbacks callbacks;
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = NewDataBrowserItemDataUPP(SymbolItemData);
    callbacks.u.v1.itemCompareCallback = NewDataBrowserItemCompareUPP(SymbolItemCompare);
    callbacks.u.v1.itemNotificationCallback = NewDataBrowserItemNotificationUPP(SymbolItemNotification);
    SetDataBrowserCallbacks(theList, &callbacks);
    AddColumn(theList, kUnicodeSymbolNumberColumn, "Symbol no:", 100, 120, 0);
    AddColumn(theList, kUnicodeSymbolGlyphColumn, "Glyph", 80, 90, kDataBrowserPropertyIsEditable);
    {
        DialogKindScope kind(platformWindow);
        // The list goes in after item 1, so OK keeps the number 1 that the default item,
        // HandleItemHit and the enabling calls use.
        InsertDialogItem(dialogRecord, 1, kControlDialogItem, reinterpret_cast<Handle>(theList), &bounds);
        SetDialogDefaultItem(dialogRecord, 1);
    }
    // With no ID array the browser numbers the rows from 1, so item n shows slot n - 1 and the
    // last row, 176, shows slot 175.
    AddDataBrowserItems(theList, kDataBrowserNoItem, GlobalApplicationClass::kNumberOfUnicodeSymbols, nullptr,
                        kDataBrowserItemNoProperty);
    SetDataBrowserSortProperty(theList, kUnicodeSymbolNumberColumn);
    if (SetKeyboardFocus(platformWindow, theList, kControlFocusNextPart) != noErr) SendCharMessage("failed to focus db");
    UDialogUtils::EnableDialogItem(dialogRecord, 1, true);
}

UnicodeSymbolPaletteTemplate::~UnicodeSymbolPaletteTemplate()
{
    // An open edit ends first; from here on the list's callbacks answer nothing.
    TerminateOpenEditSesssion();
    // The base class is destroyed after this body. The flag turns away calls to ItemData and
    // ItemNotification, and the zero reference stops a late callback in DialogOf, before it can
    // touch a page that is partly gone.
    closing = 1;
    if (theList) SetControlReference(theList, 0);
}

// The page keeps the pointer, not a copy: edits go straight into the caller's table, which must
// outlive the page. Zero items with a null array means all rows, so the whole glyph column is
// refreshed.
void UnicodeSymbolPaletteTemplate::ProvideStringRefTable(CFStringRef* table)
{
    glyphs = table;
    if (theList) UpdateDataBrowserItems(theList, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty,
                                        kUnicodeSymbolGlyphColumn);
}

void UnicodeSymbolPaletteTemplate::HandleItemHit(short item)
{
    // OK is only reported to the parent, which decides what follows; a page without a parent
    // ignores it.
    if (item == 1 && parentWindow) parentWindow->MovableModalDialogWasHit(1);
}

void UnicodeSymbolPaletteTemplate::HandleClick(EventRecord& event)
{
    BaseDialog::HandleClick(event);
}

void UnicodeSymbolPaletteTemplate::TerminateOpenEditSesssion()
{
    // Asking to edit no item closes the open cell. The edit-stopped notification is what enables
    // OK again, so in the destructor this has to run before closing is set.
    if (theList && editSession) SetDataBrowserEditItem(theList, kDataBrowserNoItem, kDataBrowserItemNoProperty);
    editSession = 0;
}

void UnicodeSymbolPaletteTemplate::NumberText(DataBrowserItemID item, char* text, size_t size)
{
    // Three digits is a minimum width: item 7 gives "No: 007" and item 176 "No: 176". A text
    // longer than the buffer is cut, with its NUL kept.
    std::snprintf(text, size, "No: %03u", static_cast<unsigned>(item));
}

// The browser calls this in both directions: with setValue it hands over a typed text, without it
// it asks for a cell's text or for a property of the row. The unsupported answer leaves a property
// to the browser's default.
OSStatus UnicodeSymbolPaletteTemplate::ItemData(DataBrowserItemID item, DataBrowserPropertyID property,
                                                DataBrowserItemDataRef data, Boolean setValue)
{
    if (closing) return errDataBrowserPropertyNotSupported;
    // Item IDs count from 1, so both ends are tested before item - 1 is used as an index.
    const bool valid = item >= 1 && item <= (DataBrowserItemID)GlobalApplicationClass::kNumberOfUnicodeSymbols;
    if (setValue) {
        if (property != kUnicodeSymbolGlyphColumn || !valid) return errDataBrowserPropertyNotSupported;
        CFStringRef text = nullptr;
        if (GetDataBrowserItemDataText(data, &text) != noErr || !text) {
            SendCharMessage("@ symbol page: no text");
            return noErr;
        }
        // The result is dropped: a refused text also answers noErr, and the slot simply keeps its
        // old glyph. The text was handed over as our reference, so it is released whether the
        // glyph was taken or not.
        TakeTheTypedGlyph(item, text);
        CFRelease(text);
        return noErr;
    }
    switch (property) {
    case kUnicodeSymbolNumberColumn: {
        char text[32];
        NumberText(item, text, sizeof text);
        CFStringRef shown = CFStringCreateWithCString(nullptr, text, kCFStringEncodingUTF8);
        if (shown) {
            SetDataBrowserItemDataText(data, shown);
            CFRelease(shown);
        }
        return noErr;
    }
    case kUnicodeSymbolGlyphColumn:
        // A missing table or an empty slot leaves the cell without text and is no error.
        if (valid && glyphs && glyphs[item - 1]) SetDataBrowserItemDataText(data, glyphs[item - 1]);
        return noErr;
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty:
        return SetDataBrowserItemDataBooleanValue(data, true);
    case kDataBrowserItemIsEditableProperty: {
        DataBrowserPropertyID column = 0;
        // The property asked about here is editability itself, so the column it concerns has to be
        // read from the item data.
        GetDataBrowserItemDataProperty(data, &column);
        return SetDataBrowserItemDataBooleanValue(data, column == kUnicodeSymbolGlyphColumn);
    }
    case kDataBrowserItemIsContainerProperty:
        return SetDataBrowserItemDataBooleanValue(data, false);
    case kDataBrowserContainerIsSortableProperty: {
        DataBrowserPropertyID sortedBy = 0;
        GetDataBrowserSortProperty(theList, &sortedBy);
        return SetDataBrowserItemDataBooleanValue(data, sortedBy != kUnicodeSymbolGlyphColumn);
    }
    default:
        return errDataBrowserPropertyNotSupported;
    }
}

int UnicodeSymbolPaletteTemplate::TakeTheTypedGlyph(DataBrowserItemID item, CFStringRef text)
{
    // A missing table or an item outside the slots is refused without a beep; the beep is kept for
    // what the user typed.
    if (!glyphs || item < 1 || item > (DataBrowserItemID)GlobalApplicationClass::kNumberOfUnicodeSymbols) return 0;
    // One UTF-16 unit: a second character, none, or a character outside the Basic
    // Multilingual Plane is refused.
    if (!text || CFStringGetLength(text) != 1) {
        SysBeep(1);
        return 0;
    }
    char utf8[64];
    // The converted text is not used further; the conversion is the test. Saving the repository
    // converts each glyph with the same encoding and buffer size and stops at the first that
    // fails, so such a glyph must not enter the table.
    if (!Bx_GetCStringFromCFString(text, utf8, (long)sizeof utf8, kCFStringEncodingUTF8)) return 0;
    // The table owns one reference per slot, and the caller releases its own text, hence the copy.
    // It is made before the old glyph is released, so a failed copy leaves the slot as it was.
    // Item 5 replaces glyphs[4].
    CFStringRef copy = CFStringCreateCopy(nullptr, text);
    if (!copy) return 0;
    if (glyphs[item - 1]) CFRelease(glyphs[item - 1]);
    glyphs[item - 1] = copy;
    return 1;
}

void UnicodeSymbolPaletteTemplate::ItemNotification(DataBrowserItemID, DataBrowserItemNotification message)
{
    // Start and stop mirror each other: the flag answers AnyOpenEditSession, and OK follows it so
    // that the page is not confirmed with a cell still open.
    if (closing || !dialogRecord) return;
    if (message == kDataBrowserEditStarted) {
        editSession = 1;
        UDialogUtils::EnableDialogItem(dialogRecord, 1, false);
    } else if (message == kDataBrowserEditStopped) {
        editSession = 0;
        UDialogUtils::EnableDialogItem(dialogRecord, 1, true);
    }
}
