// The bar-series axis dialog on a real window: the label angle's snapping and the rule that
// offers option 69, the install of a record (angles, pens, fonts the list lacks), the item
// codings, Cancel after Apply, the retain box and Apply by mode, the application-level form
// reaching the close-down, and the layout of every pane of both resources.
#include "dialogs/axes/BarSeriesDialogNewMachO.h"

#include "dialogs/common/tests/PaneLayout.h"
#include "dialogs/common/tests/DialogTest.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Gives each test a factory record to alter before installing it, and helpers that work the dialog
// through its controls and item hits, so the path from control to record is tested as a user would
// drive it.
class BarSeriesDialogTest : public ClockedDialogTest {
protected:
    void SetUp() override
    {
        ClockedDialogTest::SetUp();
        SetBarSeriesAxisPropertyFactoryValues(&record, RGBColor{0, 0, 0});
    }
    // Imitates a slider drag: the control gets its new value first and the hit on 46 follows,
    // which is the path that snaps. Typing into field 56 goes through the slider group instead and
    // does not snap.
    static void Drag(BarSeriesDialogNewMachO& d, int angle)
    {
        UDialogUtils::SetItemValue(d.GetfDialogPtr(), 46, static_cast<int16_t>(angle));
        d.HandleItemHit(46);
    }
    static std::string Text(BarSeriesDialogNewMachO& d, short item)
    {
        std::string text;
        GetControlTextUTF8(UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item), &text);
        return text;
    }
    BarSeriesAxisProperty record{};
    // A writable array, because the constructors take a char pointer that is not const.
    char title[48] = "Chart Instance: Set Plot Axes Parameters";
};

} // namespace

TEST_F(BarSeriesDialogTest, TheDraggedAngleSnapsAndOption69FollowsTheChartKind)
{
    RecordingWindow parent;
    // One dialog for each chart kind. All three are given the same record, and each edits its own
    // copy, so they can be dragged side by side.
    BarSeriesDialogNewMachO vertical(1, &parent, title);
    BarSeriesDialogNewMachO horizontal(2, &parent, title);
    BarSeriesDialogNewMachO defaults(&parent, title, 2);
    vertical.InstallAxisObject(&record);
    horizontal.InstallAxisObject(&record);
    defaults.InstallAxisObject(&record);
    EXPECT_EQ(vertical.GetChartKind(), 1);
    EXPECT_EQ(horizontal.GetChartKind(), 2);
    EXPECT_EQ(defaults.GetChartKind(), 3);
    // The rows lie on both sides of the snapping distance: 2 and -3 fall to 0 while 4 stays 4, and
    // 44 and 87 rise to 45 and 90. The flags follow the stored angle, not the dragged one, so 2
    // enables option 69 on the vertical chart.
    struct Case {
        int dragged, stored;
        bool vertical69, horizontal69;
    } cases[] = {{44, 45, false, false}, {-88, -90, false, true}, {2, 0, true, false},  {-3, 0, true, false},
                 {30, 30, false, false}, {-45, -45, false, false}, {87, 90, false, true}, {4, 4, false, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dragged);
        for (BarSeriesDialogNewMachO* d : {&vertical, &horizontal, &defaults}) {
            Drag(*d, k.dragged);
            // The record, the slider and the text field must agree after a drag; each is written
            // by its own statement in the dialog.
            EXPECT_EQ(d->GetWorkingRecord().categoryLabelAngle, k.stored);
            EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 46), k.stored);
            EXPECT_EQ(Text(*d, 56), std::to_string(k.stored));
        }
        EXPECT_EQ(Active(vertical, 69), k.vertical69);
        EXPECT_EQ(Active(horizontal, 69), k.horizontal69);
        // The pages offer the option at every angle, so this holds for each row of the table.
        EXPECT_TRUE(Active(defaults, 69));
    }
    // Typed angles are taken as they are, and the rule follows them.
    Type(horizontal, 56, "44");
    // The same 44 became 45 when dragged; typed, it stays.
    EXPECT_EQ(horizontal.GetWorkingRecord().categoryLabelAngle, 44);
    EXPECT_EQ(UDialogUtils::GetItemValue(horizontal.GetfDialogPtr(), 46), 44);
    Type(horizontal, 56, "-90");
    EXPECT_TRUE(Active(horizontal, 69));

    // The rule holds from the install on: level labels of a horizontal chart offer no 69.
    record.categoryLabelAngle = 0;
    BarSeriesDialogNewMachO fresh(2, &parent, title);
    fresh.InstallAxisObject(&record);
    EXPECT_FALSE(Active(fresh, 69));
}

TEST_F(BarSeriesDialogTest, TheWheelStepsTheFieldsValueWithoutSnappingAndMarksTheFormat)
{
    RecordingWindow parent;
    // One step up from 43 gives 44, an angle that a drag would turn into 45, so any snapping
    // during the wheel would show.
    record.categoryLabelAngle = 43;
    // Cleared first, so that the 1 expected below can come from nothing but the wheel step on the
    // decimals.
    record.formatSetByUser = 0;
    BarSeriesDialogNewMachO d(1, &parent, title);
    d.InstallAxisObject(&record);
    ShowWindow(d.GetWindowPtr());
    Rect port;
    GetWindowPortBounds(d.GetWindowPtr(), &port);
    Point inside = {static_cast<short>(port.bottom - 40), static_cast<short>(port.right / 2)};
    MoveTheMouseIntoTheWindow(d.GetWindowPtr(), inside);
    // The wheel calls below all pass the same arguments; the field holding the keyboard focus
    // decides which slider group moves.
    auto focus = [&](short item) {
        SetKeyboardFocus(d.GetWindowPtr(), UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item),
                         kControlFocusNextPart);
    };
    focus(56);
    d.HandleMouseWheelAxisY(0, 0, 0, 0, 1);
    EXPECT_EQ(d.GetWorkingRecord().categoryLabelAngle, 44) << "no snap to 45";
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 46), 44);
    focus(78);
    d.HandleMouseWheelAxisY(0, 0, 0, 0, 1);
    EXPECT_EQ(d.GetWorkingRecord().numberFormat.decimals, record.numberFormat.decimals + 1);
    // The decimals' callback sets the flag, so a wheel step counts as the user's own choice of
    // format just as typing does.
    EXPECT_EQ(d.GetWorkingRecord().formatSetByUser, 1);
    focus(62);
    d.HandleMouseWheelAxisY(0, 0, 0, 0, 1);
    // A single step ends at 1.0, so this check leans on the factory transparency being 0.
    EXPECT_EQ(d.GetWorkingRecord().shadowTransparency, 1.0);
}

TEST_F(BarSeriesDialogTest, InstallShowsTheRecordAndCancelHandsItBack)
{
    RecordingWindow parent;
    record.categoryLabelAngle = -45;
    // Out of the pop-up's range on purpose: the working copy must turn it into 1, and Cancel must
    // still return 0.
    record.seriesNameAngle = 0;
    // The two pens check both parts of the coding: 255 is shown as entry 1, and 3 as entry 4.
    record.valueAxisPen = 255;
    record.categoryTickPen = 3;
    record.categoryTitleStyle = 5;   // italic underline: the last entry
    record.showSeriesNames = 0;
    record.shadowDirection = 0;
    // Shown as 40, since 39.95 plus 0.1 is cut down to 40; plain truncation would show 39.
    record.shadowTransparency = 39.95;
    record.scientificStyle = 0;
    // The 1 chooses scientific, so entry 2 is expected in pop-up 80 and the three style items must
    // be active.
    SetNumericFormatForVariableFormatRec(&record.numberFormat, 1);
    std::strcpy(record.categoryLabelFont, "No Such Family Anywhere");
    record.valueLabelSize = 13;   // not among the sizes
    std::strcpy(record.categoryTitle, "Samples");
    BarSeriesDialogNewMachO d(1, &parent, title);
    // The result is 1 although neither the font nor the size 13 is in its list; the entry texts
    // are checked further down to show that the values themselves were added.
    EXPECT_EQ(d.InstallAxisObject(&record), 1) << "fonts and sizes the lists lack are added";
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 46), -45);
    EXPECT_EQ(Text(d, 56), "-45");
    EXPECT_EQ(Entry(d, 136), 1);
    EXPECT_EQ(Entry(d, 7), 1);
    EXPECT_EQ(Entry(d, 106), 4);
    EXPECT_EQ(Entry(d, 44), 8);
    EXPECT_EQ(Entry(d, 28), 2);
    EXPECT_EQ(Entry(d, 63), 1);
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 65), 40);
    EXPECT_EQ(Entry(d, 80), 2);
    for (short item : {81, 82, 83}) EXPECT_TRUE(Active(d, item)) << item;
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 82), 0);
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 83), 1);
    EXPECT_EQ(EntryText(d, 47), "No Such Family Anywhere");
    EXPECT_EQ(EntryText(d, 31), "13");
    EXPECT_EQ(Text(d, 40), "Samples");

    // A check box and the angle are changed and then applied, so the Cancel further down has
    // something to undo that the parent has already been told about.
    d.HandleItemHit(17);
    Drag(d, 60);
    d.HandleItemHit(4);   // Apply
    EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(4)");
    BarSeriesAxisProperty out{};
    d.FillInTheModifiedAxisProperty(&out);
    EXPECT_EQ(out.categoryLabelAngle, 60);
    // Apply hands out the working copy, with the installed 0 already raised to 1.
    EXPECT_EQ(out.seriesNameAngle, 1) << "a level series name is 1";
    d.HandleItemHit(2);
    EXPECT_EQ(d.FillInTheModifiedAxisProperty(&out), 1);
    // Comparing the bytes covers the whole record at once, the series name angle included, which
    // must be 0 again and not the 1 that Apply gave.
    EXPECT_EQ(std::memcmp(&out, &record, sizeof out), 0) << "Cancel gives back the record as installed";
    EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(2)");

    // The upper end of the same range: 7 has to come down to 3.
    record.seriesNameAngle = 7;
    SetNumericFormatForVariableFormatRec(&record.numberFormat, 0);   // Fixed
    BarSeriesDialogNewMachO high(2, &parent, title);
    high.InstallAxisObject(&record);
    EXPECT_EQ(high.GetWorkingRecord().seriesNameAngle, 3);
    for (short item : {81, 82, 83}) EXPECT_FALSE(Active(high, item)) << "Fixed dims the scientific style " << item;
    d.HandleItemHit(1);
    EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(1)") << "OK is never refused";
}

TEST_F(BarSeriesDialogTest, EachItemWritesItsField)
{
    RecordingWindow parent;
    BarSeriesDialogNewMachO d(1, &parent, title);
    d.InstallAxisObject(&record);
    // A reference to the dialog's live record, so each check below sees the latest change without
    // reading the record out again.
    const BarSeriesAxisProperty& w = d.GetWorkingRecord();
    // Each row picks an entry and reads the field it should reach. The expected numbers are the
    // stored codes, not the entries: thickness entry 1 stores 255 and entry 3 stores 2, style
    // entry 2 stores 2 but entry 3 stores 1, and the ninth size is 18.
    struct PopupCase {
        short item;
        int entry;
        std::function<int()> field;
        int expected;
    } popups[] = {
        {7, 1, [&] { return int(w.valueAxisPen); }, 255},      {9, 3, [&] { return int(w.valueTickPen); }, 2},
        {104, 5, [&] { return int(w.categoryAxisPen); }, 4},   {106, 2, [&] { return int(w.categoryTickPen); }, 1},
        {26, 2, [&] { return int(w.seriesNameStyle); }, 2},    {32, 3, [&] { return int(w.valueLabelStyle); }, 1},
        {44, 6, [&] { return int(w.categoryTitleStyle); }, 7}, {49, 7, [&] { return int(w.categoryLabelStyle); }, 6},
        {28, 2, [&] { return int(w.showSeriesNames); }, 0},    {34, 1, [&] { return int(w.showValueLabels); }, 1},
        {45, 2, [&] { return int(w.showCategoryTitle); }, 0},  {50, 2, [&] { return int(w.showCategoryLabels); }, 0},
        {21, 3, [&] { return int(w.seriesNameAlignment); }, 3}, {63, 8, [&] { return int(w.shadowDirection); }, 8},
        {72, 4, [&] { return int(w.labelStep); }, 4},          {136, 2, [&] { return int(w.seriesNameAngle); }, 2},
        {25, 9, [&] { return int(w.seriesNameSize); }, 18},    {48, 1, [&] { return int(w.categoryLabelSize); }, 6},
    };
    for (const PopupCase& k : popups) {
        SCOPED_TRACE(k.item);
        Choose(d, k.item, k.entry);
        EXPECT_EQ(k.field(), k.expected);
    }
    // Pairs each check box with the address of its field in the working record, so a box wired to
    // a neighbouring field fails under its own item number.
    const std::pair<short, const uint8_t*> boxes[] = {
        {11, &w.option11},     {17, &w.drawValueTicks}, {22, &w.fixedSeriesNamePlacement}, {60, &w.titleShadow},
        {61, &w.option61},     {69, &w.option69},       {85, &w.leadingZero},  {86, &w.prefixOn},
        {88, &w.suffixOn},     {90, &w.noGrouping},     {103, &w.drawCategoryAxis}, {108, &w.option108},
        {109, &w.drawCategoryTicks}, {120, &w.drawValueAxis}};
    for (const auto& [item, field] : boxes) {
        SCOPED_TRACE(item);
        // The factory values need not be alike, so the test asks for the opposite of what was
        // there instead of a fixed value.
        const uint8_t before = *field;
        d.HandleItemHit(item);
        EXPECT_EQ(*field, before ? 0 : 1);
        EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), item), *field);
    }

    // The number format: scientific enables its caption and both its choices, Fixed dims
    // them all; each click flips the style.
    Choose(d, 80, 2);
    EXPECT_EQ(w.numberFormat.formatFlags & 1, 1);
    for (short item : {81, 82, 83}) EXPECT_TRUE(Active(d, item)) << item;
    Choose(d, 80, 1);
    EXPECT_EQ(w.numberFormat.formatFlags & 1, 0);
    for (short item : {81, 82, 83}) EXPECT_FALSE(Active(d, item)) << item;
    // The starting style is taken from the record, and the checks after it are relative to that
    // value.
    const int style = w.scientificStyle;
    // Item 83 is clicked twice in a row: the second click must flip the style back, where an
    // ordinary radio button would stay on.
    d.HandleItemHit(83);
    EXPECT_EQ(w.scientificStyle, style ? 0 : 1);
    // The two choices always show opposite values, and item 82 is the one that follows the stored
    // style.
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 82), w.scientificStyle);
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 83), 1 - w.scientificStyle);
    d.HandleItemHit(83);
    EXPECT_EQ(w.scientificStyle, style);
    Type(d, 78, "7");
    EXPECT_EQ(w.numberFormat.decimals, 7);
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 79), 7);
    EXPECT_EQ(w.formatSetByUser, 1);

    // Texts longer than their fields are cut on a character boundary.
    Type(d, 87, "prefixes-\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9");   // 9 + 8 bytes: the last é does not fit
    EXPECT_STREQ(w.prefix, "prefixes-\xc3\xa9\xc3\xa9\xc3\xa9");
    Type(d, 89, " kg");
    EXPECT_STREQ(w.suffix, " kg");
    // The 300 characters are cut to 255, which leaves room for the terminating zero in a field of
    // 256 bytes.
    const std::string longTitle(300, 't');
    Type(d, 40, longTitle.c_str());
    EXPECT_EQ(std::strlen(w.categoryTitle), 255u);
    EXPECT_EQ(w.titleSetByUser, 1);
    // An empty title withdraws the user's title, so the flag set just above must fall back to 0.
    Type(d, 40, "");
    EXPECT_EQ(w.titleSetByUser, 0);
}

TEST_F(BarSeriesDialogTest, TheModesShowTheirBoxAndApplyAndTheApplicationFormReachesTheCloseDown)
{
    RecordingWindow parent;
    BarSeriesDialogNewMachO chart(1, &parent, title);
    EXPECT_TRUE(Shown(chart, 4));
    // The constructor moves the box far to the left on a chart's dialog, so a negative left edge
    // shows that it is out of the window.
    EXPECT_LT(ItemRect(chart, 144).left, 0);
    BarSeriesDialogNewMachO viewerLevel(&parent, title, 1);
    EXPECT_FALSE(Shown(viewerLevel, 4));
    EXPECT_LT(ItemRect(viewerLevel, 144).left, 0);
    // Without a box to ask, the answer is 1: overrides are retained.
    EXPECT_EQ(viewerLevel.ShouldWeRetainOverides(), 1);
    BarSeriesDialogNewMachO document(&parent, title, 2);
    EXPECT_TRUE(Shown(document, 144));
    // The box starts checked in mode 2, and one click on it turns the answer to 0.
    EXPECT_EQ(document.ShouldWeRetainOverides(), 1);
    document.HandleItemHit(144);
    EXPECT_EQ(document.ShouldWeRetainOverides(), 0);

    char level[] = "Application Level: Set Parameters for Multiple-Y,-X Stacked Bar / Area Axes";
    // OK and Cancel must each lead to the close-down; a new dialog is made for each because a hit
    // on either one ends it.
    for (short item : {1, 2}) {
        SCOPED_TRACE(item);
        // The count is taken before the dialog is made, so the checks do not depend on windows
        // that may already be waiting.
        const size_t waiting = app->GetNumberOfWindowsWaitingForCloseDown();
        // With a null parent there is no window to tell about the hit, and the dialog is expected
        // to join the application's close-down list itself.
        auto application = std::make_unique<BarSeriesDialogNewMachO>(nullptr, level, 2);
        ASSERT_TRUE(application->WasWindowCreationSuccessful());
        EXPECT_EQ(application->InstallAxisObject(app->GetPointerToViewersTheDefaultBarSeriesAxisProperty()), 1);
        application->HandleItemHit(item);
        EXPECT_EQ(app->GetNumberOfWindowsWaitingForCloseDown(), waiting + 1);
        // The test still owns the dialog while it waits; destroying it must also take it off the
        // list, or a dead window would be left there.
        application.reset();
        EXPECT_EQ(app->GetNumberOfWindowsWaitingForCloseDown(), waiting);
    }
}

TEST_F(BarSeriesDialogTest, EveryPaneFitsItsHeight)
{
    RecordingWindow parent;
    // Items that stay in view whichever pane is open; the loop adds them to each pane's own items
    // before checking the layout.
    const std::vector<int16_t> fixed = {114, 112, 116, 115, 113, 117, 118, 119, 13, 5, 60, 61, 62, 63, 64, 65, 66, 70, 1, 2};
    std::vector<int16_t> pane2 = {18, 19, 23, 24, 25, 26, 27, 22, 21, 28, 35, 20, 29, 30, 31, 32, 33, 34, 38, 39,
                                  41, 42, 43, 44, 51, 45, 73, 54, 55, 57, 58, 46, 56, 53, 69, 47, 48, 49, 74, 52,
                                  72, 50, 132, 133, 134, 135, 136, 137, 138, 143};
    std::vector<int16_t> chartPane2 = pane2;
    chartPane2.push_back(40);
    // The items of panes 0 and 1, which are the same in both resources. They repeat the
    // constructor's lists, so moving an item to another pane there needs the same change here.
    const std::vector<std::vector<int16_t>> lines = {
        {6, 98, 7, 8, 17, 99, 9, 10, 11, 103, 110, 104, 105, 109, 111, 106, 107, 108, 120, 121, 122, 123, 124, 125, 126,
         127, 128, 129, 130, 131},
        {75, 76, 80, 77, 78, 79, 85, 86, 87, 90, 88, 89, 81, 82, 83, 84, 140, 141, 142}};
    struct Case {
        const char* name;
        std::function<BarSeriesDialogNewMachO*()> make;
        std::vector<int16_t> texts;
        std::vector<int16_t> bottom;
        // Height of each pane against pane 0, matching what the constructor sets up for that form:
        // with a base of 400, pane 1 would be 340 high and the chart's texts pane 500.
        int heights[3];
    } cases[] = {
        {"1603", [&] { return new BarSeriesDialogNewMachO(1, &parent, title); }, chartPane2, {4}, {0, -60, 100}},
        {"1619", [&] { return new BarSeriesDialogNewMachO(&parent, title, 2); }, pane2, {144}, {0, -60, 85}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<BarSeriesDialogNewMachO> d(k.make());
        d->InstallAxisObject(&record);
        ShowWindow(d->GetWindowPtr());
        // Measured while the dialog still shows the pane it opened with, before any switch; the
        // later heights are all taken against it.
        const int base = Height(*d);
        SaveWindowsAsSeenToPNG({d->GetWindowPtr()},
                               ReviewPicturePath(("bar-series-axis-dialog-" + std::string(k.name) + ".png").c_str()).c_str());
        // Pane 0 comes last, so the loop also proves that the window returns to its first height
        // after being both shorter and taller.
        for (int pane : {1, 2, 0}) {
            d->HandleItemHit(pane == 0 ? 114 : (pane == 1 ? 112 : 116));
            // The height is read only after the animation has run to its end; before that the
            // window could still be between two heights.
            RunTheAnimation();
            EXPECT_EQ(d->GetCurrentPane(), pane);
            EXPECT_EQ(Height(*d), base + k.heights[pane]) << "pane " << pane;
            std::vector<int16_t> shown = pane == 2 ? k.texts : lines[static_cast<size_t>(pane)];
            shown.insert(shown.end(), fixed.begin(), fixed.end());
            shown.insert(shown.end(), k.bottom.begin(), k.bottom.end());
            // Takes the pane's own, fixed and bottom items together, so an overlap between the
            // groups is caught as well as one inside a pane.
            ExpectItemsInsideAndApart(*d, shown, "pane " + std::to_string(pane), true);
            if (std::string(k.name) == "1603")
                SaveWindowsAsSeenToPNG({d->GetWindowPtr()},
                                       ReviewPicturePath(("bar-series-axis-dialog-1603-pane-" + std::to_string(pane) +
                                                          ".png").c_str()).c_str());
        }
    }
}

// Each pen and colour of the lines pane has its words just before it, and each font, size,
// style, colour and shown pop-up of the texts pane stands under its column's heading in the
// row its words open: the category ticks' colour stood bare, the shadow's position pop-up had
// no words and its colour its words after it, and the texts pane's five columns of
// Helvetica, 10, Plain, a colour and Shown had no heading at all.
TEST_F(BarSeriesDialogTest, EachPenColourAndTextChoiceIsNamed)
{
    RecordingWindow parent;
    struct Named {
        int16_t item;
        const char* row;       // the words opening its row (or just before it on the lines pane)
        const char* heading;   // the heading over its column; null on the lines pane
    };
    const Named lines[] = {{7, "Axis pen:", nullptr},   {8, "Axis colour:", nullptr},  {9, "Tick pen:", nullptr},
                           {10, "Tick colour:", nullptr}, {104, "Axis pen:", nullptr}, {105, "Axis colour:", nullptr},
                           {106, "Tick pen:", nullptr},  {107, "Tick colour:", nullptr},
                           {63, "Shadow position:", nullptr}, {70, "Shadow colour:", nullptr},
                           {62, "Shadow transparency:", nullptr}};
    // Filled from the four rows and five headings below, which makes 20 named items.
    std::vector<Named> texts;
    // The items stand in the order of the headings, not of their numbers: in the title row the
    // colour button 51 comes before the shown pop-up 45. Changing the order here would check an
    // item against the wrong heading.
    const std::pair<const char*, std::array<int16_t, 5>> rows[] = {{"Series names", {24, 25, 26, 27, 28}},
                                                                   {"Value labels", {30, 31, 32, 33, 34}},
                                                                   {"Title text", {42, 43, 44, 51, 45}},
                                                                   {"Category labels", {47, 48, 49, 52, 50}}};
    const char* headings[5] = {"Font", "Size", "Style", "Colour", "Shown"};
    for (const auto& [row, items] : rows)
        for (size_t k = 0; k < 5; ++k) texts.push_back({items[k], row, headings[k]});
    // Both resources are checked, as each carries its own layout of the same items.
    for (int form : {1603, 1619}) {
        SCOPED_TRACE(form);
        std::unique_ptr<BarSeriesDialogNewMachO> d(form == 1603 ? new BarSeriesDialogNewMachO(1, &parent, title)
                                                                 : new BarSeriesDialogNewMachO(&parent, title, 2));
        d->InstallAxisObject(&record);
        DialogRef dr = d->GetfDialogPtr();
        for (int pane : {0, 2}) {
            d->HandleItemHit(pane == 0 ? 114 : 116);
            // The switch must be finished before positions are read, because the words are found
            // by where they stand beside or above an item.
            RunTheAnimation();
            Rect corner{};
            // Read again after each switch; its top edge tells the column check which row holds
            // the headings.
            UDialogUtils::GetItemRect(dr, 35, &corner);   // the blank corner opens the headings' row
            for (const Named& n : pane == 0 ? std::vector<Named>(std::begin(lines), std::end(lines)) : texts) {
                SCOPED_TRACE(n.item);
                // Items of the lines pane have no column heading, so the words just before them
                // are enough.
                if (!n.heading) {
                    EXPECT_EQ(WordsBefore(dr, n.item), n.row);
                    continue;
                }
                EXPECT_EQ(RowAndColumnWords(dr, n.item, corner.top, 30), std::make_pair(std::string(n.row), std::string(n.heading)));
            }
        }
    }
}
