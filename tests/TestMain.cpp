// The main of every test program: the global flag records exist before any test runs,
// as they do in the application before anything else of the system is used.
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/QuarkArrays.h"
#include "platform/core/System.h"
#include "platform/events/Events.h"
#include "platform/testing/LauncherFake.h"
#include "platform/testing/ScriptedAnswers.h"

#include <glib.h>
#include <gtest/gtest.h>

// A modal call that no test scripted fails the test at once, naming its title and message,
// and then gives its headless answer, so nothing waits for a person.
static void FailUnscriptedModal(const char* description) { ADD_FAILURE() << description; }

// The cases of a program share one process. Each starts headless, as the program itself
// does: a case that asked for the display (TestDisplayAvailable) has it until it ends, and
// the windows of the cases after it are not shown on the X server unless they ask too.
// Each also starts with the launcher fake on: a test never starts another program, even
// where the machine has one for the document (a PDF viewer for the user guide would stay
// open after the test, holding its output); a case that turns the fake off has it off
// until it ends. And each starts with an empty event state: no queued event, held button
// or key left by the case before it (a held button makes the next case's click a drag).
class EachCaseStartsHeadless : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        PlatformSetHasDisplay(0);
        MarkGLibQuarkArrayAsKept();
        UseLauncherFake(true);
        ClearLaunchedItems();
        ResetEventQueueForTesting();
    }
};

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!CreateTheGlobalFlagRecords()) return 2;
    EnableModalScripting(true);
    UseLauncherFake(true);
    MarkGLibQuarkArrayAsKept();
    ::testing::UnitTest::GetInstance()->listeners().Append(new EachCaseStartsHeadless);
    SetUnscriptedModalHook(FailUnscriptedModal);
    int result = RUN_ALL_TESTS();
    DisposeTheGlobalFlagRecords();
    return result;
}
