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
#include "statistics/methods/regression/RegressionWorksheets.h"
#include "worksheet/table/BXTableWindow.h"

#include <cstdio>
#include <memory>
#include <new>
#include <string>

namespace {

constexpr long kTrendOrders = 5;
constexpr long kTrendMinimumCells = 3, kTrendMaximumCells = 10000;
// Above this many nodes the user is asked first: a grid may reach 10^8 cells.
constexpr long long kTrendLargeGrid = 4000000;

bool TrendCellCountOK(long cells) { return cells >= kTrendMinimumCells && cells <= kTrendMaximumCells; }

struct TrendGrid {
    long columns = 0, rows = 0;
    double xFirst = 0, xLast = 0, yFirst = 0, yLast = 0;
};

// A hidden sheet of that many columns and rows named from "V" and "O", filled column by
// column, with its matrix coordinates; then shown behind the viewer.
void WriteTrendGridSheet(BaseWindow* viewer, const char* base, long order, const TrendGrid& g,
                         const std::vector<std::vector<double>>& cells)
{
    const std::string name = std::string(base) + std::to_string(order) + ")";
    std::unique_ptr<BXTableWindow> sheet(CreateHiddenResultWorksheet(RegressionSheetNameUseName(name.c_str()).c_str()));
    if (!sheet || !sheet->GetVirtualDataBase()) return;
    char v[] = "V", o[] = "O";
    if (!sheet->ExecuteAppendColumns(g.columns, v) || !sheet->ExecuteAppendRows(g.rows, o)) return;
    BXVirtualDataBase* out = sheet->GetVirtualDataBase();
    for (long c = g.columns - 1; c >= 0; --c) out->SetValuesInSingleSheetDB(0, c, const_cast<double*>(cells[c].data()), g.rows);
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
    ShowResultWorksheetBehindViewer(sheet.release(), viewer, 1);
}

} // namespace

TrendPoints MatrixTrendPoints(const std::vector<std::vector<double>>& columns, double x0, double dx, double y0,
                              double dy)
{
    TrendPoints p;
    for (size_t k = 0; k < columns.size(); ++k)
        for (size_t i = 0; i < columns[k].size(); ++i) {
            const double z = columns[k][i];
            if (!IsDefinedArrayValue(z)) continue;
            p.x.push_back(x0 + (double)k * dx);
            p.y.push_back(y0 + (double)i * dy);
            p.z.push_back(z);
        }
    return p;
}

long TrendSurfaceTerms(long order) { return (order + 1) * (order + 2) / 2; }

Statistics_Map_Polynomial_FromMatrix::Statistics_Map_Polynomial_FromMatrix(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Map_Polynomial_FromMatrix")
{
}

int Statistics_Map_Polynomial_FromMatrix::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    if (!InstallBrowser(0, "Matrix Variables, >= 2 Numeric", 9)) return 0;
    char label[] = "Polynomial Order:";
    char i2[] = "2", i3[] = "3", i4[] = "4", i5[] = "5", i6[] = "6";
    char* items[kTrendOrders] = {i2, i3, i4, i5, i6};
    if (!parent->InstallPopUpMenuInStatPalette(0, label, 1, items, kTrendOrders)) return 0;
    if (!InstallCheck(0, "Generate Grid", 0) || !InstallCheck(1, "Generate Error Grid if Input:Output = 1:1", 0))
        return 0;
    const char* labels[6] = {"1st Column X Position:", "Column Spacing:", "1st Row Y Position:", "Row Spacing:",
                             "# X-Cells:", "# Y-Cells:"};
    for (int i = 0; i < 6; ++i) {
        char text[4] = " ";
        if (i >= 4) std::snprintf(text, sizeof text, "10");
        if (!parent->InstallEditField(i, const_cast<char*>(labels[i]), text)) return 0;
    }
    if (!InstallComputeRow()) return 0;
    return FinishInstall();
}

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
        if (!TrendCellCountOK(g.columns) || !TrendCellCountOK(g.rows)) {
            Say("Cannot create grid without grid # of columns and # of rows!");
            grid = false;
        } else {
            errorGrid = parent->GetControlValueForControlType(2, 1) == 1;
        }
    }
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, variables.get(), selected, 0);
    if (!data) return Say("No valid data found for selected variables!");

    const long columns = data->GetNumberOfDefinedVariables(), rows = data->GetNumberOfDefinedObjects();
    TrendPoints p;
    std::vector<double> fitted;
    std::vector<std::vector<double>> nodes;
    try {
        std::vector<std::vector<double>> cells;
        double** arrays = data->GetDefinedDFPArrays();
        for (long c = 0; c < columns; ++c) cells.emplace_back(arrays[c], arrays[c] + rows);
        p = MatrixTrendPoints(cells, x0, dx, y0, dy);
        const long n = (long)p.z.size();
        const long terms = TrendSurfaceTerms(order);
        if (errorGrid && !(g.columns == columns && g.columns * g.rows == n)) errorGrid = false;
        g.xFirst = x0;
        g.xLast = x0 + dx * (double)(columns - 1);
        g.yFirst = y0;
        g.yLast = y0 + dy * (double)(rows - 1);
        if (grid && (long long)g.columns * g.rows > kTrendLargeGrid) {
            const std::string message = "The grid holds " + std::to_string((long long)g.columns * g.rows) + " nodes !";
            if (!ShallWeProceedWithThisOperation(message.c_str(), "Do you want to proceed with this operation")) {
                grid = false;
                errorGrid = false;
            }
        }
        fitted.assign((size_t)n, 0.0);
        std::vector<double*> nodePointers;
        if (grid) {
            nodes.assign((size_t)g.columns, std::vector<double>((size_t)g.rows, UNDEFINED_VALUE));
            for (auto& column : nodes) nodePointers.push_back(column.data());
        }
        double* xyz[3] = {p.x.data(), p.y.data(), p.z.data()};
        if (!CoreCalculateTrendSurface(xyz, n, order, fitted.data(), nullptr, grid ? nodePointers.data() : nullptr,
                                       g.rows, g.columns, g.xFirst, g.xLast, g.yFirst, g.yLast)) {
            // No more points than terms cannot determine the surface: say so rather than
            // end without a word.
            if (n <= terms) {
                Say("The data set is under-determined !");
                Say("No ANOVA table can be generated !");
                Core_Sys_Beep(100);
            }
            return;
        }
    } catch (const std::bad_alloc&) {
        return;
    }
    const long n = (long)p.z.size();
    BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();

    std::string title = "Polynomial Trend Surface (Order = " + std::to_string(order) + " )";
    std::unique_ptr<BXTableObjects> table(
        CreateAnovaTableForPolynomialMapRegression(p.z.data(), fitted.data(), n, order, title.data()));
    if (table) {
        FinishAndSendTable(std::move(table));
    } else {
        Say("The data set is under-determined !");
        Say("No ANOVA table can be generated !");
        Core_Sys_Beep(100);
    }

    const std::string suffix = "{" + std::to_string(order) + "})";
    {
        const std::string name = "untitled Trend_Estimates(" + std::to_string(order) + ")";
        std::unique_ptr<BXTableWindow> sheet(CreateHiddenResultWorksheet(RegressionSheetNameUseName(name.c_str()).c_str()));
        if (!sheet || !sheet->GetVirtualDataBase()) return;
        const std::string names[5] = {"X", "Y", "Z", "Z(Estimated" + suffix, "Z(Error" + suffix};
        for (const std::string& columnName : names) {
            std::string copy = columnName;
            if (!sheet->ExecuteAppendColumns(1, copy.data())) return;
        }
        char o[] = "O";
        if (!sheet->ExecuteAppendRows(n, o)) return;
        std::vector<double> error(n);
        for (long i = 0; i < n; ++i) error[i] = p.z[i] - fitted[i];
        double* values[5] = {p.x.data(), p.y.data(), p.z.data(), fitted.data(), error.data()};
        BXVirtualDataBase* out = sheet->GetVirtualDataBase();
        for (long c = 4; c >= 0; --c) out->SetValuesInSingleSheetDB(0, c, values[c], n);
        ShowResultWorksheetBehindViewer(sheet.release(), viewer, 1);
    }
    if (grid) WriteTrendGridSheet(viewer, "untitled Trend_Grid(", order, g, nodes);
    if (errorGrid) {
        std::vector<std::vector<double>> residuals((size_t)g.columns, std::vector<double>((size_t)g.rows, UNDEFINED_VALUE));
        for (long i = 0; i < n; ++i) residuals[i / g.rows][i % g.rows] = p.z[i] - fitted[i];
        WriteTrendGridSheet(viewer, "untitled Error_Grid(", order, g, residuals);
    }
}
