// Readers of the older worksheet versions and of plain text, until they are built. Each
// refuses the file (0) and logs once.
#include "foundation/log/ErrorLog.h"
#include "model/worksheet/DataSheet.h"

namespace {
int Refuse(int* logged, const char* text)
{
    if (!*logged) {
        *logged = 1;
        SendCharMessage(text);
    }
    return 0;
}
} // namespace

int BXDataSheet::ReadWorkSheet2(ComRecordBetweenWindowAndData*)
{
    static int logged = 0;
    return Refuse(&logged, "stub: ReadWorkSheet2 refuses version 0002");
}

int BXDataSheet::ReadWorkSheet2_Version2_EarlyTest(ComRecordBetweenWindowAndData*)
{
    static int logged = 0;
    return Refuse(&logged, "stub: ReadWorkSheet2_Version2_EarlyTest refuses version 1003");
}

int BXDataSheet::ReadOldCoreSysFile(int, int)
{
    static int logged = 0;
    return Refuse(&logged, "stub: ReadOldCoreSysFile");
}

int BXDataSheet::ReadSimpleCoreMatrix(int, int)
{
    static int logged = 0;
    return Refuse(&logged, "stub: ReadSimpleCoreMatrix");
}

int BXDataSheet::ReadTabdelimetdTextNew()
{
    static int logged = 0;
    return Refuse(&logged, "stub: ReadTabdelimetdTextNew");
}
