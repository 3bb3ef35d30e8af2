// The record merger window over a worksheet's view, built from the bundle's description:
// the browsers, the key arrows and lists, the enabling rules by key type, a merge run into
// a new worksheet, and an interpolation-only run.
#include "palettes/merger/DataRecordMergerWindow.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewerCalls.h"
#include "worksheet/table/BXTableWindow.h"
#include "worksheet/testing/WorksheetWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

class RecordMergerWindow : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        // The bundle's own description, through the window-definition loader.
        windows = LoadAndCreateListOfControlsForNewWindow("DataRecordMerger.def");
        ASSERT_TRUE(windows);
        description = static_cast<WindowOrControlObject*>(windows->GetPointerToDataAbsolutePos(0));
        ASSERT_TRUE(description);
        sheet = std::make_unique<HeadlessWorksheet>(
            "Samples", std::vector<HeadlessColumn>{{"Site", kBXSubText, {"A", "B", "a", "C"}},
                                                    {"Depth", kBXSubNumbers, {"1", "2", "6", "4"}},
                                                    {"Value", kBXSubNumbers, {"10", "20", "60", "40"}}});
        merger = std::make_unique<DataRecordMergerWindow>(description, "Record Merger", sheet->GetVirtualDataBase());
        ASSERT_TRUE(merger->WasWindowCreationSuccessful());
    }
    void TearDown() override
    {
        if (!IsSkipped()) {
            merger.reset();
            DeleteWorksheetWindows();
            sheet.reset();
            KillListOfWindowDescriptions(windows);
        }
        DisplayApplicationTest::TearDown();
    }
    void Select(DataBrowserItemID item)
    {
        SetDataBrowserSelectedItems(merger->GetControl("Main Variable List"), 1, &item, kDataBrowserItemsAssign);
    }
    void Click(const char* id) { merger->NewHandleClick(merger->GetControl(id)); }
    void ShowPage(int page)
    {
        merger->SetTheControlValue("The Tab Control", page);
        Click("The Tab Control");
    }
    bool Enabled(const char* id) { return IsControlEnabled(merger->GetControl(id)); }
    SearchableBxNamedObjectList* windows = nullptr;
    WindowOrControlObject* description = nullptr;
    std::unique_ptr<HeadlessWorksheet> sheet;
    std::unique_ptr<DataRecordMergerWindow> merger;
};

} // namespace

TEST_F(RecordMergerWindow, TheBrowsersShowTheViewAndTheKeysFollowTheirTypes)
{
    const char* list = "Main Variable List";
    EXPECT_EQ(merger->CellText(list, 1, 'Bx00'), "<Object Name>");
    EXPECT_EQ(merger->CellText(list, 1, 'Bx01'), "NA");
    EXPECT_EQ(merger->CellText(list, 2, 'Bx00'), "Site");
    EXPECT_EQ(merger->CellText(list, 2, 'Bx01'), "Text");
    EXPECT_EQ(merger->CellText(list, 3, 'Bx01'), "Number");
    EXPECT_EQ(merger->CellText(list, 3, 'Bx05'), "Misc2");
    EXPECT_EQ(merger->CellText("Source List", 1, 'Bx00'), "Samples");
    EXPECT_EQ(PlatformDataBrowserCellText(merger->GetControl(list), 3, 'Bx00'), "Depth");

    // Nothing selected: the keys are off and there is nothing to run.
    EXPECT_FALSE(Enabled("1st Key Arrow"));
    EXPECT_FALSE(Enabled("The Execute Button"));
    // One source: records without a match are always kept.
    EXPECT_FALSE(Enabled("No Match Action"));

    // A text key offers the text comparisons and the case box.
    Select(2);
    Click("1st Key Arrow");
    char text[64] = "";
    merger->GetTheTextControlValue("Key 1 Text", text, sizeof text);
    EXPECT_STREQ(text, "Site");
    MenuRef match = GetControlPopupMenuHandle(merger->GetControl("Key 1 Match"));
    EXPECT_TRUE(IsMenuItemEnabled(match, 1));
    EXPECT_FALSE(IsMenuItemEnabled(match, 4));
    EXPECT_TRUE(Enabled("Case Sensitive 1"));
    EXPECT_FALSE(Enabled("Range 1"));
    EXPECT_TRUE(Enabled("The Execute Button"));
    EXPECT_FALSE(Enabled("2nd Key Arrow"));   // the second key is off

    // A numeric key: the number comparisons, a value of 2 or less becomes 4, and the range.
    Select(3);
    Click("1st Key Arrow");
    EXPECT_FALSE(IsMenuItemEnabled(match, 1));
    EXPECT_TRUE(IsMenuItemEnabled(match, 5));
    EXPECT_EQ(merger->GetTheControlValue("Key 1 Match"), 4);
    EXPECT_FALSE(Enabled("Case Sensitive 1"));
    EXPECT_TRUE(Enabled("Range 1"));
    EXPECT_EQ(merger->GetTheControlValue("Unit 1"), 1);

    // A text that names no variable becomes "<No Name>".
    merger->SetTheTextControlValue("Key 1 Text", "Nothing");
    merger->EnableDisableControls();
    merger->GetTheTextControlValue("Key 1 Text", text, sizeof text);
    EXPECT_STREQ(text, "<No Name>");
    EXPECT_FALSE(Enabled("Key 1 Match"));

    // The copy list takes a name once.
    Click("Add Copy Variable");
    Click("Add Copy Variable");
    ASSERT_EQ(merger->GetCopyList().size(), 1u);
    EXPECT_EQ(merger->CellText("Copy Variables", 1, 'Bx00'), "Depth");
    EXPECT_EQ(merger->CellText("Copy Variables", 1, 'Bx01'), "Number");
    SaveWindowsAsSeenToPNG({merger->GetWindowPtr()}, ReviewPicturePath("record_merger_keys.png").c_str());
}

TEST_F(RecordMergerWindow, AMergeRunMakesOneRowPerKeyWithTheMeanOfRepeatedValues)
{
    Select(2);
    Click("1st Key Arrow");
    Select(3);
    Click("Add Copy Variable");
    Select(1);
    Click("Add Copy Variable");   // the object name as a text column
    Click("The Execute Button");
    BXTableWindow* made = merger->GetLastMadeWorksheet();
    ASSERT_TRUE(made);
    // The new worksheet waits in the Dock, marked as changed.
    EXPECT_TRUE(IsWindowCollapsed(made->GetWindowPtr()));
    EXPECT_TRUE(IsWindowModified(made->GetWindowPtr()));
    BXVirtualDataBase* result = made->GetVirtualDataBase();
    ASSERT_EQ(result->GetTheNumberOfVariables(), 3);
    EXPECT_STREQ(result->GetPointerToVariableName(0), "Master_Key..Matches");
    EXPECT_STREQ(result->GetPointerToVariableName(1), "Depth");
    // A and a match with case ignored: three rows, the first the mean of 1 and 6.
    ASSERT_EQ(result->GetTheNumberOfObjects(), 3);
    EXPECT_STREQ(result->GetPointerToObjectName(0), "o0");
    EXPECT_STREQ(result->GetPointerToObjectName(2), "o3");
    EXPECT_DOUBLE_EQ(result->GetValue(0L, 1L), 3.5);
    EXPECT_DOUBLE_EQ(result->GetValue(1L, 1L), 2);
    const char* key = result->GetPointerToTextValue(0L, 0L);
    EXPECT_STREQ(key ? key : "", "a");
    const char* appended = result->GetPointerToTextValue(1L, 0L);
    EXPECT_STREQ(appended ? appended : "", "");
    const char* name = result->GetPointerToTextValue(0L, 2L);
    EXPECT_STREQ(name ? name : "", "o0");
}

TEST_F(RecordMergerWindow, AnInterpolationRunHoldsOnlyTheInterpolatedColumns)
{
    ShowPage(2);
    EXPECT_TRUE(merger->GetTheControlValue("The Tab Control") == 2);
    EXPECT_FALSE(Enabled("Add Interp Y Variable"));
    Select(2);
    Click("Add Interp X Variable");   // a text variable is refused
    EXPECT_TRUE(merger->GetInterpolationList().empty());
    Select(3);
    Click("Add Interp X Variable");
    ASSERT_EQ(merger->GetInterpolationList().size(), 1u);
    EXPECT_EQ(merger->CellText("Interpolated Variables", 1, 'Bx01'), "<Undefined>");
    const DataBrowserItemID pair = 1;
    SetDataBrowserSelectedItems(merger->GetControl("Interpolated Variables"), 1, &pair, kDataBrowserItemsAssign);
    Select(4);
    Click("Add Interp Y Variable");
    EXPECT_EQ(merger->CellText("Interpolated Variables", 1, 'Bx01'), "Value");
    Select(3);
    Click("Guide X Variable");
    Click("Guide X Variable");   // listed once
    ASSERT_EQ(merger->GetXGuideList().size(), 1u);
    SaveWindowsAsSeenToPNG({merger->GetWindowPtr()}, ReviewPicturePath("record_merger_interpolation.png").c_str());

    // From page 3, with no usable key 1: the interpolation alone, from row 0 and column 0.
    ShowPage(3);
    EXPECT_TRUE(Enabled("The Execute Button"));
    Click("The Execute Button");
    BXTableWindow* made = merger->GetLastMadeWorksheet();
    ASSERT_TRUE(made);
    BXVirtualDataBase* result = made->GetVirtualDataBase();
    ASSERT_EQ(result->GetTheNumberOfVariables(), 2);
    // The pair's columns keep the names they were made with, the pair's number included.
    EXPECT_STREQ(result->GetPointerToVariableName(0), "Depth_0_int");
    EXPECT_STREQ(result->GetPointerToVariableName(1), "Value_0_int");
    // The destination points 1, 2, 4, 6 and Value = 10 × Depth along them.
    ASSERT_EQ(result->GetTheNumberOfObjects(), 4);
    const double expected[] = {1, 2, 4, 6};
    for (long r = 0; r < 4; ++r) {
        EXPECT_DOUBLE_EQ(result->GetValue(r, 0L), expected[r]) << r;
        EXPECT_DOUBLE_EQ(result->GetValue(r, 1L), 10 * expected[r]) << r;
    }
    EXPECT_STREQ(result->GetPointerToObjectName(2), "o3");
}
