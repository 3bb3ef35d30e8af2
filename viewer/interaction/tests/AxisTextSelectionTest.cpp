// The eight axis-text selection flags: written and read in their order, cleared together,
// and seen by the text commands' question whether any axis text is selected.
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class AxisTextSelectionTest : public HeadlessViewerLayersTest {
protected:
    std::vector<int> Flags()
    {
        unsigned char f[8] = {9, 9, 9, 9, 9, 9, 9, 9};
        viewer->GetLabelTitleAxisSelection(0, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7]);
        return std::vector<int>(f, f + 8);
    }
};

TEST_F(AxisTextSelectionTest, FlagsKeepTheirOrderAndClearTogether)
{
    viewer->SetLabelTitleAxisSelection(7, 1, 0, 0, 1, 0, 2, 0, 1);
    EXPECT_EQ(Flags(), (std::vector<int>{1, 0, 0, 1, 0, 2, 0, 1}));
    // Any chart argument reads the window's one set.
    unsigned char leftYTitle = 0;
    viewer->GetLabelTitleAxisSelection(3, nullptr, nullptr, nullptr, nullptr, nullptr, &leftYTitle, nullptr, nullptr);
    EXPECT_EQ(leftYTitle, 2);

    // Only the left Y title: an axis text is selected, but no labels.
    viewer->SetLabelTitleAxisSelection(0, 0, 0, 0, 0, 0, 1, 0, 0);
    int labels = -1;
    EXPECT_EQ(viewer->AreThereAnySelectedAxisText(&labels), 1);
    EXPECT_EQ(labels, 0);
    viewer->SetLabelTitleAxisSelection(0, 0, 0, 0, 0, 1, 0, 0, 0);
    EXPECT_EQ(viewer->AreThereAnySelectedAxisText(&labels), 1);
    EXPECT_EQ(labels, 1);

    viewer->UnselectAllAxisLabelAndTitleSelections();
    EXPECT_EQ(Flags(), std::vector<int>(8, 0));
    EXPECT_EQ(viewer->AreThereAnySelectedAxisText(&labels), 0);
}

} // namespace
