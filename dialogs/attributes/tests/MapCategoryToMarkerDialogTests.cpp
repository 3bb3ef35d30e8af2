// The category-to-marker sheet over a worksheet's Group column: the categories in order of
// first occurrence (case kept apart), marker definitions read from their texts, the marker
// sequence with and without Shift, OK writing the rows, Cancel and the all-kept alert
// leaving them, the buttons following the selection; and the sheet as drawn.
#include "dialogs/attributes/MapCategoryToMarkerDialog.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/records/ObjectParameters.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/windows/Windows.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

// The pickers answer what the test says instead of opening.
class ScriptedMarkerSheet : public MapCategoryToMarkerDialog {
public:
    using MapCategoryToMarkerDialog::MapCategoryToMarkerDialog;
    RGBColor nextColour = {0, 0, 0};
    int nextMarker = 0;
    void HandleDialogItemBevelButtonAsColorSelPallette(ControlRef, RGBColor* colour) override
    {
        if (colour) *colour = nextColour;
    }
    void HandleDialogItemBevelButtonAsMarkerSelPallette(ControlRef) override { markerNumber = nextMarker; }
};

bool Same(const RGBColor& a, const RGBColor& b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

class MapCategoryToMarkerDialogTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        if (!app->GetSymbol(0)) ASSERT_EQ(app->SetupTheSymbols(), 1);   // the markers the cells draw
        sheet = std::make_unique<HeadlessWorksheet>(
            "Rocks", std::vector<HeadlessColumn>{{"Group",
                                                  kBXSubText,
                                                  {"abc", "ABC", "abc", "C0000,0000,FFFF; M12; S-3;",
                                                   "C0000,FFFF,0000; M300; S2;", "", "C1111,2222,3333; M5; S12;"}}});
        parent.dataView = sheet->GetVirtualDataBase();
        if (!parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
        for (long r = 0; r < 7; ++r) {
            ObjectParameters* row = parent.dataView->GetObject(r);
            SetEditableSymbol(row, 3);
            SetEditableSymbolSize(row, 1);
            SetObjectSymbolColor(row, RGBColor{0x1000, 0x2000, 0x3000});
        }
    }
    void TearDown() override
    {
        dialog.reset();
        parent.dataView = nullptr;
        sheet.reset();
        DisplayApplicationTest::TearDown();
    }
    ScriptedMarkerSheet& Open()
    {
        char title[] = "Map From Data to Markers";
        dialog = std::make_unique<ScriptedMarkerSheet>(&parent, title, 0);
        return *dialog;
    }
    void Select(std::vector<int32_t> rows)
    {
        SetDataBrowserSelectionsFromLongList(dialog->GetList(), rows.data(), static_cast<int32_t>(rows.size()));
    }
    bool Forwarded(short item)
    {
        const std::string call = "MovableModalDialogWasHit(" + std::to_string(item) + ")";
        return std::find(parent.calls.begin(), parent.calls.end(), call) != parent.calls.end();
    }
    bool Enabled(short item) { return UDialogUtils::IsDialogItemActive(dialog->GetfDialogPtr(), item) != 0; }
    // A press on an empty part of the sheet, with or without Shift.
    void Click(bool shift)
    {
        Point where = {200, 540};
        SetPort(dialog->GetBaseWindowPort());
        LocalToGlobal(&where);
        EventRecord e{};
        e.what = mouseDown;
        e.where = where;
        e.modifiers = static_cast<EventModifiers>(shift ? shiftKey : 0);
        e.window = dialog->GetWindowPtr();
        PostMouseUp(dialog->GetWindowPtr(), Point{200, 540}, 0);
        dialog->HandleClick(e);
        FlushEvents(everyEvent, 0);
    }

    RecordingWindow parent;
    std::unique_ptr<HeadlessWorksheet> sheet;
    std::unique_ptr<ScriptedMarkerSheet> dialog;
};

TEST_F(MapCategoryToMarkerDialogTest, CategoriesComeInOrderWithTheMarkersTheirTextsDefine)
{
    ScriptedMarkerSheet& d = Open();
    ASSERT_NE(d.GetList(), nullptr);
    ASSERT_EQ(d.CategoryCount(), 5);   // abc, ABC and three definitions; the empty value is none
    EXPECT_EQ(d.CategoryText(0), "abc");
    EXPECT_EQ(d.CategoryText(1), "ABC");
    // A whole definition: pure blue, marker 12, size step -3.
    EXPECT_TRUE(Same(d.CategoryColour(2), RGBColor{0, 0, 0xFFFF}));
    EXPECT_EQ(d.CategoryMarker(2), 12);
    EXPECT_EQ(d.CategorySizeStep(2), -3);
    EXPECT_EQ(MapCategoryToMarkerDialog::SizeText(-3), " 85%");
    // Marker 300 is no marker: only the colour is taken.
    EXPECT_TRUE(Same(d.CategoryColour(3), RGBColor{0, 0xFFFF, 0}));
    EXPECT_EQ(d.CategoryMarker(3), 3);
    EXPECT_EQ(d.CategorySizeStep(3), 1);
    // Size step 12 is out of range: colour and marker taken, the size kept.
    EXPECT_EQ(d.CategoryMarker(4), 5);
    EXPECT_EQ(d.CategorySizeStep(4), 1);
    // The first row's marker for a plain category.
    EXPECT_EQ(d.CategoryMarker(0), 3);
    for (short item : {3, 4, 5, 7}) EXPECT_FALSE(Enabled(item)) << item;
    Select({2});
    Click(false);
    ShowWindow(d.GetWindowPtr());
    DrawControls(d.GetWindowPtr());
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("category-markers-507.png").c_str());
    for (int step : {-11, 11}) EXPECT_EQ(MapCategoryToMarkerDialog::SizeText(step), "");
    EXPECT_EQ(MapCategoryToMarkerDialog::SizeText(10), "200%");
}

// The size pop-up of a row stands in the middle of its row, level with the category's name,
// as the screen shows it.
// The size buttons' menu is made for the dialog and leaves the menu list with it: each
// dialog opened lists one of its own, and none stays behind.
TEST_F(MapCategoryToMarkerDialogTest, TheSizeMenuGoesWithTheDialog)
{
    constexpr MenuID kSizeMenu = 3094;
    for (int opened = 0; opened < 2; ++opened) {
        Open();
        MenuRef sizes = GetMenuHandle(kSizeMenu);
        ASSERT_TRUE(IsValidMenu(sizes));
        dialog.reset();
        EXPECT_FALSE(IsValidMenu(sizes));
        EXPECT_EQ(GetMenuHandle(kSizeMenu), nullptr);
    }
}

TEST_F(MapCategoryToMarkerDialogTest, TheSizePopUpStandsInTheMiddleOfItsRow)
{
    ScriptedMarkerSheet& d = Open();
    ASSERT_NE(d.GetList(), nullptr);
    ShowWindow(d.GetWindowPtr());
    DrawControls(d.GetWindowPtr());
    WaitTillTheScreenShows({d.GetWindowPtr()});
    Rect cell{};
    ASSERT_EQ(GetDataBrowserItemPartBounds(d.GetList(), 2, 'Csiz', kDataBrowserPropertyContentPart, &cell), noErr);
    ASSERT_GT(cell.bottom - cell.top, 15) << "a row taller than the button";
    Rect content{};
    ASSERT_EQ(GetWindowBounds(d.GetWindowPtr(), kWindowContentRgn, &content), noErr);
    gdk_display_sync(gdk_display_get_default());
    const int height = cell.bottom - cell.top;
    GdkPixbuf* screen = gdk_pixbuf_get_from_window(gdk_get_default_root_window(), content.left + cell.left,
                                                   content.top + cell.top, cell.right - cell.left, height);
    ASSERT_NE(screen, nullptr);
    // The button's outline: the rows of the cell's left quarter that are not the list's white.
    int first = -1, last = -1;
    for (int v = 0; v < height; ++v) {
        const guchar* p = gdk_pixbuf_get_pixels(screen) + v * gdk_pixbuf_get_rowstride(screen) +
                          ((cell.right - cell.left) / 4) * gdk_pixbuf_get_n_channels(screen);
        if (p[0] < 0xF0 || p[1] < 0xF0 || p[2] < 0xF0) {
            if (first < 0) first = v;
            last = v;
        }
    }
    g_object_unref(screen);
    ASSERT_GE(first, 0) << "no button drawn";
    EXPECT_LE(std::abs(first - (height - 1 - last)), 2) << "above " << first << ", below " << height - 1 - last;
}

TEST_F(MapCategoryToMarkerDialogTest, TheMarkerSequenceRunsOnFromTheCurrentMarker)
{
    ScriptedMarkerSheet& d = Open();
    d.nextMarker = 175;
    Select({0, 1, 2});
    Click(false);
    for (short item : {3, 4, 5, 7}) EXPECT_TRUE(Enabled(item)) << item;
    d.HandleItemHit(4);   // marker 175 for the three
    d.nextColour = RGBColor{0xAAAA, 0, 0};
    d.HandleItemHit(3);
    d.HandleItemHit(7);
    EXPECT_EQ(d.CategoryMarker(0), 175);
    EXPECT_EQ(d.CategoryMarker(1), 1000);
    EXPECT_EQ(d.CategoryMarker(2), 1001);
    EXPECT_TRUE(Same(d.CategoryColour(1), RGBColor{0xAAAA, 0, 0}));
    // With Shift the palette's first entries in row order.
    Select({1, 3, 4});
    Click(true);
    d.HandleItemHit(7);
    const RGBColor* palette = app->GetPointerToViewersMarkerColorPalette();
    ASSERT_NE(palette, nullptr);
    for (int j = 0; j < 3; ++j) EXPECT_TRUE(Same(d.CategoryColour(std::vector<long>{1, 3, 4}[j]), palette[j])) << j;
    Select({});
    Click(false);
    EXPECT_FALSE(Enabled(7));
}

TEST_F(MapCategoryToMarkerDialogTest, OkWritesTheRowsAndCancelOrTheAllKeptAlertLeavesThem)
{
    BXVirtualDataBase* view = parent.dataView;
    {
        ScriptedMarkerSheet& d = Open();
        d.nextMarker = 20;
        Select({0});
        d.HandleItemHit(4);
        d.HandleItemHit(2);
        EXPECT_EQ(GetEditableSymbol(view->GetObject(0)), 3) << "Cancel writes nothing";
        EXPECT_TRUE(Forwarded(2));
    }
    parent.calls.clear();
    ScriptedMarkerSheet& d = Open();
    d.nextMarker = 20;
    Select({0});
    d.HandleItemHit(4);
    for (short box : {9, 10, 11}) d.HandleItemHit(box);
    ScriptStandardAlert(1);
    d.HandleItemHit(1);
    EXPECT_FALSE(Forwarded(1));
    EXPECT_EQ(GetEditableSymbol(view->GetObject(0)), 3);
    // Markers only: rows 0 and 2 (abc) take marker 20, their colours and sizes stay.
    d.HandleItemHit(10);
    d.HandleItemHit(1);
    EXPECT_TRUE(Forwarded(1));
    EXPECT_EQ(d.WhatButtonWasClicked(), 1);
    for (long r : {0L, 2L}) {
        EXPECT_EQ(GetEditableSymbol(view->GetObject(r)), 20) << r;
        EXPECT_EQ(GetEditableSymbolSize(view->GetObject(r)), 1) << r;
    }
    EXPECT_EQ(GetEditableSymbol(view->GetObject(1)), 3);   // ABC is another category
}

}   // namespace
