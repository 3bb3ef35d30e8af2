// Fresh per-chart storage for the loaded chart when a page starts: the storage it had is
// now the owner's that the left page stored the chart in, so nothing is freed here.
#include "viewer/core/ViewerDrawingLoop.h"

#include "app/application/ApplicationAxisDefaults.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/text/FontDescription.h"

#include <new>

// Pointers are overwritten, not deleted, so this may run only once another owner holds the old
// storage; otherwise it leaks.
void ViewerDrawingLoop::ForgetAllDynamicStorage()
{
    TheViewersSwapSpace& r = chart;
    r.objectStates = r.variableStates = nullptr;
    r.objectCount = r.variableCount = 0;
    // Comes after the arrays and counts are cleared, so it cannot work from the states of the
    // chart just left.
    RebuildRatioStates();
    // The loop variable is a reference to the pointer, so the cells themselves become null before
    // new memories are made.
    for (DiagramSpecificParameters*& cell : r.paletteMemory) cell = nullptr;
    if (!MakeTheChartsPaletteMemories(&r)) {
        SendCharMessage("@xf*u");
        return;
    }
    // A failed allocation here leaves null and the setup goes on, so users of these members must
    // allow for null.
    r.matrixScatter = new (std::nothrow) SingleVariableParametersForMatrixScatter;
    r.localMarkers[0] = new (std::nothrow) SearchableBxNamedObjectList;
    r.localMarkers[1] = new (std::nothrow) SearchableBxNamedObjectList;
    r.histogramRecords = new (std::nothrow) SearchableBxNamedObjectList;
    mirrors.variableProperties = nullptr;
    mirrors.errorBars = nullptr;
    mirrors.errorBars = CreateNewErrorbarSettingsBaedOnGlobalAppsList();
    if (mirrors.errorBars) mirrors.errorBars->SetunsignedcharNo(0, 0);
    // The version-2 extras went with the chart as well.
    mirrors.groupNames = nullptr;
    mirrors.spiderOrder = nullptr;
    mirrors.rocFont = new (std::nothrow) BxFontDescription();
    Initialize_Curve_Fit_Parameters(&r.curveFit);
    refitPending = 1;
    r.curveFits = nullptr;
    InitManualContourAttributesForMatrix(&mirrors.manualContour);
    InitPieAxisLineAndFontProperty(&mirrors.pieAxis);
    // The initialised values stand unless an application object exists and has a default record,
    // which then replaces them as a whole.
    if (TheGlobalApplicationClass && TheApplicationAxisDefaults()->GetPointerToViewersTheDefaultPieAxisProperty())
        mirrors.pieAxis = *TheApplicationAxisDefaults()->GetPointerToViewersTheDefaultPieAxisProperty();
    r.plotTemplates = nullptr;
    r.cluster = nullptr;
    // The cluster pointer was cleared just above, so a non-null one was made by this call. A
    // failure that still produced it lets the setup continue.
    if (!MakeTheTemplateStackAndClusterSettings(&r) && !r.cluster) return;
    r.originNames = nullptr;
    UpdateTheNamesOfSourceObjects();
    r.stratigraphicColumns = nullptr;
    r.stratigraphicSelection = -1;
}
