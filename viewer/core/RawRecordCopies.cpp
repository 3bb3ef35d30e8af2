// Raw copies between the loaded chart and a record of a viewer file, and the conversion of
// records written before version 1.53.
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/ApplicationAxisDefaults.h"
#include "app/application/HeadlessApplication.h"

#include <memory>

void ViewerDrawingLoop::ShuffleOutCurrentChartsSTATIC(TheViewersSwapSpace* record)
{
    CopyViewersSwapSpaceRawFields(&chart, record);
}

void ViewerDrawingLoop::ShuffleInThisChartsSTATIC(TheViewersSwapSpace* record)
{
    CopyViewersSwapSpaceRawFields(record, &chart);
}

TheViewersSwapSpace* ViewerDrawingLoop::CleanTheSwapSpaceForCrazyPointers(TheViewersSwapSpace* record)
{
    // A pointer read from a file means nothing in this program.
    if (record) record->curveFits = nullptr;
    return record;
}

void ViewerDrawingLoop::CopyOld1529IntoNew153SwapSpace(TheViewersSwapSpacePriorTo1_53* old,
                                                             TheViewersSwapSpace* record)
{
    if (!old || !record) return;
    std::unique_ptr<TheViewersSwapSpace> converted(NewZeroedViewersSwapSpace());
    if (!converted || !DecodeViewersSwapSpacePriorTo1_53Image(old->image, sizeof old->image, converted.get())) return;
    CopyViewersSwapSpaceRawFields(converted.get(), record);
    if (TheGlobalApplicationClass) TheApplicationAxisDefaults()->InitializeThreeDAxisProperty(&record->threeDAxis);
}
