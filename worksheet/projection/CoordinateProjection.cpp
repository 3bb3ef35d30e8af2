// Projection of coordinate columns: the selected columns pair up with their right-hand
// neighbours (X, Y); Initialize gives each pair a projection record (kept with X, never
// with Y) and the matching types, Change re-projects each pair's values from its record
// into the dialog's and keeps the new record only when the values were transformed, so a
// pair's record always describes its stored values.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/ApplicationProgress.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "projections/dialogs/CartographicProjDialogSetOrInit.h"
#include "projections/editor/ProjectionParameters.h"
#include "projections/records/TransformationObject.h"
#include "projections/transform/CartograficProjObject.h"

#include <cstdio>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

// Main types of a pair: longitude and latitude, or easting and northing.
constexpr BXMainVariableType kMainLongitude = 1;
constexpr BXMainVariableType kMainLatitude = 2;
constexpr BXMainVariableType kMainEasting = 3;
constexpr BXMainVariableType kMainNorthing = 4;

// The pairs (X, Y) of variables of the selected columns: each selected column c >= 1 that
// is not the partner of the previous pair starts one with its right-hand neighbour. Empty
// when nothing or the object-name column is selected.
std::vector<std::pair<long, long>> CoordinatePairs(BXTableWindow* window)
{
    std::vector<std::pair<long, long>> pairs;
    long count = 0;
    std::unique_ptr<long[]> columns(window->CreateSortedListOfAllVariableSelections(&count));
    if (!columns || count <= 0) return pairs;
    for (long k = 0; k < count; ++k)
        if (columns[k] <= 0) return pairs;
    long partner = -1;
    for (long k = 0; k < count; ++k) {
        if (columns[k] == partner) continue;
        pairs.emplace_back(columns[k] - 1, columns[k]);
        partner = columns[k] + 1;
    }
    return pairs;
}

// The running change's progress, shown in its dialog.
CartographicProjDialogSetOrInit* TheProgressDialog = nullptr;

void ShowProgressInTheDialog(double fraction, const char* text)
{
    if (!TheProgressDialog) return;
    std::string copy = text ? text : "";
    TheProgressDialog->ActionOccuredInProcessYouStarted(fraction, nullptr, copy.data());
}

} // namespace

// ---- the commands -------------------------------------------------------------------------------

namespace {

void OpenTheProjectionSheet(BXTableWindow* window, BaseWindow*& slot, const char* title, int change)
{
    if (slot || CoordinatePairs(window).empty()) return;
    std::string text = title;
    int status = change;
    auto* dialog = new (std::nothrow) CartographicProjDialogSetOrInit(window, text.data(), &status);
    if (!dialog || !status) {
        SendCharMessage("Mem Err cpsi");
        delete dialog;
        return;
    }
    slot = dialog;
    dialog->ShowTheDialogAsSheet(window);
}

} // namespace

void BXTableWindow::DoWorkSheeInitializeProjectionSystemForSelectedColumns()
{
    if (projectionDialog) return;
    OpenTheProjectionSheet(this, projectionSetOrInitDialog, "Initialize Projection System", 0);
}

void BXTableWindow::DoWorkSheetChangeProjectionSystemForSelectedColumns()
{
    if (projectionDialog) return;
    OpenTheProjectionSheet(this, projectionSetOrInitDialog, "Change Projection System", 1);
}

// ---- types of a pair ----------------------------------------------------------------------------

namespace {

struct PairTypes {
    BXMainVariableType x, y;
};

PairTypes TargetTypes(int system)
{
    return system == kProjectionGeographic ? PairTypes{kMainLongitude, kMainLatitude}
                                           : PairTypes{kMainEasting, kMainNorthing};
}

} // namespace

// The view converts the values (asking about lost texts); the window then records the type
// in the description, the view's list and its column table.
static bool ChangeTheType(BXTableWindow* window, BXVirtualDataBase* view, long variable, BXMainVariableType type)
{
    int notAsked = 0;
    WindowsCopyOfGlobalPrefsRelevantToWindow* formats = window->GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow();
    if (!view->TryToChangeVariableType(variable, GetVariableMainTypeAsPositionInMenuList(type), &notAsked, formats))
        return false;
    window->ChangeTheMainVariableType(variable, type);
    return true;
}

// Makes sure both columns of a pair have descriptions (which may make Y) and gives X, and
// after it Y, the target types through the view's asking conversion; a pair whose X already
// has its type keeps Y's. False when a description cannot be made or the user refused a
// change: the pair is then left alone.
static bool PrepareThePair(BXTableWindow* window, BXVirtualDataBase* view, long x, long y, PairTypes types,
                           VariableDescription** xDescriptionOut, VariableDescription** yDescriptionOut)
{
    VariableDescription* xDescription = window->GetVariableDescriptionForTableWindowCreateIfNotExist(x);
    VariableDescription* yDescription = window->GetVariableDescriptionForTableWindowCreateIfNotExist(y);
    if (!xDescription || !yDescription) return false;
    *xDescriptionOut = xDescription;
    *yDescriptionOut = yDescription;
    if (xDescription->GetVariableMainType() == types.x) return true;
    return ChangeTheType(window, view, x, types.x) && ChangeTheType(window, view, y, types.y);
}

// ---- initialising -------------------------------------------------------------------------------

int BXTableWindow::InitCartoForAllRelevantVariables(CartographicProjDialogSetOrInit* dialog)
{
    if (!dialog || !dataView) return 0;
    const std::vector<std::pair<long, long>> pairs = CoordinatePairs(this);
    if (pairs.empty()) return 0;
    const PairTypes types = TargetTypes(dialog->GetProjectionSystem());
    for (const auto& [x, y] : pairs) {
        projectionXVariable = static_cast<int32_t>(x);
        projectionYVariable = static_cast<int32_t>(y);
        VariableDescription *xDescription = nullptr, *yDescription = nullptr;
        if (!PrepareThePair(this, dataView, x, y, types, &xDescription, &yDescription)) continue;
        xDescription->KillTheTransformationObject();
        yDescription->KillTheTransformationObject();
        auto* record = new (std::nothrow) TransformationObject();
        if (!record) continue;
        dialog->PopulateTransformationObjectFromNewControls(record);
        xDescription->SetVariableTransformationObject(record);
    }
    return 1;
}

// ---- changing -----------------------------------------------------------------------------------

int BXTableWindow::TransformCartoForAllRelevantVariables(CartographicProjDialogSetOrInit* dialog, bool* stopped)
{
    if (stopped) *stopped = false;
    if (!dialog || !dataView) return 0;
    const std::vector<std::pair<long, long>> pairs = CoordinatePairs(this);
    if (pairs.empty()) return 0;
    const PairTypes types = TargetTypes(dialog->GetProjectionSystem());
    ApplicationProgress* app = TheApplicationProgress();
    TheProgressDialog = dialog;
    if (app) app->SetActionAlertProgressDisplay(ShowProgressInTheDialog);
    long progress = 0;
    for (const auto& [x, y] : pairs) {
        const char* stored = dataView->GetPointerToVariableName(x);
        const std::string name = stored ? stored : "";
        std::string processing = "Processing: " + name;
        if (app) app->ActionAlert(&progress, static_cast<long>(pairs.size()), processing.data());
        projectionXVariable = static_cast<int32_t>(x);
        projectionYVariable = static_cast<int32_t>(y);
        // Values without a declared projection cannot be re-projected, and keep their types.
        VariableDescription* declared = dataView->GetVariableDescriptionForTableWindow(x);
        if (!declared || !declared->GetVariableTransformationObject()) continue;
        VariableDescription* yBefore = GetVariableDescriptionForTableWindowCreateIfNotExist(y);
        if (!yBefore) continue;
        const PairTypes before{declared->GetVariableMainType(), yBefore->GetVariableMainType()};
        VariableDescription *xDescription = nullptr, *yDescription = nullptr;
        if (!PrepareThePair(this, dataView, x, y, types, &xDescription, &yDescription)) continue;
        yDescription->KillTheTransformationObject();
        TransformationObject* current = xDescription->GetVariableTransformationObject();
        if (!current) continue;
        // A pair left untransformed takes back the types of the values it still holds: they
        // were given the new system's (eastings and northings for degrees) before the run.
        auto keepTheTypes = [&, x = x, y = y] {
            if (xDescription->GetVariableMainType() != before.x) ChangeTheType(this, dataView, x, before.x);
            if (yDescription->GetVariableMainType() != before.y) ChangeTheType(this, dataView, y, before.y);
        };
        std::unique_ptr<TransformationObject> wanted(new (std::nothrow) TransformationObject());
        if (!wanted) continue;
        dialog->PopulateTransformationObjectFromNewControls(wanted.get());
        char message[kProjectionMessageSize] = {};
        char explanation[kProjectionMessageSize] = {};
        const int result = ExecuteNewProjectionForVariablePair(current, wanted.get(), x, y, message, explanation);
        if (result == 1) {
            xDescription->KillTheTransformationObject();
            xDescription->SetVariableTransformationObject(wanted.release());
            continue;
        }
        keepTheTypes();
        if (result < 0) {
            AlertTheUserWithThisMessage(message, explanation);
            if (stopped) *stopped = true;
            break;
        }
        // A failure the service reported itself (or no rows, or no memory) brings no texts.
        const std::string question =
            "Variable: " + name + "   " + (message[0] ? message : "The transformation failed.");
        if (!ShallWeProceedWithThisOperation(
                question.c_str(), message[0] ? explanation : "Do you want to go on with the other coordinate pairs ?")) {
            if (stopped) *stopped = true;
            break;
        }
    }
    if (app) app->SetActionAlertProgressDisplay(nullptr);
    TheProgressDialog = nullptr;
    return 1;
}

// ---- one pair -----------------------------------------------------------------------------------

namespace {

void CopyMessage(char* out, const char* text)
{
    if (!out) return;
    std::snprintf(out, kProjectionMessageSize, "%s", text);
}

} // namespace

int BXTableWindow::ExecuteNewProjectionForVariablePair(TransformationObject* current, TransformationObject* target,
                                                       long x, long y, char* message, char* explanation)
{
    if (!dataView || !current || !target || !message || !explanation) return 0;
    const long n = dataView->GetTheNumberOfObjects();
    if (n <= 0) return 0;
    TransformationObject from(current), to(target);
    if (!TakeAnglesAndDirectionsFromDegreesToDDDMMMSSSAndOtherCorrections(&from, message, explanation) ||
        !TakeAnglesAndDirectionsFromDegreesToDDDMMMSSSAndOtherCorrections(&to, message, explanation))
        return -1;
    std::unique_ptr<double[]> xs(new (std::nothrow) double[n]), ys(new (std::nothrow) double[n]);
    if (!xs || !ys) return 0;
    if (!dataView->FillInDFPVector(xs.get(), x, 0) || !dataView->FillInDFPVector(ys.get(), y, 0)) return 0;

    if (to.GetProjectionSystem() == kProjectionUTM) {
        bool south = false, north = false;
        for (long i = 0; i < n; ++i) {
            if (ys[i] == UNDEFINED_VALUE) continue;
            (ys[i] < 0 ? south : north) = true;
        }
        if (south && north) {
            CopyMessage(message, "Coordinates exist both south and north of equator");
            CopyMessage(explanation, "You must transform these coordiantes separately !");
            return 0;
        }
        if (south && to.GetTheZone() >= 0) {
            CopyMessage(message, "The coordinates are on the southern hemisphere.");
            CopyMessage(explanation, "You must use a negative (i.e., 10 => -10) UTM zone to transform your data !");
            return 0;
        }
    }
    // The last row in which both coordinates are defined bounds the rows written back.
    long last = -1;
    for (long i = 0; i < n; ++i)
        if (xs[i] != UNDEFINED_VALUE && ys[i] != UNDEFINED_VALUE) last = i;
    int ok = 0;
    CartograficProjObject run(&from, &to, xs.get(), ys.get(), n, &ok);
    if (!ok) return 0;
    for (long i = 0; i <= last; ++i) {
        dataView->SetValue(i, x, xs[i]);
        dataView->SetValue(i, y, ys[i]);
    }
    return 1;
}
