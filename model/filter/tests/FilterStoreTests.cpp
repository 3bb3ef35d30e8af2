// The filter run over a view (AND and OR rules), the description of active criteria, the
// regions block of viewer files, and the list clean-ups.
#include "model/filter/FilterStore.h"

#include "app/application/ApplicationFilters.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/blockfile/tests/BlockFileTestSupport.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/filter/FilterCriteria.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "numerics/polygon/PlainPolygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include "tests/support/Undefined.h"

namespace {


// These tests run filter criteria over small in-memory views and compare the filtered-out flag of
// the rows with expected vectors. A test fills a store with a named criterium list, adds criteria
// built from a compact table, executes the list on a view by name, then reads the flags back from
// the view's records. Further tests check the text descriptions of criteria, the clean-up after a
// region is removed, and the writing and reading of regions through a block file. Regions are
// squares with corners at (lo, lo) and (hi, hi), so expected results can be worked out by hand.
PlainPolygon* Box(double lo, double hi)
{
    return new PlainPolygon(new double[4]{lo, hi, hi, lo}, new double[4]{lo, lo, hi, hi}, 4);
}

// Rows: (X, Y, T) = (1, 1, "abc"), (5, 5, "xyz"), (undefined, 2, "ABC"), (NaN, 3, "").
struct FilterView {
    BXVirtualDataBase view;
    // The order matters: rows are appended first, then columns, then values, which are set by
    // column name. The variable list is built last, once the sheet with its three columns is in
    // the view.
    FilterView()
    {
        int ok = 0;
        auto* sheet = new BXDataSheet("S", &ok);
        for (int r = 0; r < 4; ++r) sheet->AppendNewObjectRow(("o" + std::to_string(r)).c_str());
        const char* names[3] = {"X", "Y", "T"};
        for (long j = 0; j < 3; ++j) {
            BXSubVariableType sub = j == 2 ? kBXSubText : kBXSubNumbers;
            sheet->InsertNewVariableColumn(names[j], j, sub);
            sheet->GetVariableDescription(j)->SetVariableType(
                GetVariableMainTypeFromPositionInMenuList(j == 2 ? kMenuText : 1), sub);
        }
        // U is the undefined value and NAN a separate case: the filter drops the row with U under
        // every active X test here, while NaN passes some of them. The two rows must therefore
        // stay distinct.
        const double xs[4] = {1, 5, U, NAN}, ys[4] = {1, 5, 2, 3};
        const char* ts[4] = {"abc", "xyz", "ABC", ""};
        for (int r = 0; r < 4; ++r) {
            sheet->SetValue((long)r, "X", xs[r]);
            sheet->SetValue((long)r, "Y", ys[r]);
            sheet->SetValue(r, "T", ts[r]);
        }
        view.SetTheKindOfVirtualDataBase(kBXViewOfWindow);
        view.InsertDataSheet(sheet, 1);
        view.BuildTheVariableList();
    }
    // One entry per record in view order, 1 where the row is filtered out and 0 where it is kept.
    // Only the pointer array is freed here, since the records themselves still belong to the
    // view's data.
    std::vector<int> Flags()
    {
        long n = 0;
        ObjectParameters** records = view.CreateListOfPointersToObjectParameters(&n);
        std::vector<int> out;
        for (long i = 0; i < n; ++i) out.push_back(IsFilteredOutBitOn(records[i]));
        delete[] records;
        return out;
    }
};

// Filled by position, so the field order is part of every table below. For example {"X", 1, 3, 2,
// nullptr, 1} is an active number criterion on X with action 3 and value 2, which keeps 5 and
// drops 1.
struct Spec {
    const char* variable;   // null: the region criterion
    int kind;               // 1 number, 0 text
    int action;
    double number;
    const char* text;
    int active;
};

// The region is used only when the spec names no variable, so callers may pass null for variable
// criteria. The result is a raw pointer that the caller goes on to put in a store's list.
FilterCriterium* Make(const Spec& s, RegionForFilter* region)
{
    auto* c = new FilterCriterium();
    if (s.variable) {
        c->DefineCriteriumAsVariable(s.variable, s.kind);
        if (s.kind == 1) c->SetDFPValue(s.number);
        else c->SetTextValue(s.text);
    } else {
        c->DefineCriteriumAsregion(region);
    }
    c->SetFilterAction(s.action);
    c->SetFilterActive((uint8_t)s.active);
    return c;
}

std::unique_ptr<FilterStore> NewStore()
{
    int ok = 0;
    auto store = std::make_unique<FilterStore>(&ok);
    // EXPECT is used because the fatal ASSERT macros can't stand in a function that returns a
    // value.
    EXPECT_EQ(ok, 1);
    return store;
}

} // namespace

TEST(FilterStore, AndOrTable)
{
    struct Case {
        const char* what;
        // Active AND criteria must all hold, and if there are OR criteria at least one of them
        // must hold too. With X under action 5 against 0 and T under OR equal to "xyz", row 0
        // passes the first but has "abc", so it is dropped; row 1 passes both and is the only one
        // kept.
        std::vector<Spec> criteria;
        // True ties the region to P and Q, which the view lacks. That drops every row, whereas a
        // variable criterion on a missing name is ignored and drops none.
        bool regionOnMissingVariables;
        // One flag per row, 1 for filtered out. Rows 2 and 3 carry the edge cases: NaN passes AND
        // greater than 2 but fails OR greater than 100. For the box from 0 to 3, row 0 at (1, 1)
        // is inside and row 1 at (5, 5) outside; undefined X fails both includes and excludes,
        // while NaN fails includes and passes excludes.
        std::vector<int> filtered;
    } cases[] = {
        {"AND greater", {{"X", 1, 3, 2, nullptr, 1}}, false, {1, 0, 1, 0}},
        {"AND equal, NaN fails", {{"X", 1, 1, 1, nullptr, 1}}, false, {0, 1, 1, 1}},
        {"NaN passes the AND tests 2 to 6", {{"X", 1, 2, 1, nullptr, 1}, {"X", 1, 6, 100, nullptr, 1}}, false,
         {1, 0, 1, 0}},
        {"only OR", {{"X", 1, 7, 1, nullptr, 1}, {"X", 1, 7, 5, nullptr, 1}}, false, {0, 0, 1, 1}},
        {"OR not equal holds for NaN", {{"X", 1, 8, 1, nullptr, 1}}, false, {1, 0, 1, 0}},
        {"OR that never holds", {{"X", 1, 9, 100, nullptr, 1}}, false, {1, 1, 1, 1}},
        {"text case-insensitive", {{"T", 0, 1, 0, "ABC", 1}}, false, {0, 1, 0, 1}},
        {"text ordering", {{"T", 0, 3, 0, "b", 1}}, false, {1, 0, 1, 1}},
        {"AND and OR together", {{"X", 1, 5, 0, nullptr, 1}, {"T", 0, 7, 0, "xyz", 1}}, false, {1, 0, 1, 1}},
        {"inactive ignored", {{"X", 1, 3, 2, nullptr, 0}}, false, {0, 0, 0, 0}},
        {"missing variable ignored", {{"Missing", 1, 3, 2, nullptr, 1}}, false, {0, 0, 0, 0}},
        {"region includes", {{nullptr, 0, kFilterIncludes, 0, nullptr, 1}}, false, {0, 1, 1, 1}},
        {"region excludes", {{nullptr, 0, kFilterExcludes, 0, nullptr, 1}}, false, {1, 0, 1, 0}},
        {"region OR excludes", {{nullptr, 0, kFilterOrExcludes, 0, nullptr, 1}}, false, {1, 0, 1, 0}},
        {"region on missing variables", {{nullptr, 0, kFilterIncludes, 0, nullptr, 1}}, true, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        // A new view and store for each case, so neither flags nor criteria carry over from the
        // case before.
        FilterView v;
        auto store = NewStore();
        int ok = 0;
        auto* region = new RegionForFilter("Box", Box(0, 3), c.regionOnMissingVariables ? "P" : "X",
                                           c.regionOnMissingVariables ? "Q" : "Y", nullptr, &ok);
        ASSERT_EQ(store->InsertNewRegionForFilter(region), 1);
        ASSERT_EQ(store->CreateNewFilterCriteriumList("F"), 1);
        // Index 0 is the list "F" just created, the only one in this store. The region is passed
        // for every spec, but variable criteria ignore it.
        for (const Spec& s : c.criteria) ASSERT_EQ(store->InsertNewFilterCriteriumInListr(Make(s, region), 0), 1);
        store->ExecuteTheViewerFilter(1, &v.view, "f");   // names are looked up ignoring case
        EXPECT_EQ(v.Flags(), c.filtered) << c.what;
    }
}

// A view of three worksheets, each row judged by its own worksheet's columns: the middle one
// has no X column (its rows read X as undefined) and the last no T column (no text).
TEST(FilterStore, EachRowIsJudgedByItsOwnWorksheetsColumns)
{
    struct Column {
        const char* name;
        std::vector<double> numbers;   // empty: a text column
        std::vector<const char*> texts;
    };
    // Builds a sheet with the given columns only, so that sheets in one view can differ. A column
    // with no numbers is taken as text, and each column must supply at least as many entries as
    // there are rows.
    auto sheetOf = [](const char* name, int rows, const std::vector<Column>& columns) {
        int ok = 0;
        auto* sheet = new BXDataSheet(name, &ok);
        for (int r = 0; r < rows; ++r) sheet->AppendNewObjectRow(("o" + std::to_string(r)).c_str());
        for (long j = 0; j < static_cast<long>(columns.size()); ++j) {
            const bool text = columns[j].numbers.empty();
            const BXSubVariableType sub = text ? kBXSubText : kBXSubNumbers;
            sheet->InsertNewVariableColumn(columns[j].name, j, sub);
            sheet->GetVariableDescription(j)->SetVariableType(
                GetVariableMainTypeFromPositionInMenuList(text ? kMenuText : 1), sub);
            for (int r = 0; r < rows; ++r) {
                if (text) sheet->SetValue(r, columns[j].name, columns[j].texts[r]);
                else sheet->SetValue((long)r, columns[j].name, columns[j].numbers[r]);
            }
        }
        return sheet;
    };
    struct Case {
        const char* what;
        Spec criterion;
        // Seven flags: three rows of A, two of B, two of C. For X greater than 4, A gives 1, 0, 0
        // from 1, 5, 9; B has no X, so both rows are dropped; C keeps 7 and drops the undefined
        // value. Unlike a variable found in no sheet, one missing from a single sheet still counts
        // against that sheet's rows.
        std::vector<int> filtered;
    } cases[] = {
        {"X greater than 4", {"X", 1, 3, 4, nullptr, 1}, {1, 0, 0, 1, 1, 0, 1}},
        {"T equal to b", {"T", 0, 1, 0, "b", 1}, {1, 0, 1, 0, 1, 1, 1}},
        {"X or-equal to 7", {"X", 1, 7, 7, nullptr, 1}, {1, 1, 1, 1, 1, 0, 1}},
    };
    for (const Case& c : cases) {
        BXVirtualDataBase view;
        view.SetTheKindOfVirtualDataBase(kBXViewOfWindow);
        view.InsertDataSheet(sheetOf("A", 3, {{"X", {1, 5, 9}, {}}, {"T", {}, {"a", "b", "c"}}}), 1);
        view.InsertDataSheet(sheetOf("B", 2, {{"T", {}, {"B", "z"}}}), 1);
        view.InsertDataSheet(sheetOf("C", 2, {{"X", {7, U}, {}}}), 1);
        // Built after all three sheets are in, so that it covers X and T although neither is in
        // every sheet.
        view.BuildTheVariableList();
        auto store = NewStore();
        ASSERT_EQ(store->CreateNewFilterCriteriumList("F"), 1);
        ASSERT_EQ(store->InsertNewFilterCriteriumInListr(Make(c.criterion, nullptr), 0), 1);
        store->ExecuteTheViewerFilter(1, &view, "F");
        long n = 0;
        ObjectParameters** records = view.CreateListOfPointersToObjectParameters(&n);
        std::vector<int> flags;
        for (long i = 0; i < n; ++i) flags.push_back(IsFilteredOutBitOn(records[i]));
        delete[] records;
        EXPECT_EQ(flags, c.filtered) << c.what;
    }
}

TEST(FilterStore, SwitchedOffUnknownOrEmptyListClearsEveryFlag)
{
    FilterView v;
    auto store = NewStore();
    store->CreateNewFilterCriteriumList("F");
    store->CreateNewFilterCriteriumList("Empty");
    store->InsertNewFilterCriteriumInListr(Make({"X", 1, 3, 2, nullptr, 1}, nullptr), 0);
    const std::vector<int> none = {0, 0, 0, 0}, some = {1, 0, 1, 0};
    struct Case {
        int on;
        const char* name;
    } cases[] = {{0, "F"}, {1, "Nothing"}, {1, "Empty"}};
    for (const Case& c : cases) {
        // The flags are first set by a working filter and checked. Without this, the zeros
        // expected below could simply be those of a view that was never filtered.
        store->ExecuteTheViewerFilter(1, &v.view, "F");
        ASSERT_EQ(v.Flags(), some);
        store->ExecuteTheViewerFilter(c.on, &v.view, c.name);
        EXPECT_EQ(v.Flags(), none) << c.name;
    }
    // Index 5 is past the two lists this store holds, and the criterion is null as well; the call
    // must report 0.
    EXPECT_EQ(store->InsertNewFilterCriteriumInListr(nullptr, 5), 0);
}

// A view holds the name of the filter it applies in a field of its own; a name made longer
// than that field once found no filter there, and every row passed.
TEST(FilterStore, AFilterWithALongNameStillFiltersTheViewThatAppliesIt)
{
    // The two-byte character takes bytes 127 and 128, so a cut at 127 bytes would keep half of it.
    // The store must drop it whole, which leaves the 126 letters before it.
    const std::string cutInsideACharacter = std::string(126, 'a') + "\xC3\xA9" + "tail";
    struct Case {
        std::string name;
        std::string kept;
        // Names reach the store by creation or by renaming, and both ways must shorten them alike.
        bool renamed;
    } cases[] = {
        {std::string(300, 'F'), std::string(127, 'F'), false},
        {std::string(300, 'R'), std::string(127, 'R'), true},
        {cutInsideACharacter, std::string(126, 'a'), false},
        {std::string(127, 'E'), std::string(127, 'E'), false},
    };
    for (const Case& c : cases) {
        FilterView v;
        auto store = NewStore();
        ASSERT_EQ(store->CreateNewFilterCriteriumList(c.renamed ? "Short" : c.name.c_str()), 1);
        if (c.renamed) ASSERT_EQ(store->ChangeNameOfFilterCriteriumList(0, c.name.c_str()), 1);
        ASSERT_EQ(store->InsertNewFilterCriteriumInListr(Make({"X", 1, 3, 2, nullptr, 1}, nullptr), 0), 1);
        EXPECT_EQ(store->GetPointerTonNameOfFilterCriteriumList(0), c.kept);
        // The editor and the charts give the view the filter's name as the store holds it.
        v.view.SetVirtualDatabaseFilterState(1, store->GetPointerTonNameOfFilterCriteriumList(0));
        // The name is read back from the view's own field, so the filter is found only if the
        // stored name came through that field unchanged.
        store->ExecuteTheViewerFilter(1, &v.view, v.view.GetFilterName());
        EXPECT_EQ(v.Flags(), (std::vector<int>{1, 0, 1, 0})) << c.kept;
    }
}

TEST(FilterStore, DescriptionOfActiveCriteria)
{
    // The expected number text below comes from the application's number format, so the
    // application object must exist first.
    ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    FilterView v;
    auto store = NewStore();
    int ok = 0;
    auto* region = new RegionForFilter("Box", Box(0, 3), "X", "Y", nullptr, &ok);
    store->InsertNewRegionForFilter(region);
    store->CreateNewFilterCriteriumList("F");
    // Long enough to show that the description isn't cut to a small fixed length.
    const std::string longText(3000, 'q');
    const Spec specs[] = {{nullptr, 0, kFilterOrIncludes, 0, nullptr, 1}, {"X", 1, 3, 2.5, nullptr, 1},
                          {"T", 0, 7, 0, "abc", 1},                       {"X", 1, 1, 9, nullptr, 0},
                          {"Missing", 1, 1, 1, nullptr, 1},               {"T", 0, 2, 0, longText.c_str(), 1}};
    // Six criteria go in and five come out: the inactive test on X is left out, while the active
    // one on a missing variable is still listed, by name alone. The order of insertion is kept.
    for (const Spec& s : specs) store->InsertNewFilterCriteriumInListr(Make(s, region), 0);
    // Starts at -1 so that the counts checked below must have been written by the call.
    long count = -1;
    char** texts = store->CreateListOfAllTheActiveFilterCriteria(&v.view, "F", &count);
    ASSERT_NE(texts, nullptr);
    ASSERT_EQ(count, 5);
    char number[256];
    // Formatted the same way as the application does it, so the test doesn't fix how 2.5 is
    // written.
    TheApplicationNumberFormat()->realtostr(number, sizeof number, 2.5);
    const std::string expected[5] = {
        "FilterCriterium: Box Type: Region X variable: X Y variable: Y Test: Or Includes",
        std::string("FilterCriterium: X Type: Variable Test: Value > ") + number,
        "FilterCriterium: T Type: Variable Test: Or Value == abc",
        "FilterCriterium: Missing",
        "FilterCriterium: T Type: Variable Test: Value != " + longText,
    };
    for (long i = 0; i < count; ++i) {
        EXPECT_EQ(texts[i], expected[i]);
        // The caller owns both the strings and the array that holds them, and frees each with
        // delete[].
        delete[] texts[i];
    }
    delete[] texts;
    EXPECT_EQ(store->CreateListOfAllTheActiveFilterCriteria(&v.view, "Unknown", &count), nullptr);
    EXPECT_EQ(count, 0);
    // The application object forwards to its own store.
    EXPECT_EQ(TheApplicationFilters()->GetNumberOfFilterCriteriaLists(), 0);
    EXPECT_EQ(TheApplicationFilters()->CreateNewFilterCriteriumList("G"), 1);
    EXPECT_EQ(TheApplicationFilters()->GetIndexOfFilterCriteriumnList("g"), 0);
    EXPECT_NE(TheApplicationFilters()->GetPointerToGlobalPlotObjectList(), nullptr);
    EXPECT_EQ(TheApplicationFilters()->GetPointerToGlobalPlotObjectList()->Howmany(), 0);
    // List "G" was added to the application's own store. Disposing of the application and making
    // it again avoids leaving that list behind for whatever runs next.
    DisposeTheHeadlessApplicationObject();
    ASSERT_TRUE(CreateTheHeadlessApplicationObject());
}

TEST(FilterStore, ResolveNamesAndCleanUps)
{
    auto store = NewStore();
    int ok = 0;
    auto* first = new RegionForFilter("Lake", Box(0, 1), "X", "Y", nullptr, &ok);
    auto* second = new RegionForFilter("Lake", Box(0, 2), "X", "Y", nullptr, &ok);
    store->InsertNewRegionForFilter(first);
    store->InsertNewRegionForFilter(second);
    // With two regions of the same name, the first in the list wins. The lookup is case-sensitive,
    // unlike that of filter lists, where "g" finds "G".
    EXPECT_EQ(store->ResolveRegionNameToPointer("Lake"), first);
    EXPECT_EQ(store->ResolveRegionNameToPointer("lake"), nullptr);
    // The region list labels its entries by number, not by region name: the second one inserted is
    // "2".
    EXPECT_STREQ(store->GetPointerToRegionList()->GetPointerToTextAbsolutePos(1), "2");

    store->CreateNewFilterCriteriumList("A");
    store->InsertNewFilterCriteriumInListr(Make({nullptr, 0, 13, 0, nullptr, 1}, first), 0);
    store->InsertNewFilterCriteriumInListr(Make({"X", 1, 3, 2, nullptr, 1}, nullptr), 0);
    store->InsertNewFilterCriteriumInListr(Make({nullptr, 0, 13, 0, nullptr, 1}, second), 0);
    // The first region leaves the list: its criterion goes, the others keep their names.
    store->GetPointerToRegionList()->DeleteObjectAbsolutePos(0);
    // Deleted only after it has left the list, and before the clean-up runs. The first criterion
    // still holds the old address at that point, so the clean-up has to compare pointers with the
    // list and must not read the region.
    delete first;
    store->EnsureAllRegionsPointedToInConditionsArePresentDeleteIfNot();
    SearchableBxNamedObjectList* list = store->GetPointerToFilterCriteriumnList(0L);
    // Criteria were numbered "1", "2", "3" on insertion. "1" goes with its region; "2" tests a
    // variable and needs no region; "3" points to the second region, which is still listed. The
    // labels aren't renumbered to close the gap.
    ASSERT_EQ(list->Howmany(), 2);
    EXPECT_STREQ(list->GetPointerToTextAbsolutePos(0), "2");
    EXPECT_STREQ(list->GetPointerToTextAbsolutePos(1), "3");

    EXPECT_EQ(store->ChangeNameOfFilterCriteriumList(0, "Renamed"), 1);
    EXPECT_STREQ(store->GetPointerTonNameOfFilterCriteriumList(0), "Renamed");
    // The caller deletes the criteria before the list goes.
    for (int32_t i = 0; i < list->Howmany(); ++i) delete static_cast<FilterCriterium*>(list->GetPointerToDataAbsolutePos(i));
    store->DeleteFilterCriteriumnListAnyDataHasBeenDeletedAndIsInvalidPointers(0);
    EXPECT_EQ(store->GetNumberOfFilterCriteriaLists(), 0);
    store->DeleteFilterCriteriumnListAnyDataHasBeenDeletedAndIsInvalidPointers(3);   // no such list
}

class RegionsBlock : public blockfile_test::BlockFileTest {};

TEST_F(RegionsBlock, ReadingAddsOnlyRegionsNotHeld)
{
    int ok = 0;
    auto source = NewStore();
    // The variable names are in lower case while the list below has "X" and "Y"; the region is
    // saved all the same, so names are matched ignoring case.
    source->InsertNewRegionForFilter(new RegionForFilter("New", Box(0, 5), "x", "y", nullptr, &ok));
    source->InsertNewRegionForFilter(new RegionForFilter("Held", Box(0, 1), "X", "Y", nullptr, &ok));
    // "Depth" isn't in the list of names, so this region is left out of the block; having one of
    // its two variables present isn't enough.
    source->InsertNewRegionForFilter(new RegionForFilter("Elsewhere", Box(0, 1), "X", "Depth", nullptr, &ok));
    // A region without a polygon, which is left out although both its variables are present.
    source->InsertNewRegionForFilter(new RegionForFilter("Bare", nullptr, "X", "Y", nullptr, &ok));
    SearchableBxNamedObjectList names;
    names.Insert("X", &ok);
    names.Insert("Y", &ok);
    {
        auto w = Writer("view");
        EXPECT_EQ(source->SaveRegionsIfVariablesPresentInThisList(w.get(), &names), 1);
        EXPECT_EQ(w->Close(), 1);
    }
    auto target = NewStore();
    // Same square and variables as "Held" under another name. Reading treats the two as identical,
    // so the name plays no part in the comparison.
    target->InsertNewRegionForFilter(new RegionForFilter("Mine", Box(0, 1), "X", "Y", nullptr, &ok));
    // The block holds a new region, then one identical to a held one: only the first is added.
    for (int pass = 0; pass < 2; ++pass) {
        auto r = Reader("view");
        EXPECT_EQ(target->ReadRegionsAndStoreNew(r.get()), 1);
        ASSERT_EQ(target->GetPointerToRegionList()->Howmany(), 2) << pass;
    }
    EXPECT_NE(target->ResolveRegionNameToPointer("New"), nullptr);
    // The region "Held" was recognised as "Mine", which keeps its own name, so the name from the
    // file isn't found.
    EXPECT_EQ(target->ResolveRegionNameToPointer("Held"), nullptr);

    // A block cut inside a region fails; what was read before stays.
    const blockfile_test::Bytes whole = blockfile_test::ReadWholeFile(PathOf("view"));
    blockfile_test::WriteWholeFile(PathOf("cut"), blockfile_test::Bytes(whole.begin(), whole.begin() + (long)whole.size() / 2));
    auto h = Handler("cut");
    // Opening the shortened file may itself fail, in which case there is nothing to read. Either
    // way the check after it requires that the target still has its two regions.
    if (h->Open(kBxFileRead)) {
        EXPECT_EQ(target->ReadRegionsAndStoreNew(h.get()), 0);
    }
    EXPECT_EQ(target->GetPointerToRegionList()->Howmany(), 2);
}
