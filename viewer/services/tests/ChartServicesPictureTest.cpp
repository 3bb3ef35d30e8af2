// One chart pane as a person sees it: a category axis with its labels and title, error
// bars with caps, a least-squares line with its filled belt and a spline, drawn into one
// image (written for review) with the places that must be inked checked.
#include "viewer/services/CurveFitHolder.h"
#include "numerics/fit/FFTTrend.h"
#include "numerics/fit/GeneralizedRegression.h"
#include "numerics/fit/Interpolation.h"
#include "numerics/fit/LinearTrend.h"

#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "graphics/port/tests/PortDrawingFixture.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "model/view/DefinedDataArrays.h"

namespace {

TEST_F(HeadlessViewerLayersTest, AChartPaneWithCategoriesErrorBarsAndFits)
{
    // Items 0 and 2 are the horizontal axes and run 0 to 5, one unit for each category. Items 1
    // and 3 are the vertical axes and run 0 to 100. Only the lower X and left Y axes get a nonzero
    // state.
    auto* axes = new AxisProperty;
    for (int k = 0; k < 4; ++k) {
        auto* item = new AxisPropertyItem;
        item->SetMin(0);
        item->SetMax(k == 0 || k == 2 ? 5 : 100);
        item->SetAxisState(k < 2);
        item->SetMajorAxisGridType(kNoGrid);
        switch (k) {
        case 0: axes->InsertLowerXAxis(item); break;
        case 1: axes->InsertLeftYAxis(item); break;
        case 2: axes->InsertUpperXAxis(item); break;
        default: axes->InsertRightYAxis(item); break;
        }
    }
    // The old axis set goes before its pointer is overwritten. The last lines of the test delete
    // the new one and null the pointer, so nothing later finds a dangling address.
    delete viewer->drawing.currentAxis;
    viewer->drawing.currentAxis = axes;

    viewer->KillAndNULLViewersErrorBarParameters();
    viewer->mirrors.errorBars = new SearchableBxNamedObjectList;
    viewer->mirrors.errorBars->SetunsignedcharNo(0, 1);
    ErrorBarSettingsForAVariable* bars = CreateErrorBarSettingsForAVariable();
    bars->plusKind = 4;
    // For the point (2.5, 47) the bar should reach 47 + 8 = 55, so the ink check at 53 falls on
    // it.
    bars->plusFixedValue = 8;
    bars->capWidth = 10;
    bars->lineThickness = 2;
    bars->color = RGBColor{0xC000, 0, 0};
    int ok = 0;
    viewer->mirrors.errorBars->Insert("Weight", bars, &ok);

    Initialize_Curve_Fit_Parameters(&viewer->chart.curveFit);
    viewer->chart.curveFit.curveFitOn = 1;
    viewer->chart.curveFit.penThickness = 2;
    // A belt that takes its settings from the chart is filled only while this value is nonzero,
    // besides the two belt flags.
    viewer->chart.curveFit.fittedCurveStep = 1;
    viewer->chart.curveFit.showBelt = viewer->chart.curveFit.showSecondBelt = 1;
    // The x values are category centres: category i covers i to i + 1, so its centre is i + 0.5.
    const double x[] = {0.5, 1.5, 2.5, 3.5, 4.5}, y[] = {30, 42, 47, 66, 70};
    auto* fits = new HolderForAssembliesOfDifferentCurveFits;
    fits->numberOfLinearTrends = 1;
    fits->linearTrends = new LinearTrendObject*[1]{new LinearTrendObject(x, y, 5, 0)};
    double key[5], value[5];
    for (int i = 0; i < 5; ++i) {
        key[i] = x[i];
        value[i] = y[i];
    }
    // The spline takes column numbers, dependent variable first: 0 picks the y values and 1 the x
    // values. The copies above exist because these columns are not const.
    double* columns[] = {value, key};
    auto* spline = new NaturalSpline(columns, 0, 1, 5, &ok);
    RGBColor blue{0, 0, 0xC000};
    spline->DefineLineColor(&blue);
    fits->numberOfSplines = 1;
    fits->splines = new NaturalSpline*[1]{spline};
    delete viewer->chart.curveFits;
    viewer->chart.curveFits = fits;

    PortDrawing d(400, 300, true);
    // The world reaches past the axes on every side. The 25 units below zero are about 58 of the
    // 300 pixels and hold the labels and title.
    d.port->World(-0.6, -25, 5.4, 105);
    // The fits are drawn first, so the filled belt cannot cover the error bars, labels or axis
    // lines.
    viewer->DrawCurveFits(0, 5, 0, 100, d.port, 0);
    int instruction = 0;
    DefinedDataArrays data(2, 5, &instruction);
    for (int i = 0; i < 5; ++i) {
        data.GetDefinedDFPArrays()[0][i] = x[i];
        data.GetDefinedDFPArrays()[1][i] = y[i];
    }
    // Row 1 of the data holds the y values.
    long series[] = {1};
    viewer->DrawErrorBars(0, 2, 0, series, 1, &data, d.port, nullptr);
    const char* names[] = {"Spring", "Summer", "Autumn", "Winter", "Spring"};
    // Both bounds start undefined and are passed through all the label calls. The title is placed
    // from the result, so the labels must come first.
    double lower = UNDEFINED_VALUE, upper = UNDEFINED_VALUE;
    for (int i = 0; i < 5; ++i) viewer->DrawCategoryXLabel(d.port, x[i], const_cast<char*>(names[i]), i, &lower, &upper);
    // Five categories have six boundaries, hence one more tick than labels.
    for (int i = 0; i <= 5; ++i) viewer->DrawCategoryXMajorTickAndGrid(d.port, i, nullptr, nullptr);
    char title[] = "Season";
    viewer->DrawCategoryXTitle(d.port, title, lower, upper);
    d.port->DrawLine(0, 0, 5, 0);
    d.port->DrawLine(0, 0, 0, 100);
    d.port->FlushPort();
    SnapshotPortToPNG(d.port->GetOffscreenGWorld(), "chart_services_pane.png");

    auto inked = [&](double wx, double wy) {
        int h = 0, v = 0;
        d.port->GetIntegerCoordinates(wx, wy, &h, &v);
        return d.Inked(h, v);
    };
    EXPECT_TRUE(inked(2.5, 47 + 6));           // an error bar
    EXPECT_TRUE(inked(2.5, spline->GetYvalueAtX(2.5)));
    EXPECT_LT(lower, 0);                       // the labels lie below the axis
    // The test never sets this title on the axis itself, so it must have been stored by the title
    // drawing call.
    EXPECT_STREQ(axes->GetLowerXAxis()->GetPointerToTitle(), "Season");

    delete viewer->chart.curveFits;
    viewer->chart.curveFits = nullptr;
    viewer->KillAndNULLViewersErrorBarParameters();
    delete viewer->drawing.currentAxis;
    viewer->drawing.currentAxis = nullptr;
}

} // namespace
