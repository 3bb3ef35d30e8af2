// The plain-text worksheet reader: delimited fields, one row per line, optional names in
// the first row and column, each column numeric or text by its content.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/NumberText.h"
#include "foundation/text/StringHolders.h"
#include "foundation/text/StringUtilities.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/controls/Controls.h"
#include "platform/dialogs/Dialogs.h"

#include <new>
#include <string>
#include <vector>

namespace {
// Scans fields of delimited text held in memory. A field keeps at most
// kMaximumTextValueLength bytes (cut at a character boundary); a longer one is logged.
class DelimitedScanner {
public:
    DelimitedScanner(const std::string& text, const int32_t flags[5], char other, char quote)
        : text(text), other(other), quote(quote)
    {
        for (int i = 0; i < 5; ++i) on[i] = flags[i];
    }
    // 1: a field (endsLine when it ended a line); 9: an empty field before a delimiter;
    // -1: the end of the file (field holds the last one). blank: the field held only
    // spaces before they were removed.
    int Next(std::string* field, int* endsLine, int* blank)
    {
        field->clear();
        *endsLine = 0;
        *blank = 0;
        int c = Get();
        if (c < 0) return -1;
        if (IsDelimiter(c)) return 9;
        int quoted = 0, quotes = 0, result = 0;
        while (result == 0) {
            if (c < 0) {
                result = -1;
                break;
            }
            if (!quoted) {
                if (IsDelimiter(c)) {
                    result = 1;
                } else if (c == '\r') {
                    *endsLine = 1;
                    int d = Get();
                    if (d >= 0 && d != '\n') Unget();
                    result = d < 0 ? -1 : 1;
                } else if (c == '\n') {
                    *endsLine = 1;
                    result = 1;
                } else {
                    if (quote && c == quote) {
                        quoted = 1;
                        quotes = 1;
                    }
                    Append(field, static_cast<char>(c));
                }
            } else {
                if (c == quote) {
                    ++quotes;
                    Append(field, static_cast<char>(c));
                    if (quotes % 2 == 0) {
                        int d = Get();
                        if (d < 0) {
                            result = 1;
                        } else if (d == quote) {
                            ++quotes;
                            Append(field, static_cast<char>(d));
                        } else if (IsDelimiter(d)) {
                            result = 1;
                        } else if (d == '\r' || d == '\n') {
                            *endsLine = 1;
                            if (d == '\r') {
                                int e = Get();
                                if (e >= 0 && e != '\n') Unget();
                            }
                            result = 1;
                        } else {
                            // The closing quote opens new quoted text.
                            Unget();
                            quotes = 1;
                        }
                    }
                } else {
                    Append(field, c == '\t' || c == '\r' || c == '\n' ? '_' : static_cast<char>(c));
                }
            }
            if (result == 0) c = Get();
        }
        if (result != -1 && !field->empty() && field->find_first_not_of(' ') == std::string::npos) {
            field->clear();
            *blank = 1;
        }
        if (field->size() >= 2 && quote) {
            std::vector<char> buffer(field->begin(), field->end());
            buffer.push_back(0);
            ChangeStringToInternalFromTabDelimited(buffer.data(), quote);
            *field = buffer.data();
        }
        if (overflow) {
            SendCharMessage("Field longer than 32767 bytes cut");
            overflow = 0;
        }
        return result;
    }

private:
    int Get() { return pos < text.size() ? static_cast<unsigned char>(text[pos++]) : (pos++, -1); }
    void Unget() { --pos; }
    int IsDelimiter(int c) const
    {
        return (on[0] && c == '\t') || (on[1] && c == ',') || (on[2] && c == ';') || (on[3] && c == ' ') ||
               (on[4] && c == static_cast<unsigned char>(other));
    }
    void Append(std::string* field, char c)
    {
        if (field->size() < kMaximumTextValueLength) {
            field->push_back(c);
            return;
        }
        if (!overflow) field->resize(UTF8CutLength(*field, kMaximumTextValueLength));
        overflow = 1;
    }
    const std::string& text;
    size_t pos = 0;
    int on[5];
    char other, quote;
    int overflow = 0;
};

// Asks whether the first row and the first column hold names (items 3 and 4).
constexpr SInt16 kHowToTreatTheDataDialog = 4300;

std::string Trimmed(const std::string& s)
{
    size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(' ');
    return s.substr(a, b - a + 1);
}
} // namespace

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
    std::string text;
    long total = fileObject->NumberOfBytesInFile();
    int readOk = total >= 0;
    if (readOk && total > 0) {
        text.assign(static_cast<size_t>(total), '\0');
        readOk = fileObject->FillBufferFromFile(0, total, text.data());
    }
    if (!fileObject->CloseFile() || !readOk) {
        fileObject->ErrorState();
        return 0;
    }
    const int32_t flags[5] = {delimiterTab, delimiterComma, delimiterSemicolon, delimiterSpace, delimiterOther};
    DelimitedScanner scanner(text, flags, delimiterOtherCharacter, quoteCharacter);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    for (;;) {
        std::string field;
        int endsLine = 0, blank = 0;
        int r = scanner.Next(&field, &endsLine, &blank);
        // A field of spaces is kept as an empty cell, so that later fields keep their
        // columns; a line end right after a delimiter adds no field.
        if (!field.empty() || r == 9 || blank) row.push_back(field);
        if (r == -1) break;
        if (endsLine) {
            rows.push_back(row);
            row.clear();
        }
    }
    if (!row.empty()) rows.push_back(row);
    if (rows.empty()) return 0;
    size_t W = 0;
    for (auto& r : rows) W = std::max(W, r.size());
    int firstRowNames = 0, firstColumnNames = 0;
    if (rows[0].size() == W && !HowToTreatTheData(&firstRowNames, &firstColumnNames)) return 0;
    size_t h = firstRowNames ? 1 : 0, c = firstColumnNames ? 1 : 0;
    if (rows.size() < h || W < c) return 0;
    size_t objects = rows.size() - h, variables = W - c;
    if (objects > 0x7FFFFFF0 || variables > 0x7FFFFFF0) return 0;
    objectList = new (std::nothrow) SearchableBxNamedObjectList();
    variableList = new (std::nothrow) SearchableBxNamedObjectList();
    if (!objectList || !variableList) return 0;
    storageForm = 3;
    auto cell = [&](size_t r, size_t v) -> const std::string* {
        const auto& fields = rows[r + h];
        return v + c < fields.size() ? &fields[v + c] : nullptr;
    };
    for (size_t v = 0; v < variables; ++v) {
        int numeric = 1;
        for (size_t r = 0; r < objects && numeric; ++r) {
            const std::string* t = cell(r, v);
            double x;
            if (t && !LegalFloatingPointValue(t->c_str(), &x)) numeric = 0;
        }
        int ok = 0;
        auto* column = new (std::nothrow)
            BXSheetVariableObject(static_cast<int32_t>(objects), 10, numeric ? kBXSubNumbers : kBXSubText, &ok);
        std::string name = "Var";
        if (h && v + c < rows[0].size()) {
            std::string t = Trimmed(rows[0][v + c]);
            if (!t.empty()) name = t;
        }
        if (!column || !ok || !variableList->InsertMakeUniqueNameIfExist(name.c_str(), column, &ok) || !ok) {
            delete column;
            return 0;
        }
    }
    for (size_t r = 0; r < objects; ++r) {
        std::string name;
        if (c) {
            const auto& fields = rows[r + h];
            name = fields.empty() || fields[0].empty() ? "O" : fields[0];
        } else {
            name = "Ob" + std::to_string(r + 1);
        }
        ObjectParameters* record = CreateNewObjectData();
        int ok = 0;
        if (!record || !objectList->Insert(name.c_str(), record, &ok) || !ok) {
            delete record;
            return 0;
        }
    }
    for (size_t v = 0; v < variables; ++v) {
        BXSheetVariableObject* column = GetVariableObject(static_cast<long>(v));
        int numeric = column->GetVariableSubType() == kBXSubNumbers;
        for (size_t r = 0; r < objects; ++r) {
            const std::string* t = cell(r, v);
            if (!t || t->empty()) continue;
            std::string value = Trimmed(*t);
            if (numeric) {
                double x;
                if (LegalFloatingPointValue(value.c_str(), &x) && !column->SetDFPValue(static_cast<int32_t>(r), x))
                    return 0;
            } else if (!column->SetTextValue(static_cast<int32_t>(r), value.c_str())) {
                return 0;
            }
        }
    }
    return 1;
}
