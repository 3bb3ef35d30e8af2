// Outside text as the main clipboard's columns, so that a paste treats it like data copied
// inside the application: each column is numeric when every cell is blank or a legal
// number, and text otherwise.
#include "worksheet/clipboard/ExternalText.h"
#include "worksheet/clipboard/ClipboardTextColumn.h"

#include "app/application/ApplicationClipboards.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "model/clipboard/InternalClipboard.h"
#include "platform/core/TextConversion.h"
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <new>
#include <string_view>

// Splits tab-separated text into a table of rows, then hands it column by column to one session on
// the main clipboard. The scan finishes before the session opens, and a column's kind is settled
// over all its rows before any of its cells is stored. Rows may differ in length; missing cells
// read as empty up to the widest row. A cell counts as blank when it is empty or holds only
// spaces, and blanks never turn a column into text.
int IsBlankExternalCell(const std::string& cell)
{
    return cell.find_first_not_of(' ') == std::string::npos ? 1 : 0;
}

// Returns 0 with an empty table for null or empty text, or when there are too many cells. Text
// holding just a line end still gives one row with one blank cell.
int ScanExternalText(const char* text, long length, ExternalTextTable* table)
{
    if (!table) return 0;
    table->rows.clear();
    table->columnCount = 0;
    if (!text || length <= 0) return 0;
    std::string_view rest(text, static_cast<size_t>(length));
    // The line end that closes the text opens no row.
    auto dropFinalLineEnd = [](std::string_view& t) {
        // Testing for the line feed first and the carriage return second removes CR LF, a lone LF
        // or a lone CR as a single line end.
        if (!t.empty() && t.back() == '\n') t.remove_suffix(1);
        if (!t.empty() && t.back() == '\r') t.remove_suffix(1);
    };
    dropFinalLineEnd(rest);
    // One further line end is dropped as well, so a text ending in one blank line gets no blank
    // row for it. "1\n\n" gives one row, but "1\n\n\n" gives two, the second blank.
    const bool endsWithLineEnd = !rest.empty() && (rest.back() == '\n' || rest.back() == '\r');
    if (endsWithLineEnd) dropFinalLineEnd(rest);

    int64_t cells = 0;
    std::vector<std::string> fields;
    size_t fieldStart = 0;
    auto closeField = [&](size_t end) {
        std::string_view field = rest.substr(fieldStart, end - fieldStart);
        // The limit is in bytes, and the cut keeps whole characters.
        field = field.substr(0, UTF8CutLength(field, kExternalTextFieldLimit));
        fields.emplace_back(field);
    };
    auto closeRow = [&]() {
        table->columnCount = std::max<int32_t>(table->columnCount, static_cast<int32_t>(fields.size()));
        table->rows.push_back(std::move(fields));
        fields.clear();
        // Counts the full rectangle, not the fields found: rows of 3 and 1 fields make 2 x 3 = 6
        // cells. It is 64-bit so that the product cannot overflow before it is compared with the
        // limit.
        cells = static_cast<int64_t>(table->rows.size()) * table->columnCount;
    };
    for (size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '\t') {
            closeField(i);
            fieldStart = i + 1;
        } else if (c == '\r' || c == '\n') {
            closeField(i);
            closeRow();
            // Steps over the LF of a CR LF pair, which would otherwise close a second, empty row.
            if (c == '\r' && i + 1 < rest.size() && rest[i + 1] == '\n') ++i;
            fieldStart = i + 1;
            // Stops early so that an oversized text is not split to its end.
            if (cells > kExternalTextCellLimit) break;
        }
    }
    // The last row has no line end left to close it, so it is closed here. It can itself pass the
    // limit, which is why the test is repeated below.
    if (cells <= kExternalTextCellLimit) {
        closeField(rest.size());
        closeRow();
    }
    if (cells > kExternalTextCellLimit) {
        SendCharMessage("@ ext text cells", static_cast<long>(std::min<int64_t>(cells, INT32_MAX)));
        table->rows.clear();
        table->columnCount = 0;
        return 0;
    }
    table->columnCount = std::max<int32_t>(table->columnCount, 1);
    return 1;
}

namespace {

const std::string& CellOf(const ExternalTextTable& table, size_t row, size_t column)
{
    // Static because a reference to it is returned: callers take c_str() from the result, so it
    // must outlive the call.
    static const std::string empty;
    const std::vector<std::string>& fields = table.rows[row];
    return column < fields.size() ? fields[column] : empty;
}

// One cell that is neither blank nor a legal number makes the whole column text: "1", "", "7" is
// numeric, "1", "abc" is not. A column of blanks alone is numeric.
bool IsNumericColumn(const ExternalTextTable& table, size_t column)
{
    for (size_t row = 0; row < table.rows.size(); ++row) {
        const std::string& cell = CellOf(table, row, column);
        double ignored = 0.0;
        if (!IsBlankExternalCell(cell) && !LegalFloatingPointValue(cell.c_str(), &ignored)) return false;
    }
    return true;
}

// Adds column `column` of the table to the open session; 0 after a failure.
int AddExternalColumn(InternalClipboard* clipboard, const ExternalTextTable& table, size_t column)
{
    const auto rowCount = static_cast<int32_t>(table.rows.size());
    if (!IsNumericColumn(table, column)) {
        return AddTextColumnToTheClipboard(clipboard, kExternalTextColumnName, rowCount, [&](int32_t row) {
            return CellOf(table, static_cast<size_t>(row), column).c_str();
        });
    }
    int ok = 0;
    auto* numbers = new (std::nothrow) DFPColumnDescription(rowCount, &ok);
    if (!numbers || !ok) {
        delete numbers;
        return 0;
    }
    numbers->SetVariableUnit(0, 0, 1.0);
    for (int32_t row = 0; row < rowCount; ++row) {
        // Blank and unreadable cells are stored too, as the undefined value.
        double value = UNDEFINED_VALUE;
        LegalFloatingPointValue(CellOf(table, static_cast<size_t>(row), column).c_str(), &value);
        numbers->SetDFPvalueNo(row, value);
    }
    // The clipboard owns the column only once it has accepted it; a refused one is deleted here.
    if (clipboard->AddDFPColumn(kExternalTextColumnName, numbers)) return 1;
    delete numbers;
    return 0;
}

} // namespace

int BXTableWindow::CopyExternalScrapToClipboard(char* text, long length)
{
    InternalClipboard* clipboard = TheGlobalApplicationClass ? TheApplicationClipboards()->GetInternalClipboard() : nullptr;
    if (!clipboard) return 0;
    ExternalTextTable table;
    // Text that cannot be scanned returns before a session starts, leaving the clipboard's present
    // contents alone.
    if (!ScanExternalText(text, length, &table)) return 0;
    clipboard->StartANewCopySession();
    // Order is top, bottom, left, right, counted from 0 and inclusive: 3 rows of 2 columns give 0,
    // 2, 0, 1.
    const longRect area{0, static_cast<int32_t>(table.rows.size()) - 1, 0, table.columnCount - 1};
    clipboard->ProvideTheContinuousCopyArea(&area);
    int ok = 1;
    for (int32_t column = 0; ok && column < table.columnCount; ++column)
        ok = AddExternalColumn(clipboard, table, static_cast<size_t>(column));
    // Reached after a failed column too, since the opened session must be closed either way;
    // passing 0 ends it empty.
    clipboard->CopySessionFinished(ok);
    return ok;
}
