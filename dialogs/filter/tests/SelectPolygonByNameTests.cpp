// The viewer's select-by-name sheet: what its getter hands back, the keep box, its heading
// as drawn, and its opening through the viewer's command.
#include "dialogs/viewer/ViewerSettingDialogs.h"

#include "app/window/testing/ApplicationTest.h"
#include "app/window/testing/RecordingWindow.h"
#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "viewer/core/tests/HeadlessViewerLayersTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The parent is a fixture member and the dialog a local of the test body, so the parent outlives
// the dialog that holds a pointer to it.
class SelectPolygonByNameTest : public DisplayApplicationTest {
protected:
    RecordingWindow parent;
};

TEST_F(SelectPolygonByNameTest, TheGetterHandsBackRuleTextAndKeep)
{
    SelectPolygonByNameDialog d(&parent);
    ASSERT_TRUE(d.WasWindowCreationSuccessful());
    DialogRef r = d.GetfDialogPtr();
    struct Case {
        const char* text;
        // The popup entry and the box state to set up before the getter runs; the next three
        // fields are what it must return and write.
        int entry, keep;
        int result, rule, kept;
    } cases[] = {
        {"", 2, 1, 0, 1, 1},   // an empty text: nothing to select, rule and keep stay 1
        {"ab", 1, 0, 1, 1, 0},
        {"ab", 2, 1, 1, 2, 1},
    };
    for (const Case& c : cases) {
        UDialogUtils::SetItemTextWithCString(r, 7, c.text);
        UDialogUtils::SetPopupMenuItemMenuSelect(r, 6, static_cast<int16_t>(c.entry));
        // A hit on item 8 flips the box, and its state carries over from the row before, so it is
        // hit only when it differs.
        if (UDialogUtils::GetItemValue(r, 8) != c.keep) d.HandleItemHit(8);
        ASSERT_EQ(UDialogUtils::GetItemValue(r, 8), c.keep);
        // Values no row expects, so a getter that left an output unwritten would show. In the
        // first row it returns 0, yet it still writes rule 1 despite popup entry 2, and empties
        // the buffer.
        int rule = -1, keep = -1;
        char buffer[kColumnNameRuleTextSize] = "x";
        char* text = buffer;
        EXPECT_EQ(d.GetSelectColumnByNameParaCallerProvideMem(&rule, &text, &keep), c.result) << c.text;
        EXPECT_EQ(rule, c.rule) << c.text;
        EXPECT_EQ(keep, c.kept) << c.text;
        EXPECT_STREQ(buffer, c.text);
    }
    EXPECT_EQ(d.GetHeadingText(), "Select Columns by Name");
    ShowWindow(d.GetWindowPtr());
    DrawControls(d.GetWindowPtr());
    SaveWindowsAsSeenToPNG({d.GetWindowPtr()}, ReviewPicturePath("select-polygon-by-name.png").c_str());
}

}  // namespace

class SelectPolygonByNameFromTheViewerTest : public HeadlessViewerLayersTest {};

TEST_F(SelectPolygonByNameFromTheViewerTest, TheCommandOpensOneSheetInTheViewersSlot)
{
    viewer->DoViewerSelectPolygonByName();
    // The cast gives null both for an empty slot and for another kind of dialog, so the assertion
    // covers both before d is used.
    auto* d = dynamic_cast<SelectPolygonByNameDialog*>(viewer->dialogSlots.polygonByName);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->GetParentWindow(), viewer);
    viewer->DoViewerSelectPolygonByName();
    EXPECT_EQ(viewer->dialogSlots.polygonByName, d);
    viewer->CloseTheViewersDialogs();
}
