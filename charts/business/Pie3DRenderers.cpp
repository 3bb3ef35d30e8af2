// The extruded pie and donut renderers, in stages: the active objects and their total;
// the frame (the world is the rectangle, the square at its left or top, the radius shrunk
// for the largest explosion or scaled by the pie's total); the slice angles and the tilted
// ellipse; the drawing order; either the rubber band applied to the objects (nothing drawn
// in that call) or the solid slices, their labels and hit entries, and the title.
#include "charts/business/Pie3DRenderers.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "graphics/axes/records/ChartAttributes.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/glyphs/PieCommon.h"
#include "graphics/primitives/glyphs/PieGlyphs.h"
#include "graphics/primitives/glyphs/SliceAngles.h"
#include "graphics/primitives/labels/ObjectLabels.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "foundation/numeric/ComplexColourUnits.h"
#include "numerics/distributions/ApproximateDistributions.h"
#include "numerics/geometry/EllipseAngles.h"
#include "numerics/labels/XYOffsetVector.h"
#include "numerics/polygon/PlainPolygon.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Each data pointer in the list must be an ObjectClassForManualPie made with new, since this
// deletes it as one. The list pointer ends null, so a second call finds nothing to free.
void DeleteTheManualLabels(ShortXYVectorWithDataPointer** list)
{
    if (!list || !*list) return;
    void** records = (*list)->GetPointerArray();
    // The cast gives the delete its type: through a void pointer no destructor would run.
    for (int32_t i = 0; records && i < (*list)->HowMany(); ++i) delete static_cast<ObjectClassForManualPie*>(records[i]);
    delete *list;
    *list = nullptr;
}

// Overwrites the pointer without freeing what it held, so DeleteTheManualLabels has to run first.
// If the list cannot be made the pointer becomes null, and the drawing then shows manual labels
// without storing them.
void MakeAnEmptyManualLabelList(ShortXYVectorWithDataPointer** list)
{
    if (!list) return;
    // One more than the 360 slices a pie may have. The constructor takes the number by address,
    // and a zero found there afterwards is treated as failure.
    int32_t room = 361;
    auto* fresh = new (std::nothrow) ShortXYVectorWithDataPointer(&room);
    if (fresh && !room) {
        delete fresh;
        fresh = nullptr;
    }
    *list = fresh;
}

// The label records sized to the data view: made on first use; when the count changed, a
// new store keeps the first records by position. The manual labels point into the old
// records, so they go with it.
void SizeTheLabelRecords(Bx_XYOffset_Vector** store, long count, ShortXYVectorWithDataPointer** manualList)
{
    if (!store || count < 1) return;
    // With an unchanged count the store stays as it is, so label settings last from one drawing to
    // the next.
    if (*store && (*store)->Howmany() == count) return;
    int ok = 0;
    auto* fresh = new (std::nothrow) Bx_XYOffset_Vector(count, &ok);
    if (!fresh) return;
    if (!ok) {
        delete fresh;
        return;
    }
    // The old store is touched only once the new one is complete; a failed allocation above leaves
    // the old records in use.
    if (*store) {
        // Going from 10 objects to 6 keeps records 0 to 5; going from 6 to 10 copies six and
        // leaves the other four as the constructor made them.
        const long keep = std::min(count, (*store)->Howmany());
        for (long i = 0; i < keep; ++i) {
            if (ObjectParameters* to = fresh->GetPointerToObject(i))
                if (ObjectParameters* from = (*store)->GetPointerToObject(i)) *to = *from;
            fresh->SetPointerToObjectOfDBObject(i, (*store)->GetPointerToObjectOfDBObject(i));
        }
        delete *store;
        if (manualList && *manualList) {
            DeleteTheManualLabels(manualList);
            MakeAnEmptyManualLabelList(manualList);
        }
    }
    *store = fresh;
}

// A ratio state that is not a finite non-negative number pulls nothing out.
double Explosion(const double* explosions, long i)
{
    if (!explosions) return 0;
    const double f = explosions[i];
    return std::isfinite(f) && f > 0 ? f : 0;
}

// Measures what remains once the control characters are gone. The remover edits its argument in
// place, so it gets a terminated copy and the caller keeps the full text for drawing.
int PlainWidth(GraphicsPort* port, const std::string& text)
{
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back(0);
    RemoveSubAndSupercriptEtcControlCharsFromString(copy.data());
    return port->GetStringWidth(copy.data());
}
int PlainHeight(GraphicsPort* port, const std::string& text)
{
    std::vector<char> copy(text.begin(), text.end());
    copy.push_back(0);
    RemoveSubAndSupercriptEtcControlCharsFromString(copy.data());
    return port->GetStringHeight(copy.data());
}

enum class Solid { kPie, kDonut };

// The arguments of both public renderers in one record, so that one routine serves pie and donut.
// Both fill it by position in a braced list: a field added, removed or moved here must change in
// both lists too, as neighbours of the same type would swap unnoticed. The pointers are borrowed.
struct Call {
    const char* title;
    int drawTitle;
    long n;
    char** names;
    double* values;
    double* explosions;
    ObjectParameters** objects;
    RGBColor* colours;
    RGBColor* selectionColour;
    RGBColor* labelFill;
    longRect* rect;
    OpaqueWindowPtr* window;
    GraphicsPort* port;
    int labelKind, percentDecimals, lastPass;
    // The chart counts as active when these two are equal; only then is a rubber band applied or a
    // manual label stored.
    long activeChart, drawnChart;
    // A left edge of -1 means that no band is pending.
    longRect* rubberBand;
    // Tells the caller which kind of call this was: 1 after a rubber band was applied, 0
    // otherwise.
    int* applied;
    long toggle, extend;
    ShortXYVectorWithDataPointer* hits;
    // Maps a position in the value and object arrays to the object's number in the label records
    // and hit entries. When null, the position is the number.
    long* objectIndices;
    double smallestTotal, largestTotal;
    int sizeKind;
    PieAxisLineAndFontProperty* settings;
    int numericFormat;
    unsigned decimals;
    // Receives integer device coordinates, and only when a drawing runs to its end; early returns
    // and rubber band calls leave it alone.
    longRect* ellipseOut;
    double tilt, heightRatio;
    int outline, manualLabels;
    ShortXYVectorWithDataPointer** manualList;
    DFPRect* labelBounds;
    Bx_XYOffset_Vector** labelRecords;
    long viewObjects;
    Solid solid;
    double hole;
};

// Two indices run through this routine: i is a position in the caller's arrays, j a position among
// the active objects. Angles, drawing order and colours go by j; values, names, explosions and
// objects go by i.
void DrawTheSolidPie(const Call& c)
{
    // Cleared before the first return, so a refused call also reports that no band was applied.
    if (c.applied) *c.applied = 0;
    GraphicsPort* port = c.port;
    if (!port || !c.rect || !c.values || !c.objects || c.n < 1) return;
    const bool pie = c.solid == Solid::kPie;

    // ---- active objects and their total
    std::vector<long> active;
    for (long i = 0; i < c.n; ++i)
        if (c.objects[i] && IsActive(c.objects[i])) active.push_back(i);
    // Leaves before BeginDrawing, so no EndDrawing is due here. The limit also keeps the slices
    // within the room of the manual label list.
    if (active.empty() || active.size() > 360) return;
    double S = 0, largestExplosion = 0;
    for (long i : active) {
        const double v = c.values[i];
        // Values 3, -1 and NaN give a total of 4, and slices of 270, 90 and 0 degrees.
        if (std::isfinite(v)) S += std::fabs(v);
        largestExplosion = std::max(largestExplosion, Explosion(c.explosions, i));
    }
    // Written as a negation so that a total of zero leaves here, before the division by S. Finite
    // values can still add up to infinity, which the second test catches.
    if (!(S > 0) || !std::isfinite(S)) return;
    // Must follow the same rule as the total above, or the slices would not add up to 360 degrees.
    auto magnitude = [&](long i) { return std::isfinite(c.values[i]) ? std::fabs(c.values[i]) : 0.0; };

    // ---- frame and radius
    port->BeginDrawing(c.window, 1);
    const double xl = c.rect->left, xr = c.rect->right, yt = c.rect->top, yb = c.rect->bottom;
    port->World(xl, yt, xr, yb);
    port->AxisOrientation(0, 0);
    const double s = std::min(xr - xl, yb - yt), h = s / 2;
    // World y grows upwards: a square at the top of a tall rectangle has the larger y.
    const double lowerY = xr - xl < yb - yt ? yb - s : yt;
    const double cx = xl + h, cy = lowerY + h;
    // Leaves room for the slice pulled out farthest. With h = 100 and an explosion of 0.25 the
    // radius is 80, and that slice moves at most 0.25 * 80 = 20, which just reaches the square's
    // edge.
    double r = std::trunc(h / (1 + largestExplosion));
    if (c.sizeKind >= 1)
        r = GetRadiusOfCircleMeasureX(S, c.smallestTotal, c.largestTotal, xl + (xr - xl) / 2, r, c.sizeKind, port);
    const double inset = std::trunc(h - r);
    const double side = s - 2 * inset;
    if (pie && side <= 2) {
        // Drawing has begun by now, so this return and the later ones must close it.
        port->EndDrawing();
        return;
    }
    port->World(xl, yt, xr, yb);
    port->AxisOrientation(0, 0);
    port->SetPortATSUMode(1);
    port->PenThickness(1, 1);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(14);

    // ---- slices and the ellipse of their top face
    const double w = 2 * r;
    // A tilt that is not finite becomes 0, the view from straight above: the ellipse is then a
    // circle and the thickness d is 0.
    const double tilt = std::isfinite(c.tilt) ? c.tilt : 0;
    const double ratio = std::isfinite(c.heightRatio) ? c.heightRatio : 0;
    const double cosT = COS_DEG(tilt), sinT = SIN_DEG(tilt);
    // The thickness grows with the tilt while the top face flattens. For r = 80, a tilt of 60 and
    // a ratio of 0.25, w is 160, d about 34.6 and the face 80 high.
    const double d = w * sinT * ratio;
    const long count = static_cast<long>(active.size());
    std::vector<double> start(static_cast<size_t>(count)), end(static_cast<size_t>(count));
    double angle = 0;
    for (long j = 0; j < count; ++j) {
        // Each start is the previous end, bit for bit, which lets Pie3DDrawingOrder recognise
        // touching neighbours. Values 1, 1 and 2 give 0 to 90, 90 to 180 and 180 to 360.
        start[static_cast<size_t>(j)] = angle;
        angle += magnitude(active[static_cast<size_t>(j)]) / S * 360;
        end[static_cast<size_t>(j)] = angle;
    }
    DFPRect E{};
    E.left = cx - r;
    E.right = cx + r;
    // Top is the smaller y here. The face sits half the thickness above the centre of the square.
    E.top = cy + d / 2 - w * cosT / 2;
    E.bottom = cy + d / 2 + w * cosT / 2;
    const double ecx = cx, ecy = cy + d / 2;
    const std::vector<long> order = Pie3DDrawingOrder(start, end);

    // The explosion offset of slice j along the corrected direction of its middle.
    auto offset = [&](long j, double* ex, double* ey) {
        *ex = *ey = 0;
        const double f = Explosion(c.explosions, active[static_cast<size_t>(j)]);
        if (f == 0) return;
        const double mid = (start[static_cast<size_t>(j)] + end[static_cast<size_t>(j)]) / 2;
        const double m = pie::Arithmetic(GetAngleCorrectedForEllipseShape(mid, E));
        // The explosion is a fraction of the radius, shortened by the tilt: 0.25 with r = 80 and a
        // tilt of 60 moves the slice by 10.
        const double dist = f * w * 0.5 * cosT;
        *ex = dist * COS_DEG(m);
        *ey = dist * SIN_DEG(m);
    };
    // Returns a shifted copy. E itself must stay in place, because the labels and the reported
    // corners are worked out from the unmoved ellipse.
    auto moved = [&](long j) {
        double ex, ey;
        offset(j, &ex, &ey);
        return DFPRect{E.top + ey, E.bottom + ey, E.left + ex, E.right + ex};
    };

    // ---- the rubber band: applied to the objects, nothing drawn
    const bool activeChart = c.activeChart == c.drawnChart;
    if (activeChart && c.rubberBand && c.rubberBand->left != -1) {
        if (c.applied) *c.applied = 1;
        std::vector<double> xs(400), ys(400);
        for (long j : order) {
            const DFPRect e = moved(j);
            const double sweep = end[static_cast<size_t>(j)] - start[static_cast<size_t>(j)];
            // About one point per degree and two more: a sweep of 90 asks for 92. The largest
            // request is 362, below the 400 entries of the buffers.
            const long steps = std::clamp<long>(std::lround(sweep), 0, 360) + 2;
            long got = 0;
            port->GetArchCoordinatePairsForOval(e, start[static_cast<size_t>(j)], sweep, steps, xs.data(), ys.data(), &got);
            got = std::clamp<long>(got, 0, static_cast<long>(xs.size()));
            std::vector<double> px, py;
            // The band is compared in integer device coordinates, so the outline is converted from
            // world coordinates point by point.
            auto put = [&](double x, double y) {
                int hh = 0, vv = 0;
                port->GetIntegerCoordinates(x, y, &hh, &vv);
                px.push_back(hh);
                py.push_back(vv);
            };
            // The outline runs from the centre along the arc and back to the centre, which makes a
            // closed wedge.
            put((e.left + e.right) / 2, (e.top + e.bottom) / 2);
            for (long k = 0; k < got; ++k) put(xs[static_cast<size_t>(k)], ys[static_cast<size_t>(k)]);
            put((e.left + e.right) / 2, (e.top + e.bottom) / 2);
            PlainPolygon polygon(px.data(), py.data(), static_cast<int>(px.size()), 0);
            const bool touched = polygon.AnyOverlapWithThislongRect(c.rubberBand) != 0;
            // Called for untouched slices as well, so the toggle and extend rules can act on
            // objects outside the band.
            pie::ApplySelection(c.objects[active[static_cast<size_t>(j)]], touched, c.toggle != 0, c.extend != 0,
                                c.lastPass != 0);
        }
        // The call ends before the hit entries are made; the caller needs another call without a
        // band to see the new selection.
        port->EndDrawing();
        return;
    }

    // ---- the solid slices
    static const RGBColor kBlack{0, 0, 0};
    const RGBColor* outlineColour = c.settings ? &c.settings->outlineColour : &kBlack;
    // Later slices paint over earlier ones, so the order has to run from the back to the front.
    for (long j : order) {
        const long i = active[static_cast<size_t>(j)];
        // Indexed by the active position: switching an object off moves the colours of those after
        // it. The palette repeats, slice 256 taking colour 0 again.
        const RGBColor colour = c.colours ? c.colours[j % 256] : kBlack;
        port->RGBForeColor(&colour);
        const DFPRect e = moved(j);
        const double sweep = end[static_cast<size_t>(j)] - start[static_cast<size_t>(j)];
        const int selected = IsSelected(c.objects[i]) ? 1 : 0;
        const RGBColor* top = c.selectionColour ? c.selectionColour : &colour;
        if (pie)
            port->DrawPieSliceNewCG(e.left, e.top, e.right, e.bottom, start[static_cast<size_t>(j)], sweep, d, &colour,
                                    c.outline, outlineColour, selected, top);
        else
            port->DrawDonutSliceNewCG(e.left, e.top, e.right, e.bottom, start[static_cast<size_t>(j)], sweep, d, &colour,
                                      c.outline, outlineColour, selected, top, c.hole);
    }

    // ---- labels and hit entries
    SetApplicationNumberFormat(c.numericFormat != 0, static_cast<int>(c.decimals), 2);
    // Has to come before the store is read below, since it may replace the store and delete the
    // old one.
    if (pie) SizeTheLabelRecords(c.labelRecords, c.viewObjects, c.manualList);
    Bx_XYOffset_Vector* store = pie && c.labelRecords ? *c.labelRecords : nullptr;
    const bool manual = pie && c.manualLabels != 0;
    // A fraction of the full width w, not of the radius. With r = 80 a manual label is anchored 80
    // from the centre, on the rim, and an automatic one 60, inside the slice.
    const double f = manual ? 0.5 : 0.375;
    // A second pass, so that no slice can cover a label drawn before it.
    for (long j : order) {
        const long i = active[static_cast<size_t>(j)];
        ObjectParameters* object = c.objects[i];
        const long number = c.objectIndices ? c.objectIndices[i] : i;
        ObjectParameters* record = nullptr;
        bool shown = false;
        if (pie) {
            // A number outside the store leaves the record null: the slice goes unlabelled but
            // still gets its hit entry.
            if (store && number >= 0 && number < store->Howmany()) {
                store->SetPointerToObjectOfDBObject(number, object);
                record = store->GetPointerToObject(number);
                shown = record && store->GetNamflag(number);
            }
        } else {
            record = object;
            shown = IsNameToBeDrawn(object) != 0;
        }
        // Stands for a slice without a label position. It stays so for an undrawn label and for
        // the pie's automatic labels.
        long hitX = -32000, hitY = -32000;
        std::string text;
        if (shown &&
            pie::LabelText(c.labelKind, c.values[i], S, c.names ? c.names[i] : nullptr, c.percentDecimals, &text)) {
            port->SetFont(GetObjectTextFont(record));
            port->SetTextSize(GetObjectTextSize(record));
            port->SetFontStyle(static_cast<BXFontStyle>(GetObjectTextStyle(record)));
            const RGBColor textColour = GetObjectTextColor(record);
            port->RGBTextColor(&textColour);
            port->SetTextRotationAngle(0);
            double ex, ey;
            offset(j, &ex, &ey);
            // The angle is not corrected for the ellipse here; multiplying the y part by cosT
            // below flattens the circle instead.
            const double m = pie::Arithmetic((start[static_cast<size_t>(j)] + end[static_cast<size_t>(j)]) / 2);
            const double ax = ecx + ex + f * w * COS_DEG(m), ay = ecy + ey + f * w * SIN_DEG(m) * cosT;
            port->PortMoveto(ax, ay);
            // Shifts the pen by half the text's size so that the text is centred on the anchor.
            // The device position is read only after this.
            port->moveR(static_cast<long>(std::trunc(-PlainWidth(port, text) / 2.0)),
                        static_cast<long>(std::trunc(PlainHeight(port, text) / 2.0)));
            long px = 0, py = 0;
            port->FillInCurrentDeviceCoordinates(&px, &py);
            // The connection type and offsets are changed for this drawing only; working on a copy
            // keeps the user's settings in the record.
            ObjectParameters copy = *record;
            SetObjectConnectionType(&copy, pie::MappedLabelType(GetObjectConnectionType(record), false));
            if (!manual) {
                SetObjectNameOffsets(&copy, 0, 0);
                DrawObjectLabel(px, py, text.c_str(), &copy, port, c.labelFill);
                if (!pie) hitX = px, hitY = py;
            } else {
                // The outer end of the connection, at 1.2 times the radius: 96 from the centre
                // when r is 80, where the inner end is at 80.
                const double bx = ecx + ex + 0.6 * w * COS_DEG(m), by = ecy + ey + 0.6 * w * SIN_DEG(m) * cosT;
                const double sweep = end[static_cast<size_t>(j)] - start[static_cast<size_t>(j)];
                longRect labelRect{0, 0, 0, 0};
                DFPRect ellipse = E;
                Draw3DPieObjectLabelConnection(ax, ay, m, bx, by, ecx + ex, ecy + ey, start[static_cast<size_t>(j)], sweep,
                                               r, text.c_str(), &copy, port, c.labelFill, &labelRect, c.labelBounds,
                                               &ellipse);
                if (activeChart && c.manualList && *c.manualList) {
                    // The stored label keeps hold of the object and its record, which is why
                    // SizeTheLabelRecords throws the labels away whenever it replaces the records.
                    auto* label = new (std::nothrow)
                        ObjectClassForManualPie(ax, ay, m, bx, by, ecx + ex, ecy + ey, start[static_cast<size_t>(j)],
                                                sweep, r, text.c_str(), object, record, &labelRect, number, &ellipse);
                    // The list owns the label only once the pair is added. On failure it is
                    // deleted here, which does nothing if the allocation itself returned null.
                    if (!label || !(*c.manualList)->AddNewPair(static_cast<int32_t>(px), static_cast<int32_t>(py),
                                                               static_cast<int32_t>(j), static_cast<int32_t>(number),
                                                               label)) {
                        delete label;
                        SendCharMessage("could not add pair");
                    }
                }
                hitX = px, hitY = py;
            }
        }
        // Outside the label test, so labelled or not, a slice is entered. Entries follow the
        // drawing order, and j and the object's number identify the slice.
        pie::AddHit(c.hits, hitX, hitY, j, number, object);
    }

    // ---- the title, with the total through the number format
    if (c.drawTitle && c.settings) {
        // An offset that is not finite counts as 6. Clamping comes before the rounding, so lround
        // gets a value it can represent.
        int32_t k = static_cast<int32_t>(std::lround(std::clamp(std::isfinite(c.settings->titleOffset) ? c.settings->titleOffset : 6.0, -100.0, 100.0)));
        port->SetFont(c.settings->titleFontName);
        port->SetTextSize(c.settings->titleTextSize);
        port->SetFontStyle(static_cast<BXFontStyle>(c.settings->titleFontStyle));
        port->RGBTextColor(&c.settings->titleTextColour);
        char title[512];
        CopyTextWithinSize(title, sizeof title, c.title ? c.title : "");
        std::string text = title;
        if (c.settings->showTotal) {
            char number[128];
            // Uses the number format set before the labels. S is the sum of magnitudes, so
            // negative values raise the total shown.
            FormatWithApplicationNumberFormat(S, number, sizeof number);
            text += std::string(" (") + number + ")";
        }
        const int th = PlainHeight(port, text);
        port->PortMoveto(cx, lowerY);
        // The offset counts in tenths of the text height: with th = 20 and k = 5 the title moves
        // 30 + 10 = 40 from the square's lower edge.
        port->moveR(static_cast<long>(std::trunc(-PlainWidth(port, text) / 2.0)),
                    static_cast<long>(std::trunc(1.5 * th + std::trunc(0.1 * k * th))));
        port->DrawCharStr(text.c_str());
    }

    // ---- the ellipse's device corners
    if (c.ellipseOut) {
        // These corners describe the top face without any explosion.
        int left = 0, top = 0, right = 0, bottom = 0;
        port->GetIntegerCoordinates(E.left, E.top, &left, &top);
        port->GetIntegerCoordinates(E.right, E.bottom, &right, &bottom);
        *c.ellipseOut = longRect{top, bottom, left, right};
    }
    port->SetTextSize(10);
    port->PenThickness(1, 1);
    port->EndDrawing();
}

}  // namespace

std::vector<long> Pie3DDrawingOrder(const std::vector<double>& start, const std::vector<double>& end)
{
    const size_t n = std::min(start.size(), end.size());
    std::vector<long> order(n);
    std::iota(order.begin(), order.end(), 0L);
    std::vector<double> key(n);
    // For slices 0 to 90, 90 to 180 and 180 to 360 the keys are 90, 0 and 0, and the final order
    // is 0, 2, 1.
    for (size_t j = 0; j < n; ++j) key[j] = std::min(std::fabs(180 - end[j]), std::fabs(180 - start[j]));
    // Ascending by key, then reversed: the farthest from the front first.
    std::stable_sort(order.begin(), order.end(), [&](long a, long b) { return key[static_cast<size_t>(a)] < key[static_cast<size_t>(b)]; });
    // Ties are turned round too: of two slices with equal keys the one with the higher index comes
    // first.
    std::reverse(order.begin(), order.end());
    // A single pass, in which a slice moved back is compared again with the one after it. Writing
    // p + 1 < n keeps an empty list from wrapping below zero.
    for (size_t p = 0; p + 1 < n; ++p) {
        const size_t a = static_cast<size_t>(order[p]), b = static_cast<size_t>(order[p + 1]);
        const bool endMeetsStart = std::fabs(end[a] - start[b]) < 1e-10 && end[a] > 180;
        // Slices 0 to 100, 100 to 300 and 300 to 360 have keys 80, 80 and 120, so the reversed
        // order is 2, 1, 0. Slice 1 starts at 100, where slice 0 ends, so they change places: 2,
        // 0, 1, and the slice across the front is drawn last.
        const bool startMeetsEnd = std::fabs(start[a] - end[b]) < 1e-10 && start[a] < 180;
        if (endMeetsStart || startMeetsEnd) std::swap(order[p], order[p + 1]);
    }
    return order;
}

// Must not run between the pies of one drawing, as it would discard the labels already stored.
void RenewTheManualPieLabelState(ShortXYVectorWithDataPointer** list, GraphicsPort** portCopy, GraphicsPort* port)
{
    // Without a port the old copy is still deleted and the pointer becomes null, so it never
    // refers to a deleted copy.
    if (portCopy) {
        delete *portCopy;
        *portCopy = port ? new (std::nothrow) GraphicsPort(port) : nullptr;
    }
    DeleteTheManualLabels(list);
    MakeAnEmptyManualLabelList(list);
}

int DrawSimple3DPieChartNew(const char* title, int drawTitle, long n, char** names, double* values, double* explosions,
                            ObjectParameters** objects, RGBColor* colours, void*, void*, void*, void*, void*, void*, void*,
                            RGBColor* selectionColour, RGBColor*, RGBColor* labelFill, int, long, longRect* rect,
                            OpaqueWindowPtr* window, GraphicsPort* port, int, int, int labelKind, int percentDecimals, int,
                            int lastPass, long activeChart, long drawnChart, longRect* rubberBand, int* applied,
                            long toggle, long extend, ShortXYVectorWithDataPointer* hits, long* objectIndices,
                            double smallestTotal, double largestTotal, int sizeKind, PieAxisLineAndFontProperty* settings,
                            int numericFormat, unsigned int decimals, longRect* ellipseOut, double tilt,
                            double heightRatio, int outline, int manualLabels, ShortXYVectorWithDataPointer** manualList,
                            GraphicsPort**, DFPRect* labelBounds, Bx_XYOffset_Vector** labelRecords, long viewObjects)
{
    DrawTheSolidPie(Call{title, drawTitle, n, names, values, explosions, objects, colours, selectionColour, labelFill, rect,
                         window, port, labelKind, percentDecimals, lastPass, activeChart, drawnChart, rubberBand, applied,
                         toggle, extend, hits, objectIndices, smallestTotal, largestTotal, sizeKind, settings,
                         numericFormat, decimals, ellipseOut, tilt, heightRatio, outline, manualLabels, manualList,
                         labelBounds, labelRecords, viewObjects, Solid::kPie, 0});
    // The result is 0 whether the pie was drawn, refused or only had a band applied; the applied
    // flag is what tells a band call apart.
    return 0;
}

void DrawSimple3DDonutChartNew(const char* title, int drawTitle, long n, char** names, double* values, double* explosions,
                               ObjectParameters** objects, RGBColor* colours, void*, void*, void*, void*, void*, void*,
                               void*, RGBColor* selectionColour, RGBColor*, RGBColor* labelFill, int, long, longRect* rect,
                               OpaqueWindowPtr* window, GraphicsPort* port, int, int, int labelKind, int percentDecimals,
                               int, int lastPass, long activeChart, long drawnChart, longRect* rubberBand, int* applied,
                               long toggle, long extend, ShortXYVectorWithDataPointer* hits, long* objectIndices,
                               double smallestTotal, double largestTotal, int sizeKind,
                               PieAxisLineAndFontProperty* settings, int numericFormat, unsigned int decimals,
                               longRect* ellipseOut, double tilt, double heightRatio, int outline, double hole)
{
    // Zeros and nulls take the places of the manual label fields, so the shared routine touches no
    // label store and reads the label settings from the objects.
    DrawTheSolidPie(Call{title, drawTitle, n, names, values, explosions, objects, colours, selectionColour, labelFill, rect,
                         window, port, labelKind, percentDecimals, lastPass, activeChart, drawnChart, rubberBand, applied,
                         toggle, extend, hits, objectIndices, smallestTotal, largestTotal, sizeKind, settings,
                         numericFormat, decimals, ellipseOut, tilt, heightRatio, outline, 0, nullptr, nullptr, nullptr, 0,
                         Solid::kDonut, hole});
}
