// Any doubles (NaN, infinities, the undefined value, equal and reversed bounds) handed to
// the chart services a drawer calls: fitted lines drawn into a frame of those bounds, error
// bars at those points and the area under points prepared from them. Each call must end
// (libFuzzer's timeout catches a hang) without undefined behaviour.
#include "fuzz/FuzzBytes.h"
#include "fuzz/HeadlessDrawing.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/port/GraphicsPort.h"
#include "tests/support/QuartzPorts.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "viewer/services/CurveFitHolder.h"
#include "numerics/fit/FFTTrend.h"
#include "numerics/fit/GeneralizedRegression.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/fit/LinearTrend.h"
#include "viewer/testing/HeadlessViewer.h"

#include <cairo.h>

#include <vector>

namespace {

// Built on the first call and kept for the whole process, so every input works on the same viewer
// and whatever one run leaves in it is there for the next. A failed setup is remembered too: the
// result stays null and each later input returns at once.
BXGraphicsViewerWindow* Viewer()
{
    static BXGraphicsViewerWindow* viewer = [] {
        BXGraphicsViewerWindow* made = nullptr;
        if (!HeadlessWorksheetApplicationReady()) return made;
        EnsureTheApplicationsDefaultAxisRecords();
        // Static and never deleted, because the viewer made from this worksheet lives as long as
        // the process.
        static auto* source =
            new HeadlessWorksheet("Fuzz", {{"x", kBXSubNumbers, {"1", "2"}}, {"y", kBXSubNumbers, {"3", "4"}}});
        int status = 0;
        made = MakeHeadlessViewer({source}, &status);
        return status == 1 ? made : nullptr;
    }();
    return viewer;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    BXGraphicsViewerWindow* viewer = Viewer();
    if (!viewer) return 0;
    FuzzBytes in{data, size};
    const uint8_t flags = in.Next<uint8_t>();
    double frame[4];
    for (double& v : frame) v = in.Next<double>();
    // The remainder is 0 to 29, so n runs from 3 to 32; a byte of 255 leaves 15 and gives 18
    // points.
    const int n = 3 + in.Next<uint8_t>() % 30;
    std::vector<double> x(n), y(n);
    for (int i = 0; i < n; ++i) {
        x[i] = in.Next<double>();
        y[i] = in.Next<double>();
    }

    {
        CairoQuartzPort canvas(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64), 64, 64, true);
        GraphicsPort& port = canvas.Port();
        port.World(0, 0, 64, 64);
        if (flags & 1) port.SetGraphicsPortInLogarithmicModeForX(1, 1, 64);
        if (flags & 2) port.SetGraphicsPortInLogarithmicModeForY(1, 1, 64);

        // The viewer still holds the settings of the previous input, so they are reset before this
        // input's flags are applied.
        Initialize_Curve_Fit_Parameters(&viewer->chart.curveFit);
        Curve_Fit_Parameters& s = viewer->chart.curveFit;
        s.curveFitOn = 1;
        s.showBelt = (flags >> 2) & 1;
        s.showSecondBelt = (flags >> 3) & 1;
        s.fittedCurveStep = 1;
        auto* fits = new HolderForAssembliesOfDifferentCurveFits;
        fits->numberOfLinearTrends = 1;
        // Bits 4 and 5 give this last argument a value from 0 to 3.
        fits->linearTrends = new LinearTrendObject*[1]{new LinearTrendObject(x.data(), y.data(), n, (flags >> 4) & 3)};
        int ok = 0;
        double* columns[] = {y.data(), x.data()};
        auto* spline = new NaturalSpline(columns, 0, 1, n, &ok);
        fits->numberOfSplines = 1;
        fits->splines = new NaturalSpline*[1]{spline};
        // The pointer is set back to null after drawing, so a later run does not delete the same
        // holder twice here.
        delete viewer->chart.curveFits;
        viewer->chart.curveFits = fits;
        // The top two bits give 0 to 3 and the remainder folds 3 onto 0, so flags of 0xC0 pass 0,
        // as flags of 0 do.
        viewer->DrawCurveFits(frame[0], frame[1], frame[2], frame[3], &port, (flags >> 6) % 3);
        delete viewer->chart.curveFits;
        viewer->chart.curveFits = nullptr;

        RGBColor black{0, 0, 0};
        for (int i = 0; i < n; ++i)
            viewer->DrawErrorBar(i & 1, x[i], y[i], frame[0], frame[1], 1, 6, &black, flags & 1, &port);
        port.FlushPort();
    }

    std::vector<ObjectParameters> records(n);
    std::vector<ObjectParameters*> pointers(n);
    std::vector<long> order(n);
    for (int i = 0; i < n; ++i) {
        // Leaves every third point unselected, the flags shifting which: with flags 0 these are
        // points 0, 3, 6, with flags 1 points 2, 5, 8.
        if ((i + flags) % 3) SetSelectedFlag(&records[i]);
        pointers[i] = &records[i];
        order[i] = i;
    }
    // The order is the identity, so points go in as read, unsorted. The three calls belong
    // together: create, integrate, then release, so that the shared viewer carries no vectors into
    // the next input.
    viewer->CreateVectorsForNumericalIntegration(x.data(), y.data(), order.data(), pointers.data(), n, frame[0],
                                                 frame[1]);
    viewer->IntegrateTheXYVectsForIntegration();
    viewer->KillAnyVectorsForNumericalIntegration();
    return 0;
}
