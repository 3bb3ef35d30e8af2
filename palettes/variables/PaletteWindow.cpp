// The palette's window: construction and emptying, the row table, fitting on the screen
// and re-layout, showing and hiding, activation and drawing, the settings report to the
// front viewer and the enabling of controls.
#include "palettes/variables/NewVariableSelPallette.h"
#include "palettes/stratigraphy/StratigraphyDiaPallette.h"

#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/WindowUtilities.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/System.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/windows/ResizeLimits.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstring>

namespace {

// Heights are indexed by row kind, so their order must follow the row kinds. For browser rows 86
// is only a floor. The re-layout steps down by the same 44, 14, 16 and 22 written as literals, so
// a change here must be made there too.
constexpr int kMinimumRowHeight[] = {86, 44, 14, 16, 22};
constexpr int kMessagePaletteShown = 7;
constexpr int kMessagePaletteHidden = 8;

} // namespace

NewVariableSelPallette::NewVariableSelPallette(int* error, int)
    : BaseNewFloatingPaletteWindow(nullptr, 22, 400, 40, 500)
{
    // The result starts as a failure and becomes 0 on the last line, so the early return below
    // needs no error code of its own. The object still exists after that return, which is why
    // later methods test platformWindow before using it.
    if (error) *error = 1;
    if (!platformWindow) {
        // The window base has logged and alerted; the application goes on without a palette.
        SendCharMessage("BaseNewFloatingPaletteWindow Constructor failed");
        return;
    }
    SetWindowTitle("Variables & Plot Options");
    BXInstallWindowEventHandler(kBxFloatingPaletteEvents);
    PrepareWindowForLiveResize();
    ChangeWindowAttributes(platformWindow, kWindowResizableAttribute, 0);
    // Point holds the vertical part first, so this asks for no minimum height yet and the default
    // width. The height limit follows once the rows are known, in SizeTheWindowToTheRows.
    const Point minimum = {0, kDefaultWidth};
    SetWindowResizeLimits(platformWindow, &minimum, nullptr);
    // A slider's press is the palette's click, tracked by the palette: its action draws the
    // live frames while the thumb moves, and the settings are reported once, at the release.
    SetWindowTracksItsSliders(platformWindow, true);
    // A rectangle of -1 on all sides marks a slot without a value field; RemoveOptionControls puts
    // the same mark back.
    for (Rect& rect : sliderFieldRect) rect = {-1, -1, -1, -1};
    if (error) *error = 0;
}

NewVariableSelPallette::NewVariableSelPallette(int* error) : NewVariableSelPallette(error, 1) {}

NewVariableSelPallette::~NewVariableSelPallette()
{
    // The controls are released while the palette's members still exist, because KillControl works
    // through those members. The designer was given a pointer to this palette and is owned by it,
    // so it is deleted here too.
    HideAnyValueTagsOnDFPSliders();
    DeleteAllListBoxes();
    delete designer;
    designer = nullptr;
}

// ---- controls and rows ---------------------------------------------------------------------

void NewVariableSelPallette::KillControl(ControlRef* control)
{
    if (!*control) return;
    // From here on the control's callbacks find no palette.
    SetControlReference(*control, 0);
    SetControlAction(*control, nullptr);
    DisposeControl(*control);
    *control = nullptr;
}

// Empties the slots of sliders and check boxes, and with false also those of pop-ups and buttons.
// The row table and rowY are not changed, so a caller that lays out new rows has to deal with them
// itself, as DeleteAllListBoxes does.
void NewVariableSelPallette::RemoveOptionControls(bool keepPopUpsAndButtons)
{
    for (int n = 0; n < kSlots; ++n) {
        KillControl(&slider[n]);
        KillControl(&sliderGroup[n]);
        KillControl(&sliderField[n]);
        sliderFieldRect[n] = {-1, -1, -1, -1};
        KillControl(&checkBox[n]);
        decimalFlag[n] = 0;
        intMin[n] = intMax[n] = intValue[n] = 0;
        dfpMin[n] = dfpMax[n] = dfpValue[n] = 0;
        // Everything above this line goes in both cases; pop-ups, their menus, their titles and
        // the buttons survive when the caller asks to keep them.
        if (keepPopUpsAndButtons) continue;
        KillControl(&popUp[n]);
        // Each pop-up has its own copy of its menu, which goes with it.
        if (popUpMenu[n]) DisposeMenu(popUpMenu[n]);
        popUpMenu[n] = nullptr;
        popUpTitle[n].clear();
        for (ControlRef& button : buttons[n]) KillControl(&button);
    }
}

// Brings the palette back to a state where PlaceRow starts again at the top. The window itself,
// contentWidth, browserRowHeight and the record in sizedRows are kept, so SetCorrectPalletteSize
// can still recognise a new design with the same rows.
void NewVariableSelPallette::DeleteAllListBoxes()
{
    rowKinds.clear();
    for (ControlRef& browser : pickerBrowsers) KillControl(&browser);
    RemoveOptionControls(false);
    KillControl(&spiderElements);
    KillControl(&spiderDefinitions);
    KillControl(&spiderNewButton);
    KillControl(&spiderLoadButton);
    KillControl(&objectList);
    for (int n = 3; n >= 0; --n) KillControl(&browsers[n]);
    for (std::vector<int32_t>& list : positionList) list.clear();
    objectListBeside = -1;
    rowY = kTop;
}

// Appends a row to the table and hands back its rectangle, then moves rowY past it. A check box
// row placed at 100 gets top 100 and bottom 114, and the next row starts at 114 plus kGap. Rows
// must be placed in the order in which their controls fill the slots, since the re-layout pairs
// them by counting.
int NewVariableSelPallette::PlaceRow(RowKind kind, const char* fullMessage, Rect* bounds)
{
    // The table keeps every row (a full table restarting at 0 would misplace the rows of
    // later re-layouts); the note that it grew past its classic size stays.
    if (rowKinds.size() >= 30) SendCharMessage(fullMessage);
    rowKinds.push_back(kind);
    // Browser rows take the height they currently share; the other kinds have fixed heights.
    const int height = kind == kRowBrowser ? browserRowHeight : kind == kRowPopUp ? 16 : kMinimumRowHeight[kind];
    bounds->top = static_cast<short>(rowY);
    bounds->left = kLeftMargin;
    bounds->bottom = static_cast<short>(rowY + height);
    bounds->right = kRowRight;
    rowY = static_cast<int16_t>(bounds->bottom) + kGap;
    return 1;
}

// Adds up the rows as they stand now, with a gap after each. The top margin kTop is not included,
// so straight after a design rowY is larger than this sum by kTop. Either pointer may be null.
void NewVariableSelPallette::GetCurrentHeightAndWidthForThePallette(int* height, int* width)
{
    int sum = 0;
    for (int8_t kind : rowKinds) {
        // An unknown kind is logged and adds only its gap, which matches what the re-layout does
        // with it.
        if (kind < kRowBrowser || kind > kRowButtons) {
            SendCharMessage("@23 oo90");
            SysBeep(100);
        } else {
            sum += kind == kRowBrowser ? browserRowHeight : kMinimumRowHeight[kind];
        }
        sum += kGap;
    }
    if (height) *height = sum;
    if (width) *width = kDefaultWidth;
}

// Same sum, but with browser rows at their floor of 86. One browser row and one check box row give
// 86 + 14 plus two gaps, however tall the browser is at present.
void NewVariableSelPallette::GetMinimumHeightAndWidthForThePallette(int* height, int* width)
{
    int sum = 0;
    for (int8_t kind : rowKinds) {
        if (kind < kRowBrowser || kind > kRowButtons) {
            SendCharMessage("@23 oo90");
            SysBeep(100);
        } else {
            sum += kMinimumRowHeight[kind];
        }
        sum += kGap;
    }
    if (height) *height = sum;
    if (width) *width = kDefaultWidth;
}

// ---- sizes ----------------------------------------------------------------------------------

namespace {
// The content's global top-left corner.
Point ContentTopLeft(WindowRef window)
{
    Rect bounds = {0, 0, 0, 0};
    if (window) GetWindowBounds(window, kWindowContentRgn, &bounds);
    return {bounds.top, bounds.left};
}
} // namespace

// Tests only the right and bottom edges, and uses the default width and the height of the row
// table instead of the window's real size. If the screen bounds cannot be had, the answer is 1, as
// if the palette fitted.
int NewVariableSelPallette::IsTheViewerToolCurrentlyAllOnscreen()
{
    Rect available;
    if (Bx_GetAvailableWindowPositioningBounds(platformWindow, &available, 0) != noErr) {
        SendCharMessage("@ fffffl");
        return 1;
    }
    int height = 0;
    GetCurrentHeightAndWidthForThePallette(&height, nullptr);
    const Point topLeft = ContentTopLeft(platformWindow);
    return topLeft.h + kDefaultWidth <= available.right && topLeft.v + height <= available.bottom ? 1 : 0;
}

// Fits a finished design on the screen in two steps: first the browser rows give up height, then,
// if that was not enough, the window moves up. A palette whose rows end above the available bottom
// is left alone.
void NewVariableSelPallette::TheVariablePalletteDesignIsFinnished(int wasAllOnscreen)
{
    // A design without a browser may never have set the width, and Resize below needs one.
    if (contentWidth == 0) contentWidth = kDefaultWidth;
    int height = 0;
    GetCurrentHeightAndWidthForThePallette(&height, nullptr);
    Rect available;
    if (Bx_GetAvailableWindowPositioningBounds(platformWindow, &available, 0) != noErr) {
        SendCharMessage("@ fffffl");
        return;
    }
    const Point topLeft = ContentTopLeft(platformWindow);
    if (available.bottom >= topLeft.v + height) return;
    int browserRows = 0;
    for (int8_t kind : rowKinds) browserRows += kind == kRowBrowser ? 1 : 0;
    // Without browser rows there is nothing to share the shortfall among: the rows stay
    // and the window is moved below.
    if (browserRows > 0) {
        // With the content top at 300, a height of 500 and an available bottom of 700, the
        // shortfall is 100, so two browser rows lose 50 each. The division drops a remainder and
        // the floor of 86 can stop the shrinking early, so some shortfall may remain for the move
        // below.
        const int shortfall = topLeft.v + height - available.bottom;
        browserRowHeight -= shortfall / browserRows;
        if (browserRowHeight < kMinimumRowHeight[kRowBrowser]) browserRowHeight = kMinimumRowHeight[kRowBrowser];
        // The height has to be computed again from the shortened rows, because both the resize and
        // the test for the move use it.
        GetCurrentHeightAndWidthForThePallette(&height, nullptr);
        rowY = height;
        Resize(static_cast<short>(contentWidth), static_cast<short>(height));
    }
    // A window that was already partly off the screen is not moved. Otherwise the bottom edge ends
    // 2 pixels above the limit: an available bottom of 700 and a height of 450 put the top at 248.
    // The horizontal position stays.
    if (topLeft.v + height > available.bottom && wasAllOnscreen && platformWindow) {
        MoveWindow(platformWindow, topLeft.h, static_cast<short>(available.bottom - height - 2), true);
    }
}

void NewVariableSelPallette::SetCorrectPalletteSize()
{
    if (!platformWindow) return;
    // The same rows again (a pick that re-designs the palette, or a late re-design) keep the
    // window as the user sized or maximized it: the rows under the pointer stay put.
    if (sizedOnce && rowKinds == sizedRows && windowPort) {
        // The port gives the size the window really has, which can differ from contentWidth and
        // rowY.
        Rect port;
        GetPortBounds(windowPort, &port);
        const int width = port.right - port.left, height = port.bottom - port.top;
        if (width > 0 && height > 0) {
            int minimumHeight = 0;
            GetMinimumHeightAndWidthForThePallette(&minimumHeight, nullptr);
            // The limit never exceeds the present height. With a row minimum of 300 in a window
            // 250 high the limit becomes 250, so a window that is already smaller stays permitted.
            const Point minimum = {static_cast<short>(std::min(minimumHeight, height)), kDefaultWidth};
            SetWindowResizeLimits(platformWindow, &minimum, nullptr);
            // A window the size these rows gave it holds them as the design laid them out: a
            // re-layout would take the top margin for a shortfall and shorten the lists a
            // little at every pick, until they overlapped the rows below them.
            if (height == rowY && width == contentWidth) return;
            // The window's real size becomes the recorded one before the layout, so a later resize
            // event with that size finds nothing to do.
            contentWidth = width;
            rowY = height;
            ResizeAllControlsInPallette(static_cast<short>(width), static_cast<short>(height));
            return;
        }
    }
    // Reached for a first design, for a changed row table, or when the port is missing or empty.
    SizeTheWindowToTheRows();
}

// Uses rowY as the window height: after a design it is the position below the last row, after a
// resize the height asked for. It only sizes the window; placing the controls is left to the
// caller.
void NewVariableSelPallette::SizeTheWindowToTheRows()
{
    if (!platformWindow) return;
    // Before the first browser sets it, the palette has its default width.
    const int width = contentWidth ? contentWidth : kDefaultWidth;
    int minimumHeight = 0;
    GetMinimumHeightAndWidthForThePallette(&minimumHeight, nullptr);
    const Point minimum = {static_cast<short>(std::min(minimumHeight, rowY)), kDefaultWidth};
    SetWindowResizeLimits(platformWindow, &minimum, nullptr);
    SizeWindow(platformWindow, static_cast<short>(width), static_cast<short>(rowY), true);
    // This copy is what SetCorrectPalletteSize compares with, so it must be taken whenever the
    // window is sized from the rows.
    sizedRows = rowKinds;
    sizedOnce = true;
}

void NewVariableSelPallette::Resize(short width, short height)
{
    // Both values must be set first, since SizeTheWindowToTheRows takes its width and height from
    // them. The controls follow after the window has its new size.
    contentWidth = width;
    rowY = height;
    SizeTheWindowToTheRows();
    ResizeAllControlsInPallette(width, height);
}

void NewVariableSelPallette::RespondToLiveResize(EventRef event)
{
    if (!windowPort || modalStateFlag) return;
    // Only the user's resizing is taken: the palette's own sizing already laid it out.
    uint32_t attributes = 0;
    // Without an event, or when its attributes cannot be read, the change counts as not made by
    // the user and is ignored.
    if (!event || GetEventParameter(event, kEventParamAttributes, typeUInt32, nullptr, sizeof attributes, nullptr,
                                    &attributes) != noErr ||
        !(attributes & kWindowBoundsChangeUserResize))
        return;
    Rect port;
    GetPortBounds(windowPort, &port);
    const int width = port.right - port.left, height = port.bottom - port.top;
    // An unchanged size must not reach the layout, which takes a margin off the browser rows on
    // each pass and would shorten the lists for nothing.
    if (width == contentWidth && height == rowY) return;
    contentWidth = width;
    rowY = height;
    ResizeAllControlsInPallette(static_cast<short>(width), static_cast<short>(height));
}

void NewVariableSelPallette::GrowTheWindow(Point start)
{
    if (!platformWindow) return;
    int minimumHeight = 0;
    GetMinimumHeightAndWidthForThePallette(&minimumHeight, nullptr);
    const Rect most = Bx_GetTotalAvailableWindowPositioningRectAsZeroToMaxSize();
    // For GrowWindow the rectangle is not a position: top and left are the smallest height and
    // width, bottom and right the largest.
    Rect limits = {static_cast<short>(minimumHeight), kDefaultWidth, most.bottom, most.right};
    const long grown = GrowWindow(platformWindow, start, &limits);
    // Zero means that the drag changed nothing. Otherwise the low word is the width and the high
    // word the height, so 0x01F40190 is 400 wide and 500 high.
    if (!grown) return;
    Resize(static_cast<short>(grown & 0xFFFF), static_cast<short>((grown >> 16) & 0xFFFF));
}

// Answers by writing the smallest size into the event. Unlike the limits set elsewhere, this
// height is not lowered to the present window height.
OSStatus NewVariableSelPallette::GetMinimumWindowSize(EventRef event)
{
    int height = 0;
    GetMinimumHeightAndWidthForThePallette(&height, nullptr);
    const Point minimum = {static_cast<short>(height), kDefaultWidth};
    if (event) SetEventParameter(event, kEventParamDimensions, typeQDPoint, sizeof minimum, &minimum);
    return noErr;
}

// Gives the difference between the window height and the row heights to the browser rows in equal
// parts, then walks the row table from the top and moves each control to its new place. With no
// browser rows the heights stay and spare room is left at the bottom.
void NewVariableSelPallette::ResizeAllControlsInPallette(short width, short height)
{
    int current = 0;
    GetCurrentHeightAndWidthForThePallette(&current, nullptr);
    int browserRows = 0;
    for (int8_t kind : rowKinds) browserRows += kind == kRowBrowser ? 1 : 0;
    int newBrowserHeight = browserRowHeight;
    if (browserRows > 0) {
        const double d = static_cast<double>(height - current) / browserRows;
        // Holds back about one and a half gaps in total as a margin. With a gap of, say, 8 and two
        // browser rows, g is 6; rows of 100 in a window 100 higher than the row sum then become
        // 100 + 50 - 6 = 144.
        int g = static_cast<int>(1.5 * kGap / browserRows);
        // Truncation can make the margin too small when there are many rows. With a gap of 8 and
        // seven browser rows, 12 / 7 gives 1, which holds back 7 in all, so g becomes 2.
        if (kGap > g * browserRows) g += 1;
        newBrowserHeight = static_cast<int>(d - g + browserRowHeight);
        // The floor here is 1, not 86, so a window forced below its minimum still gets controls
        // with a positive height.
        if (newBrowserHeight < 1) newBrowserHeight = 1;
    }
    // Each kind has its own counter: the second slider row in the table belongs to slider[1],
    // wherever it stands among the other kinds.
    int y = kTop, browserRow = 0, sliderRow = 0, checkRow = 0, popUpRow = 0, buttonRow = 0;
    for (int8_t kind : rowKinds) {
        auto missing = [&](int row) {
            SendCharMessage(row == 0 ? "@ xxv641" : row == 1 || row == 2 ? "@ xxv6412" : row == 3 ? "@ xxv6414" : "@ xxv6415");
            SysBeep(100);
        };
        switch (kind) {
        case kRowBrowser: {
            const int r = browserRow++;
            browserRowHeight = newBrowserHeight;
            // The first four browser rows use their own browser and fall back to the object list;
            // later rows use the object list. The spider lists are tried only when neither exists,
            // and only for rows 1 and 2.
            ControlRef control = r < 4 && browsers[r] ? browsers[r] : objectList;
            if (r >= 4) control = objectList;
            if (!control && r == 1) control = spiderElements;
            if (!control && r == 2) control = spiderDefinitions;
            if (!control) {
                missing(r);
                // A row without its control takes no space at all: continue also skips the gap at
                // the end of the loop, so the rows below move up.
                continue;
            }
            MoveControl(control, kLeftMargin, y);
            const bool definitions = control == spiderDefinitions;
            // At a width of 400 a list is 380 wide, but the definitions list is 310 wide, which
            // leaves the strip for its two buttons.
            SizeControl(control, width - 20 - (definitions ? 70 : 0), browserRowHeight);
            ShowControl(control);
            if (definitions) {
                // The two buttons stay beside the definitions list.
                const int right = kLeftMargin + width - 20 - 70;
                if (spiderNewButton) MoveControl(spiderNewButton, right + 10, y + 3);
                if (spiderLoadButton) MoveControl(spiderLoadButton, right + 10, y + browserRowHeight - 25);
            }
            y += browserRowHeight;
            break;
        }
        case kRowSlider: {
            const int n = sliderRow++;
            // The slot number is tested before the array is read, since the table may hold more
            // rows of a kind than there are slots.
            if (n >= kSlots || !slider[n]) {
                missing(4);
                continue;
            }
            if (sliderGroup[n]) MoveControl(sliderGroup[n], kLeftMargin, y);
            Rect bounds;
            GetControlBounds(slider[n], &bounds);
            MoveControl(slider[n], 15, y + 5);
            // The slider starts at 15, so its width plus 25 puts the field 10 pixels after the
            // slider's right end.
            if (sliderField[n]) MoveControl(sliderField[n], (bounds.right - bounds.left) + 25, y + 22);
            // The height is taken before top is overwritten. The rectangle only shifts vertically;
            // its left and right sides stay as they were.
            const int fieldHeight = sliderFieldRect[n].bottom - sliderFieldRect[n].top;
            sliderFieldRect[n].top = static_cast<short>(y + 22);
            sliderFieldRect[n].bottom = static_cast<short>(y + 22 + fieldHeight);
            y += 44;
            break;
        }
        case kRowCheckBox: {
            const int n = checkRow++;
            if (n >= kSlots || !checkBox[n]) {
                missing(4);
                continue;
            }
            MoveControl(checkBox[n], kLeftMargin, y);
            y += 14;
            break;
        }
        case kRowPopUp: {
            const int n = popUpRow++;
            if (n >= kSlots || !popUp[n]) {
                missing(4);
                continue;
            }
            MoveControl(popUp[n], kLeftMargin, y);
            y += 16;
            break;
        }
        case kRowButtons: {
            const int n = buttonRow++;
            if (n >= kSlots || !buttons[n][0]) {
                missing(4);
                continue;
            }
            int x = kLeftMargin;
            for (ControlRef button : buttons[n]) {
                // Buttons fill their row from index 0, so the first empty entry ends it. Each
                // button starts one gap after the real width of the one before.
                if (!button) break;
                MoveControl(button, x, y);
                Rect bounds;
                GetControlBounds(button, &bounds);
                x += bounds.right - bounds.left + kGap;
            }
            y += 22;
            break;
        }
        default:
            SendCharMessage("@23 oo90");
            SysBeep(100);
            break;
        }
        y += kGap;
    }
    // The fields are refreshed once, after all rows have their final places.
    RefreshSliderFields();
}

void NewVariableSelPallette::GetContentRect(Rect& rect)
{
    rect = {0, 0, 0, 0};
    if (windowPort) GetPortBounds(windowPort, &rect);
}

// ---- showing, hiding, activation and drawing ---------------------------------------------------

int NewVariableSelPallette::OKToCloseTheWindow()
{
    // With an application running, the message hub decides what closing means and its answer is
    // returned. Without one the palette just hides itself.
    if (TheGlobalApplicationClass) return TheApplicationMessageHub()->VariableSelectionDialogIsClosingDown(this);
    HideTheWindow();
    return 0;
}

void NewVariableSelPallette::ShowTheWindow()
{
    // Set before the window appears, so that the first drawing already scrolls the lists to their
    // selected items.
    revealOnDraw = 1;
    BaseWindow::ShowTheWindow();
    if (TheGlobalApplicationClass) TheApplicationUserData()->MessageFromViewerToolsToGlobalApp(kMessagePaletteShown, nullptr);
    // The designer follows the palette, but it appears only while the stratigraphic mode is on.
    if (designer) {
        if (stratigraphicMode) designer->ShowTheStratigraphPallette();
        else designer->HideTheStratigraphPallette();
    }
}

void NewVariableSelPallette::HideTheWindow()
{
    // The value tags are taken away first, so that they do not outlast the window they belong to.
    HideAnyValueTagsOnDFPSliders();
    BaseWindow::HideTheWindow();
    if (TheGlobalApplicationClass) TheApplicationUserData()->MessageFromViewerToolsToGlobalApp(kMessagePaletteHidden, nullptr);
    if (designer) designer->HideTheStratigraphPallette();
}

void NewVariableSelPallette::Activate(EventRecord&)
{
    windowIsActive = 1;
    auto activate = [](ControlRef control) {
        if (control) ActivateControl(control);
    };
    for (ControlRef browser : browsers) activate(browser);
    for (ControlRef browser : pickerBrowsers) activate(browser);
    activate(objectList);
    for (int n = 0; n < kSlots; ++n) {
        activate(sliderGroup[n]);
        activate(slider[n]);
        activate(sliderField[n]);
        activate(checkBox[n]);
    }
    // The focus is set in this order, so the object list comes last and the first browser gives
    // way to the later ones when several exist.
    if (browsers[0]) SetFocus(0);
    if (pickerBrowsers[0]) SetFocus(4);
    if (objectList) SetFocus(kFocusObjectList);
    // Asks for one scroll to the selections, draws, and then tells the viewer the current
    // settings, since this palette is now the active one.
    revealOnDraw = 1;
    Draw();
    RevealYourSettingsToViewer();
}

void NewVariableSelPallette::Deactivate(EventRecord&)
{
    auto deactivate = [](ControlRef control) {
        if (control) DeactivateControl(control);
    };
    for (ControlRef browser : browsers) deactivate(browser);
    for (ControlRef browser : pickerBrowsers) deactivate(browser);
    deactivate(objectList);
    for (int n = 0; n < kSlots; ++n) {
        deactivate(sliderGroup[n]);
        deactivate(slider[n]);
        deactivate(sliderField[n]);
        deactivate(checkBox[n]);
    }
    windowIsActive = 0;
}

void NewVariableSelPallette::Draw()
{
    if (!platformWindow) return;
    RefreshSliderFields();
    if (revealOnDraw) {
        auto reveal = [](ControlRef browser) {
            if (!browser) return;
            DataBrowserItemID first = 0, last = 0;
            // Item 0 stands for no item, so a list without a selection is not scrolled.
            if (GetDataBrowserSelectionAnchor(browser, &first, &last) == noErr && first)
                RevealDataBrowserItem(browser, first, kDataBrowserNoItem, kDataBrowserRevealOnly);
        };
        for (ControlRef browser : browsers) reveal(browser);
        for (ControlRef browser : pickerBrowsers) reveal(browser);
        reveal(objectList);
        // The request is used up by one drawing. If it stayed set, each redraw would scroll the
        // lists back to the selection while the user looks elsewhere.
        revealOnDraw = 0;
    }
    DrawControls(platformWindow);
    FlushPortBuffer();
}

// ---- reports ----------------------------------------------------------------------------------

void NewVariableSelPallette::ReportToViewerChangedSettings(int kind)
{
    // The header tells the receiver how to read the arrays: the number of browsers, the picker
    // type, the number of sliders, the number of check boxes, and whether there is an object list.
    int header[5] = {0, 0, 0, 0, 0};
    for (ControlRef browser : browsers) header[0] += browser ? 1 : 0;
    if (pickerBrowsers[0] && pickerBrowsers[1]) {
        header[1] = 1;
    } else if (pickerBrowsers[2]) {
        header[1] = 2;
    } else if (pickerBrowsers[0]) {
        // The all-variables browser without its partner counts as the tabbed picker.
        SendCharMessage("@ asdfwfep");
        header[1] = 1;
    } else {
        // 0 means ordinary browsers without a picker, -1 means neither. A picker found above takes
        // precedence over ordinary browsers.
        header[1] = header[0] > 0 ? 0 : -1;
    }
    header[2] = NextFreeSlot(slider);
    header[3] = NextFreeSlot(checkBox);
    header[4] = objectList ? 1 : 0;
    double values[kSlots];
    int checks[kSlots], popUps[kSlots];
    for (int n = 0; n < kSlots; ++n) {
        // Slots without a control keep these values: -1 for sliders and check boxes, 0 for
        // pop-ups.
        values[n] = -1.0;
        checks[n] = -1;
        popUps[n] = 0;
    }
    // A whole number is sent slightly above itself, 5 as 5.00000000001, so a receiver that
    // truncates still gets 5. Decimal sliders send their value unchanged.
    for (int n = 0; n < header[2]; ++n) values[n] = decimalFlag[n] ? dfpValue[n] : intValue[n] + 0.00000000001;
    for (int n = 0; n < header[3]; ++n) checks[n] = GetCheckBoxValue(n);
    for (int n = 0; n < NextFreeSlot(popUp); ++n) popUps[n] = GetPopUpMenuValue(n);
    const long object = GetTheSelectedObject();
    long x = -1, y = -1, z = -1, z2 = -1;
    GetSelectedVariables(&x, &y, &z, &z2);
    if (!TheGlobalApplicationClass) return;
    // The selected variables go out before the settings. The arrays are local to this method, so a
    // receiver must copy what it wants to keep after the call.
    TheApplicationMessageHub()->RevealFistSelectedInVariableBoxesToViewer(x, y, z, z2);
    TheApplicationMessageHub()->ChangedSettingsToViewer(kind, header, values, decimalFlag, checks, popUps, object);
}

// The kind -1 marks a report that no particular control has caused.
void NewVariableSelPallette::RevealYourSettingsToViewer() { ReportToViewerChangedSettings(-1); }

// ---- enabling ---------------------------------------------------------------------------------

int NewVariableSelPallette::EnableViewertoolsControl(ViewerToolTypeOfControl kind, int slot, int item,
                                                     unsigned char enable)
{
    // The result is 1 when the control was found and 0 when the slot, the item or the kind does
    // not lead to one.
    if (slot < 0 || slot >= kSlots) return 0;
    auto apply = [enable](ControlRef control) {
        if (!control) return;
        if (enable) ActivateControl(control);
        else DeactivateControl(control);
    };
    switch (kind) {
    case kViewerToolCheckBox:
        if (!checkBox[slot]) return 0;
        apply(checkBox[slot]);
        return 1;
    case kViewerToolPopUpMenu:
        if (!popUp[slot]) return 0;
        // Menu items count from 1. Item 3 enables or disables that line of the menu only, while 0
        // or less acts on the whole pop-up.
        if (item >= 1) {
            MenuRef menu = GetControlPopupMenuHandle(popUp[slot]);
            if (!menu || item > CountMenuItems(menu)) return 0;
            if (enable) EnableMenuItem(menu, static_cast<MenuItemIndex>(item));
            else DisableMenuItem(menu, static_cast<MenuItemIndex>(item));
            return 1;
        }
        apply(popUp[slot]);
        return 1;
    case kViewerToolSlider:
        if (!slider[slot]) return 0;
        apply(slider[slot]);
        apply(sliderGroup[slot]);
        apply(sliderField[slot]);
        // A slider consists of three controls and a drawn value field, so the palette is redrawn
        // to bring the field up to date.
        Draw();
        return 1;
    case kViewerToolVariableBrowser: {
        if (slot > 3) return 0;
        ControlRef browser = browsers[slot];
        // The object list can stand in for the third browser, but not for the others.
        if (slot == 2 && !browser) browser = objectList;
        if (!browser) return 0;
        apply(browser);
        return 1;
    }
    case kViewerToolActionButton: {
        // The item is held within the four buttons of a row: -1 gives button 0 and 7 gives button
        // 3.
        ControlRef button = buttons[slot][item < 0 ? 0 : item > 3 ? 3 : item];
        if (!button) return 0;
        apply(button);
        return 1;
    }
    default: return 0;
    }
}

int NewVariableSelPallette::IsMouseHoveringOverAnyOfTheViewerToolPallettes()
{
    if (IsMouseHoveringOverTheShownWindow(platformWindow)) return 1;
    return designer ? designer->IsMouseHoveringOverTheStratigraphyPallette() : 0;
}

// ---- the stratigraphic designer --------------------------------------------------------------------

void NewVariableSelPallette::BuildOrCreateOrHideStratigraphicDiagramPallette(int show)
{
    if (show != 1) {
        // The designer is only hidden, not deleted, so a later call with 1 finds it again.
        if (designer) designer->HideTheStratigraphPallette();
        stratigraphicMode = 0;
        return;
    }
    if (!designer) {
        int ok = 1;
        designer = new (std::nothrow) StratigraphyDiaPallette(this, &ok);
        // Covers both ways of failing: no memory, which gives null here, and a constructor that
        // set ok to 0. Deleting null does nothing, so one path serves both, and stratigraphicMode
        // is left as it was.
        if (!designer || !ok) {
            SendCharMessage("Stratdia pal fail");
            delete designer;
            designer = nullptr;
            return;
        }
    }
    stratigraphicMode = 1;
    // The mode stays on even while the palette is hidden; ShowTheWindow then brings the designer
    // up together with it.
    if (platformWindow && IsWindowVisible(platformWindow)) designer->ShowTheStratigraphPallette();
    else designer->HideTheStratigraphPallette();
}

BaseWindow* NewVariableSelPallette::GetYourStratigraphicPalleteWindow() { return designer; }

void NewVariableSelPallette::PassOurStratigraphyElementListToPallette(SearchableBxNamedObjectList* tree, long identifier)
{
    // Without a designer the list is dropped and not kept for later, so it has to be passed after
    // the designer has been built.
    if (designer) designer->PassOurStratigraphyElementListToPallette(tree, identifier);
}

void NewVariableSelPallette::SetIsUsingQuartz(int flag)
{
    if (designer) designer->SetIsUsingQuartz(flag);
}

void NewVariableSelPallette::PassKeyboardEventsToStratigraphicPallette(int on)
{
    stratigraphicFocus = on;
    // The window's own controls give up the keyboard focus, so that typing can go to the designer
    // through HandleKeyDown.
    if (on && platformWindow && ClearKeyboardFocus(platformWindow) != noErr) SendCharMessage("@ 78654$");
}

int NewVariableSelPallette::AreThereAnyControl_InPallettesWithFocusWhichCanTakeDelete()
{
    // Keys and delete reach the designer only when it has the focus, its mode is on and it exists;
    // DoClearCommand and HandleKeyDown test the same three conditions.
    return stratigraphicFocus && stratigraphicMode && designer ? designer->AreThereAnyControl_InPallettesWithFocusWhichCanTakeDelete() : 0;
}

void NewVariableSelPallette::DoClearCommand()
{
    if (stratigraphicFocus && stratigraphicMode && designer) designer->DoClearCommand();
}

void NewVariableSelPallette::HandleKeyDown(EventRecord& event)
{
    if (stratigraphicFocus && stratigraphicMode && designer) designer->HandleKeyDown(event);
}

void NewVariableSelPallette::TakeActionOnAGraphObjectsInFocusForDeleteEtc()
{
    // The focus is dropped in all three places: the palette's flag, the designer and the window.
    // If the flag stayed set, the next delete would still go to the designer.
    stratigraphicFocus = 0;
    if (stratigraphicMode && designer) designer->ClearYourKeyboardFocus();
    if (platformWindow && ClearKeyboardFocus(platformWindow) != noErr) SendCharMessage("@ 9991qq11*34");
}
