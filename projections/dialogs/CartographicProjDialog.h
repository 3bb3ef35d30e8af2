#pragma once
// The sheet through which one pair of worksheet variables (longitude and latitude, or
// easting and northing) gets a projection or is re-projected into another. On the left the
// pair's present projection (slot names and values, system, datum and unit or zone, and a
// globe that can show the data points); on the right the projection being edited.
// Initialize (43) makes the edited settings the present projection without touching the
// data; Transform (44) converts both columns from the present projection to the edited one
// and then makes it the present one. Cancel puts the columns back as they were when the
// sheet opened. The pair's own record changes only on OK.
//
// Every item hit also goes to the parent's MovableModalDialogWasHit, which sets the pair's
// types and asks for the close-down on OK and Cancel.
#include "model/worksheet/VariableDescription.h"
#include "projections/dialogs/CartographicDialogBase.h"

#include <vector>

class BXVirtualDataBase;

inline constexpr short kChangeProjectionDialogID = 3021;

class CartographicProjDialog : public CartographicDialogBase {
public:
    // The sheet for the variable at `position` whose main type changes from oldType to
    // newType (1 longitude, 2 latitude, 3 easting, 4 northing): the pair is (position,
    // position + 1) for 1 and 3, (position - 1, position) for 2 and 4. ok: 1, or 0 after a
    // failure (logged); the caller then deletes the object.
    CartographicProjDialog(BaseWindow* parent, char* name, long position, BXMainVariableType oldType,
                           BXMainVariableType newType, BXVirtualDataBase* data, int* ok);
    ~CartographicProjDialog() override;

    // 1 when the pair had no projection: the worksheet gives both variables their old types
    // back on Cancel.
    int ShouldWeResetToPreviousOnCancel() { return hadNoProjection; }
    int GetPresentProjectionSystem() { return editor.presentSet.SystemCode; }
    int HasTransformationChanged() { return transformed; }
    void InsertTheExistingTransformationObjectOnPresentPositionInDialog();
    // Transforms the pair's columns from the present projection to the edited one; 1 on
    // success, 0 (nothing written) otherwise.
    int ExecuteNewProjection();
    // Makes the edited settings the present projection: 1 from Initialize (geographic
    // degrees out of range are refused with an alert), 0 after a transformation
    // (geographic degrees are folded back into range). Answers 1 when done.
    int CopyNewParaToEmptyPresent(int fromInitialize);
    // Copies system, zone, spheroid, parameters and unit; logs when either is null.
    void FillInTheFirstTransformationObjectInSecond(TransformationObject* from, TransformationObject* to);
    void FillInThePresentParameterLabelContent() { editor.FillInThePresentParameterLabelContent(); }
    void FillInThePresentParameterValueContent() { editor.FillInThePresentParameterValueContent(); }

    void HandleItemHit(short item) override;

    // ---- present-side panes
    void DrawPresentProjectionParaName(ControlRef control);
    void DrawPresentProjectionParaValues(ControlRef control);
    void DrawSystemDatumAndUnit(ControlRef control);

    // The pair's positions in the data view.
    long GetXPosition() const { return xPosition; }
    long GetYPosition() const { return yPosition; }
    const char* GetTitleText() const { return titleText; }

protected:
    bool ShowsGlobe(int) const override { return true; }
    const GlobeDataPoints* DataPointsForGlobe(int globeNumber) override;
    void AnimationStep() override;

private:
    int Build(char* name, long position);
    // The slot (0 to 7) of a present-side pane whose items start at firstItem; -1 if none.
    int PresentSlotOfControl(ControlRef control, short firstItem);

    BXMainVariableType oldType = 0;
    BXMainVariableType newType = 0;
    long xPosition = 0;
    long yPosition = 0;
    BXVirtualDataBase* data = nullptr;
    VariableDescription* xDescription = nullptr;
    TransformationObject* existingProjection = nullptr;  // the description's
    TransformationObject* presentProjection = nullptr;   // owned until handed over
    TransformationObject* newProjection = nullptr;       // owned
    int hadNoProjection = 0;
    int transformed = 0;
    int initialized = 0;
    std::vector<double> savedX, savedY;
    GlobeDataPoints dataPoints;
    bool dataPointsReady = false;
};

// The present-side pane procedures (items 52 to 59, 4 to 11, 17 to 19).
void MyUserPaneDrawProc3(ControlRef control, ControlPartCode part);
void MyUserPaneDrawProc4(ControlRef control, ControlPartCode part);
void MyUserPaneDrawProc5(ControlRef control, ControlPartCode part);
