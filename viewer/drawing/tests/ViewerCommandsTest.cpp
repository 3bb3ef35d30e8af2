// Upkeep commands: chart selections after the variables were reordered (every list of the
// palette record), help areas with the tool bar hidden, the first zoom-box click, and the
// keys of an inline edit, and the worksheet made from a chart's selection (one row per
// object, dates as their source shows them).

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/TypedLists.h"
#include "foundation/records/PaletteRecords.h"
#include "platform/events/Events.h"
#include "platform/windows/Windows.h"

#include <vector>

namespace {

class ViewerCommandsTest : public HeadlessViewerLayersTest {
protected:
    HeadlessWorksheet* MakeTheSource() override
    {
        return new HeadlessWorksheet("Data", {{"A", kBXSubNumbers, {"1", "2"}},
                                              {"B", kBXSubNumbers, {"3", "4"}},
                                              {"C", kBXSubNumbers, {"5", "6"}}});
    }

    // Create Worksheet from Selected Points over a chart whose hits are these rows, with row
    // `selected` selected: the worksheet it made, or null (a failure noted) when it made none.
    BXTableWindow* WorksheetFromTheHits(std::initializer_list<int32_t> rows, int32_t selected);
};

TEST_F(ViewerCommandsTest, ReorderedVariablesMoveEverySelectionListWithThem)
{
    ASSERT_NE(SetChartTypeThroughGridCell(viewer, 0, 1), 0);
    ASSERT_EQ(SetSelectionLists(viewer, {{0}, {2}, {}, {}, {}, {}, {}, {0, 1, 2}}), 1);
    long column = -1, row = -1;
    ASSERT_TRUE(viewer->GetCoordinatesForDiaID(viewer->chart.chartType, &column, &row));
    DiagramSpecificParameters* memory = viewer->chart.paletteMemory[column + kChartTypeButtonCount * row];
    ASSERT_NE(memory, nullptr);
    memory->SetvariableSelections(0, 2, -1, -1);
    // A count that is not the view's number of variables changes nothing.
    long wrong[] = {1, 0};
    viewer->RemapChartSelectionsAccordingToPointerList(wrong, 2);
    long x = 0, y = 0, z = 0, z2 = 0;
    memory->GetvariableSelections(&x, &y, &z, &z2);
    EXPECT_EQ(x, 0);

    long order[] = {2, 0, 1};   // C, A, B
    viewer->RemapChartSelectionsAccordingToPointerList(order, 3);
    memory->GetvariableSelections(&x, &y, &z, &z2);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(z, -1);
    EXPECT_EQ(viewer->chart.picks[0], 1);
    const long* last = memory->GetPointerToTheSelectionList(7);
    ASSERT_EQ(memory->GetSizeOfSelectionList(7), 3);
    EXPECT_EQ((std::vector<long>{last[0], last[1], last[2]}), (std::vector<long>{1, 2, 0}));
    EXPECT_EQ(memory->GetPointerToTheSelectionList(1)[0], 0);
}

TEST_F(ViewerCommandsTest, WithTheToolBarHiddenOnlyTheToolsAndTheMagnificationKeepHelpAreas)
{
    RectStack* areas = viewer->window.helpAreas;
    ASSERT_NE(areas, nullptr);
    ASSERT_EQ(areas->Howmany(), 45);
    auto live = [&](int position) {
        const Rect* r = areas->GetItem(position - 1);
        return r && !(r->left == -100 && r->top == -100 && r->right == -100 && r->bottom == -100);
    };
    for (int shown : {1, 0}) {
        SCOPED_TRACE(shown);
        viewer->controls.toolbarShown = shown;
        viewer->EnsureTheHelpAreasAreSetupCorrectly();
        EXPECT_TRUE(live(1));
        EXPECT_TRUE(live(40));
        for (int p : {17, 18, 26, 36, 37, 38, 39, 45}) EXPECT_EQ(live(p), shown == 1) << p;
        // The numbers of the header buttons this viewer does not have stay taken, so that
        // the page drawer's button, the last, shows its own tag.
        for (int p : {42, 43, 44}) EXPECT_FALSE(live(p)) << p;
    }
    // The marker group's area is its top 20 pixels.
    viewer->controls.toolbarShown = 1;
    viewer->EnsureTheHelpAreasAreSetupCorrectly();
    const Rect* group = areas->GetItem(35);
    ASSERT_NE(group, nullptr);
    if (viewer->controls.markerGroup) EXPECT_EQ(group->bottom - group->top, 20);
}

TEST_F(ViewerCommandsTest, TheFirstZoomRemembersTheUsersSizeAndLeavesThePage)
{
    Rect port{};
    GetWindowPortBounds(viewer->GetWindowPtr(), &port);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    const longRect page = viewer->well.livePrintableArea;
    ASSERT_EQ(viewer->userWindowSize.h, -1);
    viewer->ZoomWindow();
    EXPECT_EQ(viewer->userWindowSize.h, port.right - port.left);
    EXPECT_EQ(viewer->userWindowSize.v, port.bottom - port.top);
    EXPECT_EQ(viewer->well.livePrintableArea.left, page.left);
    EXPECT_EQ(viewer->well.livePrintableArea.top, page.top);
}

TEST_F(ViewerCommandsTest, EditKeysAreHandledAndOthersGoOn)
{
    const struct {
        unsigned long key;
        bool handled;
    } keys[] = {{kVK_Escape, true}, {kVK_Return, true}, {kVK_ANSI_KeypadEnter, true}, {kVK_Home, true},
                {kVK_PageUp, true}, {kVK_End, true},    {kVK_PageDown, true},         {117, false},
                {118, false},       {120, false}};
    for (const auto& k : keys) {
        const OSStatus result = viewer->NewHandleKeyDownForNavigationKeysAndCREnterFromPseudo(nullptr, nullptr,
                                                                                             nullptr, k.key);
        EXPECT_EQ(result == noErr, k.handled) << k.key;
    }
}

} // namespace

#include "app/application/ApplicationMenus.h"
#include "foundation/collections/HitLists.h"
#include "model/view/DataView.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "worksheet/table/BXTableWindow.h"

class ViewerInteraction;

namespace {

BXTableWindow* ViewerCommandsTest::WorksheetFromTheHits(std::initializer_list<int32_t> rows, int32_t selected)
{
    BXVirtualDataBase* view = viewer->chart.dataView;
    int32_t room = static_cast<int32_t>(rows.size()) + 2;
    auto* hits = new ShortXYVectorWithDataPointer(&room);
    for (int32_t row : rows) {
        if (!hits->AddNewPair(10, 10, 0, row, view->GetObject(row))) {
            ADD_FAILURE() << "no room for the hit on row " << row;
            delete hits;
            return nullptr;
        }
    }
    SetSelectedFlag(view->GetObject(selected));
    EXPECT_TRUE(IsSelected(view->GetObject(selected)));
    delete viewer->window.hitList;
    viewer->window.hitList = hits;
    const size_t before = WorksheetWindows().size();
    viewer->CreateNewWorksheetForAllSelectedNotXZoomAndNotFiltered();
    std::vector<BXTableWindow*> sheets = WorksheetWindows();
    EXPECT_EQ(sheets.size(), before + 1);
    return sheets.size() == before + 1 ? sheets.front() : nullptr;
}

TEST_F(ViewerCommandsTest, AWorksheetFromTheSelectionHasOneRowPerSelectedObject)
{
    BXVirtualDataBase* view = viewer->chart.dataView;
    ASSERT_NE(view, nullptr);
    // A matrix scatter draws each object once per cell: rows 0, 1, 0, 1, 0; only row 1 selected.
    const size_t before = WorksheetWindows().size();
    BXTableWindow* made = WorksheetFromTheHits({0, 1, 0, 1, 0}, 1);
    ASSERT_NE(made, nullptr);
    BXVirtualDataBase* copy = made->GetVirtualDataBase();
    ASSERT_NE(copy, nullptr);
    long objects = 0, variables = 0;
    made->GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
    EXPECT_EQ(objects, 1);
    EXPECT_EQ(variables, 3);
    EXPECT_EQ(copy->GetValue(0, 1), 4.0);   // B of row 1
    EXPECT_STREQ(copy->GetPointerToVariableName(2), "C");
    delete made;

    // Nothing selected: no worksheet.
    int32_t room = 8;
    auto* hits = new ShortXYVectorWithDataPointer(&room);
    ASSERT_TRUE(hits->AddNewPair(10, 10, 0, 0, view->GetObject(0)));
    delete viewer->window.hitList;
    viewer->window.hitList = hits;
    viewer->CreateNewWorksheetForAllSelectedNotXZoomAndNotFiltered();
    EXPECT_EQ(WorksheetWindows().size(), before);
}

TEST_F(ViewerCommandsTest, AWorksheetFromTheSelectionShowsTheDatesOfItsSource)
{
    // Extended dates are stored as milliseconds since 4713 BC: only the column's format makes
    // them the same dates in the copy (under the default format they read as other days).
    BXVirtualDataBase* view = viewer->chart.dataView;
    ASSERT_NE(view, nullptr);
    char format[] = "yyyy-mm-dd";
    view->GetVariableDescriptionForTableWindow(2L)->SetVariableMainType(kBXDate, 1, 255, format);
    ASSERT_EQ(view->BuildTheVariableList(), 3);
    ASSERT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(2), kMenuDate);
    app->SetNewTranslationParameters(255, format);
    char day[] = "2024-02-29";
    ASSERT_EQ(view->SetValue(1, 2, app->TranslateToBitpattern(day)), 1);
    BXTableWindow* made = WorksheetFromTheHits({1}, 1);
    ASSERT_NE(made, nullptr);
    char text[256] = "";
    ASSERT_TRUE(made->FillTextBufferWithVariableValueWhateverItIs(0, 2, text, sizeof text));
    EXPECT_STREQ(text, "2024-02-29");
    // A saved copy keeps the column's type and format from its description.
    const VariableDescription* copied = made->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(2L);
    ASSERT_NE(copied, nullptr);
    int selector = 0;
    EXPECT_EQ(copied->GetVariableMainType(), kBXDate);
    EXPECT_EQ(copied->IsDateNewDateTimeFormat(&selector), 1);
    EXPECT_EQ(selector, 255);
    delete made;
}

} // namespace
