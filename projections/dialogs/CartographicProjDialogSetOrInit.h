#pragma once
// The sheet a worksheet opens to give its selected coordinate pairs a projection
// (initialise mode) or to re-project them into another one (change mode): the projection
// editor, one globe of the projection being edited, and a title well that doubles as the
// progress bar of a running change. The dialog itself changes no data: its parent reads
// the answers (IsThisAChangeSession, GetProjectionSystem,
// PopulateTransformationObjectFromNewControls) when OK reaches it.
#include "projections/dialogs/CartographicDialogBase.h"

inline constexpr short kSetOrInitProjectionDialogID = 3022;

class CartographicProjDialogSetOrInit : public CartographicDialogBase {
public:
    // status in: 0 initialise, non-zero change. Out: 1, or 0 when the dialog's window could
    // not be made (the caller then deletes the object and shows nothing).
    CartographicProjDialogSetOrInit(BaseWindow* parent, char* title, int* status);
    ~CartographicProjDialogSetOrInit() override = default;

    int IsThisAChangeSession() { return changeMode; }
    // The projection code last recorded from the pop-ups (0 until then).
    int GetProjectionSystem() { return chosenSystem; }
    // This dialog never asks its parent to undo anything.
    int ShouldWeResetToPreviousOnCancel() { return 0; }
    TransformationObject* PopulateTransformationObjectFromNewControls(TransformationObject* object) override;

    // The progress of a running change: the bar over that fraction of the title well, and
    // the text (when given) in place of the title for this one drawing.
    void ActionOccuredInProcessYouStarted(double fraction, RGBColor* colour, char* text) override;
    double GetProgressFraction() const { return progressFraction; }

    void HandleItemHit(short item) override;
    void DrawVariableName(ControlRef control) override;

protected:
    void AnimationStep() override;
    // The codes are also kept as the chosen ones GetProjectionSystem answers.
    void RecordTheCodes() override;

private:

    int changeMode = 0;
    double progressFraction = 0;
    RGBColor progressColour = kDefaultProgressColour;
    int chosenSystem = kProjectionGeographic;
    int chosenDatum = 0;
    int chosenUnit = kUnitDegrees;
};
