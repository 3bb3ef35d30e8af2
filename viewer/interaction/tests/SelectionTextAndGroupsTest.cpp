// The text settings the selected objects share, deselecting the other charts, moving a
// chart group together and starting the user-defined regression for the statistics side.
#include "viewer/core/tests/PageLayersFixture.h"

#include "dialogs/curvefit/UserRegressionDialog.h"
#include "foundation/collections/PointerList.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Checks viewer calls that act on several page objects or charts at once, by setting up state
// directly and comparing the records afterwards. Each test starts from an emptied page, then adds
// objects or charts as it needs them. The chart in the window lives in viewer->chart while the
// others are read through the live chart list, so the chart tests pick the record by comparing an
// index with pages.loadedChart. The last test instead follows the dialog pointers held by the
// viewer.
class SelectionTextAndGroupsTest : public PageLayersFixture {
protected:
    void SetUp() override
    {
        PageLayersFixture::SetUp();
        EmptyThePage(viewer);
    }
    BXOtherPlotObjects* Add(int kind, int selected, short font = 3, int size = 12, const char* text = "text")
    {
        auto* o = new BXOtherPlotObjects(viewer);
        o->SetState(kind);
        longRect f{10, 30, 10, 90};
        o->SetFrame(&f);
        // Only text lines receive text, while font and size are set for every kind, so a rectangle
        // can carry settings that differ and must be ignored.
        if (kind == kPageObjectTextLine && text) o->SetText(text);
        o->SetFont(font);
        o->SetFontSize(size);
        o->SetSelected(selected);
        viewer->pages.objects->Push(o);
        return o;
    }
    // The pane rectangle of chart k, the loaded chart's own for the chart in the window.
    longRect Frame(long k)
    {
        return k == viewer->pages.loadedChart ? viewer->chart.frame : viewer->GetPointerToLiveCharsDataBlocktNo(k)->frame;
    }
};

} // namespace

TEST_F(SelectionTextAndGroupsTest, TheFontMenusShowWhatTheSelectedTextsShare)
{
    short font = -1;
    BXFontStyle style{};
    int size = -1;
    EXPECT_EQ(viewer->GetOtherObjectAndLegendTextCharacteristicsIfAllTheSame(&font, &style, &size), 0) << "no objects";
    Add(kPageObjectTextLine, 1);
    Add(kPageObjectRectangle, 1, 7, 30);   // no text settings to compare
    Add(kPageObjectTextLine, 1);
    Add(kPageObjectTextLine, 0, 5, 14);    // not selected
    EXPECT_EQ(viewer->GetOtherObjectAndLegendTextCharacteristicsIfAllTheSame(&font, &style, &size), 1);
    EXPECT_EQ(font, 3);
    EXPECT_EQ(size, 12);
    // The font still agrees at 3, but sizes 12, 12 and 14 do not, and one differing setting is
    // enough for the answer 0.
    Add(kPageObjectTextLine, 1, 3, 14);
    EXPECT_EQ(viewer->GetOtherObjectAndLegendTextCharacteristicsIfAllTheSame(&font, &style, &size), 0);

    EmptyThePage(viewer);
    Add(kPageObjectRectangle, 1);
    EXPECT_EQ(viewer->GetOtherObjectAndLegendTextCharacteristicsIfAllTheSame(&font, &style, &size), 0)
        << "no text among the selection";
}

TEST_F(SelectionTextAndGroupsTest, OtherChartsLoseTheirSelectionUnlessTheClickKeepsIt)
{
    AddChart(24, longRect{10, 110, 10, 210});
    AddChart(24, longRect{10, 110, 300, 500});
    // Sets the flags directly in every chart's record. It runs again for each case, because a call
    // that clears the selection would leave nothing for the next case to test.
    auto selectAll = [&] {
        for (long k = 0; k < viewer->HowmanyViewerLiveChartsInSwapSpace(); ++k) {
            TheViewersSwapSpace* r = k == viewer->pages.loadedChart ? &viewer->chart
                                                                     : viewer->GetPointerToLiveCharsDataBlocktNo(k);
            r->frameSelected = 1;
            r->legendSelected[0] = r->legendSelected[1] = 1;
        }
    };
    struct Case {
        int keep1, keep2;
        int othersSelected;
    };
    // Either keep argument alone preserves the other charts' selection; only 0 and 0 together
    // clears it. The third argument stays 0 throughout.
    for (const Case c : {Case{1, 0, 1}, Case{0, 1, 1}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.keep1 * 10 + c.keep2);
        selectAll();
        viewer->UnSelectAllLiveChartsAndLegendsNotInBaseMemory(c.keep1, c.keep2, 0);
        for (long k = 0; k < viewer->HowmanyViewerLiveChartsInSwapSpace(); ++k) {
            SCOPED_TRACE(k);
            const bool held = k == viewer->pages.loadedChart;
            const TheViewersSwapSpace* r = held ? &viewer->chart : viewer->GetPointerToLiveCharsDataBlocktNo(k);
            // The loaded chart stays selected in all three cases, even for 0 and 0, where the
            // others drop to 0.
            const int expected = held ? 1 : c.othersSelected;
            EXPECT_EQ(r->frameSelected, expected);
            EXPECT_EQ(r->legendSelected[0], expected);
            EXPECT_EQ(r->legendSelected[1], expected);
        }
    }
}

TEST_F(SelectionTextAndGroupsTest, AGroupedChartDraggedMovesItsGroupByTheSameOffset)
{
    // Charts 0, 1 and 2 on the page; 1 and 2 are grouped. Chart 1, held in the window, is
    // dragged by (+30, -10) and made larger: chart 2 moves by (+30, -10) without resizing,
    // chart 0 stays.
    AddChart(24, longRect{100, 200, 300, 400});
    AddChart(24, longRect{300, 380, 500, 650});
    long grouped[] = {1, 2};
    viewer->JoinTheseLiveCharts(grouped, 2);
    // The chart in the window goes back under the old activeChart, so this must come before
    // activeChart becomes 1; afterwards the same argument would name the wrong slot.
    viewer->ShuffleOutCurrentChartToChartList(viewer->pages.activeChart);
    viewer->pages.activeChart = 1;
    viewer->ShuffleInThisChartFromChartList(1);
    ASSERT_EQ(viewer->pages.loadedChart, 1);
    const longRect before0 = Frame(0), before2 = Frame(2);
    // Rect lists top, left, bottom, right, whereas longRect lists top, bottom, left, right. The
    // old rectangle matches the frame chart 1 was added with; left goes from 300 to 330 and top
    // from 100 to 90.
    Rect oldRect{100, 300, 200, 400}, newRect{90, 330, 210, 440};
    viewer->MoveCurrentAndAllLiveChartAreasJoined(&oldRect, &newRect);
    const longRect moved = Frame(1);
    // The dragged chart takes the new rectangle whole, growing from 100 by 100 to 110 wide and 120
    // high.
    EXPECT_TRUE(moved.top == 90 && moved.left == 330 && moved.bottom == 210 && moved.right == 440);
    const longRect after2 = Frame(2);
    // Both edges of each axis shift equally, which proves the size is kept: a left of 500 gives
    // 530 and a right of 650 gives 680.
    EXPECT_EQ(after2.left, before2.left + 30);
    EXPECT_EQ(after2.right, before2.right + 30);
    EXPECT_EQ(after2.top, before2.top - 10);
    EXPECT_EQ(after2.bottom, before2.bottom - 10);
    const longRect after0 = Frame(0);
    EXPECT_TRUE(after0.top == before0.top && after0.left == before0.left && after0.right == before0.right);

    // Outside a group only the chart in the window moves.
    viewer->ShuffleOutCurrentChartToChartList(viewer->pages.activeChart);
    viewer->pages.activeChart = 0;
    viewer->ShuffleInThisChartFromChartList(0);
    // Taken again after the swap, because chart 2 has already moved once and before2 no longer
    // describes it.
    const longRect still2 = Frame(2);
    Rect from{Frame(0).top, Frame(0).left, Frame(0).bottom, Frame(0).right};
    Rect to{from.top + 5, from.left + 5, from.bottom + 5, from.right + 5};
    viewer->MoveCurrentAndAllLiveChartAreasJoined(&from, &to);
    EXPECT_EQ(Frame(0).left, to.left);
    EXPECT_EQ(Frame(2).left, still2.left);
}

TEST_F(SelectionTextAndGroupsTest, AUserRegressionSessionOpensOnceForTheStatisticsSide)
{
    EXPECT_EQ(viewer->StartAUserRegressionSessionFromStat(nullptr, 2, 5), 1);
    // The cast gives null for another dialog class as well as for no dialog, so the assertion must
    // precede the calls through it.
    auto* dialog = dynamic_cast<UserRegressionDialog*>(viewer->userRegressionDialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetIndependentIndex(), 2);
    EXPECT_EQ(dialog->GetDependentIndex(), 5);
    EXPECT_EQ(dialog->GetParentWindow(), viewer);
    EXPECT_EQ(viewer->regressionSessionMode, 1000);
    // A second request while it is open only beeps.
    viewer->regressionSessionMode = 0;
    EXPECT_EQ(viewer->StartAUserRegressionSessionFromStat(nullptr, 1, 1), 0);
    EXPECT_EQ(viewer->userRegressionDialog, dialog);
    EXPECT_EQ(viewer->regressionSessionMode, 0);
    delete dialog;
    // The pointer has to be null again, since the second half expects it to stay null after the
    // refusal.
    viewer->userRegressionDialog = nullptr;

    // Nor does one open while the curve-fit sheet its command opened is up.
    viewer->DoViewerCurveFitWindow();
    // Without an open sheet the refusal below would have no cause to test.
    ASSERT_NE(viewer->dialogSlots.curveFit, nullptr);
    EXPECT_EQ(viewer->StartAUserRegressionSessionFromStat(nullptr, 1, 1), 0);
    EXPECT_EQ(viewer->userRegressionDialog, nullptr);
    delete viewer->dialogSlots.curveFit;
    viewer->dialogSlots.curveFit = nullptr;
}
