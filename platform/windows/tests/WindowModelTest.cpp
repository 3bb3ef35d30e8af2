// Windows as headless models: classes, list order, activation, hit testing, update
// regions drawn into the backing store, and disposed references.
#include "platform/core/Geometry.h"
#include "platform/core/Tombstones.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/LiveHeapBytes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class WindowModelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetPlatformForTest();
        UseFakeClock(0);
    }
    void TearDown() override { ResetPlatformForTest(); }

    static WindowRef Make(WindowClass c, WindowAttributes a, Rect bounds, bool show = true)
    {
        WindowRef w = nullptr;
        EXPECT_EQ(CreateNewWindow(c, a, &bounds, &w), noErr);
        if (show && w) ShowWindow(w);
        return w;
    }

    // The activate events waiting in the queue, as (window, active) pairs, in order.
    static std::vector<std::pair<WindowRef, bool>> TakeActivates()
    {
        std::vector<std::pair<WindowRef, bool>> out;
        EventRecord e;
        while (GetNextEvent(activMask, &e)) {
            out.emplace_back(reinterpret_cast<WindowRef>(e.message), (e.modifiers & activeFlag) != 0);
        }
        return out;
    }
};

TEST_F(WindowModelTest, CreationByClassKeepsClassKindAndReferenceConstant)
{
    const WindowClass classes[] = {kAlertWindowClass,   kMovableAlertWindowClass, kModalWindowClass,
                                   kMovableModalWindowClass, kFloatingWindowClass, kDocumentWindowClass,
                                   kUtilityWindowClass, kSheetWindowClass,        kPlainWindowClass,
                                   kSimpleWindowClass,  kDrawerWindowClass};
    Rect bounds{40, 50, 140, 250};
    for (WindowClass c : classes) {
        SCOPED_TRACE(c);
        WindowRef w = Make(c, kWindowCloseBoxAttribute, bounds, false);
        ASSERT_NE(w, nullptr);
        WindowClass got = 0;
        EXPECT_EQ(GetWindowClass(w, &got), noErr);
        EXPECT_EQ(got, c);
        WindowAttributes attributes = 0;
        GetWindowAttributes(w, &attributes);
        EXPECT_EQ(attributes, WindowAttributes{kWindowCloseBoxAttribute});
        Rect port;
        GetWindowPortBounds(w, &port);
        EXPECT_EQ(port.right - port.left, 200);
        EXPECT_EQ(port.bottom - port.top, 100);
        EXPECT_EQ(GetWindowFromPort(GetWindowPort(w)), w);
        EXPECT_FALSE(IsWindowVisible(w));
    }
    WindowRef w = Make(kDocumentWindowClass, 0, bounds);
    SetWindowKind(w, 2000);
    EXPECT_EQ(GetWindowKind(w), 2000);
    int object = 0;
    SetWRefCon(w, reinterpret_cast<SRefCon>(&object));  // pointer-sized
    EXPECT_EQ(reinterpret_cast<int*>(GetWRefCon(w)), &object);
    WindowRef none = reinterpret_cast<WindowRef>(1);
    EXPECT_EQ(CreateNewWindow(7, 0, &bounds, &none), paramErr);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(CreateNewWindow(kDocumentWindowClass, 0, nullptr, &none), paramErr);
    EXPECT_EQ(GetNewCWindow(32000, nullptr, reinterpret_cast<WindowRef>(-1)), nullptr);  // no such record
}

TEST_F(WindowModelTest, FloatingWindowsStayInFrontWithoutTakingActivation)
{
    Rect bounds{100, 100, 300, 400};
    WindowRef a = Make(kDocumentWindowClass, 0, bounds);
    WindowRef b = Make(kDocumentWindowClass, 0, bounds);
    WindowRef palette = Make(kFloatingWindowClass, 0, bounds);
    WindowRef hidden = Make(kDocumentWindowClass, 0, bounds, false);

    EXPECT_EQ(FrontWindow(), palette);
    EXPECT_EQ(FrontNonFloatingWindow(), b);
    EXPECT_TRUE(IsWindowActive(b));
    EXPECT_FALSE(IsWindowActive(a));
    EXPECT_TRUE(IsWindowActive(palette));
    EXPECT_EQ(GetFrontWindowOfClass(kDocumentWindowClass, true), b);
    EXPECT_EQ(GetFrontWindowOfClass(kDocumentWindowClass, false), hidden);  // made last, front of its layer
    EXPECT_EQ(GetNextWindowOfClass(b, kDocumentWindowClass, true), a);
    EXPECT_EQ(GetNextWindowOfClass(a, kDocumentWindowClass, true), nullptr);
    EXPECT_EQ(GetNextWindow(palette), hidden);
    EXPECT_EQ(GetPreviousWindow(hidden), palette);
    TakeActivates();

    SelectWindow(a);
    EXPECT_EQ(FrontNonFloatingWindow(), a);
    EXPECT_EQ(FrontWindow(), palette);  // still above every document
    std::vector<std::pair<WindowRef, bool>> expected = {{b, false}, {a, true}};
    EXPECT_EQ(TakeActivates(), expected);

    SelectWindow(palette);  // a click on a palette never deactivates the document
    EXPECT_TRUE(TakeActivates().empty());
    EXPECT_TRUE(IsWindowActive(a));

    HideWindow(a);
    EXPECT_EQ(FrontNonFloatingWindow(), b);
    expected = {{a, false}, {b, true}};
    EXPECT_EQ(TakeActivates(), expected);

    SendBehind(b, nullptr);
    ShowWindow(a);
    EXPECT_EQ(FrontNonFloatingWindow(), a);

    // A modal dialog is in front of the palette layer and takes activation.
    WindowRef modal = Make(kMovableModalWindowClass, 0, bounds);
    EXPECT_EQ(FrontWindow(), modal);
    EXPECT_EQ(FrontNonFloatingWindow(), modal);
    EXPECT_TRUE(IsWindowActive(modal));

    // A pop-up (help class) opened from the dialog is in front of it, and a press on it
    // finds the pop-up.
    WindowRef popUp = Make(kHelpWindowClass, 0, Rect{150, 150, 200, 250});
    EXPECT_EQ(FrontWindow(), popUp);
    WindowRef under = nullptr;
    EXPECT_EQ(FindWindow(Point{160, 160}, &under), inContent);
    EXPECT_EQ(under, popUp);
    SelectWindow(modal);
    EXPECT_EQ(FrontWindow(), popUp);
}

TEST_F(WindowModelTest, ActivateEventsAndHandlerEventsAgree)
{
    Rect bounds{100, 100, 300, 400};
    struct Count {
        int activated = 0, deactivated = 0;
    } count;
    WindowRef a = Make(kDocumentWindowClass, 0, bounds, false);
    EventTypeSpec kinds[] = {{kEventClassWindow, kEventWindowActivated}, {kEventClassWindow, kEventWindowDeactivated}};
    InstallWindowEventHandler(
        a,
        [](EventHandlerCallRef, EventRef e, void* data) -> OSStatus {
            auto* c = static_cast<Count*>(data);
            (GetEventKind(e) == kEventWindowActivated ? c->activated : c->deactivated)++;
            return noErr;
        },
        2, kinds, &count, nullptr);
    ShowWindow(a);
    WindowRef b = Make(kDocumentWindowClass, 0, bounds);
    EXPECT_EQ(count.activated, 1);
    EXPECT_EQ(count.deactivated, 1);
    DisposeWindow(b);
    EXPECT_EQ(count.activated, 2);
    EXPECT_TRUE(IsWindowActive(a));
}

TEST_F(WindowModelTest, FindWindowNamesThePartUnderThePoint)
{
    Rect bounds{100, 100, 300, 400};
    WindowRef doc = Make(kDocumentWindowClass, kWindowStandardDocumentAttributes, bounds);
    Rect other{500, 500, 600, 600};
    WindowRef plain = Make(kPlainWindowClass, 0, other);
    struct Case {
        Point p;
        WindowPartCode part;
        WindowRef window;
    };
    const Case cases[] = {
        {{150, 200}, inContent, doc},  {{90, 110}, inGoAway, doc},    {{90, 130}, inCollapseBox, doc},
        {{90, 150}, inZoomOut, doc},   {{90, 250}, inDrag, doc},      {{295, 395}, inGrow, doc},
        {{10, 10}, inDesk, nullptr},   {{550, 550}, inContent, plain}, {{-32000, -32000}, inDesk, nullptr},
        {{300, 200}, inDesk, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p.v << "," << c.p.h);
        WindowRef found = reinterpret_cast<WindowRef>(1);
        EXPECT_EQ(FindWindow(c.p, &found), c.part);
        EXPECT_EQ(found, c.window);
    }
    ZoomWindow(doc, inZoomOut, false);
    EXPECT_TRUE(IsWindowInStandardState(doc, nullptr, nullptr));
    Rect zoomed;
    GetWindowBounds(doc, kWindowContentRgn, &zoomed);
    WindowRef found;
    EXPECT_EQ(FindWindow(Point{zoomed.top - 10, zoomed.left + 50}, &found), inZoomIn);
    ZoomWindow(doc, inZoomIn, false);
    Rect restored;
    GetWindowBounds(doc, kWindowContentRgn, &restored);
    EXPECT_TRUE(EqualRect(&restored, &bounds));
    HideWindow(doc);
    EXPECT_EQ(FindWindow(Point{150, 200}, &found), inDesk);
}

TEST_F(WindowModelTest, UpdateEventsDrawOnlyTheInvalidPartIntoTheBackingStore)
{
    Rect bounds{100, 100, 200, 300};
    WindowRef w = Make(kDocumentWindowClass, 0, bounds);
    CGrafPtr port = GetWindowPort(w);
    auto paintOnUpdate = [&](const RGBColor& color) {
        EventRecord e;
        while (WaitNextEvent(everyEvent, &e, 0, nullptr)) {
            if (e.what != updateEvt) continue;
            WindowRef target = reinterpret_cast<WindowRef>(e.message);
            SetPort(GetWindowPort(target));
            BeginUpdate(target);
            RGBForeColor(&color);
            Rect all;
            GetWindowPortBounds(target, &all);
            PaintRect(&all);
            EndUpdate(target);
        }
    };
    paintOnUpdate(RGBColor{0xFFFF, 0, 0});
    EXPECT_EQ(ProbePortPixel(port, 5, 5), 0xFFFF0000u);
    EXPECT_EQ(ProbePortPixel(port, 150, 80), 0xFFFF0000u);

    Rect small{10, 20, 30, 60};  // top, left, bottom, right
    InvalWindowRect(w, &small);
    Rect partly{10, 50, 30, 60};
    ValidWindowRect(w, &partly);
    EXPECT_TRUE(WindowHasPendingUpdate(w));
    paintOnUpdate(RGBColor{0, 0, 0xFFFF});
    EXPECT_FALSE(WindowHasPendingUpdate(w));
    EXPECT_EQ(ProbePortPixel(port, 25, 15), 0xFF0000FFu);  // inside the invalid part
    EXPECT_EQ(ProbePortPixel(port, 55, 15), 0xFFFF0000u);  // validated again: untouched
    EXPECT_EQ(ProbePortPixel(port, 100, 50), 0xFFFF0000u);  // never invalid
    // After the update the whole port draws again.
    SetPort(port);
    RGBColor green{0, 0xFFFF, 0};
    RGBForeColor(&green);
    Rect corner{90, 190, 100, 200};
    PaintRect(&corner);
    EXPECT_EQ(ProbePortPixel(port, 195, 95), 0xFF00FF00u);
}

TEST_F(WindowModelTest, ScrollWindowRectMovesPixelsAndHandlesTheUncoveredStripByItsOptions)
{
    Rect bounds{100, 100, 200, 300};
    WindowRef w = Make(kDocumentWindowClass, 0, bounds);
    CGrafPtr port = GetWindowPort(w);
    Rect all{0, 0, 100, 200};  // the port, local
    EventRecord e;
    while (WaitNextEvent(everyEvent, &e, 0, nullptr)) {
        if (e.what != updateEvt) continue;
        BeginUpdate(reinterpret_cast<WindowRef>(e.message));
        EndUpdate(reinterpret_cast<WindowRef>(e.message));
    }
    // Ten-pixel bands whose red channel says which band they are.
    auto paintBands = [&] {
        SetPort(port);
        ClipRect(&all);
        for (int band = 0; band < 10; ++band) {
            RGBColor c{static_cast<uint16_t>(band * 0x1100 + 0x0F00), 0, 0xFFFF};
            RGBForeColor(&c);
            Rect r{static_cast<int16_t>(band * 10), 0, static_cast<int16_t>(band * 10 + 10), 200};
            PaintRect(&r);
        }
    };
    auto bandAt = [&](int v) { return static_cast<int>(((ProbePortPixel(port, 50, v) >> 16) & 0xFF) - 0x0F) / 0x11; };
    RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    struct Case {
        ScrollWindowOptions options;
        bool erased;
        bool invalidated;
    } cases[] = {{kScrollWindowNoOptions, false, false},
                 {kScrollWindowEraseToPortBackground, true, false},
                 {kScrollWindowInvalidate, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        paintBands();
        RGBBackColor(&white);
        Rect tiny{0, 0, 5, 5};
        ClipRect(&tiny);  // the window's clip must not limit the move
        Rect area{20, 0, 80, 200};
        RgnHandle exposed = NewRgn();
        ASSERT_EQ(ScrollWindowRect(w, &area, 0, -10, c.options, exposed), noErr);
        EXPECT_EQ(bandAt(5), 0);    // out of reach: untouched
        EXPECT_EQ(bandAt(15), 2);   // the area's first band lands above it
        EXPECT_EQ(bandAt(25), 3);   // moved up by one band
        EXPECT_EQ(bandAt(65), 7);
        EXPECT_EQ(bandAt(85), 8);   // below the area: untouched
        Rect strip;
        GetRegionBounds(exposed, &strip);
        EXPECT_EQ(strip.top, 70);
        EXPECT_EQ(strip.bottom, 80);
        EXPECT_EQ(strip.left, 0);
        EXPECT_EQ(strip.right, 200);
        if (c.erased) {
            EXPECT_EQ(ProbePortPixel(port, 50, 75), 0xFFFFFFFFu);
        } else {
            EXPECT_EQ(bandAt(75), 7);  // the old pixels stay until the caller draws
        }
        EXPECT_EQ(WindowHasPendingUpdate(w), c.invalidated);
        Rect tinyCheck;
        RgnHandle clip = NewRgn();
        GetClip(clip);
        GetRegionBounds(clip, &tinyCheck);
        EXPECT_EQ(tinyCheck.right, 5);  // the caller's clip comes back
        DisposeRgn(clip);
        DisposeRgn(exposed);
        ValidWindowRect(w, &all);
    }
    EXPECT_EQ(ScrollWindowRect(nullptr, &all, 0, 1, 0, nullptr), errInvalidWindowRef);
    EXPECT_EQ(ScrollWindowRect(w, nullptr, 0, 1, 0, nullptr), paramErr);
}

TEST_F(WindowModelTest, ThemeBackgroundsBecomeThePortsBackgroundColour)
{
    Rect bounds{100, 100, 200, 300};
    WindowRef w = Make(kMovableModalWindowClass, 0, bounds);
    EXPECT_EQ(SetThemeWindowBackground(w, kThemeBrushMovableModalBackground, true), noErr);
    EXPECT_TRUE(WindowHasPendingUpdate(w));
    SetPort(GetWindowPort(w));
    RGBColor background;
    GetBackColor(&background);
    Rect all;
    GetWindowPortBounds(w, &all);
    EraseRect(&all);
    uint32_t expected = 0xFF000000u | (static_cast<uint32_t>(background.red >> 8) << 16) |
                        (static_cast<uint32_t>(background.green >> 8) << 8) | static_cast<uint32_t>(background.blue >> 8);
    EXPECT_EQ(ProbePortPixel(GetWindowPort(w), 10, 10), expected);
    SetThemeWindowBackground(w, kThemeBrushListViewBackground, false);
    GetBackColor(&background);
    EXPECT_EQ(background.red, 0xFFFF);  // the list background is white in every theme we ship
    EXPECT_EQ(SetThemeWindowBackground(nullptr, kThemeBrushMovableModalBackground, false), errInvalidWindowRef);
}

TEST_F(WindowModelTest, DrawContentHandlersPaintWithoutAnUpdateEvent)
{
    Rect bounds{100, 100, 200, 300};
    WindowRef w = Make(kDocumentWindowClass, 0, bounds);
    int draws = 0;
    EventTypeSpec draw = {kEventClassWindow, kEventWindowDrawContent};
    InstallWindowEventHandler(
        w,
        [](EventHandlerCallRef, EventRef, void* data) -> OSStatus {
            ++*static_cast<int*>(data);
            return noErr;
        },
        1, &draw, &draws, nullptr);
    EventRecord e;
    while (WaitNextEvent(everyEvent, &e, 0, nullptr)) EXPECT_NE(e.what, updateEvt);
    EXPECT_EQ(draws, 1);
    EXPECT_FALSE(WindowHasPendingUpdate(w));
}

TEST_F(WindowModelTest, ADisposedWindowIsATombstoneEveryCallRefuses)
{
    Rect bounds{100, 100, 200, 300};
    WindowRef w = Make(kDocumentWindowClass, 0, bounds);
    SetWRefCon(w, 1234);
    EXPECT_EQ(RetainWindow(w), noErr);
    EXPECT_EQ(GetWindowRetainCount(w), 2u);
    DisposeWindow(w);  // still retained elsewhere
    EXPECT_TRUE(IsValidWindowPtr(w));
    InvalWindowRect(w, &bounds);
    ReleaseWindow(w);
    EXPECT_FALSE(IsValidWindowPtr(w));

    // The stored reference is used again, as the faulty callers do: nothing happens.
    EXPECT_EQ(GetWRefCon(w), 0);
    EXPECT_EQ(GetWindowPort(w), nullptr);
    EXPECT_EQ(InvalWindowRect(w, &bounds), errInvalidWindowRef);
    EXPECT_EQ(GetWindowRetainCount(w), 0u);
    EXPECT_EQ(ReleaseWindow(w), errInvalidWindowRef);
    Str255 title;
    GetWTitle(w, title);
    EXPECT_EQ(title[0], 0);
    SetWTitle(w, reinterpret_cast<const unsigned char*>("\x03" "abc"));
    ShowWindow(w);
    SelectWindow(w);
    DisposeWindow(w);
    EXPECT_EQ(FrontWindow(), nullptr);
    EXPECT_EQ(GetWindowEventTarget(w), nullptr);
    // No event names the dead window.
    EventRecord e;
    while (GetNextEvent(everyEvent, &e)) EXPECT_NE(reinterpret_cast<WindowRef>(e.message), w);
    EXPECT_FALSE(IsValidWindowPtr(nullptr));
    EXPECT_FALSE(IsValidWindowPtr(reinterpret_cast<WindowRef>(&bounds)));
}

TEST_F(WindowModelTest, OnlyTheLatestTombstonesAreKeptSoMakingWindowsCostsNothingInTheEnd)
{
    if (!LiveHeapBytesKnown()) GTEST_SKIP() << "no allocation count without the address sanitizer";
    Rect bounds{100, 100, 200, 300};
    auto makeAndDispose = [&](size_t count) {
        for (size_t i = 0; i < count; ++i) DisposeWindow(Make(kDocumentWindowClass, 0, bounds, false));
    };
    // Once the kept tombstones are all there, each window disposed frees the oldest one.
    makeAndDispose(kKeptTombstones + 10);
    const size_t before = LiveHeapBytes();
    makeAndDispose(3 * kKeptTombstones);
    const size_t after = LiveHeapBytes();
    EXPECT_LT(after > before ? after - before : 0, size_t{64 * 1024});
    // The latest disposed reference is still known for dead.
    WindowRef w = Make(kDocumentWindowClass, 0, bounds, false);
    DisposeWindow(w);
    EXPECT_FALSE(IsValidWindowPtr(w));
    EXPECT_EQ(GetWRefCon(w), 0);
}

TEST_F(WindowModelTest, ADisposedWindowStaysRefusedAfterAnyNumberOfLaterDisposals)
{
    Rect bounds{100, 100, 200, 300};
    WindowRef stale = Make(kDocumentWindowClass, 0, bounds, false);
    SetWRefCon(stale, 7);
    DisposeWindow(stale);
    // Far past the kept tombstones, with a window alive at every step that could have been
    // made where the stale one was.
    for (int i = 0; i < 10000; ++i) {
        WindowRef w = Make(kDocumentWindowClass, 0, bounds, false);
        ASSERT_NE(w, stale) << "disposal " << i;
        DisposeWindow(w);
    }
    WindowRef live = Make(kDocumentWindowClass, 0, bounds, false);
    EXPECT_NE(live, stale);
    EXPECT_FALSE(IsValidWindowPtr(stale));
    EXPECT_EQ(GetWRefCon(stale), 0);
    EXPECT_EQ(ReleaseWindow(stale), errInvalidWindowRef);
    EXPECT_TRUE(IsValidWindowPtr(live));
    DisposeWindow(live);
}

TEST_F(WindowModelTest, TitlesAreUTF8AndCutAtACharacterBoundary)
{
    Rect bounds{100, 100, 200, 300};
    WindowRef w = Make(kDocumentWindowClass, 0, bounds);
    SetWTitle(w, reinterpret_cast<const unsigned char*>("\x04" "Caf\x8E"));  // Mac Roman é
    EXPECT_STREQ(GetWindowTitleUTF8(w), "Caf\xC3\xA9");
    std::string longTitle = "a";
    for (int i = 0; i < 200; ++i) longTitle += "\xC3\xA9";  // 401 bytes
    CFStringRef s = PlatformCFStringCreateWithUTF8(longTitle);
    EXPECT_EQ(SetWindowTitleWithCFString(w, s), noErr);
    CFRelease(s);
    Str255 title;
    GetWTitle(w, title);
    EXPECT_EQ(title[0], 255);  // 'a' and 127 whole characters
    EXPECT_EQ(title[255], 0xA9);
    CFStringRef copy = nullptr;
    ASSERT_EQ(CopyWindowTitleAsCFString(w, &copy), noErr);
    EXPECT_EQ(std::string(PlatformCFStringUTF8(copy)), longTitle);
    CFRelease(copy);
}

// A dialog shown as a sheet (the viewer's chart gallery is a movable-modal dialog) stands in
// its window's place among the documents: another document brought forward is the front
// window, which the File menu's commands act on. Kept in the layer of modal dialogs, the
// gallery stayed the front window behind the worksheet the user had chosen, and Print
// printed the gallery's empty page instead of the worksheet.
TEST_F(WindowModelTest, ADialogShownAsASheetGoesBehindAnotherDocumentWithItsWindow)
{
    for (WindowClass sheetClass : {kSheetWindowClass, kMovableModalWindowClass}) {
        SCOPED_TRACE(static_cast<int>(sheetClass));
        WindowRef viewer = Make(kDocumentWindowClass, 0, Rect{100, 100, 500, 600});
        WindowRef worksheet = Make(kDocumentWindowClass, 0, Rect{150, 150, 550, 650});
        WindowRef gallery = Make(sheetClass, 0, Rect{0, 0, 200, 300}, false);
        SelectWindow(viewer);
        ASSERT_EQ(ShowSheetWindow(gallery, viewer), noErr);
        EXPECT_EQ(FrontNonFloatingWindow(), gallery);

        SelectWindow(worksheet);
        EXPECT_EQ(FrontNonFloatingWindow(), worksheet);
        EXPECT_TRUE(IsWindowActive(worksheet));

        SelectWindow(viewer);
        EXPECT_EQ(FrontNonFloatingWindow(), gallery) << "the sheet comes forward with its window";

        // Put away, the dialog is in its own layer again: shown alone, it is in front.
        HideSheetWindow(gallery);
        EXPECT_EQ(FrontNonFloatingWindow(), viewer);
        ShowWindow(gallery);
        SelectWindow(gallery);
        SelectWindow(worksheet);
        EXPECT_EQ(FrontNonFloatingWindow(), sheetClass == kSheetWindowClass ? worksheet : gallery);
        DisposeWindow(gallery);
        DisposeWindow(worksheet);
        DisposeWindow(viewer);
    }
}

// A sheet chosen while another document stands in front of its window (the user clicked the
// worksheet with the viewer's chart gallery up, then the gallery's Cancel) brings its window
// forward with it, before that document, and the window is the active one once the sheet has
// gone. Chosen alone, it stood in front with its window still behind the worksheet, which
// stayed active when the gallery closed: the viewer stayed behind, inactive, without its
// palette until it was clicked.
TEST_F(WindowModelTest, ASheetChosenBehindAnotherDocumentBringsItsWindowForward)
{
    for (WindowClass sheetClass : {kSheetWindowClass, kMovableModalWindowClass}) {
        SCOPED_TRACE(static_cast<int>(sheetClass));
        WindowRef viewer = Make(kDocumentWindowClass, 0, Rect{100, 100, 500, 600});
        WindowRef worksheet = Make(kDocumentWindowClass, 0, Rect{150, 150, 550, 650});
        WindowRef other = Make(sheetClass, 0, Rect{0, 0, 150, 250}, false);
        WindowRef gallery = Make(sheetClass, 0, Rect{0, 0, 200, 300}, false);
        SelectWindow(viewer);
        ASSERT_EQ(ShowSheetWindow(other, viewer), noErr);
        ASSERT_EQ(ShowSheetWindow(gallery, viewer), noErr);
        SelectWindow(worksheet);
        ASSERT_EQ(FrontNonFloatingWindow(), worksheet);

        SelectWindow(other);
        SelectWindow(gallery);
        EXPECT_EQ(FrontNonFloatingWindow(), gallery);
        EXPECT_EQ(GetNextWindow(gallery), other) << "the other sheet of the window stays with it";
        EXPECT_EQ(GetNextWindow(other), viewer) << "the window comes forward with its sheet";
        EXPECT_EQ(GetNextWindow(viewer), worksheet);
        EXPECT_FALSE(IsWindowActive(worksheet));

        HideSheetWindow(gallery);
        HideSheetWindow(other);
        EXPECT_EQ(FrontNonFloatingWindow(), viewer);
        EXPECT_TRUE(IsWindowActive(viewer));
        EXPECT_FALSE(IsWindowActive(worksheet));
        DisposeWindow(gallery);
        DisposeWindow(other);
        DisposeWindow(worksheet);
        DisposeWindow(viewer);
    }
}

TEST_F(WindowModelTest, SheetsDrawersAndGroupsFollowTheirParents)
{
    Rect bounds{100, 100, 300, 500};
    WindowRef doc = Make(kDocumentWindowClass, 0, bounds);
    Rect sheetBounds{0, 0, 80, 200};
    WindowRef sheet = Make(kSheetWindowClass, 0, sheetBounds, false);
    ASSERT_EQ(ShowSheetWindow(sheet, doc), noErr);
    WindowRef parent = nullptr;
    GetSheetWindowParent(sheet, &parent);
    EXPECT_EQ(parent, doc);
    Rect placed;
    GetWindowBounds(sheet, kWindowContentRgn, &placed);
    EXPECT_EQ(placed.top, 100);
    EXPECT_EQ(placed.left, 200);  // centred across the parent
    HideSheetWindow(sheet);
    EXPECT_FALSE(IsWindowVisible(sheet));

    Rect drawerBounds{0, 0, 200, 120};
    WindowRef drawer = Make(kDrawerWindowClass, 0, drawerBounds, false);
    SetDrawerParent(drawer, doc);
    int closed = 0;
    EventTypeSpec kind = {kEventClassWindow, kEventWindowDrawerClosed};
    InstallWindowEventHandler(
        drawer,
        [](EventHandlerCallRef, EventRef, void* data) -> OSStatus {
            ++*static_cast<int*>(data);
            return eventNotHandledErr;
        },
        1, &kind, &closed, nullptr);
    EXPECT_EQ(ToggleDrawer(drawer), noErr);
    EXPECT_EQ(GetDrawerState(drawer), kWindowDrawerOpen);
    GetWindowBounds(drawer, kWindowContentRgn, &placed);
    EXPECT_EQ(placed.left, 500);  // on the right edge by default
    EXPECT_EQ(ToggleDrawer(drawer), noErr);
    EXPECT_EQ(GetDrawerState(drawer), kWindowDrawerClosed);
    EXPECT_EQ(closed, 1);

    WindowGroupRef group = nullptr;
    CreateWindowGroup(kWindowGroupAttrMoveTogether, &group);
    WindowRef buddy = Make(kFloatingWindowClass, 0, Rect{100, 600, 150, 700});
    SetWindowGroup(doc, group);
    SetWindowGroup(buddy, group);
    MoveWindow(doc, 110, 120, false);
    Rect moved;
    GetWindowBounds(buddy, kWindowContentRgn, &moved);
    EXPECT_EQ(moved.left, 610);
    EXPECT_EQ(moved.top, 120);

    // The parent goes while its sheet and drawer are out: they go out of sight, and the
    // list never hands out the dead parent.
    ShowSheetWindow(sheet, doc);
    OpenDrawer(drawer, kWindowEdgeLeft, false);
    DisposeWindow(doc);
    EXPECT_FALSE(IsWindowVisible(sheet));
    EXPECT_EQ(GetDrawerState(drawer), kWindowDrawerClosed);
    EXPECT_EQ(GetDrawerParent(drawer), nullptr);
    for (WindowRef r = GetFrontWindowOfClass(kAllWindowClasses, false); r; r = GetNextWindow(r)) {
        EXPECT_TRUE(IsValidWindowPtr(r));
    }
}

// A floating palette's drawer floats with it: the document under both stays the front
// document (its idle work and its menus go on), and the drawer goes out of sight and comes
// back with its palette.
TEST_F(WindowModelTest, AFloatingPalettesDrawerFloatsAndGoesWithIt)
{
    WindowRef doc = Make(kDocumentWindowClass, 0, Rect{100, 100, 400, 500});
    WindowRef palette = Make(kFloatingWindowClass, 0, Rect{150, 600, 400, 800});
    WindowRef drawer = Make(kDrawerWindowClass, 0, Rect{0, 0, 200, 120}, false);
    ASSERT_EQ(SetDrawerParent(drawer, palette), noErr);
    ASSERT_EQ(OpenDrawer(drawer, kWindowEdgeRight, false), noErr);
    SelectWindow(drawer);
    EXPECT_EQ(FrontNonFloatingWindow(), doc);
    HideWindow(palette);
    EXPECT_FALSE(IsWindowVisible(drawer));
    EXPECT_EQ(GetDrawerState(drawer), kWindowDrawerOpen);
    ShowWindow(palette);
    EXPECT_TRUE(IsWindowVisible(drawer));
    ASSERT_EQ(CloseDrawer(drawer, false), noErr);
    HideWindow(palette);
    ShowWindow(palette);
    EXPECT_FALSE(IsWindowVisible(drawer)) << "a closed drawer stays closed";
    DisposeWindow(drawer);
    DisposeWindow(palette);
    DisposeWindow(doc);
}

// A document's drawer stands with its document, which it slides out from behind: chosen
// (with another document in front), it brings its document forward with it and keeps the
// keyboard, and the document is the active window and the front window that the idle tick,
// the mouse-moved events and the menu commands go to.
TEST_F(WindowModelTest, ADocumentsDrawerChosenKeepsItsDocumentTheFrontWindow)
{
    WindowRef doc = Make(kDocumentWindowClass, 0, Rect{100, 100, 400, 500});
    WindowRef drawer = Make(kDrawerWindowClass, kWindowNoActivatesAttribute, Rect{0, 0, 200, 120}, false);
    ASSERT_EQ(SetDrawerParent(drawer, doc), noErr);
    ASSERT_EQ(OpenDrawer(drawer, kWindowEdgeRight, false), noErr);
    WindowRef other = Make(kDocumentWindowClass, 0, Rect{150, 150, 450, 550});
    SelectWindow(other);
    ASSERT_EQ(FrontNonFloatingWindow(), other);
    SelectWindow(drawer);
    EXPECT_EQ(FrontNonFloatingWindow(), doc);
    EXPECT_EQ(GetUserFocusWindow(), drawer);
    EXPECT_TRUE(IsWindowActive(doc));
    EXPECT_FALSE(IsWindowActive(other));
    SelectWindow(other);
    EXPECT_EQ(FrontNonFloatingWindow(), other);
    DisposeWindow(other);
    DisposeWindow(drawer);
    DisposeWindow(doc);
}

// A drawer opens on its edge when the screen has room there and otherwise on the edge where
// more of it shows, so that a parent near the screen's edge does not send its drawer off it.
TEST_F(WindowModelTest, ADrawerWithoutRoomOnItsEdgeOpensOnTheOther)
{
    SetDesktopForTesting({Rect{0, 0, 1000, 1200}});
    struct Case {
        const char* name;
        Rect parent;
        OptionBits edge;
        int16_t left, top;   // where the drawer's content opens
    } const cases[] = {
        {"room on the right", Rect{100, 200, 400, 600}, kWindowEdgeRight, 600, 100},
        {"parent at the right edge", Rect{100, 1000, 400, 1150}, kWindowEdgeRight, 880, 100},
        {"parent at the left edge", Rect{100, 10, 400, 500}, kWindowEdgeLeft, 500, 100},
        {"no room on either side, more on its own", Rect{100, 60, 400, 1140}, kWindowEdgeRight, 1140, 100},
        {"no room on either side, more on the other", Rect{100, 100, 400, 1190}, kWindowEdgeRight, -20, 100},
        {"parent at the bottom", Rect{300, 200, 900, 600}, kWindowEdgeBottom, 200, 0},
    };
    for (const Case& c : cases) {
        WindowRef doc = Make(kDocumentWindowClass, 0, c.parent);
        WindowRef drawer = Make(kDrawerWindowClass, 0, Rect{0, 0, 120, 120}, false);
        SetDrawerParent(drawer, doc);
        ASSERT_EQ(OpenDrawer(drawer, c.edge, false), noErr) << c.name;
        Rect placed{};
        GetWindowBounds(drawer, kWindowContentRgn, &placed);
        EXPECT_EQ(placed.left, c.left) << c.name;
        if (c.edge == kWindowEdgeBottom) EXPECT_LT(placed.bottom, c.parent.top) << c.name;
        else EXPECT_EQ(placed.top, c.top) << c.name;
        DisposeWindow(drawer);
        DisposeWindow(doc);
    }
    SetDesktopForTesting({});
}

// Floating windows float above every document and its drawers: a palette standing beside
// the parent's edge, where a drawer slides out, moves out past the drawer's outer edge (kept
// on the screen, where it still shows more of the drawer than before), and one elsewhere
// stays; the floating parent of a palette's own drawer stays with it.
TEST_F(WindowModelTest, AnOpenedDrawerMovesTheFloatingWindowsOverItAside)
{
    SetDesktopForTesting({Rect{0, 0, 1000, 1200}});
    struct Case {
        const char* name;
        Rect palette;
        OptionBits edge;
        int16_t left, top;  // where the palette's content stands after the drawer opened
    } const cases[] = {
        {"beside the right edge", Rect{120, 500, 400, 700}, kWindowEdgeRight, 750, 120},
        {"too wide to pass the drawer", Rect{120, 500, 400, 1000}, kWindowEdgeRight, 700, 120},
        {"beside the left edge, at the screen's", Rect{120, 150, 400, 350}, kWindowEdgeLeft, 0, 120},
        {"clear of the drawer", Rect{600, 900, 800, 1100}, kWindowEdgeRight, 900, 600},
    };
    for (const Case& c : cases) {
        WindowRef doc = Make(kDocumentWindowClass, 0, Rect{100, 350, 700, 500});
        WindowRef palette = Make(kFloatingWindowClass, 0, c.palette);
        WindowRef drawer = Make(kDrawerWindowClass, 0, Rect{0, 0, 600, 250}, false);
        SetDrawerParent(drawer, doc);
        ASSERT_EQ(OpenDrawer(drawer, c.edge, false), noErr) << c.name;
        Rect placed{}, opened{};
        GetWindowBounds(palette, kWindowContentRgn, &placed);
        GetWindowBounds(drawer, kWindowContentRgn, &opened);
        EXPECT_EQ(placed.left, c.left) << c.name;
        EXPECT_EQ(placed.top, c.top) << c.name;
        EXPECT_EQ(placed.right - placed.left, c.palette.right - c.palette.left) << c.name;
        EXPECT_EQ(opened.left, c.edge == kWindowEdgeRight ? 500 : 100) << c.name;
        DisposeWindow(drawer);
        DisposeWindow(palette);
        DisposeWindow(doc);
    }

    WindowRef owner = Make(kFloatingWindowClass, 0, Rect{150, 600, 400, 800});
    WindowRef drawer = Make(kDrawerWindowClass, 0, Rect{0, 0, 200, 120}, false);
    SetDrawerParent(drawer, owner);
    ASSERT_EQ(OpenDrawer(drawer, kWindowEdgeLeft, false), noErr);
    Rect placed{};
    GetWindowBounds(owner, kWindowContentRgn, &placed);
    EXPECT_EQ(placed.left, 600) << "the drawer's own palette";
    DisposeWindow(drawer);
    DisposeWindow(owner);
    SetDesktopForTesting({});
}

TEST_F(WindowModelTest, ASheetWiderThanItsParentStaysOnTheScreenAndInFrontOfIt)
{
    // The parent at the screen's left edge: centred across it, the sheet would start off the
    // screen, where a window manager does not let it stand.
    WindowRef doc = Make(kDocumentWindowClass, 0, Rect{60, 0, 300, 300});
    WindowRef sheet = Make(kSheetWindowClass, 0, Rect{0, 0, 320, 500}, false);
    ASSERT_EQ(ShowSheetWindow(sheet, doc), noErr);
    Rect placed;
    GetWindowBounds(sheet, kWindowContentRgn, &placed);
    EXPECT_EQ(placed.left, 0);
    EXPECT_EQ(placed.top, 60);

    // The parent chosen again, by the program or the window manager's focus: the sheet stays
    // in front of it, so a point over both is the sheet's.
    WindowRef other = Make(kDocumentWindowClass, 0, Rect{400, 800, 500, 900});
    for (WindowRef chosen : {doc, other, doc}) {
        SelectWindow(chosen);
        WindowRef found = nullptr;
        EXPECT_EQ(FindWindow(Point{200, 100}, &found), inContent);
        EXPECT_EQ(found, sheet);
    }
    BringToFront(doc);
    WindowRef found = nullptr;
    FindWindow(Point{200, 100}, &found);
    EXPECT_EQ(found, sheet);
    HideSheetWindow(sheet);
    FindWindow(Point{200, 100}, &found);
    EXPECT_EQ(found, doc);
    EXPECT_EQ(FrontNonFloatingWindow(), doc) << "a sheet over the front window hands it the front";

    // A window the program brings forward while the sheet is up (a summary's new worksheet)
    // stays in front when the sheet goes.
    ASSERT_EQ(ShowSheetWindow(sheet, doc), noErr);
    SelectWindow(other);
    HideSheetWindow(sheet);
    EXPECT_EQ(FrontNonFloatingWindow(), other);
    EXPECT_FALSE(IsWindowVisible(sheet));
}

TEST_F(WindowModelTest, CollapseSendsTheCollapseEventsAndHidesFromQueries)
{
    Rect bounds{100, 100, 200, 300};
    WindowRef a = Make(kDocumentWindowClass, 0, bounds);
    WindowRef b = Make(kDocumentWindowClass, 0, bounds);
    std::vector<uint32_t> kinds;
    EventTypeSpec types[] = {{kEventClassWindow, kEventWindowCollapse}, {kEventClassWindow, kEventWindowExpanded}};
    InstallWindowEventHandler(
        b,
        [](EventHandlerCallRef, EventRef e, void* data) -> OSStatus {
            static_cast<std::vector<uint32_t>*>(data)->push_back(GetEventKind(e));
            return eventNotHandledErr;
        },
        2, types, &kinds, nullptr);
    CollapseWindow(b, true);
    EXPECT_TRUE(IsWindowCollapsed(b));
    EXPECT_TRUE(IsWindowActive(a));
    CollapseWindow(b, false);
    std::vector<uint32_t> expected = {kEventWindowCollapse, kEventWindowExpanded};
    EXPECT_EQ(kinds, expected);
}

TEST_F(WindowModelTest, AGroupWithSharedActivationKeepsItsWindowsActiveTogether)
{
    Rect bounds{100, 100, 300, 400};
    WindowRef other = Make(kDocumentWindowClass, 0, bounds);
    WindowRef parent = Make(kDocumentWindowClass, 0, bounds);
    WindowGroupAttributes attributes = 0;
    EXPECT_EQ(GetWindowGroupAttributes(GetWindowGroup(parent), &attributes), noErr);
    EXPECT_EQ(attributes, 0u);  // the document class's own group
    WindowGroupRef group = nullptr;
    CreateWindowGroup(kWindowGroupAttrMoveTogether | kWindowGroupAttrLayerTogether |
                          kWindowGroupAttrSharedActivation | kWindowGroupAttrHideOnCollapse,
                      &group);
    EXPECT_EQ(SetWindowGroupParent(group, GetWindowGroupOfClass(kDocumentWindowClass)), noErr);
    SetWindowGroup(parent, group);
    WindowRef field = Make(kSimpleWindowClass, 0, Rect{150, 150, 170, 250}, false);
    SetWindowGroup(field, group);
    TakeActivates();
    ShowWindow(field);
    SetUserFocusWindow(field);
    EXPECT_TRUE(IsWindowActive(field));
    EXPECT_TRUE(IsWindowActive(parent));  // not deactivated by its own field
    EXPECT_EQ(GetUserFocusWindow(), field);
    std::vector<std::pair<WindowRef, bool>> expected = {{field, true}};
    EXPECT_EQ(TakeActivates(), expected);

    SelectWindow(other);  // both go
    EXPECT_FALSE(IsWindowActive(field));
    EXPECT_FALSE(IsWindowActive(parent));
    TakeActivates();
    SelectWindow(parent);  // the group comes forward together
    EXPECT_EQ(GetNextWindow(field), parent);
    EXPECT_EQ(FrontNonFloatingWindow(), field);
    // ... and comes back active together, the field last so that it keeps the keys.
    EXPECT_TRUE(IsWindowActive(field));
    EXPECT_TRUE(IsWindowActive(parent));
    expected = {{other, false}, {parent, true}, {field, true}};
    EXPECT_EQ(TakeActivates(), expected);
    SelectWindow(other);
    SelectWindow(field);  // a click on the field itself brings its window back with it
    EXPECT_TRUE(IsWindowActive(parent));
    SelectWindow(parent);

    EXPECT_EQ(ReleaseWindowGroup(group), noErr);
    EXPECT_EQ(GetWindowGroupAttributes(group, &attributes), paramErr);
    EXPECT_EQ(SetWindowGroup(field, group), paramErr);
    EXPECT_EQ(GetWindowGroupAttributes(GetWindowGroup(field), &attributes), noErr);

    EXPECT_EQ(SetWindowModality(field, kWindowModalityWindowModal, nullptr), paramErr);
    EXPECT_EQ(SetWindowModality(field, kWindowModalityWindowModal, parent), noErr);
    WindowModality modality = 0;
    WindowRef modalParent = nullptr;
    GetWindowModality(field, &modality, &modalParent);
    EXPECT_EQ(modality, kWindowModalityWindowModal);
    EXPECT_EQ(modalParent, parent);
}

TEST_F(WindowModelTest, ForeignDialogsJoinTheListAndTheMenuBarHostStaysOut)
{
    Rect bounds{100, 100, 200, 300};
    WindowRef doc = Make(kDocumentWindowClass, 0, bounds);
    WindowRef host = Make(kPlainWindowClass, 0, bounds);
    ExcludeWindowFromList(host);
    EXPECT_EQ(FrontWindow(), doc);
    EXPECT_EQ(GetFrontWindowOfClass(kPlainWindowClass, false), nullptr);
    EXPECT_TRUE(IsValidWindowPtr(host));

    WindowRef chooser = RegisterForeignWindow(nullptr);  // a GTK file chooser, say
    EXPECT_EQ(GetWindowKind(chooser) & 0x8000, 0x8000);
    EXPECT_EQ(FrontNonFloatingWindow(), chooser);
    EXPECT_FALSE(IsWindowActive(doc));
    EXPECT_EQ(GetWindowPort(chooser), nullptr);
    WindowRef found;
    EXPECT_EQ(FindWindow(Point{150, 150}, &found), inContent);
    EXPECT_EQ(found, doc);  // it has no place of ours on the screen
    UnregisterForeignWindow(chooser);
    EXPECT_FALSE(IsValidWindowPtr(chooser));
    EXPECT_EQ(FrontNonFloatingWindow(), doc);
    EXPECT_TRUE(IsWindowActive(doc));
}

// A window comes up inside the work area of its screen with its title bar on it, a
// resizable one larger than the area made to fit; a new document window never lies exactly
// over another one, each stands a title bar further down and to the right.
TEST_F(WindowModelTest, NewWindowsComeUpOnTheWorkAreaAndDocumentsCascade)
{
    SetTestDesktop({Rect{0, 0, 1080, 1920}});
    const Rect work{0, 0, 1080, 1920};
    auto inside = [&](WindowRef w) {
        Rect r;
        GetWindowBounds(w, kWindowStructureRgn, &r);
        return r.top >= work.top && r.left >= work.left && r.bottom <= work.bottom && r.right <= work.right;
    };
    const WindowAttributes resizable = kWindowStandardDocumentAttributes;
    WindowRef tall = Make(kDocumentWindowClass, resizable, Rect{56, 40, 56 + 1100, 40 + 760});
    EXPECT_TRUE(inside(tall)) << "made to fit";
    WindowRef high = Make(kMovableModalWindowClass, 0, Rect{-40, 1800, 60, 2100});
    EXPECT_TRUE(inside(high)) << "moved onto the screen, title bar and all";
    Rect size;
    GetWindowBounds(high, kWindowContentRgn, &size);
    EXPECT_EQ(size.right - size.left, 300) << "a window that is not resizable keeps its size";
    // A dialog laid over the top of its parent keeps its place while its content is on the
    // work area, its title bar partly above it.
    WindowRef over = Make(kMovableModalWindowClass, 0, Rect{12, 300, 200, 600});
    GetWindowBounds(over, kWindowContentRgn, &size);
    EXPECT_EQ(size.top, 12);
    // A document keeps its title bar on the work area.
    WindowRef document = Make(kDocumentWindowClass, resizable, Rect{12, 700, 200, 1000});
    GetWindowBounds(document, kWindowStructureRgn, &size);
    EXPECT_GE(size.top, work.top);

    const Rect same{56, 40, 456, 640};
    WindowRef first = Make(kDocumentWindowClass, resizable, same);
    WindowRef second = Make(kDocumentWindowClass, resizable, same);
    WindowRef third = Make(kDocumentWindowClass, resizable, same);
    Rect a, b, c;
    GetWindowBounds(first, kWindowContentRgn, &a);
    GetWindowBounds(second, kWindowContentRgn, &b);
    GetWindowBounds(third, kWindowContentRgn, &c);
    EXPECT_TRUE(EqualRect(&a, &same));
    EXPECT_EQ(b.left - a.left, 22);
    EXPECT_EQ(b.top - a.top, 22);
    EXPECT_EQ(c.left - b.left, 22);
    EXPECT_EQ(c.top - b.top, 22);
    EXPECT_EQ(c.right - c.left, 600) << "the cascade keeps the size";

    // Shown again, a window stays where it was put.
    HideWindow(second);
    MoveWindow(second, a.left, a.top, false);
    ShowWindow(second);
    GetWindowBounds(second, kWindowContentRgn, &b);
    EXPECT_EQ(b.left, a.left);
}

TEST_F(WindowModelTest, RepositionKeepsWindowsOnTheWorkArea)
{
    Rect bounds{0, 0, 100, 200};
    WindowRef w = Make(kMovableModalWindowClass, 0, bounds);
    RepositionWindow(w, nullptr, kWindowCenterOnMainScreen);
    Rect screen;
    GetAvailableWindowPositioningBounds(GetMainDevice(), &screen);
    Rect r;
    GetWindowBounds(w, kWindowStructureRgn, &r);
    EXPECT_NEAR((r.left + r.right) / 2, (screen.left + screen.right) / 2, 1);
    EXPECT_NEAR((r.top + r.bottom) / 2, (screen.top + screen.bottom) / 2, 1);
    RepositionWindow(w, nullptr, kWindowAlertPositionOnMainScreen);
    GetWindowBounds(w, kWindowStructureRgn, &r);
    EXPECT_LT(r.top - screen.top, screen.bottom - r.bottom);  // higher than centred
    EXPECT_EQ(RepositionWindow(w, nullptr, kWindowCenterOnParentWindow), paramErr);
    Rect gray;
    GetRegionBounds(GetGrayRgn(), &gray);
    EXPECT_TRUE(EqualRect(&gray, &screen));
}

}  // namespace

namespace {

// Three screens side by side of different heights: the desktop is their union, not the
// bounding box, and each window belongs to the screen that shows most of it.
TEST_F(WindowModelTest, TheDesktopIsTheUnionOfTheScreensAndEachWindowHasTheScreenShowingMostOfIt)
{
    SetTestDesktop({Rect{0, 0, 1200, 1600}, Rect{0, 1600, 1080, 3520}, Rect{200, 3520, 968, 4544}});
    RgnHandle gray = GetGrayRgn();
    EXPECT_TRUE(PtInRgn(Point{100, 100}, gray));
    EXPECT_TRUE(PtInRgn(Point{1079, 1700}, gray));
    EXPECT_FALSE(PtInRgn(Point{1100, 1700}, gray));   // below the shorter second screen
    EXPECT_FALSE(PtInRgn(Point{100, 4000}, gray));    // above the third
    EXPECT_TRUE(PtInRgn(Point{300, 4000}, gray));

    int devices = 0;
    for (GDHandle d = GetDeviceList(); d; d = GetNextDevice(d)) ++devices;
    EXPECT_EQ(devices, 3);
    EXPECT_EQ(GetDeviceList(), GetMainDevice());

    WindowRef w = Make(kPlainWindowClass, 0, Rect{100, 1500, 300, 1800});  // 100 on the first, 200 on the second
    GDHandle device = nullptr;
    Rect screen;
    ASSERT_EQ(GetWindowGreatestAreaDevice(w, kWindowContentRgn, &device, &screen), noErr);
    EXPECT_NE(device, GetMainDevice());
    EXPECT_EQ(screen.left, 1600);
    Rect available;
    GetAvailableWindowPositioningBounds(device, &available);
    EXPECT_EQ(available.bottom, 1080);
    MoveWindow(w, 5000, 100, false);  // off every screen: the main one
    ASSERT_EQ(GetWindowGreatestAreaDevice(w, kWindowContentRgn, &device, &screen), noErr);
    EXPECT_EQ(device, GetMainDevice());

    ResetPlatformForTest();  // the real screens again
    int after = 0;
    for (GDHandle d = GetDeviceList(); d; d = GetNextDevice(d)) ++after;
    EXPECT_GE(after, 1);
    Rect bounds;
    GetRegionBounds(GetGrayRgn(), &bounds);
    EXPECT_LT(bounds.right, 3520);
}

// A resize keeps the pixels that still fit, except where nobody can see them and the whole
// window is to be redrawn anyway: a hidden window sized with an update starts blank, and
// its next update (once shown) draws all of it.
TEST_F(WindowModelTest, AResizeKeepsPixelsUnlessTheWindowIsHiddenAndRedrawnWhole)
{
    struct Case {
        bool shown, update, kept;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, true}, Case{false, false, true},
                         Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "shown " << c.shown << " update " << c.update);
        WindowRef w = Make(kDocumentWindowClass, 0, Rect{100, 100, 200, 300}, c.shown);
        SetPort(GetWindowPort(w));
        RGBColor red{0xFFFF, 0, 0};
        RGBForeColor(&red);
        Rect all{0, 0, 100, 200};
        PaintRect(&all);
        ValidWindowRect(w, &all);   // drawn: nothing left to update
        EventRecord e;
        SizeWindow(w, 300, 150, c.update);
        EXPECT_EQ(ProbePortPixel(GetWindowPort(w), 150, 80), c.kept ? 0xFFFF0000u : 0u);
        EXPECT_EQ(ProbePortPixel(GetWindowPort(w), 250, 120), 0u);
        EXPECT_EQ(WindowHasPendingUpdate(w), c.update);
        if (!c.kept) {
            ShowWindow(w);
            int updates = 0;
            while (WaitNextEvent(everyEvent, &e, 0, nullptr)) {
                if (e.what != updateEvt || reinterpret_cast<WindowRef>(e.message) != w) continue;
                ++updates;
                SetPort(GetWindowPort(w));
                BeginUpdate(w);
                RGBColor blue{0, 0, 0xFFFF};
                RGBForeColor(&blue);
                Rect grown{0, 0, 150, 300};
                PaintRect(&grown);
                EndUpdate(w);
            }
            EXPECT_EQ(updates, 1);
            for (Point p : {Point{80, 150}, Point{120, 250}, Point{149, 0}, Point{0, 299}})
                EXPECT_EQ(ProbePortPixel(GetWindowPort(w), p.h, p.v), 0xFF0000FFu) << p.h << "," << p.v;
        }
        SetPort(nullptr);
        DisposeWindow(w);
    }
}

}  // namespace
