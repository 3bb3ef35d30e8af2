// Axis drawings kept as PNG files for review (800 x 600 ports): four linear axes with grids,
// rotated and staggered labels and titles in reference mode; logarithmic X and Y from 1 to
// 10^6. Pixel probes check a grid line, a tick and an axis line at their computed places,
// and the same drawing agrees between the Quartz and QuickDraw back-ends.
#include "graphics/axes/tests/AxisDrawingCanvas.h"

#include <gtest/gtest.h>

using namespace axis_test;

namespace {

class AxisPictures : public PrimitiveTest {
protected:
    // Four linear axes, minor and major grids (dotted minor), labels rotated on the right Y
    // axis, staggered on the upper X axis, titles searched towards reference points.
    std::unique_ptr<AxisProperty> FourLinearAxes()
    {
        auto property = MakePlainDescription();
        AxisPropertyItem* lx = property->GetLowerXAxis();
        AxisPropertyItem* ux = property->GetUpperXAxis();
        AxisPropertyItem* ly = property->GetLeftYAxis();
        AxisPropertyItem* ry = property->GetRightYAxis();
        for (AxisPropertyItem* item : {lx, ux, ly, ry}) {
            RGBColor minor{52000, 52000, 52000}, major{40000, 40000, 52000};
            item->SetMinorColor(&minor);
            item->SetMajorColor(&major);
            item->SetAxisGridType(kSolidGrid, kDottedGrid);
            item->SetAxisNumberOfMinorTicks(1);
        }
        for (AxisPropertyItem* item : {ux, ry}) item->SetAxisGridType(kNoGrid, kNoGrid);
        lx->SetAxisFontAngles(0, 45);
        ux->SetAlternateLabelPosition(1);
        ux->SetStep(1);
        ry->SetAxisFontAngles(0, 90);
        ly->SetTitleReferenceMode(1);
        ly->SetTitleReferencePoint(40);
        lx->SetTitleReferenceMode(1);
        lx->SetTitleReferencePoint(585);
        return property;
    }
};

TEST_F(AxisPictures, FourLinearAxesWithGridsAndProbes)
{
    auto property = FourLinearAxes();
    AxisCanvas canvas(800, 600, true, 100, 0, 0, 10, 100);
    canvas.port->DrawXYAxis(property.get());
    canvas.Snapshot("axes_four_linear.png");

    // A major grid line at x = 4 (away from ticks and labels), a major tick of the lower X
    // axis below the frame at x = 6, the left axis line at x = 0.
    const int gridH = (int)canvas.DeviceX(4), midV = (int)canvas.DeviceY(50);
    EXPECT_FALSE(canvas.White(gridH, midV));
    const int tickH = (int)canvas.DeviceX(6), frameV = (int)canvas.DeviceY(0);
    EXPECT_TRUE(canvas.Near(tickH, frameV + 2, kAxisColour, 60));
    EXPECT_TRUE(canvas.Near((int)canvas.DeviceX(0), (int)canvas.DeviceY(30), kAxisColour, 60));
    EXPECT_TRUE(canvas.White((int)canvas.DeviceX(5) + 1, (int)canvas.DeviceY(55) + 1));
    // The title search ended in mode 0 at a recorded position.
    EXPECT_EQ(property->GetLeftYAxis()->GetTitleReferenceMode(), 0);
    EXPECT_EQ(property->GetLowerXAxis()->GetTitleReferenceMode(), 0);
}

TEST_F(AxisPictures, LogarithmicAxesFromOneToAMillion)
{
    auto property = MakePlainDescription();
    for (AxisPropertyItem* item : {property->GetLowerXAxis(), property->GetUpperXAxis(), property->GetLeftYAxis(),
                                   property->GetRightYAxis()}) {
        item->SetAxisScale(kLogAxisScale);
        item->SetMin(1);
        item->SetMax(1e6);
        item->SetStep(1);
        RGBColor minor{55000, 55000, 55000}, major{40000, 40000, 52000};
        item->SetMinorColor(&minor);
        item->SetMajorColor(&major);
    }
    AxisCanvas canvas(800, 600, true, 100, 1, 1, 1e6, 1e6);
    canvas.port->DrawXYAxis(property.get());
    canvas.Snapshot("axes_log_one_to_a_million.png");
    // A major grid line at 1000 in X.
    EXPECT_FALSE(canvas.White((int)canvas.DeviceX(1000), 300));
}

TEST_F(AxisPictures, QuartzAndQuickDrawAgree)
{
    auto property = FourLinearAxes();
    AxisCanvas quartz(800, 600, true, 100, 0, 0, 10, 100);
    quartz.port->DrawXYAxis(property.get());
    quartz.Flush();
    auto again = FourLinearAxes();
    AxisCanvas quickDraw(800, 600, false, 100, 0, 0, 10, 100);
    quickDraw.port->DrawXYAxis(again.get());
    quickDraw.Flush();
    cairo_surface_t* a = GetPortSurface(quartz.world);
    cairo_surface_t* b = GetPortSurface(quickDraw.world);
    ASSERT_TRUE(a && b);
    const long differing = CompareSurfaces(a, b, 96);
    // Text antialiasing and the half-pixel shift differ between the back-ends; the lines,
    // ticks and texts stand in the same places.
    EXPECT_GE(differing, 0);
    EXPECT_LT(differing, 800 * 600 / 50);
}

}  // namespace
