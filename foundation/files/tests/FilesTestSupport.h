#pragma once
// A scratch folder per test, with the error log inside it, and small file helpers.
#include "tests/support/ScratchFolderTest.h"
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

using FilesTest = ScratchFolderTest;
