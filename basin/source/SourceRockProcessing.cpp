// The source rocks of a section: finding them down the present-day column, preparing each
// (its grid from the screening data, the kinetic, kerogen and composition sets of every
// cell, the layer's kerogen thermal properties, one stored step per time instance),
// activating one, its expulsion time span, and the call statistics of the section's
// source-rock interface.
#include "basin/section/Section.h"

#include "basin/data/FluidCorrelations.h"
#include "basin/data/SourceRockData.h"
#include "basin/kinetics/KerogenTables.h"
#include "basin/kinetics/Kinetics.h"
#include "basin/source/SourceCarriers.h"
#include "foundation/collections/StringLists.h"
#include "foundation/platform/PlatformUtilities.h"

#include <new>

namespace {

constexpr const char* kPreparePlace = "Section::ProcessTheValidSourceRock";

} // namespace

// Walks down from topFormation_ and resumes each search at the formation below the one just
// prepared, so no formation is taken twice. sourceRockCount_ is also the array slot that the two
// methods below write to, so it rises only after a rock is fully prepared. Returns the count, 0
// for a section without source rocks, or -1 if a preparation failed; after a failure the count
// still covers the rocks finished before it.
int Section::ProcessTheSourceRocks()
{
    sourceRockCount_ = 0;
    int ok = 1;
    for (Formation* start = topFormation_; start;) {
        Formation* f = ProcessNextSourceRock(start, &ok);
        // A null result means either that the column has ended, with ok at 1, or that a rock
        // failed, with ok at 0. Both stop the walk, and only ok tells them apart in the return
        // value.
        if (!f) break;
        sourceRockCount_++;
        start = f->GetTheNeighbourFormation(Below);
    }
    return ok ? sourceRockCount_ : -1;
}

// Reports through ok whether a null result is an error. It starts at 1, so running off the bottom
// counts as success, drops to 0 once a source rock has been found, and returns to 1 only when that
// rock is prepared.
Formation* Section::ProcessNextSourceRock(Formation* start, int* ok)
{
    *ok = 1;
    Formation* f = start;
    while (f && !f->IsSourceRock()) f = f->GetTheNeighbourFormation(Below);
    if (!f) return nullptr;
    *ok = 0;
    // Must come before the write into sourceFormations_, because the count is the index. One
    // source rock more than the arrays hold therefore fails the whole run instead of being dropped
    // silently.
    if (sourceRockCount_ >= kSectionSourceRocks) return nullptr;
    sourceFormations_[sourceRockCount_] = f;
    char name[kFormationNameSize];
    f->GetFormationName(name);
    // Screening data are matched to the layer by formation name, so a source rock without a set of
    // its own name stops the processing.
    SourceRockData* screening = screening_ ? screening_->GetDataSet(name) : nullptr;
    if (!screening || !ProcessTheValidSourceRock(f, screening)) return nullptr;
    *ok = 1;
    return f;
}

// Fills slot sourceRockCount_ without raising the count; the caller does that on success. The
// cheap checks on data, grid and slot come before the first allocation, and each refusal names the
// failed action and passes a number such as the cell or step concerned.
int Section::ProcessTheValidSourceRock(Formation* layer, SourceRockData* screening)
{
    const int s = sourceRockCount_;
    if (!layer || !screening || s >= kSectionSourceRocks) return RETURNZERO(kPreparePlace, "find Valid", 0);
    // The stored steps start from this instance, so a layer without one is refused before anything
    // is built for it.
    Formation* first = GetFirstInChainNotInsertedDueToPrec(layer);
    if (!first) return RETURNZERO(kPreparePlace, "find Valid", 0);
    double top = 0, bottom = 0;
    layer->GetFormationTopAndBottom(&top, &bottom);
    if (!screening->CheckData(top, bottom)) return RETURNZERO(kPreparePlace, "fit ScreeningData", 0);
    const double spacing = screening->GetGridSpacing(top, bottom);
    if (spacing == 0) return RETURNZERO(kPreparePlace, "make sense of GridSpacing", 0);
    // The added 0.1 keeps rounding from losing a cell: a quotient of 3.9999999 gives 4, not 3. It
    // also rounds up a remainder above 0.9, so 95 m at a spacing of 24 m (3.96) gives 4 cells,
    // while 90 m (3.75) gives 3.
    const int n = static_cast<int>((bottom - top) / spacing + 0.1);
    if (n < 1) return RETURNZERO(kPreparePlace, "make sense of GridSpacing", 0);
    // An occupied slot is refused, since overwriting the pointer would lose the object it refers
    // to.
    if (sourceProperties_[s]) return RETURNZERO(kPreparePlace, "use non-empty Source Properties", 0);
    int ok = 0;
    sourceProperties_[s] = new (std::nothrow) SourceRockProperties(n, &ok);
    if (!sourceProperties_[s]) return RETURNZERO(kPreparePlace, "get memory for source properties", 0);
    if (!ok) return RETURNZERO(kPreparePlace, "build source properties", 0);
    SourceRockProperties* properties = sourceProperties_[s];

    // The kinetic, kerogen and composition sets of every cell.
    char kineticsName[kFormationNameSize], compositionName[kFormationNameSize], kerogenName[kFormationNameSize];
    // With local definitions the three set names are looked up at each cell centre; otherwise one
    // lookup serves the whole layer. In both branches every cell gets its own copy of the
    // kinetics, while kerogen and composition are passed on as the pointers found in the
    // collections.
    if (screening->HaveKerogenPropertiesDefinedLocally()) {
        for (int i = 0; i < n; i++) {
            // The position is the cell centre: with a top of 1000 m and a spacing of 20 m, cell 2
            // is read at 1050 m.
            screening->GetSourceRockLinks(top + i * spacing + spacing / 2, kineticsName, compositionName, kerogenName);
            Kinetics* kinetics = kinetics_->GetDataSet(kineticsName);
            if (!kinetics) return RETURNZERO(kPreparePlace, "find named Kinetics", i);
            Kinetics* copy = kinetics->GetNewKineticsCopy();
            if (!copy) return RETURNZERO(kPreparePlace, "get Kinetics clone", i);
            PetroleumsComposition* composition = compositions_->GetDataSet(compositionName);
            if (!composition) {
                // The copy has not yet been handed to the properties, so it must be deleted here.
                // The composition and kerogen come from the section's collections and are left
                // alone.
                delete copy;
                return RETURNZERO(kPreparePlace, "find named Petr.Comp", i);
            }
            KerogenProperty* kerogen = kerogens_->GetDataSet(kerogenName);
            if (!kerogen) {
                delete copy;
                return RETURNZERO(kPreparePlace, "find named Ker.Prop", i);
            }
            properties->LoadSourceRockProperties(i, copy, kerogen, composition);
        }
    } else {
        layer->GetSourceRockLinks(kineticsName, compositionName, kerogenName);
        Kinetics* kinetics = kinetics_->GetDataSet(kineticsName);
        if (!kinetics) return RETURNZERO(kPreparePlace, "find named Kinetics", -1);
        PetroleumsComposition* composition = compositions_->GetDataSet(compositionName);
        if (!composition) return RETURNZERO(kPreparePlace, "find named Petr.Comp", -1);
        KerogenProperty* kerogen = kerogens_->GetDataSet(kerogenName);
        if (!kerogen) return RETURNZERO(kPreparePlace, "find named Ker.Prop", -1);
        for (int i = 0; i < n; i++) {
            Kinetics* copy = kinetics->GetNewKineticsCopy();
            if (!copy) return RETURNZERO(kPreparePlace, "get Kinetics clone", -i);
            properties->LoadSourceRockProperties(i, copy, kerogen, composition);
        }
    }

    // The layer's kerogen thermal properties, from the cells at a transformation ratio of 0.5.
    double tocSum = 0, carbonSum = 0, firstSum = 0, thirdSum = 0, kerogenDensity = 0;
    // TOC, carbon and the first and third thermal values are summed for a mean over the cells; the
    // density used below is the one read from the last cell.
    for (int i = 0; i < n; i++) {
        double hi = 0, toc = 0, third = 0, tr = 0;
        screening->GetValuesAtPosition(top + i * spacing + spacing / 2, &hi, &toc, &third, &tr);
        tocSum += toc;
        double density = 0, b1 = 0, b2 = 0, s1 = 0, s2 = 0, carbon = 0, e = 0, a = 0, k1 = 0, k2 = 0, k3 = 0;
        KerogenProperty* kerogen = properties->KerPropForGridCell(i);
        kerogen->GetValuesAtTr(0.5, &density, &b1, &b2, &s1, &s2, &carbon, &e, &a);
        kerogen->GetThermalValuesAtTr(0.5, &k1, &k2, &k3);
        carbonSum += carbon;
        kerogenDensity = density;
        firstSum += k1;
        thirdSum += k3;
    }
    const double grainDensity = layer->FormationGrainDensity();
    const double carbonContent = carbonSum / n;
    // Kerogen mass fraction from TOC and carbon content, both in percent: a TOC of 5 with 80
    // percent carbon gives 5 / 0.8 / 100 = 0.0625.
    const double w = (tocSum / n) / (carbonContent / 100) / 100;
    // Turns the mass fraction into a volume fraction, so both densities must be in the same unit.
    // With w = 0.0625 and densities of 1.2 and 2.5 it is 0.0521 / (0.375 + 0.0521), about 0.122.
    const double volume = (w / kerogenDensity) / ((1 - w) / grainDensity + w / kerogenDensity);
    layer->SetFormationKerogenThermalProperties(volume, firstSum / n, thirdSum / n);

    // One stored step per time instance from the first, oldest first.
    int f = 0;
    for (Formation* instance = first; instance; instance = instance->GetTheNeighbourFormation(LaterInTime)) {
        if (f >= kSectionSourceSteps) return RETURNZERO(kPreparePlace, "manage max timestep limit", kSectionSourceSteps);
        ok = 0;
        SourceCarriers* step = new (std::nothrow) SourceCarriers(n, &ok);
        if (!step) return RETURNZERO(kPreparePlace, "Create new Sourcecar (NULL)", f);
        if (!ok) {
            // The step is not in sourceGrids_ yet, so nothing else would free it.
            delete step;
            return RETURNZERO(kPreparePlace, "Create new Sourcecar (!ok)", f);
        }
        double t = 0, b = 0;
        instance->GetFormationTopAndBottom(&t, &b);
        step->PositionSource(instance->GetTime(), t, b);
        step->SetCarrierThicknesses(10, 10);
        sourceGrids_[s][f] = step;
        // The count follows each stored step at once, so a failure at a later instance leaves it
        // equal to the number of steps actually held.
        sourceGridCounts_[s] = f + 1;
        // The cell height is taken anew from this instance's own thickness while n stays fixed, so
        // node j marks the same fraction of the layer in every step. A span of 1000 to 1090 m with
        // 3 cells has nodes at 1015, 1045 and 1075 m.
        const double h = (b - t) / n;
        for (int j = 0; j < n; j++) {
            const double z = t + j * h + h / 2;
            step->LoadGridZ1(j, z, 0, 0, 0);
            step->SetWaterPorosity(j, instance->FormationPorosity(z));
        }
        instance->BindSourceGridToFormation(step);
        f++;
    }
    sourceGridCounts_[s] = f;
    return 1;
}

// Returns 1, or -1 for an index outside the prepared rocks, which leaves the active rock as it
// was. The time span is worked out here from the steps as they are now; if their transformation
// ratios change, it must be set again.
int Section::ActivateSourceRock(int index)
{
    Handshake_Counter("ActivateSourceRock", index, 0);
    if (index < 0 || index >= sourceRockCount_) return -1;
    activeSourceRock_ = index;
    SetTimeSpanOfActiveSourceRock();
    return 1;
}

// Clears only the index; the expulsion time span keeps the values of the rock last activated.
void Section::DeactivateCurrentSourceRock()
{
    Handshake_Counter("DeactivateCurrentSourceRock", 0, 0);
    activeSourceRock_ = -1;
}

// Finds the first step in which any node has started to expel and records the step before it. With
// steps at 100, 80 and 60 Ma and a start seen at 60, the reference time is 80 and the start index
// 1. A start already in step 0 gives that step's own time and index -1; no start at all leaves
// both at -1.
void Section::SetTimeSpanOfActiveSourceRock()
{
    const int a = activeSourceRock_;
    if (a < 0 || a >= kSectionSourceRocks) return;
    expulsionReferenceTime_ = -1;
    sourceSecondTime_ = 0;
    expulsionStartIndex_ = -1;
    lastStepIndex_ = sourceGridCounts_[a] - 1;
    if (sourceGridCounts_[a] < 1) return;
    SourceCarriers* first = sourceGrids_[a][0];
    double candidate = 0;
    first->GetSourceTime(&candidate);
    for (int t = 0; t < sourceGridCounts_[a]; t++) {
        SourceCarriers* step = sourceGrids_[a][t];
        for (int j = 0; j < step->GetNumberOfGridNodes(); j++) {
            double hio = 0, tr = 0;
            // The initial hydrogen index is read from the first step and the transformation ratio
            // from the step under test, so both must number their nodes alike.
            first->GetGridZ1(j, nullptr, &hio, nullptr, nullptr);
            step->GetTr(j, &tr);
            if (HasExpulsionStarted(hio, tr, DefaultRetentionFraction())) {
                expulsionReferenceTime_ = candidate;
                expulsionStartIndex_ = t - 1;
                return;
            }
        }
        // Moved on only after all nodes of the step have been tested, which keeps candidate one
        // step behind the search.
        step->GetSourceTime(&candidate);
    }
}

// callCounter_ rises on every call, even without a statistics list; the result is then 0.
int Section::Handshake_Counter(const char* key, double x, double y)
{
    callCounter_++;
    int ok = 0;
    return statistics_ ? statistics_->InsertIfNotExist(key, 1, &ok, x, y) : 0;
}

void Section::ClearPreviousHits()
{
    if (statistics_) statistics_->ClearHits();
}

int Section::GetNumberOfStoredSteps(int rock) const
{
    return rock >= 0 && rock < kSectionSourceRocks ? sourceGridCounts_[rock] : 0;
}

// The limit is the number of steps filled, not the array size, so slots that were not filled give
// nullptr.
SourceCarriers* Section::GetStoredStep(int rock, int step) const
{
    return rock >= 0 && rock < kSectionSourceRocks && step >= 0 && step < sourceGridCounts_[rock]
               ? sourceGrids_[rock][step]
               : nullptr;
}

SourceRockProperties* Section::GetSourceRockProperties(int rock) const
{
    return rock >= 0 && rock < kSectionSourceRocks ? sourceProperties_[rock] : nullptr;
}

// Checks against the array size, not sourceRockCount_. A formation is entered before its
// preparation, so a pointer from here does not prove that the rock was prepared.
Formation* Section::GetSourceRockFormation(int rock) const
{
    return rock >= 0 && rock < kSectionSourceRocks ? sourceFormations_[rock] : nullptr;
}

// Any argument may be null if its value is not wanted. A start index of -1 is ambiguous by itself:
// with a reference time of -1 no expulsion was found, otherwise it began in step 0.
void Section::GetExpulsionTimeSpan(double* referenceTime, double* secondTime, int* startIndex, int* lastIndex) const
{
    if (referenceTime) *referenceTime = expulsionReferenceTime_;
    if (secondTime) *secondTime = sourceSecondTime_;
    if (startIndex) *startIndex = expulsionStartIndex_;
    if (lastIndex) *lastIndex = lastStepIndex_;
}
