// The plain-text worksheet reader: delimited fields, one row per line, optional names in
// the first row and column, each column numeric or text by its content.
#include "foundation/collections/NamedObjectList.h"
#include "model/files/DelimitedFieldReader.h"
#include "foundation/files/FileObject.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/StringHolders.h"
#include "foundation/text/StringUtilities.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/controls/Controls.h"
#include "platform/dialogs/Dialogs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>


namespace {
// Walks the rows of the file: each kept field of a row with its row and position, and
// each closed row with its number of fields, as the file's rows are made: an empty field
// before a delimiter and a field of spaces keep their places, a line end right after a
// delimiter adds no field, and a last row without a line end counts when it holds fields.
// The number of rows, or -1 when a read failed.
template <typename OnField, typename OnRow>
long WalkRows(DelimitedFieldReader& reader, OnField onField, OnRow onRow)
{
    if (!reader.Start()) return -1;
    long row = 0;
    int32_t fields = 0;
    for (;;) {
        std::string_view field;
        int endsLine = 0, blank = 0;
        int r = reader.Next(&field, &endsLine, &blank);
        if (!field.empty() || r == 9 || blank) {
            if (!onField(row, fields, field)) return -1;
            ++fields;
        }
        if (r == -1) break;
        if (endsLine) {
            if (!onRow(row, fields)) return -1;
            ++row;
            fields = 0;
        }
    }
    if (fields > 0) {
        if (!onRow(row, fields)) return -1;
        ++row;
    }
    return reader.Good() ? row : -1;
}

// The text with leading and trailing spaces removed, as a terminated string (cut at the
// first NUL, as the reading of cells always was).
std::string Trimmed(std::string_view s)
{
    size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return "";
    size_t b = s.find_last_not_of(' ');
    return std::string(s.substr(a, b - a + 1)).c_str();
}

// What a cell of a column that may be numeric gives: whether the text is a legal number
// (which decides the column's kind) and the number it reads as without its surrounding
// spaces (the missing value when that text is no number).
int CellNumber(std::string_view text, double* value)
{
    *value = UNDEFINED_VALUE;
    if (PlainNumber(text, value)) return 1;
    std::string whole(text);
    double x;
    if (!LegalFloatingPointValue(whole.c_str(), &x)) return 0;
    if (text.find(' ') == std::string_view::npos) {
        *value = x;
    } else if (LegalFloatingPointValue(Trimmed(text).c_str(), &x)) {
        *value = x;
    }
    return 1;
}

// One field position of the file while it is read: whether it can still be a number
// column, and its values by file row while it can. The values take the room the first
// line's length promises for the whole file at once, so that nothing is copied as they come
// (a file whose later lines are shorter doubles the room) and the column adopts the array.
struct FieldColumn {
    bool laterRowsNumbers = true;   // every present cell after the first row is a number
    bool firstRowNumber = true;     // the first row's cell, when present, is a number
    double* values = nullptr;       // new[] of `slots`; rows before `filled` hold their values
    long slots = 0;
    long filled = 0;
    long lastDefinedLater = -1;     // the last row after the first with a number
    bool firstRowDefined = false;
    double firstRowValue = UNDEFINED_VALUE;   // row 0's number, kept until the room is known
    ~FieldColumn() { delete[] values; }
    // Room for row `row`, `expected` slots when none was made yet.
    bool Hold(long row, long expected)
    {
        if (row < slots) return true;
        const long wanted = values ? std::max(2 * slots, row + 1) : std::max(expected, row + 1);
        double* made = new (std::nothrow) double[static_cast<size_t>(wanted)];
        if (!made) return false;
        ReadyLargeArrayForWriting(made, static_cast<size_t>(wanted) * sizeof(double));
        if (values) std::memcpy(made, values, sizeof(double) * static_cast<size_t>(filled));
        delete[] values;
        values = made;
        slots = wanted;
        return true;
    }
};

// Asks whether the first row and the first column hold names (items 3 and 4).
constexpr SInt16 kHowToTreatTheDataDialog = 4300;

} // namespace

int PlainNumberByTheGeneralReading(std::string_view text, double* value)
{
    const char separator = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->decimalSeparator : '.';
    const char grouping = TheGlobalApplicationFlags ? TheGlobalApplicationFlags->groupingCharacter : 0;
    if (separator != '.' && separator != ',' && separator != '\'') return 0;
    const size_t n = text.size();
    if (n == 0 || n > 64) return 0;
    char form[65];
    size_t i = 0, w = 0;
    auto digits = [&]() {
        size_t from = i;
        while (i < n && text[i] >= '0' && text[i] <= '9') form[w++] = text[i++];
        return i > from;
    };
    if (text[i] == '-') form[w++] = text[i++];
    else if (text[i] == '+') ++i;
    if (!digits()) return 0;
    if (i < n && text[i] == separator) {
        form[w++] = '.';
        ++i;
        if (!digits()) return 0;
    }
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        form[w++] = 'e';
        ++i;
        if (i < n && (text[i] == '-' || text[i] == '+')) form[w++] = text[i++];
        if (!digits()) return 0;
    }
    if (i != n || (grouping && grouping != separator && text.find(grouping) != std::string_view::npos)) return 0;
    double v = 0;
    auto [end, error] = std::from_chars(form, form + w, v, std::chars_format::general);
    if (error != std::errc() || end != form + w || !std::isfinite(v) || v == UNDEFINED_VALUE) return 0;
    *value = v;
    return 1;
}

int BXDataSheet::HowToTreatTheData(int* firstRowHoldsNames, int* firstColumnHoldsNames)
{
    if (firstRowHoldsNames) *firstRowHoldsNames = 0;
    if (firstColumnHoldsNames) *firstColumnHoldsNames = 0;
    DialogRef dialog = GetNewDialog(kHowToTreatTheDataDialog, nullptr, reinterpret_cast<WindowRef>(-1));
    if (!dialog) {
        // Without its question the file cannot be read as the user means it.
        SendCharMessage("Dialog 4300 could not be made");
        return 0;
    }
    auto box = [&](DialogItemIndex item) {
        ControlRef control = nullptr;
        return GetDialogItemAsControl(dialog, item, &control) == noErr ? control : nullptr;
    };
    DialogItemIndex hit = 0;
    do {
        ModalDialog(nullptr, &hit);
        if (hit <= 0) hit = 2; // a dialog that ends without an item hit is taken as cancelled
        if (hit >= 3)
            if (ControlRef control = box(hit)) SetControlValue(control, GetControlValue(control) ? 0 : 1);
    } while (hit != 1 && hit != 2);
    if (hit == 1) {
        ControlRef rowBox = box(3), columnBox = box(4);
        if (firstRowHoldsNames) *firstRowHoldsNames = rowBox && GetControlValue(rowBox) != 0;
        if (firstColumnHoldsNames) *firstColumnHoldsNames = columnBox && GetControlValue(columnBox) != 0;
    }
    DisposeDialog(dialog);
    return hit == 1;
}

int BXDataSheet::ReadTabdelimetdTextNew()
{
    if (!fileObject || variableList || objectList) return 0;
    if (!fileObject->OpenBinaryFileForRead()) {
        fileObject->ErrorState();
        return 0;
    }
    // The file is read in blocks, twice at most: once for the rows, the kinds of the
    // columns and the numbers, and again only for the texts of text columns and the names
    // of objects in the first column. Numbers go straight into the arrays that become the
    // columns, made once the first line is read for as many lines as the file holds of
    // its length.
    const long total = fileObject->NumberOfBytesInFile();
    const int32_t flags[5] = {delimiterTab, delimiterComma, delimiterSemicolon, delimiterSpace, delimiterOther};
    DelimitedFieldReader reader(fileObject, total < 0 ? 0 : total, flags, delimiterOtherCharacter, quoteCharacter);
    auto fail = [&]() {
        fileObject->CloseFile();
        fileObject->ErrorState();
        return 0;
    };
    if (total < 0) return fail();
    long expectedRows = 2;

    std::vector<std::unique_ptr<FieldColumn>> columns;
    std::vector<std::string> firstRow;
    long widest = 0, firstRowFields = 0;
    const long rows = WalkRows(
        reader,
        [&](long row, int32_t at, std::string_view text) {
            if (static_cast<size_t>(at) >= columns.size()) {
                auto made = std::unique_ptr<FieldColumn>(new (std::nothrow) FieldColumn());
                if (!made) return false;
                columns.push_back(std::move(made));
            }
            if (row == 0) firstRow.emplace_back(text);
            FieldColumn& column = *columns[static_cast<size_t>(at)];
            if (!column.laterRowsNumbers) return true;
            double x;
            if (!CellNumber(text, &x)) {
                if (row == 0) {
                    column.firstRowNumber = false;
                } else {
                    column.laterRowsNumbers = false;
                    delete[] column.values;
                    column.values = nullptr;
                    column.slots = 0;
                }
                return true;
            }
            if (row == 0) {
                // Kept aside until the first line's length tells how many rows to make room for.
                column.firstRowValue = x;
                column.firstRowDefined = x != UNDEFINED_VALUE;
                return true;
            }
            if (row > 0x7FFFFFF0) return false;
            if (!column.values) {
                if (!column.Hold(row, expectedRows)) return false;
                column.values[0] = column.firstRowValue;
                column.filled = 1;
            } else if (!column.Hold(row, expectedRows)) {
                return false;
            }
            std::fill(column.values + column.filled, column.values + row, UNDEFINED_VALUE);
            column.values[row] = x;
            column.filled = row + 1;
            if (x != UNDEFINED_VALUE) column.lastDefinedLater = row;
            return true;
        },
        [&](long row, int32_t fields) {
            widest = std::max<long>(widest, fields);
            if (row == 0) {
                firstRowFields = fields;
                // As many rows as lines of the first one's length fit, and a sixteenth more.
                const long first = std::max(1L, reader.BytesTaken());
                expectedRows = std::clamp(total / first + total / first / 16 + 2, 2L, 0x7FFFFFF0L);
            }
            return true;
        });
    if (rows < 0) return fail();
    if (rows == 0) {
        if (!fileObject->CloseFile()) fileObject->ErrorState();
        return 0;
    }
    int firstRowNames = 0, firstColumnNames = 0;
    if (firstRowFields == widest && !HowToTreatTheData(&firstRowNames, &firstColumnNames)) {
        fileObject->CloseFile();
        return 0;
    }
    const long h = firstRowNames ? 1 : 0, c = firstColumnNames ? 1 : 0;
    if (rows < h || widest < c) {
        fileObject->CloseFile();
        return 0;
    }
    const long objects = rows - h, variables = widest - c;
    if (objects > 0x7FFFFFF0 || variables > 0x7FFFFFF0) {
        fileObject->CloseFile();
        return 0;
    }
    objectList = new (std::nothrow) SearchableBxNamedObjectList();
    variableList = new (std::nothrow) SearchableBxNamedObjectList();
    if (!objectList || !variableList) return fail();
    storageForm = 3;

    // Each variable: numeric when every cell of its objects is a number.
    std::vector<uint8_t> textColumn(static_cast<size_t>(variables), 0);
    for (long v = 0; v < variables; ++v) {
        FieldColumn& field = *columns[static_cast<size_t>(v + c)];
        const int numeric = field.laterRowsNumbers && (h || field.firstRowNumber);
        textColumn[static_cast<size_t>(v)] = numeric ? 0 : 1;
        int ok = 0;
        auto* column = new (std::nothrow)
            BXSheetVariableObject(static_cast<int32_t>(objects), 10, numeric ? kBXSubNumbers : kBXSubText, &ok);
        std::string name = "Var";
        if (h && v + c < firstRowFields) {
            std::string t = Trimmed(firstRow[static_cast<size_t>(v + c)]);
            if (!t.empty()) name = t;
        }
        if (!column || !ok || !variableList->InsertMakeUniqueNameIfExist(name.c_str(), column, &ok) || !ok) {
            delete column;
            return fail();
        }
        if (!numeric) continue;
        // The numbers by object: the file's rows after the names, the missing value
        // elsewhere; storage as writing them one by one would have made it.
        const long last = std::max(field.lastDefinedLater, field.firstRowDefined && !h ? 0L : -1L) - h;
        if (last < 0) continue;
        const long room = std::max<long>(objects, 2);
        // Room for every object: a column can end before the last rows, or hold the first
        // row's number only.
        const bool made = field.values != nullptr;
        if (!field.Hold(room - 1, room)) return fail();
        if (!made) {
            field.values[0] = field.firstRowValue;
            field.filled = 1;
        }
        double* values = field.values;
        if (h) std::memmove(values, values + 1, sizeof(double) * static_cast<size_t>(field.filled - 1));
        std::fill(values + (field.filled - h), values + room, UNDEFINED_VALUE);
        if (!column->AdoptDFPValues(values, static_cast<int32_t>(room), static_cast<int32_t>(last))) return fail();
        field.values = nullptr;
    }
    columns.clear();

    // Every row's record starts as this one: the defaults are looked up once per file.
    std::unique_ptr<ObjectParameters> fresh(CreateNewObjectData());
    if (!fresh) return fail();
    if (!c) {
        // Rows without a name column are named "Ob1", "Ob2", ...: made a run at a time, their
        // records side by side and their entries in one block of the list's.
        constexpr long kRun = 16384;
        std::vector<ObjectParameters*> records;
        std::string texts;
        std::vector<size_t> starts, lengths;
        std::vector<const char*> names;
        for (long first = 0; first < objects; first += kRun) {
            const long n = std::min(kRun, objects - first);
            texts.clear();
            starts.clear();
            lengths.clear();
            for (long r = first; r < first + n; ++r) {
                starts.push_back(texts.size());
                texts += "Ob";
                texts += std::to_string(r + 1);
                lengths.push_back(texts.size() - starts.back());
            }
            names.resize(static_cast<size_t>(n));
            for (long k = 0; k < n; ++k) names[static_cast<size_t>(k)] = texts.data() + starts[static_cast<size_t>(k)];
            records.resize(static_cast<size_t>(n));
            if (!ObjectParameters::MakeRecords(static_cast<size_t>(n), records.data())) return fail();
            for (ObjectParameters* record : records) *record = *fresh;
            int ok = 0;
            if (!objectList->InsertRun(static_cast<int32_t>(n), names.data(), lengths.data(),
                                       reinterpret_cast<void* const*>(records.data()), &ok) ||
                !ok) {
                ObjectParameters::DeleteRecords(records.data(), records.size());
                return fail();
            }
        }
    }
    // Texts of text columns and the names of objects from the first column.
    bool again = c != 0;
    for (uint8_t t : textColumn) again = again || t;
    if (again) {
        std::string name;
        int named = 0;
        // The rows named by the first column are appended a run at a time, as the rows
        // named "Ob..." above: their entries in one block of the list's each run, so that
        // a million rows cost no heap block each. The records are made as the rows end.
        constexpr size_t kRun = 16384;
        std::string texts;
        std::vector<size_t> starts, lengths;
        std::vector<const char*> names;
        std::vector<ObjectParameters*> records;
        if (c) {
            starts.reserve(kRun);
            lengths.reserve(kRun);
            records.reserve(kRun);
        }
        auto flush = [&]() {
            const size_t n = records.size();
            if (n == 0) return true;
            names.resize(n);
            for (size_t k = 0; k < n; ++k) names[k] = texts.data() + starts[k];
            int ok = 0;
            const bool kept = objectList->InsertRun(static_cast<int32_t>(n), names.data(), lengths.data(),
                                                    reinterpret_cast<void* const*>(records.data()), &ok) &&
                              ok;
            if (!kept) ObjectParameters::DeleteRecords(records.data(), n);
            texts.clear();
            starts.clear();
            lengths.clear();
            records.clear();
            return kept;
        };
        const long reread = WalkRows(
            reader,
            [&](long row, int32_t at, std::string_view text) {
                if (row < h || row - h >= objects) return true;
                if (c && at == 0) {
                    name = std::string(text).c_str();
                    named = !text.empty();
                    return true;
                }
                const long v = at - c;
                if (v >= variables || !textColumn[static_cast<size_t>(v)] || text.empty()) return true;
                return GetVariableObject(v)->SetTextValue(static_cast<int32_t>(row - h), Trimmed(text).c_str()) != 0;
            },
            [&](long row, int32_t) {
                if (!c || row < h || row - h >= objects) return true;
                ObjectParameters* record = CreateObjectDataClone(fresh.get());
                if (!record) return false;
                starts.push_back(texts.size());
                texts += named ? name : std::string("O");
                lengths.push_back(texts.size() - starts.back());
                records.push_back(record);
                named = 0;
                return records.size() < kRun || flush();
            });
        // The rows of the last run, also when the walk stopped short (their records are
        // the list's then, or deleted).
        if (!flush()) return fail();
        // The file must not have changed between the two readings.
        if (reread != rows) return fail();
    }
    if (!fileObject->CloseFile()) {
        fileObject->ErrorState();
        return 0;
    }
    return 1;
}
