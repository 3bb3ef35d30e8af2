// The text of a worksheet cell as the window shows it, made from the cell's value and its
// column's type, and the lines appended to the worksheet's information text.
#include "worksheet/table/BXTableWindow.h"

#include "app/application/ApplicationDates.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/Memory.h"
#include "platform/core/TextConversion.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {
// The callers' buffers hold 256 bytes: the form without a size writes no more.
constexpr long kCallersCellTextSize = 256;
// Number, date and time texts are short; they are made here and then copied.
constexpr size_t kShortCellText = 512;
} // namespace

// Passes the fixed 256-byte size on to the sized form, so the buffer must really have that room; a
// smaller one has to go through the form that takes a size.
void BXTableWindow::FillInCStringForTableWindowCell(long object, long variable, char* text)
{
    FillInCStringForTableWindowCell(object, variable, text, kCallersCellTextSize);
}

// The column's menu type picks the way the text is made. Text cells and dates in the new format
// are copied straight to the caller and return early; the other kinds are made in a local buffer
// and copied once at the end.
void BXTableWindow::FillInCStringForTableWindowCell(long object, long variable, char* text, long size)
{
    // A size of zero has no room even for the terminator, and a negative one would turn into a
    // huge number in the cast to size_t below.
    if (!text || size <= 0) return;
    // Clearing first means that each early return below leaves an empty string, not the text of
    // the cell drawn before.
    text[0] = 0;
    if (!dataView) return;
    const size_t room = static_cast<size_t>(size);
    const int type = GetVariableMenuIntTypeNum(variable);
    if (type == kMenuText) {
        const char* cell = dataView->GetPointerToTextValue(object, variable);
        if (cell && *cell) CopyTextWithinSize(text, room, cell);
        return;
    }
    const double value = dataView->GetValue(object, variable);
    // An undefined value is an ordinary double kept as a marker, so it must be caught before any
    // formatting or it would be shown as a number.
    if (value == UNDEFINED_VALUE) return;
    // Zero-filled, so the copy at the end finds a terminated string even when there is no number
    // format to write one.
    char made[kShortCellText] = {};
    // May be null: a date then takes the plain conversion and a dip or plunge keeps two decimals.
    VariableDescription* description = dataView->GetVariableDescriptionForTableWindow(variable);
    if (type == kMenuDate) {
        int selector = 0;
        // The test also fills in the selector used in the next call. When any part of it fails,
        // the date falls through to the plain conversion below.
        if (description && description->IsDateNewDateTimeFormat(&selector) && TheApplicationDates()) {
            TheApplicationDates()->SetNewTranslationParameters(
                selector, description->GetPointerToExtendedDateCustomFormatString());
            // The translation takes a pointer to a double it could change, so it gets a copy.
            double copy = value;
            char* translated = TheApplicationDates()->CreateTranslation(&copy);
            if (translated) CopyTextWithinSize(text, room, translated);
            // The translated text is an array this method owns and must free with delete[]; null
            // is allowed here, and the cell then stays empty.
            delete[] translated;
            return;
        }
        GetDateCStringfromDFP(value, made, sizeof made);
    } else if (type == kMenuTime) {
        GetTimeCStringfromDFP(value, made, sizeof made);
    } else if (type == kMenuDipPlunge) {
        BXNumericFormat format = 0;
        unsigned decimals = 2;
        if (description) dataView->GetDFPFormatForVariable(variable, &format, &decimals);
        // Decimals are capped at 12: a column set to 15 gets 12, while the default 2 stays 2.
        FillInStringValueFromInternalDipValue(value, made, sizeof made,
                                              static_cast<int>(std::min<unsigned>(decimals, 12)));
    } else {
        if (TheApplicationNumberFormat()) {
            dataView->SetDFPFormatForVariable(variable);
            TheApplicationNumberFormat()->DFPtoCharString(value, made, sizeof made);
        }
        // The worksheet preference "A leading zero before a leading decimal separator".
        if (TheGlobalApplicationFlags && TheGlobalApplicationFlags->cellFormatting) {
            // The sign is stepped over so that the zero lands after it: "-.5" is handled as ".5"
            // and becomes "-0.5". The size shrinks by one to match the moved start.
            if (made[0] == '-') EnshureLeadingZero(made + 1, sizeof made - 1);
            else EnshureLeadingZero(made, sizeof made);
        }
    }
    CopyTextWithinSize(text, room, made);
}

// Converts the line to UTF-16 and builds a new handle instead of growing the old one. A carriage
// return goes between lines, not after the last: 10 bytes of old text and "abc" give 10 + 2 + 6 =
// 18 bytes.
void BXTableWindow::AppendStringToWorksheetsInfoWindow(char* line)
{
    if (!line) return;
    std::u16string units;
    if (!UTF8ToUTF16(line, &units)) return;
    const Size added = static_cast<Size>(units.size() * sizeof(char16_t));
    if (notebook) {
        const Size old = GetHandleSize(notebook);
        Handle grown = NewHandle(old + added + 2);
        // The old handle is disposed of only after the copy, so running out of memory here loses
        // the new line but keeps the text so far.
        if (!grown) return;
        std::memcpy(*grown, *notebook, static_cast<size_t>(old));
        const char16_t cr = u'\r';
        std::memcpy(*grown + old, &cr, 2);
        if (added) std::memcpy(*grown + old + 2, units.data(), static_cast<size_t>(added));
        DisposeHandle(notebook);
        notebook = grown;
        return;
    }
    // The first line gets no carriage return before it. An empty first line still makes a handle,
    // so the line after it starts with one.
    Handle made = NewHandle(added);
    if (!made) return;
    if (added) std::memcpy(*made, units.data(), static_cast<size_t>(added));
    notebook = made;
}
