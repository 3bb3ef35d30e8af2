// Any bytes taken as a workbook stream: the parse, every sheet's load, the kind of every
// column and every cell's text and value must come out or stop cleanly.
#include "foundation/text/ConvertedStrings.h"
#include "foundation/globals/GlobalFlags.h"
#include "import/workbook/CompoundFile.h"
#include "import/workbook/WorkbookReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int flags = CreateTheGlobalFlagRecords();   // the text conversions need them
    if (!flags) return 0;
    OLE_STREAM_FILE stream(OLE_STREAM_FILE::WorkbookStreamBytes{data, size});
    int made = 0;
    ArbeidsBok_Leser book(&stream, &made);
    if (book.parse() != kWorkbookRead) return 0;
    for (int i = 0; i < book.Kan_DU_Gi_megNumberOfSheets(); ++i) {
        Sheet* sheet = book.Kan_DU_Gi_megSheet(i);
        if (!sheet) continue;
        const int rows = sheet->Kan_DU_Gi_megRows(), columns = sheet->Kan_DU_Gi_megColumns();
        // Rows below the last cell hold none: walking their empty slots took most of the time.
        const int filledRows = std::min(rows, sheet->LastRowWithCells() + 1);
        for (int c = 0; c < columns; ++c) {
            (void)sheet->GiveMeConsistentCellTypeForColumn(c, 0);
            (void)sheet->GiveMeConsistentCellTypeForColumn(c, 1);
        }
        // A sheet may claim 65,536 x 256 slots; a budget keeps each input quick.
        long budget = 1L << 18;
        for (int r = 0; r < filledRows && budget > 0; ++r)
            for (int c = 0; c < columns && budget-- > 0; ++c) {
                BxCell* cell = sheet->Kan_DU_Gi_megCell(r, c);
                if (!cell) continue;
                int owned = 0;
                BxString* text = cell->Kan_DU_Gi_megContents(&owned);
                volatile size_t length = text && text->text ? static_cast<size_t>(text->length) : 0;
                (void)length;
                if (owned) delete text;
                (void)cell->Kan_DU_Gi_megValue();
            }
    }
    return 0;
}
