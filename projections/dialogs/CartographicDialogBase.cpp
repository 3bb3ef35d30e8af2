// The projection sheets' shared part: editor forwarding, user panes, globe panes with their
// tracking, wheel and animation, translucency, and the window events of both sheets.
#include "projections/dialogs/CartographicDialogBase.h"

#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/WindowUtilities.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/core/Time.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"
#include "projections/records/ProjectionCodes.h"
#include "projections/transform/CartograficProjObject.h"

namespace {

const RGBColor kWhiteColour = {65535, 65535, 65535};
const RGBColor kBlackColour = {0, 0, 0};
// Longest opening redraw (ticks) after which the animation is not started.
constexpr uint32_t kLongestAnimatedRedraw = 18;
constexpr double kAnimationInterval = 0.1;

// Reads back the pointer that InstallPaneProc and the scroll bar set-up stored in the control. It
// must have been stored as a pointer to this base class, or the cast gives a wrong address. A
// reference of zero, which the destructor leaves, gives null and the callbacks then do nothing.
CartographicDialogBase* DialogOfControl(ControlRef control)
{
    return control ? reinterpret_cast<CartographicDialogBase*>(GetControlReference(control)) : nullptr;
}

// Pushes just this part of the port's buffer to the screen. If no region can be made nothing is
// flushed.
void FlushRect(CGrafPtr port, const Rect& rect)
{
    RgnHandle region = NewRgn();
    if (!region) return;
    RectRgn(region, &rect);
    QDFlushPortBuffer(port, region);
    DisposeRgn(region);
}

} // namespace

CartographicDialogBase::CartographicDialogBase(short dialogID, BaseWindow* parent)
    // The base part has made the dialog record by the time the editor is built over it.
    : BaseDialog(dialogID, parent), editor(dialogRecord)
{
    // The flag decides whether TrackGlobe draws through an offscreen world. Without an application
    // object it keeps its initial value.
    if (TheGlobalApplicationClass) notOnSystemXMenus = !TheApplicationUserData()->AreWeRunningSystemXPluss();
}

CartographicDialogBase::~CartographicDialogBase()
{
    // Goes to the timer directly and not through StopTheAnimation, which would also redraw a sheet
    // that is going away.
    if (animationState == kAnimationRunning && TheGlobalApplicationClass) TheApplicationEventLoop()->StopAnimationTimer();
    // The pane procedures must not find this object while the base part disposes of the window.
    if (dialogRecord) {
        const DialogItemIndex count = CountDITL(dialogRecord);
        // Dialog items are numbered from 1, so the loop includes the count itself.
        for (DialogItemIndex item = 1; item <= count; ++item)
            if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item)) SetControlReference(c, 0);
    }
}

// ---- the parameter editor ----------------------------------------------------------------------

int CartographicDialogBase::GetProjectionSystemAsMenuPositionFromGCTPNum(int code)
{
    // The leading :: picks the free function of the same name; without it the method would call
    // itself without end.
    return ::GetProjectionSystemAsMenuPositionFromGCTPNum(code);
}

int CartographicDialogBase::GetDatumAsMenuPositionFromGCTPNum(int code)
{
    return ::GetDatumAsMenuPositionFromGCTPNum(code);
}

TransformationObject* CartographicDialogBase::PopulateTransformationObjectFromNewControls(TransformationObject* object)
{
    return editor.PopulateTransformationObjectFromNewControls(object);
}

int CartographicDialogBase::TakeAnglesAndDirectionsFromDegreesToDDDMMMSSSAndOtherCorrections(TransformationObject* object)
{
    char text1[kProjectionMessageSize], text2[kProjectionMessageSize];
    // The free function writes its reason for failing into the two buffers. They are shown in a
    // stop alert, and the 0 returned afterwards tells the caller that the conversion did not
    // succeed.
    if (::TakeAnglesAndDirectionsFromDegreesToDDDMMMSSSAndOtherCorrections(object, text1, sizeof text1, text2,
                                                                             sizeof text2))
        return 1;
    int16_t hit = 0;
    Bx_StandardAlert(kAlertStopAlert, text1, text2, nullptr, &hit);
    return 0;
}

double CartographicDialogBase::GetDDMMSSFromDegrees(double degrees)
{
    return ::GetDDMMSSFromDegrees(degrees);
}

void CartographicDialogBase::GetUTMZoneIn0To360Eastwards(long zone, double* west, double* east, double* centre)
{
    ::GetUTMZoneIn0To360Eastwards(zone, west, east, centre);
}

// Returns 1 when the item belonged to the editor and was dealt with, and 0 when the caller has to
// handle it some other way.
int CartographicDialogBase::HandleEditorItemHit(short item)
{
    if (!dialogRecord) return 0;
    switch (item) {
        case kDataPointsItem:
            UDialogUtils::ToggleCheckBox(dialogRecord, kDataPointsItem);
            InvalidateWindow();
            return 1;
        case kProjectionItem:
        case kStatePlaneDatumItem:
            // After the datum too: the record takes its zone from the zone pop-up of the
            // chosen datum, so that one must be in view.
            MakeUnitsConsistent();
            PopulateEditControls();
            RecordTheCodes();
            // A new projection repaints the whole window, labels and globes included; a new datum
            // does not.
            if (item == kProjectionItem) InvalidateWindow();
            return 1;
        case kNAD27ZoneItem:
        case kNAD83ZoneItem:
        case kSpheroidItem:
        case kUnitItem:
            RecordTheCodes();
            return 1;
        case kPackedToDegreesItem:
            editor.ConvertPackedToDegrees();
            return 1;
        case kDegreesToPackedItem:
            editor.ConvertDegreesToPacked();
            return 1;
        default:
            // Reached only by items without a case of their own. Both ends of the parameter range
            // are included.
            if (item < kFirstParameterItem || item > kLastParameterItem) return 0;
            editor.ReadParameterSlot(item);
            // The globe's projection lines follow the parameters.
            InvalidateItem(kNewGlobeItem);
            return 1;
    }
}

// ---- user panes ----------------------------------------------------------------------------------

void CartographicDialogBase::InstallPaneProc(short item, ControlUserPaneDrawUPP proc)
{
    ControlRef c = dialogRecord ? UDialogUtils::GetItemControlHandle(dialogRecord, item) : nullptr;
    // A sheet without this item is simply left alone.
    if (!c) return;
    // The reference comes before the draw procedure, because that procedure finds its dialog
    // through it.
    SetControlReference(c, reinterpret_cast<SRefCon>(this));
    SetControlData(c, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof proc, &proc);
}

void CartographicDialogBase::InstallPaneDrawing(short titleItem)
{
    if (!dialogRecord) return;
    InstallPaneProc(titleItem, MyUserPaneDrawProc1);
    for (short item = kNewFirstLabelItem; item < kNewFirstLabelItem + kParameterSlotCount; ++item)
        InstallPaneProc(item, MyUserPaneDrawProc2);
    // Globe 0 shows the present projection and globe 1 the new one. A sheet that shows only one of
    // them gets no procedure for the other.
    for (int g = 0; g < 2; ++g)
        if (ShowsGlobe(g)) InstallPaneProc(GlobeItem(g), MyUserPaneDrawProcEarth);
    if (ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kAlphaItem)) {
        // The toolkit tracks the scroll bar itself, before any click reaches the dialog.
        SetControlReference(bar, reinterpret_cast<SRefCon>(this));
        SetControlAction(bar, AlphaScrollBarActionCallback);
        ControlSize small = kControlSizeSmall;
        SetControlData(bar, kControlEntireControl, kControlSizeTag, sizeof small, &small);
    }
}

// Paints the frame and a white inside, and hands back the area left for text: a well of 100 by 20
// leaves 96 by 18. The pen colour is black afterwards.
void CartographicDialogBase::DrawWell(ControlRef control, Rect* inside)
{
    Rect bounds;
    GetControlBounds(control, &bounds);
    DrawThemeGenericWell(&bounds, kThemeStateActive, true);
    *inside = bounds;
    InsetRect(inside, 2, 1);
    RGBForeColor(&kWhiteColour);
    PaintRect(inside);
    RGBForeColor(&kBlackColour);
}

void CartographicDialogBase::DrawPaneText(const char* text, const Rect& rect, int16_t justification)
{
    CFStringRef s = CFStringCreateWithCString(nullptr, text ? text : "", kCFStringEncodingUTF8);
    // Text that is not valid UTF-8 gives no string, and then nothing is drawn; a null text counts
    // as empty.
    if (!s) return;
    RGBForeColor(&kBlackColour);
    DrawThemeTextBox(s, kThemeViewsFont, kThemeStateActive, false, &rect, justification, nullptr);
    CFRelease(s);
}

void CartographicDialogBase::DrawVariableName(ControlRef control)
{
    if (!control) return;
    Rect inside;
    DrawWell(control, &inside);
    Rect text = inside;
    text.top += 3;
    DrawPaneText(titleText, text, teCenter);
}

void CartographicDialogBase::DrawNewProjectionParaName(ControlRef control)
{
    if (!control) return;
    Rect inside;
    DrawWell(control, &inside);
    // The labels are worked out again at each draw, so they follow the projection now chosen. The
    // slot is then found by comparing control handles, since one procedure serves the whole row of
    // label panes.
    editor.FillInTheNewParameterLabelContent();
    for (int s = 0; s < kParameterSlotCount; ++s)
        if (UDialogUtils::GetItemControlHandle(dialogRecord, static_cast<int16_t>(kNewFirstLabelItem + s)) == control) {
            DrawPaneText(editor.NewParameterLabel(s), inside, teFlushDefault);
            return;
        }
}

void CartographicDialogBase::DrawControlEarth(ControlRef control)
{
    if (!control || !dialogRecord) return;
    for (int g = 0; g < 2; ++g)
        if (ShowsGlobe(g) && UDialogUtils::GetItemControlHandle(dialogRecord, GlobeItem(g)) == control)
            DrawGlobePane(g, views[g]);
}

// ---- globes --------------------------------------------------------------------------------------

void CartographicDialogBase::DrawTheEarth(Rect* rect)
{
    if (!rect) return;
    // Stays as constructed when globe 0 has no defined present projection; globe 1 takes its set
    // and system from the editor as they are now.
    GlobeProjectionLines lines;
    if (currentGlobe == 1) {
        lines.set = &editor.newSet;
        lines.system = editor.GetProjectionSystemInGCTPNum();
    } else if (editor.presentDefined) {
        lines.set = &editor.presentSet;
        lines.system = editor.presentSet.SystemCode;
    }
    globe.DrawTheEarth(*rect, currentView, lines, DataPointsForGlobe(currentGlobe), TheCoastline());
    // Kept for NextEyeFactor, which takes it together with the view's own factor when the next
    // zoom step is worked out.
    lastDrawnFactor = currentView.factor;
}

void CartographicDialogBase::DrawGlobePane(int globeNumber, const GlobeView& view, int16_t dh, int16_t dv)
{
    if (!dialogRecord) return;
    Rect pane;
    UDialogUtils::GetItemRect(dialogRecord, GlobeItem(globeNumber), &pane);
    // Moves the pane from window coordinates into those of an offscreen world. For a pane at left
    // 40, top 60 TrackGlobe passes -40 and -60, which puts it at 0, 0.
    OffsetRect(&pane, dh, dv);
    // DrawTheEarth takes its globe and view from these two fields, not from arguments, so they
    // have to be set first.
    currentGlobe = globeNumber;
    currentView = view;
    RGBForeColor(&kWhiteColour);
    PaintOval(&pane);
    // Drawing the earth three pixels further in leaves a white rim around it.
    InsetRect(&pane, 3, 3);
    RGBForeColor(&kBlackColour);
    DrawTheEarth(&pane);
}

// Draws one globe at once instead of waiting for an update event, then flushes its pane so that
// the step shows during a drag. It does nothing while drawing is blocked.
void CartographicDialogBase::DrawAndFlushGlobe(int globeNumber, const GlobeView& view)
{
    if (!dialogRecord || IsUpdateOrDrawBlocked()) return;
    PortScope portScope(windowPort);
    Core_LockPortBitsCartography(windowPort);
    DrawGlobePane(globeNumber, view);
    Core_UnLockPortBitsCartography(windowPort);
    Rect pane;
    UDialogUtils::GetItemRect(dialogRecord, GlobeItem(globeNumber), &pane);
    FlushRect(windowPort, pane);
}

void CartographicDialogBase::Draw()
{
    if (!dialogRecord || IsUpdateOrDrawBlocked()) return;
    PortScope portScope(windowPort);
    for (int g = 0; g < 2; ++g)
        if (ShowsGlobe(g)) DrawGlobePane(g, views[g]);
}

int CartographicDialogBase::ClickedInEarthCue(Point where, Rect* rect, int globeNumber, int zoom)
{
    (void)where;
    if (!dialogRecord || !rect) return 0;
    // The mask turns the number into 0 or 1, a valid index into views.
    return TrackGlobe(rect, globeNumber & 1, zoom);
}

// Keeps control until the button is released, redrawing as the mouse moves. Returns 1 after
// tracking, and 0 if the offscreen world could not be made.
int CartographicDialogBase::TrackGlobe(Rect* rect, int g, int zoom)
{
    // Offscreen: a world of the pane's size, copied to the window after every step.
    GWorldPtr world = nullptr;
    const Rect pane = *rect;
    // The same size as the pane but starting at 0, 0: a pane from 40 to 240 across and 60 to 260
    // down becomes 200 by 200.
    Rect local = {0, 0, static_cast<int16_t>(pane.bottom - pane.top), static_cast<int16_t>(pane.right - pane.left)};
    if (notOnSystemXMenus) {
        if (NewGWorld(&world, 32, &local, nullptr, nullptr, 0) != noErr || !world) {
            SendCharMessage("Offscreen mem err");
            return 0;
        }
        if (!LockPixels(GetGWorldPixMap(world))) SendCharMessage("Offscreen Lock err");
        // The corners outside the globe's oval keep what the window shows there.
        CopyBits(GetPortBitMapForCopyBits(windowPort), GetPortBitMapForCopyBits(world), &pane, &local, srcCopy,
                 nullptr);
    }
    auto redraw = [&]() {
        if (!world) {
            DrawAndFlushGlobe(g, views[g]);
            return;
        }
        CGrafPtr savedPort = nullptr;
        GDHandle savedDevice = nullptr;
        // The current port and device are saved here and put back before the copy, so the rest of
        // the loop goes on working in the window.
        GetGWorld(&savedPort, &savedDevice);
        SetGWorld(world, nullptr);
        DrawGlobePane(g, views[g], static_cast<int16_t>(-pane.left), static_cast<int16_t>(-pane.top));
        SetGWorld(savedPort, savedDevice);
        PortScope portScope(windowPort);
        CopyBits(GetPortBitMapForCopyBits(world), GetPortBitMapForCopyBits(windowPort), &local, &pane, srcCopy,
                 nullptr);
        FlushRect(windowPort, pane);
    };

    // GetMouse and the tracking call with a null port both use the current port, so it has to be
    // the window's before the first position is read.
    PortScope portScope(windowPort);
    Point last, now;
    GetMouse(&last);
    for (;;) {
        MouseTrackingResult result = 0;
        // Waits for the next mouse event. An error, a release or a cancel leaves the loop, and
        // each of them still passes the disposal of the world below.
        if (TrackMouseLocation(nullptr, &now, &result) != noErr) break;
        if (result == kMouseTrackingMouseUp || result == kMouseTrackingUserCancelled) break;
        const int dh = now.h - last.h, dv = now.v - last.v;
        last = now;
        bool changed = false;
        if (zoom) {
            // Only vertical movement zooms. Moving up 5 pixels gives dv = -5 and an amount of 20,
            // or 10 when drawing offscreen.
            int amount = -4 * dv;
            if (world) amount /= 2;
            if (amount != 0) {
                views[g].factor = NextEyeFactor(views[g].factor, lastDrawnFactor, amount);
                changed = true;
            }
        } else if (dh != 0 || dv != 0) {
            TurnGlobe(&views[g], dh, dv);
            changed = true;
        }
        // Skips the redraw when a step changes nothing, such as a sideways move while zooming.
        if (changed) redraw();
    }
    if (world) DisposeGWorld(world);
    return 1;
}

// The wheel's counterpart of a drag: one step, then one redraw. With zoom on, dy = -6 gives an
// amount of 24, and a purely horizontal turn does nothing.
void CartographicDialogBase::ClickedInEarthCueWheel(Rect* rect, int globeNumber, int dx, int dy, int zoom)
{
    if (!dialogRecord || !rect) return;
    const int g = globeNumber & 1;
    if (zoom) {
        if (dy == 0) return;
        views[g].factor = NextEyeFactor(views[g].factor, lastDrawnFactor, -4 * dy);
    } else {
        TurnGlobe(&views[g], dx, dy);
    }
    DrawAndFlushGlobe(g, views[g]);
}

// ---- the animation --------------------------------------------------------------------------------

void CartographicDialogBase::RespondToAnimationTimer(int running)
{
    // The timer reports its own end with 0. Only the state is noted; the views stay as they are.
    if (!running) {
        animationState = kAnimationStopped;
        return;
    }
    // A tick that arrives after the animation was stopped is ignored.
    if (animationState != kAnimationRunning || !dialogRecord) return;
    AnimationStep();
}

// Puts both globes back to their starting views and redraws. Once stopped, further calls return at
// the top, so a view the user has turned afterwards is not reset. The stopped state is not the
// same as not started, so Activate does not start the animation again.
void CartographicDialogBase::StopTheAnimation()
{
    if (animationState != kAnimationRunning) return;
    if (TheGlobalApplicationClass) TheApplicationEventLoop()->StopAnimationTimer();
    views[0] = views[1] = currentView = GlobeView();
    swings[0] = swings[1] = GlobeSwing();
    Draw();
    if (windowPort) QDFlushPortBuffer(windowPort, nullptr);
    animationState = kAnimationStopped;
}

// ---- translucency ---------------------------------------------------------------------------------

void CartographicDialogBase::AlphaScrollBarAction(ControlRef control, short)
{
    if (!control) return;
    // A value of 40 gives an alpha of 0.6. With Shift held the parent window gets the same alpha.
    const float alpha = 1.0f - static_cast<float>(GetControlValue(control)) / 100.0f;
    SetWindowAlpha(alpha);
    if ((GetCurrentKeyModifiers() & shiftKey) && parentWindow) parentWindow->SetWindowAlpha(alpha);
}

// ---- window operations ------------------------------------------------------------------------------

void CartographicDialogBase::Activate(EventRecord& event)
{
    if (!dialogRecord) return;
    SetShouldWeUseQuartzForGraphics(0);
    BaseDialog::Activate(event);
    // Times the first full drawing to judge whether the animation would keep up.
    const uint32_t start = TickCount();
    Draw();
    QDFlushPortBuffer(windowPort, nullptr);
    // A tick is about a sixtieth of a second, so the limit is roughly 0.3 seconds: 18 ticks still
    // start the animation, 19 rule it out for the life of this sheet.
    if (TickCount() - start > kLongestAnimatedRedraw && animationState == kAnimationNotStarted)
        animationState = kAnimationStopped;
    Rect all;
    GetPortBounds(windowPort, &all);
    // Everything has just been drawn, so the window is marked valid to spare a second drawing by
    // an update event.
    ValidWindowRect(platformWindow, &all);
    if (animationState == kAnimationNotStarted && TheGlobalApplicationClass) {
        animationState = kAnimationRunning;
        // Begins with the present globe where there is one, otherwise with the new one.
        animatingGlobe = ShowsGlobe(0) ? 0 : 1;
        TheApplicationEventLoop()->StartAnimationTimer(this, kAnimationInterval);
    }
}

void CartographicDialogBase::Deactivate(EventRecord& event)
{
    if (!dialogRecord) return;
    StopTheAnimation();
    BaseDialog::Deactivate(event);
    Draw();
}

void CartographicDialogBase::Update(EventRecord& event)
{
    if (!dialogRecord || IsUpdateOrDrawBlocked()) return;
    BaseDialog::Update(event);
    Draw();
}

void CartographicDialogBase::HandleKeyDown(EventRecord& event)
{
    StopTheAnimation();
    BaseDialog::HandleKeyDown(event);
}

void CartographicDialogBase::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    CheckForMouseUpEvent(event);
    PortScope portScope(windowPort);
    // The event carries screen coordinates, and the conversion uses the current port, which the
    // scope above has set.
    Point local = event.where;
    GlobalToLocal(&local);
    // Comes before the globe tracking, so that a drag starts from the reset view and no timer step
    // moves the globe under the mouse.
    StopTheAnimation();
    if (event.what == mouseDown) {
        for (int g = 0; g < 2; ++g) {
            if (!ShowsGlobe(g)) continue;
            Rect pane;
            UDialogUtils::GetItemRect(dialogRecord, GlobeItem(g), &pane);
            if (PtInRect(local, &pane)) {
                // Option turns the drag into a zoom. The click ends here and does not reach the
                // Dialog Manager.
                ClickedInEarthCue(local, &pane, g, (event.modifiers & optionKey) ? 1 : 0);
                return;
            }
        }
    }
    ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kAlphaItem);
    if (bar) {
        SetControlReference(bar, reinterpret_cast<SRefCon>(this));
        SetControlAction(bar, AlphaScrollBarActionCallback);
    } else {
        SendCharMessage("Scrollbar err");
    }
    // Handling the click may close the sheet, which is why the dialog record is tested again
    // afterwards.
    PassTheEventToTheDialogManager(event);
    // The toolkit reports the scroll bar's steps while it is still dragged: the sheet stays
    // translucent until the button is released (Idle then makes it opaque).
    if (!dialogRecord || Button()) return;
    EndTranslucency();
}

void CartographicDialogBase::EndTranslucency()
{
    ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kAlphaItem);
    if (bar && GetControlValue(bar) != 0) {
        SetControlValue(bar, 0);
        SetWindowAlpha(1.0f);
    }
    // Done whatever the slider says, because Shift may have been released since the parent was
    // made translucent.
    if (parentWindow) parentWindow->SetWindowAlpha(1.0f);
}

void CartographicDialogBase::Idle()
{
    BaseDialog::Idle();
    if (!dialogRecord || Button()) return;
    ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kAlphaItem);
    // Catches a release that HandleClick did not see. After the reset the slider reads 0, so later
    // idle calls do nothing.
    if (bar && GetControlValue(bar) != 0) EndTranslucency();
}

void CartographicDialogBase::HandleMouseWheelAxisY(int horizontal, int option, int, int, int delta)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    Point mouse;
    GetMouse(&mouse);
    Rect all;
    GetPortBounds(windowPort, &all);
    // Outside the window the wheel does nothing and the animation runs on; inside it the animation
    // stops even if the mouse is over no globe.
    if (!PtInRect(mouse, &all)) return;
    StopTheAnimation();
    // A delta of 2 becomes -6, used sideways or up and down depending on the wheel's direction,
    // but not both.
    const int amount = -3 * delta;
    const int dx = horizontal ? amount : 0, dy = horizontal ? 0 : amount;
    for (int g = 0; g < 2; ++g) {
        if (!ShowsGlobe(g)) continue;
        Rect pane;
        UDialogUtils::GetItemRect(dialogRecord, GlobeItem(g), &pane);
        if (PtInRect(mouse, &pane)) {
            ClickedInEarthCueWheel(&pane, g, dx, dy, option);
            return;
        }
    }
}

// Only marks the item's rectangle; the drawing follows with the next update event.
void CartographicDialogBase::InvalidateItem(short item)
{
    if (!dialogRecord) return;
    Rect r;
    UDialogUtils::GetItemRect(dialogRecord, item, &r);
    InvalWindowRect(platformWindow, &r);
}

void CartographicDialogBase::InvalidateWindow()
{
    if (!windowPort) return;
    Rect all;
    GetPortBounds(windowPort, &all);
    InvalWindowRect(platformWindow, &all);
}

// ---- the draw procedures -----------------------------------------------------------------------------

void MyUserPaneDrawProc1(ControlRef control, ControlPartCode)
{
    if (CartographicDialogBase* d = DialogOfControl(control)) d->DrawVariableName(control);
}

void MyUserPaneDrawProc2(ControlRef control, ControlPartCode)
{
    if (CartographicDialogBase* d = DialogOfControl(control)) d->DrawNewProjectionParaName(control);
}

void MyUserPaneDrawProcEarth(ControlRef control, ControlPartCode)
{
    if (CartographicDialogBase* d = DialogOfControl(control)) d->DrawControlEarth(control);
}

void AlphaScrollBarActionCallback(ControlRef control, short part)
{
    if (CartographicDialogBase* d = DialogOfControl(control)) d->AlphaScrollBarAction(control, part);
}
