// The mosaic axis dialog: construction, panes, the install of an axis into the controls, the
// enabling rules with the run-time date and time controls, the item hits that write the
// controls into the clone, and the check at OK.
#include "dialogs/axes2d/Axis2DDialogNewMosaicDiagramMachO.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "app/window/PortAndKindScopes.h"
#include "dialogs/axes2d/Axis2DRangeFields.h"
#include "dialogs/axes2d/Axis2DSharedItems.h"
#include "dialogs/common/AxisRangeTexts.h"
#include "dialogs/common/PopupCodings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/LabelFormat.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/System.h"
#include "platform/dialogs/Dialogs.h"

#include <cmath>
#include <cstring>

namespace {

// The popup's entry is the record index plus one, and the indices run lower X, left Y, upper X,
// right Y. Entry 3 therefore shows index 2, the upper X-axis.
constexpr int16_t kMosaicAxisSelector = 116;
// This item joins the bottom row only in kDefaultsWithRetainMode and is hidden when the dialog
// edits a single chart.
constexpr int16_t kMosaicRetainItem = 184;
// The group box that frames the date and time controls. They are inserted straight after it as
// items 112, 113 and 114, so those three numbers depend on this one.
constexpr int16_t kMosaicDateGroup = 111;
constexpr int16_t kMosaicAnchor = 10;

// The rows of the check at OK, in the order the axes are checked.
constexpr AxisVerdictLines kMosaicVerdicts[4] = {
    {2, -2, "Please correct the defined minimum/maximum values for the upper X-axis.",
     "You must change it's value for the upper X-axis.",
     "X minimum value is out of range (<= 0.0) for a logarithmic scale !",
     "You must change it to a value > 0 for the upper X-axis if you need the log scale."},
    {3, -3, "Please correct the defined minimum/maximum values for the Right Y-axis.",
     "You must change it's value for the Right Y-axis.",
     "Y minimu value is out of range (<= 0.0) for a logarithmic scale !",
     "You must change it to a value > 0 for the right Y-axis if you need the log scale."},
    {0, 0, "Please correct the defined minimum/maximum values for the Lower X-axis.",
     "You must change it's value for the Lower X-axis.",
     "X minimum value is out of range (<= 0.0) for a logarithmic scale !",
     "You must change it to a value > 0 for the lower X-axis if you need the log scale."},
    {1, -1, "Please correct the defined minimum/maximum values for the Left Y-axis.",
     "You must change it's value for the Left Y-axis.",
     "Y minimum value is out of range (<= 0.0) for a logarithmic scale !",
     "You must change it to a value > 0 for the left Y-axis if you need the log scale."},
};

// What the range fields are called when their text cannot be read.
const char* MosaicRangeFieldName(short item)
{
    // ApplyRangeField asks for items 12, 13, 14 and 127, so the default row serves item 127.
    switch (item) {
    case 12: return "The maximum cannot be read.";
    case 13: return "The minimum cannot be read.";
    case 14: return "The step cannot be read.";
    default: return "The fixed axis position cannot be read.";
    }
}
constexpr const char* kMosaicUnreadableExplanation = "Correct the value of the axis shown before you go on.";

// Tells whether the label angle permits the alternate label position. The X axes, indices 0 and 2,
// need exactly 0 degrees, and the Y axes need 90 or -90. An angle of 90 is thus accepted on index
// 1 and refused on index 2.
bool MosaicAngleSuitsAxis(int index, int angle)
{
    return (index == 0 || index == 2) ? angle == 0 : (angle == 90 || angle == -90);
}

} // namespace

// Gives the pane layout for a dialog id. Both dialogs use the same item lists and differ only in
// the id stored in the table; an id other than 1622 gets the chart's table.
const Axis2DPaneTable& MosaicAxisDialogPanes(short dialogID)
{
    // The six buttons, six item lists and six heights stand in the same order, so a new pane needs
    // an entry in each. Box 111 and items 112 to 114 belong to the third list, which is why
    // controls built at run time under those numbers travel with their pane.
    auto make = [](short id) {
        return Axis2DPaneTable{
            id,
            {145, 146, 142, 143, 144, 158},
            {{8, 16, 12, 15, 13, 147, 17, 148, 18, 11, 14, 132, 136, 133, 115},
             {43, 46, 47, 48, 49, 56, 50, 79, 59, 60, 62, 64, 51, 61, 58, 75, 96, 78, 52, 53,
              54, 57, 55, 150, 65, 66, 67, 77, 69, 76, 70, 72, 73, 74, 71, 68, 182, 181, 44, 183},
             {80, 81, 85, 82, 83, 84, 90, 91, 92, 97, 95, 93, 94, 86, 87, 88, 89, 111, 37, 112, 113, 114, 124, 154,
              131, 155},
             {19, 120, 118, 119, 151, 117, 20, 22, 23, 24, 30, 29, 32, 38, 39, 33, 152, 9, 21, 25, 26, 27, 36, 28, 31,
              34, 40, 42, 35, 153, 128, 126, 129, 127, 121},
             {63, 130, 123, 125, 98, 99, 105, 103, 106, 100, 102, 107, 104, 108, 101, 178, 179, 180},
             {160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 4}},
            {0, 72, 161, 103, -44, -44},
            0,
            {},
            {},
            {1, 2, 110, 134, 135},
        };
    };
    // Both tables are built once and live until the program ends, so callers may hold the returned
    // reference.
    static const Axis2DPaneTable chart = make(1602);
    static const Axis2DPaneTable defaults = make(1622);
    return dialogID == 1622 ? defaults : chart;
}

// ---- construction ------------------------------------------------------------------------------------

Axis2DDialogNewMosaicDiagramMachO::Axis2DDialogNewMosaicDiagramMachO(short dialogID, BaseWindow* parent,
                                                                     const char* title, int mode_)
    : AttributeDialogBase(dialogID, parent, title,
                          mode_ == 2 ? kDefaultsWithRetainMode : (mode_ == 1 ? kDefaultsMode : kChartInstanceMode))
{
    // Every colour slot but the shadow's starts black; the install fills them all.
    colours[5] = {0, 0, 0};
    // Without a dialog there are no controls to set up. The object still exists, and
    // InstallAxisObject makes the same test and answers 0.
    if (!GetfDialogPtr()) return;
    PortScope portScope(windowPort);
    const Axis2DPaneTable& t = MosaicAxisDialogPanes(dialogID);
    // A copy, because the table is shared by every dialog of this kind and the retain item must be
    // added for this one alone.
    std::vector<int16_t> bottom = t.bottomRow;
    if (mode == kDefaultsWithRetainMode) bottom.push_back(kMosaicRetainItem);
    SetUpPanes(t.buttons, t.panes, t.heights, kMosaicAnchor, t.shownInPlace, bottom, 12);
    if (mode != kChartInstanceMode) SetRetainOverridesItem(kMosaicRetainItem);
    else HideDialogItem(dialogRecord, kMosaicRetainItem);
    GiveFontPopupItsOwnMenu(47);
    GiveFontPopupItsOwnMenu(52);

    // The handlers are registered before an axis is installed, so each tests current when it runs
    // instead of relying on the order of calls.
    AddSliderGroup({125, 123, true, [this](int v) { if (current) current->SetAxisOffset(static_cast<short>(v)); }});
    // The address of current is passed, not its value: the pointer changes with every install, and
    // a copy taken here would go stale.
    AddAxisOffsetSliderGroups(
        [this](int16_t field, int16_t slider, auto write) { AddSliderGroup({field, slider, true, write}); }, &current);
    AddSliderGroup({83, 84, false, [this](int v) { ApplyDecimals(v); }});
    // The field and the wheel give the angle as it is; only the slider's drag snaps.
    AddSliderGroup({61, 51, true, [this](int v) { ApplyLabelAngle(v); }, SnapAxisLabelAngle});
    AddSliderGroup({68, 71, true, [this](int v) { if (current) current->SetShadowTransparency(v); }});

    // Each handler reads its colour slot when it runs, so the slot must hold the new colour by
    // then. Some slots serve two buttons on different panes, and the handlers decide how far a
    // change reaches: the shown axis, its pair or all four.
    AddColourButton({119, &colours[0], [this] { if (current) current->SetAxisColor(&colours[0]); }});
    AddColourButton({33, &colours[1], [this] { if (current) current->SetMajorColor(&colours[1]); }});
    AddColourButton({35, &colours[2], [this] { OnShownAndTwin([this](AxisPropertyItem* a) { a->SetMinorColor(&colours[2]); }); }});
    AddColourButton({56, &colours[3], [this] { if (current) current->SetTitleColor(&colours[3]); }});
    AddColourButton({57, &colours[4], [this] { if (current) current->SetLabelColor(&colours[4]); }});
    AddColourButton({76, &colours[5], [this] { if (current) current->SetShadowColor(&colours[5]); }});
    // Shares slot 0 with button 119, so both buttons stand for the one axis colour.
    AddColourButton({163, &colours[0], [this] { if (current) current->SetAxisColor(&colours[0]); }});
    // Uses the same slot as button 35 but writes to all four axes, where button 35 stops at the
    // shown axis and its twin.
    AddColourButton({166, &colours[2], [this] { OnAllFour([this](AxisPropertyItem* a) { a->SetMinorColor(&colours[2]); }); }});
    AddColourButton({169, &colours[6], [this] { OnAllFour([this](AxisPropertyItem* a) { a->SetLargerFillColor(&colours[6]); }); }});
    AddColourButton({171, &colours[7], [this] { OnAllFour([this](AxisPropertyItem* a) { a->SetSmallerFillColor(&colours[7]); }); }});

    AddStyledField({45, [this](const char* text) {
                        // A title belongs to one chart, so text typed in a defaults dialog is not
                        // written to the axis.
                        if (!current || mode != kChartInstanceMode) return;
                        current->SetAxisTitle(const_cast<char*>(text));
                    }});
    AddStyledField({92, [this](const char* text) { if (current) current->SetAxisLabelPrefix(const_cast<char*>(text)); }});
    AddStyledField({94, [this](const char* text) { if (current) current->SetAxisLabelSuffix(const_cast<char*>(text)); }});
    SetPasteList({125, 105, 106, 107, 108, 83, 61, 68, 13, 12, 14, 45});
    SetTransparencySlider(157);
    IgnoreInputWhileAnimating(true);

    // The third scale starts switched off. CheckAndDisableAsAppropriate turns it on again when
    // thirdScaleAllowed covers the direction of the axis shown.
    if (ControlRef scale = UDialogUtils::GetItemControlHandle(dialogRecord, 136))
        if (MenuRef menu = GetControlPopupMenuHandle(scale)) DisableMenuItem(menu, 3);
    ApplicationControlFonts* app = TheApplicationControlFonts();
    // Without the application's control fonts the dialog keeps its plain selector font and has no
    // icons on these buttons, but otherwise works the same.
    if (app) {
        if (ControlRef selector = UDialogUtils::GetItemControlHandle(dialogRecord, kMosaicAxisSelector))
            app->SetControlFont(selector, 2);
        for (auto [item, icon] : {std::pair<int16_t, int>{144, 116}, {146, 114}, {158, 115}})
            PutViewerIconOnPaneButton(dialogRecord, item, icon);
    }
    // The dialog opens on the titles and labels, sliding open at twice the pane speed.
    SetAnimationStep(24);
    SwitchToPane(1);
    // Later pane switches return to the step of 12 that SetUpPanes was given.
    SetAnimationStep(12);
}

// The dialog id and the mode are separate choices: this form always takes layout 1622, and mode_
// picks the behaviour. 1 gives the defaults, 2 the defaults with the retain item, and other values
// the chart-instance rules.
Axis2DDialogNewMosaicDiagramMachO::Axis2DDialogNewMosaicDiagramMachO(BaseWindow* parent, char* title, int mode_)
    : Axis2DDialogNewMosaicDiagramMachO(1622, parent, title, mode_)
{
}

// The chart form fixes both choices: layout 1602 and mode 0, which becomes kChartInstanceMode.
Axis2DDialogNewMosaicDiagramMachO::Axis2DDialogNewMosaicDiagramMachO(BaseWindow* parent, char* title)
    : Axis2DDialogNewMosaicDiagramMachO(1602, parent, title, 0)
{
}

// The dialog owns the clone it edits. Since current points into that clone, it is dead from here
// on too.
Axis2DDialogNewMosaicDiagramMachO::~Axis2DDialogNewMosaicDiagramMachO() { delete edited; }

void Axis2DDialogNewMosaicDiagramMachO::DeleteStuffWhichNeedsToBeDisposedAfterTheStupidDialogStructureHasBeenDisposed()
{
    // The window disposed every control it held, the date controls with them.
    for (ControlRef& c : dateControls) c = nullptr;
}

// ---- the axes changed together -------------------------------------------------------------------------

AxisPropertyItem* Axis2DDialogNewMosaicDiagramMachO::Twin() const
{
    // With no clone or no axis chosen there is no twin, and callers then write to the shown axis
    // alone.
    if (!edited || currentIndex < 0) return nullptr;
    // Opposite axes lie two places apart in the record, so the step wraps round: index 1 gives 3,
    // and index 3 gives 5 % 4 = 1.
    return AxisOfRecordIndex(edited, (currentIndex + 2) % 4);
}

// Keeps a pair of opposite axes alike by running the same write on both, the shown axis first. The
// write must therefore carry its values with it and not read them back from the controls of one
// axis.
void Axis2DDialogNewMosaicDiagramMachO::OnShownAndTwin(const std::function<void(AxisPropertyItem*)>& write)
{
    if (!current) return;
    write(current);
    if (AxisPropertyItem* twin = Twin()) write(twin);
}

// The shown axis is among the four, so callers need no separate write for it. An axis that cannot
// be found is passed over.
void Axis2DDialogNewMosaicDiagramMachO::OnAllFour(const std::function<void(AxisPropertyItem*)>& write)
{
    for (int i = 0; i < 4; ++i)
        if (AxisPropertyItem* a = AxisOfRecordIndex(edited, i)) write(a);
}

// ---- install -----------------------------------------------------------------------------------------

int Axis2DDialogNewMosaicDiagramMachO::InstallAxisObject(AxisProperty* record, int which)
{
    if (!GetfDialogPtr()) return 0;
    // A negative index means a switch of axis within the clone already held: -8 becomes 2. The
    // record passed in is then ignored, so edits made to the other axes survive the switch.
    if (which < 0) {
        which += 10;
        record = edited;
    } else {
        // This dialog takes only a record with all four axes.
        if (!edited && (!record || !record->GetLowerXAxis() || !record->GetLeftYAxis() || !record->GetUpperXAxis() ||
                        !record->GetRightYAxis()))
            return 0;
        // The dialog edits a clone, which keeps the caller's record unchanged until
        // FillInTheModifiedAxisProperty copies the axes back.
        AxisProperty* clone = CloneForTheFirstInstall(edited, record, true);
        if (!clone) return 0;
        // Both names now point at the clone, so the axis looked up next is the editable one and
        // not the caller's.
        edited = record = clone;
    }
    AxisPropertyItem* shown = AxisOfRecordIndex(record, which);
    // current and currentIndex change only after the axis has been found, so an index without an
    // axis leaves the former one in place.
    if (!shown) return 0;
    current = shown;
    currentIndex = which;
    return FillTheControls();
}

void Axis2DDialogNewMosaicDiagramMachO::FillTheRangeTexts()
{
    if (!current || mode != kChartInstanceMode) return;
    // A field's bit is its item number & 15, which gives 12, 13 and 14 for the range fields and 15
    // for item 127. Bit 15 is kept because this method does not rewrite the fixed position, so
    // text typed there still has to be committed.
    typedFields &= 1u << 15;   // the range texts are the axis's again
    VariableFormatRec* f = current->GetPointerToVarFormat();
    char text[256] = {};
    if (f->kind == kMenuDate) {
        const bool extended = IsDateFormatExtendedDateFormat(f);
        // The maximum and the minimum take the same route, so both fields always show the same
        // date form.
        for (auto [item, value] : {std::pair<int16_t, double>{12, current->GetMax()}, {13, current->GetMin()}}) {
            if (extended)
                ExtendedDateRangeFieldText(value,
                                           TheGlobalApplicationClass ? TheApplicationDates()->GetDateTimeObject()
                                                                     : nullptr,
                                           current->GetExtendedDateFormatState(),
                                           current->GetPointerToCustomFormatStringForNewDateFormat(), text, sizeof text);
            else
                SystemDateRangeFieldText(value, static_cast<int>(current->GetMacOSDateDateForm()), text, sizeof text);
            SetFieldText(item, text);
        }
        if (extended) {
            // With extended dates, item 14 shows how many intervals lie between the limits, not
            // the length of one step.
            SetFieldText(14, std::to_string(ExtendedDateIntervalCount(current->GetMin(), current->GetMax(),
                                                                        current->GetStep())));
            // Items 112 and 114 are a format popup and a pattern field only while the extended
            // controls are built. For the other kinds they are different controls, and writing
            // these values into them would be wrong.
            if (dateControlsKind == kExtendedDateControls) {
                UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, 112,
                                                         static_cast<int16_t>(current->GetExtendedDateFormatState()));
                SetFieldText(114, current->GetPointerToCustomFormatStringForNewDateFormat());
            }
        } else {
            IntervalText(current->GetStep(), IntervalKind::kDate, text, sizeof text);
            SetFieldText(14, text);
        }
        return;
    }
    if (f->kind == kMenuTime) {
        TimeRangeFieldText(current->GetMax(), text, sizeof text);
        SetFieldText(12, text);
        TimeRangeFieldText(current->GetMin(), text, sizeof text);
        SetFieldText(13, text);
        IntervalText(current->GetStep(), IntervalKind::kTime, text, sizeof text);
        SetFieldText(14, text);
        return;
    }
    // Each limit is shown together with its stop or start, the counterpart of the "a;b" form that
    // ApplyRangeField reads back. The step is a single number.
    SetFieldText(12, AxisRangeLimitText(current->GetMax(), current->GetMaxStop()));
    SetFieldText(13, AxisRangeLimitText(current->GetMin(), current->GetMinStart()));
    SetFieldText(14, AxisRangeNumberText(current->GetStep()));
}

int Axis2DDialogNewMosaicDiagramMachO::FillTheControls()
{
    // The fields are about to show this axis's own values, so nothing typed earlier may be
    // committed to it.
    typedFields = 0;
    DialogRef d = dialogRecord;
    AxisPropertyItem* a = current;
    if (!d || !a) return 0;
    DialogKindScope kindScope(GetWindowPtr());
    PortScope portScope(windowPort);
    // Turns 0 when a popup is missing or the fonts cannot be selected. Filling goes on regardless,
    // so the caller learns of the failure while the remaining controls still match the axis.
    int filled = 1;
    auto popup = [d, &filled](int16_t item, int entry) {
        if (!UDialogUtils::GetItemControlHandle(d, item)) {
            SendCharMessage("Axisdia get COntrol kAxis2d_Mosaic_MachO_", item);
            filled = 0;
            return;
        }
        // Popup entries count from one; zero or less leaves the present choice alone.
        if (entry > 0) UDialogUtils::SetPopupMenuItemMenuSelect(d, item, static_cast<int16_t>(entry));
    };
    // The numbers set to zero take these items away from the shared code, since this dialog fills
    // them itself and writes them to more than the shown axis.
    Axis2DSharedItemNumbers shared;
    shared.antialias = 0;        // all four axes (below)
    shared.majorThickness = 0;   // with the twin
    shared.minorThickness = 0;
    FillSharedAxisAttributeControls(d, a, shared);
    UDialogUtils::SetItemValue(d, 121, a->GetAxisAntialiasState() ? 1 : 0);
    // The major tick thickness appears on two panes, so both popups must be set together.
    for (int16_t item : {32, 165}) popup(item, ThicknessPopupItem(a->GetMajorTagPenthickness()));
    popup(34, ThicknessPopupItem(a->GetMinorTagPenThickness()));
    popup(162, ThicknessPopupItem(a->GetMajorPenthickness()));
    popup(kMosaicAxisSelector, currentIndex + 1);
    popup(136, ScalePopupItem(a->GetTheScaleType()));
    popup(115, DirectionPopupItem(a->IsAxisReversed()));
    popup(126, a->GetMainAxisType());
    // Numeric formats count from zero and popup entries from one. Item 85's hit takes the one off
    // again.
    popup(85, GetNumericFormatFromVariableFormatRec(a->GetPointerToVarFormat()) + 1);

    if (mode == kChartInstanceMode) {
        FillTheRangeTexts();
        const char* title = a->GetPointerToTitle();
        SetFieldText(45, title ? title : "");
        SetFieldText(127, AxisRangeNumberText(a->GetAxisFixedPosition()));
    }
    // An unknown font or size is added to the dialog's own menu and chosen; the install goes on.
    if (!SelectAxisFontsAndSizes(a, 47, 52, 48, 53,
                                 [this](short item, const char* text) { return SelectPopupText(item, text); })) {
        SendCharMessage("Axisdia get pop menu");
        filled = 0;
    }
    // Only the slider is set here. Its field, 61, is brought into line in the loop at the end.
    UDialogUtils::SetItemValue(d, 51, static_cast<int16_t>(a->GetLabelAngle()));

    TakeTheAxisColours(a, colours);
    // The two fill colours use slots 6 and 7 and are fetched separately. All eight slots have to
    // be filled before the buttons are painted from them.
    a->GetLargerFillColor(&colours[6]);
    a->GetSmallerFillColor(&colours[7]);
    PaintColourButtons();

    const bool logarithmic = a->GetTheScaleType() == kLogAxisScale;
    if (logarithmic) UDialogUtils::EnableDialogItem(d, 75, false);
    else UDialogUtils::EnableDialogItem(d, 78, true);
    UDialogUtils::SetItemValue(d, 97, a->GetAxisLogLabelBehavior() ? 1 : 0);
    // The choice of logarithmic labels means something only on a logarithmic axis, but a defaults
    // dialog keeps it open because it sets values for axes of either scale.
    UDialogUtils::EnableDialogItem(d, 97, logarithmic || mode != kChartInstanceMode);
    // Decimals and step are switched off only when the axis is logarithmic and also uses
    // logarithmic labels. A logarithmic axis with ordinary labels keeps them. The hit on item 97
    // applies the same rule.
    const bool decimalsOn = !(logarithmic && a->GetAxisLogLabelBehavior());
    for (int16_t item : {83, 84, 14}) UDialogUtils::EnableDialogItem(d, item, decimalsOn);

    VariableFormatRec* f = a->GetPointerToVarFormat();
    UDialogUtils::SetItemValue(d, 84, static_cast<int16_t>(f->decimals));
    SetFieldText(83, std::to_string(f->decimals));
    UDialogUtils::EnableDialogItem(d, 86, GetNumericFormatFromVariableFormatRec(f) != 0);
    // Values other than 1 count as 0. Items 87 and 88 are the two halves of one choice, so their
    // values always add up to 1.
    scientific = a->IsUseStandardScientificFormat() == 1 ? 1 : 0;
    UDialogUtils::SetItemValue(d, 87, static_cast<int16_t>(scientific));
    UDialogUtils::SetItemValue(d, 88, static_cast<int16_t>(1 - scientific));

    const char* prefix = a->GetPointerToAxislabelPrefix();
    const char* suffix = a->GetPointerToAxislabelSuffix();
    // An empty prefix or suffix is shown as "$" or "%" as a suggestion. Nothing is written to the
    // axis here.
    SetFieldText(92, prefix && *prefix ? prefix : "$");
    SetFieldText(94, suffix && *suffix ? suffix : "%");

    UDialogUtils::SetItemValue(d, 123, static_cast<int16_t>(a->GetAxisOffset()));
    FillAxisOffsetItems(d, a, {99, 100, 102, 101});
    // This reads the angle slider and the scale popup, so it has to follow the lines that set
    // them.
    EnableAlternateLabelPosition();
    // Entries above 3 place the axis at a fixed position, and only then do the position field and
    // item 129 apply. The test reads the popup, which was set from the axis further up.
    const bool fixed = UDialogUtils::GetPopupMenuItemMenuSelect(d, 126) > 3;
    UDialogUtils::EnableDialogItem(d, 127, fixed);
    UDialogUtils::EnableDialogItem(d, 129, fixed);

    // Antialiasing and the shadow's transparency exist only where drawing is antialiased.
    BaseWindow* parent = GetParentWindow();
    // The parent window decides; without one the application does, and without either, antialiased
    // drawing is assumed.
    const int quartz = parent ? parent->ShouldWeUseQuartzForGraphics()
                              : (TheGlobalApplicationClass ? TheApplicationCommands()->ShouldWeUseQuartzForGraphics() : 1);
    for (int16_t item : {121, 70, 71, 72, 73, 74}) UDialogUtils::EnableDialogItem(d, item, quartz != 0);

    // The fields are matched to their sliders last, once the sliders hold this axis's values.
    // Decimals are not in the list because items 83 and 84 were both set directly above.
    for (auto [field, slider] : {std::pair<int16_t, int16_t>{125, 123}, {105, 99}, {106, 100}, {107, 102},
                                 {108, 101}, {61, 51}, {68, 71}})
        UDialogUtils::SynchonizeEditFieldWithSlider(d, field, slider);
    return filled;
}

int Axis2DDialogNewMosaicDiagramMachO::FillInTheModifiedAxisProperty(AxisProperty* record)
{
    // Copies out of the clone, which the dialog keeps and still deletes itself.
    return CopyTheFourAxes(record, edited);
}

// ---- the enabling rules ------------------------------------------------------------------------------

void Axis2DDialogNewMosaicDiagramMachO::SetAxisInDisableAdornmentState(int state)
{
    // Groups A to G are the older dialogs' slots: whole axis, title, scale, range, label
    // format, offsets, all.
    static_assert(int{kGroupA} == int{kOlderWholeAxis} && int{kGroupB} == int{kOlderTitle} &&
                  int{kGroupC} == int{kOlderScale} && int{kGroupD} == int{kOlderRange} &&
                  int{kGroupE} == int{kOlderLabelFormat} && int{kGroupF} == int{kOlderOffsets} &&
                  int{kGroupG} == int{kOlderAll});
    // The values tested in CheckAndDisableAsAppropriate do not overlap: 3 to 5 concern the title,
    // 6 to 8 the scale, 9 to 11 the range, 12 and 13 the number format, 14 and 15 the title
    // offset. A single number is therefore enough to tell which group it belongs to.
    StoreOlderAxisDisableValue(disable.group, state);
    CheckAndDisableAsAppropriate();
}

void Axis2DDialogNewMosaicDiagramMachO::Activate(EventRecord& event)
{
    AttributeDialogBase::Activate(event);
    // The rules run after the base class has activated the dialog, so they have the last word on
    // which items are on.
    if (GetfDialogPtr()) CheckAndDisableAsAppropriate();
}

void Axis2DDialogNewMosaicDiagramMachO::EnableTheStuff(bool on)
{
    DialogRef d = dialogRecord;
    for (int16_t item : {8, 9, 10, 11}) UDialogUtils::EnableDialogItem(d, item, on);
    // The range fields are worked only for a chart; the defaults dialogs leave them as they are.
    if (mode == kChartInstanceMode)
        for (int16_t item : {12, 13, 14}) UDialogUtils::EnableDialogItem(d, item, on);
    for (int16_t item : {21, 25, 26, 27, 31, 34, 36, 28, 37, 35, 40, 42, 126, 127, 128})
        UDialogUtils::EnableDialogItem(d, item, on);
    // The scale popup needs a second permission: linLogAllowed can keep it off while the rest of
    // the block is on.
    UDialogUtils::EnableDialogItem(d, 136, on && linLogAllowed);
}

// Runs the rules in a fixed order, and a later rule may undo an earlier one. Step 1 can switch the
// scale popup off and step 5 switch it on again, so moving a step changes the result.
void Axis2DDialogNewMosaicDiagramMachO::CheckAndDisableAsAppropriate()
{
    DialogRef d = dialogRecord;
    if (!d) return;
    const int32_t* g = disable.group;
    // The axis is taken from the selector popup, not from currentIndex, so the popup must already
    // show the right entry when this is called.
    const int selector = UDialogUtils::GetPopupMenuItemMenuSelect(d, kMosaicAxisSelector);
    const int index = selector - 1;
    const bool x = selector == 1 || selector == 3;
    const bool logarithmic = UDialogUtils::GetPopupMenuItemMenuSelect(d, 136) == 2;
    bool refill = true;
    // 1. the pair rule
    if (g[kGroupA] != kNoDisableValue) {
        // 0 switches off the X axes, 1 the Y axes, and larger values leave both on. With 1, an X
        // axis tests 1 != 0 and stays on, while a Y axis tests 1 != 1 and goes off.
        const bool on = x ? g[kGroupA] != 0 : g[kGroupA] != 1;
        EnableTheStuff(on);
        // refill decides in step 12 whether the range texts are written or blanked. A range rule
        // in step 4 replaces the answer given here.
        refill = on;
    }
    // 2. the axis type: lower X and left Y only, never on a logarithmic scale
    if (g[kGroupA] > 1) {
        const bool on = (selector == 1 || selector == 2) && !logarithmic;
        for (int16_t item : {126, 127, 128}) UDialogUtils::EnableDialogItem(d, item, on);
    }
    // 3. the title
    if (mode == kChartInstanceMode && g[kGroupB] != kNoDisableValue) {
        // 3 switches off the title and its font items on the X axes, and 4 does so on the Y axes.
        // 5 switches off only the title field and item 44, on either direction, and leaves font,
        // size and colour open.
        const bool fieldOff = g[kGroupB] == 5 || (g[kGroupB] == 3 && x) || (g[kGroupB] == 4 && !x);
        const bool restOff = (g[kGroupB] == 3 && x) || (g[kGroupB] == 4 && !x);
        for (int16_t item : {44, 45}) UDialogUtils::EnableDialogItem(d, item, !fieldOff);
        for (int16_t item : {46, 47, 48, 49, 56, 50}) UDialogUtils::EnableDialogItem(d, item, !restOff);
    }
    // 4. the range
    if (g[kGroupD] != kNoDisableValue) {
        // 9 concerns the X axes, 10 the Y axes and 11 both. With 10, a Y axis loses its range
        // items and an X axis gets them switched on.
        const bool off = ((g[kGroupD] == 9 || g[kGroupD] == 11) && x) || ((g[kGroupD] == 10 || g[kGroupD] == 11) && !x);
        for (int16_t item : {8, 9, 10, 11}) UDialogUtils::EnableDialogItem(d, item, !off);
        if (mode == kChartInstanceMode)
            for (int16_t item : {12, 13, 14}) UDialogUtils::EnableDialogItem(d, item, !off);
        refill = !off;
    }
    // 5. the scale
    if (g[kGroupC] != kNoDisableValue) {
        // The same pattern as the range rule: 6 for the X axes, 7 for the Y axes, 8 for both.
        const bool off = ((g[kGroupC] == 6 || g[kGroupC] == 8) && x) || ((g[kGroupC] == 7 || g[kGroupC] == 8) && !x);
        UDialogUtils::EnableDialogItem(d, 136, !off);
    }
    // 6. the number format
    const bool formatOff = (g[kGroupE] == 12 && x) || (g[kGroupE] == 13 && !x);
    if (g[kGroupE] != kNoDisableValue)
        for (int16_t item = 80; item <= 94; ++item) UDialogUtils::EnableDialogItem(d, item, !formatOff);
    // 7. the title offset
    if (g[kGroupF] != kNoDisableValue) {
        const bool off = (g[kGroupF] == 14 && x) || (g[kGroupF] == 15 && !x);
        for (int16_t item : {99, 100, 103}) UDialogUtils::EnableDialogItem(d, item, !off);
    }
    // 8. and 9. the axis shown
    if (!edited) {
        // Steps 1 to 7 have already taken effect. The remaining steps need an axis from the clone,
        // so they are left out.
        SendCharMessage("Our cop of ax NULL !");
        SysBeep(10);
        return;
    }
    AxisPropertyItem* a = AxisOfRecordIndex(edited, index);
    if (!a) return;
    // 10. the alternate label position
    EnableAlternateLabelPosition();
    // 11. the date and time controls
    if (mode == kChartInstanceMode) {
        VariableFormatRec* f = a->GetPointerToVarFormat();
        // -1 stands for an axis with plain numbers, which needs none of the date or time controls.
        int wanted = -1;
        if (f->kind == kMenuDate) wanted = IsDateFormatExtendedDateFormat(f) ? kExtendedDateControls : kMacOSDateControls;
        else if (f->kind == kMenuTime) wanted = kTimeControls;
        if (wanted >= 0) {
            // The controls are rebuilt only when their kind changes; otherwise the ones already
            // there stay, along with what they show.
            if (wanted != dateControlsKind) BuildTheDateControls(wanted);
            UDialogUtils::EnableDialogItem(d, kMosaicDateGroup, true);
            // A date or time axis does not use the plain number format, so item 80 is off whatever
            // rule 6 decided.
            UDialogUtils::EnableDialogItem(d, 80, false);
        } else {
            UDialogUtils::EnableDialogItem(d, 80, !formatOff);
        }
    }
    // 12. the range texts
    if (mode == kChartInstanceMode) {
        // This must follow the building of the date controls, because new extended controls get
        // their format and pattern from this refill. A switched-off range is shown as a single
        // space, which ApplyRangeField takes as nothing entered.
        if (refill) FillTheRangeTexts();
        else
            for (int16_t item : {12, 13, 14}) SetFieldText(item, " ");
    }
    // 13. the third scale
    if (ControlRef scale = UDialogUtils::GetItemControlHandle(d, 136))
        if (MenuRef menu = GetControlPopupMenuHandle(scale)) {
            // thirdScaleAllowed is 1 for the X axes, 2 for the Y axes and 3 for both. The menu is
            // shared by all four axes, so the row has to be set again for each one shown.
            const bool allowed = x ? (thirdScaleAllowed == 1 || thirdScaleAllowed == 3)
                                   : (thirdScaleAllowed == 2 || thirdScaleAllowed == 3);
            if (allowed) EnableMenuItem(menu, 3);
            else DisableMenuItem(menu, 3);
        }
    // 14. the fixed position
    const bool fixed = UDialogUtils::GetPopupMenuItemMenuSelect(d, 126) > 3;
    // The final state of item 127 is decided here by the axis type alone, whatever steps 1 and 2
    // did with it.
    UDialogUtils::EnableDialogItem(d, 127, fixed);
    UDialogUtils::EnableDialogItem(d, 129, fixed);
}

void Axis2DDialogNewMosaicDiagramMachO::BuildTheDateControls(int kind)
{
    DialogRef d = dialogRecord;
    WindowRef window = GetWindowPtr();
    if (!d || !window || kind < 0 || kind > 2) return;
    DialogKindScope kindScope(window);
    // The controls go with their items: the window no longer holds them.
    RemoveDialogItems(d, 112, 3, true);
    // Cleared before anything is made, so that a control that fails stays null and is skipped
    // further down instead of pointing at one already removed.
    for (ControlRef& c : dateControls) c = nullptr;
    Rect box{};
    // The positions are measured from where the box is now, so the controls land inside it even
    // after the pane has moved it.
    UDialogUtils::GetItemRect(d, kMosaicDateGroup, &box);
    const short T = box.top, L = box.left;
    ApplicationControlFonts* app = TheApplicationControlFonts();
    Rect r1{}, r2{}, r3{};
    CFStringRef empty = CFSTR(" ");
    const char* title = "";
    if (kind == kExtendedDateControls) {
        // The order is top, left, bottom, right. With the box at top 100 and left 20, the popup
        // spans 130 to 152 down and 42 to 254 across, the caption 164 to 186 down and the pattern
        // field 190 to 204.
        r1 = {static_cast<short>(T + 30), static_cast<short>(L + 22), static_cast<short>(T + 52), static_cast<short>(L + 234)};
        r2 = {static_cast<short>(r1.bottom + 12), r1.left, static_cast<short>(r1.bottom + 34), r1.right};
        r3 = {static_cast<short>(r2.bottom + 4), r1.left, static_cast<short>(r2.bottom + 18), r1.right};
        CreatePopupButtonControl(window, &r1, nullptr, 512, false, 0, teFlushLeft, 0, &dateControls[0]);
        ControlFontStyleRec style{};
        if (app) app->FillInTheControlFontStyleRec(&style, 1);
        CreateStaticTextControl(window, &r2, CFSTR("Custom Format"), &style, &dateControls[1]);
        char pattern[] = "m/d";
        // "m/d" is only the starting text; FillTheRangeTexts replaces it with the pattern stored
        // in the axis.
        if (app) app->CreateMacRomanEncodingEditiControl(pattern, window, &r3, &dateControls[2], 1);
        else CreateEditTextControl(window, &r3, CFSTR("m/d"), false, true, nullptr, &dateControls[2]);
        title = "Extended Date Format";
    } else {
        if (kind == kMacOSDateControls) {
            r1 = {static_cast<short>(T + 44), static_cast<short>(L + 38), static_cast<short>(T + 66), static_cast<short>(L + 218)};
            CreatePopupButtonControl(window, &r1, nullptr, 3403, false, 0, teFlushLeft, 0, &dateControls[0]);
            title = "Mac OS Date Format";
        } else {
            r1 = {static_cast<short>(T + 44), static_cast<short>(L + 84), static_cast<short>(T + 66), static_cast<short>(L + 244)};
            CreateCheckBoxControl(window, &r1, CFSTR("Use Seconds"), 0, true, &dateControls[0]);
            title = "Time Format";
        }
        r2 = {static_cast<short>(r1.bottom + 4), r1.left, static_cast<short>(r1.bottom + 26), r1.right};
        r3 = {static_cast<short>(r2.bottom + 2), r1.left, static_cast<short>(r2.bottom + 24), r1.right};
        // Two blank texts fill the second and third places, so each kind occupies three item
        // numbers. The removal above counts on exactly three.
        CreateStaticTextControl(window, &r2, empty, nullptr, &dateControls[1]);
        CreateStaticTextControl(window, &r3, empty, nullptr, &dateControls[2]);
    }
    if (app && dateControls[0]) app->SetControlFont(dateControls[0], 1);
    // The controls are items of the dialog after the group box; they are not embedded in
    // it, because the pane moves every item of its list, the box included, and an embedded
    // control would move twice.
    const Rect* rects[3] = {&r1, &r2, &r3};
    for (int k = 0; k < 3; ++k) {
        if (!dateControls[k]) {
            SendCharMessage("Date control not made ", k);
            continue;
        }
        // Control k goes in after item 111 + k and so becomes item 112 + k: the first is 112, the
        // second 113, the third 114.
        InsertDialogItem(d, static_cast<DialogItemIndex>(kMosaicDateGroup + k), kResourceControlDialogItem,
                         reinterpret_cast<Handle>(dateControls[k]), rects[k]);
    }
    if (ControlRef group = UDialogUtils::GetItemControlHandle(d, kMosaicDateGroup)) {
        CFStringRef text = CFStringCreateWithCString(nullptr, title, kCFStringEncodingUTF8);
        SetControlTitleWithCFString(group, text);
        // The string was created here and must be released here. The test is needed because
        // CFRelease does not accept null.
        if (text) CFRelease(text);
    }
    // Recorded only after the controls are in place, because other methods use it to decide what
    // items 112 and 114 are.
    dateControlsKind = kind;
}

// ---- item hits ---------------------------------------------------------------------------------------

void Axis2DDialogNewMosaicDiagramMachO::EnableAlternateLabelPosition()
{
    DialogRef d = dialogRecord;
    // The angle and the scale are read from the controls and not from the axis, so callers have to
    // update the slider and the popup first.
    const int angle = UDialogUtils::GetItemValue(d, 51);
    const bool logarithmic = UDialogUtils::GetPopupMenuItemMenuSelect(d, 136) == 2;
    UDialogUtils::EnableDialogItem(d, 75, MosaicAngleSuitsAxis(currentIndex, angle) && !logarithmic);
}

void Axis2DDialogNewMosaicDiagramMachO::ApplyLabelAngle(int angle)
{
    if (!current) return;
    DialogRef d = dialogRecord;
    // A logarithmic axis does not take every angle. The requested one is passed through
    // LogarithmicAxisLabelAngle, and slider and field are rewritten so that they show what the
    // axis really gets.
    if (UDialogUtils::GetPopupMenuItemMenuSelect(d, 136) == 2) {
        angle = LogarithmicAxisLabelAngle(angle);
        UDialogUtils::SetItemValue(d, 51, static_cast<int16_t>(angle));
        SetFieldText(61, std::to_string(angle));
    }
    current->SetAxisLabelFontAngle(angle);
    EnableAlternateLabelPosition();
}

void Axis2DDialogNewMosaicDiagramMachO::ApplyDecimals(int decimals)
{
    // The write goes straight into each axis's format record in the clone. The format is also
    // marked as set by the user, on both axes of the pair.
    OnShownAndTwin([decimals](AxisPropertyItem* a) {
        a->GetPointerToVarFormat()->decimals = decimals;
        a->SetVarFormatSetByUser(1);
    });
}

// Returns 1 when the text was applied or there was nothing to apply, and 0 when it could not be
// read. With report false a failure stays silent, which allows calls on half-typed text.
int Axis2DDialogNewMosaicDiagramMachO::ApplyRangeField(short item, bool report)
{
    if (!current) return 1;
    const std::string text = FieldText(item);
    // A single space is what CheckAndDisableAsAppropriate writes into switched-off fields, so it
    // must not count as an unreadable number.
    if (text.empty() || text == " ") return 1;
    AxisPropertyItem* twin = Twin();
    VariableFormatRec* f = current->GetPointerToVarFormat();
    const char* message = nullptr;
    const char* explanation = nullptr;
    if (item == 127) {
        double v = 0;
        // The fixed position is read as a plain number even on a date or time axis, so it is
        // handled before the kind is looked at.
        if (ReadNumericFieldText(text.c_str(), &v)) {
            OnShownAndTwin([v](AxisPropertyItem* a) { a->SetAxisFixedPosition(v); });
            return 1;
        }
        message = MosaicRangeFieldName(item);
        explanation = kMosaicUnreadableExplanation;
    } else if (f->kind != kMenuDate && f->kind != kMenuTime) {
        // Numbers: "a;b" gives the limit and its stop (start), on both axes of the pair.
        double limit = 0, bound = 0;
        int read = 0;
        // The step has no second value, so "a;b" is tried only for the two limits.
        if (item == 14) {
            read = ReadNumericFieldText(text.c_str(), &limit);
            if (read) OnShownAndTwin([limit](AxisPropertyItem* a) { a->SetStep(limit); });
        } else {
            read = ReadNumericRangeText(text.c_str(), nullptr, &limit, &bound) != RangeTextForm::kUnreadable;
            if (read)
                OnShownAndTwin([item, limit, bound](AxisPropertyItem* a) {
                    // With "0;5" typed into item 13, limit is 0 and bound is 5, so both axes of
                    // the pair get SetMin(0, 5).
                    if (item == 12) a->SetMax(limit, bound);
                    else a->SetMin(limit, bound);
                });
        }
        if (read) {
            // The range counts as chosen by the user only once a text has been read; an unreadable
            // one leaves the flag as it was.
            OnShownAndTwin([](AxisPropertyItem* a) { a->SetMinMaxStepDefinedByUser(1); });
            return 1;
        }
        message = MosaicRangeFieldName(item);
        explanation = kMosaicUnreadableExplanation;
    } else {
        AxisFieldContext context;
        // These limits are taken afresh from the axis on every call, so they include changes
        // already made in this dialog.
        context.minimumAtInstall = current->GetMin();
        context.maximumAtInstall = current->GetMax();
        context.translator = TheGlobalApplicationClass ? TheApplicationDates()->GetDateTimeObject() : nullptr;
        const AxisRangeField field =
            item == 12 ? AxisRangeField::kMaximum : (item == 13 ? AxisRangeField::kMinimum : AxisRangeField::kStep);
        // Dates and times are read and written by the shared helper. It is given the twin as well,
        // so that the pair can be handled together as with numbers.
        const AxisFieldOutcome outcome =
            ApplyAxisRangeFieldText(current, twin, field, text.c_str(), context, nullptr);
        if (outcome == AxisFieldOutcome::kApplied) return 1;
        // A refused date, time or interval names the format expected; other failures fall back to
        // the general message for the field.
        if (outcome == AxisFieldOutcome::kBadDate) {
            message = "Not a valid date string";
            explanation = "Use the format defined in System Preferences";
        } else if (outcome == AxisFieldOutcome::kBadTime) {
            message = "Not a valid time string";
            explanation = "Use the format defined in System Preferences";
        } else if (outcome == AxisFieldOutcome::kBadDateInterval) {
            message = "Not a valid date interval string";
            explanation = "Use the Format: days/months/years";
        } else if (outcome == AxisFieldOutcome::kBadTimeInterval) {
            message = "Not a valid time interval string";
            explanation = "Use the format: hours/minutes/seconds";
        } else {
            message = MosaicRangeFieldName(item);
            explanation = kMosaicUnreadableExplanation;
        }
    }
    // While the user is still typing, failure is normal and brings no alert. At a commit the
    // message appears and the focus returns to the field at fault.
    if (!report) return 0;
    AlertTheUserWithThisMessage(message, explanation);
    UDialogUtils::SetKeyboardFocus(dialogRecord, item);
    return 0;
}

int Axis2DDialogNewMosaicDiagramMachO::CommitField(short item)
{
    // Only a field typed into since the axis was shown: the texts the dialog wrote are the
    // shown axis's, and applying them again would overwrite its twin's own.
    if (item == 12 || item == 13 || item == 14 || item == 127) {
        if (mode != kChartInstanceMode && item == 127) return 1;
        // The low four bits give each of the four fields its own bit: 12, 13, 14 and, for item
        // 127, 15.
        if (!(typedFields & (1u << (item & 15)))) return 1;
        const int applied = ApplyRangeField(item, true);
        // The bit is cleared only on success, so a text that could not be read is tried and
        // reported again at the next commit.
        if (applied) typedFields &= ~(1u << (item & 15));
        return applied;
    }
    return 1;
}

std::vector<int16_t> Axis2DDialogNewMosaicDiagramMachO::FieldsCommittedAtOK()
{
    // The range fields of the axis shown, unless they are switched off and blank.
    std::vector<int16_t> fields;
    for (int16_t item : {12, 13, 14})
        if (UDialogUtils::IsDialogItemActive(dialogRecord, item)) fields.push_back(item);
    // The fixed position is listed even when its field is switched off; CommitField passes over it
    // unless something was typed.
    if (mode == kChartInstanceMode) fields.push_back(127);
    return fields;
}

void Axis2DDialogNewMosaicDiagramMachO::ApplyScaleHit()
{
    DialogRef d = dialogRecord;
    AxisPropertyItem* a = current;
    const int value = UDialogUtils::GetPopupMenuItemMenuSelect(d, 136);
    AxisPropertyItem* twin = Twin();
    if (value == 2) {
        // A logarithmic axis starts at the power of ten at or below the data's minimum.
        if (mode == kChartInstanceMode) {
            double actual[3] = {};
            a->GetActualMinMaxValues(&actual[0], &actual[1], &actual[2]);
            // The values are tried in turn, and the loop stops once the minimum is positive. If
            // actual[0] is -4 and actual[2] is 35, the first is skipped and the second gives a
            // minimum of 10. A minimum already above zero is left alone.
            for (double v : {actual[0], actual[2]}) {
                if (a->GetMin() > 0) break;
                if (v == UNDEFINED_VALUE || !(v > 0)) continue;
                const double m = LogarithmicMinimumForDataMinimum(v);
                // The new minimum must be positive and must not exceed the value it came from, or
                // that value would fall outside the axis.
                if (m > 0 && m <= v) {
                    OnShownAndTwin([m](AxisPropertyItem* i) { i->SetMin(m); });
                    SetFieldText(13, AxisRangeNumberText(m));
                }
            }
        }
        // If a limit is still not positive, the change is refused: the popup goes back to entry 1
        // and the method returns before the scale of either axis has been touched.
        if (a->GetMin() <= 0 || a->GetMax() <= 0) {
            Bx_StandardAlert(0, "The minimum value is out of range (<= 0.0) for a logarithmic scale !",
                             "You must change it in this dialog to a value > 0 if you need the log scale.", nullptr,
                             nullptr);
            UDialogUtils::SetPopupMenuItemMenuSelect(d, 136, 1);
            for (int16_t item : {83, 84, 14}) UDialogUtils::EnableDialogItem(d, item, true);
            return;
        }
    }
    // Popup entries count from one and the scales from zero, so entry 2 becomes 1.
    const AxisScale scale = static_cast<AxisScale>(value - 1);
    a->SetAxisScale(scale);
    if (scale == kLogAxisScale) {
        UDialogUtils::EnableDialogItem(d, 97, true);
        UDialogUtils::SetItemValue(d, 97, 1);
        // Logarithmic labels and the adjusted angle go to the shown axis only, while the scale
        // itself and the user-defined range flag go to both axes of the pair.
        a->SetAxisLogLabelBehavior(1);
        for (int16_t item : {83, 84, 14, 75}) UDialogUtils::EnableDialogItem(d, item, false);
        const int angle = LogarithmicAxisLabelAngle(static_cast<int>(a->GetLabelAngle()));
        UDialogUtils::SetItemValue(d, 51, static_cast<int16_t>(angle));
        a->SetAxisLabelFontAngle(angle);
        SetFieldText(61, std::to_string(angle));
        OnShownAndTwin([](AxisPropertyItem* i) { i->SetMinMaxStepDefinedByUser(1); });
    } else {
        UDialogUtils::EnableDialogItem(d, 97, false);
        // Item 75 is only provisionally on: CheckAndDisableAsAppropriate below switches it off
        // again if the label angle does not suit the axis.
        for (int16_t item : {78, 75, 83, 84, 14}) UDialogUtils::EnableDialogItem(d, item, true);
    }
    if (twin) twin->SetAxisScale(scale);
    // The rules have to run after the scale is stored, because the axis type items depend on it
    // and the range texts are written anew.
    CheckAndDisableAsAppropriate();
}

int Axis2DDialogNewMosaicDiagramMachO::ApplyItemHit(short item)
{
    DialogRef d = dialogRecord;
    AxisPropertyItem* a = current;
    if (!d || !a) return item;
    auto entry = [d](int16_t i) { return static_cast<int>(UDialogUtils::GetPopupMenuItemMenuSelect(d, i)); };
    Axis2DSharedItemNumbers shared;
    // These four must stay out of the shared handling. It returns early for an item it has dealt
    // with, and the writes to the twin or to all four axes below would then never happen.
    shared.antialias = 0;
    shared.majorThickness = 0;
    shared.minorThickness = 0;
    shared.shadowTransparency = 0;
    if (ApplySharedAxisAttributeHit(d, a, item, shared)) return item;
    if (ApplyAxisFontOrSizeHit(d, a, item, 47, 52, 48, 53)) return item;
    switch (item) {
    case 12: case 13: case 14: case 127:
        // A readable text applies at once; the rest waits for the field's commit.
        typedFields |= 1u << (item & 15);
        if (mode == kChartInstanceMode || item != 127) ApplyRangeField(item, false);
        break;
    case 32: case 165: {
        const int thickness = ThicknessFromPopupItem(entry(item));
        OnShownAndTwin([thickness](AxisPropertyItem* i) { i->SetMajorPenThickness(thickness); });
        break;
    }
    case 34: {
        const int thickness = ThicknessFromPopupItem(entry(34));
        OnShownAndTwin([thickness](AxisPropertyItem* i) { i->SetMinorPenThickness(thickness); });
        break;
    }
    // Unlike the tick thicknesses, the thickness of the axis line applies to the shown axis alone.
    case 162: a->SetAxisThickness(ThicknessFromPopupItem(entry(162))); break;
    case 45:
        if (mode == kChartInstanceMode) {
            const std::string text = FieldText(45);
            a->SetAxisTitle(const_cast<char*>(text.c_str()));
            a->SetTitleDefinedByUser(1);
        }
        break;
    case 136: ApplyScaleHit(); break;
    case 115: {
        const int reversed = DirectionFromPopupItem(entry(115));
        OnShownAndTwin([reversed](AxisPropertyItem* i) { i->SetAxisReverseFlag(reversed); });
        break;
    }
    case 85: {
        const int numeric = entry(85) - 1;
        SetNumericFormatForVariableFormatRec(a->GetPointerToVarFormat(), numeric);
        a->SetVarFormatSetByUser(1);
        // Entry 1 is format 0, for which item 86 has no use. FillTheControls applies the same
        // rule.
        UDialogUtils::EnableDialogItem(d, 86, entry(85) != 1);
        break;
    }
    case 87: case 88:
        // Each hit flips the choice.
        scientific = scientific ? 0 : 1;
        UDialogUtils::SetItemValue(d, 87, static_cast<int16_t>(scientific));
        UDialogUtils::SetItemValue(d, 88, static_cast<int16_t>(1 - scientific));
        a->SetUseStandardScientificFormat(scientific);
        if (item == 87) a->SetVarFormatSetByUser(1);
        break;
    case 97: {
        const int on = UDialogUtils::ToggleCheckBox(d, 97);
        a->SetAxisLogLabelBehavior(on);
        // The new state of the check box counts here, not the old one: switching it on for a
        // logarithmic axis turns decimals and step off, and switching it off brings them back.
        const bool off = on && a->GetTheScaleType() == kLogAxisScale;
        for (int16_t i : {83, 84, 14}) UDialogUtils::EnableDialogItem(d, i, !off);
        break;
    }
    case 92: case 94: {
        const std::string text = FieldText(item);
        if (item == 92) a->SetAxisLabelPrefix(const_cast<char*>(text.c_str()));
        else a->SetAxisLabelSuffix(const_cast<char*>(text.c_str()));
        break;
    }
    case 112:
        // What a hit on item 112 means depends on the controls built: a format popup for extended
        // dates and a check box for times. With the Mac OS date popup the axis is not changed.
        if (dateControlsKind == kExtendedDateControls) {
            a->SetDateTimeFormatNumForNewDate(entry(112));
            // Running the rules again rewrites the range texts in the newly chosen date format.
            CheckAndDisableAsAppropriate();
        } else if (dateControlsKind == kTimeControls) {
            UDialogUtils::ToggleCheckBox(d, 112);
        }
        break;
    case 114:
        if (dateControlsKind == kExtendedDateControls) {
            // The popup's choice is stored along with the pattern, so that format number and
            // custom text always belong together.
            a->SetDateTimeFormatNumForNewDate(entry(112));
            const std::string text = FieldText(114);
            a->SetCustomFormatStringForNewDateFormat(const_cast<char*>(text.c_str()));
            CheckAndDisableAsAppropriate();
        }
        break;
    case kMosaicAxisSelector: {
        const int index = entry(kMosaicAxisSelector) - 1;
        if (index < 0 || index > 3) break;
        // Taking 10 off makes every index negative, 0 included, which tells InstallAxisObject to
        // stay with the clone. Index 0 arrives as -10 and is turned back into 0.
        InstallAxisObject(edited, index - 10);
        // The install has already set the selector popup, from which the rules read the axis, so
        // they can only run after it.
        CheckAndDisableAsAppropriate();
        Draw();
        break;
    }
    case 121: {
        const int on = UDialogUtils::ToggleCheckBox(d, 121);
        OnAllFour([on](AxisPropertyItem* i) { i->SetAxisAntialiasState(on); });
        break;
    }
    case 126: {
        const int type = entry(126);
        OnShownAndTwin([type](AxisPropertyItem* i) { i->SetMainAxisType(type); });
        // The type decides whether the fixed position can be edited, so the rules are run again.
        CheckAndDisableAsAppropriate();
        break;
    }
    case 134:
        // The shown axis is skipped because it is the source of the copy.
        for (int i = 0; i < 4; ++i)
            if (AxisPropertyItem* other = AxisOfRecordIndex(edited, i); other && other != a)
                other->CloneFromThisFontColorLineSettings(a);
        break;
    case 135:
        // The clone is passed on, so settings not yet confirmed with OK are included.
        if (TheGlobalApplicationClass) TheApplicationEventLoop()->PropageAxisPropertiesDownTheChain(edited, GetParentWindow(), mode);
        break;
    case 80: case 111: case 137: case 139: case 140:
        // In the defaults dialogs these are check boxes that are only flipped here; nothing is
        // written to the axis.
        if (mode != kChartInstanceMode) UDialogUtils::ToggleCheckBox(d, item);
        break;
    default: break;
    }
    return item;
}

int Axis2DDialogNewMosaicDiagramMachO::CheckThatValuesAreOK()
{
    // With no axis installed there is nothing to check, so the dialog may close.
    if (!edited) return 1;
    AxisRangeToCheck axes[4];
    TheFourAxisRangesToCheck(edited, axes);
    // All four axes are checked, not just the one shown, because the clone may hold edits to each.
    // The disable groups are passed along with the ranges.
    const AxisRangeVerdict verdict = CheckAxisRangesWithLines(axes, disable, kMosaicVerdicts);
    if (verdict.code == 1) return 1;
    if (verdict.message) Bx_StandardAlert(0, verdict.message, verdict.explanation, nullptr, nullptr);
    if (GetWindowPtr()) DrawControls(GetWindowPtr());
    // Only 1 means that all is well. Zero and negative codes are passed on as they are, and other
    // positive ones become 0: -2 stays -2, while 3 returns 0.
    return verdict.code <= 0 ? verdict.code : 0;
}
