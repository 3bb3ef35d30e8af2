// The chart state that the reader of older viewer files hands to a new viewer, group by
// group, and the file the viewer belongs to. Every value lands in the loaded chart; every
// object handed over belongs to the viewer from the call on.
#include "viewer/core/ViewerDrawingLoop.h"

#include "foundation/collections/PointerList.h"
#include "foundation/files/FileHeaders.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/ClusterDiagramParameters.h"
#include "platform/core/Memory.h"
#include "foundation/text/CoreText.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"

#include <cstdint>
#include <cstring>

namespace {

// PassLiveDiagramAreaEtcAndRemapPlotObjects leaves page objects in this state where they are.
constexpr int32_t kChartAnchor = 100;

// Stored rectangles can hold any numbers; the page's arithmetic (cascades, legend places,
// margins) adds to them, so they are held to a range that leaves room for it.
constexpr double kCoordinateLimit = 16777216.0;

int32_t Held(double v)
{
    // The comparisons are negated so that a NaN ends at the lower limit; casting it, or a number
    // past 32 bits, would be undefined. 3e9 becomes 16777216 and -2.7 becomes -2.
    if (!(v > -kCoordinateLimit)) return static_cast<int32_t>(-kCoordinateLimit);
    if (!(v < kCoordinateLimit)) return static_cast<int32_t>(kCoordinateLimit);
    return static_cast<int32_t>(v);
}

longRect Held(const longRect& r) { return longRect{Held(r.top), Held(r.bottom), Held(r.left), Held(r.right)}; }

// QuickDraw's MapRect: each edge scaled and moved from one rectangle onto the other, in
// doubles.
void MapOnto(longRect* r, const longRect& from, const longRect& to)
{
    // from must have width and height, which the caller checks, as both are divisors. Mapping a
    // page 600 wide onto one 300 wide, both starting at 0, gives 0.5, and an edge at 101 lands on
    // 50.5, cut to 50.
    const double sx = (static_cast<double>(to.right) - to.left) / (static_cast<double>(from.right) - from.left);
    const double sy = (static_cast<double>(to.bottom) - to.top) / (static_cast<double>(from.bottom) - from.top);
    r->left = Held(to.left + (static_cast<double>(r->left) - from.left) * sx);
    r->right = Held(to.left + (static_cast<double>(r->right) - from.left) * sx);
    r->top = Held(to.top + (static_cast<double>(r->top) - from.top) * sy);
    r->bottom = Held(to.top + (static_cast<double>(r->bottom) - from.top) * sy);
}

} // namespace

// Stores the rectangles first, then maps them and the page's objects from the file's page onto the
// printable area of this one. With no area, an area whose left is -1 or no usable file page, the
// stored values stay unmapped and the objects are not touched.
void ViewerDrawingLoop::PassLiveDiagramAreaEtcAndRemapPlotObjects(longRect* area, longRect* legend,
                                                                      longRect* filePage, int legendSelected,
                                                                      int legendOn)
{
    if (area) chart.frame = Held(*area);
    if (legend) chart.legendRect[0] = Held(*legend);
    chart.legendSelected[0] = legendSelected;
    chart.legendOn = legendOn;
    if (!area || area->left == -1 || !filePage) return;
    // A file page that is empty or inverted gives no scale to map by.
    if (filePage->right <= filePage->left || filePage->bottom <= filePage->top) return;
    longRect well{};
    GetImageWellRect(well);
    // The local well hides the member of that name, hence this->.
    const longRect to = this->well.livePrintableArea;
    MapOnto(&chart.frame, *filePage, to);
    MapOnto(&chart.legendRect[0], *filePage, to);
    if (!pages.objects) return;
    for (int32_t k = 0; k < pages.objects->Howmany(); ++k) {
        auto* object = static_cast<BXOtherPlotObjects*>(pages.objects->GetItem(k));
        if (!object || object->GetState() == kChartAnchor || object->IsMemberOfAGroup()) continue;
        // The frame is changed in a copy and handed back through SetFrame, not written into the
        // object directly.
        longRect frame = *object->GetFrame();
        MapOnto(&frame, *filePage, to);
        object->SetFrame(&frame);
    }
}

void ViewerDrawingLoop::PassMoreLegendStuff(short family, BXFontStyle style, int size, RGBColor* colour)
{
    chart.legendFontFamily = family;
    chart.legendFontStyle = style;
    chart.legendFontSize = size;
    if (colour) chart.legendTextColour = *colour;
}

// The selection goes to handOver, the font settings to the chart; a null colour leaves the chart's
// own.
void ViewerDrawingLoop::PassSomeColorBarStuff(int selected, short family, BXFontStyle style, int size,
                                                  RGBColor* colour)
{
    handOver.colourBarSelected = selected;
    chart.colourBarFontFamily = family;
    chart.colourBarFontStyle = style;
    chart.colourBarFontSize = size;
    if (colour) chart.colourBarTextColour = *colour;
}

// These records are copied by value and the pointers are not kept, unlike the cluster parameters
// below, which the chart takes over. A null one leaves its group as it was.
void ViewerDrawingLoop::PassSomeAxisStuff(TernaryAxisProperty* ternary, StructAxisProperty* structural,
                                              SpiderAxisProperty* spider, ThreeDAxisProperty* threeD)
{
    if (ternary) chart.ternaryAxis = *ternary;
    if (structural) chart.structuralAxis = *structural;
    if (spider) chart.spiderAxis = *spider;
    if (threeD) chart.threeDAxis = *threeD;
}

// An array that is passed must hold kSeriesCount entries; a null one leaves its setting alone, so
// a caller can hand over just what it has. surface is a plain value and is stored on each call.
void ViewerDrawingLoop::PassLineDiagramThicknessEtc(unsigned char* thickness, unsigned char* types,
                                                        unsigned char* markers, unsigned char* sizes,
                                                        unsigned char* fromVariable, unsigned char* piePatterns,
                                                        unsigned char* barPatterns, unsigned char* order,
                                                        unsigned char* transparencies, unsigned char surface)
{
    for (int i = 0; i < kSeriesCount; ++i) {
        if (thickness) chart.lineWidth[i] = thickness[i];
        if (types) chart.lineType[i] = types[i];
        if (markers) mirrors.markerTables[0][i] = markers[i];
        // The byte is taken as signed: 255 becomes a step of -1.
        if (sizes) chart.markerSizeStep[i] = static_cast<int8_t>(sizes[i]);
        if (fromVariable) chart.markersShown[i] = fromVariable[i];
        if (piePatterns) chart.pieSeriesByte[i] = piePatterns[i];
        if (barPatterns) chart.barSeriesByte[i] = barPatterns[i];
        if (order) chart.orderMaps[0][i] = order[i];
        if (transparencies) handOver.seriesTransparency[i] = transparencies[i];
    }
    handOver.surfaceTransparency = surface;
}

void ViewerDrawingLoop::PassPieAndHistPatterns(unsigned short* pie, unsigned short* bars)
{
    for (int i = 0; i < kSeriesCount; ++i) {
        if (pie) chart.pieFillPattern[i] = static_cast<int16_t>(pie[i]);
        if (bars) chart.barFillPattern[i] = static_cast<int16_t>(bars[i]);
    }
}

void ViewerDrawingLoop::PassColorVecsAndCol(RGBColor* markers, RGBColor* fills, RGBColor* lines, RGBColor* slices,
                                                RGBColor* bubbleOutline)
{
    for (int i = 0; i < kSeriesCount; ++i) {
        if (markers) chart.markerColour[i] = markers[i];
        if (fills) chart.barFillColour[i] = fills[i];
        if (lines) chart.lineColour[i] = lines[i];
        if (slices) chart.pieSliceColour[i] = slices[i];
    }
    if (bubbleOutline) handOver.bubbleOutline = *bubbleOutline;
}

void ViewerDrawingLoop::PassInsteadOfObjectNameStuff(char* name, long variable, BXNumericFormat format, int flag)
{
    // The reader's text may come unterminated from the file: read no further than the field.
    const char* text = name ? name : "";
    // The length is capped one below the field's size, leaving room for the terminator.
    CopyTextWithinSize(handOver.insteadOfName, sizeof handOver.insteadOfName, text,
                       strnlen(text, sizeof handOver.insteadOfName - 1));
    chart.nameVariable = static_cast<int32_t>(variable);
    handOver.insteadOfFormat = format;
    handOver.insteadOfFlag = flag;
    // Comes last, once the name, variable, format and flag are all in place.
    ReMapTheUseInsteadOfVariables();
}

// The chart's old parameters are deleted first, so the caller must not pass the pointer the chart
// already holds. Null leaves the chart without any.
void ViewerDrawingLoop::PassClusterDiagramParaToViewer(ClusterDiagramParameters* parameters)
{
    delete chart.cluster;
    chart.cluster = parameters;
}

// The first list stays: while the chart has one, another is refused with a log entry and a beep.
// The clean-up takes no list as argument, so it follows the assignment.
void ViewerDrawingLoop::ProvideTheStratigraphyDiagramListToViewer(SearchableBxNamedObjectList* list)
{
    if (chart.stratigraphicColumns) {
        SendCharMessage("@8887h6zz7aa");
        Core_Sys_Beep(100);
        return;
    }
    chart.stratigraphicColumns = list;
    RemoveAnyEntryWhichHasNonExistantVariableNameInStratListAndUpdateTypes();
}

// Unlike the stratigraphy list, new records replace old ones; a stack that still held some is
// logged before it is deleted.
void ViewerDrawingLoop::PassPlotTemplateRecordsToViewer(VoidPointerStack* records)
{
    if (chart.plotTemplates && chart.plotTemplates->Howmany() > 0) SendCharMessage("@bby78f4");
    DeleteThePlotTemplateStack(&chart.plotTemplates);
    chart.plotTemplates = records;
}

// The viewer disposes of this handle at the next call, so the caller must give it up and must not
// pass the same one twice.
void ViewerDrawingLoop::PassThePageFormat(char** format)
{
    if (flattenedPageFormat) DisposeHandle(flattenedPageFormat);
    flattenedPageFormat = format;
    // Without a format there is nothing to bring the page up to date with; asking would
    // store a default one.
    if (format) EnshureTheBXPageRecordReflectAnyExistingPageFormat();
}

void ViewerDrawingLoop::PassFirstAttemptFlags(int spider, int bits, int chart18)
{
    chart.firstAttempt[0] = spider;
    chart.firstAttempt[1] = bits;
    chart.firstAttempt[2] = chart18;
}

// A viewer whose file cannot be filled in answers 0, and the && keeps the blank spec out of the
// comparison.
int ViewerDrawingLoop::IsThisFileInUseByYouSoetSnuppa(FSSpec* file)
{
    if (!file) return 0;
    FSSpec mine{};
    return FillInYourAssociatedFile(&mine) && AreTheFilesTheSame(&mine, file) ? 1 : 0;
}

// The window's own record is updated ahead of the base class, so whatever that reads from it is
// already new. With a null file the earlier spec stays.
void ViewerDrawingLoop::ChangeAllRootNames(StringPtr name, FSSpec* file)
{
    if (file) window.fileSpec = *file;
    window.associatedFile = 1;
    BaseWindow::ChangeAllRootNames(name, file);
}
