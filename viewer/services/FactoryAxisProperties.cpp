// The viewer's default axis records, made once from the application's, and the release of
// the loaded chart's plot templates and of the page's objects.
#include "viewer/core/BXGraphicsViewerWindow.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/collections/PointerList.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/text/FontDescription.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <new>

namespace {
// A zero-filled record holding a copy of the application's, when it has one.
template <typename R>
R* NewCopyOf(const R* from)
{
    R* record = new (std::nothrow) R();
    if (record && from) *record = *from;
    return record;
}
} // namespace

int BXGraphicsViewerWindow::CreateFactoryAxisPropertiesHardCoded()
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (factory.binary) return 0;
    factory.binary = new (std::nothrow) AxisProperty;
    if (!factory.binary || !app || !factory.binary->CloneFromThis(app->GetPointerToTheDefault2DAxisProperty())) return 0;
    if (factory.matrixScatter) return 0;
    factory.matrixScatter = new (std::nothrow) AxisProperty;
    if (!factory.matrixScatter || !factory.matrixScatter->CloneFromThis(app->GetPointerToTheDefaultMatrixScatterAxisProperty()))
        return 0;

    factory.barSeries = NewCopyOf(app->GetPointerToViewersTheDefaultBarSeriesAxisProperty());
    factory.ternary = NewCopyOf(app->GetPointerToViewersTheDefaultTernaryAxisProperty());
    factory.structural = NewCopyOf(app->GetPointerToViewersTheDefaultStructuralAxisProperty());
    factory.polar = NewCopyOf(app->GetPointerToViewersTheDefaultPolarAxisProperty());
    factory.spider = NewCopyOf(app->GetPointerToViewersTheDefaultSpiderAxisProperty());
    factory.threeD = NewCopyOf(app->GetPointerToViewersTheDefaultThreeDAxisProperty());
    if (!factory.barSeries || !factory.ternary || !factory.structural || !factory.polar || !factory.spider ||
        !factory.threeD)
        return 0;

    // The dendrogram: the two-dimensional axes with only the lower X axis shown, labels in
    // 10-point Helvetica in the application's text colour.
    const RGBColor text = *app->GetBlackColor();
    factory.cluster = new (std::nothrow) ClusterDiagramParameters;
    if (!factory.cluster) return 0;
    factory.cluster->axes = new (std::nothrow) AxisProperty;
    if (!factory.cluster->axes || !factory.cluster->axes->CloneFromThis(factory.binary)) return 0;
    factory.cluster->axes->GetLeftYAxis()->SetAxisState(0);
    factory.cluster->axes->GetRightYAxis()->SetAxisState(0);
    factory.cluster->axes->GetUpperXAxis()->SetAxisState(0);
    factory.cluster->labelFont = new (std::nothrow) BxFontDescription("Helvetica", kBXPlain, 10, &text);
    if (!factory.cluster->labelFont) return 0;
    factory.cluster->treeLineWidth = 1;
    factory.cluster->treeLineColour = text;
    return 1;
}

void BXGraphicsViewerWindow::DeleteAllPlotTemplateRecordsAndStack()
{
    DeleteThePlotTemplateStack(&chart.plotTemplates);
}

void BXGraphicsViewerWindow::DeleteAllOtherPlottableObjects()
{
    if (!pages.objects) return;
    void* item = nullptr;
    while (pages.objects->Pop(&item)) delete static_cast<BXOtherPlotObjects*>(item);
    delete pages.objects;
    pages.objects = nullptr;
}
