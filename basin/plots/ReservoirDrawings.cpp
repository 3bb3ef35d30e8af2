// The reservoir cross-section on a port: the cells in their formations' colours (merged into
// runs along each row) with the petroleum cells darkened or tinted by phase, the frame lines,
// the structure points, the well's formation column, the temperature, pressure and
// concentration fields, the result display of a model rebuilt from its log with its colour
// scale, and the picking and zoom of that display. x runs across the section in metres, y is
// the depth; the caller owns the world window.
#include "basin/data/Formation.h"
#include "basin/reservoir/ReservoirMan.h"
#include "basin/section/Section.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/BitMapsAndArrays.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/text/CoreText.h"
#include "graphics/color/RGBColMod.h"
#include "graphics/port/GraphicsPort.h"
#include "numerics/geometry/LinePlaneGeometry.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <string>
#include <vector>

namespace {

// The text is built in a local buffer whose size is passed along, and returned as a string of its
// own, so callers can join it into captions freely.
std::string NumberText(double v)
{
    char text[64];
    realtostr(text, sizeof text, v);
    return text;
}

}  // namespace

// A column belongs to a reservoir by its right edge, not its centre. With left 0, dx_ 100 and
// spillX1 500, column 4 ends at 500 and is tested against the first reservoir, while column 5 ends
// at 600 and can only match the second. Rows count downwards, so gas lies at or above the contact
// row, the contact row included.
int ReservoirMan::InGasColumn(int ix, int iz) const
{
    const double xr = (ix + 1) * dx_ + geometry_.left;
    // This returns for both outcomes, so a column left of the first spill point is never tested
    // against the second reservoir, even when its row misses the first one.
    if (xr <= geometry_.spillX1) return firstRow1_ <= iz && iz <= lastRow1_ && iz <= contactRow1_ ? 1 : 0;
    if (reservoirCount_ > 1 && xr <= geometry_.spillX2 && firstRow2_ <= iz && iz <= lastRow2_)
        return iz <= contactRow2_ ? 1 : 0;
    return 0;
}

// Colours come from one of two sources: the red, green and blue arrays for a result display, or
// the live Formation objects otherwise. On false the colour passed in has not been changed, and
// PaintCellRuns gives up.
bool ReservoirMan::FormationColourOf(int index, bool results, RGBColMod* colour) const
{
    if (index < 0 || index >= formationCount_) return false;
    if (results) {
        if (!formationRed_ || !formationGreen_ || !formationBlue_) return false;
        colour->ChangeColor(formationRed_[index], formationGreen_[index], formationBlue_[index]);
        return true;
    }
    RGBColMod* own = formations_ && formations_[index] ? formations_[index]->FormationColor() : nullptr;
    if (!own) return false;
    colour->CopyColor(own);
    return true;
}

// Changes the colour in place, so the caller must load a fresh formation colour before the next
// cell or run, or the tints would add up. Gas is shifted towards red and other petroleum towards
// green; with darkenOnly the phase is not looked at.
void ReservoirMan::TintPetroleum(RGBColMod* colour, int ix, int iz, bool darkenOnly) const
{
    if (darkenOnly) {
        colour->BrightenColor(-40);
    } else if (InGasColumn(ix, iz)) {
        colour->AddToColor(90, 0, 0);
        colour->BrightenColor(-20);
    } else {
        colour->AddToColor(0, 30, 0);
        colour->BrightenColor(-30);
    }
}

// Paints the cells of the zoom window row by row, joining neighbours of equal formation and equal
// petroleum flag into one rectangle when merge is set. Formations 2 2 2 3 3 without petroleum give
// two rectangles, columns 0 to 2 and 3 to 4. A return of 0 can come after some runs are already
// painted, when a cell's formation has no colour.
int ReservoirMan::PaintCellRuns(GraphicsPort* port, bool results, bool tint, bool darkenOnly, bool merge)
{
    if (!cellFormation_ || !reservoirCells_) return 0;
    // The window is half open: the first column and row are painted, the last ones are not.
    // Clamping to the grid keeps the cell lookups in range whatever the zoom fields hold.
    const int c0 = std::max(0, zoomFirstColumn_), c1 = std::min(columns_, zoomLastColumn_);
    const int r0 = std::max(0, zoomFirstRow_), r1 = std::min(rows_, zoomLastRow_);
    RGBColMod colour(0, 0, 0);
    for (int iz = r0; iz < r1; ++iz)
        for (int ix = c0; ix < c1;) {
            const int formation = GetCellFormation(ix, iz), petroleum = IsPetroleumCell(ix, iz);
            int last = ix;
            // The bound is checked before the neighbour is read, so the run never looks past the
            // window. Comparing the petroleum flag as well means that one tint decision can cover
            // the whole run.
            while (merge && last + 1 < c1 && GetCellFormation(last + 1, iz) == formation &&
                   IsPetroleumCell(last + 1, iz) == petroleum)
                ++last;
            // Loaded anew for each run because TintPetroleum may have altered the colour during
            // the one before.
            if (!FormationColourOf(formation, results, &colour)) return 0;
            const double x0 = geometry_.left + ix * dx_, x1 = geometry_.left + (last + 1) * dx_;
            const double y0 = geometry_.top + iz * dy_, y1 = geometry_.top + (iz + 1) * dy_;
            port->RGBPencolor(&colour);
            port->FillSquare(x0, y0, x1, y1);
            if (petroleum && tint) {
                // A run's phase is judged at its last cell.
                TintPetroleum(&colour, last, iz, darkenOnly);
                port->RGBPencolor(&colour);
                port->FillSquare(x0, y0, x1, y1);
            }
            ix = last + 1;
        }
    return 1;
}

// Both lines have the same slope, set by regionalDip_. With a width of 1000 m and a dip of 0.05,
// the lower line ends 50 m above the bottom at the right, and the upper one ends 50 m below the
// top at the left.
void ReservoirMan::DrawFrameLines(GraphicsPort* port) const
{
    RGBColMod black(0, 0, 0);
    port->RGBPencolor(&black);
    const double w = geometry_.right - geometry_.left;
    port->PortMoveto(geometry_.left, geometry_.bottom);
    port->Drawto(geometry_.right, geometry_.bottom - w * regionalDip_);
    port->PortMoveto(geometry_.right, geometry_.top);
    port->Drawto(geometry_.left, geometry_.top + w * regionalDip_);
    port->FlushPort();
}

// Marks spill points and crests with diagonal crosses, light for the first reservoir and black for
// the second. With onlyInsideWindow, a cross is dropped when its centre is on or outside the zoom
// window's edge; its arms are not clipped here.
void ReservoirMan::DrawStructurePoints(GraphicsPort* port, bool onlyInsideWindow) const
{
    auto inside = [&](double x, double z) {
        if (!onlyInsideWindow) return true;
        return x > geometry_.left + zoomFirstColumn_ * dx_ && x < geometry_.left + zoomLastColumn_ * dx_ &&
               z > geometry_.top + zoomFirstRow_ * dy_ && z < geometry_.top + zoomLastRow_ * dy_;
    };
    // The size n counts cells to each side of the centre, so a cross keeps its proportion to the
    // grid: with dx_ at 100 m and n at 2 it is 400 m wide.
    auto cross = [&](double x, double z, double n) {
        if (!inside(x, z)) return;
        port->DrawLine(x - n * dx_, z - n * dy_, x + n * dx_, z + n * dy_);
        port->DrawLine(x - n * dx_, z + n * dy_, x + n * dx_, z - n * dy_);
    };
    RGBColMod light(65000, 65000, 65000), black(0, 0, 0);
    port->RGBPencolor(&light);
    cross(geometry_.spillX1, geometry_.spillDepth1, 2);
    cross(geometry_.crestX1, geometry_.crestDepth1, 4);
    port->RGBPencolor(&black);
    if (reservoirCount_ == 2) {
        cross(geometry_.spillX2, geometry_.spillDepth2, 2);
        cross(geometry_.crestX2, geometry_.crestDepth2, 4);
    }
    port->FlushPort();
}

std::string ReservoirMan::CaptionText() const
{
    return std::string("Reservoir: ") + name_ + " At: " + NumberText(reservoirTime_) + " My b.p";
}

// The anchor is a point in the section's own coordinates; the pen is then moved back by half the
// measured text width, so the text must be measured on the same port that draws it.
void ReservoirMan::DrawCentredCaption(GraphicsPort* port, const std::string& text, double x, double depth) const
{
    RGBColMod black(0, 0, 0);
    port->RGBPencolor(&black);
    port->PortMoveto(x, depth);
    port->moveR(-(port->GetStringWidth(text.c_str()) / 2), 0);
    port->DrawCharStr(text.c_str());
}

// The cells go first because their filled squares would cover the frame lines and crosses. When
// they cannot be painted, nothing else is drawn and 0 is returned.
int ReservoirMan::DrawReservoir(GraphicsPort* port)
{
    if (!port) return 0;
    if (!PaintCellRuns(port, false, true, true, true)) return 0;
    DrawFrameLines(port);
    DrawStructurePoints(port, false);
    DrawCentredCaption(port, CaptionText(), 0, geometry_.bottom + (geometry_.bottom - geometry_.top) / 10);
    return 1;
}

int ReservoirMan::DrawReservoirWithWell(GraphicsPort* port, Section* section)
{
    if (!port) return 0;
    if (!PaintCellRuns(port, false, true, false, true)) return 0;
    RGBColMod black(0, 0, 0);
    port->RGBPencolor(&black);
    // Draws a line wherever the formation changes, along the right and lower edges of a cell, so
    // each boundary is drawn once. The loops stop one short of the grid so that the neighbours at
    // ix + 1 and iz + 1 exist.
    for (int iz = 0; iz + 1 < rows_; ++iz)
        for (int ix = 0; ix + 1 < columns_; ++ix) {
            const double x0 = geometry_.left + ix * dx_, y0 = geometry_.top + iz * dy_;
            if (GetCellFormation(ix, iz) != GetCellFormation(ix + 1, iz)) port->DrawLine(x0 + dx_, y0, x0 + dx_, y0 + dy_);
            if (GetCellFormation(ix, iz) != GetCellFormation(ix, iz + 1)) port->DrawLine(x0, y0 + dy_, x0 + dx_, y0 + dy_);
        }
    port->FlushPort();
    DrawFrameLines(port);
    DrawStructurePoints(port, false);
    if (section && formationCount_ > 0)
        section->DrawFormationsFromTo(port, formations_[0], formations_[formationCount_ - 1], geometry_.top,
                                      geometry_.bottom, drawOffsetX_ - wellPositionX_,
                                      (geometry_.right - geometry_.left) / 80);
    std::string text = CaptionText() + "   Vol R1: " + NumberText(LargerINT(poreVolume1_)) + " m3/m H: " +
                       NumberText(LargerINT(height1_)) + " m";
    if (reservoirCount_ == 2)
        text += "  Vol R2: " + NumberText(LargerINT(poreVolume2_)) + " m3/m H: " + NumberText(LargerINT(height2_)) + " m";
    // With two reservoirs the longer caption is centred on the first spill point, otherwise on x =
    // 0.
    DrawCentredCaption(port, text, reservoirCount_ == 2 ? geometry_.spillX1 : 0,
                       geometry_.bottom + (geometry_.bottom - geometry_.top) / 12);
    return 1;
}

// Shared by the temperature and pressure displays, which differ in the grid, the value range and
// the heading. The cells, frame and crosses are drawn before the range and grid are checked, so a
// return of 0 can leave a picture without isolines.
int ReservoirMan::DrawReservoirField(GraphicsPort* port, int n, bool pressure)
{
    if (!port) return 0;
    if (!PaintCellRuns(port, false, true, false, true)) return 0;
    DrawFrameLines(port);
    DrawStructurePoints(port, false);
    double t[8];
    // Entries 0 and 1 serve as the temperature range and 2 and 3 as the pressure range; the
    // remaining four are not needed here.
    if (!GetReservoirMaxMinPT(&t[0], &t[1], &t[2], &t[3], &t[4], &t[5], &t[6], &t[7])) return 0;
    SingleMatrixPlain* grid = pressure ? pressureGrid_.get() : temperatureGrid_.get();
    if (!grid || !grid->matrix) return 0;
    const double lo = SmallerINT(pressure ? t[2] : t[0]), hi = LargerINT(pressure ? t[3] : t[1]);
    PlotTimestep(port, grid->matrix, lo, hi, geometry_.left, geometry_.top, n);
    // Labels of the isoline values where the last column first exceeds them.
    AutoAxis axis;
    double a, b, step;
    axis.get_autorange(lo, hi, &a, &b, &step);
    if (std::fabs(step - 10) < 1e-8) step = 5;
    // Refines the labels by halving the step at most three times, until there are more than seven
    // intervals. A range of 0 to 100 with step 20 has five intervals, so the step becomes 10,
    // which gives ten and ends the loop.
    for (int i = 0; i < 3 && (int)((b - a) / step) <= 7; ++i) step /= 2;
    const double count = (b - a) / step;
    RGBColMod black(0, 0, 0);
    port->RGBPencolor(&black);
    port->ApplicationTextSetup();
    const float* last = grid->matrix[columns_ - 1];
    // The bounds on count keep the loop from running on a degenerate axis: a NaN count fails both
    // comparisons, and a huge one is refused before it is converted to int. The upper axis end b
    // gets no label of its own.
    for (int k = 0; count >= 1 && count < 1e6 && k < (int)count; ++k) {
        const double value = a + k * step;
        for (int j = 1; j < rows_; ++j) {
            // Written as a negated comparison so that a NaN cell is passed over like one that is
            // too small.
            if (!(last[j] > value)) continue;
            // Values are taken to sit at cell centres. With top 0 and dy_ 100, a value of 50
            // between 48 in row 3 and 52 in row 4 lies midway between depths 350 and 450, at 400.
            // When row 0 already exceeds the value, the result can fall above the section, and the
            // range test below then drops the label.
            const double depth = YofX(last[j - 1], geometry_.top + (j - 1) * dy_ + dy_ / 2, last[j],
                                      geometry_.top + j * dy_ + dy_ / 2, value);
            if (depth >= geometry_.top && depth <= geometry_.bottom) {
                port->PortMoveto(geometry_.right, depth);
                port->moveR(5, 0);
                port->DrawValue(value);
            }
            break;
        }
    }
    port->PortMoveto(geometry_.right, geometry_.top);
    port->moveR(0, -25);
    port->DrawCharStr(pressure ? "P (bar)" : "Temp (C)");
    DrawCentredCaption(port, CaptionText(), 0, geometry_.bottom + (geometry_.bottom - geometry_.top) / 10);
    return 1;
}

int ReservoirMan::DrawReservoirWithTemperature(GraphicsPort* port, int n) { return DrawReservoirField(port, n, false); }

int ReservoirMan::PlotReservoirPressure(GraphicsPort* port, int n) { return DrawReservoirField(port, n, true); }

// The concentrations are changed in place for the plot, so every step from the conversion to the
// restore loop must run through; an early return between them would leave the model altered.
int ReservoirMan::DrawReservoirWithConcAndWell(GraphicsPort* port, Section*, int levels)
{
    if (!port || !concentration_) return 0;
    if (!PaintCellRuns(port, false, true, false, true)) return 0;
    DrawFrameLines(port);
    DrawStructurePoints(port, false);
    // The petroleum cells shown as their water-phase equilibrium concentrations, then put
    // back as they were.
    struct Saved {
        int column, row;
        double value;
    };
    // Filled before anything is converted, so running out of memory here returns with the
    // concentrations untouched.
    std::vector<Saved> saved;
    try {
        for (int ix = 0; ix < columns_; ++ix)
            for (int iz = 0; iz < rows_; ++iz)
                if (IsPetroleumCell(ix, iz)) saved.push_back({ix, iz, Cell(ix, iz)});
    } catch (const std::bad_alloc&) {
        return 0;
    }
    // Concentrations are stored column after column, rows_ values each. The index is widened first
    // because a product such as 50000 * 50000 does not fit in a 32-bit int.
    for (int ix = 0; ix < columns_; ++ix) ChangePetroleumToWaterConc(ix, &concentration_[int64_t{ix} * rows_]);
    double lo = 0, hi = 0;
    // The range is taken after the conversion, so the contour levels fit the values actually
    // plotted.
    GetReservoirMaxMinConc(&lo, &hi);
    PlotTimestepDouble(port, concentration_.get(), lo, hi, geometry_.left, geometry_.top, levels);
    for (const Saved& s : saved) Cell(s.column, s.row) = s.value;
    DrawCentredCaption(port, CaptionText(), 0, geometry_.bottom + (geometry_.bottom - geometry_.top) / 10);
    return 1;
}

// Mode 0 paints formation colours, mode 1 colours each cell by its concentration, and mode 2 fills
// between contours. Isolines can be laid over any of them. allCells decides whether the value
// range covers the whole grid or just the petroleum cells, and ratio selects the level count and
// the unit label.
int ReservoirMan::DrawReservoirResultsConc(GraphicsPort* port, int mode, int markPetroleum, int contours, int levels,
                                           int ratioLevels, int ratio, int allCells, double scaleX1, double scaleX2,
                                           double scaleY1, double scaleY2)
{
    if (!port || !concentration_ || !cellFormation_ || !reservoirCells_) return 0;
    const int n = ratio ? ratioLevels : levels;
    double lo = 0, hi = 0;
    if (allCells)
        GetReservoirMaxMinConc(&lo, &hi);
    else
        GetReservoirMaxMinConcPETROLEUM(&lo, &hi);
    RGBColMod black(0, 0, 0);
    if (mode == 1 || mode == 2) {
        // The scale may report other end values than it was given; taking them over makes the
        // cells and contours use the same ends as the scale beside them.
        double shownLo = lo, shownHi = hi;
        port->DrawColorScale(lo, hi, scaleX1, scaleX2, scaleY1, scaleY2, 1, &shownLo, &shownHi);
        lo = shownLo;
        hi = shownHi;
        port->RGBPencolor(&black);
        port->PortMoveto(scaleX1, scaleY1);
        port->moveR(0, -20);
        port->DrawCharStr(ratio ? "A/(A+B)" : "g/cc fluid");
    }
    const int c0 = std::max(0, zoomFirstColumn_), c1 = std::min(columns_, zoomLastColumn_);
    const int r0 = std::max(0, zoomFirstRow_), r1 = std::min(rows_, zoomLastRow_);
    if (mode == 0) {
        if (!PaintCellRuns(port, true, markPetroleum != 0, false, zoomMode_ != 1)) return 0;
    } else if (mode == 1) {
        RGBColMod colour(0, 0, 0);
        for (int iz = r0; iz < r1; ++iz)
            for (int ix = c0; ix < c1; ++ix) {
                const int petroleum = IsPetroleumCell(ix, iz);
                colour.ContourColor(lo, hi, Cell(ix, iz), 1, 0.5);
                const double x0 = geometry_.left + ix * dx_, y0 = geometry_.top + iz * dy_;
                if (allCells || petroleum) {
                    port->RGBPencolor(&colour);
                    port->FillSquare(x0, y0, x0 + dx_, y0 + dy_);
                }
                if (markPetroleum && petroleum) {
                    // Marked cells are painted a second time in a darker shade, less dark for gas.
                    // The colour is computed again for the next cell, so the darkening does not
                    // build up.
                    colour.BrightenColor(InGasColumn(ix, iz) ? -10 : -20);
                    port->RGBPencolor(&colour);
                    port->FillSquare(x0, y0, x0 + dx_, y0 + dy_);
                }
            }
    }
    if (zoomMode_ != 1) DrawFrameLines(port);
    const double windowLeft = geometry_.left + zoomFirstColumn_ * dx_, windowTop = geometry_.top + zoomFirstRow_ * dy_;
    if (mode == 2) PlotTimestepDoubleZoomCFILL(port, concentration_.get(), lo, hi, windowLeft, windowTop, n, allCells);
    // The picked cell is outlined only in zoom mode and only while it lies in the window, since a
    // selection can outlast a change of zoom. It is drawn after the fills so that they do not hide
    // it.
    if (zoomMode_ == 1 && selectedColumn_ != -1 && selectedColumn_ >= c0 && selectedColumn_ < c1 &&
        selectedRow_ >= r0 && selectedRow_ < r1) {
        const double x0 = geometry_.left + selectedColumn_ * dx_, y0 = geometry_.top + selectedRow_ * dy_;
        port->RGBPencolor(&black);
        port->PortMoveto(x0, y0);
        port->Drawto(x0, y0 + dy_);
        port->Drawto(x0 + dx_, y0 + dy_);
        port->Drawto(x0 + dx_, y0);
        port->Drawto(x0, y0);
        port->FlushPort();
    }
    if (contours) PlotTimestepDoubleZoom(port, concentration_.get(), lo, hi, windowLeft, windowTop, n, allCells);
    DrawStructurePoints(port, true);
    // The caption with the amount kept and the cumulative loss up to the loaded step.
    double losses = 0;
    // The loaded step itself is included; with a negative loadedStep_ the loop does not run and
    // the loss stays 0.
    for (int i = 0; i <= loadedStep_; ++i) losses += GetResultStepLoss(i);
    const double volume = SmallerINT(std::fabs(losses * 1000 * 1000 / 20 * 22.4 / 1000 / foldLength_));
    // The ratio is the share of the starting amount still present: 200 at the start with a total
    // loss of 50 gives 0.75.
    const std::string text = CaptionText() + "  Diff/Diffo: " + NumberText((amountAtT0_ - totalLoss_) / amountAtT0_) +
                             " Cum. Loss: " + NumberText(volume) + " m3/m2";
    port->RGBPencolor(&black);
    port->PortMoveto(windowLeft, scaleY2);
    port->moveR(0, port->GetStringHeight(text.c_str()) + 5);
    port->DrawCharStr(text.c_str());
    return 1;
}

// Finds the cell by converting cell edges to the port's integer coordinates, so the port must have
// the same world window as when the picture was drawn. A miss returns 0 and keeps the earlier
// selection.
int ReservoirMan::WasReservoirCellClicked(GraphicsPort* port, int px, int py, double* value)
{
    if (!port || !concentration_) return 0;
    const int c0 = std::max(0, zoomFirstColumn_), c1 = std::min(columns_, zoomLastColumn_);
    const int r0 = std::max(0, zoomFirstRow_), r1 = std::min(rows_, zoomLastRow_);
    int row = -1, column = -1;
    for (int iz = r0; iz < r1; ++iz) {
        int a, b;
        port->GetIntegerCoorY(geometry_.top + iz * dy_, &a);
        port->GetIntegerCoorY(geometry_.top + (iz + 1) * dy_, &b);
        // Taking min and max makes the test independent of the axis direction. Both ends count, so
        // on a shared edge the later row wins: with edges at 10, 20 and 30, a click at 20 selects
        // the second row.
        if (std::min(a, b) <= py && py <= std::max(a, b)) row = iz;
    }
    for (int ix = c0; ix < c1; ++ix) {
        int a, b;
        port->GetIntegerCoorX(geometry_.left + ix * dx_, &a);
        port->GetIntegerCoorX(geometry_.left + (ix + 1) * dx_, &b);
        if (std::min(a, b) <= px && px <= std::max(a, b)) column = ix;
    }
    if (row < 0 || column < 0) return 0;
    selectedColumn_ = column;
    selectedRow_ = row;
    if (value) *value = Cell(column, row);
    return 1;
}

// Searches only the window now shown, so a drag while zoomed narrows it further. The first corner
// must have the smaller coordinates; a drag that is reversed, too small or starts before the
// window returns to the full section.
void ReservoirMan::SetResultReservoirInZoomMode(GraphicsPort* port, int x1, int y1, int x2, int y2)
{
    if (!port) return;
    const int c0 = std::max(0, zoomFirstColumn_), c1 = std::min(columns_, zoomLastColumn_);
    const int r0 = std::max(0, zoomFirstRow_), r1 = std::min(rows_, zoomLastRow_);
    int rowTop = -1, rowBottom = -1, colLeft = -1, colRight = -1;
    for (int iz = r0; iz < r1; ++iz) {
        int a, b;
        port->GetIntegerCoorY(geometry_.top + iz * dy_, &a);
        port->GetIntegerCoorY(geometry_.top + (iz + 1) * dy_, &b);
        if (a <= y1) rowTop = iz;
        if (b <= y2) rowBottom = iz;
    }
    for (int ix = c0; ix < c1; ++ix) {
        int a, b;
        port->GetIntegerCoorX(geometry_.left + ix * dx_, &a);
        port->GetIntegerCoorX(geometry_.left + (ix + 1) * dx_, &b);
        // The start is the last column beginning at or before x1, the end the last one finishing
        // at or before x2. With columns 10 pixels wide from 0, a drag from 25 to 68 gives 2 and 5,
        // and their difference of 3 is large enough to zoom.
        if (a <= x1) colLeft = ix;
        if (b <= x2) colRight = ix;
    }
    if (rowTop >= 0 && rowBottom >= 0 && colLeft >= 0 && colRight >= 0 && colRight - colLeft > 1 &&
        rowBottom - rowTop > 1) {
        zoomMode_ = 1;
        zoomFirstColumn_ = colLeft;
        zoomLastColumn_ = colRight;
        zoomFirstRow_ = rowTop;
        zoomLastRow_ = rowBottom;
        return;
    }
    zoomMode_ = 0;
    zoomFirstColumn_ = 0;
    zoomLastColumn_ = columns_;
    zoomFirstRow_ = 0;
    zoomLastRow_ = rows_;
}

void ReservoirMan::TakeResultReservoirOutOfZoomMode()
{
    zoomMode_ = 0;
    zoomFirstColumn_ = 0;
    zoomLastColumn_ = columns_;
    zoomFirstRow_ = 0;
    zoomLastRow_ = rows_;
    // The value -1 means no cell is picked. Unlike a drag that falls back to the full section,
    // leaving zoom mode here also forgets the selection.
    selectedColumn_ = selectedRow_ = -1;
}
