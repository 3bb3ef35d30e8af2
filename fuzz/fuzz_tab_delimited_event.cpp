// Tab-delimited text another program sends to a worksheet window is pasted at its insertion
// point: any bytes, at a cell the first byte picks (a data cell, the object-name column or
// the name row) in a sheet holding a column of every type. It must never crash, read past
// the text or grow the sheet beyond the text's own rows and columns.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/application/ApplicationClipboards.h"
#include "fuzz/WorksheetOfEveryType.h"
#include "model/clipboard/InternalClipboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || !HeadlessWorksheetApplicationReady()) return 0;
    ExactText text(data + 1, size - 1);
    if (!text.bytes) return 0;

    RecycledWorksheet& sheet = WorksheetOfEveryType::Fresh();
    const RecycledWorksheet::ResetAtEnd reset{sheet};
    if (BXTableWindow* window = sheet.window) {
        // Selection coordinates: row 0 is the name row, column 0 the object names.
        const long column = data[0] % (WorksheetOfEveryType::kColumns + 1);
        const long row = (data[0] / 8) % (WorksheetOfEveryType::kRows + 1);
        window->SetInsertionpoint(row, column);
        window->PlaceTabdelimitedDataAtCurrentOrigo(text.bytes, text.length);
        // Every line and field of the text holds at least one byte, besides a last empty one.
        const long most = text.length + 1;
        if (sheet.view->GetTheNumberOfVariables() > WorksheetOfEveryType::kColumns + most ||
            sheet.view->GetTheNumberOfObjects() > WorksheetOfEveryType::kRows + most + 1)
            std::abort();
        TheApplicationClipboards()->GetInternalClipboard()->ClearStack();
        TheApplicationClipboards()->GetUndoClipboard()->ClearStack();
    }
    return 0;
}
