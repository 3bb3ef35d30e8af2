// The method catalogue: the identity of every factory number against the catalogue's
// rows, the category table and its alphabetical order, the drawer's lookup table and the
// method lists by category.
#include "statistics/framework/catalogue/MethodCategories.h"

#include "foundation/collections/NamedObjectList.h"
#include "statistics/framework/base/HelpOnlyMethods.h"
#include "statistics/framework/catalogue/MethodCatalogue.h"
#include "statistics/framework/testing/RecordingStatisticsPalette.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A null list gives an empty vector, so a category without a list shows up as a readable mismatch
// in the comparison instead of a crash.
std::vector<std::string> NamesIn(SearchableBxNamedObjectList* list)
{
    std::vector<std::string> names;
    // Absolute positions keep the list's own order, which the exact vector comparisons below rely
    // on.
    for (int32_t i = 0; list && i < list->Howmany(); ++i) names.push_back(list->GetPointerToTextAbsolutePos(i));
    return names;
}

// The outer list is keyed by category name and holds the inner lists as untyped data, hence the
// cast. The result still belongs to the catalogue, so callers must not delete it, and it is gone
// after KillAllTheStatisticMethods.
SearchableBxNamedObjectList* ListNamed(StatisticsMethodCatalogue& catalogue, const char* name)
{
    SearchableBxNamedObjectList* lists = catalogue.GetMethodLists();
    // Before CreateTheStatisticsMethods there is no outer list; that case is folded into -1, the
    // same answer as an unknown name, and both end as null.
    const int32_t at = lists ? lists->DoesItExistReturnAbsolutePos(name) : -1;
    return at < 0 ? nullptr : static_cast<SearchableBxNamedObjectList*>(lists->GetPointerToDataAbsolutePos(at));
}

TEST(MethodCatalogueTest, EveryFactoryNumberMakesTheMethodItsRowNames)
{
    // The palette is the parent of every method made here, so it is declared outside the loop and
    // outlives them.
    RecordingStatisticsPalette palette;
    for (long number = 0; number < StatisticsMethodCatalogue::GetNumberOfFixedInstalledAvailableMethods(); ++number) {
        // Adds the factory number to the message of any failure inside this pass, since the
        // expectations do not print it themselves.
        SCOPED_TRACE(number);
        const StatisticsCatalogueRow* row = StatisticsCatalogueRowOfFactoryNumber(number);
        // Must be an ASSERT: the row is dereferenced by the expectations that follow.
        ASSERT_NE(row, nullptr);
        // The factory hands over a raw pointer that the caller owns. The smart pointer deletes it
        // at the end of each pass, also when an ASSERT leaves the test early.
        std::unique_ptr<StatisticsBaseClass> method(
            StatisticsMethodCatalogue::CreateFixedStatisticMethodInstance(&palette, number));
        ASSERT_NE(method, nullptr);
        EXPECT_EQ(method->GetAssignedMethodNumber(), number);
        EXPECT_EQ(method->GetUniqueID(), row->uniqueID);
        EXPECT_STREQ(method->GetPointerToYourMethodName(), row->methodName);
        EXPECT_EQ(method->WhatCategoryIsYourPrimaryCategory(), row->primaryCategory);
        EXPECT_EQ(method->GetVersionNumber(), 1);
        // The primary category must be confirmed by the membership question too. A method
        // therefore qualifies for its primary list in two ways, which is why the list test below
        // checks that it is entered once.
        EXPECT_TRUE(method->DoYouBelongToThisCategory(static_cast<StatisticsCategory>(row->primaryCategory)));
        for (int32_t further : row->furtherCategories) {
            // A negative entry is an unused slot of the row, not a category number.
            if (further >= 0) {
                EXPECT_TRUE(method->DoYouBelongToThisCategory(static_cast<StatisticsCategory>(further)));
            }
        }
        // 41 is the number of "Unspecific"; no fixed method may claim it, otherwise it would
        // belong to a category that gets no list.
        EXPECT_FALSE(method->DoYouBelongToThisCategory(static_cast<StatisticsCategory>(41)));
    }
    // One past the last factory number, one below the first, and the fallback's own number: each
    // must give the plain base method instead of null.
    for (long number : {106L, -1L, 100000L}) {
        std::unique_ptr<StatisticsBaseClass> method(
            StatisticsMethodCatalogue::CreateFixedStatisticMethodInstance(&palette, number));
        ASSERT_NE(method, nullptr);
        EXPECT_STREQ(method->GetPointerToYourMethodName(), "Method Template");
        // The requested number is not kept: 106 and -1 both come back as 100000.
        EXPECT_EQ(method->GetAssignedMethodNumber(), 100000);
        EXPECT_EQ(method->GetUniqueID(), -1);
        EXPECT_EQ(method->WhatCategoryIsYourPrimaryCategory(), 41);
    }
}

TEST(MethodCatalogueTest, TheCatalogueHoldsEveryClassOnce)
{
    size_t count = 0;
    const StatisticsCatalogueRow* rows = StatisticsCatalogueRows(&count);
    // 145 rows in all, of which the first term is the number of methods the factory can make.
    ASSERT_EQ(count, 106u + 1u + 38u);
    std::set<std::string> classes;
    // insert reports false in its second member when the name is already in the set, so a
    // duplicate row fails and prints its class name.
    for (size_t i = 0; i < count; ++i) EXPECT_TRUE(classes.insert(rows[i].className).second) << rows[i].className;
    ASSERT_NE(StatisticsCatalogueRowOfClass("StatisticsBaseClass"), nullptr);
    EXPECT_EQ(StatisticsCatalogueRowOfClass("StatisticsBaseClass")->factoryNumber, kCatalogueOther);
    EXPECT_EQ(StatisticsCatalogueRowOfClass("Statistics_Wald_Wolfo")->factoryNumber, kCatalogueNotCreated);
    EXPECT_EQ(StatisticsCatalogueRowOfClass("NoSuchClass"), nullptr);
    // The factory still answers 106 with a base method, but the catalogue has no row for it.
    EXPECT_EQ(StatisticsCatalogueRowOfFactoryNumber(106), nullptr);
}

TEST(MethodCatalogueTest, EveryHelpFileOfTheCatalogueIsThereAndPrinted)
{
    size_t count = 0;
    const StatisticsCatalogueRow* rows = StatisticsCatalogueRows(&count);
    // Serves just to load help files, so it needs no palette.
    StatisticsBaseClass reader(nullptr, 0);
    for (size_t i = 0; i < count; ++i) {
        // Rows with another kind of help name no file that could be loaded here.
        if (rows[i].help != StatisticsHelpKind::File) continue;
        char* text = reader.CreateHelpExplanationForMethod(rows[i].helpFile);
        EXPECT_NE(text, nullptr) << rows[i].helpFile;
        // EXPECT_NE does not stop the test, so the pointer is tested again before it is read. An
        // empty file counts as a failure as well.
        EXPECT_TRUE(text && *text) << rows[i].helpFile;
        // The loaded text is an array owned by the caller; deleting null after a failed load does
        // nothing.
        delete[] text;
    }
    // A catalogued method prints its row's file, then a line feed; the help-only classes theirs.
    RecordingStatisticsPalette palette;
    std::unique_ptr<StatisticsBaseClass> method(StatisticsMethodCatalogue::CreateFixedStatisticMethodInstance(&palette, 0));
    method->ExplainYourself();
    char* expected = reader.CreateHelpExplanationForMethod("Descriptive_Stat_Basic.txt");
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(palette.text, std::string(expected) + "\n");
    delete[] expected;
    // Emptied so that the next check sees nothing but the text printed from here on.
    palette.text.clear();
    StatisticsLogisticRegression logistic(&palette, 0);
    logistic.ExplainYourself();
    // rfind with start 0 can match at position 0 alone, which makes this a test for the beginning
    // of the text.
    EXPECT_EQ(palette.text.rfind("Logistic regression", 0), 0u) << palette.text;
    palette.text.clear();
    StatisticsOneWayPostHocDL2 postHoc(&palette, 0);
    postHoc.ExplainYourself();
    EXPECT_NE(palette.text.find("Kaplan-Meier"), std::string::npos);
}

TEST(MethodCatalogueTest, CategoriesByPositionAndByNumber)
{
    StatisticsMethodCatalogue catalogue;
    EXPECT_EQ(catalogue.GetNumberOfCategoryEntries(), 42);
    EXPECT_EQ(catalogue.GetNumberOfStatisticsCategories(), 41);
    EXPECT_EQ(catalogue.GetNumberOfPrimaryStatisticsCategories(), 34);
    // Pairs of position and expected category number, taken at the edges: first and last primary
    // (0, 33), first and last secondary (34, 40), then "Unspecific" itself, a position past the
    // table and a negative one, which all give 41.
    const std::pair<long, int> positions[] = {{0, 1}, {33, 21}, {34, 30}, {40, 73}, {41, 41}, {50, 41}, {-1, 41}};
    for (auto [i, number] : positions) EXPECT_EQ(catalogue.GetStatisticsCategory(i), number) << i;
    // Numbers are not positions: 73 is a valid number although the table has 42 entries, while 69
    // belongs to no entry and falls back to "Unspecific".
    EXPECT_STREQ(catalogue.GetPointerToNameOfStatisticsCategory(static_cast<StatisticsCategory>(69)), "Unspecific");
    EXPECT_STREQ(catalogue.GetPointerToNameOfStatisticsCategory(static_cast<StatisticsCategory>(73)),
                 "Multivariate Data Analysis");

    // The primary categories in alphabetical order, compared upper-cased.
    std::vector<std::string> order;
    for (long i = 0; i < 34; ++i)
        order.push_back(catalogue.GetPointerToNameOfStatisticsCategory(catalogue.GetStatisticsCategory(i)));
    // A name that is not found gives the size of the vector, 34, which is how the check on
    // "Unspecific" below proves its absence.
    auto at = [&order](const char* name) { return std::find(order.begin(), order.end(), name) - order.begin(); };
    EXPECT_EQ(order.front(), "ANCOVA");
    EXPECT_EQ(order.back(), "z-Tests");
    EXPECT_LT(at("ANCOVA"), at("ANOVA: Between-Subjects Designs"));
    // The hyphen (45) sorts before the upper-cased A (65), so "F-Test" comes first.
    EXPECT_LT(at("F-Test"), at("Factor Analysis"));
    EXPECT_EQ(at("Unspecific"), 34);   // never listed

    EXPECT_TRUE(catalogue.IsThisASeperatorPositionInTheDrawerStateMeny(0));
    EXPECT_TRUE(catalogue.IsThisASeperatorPositionInTheDrawerStateMeny(34));
    EXPECT_FALSE(catalogue.IsThisASeperatorPositionInTheDrawerStateMeny(1));
}

TEST(MethodCatalogueTest, TheDrawerMenuLookupTable)
{
    StatisticsMethodCatalogue catalogue;
    int table[kStatisticsCategoryLookupSize + 1];
    table[kStatisticsCategoryLookupSize] = -7;   // nothing is written past the 45 entries
    catalogue.FillInCategoryLookupTable(table);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[1], 1);
    EXPECT_EQ(table[2], 0);
    // Values are list index plus one. Item 3 gives 2, so list 1, the category at position 0; item
    // 36 gives 35, so list 34, position 33. Items 0, 2 and 37 show no list.
    for (int item = 3; item <= 36; ++item) EXPECT_EQ(table[item], item - 1) << item;
    EXPECT_EQ(table[37], 0);
    // The second gap shifts the rest by one more: item 38 gives 36, so list 35, position 34, and
    // item 44 gives 42, the last list.
    for (int item = 38; item <= 44; ++item) EXPECT_EQ(table[item], item - 2) << item;
    EXPECT_EQ(table[kStatisticsCategoryLookupSize], -7);
}

TEST(MethodCatalogueTest, TheMethodListsGroupEveryMethodByCategory)
{
    // Declared before the catalogue and so destroyed after it, because the methods have it as
    // parent.
    RecordingStatisticsPalette palette;
    StatisticsMethodCatalogue catalogue;
    // No plug-in host is passed, so "All" holds exactly the 106 fixed methods.
    ASSERT_EQ(catalogue.CreateTheStatisticsMethods(&palette), 1);
    SearchableBxNamedObjectList* lists = catalogue.GetMethodLists();
    ASSERT_NE(lists, nullptr);
    // "All" and one list for each of the 41 listed categories, in GetStatisticsCategory order.
    ASSERT_EQ(lists->Howmany(), 42);
    EXPECT_STREQ(lists->GetPointerToTextAbsolutePos(0), "All");
    for (int i = 0; i < 41; ++i)
        EXPECT_STREQ(lists->GetPointerToTextAbsolutePos(i + 1),
                     catalogue.GetPointerToNameOfStatisticsCategory(catalogue.GetStatisticsCategory(i)));
    SearchableBxNamedObjectList* all = catalogue.GetAllMethodsList();
    ASSERT_EQ(all->Howmany(), 106);
    for (int32_t i = 0; i < 106; ++i)
        EXPECT_EQ(static_cast<StatisticsBaseClass*>(all->GetPointerToDataAbsolutePos(i))->GetAssignedMethodNumber(), i);

    // Factory order, not alphabetical: layout II stands before layout I. Renumbering methods in
    // the factory changes these expectations.
    EXPECT_EQ(NamesIn(ListNamed(catalogue, "Normality Tests")),
              (std::vector<std::string>{"Kolmogorov-Smirnov test for a single sample", "Probability plot",
                                        "Shapiro-Wilk test (worksheet layout II)",
                                        "Shapiro-Wilk test (worksheet layout I)"}));
    EXPECT_EQ(NamesIn(ListNamed(catalogue, "Multivariate Data Analysis")),
              (std::vector<std::string>{"Multiple regression", "Partial least squares regression - PLS",
                                        "Principal component analysis", "Factor analysis (R- & Q-mode)"}));
    // A method whose primary category also answers its membership is listed once.
    const std::vector<std::string> tTests = NamesIn(ListNamed(catalogue, "t-Tests"));
    EXPECT_EQ(std::count(tTests.begin(), tTests.end(), "Paired samples t-test"), 1);
    EXPECT_EQ(NamesIn(ListNamed(catalogue, "Correlations")),
              (std::vector<std::string>{"Correlation & covariance matrices",
                                        "Spearman's rank-order correlation coefficient", "Kendall's tau",
                                        "Pearson product-moment correlation coefficient"}));
    // The drawer flags start closed.
    for (int i = 0; i < 41; ++i) EXPECT_EQ(catalogue.IsThisStatCategoryIsOpenInAnalyser(i), 0);
    catalogue.ThisStatCategoryIsOpenInAnalyser(5, 1);
    EXPECT_EQ(catalogue.IsThisStatCategoryIsOpenInAnalyser(5), 1);
    // 41 is one past the last flag; the answer is 0 instead of a read outside the array.
    EXPECT_EQ(catalogue.IsThisStatCategoryIsOpenInAnalyser(41), 0);

    // The explicit call leaves no lists behind, so the catalogue's destructor then runs with
    // nothing left to delete.
    catalogue.KillAllTheStatisticMethods();
    EXPECT_EQ(catalogue.GetMethodLists(), nullptr);
}

} // namespace
