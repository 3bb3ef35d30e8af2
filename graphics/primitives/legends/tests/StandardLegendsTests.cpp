// Standard legends: the row geometry, the measures of every kind, the outline rules per
// kind, frame thicknesses, the wind-rose, thematic, marker and data-source kinds, the hit
// tests and the row order lists, and a review sheet of every kind.
#include "foundation/collections/NamedObjectList.h"
#include "graphics/patterns/QuartzPatternDefinitions.h"
#include "graphics/primitives/legends/StandardLegends.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each test runs on its own fixture object, so a test may change the record, the colours or the
// outline without touching the next one. The record holds the look of the legend; the drawing
// calls get it by address together with the arrays below.
class StandardLegend : public PrimitiveTest {
protected:
    void SetUp() override
    {
        // The base set-up runs first, and the record is then filled with its starting values. A
        // test changes single settings afterwards, so anything it does not set has the value given
        // here.
        PrimitiveTest::SetUp();
        InitViewerStandardLegendProperty(&record);
    }
    // The text size of the legend font whose "A" rises exactly `ascent` pixels.
    int SizeForAscent(GraphicsPort* port, int ascent)
    {
        // The font is chosen before measuring because an ascent depends on the face as well as the
        // size. The port is left at the last size tried.
        port->SetFont(record.fontName);
        // Sizes 6 to 39 are tried upwards and the first match wins, so when two sizes round to the
        // same ascent the smaller one is returned.
        for (int size = 6; size < 40; ++size) {
            port->SetTextSize(size);
            if (port->GetStringHeight("A") == ascent) return size;
        }
        // ADD_FAILURE marks the test as failed but does not leave it, which suits a method that
        // must return a number. The 9 merely lets the rest of the test run on.
        ADD_FAILURE() << "no size gives an ascent of " << ascent;
        return 9;
    }
    // The text draws of a trace as device points (QuickDraw mode).
    static std::vector<std::pair<double, double>> TextPoints(const DrawTraceCapture& trace)
    {
        std::vector<std::pair<double, double>> points;
        // Text may reach the trace under either of two operation names, so both are accepted. The
        // first two arguments are taken as the horizontal and vertical position, and the points
        // keep the order of drawing.
        for (const auto& e : trace.Entries())
            if (e.operation == "ATSUDrawText" || e.operation == "DrawString") points.push_back({e.arguments[0], e.arguments[1]});
        return points;
    }
    // Two named marker groups: A with marker 21 in red, B with marker 22 in blue.
    struct TwoMarkerGroups {
        TwoMarkerGroups()
        {
            // The insertion order matters: the tests pass the groups as {&a, &b}, so name 0 must
            // be "Group A" and name 1 "Group B" for names and symbols to belong together.
            int ok = 0;
            list.Insert("Group A", nullptr, &ok);
            list.Insert("Group B", nullptr, &ok);
            SetEditableSymbol(&a, 21);
            SetObjectSymbolColor(&a, kRed);
            SetEditableSymbol(&b, 22);
            SetObjectSymbolColor(&b, kBlue);
        }
        SearchableBxNamedObjectList list;
        ObjectParameters a, b;
    };
    ViewerStandardLegendProperty record;
    // Four entries are set and the other 252 are value-initialised. The full 256 are there because
    // an item's number is folded into that range, as the test with 300 items relies on.
    RGBColor colours[256] = {kRed, kGreen, kBlue, kYellow};
    RGBColor outline = kBlack;
    // These point to string literals. The calls cast the array to char** to fit the parameter
    // type, so nothing may write through the names.
    const char* names[4] = {"First", "Second", "Third", "Fourth"};
};

TEST_F(StandardLegend, RowsOfItemHeight14)
{
    PrimitiveCanvas canvas(240, 140, false);
    // An ascent of 10 gives the item height 10 + 4 = 14 that the fixed pixel positions below are
    // built on. The size is searched on this canvas's own port because another port may measure
    // the font differently.
    record.textSize = SizeForAscent(canvas.port, 10);
    SetStandardLegendPropertySkipItemOutline(&record, 1);   // the swatch edges show the fill
    const longRect box{20, 120, 30, 230};   // top, bottom, left, right
    canvas.Place(box);
    DrawTraceCapture trace;
    DrawPieHistHeader(3, (char**)names, colours, nullptr, nullptr, &outline, -1, (longRect*)&box, nullptr, canvas.port, &record, 0);
    // h = 14, m = 7, g = 5: rows at box top + 7, 26 and 45, swatches from box left + 7 to + 21.
    const int tops[3] = {7, 26, 45};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const int top = box.top + tops[i], left = box.left;
        // A swatch 14 pixels wide from left + 7 covers the columns up to left + 20. This check and
        // the next take its first and last corner; the four after them take the pixel just outside
        // each side, so a shift of one pixel in any direction fails.
        EXPECT_TRUE(canvas.Near(left + 7, top, colours[i]));
        EXPECT_TRUE(canvas.Near(left + 20, top + 13, colours[i]));
        EXPECT_TRUE(canvas.White(left + 6, top + 5));
        EXPECT_TRUE(canvas.White(left + 21, top + 5));
        EXPECT_TRUE(canvas.White(left + 10, top - 1));
        EXPECT_TRUE(canvas.White(left + 10, top + 14));
    }
    // Names from box left + 28.5 on the baseline row bottom - 1.4.
    const auto points = TextPoints(trace);
    // This has to be an ASSERT: the loop indexes three points and would read past the vector if
    // fewer names had been drawn.
    ASSERT_EQ(points.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Adding 0.5 and taking the floor rounds to the nearest pixel. With box left 30 the names
        // start at 58.5, which becomes 59; the first baseline is 20 + 7 + 14 - 1.4 = 39.6, which
        // becomes 40.
        EXPECT_EQ(points[i].first, std::floor(box.left + 28.5 + 0.5));
        EXPECT_EQ(points[i].second, std::floor(box.top + tops[i] + 14 - 1.4 + 0.5));
    }
}

TEST_F(StandardLegend, EveryMeasureFollowsItsFormula)
{
    PrimitiveCanvas canvas(300, 300, false);
    GraphicsPort* port = canvas.port;
    longRect box{0, 300, 0, 300};
    port->SetFont("Helvetica");
    port->SetTextSize(9);
    const int a = port->GetStringHeight("A");
    // One of these two names is taken to be the widest of the four. If the names in the fixture
    // change, this choice has to be checked again.
    const int W = std::max(port->GetStringWidth("Second"), port->GetStringWidth("Fourth"));
    // The expected height for a number of rows: a margin above and below, one row, and a row plus
    // gap for each further one. For h = 14 and 4 rows that is 14 + 14 + 3 * 19 = 85. The max keeps
    // one row when the count is 0.
    auto rows = [](int h, long count) {
        const int m = (int)(0.5 * h), g = (int)(0.4 * h);
        return 2L * m + h + std::max(0L, count - 1) * (h + g);
    };
    SearchableBxNamedObjectList list;
    int ok = 0;
    for (const char* n : names) list.Insert(n, nullptr, &ok);
    long w = 0, h = 0, item = 0;
    // The integer division gives the same margin as the truncated 0.5 * h in the rows helper: for
    // a = 7 the height is 11 and the margin 5.
    const int h0 = a + 4, m0 = h0 / 2;

    // The width is one margin on each side, the swatch, a further item height and the widest name,
    // which makes W + 2 * h0 + 2 * m0.
    DrawPieHistHeaderPreProcess(4, (char**)names, &w, &h, 500, 500, "Helvetica", kBXPlain, 9, &box, nullptr, port, &item);
    EXPECT_EQ(item, h0);
    EXPECT_EQ(w, W + 2 * h0 + 2 * m0);
    EXPECT_EQ(h, rows(h0, 4));

    DrawPieHistHeaderPreProcessForWindRoseFreq(4, (char**)names, &w, &h, 500, 500, "Helvetica", kBXPlain, 9, &box, nullptr, port,
                                               &item);
    // This kind reserves two rows more than it has names, so 4 names are measured as 6 rows; the
    // empty case further down gives 2 by the same rule.
    EXPECT_EQ(h, rows(h0, 6));

    DrawThematicUniqueFillLegendPreProcess(4, &list, &w, &h, 500, 500, "Helvetica", kBXPlain, 9, &box, nullptr, port, &item);
    EXPECT_EQ(w, W + 2 * h0 + 2 * m0);
    EXPECT_EQ(h, rows(h0, 4));

    // The label widths are read straight from the port, so its size is set again first and does
    // not depend on what the measuring calls left behind.
    port->SetTextSize(9);
    // The contour kind makes its own labels from the count and the step: four levels in steps of
    // 20 start at 1 and end at 1 + 3 * 20 = 61. The widest label is taken to be the first or the
    // last.
    const int contourW = std::max(port->GetStringWidth("1 %"), port->GetStringWidth("61 %"));
    DrawStructContourHeaderPreProcess(4, 20, &w, &h, 500, 500, "Helvetica", kBXPlain, 9, &box, nullptr, port, &item);
    EXPECT_EQ(w, contourW + 2 * h0 + 2 * m0);

    // Kinds with markers get a taller row: the marker size divided by 1.2 is added, here 6 / 1.2 =
    // 5. For an ascent of 7 the row is 16 high and the margin 8.
    const int hm = (int)std::trunc(a + 4 + 6 / 1.2), mm = hm / 2;
    DrawLineDiagramHeaderPreProcess(4, 1, 6, (char**)names, &w, &h, 500, 500, "Helvetica", kBXPlain, 9, &box, nullptr, port, &item);
    EXPECT_EQ(item, hm);
    // The sample line is four item heights long when the second argument is 1 and two when it is
    // 0. For hm = 16 the sum before the name is 16 + 6.4 + 8 + 64 = 94.4. The fraction is cut off
    // only after adding W, so the whole expression stands inside the trunc.
    EXPECT_EQ(w, (long)std::trunc(hm + 0.4 * hm + mm + 4 * hm + W));
    EXPECT_EQ(h, rows(hm, 4));
    DrawLineDiagramHeaderPreProcess(4, 0, 6, (char**)names, &w, &h, 500, 500, "Helvetica", kBXPlain, 9, &box, nullptr, port, &item);
    EXPECT_EQ(w, (long)std::trunc(hm + 0.4 * hm + mm + 2 * hm + W));

    DrawClusterVariablesHeaderPreProcess(4, (char**)names, &w, &h, 500, 500, "Helvetica", kBXPlain, 9, &box, nullptr, port, &item);
    // This kind uses the bare ascent as its row height, without the 4 pixels the others add. For a
    // = 7 the part before the name is 2.8 + 3 + 4.9 = 10.7; the 3 comes from an integer division.
    EXPECT_EQ(item, a);
    EXPECT_EQ(w, (long)std::trunc(0.4 * a + a / 2 + 0.7 * a + W));
    EXPECT_EQ(h, rows(a, 4));

    // The marker size is the last argument here, while the local marker call below takes it third,
    // after the count. Both are integers, so the compiler would not notice a mix-up.
    DataSourceOriginNameAndSymbolPreProcess(&list, &w, &h, 500, 500, "Helvetica", kBXPlain, 9, &box, nullptr, port, &item, 6);
    EXPECT_EQ(item, hm);
    EXPECT_EQ(w, W + 2 * hm + 2 * mm);
    EXPECT_EQ(h, rows(hm, 4));

    LocalMarkerLegendPreProcess(&list, 4, 6, &w, &h, 500, 500, "Helvetica", kBXPlain, 9, &box, nullptr, port, &item);
    EXPECT_EQ(w, W + 2 * hm + 2 * mm);

    // No items: one row of height (two for the wind-rose frequency kind), samples only wide.
    DrawPieHistHeaderPreProcess(0, nullptr, &w, &h, 500, 500, "Helvetica", kBXPlain, 9, &box, nullptr, port, &item);
    EXPECT_EQ(w, 2 * h0 + 2 * m0);
    EXPECT_EQ(h, rows(h0, 1));
    DrawPieHistHeaderPreProcessForWindRoseFreq(0, nullptr, &w, &h, 500, 500, "Helvetica", kBXPlain, 9, &box, nullptr, port, &item);
    EXPECT_EQ(h, rows(h0, 2));
    // Very many rows: the height stops growing past the 16-bit range.
    DrawPieHistHeaderPreProcess(100000, nullptr, &w, &h, 500, 500, "Helvetica", kBXPlain, 9, &box, nullptr, port, &item);
    // With a row of 11 and a gap of 4, 100,000 rows would need about 1.5 million pixels. The
    // height must therefore stop near the top of a signed 16-bit value instead of wrapping to a
    // small or negative one.
    EXPECT_GT(h, 32000);
    EXPECT_LE(h, 32767);
}

TEST_F(StandardLegend, OutlinesFollowEachKindsRule)
{
    // With "no item outlines" set, the pie, transparent-histogram and box kinds leave the
    // swatch edge in the fill colour; the wind-rose, contour and thematic kinds outline anyway.
    SetStandardLegendPropertySkipItemOutline(&record, 1);
    // The thematic kind takes pointers to colours instead of an array. All three lead to red,
    // which is why its second swatch is compared with entry 0 further down and that of the other
    // kinds with entry 1.
    RGBColor* pointers[3] = {&colours[0], &colours[0], &colours[0]};
    unsigned char order[256];
    for (int i = 0; i < 256; ++i) order[i] = (unsigned char)i;
    unsigned char flags[256] = {}, shown[256] = {1, 1, 1}, transparency[256] = {};
    unsigned short patterns[256] = {};
    RGBColor outlines[256] = {kBlack, kBlack, kBlack};
    SearchableBxNamedObjectList list;
    int ok = 0;
    for (const char* n : names) list.Insert(n, nullptr, &ok);
    struct Kind {
        const char* name;
        bool outlined;
    };
    // The position in this table is the number the draw helper switches on, so the two lists must
    // be kept in the same order.
    const Kind kinds[] = {{"pie", false},     {"plain wind rose", true}, {"3-D histogram", false},
                          {"box and whisker", false}, {"contour", true},   {"thematic", true}};
    // Brings the different argument lists of the six kinds to one call. The box and the port come
    // in as parameters because each kind is drawn on a fresh canvas.
    auto draw = [&](int kind, longRect* b, GraphicsPort* p) {
        char** n = (char**)names;
        switch (kind) {
        case 0: DrawPieHistHeader(3, n, colours, patterns, flags, &outline, -1, b, nullptr, p, &record, 0); break;
        case 1: DrawPieHistHeaderPlainWindRose(3, n, colours, patterns, flags, &outline, -1, b, nullptr, p, &record, 0); break;
        case 2:
            DrawPieHistHeaderFor3DHistTransp(3, n, colours, patterns, flags, &outline, -1, b, nullptr, p, &record, 0, transparency);
            break;
        case 3:
            DrawBoxAndWiskerHeader(3, n, colours, patterns, flags, shown, &outline, outlines, -1, b, nullptr, p, &record, 0);
            break;
        case 4: DrawContourStructHeader(3, 10, colours, &outline, -1, b, nullptr, p, &record); break;
        default: DrawThematicUniqueFillLegend(3, &list, pointers, nullptr, nullptr, order, &outline, b, nullptr, p, &record, 1);
        }
    };
    for (int k = 0; k < 6; ++k) {
        const Kind& kind = kinds[k];
        SCOPED_TRACE(kind.name);
        PrimitiveCanvas canvas(200, 120, false);
        longRect box{10, 110, 10, 190};
        canvas.Place(box);
        draw(k, &box, canvas.port);
        // Row 1's swatch: its left edge column, half way down (row 0 of the plain wind rose
        // has no fill).
        const int a = canvas.port->GetStringHeight("A"), h = a + 4, m = h / 2, g = (int)(0.4 * h);
        const int top = box.top + m + (h + g);
        // The same pixel serves both outcomes: black where the kind outlines in spite of the
        // setting, and otherwise not black. The next check, in the middle of the swatch, makes
        // sure that a missing outline is not simply a missing swatch.
        EXPECT_EQ(canvas.Near(box.left + m, top + h / 2, kBlack), kind.outlined);
        EXPECT_TRUE(canvas.Near(box.left + m + h / 2, top + h / 2, colours[kind.name == std::string("thematic") ? 0 : 1]));
    }
}

TEST_F(StandardLegend, BackgroundFrameAndFrameThickness)
{
    // No items: background and frame only.
    record.fillBackground = 1;
    record.fillColour = kYellow;
    SetStandardLegendPropertyUseFrame(&record, 1);
    {
        PrimitiveCanvas canvas(120, 80, false);
        longRect box{10, 70, 10, 110};
        canvas.Place(box);
        // With a count of 0 the names pointer may be null. The pixels checked next are the centre,
        // one on the left edge, one on the top edge and one outside the box.
        DrawPieHistHeader(0, nullptr, colours, nullptr, nullptr, &outline, -1, &box, nullptr, canvas.port, &record, 0);
        EXPECT_TRUE(canvas.Near(60, 40, kYellow));
        EXPECT_TRUE(canvas.Near(10, 40, kBlack));
        EXPECT_TRUE(canvas.Near(60, 10, kBlack));
        EXPECT_TRUE(canvas.White(5, 40));
    }
    // At magnification 2 a frame of thickness 0 is drawn one point (two pixels) thick; 300
    // gives the thin line (one pixel).
    record.fillBackground = 0;
    struct Case {
        int code, pixels;
    };
    // The first element names its type so that the list's element type can be deduced; the bare
    // braces after it could not do that alone. Codes 0 and 1 are expected to give the same two
    // pixels.
    for (Case c : {Case{0, 2}, {1, 2}, {300, 1}}) {
        SCOPED_TRACE(c.code);
        PrimitiveCanvas canvas(120, 80, false);
        // The magnification has to be set before the draw, since the thickness in points is turned
        // into pixels there. The frame itself is still switched on from the first half of the
        // test.
        canvas.port->SetPortMagnification(2);
        SetFrameLineThickness(&record, c.code);
        longRect box{10, 70, 10, 110};
        canvas.Place(box);
        DrawPieHistHeader(0, nullptr, colours, nullptr, nullptr, &outline, -1, &box, nullptr, canvas.port, &record, 0);
        int inked = 0;
        // Counts the black pixels on one line across the left edge at 10. Columns 8 to 15 leave
        // room on both sides, so the count is right whether the frame grows inwards or outwards.
        for (int h = 8; h < 16; ++h) inked += canvas.Near(h, 40, kBlack);
        EXPECT_EQ(inked, c.pixels);
    }
}

TEST_F(StandardLegend, NullNamesKeepTheirRows)
{
    PrimitiveCanvas canvas(200, 120, false);
    longRect box{10, 110, 10, 190};
    canvas.Place(box);
    const char* withHole[3] = {"First", nullptr, "Third"};
    DrawTraceCapture trace;
    DrawPieHistHeader(3, (char**)withHole, colours, nullptr, nullptr, &outline, -1, &box, nullptr, canvas.port, &record, 0);
    const auto points = TextPoints(trace);
    // Three items but two texts: the null name is skipped. The count is asserted because both
    // points are read next.
    ASSERT_EQ(points.size(), 2u);
    const int a = canvas.port->GetStringHeight("A"), h = a + 4, g = (int)(0.4 * h);
    // Two full row steps must lie between the drawn names. If the null name closed the gap, the
    // distance would be a single h + g.
    EXPECT_EQ(points[1].second - points[0].second, 2 * (h + g)) << "the third name stays in the third row";
    const int m = h / 2;
    EXPECT_TRUE(canvas.Near(box.left + m + h / 2, box.top + m + (h + g) + h / 2, kGreen)) << "the second swatch is drawn";
}

TEST_F(StandardLegend, WindRoseFrequencyWithTwoItems)
{
    PrimitiveCanvas canvas(200, 120, false);
    longRect box{10, 110, 10, 190};
    canvas.Place(box);
    // With two items the first string is the heading and the second does not appear: the three
    // texts expected below are the heading, the row with the count 42 and the footnote.
    const char* heading[2] = {"Speed (m/s)", "unused"};
    DrawTraceCapture trace;
    DrawPieHistHeaderForWindRoseFrequency(2, (char**)heading, "calm excluded", colours, nullptr, nullptr, &outline, -1, &box,
                                          nullptr, canvas.port, &record, 0, 42);
    const auto points = TextPoints(trace);
    const int a = canvas.port->GetStringHeight("A"), h = a + 4, m = h / 2;
    ASSERT_EQ(points.size(), 3u) << "the heading, the N = row and the footnote";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(points[i].first, box.left + m) << "all start at the sample column";
    // No swatch row between them: nothing was filled in an item colour.
    for (const auto& e : trace.Entries()) {
        if (e.operation == "QDFill") {
            // Equal red, green and blue parts mean white, grey or black. The item colours all have
            // unequal parts, so a swatch filled in one of them would be caught here, while a
            // background or frame fill passes.
            EXPECT_TRUE(e.fillColor[0] == e.fillColor[1] && e.fillColor[1] == e.fillColor[2]);
        }
    }

    DrawTraceCapture one;
    DrawPieHistHeaderForWindRoseFrequency(1, (char**)heading, "calm excluded", colours, nullptr, nullptr, &outline, -1, &box,
                                          nullptr, canvas.port, &record, 0, 42);
    EXPECT_EQ(TextPoints(one).size(), 1u) << "a count of 1 shows the heading only";
}

TEST_F(StandardLegend, TransparentHistogramSwatchesLoseSaturation)
{
    PrimitiveCanvas canvas(200, 120, false);
    longRect box{10, 110, 10, 190};
    canvas.Place(box);
    unsigned char flags[256] = {};
    unsigned short patterns[256] = {};
    // The entries work as percentages taken off the saturation: 0 leaves the colour alone, 50
    // halves it, and 200 would bring it to 1 - 2 = -1.
    unsigned char transparency[256] = {0, 50, 200};
    DrawPieHistHeaderFor3DHistTransp(3, (char**)names, colours, patterns, flags, &outline, -1, &box, nullptr, canvas.port, &record,
                                     0, transparency);
    const int a = canvas.port->GetStringHeight("A"), h = a + 4, m = h / 2, g = (int)(0.4 * h);
    auto centre = [&](int i) { return canvas.Pixel(box.left + m + h / 2, box.top + m + i * (h + g) + h / 2); };
    EXPECT_EQ(centre(0), 0xFF0000u);
    // The green part is 0.6 * 255 = 153, or 0x99. The other two are 0.6 * (1 - 0.5) * 255 = 76.5,
    // cut to 76, or 0x4C.
    EXPECT_EQ(centre(1), 0x4C994Cu) << "green (value 0.6) at half saturation";
    EXPECT_EQ(centre(2), 0xFFFFFFu) << "a negative saturation gives no colour: blue of full value turns white";
}

TEST_F(StandardLegend, DataSourceNamesAndOrder)
{
    struct Name {
        const char* source;
        const char* shown;
    };
    // Case does not matter and one ending at most is removed, so "data.qws.ws" keeps its inner
    // ".qws". A name that is nothing but an ending stays whole, because an empty name would be
    // left.
    for (Name n : {Name{"Data.qws", "Data"}, {"DATA.TWS", "DATA"}, {"data.ws", "data"}, {"data.qws.ws", "data.qws"}, {"a.ws", "a"},
                   {".ws", ".ws"}, {"x.qws", "x"}, {"Sheet", "Sheet"}}) {
        char out[64];
        EXPECT_STREQ(CleanDataSourceName(n.source, out, sizeof out), n.shown) << n.source;
    }
    char out[4096];
    const std::string huge(2000, 'n');
    // The buffer has room for 4,096 characters, so the null result comes from the length of the
    // name and not from a lack of space.
    EXPECT_EQ(CleanDataSourceName(huge.c_str(), out, sizeof out), nullptr);

    // A name of 2,000 characters takes its row but is not drawn.
    SearchableBxNamedObjectList list;
    int ok = 0;
    list.Insert("Data.qws", nullptr, &ok);
    list.Insert(huge.c_str(), nullptr, &ok);
    list.Insert("Other.qws", nullptr, &ok);
    PrimitiveCanvas canvas(200, 120, false);
    longRect box{10, 110, 10, 190};
    canvas.Place(box);
    RGBColor markerColours[3] = {kRed, kGreen, kBlue};
    unsigned short markers[3] = {21, 22, 23};
    short sizes[3] = {4, 4, 4};
    unsigned char order[256];
    // The order runs backwards, which is still a usable list: each of the three rows is named
    // once. Only these three entries are set; the rest of the array is left unset.
    order[0] = 2, order[1] = 1, order[2] = 0;
    DrawTraceCapture trace;
    DrawDataSourceOriginNameAndSymbol(&list, markerColours, markers, sizes, 4, -1, &outline, &box, nullptr, canvas.port, &record, 1,
                                      order);
    // Three sources give two texts because the long name is passed over.
    EXPECT_EQ(TextPoints(trace).size(), 2u);
    EXPECT_EQ(order[0], 2) << "a usable order is kept";

    // The colours-only kind checks its order list too: an entry naming no source is
    // replaced by the identity, so no colour is read past the sources.
    auto heapColours = std::make_unique<RGBColor[]>(3);
    heapColours[0] = kRed, heapColours[1] = kGreen, heapColours[2] = kBlue;
    auto heapSizes = std::make_unique<short[]>(3);
    unsigned char broken[256];
    // The sum is cut to 8 bits, so the list runs 200, 201 and on to 255, then starts again at 0.
    // The three entries in use are 200, 201 and 202, none of which names one of the three sources.
    for (int i = 0; i < 256; ++i) broken[i] = (unsigned char)(200 + i);
    DrawDataSourceOriginNameAndColorsOnly(&list, heapColours.get(), nullptr, heapSizes.get(), 4, -1, &outline, &box, nullptr,
                                          canvas.port, &record, 1, broken);
    EXPECT_EQ(broken[0], 0);
    EXPECT_EQ(broken[2], 2);
}

TEST_F(StandardLegend, LocalMarkerCountAboveTheNamesIsLogged)
{
    TwoMarkerGroups named;
    SearchableBxNamedObjectList& list = named.list;
    ObjectParameters &a = named.a, &b = named.b;
    // The count passed below is 5 while the list has two names. The array is filled up with null
    // pointers so that it is as long as the count says.
    ObjectParameters* groups[5] = {&a, &b, nullptr, nullptr, nullptr};
    PrimitiveCanvas canvas(200, 120, false);
    longRect box{10, 110, 10, 190};
    canvas.Place(box);
    long w = 0, h = 0, item = 0;
    LocalMarkerLegendPreProcess(&list, 5, 6, &w, &h, 500, 500, "Helvetica", kBXPlain, 9, &box, nullptr, canvas.port, &item);
    DrawTraceCapture trace;
    DrawLocalMarkerGroupNameAndSymbol(&list, groups, 5, 6, -1, &outline, &box, nullptr, canvas.port, &record, 1, nullptr);
    EXPECT_EQ(TextPoints(trace).size(), 2u);
    const std::string log = TakeLog();
    EXPECT_NE(log.find("@k89ggt5 q"), std::string::npos);
    // The newline is part of the search so that this is a second message: the one looked for above
    // goes on after the same code and cannot match here as well.
    EXPECT_NE(log.find("@k89ggt5\n"), std::string::npos);

    // A null group takes no row: the next group moves up.
    ObjectParameters* holes[2] = {nullptr, &b};
    DrawTraceCapture second;
    DrawLocalMarkerGroupNameAndColorOnly(&list, holes, 2, 6, 0, &outline, &box, nullptr, canvas.port, &record, 1, nullptr);
    const auto points = TextPoints(second);
    ASSERT_EQ(points.size(), 1u);
    // The remaining group must sit on the baseline that the first row had in the earlier drawing.
    // With its old place kept it would be one row lower.
    EXPECT_EQ(points[0].second, TextPoints(trace)[0].second);
}

// A patterned swatch shows its pattern's figure in its item's colour wherever the legend
// stands on the page, on a screen and on a PDF page. The swatches (10 pixels) are smaller
// than the cells of sparse patterns (16): the sparse dots, the staggered dots and the wide
// diagonal, whose figures a swatch misses where it falls between them.
TEST_F(StandardLegend, PatternedSwatchesShowTheirFigureWhereverTheLegendStands)
{
    CGpatternDefinitionRepository repository;
    ASSERT_EQ(LoadTheQuartzPatternDefinitions(&repository), 1);
    CGpatternDefinitionRepository* const saved = TheGlobalCGpatternDefinitionRepository;
    TheGlobalCGpatternDefinitionRepository = &repository;
    unsigned short patterns[256] = {16, 19, 0};
    unsigned char flags[256] = {1, 1, 1};
    // Sixteen places in two lines of eight, 40 pixels apart across and 60 down. The last box, k =
    // 15, spans 305 to 325 across and 85 to 133 down, inside the 340 by 160 pixels.
    constexpr int kPlaces = 16, kWidth = 8 * 40 + 20, kHeight = 2 * 60 + 40;
    PrimitiveCanvas screen(kWidth, kHeight, true);
    PrimitivePdf page(kWidth, kHeight);
    record.textSize = SizeForAscent(screen.port, 6);   // h = 10, m = 5, g = 4
    SetStandardLegendPropertySkipItemOutline(&record, 1);   // only the fill inside a swatch
    // Legend k stands k pixels right and down of its place in a grid, so that the sixteen
    // swatches of each item fall on sixteen parts of its pattern's cell.
    auto box = [](int k) {
        const int left = 10 + 40 * (k % 8) + k, top = 10 + 60 * (k / 8) + k;
        // The box fits three rows exactly: 5 + 10 + 4 + 10 + 4 + 10 + 5 = 48 high, and 5 + 10 + 5
        // = 20 wide, which leaves no room for names. The ink helper below uses the same numbers.
        return longRect{top, top + 48, left, left + 20};
    };
    for (GraphicsPort* port : {screen.port, page.port}) {
        // The text size in the record was found on the screen's port and serves the PDF port too,
        // so both are given the same font before drawing.
        port->SetFont(record.fontName);
        for (int k = 0; k < kPlaces; ++k) {
            longRect b = box(k);
            port->ChangeGraphicsPortDimensions(b);
            DrawPieHistHeader(3, nullptr, colours, patterns, flags, &outline, -1, &b, nullptr, port, &record, 0);
        }
    }
    screen.Flush();
    // The page has to be finished before its bytes are read below, just as the screen is flushed
    // before its pixels are. Without a complete document there is nothing to compare, so the test
    // stops here.
    ASSERT_EQ(page.Finish(), 1);
    // The page read back at its size.
    cairo_surface_t* raster = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
    {
        cairo_t* cr = cairo_create(raster);
        // A new cairo image surface starts with all bits 0, which is black. The page paints only
        // its own marks, so white is laid down first to stand for the paper.
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        // No release callback is given, so the provider merely refers to the bytes. They belong to
        // page, which outlives the provider and the document made from it.
        CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, page.bytes.data(), page.bytes.size(), nullptr);
        CGPDFDocumentRef document = CGPDFDocumentCreateWithProvider(provider);
        CGContextRef context = CGContextCreateForCairo(cr, kHeight, false);
        CGContextDrawPDFDocument(context, CGRectMake(0, 0, kWidth, kHeight), document, 1);
        CGContextRelease(context);
        CGPDFDocumentRelease(document);
        CGDataProviderRelease(provider);
        cairo_destroy(cr);
        // cairo requires a flush before the pixel memory is read directly, which pdfPixel does
        // from here on.
        cairo_surface_flush(raster);
    }
    auto pdfPixel = [&](int h, int v) {
        // The stride is counted in bytes and may be larger than the width times 4, so the row is
        // found on a byte pointer and only then read as 32-bit pixels. The mask drops the upper
        // byte, which this format leaves undefined.
        const unsigned char* row = cairo_image_surface_get_data(raster) + static_cast<size_t>(v) * cairo_image_surface_get_stride(raster);
        return reinterpret_cast<const uint32_t*>(row)[h] & 0xFFFFFFu;
    };
    // The pixels inside swatch i of legend k (inside its outline) nearer the item's colour
    // than white.
    auto ink = [&](auto pixel, int k, int i) {
        const longRect b = box(k);
        // The first swatch starts one margin of 5 inside the box, and each further one 10 + 4 = 14
        // lower. The loops leave out one pixel all round, so 8 * 8 = 64 pixels are looked at.
        const int left = b.left + 5, top = b.top + 5 + 14 * i;
        const RGBColor& c = colours[i];
        int n = 0;
        for (int v = top + 1; v < top + 10 - 1; ++v)
            for (int h = left + 1; h < left + 10 - 1; ++h) {
                const uint32_t p = pixel(h, v);
                const int r = (int)(p >> 16) & 255, g = (int)(p >> 8) & 255, bl = (int)p & 255;
                auto distance = [&](int R, int G, int B) { return std::abs(r - R) + std::abs(g - G) + std::abs(bl - B); };
                // The colours have 16 bits per part and are shifted down to 8 for the comparison.
                // Taking the nearer of the two colours lets a softened edge pixel count as ink
                // when the item's colour outweighs the white.
                if (distance(c.red >> 8, c.green >> 8, c.blue >> 8) < distance(255, 255, 255)) ++n;
            }
        return n;
    };
    for (int k = 0; k < kPlaces; ++k)
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE("legend " + std::to_string(k) + ", item " + std::to_string(i));
            // Three pixels out of 64 are enough: the point is that some part of the figure is
            // visible at each of the sixteen offsets, not how much of it.
            EXPECT_GE(ink([&](int h, int v) { return screen.Pixel(h, v); }, k, i), 3) << "on the screen";
            EXPECT_GE(ink(pdfPixel, k, i), 3) << "on the PDF page";
        }
    screen.Snapshot(ReviewPicturePath("legend-patterned-swatches.png").c_str());
    cairo_surface_destroy(raster);
    TheGlobalCGpatternDefinitionRepository = saved;
}

TEST_F(StandardLegend, PatternFlagsAreReadLikeTheColours)
{
    // 300 items with 256-entry arrays: item 256 takes entry 0 of the colours, patterns and
    // pattern flags alike (a flag read at item 256 would lie past the array).
    auto flags = std::make_unique<unsigned char[]>(256);
    auto patterns = std::make_unique<unsigned short[]>(256);
    for (int i = 0; i < 256; ++i) flags[i] = 0;
    std::vector<std::string> labels(300);
    std::vector<char*> list(300);
    // Both vectors have their full length before the first pointer is taken. Growing labels later
    // would move its strings and leave the pointers in list dangling.
    for (int i = 0; i < 300; ++i) labels[i] = "Item " + std::to_string(i), list[i] = labels[i].data();
    PrimitiveCanvas canvas(200, 120, false);
    longRect box{0, 5000, 0, 200};
    canvas.Place(box);
    // No expectation follows: the test passes if the call gets through. The two heap arrays end at
    // entry 255, so a memory checker would see a read at 256. Item 299, the last, belongs to entry
    // 299 - 256 = 43.
    DrawPieHistHeader(300, list.data(), colours, patterns.get(), flags.get(), &outline, -1, &box, nullptr, canvas.port, &record, 0);
}

TEST_F(StandardLegend, ThematicOrderIsRepairedToItsOwnRows)
{
    SearchableBxNamedObjectList list;
    int ok = 0;
    for (const char* n : names) list.Insert(n, nullptr, &ok);
    RGBColor* pointers[4] = {&colours[0], &colours[1], &colours[2], &colours[3]};
    // The entry 7 names no row, as there are three. One bad entry is enough to discard the whole
    // list: the result is 0, 1, 2 and not a list with just the 7 replaced.
    unsigned char order[256] = {0, 7, 1};
    PrimitiveCanvas canvas(200, 120, false);
    longRect box{10, 110, 10, 190};
    canvas.Place(box);
    DrawThematicUniqueFillLegend(3, &list, pointers, nullptr, nullptr, order, &outline, &box, nullptr, canvas.port, &record, 1);
    EXPECT_EQ(order[0], 0);
    EXPECT_EQ(order[1], 1);
    EXPECT_EQ(order[2], 2);
    // Without an order list nothing at all is drawn, not even the frame.
    SetStandardLegendPropertyUseFrame(&record, 1);
    // A second canvas is needed because the first already carries a drawing. The pixel tested lies
    // on the left edge of the box, where the frame switched on above would show.
    PrimitiveCanvas empty(200, 120, false);
    empty.Place(box);
    DrawThematicUniqueFillLegend(3, &list, pointers, nullptr, nullptr, nullptr, &outline, &box, nullptr, empty.port, &record, 1);
    EXPECT_TRUE(empty.White(10, 50));
}

TEST(StandardLegendHits, SampleAndNameAreas)
{
    // Item height 14: m = 7, g = 5; row 0 from y 27 to 41, row 1 from 46; samples from x 17.
    longRect box{20, 120, 10, 200};
    struct Case {
        int h, v;
        long row, rowExact;
    };
    // Rows are 14 high and 19 apart, so row 0 ends at y 40 and row 2 starts at 27 + 2 * 19 = 65.
    // The wider test reaches two item heights from x 17, up to 44; the exact one still accepts 30
    // but not 44.
    for (Case c : {Case{17, 27, 0, 0}, {30, 27, 0, 0}, {30, 40, 0, 0}, {30, 41, -1, -1}, {44, 30, 0, -1}, {45, 30, -1, -1},
                   {16, 30, -1, -1}, {17, 46, 1, 1}, {17, 45, -1, -1}, {20, 65, 2, 2}}) {
        // Both results start at 99, which no call should return, so a function that leaves its
        // output untouched on a miss is caught as well. Point takes the vertical coordinate first.
        long row = 99, exact = 99;
        EXPECT_EQ(IsPointInsideALegendItem(Point{c.v, c.h}, 3, &box, &row, 14), c.row >= 0 ? 1 : 0) << c.h << "," << c.v;
        EXPECT_EQ(row, c.row) << c.h << "," << c.v;
        IsPointInsideALegendItemExact(Point{c.v, c.h}, 3, &box, &exact, 14);
        EXPECT_EQ(exact, c.rowExact) << c.h << "," << c.v;
    }
    long row = 0;
    // The sample of a line diagram is four item heights wide with the last argument 1, so offset
    // 55 is its last pixel and 56 is outside. With 0 it is two heights wide, and offset 28 is
    // already outside.
    EXPECT_EQ(IsPointInsideALegendItemOfALineDiagram(Point{30, 17 + 55}, 3, &box, &row, 14, 1), 1);
    EXPECT_EQ(IsPointInsideALegendItemOfALineDiagram(Point{30, 17 + 56}, 3, &box, &row, 14, 1), 0);
    EXPECT_EQ(IsPointInsideALegendItemOfALineDiagram(Point{30, 17 + 28}, 3, &box, &row, 14, 0), 0);

    // Name areas: from box left + m + h + m to box right - m; rectangles 2 pixels lower.
    Rect* rects = IsPointInsideALegendTextItemReturnAllRects(Point{50, 100}, 3, &box, &row, 14);
    ASSERT_NE(rects, nullptr);
    EXPECT_EQ(row, 1);
    EXPECT_EQ(rects[0].left, 10 + 7 + 14 + 7);
    EXPECT_EQ(rects[0].right, 200 - 7);
    EXPECT_EQ(rects[0].top, 27 + 2);
    EXPECT_EQ(rects[0].bottom, 41);
    EXPECT_EQ(rects[2].top, 65 + 2);
    delete[] rects;
    // This point lies on the swatch of row 0 and not on a name. A miss gives a null pointer and
    // row -1, so there is nothing to release.
    EXPECT_EQ(IsPointInsideALegendTextItemReturnAllRects(Point{30, 20}, 3, &box, &row, 14), nullptr);
    EXPECT_EQ(row, -1);
    // In a line diagram the names begin after the longer sample: 10 + 7 + 4 * 14 + 7 = 80, and the
    // point is on that first column.
    rects = IsPointInsideALegendTextItemOfALineDiagramReturnAllRects(Point{30, 10 + 7 + 56 + 7}, 3, &box, &row, 14, 1);
    ASSERT_NE(rects, nullptr);
    delete[] rects;

    // A box too narrow for names: a strip 4 pixels wide at its right margin.
    longRect narrow{20, 120, 10, 40};
    rects = IsPointInsideALegendTextItemReturnAllRects(Point{30, 31}, 3, &narrow, &row, 14);
    ASSERT_NE(rects, nullptr);
    EXPECT_EQ(rects[0].left, 40 - 7 - 2);
    EXPECT_EQ(rects[0].right, 40 - 7 + 2);
    delete[] rects;
}

TEST(StandardLegendOrder, UnusableListsBecomeTheIdentity)
{
    unsigned char order[256];
    auto fill = [&](std::initializer_list<int> first) {
        // Counting down from 255 makes each entry differ from its own index, since 255 - i = i has
        // no whole solution. An entry equal to its index afterwards was therefore written by the
        // call, or by the list in first.
        for (int i = 0; i < 256; ++i) order[i] = (unsigned char)(255 - i);
        int i = 0;
        for (int v : first) order[i++] = (unsigned char)v;
    };
    fill({2, 0, 1});
    EnshureThisPointerListCanBeUsed(order, 3);
    EXPECT_EQ(order[0], 2);
    EXPECT_EQ(order[3], 252) << "entries beyond n are not checked";
    // The 2 appears twice and the 1 is missing, so the list is unusable although each entry is in
    // range. The reset covers all 256 entries, not just the three in use.
    fill({2, 0, 2});
    EnshureThisPointerListCanBeUsed(order, 3);
    EXPECT_EQ(order[0], 0);
    EXPECT_EQ(order[255], 255);
    // For 0 and -1 there are no entries to look at, yet the list is still reset. Entry 1 held 254
    // before the call, so the 1 expected below shows that it was rewritten.
    for (long n : {0L, 256L, -1L}) {
        fill({0});
        EnshureThisPointerListCanBeUsed(order, n);
        EXPECT_EQ(order[1], 1) << n;
    }
}

} // namespace

// The marker kinds a scatter chart draws put the frame round the whole box when the record
// asks for it, on the screen's Quartz drawing as in QuickDraw mode.
TEST_F(StandardLegend, MarkerKindsDrawTheFrameTheRecordAsksFor)
{
    TwoMarkerGroups named;
    SearchableBxNamedObjectList& list = named.list;
    ObjectParameters &a = named.a, &b = named.b;
    ObjectParameters* groups[2] = {&a, &b};
    RGBColor markerColours[2] = {kRed, kBlue};
    unsigned short markers[2] = {21, 22};
    short sizes[2] = {4, 4};
    unsigned char order[256] = {0, 1};
    SetStandardLegendPropertyUseFrame(&record, 1);
    SetFrameLineThickness(&record, 1);
    // Whether a pixel within one of (h, v) across the edge is the frame's black.
    auto inked = [](PrimitiveCanvas& canvas, int h, int v, bool across) {
        for (int d = -1; d <= 1; ++d)
            if (canvas.Near(across ? h + d : h, across ? v : v + d, kBlack, 60)) return true;
        return false;
    };
    // Both drawing modes are combined with both marker kinds, each on a new canvas, so a frame
    // left by one run cannot satisfy the checks of the next.
    for (bool quartz : {false, true})
        for (int kind : {0, 1}) {
            SCOPED_TRACE(std::string(quartz ? "quartz " : "quickdraw ") + (kind ? "local markers" : "data sources"));
            PrimitiveCanvas canvas(200, 120, quartz);
            longRect box{10, 110, 10, 190};
            canvas.Place(box);
            if (kind == 0)
                DrawDataSourceOriginNameAndSymbol(&list, markerColours, markers, sizes, 4, -1, &outline, &box, nullptr,
                                                  canvas.port, &record, 1, order);
            else
                DrawLocalMarkerGroupNameAndSymbol(&list, groups, 2, 4, -1, &outline, &box, nullptr, canvas.port, &record, 1,
                                                  order);
            // The mode and the kind are part of the file name, so the four pictures do not
            // overwrite one another.
            const std::string picture = std::string("legend-frame-") + (quartz ? "quartz-" : "quickdraw-") + std::to_string(kind) + ".png";
            canvas.Snapshot(ReviewPicturePath(picture.c_str()).c_str());
            EXPECT_TRUE(inked(canvas, 10, 60, true)) << "left edge";
            // Right and bottom of the box are exclusive: the last column inside is 190 - 1 = 189
            // and the last row 110 - 1 = 109.
            EXPECT_TRUE(inked(canvas, 189, 60, true)) << "right edge";
            EXPECT_TRUE(inked(canvas, 100, 10, false)) << "top edge";
            EXPECT_TRUE(inked(canvas, 100, 109, false)) << "bottom edge";
            EXPECT_TRUE(canvas.White(5, 60)) << "nothing outside";
        }
}
