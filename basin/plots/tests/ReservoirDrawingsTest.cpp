// The reservoir cross-section drawings: runs of equal cells with the petroleum cells
// darkened, the gas-cap test by the right edge, the temperature labels of the last column,
// the concentration drawing leaving the grid as it was, and the result display of a run's
// log: its colour modes, picking on shared edges, zooming and cancelling, traced in world
// units and kept as review pictures.
#include "basin/reservoir/ReservoirMan.h"
#include "basin/plots/tests/FillBoxes.h"
#include "basin/reservoir/tests/ReservoirFixture.h"
#include "graphics/contouring/tests/ContourTraceCanvas.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <poppler.h>

#include <sys/stat.h>

#include <cmath>
#include <vector>

namespace {

using reservoir_testing::ArgumentsOf;
using reservoir_testing::ReservoirWell;

class ReservoirDrawingsTest : public reservoir_testing::ReservoirFixtureTest {
protected:
    void SetUp() override
    {
        reservoir_testing::ReservoirFixtureTest::SetUp();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        section = BuildWell(ReservoirWell());
        ASSERT_TRUE(section);
        model = CutReservoir(ArgumentsOf(section));
        ASSERT_TRUE(model);
        ASSERT_EQ(model->CreateReservoirPTData(section, 0), 1);
    }
    void TearDown() override
    {
        model.reset();
        DisposeTheHeadlessApplicationObject();
        reservoir_testing::ReservoirFixtureTest::TearDown();
    }
    using Box = basin_testing::FillBox;
    static int Texts(const DrawTraceCapture& trace)
    {
        int texts = 0;
        for (const auto& e : trace.Entries()) texts += e.operation == "ATSUDrawText" || e.operation == "DrawString";
        return texts;
    }
    std::unique_ptr<ContourTraceCanvas> Canvas(const ReservoirMan& m) const
    {
        const auto& g = m.GetGeometry();
        const double w = g.right - g.left, h = g.bottom - g.top;
        // Deeper cells lower on the page, as the drawings' callers set it.
        return std::make_unique<ContourTraceCanvas>(1000, g.left - w * 0.1, g.bottom + h * 0.3, g.right + w * 0.1,
                                                    g.top - h * 0.2);
    }
    Section* section = nullptr;
    std::unique_ptr<ReservoirMan> model;
};

TEST_F(ReservoirDrawingsTest, CellsArePaintedInRunsWithThePetroleumDarkened)
{
    auto canvas = Canvas(*model);
    const double r = canvas->Resolution();
    const auto& g = model->GetGeometry();
    DrawTraceCapture trace;
    ASSERT_EQ(model->DrawReservoir(canvas->port), 1);
    const auto fills = basin_testing::FillBoxes(*canvas, trace);
    // Row by row, each run of one formation and one kind once, a petroleum run twice.
    size_t k = 0;
    for (int iz = 0; iz < model->GetRows(); ++iz)
        for (int ix = 0; ix < model->GetColumns();) {
            int last = ix;
            while (last + 1 < model->GetColumns() && model->GetCellFormation(last + 1, iz) == model->GetCellFormation(ix, iz) &&
                   model->IsPetroleumCell(last + 1, iz) == model->IsPetroleumCell(ix, iz))
                ++last;
            ASSERT_LT(k, fills.size());
            const Box& b = fills[k++];
            EXPECT_NEAR(b.x0, g.left + ix * model->GetDx(), r) << ix << " " << iz;
            EXPECT_NEAR(b.x1, g.left + (last + 1) * model->GetDx(), r) << ix << " " << iz;
            EXPECT_NEAR(b.y0, g.top + iz * model->GetDy(), r);
            RGBColMod colour(0, 0, 0);
            colour.CopyColor(model->GetFormation(model->GetCellFormation(ix, iz))->FormationColor());
            long cr, cg, cb;
            colour.GetColorData(&cr, &cg, &cb);
            EXPECT_NEAR(b.colour[0], cr / 65535.0, 1e-4);
            if (model->IsPetroleumCell(ix, iz)) {
                colour.BrightenColor(-40);
                colour.GetColorData(&cr, &cg, &cb);
                ASSERT_LT(k, fills.size());
                EXPECT_NEAR(fills[k].colour[0], cr / 65535.0, 1e-4);
                EXPECT_NEAR(fills[k].colour[1], cg / 65535.0, 1e-4);
                ++k;
            }
            ix = last + 1;
        }
    EXPECT_EQ(k, fills.size());
    EXPECT_EQ(Texts(trace), 1);   // the caption

    // A cell left of the spill point whose right edge lies beyond it is no gas-cap cell of
    // structure 1 (a model of one structure has no other).
    const int straddling = (int)std::floor((g.spillX1 - g.left) / model->GetDx());
    for (int iz = 0; iz < model->GetRows(); ++iz) EXPECT_EQ(model->InGasColumn(straddling, iz), 0) << iz;

    PrimitiveCanvas picture(800, 500, true);
    const double w = g.right - g.left, h = g.bottom - g.top;
    picture.port->World(g.left - w * 0.05, g.bottom + h * 0.3, g.right + w * 0.1, g.top - h * 0.2);
    picture.port->ApplicationTextSetup();
    model->DrawReservoirWithTemperature(picture.port, 0);
    picture.Snapshot(ReviewPicturePath("reservoir-temperature.png").c_str());
}

TEST_F(ReservoirDrawingsTest, FieldDrawingsLabelTheLastColumnAndLeaveTheConcentrationsAlone)
{
    auto canvas = Canvas(*model);
    for (const bool pressure : {false, true}) {
        DrawTraceCapture trace;
        ASSERT_EQ(pressure ? model->PlotReservoirPressure(canvas->port, 0) : model->DrawReservoirWithTemperature(canvas->port, 0), 1);
        // Isoline labels, the unit and the caption.
        EXPECT_GE(Texts(trace), 4) << pressure;
    }
    for (int c = 0; c < model->GetColumns(); ++c)
        for (int r = 0; r < model->GetRows(); ++r) model->SetConcentration(c, r, 0.001 * (c + r));
    std::vector<double> before;
    for (int c = 0; c < model->GetColumns(); ++c)
        for (int r = 0; r < model->GetRows(); ++r) before.push_back(model->GetConcentration(c, r));
    DrawTraceCapture trace;
    ASSERT_EQ(model->DrawReservoirWithConcAndWell(canvas->port, section, 10), 1);
    size_t i = 0;
    for (int c = 0; c < model->GetColumns(); ++c)
        for (int r = 0; r < model->GetRows(); ++r) EXPECT_EQ(model->GetConcentration(c, r), before[i++]) << c << " " << r;
    DrawTraceCapture well;
    ASSERT_EQ(model->DrawReservoirWithWell(canvas->port, section), 1);
    EXPECT_GE(Texts(well), 2);   // the section's name beside its column and the caption
}

TEST_F(ReservoirDrawingsTest, TheResultDisplayPicksZoomsAndColoursItsCells)
{
    const std::string folder = PathOf("sim");
    ::mkdir(folder.c_str(), 0700);
    model->SetAdditionalSimulationParameters(0, 0.5, 0);
    const int diffusers[] = {0, 1};
    ASSERT_EQ(model->Parametrize2Ddomaint0(section, global_.get(), 0, diffusers, 2, folder.c_str()), 1);
    while (!model->HasSimulationFinnished())
        ASSERT_GT(model->TakeTheReservoirToNextTime(section, global_.get(), 0, diffusers, 2, folder.c_str()), 0);
    int ok = 0;
    ReservoirMan result(&ok);
    ASSERT_EQ(result.LoadTheSimulationLogFileAndBuildResultReservoir(folder.c_str()), 1) << TakeLog();
    ASSERT_EQ(result.LoadTimeStep(2, 0, folder.c_str(), 0), 1);
    const auto& g = result.GetGeometry();
    const double dx = result.GetDx(), dy = result.GetDy();
    auto canvas = Canvas(result);
    const double w = g.right - g.left;
    const double sx1 = g.right + w * 0.02, sx2 = g.right + w * 0.06;

    // Mode 1 without all cells: each petroleum cell in the colour of its value on the
    // scale's range, no other cell.
    double lo, hi;
    result.GetReservoirMaxMinConcPETROLEUM(&lo, &hi);
    {
        ContourTraceCanvas scratch(100, 0, 0, 1, 1);
        scratch.port->DrawColorScale(lo, hi, 0, 1, 0, 1, 1, &lo, &hi);
    }
    DrawTraceCapture trace;
    ASSERT_EQ(result.DrawReservoirResultsConc(canvas->port, 1, 0, 0, 10, 10, 0, 0, sx1, sx2, g.bottom, g.top), 1);
    const auto fills = basin_testing::FillBoxes(*canvas, trace);
    std::vector<Box> cells(fills.begin() + 256, fills.end());
    int petroleum = 0;
    for (int r = 0; r < result.GetRows(); ++r)
        for (int c = 0; c < result.GetColumns(); ++c) {
            if (!result.IsPetroleumCell(c, r)) continue;
            ASSERT_LT((size_t)petroleum, cells.size());
            RGBColMod colour(0, 0, 0);
            colour.ContourColor(lo, hi, result.GetConcentration(c, r), 1, 0.5);
            long cr, cg, cb;
            colour.GetColorData(&cr, &cg, &cb);
            EXPECT_NEAR(cells[petroleum].colour[0], cr / 65535.0, 1e-4);
            EXPECT_NEAR(cells[petroleum].colour[1], cg / 65535.0, 1e-4);
            ++petroleum;
        }
    EXPECT_EQ((size_t)petroleum, cells.size());

    // Picking: a click on the edge two cells share selects the lower, right-hand one.
    int h, v;
    canvas->port->GetIntegerCoordinates(g.left + 5 * dx, g.top + 4 * dy, &h, &v);
    double value = -1;
    ASSERT_EQ(result.WasReservoirCellClicked(canvas->port, h, v, &value), 1);
    EXPECT_EQ(result.GetSelectedColumn(), 5);
    EXPECT_EQ(result.GetSelectedRow(), 4);
    EXPECT_EQ(value, result.GetConcentration(5, 4));
    int outside = 0;
    canvas->port->GetIntegerCoorX(g.right + w * 0.05, &outside);
    EXPECT_EQ(result.WasReservoirCellClicked(canvas->port, outside, v, &value), 0);
    EXPECT_EQ(result.GetSelectedColumn(), 5);

    // Zoom: two cells or fewer either way cancel; a wider box sets the window; a second
    // zoom narrows it.
    auto corner = [&](double x, double y) {
        int a, b;
        canvas->port->GetIntegerCoordinates(x, y, &a, &b);
        return std::pair{a, b};
    };
    int fc, lc, fr, lr, mode;
    {
        const auto [x1, y1] = corner(g.left + 3 * dx + dx / 2, g.top + 2 * dy + dy / 2);
        const auto [x2, y2] = corner(g.left + 5 * dx + dx / 2, g.top + 8 * dy + dy / 2);
        result.SetResultReservoirInZoomMode(canvas->port, x1, y1, x2, y2);
        result.GetZoomWindow(&fc, &lc, &fr, &lr, &mode);
        EXPECT_EQ(mode, 0);
        EXPECT_EQ(lc, result.GetColumns());
    }
    {
        const auto [x1, y1] = corner(g.left + 3 * dx + dx / 2, g.top + 2 * dy + dy / 2);
        const auto [x2, y2] = corner(g.left + 12 * dx + dx / 2, g.top + 8 * dy + dy / 2);
        result.SetResultReservoirInZoomMode(canvas->port, x1, y1, x2, y2);
        result.GetZoomWindow(&fc, &lc, &fr, &lr, &mode);
        EXPECT_EQ(mode, 1);
        EXPECT_EQ(fc, 3);
        EXPECT_EQ(lc, 11);
        EXPECT_EQ(fr, 2);
        EXPECT_EQ(lr, 7);
    }
    {
        // A box reaching past the grid's right and lower edges ends at the window's last
        // column and row.
        const auto [x1, y1] = corner(g.left + 4 * dx + dx / 2, g.top + 2 * dy + dy / 2);
        const auto [x2, y2] = corner(g.right + dx, g.bottom + dy);
        result.SetResultReservoirInZoomMode(canvas->port, x1, y1, x2, y2);
        result.GetZoomWindow(&fc, &lc, &fr, &lr, &mode);
        EXPECT_EQ(mode, 1);
        EXPECT_EQ(fc, 4);
        EXPECT_EQ(lc, 10);
        EXPECT_EQ(fr, 2);
        EXPECT_EQ(lr, 6);
    }
    PrimitiveCanvas zoomed(800, 500, true);
    zoomed.port->World(g.left + 4 * dx, g.top + 6 * dy, g.left + 10 * dx, g.top + 2 * dy);
    EXPECT_EQ(result.DrawReservoirResultsConc(zoomed.port, 2, 1, 1, 10, 10, 0, 1, 0, 0, 0, 0), 1);
    zoomed.Snapshot(ReviewPicturePath("reservoir-results-zoomed.png").c_str());
    result.TakeResultReservoirOutOfZoomMode();
    result.GetZoomWindow(&fc, &lc, &fr, &lr, &mode);
    EXPECT_EQ(mode, 0);
    EXPECT_EQ(lr, result.GetRows());
    EXPECT_EQ(result.GetSelectedColumn(), -1);

    PrimitiveCanvas picture(900, 500, true);
    const double h2 = g.bottom - g.top;
    picture.port->World(g.left - w * 0.05, g.bottom + h2 * 0.3, g.right + w * 0.15, g.top - h2 * 0.3);
    picture.port->ApplicationTextSetup();
    EXPECT_EQ(result.DrawReservoirResultsConc(picture.port, 1, 1, 1, 10, 10, 0, 0, sx1, sx2, g.top, g.bottom), 1);
    const std::string png = ReviewPicturePath("reservoir-results.png");
    picture.Snapshot(png.c_str());

    // The same display in PDF, rasterised, is the image but for the edges of its shapes
    // and letters (a PDF page runs y down, so its world is given the other way up).
    PrimitivePdf pdf(900, 500);
    pdf.port->World(g.left - w * 0.05, g.top - h2 * 0.3, g.right + w * 0.15, g.bottom + h2 * 0.3);
    pdf.port->ApplicationTextSetup();
    EXPECT_EQ(result.DrawReservoirResultsConc(pdf.port, 1, 1, 1, 10, 10, 0, 0, sx1, sx2, g.top, g.bottom), 1);
    ASSERT_EQ(pdf.Finish(), 1);
    cairo_surface_t* image = cairo_image_surface_create_from_png(png.c_str());
    ASSERT_EQ(cairo_surface_status(image), CAIRO_STATUS_SUCCESS);
    GBytes* bytes = g_bytes_new(pdf.bytes.data(), pdf.bytes.size());
    PopplerDocument* document = poppler_document_new_from_bytes(bytes, nullptr, nullptr);
    ASSERT_TRUE(document);
    PopplerPage* page = poppler_document_get_page(document, 0);
    ASSERT_TRUE(page);
    cairo_surface_t* rendered = cairo_image_surface_create(cairo_image_surface_get_format(image), 900, 500);
    cairo_t* cr = cairo_create(rendered);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    poppler_page_render(page, cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(rendered, ReviewPicturePath("reservoir-results-pdf.png").c_str());
    const long differing = CompareSurfaces(image, rendered, 64);
    EXPECT_GE(differing, 0);
    EXPECT_LT(differing, 900 * 500 / 50) << differing;
    cairo_surface_destroy(rendered);
    cairo_surface_destroy(image);
    g_object_unref(page);
    g_object_unref(document);
    g_bytes_unref(bytes);
}

}  // namespace
