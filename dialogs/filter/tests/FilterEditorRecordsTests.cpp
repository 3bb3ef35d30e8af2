// The filter editor's rules over a plain filter store: the Test column's actions and
// menus, the criteria that variables and regions give, new and renamed filters, deleting
// regions, criteria and filters, and the variables list's type-ahead.
#include "dialogs/filter/FilterEditorRecords.h"

#include "app/window/testing/RecordingWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "model/worksheet/VariableDescription.h"
#include "numerics/polygon/PlainPolygon.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace filter_editor;

struct Store {
    int ok = 0;
    FilterStore store{&ok};
    long AddRegion(const char* name)
    {
        auto* polygon = new PlainPolygon(new double[4]{0, 1, 1, 0}, new double[4]{0, 0, 1, 1}, 4);
        int made = 0;
        store.InsertNewRegionForFilter(new RegionForFilter(name, polygon, "X", "Y", nullptr, &made));
        return store.GetPointerToRegionList()->Howmany() - 1;
    }
    long Count(long filter) { return store.GetPointerToFilterCriteriumnList(filter)->Howmany(); }
    std::string Name(long filter) { return store.GetPointerTonNameOfFilterCriteriumList(filter); }
};

// A parent whose active chart (7) subscribes to a filter by name.
struct ChartParent : RecordingWindow {
    std::string subscribed;
    long GetActiveChartPos() override { return 7; }
    int GetNameOfFilterSubscribedByLiveChart(long chart, char* name) override
    {
        std::strcpy(name, chart == 7 ? subscribed.c_str() : "");
        return 1;
    }
    int SetNameOfFilterSubscribedByLiveChart(long chart, char* name) override
    {
        if (chart == 7) subscribed = name;
        return 1;
    }
};

TEST(FilterEditorRecordsTest, TestColumnTextsAndMenusFollowTheCriterionType)
{
    struct Case {
        int type, item, action;
        const char* text;
    } cases[] = {
        {kCriteriumVariable, 1, 1, "  =="},   {kCriteriumVariable, 6, 6, "  <="},
        {kCriteriumVariable, 7, 7, "  Or =="}, {kCriteriumVariable, 12, 12, "  Or <="},
        {kCriteriumRegion, 1, 13, "Includes"}, {kCriteriumRegion, 3, 15, "Or Includes"},
        {kCriteriumRegion, 4, 16, "Or Excludes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        EXPECT_EQ(ActionFromMenuItem(c.type, c.item), c.action);
        EXPECT_EQ(MenuItemOfAction(c.type, c.action), c.item);
        EXPECT_STREQ(ActionText(c.action), c.text);
    }
    // Each menu offers only its own tests: a region criterion has four, a variable twelve.
    EXPECT_EQ(ActionFromMenuItem(kCriteriumRegion, 5), 0);
    EXPECT_EQ(ActionFromMenuItem(kCriteriumVariable, 13), 0);
    EXPECT_EQ(MenuItemOfAction(kCriteriumRegion, 1), 0);
    EXPECT_EQ(TestsMenuOf(kCriteriumRegion), 3005);
    EXPECT_EQ(TestsMenuOf(kCriteriumVariable), 3003);
    EXPECT_STREQ(ActionText(0), "");
    EXPECT_STREQ(ActionText(17), "");
}

TEST(FilterEditorRecordsTest, VariablesAndRegionsGiveInactiveCriteriaByTheirType)
{
    Store s;
    const long f = CreateFilter(s.store, "F");
    ASSERT_EQ(f, 0);
    EXPECT_EQ(AddVariableCriteria(s.store, f,
                                  {{"Label", kMenuText}, {"When", kMenuDate}, {"Depth", kMenuNumber},
                                   {"Dip", kMenuDipPlunge}, {"Lat", kMenuLatitude}}),
              5);
    struct Expect {
        const char* name;
        int valueType;
        const char* value;
    } expect[] = {{"Label", kCriteriumValueText, "Undefined"},
                  {"When", kCriteriumValueDateText, "0"},
                  {"Depth", kCriteriumValueNumber, "0"},
                  {"Dip", kCriteriumValueDateText, "0"},
                  {"Lat", kCriteriumValueNumber, "0"}};
    for (long i = 0; i < 5; ++i) {
        FilterCriterium* c = CriterionAt(s.store, f, i);
        ASSERT_NE(c, nullptr);
        SCOPED_TRACE(expect[i].name);
        EXPECT_STREQ(c->GetPointerToname(), expect[i].name);
        EXPECT_EQ(c->GetCriteriumType(), kCriteriumVariable);
        EXPECT_EQ(c->GetValueType(), expect[i].valueType);
        EXPECT_STREQ(c->GetPointerToTextValue(), expect[i].value);
        EXPECT_EQ(c->GetFilterAction(), kFilterEqual);
        EXPECT_FALSE(c->IsFilterActive());
    }
    const long r = s.AddRegion("Box");
    EXPECT_EQ(AddRegionCriteria(s.store, f, {r, 99}), 1);   // a position that no longer exists adds nothing
    FilterCriterium* region = CriterionAt(s.store, f, 5);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->GetCriteriumType(), kCriteriumRegion);
    EXPECT_EQ(region->GetFilterAction(), kFilterIncludes);
    EXPECT_STREQ(region->GetPointerToTextValue(), "N/A");
    EXPECT_FALSE(region->IsFilterActive());
    // Without a filter nothing is added.
    EXPECT_EQ(AddVariableCriteria(s.store, 3, {{"Depth", kMenuNumber}}), 0);
    EXPECT_EQ(AddRegionCriteria(s.store, -1, {r}), 0);
}

TEST(FilterEditorRecordsTest, TypedValuesKeepTheirCriterionsKind)
{
    Store s;
    const long f = CreateFilter(s.store, "F");
    AddVariableCriteria(s.store, f, {{"Depth", kMenuNumber}, {"When", kMenuDate}, {"Label", kMenuText}});
    AddRegionCriteria(s.store, f, {s.AddRegion("Box")});
    FilterCriterium* number = CriterionAt(s.store, f, 0);
    EXPECT_EQ(SetCriterionValue(number, "12.5"), 1);
    EXPECT_EQ(SetCriterionValue(number, "abc"), 0);   // not a number: the old value stays shown
    EXPECT_EQ(SetCriterionValue(number, ""), 0);
    EXPECT_STREQ(number->GetPointerToTextValue(), "12.5");
    EXPECT_DOUBLE_EQ(number->GetDFPValue(), 12.5);
    EXPECT_EQ(SetCriterionValue(CriterionAt(s.store, f, 1), "2026-12-29"), 1);   // date-like: any text
    EXPECT_EQ(SetCriterionValue(CriterionAt(s.store, f, 2), "abc"), 1);
    EXPECT_STREQ(CriterionAt(s.store, f, 2)->GetPointerToTextValue(), "abc");
    // The value of a region criterion is not edited.
    EXPECT_EQ(SetCriterionValue(CriterionAt(s.store, f, 3), "1"), 0);
    EXPECT_STREQ(CriterionAt(s.store, f, 3)->GetPointerToTextValue(), "N/A");
}

TEST(FilterEditorRecordsTest, NewFilterNamesSkipUsedNumbersAndRefuseDuplicates)
{
    Store s;
    EXPECT_EQ(ProposeNewFilterName(s.store), "Untitled_1");
    CreateFilter(s.store, "Untitled_1");
    CreateFilter(s.store, "Untitled_3");
    EXPECT_EQ(ProposeNewFilterName(s.store), "Untitled_2");
    CreateFilter(s.store, "Untitled_2");
    EXPECT_EQ(ProposeNewFilterName(s.store), "Untitled_4");
    // An empty name, or one another filter has as the filter list compares names, is refused.
    EXPECT_EQ(CreateFilter(s.store, ""), -1);
    EXPECT_EQ(CreateFilter(s.store, "untitled_3"), -1);
    EXPECT_EQ(s.store.GetNumberOfFilterCriteriaLists(), 3);
    EXPECT_EQ(CreateFilter(s.store, "Deep"), 3);
    // Long names are compared as the store keeps them: two that differ only past its
    // length would be one name there.
    const std::string longName(300, 'L');
    EXPECT_EQ(CreateFilter(s.store, longName.c_str()), 4);
    EXPECT_EQ(CreateFilter(s.store, (longName + "other").c_str()), -1);
    EXPECT_EQ(RenameFilter(s.store, 3, (longName + "more").c_str(), nullptr), 0);
    EXPECT_EQ(s.Name(3), "Deep");
}

TEST(FilterEditorRecordsTest, RenamesRefuseTakenNamesAndTheActiveChartFollows)
{
    Store s;
    CreateFilter(s.store, "A");
    CreateFilter(s.store, "B");
    ChartParent parent;
    parent.subscribed = "A";
    EXPECT_EQ(RenameFilter(s.store, 0, "b", &parent), 0);
    EXPECT_EQ(RenameFilter(s.store, 0, "", &parent), 0);
    EXPECT_EQ(s.Name(0), "A");
    EXPECT_EQ(parent.subscribed, "A");
    EXPECT_EQ(RenameFilter(s.store, 0, "A", &parent), 1);   // its own name is no clash
    EXPECT_EQ(RenameFilter(s.store, 0, "Deep", &parent), 1);
    EXPECT_EQ(s.Name(0), "Deep");
    EXPECT_EQ(parent.subscribed, "Deep");
    // A chart subscribed to another filter keeps its name.
    EXPECT_EQ(RenameFilter(s.store, 1, "Shallow", &parent), 1);
    EXPECT_EQ(parent.subscribed, "Deep");
    EXPECT_EQ(s.store.GetIndexOfFilterCriteriumnList("Shallow"), 1);

    const long r = s.AddRegion("Box");
    EXPECT_EQ(RenameRegion(s.store, r, ""), 0);
    EXPECT_EQ(RenameRegion(s.store, r, "Core"), 1);
    EXPECT_EQ(RenameRegion(s.store, r + 1, "Core"), 0);
    EXPECT_STREQ(static_cast<RegionForFilter*>(s.store.GetPointerToRegionList()->GetPointerToDataAbsolutePos(0))
                     ->GetPointerToName(),
                 "Core");
}

TEST(FilterEditorRecordsTest, DeletingARegionRemovesItsCriteriaFromEveryFilter)
{
    Store s;
    const long a = CreateFilter(s.store, "A"), b = CreateFilter(s.store, "B");
    const long box = s.AddRegion("Box"), core = s.AddRegion("Core");
    AddRegionCriteria(s.store, a, {box, core});
    AddVariableCriteria(s.store, a, {{"Depth", kMenuNumber}});
    AddRegionCriteria(s.store, b, {box});
    // The selected filter is A; B, not selected, loses its criterion on Box too.
    EXPECT_TRUE(DeleteRegions(s.store, {box, box}, a));
    EXPECT_EQ(s.store.GetPointerToRegionList()->Howmany(), 1);
    ASSERT_EQ(s.Count(a), 2);
    EXPECT_EQ(CriterionAt(s.store, a, 0)->GetPointerToRegion(), s.store.GetPointerToRegionList()->GetPointerToDataAbsolutePos(0));
    EXPECT_STREQ(CriterionAt(s.store, a, 1)->GetPointerToname(), "Depth");
    EXPECT_EQ(s.Count(b), 0);
    // A region no selected criterion uses: the criteria list needs no refill.
    const long other = s.AddRegion("Other");
    EXPECT_FALSE(DeleteRegions(s.store, {other}, a));

    DeleteCriteria(s.store, a, {0, 1, 5});
    EXPECT_EQ(s.Count(a), 0);
    DeleteFilter(s.store, a);
    ASSERT_EQ(s.store.GetNumberOfFilterCriteriaLists(), 1);
    EXPECT_EQ(s.Name(0), "B");
}

TEST(FilterEditorRecordsTest, TypeAheadExtendsWithin40TicksAndSearchesOnFromTheSelection)
{
    const std::vector<std::string> names = {"abc", "Abyss", "depth", "ABLE", "zeta"};
    TypeAhead keys;
    EXPECT_EQ(keys.Key('a', 100), "a");
    EXPECT_EQ(keys.Key('B', 139), "aB");
    // From behind the selected row (1) to the end, then from the start.
    EXPECT_EQ(FindByPrefix(names, 1, keys.Buffer()), 3);
    EXPECT_EQ(FindByPrefix(names, 3, keys.Buffer()), 0);
    EXPECT_EQ(FindByPrefix(names, -1, keys.Buffer()), 0);
    EXPECT_EQ(keys.Key('d', 179), "d");   // 40 ticks after the last key: a new search
    EXPECT_EQ(FindByPrefix(names, 0, keys.Buffer()), 2);
    EXPECT_EQ(FindByPrefix(names, 0, "q"), -1);
    // The only match, already selected, stays selected.
    EXPECT_EQ(FindByPrefix(names, 4, "Z"), 4);
    // The buffer holds at most 63 characters, then starts again.
    TypeAhead full;
    for (int i = 0; i < 63; ++i) full.Key('x', static_cast<unsigned long>(i));
    EXPECT_EQ(full.Buffer().size(), 63u);
    EXPECT_EQ(full.Key('y', 63), "y");
}

}   // namespace
