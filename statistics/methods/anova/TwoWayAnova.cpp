// The two-way between-subjects analysis of variance.
//
// Sums are taken of the responses less their mean, so the sums of squares keep their digits
// when the values sit far from 0; every printed mean adds the shift back. Where the design
// leaves nothing to divide by (an effect of one level, a mean square of 0 to test against,
// a cell whose values do not vary) the cells that would need the quotient stay empty.
#include "statistics/methods/anova/TwoWayAnova.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/LabelTextCodes.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "numerics/anova/OneWayAnova.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "statistics/framework/tables/StatisticsTableCells.h"
#include "statistics/methods/anova/OneWayAnovaTables.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// Marks a number that has no value. The calculations pass it along, and the table writers leave
// such a cell empty.
constexpr double kUndefined = UNDEFINED_VALUE;
// 1,048,576 cells. MakeMeanTable still builds a table of 1024 by 1024 levels, which is exactly the
// limit, and returns silently for 1025 by 1024.
constexpr long kMeanTableCellLimit = 1L << 20;

std::string TwoWayNumber(double value)
{
    char text[kRealToStrMaximum];
    realtostr(text, sizeof text, value);
    return text;
}

// Both tests are needed: the undefined value is recognised by comparison, while infinities and NaN
// from overflow are caught by isfinite. Whatever fails here prints as an empty cell.
bool Defined(double value) { return value != kUndefined && std::isfinite(value); }

// numerator / denominator, or the undefined value when either is undefined or the
// denominator is 0.
double Quotient(double numerator, double denominator)
{
    if (!Defined(numerator) || !Defined(denominator) || denominator == 0) return kUndefined;
    return numerator / denominator;
}

// The factor's level labels in level order, and its values replaced by the level numbers.
// A text factor arrives as the numbers of its texts; a numeric factor is labelled by the
// whole number its values round to.
bool NumberTheLevels(DefinedDataArrays& data, long index, long n, std::vector<long>* levels,
                     std::vector<std::string>* labels)
{
    double* values = data.GetDefinedDFPArrays()[index];
    // The next call overwrites the array in place with level numbers, so the values as read are
    // copied first; the labels below are made from this copy.
    std::vector<double> original(values, values + n);
    const int32_t count = StuffDFPArrWithUniqueIntIDsFromTheProvidedDFPArrayNearestIntWillBeUsedReturnNumLevels(
        values, (int32_t)n);
    if (count <= 0) return false;
    char** texts = data.GetUniqueTextIDPointer(index);
    const long textCount = texts ? data.GetNumberOfUniqueTexts(index) : 0;
    levels->assign((size_t)n, 0);
    labels->assign((size_t)count, std::string());
    // A level takes its label from the first row on which it occurs; later rows of the same level
    // skip the labelling.
    std::vector<bool> named((size_t)count, false);
    for (long k = 0; k < n; ++k) {
        const long level = (long)values[k];
        // The level numbers index every array of cells, rows and columns later on, so a number
        // outside 0 to count - 1 rejects the whole design here.
        if (level < 0 || level >= count) return false;
        (*levels)[(size_t)k] = level;
        if (named[(size_t)level]) continue;
        named[(size_t)level] = true;
        // For a text factor this number is the index into the factor's texts. An index out of
        // range or a null text falls back to the number itself as label, so a level never goes
        // unnamed.
        const int32_t whole = NearestInteger(original[(size_t)k]);
        if (texts && whole >= 0 && whole < textCount && texts[whole])
            (*labels)[(size_t)level] = texts[whole];
        else
            (*labels)[(size_t)level] = TwoWayNumber(whole);
    }
    return true;
}

// The rows on which the response and both factors are defined, with the factors' levels.
bool BuildDesign(BXVirtualDataBase* view, long y, long a, long b, StatisticsTwoWayAnova::Design* design)
{
    // The order of this list fixes the array indices used below: 0 is the response, 1 is factor A,
    // 2 is factor B.
    const long chosen[3] = {y, a, b};
    std::unique_ptr<int32_t[]> list(CreateDataViewVariableList(chosen, 3));
    if (!list) return false;
    std::unique_ptr<DefinedDataArrays> data(
        view->BuildDefinedDFPArrays(nullptr, -1, list.get(), 3, 1, 1, kDefinedArraysTextLevels));
    if (!data || !data->GetDefinedDFPArrays() || data->GetNumberOfDefinedVariables() < 3) return false;
    const long n = data->GetNumberOfDefinedObjects();
    if (n <= 0) return false;
    double** arrays = data->GetDefinedDFPArrays();
    // Copied, because the arrays belong to data, which is destroyed on return. If numbering a
    // factor fails after this line, design is left partly filled and the caller has to clear it.
    design->y.assign(arrays[0], arrays[0] + n);
    if (!NumberTheLevels(*data, 1, n, &design->levelA, &design->labelsA) ||
        !NumberTheLevels(*data, 2, n, &design->levelB, &design->labelsB))
        return false;
    return true;
}

std::string VariableName(BXVirtualDataBase* view, long variable)
{
    const char* name = view->GetPointerToVariableName(variable);
    return name ? name : "";
}

// One group of comparisons: sums (of the responses as read), counts, labels and a title.
struct ComparisonGroup {
    // counts are doubles because they are copied straight from the count vectors of the analysis
    // and handed on as double arrays. sums, counts and labels run parallel, one entry for each
    // level compared.
    std::vector<double> sums, counts;
    std::vector<std::string> labels;
    std::string title;
};

} // namespace

StatisticsTwoWayAnova::StatisticsTwoWayAnova(BaseWindow* palette, long number)
    : CataloguedStatisticsMethod(palette, number, "StatisticsTwoWayAnova")
{
}

int StatisticsTwoWayAnova::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    if (!parent) return 0;
    if (!InstallBrowsers({{"Response, 1 Numeric", 2}, {"Factor A", 2}, {"Factor B", 2}})) return 0;
    // The installers are given writable char pointers, so the captions are local arrays and not
    // string literals.
    char fixed[] = "Fixed Levels", random[] = "Random Levels";
    char* levels[2] = {fixed, random};
    char labelA[] = "Factor A:", labelB[] = "Factor B:";
    char unbalanced[] = "Unbalanced Designs:";
    char reject[] = "Reject", insert[] = "Add Cell Means to Deficit Cells", unweighted[] = "Unweighted Means Analysis";
    char* designs[3] = {reject, insert, unweighted};
    char output[] = "Output:";
    char table[] = "Table", plots[] = "Table & Interaction Plots";
    char* outputs[2] = {table, plots};
    // The menu numbers are read back elsewhere: 0 and 1 are the level types of A and B, 2 is the
    // treatment of unbalanced designs, 3 is the output. Items count from 1, so "Fixed Levels"
    // reads as 1 and "Unweighted Means Analysis" as 3. Reordering items or menus changes what
    // Execute does.
    if (!parent->InstallPopUpMenuInStatPalette(0, labelA, 1, levels, 2) ||
        !parent->InstallPopUpMenuInStatPalette(1, labelB, 1, levels, 2) ||
        !parent->InstallPopUpMenuInStatPalette(2, unbalanced, 1, designs, 3) ||
        !parent->InstallPopUpMenuInStatPalette(3, output, 1, outputs, 2))
        return 0;
    // The position in this list is the check box number. 0 to 6 are the comparison tests, enabled
    // and run by number; 7 asks for the homogeneity table and 8 for the mean table.
    static const char* const kChecks[9] = {"Bonferroni-Dunn", "Fisher's LSD", "Newman-Keuls",
                                           "Scheff\xC3\xA9",  "Tukey's HSD",  "Tukey B",
                                           "Tukey-Kramer",    "Variance Homogeneity", "Mean Table"};
    for (int i = 0; i < 9; ++i)
        if (!InstallCheck(i, kChecks[i], 0)) return 0;
    char group[] = "Additional Output:";
    parent->CheckboxLayout(group, 0, 0, 8, 3);
    char label[] = "Multiple Comparisons \xCE\xB1:";
    char alphaText[16];
    // The default is written with the decimal separator of the user's locale, as it will be read
    // back from the edit field as a number.
    CopyTextWithinSize(alphaText, sizeof alphaText, LocalizedDecPointReplace("0.05"));
    if (!parent->InstallEditField(0, label, alphaText) || !InstallComputeRow()) return 0;
    return FinishInstall();
}

int StatisticsTwoWayAnova::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    // Multiple comparisons are made among the levels of fixed factors only, so the seven test
    // boxes are enabled as soon as either factor is fixed. Boxes 7 and 8 do not depend on this and
    // are left alone.
    const bool anyFixed =
        parent->GetControlValueForControlType(1, 0) == 1 || parent->GetControlValueForControlType(1, 1) == 1;
    for (int i = 0; i <= 6; ++i) parent->EnableControlForControlType(2, i, anyFixed ? 1 : 0);
    return parent->GetDataBrowserFirstSelectedItemOf(0) != -1 && parent->GetDataBrowserFirstSelectedItemOf(1) != -1 &&
           parent->GetDataBrowserFirstSelectedItemOf(2) != -1;
}

void StatisticsTwoWayAnova::ButtonClickedWithIndex(long row, long column, BXVirtualDataBase*)
{
    if (row == 0 && column == 1) return Say("Balance OK");
    Say("This Button Incorrectly not Asigned Any Action");
    Say(("Coordinates: " + std::to_string(row) + " " + std::to_string(column)).c_str());
}

void StatisticsTwoWayAnova::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    // Above any possible probability, so the gate on the post-hoc comparisons lets every defined p
    // through. The level the user enters goes to postHocAlpha instead.
    alpha = 1.1;
    postHocAlpha = parent->GetDFPControlValueForControl(0);
    if (postHocAlpha == kUndefined || !ValueTouchRange(postHocAlpha, 0.01, 0.25))
        return Say("Post-Hoc test alpha outside legal range of 0.01 to 0.25");
    const long y = parent->GetDataBrowserFirstSelectedItemOf(0);
    const long a = parent->GetDataBrowserFirstSelectedItemOf(1);
    const long b = parent->GetDataBrowserFirstSelectedItemOf(2);
    // Ends without a message when a browser has no selection or one variable is chosen twice; the
    // enabling method tests only that all three browsers have a selection.
    if (y < 0 || a < 0 || b < 0 || y == a || y == b || a == b || !view) return;
    if (view->GetVariableMainTypeAsPositionInMenuList(y) != kMenuNumber)
        return Say("The dependent variable is not a numeric variable of type number !");
    const long output = parent->GetControlValueForControlType(1, 3);

    Design design;
    design.nameY = VariableName(view, y);
    design.nameA = VariableName(view, a);
    design.nameB = VariableName(view, b);
    // A failed build may leave responses without usable levels. Clearing all three vectors makes
    // every failure look like an empty design to the code below, including MakeMeanTable.
    if (!BuildDesign(view, y, a, b, &design)) {
        design.y.clear();
        design.labelsA.clear();
        design.labelsB.clear();
    }
    if (design.y.empty())
        SayNoDefinedSamples();
    else if (!design.labelsA.empty() && !design.labelsB.empty())
        CalculateTwoWayAnovaModern(design);
    // Asked for separately from the analysis: the mean table is also made when the analysis
    // stopped early, for instance on a rejected unbalanced design or an empty cell. For an empty
    // design it only beeps.
    if (parent->GetControlValueForControlType(2, 8) > 0) MakeMeanTable(design);

    // Item 2 of the output menu. The charts too are requested whether or not the analysis reached
    // its end.
    if (output == 2) {
        BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
        if (viewer) viewer->StackChartsPerRowForCurrentUptoATotalOf(2, 2);
        const long factors[2] = {a, b};
        RequestTheInteractionCharts(y, factors, 2, factors, 2);
    }
}

void StatisticsTwoWayAnova::CalculateTwoWayAnovaModern(const Design& design)
{
    const long a = (long)design.labelsA.size(), b = (long)design.labelsB.size();
    const long observations = (long)design.y.size();
    if (a < 1 || b < 1 || observations < 1) return;
    // More cells than observations: some cell is empty (and nothing that size is made).
    if (a > observations || b > observations || a * b > observations) {
        Say("Completely empty cell detected !");
        return Say("Tanro unable to proceed with any meaningful calculations !");
    }
    const long cells = a * b;
    // Cells are stored row by row, with the levels of A as rows. With b = 3, cell (1, 2) is at 1 *
    // 3 + 2 = 5.
    auto at = [b](long i, long j) { return (size_t)(i * b + j); };
    double shift = 0;
    // The shift is the mean of the observed responses. It stays fixed when cell means are inserted
    // later, so all sums remain on one scale.
    for (double v : design.y) shift += v;
    shift /= (double)observations;

    // Sums of the shifted responses: cells (N, T, Q), rows (R, nR), columns (C, nC), all.
    std::vector<double> N, T, Q, R, nR, C, nC, copies, copyMean;
    try {
        N.assign((size_t)cells, 0);
        T.assign((size_t)cells, 0);
        Q.assign((size_t)cells, 0);
        copies.assign((size_t)cells, 0);
        copyMean.assign((size_t)cells, 0);
        R.assign((size_t)a, 0);
        nR.assign((size_t)a, 0);
        C.assign((size_t)b, 0);
        nC.assign((size_t)b, 0);
    } catch (const std::bad_alloc&) {
        return;
    }
    // G is the sum and S2 the sum of squares of the shifted responses, n their count. n is a
    // double so that products of counts are formed without integer overflow.
    double G = 0, S2 = 0, n = 0;
    // Every value enters all sums through this one function, observed responses as well as
    // inserted cell means, so cells, margins and totals cannot drift apart.
    auto add = [&](long i, long j, double v) {
        N[at(i, j)] += 1;
        T[at(i, j)] += v;
        Q[at(i, j)] += v * v;
        R[(size_t)i] += v;
        nR[(size_t)i] += 1;
        C[(size_t)j] += v;
        nC[(size_t)j] += 1;
        G += v;
        S2 += v * v;
        n += 1;
    };
    for (long k = 0; k < observations; ++k)
        add(design.levelA[(size_t)k], design.levelB[(size_t)k], design.y[(size_t)k] - shift);

    // From here on every N, nR and nC is at least 1, which the divisions by them below rely on.
    for (long c = 0; c < cells; ++c)
        if (N[(size_t)c] <= 0) {
            Say("Completely empty cell detected !");
            return Say("Tanro unable to proceed with any meaningful calculations !");
        }

    // Balanced (proportional cell frequencies included) when N = nR nC / n in every cell;
    // the counts are whole numbers, so the products compare exactly.
    auto balanced = [&] {
        // Counts 2, 4 in one row and 3, 6 in the other pass: n = 15, and for the first cell 2 * 15
        // = 30 = 6 * 5. Unequal cells are therefore no obstacle as long as they are proportional.
        for (long i = 0; i < a; ++i)
            for (long j = 0; j < b; ++j)
                if (N[at(i, j)] * n != nR[(size_t)i] * nC[(size_t)j]) return false;
        return true;
    };
    // The largest cell of each row and column, and whether the lines with all cells that
    // large outnumber among rows or columns.
    std::vector<double> rowMax((size_t)a, 0), colMax((size_t)b, 0);
    // Has to run before rowMax or colMax is used, as it fills them. True means that cells are to
    // be raised to the largest cell of their row. With rows 4, 4 and 3, 5 one row is level and no
    // column is, so the targets are 4 and 5. On a tie the columns are used.
    auto byRows = [&] {
        long levelRows = 0, levelColumns = 0;
        for (long i = 0; i < a; ++i)
            for (long j = 0; j < b; ++j) {
                rowMax[(size_t)i] = std::max(rowMax[(size_t)i], N[at(i, j)]);
                colMax[(size_t)j] = std::max(colMax[(size_t)j], N[at(i, j)]);
            }
        for (long i = 0; i < a; ++i) {
            bool level = true;
            for (long j = 0; j < b; ++j) level = level && N[at(i, j)] == rowMax[(size_t)i];
            levelRows += level;
        }
        for (long j = 0; j < b; ++j) {
            bool level = true;
            for (long i = 0; i < a; ++i) level = level && N[at(i, j)] == colMax[(size_t)j];
            levelColumns += level;
        }
        return levelColumns < levelRows;
    };

    std::string suffix;
    double U = 0;
    bool unweighted = false;
    double SS_A = 0, SS_B = 0, SS_AB = 0, SS_E = 0, SS_T = 0;
    if (!balanced()) {
        Say("Unbalanced design detected !");
        // 1 rejects the design and 3 analyses the unweighted means; any other value inserts cell
        // means.
        const long choice = parent->GetControlValueForControlType(1, 2);
        if (choice == 1) return Say("User has selected to reject unbalanced designs.");
        if (choice == 3) {
            suffix = " (Unweighted Means Analysis)";
            unweighted = true;
        } else {
            suffix = " (Cell means inserted for balance)";
            const bool rows = byRows();
            // Raises a cell to the target count by adding copies of its own mean. Such copies
            // leave the mean and the sum of squares within the cell unchanged: S2 and T * T / N
            // both grow by m * m for each copy. They do raise n, which is why U counts them for
            // the degrees of freedom.
            auto fill = [&](long i, long j, double target) {
                const double d = target - N[at(i, j)];
                if (d <= 0) return;
                // Taken once, before add changes T and N, so all copies of a cell are identical.
                const double m = T[at(i, j)] / N[at(i, j)];
                copies[at(i, j)] = d;
                copyMean[at(i, j)] = m;
                const std::string line =
                    "Cell mean value: " + TwoWayNumber(m + shift) + " added to cell: " + std::to_string(i + 1) + "," +
                    std::to_string(j + 1);
                for (double c = 0; c < d; ++c) {
                    add(i, j, m);
                    Say(line.c_str());
                    U += 1;
                }
            };
            if (rows) {
                for (long i = 0; i < a; ++i)
                    for (long j = 0; j < b; ++j) fill(i, j, rowMax[(size_t)i]);
            } else {
                for (long j = 0; j < b; ++j)
                    for (long i = 0; i < a; ++i) fill(i, j, colMax[(size_t)j]);
            }
            // Once the cells are level along every row, or along every column, the counts are
            // proportional. Rows of 4, 4 and 5, 5 give 4 * 18 = 72 = 8 * 9.
            if (!balanced()) return Say("Attempt to restore balance failed.");
        }
    }

    if (unweighted) {
        double inverse = 0;
        for (long c = 0; c < cells; ++c) inverse += 1 / N[(size_t)c];
        // The harmonic mean of the cell counts, used as the common cell size. Counts 2, 4, 4, 4
        // give 4 / (0.5 + 0.25 + 0.25 + 0.25) = 3.2.
        const double nh = (double)cells / inverse;
        const bool rows = byRows();
        // Nothing is inserted in this analysis, but U is set to the number of copies that filling
        // would have taken. It is added to n at the end of this branch and taken off the degrees
        // of freedom again below.
        for (long i = 0; i < a; ++i)
            for (long j = 0; j < b; ++j) U += (rows ? rowMax[(size_t)i] : colMax[(size_t)j]) - N[at(i, j)];
        std::vector<double> M((size_t)cells), A((size_t)a, 0), B((size_t)b, 0);
        double g = 0;
        for (long i = 0; i < a; ++i)
            for (long j = 0; j < b; ++j) {
                M[at(i, j)] = T[at(i, j)] / N[at(i, j)];
                // Every cell mean weighs the same in the level means A and B and in g, whatever
                // its count. That is what makes this the unweighted analysis.
                A[(size_t)i] += M[at(i, j)] / (double)b;
                B[(size_t)j] += M[at(i, j)] / (double)a;
                g += M[at(i, j)];
            }
        g /= (double)cells;
        for (long i = 0; i < a; ++i) SS_A += (A[(size_t)i] - g) * (A[(size_t)i] - g);
        SS_A *= nh * (double)b;
        for (long j = 0; j < b; ++j) SS_B += (B[(size_t)j] - g) * (B[(size_t)j] - g);
        SS_B *= nh * (double)a;
        for (long i = 0; i < a; ++i)
            for (long j = 0; j < b; ++j) {
                // The interaction is what remains of a cell mean after the effects of its row and
                // its column.
                const double e = M[at(i, j)] - A[(size_t)i] - B[(size_t)j] + g;
                SS_AB += e * e;
            }
        SS_AB *= nh;
        for (long k = 0; k < observations; ++k) {
            // The error is taken from the single responses about their own cell mean, so it is not
            // scaled by nh as the effects are.
            const double e = design.y[(size_t)k] - shift - M[at(design.levelA[(size_t)k], design.levelB[(size_t)k])];
            SS_E += e * e;
        }
        // The shift is the mean of all responses and nothing was inserted, so S2 already is the
        // sum of squares about the mean. U is above 0 in this branch, so the table leaves this
        // total out.
        SS_T = S2;
        n += U;
    } else {
        // The correction for the mean. Without inserted copies G is 0 but for rounding; copies can
        // move it away from 0, so it cannot be dropped.
        const double CT = n > 0 ? G * G / n : 0;
        double rowTerm = 0, columnTerm = 0, cellTerm = 0;
        for (long i = 0; i < a; ++i) rowTerm += R[(size_t)i] * R[(size_t)i] / nR[(size_t)i];
        for (long j = 0; j < b; ++j) columnTerm += C[(size_t)j] * C[(size_t)j] / nC[(size_t)j];
        for (long c = 0; c < cells; ++c)
            if (N[(size_t)c] > 0) cellTerm += T[(size_t)c] * T[(size_t)c] / N[(size_t)c];
        // Shifted cells (-3, -1), (-1, 1), (0, 0), (1, 3) of a two by two design have cell sums
        // -4, 0, 0, 4 and S2 = 22. rowTerm and columnTerm are 8, cellTerm is 16 and CT is 0, so A
        // and B get 8 each, AB gets 0 and the error gets 6.
        SS_A = rowTerm - CT;
        SS_B = columnTerm - CT;
        SS_AB = cellTerm - SS_A - SS_B - CT;
        SS_E = S2 - cellTerm;
        SS_T = S2 - CT;
        // What rounding leaves of a sum of squares that is 0 is no sign of a failed design.
        const double noise = 1e-11 * std::max(std::fabs(S2), 1e-300);
        for (double* ss : {&SS_A, &SS_B, &SS_AB, &SS_E})
            if (*ss < 0 && -*ss <= noise) *ss = 0;
    }
    if (SS_AB < 0 || SS_A < 0 || SS_B < 0) return Say("Attempt to restore balance failed.");

    // n still includes U here. The error degrees of freedom come to n - a * b.
    double df_T = n - 1, df_A = (double)a - 1, df_B = (double)b - 1;
    double df_AB = df_A * df_B;
    double df_E = df_T - df_A - df_B - df_AB;
    // There is no error term with one response in each cell, or when the responses do not vary
    // within their cells. MS_E and df_E are then 1, the error row of the table stays empty and the
    // interaction gets no F.
    const bool errorTerm = df_E != 0 && SS_E != 0;
    if (!errorTerm) df_E = 1;
    // Inserted means bring no information, so they must not count as degrees of freedom. With 16
    // responses, 2 copies and 4 cells, n is 18 and df_E is 14 - 2 = 12, the same as 16 - 4.
    if (U > 0) {
        df_E -= U;
        if (df_E <= 0) return Say("Attempt to restore balance failed: Too sparse data matrix");
        df_T -= U;
        if (df_T <= 0) return Say("Attempt to restore balance failed: Too sparse data matrix");
    }
    const double MS_A = Quotient(SS_A, df_A), MS_B = Quotient(SS_B, df_B), MS_AB = Quotient(SS_AB, df_AB);
    const double MS_E = errorTerm ? Quotient(SS_E, df_E) : 1;
    const double MS_T = Quotient(SS_T, df_T);

    bool fixedA = parent->GetControlValueForControlType(1, 0) == 1;
    bool fixedB = parent->GetControlValueForControlType(1, 1) == 1;
    // As random levels, both main effects are tested against the interaction, which needs no error
    // term. Clearing both flags also removes the omega column and all post-hoc comparisons.
    if ((fixedA || fixedB) && !errorTerm) {
        Core_Sys_Beep(100);
        Say("\n*WARNING*");
        Say("Fixed levels cannot be applied to the selected data because either N = GroupA * GroupB or the Mean "
            "Square Error == 0");
        Say("The results provided are for random levels.");
        fixedA = fixedB = false;
    }
    P_Values distributions;
    // Leaves F and p undefined when the effect or its denominator has no degrees of freedom or the
    // denominator is 0. FishF is only called with a defined F and positive degrees of freedom.
    auto test = [&](double ms, double df, double msDenominator, double dfDenominator, double* F, double* p) {
        *F = *p = kUndefined;
        const double q = dfDenominator > 0 ? Quotient(ms, msDenominator) : kUndefined;
        if (!Defined(q) || df <= 0) return;
        *F = std::fabs(q);
        *p = distributions.FishF(*F, df, dfDenominator);
        if (Defined(*p) && *p > 1) *p = 1;
    };
    double F_A, p_A, F_B, p_B, F_AB, p_AB;
    // The denominator depends on the other factor: when B is fixed, A is tested against the error,
    // and when B is random, against the interaction. In the example with SS_A = 8, SS_E = 6 and 4
    // error degrees of freedom, a fixed B gives F = 8 / 1.5 = 5.33.
    test(MS_A, df_A, fixedB ? MS_E : MS_AB, fixedB ? df_E : df_AB, &F_A, &p_A);
    test(MS_B, df_B, fixedA ? MS_E : MS_AB, fixedA ? df_E : df_AB, &F_B, &p_B);
    test(MS_AB, df_AB, MS_E, df_E, &F_AB, &p_AB);
    if (!errorTerm) F_AB = p_AB = kUndefined;
    const bool bothFixed = fixedA && fixedB;
    // Partial omega squared from F. With F = 5, df = 2 and n = 32 it is 8 / (8 + 32) = 0.2. An F
    // below 1 would make it negative and is shown as 0.
    auto omega = [&](double df, double F) {
        if (!Defined(F)) return kUndefined;
        const double w = df * (F - 1) / (df * (F - 1) + n);
        return w < 0 ? 0.0 : w;
    };

    // The analysis-of-variance table.
    const long columns = bothFixed ? 7 : 6;
    auto anova = NewStatisticsResultTable(65, 12, columns, 12);
    if (!anova) return;
    {
        BXTableObjects* t = anova.get();
        SetStatisticsColumnWidths(t, {{1, 70}, {0, 85}});
        for (long c = 0; c < columns; ++c) {
            t->SetColumnDividerOnOff(c, 0, 0);
            t->SetColumnDividerOnOff(c, 5, 0);
        }
        t->SetCellContent(3, 0, ("Two-Way Analysis of Variance" + suffix).c_str());
        t->SetClippingStateForCell(3, 0, 0);
        t->SetCellFontStyle(3, 0, kBXBold);
        t->SetRowHeight(1, 2);
        t->SetCellContent(0, 2, "Dependent Variable");
        t->SetCellContent(2, 2, "Factor A");
        t->SetCellContent(4, 2, "Factor B");
        t->SetCellContent(0, 3, design.nameY.c_str());
        t->SetCellContent(2, 3, design.nameA.c_str());
        t->SetCellContent(4, 3, design.nameB.c_str());
        t->SetCellContent(2, 4, fixedA ? "Fixed Levels" : "Random Levels");
        t->SetCellContent(4, 4, fixedB ? "Fixed Levels" : "Random Levels");
        t->SetRowHeight(5, 7);
        static const char* const kHeadings[7] = {"Source", "Sum of Squares", "df", "Mean Square", "F", "p",
                                                 "Partial \xCF\x89!S2;"};
        for (long c = 0; c < columns; ++c) {
            t->SetCellContent(c, 6, kHeadings[c]);
            if (c >= 1) t->SetCellFontStyle(c, 6, kBXItalic);
        }
        // The two writers skip undefined values, so a quotient that could not be formed leaves its
        // cell empty instead of printing the undefined value.
        auto number = [t](long c, long r, double v) {
            if (Defined(v)) t->SetCellContent(c, r, v);
        };
        auto pValue = [t](long c, long r, double v) {
            if (Defined(v)) t->SetCellContentP(c, r, v);
        };
        struct EffectRow {
            const char* label;
            double ss, df, ms, F, p;
        };
        const EffectRow effects[3] = {{"A", SS_A, df_A, MS_A, F_A, p_A},
                                      {"B", SS_B, df_B, MS_B, F_B, p_B},
                                      {"AB", SS_AB, df_AB, MS_AB, F_AB, p_AB}};
        for (long e = 0; e < 3; ++e) {
            const long r = 7 + e;
            t->SetCellContent(0, r, effects[e].label);
            number(1, r, effects[e].ss);
            number(2, r, effects[e].df);
            number(3, r, effects[e].ms);
            number(4, r, effects[e].F);
            pValue(5, r, effects[e].p);
            if (bothFixed) {
                const double w = omega(effects[e].df, effects[e].F);
                if (Defined(w)) t->SetCellContentPartialOmega(6, r, w);
            }
        }
        t->SetCellContent(0, 10, "Error");
        if (errorTerm) {
            number(1, 10, SS_E);
            number(2, 10, df_E);
            number(3, 10, MS_E);
        }
        t->SetCellContent(0, 11, "Total");
        number(2, 11, df_T);
        // With U above 0, the total sum of squares does not describe the observed responses
        // partitioned in the rows above, so only its degrees of freedom are shown.
        if (U == 0) {
            number(1, 11, SS_T);
            number(3, 11, MS_T);
        }
        for (long r = 0; r < 12; ++r)
            for (long c = 0; c < columns; ++c) t->SetCellTextJustification(c, r, c == 0 ? kTableJustifyLeft : kTableJustifyCentre);
        // Must follow the loop, which has just given the title cell an ordinary justification. The
        // homogeneity table below needs the same order.
        t->SetCellTextJustification(3, 0, kTableJustifyTableCentre);
    }
    // The table is given away here. The pointer t into it is confined to the block above, so it
    // cannot be used afterwards.
    FinishAndSendTable(std::move(anova));

    // Homogeneity over the cells of more than one value (inserted copies included). A cell
    // variance of 0 leaves Fmax and Bartlett's statistic without a value.
    std::vector<double> M((size_t)cells), s2((size_t)cells, kUndefined);
    // Formed again from the final T and N, so it serves all three treatments of the design.
    // Inserted copies leave a cell's mean where it was, apart from rounding.
    for (long c = 0; c < cells; ++c) M[(size_t)c] = T[(size_t)c] / N[(size_t)c];
    std::vector<double> deviations((size_t)cells, 0);
    for (long k = 0; k < observations; ++k) {
        const size_t c = at(design.levelA[(size_t)k], design.levelB[(size_t)k]);
        const double e = design.y[(size_t)k] - shift - M[c];
        deviations[c] += e * e;
    }
    long k = 0;
    double largest = 0, smallest = 1e20, nmax = std::ceil(N[0]);
    double v = 0, pooled = 0, logSum = 0, inverseSum = 0;
    bool zeroVariance = false, equal = true;
    for (long c = 0; c < cells; ++c) {
        const double size = N[(size_t)c];
        nmax = std::max(nmax, std::ceil(size));
        if (size != N[0]) equal = false;
        // A single value has no variance. Such a cell still counts for nmax and for the equality
        // of the group sizes, as both are settled before this line.
        if (size <= 1) continue;
        const double e = copyMean[(size_t)c] - M[(size_t)c];
        // The copies sit on the cell mean and add next to nothing to the numerator, but they do
        // enlarge size and so lower the variance.
        const double variance = (deviations[(size_t)c] + copies[(size_t)c] * e * e) / (size - 1);
        ++k;
        largest = std::max(largest, variance);
        smallest = std::min(smallest, variance);
        if (!(variance > 0)) zeroVariance = true;
        v += size;
        pooled += (size - 1) * variance;
        if (variance > 0) logSum += (size - 1) * std::log(variance);
        inverseSum += 1 / (size - 1);
    }
    // v was the number of values in the k cells used; less k it is their pooled degrees of
    // freedom.
    v -= (double)k;
    double fmax = kUndefined, chiSquare = kUndefined, chiP = kUndefined;
    if (k >= 1 && !zeroVariance) fmax = largest / smallest;
    // Bartlett's statistic needs two variances to compare, and the logarithm of each. Two cells of
    // 5 values with variances 1 and 4 give v = 8 and sp2 = 2.5, then (7.330 - 5.545) / 1.125 =
    // 1.587 on 1 degree of freedom. Fmax is 4 for the same cells.
    if (k >= 2 && !zeroVariance && v > 0) {
        const double sp2 = pooled / v;
        chiSquare = (v * std::log(sp2) - logSum) / (1 + (inverseSum - 1 / v) / (3 * (double)(k - 1)));
        chiP = StatisticsChiSquarePValue(chiSquare, k - 1);
    }
    if (parent->GetControlValueForControlType(2, 7) > 0) {
        auto homogeneity = NewHomogeneityOfVarianceTable();
        if (!homogeneity) return;
        BXTableObjects* t = homogeneity.get();
        const long nmaxWhole = (long)nmax;
        // The degrees of freedom for Fmax are shown as a pair: the number of variances, and the
        // largest cell count less 1.
        t->SetCellContent(2, 3, (std::to_string(k) + " & " + std::to_string(nmaxWhole - 1)).c_str());
        t->SetCellContent(2, 4, (double)(k - 1));
        if (Defined(fmax)) {
            t->SetCellContent(1, 3, fmax);
            double critical = kUndefined;
            // The critical value is only printed when the lookup reports success and has stored a
            // defined number.
            if (FmaxSignificat95Percentlevel(fmax, k, nmaxWhole - 1, &critical) >= 0 && Defined(critical))
                t->SetCellContent(3, 3, critical);
        }
        if (Defined(chiSquare)) t->SetCellContent(1, 4, chiSquare);
        if (Defined(chiP)) t->SetCellContentP(4, 4, chiP);
        for (long r = 0; r < 5; ++r)
            for (long c = 0; c < 5; ++c) t->SetCellTextJustification(c, r, c == 0 ? kTableJustifyLeft : kTableJustifyCentre);
        SetStatisticsColumnWidths(t, {{0, 120}, {3, 90}});
        t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
        FinishAndSendTable(std::move(homogeneity));
    }

    // Post-hoc comparisons. Check boxes: 0 Bonferroni-Dunn, 1 Fisher's LSD, 2 Newman-Keuls,
    // 3 Scheffé, 4 Tukey's HSD, 5 Tukey B, 6 Tukey-Kramer.
    bool chosen[7];
    for (int i = 0; i < 7; ++i) chosen[i] = parent->GetControlValueForControlType(2, i) > 0;
    // equal compares single cells, after any insertion. It therefore also bars these four tests
    // from the main effects, even if the margins happen to have equal counts.
    if (!equal) {
        static const struct {
            int box;
            const char* text;
        } kSkipped[4] = {{1, "Fisher LSD test was skipped because the group sizes are not equal."},
                         {2, "Newman Keuls test was skipped because the group sizes are not equal."},
                         {4, "Tukey's HSD test was skipped because the group sizes are not equal."},
                         {5, "Tukey's B test was skipped because the group sizes are not equal."}};
        for (const auto& s : kSkipped)
            if (chosen[s.box]) Say(s.text);
    }
    // p is at most 1 and alpha is 1.1, so in effect this drops only the effects whose p is
    // undefined. A main effect or interaction need not be significant to be followed up.
    auto gate = [this](double p) { return Defined(p) && alpha > p; };
    std::vector<ComparisonGroup> groups;
    // Gathers one line of the cell table: with row true, the levels of B within level index of A,
    // otherwise the levels of A within level index of B. The shift is added back once for each
    // value in the cell.
    auto rowOrColumn = [&](bool row, long index) {
        ComparisonGroup g;
        const long count = row ? b : a;
        for (long m = 0; m < count; ++m) {
            const size_t c = row ? at(index, m) : at(m, index);
            g.sums.push_back(T[c] + shift * N[c]);
            g.counts.push_back(N[c]);
        }
        g.labels = row ? design.labelsB : design.labelsA;
        return g;
    };
    // The comparisons among the levels of a main effect: each level's sum of the responses as
    // read (the shift taken back) and its count.
    auto mainEffect = [&](long levels, const std::vector<double>& sums, const std::vector<double>& counts,
                          const std::vector<std::string>& labels, const std::string& name) {
        ComparisonGroup g;
        for (long i = 0; i < levels; ++i) {
            g.sums.push_back(sums[(size_t)i] + shift * counts[(size_t)i]);
            g.counts.push_back(counts[(size_t)i]);
        }
        g.labels = labels;
        g.title = "Comparisons Among " + name;
        groups.push_back(std::move(g));
    };
    // A factor is compared only when it is fixed and has at least two levels. The comparisons
    // within the levels of the other factor need both factors fixed.
    if (a >= 2 && fixedA && gate(p_A)) mainEffect(a, R, nR, design.labelsA, design.nameA);
    if (b > 1 && fixedB && gate(p_B)) mainEffect(b, C, nC, design.labelsB, design.nameB);
    if (bothFixed && gate(p_AB)) {
        for (long i = 0; i < a; ++i) {
            ComparisonGroup g = rowOrColumn(true, i);
            g.title = "Comparisons Among " + design.nameB + " Within " + design.labelsA[(size_t)i] + " of " +
                      design.nameA;
            groups.push_back(std::move(g));
        }
        for (long j = 0; j < b; ++j) {
            ComparisonGroup g = rowOrColumn(false, j);
            g.title = "Comparisons Among " + design.nameA + " Within " + design.labelsB[(size_t)j] + " of " +
                      design.nameB;
            groups.push_back(std::move(g));
        }
    }
    // The order in which the tables of one group appear, given as check box numbers: Scheffé comes
    // first and Bonferroni-Dunn last. It differs from the order of the boxes in the palette.
    static const int kOrder[7] = {3, 4, 1, 5, 6, 2, 0};
    for (ComparisonGroup& g : groups) {
        const int last = (int)g.sums.size();
        // Tests that take a single group size get the smallest count of the group, while the
        // counts of all levels are passed beside it.
        double smallestCount = g.counts.empty() ? 0 : *std::min_element(g.counts.begin(), g.counts.end());
        // names holds pointers into these strings, so labels must not change or go out of scope
        // while the tests of this group run.
        std::vector<std::string> labels = g.labels;
        std::vector<char*> names;
        for (std::string& label : labels) names.push_back(label.data());
        for (int box : kOrder) {
            if (!chosen[box]) continue;
            if ((box == 1 || box == 2 || box == 4 || box == 5) && !equal) continue;
            // Fresh copies: Newman-Keuls and Tukey B sort theirs in place.
            std::vector<double> sums = g.sums, counts = g.counts;
            std::string title = g.title;
            // Given up by its unique_ptr at once, as the comparison functions take a bare pointer.
            // Each chosen test gets a table of its own.
            BXTableObjects* table = NewEmptyStatisticsTable().release();
            if (!table) return;
            double* s = sums.data();
            double* c = counts.data();
            switch (box) {
            case 3: Bx_ScheffeTest(MS_E, s, c, 1, last, n, nullptr, table, names.data(), title.data()); break;
            case 4: BX_Tukey_Comparison(MS_E, df_E, smallestCount, s, c, 1, last, nullptr, table, names.data(), title.data()); break;
            case 1: BX_Fisher_LSD_Comparison(MS_E, df_E, smallestCount, s, c, 1, last, nullptr, table, names.data(), title.data()); break;
            case 5: Bx_TukeyBTest(MS_E, df_E, s, c, 1, last, smallestCount, nullptr, table, names.data(), title.data()); break;
            case 6: Bx_Tukey_Kramer(MS_E, df_E, smallestCount, s, c, 1, last, nullptr, table, names.data(), title.data()); break;
            case 2: Bx_Newman_Keuls(MS_E, df_E, smallestCount, s, c, 1, last, nullptr, table, names.data(), title.data()); break;
            default: Bx_Bonferroni_Dunn_New(MS_E, df_E, s, c, 1, last, nullptr, table, names.data(), title.data()); break;
            }
        }
    }
}

void StatisticsTwoWayAnova::MakeMeanTable(const Design& design)
{
    const long kA = (long)design.labelsA.size(), kB = (long)design.labelsB.size();
    const long observations = (long)design.y.size();
    if (kA < 1 || kB < 1 || observations < 1) return Core_Sys_Beep(100);
    // Each level holds a value, so a table this large is nearly all empty cells: not made.
    if (kA * kB > kMeanTableCellLimit) return;
    // Summed afresh from the observed responses, without shift or inserted copies. The means shown
    // here are those of the data even when the analysis filled up its cells.
    std::vector<double> cellSum((size_t)(kA * kB), 0), cellCount((size_t)(kA * kB), 0);
    std::vector<double> aSum((size_t)kA, 0), aCount((size_t)kA, 0), bSum((size_t)kB, 0), bCount((size_t)kB, 0);
    double grand = 0;
    for (long k = 0; k < observations; ++k) {
        const long i = design.levelA[(size_t)k], j = design.levelB[(size_t)k];
        const double v = design.y[(size_t)k];
        cellSum[(size_t)(i * kB + j)] += v;
        cellCount[(size_t)(i * kB + j)] += 1;
        aSum[(size_t)i] += v;
        aCount[(size_t)i] += 1;
        bSum[(size_t)j] += v;
        bCount[(size_t)j] += 1;
        grand += v;
    }
    // The levels of A take columns 2 to kA + 1 and the row means column kA + 3; the levels of B
    // take rows 5 to kB + 4, the column means row kB + 6 and the grand mean row kB + 7. Two levels
    // of A and three of B make 6 columns and 11 rows.
    auto table = NewStatisticsResultTable(80, 11, kA + 4, kB + 8);
    if (!table) return;
    BXTableObjects* t = table.get();
    const long columns = kA + 4, rows = kB + 8;
    for (long c = 0; c < columns; ++c)
        for (long r : {0L, 1L, 3L, kB + 5, kB + 7}) t->SetColumnDividerOnOff(c, r, 0);
    for (long c = 2; c <= kA; ++c) t->SetColumnDividerOnOff(c, 4, 0);
    t->SetColumnDividerOnOff(kA + 3, 4, 0);
    SetStatisticsColumnWidths(t, {{1, 2}, {kA + 2, 2}});
    t->SetRowHeight(1, 2);
    t->SetRowHeight(3, 2);
    t->SetRowHeight(kB + 5, 2);
    t->SetRowHeight(kB + 6, 12);
    t->SetCellContent(0, 0, "Two-Way Mean Table");
    t->SetClippingStateForCell(0, 0, 0);
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    t->SetCellFontStyle(0, 0, kBXBold);
    t->SetCellContent(0, 2, (design.nameA + ":").c_str());
    t->SetCellContent(0, 4, design.nameB.c_str());
    for (long i = 0; i < kA; ++i) t->SetCellContent(2 + i, 2, design.labelsA[(size_t)i].c_str());
    for (long j = 0; j < kB; ++j) t->SetCellContent(0, 5 + j, design.labelsB[(size_t)j].c_str());
    // A combination without responses is left blank, so this table can be made for designs that
    // the analysis turns down for an empty cell.
    for (long i = 0; i < kA; ++i)
        for (long j = 0; j < kB; ++j)
            if (cellCount[(size_t)(i * kB + j)] > 0)
                t->SetCellContent(2 + i, 5 + j, cellSum[(size_t)(i * kB + j)] / cellCount[(size_t)(i * kB + j)]);
    t->SetCellContent(0, kB + 6, "Column Means:");
    // No test for 0 is needed here or for the row means: a level exists only because some row of
    // the design has it. Both means weigh each response equally, not each cell.
    for (long i = 0; i < kA; ++i) t->SetCellContent(2 + i, kB + 6, aSum[(size_t)i] / aCount[(size_t)i]);
    t->SetCellContent(kA + 3, 4, "Row Means");
    for (long j = 0; j < kB; ++j) t->SetCellContent(kA + 3, 5 + j, bSum[(size_t)j] / bCount[(size_t)j]);
    t->SetCellContent(0, kB + 7, ("Grand Mean = " + TwoWayNumber(grand / (double)observations)).c_str());
    t->SetClippingStateForCell(0, kB + 7, 0);
    // Starts at column 2, so the title, the labels of B and the grand mean in column 0 keep their
    // own justification.
    for (long c = 2; c < columns; ++c)
        for (long r = 0; r < rows; ++r) t->SetCellTextJustification(c, r, kTableJustifyCentre);
    FinishAndSendTable(std::move(table));
}
