// The viewer's point-label and local-marker legend sheets over a worksheet of b (numbers),
// A (text) and c (numbers): the getters, the list's order by name, the text-only rows, the
// number format and decimals, and both sheets as drawn.
#include "dialogs/viewer/ViewerToolDialogs.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class VariableChoiceSheetTest : public DisplayApplicationTest {
protected:
    // The parent has to offer a view with a variable list before a test makes its dialog, because
    // the sheet's constructor takes the view and counts its rows from that list.
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        sheet = std::make_unique<HeadlessWorksheet>(
            "Choices", std::vector<HeadlessColumn>{{"b", kBXSubNumbers, {"1", "2"}},
                                                   {"A", kBXSubText, {"x", "y"}},
                                                   {"c", kBXSubNumbers, {"3", "4"}}});
        parent.dataView = sheet->GetVirtualDataBase();
        if (!parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
    }
    void TearDown() override
    {
        // The parent lets go of the view before the worksheet it came from is destroyed, so it
        // never holds a stale pointer.
        parent.dataView = nullptr;
        sheet.reset();
        DisplayApplicationTest::TearDown();
    }
    // Selects a row directly in the list, leaving the use box as it is. The status is not looked
    // at, since one test picks a row that the sheet does not admit.
    static void Choose(VariableChoiceSheet& d, long variable)
    {
        const DataBrowserItemID id = static_cast<DataBrowserItemID>(variable + 1);
        SetDataBrowserSelectedItems(d.GetList(), 1, &id, kDataBrowserItemsAssign);
    }
    RecordingWindow parent;
    std::unique_ptr<HeadlessWorksheet> sheet;
};

TEST_F(VariableChoiceSheetTest, TheLabelSheetHandsBackTheChosenVariableOnlyWhileItsBoxIsOn)
{
    char title[] = "Select Variable for Label Tag";
    SelectLabelVariableDialog d(&parent, title);
    ASSERT_NE(d.GetList(), nullptr);
    // b, A, c are listed A, b, c.
    EXPECT_TRUE(d.NameSortsBefore(1, 0));
    // The arguments are variable positions, not places in the sorted list: b is 0, A is 1 and c is
    // 2.
    EXPECT_TRUE(d.NameSortsBefore(0, 2));
    EXPECT_FALSE(d.NameSortsBefore(2, 1));
    EXPECT_EQ(d.GetSelectedVariableIfActive(), -1);   // box off
    // With -1 only the box changes, so the next result comes from the empty selection and not from
    // the box.
    d.IntializeLabelDialog(-1, 1);
    EXPECT_EQ(d.GetSelectedVariableIfActive(), -1);   // on, nothing selected
    Choose(d, 0);
    EXPECT_EQ(d.GetSelectedVariableIfActive(), 0);
    // Item 3 is the use box. The hit turns it off while row 0 remains selected, so the -1 below is
    // due to the box alone.
    d.HandleItemHit(3);
    EXPECT_EQ(d.GetSelectedVariableIfActive(), -1);
    // Turns the box on again and replaces the selected variable 0 with 2 in one call.
    d.IntializeLabelDialog(2, 1);
    EXPECT_EQ(d.GetSelectedVariableIfActive(), 2);

    // Each case gives the values set, the menu entries they should select and the format read
    // back. Format 7 is shown by entry 2 and returns as 1; 2 decimals are entry 3.
    struct Case {
        BXNumericFormat format;
        int decimals, formatEntry, decimalsEntry;
        BXNumericFormat backFormat;
    } cases[] = {{0, 3, 1, 4, 0}, {1, 0, 2, 1, 1}, {7, 2, 2, 3, 1}};
    for (const Case& c : cases) {
        d.SetFormatAndNumDecimals(c.format, c.decimals);
        EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 8), c.formatEntry) << c.format;
        EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 6), c.decimalsEntry) << c.decimals;
        // Starting from -1, which no case expects back, shows that the getter really wrote both
        // values.
        BXNumericFormat format = -1;
        long decimals = -1;
        d.GetFormatAndNumDecimals(&format, &decimals);
        EXPECT_EQ(format, c.backFormat);
        EXPECT_EQ(decimals, c.decimals);
    }
    UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 6, 1);
    // Setting the menu from code does not reach the stored count, which is still 2 from the last
    // case. The hit on item 6 makes the sheet read entry 1 as 0 decimals.
    d.HandleItemHit(6);
    long decimals = -1;
    d.GetFormatAndNumDecimals(nullptr, &decimals);
    EXPECT_EQ(decimals, 0);
    ShowWindow(d.GetWindowPtr());
    DrawControls(d.GetWindowPtr());
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("label-variable-sheet.png").c_str());
}

TEST_F(VariableChoiceSheetTest, TheLegendSheetAdmitsOnlyTextVariables)
{
    char title[] = "Legend Items";
    SelectLegendVariableForLocalMarkersDialog d(&parent, title);
    ASSERT_NE(d.GetList(), nullptr);
    // Variable 1 is A, the only text variable of the worksheet.
    d.IntializeLabelDialog(1, 1);
    EXPECT_EQ(d.GetSelectedVariableIfActive(), 1);
    // A number variable's row cannot be chosen.
    Choose(d, 0);
    // Either outcome is accepted, the earlier selection kept or none at all, as long as variable 0
    // is not returned.
    EXPECT_NE(d.GetSelectedVariableIfActive(), 0);
    SelectLegendVariableForLocalMarkersDialog none(&parent, title);
    none.IntializeLabelDialog(-1, 0);
    EXPECT_EQ(UDialogUtils::GetItemValue(none.GetfDialogPtr(), 3), 0);
    EXPECT_EQ(none.GetSelectedVariableIfActive(), -1);
    ShowWindow(d.GetWindowPtr());
    DrawControls(d.GetWindowPtr());
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("legend-variable-sheet.png").c_str());
}

}  // namespace
