/*
 * Gives a dialog a heading pane that doubles as a progress bar, and shared handling of its items,
 * keys, clicks and placement. During a long operation a scope object makes one dialog the running
 * dialog and routes the application's progress reports to it through a static function. Each
 * report stores the fraction and repaints the heading directly, unless the bar would come out at
 * the width last drawn. Controls carry the dialog's address in their reference, which is how the
 * static control callbacks get back to the object.
 */
#include "worksheet/dialogs/frame/DialogFrame.h"

#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/KeptPopUpMenus.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"
#include "worksheet/dialogs/properties/NumberFieldKeys.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
constexpr WindowTransitionEffect kZoomTransition = 2;
}

const RGBColor DialogFrame::kHeadingBackground = {0xFFFF, 0xFFFF, 0xFFFF};
const RGBColor DialogFrame::kHeadingTextColour = {0, 0, 0};
// The progress callback takes only a fraction and a text, with no room for an object, so the
// dialog that receives reports is kept here. Null means that reports are dropped.
DialogFrame* DialogFrame::runningDialog = nullptr;

DialogFrame::DialogFrame(short dialogID, BaseWindow* parent, const char* title, int sheet)
    : BaseDialog(dialogID, parent)
{
    // Without a window the rest is skipped, so the title is not kept as the heading either.
    if (!platformWindow) return;
    PortScope portScope(windowPort);
    // A sheet is registered with its parent before the window type is set, so that only
    // a movable-modal dialog is counted at the application.
    if (sheet) MakeDialogAWindowModalSheet();
    if (title) {
        headingText = title;
        SetWindowTitle(title);
    }
    SetWindowType(kWindowTypeMovableModal);
}

DialogFrame::~DialogFrame()
{
    // A report arriving after the dialog is gone must find null here, not a dead pointer.
    if (runningDialog == this) runningDialog = nullptr;
}

// ---- heading pane -----------------------------------------------------------------------------

void DialogFrame::InstallHeadingPane(short item)
{
    ControlRef pane = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, item) : nullptr;
    if (!pane) return;
    headingItem = item;
    // The pane keeps a bare pointer, so the dialog must outlive the control. The pointer is set
    // before the draw procedure because that procedure finds the dialog through it.
    SetControlReference(pane, reinterpret_cast<SRefCon>(this));
    ControlUserPaneDrawUPP proc = MyUserPaneDrawProc1;
    // The Control Manager copies the procedure pointer out of the local variable, hence the
    // address and size of proc.
    SetControlData(pane, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof proc, &proc);
}

void DialogFrame::MyUserPaneDrawProc1(ControlRef control, ControlPartCode)
{
    if (!control) return;
    if (auto* dialog = reinterpret_cast<DialogFrame*>(GetControlReference(control))) dialog->DrawHeading(control);
}

// Reached from the pane's draw procedure and from RedrawHeadingNow. It draws in the current port,
// which must be the dialog's. The order matters: background, then bar, then text on top of both.
void DialogFrame::DrawHeading(ControlRef pane)
{
    if (!pane) return;
    Rect bounds;
    GetControlBounds(pane, &bounds);
    DrawThemeGenericWell(&bounds, kThemeStateActive, true);
    Rect inside = bounds;
    // HeadingWouldLookTheSame makes the same inset. If one changes without the other, the widths
    // it compares no longer match what was drawn.
    InsetRect(&inside, 2, 1);
    RGBForeColor(&kHeadingBackground);
    PaintRect(&inside);
    RGBForeColor(&kHeadingTextColour);
    // Noted even when it is 0, so that a negative value can mean that the width on screen is not
    // known.
    drawnBarWidth = ProgressBarWidth(inside);
    if (progressFraction > 0) {
        Rect bar = inside;
        bar.right = static_cast<int16_t>(inside.left + drawnBarWidth);
        RGBForeColor(&progressColour);
        PaintRect(&bar);
        RGBForeColor(&kHeadingTextColour);
    }
    Rect text = inside;
    text.top += 3;
    text.bottom += 1;
    // Text that is not valid UTF-8 gives no string, and the heading is then drawn without words.
    // The created string is owned here and has to be released.
    if (CFStringRef s = CFStringCreateWithCString(nullptr, headingText.c_str(), kCFStringEncodingUTF8)) {
        DrawThemeTextBox(s, kThemeViewsFont, kThemeStateActive, false, &text, teCenter, nullptr);
        CFRelease(s);
    }
    // While an operation runs, the event loop may not get a turn to bring the window's buffer to
    // the screen, so the painted area is flushed here.
    if (progressFraction > 0 && windowPort) {
        RgnHandle region = NewRgn();
        if (region) {
            RectRgn(region, &inside);
            QDFlushPortBuffer(windowPort, region);
            DisposeRgn(region);
        }
    }
}

// Whole pixels, rounded down, with fractions above 1 held at the full width. In a pane 196 wide
// inside, 0.5 and 0.503 both give 98, so going from one to the other needs no drawing.
int DialogFrame::ProgressBarWidth(const Rect& inside) const
{
    if (progressFraction <= 0) return 0;
    const double width = static_cast<double>(inside.right - inside.left) * std::min(progressFraction, 1.0);
    return static_cast<int>(std::trunc(width));
}

// Expects the new fraction to be stored already and the new colour not yet, since it compares the
// colour with the one last used. A null colour means no change. When it cannot tell, it answers
// false, which costs only a redraw.
bool DialogFrame::HeadingWouldLookTheSame(const RGBColor* colour)
{
    if (drawnBarWidth < 0 || !dialogRecord || !headingItem) return false;
    if (colour && (colour->red != progressColour.red || colour->green != progressColour.green ||
                   colour->blue != progressColour.blue))
        return false;
    ControlRef pane = UDialogUtils::GetItemControlHandle(dialogRecord, headingItem);
    if (!pane) return false;
    Rect inside;
    GetControlBounds(pane, &inside);
    InsetRect(&inside, 2, 1);
    return ProgressBarWidth(inside) == drawnBarWidth;
}

void DialogFrame::RedrawHeadingNow()
{
    // Paints at once instead of invalidating the pane, as an update event would wait until the
    // operation gives way to the event loop.
    if (!dialogRecord || !headingItem) return;
    ControlRef pane = UDialogUtils::GetItemControlHandle(dialogRecord, headingItem);
    if (!pane) return;
    PortScope portScope(windowPort);
    DrawHeading(pane);
    QDFlushPortBuffer(windowPort, nullptr);
}

void DialogFrame::ActionOccuredInProcessYouStarted(double fraction, RGBColor* colour, char* text)
{
    // A movable-modal dialog shows no progress.
    if (modality != kWindowModalitySheet) return;
    // Stored even if nothing is drawn below, so that a later update event paints the bar at its
    // current length.
    progressFraction = fraction;
    // A report that moves the bar by less than a pixel draws nothing: a long operation
    // reports far more often than the bar can change.
    if (!text && HeadingWouldLookTheSame(colour)) return;
    if (colour) progressColour = *colour;
    // A report with a text is always drawn. The text takes the heading's place for this one
    // drawing, and the dialog's own heading is put back in headingText straight afterwards.
    if (text) {
        std::string saved = std::move(headingText);
        headingText = text;
        RedrawHeadingNow();
        headingText = std::move(saved);
        drawnBarWidth = -1;   // the heading's own text comes back at the next report
    } else {
        RedrawHeadingNow();
    }
}

// ---- long operations --------------------------------------------------------------------------

DialogFrame::LongOperationScope::LongOperationScope(DialogFrame* dialog) : dialog_(dialog), previous_(nullptr)
{
    // The dialog must outlive the scope, whose destructor writes to it again.
    dialog_->progressFraction = 0;
    dialog_->drawnBarWidth = -1;
    if (dialog_->platformWindow) SetWindowKind(dialog_->platformWindow, kBaseWindowKind);
    runningDialog = dialog_;
    if (TheGlobalApplicationClass) {
        // The former display is read before it is replaced, so that the destructor can put it
        // back.
        previous_ = TheApplicationProgress()->GetActionAlertProgressDisplay();
        TheApplicationProgress()->SetActionAlertProgressDisplay(ReportProgressToTheRunningDialog);
    }
}

DialogFrame::LongOperationScope::~LongOperationScope()
{
    if (TheGlobalApplicationClass) TheApplicationProgress()->SetActionAlertProgressDisplay(previous_);
    runningDialog = nullptr;
    // Nothing is painted here: the bar disappears the next time the pane is drawn.
    dialog_->progressFraction = 0;
}

void DialogFrame::ReportProgressToTheRunningDialog(double fraction, const char* text)
{
    if (!runningDialog) return;
    RGBColor colour = runningDialog->progressColour;
    // The receiver takes a writable char pointer, so the text is copied. Null is passed on as
    // null, because an empty string would count as a text and blank the heading for one drawing.
    std::string copy = text ? text : "";
    runningDialog->ActionOccuredInProcessYouStarted(fraction, &colour, text ? copy.data() : nullptr);
}

// ---- clicks, presentation ---------------------------------------------------------------------

void DialogFrame::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    {
        // GlobalToLocal converts for the current port, so the dialog's port has to be set first.
        // The point is noted before the base class handles the click, so that code run by the
        // click can read it.
        PortScope portScope(windowPort);
        lastClickPoint = event.where;
        GlobalToLocal(&lastClickPoint);
    }
    BaseDialog::HandleClick(event);
}

// Centres the dialog on the parent, 2 pixels low. For a parent from 100 to 900 across and 50 to
// 650 down, a 400 by 200 dialog goes to left 300, top 252. One 700 high would get top 2 and is
// held at 52, just below the parent's top edge. The left side has no such limit, so a wider dialog
// sticks out on both sides.
Point DialogFrame::MovableModalPlacement(const Rect& parent, int width, int height)
{
    const int left = parent.left + (parent.right - parent.left) / 2 - width / 2;
    int top = parent.top + (parent.bottom - parent.top) / 2 + 2 - height / 2;
    if (top < parent.top + 2) top = parent.top + 2;
    return Point{static_cast<int16_t>(top), static_cast<int16_t>(left)};
}

void DialogFrame::ShowAsMovableModalOver(BaseWindow* parent)
{
    if (!platformWindow || !parent) return;
    parentWindow = parent;
    Rect own, box;
    // Despite its name, own is the parent's rectangle; box is the dialog's.
    parent->GetWindowPortRectInGlobaCoordinates(&own);
    GetWindowPortRectInGlobaCoordinates(&box);
    const Point at = MovableModalPlacement(own, box.right - box.left, box.bottom - box.top);
    MoveWindow(platformWindow, at.h, at.v, true);
    BringToFront(platformWindow);
    // The window is already in its final place; the parent's rectangle is where the zoom starts.
    TransitionWindow(platformWindow, kZoomTransition, kWindowShowTransitionAction, &own);
}

// ---- items ------------------------------------------------------------------------------------

std::string DialogFrame::ItemText(short item, int* ok)
{
    // Cleared first so that each early return reports failure. Only ok tells an empty field from
    // one that could not be read.
    if (ok) *ok = 0;
    ControlRef field = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, item) : nullptr;
    if (!field) return {};
    // The field's text is read whole: the buffer grows until the text fits.
    for (long capacity = 1024; capacity <= (1L << 24); capacity *= 4) {
        std::vector<char> buffer(static_cast<size_t>(capacity) + 1, '\0');
        const OSStatus status = GetEditTextCharText(field, buffer.data(), capacity);
        if (status == noErr) {
            if (ok) *ok = 1;
            return std::string(buffer.data());
        }
        // Status 1 alone leads to another try with four times the room, from 1,024 up to
        // 16,777,216 bytes. Other errors end the reading at once.
        if (status != 1) return {};
    }
    return {};
}

void DialogFrame::AttachPopUpMenu(short item, short menuID, int16_t value)
{
    ControlRef popUp = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, item) : nullptr;
    MenuRef menu = popUp ? GetMenu(menuID) : nullptr;
    if (!menu) return;
    SetControlPopupMenuHandle(popUp, menu);
    KeepThePopUpMenuWithTheDialog(dialogRecord, item);
    // The maximum goes first, because the Control Manager limits a value to the range in force
    // when it is set.
    SetControl32BitMaximum(popUp, CountMenuItems(menu));
    SetControl32BitValue(popUp, value);
}

int DialogFrame::ItemIsOn(short item)
{
    return dialogRecord && UDialogUtils::GetItemValue(dialogRecord, item) != 0 ? 1 : 0;
}

void DialogFrame::EnableItem(short item, bool on)
{
    if (dialogRecord) UDialogUtils::EnableDialogItem(dialogRecord, item, on);
}

// ---- translucency slider ----------------------------------------------------------------------

void DialogFrame::HandleClickWithTranslucencySlider(EventRecord& event, short sliderItem)
{
    if (!dialogRecord) return;
    CheckForMouseUpEvent(event);
    PortScope portScope(windowPort);
    lastClickPoint = event.where;
    GlobalToLocal(&lastClickPoint);
    ControlRef slider = UDialogUtils::GetItemControlHandle(dialogRecord, sliderItem);
    if (!slider) {
        SendCharMessage("Scrollbar err");
        return;
    }
    SetControlReference(slider, reinterpret_cast<SRefCon>(this));
    SetControlAction(slider, AlphaScrollBarActionCallback);
    // Returns only after the mouse is released. While the slider is dragged, its action procedure
    // changes the transparency.
    PassTheEventToTheDialogManager(event);
    // The event may have closed the dialog, so the record is tested again before the slider is
    // touched.
    if (!dialogRecord) return;
    // The slider springs back to 0 and the window to opaque: the transparency lasts only as long
    // as the drag.
    if (GetControlValue(slider) != 0) {
        SetControlValue(slider, 0);
        SetWindowAlpha(1.0f);
    }
    // Restored whether or not Shift is down now, since it may have been held earlier in the drag.
    if (parentWindow) parentWindow->SetWindowAlpha(1.0f);
}

void DialogFrame::AlphaScrollBarAction(ControlRef control, short)
{
    if (!control) return;
    // A slider value of 30 gives 0.7; 0 is opaque and 100 invisible.
    const float alpha = 1.0f - static_cast<float>(GetControlValue(control)) / 100.0f;
    SetWindowAlpha(alpha);
    if ((GetCurrentKeyModifiers() & shiftKey) && parentWindow) parentWindow->SetWindowAlpha(alpha);
}

void DialogFrame::AlphaScrollBarActionCallback(ControlRef control, short part)
{
    if (!control) return;
    if (auto* dialog = reinterpret_cast<DialogFrame*>(GetControlReference(control)))
        dialog->AlphaScrollBarAction(control, part);
}

void DialogFrame::InstallTranslucencySlider(short item)
{
    ControlRef slider = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, item) : nullptr;
    if (!slider) return;
    SetControlReference(slider, reinterpret_cast<SRefCon>(this));
    ControlSize small = kControlSizeSmall;
    SetControlData(slider, kControlEntireControl, kControlSizeTag, sizeof small, &small);
}

void DialogFrame::DisableTheEditMenuWhileInFront() { OfferOnlySelectAllWhileInFront(false); }

void DialogFrame::OfferOnlySelectAllWhileInFront(bool somethingToSelect)
{
    short file = 0, edit = 130;
    if (TheGlobalApplicationClass) TheApplicationMenus()->GetFileMenuAndEditMenuID(&file, &edit);
    MenuRef menu = GetMenuHandle(edit);
    if (!menu) return;
    // Item 0 stands for the whole menu.
    for (int item : {0, 1, 3, 4, 5, 6, 7, 9}) DisableMenuItem(menu, static_cast<MenuItemIndex>(item));
    if (!somethingToSelect) return;
    // The menu itself must be enabled again, or item 7 could not be chosen.
    EnableMenuItem(menu, 0);
    EnableMenuItem(menu, 7);
}

bool DialogFrame::AnswerReturnOrEscape(char key, short focusedField)
{
    if (key == 13) {
        if (focusedField) {
            HandleItemHit(focusedField);
        } else {
            HandleItemHit(1);
            // The hit may have closed the dialog, so the button is flashed only if the record is
            // still there.
            if (dialogRecord) UDialogUtils::FlashItem(dialogRecord, 1);
        }
        return true;
    }
    if (key == 27) {
        // Escape counts as answered even when EscapeItem gives 0, so it never goes on to the
        // Dialog Manager from here.
        if (const short item = EscapeItem()) HandleItemHit(item);
        return true;
    }
    return false;
}

void DialogFrame::PassTheKeyUnlessTheNumberFieldRefusesIt(EventRecord& event, char key, short numberField)
{
    if (AnswerReturnOrEscape(key, numberField)) return;
    // Codes below 32, such as backspace and the arrow keys, pass through so that the field can
    // still be edited. The cast matters: as a signed char a byte above 127 would be negative and
    // pass as one of them. With no number field, nothing is filtered.
    if (numberField && static_cast<unsigned char>(key) >= 32 && !std::strchr(kNumberFieldCharacters, key)) return;
    PassTheEventToTheDialogManager(event);
}

// Leaves the foreground black for the caller's drawing and returns the cleared area.
Rect DialogFrame::ClearTheWellInside(const Rect& bounds, short dv)
{
    Rect inside = bounds;
    InsetRect(&inside, 2, dv);
    const RGBColor white{65535, 65535, 65535}, black{0, 0, 0};
    RGBForeColor(&white);
    PaintRect(&inside);
    RGBForeColor(&black);
    return inside;
}

void DialogFrame::StepTheArrowsByThePress(short field, short arrows)
{
    // The arrows take a real press themselves and hand the dialog their hit alone: the
    // arrow pressed is the one they noted.
    const ControlPartCode part =
        PlatformTakeTheLastPressedPart(UDialogUtils::GetItemControlHandle(dialogRecord, arrows));
    if (!IncDecEditTextArrowsCombination32(dialogRecord, field, arrows, part)) SendCharMessage("Comb bs");
}

// The arrows' value is held between 0 and 12, so 13 becomes 12 and -1 becomes 0. If the arrows
// give none, current is returned as it came. The field is rewritten in both cases, so it shows the
// number returned.
int32_t DialogFrame::TakeTheDecimalsFromTheArrows(short arrows, short field, int32_t current)
{
    char text[12];
    int32_t value = current;
    int32_t decimals = current;
    if (GetValuesFromArrowsCombination32(dialogRecord, arrows, text, &value))
        decimals = std::clamp<int32_t>(value, 0, 12);
    char digits[8];
    std::snprintf(digits, sizeof digits, "%d", decimals);
    UDialogUtils::SetItemTextWithCString(dialogRecord, field, digits);
    return decimals;
}
