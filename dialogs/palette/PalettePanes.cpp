// The palette builder's five picker panes (the wheels, the scales and the two slider panes):
// switching, drawing, their item hits, and how clicks, keys, the wheel and the modifier
// keys are routed.
#include "dialogs/palette/ColorPaletteBuild.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/dialogs/ProgressAndPanes.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/TextConversion.h"
#include "platform/core/Time.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/draw/Fonts.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Runs the part of the palette window that changes with the chosen pane. A hit on the selector
// goes through HandlePaneItemHit to SwitchPane, which replaces the controls and sets paneNumber;
// later drawing and routing test that number through InPane. Clicks are offered to the strip, the
// preview and the pane's own areas before the dialog manager gets them. A changed ramp is inserted
// first and CopyAndNotify called afterwards. Drawing methods work in the window's port, so mouse
// positions are made local before they are compared with item rectangles.
constexpr short kPanesStrip = 8, kPanesPreview = 13, kPanesList = 19, kPanesSelector = 20;
constexpr short kPaneFirst = 21;
constexpr int kHSVPane = 1, kHSLPane = 2, kScalesPane = 3, kRGBPane = 4, kCMYPane = 5;
// Subtracting 20 from an item gives its scale number, 1, 2 and 5 to 10. The gap is there because
// items 23 and 24 are the tool buttons in this pane.
constexpr short kScaleItems[] = {21, 22, 25, 26, 27, 28, 29, 30};
// Item numbers are reused between panes: 24 is a tool button in panes 1 to 3 and the colour swatch
// in the slider panes, and 23 is a tool button or a slider. Check the pane before using them.
constexpr short kHueSlider = 31, kEditTool = 23, kNewTool = 24, kSwatch = 24;
constexpr int kEditToolIcon = 90, kNewToolIcon = 159;
// Ticks are sixtieths of a second, so this is half a second.
constexpr uint32_t kWheelHandOverTicks = 30;

// Recovers the object from the reference that SwitchPane and HandleClick store in the control. The
// cast holds only for controls whose reference was set to a ColorPaletteBuild.
ColorPaletteBuild* PaletteBuilderOfControl(ControlRef control)
{
    return control ? reinterpret_cast<ColorPaletteBuild*>(GetControlReference(control)) : nullptr;
}

Rect PaneItemRect(DialogRef dialog, short item)
{
    // Starts out empty, so if the call leaves it untouched no point tests as inside.
    Rect r{};
    UDialogUtils::GetItemRect(dialog, item, &r);
    return r;
}

} // namespace

bool ColorPaletteBuild::InPane(std::initializer_list<int> panes) const
{
    for (int p : panes)
        if (p == paneNumber) return true;
    return false;
}

// Replaces the controls of the old pane with those of the new one and records the number. It sets
// no slider or tool values; HandlePaneItemHit does that afterwards. A number outside 1 to 5 leaves
// the old pane in place.
void ColorPaletteBuild::SwitchPane(short pane)
{
    if (!dialogRecord || pane < 1 || pane > 5) return;
    delete currentPane;
    // Cleared at once so that the member does not point at the deleted pane while the area is
    // erased and the new one is built.
    currentPane = nullptr;
    // What the old pane drew goes with it.
    Rect area{40, 140, 420, 590};
    {
        PortScope portScope(windowPort);
        EraseRect(&area);
    }
    InvalWindowRect(platformWindow, &area);
    // The nothrow form gives null on failure, which is why the pointer is tested after paneNumber
    // is set. The template number is 9000 plus the pane, so pane 3 uses 9003.
    currentPane = new (std::nothrow) MultiPaneTemplate(dialogRecord, kPanesSelector, static_cast<short>(9000 + pane), 0);
    paneNumber = pane;
    if (!currentPane) return;
    // Only panes 1 to 3 have the tool buttons. In the slider panes the same item numbers belong to
    // a slider and the swatch, which must not receive icons.
    if (pane <= kScalesPane)
        if (GlobalApplicationClass* app = TheGlobalApplicationClass) {
            const struct {
                short item;
                int icon;
            } tools[] = {{kEditTool, kEditToolIcon}, {kNewTool, kNewToolIcon}};
            for (const auto& t : tools)
                if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, t.item)) {
                    ControlButtonContentInfo content{};
                    content.contentType = kControlContentIconRef;
                    content.u.iconRef = app->GetViewersIconRef(t.icon);
                    if (content.u.iconRef) SetBevelButtonContentInfo(c, &content);
                }
        }
    // Sliders of the slider panes draw their colour while they move.
    for (short item : {short(21), short(22), short(23), kHueSlider})
        if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item))
            SetControlReference(c, reinterpret_cast<SRefCon>(this));
}

// Acts on a hit according to item and current pane, since one item number means different things
// in different panes. The selector comes first because it changes the pane that the later tests
// rely on.
void ColorPaletteBuild::HandlePaneItemHit(short item)
{
    if (item == kPanesSelector) {
        DeleteThePolygonForTracking();
        const int pane = UDialogUtils::GetItemValue(dialogRecord, kPanesSelector);
        SwitchPane(static_cast<short>(pane));
        // InPane now sees the new pane, as SwitchPane has updated paneNumber. The value 50 puts
        // the brightness slider at half, a component of 32767.
        if (InPane({kHSVPane, kHSLPane})) UDialogUtils::SetItemValue(dialogRecord, 22, 50);
        if (InPane({kHSVPane, kHSLPane, kScalesPane})) {
            UDialogUtils::SetItemValue(dialogRecord, kEditTool, 0);
            UDialogUtils::SetItemValue(dialogRecord, kNewTool, 1);
        }
        // The hue slider runs to 1000, so 50 is a twentieth of the circle, a hue of 18 degrees.
        if (InPane({kScalesPane})) UDialogUtils::SetItemValue(dialogRecord, kHueSlider, 50);
        if (InPane({kRGBPane, kCMYPane}))
            for (short s : {short(21), short(22), short(23)}) UDialogUtils::SetItemValue(dialogRecord, s, 50);
        DrawThePane();
        return;
    }
    // Each slider has its percentage text seven items further on: 21 goes with 28, 22 with 29 and
    // 23 with 30.
    if (InPane({kRGBPane, kCMYPane}) && item >= 21 && item <= 23) {
        InsertNewColorRampInColorPaletteFromRGBORCMY();
        CopyAndNotify();
        DrawRGBCMYColor();
        DrawAValueText(item, static_cast<short>(item + 7));
        return;
    }
    // The slider changes the colour of each point on the wheel, so the wheel is redrawn and the
    // ramp is inserted again.
    if (InPane({kHSVPane, kHSLPane}) && item == 22) {
        DrawThePane();
        InsertNewColorRampInColorPalette();
        CopyAndNotify();
        return;
    }
    // The two buttons are set together so that exactly one of them is on, whichever was hit.
    if (InPane({kHSVPane, kHSLPane, kScalesPane}) && (item == kEditTool || item == kNewTool)) {
        UDialogUtils::SetItemValue(dialogRecord, kEditTool, item == kEditTool ? 1 : 0);
        UDialogUtils::SetItemValue(dialogRecord, kNewTool, item == kNewTool ? 1 : 0);
        return;
    }
    if (InPane({kScalesPane}) && item == kHueSlider) {
        DrawLightnessScales();
        // Of the scales only number 10 depends on the hue, so the ramp is inserted again only if
        // the last one was taken from that scale.
        if (lastRectRamp == 10) InsertNewColorRampInColorPaletteFromRect(10);
        CopyAndNotify();
    }
}

// ---- drawing -------------------------------------------------------------------------------------------

void ColorPaletteBuild::DrawThePane()
{
    switch (paneNumber) {
    case kHSVPane: DrawColorWeelHSV(); break;
    case kHSLPane: DrawColorWeelHSL(); break;
    case kScalesPane: DrawLightnessScales(); break;
    case kRGBPane:
    case kCMYPane:
        DrawRGBCMYColor();
        DrawRedOrCyanValue();
        DrawGreenOrMagentaValue();
        DrawBlueOrYellowValue();
        break;
    default: break;
    }
    // Leaves the foreground black, so that later drawing in the current port is not tinted by the
    // last colour used.
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
}

void ColorPaletteBuild::DrawColorWeelHSV() { DrawTheWheel(false); }
void ColorPaletteBuild::DrawColorWeelHSL() { DrawTheWheel(true); }

// Paints the wheel as rings eight pixels wide from the rim inwards, each made of 36 arcs of ten
// degrees. Saturation falls from ring to ring while the slider supplies the third component for
// the whole wheel.
void ColorPaletteBuild::DrawTheWheel(bool lightness)
{
    if (!dialogRecord || !InPane({kHSVPane, kHSLPane})) return;
    PortScope portScope(windowPort);
    const Rect R = PaneItemRect(dialogRecord, kPaneFirst);
    Rect W = R;
    InsetRect(&W, 40, 40);
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, grey{0xDFFF, 0xDFFF, 0xDFFF}, black{0, 0, 0};
    PenNormal();
    PenSize(4, 4);
    RGBForeColor(&white);
    FrameArc(&W, 0, 360);
    PenSize(1, 1);
    RGBForeColor(&grey);
    // The shadow is painted before the rings, which then cover all but its lower right edge.
    Rect shadow = W;
    OffsetRect(&shadow, 4, 4);
    PaintOval(&shadow);
    const uint16_t third =
        static_cast<uint16_t>(std::trunc(UDialogUtils::GetItemValue(dialogRecord, 22) * 655.35));
    PenSize(8, 8);
    int rings = 0;
    // Counts rings with the same steps of 8 as the painting loop, so that saturation is spread
    // evenly. A width of 100 gives 7 rings and a step of 9362, leaving 9363 for the innermost
    // ring.
    for (int l = W.left, r = W.right; l < r; l += 8, r -= 8) ++rings;
    const int step = rings > 0 ? 65535 / rings : 65535;
    int s = 65535;
    while (W.right > W.left) {
        for (int a = 0; a < 360; a += 10) {
            // Uses the middle of the arc, a + 5, converted as in PaletteWheelPointColour. The arc
            // at a = 0 gets 85 degrees and the one at a = 90 gets 355; each degree counts 182 hue
            // units.
            const uint16_t hue = static_cast<uint16_t>((((a + 5 <= 90) ? 85 : 445) - a) * 182 % 65536);
            RGBColor c{};
            if (lightness) {
                const HSLColor hsl{hue, static_cast<uint16_t>(std::max(s, 0)), third};
                HSL2RGB(&hsl, &c);
            } else {
                const HSVColor hsv{hue, static_cast<uint16_t>(std::max(s, 0)), third};
                HSV2RGB(&hsv, &c);
            }
            RGBForeColor(&c);
            FrameArc(&W, a, 10);
        }
        s -= step;
        InsetRect(&W, 8, 8);
    }
    PenSize(1, 1);
    RGBForeColor(&black);
    if (UseThemeFont(kThemeSmallSystemFont, smSystemScript) == noErr) {
        const int cy = R.top + (R.bottom - R.top) / 2 + 4, cx = R.left + (R.right - R.left) / 2;
        // Draws the number and then a small o raised by six pixels as the degree sign. When
        // centred is set, h is ignored and the text is centred on cx.
        auto label = [&](const char* text, int h, int v, bool centred) {
            Str255 p;
            CopyCStringToPascal(text, p);
            const int width = StringWidth(p);
            const int left = centred ? cx - width / 2 : h;
            MoveTo(left, v);
            DrawString(p);
            Str255 o;
            CopyCStringToPascal("o", o);
            MoveTo(left + width + 1, v - 6);
            DrawString(o);
        };
        label("180", R.left + 8, cy, false);
        label("0", R.right - 32, cy, false);
        label("90", 0, R.top + 30, true);
        label("270", 0, R.bottom - 20, true);
    }
    // Comes last because painting the wheel covers lines drawn earlier.
    DrawPolyLinesOrArcIfAny();
}

// Draws one column per level, with level 0 one pixel inside the left edge.
// GetColorForCoordinateOnRect reverses this offset, so the two must change together. The top and
// bottom pixel rows are left free.
void ColorPaletteBuild::DrawAScale(short item, int scale)
{
    const Rect r = PaneItemRect(dialogRecord, item);
    const int hue = UDialogUtils::GetItemValue(dialogRecord, kHueSlider);
    for (int k = 0; k < kPaletteEntries; ++k) {
        const RGBColor c = PaletteScaleLevelColour(scale, k, hue);
        RGBForeColor(&c);
        MoveTo(r.left + 1 + k, r.top + 1);
        LineTo(r.left + 1 + k, r.bottom - 2);
    }
}

void ColorPaletteBuild::DrawLightnessScales()
{
    if (!dialogRecord || !InPane({kScalesPane})) return;
    PortScope portScope(windowPort);
    PenNormal();
    for (short item : kScaleItems) DrawAScale(item, item - 20);
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    DrawPolyLinesOrArcIfAny();
}

// Redraws only the scale that depends on the hue, which spares the other seven while the slider is
// dragged. The lines are drawn again because they may cross the repainted scale.
void ColorPaletteBuild::DrawHueRectScales()
{
    if (!dialogRecord || !InPane({kScalesPane})) return;
    PortScope portScope(windowPort);
    PenNormal();
    DrawAScale(30, 10);
    const RGBColor black{0, 0, 0};
    RGBForeColor(&black);
    DrawPolyLinesOrArcIfAny();
}

// Reads sliders 21 to 23 as light or as ink, depending on the pane. With 100, 0, 0 the result is
// red in the RGB pane and cyan in the CMY pane.
RGBColor ColorPaletteBuild::SliderColour()
{
    auto component = [&](short item) {
        return static_cast<uint16_t>(std::trunc(UDialogUtils::GetItemValue(dialogRecord, item) * 655.35));
    };
    const uint16_t a = component(21), b = component(22), c = component(23);
    if (paneNumber == kCMYPane) {
        const CMYColor ink{a, b, c};
        RGBColor rgb{};
        CMY2RGB(&ink, &rgb);
        return rgb;
    }
    return RGBColor{a, b, c};
}

void ColorPaletteBuild::DrawRGBCMYColor()
{
    if (!dialogRecord || !InPane({kRGBPane, kCMYPane})) return;
    PortScope portScope(windowPort);
    Rect r = PaneItemRect(dialogRecord, kSwatch);
    InsetRect(&r, 4, 4);
    const RGBColor c = SliderColour(), black{0, 0, 0};
    RGBForeColor(&c);
    PaintRect(&r);
    RGBForeColor(&black);
}

void ColorPaletteBuild::DrawAValueText(short slider, short text)
{
    if (!dialogRecord || !InPane({kRGBPane, kCMYPane})) return;
    PortScope portScope(windowPort);
    Rect r = PaneItemRect(dialogRecord, text);
    InsetRect(&r, 2, 2);
    const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF}, black{0, 0, 0};
    // The white fill removes the previous number; without it, new digits would be drawn over old
    // ones.
    RGBForeColor(&white);
    PaintRect(&r);
    RGBForeColor(&black);
    char value[16];
    // The longest int takes 11 characters, so with the percent sign and the terminator 13 of the
    // 16 bytes are enough.
    std::snprintf(value, sizeof value, "%d%%", UDialogUtils::GetItemValue(dialogRecord, slider));
    Str255 p;
    CopyCStringToPascal(value, p);
    UseThemeFont(kThemeSmallSystemFont, smSystemScript);
    MoveTo(r.left + 4, r.bottom - 4);
    DrawString(p);
}

void ColorPaletteBuild::DrawRedOrCyanValue() { DrawAValueText(21, 28); }
void ColorPaletteBuild::DrawGreenOrMagentaValue() { DrawAValueText(22, 29); }
void ColorPaletteBuild::DrawBlueOrYellowValue() { DrawAValueText(23, 30); }

// The point must be in the window's local coordinates, like the item rectangle. In any pane other
// than HSL the third component is taken as HSV value.
void ColorPaletteBuild::GetColorForCoordinateOnColorWheel(Point* point, RGBColor* colour)
{
    if (!point || !colour || !dialogRecord) return;
    *colour = PaletteWheelPointColour(PaneItemRect(dialogRecord, kPaneFirst), *point,
                                      UDialogUtils::GetItemValue(dialogRecord, 22), paneNumber == kHSLPane);
}

void ColorPaletteBuild::GetColorForCoordinateOnRect(Point* point, RGBColor* colour, int scale)
{
    if (!point || !colour || !dialogRecord) return;
    // Reverses the item - 20 numbering: scale 10 is item 30. Positions beside the bar are clamped
    // to its ends, so with r.left = 100 both 356 and 400 give level 255.
    const Rect r = PaneItemRect(dialogRecord, static_cast<short>(20 + scale));
    *colour = PaletteScaleLevelColour(scale, std::clamp(point->h - (r.left + 1), 0, kPaletteEntries - 1),
                                      UDialogUtils::GetItemValue(dialogRecord, kHueSlider));
}

// ---- the live slider actions -----------------------------------------------------------------------------

void ColorPaletteBuild::HueBarHandler(ControlRef control, short)
{
    // The control manager passes only the control, so this static handler looks up the object and
    // forwards the call. A control without a reference is ignored.
    if (ColorPaletteBuild* d = PaletteBuilderOfControl(control)) d->HueBarHandlerRealThing();
}
void ColorPaletteBuild::RedCyanHandler(ControlRef control, short)
{
    if (ColorPaletteBuild* d = PaletteBuilderOfControl(control)) d->RedCyanHandlerRealThing();
}
void ColorPaletteBuild::GreenMagentaHandler(ControlRef control, short)
{
    if (ColorPaletteBuild* d = PaletteBuilderOfControl(control)) d->GreenMagentaHandlerRealThing();
}
void ColorPaletteBuild::BlueYellowHandler(ControlRef control, short)
{
    if (ColorPaletteBuild* d = PaletteBuilderOfControl(control)) d->BlueYellowHandlerRealThing();
}
// While a slider moves, these methods only draw; the ramp is inserted when the hit reaches
// HandlePaneItemHit.
void ColorPaletteBuild::HueBarHandlerRealThing() { DrawHueRectScales(); }
void ColorPaletteBuild::RedCyanHandlerRealThing()
{
    DrawRGBCMYColor();
    DrawRedOrCyanValue();
}
void ColorPaletteBuild::GreenMagentaHandlerRealThing()
{
    DrawRGBCMYColor();
    DrawGreenOrMagentaValue();
}
void ColorPaletteBuild::BlueYellowHandlerRealThing()
{
    DrawRGBCMYColor();
    DrawBlueOrYellowValue();
}

// ---- clicks ---------------------------------------------------------------------------------------------

short ColorPaletteBuild::ScaleAt(Point point)
{
    // The result is an item number, not a scale number: callers subtract 20, and 0 means no scale
    // was hit.
    for (short item : kScaleItems) {
        const Rect r = PaneItemRect(dialogRecord, item);
        if (PtInRect(point, &r)) return item;
    }
    return 0;
}

// Offers the click to one area after another. The areas that are handled here return early, so the
// dialog manager sees only what is left, such as the selector, buttons and sliders.
void ColorPaletteBuild::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    CheckForMouseUpEvent(event);
    PortScope portScope(windowPort);
    // A copy is converted, which keeps event.where global for the dialog manager further down.
    Point local = event.where;
    GlobalToLocal(&local);
    const Rect strip = PaneItemRect(dialogRecord, kPanesStrip);
    if (PtInRect(local, &strip)) {
        Rect area = strip;
        // Shift with the button still held rotates the palette; any other press on the strip goes
        // to the markers, including a shift-click already released.
        if ((event.modifiers & shiftKey) && StillDown()) RotateThePallette(&area);
        else DragAMarker(local);
        return;
    }
    const Rect preview = PaneItemRect(dialogRecord, kPanesPreview);
    if (PtInRect(local, &preview)) return;
    if (InPane({kHSVPane, kHSLPane})) {
        Rect wheel = PaneItemRect(dialogRecord, kPaneFirst);
        if (PtInRect(local, &wheel)) {
            // The ramp is inserted only if the tracking reports one. Either way the click ends
            // here.
            if (NewColorRampDefined(local, &wheel)) {
                InsertNewColorRampInColorPalette();
                CopyAndNotify();
            }
            return;
        }
    } else if (InPane({kScalesPane})) {
        if (const short scale = ScaleAt(local)) {
            Rect r = PaneItemRect(dialogRecord, scale);
            if (NewColorRampDefinedForRect(local, &r)) {
                // Remembered so that a later change of the hue slider can insert the ramp again
                // from the same scale.
                lastRectRamp = scale - 20;
                InsertNewColorRampInColorPaletteFromRect(lastRectRamp);
                CopyAndNotify();
            }
            return;
        }
    } else if (InPane({kRGBPane, kCMYPane})) {
        // The swatch and the three percentage texts are display only, so clicks on them are
        // dropped.
        for (short item : {short(24), short(28), short(29), short(30)}) {
            const Rect r = PaneItemRect(dialogRecord, item);
            if (PtInRect(local, &r)) return;
        }
    }
    // The sliders of the pane draw while they are dragged.
    std::vector<std::pair<short, ControlActionUPP>> actions;
    // In the wheel panes the list stays empty, so the click is passed on without any slider action
    // installed.
    if (InPane({kScalesPane})) actions = {{kHueSlider, HueBarHandler}};
    if (InPane({kRGBPane, kCMYPane}))
        actions = {{short(21), RedCyanHandler}, {short(22), GreenMagentaHandler}, {short(23), BlueYellowHandler}};
    for (const auto& [item, proc] : actions) {
        ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item);
        if (!c) return;
        SetControlReference(c, reinterpret_cast<SRefCon>(this));
        SetControlAction(c, proc);
    }
    if (GetKeyboardFocus(platformWindow, &savedFocus) != noErr) SendCharMessage("Foc err");
    PassTheEventToTheDialogManager(event);
    // Handling the event can close the dialog, so the record is tested again before its items are
    // touched.
    if (!dialogRecord) return;
    // The controls are looked up afresh, since a pane switch during the event would leave handles
    // taken earlier pointing at deleted controls.
    for (const auto& a : actions)
        if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, a.first)) SetControlAction(c, nullptr);
    HandleBrowserSelectionState();
}

// ---- keys, the wheel and the cursors ----------------------------------------------------------------------

bool ColorPaletteBuild::FocusIsAnEditText()
{
    ControlRef focus = nullptr;
    // An error or a missing focus counts as no text field, so in HandleKeyDown a backspace then
    // goes to the palette list.
    if (GetKeyboardFocus(platformWindow, &focus) != noErr || !focus) return false;
    ControlKind kind{};
    if (GetControlKind(focus, &kind) != noErr) return false;
    return kind.kind == kControlKindEditText || kind.kind == kControlKindEditUnicodeText;
}

void ColorPaletteBuild::HandleKeyDown(EventRecord& event)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (GetKeyboardFocus(platformWindow, &savedFocus) != noErr) {
        SendCharMessage("Foc err");
        return;
    }
    const char key = static_cast<char>(event.message & charCodeMask);
    // Return acts as item 1 and Escape, below, as item 2. Both leave the method directly after the
    // hit, which may have closed the dialog.
    if (key == 13) {
        UDialogUtils::FlashItem(dialogRecord, 1);
        HandleItemHit(1);
        return;
    }
    if (key == 27) {
        HandleItemHit(2);
        return;
    }
    // Backspace edits a focused text field (the level count); elsewhere it deletes the
    // selected named palette.
    if (key == 8 && !FocusIsAnEditText()) {
        DeleteSelectedPalletteItems();
        return;
    }
    // Typing reaches the fields; the hits it reports are not acted on (the fields are read
    // when needed).
    DialogKindScope kindScope(platformWindow);
    DialogRef hitDialog = nullptr;
    DialogItemIndex item = 0;
    DialogSelect(&event, &hitDialog, &item);
}

void ColorPaletteBuild::DoClearCommand()
{
    if (!dialogRecord) return;
    ControlRef focus = nullptr;
    // Unlike the backspace key, this command also requires that some control has the focus; with
    // none, nothing is deleted.
    if (GetKeyboardFocus(platformWindow, &focus) == noErr && focus && !FocusIsAnEditText())
        DeleteSelectedPalletteItems();
}

void ColorPaletteBuild::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    Point mouse{};
    // GetMouse answers in the coordinates of the current port, so the port scope has to be set up
    // before it.
    GetMouse(&mouse);
    const Rect list = PaneItemRect(dialogRecord, kPanesList);
    if (listView && PtInRect(mouse, &list)) {
        Rect bounds{};
        GetControlBounds(listView, &bounds);
        // Scrolls only over the browser itself; over the rest of the list item the wheel movement
        // is dropped.
        if (PtInRect(mouse, &bounds)) ScrollTheDataBrowser(listView, delta, 0);
        return;
    }
    const Rect strip = PaneItemRect(dialogRecord, kPanesStrip);
    if (PtInRect(mouse, &strip)) RotateByTheWheel(delta);
}

void ColorPaletteBuild::RotateByTheWheel(long delta)
{
    // A delta of 0 or beyond 25 either way moves no entries, as RotatePaletteEntries declines it.
    RotatePaletteEntries(changedPalette, delta);
    DrawTheMainChangedColorPalett();
    // Each wheel step restarts the wait, so a run of steps is handed over once by Idle instead of
    // step by step.
    wheelRotationPending = 1;
    wheelRotationTick = TickCount();
}

void ColorPaletteBuild::Idle()
{
    AttributeDialogBase::Idle();
    // With the last step at tick 120, the hand-over happens at the first idle call from tick 151
    // on.
    if (wheelRotationPending && TickCount() - wheelRotationTick > kWheelHandOverTicks) {
        CopyAndNotify();
        wheelRotationPending = 0;
    }
}

void ColorPaletteBuild::MouseMoved(EventRecord& event)
{
    if (!dialogRecord) return;
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (app) app->RelocateMouseMoveRegion(event.where);
    PortScope portScope(windowPort);
    Point local = event.where;
    GlobalToLocal(&local);
    HandleMouseMovedHelpTagsForWindow(local);
    const Rect strip = PaneItemRect(dialogRecord, kPanesStrip);
    if (PtInRect(local, &strip)) {
        // The flag avoids setting the same cursor on each move. Releasing shift over the strip is
        // not noticed here; ModifierKeyPressed restores the arrow.
        if ((event.modifiers & shiftKey) && !handCursorShown) {
            SetThemeCursor(kThemeOpenHandCursor);
            handCursorShown = 1;
        }
    } else if (handCursorShown) {
        SetThemeCursor(kThemeArrowCursor);
        handCursorShown = 0;
    }
    // The pane test has to come first, because in the slider panes item 23 is a slider and its
    // value says nothing about a tool.
    if (InPane({kHSVPane, kHSLPane, kScalesPane}) && !UDialogUtils::GetItemValue(dialogRecord, kEditTool)) {
        bool over = false;
        if (InPane({kScalesPane})) {
            // On the scales pane the cross appears only over a scale, so it goes back to the arrow
            // in the gaps between them.
            over = ScaleAt(local) != 0;
        } else {
            const Rect wheel = PaneItemRect(dialogRecord, kPaneFirst);
            over = PtInRect(local, &wheel);
        }
        if (over && !crossCursorShown) {
            SetThemeCursor(kThemeCrossCursor);
            crossCursorShown = 1;
        } else if (!over && crossCursorShown) {
            SetThemeCursor(kThemeArrowCursor);
            crossCursorShown = 0;
        }
    }
}

// Updates the cursor when shift changes while the mouse rests on the strip, a case without a mouse
// move. The modifiers are returned unchanged.
uint32_t ColorPaletteBuild::ModifierKeyPressed(unsigned long modifiers)
{
    if (!dialogRecord) return static_cast<uint32_t>(modifiers);
    PortScope portScope(windowPort);
    Point mouse{};
    GetMouse(&mouse);
    const Rect strip = PaneItemRect(dialogRecord, kPanesStrip);
    if (PtInRect(mouse, &strip)) {
        const bool shift = (modifiers & shiftKey) != 0;
        SetThemeCursor(shift ? kThemeOpenHandCursor : kThemeArrowCursor);
        handCursorShown = shift ? 1 : 0;
    }
    return static_cast<uint32_t>(modifiers);
}

// ---- activation and drawing -------------------------------------------------------------------------------

void ColorPaletteBuild::Draw()
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    // The strip and the preview belong to the window as a whole; only the last call depends on the
    // pane.
    DrawTheMainChangedColorPalett();
    DrawTheListPreview();
    DrawThePane();
}

void ColorPaletteBuild::Activate(EventRecord& event)
{
    // Set before the base class and Draw run, so that both already draw with this setting.
    SetShouldWeUseQuartzForGraphics(0);
    BaseDialog::Activate(event);
    Draw();
}

void ColorPaletteBuild::Deactivate(EventRecord& event)
{
    BaseDialog::Deactivate(event);
    Draw();
}

void ColorPaletteBuild::Update(EventRecord& event)
{
    // Returns before the base class as well, so while the flag is set neither the dialog's items
    // nor the palette is drawn.
    if (blockDrawing) return;
    BaseDialog::Update(event);
    // Follows the base class so that the palette, preview and pane end up on top of what it drew.
    Draw();
}
