// The 3-D axis dialog on a real window: the four forms and the axes they edit, the install
// of a record (a size the menu lacks, the edge and style codings, the surface's mesh width),
// the range texts and their refusal at commit, OK and Apply, the clipping warning, the scale
// request, Cancel with typed titles, and the layout of every pane of the four resources.
#include "dialogs/axes/ThreeDAxisDialog.h"

#include "dialogs/common/tests/PaneLayout.h"
#include "dialogs/common/tests/DialogTest.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// A parent that answers the data extents the scale request reads.
class ExtentsWindow : public RecordingWindow {
public:
    double extents[6] = {0, 1, 0, 1, 0, 1};   // X, Y, Z minimum and maximum
    void GetActualMinMaxValuesForThreeDSpinWall(double* a, double* b, double* c, double* d, double* e,
                                                double* f) override
    {
        // Gathering the six pointers in the order X, Y, Z, minimum before maximum, lets one loop
        // match them to extents by index and skip a null one instead of writing through it.
        double* out[6] = {a, b, c, d, e, f};
        for (int k = 0; k < 6; ++k)
            if (out[k]) *out[k] = extents[k];
    }
};

// Holds one property record filled by the application's own initialiser. The tests alter that
// record first and then install it, so each expectation can be read against known starting values.
// The test framework builds a new fixture for each test, so a change to the record never reaches
// the next test.
class ThreeDAxisDialogTest : public ClockedDialogTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the next line already calls through app.
        ClockedDialogTest::SetUp();
        app->InitializeThreeDAxisProperty(&record);
    }
    // Joins the title and message of the latest alert, so a test can search for its wording
    // without knowing which of the two holds it. With no alert yet it returns an empty text,
    // because back() on an empty transcript is undefined.
    std::string LastAlert()
    {
        if (ModalTranscript().empty()) return "";
        return ModalTranscript().back().title + " " + ModalTranscript().back().message;
    }
    ThreeDAxisProperty record{};
    char title[48] = "Chart Instance: Set Plot Axes Parameters";
};

} // namespace

// The constructor arguments pick the form: a title alone gives the main one, two further numbers
// the column form, three the surface form, and a null parent with a mode the defaults page. Axis
// flags are passed in the order X, Y, Z.
TEST_F(ThreeDAxisDialogTest, EachFormEditsItsAxesAndTheEnablingCallsChooseThem)
{
    RecordingWindow parent;
    // X and Z get different minimums, so the text in item 55 tells which axis is being shown.
    record.xMinimum = -3;
    record.zMinimum = 7;
    record.zMaximum = 9;

    // The column form shows and edits Z whatever the axis pop-up says, and has no second one.
    ThreeDAxisDialog column(&parent, title, 0, 0);
    ASSERT_EQ(column.GetKind(), ThreeDAxisDialog::kColumnDialog);
    column.InstallAxisProperty(&record);
    column.EnableAxisNumericFieldsFields(0, 0, 1);
    EXPECT_EQ(Text(column, 55), "7");
    EXPECT_FALSE(IsControlVisible(UDialogUtils::GetItemControlHandle(column.GetfDialogPtr(), 96)));
    // Entry 1 is X. The 8 typed next must still land in zMinimum while xMinimum stays at -3, which
    // shows that this form ignores the pop-up.
    Choose(column, 92, 1);
    Type(column, 55, "8");
    EXPECT_EQ(column.GetWorkingRecord().zMinimum, 8);
    EXPECT_EQ(column.GetWorkingRecord().xMinimum, -3);
    // The edited flags are indexed 0 for X, 1 for Y and 2 for Z. The same index is used for title,
    // axis and numberFormat.
    EXPECT_EQ(column.GetWorkingRecord().edited[2], 1);

    // The main form offers only the axes switched on and shows the first of them.
    ThreeDAxisDialog main(&parent, title);
    main.InstallAxisProperty(&record);
    EXPECT_EQ(Text(main, 55), "-3") << "X shown after install";
    // X was on show and is now switched off, so the dialog has to move to the first axis still on,
    // here Z, and reload the range fields from it.
    main.EnableAxisNumericFieldsFields(0, 0, 1);
    EXPECT_EQ(main.GetCurrentAxis(), ThreeDAxisDialog::kZAxis);
    EXPECT_EQ(Text(main, 55), "7");
    MenuRef axes = GetControlPopupMenuHandle(UDialogUtils::GetItemControlHandle(main.GetfDialogPtr(), 92));
    ASSERT_NE(axes, nullptr);
    // Menu entries count from 1, so entry 3 is the axis with index 2.
    EXPECT_FALSE(IsMenuItemEnabled(axes, 1));
    EXPECT_FALSE(IsMenuItemEnabled(axes, 2));
    EXPECT_TRUE(IsMenuItemEnabled(axes, 3));
    EXPECT_TRUE(Active(main, 92));
    // With no axis left to choose, the whole pop-up goes inactive rather than only its entries.
    main.EnableAxisNumericFieldsFields(0, 0, 0);
    EXPECT_FALSE(Active(main, 92));
    main.EnableAxisNumericFieldsFields(1, 1, 1);
    // Item 96 is the second axis pop-up. Choosing Y there must carry over to item 92 and to the
    // current axis, or the two would name different axes.
    Choose(main, 96, 2);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(main.GetfDialogPtr(), 92), 2) << "the two pop-ups agree";
    EXPECT_EQ(main.GetCurrentAxis(), ThreeDAxisDialog::kYAxis);
    main.EnableAxisLabelFields(0, 1, 0);
    EXPECT_FALSE(Active(main, 25));
    EXPECT_TRUE(Active(main, 26));
    // The first flag governs the linear or logarithmic pop-up, item 69, and the second the
    // direction pop-up, item 66.
    main.EnableAxiLinLogScaleAndAxisDirection(0, 1);
    EXPECT_FALSE(Active(main, 69));
    EXPECT_TRUE(Active(main, 66));

    // The surface form draws a mesh of width 0 at 1.
    record.meshLineWidth = 0;
    ThreeDAxisDialog surface(&parent, title, 0, 0, 0);
    ASSERT_EQ(surface.GetKind(), ThreeDAxisDialog::kSurfaceDialog);
    surface.InstallAxisProperty(&record);
    EXPECT_EQ(EntryText(surface, 108), "1");
    // The 0 is raised to 1 in the working record itself, not only in the pop-up, so what is shown
    // and what would be handed back agree.
    EXPECT_EQ(surface.GetWorkingRecord().meshLineWidth, 1);
    Choose(surface, 108, 4);
    EXPECT_EQ(surface.GetWorkingRecord().meshLineWidth, 4);

    // The defaults page: its range fields keep the resource's texts; the retain box by mode.
    char pageTitle[] = "Application Defaults: Set Data-Independent Parameters for 3-D Plot Axes";
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        ThreeDAxisDialog page(nullptr, pageTitle, mode);
        ASSERT_TRUE(page.WasWindowCreationSuccessful());
        EXPECT_EQ(page.GetKind(), ThreeDAxisDialog::kDefaultsDialog);
        page.InstallAxisProperty(&record);
        // The installed record has an X minimum of -3 and a Z minimum of 7, yet the field reads 0:
        // installing a record does not fill the range fields on this page.
        EXPECT_EQ(Text(page, 55), "0");
        EXPECT_EQ(Text(page, 59), "1");
        EXPECT_EQ(Text(page, 72), "0.1");
        if (mode == 1) {
            // An item that a form does not offer is recognised by its place: its rectangle lies
            // left of the window's edge.
            EXPECT_LT(ItemRect(page, 107).left, 0) << "no retain box";
            continue;
        }
        // The box starts switched on, and one hit turns it off.
        EXPECT_EQ(page.ShouldWeRetainOverides(), 1);
        page.HandleItemHit(107);
        EXPECT_EQ(page.ShouldWeRetainOverides(), 0);
        // Without a parent an item other than OK and Cancel only edits the copy; Cancel
        // reaches the application's close-down.
        const size_t waiting = app->GetNumberOfWindowsWaitingForCloseDown();
        Choose(page, 23, 3);
        EXPECT_EQ(page.GetWorkingRecord().axisLineWidth, 3);
        EXPECT_EQ(app->GetNumberOfWindowsWaitingForCloseDown(), waiting);
        page.HandleItemHit(2);
        // Cancel puts the installed width back over the 3 chosen above, and it does so on the
        // page's own copy, which can still be read after the close-down request.
        EXPECT_EQ(page.GetWorkingRecord().axisLineWidth, record.axisLineWidth);
        EXPECT_EQ(app->GetNumberOfWindowsWaitingForCloseDown(), waiting + 1);
    }
}

// Entry numbers and stored codes differ for several of these pop-ups, so the test goes both ways:
// from the record to the entry shown, and from a chosen entry back to the code written.
TEST_F(ThreeDAxisDialogTest, InstallShowsEveryControlAndTheItemsWriteTheirCodes)
{
    RecordingWindow parent;
    record.titleSize = 13;   // not among the size entries
    record.titleStyle = 1;   // italic: entry 3
    record.labelStyle = 7;   // bold underline: entry 6
    record.axisLineWidth = 12;
    std::strcpy(record.title[1], "Depth");
    record.yMaximum = 4;
    ThreeDAxisDialog d(&parent, title, 0, 0, 0);
    d.InstallAxisProperty(&record);
    EXPECT_EQ(EntryText(d, 7), "13") << "a size the menu lacks is added and shown";
    EXPECT_EQ(Text(d, 26), "Depth") << "install goes on past it";
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 8), 3);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 12), 6);
    EXPECT_EQ(EntryText(d, 23), "12");
    // A bare hit leaves the pop-up on its present entry, which amounts to picking the added 12
    // again. The value must survive although the entry was not in the menu at first.
    d.HandleItemHit(23);
    EXPECT_EQ(d.GetWorkingRecord().axisLineWidth, 12) << "the added width picked again is kept";
    d.HandleItemHit(7);
    EXPECT_EQ(d.GetWorkingRecord().titleSize, 13);

    // The Z annotation edges, both ways.
    struct Edges {
        uint8_t first, second;
        int entry;
    } edges[] = {{1, 1, 3}, {1, 0, 1}, {0, 1, 2}, {0, 0, 4}};
    for (const Edges& e : edges) {
        SCOPED_TRACE(e.entry);
        record.zAnnotationAtFirstEdge = e.first;
        record.zAnnotationAtSecondEdge = e.second;
        d.InstallAxisProperty(&record);
        EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 31), e.entry);
        // A different entry is chosen first, so that the second choice has flags to change. For
        // entry 4 the detour through 3 sets both flags and 4 must clear them; for the others the
        // detour through 4 clears both and the entry must set its own again.
        Choose(d, 31, e.entry == 4 ? 3 : 4);
        Choose(d, 31, e.entry);
        EXPECT_EQ(d.GetWorkingRecord().zAnnotationAtFirstEdge, e.first);
        EXPECT_EQ(d.GetWorkingRecord().zAnnotationAtSecondEdge, e.second);
    }

    // Styles, shown flags, the number format and the label flags of the axis shown (Y).
    Choose(d, 92, 2);
    // Here the entry and the style code are both 2, unlike italic above, where code 1 is shown by
    // entry 3.
    Choose(d, 8, 2);
    EXPECT_EQ(d.GetWorkingRecord().titleStyle, 2);
    Choose(d, 13, 2);
    EXPECT_EQ(d.GetWorkingRecord().showLabels, 0);
    d.InstallAxisProperty(&record);
    Choose(d, 92, 2);
    Choose(d, 39, 2);
    EXPECT_EQ(d.GetWorkingRecord().numberFormat[1].formatFlags & 1, 1);
    EXPECT_TRUE(Active(d, 40));
    EXPECT_EQ(d.GetWorkingRecord().edited[1], 1) << "the format marks the axis edited";
    // Installing again clears the edited flag that the number format has just set. Without this
    // the check for 0 after item 42 would fail.
    d.InstallAxisProperty(&record);
    Choose(d, 92, 2);
    d.HandleItemHit(42);
    EXPECT_EQ(d.GetWorkingRecord().axis[1].labelFlags[0], 2);
    EXPECT_EQ(d.GetWorkingRecord().edited[1], 0) << "the second style does not mark the axis";
    // Items 41 and 42 share labelFlags[0], which holds 1 for the first and 2 for the second.
    // Picking one must therefore clear the other, as the value of item 42 shows.
    d.HandleItemHit(41);
    EXPECT_EQ(d.GetWorkingRecord().axis[1].labelFlags[0], 1);
    EXPECT_EQ(Value(d, 42), 0);
    EXPECT_EQ(d.GetWorkingRecord().edited[1], 1) << "the first style does";
    // Item 44 is a plain switch, so the expected value is the opposite of whatever the installed
    // record holds.
    d.HandleItemHit(44);
    EXPECT_EQ(d.GetWorkingRecord().axis[1].labelFlags[1], record.axis[1].labelFlags[1] ? 0 : 1);
    Choose(d, 66, 2);
    EXPECT_EQ(d.GetWorkingRecord().axis[1].labelFlags[6], 2);
    // A prefix longer than its field is cut to it.
    const std::string longPrefix(300, 'p');
    Type(d, 46, longPrefix.c_str());
    EXPECT_EQ(std::strlen(d.GetWorkingRecord().axis[1].prefix), 255u);
    EXPECT_EQ(d.GetWorkingRecord().axis[0].prefix, std::string(record.axis[0].prefix)) << "X is untouched";
}

// Each typed text changes the working record at once, but a text that cannot be read is reported
// only when OK or Apply is pressed. The first half checks the numbers row by row, the second the
// alerts.
TEST_F(ThreeDAxisDialogTest, RangeTextsApplyAsTypedAndUnreadableOnesAreNamedAtCommit)
{
    RecordingWindow parent;
    ThreeDAxisDialog d(&parent, title);
    struct Case {
        short item;
        const char* text;
        const char* stopText;   // item 61 beforehand
        // The X range expected afterwards, all five values, so a row also proves that its text
        // left the others alone. A pair such as "5;7" gives minimum 5 and start 7. In "5;3" the
        // start lies below the minimum, so it is dropped and the start keeps the record's 0.
        // "10;8" likewise gives maximum 10 and stop 8.
        double minimum, start, maximum, stop, step;
    } cases[] = {
        {55, "5;7", "1", 5, 7, 1, 1, 0.1},
        {55, "5;3", "1", 5, 0, 1, 1, 0.1},
        {55, "5", "1", 5, 0, 1, 1, 0.1},
        {59, "10;8", "1", 0, 0, 10, 8, 0.1},
        {59, "10", "", 0, 0, 10, 10, 0.1},
        {59, "10", "0.5", 0, 0, 10, 1, 0.1},
        {60, "0.2", "1", 0, 0.2, 1, 1, 0.1},
        {61, "0.9", "1", 0, 0, 1, 0.9, 0.1},
        {72, "0.25", "1", 0, 0, 1, 1, 0.25},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.item) + " " + k.text);
        // A new install discards the previous row's edits, so every row starts from 0 to 1 with a
        // step of 0.1.
        d.InstallAxisProperty(&record);
        // The text is set without a hit, so the dialog does not take it in as typing. What counts
        // for a new maximum of 10 is whether this field is empty: if it is, the stop follows to
        // 10; if it reads 0.5, the stop stays at the record's 1.
        UDialogUtils::SetItemTextWithCString(d.GetfDialogPtr(), 61, k.stopText);
        Type(d, k.item, k.text);
        const ThreeDAxisProperty& w = d.GetWorkingRecord();
        EXPECT_EQ(w.xMinimum, k.minimum);
        EXPECT_EQ(w.xStart, k.start);
        EXPECT_EQ(w.xMaximum, k.maximum);
        EXPECT_EQ(w.xStop, k.stop);
        EXPECT_EQ(w.xStep, k.step);
        EXPECT_EQ(w.edited[0], 1);
        EXPECT_EQ(w.yMinimum, 0) << "other axes untouched";
    }

    // Letters change nothing and say nothing while typed; OK names the field and stays.
    d.InstallAxisProperty(&record);
    Type(d, 55, "2");
    // The readable 2 goes in first, so the value expected next is the last good one and not the
    // record's 0.
    Type(d, 55, "2x");
    EXPECT_EQ(d.GetWorkingRecord().xMinimum, 2);
    EXPECT_TRUE(ModalTranscript().empty()) << "no alert at each key";
    // Typing itself notifies the parent. The list is cleared after it, so an empty list below can
    // only mean that OK was not passed on.
    parent.calls.clear();
    // The answer has to be queued before the hit that raises the alert. The check for no pending
    // answers at the end then proves that each alert prepared for did appear.
    ScriptStandardAlert(1);
    d.HandleItemHit(1);
    EXPECT_NE(LastAlert().find("The minimum cannot be read."), std::string::npos) << LastAlert();
    EXPECT_TRUE(parent.calls.empty()) << "OK refused";
    ScriptStandardAlert(1);
    d.HandleItemHit(70);
    EXPECT_EQ(ModalTranscript().size(), 2u);
    EXPECT_TRUE(parent.calls.empty()) << "Apply refused too";
    // A readable text lifts the refusal. The typing sends its own notice, hence two calls in the
    // list: 55 and then 1.
    Type(d, 55, "0");
    d.HandleItemHit(1);
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(55)", "MovableModalDialogWasHit(1)"}));
    // A last tick of words (not an empty one) is named too.
    Type(d, 61, "end");
    EXPECT_EQ(d.GetWorkingRecord().xStop, d.GetWorkingRecord().xMaximum);
    ScriptStandardAlert(1);
    d.HandleItemHit(1);
    EXPECT_NE(LastAlert().find("The last tick cannot be read."), std::string::npos) << LastAlert();
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
}

// Every row goes through both Apply and OK, which must reach the same verdict. A refusal shows as
// an alert and no call to the parent, an acceptance as exactly one call.
TEST_F(ThreeDAxisDialogTest, OKAndApplyRefuseRangesTheChartsCannotDraw)
{
    RecordingWindow parent;
    ThreeDAxisDialog d(&parent, title, 0, 0);   // the column form: no clipping warning
    struct Case {
        const char *minimum, *maximum, *step;
        bool logarithmic;
        const char* alert;   // null: taken
    } cases[] = {
        {"0", "10", "1", false, nullptr},
        {"5", "5", "1", false, "The maximum value must be larger than the minimum value !"},
        {"6", "5", "1", false, "The maximum value must be larger than the minimum value !"},
        {"0", "1e999", "1", false, "The maximum cannot be read."},
        {"0", "10", "0", false, "The step value is too small !"},
        {"0", "10", "-1", false, "The step value is too small !"},
        {"0", "1000", "4", false, "The step value is too small !"},
        {"0", "1000", "5", false, nullptr},
        {"0", "100", "0", true, "Z minimum value is out of range (<= 0.0) for a logarithmic scale !"},
        {"1", "100", "0", true, nullptr},
    };
    // Counts across all rows, because the transcript is never emptied. Each of the seven refused
    // rows adds two alerts, one for each button.
    size_t alerts = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.minimum) + " " + k.maximum + " " + k.step);
        d.InstallAxisProperty(&record);
        Type(d, 55, k.minimum);
        Type(d, 59, k.maximum);
        Type(d, 72, k.step);
        if (k.logarithmic) Choose(d, 69, 2);
        // Apply comes first, so the OK that follows also shows that an earlier refusal does not
        // silence the next one.
        for (short item : {70, 1}) {
            parent.calls.clear();
            if (k.alert) ScriptStandardAlert(1);
            d.HandleItemHit(item);
            if (!k.alert) {
                EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(" + std::to_string(item) + ")"}));
                continue;
            }
            EXPECT_TRUE(parent.calls.empty()) << item << " refused";
            ASSERT_EQ(ModalTranscript().size(), ++alerts);
            EXPECT_NE(LastAlert().find(k.alert), std::string::npos) << LastAlert();
        }
    }
    // A non-finite range held by the record is refused as well once the axis is edited.
    ThreeDAxisProperty stored = record;
    // NaN compares false with every number, so a plain test for a step at or below zero would let
    // it through. The commit check must refuse it all the same.
    stored.zStep = std::nan("");
    // Nothing is typed in this part, so the flag is set by hand. Without it the axis would not be
    // checked at all.
    stored.edited[2] = 1;
    d.InstallAxisProperty(&stored);
    parent.calls.clear();
    ScriptStandardAlert(1);
    d.HandleItemHit(1);
    EXPECT_TRUE(parent.calls.empty());
    EXPECT_NE(LastAlert().find("The step value is too small !"), std::string::npos) << LastAlert();
    // An axis the user never edited is drawn from the data and not checked.
    ThreeDAxisProperty unedited = record;
    // The same 5 to 5 that was refused when typed above now passes, because edited[2] is not set.
    unedited.zMinimum = 5;
    unedited.zMaximum = 5;
    d.InstallAxisProperty(&unedited);
    parent.calls.clear();
    d.HandleItemHit(1);
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(1)"}));
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
}

// The warning appears when the typed range is narrower than the data, here 2 to 8 against 0 to 10.
// Apply shows it and carries on; OK is held back twice and goes through at the third press.
TEST_F(ThreeDAxisDialogTest, TheClippingWarningHoldsTwoOKsAndApplyGoesThrough)
{
    RecordingWindow parent;
    // The data extents are taken from the record here, and the range's maximum is set to match
    // them, so nothing is clipped until the 2 and the 8 are typed.
    record.yDataMinimum = 0;
    record.yDataMaximum = 10;
    record.yMaximum = 10;
    ThreeDAxisDialog d(&parent, title);
    d.InstallAxisProperty(&record);
    Choose(d, 92, 2);
    Type(d, 55, "2");
    Type(d, 59, "8");
    parent.calls.clear();
    ScriptStandardAlert(1);
    d.HandleItemHit(70);
    EXPECT_NE(LastAlert().find("Clipping cannot be applied to the Y-axis of the current 3-D chart."), std::string::npos)
        << LastAlert();
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(70)"})) << "Apply warns and applies";
    // The earlier Apply does not count, so the first OK brings the count to 1. The third press
    // still warns and still raises the count to 3, but it reaches the parent.
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE(press);
        parent.calls.clear();
        ScriptStandardAlert(1);
        d.HandleItemHit(1);
        EXPECT_EQ(d.GetRefusedOKCount(), press);
        EXPECT_EQ(parent.calls.empty(), press < 3);
    }
    // One alert from Apply and three from OK.
    EXPECT_EQ(ModalTranscript().size(), 4u);
    ThreeDAxisProperty out{};
    d.GetAxisProperty(&out);
    EXPECT_EQ(out.yMinimum, 2);
    EXPECT_EQ(out.yMaximum, 8);

    // The column and surface forms never warn.
    for (int form : {1, 2}) {
        std::unique_ptr<ThreeDAxisDialog> other(form == 1 ? new ThreeDAxisDialog(&parent, title, 0, 0)
                                                          : new ThreeDAxisDialog(&parent, title, 0, 0, 0));
        other->InstallAxisProperty(&record);
        // The surface form has to be moved to Y to meet the same clipped data. The column form
        // needs no choice, since it edits Z only.
        if (form == 2) Choose(*other, 92, 2);
        Type(*other, 55, "2");
        Type(*other, 59, "8");
        parent.calls.clear();
        other->HandleItemHit(1);
        EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(1)") << form;
    }
    // The total is still four, so neither of the other forms has added an alert.
    EXPECT_EQ(ModalTranscript().size(), 4u);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
}

// The request reads the data extents from the parent, so this test needs a window that answers
// them. X starts with data from 0, which a logarithm cannot take; Y is later given positive data.
TEST_F(ThreeDAxisDialogTest, TheScaleRequestFollowsTheDataAndCancelGivesTheInstalledRecordBack)
{
    ExtentsWindow parent;
    ThreeDAxisDialog d(&parent, title);
    d.InstallAxisProperty(&record);
    // X data from 0: refused, the pop-up back on linear.
    ScriptStandardAlert(1);
    // Entry 2 asks for a logarithmic scale. After the refusal both the pop-up and the record must
    // be back on linear, or the control would show a scale the axis does not have.
    Choose(d, 69, 2);
    EXPECT_NE(LastAlert().find("Data include value(s) <= 0."), std::string::npos) << LastAlert();
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 69), 1);
    EXPECT_EQ(d.GetWorkingRecord().axis[0].logarithmic, 0);
    Choose(d, 69, 1);
    EXPECT_EQ(ModalTranscript().size(), 1u) << "linear never alerts";
    // Y data from 0.037: the minimum and start become 0.01, power labels on, step and
    // decimals off.
    parent.extents[2] = 0.037;
    Choose(d, 92, 2);
    Choose(d, 69, 2);
    const ThreeDAxisProperty& w = d.GetWorkingRecord();
    EXPECT_EQ(w.axis[1].logarithmic, 1);
    // Compared with a few units of rounding allowed, as a computed power of ten need not equal the
    // literal bit for bit.
    EXPECT_DOUBLE_EQ(w.yMinimum, 0.01);
    EXPECT_DOUBLE_EQ(w.yStart, 0.01);
    EXPECT_EQ(Text(d, 55), "0.01");
    EXPECT_EQ(w.axis[1].labelFlags[4], 1);
    EXPECT_EQ(Value(d, 50), 1);
    for (short item : {72, 37, 38}) EXPECT_FALSE(Active(d, item)) << item;
    // Back to X and Y again: the controls follow the axis shown.
    Choose(d, 92, 1);
    EXPECT_TRUE(Active(d, 72));
    Choose(d, 92, 2);
    EXPECT_FALSE(Active(d, 72));
    EXPECT_EQ(ModalTranscript().size(), 1u);

    // Cancel after typing titles hands back the installed record, titles included.
    Type(d, 25, "New X");
    EXPECT_STREQ(d.GetWorkingRecord().title[0], "New X");
    d.HandleItemHit(2);
    ThreeDAxisProperty out{};
    d.GetAxisProperty(&out);
    // Comparing the whole record byte for byte also covers what the Y scale change altered: the
    // range, the label flags and the edited marks must all be back, not only the title.
    EXPECT_EQ(std::memcmp(&out, &record, sizeof out), 0);
    EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(2)");
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
}

// For each form, every pane on offer is opened, and the window's height and the placing of the
// items are checked. The lists below hold the items that belong to each pane.
TEST_F(ThreeDAxisDialogTest, EveryPaneOfEachResourceFitsItsHeight)
{
    RecordingWindow parent;
    const std::vector<int16_t> lines = {19, 22, 23, 21, 20, 97, 98, 99};
    const std::vector<int16_t> numbers = {34, 86, 35, 39, 36, 37, 38, 40, 41, 42, 43,
                                          49, 50, 44, 45, 47, 46, 48, 94, 95, 96};
    const std::vector<int16_t> text = {3, 4, 5, 6, 7, 8, 17, 9, 16, 15, 14, 10, 11, 12, 18, 13, 31, 100, 101, 102, 103};
    const std::vector<int16_t> range = {33, 57, 55, 63, 60, 56, 59, 62, 61, 58, 72, 92, 93, 104};
    // Takes the first list by value, so the shared lists stay unchanged for the other forms.
    auto join = [](std::vector<int16_t> a, const std::vector<int16_t>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The item must be in the list, since erasing at the end iterator is undefined. Both uses meet
    // this: 96 and 50 are in numbers.
    auto without = [](std::vector<int16_t> a, int16_t item) {
        a.erase(std::find(a.begin(), a.end(), item));
        return a;
    };
    const std::vector<int16_t> titles = {24, 28, 25, 29, 26, 30, 27, 105, 106};
    char pageTitle[] = "Document Settings: Set Data-Independent Parameters for 3-D Plot Axes";
    struct Case {
        const char* name;
        // A factory rather than a finished dialog, so that each window is made only when its turn
        // in the loop comes.
        std::function<ThreeDAxisDialog*()> make;
        // buttons[i] opens panes[i], so the two lists run in step. The fixed items stay visible
        // whichever pane is open and are checked together with each pane's own.
        std::vector<int16_t> buttons, fixed;
        std::vector<std::vector<int16_t>> panes;   // empty: not offered
        // Height added to that of the first pane, again in step with panes. The value for a pane
        // that is not offered is never read.
        std::vector<int> heights;
    } cases[] = {
        {"1605", [&] { return new ThreeDAxisDialog(&parent, title); }, {73, 75, 77, 79}, {73, 75, 77, 79, 90, 1, 2, 70},
         {lines, numbers, join(text, {105}), join(range, {67, 69, 68, 66})}, {0, 136, 100, 156}},
        {"1612", [&] { return new ThreeDAxisDialog(&parent, title, 0, 0); }, {73, 75, 77, 79},
         {73, 75, 77, 79, 90, 1, 2, 70}, {lines, without(numbers, 96), join(text, titles), range}, {0, 139, 174, 130}},
        {"1613", [&] { return new ThreeDAxisDialog(&parent, title, 0, 0, 0); }, {73, 75, 77, 79},
         {73, 75, 77, 79, 90, 1, 2, 70}, {join(lines, {107, 108, 32, 64}), without(numbers, 50), join(text, titles), range},
         {0, 60, 140, 104}},
        {"1618", [&] { return new ThreeDAxisDialog(nullptr, pageTitle, 2); }, {73, 75, 77, 79}, {73, 77, 90, 1, 2, 107},
         {lines, {}, join(text, titles), {}}, {0, 139, 174, 130}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<ThreeDAxisDialog> d(k.make());
        ShowWindow(d->GetWindowPtr());
        // Measured before any button is hit, while the window still has its opening height; the
        // first pane's added height of 0 refers to this.
        const int base = Height(*d);
        SaveWindowsAsSeenToPNG({d->GetWindowPtr()},
                               ReviewPicturePath(("three-d-axis-dialog-" + std::string(k.name) + ".png").c_str()).c_str());
        // Runs from the last pane down to the first, so even the first one is reached by a real
        // change from another pane and must bring the window back to its opening height. Testing
        // before the decrement keeps the unsigned index from wrapping past 0.
        for (size_t pane = k.panes.size(); pane-- > 0;) {
            if (k.panes[pane].empty()) {
                EXPECT_FALSE(IsControlVisible(UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), k.buttons[pane])))
                    << "pane " << pane << " is not offered";
                continue;
            }
            d->HandleItemHit(k.buttons[pane]);
            // The change of pane is animated, so the height is final only after the animation has
            // run.
            RunTheAnimation();
            EXPECT_EQ(d->GetCurrentPane(), static_cast<int>(pane));
            EXPECT_EQ(Height(*d), base + k.heights[pane]) << "pane " << pane;
            std::vector<int16_t> shown = k.panes[pane];
            shown.insert(shown.end(), k.fixed.begin(), k.fixed.end());
            ExpectItemsInsideAndApart(*d, shown, "pane " + std::to_string(pane), false);
            if (std::string(k.name) == "1605")
                SaveWindowsAsSeenToPNG({d->GetWindowPtr()},
                                       ReviewPicturePath(("three-d-axis-dialog-1605-pane-" + std::to_string(pane) + ".png")
                                                             .c_str())
                                           .c_str());
        }
    }
}

// Each width and colour of the lines pane has its words before it, and each font, size, style,
// colour and shown choice of the text pane stands in its row (Titles, Labels) under its
// column's heading, in every form: the axis lines' and the mesh's colour buttons stood beside
// nothing, and the texts' sizes and styles had no words, their colours and shown pop-ups on a
// row of their own.
TEST_F(ThreeDAxisDialogTest, EachWidthColourAndTextChoiceIsNamed)
{
    RecordingWindow parent;
    char pageTitle[] = "Document Settings: Set Data-Independent Parameters for 3-D Plot Axes";
    struct Form {
        const char* name;
        std::function<ThreeDAxisDialog*()> make;
        // Only the surface form has the mesh's width and colour, and it alone gets the two extra
        // pairs to check.
        bool mesh;
    } forms[] = {{"1605", [&] { return new ThreeDAxisDialog(&parent, title); }, false},
                 {"1612", [&] { return new ThreeDAxisDialog(&parent, title, 0, 0); }, false},
                 {"1613", [&] { return new ThreeDAxisDialog(&parent, title, 0, 0, 0); }, true},
                 {"1618", [&] { return new ThreeDAxisDialog(nullptr, pageTitle, 2); }, false}};
    const char* headings[5] = {"Font", "Size", "Style", "Colour", "Shown"};
    // Both rows run in step with the headings: position 0 holds the font items 6 and 10, position
    // 3 the colour items 17 and 18.
    const int16_t titles[5] = {6, 7, 8, 17, 9}, labels[5] = {10, 11, 12, 18, 13};
    for (const Form& f : forms) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<ThreeDAxisDialog> d(f.make());
        d->InstallAxisProperty(&record);
        DialogRef dr = d->GetfDialogPtr();
        std::vector<std::pair<int16_t, const char*>> lines = {{23, "Width:"}, {20, "Colour:"}};
        if (f.mesh) lines.insert(lines.end(), {{108, "Width:"}, {21, "Colour:"}});
        for (const auto& [item, words] : lines) EXPECT_EQ(WordsBefore(dr, item), words) << item;
        // Button 77 opens the third pane, the texts. The words of the lines pane are read before
        // this, while that pane is still open.
        d->HandleItemHit(77);
        RunTheAnimation();
        EXPECT_EQ(WordsBefore(dr, 31), "Vertical axis text:");
        Rect corner{};
        UDialogUtils::GetItemRect(dr, 3, &corner);   // the blank corner opens the headings' row
        // The corner's top and right edge tell the helper where the headings' row and the row
        // words lie. For k = 1, item 7 must find "Titles" and "Size", and item 11 "Labels" and
        // "Size".
        for (int k = 0; k < 5; ++k)
            for (const auto& [item, row] : {std::pair<int16_t, const char*>{titles[k], "Titles"}, {labels[k], "Labels"}}) {
                const auto [opening, heading] = RowAndColumnWords(dr, item, corner.top, corner.right);
                EXPECT_EQ(opening, row) << item;
                EXPECT_EQ(heading, headings[k]) << item;
            }
    }
}
