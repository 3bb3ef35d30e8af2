// The mosaic axis dialog on a real window: its opening pane, the install of the clone's axes,
// the range texts of numbers, dates and times written into both axes of a pair, the
// logarithmic switch, the label angle, the decimals, the run-time date controls, the
// defaults page and the check at OK.
#include "dialogs/axes2d/Axis2DDialogNewMosaicDiagramMachO.h"

#include "dialogs/common/AxisRangeTexts.h"

#include "dialogs/common/tests/DialogTest.h"
#include "dialogs/common/tests/FourTestAxes.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/LabelFormat.h"
#include "model/worksheet/VariableDescription.h"
#include "platform/controls/Controls.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Axis i runs from i to 10 + i by 2.
std::unique_ptr<AxisProperty> MosaicTestRecord()
{
    // By that rule the lower X axis runs 0 to 10, the left Y 1 to 11, the upper X 2 to 12 and the
    // right Y 3 to 13. The ranges differ, so a text in a range field tells which axis the dialog
    // is showing.
    return FourTestAxes(0, 10, 2);
}

// A new record is built for each test. Tests shape it before InstallAxisObject, because the dialog
// edits a clone taken at that moment and later changes to the record do not reach it.
class MosaicAxisDialogTest : public ClockedDialogTest {
protected:
    using D = Axis2DDialogNewMosaicDiagramMachO;
    void SetUp() override
    {
        ClockedDialogTest::SetUp();
        record = MosaicTestRecord();
    }
    // Gives an axis of the dialog's clone, not of the test's record. Index 0 is the lower X, 1 the
    // left Y, 2 the upper X and 3 the right Y, one less than the entry of selector item 116, so
    // the pairs are 0 with 2 and 1 with 3. An install must have succeeded first, as the edited
    // record is used without a check.
    AxisPropertyItem* Edited(D& d, int index)
    {
        AxisProperty* e = d.GetEditedRecord();
        AxisPropertyItem* axes[4] = {e->GetLowerXAxis(), e->GetLeftYAxis(), e->GetUpperXAxis(), e->GetRightYAxis()};
        return axes[index];
    }
    std::unique_ptr<AxisProperty> record;
};

} // namespace

TEST_F(MosaicAxisDialogTest, ItOpensOnTheTitlesPaneAndTakesOneFirstInstall)
{
    RecordingWindow parent;
    char title[] = "Chart Instance: Set Plot Axes Parameters";
    D d(&parent, title);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    EXPECT_EQ(d.GetMode(), 0);
    // The height is read before the animation runs, so the 72 expected below is just what sliding
    // open the pane adds.
    const int base = Height(d);
    RunTheAnimation();
    EXPECT_EQ(d.GetCurrentPane(), 1) << "slid open on the titles and labels";
    EXPECT_EQ(Height(d), base + 72);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0), 1);
    // A second first install is refused; the clone stays.
    AxisProperty* clone = d.GetEditedRecord();
    EXPECT_EQ(d.InstallAxisObject(record.get(), 0), 0);
    EXPECT_EQ(d.GetEditedRecord(), clone);
    AxisProperty three;
    three.InsertLowerXAxis(new AxisPropertyItem);
    D other(&parent, title);
    EXPECT_EQ(other.InstallAxisObject(&three, 0), 0) << "a record without four axes";
    EXPECT_EQ(other.FillInTheModifiedAxisProperty(record.get()), 0) << "nothing to read back";
}

// The axes start without a prefix or suffix, yet the fields already show "$" and "%". Ticking
// boxes 91 and 93 must therefore store the shown text as well as the flag; a flag alone would
// leave the axis with no text to print.
TEST_F(MosaicAxisDialogTest, APrefixOrSuffixTickedTakesTheTextItsFieldShows)
{
    RecordingWindow parent;
    char title[] = "Chart Instance: Set Plot Axes Parameters";
    D d(&parent, title);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0), 1);
    ASSERT_EQ(Text(d, 92), "$");
    ASSERT_EQ(Text(d, 94), "%");
    d.HandleItemHit(91);
    d.HandleItemHit(93);
    AxisPropertyItem* a = Edited(d, 0);
    EXPECT_EQ(a->GetLabelPrefixFlag(), 1);
    EXPECT_EQ(a->GetLabelSuffixFlag(), 1);
    ASSERT_NE(a->GetPointerToAxislabelPrefix(), nullptr);
    ASSERT_NE(a->GetPointerToAxislabelSuffix(), nullptr);
    EXPECT_STREQ(a->GetPointerToAxislabelPrefix(), "$");
    EXPECT_STREQ(a->GetPointerToAxislabelSuffix(), "%");
}

TEST_F(MosaicAxisDialogTest, TheSelectorShowsTheClonesAxesAndEditsReachBothAxesOfAPair)
{
    RecordingWindow parent;
    char title[] = "Axes";
    D d(&parent, title);
    // Set before the install so that the clone carries 255; the pen pop-up is checked against it
    // once the upper X axis is selected.
    record->GetUpperXAxis()->SetMajorPenThickness(255);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0), 1);
    EXPECT_EQ(Text(d, 92), "$") << "an axis without prefix";
    EXPECT_EQ(Text(d, 94), "%");
    // One field carries two values: the part before the semicolon is the maximum, the part after
    // it the stop. The upper X axis came in with a maximum of 12, so finding 10 there shows that
    // the edit reached the twin.
    Type(d, 12, "10;12");
    for (int i : {0, 2}) {
        EXPECT_EQ(Edited(d, i)->GetMax(), 10) << i;
        EXPECT_EQ(Edited(d, i)->GetMaxStop(), 12) << i;
    }
    EXPECT_EQ(Edited(d, 1)->GetMax(), 11) << "the Y axes stay";
    EXPECT_EQ(record->GetLowerXAxis()->GetMax(), 10) << "the caller's record is untouched";
    EXPECT_EQ(record->GetLowerXAxis()->GetMaxStop(), 10);

    record->GetUpperXAxis()->SetMin(7);   // the chart's, not the clone's
    Choose(d, 116, 3);
    EXPECT_EQ(d.GetCurrentAxis(), Edited(d, 2));
    EXPECT_EQ(Text(d, 13), "2") << "the clone's upper X";
    EXPECT_EQ(Text(d, 12), "10;12");
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 32), 1) << "255 shows as the hairline";
    // Entry 1 is the one that 255 was displayed as; choosing it has to write 255 again and not the
    // entry number, this time into the lower X axis too.
    Choose(d, 32, 1);
    EXPECT_EQ(Edited(d, 2)->GetMajorTagPenthickness(), 255);
    EXPECT_EQ(Edited(d, 0)->GetMajorTagPenthickness(), 255) << "and twin";

    // Decimals: the arrows stop at 0 and 12; each value reaches both axes.
    ControlRef decimals = UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), 83);
    // Twenty steps exceed the whole range of 0 to 12, so the loop ends against the upper stop
    // whatever the starting value. The step moves the controls, and the hit on 84 carries the
    // value to the axes.
    for (int k = 0; k < 20; ++k) {
        d.IncreaseSliderEditControlGroup(decimals);
        d.HandleItemHit(84);
    }
    EXPECT_EQ(Edited(d, 2)->GetPointerToVarFormat()->decimals, 12);
    EXPECT_EQ(Edited(d, 0)->GetPointerToVarFormat()->decimals, 12);
    // From 12 downwards, twelve steps reach 0 and the other eight must change nothing.
    for (int k = 0; k < 20; ++k) {
        d.DecreaseSliderEditControlGroup(decimals);
        d.HandleItemHit(84);
    }
    EXPECT_EQ(Edited(d, 2)->GetPointerToVarFormat()->decimals, 0);
    EXPECT_EQ(Edited(d, 2)->IsVarFormatSetByUser(), 1);

    // Item 87 twice comes back to the first choice.
    const int first = d.UsesStandardScientificFormat();
    d.HandleItemHit(87);
    EXPECT_NE(d.UsesStandardScientificFormat(), first);
    d.HandleItemHit(87);
    EXPECT_EQ(d.UsesStandardScientificFormat(), first);

    // The label angle: a drag snaps, a typed angle stays.
    Choose(d, 116, 1);
    // The same 44 goes in twice. As a hit on slider 51 it is snapped to 45 and field 61 follows;
    // typed into field 61 it is kept, because the snap belongs to the slider's hit.
    UDialogUtils::SetItemValue(d.GetfDialogPtr(), 51, 44);
    d.HandleItemHit(51);
    EXPECT_EQ(Edited(d, 0)->GetLabelAngle(), 45);
    EXPECT_EQ(Text(d, 61), "45");
    Type(d, 61, "44");
    EXPECT_EQ(Edited(d, 0)->GetLabelAngle(), 44);

    // Antialiasing is the four axes'.
    const int before = Value(d, 121);
    d.HandleItemHit(121);
    EXPECT_EQ(Value(d, 121), 1 - before);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Edited(d, i)->GetAxisAntialiasState(), 1 - before) << i;

    // A fresh record receives the result, since the test's own one was altered after the install.
    // The angle of 44 typed above can reach it only through this call.
    auto target = MosaicTestRecord();
    ASSERT_EQ(d.FillInTheModifiedAxisProperty(target.get()), 1);
    EXPECT_EQ(target->GetUpperXAxis()->GetMaxStop(), 12);
    EXPECT_EQ(target->GetLowerXAxis()->GetLabelAngle(), 44);
}

TEST_F(MosaicAxisDialogTest, DateAndTimeStepsAndTheirControls)
{
    RecordingWindow parent;
    char title[] = "Axes";
    // Three kinds of axis are prepared in one record: a system date on the lower X, an extended
    // date on the upper X and a time on the left Y. Selecting them in turn makes the dialog
    // exchange its run-time controls.
    VariableFormatRec* lowerX = record->GetLowerXAxis()->GetPointerToVarFormat();
    lowerX->kind = 12;   // a system date axis
    lowerX->formatFlags = 0;
    VariableFormatRec* upperX = record->GetUpperXAxis()->GetPointerToVarFormat();
    *upperX = *lowerX;
    SetDateFormatToExtendedFormat(upperX);
    record->GetLeftYAxis()->GetPointerToVarFormat()->kind = kMenuTime;   // a time axis
    // The width of 720 makes the division results further down easy to follow.
    record->GetUpperXAxis()->SetMin(0);
    record->GetUpperXAxis()->SetMax(720);
    D d(&parent, title);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0), 1);
    d.CheckAndDisableAsAppropriate();
    EXPECT_EQ(d.GetDateControlsKind(), D::kMacOSDateControls);
    EXPECT_TRUE(Active(d, 111));
    EXPECT_FALSE(Active(d, 80));

    // Spaces part the numbers just as slashes do. The expected step is taken from
    // ReadIntervalText, so the test does not fix the length of a month or a year itself.
    Type(d, 14, "2 3 1");
    double twoDaysThreeMonthsOneYear = 0;
    ASSERT_EQ(ReadIntervalText("2/3/1", IntervalKind::kDate, &twoDaysThreeMonthsOneYear), 1);
    EXPECT_EQ(Edited(d, 0)->GetStep(), twoDaysThreeMonthsOneYear);
    EXPECT_EQ(Edited(d, 2)->GetStep(), twoDaysThreeMonthsOneYear) << "and twin";

    Choose(d, 116, 3);   // the extended date axis
    EXPECT_EQ(d.GetDateControlsKind(), D::kExtendedDateControls);
    EXPECT_EQ(Text(d, 114), "m/d");
    // On the extended date axis the field takes a number of intervals, held between 2 and 360. An
    // entry of 1 counts as 2 and gives 720 / 2 = 360; an entry of 500 counts as 360 and gives 720
    // / 360 = 2.
    Type(d, 14, "1");
    EXPECT_EQ(Edited(d, 2)->GetStep(), 720.0 / 2);
    Type(d, 14, "500");
    EXPECT_EQ(Edited(d, 2)->GetStep(), 720.0 / 360);

    Choose(d, 116, 2);   // the time axis
    EXPECT_EQ(d.GetDateControlsKind(), D::kTimeControls);
    ASSERT_NE(UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), 112), nullptr);
    EXPECT_EQ(Value(d, 112), 0) << "the Use Seconds box, off";
    d.HandleItemHit(112);
    EXPECT_EQ(Value(d, 112), 1);
    EXPECT_EQ(UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), 115) != nullptr, true) << "the later items keep their numbers";
    Choose(d, 116, 3);
    EXPECT_EQ(d.GetDateControlsKind(), D::kExtendedDateControls);
    EXPECT_EQ(Text(d, 114), "m/d");

    // A step of a time axis that is no interval changes nothing until OK, which names it.
    Choose(d, 116, 2);
    const double step = Edited(d, 1)->GetStep();
    Type(d, 14, "abc");
    EXPECT_EQ(Edited(d, 1)->GetStep(), step);
    EXPECT_TRUE(ModalTranscript().empty()) << "no alert at each key";
    // Emptied here so that the list afterwards holds just what the OK hit reports to the parent.
    // The alert's answer is queued before the hit, because the alert runs inside HandleItemHit.
    parent.calls.clear();
    ScriptStandardAlert(1);
    d.HandleItemHit(1);
    EXPECT_TRUE(parent.calls.empty()) << "OK refused";
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_NE((ModalTranscript()[0].title + ModalTranscript()[0].message).find("Not a valid time interval string"),
              std::string::npos);
}

TEST_F(MosaicAxisDialogTest, TheLogarithmicScaleStartsAtAPowerOfTenOrIsRefused)
{
    RecordingWindow parent;
    char title[] = "Axes";
    record->GetLowerXAxis()->SetMin(0);
    // With a minimum of 0 the logarithmic scale has to start from the data. The smallest actual
    // value, 0.034, lies between 0.01 and 0.1, so the power of ten below it, 0.01, becomes the
    // minimum.
    record->GetLowerXAxis()->SetActualMinMaxValues(0.034, 5, 1);
    record->GetLeftYAxis()->SetMin(0);
    record->GetLeftYAxis()->SetActualMinMaxValues(0, 5, 0);   // no positive value to start from
    D d(&parent, title);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0), 1);
    Choose(d, 136, 2);
    EXPECT_EQ(Edited(d, 0)->GetMin(), 0.01);
    EXPECT_EQ(Edited(d, 2)->GetMin(), 0.01) << "and twin";
    EXPECT_EQ(Edited(d, 0)->GetTheScaleType(), kLogAxisScale);
    EXPECT_EQ(Edited(d, 2)->GetTheScaleType(), kLogAxisScale);
    EXPECT_EQ(Text(d, 13), "0.01");
    // The step field is switched off while the axis is logarithmic.
    EXPECT_FALSE(Active(d, 14));

    // The left Y axis has neither a positive minimum nor positive data to start from. The switch
    // is refused with one alert, the pop-up returns to its first entry and the axis stays linear.
    Choose(d, 116, 2);
    ScriptStandardAlert(1);
    Choose(d, 136, 2);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 136), 1) << "back to linear";
    EXPECT_EQ(Edited(d, 1)->GetTheScaleType(), kLinearAxisScale);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_NE((ModalTranscript()[0].title + ModalTranscript()[0].message).find("for a logarithmic scale"),
              std::string::npos);
}

TEST_F(MosaicAxisDialogTest, OKChecksTheAxesInTheirOrderAndStaysOpenOnAFault)
{
    RecordingWindow parent;
    char title[] = "Axes";
    // Three faults are set up: an upper X axis of no width (5 to 5), a right Y axis running
    // backwards (8 to 1), and a lower X step of 4 over 1000, which makes 250 steps. The last is
    // reported after both range faults; a step of 5 makes 200 and passes.
    record->GetUpperXAxis()->SetMin(5);
    record->GetUpperXAxis()->SetMax(5);
    record->GetUpperXAxis()->SetStep(5);
    record->GetRightYAxis()->SetMin(8);
    record->GetRightYAxis()->SetMax(1);
    record->GetLowerXAxis()->SetMin(0);
    record->GetLowerXAxis()->SetMax(1000);
    record->GetLowerXAxis()->SetStep(4);
    // The cases build on one another in a single dialog: each fix removes the fault named by the
    // previous alert, so OK gets as far as the next one. Their order must not be changed.
    struct Case {
        std::function<void(D&)> fix;
        const char* alert;   // null: OK passes
    } cases[] = {
        {[](D&) {}, "upper X-axis"},
        // Each fix reaches the twin too, which leaves the lower X axis's range as it was.
        {[&](D& d) { Choose(d, 116, 3); Type(d, 12, "1000"); Type(d, 13, "0"); }, "Right Y-axis"},
        {[&](D& d) { Choose(d, 116, 4); Type(d, 12, "20"); }, "You must change it's value for the Lower X-axis."},
        {[&](D& d) { Choose(d, 116, 1); Type(d, 14, "5"); }, nullptr},
    };
    D d(&parent, title);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0), 1);
    size_t alerts = 0;
    for (const Case& k : cases) {
        k.fix(d);
        parent.calls.clear();
        if (k.alert) ScriptStandardAlert(1);
        d.HandleItemHit(1);
        if (!k.alert) {
            // An accepted OK shows as exactly one report of item 1 to the parent.
            EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(1)"}));
            break;
        }
        EXPECT_TRUE(parent.calls.empty()) << k.alert;
        // The transcript grows over the whole test, so every refused OK must add exactly one
        // alert.
        ASSERT_EQ(ModalTranscript().size(), ++alerts);
        const std::string said = ModalTranscript().back().title + ModalTranscript().back().message;
        EXPECT_NE(said.find(k.alert), std::string::npos) << said;
    }
    // No queued answer may be left over: each one was used up by an alert.
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
}

TEST_F(MosaicAxisDialogTest, TheDefaultsPageKeepsTheResourceTextsAndSwitchesOffTheRange)
{
    char title[] = "Application Level: Set Data-Independent Parameters for Mosaic / Parquet Type Diagram Axes";
    D d(nullptr, title, 1);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    EXPECT_EQ(d.GetMode(), 1);
    // Both texts are read before the install, so the comparisons below show that installing a
    // record and changing the axis write no range over them.
    const std::string maximum = Text(d, 12), heading = Text(d, 45);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0), 1);
    d.SetAxisInDisableAdornmentState(16);
    for (int selector : {1, 2, 3, 4}) {
        Choose(d, 116, selector);
        for (short item : {8, 9, 11, 136}) EXPECT_FALSE(Active(d, item)) << "axis " << selector << " item " << item;
        EXPECT_EQ(Text(d, 12), maximum) << "no range text written";
    }
    EXPECT_EQ(Text(d, 45), heading);
    Rect retain;
    // On this page the retain box is moved far to the left and not removed, hence the negative
    // edge.
    UDialogUtils::GetItemRect(d.GetfDialogPtr(), 184, &retain);
    EXPECT_LT(retain.left, 0) << "the retain box is out of reach";
    ShowWindow(d.GetWindowPtr());
    // The animation is finished before the picture is taken, which would otherwise show a
    // half-open window.
    RunTheAnimation();
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("mosaic-axis-dialog-1622.png").c_str());
    // Without a parent OK and Cancel reach the application's close-down; nothing is checked.
    d.HandleItemHit(1);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
}
