/*
 * Runs the property sheets of date and time variables on one shared base, which lays out the value
 * panes, computes their numbers and handles the look controls. A sheet is built first and then
 * populated, which stores the view, the description and the statistics that the pane drawing reads
 * later. The date sheet plugs into this through FillTheFormat, TakeTheValuesOverEveryRow and
 * ValueText, and overrides the write-back so that OK also stores the date format. Its minimum,
 * maximum and mean are kept in one of two representations, with valuesExtended telling which, and
 * they must match the representation pop-up before they are drawn.
 */
#include "worksheet/dialogs/DateVariablePropertyDialog.h"
#include "worksheet/dialogs/TimeVariablePropertyDialog.h"

#include "app/application/ApplicationDates.h"
#include "app/window/PortAndKindScopes.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/StringToolbox.h"
#include "foundation/text/CoreText.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/Geometry.h"
#include "platform/core/TextConversion.h"
#include "platform/draw/Fonts.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace {
// The value panes are numbered without gaps from 10 up to the sheet's lastValuePane, and the loops
// below rely on that. Items 10, 11 and 12 are the minimum, maximum and mean.
constexpr short kFirstValuePane = 10, kDefinedValuesPane = 13, kMissingValuesPane = 14;
// These numbers hold for the date sheet only: in the time sheet, items 16, 17, 19, 20 and 21 are
// look controls, so shared code must not use them.
constexpr short kRepresentationPopUp = 15, kExtendedGroup = 16, kExtendedFormatPopUp = 17, kCustomFormatField = 19;
constexpr short kMacOSGroup = 20, kMacOSFormPopUp = 21;
// The values equal the item numbers of the representation pop-up.
constexpr int kRepresentationExtended = 1, kRepresentationMacOS = 2;

// The look numbers follow the member order of VariableLookItems, not the order of the items, so 35
// is the fill colour and 36 the pattern. A typePane of 0 means that the sheet has no type pane.
DatedVariableSheet::Items DateSheetItems()
{
    DatedVariableSheet::Items i;
    i.typePane = 0;
    i.lastValuePane = 14;
    i.look = {25, 26, 27, 35, 28, 29, 30, 36};
    i.pane = {39, 40, {25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 40, 44, 45}, 194};
    // The own-look box, item 40, is left out on purpose: if it were disabled along with the rest,
    // the user could not switch the look back on. Item 34 moves with the pane but does not follow
    // the box either.
    i.ownLookControls = {25, 26, 27, 28, 29, 30, 31, 32, 33, 35, 36, 37, 38, 44, 45};
    i.slider = 42;
    return i;
}

DatedVariableSheet::Items TimeSheetItems()
{
    DatedVariableSheet::Items i;
    // The type pane is also the last value pane, so the pane loops cover items 10 to 15 here,
    // against 10 to 14 for dates.
    i.typePane = 15;
    i.lastValuePane = 15;
    i.look = {16, 17, 18, 26, 19, 20, 21, 27};
    i.pane = {31, 30, {16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 35, 36}, 180};
    i.ownLookControls = {16, 17, 18, 19, 20, 21, 22, 23, 24, 26, 27, 28, 29, 35, 36};
    i.slider = 34;
    return i;
}

std::string PascalText(const Str255& text)
{
    // A Str255 holds at most 255 characters, so 256 bytes leave room for the terminating zero.
    char c[256];
    CopyPascalStringToCBounded(text, c, sizeof c);
    return c;
}
} // namespace

// ---- the shared sheet ----------------------------------------------------------------------------------

DatedVariableSheet::DatedVariableSheet(short dialogID, BaseWindow* parent, char* name, const Items& sheetItems)
    : VariableLookDialog(dialogID, parent, nullptr, 1, sheetItems.look), items(sheetItems)
{
    fillColourChoosesPlainFill = true;
    // The window may not have been created. The sheet then stays an empty object, and its methods
    // test dialogRecord before they touch a control.
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    headingText = SheetTitleFor(name);
    SetWindowTitle(headingText.c_str());
    SetDialogDefaultItem(dialogRecord, 1);
    for (short item = kFirstValuePane; item <= items.lastValuePane; ++item)
        if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item)) {
            // The reference leads the static drawing procedure back to this sheet, so it is set
            // before the procedure is installed.
            SetControlReference(c, reinterpret_cast<SRefCon>(this));
            ControlUserPaneDrawUPP proc = MyUserPaneDrawProc2;
            SetControlData(c, kControlEntireControl, kControlUserPaneDrawProcTag, sizeof proc, &proc);
        }
    InstallTranslucencySlider(items.slider);
    SetUpTheLookPane(items.pane);
    // Shows a starting look until a variable is loaded: the marker slot's present number, a size
    // step of 0 and the record's own defaults for the rest.
    VariableGraphicsProperties start;
    start.symbolNumber = markerNumber;
    start.symbolSize = 0;
    ShowTheLook(start);
    // The fill colour and pattern buttons act as a pair with one of them on; the sheet starts on
    // the plain colour.
    UDialogUtils::SetItemValue(dialogRecord, items.look.fillColour, 1);
    UDialogUtils::SetItemValue(dialogRecord, items.look.pattern, 0);
    EnableTheOwnLookItems(items.ownLookControls);
}

DatedVariableSheet::~DatedVariableSheet() = default;

// Loads one variable into the sheet. The three statistics are reset first, so if loading stops
// early their panes stay blank instead of showing the numbers of an earlier variable.
void DatedVariableSheet::PopulateVariablePropertyDialog(BXVirtualDataBase* dataView, long index)
{
    minimum = maximum = mean = UNDEFINED_VALUE;
    view = dataView;
    variable = index;
    description = view ? view->GetVariableDescriptionForTableWindow(index) : nullptr;
    if (!description || !dialogRecord) {
        SendCharMessage("PopulateVariablePropertyDialog vardesc err");
        // A failed load leaves the description null, which is what makes the date sheet's
        // write-back return without doing anything.
        description = nullptr;
        return;
    }
    PortScope portScope(windowPort);
    ShowTheLookOf(description, items.pane.anchor);
    if (items.typePane) {
        char name[64] = "";
        GetVariableMainTypeTextFromPositionInMenuList(description->GetVariableMainTypeAsPositionInMenuList(), name);
        typeName = name;
    }
    // Must come before the statistics: for dates it sets valuesExtended, which
    // TakeTheValuesOverEveryRow tests, and the pop-ups that ValueText reads during the redraw.
    FillTheFormat();
    // The list names this one column, so its results are found at index 0 of each statistics array
    // below.
    int32_t chosen[1] = {static_cast<int32_t>(index)};
    values.reset(view->BuildDefinedDFPArrays(nullptr, -1, chosen, 1, 0, 1, -1));
    if (!values || !values->GetDefinedDFPArrays() || !values->GetDefinedDFPArrays()[0]) {
        values.reset();
        SendCharMessage("Mem err Populate  OR probably everything is undefined");
        minimum = maximum = mean = 0;
        definedCount = 0;
        // Without an array the column counts as wholly undefined, so each row of the view is
        // reported as missing.
        missingCount = view->GetTheNumberOfObjects();
        EnableTheOwnLookItems(items.ownLookControls);
        RedrawTheValues();
        return;
    }
    // If either calculation fails, the statistics keep the UNDEFINED_VALUE set at the top and
    // their panes are drawn empty.
    if (values->CalculateUnivariateStatistics(0) && values->CalculateMinMaxValues()) {
        minimum = values->GetActualMinValues()[0];
        maximum = values->GetActualMaxValues()[0];
        mean = values->GetMeanValues()[0];
        definedCount = values->GetTruelyDefinedValues()[0];
        missingCount = values->GetMissingValues()[0];
        // Runs after the members are filled because it may replace the minimum, maximum and mean,
        // while the two counts stay as read here. The array is compacted only once everything has
        // been taken from it.
        TakeTheValuesOverEveryRow();
        values->CompactToDefinedOnly();
    }
    EnableTheOwnLookItems(items.ownLookControls);
    RedrawTheValues();
}

// The toolbox calls this with nothing but the control, so the sheet is taken from the control's
// reference; a control without one is ignored.
void DatedVariableSheet::MyUserPaneDrawProc2(ControlRef control, ControlPartCode)
{
    if (auto* sheet = control ? reinterpret_cast<DatedVariableSheet*>(GetControlReference(control)) : nullptr)
        sheet->DrawOnePane(control);
}

// Counts are shown as plain numbers, while the statistics go through the virtual ValueText and so
// appear as a date or a time. An undefined statistic gives an empty text, which leaves the well
// blank.
std::string DatedVariableSheet::PaneText(short item)
{
    if (item == kDefinedValuesPane) return std::to_string(definedCount);
    if (item == kMissingValuesPane) return std::to_string(missingCount);
    if (items.typePane && item == items.typePane) return typeName;
    const double value = item == 10 ? minimum : item == 11 ? maximum : item == 12 ? mean : UNDEFINED_VALUE;
    if (value == UNDEFINED_VALUE) return {};
    return ValueText(value);
}

void DatedVariableSheet::DrawOnePane(ControlRef pane)
{
    if (!pane || !dialogRecord) return;
    short item = 0;
    // Finds the item number by comparing controls, since the drawing procedure is not given one. A
    // result of 0 means that the control is none of the value panes.
    for (short k = kFirstValuePane; k <= items.lastValuePane; ++k)
        if (UDialogUtils::GetItemControlHandle(dialogRecord, k) == pane) item = k;
    if (!item) return;
    DrawValueWell(pane, PaneText(item), 5);
}

void DatedVariableSheet::RedrawTheValues()
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    for (short item = kFirstValuePane; item <= items.lastValuePane; ++item)
        if (ControlRef c = UDialogUtils::GetItemControlHandle(dialogRecord, item)) Draw1Control(c);
}

void DatedVariableSheet::HandleItemHit(short item)
{
    if (dialogRecord) {
        PortScope portScope(windowPort);
        if (item == 1) {
            // This call is virtual, so on a date sheet OK stores the format and converts the
            // column as well as writing the look.
            CopyResultsIntoTheVariableDescription();
        } else if (item == items.pane.button) {
            ToggleTheLookPane();
        } else if (item == items.pane.anchor) {
            // The box is toggled first because the enabling that follows goes by its new state.
            UDialogUtils::ToggleCheckBox(dialogRecord, item);
            EnableTheOwnLookItems(items.ownLookControls);
        } else if (item == items.look.fillColour || item == items.look.pattern) {
            HandleLookButtonHit(item);
            // The pressed button becomes the chosen one of the pair whatever the picker did. On
            // the date sheet, a hit on 36 sets 35 to 0 and 36 to 1.
            UDialogUtils::SetItemValue(dialogRecord, items.look.fillColour, item == items.look.fillColour ? 1 : 0);
            UDialogUtils::SetItemValue(dialogRecord, items.look.pattern, item == items.look.pattern ? 1 : 0);
        } else {
            HandleLookButtonHit(item);
        }
    }
    // The base gets each hit last, after the port scope has ended, so by the time it handles OK
    // the results are already in the description.
    DialogFrame::HandleItemHit(item);
}

void DatedVariableSheet::HandleClick(EventRecord& event)
{
    if (!dialogRecord) return;
    {
        PortScope portScope(windowPort);
        // Works on a copy, because the tracking below still needs the event's point in global
        // coordinates.
        Point where = event.where;
        GlobalToLocal(&where);
        // Clicks on the values do nothing.
        for (short item = kFirstValuePane; item <= items.lastValuePane; ++item) {
            Rect r = ItemBounds(item);
            if (PtInRect(where, &r)) return;
        }
    }
    TrackTheClickWithLookActions(event, items.slider);
    // Tested again because the tracked click may have been the one that closed the dialog.
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    ResetTheTranslucencySlider(items.slider);
    EnableTheOwnLookItems(items.ownLookControls);
}

void DatedVariableSheet::WriteTheLook()
{
    WriteTheLookInto(description, items.pane.anchor);
}

// The look is all that the shared sheet has to write; the date sheet overrides this to add its
// format.
void DatedVariableSheet::CopyResultsIntoTheVariableDescription() { WriteTheLook(); }

// ---- times ---------------------------------------------------------------------------------------------

TimeVariablePropertyDialog::TimeVariablePropertyDialog(BaseWindow* parent, char* name)
    : DatedVariableSheet(kTimeVariablePropertyDialogID, parent, name, TimeSheetItems())
{
}

TimeVariablePropertyDialog::~TimeVariablePropertyDialog() = default;

std::string TimeVariablePropertyDialog::ValueText(double value)
{
    Str255 text = {0};
    GetTimeStringfromDFP(value, &text);
    return PascalText(text);
}

// ---- dates ---------------------------------------------------------------------------------------------

DateVariablePropertyDialog::DateVariablePropertyDialog(BaseWindow* parent, char* name)
    : DatedVariableSheet(kDateVariablePropertyDialogID, parent, name, DateSheetItems())
{
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    // The menus have to be on their pop-ups before FillTheFormat selects items in them.
    AttachPopUpMenu(kRepresentationPopUp, 5063, 1);
    AttachPopUpMenu(kExtendedFormatPopUp, kExtendedDateFormatsMenu, 1);
    AttachPopUpMenu(kMacOSFormPopUp, 3403, 1);
    EnableTheFormatGroups();
}

DateVariablePropertyDialog::~DateVariablePropertyDialog() = default;

int DateVariablePropertyDialog::GetShownRepresentation()
{
    // Only item 2 means the macOS representation; another value, or a sheet without a dialog,
    // counts as extended.
    return dialogRecord && UDialogUtils::GetItemValue(dialogRecord, kRepresentationPopUp) == 2 ? kRepresentationMacOS
                                                                                              : kRepresentationExtended;
}

void DateVariablePropertyDialog::EnableTheFormatGroups()
{
    // Exactly one of the two format groups is enabled, so the user can only edit the format that
    // the chosen representation uses.
    const bool extended = GetShownRepresentation() == kRepresentationExtended;
    for (short item : {kExtendedGroup, kExtendedFormatPopUp, kCustomFormatField}) EnableItem(item, extended);
    for (short item : {kMacOSGroup, kMacOSFormPopUp}) EnableItem(item, !extended);
}

void DateVariablePropertyDialog::Activate(EventRecord& event)
{
    DatedVariableSheet::Activate(event);
    // Set after the base's own activation, so that Quartz is off whatever the base did.
    SetShouldWeUseQuartzForGraphics(0);
}

void DateVariablePropertyDialog::FillTheFormat()
{
    int selector = 1;
    // The answer tells which representation the column has, and selector receives the format
    // number within it: an extended format here, or a macOS form in the other branch.
    const int extended = description->IsDateNewDateTimeFormat(&selector);
    if (extended) {
        UDialogUtils::SetItemValue(dialogRecord, kRepresentationPopUp, 1);
        UDialogUtils::SetItemValue(dialogRecord, kExtendedFormatPopUp, static_cast<int16_t>(selector));
        // Remembers how the column itself is stored, for OK to compare with. valuesExtended starts
        // out equal to it but afterwards follows the three shown statistics as the pop-up changes.
        foundRepresentation = kRepresentationExtended;
        valuesExtended = true;
    } else {
        UDialogUtils::SetItemValue(dialogRecord, kRepresentationPopUp, 2);
        if (selector > 3) {
            // Forms above 3 are not valid: the description is put right at once.
            description->SetMacOSDateFormat(1);
            // Keeps the pop-up in step with the corrected description: a selector of 5 stores form
            // 1 and selects item 1.
            selector = 1;
        }
        UDialogUtils::SetItemValue(dialogRecord, kMacOSFormPopUp, static_cast<int16_t>(selector));
        foundRepresentation = kRepresentationMacOS;
        valuesExtended = false;
    }
    if (const char* custom = description->GetPointerToExtendedDateCustomFormatString())
        UDialogUtils::SetItemTextWithCString(dialogRecord, kCustomFormatField, custom);
    // A view of several worksheets converts no column, so the representation stays.
    if (view && view->GetNumberOfVirtualsSourceObjects() > 1) EnableItem(kRepresentationPopUp, false);
    EnableTheFormatGroups();
}

// Extended dates are compared and averaged as the doubles they are, over every row of the
// view, filtered or not; empty cells are skipped. (Taking their bit patterns as unsigned
// integers would misorder dates before 4713 BC and average wrongly across binades.)
void DateVariablePropertyDialog::TakeTheValuesOverEveryRow()
{
    // Columns in the macOS representation keep the statistics already calculated.
    if (!valuesExtended || !view) return;
    const long rows = view->GetTheNumberOfObjects();
    double low = UNDEFINED_VALUE, high = UNDEFINED_VALUE, sum = 0;
    long n = 0;
    for (long row = 0; row < rows; ++row) {
        const double v = view->GetValue(row, variable);
        if (!IsDefinedArrayValue(v)) continue;
        // The first defined value seeds both limits, so UNDEFINED_VALUE is not compared as if it
        // were a date. With 2, an empty cell and 4, the limits are 2 and 4, and the mean is 6 / 2
        // = 3.
        if (n == 0 || v < low) low = v;
        if (n == 0 || v > high) high = v;
        sum += v;
        ++n;
    }
    // With no defined value there is nothing to divide by, and the earlier results stand.
    if (n == 0) return;
    minimum = low;
    maximum = high;
    mean = sum / static_cast<double>(n);
}

std::string DateVariablePropertyDialog::ValueText(double value)
{
    // The pop-up, not valuesExtended, decides how the number is read, so the statistics must be
    // converted before a redraw.
    if (GetShownRepresentation() == kRepresentationExtended) {
        ApplicationDates* app = TheApplicationDates();
        if (!app) return {};
        std::string custom = ItemText(kCustomFormatField);
        // The translation takes a writable, zero-terminated buffer, so the field's text is copied
        // into one.
        std::vector<char> format(custom.begin(), custom.end());
        format.push_back('\0');
        const long selector = UDialogUtils::GetItemValue(dialogRecord, kExtendedFormatPopUp);
        // The parameters live in the application's shared date object, so they are set again
        // before each translation. If they are refused, the pane stays blank.
        if (!app->SetNewTranslationParameters(selector, format.data())) return {};
        // The translation is handed over as a new array, which the unique_ptr frees; a null result
        // becomes an empty text.
        std::unique_ptr<char[]> text(app->CreateTranslation(&value));
        return text ? std::string(text.get()) : std::string();
    }
    Str255 text = {0};
    GetDateStringfromDFP(value, &text, static_cast<int>(UDialogUtils::GetItemValue(dialogRecord, kMacOSFormPopUp)));
    return PascalText(text);
}

void DateVariablePropertyDialog::HandleItemHit(short item)
{
    if (dialogRecord && item == kRepresentationPopUp) {
        PortScope portScope(windowPort);
        ApplicationDates* app = TheApplicationDates();
        const bool extended = GetShownRepresentation() == kRepresentationExtended;
        // Converts only when the numbers are not yet in the chosen representation, so picking the
        // same item twice does not convert them twice. Only the three shown statistics change
        // here; the column waits for OK.
        if (app && extended && !valuesExtended) {
            for (double* v : {&minimum, &maximum, &mean})
                if (*v != UNDEFINED_VALUE) *v = app->GetExtendedBitPatternFromMacOSBitPattern(v);
            valuesExtended = true;
        } else if (app && !extended && valuesExtended) {
            for (double* v : {&minimum, &maximum, &mean})
                if (*v != UNDEFINED_VALUE) *v = app->GetMacOSBittPatternFromExtendedBitPattern(v);
            valuesExtended = false;
        }
        EnableTheFormatGroups();
        // Has to follow the conversion, because ValueText already reads the new choice from the
        // pop-up.
        RedrawTheValues();
    } else if (dialogRecord && item == kExtendedFormatPopUp) {
        RedrawTheValues();
    }
    DatedVariableSheet::HandleItemHit(item);
}

void DateVariablePropertyDialog::CopyResultsIntoTheVariableDescription()
{
    if (!description || !dialogRecord) return;
    const int shown = GetShownRepresentation();
    if (shown == kRepresentationExtended) {
        std::string custom = ItemText(kCustomFormatField);
        std::vector<char> text(custom.begin(), custom.end());
        text.push_back('\0');
        // The custom text is stored with whichever extended format is selected; the macOS branch
        // passes null because it has none.
        description->SetDateIsNewDateTimeFormat(1, UDialogUtils::GetItemValue(dialogRecord, kExtendedFormatPopUp),
                                                text.data());
    } else {
        description->SetDateIsNewDateTimeFormat(0, UDialogUtils::GetItemValue(dialogRecord, kMacOSFormPopUp), nullptr);
    }
    // The column is converted only if the choice differs from what was found on loading. Opened as
    // macOS (2) and confirmed as extended (1), it is converted once; with no change, a conversion
    // would garble values already in the right form.
    if (shown != foundRepresentation && view) {
        if (shown == kRepresentationExtended)
            view->ChangeMacOSDateBitPatternToExtendedBitPatternAndSynchronizeWithVarDescription(variable);
        else
            view->ChangeExtendedBitPatternToMacOSDateBitPatterAndSynchronizeWithVarDescription(variable);
    }
    // This override replaces the shared version, so it has to write the look itself.
    WriteTheLook();
}
