// Life tables, log-rank tables and the group comparison tables of the survival chart.
#include "viewer/core/SurvivalTables.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "numerics/matrix/MatrixClasses.h"
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>
#include <string>

namespace {

// Entry c heads column c of the life table. The same index selects the decimals and the source
// array in MakeLifeTableTable, so a column can only be moved in all three places together.
const char* const kLifeTablePageHeadings[8] = {"!Cx;",     "!Cn;!Vx;", "!Cw;!Vx;", "!Cr;!Vx;",
                                               "!CE;!Vx;", "!Cq;!Vx;", "!Cp;!Vx;", "!CP;!Vx;"};
// Same column order as the page headings. The worksheet maker appends all eight as columns and
// then writes columns[c] under heading c.
const char* const kLifeTableSheetHeadings[8] = {"!Bx;",     "!Bn;",     "!Cw;!sx;", "!Cr;!sx;",
                                                "!CE;!sx;", "!Cq;!sx;", "!Cp;!sx;", "!CP_x;"};
// Begins with a blank because it is joined directly to the end of a table title.
const char* const kNotAdjusted = " (Not Adjusted for Multiple Comparisons)";

// The rows asked for include the one row a table has once its columns exist, so only rows - 1 are
// added and a request for one row adds none. Answers null when any step fails.
std::unique_ptr<BXTableObjects> NewTable(long width, long height, long columns, long rows)
{
    // Two failures are told apart here: the allocation gives null, and the constructor reports its
    // own through ok. The unique_ptr frees a half-made table on every early return.
    int ok = 0;
    std::unique_ptr<BXTableObjects> t(new (std::nothrow) BXTableObjects(&ok));
    if (!t || !ok) return nullptr;
    t->SetDefaultWidthAndHeight(width, height);
    if (!t->AddColumns(columns)) return nullptr;
    if (rows > 1 && !t->AddRows(rows - 1)) return nullptr;
    return t;
}

// A heading of a group: prefix, the group number from 1, and the closing ";".
std::string GroupHeading(const char* prefix, long group) { return prefix + std::to_string(group + 1) + ";"; }

// The undefined value is itself a finite number, so isfinite alone would let it through into sums
// and cells.
bool Finite(double v) { return std::isfinite(v) && v != UNDEFINED_VALUE; }

// The comparison values of two groups from their observed and expected totals; undefined
// where a total of 0 leaves the ratio without meaning.
double HazardRatio(double oi, double ei, double oj, double ej)
{
    // A zero oi is allowed and gives a ratio of 0; the other three zeros would end in a division
    // by zero. With oi = 6, ei = 4, oj = 5, ej = 10 the ratio is 1.5 / 0.5 = 3.
    if (ei == 0 || ej == 0 || oj == 0) return UNDEFINED_VALUE;
    const double v = (oi / ei) / (oj / ej);
    return Finite(v) ? v : UNDEFINED_VALUE;
}

// Only the expected totals are divisors, so a group without observed events still has a value.
// With 12 observed against 8 expected and 6 against 10, the result is 16/8 + 16/10 = 3.6.
double ChiSquareOfTwo(double oi, double ei, double oj, double ej)
{
    if (ei == 0 || ej == 0) return UNDEFINED_VALUE;
    const double v = (oi - ei) * (oi - ei) / ei + (oj - ej) * (oj - ej) / ej;
    return Finite(v) ? v : UNDEFINED_VALUE;
}

// The upper tail of the chi-square distribution with one degree of freedom, which is what a
// comparison of two groups leaves.
double PValueOfChiSquare(double chi)
{
    // An undefined chi-square passes on as an undefined p, which ComparisonTable then leaves as an
    // empty cell.
    if (!Finite(chi)) return UNDEFINED_VALUE;
    P_Values distributions;
    double p = 1 - distributions.ChiSquaredProbabilitt(chi, 1);
    if (!Finite(p)) return UNDEFINED_VALUE;
    return p > 1 ? 1 : p;
}

// Each group's observed and expected events summed over the times. At a time where nobody
// was at risk the pooled rate and the expected events are the undefined value; nobody can be
// expected to have an event there, so such a time adds nothing, where its 1.8e307 would
// have taken the totals and every comparison made from them.
void LogRankTotals(double** matrix, long rows, long g, std::vector<double>* observed, std::vector<double>* expected)
{
    // For g = 2 the columns are 0 for time, 1 to 3 and 4 to 6 for the groups, 7 for the pooled
    // proportion, and 8 and 9 for the expected events.
    const long pooled = 3 * g + 1;
    // assign drops whatever the vectors held and gives them g entries even when there are no rows,
    // so callers can index them by group at once.
    observed->assign((size_t)g, 0.0);
    expected->assign((size_t)g, 0.0);
    for (long k = 0; k < g; ++k)
        for (long i = 0; i < rows; ++i) {
            // Events are the second of a group's three columns, hence 2 + 3k; the expected events
            // follow the pooled column, one per group.
            const double o = matrix[2 + 3 * k][i], e = matrix[pooled + 1 + k][i];
            if (Finite(o)) (*observed)[(size_t)k] += o;
            if (Finite(e)) (*expected)[(size_t)k] += e;
        }
}

// One of the three comparison tables: title, names along the top and down the side, and
// value(i, j) in cell (i + 1, j + 2); diagonal cells hold the diagonal text.
enum ComparisonKind { kHazardRatios, kChiSquares, kPValues };

// value is called only for i != j, so a caller need not fill the diagonal of its results. names
// must hold at least g entries, which AppendComparisonTables checks beforehand.
template <typename Value>
std::unique_ptr<BXTableObjects> ComparisonTable(long g, const std::string& title, SearchableBxNamedObjectList* names,
                                                ComparisonKind kind, Value value)
{
    // One column for the side names plus g, and two rows for the title and the top names plus g.
    // Three groups give 4 columns by 5 rows.
    auto t = NewTable(80, 12, g + 1, g + 2);
    if (!t) return nullptr;
    t->SetCellContent(0, 0, title.c_str());
    t->SetCellFontStyle(0, 0, (BXFontStyle)2);
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    // The title sits in the first cell but belongs to the whole top row, so it is centred on the
    // table, not clipped to its cell, and the dividers of that row are turned off.
    t->SetClippingStateForCell(0, 0, 0);
    for (long c = 0; c <= g; ++c) t->SetColumnDividerOnOff(c, 0, 0);
    for (long n = 0; n < g; ++n) {
        const char* name = names->GetPointerToTextAbsolutePos((int32_t)n);
        t->SetCellContent(n + 1, 1, name ? name : "");
        t->SetCellTextJustification(n + 1, 1, kTableJustifyCentre);
        t->SetCellContent(0, n + 2, name ? name : "");
        t->SetCellTextJustification(0, n + 2, kTableJustifyCentre);
    }
    for (long i = 0; i < g; ++i)
        for (long j = 0; j < g; ++j) {
            const long c = i + 1, r = j + 2;
            t->SetCellTextJustification(c, r, kTableJustifyCentre);
            t->SetCellFontSize(c, r, 8);
            // A group against itself has a hazard ratio of 1 by definition; for chi-square and p
            // the diagonal stays empty.
            if (i == j) {
                if (kind == kHazardRatios) t->SetCellContent(c, r, "1.00");
                continue;
            }
            const double v = value(i, j);
            // An undefined comparison leaves an empty cell in place of a number of 300 digits.
            if (!Finite(v)) continue;
            // A p of 0.0004 is written as "< 0.001", while 0.034 goes in as a number with two
            // decimals.
            if (kind == kPValues && v < 0.001)
                t->SetCellContent(c, r, "< 0.001");
            else
                t->SetCellContent(c, r, v, 2L);
        }
    return t;
}

// The three tables in queue order; a table that cannot be made ends the set.
template <typename HR, typename CHI, typename P>
void AppendComparisonTables(ResultTableList* out, long g, SearchableBxNamedObjectList* names, bool adjustedTitles, HR hr,
                            CHI chi, P p)
{
    // The names label both sides of every table, so a list whose length differs from g yields no
    // tables at all.
    if (!names || names->Howmany() != g) return;
    const std::string suffix = adjustedTitles ? kNotAdjusted : "";
    auto first = ComparisonTable(g, "Logrank: Hazard Ratio" + suffix, names, kHazardRatios, hr);
    // Tables already appended stay in the list when a later one fails, so the list holds hazard
    // ratios first, then chi-squares, then p-values, possibly cut short.
    if (!first) return;
    out->push_back(std::move(first));
    auto second = ComparisonTable(g, "Logrank: Chi-Square" + suffix, names, kChiSquares, chi);
    if (!second) return;
    out->push_back(std::move(second));
    auto third = ComparisonTable(g, "Logrank: Chi-Square !Ip;" + suffix, names, kPValues, p);
    if (third) out->push_back(std::move(third));
}

} // namespace

// Times 2, 2.5 and 4 have steps 0.5 and 1.5; the smallest, 0.5, gives one decimal. Two equal
// neighbouring times make the step 0 and give 5.
int SurvivalTimeDecimals(const double* times, long rows)
{
    if (!times || rows < 2) return 0;
    // Starting from infinity lets the first real step replace it. A step that is not a number
    // compares false and is passed over by std::min.
    double d = INFINITY;
    for (long i = 1; i < rows; ++i) d = std::min(d, std::fabs(times[i] - times[i - 1]));
    if (d >= 1) return 0;
    if (d >= 0.1) return 1;
    if (d >= 0.01) return 2;
    if (d >= 0.001) return 3;
    if (d >= 0.0001) return 4;
    return 5;
}

// Inverts columns = 4g + 2: 10 columns give 2.0 + 0.1, cut to 2. The 0.1 keeps a quotient just
// under a whole number from losing a group, and is too small to lift 1.75 to 2.
long LogRankGroupCount(long columns) { return (long)((columns - 2) / 4.0 + 0.1); }

// columns must point to eight entries. An entry may be null; its cells then stay empty but are
// still formatted.
std::unique_ptr<BXTableObjects> MakeLifeTableTable(double** columns, long rows, const char* groupName)
{
    if (!columns || rows < 0) return nullptr;
    // Row 0 is the title and row 1 the headings, so data row i lands in table row 2 + i.
    auto t = NewTable(36, 9, 8, rows + 2);
    if (!t) return nullptr;
    t->SetCellContent(0, 0, "Life Table For: ", groupName ? groupName : "");
    t->SetCellFontSize(0, 0, 9);
    t->SetCellFontStyle(0, 0, (BXFontStyle)2);
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    t->SetClippingStateForCell(0, 0, 0);
    for (long c = 0; c < 8; ++c) t->SetColumnDividerOnOff(c, 0, 0);
    t->SetCellHeight(0, 0, 12);
    t->SetCellHeight(0, 1, 20);
    for (long c = 0; c < 8; ++c) {
        t->SetCellContent(c, 1, kLifeTablePageHeadings[c]);
        t->SetTextVerticalOffset(c, 1, 4);
        t->SetCellTextJustification(c, 1, kTableJustifyCentre);
    }
    t->SetColumnWidth(0, 34);
    t->SetColumnWidth(1, 25);
    t->SetColumnWidth(2, 25);
    t->SetColumnWidth(4, 34);
    // The time column takes its decimals from the spacing of the times; a null time column or a
    // single row gives 0. The counts are whole numbers, and q, p and cumulative survival get four
    // decimals.
    const int decimals[8] = {SurvivalTimeDecimals(columns[0], rows), 0, 0, 1, 0, 4, 4, 4};
    for (long i = 0; i < rows; ++i)
        for (long c = 0; c < 8; ++c) {
            if (columns[c]) t->SetCellContent(c, 2 + i, columns[c][i], (long)decimals[c]);
            t->SetCellTextJustification(c, 2 + i, kTableJustifyCentre);
            t->SetCellFontSize(c, 2 + i, 7);
        }
    return t;
}

// Builds up to four tables in queue order: the page table when asked for, then the comparison
// tables. A refused input gives an empty list, and a failure further on keeps what is already in
// it.
ResultTableList MakelogRankTableTable(double** matrix, long columns, long rows, int tableRequest, int statisticsRequest,
                                      DefinedDataArrays** groups, int pairwise, SearchableBxNamedObjectList* names)
{
    ResultTableList out;
    // Six columns are the matrix of a single group, 4 * 1 + 2.
    if (!matrix || columns < 6 || rows < 0) return out;
    // The totals read the columns without testing them, so one null column refuses the whole
    // matrix.
    for (long c = 0; c < columns; ++c)
        if (!matrix[c]) return out;
    const long g = LogRankGroupCount(columns);
    const long pooled = 3 * g + 1;
    std::unique_ptr<BXTableObjects> table;
    if (tableRequest == 1) {
        // Heading and data rows only; the total row is added after the sums are known.
        table = NewTable(32, 9, columns, rows + 1);
        if (!table) return out;
        table->SetCellHeight(0, 0, 20);
        table->SetCellContent(0, 0, "!Bx;");
        for (long k = 0; k < g; ++k) {
            table->SetCellContent(1 + 3 * k, 0, GroupHeading("!Cn;!s", k).c_str());
            table->SetCellContent(2 + 3 * k, 0, GroupHeading("!CE;!s", k).c_str());
            table->SetCellContent(3 + 3 * k, 0, GroupHeading("!Cw;!s", k).c_str());
            table->SetCellContent(pooled + 1 + k, 0, GroupHeading("!Ce;!s", k).c_str());
        }
        table->SetCellContent(pooled, 0, "!Cp;!VE;");
        for (long c = 0; c < columns; ++c) {
            table->SetTextVerticalOffset(c, 0, 4);
            table->SetCellTextJustification(c, 0, kTableJustifyCentre);
        }
        const int timeDecimals = SurvivalTimeDecimals(matrix[0], rows);
        for (long i = 0; i < rows; ++i)
            for (long c = 0; c < columns; ++c) {
                // Time uses its own spacing, the pooled proportion and the expected events from
                // column pooled onwards get three decimals, and the counts none.
                const long decimals = c == 0 ? timeDecimals : c >= pooled ? 3 : 0;
                table->SetCellContent(c, 1 + i, matrix[c][i], decimals);
                table->SetCellFontSize(c, 1 + i, 7);
                table->SetCellTextJustification(c, 1 + i, kTableJustifyCentre);
            }
    }
    std::vector<double> observed, expected;
    // Needed even without a page table, because the overall comparisons below are made from these
    // totals.
    LogRankTotals(matrix, rows, g, &observed, &expected);
    if (table) {
        // If the extra row cannot be added, the table is still handed out, without its totals.
        if (table->AddRows(1)) {
            table->SetCellContent(0, rows + 1, "Total:");
            for (long k = 0; k < g; ++k) {
                table->SetCellContent(2 + 3 * k, rows + 1, observed[(size_t)k], 0L);
                table->SetCellContent(pooled + 1 + k, rows + 1, expected[(size_t)k], 3L);
            }
            for (long c = 0; c < columns; ++c) table->SetCellFontSize(c, rows + 1, 7);
        }
        out.push_back(std::move(table));
    }
    if (!statisticsRequest) return out;
    // Without the groups' own arrays, or with a single group, the request falls through to the
    // comparison from the overall totals.
    if (pairwise && g > 1 && groups) {
        Bx_Matrix hr(g, g), chi(g, g), p(g, g);
        // A matrix without row arrays could not be allocated; the page table, if made, is still
        // returned.
        if (!hr.rowArrays || !chi.rowArrays || !p.rowArrays) return out;
        // Both (i, j) and (j, i) are worked out, since the hazard ratio of the second is the
        // inverse of the first. The diagonal is left alone, as ComparisonTable does not ask for
        // it.
        for (long i = 0; i < g; ++i)
            for (long j = 0; j < g; ++j)
                if (i != j)
                    MakelogRankTableTablePairwise(groups, g, i, j, &hr.rowArrays[i][j], &chi.rowArrays[i][j], &p.rowArrays[i][j]);
        ResultTableList more = GenerateAndOutputTheActualLogRankTables(g, &hr, &chi, &p, names);
        for (auto& t : more) out.push_back(std::move(t));
        return out;
    }
    const double* o = observed.data();
    const double* e = expected.data();
    // The lambdas refer to the local totals, which is sound because they are called only while
    // AppendComparisonTables runs.
    AppendComparisonTables(
        &out, g, names, false, [&](long i, long j) { return HazardRatio(o[i], e[i], o[j], e[j]); },
        [&](long i, long j) { return ChiSquareOfTwo(o[i], e[i], o[j], e[j]); },
        [&](long i, long j) { return PValueOfChiSquare(ChiSquareOfTwo(o[i], e[i], o[j], e[j])); });
    return out;
}

// Rebuilds the log-rank test from the two groups alone: merge their times, spread each group's
// counts over them, then sum observed and expected events. Each result pointer may be null.
void MakelogRankTableTablePairwise(DefinedDataArrays** groups, long groupCount, long a, long b, double* hazardRatio,
                                   double* chiSquare, double* p)
{
    // Set first, so every early return below leaves the results undefined and their cells empty.
    if (hazardRatio) *hazardRatio = UNDEFINED_VALUE;
    if (chiSquare) *chiSquare = UNDEFINED_VALUE;
    if (p) *p = UNDEFINED_VALUE;
    if (!groups || groupCount <= 1 || a == b || a < 0 || b < 0 || a >= groupCount || b >= groupCount) return;
    DefinedDataArrays* pair[2] = {groups[a], groups[b]};
    for (DefinedDataArrays* group : pair)
        if (!group || group->GetNumberOfDefinedVariables() < 4 || !group->GetDefinedDFPArrays()) return;

    // The distinct times of both groups, found by sorting.
    std::vector<double> times;
    for (DefinedDataArrays* group : pair) {
        const double* t = group->GetDefinedDFPArrays()[0];
        if (!t) return;
        times.insert(times.end(), t, t + group->GetNumberOfDefinedObjects());
    }
    // Sorting puts equal times side by side, which std::unique needs. Times {3, 5, 8} and {5, 9}
    // become {3, 5, 8, 9}.
    std::sort(times.begin(), times.end());
    times.erase(std::unique(times.begin(), times.end()), times.end());
    const size_t n = times.size();
    if (n == 0) return;

    std::vector<double> atRisk[2], events[2], withdrawn[2];
    double observed[2] = {0, 0}, expectedTotal[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        // -1 marks a time at which the group has no row; 0 could not serve, being a real count.
        atRisk[k].assign(n, -1);
        events[k].assign(n, 0);
        withdrawn[k].assign(n, 0);
        double** arrays = pair[k]->GetDefinedDFPArrays();
        if (!arrays[1] || !arrays[2] || !arrays[3]) return;
        for (long row = 0; row < pair[k]->GetNumberOfDefinedObjects(); ++row) {
            // Each time of the group was put into the list above, so the search lands on its own
            // entry. If a group has the same time twice, the later row replaces the earlier.
            const size_t at = (size_t)(std::lower_bound(times.begin(), times.end(), arrays[0][row]) - times.begin());
            atRisk[k][at] = arrays[1][row];
            withdrawn[k][at] = arrays[2][row];
            events[k][at] = arrays[3][row];
        }
        size_t first = 0;
        while (first < n && atRisk[k][first] == -1) ++first;
        // A group without rows, or with nobody at risk at its first time, cannot be compared.
        if (first == n || atRisk[k][first] == 0) return;
        // Times before the group's first row take that row's count, since its members were already
        // at risk then; later gaps carry the previous count on.
        for (size_t i = 0; i < n; ++i)
            if (atRisk[k][i] == -1) atRisk[k][i] = i < first ? atRisk[k][first] : atRisk[k][i - 1];
        // From entry 1 the counts follow from the losses at the time before. In {3, 5, 8, 9}, a
        // group first seen at 5 with 10 at risk and one event there gets 10, 10, 9, 9.
        for (size_t i = 1; i < n; ++i) atRisk[k][i] = atRisk[k][i - 1] - events[k][i - 1] - withdrawn[k][i - 1];
    }
    for (size_t i = 0; i < n; ++i) {
        const double risk = atRisk[0][i] + atRisk[1][i];
        // With 10 and 5 at risk and 3 events in all, the proportion is 0.2 and the expected events
        // are 2 and 1. Nobody at risk gives 0, so that time adds nothing expected.
        const double proportion = risk != 0 ? (events[0][i] + events[1][i]) / risk : 0;
        for (int k = 0; k < 2; ++k) {
            observed[k] += events[k][i];
            expectedTotal[k] += proportion * atRisk[k][i];
        }
    }
    const double chi = ChiSquareOfTwo(observed[0], expectedTotal[0], observed[1], expectedTotal[1]);
    if (hazardRatio) *hazardRatio = HazardRatio(observed[0], expectedTotal[0], observed[1], expectedTotal[1]);
    if (chiSquare) *chiSquare = chi;
    if (p) *p = PValueOfChiSquare(chi);
}

// Answers an empty list if a matrix is missing or smaller than groupCount each way; larger ones
// are accepted and only their leading part is read.
ResultTableList GenerateAndOutputTheActualLogRankTables(long groupCount, Bx_Matrix* hazardRatios, Bx_Matrix* chiSquares,
                                                        Bx_Matrix* pValues, SearchableBxNamedObjectList* names)
{
    ResultTableList out;
    if (groupCount <= 0 || !hazardRatios || !chiSquares || !pValues) return out;
    for (Bx_Matrix* m : {hazardRatios, chiSquares, pValues})
        if (!m->rowArrays || m->rows < groupCount || m->columns < groupCount) return out;
    // Two groups make a single comparison, so the note about multiple comparisons is added to the
    // titles only from three groups on.
    AppendComparisonTables(
        &out, groupCount, names, groupCount >= 3, [&](long i, long j) { return hazardRatios->rowArrays[i][j]; },
        [&](long i, long j) { return chiSquares->rowArrays[i][j]; }, [&](long i, long j) { return pValues->rowArrays[i][j]; });
    return out;
}

// ---------------------------------------------------------------------------------------
// Worksheet forms

namespace {

// A new worksheet named name (completed with the next sheet number), with room for the
// rows and columns, its columns appended with the headings and its rows named "Ob1" ....
BXTableWindow* NewResultWorksheet(const std::string& name, long rowsRoom, long columnsRoom,
                                  const std::vector<std::string>& headings, long rows, bool totalRow)
{
    // A longer name is cut to 255 characters. The buffer is writable because the application
    // completes the name in place; without an application the name is used as it stands.
    char title[256];
    std::snprintf(title, sizeof title, "%s", name.c_str());
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->GetNewSheetNameUseName(title, sizeof title);
    int status = 0;
    BXTableWindow* window = new (std::nothrow) BXTableWindow(title, &status);
    if (!window) return nullptr;
    // The constructor reports failure through status, and such a window is deleted here because no
    // caller will see it.
    if (!status) {
        delete window;
        return nullptr;
    }
    window->EnsureSufficientCellDimensionDef(rowsRoom, columnsRoom);
    for (const std::string& heading : headings) window->ExecuteAppendColumns(1, const_cast<char*>(heading.c_str()));
    for (long i = 0; i < rows; ++i) {
        std::string object = "Ob" + std::to_string(i + 1);
        window->ExecuteAppendRows(1, object.data());
    }
    // This row follows the rows data rows, so its index is rows, the index at which the log-rank
    // totals are written.
    if (totalRow) {
        char total[] = "Total";
        window->ExecuteAppendRows(1, total);
    }
    return window;
}

// Called after the values are in, so that the size is worked out from the finished sheet.
void FinishResultWorksheet(BXTableWindow* window)
{
    window->SetupVerticalScrollBarValues(1);
    window->SetupHorizontalScrollBarValues(1);
    long width = 0, height = 0;
    if (window->CalculateMinimumSpreadsheetSize(&width, &height)) window->Resize((short)width, (short)height);
}

} // namespace

BXTableWindow* MakeLifeTableTableForWorkSheet(double** columns, long rows, const char* groupName)
{
    if (!columns || rows < 0) return nullptr;
    std::vector<std::string> headings(kLifeTableSheetHeadings, kLifeTableSheetHeadings + 8);
    BXTableWindow* window = NewResultWorksheet(std::string(groupName ? groupName : "") + " ", rows + 2, 10, headings, rows, false);
    if (!window) return nullptr;
    // A window without a data view is still finished and returned, only without values.
    if (BXVirtualDataBase* view = window->GetVirtualDataBase())
        for (long i = 0; i < rows; ++i)
            for (long c = 0; c < 8; ++c)
                if (columns[c]) view->SetValue(i, c, columns[c][i]);
    FinishResultWorksheet(window);
    return window;
}

BXTableWindow* MakelogRankTableTableForWorkSheet(double** matrix, long columns, long rows)
{
    if (!matrix || columns < 6 || rows < 0) return nullptr;
    for (long c = 0; c < columns; ++c)
        if (!matrix[c]) return nullptr;
    const long g = LogRankGroupCount(columns);
    const long pooled = 3 * g + 1;
    // The headings must follow the matrix columns one for one: time, three per group, pooled, then
    // one expected column per group, 4g + 2 in all.
    std::vector<std::string> headings{"!Bx;"};
    for (long k = 0; k < g; ++k) {
        headings.push_back(GroupHeading("!Cn;!s", k));
        headings.push_back(GroupHeading("!CE;!s", k));
        headings.push_back(GroupHeading("!Cw;!s", k));
    }
    headings.push_back("!Cp;!sE;");
    for (long k = 0; k < g; ++k) headings.push_back(GroupHeading("!Ce_;!s", k));
    BXTableWindow* window = NewResultWorksheet("Logrank Table", rows + 2, columns + 2, headings, rows, true);
    if (!window) return nullptr;
    if (BXVirtualDataBase* view = window->GetVirtualDataBase()) {
        for (long i = 0; i < rows; ++i)
            for (long c = 0; c < columns; ++c) view->SetValue(i, c, matrix[c][i]);
        std::vector<double> observed, expected;
        // The totals skip undefined entries, though the cells above receive the matrix values as
        // they are.
        LogRankTotals(matrix, rows, g, &observed, &expected);
        for (long k = 0; k < g; ++k) {
            view->SetValue(rows, 2 + 3 * k, observed[(size_t)k]);
            view->SetValue(rows, pooled + 1 + k, expected[(size_t)k]);
        }
    }
    FinishResultWorksheet(window);
    return window;
}

// The cast back to the record type is what makes delete run its destructor and free the column
// vectors.
void FreeKaplanMeierWorksheetRecord(void* record) { delete static_cast<KaplanMeierWorksheetRecord*>(record); }

std::vector<BXTableWindow*> MakeTheKaplanMeierWorksheets(VoidPointerStack* request)
{
    std::vector<BXTableWindow*> made;
    // A null request ends the loop at once and gives an empty list.
    for (int32_t i = 0; request && i < request->Howmany(); ++i) {
        auto* r = static_cast<KaplanMeierWorksheetRecord*>(request->GetItem(i));
        if (!r) continue;
        std::vector<double*> columns;
        for (auto& c : r->columns) {
            // Short columns are padded before data() is taken, because a resize can move the
            // storage and leave the pointer stale. A column of 3 values in a record of 5 rows
            // gains two undefined ones.
            if (static_cast<long>(c.size()) < r->rows) c.resize(static_cast<size_t>(r->rows), UNDEFINED_VALUE);
            columns.push_back(c.data());
        }
        BXTableWindow* w = nullptr;
        // The log-rank maker checks its column count itself; the life-table maker reads eight
        // entries unconditionally, hence the test on its branch.
        if (r->logRank)
            w = MakelogRankTableTableForWorkSheet(columns.data(), static_cast<long>(columns.size()), r->rows);
        else if (columns.size() >= 8)
            w = MakeLifeTableTableForWorkSheet(columns.data(), r->rows, r->groupName.c_str());
        if (w) made.push_back(w);
    }
    return made;
}
