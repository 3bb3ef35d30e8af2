/*
 * Fits polynomial surfaces to map data and presents the results as an ANOVA table and new
 * worksheets or columns. Both Execute methods read the palette controls, gather x, y and z, call
 * CoreCalculateTrendSurface for the estimates and optional grid nodes, and show results once the
 * fit has succeeded. One builds its points from a matrix's cell positions, the other takes three
 * variables. A grid that is incomplete or declined is dropped while the rest of the run continues.
 */
#include "statistics/methods/maps/TrendSurfaces.h"

#include "app/window/BaseWindow.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/DataSheet.h"
#include "numerics/solvers/TrendSurface.h"
#include "statistics/framework/base/ResultWorksheets.h"
#include "statistics/methods/common/SourceColumns.h"
#include "statistics/methods/regression/RegressionWorksheets.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstdio>
#include <memory>
#include <new>
#include <string>

namespace {

// The pop-up lists orders 2 to 6, so an order is its one-based item number plus 1; the Execute
// methods rely on that offset.
constexpr long kTrendOrders = 5;
constexpr long kTrendMinimumCells = 3, kTrendMaximumCells = 10000;
// Above this many nodes the user is asked first: a grid may reach 10^8 cells.
constexpr long long kTrendLargeGrid = 4000000;

bool TrendCellCountOK(long cells) { return cells >= kTrendMinimumCells && cells <= kTrendMaximumCells; }

// The suffix closes a parenthesis that the caller opens: "Z(Estimated" with order 3 becomes
// "Z(Estimated{3})". The sheet base below works alike, "untitled Trend_Grid(" giving "untitled
// Trend_Grid(3)".
std::string TrendColumnSuffix(long order) { return "{" + std::to_string(order) + "})"; }
std::string TrendSheetBase(const char* base, long order) { return std::string(base) + std::to_string(order) + ")"; }

// Columns run along x and rows along y. The four positions are the ends of the axes, not spacings.
// The zero counts stand when no grid was asked for, and the node pointer passed to the fit is then
// null.
struct TrendGrid {
    long columns = 0, rows = 0;
    double xFirst = 0, xLast = 0, yFirst = 0, yLast = 0;
};

// A hidden sheet of that many columns and rows named from "V" and "O", filled column by
// column, with its matrix coordinates; then shown behind the viewer.
void WriteTrendGridSheet(BaseWindow* viewer, const char* base, long order, const TrendGrid& g,
                         const std::vector<std::vector<double>>& cells)
{
    const std::string name = TrendSheetBase(base, order);
    // The unique_ptr owns the hidden sheet until it is shown, so an early return below discards a
    // half-built one.
    std::unique_ptr<BXTableWindow> sheet(CreateHiddenResultWorksheet(RegressionSheetNameUseName(name.c_str()).c_str()));
    if (!sheet || !sheet->GetVirtualDataBase()) return;
    // The append calls take a non-const char pointer, hence local arrays in place of string
    // literals.
    char v[] = "V", o[] = "O";
    if (!sheet->ExecuteAppendColumns(g.columns, v) || !sheet->ExecuteAppendRows(g.rows, o)) return;
    BXVirtualDataBase* out = sheet->GetVirtualDataBase();
    // Each entry of cells must hold at least g.rows values, and there must be g.columns of them,
    // because the lengths are not checked here.
    for (long c = g.columns - 1; c >= 0; --c) out->SetValuesInSingleSheetDB(0, c, const_cast<double*>(cells[c].data()), g.rows);
    // Without a coordinate record the sheet is still shown, just without its positions.
    if (MatrixCoordinates* m = out->GetPointerToMatrixCoordinates()) {
        m->xStart = g.xFirst;
        m->xEnd = g.xLast;
        m->yStart = g.yFirst;
        m->yEnd = g.yLast;
        m->values[0] = -27;
        m->values[1] = (int32_t)g.columns;
        m->values[2] = -27;
        m->values[3] = (int32_t)g.rows;
    }
    // Ownership passes on with release, so the sheet must not be touched through this function's
    // pointer afterwards.
    ShowResultWorksheetBehindViewer(sheet.release(), viewer, 1);
}


// The grid's nodes as columns of rows for the fit to fill; empty without a grid.
std::vector<double*> TrendNodePointers(std::vector<std::vector<double>>& nodes, const TrendGrid& g, bool grid)
{
    // The pointers refer to the buffers inside nodes, so nodes must outlive the fit and must not
    // be resized before it ends. Both callers declare it outside their try block, because it is
    // written to a sheet later.
    std::vector<double*> pointers;
    if (!grid) return pointers;
    // Nodes start undefined, so one that the fit leaves alone does not read as a height of zero.
    nodes.assign((size_t)g.columns, std::vector<double>((size_t)g.rows, UNDEFINED_VALUE));
    for (auto& column : nodes) pointers.push_back(column.data());
    return pointers;
}

// A grid may reach 10^8 cells in a worksheet: past a few million nodes the user says first.
bool ProceedWithTrendGrid(const TrendGrid& g)
{
    // The limit itself passes unasked: 2000 by 2000 is 4000000 nodes and goes ahead, 2001 by 2000
    // is 4002000 and asks.
    const long long nodes = (long long)g.columns * g.rows;
    if (nodes <= kTrendLargeGrid) return true;
    const std::string message = "The grid holds " + std::to_string(nodes) + " nodes !";
    return ShallWeProceedWithThisOperation(message.c_str(), "Do you want to proceed with this operation") != 0;
}

} // namespace

// With x0 = 10, dx = 2, y0 = 0, dy = 1 and columns {5, undefined} and {7, 8}, the points are (10,
// 0, 5), (12, 0, 7) and (12, 1, 8).
TrendPoints MatrixTrendPoints(const std::vector<std::vector<double>>& columns, double x0, double dx, double y0,
                              double dy)
{
    TrendPoints p;
    for (size_t k = 0; k < columns.size(); ++k)
        for (size_t i = 0; i < columns[k].size(); ++i) {
            const double z = columns[k][i];
            // A skipped cell shifts the numbering of the points after it, so a point's number
            // gives its cell directly just when no cell before it was skipped.
            if (!IsDefinedArrayValue(z)) continue;
            p.x.push_back(x0 + (double)k * dx);
            p.y.push_back(y0 + (double)i * dy);
            p.z.push_back(z);
        }
    return p;
}

// Order 2 gives 3 * 4 / 2 = 6 terms and order 6 gives 28. One of two consecutive factors is even,
// so the division is exact.
long TrendSurfaceTerms(long order) { return (order + 1) * (order + 2) / 2; }

int TrendSurfaceMethod::InstallTrendOrder()
{
    char label[] = "Polynomial Order:";
    char i2[] = "2", i3[] = "3", i4[] = "4", i5[] = "5", i6[] = "6";
    char* items[kTrendOrders] = {i2, i3, i4, i5, i6};
    return parent && parent->InstallPopUpMenuInStatPalette(0, label, 1, items, kTrendOrders);
}

// The reference to an array of four makes the compiler reject a label list of another length.
// Fields 0 to 3 get the caller's labels and start blank; 4 and 5 are the column and row counts,
// which both Execute methods read by these numbers.
int TrendSurfaceMethod::InstallTrendFieldsAndFinish(const char* const (&labels)[4])
{
    if (!parent) return 0;
    for (int i = 0; i < 6; ++i) {
        char blank[] = " ", ten[] = "10", xCells[] = "# X-Cells:", yCells[] = "# Y-Cells:";
        char* label = i < 4 ? const_cast<char*>(labels[i]) : i == 4 ? xCells : yCells;
        // The first control that fails ends the installation with 0, before the Compute row is
        // added.
        if (!parent->InstallEditField(i, label, i < 4 ? blank : ten)) return 0;
    }
    if (!InstallComputeRow()) return 0;
    return FinishInstall();
}

void TrendSurfaceMethod::SayUnderDetermined()
{
    Say("The data set is under-determined !");
    Say("No ANOVA table can be generated !");
    Core_Sys_Beep(100);
}

// A null table is taken as too few data for the ANOVA and answered with the under-determined
// lines; the caller carries on either way. The title is a mutable string because the table builder
// is given a writable pointer.
void TrendSurfaceMethod::SendTrendAnova(double* z, double* fitted, long n, long order)
{
    std::string title = "Polynomial Trend Surface (Order = " + std::to_string(order) + " )";
    std::unique_ptr<BXTableObjects> table(CreateAnovaTableForPolynomialMapRegression(z, fitted, n, order, title.data()));
    if (table) FinishAndSendTable(std::move(table));
    else SayUnderDetermined();
}

Statistics_Map_Polynomial_FromMatrix::Statistics_Map_Polynomial_FromMatrix(BaseWindow* palette, long number)
    : TrendSurfaceMethod(palette, number, "Statistics_Map_Polynomial_FromMatrix")
{
}

// Check box 0 is the grid and box 1 the error grid. The scattered-point method numbers its boxes
// differently, with the grid as box 1, so the two sets of control numbers cannot be exchanged.
int Statistics_Map_Polynomial_FromMatrix::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    if (!InstallBrowser(0, "Matrix Variables, >= 2 Numeric", 9)) return 0;
    if (!InstallTrendOrder()) return 0;
    if (!InstallCheck(0, "Generate Grid", 0) || !InstallCheck(1, "Generate Error Grid if Input:Output = 1:1", 0))
        return 0;
    const char* labels[4] = {"1st Column X Position:", "Column Spacing:", "1st Row Y Position:", "Row Spacing:"};
    return InstallTrendFieldsAndFinish(labels);
}

// The four position fields stay enabled because the points themselves depend on them; the cell
// counts and the error grid box follow the grid box. Two selected columns are enough to enable
// Compute, and the positions are tested later, in Execute.
int Statistics_Map_Polynomial_FromMatrix::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    const bool grid = parent->GetControlValueForControlType(2, 0) == 1;
    for (int i = 0; i < 4; ++i) parent->EnableControlForControlType(3, i, 1);
    parent->EnableControlForControlType(3, 4, grid);
    parent->EnableControlForControlType(3, 5, grid);
    parent->EnableControlForControlType(2, 1, grid);
    return SelectedVariableCount(0) >= 2;
}

// Turns the selected columns into points, fits them, then sends the ANOVA table, the estimates
// sheet, the trend grid and the error grid in that order. All output waits for a successful fit.
void Statistics_Map_Polynomial_FromMatrix::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    long selected = 0;
    std::unique_ptr<int32_t[]> variables = SelectedDataViewList(0, &selected);
    if (!variables || selected < 2) return Say("All variables (X,Y,Z) must be selected!");
    const double x0 = parent->GetDFPControlValueForControl(0), dx = parent->GetDFPControlValueForControl(1);
    const double y0 = parent->GetDFPControlValueForControl(2), dy = parent->GetDFPControlValueForControl(3);
    if (!IsDefinedArrayValue(x0) || !IsDefinedArrayValue(dx) || !IsDefinedArrayValue(y0) || !IsDefinedArrayValue(dy))
        return Say("The Cell Coordinates of the Sourve Matrix Must be Specified!");
    const long order = parent->GetControlValueForControlType(1, 0) + 1;
    if (order < 2 || order > 6) return;
    bool grid = parent->GetControlValueForControlType(2, 0) == 1, errorGrid = false;
    TrendGrid g;
    if (grid) {
        g.columns = parent->GetControlValueForControlType(3, 4);
        g.rows = parent->GetControlValueForControlType(3, 5);
        // Bad cell counts cost the user the grids, not the run: errorGrid keeps its false and the
        // estimates are still made.
        if (!TrendCellCountOK(g.columns) || !TrendCellCountOK(g.rows)) {
            Say("Cannot create grid without grid # of columns and # of rows!");
            grid = false;
        } else {
            errorGrid = parent->GetControlValueForControlType(2, 1) == 1;
        }
    }
    std::unique_ptr<DefinedDataArrays> data =
        FetchArrays(view, variables.get(), selected, 0, NothingKept::LeaveToTheMethod);
    if (!data) return Say("No valid data found for selected variables!");

    const long columns = data->GetNumberOfDefinedVariables(), rows = data->GetNumberOfDefinedObjects();
    TrendPoints p;
    std::vector<double> fitted;
    std::vector<std::vector<double>> nodes;
    // The block covers the copies and buffers for the fit; running out of memory there ends the
    // run before a table or sheet exists.
    try {
        std::vector<std::vector<double>> cells;
        double** arrays = data->GetDefinedDFPArrays();
        for (long c = 0; c < columns; ++c) cells.emplace_back(arrays[c], arrays[c] + rows);
        p = MatrixTrendPoints(cells, x0, dx, y0, dy);
        const long n = (long)p.z.size();
        const long terms = TrendSurfaceTerms(order);
        // The error grid puts one residual in each node, so the column counts must agree and the
        // nodes must number exactly the defined points. A full matrix of 4 columns by 5 rows has
        // 20 points and matches a 4 by 5 grid; with one empty cell there are 19 and the error grid
        // is dropped.
        if (errorGrid && !(g.columns == columns && g.columns * g.rows == n)) errorGrid = false;
        g.xFirst = x0;
        // The ends are those of the source matrix, whatever cell counts the user typed for the
        // grid: x0 = 10, spacing 2 and 5 columns end at 10 + 2 * 4 = 18.
        g.xLast = x0 + dx * (double)(columns - 1);
        g.yFirst = y0;
        g.yLast = y0 + dy * (double)(rows - 1);
        // Declining a large grid drops the error grid as well, while the fit and its estimates go
        // on.
        if (grid && !ProceedWithTrendGrid(g)) grid = errorGrid = false;
        fitted.assign((size_t)n, 0.0);
        std::vector<double*> nodePointers = TrendNodePointers(nodes, g, grid);
        double* xyz[3] = {p.x.data(), p.y.data(), p.z.data()};
        if (!CoreCalculateTrendSurface(xyz, n, order, fitted.data(), nullptr, grid ? nodePointers.data() : nullptr,
                                       g.rows, g.columns, g.xFirst, g.xLast, g.yFirst, g.yLast)) {
            // No more points than terms cannot determine the surface: say so rather than
            // end without a word.
            if (n <= terms) SayUnderDetermined();
            return;
        }
    } catch (const std::bad_alloc&) {
        return;
    }
    const long n = (long)p.z.size();
    BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();

    SendTrendAnova(p.z.data(), fitted.data(), n, order);

    const std::string suffix = TrendColumnSuffix(order);
    {
        const std::string name = TrendSheetBase("untitled Trend_Estimates(", order);
        std::unique_ptr<BXTableWindow> sheet(CreateHiddenResultWorksheet(RegressionSheetNameUseName(name.c_str()).c_str()));
        if (!sheet || !sheet->GetVirtualDataBase()) return;
        // The order of these names must match the values array below, which pairs with them by
        // position.
        const std::string names[5] = {"X", "Y", "Z", "Z(Estimated" + suffix, "Z(Error" + suffix};
        for (const std::string& columnName : names) {
            std::string copy = columnName;
            if (!sheet->ExecuteAppendColumns(1, copy.data())) return;
        }
        char o[] = "O";
        if (!sheet->ExecuteAppendRows(n, o)) return;
        std::vector<double> error(n);
        // An error is the observed value minus the estimate, so it is positive where the point
        // lies above the surface.
        for (long i = 0; i < n; ++i) error[i] = p.z[i] - fitted[i];
        double* values[5] = {p.x.data(), p.y.data(), p.z.data(), fitted.data(), error.data()};
        BXVirtualDataBase* out = sheet->GetVirtualDataBase();
        for (long c = 4; c >= 0; --c) out->SetValuesInSingleSheetDB(0, c, values[c], n);
        ShowResultWorksheetBehindViewer(sheet.release(), viewer, 1);
    }
    if (grid) WriteTrendGridSheet(viewer, "untitled Trend_Grid(", order, g, nodes);
    if (errorGrid) {
        std::vector<std::vector<double>> residuals((size_t)g.columns, std::vector<double>((size_t)g.rows, UNDEFINED_VALUE));
        // Points run down one grid column before the next, so the quotient is the column and the
        // remainder the row: with 5 rows, point 7 goes to column 1, row 2. The count test made
        // earlier for errorGrid keeps the column index below g.columns.
        for (long i = 0; i < n; ++i) residuals[i / g.rows][i % g.rows] = p.z[i] - fitted[i];
        WriteTrendGridSheet(viewer, "untitled Error_Grid(", order, g, residuals);
    }
}

Statistics_Map_Polynomial::Statistics_Map_Polynomial(BaseWindow* palette, long number)
    : TrendSurfaceMethod(palette, number, "Statistics_Map_Polynomial")
{
}

// Box 0 chooses between a new worksheet and columns appended to the source; box 1 asks for the
// grid. The four number fields are the extent of that grid here, not the positions of the data.
int Statistics_Map_Polynomial::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    if (!InstallBrowsers({{"X, 1 Numeric", 2}, {"Y, 1 Numeric", 2}, {"Z, 1 Numeric", 2}})) return 0;
    if (!InstallTrendOrder()) return 0;
    if (!InstallCheck(0, "Place Estimates in a New Worksheet", 1) || !InstallCheck(1, "Generate Grid", 0)) return 0;
    const char* labels[4] = {"X (min.):", "X (max.):", "Y (min.):", "Y (max.):"};
    return InstallTrendFieldsAndFinish(labels);
}

int Statistics_Map_Polynomial::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    const bool grid = parent->GetControlValueForControlType(2, 1) == 1;
    // The points carry their own coordinates, so all six fields matter just for the grid and
    // follow its box.
    for (int i = 0; i < 6; ++i) parent->EnableControlForControlType(3, i, grid);
    return FirstSelectedVariable(0) >= 0 && FirstSelectedVariable(1) >= 0 && FirstSelectedVariable(2) >= 0;
}

// Fits the surface to the points of three chosen variables. The estimates and errors go to a new
// sheet or back beside the source rows, and the grid, if still wanted, is written last.
void Statistics_Map_Polynomial::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const long vx = FirstSelectedVariable(0), vy = FirstSelectedVariable(1), vz = FirstSelectedVariable(2);
    if (vx < 0 || vy < 0 || vz < 0) return Say("All variables (X,Y,Z) must be selected!");
    const long order = parent->GetControlValueForControlType(1, 0) + 1;
    if (order < 2 || order > 6) return;
    const bool newSheet = parent->GetControlValueForControlType(2, 0) == 1;
    bool grid = parent->GetControlValueForControlType(2, 1) == 1;
    TrendGrid g;
    if (grid) {
        g.xFirst = parent->GetDFPControlValueForControl(0);
        g.xLast = parent->GetDFPControlValueForControl(1);
        g.yFirst = parent->GetDFPControlValueForControl(2);
        g.yLast = parent->GetDFPControlValueForControl(3);
        g.columns = parent->GetControlValueForControlType(3, 4);
        g.rows = parent->GetControlValueForControlType(3, 5);
        // The fit can do without a grid, so an undefined limit or a count outside 3 to 10000 just
        // clears the grid request.
        if (!TrendCellCountOK(g.columns) || !TrendCellCountOK(g.rows) || !IsDefinedArrayValue(g.xFirst) ||
            !IsDefinedArrayValue(g.xLast) || !IsDefinedArrayValue(g.yFirst) || !IsDefinedArrayValue(g.yLast)) {
            Say("Cannot create grid without complete parameter set!");
            grid = false;
        }
    }
    // This must be read before columns are appended: it becomes the index of the first new column,
    // with the error column right after it.
    const long variablesBefore = view ? view->GetTheNumberOfVariables() : 0;
    // The order here fixes xyz[0], xyz[1] and xyz[2] as X, Y and Z for the fit and for the names
    // below.
    int32_t variables[3] = {(int32_t)vx, (int32_t)vy, (int32_t)vz};
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, variables, 3, 1, NothingKept::LeaveToTheMethod);
    if (!data || data->GetNumberOfDefinedObjects() < 1) return Say("No valid data found for selected variables!");
    const long n = data->GetNumberOfDefinedObjects();
    double** xyz = data->GetDefinedDFPArrays();
    std::vector<double> fitted, error;
    std::vector<std::vector<double>> nodes;
    try {
        if (grid && !ProceedWithTrendGrid(g)) grid = false;
        fitted.assign((size_t)n, 0.0);
        std::vector<double*> nodePointers = TrendNodePointers(nodes, g, grid);
        if (!CoreCalculateTrendSurface(xyz, n, order, fitted.data(), nullptr, grid ? nodePointers.data() : nullptr,
                                       g.rows, g.columns, g.xFirst, g.xLast, g.yFirst, g.yLast))
            return;
        error.resize((size_t)n);
        for (long i = 0; i < n; ++i) error[i] = xyz[2][i] - fitted[i];
    } catch (const std::bad_alloc&) {
        return;
    }
    BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
    SendTrendAnova(xyz[2], fitted.data(), n, order);

    char** names = data->GetDefinedVariableNames();
    // A missing variable name falls back to a plain letter, so the result columns still get a
    // readable title.
    const std::string z = names && names[2] ? names[2] : "Z";
    const std::string estimated = z + "(Estimated" + TrendColumnSuffix(order);
    const std::string residual = z + "(Error" + TrendColumnSuffix(order);
    if (newSheet) {
        std::vector<RegressionSheetColumn> columns = {
            {names && names[0] ? names[0] : "X", std::vector<double>(xyz[0], xyz[0] + n)},
            {names && names[1] ? names[1] : "Y", std::vector<double>(xyz[1], xyz[1] + n)},
            {z, std::vector<double>(xyz[2], xyz[2] + n)},
            {estimated, fitted},
            {residual, error},
        };
        WriteRegressionSheetOverRows(TrendSheetBase("untitled Trend_Estimates(", order), columns, data.get(), viewer);
    } else if (AppendColumnsToSourceMembers(view, {estimated, residual})) {
        // Point i need not come from view row i, so the index array leads each result back to its
        // source row.
        const int32_t* rows = data->GetDefinedArrayIndex();
        for (long i = 0; i < n && rows; ++i) {
            view->SetValue(rows[i], variablesBefore, fitted[i]);
            view->SetValue(rows[i], variablesBefore + 1, error[i]);
        }
    }
    if (grid) WriteTrendGridSheet(viewer, "untitled Trend_Grid(", order, g, nodes);
}
