// The palette's control layout from the layout rules' numbers: browsers side by side,
// edit-field rows, pop-up rows and wrapping, grouped check boxes, the height estimate, the
// splitter's drag limits and its slide back to rest.
#include "statistics/framework/palette/PaletteLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Six pixels per byte in every font; "?" cannot be measured.
int SixPerByte(const std::string& text, PaletteFont)
{
    return text == "?" ? -1 : static_cast<int>(text.size()) * 6;
}

StatisticsPaletteControls WithBrowsers(int n)
{
    StatisticsPaletteControls c;
    for (int i = 0; i < n; ++i) c.InstallVariablesBrowser(i, "B", 9);
    return c;
}

TEST(PaletteLayoutTest, BrowsersShareTheWidthAndStartNoHigherThan54)
{
    struct Case {
        int browsers, port, width;
        std::vector<int> lefts;
    } cases[] = {{1, 530, 518, {8}}, {2, 530, 256, {8, 270}}, {3, 528, 168, {8, 182, 356}}};
    for (const Case& k : cases) {
        StatisticsPaletteControls c = WithBrowsers(k.browsers);
        ASSERT_EQ(c.Build(), 1);
        PaletteLayoutMetrics m;
        m.paneSplitPosition = 300;
        const PaletteControlFrames f = LayOutPaletteControls(c, m, k.port, SixPerByte);
        ASSERT_EQ(f.browsers.size(), static_cast<size_t>(k.browsers));
        for (int j = 0; j < k.browsers; ++j) {
            EXPECT_EQ(f.browsers[j].Width(), k.width) << k.browsers;
            EXPECT_EQ(f.browsers[j].left, k.lefts[j]) << k.browsers;
            EXPECT_EQ(f.browsers[j].top, 54);   // the controls ended above it
            EXPECT_EQ(f.browsers[j].bottom, 300 - 12 - 6);
        }
        EXPECT_EQ(m.browserTop, 54);
    }
    // Controls ending lower push the browsers down.
    StatisticsPaletteControls c = WithBrowsers(1);
    const char* row[] = {"Compute"};
    c.InstallActionButtonRow(0, row, 1);
    c.InstallActionButtonRow(1, row, 1);
    c.InstallStaticTextImageWell(0, "well");
    ASSERT_EQ(c.Build(), 1);
    PaletteLayoutMetrics m;
    const PaletteControlFrames f = LayOutPaletteControls(c, m, 530, SixPerByte);
    EXPECT_EQ(f.buttons.at(1).at(0).top, 36);
    EXPECT_EQ(f.buttons[0][0].Width(), static_cast<int>(42 * 1.3));
    EXPECT_EQ(f.textWells.at(0).top, 60);
    EXPECT_EQ(f.textWells[0].right, 522);
    EXPECT_EQ(f.browsers.at(0).top, 88);
}

TEST(PaletteLayoutTest, EditFieldsTwoToARowUpToTheSixth)
{
    for (int n : {3, 12}) {
        StatisticsPaletteControls c = WithBrowsers(1);
        for (int i = 0; i < n; ++i) c.InstallEditField(i, "L:", "1", false);
        ASSERT_EQ(c.Build(), 1);
        PaletteLayoutMetrics m;
        const PaletteControlFrames f = LayOutPaletteControls(c, m, 530, SixPerByte);
        ASSERT_EQ(f.editFields.size(), static_cast<size_t>(n));
        auto row = [&](int i) { return (f.editFields[i].top - 14) / 28; };
        EXPECT_EQ(row(0), 0);
        EXPECT_EQ(row(1), 0);
        EXPECT_EQ(row(2), 1);
        if (n == 12) {
            EXPECT_EQ(row(9), 4);
            EXPECT_EQ(row(10), 5);
            EXPECT_EQ(row(11), 5);
        }
        EXPECT_EQ(f.editFields[0].Height(), 13);
        EXPECT_EQ(f.editLabels[0].Width(), 12 + 4);
        EXPECT_EQ(f.editFields[0].left, f.editLabels[0].right + 5);
        EXPECT_EQ(f.editLabels[1].left, f.editFields[0].right + 8);
    }
}

TEST(PaletteLayoutTest, PopUpsWrapAtTheRowLimitOrWhenTheyAskForANewRow)
{
    StatisticsPaletteControls c = WithBrowsers(1);
    const char* items[] = {"Ten chars!"};   // 60 * 1.2 + 26 = 98 wide
    c.InstallPopUpMenu(0, "First:", -1, items, 1);   // a new row, even as the first
    c.InstallPopUpMenu(1, "Second:", 1, items, 1);
    c.InstallPopUpMenu(2, "Third:", 1, items, 1);    // passes 380: wraps
    c.InstallPopUpMenu(3, "?", 1, items, 1);         // no label
    ASSERT_EQ(c.Build(), 1);
    PaletteLayoutMetrics m;
    const PaletteControlFrames f = LayOutPaletteControls(c, m, 530, SixPerByte);
    ASSERT_EQ(f.popUps.size(), 4u);
    EXPECT_EQ(f.popUps[0].top, 32);   // the first row (at 12) stays empty
    EXPECT_EQ(f.popUpLabels[0].left, 8);
    EXPECT_EQ(f.popUpLabels[0].top, 34);
    EXPECT_EQ(f.popUps[0].left, 8 + 36 + 3);
    EXPECT_EQ(f.popUps[0].Width(), 98);
    EXPECT_EQ(f.popUpLabels[1].left, f.popUps[0].right + 8);
    EXPECT_EQ(f.popUps[1].top, 32);
    EXPECT_EQ(f.popUps[2].top, 52);
    EXPECT_EQ(f.popUps[2].left, 8 + 36 + 3);
    EXPECT_FALSE(f.popUpLabels[3].built);
    EXPECT_EQ(f.popUps[3].top, 52);
    EXPECT_EQ(f.popUps[3].left, f.popUps[2].right + 8);
    EXPECT_EQ(m.browserTop, 72);
}

TEST(PaletteLayoutTest, GroupedCheckBoxesInColumnsAndABoxOutsideEveryGroup)
{
    StatisticsPaletteControls c = WithBrowsers(1);
    for (int i = 0; i < 12; ++i) c.InstallCheckBox(i, "box", 0);
    c.CheckboxLayout("Ten", 0, 0, 9, 5);
    c.CheckboxLayout("One", 1, 10, 10, 1);
    ASSERT_EQ(c.Build(), 1);
    PaletteLayoutMetrics m;
    const PaletteControlFrames f = LayOutPaletteControls(c, m, 530, SixPerByte);
    ASSERT_EQ(f.checkBoxGroupLabels.size(), 2u);
    EXPECT_EQ(f.checkBoxGroupLabels[0].top, 16);
    EXPECT_EQ(f.checkBoxGroupLabels[0].Height(), 12);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.checkBoxes[i].top, 34) << i;
    for (int i = 5; i < 10; ++i) EXPECT_EQ(f.checkBoxes[i].top, 50) << i;
    EXPECT_EQ(f.checkBoxes[5].left, 14);
    EXPECT_EQ(f.checkBoxes[1].left, 14 + static_cast<int>(18 * 1.1 + 16) + 8);
    EXPECT_EQ(f.checkBoxGroupLabels[1].top, 74);   // 24 below the last row
    EXPECT_EQ(f.checkBoxGroupLabelTexts, (std::vector<std::string>{"Ten", "One"}));
    EXPECT_EQ(f.checkBoxes[10].top, 92);
    EXPECT_FALSE(f.checkBoxes[11].built);
    EXPECT_EQ(m.browserTop, 116);
    EXPECT_EQ(c.GetControlValueForControlType(2, 12), -1);
}

// Five columns of long titles reach past 530 pixels: the width the palette needs is the right
// edge of the widest row plus the margin; a box in no group is not built and does not count.
TEST(PaletteLayoutTest, TheWidestRowSetsTheWidthThePaletteNeeds)
{
    const char* const compute[] = {"Compute"};
    const std::string wide(200, 'x');
    StatisticsPaletteControls c = WithBrowsers(2);
    c.InstallActionButtonRow(0, compute, 1);
    for (int i = 0; i < 11; ++i) c.InstallCheckBox(i, i == 10 ? wide.c_str() : "sixteen letters.", 0);
    c.CheckboxLayout("Additional Output:", 0, 0, 9, 5);
    ASSERT_EQ(c.Build(), 1);
    PaletteLayoutMetrics m;
    const PaletteControlFrames f = LayOutPaletteControls(c, m, 530, SixPerByte);
    const int box = static_cast<int>(96 * 1.1 + 16);
    EXPECT_EQ(f.checkBoxes[9].right, 14 + 5 * box + 4 * 8);
    EXPECT_EQ(PaletteWidthForControls(f, m), 14 + 5 * box + 4 * 8 + 8);
    // Narrow controls need less than the port has; the fixed group title counts as laid out.
    StatisticsPaletteControls narrow = WithBrowsers(1);
    narrow.InstallActionButtonRow(0, compute, 1);
    narrow.InstallCheckBox(0, "box", 0);
    narrow.CheckboxLayout("Options:", 0, 0, 0, 1);
    ASSERT_EQ(narrow.Build(), 1);
    PaletteLayoutMetrics n;
    EXPECT_EQ(PaletteWidthForControls(LayOutPaletteControls(narrow, n, 530, SixPerByte), n), 8 + 400 + 8);
}

TEST(PaletteLayoutTest, TheEstimateCountsEveryKindAlsoWithoutButtons)
{
    StatisticsPaletteControls q = WithBrowsers(1);
    for (int i = 0; i < 3; ++i) q.InstallEditField(i, "L:", "", false);
    PaletteLayoutMetrics m;
    long required = -1;
    // From the drawer icon's reach (30): two rows of edit fields.
    EXPECT_EQ(GetResultingBrowserHeight(q, m, SixPerByte, &required), 66 - 12 - 6 - (30 + 56));
    EXPECT_EQ(required, 30 + 56 + 18);
    const char* row[] = {"Compute"};
    q.InstallActionButtonRow(0, row, 1);
    q.InstallStaticTextImageWell(0, "w");
    const char* items[] = {"x"};
    q.InstallPopUpMenu(0, "P", 1, items, 1);
    q.InstallCheckBox(0, "c", 1);
    EXPECT_EQ(GetResultingBrowserHeight(q, m, SixPerByte, &required), 66 - 18 - (30 + 24 + 28 + 20 + 24 + 56));
    EXPECT_EQ(required, 30 + 24 + 28 + 20 + 24 + 56 + 18);
}

TEST(PaletteLayoutTest, TheSplitterKeepsWithinItsThreeLimits)
{
    PaletteLayoutMetrics m;
    m.paneSplitPosition = 200;
    m.browserTop = 54;
    const int portBottom = 536;
    // Down: while the candidate stays more than 48 pixels above the port's bottom.
    EXPECT_TRUE(AcceptSplitterCandidate(487, m, portBottom));
    EXPECT_FALSE(AcceptSplitterCandidate(488, m, portBottom));
    // Up: not above the rest position, nor into the browsers' minimum.
    EXPECT_TRUE(AcceptSplitterCandidate(136, m, portBottom));   // 136 - 20 > 54 + 61
    EXPECT_FALSE(AcceptSplitterCandidate(135, m, portBottom));
    m.browserTop = -51;
    EXPECT_TRUE(AcceptSplitterCandidate(66, m, portBottom));
    EXPECT_FALSE(AcceptSplitterCandidate(65, m, portBottom));
}

TEST(PaletteLayoutTest, TheSplitterSlidesBackInSixthsAndStopsOnTheRest)
{
    PaletteLayoutMetrics m;
    m.paneSplitPosition = 300;
    PaletteSplitterAnimation a;
    a.StartReturn(m);
    EXPECT_EQ(a.step, -39);
    std::vector<int> moves;
    bool ended = false;
    while (!ended && moves.size() < 20) {
        moves.push_back(a.Tick(&ended));
        m.paneSplitPosition += moves.back();
    }
    EXPECT_EQ(moves, (std::vector<int>{-39, -39, -39, -39, -39, -39}));
    EXPECT_EQ(m.paneSplitPosition, 66);
    EXPECT_FALSE(a.Running());
    // A slide of 40 by 16: the last tick stops exactly.
    a.StartGrow(40);
    moves.clear();
    ended = false;
    while (!ended) moves.push_back(a.Tick(&ended));
    EXPECT_EQ(moves, (std::vector<int>{16, 16, 8}));
    // A target of less than six pixels moves one at a time.
    m.paneSplitPosition = 70;
    a.StartReturn(m);
    EXPECT_EQ(a.step, -1);
}

} // namespace
