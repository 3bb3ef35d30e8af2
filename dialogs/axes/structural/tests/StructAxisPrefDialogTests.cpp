// The structural and polar default pages on a real window: the circle rule, the pen and
// style codings, the polar page's radial title, the projection never read back, Cancel
// leaving the caller's record, and the layout of both resources.
#include "dialogs/axes/AxisPrefDialogs.h"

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
#include <string>
#include <vector>

namespace {

// Checks the two default pages by choosing entries and hitting items, then comparing the dialog's
// working record with the values expected. The fixture supplies a record at the application's
// defaults, which each test alters before installing it. One test follows the structural page
// through edits to Cancel; the other covers the polar page's item 19, the page without a parent,
// and the placing of the items on both.
class StructAxisPrefDialogTest : public DialogTest<DisplayApplicationTest> {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        app->InitializeStructAxisProperty(&record);
    }
    StructAxisProperty record{};
};

} // namespace

TEST_F(StructAxisPrefDialogTest, TheCirclesPenAndColourFollowTheirBoxAndThePopupsStandForTheCodes)
{
    RecordingWindow parent;
    char title[] = "Viewer Level: Set Parameters for Structural Axes";
    StructAxisPrefDialog d(&parent, title);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    // Set on before the install, so that the first hit on box 8 must turn it off whatever the
    // default is.
    record.drawOuterRing = 1;
    record.titleStyle = 9;   // no style the menu offers
    record.equalAreaProjection = 1;
    d.InstallAxisProperty(&record);
    EXPECT_TRUE(Active(d, 11));
    EXPECT_TRUE(Active(d, 12));
    d.HandleItemHit(8);
    EXPECT_EQ(d.GetWorkingRecord().drawOuterRing, 0);
    EXPECT_FALSE(Active(d, 11)) << "at once";
    EXPECT_FALSE(Active(d, 12));
    d.HandleItemHit(8);
    EXPECT_TRUE(Active(d, 11));
    struct Case {
        short item;
        int entry;
        // A plain function pointer is enough, since lambdas that capture nothing convert to one.
        int (*field)(const StructAxisProperty&);
        int value;
    } cases[] = {
        {4, 1, [](const StructAxisProperty& r) { return int(r.circlePenWidth); }, 255},
        {4, 3, [](const StructAxisProperty& r) { return int(r.circlePenWidth); }, 2},
        {37, 2, [](const StructAxisProperty& r) { return int(r.greatCirclePenWidth); }, 1},
        {22, 6, [](const StructAxisProperty& r) { return int(r.annotationStyle); }, 7},
        {23, 2, [](const StructAxisProperty& r) { return int(r.annotate); }, 0},
        {41, 2, [](const StructAxisProperty& r) { return int(r.equalAreaProjection); }, 1},   // not read back
    };
    // The cases share one dialog and run in order: item 4 stores 255 for entry 1, then 2 for entry
    // 3. Choosing entry 2 of item 41 changes nothing, so equalAreaProjection stays at the
    // installed 1.
    for (const Case& k : cases) {
        Choose(d, k.item, k.entry);
        EXPECT_EQ(k.field(d.GetWorkingRecord()), k.value) << "item " << k.item << " entry " << k.entry;
    }
    // A pop-up is read only when its own item is hit, and no case above hits item 18, so the 9
    // survives although the menu has no entry for it.
    EXPECT_EQ(d.GetWorkingRecord().titleStyle, 9) << "kept until the user picks a style";
    Choose(d, 19, 2);   // no radial title on the structural page
    // The write-back of item 19 depends on the polar flag, which this page does not set; the hit
    // still goes on to the parent.
    EXPECT_EQ(d.GetWorkingRecord().showRadialTitle, record.showRadialTitle);
    EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(19)");

    // Cancel: the caller's record is untouched, and the parent only hears the hit.
    StructAxisProperty before = record;
    d.HandleItemHit(2);
    // The dialog edits its own copy, so a write through the installed pointer by any step above
    // Cancel or by Cancel itself has to be looked for here.
    EXPECT_EQ(std::memcmp(&before, &record, sizeof record), 0);
    EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(2)");
}

TEST_F(StructAxisPrefDialogTest, ThePolarPageHasTheRadialTitleAndBothPagesFitTheirWindow)
{
    RecordingWindow parent;
    char title[] = "Viewer Level: Set Parameters for Polar Axes";
    PolarAxisPrefDialog polar(&parent, title);
    record.showRadialTitle = 1;
    polar.InstallAxisProperty(&record);
    // Entry 1 stands for shown and entry 2 for not shown: the installed 1 selects entry 1, and
    // choosing entry 2 stores 0.
    EXPECT_EQ(UDialogUtils::GetPopupMenuItemMenuSelect(polar.GetfDialogPtr(), 19), 1);
    Choose(polar, 19, 2);
    EXPECT_EQ(polar.GetWorkingRecord().showRadialTitle, 0);
    StructAxisProperty out{};
    polar.GetAxisProperty(&out);
    EXPECT_EQ(out.showRadialTitle, 0);

    char other[] = "Application Level: Set Parameters for Structural Axes";
    // The null parent is what makes the base constructor hide item 41.
    StructAxisPrefDialog alone(nullptr, other);
    EXPECT_FALSE(IsControlVisible(UDialogUtils::GetItemControlHandle(alone.GetfDialogPtr(), 41)))
        << "no projection without a viewer";
    // The casts give both pointers one type; with two different types the braced list would not
    // compile.
    for (StructAxisPrefDialogBase* d : {static_cast<StructAxisPrefDialogBase*>(&polar),
                                        static_cast<StructAxisPrefDialogBase*>(&alone)}) {
        ShowWindow(d->GetWindowPtr());
        Rect port;
        GetWindowPortBounds(d->GetWindowPtr(), &port);
        std::vector<Rect> rects;
        std::vector<int16_t> shown;
        for (int16_t item = 1; item <= 41; ++item) {
            Rect r;
            UDialogUtils::GetItemRect(d->GetfDialogPtr(), item, &r);
            if (r.left >= 9000) continue;   // the resource's unused numbers wait outside
            EXPECT_TRUE(r.top >= 0 && r.left >= 0 && r.bottom <= port.bottom && r.right <= port.right) << item;
            // Each item is compared with those kept before it, so every pair is tested once. shown
            // runs parallel to rects and supplies the other item's number for the message.
            for (size_t j = 0; j < rects.size(); ++j) {
                Rect both;
                EXPECT_FALSE(SectRect(&r, &rects[j], &both)) << item << " and " << shown[j];
            }
            rects.push_back(r);
            shown.push_back(item);
        }
        SaveWindowsAsSeenToPNG({d->GetWindowPtr()},
                               ReviewPicturePath(d == &polar ? "struct-axis-pref-1089.png" : "struct-axis-pref-1087.png")
                                   .c_str());
    }
}
