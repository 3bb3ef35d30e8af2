// The categorical design engine: the three code schemes and the category lists' edge
// cases, the design object's cells, within-subject matrices, groups and cycling, the
// interaction terms (every combination up to the order, vector products and names, types,
// the subject and covariates, the size question), and the data view's builders over
// worksheets in memory (byte-order numbering, flags, subjects, usable rows).
#include "statistics/anova/design/CategoricalDesign.h"

#include "app/application/ApplicationFilters.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "model/filter/FilterCriteria.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "numerics/matrix/MatrixStorage.h"
#include "platform/dialogs/Alerts.h"
#include "platform/testing/ScriptedAnswers.h"
#include "statistics/methods/common/tests/AnalyserMethodTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

long* DesignIds(const std::vector<long>& ids)
{
    long* copy = new long[ids.size() ? ids.size() : 1];
    std::copy(ids.begin(), ids.end(), copy);
    return copy;
}

// A list of those indices whose objects' texts are "c<index>".
Category_List* DesignList(const std::vector<long>& ids, long k, FactorType type = BetweenFactor)
{
    std::vector<std::string> texts;
    for (long c : ids) texts.push_back("c" + std::to_string(c));
    std::vector<char*> pointers;
    for (auto& t : texts) pointers.push_back(t.data());
    auto* list = new Category_List(DesignIds(ids), (long)ids.size(), pointers.data(), k);
    list->SetTypeOfFactor(type);
    return list;
}

// A design of these lists (named A, B, C, ... in order) and one dependent.
std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> Design(
    std::vector<Category_List*> lists, std::vector<double> y = {}, std::vector<std::vector<double>> covariates = {},
    std::vector<std::string> names = {})
{
    auto** array = new Category_List*[lists.size()];
    std::copy(lists.begin(), lists.end(), array);
    double* dependent[1] = {y.data()};
    std::vector<double*> cov;
    for (auto& c : covariates) cov.push_back(c.data());
    int ok = 0;
    auto design = std::make_unique<Category_Lists_Optional_DependentEtc_And_OptionalSubject>(
        array, (long)lists.size(), 0, y.empty() ? nullptr : dependent, y.empty() ? 0 : 1,
        cov.empty() ? nullptr : cov.data(), (long)cov.size(), &ok);
    EXPECT_EQ(ok, 1);
    for (size_t v = 0; v < lists.size(); ++v) {
        std::string name = v < names.size() ? names[v] : std::string(1, char('A' + v));
        design->SetCategoricalVariableName(name.data());
    }
    for (size_t c = 0; c < covariates.size(); ++c) {
        std::string name = "X" + std::to_string(c);
        design->SetCovariateVariableName(name.data());
    }
    return design;
}

// The codes of every category 0 .. k - 1, columns joined by ",", categories by " ".
std::string CodePatterns(HowToEncodeFlag flag, long k)
{
    std::vector<long> ids;
    for (long c = 0; c < k; ++c) ids.push_back(c);
    std::unique_ptr<Category_List> list(DesignList(ids, k));
    EXPECT_EQ(list->CreateEncodings(flag), 1);
    std::string text;
    for (long c = 0; c < k; ++c) {
        if (c) text += " ";
        for (long e = 0; e < k - 1; ++e) text += (e ? "," : "") + std::to_string((int)list->GetEncoding(c, e));
    }
    return text;
}

TEST(CategoryListTest, TheThreeCodeSchemesAndTheListsEdgeCases)
{
    struct Scheme {
        HowToEncodeFlag flag;
        long k;
        const char* codes;
    };
    for (const Scheme& s : {Scheme{DummyEncoding, 4, "1,0,0 0,1,0 0,0,1 0,0,0"},
                            Scheme{EffectEncoding, 4, "1,0,0 0,1,0 0,0,1 -1,-1,-1"},
                            Scheme{HelmertEncoding, 4, "1,1,1 -1,1,1 0,-2,1 0,0,-3"},
                            Scheme{HelmertEncoding, 2, "1 -1"}, Scheme{EffectEncoding, 3, "1,0 0,1 -1,-1"}})
        EXPECT_EQ(CodePatterns(s.flag, s.k), s.codes) << s.flag << " k " << s.k;

    // Objects without a category are dropped; an index nobody carries has no name but
    // still its codes; k = 1 has no columns.
    std::unique_ptr<Category_List> gaps(DesignList({-1, 2, 0, -1, 2}, 4));
    EXPECT_EQ(gaps->GetNumObjects(), 3);
    EXPECT_EQ(std::vector<long>(gaps->GetIDVector(), gaps->GetIDVector() + 3), (std::vector<long>{2, 0, 2}));
    EXPECT_STREQ(gaps->GetPointerTocategory(2), "c2");
    EXPECT_EQ(gaps->GetPointerTocategory(1), nullptr);
    EXPECT_EQ(gaps->GetNumberOfEncodings(), 0);
    ASSERT_EQ(gaps->CreateEncodings(HelmertEncoding), 1);
    EXPECT_EQ(gaps->GetNumberOfEncodings(), 3);
    EXPECT_EQ(gaps->GetEncoding(0, 1), -2);   // category 2, column 1
    EXPECT_EQ(gaps->GetEncoding(3, 0), UNDEFINED_VALUE);
    std::unique_ptr<Category_List> none(DesignList({-1, -1, -1}, 2));
    EXPECT_EQ(none->GetNumObjects(), 0);
    std::unique_ptr<Category_List> one(DesignList({0, 0}, 1));
    EXPECT_EQ(one->CreateEncodings(DummyEncoding), 1);
    EXPECT_EQ(one->GetNumberOfEncodings(), 0);

    double values[3] = {1.5, -2, 7};
    char name[] = "Dose";
    Category_List covariate(values, 3, name);
    EXPECT_EQ(covariate.GetFactorType(), CovariateFactor);
    EXPECT_EQ(covariate.GetNumUnique(), 2);
    EXPECT_EQ(covariate.GetNumberOfEncodings(), 1);
    EXPECT_EQ(covariate.GetEncoding(2, 5), 7);
    EXPECT_EQ(covariate.GetPointerTocategory(9), name);
    EXPECT_EQ(covariate.GetPointerToCategoryNameList(), nullptr);
}

TEST(CategoricalDesignTest, CellsWithinMatricesGroupsAndCycling)
{
    // Within factors of 2 and 3 levels over 10 subjects: 6 cells, the subject ignored.
    std::vector<long> a, b, s;
    std::vector<double> y;
    for (long subject = 0; subject < 10; ++subject)
        for (long j = 0; j < 3; ++j)
            for (long i = 0; i < 2; ++i) {
                a.push_back(i);
                b.push_back(j);
                s.push_back(subject);
                y.push_back(100.0 * subject + 10.0 * j + i);
            }
    auto within = Design({DesignList(a, 2, WithinFactor), DesignList(b, 3, WithinFactor), DesignList(s, 10, SubjectFactor)}, y);
    EXPECT_EQ(within->CheckCellsForMinimumDataIgnoreSubjectFactor(10), 1);
    EXPECT_EQ(within->CheckCellsForMinimumDataIgnoreSubjectFactor(11), 0);
    long cells = 0;
    double** m = within->CreateVectorsOfAllWithinFactorCombinations(&cells);
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(cells, 6);
    EXPECT_EQ(m[1 + 2 * 2][7], 721);   // a = 1, b = 2, subject 7
    KillAMatrix(m, cells);
    EXPECT_EQ(within->GetNumberOfCategoriesIn(3), -1);
    EXPECT_EQ(within->GetNumberOfCategoriesIn(2), 10);
    EXPECT_EQ(within->GetNumberOfEncodingsIn(3), -1);

    // A subject missing a cell, or holding one twice, gives no matrix instead of a made-up 0.
    for (int fault = 0; fault < 2; ++fault) {
        auto aa = a, bb = b, ss = s;
        auto yy = y;
        if (fault == 0) {
            aa.pop_back(), bb.pop_back(), ss.pop_back(), yy.pop_back();
        } else {
            aa.back() = 0;
        }
        auto broken = Design({DesignList(aa, 2, WithinFactor), DesignList(bb, 3, WithinFactor), DesignList(ss, 10, SubjectFactor)}, yy);
        EXPECT_EQ(broken->CreateVectorsOfAllWithinFactorCombinations(&cells), nullptr) << fault;
        EXPECT_EQ(cells, 0);
    }
    // With a between factor there is no within matrix.
    auto mixed = Design({DesignList(a, 2, BetweenFactor), DesignList(b, 3, WithinFactor), DesignList(s, 10, SubjectFactor)}, y);
    EXPECT_EQ(mixed->CreateVectorsOfAllWithinFactorCombinations(&cells), nullptr);

    // Three within factors of 2, 3 and 4 levels: categories (1, 2, 3) are row 23 of 24.
    std::vector<long> f1, f2, f3, subjects;
    std::vector<double> z;
    for (long k3 = 0; k3 < 4; ++k3)
        for (long k2 = 0; k2 < 3; ++k2)
            for (long k1 = 0; k1 < 2; ++k1) {
                f1.push_back(k1), f2.push_back(k2), f3.push_back(k3), subjects.push_back(0);
                z.push_back(k1 * 100 + k2 * 10 + k3);
            }
    auto three = Design({DesignList(f1, 2, WithinFactor), DesignList(f2, 3, WithinFactor), DesignList(f3, 4, WithinFactor),
                         DesignList(subjects, 1, SubjectFactor)}, z);
    m = three->CreateVectorsOfAllWithinFactorCombinations(&cells);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(cells, 24);
    EXPECT_EQ(m[23][0], 123);
    KillAMatrix(m, cells);

    // More cells than objects: some cell is empty, known before anything is counted.
    auto sparse = Design({DesignList({0, 1, 2}, 50), DesignList({0, 1, 2}, 50), DesignList({0, 1, 2}, 50)});
    EXPECT_EQ(sparse->CheckCellsForMinimumDataIgnoreSubjectFactor(0), 0);
    EXPECT_EQ(Design({DesignList({0, 1, 1, 0}, 2), DesignList({0, 0, 1, 1}, 2)})->CheckCellsForMinimumDataIgnoreSubjectFactor(1), 1);

    // Groups of one variable: its dependent values in object order, sizes and equality.
    auto grouped = Design({DesignList({1, 0, 1, 2, 1}, 3)}, {5, 6, 7, 8, 9});
    long groups = 0;
    int equal = 1;
    double* sizes = nullptr;
    m = grouped->CreateGroupVectorsForCategoricalVariableNo(0, &groups, &equal, &sizes);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(groups, 3);
    EXPECT_EQ(equal, 0);
    EXPECT_EQ(std::vector<double>(sizes, sizes + 3), (std::vector<double>{1, 3, 1}));
    EXPECT_EQ(std::vector<double>(m[1], m[1] + 4), (std::vector<double>{5, 7, 9, UNDEFINED_VALUE}));
    KillAMatrix(m, groups);
    delete[] sizes;
    EXPECT_EQ(grouped->CreateGroupVectorsForCategoricalVariableNo(1, &groups, &equal, &sizes), nullptr);
    // One variable: no terms to make.
    EXPECT_EQ(grouped->CreateEncodings(HelmertEncoding, 3, 0), 1);
    EXPECT_EQ(grouped->GetNumberOfInteractionNames(), 0);

    // Cycling two of [A, B, S] gives [B, A, S]; twice restores the order, names alike.
    auto cycled = Design({DesignList({0, 1}, 2), DesignList({0, 0}, 1), DesignList({0, 1}, 2, SubjectFactor)}, {}, {},
                         {"A", "B", "S"});
    auto order = [&] {
        std::string text;
        for (long v = 0; v < 3; ++v)
            text += std::string(cycled->GetPointerToCategoricalVariableName(v)) + std::to_string(cycled->GetNumberOfCategoriesIn(v));
        return text;
    };
    cycled->CycleThisNumberOfCategoricalVariables(2);
    EXPECT_EQ(order(), "B1A2S2");
    cycled->CycleThisNumberOfCategoricalVariables(2);
    EXPECT_EQ(order(), "A2B1S2");
    long indices[3];
    double dependent = 0;
    cycled->FillInIndicesAndDependentsAndCovariatesForObject(1, indices, &dependent, nullptr);
    EXPECT_EQ(std::vector<long>(indices, indices + 3), (std::vector<long>{1, 0, 1}));
}

std::vector<std::string> TermNames(Category_Lists_Optional_DependentEtc_And_OptionalSubject& d)
{
    std::vector<std::string> names;
    for (long t = 0; t < d.GetNumberOfInteractionNames(); ++t) names.push_back(d.GetPointerToInteractionName(t));
    return names;
}

TEST(InteractionTermsTest, EveryCombinationUpToTheOrderWithItsVectorsAndNames)
{
    // 3 × 4 levels: one term of 2 × 3 vectors, named by the categories of the columns.
    std::vector<long> a = {0, 1, 2, 0, 1, 2, 1}, b = {0, 1, 2, 3, 3, 2, 0};
    auto two = Design({DesignList(a, 3), DesignList(b, 4)});
    ASSERT_EQ(two->CreateEncodings(HelmertEncoding, 2, 0), 1);
    EXPECT_EQ(TermNames(*two), (std::vector<std::string>{"A !Bx; B"}));
    EXPECT_EQ(two->GetStartOfInteraction(0), 0);
    EXPECT_EQ(two->GetNumInteractionVectorsForInteraction(0), 6);
    long count = 0;
    double** vectors = two->GetPointerToInteractions(&count);
    ASSERT_EQ(count, 6);
    for (long ea = 0; ea < 2; ++ea)
        for (long eb = 0; eb < 3; ++eb) {
            const long i = ea * 3 + eb;
            EXPECT_EQ(two->GetPointerToInteractionLevelName(i),
                      "c" + std::to_string(ea) + " !Bx; c" + std::to_string(eb));
            for (long j = 0; j < 7; ++j)
                EXPECT_EQ(vectors[i][j], two->GetEncoding(0, j, ea) * two->GetEncoding(1, j, eb)) << i << " " << j;
        }
    EXPECT_EQ(two->GetNumberOfBetweenInteractions(), 1);

    // Four factors at order 3: six pairs, then every triple, (0, 2, 3) among them; order 1
    // still gives the pairs.
    std::vector<long> two4 = {0, 1, 0, 1};
    for (long order : {3L, 1L}) {
        auto four = Design({DesignList(two4, 2), DesignList(two4, 2), DesignList(two4, 2), DesignList(two4, 2)});
        ASSERT_EQ(four->CreateEncodings(EffectEncoding, order, 0), 1);
        std::vector<std::string> expected = {"A !Bx; B", "A !Bx; C", "A !Bx; D", "B !Bx; C", "B !Bx; D", "C !Bx; D"};
        if (order == 3)
            for (const char* t : {"A !Bx; B !Bx; C", "A !Bx; B !Bx; D", "A !Bx; C !Bx; D", "B !Bx; C !Bx; D"})
                expected.push_back(t);
        EXPECT_EQ(TermNames(*four), expected) << order;
        EXPECT_EQ(four->GetStartOfInteraction(7), order == 3 ? 7 : 0);
    }

    // A mixed design with a subject: the subject takes no part; a term with a within
    // member is a within term. Covariates appended behind the subject make it take part.
    std::vector<long> s = {0, 1, 2, 3};
    auto mixed = Design({DesignList(two4, 2, BetweenFactor), DesignList({0, 0, 1, 1}, 2, WithinFactor),
                         DesignList({0, 1, 0, 1}, 2, WithinFactor), DesignList(s, 4, SubjectFactor)},
                        {1, 2, 3, 4}, {{0.5, 1, 1.5, 2}}, {"G", "T", "U", "S"});
    ASSERT_EQ(mixed->CreateEncodings(HelmertEncoding, 3, 0), 1);
    EXPECT_EQ(TermNames(*mixed), (std::vector<std::string>{"G !Bx; T", "G !Bx; U", "T !Bx; U", "G !Bx; T !Bx; U"}));
    EXPECT_EQ(mixed->GetNumberOfWithinInteractions(), 4);
    EXPECT_EQ(mixed->GetNumberOfBetweenInteractions(), 0);
    auto withCovariate = Design({DesignList(two4, 2), DesignList(s, 4, SubjectFactor)}, {1, 2, 3, 4}, {{0.5, 1, 1.5, 2}},
                                {"G", "S"});
    ASSERT_EQ(withCovariate->CreateEncodings(HelmertEncoding, 2, 1), 1);
    EXPECT_EQ(TermNames(*withCovariate), (std::vector<std::string>{"G !Bx; S", "G !Bx; X0", "S !Bx; X0"}));
    EXPECT_EQ(withCovariate->GetInteractionType(2), SubjectFactor);
    EXPECT_EQ(withCovariate->GetNumberOfCategoricalVariables(), 2);   // the covariate lists went again
    vectors = withCovariate->GetPointerToInteractions(&count);
    ASSERT_EQ(count, 3 + 1 + 3);
    EXPECT_EQ(vectors[3][3], withCovariate->GetEncoding(0, 3, 0) * 2);
}

TEST(InteractionTermsTest, MoreThan1024VectorsAskFirst)
{
    ClearModalScripts();
    // 33 × 33 levels: exactly 1024 vectors, no question; with a third factor of 2 levels
    // the pairs need 1024 + 32 + 32.
    std::vector<long> a, b, c;
    for (long j = 0; j < 33; ++j) a.push_back(j % 2), b.push_back(j), c.push_back(32 - j);
    auto exact = Design({DesignList(b, 33), DesignList(c, 33)});
    EXPECT_EQ(exact->CreateEncodings(DummyEncoding, 2, 0), 1);
    EXPECT_TRUE(ModalTranscript().empty());
    long count = 0;
    exact->GetPointerToInteractions(&count);
    EXPECT_EQ(count, 1024);
    auto larger = Design({DesignList(b, 33), DesignList(c, 33), DesignList(a, 2)});
    ScriptStandardAlert(kAlertStdAlertCancelButton);
    EXPECT_EQ(larger->CreateEncodings(DummyEncoding, 2, 0), 0);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].title, "The number of interactions required implies 1088 interaction vectors !");
    EXPECT_EQ(larger->GetNumberOfInteractionNames(), 3);   // the names stay
    ScriptStandardAlert(kAlertStdAlertOKButton);
    EXPECT_EQ(larger->CreateInteractions(2), 1);
    larger->GetPointerToInteractions(&count);
    EXPECT_EQ(count, 1088);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    ClearModalScripts();
}

using DesignBuilderTest = AnalyserMethodTest;

TEST_F(DesignBuilderTest, ByteOrderNumbersFlagsSubjectsAndUsableRows)
{
    BXVirtualDataBase* view = sheets.AddWorksheet(
        "D", {{"Y", kBXSubNumbers, {"1", "2", "3", "", "5", "6", "7", "8"}},
              {"F", kBXSubText, {"b", "A", "a", "b", "A", "a", "", "b"}},
              {"G", kBXSubText, {"x", "y", "x", "y", "", "y", "x", "y"}},
              {"S", kBXSubText, {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8"}},
              {"X", kBXSubNumbers, {"0.5", "1", "1.5", "2", "2.5", "3", "3.5", ""}}});
    ASSERT_NE(view, nullptr);
    long count = 0;
    std::unique_ptr<long[]> ids(view->CreateUniqueIDListFromVariable(1, &count));
    ASSERT_TRUE(ids);
    EXPECT_EQ(count, 4);   // "" < A < a < b
    EXPECT_EQ(std::vector<long>(ids.get(), ids.get() + 8), (std::vector<long>{3, 1, 2, 3, 1, 2, 0, 3}));
    // Flags: "A" has no flagged row and gets no number; the others stay consecutive.
    unsigned char flags[8] = {1, 0, 1, 1, 0, 0, 1, 0};
    ids.reset(view->CreateUniqueIDListFromVariableHonorFlags(1, &count, flags));
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::vector<long>(ids.get(), ids.get() + 8), (std::vector<long>{2, -1, 1, 2, -1, -1, 0, -1}));
    std::unique_ptr<Category_List> list(view->CreateUniqueCategory_ListFromVariableHonorFlags(1, flags));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->GetNumObjects(), 4);
    EXPECT_STREQ(list->GetPointerTocategory(1), "a");
    EXPECT_EQ(view->CreateUniqueIDListFromVariable(99, &count), nullptr);
    EXPECT_EQ(count, 0);
    long joint[2] = {1, 2};
    std::unique_ptr<unsigned char[]> defined(view->CreateJointDefinedListForAllVariables(joint, 2));
    EXPECT_EQ(std::vector<unsigned char>(defined.get(), defined.get() + 8),
              (std::vector<unsigned char>{1, 1, 1, 1, 0, 1, 1, 1}));

    // The design: row 3 (no Y), row 4 (blank G), row 7 (no X) and the inactive row 5 drop
    // out; the blank F of row 6 is a category of its own; the subject at position 0 of the
    // list form is appended last.
    ClearActiveFlag(view->GetObject(5));
    long y[1] = {0}, x[1] = {4}, factors[2] = {1, 2};
    std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> design(
        view->CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(y, 1, x, 1, factors, 2, 3));
    ASSERT_TRUE(design);
    EXPECT_EQ(design->GetNumberOfObjects(), 4);
    EXPECT_EQ(design->GetNumberOfCategoricalVariables(), 3);
    EXPECT_STREQ(design->GetPointerToCategoricalVariableName(2), "S");
    EXPECT_STREQ(design->GetPointerToDependentVariableName(0), "Y");
    EXPECT_STREQ(design->GetPointerToCovariateVariableName(0), "X");
    EXPECT_EQ(std::vector<double>(design->GetDependents()[0], design->GetDependents()[0] + 4),
              (std::vector<double>{1, 2, 3, 7}));
    EXPECT_EQ(std::vector<double>(design->GetCovariates()[0], design->GetCovariates()[0] + 4),
              (std::vector<double>{0.5, 1, 1.5, 3.5}));
    EXPECT_EQ(design->GetNumberOfCategoriesIn(0), 4);
    EXPECT_STREQ(design->GetPointerToCategoryName(0, 0), "");
    EXPECT_EQ(design->GetNumberOfCategoriesIn(2), 4);
    EXPECT_STREQ(design->GetPointerToCategoryName(2, 3), "s7");
    long indices[3];
    design->FillInIndicesAndDependentsAndCovariatesForObject(3, indices, nullptr, nullptr);
    EXPECT_EQ(std::vector<long>(indices, indices + 3), (std::vector<long>{0, 0, 3}));
    std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> subjectFirst(
        view->CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(y, 1, nullptr, 0, factors, 1, 0));
    ASSERT_TRUE(subjectFirst);
    EXPECT_EQ(subjectFirst->GetNumberOfCategoricalVariables(), 2);
    EXPECT_EQ(view->CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(y, 1, nullptr, 0, factors, 0, -1), nullptr);
    SetActiveFlag(view->GetObject(5));

    // Zoom and filter: rows outside the zoom count only when the zoom is ignored; a row the
    // named filter takes out counts only while the filter is off.
    ClearBelongsToZoomedSubsetBitOn(view->GetObject(0));
    auto objects = [&] {
        std::unique_ptr<Category_Lists_Optional_DependentEtc_And_OptionalSubject> d(
            view->CreateCategory_Lists_OptionalDependentEtc_And_OptionalSubject(y, 1, nullptr, 0, factors, 1, -1));
        return d ? d->GetNumberOfObjects() : -1;
    };
    view->IgnoreXZoom(0);
    EXPECT_EQ(objects(), 6);
    view->IgnoreXZoom(1);
    EXPECT_EQ(objects(), 7);
    ASSERT_TRUE(TheGlobalApplicationClass);
    const char* name = "Design builder Y above 6";
    ASSERT_EQ(TheApplicationFilters()->CreateNewFilterCriteriumList(name), 1);
    auto* criterion = new FilterCriterium();
    criterion->DefineCriteriumAsVariable("Y", 1);
    criterion->SetDFPValue(6);
    criterion->SetFilterAction(3);
    criterion->SetFilterActive(1);
    ASSERT_EQ(TheApplicationFilters()->InsertNewFilterCriteriumInListr(
                  criterion, TheApplicationFilters()->GetIndexOfFilterCriteriumnList(name)),
              1);
    view->SetVirtualDatabaseFilterState(1, name);
    EXPECT_EQ(objects(), 2);   // rows 6 and 7
    view->SetVirtualDatabaseFilterState(0, name);
    EXPECT_EQ(objects(), 7);
}

} // namespace
