#pragma once
// What the two projection sheets share: the parameter editor over their items (the same
// item numbers in both dialog records), the globes with their drawing, turning, zooming and
// opening animation, the translucency scroll bar, and the keys and window events of both.
// Each sheet adds its own items and answers (CartographicProjDialogSetOrInit,
// CartographicProjDialog).
//
// Globes: globe 0 is item 13 (the present projection, change dialog only), globe 1 is item
// 33 (the projection being edited). Each keeps its view (longitude, latitude, eye factor);
// drawing a pane makes its view the current one, paints the oval white and draws the earth
// in the pane inset by 3 pixels. The projection lines of globe 1 come from the new set and
// the projection pop-up, those of globe 0 from the present set once it is defined.
//
// The animation runs on the application's single animation timer (a tick every 0.1 s): it
// starts at the first activation unless that redraw took more than 18 ticks, and any key,
// click, wheel turn or deactivation stops it for good, snapping both globes to (0, 0, 2.0).
//
// Window kind: 2000 between calls, 2 only around each Dialog Manager call (the base dialog
// does this for its calls; the calls here go through it).
#include "app/window/BaseDialog.h"
#include "platform/controls/Controls.h"
#include "projections/editor/ProjectionEditor.h"
#include "projections/globe/ProjectionGlobe.h"

class TransformationObject;

class CartographicDialogBase : public BaseDialog {
public:
    CartographicDialogBase(short dialogID, BaseWindow* parent);
    ~CartographicDialogBase() override;

    // ---- the parameter editor (library codes of the pop-ups, -1 without the item)
    int GetProjectionSystemInGCTPNum() { return editor.GetProjectionSystemInGCTPNum(); }
    int GetProjectionDatumInGCTPNum() { return editor.GetProjectionDatumInGCTPNum(); }
    int GetProjectionUnitInGCTPNum() { return editor.GetProjectionUnitInGCTPNum(); }
    int GetProjectionSystemAsMenuPositionFromGCTPNum(int code);
    int GetDatumAsMenuPositionFromGCTPNum(int code);
    void FillInTheNewParameterLabelContent() { editor.FillInTheNewParameterLabelContent(); }
    void PopulateEditControls() { editor.PopulateEditControls(); }
    void MakeUnitsConsistent() { editor.MakeUnitsConsistent(); }
    // Fills a record from the pop-ups and the new set and records the codes.
    virtual TransformationObject* PopulateTransformationObjectFromNewControls(TransformationObject* object);
    // Prepares a copy of a record for the library; a refusal shows its alert and answers 0.
    int TakeAnglesAndDirectionsFromDegreesToDDDMMMSSSAndOtherCorrections(TransformationObject* object);
    double GetDDMMSSFromDegrees(double degrees);
    void GetUTMZoneIn0To360Eastwards(long zone, double* west, double* east, double* centre);
    void DrawTheParameterLabels() {}
    ProjectionEditor& Editor() { return editor; }

    // ---- user panes (reached through the free draw procedures below)
    // The title well: the title text centred in a white well.
    virtual void DrawVariableName(ControlRef control);
    // The name of one new-side slot (items 60 to 67).
    void DrawNewProjectionParaName(ControlRef control);
    void DrawControlEarth(ControlRef control);

    // ---- the globes
    // Draws one globe into rect with the current view (the pane inset by 3 pixels).
    void DrawTheEarth(Rect* rect);
    void uDRawLine(long x, long y, long z) { globe.uDRawLine(x, y, z); }
    void TengnKnott(long x, long y, long z, RGBColor* rgb) { globe.TengnKnott(x, y, z, rgb); }
    void MergeProjections(double x, double y, double z) { globe.MergeProjections(x, y, z); }
    // Tracks a press in a globe's pane until the button is released: turning, or with zoom
    // (the Option key) the eye distance. Answers 0 when the offscreen world could not be made.
    int ClickedInEarthCue(Point where, Rect* rect, int globeNumber, int zoom);
    // One step of the drag rules for a wheel turn over a globe.
    void ClickedInEarthCueWheel(Rect* rect, int globeNumber, int dx, int dy, int zoom);
    // The translucency scroll bar's live action: the window's alpha is 1 - value / 100, the
    // parent's too while Shift is down.
    void AlphaScrollBarAction(ControlRef control, short part);

    // ---- window operations
    void Activate(EventRecord& event) override;
    void Deactivate(EventRecord& event) override;
    void Update(EventRecord& event) override;
    void Draw() override;
    void HandleClick(EventRecord& event) override;
    void HandleKeyDown(EventRecord& event) override;
    void HandleMouseWheelAxisY(int horizontal, int option, int command, int control, int delta) override;
    void RespondToAnimationTimer(int running) override;
    // The base dialog's idle work; a translucency left by a released scroll bar ends.
    void Idle() override;

    // ---- state the tests read
    enum AnimationState { kAnimationNotStarted = 0, kAnimationRunning = 1, kAnimationStopped = 2 };
    int GetAnimationState() const { return animationState; }
    const GlobeView& GetGlobeView(int globeNumber) const { return views[globeNumber & 1]; }
    void SetGlobeView(int globeNumber, const GlobeView& view) { views[globeNumber & 1] = view; }
    // Globes are dragged in an offscreen world first when the Mac OS X menu set is not in
    // use (the window's pixels are drawn into directly otherwise).
    void SetDragsDrawOffscreen(bool offscreen) { notOnSystemXMenus = offscreen; }

protected:
    // The items a globe lives in, and whether this dialog shows it.
    static short GlobeItem(int globeNumber) { return globeNumber == 0 ? kPresentGlobeItem : kNewGlobeItem; }
    virtual bool ShowsGlobe(int globeNumber) const { return globeNumber == 1; }
    // The data points of a globe (none by default).
    virtual const GlobeDataPoints* DataPointsForGlobe(int) { return nullptr; }
    // One tick of the opening animation.
    virtual void AnimationStep() = 0;
    // The items both sheets handle alike: the data-point check box, the pop-ups (layout
    // step, edit fields and codes), the parameter fields and the calculator. 1 when the item
    // was one of them.
    int HandleEditorItemHit(short item);
    // Refreshes the codes the dialog keeps from the pop-ups.
    virtual void RecordTheCodes() { editor.RecordTheCodes(); }
    // Installs the draw procedures of the title well (item), the name panes and the globes,
    // and makes the scroll bar small.
    void InstallPaneDrawing(short titleItem);
    // One pane's draw procedure, with this dialog as the control's reference.
    void InstallPaneProc(short item, ControlUserPaneDrawUPP proc);
    // Draws a globe pane into the current port at the pane's place shifted by (dh, dv):
    // the view becomes current, the oval is painted white, the earth drawn inset by 3.
    void DrawGlobePane(int globeNumber, const GlobeView& view, int16_t dh = 0, int16_t dv = 0);
    // Draws a globe pane into the window and shows it at once.
    void DrawAndFlushGlobe(int globeNumber, const GlobeView& view);
    // Stops a running animation for good and snaps both globes to (0, 0, 2.0).
    void StopTheAnimation();
    void InvalidateItem(short item);
    void InvalidateWindow();
    // The well of a user pane: theme well over the bounds, white inside (inset 2 and 1).
    static void DrawWell(ControlRef control, Rect* inside);
    // Black text in the views font inside rect (justification as DrawThemeTextBox).
    static void DrawPaneText(const char* text, const Rect& rect, int16_t justification);

    ProjectionEditor editor;
    ProjectionGlobe globe;
    GlobeView views[2];
    GlobeView currentView;
    int currentGlobe = 1;
    double lastDrawnFactor = 2.0;
    int animationState = kAnimationNotStarted;
    int animatingGlobe = 0;
    GlobeSwing swings[2];
    bool notOnSystemXMenus = false;
    char titleText[256] = {};

private:
    // The scroll bar back to 0 and both windows opaque.
    void EndTranslucency();
    int TrackGlobe(Rect* rect, int globeNumber, int zoom);
};

// The draw procedures of the user panes; each finds its dialog through the control's
// reference and does nothing without one.
void MyUserPaneDrawProc1(ControlRef control, ControlPartCode part);      // title well
void MyUserPaneDrawProc2(ControlRef control, ControlPartCode part);      // new-side names
void MyUserPaneDrawProcEarth(ControlRef control, ControlPartCode part);  // globes
void AlphaScrollBarActionCallback(ControlRef control, short part);
