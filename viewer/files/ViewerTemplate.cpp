// Viewer templates: a tagged block file with the header "BX_PA_MAC_0001" and one block
// "Attributes" that carries the look of the loaded chart without its data. One walk over the
// block's items serves the writer and the reader, as the chart pane record's does.
//
// Loading reads the whole file twice: first into scratch copies of everything it touches,
// and only when that read got to the end into the viewer itself. A damaged or cut template
// therefore changes nothing.
#include "viewer/core/ViewerDocumentFiles.h"

#include "foundation/blockfile/BlockFile.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/files/FileNameText.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/axes/records/StructAxisProperty.h"
#include "graphics/axes/records/TernaryAxisProperty.h"
#include "graphics/axes/records/ThreeDAxisProperty.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/files/ChartRecordParts.h"
#include "viewer/files/LegendBlocks.h"
#include "viewer/files/ViewerFileRecords.h"
#include "viewer/files/ViewerTemplateRecords.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr const char* kTemplateHeader = "BX_PA_MAC_0001";
constexpr uint32_t kTemplateFileType = 'BXVS';
constexpr const char* kTemplateBlock = "Attributes";
constexpr const char* kViewerTemplateUnknownSaveError = "An unknown error occurred during the save operation.";

// Where the walk's items go (or come from).
struct TemplateTargets {
    TheViewersSwapSpace* chart;
    int16_t (*markers)[256];
    char* markerText;
    TernaryAxisProperty* ternary;
    StructAxisProperty* structural;
    StructAxisProperty* polar;
    SpiderAxisProperty* spider;
    ThreeDAxisProperty* threeD;
    BarSeriesAxisProperty* barSeries;
    AxisProperty* axes[3];   // the chart's two-dimensional, the matrix-scatter, the cluster axes
    ManualContourAttributesForMatrix* manualContour;
    ViewerColorLegendPropertyExtrasForVersion2* colourLegendExtras;
};

using TemplateChartRects = ViewerTemplateChartRects;

// Every item of the block in file order. Writing takes `rects` and `spiderOrder` as given;
// reading fills them (the caller owns the list read). A mark 0 where later items may
// follow ends a read successfully.
int TemplateWalk(LeafStream& s, TemplateTargets& t, std::vector<TemplateChartRects>& rects,
                 SearchableBxNamedObjectList** spiderOrder)
{
    BxFile_Handler* f = s.File();
    const bool w = s.Writing();
    if (!s.Begin(kTemplateBlock) || !ChartSeriesTables(s, t.chart, t.markers, t.markerText)) return 0;
    if (!s.Take(w ? Save_TernaryAxisProperty(f, t.ternary) : Read_TernaryAxisProperty(f, t.ternary))
        || !s.Take(w ? Save_StructAxisProperty(f, t.structural) : Read_StructAxisProperty(f, t.structural))
        || !s.Take(w ? Save_StructAxisProperty(f, t.polar) : Read_StructAxisProperty(f, t.polar))
        || !s.Take(w ? Save_SpiderAxisProperty(f, t.spider) : Read_SpiderAxisProperty(f, t.spider))
        || !s.Take(w ? Save_ThreeDAxisProperty(f, t.threeD) : Read_ThreeDAxisProperty(f, t.threeD))
        || !s.Take(w ? Save_BarSeriesAxisProperty(f, t.barSeries) : Read_BarSeriesAxisProperty(f, t.barSeries)))
        return 0;
    for (AxisProperty* axes : t.axes)
        if (!axes || !s.Take(w ? axes->Save(f) : axes->Read(f))) return s.Fail();

    int32_t n = static_cast<int32_t>(rects.size());
    if (!s.Longs(nullptr, &n, 1)) return 0;
    // Three leaves of four doubles per chart.
    if (!w) {
        if (!CountFitsTheFile(f, n, 3 * 4 * 8)) return s.Fail();
        rects.assign(static_cast<size_t>(n), TemplateChartRects{});
    }
    for (TemplateChartRects& chart : rects)
        for (DFPRect& r : chart.rects) {
            double sides[4] = {r.left, r.right, r.top, r.bottom};
            if (!s.Doubles(nullptr, sides, 4)) return 0;
            r = DFPRect{};
            r.left = sides[0];
            r.right = sides[1];
            r.top = sides[2];
            r.bottom = sides[3];
        }

    uint8_t hasSpider = w && *spiderOrder && (*spiderOrder)->Howmany() > 0 ? 1 : 0;
    if (!s.Bytes(nullptr, &hasSpider, 1)) return 0;
    if (hasSpider && !ChartNamedList(s, spiderOrder)) return 0;

    unsigned char mark = 1;
    if (!s.Mark(&mark)) return 0;
    if (!w && mark == 0) return 1;
    TheViewersSwapSpace& c = *t.chart;
    if (!s.Take(w ? Save_ViewerStandardLegendProperty(f, &c.standardLegend)
                  : Read_ViewerStandardLegendProperty(f, &c.standardLegend))
        || !s.Take(w ? Save_ViewerBubbleLegendProperty(f, &c.bubbleLegend)
                     : Read_ViewerBubbleLegendProperty(f, &c.bubbleLegend))
        || !s.Take(w ? Save_ViewerColorLegendProperty(f, &c.colorLegend) : Read_ViewerColorLegendProperty(f, &c.colorLegend))
        || !s.Take(w ? Save_ViewerVectorLegendProperty(f, &c.vectorLegend)
                     : Read_ViewerVectorLegendProperty(f, &c.vectorLegend))
        || !s.Colours(nullptr, c.zMapColours, kSeriesCount) || !ManualContourBlock(s, t.manualContour))
        return 0;
    mark = 1;
    if (!s.Mark(&mark)) return 0;
    if (!w && mark == 0) return 1;
    // The number format, its decimals and whether the legend has its own format.
    ViewerColorLegendPropertyExtrasForVersion2& x = *t.colourLegendExtras;
    int32_t extras[3] = {x.numberFormat, x.decimals, x.ownNumberFormat};
    if (!s.Longs("ExtraColLegOct6_06", extras, 3)) return 0;
    x.numberFormat = extras[0];
    x.decimals = extras[1];
    x.ownNumberFormat = extras[2];
    mark = 0;
    // The last mark is required; its value is not used. A read also requires the block's
    // closing tag, so a file cut off after the last mark is not taken as whole.
    return s.Mark(&mark) && s.End(kTemplateBlock) && (w || s.Take(f->SkipToFirstBlockAfterThis(kTemplateBlock, 0)));
}

// The state of the chart at `index` of a page with a chart list; the loaded chart stands for
// the active one, whose stored copy may be older.
TheViewersSwapSpace* ChartStateOnPage(ViewerDocumentFiles* viewer, long index)
{
    if (!viewer->pages.chartList || index == viewer->pages.activeChart) return &viewer->chart;
    return viewer->GetPointerToLiveCharsDataBlocktNo(index);
}

// The walk's targets: a chart with its mirrors, the factory's axis records and the three
// two-dimensional axis records given (the chart's, the matrix-scatter and the cluster axes).
TemplateTargets TargetsIn(TheViewersSwapSpace* chart, ViewerChartMirrors& m, const ViewerFactoryAxisRecords& axes,
                          AxisProperty* twoD, AxisProperty* matrixScatter, AxisProperty* cluster)
{
    return TemplateTargets{chart,
                           m.markerTables,
                           m.extrasText,
                           axes.ternary,
                           axes.structural,
                           axes.polar,
                           axes.spider,
                           axes.threeD,
                           axes.barSeries,
                           {twoD, matrixScatter, cluster},
                           &m.manualContour,
                           &m.colourLegendExtras};
}

// The walk's targets in records whose chart and axis records exist.
TemplateTargets TargetsOf(ViewerTemplateRecords* r)
{
    return TargetsIn(r->chart->chart, r->chart->mirrors, r->axes, r->axes.binary, r->axes.matrixScatter,
                     r->axes.cluster->axes);
}

bool TemplateRecordsMade(const ViewerTemplateRecords* r)
{
    const ViewerFactoryAxisRecords& a = r->axes;
    return r->chart && r->chart->Made() && a.binary && a.matrixScatter && a.cluster && a.cluster->axes && a.ternary &&
           a.structural && a.polar && a.spider && a.threeD && a.barSeries;
}

void ShowUnreadable(FSSpec* file)
{
    char name[256] = {};
    if (file) FillInFileNameAsUTF8(file, name, sizeof name);
    AlertTheUserWithThisMessage("The file could not be read.", name);
}

}   // namespace

void ViewerDocumentFiles::ExportDataIndependentAttributesNew(FSSpec* target)
{
    if (!target) return;
    // The stop alert names the file; an older template of that name is left as it was.
    char name[256] = {};
    FillInFileNameAsUTF8(target, name, sizeof name);
    auto failed = [this, &name] {
        DebugCaptureViewerSave();
        AlertTheUserWithThisMessage(kViewerTemplateUnknownSaveError, name);
    };
    AxisProperty* twoD = GetPointerToExistingAxisPropertyForThisChart();
    if (!twoD) twoD = factory.binary;
    if (!twoD || !factory.matrixScatter || !factory.cluster || !factory.cluster->axes || !factory.ternary
        || !factory.structural || !factory.polar || !factory.spider || !factory.threeD || !factory.barSeries)
        return failed();

    std::vector<TemplateChartRects> rects;
    const long n = pages.chartList ? HowmanyViewerLiveChartsInSwapSpace() : 1;
    for (long k = 0; k < n; ++k) {
        TheViewersSwapSpace* state = ChartStateOnPage(this, k);
        if (!state) return failed();
        TemplateChartRects chart{};
        longRect* const three[3] = {&state->frame, &state->legendRect[0], &state->legendRect[1]};
        for (int i = 0; i < 3; ++i) FillInPaneRealWorldCoordinatesFromlongRect(three[i], &chart.rects[i]);
        rects.push_back(chart);
    }

    int ok = 0;
    BxFile_Handler file(target, kTemplateFileType, kLittleEndian, kTemplateHeader, &ok);
    if (!ok || !file.Open(kBxFileWrite)) {
        DebugCaptureViewerSave(100);
        AlertTheUserWithThisMessage(kViewerTemplateUnknownSaveError, name);
        return;
    }
    LeafStream s(&file, LeafStream::Direction::kWrite);
    TemplateTargets t = TargetsIn(&chart, mirrors, factory, twoD, factory.matrixScatter, factory.cluster->axes);
    SearchableBxNamedObjectList* spider = mirrors.spiderOrder;
    // A write that fails is never put in place: the handler drops its temporary file.
    if (!TemplateWalk(s, t, rects, &spider) || !file.Close()) failed();
}

void ViewerDocumentFiles::LoadViewerAttributes(FSSpec* file)
{
    if (!file) return;
    auto read = [&](TemplateTargets& t, std::vector<TemplateChartRects>& rects,
                    SearchableBxNamedObjectList** spider) -> int {
        int ok = 0;
        BxFile_Handler f(file, kTemplateFileType, kLittleEndian, kTemplateHeader, &ok);
        if (!ok || !f.Open(kBxFileRead)) return 0;
        const char* header = f.GetPointerToHeader();
        if (!header || std::strcmp(header, kTemplateHeader) != 0) return 0;
        LeafStream s(&f, LeafStream::Direction::kRead);
        return TemplateWalk(s, t, rects, spider);
    };
    if (!factory.binary || !factory.matrixScatter || !factory.cluster || !factory.cluster->axes || !factory.ternary
        || !factory.structural || !factory.polar || !factory.spider || !factory.threeD || !factory.barSeries) {
        DebugCaptureViewerSave();
        return ShowUnreadable(file);
    }

    // The trial read, into copies.
    auto chartCopy = std::make_unique<TheViewersSwapSpace>(chart);
    auto marks = std::make_unique<ViewerChartMirrors>();
    std::memcpy(marks->markerTables, mirrors.markerTables, sizeof marks->markerTables);
    std::memcpy(marks->extrasText, mirrors.extrasText, sizeof marks->extrasText);
    marks->manualContour = mirrors.manualContour;
    marks->colourLegendExtras = mirrors.colourLegendExtras;
    TernaryAxisProperty ternary = *factory.ternary;
    StructAxisProperty structural = *factory.structural, polar = *factory.polar;
    SpiderAxisProperty spiderAxis = *factory.spider;
    ThreeDAxisProperty threeD = *factory.threeD;
    BarSeriesAxisProperty barSeries = *factory.barSeries;
    AxisProperty axes[3];
    AxisProperty* const realAxes[3] = {factory.binary, factory.matrixScatter, factory.cluster->axes};
    int cloned = 1;
    for (int i = 0; i < 3; ++i) cloned = cloned && axes[i].CloneFromThis(realAxes[i]);
    TemplateTargets trial{chartCopy.get(), marks->markerTables, marks->extrasText, &ternary, &structural, &polar,
                          &spiderAxis, &threeD, &barSeries, {&axes[0], &axes[1], &axes[2]}, &marks->manualContour,
                          &marks->colourLegendExtras};
    std::vector<TemplateChartRects> rects;
    SearchableBxNamedObjectList* spider = nullptr;
    int good = cloned && read(trial, rects, &spider);
    delete spider;
    spider = nullptr;
    // Every chart the rectangles reach must have its state before anything is applied.
    const long onPage = pages.chartList ? HowmanyViewerLiveChartsInSwapSpace() : 1;
    for (long i = 0; good && i < static_cast<long>(rects.size()) && i < onPage; ++i)
        if (!ChartStateOnPage(this, i)) good = 0;
    if (!good) {
        DebugCaptureViewerSave();
        return ShowUnreadable(file);
    }

    // The same bytes again, into the viewer.
    TemplateTargets real = TargetsIn(&chart, mirrors, factory, realAxes[0], realAxes[1], realAxes[2]);
    rects.clear();
    if (!read(real, rects, &spider)) {
        delete spider;
        DebugCaptureViewerSave();
        return ShowUnreadable(file);
    }

    // Rectangles that fall outside the page or are too small leave the chart's own.
    longRect shownWell{};
    GetImageWellRect(shownWell);   // keeps the page area current
    const longRect page = well.livePrintableArea;
    for (long i = 0; i < static_cast<long>(rects.size()) && i < onPage; ++i) {
        TheViewersSwapSpace* state = ChartStateOnPage(this, i);
        longRect* const three[3] = {&state->frame, &state->legendRect[0], &state->legendRect[1]};
        for (int k = 0; k < 3; ++k) {
            longRect pixels{};
            FillInPanelongRectFromRealWorldCoordinates(&rects[static_cast<size_t>(i)].rects[k], &pixels);
            const int32_t least = k == 0 ? 40 : 5;
            if (pixels.left < page.left || pixels.left >= page.right || pixels.top < page.top
                || pixels.top >= page.bottom || pixels.right - pixels.left <= least
                || pixels.bottom - pixels.top <= least)
                continue;
            *three[k] = pixels;
        }
        // The active chart's stored copy follows the loaded one.
        if (pages.chartList && i == pages.activeChart)
            if (TheViewersSwapSpace* stored = GetPointerToLiveCharsDataBlocktNo(i)) {
                stored->frame = state->frame;
                stored->legendRect[0] = state->legendRect[0];
                stored->legendRect[1] = state->legendRect[1];
            }
    }

    if (spider && spider->Howmany() > 0) {
        SearchableBxNamedObjectList* const old = mirrors.spiderOrder;
        delete old;
        mirrors.spiderOrder = spider->CreateCloneNameListIgnoreAssociatedData();
        const long count = pages.chartList ? HowmanyViewerLiveChartsInSwapSpace() : 0;
        for (long i = 0; i < count; ++i) {
            TheViewersSwapSpaceClass* entry = GetPointerToLiveChartsClassEncapsulatorDataBlocktNo(i);
            if (!entry) continue;
            SearchableBxNamedObjectList* own = entry->GetPointerToTheVariableListToHandleOrderOfVariablesInSpiderChart();
            if (i == pages.activeChart) {
                if (own != old) delete own;
                entry->SetTheVariableListToHandleOrderOfVariablesInSpiderChart(mirrors.spiderOrder);
            } else {
                if (own != old) delete own;
                entry->SetTheVariableListToHandleOrderOfVariablesInSpiderChart(
                    spider->CreateCloneNameListIgnoreAssociatedData());
            }
        }
    }
    delete spider;

    FillInTheDataIndependentPropertiesInAllAxisRecordsAndOtherTemplateRelatedForPage(factory.binary);
    InvalidateDrawingArea();
}

ViewerTemplateRecords::ViewerTemplateRecords() = default;

ViewerTemplateRecords::~ViewerTemplateRecords() { DeleteTheViewersFactoryAxisRecords(&axes); }

int NewViewerTemplateRecords(ViewerTemplateRecords* records)
{
    if (!records) return 0;
    // A template carries none of the storage of a chart's data or palette (the walk reaches
    // only the fixed state and the mirrors), so none is made: 144 palette memories and more
    // allocated and freed for every template read.
    if (!records->chart) records->chart = NewViewerChartStateRecord();
    if (!records->axes.binary && !MakeTheViewersFactoryAxisRecords(&records->axes)) return 0;
    return TemplateRecordsMade(records) ? 1 : 0;
}

int ReadViewerTemplateRecords(const uint8_t* bytes, size_t size, ViewerTemplateRecords* records, std::string* error)
{
    std::string scratch;
    if (!error) error = &scratch;
    auto fail = [error](const char* what) {
        if (error->empty()) *error = what;
        return 0;
    };
    error->clear();
    if (!records) return fail("no records");
    if (!NewViewerTemplateRecords(records)) return fail("memory for the chart and its axis records");
    int ok = 0;
    BxFile_Handler f(kTemplateFileType, kLittleEndian, kTemplateHeader, &ok);
    if (!ok || !f.OpenBytes(bytes, size)) return fail("not a block file");
    const char* header = f.GetPointerToHeader();
    if (!header || std::strcmp(header, kTemplateHeader) != 0) return fail("not a viewer template header");
    // A spider order read replaces the one held; one the file does not carry leaves none.
    SearchableBxNamedObjectList*& spider = records->chart->mirrors.spiderOrder;
    delete spider;
    spider = nullptr;
    records->rects.clear();
    LeafStream s(&f, LeafStream::Direction::kRead);
    TemplateTargets t = TargetsOf(records);
    if (!TemplateWalk(s, t, records->rects, &spider)) return fail("the template's attributes");
    return 1;
}

int WriteViewerTemplateRecords(ViewerTemplateRecords* records, std::vector<uint8_t>* bytes)
{
    if (!records || !bytes || !TemplateRecordsMade(records)) return 0;
    int ok = 0;
    BxFile_Handler f(kTemplateFileType, kLittleEndian, kTemplateHeader, &ok);
    if (!ok || !f.OpenMemoryForWriting()) return 0;
    LeafStream s(&f, LeafStream::Direction::kWrite);
    TemplateTargets t = TargetsOf(records);
    SearchableBxNamedObjectList* spider = records->chart->mirrors.spiderOrder;
    const int good = TemplateWalk(s, t, records->rects, &spider);
    if (!f.Close() || !good) return 0;
    *bytes = f.TakeWrittenBytes();
    return 1;
}
