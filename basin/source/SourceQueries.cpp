// The source-rock query interface of a section: counts, the expulsion span, the layer and
// its nodes at a time in the caller's time reference and numbering, the carrier grids from
// expulsion on, the moving of a stored step by the caller, and the ranges over all steps.
// Every counted call goes through Handshake_Counter first.
#include "basin/section/Section.h"

#include "basin/data/FluidCorrelations.h"
#include "basin/kinetics/KerogenTables.h"
#include "basin/source/SourceCarriers.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

int Section::NumberOfSourceRocks()
{
    Handshake_Counter("NumberOfSourceRocks", 0, 0);
    return sourceRockCount_;
}

int Section::NumberOfSourceRockTimes()
{
    Handshake_Counter("NumberOfSourceRockTimes", 0, 0);
    // -1 tells the caller that no source rock is active, which keeps it apart from an active one
    // with 0 stored steps.
    return Active() < 0 ? -1 : sourceGridCounts_[Active()];
}

int Section::SourceNumberOfInitialZgridPoints()
{
    Handshake_Counter("SourceNumberOfInitialZgridPoints", 0, 0);
    const int a = Active();
    // The node count is read from the oldest stored index, 0, so at least one step must exist. The
    // tests short-circuit in this order because a negative index may not reach either array.
    return a < 0 || sourceGridCounts_[a] < 1 ? -1 : sourceGrids_[a][0]->GetNumberOfGridNodes();
}

void Section::SourceSimulationTimespan(double* referenceTime, double* second, int* start, int* last)
{
    Handshake_Counter("SourceSimulationTimespan", 0, 0);
    GetExpulsionTimeSpan(referenceTime, second, start, last);
}

double Section::SourceGetTimePosOfGrid(int step)
{
    Handshake_Counter("SourceGetTimePosOfGrid", step, 0);
    SourceCarriers* grid = GetStoredStep(Active(), step);
    if (!grid) return UNDEFINED_VALUE;
    double t = 0, external = 0;
    grid->GetSourceTime(&t);
    // Stored steps hold their time in the internal reference, so it is translated before it goes
    // back to the caller. The null argument skips the step number, which is not needed here.
    TranslateSourceTimeAndIndexToExternal(step, t, nullptr, &external);
    return external;
}

double Section::TheSourcePosition(double time, FormationMnemonics kind)
{
    Handshake_Counter("TheSourcePositionDFP", time, 0);
    int lower = 0, upper = 0;
    double lowerTime = 0, upperTime = 0, internal = 0;
    // The result has three cases: 0 means no step matches the time, 1 means a single step at lower
    // answers it, and anything else means the time lies between the steps lower and upper. The
    // other time-based methods here read it the same way.
    const int found = TranslateTimeToGridIndices(time, &lower, &upper, &lowerTime, &upperTime, &internal);
    if (!found) {
        SendCharMessage("No hit with this time: ", time);
        SendCharMessage("  #");
        return UNDEFINED_VALUE;
    }
    // This test comes after the lookup, so a time without a hit is reported even when the kind is
    // neither top nor base.
    if (kind != TopOfLayer && kind != BaseOfLayer) return UNDEFINED_VALUE;
    auto edge = [this, kind](int k) {
        double t = 0, top = 0, bottom = 0;
        sourceGrids_[Active()][k]->GetSourcePosition(&t, &top, &bottom);
        return kind == TopOfLayer ? top : bottom;
    };
    if (found == 1) return edge(lower);
    // Interpolation uses the internal time, since lowerTime and upperTime are in that reference
    // too. Passing the caller's own time would mix two references.
    return YofX(lowerTime, edge(lower), upperTime, edge(upper), internal);
}

double Section::TheSourcePosition(int step, FormationMnemonics kind)
{
    Handshake_Counter("TheSourcePositionI", step, 0);
    SourceCarriers* grid = GetStoredStep(Active(), step);
    // A missing step or another kind gives 0 here, whereas the overload taking a time gives
    // UNDEFINED_VALUE. Callers have to test for different values.
    if (!grid || (kind != TopOfLayer && kind != BaseOfLayer)) return 0;
    double t = 0, top = 0, bottom = 0;
    grid->GetSourcePosition(&t, &top, &bottom);
    return kind == TopOfLayer ? top : bottom;
}

double Section::SourceZGridPosition(double time, int node)
{
    Handshake_Counter("SourceZGridPosition", time, node);
    double internal = 0;
    TranslateSourceTimeAndIndexToInternal(0, time, nullptr, &internal);
    // A time younger than every stored step has no step: the undefined value.
    SourceCarriers* grid = GetStoredStep(Active(), TranslateTimeToGridIndex(internal));
    // The node arrives in the caller's numbering and must be translated before the grid is asked.
    // The position is that of one stored step, without interpolation in time.
    return grid ? grid->GetGridPos(TranslateGridNumberingToInternal(node)) : UNDEFINED_VALUE;
}

double Section::CarrierThickness(double time, FormationMnemonics kind)
{
    Handshake_Counter("CarrierThickness", time, 0);
    return kind == Above || kind == Below ? 10 : 0;
}

double Section::SourceInitialTotalReactiveKerogenAsMassFractionOfRockMatrix(int node)
{
    Handshake_Counter("SouInTotReactKeAsMFractOfRMat", node, 0);
    return 0.01;
}

int Section::BuildSectionTopCarrier(const double* offsets, int count)
{
    Handshake_Counter("BuildSectionTopCarrier", count, 0);
    return BuildSectionCarrier(offsets, count, true);
}

int Section::BuildSectionBotCarrier(const double* offsets, int count)
{
    Handshake_Counter("BuildSectionBotCarrier", count, 0);
    return BuildSectionCarrier(offsets, count, false);
}

// Shared by the top and bottom builders; top selects both the edge that is followed and the
// carrier that is built. It returns 1 only when every step from the start of expulsion to the last
// has its carrier. A 0 may come after earlier steps have already received theirs.
int Section::BuildSectionCarrier(const double* offsets, int count, bool top)
{
    const int a = Active();
    // Expulsion never starts (index −1): there is no step to hang the carriers from.
    if (a < 0 || !offsets || count < 1 || expulsionStartIndex_ < 0 || expulsionStartIndex_ >= sourceGridCounts_[a])
        return 0;
    std::vector<double> positions(count), temperatures(count), pressures(count);
    auto edge = [top](SourceCarriers* g) {
        double t = 0, upper = 0, lower = 0;
        g->GetSourcePosition(&t, &upper, &lower);
        return top ? upper : lower;
    };
    // The edge at the start of expulsion is the fixed datum for all later steps, so it is read
    // once before the loop.
    const double reference = edge(sourceGrids_[a][expulsionStartIndex_]);
    for (int t = expulsionStartIndex_; t < sourceGridCounts_[a]; t++) {
        SourceCarriers* grid = sourceGrids_[a][t];
        double time = 0;
        grid->GetSourceTime(&time);
        for (int l = 0; l < count; l++) {
            // Each carrier point moves along with the layer edge and keeps its distance from it.
            // With a reference of 2000, a given value of 1990 and an edge now at 2300, the point
            // lies at 2290. At the first step the difference is zero, so the points equal the
            // given values.
            positions[l] = edge(grid) - reference + offsets[l];
            temperatures[l] = GetTemperature(time, positions[l]);
            pressures[l] = GetWaterPressure(time, positions[l]);
            // One point without a temperature or pressure ends the whole build, before this step's
            // carrier is made from an undefined value.
            if (temperatures[l] == UNDEFINED_VALUE || pressures[l] == UNDEFINED_VALUE) return 0;
        }
        const int built = top ? grid->BuildTopCarrier(positions.data(), count, temperatures.data(), pressures.data())
                              : grid->BuildBottomCarrier(positions.data(), count, temperatures.data(), pressures.data());
        if (!built) return 0;
    }
    return 1;
}

void Section::AdjustSourceGridPosition(double time, const double* positions, const double* saturations,
                                       double newBottom)
{
    Handshake_Counter("AdjustSourceGridPosition", time, 0);
    const int a = Active();
    if (a < 0 || !positions || !saturations) return;
    int lower = 0, upper = 0;
    double lowerTime = 0, upperTime = 0, internal = 0;
    const int found = TranslateTimeToGridIndices(time, &lower, &upper, &lowerTime, &upperTime, &internal);
    if (!found) return;
    const double kMatrix = sourceFormations_[a] ? sourceFormations_[a]->FormationGrainConductivity() : 0;
    const double heatFlow = HeatFluxAt(internal);
    if (found == 1) {
        SourceCarriers* grid = sourceGrids_[a][lower];
        const int n = grid->GetNumberOfGridNodes();
        bool moved = false;
        // The caller's positions run in the opposite direction to the grid's nodes: with n = 5,
        // node 0 is compared with positions[4]. The array must therefore hold at least n values.
        // The tiny tolerance makes practically any difference count as a move.
        for (int j = 0; j < n && !moved; j++) moved = std::fabs(grid->GetGridPos(j) - positions[n - 1 - j]) > 1e-32;
        // Recalculation needs the preceding step as its starting state, so step 0 is left as it is
        // even when its nodes differ.
        if (moved && lower > 0)
            grid->RecalculateAccordingToNewGrid(positions, saturations, newBottom, kMatrix, heatFlow,
                                                sourceProperties_[a], referenceScreening_[a],
                                                sourceGrids_[a][lower - 1]);
        return;
    }
    // Between two steps: a new step of its own, re-gridded and stored after the older one.
    // Without memory or room the stored steps stay as they were and the program goes on.
    SourceCarriers* added = sourceGrids_[a][upper]->BuildAndPopulateNewTimeStep(sourceGrids_[a][upper]);
    if (!added) {
        SendCharMessage("AdjustSourceGridPosition: Out of Memory !#");
        return;
    }
    // The new step gets its own time and edges, interpolated between its two neighbours, before it
    // is re-gridded. The older neighbour then serves as the preceding state.
    added->PositionSource(internal, TheSourcePositionAt(a, lower, upper, internal, true),
                          TheSourcePositionAt(a, lower, upper, internal, false));
    added->RecalculateAccordingToNewGrid(positions, saturations, newBottom, kMatrix, heatFlow, sourceProperties_[a],
                                         referenceScreening_[a], sourceGrids_[a][lower]);
    // A successful insert puts the pointer among the stored steps, so it must not be deleted here
    // afterwards. On 0 it was not stored and is still ours to free.
    if (!InsertNewSourceCarrierAfter(lower, added)) {
        delete added;
        SendCharMessage("AdjustSourceGridPosition: Too Many Timesteps ! !#");
    }
}

int Section::InsertNewSourceCarrierAfter(int step, SourceCarriers* added)
{
    const int a = Active();
    if (a < 0 || !added || step < 0 || step >= sourceGridCounts_[a]) return 0;
    // The shift below writes at the index equal to the current count, so one slot has to be free
    // beforehand.
    if (sourceGridCounts_[a] >= kSectionSourceSteps) return 0;
    // Copying runs from the end downwards so that no pointer is overwritten before it has moved.
    // With 5 steps and step = 1, indices 4, 3 and 2 go to 5, 4 and 3, and the new step takes index
    // 2.
    for (int t = sourceGridCounts_[a]; t > step + 1; t--) sourceGrids_[a][t] = sourceGrids_[a][t - 1];
    sourceGrids_[a][step + 1] = added;
    sourceGridCounts_[a]++;
    lastStepIndex_ = sourceGridCounts_[a] - 1;
    // The steps moved: the cached translation no longer names them.
    lastSourceTime_ = -1e32;
    return 1;
}

double Section::SourceRateOfMassTransfer(double time, int node)
{
    // The rate is read from both neighbouring steps at the same internal node, so the numbering is
    // translated once up front.
    const int internalNode = TranslateGridNumberingToInternal(node);
    int lower = 0, upper = 0;
    double lowerTime = 0, upperTime = 0, internal = 0;
    const int found = TranslateTimeToGridIndices(time, &lower, &upper, &lowerTime, &upperTime, &internal);
    if (!found) return UNDEFINED_VALUE;
    const int a = Active();
    const double rateLower = sourceGrids_[a][lower]->GetMassTransferRate(internalNode);
    if (found == 1) return rateLower;
    return YofX(lowerTime, rateLower, upperTime, sourceGrids_[a][upper]->GetMassTransferRate(internalNode), internal);
}

// Times are handed out as stored, without translation to the caller's reference. Both time
// pointers go straight to the grid, while nodes may be null. On 0 nothing is written.
int Section::GetLifeTimeOfActiveSourceRoc(double* firstTime, double* lastTime, double* nodes) const
{
    const int a = Active();
    if (a < 0 || sourceGridCounts_[a] < 1) return 0;
    sourceGrids_[a][0]->GetSourceTime(firstTime);
    sourceGrids_[a][sourceGridCounts_[a] - 1]->GetSourceTime(lastTime);
    if (nodes) *nodes = sourceGrids_[a][0]->GetNumberOfGridNodes();
    return 1;
}

int Section::GetMaxTopAndBotOfActiveSourceRoc(double* top, double* bottom, double* thickness) const
{
    const int a = Active();
    if (a < 0 || sourceGridCounts_[a] < 1) return 0;
    // The three maxima are tracked independently and may come from different steps. For layers at
    // 1000 to 1100 and later 1500 to 1570, the results are top 1500, bottom 1570 and thickness
    // 100, the last from the earlier step.
    double maxTop = -1e32, maxBottom = -1e32, maxThickness = -1e32;
    for (int k = 0; k < sourceGridCounts_[a]; k++) {
        double t = 0, upper = 0, lower = 0;
        sourceGrids_[a][k]->GetSourcePosition(&t, &upper, &lower);
        maxTop = std::max(maxTop, upper);
        maxBottom = std::max(maxBottom, lower);
        maxThickness = std::max(maxThickness, lower - upper);
    }
    if (top) *top = maxTop;
    if (bottom) *bottom = maxBottom;
    if (thickness) *thickness = maxThickness;
    return 1;
}

// Step and node are used as internal indices with no translation. The conductivity is computed on
// demand from the node's state and the conductivities of water, petroleum, rock grains and
// kerogen.
double Section::GetSourceConductivity(int step, int node) const
{
    const int a = Active();
    SourceCarriers* grid = GetStoredStep(a, step);
    if (!grid || !sourceFormations_[a]) return 0;
    double kKerogen = 0, second = 0, third = 0;
    // Kerogen conductivity depends on the transformation ratio the node has reached in this step.
    // Without kerogen properties for the cell it stays 0.
    if (KerogenProperty* kerogen = sourceProperties_[a] ? sourceProperties_[a]->KerPropForGridCell(node) : nullptr)
        kerogen->GetThermalValuesAtTr(grid->GetTransformationRatio(node), &kKerogen, &second, &third);
    return grid->SourceConductivity(node, WaterConductivity(), PetroleumConductivity(),
                                    sourceFormations_[a]->FormationGrainConductivity(), kKerogen);
}

void Section::GetMinMaxValuesSource(int kind, double* minimum, double* maximum) const
{
    const int a = Active();
    // A rejected call leaves both outputs untouched, so the caller's previous values remain.
    if (a < 0 || kind > SourceRangeTrueMassTransferRate) return;
    // These start values lose to any ordinary value. With no stored steps they are returned as
    // they are, and the minimum above the maximum then marks an empty range.
    double low = 1e32, high = -1e32;
    for (int k = 0; k < sourceGridCounts_[a]; k++) {
        double l = 0, h = 0;
        // This kind goes through a separate call because it also needs the reference screening of
        // the active source rock.
        if (kind == SourceRangeTrueMassTransferRate)
            sourceGrids_[a][k]->GetMinMaxValuesSourceNum2(kind, &l, &h, referenceScreening_[a]);
        else
            sourceGrids_[a][k]->GetMinMaxValuesSource(kind, &l, &h);
        low = std::min(low, l);
        high = std::max(high, h);
    }
    if (minimum) *minimum = low;
    if (maximum) *maximum = high;
}

// Gives the conductivity range over all nodes and steps as if the layer had the grain conductivity
// of the given formation. Only kind 1 is computed; other kinds, no active source rock or a null
// formation yield 0 for both, and the outputs are still written.
void Section::GetMinMaxValuesSource(int kind, double* minimum, double* maximum, Formation* formation) const
{
    double low = 0, high = 0;
    const int a = Active();
    if (kind == 1 && a >= 0 && formation) {
        low = 1e32;
        high = -1e32;
        for (int k = 0; k < sourceGridCounts_[a]; k++) {
            SourceCarriers* grid = sourceGrids_[a][k];
            for (int j = 0; j < grid->GetNumberOfGridNodes(); j++) {
                double kKerogen = 0, second = 0, third = 0;
                if (KerogenProperty* kerogen = sourceProperties_[a] ? sourceProperties_[a]->KerPropForGridCell(j) : nullptr)
                    kerogen->GetThermalValuesAtTr(grid->GetTransformationRatio(j), &kKerogen, &second, &third);
                const double k1 = grid->SourceConductivity(j, WaterConductivity(), PetroleumConductivity(),
                                                           formation->FormationGrainConductivity(), kKerogen);
                low = std::min(low, k1);
                high = std::max(high, k1);
            }
        }
    }
    if (minimum) *minimum = low;
    if (maximum) *maximum = high;
}

// Interpolates one edge of the layer between two stored steps, using the times held in those
// steps, so time must be internal. The indices are not checked here; the caller passes a pair that
// the time lookup has found.
double Section::TheSourcePositionAt(int a, int lower, int upper, double time, bool top) const
{
    double t1 = 0, top1 = 0, bottom1 = 0, t2 = 0, top2 = 0, bottom2 = 0;
    sourceGrids_[a][lower]->GetSourcePosition(&t1, &top1, &bottom1);
    sourceGrids_[a][upper]->GetSourcePosition(&t2, &top2, &bottom2);
    return top ? YofX(t1, top1, t2, top2, time) : YofX(t1, bottom1, t2, bottom2, time);
}
