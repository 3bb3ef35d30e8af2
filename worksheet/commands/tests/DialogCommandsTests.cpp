// The commands that open a dialog over the window, and the find settings: a dialog that
// cannot be made is deleted and leaves its slot empty, a dialog already open is not made
// twice, and the find settings outlive the dialog.
#include "worksheet/commands/tests/CommandWindow.h"

#include "app/application/ApplicationCommands.h"
#include "platform/testing/ScriptedAnswers.h"
#include "worksheet/dialogs/StackColumnsDataDialog.h"

#include <cstring>
#include <memory>
#include <functional>
#include <string>

namespace {

using namespace commandtest;

using DialogCommandsTest = CommandTest;

// The cases share one window, so each must leave it with no dialog open: DoYouHaveAnOpenSheet is
// asked of the window as a whole, and a sheet left behind could answer for the find dialog, which
// expects 0.
TEST_F(DialogCommandsTest, TheBuiltDialogsOpenAsSheetsOrOverTheWindow)
{
    OpenCommandWindow({{"a", kMenuNumber}, {"b", kMenuNumber}}, 3);
    struct Case {
        const char* name;
        std::function<void()> run;
        // A pointer to member lets one loop read the slot of whichever dialog the case opens. It
        // is read afresh after every step, because the command and the close-down both change it.
        BaseWindow* CommandWindow::*slot;
        bool sheet;
    };
    const Case cases[] = {
        {"select by name", [&] { command->DoWorkSheetSelectColumnByNameColumn(); }, &CommandWindow::selectColumnsByNameDialog, true},
        {"modify names", [&] { command->DoWorkSheetModifyColumnNames(); }, &CommandWindow::modifyColumnNamesDialog, true},
        {"grid", [&] { command->DoWorkSheetAppendGridToWorksHeet(); }, &CommandWindow::appendGridDialog, true},
        {"cross-interpolate", [&] { command->DoWorkSheetCrossInterpolateColumns(); }, &CommandWindow::crossInterpolateDialog, true},
        {"sort with keys", [&] { command->DoWorkSheetSortUseKey(); }, &CommandWindow::sortWithKeysDialog, true},
        {"find", [&] { command->DoWorkSheetFindAndReplace(); }, &CommandWindow::findAndReplaceDialog, false},
        {"categories to markers",
         [&] {
             // Selection columns count the name column as 0, so 1 to 2 selects both "a" and "b".
             // The command works on a selection, which the other cases do without.
             command->SetVariableRangeCellSelection(1, 2, 0);
             command->DoWorkSheetMapCategoryToMarker();
         },
         &CommandWindow::categoryToMarkerDialog, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.run();
        BaseWindow* dialog = command->*c.slot;
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(command->DoYouHaveAnOpenSheet(), c.sheet ? 1 : 0);
        EXPECT_EQ(dialog->GetWindowModality() == kWindowModalitySheet, c.sheet);
        // The first dialog is still alive here, so a second one could not have the same address.
        // Equal pointers therefore prove that the slot was left alone.
        c.run();
        EXPECT_EQ(command->*c.slot, dialog) << "not made twice";
        command->MovableModalDialogWasHit(c.sheet ? 2 : 4);   // Cancel, or the find dialog's Done
        // The slot is checked after both the item hit and this close-down. From here on the local
        // dialog pointer must not be followed.
        TheApplicationCommands()->RespondToCloseDownMovableModalWindow();
        EXPECT_EQ(command->*c.slot, nullptr);
    }
}

TEST_F(DialogCommandsTest, AnOpenDialogIsNotMadeTwice)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    // The dialog is put into the slot by hand, so both ways in, the menu command and the session
    // start with a list of variables, have to respect a slot that neither of them filled.
    auto* open = new StackColumnsDataDialog(command, nullptr, 0);
    command->stackVariablesDialog = open;
    command->DoWorksheetStackVariable();
    long list[] = {0};
    command->InitiateStackVariablesSession(list, 1);
    EXPECT_EQ(command->stackVariablesDialog, open);
    // The slot is emptied before the delete, so the window is not left pointing at a dialog that
    // is gone.
    command->stackVariablesDialog = nullptr;
    delete open;
}

TEST_F(DialogCommandsTest, FindSettingsAreKeptAndModeMinusOneOnlyStoresThem)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 3);
    ListenToTheSheet();
    command->ForgetChanges();
    char find[] = "Sand", replace[] = "Clay";
    longPoint position = {-1, -1};
    // After the position come the mode, whole word, case sensitive and by column. The flags 1, 0,
    // 1 differ from their neighbours, so two swapped settings would show in the checks below.
    EXPECT_EQ(command->ExecuteFindAndReplace(find, replace, &position, -1, 1, 0, 1), 0);
    EXPECT_STREQ(command->findText, "Sand");
    EXPECT_STREQ(command->replaceText, "Clay");
    EXPECT_EQ(command->findWholeWord, 1);
    EXPECT_EQ(command->findCaseSensitive, 0);
    EXPECT_EQ(command->findByColumn, 1);
    EXPECT_EQ(position.v, -1) << "mode -1 searches nothing";

    // A step that finds nothing announces nothing and changes nothing, but keeps the new
    // settings.
    char other[] = "Silt";
    EXPECT_EQ(command->ExecuteFindAndReplace(other, replace, &position, 2, 0, 1, 0), 0);
    EXPECT_STREQ(command->findText, "Silt");
    EXPECT_EQ(command->findByColumn, 0);
    EXPECT_TRUE(user.messages.empty());
    EXPECT_FALSE(command->Changed());
}

TEST_F(DialogCommandsTest, FindTextsAreCutAtACharacterBoundary)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 1);
    // The text is 254 + 4 = 258 bytes. The first two-byte character would take bytes 255 and 256;
    // the kept length of 254 shows that it is dropped whole and no lone \xC3 stays at the end.
    std::string find(254, 'x');
    find += "\xC3\xA9\xC3\xA9";   // two two-byte characters past the limit
    longPoint position = {-1, -1};
    // A null replacement is accepted and stored as an empty text.
    command->ExecuteFindAndReplace(find.data(), nullptr, &position, -1, 0, 0, 0);
    EXPECT_EQ(std::strlen(command->findText), 254u);
    EXPECT_STREQ(command->replaceText, "");
}

TEST_F(DialogCommandsTest, AnUnsavedSheetShowsNoPathMenu)
{
    OpenCommandWindow({{"a", kMenuNumber}}, 1);
    // Sizes are compared, not emptiness, so entries made before the click do not matter.
    const size_t before = ModalTranscript().size();
    TakeLog();
    command->WindowPathHasBeenClickedAction();
    EXPECT_EQ(ModalTranscript().size(), before);
    EXPECT_EQ(TakeLog().find("windpathsel er"), std::string::npos);
}

} // namespace
