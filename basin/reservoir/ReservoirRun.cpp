// The reservoir run: one time state of the section's history per call, each listed diffuser
// read from its buffer files, advanced by the solver and written back, the step's loss from
// the petroleum cells logged in "Simlog.sim", then the model moved to the next state with
// its temperatures, pressures and coefficients recomputed. The first step finds the solver's
// sub-step count by doubling it until the mass-balance measure settles (within 0.001, or
// 0.001 over an accuracy factor below 1; an accuracy factor of 1 or more multiplies the
// count found).
//
// The log: its header once (name, grid, petroleum cells, rows, formation colours, cell
// formations, diffusers with their molecular weights, phase fractions, the amount at the
// start, the fold length), then per step its number, age and loss, ended by −1. A model
// destroyed with its log open ends it, so that the log always reads back.
#include "basin/reservoir/ReservoirMan.h"

#include "basin/data/Formation.h"
#include "basin/data/GlobalObjectDataBase.h"
#include "basin/section/Section.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "graphics/color/RGBColMod.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Writes the value's bytes as they lie in memory, so the argument's type alone fixes the width of
// the field in the log. That is why literals and counts are given as int32_t or 0.0: a changed
// type would shift everything a reader finds after it.
template <typename T>
bool Put(FILE* file, const T& value)
{
    return std::fwrite(&value, sizeof value, 1, file) == 1;
}

// Highest count the doubling search may try. Counts start at 2 and double, so 2048 is still solved
// and 4096 is refused.
constexpr int kFirstStepMaximumSubSteps = 2048;
// Limit after the accuracy factor has been applied: 2048 with a factor of 2 gives 4096 and is
// accepted, with a factor of 3 it gives 6144 and is refused.
constexpr int kAccurateMaximumSubSteps = 4096;

} // namespace

// Sums porosity × concentration × cell area over the petroleum cells alone, for the diffuser now
// in the grid. Water cells do not count, so what diffuses out of the petroleum shows as a fall in
// this sum.
double ReservoirMan::DiffuserAmount() const
{
    if (!concentration_ || !reservoirCells_ || !initialFormations_) return 0;
    double amount = 0;
    for (int c = 0; c < columns_; c++)
        for (int r = 0; r < rows_; r++) {
            if (!reservoirCells_->GetBit(c, r)) continue;
            // Porosity comes from the initial formations at the initial depth of the row's centre,
            // not from the buried state. The weights therefore stay the same from step to step,
            // and a change in the amount comes from the concentrations alone.
            const Formation* f = initialFormations_[cellFormation_[int64_t{c} * rows_ + r]];
            amount += f->FormationPorosity(initialTop_ + r * dy_ + halfDy_) * Cell(c, r) * dy_ * dx_;
        }
    return amount;
}

// Answers 1 when there is no log open, so a second call does no harm.
int ReservoirMan::EndTheLog()
{
    if (!logFile_) return 1;
    const bool written = Put(logFile_, int32_t{-1});
    // The file is closed even when the end mark could not be written. The result of the close
    // counts too, since buffered bytes may fail to reach the disk only then.
    const bool closed = std::fclose(logFile_) == 0;
    logFile_ = nullptr;
    logFileOpen_ = 0;
    return written && closed ? 1 : 0;
}

// Closes the log without the −1 end mark, for runs that fail. With logFile_ null again, a new
// attempt at step 0 writes a fresh header.
void ReservoirMan::DropTheLog()
{
    if (logFile_) std::fclose(logFile_);
    logFile_ = nullptr;
    logFileOpen_ = 0;
}

// Each failure after the opening drops the log, so a half-written header never stays open for the
// steps to append to. The grid's concentrations are overwritten on the way, which the caller makes
// good by reading each diffuser again before solving.
int ReservoirMan::WriteTheLogHeader(Section* section, GlobalObjectDataBase* global, int reservoirIndex,
                                    const int* diffusers, int count, const char* folder)
{
    const std::string path = SimulationFilePath(folder, "Simlog.sim");
    logFile_ = path.empty() ? nullptr : std::fopen(path.c_str(), "wb");
    if (!logFile_) return SendCharMessage("Could not Open LogFile#");
    logFileOpen_ = 1;
    FILE* f = logFile_;
    const ReservoirGeometry& g = geometry_;
    bool ok = std::fwrite(name_, 1, sizeof name_, f) == sizeof name_ && Put(f, reservoirCount_) && Put(f, columns_) &&
              Put(f, rows_) && Put(f, formationCount_) && Put(f, g.left) && Put(f, g.right) && Put(f, dx_) &&
              Put(f, dy_) && reservoirCells_->DumpTheFlagMap(f) == 1;
    // The list's type converts each row number to int32_t, whatever the width of the members.
    for (int32_t v : {firstRow1_, lastRow1_, firstRow2_, lastRow2_, contactRow1_, contactRow2_}) ok = ok && Put(f, v);
    for (int i = 0; ok && i < formationCount_; i++) {
        // A formation without a colour is logged as 0, 0, 0, so there are three numbers for each
        // formation in either case.
        long red = 0, green = 0, blue = 0;
        if (RGBColMod* colour = initialFormations_[i]->FormationColor()) colour->GetColorData(&red, &green, &blue);
        ok = Put(f, static_cast<int32_t>(red)) && Put(f, static_cast<int32_t>(green)) && Put(f, static_cast<int32_t>(blue));
    }
    ok = ok && std::fwrite(cellFormation_.get(), 1, static_cast<size_t>(columns_) * rows_, f) ==
                   static_cast<size_t>(columns_) * rows_;
    ok = ok && Put(f, static_cast<int32_t>(count));
    for (int k = 0; ok && k < count; k++) {
        DiffuserData d;
        if (!GetDiffuser(section, global, reservoirIndex, diffusers[k], &d)) return DropTheLog(), 0;
        ok = std::fwrite(d.name, 1, sizeof d.name, f) == sizeof d.name && Put(f, d.molweight);
    }
    for (double v : {oilPhaseOilFraction1_, gasPhaseOilFraction1_, oilPhaseGasFraction1_, gasPhaseGasFraction1_,
                     oilPhaseOilFraction2_, gasPhaseOilFraction2_, oilPhaseGasFraction2_, gasPhaseGasFraction2_,
                     gasGravity_})
        ok = ok && Put(f, v);
    if (!ok) return DropTheLog(), SendCharMessage("Error writing SimLogFile#");
    double amount = 0;
    // A second pass reads each diffuser's state 0 into the shared concentration grid and adds up
    // the amounts; afterwards the grid holds the last diffuser.
    for (int k = 0; k < count; k++) {
        DiffuserData d;
        if (!GetDiffuser(section, global, reservoirIndex, diffusers[k], &d)) return DropTheLog(), 0;
        if (!ShuffleInDiffuserData(SimulationFilePath(folder, d.name).c_str(), 0, 0)) {
            DropTheLog();
            return SendCharMessage("IO error for Diffuser Conc and D swapping#");
        }
        amount += DiffuserAmount();
    }
    amountAtT0_ = amount;
    // After the amount and fold length comes a record for step 0 in the order the later steps use:
    // number, age, loss. Its loss is 0 as nothing has been solved yet.
    ok = Put(f, amount) && Put(f, foldLength_) && Put(f, int32_t{0}) && Put(f, reservoirTime_) && Put(f, 0.0);
    if (!ok) return DropTheLog(), SendCharMessage("Error writing SimLogFile#");
    if (!DumpTimeStepSpecificCoordinates(folder, 0)) return DropTheLog(), 0;
    return 1;
}

// Answers the sub-step count, which is at least 2, or 0 on failure or when the run is already
// finished. The step that reaches the last state still answers the count; the 0 comes with the
// next call.
int ReservoirMan::TakeTheReservoirToNextTime(Section* section, GlobalObjectDataBase* global, int reservoirIndex,
                                             const int* diffusers, int count, const char* folder)
{
    if (finished_) {
        if (logFile_ && !EndTheLog()) SendCharMessage("Error writing SimLogFile#");
        return 0;
    }
    if (!section || !section->GetTheReservoirDefinition(reservoirIndex) || !diffusers || count < 1 ||
        !concentration_)
        return 0;
    if (stepCount_ == 0 && !logFile_ &&
        !WriteTheLogHeader(section, global, reservoirIndex, diffusers, count, folder))
        return 0;

    double loss = 0;
    int largest = 0;
    for (int k = 0; k < count; k++) {
        DiffuserData d;
        if (!GetDiffuser(section, global, reservoirIndex, diffusers[k], &d)) return 0;
        // Must be set before the solve, because the solver reads the molecular weight from this
        // member for its water equilibria.
        diffuserMolweight_ = d.molweight;
        const std::string path = SimulationFilePath(folder, d.name);
        if (!ShuffleInDiffuserData(path.c_str(), stepCount_, 0))
            return SendCharMessage("IO error for Diffuser Conc and D swapping#");
        const double before = DiffuserAmount();
        double balance = 0;
        // The solver works in place, so each new trial has to start from the concentrations of
        // this state read back from the file.
        auto restore = [&] { return ShuffleInDiffuserData(path.c_str(), stepCount_, 1); };
        if (stepCount_ == 0) {
            if (!LoadThePTTableIntoNextMat(folder, 0))
                return SendCharMessage("Failed to  Load the  PT data during simulation#");
            // Starts with sub-steps of at most 0.05 Ma. A step of 1 Ma goes through 2, 4, 8 and 16
            // (0.0625 Ma) and stops at 32 (0.03125 Ma); one longer than about 102.4 Ma passes the
            // maximum and is refused below.
            int substeps = 2;
            while (geometry_.stepLength / substeps > 0.05 && substeps <= kFirstStepMaximumSubSteps) substeps *= 2;
            // A factor of 0 would otherwise be the divisor of the tolerance.
            if (accuracyFactor_ == 0) accuracyFactor_ = 1;
            const double tolerance = accuracyFactor_ < 1 ? 0.001 / accuracyFactor_ : 0.001;
            if (substeps > kFirstStepMaximumSubSteps) {
                DropTheLog();
                return SendCharMessage("Could not obtain proper convergence#");
            }
            if (!ADISolveNew(geometry_.stepLength, substeps, &balance)) return 0;
            // The first comparison is with 0, so a first balance within the tolerance is accepted
            // without another trial. With a factor of 0.5 the tolerance is 0.002, and balances of
            // 0.010, 0.006 and 0.005 end the search at the third solve.
            for (double previous = 0; std::fabs(balance - previous) > tolerance;) {
                if (finished_) {
                    DropTheLog();
                    return SendCharMessage("Simulation terminated by the user Before any finnished timesteps#");
                }
                substeps *= 2;
                if (!restore()) return SendCharMessage("IO error for Diffuser Conc swapping#");
                if (substeps > kFirstStepMaximumSubSteps) {
                    DropTheLog();
                    return SendCharMessage("Could not obtain proper convergence#");
                }
                previous = balance;
                if (!ADISolveNew(geometry_.stepLength, substeps, &balance)) return 0;
            }
            if (accuracyFactor_ >= 1) {
                // The product is cut to a whole number: a factor of 1.5 on 64 gives 96. With a
                // factor of 1 the step is solved again with the same count.
                substeps = std::max(2, static_cast<int>(accuracyFactor_ * substeps));
                if (!restore()) return SendCharMessage("IO error for Diffuser Conc swapping#");
                if (substeps > kAccurateMaximumSubSteps) return DropTheLog(), 0;
                if (!ADISolveNew(geometry_.stepLength, substeps, &balance)) return 0;
            }
            // The largest count any diffuser needed serves all of them in the later steps.
            largest = std::max(largest, substeps);
        } else if (!ADISolveNew(geometry_.stepLength, subStepCount_, &balance)) {
            return 0;
        }
        // Saved under the next state's number, which is the one the next call reads once
        // stepCount_ has been raised.
        if (!ShuffleOutDiffuserData(path.c_str(), stepCount_ + 1, 1))
            return SendCharMessage("IO error for Diffuser Conc saving#");
        loss += before - DiffuserAmount();
    }
    // Has to come before the advance, which raises stepCount_ from 0.
    if (stepCount_ == 0) subStepCount_ = largest;
    return AdvanceReservoirOneTimeStep(section, folder, loss, global, reservoirIndex, diffusers, count) ? subStepCount_
                                                                                                        : 0;
}

int ReservoirMan::AdvanceReservoirOneTimeStep(Section* section, const char* folder, double loss,
                                              GlobalObjectDataBase* global, int reservoirIndex, const int* diffusers,
                                              int count)
{
    if (!section || !formations_) return 0;
    ReservoirGeometry& g = geometry_;
    stepCount_++;
    // reservoirTime_ still holds the age at the start of the step, so the age logged is that of
    // its end: 10 with a step length of 2 logs 8.
    if (!logFile_ || !Put(logFile_, stepCount_) || !Put(logFile_, reservoirTime_ - g.stepLength) ||
        !Put(logFile_, loss)) {
        DropTheLog();
        return SendCharMessage("Error writing SimLogFile#");
    }
    if (!DumpTimeStepSpecificCoordinates(folder, stepCount_)) return 0;
    // Uses the increment worked out for the interval just solved, so it must run before
    // burialIncrement is replaced below.
    for (double* d : {&sealReferenceDepth_, &g.top, &g.bottom, &g.spillDepth1, &g.spillDepth2, &g.crestDepth1,
                      &g.crestDepth2})
        *d += g.burialIncrement;
    for (int i = 0; i < formationCount_; i++) {
        formations_[i] = nextFormations_[i];
        // Without a later neighbour the next formation stays as it is. Current and next are then
        // the same, and the step length and burial increment become 0.
        if (Formation* later = nextFormations_[i]->GetTheNeighbourFormation(LaterInTime)) nextFormations_[i] = later;
    }
    reservoirTime_ = formations_[0]->GetTime();
    g.stepLength = reservoirTime_ - nextFormations_[0]->GetTime();
    g.waterDepth = section->WaterDepthAt(reservoirTime_);
    g.nextWaterDepth = section->WaterDepthAt(reservoirTime_ - g.stepLength);
    double top = 0, bottom = 0, nextTop = 0;
    formations_[0]->GetFormationTopAndBottom(&top, &bottom);
    nextFormations_[0]->GetFormationTopAndBottom(&nextTop, &bottom);
    // Burial is the deepening of the top formation's top plus that of the water: a top going from
    // 1000 to 1200 and water from 100 to 150 give 250.
    g.burialIncrement = (nextTop - top) + (g.nextWaterDepth - g.waterDepth);
    RecalculateReservoirPTData(section);
    if (!ReParametrize2Ddomain(section, global, reservoirIndex, diffusers, count, folder, stepCount_)) return 0;
    // The last state has no later neighbour. Ending the log here makes it complete without a
    // further call.
    if (!formations_[0]->GetTheNeighbourFormation(LaterInTime) || finished_) {
        finished_ = 1;
        if (!EndTheLog()) return SendCharMessage("Error writing SimLogFile#");
    }
    return 1;
}
