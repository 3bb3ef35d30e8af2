// The marker flags of a stratigraphic column.
#include "foundation/records/PaletteRecords.h"

void SetStratColumnMarkerOn(long marker, long* flags)
{
    if (!flags || marker < 0 || marker > 31) return;
    *flags |= 1L << marker;
}
