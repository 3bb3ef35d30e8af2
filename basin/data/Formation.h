#pragma once
// Formations: one layer of a basin section at one time. Its rock is a mix of lithology end
// members in given proportions; defining the formation mixes the end members' grain
// properties into one GlobalFormationData record by a rule chosen per property, and the
// formation then evaluates porosity, conductivity, density, heat capacity and P-wave
// velocity at any depth from that record and an exponential porosity-depth law. A section
// is a net of formations: each knows the formation above and below it at the same time and
// its own state at the earlier and later time step. During a simulation every state
// carries a grid of nodes from its top to its bottom with five property profiles.
//
// Depths ("positions") are metres below the datum, growing downward; times are ages in Ma
// before present (0 the present day; the earlier neighbour has the larger time). The
// porosity law: φ(z) = φ0·exp(−c·z'), z' the depth as the deepest burial of the top sees
// it (porosity lost at the greatest burial is not regained on uplift).
//
// Stages of a formation's life, and where each is built:
//   1. construction on an end-member database, then DefineFormation (FormationMixing.cpp);
//   2. positions, ages, links and walks over the net (FormationChain.cpp);
//   3. decompaction of the exponential law by Newton iteration (FormationDecompaction.cpp);
//   4. the property grid and its interpolation (FormationGrid.cpp).
//
// The mixed record is shared by every state of one formation: each formation that holds
// it (by DefineFormation, SetChildParameters or a column copy) holds a share, and the last
// share frees it, so a copy may outlive the formation it was made from. A formation owns
// its grid arrays; its neighbours and its source grid are only referred to.
#include <cstdint>

class LithEndMemberDataBase;
class RGBColMod;
class SourceCarriers;

inline constexpr int kFormationNameSize = 128;

enum MixingRule : int { MixArithmetic = 0, MixGeometric = 1, MixHarmonic = 2 };

enum FormationMnemonics : int {
    EarlierInTime = 0,
    LaterInTime = 1,
    Above = 2,
    Below = 3,
    TopOfLayer = 4,
    BaseOfLayer = 5,
    NumberingReversed = 6,
    RockTypeSource = 10,
    RockTypeNonSource = 11,
    StampAsRead = 12,
    StampHistoryCopy = 13,
    StampInsertedSubsection = 14,
    StampSewnBelowInserted = 15,
    StampLaterState = 16,
    StampInsertedStart = 17,
    StampInsertedEnd = 18,
    StampHistoryStart = 19,
    StampReferenceBurial = 20,
    TimeReferenceExpulsion = 21,
    TimeReferenceRealWorld = 22,
};

// The mixed description shared by all states of one formation.
class GlobalFormationData {
public:
    GlobalFormationData();
    ~GlobalFormationData();
    GlobalFormationData(const GlobalFormationData&) = delete;
    GlobalFormationData& operator=(const GlobalFormationData&) = delete;

    // Copies the names and proportions; 0 (the count then 0) when memory fails.
    int SaveLithologyProportions(char** names, const double* proportions, int count);
    int GetNumberOfEndMembers() const { return endMembers; }
    // 0 for an index outside the end members; else the name (into 128 bytes), the share, 1.
    int GetLithoNameAndProportion(int index, char* name, double* proportion) const;

    // A share of the record for a formation that holds it; Release frees the record with
    // the last share (a null record is ignored).
    static GlobalFormationData* Share(GlobalFormationData* record);
    static void Release(GlobalFormationData* record);
    int32_t Shares() const { return shares_; }

    char formationName[kFormationNameSize];
    char kineticsName[kFormationNameSize];
    char petroleumCompositionName[kFormationNameSize];
    char kerogenPropertyName[kFormationNameSize];
    int32_t compactionLaw = 9;   // 8 and 9: the exponential law
    int32_t kind = RockTypeNonSource;
    double grainConductivity = 1.0;
    double conductivityTCorrection = 0;
    double grainCompressibility = 0;
    double grainThermalExpansion = 0;
    double compaction = 1.0;   // per km while mixing, per metre once defined
    double surfacePorosity = 0.5;
    double grainDensity = 2.7;
    double grainPWaveVelocity = 6000;
    double grainHeatCapacity = 0.2;
    double bulkViscosity = 2.0;
    double shearViscosity = 2.0;
    RGBColMod* colour = nullptr;
    double initialHydrogenIndex = 0;
    double initialTotalOrganicCarbon = 0;
    double verticalTortuosity10 = 0, verticalTortuosity30 = 0;
    double horizontalTortuosity10 = 0, horizontalTortuosity30 = 0;
    double kerogenVolumeFraction = 0;
    double kerogenConductivity = 0.6;
    double kerogenThird = 0.2;
    int32_t endMembers = 0;
    char** endMemberNames = nullptr;
    double* endMemberProportions = nullptr;

private:
    void ReleaseLithologyProportions();
    int32_t shares_ = 0;
};

class Formation {
public:
    // No links, stamp 12, refinement mark 0, zero depths, ages and time, no record.
    explicit Formation(LithEndMemberDataBase* database);
    ~Formation();
    Formation(const Formation&) = delete;
    Formation& operator=(const Formation&) = delete;

    // ---- definition and mixing ----
    // The sum of the proportions as given, or 0 when the formation could not be defined
    // (a proportion of 0, an unknown end member (logged), a sum below 0.1, no memory). The
    // proportions are divided by their sum in place once the sum passes.
    double DefineFormation(const char* name, const char* kinetics, const char* petroleumComposition,
                           const char* kerogenProperty, int count, double* proportions, char** endMembers,
                           MixingRule conductivity, MixingRule conductivityTemperatureCorrection, MixingRule density,
                           MixingRule porosity, MixingRule compaction, MixingRule heatCapacity,
                           MixingRule bulkViscosity, MixingRule shearViscosity,
                           MixingRule compressibilityAndThermalExpansion, MixingRule tortuosity,
                           MixingRule pWaveVelocity, FormationMnemonics kind, const RGBColMod* colour,
                           double initialHydrogenIndex, double initialTotalOrganicCarbon);
    void MixArithmeticCond(int n, const double* p, char** names);
    void MixGeometricCond(int n, const double* p, char** names);
    void MixHarmonicCond(int n, const double* p, char** names);
    void MixArithmeticCondTcorr(int n, const double* p, char** names);
    void MixGeometricCondTcorr(int n, const double* p, char** names);
    void MixHarmonicCondTcorr(int n, const double* p, char** names);
    void MixArithmeticPor(int n, const double* p, char** names);
    void MixGeometricPor(int n, const double* p, char** names);
    void MixHarmonicPor(int n, const double* p, char** names);
    void MixArithmeticComp(int n, const double* p, char** names);
    void MixGeometricComp(int n, const double* p, char** names);
    void MixHarmonicComp(int n, const double* p, char** names);
    void MixArithmeticGrainPWaveVel(int n, const double* p, char** names);
    void MixGeometricGrainPWaveVel(int n, const double* p, char** names);
    void MixHarmonicGrainPWaveVel(int n, const double* p, char** names);
    void MixArithmeticDens(int n, const double* p, char** names);
    void MixGeometricDens(int n, const double* p, char** names);
    void MixHarmonicDens(int n, const double* p, char** names);
    void MixArithmeticHeatc(int n, const double* p, char** names);
    void MixGeometricHeatc(int n, const double* p, char** names);
    void MixHarmonicHeatc(int n, const double* p, char** names);
    void MixArithmeticBulkVisc(int n, const double* p, char** names);
    void MixGeometricBulkVisc(int n, const double* p, char** names);
    void MixHarmonicBulkVisc(int n, const double* p, char** names);
    void MixArithmeticShearVisc(int n, const double* p, char** names);
    void MixGeometricShearVisc(int n, const double* p, char** names);
    void MixHarmonicShearVisc(int n, const double* p, char** names);
    void MixArithmeticCompressThermExpans(int n, const double* p, char** names);
    void MixGeometricCompressThermExpans(int n, const double* p, char** names);
    void MixHarmonicCompressThermExpans(int n, const double* p, char** names);
    void MixArithmeticTortuosity(int n, const double* p, char** names);
    void MixGeometricTortuosity(int n, const double* p, char** names);
    void MixHarmonicTortuosity(int n, const double* p, char** names);

    int GetNumberOfEndMembers() const;
    int GetLithoNameAndProportion(int index, char* name, double* proportion) const;

    // ---- rock properties ----
    double FormationGrainConductivity() const { return Data().grainConductivity; }
    double FormationGrainDensity() const { return Data().grainDensity; }
    double FormationGrainHeatCapacity() const { return Data().grainHeatCapacity; }
    double FormationGrainCompressibility() const { return Data().grainCompressibility; }
    double FormationGrainThermalExpansivity() const { return Data().grainThermalExpansion; }
    double FormationBulkMatrixViscosity() const { return Data().bulkViscosity; }
    double FormationShearMatrixViscosity() const { return Data().shearViscosity; }
    double FormationSurfacePorosity() const { return Data().surfacePorosity; }
    double FormationCompactionCoefficient() const { return Data().compaction; }
    void GetFormationKerogenThermalProperties(double* fraction, double* conductivity, double* third) const;
    void SetFormationKerogenThermalProperties(double fraction, double conductivity, double third);
    // Each tortuosity along the line through its values at 10 and 30 % porosity.
    void GetFormationTortuosities(double porosityPercent, double* vertical, double* horizontal) const;
    double TranslatePostion(double z) const;
    double FormationPorosity(double z) const;
    double FormationPWaveVelocity(double z, double fluidVelocity) const;
    double FormationConductivity(double z, double fluidConductivity) const;
    double SourceFormationConductivity(double z, double fluidConductivity) const;
    double FormationConductivityTcorrected(double z, double fluidConductivity, double temperature) const;
    double FormationDensity(double z) const;
    double FormationHeatCapacity(double z, double fluidHeatCapacity) const;

    // ---- positions, ages, links ----
    void SetTime(double t) { time_ = t; }
    double GetTime() const { return time_; }
    void FeetTometers();
    void SubtractFromBottom(double x) { bottom_ -= x; }
    void GetFormationTopAndBottom(double* top, double* bottom) const;
    void SetFormationTopAndBottom(double top, double bottom);
    void GetFormationOldTopAndBottom(double* top, double* bottom) const;
    void SetFormationOldTopAndBottom(double top, double bottom);
    void GetFormationAgeTopAndBottom(double* top, double* bottom) const;
    void SetFormationAgeTopAndBottom(double top, double bottom);
    GlobalFormationData* GetChildParameters(double* ageTop, double* ageBottom) const;
    // Sets the ages and takes a share of the record (giving up the share it held).
    void SetChildParameters(double ageTop, double ageBottom, GlobalFormationData* record);
    void StampFormation(FormationMnemonics stamp) { stamp_ = stamp; }
    int GetFormationStamp() const { return stamp_; }
    void GetFormationName(char* name) const;
    RGBColMod* FormationColor() const;
    void GetSourceRockLinks(char* kinetics, char* petroleumComposition, char* kerogenProperty) const;
    int IsSourceRock() const { return Data().kind == RockTypeSource ? 1 : 0; }
    void DumpFormationToDefaultUnit() {}
    double GetDeepestPositionOfTop() const { return deepestTop_; }
    void SetDeepestPositionOfTop(double z) { deepestTop_ = z; }
    // The mark of the burial-history refinement: 1 on the two slice tops between which a
    // refinement slice was inserted.
    int32_t GetRefinementMark() const { return refinementMark_; }
    void SetRefinementMark(int32_t mark) { refinementMark_ = mark; }

    void ConnectFormation(Formation* other, FormationMnemonics direction);
    FormationMnemonics AttachFormation(Formation* other, FormationMnemonics direction);
    Formation* GetTheNeighbourFormation(FormationMnemonics direction) const;
    int GetNumberOfFormationsAbove() const;
    double CumulativeThicknessOfTheXAboveIncludingThis(int n) const;
    Formation* CopySubsectionXAboveIncludingThis(LithEndMemberDataBase* database, int n, FormationMnemonics stamp,
                                                 double time);
    double GetTopFormationTop() const;
    void ShiftTheSubsectionToSurfaceConstantThickness();
    double FindDeepestPositionOfTopThroughTime() const;
    void SetDeepestPositionOfTopThroughTime();
    void SetDeepestPositionOfTopThroughAllTime();
    double GetTempInColumnAt(double z);
    double GetOverBurdenStressInColumnAt(double z);
    double GetWaterPressureInColumnAt(double z);
    Formation* GetEnclosingFormationsAndIntersectPositions(double time, double z, double* positionHere,
                                                           double* positionLater);
    // The test of that walk for one layer: whether z lies between its top and bottom at
    // `time`, each interpolated between the older state's (at t1) and the later state's (at
    // t2); when it does, z's place at the same relative depth in both states.
    static bool EnclosesAtTime(double t1, double t2, double time, double z, double olderTop, double olderBottom,
                               double laterTop, double laterBottom, double* positionHere, double* positionLater);

    // ---- decompaction ----
    int DecompactTheFormation(double oldTop, double oldBottom);
    int DecompactFormExponentialNew(double oldTop, double oldBottom, double tolerance, int maxIterations,
                                    int* iterations);
    int DecompactFormExponential(double oldTop, double oldBottom, double tolerance, int maxIterations,
                                 int* iterations);
    int DecompactFormLinear(double oldTop, double oldBottom, double tolerance, int maxIterations, int* iterations);
    double DecompactedThicknessNew(double newTop, double oldTop, double oldThickness);
    double DecompactedThicknessExponentialNew(double newTop, double oldTop, double oldThickness, double tolerance,
                                              int maxIterations, int* iterations);
    double TopLayerSolidHeight() const;
    double TopLayerThickness(double solidHeight) const;

    // ---- the property grid ----
    int SetupFormationGrid(int n, double maxSpacing, int* nodes);
    double* GetTempArr(int* n);
    double* GetGridPosArr(int* n);
    double* GetOverburdenStressArr(int* n);
    double* GetWaterPressureArr(int* n);
    double* GetTrArr(int* n);
    double* GetReflectanceArr(int* n);
    // A profile at depth z: the line through the neighbouring nodes, extrapolated beyond
    // the end nodes; a grid of one node answers that node, none the undefined value.
    double GetGridProperty(double z, const double* values) const;
    // The same rule over any grid of n centres.
    static double GridValue(const double* positions, const double* values, int32_t n, double z);
    // The grid's arrays as they stand (null and 0 without a grid).
    void GridArrays(const double** positions, const double** temperature, const double** stress,
                    const double** pressure, int32_t* n) const;
    // A number that changes whenever any formation's grid arrays are laid out anew or
    // released: a holder of grid pointers taken while it stood still holds the live arrays.
    static uint64_t GridGeneration();
    double GetTemperature(double z) const { return GetGridProperty(z, temperature_); }
    double GetOverburdenStress(double z) const { return GetGridProperty(z, overburden_); }
    double GetWaterPressure(double z) const { return GetGridProperty(z, waterPressure_); }
    double GetTransformatioratio(double z) const { return GetGridProperty(z, transformationRatio_); }
    double GetVitriniteReflectance(double z) const { return GetGridProperty(z, reflectance_); }
    void BindSourceGridToFormation(SourceCarriers* grid) { sourceGrid_ = grid; }
    SourceCarriers* GetSourceGrid() const { return sourceGrid_; }

private:
    // The record, or the defaults for a formation not yet defined.
    const GlobalFormationData& Data() const;
    // A property of the named end members mixed by the rule; `code` as LithMnemonics.
    double MixProperty(MixingRule rule, int n, const double* p, char** names, int code) const;
    // The solid thickness between two depths under this formation's law.
    double SolidThickness(double top, double bottom) const;
    // The base of a layer moved to `newTop` that holds `solid` of solids, by Newton's
    // iteration from newTop + thickness; false (iterations = limit + 1) without convergence.
    bool NewtonMovedBase(double newTop, double solid, double thickness, double tolerance, int maxIterations,
                         int* iterations, double* base) const;
    double* ArrayOut(double* array, int* n) const;
    void ReleaseGrid();
    // The column walk shared by the three column lookups.
    double ColumnValue(double z, double* Formation::*profile);

    LithEndMemberDataBase* database_ = nullptr;
    Formation* above_ = nullptr;
    Formation* below_ = nullptr;
    Formation* earlier_ = nullptr;
    Formation* later_ = nullptr;
    double* temperature_ = nullptr;
    double* positions_ = nullptr;
    int32_t nodes_ = 0;
    double* overburden_ = nullptr;
    double* waterPressure_ = nullptr;
    double* transformationRatio_ = nullptr;
    double* reflectance_ = nullptr;
    SourceCarriers* sourceGrid_ = nullptr;
    int32_t stamp_ = StampAsRead;
    GlobalFormationData* data_ = nullptr;
    double ageTop_ = 0, ageBottom_ = 0;
    double top_ = 0, bottom_ = 0;
    double deepestTop_ = 0;
    double oldTop_ = 0, oldBottom_ = 0;
    double time_ = 0;
    int32_t refinementMark_ = 0;
};
