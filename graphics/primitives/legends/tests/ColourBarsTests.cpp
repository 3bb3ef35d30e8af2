// Colour-bar legends: the vertical geometry, the range, five-value, step-number and manual
// labels, the horizontal forms, image and rectangle bars, the version-2 grid of range
// boxes, the range colours and the value ranges of colour and bubble legends.
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/primitives/legends/ColourBars.h"
#include "graphics/primitives/shared/PrimitiveServices.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Holds a colour legend record, its version-2 extras and a 256-colour palette, set afresh for each
// test. The tests measure or draw into a box placed on a canvas, then check the returned bar
// rectangle, the pixels, and the text positions taken from a draw trace. The drawers also write to
// the record (title, bar start and bar end), so a second draw within a test starts from what the
// first left there. Expected rows are worked out with the port's world and font as the draw left
// them, so they must be computed before anything changes either.
class ColourBar : public PrimitiveTest {
protected:
    void SetUp() override
    {
        PrimitiveTest::SetUp();
        InitViewerColorLegendProperty(&record);
        InitViewerColorLegendPropertyExtrasForVersion2(&extras);
        // Multiplying by 257 spreads 0 to 255 over the full 16-bit range (255 * 257 = 65535), so
        // the palette runs from pure blue at 0 to pure red at 255 and a reversed bar shows up in a
        // pixel test.
        for (int j = 0; j < 256; ++j) palette[j] = RGBColor{(uint16_t)(j * 257), 0, (uint16_t)(65535 - j * 257)};
    }
    // The title size whose "A" rises `ascent` pixels.
    int TitleSizeForAscent(GraphicsPort* port, int ascent)
    {
        // Leaves the title font and the size last tried set on the port. Bar offsets follow from
        // the ascent, so a fixed ascent lets a test state them as plain numbers whatever the
        // font's metrics.
        port->SetFont(record.titleFont);
        for (int size = 6; size < 40; ++size) {
            port->SetTextSize(size);
            if (port->GetStringHeight("A") == ascent) return size;
        }
        // Not a fatal failure: the caller carries on with size 10, and its geometry checks may
        // then fail as well.
        ADD_FAILURE() << "no size gives an ascent of " << ascent;
        return 10;
    }
    // Takes the horizontal and vertical position of the texts in drawing order, which the tests
    // rely on: a title comes first, then the labels from the low end of the bar upwards. Both
    // operations count because text can reach the port by either.
    static std::vector<std::pair<double, double>> TextPoints(const DrawTraceCapture& trace)
    {
        std::vector<std::pair<double, double>> points;
        for (const auto& e : trace.Entries())
            if (e.operation == "ATSUDrawText" || e.operation == "DrawString") points.push_back({e.arguments[0], e.arguments[1]});
        return points;
    }
    // The device row of bar position p of a vertical legend just drawn on the port.
    static int RowOf(GraphicsPort* port, double y0, double p)
    {
        // The position is in world units, where y grows upwards in a vertical legend, so a larger
        // p gives a smaller device row. The conversion uses the world now set on the port, which
        // must still be that of the legend in question.
        int v = 0;
        port->GetIntegerCoorY(y0 + p, &v);
        return v;
    }
    ViewerColorLegendProperty record;
    ViewerColorLegendPropertyExtrasForVersion2 extras;
    RGBColor palette[256];
};

TEST_F(ColourBar, VerticalBoxAndBarGeometry)
{
    PrimitiveCanvas canvas(200, 320, false);
    // An ascent of 9 gives the offsets used below: the bar starts trunc(2.6 * 9) = 23 from the
    // left, and the height is 14 + 256 + 14 = 284.
    record.titleSize = TitleSizeForAscent(canvas.port, 9);
    // The fields run top, bottom, left, right, so this box is 284 high and 120 wide.
    longRect box{10, 10 + 284, 20, 140};
    EXPECT_EQ(GetColorBarHeaderHeight("Depth", &box, nullptr, canvas.port, &record, &extras), 284);
    canvas.Place(box);
    Rect bar{};
    DrawColorBarHeader("Depth", nullptr, nullptr, palette, &box, nullptr, canvas.port, &bar, &record, 0, &extras);
    // 10 wide from 23 in, from world y top + 14 to top + 270 (world y grows upwards from the
    // box's bottom edge).
    EXPECT_EQ(bar.left, box.left + 23);
    // The returned rectangle reaches 2 past the bar's 10 by 256 on its right and bottom sides.
    EXPECT_EQ(bar.right, box.left + 23 + 10 + 2);
    EXPECT_EQ(bar.top, box.top + 14);
    EXPECT_EQ(bar.bottom, box.top + 270 + 2);
    // Column 28 is the middle of the bar, which covers 23 to 33. The samples are counted up from
    // the box's bottom edge, so palette entry 0 must lie at the bottom and entry 255 at the top.
    EXPECT_TRUE(canvas.Near(box.left + 28, box.bottom - 14 - 1, palette[0], 40));
    EXPECT_TRUE(canvas.Near(box.left + 28, box.bottom - 270 + 1, palette[255], 40));
    EXPECT_TRUE(canvas.Near(box.left + 28, box.bottom - 14 - 128, palette[128], 40));
    // Two pixels left of the bar nothing may be painted.
    EXPECT_TRUE(canvas.White(box.left + 21, box.bottom - 100));
    EXPECT_STREQ(record.title, "Depth");
}

TEST_F(ColourBar, RangeLabelsAtTheirSteps)
{
    PrimitiveCanvas canvas(200, 320, false);
    record.kind = 3;
    // Labels run from 0 to 100 in tens, both ends included, which makes 11. Label j stands for
    // 10j, at 255 * 10j / 100 = 25.5j along the bar.
    extras.rangeMinimum = 0, extras.firstLabel = 0, extras.labelStep = 10, extras.lastLabel = 100, extras.rangeMaximum = 100;
    longRect box{10, 300, 20, 180};
    canvas.Place(box);
    DrawTraceCapture trace;
    Rect bar{};
    DrawColorBarHeader(nullptr, nullptr, nullptr, palette, &box, nullptr, canvas.port, &bar, &record, 0, &extras);
    const auto points = TextPoints(trace);
    ASSERT_EQ(points.size(), 11u);
    // The text position is a baseline, so a label centred on its tick sits half the height of "A"
    // below it. The height is read after the draw, while the label font is still set.
    const int half = (int)(0.5 * canvas.port->GetStringHeight("A"));
    for (int j = 0; j <= 10; ++j) EXPECT_EQ(points[(size_t)j].second, RowOf(canvas.port, bar.top, 25.5 * j) + half) << j;

    // A step larger than the span is no range legend: without a value table the step
    // numbers follow.
    extras.labelStep = 150;
    DrawTraceCapture steps;
    DrawColorBarHeader(nullptr, nullptr, nullptr, palette, &box, nullptr, canvas.port, &bar, &record, 0, &extras);
    ASSERT_EQ(TextPoints(steps).size(), 11u);
    // Step numbers go by palette index, so the second is at 25 and not 25.5, and its baseline is
    // on the tick with no half-height shift. Either difference would expose a range label drawn
    // here.
    EXPECT_EQ(TextPoints(steps)[1].second, RowOf(canvas.port, bar.top, 25)) << "step numbers sit on their ticks";
}

TEST_F(ColourBar, FiveValueLabelsFromTheValueTable)
{
    PrimitiveCanvas canvas(220, 320, false);
    double values[256];
    unsigned char flags[256] = {};
    for (int j = 0; j < 256; ++j) values[j] = j / 255.0;
    // Flags on the first and last entries alone mark a table whose two ends give the range; the
    // five labels depend on exactly this pattern.
    flags[0] = flags[255] = 1;
    longRect box{10, 300, 20, 200};
    canvas.Place(box);
    DrawTraceCapture trace;
    Rect bar{};
    DrawColorBarHeader("Porosity", values, flags, palette, &box, nullptr, canvas.port, &bar, &record, 0, &extras);
    // The draw copies the table's end values into the record, where the manual legend later finds
    // its range.
    EXPECT_EQ(record.barStart, 0);
    EXPECT_EQ(record.barEnd, 1);
    const auto points = TextPoints(trace);
    ASSERT_EQ(points.size(), 6u) << "title and five labels";
    const int half = (int)(0.5 * canvas.port->GetStringHeight("A"));
    // Quarters of 255 cut to whole steps: 63.75 gives 63, 127.5 gives 127 and 191.25 gives 191.
    const int steps[5] = {0, 63, 127, 191, 255};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(points[(size_t)i + 1].second, RowOf(canvas.port, bar.top, steps[i]) + half);

    // The width reserves the widest of the five labels as the number format writes them.
    char text[64];
    int widest = 0;
    // String widths depend on the font and size set on the port, so the label font is set for the
    // labels and the title font for hT, the ascent that the left margin is based on.
    canvas.port->SetFont(record.labelFont);
    canvas.port->SetTextSize(record.labelSize);
    for (double v : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        FormatWithApplicationLeadingZero(v, text, sizeof text);
        widest = std::max(widest, canvas.port->GetStringWidth(text));
    }
    canvas.port->SetFont(record.titleFont);
    canvas.port->SetTextSize(record.titleSize);
    const int hT = canvas.port->GetStringHeight("A");
    EXPECT_EQ(GetColorBarHeaderWidth(&box, nullptr, canvas.port, "Porosity", values, flags, &record, &extras),
              (long)(10 + std::trunc(2.6 * hT) + 15 + widest));
    // Other flags: no labels, and a width of 100 (or 0) for them.
    flags[128] = 1;
    EXPECT_EQ(GetColorBarHeaderWidth(&box, nullptr, canvas.port, "Porosity", values, flags, &record, &extras),
              (long)(10 + std::trunc(2.6 * hT) + 15 + 100));
    DrawTraceCapture none;
    DrawColorBarHeader("Porosity", values, flags, palette, &box, nullptr, canvas.port, &bar, &record, 0, &extras);
    EXPECT_EQ(TextPoints(none).size(), 1u) << "the title only";
}

TEST_F(ColourBar, CollidingLabelsRaiseTheDecimals)
{
    PrimitiveCanvas canvas(220, 320, false);
    double values[256];
    unsigned char flags[256] = {};
    flags[0] = flags[255] = 1;
    longRect box{10, 300, 20, 200};
    canvas.Place(box);
    Rect bar{};
    // Draws a table from 0 to span and returns 0.25 as formatted before and after, which shows
    // whether the draw changed the decimals. The format belongs to the application and outlives a
    // draw, so it is set back to two decimals each time.
    auto draw = [&](double span) {
        for (int j = 0; j < 256; ++j) values[j] = span * j / 255.0;
        SetApplicationNumberFormat(0, 2, 2);
        char before[64];
        FormatWithApplicationLeadingZero(0.25, before, sizeof before);
        DrawColorBarHeader("Porosity", values, flags, palette, &box, nullptr, canvas.port, &bar, &record, 0, &extras);
        char after[64];
        FormatWithApplicationLeadingZero(0.25, after, sizeof after);
        return std::string(before) + " " + after;
    };
    EXPECT_EQ(draw(400), "0.25 0.25") << "distinct labels leave the format alone";
    // Labels 0, 0.001, ... 0.004 all read 0.00 with two decimals: the format is raised until
    // they differ, and stays raised.
    SetApplicationNumberFormat(0, 2, 2);
    char probe[64];
    // Raises the decimals directly to see whether the application supports it. If 0.25 still reads
    // the same, the rest is skipped, as the draw could not separate its labels either. The next
    // call of draw undoes this raise.
    RaiseApplicationNumberDecimals();
    FormatWithApplicationLeadingZero(0.25, probe, sizeof probe);
    if (std::string(probe) == "0.25") GTEST_SKIP() << "the application cannot raise its decimals yet";
    // Three decimals are enough to tell 0.000, 0.001 and so on up to 0.004 apart, so the format
    // goes up by one and 0.25 reads 0.250.
    EXPECT_EQ(draw(0.004), "0.25 0.250");
}

TEST_F(ColourBar, EndsOfOneValueAreLabelledOnceInTheFormatInForce)
{
    // Every polygon counting the same, or a sum over no rows: both ends hold one value. Five
    // equal labels cannot be told apart by more decimals; one label at the high end, written
    // as a spread range's labels are, and the format is left as it was.
    PrimitiveCanvas canvas(340, 320, false);
    double values[256];
    unsigned char flags[256] = {};
    flags[0] = flags[255] = 1;
    // Zero and a negative value are included so that neither is mistaken for an absent value.
    for (double flat : {3.0, 0.0, -2.5}) {
        for (int orientation : {1, 2}) {
            SCOPED_TRACE(std::to_string(flat) + (orientation == 2 ? " horizontal" : " vertical"));
            for (double& v : values) v = flat;
            record.orientation = orientation;
            // Set again on every pass, so a format raised by one case cannot hide in the next,
            // where text is compared before and after.
            SetApplicationNumberFormat(0, 2, 2);
            char text[64];
            FormatWithApplicationLeadingZero(flat, text, sizeof text);
            longRect box{10, 300, 20, 330};
            canvas.port->SetFont(record.titleFont);
            canvas.port->SetTextSize(record.titleSize);
            const int hT = canvas.port->GetStringHeight("A");
            canvas.port->SetFont(record.labelFont);
            canvas.port->SetTextSize(record.labelSize);
            // Measured in the label font just set, with the text formatted before the draw, so it
            // is also the width that the single label should have.
            const int labelWidth = canvas.port->GetStringWidth(text);
            const long width = GetColorBarHeaderWidth(&box, nullptr, canvas.port, "Count", values, flags, &record, &extras);
            if (orientation == 1) EXPECT_EQ(width, (long)(10 + std::trunc(2.6 * hT) + 15 + labelWidth));
            canvas.Place(box);
            DrawTraceCapture trace;
            Rect bar{};
            DrawColorBarHeader("Count", values, flags, palette, &box, nullptr, canvas.port, &bar, &record, 0, &extras);
            const auto points = TextPoints(trace);
            ASSERT_EQ(points.size(), 2u) << "the title and one label";
            if (orientation == 1) {
                const int half = (int)(0.5 * canvas.port->GetStringHeight("A"));
                EXPECT_EQ(points[1].second, RowOf(canvas.port, bar.top, 255) + half) << "at the high end";
            } else {
                // A horizontal label is centred under its place on the bar, so its left edge plus
                // half its width should meet step 255. The 2 pixels allow for rounding.
                EXPECT_NEAR(points[1].first + 0.5 * labelWidth, bar.left + 255, 2) << "under the high end";
            }
            char after[64];
            FormatWithApplicationLeadingZero(flat, after, sizeof after);
            EXPECT_STREQ(after, text) << "the number format is not raised";
            EXPECT_EQ(record.barStart, flat);
            EXPECT_EQ(record.barEnd, flat);
        }
    }
}

TEST_F(ColourBar, ManualLevelsAsTyped)
{
    PrimitiveCanvas canvas(220, 320, false);
    record.kind = 2;
    record.levelCount = 3;
    // On a range of 0 to 100, "10" lies at 25.5 and "2 0", read without its blank as 20, lies at
    // 51. "ten" is no number and is dropped, which leaves two labels from a count of three.
    std::strcpy(record.levelTexts[0], "10");
    std::strcpy(record.levelTexts[1], "2 0");
    std::strcpy(record.levelTexts[2], "ten");
    double values[256];
    unsigned char flags[256] = {};
    for (int j = 0; j < 256; ++j) values[j] = j * 100.0 / 255;
    flags[0] = flags[255] = 1;
    longRect box{10, 300, 20, 200};
    canvas.Place(box);
    DrawTraceCapture trace;
    Rect bar{};
    DrawColorBarHeader(nullptr, values, flags, palette, &box, nullptr, canvas.port, &bar, &record, 0, &extras);
    const auto points = TextPoints(trace);
    ASSERT_EQ(points.size(), 2u);
    const int half = (int)(0.5 * canvas.port->GetStringHeight("A"));
    EXPECT_EQ(points[0].second, RowOf(canvas.port, bar.top, 25.5) + half);
    EXPECT_EQ(points[1].second, RowOf(canvas.port, bar.top, 51) + half);
    // Right-aligned as typed: "2 0", blank and all, is the widest.
    const int wide = canvas.port->GetStringWidth("2 0"), narrow = canvas.port->GetStringWidth("10");
    // Labels that share a right edge start further left the wider they are, so the two starting
    // points differ by exactly the difference in width.
    EXPECT_EQ(points[0].first - points[1].first, wide - narrow);

    // A level text without its terminator is read within its own 64 bytes: 63 zeros are 0,
    // not the 50 that running on into the next slot would give.
    std::memset(record.levelTexts[0], '0', 63);
    // Fills the slot's last byte, leaving no terminator. The next slot begins with "0", so a read
    // past the end would find the digits 50.
    record.levelTexts[0][63] = '5';
    std::strcpy(record.levelTexts[1], "0");
    record.levelCount = 2;
    DrawTraceCapture unterminated;
    DrawColorBarHeader(nullptr, values, flags, palette, &box, nullptr, canvas.port, &bar, &record, 0, &extras);
    ASSERT_EQ(TextPoints(unterminated).size(), 2u);
    EXPECT_EQ(TextPoints(unterminated)[0].second, RowOf(canvas.port, bar.top, 0) + half);

    // No usable level: the automatic legend.
    std::strcpy(record.levelTexts[0], "x");
    std::strcpy(record.levelTexts[1], "1000");
    DrawTraceCapture automatic;
    DrawColorBarHeader(nullptr, values, flags, palette, &box, nullptr, canvas.port, &bar, &record, 0, &extras);
    EXPECT_EQ(TextPoints(automatic).size(), 5u);
    EXPECT_EQ(DrawColorBarHeaderManual(canvas.port, nullptr, &box, palette, &bar, &record, 0, &extras), 0);
}

TEST_F(ColourBar, ManualLevelsOnALogarithmicRamp)
{
    PrimitiveCanvas canvas(220, 320, false);
    // The sign selects the logarithmic scale and the size of the number the kind, so -2 is a
    // manual legend on a logarithmic ramp.
    record.kind = -2;
    record.levelCount = 1;
    std::strcpy(record.levelTexts[0], "10");
    // The manual drawer takes no value table and reads the range from the record, so a direct call
    // needs these set first.
    record.barStart = 1, record.barEnd = 1000;
    longRect box{10, 300, 20, 200};
    canvas.Place(box);
    for (int image : {0, 100}) {
        DrawTraceCapture trace;
        Rect bar{};
        ASSERT_EQ(DrawColorBarHeaderManual(canvas.port, nullptr, &box, palette, &bar, &record, image, &extras), 1);
        const int half = (int)(0.5 * canvas.port->GetStringHeight("A"));
        // Image flag 100: the colour index of 10 on a true logarithmic scale, 85; otherwise
        // the inverse ramp's place of 10.
        const double p = image == 100 ? 85 : (std::log10((10 - 1) / 999.0 * 9 + 1) * 999 + 1 - 1) / 999 * 255;
        EXPECT_EQ(TextPoints(trace)[0].second, RowOf(canvas.port, bar.top, p) + half) << image;
    }
}

TEST_F(ColourBar, HorizontalLabelsSitUnderTheBar)
{
    PrimitiveCanvas canvas(340, 120, false);
    record.orientation = 2;
    longRect box{10, 0, 10, 0};
    // The box is sized from the legend's own measurements, the width before the height because the
    // height call is given the box.
    box.right = box.left + GetColorBarHeaderWidth(&box, nullptr, canvas.port, "T", nullptr, nullptr, &record, &extras);
    box.bottom = box.top + GetColorBarHeaderHeight("T", &box, nullptr, canvas.port, &record, &extras);
    canvas.port->SetFont(record.titleFont);
    canvas.port->SetTextSize(record.titleSize);
    // The bar's 256 plus the width of "2000" in the title font on either side, room for labels
    // that are centred on the bar's ends.
    EXPECT_EQ(box.right - box.left, 2 * canvas.port->GetStringWidth("2000") + 256);
    canvas.Place(box);
    DrawTraceCapture trace;
    Rect bar{};
    DrawColorBarHeader("Title", nullptr, nullptr, palette, &box, nullptr, canvas.port, &bar, &record, 0, &extras);
    // Without a value table the step numbers stand under the bar, inside the box.
    const auto points = TextPoints(trace);
    // The title and 11 step numbers. The loop below starts at 1 to pass over the title, which is
    // not under the bar.
    ASSERT_EQ(points.size(), 12u);
    int barBottom = 0;
    // World y grows upwards, so the rectangle's top, its smaller y, is the bar's lower edge on the
    // canvas.
    canvas.port->GetIntegerCoorY(bar.top, &barBottom);
    for (size_t i = 1; i < points.size(); ++i) {
        EXPECT_GT(points[i].second, barBottom);
        EXPECT_LT(points[i].second, box.bottom);
        EXPECT_LT(points[i].first, box.right);
    }
    EXPECT_TRUE(canvas.Near(bar.left + 1, (bar.top + bar.bottom) / 2 - 1, palette[0], 60) ||
                canvas.Near(bar.left + 1, (bar.top + bar.bottom) / 2, palette[0], 60));
}

TEST_F(ColourBar, ImageAndRectangleBarsAgree)
{
    PrimitiveCanvas rectangles(200, 320, true), image(200, 320, true), quickDraw(200, 320, false);
    longRect box{10, 300, 20, 180};
    Rect bar{};
    rectangles.Place(box);
    image.Place(box);
    quickDraw.Place(box);
    DrawColorBarHeader(nullptr, nullptr, nullptr, palette, &box, nullptr, rectangles.port, &bar, &record, 0, &extras);
    DrawColorBarHeader(nullptr, nullptr, nullptr, palette, &box, nullptr, image.port, &bar, &record, 1, &extras);
    // A QuickDraw port has no image form: it paints the rectangles whatever the flag.
    DrawColorBarHeader(nullptr, nullptr, nullptr, palette, &box, nullptr, quickDraw.port, &bar, &record, 1, &extras);
    // Drawing must be flushed before the surfaces are compared, or pending output would be missing
    // from them.
    rectangles.Flush();
    image.Flush();
    // Compare the bar itself (its edges differ by the half pixel of the image's placement).
    const long differing = CompareSurfaces(GetPortSurface(rectangles.world), GetPortSurface(image.world), 48);
    EXPECT_GE(differing, 0);
    EXPECT_LT(differing, 700);
    for (int j : {2, 100, 250}) {
        // The bar's top is a world position, so its distance from the box's top is measured up
        // from the box's bottom on the canvas. Samples near both ends and the middle catch a
        // reversed or shifted bar.
        EXPECT_TRUE(quickDraw.Near(bar.left + 4, box.bottom - (bar.top - box.top) - j, palette[j], 40)) << j;
        EXPECT_TRUE(image.Near(bar.left + 4, box.bottom - (bar.top - box.top) - j, palette[j], 40)) << j;
    }
}

TEST_F(ColourBar, TitlesAreCopiedWithinTheField)
{
    PrimitiveCanvas canvas(200, 320, false);
    std::string title(300, 'a');
    title.replace(254, 2, "\xC3\xA9");   // a two-byte letter across the field's last byte
    longRect box{10, 300, 20, 180};
    canvas.Place(box);
    DrawColorBarHeader(title.c_str(), nullptr, nullptr, palette, &box, nullptr, canvas.port, nullptr, &record, 0, &extras);
    // The copy stops before the two-byte letter at 254, since keeping its first byte alone would
    // leave invalid UTF-8.
    EXPECT_EQ(std::strlen(record.title), 254u);
}

TEST_F(ColourBar, LengthFactorStretchesTheBarAndIsKeptInItsRange)
{
    PrimitiveCanvas canvas(200, 320, false);
    longRect box{0, 300, 0, 180};
    const long one = GetColorBarHeaderHeight(nullptr, &box, nullptr, canvas.port, &record, &extras);
    record.lengthFactor = 2;
    // The whole height scales, margins included; the 1 allows for truncation to whole pixels.
    EXPECT_NEAR(GetColorBarHeaderHeight(nullptr, &box, nullptr, canvas.port, &record, &extras), 2 * one, 1);
    record.lengthFactor = 0;
    // A factor of 0 is raised to 0.2, so the bar never shrinks to nothing, and one that is not a
    // number counts as 1.
    EXPECT_NEAR(GetColorBarHeaderHeight(nullptr, &box, nullptr, canvas.port, &record, &extras), 0.2 * one, 1);
    record.lengthFactor = std::nan("");
    EXPECT_EQ(GetColorBarHeaderHeight(nullptr, &box, nullptr, canvas.port, &record, &extras), one);
    record.lengthFactor = 0;
    canvas.Place(box);
    // Draws with the raised factor and no rectangle to fill, which the drawer must accept.
    DrawColorBarHeader(nullptr, nullptr, nullptr, palette, &box, nullptr, canvas.port, nullptr, &record, 0, &extras);
}

TEST(RangeColours, IndexesCountsAndTheSymmetricTable)
{
    struct Index {
        long i, n;
        int index;
    };
    // The results are the middles of n equal parts of 256, rounded: 0.5 * 25.6 = 12.8 gives 13 and
    // 3.5 * 64 gives 224. One range or none gives 0, and with 300 ranges the item number wraps,
    // 300 - 256 = 44.
    for (Index c : {Index{0, 10, 13}, {9, 10, 243}, {5, 1, 0}, {5, 0, 0}, {300, 300, 44}, {3, 4, 224}, {0, 2, 64}})
        EXPECT_EQ(RecodeIndexForRangeColors(c.i, c.n), c.index) << c.i << " of " << c.n;
    EXPECT_EQ(RecodeFractionalIndexForRangeColorsBase(1.0, 4), 224);
    // 0.3 * 4 = 1.2 falls in range 1. A fraction of 1 or more stays in the last range, while a
    // negative one or NaN gives index 0 and not the first range's middle, 32.
    EXPECT_EQ(RecodeFractionalIndexForRangeColorsBase(0.3, 4), RecodeIndexForRangeColors(1, 4));
    EXPECT_EQ(RecodeFractionalIndexForRangeColorsBase(-0.1, 4), 0);
    EXPECT_EQ(RecodeFractionalIndexForRangeColorsBase(std::nan(""), 4), 0);
    EXPECT_EQ(RecodeFractionalIndexForRangeColorsBase(1e300, 4), 224);

    struct Ranges {
        double start, step, end;
        int n;
    };
    // A started range counts whole, so 35 / 10 gives 4 and 40.5 / 10 gives 5. An end below the
    // start or a step of zero or less gives 0, and so does a count of 100, while 99 is still
    // accepted.
    for (Ranges r : {Ranges{0, 10, 100, 10}, {100, 10, 0, 0}, {0, 0, 1, 0}, {0, 10, 35, 4}, {0, 10, 40, 4}, {0, 10, 40.5, 5},
                     {0, 1, 100, 0}, {0, 1, 99, 99}, {0, -1, 5, 0}})
        EXPECT_EQ(GetNumRanges(r.start, r.step, r.end), r.n) << r.start << " " << r.step << " " << r.end;

    RGBColor table[256];
    const RGBColor blue{0, 0, 65535}, red{65535, 0, 0};
    MakeColorTableSymmetricFromTheseColors(table, &blue, &red);
    // The table has an even number of entries, so the white middle takes two of them and the
    // halves mirror each other.
    for (int e : {127, 128}) {
        EXPECT_EQ(table[e].red, 65535) << e;
        EXPECT_EQ(table[e].green, 65535) << e;
        EXPECT_EQ(table[e].blue, 65535) << e;
    }
    EXPECT_NEAR(table[0].blue, 65535, 2);
    EXPECT_NEAR(table[0].red, 0, 2);
    EXPECT_NEAR(table[255].red, 65535, 2);
    EXPECT_NEAR(table[255].blue, 0, 2);
    EXPECT_GT(table[64].red, table[0].red) << "lighter towards the middle";
}

TEST(LegendValueRanges, ColourAndBubbleLegends)
{
    ViewerColorLegendProperty record;
    InitViewerColorLegendProperty(&record);
    ViewerColorLegendPropertyExtrasForVersion2 extras;
    InitViewerColorLegendPropertyExtrasForVersion2(&extras);
    double lo = 0, hi = 0;
    // The log flag starts at -1, a value the function does not give, so a 0 afterwards shows it
    // was written.
    int kind = 0, log = -1;
    EXPECT_EQ(GetMinMaxAndLegendTypeOfViewerColorLegendProperty(&record, &extras, &lo, &hi, &kind, &log), 0);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(log, 0);
    EXPECT_EQ(lo, UNSET_MINIMUM);
    record.kind = -2;
    record.levelCount = 3;
    // The third text is unreadable and passed over. The range of 0 to 1 comes from the first two
    // texts as the fresh record holds them.
    std::strcpy(record.levelTexts[2], "nothing");
    EXPECT_EQ(GetMinMaxAndLegendTypeOfViewerColorLegendProperty(&record, &extras, &lo, &hi, &kind, &log), 1);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(log, 1);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 1);
    record.kind = 3;
    // For kind 3 the range is taken from the extras, and the level texts still in the record play
    // no part.
    extras.rangeMinimum = -5, extras.rangeMaximum = 5;
    EXPECT_EQ(GetMinMaxAndLegendTypeOfViewerColorLegendProperty(&record, &extras, &lo, &hi, &kind, &log), 1);
    EXPECT_EQ(lo, -5);
    EXPECT_EQ(hi, 5);
    // An automatic legend has no range of its own, so the result is 0, but the kind and the
    // logarithmic flag are still reported.
    record.kind = -1;
    EXPECT_EQ(GetMinMaxAndLegendTypeOfViewerColorLegendProperty(&record, &extras, &lo, &hi, &kind, &log), 0);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(log, 1);

    ViewerBubbleLegendProperty bubble;
    InitViewerBubbleLegendProperty(&bubble);
    bubble.manualCount = 99;   // read as 10
    // Slot 9 is the last, so a maximum of 40 shows that all ten texts are read. The bubble legend
    // gives this range even though its kind is 1, unlike the colour legend.
    std::strcpy(bubble.manualTexts[9], "40");
    EXPECT_EQ(GetMinMaxAndLegendTypeOfViewerBubbleLegendProperty(&bubble, &lo, &hi, &kind), 1);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 40);
}

} // namespace
