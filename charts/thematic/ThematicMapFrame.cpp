/*
 * Works out the ranges, axes and world that a polygon map is drawn in, and prepares the polygons'
 * outlines for the port. Set comes first, because the other frame methods read the ranges and axes
 * it leaves behind. A map in a group takes both from the group's record when that holds an axis
 * clone; otherwise it rounds its own data. For the outlines, ReadTheDefinedPoints filters the
 * nodes, ThinnedOutline reduces them, and RecordTheOutline leaves a polygon in the port for the
 * caller to paint and delete.
 */
#include "charts/thematic/ThematicMapFrame.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/thematic/ThematicGroups.h"

#include "foundation/collections/TypedLists.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ForeignRecords.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/port/GraphicsPort.h"
#include "model/view/DefinedDataArrays.h"

#include <algorithm>
#include <cmath>

namespace thematic {

namespace {
// Zero, negative and NaN inputs have no logarithm and give UNDEFINED_VALUE; 100 gives 2.
double LogOrUndefined(double v) { return v > 0 ? std::log10(v) : UNDEFINED_VALUE; }
}  // namespace

bool ThematicMapFrame::GroupComputed() const
{
    // Four ranges of -1 each give the sum -4 that marks a record as still to be computed. A map
    // without a group also answers false.
    return group && group->xMin + group->xMax + group->yMin + group->yMax != -4;
}

bool ThematicMapFrame::Set(ChartContext& c, DefinedDataArraysForPoly* polygons, long pairEntries, long oneToOneBox,
                           long bordersBox, const double* grow)
{
    polygons->GetActualMinMaxValues(&xMin, &xMax, &yMin, &yMax);
    if (grow) {
        // The extra ranges join before the rounding, so the rounded axes are worked out from the
        // polygons and the points together.
        xMin = std::min(xMin, grow[0]);
        xMax = std::max(xMax, grow[1]);
        yMin = std::min(yMin, grow[2]);
        yMax = std::max(yMax, grow[3]);
    }
    // Without a defined node the extremes stay at their unset values, which rounded give
    // axes from -1.8e306 to 1.8e306.
    const bool defined = xMin <= xMax && yMin <= yMax;
    // The rounding writes back into the same variables, so whether the ranges are defined had to
    // be settled before it.
    AutoAxis rounding;
    rounding.get_autorange(xMin, xMax, &xMin, &xMax, &xStep);
    rounding.get_autorange(yMin, yMax, &yMin, &yMax, &yStep);
    group = c.services.TheThematicGroupRecord(*c.pass.thematicGroup);
    if (group) {
        // Only the master fills the record. A member drawn while the record has no axis clone
        // falls through to a frame of its own.
        if (*c.pass.thematicMaster && !GroupComputed())
            CalculateExtremalsFor_bxThematicMaster(c, group, oneToOneBox, bordersBox);
        if (group->ownsAxisClone && group->axisClone) {
            // The viewer is given a fresh clone, so the record keeps its own for the next member
            // of the group.
            c.services.SetTheCurrentAxis(group->axisClone->MakeACloneIncludingAllAxises());
            if (c.services.CurrentAxis()) {
                xMin = group->xMin;
                xMax = group->xMax;
                yMin = group->yMin;
                yMax = group->yMax;
                axes = c.services.CurrentAxis();
                fromGroup = true;
                return true;
            }
        }
    }
    double lx0 = LogOrUndefined(xMin), lx1 = LogOrUndefined(xMax), ly0 = LogOrUndefined(yMin), ly1 = LogOrUndefined(yMax);
    const double dx0 = xMin, dx1 = xMax, dy0 = yMin, dy1 = yMax;
    const int made = c.services.GetNewAxisPropertyForBinaryAxis(&xMin, &xMax, &xStep, &yMin, &yMax, &yStep, &lx0, &lx1,
                                                                &ly0, &ly1, dx0, dx1, dy0, dy1, pairEntries, -1,
                                                                nullptr);
    AxisProperty* current = c.services.CurrentAxis();
    // A description lacking one of its four axes is not used; axes then stays null and DrawTheAxes
    // draws the plain frame from the ranges and steps.
    axes = made && current && current->HasAllFourItems() ? current : nullptr;
    // The widening follows the axis builder because it moves the ends of the built axes along with
    // the ranges.
    if (axes && c.services.GetPallettesCheckBoxValue(static_cast<int>(oneToOneBox)) == 1)
        WidenThematicRangesToOneToOne(c, &xMin, &xMax, &yMin, &yMax, axes);
    return defined;
}

void ThematicMapFrame::SetTheWorld(ChartContext& c, GraphicsPort* port, long bordersBox, double ox, double oy) const
{
    port->BeginDrawing(c.services.GetWindowPtr(), 1);
    const bool plain = c.services.GetPallettesCheckBoxValue(static_cast<int>(bordersBox)) == 1 &&
                       (*c.pass.thematicGroup == -1 || *c.pass.thematicMaster);
    // With ox 0.1, a range of 0 to 100 becomes a world from -10 to 110.
    if (plain)
        port->World(xMin, yMin, xMax, yMax);
    else
        port->World(xMin - (xMax - xMin) * ox, yMin - (yMax - yMin) * oy, xMax + (xMax - xMin) * ox,
                    yMax + (yMax - yMin) * oy);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(10);
}

void ThematicMapFrame::DrawTheAxes(ChartContext& c, GraphicsPort* port, long drawAxesBox, char* xTitle,
                                   char* yTitle) const
{
    if (axes) {
        if (c.chart.axes2DDrawn && c.services.GetPallettesCheckBoxValue(static_cast<int>(drawAxesBox)) == 1)
            port->DrawXYAxis(axes);
        // Set even when the axes are not drawn, since what is drawn afterwards still has to follow
        // their coordinates.
        port->SetAxisCoordinateSystem(axes, kLowerXAxis, kLeftYAxis);
    } else {
        if (c.chart.axes2DDrawn) port->DrawXYAxis(xMin, yMin, xMax, yMax, xStep, yStep);
        port->SetFontStyle(static_cast<BXFontStyle>(0));
        port->SetTextSize(14);
        char empty[] = "";
        port->DrawXYAxisLabels(xMin, yMin, xMax, yMax, xStep, yStep, xTitle ? xTitle : empty, yTitle ? yTitle : empty);
    }
    TakeTheDefaultTextAfterTheAxes(port);
    if (c.output == ChartOutput::Screen) c.services.BuildAxisRectangles(port, xMin, yMin, xMax, yMax);
}

bool ReadTheDefinedPoints(DefinedDataArraysForPoly* polygons, long i, const DFPRect& ranges, DefinedPoints* out)
{
    out->x.clear();
    out->y.clear();
    out->visible = false;
    double *x = nullptr, *y = nullptr;
    long n = 0;
    if (!polygons->FillInPointersToPoly(i, &x, &y, &n) || n <= 0 || !x || !y) return false;
    for (long j = 0; j < n; ++j) {
        // A node is dropped whole when either coordinate is unusable, so x and y stay parallel. If
        // none is left the result is still true, with empty lists.
        if (x[j] == UNDEFINED_VALUE || y[j] == UNDEFINED_VALUE || !std::isfinite(x[j]) || !std::isfinite(y[j])) continue;
        out->x.push_back(x[j]);
        out->y.push_back(y[j]);
        if (x[j] >= ranges.left && x[j] <= ranges.right && y[j] >= ranges.bottom && y[j] <= ranges.top)
            out->visible = true;
    }
    return true;
}

bool RecordTheOutline(GraphicsPort* port, const std::vector<DFPXYPoint>& v)
{
    // The size is tested first, so a refused outline never opens a polygon in the port. After
    // true, the caller has to delete the recorded polygon.
    if (v.size() < 2 || !port->InsertPolygonInStream()) return false;
    port->PortMoveto(v[0].x, v[0].y);
    for (size_t j = 1; j < v.size(); ++j) port->Drawto(v[j].x, v[j].y);
    port->Drawto(v[0].x, v[0].y);
    port->ClosePolygon();
    return true;
}

bool ThinnedOutline(GraphicsPort* port, const DefinedPoints& p, std::vector<DFPXYPoint>* out)
{
    out->clear();
    return p.x.size() >= 3 &&
           ThinTheAreaVertices(port, p.x.data(), p.y.data(), static_cast<long>(p.x.size()), out, true);
}

Rect TheOutlineClip(const Rect& axes, int widestPen)
{
    // A pen of 255 or less than one is the thinnest line; a stroke reaches half its width
    // each side of the edge, rounded up.
    const int pen = widestPen < 1 || widestPen >= 255 ? 1 : widestPen;
    // A pen of 1 reaches 1 pixel, 4 reaches 2 and 5 reaches 3.
    const int reach = (pen + 1) / 2;
    Rect grown = axes;
    grown.left -= reach;
    grown.top -= reach;
    grown.right += reach;
    grown.bottom += reach;
    return grown;
}

}  // namespace thematic
