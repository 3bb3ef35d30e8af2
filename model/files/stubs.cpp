// The plain-text worksheet reader, until it is built: it refuses the file (0) and logs
// once.
#include "foundation/log/ErrorLog.h"
#include "model/worksheet/DataSheet.h"

int BXDataSheet::ReadTabdelimetdTextNew()
{
    static int logged = 0;
    if (!logged) {
        logged = 1;
        SendCharMessage("stub: ReadTabdelimetdTextNew");
    }
    return 0;
}
