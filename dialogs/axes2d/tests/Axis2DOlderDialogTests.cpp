// The older two-dimensional axis dialogs on a real window: the install into the controls, the
// range texts mirrored while a side is synchronised, date and time fields, unreadable texts
// refused at OK, the switch-offs, the check at OK, and the preference form's differences;
// their resources' layout.
#include "dialogs/axes2d/Axis2DDialog.h"

#include "dialogs/common/tests/DialogTest.h"
#include "dialogs/common/tests/FourTestAxes.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Axis i runs from i + 1 to 101 + i by 10.
std::unique_ptr<AxisProperty> OlderAxisTestRecord()
{
    // The axes come as lower X, left Y, upper X and right Y, the order of pop-up 52. Their maxima
    // are 101, 102, 103 and 104, so the text of a range field tells which axis is shown.
    return FourTestAxes(1, 101, 10);
}

// The picker answers at once (the picker itself is the base dialog's, tested there).
class OlderPrefWithPicker : public Axis2DDialog_Pref {
public:
    using Axis2DDialog_Pref::Axis2DDialog_Pref;
    // Replaces the picker, so a hit on a colour button finishes within HandleItemHit without a
    // dialog to script.
    void HandleDialogItemBevelButtonAsColorSelPallette(ControlRef, RGBColor* colour) override
    {
        if (colour) *colour = pickerAnswer;
    }
    // Full blue and nothing else, so comparing the blue component is enough to see which axis took
    // the colour.
    RGBColor pickerAnswer = {0, 0, 65535};
};

class Axis2DOlderDialogTest : public DialogTest<DisplayApplicationTest> {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        record = OlderAxisTestRecord();
    }
    void TearDown() override
    {
        // Answers that a test queued and did not use are dropped, so that they cannot answer an
        // alert of the next test.
        ClearModalScripts();
        DisplayApplicationTest::TearDown();
    }
    // A static item's text (the preference form's range boxes).
    static std::string Shown(Axis2DDialog& d, short item)
    {
        // A Str255 keeps its length in byte 0 and its characters from byte 1 on, without a closing
        // zero, so the string is built from both.
        Str255 text = {};
        UDialogUtils::GetItemText(d.GetfDialogPtr(), item, text);
        return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
    }
    static bool Active(Axis2DDialog& d, short item)
    {
        return IsControlActive(UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item));
    }
    int HitsOf(int item) const
    {
        // The whole call is compared, closing bracket included, so a hit on item 12 does not count
        // as one on item 1.
        const std::string call = "MovableModalDialogWasHit(" + std::to_string(item) + ")";
        int n = 0;
        for (const std::string& c : parent.calls) n += c == call;
        return n;
    }
    // Every item with a place (not the placeholders) lies inside the window and no two overlap.
    static void ExpectOlderLayout(Axis2DDialog& d)
    {
        DialogRef dialog = d.GetfDialogPtr();
        Rect port;
        GetWindowPortBounds(d.GetWindowPtr(), &port);
        std::vector<std::pair<int, Rect>> placed;
        for (int item = 1; item <= CountDITL(dialog); ++item) {
            Rect r;
            UDialogUtils::GetItemRect(dialog, static_cast<short>(item), &r);
            // Placeholders are at most 2 pixels wide. They are left out, as they have no real
            // place in the window.
            if (r.right - r.left <= 2) continue;
            EXPECT_TRUE(r.top >= 0 && r.left >= 0 && r.bottom <= port.bottom && r.right <= port.right) << "item " << item;
            for (const auto& [other, o] : placed) {
                Rect both;
                // SectRect answers true only when the rectangles share an area, so items that
                // merely touch along an edge pass.
                EXPECT_FALSE(SectRect(&r, &o, &both)) << "items " << other << " and " << item << " overlap";
            }
            // Added after the comparison, so an item is not tested against itself and each pair is
            // tested once.
            placed.emplace_back(item, r);
        }
    }
    RecordingWindow parent;
    std::unique_ptr<AxisProperty> record;
};

} // namespace

TEST_F(Axis2DOlderDialogTest, TheFirstInstallClonesAndFillsAndAnotherFirstInstallIsRefused)
{
    record->GetLeftYAxis()->SetAxisTitleFont(const_cast<char*>("NoSuchFamily"));
    // Limit and stop differ here, so the field has to show both as 101;120. The minimum equals its
    // start and shows as the single number 2.
    record->GetLeftYAxis()->SetMax(101, 120);
    // Switched off in the record on purpose: the clone is expected to have its right axis
    // synchronised after the install all the same.
    record->GetRightYAxis()->IsSynchronized(0);
    Axis2DDialog d(&parent, nullptr);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    ASSERT_EQ(d.InstallAxisObject(record.get(), 1), 1) << "an unknown font is added to the dialog's own menu";
    ASSERT_NE(d.GetEditedRecord(), record.get());
    EXPECT_EQ(d.GetEditedRecord()->GetRightYAxis()->IsTheAxisSynchronized(), 1);
    EXPECT_EQ(d.GetCurrentAxis(), d.GetEditedRecord()->GetLeftYAxis());
    EXPECT_EQ(Text(d, 12), "101;120");
    EXPECT_EQ(Text(d, 13), "2");
    EXPECT_EQ(Text(d, 14), "10");
    // The install takes an index from 0, the pop-up counts from 1: index 1 is entry 2, the left Y
    // axis.
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), Axis2DDialog::kAxisPopup), 2);
    char font[256] = {};
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d.GetfDialogPtr(), 38, font, sizeof font);
    EXPECT_STREQ(font, "NoSuchFamily");
    EXPECT_EQ(Text(d, 69), "$");
    EXPECT_EQ(Text(d, 71), "%");
    // An offset of 0 is thus shown as the value 101.
    EXPECT_EQ(UDialogUtils::GetItemValue(d.GetfDialogPtr(), 75), 101) << "title offsets are biased by 101";
    // While a slider is dragged its box shows the offset; the axis takes it at the release.
    ControlRef axisOffset = UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), 72);
    // The handler is a static callback that finds its dialog through the control's reference. The
    // pointer is converted to the base class first, because the reference carries no type and must
    // hold the very address the handler casts back from.
    SetControlReference(axisOffset, reinterpret_cast<SRefCon>(static_cast<AttributeDialogBase*>(&d)));
    SetControlValue(axisOffset, 31);
    // Called directly to stand for one moment of a drag. This slider is biased by 1, so the value
    // 31 shows as 30.
    Axis2DDialog::OffsetTrackBarHandler(axisOffset, kControlIndicatorPart);
    EXPECT_EQ(Shown(d, 85), "30");
    EXPECT_EQ(d.GetCurrentAxis()->GetAxisOffset(), 0);
    // The item hit stands for the release and is what writes the offset into the axis.
    d.HandleItemHit(72);
    EXPECT_EQ(d.GetCurrentAxis()->GetAxisOffset(), 30);
    ShowWindow(d.GetWindowPtr());
    ExpectOlderLayout(d);
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("axis-dialog-1010-older.png").c_str());

    // The answer 0 means refused: the index 0 passed here is not taken over, and the dialog stays
    // on the left Y axis.
    EXPECT_EQ(d.InstallAxisObject(record.get(), 0), 0);
    EXPECT_EQ(d.GetCurrentAxisIndex(), 1) << "the first clone stays";
    // Pop-up 52 shows the clone's axis of its entry.
    Choose(d, Axis2DDialog::kAxisPopup, 3);
    EXPECT_EQ(d.GetCurrentAxis(), d.GetEditedRecord()->GetUpperXAxis());
    EXPECT_EQ(Text(d, 12), "103");

    // OK reaches the parent; the creator copies the axes back.
    Type(d, 12, "50");
    d.HandleItemHit(1);
    EXPECT_EQ(HitsOf(1), 1);
    // Up to this call the edits live in the clone alone; the caller's record changes only here.
    ASSERT_EQ(d.FillInTheModifiedAxisProperty(record.get()), 1);
    EXPECT_EQ(record->GetUpperXAxis()->GetMax(), 50);
    EXPECT_EQ(record->GetLowerXAxis()->GetMax(), 50) << "the synchronised partner followed";

    Axis2DDialog noClone(&parent, nullptr);
    EXPECT_EQ(noClone.InstallAxisObject(nullptr, 0), 0);
    EXPECT_EQ(noClone.GetEditedRecord(), nullptr);
}

TEST_F(Axis2DOlderDialogTest, RangeEditsGoToThePartnerOnlyWhileTheSideIsSynchronised)
{
    Axis2DDialog d(&parent, nullptr);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0), 1);
    AxisPropertyItem* lower = d.GetEditedRecord()->GetLowerXAxis();
    AxisPropertyItem* upper = d.GetEditedRecord()->GetUpperXAxis();
    AxisPropertyItem* left = d.GetEditedRecord()->GetLeftYAxis();
    // As in the range fields elsewhere, the pair is the maximum and its stop. Both axes of the
    // side take both numbers and are marked as defined by the user.
    Type(d, 12, "10;12");
    for (AxisPropertyItem* a : {lower, upper}) {
        EXPECT_EQ(a->GetMax(), 10);
        EXPECT_EQ(a->GetMaxStop(), 12);
        EXPECT_EQ(a->IsMinMaxStepDefinedByUser(), 1);
    }
    Type(d, 13, "-4;-5");
    EXPECT_EQ(upper->GetMin(), -4);
    EXPECT_EQ(upper->GetMinStart(), -5);
    Choose(d, 20, 2);   // the major grid, solid
    // The second entry of the pop-up is stored as grid type 0.
    EXPECT_EQ(upper->GetMajorGridType(), 0);
    Choose(d, 23, 2);   // the minor grid is not mirrored
    EXPECT_EQ(lower->GetMinorGridType(), 0);
    EXPECT_NE(upper->GetMinorGridType(), 0);
    // The value is set one past the limit, as an arrow click at 12 would leave it, and the hit has
    // to bring it back into 0 to 12.
    UDialogUtils::SetItemValue(d.GetfDialogPtr(), 61, 13);
    d.HandleItemHit(61);
    EXPECT_EQ(upper->GetPointerToVarFormat()->decimals, 12) << "the decimals stop at 12";
    UDialogUtils::SetItemValue(d.GetfDialogPtr(), 61, -1);
    d.HandleItemHit(61);
    EXPECT_EQ(upper->GetPointerToVarFormat()->decimals, 0) << "and at 0";
    EXPECT_EQ(left->GetMax(), 102) << "the Y side is not touched";

    // Message 1 ends the synchronisation of the X side and message 0, sent below, starts it again.
    // In between the partner keeps its maximum of 10 while the axis shown goes to 20.
    d.SendAxisSynchonizationMessage(1);
    EXPECT_EQ(d.IsXSynchronised(), 0);
    Type(d, 12, "20");
    EXPECT_EQ(lower->GetMax(), 20);
    EXPECT_EQ(upper->GetMax(), 10);
    d.SendAxisSynchonizationMessage(0);
    Type(d, 14, "5");
    EXPECT_EQ(upper->GetStep(), 5);
}

TEST_F(Axis2DOlderDialogTest, UnreadableTextsWaitForTheCommitAndRefuseOK)
{
    AxisPropertyItem* upperX = record->GetUpperXAxis();
    // The label kinds are set before the install, because the dialog works on a clone made from
    // the record at that moment.
    upperX->GetPointerToVarFormat()->kind = kMenuDate;   // a system date axis
    AxisPropertyItem* rightY = record->GetRightYAxis();
    rightY->GetPointerToVarFormat()->kind = kMenuTime;   // a time axis
    Axis2DDialog d(&parent, nullptr);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0), 1);
    struct Case {
        int axis;   // the entry of pop-up 52
        short item;
        const char* text;
        const char* alert;   // at OK
    } cases[] = {
        {1, 12, "ten", "This value cannot be read."},
        {1, 14, "1..2", "This value cannot be read."},
        {3, 12, "not a date", "Not a valid date string"},
        {3, 14, "2/0", "Not a valid date interval string"},
        {4, 13, "25:99:99x", "Not a valid time string"},
        {4, 14, "1 2", "Not a valid time interval string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // This empties the transcript as well, so the check below that typing raised no alert sees
        // this case alone.
        ClearModalScripts();
        Choose(d, Axis2DDialog::kAxisPopup, c.axis);
        AxisPropertyItem* a = d.GetCurrentAxis();
        // Reads the value that belongs to the item typed into: 12 is the maximum, 13 the minimum
        // and 14 the step.
        auto field = [a, &c] { return c.item == 12 ? a->GetMax() : (c.item == 13 ? a->GetMin() : a->GetStep()); };
        const double before = field();
        Type(d, c.item, c.text);
        EXPECT_TRUE(ModalTranscript().empty()) << "a half-typed text says nothing yet";
        // An unreadable text leaves the axis with its last good value.
        EXPECT_EQ(field(), before);
        ScriptStandardAlert(1);
        d.HandleItemHit(1);
        // An assertion and not an expectation, since back() on an empty transcript would be
        // undefined.
        ASSERT_FALSE(ModalTranscript().empty());
        EXPECT_EQ(ModalTranscript().back().title, c.alert);
        EXPECT_EQ(HitsOf(1), 0);
        // The bad text is taken out of the field, so that it is not carried into the next case.
        UDialogUtils::SetItemTextWithCString(d.GetfDialogPtr(), c.item, "");
    }
    // A readable date interval: two days, no month and one year past 1904 (a leap year).
    Choose(d, Axis2DDialog::kAxisPopup, 3);
    // Space and bar both separate the parts, which read as days, months and years. One year counts
    // as the 366 days of 1904, so the step is 368 days or 31795200 seconds, and the synchronised
    // lower axis gets it too.
    Type(d, 14, "2 0|1");
    EXPECT_EQ(d.GetCurrentAxis()->GetStep(), (366.0 + 2) * 86400);
    EXPECT_EQ(d.GetEditedRecord()->GetLowerXAxis()->GetStep(), (366.0 + 2) * 86400);
}

TEST_F(Axis2DOlderDialogTest, TheSwitchOffsFollowTheAxisShown)
{
    Axis2DDialog d(&parent, nullptr);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0), 1);
    d.SetAxisInDisableAdornmentState(9);   // the X ranges
    EXPECT_FALSE(Active(d, 12));
    // A range that is switched off is also emptied, while the scale pop-up of the same axis stays
    // usable.
    EXPECT_EQ(Text(d, 12), "");
    EXPECT_TRUE(Active(d, 53));
    d.SetAxisInDisableAdornmentState(4);   // the Y titles
    // The Y titles are off by now, but a lower X axis is shown, so its title items stay active
    // until the pop-up changes to a Y axis.
    EXPECT_TRUE(Active(d, 36));
    Choose(d, Axis2DDialog::kAxisPopup, 2);
    EXPECT_TRUE(Active(d, 12));
    EXPECT_EQ(Text(d, 12), "102");
    EXPECT_FALSE(Active(d, 36));
    EXPECT_FALSE(Active(d, 47));
    // The states add up: this comes on top of the Y titles switched off before.
    d.SetAxisInDisableAdornmentState(1);   // the whole Y axis
    EXPECT_FALSE(Active(d, 18));
    EXPECT_FALSE(Active(d, 53));
    EXPECT_EQ(Text(d, 13), "");
    EXPECT_TRUE(Active(d, 20)) << "the major grid stays";

    d.SetAllAxisLinearAndDisableLinLogSelection();
    // Showing another axis enables the items it may use, so the scale lock has to be remembered
    // apart from the state of the control.
    Choose(d, Axis2DDialog::kAxisPopup, 1);
    EXPECT_FALSE(Active(d, 53)) << "the scale is not enabled again";
    EXPECT_EQ(d.MayScaleBeReenabled(), 0);
}

TEST_F(Axis2DOlderDialogTest, TheCheckAtOKTestsEveryAxisInItsOrder)
{
    // A step of 0.4 on 1 to 101 is refused even on a logarithmic axis.
    Axis2DDialog d(&parent, nullptr);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 1), 1);
    d.SendAxisSynchonizationMessage(3);
    // A span of 100 by 0.4 makes 250 steps, which the check at OK finds too many.
    Type(d, 14, "0.4");
    Choose(d, 53, 2);
    EXPECT_EQ(d.GetCurrentAxis()->GetTheScaleType(), kLogAxisScale);
    ScriptStandardAlert(1);
    d.HandleItemHit(1);
    EXPECT_EQ(ModalTranscript().back().title, "The step value is too small !");
    EXPECT_EQ(ModalTranscript().back().message, "You must change it's value for the left Y-axis.");
    EXPECT_EQ(HitsOf(1), 0);
    // Logarithmic with a minimum of 0 is refused at the pop-up.
    Type(d, 14, "10");
    // Step and scale are put right first, so that the minimum of 0 is the only reason left for the
    // refusal below.
    Choose(d, 53, 1);
    Type(d, 13, "0");
    ScriptStandardAlert(1);
    Choose(d, 53, 2);
    EXPECT_EQ(d.GetCurrentAxis()->GetTheScaleType(), kLinearAxisScale);
    // The refusal has to set the pop-up back as well, or it would show logarithmic over an axis
    // that is still linear.
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 53), 1);
    Type(d, 13, "1");
    d.HandleItemHit(1);
    // A count of exactly 1 also confirms that the OK refused earlier did not reach the parent.
    EXPECT_EQ(HitsOf(1), 1);
}

TEST_F(Axis2DOlderDialogTest, ThePreferenceFormMirrorsTheGridButNotTheColours)
{
    OlderPrefWithPicker d(&parent);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    EXPECT_STREQ(GetWindowTitleUTF8(d.GetWindowPtr()), "Set Default Parameters for Binary Axes");
    ASSERT_EQ(d.InstallAxisObject(record.get(), 1), 1);
    AxisPropertyItem* left = d.GetEditedRecord()->GetLeftYAxis();
    AxisPropertyItem* right = d.GetEditedRecord()->GetRightYAxis();
    // In this form the range boxes are static text, so they are read with Shown and not with Text.
    EXPECT_EQ(Shown(d, 12), "102") << "the range boxes show the axis's range";
    Choose(d, 20, 2);
    EXPECT_EQ(left->GetMajorGridType(), 0);
    EXPECT_EQ(right->GetMajorGridType(), 0);
    Choose(d, 24, 4);
    EXPECT_EQ(right->GetNumberOfMinorTicks(), 4);
    // The partner's colour is read before the hit, because the test needs to see it unchanged and
    // not at a particular value.
    RGBColor before;
    right->GetMajorColor(&before);
    d.HandleItemHit(29);
    RGBColor leftColour, rightColour;
    left->GetMajorColor(&leftColour);
    right->GetMajorColor(&rightColour);
    EXPECT_EQ(leftColour.blue, 65535);
    EXPECT_EQ(rightColour.blue, before.blue);
    // No logarithmic test at the pop-up or at OK.
    d.GetCurrentAxis()->SetMin(0);
    Choose(d, 53, 2);
    EXPECT_EQ(right->GetTheScaleType(), kLogAxisScale);
    d.HandleItemHit(1);
    EXPECT_EQ(HitsOf(1), 1);

    d.SetAxisInDisableAdornmentState(1);
    EXPECT_FALSE(Active(d, 42));
    EXPECT_EQ(Shown(d, 12), "");
    // The state covers the Y axes alone: the lower X axis has its items and its range text back.
    Choose(d, Axis2DDialog::kAxisPopup, 1);
    EXPECT_TRUE(Active(d, 42));
    EXPECT_EQ(Shown(d, 12), "101");
    ShowWindow(d.GetWindowPtr());
    ExpectOlderLayout(d);
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("axis-dialog-1001-older-preferences.png").c_str());
}
