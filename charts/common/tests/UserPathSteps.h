#pragma once
// Steps the tests of a chart's user path share: the variables palette's lists set as a
// user's picks set them (each list given exactly its rows, as the palette's own tracking of
// a press selects them; rows count from 1, the worksheet's first column), the chart drawn
// by the screen pass with the window saved for review, and the ink about a point.
#include "app/application/ApplicationMessageHub.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/ControlLists.h"
#include "platform/testing/TestFixtures.h"
#include "viewer/core/ViewerInteraction.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <vector>

// Lists 0, 1, … given the rows of `lists` in turn. Call it through ASSERT_NO_FATAL_FAILURE:
// without a palette nothing is picked.
inline void PickInThePalettesLists(const std::vector<std::vector<DataBrowserItemID>>& lists)
{
    NewVariableSelPallette* palette = TheApplicationMessageHub()->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    for (size_t list = 0; list < lists.size(); list++)
        SetDataBrowserSelectedItems(palette->GetBrowser(static_cast<int>(list)), lists[list].size(), lists[list].data(),
                                    kDataBrowserItemsAssign);
}

// The screen pass draws the chart with no pane condition; the window as it then stands is
// saved as `png` among the review pictures. Call it through ASSERT_NO_FATAL_FAILURE.
inline void DrawTheChartWithNoCondition(ViewerInteraction* viewer, const char* png)
{
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    EXPECT_EQ(PostedPaneCondition(viewer), PostedPane::None);
    EXPECT_EQ(SnapshotWindowToPNG(viewer->GetWindowPtr(), ReviewPicturePath(png).c_str()), 1);
}

// The inked (not white) window pixels in the square of the radius around (h, v).
inline int InkedPixelsAround(ViewerInteraction* viewer, int h, int v, int radius)
{
    int inked = 0;
    for (int dv = -radius; dv <= radius; ++dv)
        for (int dh = -radius; dh <= radius; ++dh)
            inked += (ProbePortPixel(viewer->GetBaseWindowPort(), h + dh, v + dv) & 0xFFFFFF) != 0xFFFFFFu;
    return inked;
}
