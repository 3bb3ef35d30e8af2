// The delimited text import: a text file whose lines are objects and whose fields are the
// values of the variables, read into an empty worksheet, each variable a number or a text
// by its content, named from the first row and column when asked.
//
// Stages, in order:
//  1. the pre-check: the whole file scanned for runs of over 1,023 bytes between
//     delimiters or line ends (binary files fail here) and for at least two of them;
//  2. the skip: lines at the start read with quoting off and discarded;
//  3. the rows: every field of every line (up to the line limit) held in one byte arena,
//     with the empty fields that make a cell;
//  4. the drop of the last lines;
//  5. the sheet: one column per field position, numeric when every present field of its
//     data rows is a legal number, named and filled; one object per data row.
// Any failure leaves the sheet to the caller, who deletes it: no partial worksheet.
#include "app/application/GlobalApplicationClass.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/TextEncodings.h"
#include "model/files/DelimitedFieldReader.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr unsigned long kUTF8Encoding = 0x08000100;
constexpr long kPreCheckField = 1024;

// The rows while the file is read: field bytes back to back, the end of each field, the
// end (in fields) of each row.
struct HeldRows {
    std::vector<char> bytes;
    std::vector<size_t> fieldEnds;
    std::vector<size_t> rowEnds;

    size_t Rows() const { return rowEnds.size(); }
    size_t FirstField(size_t row) const { return row ? rowEnds[row - 1] : 0; }
    size_t Fields(size_t row) const { return rowEnds[row] - FirstField(row); }
    // The field at the column of the row; false when the row is shorter.
    bool Field(size_t row, size_t column, std::string_view* text) const
    {
        if (column >= Fields(row)) return false;
        const size_t f = FirstField(row) + column;
        const size_t from = f ? fieldEnds[f - 1] : 0;
        *text = std::string_view(bytes.data() + from, fieldEnds[f] - from);
        return true;
    }
    void Add(std::string_view text)
    {
        bytes.insert(bytes.end(), text.begin(), text.end());
        fieldEnds.push_back(bytes.size());
    }
    size_t FieldsOfOpenRow() const { return fieldEnds.size() - (rowEnds.empty() ? 0 : rowEnds.back()); }
    void CloseRow() { rowEnds.push_back(fieldEnds.size()); }
    void DropLastRows(size_t n)
    {
        rowEnds.resize(rowEnds.size() - n);
        fieldEnds.resize(rowEnds.empty() ? 0 : rowEnds.back());
        bytes.resize(fieldEnds.empty() ? 0 : fieldEnds.back());
    }
};

std::string Trimmed(std::string_view s)
{
    const size_t a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const size_t b = s.find_last_not_of(' ');
    // Cut at a NUL, as every C string of the model is.
    return std::string(s.substr(a, b - a + 1)).c_str();
}

// The text in UTF-8 when conversion is on; a text that cannot be converted is kept as read.
std::string Converted(const std::string& text, int convert, unsigned long encoding)
{
    if (!convert || text.empty()) return text;
    char* utf8 = CreateUTF8NullTerminatedCharsFromCString(text.c_str(), static_cast<CFStringEncoding>(encoding));
    if (!utf8) return text;
    std::string out = utf8;
    delete[] utf8;
    return out;
}

// The progress dialog of an import: shown only while the whole file is read, updated only
// when the integer percentage grows, closed whatever the outcome.
class ImportProgress {
public:
    explicit ImportProgress(bool shown) : shown_(shown && TheGlobalApplicationClass)
    {
        char title[] = "Import Status";
        if (shown_) TheGlobalApplicationClass->CreateAndDisplayProgressDialog(nullptr, title, 0);
    }
    ~ImportProgress()
    {
        if (shown_) TheGlobalApplicationClass->CloseDownProgressDialogProgress();
    }
    ImportProgress(const ImportProgress&) = delete;
    ImportProgress& operator=(const ImportProgress&) = delete;
    void Show(double share, const std::string& text)
    {
        if (!shown_) return;
        const int percent = static_cast<int>(share);
        if (percent <= last_ && text == text_) return;
        last_ = percent;
        text_ = text;
        std::string copy = text;
        TheGlobalApplicationClass->SetProgressDialogProgress(percent, copy.data());
    }
    void Reset() { last_ = -1; }

private:
    bool shown_;
    int last_ = -1;
    std::string text_;
};

} // namespace

int BXDataSheet::ReadDelimetdTextNew(ComRecordBetweenWindowAndData* record, int tab, int comma, int semicolon,
                                     int space, int other, int consecutive, int namesRow, int namesColumn, int quote,
                                     char* otherCharacter, int freeFormat, int skip, long lineLimit, double* fetched,
                                     int drop, int convert, unsigned long encoding, int* why)
{
    auto answer = [&](int outcome) {
        if (why) *why = outcome;
        return outcome == kDelimitedReadDone ? 1 : 0;
    };
    const char quoteChar = quote == 1 ? '"' : quote == 2 ? '\'' : 0;
    const char otherChar = otherCharacter ? otherCharacter[0] : 0;
    SetDelimiters(tab, comma, semicolon, space, other, otherChar, quoteChar);
    if (fetched) *fetched = 0;
    if (!fileObject) return answer(kDelimitedReadNoFile);
    if (variableList || objectList) return answer(kDelimitedReadFailed);
    if (record) {
        // The window that shows the sheet carries no saved window state.
        DisposeComRecordContents(record);
        InitComRecord(record);
    }
    fileObject->AcceptDoubleQuotesAsText(quote);
    if (!fileObject->OpenBinaryFileForRead()) return answer(kDelimitedReadCannotOpen);
    struct Closer {
        FileObject* file;
        ~Closer() { file->CloseFile(); }
    } closer{fileObject};

    if (!fileObject->CheckFileForDelimiters(tab, comma, semicolon, space, other, otherChar, kPreCheckField))
        return answer(kDelimitedReadNotDelimited);
    const long total = fileObject->NumberOfBytesInFile();
    if (total < 0) return answer(kDelimitedReadFailed);
    convert = convert == 1 && encoding != kUTF8Encoding;

    ImportProgress progress(lineLimit == -1);
    const int32_t flags[5] = {tab, comma, semicolon, space, other};
    DelimitedFieldReader reader(fileObject, total, flags, otherChar, quoteChar);
    if (!reader.Start()) return answer(kDelimitedReadFailed);

    // ---- the skip, with quoting off
    std::string_view field;
    int endsLine = 0, blank = 0;
    long linesEnded = 0;
    int r = 0;
    bool atEnd = false;
    if (skip > 0) {
        reader.SetQuote(0);
        while (linesEnded < skip) {
            r = reader.Next(&field, &endsLine, &blank);
            if (endsLine) ++linesEnded;
            if (r == -1) {
                atEnd = true;
                break;
            }
        }
        reader.SetQuote(quoteChar);
    }

    // ---- the rows
    HeldRows rows;
    const double size = total > 0 ? static_cast<double>(total) : 1.0;
    auto share = [&]() { return total > 0 ? static_cast<double>(reader.BytesFetched()) / size * 100.0 : 100.0; };
    if (!atEnd) {
        try {
            for (;;) {
                r = reader.Next(&field, &endsLine, &blank);
                if (fetched) *fetched = share();
                progress.Show(share(), "Loading The File");
                const bool rowStart = rows.FieldsOfOpenRow() == 0;
                if (r == 9) {
                    // An empty field before a delimiter.
                    if (rowStart ? !freeFormat : !consecutive) rows.Add({});
                } else if (!field.empty() || endsLine || blank) {
                    rows.Add(field);
                } else if (r == 1) {
                    // An empty quoted field ("") still holds its place.
                    rows.Add({});
                }
                if (endsLine) {
                    ++linesEnded;
                    rows.CloseRow();
                    if (lineLimit >= 0 && linesEnded > skip + lineLimit) break;
                }
                if (r == -1) break;
            }
            if (rows.FieldsOfOpenRow() > 0) rows.CloseRow();
        } catch (const std::bad_alloc&) {
            SendCharMessage("@h ooo K", 1L);
            return answer(kDelimitedReadFailed);
        }
        if (!reader.Good()) return answer(kDelimitedReadFailed);
    }
    if (fetched) *fetched = share();
    if (drop > 0 && static_cast<size_t>(drop) < rows.Rows()) rows.DropLastRows(static_cast<size_t>(drop));
    if (rows.Rows() == 0) return answer(kDelimitedReadNoRows);

    // ---- the sheet
    size_t columns = 0;
    for (size_t row = 0; row < rows.Rows(); ++row) columns = std::max(columns, rows.Fields(row));
    const size_t c = namesColumn ? 1 : 0, h = namesRow ? 1 : 0;
    if (columns < c || rows.Rows() < h) return answer(kDelimitedReadNoRows);
    const size_t variables = columns - c, objects = rows.Rows() - h;
    if (variables > 0x7FFFFFF0 || objects > 0x7FFFFFF0) return answer(kDelimitedReadFailed);
    objectList = new (std::nothrow) SearchableBxNamedObjectList();
    variableList = new (std::nothrow) SearchableBxNamedObjectList();
    if (!objectList || !variableList) {
        SendCharMessage("@h ooo K", 2L);
        return answer(kDelimitedReadFailed);
    }
    storageForm = 3;

    for (size_t v = 0; v < variables; ++v) {
        const size_t column = v + c;
        progress.Show(static_cast<double>(v) * 100.0 / static_cast<double>(variables),
                      "Analyzing Variable: " + std::to_string(v));
        bool numeric = true;
        std::string_view text;
        for (size_t row = h; row < rows.Rows() && numeric; ++row) {
            if (!rows.Field(row, column, &text) || text.empty()) continue;
            double x;
            numeric = PlainNumber(text, &x) || LegalFloatingPointValue(std::string(text).c_str(), &x) != 0;
        }
        int ok = 0;
        auto* made = new (std::nothrow)
            BXSheetVariableObject(static_cast<int32_t>(objects), 10, numeric ? kBXSubNumbers : kBXSubText, &ok);
        std::string name;
        if (h && rows.Field(0, column, &text)) name = Converted(Trimmed(text), convert, encoding);
        if (name.empty()) name = "Var" + std::to_string(v + 1);
        if (!made || !ok || !variableList->Insert(name.c_str(), made, &ok) || !ok) {
            delete made;
            SendCharMessage("@h ooo K", 5L);
            return answer(kDelimitedReadFailed);
        }
    }
    variableList->EnsureAllNamesAreUnique();

    std::unique_ptr<ObjectParameters> fresh(CreateNewObjectData());
    if (!fresh) {
        SendCharMessage("@h ooo K", 11L);
        return answer(kDelimitedReadFailed);
    }
    progress.Reset();
    for (size_t j = 0; j < objects; ++j) {
        progress.Show(static_cast<double>(j) * 100.0 / static_cast<double>(objects), "Building Object Structures");
        std::string name;
        std::string_view text;
        if (c) {
            name = rows.Field(j + h, 0, &text) ? Converted(std::string(text).c_str(), convert, encoding) : "";
            if (name.empty()) name = "Ob";
        } else {
            name = "Ob" + std::to_string(j + 1);
        }
        ObjectParameters* row = CreateObjectDataClone(fresh.get());
        int ok = 0;
        if (!row || !objectList->Insert(name.c_str(), row, &ok) || !ok) {
            delete row;
            SendCharMessage("@h ooo K", 12L);
            return answer(kDelimitedReadFailed);
        }
    }

    for (size_t v = 0; v < variables; ++v) {
        progress.Reset();
        BXSheetVariableObject* variable = GetVariableObject(static_cast<long>(v));
        if (!variable) return answer(kDelimitedReadFailed);
        const bool numeric = variable->GetVariableSubType() == kBXSubNumbers;
        const std::string label = "Building  Variable: " + std::to_string(v);
        std::string_view text;
        for (size_t j = 0; j < objects; ++j) {
            if ((j & 0xFFF) == 0) progress.Show(static_cast<double>(j) * 100.0 / static_cast<double>(objects), label);
            if (!rows.Field(j + h, v + c, &text) || text.empty()) continue;
            int stored;
            double x;
            if (numeric && PlainNumber(text, &x)) {
                stored = variable->SetDFPValue(static_cast<int32_t>(j), x);
                if (!stored) {
                    SendCharMessage("@h ooo K", 18L);
                    return answer(kDelimitedReadFailed);
                }
                continue;
            }
            const std::string value = Trimmed(text);
            if (value.empty()) continue;
            if (numeric) {
                LegalFloatingPointValue(value.c_str(), &x);
                stored = x == UNDEFINED_VALUE || variable->SetDFPValue(static_cast<int32_t>(j), x);
            } else {
                stored = variable->SetTextValue(static_cast<int32_t>(j), Converted(value, convert, encoding).c_str());
            }
            if (!stored) {
                SendCharMessage("@h ooo K", 18L);
                return answer(kDelimitedReadFailed);
            }
        }
    }
    return answer(kDelimitedReadDone);
}
