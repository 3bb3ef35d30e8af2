// The curve-fit sheet: the record in and out, the enabling rules, the pair list and its
// button 44, deletion, Cancel and the mode's panes and animation, over a parent that records
// its hits and has a worksheet's data view; one case opens it through the viewer's command.
#include "dialogs/viewer/ViewerSettingDialogs.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "dialogs/common/tests/PaneLayout.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/ControlWrappers.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/view/DataView.h"
#include "numerics/fit/CurveFitParameters.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "prefs/curvefit/CurveFitDefinitions.h"
#include "viewer/core/tests/HeadlessViewerLayersTest.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Opens the sheet over a three-column worksheet, with a parent window that records the hits passed
// to it. Tests change the record first and then call Open, since the sheet takes its settings from
// the record when it is made. The helpers address controls by item number and deliver hits by
// direct calls.
class CurveFitDialogTest : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // The preference lists are made if the application has none yet, because the pair tests
        // work on its list directly.
        if (!app->GetPointerToPairedCurveFit()) ASSERT_TRUE(app->CreateTheNamedPreferenceLists());
        sheet = std::make_unique<HeadlessWorksheet>(
            "Fits", std::vector<HeadlessColumn>{{"Height", kBXSubNumbers, {"1.5", "1.7", "1.9"}},
                                                {"Weight", kBXSubNumbers, {"60", "70", "80"}},
                                                {"Age", kBXSubNumbers, {"20", "30", "40"}}});
        parent.dataView = sheet->GetVirtualDataBase();
        if (!parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
        Initialize_Curve_Fit_Parameters(&record);
        // Fitting is on by default here, so a test that needs it off says so.
        record.curveFitOn = 1;
    }
    void TearDown() override
    {
        // One test installs a fake clock. Restoring the real one here covers a test that ends
        // early on a failed assertion.
        UseRealClock();
        // The sheet goes first, while its parent still has a data view and the worksheet behind
        // that view still exists.
        dialog.reset();
        parent.dataView = nullptr;
        sheet.reset();
        DisplayApplicationTest::TearDown();
    }
    // Replaces any sheet opened before, so a reference from an earlier call is no longer valid.
    // The new sheet is built before the old one is destroyed.
    Curve_Fit_Dialog& Open()
    {
        dialog = std::make_unique<Curve_Fit_Dialog>(&parent, const_cast<char*>("Curve Fit"), &record);
        return *dialog;
    }
    SearchableBxNamedObjectList* Pairs() { return app->GetPointerToPairedCurveFit(); }
    // Inserts a definition straight into the application's list, bypassing the sheet. The method
    // goes into fitOptions[0] and matters to the linear kind, while order is the polynomial's
    // degree.
    void AddPair(const char* name, const char* x, const char* y, int kind, int order = 0, int method = 0)
    {
        auto* p = new TheVariablePairCurveFitDefinition;
        InitializeTheVariablePairCurveFitDefinition(p);
        std::strcpy(p->xVariableName, x);
        std::strcpy(p->yVariableName, y);
        p->curveFitType = kind;
        p->polynomialOrder = static_cast<uint8_t>(order);
        p->fitOptions[0] = static_cast<uint8_t>(method);
        int ok = 0;
        Pairs()->Insert(name, p, &ok);
        ASSERT_TRUE(ok);
    }
    // Positions in the list count from 0 while browser rows count from 1, so row 2 of the pair
    // list is Pair(1).
    TheVariablePairCurveFitDefinition* Pair(int32_t i)
    {
        return static_cast<TheVariablePairCurveFitDefinition*>(Pairs()->GetPointerToDataAbsolutePos(i));
    }
    bool On(short item) { return UDialogUtils::IsDialogItemActive(dialog->GetfDialogPtr(), item) != 0; }
    int ValueOf(short item) { return UDialogUtils::GetItemValue(dialog->GetfDialogPtr(), item); }
    int Entry(short item) { return UDialogUtils::GetPopupMenuItemMenuSelect(dialog->GetfDialogPtr(), item); }
    // Sets the pop-up, then delivers the hit and runs the enabling rules, so that the expectations
    // after it see the result of both.
    void Choose(short item, int entry)
    {
        UDialogUtils::SetPopupMenuItemMenuSelect(dialog->GetfDialogPtr(), item, static_cast<int16_t>(entry));
        dialog->HandleItemHit(item);
        dialog->EnableDisableAsRequired();
    }
    // Delivers the hit without changing the control's value first. A test of a value control such
    // as 43 sets the value itself before calling this.
    void Click(short item)
    {
        dialog->HandleItemHit(item);
        dialog->EnableDisableAsRequired();
    }
    // The rows replace the current selection of list 0, 1 or 2. They are taken by value because
    // the browser call wants a writable array.
    void Select(int which, std::vector<DataBrowserItemID> rows)
    {
        SetDataBrowserSelectedItems(dialog->GetList(which), static_cast<ItemCount>(rows.size()), rows.data(),
                                    kDataBrowserItemsAssign);
        Click(dialog->ListItem(which));
    }
    // Compares the whole recorded call, so hits of item 4 are not counted among those of 44. The
    // count runs from the start of the test, not from the last click.
    int HitsOf(int item) const
    {
        const std::string call = "MovableModalDialogWasHit(" + std::to_string(item) + ")";
        int n = 0;
        for (const std::string& c : parent.calls) n += c == call;
        return n;
    }
    int Height()
    {
        Rect r{};
        GetWindowPortBounds(dialog->GetWindowPtr(), &r);
        return r.bottom - r.top;
    }
    int Top(short item)
    {
        Rect r{};
        UDialogUtils::GetItemRect(dialog->GetfDialogPtr(), item, &r);
        return r.top;
    }
    int Left(short item)
    {
        Rect r{};
        UDialogUtils::GetItemRect(dialog->GetfDialogPtr(), item, &r);
        return r.left;
    }
    // Steps the timer by hand until the application reports no animation. The bound of 2000 makes
    // an animation that does not end fail the later expectations instead of hanging the test.
    void RunTheAnimation(std::vector<int>* heights = nullptr)
    {
        for (int i = 0; i < 2000 && app->GetResizeAnimationMode() != 0; ++i) {
            app->RespondToResizeAnimationTimer();
            if (heights) heights->push_back(Height());
        }
    }

    // Declared before the dialog, so it is destroyed after it: the sheet holds a pointer to this
    // window.
    RecordingWindow parent;
    std::unique_ptr<HeadlessWorksheet> sheet;
    Curve_Fit_Parameters record;
    std::unique_ptr<Curve_Fit_Dialog> dialog;
};

TEST_F(CurveFitDialogTest, TheRecordOpensNormalisedAndComesBackWhole)
{
    // An unknown mode: the sheet is expected to fall back to 1, both in pop-up 3 and in the record
    // it gives back.
    record.curveKindSource = 7;
    // Code 0 is expected to open as entry 5 of pop-up 8 and to come back as 5.
    record.confidenceLevelCode = 0;
    // A negative value stands for a choice that is remembered but off: pop-up 5 shows entry 2
    // while check box 13 is clear.
    record.equationLabel = -2;
    record.penThickness = 255;
    record.curveKind = 2;
    record.polynomialDegree = 4;
    // This and the reserved byte below are expected back unchanged, which shows that the sheet
    // carries over parts of the record it does not edit.
    record.savedValue56 = 1234;
    record.reserved[100] = 77;
    Curve_Fit_Dialog& d = Open();
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    EXPECT_EQ(Entry(3), 1);
    EXPECT_EQ(Entry(8), 5);
    EXPECT_EQ(Entry(5), 2);
    EXPECT_EQ(ValueOf(13), 0);
    EXPECT_EQ(Entry(20), 1);
    EXPECT_EQ(Entry(26), 2);
    EXPECT_EQ(ValueOf(29), 4);
    EXPECT_FALSE(On(5));
    Curve_Fit_Parameters out;
    d.FillIn_TheCurve_Fit_Parameters(&out);
    EXPECT_EQ(out.curveKindSource, 1);
    EXPECT_EQ(out.confidenceLevelCode, 5);
    EXPECT_EQ(out.equationLabel, -2);
    EXPECT_EQ(out.savedValue56, 1234);
    EXPECT_EQ(out.reserved[100], 77);

    // Check box 13 on takes the pop-up's statistic; off again keeps it as its negative.
    record.curveKind = 1;
    // The sheet behind d is destroyed by this call, so the rest of the test goes through e.
    Curve_Fit_Dialog& e = Open();
    Click(13);
    e.FillIn_TheCurve_Fit_Parameters(&out);
    EXPECT_EQ(out.equationLabel, 2);
    EXPECT_TRUE(On(5));
    Click(13);
    e.FillIn_TheCurve_Fit_Parameters(&out);
    EXPECT_EQ(out.equationLabel, -2);
    EXPECT_FALSE(On(5));
}

TEST_F(CurveFitDialogTest, TheEnablingRulesFollowFittingModeKindAndMethod)
{
    // A row lists the items it checks and nothing more: an item in neither list may be in either
    // state.
    struct Case {
        const char* what;
        int on, mode, kind, method, belt, draw, equation;
        std::vector<short> enabled, disabled;
    } cases[] = {
        {"fitting off", 0, 1, 1, 0, 1, 1, 1, {53, 4, 9, 16, 1, 2}, {3, 5, 6, 8, 12, 13, 26, 31}},
        {"one fit, linear least squares", 1, 1, 1, 0, 1, 1, 1, {3, 6, 12, 7, 8, 10, 13, 14, 5, 15, 26, 30, 31}, {27, 28, 29, 40, 44}},
        {"one fit, linear without a drawn curve", 1, 1, 1, 0, 1, 0, 1, {12, 8}, {10}},
        {"one fit, through the origin", 1, 1, 1, 1, 1, 1, 1, {30, 31}, {12, 7, 8, 10, 14, 5}},
        {"one fit, polynomial", 1, 1, 2, 0, 1, 1, 1, {27, 28, 29}, {30, 31, 12, 8, 10, 5}},
        {"one fit, equation off", 1, 1, 1, 0, 0, 1, 0, {13, 12}, {14, 5, 10}},
        {"per pair, linear", 2, 2, 1, 0, 1, 1, 1, {40, 55, 56, 12, 8, 15}, {24, 26, 31, 41, 42, 43}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The table's 2 in the per-pair row is stored as 1, so that row differs by its mode and
        // not by its on flag.
        record.curveFitOn = c.on ? 1 : 0;
        record.curveKindSource = c.mode;
        record.curveKind = c.kind;
        record.linearTrendKind = static_cast<int8_t>(c.method);
        record.showBelt = static_cast<uint8_t>(c.belt);
        record.fittedCurveStep = c.draw;
        record.equationLabel = c.equation ? 1 : -1;
        // The kind is stored for both modes, because the per-pair side reads it from this field
        // rather than from curveKind.
        record.savedValue52 = c.kind;
        Open();
        for (short item : c.enabled) EXPECT_TRUE(On(item)) << item;
        for (short item : c.disabled) EXPECT_FALSE(On(item)) << item;
    }
}

TEST_F(CurveFitDialogTest, ALockedItemStaysDisabledThroughTheRulesAndFittingTurnsTheModesItemsOn)
{
    record.curveFitOn = 0;
    record.curveKind = 1;
    record.equationLabel = 1;
    Curve_Fit_Dialog& d = Open();
    // The record would let item 13 be enabled once fitting is on. The lock has to win over that.
    d.EnableDialogItemAndLock(13, 0);
    EXPECT_FALSE(On(26));
    Click(53);
    EXPECT_TRUE(On(26));
    EXPECT_TRUE(On(6));
    EXPECT_FALSE(On(13));
    // Off and on again, then a new choice of kind: these rerun the rules that would enable item 13
    // if the lock were lost.
    Click(53);
    Click(53);
    Choose(26, 1);
    EXPECT_FALSE(On(13));
    EXPECT_EQ(d.GetLockedItem(), 13);
}

TEST_F(CurveFitDialogTest, TheOrderArrowsStayBetweenTwoAndSixAndATypedNineIsReset)
{
    record.curveKindSource = 2;
    record.savedValue52 = 2;
    Curve_Fit_Dialog& d = Open();
    DialogRef r = d.GetfDialogPtr();
    // Covers both sides of the range: 7 is brought down to 6 and 1 up to 2, while 6 and 2 stay as
    // they are.
    for (int v : {7, 6, 1, 2}) {
        UDialogUtils::SetItemValue(r, 43, static_cast<int16_t>(v));
        Click(43);
        EXPECT_EQ(ValueOf(43), v < 2 ? 2 : v > 6 ? 6 : v);
    }
    UDialogUtils::SetItemValue(r, 43, 4);
    Click(43);
    // A typed 9 is not cut to 6 as an arrow value would be: the field goes back to 4, the last
    // valid order.
    UDialogUtils::SetItemTextWithCString(r, 42, "9");
    Click(42);
    char text[16] = {};
    UDialogUtils::GetItemTextAsCString(r, 42, text, sizeof text);
    EXPECT_STREQ(text, "4");
    EXPECT_EQ(ValueOf(43), 4);
}

// A press on the order's little arrows steps the order: the up arrow raises it by one, the
// down arrow lowers it, within two to six; the field and the record follow.
TEST_F(CurveFitDialogTest, PressesOnTheOrderArrowsStepTheOrderWithinItsRange)
{
    record.curveKindSource = 1;
    record.curveKind = 2;
    record.polynomialDegree = 2;
    Curve_Fit_Dialog& d = Open();
    DialogRef r = d.GetfDialogPtr();
    ASSERT_TRUE(On(29));
    Rect arrows{};
    UDialogUtils::GetItemRect(r, 29, &arrows);
    // Plays a whole mouse press through HandleClick, so the sheet has to work out from the
    // position which arrow was hit.
    auto press = [&](bool up) {
        // Three pixels inside the top or bottom edge, in the middle of the width, which lands on
        // one arrow and not on the border between them.
        Point where{static_cast<int16_t>(up ? arrows.top + 3 : arrows.bottom - 3),
                    static_cast<int16_t>((arrows.left + arrows.right) / 2)};
        const Point local = where;
        // LocalToGlobal converts by the current port, so the sheet's port must be set first. The
        // release is posted in local coordinates, hence the copy taken above.
        SetPort(d.GetBaseWindowPort());
        LocalToGlobal(&where);
        EventRecord e{};
        e.what = mouseDown;
        e.where = where;
        e.window = d.GetWindowPtr();
        // The release is queued before the click is handled, so that code tracking the mouse finds
        // the button let go.
        PostMouseUp(d.GetWindowPtr(), local, 0);
        d.HandleClick(e);
        FlushEvents(everyEvent, 0);
    };
    auto field = [&] {
        char text[16] = {};
        UDialogUtils::GetItemTextAsCString(r, 28, text, sizeof text);
        return std::string(text);
    };
    Curve_Fit_Parameters out{};
    // Starts from 2. The last two presses both expect 6, which checks that the upper limit holds.
    for (const auto& [up, expected] : std::vector<std::pair<bool, int>>{
             {true, 3}, {true, 4}, {false, 3}, {true, 4}, {true, 5}, {true, 6}, {true, 6}}) {
        press(up);
        EXPECT_EQ(ValueOf(29), expected);
        EXPECT_EQ(field(), std::to_string(expected));
        d.FillIn_TheCurve_Fit_Parameters(&out);
        EXPECT_EQ(out.polynomialDegree, expected);
    }
    // Four presses bring 6 down to 2, and the other two must change nothing.
    for (int k = 0; k < 6; ++k) press(false);
    EXPECT_EQ(ValueOf(29), 2) << "not below two";
    // A real click is taken by the arrows' own widget, which notes the arrow pressed and then
    // hands the dialog their hit alone.
    ControlRef control = UDialogUtils::GetItemControlHandle(r, 29);
    for (const auto& [part, expected] : std::vector<std::pair<ControlPartCode, int>>{
             {kControlUpButtonPart, 3}, {kControlUpButtonPart, 4}, {kControlDownButtonPart, 3}}) {
        PlatformClickControl(control, part);
        FlushEvents(everyEvent, 0);   // the hit it posted, handed to the dialog here
        Click(29);
        EXPECT_EQ(ValueOf(29), expected);
    }
    Click(29);
    EXPECT_EQ(ValueOf(29), 3) << "a hit without a press steps nothing";
}

TEST_F(CurveFitDialogTest, ButtonFortyFourAddsAPredefinedPairOrAsksForAUserFunction)
{
    record.curveKindSource = 2;
    Curve_Fit_Dialog& d = Open();
    // Entry 3 is a predefined kind, so the button can build the definition without asking for an
    // equation.
    Choose(40, 3);
    Select(0, {1});
    Select(1, {2});
    EXPECT_TRUE(On(44));
    Click(44);
    // The second click is expected to add another entry with the same name, so "Predefined" does
    // not have to be unique in the list.
    Click(44);
    ASSERT_EQ(Pairs()->Howmany(), 2);
    for (int32_t i = 0; i < 2; ++i) {
        EXPECT_STREQ(Pairs()->GetPointerToTextAbsolutePos(i), "Predefined");
        EXPECT_STREQ(Pair(i)->xVariableName, "Height");
        EXPECT_STREQ(Pair(i)->yVariableName, "Weight");
        EXPECT_STREQ(Pair(i)->userEquation, "N/A");
        EXPECT_STREQ(Pair(i)->userParameters, "N/A");
        EXPECT_EQ(Pair(i)->curveFitType, 3);
    }
    // The sheet handled the button itself and passed nothing to the parent.
    EXPECT_EQ(HitsOf(44), 0);

    // Entry 9 is the user-defined kind. The hit now goes to the parent, and the list stays as it
    // was until an equation exists.
    Choose(40, 9);
    Click(44);
    EXPECT_EQ(HitsOf(44), 1);
    EXPECT_EQ(Pairs()->Howmany(), 2);
    char x[256], y[256];
    d.FillInThenameOfIndepAndDepVars(x, y);
    EXPECT_STREQ(x, "Height");
    EXPECT_STREQ(y, "Weight");

    // A pair selected alone: the button is on, but nothing is asked for.
    SetDataBrowserSelectedItems(d.GetList(0), 0, nullptr, kDataBrowserItemsAssign);
    Select(2, {1});
    EXPECT_EQ(d.CheckOutTheBrowsersForWhatShouldBeEnabled(), 2);
    Click(44);
    EXPECT_EQ(HitsOf(44), 1);
    EXPECT_EQ(Pairs()->Howmany(), 2);
}

TEST_F(CurveFitDialogTest, ALongNameForAUserFunctionIsHandedOnInWholeCharacters)
{
    // The "é" would end on the last byte of the 256-byte name field.
    const std::string height = std::string(254, 'h') + "\xC3\xA9ight";
    // A local worksheet replaces the fixture's for this test, so it must outlive the sheet that
    // shows its columns.
    auto longNamed = std::make_unique<HeadlessWorksheet>(
        "Long", std::vector<HeadlessColumn>{{height, kBXSubNumbers, {"1.5", "1.7", "1.9"}},
                                            {"Weight", kBXSubNumbers, {"60", "70", "80"}}});
    parent.dataView = longNamed->GetVirtualDataBase();
    if (!parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
    record.curveKindSource = 2;
    Curve_Fit_Dialog& d = Open();
    Choose(40, 9);
    Select(0, {1});
    Select(1, {2});
    Click(44);
    EXPECT_EQ(HitsOf(44), 1);
    char x[256], y[256];
    d.FillInThenameOfIndepAndDepVars(x, y);
    // The two-byte character would fill bytes 254 and 255 and leave no room for the terminator. It
    // is dropped whole, which leaves 254 letters and no half character.
    EXPECT_EQ(std::string(x), std::string(254, 'h'));
    // The shortened name must still lead back to the first variable, at position 0.
    EXPECT_EQ(parent.dataView->VariableKeptInFieldAs(x, sizeof x), 0);
    EXPECT_STREQ(y, "Weight");
    // Done here rather than in TearDown, because longNamed is destroyed when this function
    // returns.
    dialog.reset();
    parent.dataView = nullptr;
}

TEST_F(CurveFitDialogTest, ANameTooLongForADefinitionIsRefusedWithAnAlert)
{
    const std::string longName(130, 'v');
    // The data view is replaced before Open, so the sheet lists the long name from the start.
    sheet = std::make_unique<HeadlessWorksheet>(
        "Long", std::vector<HeadlessColumn>{{longName, kBXSubNumbers, {"1", "2"}}, {"Short", kBXSubNumbers, {"3", "4"}}});
    parent.dataView = sheet->GetVirtualDataBase();
    if (!parent.dataView->GetVariableList()) parent.dataView->BuildTheVariableList();
    record.curveKindSource = 2;
    Open();
    Choose(40, 1);
    Select(0, {1});
    Select(1, {2});
    const long before = Pairs()->Howmany();
    // The answer is lined up beforehand, because the alert comes up inside the click below.
    ScriptStandardAlert(1);
    Click(44);
    EXPECT_EQ(Pairs()->Howmany(), before);
}

TEST_F(CurveFitDialogTest, PairRowsShowTheirTypeTextsAndTakeTheControlsSettings)
{
    // The names are not in alphabetical order, and the rows below are expected in the order of
    // insertion.
    AddPair("P", "Height", "Weight", 2, 3);
    // The last argument picks the linear method: 1, 2 and 3 are expected to read as Zero, Major
    // and RMA.
    AddPair("Z", "Height", "Age", 1, 0, 1);
    AddPair("M", "Weight", "Age", 1, 0, 2);
    AddPair("R", "Age", "Height", 1, 0, 3);
    AddPair("U", "Age", "Weight", 9);
    record.curveKindSource = 2;
    Curve_Fit_Dialog& d = Open();
    const std::vector<std::string> types = {"Polynomial(3)", "Linear(Zero)", "Linear(Major)", "Linear(RMA)", "User Defined"};
    for (DataBrowserItemID row = 1; row <= 5; ++row) EXPECT_EQ(d.PairCellText(row, 'Ptyp'), types[row - 1]) << row;
    EXPECT_EQ(d.PairCellText(1, 'Pnam'), "P");
    EXPECT_EQ(d.PairCellText(1, 'Pind'), "Height");

    // Moves the pop-up off the polynomial entry first, so that finding entry 2 after the selection
    // proves that the selection set it.
    Choose(40, 4);
    Select(2, {1});
    EXPECT_EQ(Entry(40), 2);   // the selected definition's kind is shown
    EXPECT_EQ(ValueOf(43), 3);
    Select(2, {5});
    EXPECT_EQ(Entry(40), 2);   // a user-defined kind leaves the pop-up
    Select(2, {2});
    // With a pair selected, a change in the controls is expected to go straight into that
    // definition in the application's list.
    Choose(40, 5);
    EXPECT_EQ(Pair(1)->curveFitType, 5);
    Click(12);
    EXPECT_EQ(Pair(1)->fitOptions[1], 1);
    d.TogglePairActive(2);
    EXPECT_EQ(d.PairCellText(2, 'acti'), Pair(1)->isActive == 1 ? "1" : "0");
}

TEST_F(CurveFitDialogTest, DeletingPairsAsksFirstAndCancelRestoresOnlyTheRecord)
{
    AddPair("A", "Height", "Weight", 1);
    AddPair("B", "Height", "Age", 3);
    AddPair("C", "Weight", "Age", 4);
    record.curveKindSource = 2;
    record.curveKind = 3;
    Curve_Fit_Dialog& d = Open();
    ShowWindow(d.GetWindowPtr());
    // The backspace acts on the list that has the keyboard focus, so the focus is set here and
    // checked again after the selection.
    SetKeyboardFocus(d.GetWindowPtr(), d.GetList(2), kControlFocusNextPart);
    Select(2, {1, 3});
    {
        ControlRef focus = nullptr;
        GetKeyboardFocus(d.GetWindowPtr(), &focus);
        ASSERT_EQ(focus, d.GetList(2));
    }
    EventRecord backspace{};
    backspace.what = keyDown;
    // Character code 8 is the backspace.
    backspace.message = 8;
    // The first run answers the alert with 2 and must leave the three pairs alone. The second
    // answers 1 and must remove rows 1 and 3, leaving B.
    ScriptStandardAlert(2);
    d.HandleKeyDown(backspace);
    EXPECT_EQ(Pairs()->Howmany(), 3);
    ScriptStandardAlert(1);
    d.HandleKeyDown(backspace);
    ASSERT_EQ(Pairs()->Howmany(), 1);
    EXPECT_STREQ(Pairs()->GetPointerToTextAbsolutePos(0), "B");

    // Changes both kinds of state before Cancel: the fitting switch and the kind belong to the
    // record, the active mark to a pair.
    Click(53);   // fitting off
    Choose(26, 5);
    d.TogglePairActive(1);
    const int active = Pair(0)->isActive;
    Click(2);
    Curve_Fit_Parameters out;
    d.FillIn_TheCurve_Fit_Parameters(&out);
    EXPECT_EQ(out.curveFitOn, 1);
    EXPECT_EQ(out.curveKind, 3);
    // Cancel does not bring back the deleted pairs or undo the active mark, because those edits
    // went directly into the application's list.
    EXPECT_EQ(Pairs()->Howmany(), 1);
    EXPECT_EQ(Pair(0)->isActive, active);
    EXPECT_EQ(HitsOf(2), 1);
}

TEST_F(CurveFitDialogTest, TheModeAnimatesTheSheetByTwoHundredNinetyThreePixels)
{
    // With the fake clock, the size of the animation's steps does not depend on how fast the
    // machine runs.
    UseFakeClock(0);
    Curve_Fit_Dialog& d = Open();
    const int oneFitHeight = Height();
    EXPECT_GT(Left(40), 2000);   // the per-pair pane rests out of view
    ASSERT_GT(oneFitHeight, 0);
    const int okTop = Top(1);
    Choose(3, 2);
    // These items are hidden while the sheet changes height. Item 1 is checked to be visible again
    // once the animation has ended.
    for (short item : {1, 2, 16, 9, 4}) EXPECT_FALSE(IsControlVisible(UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item))) << item;
    std::vector<int> heights;
    RunTheAnimation(&heights);
    ASSERT_FALSE(heights.empty());
    EXPECT_EQ(Height(), oneFitHeight + 293);
    // The last difference is left out because 293 is not a multiple of 16: 18 such steps make 288,
    // which leaves 5 for the final one.
    for (size_t i = 1; i + 1 < heights.size(); ++i) EXPECT_EQ(heights[i] - heights[i - 1], 16) << i;
    EXPECT_EQ(Top(1), okTop + 293);
    EXPECT_TRUE(IsControlVisible(UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), 1)));
    EXPECT_LT(Left(40), 1000);
    EXPECT_GT(Left(26), 2000);
    EXPECT_EQ(d.GetCurveFitMode(), 2);
    EXPECT_LT(Top(38), Top(1));
    EXPECT_EQ(Top(38), 284 - 72);

    heights.clear();
    Choose(3, 1);
    RunTheAnimation(&heights);
    EXPECT_EQ(Height(), oneFitHeight);
    // Shrinking goes in steps of 12, and 24 of them make 288, so here too the last difference is
    // left out.
    for (size_t i = 1; i + 1 < heights.size(); ++i) EXPECT_EQ(heights[i - 1] - heights[i], 12) << i;
    EXPECT_EQ(Top(1), okTop);
    EXPECT_LT(Left(26), 1000);
    Curve_Fit_Parameters out;
    d.FillIn_TheCurve_Fit_Parameters(&out);
    EXPECT_EQ(out.curveKindSource, 1);
}

TEST_F(CurveFitDialogTest, EachModeShowsItsPaneInsideTheSheetWithoutOverlaps)
{
    AddPair("Predefined", "Height", "Weight", 1);
    // A user-defined pair with an equation and parameters, so the layout is checked with a row of
    // that kind beside the predefined ones.
    AddPair("Growth", "Age", "Height", 9);
    std::strcpy(Pair(1)->userEquation, "a*exp(b*x)");
    std::strcpy(Pair(1)->userParameters, "a=1;b=0.1;");
    AddPair("Curve", "Weight", "Age", 2, 3);
    // Items shown in both modes. The loop adds the ones that belong to the mode's own pane.
    const std::vector<int16_t> top = {53, 3, 6, 15, 13, 14, 5, 12, 10, 7, 8, 19, 20};
    const std::vector<int16_t> bottom = {1, 2, 16, 9, 4};
    for (int mode : {1, 2}) {
        record.curveKindSource = mode;
        Curve_Fit_Dialog& d = Open();
        std::vector<int16_t> shown = top;
        shown.insert(shown.end(), bottom.begin(), bottom.end());
        if (mode == 1) {
            for (int16_t i : {24, 57, 25, 26, 27, 28, 29, 30, 31}) shown.push_back(i);
            // 317 pixels here and 610 in the other mode: the difference is the 293 that the
            // animation test expects.
            EXPECT_EQ(Height(), 682 - 365);
        } else {
            for (int16_t i : {35, 38, 39, 40, 41, 42, 43, 55, 56, 44}) shown.push_back(i);
            // The three lists have item numbers given by the sheet, so they are asked for rather
            // than written out.
            for (int which = 0; which < 3; ++which) shown.push_back(d.ListItem(which));
            EXPECT_EQ(Height(), 682 - 72);
        }
        ExpectItemsInsideAndApart(d, shown, "mode " + std::to_string(mode), true);
        // The window is shown after the layout check, for the picture saved below under a name for
        // the mode.
        ShowWindow(d.GetWindowPtr());
        SaveWindowsAsSeenToPNG({d.GetWindowPtr()},
                               ReviewPicturePath(mode == 1 ? "curve-fit-one-fit.png" : "curve-fit-per-pair.png").c_str());
    }
}

}  // namespace

// Opened by the viewer's command: its title, the chart's record and a sheet of the viewer.
class CurveFitFromTheViewerTest : public HeadlessViewerLayersTest {};

TEST_F(CurveFitFromTheViewerTest, TheViewersCommandOpensTheSheetOnTheChartsRecord)
{
    // Set before the command runs, so finding 3 in the sheet proves that it was opened on this
    // chart's record.
    viewer->chart.curveFit.curveKind = 3;
    viewer->DoViewerCurveFitWindow();
    // The slot holds a general dialog pointer. The cast also checks that the command put a
    // curve-fit sheet there.
    auto* fit = dynamic_cast<Curve_Fit_Dialog*>(viewer->dialogSlots.curveFit);
    ASSERT_NE(fit, nullptr);
    Curve_Fit_Parameters out;
    fit->FillIn_TheCurve_Fit_Parameters(&out);
    EXPECT_EQ(out.curveKind, 3);
    // The pop-up is read if the sheet has a window, while the record is checked in either case.
    if (fit->GetWindowPtr()) EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(fit->GetfDialogPtr(), 26), 3);
    viewer->CloseTheViewersDialogs();
}
