// The small dialogs behind the viewer palette's action buttons: the datum of column and bar
// charts, the value range a matrix contour chart draws, and the wind rose's speed classes.
// Each shows the values it is handed and reads its fields back when asked; the viewer
// decides what OK, Cancel and the preview do with them.
#include "dialogs/viewer/ViewerSettingDialogs.h"

#include "app/window/PortAndKindScopes.h"
#include "dialogs/legends/HistogramBinPropertiesDialog.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"

#include <string>

namespace {

constexpr short kDatumDialogID = 5503, kWindSpeedDialogID = 5501;
// The wind-speed dialog: the calm limit, then each group's width and count.
constexpr short kCalmItem = 5, kFirstWidthItem = 6, kLabelFormatItem = 30, kDecimalsItem = 31, kCaptionItem = 39;

// The undefined value gives an empty field rather than a number the user never entered. The datum
// and contour dialogs use this form; the wind-speed fields use CleanNumberText.
std::string NumberText(double value)
{
    if (value == UNDEFINED_VALUE) return "";
    char text[kNumberTextMaximum] = {};
    realtostr(text, sizeof text, value);
    return text;
}

std::string CleanNumberText(double value)
{
    if (value == UNDEFINED_VALUE) return "";
    char text[kNumberTextMaximum] = {};
    realtostrCleanIfPossible(text, sizeof text, value);
    return text;
}

}  // namespace

// ---- the datum -----------------------------------------------------------------------------------

BarColumnDatumDialog::BarColumnDatumDialog(BaseWindow* parent, char* title)
    : SwitchAndNumbersDialog(kDatumDialogID, parent, title)
{
}

BarColumnDatumDialog::~BarColumnDatumDialog() = default;

void BarColumnDatumDialog::ProvideValues(double value, int on)
{
    // An undefined datum becomes 0 before it is shown, so its field opens with a number. The
    // contour range below does no such replacement, and an undefined limit there opens as an empty
    // field.
    datum = value == UNDEFINED_VALUE ? 0 : value;
    use = on;
    ShowTheSwitchAndNumbers(on, {NumberText(datum)});
}

void BarColumnDatumDialog::GetValues(double* value, int* on)
{
    // Without a dialog the outputs are left untouched, so the caller must have set them
    // beforehand. The members filled by ProvideValues are not used as a fallback.
    if (!dialogRecord) return;
    // The index follows the list given to ShowTheSwitchAndNumbers, and the datum is its only
    // entry.
    if (value) *value = TypedNumber(0);
    if (on) *on = SwitchValue();
}

// ---- the matrix contour range ------------------------------------------------------------------

MatrixContour_Z_Range_Filter_PropertiesDialog::MatrixContour_Z_Range_Filter_PropertiesDialog(BaseWindow* parent,
                                                                                             char* title)
    : SwitchAndNumbersDialog(kHistogramBinDialogID, parent, title)
{
    if (!dialogRecord) return;
    // The dialog is built from kHistogramBinDialogID, so the switch and the labels 6 and 7 are
    // given the wording of the contour range here.
    UDialogUtils::SetItemTitle(dialogRecord, kSwitchItem, "Use Range Limits");
    UDialogUtils::SetStaticItemTextWithCString(dialogRecord, 6, "Minimum:");
    UDialogUtils::SetStaticItemTextWithCString(dialogRecord, 7, "Maximum:");
}

MatrixContour_Z_Range_Filter_PropertiesDialog::~MatrixContour_Z_Range_Filter_PropertiesDialog() = default;

void MatrixContour_Z_Range_Filter_PropertiesDialog::ProvideValues(double low, double high, int on)
{
    minimum = low;
    maximum = high;
    use = on;
    // The order in this list fixes the indexes used in GetValues: 0 is the minimum and 1 the
    // maximum. Change both together.
    ShowTheSwitchAndNumbers(on, {NumberText(low), NumberText(high)});
}

void MatrixContour_Z_Range_Filter_PropertiesDialog::GetValues(double* low, double* high, int* on)
{
    // As with the datum, a missing dialog leaves the caller's variables as they were.
    if (!dialogRecord) return;
    if (low) *low = TypedNumber(0);
    if (high) *high = TypedNumber(1);
    if (on) *on = SwitchValue();
}

// ---- the wind-speed classes ----------------------------------------------------------------------

WindRoseBinPropertiesDialog::WindRoseBinPropertiesDialog(BaseWindow* parent, char* title)
    : AttributeDialogBase(kWindSpeedDialogID, parent, title, kChartInstanceMode)
{
    if (!dialogRecord) return;
    // The caption's style codes follow the Text menu like any styled label's.
    AddStyledField({kCaptionItem, nullptr});
}

WindRoseBinPropertiesDialog::~WindRoseBinPropertiesDialog() = default;

void WindRoseBinPropertiesDialog::ProvideValues(double directionStart, double directionWidth, double calmLimit,
                                                double width1, long count1, double width2, long count2,
                                                double width3, long count3, double width4, long count4,
                                                double width5, long count5, double width6, long count6,
                                                long labelFormat, long decimals, char* caption)
{
    // The slots of doubles are 0 and 1 for the directions, 2 for the calm limit and 3 to 8 for the
    // widths; counts has one slot for each group. ReadTheFields and HandOut rely on this order.
    // The copy is made before the dialog test, so the getters can answer from it even without a
    // dialog. A negative label format is stored as 0, which becomes the first pop-up entry.
    stored = Values{{directionStart, directionWidth, calmLimit, width1, width2, width3, width4, width5, width6},
                    {count1, count2, count3, count4, count5, count6},
                    labelFormat < 0 ? 0 : labelFormat,
                    decimals};
    if (!dialogRecord) return;
    PortScope portScope(windowPort);
    SetFieldText(kCalmItem, CleanNumberText(calmLimit));
    for (int g = 0; g < 6; ++g) {
        // Width and count items alternate from 6 on. Group 0 uses items 6 and 7, group 5 uses 16
        // and 17.
        const short width = static_cast<short>(kFirstWidthItem + 2 * g);
        // The widths start at slot 3, so g = 2 shows doubles[5], the value passed as width3.
        SetFieldText(width, CleanNumberText(stored.doubles[3 + g]));
        // A count of 0 or less leaves the field as the dialog has it.
        if (stored.counts[g] > 0) SetFieldText(static_cast<short>(width + 1), std::to_string(stored.counts[g]));
    }
    // Pop-up entries count from 1 and the stored numbers from 0, so format 0 selects entry 1.
    // ReadTheFields subtracts the 1 again, and the two must stay in step.
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kLabelFormatItem, static_cast<int16_t>(stored.labelFormat + 1));
    UDialogUtils::SetPopupMenuItemMenuSelect(dialogRecord, kDecimalsItem, static_cast<int16_t>(stored.decimals + 1));
    SetFieldText(kCaptionItem, caption ? caption : "");
    DrawControls(platformWindow);
    FlushPortBuffer();
}

// Builds a fresh set of values from the controls without changing stored; the caller decides
// whether to keep it. GetValues does so, GetTemporaryControlValues does not.
WindRoseBinPropertiesDialog::Values WindRoseBinPropertiesDialog::ReadTheFields(std::string* caption)
{
    // Starting from stored carries the direction start and width through, since no field is read
    // for slots 0 and 1. Without a dialog the whole stored set is the answer and the caption
    // string is not written.
    Values read = stored;
    if (!dialogRecord) return read;
    read.doubles[2] = strtoreal(FieldText(kCalmItem).c_str());
    for (int g = 0; g < 6; ++g) {
        const short width = static_cast<short>(kFirstWidthItem + 2 * g);
        read.doubles[3 + g] = strtoreal(FieldText(width).c_str());
        // The count is the item after its width, the same pairing that ProvideValues writes.
        read.counts[g] = strtoint(FieldText(static_cast<short>(width + 1)).c_str());
    }
    read.labelFormat = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kLabelFormatItem) - 1;
    read.decimals = UDialogUtils::GetPopupMenuItemMenuSelect(dialogRecord, kDecimalsItem) - 1;
    if (caption) *caption = FieldText(kCaptionItem);
    return read;
}

// The one place where a Values set is spread over the callers' variables, shared by all three
// getters. A null pointer skips that value only.
void WindRoseBinPropertiesDialog::HandOut(const Values& v, double* directionStart, double* directionWidth,
                                          double* calmLimit, double* width1, long* count1, double* width2,
                                          long* count2, double* width3, long* count3, double* width4, long* count4,
                                          double* width5, long* count5, double* width6, long* count6,
                                          long* labelFormat, long* decimals)
{
    // The order of these two arrays must match the braces in ProvideValues. Swapping two entries
    // would hand a value to the wrong variable without a compile error, as the types are equal.
    double* doubles[9] = {directionStart, directionWidth, calmLimit, width1, width2, width3, width4, width5, width6};
    long* counts[6] = {count1, count2, count3, count4, count5, count6};
    for (int i = 0; i < 9; ++i)
        if (doubles[i]) *doubles[i] = v.doubles[i];
    for (int g = 0; g < 6; ++g)
        if (counts[g]) *counts[g] = v.counts[g];
    if (labelFormat) *labelFormat = v.labelFormat;
    if (decimals) *decimals = v.decimals;
}

void WindRoseBinPropertiesDialog::GetValues(double* directionStart, double* directionWidth, double* calmLimit,
                                            double* width1, long* count1, double* width2, long* count2,
                                            double* width3, long* count3, double* width4, long* count4,
                                            double* width5, long* count5, double* width6, long* count6,
                                            long* labelFormat, long* decimals, char* caption)
{
    std::string text;
    // Reading into stored commits the fields: a later GetValuesAfterCancel returns these values,
    // no longer those from ProvideValues.
    stored = ReadTheFields(&text);
    HandOut(stored, directionStart, directionWidth, calmLimit, width1, count1, width2, count2, width3, count3, width4,
            count4, width5, count5, width6, count6, labelFormat, decimals);
    // The caller's caption buffer must hold 256 bytes. Without a dialog the text copied is empty.
    if (caption) CopyTextWithinSize(caption, 256, text.c_str());
}

void WindRoseBinPropertiesDialog::GetTemporaryControlValues(double* directionStart, double* directionWidth,
                                                            double* calmLimit, double* width1, long* count1,
                                                            double* width2, long* count2, double* width3,
                                                            long* count3, double* width4, long* count4,
                                                            double* width5, long* count5, double* width6,
                                                            long* count6, long* labelFormat, long* decimals,
                                                            char* caption)
{
    std::string text;
    // The result stays local so that Cancel can still go back. If 0.5 was provided as the calm
    // limit and the field now says 1, this method gives 1 and GetValuesAfterCancel still gives
    // 0.5.
    const Values read = ReadTheFields(&text);
    HandOut(read, directionStart, directionWidth, calmLimit, width1, count1, width2, count2, width3, count3, width4,
            count4, width5, count5, width6, count6, labelFormat, decimals);
    if (caption) CopyTextWithinSize(caption, 256, text.c_str());
}

// Answers from stored alone and never looks at the fields, so typed but uncommitted changes are
// dropped. Values keeps no caption, which is why none is handed back here.
void WindRoseBinPropertiesDialog::GetValuesAfterCancel(double* directionStart, double* directionWidth,
                                                       double* calmLimit, double* width1, long* count1,
                                                       double* width2, long* count2, double* width3, long* count3,
                                                       double* width4, long* count4, double* width5, long* count5,
                                                       double* width6, long* count6, long* labelFormat,
                                                       long* decimals)
{
    HandOut(stored, directionStart, directionWidth, calmLimit, width1, count1, width2, count2, width3, count3, width4,
            count4, width5, count5, width6, count6, labelFormat, decimals);
}
