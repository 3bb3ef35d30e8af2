// The iterative routines of the basin module take numbers from files and from each other:
// any doubles, infinities and NaN among them, must let every call end, within its own
// round limits, with no undefined behaviour. The input is read as doubles in turn (zero past
// its end): a kinetic step, the gas deviation factor, the saturation gas/oil ratio, the
// cubic's roots, and the decompaction solvers with the top layer's thickness.
#include "fuzz/FuzzScratchFolder.h"
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "basin/data/FluidComposition.h"
#include "basin/data/Formation.h"
#include "basin/data/LithologyEndMembers.h"
#include "basin/kinetics/Kinetics.h"
#include "foundation/globals/GlobalFlags.h"
#include "fuzz/FuzzGlobalFlags.h"
#include "fuzz/FuzzBytes.h"
#include "graphics/color/RGBColMod.h"

namespace {

void KeepTheNumericsLogPrivate()
{
    FuzzScratchFolderWithPreferences("basin");
}

// Iteration limits come from the input too, bounded so a run stays short.
int FuzzedRoundLimit(FuzzBytes& in)
{
    return (int)(in.Next<uint8_t>() % 200);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!FuzzGlobalFlagsMade()) return 0;
    KeepTheNumericsLogPrivate();
    FuzzBytes in{data, size};

    // Kinetic steps of a two-reaction set.
    Kinetics kinetics("Fuzz", 2);
    for (int i = 0; i < 2; i++) {
        const double fraction = in.Next<double>(), energy = in.Next<double>(), factor = in.Next<double>();
        kinetics.AddParameters(fraction, energy, factor);
    }
    kinetics.InitNewCalculations();
    for (int step = 0; step < 3; step++) {
        const double t1 = in.Next<double>(), t2 = in.Next<double>(), T1 = in.Next<double>(), T2 = in.Next<double>();
        double tr = 0, rate = 0;
        kinetics.CalculateNewTr2(t1, t2, T1, T2, &tr, &rate);
        kinetics.CalculateNewTr(t1, t2, T1, T2, &tr, &rate);
    }

    // The deviation factor and the saturation ratio.
    FluidComposition fluid("Fuzz", 1);
    {
        const double ppc = in.Next<double>(), tpc = in.Next<double>(), p = in.Next<double>(), t = in.Next<double>(),
                     tolerance = in.Next<double>();
        double z = 0, ppr = 0, tpr = 0, y = 0;
        fluid.GetZFactor(ppc, tpc, p, t, tolerance, &z, &ppr, &tpr, &y);
        fluid.GetZfactor0(ppr, t, tolerance, &z, &y);
    }
    {
        const double gasGravity = in.Next<double>(), density = in.Next<double>(), t = in.Next<double>(),
                     p = in.Next<double>();
        double mass = 0, volume = 0;
        fluid.GetGORAtPTMassMassNew(gasGravity, density, t, p, &mass, &volume);
    }
    // The cubic.
    {
        const double a = in.Next<double>(), b = in.Next<double>(), c = in.Next<double>(),
                     tolerance = in.Next<double>(), start = in.Next<double>();
        fluid.SetCubicEquation(a, b, c, tolerance, start, FuzzedRoundLimit(in));
        fluid.iterate();
        fluid.SetCubicEquation(a, b, c, tolerance, start, FuzzedRoundLimit(in));
        fluid.RootsOfCubicEquationofstate();
    }

    // Decompaction of one layer of one end member.
    const double phi0 = in.Next<double>(), c = in.Next<double>(), top = in.Next<double>(), bottom = in.Next<double>(),
                 newTop = in.Next<double>(), tolerance = in.Next<double>();
    LithEndMemberDataBase database("Fuzz", 0, 0);
    RGBColMod colour(0, 0, 0);
    if (!database.CreateNewLithology("Rock", 2, 0, 2.7, phi0, c, 0, 0.8, 1, 1, 0, 0, 0, 0, 0, 0, 0, &colour, 1, 1, 1,
                                     1, 6000))
        return 0;
    Formation layer(&database);
    double share = 1;
    char rock[] = "Rock";
    char* names[] = {rock};
    if (!layer.DefineFormation("Layer", "", "", "", 1, &share, names, MixArithmetic, MixArithmetic, MixArithmetic,
                               MixArithmetic, MixArithmetic, MixArithmetic, MixArithmetic, MixArithmetic,
                               MixArithmetic, MixArithmetic, MixArithmetic, RockTypeNonSource, nullptr, 0, 0))
        return 0;
    int rounds = 0;
    layer.SetFormationTopAndBottom(newTop, newTop);
    layer.SetDeepestPositionOfTop(newTop);
    layer.DecompactFormExponentialNew(top, bottom, tolerance, FuzzedRoundLimit(in), &rounds);
    layer.SetFormationTopAndBottom(newTop, newTop);
    layer.DecompactFormExponential(top, bottom, tolerance, FuzzedRoundLimit(in), &rounds);
    layer.SetFormationTopAndBottom(newTop, newTop);
    layer.DecompactFormLinear(top, bottom, tolerance, FuzzedRoundLimit(in), &rounds);
    layer.DecompactedThicknessExponentialNew(newTop, top, bottom - top, tolerance, FuzzedRoundLimit(in), &rounds);
    layer.DecompactedThicknessNew(newTop, top, bottom - top);
    layer.SetFormationTopAndBottom(top, bottom);
    layer.TopLayerThickness(layer.TopLayerSolidHeight());
    layer.TopLayerThickness(in.Next<double>());
    layer.DecompactTheFormation(top, bottom);
    return 0;
}
