// Bubble legends: the manual values (read without blanks, drawn as typed, kept up to ten
// spans above the range), the fall-back to the automatic legend, titles, and bubbles that
// are neither filled nor outlined.
#include "graphics/primitives/glyphs/PieGlyphs.h"
#include "graphics/primitives/legends/BubbleLegends.h"
#include "graphics/primitives/shared/tests/PrimitiveCanvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

class BubbleLegend : public PrimitiveTest {
protected:
    void SetUp() override
    {
        PrimitiveTest::SetUp();
        InitViewerBubbleLegendProperty(&record);
        record.kind = 2;
        std::strcpy(record.title, "Size");
        record.dataMinimum = 0, record.dataMaximum = 10;
        canvas = std::make_unique<PrimitiveCanvas>(400, 400, false);
        canvas->port->World(0, 0, 400, 400);
    }
    // Draws the legend at (10, 10); the number of texts drawn (labels and title).
    size_t Draw(longRect* box)
    {
        *box = longRect{10, 0, 10, 0};
        DrawTraceCapture trace;
        DrawBubbleHeaderNew2_0(record.title, 3, 20, 12, "0", "10", "5", box, nullptr, canvas->port, &record, record.dataMinimum,
                               record.dataMaximum, 100, 20, 1);
        size_t texts = 0;
        for (const auto& e : trace.Entries()) texts += e.operation == "ATSUDrawText" || e.operation == "DrawString";
        return texts;
    }
    int Width(const char* text, bool title)
    {
        GraphicsPort* port = canvas->port;
        port->SetFont(title ? record.titleFont : record.labelFont);
        port->SetTextSize(title ? record.titleSize : record.labelSize);
        port->SetFontStyle(kBXPlain);
        return port->GetStringWidth(text);
    }
    ViewerBubbleLegendProperty record;
    std::unique_ptr<PrimitiveCanvas> canvas;
};

TEST_F(BubbleLegend, FreshRecordInManualMode)
{
    longRect box;
    EXPECT_EQ(Draw(&box), 3u) << "bubbles for 1 and 0, and the title";
    record.dataMinimum = 0.5;
    EXPECT_EQ(Draw(&box), 2u) << "0 lies below the data minimum";
}

TEST_F(BubbleLegend, TypedValuesAreReadWithoutBlanksAndDrawnAsTyped)
{
    record.dataMaximum = 2000;
    record.manualCount = 1;
    std::strcpy(record.manualTexts[0], " 1 000");
    longRect box;
    ASSERT_EQ(Draw(&box), 2u);
    // One bubble of the chart's radius for 1000: the box holds it and the text as typed.
    const long r = GetRadiusOfCircleMeasureX(1000, 0, 2000, 100, 20, 1, canvas->port);
    const double gap = std::trunc(20 * 0.4);
    EXPECT_EQ(box.right, (long)(10 + 2 * (r + r) + 3 * gap + std::trunc(Width(" 1 000", false) * 1.1)));
}

TEST_F(BubbleLegend, ValuesUpToTenSpansAboveTheRangeAreKept)
{
    record.manualCount = 4;
    std::strcpy(record.manualTexts[0], "110");
    std::strcpy(record.manualTexts[1], "110.001");
    std::strcpy(record.manualTexts[2], "-0.001");
    std::strcpy(record.manualTexts[3], "0");
    longRect box;
    EXPECT_EQ(Draw(&box), 3u) << "110 and 0, and the title";
}

TEST_F(BubbleLegend, NoUsableValueDrawsTheAutomaticLegend)
{
    for (int i = 0; i < 10; ++i) std::strcpy(record.manualTexts[i], i % 2 ? "" : "ten");
    record.manualCount = 10;
    longRect manual{10, 0, 10, 0};
    EXPECT_EQ(DrawBubbleHeaderManualNew_2_0(canvas->port, nullptr, &manual, 20, &record, 0, 10, 100, 20, 1), 0);
    EXPECT_EQ(manual.right, 110);
    EXPECT_EQ(manual.bottom, 110);
    longRect box;
    EXPECT_EQ(Draw(&box), 4u) << "three labels and the title";
    record.kind = 1;
    longRect automatic;
    Draw(&automatic);
    EXPECT_EQ(box.right, automatic.right);
    EXPECT_EQ(box.bottom, automatic.bottom);
}

TEST_F(BubbleLegend, TitlesWidenAndPlaceTheBoxes)
{
    record.kind = 1;
    std::strcpy(record.title, "The size of each bubble in barrels a day");
    longRect box;
    Draw(&box);
    EXPECT_EQ(box.right - box.left, (long)std::trunc(Width(record.title, true) * 1.2));

    // Without a title the manual legend starts its first bubble two gaps down; the
    // automatic one keeps the title's line and width.
    record.kind = 2;
    record.showTitle = 1;
    longRect titled;
    Draw(&titled);
    record.showTitle = 0;
    longRect untitled;
    EXPECT_EQ(Draw(&untitled), 2u);
    canvas->port->SetFont(record.titleFont);
    canvas->port->SetTextSize(record.titleSize);
    EXPECT_EQ(titled.bottom - untitled.bottom, (long)std::trunc(canvas->port->GetStringHeight("A") * 2.5));
    record.kind = 1;
    longRect automatic;
    Draw(&automatic);
    EXPECT_EQ(automatic.right - automatic.left, (long)std::trunc(Width(record.title, true) * 1.2));
}

TEST_F(BubbleLegend, BubblesNeitherFilledNorOutlined)
{
    record.kind = 1;
    record.fillBackground = 1;
    record.backgroundColour = kYellow;
    record.bubbleFillColour = kBlue;
    longRect box;
    Draw(&box);
    // The largest bubble (radius 20) is centred 20 + G in from the left.
    const int cx = 10 + 20 + 6;
    int row = -1;
    for (int v = box.top; v < box.bottom && row < 0; ++v)
        if (canvas->Near(cx, v, kBlue)) row = v;
    ASSERT_GE(row, 0) << "a filled bubble";
    record.fillBubbles = record.outlineBubbles = 0;
    canvas.reset();   // the old canvas's world stops being current before the new one is made
    canvas = std::make_unique<PrimitiveCanvas>(400, 400, false);
    canvas->port->World(0, 0, 400, 400);
    Draw(&box);
    EXPECT_TRUE(canvas->Near(cx, row + 5, kYellow)) << "no bubble, the background shows";
}

} // namespace
