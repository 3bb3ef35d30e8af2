// The dendrogram axis dialog on a real window: install (range fields, the tree's line
// thickness, a leaf font without a family, a second install refused), the partner rules of
// the two X axes and the step reaching the right Y axis, the range texts refused at commit,
// OK and Apply, the angle snapping, decimals and the scientific switch, the orientation's
// selector texts, the copies kept apart until a getter runs, the modes, the application's
// form reaching the close-down, and the layout of every pane of both resources.
#include "dialogs/axes/ClusterAxisDialog.h"

#include "dialogs/common/tests/PaneLayout.h"
#include "dialogs/common/tests/DialogTest.h"
#include "dialogs/common/tests/FourTestAxes.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "graphics/axes/records/LabelFormat.h"
#include "graphics/text/FontDescription.h"
#include "platform/appearance/Appearance.h"
#include "platform/controls/Controls.h"
#include "platform/core/CFString.h"
#include "platform/core/Geometry.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The four test axes, each with its own minor ticks and tick length.
std::unique_ptr<AxisProperty> TreeAxes()
{
    // The callback's index sets the axes apart: the lower X axis is 0 and gets 1 minor tick and
    // tick length 2, the upper X axis is 2 and gets 3 minor ticks and tick length 4. The maxima
    // follow the same index, so the tests below expect 10 for the lower X axis, 12 for the upper
    // and 13 for the right Y axis, which is 3.
    return FourTestAxes(0, 10, 2, [](AxisPropertyItem* item, int i) {
        item->SetAxisNumberOfMinorTicks(1 + i);
        item->SetMajorTickLength(2 + i);
    });
}

// Holds the caller's side of the dialog: the axes record and the leaf font that a chart would own.
// The helpers read either the controls or the dialog's working copy, so a test can tell what is
// shown from what is stored and from what has been handed back.
class ClusterAxisDialogTest : public ClockedDialogTest {
protected:
    void SetUp() override
    {
        ClockedDialogTest::SetUp();
        axes = TreeAxes();
        RGBColor red{65535, 0, 0};
        leafFont = std::make_unique<BxFontDescription>("Helvetica", static_cast<BXFontStyle>(2), 11, &red);
    }
    // Builds the dialog in its default mode with a blue tree line and the red leaf font, axes
    // first and tree second. The install is checked with EXPECT because the ASSERT macros return
    // without a value and do not compile in a function that returns one.
    std::unique_ptr<ClusterAxisDialog> Chart(RecordingWindow* parent, int thickness = 2)
    {
        auto d = std::make_unique<ClusterAxisDialog>(parent, title);
        EXPECT_EQ(d->InstallAxisObject(axes.get(), 0), 1);
        RGBColor line{0, 0, 65535};
        d->InstallDendogramSpecifics(thickness, &line, leafFont.get());
        return d;
    }
    static std::string Text(ClusterAxisDialog& d, short item)
    {
        std::string text;
        GetControlTextUTF8(UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item), &text);
        return text;
    }
    // Gives the text of a pop-up entry, counted from 1, and an empty string when the control, its
    // menu or the entry's text cannot be had. A wrong item number therefore shows up as a failed
    // text comparison and not as a crash.
    static std::string EntryText(ClusterAxisDialog& d, short item, int entry)
    {
        ControlRef c = UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item);
        MenuRef menu = c ? GetControlPopupMenuHandle(c) : nullptr;
        CFStringRef text = nullptr;
        if (!menu || CopyMenuItemTextAsCFString(menu, static_cast<MenuItemIndex>(entry), &text) != noErr || !text)
            return {};
        // The bytes go into the std::string before the release, since the string from a Copy call
        // belongs to this function and must not be read after CFRelease.
        std::string out = PlatformCFStringUTF8(text) ? PlatformCFStringUTF8(text) : "";
        CFRelease(text);
        return out;
    }
    // Reads the dialog's working copy, not the fixture's record, which must stay as it was until a
    // getter runs.
    AxisPropertyItem* Lower(ClusterAxisDialog& d) { return d.GetWorkingAxes()->GetLowerXAxis(); }
    AxisPropertyItem* Upper(ClusterAxisDialog& d) { return d.GetWorkingAxes()->GetUpperXAxis(); }
    std::unique_ptr<AxisProperty> axes;
    std::unique_ptr<BxFontDescription> leafFont;
    char title[48] = "Chart Instance: Set Plot Axes Parameters";
};

} // namespace

TEST_F(ClusterAxisDialogTest, InstallShowsTheRangeTheTreeAndRefusesASecondCopy)
{
    RecordingWindow parent;
    axes->GetLowerXAxis()->SetMax(10, 12);   // a stop apart from the maximum
    std::unique_ptr<ClusterAxisDialog> d = Chart(&parent, 255);
    EXPECT_EQ(Text(*d, 69), "10");
    EXPECT_EQ(Text(*d, 95), "12");
    EXPECT_EQ(Text(*d, 70), "0");
    EXPECT_EQ(Text(*d, 94), "") << "a start equal to the minimum shows empty";
    EXPECT_EQ(Text(*d, 71), "2");
    // Thickness 255 is coded as the first entry; a width in points sits one entry further than its
    // number, so entry 3 below gives 2 and the thickness 3 installed later shows entry 4.
    EXPECT_EQ(Entry(*d, 13), 1) << "the hairline";
    // The lower X axis has one minor tick, and this pop-up's entry number is the tick count
    // itself.
    EXPECT_EQ(Entry(*d, 24), 1);
    EXPECT_EQ(Entry(*d, 57), 2) << "bold";
    EXPECT_EQ(Entry(*d, 59), 1);
    int thickness = 0;
    RGBColor colour{};
    BxFontDescription font;
    EXPECT_EQ(d->FillInTheModifiedDendogramSpecifics(&thickness, &colour, &font), 1);
    EXPECT_EQ(thickness, 255);
    EXPECT_EQ(colour.blue, 65535);
    EXPECT_EQ(font.GetSize(), 11);
    EXPECT_EQ(font.GetColour()->red, 65535);
    Choose(*d, 13, 3);
    d->FillInTheModifiedDendogramSpecifics(&thickness, &colour, &font);
    EXPECT_EQ(thickness, 2);
    // The opening values are kept apart from the edited ones: after the choice of entry 3 the
    // modified getter gives 2 while this one still gives 255.
    d->FillInTheOriginalDendogramSpecifics(&thickness, &colour, &font);
    EXPECT_EQ(thickness, 255);

    EXPECT_EQ(d->InstallAxisObject(axes.get(), 0), 0) << "one install per dialog";
    EXPECT_EQ(Lower(*d)->GetMax(), 10);

    // Value input disabled: the range fields keep their text and the cursor its arrow.
    ClusterAxisDialog page(nullptr, title, 1);
    // Comes before the install, because the install is what would otherwise fill the range fields.
    page.DisableValueInput();
    EXPECT_EQ(page.InstallAxisObject(axes.get(), 0), 1);
    EXPECT_EQ(Text(page, 69), "");
    // The I-beam is set first so that the arrow found afterwards can only come from MouseMoved.
    SetThemeCursor(kThemeIBeamCursor);
    EventRecord moved{};
    page.MouseMoved(moved);
    EXPECT_EQ(GetCursorState().theme, kThemeArrowCursor);

    // A leaf font without a family leaves its pop-up and takes the rest.
    BxFontDescription nameless("", static_cast<BXFontStyle>(0), 18, &colour);
    nameless.SetShown(0);
    // The family entry in place before the install is remembered, since an empty family name has
    // to leave it alone whatever it is.
    const int before = Entry(page, 55);
    page.InstallDendogramSpecifics(3, &colour, &nameless);
    EXPECT_EQ(Entry(page, 55), before);
    // The size is compared by the text of the chosen entry, so the test does not depend on where
    // 18 stands in the menu.
    EXPECT_EQ(EntryText(page, 56, Entry(page, 56)), "18");
    EXPECT_EQ(Entry(page, 59), 2);
    EXPECT_EQ(Entry(page, 13), 4);
}

TEST_F(ClusterAxisDialogTest, TheTwoXAxesShareWhatTheRulesSayAndTheStepReachesTheRightY)
{
    RecordingWindow parent;
    std::unique_ptr<ClusterAxisDialog> d = Chart(&parent);
    AxisPropertyItem* rightY = d->GetWorkingAxes()->GetRightYAxis();
    AxisPropertyItem* leftY = d->GetWorkingAxes()->GetLeftYAxis();
    // Runs the same choices from either axis, since the sharing has to work in both directions.
    // The second selector, item 93, must follow the first.
    for (int selected : {1, 2}) {
        SCOPED_TRACE(selected);
        Choose(*d, 60, selected);
        EXPECT_EQ(Entry(*d, 93), selected);
        EXPECT_EQ(Text(*d, 69), selected == 1 ? "10" : "12") << "the controls show the chosen axis";
        // Gives 6 minor ticks in the first round and 7 in the second, so a value left over from
        // the first round cannot satisfy the second.
        Choose(*d, 24, 5 + selected);
        // Thickness entries are one above their width, so entry 4 stores 3, and entry 1 of the
        // next pop-up stores the hairline's 255. The scale type is likewise one below its entry:
        // entry 2 stores 1.
        Choose(*d, 28, 4);
        Choose(*d, 30, 1);
        Choose(*d, 61, 2);
        for (AxisPropertyItem* x : {Lower(*d), Upper(*d)}) {
            EXPECT_EQ(x->GetNumberOfMinorTicks(), 5 + selected);
            EXPECT_EQ(x->GetMajorTagPenthickness(), 3);
            EXPECT_EQ(x->GetMinorTagPenThickness(), 255);
            EXPECT_EQ(x->GetTheScaleType(), 1);
        }
        // Puts the first scale entry back, so that choosing entry 2 is a real change in the second
        // round too and the range part below does not run with scale type 1.
        Choose(*d, 61, 1);
    }
    // The tick length goes to the upper X axis too, but never from it to the lower.
    Choose(*d, 60, 2);
    // With the upper axis chosen, 9 stays on it and the lower axis keeps its initial 2. The 7
    // chosen for the lower axis afterwards replaces that 9 on the upper one.
    Choose(*d, 16, 9);
    EXPECT_EQ(Upper(*d)->GetMajorTickLength(), 9);
    EXPECT_EQ(Lower(*d)->GetMajorTickLength(), 2);
    Choose(*d, 60, 1);
    Choose(*d, 16, 7);
    EXPECT_EQ(Lower(*d)->GetMajorTickLength(), 7);
    EXPECT_EQ(Upper(*d)->GetMajorTickLength(), 7);
    // A single item's setting stays on it.
    Choose(*d, 4, 5);
    EXPECT_EQ(Lower(*d)->GetMajorPenthickness(), 4);
    EXPECT_NE(Upper(*d)->GetMajorPenthickness(), 4);

    // The range: both X axes; the step the right Y axis too, the minimum and maximum not.
    Type(*d, 69, "50");
    Type(*d, 70, "5");
    EXPECT_EQ(Lower(*d)->GetMax(), 50);
    EXPECT_EQ(Upper(*d)->GetMax(), 50);
    EXPECT_EQ(Upper(*d)->GetMin(), 5);
    // 13 is the right Y axis's initial maximum, so neither the 50 nor the 5 has reached it, and
    // its user flag is still clear. The step typed next sets both its step and that flag, while
    // the left Y axis keeps step 2.
    EXPECT_EQ(rightY->GetMax(), 13);
    EXPECT_EQ(rightY->IsMinMaxStepDefinedByUser(), 0);
    Type(*d, 71, "5");
    EXPECT_EQ(rightY->GetStep(), 5);
    EXPECT_EQ(rightY->IsMinMaxStepDefinedByUser(), 1);
    EXPECT_EQ(leftY->GetStep(), 2);
    EXPECT_EQ(Lower(*d)->IsMinMaxStepDefinedByUser(), 1);
    // A stop that is no number makes the stop the maximum; "a;b" gives both.
    Type(*d, 95, "far");
    // The stop field still holds the unreadable word here. Typing 60 as the maximum then gives 60
    // for the stop as well, and the pair 60;70 typed afterwards gives a stop of 70.
    Type(*d, 69, "60");
    EXPECT_EQ(Upper(*d)->GetMaxStop(), 60);
    Type(*d, 69, "60;70");
    EXPECT_EQ(Lower(*d)->GetMaxStop(), 70);
    Type(*d, 94, "4");
    EXPECT_EQ(Upper(*d)->GetMinStart(), 4);

    // Nothing reaches the caller's record before a getter runs.
    EXPECT_EQ(axes->GetLowerXAxis()->GetMax(), 10);
    EXPECT_EQ(axes->GetUpperXAxis()->GetNumberOfMinorTicks(), 3);
}

TEST_F(ClusterAxisDialogTest, AnUnreadableRangeIsNamedAtItsCommitAndRefusedAtOKAndApply)
{
    RecordingWindow parent;
    std::unique_ptr<ClusterAxisDialog> d = Chart(&parent);
    // Pairs each range field with the name its alert must use. The check looks for the whole
    // sentence, because "minimum" alone would also match the alert about the minimum start.
    struct Case {
        short field;
        const char* named;
    } cases[] = {{69, "maximum"}, {70, "minimum"}, {71, "step"}, {94, "minimum start"}, {95, "maximum stop"}};
    size_t alerts = ModalTranscript().size();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.field);
        // The text is the digit one followed by a capital letter O, so it looks like 10 but is no
        // number.
        Type(*d, k.field, "1O");
        EXPECT_EQ(ModalTranscript().size(), alerts) << "silent while typed";
        EXPECT_EQ(Lower(*d)->GetMax(), 10);
        for (short hit : {73, 1}) {
            // Typing may have told the parent something already; after clearing, an empty list
            // proves that the refused hit was not passed on.
            parent.calls.clear();
            // One answer is scripted for each refusal, since both Apply (73) and OK (1) raise an
            // alert of their own.
            ScriptStandardAlert(1);
            d->HandleItemHit(hit);
            EXPECT_TRUE(parent.calls.empty()) << hit << " refused";
            // The counter moves up inside the check, so exactly one new alert is allowed per hit
            // and the next hit is measured from there.
            ASSERT_EQ(ModalTranscript().size(), ++alerts);
            const std::string said = ModalTranscript().back().title + ModalTranscript().back().message;
            EXPECT_NE(said.find(std::string("The ") + k.named + " cannot be read."), std::string::npos) << said;
        }
        // A readable value goes back before the next field is spoilt; otherwise the next alert
        // could name this field. It also leaves all five fields readable for the closing check,
        // where both hits must reach the parent without an alert.
        Type(*d, k.field, k.field == 71 ? "2" : (k.field == 70 || k.field == 94 ? "0" : "10"));
    }
    parent.calls.clear();
    d->HandleItemHit(73);
    d->HandleItemHit(1);
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(73)", "MovableModalDialogWasHit(1)"}));
    EXPECT_EQ(ModalTranscript().size(), alerts);
}

TEST_F(ClusterAxisDialogTest, AnglesDecimalsAndTheScientificSwitch)
{
    RecordingWindow parent;
    std::unique_ptr<ClusterAxisDialog> d = Chart(&parent);
    DialogRef dr = d->GetfDialogPtr();
    // Slider values against the angle stored: 44 goes to 45, -46 to -45, 2 to 0 and 88 to 90,
    // while 30 is too far from a multiple of 45 and stays.
    const int cases[][2] = {{44, 45}, {-46, -45}, {2, 0}, {88, 90}, {30, 30}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k[0]);
        // Setting the control's value alone runs no dialog code; the hit that follows makes the
        // dialog read, snap and store it.
        UDialogUtils::SetItemValue(dr, 120, static_cast<int16_t>(k[0]));
        d->HandleItemHit(120);
        EXPECT_EQ(Lower(*d)->GetLabelAngle(), k[1]);
        EXPECT_EQ(Text(*d, 124), std::to_string(k[1]));
        Type(*d, 124, std::to_string(k[0]).c_str());
        EXPECT_EQ(Lower(*d)->GetLabelAngle(), k[0]) << "typed angles are taken as they are";
    }
    EXPECT_EQ(Upper(*d)->GetLabelAngle(), 0) << "the angle is the shown axis's own";
    EXPECT_EQ(Entry(*d, 129), Lower(*d)->GetShadowPosition()) << "one entry per shadow direction";
    Choose(*d, 129, 3);
    EXPECT_EQ(Lower(*d)->GetShadowPosition(), 3);

    Type(*d, 145, "7");
    for (AxisPropertyItem* x : {Lower(*d), Upper(*d)}) {
        EXPECT_EQ(x->GetPointerToVarFormat()->decimals, 7);
        EXPECT_EQ(x->IsVarFormatSetByUser(), 1);
    }
    // Entry 2 sets the lowest bit of the format flags, on the upper axis too, and makes item 141
    // available; entry 1 takes that availability away again.
    Choose(*d, 140, 2);
    EXPECT_EQ(Upper(*d)->GetPointerToVarFormat()->formatFlags & 1, 1);
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(dr, 141));
    Choose(*d, 140, 1);
    EXPECT_FALSE(UDialogUtils::IsDialogItemActive(dr, 141));

    // A click on the scientific button that is on turns it off and the other on.
    const int on = UDialogUtils::GetItemValue(dr, 147);
    d->HandleItemHit(on ? 147 : 148);
    EXPECT_EQ(UDialogUtils::GetItemValue(dr, 147), on ? 0 : 1);
    EXPECT_EQ(UDialogUtils::GetItemValue(dr, 148), on ? 1 : 0);
    EXPECT_EQ(Upper(*d)->IsUseStandardScientificFormat(), on ? 0 : 1);
    d->HandleItemHit(147);
    EXPECT_EQ(Lower(*d)->IsUseStandardScientificFormat(), on ? 1 : 0);

    d->HandleItemHit(142);
    EXPECT_EQ(Upper(*d)->GetLeadingZeroFlag(), Lower(*d)->GetLeadingZeroFlag());
    // The caller's record is still untouched, so its flag serves as the value from before the
    // toggle.
    EXPECT_EQ(Upper(*d)->GetLeadingZeroFlag(), axes->GetLowerXAxis()->GetLeadingZeroFlag() ? 0 : 1);
}

TEST_F(ClusterAxisDialogTest, OrientationCancelAfterApplyAndTheModes)
{
    RecordingWindow parent;
    std::unique_ptr<ClusterAxisDialog> d = Chart(&parent);
    // Only the selectors' wording changes with the orientation; entry 2 reads as the right Y axis
    // but, as the typed 99 shows, still edits the upper X item.
    d->SetupTheClusterDialogForOrientation(1);
    for (short item : {60, 93}) {
        EXPECT_EQ(EntryText(*d, item, 1), "Left Y-Axis");
        EXPECT_EQ(EntryText(*d, item, 2), "Right Y-Axis");
    }
    Choose(*d, 60, 2);
    Type(*d, 69, "99");
    EXPECT_EQ(Upper(*d)->GetMax(), 99) << "the entries still edit the X items";

    // Apply hands the working copy on; Cancel's getters give back the opening values.
    d->HandleItemHit(73);
    AxisProperty* chartAxes = axes.get();
    EXPECT_EQ(d->FillInTheModifiedAxisProperty(chartAxes), 1);
    EXPECT_EQ(chartAxes->GetUpperXAxis()->GetMax(), 99);
    d->HandleItemHit(2);
    EXPECT_EQ(d->FillInTheOriginalAxisProperty(chartAxes), 1);
    // 12 is the upper X axis's initial maximum. It comes back although the previous getter had
    // already written 99 into the same record.
    EXPECT_EQ(chartAxes->GetUpperXAxis()->GetMax(), 12);
    EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(2)");
    EXPECT_TRUE(Shown(*d, 73));
    EXPECT_FALSE(Shown(*d, 152));

    // The third argument is the mode: 1 hides Apply and moves item 152 beyond the window's left
    // edge, 2 shows item 152, and the default form has Apply without item 152.
    ClusterAxisDialog viewerLevel(&parent, title, 1);
    EXPECT_FALSE(Shown(viewerLevel, 73));
    EXPECT_LT(ItemRect(viewerLevel, 152).left, 0);
    ClusterAxisDialog preferences(&parent, title, 2);
    EXPECT_TRUE(Shown(preferences, 152));
    preferences.HandleItemHit(152);
    EXPECT_EQ(preferences.ShouldWeRetainOverides(), 1) << "no result reads the box";

    char level[] = "Application Level: Set Parameters for Dendrogram Axes";
    // Apply keeps the dialog open, so the number waiting for close-down stays; OK and Cancel each
    // add one. Destroying the dialog must bring the count back, or the application would keep an
    // entry for a window that is gone.
    for (short item : {73, 1, 2}) {
        SCOPED_TRACE(item);
        const size_t waiting = app->GetNumberOfWindowsWaitingForCloseDown();
        auto application = std::make_unique<ClusterAxisDialog>(nullptr, level, 2);
        ASSERT_TRUE(application->WasWindowCreationSuccessful());
        EXPECT_EQ(application->InstallAxisObject(axes.get(), 0), 1);
        application->HandleItemHit(item);
        EXPECT_EQ(app->GetNumberOfWindowsWaitingForCloseDown(), waiting + (item == 73 ? 0 : 1));
        application.reset();
        EXPECT_EQ(app->GetNumberOfWindowsWaitingForCloseDown(), waiting);
    }
}

TEST_F(ClusterAxisDialogTest, EveryPaneFitsItsHeight)
{
    RecordingWindow parent;
    // The items visible in all panes. They are added to each pane's own list, so a pane item that
    // runs into the shared buttons is caught as well.
    const std::vector<int16_t> fixed = {87, 85, 89, 83, 136, 84, 86, 88, 90, 135, 99, 100, 82, 1, 2};
    std::vector<int16_t> texts = {61, 93, 35, 37, 38, 39, 40, 47, 41, 50, 42, 49, 43, 44, 45, 48, 46, 51, 53, 54,
                                  55, 56, 57, 58, 59};
    for (int16_t item = 113; item <= 134; ++item) texts.push_back(item);
    for (int16_t item : {76, 63, 75}) texts.push_back(item);
    const std::vector<std::vector<int16_t>> panes = {
        {3, 60, 7, 64, 4, 62, 5, 6, 15, 80, 18, 25, 28, 81, 16, 19, 20, 26, 29, 79, 17, 21, 27, 30, 32, 24, 33, 31, 22,
         23, 101, 102, 103, 104, 105, 106},
        texts,
        {65, 98, 67, 70, 66, 69, 68, 71, 96, 94, 97, 95, 110, 111, 112},
        {8, 9, 13, 11, 12, 107, 108, 109},
        {137, 138, 150, 151, 140, 141, 147, 148, 149, 142, 143, 144, 145, 146, 139}};
    // One entry per form of the dialog: how to build it, the bottom item only that form has, and
    // each pane's height relative to the opening pane. In the first form pane 1 is 72 higher and
    // pane 2 is 71 lower than pane 0.
    struct Case {
        const char* name;
        std::function<ClusterAxisDialog*()> make;
        std::vector<int16_t> bottom;
        int heights[5];
    } cases[] = {
        {"1609", [&] { return new ClusterAxisDialog(&parent, title); }, {73}, {0, 72, -71, -150, -150}},
        {"1617", [&] { return new ClusterAxisDialog(&parent, title, 2); }, {152}, {0, 100, -34, -150, -150}},
    };
    const int16_t buttons[5] = {87, 85, 89, 83, 136};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Takes ownership of the dialog that make allocates, so one form's window is gone before
        // the next is built.
        std::unique_ptr<ClusterAxisDialog> d(k.make());
        d->InstallAxisObject(axes.get(), 0);
        d->InstallDendogramSpecifics(2, leafFont->GetColour() ? const_cast<RGBColor*>(leafFont->GetColour()) : nullptr,
                                     leafFont.get());
        ShowWindow(d->GetWindowPtr());
        // Measured before any pane button is hit, so it is the height of pane 0, whose offset is
        // 0.
        const int base = Height(*d);
        SaveWindowsAsSeenToPNG({d->GetWindowPtr()},
                               ReviewPicturePath(("cluster-axis-dialog-" + std::string(k.name) + ".png").c_str()).c_str());
        // Pane 0 comes last because the dialog opens on it; this way each hit is a real change and
        // the return to the opening height is tested too.
        for (int pane : {1, 2, 3, 4, 0}) {
            d->HandleItemHit(buttons[pane]);
            // The height and the item positions are checked only after the animation has run, when
            // the window has reached its final size.
            RunTheAnimation();
            EXPECT_EQ(d->GetCurrentPane(), pane);
            EXPECT_EQ(Height(*d), base + k.heights[pane]) << "pane " << pane;
            // A copy, because the shared and bottom items are appended to it and the pane's own
            // list is needed unchanged for the second form.
            std::vector<int16_t> shown = panes[static_cast<size_t>(pane)];
            shown.insert(shown.end(), fixed.begin(), fixed.end());
            shown.insert(shown.end(), k.bottom.begin(), k.bottom.end());
            ExpectItemsInsideAndApart(*d, shown, "pane " + std::to_string(pane), true);
            if (std::string(k.name) == "1609")
                SaveWindowsAsSeenToPNG({d->GetWindowPtr()},
                                       ReviewPicturePath(("cluster-axis-dialog-1609-pane-" + std::to_string(pane) +
                                                          ".png").c_str()).c_str());
        }
    }
}
