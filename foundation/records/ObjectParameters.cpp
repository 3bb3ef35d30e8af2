#include "foundation/records/ObjectParameters.h"

#include "foundation/log/ErrorLog.h"

int IsActive(const ObjectParameters* record)
{
    if (!record) {
        SendCharMessage("nil ob 4");
        return 0;
    }
    return (record->flags & kObjectActiveBit) ? 1 : 0;
}

int IsNameToBeDrawn(const ObjectParameters* record)
{
    if (!record) {
        SendCharMessage("nil ob 6");
        return 0;
    }
    return (record->flags & kObjectNameToBeDrawnBit) ? 1 : 0;
}

int IsSelected(const ObjectParameters* record)
{
    if (!record) {
        SendCharMessage("nil ob 3");
        return 0;
    }
    const uint16_t both = kObjectSelectedBit | kObjectActiveBit;
    return (record->flags & both) == both ? 1 : 0;
}

int IsBelongsToZoomedSubsetBitOn(const ObjectParameters* record)
{
    if (!record) {
        SendCharMessage("nil ob 9");
        return 0;
    }
    return (record->flags & kObjectZoomedSubsetBit) ? 1 : 0;
}
