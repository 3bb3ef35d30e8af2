/*
 * Exercises the data view and its pipeline on small sheets built in memory, with fake windows
 * standing in for the owners of those sheets. Most cases put sheets into a view, build its merged
 * variable list and then read values, reorder or save through it. Calls that need the list return
 * null or 0 until it has been built. Where a case expects an alert, the reply is scripted before
 * the call that raises it, and the transcript then shows what was asked.
 */
#include "model/view/DataView.h"

#include "app/application/ApplicationDataViews.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/Pipeline.h"
#include "model/view/tests/ViewFixtures.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace viewtest;
using NameList = std::vector<std::string>;

namespace {
// A view of kind `kind` referencing sheets it does not own; the sheets die with the fixture.
struct View {
    BXVirtualDataBase view;
    std::vector<BXDataSheet*> sheets;
    // The vector keeps its own copy of the pointers, because the destructor needs them to delete
    // the sheets.
    explicit View(std::vector<BXDataSheet*> members, BXVirtualDataBaseType kind = kBXViewOfUser) : sheets(members)
    {
        view.SetTheKindOfVirtualDataBase(kind);
        for (BXDataSheet* s : members) view.InsertDataSheet(s, 0);
    }
    // This body runs before the view member is destroyed, so the view's destructor meets pointers
    // to sheets that are already gone and must not follow them.
    ~View()
    {
        for (BXDataSheet* s : sheets) delete s;
    }
};

class DataViewMembers : public ScriptedAnswersCase {};
} // namespace

TEST_F(DataViewMembers, MergedListTakesTheFirstSpellingAndPosition)
{
    // Rows run through the sheets in insertion order: A gives rows 0 to 2 and B gives rows 3 to 6,
    // seven in all. The names temp and Temp merge without regard to case, and the spelling of A is
    // kept.
    View v({MakeSheet("A", {{"Depth", 1}, {"Temp", 1}}, 3), MakeSheet("B", {{"temp", 1}, {"Salinity", 1}, {"Depth", 1}}, 4)});
    EXPECT_EQ(v.view.BuildTheVariableList(), 3);
    EXPECT_EQ(VariableNames(v.view), (NameList{"Depth", "Temp", "Salinity"}));
    EXPECT_EQ(v.view.GetTheNumberOfObjects(), 7);
    // Row 3 is row 0 of the second sheet, found there by name whatever its column.
    EXPECT_EQ(v.view.GetValue(3, 0L), 20.0);   // B's Depth is its third column
    EXPECT_EQ(v.view.GetValue(3, 1L), 0.0);    // temp
    EXPECT_EQ(v.view.GetValue(0, 2L), UNDEFINED_VALUE);   // A has no Salinity
    EXPECT_EQ(v.view.GetVariableMenuIntegerTypeNumFromVariableList(2), 1);
    // Index 7 lies past the three listed variables and still answers 1, the same as a Number
    // column.
    EXPECT_EQ(v.view.GetVariableMenuIntegerTypeNumFromVariableList(7), 1);
}

TEST_F(DataViewMembers, TypeMismatchIsAnnouncedOncePerRun)
{
    // A fresh application object: its count of announcements starts at 0.
    DisposeTheHeadlessApplicationObject();
    ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    {
        View free({MakeSheet("A", {{"Pos", 1}, {"Dir", 1}}, 1), MakeSheet("B", {{"Pos", 3}, {"Dir", 10}}, 1)});
        EXPECT_EQ(free.view.BuildTheVariableList(), 2);   // Number merges with Longitude and Azimuth
        EXPECT_TRUE(ModalTranscript().empty());
        EXPECT_EQ(TheApplicationDataViews()->GetVariableTypeMismatchCount(), 0);
    }
    // Type 1 against type 15 is a real conflict, unlike the pairs above. The two columns still
    // merge into one variable, so the list has one entry even though an alert is raised.
    View v({MakeSheet("A", {{"Depth", 1}}, 1), MakeSheet("B", {{"Depth", 15}}, 1)});
    ScriptStandardAlert(1);
    EXPECT_EQ(v.view.BuildTheVariableList(), 1);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].title, "Variable Type Mismatch in Pipeline ! Number of Mismatches: 1");
    EXPECT_EQ(ModalTranscript()[0].message, "First Problem Variable: Depth");
    EXPECT_EQ(v.view.GetVariableMenuIntegerTypeNumFromVariableList(0), 1);   // the first member's type
    EXPECT_EQ(v.view.BuildTheVariableList(), 1);   // no second alert in this run
    EXPECT_EQ(ModalTranscript().size(), 1u);
}

TEST_F(DataViewMembers, UserViewWithEveryMemberUnselectedStillListsVariables)
{
    View v({MakeSheet("A", {{"X", 1}}, 2), MakeSheet("B", {{"Y", 1}}, 2)});
    // In a user view an unselected sheet gives no rows but still gives its variables, so the list
    // has two entries while row 0 is already out of range. Changing the kind brings back all four
    // rows without rebuilding the list.
    v.sheets[0]->SetSheetSelection(0);
    v.sheets[1]->SetSheetSelection(0);
    EXPECT_EQ(v.view.BuildTheVariableList(), 2);
    EXPECT_EQ(v.view.GetTheNumberOfObjects(), 0);
    EXPECT_EQ(v.view.GetValue(0, 0L), UNDEFINED_VALUE);
    v.view.SetTheKindOfVirtualDataBase(kBXViewOfWindow);   // every member counts again
    EXPECT_EQ(v.view.GetTheNumberOfObjects(), 4);
}

TEST_F(DataViewMembers, MappingTableTowardsTheOldList)
{
    View v({MakeSheet("A", {{"A", 1}, {"B", 1}, {"C", 1}}, 1)});
    long count = 0;
    EXPECT_EQ(v.view.BuildNewVariableListAndCreateMappingTableTowardsTheOld(&count), nullptr);   // no list yet
    v.view.BuildTheVariableList();
    // The sheet is changed only after the first build, because the list in the view is the old
    // side of the comparison. Losing C and gaining D leaves three entries on both sides, so the
    // count is 3 and only the last entry has no counterpart, shown as -1. The table is the
    // caller's to delete.
    v.sheets[0]->TryToDeleteVariable("C");
    v.sheets[0]->AppendNewVariableColumnSafeName("D");
    int32_t* table = v.view.BuildNewVariableListAndCreateMappingTableTowardsTheOld(&count);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(count, 3);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[1], 1);
    EXPECT_EQ(table[2], -1);
    delete[] table;
    EXPECT_EQ(VariableNames(v.view), (NameList{"A", "B", "D"}));
}

TEST_F(DataViewMembers, OwningViewRefusesReferences)
{
    BXVirtualDataBase owning;
    ASSERT_EQ(owning.InsertNewDataSheet(const_cast<char*>("Own")), 1);
    BXDataSheet* other = MakeSheet("Other", {}, 0);
    // The view made its own sheet above, so it refuses a referenced one, and other stays with the
    // test to delete. A view without sheets of its own accepts the same reference even three
    // times.
    EXPECT_EQ(owning.InsertDataSheet(other, 0), 0);
    int sheets = 0, databases = 0;
    owning.GetNumberOfSheetsAndDatabases(&sheets, &databases);
    EXPECT_EQ(sheets, 1);
    BXVirtualDataBase fresh;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(fresh.InsertDataSheet(other, 0), 1);
    EXPECT_EQ(fresh.AreThereAnyOverlapOfDataSources(&owning), 0);
    EXPECT_EQ(fresh.AreThereAnyOverlapOfDataSources(nullptr), 0);
    BXVirtualDataBase second;
    second.InsertDataSheet(other, 0);
    EXPECT_EQ(fresh.AreThereAnyOverlapOfDataSources(&second), 1);
    delete other;
}

TEST_F(DataViewMembers, ViewerVariableSetupAndSplits)
{
    View v({MakeSheet("A", {{"N", 1}, {"T", 15}, {"D", 12}}, 1)});
    int32_t first = 7, second = -1, third = -1, fourth = 5;
    v.view.CheckVariableSetupForViewer(&first, &second, &third, &fourth);
    // The out-of-range 7 and the two -1 values are replaced by usable indices: 2 (D), 1 (T) and 2
    // (D). The fourth argument keeps its 5, although there are only three variables.
    EXPECT_EQ((std::vector<int32_t>{first, second, third, fourth}), (std::vector<int32_t>{2, 1, 2, 5}));
    // Only N counts as a number variable here, yet D goes to the numeric side in the split below.
    EXPECT_EQ(v.view.GetTheNumberOfNumberVariables(), 1);
    int32_t list[] = {2, 1, 0, 1};
    int32_t *numbers = nullptr, *texts = nullptr;
    long n = 0, t = 0;
    // Order and repeats survive the split: 2, 1, 0, 1 becomes numbers 2, 0 and texts 1, 1. Both
    // arrays are the caller's to delete.
    ASSERT_EQ(v.view.SplitVariableIndexListIntoNumericAndTextLists(list, 4, &numbers, &n, &texts, &t), 1);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(t, 2);
    EXPECT_EQ(numbers[0], 2);
    EXPECT_EQ(numbers[1], 0);
    EXPECT_EQ(texts[1], 1);
    delete[] numbers;
    delete[] texts;
    // An empty list fails and also resets the output pointer, which would otherwise still hold the
    // array just deleted.
    EXPECT_EQ(v.view.SplitVariableIndexListIntoNumericAndTextLists(list, 0, &numbers, &n, &texts, &t), 0);
    EXPECT_EQ(numbers, nullptr);
    // Eleven characters hold the ten of Dip/Plunge and the terminator; a smaller buffer would be
    // overrun.
    char text[11];
    GetVariableMainTypeTextFromPositionInMenuList(9, text);
    EXPECT_STREQ(text, "Dip/Plunge");
    GetVariableMainTypeTextFromPositionInMenuList(2, text);
    EXPECT_STREQ(text, "Error");
}

TEST_F(DataViewMembers, ReorderChecksKeepCoordinatePairsTogether)
{
    View v({MakeSheet("S", {{"Lon", 3}, {"Lat", 4}, {"Z", 1}}, 2)}, kBXViewOfWindow);
    v.view.BuildTheVariableList();
    // Longitude and latitude stay adjacent here but swap places, and that is refused too: the
    // latitude must directly follow its longitude. The order 2, 0, 1 moves Z to the front and
    // keeps the pair intact.
    int32_t latFirst[] = {1, 0, 2};
    ScriptStandardAlert(1);
    EXPECT_EQ(v.view.IsItOKToReorderVarWithThisPointerListWarUserIfNot(latFirst, 3), 0);
    EXPECT_EQ(ModalTranscript().back().title, "You cannot move variables tagged as longitude and latitude apart.");
    int32_t zFirst[] = {2, 0, 1};
    EXPECT_EQ(v.view.IsItOKToReorderVarWithThisPointerListWarUserIfNot(zFirst, 3), 1);
    EXPECT_EQ(v.view.ReorderVariableNameListAccordingToIndexList(zFirst, 3), 1);
    EXPECT_EQ(VariableNames(v.view), (NameList{"Z", "Lon", "Lat"}));
    EXPECT_EQ(SheetVariableNames(v.sheets[0]), (NameList{"Z", "Lon", "Lat"}));
    EXPECT_EQ(v.view.GetVariableMenuIntegerTypeNumFromVariableList(1), 3);
    // Index 0 appears twice and 2 is missing, so this is no permutation and the reorder is
    // refused.
    int32_t repeated[] = {0, 0, 1};
    EXPECT_EQ(v.view.ReorderVariableNameListForGraphicViewerAccordingToIndexList(repeated, 3), 0);
    // A longitude last in the new order has no partner to test.
    View w({MakeSheet("S", {{"Z", 1}, {"Lon", 3}}, 1)}, kBXViewOfWindow);
    w.view.BuildTheVariableList();
    int32_t lonLast[] = {0, 1};
    EXPECT_EQ(w.view.IsItOKToReorderVarWithThisPointerListWarUserIfNot(lonLast, 2), 1);
}

TEST_F(DataViewMembers, ReorderAsksBeforeSplittingAnXYPair)
{
    View v({MakeSheet("S", {{"P_X", 1}, {"p_y", 1}, {"Q", 1}}, 1)}, kBXViewOfWindow);
    v.view.BuildTheVariableList();
    // P_X and p_y form a pair despite the different case, and this order puts Q between them.
    // Unlike the coordinate pair, the user decides: reply 2 refuses the move and reply 1 allows
    // it. Keeping the pair together raises no question, so the transcript does not grow.
    int32_t apart[] = {0, 2, 1};
    ScriptStandardAlert(2);
    EXPECT_EQ(v.view.IsItOKToReorderVarWithThisPointerListWarUserIfNot(apart, 3), 0);
    ScriptStandardAlert(1);
    EXPECT_EQ(v.view.IsItOKToReorderVarWithThisPointerListWarUserIfNot(apart, 3), 1);
    int32_t together[] = {2, 0, 1};
    size_t asked = ModalTranscript().size();
    EXPECT_EQ(v.view.IsItOKToReorderVarWithThisPointerListWarUserIfNot(together, 3), 1);
    EXPECT_EQ(ModalTranscript().size(), asked);
}

TEST_F(DataViewMembers, SavingTheMembersForAUser)
{
    View v({MakeSheet("A", {{"X", 1}}, 1), MakeSheet("B", {{"X", 1}}, 1)});
    FakeWindow a("A"), b("B");
    a.sheet = v.sheets[0];
    b.sheet = v.sheets[1];
    v.sheets[0]->SetOwnerBaseWindow(&a);
    v.sheets[1]->SetOwnerBaseWindow(&b);
    int allFiles = -1;
    EXPECT_EQ(v.view.AreAlldataSourcesInPipelineCurrentOnDisk(&allFiles), 0);
    EXPECT_EQ(allFiles, 0);
    // The first unsaved member's user cancels: -1, and nothing after it is asked.
    a.navigation = kNavAnswerCancel;
    EXPECT_EQ(v.view.SaveAllFilesWichAreNotCurrentOnFile(), -1);
    EXPECT_EQ(a.calls, (NameList{"ask"}));
    EXPECT_TRUE(b.calls.empty());
    // Both accept: each gets a file, then B's later edits are saved in place.
    a.saveAnswer = b.saveAnswer = 1;
    a.calls.clear();
    EXPECT_EQ(v.view.SaveAllFilesWichAreNotCurrentOnFile(), 1);
    EXPECT_EQ(a.calls, (NameList{"ask", "saveas"}));
    // By now both members have files, so allFiles becomes 1 while the check itself still answers 0
    // because of B's edits. Declining to save gives 0, distinct from the -1 of a cancel.
    b.unsaved = 1;
    b.saveAnswer = 0;
    b.navigation = kNavAnswerDontSave;
    EXPECT_EQ(v.view.SaveAllFilesWichAreNotCurrentOnFile(), 0);
    EXPECT_EQ(v.view.AreAlldataSourcesInPipelineCurrentOnDisk(&allFiles), 0);
    EXPECT_EQ(allFiles, 1);
    b.unsaved = 0;
    EXPECT_EQ(v.view.AreAlldataSourcesInPipelineCurrentOnDisk(&allFiles), 1);
    BXVirtualDataBase empty;
    EXPECT_EQ(empty.SaveAllFilesWichAreNotCurrentOnFile(), 0);
}

TEST_F(DataViewMembers, MemberWindowsAndColumnRequests)
{
    View v({MakeSheet("A", {{"X", 1}}, 1), MakeSheet("B", {{"Y", 1}}, 1)});
    FakeWindow a("A");
    v.sheets[0]->SetOwnerBaseWindow(&a);
    long count = 0;
    void** windows = v.view.CreateListOfVoidBaseWindowPointersForMembers(&count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(windows[0], &a);
    // A sheet without an owner window keeps its place as a null entry, so positions in the array
    // match the members. Only the array is the caller's to delete, not the windows.
    EXPECT_EQ(windows[1], nullptr);
    delete[] windows;
    EXPECT_EQ(v.view.EnsureAllSheetObjectsHaveTheTargetVariableAndFullAllocations(1), 0);   // no list yet
    v.view.BuildTheVariableList();
    // Variable 1 is Y, which A lacks, so A's window is asked to add it. B has no window, and the
    // call still succeeds. Index 5 is past the list and fails.
    EXPECT_EQ(v.view.EnsureAllSheetObjectsHaveTheTargetVariableAndFullAllocations(1), 1);
    EXPECT_EQ(a.calls, (NameList{"ensure Y"}));
    EXPECT_EQ(v.view.EnsureAllSheetObjectsHaveTheTargetVariableAndFullAllocations(5), 0);
    int32_t swap[] = {1, 0};
    EXPECT_EQ(v.view.ReOrderSheetsAndDataBases(swap, 2, nullptr, 0), 1);
    EXPECT_EQ(v.view.GetDataSheet(0), v.sheets[1]);
    // The index list must cover both sheets; a length of 1 is refused.
    EXPECT_EQ(v.view.ReOrderSheetsAndDataBases(swap, 1, nullptr, 0), 0);
}

TEST(DataViewSettings, FilterStateNeedsAName)
{
    BXVirtualDataBase view;
    // Without a name the filter stays off even though the state asked for is 1. A long name is cut
    // to 129 characters.
    view.SetVirtualDatabaseFilterState(1, nullptr);
    EXPECT_EQ(view.IsFilterActive(), 0);
    std::string longName(200, 'n');
    view.SetVirtualDatabaseFilterState(1, longName.c_str());
    EXPECT_EQ(view.IsFilterActive(), 1);
    EXPECT_EQ(std::string(view.GetFilterName()), std::string(129, 'n'));
    view.IgnoreXZoom(5);
    EXPECT_EQ(view.IsXZoomIgnored(), 1);
    EXPECT_EQ(view.GetPointerToRangeClippingVector()[5], UNDEFINED_VALUE);
}

TEST(Pipeline, SourcesUsersAndClones)
{
    FakeWindow a("A"), b("B"), viewer("Viewer 1");
    BXPipeline p;
    EXPECT_EQ(p.EqualPipelineSources(&p), 0);   // no sources yet
    EXPECT_EQ(p.AddDataSource("A", &a), 1);
    EXPECT_EQ(p.AddDataSource("A", &a), 1);    // a duplicate is kept, after a log entry
    EXPECT_EQ(p.GetNumberOfSourceObjects(), 2);
    EXPECT_EQ(p.AddUser("Viewer 1", &viewer), 1);
    // Adding the same user again reports success but stores nothing new, whereas a repeated source
    // is stored twice.
    EXPECT_EQ(p.AddUser("Viewer 1", &viewer), 1);
    EXPECT_EQ(p.GetNumberOfUserObjects(), 1);
    EXPECT_EQ(p.IsUserPresent(&viewer), 1);
    EXPECT_EQ(p.GetUser(1), nullptr);
    EXPECT_STREQ(p.GetPointerToUserName(0), "Viewer 1");
    BXPipeline* clone = p.CreateClone();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetSourceObject(1), &a);
    EXPECT_EQ(clone->GetUser(0), &viewer);
    EXPECT_EQ(clone->EqualPipelineSources(&p), 1);
    // [A, A] and [A, B] hold different sources.
    BXPipeline ab;
    ab.AddDataSource("A", &a);
    ab.AddDataSource("B", &b);
    // Both directions are checked because testing only whether each source of one occurs in the
    // other would pass for [A, A] against [A, B]. Repeats count, but order does not, as the B, A
    // pipeline shows.
    EXPECT_EQ(p.EqualPipelineSources(&ab), 0);
    EXPECT_EQ(ab.EqualPipelineSources(&p), 0);
    BXPipeline ba;
    ba.AddDataSource("B", &b);
    ba.AddDataSource("A", &a);
    EXPECT_EQ(ab.EqualPipelineSources(&ba), 1);
    EXPECT_EQ(ab.EqualPipelineSources(nullptr), 0);
    delete clone;
    BXPipeline none;
    // A pipeline with nothing in it yields no clone, so callers must be ready for null.
    EXPECT_EQ(none.CreateClone(), nullptr);
    // A view owns and deletes its pipeline.
    BXVirtualDataBase view;
    view.InsertPipeline(p.CreateClone());
    EXPECT_NE(view.GetPipeline(), nullptr);
}
