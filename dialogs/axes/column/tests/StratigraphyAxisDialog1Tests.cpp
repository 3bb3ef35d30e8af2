// The column graph axis dialog on a real window: the fixed scale's values offered only in
// mode 3, the undefined value as an empty field both ways, and the page's layout.
#include "dialogs/axes/StratigraphyAxisDialog1.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "foundation/numeric/UndefinedValue.h"
#include "platform/core/Geometry.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class ColumnGraphAxisDialogTest : public DisplayApplicationTest {};

TEST_F(ColumnGraphAxisDialogTest, ModesEnableTheFixedScaleAndEmptyFieldsStandForUndefined)
{
    RecordingWindow parent;
    char title[] = "Set Parameters for Column Graph Axes";
    StratigraphyAxisDialog1 d(&parent, title);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    DialogRef dr = d.GetfDialogPtr();
    auto active = [dr](short item) { return UDialogUtils::IsDialogItemActive(dr, item) != 0; };
    // Ends with mode 3, so the checks after the loop read the values back while the fixed scale is
    // active.
    for (int mode : {1, 2, 3}) {
        SCOPED_TRACE(mode);
        d.InstallAxisProperty(mode, 0.5, 120, UNDEFINED_VALUE);
        for (short item = 4; item <= 9; ++item) EXPECT_EQ(active(item), mode == 3) << item;
    }
    char text[64] = {};
    // Item 9 is the step, the third of the value fields that begin at item 7.
    UDialogUtils::GetItemTextAsCString(dr, 9, text, sizeof text);
    EXPECT_STREQ(text, "") << "the undefined step";
    int mode = 0;
    double v[3] = {};
    d.GetAxisProperty(&mode, &v[0], &v[1], &v[2]);
    EXPECT_EQ(mode, 3);
    EXPECT_EQ(v[0], 0.5);
    EXPECT_EQ(v[1], 120);
    EXPECT_EQ(v[2], UNDEFINED_VALUE);
    // Changing the pop-up does not by itself update the other items; the hit on item 3 does that,
    // as it would after a user's choice.
    UDialogUtils::SetPopupMenuItemMenuSelect(dr, 3, 2);
    d.HandleItemHit(3);
    for (short item = 4; item <= 9; ++item) EXPECT_FALSE(active(item)) << item;
    // Field 7 is disabled in mode 2, yet it is still read, and its unreadable text comes back as
    // the undefined minimum.
    UDialogUtils::SetItemTextWithCString(dr, 7, "abc");
    d.GetAxisProperty(&mode, &v[0], &v[1], &v[2]);
    EXPECT_EQ(mode, 2);
    EXPECT_EQ(v[0], UNDEFINED_VALUE) << "text that is no number";
    EXPECT_EQ(parent.calls.back(), "MovableModalDialogWasHit(3)");

    ShowWindow(d.GetWindowPtr());
    Rect port;
    GetWindowPortBounds(d.GetWindowPtr(), &port);
    std::vector<Rect> rects;
    // Each rectangle is compared with those before it, so item 3 is held against 1 and 2 and no
    // pair is tested twice. Rectangles that merely share an edge do not count as overlapping.
    for (short item = 1; item <= 10; ++item) {
        Rect r;
        UDialogUtils::GetItemRect(dr, item, &r);
        EXPECT_TRUE(r.top >= 0 && r.left >= 0 && r.bottom <= port.bottom && r.right <= port.right) << item;
        for (const Rect& other : rects) {
            // Only receives the intersection that SectRect insists on writing; the return value is
            // what counts.
            Rect both;
            EXPECT_FALSE(SectRect(&r, &other, &both)) << item;
        }
        rects.push_back(r);
    }
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("column-graph-axis-dialog-1027.png").c_str());
}
