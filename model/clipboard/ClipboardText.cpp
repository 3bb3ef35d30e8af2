// Texts made from copied values: the text of one value for a pasted text cell or for the
// system clipboard, and the whole clipboard text of the copied columns (tab between
// fields, CR between lines, no line end after the last).
#include "model/clipboard/InternalClipboard.h"

#include "app/application/ApplicationDates.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/text/CoreText.h"
#include "platform/core/Memory.h"

#include <cstring>
#include <string>
#include <vector>

namespace {
// Formats held column values as text and joins them into the clipboard text. Two methods on a
// column turn one value into a zero-terminated field, and BuildTheTextHandleScrap runs number
// columns through the second of them, merges in the text columns and hands the result to the text
// handle. An undefined or out-of-range value becomes an empty field. Numbers go through one
// application-wide format object, whose settings are changed here and not put back. The overloads
// without a size assume a buffer of the length set here.
inline constexpr size_t kValueTextSize = 256;

// A missing flags object and a zero separator both fall back to the point.
char DecimalSeparator()
{
    return TheGlobalApplicationFlags && TheGlobalApplicationFlags->decimalSeparator
               ? static_cast<char>(TheGlobalApplicationFlags->decimalSeparator)
               : '.';
}

// The shared number format set to the column's; false when it cannot format.
bool FormatWithSharedNumberFormat(double value, int32_t format, int32_t decimals, char* text, size_t size)
{
    if (!TheApplicationNumberFormat()) return false;
    // The setting stays in the shared object afterwards, so it has to be made before formatting;
    // otherwise the value would come out in whatever format was used last.
    TheApplicationNumberFormat()->SetFloatingFormat(format != 0 ? 1 : 0, decimals, 2);
    return TheApplicationNumberFormat()->DFPtoCharString(value, text, size) != 0;
}
} // namespace

void DFPColumnDescription::FillInDFPValueAsText(char* textOut, int32_t j)
{
    FillInDFPValueAsText(textOut, kValueTextSize, j);
}

void DFPColumnDescription::FillInDFPValueAsText(char* textOut, size_t size, int32_t j)
{
    if (!textOut || size == 0) return;
    // Terminated before the value is looked up, so the early return for an undefined value leaves
    // an empty string, not old buffer contents.
    textOut[0] = 0;
    double value = GetValue(j);
    if (value == UNDEFINED_VALUE) return;
    switch (mainType) {
    case kBXDate:
        // The column's own date format needs both its flag and the date object; without either,
        // the plain date text is used.
        if (extendedDateFormat && TheApplicationDates()) {
            TheApplicationDates()->SetNewTranslationParameters(dateFormatSelector, customDateFormat);
            char* made = TheApplicationDates()->CreateTranslation(&value);
            if (made) CopyTextWithinSize(textOut, size, made);
            // The translation is an array this method has to free. When none is made, the field
            // stays empty.
            delete[] made;
        } else {
            GetDateCStringfromDFP(value, textOut, size);
        }
        return;
    case kBXTime: GetTimeCStringfromDFP(value, textOut, size); return;
    case kBXDipPlunge: FillInStringValueFromInternalDipValue(value, textOut, size, decimalPlaces); return;
    default:
        // Numbers, formulas and the types not named above come here. The plain conversion steps in
        // when the shared format is missing or reports failure.
        if (!FormatWithSharedNumberFormat(value, numericFormat, decimalPlaces, textOut, size))
            ::realtostr(textOut, size, value);
        return;
    }
}

void DFPColumnDescription::GetValuePutInProvided256CharBuffer(char* textOut, int32_t j)
{
    GetValuePutInProvided256CharBuffer(textOut, kValueTextSize, j);
}

// Differs from FillInDFPValueAsText in three ways: numbers may get a leading zero, extended dates
// go through another date routine, and a type without its own case is converted plainly, ignoring
// the column's number format.
void DFPColumnDescription::GetValuePutInProvided256CharBuffer(char* textOut, size_t size, int32_t j)
{
    if (!textOut || size == 0) return;
    textOut[0] = 0;
    double value = GetValue(j);
    if (value == UNDEFINED_VALUE) return;
    switch (mainType) {
    case kBXNumber:
    case kBXFormula: {
        if (!FormatWithSharedNumberFormat(value, numericFormat, decimalPlaces, textOut, size))
            ::realtostr(textOut, size, value);
        // Copied as the cells show it: the worksheet's leading-zero preference.
        if (TheGlobalApplicationFlags && TheGlobalApplicationFlags->cellFormatting) {
            const char separator = DecimalSeparator();
            // With a point as separator, ".5" becomes "0.5" and "-.5" becomes "-0.5"; the second
            // insertion is at position 1 to keep the minus sign in front.
            if (textOut[0] == separator) InsertStringAtPosition("0", textOut, size, 0);
            else if (textOut[0] == '-' && textOut[1] == separator) InsertStringAtPosition("0", textOut, size, 1);
        }
        return;
    }
    case kBXDipPlunge: FillInStringValueFromInternalDipValue(value, textOut, size, decimalPlaces); return;
    case kBXDate:
        if (TheApplicationDates()) {
            Str255 work;
            TheApplicationDates()->GetDateStringfromDFPExtendedOrMacOS(value, textOut, size, &work,
                                                                           extendedDateFormat, dateFormatSelector,
                                                                           customDateFormat);
        } else {
            GetDateCStringfromDFP(value, textOut, size);
        }
        return;
    case kBXTime: GetTimeCStringfromDFP(value, textOut, size); return;
    default: ::realtostr(textOut, size, value); return;
    }
}

// ---- the clipboard text ------------------------------------------------------------------

namespace {
// The fields of one number column, formatted column by column (so the shared number
// format is set once per column, not once per value) and joined line by line later.
struct FormattedColumn {
    std::string bytes;
    // Fields "1.5", "" and "20" are stored as the bytes "1.520" with ends 3, 3 and 5; two equal
    // ends mark an empty field.
    std::vector<uint32_t> ends;   // field j is bytes[ends[j - 1] .. ends[j])
};

// The row count comes from the first column, so this column may be shorter. It then gets fewer
// ends than there are rows, which the line builder must check before indexing.
void FormatColumn(DFPColumnDescription* column, int32_t rows, FormattedColumn* out)
{
    int32_t n = std::min(rows, column->GetNumAllocated());
    out->ends.reserve(static_cast<size_t>(n));
    out->bytes.reserve(static_cast<size_t>(n) * 8);
    char field[kValueTextSize];
    for (int32_t j = 0; j < n; ++j) {
        column->GetValuePutInProvided256CharBuffer(field, sizeof field, j);
        out->bytes += field;
        out->ends.push_back(static_cast<uint32_t>(out->bytes.size()));
    }
}
} // namespace

int InternalClipboard::BuildTheTextHandleScrap()
{
    // The old handle goes first, so every return of 0 below leaves no text handle behind.
    FreeTextHandle();
    std::string made;
    const int32_t columnCount = GetNumberOfColumnObjects();
    // Without columns the kept edit text is the source; if that is empty too, there is nothing to
    // build.
    if (columnCount <= 0) {
        if (!editText[0]) return 0;
        made = editText;
    } else {
        const int32_t rows = GetNumberOfRows();
        // Column names form the first line when whole columns were copied or the area starts at
        // row 0. For copied rows, item 0 of the index list decides: 0 gives the names, 4 does not.
        bool header = copyIndexKind == kCopyByColumns || (copyIndexKind == kCopyContinuousArea && copyArea.top == 0);
        if (copyIndexKind == kCopyByRows && copyIndexes && copyIndexes->Howmany() > 0)
            header = copyIndexes->GetItem(0) == 0;
        std::vector<InternalClipboardColumn*> records(static_cast<size_t>(columnCount));
        std::vector<FormattedColumn> formatted(static_cast<size_t>(columnCount));
        bool beeped = false;
        for (int32_t c = 0; c < columnCount; ++c) {
            InternalClipboardColumn* record = ColumnAt(c);
            if (record && !record->numbers && !record->texts) record = nullptr;
            records[static_cast<size_t>(c)] = record;
            // One beep per build, however many records are empty.
            if (!record && !beeped) {
                Core_Sys_Beep(100);
                beeped = true;
            }
            if (record && record->numbers) FormatColumn(record->numbers, rows, &formatted[static_cast<size_t>(c)]);
        }
        // A line's fields: an empty record gives none at all, so its tab goes too.
        auto appendLine = [&](auto&& fieldOf) {
            // Tracks written fields, not the column number: if column 0 is empty, the line starts
            // with column 1 and has no leading tab.
            bool first = true;
            for (int32_t c = 0; c < columnCount; ++c) {
                if (!records[static_cast<size_t>(c)]) continue;
                if (!first) made += '\t';
                first = false;
                fieldOf(c);
            }
        };
        // Room for one separator per field, plus the formatted numbers. Names and text columns are
        // not counted, so the string may still grow.
        size_t total = static_cast<size_t>(rows + 1) * static_cast<size_t>(columnCount);
        for (const FormattedColumn& f : formatted) total += f.bytes.size();
        made.reserve(total);
        bool firstLine = true;
        if (header) {
            appendLine([&](int32_t c) {
                const char* name = columns->GetPointerToTextAbsolutePos(c);
                if (name) made += name;
            });
            firstLine = false;
        }
        for (int32_t row = 0; row < rows; ++row) {
            if (!firstLine) made += '\r';
            firstLine = false;
            appendLine([&](int32_t c) {
                InternalClipboardColumn* record = records[static_cast<size_t>(c)];
                if (record->texts) {
                    // A text column shorter than the first one leaves an empty field. Its tab is
                    // already written, so the following columns stay in place.
                    if (row >= record->texts->Howmany()) return;
                    const char* value = record->texts->GetPointerToTextAbsolutePos(row);
                    if (value) made += value;
                    return;
                }
                const FormattedColumn& f = formatted[static_cast<size_t>(c)];
                if (static_cast<size_t>(row) >= f.ends.size()) return;
                // With ends 3, 3 and 5, row 2 runs from 3 to 5 and row 1 is empty. Row 0 has no
                // previous end and starts at 0.
                uint32_t from = row > 0 ? f.ends[static_cast<size_t>(row) - 1] : 0;
                made.append(f.bytes, from, f.ends[static_cast<size_t>(row)] - from);
            });
        }
    }
    // The handle is exactly as long as the text, with no terminating zero, so readers must take
    // the length from the handle. An empty text still gets a handle and counts as success.
    Handle handle = NewHandle(static_cast<Size>(made.size()));
    if (!handle) {
        SendCharMessage("@ scrap text mem", static_cast<long>(made.size()));
        return 0;
    }
    if (!made.empty()) std::memcpy(*handle, made.data(), made.size());
    text = handle;
    return 1;
}
