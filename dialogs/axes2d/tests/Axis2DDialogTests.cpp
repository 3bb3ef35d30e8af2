// The two-dimensional axis dialog on a real window: its variants, the install of an axis
// into the controls, control changes written into its private clone (and the synchronised
// partner), the checks at OK and what a chart type switches off.
#include "dialogs/axes2d/Axis2DDialogNewMachO.h"
#include "dialogs/axes2d/Axis2DSharedItems.h"

#include "dialogs/common/tests/DialogTest.h"
#include "dialogs/common/tests/FourTestAxes.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "app/window/testing/WindowFacts.h"
#include "foundation/dialogs/DialogUtils.h"
#include "graphics/axes/format/AxisLabelFormat.h"
#include "graphics/axes/records/AxisDescription.h"
#include "graphics/axes/records/AxisItem.h"
#include "platform/controls/Controls.h"
#include "platform/events/Events.h"
#include "platform/scrap/Scrap.h"
#include "platform/windows/Windows.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <functional>
#include <memory>
#include <string>

namespace {

// Axis i runs from i to 10 + i by 2.
std::unique_ptr<AxisProperty> Axis2DTestRecord()
{
    return FourTestAxes(0, 10, 2);
}

class Axis2DDialogTest : public ClockedDialogTest {
protected:
    void SetUp() override
    {
        ClockedDialogTest::SetUp();
        record = Axis2DTestRecord();
    }
    static void Focus(Axis2DDialogNewMachO& d, short item)
    {
        SetKeyboardFocus(d.GetWindowPtr(), UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item),
                         kControlFocusNextPart);
    }
    static void Key(Axis2DDialogNewMachO& d, char character)
    {
        EventRecord event = {};
        event.what = keyDown;
        event.message = static_cast<unsigned char>(character);
        d.HandleKeyDown(event);
    }
    std::unique_ptr<AxisProperty> record;
};

TEST_F(Axis2DDialogTest, EachConstructorBuildsItsResourceLevelAndFirstPane)
{
    struct Case {
        const char* what;
        std::function<Axis2DDialogNewMachO*(BaseWindow*)> make;
        short resource;
        int level, firstPane;
        int retainLeft;   // where the retain box stands: -1 outside the window, 1 inside
    };
    char title[] = "Axes";
    const Case cases[] = {
        {"chart instance", [&](BaseWindow* p) { return new Axis2DDialogNewMachO(p, title); }, 1601, 0, 0, 1},
        {"2-D defaults, level 1", [&](BaseWindow* p) { return new Axis2DDialogNewMachO(p, title, 1); }, 1614, 1, 3,
         -1},
        {"2-D defaults, level 2", [&](BaseWindow* p) { return new Axis2DDialogNewMachO(p, title, 2); }, 1614, 2, 3,
         1},
        {"mapping chart", [&](BaseWindow* p) { return new Axis2DDialogNewMachO(p, title, 0, 0); }, 1610, 0, 0, 1},
        {"matrix defaults", [&](BaseWindow* p) { return new Axis2DDialogNewMachO(p, title, 0, 0, 0, 1); }, 1620, 1,
         3, -1},
        {"matrix instance", [&](BaseWindow* p) { return new Axis2DDialogNewMachO(p, title, 0, 0, 0); }, 1611, 0, 0,
         1},
    };
    for (const Case& c : cases) {
        RecordingWindow parent;
        std::unique_ptr<Axis2DDialogNewMachO> d(c.make(&parent));
        ASSERT_TRUE(d->WasWindowCreationSuccessful()) << c.what;
        RunTheAnimation();
        EXPECT_EQ(d->GetDialogResource(), c.resource) << c.what;
        EXPECT_EQ(d->GetPreferenceLevel(), c.level) << c.what;
        EXPECT_EQ(d->GetCurrentPane(), c.firstPane) << c.what;
        EXPECT_EQ(WindowTitleText(d->GetWindowPtr()), "Axes") << c.what;
        if (c.resource != 1610) {
            Rect r;
            UDialogUtils::GetItemRect(d->GetfDialogPtr(), 175, &r);
            EXPECT_EQ(r.left >= 0, c.retainLeft > 0) << c.what;
        }
        if (c.level == 2) EXPECT_EQ(d->ShouldWeRetainOverides(), 1) << c.what << ": retain overrides starts checked";
    }
}

TEST_F(Axis2DDialogTest, InstallShowsTheAxisOfItsIndexFromAPrivateClone)
{
    RecordingWindow parent;
    char title[] = "Axes";
    Axis2DDialogNewMachO d(&parent, title);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    record->GetLeftYAxis()->SetMax(11, 11);        // stop equal to the maximum: an empty stop field
    record->GetLeftYAxis()->SetMin(1, 1.5);        // a start apart from the minimum: shown
    EXPECT_EQ(d.InstallAxisObject(record.get(), 1, nullptr), 1);
    EXPECT_NE(d.GetEditedRecord(), record.get());
    EXPECT_EQ(d.GetCurrentAxisIndex(), 1);
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 116), 2);
    EXPECT_EQ(Text(d, 13), "11");
    EXPECT_EQ(Text(d, 18), "");
    EXPECT_EQ(Text(d, 12), "1");
    EXPECT_EQ(Text(d, 17), "1.5");
    EXPECT_EQ(Text(d, 92), "$") << "no prefix shows the dollar";
    EXPECT_EQ(Text(d, 94), "%") << "no suffix shows the percent";

    // The user picks entry 3: the clone's upper X axis.
    EXPECT_EQ(d.InstallAxisObject(record.get(), -8, nullptr), 1);
    EXPECT_EQ(d.GetCurrentAxis(), d.GetEditedRecord()->GetUpperXAxis());
    EXPECT_EQ(Text(d, 13), "12");

    // A second first install keeps the clone and answers 0.
    AxisProperty* clone = d.GetEditedRecord();
    EXPECT_EQ(d.InstallAxisObject(record.get(), 0, nullptr), 0);
    EXPECT_EQ(d.GetEditedRecord(), clone);
    EXPECT_EQ(d.InstallAxisObject(record.get(), -20, nullptr), 0) << "no axis of that index";

    // A record that cannot be cloned is refused rather than edited in place.
    Axis2DDialogNewMachO other(&parent, title);
    EXPECT_EQ(other.InstallAxisObject(nullptr, 0, nullptr), 0);
    EXPECT_EQ(other.GetEditedRecord(), nullptr);
}

TEST_F(Axis2DDialogTest, EditsReachTheCloneAndThePartnerWhileSynchronisedAndOKCopiesThemBack)
{
    RecordingWindow parent;
    char title[] = "Axes";
    Axis2DDialogNewMachO d(&parent, title);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0, nullptr), 1);
    Type(d, 13, "50");
    EXPECT_EQ(d.GetEditedRecord()->GetLowerXAxis()->GetMax(), 50);
    EXPECT_EQ(d.GetEditedRecord()->GetUpperXAxis()->GetMax(), 50) << "X synchronised";
    EXPECT_EQ(record->GetLowerXAxis()->GetMax(), 10) << "the caller's record is untouched";

    // The grid's types and pens go to the partner while the pair is synchronised.
    AxisPropertyItem* lowerX = d.GetEditedRecord()->GetLowerXAxis();
    AxisPropertyItem* upperX = d.GetEditedRecord()->GetUpperXAxis();
    for (int16_t item : {24, 27}) {
        UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), item, 3);   // entry 3: no grid
        d.HandleItemHit(item);
    }
    for (int16_t item : {32, 34}) {
        UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), item, 4);
        d.HandleItemHit(item);
    }
    EXPECT_EQ(lowerX->GetMajorGridType(), kNoGrid);
    EXPECT_EQ(upperX->GetMajorGridType(), kNoGrid) << "major grid mirrored";
    EXPECT_EQ(upperX->GetMinorGridType(), kNoGrid) << "minor grid mirrored";
    EXPECT_EQ(lowerX->GetMajorGridPenthickness(), 3);   // entry 4: three pixels
    EXPECT_EQ(upperX->GetMajorGridPenthickness(), 3) << "major pen mirrored";
    EXPECT_EQ(upperX->GetMinorGridPenthickness(), 3) << "minor pen mirrored";
    EXPECT_NE(d.GetEditedRecord()->GetLeftYAxis()->GetMajorGridType(), kNoGrid) << "the other pair keeps its own";

    Type(d, 12, "1;0.5");
    EXPECT_EQ(d.GetEditedRecord()->GetLowerXAxis()->GetMin(), 1);
    EXPECT_EQ(d.GetEditedRecord()->GetLowerXAxis()->GetMinStart(), 0.5);
    EXPECT_EQ(Text(d, 17), "0.5") << "the start the pair set";

    d.SendAxisSynchonizationMessage(1);
    Type(d, 13, "70");
    EXPECT_EQ(d.GetEditedRecord()->GetLowerXAxis()->GetMax(), 70);
    EXPECT_EQ(d.GetEditedRecord()->GetUpperXAxis()->GetMax(), 50) << "X no longer synchronised";

    UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 24, 1);
    d.HandleItemHit(24);
    EXPECT_EQ(d.GetEditedRecord()->GetLowerXAxis()->GetMajorGridType(), kDottedGrid);
    EXPECT_EQ(d.GetEditedRecord()->GetUpperXAxis()->GetMajorGridType(), kNoGrid) << "X no longer synchronised";

    parent.calls.clear();
    d.HandleItemHit(1);
    ASSERT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(1)"}));
    AxisProperty target;
    target.InsertLowerXAxis(new AxisPropertyItem);
    EXPECT_EQ(d.FillInTheModifiedAxisProperty(&target), 0) << "a record without its four axes";
    auto full = Axis2DTestRecord();
    EXPECT_EQ(d.FillInTheModifiedAxisProperty(full.get()), 1);
    EXPECT_EQ(full->GetLowerXAxis()->GetMax(), 70);
    EXPECT_EQ(full->GetUpperXAxis()->GetMax(), 50);
    EXPECT_EQ(full->GetLowerXAxis()->GetMajorGridType(), kDottedGrid);
}

TEST_F(Axis2DDialogTest, APrefixOrSuffixTickedTakesTheTextItsFieldShows)
{
    RecordingWindow parent;
    char title[] = "Axes";
    Axis2DDialogNewMachO d(&parent, title);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0, nullptr), 1);
    AxisPropertyItem* a = d.GetEditedRecord()->GetLowerXAxis();
    // An axis without a prefix or suffix offers "$" and "%"; ticking the boxes draws them.
    ASSERT_EQ(Text(d, 92), "$");
    ASSERT_EQ(Text(d, 94), "%");
    d.HandleItemHit(91);
    d.HandleItemHit(93);
    EXPECT_EQ(a->GetLabelPrefixFlag(), 1);
    EXPECT_EQ(a->GetLabelSuffixFlag(), 1);
    char label[64] = {};
    CopyToProvidedStringFormattedNumericStringAccordingToAxisSetting(a, 5, label, sizeof label);
    const std::string text = label;
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.front(), '$') << text;
    EXPECT_EQ(text.back(), '%') << text;
    // A text typed before the box is ticked is the one it takes.
    d.HandleItemHit(91);
    UDialogUtils::SetItemTextWithCString(d.GetfDialogPtr(), 92, "EUR ");
    d.HandleItemHit(91);
    EXPECT_EQ(a->GetLabelPrefixFlag(), 1);
    ASSERT_NE(a->GetPointerToAxislabelPrefix(), nullptr);
    EXPECT_STREQ(a->GetPointerToAxislabelPrefix(), "EUR ");
}

TEST_F(Axis2DDialogTest, AnUnreadableFieldChangesNothingUntilOKRefusesWithAnAlert)
{
    RecordingWindow parent;
    char title[] = "Axes";
    Axis2DDialogNewMachO d(&parent, title);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0, nullptr), 1);
    Type(d, 13, "-");   // half typed: no alert, no change
    EXPECT_EQ(d.GetEditedRecord()->GetLowerXAxis()->GetMax(), 10);
    EXPECT_TRUE(ModalTranscript().empty());

    parent.calls.clear();
    ScriptStandardAlert(1);
    d.HandleItemHit(1);
    EXPECT_TRUE(parent.calls.empty()) << "OK refused";
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_NE((ModalTranscript()[0].title + ModalTranscript()[0].message).find("This value cannot be read."), std::string::npos);

    // A minimum above the maximum passes the field but not the range check.
    UDialogUtils::SetItemTextWithCString(d.GetfDialogPtr(), 13, "10");
    Type(d, 12, "20");
    parent.calls.clear();
    ScriptStandardAlert(1);
    d.HandleItemHit(1);
    EXPECT_TRUE(parent.calls.empty()) << "an inverted range refuses OK";
    ASSERT_EQ(ModalTranscript().size(), 2u);
    EXPECT_NE((ModalTranscript()[1].title + ModalTranscript()[1].message).find("upper X-axis"), std::string::npos) << "the synchronised partner first";
    EXPECT_EQ(PendingScriptedAnswers(), 0u) << "with its alert";

    Type(d, 12, "2");
    parent.calls.clear();
    d.HandleItemHit(1);
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(1)"}));
}

TEST_F(Axis2DDialogTest, DefaultsKeepTheResourceTextsAndStateSixteenSwitchesOffRangeScaleAndTitle)
{
    char title[] = "Defaults";
    Axis2DDialogNewMachO d(nullptr, title, 1);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    const std::string minimum = Text(d, 12), heading = Text(d, 45);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0, nullptr), 1);
    EXPECT_EQ(Text(d, 12), minimum) << "level 1 keeps the resource's range text";
    EXPECT_EQ(Text(d, 45), heading) << "and its title text";
    d.SetAxisInDisableAdornmentState(16);
    for (short item : {8, 11, 136}) EXPECT_FALSE(Active(d, item)) << "item " << item;
    for (short item : {118, 47, 49}) EXPECT_TRUE(Active(d, item)) << "item " << item << " stays on";
    EXPECT_EQ(Text(d, 12), minimum) << "and the range text stays the resource's";
    EXPECT_EQ(d.GetDisableGroups().group[kGroupD], 11);
}

TEST_F(Axis2DDialogTest, TheSwitchOffsFollowTheAxisShown)
{
    struct Case {
        int state;
        int index;                  // the axis shown afterwards
        std::vector<short> off, on;
        const char* rangeText;      // field 13, null: not checked
    };
    const Case cases[] = {
        {0, 0, {8, 13, 22 + 3, 136}, {45}, " "},          // X: range, ticks, grids and scale off
        {0, 1, {}, {8, 13, 25, 136}, "11"},             // Y untouched
        {2, 2, {13, 136, 45, 47}, {}, " "},              // upper X: range, scale and title off
        {2, 1, {}, {13, 136, 45, 47}, "11"},
        {16, 0, {8, 13, 136, 44, 45}, {47, 49}, " "},    // a chart instance given 16
        {17, 0, {142, 145, 126, 21}, {146}, nullptr},   // the reduced dialog
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        RecordingWindow parent;
        char title[] = "Axes";
        Axis2DDialogNewMachO d(&parent, title);
        ASSERT_EQ(d.InstallAxisObject(record.get(), 0, nullptr), 1);
        d.SetAxisInDisableAdornmentState(c.state);
        RunTheAnimation();
        UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 116, static_cast<int16_t>(c.index + 1));
        d.HandleItemHit(116);
        for (short item : c.off) EXPECT_FALSE(Active(d, item)) << "item " << item << " on axis " << c.index;
        for (short item : c.on) EXPECT_TRUE(Active(d, item)) << "item " << item << " on axis " << c.index;
        if (c.rangeText) EXPECT_EQ(Text(d, 13), c.rangeText);
        if (c.state == 17) EXPECT_EQ(d.GetCurrentPane(), 1) << "the title pane";
    }
}

// A range the chart switched off shows a blank in its disabled fields (a category axis): OK
// takes that blank for no value and goes on; the range of an axis that is on is still read.
TEST_F(Axis2DDialogTest, OKPassesTheBlankOfARangeTheChartSwitchedOff)
{
    for (int state : {0, 9}) {
        SCOPED_TRACE(state);
        RecordingWindow parent;
        char title[] = "Axes";
        Axis2DDialogNewMachO d(&parent, title);
        ASSERT_EQ(d.InstallAxisObject(record.get(), 0, nullptr), 1);
        d.SetAxisInDisableAdornmentState(state);
        ASSERT_EQ(Text(d, 12), " ");
        const size_t alerts = ModalTranscript().size();
        d.HandleItemHit(1);
        EXPECT_EQ(ModalTranscript().size(), alerts) << "no alert";
        EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(1)"}));
        EXPECT_EQ(d.GetEditedRecord()->GetLowerXAxis()->GetMin(), 0);
        EXPECT_EQ(d.GetEditedRecord()->GetLowerXAxis()->GetMax(), 10);

        // The left Y axis keeps its range: a text it cannot read still refuses OK.
        UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 116, 2);
        d.HandleItemHit(116);
        Type(d, 13, "-");
        parent.calls.clear();
        ScriptStandardAlert(1);
        d.HandleItemHit(1);
        EXPECT_TRUE(parent.calls.empty());
        ASSERT_EQ(ModalTranscript().size(), alerts + 1);
        EXPECT_NE((ModalTranscript().back().title + ModalTranscript().back().message).find("This value cannot be read."),
                  std::string::npos);
    }
}

TEST_F(Axis2DDialogTest, ALogarithmicScaleStartsAtAPowerOfTenBelowTheDataOrIsRefused)
{
    struct Case {
        const char* what;
        double dataMinimum, smallestPositive;
        double minimum;   // the axis's minimum after the choice; 0: the choice refused
    };
    const Case cases[] = {
        {"the data's minimum", 0.37, 0.37, 0.1},
        {"an exact power of ten", 100, 100, 100},
        {"data reaching below 0: the smallest positive value", -5, 0.02, 0.01},
        {"no positive value", -5, UNDEFINED_VALUE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        record = Axis2DTestRecord();
        for (AxisPropertyItem* y : {record->GetLeftYAxis(), record->GetRightYAxis()}) {
            y->SetMin(0);
            y->SetMax(400);
            y->SetActualMinMaxValues(c.dataMinimum, 400, c.smallestPositive);
        }
        RecordingWindow parent;
        char title[] = "Axes";
        Axis2DDialogNewMachO d(&parent, title);
        ASSERT_EQ(d.InstallAxisObject(record.get(), 1, nullptr), 1);
        const size_t alerts = ModalTranscript().size();
        if (c.minimum == 0) ScriptStandardAlert(1);
        UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 136, 2);
        d.HandleItemHit(136);
        AxisPropertyItem* left = d.GetEditedRecord()->GetLeftYAxis();
        AxisPropertyItem* right = d.GetEditedRecord()->GetRightYAxis();
        if (c.minimum == 0) {
            ASSERT_EQ(ModalTranscript().size(), alerts + 1);
            EXPECT_NE((ModalTranscript().back().title + ModalTranscript().back().message).find("for a logarithmic scale"),
                      std::string::npos);
            EXPECT_EQ(left->GetTheScaleType(), kLinearAxisScale);
            EXPECT_EQ(right->GetTheScaleType(), kLinearAxisScale);
            EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 136), 1);
        } else {
            EXPECT_EQ(ModalTranscript().size(), alerts) << "no alert";
            EXPECT_EQ(left->GetTheScaleType(), kLogAxisScale);
            EXPECT_EQ(right->GetTheScaleType(), kLogAxisScale) << "the synchronised partner";
            EXPECT_DOUBLE_EQ(left->GetMin(), c.minimum);
            EXPECT_DOUBLE_EQ(right->GetMin(), c.minimum);
            EXPECT_EQ(Text(d, 12), AxisRangeNumberText(c.minimum));
            const double angle = left->GetLabelAngle();
            EXPECT_TRUE(angle == 0 || angle == 90) << angle;
        }
        // Either way OK now closes the dialog: no axis is left logarithmic at 0.
        parent.calls.clear();
        d.HandleItemHit(1);
        EXPECT_EQ(ModalTranscript().size(), alerts + (c.minimum == 0 ? 1 : 0));
        EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(1)"}));
    }
}

TEST_F(Axis2DDialogTest, AFontTheMenuLacksIsAddedAndTheInstallGoesOn)
{
    RecordingWindow parent;
    char title[] = "Axes";
    Axis2DDialogNewMachO d(&parent, title);
    record->GetLowerXAxis()->SetAxisTitleFont(const_cast<char*>("No Such Family 42"));
    record->GetLowerXAxis()->SetAxisLabelFontSize(37);
    record->GetLowerXAxis()->SetAxisOffset(7);
    EXPECT_EQ(d.InstallAxisObject(record.get(), 0, nullptr), 1);
    char shown[256] = {};
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d.GetfDialogPtr(), 47, shown, sizeof shown);
    EXPECT_STREQ(shown, "No Such Family 42");
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d.GetfDialogPtr(), 53, shown, sizeof shown);
    EXPECT_STREQ(shown, "37");
    EXPECT_EQ(Value(d, 123), 7) << "the controls after the fonts are filled too";
}

TEST_F(Axis2DDialogTest, ThePaneButtonsSlideThePanesAndPictureTheDialog)
{
    RecordingWindow parent;
    char title[] = "Chart Instance: Set Plot Axes Parameters";
    Axis2DDialogNewMachO d(&parent, title);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0, nullptr), 1);
    d.ShowDialog();
    for (int pane = 1; pane < 5; ++pane) {
        d.HandleItemHit(Axis2DChartInstancePanes().buttons[static_cast<size_t>(pane)]);
        d.HandleItemHit(145);   // refused while the window animates
        RunTheAnimation();
        EXPECT_EQ(d.GetCurrentPane(), pane);
    }
    d.HandleItemHit(145);
    RunTheAnimation();
    EXPECT_EQ(d.GetCurrentPane(), 0);
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("axis-dialog-1601-range.png").c_str());
}

TEST_F(Axis2DDialogTest, KeysWheelPasteAndSlidersReachTheAxisShown)
{
    RecordingWindow parent;
    char title[] = "Axes";
    Axis2DDialogNewMachO d(&parent, title);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0, nullptr), 1);
    ShowWindow(d.GetWindowPtr());
    DialogRef r = d.GetfDialogPtr();
    AxisPropertyItem* lowerX = d.GetEditedRecord()->GetLowerXAxis();
    AxisPropertyItem* upperX = d.GetEditedRecord()->GetUpperXAxis();

    // Return in the axis-offset field applies it and keeps the dialog; in the title it is OK.
    parent.calls.clear();
    UDialogUtils::SetItemTextWithCString(r, 125, "6");
    Focus(d, 125);
    Key(d, 13);
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(125)"}));
    EXPECT_EQ(lowerX->GetAxisOffset(), 6);
    parent.calls.clear();
    Focus(d, 45);
    Key(d, 13);
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(1)"}));

    // The wheel over the dialog steps the decimals of lower X, and of upper X while the
    // pair is synchronised.
    Focus(d, 83);
    Rect port;
    GetWindowPortBounds(d.GetWindowPtr(), &port);
    Point inside = {static_cast<short>(port.bottom / 2), static_cast<short>(port.right / 2)};
    MoveTheMouseIntoTheWindow(d.GetWindowPtr(), inside);
    const int decimals = lowerX->GetPointerToVarFormat()->decimals;
    d.HandleMouseWheelAxisY(0, 0, 0, 0, 1);
    EXPECT_EQ(lowerX->GetPointerToVarFormat()->decimals, decimals + 1);
    EXPECT_EQ(upperX->GetPointerToVarFormat()->decimals, decimals + 1) << "X synchronised";
    d.SendAxisSynchonizationMessage(1);
    d.HandleMouseWheelAxisY(0, 0, 0, 0, 1);
    EXPECT_EQ(lowerX->GetPointerToVarFormat()->decimals, decimals + 2);
    EXPECT_EQ(upperX->GetPointerToVarFormat()->decimals, decimals + 1) << "no longer synchronised";

    // A paste into the minimum is applied at once.
    ClearCurrentScrap();
    ScrapRef scrap = nullptr;
    GetCurrentScrap(&scrap);
    PutScrapFlavor(scrap, kScrapFlavorTypeText, kScrapFlavorMaskNone, 1, "4");
    Focus(d, 12);
    ControlEditTextSelectionRec all = {0, 32767};
    SetControlData(UDialogUtils::GetItemControlHandle(r, 12), kControlEditTextPart, kControlEditTextSelectionTag,
                   sizeof all, &all);
    d.DoPasteCommand();
    ClearCurrentScrap();
    EXPECT_EQ(lowerX->GetMin(), 4);

    // The offset sliders: 99 and 102 the second component of the title and label offsets,
    // 100 and 101 the first.
    const int offsets[][2] = {{99, 3}, {100, 4}, {102, 5}, {101, 6}};
    for (const auto& o : offsets) {
        UDialogUtils::SetItemValue(r, static_cast<int16_t>(o[0]), static_cast<int16_t>(o[1]));
        d.HandleItemHit(static_cast<short>(o[0]));
    }
    int x = 0, y = 0;
    lowerX->FillInTitleOffset(&x, &y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 3);
    lowerX->FillInLabelOffset(&x, &y);
    EXPECT_EQ(x, 6);
    EXPECT_EQ(y, 5);

    // The label angle snaps near 0, 45 and 90 degrees and stays elsewhere; the slider and
    // its field show the angle taken, and the alternate label position follows that angle
    // (along the X axis at 0 only), not the one the drag let go at.
    const int angles[][2] = {{2, 0}, {44, 45}, {-46, -45}, {88, 90}, {30, 30}};
    for (const auto& a : angles) {
        UDialogUtils::SetItemValue(r, 51, static_cast<int16_t>(a[0]));
        d.HandleItemHit(51);
        EXPECT_EQ(lowerX->GetLabelAngle(), a[1]) << a[0];
        EXPECT_EQ(UDialogUtils::GetItemValue(r, 51), a[1]) << a[0];
        EXPECT_EQ(UDialogUtils::GetItemTextAsInteger(r, 61), a[1]) << a[0];
        EXPECT_EQ(UDialogUtils::IsDialogItemActive(r, 75), a[1] == 0) << a[0];
    }
    // The alternate label position follows the angle on the X axis: along it at 0 only.
    UDialogUtils::SetItemValue(r, 51, 0);
    d.HandleItemHit(51);
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(r, 75));
    UDialogUtils::SetItemValue(r, 51, 30);
    d.HandleItemHit(51);
    EXPECT_FALSE(UDialogUtils::IsDialogItemActive(r, 75));

    // An angle typed into the field, or stepped by the wheel, is taken as it stands: only the
    // slider's drag snaps. The alternate label position follows the angle taken.
    for (const char* typed : {"2", "44", "-46", "88", "0"}) {
        UDialogUtils::SetItemTextWithCString(r, 61, typed);
        d.HandleItemHit(61);
        EXPECT_EQ(lowerX->GetLabelAngle(), std::atoi(typed)) << typed;
        EXPECT_EQ(UDialogUtils::GetItemValue(r, 51), std::atoi(typed)) << typed;
        EXPECT_EQ(UDialogUtils::GetItemTextAsInteger(r, 61), std::atoi(typed)) << typed;
        EXPECT_EQ(UDialogUtils::IsDialogItemActive(r, 75), std::atoi(typed) == 0) << typed;
    }
    UDialogUtils::SetItemTextWithCString(r, 61, "45");
    d.HandleItemHit(61);
    Focus(d, 61);
    MoveMouseTo(inside);
    d.HandleMouseWheelAxisY(0, 0, 0, 0, -1);
    EXPECT_EQ(lowerX->GetLabelAngle(), 44) << "a step down leaves 45";
    EXPECT_EQ(UDialogUtils::GetItemTextAsInteger(r, 61), 44);
}

} // namespace

// The shadow's pop-up offers the eight directions the shadowed text is drawn in, each entry the
// direction of its number: an axis shows the direction it holds (the default 7, lower right,
// included) and a choice stores the direction it names.
TEST_F(Axis2DDialogTest, TheShadowPopupShowsAndSetsTheDirectionOfEachCode)
{
    const char* const directions[] = {"Up",          "Right",      "Down",        "Left",
                                      "Upper right", "Upper left", "Lower right", "Lower left"};
    RecordingWindow parent;
    char title[] = "Axes";
    Axis2DDialogNewMachO d(&parent, title, 0, 0, 0, 1);   // the matrix defaults: the shadow on the labels pane
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0, nullptr), 1);
    char shown[64];
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d.GetfDialogPtr(), 69, shown, sizeof shown);
    EXPECT_STREQ(shown, "Lower right") << "a new axis's shadow falls to the lower right";
    AxisPropertyItem* lowerX = d.GetEditedRecord()->GetLowerXAxis();
    for (int code = 1; code <= 8; ++code) {
        SCOPED_TRACE("direction " + std::to_string(code));
        lowerX->SetShadowPosition(code);
        ASSERT_EQ(d.InstallAxisObject(d.GetEditedRecord(), -10, nullptr), 1);
        UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d.GetfDialogPtr(), 69, shown, sizeof shown);
        EXPECT_STREQ(shown, directions[code - 1]);
        const int chosen = code % 8 + 1;
        UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 69, static_cast<int16_t>(chosen));
        d.HandleItemHit(69);
        EXPECT_EQ(lowerX->GetShadowPosition(), chosen);
    }
}

// The Format pane shows the controls of the label format of the axis shown: a date axis its
// date format, a time axis its time form, a number axis its decimals, whether the dialog opened
// on that axis or the user picked it on another pane.
TEST_F(Axis2DDialogTest, TheFormatPaneShowsTheControlsOfTheAxissLabelFormat)
{
    enum Form { kNumbers, kExtendedDates, kSystemDates, kTimes };
    struct Case {
        const char* what;
        Form form;
        int16_t shown;   // an item of that form's layout
    };
    const Case cases[] = {{"numbers", kNumbers, 83},
                          {"extended dates", kExtendedDates, 112},
                          {"system dates", kSystemDates, 41},
                          {"times", kTimes, 155}};
    const int16_t layoutItems[] = {83, 112, 41, 155};
    auto give = [](AxisPropertyItem* a, Form form) {
        VariableFormatRec* f = a->GetPointerToVarFormat();
        if (form == kNumbers) return;
        f->kind = form == kTimes ? kMenuTime : kMenuDate;
        f->formatFlags = form == kExtendedDates ? 8 : 0;
    };
    auto inside = [](Axis2DDialogNewMachO& d, int16_t item) {
        Rect port, r;
        GetWindowPortBounds(d.GetWindowPtr(), &port);
        UDialogUtils::GetItemRect(d.GetfDialogPtr(), item, &r);
        return r.left >= 0 && r.top >= 0 && r.right <= port.right && r.bottom <= port.bottom;
    };
    for (const Case& c : cases) {
        for (bool picked : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (picked ? ", the axis picked on the range pane" : ", opened on it"));
            auto axes = Axis2DTestRecord();
            give(picked ? axes->GetLeftYAxis() : axes->GetLowerXAxis(), c.form);
            RecordingWindow parent;
            char title[] = "Axes";
            Axis2DDialogNewMachO d(&parent, title);
            ASSERT_EQ(d.InstallAxisObject(axes.get(), 0, nullptr), 1);
            if (picked) {
                d.HandleItemHit(142);   // the numbers of the lower X axis first
                RunTheAnimation();
                d.HandleItemHit(145);
                RunTheAnimation();
                UDialogUtils::SetPopupMenuItemMenuSelect(d.GetfDialogPtr(), 116, 2);
                d.HandleItemHit(116);
            }
            d.HandleItemHit(142);
            RunTheAnimation();
            ASSERT_EQ(d.GetCurrentPane(), 2);
            for (int16_t item : layoutItems)
                EXPECT_EQ(inside(d, item), item == c.shown) << "item " << item;
        }
    }
}

// An extended date axis shows the date format of its labels in the Format pane's pop-up and
// custom field, and a choice or a typed custom format goes into the axis; on a system date axis
// the two controls change nothing.
TEST_F(Axis2DDialogTest, TheDateFormatControlsShowAndSetTheExtendedDateFormat)
{
    AxisPropertyItem* lowerX = record->GetLowerXAxis();
    lowerX->GetPointerToVarFormat()->kind = kMenuDate;
    lowerX->GetPointerToVarFormat()->formatFlags = 8;   // an extended date format
    lowerX->SetDateTimeFormatNumForNewDate(5);
    char custom[] = "yyyy-mm-dd";
    lowerX->SetCustomFormatStringForNewDateFormat(custom);
    record->GetLeftYAxis()->GetPointerToVarFormat()->kind = kMenuDate;   // a system date axis
    RecordingWindow parent;
    char title[] = "Axes";
    Axis2DDialogNewMachO d(&parent, title);
    ASSERT_EQ(d.InstallAxisObject(record.get(), 0, nullptr), 1);
    EXPECT_EQ(Entry(d, 112), 5);
    EXPECT_EQ(Text(d, 114), "yyyy-mm-dd");

    AxisPropertyItem* shown = d.GetEditedRecord()->GetLowerXAxis();
    Choose(d, 112, 31);   // the custom format
    EXPECT_EQ(shown->GetExtendedDateFormatState(), 31);
    Type(d, 114, "dd.mm.yyyy");
    EXPECT_STREQ(shown->GetPointerToCustomFormatStringForNewDateFormat(), "dd.mm.yyyy");
    EXPECT_EQ(Text(d, 114), "dd.mm.yyyy");
    EXPECT_EQ(lowerX->GetExtendedDateFormatState(), 5) << "the caller's record waits for OK";

    Choose(d, 116, 2);   // the system date axis
    AxisPropertyItem* leftY = d.GetEditedRecord()->GetLeftYAxis();
    const int before = leftY->GetExtendedDateFormatState();
    const std::string beforeCustom = leftY->GetPointerToCustomFormatStringForNewDateFormat();
    Choose(d, 112, 7);
    Type(d, 114, "yy/mm");
    EXPECT_EQ(leftY->GetExtendedDateFormatState(), before);
    EXPECT_EQ(leftY->GetPointerToCustomFormatStringForNewDateFormat(), beforeCustom);
}
