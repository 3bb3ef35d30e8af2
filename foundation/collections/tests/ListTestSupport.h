#pragma once
// Shared by the list and vector tests: a private Preferences folder, so that a test can
// read the entries it wrote to the error log, and a walk that reports a list's cursor.
#include "foundation/log/ErrorLog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

class ListLogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/quorel-lists-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        const char* old = std::getenv("XDG_CONFIG_HOME");
        hadOld_ = old != nullptr;
        if (old) old_ = old;
        setenv("XDG_CONFIG_HOME", root_.c_str(), 1);
    }
    void TearDown() override
    {
        if (hadOld_)
            setenv("XDG_CONFIG_HOME", old_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        std::string command = "rm -rf '" + root_ + "'";
        (void)std::system(command.c_str());
    }
    // Everything logged so far; the test empties it between cases.
    std::string TakeLog()
    {
        std::string path = GetErrorLogFilePath();
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        std::ofstream(path, std::ios::binary | std::ios::trunc);
        return s.str();
    }

private:
    std::string root_, old_;
    bool hadOld_ = false;
};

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
