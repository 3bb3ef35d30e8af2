// The path pop-up of a document window: the folders above the file, nearest first, and
// the chosen one opened through the launch module (the launcher fake records it).
#include "platform/windows/Windows.h"

#include "platform/testing/LauncherFake.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"

#include <glib.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Gives each test its own temporary folder holding "data sets", with cleared scripts and launch
// records, so that a test sees only the menus and launches it caused itself.
class WindowPathTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        PrepareTestEnvironment();
        ClearModalScripts();
        UseLauncherFake(true);
        ClearLaunchedItems();
        gchar* dir = g_dir_make_tmp("path-XXXXXX", nullptr);
        root = dir;
        // The string has its own copy by now; GLib's buffer is the caller's to free.
        g_free(dir);
        inner = root + "/data sets";
        g_mkdir_with_parents(inner.c_str(), 0700);
        // Only a name: the fixture creates the folders but no sheet in them.
        file = inner + "/sheet.qws";
    }
    void TearDown() override
    {
        UseLauncherFake(false);
        ClearModalScripts();
        // g_rmdir removes only empty folders, so the inner one has to go before its parent.
        g_rmdir(inner.c_str());
        g_rmdir(root.c_str());
    }
    std::string root, inner, file;
};

TEST_F(WindowPathTest, TheChosenFolderOpens)
{
    // For root/data sets/sheet.qws, item 1 is "data sets" and item 2 is root, whose URI is
    // expected below.
    ScriptPopUpMenu(0, 2);   // the folder above "data sets"
    int32_t item = 0;
    EXPECT_EQ(WindowPathSelect(nullptr, file.c_str(), &item), noErr);
    EXPECT_EQ(item, 2);
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_EQ(ModalTranscript().back().message, "data sets") << "the nearest folder comes first";
    ASSERT_EQ(LaunchedItems().size(), 1u);
    ASSERT_EQ(LaunchedItems()[0].uris.size(), 1u);
    gchar* uri = g_filename_to_uri(root.c_str(), nullptr, nullptr);
    EXPECT_EQ(LaunchedItems()[0].uris[0], uri);
    g_free(uri);
}

TEST_F(WindowPathTest, NothingChosenOrNoPathOpensNothing)
{
    ScriptPopUpMenu(0, 0);
    // Starts at -1 so that the 0 expected after cancelling proves the call wrote it.
    int32_t item = -1;
    EXPECT_EQ(WindowPathSelect(nullptr, file.c_str(), &item), userCanceledErr);
    EXPECT_EQ(item, 0);
    EXPECT_EQ(WindowPathSelect(nullptr, "relative/sheet.qws", &item), paramErr);
    EXPECT_EQ(WindowPathSelect(nullptr, nullptr, &item), paramErr);
    EXPECT_TRUE(LaunchedItems().empty());
    // The cancelled call used up the single scripted answer.
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
}

} // namespace
