// The Hints palette: its window and controls, the messages and their history, and
// collapsing to a strip.
#include "palettes/hints/ApplicationMessageListerPalette.h"

#include "app/application/ApplicationHints.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/WindowUtilities.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"

#include <glib.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

const char kHelpText[] =
    "Error Messages and Hints:\n"
    "\n"
    "This palette displays error messages and the corresponding hints, which are issued by the viewer when "
    "requirements of a selected graph/method are not fulfilled, e.g., insufficient variable selections, wrong "
    "variable type, etc.\n"
    "\n"
    "To avoid displaying these messages, hide the palette by clicking the window close button on the palette "
    "header.\n"
    "\n"
    "To  display the palette again, from the Window menu, select \"Hints & Error Messages\"";

bool IsBlank(const char* text) { return !text || !*text || (text[0] == ' ' && text[1] == 0); }

// The text without the bold markers "<B>", "<\B>" and "</B>" in any letter case.
std::string WithoutBoldMarkers(const char* text)
{
    std::string result = text;
    for (const char* marker : {"<B>", "<\\B>", "</B>"}) {
        const size_t length = std::strlen(marker);
        for (size_t at = 0; at + length <= result.size();) {
            if (g_ascii_strncasecmp(result.c_str() + at, marker, length) == 0) result.erase(at, length);
            else ++at;
        }
    }
    return result;
}

} // namespace

ApplicationMessageListerPalette::ApplicationMessageListerPalette(BaseWindow* parent, int* status)
    : BaseNewFloatingPaletteWindow(parent, 200, 200 + kContentWidth, 240, -(240 + kContentHeight))
{
    if (status) *status = 0;
    if (!platformWindow) return;
    SetWindowTitle("Hints");
    BXInstallWindowEventHandler(kBxFloatingPaletteEvents);
    // Presses on the controls come to the content, as the window system's standard handling
    // tracks controls there: the icon has no widget of its own that could take one.
    SetWindowTracksItsControls(platformWindow, true);

    // The content's left edge on the left edge, its bottom on the bottom of the screen that
    // shows most of it.
    GDHandle device = nullptr;
    Rect screen;
    if (GetWindowGreatestAreaDevice(platformWindow, kWindowContentRgn, &device, &screen) == noErr &&
        GetAvailableWindowPositioningBounds(device, &screen) == noErr)
        MoveWindow(platformWindow, screen.left, screen.bottom - kContentHeight, false);
    KeepOnItsScreen();

    ControlFontStyleRec style = {};
    if (TheGlobalApplicationClass) TheApplicationControlFonts()->FillInTheControlFontStyleRec(&style, 1);
    const Rect text = {2, 16, kContentHeight, kContentWidth};
    CFStringRef help = CFStringCreateWithCString(nullptr, kHelpText, kCFStringEncodingUTF8);
    CreateStaticTextControl(platformWindow, &text, help, &style, &textArea);
    if (help) CFRelease(help);

    history = new (std::nothrow) SearchableBxNamedObjectList();
    int ok = 0;
    if (history) history->Insert(kHelpText, &ok);

    ControlButtonContentInfo icon = {};
    icon.contentType = kControlContentIconRef;
    icon.u.iconRef = TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetIconRef(82) : nullptr;
    const Rect iconBounds = {4, 0, 16, 12};
    CreateIconControl(platformWindow, &iconBounds, &icon, false, &iconControl);

    const Rect arrowBounds = {20, -1, 35, 10};
    CreateLittleArrowsControl(platformWindow, &arrowBounds, 1, 1, 2, 1, &arrows);
    if (arrows) HideControl(arrows);

    savedHeight = kContentHeight;
    savedWidth = kContentWidth;
    showing = 1;
    fresh = 1;
    if (status) *status = 1;
}

ApplicationMessageListerPalette::~ApplicationMessageListerPalette() { delete history; }

// ---- messages -------------------------------------------------------------------------------------------

void ApplicationMessageListerPalette::SetTheText(const char* utf8)
{
    if (textArea) SetControlTextUTF8(textArea, utf8 ? utf8 : "");
}

void ApplicationMessageListerPalette::NewMessage(char* text, int mode)
{
    if (!platformWindow || !history) return;
    if (IsBlank(text)) {
        if (fresh) return;
        if (!collapsed && mode) Collapse();
        showing = 0;
        // The collapsed strip keeps its icon: it is the strip's way back open.
        if (iconControl && !collapsed) HideControl(iconControl);
        if (arrows) HideControl(arrows);
        SetTheText(" ");
        return;
    }
    showing = 1;
    if (iconControl) ShowControl(iconControl);
    // A palette that collapsed because it had nothing to show opens for the message, or the
    // user would never see it.
    if (collapsed && !collapsedByTheUser) Expand();
    const std::string shown = WithoutBoldMarkers(text);
    const int32_t count = history->Howmany();
    const char* newest = count > 0 ? history->GetPointerToTextAbsolutePos(count - 1) : nullptr;
    if (!newest || shown != newest) {
        int ok = 0;
        history->Insert(shown.c_str(), &ok);
        if (history->Howmany() > kHistoryLength) history->DeleteObjectAbsolutePos(0);
        if (arrows) {
            SetControl32BitMaximum(arrows, history->Howmany());
            SetControl32BitValue(arrows, history->Howmany());
        }
    }
    if (!collapsed && history->Howmany() > 1 && arrows) ShowControl(arrows);
    SetTheText(shown.c_str());
    fresh = 0;
}

void ApplicationMessageListerPalette::CloseIfEmpty()
{
    if (!platformWindow || !IsWindowVisible(platformWindow) || collapsed || showing) return;
    Collapse();
}

void ApplicationMessageListerPalette::CloseAndEmpty()
{
    showing = 0;
    if (platformWindow && IsWindowVisible(platformWindow) && !collapsed) Collapse();
}

void ApplicationMessageListerPalette::StepThroughTheHistory(int up)
{
    if (!arrows || !history) return;
    int32_t value = GetControl32BitValue(arrows) + (up ? 1 : -1);
    const int32_t maximum = GetControl32BitMaximum(arrows);
    if (value < 1) value = 1;
    if (value > maximum) value = maximum;
    SetControl32BitValue(arrows, value);
    SetTheText(history->GetPointerToTextAbsolutePos(value - 1));
    fresh = 0;
}

// ---- the window -----------------------------------------------------------------------------------------

void ApplicationMessageListerPalette::ShowTheWindow()
{
    BaseNewFloatingPaletteWindow::ShowTheWindow();
    CloseIfEmpty();
}

void ApplicationMessageListerPalette::HideTheWindow() { BaseNewFloatingPaletteWindow::HideTheWindow(); }

int ApplicationMessageListerPalette::OKToCloseTheWindow()
{
    HideTheWindow();
    return 0;
}

void ApplicationMessageListerPalette::NewHandleClick(ControlRef control)
{
    if (TheGlobalApplicationClass) TheApplicationHints()->NewHandleClick(control);
    if (!control) return;
    if (control == iconControl) {
        ToggleCollapse();
    } else if (control == arrows) {
        // The arrows' hit carries no point: the arrow pressed is the one they noted.
        StepThroughTheHistory(PlatformTakeTheLastPressedPart(arrows) == kControlUpButtonPart);
    }
}

void ApplicationMessageListerPalette::HandleClick(EventRecord& event)
{
    // Without this the collapsed strip could never be opened again: the icon is its only
    // way back, and a press on it reached no handler.
    if (!windowPort || !iconControl) return;
    const PortScope scope(windowPort);
    Point local = event.where;
    GlobalToLocal(&local);
    ControlRef under = nullptr;
    if (!FindControl(local, platformWindow, &under) || under != iconControl) return;
    if (TrackControl(under, local, nullptr) != kControlNoPart) NewHandleClick(under);
}

void ApplicationMessageListerPalette::ToggleCollapse()
{
    if (collapsed) {
        Expand();
        if (arrows && history && history->Howmany() > 1) ShowControl(arrows);
    } else {
        Collapse();
        collapsedByTheUser = collapsed;
        if (arrows) HideControl(arrows);
    }
}

OSStatus ApplicationMessageListerPalette::GetMinimumWindowSize(EventRef event)
{
    // The strip's height is the smallest the palette gets. The width keeps the title bar
    // wide enough to read its title and drag the palette by it: a strip 12 pixels wide
    // (the side title bar's width) left the window manager's title bar no room to drag.
    const Point minimum = {kCollapsedHeight, kMinimumWidth};
    if (event) SetEventParameter(event, kEventParamDimensions, typeQDPoint, sizeof minimum, &minimum);
    return noErr;
}

int ApplicationMessageListerPalette::IsMouseHoveringOverApplicationMessageListerPalette()
{
    return IsMouseHoveringOverTheShownWindow(platformWindow);
}

void ApplicationMessageListerPalette::Collapse()
{
    if (!platformWindow || collapsed) return;
    Rect content;
    GetWindowBounds(platformWindow, kWindowContentRgn, &content);
    savedHeight = static_cast<int16_t>(content.bottom - content.top);
    savedWidth = static_cast<int16_t>(content.right - content.left);
    collapsed = 1;
    if (iconControl) ShowControl(iconControl);
    // The strip under the window manager's title bar keeps the palette's width, so its
    // title stays readable and the frame keeps its part to drag by.
    AnimatedResizeWindow(std::max<int>(savedWidth, kMinimumWidth), kCollapsedHeight);
    LayOutTheTextArea();
    KeepOnItsScreen();
}

void ApplicationMessageListerPalette::Expand()
{
    if (!platformWindow || !collapsed) return;
    collapsed = 0;
    collapsedByTheUser = 0;
    AnimatedResizeWindow(std::max<int>(savedWidth, kMinimumWidth), std::max<int>(savedHeight, kContentHeight));
    LayOutTheTextArea();
    KeepOnItsScreen();
}

// The text area follows the content on all four sides.
void ApplicationMessageListerPalette::LayOutTheTextArea()
{
    if (!textArea || !windowPort) return;
    Rect port;
    GetPortBounds(windowPort, &port);
    const Rect bounds = {port.top + 2, 16, port.bottom, port.right > 16 ? port.right : 16};
    SetControlBounds(textArea, &bounds);
}

void ApplicationMessageListerPalette::KeepOnItsScreen()
{
    GDHandle device = nullptr;
    Rect screen, content;
    if (GetWindowGreatestAreaDevice(platformWindow, kWindowContentRgn, &device, &screen) != noErr ||
        GetAvailableWindowPositioningBounds(device, &screen) != noErr ||
        GetWindowBounds(platformWindow, kWindowContentRgn, &content) != noErr)
        return;
    int32_t left = content.left, top = content.top;
    const int32_t width = content.right - content.left, height = content.bottom - content.top;
    if (left + width > screen.right) left = screen.right - width;
    if (top + height > screen.bottom) top = screen.bottom - height;
    if (left < screen.left) left = screen.left;
    if (top < screen.top) top = screen.top;
    if (left != content.left || top != content.top) MoveWindow(platformWindow, left, top, false);
}
