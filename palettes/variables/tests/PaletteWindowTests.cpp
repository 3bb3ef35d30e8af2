// The palette window: made for the first viewer in front, its row layout, fitting on the
// screen and resizing, the settings report, enabling, and hiding from the close box.
#include "palettes/variables/tests/PaletteTestFixture.h"

#include "app/window/testing/ScreenPictures.h"
#include "platform/windows/WindowRecord.h"
#include "platform/windows/Windows.h"
#include "palettes/variables/tests/ControlBounds.h"

#include <cstdlib>

namespace {

// The content's global top; the test desktop is laid out from it.
short ContentTop(NewVariableSelPallette* palette)
{
    // The tests set the desktop's bottom to this top plus the height they want to leave, so the
    // shortfall is the same wherever the window was placed.
    Rect content;
    GetWindowBounds(palette->GetWindowPtr(), kWindowContentRgn, &content);
    return content.top;
}

} // namespace

TEST_F(PaletteTest, TheFirstViewerInFrontMakesAndDesignsThePalette)
{
    // The palette comes into being inside this call, so Palette() is read after it.
    ASSERT_EQ(Front(2, 0, 24, nullptr), 1);
    NewVariableSelPallette* palette = Palette();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(IsWindowVisible(palette->GetWindowPtr()));
    EXPECT_NE(palette->GetBrowser(0), nullptr);
    EXPECT_NE(palette->GetBrowser(1), nullptr);
    EXPECT_NE(palette->GetPopUp(1), nullptr);
    EXPECT_NE(palette->GetCheckBox(1), nullptr);
    EXPECT_EQ(app->GetTheViewerToolPaletteKind(), 0);
    // The browsers carry the application's box names.
    ASSERT_FALSE(viewer.paletteSettings.empty());
    // Kind -1 marks the report of the whole palette; a change of one slider is reported with a
    // kind of its own.
    EXPECT_EQ(LastSettings().kind, -1);
    // Slot 0 of the header counts the browsers, two for this chart.
    EXPECT_EQ(LastSettings().header[0], 2);
    EXPECT_EQ(LastSettings().header[3], 2);
}

TEST_F(PaletteTest, RowsAreLaidOutAndSizedAsTheTableSays)
{
    ASSERT_EQ(Front(0, 0, 5, nullptr), 1);
    NewVariableSelPallette* palette = Palette();
    ASSERT_NE(palette, nullptr);
    int height = 0, width = 0;

    // No rows: the top margin only.
    palette->DeleteAllListBoxes();
    palette->TheVariablePalletteDesignIsFinnished(1);
    palette->SetCorrectPalletteSize();
    // The row position is where the next row would start, so without rows it is the margin of 10.
    EXPECT_EQ(palette->GetRowPosition(), 10);
    EXPECT_EQ(palette->GetContentWidth(), 330);
    palette->GetMinimumHeightAndWidthForThePallette(&height, &width);
    // The minimum height counts rows without the margin, hence 0 here while the row position is
    // 10.
    EXPECT_EQ(height, 0);
    EXPECT_EQ(width, 330);

    // Three browser rows.
    for (int n = 0; n < 3; ++n) ASSERT_EQ(palette->InstallVariables(n, view.get()), 1);
    palette->TheVariablePalletteDesignIsFinnished(1);
    palette->SetCorrectPalletteSize();
    palette->GetCurrentHeightAndWidthForThePallette(&height, nullptr);
    // A browser row is 118 and a gap of 8, so three take 3 * 126 = 378. The margin brings the row
    // position to 388, and the third browser starts at 10 + 2 * 126 = 262.
    EXPECT_EQ(height, 378);
    EXPECT_EQ(palette->GetRowPosition(), 388);
    EXPECT_EQ(Bounds(palette->GetBrowser(2)).top, 262);
}

TEST_F(PaletteTest, AShortScreenSharesTheShortfallAmongBrowserRows)
{
    // A shortfall of 40 takes 20 from each of two browsers: 118 becomes 98 and the window 2 * (98
    // + 8) = 212. Browsers are laid out 6 lower still, at 92, so that margin and rows, 10 + 2 *
    // (92 + 8) = 210, fit inside. A shortfall of 100 would leave 68, so the minimum of 86 applies:
    // the window is 188 and the browsers 80.
    struct Case {
        int shortfall, wasAllOnscreen, windowHeight, laidOut;
    } cases[] = {
        {40, 1, 212, 92},
        {100, 0, 188, 80},   // the minimum 86 holds; not moved while it was not all on screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortfall);
        // The short desktop of one case must not carry over to the next, whose palette is placed
        // from a fresh start.
        ResetPlatformForTest();
        // Starting at 1 means a 0 afterwards was written by the constructor.
        int error = 1;
        NewVariableSelPallette palette(&error, 1);
        ASSERT_EQ(error, 0);
        ASSERT_EQ(palette.InstallVariables(0, view.get()), 1);
        ASSERT_EQ(palette.InstallVariables(1, view.get()), 1);
        const short top = ContentTop(&palette);
        // 252 is the two rows of 126, so a shortfall of 40 ends the desktop 212 below the
        // content's top. It is set before the design is finished, since that step does the
        // fitting.
        SetTestDesktop({Rect{0, 0, static_cast<short>(top + 252 - c.shortfall), 1600}});
        palette.TheVariablePalletteDesignIsFinnished(c.wasAllOnscreen);
        palette.SetCorrectPalletteSize();
        EXPECT_EQ(palette.GetRowPosition(), c.windowHeight);
        EXPECT_EQ(palette.GetBrowserRowHeight(), c.laidOut);
        EXPECT_EQ(Bounds(palette.GetBrowser(0)).top, 10);
        EXPECT_EQ(Bounds(palette.GetBrowser(0)).bottom, 10 + c.laidOut);
        // Margin, two browsers and the one gap between them: 10 + 2 * 92 + 8 = 202 in the first
        // case.
        EXPECT_EQ(Bounds(palette.GetBrowser(1)).bottom, 10 + 2 * c.laidOut + 8);
        if (!c.wasAllOnscreen) EXPECT_EQ(ContentTop(&palette), top);
    }
}

TEST_F(PaletteTest, MakingThePaletteTallerGrowsTheBrowserRowAndTheNextDesignKeepsIt)
{
    ASSERT_EQ(Front(0, 0, 5, nullptr), 1);
    NewVariableSelPallette* palette = Palette();
    palette->DeleteAllListBoxes();
    ASSERT_EQ(palette->InstallVariables(0, view.get()), 1);
    ASSERT_EQ(palette->InstallIntegerSlider(0, 0, 10, 5, 0, "S"), 1);
    ASSERT_EQ(palette->InstallCheckBox(0, "C", 0), 1);
    int height = 0;
    palette->GetCurrentHeightAndWidthForThePallette(&height, nullptr);
    // The rows add up to 126 for the browser, 52 for the slider and 22 for the check box.
    ASSERT_EQ(height, 200);
    palette->Resize(330, 300);
    // Of the 300, the margin takes 10, the rows 200 and a strip at the bottom 2. The remaining 88
    // go to the browser, 118 + 88 = 206; the slider and check box keep their heights and move
    // down.
    EXPECT_EQ(palette->GetBrowserRowHeight(), 206);
    EXPECT_EQ(Bounds(palette->GetBrowser(0)).bottom, 216);
    EXPECT_EQ(Bounds(palette->GetSliderGroup(0)).top, 224);
    EXPECT_EQ(Bounds(palette->GetCheckBox(0)).top, 276);

    ASSERT_EQ(Design(1, 0, 5, nullptr), 1);
    // The design removed the old rows and installed a new browser, so the height must be
    // remembered by the palette and not by the control.
    EXPECT_EQ(Bounds(palette->GetBrowser(0)).bottom - Bounds(palette->GetBrowser(0)).top, 206);
}

// The user maximizes the palette vertically through the window manager; the re-designs a
// pick sets off (two, as a late one may follow) bring the same rows and keep the window's
// height, the browsers laid out in it; a design with other rows takes its own height. A
// palette the user never sized keeps its lists' height however often the same rows come.
TEST_F(PaletteTest, AUserSizedPaletteKeepsItsSizeUntilItsRowsChange)
{
    ASSERT_EQ(Front(2, 0, 24, nullptr), 1);
    NewVariableSelPallette* palette = Palette();
    WindowRef window = palette->GetWindowPtr();
    // This takes the application's own route for a new selection, where the fixture's Design would
    // clear the rows itself and bypass the decision whether they changed.
    auto redesign = [&](long boxes, int chartType) {
        long x = 0, y = 1, z = 2, z2 = 3;
        long* lists[8] = {};
        long sizes[8] = {};
        return app->TheCurrentViewerNeedsANewVariableSelectionNumber(&viewer, view.get(), boxes, 0, chartType, nullptr,
                                                                    &x, &y, &z, &z2, -1, lists, sizes, nullptr, 0);
    };
    const int designedRows = palette->GetBrowserRowHeight();
    const short designedBottom = Bounds(palette->GetBrowser(1)).bottom;
    // Repeating the same design five times brings out a small gain or loss per design that a
    // single one could hide.
    for (int pick = 0; pick < 5; ++pick) ASSERT_EQ(redesign(2, 24), 1);
    EXPECT_EQ(palette->GetBrowserRowHeight(), designedRows);
    EXPECT_EQ(Bounds(palette->GetBrowser(1)).bottom, designedBottom);

    Rect designed;
    GetWindowBounds(window, kWindowContentRgn, &designed);
    Rect maximized = designed;
    maximized.bottom = static_cast<short>(designed.bottom + 300);
    // The new size arrives as the window manager reports it, which makes it the user's own sizing
    // and not one the palette asked for.
    windows_internal::WindowManagerMoved(window, maximized);
    ASSERT_EQ(palette->GetRowPosition(), maximized.bottom - maximized.top);
    // Measured after the growth, so the loop compares with the enlarged layout, not the designed
    // one.
    const short lastBottom = Bounds(palette->GetBrowser(1)).bottom;

    for (int pick = 0; pick < 2; ++pick) {
        SCOPED_TRACE(pick);
        ASSERT_EQ(redesign(2, 24), 1);
        Rect now;
        GetWindowBounds(window, kWindowContentRgn, &now);
        EXPECT_EQ(now.bottom - now.top, maximized.bottom - maximized.top);
        EXPECT_EQ(now.right - now.left, maximized.right - maximized.left);
        EXPECT_EQ(Bounds(palette->GetBrowser(1)).bottom, lastBottom);
    }

    // One browser in place of two is a different set of rows, which ends the hold of the user's
    // size.
    ASSERT_EQ(redesign(1, 5), 1);
    int height = 0;
    palette->GetCurrentHeightAndWidthForThePallette(&height, nullptr);
    Rect now;
    GetWindowBounds(window, kWindowContentRgn, &now);
    EXPECT_LT(now.bottom - now.top, maximized.bottom - maximized.top);
    // The window must end where its rows do, with nothing left over from the maximized height.
    EXPECT_EQ(now.bottom - now.top, palette->GetRowPosition());
}

TEST_F(PaletteTest, TheRowTableKeepsEveryRowPastThirty)
{
    ASSERT_EQ(Front(0, 0, 5, nullptr), 1);
    NewVariableSelPallette* palette = Palette();
    palette->DeleteAllListBoxes();
    // The same install is repeated because the row table counts installed rows, not different
    // controls; the 31st must answer 1 like the others.
    for (int i = 0; i < 31; ++i) ASSERT_EQ(palette->InstallObjectList(view.get(), 0), 1);
    EXPECT_EQ(palette->GetRowCount(), 31);
    // Keeping the rows is not enough: the log must carry its entry too, so that a table this long
    // does not pass unnoticed.
    EXPECT_NE(TakeLog().find("@ VT e 5"), std::string::npos);
}

TEST_F(PaletteTest, WithoutBrowserRowsAPaletteThatDoesNotFitIsMovedUp)
{
    ASSERT_EQ(Front(0, 0, 5, nullptr), 1);
    NewVariableSelPallette* palette = Palette();
    palette->DeleteAllListBoxes();
    for (int i = 0; i < 5; ++i) ASSERT_EQ(palette->InstallIntegerSlider(i, 0, 10, 1, 0, "S"), 1);
    const short top = ContentTop(palette);
    // Five sliders need 5 * 52 = 260 and the desktop leaves 100. No browser is there to give up
    // height, so the window's position has to change.
    SetTestDesktop({Rect{0, 0, static_cast<short>(top + 100), 1600}});
    palette->TheVariablePalletteDesignIsFinnished(1);
    EXPECT_EQ(palette->GetRowCount(), 5);
    // The rows end 2 above the desktop's bottom, which puts the top 162 higher than before; no row
    // is dropped to make room.
    EXPECT_EQ(ContentTop(palette), top + 100 - 5 * 52 - 2);
}

TEST_F(PaletteTest, TheSettingsReportCarriesEveryControlAfterTheFirstPicks)
{
    ASSERT_EQ(Front(0, 0, 5, nullptr), 1);
    NewVariableSelPallette* palette = Palette();
    palette->DeleteAllListBoxes();
    ASSERT_EQ(palette->InstallVariables(0, view.get()), 1);
    ASSERT_EQ(palette->InstallVariables(1, view.get()), 1);
    ASSERT_EQ(palette->InstallIntegerSlider(0, 0, 10, 5, 0, "S"), 1);
    palette->SetVariableSelections(3, 1, -1, -1);
    // Cleared after the picks are set, so the two calls counted below come from the one request
    // for the settings.
    viewer.paletteCalls.clear();
    viewer.paletteSettings.clear();
    palette->RevealYourSettingsToViewer();
    ASSERT_EQ(viewer.paletteCalls.size(), 2u);
    EXPECT_EQ(viewer.paletteCalls[0], "FirstSelected(3,1,-1,-1)");
    const auto& s = LastSettings();
    EXPECT_EQ(s.kind, -1);
    // Two browsers in slot 0 and one slider in slot 2; nothing else was installed.
    const int header[5] = {2, 0, 1, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.header[i], header[i]) << i;
    // A whole-number slider is reported slightly above its value, so cutting off the fraction
    // gives 5 and not 4.
    EXPECT_DOUBLE_EQ(s.values[0], 5.00000000001);
    // Slots without a control carry the values of a fresh record: -1 for sliders and check boxes,
    // 0 for pop-ups.
    for (int i = 1; i < 5; ++i) EXPECT_EQ(s.values[i], -1.0);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(s.checks[i], -1);
        EXPECT_EQ(s.popUps[i], 0);
    }
    EXPECT_EQ(s.object, -1);
}

TEST_F(PaletteTest, EnablingActsOnTheNamedControlOnly)
{
    // The menu must exist before the pop-up that names it by number is installed; its three items
    // make 4 the first one it lacks.
    PlatformAddResourcesForTest("menu 4700 \"T\"\nitem \"a\"\nitem \"b\"\nitem \"c\"\nend\n");
    ASSERT_EQ(Front(0, 0, 5, nullptr), 1);
    NewVariableSelPallette* palette = Palette();
    palette->DeleteAllListBoxes();
    ASSERT_EQ(palette->InstallVariables(0, view.get()), 1);
    ASSERT_EQ(palette->InstallVariables(1, view.get()), 1);
    ASSERT_EQ(palette->InstallObjectList(view.get(), 1), 1);
    ASSERT_EQ(palette->InstallPopUpMenu(0, 4700, "T:", 1), 1);

    // An item number of 3 turns off that item alone, and the pop-up itself stays usable.
    EXPECT_EQ(palette->EnableViewertoolsControl(kViewerToolPopUpMenu, 0, 3, 0), 1);
    EXPECT_FALSE(IsMenuItemEnabled(GetControlPopupMenuHandle(palette->GetPopUp(0)), 3));
    EXPECT_TRUE(IsControlActive(palette->GetPopUp(0)));
    // Browser 2 without a Z browser is the object list.
    EXPECT_EQ(palette->EnableViewertoolsControl(kViewerToolVariableBrowser, 2, 0, 0), 1);
    EXPECT_FALSE(IsControlActive(palette->GetObjectList()));
    EXPECT_TRUE(IsControlActive(palette->GetBrowser(1)));
    // Empty slots, items the menu lacks and unknown kinds change nothing.
    MenuRef menu = GetControlPopupMenuHandle(palette->GetPopUp(0));
    EXPECT_EQ(palette->EnableViewertoolsControl(kViewerToolPopUpMenu, 0, 4, 0), 0);
    EXPECT_EQ(palette->EnableViewertoolsControl(kViewerToolPopUpMenu, 0, 12, 1), 0);
    // Neither refused call may lengthen the menu to reach the item asked for, not even the one
    // that enables.
    EXPECT_EQ(CountMenuItems(menu), 3);
    // No check box was installed, so slot 0 is empty and the answer is 0.
    EXPECT_EQ(palette->EnableViewertoolsControl(kViewerToolCheckBox, 0, 0, 0), 0);
    EXPECT_EQ(palette->EnableViewertoolsControl(static_cast<ViewerToolTypeOfControl>(9), 0, 0, 0), 0);
}

TEST_F(PaletteTest, TheCloseBoxHidesThePaletteAndKeepsItsControls)
{
    ASSERT_EQ(Front(2, 0, 24, nullptr), 1);
    NewVariableSelPallette* palette = Palette();
    // The answer 0 keeps the window from being closed; it is hidden, and the palette with its
    // controls lives on.
    EXPECT_EQ(palette->OKToCloseTheWindow(), 0);
    EXPECT_FALSE(IsWindowVisible(palette->GetWindowPtr()));
    EXPECT_EQ(Palette(), palette);
    EXPECT_NE(palette->GetBrowser(0), nullptr);
    // The application notes the hidden state as well, so it is not held by the window alone.
    EXPECT_EQ(app->GetGlobalPalletteShouldBeVisibleState(), 0);
}
