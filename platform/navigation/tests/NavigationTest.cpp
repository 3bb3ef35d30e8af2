#include "platform/navigation/Navigation.h"

#include "platform/events/Events.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/StoppedSaves.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <gtk/gtk.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/AddressSanitizer.h"
#if QUOREL_ADDRESS_SANITIZER
#include <sanitizer/lsan_interface.h>
#endif

#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

#if QUOREL_ADDRESS_SANITIZER
int ThreadsOfTheProcess()
{
    int n = 0;
    if (DIR* tasks = opendir("/proc/self/task")) {
        while (const dirent* entry = readdir(tasks))
            if (entry->d_name[0] != '.') ++n;
        closedir(tasks);
    }
    return n;
}

// The leak check in the middle of a run stops every thread to read it, and a thread that
// ends while it does so can bring the checker itself down: the choosers leave GLib's idle
// workers behind, which end on their own after a while. They are ended first, and the check
// waits until the process's threads stay as they are.
int LeakCheckOnceTheThreadsAreSettled()
{
    g_thread_pool_stop_unused_threads();
    int last = ThreadsOfTheProcess(), unchanged = 0;
    for (int tries = 0; tries < 150 && unchanged < 5; ++tries) {
        PumpFor(20);
        const int now = ThreadsOfTheProcess();
        unchanged = now == last ? unchanged + 1 : 0;
        last = now;
    }
    return __lsan_do_recoverable_leak_check();
}
#endif

struct Callbacks {
    std::vector<std::pair<NavEventCallbackMessage, NavUserAction>> seen;
};

void RecordEvent(NavEventCallbackMessage selector, NavCBRecPtr params, void* data)
{
    static_cast<Callbacks*>(data)->seen.emplace_back(selector, params->userAction);
}

Boolean HidePDF(AEDesc* item, void* info, void*, NavFilterModes)
{
    EXPECT_FALSE(static_cast<NavFileOrFolderInfo*>(info)->isFolder);
    AEDesc spec;
    EXPECT_EQ(AECoerceDesc(item, typeFSS, &spec), noErr);
    FSSpec file{};
    EXPECT_EQ(AEGetDescDataSize(&spec), sizeof file);
    AEGetDescData(&spec, &file, sizeof file);
    AEDisposeDesc(&spec);
    std::string path = file.path;
    return !(path.size() > 4 && path.substr(path.size() - 4) == ".pdf");
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

struct NavigationTest : ::testing::Test {
    std::string folder;
    void SetUp() override
    {
        ClearModalScripts();
        char pattern[] = "/tmp/quorel-nav-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        folder = pattern;
    }
    void TearDown() override
    {
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        ClearModalScripts();
        std::string command = "rm -rf '" + folder + "'";
        EXPECT_EQ(std::system(command.c_str()), 0);
    }
    NavDialogRef RunPut(Callbacks* callbacks, const char* name = "Data.qws")
    {
        NavDialogCreationOptions options;
        NavGetDefaultDialogCreationOptions(&options);
        options.saveFileName = CFSTR("Data.qws");
        options.modality = kWindowModalityWindowModal;
        (void)name;
        NavDialogRef dialog = nullptr;
        EXPECT_EQ(NavCreatePutFileDialog(&options, 'BQWS', 'BXq2', RecordEvent, callbacks, &dialog), noErr);
        EXPECT_EQ(NavDialogRun(dialog), noErr);
        return dialog;
    }
};

} // namespace

TEST_F(NavigationTest, ScriptedOpenChooserFiltersAndReplies)
{
    std::string a = folder + "/a.qws", b = folder + "/b.pdf", c = folder + "/c.txt";
    WriteFile(a, "x");
    WriteFile(b, "%PDF-");
    WriteFile(c, "y");
    ScriptGetFile({a, b, c});
    Callbacks callbacks;
    NavDialogCreationOptions options;
    NavGetDefaultDialogCreationOptions(&options);
    options.optionFlags |= kNavAllowMultipleFiles;
    NavDialogRef dialog = nullptr;
    ASSERT_EQ(NavCreateGetFileDialog(&options, nullptr, RecordEvent, nullptr, HidePDF, &callbacks, &dialog), noErr);
    ASSERT_EQ(NavDialogRun(dialog), noErr);
    ASSERT_EQ(callbacks.seen.size(), 2u);
    EXPECT_EQ(callbacks.seen[0].first, kNavCBUserAction);
    EXPECT_EQ(callbacks.seen[0].second, kNavUserActionOpen);
    EXPECT_EQ(callbacks.seen[1].first, kNavCBTerminate);
    EXPECT_EQ(callbacks.seen[1].second, kNavUserActionOpen);
    EXPECT_EQ(NavDialogGetUserAction(dialog), kNavUserActionOpen);
    NavReplyRecord reply;
    ASSERT_EQ(NavDialogGetReply(dialog, &reply), noErr);
    EXPECT_TRUE(reply.validRecord);
    EXPECT_FALSE(reply.translationNeeded);
    long count = 0;
    AECountItems(&reply.selection, &count);
    ASSERT_EQ(count, 2);
    FSRef ref{};
    size_t size = 0;
    DescType type = 0;
    AEKeyword key = 0;
    ASSERT_EQ(AEGetNthPtr(&reply.selection, 2, typeFSRef, &key, &type, &ref, sizeof ref, &size), noErr);
    EXPECT_EQ(std::string(ref.path), c);
    EXPECT_EQ(NavTranslateFile(&reply, kNavTranslateCopy), noErr);
    NavDisposeReply(&reply);
    NavDialogDispose(dialog);
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].kind, kModalGetFile);
}

TEST_F(NavigationTest, SaveQuestionsAnswerTheirUserActions)
{
    struct Row {
        bool discard;
        ScriptedSaveAnswer save;
        NavAskSaveChangesAction action;
        NavUserAction expected;
        const char* wording;
    } rows[] = {
        {false, kScriptedSave, kNavSaveChangesClosingDocument, kNavUserActionSaveChanges, "in the document \u201CData\u201D?"},
        {false, kScriptedDontSave, kNavSaveChangesQuittingApplication, kNavUserActionDontSaveChanges, "before quitting"},
        {false, kScriptedCancel, kNavSaveChangesClosingDocument, kNavUserActionCancel, "\u201CData\u201D"},
        {true, kScriptedSave, 0, kNavUserActionDiscardChanges, "discard"},
        {true, kScriptedCancel, 0, kNavUserActionCancel, "discard"},
    };
    for (const Row& r : rows) {
        ClearModalScripts();
        NavDialogCreationOptions options;
        NavGetDefaultDialogCreationOptions(&options);
        options.saveFileName = CFSTR("Data");
        options.clientName = CFSTR("Quorel");
        options.modality = kWindowModalityWindowModal;
        Callbacks callbacks;
        NavDialogRef dialog = nullptr;
        if (r.discard) {
            ScriptAskDiscardChanges(r.expected == kNavUserActionDiscardChanges);
            ASSERT_EQ(NavCreateAskDiscardChangesDialog(&options, RecordEvent, &callbacks, &dialog), noErr);
        } else {
            ScriptAskSaveChanges(r.save);
            ASSERT_EQ(NavCreateAskSaveChangesDialog(&options, r.action, RecordEvent, &callbacks, &dialog), noErr);
        }
        ASSERT_EQ(NavDialogRun(dialog), noErr);
        ASSERT_EQ(callbacks.seen.size(), 2u);
        EXPECT_EQ(callbacks.seen[0].second, r.expected);
        EXPECT_EQ(callbacks.seen[1].first, kNavCBTerminate);
        ASSERT_EQ(ModalTranscript().size(), 1u);
        EXPECT_NE(ModalTranscript()[0].message.find(r.wording), std::string::npos) << ModalTranscript()[0].message;
        NavReplyRecord reply;
        EXPECT_EQ(NavDialogGetReply(dialog, &reply), kNavWrongDialogStateErr);
        NavDialogDispose(dialog);
    }
}

TEST_F(NavigationTest, HeadlessAnswersCancelAndUnscriptedCallsFail)
{
    Callbacks callbacks;
    NavDialogRef dialog = nullptr;
    EXPECT_NONFATAL_FAILURE(dialog = RunPut(&callbacks), "save chooser");
    NavDialogDispose(dialog);
    ClearModalScripts();
    AllowHeadlessAnswers();
    callbacks.seen.clear();
    dialog = RunPut(&callbacks);
    ASSERT_EQ(callbacks.seen.size(), 2u);
    EXPECT_EQ(callbacks.seen[0].second, kNavUserActionCancel);
    NavDialogDispose(dialog);

    NavReplyRecord reply;
    NavDialogOptions older;
    NavGetDefaultDialogOptions(&older);
    EXPECT_EQ(NavGetFile(nullptr, &reply, &older, nullptr, nullptr, nullptr, nullptr, nullptr), noErr);
    EXPECT_FALSE(reply.validRecord);
    EXPECT_EQ(NavPutFile(nullptr, &reply, &older, nullptr, 'PICT', 'BXq2', nullptr), userCanceledErr);
    EXPECT_FALSE(reply.validRecord);
}

TEST_F(NavigationTest, AFailedSaveOverAFileLeavesTheOldFile)
{
    std::string target = folder + "/Data.qws";
    WriteFile(target, "old contents");
    for (bool writeSucceeds : {false, true}) {
        ScriptPutFile(target);
        Callbacks callbacks;
        NavDialogRef dialog = RunPut(&callbacks);
        NavReplyRecord reply;
        ASSERT_EQ(NavDialogGetReply(dialog, &reply), noErr);
        EXPECT_TRUE(reply.replacing);
        // The old file is kept as a save's held file, which no cleaner takes while the reply lives.
        EXPECT_EQ(SaveDebrisBeside(folder, "Data.qws").size(), 1u);
        EXPECT_EQ(PlatformRemoveStaleSaveTemporaryFiles(target), 0);
        EXPECT_EQ(PlatformReplySavePath(&reply), target);
        AEDesc folderDesc;
        ASSERT_EQ(AECoerceDesc(&reply.selection, typeFSRef, &folderDesc), noErr);  // the chosen folder
        FSRef folderRef{};
        AEGetDescData(&folderDesc, &folderRef, sizeof folderRef);
        EXPECT_EQ(std::string(folderRef.path), folder);
        AEDisposeDesc(&folderDesc);
        EXPECT_STREQ(PlatformCFStringUTF8(NavDialogGetSaveFileName(dialog)), "Data.qws");
        // The saving code removes the old file, creates the new one and writes it.
        ASSERT_EQ(::unlink(target.c_str()), 0);
        WriteFile(target, "new cont");
        if (!writeSucceeds) {
            ::unlink(target.c_str());  // the write failed: the new file is removed
        } else {
            EXPECT_EQ(NavCompleteSave(&reply, kNavTranslateInPlace), noErr);
        }
        NavDisposeReply(&reply);
        NavDialogDispose(dialog);
        EXPECT_EQ(ReadFile(target), writeSucceeds ? "new cont" : "old contents");
        ClearModalScripts();
    }
    // Nothing hidden stays behind in the folder.
    GDir* dir = g_dir_open(folder.c_str(), 0, nullptr);
    int entries = 0;
    while (g_dir_read_name(dir)) ++entries;
    g_dir_close(dir);
    EXPECT_EQ(entries, 1);
}

TEST_F(NavigationTest, SavingThroughTheReplyReplacesSafely)
{
    std::string target = folder + "/picture.pict";
    WriteFile(target, "old picture");
    ScriptPutFile(target);
    NavReplyRecord reply;
    NavDialogOptions older;
    NavGetDefaultDialogOptions(&older);
    ASSERT_EQ(NavPutFile(nullptr, &reply, &older, nullptr, 'PICT', 'BXq2', nullptr), noErr);
    ASSERT_TRUE(reply.validRecord);
    EXPECT_NE(PlatformSaveReplyFile(&reply, 'PICT', 'BXq2', [](int) { return 0; }), noErr);
    EXPECT_EQ(ReadFile(target), "old picture");
    EXPECT_EQ(PlatformSaveReplyFile(&reply, 'PICT', 'BXq2', [](int refNum) {
                  long count = 3;
                  return FSWrite(refNum, &count, "new") == noErr ? 1 : 0;
              }),
              noErr);
    EXPECT_EQ(NavCompleteSave(&reply, kNavTranslateInPlace), noErr);
    NavDisposeReply(&reply);
    EXPECT_EQ(ReadFile(target), "new");
    OSType fileType = 0, creator = 0;
    PlatformGetFileTypeAndCreator(target.c_str(), &fileType, &creator);
    EXPECT_EQ(fileType, static_cast<OSType>('PICT'));
}

TEST_F(NavigationTest, ThePreferenceKeyRemembersTheFolder)
{
    const char* saved = std::getenv("XDG_CONFIG_HOME");
    std::string keep = saved ? saved : "";
    ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
    std::string sub = folder + "/documents";
    ::mkdir(sub.c_str(), 0755);
    WriteFile(sub + "/one.qws", "x");
    ScriptGetFile({sub + "/one.qws"});
    NavDialogOptions older;
    NavGetDefaultDialogOptions(&older);
    older.preferenceKey = 1;
    NavReplyRecord reply;
    ASSERT_EQ(NavGetFile(nullptr, &reply, &older, nullptr, nullptr, nullptr, nullptr, nullptr), noErr);
    EXPECT_TRUE(reply.validRecord);
    NavDisposeReply(&reply);
    EXPECT_EQ(PlatformNavigationFolderForKey(1), sub);
    EXPECT_EQ(PlatformNavigationFolderForKey(2), "");
    if (saved) ::setenv("XDG_CONFIG_HOME", keep.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

namespace {
GtkWidget* OpenDialogOfType(GType type)
{
    GList* windows = gtk_window_list_toplevels();
    GtkWidget* found = nullptr;
    for (GList* w = windows; w; w = w->next)
        if (G_TYPE_CHECK_INSTANCE_TYPE(w->data, type) && gtk_widget_get_visible(GTK_WIDGET(w->data)))
            found = GTK_WIDGET(w->data);
    g_list_free(windows);
    return found;
}

struct ScriptingOff {
    ScriptingOff() { EnableModalScripting(false); }
    ~ScriptingOff() { EnableModalScripting(true); }
};

GtkWidget* WidgetOfTypeIn(GtkWidget* widget, GType type)
{
    if (G_TYPE_CHECK_INSTANCE_TYPE(widget, type)) return widget;
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* c = children; c && !found; c = c->next) found = WidgetOfTypeIn(GTK_WIDGET(c->data), type);
    g_list_free(children);
    return found;
}

// The entry with completion inside a widget tree: the chooser's location field.
GtkWidget* CompletingEntryIn(GtkWidget* widget)
{
    if (GTK_IS_ENTRY(widget) && gtk_entry_get_completion(GTK_ENTRY(widget))) return widget;
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* c = children; c && !found; c = c->next) found = CompletingEntryIn(GTK_WIDGET(c->data));
    g_list_free(children);
    return found;
}

Boolean ShowEverything(AEDesc*, void*, void*, NavFilterModes) { return true; }

// A window-modal open chooser over every file, run and shown: its dialog and its widget.
void RunAnOpenChooser(Callbacks* callbacks, NavDialogRef* dialog, GtkWidget** chooser)
{
    NavDialogCreationOptions options;
    NavGetDefaultDialogCreationOptions(&options);
    options.modality = kWindowModalityWindowModal;
    ASSERT_EQ(NavCreateGetFileDialog(&options, nullptr, RecordEvent, nullptr, ShowEverything, callbacks, dialog),
              noErr);
    ASSERT_EQ(NavDialogRun(*dialog), noErr);
    *chooser = OpenDialogOfType(GTK_TYPE_FILE_CHOOSER_DIALOG);
    ASSERT_NE(*chooser, nullptr);
}
} // namespace

// GTK's location field hands every file it offers as a completion to the chooser's filter,
// in a path it never frees: the chooser keeps those paths out of the leak report at quit,
// where their stack ends in GLib's allocator and looks like ours.
TEST_F(NavigationTest, TheLocationFieldsCompletionLeavesNoLeakReport)
{
#if !QUOREL_ADDRESS_SANITIZER
    GTEST_SKIP() << "the leak checker of a sanitizer build";
#else
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    ScriptingOff off;
    for (const char* name : {"alpha.qws", "alps.qws", "beta.qws"}) WriteFile(folder + "/" + name, "x");
    Callbacks callbacks;
    NavDialogRef dialog = nullptr;
    GtkWidget* chooser = nullptr;
    ASSERT_NO_FATAL_FAILURE(RunAnOpenChooser(&callbacks, &dialog, &chooser));
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), folder.c_str());
    PumpFor(200);
    // The location field, as Control-L or a typed name opens it, with the start of two names.
    GtkWidget* widget = WidgetOfTypeIn(chooser, GTK_TYPE_FILE_CHOOSER_WIDGET);
    ASSERT_NE(widget, nullptr);
    g_signal_emit_by_name(widget, "location-popup", (folder + "/al").c_str());
    GtkWidget* entry = CompletingEntryIn(chooser);
    ASSERT_NE(entry, nullptr);
    gtk_widget_grab_focus(entry);
    gtk_editable_set_position(GTK_EDITABLE(entry), -1);
    PumpFor(600);
    gtk_entry_completion_complete(gtk_entry_get_completion(GTK_ENTRY(entry)));
    PumpFor(200);
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
    PumpUntil([](void* c) { return !static_cast<Callbacks*>(c)->seen.empty(); }, &callbacks, 5000);
    NavDialogDispose(dialog);
    PumpFor(100);
    EXPECT_EQ(LeakCheckOnceTheThreadsAreSettled(), 0);
#endif
}

// Tab in the save chooser's location field completes as far as the offered files agree, keeps
// the focus in the field, and leaves nothing behind: GTK's own Tab handler dropped the typed
// text and the common prefix it made at every press.
TEST_F(NavigationTest, TabInTheLocationFieldCompletesAndLeavesNoLeakReport)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    ScriptingOff off;
    for (const char* name : {"alpha.qws", "alps.qws", "beta.qws"}) WriteFile(folder + "/" + name, "x");
    struct Case {
        std::string typed;
        std::string afterTab;
    };
    const Case cases[] = {
        {"/no-such-folder/ab", "/no-such-folder/ab"},  // nothing to offer: the field rings and stays
        {folder + "/al", folder + "/alp"},              // two names agree as far as "alp"
        {folder + "/alp", folder + "/alp"},             // and no further
        {folder + "/b", folder + "/beta.qws"},          // one name: completed whole
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Callbacks callbacks;
        NavDialogRef dialog = RunPut(&callbacks);
        GtkWidget* chooser = OpenDialogOfType(GTK_TYPE_FILE_CHOOSER_DIALOG);
        ASSERT_NE(chooser, nullptr);
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), folder.c_str());
        PumpFor(200);
        GtkWidget* entry = CompletingEntryIn(chooser);
        ASSERT_NE(entry, nullptr);
        gtk_widget_grab_focus(entry);
        gtk_entry_set_text(GTK_ENTRY(entry), c.typed.c_str());
        gtk_editable_set_position(GTK_EDITABLE(entry), -1);
        PumpFor(600);
        GdkWindow* window = gtk_widget_get_window(chooser);
        ASSERT_TRUE(gdk_test_simulate_key(window, -1, -1, GDK_KEY_Tab, GdkModifierType(0), GDK_KEY_PRESS));
        ASSERT_TRUE(gdk_test_simulate_key(window, -1, -1, GDK_KEY_Tab, GdkModifierType(0), GDK_KEY_RELEASE));
        PumpFor(400);
        EXPECT_EQ(gtk_entry_get_text(GTK_ENTRY(entry)), c.afterTab);
        EXPECT_EQ(gtk_editable_get_position(GTK_EDITABLE(entry)), g_utf8_strlen(c.afterTab.c_str(), -1));
        EXPECT_EQ(gtk_window_get_focus(GTK_WINDOW(chooser)), entry);
        gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
        PumpUntil([](void* p) { return !static_cast<Callbacks*>(p)->seen.empty(); }, &callbacks, 5000);
        NavDialogDispose(dialog);
        PumpFor(100);
    }
#if QUOREL_ADDRESS_SANITIZER
    EXPECT_EQ(LeakCheckOnceTheThreadsAreSettled(), 0);
#endif
}

namespace {
bool SendKey(GtkWidget* toplevel, unsigned keyval, GdkModifierType modifiers = GdkModifierType(0))
{
    GdkWindow* window = gtk_widget_get_window(toplevel);
    return gdk_test_simulate_key(window, -1, -1, keyval, modifiers, GDK_KEY_PRESS) &&
           gdk_test_simulate_key(window, -1, -1, keyval, modifiers, GDK_KEY_RELEASE);
}
} // namespace

// The toolkit's emoji chooser stays shut in the file name field (Control-period and
// Control-semicolon): its search lost the keyword list of each emoji it passed over, which
// the leak check at quit reported.
TEST_F(NavigationTest, TheNameFieldOpensNoEmojiChooser)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    ScriptingOff off;
    for (unsigned key : {GDK_KEY_period, GDK_KEY_semicolon}) {
        SCOPED_TRACE(key);
        Callbacks callbacks;
        NavDialogRef dialog = RunPut(&callbacks);
        GtkWidget* chooser = OpenDialogOfType(GTK_TYPE_FILE_CHOOSER_DIALOG);
        ASSERT_NE(chooser, nullptr);
        PumpFor(200);
        GtkWidget* entry = CompletingEntryIn(chooser);
        ASSERT_NE(entry, nullptr);
        gtk_widget_grab_focus(entry);
        ASSERT_TRUE(SendKey(chooser, key, GDK_CONTROL_MASK));
        PumpFor(300);
        for (unsigned letter : {GDK_KEY_c, GDK_KEY_a, GDK_KEY_t}) ASSERT_TRUE(SendKey(chooser, letter));
        PumpFor(500);
        EXPECT_EQ(g_object_get_data(G_OBJECT(entry), "gtk-emoji-chooser"), nullptr);
        // The letters go into the field (its name part selected), not into a chooser's search.
        EXPECT_EQ(gtk_entry_get_text(GTK_ENTRY(entry)), std::string("cat.qws"));
        ASSERT_TRUE(SendKey(chooser, GDK_KEY_Escape));
        PumpFor(100);
        if (callbacks.seen.empty()) gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
        PumpUntil([](void* p) { return !static_cast<Callbacks*>(p)->seen.empty(); }, &callbacks, 5000);
        NavDialogDispose(dialog);
        PumpFor(100);
    }
#if QUOREL_ADDRESS_SANITIZER
    EXPECT_EQ(LeakCheckOnceTheThreadsAreSettled(), 0);
#endif
}

// Open with a name the chooser cannot yet turn into a file (a typed location it has not
// resolved) is no cancel: the chooser stays up for another try, and a named file then opens.
TEST_F(NavigationTest, AnOpenThatNamesNoFileLeavesTheChooserUp)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    ScriptingOff off;
    WriteFile(folder + "/cores.csv", "a,b\n1,2\n");
    Callbacks callbacks;
    NavDialogRef dialog = nullptr;
    GtkWidget* chooser = nullptr;
    ASSERT_NO_FATAL_FAILURE(RunAnOpenChooser(&callbacks, &dialog, &chooser));
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), folder.c_str());
    PumpFor(300);
    gtk_file_chooser_unselect_all(GTK_FILE_CHOOSER(chooser));
    // The chooser's own check (the first handler of its answer) is passed over, as a location
    // it takes for resolved passes it while naming no file yet.
    const gulong check = g_signal_handler_find(chooser, G_SIGNAL_MATCH_ID, g_signal_lookup("response", GTK_TYPE_DIALOG),
                                               0, nullptr, nullptr, nullptr);
    ASSERT_NE(check, 0u);
    g_signal_handler_disconnect(chooser, check);
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
    PumpFor(100);
    EXPECT_TRUE(callbacks.seen.empty()) << "the chooser answered as if cancelled";
    ASSERT_EQ(OpenDialogOfType(GTK_TYPE_FILE_CHOOSER_DIALOG), chooser);

    ASSERT_TRUE(gtk_file_chooser_select_filename(GTK_FILE_CHOOSER(chooser), (folder + "/cores.csv").c_str()));
    PumpFor(200);
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
    PumpUntil([](void* c) { return !static_cast<Callbacks*>(c)->seen.empty(); }, &callbacks, 5000);
    ASSERT_FALSE(callbacks.seen.empty());
    EXPECT_EQ(callbacks.seen[0].second, kNavUserActionOpen);
    NavDialogDispose(dialog);
    PumpFor(100);
}

// An open chooser with no folder remembered for it starts in the working folder, as a save
// chooser does; GTK's own start is its list of recent files.
TEST_F(NavigationTest, AnOpenChooserWithoutAFolderOfItsOwnStartsInTheWorkingFolder)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    ScriptingOff off;
    gchar* working = g_get_current_dir();
    const std::string expected = working;
    g_free(working);
    Callbacks callbacks;
    NavDialogRef dialog = nullptr;
    GtkWidget* chooser = nullptr;
    ASSERT_NO_FATAL_FAILURE(RunAnOpenChooser(&callbacks, &dialog, &chooser));
    PumpFor(100);
    gchar* shown = gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(chooser));
    EXPECT_EQ(std::string(shown ? shown : "(recent files)"), expected);
    g_free(shown);
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
    PumpUntil([](void* c) { return !static_cast<Callbacks*>(c)->seen.empty(); }, &callbacks, 5000);
    NavDialogDispose(dialog);
    PumpFor(100);
}

// A chooser takes the activation from the front window while it is up and gives it back
// as it goes, as a window in front of it would: what the window hides while inactive (a
// viewer's palettes) came back only at the next change of window.
TEST_F(NavigationTest, AChooserDeactivatesTheFrontWindowUntilItGoes)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    ScriptingOff off;
    Rect bounds{100, 100, 300, 400};
    WindowRef window = nullptr;
    ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &bounds, &window), noErr);
    ShowWindow(window);
    SelectWindow(window);
    PumpFor(100);
    ASSERT_TRUE(IsWindowActive(window));
    Callbacks callbacks;
    NavDialogRef dialog = RunPut(&callbacks);
    EXPECT_FALSE(IsWindowActive(window));
    GtkWidget* chooser = OpenDialogOfType(GTK_TYPE_FILE_CHOOSER_DIALOG);
    ASSERT_NE(chooser, nullptr);
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
    PumpUntil([](void* c) { return !static_cast<Callbacks*>(c)->seen.empty(); }, &callbacks, 5000);
    ASSERT_FALSE(callbacks.seen.empty());
    EXPECT_EQ(callbacks.seen[0].second, kNavUserActionCancel);
    EXPECT_TRUE(IsWindowActive(window));
    NavDialogDispose(dialog);
    DisposeWindow(window);
    FlushEvents(everyEvent, 0);
}

TEST_F(NavigationTest, TheGtkDialogsAnswerThroughTheCallback)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    ScriptingOff off;
    // A save sheet: it stays up while the caller pumps, and the answer arrives through the
    // callback.
    Callbacks callbacks;
    NavDialogRef dialog = RunPut(&callbacks);
    EXPECT_TRUE(callbacks.seen.empty());
    GtkWidget* chooser = OpenDialogOfType(GTK_TYPE_FILE_CHOOSER_DIALOG);
    ASSERT_NE(chooser, nullptr);
    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), folder.c_str());
    gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser), "Fresh.qws");
    PumpFor(200);
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
    // The chooser checks the name before it answers.
    PumpUntil([](void* c) { return !static_cast<Callbacks*>(c)->seen.empty(); }, &callbacks, 5000);
    ASSERT_EQ(callbacks.seen.size(), 2u);
    EXPECT_EQ(callbacks.seen[0].second, kNavUserActionSaveAs);
    NavReplyRecord reply;
    ASSERT_EQ(NavDialogGetReply(dialog, &reply), noErr);
    EXPECT_EQ(PlatformReplySavePath(&reply), folder + "/Fresh.qws");
    EXPECT_FALSE(reply.replacing);
    NavDisposeReply(&reply);
    NavDialogDispose(dialog);

    // The closing question: Don't Save.
    NavDialogCreationOptions options;
    NavGetDefaultDialogCreationOptions(&options);
    options.saveFileName = CFSTR("Data");
    options.modality = kWindowModalityWindowModal;
    callbacks.seen.clear();
    ASSERT_EQ(NavCreateAskSaveChangesDialog(&options, kNavSaveChangesClosingDocument, RecordEvent, &callbacks, &dialog),
              noErr);
    ASSERT_EQ(NavDialogRun(dialog), noErr);
    GtkWidget* question = OpenDialogOfType(GTK_TYPE_MESSAGE_DIALOG);
    ASSERT_NE(question, nullptr);
    gtk_dialog_response(GTK_DIALOG(question), 3);  // Don't Save
    ASSERT_EQ(callbacks.seen.size(), 2u);
    EXPECT_EQ(callbacks.seen[0].second, kNavUserActionDontSaveChanges);
    NavDialogDispose(dialog);
    EXPECT_TRUE(ModalTranscript().empty());
}

// Escape cancels the closing question with Shift or Control held as well as plain; held
// modifiers used to leave the question up.
TEST_F(NavigationTest, EscapeWithModifiersCancelsTheSaveChangesQuestion)
{
    if (!TestDisplayAvailable()) GTEST_SKIP() << "no display";
    ScriptingOff off;
    for (GdkModifierType modifiers : {GdkModifierType(0), GDK_SHIFT_MASK, GDK_CONTROL_MASK}) {
        SCOPED_TRACE(modifiers);
        Callbacks callbacks;
        NavDialogCreationOptions options;
        NavGetDefaultDialogCreationOptions(&options);
        options.saveFileName = CFSTR("Data");
        options.modality = kWindowModalityWindowModal;
        NavDialogRef dialog = nullptr;
        ASSERT_EQ(NavCreateAskSaveChangesDialog(&options, kNavSaveChangesClosingDocument, RecordEvent, &callbacks,
                                                &dialog),
                  noErr);
        ASSERT_EQ(NavDialogRun(dialog), noErr);
        GtkWidget* question = OpenDialogOfType(GTK_TYPE_MESSAGE_DIALOG);
        ASSERT_NE(question, nullptr);
        PumpFor(200);
        ASSERT_TRUE(SendKey(question, GDK_KEY_Escape, modifiers));
        PumpUntil([](void* p) { return !static_cast<Callbacks*>(p)->seen.empty(); }, &callbacks, 3000);
        if (callbacks.seen.empty()) gtk_dialog_response(GTK_DIALOG(question), 3);
        ASSERT_EQ(callbacks.seen.size(), 2u);
        EXPECT_EQ(callbacks.seen[0].second, kNavUserActionCancel);
        NavDialogDispose(dialog);
        PumpFor(100);
    }
}
