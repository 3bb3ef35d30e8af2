// Text another program copied reaches the worksheet as any bytes: it is cut into clipboard
// columns and pasted into a sheet holding a column of every type (a classic and an extended
// date among them), at a cell, at the object-name column or at the name row (the first byte
// picks where). The paste must never crash, read past the text or grow the sheet beyond the
// text's own rows and columns.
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
    BXTableWindow* window = sheet.window;
    BXVirtualDataBase* view = sheet.view;
    const long columns = WorksheetOfEveryType::kColumns;
    constexpr long kRows = WorksheetOfEveryType::kRows;
    if (window && window->CopyExternalScrapToClipboard(text.bytes, text.length)) {
        InternalClipboard* clipboard = TheApplicationClipboards()->GetInternalClipboard();
        const long pastedColumns = clipboard->GetNumberOfColumnObjects();
        const long pastedRows = clipboard->GetNumberOfRows();
        // 0: a data cell, 1: the object-name column, 2: the name row, 3: the corner.
        const long column = data[0] % 4 == 1 || data[0] % 4 == 3 ? -1 : (data[0] / 4) % columns;
        const long row = data[0] % 4 >= 2 ? -1 : (data[0] / 16) % kRows;
        longRect area{};
        if (window->DoWehaveAnAcceptedMatchOfVariables(column, row, &area)) window->DoTheActualPaste(&area, 0);
        if (view->GetTheNumberOfVariables() > columns + pastedColumns ||
            view->GetTheNumberOfObjects() > kRows + pastedRows + 1)
            std::abort();
        clipboard->ClearStack();
    }
    return 0;
}
