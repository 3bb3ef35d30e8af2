// Copy, paste and undo as a user does them: Ctrl+C, Ctrl+V and Ctrl+Z sent through the X
// server to a shown worksheet window, through the menus' key equivalents to the window's
// commands, with the system clipboard read back as another application sees it.
#include "app/application/ApplicationUserData.h"
#include "worksheet/clipboard/tests/ClipboardWindowTestSupport.h"

#include "app/loop/EventLoop.h"
#include "platform/events/EventHandlers.h"
#include "platform/testing/SettledLoop.h"

#include <gdk/gdk.h>

namespace {

using namespace clipboardtest;

// Real input through the X server: run alone by the test command.
class EditKeysRealInputTest : public ClipboardWindowTest {
protected:
    void TearDown() override
    {
        // The listener borrows the shown window's sheet: it goes first.
        CloseWithItsUser(shown);
        ClipboardWindowTest::TearDown();
    }
    // A registered, shown window (the front one) whose commands are the real ones.
    OpenTableWindow* Show(std::vector<viewtest::Column> columns, int rows)
    {
        shown = MakeWindowOverASheet<OpenTableWindow>(std::move(columns), rows, 0);
        BXVirtualDataBase* view = shown->GetVirtualDataBase();
        for (long v = 0; v < view->GetTheNumberOfVariables(); ++v)
            if (VariableDescription* d = view->GetVariableDescriptionForTableWindow(v)) d->SetNumericFormat(0, 0);
        userRegistered = RegisterTheSheetUser(&user, view, &userView);
        EXPECT_TRUE(userRegistered);
        PumpFor(200);
        return shown;
    }
    // Ctrl+key through the server; the event loop hands it on as it arrives.
    void PressControl(unsigned keyval)
    {
        ASSERT_TRUE(SimulateRealKey(shown->GetWindowPtr(), keyval, GDK_CONTROL_MASK));
        PumpUntilSettled(3000, [] {
            bool found = false;
            EventRecord event = {};
            while (WaitNextEvent(keyDownMask | autoKeyMask, &event, 0, nullptr)) {
                DispatchMainLoopEvent(&event);
                found = true;
            }
            return found;
        });
    }
    std::string ShownCell(long object, long variable)
    {
        const double v = shown->GetVirtualDataBase()->GetValue(object, variable);
        return v == UNDEFINED_VALUE ? "~" : std::to_string(static_cast<long>(v));
    }
    // Cells E2:F3 (objects 1 and 2 of variables 4 and 5), row by row.
    std::vector<std::string> TargetCells()
    {
        return {ShownCell(1, 4), ShownCell(1, 5), ShownCell(2, 4), ShownCell(2, 5)};
    }
    OpenTableWindow* shown = nullptr;
};

TEST_F(EditKeysRealInputTest, CopyPasteAndUndoThroughTheKeys)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    Show({{"A", kMenuNumber}, {"B", kMenuNumber}, {"C", kMenuNumber}, {"D", kMenuNumber}, {"E", kMenuNumber},
          {"F", kMenuNumber}},
         5);
    BXVirtualDataBase* view = shown->GetVirtualDataBase();
    for (long r = 0; r < 5; ++r)
        for (long v : {4L, 5L}) view->SetValue(r, v, UNDEFINED_VALUE);

    // B2:C3 is rows 2 and 3 of the selection in columns 2 and 3.
    shown->SetCellSelection(2, 3, 2, 3);
    PressControl(GDK_KEY_c);
    EXPECT_EQ(SystemText(), "11\t21\n12\t22");

    shown->SetCellSelection(2, 2, 5, 5);
    user.messages.clear();
    PressControl(GDK_KEY_v);
    EXPECT_EQ(TargetCells(), (std::vector<std::string>{"11", "21", "12", "22"}));
    EXPECT_EQ(user.messages, (std::vector<int>{kSourceVariablesChanged, kSourceValuesChanged}));

    PressControl(GDK_KEY_z);
    EXPECT_EQ(TargetCells(), (std::vector<std::string>{"~", "~", "~", "~"}));
    PressControl(GDK_KEY_z);
    EXPECT_EQ(TargetCells(), (std::vector<std::string>{"11", "21", "12", "22"}));
    EXPECT_EQ(ShownCell(0, 4), "~") << "nothing outside the pasted area";
}

TEST_F(EditKeysRealInputTest, AnotherApplicationsTableIsPastedIntoAnEmptySheet)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    Show({}, 0);
    FakeForeignClipboard({{"UTF8_STRING", "x\ty\n1\t2"}});
    // How to take the first row and the first column: the defaults both times.
    ScriptStandardAlert(1);
    ScriptStandardAlert(1);
    shown->ClearAllSelections();
    PressControl(GDK_KEY_v);
    BXVirtualDataBase* view = shown->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfVariables(), 2);
    ASSERT_EQ(view->GetTheNumberOfObjects(), 2);
    EXPECT_STREQ(view->GetPointerToTextValue(0L, 0L), "x");
    EXPECT_STREQ(view->GetPointerToTextValue(1L, 0L), "1");
    EXPECT_STREQ(view->GetPointerToTextValue(0L, 1L), "y");
    EXPECT_STREQ(view->GetPointerToTextValue(1L, 1L), "2");
}

} // namespace
