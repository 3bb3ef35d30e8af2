// Colour themes while a chart draws: the theme's colours in the legends and special axes
// and its overrides only between patch and undo, the chart's own colours afterwards, the
// spider's second title only for the charts that have one, and no theme colour left behind
// by a screen pass.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include "prefs/themes/ColorThemes.h"

#include <cstring>

namespace {

bool Same(const RGBColor& a, const RGBColor& b)
{
    return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

// Tests call UseTheme first, then patch, look at the chart, and undo. The slots' colours all
// differ, so a colour found in the chart tells which slot it came from: slot 7 is (1007, 1014,
// 1021).
class ColourThemePatchTest : public HeadlessViewerLayersTest {
protected:
    // A theme with the given colours switched on, each slot k coloured (k, 2k, 3k) + 1000,
    // made the viewer's.
    void UseTheme(std::initializer_list<int> slots)
    {
        ViewerColorThemeRecord theme{};
        app->InitThisColorThemeRecord(&theme);
        // The switches are cleared after the initialiser has run, so that the listed slots alone
        // are on whatever it set.
        std::memset(theme.switches, 0, sizeof theme.switches);
        // Slots that stay off are coloured too; a patch that ignored the switches would then show
        // up as a wrong colour.
        for (int k = 0; k < kColorThemeSlots; ++k)
            theme.colours[k] = RGBColor{static_cast<uint16_t>(1000 + k), static_cast<uint16_t>(1000 + 2 * k),
                                        static_cast<uint16_t>(1000 + 3 * k)};
        for (int k : slots) theme.switches[k] = 1;
        char name[32];
        // The theme is found again by its name, so a test that calls this twice needs a new name
        // each time.
        std::snprintf(name, sizeof name, "Test %d", ++themes);
        // A failing ASSERT leaves this helper only; the calling test carries on.
        ASSERT_TRUE(app->TakeACopyAndStoreNewColorTheme(&theme, name));
        viewer->window.colourTheme = app->GetIDForThisColorThemeName(name);
        ASSERT_NE(app->GetPointerToColorThemeNo(viewer->window.colourTheme), nullptr);
    }
    // Must follow the same formula as UseTheme, since the tests compare the chart with it.
    static RGBColor Slot(int k)
    {
        return RGBColor{static_cast<uint16_t>(1000 + k), static_cast<uint16_t>(1000 + 2 * k),
                        static_cast<uint16_t>(1000 + 3 * k)};
    }
    int themes = 0;
};

TEST_F(ColourThemePatchTest, OnlyTheFrameColourSwitchedOnFramesEveryLegendWhileDrawing)
{
    UseTheme({7});
    TheViewersSwapSpace& c = viewer->chart;
    // A copy, while c is a reference to the live chart: it has to be taken before the patch to
    // hold the chart's own colours.
    const TheViewersSwapSpace before = c;
    viewer->PatchLegendsAndSpecialAxisStuffForColorThemes();
    for (const RGBColor* frame : {&c.standardLegend.frameColour, &c.bubbleLegend.frameColour,
                                  &c.colorLegend.frameColour, &c.vectorLegend.frameColour})
        EXPECT_TRUE(Same(*frame, Slot(7)));
    // The legend's text and the ternary axis frame are not governed by slot 7, so they must stay
    // as they were even while patched.
    EXPECT_TRUE(Same(c.standardLegend.textColour, before.standardLegend.textColour));
    EXPECT_TRUE(Same(c.ternaryAxis.frameColour, before.ternaryAxis.frameColour));
    viewer->UnPatchLegendsAndSpecialAxisStuffForColorThemes();
    // Whole records are compared, so a change left in any field of a legend is caught, not just in
    // its frame colour.
    EXPECT_EQ(std::memcmp(&c.standardLegend, &before.standardLegend, sizeof c.standardLegend), 0);
    EXPECT_EQ(std::memcmp(&c.colorLegend, &before.colorLegend, sizeof c.colorLegend), 0);
    EXPECT_EQ(std::memcmp(&c.vectorLegend, &before.vectorLegend, sizeof c.vectorLegend), 0);
    EXPECT_EQ(std::memcmp(&c.bubbleLegend, &before.bubbleLegend, sizeof c.bubbleLegend), 0);
}

TEST_F(ColourThemePatchTest, OverridesHoldOnlyBetweenPatchAndUndoAndNoneWithoutSwitches)
{
    // Slot 16 arrives in override 0 and slot 19 in override 3, while override 1 stays off.
    UseTheme({16, 19});
    viewer->PatchLegendsAndSpecialAxisStuffForColorThemes();
    EXPECT_EQ(viewer->themeOverrides[0].on, 1);
    EXPECT_TRUE(Same(viewer->themeOverrides[0].colour, Slot(16)));
    EXPECT_EQ(viewer->themeOverrides[1].on, 0);
    EXPECT_EQ(viewer->themeOverrides[3].on, 1);
    EXPECT_TRUE(Same(viewer->themeOverrides[3].colour, Slot(19)));
    viewer->UnPatchLegendsAndSpecialAxisStuffForColorThemes();
    for (const auto& o : viewer->themeOverrides) EXPECT_EQ(o.on, 0);

    UseTheme({});
    const TheViewersSwapSpace before = viewer->chart;
    // Set by hand as a leftover: patching with a theme that has no switches on must clear it, not
    // merely leave the overrides alone.
    viewer->themeOverrides[2].on = 1;
    viewer->PatchLegendsAndSpecialAxisStuffForColorThemes();
    EXPECT_EQ(viewer->themeOverrides[2].on, 0);
    EXPECT_EQ(std::memcmp(&viewer->chart.spiderAxis, &before.spiderAxis, sizeof before.spiderAxis), 0);
    viewer->UnPatchLegendsAndSpecialAxisStuffForColorThemes();
}

TEST_F(ColourThemePatchTest, TheSecondSpiderTitleFollowsTheThemeOnlyForItsTwoCharts)
{
    UseTheme({3});
    const struct {
        int32_t chartType;
        bool themed;
    } cases[] = {{137, true}, {143, true}, {32, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chartType);
        viewer->chart.chartType = c.chartType;
        // Read afresh for each chart type, after the previous round's undo, as the colour this
        // round's undo must bring back.
        const RGBColor own = viewer->chart.spiderAxis.backdropColour;
        viewer->PatchLegendsAndSpecialAxisStuffForColorThemes();
        EXPECT_TRUE(Same(viewer->chart.spiderAxis.nameColour, Slot(3)));
        // The comparison itself is expected to equal the flag: types 137 and 143 must show slot
        // 3's colour (1003, 1006, 1009) here, and type 32 must not.
        EXPECT_EQ(Same(viewer->chart.spiderAxis.backdropColour, Slot(3)), c.themed);
        viewer->UnPatchLegendsAndSpecialAxisStuffForColorThemes();
        EXPECT_TRUE(Same(viewer->chart.spiderAxis.backdropColour, own));
    }
}

TEST_F(ColourThemePatchTest, AScreenPassLeavesTheChartsOwnColours)
{
    UseTheme({0, 1, 3, 4, 6, 7, 8});
    const TheViewersSwapSpace before = viewer->chart;
    // The test calls neither patch nor undo, so whatever the pass recolours it must have put back
    // by its end, with themeSaved emptied as well.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(std::memcmp(&viewer->chart.ternaryAxis, &before.ternaryAxis, sizeof before.ternaryAxis), 0);
    EXPECT_EQ(std::memcmp(&viewer->chart.structuralAxis, &before.structuralAxis, sizeof before.structuralAxis), 0);
    EXPECT_EQ(std::memcmp(&viewer->chart.standardLegend, &before.standardLegend, sizeof before.standardLegend), 0);
    EXPECT_TRUE(viewer->themeSaved.empty());
}

} // namespace
