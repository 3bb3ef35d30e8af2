#pragma once
// The fixture of the chart suites whose user path saves a viewer file and opens it again in
// a fresh start of the program. The worksheet and viewer files stand in a private folder
// outside the scratch folder (which the restart renews) and are removed with the fixture.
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
    // A fresh start of the program that opens the viewer file as File > Open… does; the one
    // viewer it opened, or null (the test then failed).
    BXGraphicsViewerWindow* OpenTheViewerFileAfterARestart()
    {
        TearDown();
        SetUp();
        ScriptGetFile({path});
        EXPECT_TRUE(DoHandleKBCommandNew('OsHT'));
        const std::vector<BXGraphicsViewerWindow*> viewers = ViewerWindows();
        EXPECT_EQ(viewers.size(), 1u);
        return viewers.size() == 1 ? viewers[0] : nullptr;
    }

    std::string folder, sheet, path;
};
