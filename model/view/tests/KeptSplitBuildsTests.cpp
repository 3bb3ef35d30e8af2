// Kept packed splits (by one grouping or by two): a reader asking again for the same split is lent the kept one only
// while nothing it read has changed (values, groups, rows, their state, the filter, the
// zoom, the texts a number's category is formatted into), and then it equals a fresh split.
#include "model/view/KeptArrayBuilds.h"

#include "app/application/ApplicationFilters.h"
#include "app/application/ApplicationNumberFormat.h"
#include "foundation/records/ObjectParameters.h"
#include "model/filter/FilterCriteria.h"
#include "model/formula/tests/FormulaTestFixtures.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "model/view/tests/ViewFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Two worksheets as one view of ten rows (A rows 0-4, B rows 5-9): the response Y, the
// number grouping G (1.25 or 2.5 by row parity) and the text grouping T; row 3 is inactive
// and row 8's response missing.
struct SplitView {
    BXVirtualDataBase view;
    BXDataSheet* a = viewtest::MakeSheet("A", {{"Y", 1}, {"G", 1}, {"T", 15}}, 5);
    BXDataSheet* b = viewtest::MakeSheet("B", {{"Y", 1}, {"G", 1}, {"T", 15}}, 5);
    int32_t response[1] = {0};
    long group = 1;
    long second = -1;   // a split by two groupings: G then T
    SplitView()
    {
        view.SetTheKindOfVirtualDataBase(kBXViewOfWindow);
        view.InsertDataSheet(a, 1);
        view.InsertDataSheet(b, 1);
        view.BuildTheVariableList();
        for (long r = 0; r < 10; ++r) {
            EXPECT_EQ(view.SetValue(r, 1, r % 2 ? 2.5 : 1.25), 1);
            EXPECT_EQ(view.SetTextValue(r, 2, r % 3 ? "odd" : "even"), 1);
        }
        a->GetVariableDescription(1L)->SetNumericFormat(0, 2);
        b->GetVariableDescription(1L)->SetNumericFormat(0, 2);
        EXPECT_EQ(view.SetValue(8, 0, UNDEFINED_VALUE), 1);
        ClearActiveFlag(view.GetObject(3));
    }
    using Set = std::unique_ptr<DefinedDataArrays, std::function<void(DefinedDataArrays*)>>;
    // What an analysis asks for: the split lent when the view keeps it.
    Set Split()
    {
        int lent = 0;
        DefinedDataArrays* set =
            second >= 0 ? view.BuildDefinedDFPArraysSplitByVariablesPackedToRead(response[0], group, second, &lent)
                        : view.BuildDefinedDFPArraysSplitByVariablePackedToRead(response, 1, group, -1, &lent);
        return Set(set, [this, lent](DefinedDataArrays* d) {
            if (lent)
                view.ReturnALentArrayBuild(d);
            else
                delete d;
        });
    }
    // The same split made afresh (the plain form is never kept).
    std::string FreshContents();
};

// Everything an analysis reads of a packed split.
std::string SplitContents(DefinedDataArrays* set)
{
    if (!set) return "none";
    std::string s;
    const long n = set->GetNumberOfDefinedObjects(), m = set->GetNumberOfDefinedVariables();
    char** categories = set->GetPointerToCatNameList();
    s += std::to_string(set->GetNumberOfCategories()) + " categories\n";
    for (long g = 0; g < set->GetNumberOfPseudoVariables(); ++g)
        s += std::string(set->GetPseudoVariableNames()[g] ? set->GetPseudoVariableNames()[g] : "-") + " group\n";
    // Cell v is of the category v modulo their count (of a group's cells, by two groupings).
    const long k = set->GetNumberOfCategories();
    for (long v = 0; v < m; ++v) {
        const char* category = categories && k > 0 ? categories[v % k] : nullptr;
        s += std::string(category ? category : "-") + " " + set->GetDefinedVariableNames()[v] + ":";
        for (long j = 0; j < n; ++j) s += " " + std::to_string(set->GetDefinedDFPArrays()[v][j]);
        s += " [" + std::to_string(set->GetActualMinValues()[v]) + " " + std::to_string(set->GetActualMaxValues()[v]) + "]\n";
    }
    return s;
}

std::string SplitView::FreshContents()
{
    std::unique_ptr<DefinedDataArrays> set(
        second >= 0 ? view.BuildDefinedDFPArraysSplitByVariables(response[0], group, second, -1, true)
                    : view.BuildDefinedDFPArraysSplitByVariablePacked(response, 1, group, -1));
    return SplitContents(set.get());
}

std::vector<uint16_t> SplitRowFlags(BXVirtualDataBase& view)
{
    std::vector<uint16_t> flags;
    for (long r = 0; r < view.GetTheNumberOfObjects(); ++r) flags.push_back(GetObjectFlags(view.GetObject(r)));
    return flags;
}

const char* const kSplitFilter = "Kept splits Y above 2";

FilterCriterium* TheSplitFilterOn(BXVirtualDataBase& view)
{
    if (TheApplicationFilters()->GetIndexOfFilterCriteriumnList(kSplitFilter) < 0) {
        EXPECT_EQ(TheApplicationFilters()->CreateNewFilterCriteriumList(kSplitFilter), 1);
        auto* criterion = new FilterCriterium();
        criterion->DefineCriteriumAsVariable("Y", 1);
        criterion->SetFilterAction(3);
        criterion->SetFilterActive(1);
        EXPECT_EQ(TheApplicationFilters()->InsertNewFilterCriteriumInListr(
                      criterion, TheApplicationFilters()->GetIndexOfFilterCriteriumnList(kSplitFilter)),
                  1);
    }
    SearchableBxNamedObjectList* list = TheApplicationFilters()->GetPointerToFilterCriteriumnList(
        TheApplicationFilters()->GetIndexOfFilterCriteriumnList(kSplitFilter));
    auto* criterion = static_cast<FilterCriterium*>(list->GetPointerToDataAbsolutePos(0));
    criterion->SetDFPValue(2);
    view.SetVirtualDatabaseFilterState(1, kSplitFilter);
    return criterion;
}

struct SplitWrite {
    const char* what;
    std::function<void(SplitView&)> before;   // set-up before the first split
    std::function<void(SplitView&)> write;
    std::function<void(SplitView&)> after;    // puts back what is not the view's own
};

} // namespace

TEST(KeptSplitBuilds, EveryKindOfWriteMakesTheNextSplitAFreshOne)
{
    // The split by two groupings reads T as its second grouping already.
    auto byText = [](SplitView& f) {
        if (f.second < 0) f.group = 2;
    };
    const std::vector<SplitWrite> writes = {
        {"a response typed", nullptr, [](SplitView& f) { EXPECT_EQ(f.view.SetValue(0, 0, 42.0), 1); }, nullptr},
        {"a row's group typed", nullptr, [](SplitView& f) { EXPECT_EQ(f.view.SetValue(6, 1, 1.25), 1); }, nullptr},
        {"a grouping text typed", byText, [](SplitView& f) { EXPECT_EQ(f.view.SetTextValue(5, 2, "new"), 1); }, nullptr},
        {"a paste", nullptr,
         [](SplitView& f) {
             double values[3] = {7, 8, 9};
             EXPECT_EQ(f.b->SetVector(1, "Y", values, 3), 1);
         },
         nullptr},
        {"a formula run into the response", nullptr,
         [](SplitView& f) {
             formulatest::Compiled c;
             formulatest::Compile(f.view, "Y*2+1", &c);
             ASSERT_NE(c.program, nullptr) << c.message;
             long failed = 0;
             f.view.ExcuteOpcodeOnVirtualDatabase(c.program, 0, &failed);
         },
         nullptr},
        {"a row deleted", nullptr, [](SplitView& f) { EXPECT_EQ(f.view.DeleteObject(2), 1); }, nullptr},
        {"rows inserted", nullptr,
         [](SplitView& f) {
             char name[] = "new";
             EXPECT_EQ(f.view.InsertNewRows(1, name, 2), 1);
         },
         nullptr},
        {"a deletion undone", [](SplitView& f) { EXPECT_EQ(f.a->DeleteObjectRowRuns({{1, 2}}), 1); },
         [](SplitView& f) {
             char n1[] = "A1", n2[] = "A2";
             char* names[2] = {n1, n2};
             const double y[2] = {1, 2}, g[2] = {2.5, 2.5};
             EXPECT_EQ(f.a->InsertObjectRowRuns({{1, 2}}, names, nullptr, {{y, nullptr}, {g, nullptr}, {}}), 1);
         },
         nullptr},
        {"the filter switched on", nullptr, [](SplitView& f) { TheSplitFilterOn(f.view); }, nullptr},
        {"a filter criterion changed", [](SplitView& f) { TheSplitFilterOn(f.view); },
         [](SplitView& f) { TheSplitFilterOn(f.view)->SetDFPValue(3); }, nullptr},
        {"a row out of the zoomed subset", nullptr,
         [](SplitView& f) { ClearBelongsToZoomedSubsetBitOn(f.view.GetObject(6)); }, nullptr},
        {"the zoom switched off", [](SplitView& f) { ClearBelongsToZoomedSubsetBitOn(f.view.GetObject(6)); },
         [](SplitView& f) { f.view.IgnoreXZoom(1); }, nullptr},
        {"a row's activity written into its record", nullptr,
         [](SplitView& f) { ClearObjectBits(f.view.GetObject(1), kObjectActiveBit); }, nullptr},
        {"a dropped row selected", nullptr, [](SplitView& f) { SetObjectBits(f.view.GetObject(3), kObjectSelectedBit); },
         nullptr},
        // The category texts of numbers: the grouping's decimals and the user's separators.
        {"the grouping's decimals changed", nullptr,
         [](SplitView& f) {
             f.a->GetVariableDescription(1L)->SetNumericFormat(0, 1);
             f.b->GetVariableDescription(1L)->SetNumericFormat(0, 1);
         },
         nullptr},
        {"the decimal separator changed", nullptr,
         [](SplitView&) { TheApplicationNumberFormat()->SetNewDecimalcharAndThousandToken(',', '.'); },
         [](SplitView&) { TheApplicationNumberFormat()->SetNewDecimalcharAndThousandToken('.', ','); }},
        {"a worksheet left out of the view",
         [](SplitView& f) {
             f.view.SetTheKindOfVirtualDataBase(kBXViewOfUser);
             f.a->SetSheetSelection(1);
             f.b->SetSheetSelection(1);
         },
         [](SplitView& f) { f.b->SetSheetSelection(0); }, nullptr},
    };
    for (const bool twoWay : {false, true})
    for (const SplitWrite& w : writes) {
        SCOPED_TRACE(w.what);
        SCOPED_TRACE(twoWay ? "by G and T" : "by one grouping");
        SplitView f;
        if (twoWay) f.second = 2;
        if (w.before) w.before(f);
        const std::string original = SplitContents(f.Split().get());
        ASSERT_NE(original, "none");
        f.Split();   // asked again: kept from now on
        const uint64_t reused = TheNumberOfReusedArrayBuilds() + 1;
        EXPECT_EQ(SplitContents(f.Split().get()), original);
        ASSERT_EQ(TheNumberOfReusedArrayBuilds(), reused) << "the split was not kept";
        w.write(f);
        auto next = f.Split();
        EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused) << "the kept split was lent after the write";
        const std::string written = SplitContents(next.get());
        next.reset();
        EXPECT_EQ(written, f.FreshContents());
        // With nothing written since, the new split is kept and lent again as it stands.
        auto again = f.Split();
        EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused + 1);
        EXPECT_EQ(SplitContents(again.get()), written);
        again.reset();
        if (w.after) w.after(f);
    }
}

TEST(KeptSplitBuilds, ALentSplitLeavesTheRowsAsAFreshSplitDoesAndIsNotCopied)
{
    SplitView f;
    // A drawing's marks of points beyond its axes: a split reads none and clears none.
    SetBelongsToOutOfValueRangeBitOn(f.view.GetObject(0));
    SetBelongsToOutOfValueRangeBitOn(f.view.GetObject(7));
    f.Split();
    auto kept = f.Split();
    const std::vector<uint16_t> flags = SplitRowFlags(f.view);
    f.view.BuildTheVariableList();   // the merged list made again: same names, new texts
    const uint64_t reused = TheNumberOfReusedArrayBuilds();
    auto again = f.Split();
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused + 1);
    EXPECT_EQ(again.get(), kept.get()) << "the kept split was copied";
    EXPECT_EQ(SplitRowFlags(f.view), flags);
    for (long v = 0; v < again->GetNumberOfDefinedVariables(); ++v)
        EXPECT_EQ(again->GetDefinedVariableNames()[v], f.view.GetPointerToVariableName(0));
    EXPECT_EQ(SplitContents(again.get()), f.FreshContents());
    EXPECT_EQ(SplitRowFlags(f.view), flags);
    EXPECT_NE(GetObjectFlags(f.view.GetObject(7)) & kObjectOutOfValueRangeBit, 0);
}

TEST(KeptSplitBuilds, SplitsThatReadMoreThanTheStampsFollowAreNeverKept)
{
    SplitView f;
    const uint64_t reused = TheNumberOfReusedArrayBuilds();
    auto thrice = [&f] {
        for (int i = 0; i < 3; ++i) EXPECT_NE(SplitContents(f.Split().get()), "none");
    };
    // A response or a grouping converted by the unit preferences, a grouping by dates.
    f.a->GetVariableDescription(0L)->SetVariableUnit(1, 1, 1.0);
    thrice();
    f.a->GetVariableDescription(0L)->SetVariableUnit(0, 0, 1.0);
    f.b->GetVariableDescription(1L)->SetVariableUnit(1, 1, 1.0);
    thrice();
    f.b->GetVariableDescription(1L)->SetVariableUnit(0, 0, 1.0);
    f.a->GetVariableDescription(1L)->SetVariableType(kBXDate, kBXSubNumbers);
    f.b->GetVariableDescription(1L)->SetVariableType(kBXDate, kBXSubNumbers);
    f.view.BuildTheVariableList();
    thrice();
    EXPECT_EQ(TheNumberOfReusedArrayBuilds(), reused);
}
