// What the idle tick makes of what charts queued: result tables placed below the chart as
// table objects, and worksheets named, filled and sized from the records of one chart type,
// with the queue emptied and every record freed whatever the maker did.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "foundation/collections/PointerList.h"
#include "graphics/tables/BXTableObjects.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "platform/controls/Controls.h"
#include "platform/dialogs/Alerts.h"
#include "platform/testing/ScriptedAnswers.h"
#include "statistics/framework/palette/MethodStatDrawer.h"
#include "statistics/framework/palette/StatisticsPaletteWindow.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/core/ViewerPage.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

char* IdleTestText(const char* text)
{
    char* copy = static_cast<char*>(std::malloc(std::strlen(text) + 1));
    std::strcpy(copy, text);
    return copy;
}

template <typename Record>
Record* IdleTestRecord(const Record& value)
{
    auto* r = static_cast<Record*>(std::malloc(sizeof(Record)));
    std::memcpy(static_cast<void*>(r), &value, sizeof(Record));
    return r;
}

class IdleResultsTest : public HeadlessViewerLayersTest {
protected:
    void Queue(int type, std::initializer_list<void*> records)
    {
        auto* stack = new VoidPointerStack;
        for (void* r : records) stack->Push(r);
        viewer->requests.pendingWorksheets->Push(stack);
        viewer->requests.pendingWorksheetChartType = type;
    }
    BXTableObjects* NewTable(int columns, int rows)
    {
        int ok = 0;
        auto* t = new BXTableObjects(&ok);
        EXPECT_EQ(ok, 1);
        t->SetDefaultWidthAndHeight(40, 12);
        t->AddColumns(columns);
        if (rows > 1) t->AddRows(rows - 1);
        return t;
    }
    // The statistics palette made, its box "Allow Automatic Viewer Page Creation" set to box.
    void MakeThePalette(int box)
    {
        viewer->DoVieweToggleGStatisticsPalette(1);
        auto* palette = static_cast<NewStatisticsPaletteWindow*>(viewer->window.statisticsPalette);
        ASSERT_NE(palette, nullptr) << ReadLog();
        ASSERT_NE(palette->GetDrawer(), nullptr);
        SetControl32BitValue(palette->GetDrawer()->autoPagesCheckBox, box);
    }
    // An object over the whole page, so that no table finds room on it.
    void FillThePage() { AddPageObject(viewer, 1, viewer->well.livePrintableArea); }
    // Tables of the parts width and height of the page's.
    void QueueTables(int count, double width, double height)
    {
        const longRect P = viewer->well.livePrintableArea;
        for (int k = 0; k < count; ++k)
            viewer->requests.newTables->Push(NewTable(static_cast<int>(width * (P.right - P.left) / 40) + 1,
                                                      static_cast<int>(height * (P.bottom - P.top) / 12) + 1));
    }
    std::vector<BXOtherPlotObjects*> Tables()
    {
        std::vector<BXOtherPlotObjects*> found;
        for (int32_t i = 0; i < viewer->pages.objects->Howmany(); ++i) {
            auto* o = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(i));
            if (o && o->GetState() == kPageObjectTable) found.push_back(o);
        }
        return found;
    }
};

TEST_F(IdleResultsTest, QueuedTablesLandBelowTheChartAsTableObjectsAndTheQueueEmpties)
{
    viewer->chart.frame = longRect{100, 300, 100, 400};   // top, bottom, left, right
    for (int k = 0; k < 3; ++k) viewer->requests.newTables->Push(NewTable(2, 3));
    viewer->FlushCreatedTablesIntoThePlottingPipeline();
    EXPECT_EQ(viewer->requests.newTables->Howmany(), 0);
    const std::vector<BXOtherPlotObjects*> tables = Tables();
    ASSERT_EQ(tables.size(), 3u);
    // The page places each where it is free: three frames, none on another's place.
    for (size_t i = 0; i < tables.size(); ++i) {
        const longRect f = *tables[i]->GetFrame();
        EXPECT_GT(f.right, f.left);
        EXPECT_GT(f.bottom, f.top);
        EXPECT_FALSE(tables[i]->IsSelected());
        for (size_t j = 0; j < i; ++j) {
            const longRect g = *tables[j]->GetFrame();
            EXPECT_FALSE(f.top == g.top && f.left == g.left) << i << " on " << j;
        }
    }
    // A second flush of an empty queue adds nothing.
    viewer->FlushCreatedTablesIntoThePlottingPipeline();
    EXPECT_EQ(Tables().size(), 3u);
}

// A result table naming a variable of 250 bytes goes on the page within the page's width,
// the name cut at its cell's edge, where its columns grown to the whole name carried it far
// past the page's right edge.
TEST_F(IdleResultsTest, ATableNamingALongVariableStaysWithinThePagesWidth)
{
    viewer->chart.frame = longRect{100, 300, 100, 400};
    BXTableObjects* table = NewTable(2, 3);
    table->SetCellContent(0, 1, "Independent variable:");
    table->SetCellContent(1, 1, std::string(250, 'n').c_str());
    viewer->requests.newTables->Push(table);
    viewer->FlushCreatedTablesIntoThePlottingPipeline();
    const std::vector<BXOtherPlotObjects*> tables = Tables();
    ASSERT_EQ(tables.size(), 1u);
    const longRect page = viewer->well.livePrintableArea;
    const longRect f = *tables[0]->GetFrame();
    ASSERT_GT(page.right - page.left, 100);
    EXPECT_GE(f.left, page.left);
    EXPECT_LE(f.right, page.right);
    EXPECT_GT(f.right - f.left, (page.right - page.left) / 2) << "the name's column still grew";
}

bool Overlap(const longRect& a, const longRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Tables flushed onto a page that has no room left: with the statistics palette's box
// "Allow Automatic Viewer Page Creation" on, they go on new pages after the last, each
// inside its page and none over another; with the box off, or without a palette, they stay
// where they were put below the chart, over what the page holds, as before.
struct FullPageCase {
    const char* what;
    int palette;           // 0 none, 1 box on, 2 box off
    double width, height;  // of each table, as parts of the page's
    int tables;
    long pages;            // after the flush
};

void PrintTo(const FullPageCase& c, std::ostream* os) { *os << c.what; }

class IdleResultsFullPageTest : public IdleResultsTest, public testing::WithParamInterface<FullPageCase> {};

TEST_P(IdleResultsFullPageTest, TablesThatFindAFullPageGoOnNewPagesWhenThePaletteAllowsIt)
{
    const FullPageCase& c = GetParam();
    const longRect P = viewer->well.livePrintableArea;
    const int32_t W = P.right - P.left, H = P.bottom - P.top;
    ASSERT_GT(W, 200);
    ASSERT_GT(H, 200);
    if (c.palette) ASSERT_NO_FATAL_FAILURE(MakeThePalette(c.palette == 1 ? 1 : 0));
    const longRect pane{100, 300, 100, 400};
    viewer->chart.frame = pane;
    FillThePage();
    ASSERT_EQ(viewer->GetNumberOfPages(), 1);
    QueueTables(c.tables, c.width, c.height);
    viewer->FlushCreatedTablesIntoThePlottingPipeline();
    ASSERT_EQ(viewer->GetNumberOfPages(), c.pages);

    // Every page's tables, the active page's in the viewer, the others' in their records.
    std::vector<std::vector<longRect>> frames(static_cast<size_t>(c.pages));
    for (long page = 0; page < c.pages; ++page) {
        VoidPointerStack* objects = viewer->pages.objects;
        if (page != viewer->GetActivePage()) {
            auto* record = static_cast<ViewerPage*>(
                viewer->pages.pageList->GetPointerToDataAbsolutePos(static_cast<int32_t>(page)));
            ASSERT_NE(record, nullptr) << page;
            objects = record->objects;
        }
        for (int32_t i = 0; objects && i < objects->Howmany(); ++i) {
            auto* o = static_cast<BXOtherPlotObjects*>(objects->GetItem(i));
            if (o && o->GetState() == kPageObjectTable) frames[static_cast<size_t>(page)].push_back(*o->GetFrame());
        }
    }
    size_t placed = 0;
    for (const auto& list : frames) placed += list.size();
    EXPECT_EQ(placed, static_cast<size_t>(c.tables));
    if (c.pages == 1) {
        // The old placement: 30 pixels further down and right each, below the chart.
        ASSERT_EQ(frames[0].size(), static_cast<size_t>(c.tables));
        for (int k = 0; k < c.tables; ++k) {
            EXPECT_EQ(frames[0][k].top, pane.bottom + 30 * k) << k;
            EXPECT_EQ(frames[0][k].left, pane.left + 30 * k) << k;
        }
        return;
    }
    EXPECT_TRUE(frames[0].empty()) << "the full page took a table";
    const int32_t corner = static_cast<int32_t>(P.left + 25 * viewer->GetImageWellScaling());
    for (size_t page = 1; page < frames.size(); ++page) {
        ASSERT_FALSE(frames[page].empty()) << "page " << page << " made for nothing";
        EXPECT_EQ(frames[page][0].left, corner) << "a new page's first table starts at its corner";
        for (size_t i = 0; i < frames[page].size(); ++i) {
            const longRect f = frames[page][i];
            EXPECT_GE(f.left, P.left) << page << ":" << i;
            EXPECT_LE(f.right, P.right) << page << ":" << i;
            EXPECT_GE(f.top, P.top) << page << ":" << i;
            EXPECT_LE(f.bottom, P.bottom) << page << ":" << i;
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(f, frames[page][j])) << page << ":" << i << " on " << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, IdleResultsFullPageTest,
                         testing::Values(FullPageCase{"APageEachForTablesTooTallForTwo", 1, 0.6, 0.6, 3, 4},
                                         FullPageCase{"SmallTablesShareOneNewPage", 1, 0.2, 0.1, 5, 2},
                                         FullPageCase{"BoxOff", 2, 0.2, 0.1, 3, 1},
                                         FullPageCase{"NoPalette", 0, 0.2, 0.1, 3, 1}),
                         [](const testing::TestParamInfo<FullPageCase>& info) { return std::string(info.param.what); });

// The idle tick tells how many pages the results take when their flush added pages, until
// the user answers "Do Not Show Again"; a flush that adds none says nothing.
TEST_F(IdleResultsTest, TheIdleTickTellsHowManyPagesTheResultsTakeUntilSilenced)
{
    ASSERT_NO_FATAL_FAILURE(MakeThePalette(1));
    viewer->chart.frame = longRect{100, 300, 100, 400};
    FillThePage();
    AllowHeadlessAnswers();
    auto said = [] {
        std::vector<std::string> messages;
        for (const ModalTranscriptEntry& e : ModalTranscript())
            if (e.kind == kModalStandardAlert) messages.push_back(e.title);
        return messages;
    };
    ScriptStandardAlert(kAlertStdAlertOKButton);
    QueueTables(2, 0.6, 0.6);   // a page each
    viewer->Idle();
    ASSERT_EQ(viewer->GetNumberOfPages(), 3);
    EXPECT_EQ(said(), std::vector<std::string>{"Results are displayed on 3 pages"});
    QueueTables(1, 0.1, 0.1);   // room on the last page
    viewer->Idle();
    EXPECT_EQ(viewer->GetNumberOfPages(), 3);
    EXPECT_EQ(said().size(), 1u);
    ScriptStandardAlert(kAlertStdAlertCancelButton);
    QueueTables(1, 0.6, 0.6);
    viewer->Idle();
    EXPECT_EQ(said().size(), 2u);
    QueueTables(1, 0.6, 0.6);
    viewer->Idle();
    EXPECT_EQ(viewer->GetNumberOfPages(), 5);
    EXPECT_EQ(said().size(), 2u) << "silenced";
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
}

TEST_F(IdleResultsTest, AFirstFlushGivesAChartWithoutPaneItsDefaultPaneOfTheFixedSize)
{
    viewer->chart.frame.left = -1;
    viewer->window.liveChartInUse = 1;
    viewer->window.liveChartFractions[0] = 1.0;   // height, inches
    viewer->window.liveChartFractions[1] = 2.0;   // width
    viewer->requests.newTables->Push(NewTable(1, 1));
    viewer->FlushCreatedTablesIntoThePlottingPipeline();
    const longRect pane = viewer->chart.frame;
    ASSERT_NE(pane.left, -1);
    const longRect proposal = viewer->TheDefaultChartPaneOfThePage(false);
    EXPECT_EQ(pane.left, proposal.left);
    EXPECT_EQ(pane.top, proposal.top);
    EXPECT_NEAR((pane.right - pane.left) / static_cast<double>(pane.bottom - pane.top), 2.0, 0.05);
    viewer->window.liveChartInUse = 0;
    longRect same = proposal;
    viewer->FillInlongRectWithCorrectFixedSizeIfRequired(&same);
    EXPECT_EQ(same.right, proposal.right);
}

TEST_F(IdleResultsTest, TheMakersNameFillAndSizeTheirWorksheets)
{
    BXVirtualDataBase* view = nullptr;
    // Categories: rows named by their category.
    Queue(80, {IdleTestRecord(CategoryRecord{3, 30, 3, IdleTestText("red")}),
               IdleTestRecord(CategoryRecord{7, 70, 10, IdleTestText("blue")})});
    std::unique_ptr<BXTableWindow> w(viewer->CreateThePendingWorksheetForCategoricalHistogram());
    ASSERT_NE(w, nullptr) << ReadLog();
    EXPECT_EQ(std::string(w->GetPointerToWindowTitle()).rfind("Category Bin Table", 0), 0u);
    view = w->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfVariables(), 3);
    EXPECT_STREQ(view->GetPointerToVariableName(2), "N (Cum.)");
    EXPECT_STREQ(view->GetPointerToObjectName(1), "blue");
    EXPECT_EQ(view->GetValue(1, 1), 70);
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);

    // Bland and Altman: numbered rows, four columns.
    Queue(78, {IdleTestRecord(BlandAltmanPairRecord{1, 2, 1.5, -1}), IdleTestRecord(BlandAltmanPairRecord{3, 5, 4, -2})});
    w.reset(viewer->CreateThePendingWorksheetForBlandAndAltman());
    ASSERT_NE(w, nullptr);
    view = w->GetVirtualDataBase();
    EXPECT_STREQ(view->GetPointerToVariableName(3), "Difference");
    EXPECT_STREQ(view->GetPointerToObjectName(1), "Ob2");
    EXPECT_EQ(view->GetValue(1, 3), -2);

    // Fry points.
    Queue(86, {IdleTestRecord(FryPointRecord{0.5, 0.25})});
    w.reset(viewer->CreateThePendingWorksheetForFryDiagram());
    ASSERT_NE(w, nullptr);
    view = w->GetVirtualDataBase();
    EXPECT_EQ(view->GetTheNumberOfVariables(), 2);
    EXPECT_EQ(view->GetValue(0, 1), 0.25);

    // Voronoi: the row takes the record's look, but not its selection.
    VoronoiAreaRecord cell{};
    cell.parameters = ObjectParameters{};
    SetEditableSymbol(&cell.parameters, 42);
    cell.rowName = IdleTestText("Well 7");
    cell.x = 1, cell.y = 2, cell.area = 3, cell.percentOfTotal = 100;
    Queue(82, {IdleTestRecord(cell)});
    w.reset(viewer->CreateThePendingWorksheetForVoronoiDiagram());
    ASSERT_NE(w, nullptr);
    view = w->GetVirtualDataBase();
    EXPECT_STREQ(view->GetPointerToVariableName(3), "Area: As % of Total");
    EXPECT_STREQ(view->GetPointerToObjectName(0), "Well 7");
    EXPECT_EQ(GetEditableSymbol(view->GetObject(0)), 42);
    w.reset();
}

// A histogram of one variable gives a five-column "Bin Table", of two (named in the request)
// eight columns; of two requests only the first becomes a worksheet.
TEST_F(IdleResultsTest, AHistogramsBinTableHasFiveColumnsOrEightWithASecondVariable)
{
    const HistogramBinRecord one{0, 1, 4, 40, 4, UNDEFINED_VALUE, UNDEFINED_VALUE, UNDEFINED_VALUE};
    const HistogramBinRecord two{0, 1, 4, 40, 4, 6, 60, 6};
    Queue(11, {IdleTestRecord(one), IdleTestRecord(one)});
    Queue(11, {IdleTestRecord(one)});
    std::unique_ptr<BXTableWindow> w(viewer->CreateThePendingWorksheetForUnivariateHistogram());
    ASSERT_NE(w, nullptr) << ReadLog();
    EXPECT_EQ(std::string(w->GetPointerToWindowTitle()).rfind("Bin Table", 0), 0u);
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    EXPECT_EQ(view->GetTheNumberOfVariables(), 5);
    EXPECT_EQ(view->GetTheNumberOfObjects(), 2) << "the first request's two bins";
    EXPECT_STREQ(view->GetPointerToObjectName(1), "Ob2");
    EXPECT_EQ(view->GetValue(0, 2), 4);
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);

    Queue(12, {IdleTestRecord(two)});
    auto* request = static_cast<VoidPointerStack*>(viewer->requests.pendingWorksheets->GetItem(0));
    request->SetPurePointer(IdleTestText("Height"), 0);
    request->SetPurePointer(IdleTestText("Weight"), 1);
    w.reset(viewer->CreateThePendingWorksheetForUnivariateHistogram());
    ASSERT_NE(w, nullptr);
    view = w->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfVariables(), 8);
    EXPECT_STREQ(view->GetPointerToVariableName(2), "Frequency:Height");
    EXPECT_STREQ(view->GetPointerToVariableName(5), "Frequency:Weight");
    EXPECT_EQ(view->GetValue(0, 6), 60);
    w.reset();
}

TEST_F(IdleResultsTest, TheGridNamesByCoordinatesAndKeepsItsMatrixCoordinates)
{
    auto grid = [this](int type, int columns, int rows) {
        auto** values = static_cast<double**>(std::malloc(sizeof(double*) * columns));
        for (int j = 0; j < columns; ++j) {
            values[j] = static_cast<double*>(std::malloc(sizeof(double) * rows));
            for (int i = 0; i < rows; ++i) values[j][i] = 10 * j + i;
        }
        viewer->requests.pendingWorksheets->Push(values);
        viewer->requests.pendingWorksheetChartType = type;
        viewer->pendingGrid.columns = columns;
        viewer->pendingGrid.rows = rows;
        viewer->pendingGrid.xMin = 0, viewer->pendingGrid.xMax = 4;
        viewer->pendingGrid.yMin = 10, viewer->pendingGrid.yMax = 20;
        viewer->pendingGrid.codes[1] = 5, viewer->pendingGrid.codes[3] = 6;
    };
    SetChartTypeByID(viewer, bxGridder);
    SetPaletteValues(viewer, {}, {0, 1}, {});
    ASSERT_EQ(viewer->GetPallettesCheckBoxValue(1), 1);
    grid(91, 3, 2);
    std::unique_ptr<BXTableWindow> w(viewer->CreateThePendingWorksheetForDensityDiagram());
    ASSERT_NE(w, nullptr) << ReadLog();
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfVariables(), 3);
    ASSERT_EQ(view->GetTheNumberOfObjects(), 2);
    EXPECT_STREQ(view->GetPointerToVariableName(1), "2");
    EXPECT_STREQ(view->GetPointerToObjectName(1), "20");
    EXPECT_EQ(view->GetValue(1, 2), 21);
    MatrixCoordinates* m = view->GetPointerToMatrixCoordinates();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->xEnd, 4);
    EXPECT_EQ(m->values[0], -27);
    EXPECT_EQ(m->values[1], 5);
    EXPECT_EQ(m->values[3], 6);
    EXPECT_EQ(viewer->pendingGrid.columns, -1);

    // One grid column: the step divides by 1.
    grid(91, 1, 1);
    w.reset(viewer->CreateThePendingWorksheetForDensityDiagram());
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->GetVirtualDataBase()->GetPointerToVariableName(0), "0");

    // No grid size: no worksheet, the queue is emptied all the same.
    grid(91, 2, 2);
    viewer->pendingGrid.rows = -1;
    w.reset(viewer->CreateThePendingWorksheetForDensityDiagram());
    EXPECT_EQ(w, nullptr);
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);
}

TEST_F(IdleResultsTest, OnlyTheFirstRequestIsMadeAndAnUnknownTypeEmptiesTheQueue)
{
    Queue(78, {IdleTestRecord(BlandAltmanPairRecord{1, 2, 1.5, -1})});
    Queue(78, {IdleTestRecord(BlandAltmanPairRecord{3, 4, 3.5, -1})});
    std::unique_ptr<BXTableWindow> w(viewer->CreateThePendingWorksheetForBlandAndAltman());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->GetVirtualDataBase()->GetTheNumberOfObjects(), 1);
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);
    w.reset();

    viewer->requests.pendingWorksheets->Push(std::malloc(16));
    viewer->requests.pendingWorksheetChartType = bx_WaterFallAreaSeriesDiagram;
    viewer->CreateThePendingWorksheets();
    EXPECT_EQ(viewer->requests.pendingWorksheets->Howmany(), 0);
    EXPECT_EQ(viewer->requests.pendingWorksheetChartType, kChartTypeNone);
}

} // namespace
