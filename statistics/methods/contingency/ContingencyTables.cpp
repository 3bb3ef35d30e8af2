// The two-way contingency table method. Category i of the first variable heads column
// i + 2, category j of the second names row j + 5.
#include "statistics/methods/contingency/ContingencyTables.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/TextCategories.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/stats/DescriptiveStatistics.h"
#include "numerics/stats/SampleSummaries.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Builds a result table for two categorical variables, showing either counts with a chi-square
// test or a statistic of a third, numeric variable in each cell. Execute gets the counts and each
// cell's object list from the view, sums the margins, fills the grid, adds margin statistics or
// the test line, and hands the table to the viewer. The Show value steers all of this: 1 to 6 work
// on counts, 7 to 14 need the dependent variable. These labels, the titles and the switch cases
// must therefore keep the same order.
const char* const kContingencyShow[14] = {"Observed",
                                          "Expected",
                                          "Observed & Expected",
                                          "(O-E)^2/E (Cell Chi-Square)",
                                          "Ratio: Observed/Expected",
                                          "Difference: Observed - Expected",
                                          "Dependent Numeric Variable Mean",
                                          "Dependent Numeric Variable Median",
                                          "Dependent Numeric Variable Min.",
                                          "Dependent Numeric Variable Max.",
                                          "Dependent Numeric Variable Variance",
                                          "Dependent Numeric Variable StdDev",
                                          "Dependent Numeric Variable StdErr",
                                          "Dependent Numeric Variable (Mean - Grand Mean)"};
// Indexed by Show value minus 1. From the seventh on, a title ends in "For: " because Execute
// appends the dependent variable's name.
const char* const kContingencyTitles[14] = {"2D Contingency Table (Observed)",
                                            "2D Contingency Table (Expected)",
                                            "2D Contingency Table (Observed & Expected)",
                                            "2D Contingency Table (Cell !IChi;-Square)",
                                            "2D Contingency Table (Observed/Expected)",
                                            "2D Contingency Table (Observed - Expected)",
                                            "Two-Way Mean Table For: ",
                                            "Two-Way Median Table For: ",
                                            "Two-Way Min. Table For: ",
                                            "Two-Way Max. Table For: ",
                                            "Two-Way Variance Table For: ",
                                            "Two-Way Standard Deviation Table For: ",
                                            "Two-Way Standard Error Table For: ",
                                            "Two-Way (Mean - Grand Mean) Table For: "};

std::string ContingencySized(double value)
{
    char text[kNumberTextMaximum];
    realtostr_NumDec_sizedependent(text, sizeof text, value);
    return text;
}

std::string ContingencyGeneral(double value)
{
    char text[kNumberTextMaximum];
    realtostr(text, sizeof text, value);
    return text;
}

// The chosen statistic (show 7 to 14) of n values; the undefined value for none.
double ContingencyStatistic(long show, std::vector<double>& v, double grandMean)
{
    // Held in a variable because several of the numeric routines take the count by address.
    int32_t n = (int32_t)v.size();
    if (n < 1) return UNDEFINED_VALUE;
    double* x = v.data();
    switch (show) {
    case 7: return get_mean(x, &n);
    case 8: return CalculateMedian(x, n);
    case 9: return CalculateMin(x, (long)n);
    case 10: return CalculateMax(x, (long)n);
    case 11: return get_variance(x, &n);
    case 12: return get_sdv(x, &n);
    case 13: return Get_Standard_Error(x, n);
    // Show value 14. An undefined mean is returned as it is, since subtracting the grand mean
    // would turn the marker into an ordinary-looking number.
    default: {
        const double mean = get_mean(x, &n);
        return mean == UNDEFINED_VALUE ? UNDEFINED_VALUE : mean - grandMean;
    }
    }
}

} // namespace

ContingencyTables_Summary_Tables::ContingencyTables_Summary_Tables(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "ContingencyTables_Summary_Tables")
{
}

int ContingencyTables_Summary_Tables::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    char label[] = "Show:";
    std::vector<std::string> texts(kContingencyShow, kContingencyShow + 14);
    std::vector<char*> items;
    // Pointers are taken only once the vector of strings is complete; growing it afterwards could
    // move the strings and leave the items dangling.
    for (std::string& text : texts) items.push_back(text.data());
    if (!InstallBrowsers({{"1st Categorical Var", 2}, {"2nd Categorical Var", 2}, {"Dependent, 1 Numeric", 2}}) ||
        !InstallComputeRow() || !parent->InstallPopUpMenuInStatPalette(0, label, 1, items.data(), 14) ||
        !InstallCheck(0, "Color Code Cell Values", 0))
        return 0;
    return FinishInstall();
}

int ContingencyTables_Summary_Tables::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    // Besides answering, this sets the state of control 2 of type 4: it is disabled for the count
    // tables, which need no dependent variable, and for the others browser 2 must have a selection
    // too.
    const long show = parent->GetControlValueForControlType(1, 0);
    if (show < 7) {
        parent->EnableControlForControlType(4, 2, 0);
    } else {
        parent->EnableControlForControlType(4, 2, 1);
        if (parent->GetDataBrowserFirstSelectedItemOf(2) < 0) return 0;
    }
    return parent->GetDataBrowserFirstSelectedItemOf(0) >= 0 && parent->GetDataBrowserFirstSelectedItemOf(1) >= 0;
}

void ContingencyTables_Summary_Tables::Execute(BXVirtualDataBase* view)
{
    if (!parent || !view) return;
    const long A = parent->GetDataBrowserFirstSelectedItemOf(0);
    const long B = parent->GetDataBrowserFirstSelectedItemOf(1);
    if (A < 0 || B < 0) return;
    const long show = parent->GetControlValueForControlType(1, 0);
    // The value later indexes the title array, so anything outside 1 to 14 must stop here.
    if (show < 1 || show > 14) return;
    const bool dependentMode = show > 6;
    // For a count table D stays -1, so a selection left over in the third browser has no effect.
    const long D = dependentMode ? parent->GetDataBrowserFirstSelectedItemOf(2) : -1;
    if (dependentMode && D < 0) return;
    const bool colour = parent->GetControlValueForControlType(2, 0) != 0;

    int32_t** O = nullptr;
    int32_t*** objects = nullptr;
    char** namesA = nullptr;
    char** namesB = nullptr;
    long nA = 0, nB = 0;
    if (!view->CreateContingencyTable(A, B, &O, &objects, &namesA, &namesB, &nA, &nB)) return;
    // Frees the counts, object lists and names on every return below, including the early ones. It
    // copies the pointers and sizes, so it has to be built after CreateContingencyTable has filled
    // them in.
    struct Release {
        int32_t** O;
        int32_t*** objects;
        char** a;
        char** b;
        long nA, nB;
        ~Release() { FreeContingencyTable(O, objects, a, b, nA, nB); }
    } release{O, objects, namesA, namesB, nA, nB};

    // The dependent values of each cell (dependent modes).
    auto cellValues = [&](long i, long j) {
        std::vector<double> values;
        long n = 0;
        // O[i][j] is the length of the cell's object list, while n comes back as the number of
        // values and sizes the copy. The array is owned here, and a null one gives an empty
        // vector.
        double* v = objects && objects[i] ? view->CreateDFPVector(objects[i][j], O[i][j], D, &n) : nullptr;
        if (v) values.assign(v, v + n);
        delete[] v;
        return values;
    };
    // The grand mean weighs every value equally instead of averaging the cell means: cells {1, 2,
    // 3} and {10} give 16 / 4 = 4, not (2 + 10) / 2 = 6. Only show 7, which prints it, and show
    // 14, which also subtracts it, need it.
    double grandMean = 0;
    if (show == 7 || show == 14) {
        double sum = 0;
        long count = 0;
        for (long i = 0; i < nA; ++i)
            for (long j = 0; j < nB; ++j)
                for (double x : cellValues(i, j)) {
                    sum += x;
                    ++count;
                }
        grandMean = count ? sum / (double)count : 0;
    }
    // C holds the totals of the first variable's categories (table columns) and Rw those of the
    // second's (table rows); the counts are indexed column first.
    std::vector<double> C((size_t)nA, 0), Rw((size_t)nB, 0);
    double N = 0;
    for (long i = 0; i < nA; ++i)
        for (long j = 0; j < nB; ++j) {
            C[(size_t)i] += O[i][j];
            Rw[(size_t)j] += O[i][j];
        }
    for (double c : C) N += c;
    // An empty category is signalled by a beep, once per variable however many there are, and the
    // table is still made.
    for (double c : C)
        if (c == 0) {
            Core_Sys_Beep(100);
            break;
        }
    for (double r : Rw)
        if (r == 0) {
            Core_Sys_Beep(100);
            break;
        }
    // N divides every expected count below, so a table without any observation ends here.
    if (N == 0) return;

    // Column 0 holds labels and column 1 is a gap, then come the nA categories; dependent tables
    // add another gap and the row statistics. With nA = 3 that makes 5 or 7 columns.
    const long columns = dependentMode ? nA + 4 : nA + 2;
    // This is an index, hence the + 1 when the table is made. With nB = 2 the categories take rows
    // 5 and 6, row 7 is a gap, row 8 holds the column statistics or the test, and row 9 the grand
    // mean.
    const long lastRow = dependentMode ? ((show == 7 || show == 14) ? nB + 7 : nB + 6) : nB + 6;
    auto table = NewStatisticsResultTable(80, 11, columns, lastRow + 1);
    if (!table) return;
    BXTableObjects* t = table.get();
    for (long c = 0; c < columns; ++c) {
        for (long row : {0L, 1L, 3L, nB + 5}) t->SetColumnDividerOnOff(c, row, 0);
        if (!dependentMode) {
            t->SetColumnDividerOnOff(c, nB + 6, 0);
            if (c >= 2) t->SetColumnDividerOnOff(c, 4, 0);
        } else {
            if (show == 7 || show == 14) t->SetColumnDividerOnOff(c, nB + 7, 0);
            // The last category column, nA + 1, and the gap after it are left out, so their
            // dividers in row 4 are not switched off.
            if ((c >= 2 && c <= nA) || c == nA + 3) t->SetColumnDividerOnOff(c, 4, 0);
        }
    }
    t->SetColumnWidth(1, 2);
    if (dependentMode) t->SetColumnWidth(nA + 2, 2);
    for (long row : {1L, 3L, nB + 5}) t->SetRowHeight(row, 2);
    t->SetRowHeight(nB + 6, dependentMode ? 12 : 14);

    std::string title = kContingencyTitles[show - 1];
    if (dependentMode) {
        const char* name = view->GetPointerToVariableName(D);
        title += name ? name : "";
    }
    SetTableTitle(t, title.c_str());
    const char* nameA = view->GetPointerToVariableName(A);
    const char* nameB = view->GetPointerToVariableName(B);
    t->SetCellContent(0, 2, (std::string(nameA ? nameA : "") + ":").c_str());
    if (nameB) t->SetCellContent(0, 4, nameB);
    for (long i = 0; i < nA; ++i) {
        if (namesA && namesA[i]) t->SetCellContent(i + 2, 2, namesA[i]);
        t->SetCellTextJustification(i + 2, 2, kTableJustifyCentre);
    }
    for (long j = 0; j < nB; ++j)
        if (namesB && namesB[j]) t->SetCellContent(0, j + 5, namesB[j]);
    if (dependentMode) {
        t->SetCellContent(nA + 3, 4, "Row Statistics");
        t->SetCellTextJustification(nA + 3, 4, kTableJustifyCentre);
        t->SetCellContent(0, nB + 6, "Column Statistics:");
    }

    double chi = 0;
    for (long i = 0; i < nA; ++i)
        for (long j = 0; j < nB; ++j) {
            // Expected count under independence. With counts {10, 20} and {30, 40}, the first cell
            // has C = 30, Rw = 40 and N = 100, so E = 12 and it adds (10 - 12)^2 / 12 = 0.33 to
            // chi.
            const double o = O[i][j], E = Rw[(size_t)j] * C[(size_t)i] / N;
            // E is 0 when the cell's row or column total is 0; such a cell adds nothing, and shows
            // 4 and 5 leave it blank instead of dividing by zero.
            if (E > 0) chi += (o - E) * (o - E) / E;
            const long column = i + 2, row = j + 5;
            t->SetCellTextJustification(column, row, kTableJustifyCentre);
            std::string text;
            switch (show) {
            case 1: text = std::to_string(NearestInteger(o)); break;
            case 2: text = ContingencySized(E); break;
            case 3: text = std::to_string(NearestInteger(o)) + " : " + ContingencySized(E); break;
            case 4: text = E > 0 ? ContingencySized((o - E) * (o - E) / E) : ""; break;
            case 5: text = E > 0 ? ContingencySized(o / E) : ""; break;
            case 6: text = ContingencySized(o - E); break;
            default: {
                std::vector<double> values = cellValues(i, j);
                const double s = ContingencyStatistic(show, values, grandMean);
                // A cell without values, or whose statistic is undefined, stays blank.
                if (s != UNDEFINED_VALUE) text = ContingencyGeneral(s);
            }
            }
            if (!text.empty()) t->SetCellContent(column, row, text.c_str());
        }

    if (dependentMode) {
        // A margin's statistic over the values of count cells, cellAt(m) giving the m-th
        // cell's values, written centred in (column, row).
        auto margin = [&](long count, auto cellAt, long column, long row) {
            // The raw values are pooled before the statistic is taken. Cells {1, 2, 3} and {10}
            // have a margin median of 2.5, whereas the median of their two medians would be 6.
            std::vector<double> joined;
            for (long m = 0; m < count; ++m) {
                std::vector<double> v = cellAt(m);
                joined.insert(joined.end(), v.begin(), v.end());
            }
            const double s = ContingencyStatistic(show, joined, grandMean);
            if (s != UNDEFINED_VALUE) t->SetCellContent(column, row, s);
            t->SetCellTextJustification(column, row, kTableJustifyCentre);
        };
        // The first loop fixes a column and fills the bottom row, the second fixes a row and fills
        // the rightmost column. The corner where the two margins meet is not written.
        for (long i = 0; i < nA; ++i) margin(nB, [&](long j) { return cellValues(i, j); }, i + 2, nB + 6);
        for (long j = 0; j < nB; ++j) margin(nA, [&](long i) { return cellValues(i, j); }, nA + 3, j + 5);
        if (show == 7 || show == 14) {
            t->SetClippingStateForCell(0, nB + 7, 0);
            t->SetCellContent(0, nB + 7, ("Grand Mean = " + ContingencyGeneral(grandMean)).c_str());
        }
    } else {
        // A 3 by 4 table gives 2 * 3 = 6; a single category on either side gives 0.
        const long df = (nA - 1) * (nB - 1);
        t->SetCellContent(0, nB + 6, ("!Idf; = " + ContingencyGeneral((double)df)).c_str());
        t->SetCellContent(2, nB + 6, ("!IX;!S2; = " + ContingencyGeneral(chi)).c_str());
        const long extra = AppendStatisticsResultRow(t);
        // If no row could be added, the table still goes out with df and chi-square but without
        // critical values and p.
        if (extra >= 0) {
            t->SetRowHeight(extra, 16);
            for (long c = 0; c < columns; ++c) t->SetTextVerticalOffset(c, extra, 2);
            for (long c = 0; c <= 3 && c < columns; ++c) t->SetColumnDividerOnOff(c, extra, 0);
            // df = 0 (one category on a side) has no critical value and no p.
            P_Values distributions;
            const double c05 = df >= 1 ? distributions.AChiSq(0.05, df) : UNDEFINED_VALUE;
            const double c01 = df >= 1 ? distributions.AChiSq(0.01, df) : UNDEFINED_VALUE;
            const double p = StatisticsChiSquarePValue(chi, df);
            char pText[kNumberTextMaximum] = "";
            // An undefined p leaves the text empty, so the cell then shows the label alone.
            if (p != UNDEFINED_VALUE) realtostrP(pText, sizeof pText, p);
            t->SetCellContent(0, extra, ("!IX;!S2;!s0.05; = " + ContingencyGeneral(c05)).c_str());
            t->SetCellContent(2, extra, ("!IX;!S2;!s0.01; = " + ContingencyGeneral(c01)).c_str());
            // With one category in the first variable the table has only columns 0 to 2, so there
            // is no cell for p; df is 0 in that case anyway.
            if (columns > 3) t->SetCellContent(3, extra, (std::string("!Ip; = ") + pText).c_str());
        }
    }

    // Each formatting step selects its cells and then clears the selection, so none is left on the
    // table that is sent.
    t->SelectAll();
    t->SetCellFontSize(0, 0, 8);
    t->UnSelectAll();
    if (colour) {
        BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
        auto* palette = viewer ? static_cast<RGBColor*>(viewer->GetPointerToViewersZmapColorPalette()) : nullptr;
        // Without a viewer or its palette the table is sent uncoloured.
        if (palette) {
            t->SelectAll();
            // The label column and heading rows 0 and 2 are taken out of the colouring; margin
            // statistics and the test lines outside column 0 stay selected.
            t->UnSelectColumn(0);
            t->UnSelectRow(0);
            t->UnSelectRow(2);
            t->ColorCodeSelectedCells(palette);
            t->UnSelectAll();
        }
    }
    // Ownership passes on here, so t must not be used after this call.
    SendStatisticsTableToViewer(parent, table.release());
}
