// The palette on the X server as the user sees it: designed through the application for
// the X-Y scatter, a pie chart and a density chart (pictures saved under build/ for the
// developer to look at), with real presses on a browser row and typing in a slider field
// reaching the viewer as reports.
#include "palettes/variables/tests/PaletteTestFixture.h"

#include "app/window/testing/ScreenPictures.h"
#include "platform/windows/Windows.h"

#include <gdk/gdkkeysyms.h>

#include <string>

namespace {

// The scatter's own menus, which the scatter charts' resources bring.
const char kScatterMenus[] =
    "menu 4025 \"Lines\"\nitem \"No Lines\"\nitem \"Connect in Order\"\nitem \"Connect by X\"\nitem \"Connect by Y\"\n"
    "item \"Convex Hull\"\nitem \"Spline\"\nitem \"Steps\"\nitem \"Drop Lines to X\"\nitem \"Drop Lines to Y\"\n"
    "item \"Regression Line\"\nend\n"
    "menu 5001 \"Fill\"\nitem \"No Fill\"\nitem \"Fill to X Axis\"\nitem \"Fill to Y Axis\"\nitem \"Fill Hull\"\n"
    "item \"Fill Between\"\nitem \"Fill Polygon\"\nitem \"Fill Gradient\"\nend\n";

std::string PicturePath(const char* name) { return std::string(QUOREL_SOURCE_DIR) + "/build/" + name; }

Rect Bounds(ControlRef control)
{
    Rect r = {0, 0, 0, 0};
    if (control) GetControlBounds(control, &r);
    return r;
}

class PaletteRealInputTest : public PaletteTest {};

} // namespace

TEST_F(PaletteRealInputTest, TheScatterPaletteShowsItsBrowsersPopUpsAndCheckBoxes)
{
    PlatformAddResourcesForTest(kScatterMenus);
    DiagramSlidersEtc record = FreshRecord();
    ASSERT_EQ(Front(2, 0, 24, &record), 1);
    NewVariableSelPallette* palette = Palette();
    WindowRef window = palette->GetWindowPtr();
    PumpFor(200);
    EXPECT_EQ(SaveWindowsAsSeenToPNG({window}, PicturePath("palette-chart24.png").c_str()), 1);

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
    // The menus lose their items 10 and 7 and keep the full menus' numbers.
    MenuRef lines = GetControlPopupMenuHandle(palette->GetPopUp(0));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(CountMenuItems(lines), 10);
    EXPECT_FALSE(IsMenuItemEnabled(lines, 10));
    EXPECT_EQ(record.popUpValues[0], 1);
    EXPECT_EQ(record.checkBoxValues[1], 1);
    std::string title;
    GetControlTitleUTF8(palette->GetCheckBox(0), &title);
    EXPECT_EQ(title, "Smooth Fill Outline");
}

TEST_F(PaletteRealInputTest, APressOnABrowserRowAndDigitsInASliderFieldReachTheViewer)
{
    PlatformAddResourcesForTest(kScatterMenus);
    ASSERT_EQ(Front(2, 0, 76, nullptr), 1);
    NewVariableSelPallette* palette = Palette();
    WindowRef window = palette->GetWindowPtr();
    SelectWindow(window);
    PumpFor(300);

    // The third row of browser Y (item 3, "Lake_Y").
    viewer.calls.clear();
    Rect y = Bounds(palette->GetBrowser(1));
    ASSERT_TRUE(SimulateRealClick(window, Point{static_cast<short>(y.top + 24 + 2 * 18), static_cast<short>(y.left + 40)}, 1, 0));
    PumpFor(300);
    bool reported = false;
    for (const std::string& call : viewer.calls)
        if (call.rfind("Selection(", 0) == 0 && call.find(",1)") != std::string::npos) reported = true;
    EXPECT_TRUE(reported) << Joined(viewer.calls);

    // Digits and Return in the first slider's field: "Number of Cells" takes 25.
    ControlRef field = palette->GetSliderField(0);
    Rect f = Bounds(field);
    ASSERT_TRUE(SimulateRealClick(window, Point{static_cast<short>((f.top + f.bottom) / 2), static_cast<short>(f.left + 5)}, 1, 0));
    PumpFor(200);
    SetControlTextUTF8(field, "");
    viewer.paletteSettings.clear();
    for (unsigned key : {unsigned(GDK_KEY_2), unsigned(GDK_KEY_5), unsigned(GDK_KEY_Return)}) {
        SimulateRealKey(window, key, 0);
        PumpFor(100);
    }
    PumpFor(200);
    EXPECT_EQ(palette->GetIntegerSliderValue(0), 25);
    ASSERT_FALSE(viewer.paletteSettings.empty());
    EXPECT_EQ(LastSettings().kind, 1);
    EXPECT_DOUBLE_EQ(LastSettings().values[0], 25.00000000001);
}

TEST_F(PaletteRealInputTest, APieAndADensityPaletteAsTheUserSeesThem)
{
    ASSERT_EQ(Front(1, 1, 13, nullptr), 1);
    NewVariableSelPallette* palette = Palette();
    PumpFor(200);
    EXPECT_EQ(SaveWindowsAsSeenToPNG({palette->GetWindowPtr()}, PicturePath("palette-chart13.png").c_str()), 1);
    EXPECT_NE(palette->GetObjectList(), nullptr);
    EXPECT_NE(palette->GetButton(0, 1), nullptr);

    // The density chart's five sliders on a 1024 x 768 desktop: the palette fits.
    SetTestDesktop({Rect{0, 0, 768, 1024}});
    DiagramSlidersEtc record = FreshRecord();
    ASSERT_EQ(Front(2, 0, 76, &record), 1);
    PumpFor(300);
    EXPECT_EQ(SaveWindowsAsSeenToPNG({palette->GetWindowPtr()}, PicturePath("palette-chart76.png").c_str()), 1);
    Rect frame;
    GetWindowBounds(palette->GetWindowPtr(), kWindowContentRgn, &frame);
    EXPECT_LE(frame.bottom, 768);
    EXPECT_EQ(palette->IsTheViewerToolCurrentlyAllOnscreen(), 1);
    for (int n = 0; n < 5; ++n) EXPECT_NE(palette->GetSlider(n), nullptr) << n;
}
