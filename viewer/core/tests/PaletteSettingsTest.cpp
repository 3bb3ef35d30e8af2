// The palette getters of the loaded chart: counts, the signed pop-up byte, indexes past the
// end or below zero, a stored record, and the fill settings.

#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "viewer/records/ChartTypeTable.h"

namespace {

// Loads a chart with known palette values and reads them back through the viewer's getters, which
// take them from the loaded chart unless a record is passed. SetUp fills the chart after the base
// fixture has made the viewer, and a test may then change a count to show that the same stored
// value becomes readable.
class PaletteSettingsTest : public HeadlessViewerLayersTest {
protected:
    void SetUp() override
    {
        HeadlessViewerLayersTest::SetUp();
        TheViewersSwapSpace& c = viewer->chart;
        c.chartType = bxBinaryScatterID;
        // Values are stored in all five slots, but two sliders and no check boxes are counted. A
        // getter that ignored the counts would return 12 for slider 2 instead of -1.0.
        c.sliderCount = 2;
        c.checkBoxCount = 0;
        for (int i = 0; i < 5; ++i) {
            c.paletteSliders[i] = 10 + i;
            c.paletteCheckBoxes[i] = 1;
            c.palettePopUps[i] = static_cast<uint8_t>(i + 1);
        }
        c.palettePopUps[4] = 255;
    }
};

TEST_F(PaletteSettingsTest, CountsAndIndexesDecideWhatIsRead)
{
    struct Case {
        int index;
        double slider;
        int checkBox;
        int popUp;
    };
    // Pop-up 4 holds 255 and reads as -1, the same answer as for the indexes 5 and -1, so a caller
    // cannot tell these apart.
    const Case cases[] = {
        {0, 10, 0, 1}, {1, 11, 0, 2}, {2, -1.0, 0, 3}, {4, -1.0, 0, -1}, {5, -1.0, 0, -1}, {-1, -1.0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(viewer->GetPallettesSliderValue(c.index), c.slider);
        EXPECT_EQ(viewer->GetPallettesCheckBoxValue(c.index), c.checkBox);
        EXPECT_EQ(viewer->GetPallettesPopupMenuValue(c.index), c.popUp);
        EXPECT_EQ(viewer->GetPallettesPopupMenuValue(nullptr, c.index), -1);
    }
    viewer->chart.checkBoxCount = 5;
    EXPECT_EQ(viewer->GetPallettesCheckBoxValue(4), 1);
    TheViewersSwapSpace other{};
    other.palettePopUps[2] = 7;
    EXPECT_EQ(viewer->GetPallettesPopupMenuValue(&other, 2), 7);
}

TEST_F(PaletteSettingsTest, FillSettingsComeFromTheLoadedChart)
{
    viewer->chart.fillKind = kFillWithPattern;
    viewer->chart.fillColour = RGBColor{1, 2, 3};
    viewer->chart.patternNumber = 17;
    viewer->chart.integerSettings[kUseTheObjectsColourSetting] = 1;
    // The outputs start at values other than the expected ones, so each check proves a write.
    FillSelection kind = kFillWithColour;
    RGBColor colour{};
    int pattern = 0;
    viewer->GetACopyOfFillColorAndPatternSettings(&kind, &colour, &pattern);
    EXPECT_EQ(kind, kFillWithPattern);
    EXPECT_EQ(colour.blue, 3);
    EXPECT_EQ(pattern, 17);
    EXPECT_EQ(viewer->GetUseTheObjectsColor(), 1);
}

} // namespace
