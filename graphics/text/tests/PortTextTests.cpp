// The port's text: state setters, measuring with tokens removed, drawing one string in
// QuickDraw and Quartz mode, rotated text, text in contexts made either way up or scaled,
// and the style-run drawing with its placements.
#include "foundation/globals/GlobalFlags.h"
#include "foundation/log/ErrorLog.h"
#include "graphics/port/GraphicsPort.h"
#include "graphics/port/tests/PortDrawingFixture.h"
#include "graphics/text/FontDescription.h"
#include "platform/draw/Fonts.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string PascalName(const GraphicsPort& port) {
    const unsigned char* n = port.GetFontName();
    return std::string(reinterpret_cast<const char*>(n + 1), n[0]);
}

TEST(PortTextState, SettersAndModes) {
    PortDrawing d(100, 100, false);
    GraphicsPort& port = *d.port;
    port.SetPortMagnification(0.05);
    port.SetTextSize(9);
    EXPECT_EQ(port.GetTextSize(), 1);
    port.SetPortMagnification(2);
    port.SetTextSize(9);
    EXPECT_EQ(port.GetTextSize(), 18);
    EXPECT_EQ(port.SetTextSizeToSubscriptSize(), 18);
    EXPECT_EQ(port.GetTextSize(), 14);

    port.SetFont("Times");
    short times = port.GetFontFamilyNumber();
    EXPECT_GT(times, 1);
    port.SetFont("No Such Family");
    EXPECT_EQ(port.GetFontFamilyNumber(), times);
    EXPECT_EQ(PascalName(port), "No Such Family");
    port.SetFont((short)times);
    EXPECT_EQ(PascalName(port), "Times");
    port.SetFont((short)30000);
    EXPECT_EQ(port.GetFontFamilyNumber(), 0);

    BxFontDescription description("Courier", kBXBold, 10, nullptr);
    port.SetFont(&description);
    EXPECT_EQ(PascalName(port), "Courier");
    EXPECT_EQ(port.GetFontStyle(), kBXBold);
    EXPECT_EQ(port.GetTextSize(), 20);

    EXPECT_EQ(port.GetPortATSUMode(), 0);
    PortDrawing q(50, 50, true);
    q.port->SetPortATSUMode(0);
    EXPECT_EQ(q.port->GetPortATSUMode(), 1);
}

// Measures in both modes: a token measures as its text, null texts, the Greek factor.
TEST(PortTextMeasure, TokensAreMeasuredAsTheirText) {
    for (bool quartz : {false, true}) {
        PortDrawing d(200, 100, quartz);
        GraphicsPort& port = *d.port;
        port.SetFont("Helvetica");
        port.SetTextSize(12);
        int word = port.GetStringWidth("bold");
        EXPECT_GT(word, 10) << quartz;
        EXPECT_EQ(port.GetStringWidth("!Bbold;"), word) << quartz;
        EXPECT_EQ(port.GetStringWidth("a\xC2\xB6" "b"), port.GetStringWidth("a b")) << quartz;
        EXPECT_EQ(port.GetStringWidth(nullptr), 0);
        EXPECT_EQ(port.GetStringWidth(""), 0);
        EXPECT_EQ(port.GetStringHeight(nullptr), port.GetStringHeight("A")) << quartz;
        EXPECT_GT(port.GetStringAscent(nullptr), 5) << quartz;
        EXPECT_GT(port.GetStringDescent("g"), 0) << quartz;
        EXPECT_EQ(port.GetStringHeight(""), 0);
        EXPECT_EQ(port.GetStringWidth2("!Bbold;"), word);
        Rect r{1, 2, 3, 4};
        EXPECT_EQ(port.GetStringWidthAndHeight("bold", &r), quartz ? 1 : 0);
        if (!quartz) EXPECT_EQ(r.left, 2);
        // Labels far longer than any fixed buffer are measured whole.
        std::string longLabel(5000, 'x');
        EXPECT_GT(port.GetStringWidth(longLabel.c_str()), 1000 * word / 4) << quartz;
    }
}

// Measures kept from one text to the next answer as fresh ones, for texts, faces, sizes and
// fonts that differ in one thing at a time (and for fonts named at length and long texts,
// which are not kept); a measure that fails is logged each time it is asked for.
TEST(PortTextMeasure, KeptMeasuresAnswerAsFreshOnes) {
    struct Case {
        const char* font;
        BXFontStyle style;
        int size;
        const char* text;
    };
    const std::string longText(60, 'w');
    const Case cases[] = {
        {"Helvetica", kBXPlain, 12, "A"},          {"Helvetica", kBXPlain, 24, "A"},
        {"Helvetica", kBXBold, 12, "A"},           {"Times", kBXPlain, 12, "A"},
        {"No Such Family", kBXPlain, 12, "A"},     {"Helvetica", kBXPlain, 12, "Sandstone"},
        {"Helvetica", kBXBold, 12, "Sandstone"}, {"Courier", kBXPlain, 9, "2000"},
        {"Courier", kBXPlain, 9, "2001"},          {"A family named at some length, past 32", kBXPlain, 12, "A"},
        {"Helvetica", kBXPlain, 12, longText.c_str()},
    };
    struct Measures {
        int width, ascent, descent, imaged;
        Rect image;
        bool operator==(const Measures& o) const {
            return width == o.width && ascent == o.ascent && descent == o.descent && imaged == o.imaged && image.top == o.image.top &&
                   image.left == o.image.left && image.bottom == o.image.bottom && image.right == o.image.right;
        }
    };
    PortDrawing d(200, 100, true);
    GraphicsPort& port = *d.port;
    auto measure = [&](const Case& c) {
        port.SetFont(c.font);
        port.SetFontStyle(c.style);
        port.SetTextSize(c.size);
        Measures m{port.GetStringWidth(c.text), port.GetStringAscent(c.text), port.GetStringDescent(c.text), 0, Rect{}};
        m.imaged = port.GetStringWidthAndHeight(c.text, &m.image);
        return m;
    };
    SetFontDescriptionCacheEnabled(false);
    std::vector<Measures> fresh;
    for (const Case& c : cases) fresh.push_back(measure(c));
    SetFontDescriptionCacheEnabled(true);
    for (int round = 0; round < 2; ++round)
        for (size_t i = 0; i < std::size(cases); ++i) EXPECT_TRUE(measure(cases[i]) == fresh[i]) << "case " << i << " round " << round;
    EXPECT_NE(fresh[0].width, fresh[1].width);
    EXPECT_NE(fresh[5].width, fresh[6].width);

    auto failures = [] {
        std::ifstream in(GetErrorLogFilePath());
        std::stringstream all;
        all << in.rdbuf();
        const std::string log = all.str();
        size_t n = 0;
        for (size_t at = log.find("ATSUSetAttributes failed"); at != std::string::npos; at = log.find("ATSUSetAttributes failed", at + 1))
            ++n;
        return n;
    };
    port.SetFont("Helvetica");
    port.SetTextSize(5000);  // larger than text is laid out at
    const size_t before = failures();
    const int ascent = port.GetStringAscent("A");
    EXPECT_EQ(port.GetStringAscent("A"), ascent);
    EXPECT_EQ(failures(), before + 2);
}

TEST(PortTextDraw, QuickDrawAndUnicodePathsAndTheLastWidth) {
    TraceRecorder trace;
    PortDrawing d(200, 100, false);
    GraphicsPort& port = *d.port;
    d.MakeCurrent();
    port.SetFont("Helvetica");
    port.SetTextSize(14);
    port.MoveTo(10, 50);
    port.DrawCharStrOutPut("Plain");
    EXPECT_EQ(trace.Count("DrawString"), 1);
    EXPECT_EQ(trace.Count("ATSUDrawText"), 0);
    int width = port.GetWidthOfLastDrawnString();
    EXPECT_GT(width, 20);
    EXPECT_TRUE(d.Inked(12 + width / 4, 45) || d.Inked(14, 44) || d.Inked(20, 42));

    port.DrawCharStrOutPut("");
    port.DrawCharStrOutPut(nullptr);
    EXPECT_EQ(port.GetWidthOfLastDrawnString(), width);
    EXPECT_EQ(trace.Count("DrawString"), 1);

    // The smallest rotation is a rotation: the text goes through the layout.
    port.SetTextRotationAngle(0.00001);
    port.DrawCharStrOutPut("Plain");
    EXPECT_EQ(trace.Count("ATSUDrawText"), 1);
    port.SetTextRotationAngle(0);
    port.SetPortATSUMode(1);
    port.DrawCharStrOutPut("Plain");
    EXPECT_EQ(trace.Count("ATSUDrawText"), 2);
}

TEST(PortTextDraw, QuartzBaselineAndRotation) {
    TraceRecorder trace;
    PortDrawing d(300, 200, true);
    GraphicsPort& port = *d.port;
    port.SetTextSize(20);
    port.MoveTo(20, 150);
    port.DrawCharStrOutPut("Tx");
    const DrawTraceRecord* r = trace.Last("ATSUDrawText");
    ASSERT_NE(r, nullptr);
    // Drawn in a y-up space whose origin is the context's bottom edge: the baseline 50
    // units above it.
    EXPECT_EQ(r->arguments[0], 20);
    EXPECT_EQ(r->arguments[1], 50);
    EXPECT_TRUE(d.Inked(24, 140) || d.Inked(25, 143) || d.Inked(23, 145));
    EXPECT_FALSE(d.Inked(24, 170));
    port.SetTextRotationAngle(45.9);
    port.DrawCharStrOutPut("Tx");
    EXPECT_EQ(trace.Last("ATSUDrawText")->arguments[2], 45);
    // The glyph of a symbol font identifier leaves the last width alone.
    int before = port.GetWidthOfLastDrawnString();
    port.DrawCharStrSymbol("\xE2\x97\x8F", (unsigned long)FontNumberForFamilyName("DejaVu Sans"));
    EXPECT_EQ(port.GetWidthOfLastDrawnString(), before);
    EXPECT_EQ(trace.Count("ATSUDrawText"), 3);
}

TEST(PortTextDraw, RotatedTextInAPictureIsAnImage) {
    PortDrawing d(200, 200, false);
    GraphicsPort& port = *d.port;
    d.MakeCurrent();
    port.SetTextSize(24);
    Rect frame{0, 0, 200, 200};
    PicHandle picture = OpenPicture(&frame);
    ASSERT_NE(picture, nullptr);
    port.MoveTo(60, 150);
    port.SetTextRotationAngle(90);
    port.DrawCharStrOutPut("HHHH");
    ClosePicture();
    // Replayed on white: the text stands upright from the pen, left of it by its descent.
    RGBColor white{65535, 65535, 65535};
    RGBForeColor(&white);
    PaintRect(&frame);
    DrawPicture(picture, &frame);
    KillPicture(picture);
    int inked = 0;
    for (int v = 60; v < 150; v += 2)
        for (int h = 30; h < 62; ++h) inked += d.Inked(h, v);
    EXPECT_GT(inked, 50);
    int outside = 0;
    for (int v = 0; v < 200; v += 3) outside += d.Inked(150, v);
    EXPECT_EQ(outside, 0);

    // A label whose turned image would pass four million pixels is left out of the picture.
    PaintRect(&frame);
    picture = OpenPicture(&frame);
    ASSERT_NE(picture, nullptr);
    port.MoveTo(100, 100);
    port.SetTextRotationAngle(45);
    port.DrawCharStrOutPut(std::string(400, 'H').c_str());
    ClosePicture();
    RGBForeColor(&white);
    PaintRect(&frame);
    DrawPicture(picture, &frame);
    KillPicture(picture);
    int anywhere = 0;
    for (int v = 0; v < 200; v += 4)
        for (int h = 0; h < 200; h += 4) anywhere += d.Inked(h, v);
    EXPECT_EQ(anywhere, 0);
}

// A picture clipped to a rectangle keeps of a rotated label only the part inside it, and
// makes the label's image of that part alone: replayed under the clip, every pixel is the
// one the whole image recorded without a clip gives, for parts at the image's edges and
// inside it, and for a clip the label misses; a masked label (whose image is made whole)
// too.
TEST(PortTextDraw, RotatedTextInAClippedPictureHasTheWholeImagesPixels) {
    struct Case {
        double angle;
        std::string text;
        short penH, penV;
        Rect clip;
        int mask;
    };
    const std::vector<Case> cases = {
        {34.3, "Rotated label Wq", 40, 100, {20, 10, 90, 150}, 0},
        {34.3, std::string(150, 'W'), 30, 110, {0, 0, 120, 160}, 0},
        {91, "A label turned past upright", 80, 110, {30, 60, 70, 100}, 0},
        {271, "Down the page, masked", 70, 10, {15, 40, 100, 90}, 1},
        {33.3, "Masked and cut at both ends of the clip", 5, 115, {50, 20, 80, 140}, 1},
        {1, "Beyond the clip", 10, 20, {90, 100, 120, 160}, 0},
    };
    const int w = 160, h = 120;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " at " + std::to_string(c.angle));
        // The same label into a picture without a clip and into one clipped to the rectangle.
        auto record = [&](PortDrawing& d, bool clipped) {
            d.MakeCurrent();
            d.port->SetTextSize(14);
            d.port->SetUseRegionMaskWhenPlacingRotatedTextInPict(c.mask);
            Rect frame{0, 0, h, w};
            if (clipped) ClipRect(&c.clip);
            PicHandle picture = OpenPicture(&frame);
            EXPECT_NE(picture, nullptr);
            d.port->MoveTo(c.penH, c.penV);
            d.port->SetTextRotationAngle(c.angle);
            d.port->DrawCharStrOutPut(c.text.c_str());
            ClosePicture();
            // Replayed on white under the clip.
            ClipRect(&c.clip);
            RGBColor white{65535, 65535, 65535};
            RGBForeColor(&white);
            PaintRect(&frame);
            DrawPicture(picture, &frame);
            KillPicture(picture);
        };
        PortDrawing whole(w, h, false), part(w, h, false);
        record(whole, false);
        record(part, true);
        int differing = 0, inked = 0;
        for (int v = 0; v < h; ++v)
            for (int x = 0; x < w; ++x) {
                const RGBColor a = whole.Colour(x, v), b = part.Colour(x, v);
                differing += a.red != b.red || a.green != b.green || a.blue != b.blue;
                inked += whole.Inked(x, v);
            }
        EXPECT_EQ(differing, 0);
        // The label reaches the clip in all but the last case.
        if (c.angle != 1) EXPECT_GT(inked, 10);
        else EXPECT_EQ(inked, 0);
    }
}

TEST(PortTextGeometry, RotatedBoxAndOrigin) {
    GraphicsPort port(longRect{0, 100, 0, 100});
    long ox = 0, oy = 4;
    longRect box;
    port.GetSizeOfRectAndStringOrigo(50, 20, &ox, &oy, &box);
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.right, 50);
    EXPECT_EQ(box.bottom, 20);
    EXPECT_EQ(oy, 4);
    port.SetTextRotationAngle(90);
    ox = 0;
    oy = 4;
    port.GetSizeOfRectAndStringOrigo(50, 20, &ox, &oy, &box);
    // Turned a quarter: the box is as wide as the text was high, plus the margins.
    EXPECT_EQ(box.right - box.left, 16 + 8);
    EXPECT_EQ(box.bottom - box.top, 50 + 8);

    TextBoxStructure t{};
    port.SetTextRotationAngle(-90);
    port.MoveTo(10, 20);
    port.GetCoordinatesOfTextBoxAtCurrentTextLocation(30, 8, &t);
    EXPECT_EQ(t.cornerX[0], t.cornerX[1]);
    EXPECT_EQ(t.cornerX[2], t.cornerX[3]);
    port.SetTextRotationAngle(0);
    port.GetCoordinatesOfTextBoxAtCurrentTextLocation(30, 8, &t);
    EXPECT_EQ(t.cornerX[1], 40);
    EXPECT_EQ(t.cornerY[2], 12);
}

// ---------------------------------------------------------------------------------------
// Style runs

struct RunCase {
    const char* label;
    std::vector<const char*> runs;  // the texts drawn, in order (tokens not interpreted)
    bool advances = true;           // labels that are not split leave the pen where it was
};

TEST(StyleRuns, LabelsAreDrawnRunByRun) {
    const RunCase cases[] = {
        {"plain text", {"plain text"}, false},
        {"!B;", {"!B;"}, false},             // 3 bytes: as written
        {"ab!B;", {"ab!B;"}},                // escape in the last three bytes
        {"Hi! there", {"Hi! there"}},        // escape before a blank
        {"!Babc", {"!Babc"}},                // no end character
        {"x!Py;z", {"x", "y", "z"}},
        {"!Bbold;", {"bold"}},
        {"!Ia;!Bb;", {"a", "b"}},
        {"H!s2;O", {"H", "2", "O"}},
        {"a\xC2\xB6" "b!gp;", {"a b", "p"}},
        {"!Ga!Bb;c;", {"a!Bb", "c;"}},       // tokens do not nest
    };
    for (const RunCase& c : cases) {
        TraceRecorder trace;
        PortDrawing d(400, 100, true);
        GraphicsPort& port = *d.port;
        port.SetFont("Helvetica");
        port.SetTextSize(12);
        port.MoveTo(10, 50);
        port.DrawCharStr(c.label);
        EXPECT_EQ(trace.Count("ATSUDrawText"), (int)c.runs.size()) << c.label;
        int h, v;
        port.GetCurrentIntegerDeviceCoordinates(&h, &v);
        EXPECT_EQ(v, 50) << c.label;
        if (c.advances)
            EXPECT_GT(h, 10) << c.label;
        else
            EXPECT_EQ(h, 10) << c.label;
        EXPECT_EQ(port.GetFontStyle(), kBXPlain) << c.label;
        EXPECT_EQ(port.GetTextSize(), 12) << c.label;
        EXPECT_EQ(PascalName(port), "Helvetica") << c.label;
        EXPECT_EQ(port.IsGreekRunActive(), 0);
    }
}

TEST(StyleRuns, SubscriptsSitLowerAndThePenAdvancesByTheRuns) {
    TraceRecorder trace;
    PortDrawing d(400, 100, true);
    GraphicsPort& port = *d.port;
    port.SetTextSize(20);
    port.MoveTo(10, 50);
    port.DrawCharStr("H!s2;O");
    ASSERT_EQ(trace.Count("ATSUDrawText"), 3);
    std::vector<const DrawTraceRecord*> draws;
    for (const DrawTraceRecord& r : TraceRecorder::Records())
        if (std::string(r.operation) == "ATSUDrawText") draws.push_back(&r);
    // y grows upward in the trace: the subscript is below the baseline, the O back on it.
    EXPECT_LT(draws[1]->arguments[1], draws[0]->arguments[1]);
    EXPECT_EQ(draws[2]->arguments[1], draws[0]->arguments[1]);
    EXPECT_GT(draws[1]->arguments[0], draws[0]->arguments[0]);
    int h, v;
    port.GetCurrentIntegerDeviceCoordinates(&h, &v);
    int hWidth = port.GetStringWidth("H"), oWidth = port.GetStringWidth("O");
    int kept = port.SetTextSizeToSubscriptSize();
    int twoWidth = port.GetStringWidth("2");
    port.SetTextSizeUnscaled(kept);
    EXPECT_EQ(h, 10 + hWidth + twoWidth + oWidth);

    // At 90 degrees the subscript moves right, and the pen climbs the screen.
    trace.Records().clear();
    port.MoveTo(200, 90);
    port.DrawCharStrAngle("H!s2;", 90);
    ASSERT_EQ(trace.Count("ATSUDrawText"), 2);
    EXPECT_GT(TraceRecorder::Records().back().arguments[0], 200);
    EXPECT_EQ(port.GetTextRotationAngle(), 0);
}

TEST(StyleRuns, QuickDrawRunsAdvanceByTheirWidths) {
    TraceRecorder trace;
    PortDrawing d(400, 100, false);
    GraphicsPort& port = *d.port;
    d.MakeCurrent();
    port.SetTextSize(20);
    port.MoveTo(10, 50);
    port.DrawCharStr("H!s2;O");
    EXPECT_EQ(trace.Count("DrawString"), 3);
    EXPECT_EQ(trace.Count("ATSUDrawText"), 0);
    int h, v;
    port.GetCurrentIntegerDeviceCoordinates(&h, &v);
    int expected = 10 + port.GetStringWidth("H") + port.GetStringWidth("O");
    int kept = port.SetTextSizeToSubscriptSize();
    expected += port.GetStringWidth("2");
    port.SetTextSizeUnscaled(kept);
    EXPECT_EQ(h, expected);
    EXPECT_EQ(v, 50);
    // The subscript was drawn below the baseline.
    std::vector<double> ys;
    for (const DrawTraceRecord& r : TraceRecorder::Records())
        if (std::string(r.operation) == "DrawString") ys.push_back(r.arguments[1]);
    ASSERT_EQ(ys.size(), 3u);
    EXPECT_GT(ys[1], ys[0]);
    EXPECT_EQ(ys[2], ys[0]);
}

TEST(StyleRuns, LongLabelsAreDrawnWhole) {
    TraceRecorder trace;
    PortDrawing d(100, 50, true);
    GraphicsPort& port = *d.port;
    std::string label;
    while (label.size() < 10000) label += "ab!Bcd;";
    port.MoveTo(0, 30);
    port.DrawCharStr(label.c_str());
    EXPECT_EQ(trace.Count("ATSUDrawText"), (int)(label.size() / 7) * 2);
}

TEST(StyleRuns, PlacedText) {
    TraceRecorder trace;
    PortDrawing d(400, 400, true);
    GraphicsPort& port = *d.port;
    port.SetTextSize(12);
    const int w = port.GetStringWidth("Label"), wA = port.GetStringWidth("A");
    port.MoveTo(100, 100);
    EXPECT_EQ(port.DrawCharStrAngleCenterReturnSW("Label", 0, 1.0), w + wA);
    const DrawTraceRecord* r = trace.Last("ATSUDrawText");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->arguments[0], 100 + wA);
    port.MoveTo(200, 100);
    EXPECT_EQ(port.DrawCharStrAngleCenterEndAtPosReturnSW("Label", 0, 0), w);
    EXPECT_EQ(trace.Last("ATSUDrawText")->arguments[0], 200 - w);
    EXPECT_EQ(port.DrawCharStrAngleCenterReturnSW("", 0, 1), 0);

    // Two lines upward at 90 degrees: side by side, the second to the right.
    trace.Records().clear();
    port.World(0, 0, 400, 400);
    port.DrawPotentiallyCRSeparatedStringsAt90DegreesAtPosition(200, 200, "first\xC2\xB6second", 0);
    ASSERT_EQ(trace.Count("ATSUDrawText"), 2);
    const auto& all = TraceRecorder::Records();
    std::vector<double> xs;
    for (const auto& rec : all)
        if (std::string(rec.operation) == "ATSUDrawText") {
            xs.push_back(rec.arguments[0]);
            EXPECT_EQ(rec.arguments[2], 90);
        }
    EXPECT_GT(xs[1], xs[0]);
    EXPECT_NEAR((xs[0] + xs[1]) / 2, 200, 12);
    EXPECT_EQ(port.GetTextRotationAngle(), 0);

    // Shadows: transparency above 100 is invisible, below 0 opaque.
    for (double transparency : {150.0, -10.0}) {
        trace.Records().clear();
        RGBColor grey{30000, 30000, 30000};
        port.MoveTo(50, 300);
        port.DrawCharStrWithShadow("Shadow", 7, &grey, transparency);
        const DrawTraceRecord* fill = trace.Last("fill");
        ASSERT_NE(fill, nullptr);
        EXPECT_EQ(fill->fillColor[3], transparency > 100 ? 0.0 : 1.0);
        int h, v;
        port.GetCurrentIntegerDeviceCoordinates(&h, &v);
        EXPECT_EQ(v, 300);
    }
}

// The ink box of what differs from white in an RGB24 image; empty (right <= left) for none.
Rect InkBoxOfImage(cairo_surface_t* s) {
    cairo_surface_flush(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    Rect box{32767, 32767, -1, -1};
    for (int v = 0; v < h; v++)
        for (int x = 0; x < w; x++) {
            if ((reinterpret_cast<const uint32_t*>(data + v * stride)[x] & 0xFFFFFF) == 0xFFFFFF) continue;
            box.top = std::min<int16_t>(box.top, v);
            box.left = std::min<int16_t>(box.left, x);
            box.bottom = std::max<int16_t>(box.bottom, v + 1);
            box.right = std::max<int16_t>(box.right, x + 1);
        }
    return box;
}

// A tick label and a title turned a quarter anticlockwise, drawn by a port into a context
// over a white image `scale` times the port's size. The context is made y-up and turned
// back (as the screen and the print sessions hand it over), or made y-down (as the print
// fuzz targets and benchmarks make theirs); either way the port's pixels are scaled.
cairo_surface_t* LabelsThroughAContext(bool madeYUp, int scale, bool rotated) {
    const int w = 200, h = 120;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w * scale, h * scale);
    cairo_t* cr = cairo_create(image);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    CGContextRef context = CGContextCreateForCairo(cr, h * scale, madeYUp);
    if (madeYUp) {
        CGContextTranslateCTM(context, 0, h * scale);
        CGContextScaleCTM(context, scale, -scale);
    } else {
        CGContextScaleCTM(context, scale, scale);
    }
    GraphicsPort port(longRect{0, h, 0, w});
    port.SetPortATSUMode(1);
    longRect r{0, h, 0, w};
    port.ProvideCGContextForScreenDrawingOnlyForReference(context, &r);
    port.SetTextSize(14);
    if (rotated) {
        port.SetTextRotationAngle(90);
        port.MoveTo(100, 110);
        port.DrawCharStrOutPut("Title");
    } else {
        port.MoveTo(20, 60);
        port.DrawCharStrOutPut("Tick 10");
    }
    port.FlushPort();
    longRect none{0, 0, 0, 0};
    port.ProvideCGContextForScreenDrawingOnlyForReference(nullptr, &none);
    CGContextRelease(context);
    cairo_destroy(cr);
    return image;
}

TEST(PortTextDraw, TextLandsAtItsPenWhicheverWayTheContextWasMadeAndAtAnyScale) {
    for (bool rotated : {false, true}) {
        SCOPED_TRACE(rotated ? "title turned a quarter" : "tick label");
        cairo_surface_t* up = LabelsThroughAContext(true, 1, rotated);
        cairo_surface_t* down = LabelsThroughAContext(false, 1, rotated);
        cairo_surface_t* upTwice = LabelsThroughAContext(true, 2, rotated);
        cairo_surface_t* downTwice = LabelsThroughAContext(false, 2, rotated);
        const Rect a = InkBoxOfImage(up), b = InkBoxOfImage(down), c = InkBoxOfImage(upTwice), d = InkBoxOfImage(downTwice);
        ASSERT_GT(a.right, a.left);
        // On the pen's baseline, reading left to right or upward from the pen.
        if (rotated) {
            EXPECT_GT(a.bottom - a.top, 2 * (a.right - a.left));
            EXPECT_NEAR(a.bottom, 110, 3);
            EXPECT_LE(a.right, 101);
            EXPECT_GE(a.left, 84);
        } else {
            EXPECT_GT(a.right - a.left, 2 * (a.bottom - a.top));
            EXPECT_NEAR(a.left, 20, 3);
            EXPECT_LE(a.bottom, 64);
            EXPECT_GE(a.top, 44);
        }
        EXPECT_EQ(a.top, b.top);
        EXPECT_EQ(a.left, b.left);
        EXPECT_EQ(a.bottom, b.bottom);
        EXPECT_EQ(a.right, b.right);
        for (const Rect& twice : {c, d}) {
            EXPECT_NEAR(twice.top, 2 * a.top, 3);
            EXPECT_NEAR(twice.left, 2 * a.left, 3);
            EXPECT_NEAR(twice.bottom, 2 * a.bottom, 3);
            EXPECT_NEAR(twice.right, 2 * a.right, 3);
        }
        for (cairo_surface_t* s : {up, down, upTwice, downTwice}) cairo_surface_destroy(s);
    }
}

}  // namespace
