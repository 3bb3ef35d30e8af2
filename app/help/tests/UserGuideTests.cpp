// The user guide: it opens with the desktop's PDF viewer from the commands and the Help key,
// a machine without a viewer offers the copy, a missing guide says so, the copy replaces an
// older file or leaves it untouched when it cannot be written, and a viewer's colour theme
// lends the marker drawer its colours only while it draws.
#include "app/application/GlobalApplicationClass.h"
#include "app/commands/Commands.h"
#include "app/help/UserGuide.h"
#include "app/loop/EventLoop.h"
#include "app/window/testing/ApplicationTest.h"

#include "graphics/markers/SymbolMod.h"
#include "platform/events/Events.h"
#include "platform/launch/Launch.h"
#include "platform/testing/LauncherFake.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "prefs/themes/ColorThemes.h"

#include <gio/gio.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <string>

namespace {

std::string GuidePath()
{
    FSSpec guide;
    return MakeBundleItemFSSpec(kUserGuidePath, &guide) == noErr ? guide.path : std::string();
}

std::string UriOf(const std::string& path)
{
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string text = uri ? uri : "";
    g_free(uri);
    return text;
}

class UserGuide : public ApplicationTest {
protected:
    void SetUp() override
    {
        PrepareTestEnvironment();  // GIO must read the private folders, never the user's
        installed = withViewer && InstallAPDFViewer();
        ApplicationTest::SetUp();
        UseLauncherFake(true);
        ClearLaunchedItems();
        ASSERT_FALSE(GuidePath().empty()) << "the bundle's guide";
    }
    void TearDown() override
    {
        UseLauncherFake(false);
        ClearLaunchedItems();
        if (!viewer.empty()) g_remove(viewer.c_str());
        if (!defaults.empty()) g_remove(defaults.c_str());
        for (int i = 0; i < 20; ++i) g_main_context_iteration(nullptr, FALSE);
        ApplicationTest::TearDown();
    }
    // A PDF viewer in the private applications folder; false when GIO reads another one.
    bool InstallAPDFViewer()
    {
        const char* data = g_getenv("XDG_DATA_HOME");
        if (!data || std::string(g_get_user_data_dir()) != data) return false;
        const std::string applications = std::string(data) + "/applications";
        g_mkdir_with_parents(applications.c_str(), 0700);
        viewer = applications + "/quorel-guide-viewer.desktop";
        const char* entry = "[Desktop Entry]\nType=Application\nName=Guide Viewer\nExec=false %U\nMimeType=application/pdf;\n";
        if (!g_file_set_contents(viewer.c_str(), entry, -1, nullptr)) return false;
        // GIO offers it as the default only through the private configuration folder.
        const std::string config = std::string(data).substr(0, std::string(data).rfind('/')) + "/config";
        if (std::string(g_get_user_config_dir()) != config) return false;
        defaults = config + "/mimeapps.list";
        if (!g_file_set_contents(defaults.c_str(), "[Default Applications]\napplication/pdf=quorel-guide-viewer.desktop\n", -1,
                                 nullptr))
            return false;
        // GIO notices the new files through its folder monitors, in its own time: until it
        // offers the private viewer as the default, a query may still answer the system's.
        for (int waited = 0; waited < 3000; waited += 10) {
            while (g_main_context_iteration(nullptr, FALSE)) {
            }
            GAppInfo* chosen = g_app_info_get_default_for_type("application/pdf", FALSE);
            const bool ours = chosen && std::string(g_app_info_get_id(chosen)) == "quorel-guide-viewer.desktop";
            if (chosen) g_object_unref(chosen);
            if (ours) return true;
            g_usleep(10000);
        }
        return false;
    }
    bool AnyPDFViewer()
    {
        FSRef found{};
        return app->GetMeTheBestPossibleAppForVieweingTheHelpSystem(&found) == 0;
    }
    std::string viewer, defaults;
    bool withViewer = false, installed = false;
};

class UserGuideWithViewer : public UserGuide {
protected:
    void SetUp() override
    {
        withViewer = true;
        UserGuide::SetUp();
        if (!installed || !AnyPDFViewer()) GTEST_SKIP() << "GIO reads no private applications folder";
    }
};

TEST_F(UserGuideWithViewer, OpensWithThePDFViewerFromTheCommandsAndTheHelpKey)
{
    FSRef chosen{};
    ASSERT_EQ(app->GetMeTheBestPossibleAppForVieweingTheHelpSystem(&chosen), 0);

    EXPECT_EQ(TheGlobalApplicationClass->ProvideTarnoHelpinAdobeAcrobatReader(), 0);
    for (unsigned long command : {'ApDF', 'ADeB'}) EXPECT_TRUE(DoHandleKBCommandNew(command)) << command;
    // The Help key with no window in front.
    EventRecord key{};
    key.what = keyDown;
    key.message = (static_cast<uint32_t>(kVK_Help) << 8) | kHelpCharCode;
    HandleMainLoopKeyDown(&key);
    ASSERT_EQ(LaunchedItems().size(), 4u);
    for (const LaunchRecord& launch : LaunchedItems()) {
        EXPECT_EQ(launch.application, std::string(chosen.path));
        ASSERT_EQ(launch.uris.size(), 1u);
        EXPECT_EQ(launch.uris[0], UriOf(GuidePath()));
    }
    EXPECT_TRUE(ModalTranscript().empty());
}

TEST_F(UserGuide, WithoutAViewerTheCopyIsOffered)
{
    if (AnyPDFViewer()) GTEST_SKIP() << "this machine has a PDF viewer";
    // Declined: two alerts, nothing opened, no file asked for.
    ScriptStandardAlert(1);
    ScriptStandardAlert(2);
    EXPECT_EQ(TheGlobalApplicationClass->ProvideTarnoHelpinAdobeAcrobatReader(), 1);
    ASSERT_EQ(ModalTranscript().size(), 2u);
    EXPECT_NE(ModalTranscript()[0].title.find("cannot find a valid reference"), std::string::npos);
    EXPECT_NE(ModalTranscript()[1].title.find("You can create a copy of the user guide"), std::string::npos);
    EXPECT_TRUE(LaunchedItems().empty());
    EXPECT_EQ(PendingScriptedAnswers(), 0u);

    // Accepted: the copy is saved where the user says.
    ClearModalScripts();
    const std::string copy = PathOf("guide copy.pdf");
    ScriptStandardAlert(1);
    ScriptStandardAlert(1);
    ScriptPutFile(copy);
    EXPECT_EQ(TheGlobalApplicationClass->ProvideTarnoHelpinAdobeAcrobatReader(), 1);
    EXPECT_EQ(Read(copy), Read(GuidePath()));
}

TEST_F(UserGuideWithViewer, AMissingGuideIsReportedWithoutACopyOffer)
{
    ScopedResourceFolder resources("/tmp/quorel-guide-XXXXXX", "none.rsrc", "");
    ScriptStandardAlert(1);
    const int status = TheGlobalApplicationClass->ProvideTarnoHelpinAdobeAcrobatReader();
    EXPECT_TRUE(status == dirNFErr || status == fnfErr) << status;  // the folder is gone too
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_NE(ModalTranscript()[0].title.find("no longer present in the application package"), std::string::npos);
    EXPECT_TRUE(LaunchedItems().empty());
}

TEST_F(UserGuide, TheCopyReplacesAnOlderFileAndCancelWritesNothing)
{
    const std::string guide = Read(GuidePath());
    ASSERT_GT(guide.size(), 1000u);
    ASSERT_EQ(guide.compare(0, 5, "%PDF-"), 0);

    const std::string older = Make("Quorel_Help.pdf", "an older file");
    ScriptPutFile(older);
    EXPECT_TRUE(DoHandleKBCommandNew('cPuG'));
    EXPECT_EQ(Read(older), guide);

    TakeLog();
    const std::string never = PathOf("never.pdf");
    ScriptPutFileCancel();
    app->CopyPDFUserGuideOutfromApplication();
    EXPECT_FALSE(Exists(never));
    EXPECT_EQ(TakeLog(), "");
    EXPECT_TRUE(ModalTranscript().empty() || ModalTranscript().back().kind != kModalAlert);
}

TEST_F(UserGuide, ACopyThatCannotBeWrittenLeavesTheOldFileAndSaysSo)
{
    // A folder in the file's place: the copy written beside it cannot be renamed over it.
    const std::string folder = PathOf("Quorel_Help.pdf");
    ASSERT_EQ(g_mkdir(folder.c_str(), 0755), 0);
    const std::string older = Make("Quorel_Help.pdf/kept", "keep me");
    ScriptPutFile(folder);
    ScriptStandardAlert(1);
    app->CopyPDFUserGuideOutfromApplication();
    EXPECT_EQ(Read(older), "keep me");
    GDir* dir = g_dir_open(PathOf("").c_str(), 0, nullptr);
    ASSERT_NE(dir, nullptr);
    while (const char* name = g_dir_read_name(dir)) EXPECT_NE(name[0], '.') << name << " left behind";
    g_dir_close(dir);
    ASSERT_FALSE(ModalTranscript().empty());
    EXPECT_NE(ModalTranscript().back().title.find("could not be written"), std::string::npos);
}

TEST_F(UserGuide, AViewerThemeLendsTheMarkerColoursWhileItDraws)
{
    ASSERT_EQ(app->SetupTheSymbols(), 1);
    SymbolMod* drawer = app->GetSymbol(0);
    ASSERT_NE(drawer, nullptr);
    ViewerColorThemeRecord theme{};
    theme.switches[14] = 1;
    theme.colours[14] = {0x1111, 0x2222, 0x3333};
    theme.colours[15] = {0x4444, 0x5555, 0x6666};  // not switched on: not used
    ASSERT_EQ(app->TakeACopyAndStoreNewColorTheme(&theme, const_cast<char*>("Dusk")), 1);
    const int id = app->GetTheNumberOfColorThemes() - 1;

    app->SetTheViewerWhichDrawsActiveColorTheme(id);
    EXPECT_EQ(app->TheViewerWhichDrawsActiveColorTheme(), id);
    EXPECT_EQ(drawer->GetSymbolModBlackColor().green, 0x2222);
    EXPECT_EQ(drawer->GetSymbolModWhiteColor().green, 0xFFFF);
    RGBColor colour = {1, 2, 3};
    EXPECT_EQ(app->IfColorThemeIsActiveAndDefineSymbolOutlineThenPatchTheProvidedColorWithSymbolOutlineColor(&colour), 1);
    EXPECT_EQ(colour.blue, 0x3333);

    // Drawn without a theme (or with one that does not exist): the defaults come back.
    for (int none : {-1, id + 5}) {
        app->SetTheViewerWhichDrawsActiveColorTheme(id);
        app->SetTheViewerWhichDrawsActiveColorTheme(none);
        EXPECT_EQ(app->TheViewerWhichDrawsActiveColorTheme(), -1);
        EXPECT_EQ(drawer->GetSymbolModBlackColor().green, 0);
        EXPECT_EQ(drawer->GetSymbolModWhiteColor().green, 0xFFFF);
        colour = {1, 2, 3};
        EXPECT_EQ(app->IfColorThemeIsActiveAndDefineSymbolOutlineThenPatchTheProvidedColorWithSymbolOutlineColor(&colour), 0);
        EXPECT_EQ(colour.blue, 3);
    }
}

} // namespace
