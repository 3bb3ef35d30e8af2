/*
 * Builds the projection editing sheet and keeps its answers ready for the parent. The constructor
 * fills the controls; after that each hit goes to the editor first and then to the base class,
 * with OK as the exception that only clears the progress. Recording copies the editor's codes into
 * the chosen fields, so the getter answers without reading a control. A progress notice stores
 * fraction and colour, and for one drawing swaps the title text that DrawVariableName reads.
 */
#include "projections/dialogs/CartographicProjDialogSetOrInit.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/text/CoreText.h"
#include "platform/core/Geometry.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"

namespace {

// Window type of a movable-modal dialog.
constexpr int kCartographicProjDialogSetOrInitMovableModalWindowType = 100;

} // namespace

CartographicProjDialogSetOrInit::CartographicProjDialogSetOrInit(BaseWindow* parent, char* title, int* status)
    : CartographicDialogBase(kSetOrInitProjectionDialogID, parent)
{
    // Read before status is overwritten with the result: 0 or a null pointer means initialise, any
    // other value change.
    changeMode = status && *status ? 1 : 0;
    if (!dialogRecord) {
        // No window, no sheet: the caller must not keep a dialog that shows nothing.
        if (status) *status = 0;
        return;
    }
    PortScope portScope(windowPort);
    editor.FillZonePopUps();
    MakeDialogAWindowModalSheet();
    CopyTextWithinSize(titleText, sizeof titleText, title ? title : "");
    SetWindowTitle(titleText);
    SetWindowType(kCartographicProjDialogSetOrInitMovableModalWindowType);
    SetDialogDefaultItem(dialogRecord, kProjectionOKItem);
    MakeUnitsConsistent();
    PopulateEditControls();
    InstallPaneDrawing(kTitleWellItem);
    // This sheet's globe never shows the data points (only the present globe of the
    // variable projection sheet does): the check box the sheet shares with it is dimmed, so
    // that it is not a choice that changes nothing.
    UDialogUtils::EnableDialogItem(dialogRecord, kDataPointsItem, false);
    if (status) *status = 1;
}

void CartographicProjDialogSetOrInit::RecordTheCodes()
{
    editor.RecordTheCodes();
    chosenSystem = editor.newSet.SystemCode;
    chosenDatum = editor.newSet.DatumCode;
    chosenUnit = editor.newSet.UnitCode;
}

TransformationObject* CartographicProjDialogSetOrInit::PopulateTransformationObjectFromNewControls(
    TransformationObject* object)
{
    // The base class goes first; recording afterwards keeps the chosen codes in step with the
    // object just filled.
    CartographicDialogBase::PopulateTransformationObjectFromNewControls(object);
    RecordTheCodes();
    return object;
}

void CartographicProjDialogSetOrInit::HandleItemHit(short item)
{
    if (item == kProjectionOKItem) progressFraction = 0;
    else HandleEditorItemHit(item);
    CartographicDialogBase::HandleItemHit(item);
}

void CartographicProjDialogSetOrInit::DrawVariableName(ControlRef control)
{
    if (!control) return;
    Rect inside;
    DrawWell(control, &inside);
    bool bar = false;
    if (progressFraction > 0) {
        Rect filled = inside;
        const double fraction = progressFraction < 1 ? progressFraction : 1;
        // A well from 10 to 210 at fraction 0.25 is filled up to 10 + 200 * 0.25 = 60. The limit
        // of 1 keeps the bar inside the well.
        filled.right = static_cast<int16_t>(inside.left + (inside.right - inside.left) * fraction);
        RGBForeColor(&progressColour);
        PaintRect(&filled);
        bar = true;
    }
    Rect text = inside;
    text.top += 3;
    DrawPaneText(titleText, text, teCenter);
    if (bar) {
        // A running change may not return to the event loop between notices, so the bar is flushed
        // to the screen at once.
        RgnHandle region = NewRgn();
        if (region) {
            RectRgn(region, &inside);
            QDFlushPortBuffer(windowPort, region);
            DisposeRgn(region);
        }
    }
}

void CartographicProjDialogSetOrInit::ActionOccuredInProcessYouStarted(double fraction, RGBColor* colour, char* text)
{
    if (GetWindowModality() != kWindowModalitySheet || !dialogRecord) return;
    progressFraction = fraction;
    if (colour) progressColour = *colour;
    char saved[sizeof titleText];
    // DrawVariableName takes its text from titleText, so the title is saved, replaced for this
    // drawing and put back; fraction and colour stay.
    CopyTextWithinSize(saved, sizeof saved, titleText);
    if (text) CopyTextWithinSize(titleText, sizeof titleText, text);
    if (ControlRef well = UDialogUtils::GetItemControlHandle(dialogRecord, kTitleWellItem)) {
        PortScope portScope(windowPort);
        DrawVariableName(well);
    }
    CopyTextWithinSize(titleText, sizeof titleText, saved);
}

void CartographicProjDialogSetOrInit::AnimationStep()
{
    // Only the globe of the edited projection turns, seen from the south.
    TurnLongitudeForOneTick(&views[1], false);
    // The sign is turned in a copy, because SwingLatitude goes on from the latitude kept in
    // views[1].
    GlobeView fromTheSouth = views[1];
    fromTheSouth.latitude = -fromTheSouth.latitude;
    DrawAndFlushGlobe(1, fromTheSouth);
    SwingLatitude(&views[1], &swings[1]);
}
