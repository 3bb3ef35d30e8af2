#pragma once
// The global basin data of an area, read from a global project data file: the area
// corners, the vertical unit, the named colours, the global reference variables, the
// lithology end-member databases, kerogen objects and time-dependent objects placed at
// map positions, the lithology synonyms, the ages of formation tops and the chemical
// components. For any map position it builds local databases and histories by
// inverse-distance weighting of the nearest six positioned objects.
//
// The file is a stream of tokens (FileObject): keywords are recognised ignoring case,
// braces are tokens of their own, "<EOF>" ends the data. Every token is taken into a
// 128-byte buffer: a longer one fails the token reader and so the reading. A reading
// answers 0, or the code of its first failure, whose message went to the error log (a
// token that could not be read: the reader's status, then its position, and code −3).
// What was read before a failure stays. The fixed tables hold 128 positioned objects of
// each kind, 128 synonym rows of up to 19 synonyms, 128 formation tops and 25 chemical
// components; more are refused with a code of their own. Counts of rows and entries are
// checked against the bytes of the file before any table is made for them.
//
// Names are compared as strcmpUpper does. Positions are map coordinates in the plane in
// which distances are measured. The database owns everything it creates; what the build
// and history queries answer belongs to the caller.
#include "basin/data/LithologyEndMembers.h"
#include "basin/data/NamedTables.h"
#include "basin/data/PositionedObjects.h"

#include <cstdint>
#include <vector>

class FileObject;
class GraphicsPort;
class KineticsDataBase;
class KerogenPropertyDataBase;
class PetroleumsCompositionDataBase;
struct gdImageStruct;

inline constexpr int kGlobalNameSize = 128;
inline constexpr int kGlobalPositionedSlots = 128;
inline constexpr int kGlobalSynonymColumns = 20;   // column 0 the lithologies, 1 to 19 synonyms
inline constexpr int kGlobalSynonymRows = 128;
inline constexpr int kGlobalFormationTops = 128;
inline constexpr int kGlobalChemicalComponents = 25;
inline constexpr int kGlobalPaletteSize = 256;
inline constexpr int kGlobalPaletteEntries = 254;

// Result codes of a reading that the file's text does not fix.
inline constexpr int kGlobalReadFailure = -3;             // a token could not be read
inline constexpr int kGlobalTooManyComponents = -571;     // a 26th chemical component
inline constexpr int kGlobalTooManyFormationTops = -159;  // a 129th formation top

// The rock properties of one lithology description as the file gives them.
struct GlobalLithologyDescription {
    double surfacePorosity, compactionExponential, compactionLinear, grainConductivity, heatCapacity, grainDensity,
        bulkViscosity, shearViscosity, conductivityTCorrection, grainCompressibility, grainThermalExpansion, uranium,
        thorium, potassium, initialTotalOrganicCarbon, initialHydrogenIndex, verticalTortuosity10,
        verticalTortuosity30, horizontalTortuosity10, horizontalTortuosity30, pWaveVelocity;
    char colourName[kGlobalNameSize];
    char patternName[kGlobalNameSize];
};

class GlobalObjectDataBase {
public:
    GlobalObjectDataBase(const char* name, int* ok);
    ~GlobalObjectDataBase();
    GlobalObjectDataBase(const GlobalObjectDataBase&) = delete;
    GlobalObjectDataBase& operator=(const GlobalObjectDataBase&) = delete;

    // ---- reading ----
    int ReadInTheEndMemberDataBase(FileObject* file);
    // Reads the input; writes nothing and uses none of the numbers. 1 when the reading
    // succeeded and an output is given, else 0.
    int CopyDefaultProjectDataForProjectCoordinates(FileObject* input, FileObject* output, double, double, double,
                                                    double);
    int GetTheGlobalReferenceVariables(FileObject* file, char* token);
    int GetTheGlobalLithologyDescription(FileObject* file, char* token, GlobalLithologyDescription* description);
    int GetTheGlobalKerogenProperties(FileObject* file, char* token, KineticsDataBase* kinetics,
                                      KerogenPropertyDataBase* kerogens, PetroleumsCompositionDataBase* compositions);
    static void DefaultLithoAttributes(GlobalLithologyDescription* description);
    static int DecodeEndMember(const char* word);
    static int DecodeGlobalReferenceVariables(const char* word);
    static int DecodeRockProperty(const char* word);
    static int DecodeComponentProperties(const char* word);
    static int DecodeKeyWord(const char* word);
    static int DecodeKerogenObjectType(const char* word);
    static int DecodeTimeDependentObjectType(const char* word);
    static int checkoutareavalues(double, double, double, double) { return 1; }
    void FeetToMeters();

    // ---- what was read ----
    const char* GetName() const { return name_; }
    int GetVerticalPositionUnit() const { return verticalUnit_; }
    int IsLongitude0To360() const { return longitude0To360_; }
    int IsLongitudeSigned() const { return longitudeSigned_; }
    // The corner's longitude, latitude, x and y; corner 0 north-western, 1 south-eastern.
    void GetAreaCorner(int corner, double* longitude, double* latitude, double* x, double* y) const;
    int GetNumberOfPositionedLithologyDataBases() const { return lithologyCount_; }
    LithEndMemberDataBase* GetPositionedLithologyDataBase(int i) const;
    int GetNumberOfKerogenObjects() const { return kerogenCount_; }
    KerogenObjects* GetKerogenObject(int i) const;
    int GetNumberOfTimeDependentObjects() const { return timeDependentCount_; }
    TimeDependentObjects* GetTimeDependentObject(int i) const;
    int GetNumberOfSynonymRows() const { return synonymRows_; }
    int GetNumberOfSynonymColumns() const { return synonymColumns_; }
    // The text of the synonym table at a row and column (0: the lithology); null when empty.
    const char* GetSynonymEntry(int row, int column) const;
    int GetNumberOfFormationTops() const { return formationCount_; }

    // ---- queries ----
    LithEndMemberDataBase* BuildLithoDataBaseAt(const char* name, double x, double y);
    KineticsDataBase* BuildKineticsDataBaseAt(const char* name, double x, double y);
    KerogenPropertyDataBase* BuildKerogenPropertyDataBaseAt(const char* name, double x, double y);
    PetroleumsCompositionDataBase* BuildPetroleumsCompositionDataBaseAt(const char* name, double x, double y);
    WaterDepth* GetTimedependentWaterDepthAt(double x, double y, double tolerance);
    HeatFlux* GetTimedependentHeatFluxAt(double x, double y, double tolerance);
    SurfaceTemperature* GetTimedependentSurfaceTempAt(double x, double y, double tolerance);
    double GetLithDataBaseParameterAt(const char* lithology, double x, double y, int code);
    int GetLithDataBaseColorAt(const char* lithology, double x, double y, RGBColMod* colour);
    int DoesTheLithologyExist(const char* name) const;
    int IsThisAValidLithologySynonym(const char* word, char* lithology) const;
    int DoesThisFormationTopExist(const char* name, double* age) const;
    int GetChemicalComponentProperties(const char* name, double* dStdOil, double* dStdGas, double* dStdWater,
                                       double* dStdOilProneKerogenTr0, double* dStdOilProneKerogenTr1,
                                       double* dStdCoalKerogenTr0, double* dStdCoalKerogenTr1, double* molweight,
                                       double* pCritical, double* tCritical, double* acentricFactor) const;
    int GetNumberOfDefinedChemicalComponents() const { return componentCount_; }
    int GetChemicalComponentName(int index, char* name) const;

    // ---- global reference variables ----
    void GetGridParameters(double* maximumDeltaZ, int* minimumCells) const;
    void GetMaxVerticalErrorMaxdeltatimeAndMaxDeltaTr(double* maximumVerticalError, double* maximumDeltaTime,
                                                      double* maximumDeltaTr) const;
    void GetKerogenViscRefTemps(double* first, double* second) const;
    double GetViscMixingExponent() const { return viscosityMixingExponent_; }
    double GetInitialMaxPorosity() const { return initialMaxSourcePorosity_; }
    void GetGrainPropertyReferencePT_Pa_C(double* pressure, double* conductivityTemperature,
                                          double* compressibilityTemperature, double* viscosityTemperature) const;
    int GetDiffSimContourIntervals(int* concentration, int* attributes) const;
    int CubicsplinesmoothScreeningdata() const { return splineSmoothing_; }
    double GetTheInternalUndefinedValue() const { return internalUndefinedValue_; }
    double GetGrainDensity(double density, double thermalExpansion, double compressibility, double pressure,
                           double temperature) const;

    // ---- colours ----
    RGBColMod* GetColor(const char* name) { return colours_.GetColor(name); }
    RGBColMod* GetColor(int index) { return colours_.GetColor(index); }
    int GetMaxColorIndex() const { return colours_.GetMaxColorIndex(); }
    int InitializeApplicationForColor();
    int GetNumberOfColorsInPallette() const { return paletteCount_; }
    int GetPalletteRGBNum(int index, int* red, int* green, int* blue) const;
    int AllocateColorsForGD(gdImageStruct* image) const;
    void DrawColorPallette(GraphicsPort* port, double x1, double y1, double x2, double y2) const;
    void DumpTheDataBase() {}

private:
    // The reading's steps (GlobalProjectFile.cpp and GlobalProjectBlocks.cpp).
    int ReadEntry(FileObject* file, char* token, RGBColMod* lithologyColour);
    int ReadCorner(FileObject* file, int corner);
    int ReadColour(FileObject* file, int kind);
    int ReadLithologies(FileObject* file, RGBColMod* lithologyColour);
    int ReadSynonyms(FileObject* file);
    int ReadFormationTops(FileObject* file);
    int ReadComponent(FileObject* file);
    int ReadKerogenObject(FileObject* file);
    int ReadTimeDependentObject(FileObject* file);
    int ReadKinetics(FileObject* file, KineticsDataBase* kinetics);
    int ReadKerogenTable(FileObject* file, KerogenPropertyDataBase* kerogens);
    int ReadCompositionTable(FileObject* file, PetroleumsCompositionDataBase* compositions);
    int ReadHistory(FileObject* file, int kind, WaterDepth** water, HeatFlux** heat, SurfaceTemperature** surface);
    // 1 when `rows` rows of `perRow` numbers can stand in what the file holds.
    int CountFitsTheFile(long rows, long perRow) const;

    char name_[kGlobalNameSize] = {};
    int longitude0To360_ = 0;
    int longitudeSigned_ = 0;
    int verticalUnit_ = 0;
    double corners_[8] = {};
    ColorDataBase colours_;
    int paletteRed_[kGlobalPaletteSize] = {}, paletteGreen_[kGlobalPaletteSize] = {},
        paletteBlue_[kGlobalPaletteSize] = {};
    int paletteCount_ = 0;
    char (*synonyms_[kGlobalSynonymColumns])[kGlobalNameSize] = {};
    int synonymColumns_ = 0;   // synonym columns allocated (0 to 19)
    int synonymRows_ = 0;
    char formationNames_[kGlobalFormationTops][kGlobalNameSize] = {};
    int formationCount_ = 0;
    double formationAges_[kGlobalFormationTops];
    int lithologyCount_ = 0;
    int timeDependentCount_ = 0;
    int kerogenCount_ = 0;
    LithEndMemberDataBase* lithologies_[kGlobalPositionedSlots] = {};
    TimeDependentObjects* timeDependent_[kGlobalPositionedSlots] = {};
    KerogenObjects* kerogens_[kGlobalPositionedSlots] = {};
    ChemicalComponentProperties* components_[kGlobalChemicalComponents] = {};
    int componentCount_ = 0;
    int splineSmoothing_ = 0;
    long fileBytes_ = 0;   // the size of the file being read

    // What BuildLithoDataBaseAt learns from the positioned databases that no position
    // changes: the lithology names in the order they first appear, each database's member of
    // each name, and for each name and property the databases whose member gives a value.
    // Databases are only ever added and only grow (their members never change once read), so
    // the table holds while their number and sizes do.
    struct LithologyMixTable {
        std::vector<int> sizes;                      // each database's lithology count
        std::vector<const LithEndMember*> first;     // by name: the member the name comes from
        std::vector<const LithEndMember*> members;   // by name and database (null: none)
        std::vector<int> listOf;                     // by name and property: an index into lists
        std::vector<std::vector<int>> lists;         // databases that count, in their order
    };
    LithologyMixTable lithologyMix_;
    bool LithologyMixTableHolds() const;
    bool MakeLithologyMixTable();

    // Global reference variables.
    double grainConductivityReferenceTemperature_ = 0;
    double maximumDeltaZ_ = 10;
    int minimumGridCells_ = 3;
    double internalUndefinedValue_ = 0;
    double compressibilityReferenceTemperature_ = 0;
    double viscosityReferenceTemperature_ = 0;
    double referencePressure_ = 0;
    double viscosityMixingExponent_ = 0;
    double kerogenViscosityTemperatures_[2] = {};
    double initialMaxSourcePorosity_ = 0;
    double maximumVerticalError_ = 1.0;
    double maximumDeltaTr_ = 0.1;
    int contourIntervalsConcentration_ = 0;
    int contourIntervalsAttributes_ = 0;
    double maximumDeltaTime_ = 10.0;
};
