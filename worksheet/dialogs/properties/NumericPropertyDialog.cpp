/*
 * Runs the property sheet of a numeric variable: it shows the statistics and a histogram, lets the
 * user change number format, range limits and look, and writes the choices back when item 1 is
 * hit. The constructor wires up the dialog items, then PopulateVariablePropertyDialog fills them
 * and leaves the value arrays, the statistics and a sorted copy in members that the static draw
 * procedures read. Those procedures and the slider's action find the object through the control's
 * reference. Stepping by arrow key or wheel moves a number field together with its arrows or
 * slider, then redraws what depends on it.
 */
#include "worksheet/dialogs/VariablePropertyDialog.h"

#include "app/application/ApplicationNumberFormat.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/platform/StringToolbox.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/VariableDescription.h"
#include "numerics/stats/DirectionalStatistics.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/draw/Fonts.h"
#include "platform/events/Events.h"
#include "worksheet/dialogs/histogram/VariableHistogram.h"
#include "worksheet/dialogs/properties/NumberFieldKeys.h"

#include <algorithm>
#include <iterator>
#include <cstring>
#include <vector>

namespace {
// Start of the item range 16 to 36 that HandleClick walks to find panes that ignore clicks.
constexpr short kStatisticsArea = 16;
constexpr short kFirstStatisticPane = 17;   // 17 to 23: min, max, mean, median, skewness, variance, sd
constexpr short kDefinedPane = 24, kMissingPane = 25, kSumPane = 26, kTypePane = 29;
constexpr short kDecimalsField = 27, kDecimalsArrows = 28, kFormatPopUp = 30, kRangeBox = 31;
constexpr short kLowerLimit = 34, kUpperLimit = 35, kHistogramPane = 36, kBarsSlider = 37, kBarsField = 38;
constexpr short kLookTriangle = 40, kLookTriangleLabel = 41;
constexpr short kFillColourButton = 100, kPatternButton = 101;
constexpr short kDipConvention = 104, kAzimuthConvention = 105, kTitlePane = 107, kOwnLookBox = 109;
constexpr short kNumericSlider = 111;
// kConventionRoom is how far the buttons move down, and how much the window grows, when a
// convention box is placed.
constexpr int kLookPaneHeight = 148, kConventionRoom = 28;
constexpr int kStartBars = 10;

constexpr VariableLookItems kNumericLookItems = {89, 90, 91, 100, 92, 93, 94, 101};
// The look pane's items; 109 is its anchor.
const unsigned char kNumericLookPane[] = {89, 90, 91, 92, 93, 94, 95, 96, 97, 98, 100, 101, 102, 103, 109, 112, 113, 114, 115, 116};
// The look items that follow box 109.
constexpr short kOwnLookControls[] = {89, 90, 91, 92, 93, 94, 100, 101};
} // namespace

VariablePropertyDialog::VariablePropertyDialog(BaseWindow* parent, char* name)
    : VariableLookDialog(kVariablePropertyDialogID, parent, nullptr, 1, kNumericLookItems)
{
    // Slots 0 to 6 follow panes 17 to 23 in order, and slot 7 is the sum. A slot holding
    // UNDEFINED_VALUE draws as an empty pane.
    std::fill(statistics, statistics + 8, UNDEFINED_VALUE);
    fillColourChoosesPlainFill = true;
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    title = SheetTitleFor(name);
    SetWindowTitle(title.c_str());
    headingText = title;
    InstallHeadingPane(kTitlePane);
    SetDialogDefaultItem(dialogRecord, 1);
    // All the panes from 17 to 26 share one draw procedure; DrawOnePane works out which one it is
    // drawing by comparing handles.
    for (short item = kFirstStatisticPane; item <= kSumPane; ++item)
        if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item)) {
            // The draw procedure is static and is given only the control, so this reference is its
            // one way back to the object.
            SetControlReference(c, reinterpret_cast<SRefCon>(this));
            ControlUserPaneDrawUPP proc = MyUserPaneDrawProc2;
            SetControlData(c, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof proc, &proc);
        }
    if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, kTypePane)) {
        SetControlReference(c, reinterpret_cast<SRefCon>(this));
        ControlUserPaneDrawUPP proc = MyUserPaneDrawProc2;
        SetControlData(c, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof proc, &proc);
    }
    // The histogram has a draw procedure of its own because it draws bars where the other panes
    // draw text.
    if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, kHistogramPane)) {
        SetControlReference(c, reinterpret_cast<SRefCon>(this));
        ControlUserPaneDrawUPP proc = MyUserPaneDrawProc1;
        SetControlData(c, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof proc, &proc);
    }
    AttachPopUpMenu(kFormatPopUp, 5062, 1);
    // The arrows run from 0 to 12; PopulateVariablePropertyDialog caps the stored decimals at the
    // same 12, so the two limits must change together. A failure here is only logged and the sheet
    // still opens.
    if (!SetUpEditTextArrowsCombination32(dialogRecord, kDecimalsField, kDecimalsArrows, 0, 12, decimals))
        SendCharMessage("Comb c 1 failed");
    // sizeof gives the number of items only because the table's elements are single bytes; with a
    // wider type the end pointer would pass the end of the array.
    SetUpTheLookPane({kLookTriangle, kOwnLookBox,
                      std::vector<unsigned char>(kNumericLookPane, kNumericLookPane + sizeof kNumericLookPane),
                      kLookPaneHeight});
    // A provisional look, shown until PopulateVariablePropertyDialog puts the variable's own in
    // its place.
    VariableGraphicsProperties start;
    start.symbolNumber = markerNumber;
    start.symbolSize = 0;
    ShowTheLook(start);
    // Fill colour and pattern work as a pair with one of them on; HandleItemHit keeps it that way.
    UDialogUtils::SetItemValue(dialogRecord, kFillColourButton, 1);
    UDialogUtils::SetItemValue(dialogRecord, kPatternButton, 0);
    // The limits can be edited only while the range box is ticked, and it is not read until the
    // sheet is filled.
    EnableItem(kLowerLimit, false);
    EnableItem(kUpperLimit, false);
    InstallTranslucencySlider(kNumericSlider);
    if (ControlRef bars = UDialogUtils::GetItemControlHandle(dialogRecord, kBarsSlider)) {
        SetControlReference(bars, reinterpret_cast<SRefCon>(this));
        ControlSize small = kControlSizeSmall;
        SetControlData(bars, kControlEntireControl, kControlSizeTag, sizeof small, &small);
        // The slider gets its value first, because the next call copies it from the slider into
        // the field.
        SetControl32BitValue(bars, kStartBars);
        UDialogUtils::SynchonizeEditFieldWithSlider(dialogRecord, kBarsField, kBarsSlider);
    }
    EnableTheLookItems();
}

VariablePropertyDialog::~VariablePropertyDialog() = default;

void VariablePropertyDialog::SetDialogInLongLatMode() { longLatMode = true; }
// Call this before PopulateVariablePropertyDialog, which reads the flag to place the convention
// box, fold the dips and work out the mean direction. Set later, none of that would happen, yet OK
// would still write both conventions.
void VariablePropertyDialog::SetDialogInOrientationMode() { orientationMode = true; }

int VariablePropertyDialog::GetNumberOfBars() const
{
    // The slider holds the number of bars and the field only repeats it. Without a dialog the
    // answer is the starting 10.
    return dialogRecord ? UDialogUtils::GetItemValue(dialogRecord, kBarsSlider) : kStartBars;
}

// ---- filling ------------------------------------------------------------------------------------

void VariablePropertyDialog::PopulateVariablePropertyDialog(BXVirtualDataBase* view, long variable)
{
    // Clears the results of an earlier fill, so that a return further down cannot leave another
    // variable's statistics in the panes.
    std::fill(statistics, statistics + 8, UNDEFINED_VALUE);
    // CopyResultsIntoTheVariableDescription writes through this same pointer, so the description
    // has to live until OK has been handled.
    description = view ? view->GetVariableDescriptionForTableWindow(variable) : nullptr;
    if (!description || !dialogRecord) {
        SendCharMessage("PopulateVariablePropertyDialog vardesc err");
        // With no description, OK writes nothing.
        description = nullptr;
        return;
    }
    PortScope portScope(windowPort);
    ShowTheLookOf(description, kOwnLookBox);
    // Number format and bars.
    formatPosition = description->GetNumericFormat() == 0 ? 1 : 2;
    // Menu positions count from 1 and stored formats from 0: format 0 shows as position 1, any
    // other as position 2.
    UDialogUtils::SetItemValue(dialogRecord, kFormatPopUp, static_cast<int16_t>(formatPosition));
    // The comparison is made unsigned, before the cast, so a huge stored count becomes 12 and
    // cannot turn negative.
    decimals = static_cast<int>(std::min<uint32_t>(description->GetNumericFormatDecimalPlaces(), 12));
    // The arrows must be set before the next call, which takes the decimals from them.
    UDialogUtils::SetItemValue(dialogRecord, kDecimalsArrows, static_cast<int16_t>(decimals));
    TakeTheDecimalsFromTheArrows();
    // Range control.
    rangeControl = description->GetRangeControlState() != 0;
    UDialogUtils::SetItemValue(dialogRecord, kRangeBox, rangeControl ? 1 : 0);
    // Both start as undefined, so a limit the description does not fill in shows as an empty
    // field.
    double low = UNDEFINED_VALUE, high = UNDEFINED_VALUE;
    description->GetRangeControlValues(&low, &high);
    for (auto [item, value] : {std::pair<short, double>{kLowerLimit, low}, {kUpperLimit, high}}) {
        char text[64] = "";
        if (value != UNDEFINED_VALUE) ::realtostr(text, sizeof text, value);
        UDialogUtils::SetItemTextWithCString(dialogRecord, item, text);
        EnableItem(item, rangeControl);
    }
    // Type name.
    char name[64] = "";
    GetVariableMainTypeTextFromPositionInMenuList(description->GetVariableMainTypeAsPositionInMenuList(), name);
    typeName = name;
    // The values as stored, over every row.
    int32_t chosen[1] = {static_cast<int32_t>(variable)};
    // The list names one variable, so its values are column 0 of the result. The sheet owns the
    // arrays from here on, and filling it again frees the earlier ones.
    values.reset(view->BuildDefinedDFPArrays(nullptr, -1, chosen, 1, -1, 1, -1));
    if (!values || !values->GetDefinedDFPArrays() || !values->GetDefinedDFPArrays()[0]) {
        // Arrays without a usable first column are dropped, so that DrawTheHistogram finds none to
        // draw from.
        values.reset();
        SendCharMessage("Mem err Populate  OR probably everything is undefined");
        // Zeros, not UNDEFINED_VALUE: the panes then show a formatted 0 where an undefined slot
        // would leave them empty.
        std::fill(statistics, statistics + 8, 0.0);
        definedCount = 0;
        // With nothing defined, each object of the view counts as missing.
        missingCount = view->GetTheNumberOfObjects();
        EnableTheLookItems();
        RedrawTheStatistics();
        return;
    }
    // This points into the arrays themselves, so folding the dips below changes what the
    // statistics and the histogram are made from.
    double* column = values->GetDefinedDFPArrays()[0];
    const long rows = values->GetNumberOfDefinedObjects();
    if (orientationMode) {
        UDialogUtils::SetItemValue(dialogRecord, kDipConvention, description->IsDip90degCounter() ? 1 : 0);
        UDialogUtils::SetItemValue(dialogRecord, kAzimuthConvention, description->IsAzimuthAzimuthOfDip() ? 1 : 0);
        const BXMainVariableType type = description->GetVariableMainType();
        if (type == 7) {
            EnableItem(kDipConvention, true);
            EnableItem(kAzimuthConvention, false);
            bool folded = false;
            for (long i = 0; i < rows; ++i)
                if (IsDefinedArrayValue(column[i])) {
                    // The test needs the value as stored, so it has to come before the next line
                    // overwrites it. One such value in the column is enough to lock the box below.
                    if (column[i] >= 101) folded = true;
                    // Folding happens before the statistics are calculated, so minimum, mean and
                    // bars all describe the folded dips. Undefined rows are skipped and stay
                    // undefined.
                    column[i] = Stereo_TransformInternalRepOfDipTo0_90(column[i]);
                }
            MoveForTheConvention(kDipConvention);
            // A locked box still shows the variable's convention, and OK writes it back unchanged.
            if (folded) EnableItem(kDipConvention, false);
        } else if (type == 8) {
            EnableItem(kDipConvention, false);
            EnableItem(kAzimuthConvention, true);
            MoveForTheConvention(kAzimuthConvention);
        } else {
            // Other types use neither convention: both boxes stay disabled and the window keeps
            // its height.
            EnableItem(kDipConvention, false);
            EnableItem(kAzimuthConvention, false);
        }
    }
    // Statistics, then the defined values alone for the histogram.
    if (!values->CalculateUnivariateStatistics(0)) {
        // The statistics are still undefined from the start of the function, so their panes draw
        // empty.
        EnableTheLookItems();
        return;
    }
    // Everything down to the missing count is taken while the column still has its undefined rows,
    // since compaction then keeps the defined ones alone.
    statistics[2] = values->GetMeanValues()[0];
    statistics[3] = values->GetMedianValues()[0];
    statistics[4] = values->GetSkewnessValues()[0];
    statistics[5] = values->GetVarianceValues()[0];
    statistics[6] = values->GetStdDeviationValues()[0];
    statistics[7] = values->GetSumOfTruelyDefinedValues()[0];
    definedCount = values->GetTruelyDefinedValues()[0];
    missingCount = values->GetMissingValues()[0];
    const int compacted = values->CompactToDefinedOnly();
    // A result of -1 also counts as ready. Any other result below 1 leaves the histogram pane as
    // an empty well.
    histogramReady = compacted > 0 || compacted == -1;
    // Count and pointer are fetched again, because those read earlier describe the column before
    // compaction.
    const long n = values->GetNumberOfDefinedObjects();
    column = values->GetDefinedDFPArrays() ? values->GetDefinedDFPArrays()[0] : nullptr;
    histogramAscending.clear();
    if (column && n > 0) {
        std::vector<int32_t> order(static_cast<size_t>(n));
        // Only the index list is sorted, so the column keeps its row order; the ascending copy is
        // then built through the indices.
        SortDPFVectorIndex(column, order.data(), static_cast<int32_t>(n));
        histogramAscending.resize(static_cast<size_t>(n));
        for (long k = 0; k < n; ++k) histogramAscending[static_cast<size_t>(k)] = column[order[static_cast<size_t>(k)]];
        statistics[0] = column[order.front()];
        statistics[1] = column[order.back()];
        // Replaces the median taken above with one read from the sorted order. With 5 values it is
        // the one at position 2; with 4, say 1, 3, 4 and 10, it is the mean of positions 1 and 2,
        // (3 + 4) / 2 = 3.5.
        statistics[3] = n % 2 ? column[order[static_cast<size_t>(n / 2)]]
                              : (column[order[static_cast<size_t>(n / 2 - 1)]] + column[order[static_cast<size_t>(n / 2)]]) / 2;
        if (orientationMode) {
            double circularVariance = 0, direction = 0;
            // One value outside 0 to 360, such as -5, rules out a mean direction; the calculation
            // is then not run and the histogram is given UNDEFINED_VALUE for it.
            const bool inRange = std::all_of(column, column + n, [](double v) { return v >= 0 && v <= 360; });
            meanDirectionValid = inRange && CalculateDirectionalStatistics(column, n, &circularVariance, &direction) != 0;
            meanDirection = direction;
        }
    }
    EnableTheLookItems();
    RedrawTheStatistics();
    RedrawTheHistogram();
}

// The convention box takes the disclosure button's place; the button, its label, OK and
// Cancel move down to make room.
void VariablePropertyDialog::MoveForTheConvention(short convention)
{
    // Both rectangles are read before anything moves, since the box is to land where the button
    // was.
    const Rect triangle = ItemBounds(kLookTriangle);
    const Rect box = ItemBounds(convention);
    for (short item : {kLookTriangle, kLookTriangleLabel, short(1), short(2)})
        UDialogUtils::MoveControlRelative(dialogRecord, item, 0, kConventionRoom);
    // The move is relative, so it is the difference of the corners: a button at left 20, top 300
    // and a box at left 400, top 50 give a shift of -380 across and 250 down.
    UDialogUtils::MoveControlRelative(dialogRecord, convention, static_cast<int16_t>(triangle.left - box.left),
                                      static_cast<int16_t>(triangle.top - box.top));
    // These members have to follow the moved buttons; windowHeight is also the height given to
    // SizeWindow below.
    windowHeight += kConventionRoom;
    okTop += kConventionRoom;
    // The width follows from the OK button's right edge plus a margin of 14.
    SizeWindow(platformWindow, static_cast<int16_t>(ItemBounds(1).right + 14), static_cast<int16_t>(windowHeight), true);
}

// ---- drawing --------------------------------------------------------------------------------------

void VariablePropertyDialog::MyUserPaneDrawProc2(ControlRef control, ControlPartCode)
{
    // A control without a reference draws nothing.
    if (auto* dialog = control ? reinterpret_cast<VariablePropertyDialog*>(GetControlReference(control)) : nullptr)
        dialog->DrawOnePane(control);
}

void VariablePropertyDialog::MyUserPaneDrawProc1(ControlRef control, ControlPartCode)
{
    if (auto* dialog = control ? reinterpret_cast<VariablePropertyDialog*>(GetControlReference(control)) : nullptr)
        dialog->DrawTheHistogram(control);
}

std::string VariablePropertyDialog::PaneText(short item)
{
    char text[256] = "";
    if (item == kDefinedPane) return std::to_string(definedCount);
    if (item == kMissingPane) return std::to_string(missingCount);
    if (item == kTypePane) return typeName;
    int k = -1;
    // Pane 20, for example, gives slot 3, the median.
    if (item >= kFirstStatisticPane && item <= kFirstStatisticPane + 6) k = item - kFirstStatisticPane;
    // The sum's pane comes after the two counts, so its slot cannot be found by the same
    // subtraction.
    if (item == kSumPane) k = 7;
    // The test on k must come first, as it keeps the index from being -1 for items that are no
    // statistic.
    if (k < 0 || statistics[k] == UNDEFINED_VALUE) return {};
    ApplicationNumberFormat* app = TheApplicationNumberFormat();
    if (!app) return {};
    // Drawing keeps the application's number format as it found it.
    const ApplicationNumberFormat::FloatingFormatState kept = app->GetFloatingFormatState();
    // The sheet's own choices are applied for this one conversion, so the panes preview a format
    // the variable does not have until OK.
    app->SetFloatingFormat(formatPosition == 2, decimals, 2);
    // A result is read as a number on its own: a fraction keeps its leading zero ("0.60").
    app->DFPtoCharStringLeadingZero(statistics[k], text, sizeof text);
    // An early return added before this line would leave the whole application with the sheet's
    // format.
    app->RestoreFloatingFormatState(kept);
    return text;
}

void VariablePropertyDialog::DrawOnePane(ControlRef pane)
{
    if (!pane || !dialogRecord) return;
    short item = 0;
    for (short k : {short(17), short(18), short(19), short(20), short(21), short(22), short(23), short(24), short(25),
                    short(26), kTypePane})
        if (UDialogUtils::GetItemControlHandle(dialogRecord, k) == pane) item = k;
    // A pane outside the list is left undrawn.
    if (!item) return;
    DrawValueWell(pane, PaneText(item), 4);
}

void VariablePropertyDialog::DrawTheHistogram(ControlRef pane)
{
    if (!pane || !dialogRecord) return;
    Rect bounds;
    GetControlBounds(pane, &bounds);
    DrawThemeGenericWell(&bounds, kThemeStateActive, false);
    // Read even when there is nothing to plot, because the bars field is rewritten at the end in
    // either case.
    const int bars = GetNumberOfBars();
    if (histogramReady && values && values->GetDefinedDFPArrays()) {
        ClearTheWellInside(bounds);
        RGBColor fill{60124, 53589, 30062}, frame{0, 0, 0}, curve{36863, 36863, 36863};
        // The values go in as top, bottom, left, right, which is not the order of a Rect.
        longRect rect{bounds.top, bounds.bottom, bounds.left, bounds.right};
        const long n = values->GetNumberOfDefinedObjects();
        // The sorted copy is handed over only if its length matches the column; otherwise the
        // routine gets null in its place.
        DrawUnivariateHistogramVerticalQuartz(values->GetDefinedDFPArrays()[0], n, bars, &fill, nullptr, &frame, &curve,
                                              &rect, platformWindow, statistics[6], statistics[2],
                                              meanDirectionValid ? meanDirection : UNDEFINED_VALUE,
                                              static_cast<long>(histogramAscending.size()) == n
                                                  ? histogramAscending.data()
                                                  : nullptr);
    }
    char text[16];
    std::snprintf(text, sizeof text, "%d", bars);
    // Each drawing puts the slider's number back in the field, so a typed number the slider did
    // not take is replaced.
    UDialogUtils::SetItemTextWithCString(dialogRecord, kBarsField, text);
}

void VariablePropertyDialog::RedrawTheStatistics()
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    for (short item : {short(17), short(18), short(19), short(20), short(21), short(22), short(23), short(26), short(24),
                       short(25), kTypePane})
        if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item)) Draw1Control(c);
}

void VariablePropertyDialog::RedrawTheHistogram()
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, kHistogramPane)) Draw1Control(c);
}

void VariablePropertyDialog::EnableTheLookItems()
{
    EnableTheOwnLookItems(std::vector<short>(std::begin(kOwnLookControls), std::end(kOwnLookControls)));
}

// ---- the number fields ------------------------------------------------------------------------

void VariablePropertyDialog::TakeTheDecimalsFromTheArrows()
{
    // The arrows hold the value and the member follows them, so callers bring the arrows up to
    // date first.
    decimals = DialogFrame::TakeTheDecimalsFromTheArrows(kDecimalsArrows, kDecimalsField, decimals);
}

// Returns the item number of the decimals or bars field, or 0 when the focus is elsewhere, the
// range limits included.
short VariablePropertyDialog::FocusedNumberField()
{
    ControlRef focus = nullptr;
    if (!dialogRecord || GetKeyboardFocus(platformWindow, &focus) != noErr || !focus) return 0;
    if (focus == UDialogUtils::GetItemControlHandle(dialogRecord, kDecimalsField)) return kDecimalsField;
    if (focus == UDialogUtils::GetItemControlHandle(dialogRecord, kBarsField)) return kBarsField;
    return 0;
}

// ---- hits, clicks, keys -----------------------------------------------------------------------------

void VariablePropertyDialog::HandleItemHit(short item)
{
    if (dialogRecord) {
        PortScope portScope(windowPort);
        switch (item) {
        case 1:
            // The results are copied before the base class sees the hit at the end, while the
            // items can still be read.
            CopyResultsIntoTheVariableDescription();
            break;
        case kDecimalsField:
            // A typed number outside the arrows' range leaves them and is written over.
            UDialogUtils::SynchonizeSliderWithEditField(dialogRecord, kDecimalsField, kDecimalsArrows);
            TakeTheDecimalsFromTheArrows();
            RedrawTheStatistics();
            break;
        case kDecimalsArrows:
            StepTheArrowsByThePress(kDecimalsField, kDecimalsArrows);
            TakeTheDecimalsFromTheArrows();
            RedrawTheStatistics();
            break;
        case kFormatPopUp:
            // Any value other than 2 counts as position 1, so formatPosition is always one of the
            // two.
            formatPosition = UDialogUtils::GetItemValue(dialogRecord, kFormatPopUp) == 2 ? 2 : 1;
            RedrawTheStatistics();
            break;
        case kRangeBox:
            rangeControl = UDialogUtils::ToggleCheckBox(dialogRecord, kRangeBox) != 0;
            EnableItem(kLowerLimit, rangeControl);
            EnableItem(kUpperLimit, rangeControl);
            break;
        case kBarsField:
            // The typed number goes to the slider first, because the histogram takes its bar count
            // from there.
            UDialogUtils::SynchonizeSliderWithEditField(dialogRecord, kBarsField, kBarsSlider);
            RedrawTheHistogram();
            break;
        case kBarsSlider:
            RedrawTheHistogram();
            break;
        case kLookTriangle:
            ToggleTheLookPane();
            break;
        case kFillColourButton:
        case kPatternButton:
            HandleLookButtonHit(item);
            // The button that was hit goes on and the other off: a hit on 101 clears 100 and sets
            // 101.
            UDialogUtils::SetItemValue(dialogRecord, kFillColourButton, item == kFillColourButton ? 1 : 0);
            UDialogUtils::SetItemValue(dialogRecord, kPatternButton, item == kPatternButton ? 1 : 0);
            break;
        case kDipConvention:
        case kAzimuthConvention:
            // Only the tick changes here; the statistics stay as they are and the convention is
            // read from the box on OK.
            UDialogUtils::ToggleCheckBox(dialogRecord, item);
            break;
        case kOwnLookBox:
            UDialogUtils::ToggleCheckBox(dialogRecord, item);
            EnableTheLookItems();
            break;
        default:
            HandleLookButtonHit(item);
            break;
        }
    }
    // The base class gets every item, after the sheet's own work and even when there is no dialog.
    DialogFrame::HandleItemHit(item);
}

void VariablePropertyDialog::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    {
        PortScope portScope(windowPort);
        // The click arrives in screen coordinates and the item bounds are local, so a copy is
        // converted and the event keeps its own for the tracking below.
        Point where = event.where;
        GlobalToLocal(&where);
        // Clicks on the statistics and the histogram do nothing.
        for (short item = kStatisticsArea; item <= kHistogramPane; ++item) {
            // Leaves 16 to 26, 29 and 36 as dead areas. The items between them, such as the
            // decimals field 27 or the range box 31, must still get their clicks.
            if (item > kSumPane && item != kTypePane && item != kHistogramPane) continue;
            Rect r = ItemBounds(item);
            if (PtInRect(where, &r)) return;
        }
        if (ControlRef bars = UDialogUtils::GetItemControlHandle(dialogRecord, kBarsSlider)) {
            SetControlReference(bars, reinterpret_cast<SRefCon>(this));
            // The action is attached only while the click is tracked, so that the histogram
            // follows the slider as it is dragged; it is taken off again below.
            SetControlAction(bars, TrackBarHandler);
        }
    }
    TrackTheClickWithLookActions(event, kNumericSlider);
    // Tracking can run a hit that closes the sheet, so the dialog is tested again before its
    // controls are touched.
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (ControlRef bars = UDialogUtils::GetItemControlHandle(dialogRecord, kBarsSlider)) SetControlAction(bars, nullptr);
    ResetTheTranslucencySlider(kNumericSlider);
    EnableTheLookItems();
}

void VariablePropertyDialog::TrackBarHandler(ControlRef control, short)
{
    auto* dialog = control ? reinterpret_cast<VariablePropertyDialog*>(GetControlReference(control)) : nullptr;
    if (!dialog || !dialog->dialogRecord) return;
    PortScope portScope(dialog->windowPort);
    // The field is brought up to date first, then the histogram is drawn with the slider's new
    // count.
    UDialogUtils::SynchonizeEditFieldWithSlider(dialog->dialogRecord, kBarsField, kBarsSlider);
    dialog->RedrawTheHistogram();
}

void VariablePropertyDialog::HandleKeyDown(EventRecord& event)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    const char key = static_cast<char>(event.message & charCodeMask);
    const short field = FocusedNumberField();
    // Up and down step a number only when one of the two number fields has the focus; otherwise
    // they go on like any other key.
    if ((key == 30 || key == 31) && field) {
        const short control = field == kDecimalsField ? kDecimalsArrows : kBarsSlider;
        if (key == 30) UDialogUtils::IncreaseSliderEditControlGroup(dialogRecord, field, control);
        else UDialogUtils::DecreaseSliderEditControlGroup(dialogRecord, field, control);
        if (field == kDecimalsField) {
            TakeTheDecimalsFromTheArrows();
            RedrawTheStatistics();
        } else {
            RedrawTheHistogram();
        }
        // The event is still passed on after the step.
        PassTheEventToTheDialogManager(event);
        return;
    }
    PassTheKeyUnlessTheNumberFieldRefusesIt(event, key, field);
}

OSStatus VariablePropertyDialog::NewHandleKeyDownForNavigationKeysAndCREnter(ControlRef control,
                                                                            EventHandlerCallRef callRef,
                                                                            EventRef event, unsigned long keyCode)
{
    const char key = NumberFieldKeyOfKeyCode(keyCode);
    // Keys without a classic character, and any key during a window animation, are left to the
    // base class.
    if (!dialogRecord || !key || IsWindowBeingAnimated())
        return DialogFrame::NewHandleKeyDownForNavigationKeysAndCREnter(control, callRef, event, keyCode);
    PortScope portScope(windowPort);
    // The field the key came to is the one that counts.
    short field = 0;
    if (control == UDialogUtils::GetItemControlHandle(dialogRecord, kDecimalsField)) field = kDecimalsField;
    else if (control == UDialogUtils::GetItemControlHandle(dialogRecord, kBarsField)) field = kBarsField;
    // Up and down outside the number fields keep their usual meaning.
    if ((key == 30 || key == 31) && !field)
        return DialogFrame::NewHandleKeyDownForNavigationKeysAndCREnter(control, callRef, event, keyCode);
    // HandleKeyDown expects a classic event, so one is made up with the kind and the character;
    // its other fields stay zero.
    EventRecord record{};
    record.what = keyDown;
    record.message = static_cast<uint32_t>(static_cast<unsigned char>(key));
    if (key == 30 || key == 31) {
        const short stepped = field == kDecimalsField ? kDecimalsArrows : kBarsSlider;
        if (key == 30) UDialogUtils::IncreaseSliderEditControlGroup(dialogRecord, field, stepped);
        else UDialogUtils::DecreaseSliderEditControlGroup(dialogRecord, field, stepped);
        // The hit is reported for the field, not for the arrows: a hit on the decimals arrows
        // would go through StepTheArrowsByThePress a second time.
        HandleItemHit(field);
        return noErr;
    }
    // Return in a number field applies the typed number and goes no further, so it does not act as
    // OK.
    if (key == 13 && field) {
        HandleItemHit(field);
        return noErr;
    }
    // What is left is Escape, and Return outside the number fields.
    HandleKeyDown(record);
    return noErr;
}

int VariablePropertyDialog::CanWeLetTheDefaultHandlerHandleThisEvent(ControlRef control, EventHandlerCallRef,
                                                                     EventRef event)
{
    if (!dialogRecord) return 1;
    // Only the decimals and bars fields are filtered. The range limits take any text, so a decimal
    // point can be typed there.
    const bool numberField = control == UDialogUtils::GetItemControlHandle(dialogRecord, kDecimalsField) ||
                             control == UDialogUtils::GetItemControlHandle(dialogRecord, kBarsField);
    return numberField ? NumberFieldTakesTheTypedText(event) : 1;
}

void VariablePropertyDialog::HandleMouseWheelAxisY(int, int, int, int, int delta)
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    const short field = FocusedNumberField();
    // The wheel counts only with the pointer over the dialog and the focus in a number field.
    if (!ThePointerIsInTheDialog() || !field) return;
    const short stepped = field == kDecimalsField ? kDecimalsArrows : kBarsSlider;
    // Each wheel event makes one step, whatever the size of delta.
    if (delta > 0) UDialogUtils::IncreaseSliderEditControlGroup(dialogRecord, field, stepped);
    else UDialogUtils::DecreaseSliderEditControlGroup(dialogRecord, field, stepped);
    HandleItemHit(field);
}

// ---- results -------------------------------------------------------------------------------------------

void VariablePropertyDialog::CopyResultsIntoTheVariableDescription()
{
    // The description is null after a failed fill, and then nothing is written.
    if (!description || !dialogRecord) return;
    // The decimals as the field shows them, even when no Return applied what was typed.
    UDialogUtils::SynchonizeSliderWithEditField(dialogRecord, kDecimalsField, kDecimalsArrows);
    TakeTheDecimalsFromTheArrows();
    // Turns the menu position back into the stored format: 1 becomes 0 and 2 becomes 1.
    description->SetNumericFormat(formatPosition == 1 ? 0 : 1, static_cast<uint32_t>(decimals));
    description->SetRangeControlState(rangeControl ? 1 : 0);
    // The limits are written even when range control is off, so switching it off does not discard
    // them.
    description->SetRangeControlValues(strtoreal(ItemText(kLowerLimit).c_str()), strtoreal(ItemText(kUpperLimit).c_str()));
    WriteTheLookInto(description, kOwnLookBox);
    if (orientationMode) {
        // Both conventions are written whatever the variable's type, including from a disabled
        // box, which still has the value the fill gave it.
        description->SetDipIs90counter(UDialogUtils::GetItemValue(dialogRecord, kDipConvention));
        description->SetAzimuthIsAzimuthOfDip(UDialogUtils::GetItemValue(dialogRecord, kAzimuthConvention));
    }
}
