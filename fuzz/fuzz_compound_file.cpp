// A workbook file comes from anyone: any bytes taken as a whole file must give the
// workbook stream or a clean refusal, and a stream that comes out is parsed and every
// sheet loaded, never reading outside the data or allocating what the file cannot back.
#include "foundation/globals/GlobalFlags.h"
#include "import/workbook/CompoundFile.h"
#include "import/workbook/WorkbookReader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const int flags = CreateTheGlobalFlagRecords();   // the text conversions need them
    if (!flags) return 0;
    int ok = 0;
    OLE_STREAM_FILE stream(data, size, &ok);
    if (!ok) return 0;
    int made = 0;
    ArbeidsBok_Leser book(&stream, &made);
    if (book.parse() != kWorkbookRead) return 0;
    for (int i = 0; i < book.Kan_DU_Gi_megNumberOfSheets(); ++i) {
        Sheet* sheet = book.Kan_DU_Gi_megSheet(i);
        if (sheet) (void)sheet->Kan_DU_Gi_megRows();
    }
    return 0;
}
