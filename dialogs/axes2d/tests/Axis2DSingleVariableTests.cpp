// The single-variable axis dialog on a real window: the copy and its list, range texts
// mirrored into the opposite axis, the logarithmic switch from the recorded data minimum,
// the label-angle snaps with the alternate-label rule, OK's checks, Cancel and who frees
// the copy; and the older form's differences.
#include "dialogs/axes2d/Axis2DDialogForSingleVariable.h"
#include "dialogs/axes2d/Axis2DDialogNewMachOSingleVariable.h"

#include "dialogs/common/tests/DialogTest.h"
#include "dialogs/common/tests/FourTestAxes.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisItem.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/Events.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Each test edits through a dialog while the fixture keeps the two things outside it: the caller's
// set, which must stay unedited, and a parent that records what it is told. Dialogs are locals of
// the test body, so they are gone before the parent and set they were given.
class Axis2DSingleVariableTest : public DialogTest<DisplayApplicationTest> {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // The order of the entries fixes the list rows used below: 0 and 1 are A's lower and upper
        // X, 2 and 3 are B's left and right Y. A failed assertion here keeps the test body from
        // running.
        for (int32_t at : AddTheTestAxisEntries(
                 &set, {{"A", kLowerXAxis}, {"A", kUpperXAxis}, {"B", kLeftYAxis}, {"B", kRightYAxis}}, 1000, 100))
            ASSERT_GE(at, 0);
    }
    void TearDown() override
    {
        // A test that stops early can leave an alert answer queued; it is dropped here so that it
        // cannot answer an alert of a later test.
        ClearModalScripts();
        DisplayApplicationTest::TearDown();
    }
    // Returns the dialog even when the install fails, so that tests can look at that state. They
    // must check installAnswer themselves; it is written only when the window was created.
    std::unique_ptr<Axis2DDialogNewMachOSingleVariable> Open(const char* variable, WhichAxisAreWeGoingToDraw side)
    {
        auto d = std::make_unique<Axis2DDialogNewMachOSingleVariable>(&parent, nullptr);
        if (d->WasWindowCreationSuccessful()) installAnswer = d->InstallTheInstance(&set, const_cast<char*>(variable), side);
        return d;
    }
    // Works on either set, the caller's or the dialog's copy. The pointer is to the live item,
    // which is why tests can compare addresses with GetEditedItem and see later edits through it.
    static AxisPropertyItem* Entry(SingleVariableParametersForMatrixScatter* s, const char* name,
                                   WhichAxisAreWeGoingToDraw side)
    {
        return s->GetPointerToAxisPropertyItemAddTypeOfAxisExtension(const_cast<char*>(name), side);
    }
    static void SelectRow(Axis2DDialogNewMachOSingleVariable& d, int row)
    {
        // Rows count from 0 but list item ids from 1, so row 2 is id 3. For a negative row the
        // count passed is 0, the id is not used and the selection becomes empty.
        const DataBrowserItemID id = static_cast<DataBrowserItemID>(row + 1);
        SetDataBrowserSelectedItems(d.GetList(), row < 0 ? 0 : 1, &id, kDataBrowserItemsAssign);
        // The hit is delivered by hand, as a click in the list would do it, so that the dialog
        // takes over the new selection.
        d.HandleItemHit(Axis2DDialogNewMachOSingleVariable::kListItem);
    }
    // How often OK (1) or Cancel (2) reached the parent; every other hit goes there too.
    int HitsOf(int item) const
    {
        const std::string call = "MovableModalDialogWasHit(" + std::to_string(item) + ")";
        int n = 0;
        // Each comparison adds 1 or 0. The whole call text has to match, so asking for item 1 does
        // not count a hit on item 12.
        for (const std::string& c : parent.calls) n += c == call;
        return n;
    }
    // The control is looked up anew on each call, so the answer stays right after the dialog has
    // replaced a control.
    static bool SingleVariableItemActive(Axis2DDialogNewMachOSingleVariable& d, short item)
    {
        return IsControlActive(UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item));
    }
    RecordingWindow parent;
    SingleVariableParametersForMatrixScatter set;
    // -1 until the first install; after that 1 for success and 0 for a refusal.
    int installAnswer = -1;
};

} // namespace

TEST_F(Axis2DSingleVariableTest, TheListShowsEveryEntryOfACopyAndARowSwitchesTheEntry)
{
    auto d = Open("A", kUpperXAxis);
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    EXPECT_EQ(installAnswer, 1);
    ASSERT_NE(d->GetSetCopy(), nullptr);
    ASSERT_NE(d->GetList(), nullptr);
    // The list control has to be the one registered under the dialog item, because its hits arrive
    // by that item number.
    EXPECT_EQ(UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), Axis2DDialogNewMachOSingleVariable::kListItem),
              d->GetList());
    std::vector<std::string> rows;
    for (int r = 0; r < 4; ++r) rows.push_back(d->RowName(r));
    EXPECT_EQ(rows, (std::vector<std::string>{"A - Lower X Axis", "A - Upper X Axis", "B - Left Y Axis",
                                              "B - Right Y Axis"}));
    // The row follows from the variable and side given to Open, not from the top of the list.
    EXPECT_EQ(d->GetRememberedRow(), 1);
    EXPECT_EQ(d->GetEditedItem(), Entry(d->GetSetCopy(), "A", kUpperXAxis));
    EXPECT_NE(d->GetEditedItem(), Entry(&set, "A", kUpperXAxis)) << "the caller's set is not edited";
    ShowWindow(d->GetWindowPtr());
    SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("axis-dialog-1070-single-variable.png").c_str());

    SelectRow(*d, 2);
    EXPECT_EQ(d->GetEditedItem(), Entry(d->GetSetCopy(), "B", kLeftYAxis));
    SelectRow(*d, -1);   // a click beside the rows keeps the row
    EXPECT_EQ(d->GetRememberedRow(), 2);
    // The id of row 2. SelectRow emptied the selection just before, so the dialog must have
    // selected the row again itself.
    const DataBrowserItemID row3 = 3;
    EXPECT_TRUE(IsDataBrowserItemSelected(d->GetList(), row3));
}

TEST_F(Axis2DSingleVariableTest, RangeTextsGoOnToTheOppositeAxisOfTheVariable)
{
    auto d = Open("A", kLowerXAxis);
    ASSERT_EQ(installAnswer, 1);
    SingleVariableParametersForMatrixScatter* copy = d->GetSetCopy();
    AxisPropertyItem* lower = Entry(copy, "A", kLowerXAxis);
    AxisPropertyItem* upper = Entry(copy, "A", kUpperXAxis);
    // The cases build on each other in one dialog. "10;12" sets the maximum to 10 and the stop to
    // 12, "10" alone pulls the stop back to 10, and "ten" is expected to leave those two values
    // standing.
    struct Case {
        short item;
        const char* text;
        double limit, bound;   // the maximum and stop (12), the minimum and start (13), the step (14)
    } cases[] = {
        {12, "10;12", 10, 12}, {12, "10", 10, 10}, {12, "ten", 10, 10},   // no number: nothing changes, no alert
        {13, "1.5;1", 1.5, 1}, {13, "2", 2, 2},   {14, "0.5", 0.5, 0.5},
    };
    for (const Case& c : cases) {
        Type(*d, c.item, c.text);
        // Only the lower axis is typed into; the same expectations on the upper one prove the
        // mirroring.
        for (AxisPropertyItem* a : {lower, upper}) {
            SCOPED_TRACE(std::string(c.text) + (a == lower ? " lower" : " upper"));
            if (c.item == 12) {
                EXPECT_EQ(a->GetMax(), c.limit);
                EXPECT_EQ(a->GetMaxStop(), c.bound);
            } else if (c.item == 13) {
                EXPECT_EQ(a->GetMin(), c.limit);
                EXPECT_EQ(a->GetMinStart(), c.bound);
            } else {
                EXPECT_EQ(a->GetStep(), c.limit);
            }
        }
    }
    EXPECT_TRUE(ModalTranscript().empty()) << "typing says nothing";
    EXPECT_EQ(Entry(copy, "B", kLeftYAxis)->GetMax(), 1000) << "other variables keep theirs";
    // The caller's set still holds its 1000 in the axis that was mirrored, since edits go to the
    // copy.
    EXPECT_EQ(Entry(&set, "A", kUpperXAxis)->GetMax(), 1000);

    // A text that cannot be read refuses OK with an alert naming why, and the parent hears nothing.
    Type(*d, 12, "ten");
    // The answer is queued before the hit because the alert runs inside HandleItemHit and the test
    // gets no turn until it returns. That nothing is pending afterwards proves that the alert came
    // up.
    ScriptStandardAlert(1);
    d->HandleItemHit(1);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    // Stops the test here if nothing was recorded, as back() on an empty transcript is undefined.
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title, "This value cannot be read.");
    EXPECT_EQ(HitsOf(1), 0);
}

TEST_F(Axis2DSingleVariableTest, TheLogarithmicSwitchStartsAtThePowerOfTenBelowTheRecordedMinimum)
{
    // The recorded minimum wins even over a usable one: with 0.037 recorded, a minimum of 5
    // becomes 0.01. With nothing recorded there is no proposal, so the minimum of 0 stays and the
    // switch is refused. -1 can mark refusal because no logarithmic minimum is negative.
    struct Case {
        double recorded, minimum;   // the chart's data minimum; the minimum before the switch
        double expected;            // the minimum after it (-1: refused with an alert)
    } cases[] = {{0.037, 5, 0.01}, {250, 5, 100}, {UNDEFINED_VALUE, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recorded);
        // Written to the caller's set before Open, since the dialog works on the copy made at the
        // install. Only left Y gets the values; right Y has to receive its minimum from the
        // switch.
        Entry(&set, "B", kLeftYAxis)->SetActualMinMaxValues(c.recorded, 1000, UNDEFINED_VALUE);
        Entry(&set, "B", kLeftYAxis)->SetMin(c.minimum);
        auto d = Open("B", kLeftYAxis);
        ASSERT_EQ(installAnswer, 1);
        AxisPropertyItem* left = d->GetEditedItem();
        AxisPropertyItem* right = Entry(d->GetSetCopy(), "B", kRightYAxis);
        if (c.expected < 0) ScriptStandardAlert(1);
        // Entry 2 of pop-up 123 is logarithmic, entry 1 linear.
        Choose(*d, 123, 2);
        if (c.expected < 0) {
            EXPECT_EQ(PendingScriptedAnswers(), 0u);
            EXPECT_EQ(left->GetTheScaleType(), kLinearAxisScale);
            // A refusal must also put the pop-up back, or it would show a scale the entry does not
            // have.
            EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 123), 1);
            continue;
        }
        EXPECT_EQ(left->GetMin(), c.expected);
        EXPECT_EQ(right->GetMin(), c.expected);
        EXPECT_EQ(left->GetTheScaleType(), kLogAxisScale);
        EXPECT_EQ(right->GetTheScaleType(), kLogAxisScale);
        EXPECT_TRUE(left->GetAxisLogLabelBehavior());
        // The step field is switched off on a logarithmic scale.
        EXPECT_FALSE(SingleVariableItemActive(*d, 14));
    }
}

TEST_F(Axis2DSingleVariableTest, TheDraggedLabelAngleSnapsAndTheAlternatePositionFollowsTheSide)
{
    auto d = Open("A", kLowerXAxis);
    ASSERT_EQ(installAnswer, 1);
    // The slider's drag snaps near 0, 45 and 90 degrees; a typed angle stands as typed. A
    // logarithmic axis labels at 0 or 90 degrees whichever way the angle comes.
    struct Case {
        // The logarithmic rule comes after the snap and overrides it: a dragged -90 ends at 0, and
        // a typed 30 is replaced by 0 in the box as well.
        bool dragged;
        int typed, shown;
        bool logarithmic;
    } cases[] = {{true, 44, 45, false}, {true, -88, -90, false}, {true, 2, 0, false}, {true, 30, 30, false},
                 {false, 44, 44, false}, {false, -88, -88, false}, {false, 2, 2, false}, {false, 0, 0, false},
                 {false, 30, 0, true},   {false, 60, 90, true},    {true, -90, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.typed << (c.dragged ? " dragged" : " typed"));
        // The scale is set on the entry and the pop-up directly. Going through the pop-up's own
        // hit could move the minimum or be refused, which is not the subject here.
        d->GetEditedItem()->SetAxisScale(c.logarithmic ? kLogAxisScale : kLinearAxisScale);
        UDialogUtils::SetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 123, c.logarithmic ? 2 : 1);
        if (c.dragged) {
            // Setting the slider's value does not count as a drag; the hit after it makes the
            // dialog read the value and snap it.
            UDialogUtils::SetItemValue(d->GetfDialogPtr(), 51, static_cast<int16_t>(c.typed));
            d->HandleItemHit(51);
        } else {
            Type(*d, 61, std::to_string(c.typed).c_str());
        }
        // Entry, text box 61 and slider 51 must agree whichever of the two controls the angle came
        // from.
        EXPECT_EQ(d->GetEditedItem()->GetLabelAngle(), c.shown);
        EXPECT_EQ(UDialogUtils::GetItemTextAsInteger(d->GetfDialogPtr(), 61), c.shown);
        EXPECT_EQ(UDialogUtils::GetItemValue(d->GetfDialogPtr(), 51), c.shown);
        // An X axis takes the alternate position only with level labels.
        EXPECT_EQ(SingleVariableItemActive(*d, 75), c.shown == 0);
    }
    // The last case leaves the pop-up on logarithmic; it goes back to linear before the Y axis is
    // tried.
    UDialogUtils::SetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 123, 1);
    SelectRow(*d, 3);   // B, right Y: upright labels
    // The rule for a Y axis is the reverse of that for an X axis: item 75 is active at 90 degrees
    // and inactive at 0.
    Type(*d, 61, "90");
    EXPECT_TRUE(SingleVariableItemActive(*d, 75));
    Type(*d, 61, "0");
    EXPECT_FALSE(SingleVariableItemActive(*d, 75));
}

TEST_F(Axis2DSingleVariableTest, OKChecksTheEntryShownAndCancelLeavesTheCallersSetAlone)
{
    auto d = Open("A", kLowerXAxis);
    ASSERT_EQ(installAnswer, 1);
    Type(*d, 12, "0");   // maximum equal to the minimum
    ScriptStandardAlert(1);
    d->HandleItemHit(1);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    EXPECT_EQ(ModalTranscript().back().title, "The maximum value must be larger than the minimum value !");
    EXPECT_EQ(HitsOf(1), 0) << "a refused OK reaches nobody";
    // A direct call runs the check again, so its alert needs an answer of its own.
    ScriptStandardAlert(1);
    EXPECT_EQ(d->CheckThatValuesAreOK(), -2);

    // On a logarithmic axis a step below half a percent of the range passes.
    Type(*d, 12, "1000");
    Type(*d, 13, "1");
    // Half a percent of the range 1 to 1000 is 4.995, so a step of 1 would be too small on a
    // linear axis.
    Type(*d, 14, "1");
    // Set on the entry rather than chosen in the pop-up, so the minimum typed above is not
    // replaced by a proposal.
    d->GetEditedItem()->SetAxisScale(kLogAxisScale);
    d->HandleItemHit(1);
    EXPECT_EQ(HitsOf(1), 1);
    // After OK the copy belongs to whoever fetches it, and the unique_ptr frees it. It goes before
    // the dialog does, so the dialog must not touch or free the set once it has been handed over.
    std::unique_ptr<SingleVariableParametersForMatrixScatter> taken(d->GetPointerToEditedAxesProps());
    EXPECT_NE(taken, nullptr);
    EXPECT_EQ(Entry(taken.get(), "A", kUpperXAxis)->GetMax(), 1000);

    // Cancel after edits: nothing to hand back, the caller's set as it was.
    auto cancelled = Open("B", kRightYAxis);
    // Typing 5 changes both of B's axes in the copy, which is why both are checked in the caller's
    // set below.
    Type(*cancelled, 12, "5");
    cancelled->HandleItemHit(2);
    // After Cancel the answer is null and there is nothing for the caller to free.
    EXPECT_EQ(cancelled->GetPointerToEditedAxesProps(), nullptr);
    EXPECT_EQ(Entry(&set, "B", kRightYAxis)->GetMax(), 1000);
    EXPECT_EQ(Entry(&set, "B", kLeftYAxis)->GetMax(), 1000);
    EXPECT_EQ(HitsOf(2), 1);
}

TEST_F(Axis2DSingleVariableTest, NoCopyShowsNothingAndAMissingEntryAnswersZero)
{
    SingleVariableParametersForMatrixScatter empty;   // nothing to copy
    // Built directly, because Open installs the fixture's own filled set.
    Axis2DDialogNewMachOSingleVariable d(&parent, nullptr);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    EXPECT_EQ(d.InstallTheInstance(&empty, const_cast<char*>("A"), kLowerXAxis), 0);
    EXPECT_EQ(d.GetEditedItem(), nullptr) << "the caller's set is never edited";
    EXPECT_EQ(d.GetList(), nullptr);

    // Here the set has entries to copy but none for the name asked for; the install still answers
    // 0 and leaves neither an entry nor a list.
    auto missing = Open("Z", kLowerXAxis);
    EXPECT_EQ(installAnswer, 0);
    EXPECT_EQ(missing->GetEditedItem(), nullptr);
    EXPECT_EQ(missing->GetList(), nullptr);
}

TEST_F(Axis2DSingleVariableTest, AnUnknownFontIsAddedToTheDialogsOwnMenuAndChosen)
{
    // The font must be in the set before Open, so that the install itself meets a name its menu
    // does not have.
    Entry(&set, "A", kLowerXAxis)->SetAxisTitleFont(const_cast<char*>("No Such Family"));
    auto d = Open("A", kLowerXAxis);
    ASSERT_EQ(installAnswer, 1) << "the install goes on";
    char shown[256] = {};
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d->GetfDialogPtr(), 47, shown, sizeof shown);
    EXPECT_STREQ(shown, "No Such Family");
}

TEST_F(Axis2DSingleVariableTest, TheDateAndTimeGroupFollowsTheEntrysFormatAndDateStepsReadAsIntervals)
{
    VariableFormatRec time{}, date{};
    // The kind decides the layout of the group: 13, a time, gives layout 2, and the date kind 12
    // gives layout 1.
    time.kind = 13;
    date.kind = 12;   // a system date form
    ASSERT_GE(set.AddOrReplaceVariable(const_cast<char*>("T"), &time, 0, 0, 3600, 3600, 600, kLowerXAxis), 0);
    ASSERT_GE(set.AddOrReplaceVariable(const_cast<char*>("D"), &date, 0, 0, 1e9, 1e9, 1e8, kLowerXAxis), 0);
    auto d = Open("T", kLowerXAxis);
    ASSERT_EQ(installAnswer, 1);
    DialogRef dialog = d->GetfDialogPtr();
    // The item count and the control of item 115 are noted before the group is rebuilt. Equal
    // values afterwards show that no item was added, removed or renumbered, which matters because
    // the dialog addresses its items by number.
    const DialogItemIndex items = CountDITL(dialog);
    ControlRef direction = UDialogUtils::GetItemControlHandle(dialog, 115);
    d->CheckAndDisableAsAppropriate();
    EXPECT_EQ(d->GetDateTimeLayout(), 2);
    std::string title;
    GetControlTitleUTF8(UDialogUtils::GetItemControlHandle(dialog, 112), &title);
    EXPECT_EQ(title, "Use Seconds");
    EXPECT_EQ(CountDITL(dialog), items) << "the group's three controls were replaced in place";
    EXPECT_EQ(UDialogUtils::GetItemControlHandle(dialog, 115), direction) << "later items keep their numbers";
    EXPECT_EQ(UDialogUtils::GetItemControlHandle(dialog, Axis2DDialogNewMachOSingleVariable::kListItem), d->GetList());

    // T and D were added after the four fixture entries, so they are rows 4 and 5.
    SelectRow(*d, 5);   // D, a system date
    ASSERT_EQ(d->GetEditedItem(), Entry(d->GetSetCopy(), "D", kLowerXAxis));
    EXPECT_EQ(d->GetDateTimeLayout(), 1);
    // 2/0/1: two days, no month and one year past 1904, which was a leap year.
    Type(*d, 14, "2/0/1");
    // The step is held in seconds: 366 days for the year 1904 plus 2 days, times 86400, is
    // 31795200.
    EXPECT_EQ(d->GetEditedItem()->GetStep(), (366.0 + 2) * 86400);
    // A blank and a bar separate the parts as well as the slash does.
    Type(*d, 14, "2 0|1");
    EXPECT_EQ(d->GetEditedItem()->GetStep(), (366.0 + 2) * 86400);
    Type(*d, 14, "2/0");
    EXPECT_TRUE(ModalTranscript().empty()) << "a half-typed interval says nothing yet";
    // Two parts instead of three are tolerated while typing but not by OK, which raises the alert
    // answered here.
    ScriptStandardAlert(1);
    d->HandleItemHit(1);
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().title, "Not a valid date interval string");
    EXPECT_EQ(HitsOf(1), 0);
}

TEST_F(Axis2DSingleVariableTest, TheOlderFormReadsNumbersBiasesItsSlidersAndTestsTheStepOnEveryScale)
{
    // Constructed here because Open makes the newer form; this one has other item numbers, such as
    // 89 for the list and 53 for the scale.
    Axis2DDialogForSingleVariable d(&parent, nullptr);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    ASSERT_EQ(d.InstallTheInstance(&set, const_cast<char*>("B"), kRightYAxis), 1);
    DialogRef dialog = d.GetfDialogPtr();
    EXPECT_EQ(d.GetListItem(), Axis2DDialogForSingleVariable::kOlderListItem);
    EXPECT_EQ(UDialogUtils::GetItemControlHandle(dialog, 89), d.GetList());
    EXPECT_EQ(d.GetRememberedRow(), 3);
    ShowWindow(d.GetWindowPtr());
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("axis-dialog-1015-single-variable.png").c_str());

    Type(d, 12, "10;12");
    // B's right axis is the one being edited, so values found in the left one have been mirrored.
    AxisPropertyItem* left = Entry(d.GetSetCopy(), "B", kLeftYAxis);
    EXPECT_EQ(left->GetMax(), 10);
    EXPECT_EQ(left->GetMaxStop(), 12);

    // Pop-up 42: entry 1 is 90 degrees, entry 2 level.
    Choose(d, 42, 1);
    EXPECT_EQ(d.GetEditedItem()->GetLabelAngle(), 90);
    Choose(d, 42, 2);
    EXPECT_EQ(d.GetEditedItem()->GetLabelAngle(), 0);

    // The sliders hold the offsets with their bias; the boxes show the offsets.
    UDialogUtils::SetItemValue(dialog, 72, 11);
    d.HandleItemHit(72);
    EXPECT_EQ(d.GetEditedItem()->GetAxisOffset(), 10);
    UDialogUtils::SetItemValue(dialog, 76, 96);
    d.HandleItemHit(76);
    int x = 0, y = 0;
    d.GetEditedItem()->FillInTitleOffset(&x, &y);
    EXPECT_EQ(x, -5);
    // The horizontal slider must leave the vertical title offset alone.
    EXPECT_EQ(y, 0);
    auto shown = [dialog](int16_t item) {
        Str255 text = {};
        UDialogUtils::GetItemText(dialog, item, text);
        // A Str255 keeps its length in byte 0 and its characters from byte 1, without a closing
        // null, so the string is built from both.
        return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
    };
    EXPECT_EQ(shown(85), "10");
    EXPECT_EQ(shown(82), "-5");

    // Logarithmic with a minimum of 0: refused, and the minimum is not adjusted.
    ScriptStandardAlert(1);
    Choose(d, 53, 2);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    EXPECT_EQ(d.GetEditedItem()->GetTheScaleType(), kLinearAxisScale);
    // The newer form would try a minimum from the recorded data here; this one leaves it at 0, and
    // the user has to type a positive value before the switch is accepted.
    EXPECT_EQ(d.GetEditedItem()->GetMin(), 0);
    Type(d, 13, "1");
    Type(d, 12, "1000");
    Choose(d, 53, 2);
    EXPECT_EQ(left->GetTheScaleType(), kLogAxisScale);
    // A step below half a percent of the range fails here on a logarithmic axis too.
    Type(d, 14, "1");
    ScriptStandardAlert(1);
    d.HandleItemHit(1);
    EXPECT_EQ(ModalTranscript().back().title, "The step value is too small !");
    EXPECT_EQ(HitsOf(1), 0);
    Type(d, 14, "100");
    d.HandleItemHit(1);
    // One hit in all: the refused OK did not reach the parent.
    EXPECT_EQ(HitsOf(1), 1);
}

TEST_F(Axis2DSingleVariableTest, TheWheelScrollsTheFocusedListAndTheCursorIsTheArrowOverIt)
{
    VariableFormatRec format{};
    format.kind = kMenuNumber;
    // Sixty more rows make the list longer than its frame, without which the wheel would have
    // nothing to scroll.
    for (int i = 0; i < 60; ++i) {
        const std::string name = "V" + std::to_string(i);
        ASSERT_GE(set.AddOrReplaceVariable(const_cast<char*>(name.c_str()), &format, 0, 0, 10, 10, 1, kLowerXAxis), 0);
    }
    auto d = Open("A", kLowerXAxis);
    ASSERT_EQ(installAnswer, 1);
    ShowWindow(d->GetWindowPtr());
    ControlRef list = d->GetList();
    // LocalToGlobal converts by the current port, so the dialog's port is set for the call and the
    // earlier one put back.
    auto global = [&](Point p) {
        GrafPtr saved = nullptr;
        GetPort(&saved);
        SetPort(GetWindowPort(d->GetWindowPtr()));
        LocalToGlobal(&p);
        SetPort(saved);
        return p;
    };
    Rect bounds;
    GetControlBounds(list, &bounds);
    // A Point takes the vertical coordinate first.
    const Point overList = global({static_cast<short>((bounds.top + bounds.bottom) / 2),
                                   static_cast<short>((bounds.left + bounds.right) / 2)});
    MoveMouseTo(overList);
    // The wheel goes to the focused list, so the focus is set before the wheel call.
    SetKeyboardFocus(d->GetWindowPtr(), list, kControlFocusNextPart);
    UInt32 top = 0, left = 0;
    d->HandleMouseWheelAxisY(0, 0, 0, 0, -3);
    GetDataBrowserScrollPosition(list, &top, &left);
    EXPECT_GT(top, 0u) << "the focused list scrolls under the wheel";

    // The cursor: the arrow over the focused list, the I-beam over a focused field.
    EventRecord moved = {};
    moved.what = osEvt;
    moved.where = overList;
    // The cursor starts as the I-beam, so that an arrow afterwards can only come from MouseMoved.
    SetThemeCursor(kThemeIBeamCursor);
    d->MouseMoved(moved);
    EXPECT_EQ(GetCursorState().theme, kThemeArrowCursor);
    DialogRef dialog = d->GetfDialogPtr();
    // The focus moves from the list to field 12, and the point 5 pixels inside its corner must now
    // give the I-beam.
    UDialogUtils::SetKeyboardFocus(dialog, 12);
    Rect field;
    UDialogUtils::GetItemRect(dialog, 12, &field);
    moved.where = global({static_cast<short>(field.top + 5), static_cast<short>(field.left + 5)});
    d->MouseMoved(moved);
    EXPECT_EQ(GetCursorState().theme, kThemeIBeamCursor);
    // The record is refilled with the point over the list while the field keeps the focus: the
    // pointer's place counts too, not the focus alone.
    d->MouseMoved(moved = {osEvt, 0, 0, overList, 0, nullptr, 0, {}, 0});
    EXPECT_EQ(GetCursorState().theme, kThemeArrowCursor) << "away from the focused field";
    // The cursor is shared state, so the arrow is put back for the tests that follow.
    SetThemeCursor(kThemeArrowCursor);
}
