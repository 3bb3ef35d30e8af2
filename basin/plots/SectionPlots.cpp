// Plots of a built section's burial history: the property ranges over every node, the base
// of the section through time, the layer bases of the section and its inserted sections,
// synthetic seismic traces set along the history, and the present-day profiles. World x is an age in Ma, y a depth
// below sea level in metres (the water depth at the node's age plus its depth below the sea
// floor); the caller owns the world window, the orientation and the axes.
#include "basin/data/CalibrationData.h"
#include "basin/data/Formation.h"
#include "basin/section/Section.h"
#include "basin/seismic/Synthetics1D.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"

#include <memory>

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
