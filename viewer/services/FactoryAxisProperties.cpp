// The viewer's default axis records, made once from the application's, and the release of
// the loaded chart's plot templates and of the page's objects.
#include "viewer/core/ViewerDrawingLoop.h"

#include "foundation/collections/PointerList.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/text/FontDescription.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <new>

int ViewerDrawingLoop::CreateFactoryAxisPropertiesHardCoded()
{
    return MakeTheViewersFactoryAxisRecords(&factory);
}

void ViewerDrawingLoop::DeleteAllPlotTemplateRecordsAndStack()
{
    DeleteThePlotTemplateStack(&chart.plotTemplates);
}

void ViewerDrawingLoop::DeleteAllOtherPlottableObjects()
{
    if (!pages.objects) return;
    void* item = nullptr;
    while (pages.objects->Pop(&item)) delete static_cast<BXOtherPlotObjects*>(item);
    delete pages.objects;
    pages.objects = nullptr;
}
