// Plots of a built section's burial history: the property ranges over every node, the base
// of the section through time, the layer bases of the section and its inserted sections,
// synthetic seismic traces set along the history, and the present-day profiles. World x is an age in Ma, y a depth
// below sea level in metres (the water depth at the node's age plus its depth below the sea
// floor); the caller owns the world window, the orientation and the axes.
#include "basin/data/BoundaryHistories.h"
#include "basin/data/CalibrationData.h"
#include "basin/data/Formation.h"
#include "basin/section/Section.h"
#include "basin/seismic/Synthetics1D.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>
#include <memory>
#include <new>

namespace {

// The most layers a slice may have for its synthetic trace; a longer slice draws none.
constexpr int kSeismicMaximumLayers = 1000;

Formation* Next(Formation* f, FormationMnemonics direction) { return f ? f->GetTheNeighbourFormation(direction) : nullptr; }

// Folds the values of one array kind of every node (each slice of the bottom formation's
// chain, from its lowest node up) into [minimum, maximum].
template <typename Getter>
void PropertyRange(Formation* bottom, Getter array, double* minimum, double* maximum)
{
    *minimum = 1e32;
    *maximum = -1e32;
    for (Formation* slice = bottom; slice; slice = Next(slice, EarlierInTime))
        for (Formation* n = slice; n; n = Next(n, Above)) {
            int count = 0;
            const double* values = array(n, &count);
            if (!values) continue;
            for (int i = 0; i < count; ++i) {
                if (values[i] > *maximum) *maximum = values[i];
                if (values[i] < *minimum) *minimum = values[i];
            }
        }
}

double Bottom(const Formation* f)
{
    double top, bottom;
    f->GetFormationTopAndBottom(&top, &bottom);
    return bottom;
}

double BaseAge(const Formation* f)
{
    double top, base;
    f->GetFormationAgeTopAndBottom(&top, &base);
    return base;
}

}  // namespace

void Section::GetTempInfoSteadyState(double* minimum, double* maximum)
{
    PropertyRange(bottomFormation_, [](Formation* n, int* c) { return n->GetTempArr(c); }, minimum, maximum);
}

void Section::GetWaterPressureInfo(double* minimum, double* maximum)
{
    PropertyRange(bottomFormation_, [](Formation* n, int* c) { return n->GetWaterPressureArr(c); }, minimum, maximum);
}

void Section::GetTransformationRatioInfo(double* minimum, double* maximum)
{
    PropertyRange(bottomFormation_, [](Formation* n, int* c) { return n->GetTrArr(c); }, minimum, maximum);
}

void Section::GetOverburdenStressInfo(double* minimum, double* maximum)
{
    PropertyRange(bottomFormation_, [](Formation* n, int* c) { return n->GetOverburdenStressArr(c); }, minimum,
                  maximum);
}

Formation* Section::PlotBottomToPort(GraphicsPort* port)
{
    if (!port || !topFormation_) return nullptr;
    Formation* f = GetFirstInChain(GetBottomFormation(topFormation_));
    port->PortMoveto(f->GetTime(), Bottom(f));
    for (f = Next(f, LaterInTime); f; f = Next(f, LaterInTime)) port->Drawto(f->GetTime(), Bottom(f));
    port->FlushPort();
    return nullptr;
}

void Section::DrawFormations(GraphicsPort* port)
{
    if (!port) return;
    RGBColMod black(0, 0, 0);
    port->RGBPencolor(&black);
    auto base = [&](const Formation* f) { return WaterDepthAt(f->GetTime()) + Bottom(f); };
    // The present-day column, each layer back through time to where it was deposited.
    for (Formation* layer = bottomFormation_; layer; layer = Next(layer, Above)) {
        port->PortMoveto(layer->GetTime(), base(layer));
        Formation* f = layer;
        for (Formation* e = Next(f, EarlierInTime); e; e = Next(e, EarlierInTime)) {
            f = e;
            port->Drawto(f->GetTime(), base(f));
        }
        if (Bottom(f) != 0) port->Drawto(BaseAge(f), WaterDepthAt(BaseAge(f)));
    }
    // The assembled inserted sections, from the base of their reference-burial slice up.
    for (int i = 0; i < insertedCount_; ++i) {
        if (!insertedAssembled_[i] || !inserted_[i]) continue;
        for (Formation* n = inserted_[i]->GetBaseOfSectionAtReferenceBurial(); n; n = Next(n, Above)) {
            Formation* f = GetFirstInChain(n);
            const double age = BaseAge(f);
            if (f->GetTime() < age) {
                port->PortMoveto(age, WaterDepthAt(age));
                port->Drawto(f->GetTime(), base(f));
            } else {
                port->PortMoveto(f->GetTime(), base(f));
            }
            for (Formation* l = Next(f, LaterInTime); l; l = Next(l, LaterInTime)) {
                f = l;
                port->Drawto(f->GetTime(), base(f));
            }
            if (Formation* below = Next(f, Below))
                if (Formation* later = Next(below, LaterInTime))
                    port->Drawto(later->GetTime(), WaterDepthAt(later->GetTime()));
        }
    }
    port->FlushPort();
}

void Section::PlotGeohistorySeismics(GraphicsPort* port, double spacing, double gain, double, double, double, double)
{
    if (!port) return;
    DrawFormations(port);
    if (!bottomFormation_) return;
    std::unique_ptr<double[]> densities(new double[kSeismicMaximumLayers]), velocities(new double[kSeismicMaximumLayers]),
        depths(new double[kSeismicMaximumLayers]);
    RGBColMod black(0, 0, 0);
    port->RGBPencolor(&black);
    Formation* first = GetFirstInChain(bottomFormation_);
    double lastTaken = first->GetTime();
    for (Formation* n = first; n; n = Next(n, LaterInTime)) {
        const double t = n->GetTime();
        if (!(lastTaken - t > spacing)) continue;
        lastTaken = t;
        const double w = WaterDepthAt(t);
        int count = 0;
        bool tooMany = false;
        for (Formation* f = GetTopFormation(n); f; f = Next(f, Below)) {
            if (count == kSeismicMaximumLayers) {
                tooMany = true;
                break;
            }
            double top, bottom;
            f->GetFormationTopAndBottom(&top, &bottom);
            const double zc = top + (bottom - top) / 2;
            densities[count] = f->FormationDensity(zc) * 1000;
            velocities[count] = f->FormationPWaveVelocity(zc, 1450);
            depths[count] = w + bottom;
            ++count;
        }
        if (tooMany || count <= 2) continue;
        Synthetics1D trace(1450, 1000);
        trace.SetPeakColor(65000, 0, 0);
        trace.SetTroughColor(0, 0, 65000);
        if (!trace.BuildRcTable(velocities.get(), densities.get(), depths.get(), w, count) || !trace.SetWavelet(4) ||
            !trace.Convolve())
            break;
        trace.PlotSeismicTrace(t, gain, 1, 1, 1, port, 0, 1);
    }
    port->RGBPencolor(&black);
}

namespace {

// A present-day profile in 100 steps from just below the top of the column to its base,
// x the value and y the depth below sea level. With a threshold the curve starts at the
// first sample whose value exceeds it. The curve takes the caller's pen; the measured
// points are red plus-and-cross markers, then the pen is black.
template <typename Value, typename Measured>
void PresentDayProfile(GraphicsPort* port, Formation* topFormation, Formation* bottomFormation, double w, Value value,
                       int measuredCount, Measured measured, bool threshold)
{
    if (!port || !topFormation || !bottomFormation) return;
    double ztop, zbottom, top, bottom;
    topFormation->GetFormationTopAndBottom(&ztop, &bottom);
    bottomFormation->GetFormationTopAndBottom(&top, &zbottom);
    const double step = (zbottom - ztop) / 100;
    // At most the 101 samples of the column (the count also bounds a step too small to move z).
    double z = ztop + 0.1;
    int k = 0;
    bool drawn = true;
    if (threshold)
        while (!(value(z) > 0.25)) {
            z += step;
            if (!(z < zbottom) || ++k > 101) {
                drawn = false;
                break;
            }
        }
    if (drawn) {
        port->PortMoveto(value(z), w + z);
        for (z += step; z < zbottom && ++k <= 101; z += step) port->Drawto(value(z), w + z);
    }
    port->FlushPort();
    if (measuredCount < 0) return;
    RGBColMod red(65000, 0, 0), black(0, 0, 0);
    port->RGBPencolor(&red);
    for (int j = 0; j < measuredCount; ++j) {
        double depth, v;
        if (!measured(j, &depth, &v)) continue;
        port->PortMoveto(v, w + depth);
        port->Symbol(2);
    }
    port->RGBPencolor(&black);
}

}  // namespace

void Section::PlotTemperatureVsDepthPresentDay(GraphicsPort* port)
{
    TemperatureDataBase* data = measuredTemperatures_;
    PresentDayProfile(
        port, topFormation_, bottomFormation_, WaterDepthAt(0), [this](double z) { return GetTemperaturePresentDay(z); },
        data ? data->NumberOfData() : -1,
        [data](int j, double* depth, double* v) { return data->GetDepthTemperature(j, depth, v); }, false);
}

void Section::PlotReflectanceVsDepthPresentDay(GraphicsPort* port)
{
    VitriniteReflectanceDataBase* data = measuredReflectances_;
    PresentDayProfile(
        port, topFormation_, bottomFormation_, WaterDepthAt(0), [this](double z) { return GetReflectancePresentDay(z); },
        data ? data->NumberOfData() : -1,
        [data](int j, double* depth, double* v) { return data->GetDepthVitriniteReflectance(j, depth, v); }, true);
}

void Section::PlotFormationTemperatures(GraphicsPort* port, int noScale, double x1, double y1, double x2, double y2)
{
    if (!port || !bottomFormation_) return;
    double lo, hi;
    GetTempInfoSteadyState(&lo, &hi);
    if (noScale == 0) {
        double shownLo = lo, shownHi = hi;
        port->DrawColorScale(lo, hi, x1, x2, y1, y2, 0, &shownLo, &shownHi);
        lo = shownLo;
        hi = shownHi;
    }
    // The markers run the ramp the way the scale draws it (direction 0: the low end at the
    // violet end, the high end red), so that the scale reads as their legend.
    RGBColMod colour(0, 0, 0);
    colour.ContourDirection(0);
    for (Formation* slice = bottomFormation_; slice; slice = Next(slice, EarlierInTime))
        for (Formation* n = slice; n; n = Next(n, Above)) {
            int count = 0, temperatures = 0;
            const double* p = n->GetGridPosArr(&count);
            const double* t = n->GetTempArr(&temperatures);
            if (!p || !t) continue;
            const double time = n->GetTime(), w = WaterDepthAt(time);
            for (int i = 0; i < count && i < temperatures; ++i) {
                colour.ContourColor(lo, hi, t[i]);
                port->RGBPencolor(&colour);
                port->PortMoveto(time, w + p[i]);
                port->Symbol(1);
            }
        }
    RGBColMod black(0, 0, 0);
    port->RGBPencolor(&black);
    DrawFormations(port);
}

namespace {

// One layer's base line through time from its earliest node, each later node's grid
// points marked at their depths below sea level (the earliest node gets none). A layer
// deposited below the sea floor starts at the sea floor at its base age, whose age then
// goes to *lastBaseAge. `marker` colours a grid point (index i of node n) before its mark;
// `afterNode` runs once the marks of a later node are drawn, before the pen returns to its
// base point.
template <typename Marker, typename AfterNode>
void BaseLineWithGridPoints(const Section& section, GraphicsPort* port, Formation* layer, double* lastBaseAge,
                            Marker marker, AfterNode afterNode)
{
    Formation* first = Section::GetFirstInChain(layer);
    const double t0 = first->GetTime();
    const double base0 = section.WaterDepthAt(t0) + Bottom(first);
    if (Bottom(first) != 0) {
        *lastBaseAge = BaseAge(first);
        port->PortMoveto(*lastBaseAge, section.WaterDepthAt(*lastBaseAge));
        port->Drawto(t0, base0);
    } else {
        port->PortMoveto(t0, base0);
    }
    for (Formation* n = Next(first, LaterInTime); n; n = Next(n, LaterInTime)) {
        const double t = n->GetTime(), w = section.WaterDepthAt(t), base = w + Bottom(n);
        port->Drawto(t, base);
        int count = 0;
        if (const double* p = n->GetGridPosArr(&count); p && count > 0) {
            for (int i = 0; i < count; ++i) {
                marker(n, i);
                port->PortMoveto(t, w + p[i]);
                port->Symbol(0);
            }
        }
        // A pen change draws and ends the open line, so the next segment starts anew here.
        afterNode();
        port->PortMoveto(t, base);
    }
}

void PlotWaterDepthHistory(const Section& section, WaterDepth* history, GraphicsPort* port)
{
    RGBColMod blue(0, 0, 65000);
    port->RGBPencolor(&blue);
    if (history) {
        double young, old, top, bottom;
        section.GetDimensionsOfSection(&young, &old, &top, &bottom);
        history->Plot(port, young, old);
    }
    port->FlushPort();
}

}  // namespace

void Section::PlotGeohistoryToPort(GraphicsPort* port)
{
    if (!port || !topFormation_) return;
    double ageTop, ageBase;
    topFormation_->GetFormationAgeTopAndBottom(&ageTop, &ageBase);
    RGBColMod colour(0, 0, 0);
    colour.ContourColor(0, 300, ageTop);
    port->RGBPencolor(&colour);
    for (Formation* layer = topFormation_; layer; layer = Next(layer, Below)) {
        BaseLineWithGridPoints(*this, port, layer, &ageBase, [](Formation*, int) {}, [] {});
        colour.ContourColor(0, 300, ageBase);
        port->RGBPencolor(&colour);
    }
    PlotWaterDepthHistory(*this, waterDepthHistory_, port);
    RGBColMod black(0, 0, 0);
    port->RGBPencolor(&black);
}

void Section::PlotGeohistoryToPortWithTemp(GraphicsPort* port)
{
    if (!port || !topFormation_) return;
    double lo, hi, ageTop, ageBase;
    GetTempInfoSteadyState(&lo, &hi);
    topFormation_->GetFormationAgeTopAndBottom(&ageTop, &ageBase);
    RGBColMod colour(0, 0, 0), black(0, 0, 0);
    auto marker = [&](Formation* n, int i) {
        int count = 0;
        const double* t = n->GetTempArr(&count);
        colour.ContourColor(lo, hi, t && i < count ? t[i] : lo);
        port->RGBPencolor(&colour);
    };
    for (Formation* layer = topFormation_; layer; layer = Next(layer, Below))
        BaseLineWithGridPoints(*this, port, layer, &ageBase, marker, [&] { port->RGBPencolor(&black); });
    PlotWaterDepthHistory(*this, waterDepthHistory_, port);
    port->RGBPencolor(&black);
}

void Section::PlotGeohistoryToPortDebug(GraphicsPort* port)
{
    if (!port || !topFormation_) return;
    RGBColMod red(65000, 0, 0), blue(0, 0, 65000), black(0, 0, 0);
    // The extents of each slice's top node, walking back in time.
    auto vertical = [&](Formation* f, RGBColMod* colour) {
        double top, bottom;
        f->GetFormationTopAndBottom(&top, &bottom);
        const double t = f->GetTime(), w = WaterDepthAt(t);
        port->RGBPencolor(colour);
        port->PortMoveto(t, w + top);
        port->Drawto(t, w + bottom);
    };
    Formation* c = topFormation_;
    int s = c->GetFormationStamp();
    for (;;) {
        Formation* e = Next(GetBottomFormation(c), EarlierInTime);
        if (!e) break;
        e = GetTopFormation(e);
        const int stamp = e->GetFormationStamp();
        if ((stamp == StampInsertedStart || stamp == StampInsertedEnd) && Next(e, Below)) e = Next(e, Below);
        const int s2 = e->GetFormationStamp();
        if (s != StampLaterState && s2 != StampLaterState) {
            vertical(e, &blue);
            vertical(c, &red);
        }
        c = e;
        s = s2;
    }
    port->FlushPort();
    // The bases (red) and the bases before decompaction (blue), a mark at every node: a plus
    // on the nodes of an inserted subsection, else a cross.
    for (const bool old : {false, true}) {
        port->RGBPencolor(old ? &blue : &red);
        auto bottomOf = [old](const Formation* f) {
            double top, bottom;
            if (old)
                f->GetFormationOldTopAndBottom(&top, &bottom);
            else
                f->GetFormationTopAndBottom(&top, &bottom);
            return bottom;
        };
        auto mark = [port](const Formation* f) { port->Symbol(f->GetFormationStamp() == StampInsertedSubsection ? 0 : 1); };
        for (Formation* layer = topFormation_; layer; layer = Next(layer, Below)) {
            Formation* f = GetFirstInChain(layer);
            const double t = f->GetTime(), w = WaterDepthAt(t);
            if (bottomOf(f) != 0) {
                port->PortMoveto(BaseAge(f), w);
                port->Drawto(t, w + bottomOf(f));
            } else {
                port->PortMoveto(t, w + bottomOf(f));
            }
            mark(f);
            for (f = Next(f, LaterInTime); f; f = Next(f, LaterInTime)) {
                port->Drawto(f->GetTime(), WaterDepthAt(f->GetTime()) + bottomOf(f));
                mark(f);
            }
        }
        port->FlushPort();
    }
    port->RGBPencolor(&black);
}

namespace {

// The links of one node of the computation grid from its centre: to the node above (red)
// or its own top (green), to the node below (blue) or its own base (green), and half way
// along the lines to its earlier (black) and later (yellow) centres. False when a time
// link's two centres share their time, which ends the grid.
bool DrawNodeLinks(const Section& section, GraphicsPort* port, Formation* n)
{
    RGBColMod red(65000, 0, 0), green(0, 65000, 0), blue(0, 0, 65000), yellow(65000, 65000, 0), black(0, 0, 0);
    auto centre = [&](const Formation* f) {
        double top, bottom;
        f->GetFormationTopAndBottom(&top, &bottom);
        return section.WaterDepthAt(f->GetTime()) + (top + bottom) / 2;
    };
    double top, bottom;
    n->GetFormationTopAndBottom(&top, &bottom);
    const double t = n->GetTime(), w = section.WaterDepthAt(t), yc = w + (top + bottom) / 2;
    if (Formation* a = Next(n, Above)) {
        port->RGBPencolor(&red);
        port->DrawLine(t, yc, a->GetTime(), section.WaterDepthAt(a->GetTime()) + Bottom(a));
    } else {
        port->RGBPencolor(&green);
        port->DrawLine(t, yc, t, w + top);
    }
    if (Formation* b = Next(n, Below)) {
        double bt, bb;
        b->GetFormationTopAndBottom(&bt, &bb);
        port->RGBPencolor(&blue);
        port->DrawLine(t, yc, b->GetTime(), section.WaterDepthAt(b->GetTime()) + bt);
    } else {
        port->RGBPencolor(&green);
        port->DrawLine(t, yc, t, w + bottom);
    }
    for (const bool earlier : {true, false}) {
        Formation* o = Next(n, earlier ? EarlierInTime : LaterInTime);
        if (!o) continue;
        const double to = o->GetTime();
        double slope, intercept;
        if (!getlinfunc(t, yc, to, centre(o), &slope, &intercept)) return false;
        const double middle = earlier ? t + (to - t) / 2 : to + (t - to) / 2;
        port->RGBPencolor(earlier ? &black : &yellow);
        port->DrawLine(t, yc, middle, slope * middle + intercept);
    }
    return true;
}

}  // namespace

void Section::PlotMainGrid(GraphicsPort* port)
{
    if (!port || !topFormation_) return;
    RGBColMod black(0, 0, 0);
    for (Formation* layer = topFormation_; layer; layer = Next(layer, Below))
        for (Formation* n = layer; n; n = Next(n, EarlierInTime))
            if (!DrawNodeLinks(*this, port, n)) return;
    PlotWaterDepthHistory(*this, waterDepthHistory_, port);
    port->RGBPencolor(&black);
    auto base = [&](const Formation* f) { return WaterDepthAt(f->GetTime()) + Bottom(f); };
    if (bottomFormation_) {
        port->PortMoveto(bottomFormation_->GetTime(), base(bottomFormation_));
        for (Formation* f = Next(bottomFormation_, EarlierInTime); f; f = Next(f, EarlierInTime))
            port->Drawto(f->GetTime(), base(f));
        port->FlushPort();
    }
    for (int i = 0; i < insertedCount_; ++i) {
        Formation* reference = inserted_[i] ? inserted_[i]->GetBaseOfSectionAtReferenceBurial() : nullptr;
        if (!reference) continue;
        for (const FormationMnemonics direction : {EarlierInTime, LaterInTime})
            for (Formation* s = direction == EarlierInTime ? reference : Next(reference, LaterInTime); s;
                 s = Next(s, direction))
                for (Formation* n = s; n; n = Next(n, Above))
                    if (!DrawNodeLinks(*this, port, n)) return;
    }
    port->RGBPencolor(&black);
    for (int i = 0; i < insertedCount_; ++i) {
        Formation* reference = inserted_[i] ? inserted_[i]->GetBaseOfSectionAtReferenceBurial() : nullptr;
        if (!reference) continue;
        Formation* f = GetFirstInChain(reference);
        port->PortMoveto(f->GetTime(), base(f));
        for (f = Next(f, LaterInTime); f; f = Next(f, LaterInTime)) port->Drawto(f->GetTime(), base(f));
        port->FlushPort();
    }
}

namespace {

// The property fields that can be contoured over the history: their label, fixed colour
// range (or none, for the section's own), the array of a node (none for porosity, whose
// centres come from the porosity law at the grid positions) and the value at a depth below
// the sea floor.
struct HistoryProperty {
    const char* label;
    bool fixedRange;
    double lo, hi;
    void (Section::*range)(double*, double*);
    double* (Formation::*array)(int*);
    double (*corner)(const Formation*, double);
};

const HistoryProperty kHistoryProperties[6] = {
    {"T (C)", false, 0, 0, &Section::GetTempInfoSteadyState, &Formation::GetTempArr,
     [](const Formation* f, double z) { return f->GetTemperature(z); }},
    {"Porosity", true, 0, 0.8, nullptr, nullptr, [](const Formation* f, double z) { return f->FormationPorosity(z); }},
    {"OBP (bar)", false, 0, 0, &Section::GetOverburdenStressInfo, &Formation::GetOverburdenStressArr,
     [](const Formation* f, double z) { return f->GetOverburdenStress(z); }},
    {"P (bar)", false, 0, 0, &Section::GetWaterPressureInfo, &Formation::GetWaterPressureArr,
     [](const Formation* f, double z) { return f->GetWaterPressure(z); }},
    {"Tr", true, 0, 1.01, nullptr, &Formation::GetTrArr,
     [](const Formation* f, double z) { return f->GetTransformatioratio(z); }},
    {"Ro", true, 0, 1.5, nullptr, &Formation::GetReflectanceArr,
     [](const Formation* f, double z) { return f->GetVitriniteReflectance(z); }},
};

constexpr int kHistoryContourLevels = 50;

}  // namespace

void Section::PlotGeohistoryToPortWithAttribute(GraphicsPort* port, int mesh, int property, double x1, double y1,
                                                double x2, double y2)
{
    if (!port || !bottomFormation_) return;
    // Outside the six fields there is nothing to colour; a mesh uses no property.
    if (!mesh && (property < 0 || property > 5)) return;
    Formation* start = GetFirstInChain(bottomFormation_);
    std::unique_ptr<double[]> levels(new (std::nothrow) double[kHistoryContourLevels]);
    if (!levels) return;
    RGBColMod black(0, 0, 0);
    port->RGBPencolor(&black);
    const HistoryProperty* field = mesh ? nullptr : &kHistoryProperties[property];
    double lo = 0, hi = 0;
    if (field) {
        if (field->fixedRange) {
            lo = field->lo;
            hi = field->hi;
        } else {
            (this->*field->range)(&lo, &hi);
        }
        port->PortMoveto(x1, y1);
        port->moveR(0, -20);
        port->DrawCharStr(field->label);
        double shownLo = lo, shownHi = hi;
        port->DrawColorScale(lo, hi, x1, x2, y1, y2, 0, &shownLo, &shownHi);
        lo = shownLo;
        hi = shownHi;
    }
    for (int j = 0; j < kHistoryContourLevels; ++j) levels[j] = lo + j * (hi - lo) / kHistoryContourLevels;

    auto cells = [&](Formation* n, Formation* m) {
        const double tn = n->GetTime(), tm = m->GetTime();
        const double wn = WaterDepthAt(tn), wm = WaterDepthAt(tm), tc = tm + (tn - tm) / 2;
        double top, bottom;
        n->GetFormationTopAndBottom(&top, &bottom);
        double en = wn + top;
        m->GetFormationTopAndBottom(&top, &bottom);
        double em = wm + top;
        int kn = 0, km = 0;
        const double* pn = n->GetGridPosArr(&kn);
        const double* pm = m->GetGridPosArr(&km);
        if (!pn || !pm) return true;
        // The later node's cells, but no more than the earlier node has positions for.
        int k = std::min(kn, km);
        const double *vn = nullptr, *vm = nullptr;
        if (field && field->array) {
            int an = 0, am = 0;
            vn = (n->*field->array)(&an);
            vm = (m->*field->array)(&am);
            if (!vn || !vm) return true;
            k = std::min({k, an, am});
        }
        for (int j = 0; j < k; ++j) {
            const double cn = wn + pn[j], cm = wm + pm[j];
            const double fn = en + 2 * (cn - en), fm = em + 2 * (cm - em);
            double slope, intercept;
            if (!getlinfunc(tm, cm, tn, cn, &slope, &intercept)) return false;
            const double yc = slope * tc + intercept;
            if (!field) {
                port->DrawTriangle(tn, en, tc, yc, tm, em);
                port->DrawTriangle(tn, en, tc, yc, tn, fn);
                port->DrawTriangle(tm, fm, tc, yc, tn, fn);
                port->DrawTriangle(tm, fm, tc, yc, tm, em);
            } else {
                const double u1 = field->corner(n, en - wn), u2 = field->corner(n, fn - wn);
                const double u3 = field->corner(m, em - wm), u4 = field->corner(m, fm - wm);
                const double an = vn ? vn[j] : n->FormationPorosity(pn[j]);
                const double am = vm ? vm[j] : m->FormationPorosity(pm[j]);
                double vs, vi;
                if (!getlinfunc(tm, am, tn, an, &vs, &vi)) return false;
                const double uc = vs * tc + vi;
                const double* l = levels.get();
                constexpr int n50 = kHistoryContourLevels;
                port->ContourTriangleColorFill(tn, en, u1, tc, yc, uc, tm, em, u3, l, n50, 0, lo, hi, 0, 1.0, 0.5);
                port->ContourTriangleColorFill(tn, en, u1, tc, yc, uc, tn, fn, u2, l, n50, 0, lo, hi, 0, 1.0, 0.5);
                port->ContourTriangleColorFill(tm, fm, u4, tc, yc, uc, tn, fn, u2, l, n50, 0, lo, hi, 0, 1.0, 0.5);
                port->ContourTriangleColorFill(tm, fm, u4, tc, yc, uc, tm, em, u3, l, n50, 0, lo, hi, 0, 1.0, 0.5);
            }
            en = fn;
            em = fm;
        }
        return true;
    };
    bool going = true;
    for (Formation* slice = start; slice && going; slice = Next(slice, LaterInTime))
        for (Formation* n = slice; n && going; n = Next(n, Above))
            if (Formation* m = Next(n, LaterInTime)) going = cells(n, m);
    port->FlushPort();
    levels.reset();
    PlotWaterDepthHistory(*this, waterDepthHistory_, port);
    DrawFormations(port);
}

void Section::PlotColorColumn(GraphicsPort* port, double y0, double x, double* values, int n)
{
    if (!port || !values || n < 1) return;
    // values[0] takes the cell farthest from y0.
    RGBColMod colour(0, 0, 0), black(0, 0, 0);
    for (int j = 0; j < n; ++j) {
        colour.ContourColor(0, 1, values[j]);
        port->RGBPencolor(&colour);
        port->FillSquare(x, y0 + n - j - 1, x + 1, y0 + n - j);
    }
    port->RGBPencolor(&black);
    port->PortMoveto(x, y0);
    port->Drawto(x + 1, y0);
    port->Drawto(x + 1, y0 + n);
    port->Drawto(x, y0 + n);
    port->Drawto(x, y0);
    port->FlushPort();
}
