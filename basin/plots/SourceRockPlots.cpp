// Rasters of the active source rock through its stored steps: x the time of a step, y the
// node number (a band n … n + 1) or the depth below the source rock's top in that step, each
// cell in the colour of one property on the scale's range; the marks of its grid nodes; and
// the burial history with every formation filled in its colour.
#include "basin/data/BoundaryHistories.h"
#include "basin/data/FluidCorrelations.h"
#include "basin/data/Formation.h"
#include "basin/kinetics/KerogenTables.h"
#include "basin/section/Section.h"
#include "basin/source/SourceCarriers.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"

#include <algorithm>
#include <cmath>

namespace {

// How a raster finds its nominal range before the colour scale settles it.
enum class SourceRangeRule { Fixed, Kind, Conductivity, BulkViscosity, ShearViscosity };

// The kerogen set of the plots that read one, and the screening data of the true mass
// transfer rate.
struct SourcePlotContext {
    const Section* section;
    // Index of the source rock being drawn, never negative here because the raster returns before
    // building a context for one.
    int rock;
    // Null unless the raster sets kerogenSet. The raster then returns early if no set is found, so
    // cell functions reached with that flag can dereference it.
    KerogenProperty* kerogen;
    ReferenceScreeningdata* screening;
};

using SourceNodeValue = double (*)(const SourcePlotContext&, const SourceCarriers*, int step, int node);

// One row of the plot table: where y comes from, how the colour range is found, and which function
// gives a node's value. Adding a plot means adding a row, not another drawing loop.
struct SourceRaster {
    bool realThickness;
    // Sets both the cells' colour direction and the scale's direction argument, so the two have to
    // be driven from this one flag to keep the scale readable as a legend.
    bool reversed;
    SourceRangeRule rule;
    // Starting range for every rule. The rules other than Fixed replace it, so their rows carry
    // zeros.
    double lo, hi;   // Fixed
    int kind;        // Kind
    // Must be true for a value function that goes through KerogenAt and for the two viscosity
    // rules, since both dereference the context's kerogen set.
    bool kerogenSet;
    // Called with the step index as well as the step, because conductivity is looked up in the
    // section by step and node rather than read from the stored step.
    SourceNodeValue value;
};

double SourceTr(const SourceCarriers* s, int node)
{
    double t, tr;
    s->GetTandTr(node, &t, &tr);
    return tr;
}

double SourceTemperature(const SourceCarriers* s, int node)
{
    double t, tr;
    s->GetTandTr(node, &t, &tr);
    return t;
}

// The eight kerogen values at the node's transformation ratio: density, bulk viscosity
// pair, shear viscosity pair, carbon content, diffusion pair.
struct KerogenValues {
    // The order follows the argument order of GetValuesAtTr: 0 is density, 1 and 2 the bulk pair,
    // 3 and 4 the shear pair, 5 carbon content, 6 and 7 diffusion. Callers index by these numbers.
    double v[8];
};

// Needs a non-null kerogen set in the context. It looks the set up anew on each call, so a cell's
// value follows the node's own transformation ratio.
KerogenValues KerogenAt(const SourcePlotContext& c, double tr)
{
    KerogenValues k{};
    c.kerogen->GetValuesAtTr(tr, &k.v[0], &k.v[1], &k.v[2], &k.v[3], &k.v[4], &k.v[5], &k.v[6], &k.v[7]);
    return k;
}

// log10 of the power-law viscosity of a pair at temperature T.
double LogViscosity(double u, double w, double temperature)
{
    // The fit gives c and p, and the viscosity is c·T^p. With c = 1000, p = -2 and T = 100 that is
    // 0.1, so the result is -1. The logarithm needs a positive c.
    double c, p;
    GetCoefForPowerlawFitOfViscosityDataToTemp(u, w, &c, &p);
    return std::log10(c * std::pow(temperature, p));
}

double SourceHI(const SourcePlotContext&, const SourceCarriers* s, int, int n)
{
    double z, hi, toc, r;
    s->GetGridZ1(n, &z, &hi, &toc, &r);
    return hi;
}
double SourceTOC(const SourcePlotContext&, const SourceCarriers* s, int, int n)
{
    double z, hi, toc, r;
    s->GetGridZ1(n, &z, &hi, &toc, &r);
    return toc;
}
double SourceKerogenVolume(const SourcePlotContext&, const SourceCarriers* s, int, int n)
{
    double m, d, v;
    s->GetKerogenProperties(n, &m, &d, &v);
    return v;
}

// Builds a lambda without captures, which converts to the plain function pointer a raster row
// stores. The expression may use the parameter names c, s, step and n; the void casts quiet
// warnings when c or step goes unused.
#define SOURCE_VALUE(expression) [](const SourcePlotContext& c, const SourceCarriers* s, int step, int n) -> double { \
    (void)c;                                                                                                       \
    (void)step;                                                                                                    \
    return expression;                                                                                             \
}

constexpr SourceRaster kTrNodes{false, true, SourceRangeRule::Fixed, 0, 1, 0, false, SOURCE_VALUE(SourceTr(s, n))};
constexpr SourceRaster kHINodes{false, false, SourceRangeRule::Fixed, 0, 1000, 0, false, SourceHI};
constexpr SourceRaster kTOCNodes{false, false, SourceRangeRule::Fixed, 0, 20, 0, false, SourceTOC};
constexpr SourceRaster kPorosityNodes{false, false, SourceRangeRule::Fixed, 0, 0.8, 0, false, SOURCE_VALUE(s->GetWaterPorosity(n))};
constexpr SourceRaster kKerogenVolumeNodes{false, false, SourceRangeRule::Kind, 0, 0, SourceRangeKerogenVolumeFraction, false,
                                           SourceKerogenVolume};

// A row drawn on true depths whose range is asked of the section at draw time, so the same colour
// can mean different values in different sections.
constexpr SourceRaster Thick(bool reversed, int kind, SourceNodeValue value)
{
    return SourceRaster{true, reversed, SourceRangeRule::Kind, 0, 0, kind, false, value};
}
// A row drawn on true depths with a range given in advance, so plots of different sections start
// from the same nominal limits.
constexpr SourceRaster ThickFixed(bool reversed, double lo, double hi, bool kerogenSet, SourceNodeValue value)
{
    return SourceRaster{true, reversed, SourceRangeRule::Fixed, lo, hi, 0, kerogenSet, value};
}

// Draws one raster; nothing without an active source rock or, for the kerogen-set members,
// without the set its formation names.
void PlotSourceRaster(const Section& section, GraphicsPort* port, double x1, double y1, double x2, double y2,
                      const SourceRaster& member, bool topStrip = false)
{
    if (!port) return;
    RGBColMod colour(0, 0, 0);
    // The direction is changed only for reversed rows and has to be set before the first
    // ContourColor call.
    if (member.reversed) colour.ContourDirection(0);
    const int rock = section.GetActiveSourceRock();
    if (rock < 0) return;
    const int count = section.GetNumberOfStoredSteps(rock);
    // The first step must exist because the node count is taken from it. Without it the plot is
    // left empty, scale included.
    SourceCarriers* first = count > 0 ? section.GetStoredStep(rock, 0) : nullptr;
    if (!first) return;
    SourcePlotContext context{&section, rock, nullptr, section.GetReferenceScreeningdata(rock)};
    Formation* formation = section.GetSourceRockFormation(rock);
    if (member.kerogenSet) {
        // The buffers start zeroed and the last byte of the kerogen name is cleared again after
        // the call, so the lookup gets a terminated string even if the name fills its buffer.
        char kinetics[kFormationNameSize] = {}, composition[kFormationNameSize] = {}, kerogen[kFormationNameSize] = {};
        if (formation) formation->GetSourceRockLinks(kinetics, composition, kerogen);
        kerogen[kFormationNameSize - 1] = 0;
        KerogenPropertyDataBase* sets = section.GetKerogenPropertyDataBase();
        context.kerogen = formation && sets ? sets->GetDataSet(kerogen) : nullptr;
        // Leaves before the scale is drawn, so a missing set gives an empty plot rather than a
        // scale without cells.
        if (!context.kerogen) return;
    }
    double lo = member.lo, hi = member.hi;
    switch (member.rule) {
        case SourceRangeRule::Fixed: break;
        case SourceRangeRule::Kind: section.GetMinMaxValuesSource(member.kind, &lo, &hi); break;
        // Conductivity also hands over the source rock's formation, which the Kind rule does not,
        // and passes its range number directly instead of reading the row's kind.
        case SourceRangeRule::Conductivity: section.GetMinMaxValuesSource(1, &lo, &hi, formation); break;
        case SourceRangeRule::BulkViscosity:
        case SourceRangeRule::ShearViscosity: {
            // Index of the pair's first coefficient in KerogenValues; the second follows at u + 1.
            const int u = member.rule == SourceRangeRule::BulkViscosity ? 1 : 3;
            // The limits start crossed over, so the first finite sample replaces both.
            hi = -1e32;
            lo = 1e32;
            double tr = 0;
            // Samples transformation ratios 0, 0.05 and so on up to about 1. The integer counter
            // fixes the number at 21 whatever rounding gathers in tr. Two temperatures are enough
            // for the span from 50 to 200, because a power law rises or falls steadily and so has
            // its extremes at the ends.
            for (int i = 0; i < 21; ++i, tr += 0.05) {
                const KerogenValues k = KerogenAt(context, tr);
                for (const double temperature : {50.0, 200.0}) {
                    const double v = LogViscosity(k.v[u], k.v[u + 1], temperature);
                    hi = std::max(hi, v);
                    lo = std::min(lo, v);
                }
            }
            if (std::fabs(hi - lo) < 1e-32) {
                hi += hi / 10;
                lo -= lo / 10;
            }
            break;
        }
    }
    // The scale may settle on other limits than those asked for. The cells must use the limits it
    // reports, or their colours would not match the legend.
    double shownLo = lo, shownHi = hi;
    port->DrawColorScale(lo, hi, x1, x2, y1, y2, member.reversed ? 0 : 1, &shownLo, &shownHi);
    lo = shownLo;
    hi = shownHi;
    // This one count serves all the steps, so the loops below rely on later steps having at least
    // as many nodes as the first.
    const int nodes = first->GetNumberOfGridNodes();
    // The depth of a node below the step's source-rock top; node -1 is the top itself.
    auto depth = [](const SourceCarriers* s, int n) {
        // Lets cell 0 begin at the source rock's top. With the top at 2000 and nodes at 2010 and
        // 2030, cell 0 spans 0 to 10 and cell 1 spans 10 to 30.
        if (n < 0) return 0.0;
        double time, top, bottom, z, hi, toc, retention;
        s->GetSourcePosition(&time, &top, &bottom);
        s->GetGridZ1(n, &z, &hi, &toc, &retention);
        return z - top;
    };
    auto fill = [&](double v, double xa, double ya, double xb, double yb) {
        colour.ContourColor(lo, hi, v);
        port->RGBPencolor(&colour);
        port->FillSquare(xa, ya, xb, yb);
    };
    // Works on pairs of neighbouring steps and splits the time between them at the middle. For
    // steps at 50 and 40 the earlier step colours 50 to 45 and the later one 45 to 40, so an inner
    // step is coloured on both sides of its own time.
    for (int k = 1; k < count; ++k) {
        const SourceCarriers* a = section.GetStoredStep(rock, k - 1);
        const SourceCarriers* b = section.GetStoredStep(rock, k);
        // A missing step leaves blank the intervals on both sides of it; its neighbours are not
        // stretched over the gap.
        if (!a || !b) continue;
        double t0, t1, top, bottom;
        // Both calls write the same top and bottom, which are not used here; only the two times
        // matter, and the depth helper asks for each step's own top.
        a->GetSourcePosition(&t0, &top, &bottom);
        b->GetSourcePosition(&t1, &top, &bottom);
        const double tm = t0 + (t1 - t0) * 0.5;
        for (int n = 0; n < nodes; ++n) {
            const double va = member.value(context, a, k - 1, n), vb = member.value(context, b, k, n);
            if (member.realThickness) {
                fill(va, t0, depth(a, n - 1), tm, depth(a, n));
                fill(vb, tm, depth(b, n - 1), t1, depth(b, n));
            } else {
                fill(va, t0, n, tm, n + 1);
                fill(vb, tm, n, t1, n + 1);
            }
        }
        // Adds a band just beyond y2, one fiftieth of the window's height. With y1 = 0 and y2 =
        // 100 it runs from 100 to 102. It shares the cells' colour range, so it can be read on the
        // same scale.
        if (topStrip) {
            const double strip = y2 + (y2 - y1) / 50;
            fill(a->GetTemperatureAtTopOfSource(), t0, y2, tm, strip);
            fill(b->GetTemperatureAtTopOfSource(), tm, y2, t1, strip);
        }
    }
    // The fills leave the pen in the last cell's colour, so it is put back to black for whatever
    // is drawn next.
    RGBColMod black(0, 0, 0);
    port->RGBPencolor(&black);
}

double KerogenCell(const SourcePlotContext& c, const SourceCarriers* s, int n, int value)
{
    return KerogenAt(c, SourceTr(s, n)).v[value];
}

// Reads temperature and transformation ratio in one call: the ratio selects the coefficients, the
// temperature evaluates the fit. Pass 1 for the bulk pair or 3 for the shear pair, matching the
// range rule of the row.
double ViscosityCell(const SourcePlotContext& c, const SourceCarriers* s, int n, int first)
{
    double t, tr;
    s->GetTandTr(n, &t, &tr);
    const KerogenValues k = KerogenAt(c, tr);
    return LogViscosity(k.v[first], k.v[first + 1], t);
}

}  // namespace

// Defines one Section method per use, all with the same signature. A row written with braces has
// to be wrapped in parentheses, because the preprocessor would otherwise split it at its commas.
#define SOURCE_PLOT(name, member)                                                                \
    void Section::name(GraphicsPort* port, double x1, double y1, double x2, double y2)           \
    {                                                                                            \
        PlotSourceRaster(*this, port, x1, y1, x2, y2, member);                                   \
    }

SOURCE_PLOT(PlotActiveSourceRockTr, kTrNodes)
SOURCE_PLOT(PlotActiveSourceRockHI, kHINodes)
SOURCE_PLOT(PlotActiveSourceRockTOC, kTOCNodes)
SOURCE_PLOT(PlotActiveSourceRockWaterPorosity, kPorosityNodes)
SOURCE_PLOT(PlotActiveSourceRockKerogenVolFrac, kKerogenVolumeNodes)
SOURCE_PLOT(PlotActiveSourceRockTOCRealThickness, Thick(false, SourceRangeTOC, SourceTOC))
SOURCE_PLOT(PlotActiveSourceRockHIRealThickness, Thick(false, SourceRangeHydrogenIndex, SourceHI))
SOURCE_PLOT(PlotActiveSourceRockTrRealThickness, ThickFixed(true, 0, 1, false, SOURCE_VALUE(SourceTr(s, n))))
SOURCE_PLOT(PlotActiveSourceRockGenRateRealThickness,
            Thick(false, SourceRangeGenerationRate, SOURCE_VALUE(s->GetGenerationRate(n))))
SOURCE_PLOT(PlotActiveSourceRockConductivityRealThickness,
            (SourceRaster{true, false, SourceRangeRule::Conductivity, 0, 0, 1, false,
                          SOURCE_VALUE(c.section->GetSourceConductivity(step, n))}))
SOURCE_PLOT(PlotActiveSourceRockKerDensRealThickness, ThickFixed(false, 1.1, 1.6, true, SOURCE_VALUE(KerogenCell(c, s, n, 0))))
SOURCE_PLOT(PlotActiveSourceRockCcontRealThickness, ThickFixed(false, 65, 95, true, SOURCE_VALUE(KerogenCell(c, s, n, 5))))
SOURCE_PLOT(PlotActiveSourceRockKBulkViscRealThickness,
            (SourceRaster{true, false, SourceRangeRule::BulkViscosity, 0, 0, 0, true, SOURCE_VALUE(ViscosityCell(c, s, n, 1))}))
SOURCE_PLOT(PlotActiveSourceRockKShearViscRealThickness,
            (SourceRaster{true, false, SourceRangeRule::ShearViscosity, 0, 0, 0, true, SOURCE_VALUE(ViscosityCell(c, s, n, 3))}))
SOURCE_PLOT(PlotActiveSourceRockWaterPorosityRealThickness, ThickFixed(false, 0, 0.8, false, SOURCE_VALUE(s->GetWaterPorosity(n))))
SOURCE_PLOT(PlotActiveSourceRockKerogenVolFracRealThickness, Thick(false, SourceRangeKerogenVolumeFraction, SourceKerogenVolume))
SOURCE_PLOT(PlotActiveSourceRockMassTransferRateRealThickness,
            Thick(true, SourceRangeMassTransferRate, SOURCE_VALUE(s->GetMassTransferRate(n))))
SOURCE_PLOT(PlotActiveSourceRockRockMatrixDensityRealThickness,
            Thick(true, SourceRangeRockMatrixDensity, SOURCE_VALUE(s->GetRockMatrixDensity(n))))
SOURCE_PLOT(PlotActiveSourceRelVelRealThickness, Thick(true, SourceRangeRelativeVelocity, SOURCE_VALUE(s->GetRelativeVelocity(n))))
SOURCE_PLOT(PlotActiveSourceTgradientRealThickness,
            Thick(false, SourceRangeTemperatureGradient, SOURCE_VALUE(s->GetTemperatureGradient(n))))
SOURCE_PLOT(PlotActiveSourceGetMassFractionKerogenGradientRealThickness,
            Thick(false, SourceRangeMassFractionKerogenGradient, SOURCE_VALUE(s->GetMassFractionKerogenGradient(n))))
SOURCE_PLOT(PlotActiveSourceGetVolumeFractionKerogenGradientRealThickness,
            Thick(false, SourceRangeVolumeFractionKerogenGradient, SOURCE_VALUE(s->GetVolumeFractionKerogenGradient(n))))
SOURCE_PLOT(PlotActiveSourceGetRockMatrixDensityGradientRealThickness,
            Thick(false, SourceRangeRockMatrixDensityGradient, SOURCE_VALUE(s->GetRockMatrixDensityGradient(n))))
SOURCE_PLOT(PlotActiveSourceGetTransformationRatioGradientRealThickness,
            Thick(false, SourceRangeTransformationRatioGradient, SOURCE_VALUE(s->GetTransformationRatioGradient(n))))
SOURCE_PLOT(PlotActiveSourceGetGenerationRateGradientRealThickness,
            Thick(false, SourceRangeGenerationRateGradient, SOURCE_VALUE(s->GetGenerationRateGradient(n))))
SOURCE_PLOT(PlotActiveSourceGetOverBurdenStressGradientRealThickness,
            Thick(false, SourceRangeOverBurdenStressGradient, SOURCE_VALUE(s->GetOverBurdenStressGradient(n))))
SOURCE_PLOT(PlotActiveSourceGetOverBurdenStressRealThickness,
            Thick(false, SourceRangeOverBurdenStress, SOURCE_VALUE(s->GetOverBurdenStress(n))))
SOURCE_PLOT(PlotActiveSourceRateOfMassTransferRealThickness,
            Thick(false, SourceRangeTrueMassTransferRate, SOURCE_VALUE(s->GetTrueMassTransferRate(n, c.screening))))

#undef SOURCE_PLOT
#undef SOURCE_VALUE

void Section::PlotActiveSourceRockTRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2)
{
    // Temperature is the one plot that asks for the strip along y2, filled with the temperature at
    // the top of the source rock.
    PlotSourceRaster(*this, port, x1, y1, x2, y2,
                     Thick(false, SourceRangeTemperature,
                           [](const SourcePlotContext&, const SourceCarriers* s, int, int n) { return SourceTemperature(s, n); }),
                     true);
}

void Section::PlotActiveSourceRockGridRealThickness(GraphicsPort* port)
{
    const int rock = GetActiveSourceRock();
    if (!port || rock < 0) return;
    for (int k = 0; k < GetNumberOfStoredSteps(rock); ++k) {
        const SourceCarriers* s = GetStoredStep(rock, k);
        if (!s) continue;
        double time, top, bottom;
        s->GetSourcePosition(&time, &top, &bottom);
        // Uses the step's own node count, unlike the raster, which takes the first step's count
        // throughout.
        for (int n = 0; n < s->GetNumberOfGridNodes(); ++n) {
            double z, hi, toc, retention;
            s->GetGridZ1(n, &z, &hi, &toc, &retention);
            // Subtracting the top puts the marks in the same coordinates as the true-depth
            // rasters, so they can be laid over one.
            port->PortMoveto(time, z - top);
            port->Symbol(-1);
        }
    }
    port->FlushPort();
}

// Outlines each layer as a polygon in age and depth, going along its bases one way through time
// and back along its tops. Each polygon goes through insert, close, fill and delete before the
// next is begun.
void Section::FillFormations(GraphicsPort* port)
{
    if (!port) return;
    RGBColMod black(0, 0, 0);
    port->RGBPencolor(&black);
    if (!bottomFormation_) return;
    auto topOf = [](const Formation* f) {
        double top, bottom;
        f->GetFormationTopAndBottom(&top, &bottom);
        return top;
    };
    auto baseOf = [](const Formation* f) {
        double top, bottom;
        f->GetFormationTopAndBottom(&top, &bottom);
        return bottom;
    };
    auto baseAge = [](const Formation* f) {
        double top, base;
        f->GetFormationAgeTopAndBottom(&top, &base);
        return base;
    };
    // Adds a point at a depth below the sea floor, shifted by the water depth at that node's own
    // time, since the sea floor moves through the history.
    auto at = [&](const Formation* f, double depth) { port->Drawto(f->GetTime(), WaterDepthAt(f->GetTime()) + depth); };
    for (Formation* layer = bottomFormation_; layer; layer = layer->GetTheNeighbourFormation(Above)) {
        // If the port cannot open a polygon, the whole drawing stops, including the inserted
        // sections that would follow.
        if (!port->InsertPolygonInStream()) return;
        port->PortMoveto(layer->GetTime(), WaterDepthAt(layer->GetTime()) + baseOf(layer));
        Formation* e = layer;
        // Moves along the bases back in time. When the loop ends, e is the earliest node, where
        // the outline turns round.
        for (Formation* f = layer->GetTheNeighbourFormation(EarlierInTime); f; f = f->GetTheNeighbourFormation(EarlierInTime)) {
            e = f;
            at(e, baseOf(e));
        }
        // A formation without an earlier state stays a polygon of one point, which fills
        // nothing.
        if (e != layer) {
            // A base below the sea floor at the earliest node means deposition began before it, so
            // the outline runs on to the sea floor at the base age. With a node at 40, a base age
            // of 45 and a base at 100, it goes to age 45 at zero burial and then back to the
            // node's top. A zero base is already on the sea floor.
            if (baseOf(e) != 0) port->Drawto(baseAge(e), WaterDepthAt(baseAge(e)));
            at(e, topOf(e));
            for (Formation* f = e->GetTheNeighbourFormation(LaterInTime); f; f = f->GetTheNeighbourFormation(LaterInTime)) {
                at(f, topOf(f));
                // Stops at the node the outline started from, so the tops cover the same nodes as
                // the bases even if the chain goes on later in time.
                if (f == layer) break;
            }
        }
        port->ClosePolygon();
        port->FillPolygon(layer->FormationColor(), nullptr);
        port->DeletePolygon();
    }
    for (int i = 0; i < insertedCount_; ++i) {
        // Takes only the flag value 1, whereas DrawFormations accepts any nonzero value for its
        // lines.
        if (insertedAssembled_[i] != 1 || !inserted_[i]) continue;
        for (Formation* b = inserted_[i]->GetBaseOfSectionAtReferenceBurial(); b; b = b->GetTheNeighbourFormation(Above)) {
            // The slice's node may lie in the middle of its chain, so the outline starts from the
            // chain's earliest node and runs the opposite way to the main column: bases forward in
            // time, tops back.
            Formation* h = GetFirstInChain(b);
            if (!h) continue;
            if (!port->InsertPolygonInStream()) return;
            const double th = h->GetTime(), ah = baseAge(h);
            // Ages grow into the past, so a larger base age means the layer began before its first
            // node and the outline starts on the sea floor at that age. When the ages are equal it
            // starts at the node's base.
            if (ah > th) {
                port->PortMoveto(ah, WaterDepthAt(ah));
                at(h, baseOf(h));
            } else {
                port->PortMoveto(th, WaterDepthAt(th) + baseOf(h));
            }
            // Holds the last node reached. It stays at h for a layer with one node, and the walk
            // back along the tops then begins and ends there.
            Formation* l = h;
            for (Formation* f = h->GetTheNeighbourFormation(LaterInTime); f; f = f->GetTheNeighbourFormation(LaterInTime)) {
                l = f;
                at(l, baseOf(l));
            }
            // If the layer beneath has a node later than this layer's last one, the outline is
            // carried to the sea floor at that later time, so it tapers out there instead of
            // ending in a vertical edge.
            if (Formation* below = l->GetTheNeighbourFormation(Below))
                if (Formation* v = below->GetTheNeighbourFormation(LaterInTime)) port->Drawto(v->GetTime(), WaterDepthAt(v->GetTime()));
            // Returns along the tops to the first node. Closing the polygon then joins that top to
            // the starting point, which may be the sea floor at the base age.
            for (Formation* f = l; f; f = f->GetTheNeighbourFormation(EarlierInTime)) {
                at(f, topOf(f));
                if (f == h) break;
            }
            port->ClosePolygon();
            port->FillPolygon(b->FormationColor(), nullptr);
            port->DeletePolygon();
        }
    }
}

// The order matters: the fills go down first, then the layer lines, then the water depth curve,
// because a fill drawn later would cover the lines.
void Section::PlotGeohistoryToPortFormations(GraphicsPort* port)
{
    if (!port) return;
    RGBColMod black(0, 0, 0), blue(0, 0, 65000);
    port->RGBPencolor(&black);
    FillFormations(port);
    port->RGBPencolor(&black);
    DrawFormations(port);
    double young, old, top, bottom;
    // Only the two ages are used, as the time span over which the water depth history is plotted.
    GetDimensionsOfSection(&young, &old, &top, &bottom);
    port->RGBPencolor(&blue);
    if (waterDepthHistory_) waterDepthHistory_->Plot(port, young, old);
    port->FlushPort();
    port->RGBPencolor(&black);
}
