// The main of every test program: the global flag records exist before any test runs,
// as they do in the application before anything else of the system is used.
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/System.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

// Fontconfig keeps its parsed configuration and pattern caches for the life of the process
// and frees them only through FcFini, which Pango never calls; the leak checker would report
// them at exit from every test program that lays out text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

// A modal call that no test scripted fails the test at once, naming its title and message,
// and then gives its headless answer, so nothing waits for a person.
static void FailUnscriptedModal(const char* description) { ADD_FAILURE() << description; }

// The cases of a program share one process. Each starts headless, as the program itself
// does: a case that asked for the display (TestDisplayAvailable) has it until it ends, and
// the windows of the cases after it are not shown on the X server unless they ask too.
class EachCaseStartsHeadless : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { PlatformSetHasDisplay(0); }
};

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!CreateTheGlobalFlagRecords()) return 2;
    EnableModalScripting(true);
    ::testing::UnitTest::GetInstance()->listeners().Append(new EachCaseStartsHeadless);
    SetUnscriptedModalHook(FailUnscriptedModal);
    int result = RUN_ALL_TESTS();
    DisposeTheGlobalFlagRecords();
    return result;
}
