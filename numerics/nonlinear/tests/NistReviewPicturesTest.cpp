// Review pictures of the certified nonlinear problems, one per difficulty class: every
// problem's data, the certified curve (grey, thick) and the curves fitted from start 1 (red)
// and start 2 (blue), drawn through the graphics port and kept as PNG files.
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"
#include "numerics/nonlinear/tests/NistProblems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

class NistReviewPictures : public PrimitiveTest {};

// Passes the solver's arguments on unchanged. The userData it forwards is the NistProblem that
// FitFrom hands to the solver.
void NistPictureCallback(double* parameters, long k, double* x, long n, double* values, void* userData, int purpose,
                         int* stop)
{
    nist::NistCallback(parameters, k, x, n, values, userData, purpose, stop);
}

// Returns the fitted parameters 1-based, like start: slot 0 is unused, and the 30 slots leave room
// for at most 29 parameters. Only b comes back, so a fit that ended early is drawn like one that
// converged.
std::vector<double> FitFrom(nist::NistProblem& p, const std::vector<double>& start)
{
    std::vector<double> b(30, 0.0), x(p.x), y(p.y);
    for (int j = 1; j <= p.k; ++j) b[j] = start[j];
    // The constructor runs the whole fit, at most 500 iterations, and leaves the result in b, so
    // the object can be deleted at once. It works on copies of x and y, which keeps the problem's
    // own data as read for the drawing.
    delete new BX_GeneRegLib_N_Lin_NEW_Old_BX_Lib_Bas(x.data(), y.data(), static_cast<long>(y.size()), &p, b.data(), p.k,
                                                      NistPictureCallback, 500);
    return b;
}

// Needs at least one observation, since the range iterators are dereferenced.
void DrawNistPanel(PrimitiveCanvas& canvas, nist::NistProblem& p, const longRect& r)
{
    const std::vector<double> fit1 = FitFrom(p, p.start1), fit2 = FitFrom(p, p.start2);
    // Named iterators rather than structured bindings: the curve's lambda below reads them.
    const auto xRange = std::minmax_element(p.x.begin(), p.x.end());
    const auto yRange = std::minmax_element(p.y.begin(), p.y.end());
    const auto xLow = xRange.first, xHigh = xRange.second, yLow = yRange.first, yHigh = yRange.second;
    // Margins around the data: x from 0 to 100 gives dx = 5 and a world from -5 to 105. They also
    // set the tick width and the cut-off height in curve.
    const double dx = (*xHigh - *xLow) * 0.05, dy = (*yHigh - *yLow) * 0.1;
    GraphicsPort* port = canvas.port;
    canvas.Place(r);
    port->World(*xLow - dx, *yLow - dy, *xHigh + dx, *yHigh + dy);
    const RGBColor grey{40000, 40000, 40000};
    port->SetWorldAsClipRectangle();
    port->RGBForeColor(&kBlack);
    // Rect is ordered top, left, bottom, right, whereas longRect is filled as top, bottom, left,
    // right.
    const Rect frame{static_cast<short>(r.top + 1), static_cast<short>(r.left + 1), static_cast<short>(r.bottom - 1),
                     static_cast<short>(r.right - 1)};
    port->FrameRect(&frame);
    // Nelson has a second predictor: its curves are the fitted values at the observations.
    const bool twoPredictors = !p.x2.empty();
    auto curve = [&](const std::vector<double>& b, const RGBColor& colour, int thickness) {
        port->RGBForeColor(&colour);
        port->PenThickness(thickness, thickness);
        if (twoPredictors) {
            for (size_t i = 0; i < p.x.size(); ++i) {
                const double f = p.Model(b.data(), static_cast<long>(i));
                if (std::isfinite(f)) port->DrawLine(p.x[i] - dx / 4, f, p.x[i] + dx / 4, f);
            }
        } else {
            double px = 0, py = 0;
            bool have = false;
            for (int s = 0; s <= 400; ++s) {
                const double x = *xLow + (*xHigh - *xLow) * s / 400.0;
                const double f = p.entry.model(b.data(), x, 0);
                // Accepts values up to twice the margin outside the data, so a line runs past the
                // world's edge and is clipped there. For y from 0 to 50, dy is 5, the world ends
                // at 55 and f counts below 60.
                const bool ok = std::isfinite(f) && f > *yLow - 2 * dy && f < *yHigh + 2 * dy;
                if (ok && have) port->DrawLine(px, py, x, f);
                // A rejected sample breaks the line; the next accepted one only starts a new
                // piece, so no stroke crosses a pole.
                have = ok;
                px = x;
                py = f;
            }
        }
        port->PenThickness(1, 1);
    };
    // The thick certified curve goes first, so that the thin fits stay visible on top of it.
    curve(p.certified, grey, 4);
    curve(fit1, kRed, 1);
    curve(fit2, kBlue, 1);
    port->RGBForeColor(&kBlack);
    for (size_t i = 0; i < p.x.size(); ++i) port->MarkerCircleAt(p.x[i], p.y[i], 3);
    port->MoveTo(static_cast<int>(r.left + 6), static_cast<int>(r.top + 14));
    port->DrawCharStr(p.entry.name);
}

TEST_F(NistReviewPictures, EveryProblemWithItsFitsPerDifficultyClass)
{
    struct Sheet {
        nist::Difficulty difficulty;
        const char* file;
    } sheets[] = {{nist::Difficulty::kLower, "nist_nonlinear_lower.png"},
                  {nist::Difficulty::kAverage, "nist_nonlinear_average.png"},
                  {nist::Difficulty::kHigher, "nist_nonlinear_higher.png"}};
    constexpr int columns = 4, panelWidth = 300, panelHeight = 220;
    for (const Sheet& sheet : sheets) {
        std::vector<nist::NistProblem> problems;
        for (const nist::NistEntry& e : nist::kNistProblems)
            if (e.difficulty == sheet.difficulty) problems.push_back(nist::ReadNistProblem(e));
        // Rounds up: 9 problems give (9 + 3) / 4 = 3 rows.
        const int rows = static_cast<int>((problems.size() + columns - 1) / columns);
        PrimitiveCanvas canvas(columns * panelWidth, rows * panelHeight, false);
        for (size_t i = 0; i < problems.size(); ++i) {
            // A failed read ends the whole test, so this sheet and the later ones are not written.
            ASSERT_TRUE(problems[i].ok);
            const int c = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
            // Leaves 8 pixels on each side of the cell: i = 5 is column 1, row 1, with top 228,
            // bottom 432, left 308 and right 592.
            DrawNistPanel(canvas, problems[i],
                          longRect{row * panelHeight + 8, (row + 1) * panelHeight - 8, c * panelWidth + 8,
                                   (c + 1) * panelWidth - 8});
        }
        // something was drawn in the first panel's frame
        EXPECT_FALSE(canvas.White(9, panelHeight / 2)) << sheet.file;
        // Runs even when the check above fails, so the picture is there to look at.
        canvas.Snapshot(ReviewPicturePath(sheet.file).c_str());
    }
}

} // namespace
