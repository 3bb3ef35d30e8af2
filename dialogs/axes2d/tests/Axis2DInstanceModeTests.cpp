// The matrix-scatter instance mode on a real window: the variable list and the entry shown,
// edits mirrored into the opposite entry, the attribute question of item 134, the check at
// OK on the entry shown, and who frees the clone.
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"

#include "dialogs/common/tests/DialogTest.h"
#include "dialogs/common/tests/FourTestAxes.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/axes/matrixset/SingleVariableParametersForMatrixScatter.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/AxisDescription.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/controls/Controls.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the axis dialog in its instance mode over a hand-built set of seven entries, drives it
// with item hits, typed texts and wheel steps, and compares the clone it edits with the set it
// came from. SetUp fills the set, Open builds a dialog on it, and Entry looks an axis up by name
// and side in either set. What reaches the recording parent window tells an accepted OK from a
// refused one. Answers to alerts and modal dialogs have to be queued before the hit that raises
// them.
SearchableBxNamedObjectList* InstanceModeNames(std::initializer_list<const char*> names)
{
    // Allocated raw and not deleted here: Open passes the list straight to the dialog's take-over
    // call.
    auto* list = new SearchableBxNamedObjectList;
    int ok = 0;
    for (const char* name : names) list->Insert(name, &ok);
    return list;
}

class Axis2DInstanceModeTest : public ClockedDialogTest {
protected:
    void SetUp() override
    {
        // The order of the entries below matters: D is added seventh, so it has stored index 6,
        // the row expected when a dialog is opened without names.
        ClockedDialogTest::SetUp();
        // A and b drawn as X, C as Y; D is an entry of a variable the chart no longer draws.
        for (int32_t at : AddTheTestAxisEntries(&set,
                                                {{"b", kLowerXAxis}, {"b", kUpperXAxis}, {"C", kLeftYAxis},
                                                 {"A", kLowerXAxis}, {"A", kUpperXAxis}, {"C", kRightYAxis},
                                                 {"D", kLowerXAxis}},
                                                100, 10))
            ASSERT_GE(at, 0);
    }
    // When the window cannot be made the dialog comes back without an install and installAnswer
    // keeps its earlier value, so callers test WasWindowCreationSuccessful first.
    std::unique_ptr<Axis2DDialogNewMachO> Open(const char* variable, WhichAxisAreWeGoingToDraw side,
                                               bool withNames = true)
    {
        char title[] = "Chart Instance: Set Plot Axes Parameters";
        auto d = std::make_unique<Axis2DDialogNewMachO>(&parent, title, 0, 0, 0);
        if (!d->WasWindowCreationSuccessful()) return d;
        // The names go in before the install, so that the rows can be limited to the chart's
        // variables: six rows with them, seven without.
        if (withNames)
            d->ProvideActuallyUsedXandYVariableNameListForMatrixTakeOverOwnership(InstanceModeNames({"b", "A"}),
                                                                                  InstanceModeNames({"C"}));
        // The cast only fits the char* parameter. The tests pass string literals, so a callee that
        // wrote through this pointer would have undefined behaviour.
        installAnswer = d->InstallTheInstance(&set, const_cast<char*>(variable), side);
        return d;
    }
    // The pointer refers into the set passed in, so comparing it with GetCurrentAxis tells whether
    // the dialog edits the clone's entry or the chart's.
    AxisPropertyItem* Entry(SingleVariableParametersForMatrixScatter* s, const char* name,
                            WhichAxisAreWeGoingToDraw side)
    {
        return s->GetPointerToAxisPropertyItemAddTypeOfAxisExtension(const_cast<char*>(name), side);
    }
    static void SelectRow(Axis2DDialogNewMachO& d, int row)
    {
        // Rows count from 0 and list item ids from 1: row 4 is id 5. Row -1 gives id 0 with a
        // count of 0 in the next call, which empties the selection as a click beside the rows
        // does.
        const DataBrowserItemID id = static_cast<DataBrowserItemID>(row + 1);
        SetDataBrowserSelectedItems(d.GetInstanceList(), row < 0 ? 0 : 1, &id, kDataBrowserItemsAssign);
        // The selection was made by code, so the hit is delivered by hand to make the dialog react
        // to it.
        d.HandleItemHit(d.GetInstanceListItem());
    }
    // The hits that reached the parent.
    std::vector<std::string> Hits() const
    {
        // The search is pinned to position 0, which makes it a prefix test: a hit on any item
        // counts. The calls add up over the whole test, so a later count includes the earlier
        // hits.
        std::vector<std::string> hits;
        for (const std::string& c : parent.calls)
            if (c.rfind("MovableModalDialogWasHit", 0) == 0) hits.push_back(c);
        return hits;
    }
    // Dialogs keep working with this window, so it has to outlive them. They are locals of the
    // test bodies and are gone before the fixture's members.
    RecordingWindow parent;
    SingleVariableParametersForMatrixScatter set;
    // Starts at -1, so that a 0 must come from InstallTheInstance. A missing entry is answered
    // with 0 too, which is why the tests also look at GetCurrentAxis.
    int installAnswer = -1;
};

} // namespace

TEST_F(Axis2DInstanceModeTest, TheListShowsTheChartsVariablesAndTheClickedEntryOfAClone)
{
    auto d = Open("b", kLowerXAxis);
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    EXPECT_EQ(installAnswer, 0) << "the row shows";
    ASSERT_NE(d->GetInstanceClone(), nullptr);
    ASSERT_NE(d->GetInstanceList(), nullptr);
    std::vector<std::string> rows;
    // Names are asked for by row index, so this compares the sorted order: case is ignored, a
    // variable's entries follow their side, and D is absent because neither name list holds it.
    for (size_t r = 0; r < d->GetInstanceRows().size(); ++r) rows.push_back(d->InstanceRowName(static_cast<int>(r)));
    EXPECT_EQ(rows, (std::vector<std::string>{"A - Lower X Axis", "A - Upper X Axis", "b - Lower X Axis",
                                              "b - Upper X Axis", "C - Left Y Axis", "C - Right Y Axis"}));
    // The lower X entry of b was stored first but sorts third, after the two of A, hence row 2.
    EXPECT_EQ(d->GetSelectedInstanceRow(), 2);
    const DataBrowserItemID row3 = 3;
    EXPECT_TRUE(IsDataBrowserItemSelected(d->GetInstanceList(), row3));
    // The entry shown is the clone's, never the chart's own.
    EXPECT_EQ(d->GetCurrentAxis(), Entry(d->GetInstanceClone(), "b", kLowerXAxis));
    EXPECT_NE(d->GetCurrentAxis(), Entry(&set, "b", kLowerXAxis));
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 116), 1);
    // The list lies between item 175 and the "Show axis" box, above the marker.
    Rect list, showAxis, marker;
    // The list is a control of its own and not a dialog item, so its rectangle comes from the
    // control. It keeps 23 pixels to the box on its right and 10 to the marker below.
    GetControlBounds(d->GetInstanceList(), &list);
    UDialogUtils::GetItemRect(d->GetfDialogPtr(), 122, &showAxis);
    UDialogUtils::GetItemRect(d->GetfDialogPtr(), 10, &marker);
    EXPECT_EQ(list.top, showAxis.top);
    EXPECT_EQ(list.right, showAxis.left - 23);
    EXPECT_EQ(list.bottom, marker.top - 10);
    ShowWindow(d->GetWindowPtr());
    SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("axis-dialog-1611-instance-list.png").c_str());

    // Another row shows its entry; a click beside the rows keeps the row.
    SelectRow(*d, 4);
    EXPECT_EQ(d->GetCurrentAxis(), Entry(d->GetInstanceClone(), "C", kLeftYAxis));
    SelectRow(*d, -1);
    // The empty selection is not taken over: the dialog stays on row 4 and selects its id 5 in the
    // list again, so list and fields keep showing the same entry.
    EXPECT_EQ(d->GetSelectedInstanceRow(), 4);
    const DataBrowserItemID row5 = 5;
    EXPECT_TRUE(IsDataBrowserItemSelected(d->GetInstanceList(), row5));
    EXPECT_TRUE(Hits().empty()) << "list hits are the dialog's own";

    // Without the chart's names every entry is a row, as stored.
    auto all = Open("D", kLowerXAxis, false);
    ASSERT_TRUE(all->WasWindowCreationSuccessful());
    EXPECT_EQ(all->GetInstanceRows().size(), 7u);
    // With no names there is no sorting, so D's row equals its stored index.
    EXPECT_EQ(all->GetSelectedInstanceRow(), 6);
}

TEST_F(Axis2DInstanceModeTest, RangeScaleAndDirectionGoOnToTheOppositeEntryAndTheRestStays)
{
    auto d = Open("A", kLowerXAxis);
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    SingleVariableParametersForMatrixScatter* clone = d->GetInstanceClone();
    AxisPropertyItem* upper = Entry(clone, "A", kUpperXAxis);
    // A single number sets both the maximum and the stop. With a pair such as 50;45 the first
    // number is the maximum and the second the stop, and both go to the opposite entry.
    Type(*d, 13, "50");
    EXPECT_EQ(upper->GetMax(), 50);
    EXPECT_EQ(upper->GetMaxStop(), 50);
    Type(*d, 13, "50;45");
    EXPECT_EQ(upper->GetMax(), 50);
    EXPECT_EQ(upper->GetMaxStop(), 45);
    Type(*d, 14, "5");
    EXPECT_EQ(upper->GetStep(), 5);
    // The title is the counterexample: it belongs to the entry shown and must not reach the upper
    // axis.
    Type(*d, 45, "Only here");
    EXPECT_STREQ(d->GetCurrentAxis()->GetPointerToTitle(), "Only here");
    EXPECT_STRNE(upper->GetPointerToTitle() ? upper->GetPointerToTitle() : "", "Only here");
    EXPECT_EQ(Entry(clone, "b", kUpperXAxis)->GetMax(), 100) << "other variables keep theirs";
    EXPECT_EQ(Entry(&set, "A", kUpperXAxis)->GetMax(), 100) << "the chart's own set is untouched";

    SelectRow(*d, 4);   // C, left Y
    ASSERT_EQ(d->GetCurrentAxis(), Entry(clone, "C", kLeftYAxis));
    Type(*d, 12, "1");   // a logarithmic scale needs a range above 0
    // Setting the pop-up by code does not tell the dialog, so the hit follows by hand.
    UDialogUtils::SetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 136, 2);
    d->HandleItemHit(136);
    AxisPropertyItem* right = Entry(clone, "C", kRightYAxis);
    EXPECT_EQ(right->GetTheScaleType(), kLogAxisScale);
    // The behaviour of logarithmic labels has to follow the scale to the opposite entry, or the
    // two sides would label the same scale differently.
    EXPECT_TRUE(right->GetAxisLogLabelBehavior());
    UDialogUtils::SetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 115, 2);
    d->HandleItemHit(115);
    EXPECT_TRUE(right->IsAxisReversed());
    // The axis pop-up has nothing to switch in this mode.
    UDialogUtils::SetPopupMenuItemMenuSelect(d->GetfDialogPtr(), 116, 3);
    d->HandleItemHit(116);
    EXPECT_EQ(d->GetCurrentAxis(), Entry(clone, "C", kLeftYAxis));
}

TEST_F(Axis2DInstanceModeTest, TheAttributeQuestionAnswersItsBitsAndCancelCopiesNothing)
{
    auto d = Open("A", kLowerXAxis);
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    // Items 3, 4 and 5 stand for the bits 1, 2 and 4, item 1 is OK and item 2 Cancel. Clicking 3,
    // 5 and OK gives 1 + 4 = 5; Cancel gives -1. A second click on 3 takes its bit away again, so
    // OK is off once more.
    struct Case {
        std::vector<short> clicks;
        int answer;
    } cases[] = {
        {{4, 1}, 2},
        {{3, 5, 1}, 5},
        {{1, 2}, -1},   // OK stays off with nothing chosen
        {{3, 3, 1, 2}, -1},
        {{4, 2}, -1},
    };
    for (const Case& c : cases) {
        std::vector<ModalDialogStep> steps;
        for (short item : c.clicks) steps.push_back({ModalDialogStep::kClick, item, {}});
        ScriptModalDialog(steps);
        EXPECT_EQ(d->GetInfoOfWhatToSynchronize(), c.answer) << c.clicks.size() << " clicks";
        // Steps left over from one case would otherwise be played into the next.
        ClearModalScripts();
    }
    // Item 134 copies the label format to the entries of the same side only.
    SingleVariableParametersForMatrixScatter* clone = d->GetInstanceClone();
    d->GetCurrentAxis()->GetPointerToVarFormat()->decimals = 7;
    // Item 3 and OK answer 1, the bit that copies the label format. The 7 set above serves as a
    // mark that can be found again in the other entries.
    ScriptModalDialog({{ModalDialogStep::kClick, 3, {}}, {ModalDialogStep::kClick, 1, {}}});
    d->HandleItemHit(134);
    EXPECT_EQ(Entry(clone, "b", kLowerXAxis)->GetPointerToVarFormat()->decimals, 7);
    EXPECT_NE(Entry(clone, "C", kLeftYAxis)->GetPointerToVarFormat()->decimals, 7);
    ScriptModalDialog({{ModalDialogStep::kClick, 5, {}}, {ModalDialogStep::kClick, 2, {}}});
    d->GetCurrentAxis()->GetPointerToVarFormat()->decimals = 9;
    d->HandleItemHit(134);
    EXPECT_EQ(Entry(clone, "C", kLeftYAxis)->GetPointerToVarFormat()->decimals, 2) << "Cancel copies nothing";
}

TEST_F(Axis2DInstanceModeTest, OKChecksOnlyTheEntryShownAndTheCloneIsFreedUnlessTaken)
{
    auto d = Open("A", kLowerXAxis);
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    SingleVariableParametersForMatrixScatter* clone = d->GetInstanceClone();
    // The minimum of 500 lies above the maximum of 100. OK still goes through, since the check
    // looks at A's lower axis alone.
    Entry(clone, "b", kLowerXAxis)->SetMin(500);   // invalid, but not shown
    d->HandleItemHit(1);
    EXPECT_EQ(Hits(), (std::vector<std::string>{"MovableModalDialogWasHit(1)"}));
    EXPECT_EQ(d->FillInTheModifiedAxisProperty(nullptr), 1) << "nothing to copy in this mode";

    Type(*d, 14, "0.01");   // a step too small for 0 to 100
    // The dialog stores the value as typed, even though 0 to 100 by 0.01 would need 10000 steps;
    // the refusal comes at OK.
    ASSERT_EQ(d->GetCurrentAxis()->GetStep(), 0.01);
    ScriptStandardAlert(1);
    d->HandleItemHit(1);
    // Hits returns a new vector at each call, so one copy is kept: begin and end must belong to
    // the same vector.
    const std::vector<std::string> hits = Hits();
    // The one hit is that of the accepted OK above; the refused one adds none.
    EXPECT_EQ(std::count(hits.begin(), hits.end(), "MovableModalDialogWasHit(1)"), 1) << "refused";
    EXPECT_EQ(PendingScriptedAnswers(), 0u) << "with its alert";
    ScriptStandardAlert(1);
    EXPECT_EQ(d->CheckThatValuesAreOKMatrixScatter(), -2);

    // Taken after OK, the clone is the taker's; a second dialog's clone goes with it (ASan
    // would report it left behind).
    std::unique_ptr<SingleVariableParametersForMatrixScatter> taken(d->GetPointerToEditedAxesProps());
    // The same address shows that the clone is handed over and not copied. The dialog then forgets
    // it, so destroying the dialog below does not free it a second time.
    EXPECT_EQ(taken.get(), clone);
    EXPECT_EQ(d->GetInstanceClone(), nullptr);
    d.reset();
    auto cancelled = Open("C", kRightYAxis);
    EXPECT_NE(cancelled->GetInstanceClone(), nullptr);
}

TEST_F(Axis2DInstanceModeTest, NoCloneShowsNothingAndAMissingEntryAnswersZero)
{
    SingleVariableParametersForMatrixScatter empty;   // nothing to clone
    char title[] = "Axes";
    Axis2DDialogNewMachO d(&parent, title, 0, 0, 0);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    EXPECT_EQ(d.InstallTheInstance(&empty, const_cast<char*>("A"), kLowerXAxis), 0);
    EXPECT_EQ(d.GetInstanceClone(), nullptr);
    EXPECT_EQ(d.GetCurrentAxis(), nullptr) << "the caller's set is never edited";

    // The window exists and the set has entries, but none is called Z, so neither an axis nor a
    // list is shown.
    auto missing = Open("Z", kLowerXAxis);
    EXPECT_EQ(installAnswer, 0);
    EXPECT_EQ(missing->GetCurrentAxis(), nullptr);
    EXPECT_EQ(missing->GetInstanceList(), nullptr);
}

TEST_F(Axis2DInstanceModeTest, TheWheelStepsTheEntryShownAndEnablesTheAlternateLabelByItsSide)
{
    std::unique_ptr<Axis2DDialogNewMachO> d = Open("C", kLeftYAxis);
    ASSERT_TRUE(d->WasWindowCreationSuccessful());
    DialogRef dialog = d->GetfDialogPtr();
    auto focus = [&](ControlRef control) { SetKeyboardFocus(d->GetWindowPtr(), control, kControlFocusNextPart); };
    // Item 51 holds the angle as a number and item 61 as text. Both are set so that they agree
    // before the wheel steps on from them; no hit is sent.
    auto setAngle = [&](int v) {
        UDialogUtils::SetItemValue(dialog, 51, static_cast<int16_t>(v));
        UDialogUtils::SetItemTextWithCString(dialog, 61, std::to_string(v).c_str());
    };
    // The wheel counts only with the mouse over the dialog.
    Rect port;
    GetWindowPortBounds(d->GetWindowPtr(), &port);
    // A Point is written vertical first: 20 pixels above the bottom edge and halfway across.
    Point inside = {static_cast<short>(port.bottom - 20), static_cast<short>(port.right / 2)};
    MoveTheMouseIntoTheWindow(d->GetWindowPtr(), inside);

    // A Y entry: 90 or -90 enables the box; the opposite entry keeps its angle.
    AxisPropertyItem* right = Entry(d->GetInstanceClone(), "C", kRightYAxis);
    ASSERT_TRUE(right);
    const int rightAngle = right->GetLabelAngle();
    setAngle(89);
    // The box is switched off first, so that finding it active afterwards proves the wheel's step
    // from 89 to 90 enabled it.
    UDialogUtils::EnableDialogItem(dialog, 75, false);
    focus(UDialogUtils::GetItemControlHandle(dialog, 61));
    d->HandleMouseWheelAxisY(0, 0, 0, 0, 1);
    EXPECT_EQ(UDialogUtils::GetItemValue(dialog, 51), 90);
    EXPECT_EQ(Entry(d->GetInstanceClone(), "C", kLeftYAxis)->GetLabelAngle(), 90);
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(dialog, 75));
    EXPECT_EQ(right->GetLabelAngle(), rightAngle) << "nothing is mirrored";
    // One step back to 89 leaves the right angle, and the box goes off again.
    d->HandleMouseWheelAxisY(0, 0, 0, 0, -1);
    EXPECT_FALSE(UDialogUtils::IsDialogItemActive(dialog, 75));

    // With the list focused and the mouse over it the wheel only scrolls the list.
    Rect list;
    GetControlBounds(d->GetInstanceList(), &list);
    Point overList = {static_cast<short>((list.top + list.bottom) / 2), static_cast<short>((list.left + list.right) / 2)};
    {
        // LocalToGlobal converts by the current port, so the dialog's port is made current for the
        // call and the earlier one is put back.
        GrafPtr saved = nullptr;
        GetPort(&saved);
        SetPort(GetWindowPort(d->GetWindowPtr()));
        LocalToGlobal(&overList);
        SetPort(saved);
    }
    MoveMouseTo(overList);
    focus(d->GetInstanceList());
    d->HandleMouseWheelAxisY(0, 0, 0, 0, 1);
    // The angle is still the 89 left by the step back above.
    EXPECT_EQ(UDialogUtils::GetItemValue(dialog, 51), 89);

    // An X entry: 0 enables the box whatever the scale.
    SelectRow(*d, 0);   // A's lower X axis comes first
    AxisPropertyItem* lowerA = Entry(d->GetInstanceClone(), "A", kLowerXAxis);
    ASSERT_TRUE(lowerA);
    // Set on the clone's entry directly, to show that the scale has no say in whether the box is
    // enabled.
    lowerA->SetAxisScale(kLogAxisScale);
    MoveMouseTo(inside);
    setAngle(1);
    UDialogUtils::EnableDialogItem(dialog, 75, false);
    focus(UDialogUtils::GetItemControlHandle(dialog, 61));
    // From 1 one step down reaches 0, the angle that enables the box for an X entry.
    d->HandleMouseWheelAxisY(0, 0, 0, 0, -1);
    EXPECT_EQ(UDialogUtils::GetItemValue(dialog, 51), 0);
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(dialog, 75));
}
