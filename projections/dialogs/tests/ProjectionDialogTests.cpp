// Both projection sheets on the virtual X server over a recording worksheet-like parent:
// construction in both modes, keys, the progress notice in the title well, the State Plane
// datum, the opening animation on the fake clock, dragging and wheeling the globes,
// translucency; and the change sheet's pair, initialise, transform, Cancel and OK rules over
// a real data view. PNGs of the sheets are kept in the test's working folder for review.
#include "app/application/ApplicationEventLoop.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/view/DataView.h"
#include "model/worksheet/DataSheet.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/menus/Menus.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "projections/dialogs/CartographicProjDialog.h"
#include "projections/dialogs/CartographicProjDialogSetOrInit.h"
#include "projections/records/ProjectionCodes.h"
#include "projections/stateplane/StatePlaneTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include "tests/support/Undefined.h"

namespace {

// The worksheet's side of the sheets: the calls they make, recorded.
class RecordingWorksheet : public BaseWindow {
public:
    explicit RecordingWorksheet(WindowRef window) : BaseWindow(window) {}
    std::vector<std::string> calls;
    float parentAlpha = 1.0f;
    // Only records the hit. It closes nothing, so a test can go on using the dialog after OK or
    // Cancel.
    void MovableModalDialogWasHit(short item) override { calls.push_back("hit " + std::to_string(item)); }
    void ChangeVariableTypeToNewCartographicOrNumericTypeAndUpdateControls(BXMainVariableType type, long position) override
    {
        // The data view's variable types stay as they are; the request is kept as text, such as
        // "type 2 at 1".
        calls.push_back("type " + std::to_string(type) + " at " + std::to_string(position));
    }
    void SetWindowAlpha(float alpha) override
    {
        // Kept beside the real window's alpha so that a test can tell whether the sheet changed
        // its parent too.
        parentAlpha = alpha;
        BaseWindow::SetWindowAlpha(alpha);
    }
    std::string Joined() const
    {
        // Joins the calls in order, as in "hit 37;hit 24", so that one comparison checks both
        // their content and their order. No calls give an empty string.
        std::string s;
        for (const auto& c : calls) s += (s.empty() ? "" : ";") + c;
        return s;
    }
};


// A point local to a window's content in global coordinates.
void LocalToGlobalForWindow(WindowRef window, Point* point)
{
    // LocalToGlobal works on the current port, so the window's port is made current for the call
    // and the previous one is put back afterwards.
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(GetWindowPort(window));
    LocalToGlobal(point);
    SetPort(saved);
}


// Owns the parent window and the data view of a test and runs on a fake clock, so that animation
// can be stepped by exact ticks. The dialogs are locals of the test bodies and are therefore
// destroyed before TearDown releases the parent and the view they point to.
class ProjectionDialogTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // A skip raised in the base class's SetUp does not end this one, so it is checked before a
        // window is made.
        if (IsSkipped()) return;
        UseFakeClock(0);
        Rect bounds = {60, 40, 760, 1040};
        WindowRef window = nullptr;
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &bounds, &window), noErr);
        parent = std::make_unique<RecordingWorksheet>(window);
        ShowWindow(window);
    }
    void TearDown() override
    {
        // The fixture's own objects go before the base class tears down, the reverse of SetUp.
        // After a skipped SetUp both pointers are null and the resets do nothing.
        parent.reset();
        view.reset();
        UseRealClock();
        DisplayApplicationTest::TearDown();
    }
    // Variables X, Y, Z (0 to 2) with the rows given for X and Y.
    BXVirtualDataBase* MakeView(std::vector<double> x, std::vector<double> y)
    {
        int ok = 0;
        auto* sheet = new BXDataSheet("pair", &ok);
        // The number of rows comes from x alone, so callers pass x and y of equal length.
        for (size_t r = 0; r < x.size(); ++r) sheet->AppendNewObjectRow("o");
        sheet->InsertNewVariableColumn("X", 0, kBXSubNumbers);
        sheet->InsertNewVariableColumn("Y", 1, kBXSubNumbers);
        // Z gets no values. It is there to be the last variable, for the tests about positions.
        sheet->InsertNewVariableColumn("Z", 2, kBXSubNumbers);
        sheet->SetVector(0, "X", x.data(), static_cast<long>(x.size()));
        sheet->SetVector(0, "Y", y.data(), static_cast<long>(y.size()));
        // A second call within one test destroys the earlier view, so a dialog opened over that
        // view must be gone by then.
        view = std::make_unique<BXVirtualDataBase>();
        view->SetTheKindOfVirtualDataBase(kBXViewOfWindow);
        view->InsertDataSheet(sheet, 1);
        view->BuildTheVariableList();
        return view.get();
    }
    std::vector<double> Column(long variable)
    {
        // Reads through the view, undefined cells included, so that a whole column can be compared
        // with what went in.
        std::vector<double> v;
        for (long r = 0; r < view->GetTheNumberOfObjects(); ++r) v.push_back(view->GetValue(r, variable));
        return v;
    }
    static void Choose(CartographicDialogBase& d, short item, int entry)
    {
        // Setting the pop-up does not tell the dialog anything; the hit that follows does, as
        // after a user's choice. Entries count from 1.
        UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), item, static_cast<int16_t>(entry));
        d.HandleItemHit(item);
    }
    static void ChooseSystem(CartographicDialogBase& d, int code)
    {
        // Projection codes and menu positions are numbered differently, so the code is translated
        // before the choice is made.
        Choose(d, kProjectionItem, GetProjectionSystemAsMenuPositionFromGCTPNum(code));
    }
    static void Type(CartographicDialogBase& d, short item, const char* text)
    {
        // The whole text is in place before the single hit, so the editor reads "-33" and never a
        // half-typed "-" or "-3".
        UDialogUtils::SetItemTextWithCString(d.GetfDialogPtr(), item, text);
        d.HandleItemHit(item);
    }
    static bool Active(CartographicDialogBase& d, short item)
    {
        return UDialogUtils::IsDialogItemActive(d.GetfDialogPtr(), item) != 0;
    }
    static bool Visible(CartographicDialogBase& d, short item)
    {
        return IsControlVisible(UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item));
    }
    // Shows the sheet and lets it draw (items, panes and globes).
    static void ShowAndDraw(CartographicDialogBase& d, BaseWindow* over)
    {
        d.ShowTheDialogAsSheet(over);
        PumpFor(50);
        // The update event is made by hand and given straight to the dialog, so a full drawing has
        // been done before a test probes pixels.
        EventRecord update = {};
        update.what = updateEvt;
        update.message = reinterpret_cast<uintptr_t>(d.GetWindowPtr());
        d.Update(update);
    }
    // A click where the sheet has no item.
    static void ClickInTheCorner(CartographicDialogBase& d)
    {
        EventRecord click = {};
        click.what = mouseDown;
        Point corner = {5, 5};
        // Event positions are global, while the corner is given in the sheet's own coordinates.
        LocalToGlobalForWindow(d.GetWindowPtr(), &corner);
        click.where = corner;
        d.HandleClick(click);
    }
    static Rect ItemRect(CartographicDialogBase& d, short item)
    {
        // The rectangle is in the dialog's local coordinates, the same ones the pixel probes use.
        Rect r;
        UDialogUtils::GetItemRect(d.GetfDialogPtr(), item, &r);
        return r;
    }
    static std::string Alerts()
    {
        std::string s;
        // Each entry becomes "title: message|", so a test can search for a phrase without knowing
        // how many alerts came up or in which order.
        for (const auto& e : ModalTranscript()) s += e.title + ": " + e.message + "|";
        return s;
    }
    std::unique_ptr<CartographicProjDialogSetOrInit> OpenSetOrInit(int mode, std::string title = "Initialize Projection System")
    {
        int status = mode;
        // The title is taken by value because the constructor wants a writable char*. The string
        // may end with this function, since the dialog copies it into titleText.
        auto d = std::make_unique<CartographicProjDialogSetOrInit>(parent.get(), title.data(), &status);
        // In mode 0 a 1 here shows that the constructor reached its end. In mode 1 the value was 1
        // from the start, so the check shows that it was not set to 0 for want of a window.
        EXPECT_EQ(status, 1);
        return d;
    }
    // The change sheet, or null when its construction failed.
    std::unique_ptr<CartographicProjDialog> OpenChange(BXVirtualDataBase* data, long position,
                                                       BXMainVariableType oldType, BXMainVariableType newType)
    {
        int ok = 0;
        char name[] = "Projection Utility";
        auto d = std::make_unique<CartographicProjDialog>(parent.get(), name, position, oldType, newType, data, &ok);
        // Deleting the object after a failure is the caller's duty; doing it here lets the tests
        // simply compare with null.
        if (!ok) d.reset();
        return d;
    }
    std::unique_ptr<RecordingWorksheet> parent;
    std::unique_ptr<BXVirtualDataBase> view;
};

EventRecord Key(char c)
{
    EventRecord e = {};
    e.what = keyDown;
    // The character sits in the low byte of the message. The cast to unsigned keeps a character
    // above 127 from filling the higher bytes with sign bits.
    e.message = static_cast<unsigned char>(c);
    return e;
}

} // namespace

// ---- the set-or-initialise sheet ------------------------------------------------------------------

TEST_F(ProjectionDialogTest, SetOrInitialiseOpensInBothModes)
{
    // Both modes go through the same checks; the answer of IsThisAChangeSession is the one value
    // expected to differ.
    for (int mode : {0, 1}) {
        auto dialog = OpenSetOrInit(mode);
        auto& d = *dialog;
        EXPECT_EQ(d.IsThisAChangeSession(), mode);
        EXPECT_EQ(d.GetProjectionSystem(), kProjectionGeographic);
        EXPECT_EQ(d.ShouldWeResetToPreviousOnCancel(), 0);
        EXPECT_EQ(d.GetWindowModality(), kWindowModalitySheet);
        for (short item : {kNAD27ZoneItem, kNAD83ZoneItem}) {
            MenuRef m = GetControlPopupMenuHandle(UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item));
            ASSERT_NE(m, nullptr);
            // The constructor fills both zone lists, so they are complete and stand on their first
            // entry before State Plane is ever chosen.
            EXPECT_EQ(CountMenuItems(m), kStatePlaneZoneCount);
            EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), item), 1);
        }
        // Its globe never shows data points, so their check box is no choice here.
        EXPECT_FALSE(Active(d, kDataPointsItem));
        // Geographic: all eight fields "N/A" and inactive; the spheroid pop-up inactive.
        EXPECT_FALSE(Active(d, kFirstParameterItem));
        EXPECT_FALSE(Active(d, kSpheroidItem));
        // Drops what was recorded up to here, so that the comparison at the end of the loop sees
        // just the two hits made below.
        parent->calls.clear();
        ChooseSystem(d, kProjectionUTM);
        EXPECT_EQ(d.GetProjectionSystem(), kProjectionUTM) << "the projection pop-up records the codes";
        EXPECT_TRUE(Active(d, kFirstParameterItem));
        Type(d, kFirstParameterItem, "-33");
        TransformationObject record;
        d.PopulateTransformationObjectFromNewControls(&record);
        // The sign must survive the way from the text field into the record, since it marks the
        // southern hemisphere.
        EXPECT_EQ(record.GetTheZone(), -33);
        // 37 is the projection pop-up and 24 the first parameter field. Filling the record in
        // between sends no hit.
        EXPECT_EQ(parent->Joined(), "hit 37;hit 24") << "every item goes on to the worksheet";
    }
}

TEST_F(ProjectionDialogTest, ReturnAndEnterHitOKAndEscapeCancels)
{
    auto dialog = OpenSetOrInit(0);
    auto& d = *dialog;
    // 13 is Return, 3 is Enter and 27 is Escape. The first two must arrive as item 1, OK, and the
    // last as item 2, Cancel.
    for (char c : {char(13), char(3), char(27)}) {
        EventRecord e = Key(c);
        d.HandleKeyDown(e);
    }
    EXPECT_EQ(parent->Joined(), "hit 1;hit 1;hit 2");
}

TEST_F(ProjectionDialogTest, ProgressPaintsTheTitleWellAndRestoresTheTitle)
{
    auto dialog = OpenSetOrInit(1, "Change Projection System");
    auto& d = *dialog;
    ShowAndDraw(d, parent.get());
    Rect well = ItemRect(d, kTitleWellItem);
    RGBColor blue = {0, 0, 65535};
    char text[] = "Processing: X";
    d.ActionOccuredInProcessYouStarted(0.5, &blue, text);
    const int width = well.right - well.left;
    // Three pixels above the lower edge the probes stay clear of the line of text, which is drawn
    // from the top of the well.
    const int v = well.bottom - 3;
    // Pixels read as alpha, red, green and blue from the highest byte down, so 0xFF0000FF is the
    // opaque blue passed in.
    EXPECT_EQ(ProbePortPixel(GetWindowPort(d.GetWindowPtr()), well.left + 6, v), 0xFF0000FFu) << "bar at the left";
    // At 0.5 the bar ends in the middle of the well. The probes keep 4 pixels before and 6 after
    // that point, so the frame and rounding do not decide the result.
    EXPECT_EQ(ProbePortPixel(GetWindowPort(d.GetWindowPtr()), well.left + width / 2 - 4, v), 0xFF0000FFu);
    EXPECT_EQ(ProbePortPixel(GetWindowPort(d.GetWindowPtr()), well.left + width / 2 + 6, v), 0xFFFFFFFFu)
        << "white past half the well";
    // The fraction outlives the notice, unlike the text, so a later redraw of the well still shows
    // the bar until OK is hit.
    EXPECT_DOUBLE_EQ(d.GetProgressFraction(), 0.5);
    SaveWindowsAsSeenToPNG({parent->GetWindowPtr(), d.GetWindowPtr()}, "projection_3022_progress.png");
    d.HandleItemHit(kProjectionOKItem);
    EXPECT_EQ(d.GetProgressFraction(), 0) << "OK clears the bar";
    EXPECT_STREQ(GetWindowTitleUTF8(d.GetWindowPtr()), "Change Projection System");
}

// The change of a worksheet's columns reports its progress without a colour: the bar then
// takes the dialogs' light default, under which the heading's black text can still be read.
TEST_F(ProjectionDialogTest, ProgressWithoutAColourKeepsTheTitleLegible)
{
    auto dialog = OpenSetOrInit(1, "Change Projection System");
    auto& d = *dialog;
    ShowAndDraw(d, parent.get());
    Rect well = ItemRect(d, kTitleWellItem);
    char text[] = "Processing: Lon";
    // A fraction of 1.0 puts the bar under the whole text, and the null colour leaves
    // progressColour at its default.
    d.ActionOccuredInProcessYouStarted(1.0, nullptr, text);
    CGrafPtr port = GetWindowPort(d.GetWindowPtr());
    EXPECT_EQ(ProbePortPixel(port, well.left + 6, well.bottom - 3), 0xFF9CC4FFu) << "the default bar colour";
    int dark = 0;
    for (int y = well.top + 3; y < well.bottom - 2; ++y)
        for (int x = well.left + 4; x < well.right - 4; ++x) {
            const uint32_t pixel = ProbePortPixel(port, x, y);
            // A pixel counts as dark when all three channels are below 0x60. The bar's 9C, C4 and
            // FF all lie above that, so the bar itself adds nothing to the count.
            if (((pixel >> 16) & 0xFF) < 0x60 && ((pixel >> 8) & 0xFF) < 0x60 && (pixel & 0xFF) < 0x60) ++dark;
        }
    EXPECT_GT(dark, 20) << "the text is drawn dark over the bar";
    // The upper limit, a quarter of the well's area, tells text on a light bar from a bar that is
    // itself dark.
    EXPECT_LT(dark, (well.right - well.left) * (well.bottom - well.top) / 4) << "the well is not painted dark";
}

TEST_F(ProjectionDialogTest, AMissingDialogRecordReportsFailure)
{
    // Has to be in place before the dialog is constructed, because construction is where the
    // dialog record is looked for.
    ScopedResourceFolder empty("/tmp/quorel-proj-dialogs-XXXXXX", "none.rsrc", "");
    ScriptStandardAlert(1);
    int status = 0;
    char title[] = "Initialize Projection System";
    // Constructed directly, because OpenSetOrInit expects a status of 1.
    CartographicProjDialogSetOrInit d(parent.get(), title, &status);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(d.WasWindowCreationSuccessful());
    d.HandleItemHit(37);  // a windowless dialog does nothing of its own
    // With no pop-up to read the answer is -1, which cannot be mistaken for geographic, whose code
    // is 0.
    EXPECT_EQ(d.GetProjectionSystemInGCTPNum(), -1);
}

TEST_F(ProjectionDialogTest, TheStatePlaneDatumShowsItsOwnZonePopUp)
{
    auto dialog = OpenSetOrInit(0);
    auto& d = *dialog;
    // No datum is chosen here: State Plane starts on the NAD27 entry, so that datum's zone pop-up
    // is the one to show.
    ChooseSystem(d, kProjectionStatePlane);
    EXPECT_TRUE(Visible(d, kNAD27ZoneItem));
    EXPECT_FALSE(Visible(d, kNAD83ZoneItem));
    Choose(d, kNAD27ZoneItem, 5);
    ShowAndDraw(d, parent.get());
    SaveWindowsAsSeenToPNG({parent->GetWindowPtr(), d.GetWindowPtr()}, "projection_3022_stateplane.png");
    char shown[64];
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d.GetfDialogPtr(), kNAD27ZoneItem, shown, sizeof shown);
    // Menu entries count from 1 and the zone names from 0, so entry 5 must show name 4.
    EXPECT_STREQ(shown, GetPointerToNameOfNAD27(4));
    Choose(d, kStatePlaneDatumItem, 2);
    EXPECT_FALSE(Visible(d, kNAD27ZoneItem));
    EXPECT_TRUE(Visible(d, kNAD83ZoneItem));
    UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), kNAD83ZoneItem, 67);
    d.HandleItemHit(kNAD83ZoneItem);
    TransformationObject record;
    d.PopulateTransformationObjectFromNewControls(&record);
    EXPECT_EQ(record.GetProjectionSystem(), kProjectionStatePlane);
    // The record holds the zone's code and not its place in the menu: entry 67 becomes 2500.
    EXPECT_EQ(record.GetTheZone(), 2500);
    EXPECT_EQ(record.GetProjectionDatum(), kDatumNAD83);
    EXPECT_EQ(record.GetUnit(), kUnitPackedDDDMMMSSS);
    // A State Plane projection is fixed by zone and datum, so no number from the parameter fields
    // may reach the record.
    for (int i = 0; i < kProjectionParameterCount; ++i) EXPECT_EQ(record.GetTheProjectionParameters()[i], 0) << i;
}

TEST_F(ProjectionDialogTest, SetOrInitialiseGeographicPicture)
{
    auto dialog = OpenSetOrInit(0);
    auto& d = *dialog;
    ShowAndDraw(d, parent.get());
    Rect pane = ItemRect(d, kNewGlobeItem);
    CGrafPtr port = GetWindowPort(d.GetWindowPtr());
    // The globe is centred in its pane, so the top of its black outline is met in the middle
    // column, just below the pane's upper edge.
    EXPECT_EQ(ProbePortPixel(port, (pane.left + pane.right) / 2, pane.top + 3), 0xFF000000u) << "the globe's outline";
    SaveWindowsAsSeenToPNG({parent->GetWindowPtr(), d.GetWindowPtr()}, "projection_3022_geographic.png");
}

// ---- the globes: animation, drags, wheel, translucency ---------------------------------------------

TEST_F(ProjectionDialogTest, TheOpeningAnimationTurnsTheGlobeUntilAnyInputStopsIt)
{
    auto dialog = OpenSetOrInit(0);
    auto& d = *dialog;
    ShowAndDraw(d, parent.get());
    EventRecord activate = {};
    activate.what = activateEvt;
    // The flag marks the event as an activation; without it the same event would mean that the
    // window is being deactivated.
    activate.modifiers = activeFlag;
    activate.message = reinterpret_cast<uintptr_t>(d.GetWindowPtr());
    d.Activate(activate);
    ASSERT_EQ(d.GetAnimationState(), CartographicDialogBase::kAnimationRunning);
    AdvanceFakeTicks(1);
    EXPECT_EQ(d.GetGlobeView(1).longitude, -4) << "four 1-degree steps per tick, the first at once";
    EXPECT_EQ(d.GetGlobeView(1).latitude, 1);
    // A turn is due every 6 ticks, so 54 ticks make nine more: the longitude goes from -4 to -4 -
    // 9 * 4 = -40 and the latitude from 1 to 10.
    AdvanceFakeTicks(6 * 9);
    EXPECT_EQ(d.GetGlobeView(1).longitude, -40);
    EXPECT_EQ(d.GetGlobeView(1).latitude, 10);
    // A longitude below -359 starts again at 0 and the turning goes on from there.
    d.SetGlobeView(1, GlobeView{-357, 10, 2.0});
    AdvanceFakeTicks(6);
    // The four steps from -357 are -358, -359, then 0 in place of -360, and finally -1.
    EXPECT_EQ(d.GetGlobeView(1).longitude, -1);

    EventRecord escape = Key(27);
    d.HandleKeyDown(escape);
    EXPECT_EQ(d.GetAnimationState(), CartographicDialogBase::kAnimationStopped);
    EXPECT_FALSE(TheApplicationEventLoop()->IsAnAnimationRunning());
    // Stopping resets both views, even that of globe 0, which this sheet does not turn.
    for (int g : {0, 1}) {
        EXPECT_EQ(d.GetGlobeView(g).longitude, 0);
        EXPECT_EQ(d.GetGlobeView(g).latitude, 0);
        EXPECT_EQ(d.GetGlobeView(g).factor, 2.0);
    }
    // The same event that started the animation above must have no effect once it has been
    // stopped.
    d.Activate(activate);
    EXPECT_EQ(d.GetAnimationState(), CartographicDialogBase::kAnimationStopped) << "it never starts again";
}

TEST_F(ProjectionDialogTest, TheChangeSheetTurnsItsGlobesInTurn)
{
    BXVirtualDataBase* data = MakeView({1}, {2});
    auto dialog = OpenChange(data, 0, kBXNumber, kBXLongitude);
    ASSERT_NE(dialog, nullptr);
    auto& d = *dialog;
    ShowAndDraw(d, parent.get());
    EventRecord activate = {};
    activate.what = activateEvt;
    activate.modifiers = activeFlag;
    d.Activate(activate);
    AdvanceFakeTicks(1);
    EXPECT_EQ(d.GetGlobeView(0).longitude, -4) << "the present globe goes first";
    EXPECT_EQ(d.GetGlobeView(1).longitude, 0);
    // Past -359 the first globe starts again at 0, ends its turn there and hands over.
    d.SetGlobeView(0, GlobeView{-357, 30, 2.0});
    AdvanceFakeTicks(6);
    // From -357 the steps are -358, -359 and the wrap to 0. The fourth step is dropped here,
    // whereas the other sheet would go on to -1.
    EXPECT_EQ(d.GetGlobeView(0).longitude, 0);
    AdvanceFakeTicks(6);
    EXPECT_EQ(d.GetGlobeView(1).longitude, -4);
    // The globe that has handed over rests at 0 while the other one turns.
    EXPECT_EQ(d.GetGlobeView(0).longitude, 0);
    // The second globe's wrap hands the turn back, its remaining steps going on from 0.
    d.SetGlobeView(1, GlobeView{-358, 30, 2.0});
    AdvanceFakeTicks(6);
    // From -358 the steps are -359 and the wrap to 0, and the two left over give -1 and -2. The
    // hand-over shows only at the next turn.
    EXPECT_EQ(d.GetGlobeView(1).longitude, -2);
    AdvanceFakeTicks(6);
    EXPECT_EQ(d.GetGlobeView(0).longitude, -4);
    // A click anywhere stops it.
    ClickInTheCorner(d);
    EXPECT_EQ(d.GetAnimationState(), CartographicDialogBase::kAnimationStopped);
    EXPECT_EQ(d.GetGlobeView(1).longitude, 0);
}

TEST_F(ProjectionDialogTest, DraggingTurnsAndOptionDraggingZoomsTheSameOnAndOffScreen)
{
    std::vector<uint32_t> pictures[2];
    // Both rounds make the same gestures on a new sheet, once with direct and once with offscreen
    // drawing, so the final pictures can be compared pixel by pixel.
    for (int offscreen : {0, 1}) {
        auto dialog = OpenSetOrInit(0);
        auto& d = *dialog;
        d.SetDragsDrawOffscreen(offscreen != 0);
        ShowAndDraw(d, parent.get());
        Rect pane = ItemRect(d, kNewGlobeItem);
        const int16_t h = (pane.left + pane.right) / 2, v = (pane.top + pane.bottom) / 2;
        // A Point lists the vertical coordinate first. The path goes 10 pixels down and 20 to the
        // left; at half a degree a pixel that makes 5 degrees of latitude and 10 of longitude.
        ScriptPointerPath(d.GetWindowPtr(), {Point{v, h}, Point{int16_t(v + 10), int16_t(h - 20)}}, 0, 2);
        EventRecord press;
        // Only the press is taken from the queue. HandleClick follows the rest of the scripted
        // path itself, so the view is final when it returns.
        ASSERT_TRUE(GetNextEvent(mDownMask, &press));
        d.HandleClick(press);
        EXPECT_EQ(d.GetGlobeView(1).longitude, 10) << "a 20-pixel move to the left turns 10 degrees east";
        EXPECT_EQ(d.GetGlobeView(1).latitude, 5);

        // With Option held, one pixel downwards is already a full zoom step. The turn from the
        // first drag stays, so the compared pictures show a globe both turned and zoomed.
        ScriptPointerPath(d.GetWindowPtr(), {Point{v, h}, Point{int16_t(v + 1), h}}, optionKey, 2);
        ASSERT_TRUE(GetNextEvent(mDownMask, &press));
        d.HandleClick(press);
        EXPECT_EQ(d.GetGlobeView(1).factor, offscreen ? 1.0 : 1.0) << "from 2.0 one step down is 1.0";
        for (int16_t y = pane.top; y < pane.bottom; ++y)
            for (int16_t x = pane.left; x < pane.right; ++x)
                pictures[offscreen].push_back(ProbePortPixel(GetWindowPort(d.GetWindowPtr()), x, y));
    }
    // Comparing the whole pane also catches differences at its edges, where copying from an
    // offscreen world could be off by a pixel.
    EXPECT_EQ(pictures[0], pictures[1]) << "the offscreen world shows what direct drawing shows";
}

TEST_F(ProjectionDialogTest, TheWheelTurnsTheGlobeUnderTheMouse)
{
    auto dialog = OpenSetOrInit(0);
    auto& d = *dialog;
    ShowAndDraw(d, parent.get());
    Rect pane = ItemRect(d, kNewGlobeItem);
    Point centre = {static_cast<int16_t>((pane.top + pane.bottom) / 2), static_cast<int16_t>((pane.left + pane.right) / 2)};
    LocalToGlobalForWindow(d.GetWindowPtr(), &centre);
    // The wheel calls carry no position, so the pointer has to rest over the globe before the
    // first of them.
    MoveMouseTo(centre);
    d.HandleMouseWheelAxisY(0, 0, 0, 0, -2);  // amount 6, halved
    EXPECT_EQ(d.GetGlobeView(1).latitude, 3);
    d.HandleMouseWheelAxisY(1, 0, 0, 0, 2);
    // A non-zero first argument turns the longitude instead of the latitude. The size is the same,
    // 6 halved to 3, but here a positive wheel value gives the positive angle.
    EXPECT_EQ(d.GetGlobeView(1).longitude, 3);
    d.HandleMouseWheelAxisY(0, 1, 0, 0, 1);
    // The factor is already 2.0 and stays there, so 2.0 acts as its far end; the opposite turn
    // below then brings it to 1.0.
    EXPECT_EQ(d.GetGlobeView(1).factor, 2.0) << "Option and a wheel turn towards the user moves the eye away";
    d.HandleMouseWheelAxisY(0, 1, 0, 0, -1);
    EXPECT_EQ(d.GetGlobeView(1).factor, 1.0);
}

TEST_F(ProjectionDialogTest, TheScrollBarMakesTheSheetTranslucentUntilReleased)
{
    auto dialog = OpenSetOrInit(0);
    auto& d = *dialog;
    ShowAndDraw(d, parent.get());
    ControlRef bar = UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), kAlphaItem);
    ASSERT_NE(bar, nullptr);
    // A bar value of 40 takes 40 hundredths off full opacity, hence the alpha of 0.6 expected
    // below.
    SetControlValue(bar, 40);
    // The action procedure is called directly, as the control would do while its thumb is being
    // dragged.
    AlphaScrollBarActionCallback(bar, kControlIndicatorPart);
    float alpha = 0;
    GetWindowAlpha(d.GetWindowPtr(), &alpha);
    EXPECT_FLOAT_EQ(alpha, 0.6f);
    EXPECT_FLOAT_EQ(parent->parentAlpha, 1.0f) << "the parent only with Shift";
    // The button is up: the next idle turn ends it.
    d.Idle();
    GetWindowAlpha(d.GetWindowPtr(), &alpha);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
    EXPECT_EQ(GetControlValue(bar), 0);
    // A second round, now ended by a click instead of an idle turn; both ways must bring the bar
    // back to 0.
    SetControlValue(bar, 30);
    AlphaScrollBarActionCallback(bar, kControlIndicatorPart);
    // Any other click ends it: value 0, both windows opaque.
    ClickInTheCorner(d);
    EXPECT_EQ(GetControlValue(bar), 0);
    GetWindowAlpha(d.GetWindowPtr(), &alpha);
    EXPECT_FLOAT_EQ(alpha, 1.0f);
}

// ---- the change sheet ----------------------------------------------------------------------------

TEST_F(ProjectionDialogTest, APairWithoutProjectionMustBeInitialisedFirst)
{
    // All four values are valid degrees, so Initialize has no reason to refuse them further down.
    BXVirtualDataBase* data = MakeView({10, 20}, {50, 60});
    auto dialog = OpenChange(data, 0, kBXNumber, kBXLongitude);
    ASSERT_NE(dialog, nullptr);
    auto& d = *dialog;
    EXPECT_EQ(parent->Joined(), "type 2 at 1") << "the worksheet makes Y the latitude";
    EXPECT_STREQ(d.GetTitleText(), "Projection Utility for X and Y");
    EXPECT_EQ(d.ShouldWeResetToPreviousOnCancel(), 1);
    // With no present projection there is nothing to convert from and nothing for OK to store, so
    // Initialize is the one way on.
    EXPECT_FALSE(Active(d, kProjectionOKItem));
    EXPECT_FALSE(Active(d, kTransformItem));
    EXPECT_TRUE(Active(d, kInitializeItem));
    parent->calls.clear();
    EventRecord enter = Key(13);
    d.HandleKeyDown(enter);
    EXPECT_EQ(parent->Joined(), "") << "Return does nothing while OK is inactive";
    d.HandleItemHit(kInitializeItem);
    EXPECT_TRUE(Active(d, kProjectionOKItem));
    EXPECT_TRUE(Active(d, kTransformItem));
    EXPECT_EQ(d.GetPresentProjectionSystem(), kProjectionGeographic);
    // OK passes the present projection from the dialog to X's description, which had none; Y needs
    // no record of its own for this.
    d.HandleItemHit(kProjectionOKItem);
    VariableDescription* x = data->GetVariableDescriptionForTableWindow(0L);
    ASSERT_NE(x->GetVariableTransformationObject(), nullptr) << "OK hands the present projection to X";
    EXPECT_EQ(x->GetVariableTransformationObject()->GetProjectionSystem(), kProjectionGeographic);
    EXPECT_EQ(x->GetVariableTransformationObject()->GetUnit(), kUnitDegrees);
}

TEST_F(ProjectionDialogTest, ThePresentSideShowsTheExistingProjection)
{
    BXVirtualDataBase* data = MakeView({500000}, {5316300});
    double p[15] = {};
    // The description holds the new object from here on; the dialog merely refers to it as the
    // existing projection.
    data->GetVariableDescriptionForTableWindow(0L)->SetVariableTransformationObject(
        new TransformationObject(kProjectionUTM, kDatumWGS84, 32, p, kUnitMeters));
    auto dialog = OpenChange(data, 1, kBXNumber, kBXNorthing);
    ASSERT_NE(dialog, nullptr);
    auto& d = *dialog;
    // Northing at position 1 pairs with position 0, so the worksheet is asked to make X the
    // easting, type 3.
    EXPECT_EQ(parent->Joined(), "type 3 at 0");
    EXPECT_EQ(d.ShouldWeResetToPreviousOnCancel(), 0);
    // An existing projection counts as the present one from the start, so neither button has to
    // wait for Initialize.
    EXPECT_TRUE(Active(d, kProjectionOKItem));
    EXPECT_TRUE(Active(d, kTransformItem));
    EXPECT_EQ(d.GetPresentProjectionSystem(), kProjectionUTM);
    // The texts are filled by direct calls, so they can be checked before the sheet is shown.
    d.FillInThePresentParameterLabelContent();
    d.FillInThePresentParameterValueContent();
    EXPECT_STREQ(d.Editor().PresentParameterLabel(0), "UTM Zone");
    EXPECT_STREQ(d.Editor().PresentParameterValue(0), "32") << "a UTM zone as a number";
    char text[128];
    d.Editor().PresentUnitOrZoneText(text, sizeof text);
    EXPECT_STREQ(text, "Meters");
    ShowAndDraw(d, parent.get());
    // The globe places points by longitude and latitude, which eastings and northings are not.
    EXPECT_FALSE(Active(d, kDataPointsItem)) << "no data points over projected coordinates";
}

TEST_F(ProjectionDialogTest, InitialisingDegreesOutOfRangeIsRefused)
{
    // One value is enough: 400 is no longitude, so the whole pair is refused although the first
    // row is valid.
    BXVirtualDataBase* data = MakeView({10, 400}, {50, 60});
    auto dialog = OpenChange(data, 0, kBXNumber, kBXLongitude);
    ASSERT_NE(dialog, nullptr);
    auto& d = *dialog;
    // The alert comes up inside HandleItemHit, so its answer has to be scripted beforehand.
    ScriptStandardAlert(1);
    d.HandleItemHit(kInitializeItem);
    EXPECT_NE(Alerts().find("Longitude / latitude data out of range"), std::string::npos) << Alerts();
    EXPECT_FALSE(Active(d, kProjectionOKItem)) << "nothing was initialised";
    EXPECT_EQ(Column(0), (std::vector<double>{10, 400}));
}

TEST_F(ProjectionDialogTest, SouthernDataNeedANegativeUTMZone)
{
    // Only the first row is complete. The second lacks its latitude and the third its longitude,
    // so each column has a gap to be skipped.
    BXVirtualDataBase* data = MakeView({15, 16, U}, {-10, U, -12});
    auto dialog = OpenChange(data, 0, kBXNumber, kBXLongitude);
    ASSERT_NE(dialog, nullptr);
    auto& d = *dialog;
    d.HandleItemHit(kInitializeItem);
    ChooseSystem(d, kProjectionUTM);
    Choose(d, kUnitItem, GetUnitAsMenuPositionFromCode(kUnitMeters));
    // A positive zone stands for the northern hemisphere, which the latitudes of -10 and -12
    // contradict.
    Type(d, kFirstParameterItem, "33");
    ScriptStandardAlert(1);
    d.HandleItemHit(kTransformItem);
    EXPECT_NE(Alerts().find("The coordinates are on the southern hemisphere."), std::string::npos) << Alerts();
    // A refused transformation writes nothing, so the second attempt below starts from the same
    // degrees.
    EXPECT_EQ(Column(0)[0], 15);
    EXPECT_EQ(d.HasTransformationChanged(), 0);

    Type(d, kFirstParameterItem, "-33");
    d.HandleItemHit(kTransformItem);
    EXPECT_EQ(d.HasTransformationChanged(), 1);
    EXPECT_NEAR(Column(0)[0], 500000, 1) << "15 E lies on zone 33's central meridian";
    // Ten degrees south is about 1,100 km from the equator. Taken from the false northing of
    // 10,000,000 m this leaves some 8,900,000 m, well above the limit tested.
    EXPECT_GT(Column(1)[0], 8000000) << "false northing of the southern hemisphere";
    EXPECT_EQ(Column(1)[1], U) << "a row with an undefined value is left alone";
    EXPECT_EQ(d.GetPresentProjectionSystem(), kProjectionUTM);
}

TEST_F(ProjectionDialogTest, TwoTransformsAndCancelPutTheColumnsBack)
{
    // Longitude 9 is the central meridian of zone 32, and the last row has an undefined x so that
    // Cancel is also tried on a gap.
    const std::vector<double> x = {9, 9.5, U}, y = {48, 47.25, 1};
    BXVirtualDataBase* data = MakeView(x, y);
    auto dialog = OpenChange(data, 0, kBXNumber, kBXLongitude);
    ASSERT_NE(dialog, nullptr);
    auto& d = *dialog;
    d.HandleItemHit(kInitializeItem);
    ChooseSystem(d, kProjectionUTM);
    Choose(d, kUnitItem, GetUnitAsMenuPositionFromCode(kUnitMeters));
    Choose(d, kSpheroidItem, GetDatumAsMenuPositionFromGCTPNum(kDatumWGS84));
    Type(d, kFirstParameterItem, "32");
    d.HandleItemHit(kTransformItem);
    EXPECT_NEAR(Column(1)[0], 5316300.225, 0.01);
    ChooseSystem(d, kProjectionMercator);
    // This conversion starts from the UTM coordinates, which the first one made the present
    // projection, and no longer from degrees.
    d.HandleItemHit(kTransformItem);
    EXPECT_NE(Column(0)[0], 9);
    d.HandleItemHit(kProjectionCancelItem);
    // Exact equality is asked for because Cancel restores saved copies. Computing backwards
    // through two projections would leave rounding errors.
    EXPECT_EQ(Column(0), x);
    EXPECT_EQ(Column(1), y);
    EXPECT_EQ(data->GetVariableDescriptionForTableWindow(0L)->GetVariableTransformationObject(), nullptr)
        << "Cancel leaves the pair without a projection";
}

TEST_F(ProjectionDialogTest, OKStoresThePresentProjectionInTheExistingRecord)
{
    // Covers the two ways to a new present projection: Transform converts the columns, while
    // Initialize only changes what their numbers are taken to mean.
    for (bool transform : {true, false}) {
        BXVirtualDataBase* data = MakeView({9}, {48});
        double p[15] = {};
        // The pointer is kept to compare addresses after OK; the object itself belongs to the
        // description.
        auto* existing = new TransformationObject(kProjectionGeographic, kDatumWGS84, 0, p, kUnitDegrees);
        data->GetVariableDescriptionForTableWindow(0L)->SetVariableTransformationObject(existing);
        auto dialog = OpenChange(data, 0, kBXLongitude, kBXLongitude);
        ASSERT_NE(dialog, nullptr);
        auto& d = *dialog;
        ChooseSystem(d, kProjectionUTM);
        Type(d, kFirstParameterItem, "32");
        if (transform) {
            d.HandleItemHit(kTransformItem);
        } else {
            ScriptStandardAlert(1);  // yes, re-initialise
            d.HandleItemHit(kInitializeItem);
            EXPECT_NE(Alerts().find("re-initialize"), std::string::npos);
        }
        d.HandleItemHit(kProjectionOKItem);
        // OK writes into the record that is already there instead of replacing it, so other
        // pointers to that record remain valid.
        EXPECT_EQ(data->GetVariableDescriptionForTableWindow(0L)->GetVariableTransformationObject(), existing);
        EXPECT_EQ(existing->GetProjectionSystem(), kProjectionUTM) << "transform " << transform;
        EXPECT_EQ(existing->GetTheZone(), 32);
        // The 9 must survive Initialize and must be gone after Transform, so one comparison serves
        // both rounds.
        EXPECT_EQ(Column(0)[0] == 9, !transform);
        // No scripted answer may be left over for the next round.
        ClearModalScripts();
    }
}

TEST_F(ProjectionDialogTest, ChoosingLatitudePairsWithTheVariableBefore)
{
    BXVirtualDataBase* data = MakeView({1}, {2});
    // A latitude takes the variable before it as its longitude, so position 2 gives the pair (1,
    // 2) and needs nothing after Z.
    auto dialog = OpenChange(data, 2, kBXNumber, kBXLatitude);
    ASSERT_NE(dialog, nullptr) << "the last variable of the sheet";
    auto& d = *dialog;
    EXPECT_EQ(d.GetXPosition(), 1);
    EXPECT_EQ(d.GetYPosition(), 2);
    EXPECT_EQ(parent->Joined(), "type 1 at 1");
    EXPECT_STREQ(d.GetTitleText(), "Projection Utility for Y and Z");

    struct Case {
        long position;
        BXMainVariableType type;
        const char* log;
    } cases[] = {{2, kBXLongitude, "@ 77777  s2"}, {0, kBXLatitude, "@ 7777oo7"}, {3, kBXEasting, "@ 77777"}};
    // Each case lacks a variable: longitude at 2 would need a variable 3, latitude at 0 a variable
    // -1, and position 3 itself does not exist. Construction must then fail with that case's own
    // log text.
    for (const Case& c : cases) {
        // Empties the log, so that the search below finds only what this case wrote.
        TakeLog();
        EXPECT_EQ(OpenChange(data, c.position, kBXNumber, c.type), nullptr) << c.log;
        EXPECT_NE(TakeLog().find(c.log), std::string::npos) << c.log;
    }
}

TEST_F(ProjectionDialogTest, ThePresentGlobeShowsTheDataPoints)
{
    // The values are in seconds of arc, 3600 to the degree, so the points are (0, 0), (10, 20) and
    // (400, 0) in degrees.
    BXVirtualDataBase* data = MakeView({0, 3600 * 10.0, 3600 * 400.0}, {0, 3600 * 20.0, 0});
    double p[15] = {};
    data->GetVariableDescriptionForTableWindow(0L)->SetVariableTransformationObject(
        new TransformationObject(kProjectionGeographic, kDatumWGS84, 0, p, kUnitSeconds));
    auto dialog = OpenChange(data, 0, kBXLongitude, kBXLongitude);
    ASSERT_NE(dialog, nullptr);
    auto& d = *dialog;
    // Changes the edited side alone. The present projection stays geographic, so the data points
    // remain available.
    ChooseSystem(d, kProjectionUTM);
    Type(d, kFirstParameterItem, "32");
    ShowAndDraw(d, parent.get());
    EXPECT_TRUE(Active(d, kDataPointsItem));
    d.HandleItemHit(kDataPointsItem);
    // The hit switches the points on; drawing once more makes sure they are in the port before it
    // is probed.
    d.Draw();
    Rect pane = ItemRect(d, kPresentGlobeItem);
    InsetRect(&pane, 3, 3);
    const int halfW = (pane.right - pane.left - 2) / 2, halfH = (pane.bottom - pane.top - 2) / 2;
    // (0, 0) lands at the centre of the present globe (within the pixel of its offset), in
    // the data-point colour; the longitude of 400 is not drawn.
    int found = 0;
    for (int dv = -1; dv <= 1; ++dv)
        for (int dh = -1; dh <= 2; ++dh)
            found += ProbePortPixel(GetWindowPort(d.GetWindowPtr()), pane.left + halfW + 1 + dh,
                                    pane.top + halfH + 1 + dv) == 0xFFFF3F3Fu;
    // Exactly one pixel of the 3 by 4 block may have the colour, so a point is a single pixel. The
    // point at (10, 20) falls well outside the block.
    EXPECT_EQ(found, 1);
    SaveWindowsAsSeenToPNG({parent->GetWindowPtr(), d.GetWindowPtr()}, "projection_3021_globes.png");
}
