// The thermal maturity of every cell of every formation: the transformation ratio of the
// formation's own kinetic set, and the vitrinite reflectance from the reference set
// "BurnhamAndBraun" through Ro = exp(3.5 Tr − 1.6) %, each stepped along the cell's
// temperatures from the state after the formation's first to the present day.
#include "basin/section/Section.h"

#include "basin/kinetics/Kinetics.h"
#include "foundation/platform/PlatformUtilities.h"

#include <cmath>
#include <cstdint>

namespace {

// The cell of a state of n′ cells that follows cell j of the start state's n: the same
// relative depth when the state has fewer cells (it was thinner than at the start).
int FollowedCell(int j, int startCells, int cells)
{
    return cells < startCells ? static_cast<int>(static_cast<int64_t>(j) * cells / startCells) : j;
}

} // namespace

int Section::CalculateTrForAllFormations()
{
    return CalculateMaturity(false);
}

int Section::CalculateVitriniteReflectanceForAllFormations()
{
    return CalculateMaturity(true);
}

int Section::CalculateMaturity(bool reflectance)
{
    const char* place =
        reflectance ? "Section::CalculateVitriniteReflectanceForAllFormations" : "Section::CalculateTrForAllFormations";
    auto results = [reflectance](Formation* f, int* n) { return reflectance ? f->GetReflectanceArr(n) : f->GetTrArr(n); };
    Formation* f = topFormation_;
    if (!f) return RETURNZERO(place, "find Youngets", 0);
    Formation* first = GetFirstInChain(f);
    if (!first) return RETURNZERO(place, "find first in chain", 0);
    if (first == f) {
        f = f->GetTheNeighbourFormation(Below);
        if (!f) return RETURNZERO(place, "find Youngets", 1);
        first = GetFirstInChain(f);
        if (!first) return RETURNZERO(place, "find first in chain", 2);
    }
    Formation* start = first->GetTheNeighbourFormation(LaterInTime);
    if (!start) return RETURNZERO(place, "find form after", 0);

    char names[3][kFormationNameSize];
    while (f && first && start) {
        Kinetics* kinetics = nullptr;
        if (reflectance) {
            kinetics = kinetics_->GetDataSet("BurnhamAndBraun");
            if (!kinetics)
                return RETURNZERO(place, "find the BurnhamAndBraun kinetic pararameter set in the database", 0);
        } else {
            start->GetSourceRockLinks(names[0], names[1], names[2]);
            kinetics = kinetics_->GetDataSet(names[0]);
            if (!kinetics) kinetics = kinetics_->GetDataSet("Default");
            if (!kinetics) return RETURNZERO(place, "find default kin par", 0);
        }
        int n = 0, m = 0;
        double* startTemperatures = start->GetTempArr(&n);
        double* startResults = results(start, &m);
        if (!startTemperatures || !startResults) return RETURNZERO(place, "get temp or Tr arrays", 0);
        for (int j = 0; j < n; j++) {
            startResults[j] = 0;
            kinetics->InitNewCalculations();
            for (Formation* x = start; Formation* y = x->GetTheNeighbourFormation(LaterInTime); x = y) {
                int nx = 0, ny = 0, unused = 0;
                double* tx = x->GetTempArr(&nx);
                if (!tx || !results(x, &unused)) return RETURNZERO(place, "get T or Tr arrays", 1);
                double* ty = y->GetTempArr(&ny);
                double* ry = results(y, &unused);
                if (!ty || !ry) return RETURNZERO(place, "get T and Tr arrays", 2);
                const int jx = FollowedCell(j, n, nx), jy = FollowedCell(j, n, ny);
                double tr = 0, rate = 0;
                kinetics->CalculateNewTr2(x->GetTime(), y->GetTime(), tx[jx], ty[jy], &tr, &rate);
                tr = kinetics->GetTransformationRatio();
                ry[jy] = reflectance ? std::exp(3.5 * tr - 1.6) : tr;
            }
        }
        f = f->GetTheNeighbourFormation(Below);
        first = f ? GetFirstInChain(f) : nullptr;
        start = first ? first->GetTheNeighbourFormation(LaterInTime) : nullptr;
    }
    return 1;
}
