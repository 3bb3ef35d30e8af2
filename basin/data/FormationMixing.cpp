// Formations: the shared mixed record, construction, definition with its mixing rules, and
// the rock properties at a depth.
#include "basin/data/Formation.h"

#include "basin/data/LithologyEndMembers.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "graphics/color/RGBColMod.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <cmath>
#include <cstring>
#include <new>

// ---- The shared record ----------------------------------------------------------------------

GlobalFormationData::GlobalFormationData()
{
    CopyTextWithinSize(formationName, sizeof formationName, "No Name");
    CopyTextWithinSize(kineticsName, sizeof kineticsName, "Undefined");
    CopyTextWithinSize(petroleumCompositionName, sizeof petroleumCompositionName, "Undefined");
    CopyTextWithinSize(kerogenPropertyName, sizeof kerogenPropertyName, "Undefined");
    // The nothrow form leaves colour null when memory runs out, so a record can exist without one.
    // DefineFormation tests for that and discards such a record.
    colour = new (std::nothrow) RGBColMod(65000, 65000, 65000);
}

GlobalFormationData::~GlobalFormationData()
{
    delete colour;
    ReleaseLithologyProportions();
}

// Frees each name, then the two arrays. The pointers and the count are reset so that a repeated
// call finds nothing to free, which matters because both SaveLithologyProportions and the
// destructor come here.
void GlobalFormationData::ReleaseLithologyProportions()
{
    if (endMemberNames)
        for (int32_t i = 0; i < endMembers; i++) delete[] endMemberNames[i];
    delete[] endMemberNames;
    delete[] endMemberProportions;
    endMemberNames = nullptr;
    endMemberProportions = nullptr;
    endMembers = 0;
}

// Replaces the stored mixture with deep copies, so the caller keeps its own arrays. The old arrays
// are freed before anything is copied, so the arguments must not be the record's own. A count of
// zero or less just empties the mixture and succeeds; a failure leaves it empty too.
int GlobalFormationData::SaveLithologyProportions(char** names, const double* proportions, int count)
{
    ReleaseLithologyProportions();
    if (count <= 0) return 1;
    if (!names || !proportions) return 0;
    endMemberNames = new (std::nothrow) char*[count]();
    endMemberProportions = new (std::nothrow) double[count];
    if (!endMemberNames || !endMemberProportions) {
        ReleaseLithologyProportions();
        return 0;
    }
    for (int i = 0; i < count; i++) {
        // A null name is stored as an empty text, so that later readers never meet a null entry.
        const char* source = names[i] ? names[i] : "";
        const size_t size = std::strlen(source) + 1;
        endMemberNames[i] = new (std::nothrow) char[size];
        if (!endMemberNames[i]) {
            // The count stays 0 during the copying, so it is set here to the number of names
            // already made. If the third name fails, i is 2 and the release frees names 0 and 1.
            endMembers = i;
            ReleaseLithologyProportions();
            return 0;
        }
        CopyTextWithinSize(endMemberNames[i], size, source);
        endMemberProportions[i] = proportions[i];
    }
    endMembers = count;
    return 1;
}

int GlobalFormationData::GetLithoNameAndProportion(int index, char* name, double* proportion) const
{
    if (index < 0 || index >= endMembers) return 0;
    // The caller's buffer must hold kFormationNameSize bytes, because that limit is passed
    // whatever the length of the stored name.
    if (name) CopyTextWithinSize(name, kFormationNameSize, endMemberNames[index]);
    if (proportion) *proportion = endMemberProportions[index];
    return 1;
}

// Counts one more holder and hands the same record back. Each Share needs one matching Release,
// and a record under shared ownership must not be deleted directly.
GlobalFormationData* GlobalFormationData::Share(GlobalFormationData* record)
{
    if (record) record->shares_++;
    return record;
}

void GlobalFormationData::Release(GlobalFormationData* record)
{
    if (record && --record->shares_ <= 0) delete record;
}

// ---- Construction ---------------------------------------------------------------------------

Formation::Formation(LithEndMemberDataBase* database) : database_(database) {}

Formation::~Formation()
{
    ReleaseGrid();
    // Gives up only this formation's share; the record lives on while another holder has one.
    GlobalFormationData::Release(data_);
}

const GlobalFormationData& Formation::Data() const
{
    // Made at the first call and used by every formation that has no record yet, so the getters
    // and rock properties work before DefineFormation. It is answered as const because a write
    // would change the values of all those formations.
    static const GlobalFormationData defaults;
    return data_ ? *data_ : defaults;
}

// ---- Definition --------------------------------------------------------------------------------

double Formation::DefineFormation(const char* name, const char* kinetics, const char* petroleumComposition,
                                  const char* kerogenProperty, int count, double* proportions, char** endMembers,
                                  MixingRule conductivity, MixingRule conductivityTemperatureCorrection,
                                  MixingRule density, MixingRule porosity, MixingRule compaction,
                                  MixingRule heatCapacity, MixingRule bulkViscosity, MixingRule shearViscosity,
                                  MixingRule compressibilityAndThermalExpansion, MixingRule tortuosity,
                                  MixingRule pWaveVelocity, FormationMnemonics kind, const RGBColMod* colour,
                                  double initialHydrogenIndex, double initialTotalOrganicCarbon)
{
    // An empty mixture passes this test, but its sum stays 0 and is refused by the minimum below,
    // so at least one end member is needed.
    if (count > 0 && (!proportions || !endMembers)) return 0;
    double sum = 0;
    for (int i = 0; i < count; i++) {
        // One proportion of exactly zero refuses the whole definition; the entry is not skipped.
        // The refusals in this loop come before the caller's proportions or the earlier record are
        // touched.
        if (proportions[i] == 0) return 0;
        sum += proportions[i];
        // Without a database every end member counts as missing. Past this loop database_ is
        // therefore known to be set, which the colour lookup below relies on.
        if (!database_ || !database_->DoesDataBaseEntryExist(endMembers[i])) {
            SendCharMessage("The lithology: ");
            SendCharMessage(endMembers[i] ? endMembers[i] : "");
            SendCharMessage(" does not exist in the Lithology database !#");
            return 0;
        }
    }
    // Written as a negated comparison so that a sum that is not a number is refused as well, since
    // any comparison with NaN is false.
    if (!(sum >= 0.1)) return 0;
    // Scales the caller's own array to a total of 1, which the means in MixProperty need.
    // Proportions 30 and 50 have the sum 80 and become 0.375 and 0.625; the answer is still 80, so
    // percentages and fractions both work.
    for (int i = 0; i < count; i++) proportions[i] /= sum;

    // A second definition gives up the share of the first record.
    GlobalFormationData* record = new (std::nothrow) GlobalFormationData();
    // The new record is complete with its colour before the old one is given up, so running out of
    // memory here keeps the earlier definition.
    if (!record || !record->colour) {
        delete record;
        return 0;
    }
    // A fresh record is installed instead of overwriting the old one, so other holders of the old
    // record keep the values they had.
    GlobalFormationData::Release(data_);
    data_ = GlobalFormationData::Share(record);

    CopyTextWithinSize(record->formationName, kFormationNameSize, name);
    CopyTextWithinSize(record->kineticsName, kFormationNameSize, kinetics);
    CopyTextWithinSize(record->petroleumCompositionName, kFormationNameSize, petroleumComposition);
    CopyTextWithinSize(record->kerogenPropertyName, kFormationNameSize, kerogenProperty);
    if (!record->SaveLithologyProportions(endMembers, proportions, count)) return 0;
    // A colour given by the caller wins; otherwise the first end member decides, so the order of
    // the end members matters here.
    if (colour)
        record->colour->CopyColor(colour);
    else if (count > 0)
        database_->GetDataBaseColor(endMembers[0], record->colour);
    record->kind = kind;
    record->initialHydrogenIndex = initialHydrogenIndex;
    record->initialTotalOrganicCarbon = initialTotalOrganicCarbon;

    // Each property by its own rule, in this order; any other rule keeps the default.
    using Mixer = void (Formation::*)(int, const double*, char**);
    // Pairs the rule chosen for one property with its three mixing methods. The rule itself is the
    // index into mixers, so the order in each row must follow the enumerators, with arithmetic at
    // 0, geometric at 1 and harmonic at 2.
    struct Step {
        MixingRule rule;
        Mixer mixers[3];
    };
    const Step steps[] = {
        {conductivity, {&Formation::MixArithmeticCond, &Formation::MixGeometricCond, &Formation::MixHarmonicCond}},
        {pWaveVelocity,
         {&Formation::MixArithmeticGrainPWaveVel, &Formation::MixGeometricGrainPWaveVel,
          &Formation::MixHarmonicGrainPWaveVel}},
        {conductivityTemperatureCorrection,
         {&Formation::MixArithmeticCondTcorr, &Formation::MixGeometricCondTcorr, &Formation::MixHarmonicCondTcorr}},
        {density, {&Formation::MixArithmeticDens, &Formation::MixGeometricDens, &Formation::MixHarmonicDens}},
        {porosity, {&Formation::MixArithmeticPor, &Formation::MixGeometricPor, &Formation::MixHarmonicPor}},
        {compaction, {&Formation::MixArithmeticComp, &Formation::MixGeometricComp, &Formation::MixHarmonicComp}},
        {heatCapacity, {&Formation::MixArithmeticHeatc, &Formation::MixGeometricHeatc, &Formation::MixHarmonicHeatc}},
        {bulkViscosity,
         {&Formation::MixArithmeticBulkVisc, &Formation::MixGeometricBulkVisc, &Formation::MixHarmonicBulkVisc}},
        {shearViscosity,
         {&Formation::MixArithmeticShearVisc, &Formation::MixGeometricShearVisc, &Formation::MixHarmonicShearVisc}},
        {compressibilityAndThermalExpansion,
         {&Formation::MixArithmeticCompressThermExpans, &Formation::MixGeometricCompressThermExpans,
          &Formation::MixHarmonicCompressThermExpans}},
        {tortuosity,
         {&Formation::MixArithmeticTortuosity, &Formation::MixGeometricTortuosity,
          &Formation::MixHarmonicTortuosity}},
    };
    // The range test also guards the array index. The mixers write through data_ and do nothing
    // while it is null, so this loop must come after the new record is installed.
    for (const Step& s : steps)
        if (s.rule >= MixArithmetic && s.rule <= MixHarmonic) (this->*s.mixers[s.rule])(count, proportions, endMembers);
    // Must follow the loop, because the compaction mixers store the database's number unscaled. A
    // mixed value of 0.5 becomes 0.0005, which FormationPorosity multiplies by a depth in metres.
    record->compaction /= 1000;   // per km to per metre
    return sum;
}

// Weighted mean of one database property over the end members; the weights p must add up to 1.
// Values 2 and 4 with weights 0.5 each give 3 by the arithmetic rule, about 2.83 by the geometric
// and about 2.67 by the harmonic. Any rule other than geometric or harmonic falls through to the
// arithmetic mean.
double Formation::MixProperty(MixingRule rule, int n, const double* p, char** names, int code) const
{
    auto value = [&](int i) { return database_ ? database_->GetDataBaseParameters(names[i], code) : 0; };
    if (rule == MixGeometric) {
        double product = 1;
        // exp(p ln v) is v to the power p, so the values must not be negative. A single zero value
        // with a positive weight makes the logarithm minus infinity and the whole product 0.
        for (int i = 0; i < n; i++) product *= std::exp(p[i] * std::log(value(i)));
        return product;
    }
    if (rule == MixHarmonic) {
        double sum = 0;
        // A zero value with a positive weight makes the sum infinite and the answer 0, whereas the
        // arithmetic mean would only lose that member's share.
        for (int i = 0; i < n; i++) sum += p[i] / value(i);
        return 1 / sum;
    }
    double sum = 0;
    for (int i = 0; i < n; i++) sum += p[i] * value(i);
    return sum;
}

// One line per property and rule; the P-wave velocity and the tortuosities are always
// arithmetic means.
#define QUOREL_FORMATION_MIX(Property, Field, Code, Arithmetic, Geometric, Harmonic)                              \
    void Formation::MixArithmetic##Property(int n, const double* p, char** names)                                 \
    {                                                                                                             \
        if (data_) data_->Field = MixProperty(Arithmetic, n, p, names, Code);                                     \
    }                                                                                                             \
    void Formation::MixGeometric##Property(int n, const double* p, char** names)                                  \
    {                                                                                                             \
        if (data_) data_->Field = MixProperty(Geometric, n, p, names, Code);                                      \
    }                                                                                                             \
    void Formation::MixHarmonic##Property(int n, const double* p, char** names)                                   \
    {                                                                                                             \
        if (data_) data_->Field = MixProperty(Harmonic, n, p, names, Code);                                       \
    }

// Each use defines three methods whose names are pasted together, so a text search for
// MixArithmeticCond finds its use in the step table but not its definition. The last three
// arguments are the rules really applied, which need not match the method's name.
QUOREL_FORMATION_MIX(Cond, grainConductivity, LithGrainConductivity, MixArithmetic, MixGeometric, MixHarmonic)
QUOREL_FORMATION_MIX(CondTcorr, conductivityTCorrection, LithConductivityTCorrection, MixArithmetic, MixGeometric,
                     MixHarmonic)
QUOREL_FORMATION_MIX(Por, surfacePorosity, LithSurfacePorosity, MixArithmetic, MixGeometric, MixHarmonic)
QUOREL_FORMATION_MIX(Comp, compaction, LithCompactionExponential, MixArithmetic, MixGeometric, MixHarmonic)
QUOREL_FORMATION_MIX(GrainPWaveVel, grainPWaveVelocity, LithGrainPWaveVelocity, MixArithmetic, MixArithmetic,
                     MixArithmetic)
QUOREL_FORMATION_MIX(Dens, grainDensity, LithGrainDensity, MixArithmetic, MixGeometric, MixHarmonic)
QUOREL_FORMATION_MIX(Heatc, grainHeatCapacity, LithHeatCapacity, MixArithmetic, MixGeometric, MixHarmonic)
QUOREL_FORMATION_MIX(BulkVisc, bulkViscosity, LithBulkViscosity, MixArithmetic, MixGeometric, MixHarmonic)
QUOREL_FORMATION_MIX(ShearVisc, shearViscosity, LithShearViscosity, MixArithmetic, MixGeometric, MixHarmonic)
#undef QUOREL_FORMATION_MIX

void Formation::MixArithmeticCompressThermExpans(int n, const double* p, char** names)
{
    // Compressibility and thermal expansion share one rule argument in DefineFormation, so each of
    // these three methods has to fill both fields.
    if (!data_) return;
    data_->grainCompressibility = MixProperty(MixArithmetic, n, p, names, LithGrainCompressibility);
    data_->grainThermalExpansion = MixProperty(MixArithmetic, n, p, names, LithGrainThermalExpansion);
}

void Formation::MixGeometricCompressThermExpans(int n, const double* p, char** names)
{
    if (!data_) return;
    data_->grainCompressibility = MixProperty(MixGeometric, n, p, names, LithGrainCompressibility);
    data_->grainThermalExpansion = MixProperty(MixGeometric, n, p, names, LithGrainThermalExpansion);
}

void Formation::MixHarmonicCompressThermExpans(int n, const double* p, char** names)
{
    if (!data_) return;
    data_->grainCompressibility = MixProperty(MixHarmonic, n, p, names, LithGrainCompressibility);
    data_->grainThermalExpansion = MixProperty(MixHarmonic, n, p, names, LithGrainThermalExpansion);
}

void Formation::MixArithmeticTortuosity(int n, const double* p, char** names)
{
    if (!data_) return;
    // The four values are the vertical and horizontal tortuosities at 10 and 30 percent porosity,
    // between which GetFormationTortuosities works.
    data_->verticalTortuosity10 = MixProperty(MixArithmetic, n, p, names, LithVerticalTortuosity10);
    data_->verticalTortuosity30 = MixProperty(MixArithmetic, n, p, names, LithVerticalTortuosity30);
    data_->horizontalTortuosity10 = MixProperty(MixArithmetic, n, p, names, LithHorizontalTortuosity10);
    data_->horizontalTortuosity30 = MixProperty(MixArithmetic, n, p, names, LithHorizontalTortuosity30);
}

void Formation::MixGeometricTortuosity(int n, const double* p, char** names)
{
    MixArithmeticTortuosity(n, p, names);
}

void Formation::MixHarmonicTortuosity(int n, const double* p, char** names)
{
    MixArithmeticTortuosity(n, p, names);
}

int Formation::GetNumberOfEndMembers() const
{
    return Data().GetNumberOfEndMembers();
}

int Formation::GetLithoNameAndProportion(int index, char* name, double* proportion) const
{
    return Data().GetLithoNameAndProportion(index, name, proportion);
}

// ---- Rock properties ---------------------------------------------------------------------------

void Formation::GetFormationKerogenThermalProperties(double* fraction, double* conductivity, double* third) const
{
    const GlobalFormationData& d = Data();
    if (fraction) *fraction = d.kerogenVolumeFraction;
    if (conductivity) *conductivity = d.kerogenConductivity;
    if (third) *third = d.kerogenThird;
}

// Writes into the record itself, so every holder of a share sees the change. Call it after
// DefineFormation: before the first definition it does nothing, and a later definition starts a
// new record without these values.
void Formation::SetFormationKerogenThermalProperties(double fraction, double conductivity, double third)
{
    if (!data_) return;
    data_->kerogenVolumeFraction = fraction;
    data_->kerogenConductivity = conductivity;
    data_->kerogenThird = third;
}

// Takes the porosity in percent, while FormationPorosity works with a fraction, so 0.2 there is 20
// here. Either output may be null.
void Formation::GetFormationTortuosities(double porosityPercent, double* vertical, double* horizontal) const
{
    const GlobalFormationData& d = Data();
    if (vertical) *vertical = YofX(10, d.verticalTortuosity10, 30, d.verticalTortuosity30, porosityPercent);
    if (horizontal) *horizontal = YofX(10, d.horizontalTortuosity10, 30, d.horizontalTortuosity30, porosityPercent);
}

// Moves a depth down by the distance between the present top and the deepest one, so that
// compaction follows the greatest burial. With top 1000 and deepest top 1500, a depth of 1200
// becomes 1700. If the top is now at its deepest, z is unchanged.
double Formation::TranslatePostion(double z) const
{
    return deepestTop_ > top_ ? z - top_ + deepestTop_ : z;
}

double Formation::FormationPorosity(double z) const
{
    const GlobalFormationData& d = Data();
    // Exponential loss of porosity with depth. A surface porosity of 0.5 and a compaction of
    // 0.0005 per metre give about 0.18 at 2000 metres. The other rock properties below take their
    // pore share from here, so they follow the deepest burial too.
    return d.surfacePorosity * std::exp(-d.compaction * TranslatePostion(z));
}

double Formation::FormationPWaveVelocity(double z, double fluidVelocity) const
{
    const double phi = FormationPorosity(z);
    // Travel times through fluid and grains are added, not their speeds. With porosity 0.2, fluid
    // 1500 and grains 6000 the result is 3750. Both velocities must be in the same unit and not
    // zero.
    return 1 / (phi / fluidVelocity + (1 - phi) / Data().grainPWaveVelocity);
}

double Formation::FormationConductivity(double z, double fluidConductivity) const
{
    const double phi = FormationPorosity(z);
    // Geometric mean weighted by volume: porosity 0 gives the grain value and porosity 1 the fluid
    // value.
    return std::pow(Data().grainConductivity, 1 - phi) * std::pow(fluidConductivity, phi);
}

double Formation::SourceFormationConductivity(double z, double fluidConductivity) const
{
    const GlobalFormationData& d = Data();
    const double phi = FormationPorosity(z), f = d.kerogenVolumeFraction;
    // Kerogen is mixed into the solid before the pores are counted, so f is a share of the solid
    // and not of the whole rock. With f at 0 the result equals FormationConductivity.
    const double solid = std::pow(d.grainConductivity, 1 - f) * std::pow(d.kerogenConductivity, f);
    return std::pow(solid, 1 - phi) * std::pow(fluidConductivity, phi);
}

double Formation::FormationConductivityTcorrected(double z, double fluidConductivity, double temperature) const
{
    // The reference is 20 degrees, where the divisor is 1. A correction of 0.001 at 120 degrees
    // divides by 1.1, and it acts on the whole rock, pore fluid included.
    return FormationConductivity(z, fluidConductivity) / (1 + (temperature - 20) * Data().conductivityTCorrection);
}

double Formation::FormationDensity(double z) const
{
    const double phi = FormationPorosity(z);
    // The pore fluid has density 1, so the grain density must be in units where that holds.
    // Porosity 0.2 with grains of 2.65 gives 2.32.
    return phi + (1 - phi) * Data().grainDensity;
}

double Formation::FormationHeatCapacity(double z, double fluidHeatCapacity) const
{
    const double phi = FormationPorosity(z);
    return (1 - phi) * Data().grainHeatCapacity + phi * fluidHeatCapacity;
}
