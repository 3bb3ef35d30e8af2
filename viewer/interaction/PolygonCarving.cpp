// Carving: a polygon drawn over a polygon-map chart, taken in the chart's data coordinates,
// cuts away the parts of the chart's polylines that lie inside it. The parts outside are
// chained end to end into one polygon, which goes into a new worksheet.
#include "viewer/core/ViewerInteraction.h"

#include "foundation/collections/PointerList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/polygon/PlainPolygon.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cmath>
#include <deque>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {
using CarvedPoint = std::pair<double, double>;
using Piece = std::vector<CarvedPoint>;

bool Usable(double v)
{
    return std::isfinite(v) && v != UNDEFINED_VALUE;
}

double Distance(const CarvedPoint& a, const CarvedPoint& b)
{
    return std::hypot(a.first - b.first, a.second - b.second);
}

// The outside runs of every polyline, in the order they were closed. A run is closed by a
// point inside the carver; the run still open at the end of a polyline that met the carver
// is kept too, so a polyline leaving the carver keeps its outside part. A polyline that
// never meets the carver contributes nothing. Answers the number of outside points.
long CollectOutsidePieces(DefinedDataArraysForPoly* data, const PlainPolygon& carver, std::vector<Piece>* pieces)
{
    long outside = 0;
    for (long p = 0; p < data->GetNumberOfPolygons(); ++p) {
        double* x = nullptr;
        double* y = nullptr;
        long n = 0;
        if (!data->FillInPointersToPoly(p, &x, &y, &n) || !x || !y) continue;
        Piece open;
        bool met = false;
        for (long i = 0; i < n; ++i) {
            // Undefined points are passed over; they do not close the open run.
            if (!Usable(x[i]) || !Usable(y[i])) continue;
            if (!carver.IsPointInPolygon(x[i], y[i])) {
                open.emplace_back(x[i], y[i]);
                ++outside;
            } else {
                met = true;
                if (!open.empty()) pieces->push_back(std::move(open));
                open.clear();
            }
        }
        if (met && !open.empty()) pieces->push_back(std::move(open));
    }
    return outside;
}

// Joins the pieces to the seed, nearest end first, while an end lies within the tolerance.
std::deque<CarvedPoint> ChainThePieces(std::vector<Piece>& pieces, double tolerance)
{
    std::deque<CarvedPoint> result;
    size_t seed = 0;
    while (seed < pieces.size() && pieces[seed].empty()) ++seed;
    if (seed == pieces.size()) return result;
    result.assign(pieces[seed].begin(), pieces[seed].end());
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(seed));
    while (!pieces.empty()) {
        // Pieces of one or two points never take part in the chaining.
        std::erase_if(pieces, [](const Piece& piece) { return piece.size() < 3; });
        if (pieces.empty()) break;
        size_t best = 0;
        int pairing = 0;
        double nearest = INFINITY;
        for (size_t k = 0; k < pieces.size(); ++k) {
            const double d[4] = {Distance(result.front(), pieces[k].front()), Distance(result.back(), pieces[k].front()),
                                 Distance(result.front(), pieces[k].back()), Distance(result.back(), pieces[k].back())};
            for (int j = 0; j < 4; ++j)
                if (d[j] < nearest) {
                    nearest = d[j];
                    best = k;
                    pairing = j;
                }
        }
        const Piece& piece = pieces[best];
        if (nearest <= tolerance) {
            switch (pairing) {
            case 0: for (const CarvedPoint& q : piece) result.push_front(q); break;
            case 1: result.insert(result.end(), piece.begin(), piece.end()); break;
            case 2: result.insert(result.begin(), piece.begin(), piece.end()); break;
            default: result.insert(result.end(), piece.rbegin(), piece.rend()); break;
            }
        }
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(best));
    }
    return result;
}
} // namespace

void ViewerInteraction::DoViewerMapSelectedPolylineAsPolygonAndCarvePolygons()
{
    BXOtherPlotObjects* polygon = FirstSelectedPolygonObject();
    if (!polygon) return;
    HoldThePolygonObject(polygon);
    CarvePolygonsFromPolygon();
    HoldThePolygonObject(nullptr);
}

int ViewerInteraction::CarvePolygonsFromPolygon()
{
    std::unique_ptr<PlainPolygon> carver(ConvertTheHeldPolygon());
    if (!carver) return 0;
    // The result's columns are named like a polygon put on the clipboard: the X variable's
    // name and the viewer's running polygon number.
    const char* xName = chart.dataView && chart.picks[0] >= 0 ? chart.dataView->GetPointerToVariableName(chart.picks[0])
                                                              : nullptr;
    std::string name = xName ? xName : "X_Var";
    name += std::to_string(++polygonConversion.clipboardCounter);
    CarveAndAppendResultPolygon(carver.get(), name.data());
    HoldThePolygonObject(nullptr);
    return 1;
}

int ViewerInteraction::CarveAndAppendResultPolygon(PlainPolygon* carver, char* name)
{
    if (!carver || carver->HowManyPoints() < 3 || !chart.dataView) return 0;
    carver->FillInExtremals();
    const double tolerance = 0.1 * std::hypot(carver->xMax - carver->xMin, carver->yMax - carver->yMin);
    long count = 0;
    long* columns = GetViewerToolsSelectionList(0, &count);
    ReProcessVlistWhichWeMustDisposeForPolygonDiagram(&columns, &count);
    std::unique_ptr<long[]> owned(columns);
    if (!columns || count < 2) return 0;
    try {
        std::vector<int32_t> pairs(columns, columns + count);
        std::unique_ptr<DefinedDataArraysForPoly> data(
            chart.dataView->BuildDefinedDFPArraysForPoly(pairs.data(), static_cast<long>(pairs.size())));
        if (!data) return 0;
        std::vector<Piece> pieces;
        if (CollectOutsidePieces(data.get(), *carver, &pieces) <= 2) return 0;
        const std::deque<CarvedPoint> result = ChainThePieces(pieces, tolerance);
        if (result.size() <= 2) return 0;
        const size_t n = result.size();
        auto* x = new (std::nothrow) double[n];
        auto* y = new (std::nothrow) double[n];
        if (!x || !y) {
            delete[] x;
            delete[] y;
            return 0;
        }
        for (size_t i = 0; i < n; ++i) {
            x[i] = result[i].first;
            y[i] = result[i].second;
        }
        PlainPolygon polygon(x, y, static_cast<int>(n));
        PlacePolygonInNewWorksheet(&polygon, name);
    } catch (const std::bad_alloc&) {
        // Without memory for the pieces nothing is written.
    }
    return 0;
}
