// The Kaplan-Meier chart from summarised data (chart 51): one survival curve per group of
// columns named group_Time, group_Number, group_Censor and group_Event, with its life table
// and, for two or more groups, the log-rank arrays (KaplanMeierTables.h); the tables go on
// the page on request.
//
// The body in order: the selection list (a date or time refuses it); the groups by name
// and their data arrays; the port on the chart and the hit list; the tables (a failed
// check shows its pane message); the axes; halos and hit list entries; the step curves from
// (0, 1); the ticks; the event markers; the labels; the legend; the requested tables.
#include "charts/survival/SurvivalCharts.h"

#include "charts/common/ChartContext.h"
#include "charts/common/ChartDrawerFrame.h"
#include "charts/common/SeriesChartPasses.h"
#include "charts/distribution/WorksheetRows.h"
#include "charts/survival/KaplanMeierTables.h"

#include "foundation/collections/HitLists.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/AutoAxis.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/LabelFormat.h"
#include "graphics/markers/SymbolMod.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "model/view/DataView.h"
#include "model/view/DefinedDataArrays.h"
#include "graphics/tables/BXTableObjects.h"
#include "viewer/core/SurvivalTables.h"
#include "viewer/core/ViewerStateRecords.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace kaplan_meier_chart {

// The marker numbers of the chart's series looks.
constexpr int kKaplanMeierMarkerTable = 7;

// The groups of the selection: per group its four members (time, number, censored, events)
// and its name, the prefix of its time variable.
struct Groups {
    std::vector<std::array<int32_t, 4>> members;
    std::vector<std::string> names;
};

// 1 with at least one complete group; 0 when there is none.
int FindTheGroups(BXVirtualDataBase* view, const std::vector<int32_t>& selection, Groups* out)
{
    // A null view and an empty selection both give 0 before anything is looked up, so the caller
    // can treat "no view", "nothing picked" and "no complete group" alike.
    SearchableBxNamedObjectList* variables = view ? view->GetVariableList() : nullptr;
    if (!variables || selection.empty()) return 0;
    // The list call takes a non-const pointer, so it works on a copy and the caller's selection
    // stays as it was.
    std::vector<int32_t> picks = selection;
    int32_t count = 0;
    std::unique_ptr<int32_t[]> firsts(variables->CreateListOfUniqueGroupsMinusOneDuplicates(
        picks.data(), static_cast<int32_t>(picks.size()), "_", &count));
    if (!firsts || count <= 0) return 0;
    // The order of these suffixes fixes the order of the four members: slot 0 time, 1 number, 2
    // censored, 3 events. The body copies them in that order into the data arrays and hands
    // columns 0 to 3 to the table builder, so a change here must be made there too.
    char time[] = "Time", number[] = "Number", censor[] = "Censor", event[] = "Event";
    char* suffixes[4] = {time, number, censor, event};
    for (int32_t g = 0; g < count; ++g) {
        std::unique_ptr<int32_t[]> members(variables->CreateLongListOfGroupMembers(firsts[g], "_", suffixes, 4));
        // A group that gets no member list is left out without a message; the remaining groups are
        // still drawn.
        if (!members) continue;
        const char* name = variables->GetPointerToTextAbsolutePos(members[0]);
        // The group's name ends before the first underscore of its time variable: "Drug_Time" has
        // its cut at index 4 and gives "Drug". A name without an underscore is kept whole.
        const char* cut = name ? std::strchr(name, '_') : nullptr;
        // Members and names are pushed together, so index g means the same group in both vectors;
        // the drawer, the legend and the tables rely on that.
        out->members.push_back({members[0], members[1], members[2], members[3]});
        out->names.emplace_back(name, cut ? static_cast<size_t>(cut - name) : std::strlen(name ? name : ""));
    }
    return out->members.empty() ? 0 : 1;
}

// Copies the chart's first selection list into a vector and frees the array the service handed
// over. A null or empty list becomes an empty vector, which callers test instead of a pointer.
std::vector<int32_t> TheSelection(ChartContext& ctx)
{
    long n = 0;
    long* list = ctx.services.GetViewerToolsSelectionList(0, &n);
    std::vector<int32_t> out;
    if (list && n > 0) out.assign(list, list + n);
    delete[] list;
    return out;
}

// The pane message of a failed build; none for the codes without one.
ViewerPaneErrorCondition PaneOfCode(int code)
{
    switch (code) {
    case kKaplanMeierDuplicateTime: return PaneKaplanMeierDuplicateTime;
    case kKaplanMeierRisingNumber: return PaneKaplanMeierIncreasingSubjects;
    case kKaplanMeierNegativeCensored: return PaneKaplanMeierNegativeCensor;
    case kKaplanMeierNegativeEvents: return PaneKaplanMeierNegativeDeath;
    case kKaplanMeierMismatch: return PaneKaplanMeierMismatch;
    default: return PaneNoValidData;   // nobody at risk, no memory: the data cannot be drawn
    }
}

// The owned data arrays of the groups.
struct GroupArrays {
    // These pointers are owned and deleted with the struct, so pass it by reference: a copy would
    // delete the same arrays twice. The builder's inputs point into these arrays as well, so the
    // struct has to outlive the building and drawing.
    std::vector<DefinedDataArrays*> sets;
    ~GroupArrays()
    {
        for (DefinedDataArrays* d : sets) delete d;
    }
};

// The life tables' columns as the table makers take them.
std::vector<double*> ColumnPointers(KaplanMeierLifeTable& t)
{
    // The pointers lead into the table's own vectors. They hold while the table lives and its
    // columns are not resized.
    std::vector<double*> out;
    for (auto& c : t.columns) out.push_back(c.data());
    return out;
}

// Turns the pending table requests of the pass into queued tables or worksheet records and then
// clears them. It takes the built tables as they are, so it runs after a successful build, even if
// the curves could not be drawn.
void ServeTheTableRequests(ChartContext& ctx, KaplanMeierTables& tables, GroupArrays& arrays,
                           const Groups& groups)
{
    // Print passes leave here with the requests untouched, so a later screen pass can still serve
    // them.
    if (ctx.output != ChartOutput::Screen || !*ctx.pass.activeChart || !ctx.pass.requests ||
        !ctx.pass.requests->newTables)
        return;
    // Ownership moves to the list only when the push succeeds; otherwise the unique_ptr still
    // holds the table and frees it.
    auto queue = [&](std::unique_ptr<BXTableObjects> table) {
        if (table && ctx.pass.requests->newTables->Push(table.get())) table.release();
    };
    // Worksheets asked for (a request of 2) wait for idle time as copies, in one request.
    VoidPointerStack sheets;
    // A request of 1 queues one table on the page per group; any other value that is not 0
    // collects one worksheet record per group.
    if (ctx.pass.requests->lifeTableRequest) {
        for (size_t g = 0; g < tables.groups.size(); ++g)
            if (ctx.pass.requests->lifeTableRequest == 1) {
                std::vector<double*> columns = ColumnPointers(tables.groups[g]);
                queue(MakeLifeTableTable(columns.data(), tables.groups[g].Rows(), groups.names[g].c_str()));
            } else {
                auto* r = new (std::nothrow) KaplanMeierWorksheetRecord;
                // Without memory the loop stops, but the records already collected stay in the
                // stack and are still sent on below.
                if (!r) break;
                r->groupName = groups.names[g];
                r->rows = tables.groups[g].Rows();
                for (const auto& c : tables.groups[g].columns) r->columns.push_back(c);
                // A record that the stack did not take has no other owner, so it is freed here.
                if (!sheets.Push(r)) FreeKaplanMeierWorksheetRecord(r);
            }
        // Cleared even if a table could not be made, so that the next redraw does not queue the
        // same tables again.
        ctx.pass.requests->lifeTableRequest = 0;
    }
    if (ctx.pass.requests->logRankTableRequest || ctx.pass.requests->logRankStatisticsRequest) {
        const long G = static_cast<long>(tables.groups.size());
        // Without log-rank arrays nothing is made, yet both requests are still cleared below.
        if (!tables.logRank.empty()) {
            std::vector<double*> matrix;
            for (auto& a : tables.logRank) matrix.push_back(a.data());
            SearchableBxNamedObjectList names;
            int ok = 0;
            for (const std::string& name : groups.names) names.Insert(name.c_str(), &ok);
            // The matrix is passed as 4 * G + 2 columns, 10 for two groups, each with one entry
            // per time. The table flag is 1 only for a request of 1; with a request of 2 it is 0
            // and the arrays go to a worksheet instead, while the statistics request is passed on
            // in either case.
            ResultTableList made = MakelogRankTableTable(
                matrix.data(), 4 * G + 2, tables.Times(), ctx.pass.requests->logRankTableRequest == 1 ? 1 : 0,
                ctx.pass.requests->logRankStatisticsRequest, arrays.sets.data(), ctx.pass.requests->pairwiseLogRank,
                &names);
            for (auto& t : made) queue(std::move(t));
            if (ctx.pass.requests->logRankTableRequest == 2)
                if (auto* r = new (std::nothrow) KaplanMeierWorksheetRecord) {
                    r->logRank = true;
                    r->rows = tables.Times();
                    r->columns = tables.logRank;
                    if (!sheets.Push(r)) FreeKaplanMeierWorksheetRecord(r);
                }
        }
        ctx.pass.requests->logRankTableRequest = 0;
        ctx.pass.requests->logRankStatisticsRequest = 0;
    }
    // Life tables and log-rank arrays share this one stack, so asking for both still makes a
    // single worksheet request. The free function goes along because the stack holds plain
    // pointers.
    if (sheets.Howmany() > 0)
        (void)QueueTheRowsForAWorksheet(ctx, &sheets, FreeKaplanMeierWorksheetRecord, "@ km worksheet memory");
}

// The curves, ticks, markers, labels and legend of built tables.
void DrawTheCurves(ChartContext& ctx, GraphicsPort* port, ChartOutput output, KaplanMeierTables& tables,
                   GroupArrays& arrays, const Groups& groups, ShortXYVectorWithDataPointer* hits)
{
    const long G = static_cast<long>(tables.groups.size());
    // 1. Ranges: time from 0 to the latest time, survival 0 to 1.
    double latest = 0;
    // Takes the last entry of each time column as that group's latest time, which needs rows in
    // ascending time and at least one row per group.
    for (const auto& t : tables.groups) latest = std::max(latest, t.columns[0].back());
    SeriesChartRanges r;
    {
        AutoAxis axis;
        double lo = 0;
        // Only the upper end and the step are taken from the automatic range. Its lower end goes
        // to a throwaway variable, since the curves start at time 0.
        axis.get_autorange(0, latest, &lo, &r.xMax, &r.xStep);
        r.xMin = 0;
    }
    r.yMin = 0;
    r.yMax = 1;
    r.yStep = 0.2;
    r.xLogMin = UNDEFINED_VALUE;
    r.xLogMax = r.xMax;
    r.yLogMin = UNDEFINED_VALUE;
    r.yLogMax = r.yMax;
    const int answer = ctx.services.GetNewAxisPropertyForBinaryAxis(
        &r.xMin, &r.xMax, &r.xStep, &r.yMin, &r.yMax, &r.yStep, &r.xLogMin, &r.xLogMax, &r.yLogMin, &r.yLogMax, 0, latest,
        0, 1, -1, -1, nullptr);
    // An answer of 0, or an axis without its four items, ends the drawing here, before
    // BeginDrawing, so there is nothing to close.
    AxisProperty* axes = answer != 0 ? ctx.services.CurrentAxis() : nullptr;
    if (!axes || !axes->HasAllFourItems()) return;
    // With this answer the axes get their number formats here: whole numbers for time and two
    // decimals for survival, so a step of 0.2 reads 0.20.
    if (answer == 2) {
        VariableFormatRec x, y;
        x.decimals = 0;
        y.decimals = 2;
        axes->SetVariableFormatForXAndY(&x, &y);
    }
    // 2-3. World, axes and their click areas.
    port->BeginDrawing(ctx.services.GetWindowPtr(), 1);
    char timeTitle[] = "Time", survivalTitle[] = "Cumulative Survival";
    ctx.services.SetUpTheSeriesChartWorld(port, r, axes, output, timeTitle, survivalTitle);
    port->SetFont("Helvetica");
    port->SetFontStyle(static_cast<BXFontStyle>(0));
    port->SetTextSize(12);

    // 4. Halos of selected objects and the hit list, each row with its own object.
    const bool local = ctx.services.LocalMarkersAreInUse() == 1;
    const RGBColor selection = ctx.services.SeriesSelectionColour();
    port->RGBForeColor(&selection);
    for (long g = 0; g < G; ++g) {
        const KaplanMeierLifeTable& t = tables.groups[g];
        DefinedDataArrays* d = arrays.sets[g];
        ObjectParameters** objects = d->GetTheObjectList();
        int32_t* index = d->GetDefinedArrayIndex();
        // The loops below use t.source to index the object lists of the data arrays, so both must
        // describe the same number of rows. On a mismatch the drawing is closed before leaving,
        // because BeginDrawing has already been called.
        if (d->GetNumberOfDefinedObjects() != t.Rows()) {
            Core_Sys_Beep(1);
            SendCharMessage("@ lt inc");
            port->EndDrawing();
            return;
        }
        for (long j = 0; j < t.Rows(); ++j) {
            // Table row j and data row differ when the table is ordered otherwise than the data:
            // source leads from the table to the data row, and index from there to the row in the
            // view.
            const long row = t.source[j];
            int h = 0, vv = 0;
            // Column 0 holds the time and column 7 the survival after that time, so the point lies
            // at the lower end of the step.
            port->GetIntegerCoordinates(t.columns[0][j], t.columns[7][j], &h, &vv);
            ObjectParameters* object = objects ? objects[row] : nullptr;
            if (object && IsSelected(object)) {
                int number = 0, size = 0;
                RGBColor colour{};
                bool found = false;
                if (local) {
                    number = GetEditableSymbol(object);
                    size = GetEditableSymbolSize(object);
                    found = true;
                } else if (ctx.chart.dataView) {
                    found = ctx.chart.dataView->GetOriginColorAndMarkerForObject(index ? index[row] : row, &colour,
                                                                                &number, &size) >= 0;
                }
                // The halo takes its size from the object's marker; without a known marker there
                // is none, but the row still enters the hit list.
                if (SymbolMod* m = found ? GetMarkerForPort(number, port) : nullptr) {
                    Rect disc{};
                    m->FillInSymbolLocation(h, vv, size, &disc);
                    port->PaintCircleWithFixedTransparency(&disc);
                }
            }
            if (hits && !hits->AddNewPair(h, vv, static_cast<int32_t>(row), index ? index[row] : 0, object))
                SendCharMessage("could not add pair");
        }
    }

    // 5-7. Per group: the step curve from (0, 1), the ticks and the event markers, in the
    // chart's own series looks (those its legend edits).
    SwapSeriesSet& look = ctx.chart.kaplanMeier;
    int16_t* numbers = ctx.mirrors.markerTables[kKaplanMeierMarkerTable];
    const bool ticks = ctx.services.GetPallettesCheckBoxValue(0) == 1;
    for (long g = 0; g < G; ++g) {
        const KaplanMeierLifeTable& t = tables.groups[g];
        // The looks have 256 slots, so group 256 shares slot 0 with the first group and group 257
        // shares slot 1.
        const int slot = static_cast<int>(g % 256);
        const int width = look.lineWidth[slot];
        port->PenThickness(width, width);
        port->RGBForeColor(&look.lineColour[slot]);
        const int type = look.lineType[slot];
        if (type != kNoSeriesLine) {
            ThinnedPolyline curve(port, SeriesDashMask(ctx, type));
            curve.Add(0, 1);
            double before = 1;
            for (long j = 0; j < t.Rows(); ++j) {
                // Two points per row make the step: across at the old level, then down to the new
                // one. If survival falls from 1 to 0.8 at time 5, the points are (0, 1), (5, 1)
                // and (5, 0.8). A row without a fall adds the same point twice.
                curve.Add(t.columns[0][j], before);
                curve.Add(t.columns[0][j], t.columns[7][j]);
                before = t.columns[7][j];
            }
        }
        if (ticks) {
            double before = 1;
            for (long j = 0; j < t.Rows(); ++j) {
                // No tick is drawn where survival has reached 0. The others stand on the level
                // before the row's step and rise by 0.02 of the survival axis, for example from
                // 0.8 to 0.82.
                if (t.columns[7][j] > 0) {
                    ThinnedPolyline tick(port, nullptr);
                    tick.Add(t.columns[0][j], before);
                    tick.Add(t.columns[0][j], before + 0.02);
                }
                before = t.columns[7][j];
            }
        }
        if (look.markersShown[slot]) {
            SymbolMod* m = GetMarkerForPort(numbers[slot], port);
            for (long j = 0; m && j < t.Rows(); ++j) {
                // Column 4 holds the row's events. The negated test also skips an entry that is
                // not a number.
                if (!(t.columns[4][j] > 0)) continue;
                int h = 0, vv = 0;
                port->GetIntegerCoordinates(t.columns[0][j], t.columns[7][j], &h, &vv);
                m->DrawSymbol(h, vv, look.markerSizeStep[slot], &look.markerColour[slot]);
            }
        }
    }

    // 8. Labels of the objects whose names are shown.
    const RGBColor black{0, 0, 0};
    port->SetTextRotationAngle(0);
    port->RGBForeColor(&black);
    for (long g = 0; g < G; ++g) {
        const KaplanMeierLifeTable& t = tables.groups[g];
        DefinedDataArrays* d = arrays.sets[g];
        ObjectParameters** objects = d->GetTheObjectList();
        char** names = d->GetDefinedObjectNames();
        // A group without an object list or names is passed over as a whole; the other groups
        // still get their labels.
        for (long j = 0; objects && names && j < t.Rows(); ++j) {
            const long row = t.source[j];
            if (!objects[row] || !IsNameToBeDrawn(objects[row]) || !names[row]) continue;
            int h = 0, vv = 0;
            port->GetIntegerCoordinates(t.columns[0][j], t.columns[7][j], &h, &vv);
            ctx.services.DrawObjectLabel(h, vv, names[row], objects[row], port, nullptr);
        }
    }
    port->EndDrawing();
    port->SetPortTemporarilyIntoLinearMode();

    // 10. The legend of the groups' names.
    if (ctx.chart.legendOn) {
        // The legend gets borrowed pointers into the groups' strings, so groups must not change
        // until it has been drawn.
        std::vector<char*> names;
        for (const std::string& n : groups.names) names.push_back(const_cast<char*>(n.c_str()));
        const SeriesLookTables tables{look.lineWidth,      look.lineType, look.markersShown,
                                      look.markerSizeStep, numbers,       look.markerColour};
        DrawTheSeriesLineLegend(ctx, port, G, names.data(), look.lineColour, nullptr, false, &tables);
    } else {
        ctx.pass.legendDrawn[0] = 0;
    }
    port->SwitchOffTeporaryLinearMode();
}

// All early returns lie before the hit list is taken, so none of them has to release it. From
// there on the failed and the successful build both run to the release at the end.
void DrawTheKaplanMeierBody(ChartContext& ctx, GraphicsPort* port, ChartOutput output)
{
    const bool screen = output == ChartOutput::Screen;
    BXVirtualDataBase* view = ctx.chart.dataView;
    const std::vector<int32_t> selection = TheSelection(ctx);
    if (selection.empty()) return;
    if (screen) ctx.services.DrawTheAxisRectWhicTriggeredTheAxisDialog(port);
    if (view->DateOrTimeInSelectionList(const_cast<int32_t*>(selection.data()), static_cast<long>(selection.size()))) {
        *ctx.pass.paneProblemKind = 1;
        if (screen) ctx.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
        return;
    }
    Groups groups;
    GroupArrays arrays;
    if (!FindTheGroups(view, selection, &groups)) return TellThePaneOnScreen(ctx.services, screen, PaneNoValidData, port);
    long most = 0;
    std::vector<KaplanMeierGroupInput> inputs;
    for (auto& m : groups.members) {
        int32_t picks[4] = {m[0], m[1], m[2], m[3]};
        DefinedDataArrays* d = view->BuildDefinedDFPArrays(nullptr, -1, picks, 4, 1, 1, ctx.chart.nameVariable);
        // One group without usable data refuses the whole chart, unlike an incomplete group, which
        // was merely left out. This array is not yet in the owning struct and is deleted by hand;
        // the earlier ones go with the struct.
        if (!d || d->GetNumberOfDefinedObjects() < 1 || !d->GetDefinedDFPArrays()) {
            delete d;
            if (screen) ctx.services.DrawViewerGraphPaneTips(PaneNoValidData, port);
            return;
        }
        arrays.sets.push_back(d);
        double** c = d->GetDefinedDFPArrays();
        inputs.push_back({c[0], c[1], c[2], c[3], d->GetNumberOfDefinedObjects()});
        most = std::max(most, d->GetNumberOfDefinedObjects());
    }
    ctx.services.MoveThePortOntoTheChart(port, output);
    const long G = static_cast<long>(groups.members.size());
    // Room for more than the drawer adds, which is one entry per table row. Two groups of at most
    // 10 rows from 8 selected columns ask for (2 * 10 + 2) * 8 = 176 entries, and at most 20 are
    // used.
    ShortXYVectorWithDataPointer* hits =
        ctx.services.TheChartHitList((G * most + 2) * static_cast<long>(selection.size()), output);

    KaplanMeierTables tables;
    const int code = BuildKaplanMeierTables(inputs, &tables);
    // Codes below kKaplanMeierBuilt are failures: the screen shows the matching pane message,
    // while a print only logs it. No requests are served then, so they stay pending.
    if (code < kKaplanMeierBuilt) {
        if (screen)
            ctx.services.DrawViewerGraphPaneTips(PaneOfCode(code), port);
        else
            SendCharMessage("KPMS failed");
    } else {
        DrawTheCurves(ctx, port, output, tables, arrays, groups, hits);
        ServeTheTableRequests(ctx, tables, arrays, groups);
    }
    ctx.services.ReleaseTheChartHitList(hits);
}

}  // namespace kaplan_meier_chart

// Returns the group names in the order the chart draws them, as both use the same selection and
// grouping. The caller owns the result and frees each name and then the array with delete[]. When
// it returns null, count is 0.
char** CreateNameListForFullKaplanMeyer(ChartContext& context, long* count)
{
    *count = 0;
    if (!context.chart.dataView) {
        Core_Sys_Beep(1);
        SendCharMessage("qxasa");
        return nullptr;
    }
    const std::vector<int32_t> selection = kaplan_meier_chart::TheSelection(context);
    if (selection.empty()) return nullptr;
    kaplan_meier_chart::Groups groups;
    if (!kaplan_meier_chart::FindTheGroups(context.chart.dataView, selection, &groups)) return nullptr;
    char** names = new (std::nothrow) char*[groups.names.size()];
    if (!names) return nullptr;
    for (size_t g = 0; g < groups.names.size(); ++g) {
        // One more than the length makes room for the closing zero, which the copy includes:
        // "Drug" takes 5 bytes.
        names[g] = new (std::nothrow) char[groups.names[g].size() + 1];
        if (names[g]) std::memcpy(names[g], groups.names[g].c_str(), groups.names[g].size() + 1);
    }
    *count = static_cast<long>(groups.names.size());
    return names;
}

