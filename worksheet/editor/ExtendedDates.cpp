// Date columns in the extended date-time format: whether a column uses it, the text an
// editor starts with, and the value of a typed or pasted text. Everything goes through the
// application's one shared formatter, so each call sets the formatter's parameters itself
// rather than trusting what an earlier caller left there.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/ApplicationDates.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"

namespace {

// The formatter's text of a value into the caller's buffer; empty without a formatter.
void CopyTranslation(double value, long selector, char* format, char* text)
{
    ApplicationDates* app = TheApplicationDates();
    if (!app || !text) return;
    app->SetNewTranslationParameters(selector, format);
    if (char* made = app->CreateTranslation(&value)) {
        CopyTextWithinSize(text, kWorksheetDateTextSize, made);
        delete[] made;
    }
}

double PresentMoment()
{
    return TheApplicationDates() ? TheApplicationDates()->GetCurrentDateTimeAsExtendedBitPattern()
                                     : UNDEFINED_VALUE;
}

} // namespace

int BXTableWindow::DateFormat_IsNewExtendedFormatGetParameters(long column, long* selector, char** format)
{
    if (selector) *selector = 1;
    if (format) *format = nullptr;
    if (GetVariableMenuIntTypeNum(column) != kMenuDate) return 0;
    VariableDescription* description = dataView ? dataView->GetVariableDescriptionForTableWindow(column) : nullptr;
    if (description) {
        int described = 1;
        if (!description->IsDateNewDateTimeFormat(&described)) return 0;
        if (selector) *selector = described;
        if (format) *format = description->GetPointerToExtendedDateCustomFormatString();
        return 1;
    }
    // A column that holds nothing yet follows the window's default date settings.
    WindowsCopyOfGlobalPrefsRelevantToWindow* own = GetPointerToWindowsCopyOfGlobalPrefsRelevantToWindow();
    if (!own || own->dateStyle != 1) return 0;
    if (selector) *selector = own->dateSelector;
    if (format) *format = own->customDateFormat;
    return 1;
}

int BXTableWindow::DateFormat_IsNewExtendedFormat(long column, char* text)
{
    if (text) text[0] = 0;
    long selector = 1;
    char* format = nullptr;
    if (!DateFormat_IsNewExtendedFormatGetParameters(column, &selector, &format)) return 0;
    CopyTranslation(PresentMoment(), selector, format, text);
    return 1;
}

int BXTableWindow::DateFormat_IsNewExtendedFormatReturnExistingOrCurrent(long row, long column, char* text)
{
    if (text) text[0] = 0;
    long selector = 1;
    char* format = nullptr;
    if (!DateFormat_IsNewExtendedFormatGetParameters(column, &selector, &format)) return 0;
    double value = UNDEFINED_VALUE;
    if (dataView && dataView->GetVariableDescriptionForTableWindow(column)) value = dataView->GetValue(row, column);
    if (value == UNDEFINED_VALUE) value = PresentMoment();
    CopyTranslation(value, selector, format, text);
    return 1;
}

double BXTableWindow::TryToTransformTextStrIngtoExdendeDateTimeBitPattern(char* text, long selector, char* format,
                                                                          double defaultValue)
{
    ApplicationDates* app = TheApplicationDates();
    if (!app || !text) return UNDEFINED_VALUE;
    // The default goes in after the parameters, which may reset it, and always: an
    // undefined one means the present moment, never what an earlier reading left there.
    app->SetNewTranslationParameters(selector, format);
    app->SetDefaultBitPattern(defaultValue);
    return app->TranslateToBitpattern(text);
}
