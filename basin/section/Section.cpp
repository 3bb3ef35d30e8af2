// The section: construction from a section file over the global project data, the
// depth reference and units, destruction, the water and grain density functions and the
// accessors of the present-day column.
#include "basin/section/Section.h"

#include "basin/data/BoundaryHistories.h"
#include "basin/data/CalibrationData.h"
#include "basin/data/FluidCorrelations.h"
#include "basin/data/GlobalObjectDataBase.h"
#include "basin/data/ReservoirDefinitions.h"
#include "basin/data/SourceRockData.h"
#include "basin/kinetics/KerogenTables.h"
#include "basin/kinetics/Kinetics.h"
#include "basin/source/SourceCarriers.h"
#include "foundation/collections/StringLists.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"

#include <cmath>
#include <cstring>
#include <new>

// ---- InsertedSection ------------------------------------------------------------------------------

int InsertedSection::PutBaseOfSectionAtReferenceBurial(Formation* base, double time)
{
    // A second base is refused before anything is written, so the first base and its time stay
    // paired. A null base leaves the slot open for a later call.
    if (referenceBase_) return 0;
    referenceBase_ = base;
    referenceTime_ = time;
    return 1;
}

int InsertedSection::PutBaseOfSectionAtLaterTime(Formation* base)
{
    // The test comes before the increment, so laterCount_ stops at 20 and the indices 0 to 19 stay
    // within the array.
    if (laterCount_ >= kSectionLaterStates) return 0;
    laterBases_[laterCount_++] = base;
    return 1;
}

Formation* InsertedSection::GetBaseOfSectionAtLaterTime(int i) const
{
    // Valid indices run from 0 to laterCount_ - 1. With three later states, 2 gives the last one
    // and 3 gives null.
    return i >= 0 && i < laterCount_ ? laterBases_[i] : nullptr;
}

void InsertedSection::GetTimeSpan(double* start, double* end, double* referenceTime) const
{
    // Each output is optional: a null pointer skips that value.
    if (start) *start = startAge_;
    if (end) *end = endAge_;
    if (referenceTime) *referenceTime = referenceTime_;
}

// ---- Construction -----------------------------------------------------------------------------------

namespace {

// Applies `step` to every formation of the column that ends at `base`, walking Above.
template <typename Step>
void EachAboveIncluding(Formation* base, Step step)
{
    // The link to the next formation is read after `step` returns, so `step` must neither free the
    // formation nor change its Above link.
    for (Formation* f = base; f; f = f->GetTheNeighbourFormation(Above)) step(f);
}

// Tops from 0 down the column from `top`: each formation keeps its bottom and takes the
// bottom of the one above as its top; the old depths are set to the same values.
void RestackColumn(Formation* top)
{
    // Only the bottoms carry information here; the tops read back are discarded. Bottoms of 500
    // and 1200 give the layers 0 to 500 and 500 to 1200. The bottoms must therefore be final, and
    // measured from the top of the sediment, before this runs.
    double above = 0;
    for (Formation* f = top; f; f = f->GetTheNeighbourFormation(Below)) {
        double t = 0, b = 0;
        f->GetFormationTopAndBottom(&t, &b);
        f->SetFormationTopAndBottom(above, b);
        f->SetFormationOldTopAndBottom(above, b);
        above = b;
    }
}

// After a conversion of the depths the old depths follow the new ones.
void OldDepthsAsDepths(Formation* f)
{
    // Call this after the depths have been converted: it copies the current top and bottom over
    // whatever the old depths held.
    double t = 0, b = 0;
    f->GetFormationTopAndBottom(&t, &b);
    f->SetFormationOldTopAndBottom(t, b);
}

} // namespace

Section::Section(int* ok, GlobalObjectDataBase* global, FileObject* file)
{
    // Failure is the answer until the last line of the constructor, so every early return below
    // reports it without further work.
    if (ok) *ok = 0;
    statistics_ = new (std::nothrow) TextList();
    if (!statistics_) return;
    global_ = global;
    reservoirs_ = new (std::nothrow) ReservoirDataBase();
    if (!reservoirs_) {
        SendCharMessage("Could not Create Reservoir database#");
        return;
    }
    if (!global_ || !file) return;

    // The first pass reads only as far as the well name and map position, which the local data
    // sets depend on. The file is closed before the result is examined, so a failed pass leaves it
    // closed too, and it is then opened again for the full read.
    const int firstPass = CreateLocalizedDataBases(file);
    if (file->CloseFile() != 1) {
        file->ErrorState();
        return;
    }
    if (firstPass != 1) return;
    if (file->OpenASCIIFileForRead() != 1) {
        file->ErrorState();
        return;
    }
    screening_ = new (std::nothrow) SourceRockDataBase();
    if (!screening_) {
        SendCharMessage("Could not Create Source Rock database#");
        return;
    }
    // The reader answers 1 on success; 0 and the negative codes for an unknown depth unit or an
    // unread formation all end construction here.
    if (ReadTheSection(file) < 1) return;

    // Depths of the file are measured from the depth reference; inside the section they
    // are measured from the top of the sediment.
    const double reference = waterDepth_ + kellyBushing_;
    // Still in the unit of the file, because the conversion comes later. With a water depth of 300
    // and a kelly bushing of 25, a bottom at 2325 becomes 2000. The screening and measured
    // positions get the same shift, so they stay aligned with the layers.
    for (Formation* f = topFormation_; f; f = f->GetTheNeighbourFormation(Below)) f->SubtractFromBottom(reference);
    screening_->SubtractFromPosition(reference);
    if (measuredReflectances_) measuredReflectances_->SubtractFromPosition(reference);
    if (measuredTemperatures_) measuredTemperatures_->SubtractFromPosition(reference);

    // Restacking has to follow the subtraction, since each top is taken from the shifted bottom
    // above it.
    RestackColumn(topFormation_);
    for (int i = 0; i < insertedCount_; i++) {
        InsertedSection* package = inserted_[i];
        // A package stores the base of each state, while restacking runs downward, so the top of
        // that column is looked up first.
        RestackColumn(GetTopFormation(package->GetBaseOfSectionAtReferenceBurial()));
        for (int j = 0; j < package->GetNumberOfLaterTimes(); j++)
            RestackColumn(GetTopFormation(package->GetBaseOfSectionAtLaterTime(j)));
        insertedAssembled_[i] = 0;
    }

    // Unit 2 means the file was in feet. FeetToMeters converts the section's own depths and data
    // sets but no formations, so the present-day column and the package columns are converted
    // here.
    if (unit_ == 2) {
        FeetToMeters();
        // The old depths were set in feet by the restacking: they follow the conversion,
        // or the burial history would start from depths 3.28 times too deep.
        for (Formation* f = topFormation_; f; f = f->GetTheNeighbourFormation(Below)) {
            f->FeetTometers();
            OldDepthsAsDepths(f);
        }
        for (int i = 0; i < insertedCount_; i++) {
            InsertedSection* package = inserted_[i];
            // Converts the depths first and copies them to the old depths second; in the other
            // order the old depths would stay in feet.
            auto convert = [](Formation* f) {
                f->FeetTometers();
                OldDepthsAsDepths(f);
            };
            EachAboveIncluding(package->GetBaseOfSectionAtReferenceBurial(), convert);
            for (int j = 0; j < package->GetNumberOfLaterTimes(); j++)
                EachAboveIncluding(package->GetBaseOfSectionAtLaterTime(j), convert);
        }
    }
    // Success is reported only now, with the depths in metres and both ends of the present-day
    // column known.
    bottomFormation_ = GetBottomFormation(topFormation_);
    if (ok) *ok = 1;
}

Formation* Section::Own(Formation* f)
{
    // Each formation may be registered only once, because the destructor deletes every entry of
    // the list.
    if (f) owned_.push_back(f);
    return f;
}

Section::~Section()
{
    // Formations are freed from the ownership list and not by following links, since slices and
    // packages share them. The destructor also serves a section whose constructor returned early:
    // pointers not yet set are null and the counts are 0. The global database is borrowed and is
    // left alone.
    for (Formation* f : owned_) delete f;
    for (int r = 0; r < kSectionSourceRocks; r++) {
        for (int k = 0; k < sourceGridCounts_[r]; k++) delete sourceGrids_[r][k];
        delete sourceProperties_[r];
        delete referenceScreening_[r];
    }
    for (int i = 0; i < insertedCount_; i++) delete inserted_[i];
    delete statistics_;
    delete lithologies_;
    delete kinetics_;
    delete compositions_;
    delete screening_;
    delete kerogens_;
    delete reservoirs_;
    delete measuredTemperatures_;
    delete measuredReflectances_;
    delete waterDepthHistory_;
    delete heatFluxHistory_;
    delete surfaceTemperatureHistory_;
}

int Section::CreateLocalizedDataBases(FileObject* file)
{
    char word[kSectionNameSize];
    bool haveName = false, haveEasting = false, haveNorthing = false;
    // The three keywords may come in any order and other words are skipped. Reading stops once all
    // three are found, so later text is not examined; a keyword repeated before that point
    // replaces its earlier value.
    while (!(haveName && haveEasting && haveNorthing)) {
        if (file->GetSubString(word, sizeof word) != 1) return file->ErrorState();
        if (strcmpUpper(word, "<EOF>") == 0) {
            SendCharMessage("Could not find the mandatory  Wellname , Easting, Northing in the well file");
            SendCharMessage("\n");
            SendCharMessage("Check spelling and syntax for these objects#");
            return 0;
        }
        if (strcmpUpper(word, "WellName:") == 0) {
            if (file->GetSubString(wellName_, sizeof wellName_) != 1) return file->ErrorState();
            haveName = true;
        } else if (strcmpUpper(word, "Easting:") == 0) {
            if (file->GetDFP(&easting_) != 1) return file->ErrorState();
            haveEasting = true;
        } else if (strcmpUpper(word, "Northing:") == 0) {
            if (file->GetDFP(&northing_) != 1) return file->ErrorState();
            haveNorthing = true;
        }
    }
    // Everything is requested before anything is checked, and the results go straight into
    // members, so the destructor frees whatever was built if a set is missing. The four sets are
    // mandatory. The three histories may be null, in which case their accessors answer 0.
    lithologies_ = global_->BuildLithoDataBaseAt(wellName_, easting_, northing_);
    waterDepthHistory_ = global_->GetTimedependentWaterDepthAt(easting_, northing_, 1e-4);
    heatFluxHistory_ = global_->GetTimedependentHeatFluxAt(easting_, northing_, 1e-4);
    surfaceTemperatureHistory_ = global_->GetTimedependentSurfaceTempAt(easting_, northing_, 1e-4);
    kinetics_ = global_->BuildKineticsDataBaseAt(wellName_, easting_, northing_);
    compositions_ = global_->BuildPetroleumsCompositionDataBaseAt(wellName_, easting_, northing_);
    kerogens_ = global_->BuildKerogenPropertyDataBaseAt(wellName_, easting_, northing_);
    if (!lithologies_) return SendCharMessage("CreateLocalizedDataBases: Could not build Litho database#");
    if (!kinetics_) return SendCharMessage("CreateLocalizedDataBases: Could not build Kinetics database#");
    if (!compositions_) return SendCharMessage("CreateLocalizedDataBases: Could not build PetroleumsComp database#");
    if (!kerogens_) return SendCharMessage("CreateLocalizedDataBases: Could not build KerogenProp database#");
    return 1;
}

void Section::FeetToMeters()
{
    // Scales by 0.3048, so 100 feet become 30.48 metres. It must run once only: unit_ keeps the
    // value 2 afterwards, and a second call would scale everything again. The screening database
    // must already exist, which the constructor ensures.
    waterDepth_ *= 0.3048;
    kellyBushing_ *= 0.3048;
    if (waterDepthHistory_) waterDepthHistory_->FeetToMeters();
    screening_->FeetToMeters();
    if (measuredReflectances_) measuredReflectances_->FeetToMeters();
    if (measuredTemperatures_) measuredTemperatures_->FeetToMeters();
}

// ---- Densities ------------------------------------------------------------------------------------

double Section::WaterDensityPT(double temperature, double pressure)
{
    // The pressure comes in bar; the factor 0.1 turns it into MPa before the 0.1 MPa reference is
    // subtracted. At 1 bar and 25 °C the exponent is 0 and the density 1. At 501 bar and 75 °C it
    // is 0.0215 - 0.025 = -0.0035, giving about 0.9965.
    return std::exp(0.00043 * (0.1 * pressure - 0.1) - 0.0005 * (temperature - 25));
}

double Section::NewWaterDensityDz(double pressureTop, double dz, double temperature, double* pressureBottom)
{
    // The work is done in MPa. k is the pressure a column of dz metres adds at density 1, about
    // 9.81 MPa for 1000 m, and the first guess for the base pressure uses that density.
    const double p0 = 0.1 * pressureTop;
    const double k = GravityMperSecperSec() * 0.1 * (dz * 0.01);
    const double t = -0.0005 * (temperature - 25);
    double p = p0 + k;
    double density = 1;
    // The density at the base and the pressure it makes settle together; the map is a
    // contraction (its slope is k·0.00043), so a bounded number of rounds always ends it.
    for (int round = 0; round < 1000; round++) {
        // Each round applies the map twice: r is the density at the current pressure, and
        // `density` is the density at the pressure r would produce. The two agree once the
        // solution has settled. For 1000 m the slope is only about 0.004, so few rounds are
        // needed.
        const double r = std::exp((p - 0.1) * 0.00043 + t);
        density = std::exp((k * r + p0 - 0.1) * 0.00043 + t);
        p = k * density + p0;
        if (std::fabs(r - density) <= 1e-12) break;
    }
    // Back from MPa to bar, the unit of pressureTop.
    if (pressureBottom) *pressureBottom = 10 * p;
    return density;
}

double Section::NewGrainDensityDz(double stressTop, double dz, double waterDensity, double grainDensity,
                                  double thermalExpansivity, double compressibility, double porosity,
                                  double temperature, double* stressBottom) const
{
    // Here k is in bar, unlike in the water version, so stress needs no conversion on return. For
    // 1000 m it is about 98.1 bar per unit of density.
    const double k = GravityMperSecperSec() * 0.1 * (dz / 10);
    // The load is the bulk density, grain and water weighted by porosity as a fraction. Grain 2.7,
    // water 1 and porosity 0.2 give 2.36, or about 231.5 bar over 1000 m. The uncorrected grain
    // density serves as the first guess.
    double stress = ((1 - porosity) * grainDensity + porosity * waterDensity) * k + stressTop;
    double density = grainDensity;
    for (int round = 0; round < 1000; round++) {
        // Same scheme as for water: density from stress, stress from density, and the density once
        // more, until two successive densities agree. The stress is then recomputed from the
        // newest density, so the returned pair belongs together even if the round limit ends the
        // loop.
        const double a = global_->GetGrainDensity(grainDensity, thermalExpansivity, compressibility, stress, temperature);
        density = global_->GetGrainDensity(grainDensity, thermalExpansivity, compressibility,
                                           ((1 - porosity) * a + porosity * waterDensity) * k + stressTop, temperature);
        stress = ((1 - porosity) * density + porosity * waterDensity) * k + stressTop;
        if (std::fabs(a - density) <= 1e-12) break;
    }
    if (stressBottom) *stressBottom = stress;
    return density;
}

// ---- Accessors ------------------------------------------------------------------------------------

void Section::GetSectionName(char* name) const
{
    // The caller's buffer must hold kSectionNameSize characters, as that is the limit given to the
    // copy.
    if (name) CopyTextWithinSize(name, kSectionNameSize, wellName_);
}

double Section::WaterDepthAt(double time) const
{
    // Without a history the answer is 0, which a caller cannot tell from a real depth of zero.
    return waterDepthHistory_ ? waterDepthHistory_->GetWaterDepth(time) : 0;
}

double Section::HeatFluxAt(double time) const
{
    return heatFluxHistory_ ? heatFluxHistory_->GetHeatFlux(time) : 0;
}

double Section::SurfaceTempAt(double time) const
{
    return surfaceTemperatureHistory_ ? surfaceTemperatureHistory_->GetSurfaceTemperature(time) : 0;
}

void Section::GetDimensionsOfSection(double* youngestAge, double* oldestAge, double* topDepth,
                                     double* bottomDepth) const
{
    // Starting from zeros lets a section without formations answer with ages of 0 and depths equal
    // to the water depth at age 0.
    double youngTop = 0, youngBase = 0, oldTop = 0, oldBase = 0, top = 0, bottom = 0, unused = 0;
    if (topFormation_) {
        topFormation_->GetFormationAgeTopAndBottom(&youngTop, &youngBase);
        topFormation_->GetFormationTopAndBottom(&top, &unused);
    }
    if (bottomFormation_) {
        bottomFormation_->GetFormationAgeTopAndBottom(&oldTop, &oldBase);
        bottomFormation_->GetFormationTopAndBottom(&unused, &bottom);
    }
    // The layer depths start at the top of the sediment. Adding the water depth at the age of the
    // youngest top moves them to sea level: a bottom at 2000 under 300 m of water is reported as
    // 2300. The kelly bushing is not added back.
    const double water = WaterDepthAt(youngTop);
    if (youngestAge) *youngestAge = youngTop;
    if (oldestAge) *oldestAge = oldBase;
    if (topDepth) *topDepth = top + water;
    if (bottomDepth) *bottomDepth = bottom + water;
}

Formation* Section::GetFormationAtPresentDay(const char* name) const
{
    if (!name) return nullptr;
    char here[kFormationNameSize];
    // The search runs from the youngest formation down, so if a name occurs twice the shallower
    // one is returned.
    for (Formation* f = topFormation_; f; f = f->GetTheNeighbourFormation(Below)) {
        f->GetFormationName(here);
        if (strcmpUpper(here, name) == 0) return f;
    }
    return nullptr;
}

int Section::DoesFormationExistAtPresentDay(const char* name) const
{
    return GetFormationAtPresentDay(name) ? 1 : 0;
}

int Section::DoesFormationsRepresentIncreasingAgesAtPresentDay(const char* a, const char* b, const char* c,
                                                               const char* d) const
{
    // One walk down the column looks for the four names in turn, and other formations may lie
    // between them. The column A, X, B, C, D satisfies A, B, C, D. The column A, C, B, D does not:
    // after B the search waits for a C further down. A null name never matches, so the answer is
    // then 0.
    const char* order[4] = {a, b, c, d};
    int found = 0;
    char here[kFormationNameSize];
    for (Formation* f = topFormation_; f && found < 4; f = f->GetTheNeighbourFormation(Below)) {
        f->GetFormationName(here);
        if (order[found] && strcmpUpper(here, order[found]) == 0) found++;
    }
    return found == 4 ? 1 : 0;
}

Formation* Section::GetTopFormation(Formation* f)
{
    // Works from any member of any column, including those of packages. The chain of Above links
    // must end in null, or the walk would not stop.
    if (!f) return nullptr;
    while (Formation* above = f->GetTheNeighbourFormation(Above)) f = above;
    return f;
}

Formation* Section::GetBottomFormation(Formation* f)
{
    if (!f) return nullptr;
    while (Formation* below = f->GetTheNeighbourFormation(Below)) f = below;
    return f;
}

double Section::GetBottomOfSubsection(Formation* f)
{
    // The depth stays 0 when f is null.
    double top = 0, bottom = 0;
    if (Formation* base = GetBottomFormation(f)) base->GetFormationTopAndBottom(&top, &bottom);
    return bottom;
}

Formation* Section::GetFirstInChain(Formation* f)
{
    // Follows one formation back to its oldest state, whereas the two walks above move between
    // layers of a single time.
    if (!f) return nullptr;
    while (Formation* earlier = f->GetTheNeighbourFormation(EarlierInTime)) f = earlier;
    return f;
}

Formation* Section::GetFirstInChainNotInsertedDueToPrec(Formation* f)
{
    // Starts at the oldest state and moves toward the present past states stamped as inserted
    // subsections. The result is null when f is null or every state in the chain has that stamp.
    for (f = GetFirstInChain(f); f && f->GetFormationStamp() == StampInsertedSubsection;
         f = f->GetTheNeighbourFormation(LaterInTime)) {
    }
    return f;
}

void Section::DumpGeoHistory()
{
    // The outer walk goes back in time along the youngest formation's states and ends with the
    // oldest of them. Each slice is printed from its own top, even where the state reached has
    // layers above it.
    for (Formation* slice = topFormation_; slice; slice = slice->GetTheNeighbourFormation(EarlierInTime))
        for (Formation* f = GetTopFormation(slice); f; f = f->GetTheNeighbourFormation(Below))
            f->DumpFormationToDefaultUnit();
}

int Section::DecodeEndMember(const char* word)
{
    // The code returned is the position in this table plus 1, so the order matters to callers:
    // "KineticsObject:" gives 2. Unknown or null words give 0. The loop bound must change along
    // with the table.
    static const char* const kWords[] = {"Lithologies", "KineticsObject:", "PetroleumCompositionObject:",
                                         "KerogenPropertyObject:"};
    for (int i = 0; i < 4; i++)
        if (word && strcmpUpper(word, kWords[i]) == 0) return i + 1;
    return 0;
}

InsertedSection* Section::GetInsertedSection(int i) const
{
    // Only the first insertedCount_ slots count as packages; any other index gives null.
    return i >= 0 && i < insertedCount_ ? inserted_[i] : nullptr;
}
