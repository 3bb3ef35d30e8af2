// Matrix colour plots: the colour index of a value, the image path against the rectangle
// path, mirrored axes, smoothed quarters, and a review sheet of the four forms.
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/primitives/plots/MatrixPlots.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

class MatrixPlot : public PrimitiveTest {};

// Blue through green to red.
std::vector<RGBColor> Ramp()
{
    std::vector<RGBColor> palette(256);
    for (int i = 0; i < 256; ++i) {
        const double t = i / 255.0;
        palette[i] = RGBColor{(unsigned short)(65535 * t), (unsigned short)(65535 * (1 - std::fabs(2 * t - 1))),
                              (unsigned short)(65535 * (1 - t))};
    }
    return palette;
}

struct Matrix {
    std::vector<std::vector<double>> columns;
    std::vector<double*> pointers;
    Matrix(long nx, long ny, double (*f)(long, long)) : columns(nx, std::vector<double>(ny))
    {
        for (long i = 0; i < nx; ++i) {
            for (long j = 0; j < ny; ++j) columns[i][j] = f(i, j);
            pointers.push_back(columns[i].data());
        }
    }
    double** Values() { return pointers.data(); }
};

double Field(long i, long j)
{
    const double x = (i - 50) / 25.0, y = (j - 45) / 30.0;
    return std::exp(-(x * x + y * y)) + 0.3 * std::sin(i / 8.0);
}

TEST_F(MatrixPlot, ColourIndexOfValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        double zmin, zmax;
        int log, ranges;
        double start, step, value;
        int index;
    } cases[] = {
        {0, 35, 0, 1, 0, 10, 39, 224},    // four bands, zmax becomes 40: the middle of band 3
        {0, 35, 0, 1, 0, 10, 5, 32},
        {0, 35, 0, 1, 0, 10, -1, 0},      // below the bands: entry 0, not band 0's middle
        {0, 35, 0, 1, 0, 10, 45, 224},    // above 40 stays in band 3
        {0, 35, 0, 1, 0, 50, 35, 255},    // one step reaches zmax: bands dropped
        {0, 35, 0, 1, 0, 0, 35, 255},     // a step of 0: bands dropped
        {0, 1, 0, 0, 0, 0, 1, 255},
        {0, 1, 0, 0, 0, 0, 0.5, 127},
        {0, 1, 0, 0, 0, 0, 1.2, 50},      // above the range: wraps round the palette
        {0, 1, 0, 0, 0, 0, -0.5, 0},      // below zmin: entry 0
        {0, 1, 1, 0, 0, 0, 1, 255},       // log ramp at zmax: 255·log10(10)
        {0, 1, 1, 0, 0, 0, 0, 0},
        {0, 1, 1, 0, 0, 0, 0.5, 188},     // trunc(255·log10(5.5))
        {3, 3, 0, 0, 0, 0, 7, 0},         // no range: everything entry 0
        {0, 1, 0, 0, 0, 0, UNDEFINED_VALUE, -1},
        {0, 1, 0, 0, 0, 0, nan, -1},
        {0, 1, 0, 0, 0, 0, inf, -1},
        {nan, 1, 0, 0, 0, 0, 0.5, -1},    // a range that is not a number paints nothing
        {0, inf, 0, 0, 0, 0, 0.5, -1},
    };
    for (const Case& c : cases) {
        const MatrixColourScale scale(c.zmin, c.zmax, c.log, c.ranges, c.start, c.step);
        EXPECT_EQ(scale.IndexOf(c.value), c.index) << c.zmin << ".." << c.zmax << " v " << c.value << " log " << c.log
                                                   << " ranges " << c.ranges << " step " << c.step;
    }
}

// The plot drawn on a Quartz port (image path) and on a QuickDraw port (rectangle path) of
// the same world: the same pixels but along cell edges.
template <class Plot>
long DifferingPixels(Plot plot, long nx, long ny)
{
    const std::vector<RGBColor> palette = Ramp();
    Matrix m(nx, ny, Field);
    PrimitiveCanvas image(400, 400, true), rectangles(400, 400, false);
    for (PrimitiveCanvas* c : {&image, &rectangles}) {
        c->port->World(0, 0, 100, 100);
        SetGWorld(c->world, nullptr);
        plot(m.Values(), nx, ny, c->port, 0, 0, 100, 100, -0.3, 1.3, palette.data(), 0, 0, 0, 0);
        c->Flush();
    }
    return CompareSurfaces(GetPortSurface(image.world), GetPortSurface(rectangles.world), 40);
}

TEST_F(MatrixPlot, ImagePathPaintsWhatTheRectanglePathPaints)
{
    // Heat map: 100 bins of exactly 4 pixels; the image is enlarged to the device size.
    EXPECT_LT(DifferingPixels(PlotMatrix256ColorsWithPaletteDFPHeatMap, 100, 100), 400 * 4);
    // Node cells: the border half-cells are rectangles in both, the interior one image.
    EXPECT_LT(DifferingPixels(PlotMatrix256ColorsWithPaletteDFP, 101, 101), 400 * 8);
}

TEST_F(MatrixPlot, SmallMatricesAndLogarithmicAxesTakeTheRectanglePath)
{
    const std::vector<RGBColor> palette = Ramp();
    Matrix two(2, 5, Field), three(3, 5, Field);
    struct Case {
        Matrix* m;
        long nx;
        int logX;
        int images;
    } cases[] = {{&two, 2, 0, 0}, {&three, 3, 0, 1}, {&three, 3, 1, 0}};
    for (const Case& c : cases) {
        PrimitiveCanvas canvas(200, 200, true);
        canvas.port->World(1, 0, 100, 100);
        if (c.logX) canvas.port->SetGraphicsPortInLogarithmicModeForX(1, 1, 100);
        DrawTraceCapture trace;
        PlotMatrix256ColorsWithPaletteDFP(c.m->Values(), c.nx, 5, canvas.port, 1, 0, 100, 100, 0, 1, palette.data(), 0, 0, 0, 0);
        PlotMatrix256ColorsWithPaletteDFPSmooth(c.m->Values(), c.nx, 5, canvas.port, 1, 0, 100, 100, 0, 1, palette.data(), 0, 0,
                                                0, 0);
        canvas.Flush();
        long images = 0;
        for (const auto& e : trace.Entries()) images += e.operation == "CGContextDrawImage";
        EXPECT_EQ(images, 2 * c.images) << c.nx << " log " << c.logX;
    }
}

TEST_F(MatrixPlot, ReversedAxesMirrorTheImageSoCellsStayInPlace)
{
    const std::vector<RGBColor> palette = Ramp();
    // 2 x 2 bins: 0 at the world's lower left, 1 at its upper right.
    Matrix m(2, 2, [](long i, long j) { return (double)(i + j) / 2; });
    for (int reverse = 0; reverse < 4; ++reverse) {
        PrimitiveCanvas canvas(200, 200, true);
        canvas.port->World(0, 0, 2, 2);
        canvas.port->AxisOrientation(reverse & 1, (reverse >> 1) & 1);
        PlotMatrix256ColorsWithPaletteDFPHeatMap(m.Values(), 2, 2, canvas.port, 0, 0, 2, 2, 0, 1, palette.data(), 0, 0, 0, 0);
        int h, v;
        canvas.port->GetIntegerCoordinates(0.5, 0.5, &h, &v);
        EXPECT_TRUE(canvas.Near(h, v, palette[0])) << reverse;
        canvas.port->GetIntegerCoordinates(1.5, 1.5, &h, &v);
        EXPECT_TRUE(canvas.Near(h, v, palette[255])) << reverse;
        canvas.port->GetIntegerCoordinates(1.5, 0.5, &h, &v);
        EXPECT_TRUE(canvas.Near(h, v, palette[127])) << reverse;
    }
}

TEST_F(MatrixPlot, SmoothedQuartersNeedAllThreeNeighbours)
{
    const std::vector<RGBColor> palette = Ramp();
    // 4 x 4 nodes over 0..3: cell (1, 1) spans 0.5..1.5 each way; (0, 0) is undefined, so
    // its lower-left quarter stays empty and its upper-right quarter is painted.
    Matrix m(4, 4, [](long i, long j) { return i == 0 && j == 0 ? UNDEFINED_VALUE : 0.5; });
    for (int quartz = 0; quartz < 2; ++quartz) {
        PrimitiveCanvas canvas(300, 300, quartz);
        canvas.port->World(0, 0, 3, 3);
        PlotMatrix256ColorsWithPaletteDFPSmooth(m.Values(), 4, 4, canvas.port, 0, 0, 3, 3, 0, 1, palette.data(), 0, 0, 0, 0);
        int h, v;
        canvas.port->GetIntegerCoordinates(0.75, 0.75, &h, &v);
        EXPECT_TRUE(canvas.White(h, v)) << quartz;
        canvas.port->GetIntegerCoordinates(1.25, 1.25, &h, &v);
        EXPECT_TRUE(canvas.Near(h, v, palette[127])) << quartz;
        canvas.port->GetIntegerCoordinates(1.25, 0.75, &h, &v);
        EXPECT_TRUE(canvas.Near(h, v, palette[127])) << quartz;
        canvas.port->GetIntegerCoordinates(0.25, 0.25, &h, &v);   // the undefined border cell
        EXPECT_TRUE(canvas.White(h, v)) << quartz;
    }
}

TEST_F(MatrixPlot, OneRowOfNodesPaintsABandAcrossTheRectangle)
{
    const std::vector<RGBColor> palette = Ramp();
    // Three nodes along X at 0, 1, 2 and one row over y 0..1: the row has no step, so its
    // cells take the whole height, each column half a step either side of its node.
    Matrix m(3, 1, [](long i, long) { return i / 2.0; });
    using Plot = void (*)(double**, long, long, GraphicsPort*, double, double, double, double, double, double,
                          const RGBColor*, int, int, double, double);
    for (Plot plot : {Plot(PlotMatrix256ColorsWithPaletteDFP), Plot(PlotMatrix256ColorsWithPaletteDFPSmooth)})
        for (int quartz = 0; quartz < 2; ++quartz) {
            PrimitiveCanvas canvas(300, 300, quartz);
            canvas.port->World(0, -1, 2, 2);
            plot(m.Values(), 3, 1, canvas.port, 0, 0, 2, 1, 0, 1, palette.data(), 0, 0, 0, 0);
            canvas.Flush();
            struct Spot {
                double x, y;
                int entry;   // -1: left white
            } spots[] = {{0.25, 0.1, 0}, {0.25, 0.9, 0}, {1, 0.5, 127}, {1.75, 0.9, 255}, {1, -0.5, -1}, {1, 1.5, -1}};
            for (const Spot& s : spots) {
                int h, v;
                canvas.port->GetIntegerCoordinates(s.x, s.y, &h, &v);
                if (s.entry < 0)
                    EXPECT_TRUE(canvas.White(h, v)) << s.x << "," << s.y << " quartz " << quartz;
                else
                    EXPECT_TRUE(canvas.Near(h, v, palette[s.entry])) << s.x << "," << s.y << " quartz " << quartz;
            }
        }
}

// The four forms of a 100 x 100 matrix, each on the image path (Quartz) and the rectangle
// path (a QuickDraw port on the same world) side by side, with the density cells below.
template <class Target>
void DrawMatrixSheet(Target& target, GraphicsPort* rectanglePort)
{
    const std::vector<RGBColor> palette = Ramp();
    Matrix m(100, 100, Field);
    for (int form = 0; form < 4; ++form)
        for (int path = 0; path < (rectanglePort ? 2 : 1); ++path) {
            GraphicsPort* port = path ? rectanglePort : target.port;
            const int left = 10 + path * 420, top = 10 + form * 210;
            port->ChangeGraphicsPortDimensions(longRect{top, top + 200, left, left + 400});
            port->World(0, 0, 100, 50);
            const int log = form == 3, ranges = form == 2;
            if (form == 1)
                PlotMatrix256ColorsWithPaletteDFPSmooth(m.Values(), 100, 100, port, 0, 0, 50, 50, -0.3, 1.3, palette.data(), 0, 0,
                                                        0, 0);
            else
                PlotMatrix256ColorsWithPaletteDFP(m.Values(), 100, 100, port, 0, 0, 50, 50, -0.3, 1.3, palette.data(), log,
                                                  ranges, -0.3, 0.2);
            PlotMatrix256ColorsWithPaletteDFPHeatMap(m.Values(), 100, 100, port, 50, 0, 100, 50, -0.3, 1.3, palette.data(), log,
                                                     ranges, -0.3, 0.2);
            port->FlushPort();
            if (!path && target.context) CGContextFlush(target.context);
        }
    GraphicsPort* port = target.port;
    port->ChangeGraphicsPortDimensions(longRect{850, 1050, 10, 410});
    port->World(0, 0, 20, 10);
    Matrix small(20, 10, [](long i, long j) { return (double)(i * j); });
    PlotMatrix256ColorsWithPaletteDFPForDensityTypeChart(small.Values(), 20, 10, port, 0, 0, 0, 0, 0, 190, palette.data(), 1);
    PlotMatrix2GridForDensityTypeChart(20, 10, port, 0, 0, 0, 0, 1);
    port->FlushPort();
}

TEST_F(MatrixPlot, ReviewSheetOfEveryFormOnBothPathsAndOnPdf)
{
    PrimitiveCanvas canvas(840, 1060, true);
    GraphicsPort rectangles(longRect{0, 1060, 0, 840});
    SetGWorld(canvas.world, nullptr);
    struct Sheet {
        GraphicsPort* port;
        CGContextRef context;
    } sheet{canvas.port, canvas.context};
    DrawMatrixSheet(sheet, &rectangles);
    canvas.Snapshot("matrix_plot_sheet.png");
    PrimitivePdf pdf(840, 1060);
    Sheet onPdf{pdf.port, nullptr};
    DrawMatrixSheet(onPdf, nullptr);
    EXPECT_EQ(pdf.Finish(), 1);
}

}  // namespace
