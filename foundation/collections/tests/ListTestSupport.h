#pragma once
// Shared by the list and vector tests: a private Preferences folder, so that a test can
// read the entries it wrote to the error log, and a walk that reports a list's cursor.
#include "tests/support/ScratchFolderTest.h"
#include "foundation/log/ErrorLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

// The list and vector tests read what they logged through TakeLog.
using ListLogTest = ScratchFolderTest;

// The index of a list's cursor: the number of steps GetPrevious can take back. The list
// must hold no null pointer before the cursor (GetPrevious answers null there too). The
// cursor ends on the first item.
template <typename List>
int CursorIndexByStepsBack(List& list)
{
    int steps = 0;
    while (list.GetPrevious()) steps++;
    return steps;
}
