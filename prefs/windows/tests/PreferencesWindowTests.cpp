// The Preferences window: its page tree with and without a target viewer, choosing pages
// (which page, where, at which level), the fades, the guards, the transparency slider,
// OK and Cancel through the close-down, and the application's access to the window.
#include "prefs/windows/MainTarnoPreferencesEngine.h"

#include "app/application/GlobalApplicationClass.h"
#include "app/commands/Commands.h"
#include "app/dialogs/ProgressAndPanes.h"
#include "foundation/collections/NamedObjectList.h"
#include "app/window/testing/RecordingWindow.h"
#include "prefs/testing/PreferencesTest.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/Memory.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/windows/ResizeLimits.h"
#include "prefs/pages/PreferencesDialog.h"
#include "prefs/pages/QuartzVsQDDialog.h"
#include "prefs/pages/WorkSheetPrefDialog.h"
#include "prefs/symbols/UnicodeSymbolPalette.h"
#include "prefs/windows/PreferenceWindowAccess.h"
#include "prefs/windows/ViewerTarnoPreferencesEngine.h"
#include "dialogs/viewer/Viewer_Grid_Dialog.h"
#include "prefs/windows/tests/TestViewer.h"

#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "graphics/axes/records/AxisDescription.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Asks the list twice: the count sizes the vector, then the IDs arrive through a Handle. The false
// argument keeps both calls to direct children, so a nested page does not show up under its
// grandparent. The order is the browser's own, and the comparisons with Range depend on it.
std::vector<DataBrowserItemID> Children(ControlRef list, DataBrowserItemID container)
{
    ItemCount count = 0;
    GetDataBrowserItemCount(list, container, false, kDataBrowserItemAnyState, &count);
    std::vector<DataBrowserItemID> items(count);
    // An empty container skips the Handle and returns an empty vector, which the test without a
    // viewer expects for item 6.
    if (count) {
        // The call below resizes the Handle to fit the IDs, so it can start at zero bytes.
        Handle handle = NewHandle(0);
        GetDataBrowserItems(list, container, false, kDataBrowserItemAnyState, handle);
        // The Handle is dereferenced only after the call, because resizing may move its block. The
        // IDs are copied out before DisposeHandle makes this pointer stale.
        const auto* ids = reinterpret_cast<const DataBrowserItemID*>(*handle);
        for (ItemCount i = 0; i < count; ++i) items[i] = ids[i];
        DisposeHandle(handle);
    }
    return items;
}

// Both ends are included: Range(5, 6) gives {5, 6}. If first is greater than last the result is
// empty.
std::vector<DataBrowserItemID> Range(DataBrowserItemID first, DataBrowserItemID last)
{
    std::vector<DataBrowserItemID> items;
    for (DataBrowserItemID i = first; i <= last; ++i) items.push_back(i);
    return items;
}

// Assign replaces the selection instead of adding to it, and item 0 passes a count of 0, which
// clears it. The tests read GetOpenPage directly afterwards, so they rely on the window reacting
// to the selection before this call returns.
void PreferencesWindowTestsSelect(MainTarnoPreferencesEngine& window, DataBrowserItemID item)
{
    SetDataBrowserSelectedItems(window.GetThePageList(), item ? 1 : 0, &item, kDataBrowserItemsAssign);
}

// Starts at -1, outside the range of real alpha values, so a failed read cannot pass for a faded
// or an opaque window.
float Alpha(BaseWindow* window)
{
    float alpha = -1;
    GetWindowAlpha(window->GetWindowPtr(), &alpha);
    return alpha;
}

// Each test starts from fresh flag records and the application's preference steps.
class PreferencesWindowTest : public PreferencesTest {
protected:
    // The caller owns the window through the unique_ptr. Windows opened by app->Preferences()
    // belong to the application instead, and those tests end them with KillThisPreferenceWindow or
    // delete.
    std::unique_ptr<MainTarnoPreferencesEngine> Open(BaseWindow* viewer)
    {
        // The status goes in as 1 with a viewer and 0 without one, and has to come out as 1 in
        // both cases.
        int status = viewer ? 1 : 0;
        auto window = std::make_unique<MainTarnoPreferencesEngine>(&status, viewer);
        EXPECT_EQ(status, 1);
        return window;
    }
    // The close-down the application's event would carry out.
    void RunTheCloseDown()
    {
        while (app->GetNumberOfWindowsWaitingForCloseDown() > 0) app->RespondToCloseDownMovableModalWindow();
    }
};

} // namespace

// Item IDs run through the tree level by level: 1-4 at the top, 5-6 under 4, 7-12 under 5, 13-19
// under 12, 20-25 under 6 and 26-32 under 25. The other tests select pages by these numbers, so a
// page inserted in the middle shifts the numbers they use.
TEST_F(PreferencesWindowTest, TheTreeOpensContainerByContainerAndOffersDocumentSettingsOnlyWithAViewer)
{
    auto window = Open(nullptr);
    ControlRef list = window->GetThePageList();
    EXPECT_STREQ(window->GetPointerToWindowTitle(), "Preferences");
    EXPECT_EQ(window->GetWindowType(), kWindowTypePreferences);
    EXPECT_EQ(Children(list, kDataBrowserNoItem), Range(1, 4));
    // A container is opened before its children are read, and parents come before their children:
    // 4, then 5, then 12.
    OpenDataBrowserContainer(list, 4);
    EXPECT_EQ(Children(list, 4), Range(5, 6));
    OpenDataBrowserContainer(list, 5);
    EXPECT_EQ(Children(list, 5), Range(7, 12));
    OpenDataBrowserContainer(list, 12);
    EXPECT_EQ(Children(list, 12), Range(13, 19));
    // No viewer: the document settings hold nothing.
    OpenDataBrowserContainer(list, 6);
    EXPECT_TRUE(Children(list, 6).empty());
    EXPECT_EQ(window->WasViewerFronttWindowOnEntry(), 0);
    EXPECT_EQ(window->GetTargetViewer(), nullptr);

    // Declared before the window that targets it, so the window is destroyed first and does not
    // outlive its viewer.
    TestViewer viewer;
    auto withViewer = Open(&viewer);
    // From here the list is the second window's; the first window stays open beside it until the
    // test ends.
    list = withViewer->GetThePageList();
    OpenDataBrowserContainer(list, 4);
    OpenDataBrowserContainer(list, 6);
    EXPECT_EQ(Children(list, 6), Range(20, 25));
    OpenDataBrowserContainer(list, 25);
    EXPECT_EQ(Children(list, 25), Range(26, 32));
    EXPECT_EQ(withViewer->GetTargetViewer(), &viewer);

    // The height changes between 128 and the screen; the width stays.
    Point minimum, maximum;
    GetWindowResizeLimits(window->GetWindowPtr(), &minimum, &maximum);
    Rect content;
    window->GetContentRect(content);
    EXPECT_EQ(minimum.v, 128);
    // Equal horizontal limits are what fix the width: minimum and maximum both have to match the
    // content's right edge.
    EXPECT_EQ(minimum.h, content.right);
    EXPECT_EQ(maximum.h, content.right);
    EXPECT_GT(maximum.v, 128);
}

// One window goes through the whole table, so a row also checks that the page of the row before it
// was put away: one slot is filled after a page and none after a container.
TEST_F(PreferencesWindowTest, ChoosingAPageOpensItBesideTheWindowAtItsLevel)
{
    TestViewer viewer;
    auto window = Open(&viewer);
    ControlRef list = window->GetThePageList();
    OpenDataBrowserContainer(list, 4);
    OpenDataBrowserContainer(list, 5);
    OpenDataBrowserContainer(list, 6);
    OpenDataBrowserContainer(list, 12);
    Rect content;
    // Taken once, in global coordinates, before any choice. The page positions are compared with
    // it later, so the window itself must not move while pages open.
    GetWindowBounds(window->GetWindowPtr(), kWindowContentRgn, &content);
    struct Case {
        DataBrowserItemID item;
        const char* title;   // null: no page opens
        int slot;
        int level;
    };
    // The order of the rows matters. Items 7 and 20 use the same slot one after the other, so the
    // second must replace the first and change both title and level. Item 4 follows with a page
    // open, which gives the container something to close.
    const Case cases[] = {
        {1, "General Preferences", kGeneralPageSlot, 1},
        {2, "Unicode Symbols", kUnicodePageSlot, 1},
        {3, "Worksheet Preferences", kWorkSheetPageSlot, 1},
        {7, "Application Defaults: Quartz Options", kQuartzPageSlot, 1},
        {20, "Document Settings: Quartz Preferences", kQuartzPageSlot, 0},
        {4, nullptr, -1, 1},    // a container closes the page and opens none
        {13, "Application Defaults: Set Data-Independent Parameters for 2-D Plot Axes", kAxis2DPageSlot, 1},
        {14, "Application Defaults: Set Data-Independent Parameters for 3-D Plot Axes", kThreeDPageSlot, 1},
        {8, "Application Defaults: Default Chart Size", kLiveChartSizePageSlot, 1},
        {9, "Application Defaults: Rulers & Grid", kGridPageSlot, 1},
        {10, "Application Defaults: Subscript / Superscript / Greek", kSubSuperscriptPageSlot, 1},
        {3, "Worksheet Preferences", kWorkSheetPageSlot, 1},   // the list is still usable
    };
    for (const Case& c : cases) {
        PreferencesWindowTestsSelect(*window, c.item);
        // The page index counts from zero, so item 20 gives 19. Containers count too: item 4 gives
        // 3 although it opens no page.
        EXPECT_EQ(window->GetCurrentPageIndex(), static_cast<long>(c.item) - 1) << c.item;
        BaseWindow* slots[kNumberOfPreferencePageSlots];
        // The array starts uninitialised, so the call has to write each entry, with null for a
        // closed page; otherwise the count below would read garbage.
        window->GetDialogPointers(slots);
        int open = 0;
        for (BaseWindow* slot : slots) open += slot != nullptr;
        BaseWindow* page = window->GetOpenPage();
        // The level is checked for containers as well: item 4 has to bring it back to 1 after the
        // document page of item 20 set it to 0.
        EXPECT_EQ(window->GetTheLevelOfThePreferenceEngine(), c.level) << c.item;
        if (!c.title) {
            EXPECT_EQ(page, nullptr) << c.item;
            EXPECT_EQ(open, 0) << c.item;
            // The remaining checks dereference the page, so a row without one has to stop here.
            continue;
        }
        ASSERT_NE(page, nullptr) << c.item;
        EXPECT_EQ(open, 1);
        EXPECT_EQ(slots[c.slot], page) << c.item;
        EXPECT_STREQ(page->GetPointerToWindowTitle(), c.title);
        EXPECT_EQ(page->GetWindowType(), kWindowTypePreferences);
        Rect where;
        GetWindowBounds(page->GetWindowPtr(), kWindowContentRgn, &where);
        // The page starts one pixel to the right of the window's content, with the tops level: a
        // content edge at 300 puts the page at 301.
        EXPECT_EQ(where.left, content.right + 1) << c.item;
        EXPECT_EQ(where.top, content.top) << c.item;
        // The alpha is read with no timer run in between, so the fade in has to be complete by the
        // time the selection call returns.
        EXPECT_FLOAT_EQ(Alpha(page), 1.0f);
        EXPECT_NE(window->GetPageGroup(), nullptr);
        // Page and window have to sit in the same window group, and the check above makes sure
        // that it is a real group and not two nulls.
        EXPECT_EQ(GetWindowGroup(page->GetWindowPtr()), window->GetPageGroup());
        EXPECT_EQ(GetWindowGroup(window->GetWindowPtr()), window->GetPageGroup());
    }
    // Choosing the open page again changes nothing.
    BaseWindow* page = window->GetOpenPage();
    // Item 3 is the page that the last row of the table left open; a different last row would need
    // a different number here.
    PreferencesWindowTestsSelect(*window, 3);
    EXPECT_EQ(window->GetOpenPage(), page);
    // The question has an effect: answering yes also closes the open page, as the next check
    // shows.
    EXPECT_EQ(window->OKToCloseTheWindow(), 1);
    EXPECT_EQ(window->GetOpenPage(), nullptr);
}

// Checks the two ramps as plain functions, without a window. Fading in has to rise at each step
// and stay below 1 until the last one; fading out has to stay above 0 until then.
TEST_F(PreferencesWindowTest, EachFadeTakesTwentyFiveStepsAndEndsExactly)
{
    for (int step = 1; step < kPreferenceFadeSteps; ++step) {
        EXPECT_LT(PreferencesFadeInAlpha(step), 1.0f) << step;
        EXPECT_GT(PreferencesFadeOutAlpha(step), 0.0f) << step;
        // On the first pass this reads step 0, so the function has to accept a step before the
        // first.
        EXPECT_GT(PreferencesFadeInAlpha(step), PreferencesFadeInAlpha(step - 1));
    }
    EXPECT_FLOAT_EQ(PreferencesFadeInAlpha(1), 0.05f);
    // The ends are compared exactly. A value just short of 1 would leave a page slightly
    // see-through after its fade.
    EXPECT_EQ(PreferencesFadeInAlpha(kPreferenceFadeSteps), 1.0f);
    EXPECT_EQ(PreferencesFadeOutAlpha(kPreferenceFadeSteps), 0.0f);
}

// Two separate guards are tried, an animating page and an open edit session. In both cases the
// page has to stay while the condition lasts, and a choice made after it ends has to go through.
TEST_F(PreferencesWindowTest, ChoicesAreIgnoredWhileThePageAnimatesOrTheSymbolPageEdits)
{
    auto window = Open(nullptr);
    PreferencesWindowTestsSelect(*window, 1);
    auto* general = static_cast<PreferencesDialog*>(window->GetOpenPage());
    ASSERT_NE(general, nullptr);
    general->HandleItemHit(5);   // the colours pane: the page animates
    ASSERT_TRUE(general->IsWindowBeingAnimated());
    PreferencesWindowTestsSelect(*window, 3);
    EXPECT_EQ(window->GetOpenPage(), general);
    // Refusing a choice also means putting the highlight back on item 1; otherwise the list would
    // show page 3 as chosen beside page 1.
    EXPECT_TRUE(IsDataBrowserItemSelected(window->GetThePageList(), 1));
    EventRecord key = {};
    key.what = keyDown;
    key.message = 0x1F;
    // The guard has to hold for keys as well as for a changed selection.
    window->HandleKeyDown(key);
    EXPECT_EQ(window->GetOpenPage(), general);
    // Runs the resize timer by hand until the application reports no animation. The limit of 2000
    // rounds keeps a stuck animation from hanging the test.
    for (int i = 0; i < 2000 && app->GetResizeAnimationMode() != 0; ++i) app->RespondToResizeAnimationTimer();

    PreferencesWindowTestsSelect(*window, 2);
    auto* symbols = static_cast<UnicodeSymbolPaletteTemplate*>(window->GetOpenPage());
    ASSERT_NE(symbols, nullptr);
    SetDataBrowserEditItem(symbols->GetTheList(), 1, kUnicodeSymbolGlyphColumn);
    // Confirms that the session really opened; without it the refusal below would prove nothing.
    ASSERT_TRUE(symbols->AnyOpenEditSession());
    PreferencesWindowTestsSelect(*window, 3);
    EXPECT_EQ(window->GetOpenPage(), symbols);
    // Ending the session lifts the guard. The refused choice is then made again by hand.
    symbols->TerminateOpenEditSesssion();
    PreferencesWindowTestsSelect(*window, 3);
    // Only the pointer value is compared, because the symbol page may already be gone and must not
    // be dereferenced here.
    EXPECT_NE(window->GetOpenPage(), symbols);
}

// The slider value is a percentage of transparency, so 40 leaves an alpha of 0.6. The viewer takes
// part only while Shift is down, and everything returns to opaque when the button is released.
TEST_F(PreferencesWindowTest, TheSliderMakesWindowPageAndWithShiftTheViewerSeeThroughUntilReleased)
{
    TestViewer viewer;
    auto window = Open(&viewer);
    PreferencesWindowTestsSelect(*window, 3);
    BaseWindow* page = window->GetOpenPage();
    ASSERT_NE(page, nullptr);
    ControlRef slider = window->GetTheTransparencySlider();
    ASSERT_NE(slider, nullptr);
    // The button has to count as pressed before the slider moves, since Idle takes a released
    // button as the end of the drag.
    SetCurrentMouseState(Point{0, 0}, true);
    SetControl32BitValue(slider, 40);
    // Setting a control's value does not run its action procedure, so the action is called
    // directly, as tracking would do.
    window->AlphaScrollBarAction(slider, kControlIndicatorPart);
    EXPECT_FLOAT_EQ(Alpha(window.get()), 0.6f);
    EXPECT_FLOAT_EQ(Alpha(page), 0.6f);
    EXPECT_TRUE(viewer.alphas.empty());
    SetCurrentKeyModifiersState(shiftKey);
    window->AlphaScrollBarAction(slider, kControlIndicatorPart);
    ASSERT_FALSE(viewer.alphas.empty());
    EXPECT_FLOAT_EQ(viewer.alphas.back(), 0.6f);
    // Shift let go before the button: the release still makes all three opaque.
    SetCurrentKeyModifiersState(0);
    window->Idle();
    // An Idle with the button still down must leave the translucency alone.
    EXPECT_FLOAT_EQ(Alpha(window.get()), 0.6f);
    SetCurrentMouseState(Point{0, 0}, false);
    window->Idle();
    EXPECT_EQ(GetControl32BitValue(slider), 0);
    EXPECT_FLOAT_EQ(Alpha(window.get()), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(page), 1.0f);
    EXPECT_FLOAT_EQ(viewer.alphas.back(), 1.0f);
}

// Closing a page takes two stages. The item hit takes the values over at once for OK or drops them
// for Cancel, and the page itself goes only when the application runs its close-down.
TEST_F(PreferencesWindowTest, OKTakesThePageOverAndTheCloseDownClosesItAndClearsTheList)
{
    app->Preferences();
    auto* window = ThePreferencesWindow();
    ASSERT_NE(window, nullptr);
    // General: the decimal comma, taken over by OK.
    PreferencesWindowTestsSelect(*window, 1);
    auto* general = static_cast<PreferencesDialog*>(window->GetOpenPage());
    ASSERT_NE(general, nullptr);
    UDialogUtils::SetPopupMenuItemMenuSelect(general->GetfDialogPtr(), 81, 2);
    general->HandleItemHit(81);
    // In the pages used here item 1 is OK and item 2 is Cancel.
    general->HandleItemHit(1);
    // Read before the close-down, which shows that the commit does not wait for the page to close.
    EXPECT_EQ(TheGlobalApplicationFlags->decimalSeparator, ',');
    RunTheCloseDown();
    EXPECT_EQ(window->GetOpenPage(), nullptr);
    // With the index at -1 and the highlight gone, the same page can be chosen again. The axis
    // loop further down relies on this when it picks item 13 twice.
    EXPECT_EQ(window->GetCurrentPageIndex(), -1);
    EXPECT_FALSE(IsDataBrowserItemSelected(window->GetThePageList(), 1));

    // Worksheet: Cancel takes nothing.
    const int decimals = TheGlobalApplicationFlags->numberOfDecimals;
    PreferencesWindowTestsSelect(*window, 3);
    auto* worksheet = static_cast<WorkSheetPrefDialog*>(window->GetOpenPage());
    ASSERT_NE(worksheet, nullptr);
    UDialogUtils::SetItemTextWithCString(worksheet->GetfDialogPtr(), 5, "7");
    // The typed text reaches the page through this hit, so Cancel has a changed value to throw
    // away.
    worksheet->HandleItemHit(5);
    worksheet->HandleItemHit(2);
    RunTheCloseDown();
    EXPECT_EQ(TheGlobalApplicationFlags->numberOfDecimals, decimals);
    EXPECT_EQ(window->GetOpenPage(), nullptr);

    // Quartz at the application level: OK takes the check box.
    const int before = app->ShouldWeSwitchOffAntiAliasingForQuartz();
    OpenDataBrowserContainer(window->GetThePageList(), 4);
    OpenDataBrowserContainer(window->GetThePageList(), 5);
    PreferencesWindowTestsSelect(*window, 7);
    auto* quartz = static_cast<QuartzVsQDDialog*>(window->GetOpenPage());
    ASSERT_NE(quartz, nullptr);
    quartz->HandleItemHit(4);
    quartz->HandleItemHit(1);
    RunTheCloseDown();
    // The check box is toggled once, so the expected value is the opposite of the starting one,
    // whichever that was.
    EXPECT_EQ(app->ShouldWeSwitchOffAntiAliasingForQuartz(), before ? 0 : 1);

    // The 2-D axis defaults: the left Y axis's major grid made dotted reaches the
    // application's default axes at OK, and Cancel takes nothing.
    const bool madeTheDefaults = app->GetPointerToTheDefault2DAxisProperty() == nullptr;
    if (madeTheDefaults) ASSERT_EQ(app->CreateFactoryAxisPropertiesHardCoded(), 1);
    // This pointer is kept across both passes of the loop, so OK has to write into the existing
    // axis item and not put a new one in its place.
    AxisPropertyItem* leftY = app->GetPointerToTheDefault2DAxisProperty()->GetLeftYAxis();
    ASSERT_NE(leftY, nullptr);
    const AxisGridType grid = leftY->GetMajorGridType();
    leftY->SetMajorAxisGridType(kSolidGrid);
    OpenDataBrowserContainer(window->GetThePageList(), 12);
    // Cancel goes first, because its check needs the grid still solid. With OK first the grid
    // would already be dotted when Cancel is checked.
    for (short last : {2, 1}) {
        PreferencesWindowTestsSelect(*window, 13);
        auto* axes = static_cast<Axis2DDialogNewMachO*>(window->GetOpenPage());
        ASSERT_NE(axes, nullptr);
        // Setting the pop-up changes only the control; the HandleItemHit that follows is what
        // tells the page about it.
        UDialogUtils::SetPopupMenuItemMenuSelect(axes->GetfDialogPtr(), 116, 2);
        axes->HandleItemHit(116);
        UDialogUtils::SetPopupMenuItemMenuSelect(axes->GetfDialogPtr(), 24, 1);
        axes->HandleItemHit(24);
        axes->HandleItemHit(last);
        RunTheCloseDown();
        EXPECT_EQ(leftY->GetMajorGridType(), last == 1 ? kDottedGrid : kSolidGrid) << "item " << last;
    }
    // The old grid is put back before the defaults may be disposed of, since leftY points into
    // them.
    leftY->SetMajorAxisGridType(grid);
    if (madeTheDefaults) app->DisposeFactoryAxisProperties();
    app->KillThisPreferenceWindow(window);
    EXPECT_EQ(ThePreferencesWindow(), nullptr);
}

// The same dialog class serves both levels. Opened from item 20 it has to write to the target
// viewer and leave the application's setting as it was.
TEST_F(PreferencesWindowTest, ADocumentQuartzPageChangesOnlyItsViewer)
{
    TestViewer viewer;
    auto window = Open(&viewer);
    OpenDataBrowserContainer(window->GetThePageList(), 4);
    OpenDataBrowserContainer(window->GetThePageList(), 6);
    const int application = app->ShouldWeSwitchOffAntiAliasingForQuartz();
    PreferencesWindowTestsSelect(*window, 20);
    auto* quartz = static_cast<QuartzVsQDDialog*>(window->GetOpenPage());
    ASSERT_NE(quartz, nullptr);
    quartz->HandleItemHit(4);
    quartz->HandleItemHit(1);
    EXPECT_EQ(viewer.ShouldWeSwitchOffAntiAliasingForQuartz(), 1);
    // One OK asks the viewer for exactly one redraw.
    EXPECT_EQ(viewer.invalidated, 1);
    EXPECT_EQ(app->ShouldWeSwitchOffAntiAliasingForQuartz(), application);
    // Empties the application's close-down queue while the window and its page still exist; both
    // go when the test returns.
    RunTheCloseDown();
}

// The target is found from the window in front: a worksheet gives none, a viewer gives itself and
// a sheet gives the viewer it hangs on.
TEST_F(PreferencesWindowTest, TheApplicationOpensOneWindowForTheViewerInFrontAndClosesOnlyIt)
{
    struct Case {
        int front;   // 0 a worksheet, 1 a viewer, 2 a viewer's sheet
        bool target;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
        TestViewer viewer;
        RecordingWindow worksheet(2);
        WindowRef worksheetWindow = nullptr;
        std::unique_ptr<TestSheet> sheet;
        if (c.front == 0) {
            // The test gets the platform window back and has to dispose of it itself at the end of
            // the round.
            worksheetWindow = InjectFrontWindow(&worksheet);
        } else {
            viewer.ShowTheWindow();
            SelectWindow(viewer.GetWindowPtr());
            if (c.front == 2) {
                sheet = std::make_unique<TestSheet>(&viewer);
                sheet->ShowDialog();
                // The sheet is selected after its viewer, so it is the sheet that is in front when
                // Preferences looks.
                SelectWindow(sheet->GetWindowPtr());
            }
        }
        app->Preferences();
        MainTarnoPreferencesEngine* window = ThePreferencesWindow();
        ASSERT_NE(window, nullptr) << c.front;
        EXPECT_EQ(window->GetTargetViewer(), c.target ? &viewer : nullptr) << c.front;
        EXPECT_EQ(window->WasViewerFronttWindowOnEntry(), c.target ? 1 : 0);
        EXPECT_EQ(app->AnyPreferencesDriverWindow(), window->GetWindowPtr());
        app->Preferences();
        // A second request has to bring back the window already open, not make another.
        EXPECT_EQ(ThePreferencesWindow(), window);
        // Another window is not the Preferences window.
        app->KillThisPreferenceWindow(&worksheet);
        EXPECT_EQ(ThePreferencesWindow(), window);
        app->KillThisPreferenceWindow(window);
        EXPECT_EQ(ThePreferencesWindow(), nullptr);
        EXPECT_EQ(app->AnyPreferencesDriverWindow(), nullptr);
        // The sheet goes before the viewer it is attached to.
        sheet.reset();
        if (worksheetWindow) DisposeWindow(worksheetWindow);
    }
}

// The application keeps two records, its own Preferences window and a viewer's settings window.
// The first takes precedence, both in what AnyPreferencesDriverWindow returns and in what
// KillThisPreferenceWindow acts on.
TEST_F(PreferencesWindowTest, AViewersSettingsWindowIsRecordedAndClosedThroughItsViewer)
{
    TestViewer viewer;
    RecordingWindow other(2);
    // The viewer's own window stands in for a settings window; only its reference is needed for
    // the record.
    WindowRef settings = viewer.GetWindowPtr();
    ThisIsTheViewerPreferenceStartPointWindowPtr(settings, &viewer);
    EXPECT_EQ(app->AnyPreferencesDriverWindow(), settings);
    // With the Preferences window open, closing another window leaves both alone.
    app->Preferences();
    MainTarnoPreferencesEngine* window = ThePreferencesWindow();
    ASSERT_NE(window, nullptr);
    // The viewer's record is still there, but the open Preferences window hides it.
    EXPECT_EQ(app->AnyPreferencesDriverWindow(), window->GetWindowPtr());
    app->KillThisPreferenceWindow(&other);
    EXPECT_EQ(TheViewerPreferenceWindow(), settings);
    EXPECT_TRUE(viewer.killed.empty());
    app->KillThisPreferenceWindow(window);
    // Now the viewer is asked to close its own.
    app->KillThisPreferenceWindow(&other);
    // With no Preferences window left, the call goes to the recorded viewer with the window it was
    // given, and the record is cleared.
    EXPECT_EQ(viewer.killed, std::vector<BaseWindow*>{&other});
    EXPECT_EQ(TheViewerPreferenceWindow(), nullptr);
}

// A quit that closes every window deletes the Preferences window as one of them: the
// application must not find it recorded afterwards (it deleted it a second time as it went).
TEST_F(PreferencesWindowTest, APreferencesWindowDeletedWithTheOtherWindowsIsNoLongerRecorded)
{
    app->Preferences();
    MainTarnoPreferencesEngine* window = ThePreferencesWindow();
    ASSERT_NE(window, nullptr);
    // This goes around KillThisPreferenceWindow, so the window's own destructor has to clear the
    // application's record.
    delete window;
    EXPECT_EQ(ThePreferencesWindow(), nullptr);
    EXPECT_EQ(app->AnyPreferencesDriverWindow(), nullptr);
    ForgetThePreferenceWindowsOf(app);  // what the application's end does
}

// Each window is closed before the next command, because one still open would simply be kept and
// would hide a command that opens nothing.
TEST_F(PreferencesWindowTest, TheCommandsOpenTheWindowAndTheMenuItemsFollowModalWork)
{
    EXPECT_TRUE(DoHandleKBCommandNew('pref'));
    MainTarnoPreferencesEngine* window = ThePreferencesWindow();
    ASSERT_NE(window, nullptr);
    app->KillThisPreferenceWindow(window);
    EXPECT_TRUE(DoHandleKBCommandNew('appr'));
    ASSERT_NE(ThePreferencesWindow(), nullptr);
    app->KillThisPreferenceWindow(ThePreferencesWindow());

    app->EnableQuitMenu(0);
    // The getter has the opposite sense to the setter: enabling with 0 reads back as disabled 1.
    EXPECT_EQ(app->IsQuitMenuDisabled(), 1);
    app->EnableQuitMenu(1);
    EXPECT_EQ(app->IsQuitMenuDisabled(), 0);

    MenuRef menu = nullptr;
    MenuItemIndex item = 0;
    // The title is checked only where a menu holds an item with this command; otherwise this part
    // is passed over.
    if (GetIndMenuItemWithCommandID(nullptr, 'pref', 1, &menu, &item) == noErr && menu) {
        app->MakeTarnoPreferencesMenuItem();
        CFStringRef text = nullptr;
        // The copied string belongs to the caller, hence the CFRelease once its bytes are in the
        // buffer.
        CopyMenuItemTextAsCFString(menu, item, &text);
        ASSERT_NE(text, nullptr);
        char utf8[64] = {};
        CFStringGetCString(text, utf8, sizeof utf8, kCFStringEncodingUTF8);
        CFRelease(text);
        // The title ends in the single ellipsis character, three bytes in UTF-8, and not in three
        // full stops.
        EXPECT_STREQ(utf8, "Preferences\xE2\x80\xA6");
    }
}

// This window differs from Preferences in several ways: it is movable modal, its pages keep their
// own window type, and its list keeps its choice after a page closes.
TEST_F(PreferencesWindowTest, TheViewerSettingsWindowListsItsPagesAndKeepsItsPageBehindTheDialogs)
{
    TestViewer viewer;
    int status = 0;
    // The arguments are the other way round from the Preferences window, viewer first, and the
    // status starts at 0, so the 1 below has to come from the constructor.
    ViewerTarnoPreferencesEngine window(&viewer, &status);
    ASSERT_EQ(status, 1);
    EXPECT_STREQ(window.GetPointerToWindowTitle(), "Viewer Document Settings");
    EXPECT_EQ(window.GetWindowType(), kWindowTypeMovableModal);
    ControlRef list = window.GetThePageList();
    EXPECT_EQ(Children(list, kDataBrowserNoItem), Range(1, 6));
    OpenDataBrowserContainer(list, 6);
    EXPECT_EQ(Children(list, 6), Range(7, 16));

    DataBrowserItemID item = 1;
    SetDataBrowserSelectedItems(list, 1, &item, kDataBrowserItemsAssign);
    BaseWindow* page = window.GetOpenPage();
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(page->GetPointerToWindowTitle(), "Viewer Level: Quartz Preferences");
    // The page keeps its own type and shares a group with the window.
    EXPECT_EQ(page->GetWindowType(), kWindowTypeMovableModal);
    ASSERT_NE(window.GetPageGroup(), nullptr);
    EXPECT_EQ(GetWindowGroup(page->GetWindowPtr()), window.GetPageGroup());
    WindowGroupAttributes attributes = 0;
    GetWindowGroupAttributes(window.GetPageGroup(), &attributes);
    // Selecting as a layer brings window and page forward together, and shared activation makes
    // them active together.
    EXPECT_TRUE(attributes & kWindowGroupAttrSelectAsLayer);
    EXPECT_TRUE(attributes & kWindowGroupAttrSharedActivation);
    EXPECT_FLOAT_EQ(Alpha(page), 1.0f);

    // Deactivation leaves it open; its page's OK closes the page at the close-down and
    // the list keeps its choice.
    EventRecord none = {};
    window.Deactivate(none);
    // The pointer was taken before Deactivate, so the page has to survive that call.
    static_cast<QuartzVsQDDialog*>(page)->HandleItemHit(1);
    RunTheCloseDown();
    EXPECT_EQ(window.GetOpenPage(), nullptr);
    EXPECT_TRUE(IsDataBrowserItemSelected(list, 1));
    // The grid and subscript pages open their dialogs; the container closes what is open.
    RGBColor gridColour = {0x1234, 0x5678, 0x9ABC};
    // Three different channel values make a swapped or dropped channel visible. The default is set
    // before the grid page opens, so that it is there to be read.
    app->SetTheDefaultGridColorViewer(&gridColour);
    item = 3;
    SetDataBrowserSelectedItems(list, 1, &item, kDataBrowserItemsAssign);
    ASSERT_NE(window.GetOpenPage(), nullptr);
    EXPECT_STREQ(window.GetOpenPage()->GetPointerToWindowTitle(), "Viewer Level: Grid");
    {
        // It shows the application's defaults, the grid colour among them.
        Viewer_GridParameters shown;
        static_cast<Viewer_Grid_Dialog*>(window.GetOpenPage())->FillIn_TheViewer_Grid_Parameters(&shown);
        const RGBColor expected = gridColour;
        EXPECT_EQ(shown.colour.red, expected.red);
        EXPECT_EQ(shown.colour.green, expected.green);
        EXPECT_EQ(shown.colour.blue, expected.blue);
        EXPECT_EQ(shown.density, static_cast<Viewer_GridDensity>(app->GetTheDefaultGridDensityForViewer()));
    }
    item = 4;
    SetDataBrowserSelectedItems(list, 1, &item, kDataBrowserItemsAssign);
    ASSERT_NE(window.GetOpenPage(), nullptr);
    EXPECT_STREQ(window.GetOpenPage()->GetPointerToWindowTitle(), "Viewer Level: Subscript / Superscript Preferences");
    // Opens a page again so that the container chosen next has something to close.
    item = 1;
    SetDataBrowserSelectedItems(list, 1, &item, kDataBrowserItemsAssign);
    ASSERT_NE(window.GetOpenPage(), nullptr);
    item = 6;
    SetDataBrowserSelectedItems(list, 1, &item, kDataBrowserItemsAssign);
    EXPECT_EQ(window.GetOpenPage(), nullptr);

    // Its close box goes through the application to the viewer.
    ThisIsTheViewerPreferenceStartPointWindowPtr(window.GetWindowPtr(), &viewer);
    EXPECT_EQ(app->AnyPreferencesDriverWindow(), window.GetWindowPtr());
    // The test viewer only records the request. That matters here, because the window is a local
    // object and must not be deleted.
    app->KillThisPreferenceWindow(&window);
    EXPECT_EQ(viewer.killed, std::vector<BaseWindow*>{&window});
    EXPECT_EQ(app->AnyPreferencesDriverWindow(), nullptr);
}

// While a report is open another request leaves it alone: the dialog stays the same and its names
// are not added to.
TEST_F(PreferencesWindowTest, ASecondMissingSourcesReportWaitsForTheFirst)
{
    // Builds a list with a single name on the heap and hands it straight over; the test keeps no
    // pointer to it.
    auto names = [](const char* name) {
        auto* list = new SearchableBxNamedObjectList;
        int ok = 0;
        list->Insert(name, &ok);
        return list;
    };
    ShowMissingDataSources(names("First.ws"));
    auto* report =
        static_cast<InfoDialogForMissingDataSources*>(app->GetApplicationDialog(GlobalApplicationClass::kMissingDataSourcesRow));
    ASSERT_NE(report, nullptr);
    EXPECT_STREQ(report->GetPointerToWindowTitle(), "Missing Data Sources");
    ShowMissingDataSources(names("Second.ws"));
    EXPECT_EQ(app->GetApplicationDialog(GlobalApplicationClass::kMissingDataSourcesRow), report);
    // Still one name, so the second list was not merged in. The assertion also protects the read
    // of position 0 that follows.
    ASSERT_EQ(report->GetTheNames()->Howmany(), 1);
    EXPECT_STREQ(report->GetTheNames()->GetPointerToTextAbsolutePos(0), "First.ws");
    // Its OK closes it; then a new report can show.
    report->HandleItemHit(1);
    RunTheCloseDown();
    // The row is empty after the close-down, so the second request does not come up by itself; a
    // new call is needed.
    EXPECT_EQ(app->GetApplicationDialog(GlobalApplicationClass::kMissingDataSourcesRow), nullptr);
    ShowMissingDataSources(names("Third.ws"));
    EXPECT_NE(app->GetApplicationDialog(GlobalApplicationClass::kMissingDataSourcesRow), nullptr);
}

namespace {

// A viewer with its own default 2-D axes that records each update the commit asks of it.
class AxisDefaultsViewer : public TestViewer {
public:
    // Fills in the four sides, so GetLeftYAxis has an item to return and the test can follow it.
    AxisDefaultsViewer()
    {
        axes.InsertLowerXAxis(new AxisPropertyItem);
        axes.InsertLeftYAxis(new AxisPropertyItem);
        axes.InsertUpperXAxis(new AxisPropertyItem);
        axes.InsertRightYAxis(new AxisPropertyItem);
    }
    // Only kind 1 has an object here; any other kind gets null.
    AxisProperty* GetPointerToDefaultAxisObject(int kind) override { return kind == 1 ? &axes : nullptr; }
    // Keeps the arguments in order instead of updating anything, so the test can count the calls
    // and read the last one.
    void UpdateFromNewDefaultAxisObject(int code, int retain) override { updates.push_back({code, retain}); }
    AxisProperty axes;
    std::vector<std::pair<int, int>> updates;
};

} // namespace

// Runs the same edit twice, once with the retain-overrides box left checked and once with it
// cleared. The axis has to change both times; only the flag passed to the viewer differs.
TEST_F(PreferencesWindowTest, TheDocumentAxisPageCommitsIntoTheViewerWithOrWithoutItsOverrides)
{
    AxisDefaultsViewer viewer;
    AxisPropertyItem* leftY = viewer.axes.GetLeftYAxis();
    viewer.ShowTheWindow();
    SelectWindow(viewer.GetWindowPtr());
    app->Preferences();
    MainTarnoPreferencesEngine* window = ThePreferencesWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->GetTargetViewer(), &viewer);
    // Parents come first: 25 lies inside 6, which lies inside 4.
    for (DataBrowserItemID container : {4, 6, 25}) OpenDataBrowserContainer(window->GetThePageList(), container);
    for (int retain : {1, 0}) {
        SCOPED_TRACE(retain);
        // The pass before leaves the grid dotted, so it is set back to solid for the change to
        // show again.
        leftY->SetMajorAxisGridType(kSolidGrid);
        PreferencesWindowTestsSelect(*window, 26);
        auto* axes = static_cast<Axis2DDialogNewMachO*>(window->GetOpenPage());
        ASSERT_NE(axes, nullptr);
        EXPECT_STREQ(axes->GetPointerToWindowTitle(),
                     "Document Settings: Set Data-Independent Parameters for 2-D Plot Axes");
        // This is the page's own number for the document level. It is not the window's scale,
        // where the document Quartz page gives 0.
        EXPECT_EQ(axes->GetPreferenceLevel(), 2);
        EXPECT_EQ(axes->ShouldWeRetainOverides(), 1) << "the box starts checked";
        // A new page opens in each pass with the box checked, so one hit clears it and nothing
        // carries over from the first pass.
        if (!retain) axes->HandleItemHit(175);   // the retain-overrides box
        UDialogUtils::SetPopupMenuItemMenuSelect(axes->GetfDialogPtr(), 116, 2);
        axes->HandleItemHit(116);
        UDialogUtils::SetPopupMenuItemMenuSelect(axes->GetfDialogPtr(), 24, 1);
        axes->HandleItemHit(24);
        EXPECT_EQ(leftY->GetMajorGridType(), kSolidGrid) << "nothing reaches the viewer before OK";
        axes->HandleItemHit(1);
        RunTheCloseDown();
        EXPECT_EQ(leftY->GetMajorGridType(), kDottedGrid);
        ASSERT_FALSE(viewer.updates.empty());
        // The first pass has to record (1, 1) and the second (1, 0).
        EXPECT_EQ(viewer.updates.back(), std::make_pair(1, retain));
    }
    // Two OKs, two updates: a commit asks the viewer once, not once for each changed item.
    EXPECT_EQ(viewer.updates.size(), 2u);
    // The window is closed while the viewer it targets still exists.
    app->KillThisPreferenceWindow(window);
}
