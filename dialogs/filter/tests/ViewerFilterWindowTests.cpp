// The filter editor's window over a parent that records its hits and has a worksheet's data
// view: the worksheet opener's hidden boxes, a new filter named through the name dialog,
// criteria added from the variables list, the enabling rule and deleting a filter.
#include "dialogs/viewer/ViewerFilterWindow.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/filter/FilterCriteria.h"
#include "model/filter/FilterStore.h"
#include "model/view/DataView.h"
#include "numerics/polygon/PlainPolygon.h"
#include "platform/controls/Controls.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewerCalls.h"
#include "app/application/ApplicationMenus.h"
#include "model/worksheet/VariableDescription.h"
#include "foundation/numeric/UndefinedValue.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// A parent as a viewer is one: chart 2 follows a filter by name and keeps its flags.
struct FilterEditorParent : RecordingWindow {
    // Tests that want a filter selected from the start set this before opening the editor; an
    // empty name stands for no subscription.
    std::string subscribed;
    int active = 0, drawRegions = 0;
    long GetActiveChartPos() override { return 2; }
    // The chart number is ignored, so the same name is given for any chart. The copy has no bound:
    // the caller's buffer must hold the name and its terminator.
    int GetNameOfFilterSubscribedByLiveChart(long, char* name) override
    {
        std::strcpy(name, subscribed.c_str());
        return 1;
    }
    int SetNameOfFilterSubscribedByLiveChart(long, char* name) override
    {
        subscribed = name;
        return 1;
    }
    int IsTheFilterActive(long) override { return active; }
    void SetTheFilterActiveState(long, int on) override { active = on; }
    int ShouldWeDrawRegionsWhichMatchVariables(long) override { return drawRegions; }
    void SetShouldWeDrawRegionsWhichMatchVariables(long, int on) override { drawRegions = on; }
    // Who reported each hit (a viewer serves the dialog that sends).
    void MovableModalDialogWasHit(short item) override
    {
        // Noted before the base class logs the call, so senders gains one entry per hit and its
        // last entry belongs to the latest one.
        senders.push_back(reportingWindow);
        RecordingWindow::MovableModalDialogWasHit(item);
    }
    std::vector<BaseWindow*> senders;
};

// Two parents share one data view: a plain one standing for a worksheet, and one that answers for
// a chart. The filter store comes from the application rather than the fixture, so filters made by
// a test must be taken out again in TearDown.
class ViewerFilterWindowTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        sheet = std::make_unique<HeadlessWorksheet>(
            "Wells", std::vector<HeadlessColumn>{{"Depth", kBXSubNumbers, {"10", "20", "30"}},
                                                 {"Rock", kBXSubText, {"sand", "clay", "sand"}}});
        for (RecordingWindow* p : {static_cast<RecordingWindow*>(&worksheet), static_cast<RecordingWindow*>(&viewer)}) {
            p->dataView = sheet->GetVirtualDataBase();
            // Both parents point at the same view, so the list is built only if the view has none
            // yet.
            if (!p->dataView->GetVariableList()) p->dataView->BuildTheVariableList();
        }
        store = app->GetFilterStore();
        ASSERT_NE(store, nullptr);
    }
    void TearDown() override
    {
        // The editor goes first, while its parent, the data view and the filters it shows still
        // exist.
        dialog.reset();
        // Filter 0 is removed until none is left, as the later ones move down. The null check
        // covers a SetUp that stopped before it had a store.
        while (store && store->GetNumberOfFilterCriteriaLists() > 0) {
            auto* list = store->GetPointerToFilterCriteriumnList(0L);
            // The criteria are freed here, through a cast to their real type, before the list that
            // points to them is dropped; afterwards there would be no way to reach them.
            for (int32_t i = 0; list && i < list->Howmany(); ++i)
                delete static_cast<FilterCriterium*>(list->GetPointerToDataAbsolutePos(i));
            store->DeleteFilterCriteriumnListAnyDataHasBeenDeletedAndIsInvalidPointers(0);
        }
        // The parents are members and outlive the sheet, so their pointers are cleared before its
        // view goes.
        worksheet.dataView = viewer.dataView = nullptr;
        sheet.reset();
        DisplayApplicationTest::TearDown();
    }
    // The new editor is built before the assignment destroys the old one. A test that reopens the
    // editor therefore resets dialog first, or two would exist for a moment.
    ViewerFilterWindow& Open(BaseWindow* parent, const char* title)
    {
        dialog = std::make_unique<ViewerFilterWindow>(parent, const_cast<char*>(title));
        return *dialog;
    }
    bool On(short item) { return UDialogUtils::IsDialogItemActive(dialog->GetfDialogPtr(), item) != 0; }
    bool Shown(short item) { return IsControlVisible(UDialogUtils::GetItemControlHandle(dialog->GetfDialogPtr(), item)); }
    int ValueOf(short item) { return UDialogUtils::GetItemValue(dialog->GetfDialogPtr(), item); }
    // Counts the top-level rows whatever their state, without going into containers. The count
    // stays 0 if the call does not set it.
    ItemCount Rows(int list)
    {
        ItemCount n = 0;
        GetDataBrowserItemCount(dialog->GetList(list), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &n);
        return n;
    }
    // Rows count from 0, so {0, 1} picks Depth and Rock in the default sheet. The data browser's
    // item numbers used for clicks count from 1.
    void Select(int list, std::vector<int32_t> rows)
    {
        SetDataBrowserSelectionsFromLongList(dialog->GetList(list), rows.data(), static_cast<int32_t>(rows.size()));
    }
    // Searches the parent's whole log, not just its last call. Once an item has been reported the
    // answer stays true, so a check that it was not reported must come before the first expected
    // report.
    bool Hit(const RecordingWindow& p, short item)
    {
        const std::string call = "MovableModalDialogWasHit(" + std::to_string(item) + ")";
        return std::find(p.calls.begin(), p.calls.end(), call) != p.calls.end();
    }

    std::unique_ptr<HeadlessWorksheet> sheet;
    RecordingWindow worksheet;
    FilterEditorParent viewer;
    FilterStore* store = nullptr;
    // Declared last and so destroyed first, ahead of the parents and the sheet, even if TearDown
    // did not reset it.
    std::unique_ptr<ViewerFilterWindow> dialog;
};

TEST_F(ViewerFilterWindowTest, FromAWorksheetTheBoxesAreHiddenButCheckedAndNothingIsSelected)
{
    ASSERT_TRUE(store->CreateNewFilterCriteriumList("Sand"));
    ViewerFilterWindow& d = Open(&worksheet, "Data Filtering");
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    // The first argument hides item 3 and the second item 9; the (0, 1) call further down leaves
    // item 3 visible.
    d.MakeItemsInvisible(1, 1);
    EXPECT_STREQ(GetWindowTitleUTF8(d.GetWindowPtr()), "Data Filtering");
    EXPECT_FALSE(Shown(3));
    EXPECT_FALSE(Shown(9));
    EXPECT_EQ(ValueOf(3), 1);   // the worksheet answers -1, which counts as checked
    EXPECT_EQ(ValueOf(9), 1);
    EXPECT_EQ(ValueOf(20), 0);
    EXPECT_EQ(Rows(ViewerFilterWindow::kVariables), 2u);
    EXPECT_EQ(Rows(ViewerFilterWindow::kFilters), 1u);
    EXPECT_EQ(Rows(ViewerFilterWindow::kCriteria), 0u);
    EXPECT_EQ(d.GetSelectedFilter(), -1);
    // With no filter selected these stay disabled, although items 3 and 9 have the value 1: value,
    // visibility and enabling are independent of each other.
    for (short item : {3, 9, 10, 20}) EXPECT_FALSE(On(item)) << item;
    // The manipulator's opener hides only item 9.
    dialog.reset();
    Open(&viewer, "Manipulator Data Filter").MakeItemsInvisible(0, 1);
    EXPECT_TRUE(Shown(3));
    EXPECT_FALSE(Shown(9));
}

TEST_F(ViewerFilterWindowTest, ANewFilterGetsCriteriaFromTheVariablesAndTheChartFollowsIt)
{
    // Takes number 1, so that the name proposed below has to be "Untitled_2".
    ASSERT_TRUE(store->CreateNewFilterCriteriumList("Untitled_1"));
    ViewerFilterWindow& d = Open(&viewer, "Viewer Data Filter");
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    // The name dialog proposes the first free "Untitled_" number; an empty name is refused.
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, ""}, {ModalDialogStep::kClick, 1, ""}});
    // The name dialog runs inside this call, so its answers have to be scripted beforehand: item 4
    // takes the text and item 1 confirms.
    d.HandleItemHit(13);
    EXPECT_EQ(store->GetNumberOfFilterCriteriaLists(), 1);
    ScriptModalDialog({{ModalDialogStep::kClick, 1, ""}});
    // This script sets no text, so the proposed name is accepted as it stands.
    d.HandleItemHit(13);
    ASSERT_EQ(store->GetNumberOfFilterCriteriaLists(), 2);
    EXPECT_STREQ(store->GetPointerTonNameOfFilterCriteriumList(1), "Untitled_2");
    EXPECT_EQ(GetWindowKind(d.GetWindowPtr()), kBaseWindowKind) << "the window is still found as the editor's";
    // The new filter goes behind the existing one, at index 1, and becomes both the selection and
    // the chart's subscription.
    EXPECT_EQ(d.GetSelectedFilter(), 1);
    EXPECT_EQ(viewer.subscribed, "Untitled_2");
    EXPECT_TRUE(Hit(viewer, 13));
    EXPECT_TRUE(On(3));
    EXPECT_FALSE(On(10));   // no variable selected yet

    Select(ViewerFilterWindow::kVariables, {0, 1});
    // Item 8 turns the selected variables into criteria of the selected filter, in list order:
    // Depth becomes row 0 and Rock row 1.
    d.HandleItemHit(8);
    ASSERT_EQ(Rows(ViewerFilterWindow::kCriteria), 2u);
    // The four-character code picks the column of the cell. A number variable starts with the
    // value "0" and a text variable with "Undefined", and the new criterion starts inactive.
    EXPECT_EQ(d.CriterionCellText(0, 'cona'), "Depth");
    EXPECT_EQ(d.CriterionCellText(0, 'cote'), "  ==");
    EXPECT_EQ(d.CriterionCellText(0, 'cova'), "0");
    EXPECT_EQ(d.CriterionCellText(1, 'cova'), "Undefined");
    EXPECT_EQ(d.CriterionCellText(1, 'coty'), "Variable");
    EXPECT_EQ(d.CriterionCellText(1, 'acti'), "0");
    // Item 10 needs a variable selection as well as a filter; it was still off above, when only
    // the filter was selected.
    EXPECT_TRUE(On(10));
    EXPECT_TRUE(On(20));

    // Item 3 turns the chart's filter on by what the parent reports.
    d.HandleItemHit(3);
    // The first hit takes the flag from 0 to 1 and the second back to 0. The box is read after the
    // parent's flag has changed, so the two must agree.
    EXPECT_EQ(viewer.active, 1);
    EXPECT_EQ(ValueOf(3), 1);
    d.HandleItemHit(3);
    EXPECT_EQ(viewer.active, 0);

    // Reopened, the editor selects the filter the chart follows and lists its criteria.
    dialog.reset();
    Open(&viewer, "Viewer Data Filter");
    // Two filters exist and the followed one is the second, so index 1 cannot come from simply
    // selecting the first row.
    EXPECT_EQ(dialog->GetSelectedFilter(), 1);
    EXPECT_EQ(Rows(ViewerFilterWindow::kCriteria), 2u);
    ShowWindow(dialog->GetWindowPtr());
    DrawControls(dialog->GetWindowPtr());
    SaveWindowsAsSeenToPNG({dialog->GetWindowPtr()}, ReviewPicturePath("filter-editor.png").c_str());
}

TEST_F(ViewerFilterWindowTest, DeletingTheSelectedFilterAsksAndLeavesNothingSelected)
{
    ASSERT_TRUE(store->CreateNewFilterCriteriumList("Sand"));
    // Set before opening, so the editor starts with this filter selected; the criterion added
    // below needs a filter to go into.
    viewer.subscribed = "Sand";
    ViewerFilterWindow& d = Open(&viewer, "Viewer Data Filter");
    Select(ViewerFilterWindow::kVariables, {0});
    d.HandleItemHit(8);
    ASSERT_EQ(Rows(ViewerFilterWindow::kCriteria), 1u);
    ScriptStandardAlert(2);   // Cancel: nothing deleted
    // The list passed in decides what is deleted. The question is asked inside the call, so its
    // answer is scripted just before: 2 keeps the filter, 1 deletes it.
    d.DeleteSelectedItemsIfInConditionOrRegionList(d.GetList(ViewerFilterWindow::kFilters));
    EXPECT_EQ(store->GetNumberOfFilterCriteriaLists(), 1);
    ScriptStandardAlert(1);
    d.DeleteSelectedItemsIfInConditionOrRegionList(d.GetList(ViewerFilterWindow::kFilters));
    EXPECT_EQ(store->GetNumberOfFilterCriteriaLists(), 0);
    EXPECT_EQ(Rows(ViewerFilterWindow::kFilters), 0u);
    // The criterion shown belonged to the deleted filter, so its row has to go as well.
    EXPECT_EQ(Rows(ViewerFilterWindow::kCriteria), 0u);
    EXPECT_TRUE(Hit(viewer, 3));
    EXPECT_EQ(viewer.senders.back(), &d) << "the filter reports as itself";
    // Runs the enabling rule again now that no filter is selected; the variables list still has
    // its rows.
    d.EnableDisableAsRequired();
    for (short item : {3, 9, 10, 20}) EXPECT_FALSE(On(item)) << item;
    // The variables list is never deleted from (and no question is asked).
    d.DeleteSelectedItemsIfInConditionOrRegionList(d.GetList(ViewerFilterWindow::kVariables));
    EXPECT_EQ(Rows(ViewerFilterWindow::kVariables), 2u);
}

TEST_F(ViewerFilterWindowTest, TheTestCellOffersTheCriterionsOwnTests)
{
    ASSERT_TRUE(store->CreateNewFilterCriteriumList("Sand"));
    int made = 0;
    // The region goes to the store and the test does not free it. Its polygon is the unit square,
    // with the corners (0,0), (1,0), (1,1) and (0,1).
    store->InsertNewRegionForFilter(new RegionForFilter(
        "Box", new PlainPolygon(new double[4]{0, 1, 1, 0}, new double[4]{0, 0, 1, 1}, 4), "Depth", "Depth", nullptr, &made));
    viewer.subscribed = "Sand";
    viewer.active = 1;
    ViewerFilterWindow& d = Open(&viewer, "Viewer Data Filter");
    Select(ViewerFilterWindow::kVariables, {0});
    d.HandleItemHit(8);
    Select(ViewerFilterWindow::kRegions, {0});
    // Item 7 does for regions what item 8 does for variables. Depth was added first, so the
    // region's criterion is row 1, which is item 2 for a click.
    d.HandleItemHit(7);
    ASSERT_EQ(Rows(ViewerFilterWindow::kCriteria), 2u);
    EXPECT_EQ(d.CriterionCellText(1, 'cote'), "Includes");
    ControlRef criteria = d.GetList(ViewerFilterWindow::kCriteria);
    ShowWindow(d.GetWindowPtr());
    // A click in the cell where the list shows it.
    auto click = [&](DataBrowserItemID item) {
        Rect cell{};
        // A failed assertion leaves only this lambda, not the test; the checks after the click
        // would still run.
        ASSERT_EQ(GetDataBrowserItemPartBounds(criteria, item, 'cote', kDataBrowserPropertyEnclosingPart, &cell), noErr);
        // The point lies a little inside the cell's top left corner, vertical coordinate first.
        PlatformClickDataBrowserCustomCell(criteria, item, 'cote',
                                           {static_cast<int32_t>(cell.top + 4), static_cast<int32_t>(cell.left + 10)});
    };
    // A region criterion pops up the four region tests; their third is "Or Includes".
    ScriptPopUpMenu(3005, 3);
    // Region tests follow the twelve variable tests in the numbering of actions, so item 3 of this
    // menu is action 3 + 12 = 15. In the variable menu used next, item and action numbers are the
    // same.
    click(2);
    EXPECT_EQ(d.CriterionCellText(1, 'cote'), "Or Includes");
    ScriptPopUpMenu(3003, 5);
    click(1);
    EXPECT_EQ(d.CriterionCellText(0, 'cote'), "  >=");
    // No choice keeps the test; an inactive criterion does not bother the parent.
    ScriptPopUpMenu(3003, 0);
    click(1);
    EXPECT_EQ(d.CriterionCellText(0, 'cote'), "  >=");
    // The log is searched from the beginning, so this covers the two tests changed above as well
    // as the menu closed without a choice.
    EXPECT_FALSE(Hit(viewer, 3));
    // An active criterion's new test tells the parent, as the filter window.
    auto* list = store->GetPointerToFilterCriteriumnList(0L);
    ASSERT_NE(list, nullptr);
    // Set directly on the criterion, not through the editor, so the report expected below comes
    // from the new test and not from switching the criterion on. Item 3 also differs from the
    // current test, item 5.
    static_cast<FilterCriterium*>(list->GetPointerToDataAbsolutePos(0))->SetFilterActive(1);
    ScriptPopUpMenu(3003, 3);
    click(1);
    EXPECT_TRUE(Hit(viewer, 3));
    EXPECT_EQ(viewer.senders.back(), &d);
    DrawControls(d.GetWindowPtr());
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("filter-editor-tests.png").c_str());
}

// A double click on a filter or a region opens the name dialog over its name; OK renames,
// an empty or taken filter name and Cancel leave the name; the chart follows its filter.
TEST_F(ViewerFilterWindowTest, ADoubleClickRenamesAFilterOrARegion)
{
    ASSERT_TRUE(store->CreateNewFilterCriteriumList("Sand"));
    // The second filter supplies the taken name. "CLAY" is refused against "Clay", so the
    // comparison ignores case.
    ASSERT_TRUE(store->CreateNewFilterCriteriumList("Clay"));
    int made = 0;
    store->InsertNewRegionForFilter(new RegionForFilter(
        "Box", new PlainPolygon(new double[4]{0, 1, 1, 0}, new double[4]{0, 0, 1, 1}, 4), "Depth", "Depth", nullptr, &made));
    viewer.subscribed = "Sand";
    ViewerFilterWindow& d = Open(&viewer, "Viewer Data Filter");
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    // Looks the region up afresh at each call, so it shows what the store holds now.
    auto regionName = [&] {
        auto* region = static_cast<RegionForFilter*>(store->GetPointerToRegionList()->GetPointerToDataAbsolutePos(0));
        return std::string(region->GetPointerToName());
    };
    // The three names are the state expected after the answer, including those the case must leave
    // alone.
    struct Case {
        const char* what;
        int list;
        std::vector<ModalDialogStep> answer;
        std::string filterName, regionName, subscribed;
    };
    // The cases run on one editor and one store, so each starts from the names the previous ones
    // left. The filter stays "Sandstone" from the first case on, and the order cannot be changed
    // freely.
    const Case cases[] = {
        {"filter renamed", ViewerFilterWindow::kFilters, {{ModalDialogStep::kSetText, 4, "Sandstone"}, {ModalDialogStep::kClick, 1, ""}},
         "Sandstone", "Box", "Sandstone"},
        {"taken name refused", ViewerFilterWindow::kFilters, {{ModalDialogStep::kSetText, 4, "CLAY"}, {ModalDialogStep::kClick, 1, ""}},
         "Sandstone", "Box", "Sandstone"},
        {"empty name refused", ViewerFilterWindow::kFilters, {{ModalDialogStep::kSetText, 4, ""}, {ModalDialogStep::kClick, 1, ""}},
         "Sandstone", "Box", "Sandstone"},
        {"cancelled", ViewerFilterWindow::kFilters, {{ModalDialogStep::kSetText, 4, "Shale"}, {ModalDialogStep::kClick, 2, ""}},
         "Sandstone", "Box", "Sandstone"},
        {"region renamed", ViewerFilterWindow::kRegions, {{ModalDialogStep::kSetText, 4, "Window"}, {ModalDialogStep::kClick, 1, ""}},
         "Sandstone", "Window", "Sandstone"},
        {"empty region name refused", ViewerFilterWindow::kRegions, {{ModalDialogStep::kSetText, 4, ""}, {ModalDialogStep::kClick, 1, ""}},
         "Sandstone", "Window", "Sandstone"},
    };
    for (const Case& c : cases) {
        ScriptModalDialog(c.answer);
        // Item 1 is row 0 of the chosen list. The name dialog opens and closes within this call,
        // using the answer scripted just before.
        ASSERT_TRUE(PlatformActivateDataBrowserItem(d.GetList(c.list), 1)) << c.what;
        EXPECT_EQ(std::string(store->GetPointerTonNameOfFilterCriteriumList(0)), c.filterName) << c.what;
        EXPECT_STREQ(store->GetPointerTonNameOfFilterCriteriumList(1), "Clay") << c.what;
        EXPECT_EQ(regionName(), c.regionName) << c.what;
        EXPECT_EQ(viewer.subscribed, c.subscribed) << c.what;
        // Checked after each run of the modal dialog, whether it ended in a rename, a refusal or a
        // cancel.
        EXPECT_EQ(GetWindowKind(d.GetWindowPtr()), kBaseWindowKind) << c.what;
    }
    EXPECT_EQ(d.GetSelectedFilter(), 0) << "the renamed filter stays selected";
    // The other filter's rename leaves the chart with its own.
    ScriptModalDialog({{ModalDialogStep::kSetText, 4, "Mud"}, {ModalDialogStep::kClick, 1, ""}});
    // Item 2 is the second filter, which the chart does not follow.
    PlatformActivateDataBrowserItem(d.GetList(ViewerFilterWindow::kFilters), 2);
    EXPECT_STREQ(store->GetPointerTonNameOfFilterCriteriumList(1), "Mud");
    EXPECT_EQ(viewer.subscribed, "Sandstone");
}

TEST_F(ViewerFilterWindowTest, KeysInTheVariablesListSelectByTheirFirstLetters)
{
    sheet = std::make_unique<HeadlessWorksheet>(
        "Logs", std::vector<HeadlessColumn>{{"abc", kBXSubNumbers, {"1"}}, {"Abyss", kBXSubNumbers, {"1"}},
                                            {"depth", kBXSubNumbers, {"1"}}, {"ABLE", kBXSubNumbers, {"1"}}});
    // The editor takes its variables from its parent's view, so the viewer has to point at the new
    // sheet before the editor is opened.
    viewer.dataView = sheet->GetVirtualDataBase();
    if (!viewer.dataView->GetVariableList()) viewer.dataView->BuildTheVariableList();
    ViewerFilterWindow& d = Open(&viewer, "Viewer Data Filter");
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    // The keys are sent to the window, and the focus decides which list they act on.
    ASSERT_EQ(SetKeyboardFocus(d.GetWindowPtr(), d.GetList(ViewerFilterWindow::kVariables), kControlFocusNextPart), noErr);
    // Type-ahead depends on the ticks between keys; a fake clock makes the pauses exact however
    // slowly the test runs.
    UseFakeClock(1000);
    auto key = [&](char c) {
        EventRecord e{};
        e.what = keyDown;
        // Without the cast a character above 127 could be negative, and would then set the upper
        // bits of the message too.
        e.message = static_cast<unsigned char>(c);
        d.HandleKeyDown(e);
    };
    auto selected = [&] {
        int32_t n = 0;
        // The caller owns the returned array and frees it with delete[] once the first row is
        // read; -1 stands for no selection.
        int32_t* rows = GetSelectionList(d.GetList(ViewerFilterWindow::kVariables), &n);
        const long first = n > 0 ? rows[0] : -1;
        delete[] rows;
        return first;
    };
    Select(ViewerFilterWindow::kVariables, {1});
    key('a');
    EXPECT_EQ(selected(), 3);   // searched on behind the selection: ABLE
    // 10 ticks are within the limit, so the next key extends "a" to "ab".
    AdvanceFakeTicks(10);
    key('b');
    EXPECT_EQ(selected(), 0);   // "ab" from behind ABLE, round to the start: abc
    // 40 ticks are just enough to start afresh. Had the key extended the buffer, "abd" would match
    // no name, so row 2 shows that a search for "d" began.
    AdvanceFakeTicks(40);
    key('d');                   // after a pause a new search
    EXPECT_EQ(selected(), 2);
    UseRealClock();
}

// The new-worksheet button: the chosen variables over what the selected filter lets
// through, number columns first, dates kept as dates, a latitude as a plain number, missing
// values kept or not by box 20; a text-only choice runs the filter itself.
TEST_F(ViewerFilterWindowTest, TheNewWorksheetHoldsTheChosenVariablesOverTheFilteredObjects)
{
    // Counting rows from 0, the depth filter below lets through rows 2, 3 and 4. Row 2 has an
    // empty text and row 3 a missing date, which gives both kinds of gap among the rows that pass.
    sheet = std::make_unique<HeadlessWorksheet>(
        "Wells", std::vector<HeadlessColumn>{{"Rock", kBXSubText, {"sand", "clay", "", "silt", "sand"}},
                                             {"Depth", kBXSubNumbers, {"10", "", "30", "40", "50"}},
                                             {"When", kBXSubNumbers, {"1000", "2000", "3000", "", "5000"}},
                                             {"Lat", kBXSubNumbers, {"1", "2", "3", "4", "5"}}});
    BXVirtualDataBase* view = sheet->GetVirtualDataBase();
    worksheet.dataView = viewer.dataView = view;
    if (!view->GetVariableList()) view->BuildTheVariableList();
    // When and Lat are made as plain number columns, so their types are set here: variable 2
    // becomes a date and variable 3 a latitude.
    for (auto [variable, type] : {std::pair<long, BXMainVariableType>{2, kBXDate}, {3, kBXLatitude}}) {
        VariableDescription* description = view->GetVariableDescriptionForTableWindow(variable);
        ASSERT_NE(description, nullptr);
        description->SetVariableMainType(type, 0, 1, nullptr);
        // The variable list keeps its own type number besides the description's, so it has to be
        // brought in line by hand.
        view->ChangeVariableListsVirtualVarMenuTypeNum(
            variable, static_cast<unsigned char>(description->GetVariableMainTypeAsPositionInMenuList()));
    }
    ASSERT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(2), kMenuDate);
    // The filter keeps depths of at least 20 (not row 1's missing one).
    ASSERT_TRUE(store->CreateNewFilterCriteriumList("Deep"));
    // After the insertion the store's list holds this same object: the settings below still reach
    // it through the pointer, and TearDown frees it.
    auto* criterion = new FilterCriterium();
    ASSERT_TRUE(criterion->DefineCriteriumAsVariable("Depth", 1));
    ASSERT_TRUE(store->InsertNewFilterCriteriumInListr(criterion, 0));
    criterion->SetFilterAction(kFilterGreaterOrEqual);
    ASSERT_TRUE(criterion->SetDFPValue(20));
    // An inactive criterion does not filter, and a new one starts inactive.
    criterion->SetFilterActive(1);

    // Collects the worksheet windows from front to back; the cast passes over windows of other
    // kinds. A new worksheet opened in front is therefore the first entry.
    auto worksheets = [] {
        std::vector<BXTableWindow*> found;
        for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) {
            BaseWindow* object = nullptr;
            if (TheApplicationMenus()->GetObjectFromWindow(w, &object))
                if (auto* made = dynamic_cast<BXTableWindow*>(object)) found.push_back(made);
        }
        return found;
    };
    struct Case {
        const char* what;
        std::vector<int32_t> variables;
        // The value wanted in box 20, where 1 keeps rows with missing values.
        int keepMissing;
        std::vector<std::string> columns;
        std::vector<std::vector<std::string>> cells;   // row by row, as the sheet shows them
    };
    // In the first case Rock is chosen first but comes last, behind the numbers. Its row with an
    // empty text stays although missing values are dropped, since Depth 30 and Lat 3 are there. An
    // empty text drops a row only when texts alone are chosen.
    const Case cases[] = {
        {"numbers and a text, missing dropped", {0, 1, 3}, 0, {"Depth", "Lat", "Rock"},
         {{"30", "3", ""}, {"40", "4", "silt"}, {"50", "5", "sand"}}},
        {"missing kept", {1, 2}, 1, {"Depth", "When"}, {{"30", "3000"}, {"40", ""}, {"50", "5000"}}},
        {"missing dropped", {1, 2}, 0, {"Depth", "When"}, {{"30", "3000"}, {"50", "5000"}}},
        {"texts only, empty dropped", {0}, 0, {"Rock"}, {{"silt"}, {"sand"}}},
        {"texts only, empty kept", {0}, 1, {"Rock"}, {{""}, {"silt"}, {"sand"}}},
    };
    ViewerFilterWindow& d = Open(&worksheet, "Data Filtering");
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    d.MakeItemsInvisible(1, 1);
    // An editor opened from a worksheet starts with no filter selected, so the filter is picked by
    // hand.
    Select(ViewerFilterWindow::kFilters, {0});
    for (const Case& c : cases) {
        Select(ViewerFilterWindow::kVariables, c.variables);
        d.EnableDisableAsRequired();
        ASSERT_TRUE(On(10)) << c.what;
        // A hit flips the box, which keeps its state from case to case, so it is hit only when it
        // differs.
        if (ValueOf(20) != c.keepMissing) d.HandleItemHit(20);
        const size_t before = worksheets().size();
        d.HandleItemHit(10);
        // The editor makes the worksheet itself and does not pass this item on to its parent.
        EXPECT_FALSE(Hit(worksheet, 10)) << c.what;
        std::vector<BXTableWindow*> now = worksheets();
        ASSERT_EQ(now.size(), before + 1) << c.what;
        BXTableWindow* made = now.front();
        BXVirtualDataBase* copy = made->GetVirtualDataBase();
        long objects = 0, variables = 0;
        made->GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
        ASSERT_EQ(variables, (long)c.columns.size()) << c.what;
        ASSERT_EQ(objects, (long)c.cells.size()) << c.what;
        for (size_t v = 0; v < c.columns.size(); ++v) {
            EXPECT_STREQ(copy->GetPointerToVariableName((long)v), c.columns[v].c_str()) << c.what;
            const int type = copy->GetVariableMenuIntegerTypeNumFromVariableList((long)v);
            // Lat is expected as a plain number, while When keeps its date type.
            const int expected = c.columns[v] == "Rock" ? kMenuText : c.columns[v] == "When" ? kMenuDate : kMenuNumber;
            EXPECT_EQ(type, expected) << c.what << " " << c.columns[v];
        }
        for (size_t r = 0; r < c.cells.size(); ++r)
            for (size_t v = 0; v < c.columns.size(); ++v) {
                std::string cell;
                if (c.columns[v] == "Rock") {
                    const char* text = copy->GetPointerToTextValue((long)r, (long)v);
                    cell = text ? text : "";
                } else {
                    const double x = copy->GetValue((long)r, (long)v);
                    // The expected cells are whole numbers, so the cast gives "30" for 30.0; a
                    // missing value is compared as an empty text.
                    cell = x == UNDEFINED_VALUE ? "" : std::to_string((int)x);
                }
                EXPECT_EQ(cell, c.cells[r][v]) << c.what << " row " << r << " " << c.columns[v];
            }
        // The first row to pass the filter is row 2 counted from 0, hence "o2". In these cases a
        // single variable means texts only, where the names are not checked.
        if (c.variables.size() > 1)   // rows named as their sources on the number road
            EXPECT_STREQ(copy->GetPointerToObjectName(0), "o2") << c.what;
        if (&c == &cases[0]) {
            made->Draw();
            SaveWindowsAsSeenToPNG({made->GetWindowPtr()}, ReviewPicturePath("filter-editor-new-worksheet.png").c_str());
        }
        // Closes this case's worksheet, so the next case counts from the same number of windows.
        delete made;
    }
    // From a viewer whose chart's filter is off, box 3 is clear and the filter removes nothing.
    dialog.reset();
    ViewerFilterWindow& off = Open(&viewer, "Viewer Data Filter");
    viewer.active = 0;
    Select(ViewerFilterWindow::kFilters, {0});
    Select(ViewerFilterWindow::kVariables, {1});
    off.EnableDisableAsRequired();
    ASSERT_EQ(ValueOf(3), 0);
    // Missing values are kept here because the depth of row 1 is missing: with the box clear, that
    // row could be dropped for its gap and the count of 5 would no longer show that the filter was
    // off.
    if (ValueOf(20) != 1) off.HandleItemHit(20);
    const size_t before = worksheets().size();
    off.HandleItemHit(10);
    std::vector<BXTableWindow*> now = worksheets();
    ASSERT_EQ(now.size(), before + 1);
    long objects = 0, variables = 0;
    now.front()->GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
    EXPECT_EQ(objects, 5);
    EXPECT_EQ(variables, 1);
    delete now.front();
}

}   // namespace
