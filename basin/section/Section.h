#pragma once
// A section: one well of a basin with everything the one-dimensional simulators need.
// It is built from a basin section file (SectionFile.cpp) over the global project data
// of its area: the lithology, kinetics, petroleum-composition and kerogen sets and the
// water-depth, heat-flux and surface-temperature histories taken at the well's map
// position, the present-day column of formations, the eroded packages (inserted
// sections), source-rock screening data, measured temperatures and reflectances and the
// reservoir definitions.
//
// Depths inside a built section are metres below the top of the sedimentary column,
// growing downward (a file in feet is converted once, at construction); times are ages
// in Ma before present. The present-day column is the chain from the top formation
// through `Below`; the burial history hangs from it through `EarlierInTime`.
//
// The section owns everything it creates or that is created for it and borrows the
// global database, which must outlive it. It is a large object (its step table holds
// 2 × 20,000 pointers) and is always created with new. A constructor that fails reports
// it through *ok; such a section is only destroyed. Nothing is thrown: failures go to the
// error log and come back as 0 (or a documented negative code).
#include "basin/data/Formation.h"

#include <cstdint>
#include <utility>
#include <vector>

class FileObject;
class GraphicsPort;
class GlobalObjectDataBase;
class HeatFlux;
class KerogenPropertyDataBase;
class KineticsDataBase;
class LithEndMemberDataBase;
class PetroleumsCompositionDataBase;
class ReferenceScreeningdata;
class ReservoirDataBase;
class ReservoirDefinition;
class SourceRockData;
class SourceRockDataBase;
class SourceRockProperties;
class SurfaceTemperature;
class TemperatureDataBase;
class TextList;
class VitriniteReflectanceDataBase;
class WaterDepth;

inline constexpr int kSectionNameSize = 128;
inline constexpr int kSectionInsertedSections = 10;
inline constexpr int kSectionLaterStates = 20;
inline constexpr int kSectionSourceRocks = 2;
inline constexpr int kSectionSourceSteps = 20000;
inline constexpr int kSectionDiffusers = 25;
inline constexpr int kSectionLithologyEntries = 39;
// Reading results besides 1 (read) and 0 (failed).
inline constexpr int kSectionUnknownDepthUnit = -2;
inline constexpr int kSectionFormationUnread = -100;

// An eroded package: formations that no longer exist at present day, as they were at
// their deepest (reference) burial and at up to 20 later times. The package owns nothing:
// its formations belong to the section.
class InsertedSection {
public:
    InsertedSection(double start, double end) : startAge_(start), endAge_(end) {}
    ~InsertedSection() {}
    InsertedSection(const InsertedSection&) = delete;
    InsertedSection& operator=(const InsertedSection&) = delete;

    // 0 when a base is set already, else stores the base and its time and 1.
    int PutBaseOfSectionAtReferenceBurial(Formation* base, double time);
    // 0 when 20 later states are held (nothing changes), else appends the base and 1.
    int PutBaseOfSectionAtLaterTime(Formation* base);
    Formation* GetBaseOfSectionAtReferenceBurial() const { return referenceBase_; }
    Formation* GetBaseOfSectionAtLaterTime(int i) const;
    int GetNumberOfLaterTimes() const { return laterCount_; }
    void GetTimeSpan(double* start, double* end, double* referenceTime) const;

private:
    Formation* referenceBase_ = nullptr;
    Formation* laterBases_[kSectionLaterStates] = {};
    int32_t laterCount_ = 0;
    double startAge_ = 0;
    double endAge_ = 0;
    double referenceTime_ = 0;
};

class Section {
public:
    Section(int* ok, GlobalObjectDataBase* global, FileObject* file);
    ~Section();
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

    // ---- densities ----
    // Water density relative to 1 g/cm³ at 0.1 MPa and 25 °C (pressure in bar).
    static double WaterDensityPT(double temperature, double pressure);
    // The density and pressure at the base of a water column of height dz on pressureTop.
    static double NewWaterDensityDz(double pressureTop, double dz, double temperature, double* pressureBottom);
    // The grain density and stress at the base of a rock layer of height dz on stressTop.
    double NewGrainDensityDz(double stressTop, double dz, double waterDensity, double grainDensity,
                             double thermalExpansivity, double compressibility, double porosity, double temperature,
                             double* stressBottom) const;

    // ---- accessors ----
    void GetSectionName(char* name) const;
    Formation* GetYoungestFormationAtPresentDay() const { return topFormation_; }
    LithEndMemberDataBase* GetTheSectionsLithoDescription() const { return lithologies_; }
    double WaterDepthAt(double time) const;
    double HeatFluxAt(double time) const;
    double SurfaceTempAt(double time) const;
    void GetDimensionsOfSection(double* youngestAge, double* oldestAge, double* topDepth, double* bottomDepth) const;
    int DoesFormationExistAtPresentDay(const char* name) const;
    Formation* GetFormationAtPresentDay(const char* name) const;
    Formation* GetFormationAtPresentDayByName(const char* name) const { return GetFormationAtPresentDay(name); }
    int DoesFormationsRepresentIncreasingAgesAtPresentDay(const char* a, const char* b, const char* c,
                                                          const char* d) const;
    static Formation* GetTopFormation(Formation* f);
    static Formation* GetBottomFormation(Formation* f);
    static double GetBottomOfSubsection(Formation* f);
    static Formation* GetFirstInChain(Formation* f);
    static Formation* GetFirstInChainNotInsertedDueToPrec(Formation* f);
    void DumpGeoHistory();
    void KillGeohistory() {}
    void DumpBottomOfHistoryToStandardUnit() {}
    static int DecodeEndMember(const char* word);

    // What was read, for the simulators and their tests.
    int GetNumberOfFormations() const { return formationCount_; }
    Formation* GetBottomFormationAtPresentDay() const { return bottomFormation_; }
    int GetVerticalPositionUnit() const { return unit_; }
    double GetWaterDepth() const { return waterDepth_; }
    double GetKellyBushing() const { return kellyBushing_; }
    double GetEasting() const { return easting_; }
    double GetNorthing() const { return northing_; }
    int GetNumberOfInsertedSections() const { return insertedCount_; }
    InsertedSection* GetInsertedSection(int i) const;
    SourceRockDataBase* GetSourceRockDataBase() const { return screening_; }
    TemperatureDataBase* GetMeasuredTemperatures() const { return measuredTemperatures_; }
    VitriniteReflectanceDataBase* GetMeasuredReflectances() const { return measuredReflectances_; }
    KineticsDataBase* GetKineticsDataBase() const { return kinetics_; }
    KerogenPropertyDataBase* GetKerogenPropertyDataBase() const { return kerogens_; }
    PetroleumsCompositionDataBase* GetPetroleumsCompositionDataBase() const { return compositions_; }
    GlobalObjectDataBase* GetGlobalDataBase() const { return global_; }

    // ---- the section file ----
    int ReadTheSection(FileObject* file);
    Formation* ReadTheFormation(FileObject* file, const char* name, double* bottom, double* ageTop,
                                double* ageBase);
    static int DecodeSectionData(const char* word);

    // ---- reservoirs ----
    ReservoirDataBase* GetReservoirDataBase() const { return reservoirs_; }
    int NumberOfDefinedReservoirs() const;
    int NameOfTheDefinedReservoir(int i, char* name) const;
    ReservoirDefinition* GetTheReservoirDefinition(int i) const;
    int GetReservoirFluidData(int i, double* apiTop, double* gorTop, double* gammaTop, double* apiBottom,
                              double* gorBottom, double* gammaBottom) const;
    Formation* GetReservoirDescription(int i, long laterSteps, double* height, double* width,
                                       double* distanceToXBoundary, double* xWellDistance, double* zWellDistance,
                                       int* lowermostPosition, int* topSealPosition, int* bottomSealPosition,
                                       int* numberOfReservoirs, double* cellAspect, int* xCells, int* zCells) const;
    int CheckReservoirAndScreeningDataForReferencedNames() const;

private:
    int CreateLocalizedDataBases(FileObject* file);
    void FeetToMeters();
    // The reader's blocks (SectionFile.cpp); each answers as ReadTheSection does.
    int ReadInsertedSection(FileObject* file);
    int ReadInsertedState(FileObject* file, InsertedSection* package, bool reference);
    int ReadScreeningData(FileObject* file);
    int ReadReservoir(FileObject* file);
    int ReadMeasuredData(FileObject* file, bool reflectance);
    int ReadLogFiles(FileObject* file);
    // A formation the section made, now owned by it (null passes through).
    Formation* Own(Formation* f);

    // The evaluators' reading of k inputs of the active source rock at a time: from the step
    // the time hits, or from the two steps around it interpolated in time (positions mapped
    // into each step's span of `where`: the source, the top or the bottom carrier). False
    // when no step belongs to the time. `step` and `zStep` tell the older (or hit) step and
    // the position mapped into it.
    bool EvaluatorInputs(double time, double z, int where, int k, double (*const* read)(SourceCarriers*, double),
                         double* values, SourceCarriers** step, double* zStep);
    bool EvaluatorInputs(double time, int node, int k, double (*const* read)(SourceCarriers*, int), double* values,
                         SourceCarriers** step);
    // The stored steps of the active source rock around a time, as both readings start: the
    // older (or hit) step, the younger one when the time falls between two (found 2), their
    // times and the time's place between them. False when no step belongs to the time.
    struct StepsAroundTime {
        int found = 0;
        SourceCarriers* older = nullptr;
        SourceCarriers* younger = nullptr;
        double olderTime = 0, youngerTime = 0, internal = 0;
    };
    bool FindTheStepsAround(double time, StepsAroundTime* steps);
    // The kerogen property values at Tr of a cell of the active source rock; false without a set.
    bool KerogenValuesOfCell(int cell, double tr, double* values) const;
    // The kerogen properties of every node of stored step t of source rock s; 0 when a cell
    // has no kerogen property set.
    int KerogenPropertiesOfStep(int s, int t);
    // The carriers of every stored step from expulsion on, above (top) or below the layer.
    int BuildSectionCarrier(const double* offsets, int count, bool top);
    // The top (or base) of the active rock's layer at a time between two of its steps.
    double TheSourcePositionAt(int rock, int lower, int upper, double time, bool top) const;
    // The active source rock's index, or −1.
    int Active() const { return activeSourceRock_ >= 0 && activeSourceRock_ < sourceRockCount_ ? activeSourceRock_ : -1; }
    // One generation pass over source rock s: every node through every stored step, the
    // steps whose Tr change exceeds the limit flagged; 0 when a cell has no kinetics.
    int GenerationPass(int s, SourceRockData* screening, double maximumDeltaTr, uint8_t* flags);

    // ---- the non-decompacted burial history (SectionHistory.cpp) ----
public:
    // Makes up to three earlier slices of the slice whose top is `top`, their tops into
    // `made` in the order made; their number, 0 when `top` has nothing below it.
    int BuildNewSection(Formation* top, Formation** made, int force);
    int BuildNonDecompactedGeohistory();
    int BuildInsertedSection(int i);
    int AssembleTheNonDecompactedBurialHistory();
    int AssembleEroded(int i, int parent);
    int AssembleAgainstMainProfile(int i);
    int SewTogethermain(Formation* olderTop, Formation* youngerTop, Formation* packageBase);
    void MakeInsertedSectionsReadyForCalculations();
    int AssembleSubsections(int, int) { return 0; }
    int IsInsertedSectionAssembled(int i) const { return i >= 0 && i < insertedCount_ ? insertedAssembled_[i] : 0; }

    // ---- decompaction and time refinement (SectionRefinement.cpp) ----
    int CreateInitialDecompactedGeoHistory();
    int DecompactEroded(int i, int parent);
    int DecompactAgainstMainProfile(int i);
    int DecompactInsertedSection(Formation* column);
    int EnshureRequiredResolution(double maxThicknessError, double maxTimeStep);
    int InsertSubsectionsIfRequired(double maxThicknessError);
    int InsertSubsectionsIfOtherDataRequire(double time);
    int InsertNewSubsectionIfTooBigError(Formation* youngerTop, Formation* olderTop, double maxThicknessError,
                                         double time);
    void InsertTheNewSubsection(Formation* youngerTop, Formation* olderTop, Formation* newTop);
    int InsertNewSubsectionAtTime(Formation* youngerTop, Formation* olderTop, double time);
    static double MeasuredDifference(Formation* a, Formation* b, Formation* c);
    int DecompactSubsections(int i, int j) { return i + j; }
    int GetNumberOfRefinementSlices() const { return refinementSlices_; }

    // ---- grids, temperature, water pressure and stress (SectionThermal.cpp) ----
    int BuildTheGrids();
    int CalculateSteadyStateTemperature();
    void CalculateInitialWaterPressureAndOverburdenStress();
    int CalculateSteadyStateTemperatureTcorr();
    int DumpTemperatureToStandardUnit() { return 1; }

    // ---- maturity (SectionMaturity.cpp) ----
    int CalculateTrForAllFormations();
    int CalculateVitriniteReflectanceForAllFormations();

    // ---- lookups and diagnostics (SectionLookups.cpp) ----
    double GetTemperature(double time, double depth);
    double GetOverBurdenStressFromFormationGrid(double time, double depth);
    double GetWaterPressure(double time, double depth);
    static double GetTemperatureInThisColumn(Formation* f, double depth);
    double GetTemperaturePresentDay(double depth) const;
    double GetReflectancePresentDay(double depth) const;
    void GetMinMaxTemperaturePresentDay(double* minimum, double* maximum) const;
    void GetMinMaxReflectancePresentDay(double* minimum, double* maximum) const;
    void SectionCallStatistics();
    static void NormalizeVector(double* a, int n);
    static void NormalizeVector(double* a, int n, double* b, int m);
    static void NormalizeVector(double* a, int n, double* b, int m, double* c, int k);
    void NewZgridposition(int, double) {}
    // Translations between the caller's view of the active source rock and the section's.
    void TranslateSourceTimeAndIndexToInternal(int index, double time, int* internalIndex, double* internalTime) const;
    int TranslateSourceTimeAndIndexToExternal(int index, double time, int* externalIndex, double* externalTime) const;
    int TranslateTimeToGridIndex(double time) const;
    int TranslateTimeToGridIndices(double time, int* lower, int* upper, double* lowerTime, double* upperTime,
                                   double* internalTime);
    int TranslateGridNumberingToInternal(int node) const;
    int TranslatePositionToIndex(int step, double position) const;
    static void GetPositionsInTheTwoSources(double z, double time, SourceCarriers* older, SourceCarriers* younger,
                                            double* zOlder, double* zYounger);
    static void GetPositionsInTheTwoTopCarriers(double z, double time, SourceCarriers* older, SourceCarriers* younger,
                                                double* zOlder, double* zYounger);
    static void GetPositionsInTheTwoBotCarriers(double z, double time, SourceCarriers* older, SourceCarriers* younger,
                                                double* zOlder, double* zYounger);
    // The caller's settings of numbering and time reference that the translations read.
    void SourceGridNumbering(FormationMnemonics mode, int offset);
    void SourceSetExpulsionTimeAsReference();
    void SourceRealWorldTimeReference() { timeReference_ = TimeReferenceRealWorld; }

    // ---- source rocks (basin/source/SourceRockProcessing.cpp) ----
    int ProcessTheSourceRocks();
    Formation* ProcessNextSourceRock(Formation* start, int* ok);
    int ProcessTheValidSourceRock(Formation* layer, SourceRockData* screening);
    int ActivateSourceRock(int index);
    void DeactivateCurrentSourceRock();
    void SetTimeSpanOfActiveSourceRock();
    int Handshake_Counter(const char* key, double x, double y);
    void ClearPreviousHits();
    // Petroleum generation (basin/source/PetroleumGeneration.cpp).
    int CalculateGeneration(double maximumDeltaTr);
    SourceCarriers* CreateNewSourceBetweenSources(double time, SourceCarriers* earlier, SourceCarriers* later);
    ReferenceScreeningdata* GetReferenceScreeningdata(int rock) const
    {
        return rock >= 0 && rock < kSectionSourceRocks ? referenceScreening_[rock] : nullptr;
    }
    // The source-rock query interface (basin/source/SourceQueries.cpp).
    int NumberOfSourceRocks();
    int NumberOfSourceRockTimes();
    int SourceNumberOfInitialZgridPoints();
    void SourceSimulationTimespan(double* referenceTime, double* second, int* start, int* last);
    double SourceGetTimePosOfGrid(int step);
    double TheSourcePosition(double time, FormationMnemonics kind);
    double TheSourcePosition(int step, FormationMnemonics kind);
    double SourceZGridPosition(double time, int node);
    double CarrierThickness(double time, FormationMnemonics kind);
    double SourceInitialTotalReactiveKerogenAsMassFractionOfRockMatrix(int node);
    int BuildSectionTopCarrier(const double* offsets, int count);
    int BuildSectionBotCarrier(const double* offsets, int count);
    void AdjustSourceGridPosition(double time, const double* positions, const double* saturations, double newBottom);
    int InsertNewSourceCarrierAfter(int step, SourceCarriers* added);
    double SourceRateOfMassTransfer(double time, int node);
    int GetLifeTimeOfActiveSourceRoc(double* firstTime, double* lastTime, double* nodes) const;
    int GetMaxTopAndBotOfActiveSourceRoc(double* top, double* bottom, double* thickness) const;
    double GetSourceConductivity(int step, int node) const;
    void GetMinMaxValuesSource(int kind, double* minimum, double* maximum) const;
    void GetMinMaxValuesSource(int kind, double* minimum, double* maximum, Formation* formation) const;
    // The property evaluators of the active source rock and its carriers
    // (basin/source/SourceEvaluators.cpp): position (double) and node (int) forms.
    double OverburdenStressAnywhere(double time, double z);
    double OverburdenStress(double time, double z);
    double OverburdenStress(double time, int node);
    double SourceTransformationRatio(double time, double z);
    double SourceTransformationRatio(double time, int node);
    double SourceSorbedPetroleumMassFraction(double time, double z);
    double SourceSorbedPetroleumMassFraction(double time, int node);
    double SourceRateOfGeneration(double time, double z);
    double SourceRateOfGeneration(double time, int node);
    double GetRateOfMassTransfer(double time, double z);
    double GetRateOfMassTransfer(double time, int node);
    double SourceEffectiveDiffusionCoefficientKerogen(double time, double z);
    double SourceEffectiveDiffusionCoefficientKerogen(double time, int node);
    double SourceRockmatrixDensity(double time, double z);
    double SourceRockmatrixDensity(double time, int node);
    double SourceBulkMatrixViscosity(double time, double z);
    double SourceBulkMatrixViscosity(double time, int node);
    double SourceShearMatrixViscosity(double time, double z);
    double SourceShearMatrixViscosity(double time, int node);
    double TopCarrierWaterPressure(double time, double z);
    double TopCarrierWaterPressure(double time, int node);
    double BotCarrierWaterPressure(double time, double z);
    double BotCarrierWaterPressure(double time, int node);
    double TopCarrierPorosity(double time, double z);
    double TopCarrierPorosity(double time, int node);
    double BotCarrierPorosity(double time, double z);
    double BotCarrierPorosity(double time, int node);
    double SourceSurfaceArea(double time, double z);
    double SourceSurfaceArea(double time, int node);
    double TopCarrierSurfaceArea(double time, double z);
    double TopCarrierSurfaceArea(double time, int node);
    double BotCarrierSurfaceArea(double time, double z);
    double BotCarrierSurfaceArea(double time, int node);
    double SourcePetroleumDensity(double time, double z, double pressure);
    double SourcePetroleumDensity(double time, int node, double pressure);
    double TopCarrierPetroleumDensity(double time, double z, double pressure);
    double TopCarrierPetroleumDensity(double time, int node, double pressure);
    double BotCarrierPetroleumDensity(double time, double z, double pressure);
    double BotCarrierPetroleumDensity(double time, int node, double pressure);
    double SourcePetroleumViscosity(double time, double z, double pressure);
    double SourcePetroleumViscosity(double time, int node, double pressure);
    double TopCarrierPetroleumViscosity(double time, double z, double pressure);
    double TopCarrierPetroleumViscosity(double time, int node, double pressure);
    double BotCarrierPetroleumViscosity(double time, double z, double pressure);
    double BotCarrierPetroleumViscosity(double time, int node, double pressure);
    double TopCarrierWaterDensity(double time, double z, double pressure);
    double TopCarrierWaterDensity(double time, int node, double pressure);
    double BotCarrierWaterDensity(double time, double z, double pressure);
    double BotCarrierWaterDensity(double time, int node, double pressure);
    double TopCarrierWaterViscosity(double time, double z, double pressure);
    double TopCarrierWaterViscosity(double time, int node, double pressure);
    double BotCarrierWaterViscosity(double time, double z, double pressure);
    double BotCarrierWaterViscosity(double time, int node, double pressure);
    // The expulsion set-up (basin/source/ExpulsionSetUp.cpp).
    int MakeSourceRocksReadyForExpulsionCalculation();
    int FreezeTheWaterPorosityInTheExpulsionTimeDomain(int s, int first, int end, int n, double* porosityFirst,
                                                       double* porosityEnd);
    int ExpandTheSourceRockAccordingToExpulsion(int s, int first, int end, double* growth);
    int CalculateOverburdenStressInSource();
    void CalculatePseudoMasstransferRateAndRelVel(int s, int first, int end, int n);
    int InitializeKineticsVectorsForExpulsionSimulationForActiveSourceRock();
    // The whole pipeline (SectionPipeline.cpp).
    int BuildGeohistory(double maximumThicknessError, double maximumDeltaTr, double maximumTimeStep);
    int GetNumberOfSourceRocks() const { return sourceRockCount_; }
    int GetActiveSourceRock() const { return activeSourceRock_; }
    int GetNumberOfStoredSteps(int rock) const;
    SourceCarriers* GetStoredStep(int rock, int step) const;
    SourceRockProperties* GetSourceRockProperties(int rock) const;
    Formation* GetSourceRockFormation(int rock) const;
    TextList* GetCallStatistics() const { return statistics_; }
    int32_t GetCallCounter() const { return callCounter_; }
    void GetExpulsionTimeSpan(double* referenceTime, double* secondTime, int* startIndex, int* lastIndex) const;

    // ---- plots of the built section (basin/plots): world x an age in Ma, y a depth below
    // sea level in metres; the caller's world, orientation and axes are left alone ----
    // The smallest and largest value of a property's arrays over every node (1e32 and
    // -1e32 when no node has the array).
    void GetTempInfoSteadyState(double* minimum, double* maximum);
    void GetWaterPressureInfo(double* minimum, double* maximum);
    void GetTransformationRatioInfo(double* minimum, double* maximum);
    void GetOverburdenStressInfo(double* minimum, double* maximum);
    // The base of the section through time, below the sea floor; always null.
    Formation* PlotBottomToPort(GraphicsPort* port);
    // The layer bases of the section and of its assembled inserted sections, in black.
    void DrawFormations(GraphicsPort* port);
    // The layer bases and a synthetic trace at time slices at least `spacing` Ma apart.
    void PlotGeohistorySeismics(GraphicsPort* port, double spacing, double gain, double, double, double, double);
    // The present-day temperature (°C) and reflectance (%Ro) profiles against depth below
    // sea level, with the measured values as red markers.
    void PlotTemperatureVsDepthPresentDay(GraphicsPort* port);
    void PlotReflectanceVsDepthPresentDay(GraphicsPort* port);
    // A marker at every grid point of every node in the colour of its temperature, with the
    // colour scale in the rectangle x1 … x2, y1 … y2 unless noScale, then the layer bases.
    void PlotFormationTemperatures(GraphicsPort* port, int noScale, double x1, double y1, double x2, double y2);
    // The layer bases through time from top to bottom with every later node's grid points
    // marked: in the colours of the layers' ages on 0 … 300 Ma, or black with each mark in
    // the colour of its temperature; then the water depth in blue.
    void PlotGeohistoryToPort(GraphicsPort* port);
    void PlotGeohistoryToPortWithTemp(GraphicsPort* port);
    // The extents of each slice's top node (blue, and red for the later one), the bases (red)
    // and the bases before decompaction (blue), a mark at every node.
    void PlotGeohistoryToPortDebug(GraphicsPort* port);
    // The links between the nodes of the section and of its inserted sections, the water
    // depth and the base lines.
    void PlotMainGrid(GraphicsPort* port);
    // Property 0 … 5 (temperature, porosity, overburden stress, water pressure,
    // transformation ratio, reflectance) contoured over the history in four triangles a
    // cell, with its label and colour scale in x1 … x2, y1 … y2; with `mesh` the triangles'
    // outlines only. Then the water depth and the layer bases.
    void PlotGeohistoryToPortWithAttribute(GraphicsPort* port, int mesh, int property, double x1, double y1, double x2,
                                           double y2);
    // n unit cells from (x, y0) to (x + 1, y0 + n), values[j] on the ramp over 0 … 1 in the
    // cell y0 + n - j - 1 … y0 + n - j (values[0] farthest from y0), outlined in black.
    void PlotColorColumn(GraphicsPort* port, double y0, double x, double* values, int n);
    // The intermediate properties of a source rock and its carriers (groups of U, M and L
    // cells, 32 vectors: 1 … 9 upper, 10 … 18 lower, 19 unused, 20 … 32 middle) as rows of
    // colour columns: in a window until a mouse button is pressed in it, or without a
    // display as a PNG in the private temporary folder (its path logged).
    void DebugIntermediateProperties(double time, char* message, int id1, int id2, int U, int L, int M, double* v1,
                                     double* v2, double* v3, double* v4, double* v5, double* v6, double* v7,
                                     double* v8, double* v9, double* v10, double* v11, double* v12, double* v13,
                                     double* v14, double* v15, double* v16, double* v17, double* v18, double* v19,
                                     double* v20, double* v21, double* v22, double* v23, double* v24, double* v25,
                                     double* v26, double* v27, double* v28, double* v29, double* v30, double* v31,
                                     double* v32);
    // Its picture on a port of 650 by 460 pixels.
    void DrawIntermediateProperties(GraphicsPort* port, double time, const char* message, int id1, int id2, int U,
                                    int L, int M, double* const* vectors);
    // ---- litho scales of the present-day layers (basin/plots) ----
    // One column x1 … x2 in true depth, each layer in its colour with its name beside it, in
    // a frame y1 … y2 (the names at x2 plus a half or a third of the width).
    void DrawColorLithoScale(double x1, double x2, double y1, double y2, GraphicsPort* port);
    void DrawColorLithoScale2(double x1, double x2, double y1, double y2, GraphicsPort* port);
    // The layers cut into columns of 1000 m side by side in x1 … x2 (world y 0 … 1000 per
    // column), with a depth ruler and names; the layer named `selected` outlined in red with
    // its composition and ages unless `compact`.
    void DrawColorLithoScaleNew(double x1, double x2, GraphicsPort* port, char* selected, int compact);
    // The piece of that layout under the pixel (x, y): 1, its layer's name and its pixel
    // bounds; else 0, the bounds 0 and the name untouched.
    int WhichFormationWasClicked(double x1, double x2, GraphicsPort* port, int x, int y, char* name, int* left, int* top,
                                 int* right, int* bottom);
    // The layer boxes of one time step from `first` down to `last` in the column right -
    // width … right, clipped to shallowest … deepest, labelled with the section's name.
    void DrawFormationsFromTo(GraphicsPort* port, Formation* first, Formation* last, double shallowest, double deepest,
                              double right, double width);
    // ---- the active source rock through its stored steps (basin/plots): x a step's time,
    // y the node number or the depth below the source rock's top; each cell in the colour of
    // its value on the range of the colour scale drawn in x1 … x2, y1 … y2 ----
    void PlotActiveSourceRockTr(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockHI(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockTOC(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockWaterPorosity(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockKerogenVolFrac(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockTOCRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockHIRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockTrRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockGenRateRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockConductivityRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockKerDensRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockCcontRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockKBulkViscRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockKShearViscRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockTRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockWaterPorosityRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockKerogenVolFracRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockMassTransferRateRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRockRockMatrixDensityRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRelVelRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceTgradientRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceGetMassFractionKerogenGradientRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceGetVolumeFractionKerogenGradientRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceGetRockMatrixDensityGradientRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceGetTransformationRatioGradientRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceGetGenerationRateGradientRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceGetOverBurdenStressGradientRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceGetOverBurdenStressRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    void PlotActiveSourceRateOfMassTransferRealThickness(GraphicsPort* port, double x1, double y1, double x2, double y2);
    // A point at every grid node of every stored step, at its depth below the top.
    void PlotActiveSourceRockGridRealThickness(GraphicsPort* port);
    // Every formation's burial history filled in its colour; with the layer bases and the
    // water depth on top.
    void FillFormations(GraphicsPort* port);
    void PlotGeohistoryToPortFormations(GraphicsPort* port);

private:
    void DrawColorLithoScaleAt(double x1, double x2, double y1, double y2, GraphicsPort* port, double labelX);
    enum class SectionField { Temperature, Stress, WaterPressure };
    // A field of the formation grids at a time and depth, between the slices around it.
    double FieldAt(double time, double depth, SectionField field);
    // The bracketing slices of FieldAt found by a binary search over the bottom
    // formation's states by time, built once the history is complete; the walk is kept for
    // a history being built (or one whose times do not rise). Inserting a slice drops it.
    void IndexTheSlicesByTime();
    void ForgetTheSliceIndex();
    std::vector<Formation*> slicesByTime_;
    std::vector<double> sliceTimes_;
    // Beside the index, the layers each pair of slices k − 1 and k holds, in the walk's
    // order (from the older slice's bottom up): bounds that every depth inside the layer at
    // any time between the two slices keeps (their rounding included), the tops and bottoms
    // of the two states the walk pairs, and the grids of the older state and its own later
    // state; the lookups test only the layers a depth may lie in and answer as the walk.
    // The lookups of a long history are bound by the memory they read, so a layer holds
    // what they read in two cache lines (its bounds apart, in a short run the scan reads),
    // the grids' arrays included: those are taken again
    // whenever Formation::GridGeneration says some grid was laid out anew or released. The
    // layers of slice k run from lookupLayersOfSlice_[k] to lookupLayersOfSlice_[k + 1]; a
    // pair whose later state is not at the younger slice's time has none and walks.
    struct LookupGrid {
        const double* positions = nullptr;
        const double* fields[3] = {};   // temperature, stress, water pressure
    };
    struct alignas(64) LookupLayer {
        double olderTop = 0, olderBottom = 0, laterTop = 0, laterBottom = 0;
        LookupGrid olderGrid, laterGrid;
        int32_t olderNodes = 0, laterNodes = 0;
        bool hasLater = false;
    };
    std::vector<LookupLayer> lookupLayers_;
    std::vector<double> lookupBounds_;   // each layer's two bounds, scanned before its layer is read
    std::vector<std::pair<Formation*, Formation*>> lookupStates_;   // each layer's older and later state
    std::vector<size_t> lookupLayersOfSlice_;
    uint64_t lookupGridGeneration_ = 0;
    void TakeTheLookupGrids();
    std::vector<char> sliceWalks_;
    // The smallest and largest cell value of the present-day column (1e32 and −1e32 when
    // it has no cells).
    void PresentDayExtremes(double* (Formation::*cells)(int*), double* minimum, double* maximum) const;
    // The walk both maturity steps share; `reflectance` selects the reference set and Ro.
    int CalculateMaturity(bool reflectance);
    // Calls `visit(sliceTop, time)` for every time slice from the oldest to the present.
    template <typename Visit>
    void ForEachSliceOldestFirst(Visit visit);
    // Calls `step(formation, centres, temperatures, n, top, bottom, gradient, top
    // temperature)` for every gridded formation of every slice, top down, oldest slice
    // first; the step answers the next formation's top temperature.
    template <typename Step>
    void SteadyTemperatureWalk(Step step);
    // The grids of a state and of its states through `direction`, none with fewer cells
    // than the one before; 0 when a set-up failed.
    int BuildGridsAlong(Formation* state, FormationMnemonics direction, bool includingThis);

    // The slice before the one whose top is `youngerTop`, as the refinement walks it: the
    // top of the slice holding the earlier state of the younger slice's base, or the state
    // below it when that top is a package's start or end state; null when none.
    static Formation* OlderSliceTop(Formation* youngerTop);
    // The refinement slice at `time` (positive) or halfway between two slices; see
    // InsertNewSubsectionIfTooBigError. `atTime` selects the checks of the unused variant.
    int BuildRefinementSlice(Formation* youngerTop, Formation* olderTop, double maxThicknessError, double time,
                             bool atTime);
    int32_t refinementSlices_ = 0;

    // A copy of the column from `from` down through Below at `time` with `stamp`, each copy
    // the EarlierInTime state of the one it copies; restacked from depth 0 when asked,
    // else at the depths of the states copied. Its top, or null when memory ran out.
    Formation* CopySlice(Formation* from, double time, FormationMnemonics stamp, bool restack);
    // A zero-thickness state at `time` with the record of `like`.
    Formation* NewEmptyState(Formation* like, double time, FormationMnemonics stamp);
    int RunSliceBuilder(Formation* top, int force, Formation** lastTop);
    void SpanOf(int i, double* start, double* end, double* reference) const;
    // The unbuilt package of the widest positive span (the first on ties), or −1.
    int WidestUnbuiltPackage() const;
    // True when package j's span lies within package i's, bounds included.
    bool SpanWithin(int j, int i) const;
    // The first state from `from` back through EarlierInTime at `time` (within the time
    // tolerance), or null.
    Formation* StateAtTime(Formation* from, double time) const;

    // Every formation the section made or read, freed with it: the states of the burial
    // history are linked in four directions and shared between slices and packages, so
    // ownership is kept apart from the links.
    std::vector<Formation*> owned_;

    int32_t callCounter_ = 0;
    TextList* statistics_ = nullptr;
    GlobalObjectDataBase* global_ = nullptr;
    LithEndMemberDataBase* lithologies_ = nullptr;
    KineticsDataBase* kinetics_ = nullptr;
    PetroleumsCompositionDataBase* compositions_ = nullptr;
    SourceRockDataBase* screening_ = nullptr;
    KerogenPropertyDataBase* kerogens_ = nullptr;
    ReservoirDataBase* reservoirs_ = nullptr;
    TemperatureDataBase* measuredTemperatures_ = nullptr;
    VitriniteReflectanceDataBase* measuredReflectances_ = nullptr;
    double timeTolerance_ = 1e-10;
    // The cache of the last time translated to grid indices.
    double lastSourceTime_ = -1e32;
    int32_t lastLowerIndex_ = 0;
    int32_t lastUpperIndex_ = 0;
    int32_t numberingDirection_ = 0;   // "from the top, offset 0"
    int32_t numberingOffset_ = 0;
    double expulsionReferenceTime_ = 0;
    double sourceSecondTime_ = 0;
    int32_t expulsionStartIndex_ = 0;
    int32_t lastStepIndex_ = 0;
    int32_t timeReference_ = TimeReferenceRealWorld;
    SourceCarriers* sourceGrids_[kSectionSourceRocks][kSectionSourceSteps] = {};
    int32_t sourceGridCounts_[kSectionSourceRocks] = {};
    SourceRockProperties* sourceProperties_[kSectionSourceRocks] = {};
    Formation* sourceFormations_[kSectionSourceRocks] = {};
    ReferenceScreeningdata* referenceScreening_[kSectionSourceRocks] = {};
    WaterDepth* waterDepthHistory_ = nullptr;
    HeatFlux* heatFluxHistory_ = nullptr;
    SurfaceTemperature* surfaceTemperatureHistory_ = nullptr;
    int32_t formationCount_ = 0;
    int32_t unit_ = 1;
    Formation* topFormation_ = nullptr;
    Formation* bottomFormation_ = nullptr;
    InsertedSection* inserted_[kSectionInsertedSections] = {};
    int32_t insertedBuilt_[kSectionInsertedSections] = {};
    int32_t insertedAssembled_[kSectionInsertedSections] = {};
    int32_t insertedCount_ = 0;
    char wellName_[kSectionNameSize] = {};
    double waterDepth_ = 0;
    double kellyBushing_ = 0;
    double easting_ = 0;
    double northing_ = 0;
    int32_t sourceRockCount_ = 0;
    int32_t activeSourceRock_ = -1;
};
