// The page list and the page fades of the preference windows.
#include "prefs/windows/PreferencePageList.h"

#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "platform/core/CFString.h"
#include "platform/windows/Windows.h"
#include "prefs/windows/MainTarnoPreferencesEngine.h"

namespace {
constexpr int kRowHeight = 36;
} // namespace

// Builds the list step by step and returns it complete or not at all: once the control exists, a
// failed embedding or column disposes of it before null is returned. The list starts empty;
// AddPreferencePageItems fills it.
ControlRef MakePreferencePageList(WindowRef window, ControlRef placard, const Rect& bounds, void* reference,
                                  const DataBrowserCallbacks& callbacks, const PreferencePageListLook& look)
{
    ControlRef list = nullptr;
    if (CreateDataBrowserControl(window, &bounds, kDataBrowserListView, &list) != noErr || !list) {
        if (TheGlobalApplicationClass) TheApplicationMenus()->DeleteEmergencyMemory();
        if (CreateDataBrowserControl(window, &bounds, kDataBrowserListView, &list) != noErr || !list) return nullptr;
    }
    const Boolean frame = false;
    SetControlData(list, kControlEntireControl, kControlDataBrowserIncludesFrameAndFocusTag, sizeof frame, &frame);
    if (EmbedControl(list, placard) != noErr) {
        SendCharMessage("Failed to embed");
        DisposeControl(list);
        return nullptr;
    }
    // Set before the callbacks are installed, because they find their window through this
    // reference.
    SetControlReference(list, reinterpret_cast<SRefCon>(reference));
    SetFrameAndFocusAndAdornmentsForDataBrowserWithoutFinderHilite(list, 0);
    SetDataBrowserCallbacks(list, &callbacks);
    SetDataBrowserHasScrollBars(list, false, true);

    DataBrowserListViewColumnDesc column = {};
    // The data callback receives this ID as its property, which is how it recognises a request for
    // a row's text and icon.
    column.propertyDesc.propertyID = kPreferencePageColumn;
    column.propertyDesc.propertyType = kDataBrowserIconAndTextType;
    column.propertyDesc.propertyFlags = kDataBrowserListViewSelectionColumn;
    column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
    // Equal minimum and maximum widths keep the user from resizing the column.
    column.headerBtnDesc.minimumWidth = static_cast<UInt16>(look.headerWidth);
    column.headerBtnDesc.maximumWidth = static_cast<UInt16>(look.headerWidth);
    column.headerBtnDesc.titleOffset = static_cast<SInt16>(look.titleOffset);
    column.headerBtnDesc.titleString = look.title;
    column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
    column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask;
    column.headerBtnDesc.btnFontStyle.font = kThemeViewsFont;
    if (AddDataBrowserListViewColumn(list, &column, kDataBrowserListViewAppendColumn) != noErr) {
        DisposeControl(list);
        return nullptr;
    }
    SetDataBrowserTableViewRowHeight(list, kRowHeight);
    // Has to follow the adding of the column, since it names that column as the one with the
    // disclosure triangles.
    SetDataBrowserListViewDisclosureColumn(list, kPreferencePageColumn, true);
    SetDataBrowserSortOrder(list, kDataBrowserOrderIncreasing);
    return list;
}

void AddPreferencePageItems(ControlRef list, DataBrowserItemID container, DataBrowserItemID first,
                            DataBrowserItemID last, bool oneByOne)
{
    // Item 0 means "no item" to the data browser, so it cannot be added as a row. A reversed range
    // adds nothing.
    if (!list || first == 0 || last < first) return;
    if (!oneByOne) {
        DataBrowserItemID items[64];
        ItemCount n = 0;
        // Items 20 to 32 become 13 entries in one call. The array caps a joint addition at 64
        // items; a longer range would lose its tail.
        for (DataBrowserItemID i = first; i <= last && n < 64; ++i) items[n++] = i;
        AddDataBrowserItems(list, container, n, items, kDataBrowserItemNoProperty);
        return;
    }
    for (DataBrowserItemID i = first; i <= last; ++i) AddDataBrowserItems(list, container, 1, &i, kDataBrowserItemNoProperty);
}

// With items 5 and 9 selected the result is 4. Index 0 is a real page, item 1, so "none" has to be
// -1.
long FirstSelectedPreferencePage(ControlRef list, DataBrowserItemID last)
{
    if (!list) return -1;
    for (DataBrowserItemID item = 1; item <= last; ++item)
        if (IsDataBrowserItemSelected(list, item)) return static_cast<long>(item) - 1;
    return -1;
}

OSStatus SetPreferencePageRowData(DataBrowserItemDataRef data, const char* text, int icon)
{
    // Null text becomes an empty string. The string created here is released below, once the row
    // has been given it.
    CFStringRef shown = CFStringCreateWithCString(nullptr, text ? text : "", kCFStringEncodingUTF8);
    const OSStatus status = SetDataBrowserItemDataText(data, shown);
    if (shown) CFRelease(shown);
    // A missing icon shows the text alone.
    if (TheGlobalApplicationClass)
        if (IconRef image = TheApplicationDrawingResources()->GetIconRef(icon)) SetDataBrowserItemDataIcon(data, image);
    // Only the text's status is reported; a failure to set the icon goes unnoticed by the caller.
    return status;
}

void PlaceThePageBesideTheWindow(WindowRef window, BaseWindow* page)
{
    WindowRef pageWindow = page ? page->GetWindowPtr() : nullptr;
    if (!window || !pageWindow) return;
    Rect content;
    GetWindowBounds(window, kWindowContentRgn, &content);
    // Content bounds are in screen coordinates: a right edge of 700 and a top of 100 put the page
    // at 701, 100.
    MoveWindow(pageWindow, content.right + 1, content.top, true);
    SetWindowModality(pageWindow, kWindowModalityNone, nullptr);
}

void FadeThePageIn(BaseWindow* page)
{
    if (!page || !page->GetWindowPtr()) return;
    // Set before the window is shown, or the page would flash up opaque. Step 1 then gives 0.05
    // and step 24 gives 0.97; step 25 would be 1.01 and is capped at 1.0.
    page->SetWindowAlpha(0.01f);
    ShowWindow(page->GetWindowPtr());
    for (int step = 1; step <= kPreferenceFadeSteps; ++step) page->SetWindowAlpha(PreferencesFadeInAlpha(step));
}

void FadeThePageOut(BaseWindow* page)
{
    if (!page) return;
    // Runs from 0.96 through 0.04 at step 24 to 0. The window is then invisible but still shown,
    // so hiding or deleting it is left to the caller.
    for (int step = 1; step <= kPreferenceFadeSteps; ++step) page->SetWindowAlpha(PreferencesFadeOutAlpha(step));
}
