#pragma once
// Map grids: GridHolder keeps a set of grids of one size (nx by ny nodes over one
// rectangle), each with a name and an age, in memory or swapped out to a grid file of its
// own, the whole set storable in a master file; with the values that mean undefined or a
// fault (within 1 of a listed value), the colour settings of its drawings and the port they
// go to. Its analysis and drawings (extremes, differences, classification, filling and
// smoothing, the ASCII matrix reader, contours, colour-filled contours and the cell image)
// are in GridAnalysis.cpp.
//
// A grid is nx columns of ny floats: grid[i][j] is the node at x index i and y index j.
//
// Files, little-endian. Grid file "<holder>_<grid>.bmf": nx and ny (int32), then the
// columns; it must hold exactly 8 + 4·nx·ny bytes with the holder's nx and ny. Master file
// "<holder>.bma": "Bma.Version.001" and its zero (16 bytes), the holder's name (64), the
// number of grids N, nx and ny (int32), xmin, ymin, xmax, ymax (doubles), the x and the y
// node coordinates (doubles), then per grid its name (64 bytes), its age (double) and its
// columns; it must hold exactly 124 + 8·(nx + ny) + N·(72 + 4·nx·ny) bytes with N, nx and
// ny above 0; a holder read from a master file keeps the name it was opened by (the name
// stored in the file does not decide where its files go). Names are kept within 63 bytes (cut whole at a UTF-8 boundary) and written
// zero-filled; a file name longer than 255 bytes is refused. Every write goes through a
// temporary beside its file, so a failed write leaves the old file whole.
#include <cstdint>
#include <string>
#include <vector>

class FileObject;
class GraphicsPort;
class RGBColMod;

using SFPGrid = float**;

inline constexpr int kGridNameSize = 64;
inline constexpr int kGridFileNameSize = 256;
inline constexpr int kGridUndefinedSlots = 19;
inline constexpr int kGridFaultSlots = 199;
inline constexpr long kMasterHeaderSize = 124;

class GridHolder {
public:
    // A new set of up to capacity grids of nx by ny nodes.
    GridHolder(int capacity, long nx, long ny, const char* name, int* ok);
    // The set stored in the master file "<name>.bma".
    GridHolder(const char* name, int* ok);
    ~GridHolder();
    GridHolder(const GridHolder&) = delete;
    GridHolder& operator=(const GridHolder&) = delete;

    void WorldCoordinates(double xmin, double ymin, double xmax, double ymax);
    int SetGridAge(int index, double age);
    double GetGridAge(int index) const;
    GridHolder* SetSaturaionAndLightness(double saturation, double lightness);
    int Lock(int index);
    int UnLock(int index);
    void Delete(int index);
    // Build the name of grid index's file or of the master file: 1, or 0 when longer than
    // 255 bytes.
    int SetFilenameToIDsbmf(int index);
    int SetFilenameToGridHolderMaster();
    const char* GetFileName() const { return fileName_; }

    SFPGrid AllocateGrid() const;
    static void FreeGrid(SFPGrid grid);
    SFPGrid CopyDFPIntoNewSFPGrid(double** values) const;
    int NewGrid(const char* gridName);
    int InsertThisGrid(SFPGrid grid, const char* gridName);
    // Grid files: the index, or −1 (outside, already in memory or not, locked, no file),
    // 0 (memory short, Load) or −2 (a file of other dimensions or size, Load).
    int Load(int index);
    int UnLoad(int index);
    int Save(int index);
    int GridInMemory(int index);
    void UnloadAllGrids();
    SFPGrid GetGrid(int index) const;

    // Master file: the number of grids, 0 for a wrong file, −1 when there is none.
    int GetMasterFileInformation(long* nx, long* ny);
    int Load();
    int Save();

    int def(double value) const;
    int DefineUndefined(double value);
    int DefineFaultValue(double value);
    int IsFaultValue(double value) const;
    int GetNumberOfGrids() const { return count_; }
    const char* GetGridName(int index) const;
    int GetNumberOfColorIntervals() const { return colourIntervals_; }
    GridHolder* SetNumberOfColorIntervals(int n);
    void GetNumberOfGridNodes(long* nx, long* ny) const;
    const double* GetXNodes() const { return xNodes_.data(); }
    const double* GetYNodes() const { return yNodes_.data(); }
    int GetFillDirection(int index) const;
    GraphicsPort* GetPort() const { return port_; }
    GridHolder* SetPort(GraphicsPort* port);

    // ---- analysis (GridAnalysis.cpp)
    int Getminmax(int index, float* min, float* max);
    int AddConstant(int index, float c);
    // The extremes over every grid; no grid is changed.
    int GetminmaxAllGrids(float* min, float* max);
    int SubtractSecondFromFirstPutInThird(int a, int b, int c);
    int ClassifyGridPoint(int index, long i, long j);
    int ClassifyGridPoint(SFPGrid grid, long i, long j) const;
    // Undefined nodes take the inverse-distance estimate of the defined nodes around them
    // (i − w + 1 .. i + w − 1, off their own row and column).
    int InterpolateUndefined(int index, long w);
    // Defined nodes take the inverse-distance estimate of the other defined nodes of their
    // window (i − w + 1 .. i + w − 1).
    int Smooth(int index, long w);
    int ReadIrapMatrix(FileObject* file, const char* gridName);
    // The contour levels of lo .. hi: their start, end and step.
    static std::vector<double> ContourLevels(float lo, float hi, double* start, double* end);
    void ContourGrid(SFPGrid grid, float lo, float hi, int fill, int coloured, RGBColMod* pen);
    int ContourGrid(int index, int fill);
    int ContourGrid(int index, int fill, GraphicsPort* port);
    void ColorFillImage(SFPGrid grid, float lo, float hi, int alongX);
    int ColorFillImage(int index, GraphicsPort* port);
    int UpdateInfo(int index);
    long GetSuitableWindowSize(long* left, long* top, long* right, long* bottom) const;

private:
    int Allocate(int capacity, long nx, long ny);
    int ReadGridFile(SFPGrid grid);
    int WriteGridFile(int index);
    int CheckIndex(int index) const { return index >= 0 && index < count_; }
    // Draws on port in the frame of the map with its colour scale: the scale's ends.
    int Frame(int index, GraphicsPort* port, float* lo, float* hi);
    // The inverse-distance estimate at node (i, j) from the defined nodes of its window
    // (i - w + 1 .. i + w - 1), without the node's whole row and column (`offTheCross`) or
    // without the node alone; false, with *estimate untouched, when none is left.
    bool WindowEstimate(SFPGrid g, long i, long j, long w, bool offTheCross, std::vector<double>* distances,
                        std::vector<double>* values, float* estimate) const;

    char name_[kGridNameSize] = {};
    long nx_ = 0, ny_ = 0;
    int count_ = 0;
    int capacity_ = 0;
    double xmin_ = 0, xmax_ = 0, ymin_ = 0, ymax_ = 0;
    std::vector<SFPGrid> grids_;
    std::vector<double> xNodes_, yNodes_;
    std::vector<int> locks_;
    std::vector<int> fillDirections_;
    std::vector<double> ages_;
    std::vector<std::string> gridNames_;
    double saturation_ = 1.0, lightness_ = 0.5;
    int colourIntervals_ = 25;
    GraphicsPort* port_ = nullptr;
    char fileName_[kGridFileNameSize] = {};
    int undefinedCount_ = 0;
    float undefined_[kGridUndefinedSlots] = {};
    int faultCount_ = 0;
    float faults_[kGridFaultSlots] = {};
};

// The header of an ASCII grid matrix alone: ny, the four numbers after the three unused
// ones, and nx. 1, or 0.
int GetIrapMatrix(FileObject* file, long* nx, long* ny, double* a, double* b, double* c, double* d);
