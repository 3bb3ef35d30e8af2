// Straight transcription of the chart pane record and legend block tables: every leaf is
// written in place with its name, type and count; nothing here calls the viewer's writer.
#include "viewer/files/testing/ChartRecordGenerator.h"

#include "foundation/collections/NamedObjectList.h"

#include <cstdio>
#include <cstring>

namespace chart_record_generator {
namespace {

// Short names for the handler's block types, so that each leaf below stays on one line. With
// BlockType as the underlying type they convert to it without a cast.
enum : BlockType { I8 = kBlock_i_8, I16 = kBlock_i_16, I32 = kBlock_i_32, I64 = kBlock_i_64, F32 = kBlock_f_32,
                   F64 = kBlock_f_64, RGB = kBlock_rgb_48 };

// Bytes per item of a type. The default covers the two eight-byte types, I64 and F64. Leaf sizes
// its buffer and steps through it by this number, so a new type needs its width here first.
int Width(BlockType t)
{
    switch (t) {
    case I8: return 1;
    case I16: return 2;
    case I32: case F32: return 4;
    case RGB: return 6;
    default: return 8;
    }
}

// Writes leaves with patterned content; every integer stays small and every double and
// float is an ordinary number.
class Gen {
public:
    // The seed is where the running counter starts, so the same seed and the same calls give the
    // same bytes. The handler is borrowed: the caller opens it, closes it and must keep it alive
    // as long as the Gen.
    Gen(BxFile_Handler* f, uint8_t seed) : f_(f), n_(seed) {}
    // Falls to false at the first failed write and stays there. Each writing call tests it first,
    // so nothing more reaches the file after a failure and callers need to look once, at the end.
    bool ok = true;

    void Begin(const char* name) { ok = ok && f_->writeStartOfBlock(name); }
    void End(const char* name) { ok = ok && f_->writeEndOfBlock(name); }
    void Raw(const char* name, const void* items, BlockType t, uint64_t count)
    {
        ok = ok && f_->writeblock(name, items, t, count);
    }
    // count patterned items of a type.
    void Leaf(const char* name, BlockType t, uint64_t count)
    {
        std::vector<uint8_t> bytes(count * Width(t));
        for (uint64_t i = 0; i < count; ++i) {
            // The counter moves once per item and runs on from leaf to leaf, so two neighbouring
            // leaves of one type normally differ and a reader that swaps them shows up. Adding or
            // resizing a leaf shifts the values of the patterned leaves after it in the same Gen.
            ++n_;
            uint8_t* at = bytes.data() + i * Width(t);
            if (t == F64) {
                // Quarters from 0 to 24, which binary floating point holds exactly, so a value
                // read back can be compared with ==. A counter of 4 gives 1.0.
                const double v = static_cast<double>(n_ % 97) / 4.0;
                std::memcpy(at, &v, 8);
            } else if (t == F32) {
                const float v = static_cast<float>(n_ % 5) / 4.0f;
                std::memcpy(at, &v, 4);
            } else if (t == RGB) {
                // Three different multiples, cut to 16 bits, tell the channels apart: a counter of
                // 4 gives 28, 52 and 4.
                const uint16_t c[3] = {static_cast<uint16_t>(n_ * 7), static_cast<uint16_t>(n_ * 13), static_cast<uint16_t>(n_)};
                std::memcpy(at, c, 6);
            } else if (t == I8) {
                at[0] = static_cast<uint8_t>(n_ % 100);
            } else if (t == I16) {
                // Runs from 0 to 299, past what one byte holds, so both bytes of the item get
                // used.
                const int16_t v = static_cast<int16_t>(n_ % 300);
                std::memcpy(at, &v, 2);
            } else {
                // Runs from -5 to 994, so negative numbers occur too: a counter of 4 gives -1.
                // This branch fills four bytes and suits I32; the one I64 leaf of the record goes
                // through Raw instead.
                const int32_t v = static_cast<int32_t>(n_ % 1000) - 5;
                std::memcpy(at, &v, 4);
            }
        }
        Raw(name, bytes.data(), t, count);
    }
    // count patterned bytes whose last one is `last` instead.
    void BytesEndingWith(const char* name, uint64_t count, uint8_t last)
    {
        std::vector<uint8_t> bytes(count);
        // The counter advances for the last byte as well, although that byte is replaced next. The
        // call therefore uses up as many steps as a Leaf of the same count, and what follows is
        // the same with either. The count must be at least 1.
        for (uint64_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(++n_ % 100);
        bytes[count - 1] = last;
        Raw(name, bytes.data(), I8, count);
    }
    // A run of unnamed leaves of 256 items each, not one long leaf: Repeat(I8, 4) writes four
    // leaves of 256 bytes.
    void Repeat(BlockType t, int leaves) { for (int i = 0; i < leaves; ++i) Leaf(nullptr, t, 256); }
    void Long(const char* name, int32_t v) { Raw(name, &v, I32, 1); }
    void Byte(const char* name, uint8_t v) { Raw(name, &v, I8, 1); }
    void Text(const char* name, const char* text, size_t width)
    {
        // The field starts as zeros and at most width - 1 characters are copied, so it always ends
        // in a zero and the rest is zero too. Longer text is cut. The counter does not move.
        std::vector<char> field(width, 0);
        std::strncpy(field.data(), text, width - 1);
        Raw(name, field.data(), I8, width);
    }
    void String(const char* text) { ok = ok && f_->writeCstringblock(text); }
    void Mark(uint8_t m) { Byte("ContinuationMark", m); }
    void List(const std::vector<std::string>& names)
    {
        SearchableBxNamedObjectList list;
        for (const std::string& n : names) {
            int in = 0;
            list.Insert(n.c_str(), &in);
        }
        ok = ok && f_->writePlainSearchableBxNamedObjectList(nullptr, &list);
    }
    // An empty writer counts as a failure, so a spec that leaves one out cannot give a file that
    // silently lacks those blocks. The writer gets the bare handler, and the counter stays where
    // it was.
    void Call(const BlocksWriter& w) { ok = ok && w && w(f_); }
    BxFile_Handler* f_;

private:
    uint32_t n_;
};

// Ten text fields of 64 bytes, of which the first two are filled: seed 3 gives "30" and "31". The
// largest seed, 255, gives "2551", which fits the eight-character buffer.
void Entries(Gen& g, uint8_t seed)
{
    const char* names[10] = {"E0", "E1", "E2", "E3", "E4", "E5", "E6", "E7", "E8", "E9"};
    for (int i = 0; i < 10; ++i) {
        char text[8];
        std::snprintf(text, sizeof text, "%d", seed * 10 + i);
        g.Text(names[i], i < 2 ? text : "", 64);
    }
}

}   // namespace

int WriteStandardLegendBlock(BxFile_Handler* file, const char* block, const char* fontLeaf, int integers,
                             const char* fontName)
{
    // The seed is fixed, so the numbers do not follow the record's seed: five integers come out as
    // -1, 0, 1, 2, 3 in the standard and the vector legend alike. The two differ in block name and
    // in the name of the font leaf.
    Gen g(file, 3);
    g.Begin(block);
    g.Leaf("a", I32, integers);
    g.Leaf("b", RGB, 3);
    g.Text(fontLeaf, fontName, 128);
    g.End(block);
    return g.ok;
}

// The count of integers is a parameter, so a caller can write the block with a different length
// from the 14 that WriteLegendBlocks uses.
int WriteBubbleLegendBlock(BxFile_Handler* file, uint8_t seed, int integers)
{
    Gen g(file, seed);
    g.Begin("ViewerBubbleLegendPropertyA");
    g.Leaf("a", I32, integers);
    g.Leaf("b", RGB, 6);
    g.Text("Vn", "Size", 256);
    g.Text("Ff", "Times", 128);
    g.Text("Fv", "Courier", 128);
    g.Leaf("c", F64, 4);
    Entries(g, seed);
    g.End("ViewerBubbleLegendPropertyA");
    return g.ok;
}

int WriteLegendBlocks(BxFile_Handler* file, uint8_t seed, const char* fontName)
{
    // Standard, bubble, colour, vector: the order in which the template walk reads them. Each
    // block has its own Gen, so each result is checked before the next block starts.
    if (!WriteStandardLegendBlock(file, "ViewerStandardLegendPropertyA", "F", 5, fontName)) return 0;
    if (!WriteBubbleLegendBlock(file, seed, 14)) return 0;
    // One past the bubble legend's seed, so that the entry texts of the two legends differ: with
    // seed 3 the bubble legend starts at "30" and this one at "40".
    Gen g(file, seed + 1);
    g.Begin("ViewerColorLegendPropertyA");
    g.Leaf("a", I32, 12);
    g.Leaf("b", RGB, 5);
    g.Text("Vn", "Z", 256);
    g.Text("Ff", fontName, 128);
    g.Text("Fv", "Symbol", 128);
    g.Leaf("c", F64, 3);
    Entries(g, seed + 1);
    g.End("ViewerColorLegendPropertyA");
    if (!g.ok) return 0;
    return WriteStandardLegendBlock(file, "ViewerVectorLegendPropertyA", "Ff", 5, fontName);
}

namespace {

// The line thicknesses, "B1" to "B14", "B14_Markers" and the contour attributes.
void SeriesTables(Gen& g, uint8_t seed, const uint8_t (&contourStyleBytes)[4])
{
    // Values from 0 to 49 made from the index, not the counter: with seed 3, entry 0 is 3 and
    // entry 16 is 51 % 50 = 1. The table is kept because "B14" repeats the same bytes.
    std::vector<uint8_t> thickness(256);
    for (int i = 0; i < 256; ++i) thickness[i] = static_cast<uint8_t>((i * 3 + seed) % 50);
    g.Raw(nullptr, thickness.data(), I8, 256);             // 2
    // 3: "B1" to "B14".
    g.Begin("B1"); g.Repeat(I8, 4); g.Leaf(nullptr, I16, 256); g.Leaf(nullptr, I8, 256); g.Leaf(nullptr, I16, 256); g.Repeat(I8, 8); g.End("B1");
    g.Begin("B2"); g.Repeat(RGB, 4); g.End("B2");
    // Bytes and colours alternate here instead of being grouped by type. The reader takes leaves
    // strictly in file order, so the loops must keep this interleaving.
    g.Begin("B3"); for (int k = 0; k < 4; ++k) { g.Repeat(I8, 2); g.Repeat(RGB, 1); } g.End("B3");
    g.Begin("B4"); for (int k = 0; k < 2; ++k) { g.Repeat(I8, 2); g.Repeat(RGB, 1); } g.Repeat(I8, 5); g.Repeat(RGB, 2); g.End("B4");
    for (const char* b : {"B5", "B6", "B7"}) {
        g.Begin(b); for (int k = 0; k < 2; ++k) { g.Repeat(I8, 5); g.Repeat(RGB, 2); } g.End(b);
    }
    g.Begin("B8"); g.Repeat(I8, 5); g.Repeat(RGB, 2); g.End("B8");
    g.Begin("B9"); g.Repeat(I8, 5); g.Repeat(RGB, 2); g.Repeat(I16, 1); g.Repeat(I8, 1); g.Repeat(RGB, 1); g.Repeat(I8, 3); g.Repeat(RGB, 1); g.Repeat(I8, 1); g.End("B9");
    g.Begin("B10"); g.Repeat(I8, 7); g.Repeat(RGB, 2); g.End("B10");
    g.Begin("B11"); for (int k = 0; k < 3; ++k) { g.Repeat(I8, 2); g.Repeat(RGB, 2); } g.End("B11");
    g.Begin("B12"); for (int k = 0; k < 2; ++k) { g.Repeat(I8, 2); g.Repeat(RGB, 2); } g.Repeat(I8, 2); g.End("B12");
    g.Begin("B13"); g.Repeat(RGB, 2); g.Repeat(I8, 7); g.Repeat(RGB, 2); g.End("B13");
    g.Begin("B14"); g.Repeat(I8, 1); g.Raw(nullptr, thickness.data(), I8, 256); g.Repeat(RGB, 1); g.Repeat(I8, 2); g.Repeat(RGB, 1); g.End("B14");
    // 4
    g.Begin("B14_Markers"); g.Repeat(I16, 11); g.Text(nullptr, "marker legend", 256); g.End("B14_Markers");
    // 5
    g.Begin("TheContourAttributes_02");
    // Ten leaves of one colour, not one leaf of ten. The counts have to match exactly on reading,
    // so joining them would change the format.
    for (int k = 0; k < 10; ++k) g.Leaf(nullptr, RGB, 1);
    for (int k = 0; k < 16; ++k) g.Leaf(nullptr, I32, 1);
    // Taken from the caller, since the pattern would put arbitrary numbers here. The chart record
    // passes its spec's bytes, a template passes zeros.
    for (uint8_t style : contourStyleBytes) g.Byte(nullptr, style);
    for (const char* font : {"Geneva", "Monaco", "Times", "Courier"}) g.Text(nullptr, font, 128);
    g.End("TheContourAttributes_02");
}

void ManualContour(Gen& g)
{
    g.Begin("TheManualContourAttributesForMatrix");
    g.Leaf("TMC1", F64, 4); g.Leaf("TMC2", I8, 15); g.Leaf("TMC3", RGB, 6); g.Leaf("TMC4", I32, 9);
    g.Leaf(nullptr, I16, 1); g.Leaf(nullptr, I16, 1); g.Leaf(nullptr, I32, 1); g.Leaf(nullptr, I32, 1);
    g.Text(nullptr, "Helvetica", 128); g.Text(nullptr, "Times", 128);
    g.End("TheManualContourAttributesForMatrix");
}
}   // namespace

int WriteChartRecord(BxFile_Handler* file, const ChartRecordSpec& spec)
{
    Gen g(file, spec.seed);
    // The numbers in the right margin are item positions, and each continuation mark takes one
    // itself. The record can therefore end after 40, 42, 44, 46, 49, 52, 54, 56, 58 or 60; any
    // other value writes it to the end.
    const int stop = spec.stopAfterItem;
    g.Begin("Swap_Attributes");
    g.Raw(nullptr, &spec.id, I64, 1);                      // 1
    SeriesTables(g, spec.seed, spec.contourStyleBytes);    // 2 to 5
    g.Leaf("B15", F64, 15);                                 // 6
    g.Leaf("B16", I32, 20);                                 // 7
    g.Leaf("B17", I32, 20);                                 // 8
    g.Leaf("B18", I32, 18);                                 // 9
    int32_t b19[19];                                        // 10
    // Index plus seed, with two slots then overwritten: seed 3 gives 3, 4, 5, the chart type, 7
    // and so on.
    for (int i = 0; i < 19; ++i) b19[i] = i + spec.seed;
    b19[3] = spec.chartType;
    b19[12] = 0;   // the local-marker flag, which a viewer file's globals carry as well
    g.Raw("B19", b19, I32, 19);
    g.List({"Marker A", "Marker B"});                       // 11
    g.List({});                                             // 12
    g.List({"Data"});                                       // 13
    g.Leaf("B20", F64, 4);                                  // 14
    g.Leaf("B21", I32, 3);                                  // 15
    // The third and fourth numbers are the lengths that items 48 and 49 write again in front of
    // their arrays. Both places read the spec, so they agree; a record stopped before item 49 has
    // the lengths here without the arrays.
    int32_t b22[14] = {1, 2, spec.ratioLengths[0], spec.ratioLengths[1], spec.picks[0], spec.picks[1],
                       spec.picks[2], spec.picks[3], 3, 4, 12, 12, -1, -1};
    g.Raw("B22", b22, I32, 14);                             // 16
    g.Leaf("B23", I32, 6);                                  // 17
    // A negative button asks for six patterned bytes; otherwise the last byte is the button. Both
    // ways move the counter by six, so the rest of the record stays the same.
    if (spec.chartTypeButton < 0) g.Leaf("B24", I8, 6);      // 18
    else g.BytesEndingWith("B24", 6, static_cast<uint8_t>(spec.chartTypeButton));
    g.Leaf("B25", I8, 9);                                   // 19
    g.Leaf("B26", RGB, 7);                                  // 20
    g.Leaf("B26ViewColExDFP", F64, 15);                     // 21
    g.Leaf("B26ViewColExlong", I32, 10);                    // 22
    g.Leaf("B26ViewColExRGB", RGB, 4);                      // 23
    g.Begin("Filter_Opaque_Etc");                           // 24
    g.Byte(nullptr, 1);
    g.Text(nullptr, "Samples filter", 128);
    g.Byte(nullptr, 0);
    const float opacities[6] = {0.5f, 0.25f, 0.75f, 1.0f, 1.0f, 0.5f};   // the fifth is the unkept one
    for (float o : opacities) g.Raw(nullptr, &o, F32, 1);
    g.End("Filter_Opaque_Etc");
    g.Begin("PaneRects");                                   // 25
    for (int k = 0; k < 4; ++k) g.Leaf(nullptr, F64, 1);
    for (int k = 0; k < 12; ++k) g.Leaf(nullptr, I32, 1);
    g.End("PaneRects");
    g.Call(spec.axisBlocks);                                // 26
    // The legend writer makes its own Gens on the same file, so its result has to be carried into
    // this one by hand. It does not move this counter.
    g.ok = g.ok && WriteLegendBlocks(file, spec.seed, "Helvetica");   // 27
    g.Begin("B27");                                         // 28
    g.Leaf(nullptr, I8, static_cast<uint64_t>(spec.selectionBytes));
    g.Text(nullptr, spec.name.c_str(), 64);
    g.Text(nullptr, "", 256);
    g.Leaf(nullptr, I16, 256); g.Leaf(nullptr, I8, 256); g.Leaf(nullptr, I8, 256); g.Leaf(nullptr, I16, 256);
    g.Repeat(RGB, 2);
    g.End("B27");
    g.Begin("B28");                                         // 29
    // The callback writes one memory per id, in the order given. A missing callback fails the
    // record as soon as there is an id to write.
    for (int id : spec.paletteIds) g.ok = g.ok && spec.paletteMemory && spec.paletteMemory(file, id);
    g.End("B28");
    g.Begin("B28b"); g.Leaf(nullptr, F64, 5); g.Leaf(nullptr, I32, 5); g.Leaf(nullptr, I8, 5); g.End("B28b");   // 30
    int32_t cf[11] = {1, 2, 3, 4, 0, 6, 7, 8, 9, 10, 11};   // 31: the fifth always 0
    g.Raw("CF29_i", cf, I32, 11);
    g.Leaf("RGB29", RGB, 2);                                // 32
    g.Leaf("CFp29", I8, 256);                               // 33
    g.Begin("PlotTemplateRecords"); g.Long(nullptr, 0); g.End("PlotTemplateRecords");   // 34
    g.Begin("Regions"); g.Long(nullptr, 0); g.End("Regions");                           // 35
    g.Begin("Errorbars"); g.Byte(nullptr, 0); g.Long(nullptr, 0); g.End("Errorbars");  // 36
    ManualContour(g);                                       // 37
    // One flag picks the older names of this block and the next, and also the shorter entries:
    // name, two doubles and one integer, without "vp2", "lp1" and "uc1". Names and entry layout
    // must change together.
    const char* depot = spec.olderDepotNames ? "TheViewersVariableSpecificDepot" : "TheViewersVariableSpecificDepot_v2_1_r4";
    g.Begin(depot);                                         // 38
    // With no entries the block is this single 0 byte; the count is written only after a 1.
    g.Byte(nullptr, spec.depotEntries.empty() ? 0 : 1);
    if (!spec.depotEntries.empty()) {
        g.Long(nullptr, static_cast<int32_t>(spec.depotEntries.size()));
        for (const std::string& name : spec.depotEntries) {
            g.String(name.c_str());
            g.Leaf("vp1", F64, 2);
            g.Leaf(nullptr, I32, 1);
            if (!spec.olderDepotNames) {
                g.Leaf("vp2", F64, 6);
                g.Leaf("lp1", I32, 2);
                g.Leaf("uc1", I8, 2);
            }
        }
    }
    g.End(depot);
    const char* props = spec.olderDepotNames ? "TheViewersChartSpecificVariablePropertiesForEg3DCharts"
                                             : "TheViewersChartSpecificVariablePropertiesForEg3DCharts2";
    g.Begin(props); g.Byte(nullptr, 0); g.End(props);       // 39
    g.Begin("ThePieAxisLineAndFontProperty");               // 40
    g.Leaf("PC1", RGB, 4); g.Leaf("PL1", I32, 5); g.Leaf(nullptr, I32, 1); g.Leaf(nullptr, I32, 1);
    g.Text(nullptr, "Helvetica", 256); g.Byte(nullptr, 1); g.Leaf("PD1", F64, 2);
    g.End("ThePieAxisLineAndFontProperty");
    // Ends a record early but well formed: a mark of 0 where a 1 would have stood, then the
    // closing tag. It has to be tested before the next Mark(1), and the caller must return on
    // true, or later items would land behind the closing tag.
    auto stopHere = [&](int item) {
        if (stop != item) return false;
        g.Mark(0);
        g.End("Swap_Attributes");
        return true;
    };
    if (stopHere(40)) return g.ok;
    g.Mark(1);
    g.Begin("StratigraphyDiagramA"); g.Long(nullptr, 0); g.End("StratigraphyDiagramA");   // 42
    if (stopHere(42)) return g.ok;
    g.Mark(1);
    g.Begin("Matrix Scatter Axes"); g.Long(nullptr, 0); g.End("Matrix Scatter Axes");     // 44
    if (stopHere(44)) return g.ok;
    g.Mark(1);
    g.Byte(nullptr, spec.spiderOrder.empty() ? 0 : 1);      // 46
    if (!spec.spiderOrder.empty()) g.List(spec.spiderOrder);
    if (stopHere(46)) return g.ok;
    g.Mark(1);
    for (int32_t length : spec.ratioLengths) {              // 48, 49
        g.Long(nullptr, length);
        // A length of zero is written alone, with no empty leaf after it.
        if (length > 0) g.Leaf(nullptr, F64, static_cast<uint64_t>(length));
    }
    if (stopHere(49)) return g.ok;
    g.Mark(1);
    g.Text(nullptr, "Rainbow", 256);                        // 51
    int32_t format[7] = {1, 3, -2, 1, 4, 2, -1};
    g.Raw("N_Form_Oct30_06", format, I32, 7);               // 52
    if (stopHere(52)) return g.ok;
    g.Mark(1);
    g.Begin("TheClusterAxisParameters");                    // 54
    g.Leaf(nullptr, RGB, 1); g.Leaf(nullptr, I32, 1); g.Call(spec.clusterFontAndAxes);
    g.End("TheClusterAxisParameters");
    if (stopHere(54)) return g.ok;
    g.Mark(1);
    g.Begin("DepotOf_DFP_longs_colors");                    // 56
    g.Leaf(nullptr, F64, 256); g.Leaf(nullptr, I32, 256); g.Leaf(nullptr, RGB, 256); g.Leaf(nullptr, I8, 256);
    std::vector<uint8_t> fifth(256, 0);
    fifth[0] = 9;
    g.Raw(nullptr, fifth.data(), I8, 256);
    g.End("DepotOf_DFP_longs_colors");
    if (stopHere(56)) return g.ok;
    g.Mark(1);
    g.Begin("B18LTYPE"); g.Leaf(nullptr, I8, 256); g.End("B18LTYPE");   // 58
    if (stopHere(58)) return g.ok;
    g.Mark(1);
    g.Begin("PieLabelDepot");                               // 60
    // Each count is followed by nine leaves per label, so a count of 2 gives 19 leaves and a count
    // of 0 gives one.
    for (int32_t count : spec.pieLabelCounts) {
        g.Long(nullptr, count);
        for (int32_t k = 0; k < count; ++k) {
            g.Leaf(nullptr, I16, 1); g.Leaf(nullptr, I16, 1); g.Leaf(nullptr, I16, 1);
            g.Leaf(nullptr, I8, 1); g.Leaf(nullptr, I8, 1); g.Leaf(nullptr, RGB, 1);
            g.Leaf(nullptr, I8, 1); g.Leaf(nullptr, I8, 1); g.Leaf(nullptr, I16, 1);
        }
    }
    g.End("PieLabelDepot");
    if (stopHere(60)) return g.ok;
    g.Mark(2);                                              // 61: the control charts' store follows
    g.Begin("QualityControlStore"); g.Leaf(nullptr, F64, 48); g.End("QualityControlStore");   // 62
    g.Mark(0);                                              // 63
    g.End("Swap_Attributes");
    return g.ok;
}

int WriteTemplateFile(const std::string& path, const TemplateSpec& spec)
{
    FSSpec target{};
    std::snprintf(target.path, sizeof target.path, "%s", path.c_str());
    int made = 0;
    // File type and header repeat the constants of the viewer's template code instead of sharing
    // them. The reader compares the header in full, so a change there must be made here too.
    BxFile_Handler file(&target, 'BXVS', kLittleEndian, "BX_PA_MAC_0001", &made);
    if (!made || !file.Open(kBxFileWrite)) return 0;
    Gen g(&file, spec.seed);
    g.Begin("Attributes");
    const uint8_t styles[4] = {0, 0, 0, 0};
    SeriesTables(g, spec.seed, styles);                     // 1, 2
    // This callback has to supply the ternary, structural, polar, spider, 3-D and bar-series
    // records and then the two-dimensional, matrix-scatter and cluster axes, in that order,
    // because the template walk reads them so.
    g.Call(spec.axisRecords);                               // 3, 4
    g.Long(nullptr, static_cast<int32_t>(spec.chartRects.size()));   // 5
    for (const std::vector<double>& rects : spec.chartRects) {       // 6
        // Three rectangles of four doubles, each in the order left, right, top, bottom. The loop
        // below takes doubles 0 to 3, 4 to 7 and 8 to 11, so any other size would not match it.
        if (rects.size() != 12) return 0;
        for (int k = 0; k < 3; ++k) g.Raw(nullptr, rects.data() + 4 * k, F64, 4);
    }
    g.Byte(nullptr, spec.spiderOrder.empty() ? 0 : 1);      // 7
    if (!spec.spiderOrder.empty()) g.List(spec.spiderOrder);
    // Point 1 ends the template at item 8 and point 2 at item 12. The branches below nest instead
    // of returning, so that a shortened file still reaches Close.
    auto stopHere = [&](int point) {
        if (spec.stop != point) return false;
        g.Mark(0);
        g.End("Attributes");
        return true;
    };
    if (!stopHere(1)) {
        g.Mark(1);                                          // 8
        g.ok = g.ok && WriteLegendBlocks(&file, spec.seed, "Helvetica");   // 9
        g.Leaf(nullptr, RGB, 256);                          // 10
        ManualContour(g);                                   // 11
        if (!stopHere(2)) {
            g.Mark(1);                                      // 12
            g.Leaf("ExtraColLegOct6_06", I32, 3);           // 13
            // The template walk requires this mark but ignores its value, and then looks for the
            // closing tag.
            g.Mark(0);                                      // 14
            g.End("Attributes");
        }
    }
    // Close runs only if each write succeeded, and its own result counts as well.
    return g.ok && file.Close();
}

std::unique_ptr<BxFile_Handler> ViewerBlockFileHandler(const std::string& path, int* ok)
{
    FSSpec spec;
    // Zeroing the whole spec first leaves a zero after the path, since at most one character less
    // than the field is copied. A longer path is cut.
    std::memset(&spec, 0, sizeof spec);
    std::strncpy(spec.path, path.c_str(), sizeof spec.path - 1);
    *ok = 0;
    // The handler is made but not opened, and carries the viewer file's type and header, not the
    // template's. The caller must check ok before using it.
    return std::make_unique<BxFile_Handler>(&spec, 'BXQv', kLittleEndian, "BX_BX_MAC_0008", ok);
}

std::unique_ptr<BxFile_Handler> OpenViewerBlockFile(const std::string& path, int access)
{
    int ok = 0;
    std::unique_ptr<BxFile_Handler> h = ViewerBlockFileHandler(path, &ok);
    // A handler that was not made properly is not opened. On either failure the caller gets null
    // and the handler is destroyed here.
    if (!ok || h->Open(access) != 1) return nullptr;
    return h;
}

}   // namespace chart_record_generator
