// The single-factor between-subjects analysis of covariance with one covariate.
#include "statistics/anova/ancova/SingleFactorAncova.h"

#include "app/application/ApplicationMessageHub.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/NumericVectors.h"
#include "foundation/numeric/Sorting.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"
#include "foundation/text/NumberText.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/anova/Ancova.h"
#include "numerics/distributions/ProbabilityDistributions.h"
#include "statistics/anova/design/ComparisonsLevelField.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double U = UNDEFINED_VALUE;
constexpr const char* kAncovaInsufficientData = "Insufficient data to perform the analysis !";

// NaN and infinities count as undefined too, so a computation that broke down shows as an empty
// cell and not as text.
bool AcDefined(double v) { return v != U && std::isfinite(v); }

std::string AcNumber(double value, int decimals = -1)
{
    char text[kRealToStrMaximum] = "";
    if (!AcDefined(value)) return text;
    if (decimals < 0)
        realtostr(text, sizeof text, value);
    else
        realtostr(text, sizeof text, value, decimals);
    return text;
}

std::string AcP(double p)
{
    char text[kRealToStrMaximum] = "";
    if (AcDefined(p)) realtostrP(text, sizeof text, p);
    return text;
}

// Passes an undefined F or unusable degrees of freedom on as U, so callers can chain results
// without checks. Written as !(df > 0), the test also catches NaN.
double AcFishF(double f, double df1, double df2)
{
    if (!AcDefined(f) || !(df1 > 0) || !(df2 > 0)) return U;
    P_Values distributions;
    return distributions.FishF(f, df1, df2);
}

// Yields U for a missing operand or a zero divisor, which then spreads through the F and p
// computed from it.
double AcRatio(double a, double b) { return AcDefined(a) && AcDefined(b) && b != 0 ? a / b : U; }

// Copies of group means are no observations: the within and total df of a one-way table
// lose them, and its within mean square, F and p follow.
double AcLowerOneWay(FourColumnsThreeRowsTable& t, double copies, long k)
{
    // Cells are addressed as column, row: columns 0 to 3 are sum of squares, df, mean square and
    // F; rows 0 to 2 are between, within and total. With 2 copies, a within sum of 60 on 12 df
    // becomes 60 on 10, its mean square rises from 5 to 6, and a between mean square of 30 gives F
    // = 5 where it was 6.
    t.at(1, 1) -= copies;
    t.at(1, 2) -= copies;
    t.at(2, 1) = t.at(1, 1) > 0 ? AcRatio(t.at(0, 1), t.at(1, 1)) : U;
    t.at(3, 0) = AcRatio(t.at(2, 0), t.at(2, 1));
    return AcFishF(t.at(3, 0), (double)k - 1, t.at(1, 1));
}

// Collects what one analysis returns and owns its arrays, which are freed with it. The numbers
// start as U, so a value the computation does not set reads as undefined.
struct AcResults {
    FourColumnsThreeRowsTable x, y;
    FourColumnsFourRowsTable ancova;
    double rT = U, rWG = U, rBG = U, pX = U, pY = U, pCov = U, pBet = U, exx = U, separate = U, fSlopes = U,
           pSlopes = U, slope = U, intercept = U, r = U;
    // Arrays with one entry per group, in the order the groups were passed. The slots follow the
    // accessors below and the argument order in Execute; changing one without the others would
    // swap columns in the tables.
    double* vectors[7] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    AcResults()
    {
        std::fill(std::begin(x.cell), std::end(x.cell), U);
        std::fill(std::begin(y.cell), std::end(y.cell), U);
        std::fill(std::begin(ancova.cell), std::end(ancova.cell), U);
    }
    ~AcResults()
    {
        for (double* v : vectors) delete[] v;
    }
    AcResults(const AcResults&) = delete;
    AcResults& operator=(const AcResults&) = delete;
    double* yMeans() const { return vectors[0]; }
    double* adjusted() const { return vectors[1]; }
    double* xMeans() const { return vectors[2]; }
    double* sizes() const { return vectors[3]; }
    double* groupR() const { return vectors[4]; }
    double* slopes() const { return vectors[5]; }
    double* intercepts() const { return vectors[6]; }
};

void AcOneWayRows(BXTableObjects* t, long first, const FourColumnsThreeRowsTable& g, double p)
{
    static const char* const kLabels[3] = {"Between Groups", "Within Groups (Error)", "Total"};
    for (long r = 0; r < 3; ++r) {
        t->SetCellContent(0, first + r, kLabels[r]);
        t->SetCellContent(1, first + r, AcNumber(g.at(0, r)).c_str());
        t->SetCellContent(2, first + r, AcNumber(g.at(1, r)).c_str());
        if (r < 2) t->SetCellContent(3, first + r, AcNumber(g.at(2, r)).c_str());
    }
    t->SetCellContent(4, first, AcNumber(g.at(3, 0)).c_str());
    t->SetCellContent(5, first, AcP(p).c_str());
}

void AcSectionTitle(BXTableObjects* t, long row, const std::string& text)
{
    SetStatisticsTableTitle(t, 2, row, text.c_str());
}

// Stacks three analyses in one table of 19 rows: titles in rows 0, 1, 6 and 11, column heads in 2,
// 7 and 12, the covariate's rows in 3 to 5, the dependent's in 8 to 10, the covariance analysis in
// 13 to 16 and the correlations in 18. The fixed row numbers further down refer to this plan, so
// an added row means shifting them together. The caller takes over the table; null means none
// could be made.
BXTableObjects* AcMainTable(const AcResults& a, const std::string& covariate, const std::string& dependent)
{
    auto table = NewStatisticsResultTable(72, 12, 6, 19);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    SetStatisticsColumnWidths(t, {{0, 100}, {1, 88}, {3, 88}, {4, 55}, {5, 55}});
    AcSectionTitle(t, 0, "Single-Factor Between-Subjects ANCOVA");
    AcSectionTitle(t, 1, "Analysis of Variance for Covariate (" + covariate + ")");
    AcSectionTitle(t, 6, "Analysis of Variance for Dependent (" + dependent + ")");
    AcSectionTitle(t, 11, "Analysis of Covariance");
    static const char* const kHeads[6] = {"Source", "Sum of Squares", "df", "Mean Square", "F", "p"};
    static const char* const kAdjusted[6] = {" ", "Sum of Squares!s(adj);", "df!s(adj);", "Mean Square!s(adj);", "F",
                                             "p"};
    for (long c = 0; c < 6; ++c) {
        t->SetCellContent(c, 2, kHeads[c]);
        t->SetCellContent(c, 7, kHeads[c]);
        t->SetCellContent(c, 12, kAdjusted[c]);
    }
    AcOneWayRows(t, 3, a.x, a.pX);
    AcOneWayRows(t, 8, a.y, a.pY);
    static const char* const kLabels[4] = {"Covariate", "Between Groups", "Within Groups (Error)", "Total"};
    for (long r = 0; r < 4; ++r) {
        t->SetCellContent(0, 13 + r, kLabels[r]);
        t->SetCellContent(1, 13 + r, AcNumber(a.ancova.at(0, r)).c_str());
        t->SetCellContent(2, 13 + r, AcNumber(a.ancova.at(1, r)).c_str());
        if (r < 3) t->SetCellContent(3, 13 + r, AcNumber(a.ancova.at(2, r)).c_str());
    }
    t->SetCellContent(4, 13, AcNumber(a.ancova.at(3, 0)).c_str());
    t->SetCellContent(5, 13, AcP(a.pCov).c_str());
    t->SetCellContent(4, 14, AcNumber(a.ancova.at(3, 1)).c_str());
    t->SetCellContent(5, 14, AcP(a.pBet).c_str());
    t->SetCellContent(0, 18, "Correlation");
    t->SetCellContent(1, 18, ("!Ir;!sT; = " + AcNumber(a.rT, 3)).c_str());
    t->SetCellContent(2, 18, ("!Ir;!sBG; = " + AcNumber(a.rBG, 3)).c_str());
    t->SetCellContent(3, 18, ("!Ir;!sWG; = " + AcNumber(a.rWG, 3)).c_str());
    for (long row : {2L, 7L, 12L})
        for (long c = 1; c <= 5; ++c) t->SetCellFontStyle(c, row, kBXItalic);
    t->SetRowHeight(12, 14);
    t->SetRowHeight(18, 14);
    for (long c = 1; c <= 3; ++c) {
        t->SetTextVerticalOffset(c, 12, 3);
        t->SetTextVerticalOffset(c, 18, 2);
    }
    for (long row : {0L, 1L, 6L, 11L, 17L})
        for (long c = 0; c <= 4; ++c) t->SetColumnDividerOnOff(c, row, 0);
    for (long c = 1; c <= 4; ++c) t->SetColumnDividerOnOff(c, 18, 0);
    CentreStatisticsTableLeftFirstColumn(t);
    t->SetCellTextJustification(4, 18, kTableJustifyLeft);
    for (long row : {0L, 1L, 6L, 11L}) t->SetCellTextJustification(2, row, kTableJustifyTableCentre);
    return table.release();
}

// Row 0 is the title, 1 and 3 are thin spacers, 2 holds the heads and group j stands in row 4 + j,
// hence k + 4 rows. The names must be in the same group order as the arrays in a.
BXTableObjects* AcMeanTable(const AcResults& a, char** names, long k)
{
    auto table = NewStatisticsResultTable(72, 12, 5, k + 4);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    SetStatisticsTableTitle(t, 0, 0, "Analysis of Covariance: Mean Table");
    t->SetRowHeight(1, 2);
    t->SetRowHeight(3, 2);
    static const char* const kHeads[5] = {"Group", "Dependent!s(adj);", "Dependent", "Covariate", "n"};
    for (long c = 0; c < 5; ++c) {
        t->SetCellContent(c, 2, kHeads[c]);
        t->SetTextVerticalOffset(c, 2, 3);
    }
    t->SetRowHeight(2, 14);
    for (long j = 0; j < k; ++j) {
        t->SetCellContent(0, 4 + j, names && names[j] ? names[j] : "");
        t->SetCellContent(1, 4 + j, a.adjusted()[j]);
        t->SetCellContent(2, 4 + j, a.yMeans()[j]);
        t->SetCellContent(3, 4 + j, a.xMeans()[j]);
        t->SetCellContent(4, 4 + j, a.sizes()[j]);
    }
    for (long row : {0L, 1L, 3L})
        for (long c = 0; c < 5; ++c) t->SetColumnDividerOnOff(c, row, 0);
    t->SelectAll();
    t->SetCellFontSize(0, 0, 8);
    t->SetCellTextJustification(0, 0, kTableJustifyCentre);
    t->UnSelectAll();
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    return table.release();
}

// The layout grows with k. For three groups the rows are 0 title, 1 spacer, 2 heads, 3 to 5
// groups, 6 the groups taken together, 7 spacer, 8 heads of the test and 9 its verdict, so k + 7 =
// 10 rows.
BXTableObjects* AcHomogeneityTable(const AcResults& a, char** names, long k)
{
    auto table = NewStatisticsResultTable(92, 12, 4, k + 7);
    if (!table) return nullptr;
    BXTableObjects* t = table.get();
    SetStatisticsColumnWidths(t, {{0, 125}, {3, 80}});
    SetStatisticsTableTitle(t, 0, 0, "Test for Homogeneity of Regression");
    t->SetRowHeight(1, 2);
    t->SetCellContent(0, 2, "Group");
    t->SetCellContent(1, 2, "β (Slope/Reg. Coeff.)");
    t->SetCellContent(2, 2, "Intercept");
    t->SetCellContent(3, 2, "r");
    for (long c = 0; c < 3; ++c) t->SetCellFontStyle(c, 2, kBXBold);
    t->SetCellFontStyle(3, 2, kBXBoldItalic);
    for (long j = 0; j < k; ++j) {
        t->SetCellContent(0, 3 + j, names && names[j] ? names[j] : "");
        t->SetCellContent(1, 3 + j, a.slopes()[j]);
        t->SetCellContent(2, 3 + j, a.intercepts()[j]);
        t->SetCellContent(3, 3 + j, a.groupR()[j]);
    }
    t->SetCellContent(0, k + 3, "All Groups (Total)");
    t->SetCellContent(1, k + 3, a.slope);
    t->SetCellContent(2, k + 3, a.intercept);
    t->SetCellContent(3, k + 3, a.r);
    t->SetRowHeight(k + 4, 10);
    t->SetCellContent(0, k + 5, "Homogeneity of Regression");
    t->SetCellContent(1, k + 5, "F");
    t->SetCellContent(2, k + 5, "P");
    for (long c = 0; c < 4; ++c) t->SetCellFontStyle(c, k + 5, kBXBoldItalic);
    // The check for a defined p comes first because U is an ordinary number that would otherwise
    // be compared with 0.1. A p of exactly 0.1 already rejects equal slopes.
    const bool rejected = AcDefined(a.pSlopes) && a.pSlopes <= 0.1;
    t->SetCellContent(0, k + 6, rejected ? "Not Plausible at α = 0.1" : "Plausible at α = 0.1");
    // Without the separate-slopes residual (a group without spread) F and p stay empty.
    t->SetCellContent(1, k + 6, a.fSlopes);
    t->SetCellContent(2, k + 6, a.pSlopes);
    for (long row : {0L, 1L, k + 4})
        for (long c = 0; c < 4; ++c) t->SetColumnDividerOnOff(c, row, 0);
    t->SelectAll();
    t->SetCellFontSize(0, 0, 8);
    t->UnSelectAll();
    for (long row = 2; row <= k + 6; ++row)
        for (long c = row >= k + 5 ? 0 : 1; c < 4; ++c) t->SetCellTextJustification(c, row, kTableJustifyCentre);
    t->SetCellTextJustification(0, 0, kTableJustifyTableCentre);
    return table.release();
}

} // namespace

AncovaMethodBase::AncovaMethodBase(BaseWindow* palette, long number, const char* className)
    : CataloguedStatisticsMethod(palette, number, className)
{
}

// The order of the browsers and menus is a contract: browser 0 is the covariate, 1 the dependent
// and 2 the factor; menu 0 is the output choice and 1 the graph placement. Execute and PlotByGroup
// read them back by these numbers.
int AncovaMethodBase::InstallBrowsersAndOutput()
{
    if (!parent) return 0;
    if (!InstallBrowsers({{"Covariate, 1 Numeric", 2}, {"Dependent, 1 Numeric", 2}, {"Factor (Grouping Var)", 2}}))
        return 0;
    char output[] = "Output", place[] = "Place Graph:";
    char o0[] = "Table", o1[] = "Table & Regression Plot";
    char* oItems[2] = {o0, o1};
    return parent->InstallPopUpMenuInStatPalette(0, output, 1, oItems, 2) &&
           parent->InstallPopUpMenuInStatPalette(1, place, 1, nullptr, -2);
}

// Comes last in an installation because it ends with FinishInstall; a method's own controls go
// between InstallBrowsersAndOutput and this call.
int AncovaMethodBase::InstallLevelAndCompute()
{
    if (!InstallComparisonsLevelField(parent, 0) || !InstallComputeRow()) return 0;
    return FinishInstall();
}

// Stores the level in postHocAlpha even when it is then refused, so the member may be relied on
// only after a true result.
bool AncovaMethodBase::ReadLevel()
{
    postHocAlpha = parent->GetDFPControlValueForControl(0);
    if (postHocAlpha == U || !ValueTouchRange(postHocAlpha, 0.01, 0.25)) {
        Say("Post-Hoc test alpha outside legal range of 0.01 to 0.25");
        return false;
    }
    return true;
}

// The result holds 2k arrays: the covariate for groups 0 to k - 1, then the dependent for the same
// groups, so group g pairs arrays[g] with arrays[k + g]. The caller owns it. Null means no usable
// data; the user has been told, except when there was no view.
DefinedDataArrays* AncovaMethodBase::SplitArrays(BXVirtualDataBase* view, long covariate, long dependent,
                                                 long grouping)
{
    if (!view) return nullptr;
    int32_t variables[2] = {(int32_t)covariate, (int32_t)dependent};
    DefinedDataArrays* data = view->BuildDefinedDFPArraysSplitByVariable(variables, 2, grouping, -1);
    if (data && !data->GetDefinedDFPArrays()) {
        delete data;
        data = nullptr;
    }
    if (!data) SayNoDefinedSamples();
    return data;
}

// Marks the analysed rows by group and asks for the regression plot, but does nothing unless the
// second output choice, Table & Regression Plot, is set. A null data is accepted and also ends the
// call.
void AncovaMethodBase::PlotByGroup(BXVirtualDataBase* view, DefinedDataArrays* data, long covariate, long dependent,
                                   long grouping)
{
    BaseWindow* viewer = parent->GetPointerToBaseWindowsParent();
    if (parent->GetControlValueForControlType(1, 0) < 2 || !viewer || !view || !data) return;
    const long k = data->GetNumberOfDefinedVariables() / 2, rows = data->GetNumberOfDefinedObjects();
    double** arrays = data->GetDefinedDFPArrays();
    long categories = 0;
    // Indexed by the row in the view, while the arrays are indexed by position among the defined
    // rows; rowOf translates between them. Mixing the two would colour the wrong points.
    std::unique_ptr<long[]> groupOf(view->CreateUniqueIDListFromVariable(grouping, &categories));
    ObjectParameters** objects = data->GetTheObjectList();
    int32_t* rowOf = data->GetDefinedArrayIndex();
    if (groupOf && objects && rowOf && arrays) {
        // Called before the loop changes the objects, so that the copy is of their earlier state.
        viewer->CreateACopyOfTheObjectsExludingFlagsServicingStats();
        const long viewRows = view->GetTheNumberOfObjects();
        for (long i = 0; i < rows; ++i) {
            const int32_t r = rowOf[i];
            if (!objects[i] || r < 0 || r >= viewRows || groupOf[r] < 0) continue;
            // Only the rows the analysis uses: a complete pair in their group.
            bool used = false;
            // With k = 2, group 1 is checked as arrays[1][i] and arrays[3][i]. A row with a
            // covariate but no dependent thus keeps the symbol it had.
            for (long j = 0; j < k && !used; ++j) used = arrays[j][i] != U && arrays[k + j][i] != U;
            if (!used) continue;
            long symbol = 0;
            RGBColor colour = {0, 0, 0};
            viewer->FillInSymbolNumAndColorForClusterNo(groupOf[r], &symbol, &colour);
            SetEditableSymbol(objects[i], (int)symbol);
            SetEditableSymbolSize(objects[i], -10);
            SetObjectSymbolColor(objects[i], colour);
        }
        if (TheGlobalApplicationClass) TheApplicationMessageHub()->ObjectPropertiesChangedByViewer(viewer, view, 1);
    }
    const long first[1] = {covariate}, second[1] = {dependent}, third[1] = {grouping};
    RequestChart(parent->GetControlValueForControlType(1, 1), 24,
                 ChartSettings{}.List(0, first).List(1, second).List(2, third, 0).Data(5));
}

int StatisticsANCOVASingleFactorOneCovariate::InstallYourControls(BXVirtualDataBase*,
                                                                   StatisticsSelectionAndDefaultRecord*)
{
    if (!InstallBrowsersAndOutput()) return 0;
    char unequal[] = "Unequal Group Sizes:";
    char u0[] = "Proceed", u1[] = "Pad with Group Means";
    char* uItems[2] = {u0, u1};
    if (!parent->InstallPopUpMenuInStatPalette(2, unequal, 2, uItems, 2)) return 0;
    static const char* const kChecks[4] = {"Mean Table", "Homogeneity of Regression Coefficients",
                                           "Tukeys's HSD on Adjusted Means", "Scheffé on Adjusted Means"};
    // The position in the list is the check's number, which Execute uses to read it: 0 and 1 are
    // the extra tables, 2 and 3 the post-hoc tests.
    for (int i = 0; i < 4; ++i)
        if (!InstallCheck(i, kChecks[i], 0)) return 0;
    char group[] = "Additional Output:";
    parent->CheckboxLayout(group, 0, 0, 3, 2);
    return InstallLevelAndCompute();
}

// A negative index means a browser has no selection. The level is read last, so its message does
// not appear while variables are still missing.
int StatisticsANCOVASingleFactorOneCovariate::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    for (long b = 0; b < 3; ++b)
        if (parent->GetDataBrowserFirstSelectedItemOf(b) < 0) return 0;
    return ReadLevel();
}

// Splits the data, runs the analysis, corrects it for padding, then sends the tables, the post-hoc
// tests and the plot in that order. A missing result or table returns at once and leaves out what
// follows; the smart pointer and AcResults free their memory on those paths too.
void StatisticsANCOVASingleFactorOneCovariate::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const long covariate = FirstSelectedVariable(0), dependent = FirstSelectedVariable(1),
               grouping = FirstSelectedVariable(2);
    if (covariate < 0 || dependent < 0 || grouping < 0 || !ReadLevel()) return;
    std::unique_ptr<DefinedDataArrays> data(SplitArrays(view, covariate, dependent, grouping));
    if (!data) return;
    const long k = data->GetNumberOfDefinedVariables() / 2;
    const long rows = data->GetNumberOfDefinedObjects();
    char** given = data->GetPointerToCatNameList();
    // One group, or a group without a complete pair, leaves nothing to compare.
    if (k < 2 || rows < 1) return Say(kAncovaInsufficientData);
    // The groups in ascending byte order of their texts.
    std::vector<int32_t> order((size_t)k);
    InitializeSortIndexList(order.data(), (int32_t)k);
    // The index list is sorted, not the names, so that the two data columns and the name of a
    // group can be picked together below.
    if (given) SortCharStringVectorIndexCaseSensitive(given, order.data(), (int32_t)k);
    std::vector<double*> xs, ys;
    std::vector<char*> names;
    double** arrays = data->GetDefinedDFPArrays();
    // The vectors receive pointers to the arrays held by data, not copies, so data must stay alive
    // as long as they are used.
    for (int32_t g : order) {
        xs.push_back(arrays[g]);
        ys.push_back(arrays[k + g]);
        names.push_back(given ? given[g] : nullptr);
    }
    const long padding = parent->GetControlValueForControlType(1, 2);
    AcResults a;
    if (!Get_Single_Factor_Between_Subjects_Analysis_Of_Covariance_New(
            xs.data(), rows, ys.data(), rows, k, &a.x, &a.y, &a.ancova, &a.rT, &a.rWG, &a.rBG, &a.pX, &a.pY, &a.pCov,
            &a.pBet, &a.vectors[0], &a.vectors[1], &a.vectors[2], &a.vectors[3], &a.exx, &a.vectors[4], &a.separate,
            &a.fSlopes, &a.pSlopes, &a.vectors[5], &a.vectors[6], &a.slope, &a.intercept, &a.r,
            padding >= 2 ? 2 : 1))
        return Say(kAncovaInsufficientData);
    for (double* v : a.vectors)
        if (!v) return;

    // Padding: the copies of group means keep the sizes equal, but take no part in the
    // within and total degrees of freedom.
    double copies = 0;
    // Counts the real pairs and compares them with the sizes the analysis reports. Groups of 5 and
    // 3 pairs padded to 5 each give 0 + 2 = 2 copies; a sum of 0 skips the correction.
    for (long j = 0; j < k; ++j) {
        long pairs = 0;
        for (long i = 0; i < rows; ++i) pairs += xs[(size_t)j][i] != U && ys[(size_t)j][i] != U;
        copies += a.sizes()[j] - (double)pairs;
    }
    if (copies > 0) {
        a.pX = AcLowerOneWay(a.x, copies, k);
        a.pY = AcLowerOneWay(a.y, copies, k);
        FourColumnsFourRowsTable& t = a.ancova;
        // Only the within row and the total lose df; the covariate and between-groups rows keep
        // theirs, so their mean squares stand and just the error they are divided by changes.
        t.at(1, 2) -= copies;
        t.at(1, 3) -= copies;
        t.at(2, 2) = t.at(1, 2) > 0 ? AcRatio(t.at(0, 2), t.at(1, 2)) : U;
        t.at(3, 0) = AcRatio(t.at(2, 0), t.at(2, 2));
        t.at(3, 1) = AcRatio(t.at(2, 1), t.at(2, 2));
        a.pCov = AcFishF(t.at(3, 0), 1, t.at(1, 2));
        a.pBet = AcFishF(t.at(3, 1), (double)k - 1, t.at(1, 2));
        // Total df + 1 is the number of real pairs, less a slope and an intercept for each group:
        // three groups with 30 pairs leave 30 - 6 = 24.
        const double dfSeparate = t.at(1, 3) + 1 - 2 * (double)k;
        // The drop in residual from one common slope to separate slopes, per df, over the
        // separate-slopes mean square. With k = 3, residuals 60 and 48 and 24 df this is (12 / 2)
        // / (48 / 24) = 3.
        a.fSlopes = AcDefined(t.at(0, 2)) && AcDefined(a.separate) && a.separate != 0 && dfSeparate > 0
                        ? ((t.at(0, 2) - a.separate) / ((double)k - 1)) / (a.separate / dfSeparate)
                        : U;
        a.pSlopes = AcFishF(a.fSlopes, (double)k - 1, dfSeparate);
    }

    auto variableName = [&](long v) {
        const char* name = view->GetPointerToVariableName(v);
        return std::string(name ? name : "");
    };
    BXTableObjects* table = AcMainTable(a, variableName(covariate), variableName(dependent));
    if (!table) return;
    SendStatisticsTableToViewer(parent, table);

    if (parent->GetControlValueForControlType(2, 0)) {
        if (!(table = AcMeanTable(a, names.data(), k))) return;
        SendStatisticsTableToViewer(parent, table);
    }
    if (parent->GetControlValueForControlType(2, 1)) {
        if (!(table = AcHomogeneityTable(a, names.data(), k))) return;
        SendStatisticsTableToViewer(parent, table);
    }
    const bool tukey = parent->GetControlValueForControlType(2, 2) != 0;
    const bool scheffe = parent->GetControlValueForControlType(2, 3) != 0;
    // Two groups have a single difference, which the between-groups F already tests, so both
    // comparisons are refused; the plot below is still requested.
    if (k < 3 && (tukey || scheffe)) {
        Say("Multiple comparisons tests require more than 2 groups !");
    } else {
        bool equal = true;
        for (long j = 1; j < k; ++j) equal = equal && a.sizes()[j] == a.sizes()[j - 1];
        // Read after the padding correction, so both tests use the lowered df and the error mean
        // square that goes with it.
        const double msError = a.ancova.at(2, 2), dfError = a.ancova.at(1, 2);
        if (tukey) {
            // Padded groups pass as equal because sizes() counts the copies.
            if (equal) {
                int ok = 0;
                BX_Tukey_On_AdjustedMeans_Comparison(msError, dfError, a.exx, a.sizes(), a.adjusted(), a.xMeans(), k,
                                                     new BXTableObjects(&ok), names.data(), nullptr);
            } else {
                Core_Sys_Beep(100);
                Say("Tukey HSD test skipped because of unequal group sizes!");
            }
        }
        // Scheffé's test does not depend on equal sizes, so it runs either way.
        if (scheffe) {
            int ok = 0;
            BX_Scheffe_On_AdjustedMeans_Comparison(msError, dfError, a.exx, a.sizes(), a.adjusted(), a.xMeans(), k,
                                                   new BXTableObjects(&ok), names.data(), nullptr);
        }
    }

    PlotByGroup(view, data.get(), covariate, dependent, grouping);
}

int Ancova_MR_Based::InstallYourControls(BXVirtualDataBase*, StatisticsSelectionAndDefaultRecord*)
{
    return InstallBrowsersAndOutput() && InstallLevelAndCompute();
}

// Unlike the single-factor form this does not read the level, so an illegal one is reported at
// Execute.
int Ancova_MR_Based::CanYouExecuteAndEnableDisableYourNonExecuteControls()
{
    if (!parent) return 0;
    for (long b = 0; b < 3; ++b)
        if (parent->GetDataBrowserFirstSelectedItemOf(b) < 0) return 0;
    return 1;
}

void Ancova_MR_Based::Execute(BXVirtualDataBase* view)
{
    if (!parent) return;
    const long covariate = FirstSelectedVariable(0), dependent = FirstSelectedVariable(1),
               grouping = FirstSelectedVariable(2);
    if (covariate < 0 || dependent < 0 || grouping < 0 || !ReadLevel()) return;
    std::unique_ptr<DefinedDataArrays> data(SplitArrays(view, covariate, dependent, grouping));
    // The pointer is null when the split failed; PlotByGroup checks that and returns.
    PlotByGroup(view, data.get(), covariate, dependent, grouping);
}
