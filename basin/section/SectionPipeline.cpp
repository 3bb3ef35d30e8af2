// The burial-history pipeline: every step of the build in its fixed order, stopping at the
// first that fails with its step text in the error log. A refinement error (a negative
// answer of the resolution step) lets the later steps run on the history as refined.
#include "basin/section/Section.h"

#include "foundation/platform/PlatformUtilities.h"

int Section::BuildGeohistory(double maximumThicknessError, double maximumDeltaTr, double maximumTimeStep)
{
    constexpr const char* place = "Section::BuildGeohistory";
    ForgetTheSliceIndex();
    if (!BuildNonDecompactedGeohistory()) return RETURNZERO(place, "do Non-decomp Geohistory", 0);
    if (!AssembleTheNonDecompactedBurialHistory()) return RETURNZERO(place, "assemble Non_decompacted Geohistory", 0);
    if (!CreateInitialDecompactedGeoHistory()) return RETURNZERO(place, "create initial decompacted Geohistory", 0);
    if (EnshureRequiredResolution(maximumThicknessError, maximumTimeStep) == 0)
        return RETURNZERO(place, "EnshureRequiredResolution", 0);
    MakeInsertedSectionsReadyForCalculations();
    // The slices are final from here on: the later steps' lookups find them by halving.
    IndexTheSlicesByTime();
    if (ProcessTheSourceRocks() == -1) return RETURNZERO(place, "Process Source Rocks", 0);
    if (!BuildTheGrids()) return RETURNZERO(place, "Build Fm. Grids", 0);
    if (!CalculateSteadyStateTemperature()) return RETURNZERO(place, "Calculate Steady T", 0);
    CalculateInitialWaterPressureAndOverburdenStress();
    if (!CalculateTrForAllFormations()) return RETURNZERO(place, "Calculate Tr all Fm", 0);
    if (!CalculateVitriniteReflectanceForAllFormations()) return RETURNZERO(place, "Calculate Refl all Fm", 0);
    if (!CalculateGeneration(maximumDeltaTr)) return RETURNZERO(place, "Calculate Generation", 0);
    if (!MakeSourceRocksReadyForExpulsionCalculation()) return RETURNZERO(place, "Make Source Ready", 0);
    return 1;
}
