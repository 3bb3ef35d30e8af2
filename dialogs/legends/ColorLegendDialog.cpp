// The colour legend dialog: set-up from the two records, the kinds and their panes, the
// defaults of the ranges and classes, and the records handed back.
#include "dialogs/legends/ColorLegendDialog.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/platform/WindowUtilities.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Runs the legend editor on working copies of the viewer's two records. Each constructor goes
// through SetUp, which copies the records, keeps a second copy for Cancel and loads the controls
// from the first. While the dialog is open, ApplyItemHit writes the kind, the level count and two
// flags straight into the working copies, and the colour buttons hold pointers into them; the
// other edited fields stay in the controls until FillinLegendProperty reads them. ShowTheKind
// swaps panes by relative moves, so it depends on shownPane and on offsets that SetUp measures
// before the first call.
constexpr short kColourFrameBox = 3, kColourFrameThickness = 5, kColourFrameColour = 7, kColourFillBox = 8,
                kColourFillColour = 9, kColourLabelFont = 12, kColourLabelSize = 13, kColourLabelStyle = 14,
                kColourLabelColour = 15, kColourTitleBox = 16, kColourTitleText = 17, kColourTitleFont = 18,
                kColourTitleSize = 19, kColourTitleStyle = 20, kColourTitleColour = 21, kColourKind = 22,
                kColourKindLabel = 23, kColourLevelCount = 24, kColourFirstLevel = 25, kColourFirstLevelLabel = 35,
                kColourLength = 46, kColourOrientation = 48, kColourOutlineBox = 49, kColourOutlineThickness = 51,
                kColourOutlineColour = 53, kColourLogRamp = 56, kColourRangesFirst = 57, kColourRangeMinimum = 62,
                kColourClassesFirst = 67, kColourClassStart = 69, kColourClassWidth = 70, kColourColumns = 72,
                kColourRowWise = 73, kColourNumberFormat = 74, kColourDecimals = 75, kColourOpenEnded = 79;
constexpr int kManualLevels = 2, kRanges = 3, kClasses = 4;
constexpr int kColourMaximumDecimals = 10;

// The pane kind of a stored kind: its absolute value, anything but 2 to 4 automatic.
int ColourLegendPaneKind(int32_t kind)
{
    // Widened first, because the most negative int32_t has no positive counterpart in 32 bits. A
    // stored -3 gives 3, the ranges; 0, 1 and 7 all give 1.
    const long long a = std::llabs(static_cast<long long>(kind));
    return a >= kManualLevels && a <= kClasses ? static_cast<int>(a) : 1;
}

// An exact comparison with the marker value, so a NaN counts as defined.
bool ColourLegendDefined(double v) { return v != UNDEFINED_VALUE; }

double ColourLegendLength(double v)
{
    // NaN needs its own test: comparisons with it are false, so it would slip past both limits and
    // be returned. 7 becomes 4, 0.1 becomes 0.2 and 1.5 stays.
    if (std::isnan(v) || v > 4.0) return 4.0;
    return v < 0.2 ? 0.2 : v;
}

// Gives the items that travel together when a pane moves; a pane number other than 3 or 4 gets the
// manual list. The lists are static, so the returned reference stays valid after the call.
const std::vector<uint8_t>& ColourLegendPaneItems(int pane)
{
    static const std::vector<uint8_t> manual = [] {
        std::vector<uint8_t> v;
        // Items 24 to 44: the level count, the level texts from 25 and their labels from 35.
        for (int i = kColourLevelCount; i <= 44; ++i) v.push_back(static_cast<uint8_t>(i));
        return v;
    }();
    static const std::vector<uint8_t> ranges = {57, 58, 59, 60, 61, 62, 63, 64, 65, 66};
    // 79 lies apart from the run 67 to 73, so it is named here; an item left out would stay behind
    // when the pane moves.
    static const std::vector<uint8_t> classes = {67, 68, 69, 70, 71, 72, 73, 79};
    return pane == kRanges ? ranges : pane == kClasses ? classes : manual;
}

} // namespace

ColorLegendDialog::ColorLegendDialog(BaseWindow* parent, char* windowTitle, ViewerColorLegendProperty* legend,
                                     ViewerColorLegendPropertyExtrasForVersion2* extras)
    : AttributeDialogBase(kColorLegendPlainDialogID, parent, nullptr, kChartInstanceMode), edited(legend),
      editedExtras(extras)
{
    SetUp(windowTitle, nullptr);
}

ColorLegendDialog::ColorLegendDialog(BaseWindow* parent, char* windowTitle, ViewerColorLegendProperty* legend,
                                     char* titleText, ViewerColorLegendPropertyExtrasForVersion2* extras)
    : AttributeDialogBase(kColorLegendTitledDialogID, parent, nullptr, kChartInstanceMode), edited(legend),
      editedExtras(extras), titled(true)
{
    // A null title becomes an empty one, and the dialog is still the titled form, because the
    // dialog ID and the titled flag are already fixed.
    SetUp(windowTitle, titleText ? titleText : "");
}

// The same null test picks the dialog ID and the titled flag. The two have to agree, since SetUp
// fills item 17 whenever titled is set.
ColorLegendDialog::ColorLegendDialog(const char* windowTitle, ViewerColorLegendProperty* legend,
                                     ViewerColorLegendPropertyExtrasForVersion2* extras, const char* titleText)
    : AttributeDialogBase(titleText ? kColorLegendTitledDialogID : kColorLegendPlainDialogID, nullptr, nullptr,
                          kChartInstanceMode),
      edited(legend), editedExtras(extras), titled(titleText != nullptr)
{
    SetUp(windowTitle, titleText);
}

ColorLegendDialog::~ColorLegendDialog() = default;

void ColorLegendDialog::SetUp(const char* windowTitle, const char* titleText)
{
    if (edited) working = *edited;
    else InitViewerColorLegendProperty(&working);
    if (editedExtras) workingExtras = *editedExtras;
    else InitViewerColorLegendPropertyExtrasForVersion2(&workingExtras);
    // Taken before the steps below fill in defaults or limit the length, so that Cancel hands back
    // the values as they came in.
    opening = working;
    openingExtras = workingExtras;
    if (titled) CopyTextWithinSize(openingTitle, sizeof openingTitle, titleText ? titleText : "");
    // Without a dialog the copies are still filled. The Fillin methods test dialogRecord as well
    // and then leave their targets alone.
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    if (windowTitle) SetWTitle_Try_To_ConvertToSystemScript(platformWindow, windowTitle);
    // The slots point into working, which is why FillinLegendProperty has no step that reads
    // colours back.
    const struct {
        short item;
        RGBColor* slot;
    } swatches[] = {{kColourFrameColour, &working.frameColour},
                    {kColourFillColour, &working.fillColour},
                    {kColourLabelColour, &working.labelColour},
                    {kColourTitleColour, &working.titleColour},
                    {kColourOutlineColour, &working.swatchOutlineColour}};
    // All five buttons are looked up before the first is added, so a missing one ends set-up with
    // none added and no field loaded.
    for (const auto& s : swatches)
        if (!UDialogUtils::GetItemControlHandle(dialogRecord, s.item)) {
            SendCharMessage("@ cl 1");
            return;
        }
    for (const auto& s : swatches) AddColourButton({s.item, s.slot, nullptr});
    PaintColourButtons();
    if (titled) {
        SetFieldText(kColourTitleText, openingTitle);
        AddStyledField({kColourTitleText, nullptr});   // the text reaches the viewer through the getters only
    }

    UDialogUtils::SetPopupMenuItemMenuSelect(
        dialogRecord, kColourFrameThickness, static_cast<int16_t>(ThicknessPopupItem(GetFrameLineThicknessCL(&working))));
    // The record stores the opposite of what the box shows: noSwatchOutlines 0 checks it.
    // FillinLegendProperty turns it round again.
    UDialogUtils::SetItemValue(dialogRecord, kColourOutlineBox,
                               static_cast<int16_t>(workingExtras.noSwatchOutlines ? 0 : 1));
    UDialogUtils::SetItemValue(dialogRecord, kColourFrameBox, static_cast<int16_t>(working.drawFrame ? 1 : 0));
    UDialogUtils::SetItemValue(dialogRecord, kColourFillBox, static_cast<int16_t>(working.fillBackground ? 1 : 0));
    UDialogUtils::SetItemValue(dialogRecord, kColourTitleBox, static_cast<int16_t>(working.showTitle ? 1 : 0));
    // EnableTheItemsOf reads the boxes themselves, so their values have to be set first.
    for (short box : {kColourOutlineBox, kColourFrameBox, kColourFillBox, kColourTitleBox}) EnableTheItemsOf(box);
    UDialogUtils::SetItemValue(dialogRecord, kColourOpenEnded,
                               static_cast<int16_t>(workingExtras.openEndedClasses ? 1 : 0));

    ShowTextPopups({kColourLabelFont, kColourLabelSize, kColourLabelStyle}, working.labelFont, working.labelSize,
                   working.labelStyle);
    ShowTextPopups({kColourTitleFont, kColourTitleSize, kColourTitleStyle}, working.titleFont, working.titleSize,
                   working.titleStyle);
    for (int i = 0; i < kLegendLevelSlots; ++i) {
        char text[kLegendLevelTextSize];
        CopyTextWithinSize(text, sizeof text, working.levelTexts[i]);
        SetFieldText(static_cast<short>(kColourFirstLevel + i), text);
    }

    // Where the ranges and classes panes come to: their first item 26 pixels below the top
    // of the level count, aligned with the level labels.
    Rect count{}, label{};
    // Measured before ShowTheKind makes its first move; later the rectangles would include the
    // shifts already made.
    UDialogUtils::GetItemRect(dialogRecord, kColourLevelCount, &count);
    UDialogUtils::GetItemRect(dialogRecord, kColourFirstLevelLabel, &label);
    const short firsts[2] = {kColourRangesFirst, kColourClassesFirst};
    for (int p = 0; p < 2; ++p) {
        Rect first{};
        UDialogUtils::GetItemRect(dialogRecord, firsts[p], &first);
        // With the level count at top 100 and the pane's first item at 300, paneDy is 174.
        // MoveThePane subtracts it, so the item lands at 126. paneDx is added instead.
        paneDy[p] = first.top - count.top - 26;
        paneDx[p] = label.left - first.left;
    }

    // A stored count of 0 shows as one level but enables none until a count is picked.
    UDialogUtils::SetPopupMenuItemMenuSelect(
        dialogRecord, kColourLevelCount, static_cast<int16_t>(std::max(1, ClampedLevelCount(working.levelCount))));
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kColourKind,
                                             static_cast<int16_t>(ColourLegendPaneKind(working.kind)));
    // Relies on the offsets just measured. As shownPane starts at 2, a stored automatic or manual
    // kind moves nothing here.
    ShowTheKind(working.kind);
    UDialogUtils::SetItemValue(dialogRecord, kColourLogRamp, static_cast<int16_t>(working.kind < 0 ? 1 : 0));

    FillTheRangesAndClasses();

    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kColourOutlineThickness,
                                             static_cast<int16_t>(ThicknessPopupItem(working.swatchOutlineWidth)));
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kColourOrientation,
                                             static_cast<int16_t>(working.orientation == 2 ? 2 : 1));
    // The viewer's record itself is kept within the range the dialog offers; Cancel still
    // gives back the value from before.
    working.lengthFactor = ColourLegendLength(working.lengthFactor);
    if (edited) edited->lengthFactor = working.lengthFactor;
    char text[64];
    realtostr(text, sizeof text, working.lengthFactor, 2);
    SetFieldText(kColourLength, text);
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kColourNumberFormat,
                                             static_cast<int16_t>(workingExtras.numberFormat == 1 ? 1 : 2));
    // The popup counts from 1 and the decimals from 0: no decimals selects item 1, while a stored
    // 12 is limited to 10 and selects item 11.
    UDialogUtils::SetPopupMenuItemMenuSelect(
        dialogRecord, kColourDecimals,
        static_cast<int16_t>(std::clamp<int32_t>(workingExtras.decimals, 0, kColourMaximumDecimals) + 1));
}

// Replaces undefined limits by the data's limits or, failing those, by the ends of the bar, then
// shows the results. The defaults go into workingExtras and so reach the viewer on OK;
// openingExtras keeps the undefined values for Cancel.
void ColorLegendDialog::FillTheRangesAndClasses()
{
    ViewerColorLegendPropertyExtrasForVersion2& x = workingExtras;
    // An undefined start counts as a range never set, so all five values are replaced together.
    // Data from 10 to 50 gives labels from 10 to 50 in steps of 10.
    if (!ColourLegendDefined(x.rangeMinimum)) {
        const bool data = ColourLegendDefined(x.dataMinimum);
        const double lo = data ? x.dataMinimum : working.barStart, hi = data ? x.dataMaximum : working.barEnd;
        x.rangeMinimum = x.firstLabel = lo;
        x.rangeMaximum = x.lastLabel = hi;
        x.labelStep = (hi - lo) * 0.25;
    }
    // With a start already defined, single gaps are closed one by one. rangeMaximum has to come
    // before lastLabel, which borrows it.
    if (!ColourLegendDefined(x.firstLabel)) x.firstLabel = x.rangeMinimum;
    if (!ColourLegendDefined(x.rangeMaximum)) x.rangeMaximum = working.barEnd;
    if (!ColourLegendDefined(x.lastLabel)) x.lastLabel = x.rangeMaximum;
    const double ranges[5] = {x.rangeMinimum, x.firstLabel, x.labelStep, x.lastLabel, x.rangeMaximum};
    char text[kRealToStrMaximum];
    // A value that is still undefined leaves its field untouched instead of showing the marker as
    // a number.
    for (int k = 0; k < 5; ++k)
        if (ColourLegendDefined(ranges[k])) {
            realtostr(text, sizeof text, ranges[k]);
            SetFieldText(static_cast<short>(kColourRangeMinimum + k), text);
        }
    if (!ColourLegendDefined(x.classStart)) {
        if (ColourLegendDefined(x.dataMinimum) && ColourLegendDefined(x.dataMaximum)) {
            x.classStart = x.dataMinimum;
            // A quarter of the span: data from 0 to 20 gives a start of 0 and a width of 5.
            x.classWidth = (x.dataMaximum - x.dataMinimum) * 0.25;
        } else {
            x.classStart = working.barStart;
            x.classWidth = (working.barEnd - working.barStart) * 0.25;
        }
    }
    const struct {
        short item;
        double value;
    } classes[] = {{kColourClassStart, x.classStart}, {kColourClassWidth, x.classWidth}};
    for (const auto& c : classes)
        if (ColourLegendDefined(c.value)) {
            realtostr(text, sizeof text, c.value);
            SetFieldText(c.item, text);
        }
    SetFieldText(kColourColumns, std::to_string(x.columns));
    UDialogUtils::SetItemValue(dialogRecord, kColourRowWise, static_cast<int16_t>(x.rowWiseOrder ? 1 : 0));
}

void ColorLegendDialog::EnableTheItemsOf(short box)
{
    std::vector<short> items;
    switch (box) {
    case kColourFrameBox: items = {4, 5, 6, 7}; break;
    case kColourFillBox: items = {9, 10}; break;
    case kColourTitleBox:
        items = {18, 19, 20, 21};
        // Only the titled form fills and reads item 17, so the plain form leaves it out.
        if (titled) items.push_back(kColourTitleText);
        break;
    case kColourOutlineBox: items = {50, 51, 52, 53}; break;
    default: return;
    }
    const bool on = UDialogUtils::GetItemValue(dialogRecord, box) != 0;
    for (short item : items) UDialogUtils::EnableDialogItem(dialogRecord, item, on);
}

// direction is +1 to bring a pane in and -1 to send it away. The moves are relative, so two calls
// in the same direction would shift the pane twice; ShowTheKind keeps them paired.
void ColorLegendDialog::MoveThePane(int pane, int direction)
{
    std::vector<uint8_t> items = ColourLegendPaneItems(pane);
    const int count = static_cast<int>(items.size());
    if (pane == kManualLevels) {
        // The manual pane shows where the resource keeps it; it makes way to the right.
        MovePaneControls(0, -direction * kColorLegendManualPaneShift, 0, items.data(), count, count);
        return;
    }
    const int p = pane == kRanges ? 0 : 1;
    MovePaneControls(0, direction * paneDx[p], -direction * paneDy[p], items.data(), count, count);
}

void ColorLegendDialog::EnableTheLevels()
{
    // Zero for the other kinds, which disables every level. This reads working.kind, not the
    // argument of ShowTheKind, so callers store the kind before showing it.
    const int inUse = ColourLegendPaneKind(working.kind) == kManualLevels ? ClampedLevelCount(working.levelCount) : 0;
    for (int i = 0; i < kLegendLevelSlots; ++i) {
        // With 3 levels in use, texts 25 to 27 and labels 35 to 37 are enabled and the rest are
        // disabled.
        UDialogUtils::EnableDialogItem(dialogRecord, static_cast<short>(kColourFirstLevel + i), i < inUse);
        UDialogUtils::EnableDialogItem(dialogRecord, static_cast<short>(kColourFirstLevelLabel + i), i < inUse);
    }
}

void ColorLegendDialog::ShowTheKind(int32_t kind)
{
    const int kindShown = ColourLegendPaneKind(kind);
    const int pane = kindShown == 1 ? kManualLevels : kindShown;
    // Skipped when the pane stays the same, as between automatic and manual, where a further
    // relative move would push it out of place.
    if (pane != shownPane) {
        MoveThePane(shownPane, -1);
        MoveThePane(pane, +1);
        shownPane = pane;
    }
    auto enable = [&](short from, short to, bool on) {
        for (short i = from; i <= to; ++i) UDialogUtils::EnableDialogItem(dialogRecord, i, on);
    };
    UDialogUtils::EnableDialogItem(dialogRecord, kColourLevelCount, kindShown == kManualLevels);
    EnableTheLevels();
    enable(57, 66, kindShown == kRanges);
    enable(67, 73, kindShown == kClasses);
    UDialogUtils::EnableDialogItem(dialogRecord, kColourKindLabel, kindShown != 1);
    UDialogUtils::EnableDialogItem(dialogRecord, kColourLogRamp, kindShown == kManualLevels && rampPermitted);
}

// The value is kept for ShowTheKind, which consults it whenever a kind is shown. A nonzero value
// does not enable item 56 here, because that also depends on the kind being manual.
void ColorLegendDialog::PermitColorRamp(int permitted)
{
    rampPermitted = permitted;
    if (!permitted && dialogRecord) UDialogUtils::EnableDialogItem(dialogRecord, kColourLogRamp, false);
}

int ColorLegendDialog::ApplyItemHit(short item)
{
    if (!dialogRecord) return 0;
    switch (item) {
    case kColourFrameBox:
    case kColourFillBox:
    case kColourTitleBox:
    case kColourOutlineBox:
        UDialogUtils::ToggleCheckBox(dialogRecord, item);
        EnableTheItemsOf(item);
        break;
    case kColourKind: {
        const int32_t k = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kColourKind);
        // The ramp box gives the sign even while it is disabled. Picking ranges with the box
        // checked stores -3, which still shows the ranges pane, and going back to manual keeps the
        // ramp.
        working.kind = UDialogUtils::GetItemValue(dialogRecord, kColourLogRamp) ? -k : k;
        ShowTheKind(working.kind);
        break;
    }
    case kColourLevelCount:
        // FillinLegendProperty does not read this popup, so a stored count of 0 survives OK unless
        // a count is picked here.
        working.levelCount = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kColourLevelCount);
        EnableTheLevels();
        break;
    case kColourLogRamp: {
        const int on = UDialogUtils::ToggleCheckBox(dialogRecord, item);
        // The sign changes only where it disagrees with the box: checking turns 2 into -2 and
        // leaves -2 alone. A kind of 0 has no sign and stays 0.
        if ((on && working.kind > 0) || (!on && working.kind < 0)) working.kind = -working.kind;
        break;
    }
    case kColourRowWise: UDialogUtils::ToggleCheckBox(dialogRecord, item); break;
    case kColourNumberFormat:
    // A hit on either popup marks the format as the legend's own; the chosen values are read
    // later, in FillinLegendProperty.
    case kColourDecimals: workingExtras.ownNumberFormat = 1; break;
    case kColourOpenEnded:
        workingExtras.openEndedClasses = UDialogUtils::ToggleCheckBox(dialogRecord, item) ? 1 : 0;
        break;
    default: break;
    }
    return item;
}

// The Text menu follows item 17 in the titled form only.
void ColorLegendDialog::HandleSelections()
{
    if (titled) AttributeDialogBase::HandleSelections();
}

void ColorLegendDialog::DoFontStyle(BXFontStyle style, int scriptKind)
{
    if (titled) AttributeDialogBase::DoFontStyle(style, scriptKind);
}

// Brings the working copies up to date from the controls, then copies both out. It needs the
// dialog and both targets, otherwise nothing changes. The opening copies are not touched, so
// Cancel after Apply still gives back the first values.
void ColorLegendDialog::FillinLegendProperty(ViewerColorLegendProperty* legend,
                                             ViewerColorLegendPropertyExtrasForVersion2* extras)
{
    if (!dialogRecord || !legend || !extras) return;
    auto popUp = [&](short item) { return UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, item); };
    auto checked = [&](short item) { return UDialogUtils::GetItemValue(dialogRecord, item) ? 1 : 0; };
    workingExtras.numberFormat = popUp(kColourNumberFormat);
    // Undoes the shift made in SetUp: item 1 is 0 decimals, item 11 is 10.
    workingExtras.decimals = popUp(kColourDecimals) - 1;
    SetFrameLineThicknessCL(&working, ThicknessFromPopupItem(popUp(kColourFrameThickness)));
    working.drawFrame = checked(kColourFrameBox);
    working.fillBackground = checked(kColourFillBox);
    working.orientation = popUp(kColourOrientation);
    working.showTitle = checked(kColourTitleBox);
    ReadTextPopups({kColourLabelFont, kColourLabelSize, kColourLabelStyle}, working.labelFont,
                   sizeof working.labelFont, &working.labelSize, &working.labelStyle);
    ReadTextPopups({kColourTitleFont, kColourTitleSize, kColourTitleStyle}, working.titleFont,
                   sizeof working.titleFont, &working.titleSize, &working.titleStyle);
    working.swatchOutlineWidth = ThicknessFromPopupItem(popUp(kColourOutlineThickness));
    workingExtras.noSwatchOutlines = checked(kColourOutlineBox) ? 0 : 1;
    // Reads every slot, including disabled ones, so texts beyond the level count are kept. A text
    // longer than its slot is cut.
    for (int i = 0; i < kLegendLevelSlots; ++i)
        CopyTextWithinSize(working.levelTexts[i], kLegendLevelTextSize,
                           FieldText(static_cast<short>(kColourFirstLevel + i)).c_str());
    working.lengthFactor = ColourLegendLength(strtoreal(FieldText(kColourLength).c_str()));
    // The order follows items 62 to 66, so k picks both field and target: k = 2 reads item 64 into
    // labelStep. It has to match the array in FillTheRangesAndClasses.
    double* ranges[5] = {&workingExtras.rangeMinimum, &workingExtras.firstLabel, &workingExtras.labelStep,
                         &workingExtras.lastLabel, &workingExtras.rangeMaximum};
    for (int k = 0; k < 5; ++k) *ranges[k] = strtoreal(FieldText(static_cast<short>(kColourRangeMinimum + k)).c_str());
    workingExtras.rowWiseOrder = checked(kColourRowWise);
    // The classes table divides by the columns.
    workingExtras.columns = std::max(1, strtoint(FieldText(kColourColumns).c_str()));
    workingExtras.classStart = strtoreal(FieldText(kColourClassStart).c_str());
    workingExtras.classWidth = strtoreal(FieldText(kColourClassWidth).c_str());
    *legend = working;
    *extras = workingExtras;
}

void ColorLegendDialog::FillinLegendProperty(ViewerColorLegendProperty* legend, char* titleText,
                                             ViewerColorLegendPropertyExtrasForVersion2* extras)
{
    // The title is copied even if a record pointer is null and the call below then does nothing.
    // The buffer must hold kLegendTitleSize bytes.
    if (dialogRecord && titleText) CopyTextWithinSize(titleText, kLegendTitleSize, FieldText(kColourTitleText).c_str());
    FillinLegendProperty(legend, extras);
}

void ColorLegendDialog::FillinLegendPropertyCancel(ViewerColorLegendProperty* legend,
                                                   ViewerColorLegendPropertyExtrasForVersion2* extras)
{
    if (!dialogRecord) return;
    // Each target may be null on its own here, whereas FillinLegendProperty wants both.
    if (legend) *legend = opening;
    if (extras) *extras = openingExtras;
}

void ColorLegendDialog::FillinLegendPropertyCancel(ViewerColorLegendProperty* legend, char* titleText,
                                                   ViewerColorLegendPropertyExtrasForVersion2* extras)
{
    if (dialogRecord && titleText) CopyTextWithinSize(titleText, kLegendTitleSize, openingTitle);
    FillinLegendPropertyCancel(legend, extras);
}
