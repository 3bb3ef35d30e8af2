// Petroleum generation in the source rocks: every node's initial hydrogen index and TOC
// from the present-day screening data, its kinetics through every stored step, and the
// hydrogen index and TOC of every step; a step across which some node's transformation
// ratio changes by more than the limit is split half way in time, and the whole is done
// again until no step exceeds it (at most 20,000 steps a source rock).
#include "basin/section/Section.h"

#include "basin/data/FluidCorrelations.h"
#include "basin/data/SourceRockData.h"
#include "basin/kinetics/Kinetics.h"
#include "basin/source/SourceCarriers.h"
#include "foundation/platform/PlatformUtilities.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <memory>
#include <new>
#include <vector>

// Refines the stored time steps until the kinetics advance in small enough pieces. A pass runs all
// nodes of a rock through all its steps and marks in flags the steps with too large a change; the
// caller then inserts an interpolated step before each marked one and runs the pass again from the
// start. The flags array is shared between the two and must hold kSectionSourceSteps entries,
// since the pass clears that many. An inserted step has no ratios, hydrogen index or TOC of its
// own until the following pass fills them.
int Section::GenerationPass(int s, SourceRockData* screening, double maximumDeltaTr, uint8_t* flags)
{
    const double r = DefaultRetentionFraction();
    const int steps = sourceGridCounts_[s];
    SourceCarriers* first = sourceGrids_[s][0];
    SourceCarriers* present = sourceGrids_[s][steps - 1];
    std::fill(flags, flags + kSectionSourceSteps, 0);
    for (int j = 0; j < first->GetNumberOfGridNodes(); j++) {
        Kinetics* kinetics = sourceProperties_[s] ? sourceProperties_[s]->KinParForGridCell(j) : nullptr;
        if (!kinetics) return 0;
        kinetics->InitNewCalculations();
        double hi = 0, toc = 0, third = 0, trRef = 0;
        // Looks up the screening data at the node's depth in the youngest step, as the
        // measurements belong to present-day depths.
        screening->GetValuesAtPosition(present->GetGridPos(j), &hi, &toc, &third, &trRef);
        referenceScreening_[s]->LoadReferenceScreeningdataAt(j, hi, toc, third, trRef);
        const double hio = GetHIo(hi, trRef, r);
        const double toco = GetTOCo(hio, toc, trRef, r);
        first->LoadGridZ2(j, hio, toco, r);
        // The kinetics carry their state from step to step, so the steps must be taken in order,
        // oldest first. Flag 0 stays clear, because a flag stands for the interval ending at its
        // step.
        for (int t = 1; t < steps; t++) {
            SourceCarriers* before = sourceGrids_[s][t - 1];
            SourceCarriers* step = sourceGrids_[s][t];
            double t0 = 0, t1 = 0;
            before->GetSourceTime(&t0);
            step->GetSourceTime(&t1);
            double tr = kinetics->GetTransformationRatio(), rate = kinetics->GetGenerationRate();
            kinetics->CalculateNewTr2(t0, t1, before->GetTemperature(j), step->GetTemperature(j), &tr, &rate);
            // Steps within the time tolerance of each other are one time: not split further.
            if (kinetics->GetDeltaTr() > maximumDeltaTr && t0 - t1 > 2 * timeTolerance_) flags[t] = 1;
            step->SetTrAndRate(j, tr, rate);
            step->LoadGridZ2(j, GetHIatTr(hio, tr, r), GetTOCatTr(hio, toco, tr, r), r);
        }
    }
    return 1;
}

// Returns 0 at the first rock that fails; rocks before it keep their finished results. Refinement
// ends because halved intervals reach the time tolerance or the table reaches its limit.
int Section::CalculateGeneration(double maximumDeltaTr)
{
    std::vector<uint8_t> flags(kSectionSourceSteps);
    char name[kFormationNameSize];
    for (int s = 0; s < sourceRockCount_; s++) {
        if (!sourceFormations_[s] || sourceGridCounts_[s] < 1) return 0;
        sourceFormations_[s]->GetFormationName(name);
        // The screening data is matched by formation name, so a source formation without a data
        // set under its name fails here.
        SourceRockData* screening = screening_->GetDataSet(name);
        if (!screening) return 0;
        const int n = sourceGrids_[s][0]->GetNumberOfGridNodes();
        int ok = 0;
        // The old record goes first because the node count may have changed, and the next line
        // replaces the pointer at once.
        delete referenceScreening_[s];
        referenceScreening_[s] = new (std::nothrow) ReferenceScreeningdata(n, &ok);
        if (!referenceScreening_[s] || !ok) return 0;
        for (;;) {
            if (!GenerationPass(s, screening, maximumDeltaTr, flags.data())) return 0;
            const int steps = sourceGridCounts_[s];
            int k = 0;
            // Each marked step needs one new step, so k is also the number of entries the table
            // grows by.
            for (int t = 1; t < steps; t++) k += flags[t];
            if (k == 0) break;
            if (steps + k > kSectionSourceSteps)
                return RETURNZERO("Too many source rock times required to meet delta Tr criteria", 0);
            // Every new step is made before any moves, so that a failure leaves the table whole.
            std::vector<std::unique_ptr<SourceCarriers>> made;
            for (int t = 1; t < steps; t++) {
                if (!flags[t]) continue;
                double t0 = 0, t1 = 0;
                sourceGrids_[s][t - 1]->GetSourceTime(&t0);
                sourceGrids_[s][t]->GetSourceTime(&t1);
                made.emplace_back(CreateNewSourceBetweenSources(0.5 * (t0 + t1), sourceGrids_[s][t - 1], sourceGrids_[s][t]));
                if (!made.back()) return 0;
            }
            // From the youngest down, each stored step moves up by the new steps before it.
            int shift = k;
            // Working from the end avoids overwriting steps that have not moved yet. With 4 steps
            // and flags at 1 and 3, step 3 goes to 5 and made[1] to 4, step 2 goes to 3, then step
            // 1 goes to 2 and made[0] to 1.
            for (int t = steps - 1; t >= 1; t--) {
                sourceGrids_[s][t + shift] = sourceGrids_[s][t];
                if (flags[t]) {
                    shift--;
                    // The new steps were made in rising order of t, so the lowered shift is also
                    // the index of the one that belongs here. Release hands its ownership to the
                    // table.
                    sourceGrids_[s][t + shift] = made[shift].release();
                }
            }
            sourceGridCounts_[s] = steps + k;
        }
    }
    return 1;
}

// Builds a step at the given time by interpolating linearly between its two neighbours. The caller
// owns the result. Null comes back if a neighbour is missing, the node counts differ or memory
// runs out.
SourceCarriers* Section::CreateNewSourceBetweenSources(double time, SourceCarriers* earlier, SourceCarriers* later)
{
    if (!earlier || !later) return nullptr;
    const int n = earlier->GetNumberOfGridNodes();
    int aboveE = 0, belowE = 0, aboveL = 0, belowL = 0;
    earlier->CarrierGetNumberOfGridNodes(&aboveE, &belowE);
    later->CarrierGetNumberOfGridNodes(&aboveL, &belowL);
    if (n != later->GetNumberOfGridNodes() || aboveE != aboveL || belowE != belowL) return nullptr;
    int ok = 0;
    auto step = std::make_unique<SourceCarriers>(n, &ok);
    if (!ok) return nullptr;
    double te = 0, topE = 0, bottomE = 0, tl = 0, topL = 0, bottomL = 0;
    earlier->GetSourcePosition(&te, &topE, &bottomE);
    later->GetSourcePosition(&tl, &topL, &bottomL);
    auto between = [te, tl, time](double e, double l) { return YofX(te, e, tl, l, time); };
    step->PositionSource(time, between(topE, topL), between(bottomE, bottomL));
    // Both carrier thicknesses are set to 10, not interpolated from the neighbours.
    step->SetCarrierThicknesses(10, 10);
    for (int j = 0; j < n; j++) {
        step->LoadPosition(j, between(earlier->GetGridPos(j), later->GetGridPos(j)));
        step->LoadTemperature(j, between(earlier->GetTemperature(j), later->GetTemperature(j)));
        step->SetWaterPorosity(j, between(earlier->GetWaterPorosity(j), later->GetWaterPorosity(j)));
    }
    step->SetTemperatureAtTopOfSource(between(earlier->GetTemperatureAtTopOfSource(), later->GetTemperatureAtTopOfSource()));
    // Carriers of the same node counts, interpolated node by node; their fluids the later step's.
    auto carrier = [&](int count, double* (SourceCarriers::*z)(int*), double (SourceCarriers::*temperature)(int) const,
                       double (SourceCarriers::*pressure)(int) const, bool top) {
        if (count < 1) return true;
        int unused = 0;
        const double* ze = (earlier->*z)(&unused);
        const double* zl = (later->*z)(&unused);
        std::vector<double> positions(count), temperatures(count), pressures(count);
        for (int i = 0; i < count; i++) {
            positions[i] = between(ze[i], zl[i]);
            temperatures[i] = between((earlier->*temperature)(i), (later->*temperature)(i));
            pressures[i] = between((earlier->*pressure)(i), (later->*pressure)(i));
        }
        return top ? step->BuildTopCarrier(positions.data(), count, temperatures.data(), pressures.data()) == 1
                   : step->BuildBottomCarrier(positions.data(), count, temperatures.data(), pressures.data()) == 1;
    };
    double (SourceCarriers::*topTemperature)(int) const = &SourceCarriers::TopCarrierGetTemperature;
    double (SourceCarriers::*topPressure)(int) const = &SourceCarriers::TopCarrierGetWaterPressure;
    double (SourceCarriers::*bottomTemperature)(int) const = &SourceCarriers::BotCarrierGetTemperature;
    double (SourceCarriers::*bottomPressure)(int) const = &SourceCarriers::BottomCarrierGetWaterPressure;
    if (!carrier(aboveE, &SourceCarriers::GetTopCarrierZ, topTemperature, topPressure, true) ||
        !carrier(belowE, &SourceCarriers::GetBotCarrierZ, bottomTemperature, bottomPressure, false))
        return nullptr;
    // Has to follow the building of the carriers, because the copy covers only nodes that exist in
    // both steps. Before it they hold the builder's default fluids.
    step->CopyCarrierFluidsFrom(*later);
    return step.release();
}
