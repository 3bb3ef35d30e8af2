// The expulsion set-up of the source rocks: the window of stored steps from just before
// expulsion starts to the last, frozen in thickness and porosity; the layer before it
// widened by the kerogen volume that will leave as petroleum; temperatures, kinetics and
// the deformation repeated until the transformation ratios settle (at most 200 rounds);
// then the overburden stress in the source, the pseudo mass-transfer rate and relative
// velocity of every node of the window, and the kinetics primed at expulsion's first step.
#include "basin/section/Section.h"

#include "basin/data/FluidCorrelations.h"
#include "basin/data/GlobalObjectDataBase.h"
#include "basin/kinetics/KerogenTables.h"
#include "basin/kinetics/Kinetics.h"
#include "basin/source/SourceCarriers.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PlatformUtilities.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Prepares the source rocks one after another and stops at the first failure that is reported. A
// round computes temperatures and transformation ratios on the deformed steps, returns to the
// saved geometry, then freezes and widens the steps again with the new ratios. Freezing comes
// before widening, because the widening works on the frozen cells and its kerogen fractions depend
// on the frozen porosity. The methods share the table of stored steps, which runs from the oldest
// step to the youngest, and change it in place. Mass-transfer rates come from differences in
// thickness between steps, so they wait until the rounds have ended.
constexpr const char* kReadyPlace = "Section::MakeSourceRocksReadyForExpulsionCalculation";
constexpr int kMostSettlingRounds = 200;

double StepTimeOf(SourceCarriers* step)
{
    double t = 0;
    step->GetSourceTime(&t);
    return t;
}

void StepSpan(SourceCarriers* step, double* top, double* bottom)
{
    double t = 0;
    step->GetSourcePosition(&t, top, bottom);
}

} // namespace

// Handles one rock at a time, since several of the methods called here work on whichever rock is
// active. With no source rocks the loop is skipped and the result is 1.
int Section::MakeSourceRocksReadyForExpulsionCalculation()
{
    const int rocks = NumberOfSourceRocks();
    for (int s = 0; s < rocks; s++) {
        if (ActivateSourceRock(s) != 1) return RETURNZERO(kReadyPlace, "Activate Source", 0);
        // The node count of step 0 is used for every step of the rock, so all its steps must have
        // the same number of nodes.
        const int n = sourceGrids_[s][0]->GetNumberOfGridNodes();
        std::vector<double> porosityFirst(n), porosityEnd(n);
        double reference = 0, second = 0;
        int first = 0, end = 0;
        SourceSimulationTimespan(&reference, &second, &first, &end);
        // Some steps must lie before the window, because the freeze spreads its lost thickness
        // over them along a line in time that ends at step 0.
        if (first <= 3) return RETURNZERO(kReadyPlace, "Too Close to surface", first);
        // Saves the geometry before the first deformation. This is done once, outside the rounds,
        // so that every round can start again from the same undeformed positions and porosities.
        for (int t = 0; t < sourceGridCounts_[s]; t++) sourceGrids_[s][t]->SetLastZtoZAndLastTopAndBottomToTopAndBottom();
        if (!FreezeTheWaterPorosityInTheExpulsionTimeDomain(s, first, end, n, porosityFirst.data(), porosityEnd.data()))
            return RETURNZERO(kReadyPlace, "Freez Por 1", 0);
        // The porosityFirst buffer is reused here as the growth output. After this call it holds
        // thickness changes, not porosities, and the next freeze fills it again.
        if (!ExpandTheSourceRockAccordingToExpulsion(s, first, end, porosityFirst.data()))
            return RETURNZERO(kReadyPlace, "Expand 1", 0);
        const double kMatrix = sourceFormations_[s]->FormationGrainConductivity();
        const double r = DefaultRetentionFraction();
        double previous = 0;
        for (int round = 0;; round++) {
            // Rounds 0 to 199 may run; reaching round 200 means the ratios have not settled, and
            // that is a failure, not an accepted result.
            if (round == kMostSettlingRounds) return RETURNZERO(kReadyPlace, "settle the expulsion window", 200);
            for (int t = 0; t < sourceGridCounts_[s]; t++) {
                SourceCarriers* step = sourceGrids_[s][t];
                // Uses the positions and ratios left by the previous deformation and round.
                // Temperature depends on the ratios and the ratios on temperature, which is why
                // the two are repeated.
                step->CalculateTemperatureSteadyState(HeatFluxAt(StepTimeOf(step)), kMatrix,
                                                      sourceProperties_[s]->GetKerogenProperties());
            }
            double error = 0;
            for (int j = 0; j < n; j++) {
                Kinetics* kinetics = sourceProperties_[s]->KinParForGridCell(j);
                if (!kinetics) return RETURNZERO(kReadyPlace, "Get Kin Par", 0);
                // Every round runs the kinetics again from the start of the rock's history,
                // because a changed temperature at an early step alters all later ratios.
                kinetics->InitNewCalculations();
                double hi = 0, toc = 0, third = 0, trRef = 0;
                referenceScreening_[s]->GetReferenceScreeningdataAt(j, &hi, &toc, &third, &trRef);
                // Works back from the reference values to the initial hydrogen index and TOC.
                // Those two stay fixed for the node while the later steps are derived from them
                // and the ratio.
                const double hio = GetHIo(hi, trRef, r);
                const double toco = GetTOCo(hio, toc, trRef, r);
                sourceGrids_[s][0]->LoadGridZ2(j, hio, toco, r);
                // Kept for GetTrueMassTransferRate, which reads it as x0. An initial index of 600
                // gives 0.5.
                referenceScreening_[s]->LoadTheInitialMassFractionReactiveKerogen(j, hio / 1200);
                for (int t = 1; t < sourceGridCounts_[s]; t++) {
                    SourceCarriers* before = sourceGrids_[s][t - 1];
                    SourceCarriers* step = sourceGrids_[s][t];
                    double tr = kinetics->GetTransformationRatio(), rate = kinetics->GetGenerationRate();
                    kinetics->CalculateNewTr2(StepTimeOf(before), StepTimeOf(step), before->GetTemperature(j),
                                              step->GetTemperature(j), &tr, &rate);
                    // Must be taken before SetTrAndRate overwrites the ratio of the previous
                    // round, or the error would be zero. It is the largest change over all nodes
                    // and steps: 0.412 becoming 0.415 at one node makes it at least 0.003.
                    error = std::max(error, std::fabs(step->GetTransformationRatio(j) - tr));
                    step->SetTrAndRate(j, tr, rate);
                    step->LoadGridZ2(j, GetHIatTr(hio, tr, r), GetTOCatTr(hio, toco, tr, r), r);
                }
            }
            // Puts back the positions, porosities, top and bottom saved before the rounds. Without
            // this the thinning and the widening would add up from round to round.
            for (int t = 0; t < sourceGridCounts_[s]; t++) sourceGrids_[s][t]->SetZtoLastZAndTopAndBottomToLastTopAndBottom();
            if (ActivateSourceRock(s) != 1) return RETURNZERO(kReadyPlace, "Activate Source 2", 0);
            // The window is asked for again once the new ratios are stored, so first and end may
            // differ from those of the round before and must pass the same depth check.
            SourceSimulationTimespan(&reference, &second, &first, &end);
            if (first <= 3) return RETURNZERO(kReadyPlace, "Too Close to surface 2", first);
            if (!FreezeTheWaterPorosityInTheExpulsionTimeDomain(s, first, end, n, porosityFirst.data(), porosityEnd.data()))
                return RETURNZERO(kReadyPlace, "Freez Por 2", 0);
            if (!ExpandTheSourceRockAccordingToExpulsion(s, first, end, porosityFirst.data()))
                return RETURNZERO(kReadyPlace, "Expand 2", 0);
            if (!CalculateOverburdenStressInSource()) return RETURNZERO(kReadyPlace, "calc Overburden stress", 0);
            SendCharMessage("ErrorMeasure: ");
            SendValueMessage(error);
            SendCharMessage("#");
            // Stops when the largest change is at most 1e-8, or when it differs from the last one
            // by less than 1e-9, which ends a run that no longer improves. In the first round
            // previous is 0, so the first test alone decides.
            if (!(error > 1e-8 && std::fabs(error - previous) >= 1e-9)) break;
            previous = error;
        }
        CalculatePseudoMasstransferRateAndRelVel(s, first, end, n);
        // Works on the active rock, which is still s here, and needs the temperatures and ratios
        // exactly as the last round stored them.
        InitializeKineticsVectorsForExpulsionSimulationForActiveSourceRock();
    }
    return 1;
}

// Gives every step of the window the same cell thickness and, node by node, the same porosity,
// both weighted two to one towards the last step. Returns 0 for an empty or out-of-range window,
// or when no line in time can be made. Porosities of both end steps are copied out first, because
// the loop overwrites them.
int Section::FreezeTheWaterPorosityInTheExpulsionTimeDomain(int s, int first, int end, int n, double* porosityFirst,
                                                           double* porosityEnd)
{
    if (first < 0 || end >= sourceGridCounts_[s] || first > end || n < 1) return 0;
    SourceCarriers* stepFirst = sourceGrids_[s][first];
    SourceCarriers* stepEnd = sourceGrids_[s][end];
    double topF = 0, bottomF = 0, topE = 0, bottomE = 0;
    StepSpan(stepFirst, &topF, &bottomF);
    StepSpan(stepEnd, &topE, &bottomE);
    const double hF = bottomF - topF, hE = bottomE - topE;
    for (int j = 0; j < n; j++) {
        porosityFirst[j] = stepFirst->GetWaterPorosity(j);
        porosityEnd[j] = stepEnd->GetWaterPorosity(j);
    }
    // Thicknesses of 30 at the first step and 24 at the last, with 10 nodes, give (30 + 48) / 3 /
    // 10 = 2.6 a cell.
    const double dz = (hF + 2 * hE) / 3 / n;
    for (int t = first; t <= end; t++) {
        SourceCarriers* step = sourceGrids_[s][t];
        double top = 0, bottom = 0;
        StepSpan(step, &top, &bottom);
        for (int j = 0; j < n; j++) {
            step->LoadPosition(j, top + j * dz + dz / 2);
            // Porosities of 0.16 at the first step and 0.10 at the last give (0.20 + 0.16) / 3 =
            // 0.12.
            step->SetWaterPorosity(j, (2 * porosityEnd[j] + porosityFirst[j]) / 3);
        }
        step->PositionSource(StepTimeOf(step), top, top + n * dz);
    }
    // The steps before the window take up what step `first` lost, more the nearer they are.
    const double lost = hF - n * dz;
    double slope = 0, intercept = 0;
    // The line runs from the full loss at step first to zero at step 0, so the oldest step keeps
    // its thickness.
    if (!getlinfunc(StepTimeOf(stepFirst), lost, StepTimeOf(sourceGrids_[s][0]), 0, &slope, &intercept)) return 0;
    for (int t = 0; t < first; t++) {
        SourceCarriers* step = sourceGrids_[s][t];
        const double q = (slope * StepTimeOf(step) + intercept) / n;
        // Measured before the nodes move, so that the porosity change below refers to the old
        // cell. A single node has no spacing, and its porosity is left alone.
        const double cell = n > 1 ? step->GetGridPos(1) - step->GetGridPos(0) : 0;
        for (int j = 0; j < n; j++) {
            // The top stays fixed and each cell loses q, so node j rises by the j whole cells
            // above it and half its own: with q = 0.1, node 2 rises by 0.25.
            step->LoadPosition(j, step->GetGridPos(j) - (j + 0.5) * q);
            // The porosity falls by the share of the cell that was lost: q = 0.1 from a cell of
            // 2.5 takes off 0.04.
            if (cell != 0) step->SetWaterPorosity(j, step->GetWaterPorosity(j) - q / cell);
        }
        double top = 0, bottom = 0;
        StepSpan(step, &top, &bottom);
        step->PositionSource(StepTimeOf(step), top, bottom - n * q);
    }
    return 1;
}

// Turns TOC into mass and volume fractions of kerogen at the step's present ratios, then stores
// them with the density. It reads position, temperature and porosity, so it has to run again
// whenever these change. Returns 0 if a node has no kerogen.
int Section::KerogenPropertiesOfStep(int s, int t)
{
    SourceCarriers* step = sourceGrids_[s][t];
    Formation* rock = sourceFormations_[s];
    const double time = StepTimeOf(step);
    for (int j = 0; j < step->GetNumberOfGridNodes(); j++) {
        KerogenProperty* kerogen = sourceProperties_[s]->KerPropForGridCell(j);
        if (!kerogen) return 0;
        double density = 0, b1 = 0, b2 = 0, s1 = 0, s2 = 0, carbon = 0, e = 0, a = 0;
        kerogen->GetValuesAtTr(step->GetTransformationRatio(j), &density, &b1, &b2, &s1, &s2, &carbon, &e, &a);
        const double c = carbon / 100;
        const double z = step->GetGridPos(j), temperature = step->GetTemperature(j);
        const double phi = step->GetWaterPorosity(j);
        const double rhoW = WaterDensityPT(temperature, GetWaterPressure(time, z));
        const double stress = GetOverBurdenStressFromFormationGrid(time, z);
        const double rhoG = global_->GetGrainDensity(rock->FormationGrainDensity(), rock->FormationGrainThermalExpansivity(),
                                                     rock->FormationGrainCompressibility(), stress, temperature);
        double position = 0, hi = 0, toc = 0, retention = 0;
        step->GetGridZ1(j, &position, &hi, &toc, &retention);
        // A TOC of 4 with 80 percent carbon in the kerogen gives 4 / 0.8 / 100 = 0.05 as the
        // kerogen mass fraction.
        const double w = toc / c / 100;
        // Solves for the water mass per unit rock mass at which water fills exactly phi of the
        // volume. With w = 0.05 and densities of 1 for water, 2.5 for grains and 1.25 for kerogen,
        // phi = 0.1 gives mw = 0.0447 and a volume of 0.4468, of which water is a tenth.
        const double mw = rhoW * phi * (w - 1 - rhoG * w / density) / (phi * (rhoG - rhoW) - rhoG);
        const double volume = mw / rhoW + w / density + (1 - w - mw) / rhoG;
        // The last argument is the density of the whole mixture, pore water included, since volume
        // is that of a unit mass. The overburden stress is built from it.
        step->SetKerogenProperties(j, w, density, (w / density) / volume, 1 / volume);
    }
    return 1;
}

// Widens the cells by the kerogen fraction they have yet to lose before the last step. Growth
// receives n values and may be any scratch buffer, as its old contents are overwritten.
int Section::ExpandTheSourceRockAccordingToExpulsion(int s, int first, int end, double* growth)
{
    const int n = sourceGrids_[s][0]->GetNumberOfGridNodes();
    if (!KerogenPropertiesOfStep(s, end)) return 0;
    std::vector<double> vEnd(n);
    for (int j = 0; j < n; j++) vEnd[j] = sourceGrids_[s][end]->GetVolumeFractionKerogen(j);
    // All fractions are computed before any node moves, because they depend on the stress and
    // pressure at the node's depth.
    for (int t = end - 1; t >= 0; t--)
        if (!KerogenPropertiesOfStep(s, t)) return 0;
    // With no step strictly inside the window the steps before it take no growth.
    std::fill(growth, growth + n, 0.0);
    for (int t = end - 1; t >= first + 1; t--) {
        SourceCarriers* step = sourceGrids_[s][t];
        double top = 0, bottom = 0;
        StepSpan(step, &top, &bottom);
        double running = top, last = 0;
        for (int j = 0; j < n; j++) {
            // A node sits at the middle of its cell, so twice its distance from the cell's top is
            // the thickness.
            const double c = 2 * (step->GetGridPos(j) - running);
            // A cell of 2 with kerogen fractions of 0.10 now and 0.04 at the last step becomes 2 *
            // 1.06 = 2.12.
            const double d = c * (1 + step->GetVolumeFractionKerogen(j) - vEnd[j]);
            step->LoadPosition(j, running + d / 2);
            running += d;
            // Shifts the deeper nodes by the same growth, so that the thickness read from the next
            // node is still its old one.
            for (int k = j + 1; k < n; k++) step->LoadPosition(k, step->GetGridPos(k) + d - c);
            // The step just after the first sets the growth that the first step and all older ones
            // take over.
            if (t == first + 1) growth[j] = d - c;
            last = d;
        }
        step->PositionSource(StepTimeOf(step), top, step->GetGridPos(n - 1) + last / 2);
    }
    double total = 0;
    for (int j = 0; j < n; j++) total += growth[j];
    for (int t = first; t >= 0; t--) {
        SourceCarriers* step = sourceGrids_[s][t];
        for (int j = 0; j < n; j++) {
            step->LoadPosition(j, step->GetGridPos(j) + growth[j] / 2);
            for (int k = j + 1; k < n; k++) step->LoadPosition(k, step->GetGridPos(k) + growth[j]);
        }
        double top = 0, bottom = 0;
        StepSpan(step, &top, &bottom);
        step->PositionSource(StepTimeOf(step), top, bottom + total);
    }
    return 1;
}

// Starts from the formation grid's stress at the source top and adds the weight of each stretch
// down to the next node, using that node's own density. KerogenPropertiesOfStep must have filled
// the densities. Returns 0 if no rock is active.
int Section::CalculateOverburdenStressInSource()
{
    const int a = Active();
    if (a < 0) return 0;
    const double g = GravityMperSecperSec();
    for (int t = 0; t < sourceGridCounts_[a]; t++) {
        SourceCarriers* step = sourceGrids_[a][t];
        double top = 0, bottom = 0;
        StepSpan(step, &top, &bottom);
        double stress = GetOverBurdenStressFromFormationGrid(StepTimeOf(step), top), depth = top;
        for (int j = 0; j < step->GetNumberOfGridNodes(); j++) {
            stress += step->GetRockMatrixDensity(j) * 0.1 * (0.1 * g) * (step->GetGridPos(j) - depth);
            step->SetOverBurdenStress(j, stress);
            depth = step->GetGridPos(j);
        }
    }
    return 1;
}

// Takes the thinning of a cell between two steps as its mass-transfer rate, and sums the rates
// away from a split node as relative velocity. Both are then scaled by their maximum.
void Section::CalculatePseudoMasstransferRateAndRelVel(int s, int first, int end, int n)
{
    for (int t = first + 1; t <= end; t++) {
        SourceCarriers* a = sourceGrids_[s][t - 1];
        SourceCarriers* b = sourceGrids_[s][t];
        double topA = 0, bottomA = 0, topB = 0, bottomB = 0;
        StepSpan(a, &topA, &bottomA);
        StepSpan(b, &topB, &bottomB);
        // A step whose top is no deeper than the one before is passed over, and its rates stay as
        // they were.
        if (!(topB > topA)) continue;
        // Times count down towards the present, so the older step minus the younger is positive.
        const double dt = StepTimeOf(a) - StepTimeOf(b);
        double runA = topA, runB = topB;
        for (int j = 0; j < n; j++) {
            const double hA = 2 * (a->GetGridPos(j) - runA), hB = 2 * (b->GetGridPos(j) - runB);
            // A cell going from 2.12 to 2.10 over 0.5 gives 0.04. A cell that thickens gives 0,
            // not a negative rate.
            b->SetMassTransferRate(j, std::max(0.0, (hA - hB) / dt));
            runA += hA;
            runB += hB;
        }
    }
    bool logged = false;
    auto noTransfer = [&logged]() {
        if (!logged) SendCharMessage("No mass transfer in the expulsion window#");
        logged = true;
    };
    double low = 0, high = 0;
    GetMinMaxValuesSource(SourceRangeMassTransferRate, &low, &high);
    if (high != 0) {
        for (int t = first + 1; t <= end; t++)
            for (int j = 0; j < n; j++)
                sourceGrids_[s][t]->SetMassTransferRate(j, sourceGrids_[s][t]->GetMassTransferRate(j) / high);
    } else {
        noTransfer();
    }
    for (int t = first + 1; t <= end; t++) {
        SourceCarriers* step = sourceGrids_[s][t];
        double sum = 0;
        for (int j = 0; j < n; j++) sum += step->GetMassTransferRate(j);
        int split = 0;
        // Finds the first node at which the running sum reaches half the total. Rates of 1, 2, 3,
        // 4 give split = 2, as 1 + 2 + 3 passes 5. Rates of zero throughout give split = 0.
        for (double running = 0; split < n; split++) {
            running += step->GetMassTransferRate(split);
            if (running >= sum / 2) break;
        }
        split = std::min(split, n - 1);
        double up = 0;
        // For rates 1, 2, 3, 4 the sums upwards are 3, 5, 6 at nodes 2, 1, 0, and node 3 gets 4
        // below. They carry no sign for direction.
        for (int j = split; j >= 0; j--) {
            up += step->GetMassTransferRate(j);
            step->SetRelativeVelocity(j, up);
        }
        // Below the split node (node 0 too) the running sums go down from the next node.
        double down = 0;
        for (int j = split + 1; j < n; j++) {
            down += step->GetMassTransferRate(j);
            step->SetRelativeVelocity(j, down);
        }
    }
    GetMinMaxValuesSource(SourceRangeRelativeVelocity, &low, &high);
    if (high != 0) {
        for (int t = first + 1; t <= end; t++)
            for (int j = 0; j < n; j++)
                sourceGrids_[s][t]->SetRelativeVelocity(j, sourceGrids_[s][t]->GetRelativeVelocity(j) / high);
    } else {
        noTransfer();
    }
}

// Replays the kinetics of the active rock up to the step after the window's first and leaves them
// standing there. The replay is also checked against the stored ratios.
int Section::InitializeKineticsVectorsForExpulsionSimulationForActiveSourceRock()
{
    constexpr const char* place = "Section::InitializeKineticsVectorsForExpulsionSimulationForActiveSourceRock";
    const int a = Active();
    if (a < 0 || !sourceProperties_[a]) return RETURNZERO(place, "Get Kin Par", 0);
    const int n = sourceGrids_[a][0]->GetNumberOfGridNodes();
    for (int j = 0; j < n; j++) {
        Kinetics* k = sourceProperties_[a]->KinParForGridCell(j);
        if (!k) return RETURNZERO(place, "Get Kin Par", 0);
        k->InitNewCalculations();
    }
    double reference = 0, second = 0;
    int first = 0, end = 0;
    GetExpulsionTimeSpan(&reference, &second, &first, &end);
    const double r = DefaultRetentionFraction();
    double sum = 0;
    int started = 0;
    // The count test stops the replay at the last stored step when the window starts there.
    for (int t = 1; t <= first + 1 && t < sourceGridCounts_[a]; t++) {
        SourceCarriers* before = sourceGrids_[a][t - 1];
        SourceCarriers* step = sourceGrids_[a][t];
        for (int j = 0; j < n; j++) {
            Kinetics* k = sourceProperties_[a]->KinParForGridCell(j);
            double tr = k->GetTransformationRatio(), rate = k->GetGenerationRate();
            k->CalculateNewTr2(StepTimeOf(before), StepTimeOf(step), before->GetTemperature(j), step->GetTemperature(j),
                               &tr, &rate);
            sum += std::fabs(tr - step->GetTransformationRatio(j));
            double hi = 0, toc = 0, third = 0, trRef = 0;
            referenceScreening_[a]->GetReferenceScreeningdataAt(j, &hi, &toc, &third, &trRef);
            const double hio = GetHIo(hi, trRef, r);
            // An early start at or before the first step is reported but does not fail the call.
            // Starts at step first + 1 are counted, at most one a node.
            if (HasExpulsionStarted(hio, tr, r)) {
                if (t <= first)
                    SendCharMessage("Too early for expulsion !!!!#");
                else
                    started++;
            }
        }
    }
    // The limit is so small that in practice the replay must give the stored ratios exactly.
    // Temperatures, step times or ratios changed after the last settling round would make it fail.
    if (sum > 1e-32) return RETURNZERO(place, "Get suf. Prec.", static_cast<long>(sum));
    if (started == 0) {
        SendCharMessage("Expulsion not started  !!!!");
    } else {
        SendCharMessage("Expulsion started in ");
        SendValueMessage(started);
        SendCharMessage(" cells of ");
        SendValueMessage(n);
        SendCharMessage("  #");
    }
    return 1;
}
