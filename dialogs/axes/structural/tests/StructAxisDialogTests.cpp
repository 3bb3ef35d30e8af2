// The structural and polar axis dialog on a real window: the radial scale's fields, Cancel
// after Apply returning the record but not the extras, pane switches returning the bottom
// row to its place, the retain box by mode, the number format box, and the layout of every
// pane of the four resources.
#include "dialogs/axes/StructAxisDialog.h"

#include "dialogs/common/tests/PaneLayout.h"
#include "dialogs/common/tests/DialogTest.h"
#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/controls/Controls.h"
#include "platform/core/Geometry.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Drives StructAxisDialog through HandleItemHit on windows of all four resources and checks the
// records, the parent's recorded calls and where the items stand. The fixture gives each test a
// record and polar extras at the application's defaults, which a test may change before installing
// them. The pane tests let RunTheAnimation finish a switch before they measure. The item numbers
// are listed again here and not taken from the dialog, so a change of layout has to be made in
// both places.
class StructAxisDialogTest : public ClockedDialogTest {
protected:
    void SetUp() override
    {
        ClockedDialogTest::SetUp();
        app->InitializeStructAxisProperty(&record);
        app->InitializeStructAxisPropertyExtrasForPolar(&extras);
    }
    StructAxisProperty record{};
    StructAxisPropertyExtraStuffWhenUsedForPolar extras{};
};

} // namespace

TEST_F(StructAxisDialogTest, CancelAfterApplyReturnsTheRecordButNotThePolarExtras)
{
    RecordingWindow parent;
    char title[] = "Chart Instance: Set Plot Axes Parameters";
    StructAxisDialog polar(&parent, title, 0);
    ASSERT_TRUE(polar.IsPolarForm());
    // A maximum of 40 tells the installed extras from the 80 typed below, which is what must
    // remain after Cancel.
    extras.radialMaximum = 40;
    polar.InstallAxisProperty(&record);
    polar.InstallAxisPropertyExtrasForPolar(&extras);
    Type(polar, 42, "abc");
    EXPECT_EQ(polar.GetExtras().radialMinimum, extras.radialMinimum) << "letters change nothing";
    EXPECT_EQ(polar.GetExtras().rangeSetByUser, extras.rangeSetByUser);
    Type(polar, 42, "5");
    EXPECT_EQ(polar.GetExtras().radialMinimum, 5);
    EXPECT_EQ(polar.GetExtras().rangeSetByUser, 1);
    Type(polar, 43, "80");
    polar.HandleItemHit(8);   // the outer ring off
    // Item 49 has no case in ApplyItemHit, so neither working nor backup moves, and the Cancel
    // below still has the installed record to return to.
    polar.HandleItemHit(49);  // Apply
    StructAxisProperty applied{};
    polar.GetAxisProperty(&applied);
    EXPECT_NE(applied.drawOuterRing, record.drawOuterRing);
    polar.HandleItemHit(2);
    StructAxisProperty back{};
    polar.GetAxisProperty(&back);
    // All bytes are compared, so any field that Cancel missed would show, not only drawOuterRing.
    EXPECT_EQ(std::memcmp(&back, &record, sizeof record), 0) << "the record as installed";
    StructAxisPropertyExtraStuffWhenUsedForPolar kept{};
    polar.GetAxisPropertyExtrasForPolar(&kept);
    EXPECT_EQ(kept.radialMaximum, 80) << "the extras have no backup";
    // Both entries in field 42 are reported although "abc" changed no value: the parent hears of
    // hits, not of changes.
    EXPECT_EQ(parent.calls, (std::vector<std::string>{"MovableModalDialogWasHit(42)", "MovableModalDialogWasHit(42)",
                                                      "MovableModalDialogWasHit(43)", "MovableModalDialogWasHit(8)",
                                                      "MovableModalDialogWasHit(49)", "MovableModalDialogWasHit(2)"}));

    // The number format follows its box.
    polar.HandleItemHit(72);
    // kept was read before the box was toggled, so it holds the old state. If that was nonzero the
    // box is now clear and items 68 to 71 must be active; if it was 0 they must be inactive.
    for (short item = 68; item <= 71; ++item)
        EXPECT_EQ(UDialogUtils::IsDialogItemActive(polar.GetfDialogPtr(), item) != 0, kept.useVariableFormat != 0)
            << item;
    polar.GetAxisPropertyExtrasForPolar(&kept);
    EXPECT_EQ(kept.useVariableFormat, extras.useVariableFormat ? 0 : 1);

    StructAxisDialog structural(&parent, title);
    structural.InstallAxisProperty(&record);
    // Setting the pop-up only moves the selection; it takes the hit that follows for the dialog to
    // read entry 4 into circlePenWidth.
    UDialogUtils::SetPopupMenuItemMenuSelect(structural.GetfDialogPtr(), 4, 4);
    structural.HandleItemHit(4);
    // On this form 42 is a button in the bottom row, while on the polar form above it was the
    // field of the radial minimum.
    structural.HandleItemHit(42);   // Apply
    structural.HandleItemHit(2);
    structural.GetAxisProperty(&back);
    EXPECT_EQ(back.circlePenWidth, record.circlePenWidth);
}

TEST_F(StructAxisDialogTest, PaneSwitchesKeepTheBottomRowAndTheRetainBoxFollowsTheMode)
{
    char title[] = "Structural";
    // Four arguments pick 1621, and the last of them, 2, is the mode that puts retain box 53 in
    // the bottom row.
    StructAxisDialog d(nullptr, title, 0, 2);
    EXPECT_EQ(d.ShouldWeRetainOverides(), 1);
    ShowWindow(d.GetWindowPtr());
    const short row[] = {1, 2, 41, 42, 53};
    std::vector<Rect> before;
    for (short item : row) before.push_back(ItemRect(d, item));
    // Pane 1 is 30 taller than pane 0, so the window grows and shrinks in each round. Repeating it
    // lets a small error in placing the row add up.
    for (int round = 0; round < 3; ++round) {
        d.HandleItemHit(45);
        RunTheAnimation();
        d.HandleItemHit(47);
        RunTheAnimation();
    }
    for (size_t k = 0; k < std::size(row); ++k) {
        const Rect r = ItemRect(d, row[k]);
        EXPECT_EQ(r.top, before[k].top) << row[k];
        EXPECT_EQ(r.left, before[k].left) << row[k];
    }
    d.HandleItemHit(53);
    EXPECT_EQ(d.ShouldWeRetainOverides(), 0);
    // Of the three numbers only the last counts: it is the mode, and in mode 1 the retain box is
    // left out of the bottom row.
    StructAxisDialog defaults(nullptr, title, 1, 0, 1);
    EXPECT_LT(ItemRect(defaults, 67).left, 0) << "mode 1: out of reach";

    // A second pane click during the animation only re-marks the pane shown.
    RecordingWindow parent;
    StructAxisDialog polar(&parent, title, 100);
    ShowWindow(polar.GetWindowPtr());
    // Item 56 opens pane 2 and item 54 pane 1. No animation is run between the two hits, so the
    // second arrives during the switch and pane 2 must stand.
    polar.HandleItemHit(56);
    polar.HandleItemHit(54);
    RunTheAnimation();
    EXPECT_EQ(polar.GetCurrentPane(), 2);
}

TEST_F(StructAxisDialogTest, EveryPaneOfEachResourceFitsItsHeight)
{
    RecordingWindow parent;
    char title[] = "Axes";
    const std::vector<int16_t> lines = {3, 6, 4, 7, 5, 8, 9, 11, 10, 12, 29, 30, 32, 31, 33, 34, 35, 37, 36, 38, 39, 40};
    auto with = [&lines](int16_t first) {
        std::vector<int16_t> pane = {first};
        pane.insert(pane.end(), lines.begin(), lines.end());
        return pane;
    };
    // make builds a dialog only when its turn comes, so one is open at a time. fixed lists the
    // items seen with every pane; 49 is there for 1607 but not for 1621, which gets no
    // transparency slider.
    struct Case {
        const char* name;
        std::function<StructAxisDialog*()> make;
        std::vector<int16_t> buttons, fixed;
        std::vector<std::vector<int16_t>> panes;
        std::vector<int> heights;
    } cases[] = {
        {"1607", [&] { return new StructAxisDialog(&parent, title); }, {47, 45}, {43, 49, 47, 45, 1, 2, 41, 42},
         {{13, 14, 15, 16, 17, 18, 24, 28, 27, 26, 20, 21, 22, 25, 23, 51, 52}, with(44)}, {0, 30}},
        {"1621", [&] { return new StructAxisDialog(&parent, title, 0, 2); }, {47, 45}, {43, 47, 45, 1, 2, 41, 42, 53},
         {{13, 14, 15, 16, 17, 18, 24, 28, 27, 26, 20, 21, 22, 25, 23, 51, 52}, with(44)}, {0, 30}},
        {"1608", [&] { return new StructAxisDialog(&parent, title, 0); }, {58, 54, 56}, {52, 60, 58, 54, 56, 1, 2, 49},
         {{13, 50, 14, 16, 17, 18, 24, 19, 26, 15, 28, 51, 27, 20, 21, 22, 25, 23, 62, 63, 48, 67, 55},
          with(53),
          {41, 45, 42, 46, 43, 47, 44, 64, 65, 66, 68, 69, 70, 71, 72}},
         {0, 0, -20}},
        {"1616", [&] { return new StructAxisDialog(&parent, title, 1, 0, 2); }, {58, 54, 56},
         {52, 60, 58, 54, 56, 1, 2, 48, 49, 67},
         {{13, 50, 14, 16, 17, 18, 24, 19, 62, 63, 28, 51, 27, 20, 21, 22, 25, 23, 26},
          with(53),
          {41, 45, 42, 46, 43, 47, 44, 64, 65, 66}},
         {0, 18, -20}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<StructAxisDialog> d(k.make());
        ShowWindow(d->GetWindowPtr());
        // Taken before any switch, while pane 0 is showing, whose height entry is 0 in every case.
        // For 1608 the three panes must then measure base, base and base - 20.
        const int base = Height(*d);
        // Counting down makes the first hit a real switch and ends on pane 0, whose height must
        // come back to base. The comparison is made before the decrement, so the unsigned index is
        // never used after passing 0.
        for (size_t pane = k.panes.size(); pane-- > 0;) {
            d->HandleItemHit(k.buttons[pane]);
            RunTheAnimation();
            EXPECT_EQ(Height(*d), base + k.heights[pane]) << "pane " << pane;
            std::vector<int16_t> shown = k.panes[pane];
            shown.insert(shown.end(), k.fixed.begin(), k.fixed.end());
            ExpectItemsInsideAndApart(*d, shown, "pane " + std::to_string(pane), false);
            // 1607 is pictured on both its panes, the other forms on the first only.
            if (std::string(k.name) == "1607" || pane == 0)
                SaveWindowsAsSeenToPNG({d->GetWindowPtr()},
                                   ReviewPicturePath(("struct-axis-dialog-" + std::string(k.name) + "-pane-" +
                                                      std::to_string(pane) + ".png").c_str()).c_str());
        }
    }
}

// Each font, size, style and colour of the text pane stands in its row (Title, Annotation)
// under its column's heading, and each shown pop-up and the radial title's field have their
// words before them, in every form: the sizes, styles and the annotation's colour stood with
// no words, the title's colour on a row of its own.
TEST_F(StructAxisDialogTest, EachTextChoiceIsNamed)
{
    RecordingWindow parent;
    char title[] = "Axes";
    // before pairs an item with the words expected ahead of it. Items 15 and 63 are listed for
    // 1608 alone, the one form built with angleLabels set.
    struct Form {
        const char* name;
        std::function<StructAxisDialog*()> make;
        std::vector<std::pair<int16_t, const char*>> before;
    } forms[] = {{"1607", [&] { return new StructAxisDialog(&parent, title); }, {{23, "Annotate:"}}},
                 {"1621", [&] { return new StructAxisDialog(&parent, title, 0, 2); }, {{23, "Annotate:"}}},
                 {"1608", [&] { return new StructAxisDialog(&parent, title, 0); },
                  {{23, "Annotate:"}, {19, "Radial title:"}, {15, "Title text:"}, {63, "Angle labels:"}}},
                 {"1616", [&] { return new StructAxisDialog(&parent, title, 1, 0, 2); },
                  {{23, "Annotate:"}, {19, "Radial title:"}}}};
    const char* headings[4] = {"Font", "Size", "Style", "Colour"};
    // The index k ties these arrays to headings: k = 1 is the Size column, with item 17 in the
    // Title row and item 21 in the Annotation row.
    const int16_t titles[4] = {16, 17, 18, 24}, annotations[4] = {20, 21, 22, 25};
    for (const Form& f : forms) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<StructAxisDialog> d(f.make());
        d->InstallAxisProperty(&record);
        DialogRef dr = d->GetfDialogPtr();
        for (const auto& [item, words] : f.before) EXPECT_EQ(WordsBefore(dr, item), words) << item;
        Rect corner{};
        UDialogUtils::GetItemRect(dr, 13, &corner);   // the blank corner opens the headings' row
        for (int k = 0; k < 4; ++k)
            for (const auto& [item, row] :
                 {std::pair<int16_t, const char*>{titles[k], "Title"}, {annotations[k], "Annotation"}}) {
                const auto [opening, heading] = RowAndColumnWords(dr, item, corner.top, corner.right);
                EXPECT_EQ(opening, row) << item;
                EXPECT_EQ(heading, headings[k]) << item;
            }
    }
}
