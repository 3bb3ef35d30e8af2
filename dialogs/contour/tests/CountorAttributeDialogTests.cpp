// The contour attribute dialog: the pane each chart type opens on and the window's height,
// the hidden buttons of panes 3 to 5, the records handed back unchanged and as edited, the
// manual levels as typed, the line-type buttons, what reaches the parent, and the layout of
// every pane (each shown item inside the window, no two overlapping) with its picture.
#include "dialogs/contour/CountorAttributeDialog.h"

#include "dialogs/common/tests/PaneLayout.h"
#include "dialogs/common/tests/DialogTest.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "dialogs/common/LineTypePopUp.h"
#include "dialogs/common/tests/RealHand.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/menus/Menus.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/records/ChartTypeTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

class TestContourDialog : public CountorAttributeDialog {
public:
    using CountorAttributeDialog::CountorAttributeDialog;
    using AttributeDialogBase::FieldText;
    using AttributeDialogBase::SetFieldText;
};

class CountorAttributeDialogTest : public ClockedDialogTest {
protected:
    void SetUp() override
    {
        ClockedDialogTest::SetUp();
        std::memset(&contour, 0, sizeof contour);
        std::memset(&manual, 0, sizeof manual);
        InitContourAttributes(&contour);
        InitManualContourAttributesForMatrix(&manual);
    }
    std::unique_ptr<TestContourDialog> Open(long chartType)
    {
        auto d = std::make_unique<TestContourDialog>(&parent, const_cast<char*>("Define Contour Lines and Labels"),
                                                     &contour, &manual, chartType);
        RunTheAnimation();
        return d;
    }
    static int Height(CountorAttributeDialog& d)
    {
        Rect port{};
        GetWindowPortBounds(d.GetWindowPtr(), &port);
        return port.bottom - port.top;
    }
    static Rect ItemRect(CountorAttributeDialog& d, short item)
    {
        Rect r{};
        UDialogUtils::GetItemRect(d.GetfDialogPtr(), item, &r);
        return r;
    }
    static bool Visible(CountorAttributeDialog& d, short item)
    {
        ControlRef c = UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), item);
        return c && IsControlVisible(c);
    }
    static int Shown(CountorAttributeDialog& d, short item)
    {
        return UDialogUtils::GetPopupMenuItemMenuSelect(d.GetfDialogPtr(), item);
    }
    std::vector<std::string> Hits() const { return realhand::HitsOf(parent); }

    RecordingWindow parent;
    ContourAttributes contour{};
    ManualContourAttributesForMatrix manual{};
};

constexpr int kBaseHeight = 290;   // the resource's height: OK's bottom + 10

// The items each pane shows, besides the pane buttons, their captions, the slider and OK
// and Cancel.
std::vector<short> ShownItemsOfPane(int pane)
{
    std::vector<short> items;
    auto range = [&](int from, int to) {
        for (int i = from; i <= to; ++i) items.push_back(static_cast<short>(i));
    };
    switch (pane) {
    case 0: range(3, 6); range(13, 15); break;
    case 1:
        range(16, 32);
        for (short i : {46, 47, 61, 62, 139, 140}) items.push_back(i);
        range(90, 134);
        break;
    case 2: range(33, 36); range(43, 45); break;
    case 3: range(48, 60); break;
    case 4: range(63, 69); break;
    case 5: range(70, 76); break;
    default: break;
    }
    return items;
}

} // namespace

// The chart's type picks the pane, which slides open as a pane button opens it; only the
// gridded-data pane makes the window taller. Panes 3 to 5 have no visible button: a chart
// of type 43 opens on pane 4, and once it leaves nothing brings pane 4 back.
TEST_F(CountorAttributeDialogTest, TheChartTypePicksThePaneAndItsHeight)
{
    const struct {
        long type;
        int pane;
        int height;
    } cases[] = {{15, 0, kBaseHeight}, {999, 0, kBaseHeight}, {16, 1, kBaseHeight + 376}, {139, 1, kBaseHeight + 376},
                 {17, 2, kBaseHeight}, {21, 3, kBaseHeight},       {43, 4, kBaseHeight},      {18, 5, kBaseHeight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto d = Open(c.type);
        ASSERT_TRUE(d->WasWindowCreationSuccessful());
        EXPECT_EQ(d->GetCurrentPane(), c.pane);
        EXPECT_EQ(Height(*d), c.height);
        // OK and Cancel stand below the shown pane, inside the window.
        EXPECT_EQ(ItemRect(*d, 1).bottom + 10, c.height);
        EXPECT_TRUE(Visible(*d, 1) && Visible(*d, 2));
        // The shown pane's reference item lies at the anchor's corner.
        const short reference[6] = {3, 18, 33, 48, 63, 70};
        const Rect anchor = ItemRect(*d, 138), r = ItemRect(*d, reference[c.pane]);
        EXPECT_EQ(r.left, anchor.right);
        EXPECT_EQ(r.top, anchor.bottom);
        EXPECT_TRUE(Hits().empty()) << "opening on a pane is the dialog's own";
    }

    auto d = Open(bxContour3DIDXY);
    for (short button : {80, 81, 82, 86, 87, 88}) {
        EXPECT_FALSE(Visible(*d, button)) << button;
        EXPECT_LT(ItemRect(*d, button).right, 0) << button;
    }
    d->HandleItemHit(77);
    RunTheAnimation();
    EXPECT_EQ(d->GetCurrentPane(), 0);
    d->HandleItemHit(78);
    RunTheAnimation();
    EXPECT_EQ(d->GetCurrentPane(), 1);
    EXPECT_EQ(Height(*d), kBaseHeight + 376);
    d->HandleItemHit(79);
    RunTheAnimation();
    EXPECT_EQ(d->GetCurrentPane(), 2);
    EXPECT_EQ(Height(*d), kBaseHeight);
    EXPECT_TRUE(Hits().empty()) << "pane buttons are not handed on";
    // The three shown buttons are centred in the window, their captions under them.
    Rect port{};
    GetWindowPortBounds(d->GetWindowPtr(), &port);
    const Rect middle = ItemRect(*d, 78);
    EXPECT_EQ(middle.left + (middle.right - middle.left) / 2, port.right / 2);
    for (auto [button, caption] : {std::pair<short, short>{77, 83}, {78, 84}}) {
        const Rect b = ItemRect(*d, button), t = ItemRect(*d, caption);
        EXPECT_LE(std::abs((b.left + b.right) / 2 - (t.left + t.right) / 2), 1) << caption;
    }
}

// Closed while its pane still slides open (Cancel at once), the dialog leaves the
// application's resize timer nothing of its own.
TEST_F(CountorAttributeDialogTest, ClosingWhileThePaneSlidesLeavesTheTimerNothing)
{
    auto d = std::make_unique<TestContourDialog>(&parent, nullptr, &contour, &manual, 139);
    ASSERT_TRUE(d->IsWindowBeingAnimated());
    d.reset();
    EXPECT_EQ(app->GetResizeAnimationMode(), 0);
    for (int tick = 0; tick < 5; ++tick) app->RespondToResizeAnimationTimer();
}

// The dialog is its viewer's sheet, which holds only the viewer: neither while it is open nor
// once it has gone does the application count a movable-modal dialog in front. Counted once
// and never uncounted, every later click in a palette was ignored as one behind a dialog.
TEST_F(CountorAttributeDialogTest, TheSheetLeavesNoMovableModalDialogInFront)
{
    ASSERT_EQ(app->GetNumberOfMovableModalDialogsAtFront(), 0);
    for (const long chartType : {15L, 16L, 17L}) {
        SCOPED_TRACE(chartType);
        auto d = Open(chartType);
        EXPECT_EQ(d->GetWindowModality(), kWindowModalitySheet);
        EXPECT_EQ(app->IsThereAMovableModalDialogAtFront(), 0);
        d.reset();
        EXPECT_EQ(app->GetNumberOfMovableModalDialogsAtFront(), 0);
    }
}

// Opened and read back without a change, both records come back byte for byte, also where
// they hold values the menus show only through their codings: the hairline, a font the
// menu lacks, the last interval, a style code, decimals, number formats, minor counts and
// manual levels.
TEST_F(CountorAttributeDialogTest, RecordsComeBackUnchangedWhenNothingIsEdited)
{
    const struct {
        const char* name;
        void (*edit)(ContourAttributes*, ManualContourAttributesForMatrix*);
    } cases[] = {
        {"defaults", [](ContourAttributes*, ManualContourAttributesForMatrix*) {}},
        {"edited", [](ContourAttributes* c, ManualContourAttributesForMatrix* m) {
             c->styles[1].penWidth = 255;
             c->styles[1].pointSize = 14;
             c->styles[1].fontStyle = 7;
             c->styles[3].lineType = 25;
             std::strcpy(c->styles[3].fontName, "Quorel Missing Sans");
             c->surfaceThicknessA = 3;
             c->surfaceIntervalA = 64;
             c->surfaceIntervalB = 1;
             c->colours[9] = RGBColor{65535, 0, 4096};
             m->firstLevel = -2.5;
             m->interval = 0.25;
             m->levelsSet = 1;
             m->majorDecimals = 3;
             m->minorDecimals = 10;
             m->majorNumberFormat = 2;
             m->minorNumberFormat = 1;
             m->minorCount = 9;
             m->minorLines = 1;
             m->labelMajorLines = 0;
             m->majorNoGrouping = 1;
             m->minorOmitUnitMantissa = 1;
             m->majorStyle.penWidth = 255;
             m->minorStyle.lineType = 17;
             m->furtherIntegers[1] = 77;
             m->spareByte = 9;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InitContourAttributes(&contour);
        InitManualContourAttributesForMatrix(&manual);
        c.edit(&contour, &manual);
        const ContourAttributes contourBefore = contour;
        const ManualContourAttributesForMatrix manualBefore = manual;
        auto d = Open(bxContourMapID_Thematic);
        ContourAttributes contourAfter;
        ManualContourAttributesForMatrix manualAfter;
        std::memset(&contourAfter, 0x55, sizeof contourAfter);
        std::memset(&manualAfter, 0x55, sizeof manualAfter);
        d->FillInMyContourAttInstanceYouStupidDialog(&contourAfter, &manualAfter);
        EXPECT_EQ(std::memcmp(&contourAfter, &contourBefore, sizeof contourAfter), 0);
        EXPECT_EQ(std::memcmp(&manualAfter, &manualBefore, sizeof manualAfter), 0);
    }
    // The font the menu lacked is shown as its own entry.
    auto d = Open(bxStructuralContourID);
    char shown[128];
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(d->GetfDialogPtr(), 52, shown, sizeof shown);
    EXPECT_STREQ(shown, "Quorel Missing Sans");
}

// What the pop-ups show for stored values and what their entries store.
TEST_F(CountorAttributeDialogTest, PopupsShowAndStoreTheirCodings)
{
    contour.styles[0].penWidth = 255;
    contour.surfaceIntervalA = 15;   // not an entry: shown as 14
    manual.minorCount = 0;           // below the menu: shown as 1
    auto d = Open(bxContour3DIDXY);
    EXPECT_EQ(Shown(*d, 4), 1);
    EXPECT_EQ(Shown(*d, 68), 12);
    EXPECT_EQ(Shown(*d, 139), 1);
    EXPECT_EQ(Shown(*d, 102), 1);
    EXPECT_EQ(Shown(*d, 110), 1);
    Choose(*d, 4, 3);
    Choose(*d, 64, 1);
    Choose(*d, 75, 23);
    Choose(*d, 102, 3);
    Choose(*d, 133, 5);
    Choose(*d, 139, 4);
    Choose(*d, 24, 6);
    ContourAttributes c;
    ManualContourAttributesForMatrix m;
    d->FillInMyContourAttInstanceYouStupidDialog(&c, &m);
    EXPECT_EQ(c.styles[0].penWidth, 2);
    EXPECT_EQ(c.surfaceThicknessA, 255);
    EXPECT_EQ(c.surfaceIntervalA, 14);
    EXPECT_EQ(c.surfaceIntervalB, 64);
    EXPECT_EQ(c.styles[1].fontStyle, 7) << "entry 6 is bold underline";
    EXPECT_EQ(m.majorNumberFormat, 2);
    EXPECT_EQ(m.minorDecimals, 4);
    EXPECT_EQ(m.minorCount, 4);
    // A size entry that is no number leaves the size as it was.
    UDialogUtils::AppendMenuToPopupMenu(d->GetfDialogPtr(), 23, "Large");
    ControlRef size = UDialogUtils::GetItemControlHandle(d->GetfDialogPtr(), 23);
    ASSERT_NE(size, nullptr);
    SetControlMaximum(size, static_cast<int32_t>(CountMenuItems(GetControlPopupMenuHandle(size))));
    Choose(*d, 23, static_cast<int>(GetControlMaximum(size)));
    d->FillInMyContourAttInstanceYouStupidDialog(&c, &m);
    EXPECT_EQ(c.styles[1].pointSize, 10);
    // Every hit so far reached the parent, as the viewer's live preview needs.
    EXPECT_EQ(Hits().size(), 8u);
}

// The manual levels count only as two finite numbers with an interval above 0; anything
// else leaves both undefined and no levels set. Typing is not handed on.
TEST_F(CountorAttributeDialogTest, ManualLevelsAreSetOnlyByTwoUsableNumbers)
{
    const struct {
        const char* first;
        const char* interval;
        bool set;
        double level, step;
    } cases[] = {
        {"5", "2", true, 5, 2},   {"-1.5", "0.25", true, -1.5, 0.25}, {"", "", false, 0, 0},
        {"5", "", false, 0, 0},   {"", "2", false, 0, 0},             {"5", "0", false, 0, 0},
        {"5", "-1", false, 0, 0}, {"5", "abc", false, 0, 0},          {"abc", "2", false, 0, 0},
        {"5", "1e999", false, 0, 0},
    };
    manual.firstLevel = 100;
    manual.interval = 10;
    manual.levelsSet = 1;
    auto d = Open(bxContourMapID);
    EXPECT_EQ(d->FieldText(46), "100");
    EXPECT_EQ(d->FieldText(61), "10");
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " / " + c.interval);
        d->SetFieldText(46, c.first);
        d->SetFieldText(61, c.interval);
        d->HandleItemHit(46);
        d->HandleItemHit(61);
        ManualContourAttributesForMatrix m;
        d->FillInMyContourAttInstanceYouStupidDialog(nullptr, &m);
        EXPECT_EQ(m.levelsSet, c.set ? 1 : 0);
        EXPECT_EQ(m.firstLevel, c.set ? c.level : UNDEFINED_VALUE);
        EXPECT_EQ(m.interval, c.set ? c.step : UNDEFINED_VALUE);
    }
    EXPECT_TRUE(Hits().empty());
    d->HandleItemHit(90);
    d->HandleItemHit(1);
    EXPECT_EQ(Hits(), (std::vector<std::string>{"MovableModalDialogWasHit(90)", "MovableModalDialogWasHit(1)"}));
    ManualContourAttributesForMatrix m;
    d->FillInMyContourAttInstanceYouStupidDialog(nullptr, &m);
    EXPECT_EQ(m.labelMajorLines, 0) << "the check box toggled";
}

// A line-type button opens the line-type menu once a press: a choice from 1 to 25 is the
// line type, no choice keeps it; either way the hit reaches the parent (the chart is
// redrawn). The six buttons edit the four groups and the major and minor lines.
TEST_F(CountorAttributeDialogTest, LineTypeButtonsTakeTheMenusChoice)
{
    auto d = Open(bxContourMapID_Thematic);
    const struct {
        short button;
        short answer;
        int expected;
    } cases[] = {{20, 12, 12}, {20, 0, 12}, {20, 25, 25}, {5, 3, 3}, {35, 4, 4}, {50, 24, 24}, {94, 7, 7}, {117, 9, 9}};
    int openings = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ScriptPopUpMenu(kLineTypeMenuID, c.answer);
        d->HandleItemHit(c.button);
        EXPECT_EQ(d->GetLineTypeMenuOpenings(), ++openings);
    }
    ContourAttributes a;
    ManualContourAttributesForMatrix m;
    d->FillInMyContourAttInstanceYouStupidDialog(&a, &m);
    EXPECT_EQ(a.styles[1].lineType, 25);
    EXPECT_EQ(a.styles[0].lineType, 3);
    EXPECT_EQ(a.styles[2].lineType, 4);
    EXPECT_EQ(a.styles[3].lineType, 24);
    EXPECT_EQ(m.majorStyle.lineType, 7);
    EXPECT_EQ(m.minorStyle.lineType, 9);
    EXPECT_EQ(Hits().size(), std::size(cases));
    EXPECT_EQ(contour.styles[1].lineType, 1) << "the caller's record waits for the results";
}

// Every pane at its height: each shown item inside the window, no two shown items
// overlapping, the label controls of panes 0 and 2 hidden; a picture of each pane.
TEST_F(CountorAttributeDialogTest, EveryPaneFitsItsHeight)
{
    const long typeOfPane[6] = {15, 139, 17, 21, 43, 18};
    for (int pane = 0; pane < 6; ++pane) {
        SCOPED_TRACE("pane " + std::to_string(pane));
        auto d = Open(typeOfPane[pane]);
        ShowWindow(d->GetWindowPtr());
        ASSERT_EQ(d->GetCurrentPane(), pane);
        std::vector<short> shown = ShownItemsOfPane(pane);
        for (short item : {1, 2, 77, 78, 79, 83, 84, 85, 136, 137, 138}) shown.push_back(item);
        ExpectItemsInsideAndApart(*d, std::vector<int16_t>(shown.begin(), shown.end()), "pane " + std::to_string(pane), false);
        if (pane == 0 || pane == 2) {
            for (int item = 7; item <= 12; ++item) EXPECT_FALSE(Visible(*d, static_cast<short>(item + 15 * pane)));
        }
        SaveWindowsAsSeenToPNG({d->GetWindowPtr()},
                               ReviewPicturePath(("contour-1041-pane-" + std::to_string(pane) + ".png").c_str()).c_str());
    }
}
