// The pie charts' axis dialog on a real window: the outline widths with "No outlines" apart
// from every width, the caption offset slider, Cancel after Apply, the 3-D pies' fixed label
// pop-ups, Apply hidden on the preference pages, and the page's layout.
#include "dialogs/axes/PieChartAxisDialog.h"

#include "dialogs/common/tests/DialogTest.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Drives the pie axis dialog by item hits and compares its working record, its controls and its
// calls to the parent window with the record passed in. The fixture fills one record before each
// test; a test changes the fields it needs and only then builds a dialog on it, because the
// constructor is what takes the record in. The last constructor argument is 0 for a chart's dialog
// and 1 for a defaults page. The comparisons expect the dialog to edit a copy, so the fixture's
// record still holds the starting values afterwards.
class PieChartAxisDialogTest : public DialogTest<DisplayApplicationTest> {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        InitPieAxisLineAndFontProperty(&record);
    }
    PieAxisLineAndFontProperty record{};
};

} // namespace

TEST_F(PieChartAxisDialogTest, OutlineWidthsShowTheirEntryAndNoOutlinesStandsAlone)
{
    RecordingWindow parent;
    char title[] = "Chart Instance: Set Pie Parameters";
    // Two stored values are codes, not point sizes: 256 shows entry 9 and 255 shows entry 1. A
    // width of 3 has its own entry, the fourth, while 8 and 40 are not among the nine and get an
    // entry beyond them.
    struct Case {
        int stored;
        int entry;         // 0: an entry of its own, after the menu's nine
        const char* text;  // its text
    } cases[] = {{256, 9, "No outlines"}, {255, 1, "Hairline"}, {3, 4, "3 pt"}, {8, 0, "8 pt"}, {40, 0, "40 pt"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored);
        record.outlinePenCode = k.stored;
        PieChartAxisDialog d(&parent, title, &record, 0);
        char shown[64] = {};
        UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d.GetfDialogPtr(), 4, shown, sizeof shown);
        EXPECT_STREQ(shown, k.text);
        if (k.entry) {
            EXPECT_EQ(Entry(d, 4), k.entry);
        } else {
            EXPECT_GT(Entry(d, 4), 9);
        }
        // A hit on an unchanged pop-up still runs the read-back. A width outside the menu, such as
        // 8, must come back as 8 and not as that of some fixed entry.
        d.HandleItemHit(4);   // the entry shown, picked again
        EXPECT_EQ(d.GetWorkingRecord().outlinePenCode, k.stored) << "kept";
        Choose(d, 4, 1);
        EXPECT_EQ(d.GetWorkingRecord().outlinePenCode, 255);
        Choose(d, 4, 4);
        EXPECT_EQ(d.GetWorkingRecord().outlinePenCode, 3);
        Choose(d, 4, 9);
        EXPECT_EQ(d.GetWorkingRecord().outlinePenCode, 256);
    }
}

TEST_F(PieChartAxisDialogTest, TheOffsetSliderCancelAfterApplyAndTheThreeDPie)
{
    RecordingWindow parent;
    char title[] = "Chart Instance: Set Pie Parameters";
    record.titleOffset = 250.0;
    PieChartAxisDialog d(&parent, title, &record, 0);
    // The stored offset of 250 shows as 100 on the control.
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 27), 100);
    UDialogUtils::SetItemValue(d.GetfDialogPtr(), 27, 37);
    d.HandleItemHit(27);
    EXPECT_EQ(d.GetWorkingRecord().titleOffset, 37.0);
    d.HandleItemHit(20);
    EXPECT_EQ(d.GetWorkingRecord().showTotal, record.showTotal ? 0 : 1);
    // The applied state differs from the installed one in both the offset and the total flag, so
    // the Cancel below has something to undo.
    d.HandleItemHit(3);   // Apply
    PieAxisLineAndFontProperty out{};
    d.FillInPieAxisPara(&out);
    EXPECT_EQ(out.titleOffset, 37.0);
    d.HandleItemHit(2);
    d.FillInPieAxisPara(&out);
    // The comparison covers the whole struct, padding and bytes after string ends included, so it
    // holds only if the record is carried as a block.
    EXPECT_EQ(std::memcmp(&out, &record, sizeof out), 0) << "Cancel undoes the Apply";
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(27)", "MovableModalDialogWasHit(20)",
                                                      "MovableModalDialogWasHit(3)", "MovableModalDialogWasHit(2)"}));

    // Both values differ from the 1 and 2 expected below, so the test proves that the call changes
    // the pop-ups and the record together.
    record.labelPosition = 3;
    record.labelStyle = 1;
    PieChartAxisDialog threeD(&parent, title, &record, 0);
    threeD.DisableControlsFor3DPieAndDonutChart();
    EXPECT_EQ(Entry(threeD, 24), 1);
    EXPECT_EQ(Entry(threeD, 25), 2);
    EXPECT_EQ(threeD.GetWorkingRecord().labelPosition, 1);
    EXPECT_EQ(threeD.GetWorkingRecord().labelStyle, 2);
    for (short item : {4, 24, 25}) EXPECT_FALSE(UDialogUtils::IsDialogItemActive(threeD.GetfDialogPtr(), item)) << item;
}

TEST_F(PieChartAxisDialogTest, ThePreferencePagesHaveNoApplyAndThePageFitsItsWindow)
{
    char title[] = "Application Defaults: Set Data-Independent Parameters for Pie Charts";
    PieChartAxisDialog page(nullptr, title, &record, 1);
    EXPECT_FALSE(IsControlVisible(UDialogUtils::GetItemControlHandle(page.GetfDialogPtr(), 3)));
    RecordingWindow parent;
    PieChartAxisDialog chart(&parent, title, &record, 0);
    EXPECT_TRUE(IsControlVisible(UDialogUtils::GetItemControlHandle(chart.GetfDialogPtr(), 3)));
    ShowWindow(chart.GetWindowPtr());
    Rect port;
    GetWindowPortBounds(chart.GetWindowPtr(), &port);
    std::vector<Rect> rects;
    std::vector<int> items;
    // Dialog items count from 1, so the loop includes the number CountDITL returns.
    for (int item = 1; item <= CountDITL(chart.GetfDialogPtr()); ++item) {
        if (item == 18) continue;   // the pictures stand on their frame
        Rect r;
        UDialogUtils::GetItemRect(chart.GetfDialogPtr(), static_cast<int16_t>(item), &r);
        EXPECT_TRUE(r.top >= 0 && r.left >= 0 && r.bottom <= port.bottom && r.right <= port.right) << item;
        // Each rectangle is tested against the ones kept before it, which covers every pair once.
        // SectRect does not count a shared edge as an overlap, so items may touch.
        for (size_t j = 0; j < rects.size(); ++j) {
            Rect both;
            EXPECT_FALSE(SectRect(&r, &rects[j], &both)) << item << " and " << items[j];
        }
        rects.push_back(r);
        items.push_back(item);
    }
    SaveWindowsAsSeenToPNG({chart.GetWindowPtr()}, ReviewPicturePath("pie-axis-dialog-1624.png").c_str());
}
