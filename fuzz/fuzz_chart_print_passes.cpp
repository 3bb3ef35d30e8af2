// Any values and texts as the columns of a worksheet, printed through the page drawing's
// print pass by the X-Y scatter, the matrix scatter, the mosaic matrix, the bubble matrix or
// a series chart (line and scatter series, paired lines, X-Y and category high-low and
// range), the geochemical spider chart over a fuzzed element list (unknown elements,
// factors of 0, negative or extreme, a fuzzed double-normalisation reference) or a
// distribution chart (histograms, box plots plain and by group, probability, categorical)
// with fuzzed palette values, picks (some past the last variable) and box order tables,
// or a pie, glyph, spider, multiple series or bubble chart with fuzzed slice orders, or the
// control chart 110 in any kind with a fuzzed store of predefined values and limits, or a
// thematic map (95, 96, 103) over fuzzed base-map pairs and tagging texts, or the sequence
// alignment diagram (104) over fuzzed start and end pairs, or the stratigraphic column
// diagram (19) over a fuzzed column list (kinds, widths, gaps, scales, fixed ranges, fonts
// without their end, members of the wrong kind, names matching nothing). The
// spider (32), multiple series (75, 79) and bubble (7) charts may also draw with their
// records decoded from the input's remaining bytes: the spider axis, the bar-series axes,
// the bubble legend and the colour legend (fonts, sizes, angles, label steps, counts). The
// double-axis charts (35-38, 52, 53, 56, 57) take two lists and four picks, fuzzed series
// tables of both sets (line types 0-255, markers, size steps), legend rectangles, legend
// order lists and margins (NaN too); their drawing must leave every series table as it was.
// The contour family (4, 15, 16, 17, 82, 91, 139) takes fuzzed picks, lists and palette values;
// the surface chart (43) its Z and colour lists too, and the view from the fuzzed sliders.
// The 3-D scatter with walls (5) takes fuzzed picks, forms and 3-D axis records.
// The wind roses (122, 123, 142) take fuzzed picks and class lists, wind-speed bin settings
// (widths NaN, infinite, 0 or below; counts -1, 0, 101, 10^9) and a stored radius range.
// Numbers are chosen among NaN, the infinities, the undefined value, huge (beyond the
// 32-bit range too), tiny and equal values or taken raw; texts are empty, repeated, very
// long, signed grades or case twins.
// Beside the 3-D pie, the multi-line chart and the stacked columns, the drawers no chart type
// reaches print too (the donut, the categorical pie, the band and similarity versions, the
// floating columns), and the stacked charts' rectangle and slot arithmetic takes the bytes
// left as 16-bit rectangles, parts, gaps and slot requests.
// Each drawing must end (libFuzzer's timeout catches a hang) without undefined behaviour.
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzNumbers.h"
#include "fuzz/RecycledViewer.h"

#include "app/application/GlobalApplicationClass.h"
#include "charts/business/MultiLineCharts.h"
#include "charts/business/Pie3DChart.h"
#include "charts/common/ChartTableDrawers.h"
#include "charts/line/records/GeoChemicalSpiderDiaClass.h"
#include "charts/stacked/StackedCharts.h"
#include "charts/stacked/StackedCore.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/axes/records/BarSeriesAxisProperty.h"
#include "graphics/axes/records/SpiderAxisProperty.h"
#include "graphics/primitives/records/LegendRecords.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "platform/draw/Quartz.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewer.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/records/PaletteRecords.h"
#include "viewer/core/TheViewersSwapSpaceClass.h"
#include "viewer/records/ChartTypeTable.h"

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr int kPrintRows = 24;
constexpr int kSize = 240;
const char* const kNumbers[] = {"a", "b"};
const char* const kTexts[] = {"c", "d"};
const char* const kMoreNumbers[] = {"e", "f", "g"};

double ANumber(FuzzBytes& in)
{
    const double raw = in.Next<double>();
    const int form = in.Next<uint8_t>() % 10;
    if (form < kFuzzedExtremeForms) return FuzzedExtremeNumber(form, raw);
    switch (form) {
    case 5: return 1e-300;
    case 6: return 1.0;   // equal values
    case 7: return std::copysign(1e12, raw);
    default: return raw;
    }
}

std::string AText(FuzzBytes& in)
{
    const uint8_t kind = in.Next<uint8_t>();
    switch (kind % 7) {
    case 0: return "";
    case 1: return "same";
    case 2: return std::string(300 + kind, static_cast<char>('A' + kind % 26));
    case 3: return kind & 8 ? "B+" : "B-";
    case 4: return kind & 8 ? "Same" : "SAME";
    default: return std::string(1, static_cast<char>('a' + kind % 7));
    }
}

// A fresh spider definition of up to six elements, chosen among the columns and one name
// matching nothing, as the only definition of the application; its index.
int32_t AFuzzedSpiderDefinition(FuzzBytes& in)
{
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    if (!app) return -1;
    static bool listsMade = false;
    if (!listsMade) listsMade = app->CreateTheNamedPreferenceLists() != 0;
    while (app->HowmanyGeoChemicalSpiderDiagram() > 0) app->DeleteThisGeoSpiderPlot(0);
    char name[] = "Fuzz spider";
    if (!app->CreateNewGeoChemicalSpiderDiagram(name)) return -1;
    GeoChemicalSpiderDiaClass* definition = app->GetPointerToChemicalSpiderDiagram(0);
    if (!definition) return -1;
    static const char* const kElements[] = {"a", "b", "c", "e", "f", "g", "Xx"};
    static const double kFactors[] = {0, -2, 1, 4, 1e-300, 1e300};
    const int count = in.Next<uint8_t>() % 7;
    for (int i = 0; i < count; i++) {
        const char* element = kElements[in.Next<uint8_t>() % 7];
        (void)definition->AddNewItem(element, element, kFactors[in.Next<uint8_t>() % 6], 1, 0, UNDEFINED_VALUE);
        (void)definition->ChangeFactorForVariable(element, kFactors[in.Next<uint8_t>() % 6]);
    }
    if (count > 0 && in.Next<uint8_t>() % 2) {
        const long q = in.Next<uint8_t>() % count;
        (void)definition->SetDoubleNormalizationStateAbsolutePos(q, 1);
        (void)definition->SetDoubleNormValue(q, ANumber(in));
    }
    definition->SetAxisDefaultIsLogarithmic(static_cast<char>(in.Next<uint8_t>() % 2));
    definition->SetDrawHorizontalLineAtYEqualOne(static_cast<char>(in.Next<uint8_t>() % 2));
    return 0;
}

// A stratigraphic column list of up to six columns as a damaged file could bring it: names
// among the seven, one matching nothing or none; any kind (members' too), width, gap,
// margin, bar, scale, text scale, fixed range, pens, pattern and font sizes; font names
// filled to their last byte; groups of up to three members; any layout slots.
SearchableBxNamedObjectList* AFuzzedColumnList(FuzzBytes& in)
{
    static const char* const kNames[] = {"a", "b", "c", "d", "e", "f", "g", "zz", ""};
    auto column = [&](int kind) {
        auto* c = new StratigraphicDiagramColumnDescription{};
        c->identifier = in.Next<int8_t>();
        c->kind = kind;
        for (char* font : {c->titleFont, c->axisFont, c->textColumnFont})
            std::memset(font, in.Next<uint8_t>() % 2 ? 'H' : 0, 256);
        c->titleSize = in.Next<uint8_t>() % 40;
        c->axisSize = in.Next<uint8_t>() % 40;
        c->textSize = in.Next<uint8_t>() % 40;
        c->lineWidth = in.Next<uint8_t>();
        c->frameWidth = in.Next<uint8_t>();
        c->fillOn = in.Next<uint8_t>() % 2;
        c->fillPattern = in.Next<int8_t>();
        c->tenfoldMagnify = in.Next<uint8_t>() % 2;
        c->displayFlags = in.Next<uint8_t>();
        c->numberFormat = in.Next<uint8_t>() % 3;
        c->decimals = in.Next<uint8_t>() % 14;
        c->scaleType = in.Next<uint8_t>() % 5;
        c->columnWidth = in.Next<int8_t>();
        c->columnSpacing = in.Next<uint8_t>() % 4 ? in.Next<uint8_t>() % 5 : ANumber(in);
        c->rmd = in.Next<uint8_t>() % 4 ? 0.5 : ANumber(in);
        c->barWidth = ANumber(in);
        c->fixedMinimum = ANumber(in);
        c->fixedMaximum = ANumber(in);
        c->fixedStep = ANumber(in);
        c->numeric = in.Next<uint8_t>() % 2;
        c->variableType = in.Next<uint8_t>() % 20;
        c->autoInserted = in.Next<uint8_t>() % 5;
        c->dataIndex = in.Next<int8_t>();
        return c;
    };
    auto* list = new SearchableBxNamedObjectList;
    for (int k = 0; k < 4; ++k) list->SetDFPValueNo(k, in.Next<uint8_t>() % 4 ? in.Next<uint8_t>() % 101 : ANumber(in));
    const int count = in.Next<uint8_t>() % 7;
    for (int i = 0; i < count; ++i) {
        int ok = 0;
        const int kind = in.Next<uint8_t>() % 9;
        StratigraphicDiagramColumnDescription* c = in.Next<uint8_t>() % 8 ? column(kind) : nullptr;
        if (c && kind >= 3 && kind <= 5 && in.Next<uint8_t>() % 4) {
            c->members = new SearchableBxNamedObjectList;
            const int members = in.Next<uint8_t>() % 4;
            for (int m = 0; m < members; ++m) {
                const int memberKind = in.Next<uint8_t>() % 4 ? (kind == 3 ? 7 : 6) : in.Next<uint8_t>() % 9;
                StratigraphicDiagramColumnDescription* member = column(memberKind);
                c->members->Insert(kNames[in.Next<uint8_t>() % 9], member, &ok);
                if (!ok) delete member;
            }
        }
        list->InsertAtAbsolutePos(list->Howmany(), kNames[in.Next<uint8_t>() % 9], c, &ok);
        if (!ok && c) {
            // Out of memory: the column goes as a list of its own would.
            auto* lone = new SearchableBxNamedObjectList;
            lone->Insert("lone", c, &ok);
            DeleteTheStratigraphicColumns(lone);
        }
    }
    return list;
}

// The records of the spider, multiple series and bubble charts decoded from the input's
// next bytes (each image as long as the input allows), as a viewer file would bring them;
// the recycled viewer gets its own records back when the drawing ends.
class DecodedChartRecords {
public:
    DecodedChartRecords(BXGraphicsViewerWindow* viewer, FuzzBytes& in) : v(viewer)
    {
        spider = v->chart.spiderAxis;
        bars = v->mirrors.barSeriesAxis;
        bubble = v->chart.bubbleLegend;
        colour = v->chart.colorLegend;
        const uint8_t which = in.Next<uint8_t>();
        if (which & 1) Take(in, kSpiderAxisPropertyImageSize, [&](const uint8_t* b, size_t n) {
            (void)DecodeSpiderAxisPropertyImage(b, n, &v->chart.spiderAxis);
        });
        if (which & 2) Take(in, kBarSeriesAxisPropertyImageSize, [&](const uint8_t* b, size_t n) {
            (void)DecodeBarSeriesAxisPropertyImage(b, n, &v->mirrors.barSeriesAxis);
        });
        if (which & 4) Take(in, kViewerBubbleLegendPropertyImageSize, [&](const uint8_t* b, size_t n) {
            (void)DecodeViewerBubbleLegendPropertyImage(b, n, &v->chart.bubbleLegend);
        });
        if (which & 8) Take(in, kViewerColorLegendPropertyImageSize, [&](const uint8_t* b, size_t n) {
            (void)DecodeViewerColorLegendPropertyImage(b, n, &v->chart.colorLegend);
        });
    }
    ~DecodedChartRecords()
    {
        v->chart.spiderAxis = spider;
        v->mirrors.barSeriesAxis = bars;
        v->chart.bubbleLegend = bubble;
        v->chart.colorLegend = colour;
    }
    DecodedChartRecords(const DecodedChartRecords&) = delete;
    DecodedChartRecords& operator=(const DecodedChartRecords&) = delete;

private:
    template <class Decode>
    static void Take(FuzzBytes& in, size_t want, Decode decode)
    {
        const size_t n = want < in.size ? want : in.size;
        decode(in.data, n);
        in.data += n;
        in.size -= n;
    }
    BXGraphicsViewerWindow* v;
    SpiderAxisProperty spider;
    BarSeriesAxisProperty bars;
    ViewerBubbleLegendProperty bubble;
    ViewerColorLegendProperty colour;
};

// A print drawer that no chart type reaches, called as a print calls the active chart's,
// into an image of the drawing's size. It begins, as the print dispatch begins a page, by
// forgetting the label and title boxes of the page before, and the boxes it reports go with
// it: kept, they were allocations the input ended with on every run, and libFuzzer ran each
// such input again and then searched the whole heap for a leak.
void PrintTheUnreachedDrawer(BXGraphicsViewerWindow* viewer, ChartContextDrawer drawer)
{
    TheGlobalApplicationClass->InitiateChartPaneLabelAndTitleManagement(viewer->pages.activeChart);
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSize, kSize);
    cairo_t* cr = cairo_create(image);
    CGContextRef context = CGContextCreateForCairo(cr, kSize, false);
    viewer->drawing.screenContext = context;
    viewer->drawing.portBounds = longRect{0, kSize, 0, kSize};
    viewer->SaveGlobalOffsetAndSetToZero();
    viewer->RunTheChartFamilyPrint(drawer);
    viewer->RestoreGlobalOffset();
    viewer->drawing.screenContext = nullptr;
    CGContextRelease(context);
    cairo_destroy(cr);
    cairo_surface_destroy(image);
    TheGlobalApplicationClass->InitiateChartPaneLabelAndTitleManagement(viewer->pages.activeChart);
}

// The stacked charts' rectangle and slot arithmetic over 16-bit rectangles (inverted ones
// too), any part of 0 to 40 parts, gaps 0 to 11, up to 1,100 objects over any two pixels.
void FuzzTheStackedArithmetic(FuzzBytes& in)
{
    static const double kMagnifications[] = {0.25, 1, 1.5, 4};
    for (int k = 0; k < 4 && in.size > 0; ++k) {
        Rect r{in.Next<int16_t>(), in.Next<int16_t>(), in.Next<int16_t>(), in.Next<int16_t>()};
        const long parts = in.Next<uint8_t>() % 41, part = static_cast<long>(in.Next<uint8_t>() % 43) - 1;
        const long gap = in.Next<uint8_t>() % 12;
        const double magnification = kMagnifications[in.Next<uint8_t>() % 4];
        if (in.Next<uint8_t>() % 2)
            (void)AdjustRectWidthToFitAsPartOf(&r, part, parts, gap, magnification);
        else
            (void)AdjustRectHightToFitAsPartOf(&r, part, parts, gap, magnification);
        StackedSlotRequest request;
        request.a = in.Next<int16_t>();
        request.b = in.Next<int16_t>();
        request.objects = in.Next<uint16_t>() % 1100;
        request.variables = 1 + in.Next<uint8_t>() % 100;
        request.mode = 1 + in.Next<uint8_t>() % 4;
        request.equalWidth = in.Next<uint8_t>() % 2;
        request.spacing = in.Next<uint8_t>() / 255.0;
        std::vector<StackedSlot> slots;
        bool reversed = false;
        if (LayTheStackedSlots(request, &slots, &reversed) == StackedSlotResult::Laid)
            for (const StackedSlot& slot : slots)
                for (long pair = 0; pair < 3; ++pair) (void)StackedPairMiddle(slot, pair, 3, gap, magnification);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Two number and two text columns, then three more numbers for the runs of the series charts.
    static const FuzzedViewer fixture = MakeFuzzedViewer(
        "Fuzz",
        {FilledColumn(kNumbers[0], kBXSubNumbers, kPrintRows), FilledColumn(kNumbers[1], kBXSubNumbers, kPrintRows),
         FilledColumn(kTexts[0], kBXSubText, kPrintRows, "t"), FilledColumn(kTexts[1], kBXSubText, kPrintRows, "t"),
         FilledColumn(kMoreNumbers[0], kBXSubNumbers, kPrintRows),
         FilledColumn(kMoreNumbers[1], kBXSubNumbers, kPrintRows),
         FilledColumn(kMoreNumbers[2], kBXSubNumbers, kPrintRows)},
        PlaceThePageAndPaneOfADrawing<kSize>);
    BXGraphicsViewerWindow* viewer = fixture.viewer;
    if (!viewer) return 0;
    BXDataSheet* sheet = fixture.source->GetVirtualDataBase()->GetDataSheet(0);
    FuzzBytes in{data, size};
    // The 3-D charts draw through an offscreen OpenGL context: Mesa's software rasteriser on
    // the calling thread, unless the environment already chose a driver.
    static const bool softwareGL = [] {
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        setenv("EGL_PLATFORM", "surfaceless", 0);
        setenv("LP_NUM_THREADS", "0", 0);
        return true;
    }();
    (void)softwareGL;
    static const int32_t kCharts[] = {24, 44, 94, 111, 0,  1,  33, 34, 54, 55, 88, 89, 92, 93,
                                      39, 11, 12, 41,  80, 81, 83, 84, 10, 6,
                                      13, 101, 102, 14, 112, 113, 117, 32, 7, 75, 79,
                                      35, 36, 37, 38, 52, 53, 56, 57, 110,
                                      2, 3, 97, 98, 99, 100, 118, 119, 120,
                                      128, 133, 140, 144,
                                      95, 96, 103, 104,
                                      19,
                                      4, 15, 16, 17, 82, 91, 139,
                                      135, 127, 143, 137, 145,
                                      43,
                                      8, 9, 105, 106, 107, 108,
                                      22,
                                      42, 141,
                                      46, 45,
                                      5,
                                      18,
                                      31, 115, 116,
                                      122, 123, 142};
    const int32_t chart = kCharts[in.Next<uint8_t>() % (sizeof kCharts / sizeof kCharts[0])];
    const bool distribution = (chart >= 80 && chart <= 84) || chart == 11 || chart == 12 || chart == 41;
    const bool pieFamily = chart == 13 || chart == 101 || chart == 102 || chart == 14 || chart == 112 ||
                           chart == 113 || chart == 117 || chart == 32 || chart == 7 || chart == 75 || chart == 79 ||
                           chart == 120 || chart == 128 || chart == 133 || chart == 140 || chart == 144;
    for (int i = 0; i < kPrintRows; ++i) {
        for (const char* n : kNumbers) sheet->SetValue(static_cast<long>(i), n, ANumber(in));
        for (const char* n : kTexts) sheet->SetValue(i, n, AText(in).c_str());
        for (const char* n : kMoreNumbers) sheet->SetValue(static_cast<long>(i), n, ANumber(in));
    }
    SetChartTypeByID(viewer, chart);
    const int popUps[5] = {in.Next<uint8_t>() % 16, in.Next<uint8_t>() % 14, in.Next<uint8_t>() % 9,
                           in.Next<uint8_t>() % 6, in.Next<uint8_t>() % 6};
    const int boxes[4] = {in.Next<uint8_t>() % 2, in.Next<uint8_t>() % 2, in.Next<uint8_t>() % 2,
                          in.Next<uint8_t>() % 2};
    const double sliders[4] = {static_cast<double>(in.Next<int8_t>()), static_cast<double>(in.Next<int8_t>()),
                               static_cast<double>(in.Next<int8_t>()), static_cast<double>(in.Next<int8_t>())};
    SetPaletteValues(viewer, {sliders[0], sliders[1], sliders[2], sliders[3]}, {boxes[0], boxes[1], boxes[2], boxes[3]},
                     {popUps[0], popUps[1], popUps[2], popUps[3], popUps[4]});
    // The matrices read their variables from the selection lists, the scatter its picks.
    // The series charts take their series (or runs) from list 0, any of the seven variables
    // or one past the last, and their shared variable from the second pick.
    const bool doubleAxis = chart == 35 || chart == 36 || chart == 37 || chart == 38 || chart == 52 || chart == 53 ||
                            chart == 56 || chart == 57;
    // The category lines and the stacked charts (8, 9, 105 to 108, the last four with list 1
    // as their lines): categories by a third variable, sorted by a fourth, any of them none.
    const bool category = (chart >= 97 && chart <= 100) || chart == 118 || chart == 119 || chart == 8 || chart == 9 ||
                          (chart >= 105 && chart <= 108);
    const bool thematic = chart == 95 || chart == 96 || chart == 103;
    const bool contour = chart == 4 || chart == 15 || chart == 16 || chart == 17 || chart == 82 || chart == 91 ||
                         chart == 139 || chart == 43;
    const bool series = !contour && !distribution && !pieFamily && !doubleAxis && !category && !thematic && chart != 6 &&
                        chart != 110 && chart != 5 &&
                        (chart < 24 || (chart > 24 && chart != 44 && chart != 94 && chart != 111));
    const long first = in.Next<uint8_t>() % 8, second = in.Next<uint8_t>() % 8;
    // The distribution charts take list 0 and the first pick (chart 84 its grouping
    // variable as the second), with the box order table in any state.
    if (pieFamily) {
        // Lists 0 (pies, spider, multiple series) and 2 (glyphs at X-Y points) of three
        // variables among the seven or one past the last, picks among them (the multiple
        // series charts' category and sort variables), and the slice order in any state.
        const long third = in.Next<uint8_t>() % 8;
        SetSelectionLists(viewer, {{first, second, third}, {}, {first, second, third}});
        SetVariablePicks(viewer, static_cast<int32_t>(first), static_cast<int32_t>(second), static_cast<int32_t>(third),
                         in.Next<uint8_t>() % 9 - 1);
        for (int k = 0; k < 8; ++k) viewer->userVariableOrder.order[k] = in.Next<uint8_t>();
    } else if (distribution) {
        SetSelectionLists(viewer, {{first, second}, {second}});
        SetVariablePicks(viewer, static_cast<int32_t>(first), static_cast<int32_t>(second));
        for (int k = 0; k < 3; ++k) viewer->userBoxOrder.order[k] = in.Next<uint8_t>();
    } else if (doubleAxis) {
        const long third = in.Next<uint8_t>() % 8, fourth = in.Next<uint8_t>() % 8;
        SetSelectionLists(viewer, {{first, second}, {third, fourth}});
        SetVariablePicks(viewer, static_cast<int32_t>(first), static_cast<int32_t>(third), in.Next<uint8_t>() % 9 - 1,
                         in.Next<uint8_t>() % 9 - 1);
    } else if (category) {
        const long third = in.Next<uint8_t>() % 8;
        SetSelectionLists(viewer, {{first, second}, {third}});
        SetVariablePicks(viewer, static_cast<int32_t>(first), in.Next<uint8_t>() % 9 - 1, in.Next<uint8_t>() % 9 - 1,
                         in.Next<uint8_t>() % 9 - 1);
    } else if (chart == 110) {
        // The control chart in any of its kinds (and past them): its data, sizes and
        // subgroups among the seven, one past the last or none, and a store of any values.
        SetSelectionLists(viewer, {{first}});
        SetVariablePicks(viewer, static_cast<int32_t>(first), static_cast<int32_t>(second),
                         in.Next<uint8_t>() % 9 - 1);
        for (auto& values : viewer->mirrors.qualityControl)
            for (double& value : values) value = ANumber(in);
    } else if (thematic) {
        // The thematic maps: base-map pairs from any two of the seven (texts and one past the
        // last too), the polygon ID a text, the associated values or the points' X and Y.
        SetSelectionLists(viewer, {{first, second}});
        SetVariablePicks(viewer, static_cast<int32_t>(first), chart == 103 ? 4 : in.Next<uint8_t>() % 9 - 1,
                         chart == 103 ? 5 : in.Next<uint8_t>() % 9 - 1);
        viewer->actionRequests.thematicPolygonWorksheet = in.Next<uint8_t>() % 2;
        viewer->actionRequests.pointsInPolygon[0] = in.Next<uint8_t>() % 2;
        viewer->actionRequests.pointsInPolygon[1] = in.Next<uint8_t>() % 2;
    } else if (contour) {
        // X, Y, Z and the value among the seven, one past the last or none; the matrices'
        // columns (and chart 139's polygon pair) from the lists.
        const long third = in.Next<uint8_t>() % 8;
        SetSelectionLists(viewer, {{first, second, third}, {first, second, third}});
        SetVariablePicks(viewer, static_cast<int32_t>(first), static_cast<int32_t>(second),
                         in.Next<uint8_t>() % 9 - 1, in.Next<uint8_t>() % 9 - 1);
    } else if (chart == 31 || chart == 115 || chart == 116) {
        // The dendrogram's variables (list 0), the logistic curves' added variables (list 2),
        // the two ROC curves' tests and states (four picks), each among the seven, one past
        // the last or none; the dendrogram's markers switch and measure past the menu.
        const long third = in.Next<uint8_t>() % 8;
        SetSelectionLists(viewer, {{first, second, third}, {}, {third, first}});
        SetVariablePicks(viewer, static_cast<int32_t>(first), static_cast<int32_t>(second),
                         in.Next<uint8_t>() % 9 - 1, in.Next<uint8_t>() % 9 - 1);
        viewer->chart.clusterOptions[0] = in.Next<uint8_t>() % 2;
        viewer->chart.clusterOptions[1] = in.Next<uint8_t>() % 8 - 1;
    } else if (chart == 94) SetSelectionLists(viewer, {{2, 3}, {2, 3}});
    else if (series) SetSelectionLists(viewer, {{first, second}, {0}});
    else SetSelectionLists(viewer, {{0, 1}, {0, 1}});
    // The surface chart (43), which has no cell of its own, keeps its lists in the memory of
    // the surface matrix's cell: its Z variables in list 2, its colour variable in list 3.
    if (chart == 43) {
        SetChartTypeThroughGridCell(viewer, 2, 7);
        viewer->chart.chartType = bxContour3DIDXY;
        viewer->chart.paletteLayout = 3;
        SetPaletteValues(viewer, {sliders[0], sliders[1], sliders[2], sliders[3]},
                         {boxes[0], boxes[1], boxes[2], boxes[3]}, {popUps[0], popUps[1], popUps[2], popUps[3], popUps[4]});
        SetVariablePicks(viewer, static_cast<int32_t>(first), static_cast<int32_t>(second), in.Next<uint8_t>() % 9 - 1);
        const long z1 = in.Next<uint8_t>() % 8, z2 = in.Next<uint8_t>() % 8;
        SetSelectionLists(viewer, {{}, {}, {z1, z2}, {in.Next<uint8_t>() % 8}});
    }
    // The surface matrix (18), kept in the same cell's memory: its columns from list 0 (any
    // of the seven or one past the last), "Mesh:" items past its 31, any contour interval,
    // and a 3-D axis record with any fixed ranges (steps of 0, no span, ticks out).
    if (chart == 18) {
        SetChartTypeThroughGridCell(viewer, 2, 7);
        viewer->chart.chartType = bxContour3DID;
        viewer->chart.paletteLayout = 3;
        SetPaletteValues(viewer, {sliders[0], sliders[1], sliders[2], sliders[3]},
                         {boxes[0], boxes[1], boxes[2], boxes[3]},
                         {popUps[0], popUps[1], in.Next<uint8_t>() % 40, popUps[3], popUps[4]});
        const long third = in.Next<uint8_t>() % 8;
        SetSelectionLists(viewer, {{first, second, third}});
        viewer->chart.contour.surfaceIntervalB = in.Next<int16_t>();
        ThreeDAxisProperty& r = viewer->chart.threeDAxis;
        for (int k = 0; k < 3; ++k) r.edited[k] = in.Next<uint8_t>() % 2;
        r.meshLineWidth = in.Next<uint8_t>();
        for (double* d : {&r.xMinimum, &r.xMaximum, &r.xStep, &r.xStart, &r.xStop, &r.yMinimum, &r.yMaximum, &r.yStep,
                          &r.yStart, &r.yStop, &r.zMinimum, &r.zMaximum, &r.zStep, &r.zStart, &r.zStop})
            *d = ANumber(in);
    }
    if (distribution || pieFamily || doubleAxis || category || thematic || chart == 110 || contour) {
        // Their picks are set above.
    } else if (chart == 92 || chart == 93) {
        // A category and a sort variable among the seven, or none.
        const int32_t category = in.Next<uint8_t>() % 9 - 1, sort = in.Next<uint8_t>() % 9 - 1;
        SetVariablePicks(viewer, static_cast<int32_t>(first), category, sort);
    } else if (chart == 6) {
        // The spinning scatter's X, Y and Z among the seven, one past the last, or none.
        SetVariablePicks(viewer, static_cast<int32_t>(first), static_cast<int32_t>(second),
                         in.Next<uint8_t>() % 9 - 1);
    } else if (chart == 5) {
        // The scatter with walls in any form: X, Y, Z and the fourth variable among the
        // seven, one past the last or none; a 3-D axis record with any logarithmic flags,
        // directions and fixed ranges (steps of 0, minimum at or above maximum, ticks out).
        SetVariablePicks(viewer, static_cast<int32_t>(first), static_cast<int32_t>(second),
                         in.Next<uint8_t>() % 9 - 1, in.Next<uint8_t>() % 9 - 1);
        ThreeDAxisProperty& r = viewer->chart.threeDAxis;
        for (int k = 0; k < 3; ++k) {
            r.axis[k].logarithmic = in.Next<uint8_t>() % 2;
            r.axis[k].labelFlags[6] = in.Next<uint8_t>() % 3;
            r.edited[k] = in.Next<uint8_t>() % 2;
        }
        for (double* d : {&r.xMinimum, &r.xMaximum, &r.xStep, &r.xStart, &r.xStop, &r.yMinimum, &r.yMaximum, &r.yStep,
                          &r.yStart, &r.yStop, &r.zMinimum, &r.zMaximum, &r.zStep, &r.zStart, &r.zStop})
            *d = ANumber(in);
    } else if (chart == 39) {
        SetVariablePicks(viewer, -1, -1, AFuzzedSpiderDefinition(in));
    } else if (series) {
        SetVariablePicks(viewer, static_cast<int32_t>(first), in.Next<uint8_t>() % 2 ? 0 : 4);
    } else {
        SetVariablePicks(viewer, 0, 1);
    }
    // The box chart by two split groups: its value and two grouping variables among the
    // seven, one past the last or none; the dot plot: its scale memory in any state.
    if (chart == 135)
        SetVariablePicks(viewer, static_cast<int32_t>(first), static_cast<int32_t>(second), in.Next<uint8_t>() % 9 - 1);
    if (chart == 127)
        for (int32_t& word : viewer->mirrors.dotPlotCache.words) word = in.Next<int32_t>();
    if (chart == 22) {
        // The stereogram: any net kind and projection the record may hold.
        viewer->chart.structuralAxis.netKind = in.Next<uint8_t>() % 10;
        viewer->chart.structuralAxis.equalAreaProjection = in.Next<uint8_t>() % 2;
    }
    if (chart == 42 || chart == 141 || chart == 122 || chart == 123 || chart == 142) {
        // The polar chart and the wind roses: a stored radius range and title in any state a
        // file may hold.
        auto& extras = viewer->chart.polarExtras;
        extras.rangeSetByUser = in.Next<uint8_t>() % 2;
        extras.titleSetByUser = in.Next<uint8_t>() % 2;
        extras.radialMinimum = ANumber(in);
        extras.radialMaximum = ANumber(in);
        extras.radialStep = ANumber(in);
        std::memset(extras.radialTitle, 'R', sizeof extras.radialTitle);
    }
    if (chart == 46) {
        // The X-Y vector chart: its angle (or h) and length (or v) among the seven, one past
        // the last or none, and a vector scale in any state a file may hold.
        SetVariablePicks(viewer, static_cast<int32_t>(first), static_cast<int32_t>(second), in.Next<uint8_t>() % 9 - 1,
                         in.Next<uint8_t>() % 9 - 1);
        viewer->chart.sliderSettings[kVectorScaleSlider] = ANumber(in);
    }
    if (chart == 45) {
        // The vector matrix: its angle columns from list 0, any of the seven or one past.
        SetSelectionLists(viewer, {{first, second, static_cast<long>(in.Next<uint8_t>() % 8)}});
    }
    if (chart == 19) {
        // The stratigraphic column diagram: its depth among the seven, one past the last or
        // none, over a fuzzed column list in place of the last one.
        SetVariablePicks(viewer, -1, in.Next<uint8_t>() % 9 - 1);
        DeleteTheStratigraphicColumns(viewer->chart.stratigraphicColumns);
        viewer->chart.stratigraphicColumns = AFuzzedColumnList(in);
    }
    if (chart == 122 || chart == 123 || chart == 142) {
        // The wind roses: 123 and 142 read their classes from the polar stacked cell's list
        // 0; strengths, directions and classes among the seven, one past the last or none.
        SetChartTypeThroughGridCell(viewer, 6, 4);
        SetChartTypeByID(viewer, chart);
        SetPaletteValues(viewer, {sliders[0], sliders[1], sliders[2], sliders[3]},
                         {boxes[0], boxes[1], boxes[2], boxes[3]}, {popUps[0], popUps[1], popUps[2], popUps[3], popUps[4]});
        SetSelectionLists(viewer, {{first, second, in.Next<uint8_t>() % 8}});
        SetVariablePicks(viewer, static_cast<int32_t>(first), static_cast<int32_t>(second), in.Next<uint8_t>() % 9 - 1);
        BXGraphicsViewerWindow::WindSpeedBinSettings bins;
        static const long kCounts[] = {-1, 0, 1, 7, 100, 101, 1000000000};
        for (double& d : bins.limits) d = ANumber(in);
        for (double& d : bins.steps) d = ANumber(in);
        for (long& c : bins.counts) c = kCounts[in.Next<uint8_t>() % 7];
        for (long& f : bins.flags) f = kCounts[in.Next<uint8_t>() % 7];
        for (char& c : bins.text) c = static_cast<char>(in.Next<uint8_t>() % 2 ? 'n' : 0);
        viewer->KeepTheWindSpeedBins(bins);
        viewer->chart.legendOn = in.Next<uint8_t>() % 2;
    }
    SetSelectedRows(viewer, {static_cast<long>(in.Next<uint8_t>() % kPrintRows)});
    const bool ownRecords = chart == 32 || chart == 75 || chart == 79 || chart == 7 || chart == 128;
    FuzzBytes none{nullptr, 0};
    DecodedChartRecords records(viewer, ownRecords ? in : none);
    // The double-axis charts' series tables, legends and margins, put back after the drawing.
    struct DoubleAxisState {
        SwapSeriesSet line[2], scatter[2];
        int16_t numbers[4][256];
        longRect legends[2];
        uint8_t orders[3][256];
        double borderX, borderY;
        int32_t legendOn;
    };
    static DoubleAxisState kept;
    auto keep = [&](DoubleAxisState* s) {
        std::memcpy(s->line, viewer->chart.doubleAxisLine, sizeof s->line);
        std::memcpy(s->scatter, viewer->chart.doubleAxisScatter, sizeof s->scatter);
        std::memcpy(s->numbers, viewer->mirrors.markerTables[1], sizeof s->numbers);
        std::memcpy(s->legends, viewer->chart.legendRect, sizeof s->legends);
        std::memcpy(s->orders, viewer->chart.orderMaps[0], sizeof s->orders);
        s->borderX = viewer->chart.borderX;
        s->borderY = viewer->chart.borderY;
        s->legendOn = viewer->chart.legendOn;
    };
    if (doubleAxis) {
        keep(&kept);
        for (int k = 0; k < 2; ++k)
            for (SwapSeriesSet* set : {&viewer->chart.doubleAxisLine[k], &viewer->chart.doubleAxisScatter[k]})
                for (int i = 0; i < 4; ++i) {
                    const int slot = i < 2 ? i : in.Next<uint8_t>();
                    set->lineType[slot] = in.Next<uint8_t>();
                    set->lineWidth[slot] = in.Next<uint8_t>() % 12;
                    set->markersShown[slot] = in.Next<uint8_t>() % 2;
                    set->markerSizeStep[slot] = in.Next<int8_t>();
                }
        for (int t = 0; t < 4; ++t)
            for (int i = 0; i < 2; ++i) viewer->mirrors.markerTables[1 + t][i] = in.Next<int16_t>();
        for (int k = 0; k < 2; ++k) {
            const int32_t top = in.Next<int16_t>(), left = in.Next<int16_t>();
            viewer->chart.legendRect[k] = longRect{top, top + in.Next<int8_t>(), left, left + 80};
        }
        for (int m = 0; m < 3; ++m)
            for (int i = 0; i < 3; ++i) viewer->chart.orderMaps[m][i] = in.Next<uint8_t>();
        viewer->chart.borderX = in.Next<uint8_t>() % 4 ? (in.Next<uint8_t>() % 30) / 100.0 : ANumber(in);
        viewer->chart.borderY = in.Next<uint8_t>() % 4 ? (in.Next<uint8_t>() % 30) / 100.0 : ANumber(in);
        viewer->chart.legendOn = in.Next<uint8_t>() % 2;
    }
    DoubleAxisState before{};
    if (doubleAxis) keep(&before);
    // One page image for the process, cleared before each print to the pixels a new one
    // has: made and freed for each input, it was a fresh mapping of memory every time.
    static cairo_surface_t* const surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_surface_flush(surface);
    std::memset(cairo_image_surface_get_data(surface), 0,
                static_cast<size_t>(cairo_image_surface_get_stride(surface)) * kSize);
    cairo_surface_mark_dirty(surface);
    (void)RunThePrintPass(viewer, surface, kSize, kSize);
    if (doubleAxis) {
        DoubleAxisState after{};
        keep(&after);
        // The legends' rectangles are measured by every drawing; the tables must come back.
        if (std::memcmp(before.line, after.line, sizeof before.line) ||
            std::memcmp(before.scatter, after.scatter, sizeof before.scatter) ||
            std::memcmp(before.numbers, after.numbers, sizeof before.numbers))
            std::abort();
        std::memcpy(viewer->chart.doubleAxisLine, kept.line, sizeof kept.line);
        std::memcpy(viewer->chart.doubleAxisScatter, kept.scatter, sizeof kept.scatter);
        std::memcpy(viewer->mirrors.markerTables[1], kept.numbers, sizeof kept.numbers);
        std::memcpy(viewer->chart.legendRect, kept.legends, sizeof kept.legends);
        std::memcpy(viewer->chart.orderMaps[0], kept.orders, sizeof kept.orders);
        viewer->chart.borderX = kept.borderX;
        viewer->chart.borderY = kept.borderY;
        viewer->chart.legendOn = kept.legendOn;
    }
    // Beside the chart they vary, on its data and settings: the donut and the categorical
    // pie (3-D pie), the band and similarity versions (multi-line chart), the floating
    // columns (stacked columns); then the stacked arithmetic on the bytes left.
    std::vector<ChartContextDrawer> unreached;
    if (chart == 120)
        unreached = {&NewDrawBasic3DDonutDiagramPrintOrPict, &NewDrawBasic3DCategoricalPieDiagramPrintOrPict};
    else if (chart == 128)
        unreached = {&ChartBodyInThePaneFrame<&DrawTheBandChart>, &ChartBodyInThePaneFrame<&DrawTheSimilarityChart>};
    else if (chart == 8)
        unreached = {&ChartDrawerOf<&DrawTheStackedChartOfForm, kThirdColumnsInPrint>};
    for (ChartContextDrawer drawer : unreached) PrintTheUnreachedDrawer(viewer, drawer);
    if (chart == 8 || chart == 9) FuzzTheStackedArithmetic(in);
    // What this input made goes with it, so that it ends with as many allocations as it
    // began (libFuzzer runs an input that does not a second time, under the leak checker):
    // the column list it drew and the builds the view kept of its arrays.
    if (chart == 19) {
        DeleteTheStratigraphicColumns(viewer->chart.stratigraphicColumns);
        viewer->chart.stratigraphicColumns = nullptr;
    }
    if (BXVirtualDataBase* view = viewer->GetVirtualDataBase()) view->DropTheKeptArrayBuilds();
    return 0;
}
