// Menu numbers of the chart types' palette pop-ups, and the forwarders without a palette.
#include "app/window/testing/ApplicationTest.h"
#include "palettes/variables/NewVariableSelPallette.h"

namespace {

TEST(PopupMenuNumbersTest, TheTableAnswersByChartTypeAndSlot)
{
    struct Case {
        long chartType;
        int slot;
        int menu;
    };
    const Case cases[] = {
        {41, 0, 4039},   // the clustered box charts' menu, not the palette design's own 4097
        {84, 3, 8866},   // though the palette installs no pop-up 3 for this chart
        {31, 4, 8884},  {129, 4, 7012}, {123, 1, 8887}, {132, 0, 8893}, {143, 2, 8862},
        {51, 1, -1},    {116, 2, -1},   {24, 0, -1},    {24, 4, -1},   {255, 0, -1},
        {23, -1, -1},   {23, 5, -1},    {-1, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlobalApplicationClass::GetMenuIDOfChartsPopupMenuNo0_n(c.chartType, c.slot), c.menu)
            << c.chartType << " slot " << c.slot;
}

using PaletteForwardersTest = ApplicationTest;

TEST_F(PaletteForwardersTest, WithoutAPaletteNothingIsHandedOn)
{
    ASSERT_EQ(app->GetTheVariableSelPallette(), nullptr);
    EXPECT_EQ(app->EnableViewertoolsControl(kViewerToolSlider, 1, 0, 1), 0);
    app->SetDataBrowserSelectionFlags(0, 1);
}

} // namespace
