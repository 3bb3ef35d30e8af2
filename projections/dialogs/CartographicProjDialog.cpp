/*
 * Lets the user declare the projection of two neighbouring coordinate columns or convert their
 * values to another one. Build finds the pair, copies the projection record the x column may hold,
 * saves both columns and hooks up the panes of the present side. Initialise declares the edited
 * projection to be the present one and normally leaves the values alone, while Transform
 * recomputes the values first and then does the same. Both work on the sheet's own record, which
 * reaches the x variable on OK; Cancel writes the saved columns back. The present-side panes and
 * the data points of globe 0 depend on editor.presentDefined and editor.presentSet.
 */
#include "projections/dialogs/CartographicProjDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/text/CoreText.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/draw/Fonts.h"
#include "projections/editor/PairColumns.h"
#include "projections/records/ProjectionCodes.h"
#include "projections/transform/CartograficProjObject.h"

#include <cstring>
#include <new>

namespace {

constexpr int kMovableModalWindowType = 100;

// The control's reference is read back as a base-class pointer first and only then narrowed to
// this sheet. A null control or an empty reference gives null, which the draw procedures below
// test before drawing.
CartographicProjDialog* ChangeDialogOfControl(ControlRef control)
{
    auto* base = control ? reinterpret_cast<CartographicDialogBase*>(GetControlReference(control)) : nullptr;
    return static_cast<CartographicProjDialog*>(base);
}

// The other variable of the pair and the type it is to have.
BXMainVariableType PartnerType(BXMainVariableType chosen)
{
    // The mapping is symmetric, so applying it twice returns the chosen type. A type outside the
    // two pairs gives a plain number for the partner.
    switch (chosen) {
        case kBXLongitude: return kBXLatitude;
        case kBXEasting: return kBXNorthing;
        case kBXLatitude: return kBXLongitude;
        case kBXNorthing: return kBXEasting;
        default: return kBXNumber;
    }
}

// Longitude and easting are the x side of a pair. The column positions, the title order and the
// column that holds the record all follow from this.
bool IsFirstOfPair(BXMainVariableType type)
{
    return type == kBXLongitude || type == kBXEasting;
}

} // namespace

CartographicProjDialog::CartographicProjDialog(BaseWindow* parent, char* name, long position,
                                               BXMainVariableType oldType, BXMainVariableType newType,
                                               BXVirtualDataBase* data, int* ok)
    : CartographicDialogBase(kChangeProjectionDialogID, parent), oldType(oldType), newType(newType), data(data)
{
    // A constructor cannot return a result, so Build's answer goes out through ok, which may be
    // null. After a 0 the object still exists and its destructor releases whatever Build had
    // allocated.
    const int built = Build(name, position);
    if (ok) *ok = built;
}

int CartographicProjDialog::Build(char* name, long position)
{
    if (!dialogRecord) return 0;
    PortScope portScope(windowPort);
    editor.FillZonePopUps();
    MakeDialogAWindowModalSheet();
    CopyTextWithinSize(titleText, sizeof titleText, name ? name : "");
    SetWindowType(kMovableModalWindowType);
    SetDialogDefaultItem(dialogRecord, kProjectionOKItem);

    // The pair always sits in adjacent columns with x on the left, and position is the column
    // whose type the user chose. Choosing longitude for column 4 gives x = 4 and y = 5, while
    // choosing latitude for column 4 gives x = 3 and y = 4.
    if (IsFirstOfPair(newType)) {
        xPosition = position;
        yPosition = position + 1;
    } else {
        xPosition = position - 1;
        yPosition = position;
    }
    // A y type chosen for column 0 would put x at -1, so the position is tested before the lookup.
    // Past this check data is known to be non-null, and the code below relies on that.
    xDescription = data && xPosition >= 0 ? data->GetVariableDescriptionForTableWindow(xPosition) : nullptr;
    if (!xDescription) {
        SendCharMessage(IsFirstOfPair(newType) ? "@ 77777" : "@ 7777oo7");
        return 0;
    }
    // The projection record of a pair hangs on its x variable only. The sheet edits a copy, so the
    // variable's own record stays as it was until OK.
    existingProjection = xDescription->GetVariableTransformationObject();
    if (existingProjection) {
        presentProjection = new (std::nothrow) TransformationObject(existingProjection);
        hadNoProjection = 0;
    } else {
        // This is logged only; the set-up continues with a blank present record.
        if (IsFirstOfPair(oldType)) SendCharMessage("@ Incons trob");
        presentProjection = new (std::nothrow) TransformationObject();
        hadNoProjection = 1;
    }
    // Scratch record for the target projection, refilled from the controls at each transform.
    newProjection = new (std::nothrow) TransformationObject();
    if (!presentProjection || !newProjection) return 0;
    // With x in the last column, y would lie beyond the table, so the second column must be found
    // before any type is changed.
    if (!data->GetVariableDescriptionForTableWindow(yPosition)) {
        SendCharMessage("@ 77777  s2");
        return 0;
    }
    // The partner column receives the matching type. Latitude chosen for column 4 makes column 3 a
    // longitude.
    if (parentWindow) {
        if (IsFirstOfPair(newType))
            parentWindow->ChangeVariableTypeToNewCartographicOrNumericTypeAndUpdateControls(PartnerType(newType), yPosition);
        else
            parentWindow->ChangeVariableTypeToNewCartographicOrNumericTypeAndUpdateControls(PartnerType(newType), xPosition);
    }
    // Without a present projection there is nothing to accept or to transform from, so only
    // Initialise is offered. CopyNewParaToEmptyPresent enables the other two buttons once it
    // succeeds.
    if (!existingProjection) {
        UDialogUtils::EnableDialogItem(dialogRecord, kInitializeItem, true);
        UDialogUtils::EnableDialogItem(dialogRecord, kProjectionOKItem, false);
        UDialogUtils::EnableDialogItem(dialogRecord, kTransformItem, false);
    } else {
        InsertTheExistingTransformationObjectOnPresentPositionInDialog();
        UDialogUtils::EnableDialogItem(dialogRecord, kProjectionOKItem, true);
        UDialogUtils::EnableDialogItem(dialogRecord, kTransformItem, true);
    }
    // These copies are what Cancel writes back, so they must be read before any transform can
    // change the columns.
    if (!ReadPairColumns(data, xPosition, yPosition, &savedX, &savedY)) {
        SendCharMessage("Mem 1BS **(jk--");
        return 0;
    }
    transformed = 0;
    MakeUnitsConsistent();
    PopulateEditControls();
    const char* xName = data->GetPointerToVariableName(xPosition);
    const char* yName = data->GetPointerToVariableName(yPosition);
    // Each pass appends at the current end of the title and passes on only the room that is left,
    // so long variable names cannot run past the buffer. A title "Change" with columns Lon and Lat
    // becomes "Change for Lon and Lat".
    for (const char* part : {" for ", xName ? xName : "", " and ", yName ? yName : ""}) {
        const size_t used = std::strlen(titleText);
        CopyTextWithinSize(titleText + used, sizeof titleText - used, part);
    }
    SetWindowTitle(titleText);

    InstallPaneDrawing(kVariableTitleItem);
    // The label and the value of a parameter have the same offset from their first items.
    // PresentSlotOfControl depends on this to turn a control back into a slot.
    for (int slot = 0; slot < kParameterSlotCount; ++slot) {
        InstallPaneProc(static_cast<short>(kPresentFirstLabelItem + slot), MyUserPaneDrawProc3);
        InstallPaneProc(static_cast<short>(kPresentFirstValueItem + slot), MyUserPaneDrawProc4);
    }
    for (short item : {kPresentSystemItem, kPresentDatumItem, kPresentUnitOrZoneItem})
        InstallPaneProc(item, MyUserPaneDrawProc5);
    return 1;
}

CartographicProjDialog::~CartographicProjDialog()
{
    // After OK on a pair that had no record, presentProjection is null because the variable took
    // it over. The existing record is not deleted here, since it belongs to the variable.
    delete presentProjection;
    delete newProjection;
}

void CartographicProjDialog::InsertTheExistingTransformationObjectOnPresentPositionInDialog()
{
    if (existingProjection) editor.LoadPresentSet(*existingProjection);
    // The prepared points depend on the unit of the present set, so a newly loaded set makes them
    // stale.
    dataPointsReady = false;
}

void CartographicProjDialog::FillInTheFirstTransformationObjectInSecond(TransformationObject* from,
                                                                        TransformationObject* to)
{
    // The target is updated in place, so the variable keeps the same record object. If either
    // record is missing, the target is left untouched.
    if (!from || !to) {
        SendCharMessage("TheUsersExistingTObject NULL!");
        return;
    }
    to->SetProjectionSystem(from->GetProjectionSystem());
    to->SetTheZone(from->GetTheZone());
    to->SetProjectionDatum(from->GetProjectionDatum());
    to->SetTheProjectionParameters(from->GetTheProjectionParameters());
    to->SetUnit(from->GetUnit());
}

// ---- item hits -----------------------------------------------------------------------------------

void CartographicProjDialog::HandleItemHit(short item)
{
    // The sheet does its own work first, and the base class then receives the item in every case,
    // including OK and Cancel.
    if (dialogRecord) {
        switch (item) {
            case kProjectionOKItem:
                if (hadNoProjection) {
                    if (xDescription && presentProjection) {
                        // Ownership passes to the variable here. Clearing the pointer keeps the
                        // destructor from deleting a record that is now in use.
                        xDescription->SetVariableTransformationObject(presentProjection);
                        presentProjection = nullptr;
                    }
                } else if (transformed || initialized) {
                    // An initialise alone counts too: the worksheet sets the pair's types
                    // from the present system, so the record must describe the same one.
                    if (!existingProjection) SendCharMessage("@ kk78a");
                    else FillInTheFirstTransformationObjectInSecond(presentProjection, existingProjection);
                }
                break;
            case kProjectionCancelItem:
                // The opening values are written back whether or not a transform took place, which
                // also undoes several transforms in a row and any folding of longitudes and
                // latitudes.
                WritePairColumns(data, xPosition, yPosition, savedX, savedY, "@ ww28", "@ ww28 2");
                break;
            case kInitializeItem:
                // The first initialise runs without a question because there is no earlier
                // definition to lose. Later ones ask first, as they change the meaning of the
                // numbers without converting them.
                if (!editor.presentDefined ||
                    ShallWeProceedWithThisOperation(
                        "Do you really want to re-initialize the transformation parameters ?",
                        "If you want to transform the data, click \"Cancel\" and then click the \"Transform\" button.")) {
                    if (CopyNewParaToEmptyPresent(1)) initialized = 1;
                    InvalidateWindow();
                }
                break;
            case kTransformItem:
                // The order matters: the transform reads presentProjection as its source, and the
                // copy then overwrites it with the target. The copy's answer can be ignored,
                // because with 0 it fails only without a dialog record, which was tested above.
                if (ExecuteNewProjection()) {
                    CopyNewParaToEmptyPresent(0);
                    InvalidateWindow();
                    transformed = 1;
                }
                break;
            default:
                if (HandleEditorItemHit(item)) break;
                if ((item >= kPresentFirstValueItem && item < kPresentFirstValueItem + kParameterSlotCount) ||
                    (item >= kPresentSystemItem && item <= kPresentUnitOrZoneItem))
                    InvalidateItem(item);
                break;
        }
    }
    CartographicDialogBase::HandleItemHit(item);
}

// ---- initialise and transform ------------------------------------------------------------------------

int CartographicProjDialog::CopyNewParaToEmptyPresent(int fromInitialize)
{
    if (!dialogRecord) return 0;
    // The range test applies only when the chosen system is geographic in degrees and there are
    // rows to test.
    if (GetProjectionSystemInGCTPNum() == kProjectionGeographic && data && data->GetTheNumberOfObjects() > 0 &&
        GetProjectionUnitInGCTPNum() == kUnitDegrees && !GeographicPairInRange(data, xPosition, yPosition)) {
        if (fromInitialize) {
            // On Initialise, out-of-range values mean that the data do not fit the declared
            // system, so it is refused before any record or set has changed.
            int16_t hit = 0;
            Bx_StandardAlert(kAlertStopAlert, "Longitude / latitude data out of range", "Correct your data and try again.",
                             nullptr, &hit);
            return 0;
        }
        // After a transform the values are results rather than user input, so they are folded in
        // the columns instead of being refused.
        FoldGeographicPair(data, xPosition, yPosition);
    }
    // Filling the record also takes the State Plane zone from the chosen entry into the set.
    if (presentProjection) PopulateTransformationObjectFromNewControls(presentProjection);
    // The codes are refreshed before the set is copied, so that the present set matches the
    // pop-ups at this moment.
    editor.RecordTheCodes();
    editor.presentSet = editor.newSet;
    // This flag opens the present side: the panes show text, globe 0 may show data points and
    // ExecuteNewProjection accepts the set as a source.
    editor.presentDefined = true;
    dataPointsReady = false;
    UDialogUtils::EnableDialogItem(dialogRecord, kProjectionOKItem, true);
    UDialogUtils::EnableDialogItem(dialogRecord, kTransformItem, true);
    return 1;
}

int CartographicProjDialog::ExecuteNewProjection()
{
    if (!data || !presentProjection || !newProjection) return 0;
    const long rows = data->GetTheNumberOfObjects();
    if (rows <= 0 || !editor.presentDefined) return 0;
    // The preparation for the library rewrites a record's angles, so it is done on local copies.
    // The dialog's records keep their degrees and can serve as the source of the next transform.
    TransformationObject from(presentProjection);
    PopulateTransformationObjectFromNewControls(newProjection);
    TransformationObject to(newProjection);
    if (!TakeAnglesAndDirectionsFromDegreesToDDDMMMSSSAndOtherCorrections(&from) ||
        !TakeAnglesAndDirectionsFromDegreesToDDDMMMSSSAndOtherCorrections(&to))
        return 0;
    // The run works on these vectors, so a refusal or a failed run leaves the columns unchanged.
    std::vector<double> x, y;
    if (!ReadPairColumns(data, xPosition, yPosition, &x, &y)) return 0;
    if (to.GetProjectionSystem() == kProjectionUTM) {
        bool south = false, north = false;
        // The hemisphere is judged by the sign of the source y values; undefined rows and exact
        // zeros count for neither side. Values of -12, 0 and a missing one are southern only, so
        // zone 33 is refused and zone -33 is accepted.
        for (double v : y) {
            if (!IsValueDefined(v)) continue;
            if (v < 0) south = true;
            if (v > 0) north = true;
        }
        if (south && north) {
            AlertTheUserWithThisMessage("Coordinates exist both south and north of equator",
                                        "You must transform these coordiantes separately !");
            return 0;
        }
        if (south && to.GetTheZone() >= 0) {
            AlertTheUserWithThisMessage("The coordinates are on the southern hemisphere.",
                                        "You must use a negative (i.e., 10 => -10) UTM zone to transform your data !");
            return 0;
        }
    }
    int status = 0;
    // The constructor does the whole conversion and leaves the results in x and y. Since status
    // starts at 0, a run that never reports success counts as failed.
    CartograficProjObject run(&from, &to, x.data(), y.data(), rows, &status);
    if (status == 0) return 0;
    WritePairColumns(data, xPosition, yPosition, x, y, "@ wwas28", "@ wwas28 2");
    dataPointsReady = false;
    return 1;
}

// ---- the present side ---------------------------------------------------------------------------------

int CartographicProjDialog::PresentSlotOfControl(ControlRef control, short firstItem)
{
    // Searches the slots from firstItem for the one whose control is the given one. The answer is
    // -1 for a control outside that range, and the callers then draw no text.
    for (int slot = 0; slot < kParameterSlotCount; ++slot)
        if (UDialogUtils::GetItemControlHandle(dialogRecord, static_cast<int16_t>(firstItem + slot)) == control)
            return slot;
    return -1;
}

void CartographicProjDialog::DrawPresentProjectionParaName(ControlRef control)
{
    if (!control || !dialogRecord) return;
    Rect inside;
    // The well is drawn before the test for a present projection, so an undefined one shows as an
    // empty white pane instead of old text.
    DrawWell(control, &inside);
    if (!editor.presentDefined) return;
    // The labels are rebuilt at each draw, so they follow the present set without a separate
    // refresh after an initialise or transform.
    FillInThePresentParameterLabelContent();
    const int slot = PresentSlotOfControl(control, kPresentFirstLabelItem);
    if (slot >= 0) DrawPaneText(editor.PresentParameterLabel(slot), inside, teFlushDefault);
}

void CartographicProjDialog::DrawPresentProjectionParaValues(ControlRef control)
{
    if (!control || !dialogRecord) return;
    Rect inside;
    DrawWell(control, &inside);
    if (!editor.presentDefined) return;
    FillInThePresentParameterValueContent();
    const int slot = PresentSlotOfControl(control, kPresentFirstValueItem);
    if (slot >= 0) DrawPaneText(editor.PresentParameterValue(slot), inside, teFlushDefault);
}

void CartographicProjDialog::DrawSystemDatumAndUnit(ControlRef control)
{
    if (!control || !dialogRecord) return;
    Rect inside;
    DrawWell(control, &inside);
    if (!editor.presentDefined) return;
    char text[256];
    // One procedure serves three panes and tells them apart by comparing control handles.
    if (control == UDialogUtils::GetItemControlHandle(dialogRecord, kPresentSystemItem)) {
        editor.PresentSystemText(text, sizeof text);
        // The data points can be shown only over geographic coordinates.
        UDialogUtils::EnableDialogItem(
            dialogRecord, kDataPointsItem,
            GetProjectionSystemAsMenuPositionFromGCTPNum(editor.presentSet.SystemCode) == 1);
    } else if (control == UDialogUtils::GetItemControlHandle(dialogRecord, kPresentDatumItem)) {
        editor.PresentDatumText(text, sizeof text);
    } else if (control == UDialogUtils::GetItemControlHandle(dialogRecord, kPresentUnitOrZoneItem)) {
        editor.PresentUnitOrZoneText(text, sizeof text);
    } else {
        // No text has been written in this case, so the function must leave before the buffer is
        // drawn.
        return;
    }
    DrawPaneText(text, inside, teFlushDefault);
}

// ---- globes --------------------------------------------------------------------------------------

const GlobeDataPoints* CartographicProjDialog::DataPointsForGlobe(int globeNumber)
{
    // The column values are in the present projection, so they belong on globe 0 only. Null tells
    // the drawing code that there are no points to show.
    if (globeNumber != 0 || !dialogRecord || !editor.presentDefined ||
        editor.presentSet.SystemCode != kProjectionGeographic ||
        UDialogUtils::GetItemValue(dialogRecord, kDataPointsItem) == 0)
        return nullptr;
    if (!dataPointsReady) {
        // Made once per change of the data or the present projection: the trigonometry of
        // every row would otherwise dominate each frame of a drag.
        std::vector<double> x, y;
        ReadPairColumns(data, xPosition, yPosition, &x, &y);
        dataPoints = PrepareGlobeDataPoints(x.data(), y.data(), static_cast<long>(x.size()), editor.presentSet.UnitCode);
        dataPointsReady = true;
    }
    // The points stay owned by the dialog, and a later refill replaces their content.
    return &dataPoints;
}

void CartographicProjDialog::AnimationStep()
{
    // One globe moves per tick. A globe keeps its turn until its longitude wraps, and then the
    // other one takes over.
    if (animatingGlobe == 0) {
        const int wrapped = TurnLongitudeForOneTick(&views[0], true);
        DrawAndFlushGlobe(0, views[0]);
        // The latitude moves after the drawing, so its change becomes visible at this globe's next
        // tick.
        SwingLatitude(&views[0], &swings[0]);
        if (wrapped) animatingGlobe = 1;
        return;
    }
    const int wrapped = TurnLongitudeForOneTick(&views[1], false);
    // Globe 1 is shown from the mirrored latitude: a stored 20 is drawn as -20. The sign is
    // flipped in a copy because SwingLatitude goes on from the stored value, and flipping that
    // would disturb the swing at each tick.
    GlobeView fromTheSouth = views[1];
    fromTheSouth.latitude = -fromTheSouth.latitude;
    DrawAndFlushGlobe(1, fromTheSouth);
    SwingLatitude(&views[1], &swings[1]);
    if (wrapped) animatingGlobe = 0;
}

// ---- the draw procedures -----------------------------------------------------------------------------

void MyUserPaneDrawProc3(ControlRef control, ControlPartCode)
{
    if (CartographicProjDialog* d = ChangeDialogOfControl(control)) d->DrawPresentProjectionParaName(control);
}

void MyUserPaneDrawProc4(ControlRef control, ControlPartCode)
{
    if (CartographicProjDialog* d = ChangeDialogOfControl(control)) d->DrawPresentProjectionParaValues(control);
}

void MyUserPaneDrawProc5(ControlRef control, ControlPartCode)
{
    if (CartographicProjDialog* d = ChangeDialogOfControl(control)) d->DrawSystemDatumAndUnit(control);
}
