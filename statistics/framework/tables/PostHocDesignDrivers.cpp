// The post-hoc drivers of designs beyond one list of independent groups: the conditions of
// a repeated-measures design, the cells of a two-factor within-subjects design, the two
// layers of a mixed design and the factors and two-way slices of an N-way design. Each
// makes fresh totals and sizes for every test (Newman-Keuls and Tukey B sort theirs) and a
// new table, which the comparison fills and sends.
//
// Every driver hands Scheffé totalN = error df + k (k the groups, conditions or cells it
// compares), so the critical F's df2 = totalN - k is the error df of the design: a
// repeated-measures error has (s - 1)(k - 1) degrees of freedom, not the k(s - 1) that
// subjects × conditions would give.
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/Compaction.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/tables/BXTableObjects.h"
#include "numerics/anova/RepeatedMeasures.h"
#include "numerics/matrix/MatrixStorage.h"
#include "statistics/anova/design/CategoricalDesign.h"
#include "statistics/framework/base/StatisticsBaseClass.h"
#include "statistics/framework/tables/StatisticsTableCells.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace {

enum class PostHoc { LSD, NewmanKeuls, Scheffe, Tukey, TukeyB, TukeyKramer, Dunnett, BonferroniDunn };

// names and title are borrowed pointers. Whoever fills them must keep the texts alive until the
// last RunPostHoc on this object has returned.
struct PostHocGroups {
    // n is the one common group size handed to the tests that take a single size. Scheffé and
    // Bonferroni-Dunn get no n and work from the sizes alone.
    double msError = 0, dfError = 0, n = 0;
    std::vector<double> totals, sizes;
    char** names = nullptr;
    char* title = nullptr;
    // Read only by Dunnett; the other tests ignore it, so a driver without Dunnett leaves the
    // default.
    long control = -2;
};

// One comparison over groups 1 .. k into a new table (none made: the test is skipped).
void RunPostHoc(StatisticsBaseClass* method, PostHoc test, const PostHocGroups& g)
{
    // release() gives up ownership here, so from this point nothing in this function frees the
    // table.
    BXTableObjects* table = NewEmptyStatisticsTable().release();
    if (!table) return;
    // Working copies keep g unchanged, so the next test run on the same g still finds its totals
    // in the order of its names. They end with this call, so a comparison must be done with s and
    // c when it returns.
    std::vector<double> sums(g.totals), counts(g.sizes);
    const long k = (long)sums.size();
    double* s = sums.data();
    double* c = counts.data();
    // The range is passed as 1 to k, although s[0] and c[0] hold the first group.
    switch (test) {
    case PostHoc::LSD: method->BX_Fisher_LSD_Comparison(g.msError, g.dfError, g.n, s, c, 1, k, nullptr, table, g.names, g.title); break;
    case PostHoc::NewmanKeuls: method->Bx_Newman_Keuls(g.msError, g.dfError, g.n, s, c, 1, (int)k, nullptr, table, g.names, g.title); break;
    // With 5 subjects and 4 conditions the error df is 4 · 3 = 12, so 12 + 4 = 16 is passed and
    // df2 comes back as 16 - 4 = 12. Passing the 20 observations instead would give 16.
    case PostHoc::Scheffe: method->Bx_ScheffeTest(g.msError, s, c, 1, (int)k, g.dfError + (double)k, nullptr, table, g.names, g.title); break;
    case PostHoc::Tukey: method->BX_Tukey_Comparison(g.msError, g.dfError, g.n, s, c, 1, k, nullptr, table, g.names, g.title); break;
    case PostHoc::TukeyB: method->Bx_TukeyBTest(g.msError, g.dfError, s, c, 1, (int)k, g.n, nullptr, table, g.names, g.title); break;
    case PostHoc::TukeyKramer: method->Bx_Tukey_Kramer(g.msError, g.dfError, g.n, s, c, 1, k, nullptr, table, g.names, g.title); break;
    case PostHoc::Dunnett: method->BX_Dunnett_Comparison(g.msError, g.dfError, g.n, s, c, 1, k, nullptr, table, g.names, g.title, g.control); break;
    case PostHoc::BonferroniDunn: method->Bx_Bonferroni_Dunn_New(g.msError, g.dfError, s, c, 1, (int)k, nullptr, table, g.names, g.title); break;
    }
}

// Pairs a test with the caller's switch for it; any nonzero flag requests the test.
struct PostHocRequest {
    PostHoc test;
    int flag;
};

// The N-way order: Scheffé, Tukey HSD, Fisher LSD, Tukey B, Tukey-Kramer, Newman-Keuls,
// then Bonferroni-Dunn; the four that need equal sizes run only with them.
void RunNWayComparisons(StatisticsBaseClass* method, const PostHocGroups& g, bool equal, int lsd, int newmanKeuls,
                        int scheffe, int tukey, int tukeyB, int tukeyKramer, int bonferroniDunn)
{
    // The flags are all plain ints and their parameter order differs from the order of running, so
    // two swapped arguments would compile without complaint. With unequal sizes, a request for
    // only Tukey, LSD, Tukey B or Newman-Keuls makes no table.
    if (scheffe) RunPostHoc(method, PostHoc::Scheffe, g);
    if (tukey && equal) RunPostHoc(method, PostHoc::Tukey, g);
    if (lsd && equal) RunPostHoc(method, PostHoc::LSD, g);
    if (tukeyB && equal) RunPostHoc(method, PostHoc::TukeyB, g);
    if (tukeyKramer) RunPostHoc(method, PostHoc::TukeyKramer, g);
    if (newmanKeuls && equal) RunPostHoc(method, PostHoc::NewmanKeuls, g);
    if (bonferroniDunn) RunPostHoc(method, PostHoc::BonferroniDunn, g);
}

// A null text becomes an empty one, because building a std::string from a null pointer is
// undefined.
std::string TextOr(const char* text) { return text ? text : ""; }

// A list of texts handed out as char** (the comparisons read names by pointer).
struct NameList {
    // Owns the characters that pointers refers to.
    std::vector<std::string> texts;
    std::vector<char*> pointers;
    // Call this after the last text is added: growing the list can move the strings, and short
    // texts are stored inside the string objects themselves, so earlier pointers would dangle. The
    // result lives no longer than this object.
    char** Get()
    {
        pointers.clear();
        for (std::string& t : texts) pointers.push_back(t.data());
        return pointers.data();
    }
};

} // namespace

void StatisticsBaseClass::DoPairwiseComparisonsForRepeatedMesaures(double* conditionTotals, long subjects,
                                                                   char** conditionNames, long conditions,
                                                                   double msError, double dfError, int lsd,
                                                                   int newmanKeuls, int scheffe, int tukey,
                                                                   int tukeyB, int tukeyKramer, int dunnett,
                                                                   int bonferroniDunn, long control, double level,
                                                                   char* title)
{
    // Both members are set ahead of the early exits, so they change even when no test is requested
    // or the input is unusable.
    comparesConditions = 1;
    postHocAlpha = level;
    if (!(lsd || newmanKeuls || scheffe || tukey || tukeyB || tukeyKramer || dunnett || bonferroniDunn)) return;
    if (!conditionTotals || conditions < 1) return;
    PostHocGroups g;
    g.msError = msError;
    g.dfError = dfError;
    // Every condition is given the same number of subjects, so the sizes are equal by construction
    // and no test has to be held back for unequal ones.
    g.n = (double)subjects;
    g.totals.assign(conditionTotals, conditionTotals + conditions);
    g.sizes.assign((size_t)conditions, (double)subjects);
    g.names = conditionNames;
    g.title = title;
    g.control = control;
    // The list order is the order in which the tables appear. The first entry spells out its type
    // because the element type of the list is deduced from it; bare braces alone would give
    // nothing to deduce from.
    for (const PostHocRequest& r : {PostHocRequest{PostHoc::LSD, lsd}, {PostHoc::NewmanKeuls, newmanKeuls},
                                    {PostHoc::Scheffe, scheffe}, {PostHoc::Tukey, tukey}, {PostHoc::TukeyB, tukeyB},
                                    {PostHoc::TukeyKramer, tukeyKramer}, {PostHoc::Dunnett, dunnett},
                                    {PostHoc::BonferroniDunn, bonferroniDunn}})
        if (r.flag) RunPostHoc(this, r.test, g);
}

// The first argument is ignored; the number of cells comes from the two level counts.
void StatisticsBaseClass::DoWithinNWayPostHocTests(long, long levelsA, long levelsB, double* cellTotals,
                                                   long* cellCounts, char** namesA, char** namesB, double dfError,
                                                   double msError, int lsd, int newmanKeuls, int scheffe, int tukey,
                                                   int tukeyB, int tukeyKramer, int bonferroniDunn, double level)
{
    comparesConditions = 1;
    postHocAlpha = level;
    if (!(lsd || newmanKeuls || scheffe || tukey || tukeyB || tukeyKramer || bonferroniDunn)) return;
    if (!cellTotals || !cellCounts || levelsA < 1 || levelsB < 1) return;
    const long cells = levelsA * levelsB;
    NameList names;
    // The names are built with A in the outer loop, so cellTotals and cellCounts must be laid out
    // the same way, with level a and level b at a · levelsB + b. With 3 levels of B, cell 4 is the
    // second level of A with the second of B.
    for (long a = 0; a < levelsA; ++a)
        for (long b = 0; b < levelsB; ++b)
            names.texts.push_back(TextOr(namesA ? namesA[a] : nullptr) + "-" + TextOr(namesB ? namesB[b] : nullptr));
    PostHocGroups g;
    g.msError = msError;
    g.dfError = dfError;
    g.n = (double)cellCounts[0];
    g.totals.assign(cellTotals, cellTotals + cells);
    for (long c = 0; c < cells; ++c) g.sizes.push_back((double)cellCounts[c]);
    // The name list is complete by now and stays in scope until the last test has run. The title
    // is left null.
    g.names = names.Get();
    for (const PostHocRequest& r : {PostHocRequest{PostHoc::LSD, lsd}, {PostHoc::NewmanKeuls, newmanKeuls},
                                    {PostHoc::Scheffe, scheffe}, {PostHoc::Tukey, tukey}, {PostHoc::TukeyB, tukeyB},
                                    {PostHoc::TukeyKramer, tukeyKramer}, {PostHoc::BonferroniDunn, bonferroniDunn}})
        if (r.flag) RunPostHoc(this, r.test, g);
}

void StatisticsBaseClass::DoMixedNWayPostHocTests(double** cellData, long* subjectIds, long subjects, long groups,
                                                  long conditions, double** cellTotals, long** cellCounts,
                                                  char** groupNames, char** conditionNames, double epsilon,
                                                  double dfError, double msError, int lsd, int newmanKeuls,
                                                  int scheffe, int tukey, int tukeyB, int tukeyKramer,
                                                  int bonferroniDunn, double level, char* withinName,
                                                  char* betweenName, int namesPerCondition)
{
    comparesConditions = 1;
    postHocAlpha = level;
    // The first layer's error term, corrected for a lack of sphericity.
    double firstMS = msError, firstDF = dfError;
    // Dividing the mean square and multiplying the df by epsilon keeps their product, the error
    // sum of squares. With mean square 6, df 12 and epsilon 0.75 they become 8 and 9, and both
    // pairs give 72. An undefined epsilon, or one outside the open range 0 to 1, leaves the error
    // term as it came.
    if (epsilon != UNDEFINED_VALUE && epsilon < 1 && epsilon > 0) {
        firstMS = msError / epsilon;
        firstDF = dfError * epsilon;
    }
    // conditionNames is required here, since the names are picked out of it by index below.
    if (!conditionNames || !(lsd || newmanKeuls || scheffe || tukey || tukeyB || tukeyKramer || bonferroniDunn)) return;
    if (!cellTotals || !cellCounts || groups < 1 || conditions < 1) return;
    std::vector<char*> names;
    // The names come either one per condition or one per condition and group cell. In the second
    // form a condition's names take up groups entries in a row, and the first is used: with 3
    // groups, condition 2 reads index 6.
    for (long c = 0; c < conditions; ++c) names.push_back(conditionNames[namesPerCondition ? c : c * groups]);
    // Both layers run from this one list, so each group gets the same tests in the same order as
    // the first layer.
    const PostHocRequest requests[] = {{PostHoc::LSD, lsd},         {PostHoc::NewmanKeuls, newmanKeuls},
                                       {PostHoc::Scheffe, scheffe}, {PostHoc::Tukey, tukey},
                                       {PostHoc::TukeyB, tukeyB},   {PostHoc::TukeyKramer, tukeyKramer},
                                       {PostHoc::BonferroniDunn, bonferroniDunn}};

    // First layer: each condition over every group's subjects.
    char firstTitle[] = "Comparisons Among Means of Repeated Measures";
    PostHocGroups all;
    all.msError = firstMS;
    all.dfError = firstDF;
    all.n = (double)groups * (double)cellCounts[0][0];
    // The totals and counts are indexed by condition first and then by group; adding across the
    // groups leaves one total and one size per condition.
    for (long c = 0; c < conditions; ++c) {
        double total = 0, size = 0;
        for (long g = 0; g < groups; ++g) {
            total += cellTotals[c][g];
            size += (double)cellCounts[c][g];
        }
        all.totals.push_back(total);
        all.sizes.push_back(size);
    }
    all.names = names.data();
    all.title = firstTitle;
    for (const PostHocRequest& r : requests)
        if (r.flag) RunPostHoc(this, r.test, all);

    // Second layer: the conditions within each group, on that group's own error term.
    if (!cellData || subjects < 1) return;
    // The ids are narrowed to 32 bits once for all groups. Without subjectIds the list stays empty
    // and the compaction that takes no ids is used.
    std::vector<int32_t> ids;
    if (subjectIds)
        for (long s = 0; s < subjects; ++s) ids.push_back((int32_t)subjectIds[s]);
    for (long g = 0; g < groups; ++g) {
        std::vector<double*> columns;
        // cellData is a flat list with the groups running fastest: with 3 groups, condition 2 of
        // group 1 is entry 2 · 3 + 1 = 7.
        for (long c = 0; c < conditions; ++c) columns.push_back(cellData[c * groups + g]);
        // One missing column ends the whole layer, not just this group; the tables of earlier
        // groups stand. The same holds for a failed compaction or analysis below.
        if (std::find(columns.begin(), columns.end(), nullptr) != columns.end()) return;
        // The compaction reports its row count here, and the analysis must use that count in place
        // of subjects.
        int32_t rows = 0;
        int unequal = 0;
        double** compacted =
            subjectIds ? CreateMatrixCompactedWithRespectToUndefinedValuesSortAccordingToIdList(
                             columns.data(), (int32_t)conditions, (int32_t)subjects, ids.data(), &rows, &unequal)
                       : CreateMatrixCompactedWithRespectToUndefinedValues(columns.data(), (int32_t)conditions,
                                                                           (int32_t)subjects, &rows, &unequal);
        if (!compacted) return;
        FourColumnsFourRowsTable anova;
        const int analysed = Get_Repeated_Measures_One_Way_Anova_Single_Factor_Within_Subjects(compacted, rows,
                                                                                              conditions, &anova, 1.0);
        // The matrix is released before the result is checked, so the failure exit does not leak
        // it.
        KillAMatrix(compacted, conditions);
        if (!analysed) return;
        // Built afresh for each group, in the form "Comparisons Among Levels of Time at Level
        // Control of Treatment"; it has to outlive the tests at the end of this pass, which read
        // it by pointer.
        std::string title = "Comparisons Among Levels of " + TextOr(withinName) + " at Level " +
                            TextOr(groupNames ? groupNames[g] : nullptr) + " of " + TextOr(betweenName);
        PostHocGroups one;
        // Both values come from the same line of the analysis table, second index 2: the mean
        // square at first index 2 and its df at 1. They are used as computed, since the epsilon
        // correction belongs to the first layer's error term only.
        one.msError = anova.at(2, 2);
        one.dfError = anova.at(1, 2);
        one.n = (double)cellCounts[0][0];
        for (long c = 0; c < conditions; ++c) {
            one.totals.push_back(cellTotals[c][g]);
            one.sizes.push_back((double)cellCounts[c][g]);
        }
        one.names = names.data();
        one.title = title.data();
        for (const PostHocRequest& r : requests)
            if (r.flag) RunPostHoc(this, r.test, one);
    }
}

void StatisticsBaseClass::DoPostHocForN_Way_OneWay(Category_Lists_Optional_DependentEtc_And_OptionalSubject* design,
                                                   int lsd, int newmanKeuls, int scheffe, int tukey, int tukeyB,
                                                   int tukeyKramer, int seventhTest)
{
    if (!design) return;
    PostHocGroups g;
    // The error term is fetched once and serves every factor, so each factor is tested against the
    // design's own error and not one computed from its groups alone.
    design->FillInMSErrorAndDFError(&g.msError, &g.dfError);
    for (long v = 0; v < design->GetNumberOfCategoricalVariables(); ++v) {
        long k = 0;
        int equal = 0;
        double* sizes = nullptr;
        // The vectors and the sizes are handed over to this loop, which must release both on every
        // path.
        double** vectors = design->CreateGroupVectorsForCategoricalVariableNo(v, &k, &equal, &sizes);
        // Either result may be missing without the other, so each is released on its own before
        // this factor is skipped and the next one tried.
        if (!vectors || !sizes || k < 1) {
            if (vectors) KillAMatrix(vectors, k);
            delete[] sizes;
            continue;
        }
        g.totals.assign((size_t)k, 0);
        g.sizes.assign(sizes, sizes + k);
        double smallest = sizes[0];
        // The group vectors are reduced to totals, the form the comparisons take, and the smallest
        // size is found in the same pass.
        for (long c = 0; c < k; ++c) {
            for (long j = 0; j < (long)sizes[c]; ++j) g.totals[(size_t)c] += vectors[c][j];
            smallest = std::min(smallest, sizes[c]);
        }
        // The totals and sizes in g are copies, so the raw data can go before any test runs.
        KillAMatrix(vectors, k);
        delete[] sizes;
        // The smallest group supplies the common n. With sizes 8, 10 and 9 it is 8; with equal
        // sizes it is simply that size.
        g.n = (double)(long)smallest;
        g.names = design->GetPointerToCategoryNameList(v);
        g.title = design->GetPointerToCategoricalVariableName(v);
        RunNWayComparisons(this, g, equal != 0, lsd, newmanKeuls, scheffe, tukey, tukeyB, tukeyKramer, seventhTest);
    }
}

void StatisticsBaseClass::DoPostHocForN_Way_Two_wayTables(
    Category_Lists_Optional_DependentEtc_And_OptionalSubject* design, long* fixedLevels, long fixedCount, int lsd,
    int newmanKeuls, int scheffe, int tukey, int tukeyB, int tukeyKramer, int seventhTest)
{
    if (!design || design->GetNumberOfCategoricalVariables() < 2 || design->GetNumberOfDependentVariables() < 1) return;
    const long variables = design->GetNumberOfCategoricalVariables();
    // The fixed factors start at variable 2, so there can be at most variables - 2 of them; this
    // bound keeps indices[2 + f] inside its vector. In a design of four variables, two can be
    // fixed.
    if (fixedCount < 0 || fixedCount > variables - 2 || (fixedCount > 0 && !fixedLevels)) return;
    const long a = design->GetNumberOfCategoriesIn(0), b = design->GetNumberOfCategoriesIn(1);
    if (a < 1 || b < 1) return;
    PostHocGroups g;
    design->FillInMSErrorAndDFError(&g.msError, &g.dfError);
    // Cells A-major: A level i with B level j is cell i·b + j.
    g.totals.assign((size_t)(a * b), 0);
    g.sizes.assign((size_t)(a * b), 0);
    // Sized for all categorical variables, not only the two compared and the fixed ones, because
    // one call fills in the indices of the whole object.
    std::vector<long> indices((size_t)variables);
    std::vector<double> dependents((size_t)design->GetNumberOfDependentVariables());
    for (long j = 0; j < design->GetNumberOfObjects(); ++j) {
        design->FillInIndicesAndDependentsAndCovariatesForObject(j, indices.data(), dependents.data(), nullptr);
        bool counts = true;
        // An object belongs to the slice only if it sits at the required level of every fixed
        // factor; the check stops at the first mismatch.
        for (long f = 0; f < fixedCount && counts; ++f) counts = indices[(size_t)(2 + f)] == fixedLevels[f];
        if (!counts) continue;
        const long i = indices[0], k = indices[1];
        // An index outside the table would write past the totals, so such an object is signalled
        // with a beep and left out. The slice check comes first, so objects of other slices make
        // no sound.
        if (i < 0 || i >= a || k < 0 || k >= b) {
            Core_Sys_Beep(100);
            continue;
        }
        // Only the first dependent variable is compared.
        g.totals[(size_t)(i * b + k)] += dependents[0];
        g.sizes[(size_t)(i * b + k)] += 1;
    }
    NameList names;
    const std::string nameA = TextOr(design->GetPointerToCategoricalVariableName(0));
    const std::string nameB = TextOr(design->GetPointerToCategoricalVariableName(1));
    // The same A-major order as the cells, so a name and its total share an index. A name reads
    // like "Sex:Male-Drug:Placebo".
    for (long i = 0; i < a; ++i)
        for (long k = 0; k < b; ++k)
            names.texts.push_back(nameA + ":" + TextOr(design->GetPointerToCategoryName(0, i)) + "-" + nameB + ":" +
                                  TextOr(design->GetPointerToCategoryName(1, k)));
    g.names = names.Get();
    std::string title;
    // The title states the slice, for example "Age = Old , Dose = High".
    for (long f = 0; f < fixedCount; ++f) {
        if (f) title += " , ";
        title += TextOr(design->GetPointerToCategoricalVariableName(2 + f)) + " = " +
                 TextOr(design->GetPointerToCategoryName(2 + f, fixedLevels[f]));
    }
    // With nothing fixed the title stays null and is not an empty text.
    if (fixedCount > 0) g.title = title.data();
    bool equal = true;
    double smallest = g.sizes[0];
    // The sizes are counts built up by adding 1, so comparing the doubles exactly is reliable. An
    // empty cell counts as size 0, which makes the sizes unequal as soon as another cell has
    // objects.
    for (double size : g.sizes) {
        equal = equal && size == g.sizes[0];
        smallest = std::min(smallest, size);
    }
    g.n = smallest;
    RunNWayComparisons(this, g, equal, lsd, newmanKeuls, scheffe, tukey, tukeyB, tukeyKramer, seventhTest);
}

void StatisticsBaseClass::DoPostHocForN_Way_Two_way_TablesEntry(
    Category_Lists_Optional_DependentEtc_And_OptionalSubject* design, int lsd, int newmanKeuls, int scheffe,
    int tukey, int tukeyB, int tukeyKramer, int seventhTest, int cycleFactors)
{
    if (!design) return;
    long factors = design->GetNumberOfCategoricalVariables();
    // A subject factor in last place identifies the subjects and is neither compared nor held
    // fixed, so it is left out of the count.
    if (factors > 0 && design->GetFactorType(factors - 1) == SubjectFactor) --factors;
    // With fewer than three factors there is nothing to hold fixed, so a single untitled table of
    // the first two variables covers the design.
    if (factors < 3) {
        DoPostHocForN_Way_Two_wayTables(design, nullptr, 0, lsd, newmanKeuls, scheffe, tukey, tukeyB, tukeyKramer,
                                        seventhTest);
        return;
    }
    // Counts the kinds of test requested, for the message below.
    const long requested = (lsd != 0) + (newmanKeuls != 0) + (scheffe != 0) + (tukey != 0) + (tukeyB != 0) +
                           (tukeyKramer != 0) + (seventhTest != 0);
    // Each slice compares variables 0 and 1, so other pairs are reached only by reordering the
    // variables between passes, one pass per factor.
    const long passes = cycleFactors ? factors : 1;
    std::vector<long> fixed((size_t)(factors - 2));
    for (long pass = 0; pass < passes; ++pass) {
        long long tables = 1;
        for (long f = 2; f < factors; ++f) {
            // A factor without categories counts as one level, which keeps the product from
            // falling to zero. Capping after each factor keeps the running product small enough
            // for the next multiplication.
            tables *= std::max(1L, design->GetNumberOfCategoriesIn(f));
            if (tables > INT32_MAX) tables = INT32_MAX;
        }
        bool go = true;
        // The limit looks at the slices alone, while the message multiplies them by the requested
        // tests: 24 slices with 2 tests are announced as 48 tables. That is an upper bound, since
        // tests needing equal sizes may be skipped.
        if (tables > 20) {
            const std::string message = "The total number of tables that may be generated is: " +
                                        std::to_string((long long)requested * tables) + " tables !";
            go = ShallWeProceedWithThisOperation(message.c_str(), "Do you want to proceed with this operation") != 0;
        }
        // The slice number j is read as a mixed-radix number, one digit per fixed factor, with
        // factor 2 running fastest. With 3 and 2 levels there are 6 slices, and j = 4 gives 4 % 3
        // = 1 and (4 / 3) % 2 = 1, so both factors are fixed at index 1. Each combination comes up
        // exactly once.
        for (long long j = 0; go && j < tables; ++j) {
            long long radix = 1;
            for (long f = 2; f < factors; ++f) {
                // The same floor of 1 as in the table count; it also prevents a remainder by zero.
                const long k = std::max(1L, design->GetNumberOfCategoriesIn(f));
                fixed[(size_t)(f - 2)] = (long)((j / radix) % k);
                radix *= k;
            }
            DoPostHocForN_Way_Two_wayTables(design, fixed.data(), factors - 2, lsd, newmanKeuls, scheffe, tukey,
                                            tukeyB, tukeyKramer, seventhTest);
        }
        // This runs even when the user has declined the pass, so the next pass works on a new
        // arrangement and asks again if it is large. Only the counted factors take part, which
        // leaves a trailing subject factor out of the cycle.
        if (cycleFactors) design->CycleThisNumberOfCategoricalVariables(factors);
    }
}
