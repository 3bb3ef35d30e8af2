// The swap with the previous selection of a chart type, the palette memory of a grid cell,
// loading older files' selections by name, and keeping the stratigraphic columns and the
// label variable in step with the data view's variables.
#include "viewer/core/tests/HeadlessViewerTest.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/PaletteRecords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

std::vector<long> ListOf(DiagramSpecificParameters* record, int n)
{
    long* list = record->GetPointerToTheSelectionList(n);
    return list ? std::vector<long>(list, list + record->GetSizeOfSelectionList(n)) : std::vector<long>{};
}

std::vector<long> PicksOf(DiagramSpecificParameters* record)
{
    long p[4];
    record->GetvariableSelections(&p[0], &p[1], &p[2], &p[3]);
    return {p[0], p[1], p[2], p[3]};
}

class ChartVariableMemoryTest : public HeadlessViewerTest {
protected:
    // The recorder holding picks (x, y) and list 0 for chart type `type`.
    void Record(long type, long x, long y, std::vector<long> list)
    {
        if (!viewer->window.lastSelections) viewer->window.lastSelections = new LastSelectionsRecorder;
        DiagramSpecificParameters* r = viewer->window.lastSelections->GetPointerToDiagramSpecificParameters();
        r->SetvariableSelections(x, y, -1, -1);
        r->MakeACopyOfTheSelectionList(0, list.data(), static_cast<long>(list.size()));
        viewer->window.lastSelections->SetUniqueID(type);
        viewer->window.lastSelections->SetValidRecord(1);
    }
};

TEST_F(ChartVariableMemoryTest, RevertSwapsWithTheRecordedSelectionAndBackAgain)
{
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    const long type = viewer->chart.chartType;
    DiagramSpecificParameters* cell = viewer->SelectedPaletteMemory();
    ASSERT_NE(cell, nullptr);
    std::vector<long> now{0, 1};
    cell->SetvariableSelections(0, 1, -1, -1);
    cell->MakeACopyOfTheSelectionList(0, now.data(), 2);
    EXPECT_EQ(viewer->AreThereAnyRecordOfVariableToolsVariableSelectionsForCurrentChart(), 0);
    Record(type, 1, 0, {1});
    EXPECT_EQ(viewer->AreThereAnyRecordOfVariableToolsVariableSelectionsForCurrentChart(), 1);

    EXPECT_EQ(viewer->RevertToTheLastVariableSelectionForChart(), 0);
    EXPECT_EQ(PicksOf(cell), (std::vector<long>{1, 0, -1, -1}));
    EXPECT_EQ(ListOf(cell, 0), std::vector<long>{1});
    EXPECT_EQ(viewer->chart.picks[0], 1);
    EXPECT_EQ(viewer->chart.picks[1], 0);
    DiagramSpecificParameters* recorded = viewer->window.lastSelections->GetPointerToDiagramSpecificParameters();
    EXPECT_EQ(ListOf(recorded, 0), (std::vector<long>{0, 1}));

    // The command again brings back what was current before the first swap.
    viewer->DoViewerRevertToLastVariableSelectionForChart();
    EXPECT_EQ(PicksOf(cell), (std::vector<long>{0, 1, -1, -1}));
    EXPECT_EQ(ListOf(cell, 0), (std::vector<long>{0, 1}));
    EXPECT_EQ(viewer->chart.picks[0], 0);
    EXPECT_EQ(ListOf(recorded, 0), std::vector<long>{1});

    // Another chart type has no recorded selection: nothing moves.
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 1, 1), 1);
    ASSERT_NE(viewer->chart.chartType, type);
    EXPECT_EQ(viewer->RevertToTheLastVariableSelectionForChart(), 0);
    EXPECT_EQ(ListOf(recorded, 0), std::vector<long>{1});

    // The recorded type without a selected button answers -1.
    viewer->chart.chartType = static_cast<int32_t>(type);
    for (ControlRef b : viewer->controls.chartTypeButtons)
        if (b) SetControl32BitValue(b, 0);
    EXPECT_EQ(viewer->RevertToTheLastVariableSelectionForChart(), -1);
}

TEST_F(ChartVariableMemoryTest, ACellsMemoryIsTheOneThePaletteUses)
{
    // Column 2, row 0 and the selected item 1 of button 2 share one record.
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 2, 1), 1);
    EXPECT_EQ(viewer->PaletteMemorySlot(2, 0), 2);
    EXPECT_EQ(viewer->PaletteMemoryOfCell(2, 0), viewer->SelectedPaletteMemory());
    EXPECT_EQ(viewer->PaletteMemorySlot(8, 15), kPaletteMemoryCount - 1);
    // Outside the grid there is no slot (logged), never a record beyond the table.
    for (auto [c, r] : {std::pair{9L, 0L}, {0L, 16L}, {-1L, 0L}, {0L, -1L}}) {
        EXPECT_EQ(viewer->PaletteMemorySlot(c, r), -1);
        EXPECT_EQ(viewer->PaletteMemoryOfCell(c, r), nullptr);
    }
}

TEST_F(ChartVariableMemoryTest, LoadedSelectionsAreFoundByNameInTheDataView)
{
    // The file's names: the view has Height (0) and Weight (1) but no Missing.
    SearchableBxNamedObjectList names;
    int ok = 0;
    for (const char* n : {"Weight", "Missing", "Height"}) names.Insert(n, &ok);
    const long type = viewer->grid.chartType[0];
    long picks[4] = {1, 0, -1, -1};
    std::vector<long> first{0, 1, 2, 7};   // 7 lies beyond the file's names
    std::vector<long> second{2};
    long counts[8] = {4, 1, 0, 0, 0, 0, 0, 0};
    long* lists[8] = {first.data(), second.data(), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    DiagramSlidersEtc sliders{};
    sliders.popUpValues[0] = 3;
    viewer->LoadTheDiagramSpecificParameters(type, &names, picks, counts, lists, &sliders);
    DiagramSpecificParameters* record = viewer->PaletteMemoryOfCell(0, 0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(ListOf(record, 0), (std::vector<long>{1, 0}));
    EXPECT_EQ(ListOf(record, 1), std::vector<long>{0});
    EXPECT_EQ(PicksOf(record), (std::vector<long>{1, 0, -1, -1}));
    EXPECT_EQ(record->GetPointerToDiagramSlidersEtc()->popUpValues[0], 3);
    EXPECT_EQ(viewer->chart.picks[0], 1);

    // Missing parts or a chart type without a cell change nothing.
    picks[0] = 0;
    viewer->LoadTheDiagramSpecificParameters(type, nullptr, picks, counts, lists, &sliders);
    viewer->LoadTheDiagramSpecificParameters(kChartTypeNone, &names, picks, counts, lists, &sliders);
    EXPECT_EQ(PicksOf(record), (std::vector<long>{1, 0, -1, -1}));
}

class StratListTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        menutest::LoadTheFixedMenus();
        source = new HeadlessWorksheet("Core", {{"Depth", kBXSubNumbers, {"1", "2"}},
                                                {"Ca", kBXSubNumbers, {"3", "4"}},
                                                {"Facies", kBXSubText, {"sand", "clay"}}});
        viewer = MakeHeadlessViewer({source}, &status);
        ASSERT_NE(viewer, nullptr);
    }
    void TearDown() override
    {
        delete viewer;
        delete source;
        ResetMenusForTesting();
        ApplicationTest::TearDown();
    }
    static StratigraphicDiagramColumnDescription* Column(int kind, int numeric, int type)
    {
        auto* c = new StratigraphicDiagramColumnDescription{};
        c->kind = kind;
        c->numeric = numeric;
        c->variableType = type;
        return c;
    }
    HeadlessWorksheet* source = nullptr;
    BXGraphicsViewerWindow* viewer = nullptr;
    int status = 0;
};

TEST_F(StratListTest, PruningDropsWhatWentAndFollowsTypeChanges)
{
    auto* list = new SearchableBxNamedObjectList;
    int ok = 0;
    // A group whose only member went, a group keeping Ca but losing its text member, a
    // numeric column whose variable is text now, a text column whose variable is a
    // number, and a column whose variable went.
    auto* emptied = Column(3, 0, 0);
    emptied->members = new SearchableBxNamedObjectList;
    emptied->members->Insert("Gone", Column(6, 1, 1), &ok);
    auto* kept = Column(4, 0, 0);
    kept->members = new SearchableBxNamedObjectList;
    kept->members->Insert("Ca", Column(6, 1, 1), &ok);
    kept->members->Insert("Facies", Column(6, 1, 1), &ok);
    list->Insert("Group A", emptied, &ok);
    list->Insert("Group B", kept, &ok);
    list->Insert("Facies", Column(0, 1, 1), &ok);
    list->Insert("Depth", Column(2, 0, 15), &ok);
    list->Insert("Vanished", Column(0, 1, 1), &ok);
    viewer->chart.stratigraphicColumns = list;

    viewer->RemoveAnyEntryWhichHasNonExistantVariableNameInStratListAndUpdateTypesNew();
    ASSERT_EQ(list->Howmany(), 3);
    EXPECT_STREQ(list->GetPointerToTextAbsolutePos(0), "Group B");
    ASSERT_EQ(kept->members->Howmany(), 1);
    EXPECT_STREQ(kept->members->GetPointerToTextAbsolutePos(0), "Ca");
    EXPECT_STREQ(list->GetPointerToTextAbsolutePos(1), "Facies");
    auto* facies = static_cast<StratigraphicDiagramColumnDescription*>(list->GetPointerToDataAbsolutePos(1));
    EXPECT_EQ(facies->kind, 2);
    EXPECT_EQ(facies->variableType, 15);
    EXPECT_EQ(facies->numeric, 0);
    auto* depth = static_cast<StratigraphicDiagramColumnDescription*>(list->GetPointerToDataAbsolutePos(2));
    EXPECT_EQ(depth->numeric, 1);
    EXPECT_EQ(depth->variableType, 1);
    EXPECT_EQ(depth->kind, 2);
}

TEST_F(StratListTest, TheLabelVariableIsFoundAgainByNameOrLost)
{
    viewer->chart.nameVariable = 0;
    std::strcpy(reinterpret_cast<char*>(viewer->chart.useInsteadOfName), "Ca");
    EXPECT_EQ(viewer->ReMapTheUseInsteadOfVariables(), 2);
    EXPECT_EQ(viewer->chart.nameVariable, 1);
    // The column was renamed: its old name is nowhere in the view.
    std::strcpy(reinterpret_cast<char*>(viewer->chart.useInsteadOfName), "Calcium");
    viewer->ReMapTheUseInsteadOfVariablesNew();
    EXPECT_EQ(viewer->chart.nameVariable, -1);
    EXPECT_EQ(viewer->chart.useInsteadOfName[0], 0);
    EXPECT_NE(viewer->ReMapTheUseInsteadOfVariables(), 0);   // nothing to find
}

} // namespace
