#pragma once
// The fixture of the chart suites whose user path saves a viewer file and opens it again,
// also in a fresh start of the program. For a restart the worksheet and viewer files stand
// in a private folder outside the scratch folder (which the restart renews), removed with
// the fixture.
#include "viewer/testing/tests/UserPathFixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

class ChartUserPathTest : public ViewerUserPathTest {
protected:
    ~ChartUserPathTest() override
    {
        if (folder.empty()) return;
        std::remove(sheet.c_str());
        std::remove(path.c_str());
        ::rmdir(folder.c_str());
    }
    // The private folder of the files named `name`: `sheet` ("name.qws") and `path`
    // ("name.qvi"). Call it through ASSERT_NO_FATAL_FAILURE.
    void MakeTheFilesFolder(const std::string& name)
    {
        std::string made = "/tmp/quorel-" + name + "-XXXXXX";
        ASSERT_NE(mkdtemp(made.data()), nullptr);
        folder = made;
        sheet = folder + "/" + name + ".qws";
        path = folder + "/" + name + ".qvi";
    }
    // The viewer file `file` opened as File > Open… opens it; the one viewer open then, or
    // null (the test then failed).
    BXGraphicsViewerWindow* OpenTheViewerFile(const std::string& file)
    {
        ScriptGetFile({file});
        EXPECT_TRUE(DoHandleKBCommandNew('OsHT'));
        const std::vector<BXGraphicsViewerWindow*> viewers = ViewerWindows();
        EXPECT_EQ(viewers.size(), 1u);
        return viewers.size() == 1 ? viewers[0] : nullptr;
    }
    // The same in a fresh start of the program, for the fixture's viewer file.
    BXGraphicsViewerWindow* OpenTheViewerFileAfterARestart()
    {
        TearDown();
        SetUp();
        return OpenTheViewerFile(path);
    }

    std::string folder, sheet, path;
};
