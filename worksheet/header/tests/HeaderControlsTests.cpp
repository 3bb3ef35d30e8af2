// The type pop-ups of the header: how many there are and where, and the type changes
// they carry out (refusals, the unchanged type, the question before a conversion); the
// cursor as the mouse moves over the window and the help text of a cut-off cell.
#include "app/application/ApplicationCommands.h"
#include "app/window/BaseDialog.h"
#include "worksheet/input/tests/TableWindowTestSupport.h"

#include "model/worksheet/VariableDescription.h"
#include "palettes/worksheet/VariableListPaletteForWorksheet.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/events/Timers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/PictureInk.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace tablewindowtest;

class PopupWindow : public RecordingTableWindow {
public:
    using RecordingTableWindow::RecordingTableWindow;
    using BXTableWindow::controlRowHeight;
    using BXTableWindow::hiddenTextPending;
    using BXTableWindow::hiddenTextShown;
    using BXTableWindow::maximumColumnWidth;
    using BXTableWindow::minimumColumnWidth;
    using BXTableWindow::placardColumnWidth;
    using BXTableWindow::popupCount;
    using BXTableWindow::popupInset;
    using BXTableWindow::textToDateDialog;
    using BXTableWindow::variablePopups;
    using BaseWindow::colourNumber;
    using BaseWindow::displayFormats;
    using BaseWindow::markerNumber;
    using BaseWindow::textColourNumber;
    using BaseWindow::windowIsActive;
    using BaseWindow::windowPort;
    using BXTableWindow::colorIcon;
    using BXTableWindow::fontIcon;
    using BXTableWindow::infoIcon;
    using BXTableWindow::colorSelector;
    using BXTableWindow::markerSelector;
    void ScrollToNewAnchorVaAndOb(long object, long variable) override
    {
        OpenTableWindow::ScrollToNewAnchorVaAndOb(object, variable);
    }
};

class HeaderControlsTest : public tablewindowtest::TableWindowTest {
protected:
    void TearDown() override
    {
        CloseWithItsUser(popups);
        TableWindowTest::TearDown();
    }
    PopupWindow* OpenPopups(std::vector<viewtest::Column> columns, int rows)
    {
        popups = MakeWindowOverASheet<PopupWindow>(std::move(columns), rows);
        popups->SizeThePort(900, 400);
        userRegistered = RegisterTheSheetUser(&user, popups->GetVirtualDataBase(), &userView);
        return popups;
    }
    PopupWindow* popups = nullptr;
};

TEST_F(HeaderControlsTest, PopupsGrowKeepingTheFirstAndSitInTheirColumns)
{
    PopupWindow* w = OpenPopups({{"a", 1}, {"b", 1}, {"c", 15}, {"d", 1}, {"e", 1}}, 3);
    ASSERT_EQ(w->EnshureCorrectNumberOfControls(3, 0), 1);
    std::vector<ControlRef> first(w->variablePopups, w->variablePopups + 3);
    ASSERT_EQ(w->EnshureCorrectNumberOfControls(5, 0), 1);
    EXPECT_EQ(w->popupCount, 5);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(w->variablePopups[k], first[k]);
    EXPECT_EQ(GetControl32BitValue(w->variablePopups[2]), 6);   // the text item
    ASSERT_EQ(w->EnshureCorrectNumberOfControls(2, 0), 1);
    EXPECT_EQ(w->popupCount, 2);
    EXPECT_EQ(w->variablePopups[1], first[1]);

    // A column 20 pixels wider than the minimum moves its pop-up 10 pixels right.
    w->columnWidths[0] = 95;
    w->EnshureCorrectPopupControlPositions();
    Rect r0, r1;
    GetControlBounds(w->variablePopups[0], &r0);
    GetControlBounds(w->variablePopups[1], &r1);
    const int base = w->popupInset + w->placardColumnWidth + w->objectNameColumnWidth;
    EXPECT_EQ(r0.left, base + 10);
    EXPECT_EQ(r0.top, 13);
    EXPECT_EQ(r1.left, base + 95);
}

TEST_F(HeaderControlsTest, TypeChangesThroughThePopup)
{
    PopupWindow* w = OpenPopups({{"n", 1}, {"t", 15}}, 3);
    ASSERT_EQ(w->EnshureCorrectNumberOfControls(2, 0), 1);
    ControlRef number = w->variablePopups[0], text = w->variablePopups[1];
    Rect r;
    GetControlBounds(text, &r);
    const Point onText{static_cast<int16_t>(r.top + 5), static_cast<int16_t>(r.left + 5)};
    GetControlBounds(number, &r);
    const Point onNumber{static_cast<int16_t>(r.top + 5), static_cast<int16_t>(r.left + 5)};

    // Formula on a text column is refused with the texts, and the pop-up stays on Text.
    ScriptPopUpMenu(2001, 8);
    ScriptStandardAlert(1);
    const size_t before = ModalTranscript().size();
    w->HandleVariablePopupMenus(text, onText);
    ASSERT_GT(ModalTranscript().size(), before);
    const std::string said = ModalTranscript().back().title + " " + ModalTranscript().back().message;
    EXPECT_NE(said.find("You cannot change a text variable to a formula"), std::string::npos);
    EXPECT_EQ(GetControl32BitValue(text), 6);
    EXPECT_TRUE(user.messages.empty());

    // The type the column has already sends nothing.
    ScriptPopUpMenu(2001, 1);
    w->HandleVariablePopupMenus(number, onNumber);
    EXPECT_TRUE(user.messages.empty());

    // Date on a text column opens the conversion question; the pop-up stays on Text until
    // its OK converts, and Cancel leaves the column a text column.
    ScriptPopUpMenu(2001, 3);
    w->HandleVariablePopupMenus(text, onText);
    ASSERT_NE(w->textToDateDialog, nullptr);
    EXPECT_EQ(GetControl32BitValue(text), 6);
    static_cast<BaseDialog*>(w->textToDateDialog)->HandleItemHit(2);
    TheApplicationCommands()->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(w->textToDateDialog, nullptr);
    EXPECT_EQ(w->GetVariableMenuIntTypeNum(1), 15);
    EXPECT_TRUE(user.messages.empty());

    // Number to text asks first: Cancel leaves the column a number and tells nobody.
    ScriptPopUpMenu(2001, 6);
    ScriptStandardAlert(2);   // Cancel
    w->HandleVariablePopupMenus(number, onNumber);
    EXPECT_EQ(GetControl32BitValue(number), 1);
    EXPECT_EQ(w->GetVariableMenuIntTypeNum(0), kMenuNumber);
    EXPECT_TRUE(user.messages.empty());

    // Number to text converts after the question and tells the users once.
    ScriptPopUpMenu(2001, 6);
    ScriptStandardAlert(1);   // Proceed
    w->HandleVariablePopupMenus(number, onNumber);
    EXPECT_EQ(GetControl32BitValue(number), 6);
    EXPECT_EQ(w->GetVariableMenuIntTypeNum(0), 15);
    EXPECT_EQ(std::count(user.messages.begin(), user.messages.end(), 10), 1);
}

// A type chosen in the pop-up of an empty column makes its variable: the column gets a
// name in its header and the type chosen, Date as much as Number.
TEST_F(HeaderControlsTest, ATypeChosenOverAnEmptyColumnMakesANamedVariableOfThatType)
{
    PopupWindow* w = OpenPopups({{"n", 1}}, 3);
    ASSERT_EQ(w->EnshureCorrectNumberOfControls(3, 0), 1);
    BXVirtualDataBase* view = w->GetVirtualDataBase();
    const std::pair<int, int> chosen[] = {{3, 12}, {1, 1}};   // pop-up item, menu type: Date, Number
    for (long column = 1; column <= 2; ++column) {
        const auto [item, type] = chosen[column - 1];
        ControlRef empty = w->variablePopups[column];
        Rect r;
        GetControlBounds(empty, &r);
        ScriptPopUpMenu(2001, item);
        w->HandleVariablePopupMenus(empty, Point{static_cast<int16_t>(r.top + 5), static_cast<int16_t>(r.left + 5)});
        ASSERT_EQ(view->GetTheNumberOfVariables(), column + 1) << item;
        const char* name = view->GetPointerToVariableName(column);
        EXPECT_STRNE(name ? name : "", "") << item;
        EXPECT_EQ(w->GetVariableMenuIntTypeNum(column), type) << item;
        EXPECT_EQ(GetControl32BitValue(empty), item);
    }
}

// A number column made a date column through its pop-up takes the window's date settings,
// as every other type change does: the settings were put on the column and then wiped (the
// plain date form 0, which the export writes as the long form, and no extended format),
// and no later choice of a date format could take any more.
TEST_F(HeaderControlsTest, DateChosenInThePopupTakesTheWindowsDateSettings)
{
    const struct {
        int style, selector;
        const char* custom;
    } settings[] = {{1, 255, "yyyy-mm-dd"}, {0, 1, ""}};
    for (const auto& c : settings) {
        SCOPED_TRACE(c.style);
        PopupWindow* w = OpenPopups({{"n", 1}}, 3);
        ASSERT_EQ(w->EnshureCorrectNumberOfControls(1, 0), 1);
        w->displayFormats.dateStyle = c.style;
        w->displayFormats.dateSelector = c.selector;
        std::snprintf(w->displayFormats.customDateFormat, sizeof w->displayFormats.customDateFormat, "%s", c.custom);
        ControlRef number = w->variablePopups[0];
        Rect r;
        GetControlBounds(number, &r);
        AllowHeadlessAnswers();   // a question before the conversion takes its default
        ScriptPopUpMenu(2001, 3);
        w->HandleVariablePopupMenus(number, Point{static_cast<int16_t>(r.top + 5), static_cast<int16_t>(r.left + 5)});
        ASSERT_EQ(w->GetVariableMenuIntTypeNum(0), kMenuDate);
        VariableDescription* description = w->GetVirtualDataBase()->GetVariableDescriptionForTableWindow(0L);
        ASSERT_NE(description, nullptr);
        int selector = -1;
        EXPECT_EQ(description->IsDateNewDateTimeFormat(&selector), c.style);
        EXPECT_EQ(selector, c.selector);
        const char* custom = description->GetPointerToExtendedDateCustomFormatString();
        EXPECT_STREQ(custom ? custom : "", c.custom);
        CloseWithItsUser(popups);
        popups = nullptr;
    }
}

// Date chosen on a text column in the pop-up's own menu (the toolkit reports the choice as
// a hit on the control) asks the conversion question first, as a tracked choice does.
TEST_F(HeaderControlsTest, DateChosenInTheWidgetsOwnMenuAsksBeforeConvertingText)
{
    PopupWindow* w = OpenPopups({{"n", 1}, {"t", 15}}, 3);
    ASSERT_EQ(w->EnshureCorrectNumberOfControls(2, 0), 1);
    ControlRef text = w->variablePopups[1];
    PlatformClickControl(text, 3);
    ASSERT_NE(w->textToDateDialog, nullptr) << "the question opens";
    EXPECT_EQ(GetControl32BitValue(text), 6);
    EXPECT_EQ(w->GetVariableMenuIntTypeNum(1), 15) << "still a text column while the question is open";
    static_cast<BaseDialog*>(w->textToDateDialog)->HandleItemHit(2);
    TheApplicationCommands()->RespondToCloseDownMovableModalWindow();
    EXPECT_EQ(w->textToDateDialog, nullptr);
    EXPECT_EQ(w->GetVariableMenuIntTypeNum(1), 15);
    EXPECT_EQ(GetControl32BitValue(text), 6);
    EXPECT_TRUE(user.messages.empty());
}

// A local point of the window on the screen.
Point OnTheScreen(PopupWindow* w, Point local)
{
    GrafPtr saved = nullptr;
    GetPort(&saved);
    SetPort(w->windowPort);
    LocalToGlobal(&local);
    SetPort(saved);
    return local;
}

// A mouse move at a local point of the window, as the application hands it on.
void MoveTo(PopupWindow* w, Point local)
{
    const Point global = OnTheScreen(w, local);
    SetCurrentMouseState(global, false);
    EventRecord event = {};
    event.what = osEvt;
    event.where = global;
    w->MouseMoved(event);
}

TEST_F(HeaderControlsTest, TheCursorFollowsWhatLiesUnderTheMouse)
{
    PopupWindow* w = OpenPopups({{"a", 1}, {"b", 1}, {"c", 1}, {"t", 15}}, 5);
    w->windowIsActive = 1;
    w->columnWidths[0] = static_cast<uint16_t>(w->minimumColumnWidth);
    w->columnWidths[1] = 120;
    w->maximumColumnWidth = 300;   // so that the widest column ends inside the window
    w->columnWidths[2] = static_cast<uint16_t>(w->maximumColumnWidth);
    w->CalculateSpreadsheetSize();
    const int x = w->placardColumnWidth + w->objectNameColumnWidth;
    const int16_t borderRow = static_cast<int16_t>(w->controlRowHeight + 30);
    auto borderAfter = [&](int column) {
        int edge = x - 1;
        for (int j = 0; j <= column; ++j) edge += w->columnWidths[j];
        return Point{borderRow, static_cast<int16_t>(edge)};
    };
    struct Case {
        const char* what;
        Point where;
        ThemeCursor cursor;
    } cases[] = {
        {"a border at the minimum width", borderAfter(0), kThemeResizeRightCursor},
        {"a border of a wider column", borderAfter(1), kThemeResizeLeftRightCursor},
        {"a border at the maximum width", borderAfter(2), kThemeResizeLeftCursor},
        {"a column button", Point{40, static_cast<int16_t>(x + 30)}, kThemePointingHandCursor},
        {"a row button", Point{static_cast<int16_t>(w->controlRowHeight + 60), static_cast<int16_t>(w->placardColumnWidth - 30)},
         kThemePointingHandCursor},
        {"a cell whose text fits", w->CellPoint(2, 1), kThemeArrowCursor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetThemeCursor(kThemeWatchCursor);
        if (c.cursor == kThemeArrowCursor) MoveTo(w, borderAfter(1));   // the cursor was set, and is put back
        MoveTo(w, c.where);
        EXPECT_EQ(GetCursorState().theme, c.cursor);
    }

    // Over the in-cell editor's field, in its window laid over the cell: the I-beam.
    longRect at = {2, 2, 1, 1};
    Rect cell;
    w->GetCellRectFromlongRectTopLeftCellCoordinates(&at, &cell);
    ASSERT_EQ(w->CreateNewEditControlForTableWindow(&cell, 1, 0), 1);
    MoveTo(w, w->CellPoint(2, 1));
    EXPECT_EQ(GetCursorState().theme, kThemeIBeamCursor);
    w->DisposeEditControlOrPseudo();

    // The palette floating over the window keeps the arrow, even over a border.
    w->DoToggleWorksheetVariableManagerPalette(0);
    BaseWindow* palette = nullptr;
    for (WindowRef r = FrontWindow(); r && !palette; r = GetNextWindow(r)) {
        BaseWindow* object = nullptr;
        if (TheApplicationMenus()->GetObjectFromWindow(r, &object))
            if (auto* found = dynamic_cast<VariableListPaletteForWorksheet*>(object))
                if (found->GetParentWindow() == w) palette = found;
    }
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(IsWindowVisible(palette->GetWindowPtr()));
    Rect frame;
    GetWindowBounds(palette->GetWindowPtr(), kWindowStructureRgn, &frame);
    SetThemeCursor(kThemeWatchCursor);
    EventRecord event = {};
    event.what = osEvt;
    event.where = OnTheScreen(w, borderAfter(1));
    SetCurrentMouseState(Point{static_cast<int16_t>(frame.top + 20), static_cast<int16_t>(frame.left + 20)}, false);
    w->MouseMoved(event);
    EXPECT_EQ(GetCursorState().theme, kThemeArrowCursor);
    w->DoToggleWorksheetVariableManagerPalette(0);
}

TEST_F(HeaderControlsTest, ACutOffTextShowsWholeAfterARestAndHidesAfterAMove)
{
    UseFakeClock(1000);
    PopupWindow* w = OpenPopups({{"t", 15}}, 3);
    w->windowIsActive = 1;
    char longText[] = "a text far too long to be read in a column of the smallest width";
    w->GetVirtualDataBase()->SetTextValue(1L, 0L, longText);
    // Away from the screen's corner, so that a tag placed by the cell's own coordinates
    // would stand a window's offset away from it.
    MoveWindow(w->GetWindowPtr(), 400, 300, false);
    PumpPlatformEvents();
    const Point over = w->CellPoint(2, 1);

    MoveTo(w, over);
    EXPECT_EQ(GetCursorState().theme, kThemeArrowCursor);
    EXPECT_EQ(w->hiddenTextPending, 1);
    EXPECT_EQ(w->hiddenTextShown, 0);
    // Shown by the idle work once the mouse rested there for more than 20 ticks.
    w->Idle();
    EXPECT_EQ(w->hiddenTextShown, 0) << "not yet";
    AdvanceFakeTicks(21);
    w->Idle();
    EXPECT_EQ(w->hiddenTextShown, 1);
    EXPECT_EQ(w->hiddenTextPending, 0);
    // At the cell on the screen: the tag lies within a row or two of the resting mouse.
    const Point mouse = OnTheScreen(w, over);
    ASSERT_GE(mouse.h, 400);
    Rect tag;
    ASSERT_TRUE(GetDisplayedHelpTag(&tag, nullptr));
    EXPECT_LE(std::abs((tag.top + tag.bottom) / 2 - mouse.v), 40) << tag.top << " " << mouse.v;
    EXPECT_LE(tag.left, mouse.h + 40);
    EXPECT_GE(tag.right, mouse.h - 40);

    // A small move keeps it, one of 9 pixels from there hides it.
    MoveTo(w, Point{over.v, static_cast<int16_t>(over.h - 1)});
    EXPECT_EQ(w->hiddenTextShown, 1);
    MoveTo(w, Point{over.v, static_cast<int16_t>(over.h + 8)});
    EXPECT_EQ(w->hiddenTextShown, 0);
    EXPECT_EQ(w->hiddenTextPending, 0);
    UseRealClock();
}

// Once the picker the window opens is up, the user clicks the cell at `cell` (local
// coordinates of the picker) there.
struct PickerClick {
    Point cell;
    static void Fire(EventLoopTimerRef, void* data)
    {
        if (WindowRef front = FrontWindow()) {
            const Point cell = static_cast<PickerClick*>(data)->cell;
            ScriptPointerPath(front, {cell, cell}, 0, 1);
        }
    }
};

// The header band shows what the running program's does: its information, font and
// colour icons, and the window's colour and marker in their swatch buttons.
TEST_F(HeaderControlsTest, TheHeaderShowsItsIconsAndSwatches)
{
    PopupWindow* w = OpenPopups({{"a", 1}}, 3);
    for (ControlRef icon : {w->infoIcon, w->fontIcon, w->colorIcon}) {
        ASSERT_NE(icon, nullptr);
        ControlButtonContentInfo shown{};
        ASSERT_EQ(GetControlData(icon, kControlEntireControl, kControlIconContentTag, sizeof shown, &shown, nullptr),
                  noErr);
        EXPECT_EQ(shown.contentType, kControlContentIconRef);
        EXPECT_NE(shown.u.iconRef, nullptr);
    }
    for (ControlRef swatch : {w->colorSelector, w->markerSelector}) {
        ControlButtonContentInfo shown{};
        ASSERT_EQ(GetBevelButtonContentInfo(swatch, &shown), noErr);
        ASSERT_EQ(shown.contentType, kControlContentPictHandle);
        EXPECT_GT(InkOfPicture(shown.u.picture), 10);
    }
}

TEST_F(HeaderControlsTest, ThePickersOfTheHeaderTakeTheChosenValue)
{
    PopupWindow* w = OpenPopups({{"a", 1}}, 3);
    w->windowIsActive = 1;
    auto middleOf = [](ControlRef control) {
        Rect r;
        GetControlBounds(control, &r);
        return Point{static_cast<int16_t>((r.top + r.bottom) / 2), static_cast<int16_t>((r.left + r.right) / 2)};
    };
    // Runs the window's handler while a click on the picker's cell is on its way.
    auto pick = [&](Point cell, auto handler) {
        PickerClick click{cell};
        EventLoopTimerRef timer = nullptr;
        InstallEventLoopTimer(GetMainEventLoop(), 0.05, 0, &PickerClick::Fire, &click, &timer);
        const int result = handler();
        RemoveEventLoopTimer(timer);
        return result;
    };
    auto colourCell = [](int r, int c) { return Point{static_cast<int16_t>(8 + 16 * r + 7), static_cast<int16_t>(8 + 16 * c + 7)}; };
    auto markerCell = [](int r, int c) { return Point{static_cast<int16_t>(8 + 19 * r + 8), static_cast<int16_t>(8 + 19 * c + 8)}; };

    // The window colour: the chosen entry, and the users are told to redraw.
    EventRecord event = {};
    Point on = middleOf(w->colorSelector);
    user.messages.clear();
    EXPECT_EQ(pick(colourCell(2, 3), [&] { return w->HandleClickedInColorPalette(on, w->colorSelector, event); }), 1);
    EXPECT_EQ(w->colourNumber, 2 * 16 + 3);
    EXPECT_EQ(user.messages, (std::vector<int>{kSourceDisplayAttributesChanged}));

    // With Option held the selector opens no picker: the click engine opens the editor.
    event.modifiers = optionKey;
    EXPECT_EQ(w->HandleClickedInColorPalette(on, w->colorSelector, event), 0);
    EXPECT_EQ(w->colourNumber, 2 * 16 + 3);
    event.modifiers = 0;

    // The marker (the picker draws the application's symbols), and the colour of the
    // selected cells' text.
    ASSERT_EQ(TheApplicationUserData()->SetupTheSymbols(), 1);
    on = middleOf(w->markerSelector);
    user.messages.clear();
    pick(markerCell(2, 5), [&] {
        w->HandleClickedInMarkerPalette(on, w->markerSelector, event);
        return 1;
    });
    EXPECT_EQ(w->markerNumber, 2 * 16 + 5);
    EXPECT_EQ(user.messages, (std::vector<int>{kSourceDisplayAttributesChanged}));
    on = middleOf(w->colorIcon);
    EXPECT_EQ(pick(colourCell(4, 1), [&] { return w->HandleClickedInColorPaletteForFontColor(on, w->colorIcon, event); }), 1);
    EXPECT_EQ(w->textColourNumber, 4 * 16 + 1);

    // A click outside the selector is not taken.
    EXPECT_EQ(w->HandleClickedInColorPalette(Point{300, 600}, w->colorSelector, event), 0);
}

} // namespace
