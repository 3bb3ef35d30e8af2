// The dBase record picker and its import on the headless window model: the live records
// listed and sorted, Import enabled by the selection, the chosen records in table order
// with every field, texts converted from the chosen encoding, and Escape going back.
#include "app/menus/tests/MenuTestSupport.h"
#include "app/window/testing/ApplicationTest.h"
#include "foundation/dialogs/DialogUtils.h"
#include "import/dbase/ImportDataFromDBFFileDialog.h"
#include "import/testing/PickerMenus.h"
#include "import/testing/TableAndShapeFixtures.h"
#include "model/view/DataView.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/core/CFString.h"
#include "platform/core/System.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "worksheet/testing/WorksheetWindows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace import_fixtures;

namespace {

// Five records, the fourth deleted; the third's text is "\x8Et", "ét" in Mac Roman.
std::vector<uint8_t> Records()
{
    // A record is 1 + 4 + 4 + 8 + 10 = 27 bytes with its flag. MEMO is there as a type the reader
    // does not support.
    const std::vector<FieldSpec> fields = {{"NUM", 'N', 4, 0}, {"TXT", 'C', 4, 0}, {"DAY", 'D', 8, 0}, {"MEMO", 'M', 10, 0}};
    auto record = [](char flag, std::string n, std::string t) {
        return std::string(1, flag) + Padded(n, 4, true) + Padded(t, 4) + "20040315" + "0000000001";
    };
    // List items count from 1 and records from 0, so item 3 is the record with the accented text
    // and item 4 the deleted one.
    return Table(fields, {record(' ', "10", "9"), record(' ', "9", "10"), record(' ', "3", "\x8Et"),
                          record('*', "7", "gone"), record(' ', "1", "z")});
}

// Keeps the item numbers the picker forwards, in order, and does nothing else with them, so a test
// can tell a forwarded hit from one the picker handled itself.
class RecordingParent : public BaseWindow {
public:
    explicit RecordingParent(WindowRef w) : BaseWindow(w) {}
    void MovableModalDialogWasHit(short item) override { hits.push_back(item); }
    std::vector<short> hits;
};

class dBasePickerTest : public ApplicationTest {
protected:
    void SetUp() override
    {
        ApplicationTest::SetUp();
        // Saved before the display is switched off, so that TearDown can put back what the test
        // program started with.
        hadDisplay = PlatformHasDisplay();
        PlatformSetHasDisplay(0);
        ResetPlatformForTest();
        menutest::LoadTheFixedMenus();
        WindowRef w = nullptr;
        Rect content{100, 100, 600, 1000};
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, 0, &content, &w), noErr);
        parent = new RecordingParent(w);
        int ok = 0;
        char message[64] = "";
        // The reader is handed to the picker; the fixture keeps no pointer to it and TearDown does
        // not delete it.
        auto* reader = new dBaseReader(Records(), &ok, message);
        ASSERT_EQ(ok, 1) << message;
        char title[] = "dBase File Importer";
        picker = new ImportDataFromDBFFileDialog(parent, title, reader);
        // A fatal failure in SetUp skips the test body, so the tests may use the list without
        // checking it.
        ASSERT_NE(picker->GetList(), nullptr);
    }
    void TearDown() override
    {
        // The picker goes first, while the parent it was given still exists.
        delete picker;
        delete parent;
        DeleteWorksheetWindows();
        ResetMenusForTesting();
        ResetPlatformForTest();
        PlatformSetHasDisplay(hadDisplay);
        ApplicationTest::TearDown();
    }
    // Selects the items one after another, as command-clicks do.
    void Select(const std::vector<DataBrowserItemID>& items)
    {
        // Assigning zero items clears the selection, so Select({}) leaves nothing selected and any
        // other call starts afresh.
        SetDataBrowserSelectedItems(picker->GetList(), 0, nullptr, kDataBrowserItemsAssign);
        for (DataBrowserItemID item : items) SetDataBrowserSelectedItems(picker->GetList(), 1, &item, kDataBrowserItemsAdd);
    }
    bool ImportActive() { return UDialogUtils::IsDialogItemActive(picker->GetfDialogPtr(), 2) != 0; }
    // Sent after a selection made by code, to give the picker an event on which to bring Import in
    // line with it.
    void Click()
    {
        EventRecord e{};
        e.what = mouseDown;
        picker->HandleClick(e);
    }
    RecordingParent* parent = nullptr;
    ImportDataFromDBFFileDialog* picker = nullptr;
    int hadDisplay = 0;
};

TEST_F(dBasePickerTest, TheLiveRecordsAreListedAndSortedAndImportFollowsTheSelection)
{
    ItemCount listed = 0;
    GetDataBrowserItemCount(picker->GetList(), kDataBrowserNoItem, false, kDataBrowserItemAnyState, &listed);
    EXPECT_EQ(listed, 4u) << "the deleted record is not offered";
    // Column ids run from 1024 in field order, so 1026 is DAY; the stored 20040315 is shown month
    // first.
    EXPECT_EQ(PlatformDataBrowserCellText(picker->GetList(), 3, 1026), "03/15/2004");
    auto less = [&](DataBrowserItemID a, DataBrowserItemID b, DataBrowserPropertyID p) {
        return ImportDataFromDBFFileDialog::MyItemComparisonVList(picker->GetList(), a, b, p) != 0;
    };
    // The same pair serves both comparisons: items 2 and 1 hold 9 and 10 as numbers but "10" and
    // "9" as texts, so item 2 comes first each time for a different reason.
    EXPECT_TRUE(less(2, 1, 1024)) << "numbers: 9 before 10";
    EXPECT_TRUE(less(2, 1, 1025)) << "texts byte by byte: \"10\" before \"9\"";

    EXPECT_FALSE(ImportActive());
    Select({2});
    // The list is the last item of the dialog, so its number equals the item count.
    picker->HandleItemHit(static_cast<short>(CountDITL(picker->GetfDialogPtr())));   // the list's hit
    EXPECT_TRUE(ImportActive()) << "a selection made in the list";
    // Emptied first, so that Import can only be active below through Select All.
    Select({});
    Click();
    picker->DoSelectAllCommand();
    EXPECT_TRUE(ImportActive());
    Select({});
    Click();
    EXPECT_FALSE(ImportActive());
}

TEST_F(dBasePickerTest, TheChosenRecordsBecomeRowsInTableOrderWithEveryField)
{
    // Picked out of order on purpose: items 5, 1 and 3 are records 4, 0 and 2, whose numbers 1, 10
    // and 3 must arrive as 10, 3, 1.
    Select({5, 1, 3});
    picker->HandleItemHit(ImportDataFromDBFFileDialog::kImport);
    EXPECT_EQ(parent->hits, std::vector<short>{5}) << "Import is forwarded as item 5";
    ASSERT_EQ(WorksheetWindows().size(), 1u);
    BXVirtualDataBase* view = WorksheetWindows()[0]->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfObjects(), 3);
    ASSERT_EQ(view->GetTheNumberOfVariables(), 4);
    EXPECT_EQ(view->GetValue(0, 0L), 10.0);
    EXPECT_EQ(view->GetValue(1, 0L), 3.0);
    EXPECT_EQ(view->GetValue(2, 0L), 1.0);
    EXPECT_STREQ(view->GetPointerToVariableName(2), "DAY");
    EXPECT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(0), kMenuNumber);
    EXPECT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(2), kMenuText) << "a date is a text column";
    EXPECT_EQ(view->GetVariableMenuIntegerTypeNumFromVariableList(3), kMenuText) << "so is a memo";
    EXPECT_STREQ(view->GetPointerToTextValue(0, 2L), "03/15/2004");
    // The memo keeps its column but has no value to put in it; a null and an empty text both pass.
    const char* memo = view->GetPointerToTextValue(0, 3L);
    EXPECT_TRUE(!memo || !memo[0]);
    // Removes the first sheet, so that the single window counted below is the second import's.
    DeleteWorksheetWindows();

    Select({2});
    picker->HandleItemHit(ImportDataFromDBFFileDialog::kImport);
    ASSERT_EQ(WorksheetWindows().size(), 1u);
    view = WorksheetWindows()[0]->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfObjects(), 1);
    // A lone row carries the bare prefix the import passes when it appends rows.
    EXPECT_STREQ(view->GetPointerToObjectName(0), "O");
    EXPECT_STREQ(view->GetPointerToTextValue(0, 1L), "10");
}

TEST_F(dBasePickerTest, TextsAreConvertedFromTheChosenEncoding)
{
    ControlRef popup = UDialogUtils::GetItemControlHandle(picker->GetfDialogPtr(), ImportDataFromDBFFileDialog::kEncoding);
    ASSERT_NE(popup, nullptr);
    MenuRef menu = GetControlPopupMenuHandle(popup);
    ASSERT_NE(menu, nullptr);
    int roman = 0;
    // The encoding is found by its text, so the test does not depend on its place in the menu.
    // Menu items count from 1, which leaves 0 to mean not found, and the first match ends the
    // loop.
    for (int k = 1; k <= CountMenuItems(menu) && !roman; ++k) {
        CFStringRef s = nullptr;
        if (CopyMenuItemTextAsCFString(menu, static_cast<MenuItemIndex>(k), &s) == noErr && s) {
            if (std::string(PlatformCFStringUTF8(s)).find("Roman") != std::string::npos) roman = k;
            // The copied string belongs to the caller, so each one is released whether it matched
            // or not.
            CFRelease(s);
        }
    }
    ASSERT_GT(roman, 0);
    SetControl32BitValue(popup, roman);
    // The popup already stands on Mac Roman when this hit switches conversion on, so the picker
    // takes that encoding.
    picker->HandleItemHit(ImportDataFromDBFFileDialog::kConvert);
    EXPECT_EQ(picker->GetEncoding(), 0u) << "Mac Roman";
    // CellText counts records and fields from 0, so this is the text of item 3: byte 8E becomes
    // the two UTF-8 bytes C3 A9.
    EXPECT_EQ(picker->CellText(2, 1), "\xC3\xA9t");
    EXPECT_TRUE(parent->hits.empty()) << "the encoding items are not forwarded";
    Select({3});
    picker->HandleItemHit(ImportDataFromDBFFileDialog::kImport);
    ASSERT_EQ(WorksheetWindows().size(), 1u);
    EXPECT_STREQ(WorksheetWindows()[0]->GetVirtualDataBase()->GetPointerToTextValue(0, 1L), "\xC3\xA9t");

    // A second hit on the same item switches conversion off again, although the popup still shows
    // Mac Roman.
    picker->HandleItemHit(ImportDataFromDBFFileDialog::kConvert);
    EXPECT_EQ(picker->GetEncoding(), 0x08000100u) << "unchecked: UTF-8";
    EXPECT_EQ(picker->CellText(2, 1), "\x8Et") << "the bytes as they are";
}

TEST_F(dBasePickerTest, TheButtonsKeepToTheRightAndTheListGrowsWithTheWindow)
{
    auto bounds = [&](short item) {
        Rect r;
        UDialogUtils::GetItemRect(picker->GetfDialogPtr(), item, &r);
        return r;
    };
    const Rect back = bounds(ImportDataFromDBFFileDialog::kBack), import = bounds(ImportDataFromDBFFileDialog::kImport);
    Rect list;
    GetControlBounds(picker->GetList(), &list);
    // The expected figures follow from a start of 800 by 400: 400 wider moves Back right by 400,
    // 400 higher moves it down by 400, and the list doubles in height.
    picker->Resize(1200, 800);   // twice as high
    EXPECT_EQ(bounds(ImportDataFromDBFFileDialog::kBack).left, back.left + 400);
    EXPECT_EQ(bounds(ImportDataFromDBFFileDialog::kBack).top, back.top + 400);
    EXPECT_EQ(bounds(ImportDataFromDBFFileDialog::kImport).top, import.top * 2) << "the top scales with the height";
    Rect grown;
    GetControlBounds(picker->GetList(), &grown);
    EXPECT_EQ(grown.bottom - grown.top, 2 * (list.bottom - list.top));
    EXPECT_EQ(grown.right - grown.left, 1200);
    // Too small both ways, so each dimension is held at its own minimum.
    picker->Resize(500, 200);
    Rect content;
    GetWindowBounds(picker->GetWindowPtr(), kWindowContentRgn, &content);
    EXPECT_EQ(content.right - content.left, 800) << "never below 800 by 400";
    EXPECT_EQ(content.bottom - content.top, 400);
}

TEST_F(dBasePickerTest, CommandASelectsEveryLiveRecordThroughTheEditMenu)
{
    ShowWindow(picker->GetWindowPtr());
    // The list must have the keyboard focus for the command key to act on it.
    SetKeyboardFocus(picker->GetWindowPtr(), picker->GetList(), kControlFocusNextPart);
    PressTheCommandKey('a');
    // Item 4 is left out because the deleted record is not in the list.
    for (DataBrowserItemID item : {1, 2, 3, 5}) EXPECT_TRUE(IsDataBrowserItemSelected(picker->GetList(), item)) << item;
    EXPECT_TRUE(ImportActive());
    EXPECT_EQ(EditItemsOn(), std::vector<int>{7});
}

TEST_F(dBasePickerTest, EscapeGoesBackAndNeverImports)
{
    // Records are selected first, so an import would have something to work on and the empty
    // window list below means something.
    Select({1, 2});
    EventRecord escape{};
    escape.what = keyDown;
    // 27 is the character code of Escape.
    escape.message = 27;
    picker->HandleKeyDown(escape);
    // Escape reaches the parent as item 1, where Import arrives as 5.
    EXPECT_EQ(parent->hits, std::vector<short>{1});
    EXPECT_TRUE(WorksheetWindows().empty());
}

} // namespace
