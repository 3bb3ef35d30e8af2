#pragma once
// The two-dimensional reservoir diffusion simulator: a stack of formations of one well at
// one time state of its burial history, draped over one or two anticlinal folds and cut into
// a grid of columns (x, growing to the right, the first fold's nominal crest at x = 0) by
// rows (depth, positive downward, row 0 at the top). Cells below the top seal and above the
// spill point of a fold hold petroleum; dissolved components (the diffusers) leave them into
// the water-filled rock time state by time state up to the present.
//
// Grids are addressed [column][row]: cell (c, r) has its centre at x = left + c·dx + dx/2 and
// depth top + r·dy + dy/2; burial depth (below the sediment surface) is depth − water depth.
// Units: metres, ages in Ma (the present 0, a later state younger), °C, bar, g/cm³.
//
// The model owns its grids and arrays; the formations it refers to belong to the Section.
// Operations answer 1 for success and 0 after a message in the error log; nothing is
// thrown. A model whose CreateReservoir failed is only destroyed.
//
// Construction and grid: ReservoirModel.cpp. Temperatures, pressures and fluid phases:
// ReservoirPressureTemperature.cpp. The simulation folder's buffer files: ReservoirFiles.cpp.
// The diffusion solvers and the water equilibria: ReservoirSolvers.cpp. Starting values and
// coefficients: ReservoirParametrisation.cpp. The run and its log: ReservoirRun.cpp. The
// result reservoir rebuilt from a simulation folder: ReservoirResults.cpp.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "basin/data/ReservoirDefinitions.h"

class Formation;
class FlagMap;
class GraphicsPort;
class RGBColMod;
class FluidComposition;
class GlobalObjectDataBase;
class Section;
class SingleMatrixPlain;

// The most formations a stack may hold: the cell-formation grid keeps 8-bit indices.
inline constexpr int kReservoirMaximumFormations = 256;
// The largest grid CreateReservoir accepts: each side 1 to 32,768 cells, at most 2^26 cells.
inline constexpr int kReservoirMaximumSide = 32768;
inline constexpr int64_t kReservoirMaximumCells = int64_t{1} << 26;
inline constexpr int kReservoirResultCapacity = 1024;

// Phase states of a structure's petroleum.
enum ReservoirPhaseState : int32_t {
    ReservoirOilOnly = 0,    // undersaturated oil
    ReservoirGasOnly = 1,
    ReservoirGasCapOverOil = 2,
};

struct ReservoirGeometry {
    double top = 0, bottom = 0;  // depths of the grid's top and bottom edge
    double left = 0, right = 0;  // x of the grid's edges
    double spillX1 = 0, spillX2 = 0, spillDepth1 = 0, spillDepth2 = 0;
    double waterDepth = 0;
    double topTemperature = 0, nextTopTemperature = 0, topPressure = 0, nextTopPressure = 0;
    double burialIncrement = 0;  // how much deeper the stack's top lies at the next state
    double stepLength = 0;       // Ma between the current and the next state
    double nextWaterDepth = 0;
    double crestX1 = 0, crestDepth1 = 0, crestX2 = 0, crestDepth2 = 0;
    double spillPressure1 = 0, spillPressure2 = 0, crestPressure1 = 0, crestPressure2 = 0;
    double spillTemperature1 = 0, spillTemperature2 = 0, crestTemperature1 = 0, crestTemperature2 = 0;
    double apiGravity = 0, gor = 0, gasGravity = 0;
    double unusedFluid[3] = {};
};

class ReservoirMan {
public:
    explicit ReservoirMan(int* ok);
    ~ReservoirMan();
    ReservoirMan(const ReservoirMan&) = delete;
    ReservoirMan& operator=(const ReservoirMan&) = delete;

    // ---- construction and grid ----
    // Builds the grid for the stack of `formationCount` formations from `topFormation` (at
    // the start time) down; the seal positions are 1-based in that stack.
    int CreateReservoir(double reliefHeight, double foldWidth, double margin, double wellDistanceX,
                        double wellDistanceZ, int formationCount, Formation* topFormation, int topSealPosition,
                        int bottomSealPosition, int reservoirCount, double regionalDip, int columns, int rows,
                        double waterDepth, double startTime, const char* name);
    void GetReservoirCoordinates(double* left, double* top, double* right, double* bottom) const;
    void GetDisplayReservoirCoordinates(double* left, double* top, double* right, double* bottom) const;
    double GetReservoirTime() const { return reservoirTime_; }
    void GetReservoirName(char* name) const;
    int GetNumberOfRemainingTimeStepsIfCurrentDone() const;

    // ---- temperatures, pressures and fluid phases ----
    int CreateReservoirPTData(Section* section, int reservoirIndex);
    int RecalculateReservoirPTData(Section* section);
    void CorrectMainFluidPhasePressure(SingleMatrixPlain* pressure);
    int GetReservoirMaxMinPT(double* minT, double* maxT, double* minP, double* maxP, double* minNextT,
                             double* maxNextT, double* minNextP, double* maxNextP) const;

    // ---- the simulation folder's buffer files ----
    // A file's path is the folder, "/" and the name; step numbers in names are "%g" of the
    // step ("0", "12", "1e+06"). Numbers are little-endian int32, float32 and float64 field
    // by field without padding. `path` of the diffuser forms is the folder, "/" and the
    // diffuser's name. A file that is missing, short or longer than 255 bytes of path fails;
    // a failed read leaves the model as it was.
    int ShuffleInDiffuserData(const char* path, int step, int mode);
    int ShuffleOutDiffuserData(const char* path, int step, int mode);
    int LoadThePTTableIntoNextMat(const char* folder, int step);
    int DumpTimeStepSpecificCoordinates(const char* folder, int step);
    int LoadTimeStepSpecificCoordinates(const char* folder, int step);
    // The PT table of the current grids (temperatureGrid, pressureGrid) as "PT-<step>.ptb".
    int DumpThePTTable(const char* folder, int step, const SingleMatrixPlain* temperature,
                       const SingleMatrixPlain* pressure) const;
    // 1 when `name` can be part of a file name in the folder: not empty, ".", "..", and
    // without "/" or a control byte; else 0 after "Diffuser name not usable as a file
    // name: <name>#".
    static int IsUsableDiffuserName(const char* name);
    // The folder, "/" and the name; empty after "Reservoir file path too long: <path>#" when
    // that is longer than 255 bytes.
    static std::string SimulationFilePath(const char* folder, const char* name);
    // The concentration of cell (c, r) of the diffuser being worked on (0 outside).
    double GetConcentration(int column, int row) const;
    void SetConcentration(int column, int row, double value);

    // ---- parametrisation ----
    void SetAdditionalSimulationParameters(double first, double aquiferSaturation, double accuracyFactor);
    // Starting concentrations and coefficients of the listed diffusers (indices into the
    // reservoir definition's list), handled from the last to the first, into
    // "<diffuser>-0.cnc", "<diffuser>-0.dcf" and "PT-0.ptb" (finally the means over the
    // first step); the next-state grids then hold those means.
    int Parametrize2Ddomaint0(Section* section, GlobalObjectDataBase* global, int reservoirIndex,
                              const int* diffusers, int count, const char* folder);
    // The coefficients for the step starting at state `step` from the next-state grids'
    // means: "PT-<step>.ptb" and "<diffuser>-<step>.dcf".
    int ReParametrize2Ddomain(Section* section, GlobalObjectDataBase* global, int reservoirIndex,
                              const int* diffusers, int count, const char* folder, int step);
    double GetDiffuserMolweight() const { return diffuserMolweight_; }
    double GetAquiferSaturation() const { return aquiferSaturation_; }
    double GetAccuracyFactor() const { return accuracyFactor_; }

    // ---- the run ----
    // One time step for every listed diffuser, logged in "Simlog.sim" of the folder: the
    // solver's sub-step count, or 0 after a failure or once the run has finished.
    int TakeTheReservoirToNextTime(Section* section, GlobalObjectDataBase* global, int reservoirIndex,
                                   const int* diffusers, int count, const char* folder);
    int AdvanceReservoirOneTimeStep(Section* section, const char* folder, double loss, GlobalObjectDataBase* global,
                                    int reservoirIndex, const int* diffusers, int count);
    int HasSimulationFinnished() const { return finished_; }
    void FinnishTheSimulation() { finished_ = 1; }
    int GetStepCount() const { return stepCount_; }
    int GetSubStepCount() const { return subStepCount_; }
    int IsLogFileOpen() const { return logFileOpen_; }
    // The amount of the diffuser in the grid: Σ φ·c·dx·dy over the petroleum cells, φ of the
    // model as created.
    double DiffuserAmount() const;

    // ---- the result reservoir ----
    // Codes of the log reader beside the layout's own (0, −1 … −31, −203).
    static constexpr int kLogCountOutOfRange = -32;      // a count out of range or longer than the file
    static constexpr int kLogCellFormationTooLarge = -33; // a cell's formation beyond the formation count
    static constexpr int kLogTooManyDiffusers = -34;     // more than 64 diffusers
    int LoadTheSimulationLogFileAndBuildResultReservoir(const char* folder);
    int GetNumberOfResultDiffusers() const { return resultDiffuserCount_; }
    int GetNumberOfResultTimesteps() const { return resultStepCount_; }
    int GetResultDiffuserNameNumber(int index, char* name) const;
    double GetTotalLoss() const { return totalLoss_; }
    double GetAmountAtT0() const { return amountAtT0_; }
    int GetResultStepNumber(int i) const { return i >= 0 && i < resultStepCount_ ? resultStepNumbers_[i] : -1; }
    double GetResultStepTime(int i) const { return i >= 0 && i < resultStepCount_ ? resultStepTimes_[i] : 0; }
    double GetResultStepLoss(int i) const { return i >= 0 && i < resultStepCount_ ? resultStepLosses_[i] : 0; }
    void GetFormationColour(int i, long* red, long* green, long* blue) const;
    int LoadMinMaxValuet0ForTheSingleDiffuser(int diffuser, const char* folder);
    int LoadMinMaxValuet0ForTheAdivAPlusB(int a, int b, const char* folder);
    int LoadMinMaxValuet0ForTheLoss(int diffuser, const char* folder);
    int LoadTimeStep(int step, int diffuser, const char* folder, int waterEquivalent);
    int LoadTimeStepAdivAPlusB(int step, int a, int b, const char* folder, int waterEquivalent);
    int LoadTimeStepTotalChange(int step, int diffuser, const char* folder, int waterEquivalent);
    int LoadTimeStepDeltaChange(int step, int diffuser, const char* folder, int waterEquivalent);
    int ShuffleInDiffuserDataChange(const char* path, int step, int waterEquivalent);
    int ShuffleInDiffuserDataAdivAPlusB(const char* path, int step, int waterEquivalent);
    void NormalizeDataToPerUnitTime(double t);
    int GetReservoirMaxMinConc(double* minimum, double* maximum) const;
    int GetReservoirMaxMinConcPETROLEUM(double* minimum, double* maximum) const;
    int GetReservoirMaxMinConcAtt0(double* minimum, double* maximum) const;
    int GetLoadedStep() const { return loadedStep_; }

    // ---- diffusion solvers ----
    // Advance the concentration grid by `interval` Ma in `count` sub-steps of alternating-
    // direction implicit half-steps (the diffusivities: Dz in the pressure grid, Dx in the
    // temperature grid; the mean temperatures and pressures of the step in the next-state
    // grids); *balance = |S0 − S1| / cells of the summed concentration. 1, or 0 when work
    // storage could not be had or a solve met a zero pivot (the grid then holds one kind of
    // value per cell: petroleum cells their petroleum-phase values).
    int ADISolveNew(double interval, int count, double* balance);
    int ADISolve(double interval, int count, double* balance);
    double CorrectDFugacity(int ix1, int iz1, int ix2, int iz2, double d, double x) const;
    void ChangePetroleumToWaterConc(int ix, double* column) const;
    void ChangePetroleumToWaterConc();
    // A phase concentration's water equilibrium: S(m, T, P)/1000 × c (the pure forms) and
    // also × the mass fraction in gas of the component (the other two).
    static double GetEquilibriumConcentrationInWaterWithGas(double c, double m, double g, double t, double p);
    static double GetEquilibriumConcentrationInWaterWithOil(double c, double m, double g, double t, double p);
    static double GetEquilibriumConcentrationInWaterWithGasPure(double c, double m, double g, double t, double p);
    static double GetEquilibriumConcentrationInWaterWithOilPure(double c, double m, double g, double t, double p);
    // A grid of `columns` × `rows` cells of dx × dy with its left and top edge at 0, every
    // grid cleared, no petroleum cell and no formation: the solvers' own set-up for callers
    // that give the diffusivities themselves (benchmarks, tests of the solvers).
    int MakeSolverGrid(int columns, int rows, double dx, double dy);
    // Marks the cells of columns first … last and rows top … bottom of a solver grid as one
    // closure of oil (structure 1, no gas cap).
    void MarkSolverClosure(int firstColumn, int lastColumn, int topRow, int bottomRow);
    void SetDiffuserMolweight(double molweight) { diffuserMolweight_ = molweight; }

    // ---- reads for callers and tests ----
    int GetColumns() const { return columns_; }
    int GetRows() const { return rows_; }
    double GetDx() const { return dx_; }
    double GetDy() const { return dy_; }
    int GetReservoirCount() const { return reservoirCount_; }
    int GetFormationCount() const { return formationCount_; }
    double GetWellPositionX() const { return wellPositionX_; }
    double GetSealReferenceDepth() const { return sealReferenceDepth_; }
    double GetDomainWidth() const { return domainWidth_; }
    double GetDomainThickness() const { return domainThickness_; }
    const ReservoirGeometry& GetGeometry() const { return geometry_; }
    // 1 when cell (c, r) holds petroleum (0 outside the grid).
    int IsPetroleumCell(int column, int row) const;
    // The index into the stack of the formation cell (c, r) lies in; −1 outside the grid.
    int GetCellFormation(int column, int row) const;
    void GetStructureRows(int structure, int* firstRow, int* lastRow, int* contactRow) const;
    double GetPoreVolume(int structure) const { return structure == 2 ? poreVolume2_ : poreVolume1_; }
    double GetStructureHeight(int structure) const { return structure == 2 ? height2_ : height1_; }
    // Row i of a structure's per-row arrays counts from its first row; 0 outside.
    double GetRowPoreVolume(int structure, int i) const;
    double GetRowViscosity(int structure, int i) const;
    double GetRowDensity(int structure, int i) const;
    int GetPhaseState(int structure) const { return structure == 2 ? phaseState2_ : phaseState1_; }
    double GetOilVolumeFraction(int structure) const
    {
        return structure == 2 ? oilVolumeFraction2_ : oilVolumeFraction1_;
    }
    double GetOilDensity(int structure) const { return structure == 2 ? oilDensity2_ : oilDensity1_; }
    double GetGasDensity(int structure) const { return structure == 2 ? gasDensity2_ : gasDensity1_; }
    // Mass fractions: oil-phase oil, gas-phase oil, oil-phase gas, gas-phase gas.
    void GetPhaseFractions(int structure, double fractions[4]) const;
    SingleMatrixPlain* GetTemperatureGrid() const { return temperatureGrid_.get(); }
    SingleMatrixPlain* GetPressureGrid() const { return pressureGrid_.get(); }
    SingleMatrixPlain* GetNextTemperatureGrid() const { return nextTemperatureGrid_.get(); }
    SingleMatrixPlain* GetNextPressureGrid() const { return nextPressureGrid_.get(); }
    Formation* GetFormation(int i) const { return i >= 0 && i < formationCount_ ? formations_[i] : nullptr; }

    // ---- contours of one state's grid (basin/plots): every interior cell in eight
    // triangles; (xoff, yoff) the left and top edge of the first column and row drawn ----
    // Light grey lines at the automatic levels of zmin … zmax (an automatic step of 10
    // taken as 5, halved while the range holds 7 steps or fewer, at most three times).
    void PlotTimestep(GraphicsPort* port, float** grid, double zmin, double zmax, double xoff, double yoff, int unused);
    // Light grey lines at n levels from (zmax - zmin)/n below zmin; a concentration grid is
    // addressed [column × rows + row].
    void PlotTimestepDouble(GraphicsPort* port, const double* grid, double zmin, double zmax, double xoff, double yoff,
                            int n);
    // The same inside the display window, lines or filled bands; unless allCells, only the
    // cells whose eight neighbours are petroleum cells too.
    void PlotTimestepDoubleZoom(GraphicsPort* port, const double* grid, double zmin, double zmax, double xoff,
                                double yoff, int n, int allCells);
    void PlotTimestepDoubleZoomCFILL(GraphicsPort* port, const double* grid, double zmin, double zmax, double xoff,
                                     double yoff, int n, int allCells);
    // Coloured lines of the water pressure over the grid, and of the petroleum-phase
    // pressure over the petroleum cells with a 2 by 2 pen.
    void PlotTimestepPwPP(GraphicsPort* port, SingleMatrixPlain* grid, double zmin, double zmax, double, double, int n);
    // The petroleum-phase pressure of a cell: 0.03 bar a metre above its structure's spill.
    double PP(int column, int row, SingleMatrixPlain* grid);

    // ---- drawings of the cross-section (basin/plots): 1 when drawn, 0 when a formation
    // colour, a field or a work list is missing (what was drawn stays) ----
    int DrawReservoir(GraphicsPort* port);
    int DrawReservoirWithWell(GraphicsPort* port, Section* section);
    int DrawReservoirWithTemperature(GraphicsPort* port, int n);
    int PlotReservoirPressure(GraphicsPort* port, int n);
    // The concentration field with the petroleum cells as their water-phase values; the
    // concentrations are as they were afterwards.
    int DrawReservoirWithConcAndWell(GraphicsPort* port, Section* section, int levels);
    // The result display: mode 0 formation colours, 1 a colour per cell, 2 filled contours;
    // the colour scale in scaleX1 … scaleX2, scaleY1 (its minimum) … scaleY2.
    int DrawReservoirResultsConc(GraphicsPort* port, int mode, int markPetroleum, int contours, int levels,
                                 int ratioLevels, int ratio, int allCells, double scaleX1, double scaleX2, double scaleY1,
                                 double scaleY2);
    // 1 for a gas-cap cell, judged by the cell's right edge.
    int InGasColumn(int ix, int iz) const;
    // The window's cell under the device point (the lower or right-hand one on a shared
    // edge): 1, the selection and its concentration; else 0.
    int WasReservoirCellClicked(GraphicsPort* port, int px, int py, double* value);
    // The window from two device corners, narrowing the current one; two cells or fewer
    // either way cancel the zoom.
    void SetResultReservoirInZoomMode(GraphicsPort* port, int x1, int y1, int x2, int y2);
    void TakeResultReservoirOutOfZoomMode();
    int GetSelectedColumn() const { return selectedColumn_; }
    int GetSelectedRow() const { return selectedRow_; }
    void GetZoomWindow(int* firstColumn, int* lastColumn, int* firstRow, int* lastRow, int* mode) const
    {
        *firstColumn = zoomFirstColumn_, *lastColumn = zoomLastColumn_, *firstRow = zoomFirstRow_,
        *lastRow = zoomLastRow_, *mode = zoomMode_;
    }

private:
    template <typename Value, typename Triangle>
    void ContourInteriorCells(Value value, int firstColumn, int lastColumn, int firstRow, int lastRow, double xoff,
                              double yoff, bool petroleumOnly, Triangle triangle);
    void PlotTimestepDoubleZoomAs(GraphicsPort* port, const double* grid, double zmin, double zmax, double xoff,
                                  double yoff, int n, int allCells, bool filled);
    // A formation's colour (the running model's formation or the result model's stored
    // components); false when it has none.
    bool FormationColourOf(int index, bool results, RGBColMod* colour) const;
    void TintPetroleum(RGBColMod* colour, int ix, int iz, bool darkenOnly) const;
    // The window's cells, merged along each row into runs of one formation and one kind.
    int PaintCellRuns(GraphicsPort* port, bool results, bool tint, bool darkenOnly, bool merge);
    void DrawFrameLines(GraphicsPort* port) const;
    // Crosses of half-size 2 cells at the spill points and 4 at the crests.
    void DrawStructurePoints(GraphicsPort* port, bool onlyInsideWindow) const;
    std::string CaptionText() const;
    void DrawCentredCaption(GraphicsPort* port, const std::string& text, double x, double depth) const;
    int DrawReservoirField(GraphicsPort* port, int n, bool pressure);
    // The top surface (the top seal's base draped over the folds) at x, before the crest shift.
    double TopSurface(double x) const;
    // The fold's relief at x.
    double Relief(double x) const;
    double ColumnCentre(int c) const { return c * dx_ + halfDx_ + geometry_.left; }
    // Marks the petroleum cells and the formation of every cell; the cleaning passes after.
    void LayTheCells();
    void CleanTheCells();
    // The per-row pore volumes of a structure's rows first … last whose cells lie in
    // (fromX, toX]; 0 after a message when an array cannot be made.
    int MeasureStructure(int structure, double fromX, double toX);
    // Integrates every column down from the grid top into `temperature` and `pressure`.
    void ColumnProfiles(double topTemperature, double topPressure, double heatFlux, Formation* const* stack,
                        double shift, SingleMatrixPlain* temperature, SingleMatrixPlain* pressure) const;
    void StateTopValues(Section* section);
    int DecidePhases(int structure);
    void PlaceContact(int structure);
    // The cell of a point (x, depth), kept inside the grid.
    void CellOfPoint(double x, double depth, int* column, int* row) const;
    void ReleaseGrids();
    // Writes the terminator and closes the log; 0 when the terminator could not be written.
    int EndTheLog();
    // Closes the log without its terminator after a failure.
    void DropTheLog();
    // The concentrations of "<path>-<step>.cnc" into `grid` (columns × rows), each column
    // turned to its water equivalent when asked; false when the file is missing or short.
    bool ReadConcentrations(const char* path, int step, int waterEquivalent, std::unique_ptr<double[]>* grid) const;
    int ReadTheLog(FILE* file, long size);
    int PrepareView(int step, int diffuser);
    int WriteTheLogHeader(Section* section, GlobalObjectDataBase* global, int reservoirIndex, const int* diffusers,
                          int count, const char* folder);
    // Makes whichever next-state grid is missing; 0 after a message when one cannot be made.
    int MakeNextGrids();
    // "PT-<step>.ptb" into the two grids: 1; 0 when it does not open; −1 or −2 when the
    // temperatures or the pressures of a column fall short (the grids are then unchanged).
    int ReadThePTTable(const char* folder, int step, SingleMatrixPlain* temperature, SingleMatrixPlain* pressure);
    // The diffuser's name, its fractions at the top and bottom and its component data;
    // 0 after the messages.
    struct DiffuserData {
        char name[kReservoirNameSize] = {};
        double top = 0, bottom = 0, dOil = 0, dGas = 0, dWater = 0, molweight = 0;
    };
    int GetDiffuser(Section* section, GlobalObjectDataBase* global, int reservoirIndex, int index, DiffuserData* d);
    // The two coefficients of cell (c, r) at temperature t: 0 after a message when a
    // petroleum cell lies outside its structure's rows.
    int CellCoefficients(int c, int r, double t, const DiffuserData& d, double* horizontal, double* vertical) const;
    // The top-to-bottom profile of a structure at burial depth d.
    double ProfileAt(int structure, double d, const DiffuserData& diffuser) const;
    // The structure (1 or 2) of column centre x, and whether row iz of it is gas cap.
    int StructureAt(double x) const { return x <= geometry_.spillX1 ? 1 : 2; }
    bool IsGasCapRow(double x, int iz) const { return iz <= (StructureAt(x) == 1 ? contactRow1_ : contactRow2_); }
    double& Cell(int ix, int iz) { return concentration_[int64_t{ix} * rows_ + iz]; }
    double Cell(int ix, int iz) const { return concentration_[int64_t{ix} * rows_ + iz]; }

    double regionalDip_ = 0;
    double wellPositionX_ = 0;
    double wellDistanceZ_ = 0;
    double foldLength_ = 0;
    double domainWidth_ = 0;
    double domainThickness_ = 0;
    int32_t formationCount_ = 0;
    int32_t reservoirCount_ = 0;
    double reservoirTime_ = 0;
    int32_t stepCount_ = 0;
    int32_t finished_ = 0;
    int32_t logFileOpen_ = 0;
    double amountAtT0_ = 0;
    double minConcAtT0_ = 0, maxConcAtT0_ = 0;
    std::unique_ptr<int32_t[]> formationRed_, formationGreen_, formationBlue_;
    FILE* logFile_ = nullptr;
    std::unique_ptr<std::unique_ptr<char[]>[]> resultDiffuserNames_;
    std::unique_ptr<double[]> resultDiffuserMolweights_;
    int32_t resultDiffuserCount_ = 0;
    int32_t resultStepCount_ = 0;
    std::unique_ptr<int32_t[]> resultStepNumbers_;
    std::unique_ptr<double[]> resultStepTimes_;
    std::unique_ptr<double[]> resultStepLosses_;
    double totalLoss_ = 0;
    double diffuserMolweight_ = 0;
    int32_t subStepCount_ = 0;
    char name_[kReservoirNameSize] = {};
    int32_t selectedColumn_ = -1, selectedRow_ = -1;
    // columns × rows, column by column.
    std::unique_ptr<double[]> concentration_;
    std::unique_ptr<SingleMatrixPlain> pressureGrid_;
    std::unique_ptr<SingleMatrixPlain> temperatureGrid_;
    std::unique_ptr<SingleMatrixPlain> nextTemperatureGrid_;
    std::unique_ptr<SingleMatrixPlain> nextPressureGrid_;
    std::unique_ptr<Formation*[]> formations_;
    std::unique_ptr<Formation*[]> nextFormations_;
    std::unique_ptr<Formation*[]> initialFormations_;
    // columns × rows, column by column.
    std::unique_ptr<uint8_t[]> cellFormation_;
    std::unique_ptr<FlagMap> reservoirCells_;
    int32_t firstRow1_ = 0, lastRow1_ = 0, firstRow2_ = 0, lastRow2_ = 0;
    int32_t contactRow1_ = -1, contactRow2_ = -1;
    std::unique_ptr<double[]> rowPoreVolume1_, rowPoreVolume2_;
    double poreVolume1_ = 0, poreVolume2_ = 0;
    double height1_ = 0, height2_ = 0;
    std::unique_ptr<double[]> rowViscosity1_, rowViscosity2_;
    std::unique_ptr<double[]> rowDensity1_, rowDensity2_;
    int32_t phaseState1_ = 0, phaseState2_ = 0;
    double firstExtraParameter_ = 0;
    double aquiferSaturation_ = 0;
    double accuracyFactor_ = 0;
    double oilPhaseOilFraction1_ = 0, gasPhaseOilFraction1_ = 0, oilPhaseGasFraction1_ = 0, gasPhaseGasFraction1_ = 0;
    double oilPhaseOilFraction2_ = 0, gasPhaseOilFraction2_ = 0, oilPhaseGasFraction2_ = 0, gasPhaseGasFraction2_ = 0;
    double gasGravity_ = 0;
    std::unique_ptr<FluidComposition> fluid_;
    double oilVolumeFraction1_ = 0, gasDensity1_ = 0, oilDensity1_ = 0, oilViscosity1_ = 0, gasViscosity1_ = 0;
    double oilVolumeFraction2_ = 0, gasDensity2_ = 0, oilDensity2_ = 0, oilViscosity2_ = 0, gasViscosity2_ = 0;
    double initialTop_ = 0;
    int32_t loadedStep_ = 0;
    int32_t columns_ = 0, rows_ = 0;
    double dx_ = 0, dy_ = 0, halfDx_ = 0, halfDy_ = 0;
    double sealReferenceDepth_ = 0;
    double drawOffsetX_ = 0;
    ReservoirGeometry geometry_;
    int32_t zoomFirstColumn_ = 0, zoomLastColumn_ = 0, zoomFirstRow_ = 0, zoomLastRow_ = 0;
    int32_t zoomMode_ = 0;

    // Kept from CreateReservoir for the fold shape.
    double reliefHeight_ = 0, foldWidth_ = 0, margin_ = 0;
    int32_t topSealIndex_ = 0, bottomSealIndex_ = 0;
    double sealBase_ = 0;  // base of the top seal in the well stack
};
