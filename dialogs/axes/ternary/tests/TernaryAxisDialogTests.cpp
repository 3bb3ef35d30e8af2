// The ternary frame's dialogs on a real window: the zoom rules, the pop-up codings, Cancel
// after Apply restoring the installed record, the retain-overrides box by mode, the defaults
// page's item 30, and the layout of every pane of the three resources.
#include "dialogs/axes/AxisPrefDialogs.h"
#include "dialogs/axes/TernaryAxisDialog.h"

#include "dialogs/common/tests/PaneLayout.h"
#include "dialogs/common/tests/DialogTest.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives each test a fresh record holding the application's ternary defaults, so a test sets just
// the fields it is about.
class TernaryAxisDialogTest : public ClockedDialogTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because the next line already uses `app`.
        ClockedDialogTest::SetUp();
        app->InitializeTernaryAxisProperty(&record);
    }
    // Collects the entries of pop-up 42 that can still be chosen, in rising order. It expects the
    // control to exist, so the dialog must have its window.
    static std::vector<int> EnabledZoomEntries(AttributeDialogBase& d)
    {
        std::vector<int> on;
        MenuRef menu = GetControlPopupMenuHandle(UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), 42));
        for (int e = 1; e <= 10; ++e)
            if (IsMenuItemEnabled(menu, static_cast<MenuItemIndex>(e))) on.push_back(e);
        return on;
    }
    TernaryAxisProperty record{};
};

} // namespace

// Walks one dialog through a chain of choices, each step starting from the zoom the previous one
// left.
TEST_F(TernaryAxisDialogTest, TheZoomKeepsItsComponentsInsideTheTriangle)
{
    RecordingWindow parent;
    char title[] = "Chart Instance: Set Plot Axes Parameters";
    TernaryAxisDialog d(&parent, title);
    // Without a window the helpers below would have no controls to read, so the test stops here.
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    // For 1 to 10 the lower limit is 10 - 1 + 1 = 10 and the upper one 11 - 1 = 10, which leaves
    // the single entry 10.
    record.zoomFirstFrom = 1;
    record.zoomFirstTo = 10;
    record.zoomSecondTo = 10;
    d.InstallAxisProperty(&record);
    EXPECT_EQ(EnabledZoomEntries(d), (std::vector<int>{10})) << "the initial (1, 10, 10)";

    // The range 1 to 4 allows 4 to 10, so the second value stays at 10 for now.
    Choose(d, 41, 4);
    // A start of 6 lies above the end of 4 and takes it along. The range 6 to 6 then allows 1 to
    // 5, and the second value drops from 10 to 5.
    Choose(d, 40, 6);
    EXPECT_EQ(Entry(d, 41), 6) << "the first 'to' follows its 'from'";
    EXPECT_EQ(d.GetWorkingRecord().zoomFirstTo, 6);
    EXPECT_EQ(EnabledZoomEntries(d), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(d.GetWorkingRecord().zoomSecondTo, 5) << "8 and 10 are above the range";
    // 2 lies within 1 to 5, so it must be stored unchanged.
    Choose(d, 42, 2);
    EXPECT_EQ(d.GetWorkingRecord().zoomSecondTo, 2);

    // A start of 5 is still below the end of 6 and moves nothing. The end of 2 chosen next lies
    // below that start, so this time the start has to give way.
    Choose(d, 40, 5);
    Choose(d, 41, 2);
    EXPECT_EQ(Entry(d, 40), 2) << "the 'from' follows a lower 'to'";
    EXPECT_EQ(d.GetWorkingRecord().zoomFirstFrom, 2);
}

// One dialog is kept throughout: install, pop-up choices, Apply, then Cancel. Cancel can thus be
// shown to undo values that Apply had already handed out.
TEST_F(TernaryAxisDialogTest, PopupsStandForTheRecordsCodesAndCancelAfterApplyRestoresTheInstalledRecord)
{
    RecordingWindow parent;
    char title[] = "Axes";
    TernaryAxisDialog d(&parent, title);
    // The code 255 is no menu position, so this shows that the install translates it.
    record.frameLineThickness = 255;
    std::strcpy(record.firstAxisTitle, "SiO2");
    d.InstallAxisProperty(&record);
    EXPECT_EQ(Entry(d, 4), 1) << "the thinnest pen";
    // Each case names the item, the entry to choose, the field it should reach and the code
    // expected there. The codes differ from the entry numbers in places: grid style entry 2 gives
    // 0, entry 3 gives 2, and font style entry 6 gives 7.
    struct Case {
        short item;
        int entry;
        std::function<int(const TernaryAxisProperty&)> field;
        int value;
    } cases[] = {
        {4, 3, [](const TernaryAxisProperty& r) { return int(r.frameLineThickness); }, 2},
        {12, 1, [](const TernaryAxisProperty& r) { return int(r.gridLineThickness); }, 255},
        {9, 2, [](const TernaryAxisProperty& r) { return int(r.gridStyle); }, 0},
        {9, 3, [](const TernaryAxisProperty& r) { return int(r.gridStyle); }, 2},
        {19, 6, [](const TernaryAxisProperty& r) { return int(r.axisNameFontStyle); }, 7},
        {23, 2, [](const TernaryAxisProperty& r) { return int(r.percentLabelFontStyle); }, 2},
        {20, 2, [](const TernaryAxisProperty& r) { return int(r.showAxisNames); }, 0},
        {24, 1, [](const TernaryAxisProperty& r) { return int(r.showPercentLabels); }, 1},
    };
    // The choices add up in the same record. Item 4 is chosen once, so its thickness of 2 must
    // still be there when the record is applied.
    for (const Case& k : cases) {
        Choose(d, k.item, k.entry);
        EXPECT_EQ(k.field(d.GetWorkingRecord()), k.value) << "item " << k.item << " entry " << k.entry;
    }
    // A title longer than its field is cut at a character boundary within 255 bytes.
    std::string longTitle(254, 'a');
    // Each of the two added characters takes two bytes, 258 bytes in all. A cut at exactly 255
    // would keep half of the first one, so the title has to end after the 254 letters.
    longTitle += "\xC3\xA9\xC3\xA9";
    // The text is put straight into the control; GetAxisProperty reads field 33 itself when the
    // record is fetched.
    UDialogUtils::SetItemTextWithCString(d.GetfDialogPtr(), 33, longTitle.c_str());
    d.HandleItemHit(44);   // Apply: the parent reads the dialog
    TernaryAxisProperty applied{};
    d.GetAxisProperty(&applied);
    EXPECT_EQ(std::string(applied.firstAxisTitle), std::string(254, 'a'));
    EXPECT_EQ(applied.frameLineThickness, 2);

    // Emptied so that the comparison below sees the calls caused by Cancel alone and would notice
    // a second one.
    parent.calls.clear();
    d.HandleItemHit(2);
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(2)"}));
    // Field 33 still holds the long title at this point. Reading it after Cancel would spoil the
    // comparison, which covers the whole record byte by byte.
    TernaryAxisProperty back{};
    d.GetAxisProperty(&back);
    EXPECT_EQ(std::memcmp(&back, &record, sizeof record), 0) << "the installed record, titles included";
}

// The two halves are independent: the retain box in modes 1 and 2 of the preference page, then
// item 30 of the viewer's page with and without a parent.
TEST_F(TernaryAxisDialogTest, TheRetainBoxByModeAndTheDefaultsPagesItem30)
{
    char title[] = "Ternary";
    TernaryAxisDialog application(nullptr, title, 1);
    Rect r;
    // The item still exists in mode 1, so its position is tested: a negative left edge puts it
    // outside the window.
    UDialogUtils::GetItemRect(application.GetfDialogPtr(), 66, &r);
    EXPECT_LT(r.left, 0) << "mode 1: out of reach";
    TernaryAxisDialog document(nullptr, title, 2);
    // The box starts ticked, and a single hit must clear it.
    EXPECT_EQ(document.ShouldWeRetainOverides(), 1);
    document.HandleItemHit(66);
    EXPECT_EQ(document.ShouldWeRetainOverides(), 0);
    EXPECT_EQ(document.GetDialogResource(), 1615);

    // The null parent is the point of this case: the constructor hides item 30 because nobody
    // would receive its hit.
    TernaryAxisPrefDialog alone(nullptr, title);
    EXPECT_FALSE(IsControlVisible(UDialogUtils::GetItemControlHandle(alone.GetfDialogPtr(), 30)));
    RecordingWindow parent;
    TernaryAxisPrefDialog viewer(&parent, title);
    EXPECT_TRUE(IsControlVisible(UDialogUtils::GetItemControlHandle(viewer.GetfDialogPtr(), 30)));
    // Style 2 has to appear as entry 3, the reverse of the coding tested above.
    record.gridStyle = 2;
    viewer.InstallAxisProperty(&record);
    EXPECT_EQ(Entry(viewer, 9), 3);
    // Entry 4 of the width pop-up stands for 3, which is the value expected in the record below.
    Choose(viewer, 12, 4);
    // The hit must reach the parent and leave the record alone, so the two values checked
    // afterwards are those set before it.
    viewer.HandleItemHit(30);
    EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(30)");
    TernaryAxisProperty out{};
    viewer.GetAxisProperty(&out);
    EXPECT_EQ(out.gridLineThickness, 3);
    EXPECT_EQ(out.gridStyle, 2);
}

TEST_F(TernaryAxisDialogTest, EveryPaneFitsItsHeight)
{
    char title[] = "Ternary";
    // These items are visible whichever pane is open, so they are added to each pane's list before
    // the overlap check.
    const std::vector<int16_t> fixed = {46, 47, 49, 51, 53, 1, 2, 43, 44};
    struct Case {
        const char* name;
        std::function<TernaryAxisDialog*()> make;
        std::vector<std::vector<int16_t>> panes;
        // Differences from the first pane's height, not absolute heights, in the order of the pane
        // buttons.
        int heights[3];
    };
    // The lists repeat the constructor's, so an item added to a pane there has to be added here
    // too, or it goes unchecked.
    const std::vector<int16_t> frame = {3, 6, 4, 7, 5, 8, 10, 12, 11, 13, 9, 55, 56, 57, 58};
    const std::vector<int16_t> zoom = {36, 37, 40, 38, 41, 39, 42, 59, 60, 61};
    const std::vector<int16_t> text = {14, 15, 16, 17, 18, 19, 25, 20, 29, 28, 27, 21, 22, 23, 26, 24, 62, 63, 64};
    // The chart's text pane is the page's plus the title fields and the items around them: 19
    // items and 8 more make 27.
    std::vector<int16_t> chartText = text;
    chartText.insert(chartText.end(), {30, 32, 35, 31, 34, 45, 33, 65});
    RecordingWindow parent;
    // The dialogs are made by functions so that each one is built inside the loop and is gone
    // before the next is made.
    const Case cases[] = {
        {"1606", [&] { return new TernaryAxisDialog(&parent, title); }, {frame, zoom, chartText}, {0, -50, 50}},
        {"1615", [&] { return new TernaryAxisDialog(nullptr, title, 2); }, {frame, zoom, text}, {0, -50, -44}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<TernaryAxisDialog> d(k.make());
        ShowWindow(d->GetWindowPtr());
        // Measured while the first pane is open and before any pane button is hit, since the
        // expected heights are relative to it.
        const int base = Height(*d);
        for (int pane : {0, 1, 2}) {
            // Panes 0, 1 and 2 belong to buttons 47, 49 and 51.
            d->HandleItemHit(static_cast<short>(47 + 2 * pane));
            // The pane change is animated, so the height and the item positions are final after
            // this call and not before.
            RunTheAnimation();
            EXPECT_EQ(Height(*d), base + k.heights[pane]) << "pane " << pane;
            std::vector<int16_t> shown = k.panes[static_cast<size_t>(pane)];
            shown.insert(shown.end(), fixed.begin(), fixed.end());
            // The retain box takes part in the layout in mode 2 alone.
            if (d->GetMode() == 2) shown.push_back(66);
            ExpectItemsInsideAndApart(*d, shown, "pane " + std::to_string(pane), false);
            // Pictures are saved for all of the chart's panes but just for the first one of the
            // page.
            if (std::string(k.name) == "1606" || pane == 0)
                SaveWindowsAsSeenToPNG({d->GetWindowPtr()},
                                   ReviewPicturePath(("ternary-axis-dialog-" + std::string(k.name) + "-pane-" +
                                                      std::to_string(pane) + ".png").c_str()).c_str());
        }
    }
    TernaryAxisPrefDialog page(&parent, title);
    ShowWindow(page.GetWindowPtr());
    // Resource 1085 has no panes, so its items 1 to 30 are checked together.
    std::vector<int16_t> all;
    for (int16_t item = 1; item <= 30; ++item) all.push_back(item);
    ExpectItemsInsideAndApart(page, all, "1085", false);
    SaveWindowsAsSeenToPNG({page.GetWindowPtr()}, ReviewPicturePath("ternary-axis-dialog-1085.png").c_str());
}

// Each pen, colour and style of the frame pane has its words before it, and each font, size,
// style, colour and shown choice of the text pane stands in its row (Axis names, Percent
// labels) under its column's heading: the colour buttons stood beside nothing, and the texts'
// size, colour and shown pop-ups had no words at all, the style under "Style:" on a row of its
// own.
TEST_F(TernaryAxisDialogTest, EachPenColourAndTextChoiceIsNamed)
{
    RecordingWindow parent;
    char title[] = "Chart Instance: Set Plot Axes Parameters";
    const std::pair<int16_t, const char*> frame[] = {{4, "Line:"},  {5, "Colour:"}, {12, "Line:"},
                                                     {13, "Colour:"}, {9, "Style:"}};
    struct Named {
        int16_t item;
        const char* row;
        const char* heading;
    };
    std::vector<Named> texts;
    const char* headings[5] = {"Font", "Size", "Style", "Colour", "Shown"};
    // Both arrays follow the order of the headings, so index k pairs an item with its column: 19
    // and 23 both stand under "Style".
    const int16_t names[5] = {17, 18, 19, 25, 20}, percents[5] = {21, 22, 23, 26, 24};
    for (int k = 0; k < 5; ++k) {
        texts.push_back({names[k], "Axis names", headings[k]});
        texts.push_back({percents[k], "Percent labels", headings[k]});
    }
    // Both resources are tested because each has its own layout of the same items.
    for (int form : {1606, 1615}) {
        SCOPED_TRACE(form);
        std::unique_ptr<TernaryAxisDialog> d(form == 1606 ? new TernaryAxisDialog(&parent, title)
                                                          : new TernaryAxisDialog(nullptr, title, 2));
        d->InstallAxisProperty(&record);
        DialogRef dr = d->GetfDialogPtr();
        // The frame pane is the one open at the start, so its words are checked before the text
        // pane is chosen.
        for (const auto& [item, words] : frame) EXPECT_EQ(WordsBefore(dr, item), words) << item;
        d->HandleItemHit(51);
        RunTheAnimation();
        // Taken after the animation, because the rectangle fixes where the row of headings and the
        // column of row names are looked for.
        Rect corner{};
        UDialogUtils::GetItemRect(dr, 14, &corner);   // the blank corner opens the headings' row
        for (const Named& n : texts) {
            const auto [row, heading] = RowAndColumnWords(dr, n.item, corner.top, corner.right);
            EXPECT_EQ(row, n.row) << n.item;
            EXPECT_EQ(heading, n.heading) << n.item;
        }
    }
}
