// The markers-to-data sheet from a worksheet's command: which modes the selection allows and
// which is preselected, and OK with mode 3 appending the group numbers as "GroupVa".
#include "dialogs/attributes/MapFromMarkerToDataDialog.h"

#include "app/window/testing/ScreenPictures.h"
#include "foundation/dialogs/DialogUtils.h"
#include "model/view/DataView.h"
#include "platform/controls/Controls.h"
#include "platform/menus/Menus.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "worksheet/commands/tests/CommandWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using MarkerToDataTest = commandtest::CommandTest;

// The worksheet's slot of this sheet, reached through a pointer to the member.
struct MarkerToDataSlot : commandtest::CommandWindow {
    using BXTableWindow::markerToDataDialog;
    // The member pointer has the type of the base class's member, so it applies to a plain
    // CommandWindow without a cast, though the window is not a MarkerToDataSlot. Returning a
    // reference gives the slot itself, read afresh at each call.
    static BaseWindow*& Of(commandtest::CommandWindow* w) { return w->*(&MarkerToDataSlot::markerToDataDialog); }
};

// Asks the menu about entries 1 to 6 in order, so the result can be compared directly with a
// case's list. A missing menu gives an empty list, which matches none of the cases.
std::vector<int> EnabledModes(MapFromMarkerToDataDialog& d)
{
    std::vector<int> on;
    MenuRef menu = GetControlPopupMenuHandle(UDialogUtils::GetItemControlHandle(d.GetfDialogPtr(), 3));
    for (int item = 1; item <= 6; ++item)
        if (menu && IsMenuItemEnabled(menu, static_cast<MenuItemIndex>(item))) on.push_back(item);
    return on;
}

TEST_F(MarkerToDataTest, TheSelectionDecidesTheModesAndModeThreeAppendsTheGroups)
{
    struct Case {
        const char* what;
        long column;   // 0 none, else the selected column
        std::vector<int> modes;
        int preselected;
    } cases[] = {
        {"no column", 0, {3, 6}, 3},
        {"a number column", 1, {1, 2, 3, 5, 6}, 1},
        {"a text column", 2, {1, 2, 3, 4, 5, 6}, 1},
    };
    // Each case opens and closes its own window, so no selection or open sheet carries over to the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenCommandWindow({{"x", kMenuNumber}, {"t", kMenuText}}, 4);
        // Column 0 makes no selection at all, which is how the command comes to pass on -1.
        if (c.column) command->SetVariableRangeCellSelection(c.column, c.column, 0);
        command->DoWorkSheetMapFromMarkerToData();
        auto* d = dynamic_cast<MapFromMarkerToDataDialog*>(MarkerToDataSlot::Of(command));
        // The cast gives null for an empty slot as well as for another kind of dialog, so this
        // stops the test before d is used.
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(EnabledModes(*d), c.modes);
        EXPECT_EQ(d->GetSelectedPopupMenu(), c.preselected);
        // Columns count from 1 and variables from 0: column 2 is variable 1, and no column gives
        // -1.
        EXPECT_EQ(d->GetTheSelectedVariable(), c.column - 1);
        // A second command while it is open changes nothing.
        command->DoWorkSheetMapFromMarkerToData();
        // The same pointer shows that the open sheet was neither replaced nor closed.
        EXPECT_EQ(MarkerToDataSlot::Of(command), d);
        if (c.column == 0) {
            // The old count is also the position of an appended variable: with 2 variables before,
            // the new one is at position 2.
            const long before = command->dataView->GetTheNumberOfVariables();
            command->MovableModalDialogWasHit(1);
            EXPECT_EQ(command->dataView->GetTheNumberOfVariables(), before + 1);
            EXPECT_STREQ(command->dataView->GetPointerToVariableName(before), "GroupVa");
        } else {
            if (c.column == 1) {
                ShowWindow(d->GetWindowPtr());
                DrawControls(d->GetWindowPtr());
                SaveWindowsAsSeenToPNG({d->GetWindowPtr()}, ReviewPicturePath("markers-to-data-sheet.png").c_str());
            }
            // These cases leave through item 2 instead of OK, so their preselected mode 1 is not
            // applied.
            command->MovableModalDialogWasHit(2);
        }
        CloseCommandWindow();
    }
}

}  // namespace
