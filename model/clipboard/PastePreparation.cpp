// A text from another program, split by the worksheet window into a copy of text columns,
// made ready for where it is pasted: names from its first row or an object-name column of
// its own when it starts at the name row or column, and columns of numbers made numeric.
#include "model/clipboard/InternalClipboard.h"

#include "model/clipboard/ClipboardInternals.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "model/view/ViewAlerts.h"
#include "model/worksheet/ObjectParametersOperations.h"

#include <new>
#include <string>

namespace {
// The answer of the two questions that means "take the first row (column) as names".
inline constexpr int kUseFirstAsNames = 2;

// A null text answers false, so a missing cell keeps its column text. Only spaces count as blank:
// "  " passes, while a lone tab is left to the number parser, which gets the text with its leading
// spaces.
bool IsBlankOrNumber(const char* text)
{
    if (!text) return false;
    const char* p = text;
    while (*p == ' ') ++p;
    if (!*p) return true;
    double value = 0;
    return LegalFloatingPointValue(text, &value) != 0;
}
} // namespace

// Every column is named after its first row, which then leaves it.
int InternalClipboard::TakeFirstRowAsNames()
{
    for (int32_t c = 0; c < columns->Howmany(); ++c) {
        InternalClipboardColumn* record = ColumnAt(c);
        if (!record) continue;
        std::string name = "Var";
        if (record->numbers) {
            double first = record->numbers->GetValue(0);
            if (record->numbers->GetNumAllocated() > 0 && first != UNDEFINED_VALUE) {
                char text[64];
                ::realtostr(text, sizeof text, first);
                name = text;
            }
            // The value goes even when it was undefined and the name stayed "Var"; otherwise this
            // column would sit one row lower than its neighbours.
            record->numbers->RemoveTheFirstValue();
        } else if (record->texts) {
            if (record->texts->Howmany() > 0) {
                const char* first = record->texts->GetPointerToTextAbsolutePos(0);
                if (first && *first) name = first;
                // The parameters attached to the cell are reached through its position, so they
                // are deleted before the entry itself is removed.
                auto* parameters = static_cast<ObjectParameters*>(record->texts->GetPointerToDataAbsolutePos(0));
                DeleteObjectAndItsData(&parameters);
                record->texts->DeleteObjectAbsolutePos(0);
            }
        } else {
            continue;
        }
        // Names are not made unique: two columns with an empty first cell both become "Var".
        columns->ChangeTextAbsolutePos(c, name.c_str());
    }
    return GetNumberOfRows();
}

// A text column "Objectname" in front holding Ob1, Ob2, ... ; 0 when it cannot be made.
int InternalClipboard::InsertObjectNameColumn()
{
    const int32_t rows = GetNumberOfRows();
    auto* names = ClipboardAllocationAllowed() ? new (std::nothrow) SearchableBxNamedObjectList() : nullptr;
    auto* record = ClipboardAllocationAllowed() ? new (std::nothrow) InternalClipboardColumn() : nullptr;
    int ok = names && record ? 1 : 0;
    // A failed insert clears ok and ends the loop, so a partly filled list never reaches the
    // clipboard.
    for (int32_t row = 0; row < rows && ok; ++row) {
        std::string name = "Ob" + std::to_string(row + 1);
        names->Insert(name.c_str(), &ok);
    }
    if (ok && ClipboardAllocationAllowed()) {
        record->texts = names;
        // Going in at position 0 moves every pasted column one to the right, which the later
        // numeric pass relies on when it skips the first column.
        columns->InsertAtAbsolutePos(0, "Objectname", record, &ok);
    } else {
        ok = 0;
    }
    if (!ok) {
        // The list is detached first, so that it is deleted once here whatever the record's
        // destructor does with its texts.
        if (record) record->texts = nullptr;
        delete names;
        delete record;
        SendCharMessage("@ hh74ob..");
        return 0;
    }
    return 1;
}

// The row question comes before the column question: object names made first would count the
// heading line, and "Ob1" would then be taken away as a column name.
void InternalClipboard::PreProcessTheExternallyOriginatedWithRegardsToDestination(int32_t destinationColumn,
                                                                                   int32_t destinationRow)
{
    if (!columns) return;
    if (columns->Howmany() <= 0) {
        SendCharMessage("@ hh74..");
        return;
    }
    int32_t rows = GetNumberOfRows();
    if (rows <= 0) {
        SendCharMessage("@ hh74q..");
        return;
    }
    if (destinationRow == -1) {
        bool takeNames = rows < 2;
        if (!takeNames)
            takeNames = DataViewStandardAlert("There are no variable names defined", "Choose \"Paste\" behavior",
                                              "Use Default", "1. Row is Var Name") == kUseFirstAsNames;
        // A single line leaves 0 rows here, and the numeric pass then returns early with the
        // columns untouched.
        if (takeNames) rows = TakeFirstRowAsNames();
    }
    if (destinationColumn == -1 && columns->Howmany() >= 2) {
        const int answer = DataViewStandardAlert("There are no object names defined", "Chose \"Paste\" behavior",
                                                 "Use Default", "1. Col is Ob Name");
        // Answer 2 keeps the first pasted column as the object names; any other answer inserts a
        // new one. If that fails, the columns stay text.
        if (answer != kUseFirstAsNames && !InsertObjectNameColumn()) return;
    }
    // With destination column -1, column 0 holds object names by now and must stay text even when
    // they look like numbers, such as "101".
    TryToTurnAllNonObjectnameColumnsIntoNumeric(destinationColumn == -1 ? 1 : 0);
}

void InternalClipboard::TryToTurnAllNonObjectnameColumnsIntoNumeric(int skipFirst)
{
    if (!columns || columns->Howmany() < 2) {
        SendCharMessage("@ hh74..");
        return;
    }
    const int32_t rows = GetNumberOfRows();
    if (rows <= 0) {
        SendCharMessage("@ hh74q..");
        return;
    }
    for (int32_t c = skipFirst ? 1 : 0; c < columns->Howmany(); ++c) {
        InternalClipboardColumn* record = ColumnAt(c);
        if (!record || !record->texts) continue;
        SearchableBxNamedObjectList* texts = record->texts;
        // A column shorter than the row count stays text, since the loops below read every
        // position up to rows.
        if (texts->Howmany() < rows) continue;
        bool numeric = true;
        // One cell decides for the whole column: "1", "a", "" stays text, while "", "4", "-1e3"
        // becomes undefined, 4, -1000.
        for (int32_t row = 0; row < rows && numeric; ++row) numeric = IsBlankOrNumber(texts->GetPointerToTextAbsolutePos(row));
        if (!numeric) continue;
        int ok = 0;
        auto* numbers = ClipboardAllocationAllowed() ? new (std::nothrow) DFPColumnDescription(rows, &ok) : nullptr;
        if (!numbers || !ok) {
            delete numbers;
            SendCharMessage("@ hh74m..");
            // Columns converted before the failure stay numeric; this one and those after it stay
            // text.
            return;
        }
        for (int32_t row = 0; row < rows; ++row) {
            // Set afresh for each row, so that a blank cell ends up undefined and not with the
            // number above it.
            double value = UNDEFINED_VALUE;
            LegalFloatingPointValue(texts->GetPointerToTextAbsolutePos(row), &value);
            numbers->SetDFPvalueNo(row, value);
        }
        // The texts are deleted only after the last value is read, and the pointer is cleared so
        // that the record holds numbers alone.
        DeleteClipboardTextColumn(texts);
        record->texts = nullptr;
        record->numbers = numbers;
    }
}
