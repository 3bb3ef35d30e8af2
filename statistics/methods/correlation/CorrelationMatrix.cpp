// The correlation and covariance matrix method. "Correlation succes" is written only when
// a matrix was computed: after a failure it would report a failure as success. A failed
// matrix asks for no heat map and no table, which would only picture the empty worksheet.
#include "statistics/methods/correlation/CorrelationMatrix.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/multivariate/Covariance.h"
#include "numerics/multivariate/PreProcessing.h"
#include "statistics/framework/base/ResultWorksheets.h"
#include "statistics/framework/tables/StatisticsTableCells.h"
#include "worksheet/table/BXTableWindow.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

// Builds a correlation or covariance matrix of the selected variables and delivers it as a
// worksheet, a heat map, a table, or the last two together. InstallYourControls fixes the control
// indices that the other two methods read back by number, so the three must change together.
// Execute fetches the arrays, pre-processes them, computes the matrix and writes it to a hidden
// worksheet, from which heat map and table are then made. That worksheet is held by a raw pointer,
// and a run that creates it ends by deleting or showing it.
Statistics_Standard_Correlation::Statistics_Standard_Correlation(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "Statistics_Standard_Correlation")
{
}

int Statistics_Standard_Correlation::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    // Writable arrays are used because a string literal does not convert to the char* that the
    // item lists hold.
    char use[] = "Use:", output[] = "Output:";
    char correlation[] = "Correlation Matrix", covariance[] = "Covariance Matrix";
    char* uses[2] = {correlation, covariance};
    char o1[] = "Auto-Generated Worksheet", o2[] = "Heatmap Plot", o3[] = "Table", o4[] = "Both Heatmap Plot & Table";
    char* outputs[4] = {o1, o2, o3, o4};
    // Pop-up 0 chooses the matrix, 1 the output and 2 the pre-processing; check box 0 is colour, 1
    // pair-wise and 2 Fisher. The chain stops at the first control that cannot be installed.
    if (!InstallBrowser(0, "Required >= 2 Numeric", 9) || !InstallComputeRow() ||
        !parent->InstallPopUpMenuInStatPalette(0, use, 1, uses, 2) ||
        !parent->InstallPopUpMenuInStatPalette(1, output, 1, outputs, 4) || !InstallStandardPopUp(2, -1, 1) ||
        !InstallCheck(0, "Color Code Table", 0) || !InstallCheck(1, "Pair-wise Calculations", 0) ||
        !InstallCheck(2, "Apply Fisher Transformation", 0))
        return 0;
    return FinishInstall();
}

int Statistics_Standard_Correlation::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    const long count = SelectedVariableCount(0);
    // Fisher's transformation is offered only for a correlation matrix (pop-up 0 at 1) without
    // pre-processing (pop-up 2 at 1).
    const bool fisher = parent->GetControlValueForControlType(1, 2) == 1 && parent->GetControlValueForControlType(1, 0) == 1;
    parent->EnableControlForControlType(2, 2, fisher ? 1 : 0);
    return count > 1;
}

void Statistics_Standard_Correlation::Execute(BXVirtualDataBase* view)
{
    if (!parent || !view) return;
    long N = 0;
    std::unique_ptr<long[]> rows(parent->GetSelectionListForVariableList(0, &N));
    // Refusing here, before the worksheet is created, means that a refused run leaves no empty
    // worksheet behind.
    if (N <= 1) return Say("You need to select more than 1 variable to perform a Correlation Analysis.");
    const long output = parent->GetControlValueForControlType(1, 1);
    const int code = (int)parent->GetControlValueForControlType(1, 2);
    const bool colour = parent->GetControlValueForControlType(2, 0) != 0;
    const bool pairwise = parent->GetControlValueForControlType(2, 1) != 0;
    const bool correlation = parent->GetControlValueForControlType(1, 0) != 2;
    if (!rows) return;
    std::unique_ptr<int32_t[]> list(CreateDataViewVariableList(rows.get(), N));
    if (!list) return;

    char name[256] = {};
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->GetNewSheetName(name);
    const std::string sheetName = std::string(name) + (correlation ? "(Correlation)" : "(Covariance)");
    // There is no return between the null check below and the end of the method: an early exit
    // would leave the hidden window neither shown nor deleted.
    BXTableWindow* window = CreateHiddenResultWorksheet(sheetName.c_str());
    if (!window) return;
    bool computed = false;
    // The last argument is 1 to keep only rows complete in all variables, and 0 for pair-wise
    // work, where gaps must reach the matrix computation.
    std::unique_ptr<DefinedDataArrays> data = FetchArrays(view, list.get(), N, pairwise ? 0 : 1);
    if (data) {
        const long R = data->GetNumberOfDefinedObjects();
        char report[128];
        // Pre-processing has to come first, because the matrix is computed from these same arrays.
        PreProcessVectors(data->GetDefinedDFPArrays(), R, N, code, report, sizeof report);
        Say(report);
        int ok = 0;
        std::unique_ptr<Correlation_Covariance> matrix(
            new (std::nothrow) Correlation_Covariance(data->GetDefinedDFPArrays(), R, N, correlation ? 1 : 0, pairwise ? 1 : 0, &ok));
        // The null test must lead, since the last condition dereferences the matrix.
        if (!matrix || !ok || !matrix->GetPointerToCovarianceMatrix()) {
            Say("Too Close to Singular: Poor Precision !");
        } else {
            double** M = matrix->GetPointerToCovarianceMatrix();
            // The conditions that enable the check box are tested again, so a tick left over from
            // another setting does not transform a covariance matrix or pre-processed data.
            if (code == 1 && parent->GetControlValueForControlType(1, 0) == 1 && parent->GetControlValueForControlType(2, 2))
                for (long i = 0; i < N; ++i)
                    for (long j = 0; j < N; ++j) {
                        const double r = M[i][j];
                        // For r = 0.8 this gives 0.5 × ln(1.8 / 0.2) = 1.0986. At r = 1, as on the
                        // diagonal, the divisor would be 0, so the cell becomes undefined and
                        // appears empty in the table.
                        M[i][j] = r > -1 && r < 1 ? 0.5 * std::log((1 + r) / (1 - r)) : UNDEFINED_VALUE;
                    }
            // Columns and rows are appended before any value is set, because the sheet must have
            // its N × N cells first. A variable without a name gets an empty one.
            for (long j = 0; j < N; ++j) {
                const char* variable = view->GetPointerToVariableName(list[j]);
                std::string column = variable ? variable : "";
                window->ExecuteAppendColumns(1, column.data());
            }
            for (long j = 0; j < N; ++j) {
                const char* variable = view->GetPointerToVariableName(list[j]);
                std::string row = variable ? variable : "";
                window->ExecuteAppendRows(1, row.data());
            }
            BXVirtualDataBase* sheet = window->GetVirtualDataBase();
            if (sheet)
                for (long P = 0; P < N; ++P)
                    for (long l = 0; l < N; ++l) sheet->SetValue(l, P, M[P][l]);
            if (pairwise) {
                Say("\n*WARNING* When using the Pairwise Option, missing data are evaluated on a pairwise basis.");
                Say("\nIf the missing data are not regularly distributed between the variable pairs, the result is not a true correlation matrix for the data set.");
            }
            computed = true;
        }
    }

    BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
    if (computed && output > 1 && viewer) {
        std::vector<long> indices((size_t)N);
        for (long i = 0; i < N; ++i) indices[(size_t)i] = i;
        if (output == 2 || output == 4) {
            // The chart refers to the new worksheet as its source, which is why the outputs with a
            // heat map keep that window.
            BaseWindow* sources[1] = {window};
            long popUps[2] = {1, 9};
            viewer->CreateNewChartUsingTheseSourcesVariableSelectionsAndSettings(
                sources, 1, indices.data(), N, rows.get(), N, nullptr, 0, nullptr, 0, nullptr, 0, popUps, 2, nullptr, 0, 111);
        }
        if (output == 3 || output == 4) {
            // One extra row and column hold the variable names, so matrix element (P, l) goes to
            // cell (P + 1, l + 1).
            auto table = NewStatisticsResultTable(60, 12, N + 1, N + 1);
            if (table) {
                BXTableObjects* t = table.get();
                // The values are read back from the worksheet because the matrix object was
                // destroyed at the end of its block above.
                BXVirtualDataBase* sheet = window->GetVirtualDataBase();
                for (long i = 0; i < N; ++i) {
                    const char* variable = view->GetPointerToVariableName(list[i]);
                    if (variable) {
                        t->SetCellContent(i + 1, 0, variable);
                        t->SetCellContent(0, i + 1, variable);
                    }
                }
                for (long P = 0; P < N && sheet; ++P)
                    for (long l = 0; l < N; ++l) {
                        const double value = sheet->GetValue(l, P);
                        // Correlations get four fixed decimals, such as 0.8000; covariances keep
                        // the default format, such as 1.66667.
                        if (correlation)
                            t->SetCellContent(P + 1, l + 1, value, 4L);
                        else
                            t->SetCellContent(P + 1, l + 1, value);
                    }
                // The cell setters act on the whole selection, not just on the cell (0, 0) they
                // name. Centring everything comes first, so that left-aligning the name column
                // further down is not overwritten.
                t->SelectAll();
                t->SetCellTextJustification(0, 0, kTableJustifyCentre);
                t->SetCellFontSize(0, 0, 8);
                t->UnSelectAll();
                auto* palette = static_cast<RGBColor*>(viewer->GetPointerToViewersZmapColorPalette());
                if (colour && palette) {
                    t->SelectAll();
                    // Row 0 and column 0 hold names, not values, and are taken out of the
                    // selection before colouring.
                    t->UnSelectRow(0);
                    t->UnSelectColumn(0);
                    t->ColorCodeSelectedCells(palette);
                    t->UnSelectAll();
                }
                t->SelectColumn(0);
                t->SetCellTextJustification(0, 0, kTableJustifyLeft);
                t->UnSelectAll();
                SendStatisticsTableToViewer(parent, table.release());
            }
        }
    }
    if (output == 3) {
        // This must stay after the table block, which still reads the sheet. It also runs when the
        // matrix failed, so table output never leaves a worksheet.
        delete window;   // the table was made from it
    } else {
        // A failed matrix still shows its (empty) worksheet, which says nothing was computed.
        ShowResultWorksheetBehindViewer(window, viewer, 1);
    }
    if (computed) Say("Correlation succes");
}
