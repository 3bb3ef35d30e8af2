// The variable-name stacks: push, drop, the two rolls, the original name, clearing, the
// rule that no two variables end with one name, and the unsaved mark.
#include "worksheet/commands/tests/CommandWindow.h"

#include <string>
#include <vector>

namespace {

using namespace commandtest;

// The tests run a stack command on the selected column and then read the result back through the
// view: the current name from the view itself, the stacked names and the original name from the
// variable's description. Rename goes straight to the view, so a test can change a name without
// running a command of the window.
class NameStacksTest : public CommandTest {
protected:
    BXVirtualDataBase* View() { return command->GetVirtualDataBase(); }
    VariableDescription* Description(long v) { return View()->GetVariableDescriptionForTableWindow(v); }
    void Rename(long v, const char* name) { View()->SetVariableName(v, name, 0, nullptr, kMenuNumber); }
    std::string Name(long v) { return View()->GetPointerToVariableName(v); }
    // The names come out top first, with null and empty slots left out. The list therefore shows
    // the order but not a gap: slots "A", "", "C" would read as {"A", "C"}.
    std::vector<std::string> Stack(long v)
    {
        VariableDescription* d = Description(v);
        std::vector<std::string> out;
        for (const char* s : {d->GetPointerToSecondName(), d->GetPointerToThirdName(), d->GetPointerToFourthName(),
                              d->GetPointerToFifthName()})
            if (s && *s) out.emplace_back(s);
        return out;
    }
    // A missing original name arrives as a null pointer, which must not reach the std::string
    // constructor. It reads as "(none)", so it can be told from an empty name.
    std::string Original(long v)
    {
        const char* s = Description(v)->GetPointerToOriginalName();
        return s ? s : "(none)";
    }
    // Column "a" selected, its stack filled by pushing the names in order (the last ends
    // on top), then named `current`.
    void OpenWithStack(std::vector<const char*> pushed, const char* current)
    {
        OpenCommandWindow({{"a", kMenuNumber}, {"z", kMenuNumber}}, 1);
        for (const char* name : pushed) {
            // The rename has to come before the push, because a push stacks the name the column
            // has at that moment. The selection counts cell columns, where 0 is the object names,
            // so variable 0 is column 1.
            Rename(0, name);
            command->SetVariableRangeCellSelection(1, 1, 0);
            command->DoWorkSheetPushVarNameOntoStackForSelectedColumns();
        }
        Rename(0, current);
        command->SetVariableRangeCellSelection(1, 1, 0);
        // Listening and forgetting come after the pushes and renames above, so that the messages
        // and the unsaved mark a test looks at stem from its own command.
        ListenToTheSheet();
        command->ForgetChanges();
    }
};

TEST_F(NameStacksTest, PushKeepsFourNamesAndTheFirstAsOriginal)
{
    OpenWithStack({}, "Depth");
    command->DoWorkSheetPushVarNameOntoStackForSelectedColumns();
    EXPECT_EQ(Stack(0), std::vector<std::string>{"Depth"});
    EXPECT_EQ(Original(0), "Depth");
    EXPECT_TRUE(command->Changed()) << "the stack is stored with the sheet";
    EXPECT_TRUE(user.messages.empty());
    Rename(0, "D");
    command->DoWorkSheetPushVarNameOntoStackForSelectedColumns();
    EXPECT_EQ(Stack(0), (std::vector<std::string>{"D", "Depth"}));
    EXPECT_EQ(Original(0), "Depth");
    // Five names are pushed in all. After "F" the stack is F, E, D, Depth and full, so "G" pushes
    // "Depth" out at the bottom.
    for (const char* name : {"E", "F", "G"}) {
        Rename(0, name);
        command->DoWorkSheetPushVarNameOntoStackForSelectedColumns();
    }
    EXPECT_EQ(Stack(0), (std::vector<std::string>{"G", "F", "E", "D"}));
}

TEST_F(NameStacksTest, RenamingCommandsTakeNamesFromTheStack)
{
    enum Command { kDrop, kDown, kUp, kRecover, kDownThenUp, kDownAll };
    struct Case {
        const char* trace;
        Command command;
        std::vector<const char*> pushed;   // in push order: the last is on top
        const char* current;
        const char* name;
        std::vector<std::string> stack;
    };
    // With N current over the stack A, B, C, a roll down makes A current and puts N at the bottom:
    // B, C, N. A roll up makes C current and puts N on top: N, A, B. A drop takes the top name and
    // loses the current one. Recovering takes the first name ever pushed and leaves the stack as
    // it was, so "Third" is gone.
    const Case cases[] = {
        {"drop", kDrop, {"Depth", "D"}, "X", "D", {"Depth"}},
        {"roll down", kDown, {"C", "B", "A"}, "N", "A", {"B", "C", "N"}},
        {"roll up", kUp, {"C", "B", "A"}, "N", "C", {"N", "A", "B"}},
        {"down then up", kDownThenUp, {"C", "B", "A"}, "N", "N", {"A", "B", "C"}},
        {"recover", kRecover, {"First", "Second"}, "Third", "First", {"Second", "First"}},
        {"all columns", kDownAll, {"C", "B", "A"}, "N", "A", {"B", "C", "N"}},
        {"drop of an empty stack", kDrop, {}, "X", "X", {}},
    };
    for (const Case& c : cases) {
        OpenWithStack(c.pushed, c.current);
        switch (c.command) {
        case kDrop: command->DoWorkSheetDropVarNameFromStackForSelectedColumns(); break;
        case kDown: command->DoWorkSheetRollDownVariableNameStackForSelectedColumns(); break;
        case kUp: command->DoWorkSheetRollUpVariableNameStackForSelectedColumns(); break;
        case kRecover: command->DoWorkSheetRecoverOriginalVariableNameForSelectedColumns(); break;
        case kDownThenUp:
            command->DoWorkSheetRollDownVariableNameStackForSelectedColumns();
            command->DoWorkSheetRollUpVariableNameStackForSelectedColumns();
            break;
        case kDownAll: command->DoWorkSheetRollDownVariableNameStackForAllColumns(); break;
        }
        EXPECT_EQ(Name(0), c.name) << c.trace;
        EXPECT_EQ(Stack(0), c.stack) << c.trace;
        // Column "z" has nothing on its stack, so it must keep its name even when the command runs
        // over all columns.
        EXPECT_EQ(Name(1), "z") << c.trace;
        EXPECT_FALSE(user.messages.empty()) << c.trace;
        // Only the first message is compared, since "down then up" runs two commands. The drop of
        // an empty stack is held to the same checks: it renames nothing, yet still sends the
        // message and sets the unsaved mark.
        EXPECT_EQ(user.messages.front(), 14) << c.trace;
        EXPECT_TRUE(command->Changed()) << c.trace;
        CloseCommandWindow();
    }
}

TEST_F(NameStacksTest, ClearAndRemoveForgetButRenameNothing)
{
    OpenWithStack({"First", "Second"}, "Now");
    // The steps from here on build on each other, so their order matters: the stack is emptied
    // first, then the original name is removed, and only then is there nothing left to recover.
    command->DoWorkSheetClearvariableNameStackForSelectedColumns();
    EXPECT_TRUE(Stack(0).empty());
    EXPECT_EQ(Original(0), "First") << "clearing keeps the original name";
    EXPECT_EQ(Name(0), "Now");
    EXPECT_TRUE(command->Changed());
    command->DoWorkSheetRemoveOriginalVariableNameForSelectedColumns();
    EXPECT_EQ(Original(0), "(none)");
    command->DoWorkSheetRecoverOriginalVariableNameForSelectedColumns();
    EXPECT_EQ(Name(0), "Now") << "nothing to recover";
    command->DoWorkSheetPushVarNameOntoStackForSelectedColumns();
    EXPECT_EQ(Original(0), "Now") << "the next push records a new original";
}

TEST_F(NameStacksTest, ARenameNeverLeavesTwoVariablesWithOneName)
{
    OpenWithStack({}, "a");
    // The name goes onto the stack through the description, which leaves the variable itself
    // called "a". The drop then wants to use "z", which the second column already has.
    ASSERT_EQ(Description(0)->PushNewName("z"), 1);
    command->DoWorkSheetDropVarNameFromStackForSelectedColumns();
    EXPECT_EQ(Name(1), "z");
    EXPECT_NE(Name(0), "z");
    // rfind with position 0 matches at the start of the string only. The new name must begin with
    // "z_", while what follows the underscore is left open.
    EXPECT_EQ(Name(0).rfind("z_", 0), 0u) << Name(0);

    // The object-name column in the selection stops every command.
    command->SetVariableRangeCellSelection(0, 1, 0);
    const std::string before = Name(0);
    // The drop above may have left messages, so the list is emptied before checking that the two
    // refused commands send none.
    user.messages.clear();
    command->DoWorkSheetPushVarNameOntoStackForSelectedColumns();
    command->DoWorkSheetRollUpVariableNameStackForSelectedColumns();
    EXPECT_EQ(Name(0), before);
    EXPECT_TRUE(user.messages.empty());
}

} // namespace
