// The chart record's fixed image. One walk over the fields serves the encoder, the decoder
// and the field table, so the three cannot disagree; anchors at the layout's documented
// offsets stop a walk that has drifted.
#include "viewer/core/ViewersSwapSpace.h"

#include "foundation/log/ErrorLog.h"

#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// Converts a chart record to a fixed little-endian byte image and back, and lists where each field
// lies in that image. Walk visits the fields in image order and hands them to a walker: Lister
// notes offsets, Encoder writes bytes, Decoder reads them, and the walker's cursor alone decides
// where a field goes. The encoder and the current-layout decoder check their arguments, run one
// walk and answer with the walker's good flag. An older, shorter image is first rearranged into
// the current layout and then walked the same way. The two copy functions work on records in
// memory and never touch the image.
template <typename T>
void Put(uint8_t* at, T value)
{
    using U = std::make_unsigned_t<T>;
    U u = static_cast<U>(value);
    for (size_t i = 0; i < sizeof(T); ++i) at[i] = static_cast<uint8_t>(u >> (8 * i));
}

// Builds the value from the low byte up, so the host's byte order plays no part. The work is done
// in the unsigned type so that no sign bit spreads: an int16_t of -2 is stored as FE FF, is
// gathered as 0xFFFE, and the last cast makes it -2 again.
template <typename T>
T Take(const uint8_t* at)
{
    using U = std::make_unsigned_t<T>;
    U u = 0;
    for (size_t i = 0; i < sizeof(T); ++i) u = static_cast<U>(u | (static_cast<U>(at[i]) << (8 * i)));
    return static_cast<T>(u);
}

// make_unsigned does not accept double, so the bit pattern travels in a uint64_t. A numeric cast
// in place of memcpy would drop the fraction.
void PutDouble(uint8_t* at, double v)
{
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    Put<uint64_t>(at, u);
}

double TakeDouble(const uint8_t* at)
{
    uint64_t u = Take<uint64_t>(at);
    double v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}

// The three walkers share the cursor; each field call advances it by the field's length.
struct Walker {
    size_t at = 0;
    // Starts at 1 and is only ever cleared, so a single failure anywhere in the walk decides the
    // result.
    int good = 1;
    void Anchor(size_t offset)
    {
        // The message carries the expected offset, not the cursor. The walk goes on from where it
        // stands, so later anchors may report the same drift again; the field at fault lies
        // between the first anchor reported and the one before it.
        if (at != offset) {
            SendCharMessage("@ swap image drift", static_cast<long>(offset));
            good = 0;
        }
    }
};

// Adds one entry per call, so an array is one field whatever its length, and a nested record is
// one Plain field whose inner parts are not listed. The pointers passed in are ignored; only
// types, counts and kinds matter.
struct Lister : Walker {
    std::vector<SwapImageField> fields;
    void Add(size_t length, SwapFieldKind kind)
    {
        fields.push_back({static_cast<uint32_t>(at), static_cast<uint32_t>(length), kind});
        at += length;
    }
    // The element size comes from the member's own type: widening a member of the record also
    // moves everything after it in the image, and the next anchor then reports it.
    template <typename T> void Ints(T*, size_t n, SwapFieldKind kind = SwapFieldKind::Plain) { Add(n * sizeof(T), kind); }
    void Doubles(double*, size_t n) { Add(8 * n, SwapFieldKind::Plain); }
    void Colours(RGBColor*, size_t n) { Add(6 * n, SwapFieldKind::Plain); }
    void QDRect(Rect*) { Add(8, SwapFieldKind::Plain); }
    void LongRect(longRect*) { Add(16, SwapFieldKind::Plain); }
    void Text(char*, size_t n) { Add(n, SwapFieldKind::Plain); }
    // A pointer takes four bytes in the image, whatever its size in memory.
    void Pointer() { Add(4, SwapFieldKind::Pointer); }
    void Padding(size_t n) { Add(n, SwapFieldKind::Padding); }
    template <typename R, typename E, typename D> void Record(R*, size_t n, E, D) { Add(n, SwapFieldKind::Plain); }
};

// Relies on the size check made before the walk, since no method here tests bounds. Each method
// must advance the cursor exactly as its namesakes in Lister and Decoder do, or the three would
// place the next field differently.
struct Encoder : Walker {
    uint8_t* out;
    explicit Encoder(uint8_t* bytes) : out(bytes) {}
    template <typename T> void Ints(T* p, size_t n, SwapFieldKind = SwapFieldKind::Plain)
    {
        for (size_t i = 0; i < n; ++i, at += sizeof(T)) Put<T>(out + at, p[i]);
    }
    void Doubles(double* p, size_t n)
    {
        for (size_t i = 0; i < n; ++i, at += 8) PutDouble(out + at, p[i]);
    }
    void Colours(RGBColor* p, size_t n)
    {
        for (size_t i = 0; i < n; ++i, at += 6) {
            Put<uint16_t>(out + at, p[i].red);
            Put<uint16_t>(out + at + 2, p[i].green);
            Put<uint16_t>(out + at + 4, p[i].blue);
        }
    }
    void QDRect(Rect* r)
    {
        const int32_t v[4] = {r->top, r->left, r->bottom, r->right};
        // Only the low 16 bits are kept, so a coordinate has to lie between -32768 and 32767 to
        // survive a round trip.
        for (int i = 0; i < 4; ++i, at += 2) Put<int16_t>(out + at, static_cast<int16_t>(v[i]));
    }
    void LongRect(longRect* r)
    {
        // The order is top, bottom, left, right, unlike the top, left, bottom, right of QDRect.
        // The const_cast only satisfies the parameter type; Ints reads the array and does not
        // write it.
        const int32_t v[4] = {r->top, r->bottom, r->left, r->right};
        Ints(const_cast<int32_t*>(v), 4);
    }
    void Text(char* p, size_t n)
    {
        // Whatever follows the terminator leaves the record as zero.
        size_t length = strnlen(p, n);
        // A text that fills all n bytes is stored without a terminator, and the memset then has
        // nothing to clear. Decoder::Text would put a zero over its last character.
        std::memcpy(out + at, p, length);
        std::memset(out + at + length, 0, n - length);
        at += n;
    }
    void Pointer() { Padding(4); }
    void Padding(size_t n)
    {
        std::memset(out + at, 0, n);
        at += n;
    }
    template <typename R, typename E, typename D> void Record(R* r, size_t n, E encode, D)
    {
        // The cursor moves on by n even when the nested encoder fails, so the following fields
        // still land at their offsets and only good tells of the failure.
        if (!encode(r, out + at, n)) good = 0;
        at += n;
    }
};

// Pointer and Padding only move the cursor, so the pointer members keep what the record held
// before the walk. Both decode functions therefore start from a newly made record.
struct Decoder : Walker {
    const uint8_t* in;
    explicit Decoder(const uint8_t* bytes) : in(bytes) {}
    template <typename T> void Ints(T* p, size_t n, SwapFieldKind = SwapFieldKind::Plain)
    {
        for (size_t i = 0; i < n; ++i, at += sizeof(T)) p[i] = Take<T>(in + at);
    }
    void Doubles(double* p, size_t n)
    {
        for (size_t i = 0; i < n; ++i, at += 8) p[i] = TakeDouble(in + at);
    }
    void Colours(RGBColor* p, size_t n)
    {
        for (size_t i = 0; i < n; ++i, at += 6) {
            p[i].red = Take<uint16_t>(in + at);
            p[i].green = Take<uint16_t>(in + at + 2);
            p[i].blue = Take<uint16_t>(in + at + 4);
        }
    }
    void QDRect(Rect* r)
    {
        r->top = Take<int16_t>(in + at);
        r->left = Take<int16_t>(in + at + 2);
        r->bottom = Take<int16_t>(in + at + 4);
        r->right = Take<int16_t>(in + at + 6);
        at += 8;
    }
    void LongRect(longRect* r)
    {
        int32_t v[4];
        // The braces below fill longRect in its declaration order, so this matches the encoder
        // only while the struct declares top, bottom, left, right.
        Ints(v, 4);
        *r = longRect{v[0], v[1], v[2], v[3]};
    }
    void Text(char* p, size_t n)
    {
        // A file's text may lack its terminator: the field's last byte always ends it.
        std::memcpy(p, in + at, n);
        p[n - 1] = 0;
        at += n;
    }
    void Pointer() { at += 4; }
    void Padding(size_t n) { at += n; }
    template <typename R, typename E, typename D> void Record(R* r, size_t n, E, D decode)
    {
        if (!decode(in + at, n, r)) good = 0;
        at += n;
    }
};

// ContourAttributes has no image of its own: 10 colours, 4 line styles (pen, size, line
// type, style, 128-byte font), the surfaces' two thicknesses and two intervals; 652 bytes.
template <typename W>
void WalkContour(W& w, ContourAttributes* c)
{
    w.Colours(c->colours, 10);
    for (LineAndLabelStyle& s : c->styles) {
        w.Ints(&s.penWidth, 1);
        w.Ints(&s.pointSize, 1);
        w.Ints(&s.lineType, 1);
        w.Ints(&s.fontStyle, 1);
        w.Text(s.fontName, sizeof s.fontName);
    }
    for (int32_t* v : {&c->surfaceThicknessA, &c->surfaceThicknessB, &c->surfaceIntervalA, &c->surfaceIntervalB})
        w.Ints(v, 1);
}

// Takes 17 bytes a series: five one-byte tables and two six-byte colours. For 256 series that is
// 4352 bytes, or 0x1100, so the five single sets further down fill 0x5500 bytes, from 0x09E00 to
// 0x0F300.
template <typename W>
void WalkSeriesSet(W& w, SwapSeriesSet* s)
{
    w.Ints(s->lineType, kSeriesCount);
    w.Ints(s->lineWidth, kSeriesCount);
    w.Ints(s->reserved, kSeriesCount, SwapFieldKind::Reserved);
    w.Ints(s->markersShown, kSeriesCount);
    w.Ints(s->markerSizeStep, kSeriesCount);
    w.Colours(s->markerColour, kSeriesCount);
    w.Colours(s->lineColour, kSeriesCount);
}

// Takes eight bytes a series, two one-byte tables and a colour, which makes 2048 bytes a set.
template <typename W>
void WalkLineSet(W& w, SwapLineSet* s)
{
    w.Ints(s->lineType, kSeriesCount);
    w.Ints(s->lineWidth, kSeriesCount);
    w.Colours(s->colour, kSeriesCount);
}

// The order of these calls is the image layout. Moving, adding or dropping one shifts all that
// follows, and swapping two fields of equal length passes every anchor while still changing the
// meaning of stored images.
template <typename W>
void Walk(W& w, TheViewersSwapSpace* r)
{
    const size_t n = kSeriesCount;
    w.Ints(r->lineType, n);
    w.Ints(r->lineWidth, n);
    // The kind reaches only the field table; the encoder and decoder carry a reserved table like
    // any other.
    w.Ints(r->reservedSeries, n, SwapFieldKind::Reserved);
    w.Ints(r->markersShown, n);
    w.Ints(r->markerSizeStep, n);
    w.Ints(r->barFillPattern, n);
    w.Ints(r->barSeriesByte, n);
    w.Ints(r->pieFillPattern, n);
    w.Ints(r->pieSeriesByte, n);
    w.Anchor(0x00B00);
    for (auto& map : r->orderMaps) w.Ints(map, n);
    w.Anchor(0x01200);
    // Four tables of six-byte colours for 256 series take 4 * 6 * 256 = 6144 bytes, or 0x1800,
    // which leads from 0x01200 to the anchor at 0x02A00.
    w.Colours(r->markerColour, n);
    w.Colours(r->barFillColour, n);
    w.Colours(r->lineColour, n);
    w.Colours(r->pieSliceColour, n);
    w.Anchor(0x02A00);
    for (SwapLineSet& s : r->fitLines) WalkLineSet(w, &s);
    w.Anchor(0x05A00);
    for (SwapSeriesSet& s : r->doubleAxisLine) WalkSeriesSet(w, &s);
    for (SwapSeriesSet& s : r->doubleAxisScatter) WalkSeriesSet(w, &s);
    w.Anchor(0x09E00);
    WalkSeriesSet(w, &r->crossScatter);
    WalkSeriesSet(w, &r->survival);
    WalkSeriesSet(w, &r->kaplanMeier);
    WalkSeriesSet(w, &r->spider);
    WalkSeriesSet(w, &r->geochemicalSpider);
    w.Anchor(0x0F300);
    w.Ints(r->boxFillPattern, n);
    w.Ints(r->boxByte, n);
    w.Colours(r->boxColour, n);
    w.Ints(r->boxOrder, n);
    for (auto& flags : r->boxFlags) w.Ints(flags, n);
    w.Colours(r->boxOutlineColour, n);
    w.Ints(r->boxPercent, n);
    w.Anchor(0x10600);
    for (auto& flags : r->fitFlags) w.Ints(flags, n);
    for (auto& colours : r->fitColours) w.Colours(colours, n);
    w.Anchor(0x11900);
    for (SwapBandSet& b : r->fitBands) {
        w.Ints(b.flag, n);
        w.Ints(b.code, n);
        w.Colours(b.bandColour, n);
        w.Colours(b.colour, n);
    }
    w.Anchor(0x16D00);
    w.Ints(r->regressionFlag, n);
    for (auto& codes : r->regressionCodes) w.Ints(codes, n);
    w.Ints(r->regressionSecondFlag, n);
    w.Ints(r->regressionReserved, n, SwapFieldKind::Reserved);
    for (auto& bytes : r->regressionBytes) w.Ints(bytes, n);
    for (auto& colours : r->regressionColours) w.Colours(colours, n);
    w.Anchor(0x18000);
    w.Ints(r->binaryLineType, n);
    w.Ints(r->binarySecondLineType, n);
    w.Colours(r->binaryColour, n);
    WalkLineSet(w, &r->binaryFitLine);

    w.Anchor(0x19000);
    WalkContour(w, &r->contour);
    // The contour part adds 60 bytes of colours, 4 * (16 + 128) = 576 of line styles and 16 of
    // surface values: 652, or 0x28C, past 0x19000.
    w.Anchor(0x1928C);
    w.Pointer();
    w.Doubles(r->histogramBin, 2);
    w.Pointer();
    w.Pointer();
    w.Anchor(0x192A8);
    // A nested record is converted by its own pair of functions, and its size constant is what
    // moves the cursor. The four legends together must fill 0x192A8 to 0x19DF4, which is 2892
    // bytes.
    w.Record(&r->standardLegend, kViewerStandardLegendPropertyImageSize, EncodeViewerStandardLegendPropertyImage,
             DecodeViewerStandardLegendPropertyImage);
    w.Record(&r->bubbleLegend, kViewerBubbleLegendPropertyImageSize, EncodeViewerBubbleLegendPropertyImage,
             DecodeViewerBubbleLegendPropertyImage);
    w.Record(&r->colorLegend, kViewerColorLegendPropertyImageSize, EncodeViewerColorLegendPropertyImage,
             DecodeViewerColorLegendPropertyImage);
    w.Record(&r->vectorLegend, kViewerVectorLegendPropertyImageSize, EncodeViewerVectorLegendPropertyImage,
             DecodeViewerVectorLegendPropertyImage);

    w.Anchor(0x19DF4);
    // The image is packed: these doubles start at an offset that is not a multiple of eight.
    // Fields are therefore moved byte by byte and the image cannot simply be overlaid with a
    // struct.
    w.Doubles(r->sliderSettings, 12);
    w.Ints(r->integerSettings, 16);
    w.Ints(&r->spiderDrawingMode, 1);
    w.Ints(&r->multiVariableLineMode, 1);
    w.Ints(&r->matrixScatterOption, 1);
    w.Doubles(r->matrixScatterCell, 2);
    w.Anchor(0x19EB0);
    w.Ints(r->familySwitches, 23);
    w.Ints(&r->xZoomAllowed, 1);
    w.Ints(&r->boxWhiskerOption, 1);
    w.Ints(r->chartFlags, 5);
    w.Padding(3);
    w.Ints(r->binCounts, 5);
    w.Anchor(0x19F30);
    w.QDRect(&r->colourScaleLegendRect);
    w.Ints(r->clusterOptions, 2);
    w.LongRect(&r->frame);
    // The record keeps three separate arrays, but the image groups the values by legend: shown,
    // selected and locked for the first, then the same for the second.
    for (int k = 0; k < 2; ++k) {
        w.Ints(&r->legendShown[k], 1);
        w.Ints(&r->legendSelected[k], 1);
        w.Ints(&r->legendLocked[k], 1);
    }
    w.Anchor(0x19F68);
    w.Ints(&r->legendFontFamily, 1);
    w.Padding(2);
    w.Ints(&r->legendFontStyle, 1);
    w.Ints(&r->legendFontSize, 1);
    w.Colours(&r->legendTextColour, 1);
    w.Padding(2);
    w.Ints(&r->colourBarLegendKind, 1);
    w.Ints(&r->colourBarFontFamily, 1);
    w.Padding(2);
    w.Ints(&r->colourBarFontStyle, 1);
    w.Ints(&r->colourBarFontSize, 1);
    w.Colours(&r->colourBarTextColour, 1);
    w.Padding(2);
    w.Anchor(0x19F94);
    w.LongRect(&r->legendRect[0]);
    w.LongRect(&r->legendRect[1]);
    w.Ints(&r->frameSelected, 1);
    w.Ints(&r->frameLocked, 1);
    w.Text(r->name, sizeof r->name);
    w.Anchor(0x19FFC);
    w.Ints(&r->objectCount, 1, SwapFieldKind::Count);
    w.Ints(&r->variableCount, 1, SwapFieldKind::Count);
    w.Doubles(&r->labelBitmapScale, 1);
    w.Ints(r->firstAttempt, 3);
    w.Ints(&r->legendOn, 1);
    w.Doubles(&r->borderX, 1);
    w.Doubles(&r->borderY, 1);
    w.Anchor(0x1A02C);
    w.Ints(&r->chartTypeButton, 1);
    w.Ints(r->buttonItems, 9);
    w.Padding(2);
    w.Ints(&r->clickMode, 1);
    w.Ints(&r->browserCount, 1);
    w.Ints(&r->paletteLayout, 1);
    w.Anchor(0x1A044);
    w.Ints(&r->chartType, 1);
    w.Ints(r->picks, 4);
    w.Pointer();
    w.Pointer();
    w.Anchor(0x1A060);
    // The lambdas bring the curve-fit functions to the argument order Record uses and fix their
    // byte order to little-endian, like the rest of the image.
    w.Record(&r->curveFit, kCurveFitParametersSize,
             [](const Curve_Fit_Parameters* p, uint8_t* b, size_t s) { return EncodeCurveFitParameters(p, kLittleEndian, b, s); },
             [](const uint8_t* b, size_t s, Curve_Fit_Parameters* p) { return DecodeCurveFitParameters(b, s, kLittleEndian, p); });
    w.Pointer();
    w.Anchor(0x1A1A0);
    w.Ints(&r->percentSetting, 1);
    w.Padding(3);
    w.Ints(r->legendItemSize, 2);
    w.Colours(&r->otherObjectsLineColour, 1);
    w.Padding(2);
    w.Pointer();
    w.Ints(r->legendDrawingOptions, 2);
    w.Anchor(0x1A1C0);
    // From 0x1A1C0 to 0x1A400 there are 576 bytes, room for 144 slots of four bytes; another value
    // of kPaletteMemoryCount would trip the next anchor.
    for (int i = 0; i < kPaletteMemoryCount; ++i) w.Pointer();
    w.Anchor(0x1A400);
    w.Ints(&r->chartShown, 1);
    w.Ints(&r->axes2DDrawn, 1);
    w.Ints(&r->ownsDataView, 1);
    w.Ints(&r->nameVariable, 1);
    w.Ints(r->useInsteadOfName, n);
    w.Anchor(0x1A510);
    w.Pointer();
    w.Ints(&r->stratigraphicSelection, 1);
    w.Ints(r->selectionChanged, 4);
    w.Ints(r->listChanged, 4);
    w.Ints(&r->numericFormat, 1);
    w.Ints(&r->numericDigits, 1);
    w.Ints(&r->objectListMode, 1);
    w.Ints(&r->sliderCount, 1);
    w.Ints(&r->checkBoxCount, 1);
    w.Anchor(0x1A534);
    w.Doubles(r->paletteSliders, 5);
    w.Ints(r->paletteCheckBoxes, 5);
    w.Ints(r->palettePopUps, 5);
    w.Padding(3);
    w.Ints(&r->selectedPieItem, 1);
    w.Ints(&r->colourBarLegendShown, 1);

    w.Anchor(0x1A580);
    w.Record(&r->ternaryAxis, kTernaryAxisPropertyImageSize, EncodeTernaryAxisPropertyImage,
             DecodeTernaryAxisPropertyImage);
    w.Record(&r->structuralAxis, kStructAxisPropertyImageSize, EncodeStructAxisPropertyImage,
             DecodeStructAxisPropertyImage);
    w.Record(&r->polarAxis, kStructAxisPropertyImageSize, EncodeStructAxisPropertyImage, DecodeStructAxisPropertyImage);
    w.Record(&r->polarExtras, kStructAxisPropertyExtrasImageSize, EncodeStructAxisPropertyExtrasImage,
             DecodeStructAxisPropertyExtrasImage);
    w.Record(&r->spiderAxis, kSpiderAxisPropertyImageSize, EncodeSpiderAxisPropertyImage, DecodeSpiderAxisPropertyImage);
    w.Record(&r->threeDAxis, kThreeDAxisPropertyImageSize, EncodeThreeDAxisPropertyImage, DecodeThreeDAxisPropertyImage);
    w.Anchor(0x1CFD4);
    // The anchor after these slots, 0x1CFE4, is also kCurrentTail in
    // DecodeViewersSwapSpacePriorTo1_53Image. If the layout before it changes, both must change
    // together.
    for (int i = 0; i < 4; ++i) w.Pointer();

    w.Anchor(0x1CFE4);
    w.Ints(&r->frameLineThickness, 1);
    w.Ints(&r->frameLineType, 1);
    w.Ints(&r->localMarkerInUse, 1);
    w.Ints(&r->markerChoice, 1);
    w.Ints(&r->markerSizeControl, 1);
    w.Colours(&r->controlColour, 1);
    w.Colours(&r->textColour, 1);
    w.Colours(&r->fillColour, 1);
    w.Padding(2);
    w.Ints(r->colourControlStates, 3);
    w.Ints(&r->patternNumber, 1);
    w.Ints(&r->fillKind, 1);
    w.QDRect(&r->axisHotRect);
    w.QDRect(&r->secondAxisRect);

    w.Anchor(0x1D030);
    w.Ints(r->thematicShorts, n);
    w.Ints(r->thematicBytes, n);
    w.Ints(r->thematicShorts2, n);
    w.Ints(r->thematicBytes2, n);
    w.Colours(r->thematicColours, n);
    w.Colours(r->zMapColours, n);
    w.Anchor(0x1E230);
    w.Text(r->colourScaleTitle, sizeof r->colourScaleTitle);
    // Checks the total length, so a walk that passes has used exactly the number of bytes its
    // callers tested for.
    w.Anchor(kViewersSwapSpaceImageSize);
}

const std::vector<SwapImageField>& Fields()
{
    // Built on the first call and kept until the program ends; the language makes that first
    // initialization happen once even with several threads.
    static const std::vector<SwapImageField> fields = [] {
        Lister lister;
        // Lister reads no values, but Walk still forms references to the record's members, so it
        // needs a real record to point into.
        std::unique_ptr<TheViewersSwapSpace> scratch(NewZeroedViewersSwapSpace());
        Walk(lister, scratch.get());
        return lister.fields;
    }();
    return fields;
}

} // namespace

// The caller owns the result, and gets null rather than an exception when memory runs out. The
// record is made on the heap because it is large: its image alone exceeds 123,000 bytes.
TheViewersSwapSpace* NewZeroedViewersSwapSpace()
{
    return new (std::nothrow) TheViewersSwapSpace{};
}

// Returns 1 on success. The bytes go directly into the caller's buffer, so after a 0 from the walk
// the buffer already holds partial output and must not be used. A larger buffer is accepted and
// its surplus left as it was.
int EncodeViewersSwapSpaceImage(const TheViewersSwapSpace* record, uint8_t* bytes, size_t size)
{
    if (!record || !bytes || size < kViewersSwapSpaceImageSize) return 0;
    Encoder encoder(bytes);
    // Walk takes a mutable record because the decoder writes through the same calls.
    Walk(encoder, const_cast<TheViewersSwapSpace*>(record));
    return encoder.good;
}

int DecodeViewersSwapSpaceImage(const uint8_t* bytes, size_t size, TheViewersSwapSpace* record)
{
    if (!record || !bytes || size < kViewersSwapSpaceImageSize) return 0;
    // Decoding into a separate record leaves the caller's one unchanged on failure. On success the
    // whole record is replaced, its pointers included, by those of the new one; a caller that
    // still needs the old pointers must save them first.
    std::unique_ptr<TheViewersSwapSpace> read(NewZeroedViewersSwapSpace());
    if (!read) return 0;
    Decoder decoder(bytes);
    Walk(decoder, read.get());
    if (!decoder.good) return 0;
    *record = *read;
    return 1;
}

// The table belongs to this code and must not be freed; the pointer stays valid between calls.
// count may be null.
const SwapImageField* ViewersSwapSpaceImageFields(size_t* count)
{
    const std::vector<SwapImageField>& fields = Fields();
    if (count) *count = fields.size();
    return fields.data();
}

void CopyViewersSwapSpaceShuffleFields(const TheViewersSwapSpace* from, TheViewersSwapSpace* to)
{
    if (!from || !to || from == to) return;
    // The reserved tables stay with the target; everything else moves.
    TheViewersSwapSpace* target = to;
    // Eleven is the number of tables Walk marks Reserved: reservedSeries, one in each of the nine
    // series sets, and regressionReserved. A new reserved table needs a place in this list and a
    // higher count.
    uint8_t keep[11][kSeriesCount];
    uint8_t* reserved[11] = {target->reservedSeries,           target->doubleAxisLine[0].reserved,
                             target->doubleAxisLine[1].reserved, target->doubleAxisScatter[0].reserved,
                             target->doubleAxisScatter[1].reserved, target->crossScatter.reserved,
                             target->survival.reserved,          target->kaplanMeier.reserved,
                             target->spider.reserved,            target->geochemicalSpider.reserved,
                             target->regressionReserved};
    // The tables must be saved before the assignment, which overwrites the whole target, and put
    // back after it.
    for (int i = 0; i < 11; ++i) std::memcpy(keep[i], reserved[i], kSeriesCount);
    *target = *from;
    for (int i = 0; i < 11; ++i) std::memcpy(reserved[i], keep[i], kSeriesCount);
}

void CopyViewersSwapSpaceRawFields(const TheViewersSwapSpace* from, TheViewersSwapSpace* to)
{
    if (!from || !to || from == to) return;
    // The target keeps its pointers to storage and its two counts.
    const TheViewersSwapSpace& t = *to;
    SearchableBxNamedObjectList* histogramRecords = t.histogramRecords;
    SearchableBxNamedObjectList* localMarkers[2] = {t.localMarkers[0], t.localMarkers[1]};
    BXVirtualDataBase* dataView = t.dataView;
    SearchableBxNamedObjectList* originNames = t.originNames;
    VoidPointerStack* plotTemplates = t.plotTemplates;
    DiagramSpecificParameters* paletteMemory[kPaletteMemoryCount];
    // Copies the addresses only; the objects they point to are neither duplicated nor freed.
    std::memcpy(paletteMemory, t.paletteMemory, sizeof paletteMemory);
    SearchableBxNamedObjectList* stratigraphicColumns = t.stratigraphicColumns;
    int32_t* objectStates = t.objectStates;
    int32_t* variableStates = t.variableStates;
    ClusterDiagramParameters* cluster = t.cluster;
    SingleVariableParametersForMatrixScatter* matrixScatter = t.matrixScatter;
    const int32_t objectCount = t.objectCount;
    const int32_t variableCount = t.variableCount;

    CopyViewersSwapSpaceShuffleFields(from, to);

    to->histogramRecords = histogramRecords;
    to->localMarkers[0] = localMarkers[0];
    to->localMarkers[1] = localMarkers[1];
    to->dataView = dataView;
    to->originNames = originNames;
    to->plotTemplates = plotTemplates;
    std::memcpy(to->paletteMemory, paletteMemory, sizeof paletteMemory);
    to->stratigraphicColumns = stratigraphicColumns;
    to->objectStates = objectStates;
    to->variableStates = variableStates;
    to->cluster = cluster;
    to->matrixScatter = matrixScatter;
    to->objectCount = objectCount;
    to->variableCount = variableCount;
}

// Both layouts agree up to kOldBlockStart, and the old tail lies 2540 bytes earlier, at 0x1C5F8
// instead of 0x1CFE4. The 2196 old bytes between are skipped, and the matching 4736 bytes of the
// rebuilt image stay zero.
int DecodeViewersSwapSpacePriorTo1_53Image(const uint8_t* bytes, size_t size, TheViewersSwapSpace* record)
{
    constexpr size_t kOldBlockStart = 0x1BD64;   // where the two layouts part
    constexpr size_t kCurrentTail = 0x1CFE4;     // the first field after the 3-D record and its pointers
    constexpr size_t kShift = 2540;
    if (!bytes || !record || size < kViewersSwapSpacePriorTo1_53ImageSize) return 0;
    // The zero fill matters: the gap between the two copies is decoded along with the rest.
    std::vector<uint8_t> image(kViewersSwapSpaceImageSize, 0);
    std::memcpy(image.data(), bytes, kOldBlockStart);
    std::memcpy(image.data() + kCurrentTail, bytes + (kCurrentTail - kShift), kViewersSwapSpaceImageSize - kCurrentTail);
    std::unique_ptr<TheViewersSwapSpace> read(NewZeroedViewersSwapSpace());
    if (!read) return 0;
    Decoder decoder(image.data());
    Walk(decoder, read.get());
    // The zero-filled 3-D block decodes as whatever zero means to it; the caller replaces it.
    *record = *read;
    return 1;
}
