// Worksheets and result tables that charts leave for the idle tick. A chart drawer cannot
// open windows or change the page while it draws, so it queues what the user may keep:
// result tables, placed below the chart as table objects of the active page, and the raw
// records of one chart type, made into a new worksheet window.
//
// A maker uses the first entry of the worksheet queue only. Whatever happens (a worksheet
// that cannot be made included), a maker ends with the queue emptied and every record and
// owned text freed, so the next chart's request never meets records of another layout.
#include "viewer/core/ViewerInteraction.h"

#include "app/application/ApplicationNamesAndClicks.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "graphics/tables/BXTableObjects.h"
#include "graphics/tables/TableFitting.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/ObjectParametersOperations.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/draw/QuickDraw.h"
#include "statistics/framework/palette/StatisticsPaletteWindow.h"
#include "viewer/core/ChartResultTables.h"
#include "viewer/core/SurvivalTables.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "viewer/records/ChartTypeTable.h"
#include "worksheet/table/BXTableWindow.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The records of a queue entry that is a stack of plain records, each with its owned text.
template <typename Record>
void FreeIdleRecordStack(void* entry, char* Record::*text)
{
    auto* stack = static_cast<VoidPointerStack*>(entry);
    if (!stack) return;
    void* item = nullptr;
    while (stack->Pop(&item)) {
        auto* r = static_cast<Record*>(item);
        if (r && text) std::free(r->*text);
        std::free(r);
    }
    delete stack;
}

void FreePlainIdleRecordStack(void* entry)
{
    auto* stack = static_cast<VoidPointerStack*>(entry);
    if (!stack) return;
    void* item = nullptr;
    while (stack->Pop(&item)) std::free(item);
    delete stack;
}

std::vector<void*> IdleStackItems(void* entry)
{
    std::vector<void*> items;
    auto* stack = static_cast<VoidPointerStack*>(entry);
    if (!stack) return items;
    for (int32_t i = 0; i < stack->Howmany(); ++i) items.push_back(stack->GetItem(i));
    return items;
}

// A new worksheet window named after base (made unique by the application), with room for
// the rows and columns; null when it cannot be made.
BXTableWindow* NewIdleWorksheet(const char* base, long rows, long columns)
{
    char name[256];
    CopyTextWithinSize(name, sizeof name, base);
    if (TheGlobalApplicationClass) TheApplicationNamesAndClicks()->GetNewSheetNameUseName(name, sizeof name);
    int status = 0;
    auto* window = new (std::nothrow) BXTableWindow(name, &status);
    if (!window) return nullptr;
    if (!status) {
        delete window;
        return nullptr;
    }
    window->EnsureSufficientCellDimensionDef(rows, columns);
    return window;
}

void AppendIdleColumns(BXTableWindow* window, std::initializer_list<std::string> names)
{
    for (const std::string& n : names) window->ExecuteAppendColumns(1, const_cast<char*>(n.c_str()));
}

void AppendIdleRow(BXTableWindow* window, const char* name)
{
    window->ExecuteAppendRows(1, const_cast<char*>(name ? name : ""));
}

void AppendNumberedIdleRows(BXTableWindow* window, long n)
{
    for (long i = 0; i < n; ++i) {
        const std::string name = "Ob" + std::to_string(i + 1);
        AppendIdleRow(window, name.c_str());
    }
}

void FinishIdleWorksheet(BXTableWindow* window)
{
    window->SetupVerticalScrollBarValues(1);
    window->SetupHorizontalScrollBarValues(1);
    long width = 0, height = 0;
    if (window->CalculateMinimumSpreadsheetSize(&width, &height))
        window->Resize(static_cast<short>(width), static_cast<short>(height));
}

// The viewer's port is current while a maker works, and the caller's comes back after it.
class IdleMakerPort {
public:
    explicit IdleMakerPort(GrafPtr viewerPort)
    {
        GetPort(&saved);
        if (viewerPort) SetPort(viewerPort);
    }
    ~IdleMakerPort()
    {
        if (saved) SetPort(saved);
    }
    IdleMakerPort(const IdleMakerPort&) = delete;
    IdleMakerPort& operator=(const IdleMakerPort&) = delete;

private:
    GrafPtr saved = nullptr;
};

// Whatever a maker did, the queue is emptied when it ends.
class IdleQueueEmptier {
public:
    explicit IdleQueueEmptier(ViewerDrawingLoop* viewer) : v(viewer) {}
    ~IdleQueueEmptier() { v->EmptyThePendingWorksheetQueue(); }
    IdleQueueEmptier(const IdleQueueEmptier&) = delete;
    IdleQueueEmptier& operator=(const IdleQueueEmptier&) = delete;

private:
    ViewerDrawingLoop* v;
};

} // namespace

// ---- the worksheet queue

// Every entry of the queue freed by the layout of the pending chart type, and the queue emptied.
void ViewerDrawingLoop::EmptyThePendingWorksheetQueue()
{
    VoidPointerStack* queue = requests.pendingWorksheets;
    if (!queue) return;
    const int32_t type = requests.pendingWorksheetChartType;
    void* entry = nullptr;
    while (queue->Pop(&entry)) {
        switch (type) {
        case bxUnivariateCategoricalHistHorisontalID:
        case bxUnivariateCategoricalHistverticalID:
            FreeIdleRecordStack<CategoryRecord>(entry, &CategoryRecord::text);
            break;
        case bxVoronoiDiagramID: FreeIdleRecordStack<VoronoiAreaRecord>(entry, &VoronoiAreaRecord::rowName); break;
        case bxThematicPolygonChart: FreeIdleRecordStack<PolygonResultRecord>(entry, &PolygonResultRecord::name); break;
        case bxPointFrequencyInPolygonID: {
            auto* stack = static_cast<VoidPointerStack*>(entry);
            void* item = nullptr;
            while (stack && stack->Pop(&item)) {
                auto* r = static_cast<PointInPolygonRecord*>(item);
                if (r) {
                    std::free(r->polygonName);
                    std::free(r->pointName);
                }
                std::free(r);
            }
            delete stack;
            break;
        }
        case bxUnivariateHistHorisontalID:
        case bxUnivariateHistverticalID: {
            // The variables' names ride in the request's two spare pointers, owned.
            if (auto* stack = static_cast<VoidPointerStack*>(entry))
                for (int slot = 0; slot < 2; ++slot) {
                    std::free(stack->GetPurePointer(slot));
                    stack->SetPurePointer(nullptr, slot);
                }
            FreePlainIdleRecordStack(entry);
            break;
        }
        case bxTheBlandAltmanScatterID:
        case bxFryChartID: FreePlainIdleRecordStack(entry); break;
        case bxFullKaplanMeyer: {
            auto* stack = static_cast<VoidPointerStack*>(entry);
            void* item = nullptr;
            while (stack && stack->Pop(&item)) FreeKaplanMeierWorksheetRecord(item);
            delete stack;
            break;
        }
        case bxTheDensitycatterID:
        case bxGridder: {
            auto* columns = static_cast<double**>(entry);
            for (int32_t j = 0; j < pendingGrid.columns && columns; ++j) std::free(columns[j]);
            std::free(columns);
            break;
        }
        default:
            // A layout no maker reads here is a plain block.
            std::free(entry);
            break;
        }
    }
}

void ViewerDrawingLoop::CreateThePendingWorksheets()
{
    switch (requests.pendingWorksheetChartType) {
    case bxTheDensitycatterID:
    case bxGridder: CreateThePendingWorksheetForDensityDiagram(); break;
    case bxUnivariateHistHorisontalID:
    case bxUnivariateHistverticalID: CreateThePendingWorksheetForUnivariateHistogram(); break;
    case bxTheBlandAltmanScatterID: CreateThePendingWorksheetForBlandAndAltman(); break;
    case bxFullKaplanMeyer:
        // Every life table and the log-rank matrix the one request holds, each its own sheet.
        if (requests.pendingWorksheets && requests.pendingWorksheets->Howmany() > 0) {
            IdleMakerPort port(GetBaseWindowPort());
            (void)MakeTheKaplanMeierWorksheets(static_cast<VoidPointerStack*>(requests.pendingWorksheets->GetItem(0)));
        }
        break;
    case bxUnivariateCategoricalHistHorisontalID:
    case bxUnivariateCategoricalHistverticalID: CreateThePendingWorksheetForCategoricalHistogram(); break;
    case bxVoronoiDiagramID: CreateThePendingWorksheetForVoronoiDiagram(); break;
    case bxFryChartID: CreateThePendingWorksheetForFryDiagram(); break;
    case bxThematicPolygonChart: CreateThePendingWorksheetForThematicPolygons(); break;
    case bxPointFrequencyInPolygonID: CreateThePendingWorksheetForThematicPointInPolygonChart(); break;
    default: {
        static int logged = 0;
        if (requests.pendingWorksheets && requests.pendingWorksheets->Howmany() > 0 && logged++ == 0)
            SendCharMessage("@ no worksheet maker for chart ", std::to_string(requests.pendingWorksheetChartType).c_str());
        break;
    }
    }
    EmptyThePendingWorksheetQueue();
    requests.pendingWorksheetChartType = kChartTypeNone;
}

BXTableWindow* ViewerDrawingLoop::CreateThePendingWorksheetForCategoricalHistogram()
{
    const IdleQueueEmptier emptier(this);
    if (!requests.pendingWorksheets || requests.pendingWorksheets->Howmany() == 0) return nullptr;
    const std::vector<void*> records = IdleStackItems(requests.pendingWorksheets->GetItem(0));
    IdleMakerPort port(GetBaseWindowPort());
    BXTableWindow* w = NewIdleWorksheet("Category Bin Table", static_cast<long>(records.size()), 2);
    if (!w) return nullptr;
    AppendIdleColumns(w, {"Frequency", "Percentage", "N (Cum.)"});
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    for (size_t i = 0; i < records.size(); ++i) {
        const auto* r = static_cast<const CategoryRecord*>(records[i]);
        AppendIdleRow(w, r ? r->text : "");
        if (!r || !view) continue;
        const long row = static_cast<long>(i);
        view->SetValue(row, 0, r->frequency);
        view->SetValue(row, 1, r->percentage);
        view->SetValue(row, 2, r->cumulative);
    }
    FinishIdleWorksheet(w);
    return w;
}

// The bins of one or two variables: bin start and end, then frequency, percentage and
// cumulative count per variable. The second variable is there when the request names one, or
// (a request without names) when its first bin has a defined second frequency.
BXTableWindow* ViewerDrawingLoop::CreateThePendingWorksheetForUnivariateHistogram()
{
    const IdleQueueEmptier emptier(this);
    if (!requests.pendingWorksheets || requests.pendingWorksheets->Howmany() == 0) return nullptr;
    auto* request = static_cast<VoidPointerStack*>(requests.pendingWorksheets->GetItem(0));
    const std::vector<void*> records = IdleStackItems(request);
    const auto* firstName = request ? static_cast<const char*>(request->GetPurePointer(0)) : nullptr;
    const auto* secondName = request ? static_cast<const char*>(request->GetPurePointer(1)) : nullptr;
    const auto* first = records.empty() ? nullptr : static_cast<const HistogramBinRecord*>(records[0]);
    const bool two = secondName || (!firstName && first && first->frequency2 != UNDEFINED_VALUE);
    IdleMakerPort port(GetBaseWindowPort());
    BXTableWindow* w = NewIdleWorksheet("Bin Table", static_cast<long>(records.size()), 12);
    if (!w) return nullptr;
    const std::string frequency = std::string("Frequency:") + (firstName ? firstName : "");
    AppendIdleColumns(w, {"Bin Start", "Bin End", frequency, "Percentage", "N (Cum.)"});
    if (two) AppendIdleColumns(w, {std::string("Frequency:") + (secondName ? secondName : ""), "Percentage", "N (Cum.)"});
    AppendNumberedIdleRows(w, static_cast<long>(records.size()));
    if (BXVirtualDataBase* view = w->GetVirtualDataBase())
        for (size_t i = 0; i < records.size(); ++i)
            if (const auto* r = static_cast<const HistogramBinRecord*>(records[i])) {
                const long row = static_cast<long>(i);
                const double values[8] = {r->binStart,  r->binEnd,     r->frequency,   r->percentage,
                                          r->cumulative, r->frequency2, r->percentage2, r->cumulative2};
                for (int k = 0; k < (two ? 8 : 5); ++k) view->SetValue(row, k, values[k]);
            }
    FinishIdleWorksheet(w);
    return w;
}

BXTableWindow* ViewerDrawingLoop::CreateThePendingWorksheetForBlandAndAltman()
{
    const IdleQueueEmptier emptier(this);
    if (!requests.pendingWorksheets || requests.pendingWorksheets->Howmany() == 0) return nullptr;
    const std::vector<void*> records = IdleStackItems(requests.pendingWorksheets->GetItem(0));
    IdleMakerPort port(GetBaseWindowPort());
    BXTableWindow* w = NewIdleWorksheet("Bland & Altman", static_cast<long>(records.size()), 4);
    if (!w) return nullptr;
    AppendIdleColumns(w, {"Method 1", "Method 2", "Average", "Difference"});
    AppendNumberedIdleRows(w, static_cast<long>(records.size()));
    if (BXVirtualDataBase* view = w->GetVirtualDataBase())
        for (size_t i = 0; i < records.size(); ++i)
            if (const auto* r = static_cast<const BlandAltmanPairRecord*>(records[i])) {
                const long row = static_cast<long>(i);
                view->SetValue(row, 0, r->method1);
                view->SetValue(row, 1, r->method2);
                view->SetValue(row, 2, r->average);
                view->SetValue(row, 3, r->difference);
            }
    FinishIdleWorksheet(w);
    return w;
}

BXTableWindow* ViewerDrawingLoop::CreateThePendingWorksheetForVoronoiDiagram()
{
    const IdleQueueEmptier emptier(this);
    if (!requests.pendingWorksheets || requests.pendingWorksheets->Howmany() == 0) return nullptr;
    const std::vector<void*> records = IdleStackItems(requests.pendingWorksheets->GetItem(0));
    IdleMakerPort port(GetBaseWindowPort());
    BXTableWindow* w = NewIdleWorksheet("Voronoi Polygon Areas", static_cast<long>(records.size()), 4);
    if (!w) return nullptr;
    AppendIdleColumns(w, {"X", "Y", "Area", "Area: As % of Total"});
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    for (size_t i = 0; i < records.size(); ++i) {
        auto* r = static_cast<VoronoiAreaRecord*>(records[i]);
        AppendIdleRow(w, r ? r->rowName : "");
        if (!r || !view) continue;
        const long row = static_cast<long>(i);
        view->SetValue(row, 0, r->x);
        view->SetValue(row, 1, r->y);
        view->SetValue(row, 2, r->area);
        view->SetValue(row, 3, r->percentOfTotal);
        if (ObjectParameters* target = view->GetObject(row))
            CopyFirstToSecondWithoutTouchingSelectionFlags(&r->parameters, target);
    }
    FinishIdleWorksheet(w);
    return w;
}

// One row per selected polygon, named by the polygon and marked with its colour: its
// representative point and, unless the map had none, its value under the map's title.
BXTableWindow* ViewerDrawingLoop::CreateThePendingWorksheetForThematicPolygons()
{
    const IdleQueueEmptier emptier(this);
    if (!requests.pendingWorksheets || requests.pendingWorksheets->Howmany() == 0) return nullptr;
    const std::vector<void*> records = IdleStackItems(requests.pendingWorksheets->GetItem(0));
    const bool withValue = std::strcmp(requests.thematicValueLabel, "No Value") != 0;
    IdleMakerPort port(GetBaseWindowPort());
    BXTableWindow* w = NewIdleWorksheet("Results for Selected Polygons", static_cast<long>(records.size()), 3);
    if (!w) return nullptr;
    AppendIdleColumns(w, {"X", "Y"});
    if (withValue) AppendIdleColumns(w, {requests.thematicValueLabel});
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    for (size_t i = 0; i < records.size(); ++i) {
        auto* r = static_cast<PolygonResultRecord*>(records[i]);
        AppendIdleRow(w, r ? r->name : "");
        if (!r || !view) continue;
        const long row = static_cast<long>(i);
        view->SetValue(row, 0, r->x);
        view->SetValue(row, 1, r->y);
        if (withValue) view->SetValue(row, 2, r->value);
        if (ObjectParameters* target = view->GetObject(row)) SetObjectSymbolColor(target, r->colour);
    }
    FinishIdleWorksheet(w);
    return w;
}

// By the first record: a frequency list (undefined X) gives one row per polygon with its
// value under the map's title; a membership list one row per point, named after it with a
// copy of its parameters, and its X, Y and polygon.
BXTableWindow* ViewerDrawingLoop::CreateThePendingWorksheetForThematicPointInPolygonChart()
{
    const IdleQueueEmptier emptier(this);
    if (!requests.pendingWorksheets || requests.pendingWorksheets->Howmany() == 0) return nullptr;
    const std::vector<void*> records = IdleStackItems(requests.pendingWorksheets->GetItem(0));
    if (records.empty() || !records[0]) return nullptr;
    const bool frequency = static_cast<PointInPolygonRecord*>(records[0])->x == UNDEFINED_VALUE;
    IdleMakerPort port(GetBaseWindowPort());
    BXTableWindow* w = NewIdleWorksheet(frequency ? "Point Frequency Results" : "Point Membership",
                                        static_cast<long>(records.size()), frequency ? 1 : 3);
    if (!w) return nullptr;
    if (frequency) {
        AppendIdleColumns(w, {requests.thematicValueLabel});
    } else {
        // The polygon column is made as text: a number column changed afterwards through
        // the data view keeps the window's own type of the column, which then shows the
        // names as empty number cells.
        AppendIdleColumns(w, {"X", "Y"});
        char polygon[] = "Polygon";
        w->ExecuteAppendColumns(1, polygon, kMenuText);
    }
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    for (size_t i = 0; i < records.size(); ++i) {
        auto* r = static_cast<PointInPolygonRecord*>(records[i]);
        AppendIdleRow(w, r ? (frequency ? r->polygonName : r->pointName) : "");
        if (!r || !view) continue;
        const long row = static_cast<long>(i);
        if (frequency) {
            view->SetValue(row, 0, r->value);
            continue;
        }
        view->SetValue(row, 0, r->x);
        view->SetValue(row, 1, r->y);
        view->SetTextValue(row, 2, r->polygonName ? r->polygonName : "");
        if (ObjectParameters* target = view->GetObject(row); target && r->hasParameters)
            CopyFirstToSecondWithoutTouchingSelectionFlags(&r->parameters, target);
    }
    FinishIdleWorksheet(w);
    return w;
}

BXTableWindow* ViewerDrawingLoop::CreateThePendingWorksheetForFryDiagram()
{
    const IdleQueueEmptier emptier(this);
    if (!requests.pendingWorksheets || requests.pendingWorksheets->Howmany() == 0) return nullptr;
    const std::vector<void*> records = IdleStackItems(requests.pendingWorksheets->GetItem(0));
    IdleMakerPort port(GetBaseWindowPort());
    BXTableWindow* w = NewIdleWorksheet("Fry Diagram Data", static_cast<long>(records.size()), 4);
    if (!w) return nullptr;
    AppendIdleColumns(w, {"X", "Y"});
    char base[] = "Ob";
    if (!records.empty()) w->ExecuteAppendRows(static_cast<long>(records.size()), base);
    if (BXVirtualDataBase* view = w->GetVirtualDataBase())
        for (size_t i = 0; i < records.size(); ++i)
            if (const auto* r = static_cast<const FryPointRecord*>(records[i])) {
                view->SetValue(static_cast<long>(i), 0, r->x);
                view->SetValue(static_cast<long>(i), 1, r->y);
            }
    FinishIdleWorksheet(w);
    return w;
}

BXTableWindow* ViewerDrawingLoop::CreateThePendingWorksheetForDensityDiagram()
{
    BXTableWindow* w = nullptr;
    const PendingGridDescription grid = pendingGrid;
    if (requests.pendingWorksheets && requests.pendingWorksheets->Howmany() > 0 && grid.columns > 0 && grid.rows > 0) {
        auto* columns = static_cast<double**>(requests.pendingWorksheets->GetItem(0));
        IdleMakerPort port(GetBaseWindowPort());
        w = NewIdleWorksheet("Gridder_Results", grid.rows, grid.columns);
        if (w) {
            const bool byCoordinates =
                requests.pendingWorksheetChartType == bxGridder && GetPallettesCheckBoxValue(1) == 1;
            if (byCoordinates && chart.dataView) chart.dataView->SetDFPFormatForVariable(0L);
            char text[256];
            if (byCoordinates) {
                const double step = (grid.xMax - grid.xMin) / std::max(1, grid.columns - 1);
                for (int32_t j = 0; j < grid.columns; ++j) {
                    realtostr(text, sizeof text, grid.xMin + j * step);
                    w->ExecuteAppendColumns(1, text);
                }
                const double rowStep = (grid.yMax - grid.yMin) / std::max(1, grid.rows - 1);
                for (int32_t i = 0; i < grid.rows; ++i) {
                    realtostr(text, sizeof text, grid.yMin + i * rowStep);
                    w->ExecuteAppendRows(1, text);
                }
            } else {
                char var[] = "Var", ob[] = "Ob";
                w->ExecuteAppendColumns(grid.columns, var);
                w->ExecuteAppendRows(grid.rows, ob);
            }
            if (BXVirtualDataBase* view = w->GetVirtualDataBase()) {
                for (int32_t j = 0; j < grid.columns && columns; ++j)
                    for (int32_t i = 0; i < grid.rows && columns[j]; ++i) view->SetValue(i, j, columns[j][i]);
                if (MatrixCoordinates* m = view->GetPointerToMatrixCoordinates()) {
                    m->xStart = grid.xMin;
                    m->xEnd = grid.xMax;
                    m->yStart = grid.yMin;
                    m->yEnd = grid.yMax;
                    m->values[0] = -27;
                    m->values[1] = grid.codes[1];
                    m->values[2] = -27;
                    m->values[3] = grid.codes[3];
                }
            }
            FinishIdleWorksheet(w);
        }
    }
    // The columns are freed by the grid's size, so the description is reset after the queue.
    EmptyThePendingWorksheetQueue();
    pendingGrid = PendingGridDescription{};
    return w;
}

// ---- the table queue

void ViewerDrawingLoop::FlushCreatedTablesIntoThePlottingPipeline()
{
    VoidPointerStack* queue = requests.newTables;
    if (!queue || queue->Howmany() == 0) return;
    const double s = GetImageWellScaling();
    TheViewersSwapSpace* stored = nullptr;
    if (pages.chartList)
        if (auto* owner = static_cast<TheViewersSwapSpaceClass*>(pages.chartList->GetItem(pages.activeChart)))
            stored = owner->GetPointerToViewerSwapSpace();
    const int32_t n = queue->Howmany();
    const bool newPages = TheStatisticsPaletteAllowsNewPages();
    for (int32_t k = 0; k < n; ++k) {
        auto* table = static_cast<BXTableObjects*>(queue->GetItem(k));
        if (!table) continue;
        const int32_t o = 30 * k;
        // Its columns hold their headings and names in the fonts they are drawn in, as far
        // as the page's width leaves room inside the margin the page places it at: a long
        // variable name is cut at its cell's edge rather than carry the table off the page.
        WidenTheColumnsToTheirTexts(table, GetGraphicsPort(), TheWidestAPlacedTableMayGrow());
        double width = 0, height = 0;
        table->GetTableSize(s, &width, &height);
        table->SetEditingSession(0);
        if (chart.frame.left == -1) {
            chart.frame = TheDefaultChartPaneOfThePage(true);
            if (stored) stored->frame = chart.frame;
        }
        const longRect& pane = stored ? stored->frame : chart.frame;
        longRect frame{};
        frame.top = pane.bottom + o;
        frame.left = pane.left + o;
        frame.bottom = frame.top + static_cast<int32_t>(height);
        frame.right = frame.left + static_cast<int32_t>(width);
        // A full page gets a new one after the last, when the user allows it, rather than
        // the table printed over what the page holds; the later tables follow it there.
        if (!FillInBestRectLocationOnCurrectPage(&frame) && newPages && CreateNewPage(0)) {
            stored = nullptr;
            FillInBestRectLocationOnCurrectPage(&frame);
        }
        auto* object = new (std::nothrow) BXOtherPlotObjects(this);
        if (!object) {
            delete table;
            SendCharMessage("failed to save table");
            continue;
        }
        object->ProvideNewTable(table);
        object->SetFrame(&frame);
        object->SetState(kPageObjectTable);
        object->SetSelected(0);
        if (!pages.objects || !pages.objects->Push(object)) {
            delete object;
            SendCharMessage("failed to save table");
            continue;
        }
        object->StartToReportChanges();
    }
    void* item = nullptr;
    while (queue->Pop(&item)) {
    }
    InvalidateDrawingArea();
}

int ViewerInteraction::ShouldWeAutocreatePages() { return 0; }

int ViewerDrawingLoop::TheStatisticsPaletteAllowsNewPages()
{
    // The palette's check box stands for the viewer's choice; without a palette the page
    // keeps what it was given.
    auto* palette = static_cast<NewStatisticsPaletteWindow*>(window.statisticsPalette);
    return palette && palette->ShouldWeAutocreatePages() == 1 ? 1 : 0;
}

long ViewerDrawingLoop::TheWidestAPlacedTableMayGrow()
{
    const longRect& page = well.livePrintableArea;
    const double s = GetImageWellScaling();
    const double width = s > 0 ? (page.right - page.left) / s - 50.0 : 0.0;
    // An unset page bounds nothing.
    return width >= 1.0 ? static_cast<long>(width) : 0;
}

// The pane a chart gets on a page where it has none: a square of 0.65 of the page's
// shorter side, 50 pixels (scaled) in from the page's corner, 0.83 as high as wide.
longRect ViewerDrawingLoop::TheDefaultChartPaneOfThePage(bool fixedSize)
{
    const longRect& page = well.livePrintableArea;
    const double s = GetImageWellScaling();
    const int32_t side = static_cast<int32_t>(0.65 * std::min(page.right - page.left, page.bottom - page.top));
    longRect pane{};
    pane.left = static_cast<int32_t>(page.left + 50.0 * s);
    pane.right = pane.left + side;
    pane.top = static_cast<int32_t>(page.top + 50.0 * s);
    pane.bottom = static_cast<int32_t>(pane.top + 0.83 * side);
    if (fixedSize) FillInlongRectWithCorrectFixedSizeIfRequired(&pane);
    return pane;
}

int ViewerInteraction::IsThereCleanSpaceOnViewerForANewChart()
{
    longRect proposal = TheDefaultChartPaneOfThePage(false);
    return FillInBestRectLocationOnCurrectPage(&proposal);
}

void ViewerInteraction::EnsureLiveDiagramAreaOfFirstChartOnPageHasSize()
{
    if (chart.frame.left == -1) chart.frame = TheDefaultChartPaneOfThePage(true);
}
