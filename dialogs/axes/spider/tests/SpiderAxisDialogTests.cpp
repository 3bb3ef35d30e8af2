// The spider axis dialog on a real window: its four forms, the dot form's value range taken,
// refused at OK with its alert, and handed back as provided after Cancel, the value-label
// format box, the pop-up codings, Cancel restoring the installed record, and the layout of
// every pane of both resources.
#include "dialogs/axes/SpiderAxisDialog.h"

#include "dialogs/common/tests/PaneLayout.h"
#include "dialogs/common/tests/DialogTest.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/platform/DrawingUtilities.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Opens the spider axis dialog in each form and checks it from outside: which items show, what
// hits write into the working record, which value ranges are accepted and how the panes are laid
// out. Every test starts from a record with the application's defaults, changes it where needed
// and installs it, since later changes to the fixture's copy do not reach the dialog. The number
// of int arguments selects the form, so the constructor calls are themselves part of what is
// tested. Scripted answers stand in for the user at each alert.
class SpiderAxisDialogTest : public ClockedDialogTest {
protected:
    void SetUp() override
    {
        ClockedDialogTest::SetUp();
        app->InitializeSpiderAxisProperty(&record);
    }
    SpiderAxisProperty record{};
};

} // namespace

TEST_F(SpiderAxisDialogTest, EachFormShowsItsItems)
{
    RecordingWindow parent;
    char title[] = "Axes";
    SpiderAxisDialog radar(&parent, title);
    EXPECT_EQ(radar.GetKind(), 0);
    EXPECT_TRUE(Shown(radar, 34)) << "Apply";
    EXPECT_TRUE(Shown(radar, 45)) << "the transparency slider";
    EXPECT_LT(ItemRect(radar, 56).left, 0) << "no retain box for a chart";

    SpiderAxisDialog application(nullptr, title, 1);
    EXPECT_FALSE(Shown(application, 34));
    EXPECT_FALSE(Shown(application, 45));
    EXPECT_LT(ItemRect(application, 56).left, 0);
    SpiderAxisDialog document(nullptr, title, 2);
    // The retain box starts on, and one hit on it turns the answer to 0.
    EXPECT_EQ(document.ShouldWeRetainOverides(), 1);
    document.HandleItemHit(56);
    EXPECT_EQ(document.ShouldWeRetainOverides(), 0);

    SpiderAxisDialog separators(&parent, title, 1, 1);
    EXPECT_EQ(separators.GetKind(), 1);
    for (short item : {10, 18, 23}) EXPECT_FALSE(Shown(separators, item)) << item;
    std::string text;
    GetControlTextUTF8(UDialogUtils::GetItemControlHandle(separators.GetfDialogPtr(), 52), &text);
    EXPECT_EQ(text, "Group Separator Color (Stacked by Group Diagram)");
    EXPECT_TRUE(Shown(separators, 42));

    SpiderAxisDialog lines(&parent, title, 1, 2);
    EXPECT_FALSE(Shown(lines, 42)) << "form 2 offers no separator pane";
    // The first dialog uses the same 1604 layout with unmoved buttons, so it serves as the measure
    // for the shift of 78 towards the middle.
    EXPECT_EQ(ItemRect(lines, 38).left, ItemRect(radar, 38).left + 78);
    EXPECT_EQ(ItemRect(lines, 40).left, ItemRect(radar, 40).left - 78);
}

TEST_F(SpiderAxisDialogTest, TheDotFormTakesAUsableRangeAndRefusesTheOthersAtOK)
{
    RecordingWindow parent;
    char title[] = "Axes";
    SpiderAxisDialog d(&parent, title, 1, 1, 1);
    ASSERT_EQ(d.GetKind(), 2);
    d.InstallAxisProperty(&record);
    // This is the range to fall back on. Its maximum of 5 matches none of the typed ones, so a 5
    // below can only come from here.
    d.ProvideExtemalValues(1, 5, 1);
    // Over 0 to 10 the step must exceed 0.1: 0.2 is taken, while 0.1 sits on the limit and is
    // refused. The other rows fail by equal ends and by a word in place of a number.
    struct Case {
        const char *minimum, *maximum, *step;
        const char* alert;   // null: taken
    } cases[] = {
        {"0", "10", "0.2", nullptr},
        {"0", "10", "0.1", "The step value is too small !"},
        {"3", "3", "1", "The maximum value must be larger than the minimum value !"},
        {"0", "ten", "1", "This value cannot be read."},
    };
    size_t alerts = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.step);
        Type(d, 35, k.minimum);
        Type(d, 13, k.maximum);
        Type(d, 57, k.step);
        // Fetching the range after a refused row leaves -1 here, so from the third row on this
        // also proves that new typing sets the mark back to 1.
        EXPECT_EQ(d.GetWorkingRecord().userValueScale, 1);
        parent.calls.clear();
        // Queued ahead of the hit, because the alert appears while OK is being handled.
        if (k.alert) ScriptStandardAlert(1);
        d.HandleItemHit(1);
        double v[3] = {};
        // Called even though OK was refused, to see what a caller gets from unusable fields.
        d.GetExtremalValues(&v[0], &v[1], &v[2]);
        if (!k.alert) {
            EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(1)"}));
            EXPECT_EQ(v[0], 0);
            EXPECT_EQ(v[1], 10);
            EXPECT_EQ(v[2], 0.2);
            continue;
        }
        EXPECT_TRUE(parent.calls.empty()) << "OK refused, the dialog stays open";
        ASSERT_EQ(ModalTranscript().size(), ++alerts);
        const std::string said = ModalTranscript().back().title + ModalTranscript().back().message;
        EXPECT_NE(said.find(k.alert), std::string::npos) << said;
        EXPECT_EQ(v[1], 5) << "an unusable range is never handed on";
    }
    // Cancel hands back the provided range and the installed record.
    parent.calls.clear();
    // The fields still hold the unreadable "ten" from the last row; Cancel must return 1, 5 and 1
    // without reading them.
    d.HandleItemHit(2);
    double v[3] = {};
    d.GetExtremalValues(&v[0], &v[1], &v[2]);
    EXPECT_EQ(v[0], 1);
    EXPECT_EQ(v[1], 5);
    EXPECT_EQ(v[2], 1);
    EXPECT_EQ(d.GetWorkingRecord().userValueScale, record.userValueScale);
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(2)"}));
}

TEST_F(SpiderAxisDialogTest, TheCodingsAndTheValueLabelFormat)
{
    RecordingWindow parent;
    char title[] = "Axes";
    SpiderAxisDialog d(&parent, title, 1, 1, 1);
    // The record is altered before the install, which is when the dialog copies it.
    record.axisLineThickness = 255;
    record.valueLabelsInVariableFormat = 0;
    record.labelPlacement = 0;
    d.InstallAxisProperty(&record);
    DialogRef dr = d.GetfDialogPtr();
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(dr, 6), 1) << "the thinnest pen";
    EXPECT_EQ(d.GetWorkingRecord().labelPlacement, 1) << "placement 0 becomes 1";
    char entry[64] = {};
    UDialogUtils::GetPopupMenuItemMenuSelectAsCString(dr, 22, entry, sizeof entry);
    EXPECT_STREQ(entry, "45 Degrees");
    // Entry 4 stands for thickness 3, although entry 1 above stands for 255.
    Choose(d, 6, 4);
    EXPECT_EQ(d.GetWorkingRecord().axisLineThickness, 3);
    Choose(d, 28, 2);   // bold
    EXPECT_EQ(d.GetWorkingRecord().scaleFontStyle, GetIntegerFromFontStyle(static_cast<BXFontStyle>(2)));
    Choose(d, 17, 2);
    // The same entry is stored in two ways: the scale style above is converted, the name style is
    // kept as chosen.
    EXPECT_EQ(d.GetWorkingRecord().nameFontStyle, 2) << "the name style keeps the code";
    Choose(d, 67, 4);
    EXPECT_EQ(d.GetWorkingRecord().valueLabelDecimals, 3);
    // The flag was installed as 0, so the first hit turns it on and greys both pop-ups, and the
    // second makes them usable again.
    d.HandleItemHit(63);
    EXPECT_EQ(d.GetWorkingRecord().valueLabelsInVariableFormat, 1);
    EXPECT_FALSE(UDialogUtils::IsDialogItemActive(dr, 65));
    EXPECT_FALSE(UDialogUtils::IsDialogItemActive(dr, 67));
    d.HandleItemHit(63);
    EXPECT_TRUE(UDialogUtils::IsDialogItemActive(dr, 65));
    // The title is cut rather than refused: of 300 characters 255 remain, followed by the
    // terminator.
    std::string longTitle(300, 'x');
    Type(d, 23, longTitle.c_str());
    EXPECT_EQ(std::strlen(d.GetWorkingRecord().rangeTitle), 255u);
}

TEST_F(SpiderAxisDialogTest, EveryPaneFitsItsHeight)
{
    RecordingWindow parent;
    char title[] = "Axes";
    // These items stand outside the panes and are added to every pane's list, so that an item of a
    // pane overlapping one of them is caught.
    const std::vector<int16_t> fixed = {38, 42, 40, 39, 41, 43, 44, 45, 46, 1, 2, 34};
    // The lists and heights are written out here, not taken from the dialog. An item added to a
    // pane is checked only once it is listed here as well.
    struct Case {
        const char* name;
        std::function<SpiderAxisDialog*()> make;
        std::vector<std::vector<int16_t>> panes;
        int heights[3];
    } cases[] = {
        {"1604", [&] { return new SpiderAxisDialog(&parent, title); },
         {{3, 4, 5, 6, 7, 8, 9, 10, 47, 48, 49, 50},
          {30, 31, 32, 33, 51, 52, 53},
          {14, 21, 20, 15, 16, 17, 19, 18, 23, 24, 22, 37, 25, 36, 26, 27, 28, 29, 54, 55}},
         {0, 0, 70}},
        {"1625", [&] { return new SpiderAxisDialog(&parent, title, 1, 1, 1); },
         {{3, 4, 5, 6, 7, 8, 47, 48, 49, 50},
          {30, 31, 35, 12, 13, 11, 57, 51, 52, 53, 63, 64, 65, 66, 67, 68},
          {14, 21, 20, 15, 16, 17, 19, 18, 23, 24, 22, 37, 25, 36, 26, 27, 28, 29, 54, 55, 58, 32, 59, 60, 61, 33, 62}},
         {0, 64, 170}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<SpiderAxisDialog> d(k.make());
        ShowWindow(d->GetWindowPtr());
        // Measured before any hit, with the first pane open, so the heights in the table are
        // additions to that pane.
        const int base = Height(*d);
        // The first pane is already open at the start. Visiting it last makes the window come back
        // from a taller pane and checks that it shrinks to the base height.
        for (int pane : {1, 2, 0}) {
            d->HandleItemHit(pane == 0 ? 38 : (pane == 1 ? 42 : 40));
            // The height changes over time, so the animation has to finish before anything is
            // measured.
            RunTheAnimation();
            EXPECT_EQ(Height(*d), base + k.heights[pane]) << "pane " << pane;
            // A copy, because the fixed items are appended to it and the table must stay as
            // written.
            std::vector<int16_t> shown = k.panes[static_cast<size_t>(pane)];
            shown.insert(shown.end(), fixed.begin(), fixed.end());
            ExpectItemsInsideAndApart(*d, shown, "pane " + std::to_string(pane), false);
            // Every pane of 1604 is pictured, but only the first of 1625.
            if (std::string(k.name) == "1604" || pane == 0)
                SaveWindowsAsSeenToPNG({d->GetWindowPtr()},
                                   ReviewPicturePath(("spider-axis-dialog-" + std::string(k.name) + "-pane-" +
                                                      std::to_string(pane) + ".png").c_str()).c_str());
        }
    }
}
