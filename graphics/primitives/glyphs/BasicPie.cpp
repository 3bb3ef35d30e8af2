// The basic pie of a pie diagram: one slice per active object in a cell of the diagram.
//
// A call is either a selection pass (the active chart with a selection rectangle: objects
// whose slices the rectangle touches are selected or deselected, nothing is drawn) or a
// drawing pass, in stages: entry checks; geometry (the square at the top or left of the
// cell, the radius shrunk for the largest pull-out or scaled by the pie's total); the
// slice angles; the active chart's bookkeeping (a copy of the port and a new list of manual
// labels); slices filled and framed; their straight edges drawn after all fills; labels
// (with the chart's label-offset vector sized to the data view); the title.
#include "graphics/primitives/glyphs/PieGlyphs.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/glyphs/PieCommon.h"
#include "graphics/primitives/glyphs/SliceAngles.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "numerics/labels/XYOffsetVector.h"
#include "numerics/polygon/PlainPolygon.h"
#include "platform/core/SaturatingCast.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <vector>

using namespace pie;

namespace {

// Deletes the manual-label records of a list and the list; a new empty one (room for 361)
// takes its place.
void RenewManualLabelList(ShortXYVectorWithDataPointer** list)
{
    // A null address means the caller keeps no list. A null list behind a valid address still gets
    // a fresh one.
    if (!list) return;
    if (*list) {
        void** records = (*list)->GetPointerArray();
        // The list holds its records as untyped pointers, so the cast is needed for the record's
        // own destructor to run. The records go before the list, whose pointer array is the way to
        // reach them.
        for (int32_t i = 0; records && i < (*list)->HowMany(); ++i) delete static_cast<ObjectClassForManualPie*>(records[i]);
        delete *list;
        *list = nullptr;
    }
    // The constructor takes the room by address, and a zero read back counts as failure. The
    // caller's list is then null, which is why the label code tests it before adding.
    int32_t room = 361;
    ShortXYVectorWithDataPointer* fresh = new (std::nothrow) ShortXYVectorWithDataPointer(&room);
    if (fresh && !room) {
        delete fresh;
        fresh = nullptr;
    }
    *list = fresh;
}

// The label-offset vector sized to the data view's objects: made on first use, remade
// (keeping the records it has room for) when the count changed. A remade vector leaves the
// manual labels pointing at records that are gone, so their list is emptied; the next
// drawing of the active chart fills it again.
void SizeLabelOffsets(Bx_XYOffset_Vector** vector, long count, ShortXYVectorWithDataPointer** manualLabels)
{
    if (!vector) return;
    // With the count unchanged the vector stays as it is, so pointers into its records that manual
    // labels hold remain good.
    if (*vector && (*vector)->Howmany() == count) return;
    int ok = 0;
    Bx_XYOffset_Vector* fresh = new (std::nothrow) Bx_XYOffset_Vector(count, &ok);
    // Without memory the old vector stays in place with its old count.
    if (!fresh) return;
    if (*vector) {
        // Going from 10 objects to 7 keeps records 0 to 6. Going from 7 to 10 also copies 0 to 6
        // and leaves 7 to 9 as the constructor made them.
        const long keep = std::min(count, (*vector)->Howmany());
        for (long i = 0; i < keep; ++i) {
            // The record is assigned into the new vector's own record instead of passing the
            // pointer on, since the old vector is deleted right after the loop.
            if (ObjectParameters* to = fresh->GetPointerToObject(i))
                if (ObjectParameters* from = (*vector)->GetPointerToObject(i)) *to = *from;
            fresh->SetPointerToObjectOfDBObject(i, (*vector)->GetPointerToObjectOfDBObject(i));
        }
        delete *vector;
        if (manualLabels && *manualLabels) RenewManualLabelList(manualLabels);
    }
    *vector = fresh;
}

// The rounded device polygon of a slice: apex, its arc in one-degree steps, apex.
PlainPolygon* SlicePolygon(GraphicsPort* port, double ax, double ay, double r, double start, double sweep)
{
    std::vector<double> xs(kArcBuffer), ys(kArcBuffer);
    long count = 0;
    // One step per degree: a sweep of 90 asks for 90 steps. The cap keeps the request below the
    // size of the two buffers.
    port->GetArchCoordinatePairs(ax, ay, r, start, sweep, std::min<long>((long)sweep, kArcBuffer - 1), xs.data(), ys.data(),
                                 &count);
    // Two more than the arc's points, because the apex stands at both ends to close the outline:
    // 91 arc points make 93 vertices.
    const int n = (int)count + 2;
    double* px = new (std::nothrow) double[n];
    double* py = new (std::nothrow) double[n];
    // Either array may be the one that failed. Deleting a null pointer does nothing, so both are
    // released, and the caller must expect a null polygon.
    if (!px || !py) {
        delete[] px;
        delete[] py;
        return nullptr;
    }
    auto put = [&](int i, double x, double y) {
        int h, v;
        port->GetIntegerCoordinates(x, y, &h, &v);
        px[i] = h;
        py[i] = v;
    };
    put(0, ax, ay);
    for (long k = 0; k < count; ++k) put((int)k + 1, xs[(size_t)k], ys[(size_t)k]);
    put(n - 1, ax, ay);
    return new (std::nothrow) PlainPolygon(px, py, n);
}

// The text without its style marks.
int PlainWidth(GraphicsPort* port, const std::string& text)
{
    // The marks are stripped in place, so this works on a terminated copy and the caller's text
    // keeps its marks for drawing. The width is that of the port's current font, size and style,
    // which must be set first.
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back(0);
    RemoveSubAndSupercriptEtcControlCharsFromString(copy.data());
    return port->GetStringWidth(copy.data());
}

} // namespace

// Two indexes run through this function. The object index i, from 0 to n - 1, addresses the
// values, names, pull-outs, objects and object numbers; j counts the active objects only and
// addresses the slices and base colours. active[j] leads from j to i, so with objects 0, 2 and 5
// active, slice 1 belongs to object 2.
void DrawSimplePieChartNew(const char* title, int drawTitle, long n, char** names, double* values, double* pullOuts,
                           ObjectParameters** objects, RGBColor* colours, unsigned short* patternNumbers,
                           unsigned char* patternFlags, RGBColor* finalColour, RGBColor*, RGBColor*, RGBColor*, RGBColor*,
                           RGBColor* selectedColour, RGBColor*, RGBColor* labelFill, int useObjectColours, int,
                           longRect* cell, OpaqueWindowPtr* window, GraphicsPort* port, int, int, int, int labelKind,
                           long percentDecimals, long, long lastPie, long activeChart, long drawnChart,
                           longRect* selection, int* selectionRan, int removeModifier, int extendModifier,
                           ShortXYVectorWithDataPointer* hitList, long* objectNumbers, double smallestTotal,
                           double largestTotal, int sizeMode, PieAxisLineAndFontProperty* settings, int numericFormat,
                           unsigned int decimals, longRect* circleBox, int unicolorOutline, int manualLabels,
                           ShortXYVectorWithDataPointer** manualLabelList, GraphicsPort** portCopy, DFPRect* bounds,
                           Bx_XYOffset_Vector** labelOffsets, long viewObjects)
{
    // ---- entry checks: nothing is drawn and nothing written when one fails
    if (!port || !cell || !values || !objects || !settings || n < 1) return;
    std::vector<long> active;
    for (long i = 0; i < n; ++i)
        if (IsActive(objects[i])) active.push_back(i);
    if (active.empty() || active.size() > 360) return;
    std::vector<double> magnitudes;
    // Starting at zero means a negative pull-out never enlarges the pie, and one that is not
    // finite is ignored: 0.2, -0.1 and NaN give 0.2.
    double umax = 0;
    for (long i : active) {
        magnitudes.push_back(values[i]);
        if (pullOuts && std::isfinite(pullOuts[i])) umax = std::max(umax, pullOuts[i]);
    }
    Slices slices;
    // This is the last early return. It stands before BeginDrawing, so a drawing once begun always
    // reaches EndDrawing.
    if (!MakeSlices(magnitudes, FirstGap::kPie, &slices)) return;
    const double T = slices.total;
    // The same finiteness test as for umax, so that no slice is pulled out further than the radius
    // was shrunk for.
    auto pullOut = [&](long i) { return pullOuts && std::isfinite(pullOuts[i]) ? pullOuts[i] : 0.0; };

    // ---- geometry
    port->BeginDrawing(window, 1);
    const double xl = cell->left, xr = cell->right, yt = cell->top, yb = cell->bottom;
    double s, lowerY;
    // A title takes its band below the square: the square leaves it room in the cell, so
    // that the title stays in its cell (a cell wider than tall would otherwise give the
    // square all its height and the title the next row's top, or the space below the pane),
    // though never more than half the cell's height.
    const double band = drawTitle ? std::min(PieTitleBand(port, settings, title, T), (yb - yt) / 2) : 0.0;
    // Take a cell with yt 0 and yb 200 and a title band of 20. At width 100 the width decides: s
    // is 100 and lowerY 100. At width 300 the height less the band decides: s is 180 and lowerY
    // 20, leaving 0 to 20 for the title. Without a title the wide cell gives s 200 and lowerY 0.
    if (xr - xl < yb - yt - band) {
        s = xr - xl;
        lowerY = SaturateToInt16(yb - s);
    } else if (band > 0) {
        s = yb - yt - band;
        lowerY = SaturateToInt16(yb - s);
    } else {
        s = yb - yt;
        lowerY = SaturateToInt16(yt);
    }
    const double cx = xl + s / 2, cy = lowerY + s / 2;
    port->World(xl, yt, xr, yb);
    port->AxisOrientation(0, 0);
    // The slice pulled out furthest must still end inside the square. With s 200 and umax 0.25 the
    // radius is 100 / 1.25 = 80, and that slice reaches 80 * 1.25 = 100, half the square.
    double r = std::trunc((s / 2) / (1 + umax));
    if (sizeMode > 0) r = GetRadiusOfCircleMeasureX(T, smallestTotal, largestTotal, xl + (xr - xl) / 2, r, sizeMode, port);
    // World and orientation are set once more after a call that was handed the port. All the
    // coordinates below are reckoned in the cell's own units and depend on them.
    port->World(xl, yt, xr, yb);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->PenThickness(1, 1);
    if (circleBox) {
        // The box surrounds the circle without its pull-outs, so a pulled-out slice can reach
        // beyond it. It is written in selection passes too.
        int left, right, top, bottom;
        port->GetIntegerCoorX(cx - r, &left);
        port->GetIntegerCoorX(cx + r, &right);
        port->GetIntegerCoorY(cy - r, &top);
        port->GetIntegerCoorY(cy + r, &bottom);
        *circleBox = longRect{top, bottom, left, right};
    }
    // The middle of the slice, with 2.0 keeping half degrees: start 90 and sweep 45 hand 112.5 to
    // Arithmetic, whose result is the angle used with COS_DEG and SIN_DEG.
    auto direction = [&](size_t j) { return Arithmetic(slices.start[j] + slices.sweep[j] / 2.0); };
    // The slice's tip lies r * u from the centre along its middle direction: radius 80 and
    // pull-out 0.25 move it 20 units. Selection, fills, edges and manual labels share this, so
    // they agree on where a slice is.
    auto apex = [&](size_t j, double* x, double* y) {
        const double a = direction(j), u = pullOut(active[j]);
        *x = cx + r * u * COS_DEG(a);
        *y = cy + r * u * SIN_DEG(a);
    };

    // ---- the active chart's port copy and manual labels
    const bool activeChartDrawn = activeChart == drawnChart;
    if (activeChartDrawn) {
        // The copy is made only now, from a port that already has the pie's world. The previous
        // copy is deleted, so a caller must not hold on to its pointer across a drawing.
        if (portCopy) {
            delete *portCopy;
            *portCopy = new (std::nothrow) GraphicsPort(port);
        }
        RenewManualLabelList(manualLabelList);
    }

    // A left edge of -1 marks a rectangle that holds no selection.
    const bool selecting = activeChartDrawn && selection && selection->left != -1;
    // The entry checks return before this line, so the caller's value is then left as it was.
    if (selectionRan) *selectionRan = selecting ? 1 : 0;
    if (selecting) {
        for (size_t j = 0; j < active.size(); ++j) {
            // A slice without sweep has no area to touch, and its object keeps its selection
            // state. Skipping it here, instead of dropping it from the lists, keeps j in step with
            // active.
            if (slices.sweep[j] <= 0) continue;
            double ax, ay;
            apex(j, &ax, &ay);
            PlainPolygon* polygon = SlicePolygon(port, ax, ay, r, slices.start[j], slices.sweep[j]);
            // A polygon that could not be made counts as untouched. Untouched slices are passed on
            // as well, together with the two modifiers.
            const bool touched = polygon && polygon->AnyOverlapWithThislongRect(selection);
            delete polygon;
            ApplySelection(objects[active[j]], touched, removeModifier != 0, extendModifier != 0, lastPie != 0);
        }
    } else {
        // ---- slices
        const int pen = settings->outlinePenCode;
        // Worked out before any drawing because the fills, the arc frames and the later straight
        // edges all need the same colour.
        std::vector<RGBColor> baseColours(active.size());
        for (size_t j = 0; j < active.size(); ++j) {
            // The colour and pattern tables are addressed modulo 256, so object 300 takes entry
            // 44.
            const long i = active[j], k = i & 255;
            baseColours[j] = useObjectColours ? GetObjectSymbolColor(objects[i]) : colours ? colours[k] : RGBColor{0, 0, 0};
        }
        // Without a common outline colour the outline is derived from the slice's base colour,
        // even when the slice is filled with the selection colour.
        auto setOutlineColour = [&](size_t j) {
            if (unicolorOutline)
                port->RGBForeColor(&settings->outlineColour);
            else
                port->RGBForeColorReduceLightness(&baseColours[j], 0.8);
        };
        for (size_t j = 0; j < active.size(); ++j) {
            if (slices.sweep[j] <= 0) continue;
            const long i = active[j], k = i & 255;
            double ax, ay;
            apex(j, &ax, &ay);
            PatternDepotCoveringAllTypesOfPatterns pattern;
            const RGBColor* fill = &baseColours[j];
            bool patterned = false;
            // Selection goes before patterns, so a selected slice is filled plain. A pattern also
            // needs the chart's own colours to be in use, not the objects'.
            if (IsSelected(objects[i]))
                fill = selectedColour ? selectedColour : fill;
            else if (!useObjectColours && patternFlags && patternFlags[k] && patternNumbers)
                patterned = GetApplicationPattern(patternNumbers[k], fill, &pattern) != 0;
            port->FillArch(ax, ay, r, slices.start[j], slices.sweep[j], fill, patterned ? &pattern : nullptr);
            setOutlineColour(j);
            port->PenThickness(pen, pen);
            // A pen code above 255 means no outline: the slice is still filled, and the straight
            // edges below are left out by the same test.
            if (pen <= 255) port->FrameArch(ax, ay, r, slices.start[j], slices.sweep[j]);
            port->PenThickness(1, 1);
        }
        // Straight edges after all wedges, so that no later fill covers them.
        if (pen <= 255) {
            port->PenThickness(pen, pen);
            std::vector<double> xs(kArcBuffer), ys(kArcBuffer);
            for (size_t j = 0; j < active.size(); ++j) {
                if (slices.sweep[j] <= 0) continue;
                double ax, ay;
                apex(j, &ax, &ay);
                long count = 0;
                // Only the first and last points of this arc are used, as the outer ends of the
                // two straight edges.
                port->GetArchCoordinatePairs(ax, ay, r, slices.start[j], slices.sweep[j],
                                             std::min<long>(2L * slices.sweep[j], kArcBuffer - 1), xs.data(), ys.data(), &count);
                setOutlineColour(j);
                port->PortMoveto(ax, ay);
                port->Drawto(xs[0], ys[0]);
                port->PortMoveto(xs[(size_t)count - 1], ys[(size_t)count - 1]);
                port->Drawto(ax, ay);
                port->FlushPort();
            }
            port->PenThickness(1, 1);
        }

        // ---- labels
        SetApplicationNumberFormat(numericFormat != 0, (int)decimals, 2);
        // Manual labels override the settings with style 2 at position 1, which makes the factor f
        // below 0.65.
        const int style = manualLabels ? 2 : settings->labelStyle;
        const int position = manualLabels ? 1 : settings->labelPosition;
        // The label's distance from the centre as a fraction of the radius, before the pull-out is
        // added. With radius 100, f 0.65 and pull-out 0.2 the label stands at 85; the values for
        // position 2 put it just outside the rim.
        const double f = position == 1 ? (style == 1 ? 0.5 : 0.65) : position == 2 ? (style == 1 ? 1.08 : 1.05) : 0.85;
        // This must come before the loop, which hands pointers to this vector's records to the
        // manual labels. Resizing after that would leave them pointing at deleted records.
        SizeLabelOffsets(labelOffsets, viewObjects, manualLabelList);
        Bx_XYOffset_Vector* offsets = labelOffsets ? *labelOffsets : nullptr;
        for (size_t j = 0; j < active.size(); ++j) {
            if (slices.sweep[j] <= 0) continue;
            const long i = active[j];
            // The label-offset vector is addressed by this number and not by i; the two are the
            // same only when no number table is given or it says so.
            const long number = objectNumbers ? objectNumbers[i] : i;
            // These values stay for a slice without a manual label; only the manual branch
            // replaces them with a position.
            long hitX = -32000, hitY = -32000;
            const double a = direction(j), u = pullOut(i);
            ObjectParameters* e = offsets ? offsets->GetPointerToObject(number) : nullptr;
            // The object is entered even when its label turns out to be switched off or empty.
            if (offsets) offsets->SetPointerToObjectOfDBObject(number, objects[i]);
            std::string text;
            // A non-null e also proves that offsets is not null, so this test has to come first.
            if (e && offsets->GetNamflag(number) &&
                LabelText(labelKind, values[i], T, names ? names[i] : nullptr, percentDecimals, &text)) {
                port->SetFont(GetObjectTextFont(e));
                port->SetTextSize(GetObjectTextSize(e));
                port->SetFontStyle((BXFontStyle)GetObjectTextStyle(e));
                const RGBColor textColour = GetObjectTextColor(e);
                port->RGBTextColor(&textColour);
                // Font, size and style are set above because this height and the widths below are
                // measured with them.
                const int h = port->GetStringHeight("A");
                if (style == 1) {
                    double extra = 0, rotation = a;
                    // On the left half the text is turned by 180 degrees so that it does not stand
                    // on its head: direction 200 gives rotation 20. It then reads toward the
                    // centre, so its start is moved outward by about its own length.
                    if (a > 90 && a <= 270) {
                        rotation = a - 180;
                        int column = 0;
                        port->GetIntegerCoorX(cx, &column);
                        double x = 0;
                        // The centre's column saturates at the edge of device space.
                        port->GetWorldCoorX(SaturatingCast<int>((long long)column + PlainWidth(port, text)), &x);
                        // The text's width in world units, as a fraction of the radius and
                        // slightly shortened: 50 units at radius 100 give 0.48.
                        extra = (x - cx) / r * 0.96;
                    }
                    port->PortMoveto(cx + r * (f + u + extra) * COS_DEG(a), cy + r * (f + u + extra) * SIN_DEG(a));
                    port->SetTextRotationAngle(rotation);
                    port->DrawCharStr(text.c_str());
                } else {
                    port->SetTextRotationAngle(0);
                    const int w = PlainWidth(port, text);
                    // Straight up, at 90, counts as right and straight down, at 270, as left. The
                    // hundredth of a degree absorbs rounding in the angle.
                    const bool right = a <= 90.01 || a > 270.01;
                    const double extra = !right && position == 2 ? 0.01 : 0;
                    port->PortMoveto(cx + r * (f + u + extra) * COS_DEG(a), cy + r * (f + u + extra) * SIN_DEG(a));
                    if (position == 1) {
                        // The pen moves in pixels here, to centre the text on its point: a width
                        // of 41 moves it 20 to the left.
                        port->moveR((long)std::trunc(-w / 2.0), (long)std::trunc(h / 2.0));
                    } else if (position == 2 && right) {
                        // Below the centre the text is lowered by its height, so that it hangs
                        // under the point instead of standing on it and running into the pie.
                        if (a >= 270 && a <= 360) port->moveR(0, h);
                        if (std::fabs(a - 90) < 0.1) port->moveR((long)std::trunc(-w / 2.0), 0);
                    } else if (position == 2) {
                        if (a >= 180 && a <= 270) port->moveR(0, h);
                        // Together with the full width taken off next, this centres a label
                        // straight below the pie: for width 40, 20 - 40 = -20.
                        if (std::fabs(a - 270) < 0.1) port->moveR((long)std::trunc(w / 2.0), 0);
                        port->moveR(-w, 0);
                    }
                    long px = 0, py = 0;
                    // Read after the shifts above, so this is the final pen position. It places
                    // the plain label and is the position stored for a manual one.
                    port->FillInCurrentDeviceCoordinates(&px, &py);
                    if (style != 2) {
                        port->DrawCharStr(text.c_str());
                    } else if (!manualLabels) {
                        // The changes go into a copy, so the offsets and connection type stored
                        // for the object survive. Zero offsets keep this label at its computed
                        // place.
                        ObjectParameters copy = *e;
                        SetObjectNameOffsets(&copy, 0, 0);
                        SetObjectConnectionType(&copy, MappedLabelType(GetObjectConnectionType(e), false));
                        DrawObjectLabel(px, py, text.c_str(), &copy, port, labelFill);
                    } else {
                        // Unlike the copy above, this one keeps its stored name offsets.
                        ObjectParameters copy = *e;
                        SetObjectConnectionType(&copy, MappedLabelType(GetObjectConnectionType(e), true));
                        // Both points are measured from the pie's centre: with radius 100 and
                        // pull-out 0.1 the rim point is at 110 and the label point at 130.
                        const double edgeX = cx + r * (u + 1) * COS_DEG(a), edgeY = cy + r * (u + 1) * SIN_DEG(a);
                        const double labelX = cx + r * (u + 1.2) * COS_DEG(a), labelY = cy + r * (u + 1.2) * SIN_DEG(a);
                        double ax, ay;
                        apex(j, &ax, &ay);
                        longRect labelRect{0, 0, 0, 0};
                        // Called before the record is made, because the record takes the label's
                        // rectangle from here.
                        DrawPieObjectLabelConnection(edgeX, edgeY, a, labelX, labelY, ax, ay, slices.start[j], slices.sweep[j], r,
                                                     text.c_str(), &copy, port, labelFill, &labelRect, bounds);
                        if (activeChartDrawn && manualLabelList && *manualLabelList) {
                            auto* label = new (std::nothrow)
                                ObjectClassForManualPie(edgeX, edgeY, a, labelX, labelY, ax, ay, slices.start[j], slices.sweep[j],
                                                        r, text.c_str(), objects[i], e, &labelRect, number, nullptr);
                            // Once added, the record is deleted with the list by
                            // RenewManualLabelList. If adding fails the list does not have it, so
                            // it is deleted here.
                            if (!label || !(*manualLabelList)->AddNewPair((int32_t)px, (int32_t)py, (int32_t)i, (int32_t)number, label)) {
                                delete label;
                                SendCharMessage("could not add pair");
                            }
                        }
                        hitX = px, hitY = py;
                    }
                }
            }
            // Every slice with a sweep is reported, whether or not it got a label.
            AddHit(hitList, hitX, hitY, i, number, objects[i]);
        }
        // Radial labels leave the port rotated, and the title must not inherit that.
        port->SetTextRotationAngle(0);

        // ---- title
        if (drawTitle) DrawPieTitle(port, settings, title, T, cx, lowerY);
    }

    // ---- end
    port->SetTextSize(10);
    // Selection and drawing passes both end here, so the port is left with the same pen and text
    // size after either.
    port->PenThickness(1, 1);
    if (finalColour) port->RGBForeColor(finalColour);
    port->EndDrawing();
}
