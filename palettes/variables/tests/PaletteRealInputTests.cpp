// The palette on the X server as the user sees it: designed through the application for
// the X-Y scatter, a pie chart and a density chart (pictures saved under build/ for the
// developer to look at), with a pick in a browser and a press and typing in a slider
// field reaching the viewer as reports.
#include "palettes/variables/tests/PaletteTestFixture.h"

#include "app/loop/EventLoop.h"
#include "app/window/testing/SettledApplicationLoop.h"
#include "app/window/testing/ScreenPictures.h"
#include "platform/windows/Windows.h"
#include "platform/windows/WindowRecord.h"
#include "palettes/variables/tests/ControlBounds.h"
#include "tests/support/SourceFolder.h"

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>
#include <cstdio>

#include <string>

namespace {

// The scatter's own menus, which the scatter charts' resources bring.
std::string PicturePath(const char* name) { return std::string(QUOREL_SOURCE_DIR) + "/build/" + name; }

class PaletteRealInputTest : public PaletteTest {};

} // namespace

TEST_F(PaletteRealInputTest, TheScatterPaletteShowsItsBrowsersPopUpsAndCheckBoxes)
{
    DiagramSlidersEtc record = FreshRecord();
    ASSERT_EQ(Front(2, 0, 24, &record), 1);
    NewVariableSelPallette* palette = Palette();
    WindowRef window = palette->GetWindowPtr();
    PumpUntilSettled();
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, PicturePath("palette-chart24.png").c_str()), 1);
    // The picture is the palette as shown: no strip of bare, black screen above it where no
    // window manager draws a title bar.
    if (GdkPixbuf* picture = gdk_pixbuf_new_from_file(PicturePath("palette-chart24.png").c_str(), nullptr)) {
        const guchar* top = gdk_pixbuf_get_pixels(picture);
        const int channels = gdk_pixbuf_get_n_channels(picture), width = gdk_pixbuf_get_width(picture);
        int dark = 0;
        for (int x = 0; x < width; ++x) {
            const guchar* p = top + 2 * gdk_pixbuf_get_rowstride(picture) + x * channels;
            dark += p[0] < 40 && p[1] < 40 && p[2] < 40;
        }
        EXPECT_LT(dark, width / 2) << "row 2 of the picture is bare screen";
        g_object_unref(picture);
    } else {
        ADD_FAILURE() << "no picture";
    }

    // Rows at their computed places: two browsers of 118, then the pop-ups and check boxes.
    EXPECT_EQ(Bounds(palette->GetBrowser(0)).top, 10);
    EXPECT_EQ(Bounds(palette->GetBrowser(1)).top, 136);
    EXPECT_EQ(Bounds(palette->GetPopUp(0)).top, 262);
    EXPECT_EQ(Bounds(palette->GetPopUp(1)).top, 286);
    EXPECT_EQ(Bounds(palette->GetCheckBox(0)).top, 310);
    EXPECT_EQ(Bounds(palette->GetCheckBox(1)).top, 332);
    Rect content;
    GetWindowBounds(window, kWindowContentRgn, &content);
    EXPECT_EQ(content.right - content.left, 330);
    EXPECT_EQ(content.bottom - content.top, 354);
    // The shipped menus lose their items 10 and 7 and keep the full menus' numbers.
    MenuRef lines = GetControlPopupMenuHandle(palette->GetPopUp(0));
    MenuRef fill = GetControlPopupMenuHandle(palette->GetPopUp(1));
    ASSERT_NE(lines, nullptr);
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(CountMenuItems(lines), 14);
    EXPECT_FALSE(IsMenuItemEnabled(lines, 10));
    EXPECT_TRUE(IsMenuItemEnabled(lines, 11));
    EXPECT_EQ(CountMenuItems(fill), 7);
    EXPECT_FALSE(IsMenuItemEnabled(fill, 7));
    EXPECT_EQ(record.popUpValues[0], 1);
    EXPECT_EQ(record.checkBoxValues[1], 1);
    std::string title;
    GetControlTitleUTF8(palette->GetCheckBox(0), &title);
    EXPECT_EQ(title, "Smooth Fill Outline");
}

TEST_F(PaletteRealInputTest, APressOnABrowserRowAndDigitsInASliderFieldReachTheViewer)
{
    ASSERT_EQ(Front(2, 0, 76, nullptr), 1);
    NewVariableSelPallette* palette = Palette();
    WindowRef window = palette->GetWindowPtr();
    DispatchUntilSettled();

    // The user picks the third row of browser Y (item 3, "Lake_Y"), as the list's own
    // tracking of a press selects it.
    viewer.paletteCalls.clear();
    const DataBrowserItemID third = 3;
    SetDataBrowserSelectedItems(palette->GetBrowser(1), 1, &third, kDataBrowserItemsAssign);
    DispatchUntilSettled();
    bool reported = false;
    for (const std::string& call : viewer.paletteCalls)
        if (call == "Selection(0,2,-1,-1,1)") reported = true;
    EXPECT_TRUE(reported) << Joined(viewer.paletteCalls);

    // A press in the first slider's field, digits and Return: "Number of Cells" takes 25.
    ControlRef field = palette->GetSliderField(0);
    Rect f = Bounds(field);
    const Point inField = {static_cast<short>((f.top + f.bottom) / 2), static_cast<short>(f.left + 5)};
    PostMouseDown(window, inField, 0);
    PostMouseUp(window, inField, 0);
    DispatchUntilSettled();
    EXPECT_EQ(palette->GetFocus(), NewVariableSelPallette::kFocusFirstSliderField);
    SetControlTextUTF8(field, "");
    ASSERT_EQ(PlatformTypeIntoControl(field, "25a"), 1);
    std::string typed;
    GetControlTextUTF8(field, &typed);
    viewer.paletteSettings.clear();
    palette->NewHandleKeyDownForNavigationKeysAndCREnter(field, nullptr, nullptr, 36);
    EXPECT_EQ(palette->GetIntegerSliderValue(0), 25) << typed;
    ASSERT_FALSE(viewer.paletteSettings.empty());
    EXPECT_EQ(LastSettings().kind, 1);
    EXPECT_DOUBLE_EQ(LastSettings().values[0], 25.00000000001);
}

TEST_F(PaletteRealInputTest, APieAndADensityPaletteAsTheUserSeesThem)
{
    ASSERT_EQ(Front(1, 1, 13, nullptr), 1);
    NewVariableSelPallette* palette = Palette();
    PumpUntilSettled();
    EXPECT_EQ(SaveWindowsAsSeenToPNG({palette->GetWindowPtr()}, PicturePath("palette-chart13.png").c_str()), 1);
    EXPECT_NE(palette->GetObjectList(), nullptr);
    EXPECT_NE(palette->GetButton(0, 1), nullptr);

    // The density chart's five sliders on a 1024 x 768 desktop: the palette fits.
    SetTestDesktop({Rect{0, 0, 768, 1024}});
    DiagramSlidersEtc record = FreshRecord();
    ASSERT_EQ(Front(2, 0, 76, &record), 1);
    PumpUntilSettled();
    EXPECT_EQ(SaveWindowsAsSeenToPNG({palette->GetWindowPtr()}, PicturePath("palette-chart76.png").c_str()), 1);
    Rect frame;
    GetWindowBounds(palette->GetWindowPtr(), kWindowContentRgn, &frame);
    EXPECT_LE(frame.bottom, 768);
    EXPECT_EQ(palette->IsTheViewerToolCurrentlyAllOnscreen(), 1);
    for (int n = 0; n < 5; ++n) EXPECT_NE(palette->GetSlider(n), nullptr) << n;
}

TEST_F(PaletteRealInputTest, TheSpiderChartShowsItsListsBelowTheBrowser)
{
    ASSERT_TRUE(app->CreateTheNamedPreferenceLists());
    char name[] = "Chondrite";
    ASSERT_TRUE(app->CreateNewGeoChemicalSpiderDiagram(name));
    char la[] = "Lake_X", temp[] = "Temp";
    char* names[] = {la, temp};
    ASSERT_TRUE(app->AddTheseNamesAsVariablesToGeoChemicalSpiderDiagramIfNotAlreadyThere(0, names, 2));
    ASSERT_EQ(Front(1, 53, 39, nullptr, nullptr, 0, -1, 0, -1), 1);
    NewVariableSelPallette* palette = Palette();
    ASSERT_NE(palette->GetSpiderElementList(), nullptr);
    PumpUntilSettled();
    EXPECT_EQ(SaveWindowsAsSeenToPNG({palette->GetWindowPtr()}, PicturePath("palette-chart39.png").c_str()), 1);
    EXPECT_EQ(Bounds(palette->GetSpiderElementList()).top, 136);
    EXPECT_EQ(Bounds(palette->GetSpiderDefinitionList()).top, 262);
}

// A chart type whose palette is taller than the one shown (the scatter's, then the
// histogram's): the window grows to the new rows and the histogram's list keeps its height;
// the toolkit's own growth to the new least size on the way is no user's resize that would
// shorten the list until its last row was cut off.
TEST_F(PaletteRealInputTest, ATallerPaletteForTheNextChartKeepsItsListWhole)
{
    DiagramSlidersEtc record = FreshRecord();
    ASSERT_EQ(Front(2, 0, 24, &record), 1);
    NewVariableSelPallette* palette = Palette();
    WindowRef window = palette->GetWindowPtr();
    PumpUntilSettled();
    long x = 0, y = 1, z = 2, z2 = 3;
    long* lists[8] = {};
    long sizes[8] = {};
    DiagramSlidersEtc histogram = FreshRecord();
    ASSERT_EQ(app->TheCurrentViewerNeedsANewVariableSelectionNumber(&viewer, view.get(), 1, 2, 11, nullptr, &x, &y, &z,
                                                                   &z2, -1, lists, sizes, &histogram, 0),
              1);
    PumpUntilSettled();
    EXPECT_EQ(palette->GetBrowserRowHeight(), 118);
    EXPECT_EQ(Bounds(palette->GetBrowser(0)).bottom, 128);
    Rect content;
    GetWindowBounds(window, kWindowContentRgn, &content);
    EXPECT_EQ(content.bottom - content.top, palette->GetRowPosition());
    // Once grown, the user may not make it smaller than its rows need.
    int least = 0;
    palette->GetMinimumHeightAndWidthForThePallette(&least, nullptr);
    EXPECT_EQ(window->hintedMinimum.v, least);
}
