// Legend records come from viewer files and the chart state: whatever bytes their images
// hold, decoding never reads past them, and every legend measured and drawn from the
// decoded records (each standard kind, both colour-bar orientations in the stored mode and
// in the mode it picks, the version-2 grid and both bubble legends) ends without overrun or
// undefined behaviour.
// The input is the five images one after another (standard, vector, bubble, colour,
// extras); a short input leaves the later records at their defaults, and an input of a
// length one more than a multiple of eight draws the stored kind's colour bars as boxes,
// any other as images.
// Drawing goes to a recording surface with the draw trace on.
#include "fuzz/HeadlessDrawing.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "graphics/port/GraphicsPort.h"
#include "tests/support/QuartzPorts.h"
#include "graphics/primitives/legends/BubbleLegends.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "platform/core/System.h"
#include "platform/draw/DrawTrace.h"
#include "platform/draw/Quartz.h"

#include <cairo.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace {

long legendRecordsTraced = 0;
void CountLegendRecordsTrace(const DrawTraceRecord&, void*) { ++legendRecordsTraced; }

// The next image of the input: the bytes left, at most its size.
struct Images {
    const uint8_t* data;
    size_t size;
    size_t Take(size_t want, const uint8_t** at)
    {
        const size_t n = std::min(want, size);
        *at = data;
        data += n;
        size -= n;
        return n;
    }
};

void DrawStandardKinds(GraphicsPort* port, ViewerStandardLegendProperty* record)
{
    char a[] = "Sandstone", b[] = "Data.qws", c[] = "";
    char* names[3] = {a, b, c};
    RGBColor colours[256] = {}, outline{0, 0, 0}, outlines[256] = {};
    unsigned short patterns[256] = {0, 3, 7};
    unsigned char flags[256] = {1, 1, 0}, shown[256] = {1, 0, 1}, transparency[256] = {0, 40, 255};
    unsigned char order[256] = {2, 2, 0};   // a repeated entry: the drawers repair it
    long w = 0, h = 0, item = 0;
    longRect rect{10, 200, 10, 300};
    DrawPieHistHeaderPreProcess(3, names, &w, &h, 0, 0, record->fontName, (BXFontStyle)record->textStyle, record->textSize,
                                &rect, nullptr, port, &item);
    DrawPieHistHeader(3, names, colours, patterns, flags, &outline, 0, &rect, nullptr, port, record, 0);
    DrawPieHistHeaderPlainWindRose(3, names, colours, patterns, flags, &outline, 0, &rect, nullptr, port, record, 0);
    DrawPieHistHeaderForWindRoseFrequency(2, names, "n = 40", colours, patterns, flags, &outline, 0, &rect, nullptr, port,
                                          record, 0, 40);
    DrawPieHistHeaderFor3DHistTransp(3, names, colours, patterns, flags, &outline, 0, &rect, nullptr, port, record, 0,
                                     transparency);
    DrawBoxAndWiskerHeader(3, names, colours, patterns, flags, shown, &outline, outlines, 0, &rect, nullptr, port, record, 0);
    DrawContourStructHeader(3, 2.5, colours, &outline, 0, &rect, nullptr, port, record);
    DrawClusterVariableHeader(3, names, &rect, nullptr, port, &outline, record);
    unsigned char thickness[256] = {1, 3, 0}, types[256] = {0, 1, 2}, markerShown[256] = {1, 0, 1};
    short markerNumbers[256] = {1, 5, 9};
    signed char markerSizes[256] = {6, 9, 3};
    DrawLineDiagramHeader(3, 1, 9, names, colours, 1, &outline, 0, thickness, types, markerShown, colours, markerNumbers,
                          markerSizes, &rect, nullptr, port, record, 0, order);
    SearchableBxNamedObjectList list;
    int ok = 0;
    list.Insert("North.qws", &ok);
    list.Insert("South", &ok);
    RGBColor* colourPointers[3] = {&colours[0], &colours[1], &colours[2]};
    short sizes[3] = {6, 8, 10};
    unsigned short numbers[3] = {1, 2, 3};
    DrawThematicUniqueFillLegend(3, &list, colourPointers, nullptr, nullptr, order, &outline, &rect, nullptr, port, record, 0);
    DrawDataSourceOriginNameAndColorsOnly(&list, colours, nullptr, sizes, 8, 0, &outline, &rect, nullptr, port, record, 0, order);
    DrawDataSourceOriginNameAndSymbol(&list, colours, numbers, sizes, 8, 0, &outline, &rect, nullptr, port, record, 0, order);
    ObjectParameters groups[2];
    ObjectParameters* groupPointers[2] = {&groups[0], &groups[1]};
    DrawLocalMarkerGroupNameAndSymbol(&list, groupPointers, 3, 8, 0, &outline, &rect, nullptr, port, record, 0, order);
    DrawLocalMarkerGroupNameAndColorOnly(&list, groupPointers, 2, 8, 2, &outline, &rect, nullptr, port, record, 0, order);
    long row = -1;
    IsPointInsideALegendItem(Point{30, 20}, 3, &rect, &row, item);
    IsPointInsideALegendItemOfALineDiagram(Point{30, 20}, 3, &rect, &row, item, 1);
}

void DrawColourBars(GraphicsPort* port, ViewerColorLegendProperty* record, ViewerColorLegendPropertyExtrasForVersion2* extras,
                    int image)
{
    // The 256 values and end flags of a colour table.
    double values[256];
    unsigned char flags[256] = {};
    RGBColor colours[256] = {};
    for (int i = 0; i < 256; ++i) {
        values[i] = i / 255.0;
        colours[i] = RGBColor{(uint16_t)(i * 257), 0, (uint16_t)(65535 - i * 257)};
    }
    flags[0] = flags[255] = 1;
    const int32_t savedKind = record->kind;
    // The stored kind, then the drawn kind it picks (the version-2 legend is kind 4): each
    // bar draws its 256 colours, so every kind for every input was nearly all of an input's
    // time, while the stored kind is the input's to vary. The corpus holds a record of each.
    constexpr int32_t kDrawnKinds[] = {0, 1, 2, 3, 4, -4};
    const int32_t picked = kDrawnKinds[static_cast<uint32_t>(savedKind) % std::size(kDrawnKinds)];
    const int32_t kinds[2] = {savedKind, picked};
    for (int k = 0; k < (picked == savedKind ? 1 : 2); ++k) {
        record->kind = kinds[k];
        // A bar's 256 colours are painted the same whatever the kind (the kind picks the
        // labels beside them), and painting them for both kinds was most of an input: the
        // picked kind's bars are drawn without their colours, as a caller without a colour
        // table draws them.
        RGBColor* barColours = k == 0 ? colours : nullptr;
        {
            longRect rect{10, 300, 10, 300};
            Rect bar{0, 0, 0, 0};
            GetColorBarHeaderWidth(&rect, nullptr, port, "Depth", values, flags, record, extras);
            GetColorBarHeaderHeight("Depth", &rect, nullptr, port, record, extras);
            DrawColorBarHeader("Depth", values, flags, barColours, &rect, nullptr, port, &bar, record, image, extras);
            GetColorBarHeaderWidthForHorizontal(&rect, nullptr, port, "Depth", values, flags, record, extras);
            GetColorBarHeaderHeightForHorizontal(&rect, nullptr, port, record, extras);
            DrawColorBarHeaderHorizontal("Depth", values, flags, barColours, &rect, nullptr, port, &bar, record, image,
                                         extras);
        }
        longRect rect{10, 300, 10, 300};
        Rect clip{0, 0, 300, 300};
        GetColorBarHeaderWidthVersion2(&rect, nullptr, port, "Depth", values, flags, record, extras);
        GetColorBarHeaderHeightVersion2("Depth", &rect, nullptr, port, record, extras);
        DrawColorBarHeaderForVersion2("Depth", values, flags, colours, &rect, nullptr, port, &clip, record, 0, extras);
        DrawColorBarHeaderHorizontalForVersion2("Depth", values, flags, colours, &rect, nullptr, port, &clip, record, 1, extras);
    }
    record->kind = savedKind;
    double minimum, maximum;
    int kind, logarithmic;
    GetMinMaxAndLegendTypeOfViewerColorLegendProperty(record, extras, &minimum, &maximum, &kind, &logarithmic);
}

void DrawBubbles(GraphicsPort* port, ViewerBubbleLegendProperty* record)
{
    for (int32_t kind : {1, 2}) {
        record->kind = kind;
        longRect rect{10, 0, 10, 0};
        DrawBubbleHeaderNew2_0(record->title, 3, 30, 15, "1", "100", "50.5", &rect, nullptr, port, record, record->dataMinimum,
                               record->dataMaximum, 0, 30, 3);
    }
    double minimum, maximum;
    int kind;
    GetMinMaxAndLegendTypeOfViewerBubbleLegendProperty(record, &minimum, &maximum, &kind);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 8000) return 0;
    if (!HeadlessDrawingApplicationReady()) return 0;
    ViewerStandardLegendProperty standard;
    ViewerVectorLegendProperty vector;
    ViewerBubbleLegendProperty bubble;
    ViewerColorLegendProperty colour;
    ViewerColorLegendPropertyExtrasForVersion2 extras;
    InitViewerStandardLegendProperty(&standard);
    InitViewerVectorLegendProperty(&vector);
    InitViewerBubbleLegendProperty(&bubble);
    InitViewerColorLegendProperty(&colour);
    InitViewerColorLegendPropertyExtrasForVersion2(&extras);
    Images images{data, size};
    const uint8_t* at = nullptr;
    size_t n = images.Take(kViewerStandardLegendPropertyImageSize, &at);
    DecodeViewerStandardLegendPropertyImage(at, n, &standard);
    n = images.Take(kViewerVectorLegendPropertyImageSize, &at);
    DecodeViewerVectorLegendPropertyImage(at, n, &vector);
    n = images.Take(kViewerBubbleLegendPropertyImageSize, &at);
    DecodeViewerBubbleLegendPropertyImage(at, n, &bubble);
    n = images.Take(kViewerColorLegendPropertyImageSize, &at);
    DecodeViewerColorLegendPropertyImage(at, n, &colour);
    n = images.Take(kViewerColorLegendPropertyExtrasImageSize, &at);
    DecodeViewerColorLegendPropertyExtrasImage(at, n, &extras);

    CairoQuartzPort canvas(cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr), 400, 400, true);
    GraphicsPort* port = &canvas.Port();
    port->World(0, 0, 400, 400);
    DrawTraceHook previous = SetDrawTraceHook(CountLegendRecordsTrace, nullptr);

    DrawStandardKinds(port, &standard);
    // One image form a bar: a bar is 256 colours whatever the record, so both forms for every
    // kind were most of an input. The boxes form paints 256 boxes and their outlines, the
    // same whatever the record but for where the title puts them, and was still most of a
    // run while the length's parity picked it (whole records are of even length, and their
    // last bytes mostly 0): one length in eight draws it. The corpus's boxes input is a few
    // bytes short of the whole records (its colour extras at their defaults): the fuzzer
    // keeps its inputs within the longest one, and many at that length, so while that input
    // painted boxes nearly a third of a run's inputs did.
    DrawColourBars(port, &colour, &extras, size % 8 != 1);
    DrawBubbles(port, &bubble);

    SetDrawTraceHook(previous, nullptr);
    return 0;
}
