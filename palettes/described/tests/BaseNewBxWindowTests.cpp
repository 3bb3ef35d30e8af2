// The description-built window: building by kind, lookups by ID, panes parked and swapped,
// list columns and their property IDs, pop-up menus with separators, the mini edit text,
// the bottom placard, proportional live resize and the minimum size.
#include "palettes/described/BaseNewBxWindow.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/text/NumberText.h"
#include "platform/core/CFString.h"
#include "platform/core/Memory.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/SourceFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string DescribedFixtureText()
{
    std::ifstream in(QuorelSourcePath("/palettes/described/tests/fixtures/Described.def"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The window base with its clicks recorded.
class RecordingDescribedWindow : public BaseNewBxWindow {
public:
    RecordingDescribedWindow(WindowOrControlObject* description) : BaseNewBxWindow(9, description, "Described") {}
    void Bx_HandleClick(const char* ID, ControlRef) override { clicks.push_back(ID); }
    std::vector<std::string> clicks;
};

Rect DescribedControlBounds(ControlRef control)
{
    Rect bounds = {0, 0, 0, 0};
    if (control) GetControlBounds(control, &bounds);
    return bounds;
}

class DescribedWindow : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (IsSkipped()) return;
        windows = LoadAndCreateListOfControlsFromDefinitionText(DescribedFixtureText());
        ASSERT_TRUE(windows);
        ASSERT_EQ(windows->Howmany(), 1);
        description = static_cast<WindowOrControlObject*>(windows->GetPointerToDataAbsolutePos(0));
        ASSERT_TRUE(description);
        window = std::make_unique<RecordingDescribedWindow>(description);
        ASSERT_TRUE(window->WasWindowCreationSuccessful());
    }
    void TearDown() override
    {
        window.reset();
        KillListOfWindowDescriptions(windows);
        windows = nullptr;
        DisplayApplicationTest::TearDown();
    }
    SearchableBxNamedObjectList* windows = nullptr;
    WindowOrControlObject* description = nullptr;
    std::unique_ptr<RecordingDescribedWindow> window;
};

} // namespace

TEST_F(DescribedWindow, ControlsAreMadeByKindAndFoundByTheirIDs)
{
    // Seven descriptions, seven controls, in item order.
    EXPECT_EQ(window->GetPointerToVPS()->Howmany(), 7);
    struct Case {
        const char* id;
        int kind;
    } cases[] = {{"Switcher", kBxPopupmenuObject}, {"Columns", kBxDataBrowserObject}, {"Choice", kBxPopupmenuObject},
                 {"Value", kBxEditTextObject},     {"Later", kBxCheckboxObject},    {"Segments", kBxSegmentedViewObject},
                 {"Status", kBxPlacardObject}};
    for (const Case& c : cases) {
        EXPECT_TRUE(window->GetControl(c.id)) << c.id;
        EXPECT_EQ(window->GetTheControlType(c.id), c.kind) << c.id;
    }
    // Unknown IDs answer the neutral values; IDs compare byte for byte.
    EXPECT_EQ(window->GetControl("switcher"), nullptr);
    EXPECT_EQ(window->GetTheControlType("Nothing"), 255);
    EXPECT_EQ(window->GetTheControlValue("Nothing"), 0);
    char text[32] = "stale";
    window->GetTheTextControlValue("Nothing", text, sizeof text);
    EXPECT_STREQ(text, "");
    EXPECT_EQ(window->GetTheTextControlValueAsFloat("Nothing"), UNDEFINED_VALUE);

    window->SetTheTextControlValue("Value", "12.5");
    EXPECT_EQ(window->GetTheTextControlValueAsFloat("Value"), 12.5);
    window->GetTheTextControlValue("Value", text, 3);
    EXPECT_STREQ(text, "12");
    window->SetTheTextControlValue("Value", nullptr);   // ignored
    EXPECT_EQ(window->GetTheTextControlValueAsFloat("Value"), 12.5);
    // The 16-bit value, sign-extended.
    window->SetTheControlValue("Later", 1);
    EXPECT_EQ(window->GetTheControlValue("Later"), 1);
    window->EnableTheControl("Later", 0);
    EXPECT_FALSE(IsControlEnabled(window->GetControl("Later")));
    window->EnableTheControl("Later", 1);
    EXPECT_TRUE(IsControlEnabled(window->GetControl("Later")));

    // The mini edit text is 10 pixels tall whatever its described height.
    const Rect value = DescribedControlBounds(window->GetControl("Value"));
    EXPECT_EQ(value.bottom - value.top, 10);
    // The full-bottom placard spans the content's bottom strip, 14 pixels short of the right.
    const Rect placard = DescribedControlBounds(window->GetControl("Status"));
    EXPECT_EQ(placard.top, 300 - 15);
    EXPECT_EQ(placard.right, 400 - 14);
    // The segmented view is as wide as its segments plus 16, centred where it was described.
    const Rect segments = DescribedControlBounds(window->GetControl("Segments"));
    EXPECT_NEAR((segments.left + segments.right) / 2.0, 200, 1);
    EXPECT_EQ(GetControl32BitValue(window->GetControl("Segments")), 1);
}

TEST_F(DescribedWindow, PopUpsOwnNumberedMenusWithSeparatorsAndPerItemEnabling)
{
    MenuRef switcher = GetControlPopupMenuHandle(window->GetControl("Switcher"));
    MenuRef choice = GetControlPopupMenuHandle(window->GetControl("Choice"));
    ASSERT_TRUE(switcher && choice);
    EXPECT_GE(GetMenuID(switcher), 32000);
    EXPECT_EQ(GetMenuID(choice), GetMenuID(switcher) + 1);
    ASSERT_EQ(CountMenuItems(choice), 3);
    MenuItemAttributes attributes = 0;
    GetMenuItemAttributes(choice, 2, &attributes);
    EXPECT_TRUE(attributes & kMenuItemAttrSeparator);
    EXPECT_EQ(GetControl32BitValue(window->GetControl("Choice")), 1);
    EXPECT_EQ(GetControl32BitMaximum(window->GetControl("Choice")), 3);

    window->EnableTheControlItem("Choice", 3, 0);
    EXPECT_FALSE(IsMenuItemEnabled(choice, 3));
    window->EnableTheControlItem("Choice", 3, 1);
    EXPECT_TRUE(IsMenuItemEnabled(choice, 3));
    // Only pop-ups have items to enable.
    window->EnableTheControlItem("Later", 1, 0);
    EXPECT_TRUE(IsControlEnabled(window->GetControl("Later")));
}

TEST_F(DescribedWindow, ListColumnsTakeTheirPropertiesAndTheDefaultCellTexts)
{
    ControlRef list = window->GetControl("Columns");
    ASSERT_TRUE(list);
    UInt32 columns = 0;
    GetDataBrowserTableViewColumnCount(list, &columns);
    // The tenth and eleventh columns share the property 'Bx09': the eleventh cannot be
    // added, which ends the list's columns.
    EXPECT_EQ(columns, 10u);
    EXPECT_EQ(BaseNewBxWindow::GetColumnPropertyID(0), static_cast<DataBrowserPropertyID>('Bx00'));
    EXPECT_EQ(BaseNewBxWindow::GetColumnPropertyID(8), static_cast<DataBrowserPropertyID>('Bx08'));
    EXPECT_EQ(BaseNewBxWindow::GetColumnPropertyID(9), static_cast<DataBrowserPropertyID>('Bx09'));
    EXPECT_EQ(BaseNewBxWindow::GetColumnPropertyID(10), static_cast<DataBrowserPropertyID>('Bx09'));
    UInt16 width = 0;
    GetDataBrowserTableViewNamedColumnWidth(list, 'Bx03', &width);
    EXPECT_EQ(width, 40);   // the record's width

    // The base's cells, and the items in the order they were added, sorted or not.
    const DataBrowserItemID items[] = {3, 1, 2};
    AddDataBrowserItems(list, kDataBrowserNoItem, 3, items, 'Bx00');
    SetDataBrowserSortProperty(list, 'Bx00');
    EXPECT_EQ(PlatformDataBrowserCellText(list, 1, 'Bx00'), "Data Data");
    EXPECT_EQ(PlatformDataBrowserCellText(list, 1, 'Bx05'), "Misc");
    Handle shown = NewHandle(0);
    GetDataBrowserItems(list, kDataBrowserNoItem, false, kDataBrowserItemAnyState, shown);
    ASSERT_EQ(GetHandleSize(shown), static_cast<Size>(3 * sizeof(DataBrowserItemID)));
    const auto* order = reinterpret_cast<const DataBrowserItemID*>(*shown);
    EXPECT_EQ(order[0], 3u);
    EXPECT_EQ(order[1], 1u);
    EXPECT_EQ(order[2], 2u);
    DisposeHandle(shown);
}

TEST_F(DescribedWindow, TheSwitcherParksAndShowsThePanesOfItsEntries)
{
    ControlRef later = window->GetControl("Later");
    ControlRef choice = window->GetControl("Choice");
    ASSERT_TRUE(later && choice);
    // Pane "second" is switcher entry 2 (position 1): parked 13000 + 3000 below its top, hidden.
    EXPECT_FALSE(IsControlVisible(later));
    EXPECT_EQ(DescribedControlBounds(later).top, 160 + 13000 + 3000);
    EXPECT_TRUE(IsControlVisible(choice));
    EXPECT_EQ(DescribedControlBounds(choice).top, 150);
    // Entries match pane IDs whatever their case.
    EXPECT_EQ(window->PaneSwitcherValueCorrespondsTo(1), 1);
    EXPECT_EQ(window->PaneSwitcherValueCorrespondsTo(2), 2);
    EXPECT_EQ(window->PaneSwitcherValueCorrespondsTo(7), 7);

    AddDataBrowserItems(window->GetControl("Columns"), kDataBrowserNoItem, 2, nullptr, kDataBrowserItemNoProperty);
    ShowWindow(window->GetWindowPtr());
    SaveWindowsAsSeenToPNG({window->GetWindowPtr()}, ReviewPicturePath("described_window_first_pane.png").c_str());
    ControlRef switcher = window->GetControl("Switcher");
    SetControl32BitValue(switcher, 2);
    window->NewHandleClick(switcher);
    EXPECT_EQ(window->clicks, (std::vector<std::string>{"Switcher"}));
    EXPECT_EQ(window->GetCurrentSwitcherValue(), 2);
    EXPECT_TRUE(IsControlVisible(later));
    EXPECT_EQ(DescribedControlBounds(later).top, 160);
    EXPECT_FALSE(IsControlVisible(choice));
    EXPECT_EQ(DescribedControlBounds(choice).top, 150 + 13000);
    SaveWindowsAsSeenToPNG({window->GetWindowPtr()}, ReviewPicturePath("described_window_second_pane.png").c_str());

    // A click on another control reaches the subclass and switches nothing.
    window->NewHandleClick(later);
    EXPECT_EQ(window->GetCurrentSwitcherValue(), 2);
    EXPECT_EQ(window->clicks.back(), "Later");
}

TEST_F(DescribedWindow, LiveResizeMapsControlsInProportionAndKeepsTheMinimum)
{
    SizeWindow(window->GetWindowPtr(), 800, 600, true);
    // Twice, as live resizes come: the second maps from the described frame again.
    window->RespondToLiveResize(nullptr);
    window->RespondToLiveResize(nullptr);
    // The list grows with the window; the check box moves and keeps its size; the parked
    // control stays parked below its mapped place.
    const Rect list = DescribedControlBounds(window->GetControl("Columns"));
    EXPECT_EQ(list.top, 80);
    EXPECT_EQ(list.left, 40);
    EXPECT_EQ(list.bottom, 280);
    EXPECT_EQ(list.right, 760);
    const Rect later = DescribedControlBounds(window->GetControl("Later"));
    EXPECT_EQ(later.left, 60);
    EXPECT_EQ(later.top, 320 + 16000);
    EXPECT_EQ(later.right - later.left, 140);
    // The mini edit text takes the new width and keeps its height.
    const Rect value = DescribedControlBounds(window->GetControl("Value"));
    EXPECT_EQ(value.right - value.left, 240);
    EXPECT_EQ(value.bottom - value.top, 10);
    const Rect placard = DescribedControlBounds(window->GetControl("Status"));
    EXPECT_EQ(placard.top, 600 - 15);
    EXPECT_EQ(placard.right, 800 - 14);

    EventRef event = nullptr;
    ASSERT_EQ(CreateEvent(nullptr, kEventClassWindow, kEventWindowGetMinimumSize, 0, 0, &event), noErr);
    EXPECT_EQ(window->GetMinimumWindowSize(event), noErr);
    Point minimum = {0, 0};
    GetEventParameter(event, kEventParamDimensions, typeQDPoint, nullptr, sizeof minimum, nullptr, &minimum);
    EXPECT_EQ(minimum.v, 180);
    EXPECT_EQ(minimum.h, 260);
    ReleaseEvent(event);
}

TEST_F(DescribedWindow, ACustomControlOrNoPanesInstallsEveryItemVisible)
{
    // One pane only: panes are not in use, so every item is made visible in item order, and
    // the custom control makes nothing (the window then never maps its controls).
    const std::string text =
        "<Window>\n<Title>\n\"Plain\"\n<Rectangle>\n0 0 200 300\n</Window>\n"
        "<Popupmenu>\n<Title>\n\"P\"\n<ID>\n\"P\"\n<MenuItem>\n\"A\"\n<MenuItem>\n\"B\"\n<ControlProperty>\n"
        "Bx_Pane_Switcher_Control\n<Rectangle>\n0 0 20 100\n</Popupmenu>\n"
        "<Pane>\n<ID>\n\"A\"\n<Rectangle>\n30 0 100 300\n<Checkbox>\n<Title>\n\"In\"\n<ID>\n\"In\"\n"
        "<Rectangle>\n0 0 20 100\n</Checkbox>\n</Pane>\n"
        "<CustomControl>\n<Title>\n\"Custom\"\n<ID>\n\"Custom\"\n<Rectangle>\n150 0 170 100\n</CustomControl>\n";
    SearchableBxNamedObjectList* plain = LoadAndCreateListOfControlsFromDefinitionText(text);
    ASSERT_TRUE(plain);
    auto* described = static_cast<WindowOrControlObject*>(plain->GetPointerToDataAbsolutePos(0));
    ASSERT_TRUE(described);
    {
        RecordingDescribedWindow built(described);
        ASSERT_TRUE(built.WasWindowCreationSuccessful());
        EXPECT_EQ(built.GetPointerToVPS()->Howmany(), 2);
        EXPECT_EQ(built.GetControl("Custom"), nullptr);
        ASSERT_TRUE(built.GetControl("In"));
        EXPECT_TRUE(IsControlVisible(built.GetControl("In")));
        EXPECT_EQ(DescribedControlBounds(built.GetControl("In")).top, 30);
        SizeWindow(built.GetWindowPtr(), 600, 400, true);
        built.RespondToLiveResize(nullptr);
        EXPECT_EQ(DescribedControlBounds(built.GetControl("In")).top, 30);
    }
    KillListOfWindowDescriptions(plain);
}
