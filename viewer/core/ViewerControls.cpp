// The viewer's controls around its drawing area and their places: the header band with the
// nine chart-type buttons, the data-limit light, the marker group, the transparency slider
// and the page drawer's button; the tool column with sixteen tool buttons; two scroll bars;
// the bottom placard with the magnification button.
//
// Coordinates are pixels of the window's content, rectangles top, left, bottom, right. H is
// the header height (62); W and B are the right and bottom edges of the port when the
// controls are made. Icon number k is the application's viewer icon k.
//
// Made in two passes: MakeTheControls creates them (a missing root ends construction), and
// after the chart-type menu buttons PlaceTheControls moves and embeds them (a light that
// cannot be embedded ends construction). Other failures are logged and construction goes
// on without the control.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationDrawingResources.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "platform/core/CFString.h"
#include "platform/menus/Menus.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <new>

namespace {
constexpr int kChartTypeButtonResources[kChartTypeButtonCount] = {5000, 5100, 5200, 5300, 5400, 5500, 5600, 5700, 5712};
// The tool column: resource and icon (0: a picture set later) of each tool.
constexpr int kToolResources[kViewerToolCount] = {144, 144, 144, 144, 144, 144, 144, 144,
                                                  144, 144, 555, 556, 557, 558, 144, 144};
constexpr int kToolIcons[kViewerToolCount] = {85, 86, 87, 90, 91, 94, 96, 99, 100, 101, 0, 0, 0, 0, 106, 107};
// The gap before each tool: 6 more before tools 2, 3, 7 and 14, 22 more before 10, 11, 13.
constexpr int kToolGaps[kViewerToolCount] = {0, 0, 6, 12, 12, 12, 12, 18, 18, 18, 40, 62, 62, 84, 90, 90};
constexpr int kLabelIconTools[3] = {10, 11, 13};
constexpr int kLabelIcons[3] = {103, 104, 105};
constexpr int kMarkerSizeMenu = 3906;
constexpr int kMagnificationMenu = 4003;
constexpr int kMarkerSizeNeutralItem = 11;

OpaqueIconRef* ViewerIcon(int k)
{
    return TheGlobalApplicationClass ? TheApplicationDrawingResources()->GetViewersIconRef(k) : nullptr;
}

void ShowIcon(ControlRef control, int k)
{
    if (!control) return;
    ControlButtonContentInfo content{};
    content.contentType = kControlContentIconRef;
    content.u.iconRef = ViewerIcon(k);
    if (content.u.iconRef) SetBevelButtonContentInfo(control, &content);
}

// The page drawer's button shows a drawer to open, or one to close.
void ShowThePagesDrawerIcon(ControlRef control, bool open)
{
    constexpr int kOpenThePagesDrawerIcon = 46, kCloseThePagesDrawerIcon = 47;
    if (!control || !TheGlobalApplicationClass) return;
    ControlButtonContentInfo content{};
    content.contentType = kControlContentIconRef;
    content.u.iconRef =
        TheApplicationDrawingResources()->GetIconRef(open ? kCloseThePagesDrawerIcon : kOpenThePagesDrawerIcon);
    if (content.u.iconRef) SetBevelButtonContentInfo(control, &content);
}

void MakeSmall(ControlRef control)
{
    const ControlSize small = kControlSizeSmall;
    SetControlData(control, kControlEntireControl, kControlSizeTag, sizeof small, &small);
}

OSErr SetFont(ControlRef control, int16_t font)
{
    ControlFontStyleRec style{};
    style.flags = kControlUseFontMask;
    style.font = font;
    return SetControlFontStyle(control, &style);
}

void MoveAndEmbed(ControlRef control, int h, int v, ControlRef into)
{
    if (!control) return;
    MoveControl(control, h, v);
    if (!into || EmbedControl(control, into) != noErr) SendCharMessage("Failed to embed");
}

CFStringRef Text(const char* utf8)
{
    return PlatformCFStringCreateWithUTF8(utf8);
}
} // namespace

int ViewerInteraction::ToolButtonTop(int tool, int headerHeight)
{
    if (tool < 0 || tool >= kViewerToolCount) return -1;
    return headerHeight + 1 + 30 * tool + kToolGaps[tool];
}

int ViewerInteraction::MakeTheControls()
{
    WindowRef w = GetWindowPtr();
    ViewerControls& c = controls;
    const int H = window.headerHeight;
    Rect port{};
    GetWindowPortBounds(w, &port);

    // The click engine finds and tracks every control from the window's own mouse-downs,
    // so a press on a control's widget must reach it as one.
    SetWindowTracksItsControls(w, true);

    // 1-6: root, header, scroll bars, placards
    if (CreateRootControl(w, &c.root) != noErr || !c.root) {
        if (GetRootControl(w, &c.root) != noErr || !c.root) {
            SendCharMessage("Could not create root control");
            return 0;
        }
    }
    Rect header{static_cast<int16_t>(port.top - 1), static_cast<int16_t>(port.left - 1),
                static_cast<int16_t>(port.top - 1 + H), static_cast<int16_t>(port.right + 1)};
    if (CreateWindowHeaderControl(w, &header, false, &c.header) != noErr || !c.header)
        SendCharMessage("Failed to create window header control");
    else
        EmbedControl(c.header, c.root);
    Rect bar{};
    static const unsigned char kEmpty[1] = {0};
    // The scroll actions find their viewer through the bar.
    const SRefCon self = reinterpret_cast<SRefCon>(this);
    CalcVertScrollBarRect(bar);
    c.verticalScrollBar = NewControl(w, &bar, kEmpty, true, 0, 0, 100, kControlScrollBarLiveProc, self);
    if (!c.verticalScrollBar) SendCharMessage("Failed to create Vert scrollbar");
    CalcHorizScrollBarRect(bar);
    c.horizontalScrollBar = NewControl(w, &bar, kEmpty, true, 0, 0, 100, kControlScrollBarLiveProc, self);
    if (!c.horizontalScrollBar) SendCharMessage("Failed to create Hor scrollbar");
    Rect tools{static_cast<int16_t>(H - 2), -1, static_cast<int16_t>(port.bottom - 14), 35};
    if (CreatePlacardControl(w, &tools, &c.toolPlacard) == noErr && c.toolPlacard) EmbedControl(c.toolPlacard, c.root);
    Rect bottom{static_cast<int16_t>(port.bottom - 15), -1, static_cast<int16_t>(port.bottom + 1), 231};
    if (CreatePlacardControl(w, &bottom, &c.bottomPlacard) == noErr && c.bottomPlacard)
        EmbedControl(c.bottomPlacard, c.root);

    // 7-9: the chart-type push buttons with the icon of their first item, the slider and
    // its label
    for (int i = 0; i < kChartTypeButtonCount; ++i) {
        c.chartTypeButtons[i] = GetNewControl(static_cast<SInt16>(kChartTypeButtonResources[i]), w);
        ShowIcon(c.chartTypeButtons[i], grid.icon[i]);
    }
    Rect slider{0, 0, 40, 30};
    if (CreateSliderControl(w, &slider, 0, 0, 100, kControlSliderPointsDownOrRight, 5, true, nullptr,
                            &c.transparencySlider) == noErr &&
        c.transparencySlider)
        MakeSmall(c.transparencySlider);
    Rect label{0, 0, 10, 30};
    ControlFontStyleRec style{};
    style.flags = kControlUseFontMask;
    style.font = -4;
    CFStringRef t = Text("T");
    CreateStaticTextControl(w, &label, t, &style, &c.sliderLabel);
    if (t) CFRelease(t);
    // The page drawer's button, the header's last control: the drawer is the one way to the
    // viewer's other pages, those a user makes and those the statistics results add.
    Rect pages{0, 0, 32, 32};
    if (CreateBevelButtonControl(w, &pages, nullptr, kControlBevelButtonSmallBevel, kControlBehaviorPushbutton,
                                 nullptr, 0, 0, 0, &c.pagesDrawerButton) != noErr)
        c.pagesDrawerButton = nullptr;
    ShowThePagesDrawerIcon(c.pagesDrawerButton, false);

    // 10-11: the label icons and the tool buttons
    for (int k = 0; k < 3; ++k) {
        Rect r{static_cast<int16_t>(H), 0, static_cast<int16_t>(H + 16), 16};
        ControlButtonContentInfo content{};
        content.contentType = kControlContentIconRef;
        content.u.iconRef = ViewerIcon(kLabelIcons[k]);
        CreateIconControl(w, &r, &content, true, &c.labelIcons[k]);
    }
    for (int i = 0; i < kViewerToolCount; ++i) {
        c.tools[i] = GetNewControl(static_cast<SInt16>(kToolResources[i]), w);
        if (kToolIcons[i]) ShowIcon(c.tools[i], kToolIcons[i]);
    }
    return 1;
}

int ViewerInteraction::PlaceTheControls()
{
    WindowRef w = GetWindowPtr();
    ViewerControls& c = controls;
    ApplicationDrawingResources* app = TheApplicationDrawingResources();
    const int H = window.headerHeight;
    Rect port{};
    GetWindowPortBounds(w, &port);

    // 12-13
    for (int i = 0; i < kChartTypeButtonCount; ++i) MoveAndEmbed(c.chartTypeButtons[i], 35 + 42 * i, 4, c.header);
    MoveAndEmbed(c.transparencySlider, 572, 14, c.header);
    MoveAndEmbed(c.sliderLabel, 574, 1, c.header);
    MoveAndEmbed(c.pagesDrawerButton, 608, 14, c.header);

    // 14: the light ends construction when it cannot sit in the header
    Rect light{static_cast<int16_t>(H - 58), 5, static_cast<int16_t>(H - 22), 23};
    if (CreateUserPaneControl(w, &light, 0, &c.light) != noErr || !c.light || !c.header ||
        EmbedControl(c.light, c.header) != noErr) {
        SendCharMessage("Failed to embed");
        return 0;
    }
    ControlUserPaneDrawUPP draw = MyUserPaneFilterLightDrawProc;
    SetControlData(c.light, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof draw, &draw);
    SetControlReference(c.light, reinterpret_cast<SRefCon>(this));

    // 15-16: the tool column
    for (int i = 0; i < kViewerToolCount; ++i) MoveAndEmbed(c.tools[i], 3, ToolButtonTop(i, H), c.toolPlacard);
    for (int k = 0; k < 3; ++k) MoveAndEmbed(c.labelIcons[k], 9, ToolButtonTop(kLabelIconTools[k], H) - 20, c.toolPlacard);
    if (c.tools[0]) SetControl32BitValue(c.tools[0], 1);

    // 17: the marker group
    c.markerGroup = GetNewControl(901, w);
    if (!c.markerGroup) {
        SendCharMessage("jkjkkjk");
    } else {
        MoveAndEmbed(c.markerGroup, 417, 2, c.header);
        if (SetFont(c.markerGroup, 1) != noErr) SendCharMessage("jkjkkjk 2");
        MakeSmall(c.markerGroup);
    }
    c.markerButton = GetNewControl(562, w);
    MoveAndEmbed(c.markerButton, 423, H - 37, c.markerGroup);
    Rect marker{static_cast<int16_t>(H - 37), 0, static_cast<int16_t>(H - 15), 48};
    if (c.markerButton) GetControlBounds(c.markerButton, &marker);
    Rect size{marker.top, 0, marker.bottom, 48};
    CFStringRef hundred = Text("100%  ");
    if (CreateBevelButtonControl(w, &size, hundred, kControlBevelButtonSmallBevel, kControlBehaviorPushbutton, nullptr,
                                 kMarkerSizeMenu, kControlBehaviorSingleValueMenu, kControlBevelButtonMenuOnBottom,
                                 &c.markerSizeButton) != noErr ||
        !c.markerSizeButton) {
        SendCharMessage("@ sr");
        c.markerSizeButton = nullptr;
    } else {
        MoveAndEmbed(c.markerSizeButton, 465, H - 37, c.markerGroup);
        if (SetFont(c.markerSizeButton, 4) != noErr) SendCharMessage("jkjkkjk 7");
        SetBevelButtonMenuValue(c.markerSizeButton, kMarkerSizeNeutralItem);
    }
    if (hundred) CFRelease(hundred);
    c.markerColourButton = GetNewControl(563, w);
    MoveAndEmbed(c.markerColourButton, 517, H - 37, c.markerGroup);
    SetLocalMarkerInUse(1);
    for (ControlRef m : {c.markerButton, c.markerSizeButton, c.markerColourButton})
        if (m) DeactivateControl(m);

    // 18: magnification; the button finds its menu among the listed menus, so the menu is
    // listed once for all viewers.
    if (!GetMenuHandle(kMagnificationMenu))
        if (MenuRef menu = GetMenu(kMagnificationMenu)) InsertMenu(menu, hierMenu);
    Rect magnification{static_cast<int16_t>(port.bottom - 15), -1, static_cast<int16_t>(port.bottom + 2), 69};
    CFStringRef percent = Text("100%");
    if (CreateBevelButtonControl(w, &magnification, percent, kControlBevelButtonSmallBevel, kControlBehaviorPushbutton,
                                 nullptr, kMagnificationMenu, kControlBehaviorSingleValueMenu,
                                 kControlBevelButtonMenuOnRight, &c.magnification) == noErr &&
        c.magnification) {
        if (!c.bottomPlacard || EmbedControl(c.magnification, c.bottomPlacard) != noErr) SendCharMessage("Failed to embed");
        if (SetFont(c.magnification, 1) != noErr) SendCharMessage("jkjkkjk 7");
        SetBevelButtonMenuValue(c.magnification, 1);
    }
    if (percent) CFRelease(percent);

    // 19-20: the toolbar button and the tool pictures
    ChangeWindowAttributes(w, kWindowToolbarButtonAttribute, 0);
    c.toolbarShown = 1;
    RGBColor drawing = windowColour;
    RGBColor fill = lineOrFillColour;
    RGBColor first = chart.zMapColours[0];
    auto picture = [](OSErr e, const char* failure) {
        if (e != noErr) SendCharMessage(failure);
    };
    if (c.tools[10]) picture(UDialogUtils::ChangePictBevelButtonColorPictSmall(c.tools[10], &drawing, 0), "Change pict bevel err");
    if (c.tools[11]) picture(UDialogUtils::ChangePictBevelButtonColorPictSmall(c.tools[11], &fill, 0), "Change pict bevel err");
    if (c.tools[12])
        picture(UDialogUtils::ChangePictBevelButtonPatternPictSmall(c.tools[12], useQuartz ? -1 : 0, 0, &fill),
                "Change pict bevel err");
    if (c.tools[13]) picture(UDialogUtils::ChangePictBevelButtonColorPictSmall(c.tools[13], &first, 0), "Change pict bevel err");
    if (c.markerButton && app)
        picture(UDialogUtils::ChangePictBevelButtonSymbolPictSmall(c.markerButton, app->GetSymbol(0), 0),
                "Change pict bevel err symb");
    if (c.markerColourButton)
        picture(UDialogUtils::ChangePictBevelButtonColorPictViewerSmall(c.markerColourButton, &drawing, 0),
                "Change pict bevel err");
    return 1;
}

void ViewerInteraction::MakeTheHelpAreas()
{
    window.helpAreas = new (std::nothrow) RectStack;
    if (window.helpAreas) {
        ViewerControls& c = controls;
        // A control that was not made keeps its place in the order with an empty area.
        auto push = [this](ControlRef control, int moveTop) {
            Rect r{0, 0, 0, 0};
            if (control) GetControlBounds(control, &r);
            if (control) r.top = static_cast<int16_t>(r.top + moveTop);
            window.helpAreas->Push(&r);
        };
        for (ControlRef t : c.tools) push(t, 0);
        push(c.light, 0);
        for (ControlRef b : c.chartTypeButtons) push(b, 0);
        for (ControlRef b : c.chartTypeMenuButtons) push(b, 0);
        push(c.markerGroup, 20);
        push(c.markerButton, 0);
        push(c.markerSizeButton, 0);
        push(c.markerColourButton, 0);
        push(c.magnification, 0);
        push(c.transparencySlider, 0);
        // The gallery, statistics palette and header toggles have no header button here;
        // their numbers stay taken so that the page drawer's button shows its own tag.
        for (int k = 0; k < 3; ++k) push(nullptr, 0);
        push(c.pagesDrawerButton, 0);
        EnsureTheHelpAreasAreSetupCorrectly();
    }
}

void ViewerInteraction::YourDrawerStateHasChanged(int open)
{
    ShowThePagesDrawerIcon(controls.pagesDrawerButton, open != 0);
}

void ViewerInteraction::DisposeTheControls()
{
    ViewerControls& c = controls;
    // A button's picture is not freed with the button: the swatch and marker pictures the
    // viewer drew for its buttons are its own (the icons are shared and are not pictures).
    auto dispose = [](ControlRef& control) {
        UDialogUtils::KillAnyPreviousPictInThisBevelButtonControl(control);
        if (control) DisposeControl(control);
        control = nullptr;
    };
    dispose(c.verticalScrollBar);
    dispose(c.horizontalScrollBar);
    dispose(c.markerColourButton);
    dispose(c.markerButton);
    dispose(c.markerSizeButton);
    for (int i = 0; i < kChartTypeButtonCount; ++i) {
        dispose(c.chartTypeButtons[i]);
        dispose(c.chartTypeMenuButtons[i]);
    }
    for (ControlRef& t : c.tools) dispose(t);
    dispose(c.markerGroup);
    dispose(c.header);
    dispose(c.root);
    // Embedded in those above and gone with them.
    c = ViewerControls{};
}

void ViewerDrawingLoop::InvalidateHeaderArea()
{
    Rect port{};
    WindowRef w = GetWindowPtr();
    if (!w) return;
    GetWindowPortBounds(w, &port);
    Rect band{port.top, port.left, static_cast<int16_t>(port.top + window.headerHeight), port.right};
    InvalWindowRect(w, &band);
}

void ViewerInteraction::InvalidateToolArea()
{
    if (controls.toolPlacard && GetWindowPtr()) {
        Rect r{};
        GetControlBounds(controls.toolPlacard, &r);
        InvalWindowRect(GetWindowPtr(), &r);
    }
}

void ViewerInteraction::InvalidatePlacard()
{
    if (controls.bottomPlacard && GetWindowPtr()) {
        Rect r{};
        GetControlBounds(controls.bottomPlacard, &r);
        InvalWindowRect(GetWindowPtr(), &r);
    }
}

void ViewerInteraction::InvalidateScrollBars()
{
    for (ControlRef bar : {controls.verticalScrollBar, controls.horizontalScrollBar})
        if (bar && GetWindowPtr()) {
            Rect r{};
            GetControlBounds(bar, &r);
            InvalWindowRect(GetWindowPtr(), &r);
        }
}
