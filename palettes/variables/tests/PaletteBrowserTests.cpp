// The palette's browsers and object list: polygon pairs, restoring and reporting
// selections, type-to-select, the "Link" column, and refusals of installs.
#include "palettes/variables/tests/ControlBounds.h"
#include "palettes/variables/tests/PaletteTestFixture.h"

#include "foundation/records/ObjectParameters.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"

#include <cstring>

namespace {

class PaletteBrowsers : public PaletteTest {
protected:
    void SetUp() override
    {
        PaletteTest::SetUp();
        if (IsSkipped()) return;
        viewer.paletteSelectionFlags = 0;   // many items may be selected
        ASSERT_EQ(Front(0, 0, 5, nullptr), 1);
        palette = Palette();
        palette->DeleteAllListBoxes();
    }
    NewVariableSelPallette* palette = nullptr;
};

} // namespace

TEST_F(PaletteBrowsers, PolygonChartsSeeCoordinatePairsAsOneEntry)
{
    MakeView({{"Lake_X", 1}, {"Lake_Y", 1}, {"Depth", 1}}, 3);
    viewer.polygonBrowsers[0] = 1;
    viewer.polygonsRemoved[1] = 1;
    palette->ThIsIsTheLastActivatorViewersVirtualDataBase(view.get());
    ASSERT_EQ(palette->InstallVariables(0, view.get()), 1);
    ASSERT_EQ(palette->InstallVariables(1, view.get()), 1);
    EXPECT_EQ(Names(palette->GetBrowser(0)), std::vector<std::string>{"Lake"});
    EXPECT_EQ(Names(palette->GetBrowser(1)), std::vector<std::string>{"Depth"});

    viewer.paletteCalls.clear();
    const DataBrowserItemID first = 1;
    SetDataBrowserSelectedItems(palette->GetBrowser(0), 1, &first, kDataBrowserItemsAssign);
    SetDataBrowserSelectedItems(palette->GetBrowser(1), 1, &first, kDataBrowserItemsAssign);
    EXPECT_EQ(Joined(viewer.paletteCalls), "Selection(0,-1,-1,-1,0);Selection(0,2,-1,-1,1)");

    // Stems that differ make no pair: X is empty, Y shows both.
    MakeView({{"A_X", 1}, {"B_Y", 1}}, 2);
    palette->DeleteAllListBoxes();
    ASSERT_EQ(palette->InstallVariables(0, view.get()), 1);
    ASSERT_EQ(palette->InstallVariables(1, view.get()), 1);
    EXPECT_TRUE(Names(palette->GetBrowser(0)).empty());
    EXPECT_EQ(Names(palette->GetBrowser(1)), (std::vector<std::string>{"A_X", "B_Y"}));
}

TEST_F(PaletteBrowsers, RememberedSelectionsComeBackThroughPositionLists)
{
    // Depth, Lake_X, Lake_Y, Temp, Rim_X, Rim_Y, pH with polygons removed from Y: 0, 3, 6.
    viewer.polygonsRemoved[1] = 1;
    ASSERT_EQ(palette->InstallVariables(0, view.get()), 1);
    ASSERT_EQ(palette->InstallVariables(1, view.get()), 1);
    ASSERT_EQ(palette->GetPositionListCount(1), 3);
    long* lists[8] = {};
    long sizes[8] = {};
    long restored = 0;
    EXPECT_EQ(palette->SetVariableSelectionsFallBackOnLongs(lists, sizes, &restored, 1, 6, -1, -1), 2);
    EXPECT_EQ(restored, 2);
    EXPECT_TRUE(IsDataBrowserItemSelected(palette->GetBrowser(1), 3));
    long x = 0, y = 0, z = 0, z2 = 0;
    palette->GetSelectedVariables(&x, &y, &z, &z2);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(x, 1);

    // A list is translated too, and read back as positions.
    long yList[] = {3, 6};
    lists[1] = yList;
    sizes[1] = 2;
    palette->SetVariableSelectionsFallBackOnLongs(lists, sizes, &restored, -1, -1, -1, -1);
    long count = 0;
    long* selected = palette->GetSelectionList(1, &count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(selected[0], 3);
    EXPECT_EQ(selected[1], 6);
    delete[] selected;
    // Restoring reports nothing to the viewer.
    EXPECT_EQ(Joined(viewer.paletteCalls).find("Selection("), std::string::npos);
}

TEST_F(PaletteBrowsers, PolygonsOfOneStemAreFoundTogether)
{
    MakeView({{"Lake_1_X", 1}, {"Lake_1_Y", 1}, {"Lakes_X", 1}, {"Lakes_Y", 1}, {"Lake_2_X", 1}, {"Lake_2_Y", 1},
              {"Lake_9_X", 1}, {"Lake_9_Y", 1}, {"Depth", 1}},
             2);
    viewer.polygonBrowsers[0] = 1;
    ASSERT_EQ(palette->InstallVariables(0, view.get()), 1);
    ASSERT_EQ(palette->GetPositionListCount(0), 4);
    long count = 0;
    long* group = palette->CreateASelectionListMatchingAllPolsWithSameName(0, &count);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(std::vector<long>(group, group + count), (std::vector<long>{0, 4, 6}));
    delete[] group;
    EXPECT_EQ(palette->CreateASelectionListMatchingAllPolsWithSameName(8, &count), nullptr);   // no "_"

    // An Option-Command pick of Lake_1 selects its whole group, reported as one change.
    viewer.paletteCalls.clear();
    SetCurrentKeyModifiersState(optionKey | cmdKey);
    const DataBrowserItemID lake1 = 1;
    SetDataBrowserSelectedItems(palette->GetBrowser(0), 1, &lake1, kDataBrowserItemsAssign);
    SetCurrentKeyModifiersState(0);
    for (DataBrowserItemID item : {1u, 3u, 4u}) EXPECT_TRUE(IsDataBrowserItemSelected(palette->GetBrowser(0), item)) << item;
    EXPECT_FALSE(IsDataBrowserItemSelected(palette->GetBrowser(0), 2));   // Lakes
    EXPECT_EQ(Joined(viewer.paletteCalls), "Selection(0,-1,-1,-1,0)");
}

TEST_F(PaletteBrowsers, TypeToSelectSearchesFromTheSelectionWithinFortyTicks)
{
    MakeView({{"Alpha", 1}, {"Delta", 1}, {"Depth", 1}, {"echo", 1}, {"Demo", 1}, {"Epsilon", 1}}, 2);
    ASSERT_EQ(palette->InstallVariables(0, view.get()), 1);
    UseFakeClock(1000);
    palette->SetFocus(0);
    palette->SetVariableSelections(0, -1, -1, -1);
    viewer.paletteCalls.clear();
    EXPECT_EQ(palette->TypeToSelect("d"), 1);
    AdvanceFakeTicks(10);
    EXPECT_EQ(palette->TypeToSelect("E"), 1);
    EXPECT_STREQ(palette->GetTypeAheadBuffer(), "dE");
    // "d" went to Delta, which "dE" still names; "dEp" goes on to Depth.
    EXPECT_TRUE(IsDataBrowserItemSelected(palette->GetBrowser(0), 2));
    AdvanceFakeTicks(10);
    EXPECT_EQ(palette->TypeToSelect("p"), 1);
    EXPECT_TRUE(IsDataBrowserItemSelected(palette->GetBrowser(0), 3));
    AdvanceFakeTicks(60);
    palette->TypeToSelect("e");
    EXPECT_STREQ(palette->GetTypeAheadBuffer(), "e");
    EXPECT_TRUE(IsDataBrowserItemSelected(palette->GetBrowser(0), 4));   // echo, after Depth
    EXPECT_EQ(Joined(viewer.paletteCalls), "Selection(1,-1,-1,-1,0);Selection(2,-1,-1,-1,0);Selection(3,-1,-1,-1,0)");
    // A new "d" looks after the selection: from echo on, Demo.
    AdvanceFakeTicks(60);
    palette->TypeToSelect("d");
    EXPECT_TRUE(IsDataBrowserItemSelected(palette->GetBrowser(0), 5));
    viewer.paletteCalls.clear();
    // Nothing after the selection: the search goes round from the start.
    AdvanceFakeTicks(60);
    palette->TypeToSelect("a");
    EXPECT_TRUE(IsDataBrowserItemSelected(palette->GetBrowser(0), 1));

    // Text that would pass the 63 characters starts a new buffer, cut at a character.
    palette->TypeToSelect("D");
    std::string paste(70, 'x');
    paste[62] = '\xC3';
    paste[63] = '\xA9';
    AdvanceFakeTicks(1);
    palette->TypeToSelect(paste.c_str());
    EXPECT_EQ(std::strlen(palette->GetTypeAheadBuffer()), 62u);
}

TEST_F(PaletteBrowsers, UncheckingLinkMakesTheObjectInactiveAndTellsTheApplication)
{
    ASSERT_EQ(palette->InstallObjectList(view.get(), 1), 1);
    ObjectParameters* object = view->GetObject(2);
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(HasObjectBits(object, kObjectActiveBit));
    ASSERT_EQ(PlatformDataBrowserButtonCell(palette->GetObjectList(), 3, NewVariableSelPallette::kLinkColumn), kThemeButtonOn);
    ASSERT_EQ(PlatformDataBrowserSetButtonCell(palette->GetObjectList(), 3, NewVariableSelPallette::kLinkColumn,
                                               kThemeButtonOff, nullptr),
              noErr);
    EXPECT_FALSE(HasObjectBits(object, kObjectActiveBit));
    EXPECT_FALSE(HasObjectBits(object, kObjectChangedBit));   // reported and cleared
}

TEST_F(PaletteBrowsers, InstallsThatCannotBeMadeAnswerAsTheyShould)
{
    ASSERT_EQ(palette->InstallVariables(0, view.get()), 1);
    ASSERT_EQ(palette->InstallVariables(1, view.get()), 1);
    EXPECT_EQ(palette->InstallVariables(1, view.get()), 0);
    EXPECT_NE(TakeLog().find("@ 67kkk2"), std::string::npos);
    EXPECT_EQ(palette->InstallVariables(0, nullptr), 0);

    // A data view without variables: the row stays, with no browser in it.
    MakeView({}, 2);
    palette->DeleteAllListBoxes();
    ASSERT_EQ(palette->InstallVariables(0, view.get()), 1);
    EXPECT_EQ(palette->GetBrowser(0), nullptr);
    EXPECT_EQ(palette->GetRowCount(), 1);
    palette->ResizeAllControlsInPallette(330, 200);
    EXPECT_NE(TakeLog().find("@ xxv641"), std::string::npos);
}

TEST_F(PaletteBrowsers, TheObjectListBesideABrowserShowsThatVariablesValues)
{
    MakeView({{"Depth", 1}, {"Lake_X", 1}, {"Lake_Y", 1}, {"Site", 15}}, 3);
    ASSERT_EQ(palette->InstallVariables(0, view.get()), 1);
    ASSERT_EQ(palette->InstallVariables(1, view.get()), 1);
    ASSERT_EQ(palette->InstallObjectList(view.get(), 101), 1);
    EXPECT_EQ(palette->ObjectCellText(2), "Lakes1");
    const DataBrowserItemID temp = 4;
    SetDataBrowserSelectedItems(palette->GetBrowser(1), 1, &temp, kDataBrowserItemsAssign);
    EXPECT_EQ(palette->ObjectCellText(2), "t1");
    const DataBrowserItemID second = 2;
    viewer.paletteSettings.clear();
    SetDataBrowserSelectedItems(palette->GetObjectList(), 1, &second, kDataBrowserItemsAssign);
    ASSERT_FALSE(viewer.paletteSettings.empty());
    EXPECT_EQ(LastSettings().kind, 4);
    EXPECT_EQ(LastSettings().object, 1);
    EXPECT_EQ(palette->GetTheSelectedObject(), 1);
}

TEST_F(PaletteBrowsers, ANameColumnShowsTheWholeTitleOfWhatItsListAsksFor)
{
    // A short title keeps the column's default width; a long one ("1st Test Actuality, Required 1
    // Bina…" was cut short) takes the width that shows it whole, and one longer than the list all
    // the list leaves beside the type column, there and beside an object list.
    const std::string longest(60, 'W');   // the longest a box name takes
    const char* titles[] = {"X, Required 1 Numeric", "1st Test Actuality, Required 1 Binary", longest.c_str()};
    for (int n = 0; n < 3; ++n) app->ChangeVariableBoxName(n, const_cast<char*>(titles[n]));
    for (int n = 0; n < 3; ++n) ASSERT_EQ(palette->InstallVariables(n, view.get()), 1);
    for (bool beside : {false, true}) {
        if (beside) ASSERT_EQ(palette->InstallObjectList(view.get(), 101), 1);
        // The object list goes beside the second list.
        for (int n = beside ? 1 : 0; n < (beside ? 2 : 3); ++n) {
            SCOPED_TRACE(std::string(titles[n]) + (beside ? " beside the object list" : ""));
            ControlRef browser = palette->GetBrowser(n);
            UInt16 whole = 0, name = 0, type = 0;
            ASSERT_EQ(PlatformGetDataBrowserColumnWidthForItsWholeTitle(browser, NewVariableSelPallette::kNameColumn, &whole),
                      noErr);
            ASSERT_EQ(GetDataBrowserTableViewNamedColumnWidth(browser, NewVariableSelPallette::kNameColumn, &name), noErr);
            ASSERT_EQ(GetDataBrowserTableViewNamedColumnWidth(browser, NewVariableSelPallette::kTypeColumn, &type), noErr);
            const int list = Bounds(browser).right - Bounds(browser).left;
            // What the list leaves beside the type column and its frame.
            const int room = list - type - 4;
            if (n == 0) EXPECT_EQ(name, list - 136);
            else EXPECT_EQ(name, std::min<int>(whole, room));
            if (n == 2) EXPECT_LT(room, whole);
            EXPECT_GE(type, 60);
        }
    }
}
