// The reservoir model's construction and grid: the stack of formations draped over one or two
// folds, the spill and crest points, the petroleum cells below the top seal and above each
// fold's spill point (cleaned of isolated cells), and each structure's pore volume row by row.
//
// Beyond the stack's own checks, a stack of more than 256 formations (the cell grid keeps
// 8-bit indices), a grid side outside 1 to 32,768 cells or more than 2^26 cells, and a stack
// shorter than its count at either state are refused before anything is allocated.
#include "basin/reservoir/ReservoirMan.h"

#include "basin/data/FluidComposition.h"
#include "basin/data/Formation.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/BitMapsAndArrays.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

namespace {

// Returns n zeroed elements, or null when memory runs out, so callers test the pointer and need no
// exception handling. A count of 0 still allocates one element: an empty structure's row arrays
// are then non-null and are not mistaken for a failed allocation.
template <typename T>
std::unique_ptr<T[]> NewArray(int64_t n)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[static_cast<size_t>(n > 0 ? n : 1)]());
}

double FormationTop(const Formation* f)
{
    double top = 0, bottom = 0;
    f->GetFormationTopAndBottom(&top, &bottom);
    return top;
}

double FormationBase(const Formation* f)
{
    double top = 0, bottom = 0;
    f->GetFormationTopAndBottom(&top, &bottom);
    return bottom;
}

// Gives 0 after the message, so that a check can report and leave with failure in one return
// statement.
int Refuse(const char* message)
{
    SendCharMessage(message);
    return 0;
}

} // namespace

ReservoirMan::ReservoirMan(int* ok)
{
    // The flag is raised only at the end, so the early return on a failed allocation leaves it at
    // 0 for the caller.
    if (ok) *ok = 0;
    fluid_.reset(new (std::nothrow) FluidComposition("Dummy", 0));
    if (!fluid_) return;
    resultDiffuserCount_ = 0;
    resultStepCount_ = 0;
    logFileOpen_ = 0;
    zoomMode_ = 0;
    selectedColumn_ = selectedRow_ = -1;
    if (ok) *ok = 1;
}

// A log still open (after a failure) gets its terminator, so that it reads back.
ReservoirMan::~ReservoirMan()
{
    if (logFile_) EndTheLog();
}

// Drops the formation lists but not the formations, since the arrays hold plain pointers. With the
// grids gone, IsPetroleumCell answers 0, GetCellFormation -1 and the remaining step count 0. The
// row arrays of both structures are left alone.
void ReservoirMan::ReleaseGrids()
{
    concentration_.reset();
    pressureGrid_.reset();
    temperatureGrid_.reset();
    formations_.reset();
    nextFormations_.reset();
    initialFormations_.reset();
    cellFormation_.reset();
    reservoirCells_.reset();
}

// Depth added by folding: 0 at a crest, reliefHeight_ at the flanks. At s = margin_ the cosine is
// -1 and the result is the full height; half a fold further it is 1 and the result is 0. Two folds
// double the factor because foldLength_ then covers both, which keeps one full wave per fold.
// geometry_.left must be set first.
double ReservoirMan::Relief(double x) const
{
    const double s = x - geometry_.left;
    const double a = reservoirCount_ == 2 ? 12.56636 : 6.28318;
    return reliefHeight_ * (1 - (1 + std::cos(a * (s - margin_) / foldLength_ - 3.14159)) / 2);
}

// Depth of the top seal's base at x, before the shift and the water depth that CreateReservoir
// applies later. A positive dip makes the left side deeper. At x = 0 the dip terms cancel for one
// fold; for two they leave regionalDip_ times one fold width, for example 0.01 * 4000 = 40, which
// the shift takes out again.
double ReservoirMan::TopSurface(double x) const
{
    const double s = x - geometry_.left;
    return Relief(x) - regionalDip_ * s + regionalDip_ * domainWidth_ - regionalDip_ * (0 - geometry_.left) +
           (sealBase_ - wellDistanceZ_);
}

int ReservoirMan::CreateReservoir(double reliefHeight, double foldWidth, double margin, double wellDistanceX,
                                  double wellDistanceZ, int formationCount, Formation* topFormation,
                                  int topSealPosition, int bottomSealPosition, int reservoirCount,
                                  double regionalDip, int columns, int rows, double waterDepth, double startTime,
                                  const char* name)
{
    if (!topFormation || !topFormation->GetTheNeighbourFormation(LaterInTime))
        return Refuse("Wrong Reservoir definition: Present time#");
    reservoirTime_ = startTime;
    stepCount_ = 0;
    std::memset(name_, 0, sizeof name_);
    // Copies one character less than the buffer holds; the memset before it supplies the
    // terminator for a name that is cut.
    if (name) std::strncpy(name_, name, sizeof name_ - 1);

    if (reservoirCount != 1 && reservoirCount != 2) return Refuse("Wrong Reservoir definition#");
    foldLength_ = foldWidth * reservoirCount;
    // Seal positions count from 1. This check and the next leave at least one formation above the
    // top seal and one below the bottom seal. With seals at 2 and 4 in a stack of 5, the indices
    // are 1 and 3, and only formation 2 can hold petroleum.
    if (topSealPosition <= 1) return Refuse("Wrong Reservoir definition 2#");
    if (bottomSealPosition >= formationCount) return Refuse("Wrong Reservoir definition 3#");
    if (formationCount > kReservoirMaximumFormations)
        return Refuse("Wrong Reservoir definition: more than 256 formations#");
    // The sides and the product are limited separately: 32,768 by 2,048 is exactly 2^26 cells and
    // passes, while two sides of 32,768 would each pass but give 2^30 cells.
    if (columns < 1 || rows < 1 || columns > kReservoirMaximumSide || rows > kReservoirMaximumSide ||
        int64_t{columns} * rows > kReservoirMaximumCells)
        return Refuse("Wrong Reservoir definition: grid size#");
    // Every formation of the stack must be there at both states.
    {
        Formation* now = topFormation;
        Formation* next = topFormation->GetTheNeighbourFormation(LaterInTime);
        for (int i = 0; i < formationCount; i++) {
            // Tested before each step down, so neither walk goes through a null pointer. The loop
            // that fills the formation lists takes the same steps without tests and depends on
            // this one.
            if (!now || !next) return Refuse("Wrong Reservoir definition: formations missing#");
            now = now->GetTheNeighbourFormation(Below);
            next = next->GetTheNeighbourFormation(Below);
        }
    }

    // The old grids go only after the checks above have passed, and before the new ones are
    // allocated, so two sets are never held at once.
    ReleaseGrids();
    reservoirCount_ = reservoirCount;
    columns_ = columns;
    rows_ = rows;
    formationCount_ = formationCount;
    zoomFirstColumn_ = 0;
    zoomLastColumn_ = columns;
    zoomFirstRow_ = 0;
    zoomLastRow_ = rows;
    zoomMode_ = 0;
    const int64_t cells = int64_t{columns} * rows;
    concentration_ = NewArray<double>(cells);
    // Nothing needs releasing here, as this is the first allocation after ReleaseGrids; the later
    // failures have to undo the earlier ones.
    if (!concentration_) return Refuse("Out of Memory#");
    int ok = 0;
    pressureGrid_.reset(new (std::nothrow) SingleMatrixPlain(columns, rows, &ok));
    // The pointer test catches a failed allocation of the matrix object itself, ok a failure that
    // its constructor reports.
    if (!pressureGrid_ || !ok) {
        ReleaseGrids();
        return Refuse("Out of Memory Dz#");
    }
    temperatureGrid_.reset(new (std::nothrow) SingleMatrixPlain(columns, rows, &ok));
    if (!temperatureGrid_ || !ok) {
        ReleaseGrids();
        return Refuse("Out of Memory Dx#");
    }
    formations_ = NewArray<Formation*>(formationCount);
    if (!formations_) {
        ReleaseGrids();
        return Refuse("Out of Memory 3#");
    }
    nextFormations_ = NewArray<Formation*>(formationCount);
    initialFormations_ = NewArray<Formation*>(formationCount);
    if (!nextFormations_ || !initialFormations_) {
        ReleaseGrids();
        return Refuse("Out of Memory 4#");
    }
    Formation* now = topFormation;
    Formation* next = topFormation->GetTheNeighbourFormation(LaterInTime);
    for (int i = 0; i < formationCount; i++) {
        // The current and the initial lists start out equal; nextFormations_ holds the same stack
        // one state later, index for index.
        formations_[i] = initialFormations_[i] = now;
        nextFormations_[i] = next;
        now = now->GetTheNeighbourFormation(Below);
        next = next->GetTheNeighbourFormation(Below);
    }
    cellFormation_ = NewArray<uint8_t>(cells);
    if (!cellFormation_) {
        ReleaseGrids();
        return Refuse("Out of Memory 2222#");
    }
    reservoirCells_.reset(new (std::nothrow) FlagMap(columns, rows, &ok));
    if (!reservoirCells_ || !ok) {
        ReleaseGrids();
        return Refuse("Out of Memory 5#");
    }

    // The box.
    reliefHeight_ = reliefHeight;
    foldWidth_ = foldWidth;
    margin_ = margin;
    topSealIndex_ = topSealPosition - 1;
    bottomSealIndex_ = bottomSealPosition - 1;
    // Distance from the left edge to the first crest, which is the origin of x. A fold width of
    // 4000 and a margin of 500 give k = 2500, so x runs from -2500 to 2500 with one fold, and to
    // 6500 with two.
    const double k = foldWidth / 2 + margin;
    domainWidth_ = 2 * margin + foldLength_;
    regionalDip_ = regionalDip;
    wellPositionX_ = wellDistanceX;
    wellDistanceZ_ = wellDistanceZ;
    sealBase_ = FormationBase(formations_[topSealIndex_]);
    ReservoirGeometry& g = geometry_;
    sealReferenceDepth_ = sealBase_ - wellDistanceZ_ - k * regionalDip;
    g.top = FormationBase(formations_[0]) - wellDistanceZ_ - k * regionalDip;
    // The grid reaches from the first formation's base at its shallowest, the right edge without
    // relief, to the last formation's top at its deepest, the left edge with full relief. Relief
    // and dip over the whole width are therefore added to the plain thickness between the two.
    domainThickness_ = FormationTop(formations_[formationCount - 1]) - FormationBase(formations_[0]) + reliefHeight +
                       regionalDip * domainWidth_;
    g.bottom = g.top + domainThickness_;
    dx_ = domainWidth_ / columns;
    dy_ = domainThickness_ / rows;
    halfDx_ = dx_ / 2;
    halfDy_ = dy_ / 2;
    // Must be set before TopSurface is called below, since Relief and the dip terms measure from
    // the left edge.
    g.left = -k;
    g.right = reservoirCount == 1 ? k : 1.5 * foldWidth + margin;

    // The folds' points.
    g.spillX1 = margin + foldWidth - k;
    g.spillDepth1 = TopSurface(g.spillX1);
    g.crestX1 = 0;
    g.crestDepth1 = TopSurface(0);
    if (reservoirCount == 2) {
        g.spillX2 = 1.5 * foldWidth;
        g.spillDepth2 = TopSurface(g.spillX2);
        g.crestX2 = foldWidth;
        g.crestDepth2 = TopSurface(g.crestX2);
    } else {
        g.spillX2 = g.crestX2 = 2 * g.right;
        g.spillDepth2 = g.crestDepth2 = -1e32;
    }
    // Column that contains v. The added 0.1 absorbs rounding where v falls on a column edge: a
    // quotient of 44.9999 gives 45, not 44.
    auto start = [&](double v) { return static_cast<int>((v - g.left) / dx_ + 0.1); };
    // A positive dip moves the deepest point of a trough to the left of its undipped place, so the
    // search steps left through the column centres while the surface still deepens. Without dip
    // the first step already fails and the computed point stands. The walk stops at column 2,
    // short of the grid's edge.
    auto spillSearch = [&](double* x, double* depth) {
        for (int n = start(*x) - 1; n >= 2; n--) {
            const double xn = ColumnCentre(n), t = TopSurface(xn);
            if (!(t > *depth)) break;
            *x = xn;
            *depth = t;
        }
    };
    // The mirror case: a positive dip moves the shallowest point of a crest to the right, so this
    // search steps right while the surface still rises.
    auto crestSearch = [&](double* x, double* depth) {
        for (int n = start(*x) + 1; n < columns - 2; n++) {
            const double xn = ColumnCentre(n), t = TopSurface(xn);
            if (!(t < *depth)) break;
            *x = xn;
            *depth = t;
        }
    };
    spillSearch(&g.spillX1, &g.spillDepth1);
    if (reservoirCount == 2) spillSearch(&g.spillX2, &g.spillDepth2);
    crestSearch(&g.crestX1, &g.crestDepth1);
    if (reservoirCount == 2) crestSearch(&g.crestX2, &g.crestDepth2);

    // Needs the final spill points, and must run before the shift below: cell depths, draped
    // formations and spill depths are still in one common frame here. The shift later moves the
    // stored depths together, so the cell layout stays valid.
    LayTheCells();
    CleanTheCells();

    Formation* topNext = formations_[0]->GetTheNeighbourFormation(LaterInTime);
    if (!topNext) return Refuse("Programming error! Create Reservoir#");
    // How far the top formation's top moves down between the two states. The step length after it
    // is positive when the later state carries the smaller time.
    g.burialIncrement = FormationTop(topNext) - FormationTop(formations_[0]);
    g.stepLength = reservoirTime_ - topNext->GetTime();

    // The first crest is placed at the seal's base in the well stack.
    const double shift = g.crestDepth1 - (sealBase_ - wellDistanceZ_);
    for (double* d : {&sealReferenceDepth_, &g.top, &g.bottom, &g.spillDepth1, &g.spillDepth2, &g.crestDepth1,
                      &g.crestDepth2})
        *d -= shift;
    // Walks in from the left while the seal's base lies deeper than sealBase_. The last such
    // column gives the well position, as a distance left of the first crest: a centre at -1250
    // gives 1250. The first column is used if none is deeper. TopSurface knows nothing of the
    // shift, hence the subtraction. With three or more columns this replaces the wellDistanceX
    // argument.
    for (int c = 0; c < columns - 2; c++) {
        const double xc = ColumnCentre(c);
        if (TopSurface(xc) - shift > sealBase_) {
            wellPositionX_ = -xc;
            continue;
        }
        if (c == 0) wellPositionX_ = -xc;
        break;
    }
    // Added after the well search, which compares against sealBase_ without water. From here on
    // the stored depths include the water, and MeasureStructure subtracts it again to get burial.
    for (double* d : {&sealReferenceDepth_, &g.top, &g.bottom, &g.spillDepth1, &g.spillDepth2, &g.crestDepth1,
                      &g.crestDepth2})
        *d += waterDepth;
    g.waterDepth = waterDepth;

    // The first structure must span at least two rows. Without any cell its range is still first =
    // rows_ and last = 0, which fails here too. The second structure is not tested and may be
    // empty.
    if (lastRow1_ - firstRow1_ + 1 <= 1)
        return Refuse("The combination of Grids, formations and shape does not yield a viable reservoir(s)#");
    // Depends on the final g.top and water depth, because porosity is taken at burial depth. The
    // first structure has no left limit; the second begins where the first ends.
    if (!MeasureStructure(1, -1e300, g.spillX1)) return 0;
    if (reservoirCount == 2 && !MeasureStructure(2, g.spillX1, g.spillX2)) return 0;
    initialTop_ = g.top;
    return 1;
}

// Finds each cell's formation by walking the draped stack down to the depth of the cell centre,
// and marks the cell as petroleum if it lies between the seals and above a spill depth. The row
// ranges set here are those that the row arrays are later sized by.
void ReservoirMan::LayTheCells()
{
    const ReservoirGeometry& g = geometry_;
    // Inverted start values, so that the first marked cell sets both ends through min and max.
    firstRow1_ = firstRow2_ = rows_;
    lastRow1_ = lastRow2_ = 0;
    const double dip = regionalDip_;
    for (int c = 0; c < columns_; c++) {
        const double x = ColumnCentre(c), s = x - g.left;
        // In the margins the relief is held at its full height, because the cosine would bend the
        // surface up again outside the folds.
        const double relief = s < margin_ || x > g.right - margin_ ? reliefHeight_ : Relief(x);
        // The same terms as in TopSurface without the seal's own depth, so every formation is
        // draped parallel to the top seal.
        const double offset = relief - dip * s + dip * domainWidth_ - dip * (0 - g.left);
        for (int r = 0; r < rows_; r++) {
            const double d = g.top + r * dy_ + halfDy_;
            int p = 0;
            for (; p < formationCount_; p++) {
                double top = 0, base = 0;
                formations_[p]->GetFormationTopAndBottom(&top, &base);
                top += offset - wellDistanceZ_;
                base += offset - wellDistanceZ_;
                // A cell above this formation's top has passed the base of those before it, so it
                // lies in a gap or above the stack and takes index p.
                if (d < top) break;
                if (d < base) {
                    if (p > topSealIndex_ && p < bottomSealIndex_) {
                        // The first structure is tried first: up to its spill point and above its
                        // spill depth. Other cells go to the second under the same kind of test,
                        // and each marked cell widens only its own structure's row range.
                        if (x <= g.spillX1 && d < g.spillDepth1) {
                            reservoirCells_->SetBit(c, r);
                            firstRow1_ = std::min(firstRow1_, r);
                            lastRow1_ = std::max(lastRow1_, r);
                        } else if (x <= g.spillX2 && d < g.spillDepth2) {
                            reservoirCells_->SetBit(c, r);
                            firstRow2_ = std::min(firstRow2_, r);
                            lastRow2_ = std::max(lastRow2_, r);
                        }
                    }
                    break;
                }
            }
            // Cells are stored column by column. A cell below the whole stack leaves the loop with
            // p equal to the count and is given the last formation; the index stays within 8 bits
            // because the count is at most 256.
            cellFormation_[int64_t{c} * rows_ + r] = static_cast<uint8_t>(std::min(p, formationCount_ - 1));
        }
    }
}

// Clears petroleum cells that have at most one petroleum neighbour. Passes repeat because clearing
// one cell can expose the next, so a spike one cell wide is worn away cell by cell; bits are only
// ever cleared, so the loop ends. The row ranges are not narrowed, and an emptied row keeps a pore
// volume of 0.
void ReservoirMan::CleanTheCells()
{
    auto petroleum = [this](int c, int r) { return reservoirCells_->GetBit(c, r) != 0; };
    for (bool changed = true; changed;) {
        changed = false;
        // The outermost columns and rows are skipped, so all four neighbours exist.
        for (int c = 1; c < columns_ - 1; c++)
            for (int r = 1; r < rows_ - 1; r++) {
                if (!petroleum(c, r)) continue;
                const int dry = !petroleum(c - 1, r) + !petroleum(c + 1, r) + !petroleum(c, r - 1) + !petroleum(c, r + 1);
                if (dry < 3) continue;
                reservoirCells_->ClearBit(c, r);
                uint8_t* cell = &cellFormation_[int64_t{c} * rows_ + r];
                // A cleared cell takes over a neighbour's formation: the left one's, or the right
                // one's if the left is the same as its own. A cell of formation 2 with 2 on its
                // left and 1 on its right becomes 1.
                const uint8_t left = cellFormation_[int64_t{c - 1} * rows_ + r];
                *cell = left == *cell ? cellFormation_[int64_t{c + 1} * rows_ + r] : left;
                changed = true;
            }
    }
}

// Sums porosity times cell area over the structure's cells, row by row, which gives a volume per
// unit of width across the section. It also creates the row viscosities and densities, which stay
// 0 until they are filled elsewhere.
int ReservoirMan::MeasureStructure(int structure, double fromX, double toX)
{
    const int first = structure == 2 ? firstRow2_ : firstRow1_;
    const int last = structure == 2 ? lastRow2_ : lastRow1_;
    // An empty structure has first = rows_ and last = 0; the clamp turns the negative result into
    // 0 rows.
    const int count = std::max(0, last - first + 1);
    auto& volumes = structure == 2 ? rowPoreVolume2_ : rowPoreVolume1_;
    auto& viscosities = structure == 2 ? rowViscosity2_ : rowViscosity1_;
    auto& densities = structure == 2 ? rowDensity2_ : rowDensity1_;
    volumes = NewArray<double>(count);
    if (!volumes) return Refuse(structure == 2 ? "Mem err AmountR2#" : "Mem err AmountR1#");
    viscosities = NewArray<double>(count);
    if (!viscosities) return Refuse(structure == 2 ? "Mem err ViscR2#" : "Mem err ViscR1#");
    densities = NewArray<double>(count);
    if (!densities) return Refuse(structure == 2 ? "Mem err DensR2#" : "Mem err DensR1#");
    double total = 0;
    for (int i = 0; i < count; i++) {
        const int r = first + i;
        // Depth of the row's centre below the sediment surface, which is what FormationPorosity is
        // given.
        const double burial = r * dy_ + geometry_.top - geometry_.waterDepth + halfDy_;
        for (int c = 0; c < columns_; c++) {
            const double x = ColumnCentre(c);
            // The range is open on the left and closed on the right, so a column centred exactly
            // on the first spill point counts for the first structure only.
            if (!reservoirCells_->GetBit(c, r) || !(x > fromX && x <= toX)) continue;
            volumes[i] += formations_[cellFormation_[int64_t{c} * rows_ + r]]->FormationPorosity(burial) * dx_ * dy_;
        }
        total += volumes[i];
    }
    (structure == 2 ? poreVolume2_ : poreVolume1_) = total;
    (structure == 2 ? height2_ : height1_) = count * dy_;
    return 1;
}

void ReservoirMan::GetReservoirCoordinates(double* left, double* top, double* right, double* bottom) const
{
    if (left) *left = geometry_.left;
    if (top) *top = geometry_.top;
    if (right) *right = geometry_.right;
    if (bottom) *bottom = geometry_.bottom;
}

void ReservoirMan::GetDisplayReservoirCoordinates(double* left, double* top, double* right, double* bottom) const
{
    if (!zoomMode_) return GetReservoirCoordinates(left, top, right, bottom);
    if (left) *left = geometry_.left + zoomFirstColumn_ * dx_;
    if (top) *top = geometry_.top + zoomFirstRow_ * dy_;
    // The last zoomed column is inclusive, so its right edge is one column further: columns 10 to
    // 19 cover ten widths. The bottom edge works the same way.
    if (right) *right = geometry_.left + (zoomLastColumn_ + 1) * dx_;
    if (bottom) *bottom = geometry_.top + (zoomLastRow_ + 1) * dy_;
}

void ReservoirMan::GetReservoirName(char* name) const
{
    // Copies the whole buffer whatever the name's length, so the caller's array must be at least
    // as large as name_.
    if (name) std::memcpy(name, name_, sizeof name_);
}

int ReservoirMan::GetNumberOfRemainingTimeStepsIfCurrentDone() const
{
    if (formationCount_ < 2 || !formations_) return 0;
    int count = 0;
    // Counts the current state as well: the second formation with three later states gives 4.
    for (Formation* f = formations_[1]; f; f = f->GetTheNeighbourFormation(LaterInTime)) count++;
    return count;
}

int ReservoirMan::IsPetroleumCell(int column, int row) const
{
    return reservoirCells_ ? reservoirCells_->GetBit(column, row) : 0;
}

int ReservoirMan::GetCellFormation(int column, int row) const
{
    // Index 0 is a valid formation, so a missing grid or a cell outside it is reported as -1.
    if (!cellFormation_ || column < 0 || column >= columns_ || row < 0 || row >= rows_) return -1;
    return cellFormation_[int64_t{column} * rows_ + row];
}

// A structure number other than 2 is read as 1, here and in the getters below. A structure without
// cells reports a first row greater than its last.
void ReservoirMan::GetStructureRows(int structure, int* firstRow, int* lastRow, int* contactRow) const
{
    if (firstRow) *firstRow = structure == 2 ? firstRow2_ : firstRow1_;
    if (lastRow) *lastRow = structure == 2 ? lastRow2_ : lastRow1_;
    if (contactRow) *contactRow = structure == 2 ? contactRow2_ : contactRow1_;
}

namespace {

// The index i counts from the structure's first row, not from the top of the grid: rows 12 to 20
// are reached with 0 to 8. Outside that range, or before the array exists, the value is 0.
double RowValue(const std::unique_ptr<double[]>& values, int first, int last, int i)
{
    return values && i >= 0 && i <= last - first ? values[i] : 0;
}

} // namespace

double ReservoirMan::GetRowPoreVolume(int structure, int i) const
{
    return structure == 2 ? RowValue(rowPoreVolume2_, firstRow2_, lastRow2_, i)
                          : RowValue(rowPoreVolume1_, firstRow1_, lastRow1_, i);
}

double ReservoirMan::GetRowViscosity(int structure, int i) const
{
    return structure == 2 ? RowValue(rowViscosity2_, firstRow2_, lastRow2_, i)
                          : RowValue(rowViscosity1_, firstRow1_, lastRow1_, i);
}

double ReservoirMan::GetRowDensity(int structure, int i) const
{
    return structure == 2 ? RowValue(rowDensity2_, firstRow2_, lastRow2_, i)
                          : RowValue(rowDensity1_, firstRow1_, lastRow1_, i);
}

void ReservoirMan::GetPhaseFractions(int structure, double fractions[4]) const
{
    const bool two = structure == 2;
    // The order is oil in the oil phase, oil in the gas phase, gas in the oil phase, gas in the
    // gas phase.
    fractions[0] = two ? oilPhaseOilFraction2_ : oilPhaseOilFraction1_;
    fractions[1] = two ? gasPhaseOilFraction2_ : gasPhaseOilFraction1_;
    fractions[2] = two ? oilPhaseGasFraction2_ : oilPhaseGasFraction1_;
    fractions[3] = two ? gasPhaseGasFraction2_ : gasPhaseGasFraction1_;
}
