// Launching through GIO with the launcher fake: the default handler chosen from the user's
// mimeapps.list, files handed over as URIs, a chosen application, look-ups by item, creator
// and type, and the answers when nothing is there.
#include "platform/launch/Launch.h"

#include "platform/testing/LauncherFake.h"
#include "platform/testing/TestFixtures.h"

#include <glib.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Builds a private desktop for each test: one PDF viewer entry, made the default for its type, and
// two PDF documents in a temporary folder. The tests pass these paths through the launch calls as
// FSRefs, URLs or specs, then compare the answers and the launcher fake's record with the viewer's
// path and the documents' URIs. That record is shared by the whole process, so it is cleared both
// before and after a test. The environment has to be prepared before GLib is first asked for its
// user folders.
class Launching : public ::testing::Test {
protected:
    std::string folder, viewer, document, other;

    void SetUp() override {
        // GLib works out its user folders once and keeps them, so variables set after the first
        // query have no effect; the comparison below detects that case.
        PrepareTestEnvironment();
        const char* data = g_getenv("XDG_DATA_HOME");
        const char* config = g_getenv("XDG_CONFIG_HOME");
        // GIO must read the private folders of the test environment, never the user's.
        if (!data || !config || std::string(g_get_user_data_dir()) != data || std::string(g_get_user_config_dir()) != config)
            GTEST_SKIP() << "the application folders were fixed before the test environment was prepared";
        std::string applications = std::string(data) + "/applications";
        g_mkdir_with_parents(applications.c_str(), 0700);
        viewer = applications + "/quorel-test-viewer.desktop";
        // %U declares that the program takes several URIs at once, which lets one opening carry
        // both documents. The command is false, so even a real launch would show no window.
        std::string entry = "[Desktop Entry]\nType=Application\nName=Quorel Test Viewer\nExec=false %U\nMimeType=application/pdf;\n";
        ASSERT_TRUE(g_file_set_contents(viewer.c_str(), entry.c_str(), -1, nullptr));
        // The list names the desktop file by its ID, the file name inside the applications folder,
        // not by its path.
        std::string defaults = "[Default Applications]\napplication/pdf=quorel-test-viewer.desktop\n";
        ASSERT_TRUE(g_file_set_contents((std::string(config) + "/mimeapps.list").c_str(), defaults.c_str(), -1, nullptr));
        for (int i = 0; i < 20; ++i) g_main_context_iteration(nullptr, FALSE);  // lets GIO see the new files
        gchar* dir = g_dir_make_tmp("launch-XXXXXX", nullptr);
        folder = dir;
        g_free(dir);
        document = folder + "/a guide \xC3\xBC.pdf";
        other = folder + "/second.pdf";
        for (const std::string& p : {document, other}) ASSERT_TRUE(g_file_set_contents(p.c_str(), "%PDF-1.4\n%%EOF\n", -1, nullptr));
        UseLauncherFake(true);
        ClearLaunchedItems();
    }
    void TearDown() override {
        UseLauncherFake(false);
        ClearLaunchedItems();
        // TearDown runs even when SetUp skipped or failed early; an empty folder name means there
        // is nothing to remove. The files go first because g_rmdir removes only an empty
        // directory.
        if (!folder.empty()) {
            g_remove(document.c_str());
            g_remove(other.c_str());
            g_rmdir(folder.c_str());
        }
    }
    // The path is cut to the record's fixed buffer and stays null-terminated.
    static FSRef RefOf(const std::string& path) {
        FSRef ref{};
        g_strlcpy(ref.path, path.c_str(), sizeof ref.path);
        return ref;
    }
    // The path must be absolute, or GLib answers null instead of a URI.
    static std::string Uri(const std::string& path) {
        gchar* u = g_filename_to_uri(path.c_str(), nullptr, nullptr);
        std::string s = u;
        g_free(u);
        return s;
    }
};

TEST_F(Launching, FilesOpenInTheDefaultApplicationAsURIs) {
    EXPECT_EQ(LSInit(kLSInitializeDefaults), noErr);
    FSRef doc = RefOf(document), launched{};
    ASSERT_EQ(LSOpenFSRef(&doc, &launched), noErr);
    ASSERT_EQ(LaunchedItems().size(), 1u);
    EXPECT_EQ(LaunchedItems()[0].application, viewer);
    ASSERT_EQ(LaunchedItems()[0].uris.size(), 1u);
    EXPECT_EQ(LaunchedItems()[0].uris[0], Uri(document));
    // Checks the escaping against a literal, independent of the Uri helper: the space becomes %20,
    // and bytes C3 BC become %C3%BC.
    EXPECT_NE(LaunchedItems()[0].uris[0].find("a%20guide%20%C3%BC.pdf"), std::string::npos);
    EXPECT_EQ(std::string(launched.path), viewer);

    CFURLRef url = CFURLCreateFromFSRef(kCFAllocatorDefault, &doc);
    CFURLRef app = nullptr;
    ASSERT_EQ(LSOpenCFURLRef(url, &app), noErr);
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(std::string(PlatformCFURLPath(app)), viewer);
    CFRelease(app);
    CFRelease(url);

    // A chosen application receives every document in one opening.
    FSRef appRef = RefOf(viewer), docs[2] = {RefOf(document), RefOf(other)};
    LSLaunchFSRefSpec spec{&appRef, 2, docs, nullptr, kLSLaunchDefaults, nullptr};
    ASSERT_EQ(LSOpenFromRefSpec(&spec, nullptr), noErr);
    // Three openings so far: one by FSRef, one by URL, and one for the two documents together.
    // Separate openings per document would give four.
    ASSERT_EQ(LaunchedItems().size(), 3u);
    EXPECT_EQ(LaunchedItems()[2].application, viewer);
    EXPECT_EQ(LaunchedItems()[2].uris, (std::vector<std::string>{Uri(document), Uri(other)}));
    EXPECT_EQ(LSTerm(), noErr);
}

TEST_F(Launching, LookUpsByItemCreatorAndType) {
    FSRef doc = RefOf(document), app{};
    CFURLRef url = nullptr;
    ASSERT_EQ(LSGetApplicationForItem(&doc, kLSRolesAll, &app, &url), noErr);
    EXPECT_EQ(std::string(app.path), viewer);
    ASSERT_NE(url, nullptr);
    EXPECT_EQ(std::string(PlatformCFURLPath(url)), viewer);
    CFRelease(url);

    // A case's text (an ID or an extension) goes to its look-up as a CF string.
    struct Case {
        // The name only labels a failure. A null text reaches the look-up as a null string, and
        // lambdas without captures convert to the plain function pointer.
        const char* name;
        const char* text;
        OSStatus (*lookUp)(CFStringRef text, FSRef*);
        OSStatus expected;
    } cases[] = {
        {"creator prvw", nullptr,
         [](CFStringRef, FSRef* out) { return LSFindApplicationForInfo('prvw', nullptr, nullptr, out, nullptr); }, noErr},
        {"creator CARO", nullptr,
         [](CFStringRef, FSRef* out) { return LSFindApplicationForInfo('CARO', nullptr, nullptr, out, nullptr); }, noErr},
        {"desktop ID", "quorel-test-viewer",
         [](CFStringRef id, FSRef* out) { return LSFindApplicationForInfo(0, id, nullptr, out, nullptr); }, noErr},
        {"type PDF", nullptr,
         [](CFStringRef, FSRef* out) { return LSGetApplicationForInfo('PDF ', 0, nullptr, kLSRolesViewer, out, nullptr); },
         noErr},
        {"extension pdf", "pdf",
         [](CFStringRef ext, FSRef* out) { return LSGetApplicationForInfo(0, 0, ext, kLSRolesAll, out, nullptr); }, noErr},
        {"unknown creator", nullptr,
         [](CFStringRef, FSRef* out) { return LSFindApplicationForInfo('zzzz', nullptr, nullptr, out, nullptr); },
         kLSApplicationNotFoundErr},
        {"unknown extension", "quorelnothing",
         [](CFStringRef ext, FSRef* out) { return LSGetApplicationForInfo(0, 0, ext, kLSRolesAll, out, nullptr); },
         kLSApplicationNotFoundErr},
    };
    for (const Case& c : cases) {
        // A fresh record for each case, so a path left by an earlier success cannot satisfy a
        // later one.
        FSRef out{};
        CFStringRef text = c.text ? PlatformCFStringCreateWithUTF8(c.text) : nullptr;
        EXPECT_EQ(c.lookUp(text, &out), c.expected) << c.name;
        if (text) CFRelease(text);
        if (c.expected == noErr) EXPECT_EQ(std::string(out.path), viewer) << c.name;
    }
}

TEST_F(Launching, MissingItemsAndNonApplicationsOpenNothing) {
    FSRef missing = RefOf(folder + "/gone.pdf");
    EXPECT_EQ(LSOpenFSRef(&missing, nullptr), fnfErr);
    EXPECT_EQ(LSGetApplicationForItem(&missing, kLSRolesAll, nullptr, nullptr), fnfErr);
    // The document exists but is no desktop file, so the error concerns its role as application,
    // not a missing file.
    FSRef notAnApp = RefOf(document), doc = RefOf(document);
    LSLaunchFSRefSpec spec{&notAnApp, 1, &doc, nullptr, kLSLaunchDefaults, nullptr};
    EXPECT_EQ(LSOpenFromRefSpec(&spec, nullptr), kLSNotAnApplicationErr);
    FSRef appRef = RefOf(viewer);
    // Here the application is valid and the document is missing, so the answer changes to fnfErr.
    LSLaunchFSRefSpec withMissing{&appRef, 1, &missing, nullptr, kLSLaunchDefaults, nullptr};
    EXPECT_EQ(LSOpenFromRefSpec(&withMissing, nullptr), fnfErr);
    EXPECT_EQ(LSOpenFSRef(nullptr, nullptr), paramErr);
    EXPECT_EQ(LSOpenCFURLRef(nullptr, nullptr), paramErr);
    // Holds for all the calls above together, since SetUp emptied the record.
    EXPECT_TRUE(LaunchedItems().empty());
}

// A process that runs with the fake on for hours keeps only the latest openings.
TEST_F(Launching, TheFakeKeepsTheLatestOpeningsOnly) {
    // Openings are named 0 to 1099. Keeping 1024 drops the first 1100 - 1024 = 76, names 0 to 75,
    // so the oldest left is 76.
    for (int i = 0; i < 1100; ++i) RecordFakeLaunch(std::to_string(i), {});
    ASSERT_EQ(LaunchedItems().size(), 1024u);
    EXPECT_EQ(LaunchedItems().front().application, "76");
    EXPECT_EQ(LaunchedItems().back().application, "1099");
}

}  // namespace
