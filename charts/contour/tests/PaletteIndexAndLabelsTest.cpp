// The palette index of a value (the ramp and the ranges legend) and the polish of contour
// label number texts.

#include "charts/common/tests/ChartViewerLayersTest.h"
#include "charts/contour/ContourChartParts.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "graphics/port/GraphicsPort.h"
#include "platform/draw/QuickDraw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Checks two pieces of chart text and colour logic against tables of expected results. The fixture
// builds one viewer per test, and the first test drives its legend settings through both colouring
// modes. It compares the computed palette index with the colour that actually reaches the drawing
// foreground, so both routes must agree on the same entry. The second test rewrites label strings
// under fixed global formatting flags, which it must put back for later tests.
class PaletteIndexTest : public ChartViewerLayersTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(ChartViewerLayersTest::SetUp());
        ASSERT_NO_FATAL_FAILURE(MakeTheViewer("Palette", SquaresColumns(3)));
    }
    void Ranges(double start, double step)
    {
        // Kind -4 selects the ranges legend; the start and width matter only in that mode.
        viewer->chart.colorLegend.kind = -4;
        viewer->mirrors.colourLegendExtras.classStart = start;
        viewer->mirrors.colourLegendExtras.classWidth = step;
    }
};

}  // namespace

TEST_F(PaletteIndexTest, TheRampAndTheRangesGiveTheirEntries)
{
    // The ramp scales to 0..255 and rounds: 5 of 0..10 gives 127.5, so 128. Ranges take the middle
    // of their class: 25 lies in the third of five, 2.5 / 5 * 255 = 127.5, again 128. Values past
    // the top stay in the last class (230), while equal ends, a single range, 150 steps or an
    // undefined step give 0.
    struct Case {
        const char* what;
        bool ranges;
        double start, step, value, minimum, maximum;
        int index;
    } cases[] = {
        {"ramp middle", false, 0, 0, 5, 0, 10, 128},
        {"ramp low end", false, 0, 0, 0, 0, 10, 0},
        {"ramp high end", false, 0, 0, 10, 0, 10, 255},
        {"ramp below", false, 0, 0, -3, 0, 10, 0},
        {"ramp above", false, 0, 0, 12, 0, 10, 255},
        {"ramp equal ends", false, 0, 0, 7, 4, 4, 0},
        {"first of five", true, 0, 10, 0, 0, 50, 26},
        {"third of five", true, 0, 10, 25, 0, 50, 128},
        {"last of five", true, 0, 10, 49.9, 0, 50, 230},
        {"at the top", true, 0, 10, 50, 0, 50, 230},
        {"far above", true, 0, 10, 1000, 0, 50, 230},
        {"below the start", true, 0, 10, -1, 0, 50, 0},
        {"one range", true, 0, 10, 7, 0, 10, 0},
        {"a hundred steps or more", true, 0, 1, 70, 0, 150, 0},
        {"undefined step", true, 0, UNDEFINED_VALUE, 7, 0, 50, 0},
    };
    RGBColor palette[256];
    // Multiplying by 257 spreads 0..255 over the full 16 bits (255 * 257 = 65535), so the red
    // value alone identifies the entry.
    for (int i = 0; i < 256; i++) palette[i] = RGBColor{static_cast<uint16_t>(i * 257), 0, 0};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Back to the ramp for each row, because Ranges leaves its kind in the shared viewer.
        viewer->chart.colorLegend.kind = 1;
        if (c.ranges) Ranges(c.start, c.step);
        EXPECT_EQ(GetIndexForColorPallete(viewer->chart, viewer->mirrors, c.value, c.minimum, c.maximum), c.index);
        GraphicsPort* port = new GraphicsPort(longRect{0, 10, 0, 10});
        SetRGBColorBinnedOrNotWithPalette(viewer->chart, viewer->mirrors, palette, c.value, c.minimum, c.maximum, port);
        RGBColor fore{};
        ::GetForeColor(&fore);   // a port without Quartz sets the QuickDraw foreground
        EXPECT_EQ(fore.red, c.index * 257);
        delete port;
    }
}

TEST_F(PaletteIndexTest, ContourLabelTextsAreTidied)
{
    GlobalApplicationFlags& f = *TheGlobalApplicationFlags;
    // A full copy, since f refers to the global flags themselves.
    const GlobalApplicationFlags saved = f;
    f.decimalSeparator = '.';
    f.groupingCharacter = ',';
    f.styleTokenStart = '!';
    f.styleTokenEnd = ';';
    std::memset(f.scientificMultiplicationCharacter, 0, sizeof f.scientificMultiplicationCharacter);
    // A mantissa of 1 is dropped only with unit set and no decimals: "1E+05" becomes "10!S5;", but
    // "1.0E+05" with one decimal keeps its "1.0*".
    struct Case {
        const char* in;
        int notation, decimals, grouping, unit, zero;
        const char* out;
    } cases[] = {
        {"1.5E+03", 2, 1, 0, 0, 0, "1.5*10!S3;"},
        {"1E+05", 2, 0, 0, 1, 0, "10!S5;"},
        {"1.0E+05", 2, 1, 0, 1, 0, "1.0*10!S5;"},
        {"1E+05", 1, 0, 0, 1, 0, "E+05"},
        {"1.E+05", 1, 0, 0, 0, 0, "1E+05"},
        {"0.0E+00", 1, 0, 0, 0, 0, "0E+00"},
        {"2.0E-05", 2, 1, 0, 0, 0, "2.0*10!S-5;"},
        {"-.25", 0, 2, 0, 0, 1, "-0.25"},
        {".5", 0, 1, 0, 0, 1, "0.5"},
        {"12,345.5", 0, 1, 1, 0, 0, "12345.5"},
        {"", 2, 0, 1, 1, 1, ""},
    };
    for (const Case& c : cases) {
        // The text is edited in place and can grow, as "1.5E+03" does from 7 to 10 characters, so
        // the buffer needs spare room.
        char text[64] = {};
        std::strcpy(text, c.in);
        PolishLabelnumbersAccordingToContourLabelSetting(c.notation, c.decimals, c.grouping, c.unit, c.zero, text);
        EXPECT_STREQ(text, c.out) << c.in << " notation " << c.notation;
    }
    // Reached even after a mismatch, because EXPECT_STREQ does not leave the test.
    f = saved;
}
