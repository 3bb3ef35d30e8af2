// The main of every test program: the global flag records exist before any test runs,
// as they do in the application before anything else of the system is used.
#include "foundation/globals/GlobalFlags.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (!CreateTheGlobalFlagRecords()) return 2;
    int result = RUN_ALL_TESTS();
    DisposeTheGlobalFlagRecords();
    return result;
}
