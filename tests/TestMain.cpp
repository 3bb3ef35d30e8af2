// The main of every test program: the global flag records exist before any test runs,
// as they do in the application before anything else of the system is used.
#include "foundation/globals/GlobalFlags.h"

#include <gtest/gtest.h>

// Fontconfig keeps its parsed configuration and pattern caches for the life of the process
// and frees them only through FcFini, which Pango never calls; the leak checker would report
// them at exit from every test program that lays out text.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!CreateTheGlobalFlagRecords()) return 2;
    int result = RUN_ALL_TESTS();
    DisposeTheGlobalFlagRecords();
    return result;
}
