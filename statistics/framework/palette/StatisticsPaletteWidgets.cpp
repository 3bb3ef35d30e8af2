// The statistics palette's control widgets: the announcements go to the control model, the
// build makes a widget at each frame of the layout, readings take the widgets' values back
// into the model, drivings go to both; the variable browsers with their data callbacks;
// the splitter, its slide and its drags.
#include "statistics/framework/palette/StatisticsPaletteWindow.h"

#include "app/application/ApplicationEventLoop.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/KeptPopUpMenus.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/TextEncodings.h"
#include "model/view/DataView.h"
#include "palettes/buttons/PointerGrab.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/controls/TextViewAccess.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "statistics/framework/base/StatisticsBaseClass.h"
#include "statistics/framework/palette/MethodStatDrawer.h"
#include "statistics/framework/palette/PaletteText.h"
#include "statistics/framework/palette/VariableCells.h"

#include <algorithm>
#include <cstring>

namespace {

// These ids tie a column to its text: MakeTheWidgets adds the columns under them, and
// MyGetSetItemDataRealThing and BrowserCellText switch on them. A new column needs a case in both,
// or its cells stay empty.
constexpr DataBrowserPropertyID kStatVariableColumn = 'vals';
constexpr DataBrowserPropertyID kStatTypeColumn = 'vtyp';
constexpr DataBrowserPropertyID kStatSourceColumn = 'SdIv';
constexpr DataBrowserPropertyID kStatObjectColumn = 'ObLi';
// MakeTheWidgets asks for a menu under this id for each pop-up, and creates an empty one with the
// same id when GetMenu gives none.
constexpr SInt16 kStatPopUpBaseMenu = 4100;

// Clears the caller's reference as well, so a second call does nothing and tests such as the one
// on noMethodWell see that the control is gone.
void StatDispose(ControlRef& control)
{
    if (control) DisposeControl(control);
    control = nullptr;
}

// Null entries are allowed: the lists hold them as placeholders for widgets that were not made.
void StatDisposeAll(std::vector<ControlRef>& list)
{
    for (ControlRef& c : list) StatDispose(c);
    list.clear();
}

// The palette is found through the reference that MakeTheWidgets sets on each browser, as the
// toolkit's callbacks are plain functions without an object.
NewStatisticsPaletteWindow* StatPaletteOf(ControlRef browser)
{
    return browser ? reinterpret_cast<NewStatisticsPaletteWindow*>(GetControlReference(browser)) : nullptr;
}

OSStatus MyGetSetItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                          DataBrowserItemDataRef data, Boolean setValue)
{
    NewStatisticsPaletteWindow* palette = StatPaletteOf(browser);
    return palette ? palette->MyGetSetItemDataRealThing(browser, item, property, data, setValue) : 1;
}

Boolean MyItemComparison(ControlRef browser, DataBrowserItemID one, DataBrowserItemID two, DataBrowserPropertyID property)
{
    NewStatisticsPaletteWindow* palette = StatPaletteOf(browser);
    return palette ? palette->MyItemComparisonRealThing(one, two, property) : false;
}

// Registered with the browsers but does nothing: selections are not followed as they change, but
// read from the widgets by TakeTheWidgetValues when a value is asked for.
void MyItemNotification(ControlRef, DataBrowserItemID, DataBrowserItemNotification) {}

// The type column's least width ("Number" whole).
constexpr uint16_t kStatTypeColumnLeast = 70;

void StatAddColumn(ControlRef browser, DataBrowserPropertyID property, const std::string& title, uint16_t minimum,
                   uint16_t maximum)
{
    DataBrowserListViewColumnDesc column = StatTextColumn(property, title, minimum, maximum);
    // The flag marks the font field as the one to use; without it the font set on the next line
    // would not count.
    column.headerBtnDesc.btnFontStyle.flags = kControlUseThemeFontIDMask;
    column.headerBtnDesc.btnFontStyle.font = kThemeViewsFont;
    AddDataBrowserListViewColumn(browser, &column, kDataBrowserListViewAppendColumn);
    // The title was created by StatTextColumn and is owned here, so it is released once the column
    // has been added.
    if (column.headerBtnDesc.titleString) CFRelease(column.headerBtnDesc.titleString);
}

} // namespace

CFStringRef StatWidgetText(const std::string& text)
{
    // Passed as a C string, so the text ends at its first zero byte.
    return Bx_CreateCFStringFromCString(nullptr, text.c_str(), kCFStringEncodingUTF8);
}

DataBrowserListViewColumnDesc StatTextColumn(DataBrowserPropertyID property, const std::string& title, uint16_t minimum,
                                             uint16_t maximum)
{
    DataBrowserListViewColumnDesc column = {};
    column.propertyDesc.propertyID = property;
    column.propertyDesc.propertyType = kDataBrowserTextType;
    column.propertyDesc.propertyFlags = kDataBrowserListViewSelectionColumn | kDataBrowserListViewDefaultColumnFlags;
    column.headerBtnDesc.version = kDataBrowserListViewLatestHeaderDesc;
    column.headerBtnDesc.minimumWidth = minimum;
    column.headerBtnDesc.maximumWidth = maximum;
    column.headerBtnDesc.titleString = StatWidgetText(title);
    column.headerBtnDesc.initialOrder = kDataBrowserOrderIncreasing;
    return column;
}

static Rect StatRectOf(const PaletteFrame& f)
{
    // Rect holds 16-bit coordinates, so a frame must lie within -32768 to 32767 to come through
    // unchanged.
    return Rect{static_cast<short>(f.top), static_cast<short>(f.left), static_cast<short>(f.bottom),
                static_cast<short>(f.right)};
}

int StatMeasureText(const std::string& text, PaletteFont font)
{
    CFStringRef string = StatWidgetText(text);
    if (!string) return -1;
    const ThemeFontID id = font == PaletteFont::SmallSystem  ? kThemeSmallSystemFont
                           : font == PaletteFont::MiniSystem ? static_cast<ThemeFontID>(kThemeMiniSystemFont)
                                                             : kThemeLabelFont;
    Point size = {0, 0};
    int16_t baseline = 0;
    // The string is released before the result is looked at, so neither outcome leaks it. An error
    // gives -1, which sends the layout to its fallback widths.
    const OSStatus err = GetThemeTextDimensions(string, id, kThemeStateActive, false, &size, &baseline);
    CFRelease(string);
    return err == noErr ? size.h : -1;
}

// ---- the no-method well ----------------------------------------------------------------------------------

void NewStatisticsPaletteWindow::InstallNoMethodControls(int show)
{
    if (!show) {
        // The well and its text are taken down as a pair, the text first because it lies on the
        // well.
        if (noMethodWell && noMethodText) {
            StatDispose(noMethodText);
            StatDispose(noMethodWell);
        }
        return;
    }
    // With either control already standing a further call changes nothing, so the build can ask
    // for the well repeatedly. In a port 530 wide the well spans 50 to 480 and its text 54 to 476.
    if (noMethodWell || noMethodText || !platformWindow) return;
    const int width = PortWidth();
    const Rect well = {8, 50, 34, static_cast<short>(width - 50)};
    CreatePlacardControl(platformWindow, &well, &noMethodWell);
    ControlFontStyleRec style = {};
    if (TheGlobalApplicationClass) TheApplicationControlFonts()->FillInTheControlFontStyleRec(&style, 1, teCenter);
    const Rect text = {14, 54, 30, static_cast<short>(width - 54)};
    CreateStaticTextControl(platformWindow, &text, CFSTR("Select a Method From the Method Drawer"), &style,
                            &noMethodText);
}

// ---- announcements ---------------------------------------------------------------------------------------

int NewStatisticsPaletteWindow::InstallVariablesBrowserInStatPalette(int index, char* title, unsigned long flags)
{
    // This and the following announcements go to the control model and touch no widget. The
    // widgets appear once BuildTheAnnouncedControls has had the model built and laid out.
    return controls.InstallVariablesBrowser(index, title, flags);
}
int NewStatisticsPaletteWindow::InstallActionButtonRowInStatPalette(int row, char** titles, int count)
{
    return controls.InstallActionButtonRow(row, titles, count);
}
int NewStatisticsPaletteWindow::InstallPopUpMenuInStatPalette(int index, char* label, int initial, char** items,
                                                              long count)
{
    return controls.InstallPopUpMenu(index, label, initial, items, count);
}
int NewStatisticsPaletteWindow::InstallCheckBox(int index, char* title, int initial)
{
    return controls.InstallCheckBox(index, title, initial);
}
void NewStatisticsPaletteWindow::CheckboxLayout(char* title, long group, long first, long last, long columns)
{
    controls.CheckboxLayout(title, group, first, last, columns);
}
int NewStatisticsPaletteWindow::InstallEditField(int index, char* label, char* defaultText)
{
    return controls.InstallEditField(index, label, defaultText, false);
}
int NewStatisticsPaletteWindow::InstallEditField_LocalizedDecimalPoint(int index, char* label, char* defaultText)
{
    // Differs from InstallEditField only in the last argument, which marks the field as one with a
    // localized decimal point.
    return controls.InstallEditField(index, label, defaultText, true);
}
int NewStatisticsPaletteWindow::InstallStaticTextImageWell(int index, char* text)
{
    return controls.InstallStaticTextImageWell(index, text);
}
long NewStatisticsPaletteWindow::TranslateFromSecondaryToPrimaryPopUpMenuInStatPalette(long item)
{
    return StatisticsPaletteControls::TranslateFromSecondaryToPrimary(item);
}
long NewStatisticsPaletteWindow::TranslateFromTernaryToPrimaryPopUpMenuInStatPalette(long item)
{
    return StatisticsPaletteControls::TranslateFromTernaryToPrimary(item);
}
long NewStatisticsPaletteWindow::TranslateFromFactorToPrimaryPopUpMenuInStatPalette(long item)
{
    return StatisticsPaletteControls::TranslateFromFactorToPrimary(item);
}

void NewStatisticsPaletteWindow::RenameStaticTextImageWell(int index, char* text)
{
    controls.RenameStaticTextImageWell(index, text);
    // The model has been told already; without a widget for this index there is nothing more to
    // do. The widget is then given the model's text rather than the argument, so that the two
    // agree.
    if (index < 0 || static_cast<size_t>(index) >= textWellTextControls.size() || !textWellTextControls[index]) return;
    SetControlTextUTF8(textWellTextControls[index], controls.textWells[index]);
}

// ---- the build, the removal and the slide ----------------------------------------------------------------

void NewStatisticsPaletteWindow::TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(int mode)
{
    // Mode 1 opens the pane for newly announced controls, 129 closes it, and any other value
    // builds at once; RespondToAnimationTimer passes 128 for that. The cursor is reset in each
    // case because both the estimate and the layout start from it.
    metrics.layoutCursor = 12;
    if (mode == 1) {
        RemoveAnyControlFromControlPane();
        metrics.browserTop = metrics.restSplitPosition - metrics.splitterHeight - 8;
        long required = 0;
        // The estimate reads the queued lists, since the model has not been built yet at this
        // point.
        int available = GetResultingBrowserHeight(controls, metrics, StatMeasureText, &required);
        // Both figures keep 48 pixels in reserve. With the default metrics and one button row,
        // required goes from 72 to 72 + 48 + 97 = 217 and available from -6 to -54.
        required += 48 + metrics.minimumBrowserHeight;
        available -= 48;
        // The pane is tall enough as it stands, so the controls are built without a slide.
        if (available >= metrics.minimumBrowserHeight) {
            BuildTheAnnouncedControls();
            return;
        }
        // The window grows downwards, top, left and width unchanged.
        if (PortHeight() < required + 100 && platformWindow)
            SizeWindow(platformWindow, PortWidth(), static_cast<int32_t>(required + 100), true);
        // The distance brings the splitter to exactly the required position: in the example above,
        // 97 + 54 = 151, and 66 + 151 = 217. The controls are not built here but when the slide
        // ends.
        animation.StartGrow(metrics.minimumBrowserHeight - available);
        if (TheGlobalApplicationClass) TheApplicationEventLoop()->StartAnimationTimer(this, 0.02);
        return;
    }
    if (mode == 129) {
        // The widgets go before the model is emptied, and the width is fitted after that. A needed
        // width of 0 asks for no widening, so the window returns to the width it had before the
        // method, provided the user has not resized it.
        RemoveAnyControlFromControlPane();
        controls.Remove();
        FitTheWidthToTheControls(0);
        metrics.browserTop = metrics.restSplitPosition - metrics.splitterHeight - 8;
        animation.StartReturn(metrics);
        if (TheGlobalApplicationClass) TheApplicationEventLoop()->StartAnimationTimer(this, 0.02);
        return;
    }
    BuildTheAnnouncedControls();
}

int NewStatisticsPaletteWindow::BuildTheAnnouncedControls()
{
    int built = 0;
    // A build needs at least one announced browser and one in the queue. Otherwise the no-method
    // well is shown, but only if no button row is standing: a method already on display is left
    // alone.
    if (controls.announcedBrowserCount > 0 && !controls.queuedBrowsers.empty()) {
        RemoveAnyControlFromControlPane();
        metrics.browserTop = metrics.restSplitPosition - metrics.splitterHeight - 8;
        built = controls.Build();
        if (built) {
            // The layout runs twice. The first run, on a copy because it moves the cursor and
            // browserTop, only finds the width that the controls need. The second uses the port's
            // width after the fitting, which the text wells and browsers stretch to.
            PaletteLayoutMetrics trial = metrics;
            FitTheWidthToTheControls(
                PaletteWidthForControls(LayOutPaletteControls(controls, trial, PortWidth(), StatMeasureText), metrics));
            frames = LayOutPaletteControls(controls, metrics, PortWidth(), StatMeasureText);
            MakeTheWidgets();
            // Must follow MakeTheWidgets, so that the widgets exist for whatever the method sets
            // on them.
            LetTheNewCurrentMethodInstallSelectionsEtc();
        } else {
            // A method whose browsers were announced wrongly would be left selected over an
            // empty pane: say which, and show the no-method well instead.
            StatisticsBaseClass* method = GetPointerToTheCurrentStatisticsMethod();
            SendCharMessage("Statistics palette: the controls of this method could not be built:");
            if (method && method->GetPointerToYourMethodName()) SendCharMessage(method->GetPointerToYourMethodName());
            // Left in place, these queues would be found by the next build, whose first test reads
            // queuedBrowsers.
            controls.queuedBrowsers.clear();
            controls.queuedButtonRows.clear();
            controls.queuedPopUps.clear();
            controls.queuedCheckBoxes.clear();
            controls.queuedCheckBoxGroupTitles.clear();
            controls.queuedEditFields.clear();
            controls.queuedTextWells.clear();
            InstallNoMethodControls(1);
        }
    } else if (buttonControls.empty()) {
        InstallNoMethodControls(1);
        // With the default metrics this gives 66 - 12 - 97 - 8 = -51, the value browserTop starts
        // with.
        metrics.browserTop =
            metrics.restSplitPosition - metrics.splitterHeight - metrics.minimumBrowserHeight - 8;
    }
    // Asked last, when the widgets stand, so that the execute button matches what the method can
    // do with them. Without a button row there is nothing to enable.
    StatisticsBaseClass* method = GetPointerToTheCurrentStatisticsMethod();
    if (method && !buttonControls.empty())
        EnableExecuteButton(method->CanYouExecuteAndEnableDisableYourNonExecuteControls() != 0);
    return built;
}

void NewStatisticsPaletteWindow::FitTheWidthToTheControls(int needed)
{
    if (!platformWindow) return;
    const int width = PortWidth();
    // Both rectangles are taken before anything is changed. The position worked out below rests on
    // them and on target, not on the window as resized.
    Rect content = {}, frame = {};
    GetWindowBounds(platformWindow, kWindowContentRgn, &content);
    GetWindowBounds(platformWindow, kWindowStructureRgn, &frame);
    int target = width, left = content.left;
    // The width still being the one set here earlier means that the user has not resized the
    // window, so the fitting starts again from the earlier width. Any other width is taken as the
    // user's own and becomes the new starting point.
    if (widenedWidth != 0 && width == widenedWidth) {
        target = widthBeforeWidening;
        // Back where it stood before it made room for the method, unless the user has moved it.
        if (content.left == leftAfterMaking) left += movedLeftBy;
    }
    // The left edge the window would have without making room; the shift remembered further down
    // is measured from it.
    const int standing = left;
    // Cleared before the new decision, so that a call that widens nothing leaves nothing for a
    // later call to undo.
    widthBeforeWidening = widenedWidth = movedLeftBy = 0;
    // From 530 with 620 needed, 530 is remembered and the window becomes 620. If the next method
    // needs 560, the width first counts as 530 again and is then widened to 560, rather than
    // staying at 620.
    if (needed > target) {
        widthBeforeWidening = target;
        widenedWidth = target = needed;
    }
    // Nor can the user narrow it so far that a control is cut off.
    minimumWidth = std::max(530, needed);
    if (target != width) SizeWindow(platformWindow, target, PortHeight(), true);
    if (widenedWidth != 0) {
        // The widened palette keeps within the work area of the screen that shows most of it:
        // it moves left as far as its right edge needs, its own left edge staying on the screen.
        GDHandle device = nullptr;
        Rect work = {};
        if (GetWindowGreatestAreaDevice(platformWindow, kWindowStructureRgn, &device, nullptr) == noErr &&
            GetAvailableWindowPositioningBounds(device, &work) == noErr) {
            // The window frame's thickness at each side, as the work area has to hold the frame
            // and not just the content.
            const int frameLeft = content.left - frame.left, frameRight = frame.right - content.right;
            const int over = left + target + frameRight - work.right;
            // The shift is the overlap at the right, limited by the room at the left. With a work
            // area from 0 to 1280, a frame without side borders, left at 800 and a width of 620,
            // over is 140 and left becomes 660. With only 100 pixels of room it would move by 100.
            if (over > 0) left -= std::max(0, std::min(over, left - frameLeft - work.left));
        }
        // Kept for the next call, which adds the shift back if the window is still at this left
        // edge.
        movedLeftBy = standing - left;
        leftAfterMaking = left;
    }
    if (left != content.left) MoveWindow(platformWindow, left, content.top, false);
}

void NewStatisticsPaletteWindow::RespondToAnimationTimer(int tick)
{
    if (tick == 0) {
        // 128 is neither of the two slide modes, so this goes straight to
        // BuildTheAnnouncedControls.
        TheVarPallDesignForStatPallFinitoStartAnimatedRealInstall(128);
        return;
    }
    bool ended = false;
    const int move = animation.Tick(&ended);
    if (ended) {
        // Stopping the timer builds (tick 0) before this tick's last move.
        if (TheGlobalApplicationClass && TheApplicationEventLoop()->IsAnAnimationRunning())
            TheApplicationEventLoop()->StopAnimationTimer();
        else
            RespondToAnimationTimer(0);
    }
    // The build does not change the splitter position, so the last move can still be added after
    // it. Browsers just made were laid out for the position before that move, and PlaceTheSplitter
    // brings their bottoms down to the final one.
    int position = metrics.paneSplitPosition + move;
    // With no buttons standing at the end, after a return or a build that made none, the pane goes
    // to the rest position itself, whatever the moves have added up to.
    if (ended && buttonControls.empty()) position = metrics.restSplitPosition;
    PlaceTheSplitter(position);
}

void NewStatisticsPaletteWindow::PlaceTheSplitter(int position)
{
    // Stored first, as the layout, the drag test and the estimate all read the position from the
    // metrics. The limits are not tested here; DragTheSplitterTo does that for drags.
    metrics.paneSplitPosition = position;
    const int width = PortWidth(), height = PortHeight();
    if (splitterBar) {
        // The position is the bar's lower edge. The bar reaches one pixel past the port at each
        // side, which puts its side borders out of sight.
        const Rect bar = {static_cast<short>(position - metrics.splitterHeight), -1, static_cast<short>(position),
                          static_cast<short>(width + 1)};
        SetControlBounds(splitterBar, &bar);
    }
    if (headerControl) {
        const Rect header = {0, 0, static_cast<short>(position - metrics.splitterHeight + 1), static_cast<short>(width)};
        SetControlBounds(headerControl, &header);
    }
    if (resultsScrollView) {
        // When the port is shorter than the position, the bottom is held at the top edge, giving
        // an empty rectangle rather than an inverted one.
        const Rect results = {static_cast<short>(position), 0, static_cast<short>(std::max(position, height)),
                              static_cast<short>(width)};
        SetControlBounds(resultsScrollView, &results);
        if (resultsTextView) {
            const Rect text = {results.top, 8, results.bottom, results.right};
            SetControlBounds(resultsTextView, &text);
        }
    }
    // The browsers are bound to the pane: their bottoms follow the splitter.
    for (size_t j = 0; j < browserControls.size() && j < frames.browsers.size(); ++j) {
        // The stored frame is changed along with the widget, so that it keeps matching what is on
        // screen.
        frames.browsers[j].bottom = position - metrics.splitterHeight - 6;
        const Rect bounds = StatRectOf(frames.browsers[j]);
        if (browserControls[j]) SetControlBounds(browserControls[j], &bounds);
    }
}

int NewStatisticsPaletteWindow::DragTheSplitterTo(int candidate)
{
    // Refused positions return 0 and change nothing; the drag loop relies on this to know whether
    // the bar has followed the mouse.
    if (!AcceptSplitterCandidate(candidate, metrics, PortHeight())) return 0;
    PlaceTheSplitter(candidate);
    return 1;
}

void NewStatisticsPaletteWindow::PaneSplitterHitAction(ControlRef)
{
    if (!windowPort) return;
    SetPort(windowPort);
    Point last;
    GetMouse(&last);
    // Lives until the method returns, so it spans the whole tracking loop, whichever way the loop
    // ends.
    quorel::PointerGrab grab;
    for (;;) {
        Point mouse = last;
        MouseTrackingResult result = 0;
        if (TrackMouseLocation(windowPort, &mouse, &result) != noErr || result == kMouseTrackingMouseUp ||
            result == kMouseTrackingUserCancelled)
            break;
        const int candidate = metrics.paneSplitPosition + (mouse.v - last.v);
        // The reference point moves only when the bar does. If the mouse runs 30 pixels past a
        // limit, the bar stays, and on the way back it does not move again until the mouse has
        // made up those 30 pixels.
        if (candidate != metrics.paneSplitPosition && DragTheSplitterTo(candidate)) last = mouse;
    }
}

OSStatus NewStatisticsPaletteWindow::NewHandleControlSpecificClick(ControlRef control, EventHandlerCallRef, EventRef)
{
    // Clicks on other controls are reported as not handled, which leaves them to their usual
    // handling.
    if (!control || control != splitterBar) return eventNotHandledErr;
    PaneSplitterHitAction(control);
    return noErr;
}

int NewStatisticsPaletteWindow::IsMouseHoveringOverStatisticsPallette()
{
    if (!platformWindow || !IsWindowVisible(platformWindow)) return 0;
    Rect bounds = {};
    Point mouse = {};
    GetGlobalMouse(&mouse);
    if (GetWindowBounds(platformWindow, kWindowStructureRgn, &bounds) == noErr && PtInRect(mouse, &bounds)) {
        SetThemeCursor(kThemeArrowCursor);
        return 1;
    }
    // The drawer is a window of its own, outside these bounds, so it is asked separately, and only
    // while it is open.
    return drawer && GetDrawerState(drawer->GetWindowPtr()) == kWindowDrawerOpen
               ? drawer->IsMouseHoveringOverStatisticsPallette()
               : 0;
}

void NewStatisticsPaletteWindow::RemoveAnyControlFromControlPane()
{
    // Takes down widgets only; the model and the stored frames stay. The empty buttonControls left
    // behind is what the build and the animation read as the sign that no method's controls stand.
    for (std::vector<ControlRef>& row : buttonControls) StatDisposeAll(row);
    buttonControls.clear();
    StatDisposeAll(popUpControls);
    StatDisposeAll(popUpLabelControls);
    StatDisposeAll(checkBoxControls);
    StatDisposeAll(checkBoxGroupLabelControls);
    StatDisposeAll(editControls);
    StatDisposeAll(editLabelControls);
    StatDisposeAll(textWellTextControls);
    StatDisposeAll(textWellControls);
    StatDisposeAll(browserControls);
}

void NewStatisticsPaletteWindow::MakeTheWidgets()
{
    if (!platformWindow) return;
    ControlFontStyleRec textStyle = {};
    if (TheGlobalApplicationClass) TheApplicationControlFonts()->FillInTheControlFontStyleRec(&textStyle, 1);
    // Every list made here runs parallel to its list in the model, because readings and drivings
    // match the two by index. The double bounds stop at the shorter of the model's list and the
    // frames.
    for (size_t r = 0; r < controls.buttonRows.size() && r < frames.buttons.size(); ++r) {
        std::vector<ControlRef> row;
        for (size_t c = 0; c < controls.buttonRows[r].titles.size() && c < frames.buttons[r].size(); ++c) {
            const Rect bounds = StatRectOf(frames.buttons[r][c]);
            CFStringRef title = StatWidgetText(controls.buttonRows[r].titles[c]);
            ControlRef button = nullptr;
            CreateBevelButtonControl(platformWindow, &bounds, title, kControlBevelButtonSmallBevel,
                                     kControlBehaviorPushbutton, nullptr, 0, 0, 0, &button);
            if (title) CFRelease(title);
            if (button && TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(button, 1);
            // A button that could not be made is kept as null, so that the ones after it keep
            // their column.
            row.push_back(button);
        }
        buttonControls.push_back(std::move(row));
    }
    for (size_t i = 0; i < controls.textWells.size() && i < frames.textWells.size(); ++i) {
        const PaletteFrame& f = frames.textWells[i];
        const Rect bounds = StatRectOf(f);
        ControlRef well = nullptr, text = nullptr;
        CreatePlacardControl(platformWindow, &bounds, &well);
        ControlFontStyleRec centred = {};
        if (TheGlobalApplicationClass) TheApplicationControlFonts()->FillInTheControlFontStyleRec(&centred, 1, teCenter);
        // The text lies 4 pixels inside the placard on each side, which leaves it 12 of a well's
        // default 20 pixels of height.
        const Rect inset = {static_cast<short>(f.top + 4), static_cast<short>(f.left + 4),
                            static_cast<short>(f.bottom - 4), static_cast<short>(f.right - 4)};
        CFStringRef shown = StatWidgetText(controls.textWells[i]);
        CreateStaticTextControl(platformWindow, &inset, shown, &centred, &text);
        if (shown) CFRelease(shown);
        textWellControls.push_back(well);
        textWellTextControls.push_back(text);
    }
    ControlFontStyleRec labelStyle = {};
    if (TheGlobalApplicationClass) TheApplicationControlFonts()->FillInTheControlFontStyleRec(&labelStyle, 8);
    for (size_t i = 0; i < controls.popUps.size() && i < frames.popUps.size(); ++i) {
        const StatisticsPaletteControls::PopUp& p = controls.popUps[i];
        ControlRef label = nullptr, popUp = nullptr;
        if (i < frames.popUpLabels.size() && frames.popUpLabels[i].built) {
            const Rect bounds = StatRectOf(frames.popUpLabels[i]);
            CFStringRef text = StatWidgetText(p.label);
            CreateStaticTextControl(platformWindow, &bounds, text, &labelStyle, &label);
            if (text) CFRelease(text);
        }
        const Rect bounds = StatRectOf(frames.popUps[i]);
        if (CreatePopupButtonControl(platformWindow, &bounds, CFSTR(""), 0, false, 0, 0, 0, &popUp) != noErr ||
            !popUp) {
            // The label is already made, so it is stored for RemoveAnyControlFromControlPane to
            // dispose of. The loop then stops, as skipping one pop-up would shift the later ones
            // against the model.
            popUpLabelControls.push_back(label);
            break;
        }
        // Each pop-up gets its own copy of the base menu, so its items are its own.
        MenuRef menu = GetMenu(kStatPopUpBaseMenu);
        if (!menu) CreateNewMenu(static_cast<MenuID>(kStatPopUpBaseMenu), 0, &menu);
        for (const std::string& item : p.items) {
            CFStringRef text = StatWidgetText(item);
            if (menu) AppendMenuItemTextWithCFString(menu, text, 0, 0, nullptr);
            if (text) CFRelease(text);
        }
        if (menu) {
            SetControlPopupMenuHandle(popUp, menu);
            KeepThePopUpMenuWithItsWindow(popUp);
        }
        if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(popUp, 5);
        // The range is set before the value, because the toolkit holds a control's value within
        // its range. Menu items count from 1, hence the minimum.
        SetControl32BitMinimum(popUp, 1);
        SetControl32BitMaximum(popUp, static_cast<SInt32>(p.items.size()));
        SetControl32BitValue(popUp, static_cast<SInt32>(p.value));
        popUpLabelControls.push_back(label);
        popUpControls.push_back(popUp);
    }
    for (size_t i = 0; i < controls.checkBoxes.size() && i < frames.checkBoxes.size(); ++i) {
        ControlRef box = nullptr;
        // A box that belongs to no group has an unbuilt frame. It gets a null entry instead of a
        // widget, so that the following boxes keep their slot numbers.
        if (frames.checkBoxes[i].built) {
            const Rect bounds = StatRectOf(frames.checkBoxes[i]);
            CFStringRef title = StatWidgetText(controls.checkBoxes[i].title);
            CreateCheckBoxControl(platformWindow, &bounds, title, controls.checkBoxes[i].value, false, &box);
            if (title) CFRelease(title);
            if (!box) break;
            if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(box, 5);
        }
        checkBoxControls.push_back(box);
    }
    for (size_t k = 0; k < frames.checkBoxGroupLabels.size(); ++k) {
        const Rect bounds = StatRectOf(frames.checkBoxGroupLabels[k]);
        const std::string shown = k < frames.checkBoxGroupLabelTexts.size() ? frames.checkBoxGroupLabelTexts[k] : "Group";
        CFStringRef text = StatWidgetText(shown);
        ControlRef label = nullptr;
        CreateStaticTextControl(platformWindow, &bounds, text, &textStyle, &label);
        if (text) CFRelease(text);
        checkBoxGroupLabelControls.push_back(label);
    }
    for (size_t i = 0; i < controls.editFields.size() && i < frames.editFields.size(); ++i) {
        ControlRef label = nullptr, field = nullptr;
        if (i < frames.editLabels.size() && frames.editLabels[i].built) {
            const Rect bounds = StatRectOf(frames.editLabels[i]);
            CFStringRef text = StatWidgetText(controls.editFields[i].label);
            CreateStaticTextControl(platformWindow, &bounds, text, &textStyle, &label);
            if (text) CFRelease(text);
        }
        // An edit field whose default text could not be measured gets no widget. The nulls pushed
        // below hold its place, and TakeTheWidgetValues then leaves the model's text for it as it
        // is.
        if (frames.editFields[i].built) {
            const Rect bounds = StatRectOf(frames.editFields[i]);
            CFStringRef text = StatWidgetText(controls.editFields[i].text);
            CreateEditUnicodeTextControl(platformWindow, &bounds, text, false, nullptr, &field);
            if (text) CFRelease(text);
        }
        editLabelControls.push_back(label);
        editControls.push_back(field);
    }
    for (size_t j = 0; j < controls.browsers.size() && j < frames.browsers.size(); ++j) {
        const Rect bounds = StatRectOf(frames.browsers[j]);
        ControlRef browser = nullptr;
        if (CreateDataBrowserControl(platformWindow, &bounds, kDataBrowserListView, &browser) != noErr || !browser)
            break;
        // Stored before it is filled: FillTheBrowser looks the browser up by index, and
        // BrowserCellText recognises the second one by comparing it with browserControls[1].
        browserControls.push_back(browser);
        // Set before the callbacks are installed and rows are added, as the callbacks find the
        // palette only through this reference.
        SetControlReference(browser, reinterpret_cast<SRefCon>(this));
        if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(browser, 8);
        DataBrowserCallbacks callbacks;
        InitDataBrowserCallbacks(&callbacks);
        callbacks.u.v1.itemDataCallback = NewDataBrowserItemDataUPP(MyGetSetItemData);
        callbacks.u.v1.itemCompareCallback = NewDataBrowserItemCompareUPP(MyItemComparison);
        callbacks.u.v1.itemNotificationCallback = NewDataBrowserItemNotificationUPP(MyItemNotification);
        if (SetDataBrowserCallbacks(browser, &callbacks) != noErr) break;
        // A browser alone in the pane has the full width and takes wider columns; several side by
        // side take narrower ones.
        const bool one = controls.browsers.size() == 1;
        const uint16_t minimum = one ? 200 : 90, maximum = one ? 450 : 250;
        const std::string& title = controls.browsers[j].title;
        switch (BrowserKind(j)) {
        case 1:
            StatAddColumn(browser, kStatVariableColumn, title, minimum, maximum);
            StatAddColumn(browser, kStatTypeColumn, "Type", kStatTypeColumnLeast, 200);
            SetDataBrowserSortProperty(browser, kStatVariableColumn);
            // The header says what the method asks for ("Independent, 1 Numeric"): shared
            // out by the toolkit, the variable column cut it short beside a wide type column.
            PlatformFitDataBrowserColumnToItsWholeTitle(browser, kStatVariableColumn, minimum, kStatTypeColumnLeast);
            break;
        case 0:
            // No type column stands beside this one, so both limits gain 40: a single browser gets
            // 240 to 490.
            StatAddColumn(browser, kStatSourceColumn, title, minimum + 40, maximum + 40);
            SetDataBrowserSortProperty(browser, kStatSourceColumn);
            break;
        case 2:
            StatAddColumn(browser, kStatObjectColumn, title, minimum + 40, maximum + 40);
            SetDataBrowserSortProperty(browser, kStatObjectColumn);
            break;
        default:
            break;
        }
        // Comes after the callbacks and columns, since the rows carry only item numbers and their
        // text is fetched through the data callback.
        FillTheBrowser(j);
        ::SetDataBrowserSelectionFlags(browser, controls.browsers[j].flags);
    }
}

// ---- the browsers ----------------------------------------------------------------------------------------

int NewStatisticsPaletteWindow::BrowserKind(size_t j)
{
    StatisticsBaseClass* method = GetPointerToTheCurrentStatisticsMethod();
    // Asked anew each time, so the kind follows the current method. The value decides the columns
    // made and the source of the row count: 1 for variables, 0 for source objects, 2 for objects.
    // Without a method a browser counts as one of variables.
    return method ? method->IsTheBrowserAStandardVariableBrowser(static_cast<long>(j)) : 1;
}

long NewStatisticsPaletteWindow::BrowserRowCount(size_t j)
{
    if (!dataView) return 0;
    switch (BrowserKind(j)) {
    case 1:
        // The second browser lists the training window's variables when there is such a window
        // with names. BrowserCellText makes the same choice, and the two must agree or rows and
        // names would not match.
        if (j == 1 && trainingWindow && trainingVariableNames) return trainingVariableNames->Howmany();
        return dataView->GetTheNumberOfVariables();
    case 0: return dataView->GetNumberOfVirtualsSourceObjects();
    case 2: return dataView->GetTheNumberOfObjects();
    default: return 0;
    }
}

void NewStatisticsPaletteWindow::FillTheBrowser(size_t j)
{
    if (j >= browserControls.size() || !browserControls[j]) return;
    ControlRef browser = browserControls[j];
    // No item list and a count of 0 remove every row, so a refill starts from an empty browser.
    const OSStatus removed = RemoveDataBrowserItems(browser, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    static const char* const kRemoval[] = {"@ ax", "@ ax2", "@ ax3", "@ ax4", "@ ax4"};
    static const char* const kAdding[] = {"@ uQQua", "@ uQQua2", "@ uQQua3", "@ uQQua4", "@ uQQua4"};
    // Each of the first four browsers has its own message; the index is capped at 4, so any later
    // one uses the last entry.
    if (removed != noErr) SendCharMessage(kRemoval[std::min<size_t>(j, 4)], removed);
    const long rows = BrowserRowCount(j);
    // Told to the model even when there are no rows, because TakeTheWidgetValues goes by this
    // count when it asks which rows are selected.
    if (j < controls.browsers.size()) controls.SetBrowserRowCount(static_cast<long>(j), rows);
    if (rows <= 0) return;
    // Without an item list the toolkit numbers the new rows from 1 up to rows. The rest of the
    // class relies on this: item n is row n - 1.
    const OSStatus added = AddDataBrowserItems(browser, kDataBrowserNoItem, static_cast<ItemCount>(rows), nullptr,
                                               kDataBrowserItemNoProperty);
    if (added != noErr) SendCharMessage(kAdding[std::min<size_t>(j, 4)], added);
}

int NewStatisticsPaletteWindow::ReInstallVariablesInAllBrowsers()
{
    if (!dataView) return 0;
    for (size_t j = 0; j < browserControls.size(); ++j) FillTheBrowser(j);
    return 1;
}

std::string NewStatisticsPaletteWindow::BrowserCellText(ControlRef browser, DataBrowserItemID item,
                                                        DataBrowserPropertyID property)
{
    if (!dataView) return "";
    // Item 1 is position 0. The variable and type cells pass the position on, while the source and
    // object cases test it themselves.
    const long position = static_cast<long>(item) - 1;
    std::string shown;
    switch (property) {
    case kStatVariableColumn: {
        const bool training = browserControls.size() > 1 && browser == browserControls[1] && trainingWindow &&
                              trainingVariableNames;
        return StatVariableNameCell(training ? trainingVariableNames : dataView->GetVariableList(), position);
    }
    case kStatTypeColumn: return StatVariableTypeCell(dataView, position);
    case kStatSourceColumn: {
        // The member's name: the worksheets first, then the databases.
        if (position < 0 || position >= dataView->GetNumberOfVirtualsSourceObjects()) return "";
        char name[1024] = "";
        dataView->CopySourceObjectsNameAsUTF8(position, name);
        shown = name;
        break;
    }
    case kStatObjectColumn: {
        const char* name = position >= 0 ? dataView->GetPointerToObjectName(position) : nullptr;
        shown = name && *name ? name : "p";
        break;
    }
    default: return "";
    }
    RemoveSubAndSupercriptEtcControlCharsFromString(shown.data());
    // The clean-up works on the characters in place and may shorten the text. The string is cut to
    // the new end, or it would keep the leftover characters behind the zero.
    shown.resize(std::strlen(shown.c_str()));
    return shown;
}

OSStatus NewStatisticsPaletteWindow::MyGetSetItemDataRealThing(ControlRef browser, DataBrowserItemID item,
                                                               DataBrowserPropertyID property,
                                                               DataBrowserItemDataRef data, Boolean setValue)
{
    // Only requests for data are answered. Attempts to store a value change nothing, in keeping
    // with the cells being reported as not editable below.
    if (setValue || !dataView) return noErr;
    switch (property) {
    case kDataBrowserItemIsActiveProperty:
    case kDataBrowserItemIsSelectableProperty:
    case kDataBrowserContainerIsSortableProperty: return SetDataBrowserItemDataBooleanValue(data, true);
    case kDataBrowserItemIsEditableProperty: return SetDataBrowserItemDataBooleanValue(data, false);
    case kStatVariableColumn:
    case kStatTypeColumn:
    case kStatSourceColumn:
    case kStatObjectColumn: {
        CFStringRef text = StatWidgetText(BrowserCellText(browser, item, property));
        if (text) {
            // The text is handed over first and this method's own reference released after that.
            // If no string could be made, the cell is left without text and the call still
            // succeeds.
            SetDataBrowserItemDataText(data, text);
            CFRelease(text);
        }
        return noErr;
    }
    default: return noErr;
    }
}

Boolean NewStatisticsPaletteWindow::MyItemComparisonRealThing(DataBrowserItemID one, DataBrowserItemID two,
                                                              DataBrowserPropertyID property)
{
    // Variables keep the view's order; other rows have no order of their own.
    if (property == kStatVariableColumn || property == kStatTypeColumn) return one < two;
    return true;
}

// ---- readings and drivings -------------------------------------------------------------------------------

void NewStatisticsPaletteWindow::TakeTheWidgetValues()
{
    // Brings the model up to date with what the user has set. Null entries are passed over, so the
    // model keeps its own value for a widget that was not made.
    for (size_t i = 0; i < popUpControls.size(); ++i)
        if (popUpControls[i]) controls.SetPopUpValue(static_cast<int>(i), GetControl32BitValue(popUpControls[i]));
    for (size_t i = 0; i < checkBoxControls.size(); ++i)
        if (checkBoxControls[i]) controls.SetCheckBoxValue(static_cast<int>(i), GetControl32BitValue(checkBoxControls[i]));
    for (size_t i = 0; i < editControls.size(); ++i) {
        std::string text;
        // When the text cannot be read the model keeps the old one, rather than being given an
        // empty string.
        if (editControls[i] && PlatformGetControlText(editControls[i], &text))
            controls.SetEditText(static_cast<int>(i), text.c_str());
    }
    for (size_t j = 0; j < browserControls.size() && j < controls.browsers.size(); ++j) {
        if (!browserControls[j]) continue;
        std::vector<long> rows;
        const long n = controls.browsers[j].rows;
        for (long r = 0; r < n; ++r)
            if (IsDataBrowserItemSelected(browserControls[j], static_cast<DataBrowserItemID>(r + 1))) rows.push_back(r);
        controls.SetSelectedRows(static_cast<long>(j), rows);
    }
}

void NewStatisticsPaletteWindow::PutTheModelOnTheWidgets()
{
    // The opposite of TakeTheWidgetValues, overwriting each widget with the model's value. Callers
    // take the widgets' values first; otherwise anything typed or chosen since the last reading
    // would be lost.
    for (size_t i = 0; i < popUpControls.size() && i < controls.popUps.size(); ++i)
        if (popUpControls[i]) {
            SetControl32BitValue(popUpControls[i], static_cast<SInt32>(controls.popUps[i].value));
            if (controls.popUps[i].enabled) EnableControl(popUpControls[i]);
            else DisableControl(popUpControls[i]);
        }
    for (size_t i = 0; i < checkBoxControls.size() && i < controls.checkBoxes.size(); ++i)
        if (checkBoxControls[i]) {
            SetControl32BitValue(checkBoxControls[i], controls.checkBoxes[i].value);
            if (controls.checkBoxes[i].enabled) EnableControl(checkBoxControls[i]);
            else DisableControl(checkBoxControls[i]);
        }
    for (size_t i = 0; i < editControls.size() && i < controls.editFields.size(); ++i)
        if (editControls[i]) {
            SetControlTextUTF8(editControls[i], controls.editFields[i].text);
            if (controls.editFields[i].enabled) EnableControl(editControls[i]);
            else DisableControl(editControls[i]);
        }
    for (size_t j = 0; j < browserControls.size() && j < controls.browsers.size(); ++j) {
        if (!browserControls[j]) continue;
        const StatisticsPaletteControls::Browser& b = controls.browsers[j];
        std::vector<DataBrowserItemID> items;
        for (long r : b.selected) items.push_back(static_cast<DataBrowserItemID>(r + 1));
        // Assigning replaces the browser's whole selection, so a count of 0 with no list clears
        // it.
        SetDataBrowserSelectedItems(browserControls[j], static_cast<ItemCount>(items.size()),
                                    items.empty() ? nullptr : items.data(), kDataBrowserItemsAssign);
        ::SetDataBrowserSelectionFlags(browserControls[j], b.flags);
        if (b.enabled) {
            EnableControl(browserControls[j]);
            ActivateControl(browserControls[j]);
        } else {
            DisableControl(browserControls[j]);
            DeactivateControl(browserControls[j]);
        }
    }
    for (size_t r = 0; r < buttonControls.size() && r < controls.buttonRows.size(); ++r)
        for (size_t c = 0; c < buttonControls[r].size(); ++c) {
            if (!buttonControls[r][c]) continue;
            // A button for which the model holds no flag counts as enabled.
            const bool on = c >= controls.buttonRows[r].enabled.size() || controls.buttonRows[r].enabled[c];
            if (on) EnableControl(buttonControls[r][c]);
            else DisableControl(buttonControls[r][c]);
        }
}

long NewStatisticsPaletteWindow::GetControlValueForControlType(int kind, int index)
{
    // Each reading brings the whole model up to date before asking it, so the answer reflects the
    // widgets as they stand now. The other readings below work in the same way.
    TakeTheWidgetValues();
    return controls.GetControlValueForControlType(kind, index);
}
double NewStatisticsPaletteWindow::GetFloatControlValueForControlType(int kind, int index)
{
    TakeTheWidgetValues();
    return controls.GetFloatControlValueForControlType(kind, index);
}
double NewStatisticsPaletteWindow::GetDFPControlValueForControl(int index)
{
    TakeTheWidgetValues();
    return controls.GetDFPControlValueForControl(index);
}
void NewStatisticsPaletteWindow::GetStrControlValueForControl(int index, char* out)
{
    TakeTheWidgetValues();
    controls.GetStrControlValueForControl(index, out);
}
void NewStatisticsPaletteWindow::EnableControlForControlType(int kind, int index, unsigned char enable)
{
    // Take, change, put: the drivings below keep this order too, so that writing the model back
    // does not undo the user's input in the other controls.
    TakeTheWidgetValues();
    controls.EnableControlForControlType(kind, index, enable != 0);
    PutTheModelOnTheWidgets();
}
long* NewStatisticsPaletteWindow::GetSelectionListForVariableList(long browser, long* count)
{
    TakeTheWidgetValues();
    return controls.GetSelectionListForVariableList(browser, count, false);
}
long* NewStatisticsPaletteWindow::GetSelectionListForVariableListAllocateOneExtra(long browser, long* count)
{
    TakeTheWidgetValues();
    // Same as the list above except for the last argument, which asks for room for one more entry.
    return controls.GetSelectionListForVariableList(browser, count, true);
}
long NewStatisticsPaletteWindow::GetDataBrowserFirstSelectedItemOf(long browser)
{
    TakeTheWidgetValues();
    return controls.GetDataBrowserFirstSelectedItemOf(browser);
}
void NewStatisticsPaletteWindow::ClearAllSelectionsInStatDataBrowsers()
{
    TakeTheWidgetValues();
    controls.ClearAllSelections();
    PutTheModelOnTheWidgets();
}
void NewStatisticsPaletteWindow::SetDataBrowserSelectionFlags(int browser, unsigned long flags)
{
    TakeTheWidgetValues();
    controls.SetDataBrowserSelectionFlags(browser, flags);
    PutTheModelOnTheWidgets();
}
void NewStatisticsPaletteWindow::HereIsMySelectionAndDefaultRecord(void* record)
{
    // A method without a stored record passes null, and the controls then stay as they were built.
    if (!record) return;
    TakeTheWidgetValues();
    controls.RestoreRecord(static_cast<const StatisticsSelectionAndDefaultRecord*>(record));
    PutTheModelOnTheWidgets();
}
