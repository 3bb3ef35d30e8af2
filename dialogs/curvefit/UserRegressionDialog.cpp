// The user-defined regression sheet: its lists, library edits, messages, the pair definition
// it stores, and the panes that show the data with the preview or progress curve.
#include "dialogs/curvefit/UserRegressionDialog.h"

#include "app/application/ApplicationAxisDefaults.h"
#include "app/application/ApplicationUserData.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/curvefit/RegressionLibrary.h"
#include "foundation/collections/NamedObjectList.h"
#include "dialogs/common/SmallDialogLists.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/ControlUtilities.h"
#include "foundation/records/ObjectParameters.h"
#include "foundation/records/RectangleRecords.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/LabelFormat.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "model/formula/OpcodeEvaluator.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/files/Files.h"
#include "platform/windows/Windows.h"
#include "prefs/curvefit/CurveFitDefinitions.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr short kUserRegressionDialogID = 3206;
// Item numbers of the dialog's template, by which its controls are found and its hits told apart.
// They have to agree with the template of kUserRegressionDialogID.
enum : short {
    kURClose = 1, kUREquation = 2, kURStore = 4, kURResultPane = 5, kURParameters = 7, kURPairName = 10, kURIterations = 14,
    kURFit = 16, kURShowPoints = 18, kURRangePane = 19, kURSaveNew = 22, kURSaveInto = 24, kURDraw = 25, kUROwnMarkers = 27,
    kURIndependentPane = 31, kURDependentPane = 32, kURAddFile = 33, kURLoad = 34, kURSeeThrough = 40,
};
// The lists by their frames: library, independent, dependent, messages.
constexpr short kListFrames[4] = {20, 12, 13, 23};
constexpr long kMostMessages = 1000;

// The column identifiers by which ItemData knows which text is asked for. The two variable lists
// share theirs, because both show the same variables in the same way.
constexpr DataBrowserPropertyID kLibraryName = 'Lnam', kLibraryEquation = 'Lequ', kLibraryParameters = 'Lpar';
constexpr DataBrowserPropertyID kVariableName = 'Vnam', kVariableType = 'Vtyp', kMessageText = 'Mtxt';

constexpr RGBColor kPaneBackground = {0xF4F4, 0xF4F4, 0xF4F4};
constexpr RGBColor kDataRange = {0xFFFF, 0xFFFF, 0xFFFF};
constexpr RGBColor kFrame = {0x8888, 0x8888, 0x8888};
constexpr RGBColor kCurve = {0xDDDD, 0x1111, 0x1111};
constexpr RGBColor kMarker = {0x1111, 0x3333, 0xAAAA};

// The static callbacks receive just a control, so the dialog is recovered from the control's
// reference value. A control without a reference gives null, which each callback tests before
// using it.
UserRegressionDialog* RegressionDialogOf(ControlRef control)
{
    return control ? reinterpret_cast<UserRegressionDialog*>(GetControlReference(control)) : nullptr;
}

// Gives null for any position outside the library, -1 included, so callers can pass SelectedRow
// straight in. The record still belongs to the library and must not be deleted by the caller.
LibraryFunctionForCurveFits* LibraryRecord(SearchableBxNamedObjectList* library, long position)
{
    if (!library || position < 0 || position >= library->Howmany()) return nullptr;
    return static_cast<LibraryFunctionForCurveFits*>(library->GetPointerToDataAbsolutePos(static_cast<int32_t>(position)));
}

// Asked for anew at each use rather than kept in the dialog. It is null when there is no
// application object, and callers have to allow for that.
SearchableBxNamedObjectList* Library()
{
    return TheGlobalApplicationClass ? TheApplicationUserData()->GetTheListOfUserDefinedLibraryFunctions() : nullptr;
}

// A pane's world: x and y ranges mapped onto the pane's pixels.
struct PaneWorld {
    Rect pane;
    double x0, x1, y0, y1;
    // The two ends of a range must differ, or this divides by zero; the drawing code tests its
    // ranges before it builds a world. For a pane from 0 to 270 and a world from -2.5 to 11, x = 0
    // falls on pixel 50 and x = 10 on pixel 250.
    short H(double x) const { return static_cast<short>(pane.left + (x - x0) / (x1 - x0) * (pane.right - pane.left)); }
    // Measured upwards from the bottom, since pixel rows grow downwards while y values grow
    // upwards.
    short V(double y) const { return static_cast<short>(pane.bottom - (y - y0) / (y1 - y0) * (pane.bottom - pane.top)); }
};

void DrawWell(const Rect& pane)
{
    Rect inside = pane;
    // Works on a copy, so the caller's rectangle keeps its full size; the fill is inset by 2
    // pixels to leave the well's edge visible.
    DrawThemeGenericWell(&inside, kThemeStateActive, true);
    InsetRect(&inside, 2, 2);
    RGBForeColor(&kPaneBackground);
    PaintRect(&inside);
}

// The curve by the breaking rule: moves and lines within the pane.
void DrawCurve(const PaneWorld& w, const double* x, const double* y, long n, double yMinimum, double yMaximum)
{
    if (n <= 0) return;
    // One step for each point, decided from the y values and the limits passed in. A point whose
    // step is neither a move nor a line draws nothing.
    const auto steps = UserRegressionComputation::CurveBreaks(y, n, yMinimum, yMaximum);
    RGBForeColor(&kCurve);
    for (long i = 0; i < n; ++i) {
        if (!std::isfinite(x[i]) || !std::isfinite(y[i])) continue;
        // Values are held within one world height above and below the pane, so that steep lines
        // keep leaving it while the pixel still fits a short. In a pane from 0 to 200 the rows
        // stay between -200 and 400.
        const double v = std::clamp(y[i], w.y0 - (w.y1 - w.y0), w.y1 + (w.y1 - w.y0));
        if (steps[static_cast<size_t>(i)] == UserRegressionComputation::kCurveMove) MoveTo(w.H(x[i]), w.V(v));
        else if (steps[static_cast<size_t>(i)] == UserRegressionComputation::kCurveLine) LineTo(w.H(x[i]), w.V(v));
    }
}

// The defined values of the two variables, as the view's filters, activity and zoom let them.
struct PairData {
    // Owns the arrays' holder. x and y are taken out of it and are not freed here, so they are to
    // be used only as long as this object is held.
    std::unique_ptr<DefinedDataArrays> set;
    double* x = nullptr;
    double* y = nullptr;
    long n = 0;
    double xMin = 0, xMax = 0;
};

// Fills out with the points of the two variables and the range of x, or returns false when a row
// is not a variable or no point is left. Callers pass SelectedRow directly, so -1 for an empty
// selection is an ordinary input here.
bool BuildPairData(BXVirtualDataBase* view, long independent, long dependent, PairData* out, long* builds)
{
    SearchableBxNamedObjectList* variables = view ? view->GetVariableList() : nullptr;
    if (!variables || independent < 0 || dependent < 0 || independent >= variables->Howmany() ||
        dependent >= variables->Howmany())
        return false;
    // Counts the builds tried for valid variables, whether or not they succeed.
    ++*builds;
    int32_t chosen[2] = {static_cast<int32_t>(independent), static_cast<int32_t>(dependent)};
    out->set.reset(view->BuildDefinedDFPArrays(nullptr, -1, chosen, 2, 1, 1, -1));
    if (!out->set || !out->set->GetDefinedDFPArrays() || out->set->GetNumberOfDefinedObjects() <= 0) return false;
    out->x = out->set->GetDefinedDFPArrays()[0];
    out->y = out->set->GetDefinedDFPArrays()[1];
    out->n = out->set->GetNumberOfDefinedObjects();
    // Starting from the first point is possible because an empty set was turned away above.
    out->xMin = out->xMax = out->x[0];
    for (long i = 1; i < out->n; ++i) {
        out->xMin = std::min(out->xMin, out->x[i]);
        out->xMax = std::max(out->xMax, out->x[i]);
    }
    return true;
}

}  // namespace

// What a progress redraw needs of the pane, made once per fit: the x values do not change
// while the engine runs, so neither do the data, the pane's world, the markers or the order
// of the curve's points.
struct UserRegressionDialog::ProgressLayer {
    PairData data;
    bool built = false;        // data built (or handed over by the fit)
    bool drawn = false;        // the pane below was drawn once
    bool framed = false;       // the data gave a world and a data box to draw the curve in
    PaneWorld world{};
    Rect box{};
    double yMinimum = 0, yMaximum = 0;
    // Positions into the engine's arrays, not x values; xs is filled through it once and ys at
    // each redraw.
    std::vector<long> order;   // the curve's points by increasing x
    std::vector<double> xs, ys;
    cairo_surface_t* pixels = nullptr;   // the pane as drawn under the curve (null: draw it again)
    Rect pixelsRect{};
    ProgressLayer() = default;
    // The layer owns a cairo surface that its destructor releases; a copy would release it twice.
    ProgressLayer(const ProgressLayer&) = delete;
    ProgressLayer& operator=(const ProgressLayer&) = delete;
    ~ProgressLayer()
    {
        if (pixels) cairo_surface_destroy(pixels);
    }
};

// ---- opening -----------------------------------------------------------------------------------

UserRegressionDialog::UserRegressionDialog(BaseWindow* parent, char* title, char* independent, char* dependent,
                                           BXVirtualDataBase* data, long independentIndex, long dependentIndex)
    : AttributeDialogBase(kUserRegressionDialogID, parent, title, kChartInstanceMode),
      givenIndependent(independentIndex), givenDependent(dependentIndex)
{
    // Without a dialog record there is nothing to set up, and the other methods test dialogRecord
    // or the controls they need.
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    MakeDialogAWindowModalSheet();
    view = data ? data : (parent ? parent->GetVirtualDataBase() : nullptr);
    SearchableBxNamedObjectList* variables = view ? view->GetVariableList() : nullptr;
    // An index outside the variable list gives an empty name, which later leaves that list without
    // a selected row.
    auto nameAt = [&](long index) -> std::string {
        if (!variables || index < 0 || index >= variables->Howmany()) return {};
        const char* name = variables->GetPointerToTextAbsolutePos(static_cast<int32_t>(index));
        return name ? name : "";
    };
    // When data is given, the two indexes decide the names and the texts handed over are ignored.
    // Otherwise the texts are used, and the view comes from the parent window.
    independentName = data ? nameAt(independentIndex) : (independent ? independent : "");
    dependentName = data ? nameAt(dependentIndex) : (dependent ? dependent : "");
    SetWindowType(100);
    DialogKindScope kind(platformWindow);
    // Taken before the four lists are added, because BuildTheLists appends them behind the items
    // counted here.
    itemCount = static_cast<short>(CountDITL(dialogRecord));
    messages = new (std::nothrow) SearchableBxNamedObjectList();
    if (!messages) return;
    SetTransparencySlider(kURSeeThrough);
    const std::pair<short, ControlUserPaneDrawUPP> panes[] = {{kURResultPane, MyUserPaneDrawProc1},
                                                               {kURRangePane, MyUserPaneDrawProc2},
                                                               {kURIndependentPane, MyUserPaneDrawProc3},
                                                               {kURDependentPane, MyUserPaneDrawProc3}};
    for (const auto& [item, proc] : panes)
        if (ControlRef pane = UDialogUtils::GetItemControlHandle(dialogRecord, item)) {
            // The reference value is what the draw procedures use to find this dialog, so each
            // pane needs it set together with its procedure.
            SetControlReference(pane, reinterpret_cast<SRefCon>(this));
            ControlUserPaneDrawUPP drawer = proc;
            SetControlData(pane, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof drawer, &drawer);
        }
    SearchableBxNamedObjectList* library = Library();
    // The bundled functions are read only into an empty library, so functions already there are
    // neither doubled nor mixed with them. This comes before BuildTheLists, which takes its row
    // count from the library.
    if (library && library->Howmany() == 0) LoadUpTheDefaultLibraryFromResources(library);
    if (!BuildTheLists()) return;
    UDialogUtils::SetItemValue(dialogRecord, kURShowPoints, 1);
    // The rows of the two names handed over, looked up ignoring case; a long name handed
    // over cut stands for the variable the view tells, whose whole name the dialog keeps.
    for (int which : {1, 2}) {
        std::string& name = which == 1 ? independentName : dependentName;
        int32_t row = variables && !name.empty() ? variables->DoesItExistReturnAbsolutePos(name.c_str()) : -1;
        // Tried only after the exact lookup has failed. When it finds a row, the whole name
        // replaces the cut one, so titles and stored definitions carry the full text.
        if (row < 0 && view && !name.empty()) {
            row = static_cast<int32_t>(view->VariableKeptInFieldAs(name.c_str(), kHandedOverNameSize));
            if (const char* whole = row >= 0 ? view->GetPointerToVariableName(row) : nullptr) name = whole;
        }
        if (row >= 0) {
            // Browser rows are numbered from 1 because 0 is kDataBrowserNoItem; the variable at
            // position 0 is row 1.
            const DataBrowserItemID id = static_cast<DataBrowserItemID>(row + 1);
            SetDataBrowserSelectedItems(lists[which], 1, &id, kDataBrowserItemsAssign);
            // Remembered for DrawMainResultPane, which compares it with the variable the preview
            // was computed for.
            if (which == 1) lastIndependent = row;
        }
    }
    for (short button : {kURLoad, kURSaveInto, kURSaveNew, kURAddFile, kURDraw, kURFit})
        if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, button)) {
            MakeControlASmallVersion(c);
            if (TheGlobalApplicationClass) TheApplicationControlFonts()->SetControlFont(c, 8);
        }
    EnableDisableAsRequired();
    if (ControlRef bar = UDialogUtils::GetItemControlHandle(dialogRecord, kURSeeThrough)) MakeControlASmallVersion(bar);
    SetDialogDefaultItem(dialogRecord, kURClose);
}

UserRegressionDialog::~UserRegressionDialog()
{
    if (messages) {
        messages->EmptyTheList();
        delete messages;
    }
}

// Creates the four lists in the fixed order library, independent, dependent, messages. That order
// is the index used with lists everywhere else, so columns, rows and kListFrames must follow it.
// False at the first step that fails.
bool UserRegressionDialog::BuildTheLists()
{
    struct Column {
        DataBrowserPropertyID property;
        const char* title;
        uint16_t width;
    };
    const std::vector<Column> columns[4] = {
        {{kLibraryName, "Library Function", 100}, {kLibraryEquation, "Equation", 120}, {kLibraryParameters, "Parameters", 80}},
        {{kVariableName, "Variable (Independent)", 110}, {kVariableType, "Type", 50}},
        {{kVariableName, "Variable (Dependent)", 110}, {kVariableType, "Type", 50}},
        {{kMessageText, "Messages", 300}},
    };
    SearchableBxNamedObjectList* variables = view ? view->GetVariableList() : nullptr;
    // The message list starts empty and grows through InsertMessage; the other three start with a
    // row for each entry they show.
    const long rows[4] = {Library() ? Library()->Howmany() : 0, variables ? variables->Howmany() : 0,
                          variables ? variables->Howmany() : 0, 0};
    for (int which = 0; which < 4; ++which) {
        Rect bounds{};
        // The template holds a frame item for each list, and the list takes that item's rectangle.
        UDialogUtils::GetItemRect(dialogRecord, kListFrames[which], &bounds);
        const DataBrowserSelectionFlags selection = kDataBrowserSelectOnlyOne;
        bool ok = false;
        ControlRef list =
            MakeASmallDialogList(platformWindow, bounds, this, ItemData, CompareRows, RowNotification, &selection, &ok);
        if (!list) return false;
        // Stored before rows are added, because ItemData recognises a list by comparing the
        // control with this array.
        lists[which] = list;
        for (const Column& c : columns[which]) {
            if (!ok) break;
            ok = AddDialogListColumnTo(list, {c.property, c.title, c.width, static_cast<uint16_t>(c.width * 4), 4,
                                              kDataBrowserTextType, false, false, false, kThemeSmallSystemFont,
                                              kDataBrowserListViewSelectionColumn | kDataBrowserListViewSortableColumn});
        }
        ok = ok && AddDataBrowserRowsOneToN(list, rows[which]);
        // Each list goes in behind the items already there: with 40 items in the template they
        // become items 41 to 44. ApplyItemHit gets their hits under these numbers.
        ok = ok && InsertDialogItem(dialogRecord, static_cast<DialogItemIndex>(itemCount + which), kControlDialogItem,
                                    reinterpret_cast<Handle>(list), &bounds) == noErr;
        if (!ok) return false;
        SetDataBrowserSortProperty(list, columns[which][0].property);
    }
    return true;
}

// ---- the lists ---------------------------------------------------------------------------------

OSStatus UserRegressionDialog::ItemData(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                        DataBrowserItemDataRef data, Boolean set)
{
    UserRegressionDialog* d = RegressionDialogOf(browser);
    // The lists are for display, so a request to store an edited value is refused, as is one from
    // a control without a dialog.
    if (!d || set) return errDataBrowserPropertyNotSupported;
    // Turns the browser's row number back into a list position: row 1 is position 0.
    const long position = static_cast<long>(item) - 1;
    if (browser == d->lists[0]) {
        SearchableBxNamedObjectList* library = Library();
        const LibraryFunctionForCurveFits* r = LibraryRecord(library, position);
        if (!r) return errDataBrowserPropertyNotSupported;
        if (property == kLibraryName) SetDataBrowserItemDataUTF8(data, library->GetPointerToTextAbsolutePos(static_cast<int32_t>(position)));
        else if (property == kLibraryEquation) SetDataBrowserItemDataUTF8(data, std::string(r->equation, strnlen(r->equation, sizeof r->equation)).c_str());
        else if (property == kLibraryParameters) SetDataBrowserItemDataUTF8(data, std::string(r->parameters, strnlen(r->parameters, sizeof r->parameters)).c_str());
        else return errDataBrowserPropertyNotSupported;
        return noErr;
    }
    if (browser == d->lists[3]) {
        if (property != kMessageText || !d->messages || position >= d->messages->Howmany()) return errDataBrowserPropertyNotSupported;
        SetDataBrowserItemDataUTF8(data, d->messages->GetPointerToTextAbsolutePos(static_cast<int32_t>(position)));
        return noErr;
    }
    // What remains are the independent and the dependent list, which are answered alike from the
    // view's variables.
    SearchableBxNamedObjectList* variables = d->view ? d->view->GetVariableList() : nullptr;
    if (!variables || position < 0 || position >= variables->Howmany()) return errDataBrowserPropertyNotSupported;
    if (property == kVariableName) {
        SetDataBrowserItemDataUTF8(data, variables->GetPointerToTextAbsolutePos(static_cast<int32_t>(position)));
        return noErr;
    }
    if (property == kVariableType) {
        // A type text to start from, in case the call below leaves the buffer alone.
        char type[256] = "Number";
        GetVariableMainTypeTextFromPositionInMenuList(d->view->GetVariableMainTypeAsPositionInMenuList(position), type);
        SetDataBrowserItemDataUTF8(data, type);
        return noErr;
    }
    return errDataBrowserPropertyNotSupported;
}

// Ignores the column, so every column sorts by row number, which is the order of the underlying
// list and not that of the alphabet.
Boolean UserRegressionDialog::CompareRows(ControlRef, DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID)
{
    return a < b;
}

void UserRegressionDialog::RowNotification(ControlRef browser, DataBrowserItemID, DataBrowserItemNotification message)
{
    UserRegressionDialog* d = RegressionDialogOf(browser);
    // Of all the notifications just a double click in the library list matters; the buttons follow
    // the selection through EnableDisableAsRequired.
    if (d && browser == d->lists[0] && message == kDataBrowserItemDoubleClicked) d->RenameSelectedFunction();
}

// The zero-based position of the first selected row, or -1 without a list or a selection. The
// array from GetSelectionList is ours to delete, also when it is empty.
long UserRegressionDialog::SelectedRow(int which)
{
    int32_t count = 0;
    int32_t* rows = lists[which] ? GetSelectionList(lists[which], &count) : nullptr;
    const long row = count > 0 && rows ? rows[0] : -1;
    delete[] rows;
    return row;
}

// Rebuilds the rows after any change to the library, since rows are numbered by position and shift
// when an entry goes. Pass the position to select afterwards, or -1 for none; a position beyond
// the end selects nothing.
void UserRegressionDialog::RefillTheLibraryList(long select)
{
    ControlRef list = lists[0];
    SearchableBxNamedObjectList* library = Library();
    if (!list) return;
    // No parent, no count and no array together mean every row of the list.
    RemoveDataBrowserItems(list, kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    const long rows = library ? library->Howmany() : 0;
    if (rows > 0) {
        std::vector<DataBrowserItemID> ids(static_cast<size_t>(rows));
        for (long k = 0; k < rows; ++k) ids[static_cast<size_t>(k)] = static_cast<DataBrowserItemID>(k + 1);
        AddDataBrowserItems(list, kDataBrowserNoItem, ids.size(), ids.data(), kDataBrowserItemNoProperty);
    }
    if (select >= 0 && select < rows) {
        const DataBrowserItemID id = static_cast<DataBrowserItemID>(select + 1);
        SetDataBrowserSelectedItems(list, 1, &id, kDataBrowserItemsAssign);
    }
}

// Appends a line to the message list and shows it at once. A null text is ignored, and without the
// browser control the message is still kept in the list.
void UserRegressionDialog::InsertMessage(const char* text)
{
    if (!messages || !text) return;
    // The test comes before the insertion: with 1000 messages held, one more is added, and the
    // call after that finds 1001, empties both lists and starts again at row 1. Both must be
    // emptied together, as row numbers are positions in messages.
    if (messages->Howmany() > kMostMessages) {
        messages->EmptyTheList();
        if (lists[3]) RemoveDataBrowserItems(lists[3], kDataBrowserNoItem, 0, nullptr, kDataBrowserItemNoProperty);
    }
    int ok = 0;
    messages->Insert(text, &ok);
    if (!ok || !lists[3]) return;
    // The new message is the last entry, so the count after the insertion is also its row number.
    const DataBrowserItemID id = static_cast<DataBrowserItemID>(messages->Howmany());
    AddDataBrowserItems(lists[3], kDataBrowserNoItem, 1, &id, kDataBrowserItemNoProperty);
    RevealDataBrowserItem(lists[3], id, kMessageText, kDataBrowserRevealOnly);
    // Messages written during a fit appear while it runs.
    Draw1Control(lists[3]);
    // Drawing reaches the port's buffer first. The flush brings it to the screen without waiting
    // for the event loop, which does not run during a fit.
    if (windowPort) QDFlushPortBuffer(windowPort, nullptr);
}

void UserRegressionDialog::ShowParameterText(const std::string& text)
{
    SetFieldText(kURParameters, text);
    // Drawn at once for the same reason as messages: the text may change while a fit is still
    // running.
    if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, kURParameters)) Draw1Control(c);
}

// ---- library edits -----------------------------------------------------------------------------

int UserRegressionDialog::DoOpenTheUserDefAsciifile(FSSpec* file, FInfo* info)
{
    SearchableBxNamedObjectList* library = Library();
    if (!library) return 1;
    const long added = ReadRegressionLibraryFile(file, library);
    // info is not read; its presence merely says that the list on screen is to follow. A file that
    // adds nothing leaves the rows and their selection alone.
    if (info && added > 0) RefillTheLibraryList(-1);
    return 0;
}

// Copies the selected record's texts into the two edit fields. Without a selection LibraryRecord
// gives null and the fields keep what they hold.
void UserRegressionDialog::LoadSelectedFunction()
{
    const LibraryFunctionForCurveFits* r = LibraryRecord(Library(), SelectedRow(0));
    if (!r) return;
    SetFieldText(kUREquation, std::string(r->equation, strnlen(r->equation, sizeof r->equation)));
    SetFieldText(kURParameters, std::string(r->parameters, strnlen(r->parameters, sizeof r->parameters)));
}

// Overwrites the selected record with the edit fields but keeps its name and place. The new
// contents are first built as a separate record, so a refused text leaves the old one untouched.
void UserRegressionDialog::SaveFunctionToSelected()
{
    const long row = SelectedRow(0);
    LibraryFunctionForCurveFits* r = LibraryRecord(Library(), row);
    if (!r) return;
    const std::string equation = FieldText(kUREquation), parameters = FieldText(kURParameters);
    // A text too long for its field is refused, never cut.
    LibraryFunctionForCurveFits* made = NewLibraryFunction(equation.c_str(), parameters.c_str());
    if (!made) {
        InsertMessage("The equation or its parameters are too long to be kept (511 and 255 bytes at most).");
        return;
    }
    *r = *made;
    // The contents were copied into the library's own record, so the list's pointer stays valid
    // and the temporary one can go.
    delete made;
    RefillTheLibraryList(row);
}


void UserRegressionDialog::SaveNewFunction()
{
    SearchableBxNamedObjectList* library = Library();
    if (!library) return;
    std::string name;
    // Leaving the name editor without confirming ends here, before anything is added.
    if (!AskForANameInTheNameEditor("Function Name", "", &name)) return;
    if (name.empty()) name = "No Name Given";
    if (!AppendLibraryFunction(library, name.c_str(), FieldText(kUREquation).c_str(), FieldText(kURParameters).c_str())) {
        InsertMessage("The equation or its parameters are too long to be kept (511 and 255 bytes at most).");
        return;
    }
    // Entries are appended, so the new one is the last position and becomes the selected row.
    RefillTheLibraryList(library->Howmany() - 1);
}

void UserRegressionDialog::RenameSelectedFunction()
{
    SearchableBxNamedObjectList* library = Library();
    const long row = SelectedRow(0);
    if (!LibraryRecord(library, row)) return;
    std::string name;
    if (!AskForANameInTheNameEditor("Rename Function", library->GetPointerToTextAbsolutePos(static_cast<int32_t>(row)),
                                    &name))
        return;
    // The text is changed without sorting, and the lookup order is renewed in the next step.
    // Sorting keeps positions, so row still means the same function when the list is refilled.
    library->ChangeTextAbsolutePosNoResort(static_cast<int32_t>(row), name.c_str());
    library->SortObjectList();
    RefillTheLibraryList(row);
}

void UserRegressionDialog::DeleteSelectedLibFunction()
{
    SearchableBxNamedObjectList* library = Library();
    const long row = SelectedRow(0);
    if (!LibraryRecord(library, row)) return;
    // Frees the record together with its entry. Every later entry moves up by one, so the rows are
    // rebuilt and none stays selected.
    DeleteLibraryFunction(library, row);
    RefillTheLibraryList(-1);
}

void UserRegressionDialog::EnableDisableAsRequired()
{
    if (!dialogRecord) return;
    const bool selected = SelectedRow(0) >= 0;
    UDialogUtils::EnableDialogItem(dialogRecord, kURLoad, selected);
    // An edit of the equation or parameters sets changed, and a preview that could be generated
    // clears it. Saving is therefore offered again only once the edited text has produced a curve.
    UDialogUtils::EnableDialogItem(dialogRecord, kURSaveInto, selected && !changed);
    UDialogUtils::EnableDialogItem(dialogRecord, kURSaveNew, !changed);
}

// ---- preview, fit and the pair definition ------------------------------------------------------

void UserRegressionDialog::GenerateCurrentFunction()
{
    const long independent = SelectedRow(1), dependent = SelectedRow(2);
    PairData own;
    // While a fit's layer exists its data are used again; otherwise a set is built that lives
    // until the end of this call.
    const PairData* data = progressLayer && progressLayer->built ? &progressLayer->data : &own;
    if (data == &own && !BuildPairData(view, independent, dependent, &own, &pairDataBuilds)) return;
    const std::string equation = FieldText(kUREquation);
    if (equation.empty()) return;
    if (UserRegressionComputation::GenerateCurrentFunction(equation, FieldText(kURParameters), data->xMin, data->xMax)) {
        changed = false;
        // Tells DrawMainResultPane that the preview belongs to this variable, so it does not
        // compute it again at each draw.
        previewVariable = independent;
    }
}

void UserRegressionDialog::Calculate()
{
    // A fit started this way needs its layer no longer than the engine runs. The Fit button calls
    // the inner method itself, because its panes still draw from the layer afterwards.
    FitKeepingItsLayer();
    progressLayer.reset();
}

void UserRegressionDialog::FitKeepingItsLayer()
{
    // Cleared before the data are built, so a fit that cannot start does not leave the results of
    // an earlier one standing.
    noResults = true;
    status = kRegressionStatusNone;
    // The fit's data serve its progress redraws too: they are built once per fit.
    progressLayer = std::make_unique<ProgressLayer>();
    PairData& data = progressLayer->data;
    if (BuildPairData(view, SelectedRow(1), SelectedRow(2), &data, &pairDataBuilds)) {
        // Set before the engine starts, so that redraws during the fit find the data and do not
        // build them again. If the build failed it stays false, and later users build their own.
        progressLayer->built = true;
        UserRegressionComputation::Calculate(FieldText(kUREquation), FieldText(kURParameters), FieldText(kURIterations),
                                             data.x, data.y, data.n);
    }
}

// Shows the curve of a running fit. The arrays are only lent for this call: they are put where
// DrawMainResultPane finds them, the pane is drawn at once, and they are taken away again.
void UserRegressionDialog::Draw3(double* x, double* y, long n)
{
    ControlRef pane = UDialogUtils::GetItemControlHandle(dialogRecord, kURResultPane);
    if (!pane) return;
    // A fit not started by Calculate above draws with a layer of its own, for this redraw.
    std::unique_ptr<ProgressLayer> once;
    if (!progressLayer) once = std::make_unique<ProgressLayer>();
    // A layer made for this redraw ends with the method, so drawingLayer must be cleared before
    // the return.
    drawingLayer = progressLayer ? progressLayer.get() : once.get();
    progressX = x;
    progressY = y;
    progressCount = n;
    Draw1Control(pane);
    if (windowPort) {
        // Only the pane changed: the rest of the sheet is not shown again.
        Rect bounds{};
        GetControlBounds(pane, &bounds);
        RgnHandle changedPart = NewRgn();
        RectRgn(changedPart, &bounds);
        QDFlushPortBuffer(windowPort, changedPart);
        DisposeRgn(changedPart);
    }
    // With these cleared, an ordinary update of the pane draws the preview again and does not
    // touch arrays the engine may have released.
    progressX = progressY = nullptr;
    progressCount = 0;
    drawingLayer = nullptr;
}

void UserRegressionDialog::StoreThePairDefinition()
{
    const std::string name = FieldText(kURPairName);
    // The definition is filed under this name, so nothing is stored while the field is empty.
    if (name.empty()) return;
    SearchableBxNamedObjectList* pairs =
        TheGlobalApplicationClass ? TheApplicationUserData()->GetPointerToPairedCurveFit() : nullptr;
    if (!pairs) return;
    const std::string equation = FieldText(kUREquation), parameters = FieldText(kURParameters);
    // Texts that do not fit the definition's fields are refused, never cut.
    if (independentName.size() >= sizeof(TheVariablePairCurveFitDefinition::xVariableName) ||
        dependentName.size() >= sizeof(TheVariablePairCurveFitDefinition::yVariableName)) {
        InsertMessage("A variable name is too long for a curve fit definition (127 bytes at most).");
        return;
    }
    // Comparing with >= keeps room for the terminator: an equation of 511 bytes fits its field of
    // 512, one of 512 bytes does not.
    if (equation.size() >= sizeof(TheVariablePairCurveFitDefinition::userEquation) ||
        parameters.size() >= sizeof(TheVariablePairCurveFitDefinition::userParameters)) {
        InsertMessage("The equation or its parameters are too long to be kept (511 and 255 bytes at most).");
        return;
    }
    auto* p = new (std::nothrow) TheVariablePairCurveFitDefinition;
    if (!p) return;
    InitializeTheVariablePairCurveFitDefinition(p);
    p->curveFitType = 9;
    // The fields are cleared first because the copies below carry no terminator; the zeros behind
    // each text end it.
    std::memset(p->xVariableName, 0, sizeof p->xVariableName);
    std::memset(p->yVariableName, 0, sizeof p->yVariableName);
    std::memset(p->userEquation, 0, sizeof p->userEquation);
    std::memset(p->userParameters, 0, sizeof p->userParameters);
    std::memcpy(p->xVariableName, independentName.data(), independentName.size());
    std::memcpy(p->yVariableName, dependentName.data(), dependentName.size());
    std::memcpy(p->userEquation, equation.data(), equation.size());
    std::memcpy(p->userParameters, parameters.data(), parameters.size());
    p->compiledFunction = GenerateVoidPtrToNewCompiledFunction(equation, parameters);
    int ok = 0;
    // On success the record is left to the list of pairs; on failure it is disposed of here, and
    // saved keeps its value.
    pairs->Insert(name.c_str(), p, &ok);
    if (!ok) {
        DisposeTheVariablePairCurveFitDefinition(p);
        return;
    }
    // Closing no longer asks for confirmation from here on.
    saved = true;
}

// ---- hits, clicks and keys ---------------------------------------------------------------------

int UserRegressionDialog::ApplyItemHit(short item)
{
    if (!dialogRecord) return item;
    switch (item) {
        case kURClose:
            if (!saved && !ShallWeProceedWithThisOperation("Do you want to close without Save ?", " ")) return 0;
            break;
        case kUREquation:
        case kURParameters: changed = true; break;
        case kURStore: StoreThePairDefinition(); break;
        case kURFit:
            // The fit's data and the pane it kept serve the preview and the panes after it.
            FitKeepingItsLayer();
            // The preview and both panes are drawn while the layer still exists, which spares
            // further builds of the data. It is dropped straight after, because a changed
            // selection would make it stale.
            GenerateCurrentFunction();
            RedrawThePanes();
            progressLayer.reset();
            break;
        case kURDraw:
            GenerateCurrentFunction();
            RedrawThePanes();
            break;
        case kURShowPoints:
        case kUROwnMarkers:
            UDialogUtils::ToggleCheckBox(dialogRecord, item);
            RedrawThePanes();
            break;
        case kURSaveNew:
            SaveNewFunction();
            RedrawThePanes();
            break;
        case kURSaveInto: SaveFunctionToSelected(); break;
        case kURAddFile: {
            SearchableBxNamedObjectList* library = Library();
            if (!library) {
                SendCharMessage("@ DoOAS ss");
                break;
            }
            if (OpenAndLoadUpTheUsersAsciiFileWithUserDefFuncs(library) > 0) RefillTheLibraryList(-1);
            break;
        }
        case kURLoad: LoadSelectedFunction(); break;
        default:
            // The lists were added at run time, so their item numbers are not constants and cannot
            // be case labels.
            if (item == ListItem(1)) {
                // Recorded before the redraw: the result pane sees that it differs from
                // previewVariable and computes the preview over the new variable's range.
                lastIndependent = SelectedRow(1);
                RedrawThePanes();
            } else if (item == ListItem(2)) {
                RedrawThePanes();
            }
            break;
    }
    EnableDisableAsRequired();
    return item;
}

void UserRegressionDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    AttributeDialogBase::HandleClick(event);
    // Tested again because the click may have closed the dialog, and the buttons would then be
    // gone.
    if (!dialogRecord) return;
    EnableDisableAsRequired();
}

void UserRegressionDialog::HandleKeyDown(EventRecord& event)
{
    if (!dialogRecord) return;
    // The character sits in the low byte of the message; the other bits are masked off.
    const char key = static_cast<char>(event.message & charCodeMask);
    // 13 is Return and 3 is Enter. They stop here, so the default button, which closes the sheet,
    // is not pressed by them.
    if (key == 13 || key == 3) return;   // Return does nothing here
    if (key == 27) {
        UDialogUtils::FlashItem(dialogRecord, kURClose);
        // Escape takes the same path as a click on Close, including its question. Nothing of the
        // dialog is touched after this call, as it may have closed.
        HandleItemHit(kURClose);
        return;
    }
    if (key == 8) {
        ControlRef focus = nullptr;
        // Backspace deletes a function only while the library list has the focus; in an edit field
        // it goes on to the base class and deletes a character.
        if (GetKeyboardFocus(platformWindow, &focus) == noErr && focus && focus == lists[0]) {
            DeleteSelectedLibFunction();
            EnableDisableAsRequired();
            return;
        }
    }
    AttributeDialogBase::HandleKeyDown(event);
    if (dialogRecord) EnableDisableAsRequired();
}

void UserRegressionDialog::MouseMoved(EventRecord& event)
{
    // The I-beam only over the edit field that has the focus; a focused list keeps the arrow.
    ControlRef focus = nullptr;
    if (platformWindow && GetKeyboardFocus(platformWindow, &focus) == noErr && focus)
        for (ControlRef list : lists)
            if (list && focus == list) {
                SetThemeCursor(kThemeArrowCursor);
                return;
            }
    AttributeDialogBase::MouseMoved(event);
}

void UserRegressionDialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    // Of the wheel's values only the vertical delta is used, and the focus decides which list
    // moves.
    ScrollTheFocusedListUnderTheWheel(lists, std::size(lists), delta);
}

// ---- the panes ---------------------------------------------------------------------------------

void UserRegressionDialog::RedrawThePanes()
{
    // The result pane comes first because drawing it can compute a new preview, which the range
    // pane then shows.
    for (short item : {kURResultPane, kURRangePane})
        if (ControlRef pane = UDialogUtils::GetItemControlHandle(dialogRecord, item)) Draw1Control(pane);
}

void UserRegressionDialog::MyUserPaneDrawProc1(ControlRef pane, ControlPartCode)
{
    if (UserRegressionDialog* d = RegressionDialogOf(pane)) d->DrawMainResultPane();
}

void UserRegressionDialog::MyUserPaneDrawProc2(ControlRef pane, ControlPartCode)
{
    if (UserRegressionDialog* d = RegressionDialogOf(pane)) d->DrawFunctionRangePane();
}

void UserRegressionDialog::MyUserPaneDrawProc3(ControlRef pane, ControlPartCode)
{
    if (UserRegressionDialog* d = RegressionDialogOf(pane)) d->DrawIndepAndDep(pane);
}

void UserRegressionDialog::DrawIndepAndDep(ControlRef pane)
{
    Rect bounds{};
    GetControlBounds(pane, &bounds);
    DrawWell(bounds);
    // One draw procedure serves both name panes, so the control itself tells which name is wanted.
    const bool independent = pane == UDialogUtils::GetItemControlHandle(dialogRecord, kURIndependentPane);
    std::string name = independent ? independentName : dependentName;
    // Control codes are removed from a copy, since the stored name with its codes still serves as
    // axis title and in the definition. The text is read through c_str afterwards, so it ends at
    // the terminator and not at the string's old length.
    RemoveSubAndSupercriptEtcControlCharsFromString(name.data());
    Rect text = bounds;
    InsetRect(&text, 4, 2);
    text.top += 1;
    RGBColor black = {0, 0, 0};
    RGBForeColor(&black);
    if (CFStringRef s = CFStringCreateWithCString(nullptr, name.c_str(), kCFStringEncodingUTF8)) {
        DrawThemeTextBox(s, kThemeViewsFont, kThemeStateActive, false, &text, teFlushLeft, nullptr);
        CFRelease(s);
    }
}

namespace {
// The pane's axes: a copy of the application's default axes over the data's ranges, with
// outward ticks, labels and titles on the lower X and left Y only (the X labels at 45
// degrees), no grids, and the variables' number formats; null without defaults to copy.
std::unique_ptr<AxisProperty> ResultPaneAxes(BXVirtualDataBase* view, long independent, long dependent,
                                             const double* minimum, const double* maximum, const double* step,
                                             const std::string& xTitle, const std::string& yTitle)
{
    ApplicationAxisDefaults* app = TheApplicationAxisDefaults();
    AxisProperty* defaults = app ? app->GetPointerToTheDefault2DAxisProperty() : nullptr;
    auto axes = std::make_unique<AxisProperty>();
    // The settings below reach all four axes without further tests, so an incomplete copy is
    // refused here.
    if (!defaults || !axes->CloneFromThis(defaults) || !axes->HasAllFourItems()) return nullptr;
    // Each variable's number format, two decimals of a number where it has no description.
    auto description = [view](long variable) {
        // An index below zero counts as a variable without a description.
        return view && variable >= 0 ? view->GetVariableDescriptionForTableWindow(variable) : nullptr;
    };
    VariableFormatRec x, y;
    FormatOfVariableDescription(description(independent), &x, axes->GetLowerXAxis(), axes->GetUpperXAxis(), 0);
    FormatOfVariableDescription(description(dependent), &y, axes->GetLeftYAxis(), axes->GetRightYAxis(), 0);
    axes->SetVariableFormatForXAndY(&x, &y);
    AxisPropertyItem* items[4] = {axes->GetLowerXAxis(), axes->GetLeftYAxis(), axes->GetUpperXAxis(),
                                  axes->GetRightYAxis()};
    char helvetica[] = "Helvetica";
    for (int i = 0; i < 4; ++i) {
        AxisPropertyItem* item = items[i];
        // The array alternates X and Y, so the remainder picks the range and the position picks
        // the visibility: i = 2, the upper X axis, takes the X range but shows no title, labels or
        // ticks.
        const int along = i % 2;   // 0 the X axes, 1 the Y axes
        const bool shown = i < 2;
        item->SetMin(minimum[along]);
        item->SetMax(maximum[along]);
        item->SetStep(step[along]);
        item->SetAxisTitleAndLableState(shown, shown);
        item->SetAxisTickType(shown ? kTicksOutward : kNoTicks, kNoTicks);
        item->SetAxisThickness(1);
        item->SetAxisGridType(kNoGrid, kNoGrid);
        item->SetMajorPenThickness(1);
        item->SetMinorPenThickness(1);
        item->SetAxisFontSizes(along == 0 ? 10 : 11, 9);
        if (i == 0) item->SetAxisLabelFontAngle(45);
        item->SetAxisFontStyles(kBXItalic, kBXPlain);
        item->SetAxisFonts(helvetica, helvetica);
        // A copy, because the setter wants a writable buffer and the titles passed in are
        // constant.
        std::string title = along == 0 ? xTitle : yTitle;
        item->SetAxisTitle(title.data());
    }
    return axes;
}

// The result pane under its curve: the data box, the axes with their titles and, with item
// 18 on, the data markers; false (nothing more to draw) when the data give no ranges or
// there are no axes to draw.
bool DrawResultPaneData(DialogPtr dialog, BXVirtualDataBase* view, long independent, long dependent, const Rect& pane,
                        const PairData& data, const std::string& xTitle, const std::string& yTitle, bool points,
                        PaneWorld* world, Rect* box, double* yMinimum, double* yMaximum)
{
    double *minimum = nullptr, *maximum = nullptr, *step = nullptr;
    // Entry 0 of each array belongs to x and entry 1 to y, in the order in which BuildPairData
    // named the variables.
    if (!data.set->GetPolishedMinMaxAndStepValues(&minimum, &maximum, &step) || !minimum || !maximum || !step) return false;
    const double xmin = minimum[0], xmax = maximum[0], ymin = minimum[1], ymax = maximum[1];
    // Written as a negation so that a NaN limit is refused too. Equal limits would give a world of
    // no width and a division by zero.
    if (!(xmax > xmin) || !(ymax > ymin)) return false;
    Rect inside = pane;
    InsetRect(&inside, 2, 2);
    // Keeps axes and markers off the well's edge. The clip is still this one when the method
    // returns, and the callers then set it for the curve.
    ClipRect(&inside);
    *world = PaneWorld{inside, xmin - 0.25 * (xmax - xmin), xmax + 0.1 * (xmax - xmin), ymin - 0.25 * (ymax - ymin),
                       ymax + 0.1 * (ymax - ymin)};
    *box = Rect{world->V(ymax), world->H(xmin), world->V(ymin), world->H(xmax)};
    *yMinimum = ymin;
    *yMaximum = ymax;
    // The world set above leaves a quarter of the range free at the left and bottom for labels and
    // titles, and a tenth at the right and top: data from 0 to 10 give a world from -2.5 to 11.
    std::unique_ptr<AxisProperty> axes = ResultPaneAxes(view, independent, dependent, minimum, maximum, step, xTitle, yTitle);
    if (!axes) return false;
    RGBForeColor(&kDataRange);
    PaintRect(box);
    // The axes and their titles over the data box.
    {
        // longRect lists top, bottom, left, right, whereas Rect lists top, left, bottom, right.
        // The braces end this port before the markers are drawn.
        GraphicsPort port(longRect{inside.top, inside.bottom, inside.left, inside.right});
        port.World(world->x0, world->y0, world->x1, world->y1);
        port.DrawXYAxis(axes.get());
    }
    if (points) {
        ObjectParameters** objects = data.set->GetTheObjectList();
        // The rows' own markers need both the check box and an object list; without either, every
        // point takes the default marker.
        const bool own = UDialogUtils::GetItemValue(dialog, kUROwnMarkers) && objects;
        ApplicationDrawingResources* app = TheApplicationDrawingResources();
        for (long i = 0; i < data.n; ++i) {
            if (!std::isfinite(data.x[i]) || !std::isfinite(data.y[i])) continue;
            const short h = world->H(data.x[i]), v = world->V(data.y[i]);
            // objects runs parallel to the points. A null entry falls back to the default marker
            // for that point alone.
            ObjectParameters* row = own ? objects[i] : nullptr;
            RGBColor colour = row ? GetObjectSymbolColor(row) : kMarker;
            // The row's own marker with item 27, else marker 0 in the default colour.
            if (SymbolMod* marker = app ? app->GetSymbol(row ? GetEditableSymbol(row) : 0) : nullptr) {
                marker->ProvideTheCGRefForDrawing(nullptr);
                marker->DrawSymbol(h, v, row ? GetEditableSymbolSize(row) : 0, &colour);
            } else {
                // Without a marker to draw, a dot 6 pixels across stands for the point; at h = 50
                // it reaches from 47 to 53.
                Rect dot{static_cast<short>(v - 3), static_cast<short>(h - 3), static_cast<short>(v + 3), static_cast<short>(h + 3)};
                RGBForeColor(&colour);
                PaintOval(&dot);
            }
        }
    }
    return true;
}

// The current port's pixels under r at the port's own resolution, or null when the port is
// not a plain image (a page, a picture being recorded): such a port is drawn in full.
cairo_surface_t* TakePortPixels(const Rect& r)
{
    CGrafPtr port = GetQDCurrentPort();
    if (!port || GetPortKind(port) != kPortKindWindow || IsPortPictureBeingDefined(port)) return nullptr;
    cairo_surface_t* surface = GetPortSurface(port);   // what is pending is drawn first
    if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE || r.right <= r.left || r.bottom <= r.top)
        return nullptr;
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(surface, &sx, &sy);
    // The size is in device pixels and rounded up: a pane 300 wide at a scale of 2 needs 600, and
    // a fractional scale must not lose the last column.
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil((r.right - r.left) * sx)),
                                                       static_cast<int>(std::ceil((r.bottom - r.top) * sy)));
    if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(copy);
        return nullptr;
    }
    // With the same scale as the port, both surfaces use the port's units, and the copy goes pixel
    // for pixel.
    cairo_surface_set_device_scale(copy, sx, sy);
    Rect bounds{};
    GetPortBounds(port, &bounds);
    cairo_t* cr = cairo_create(copy);
    // The shift brings the corner of r to the copy's origin: with port bounds starting at 0 and
    // r.left at 40, the source starts at -40.
    cairo_set_source_surface(cr, surface, bounds.left - r.left, bounds.top - r.top);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    // SOURCE replaces the destination, alpha included, where the default operator would blend with
    // it.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The caller owns the surface and has to destroy it.
    return copy;
}

// Puts pixels taken by TakePortPixels back at r of the current port, within its clip.
void PutPortPixels(cairo_surface_t* pixels, const Rect& r)
{
    CGrafPtr port = GetQDCurrentPort();
    if (!GetPortSurface(port)) return;   // what is pending is drawn first
    cairo_t* cr = GetPortCairoContext(port);
    if (!cr) return;
    // The context belongs to the port, so its source, operator and path settings are saved here
    // and restored at the end.
    cairo_save(cr);
    cairo_set_source_surface(cr, pixels, r.left, r.top);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
    cairo_fill(cr);
    cairo_restore(cr);
}
}  // namespace

// Draws the result pane in one of two ways: the progress curve while Draw3 has lent its arrays,
// otherwise the data with the preview curve over them.
void UserRegressionDialog::DrawMainResultPane()
{
    ControlRef control = UDialogUtils::GetItemControlHandle(dialogRecord, kURResultPane);
    if (!control) return;
    Rect pane{};
    GetControlBounds(control, &pane);
    if (progressX && drawingLayer) {
        DrawProgressPane(*drawingLayer, pane);
        return;
    }
    DrawWell(pane);
    const long independent = SelectedRow(1), dependent = SelectedRow(2);
    const bool points = UDialogUtils::GetItemValue(dialogRecord, kURShowPoints) != 0;
    // Leaves the bare well when a variable is not selected, or when there is neither a curve nor
    // any points to show.
    if (!view || independent < 0 || dependent < 0 || (!points && !HasPreview())) return;
    PaneWorld world{};
    Rect box{};
    double ymin = 0, ymax = 0;
    // Pixels are kept only for a layer that was framed, so world, box and the y limits are valid
    // whenever they exist. The rectangle is compared because a pane that moved or changed size
    // needs a new drawing.
    if (ProgressLayer* fit = progressLayer.get(); fit && fit->pixels && EqualRect(&fit->pixelsRect, &pane)) {
        // Right after a fit: the pane under the curve as its redraws kept it.
        PutPortPixels(fit->pixels, pane);
        world = fit->world;
        box = fit->box;
        ymin = fit->yMinimum;
        ymax = fit->yMaximum;
    } else {
        PairData own;
        const PairData* data = fit && fit->built ? &fit->data : &own;
        // Uses the fit's data if its layer still stands, and builds a set for this drawing
        // otherwise.
        if (data == &own && !BuildPairData(view, independent, dependent, &own, &pairDataBuilds)) return;
        if (!DrawResultPaneData(dialogRecord, view, independent, dependent, pane, *data, independentName, dependentName,
                                points, &world, &box, &ymin, &ymax))
            return;
    }
    // The curve is confined to the data box, so that it does not run over labels and titles.
    Rect boxClip = box;
    ClipRect(&boxClip);
    // Happens when another independent variable was selected after the last preview: the curve
    // then has to be computed over the new x range.
    if (lastIndependent != previewVariable) GenerateCurrentFunction();
    if (HasPreview()) DrawCurve(world, PreviewX().data(), PreviewY().data(), kPreviewPoints, ymin, ymax);
    // Opens the clip again; what is drawn next in this port would otherwise be cut to the data
    // box.
    Rect all{-32000, -32000, 32000, 32000};
    ClipRect(&all);
}

// Draws one step of a fit. The costly part, data, axes and markers, is done at the first redraw
// and kept as pixels, so later steps put those back and draw only the curve.
void UserRegressionDialog::DrawProgressPane(ProgressLayer& layer, const Rect& pane)
{
    // The pane under the curve: its pixels as the first redraw of the fit left them, or
    // drawn (and kept) when there are none yet.
    if (layer.pixels && EqualRect(&layer.pixelsRect, &pane)) {
        PutPortPixels(layer.pixels, pane);
    } else if (layer.drawn && !layer.framed) {
        // An earlier redraw found no usable ranges or axes. The data do not change during a fit,
        // so it is not tried again.
        DrawWell(pane);
    } else {
        DrawWell(pane);
        const long independent = SelectedRow(1), dependent = SelectedRow(2);
        if (!view || independent < 0 || dependent < 0) return;
        // The data are missing only when Draw3 made the layer itself; a layer from
        // FitKeepingItsLayer brings them along.
        if (!layer.built && !BuildPairData(view, independent, dependent, &layer.data, &pairDataBuilds)) return;
        layer.built = layer.drawn = true;
        const bool points = UDialogUtils::GetItemValue(dialogRecord, kURShowPoints) != 0;
        layer.framed = DrawResultPaneData(dialogRecord, view, independent, dependent, pane, layer.data, independentName,
                                          dependentName, points, &layer.world, &layer.box, &layer.yMinimum,
                                          &layer.yMaximum);
        // An old image is still held here when the pane's rectangle has changed, and it is
        // released before its pointer is replaced.
        if (layer.pixels) cairo_surface_destroy(layer.pixels);
        // Taken before the curve is drawn, so the image holds only what lies under it. If the port
        // gives no pixels this stays null, and every redraw takes this full path.
        layer.pixels = layer.framed ? TakePortPixels(pane) : nullptr;
        layer.pixelsRect = pane;
    }
    // Drawing the data may have narrowed the clip before giving up, so it is opened on this way
    // out too.
    if (!layer.framed || progressCount <= 0) {
        Rect all{-32000, -32000, 32000, 32000};
        ClipRect(&all);
        return;
    }
    // The curve by increasing x: the x values stay as they are during a fit, so the order
    // is found once.
    const size_t n = static_cast<size_t>(progressCount);
    // For x values 3, 1, 2 the order becomes 1, 2, 0 and xs becomes 1, 2, 3. Without the sorting,
    // the lines would run back and forth between points in data order.
    if (layer.order.size() != n) {
        layer.order.resize(n);
        for (size_t i = 0; i < n; ++i) layer.order[i] = static_cast<long>(i);
        std::sort(layer.order.begin(), layer.order.end(), [&](long a, long b) { return progressX[a] < progressX[b]; });
        layer.xs.resize(n);
        for (size_t i = 0; i < n; ++i) layer.xs[i] = progressX[layer.order[i]];
        layer.ys.resize(n);
    }
    // The y values are new at each step and are put in the same order, so that ys[i] belongs to
    // xs[i].
    for (size_t i = 0; i < n; ++i) layer.ys[i] = progressY[layer.order[i]];
    Rect boxClip = layer.box;
    ClipRect(&boxClip);
    DrawCurve(layer.world, layer.xs.data(), layer.ys.data(), progressCount, layer.yMinimum, layer.yMaximum);
    Rect all{-32000, -32000, 32000, 32000};
    ClipRect(&all);
}

// Shows the whole preview curve with the data's range as a box inside it, so one can see how far
// the function leaves the data. Without a preview only the well is drawn.
void UserRegressionDialog::DrawFunctionRangePane()
{
    ControlRef control = UDialogUtils::GetItemControlHandle(dialogRecord, kURRangePane);
    if (!control) return;
    Rect pane{};
    GetControlBounds(control, &pane);
    DrawWell(pane);
    if (!view || !HasPreview()) return;
    PairData own;
    // Right after a fit its data are still at hand; otherwise they are built for this drawing.
    const PairData* fit = progressLayer && progressLayer->built ? &progressLayer->data : nullptr;
    if (!fit && !BuildPairData(view, SelectedRow(1), SelectedRow(2), &own, &pairDataBuilds)) return;
    const PairData& data = fit ? *fit : own;
    double *minimum = nullptr, *maximum = nullptr, *step = nullptr;
    if (!data.set->GetPolishedMinMaxAndStepValues(&minimum, &maximum, &step) || !minimum || !maximum) return;
    const double xmin = minimum[0], xmax = maximum[0], ymin = minimum[1], ymax = maximum[1];
    // The y range starts from the data and is widened by the curve: data from 0 to 10 and a curve
    // from -10 to 30 give -10 to 30. Points that are not finite are left out, as one infinity
    // would flatten everything else.
    double low = ymin, high = ymax;
    for (double y : PreviewY())
        if (std::isfinite(y)) low = std::min(low, y), high = std::max(high, y);
    if (!(xmax > xmin) || !(high > low)) return;
    Rect inside = pane;
    InsetRect(&inside, 2, 2);
    ClipRect(&inside);
    // A margin of 5 percent on each side; the y range from -10 to 30 becomes a world from -12 to
    // 32.
    const PaneWorld world{inside, xmin - 0.05 * (xmax - xmin), xmax + 0.05 * (xmax - xmin), low - 0.05 * (high - low),
                          high + 0.05 * (high - low)};
    // The box covers the data's own range and not the widened one. In that example it takes 10 of
    // the 44 units of height.
    Rect box{world.V(ymax), world.H(xmin), world.V(ymin), world.H(xmax)};
    RGBForeColor(&kDataRange);
    PaintRect(&box);
    RGBForeColor(&kFrame);
    FrameRect(&box);
    // Infinite limits, because here the curve is meant to be seen beyond the data's y range,
    // unlike in the result pane.
    DrawCurve(world, PreviewX().data(), PreviewY().data(), kPreviewPoints, -HUGE_VAL, HUGE_VAL);
    Rect all{-32000, -32000, 32000, 32000};
    ClipRect(&all);
}
