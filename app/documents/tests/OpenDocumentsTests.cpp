// Opening documents: each step of DoOpenBXFile against a table of files (shorter than the
// tag, each tag, no tag) by Finder type and import mode, the open-documents event with
// fixture files, and the Open and Import choosers' filters.
#include "app/documents/Documents.h"

#include "app/application/ApplicationCommands.h"
#include "app/window/testing/RecordingWindow.h"
#include "foundation/dialogs/DialogUtils.h"
#include "import/session/ImportDialog1.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/files/Files.h"
#include "platform/navigation/Navigation.h"
#include "platform/windows/Windows.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "tests/support/ScratchFolderTest.h"
#include "worksheet/testing/WorksheetWindows.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "tests/support/SourceFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What the viewer loader says of a file it cannot read.
const char* kUnreadableViewer = "The file could not be read.";

// The viewer files the loader refused so far in this test.
long ViewersRefused()
{
    long n = 0;
    for (const ModalTranscriptEntry& e : ModalTranscript()) n += e.title == kUnreadableViewer ? 1 : 0;
    return n;
}

std::string Fixture(const std::string& name)
{
    std::ifstream in(std::string(QUOREL_SOURCE_DIR) + "/app/documents/tests/fixtures/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class OpenDocumentsTest : public ScratchFolderTest {
protected:
    void SetUp() override
    {
        ScratchFolderTest::SetUp();
        ResetPlatformForTest();
        ClearModalScripts();
        ASSERT_TRUE(CreateTheHeadlessApplicationObject());
        // The menus, as the running program has them: worksheet windows list themselves
        // in the Windows menu.
        menutest::LoadTheFixedMenus();
        const std::string worksheet = Fixture("worksheet.qws");
        ASSERT_GT(worksheet.size(), 40u);
        std::string worksheet2504 = worksheet;
        worksheet2504.replace(worksheet2504.find("2004"), 4, "2504");
        files_ = {
            {"short", Make("short.bin", "<FileFo")},
            {"empty", Make("empty.bin", "")},
            {"untagged", Make("untagged.csv", "a,b\n1,2\n")},
            {"ws2004", Make("sheet.qws", worksheet)},
            {"ws2504", Make("sheet2504.qws", worksheet2504)},
            {"wsBroken", Make("broken.qws", "<FileFormat>BX_WS_MAC_2004</FileFormat>\x01\x02")},
            {"ws1004", Make("old.qws", "<FileFormat>BX_WS_MAC_1004</FileFormat>")},
            {"viewer0008", Make("old.qvi", "<FileFormat>BX_BX_MAC_0008</FileFormat>")},
            {"viewer2008", Make("new.qvi", "<FileFormat>BX_BX_MAC_2008</FileFormat>")},
            {"template", Make("look.qvt", "<FileFormat>BX_PA_anything</FileFormat>")},
            {"pdf", Make("paper.pdf", "%PDF-1.4\n")},
            {"missing", PathOf("missing.bin")},
        };
    }
    void TearDown() override
    {
        DeleteWorksheetWindows();
        ResetMenusForTesting();
        front.Close();
        DisposeTheHeadlessApplicationObject();
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        ClearModalScripts();
        ResetPlatformForTest();
        ScratchFolderTest::TearDown();
    }
    std::string File(const std::string& name)
    {
        for (auto& f : files_)
            if (f.first == name) return f.second;
        ADD_FAILURE() << name;
        return {};
    }
    RecordingWindow* Front(int type) { return front.Put(type); }
    // The kind pop-up's value of the open import session's chooser; 0 without a session.
    static int SessionKind()
    {
        auto* chooser = static_cast<ImportDialog1*>(TheApplicationMenus()->GetTheOpenImportDialog());
        return chooser ? UDialogUtils::GetItemValue(chooser->GetfDialogPtr(), 4) : 0;
    }
    static void EndTheSession()
    {
        delete TheApplicationMenus()->GetTheOpenImportDialog();
        TheApplicationMenus()->SetTheOpenImportDialog(nullptr);
    }

    std::vector<std::pair<std::string, std::string>> files_;
    FrontRecordingWindow front;
};

// What one call led to, beside its result: the alert, the window operations and the
// stand-ins of the subsystems that were reached.
struct OpenCase {
    const char* file;
    OSType type;
    int import;
    int frontType;             // 0 no window, 1 viewer, 2 worksheet
    OSErr result;
    const char* alert;         // title of the alert shown, or null
    const char* windowCalls;   // on the front window
    const char* reached;       // the stand-in reached: "table", "database", "viewer", "session1",
                               // "excel", or ""
};

const OpenCase kCases[] = {
    // Neither content nor type.
    {"short", 'abcd', 0, 0, kOpenNotRecognised, "The file was not recognized by Quorel.", "", ""},
    {"empty", 'abcd', 0, 0, kOpenNotRecognised, "The file was not recognized by Quorel.", "", ""},
    {"untagged", 'abcd', 0, 0, kOpenNotRecognised, "The file was not recognized by Quorel.", "", ""},
    {"ws1004", 'abcd', 0, 0, kOpenNotRecognised, "The file was not recognized by Quorel.", "", ""},
    {"missing", 'abcd', 0, 0, kOpenNotRecognised, "The file was not recognized by Quorel.", "", ""},
    {"untagged", 'XLS4', 0, 0, kOpenNotRecognised, "The file was not recognized by Quorel.", "", ""},
    // Known types that are not documents here open nothing and say nothing.
    {"untagged", 'TEXT', 0, 0, kOpenNothing, nullptr, "", ""},
    {"ws1004", 'BXSS', 0, 0, kOpenNothing, nullptr, "", ""},
    {"untagged", 'BXSS', 1, 0, kOpenNothing, nullptr, "", ""},
    {"untagged", 'BXVT', 0, 0, kOpenNothing, nullptr, "", ""},
    // Stationery: applied to a viewer in front, refused otherwise.
    {"untagged", 'BXVS', 0, 0, kOpenStationeryWithoutViewer, "This is a stationery file.", "", ""},
    {"untagged", 'BXVS', 0, 2, kOpenStationeryWithoutViewer, "This is a stationery file.", "", ""},
    {"untagged", 'BXVS', 0, 1, kOpenDone, nullptr, "DoViewerLoadViewerTemplateAttributes(1)", ""},
    // Import mode by type.
    {"untagged", 'TEXT', 1, 0, kOpenDone, nullptr, "", "session1"},
    {"short", 'TEXT', 1, 0, kOpenDone, nullptr, "", "session1"},
    {"untagged", 'abcd', 1, 0, kOpenDone, nullptr, "", "session1"},
    {"viewer2008", 'TEXT', 1, 0, kOpenDone, nullptr, "", "session1"},
    {"untagged", 'XLS4', 1, 0, kOpenOlderExcelFile,
     "This file is tagged by the OS as a pre-Excel 95 File (not supported by Quorel).", "", ""},
    {"untagged", 'XLS ', 1, 0, kOpenOlderExcelFile,
     "This file is tagged by the OS as a pre-Excel 95 File (not supported by Quorel).", "", ""},
    {"untagged", 'BINA', 1, 0, kOpenOlderExcelFile,
     "This file is tagged by the OS as a pre-Excel 95 File (not supported by Quorel).", "", ""},
    {"untagged", 'XLS8', 1, 0, kOpenDone, "This File is tagged by the System as an Excel 95, or younger File", "",
     "session1"},
    // Worksheets, current and variant version, whatever the type and the mode.
    {"ws2004", 'abcd', 0, 0, kOpenDone, nullptr, "", "table"},
    {"ws2004", 'TEXT', 1, 0, kOpenDone, nullptr, "", "table"},
    {"ws2504", 'BXSS', 1, 0, kOpenDone, nullptr, "", "table"},
    {"wsBroken", 'BXSS', 0, 0, kOpenReadFailed, "The file could not be read.", "", ""},
    // Databases by type only, leaving import mode.
    {"untagged", 'BXDB', 0, 0, kOpenDatabaseReadFailed, "A fatal error occured when opening the database.", "",
     "database"},
    {"untagged", 'BXDB', 1, 0, kOpenDatabaseReadFailed, "A fatal error occured when opening the database.", "",
     "database"},
    // Old viewer files.
    {"untagged", 'BXGT', 0, 0, kOpenOldViewerFile, "File was not recognized", "", ""},
    // Viewers of both lines go to the viewer loader, which cannot read these headers alone.
    {"viewer0008", 'abcd', 0, 0, kOpenViewerFailed, kUnreadableViewer, "", "viewer"},
    {"viewer2008", 'BXVT', 0, 0, kOpenViewerFailed, kUnreadableViewer, "", "viewer"},
    // Templates: to the front window, or refused without one.
    {"template", 'abcd', 0, 0, kOpenTemplateWithoutViewer,
     "A viewer template can only be loaded when a viewer is the front window", "", ""},
    {"template", 'abcd', 0, 1, kOpenDone, nullptr, "LoadViewerAttributes(1)", ""},
};

TEST_F(OpenDocumentsTest, EachStepOfTheOpenerByFileTypeAndImportMode)
{
    for (const OpenCase& c : kCases) {
        const std::string label = std::string(c.file) + " " + std::to_string(c.type) + " import " +
                                  std::to_string(c.import) + " front " + std::to_string(c.frontType);
        RecordingWindow* w = Front(c.frontType);
        ClearModalScripts();
        if (c.alert) ScriptStandardAlert(1);
        const size_t tables = WorksheetWindows().size();
        FSSpec spec;
        FSPathMakeFSSpec(File(c.file).c_str(), &spec);
        FInfo info = {};
        info.fdType = c.type;
        gImportInProgress = static_cast<uint8_t>(c.import);

        EXPECT_EQ(DoOpenBXFile(&spec, &info), c.result) << label;

        EXPECT_EQ(gImportInProgress, 0) << label;
        EXPECT_EQ(PendingScriptedAnswers(), 0u) << label;
        if (c.alert) {
            ASSERT_FALSE(ModalTranscript().empty()) << label;
            EXPECT_EQ(ModalTranscript().front().title, c.alert) << label;
        } else {
            EXPECT_TRUE(ModalTranscript().empty()) << label;
        }
        if (w) {
            EXPECT_EQ(Joined(w->calls), c.windowCalls) << label;
        }
        const std::string reached = c.reached;
        EXPECT_EQ(WorksheetWindows().size() - tables, reached == "table" ? 1u : 0u) << label;
        DeleteWorksheetWindows();
        // A database that cannot be read leaves no window.
        EXPECT_TRUE(DataBaseWindows().empty()) << label;
        EXPECT_EQ(SessionKind(), reached == "session1" ? 1 : 0) << label;
        EndTheSession();
    }
}

TEST_F(OpenDocumentsTest, MissingArgumentsAreRefusedWithoutAWord)
{
    FSSpec spec;
    FSPathMakeFSSpec(File("ws2004").c_str(), &spec);
    FInfo info = {};
    gImportInProgress = 1;
    EXPECT_EQ(DoOpenBXFile(nullptr, &info), kOpenNoFile);
    EXPECT_EQ(gImportInProgress, 0);
    EXPECT_EQ(DoOpenBXFile(&spec, nullptr), kOpenNoFile);
    EXPECT_TRUE(ModalTranscript().empty());
}

// An open-documents event naming fixture files of each kind, and one that is missing.
AppleEvent OpenDocumentsEvent(const std::vector<std::string>& paths)
{
    AppleEvent event;
    AEInitializeDesc(&event);
    EXPECT_EQ(AECreateAppleEvent(kCoreEventClass, kAEOpenDocuments, nullptr, kAutoGenerateReturnID,
                                 kAnyTransactionID, &event),
              noErr);
    AEDescList list;
    AEInitializeDesc(&list);
    EXPECT_EQ(AECreateList(nullptr, 0, false, &list), noErr);
    for (const std::string& p : paths) AEPutPtr(&list, 0, typeFileURL, p.data(), p.size());
    EXPECT_EQ(AEPutParamDesc(&event, keyDirectObject, &list), noErr);
    AEDisposeDesc(&list);
    return event;
}

TEST_F(OpenDocumentsTest, TheOpenDocumentsEventReachesTheDocumentConstructors)
{
    const std::string database = Make("store.qdb", "not read yet");
    FSSpec spec;
    FSPathMakeFSSpec(database.c_str(), &spec);
    FInfo info = {};
    info.fdType = 'BXDB';
    info.fdCreator = 'BXq2';
    FSpSetFInfo(&spec, &info);

    WeArePlanningToOpenAViewerAsTemplate = 1;
    ScriptStandardAlert(1);
    ScriptStandardAlert(1);
    AppleEvent event = OpenDocumentsEvent({File("ws2004"), database, File("viewer2008")});
    EXPECT_EQ(MyHandleODOC(&event, nullptr, 0), noErr);
    AEDisposeDesc(&event);

    EXPECT_EQ(WeArePlanningToOpenAViewerAsTemplate, 0);
    // The worksheet shows its sheet's variables and objects.
    const std::vector<BXTableWindow*> sheets = WorksheetWindows();
    ASSERT_EQ(sheets.size(), 1u);
    long objects = 0, variables = 0;
    sheets[0]->GetTheNumberOfObjectsAndVariablesInWorksheetOrDataBase(&objects, &variables);
    EXPECT_GT(objects, 0);
    EXPECT_GT(variables, 0);
    EXPECT_TRUE(IsWindowVisible(sheets[0]->GetWindowPtr()));
    EXPECT_TRUE(DataBaseWindows().empty());   // the database file could not be read
    EXPECT_EQ(ViewersRefused(), 1);
    ASSERT_EQ(ModalTranscript().size(), 2u);
    EXPECT_EQ(ModalTranscript()[0].title, "A fatal error occured when opening the database.");
}

TEST_F(OpenDocumentsTest, TheOpenDocumentsEventSkipsAMissingFileAndAnswersItsStatus)
{
    ScriptStandardAlert(1);
    AppleEvent event = OpenDocumentsEvent({File("viewer0008"), File("missing")});
    EXPECT_NE(MyHandleODOC(&event, nullptr, 0), noErr);
    AEDisposeDesc(&event);
    EXPECT_EQ(ViewersRefused(), 1);
    EXPECT_EQ(ModalTranscript().size(), 1u);

    // The same file twice opens twice while nothing can hold it open.
    ScriptStandardAlert(1);
    ScriptStandardAlert(1);
    event = OpenDocumentsEvent({File("viewer2008"), File("viewer2008")});
    EXPECT_EQ(MyHandleODOC(&event, nullptr, 0), noErr);
    AEDisposeDesc(&event);
    EXPECT_EQ(ViewersRefused(), 3);

    AppleEvent empty;
    AEInitializeDesc(&empty);
    EXPECT_EQ(AECreateAppleEvent(kCoreEventClass, kAEOpenDocuments, nullptr, kAutoGenerateReturnID,
                                 kAnyTransactionID, &empty),
              noErr);
    EXPECT_NE(MyHandleODOC(&empty, nullptr, 0), noErr);
    AEDisposeDesc(&empty);
}

// A data file named on the command line (or opened with the program from the desktop) is
// imported as the Import command imports it; the program's own documents open as documents.
TEST_F(OpenDocumentsTest, AFileFromOutsideThatIsNoDocumentIsImported)
{
    AppleEvent event = OpenDocumentsEvent({File("untagged")});
    EXPECT_EQ(MyHandleODOC(&event, nullptr, 0), noErr);
    AEDisposeDesc(&event);
    EXPECT_EQ(SessionKind(), 1) << "the delimited-text chooser of an import session";
    EXPECT_TRUE(ModalTranscript().empty());
    EXPECT_EQ(gImportInProgress, 0);
    EndTheSession();

    event = OpenDocumentsEvent({File("ws2004")});
    EXPECT_EQ(MyHandleODOC(&event, nullptr, 0), noErr);
    AEDisposeDesc(&event);
    EXPECT_EQ(SessionKind(), 0);
    EXPECT_EQ(WorksheetWindows().size(), 1u);
}

// Several data files handed over at once are imported one after the other: each waits for
// the session before it to end (here by Cancel in the chooser), while a document among them
// opens at once; one that is gone when its turn comes is named and the next takes its turn.
TEST_F(OpenDocumentsTest, SeveralFilesFromOutsideAreEachImportedInTurn)
{
    const std::string second = Make("second.txt", "x\ty\n1\t2\n"), gone = Make("gone.txt", "x\n1\n");
    const std::string third = Make("third.txt", "x\n3\n");
    AppleEvent event = OpenDocumentsEvent({File("untagged"), File("ws2004"), second, gone, third});
    EXPECT_EQ(MyHandleODOC(&event, nullptr, 0), noErr);
    AEDisposeDesc(&event);
    EXPECT_EQ(WorksheetWindows().size(), 1u) << "the worksheet does not wait for the imports";
    std::remove(gone.c_str());

    for (const char* expected : {"untagged.csv", "second.txt", "third.txt"}) {
        SCOPED_TRACE(expected);
        auto* chooser = static_cast<ImportDialog1*>(TheApplicationMenus()->GetTheOpenImportDialog());
        ASSERT_NE(chooser, nullptr);
        EXPECT_STREQ(GetWindowTitleUTF8(chooser->GetWindowPtr()), (std::string("Choose Importer for ") + expected).c_str());
        if (std::string(expected) == "second.txt") ScriptStandardAlert(1);
        chooser->HandleItemHit(2);
        TheApplicationCommands()->RespondToCloseDownMovableModalWindow();
    }
    EXPECT_EQ(TheApplicationMenus()->GetTheOpenImportDialog(), nullptr);
    EXPECT_TRUE(TheApplicationMenus()->GetTheFilesWaitingForImport().empty());
    ASSERT_EQ(ModalTranscript().size(), 1u);
    EXPECT_EQ(ModalTranscript()[0].title, "The file \u201Cgone.txt\u201D could not be imported.");
    EXPECT_EQ(gImportInProgress, 0);
}

TEST_F(OpenDocumentsTest, OpeningTheApplicationMakesWhatThePreferencesAskFor)
{
    // Preferences asking for nothing: neither event makes a window.
    TheApplicationPreferenceRecords()->PutOpenFlags(0, 0);
    EXPECT_EQ(MyHandleOAPP(nullptr, nullptr, 0), noErr);
    EXPECT_EQ(MyHandleRAPP(nullptr, nullptr, 0), noErr);
    EXPECT_TRUE(WorksheetWindows().empty());
    EXPECT_TRUE(DataBaseWindows().empty());
    EXPECT_TRUE(ModalTranscript().empty());
    // The factory preferences ask for a worksheet: opening makes one, and reopening with
    // that window there makes no other.
    TheApplicationPreferenceRecords()->PutOpenFlags(1, 0);
    EXPECT_EQ(MyHandleOAPP(nullptr, nullptr, 0), noErr);
    EXPECT_EQ(WorksheetWindows().size(), 1u);
    EXPECT_EQ(MyHandleRAPP(nullptr, nullptr, 0), noErr);
    EXPECT_EQ(WorksheetWindows().size(), 1u);
    EXPECT_TRUE(ModalTranscript().empty());
    EXPECT_TRUE(DataBaseWindows().empty());
}

TEST_F(OpenDocumentsTest, ANewWorksheetIsShownNamedAndRegistered)
{
    EXPECT_EQ(CreateNewWorksheetWindow(), 1);
    const std::vector<BXTableWindow*> sheets = WorksheetWindows();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_TRUE(IsWindowVisible(sheets[0]->GetWindowPtr()));
    EXPECT_EQ(FrontWindow(), sheets[0]->GetWindowPtr());
    EXPECT_STRNE(sheets[0]->GetPointerToWindowTitle(), "");
    EXPECT_TRUE(TheApplicationCommands()->IsThisRegistrantStillAlive(sheets[0]));
    EXPECT_TRUE(ModalTranscript().empty());
}

TEST_F(OpenDocumentsTest, NewDocumentsThatCannotBeMadeAreReportedAndReleased)
{
    {
        // Without the worksheet window's resource no window can be made.
        const std::string records = BundleRecordsWithoutTheWorksheetWindow();
        ScopedResourceFolder bundle("/tmp/quorel-open-XXXXXX", "all.rsrc", records.c_str());
        ScriptStandardAlert(1);
        EXPECT_EQ(CreateNewWorksheetWindow(), 0);
        ScriptStandardAlert(1);
        FSSpec spec;
        FSPathMakeFSSpec(File("ws2004").c_str(), &spec);
        FInfo info = {};
        info.fdType = 'BXSS';
        EXPECT_EQ(DoOpenBXFile(&spec, &info), kOpenWindowFailed);
        EXPECT_TRUE(WorksheetWindows().empty());
        // The database window is made from the same window record.
        ScriptStandardAlert(1);
        EXPECT_EQ(CreateNewDatabaseWindow(0), 0);
        EXPECT_TRUE(DataBaseWindows().empty());
    }
    ASSERT_EQ(ModalTranscript().size(), 3u);
    EXPECT_EQ(ModalTranscript()[0].title, "Could not Create new sheet");
    EXPECT_EQ(ModalTranscript()[1].title, "cre tab wind 2");
    EXPECT_EQ(ModalTranscript()[2].title, "Could not Create new database");
}

TEST_F(OpenDocumentsTest, TheOpenChooserShowsDocumentsAndTheImportChooserAllButPDF)
{
    struct Row {
        const char* file;
        bool open, import;
    } rows[] = {
        {"ws2004", true, true},     {"ws2504", true, true},    {"ws1004", false, true},
        {"viewer0008", true, true}, {"viewer2008", true, true}, {"template", true, true},
        {"untagged", false, true},  {"short", false, true},     {"pdf", false, false},
        {"missing", true, true},
    };
    for (const Row& r : rows) {
        const std::string path = File(r.file);
        AEDesc item;
        AEInitializeDesc(&item);
        ASSERT_EQ(AECreateDesc(typeFileURL, path.data(), path.size(), &item), noErr);
        NavFileOrFolderInfo info = {};
        EXPECT_EQ(myOFFilterProcOpenTarnoDoc(&item, &info, nullptr, kNavFilteringBrowserList) != 0, r.open) << r.file;
        EXPECT_EQ(myOFFilterProc(&item, &info, nullptr, kNavFilteringBrowserList) != 0, r.import) << r.file;
        info.isFolder = true;
        EXPECT_TRUE(myOFFilterProcOpenTarnoDoc(&item, &info, nullptr, kNavFilteringBrowserList));
        EXPECT_TRUE(myOFFilterProc(&item, &info, nullptr, kNavFilteringBrowserList));
        AEDisposeDesc(&item);
    }
}

TEST_F(OpenDocumentsTest, OpenAndImportHandEachChosenFileToTheOpenerInTheirMode)
{
    ScriptGetFile({File("untagged")});
    EXPECT_EQ(TheApplicationCommands()->DoOpenDocument(), noErr);
    EXPECT_EQ(SessionKind(), 0);

    ScriptGetFile({File("untagged")});
    EXPECT_EQ(TheApplicationCommands()->DoWindowImport(), noErr);
    EXPECT_EQ(SessionKind(), 1) << "the chooser of an import session, set to delimited text";
    EXPECT_EQ(gImportInProgress, 0);
    EndTheSession();

    ScriptGetFileCancel();
    EXPECT_EQ(TheApplicationCommands()->DoOpenDocument(), noErr);

    // A chosen file that is gone by the time it is opened is named to the user: the chooser
    // has closed, and without a word the choice would look lost.
    for (bool import : {false, true}) {
        SCOPED_TRACE(import ? "import" : "open");
        ClearModalScripts();
        ScriptGetFile({File("missing")});
        ScriptStandardAlert(1);
        EXPECT_EQ(import ? TheApplicationCommands()->DoWindowImport() : TheApplicationCommands()->DoOpenDocument(),
                  noErr);
        EXPECT_EQ(SessionKind(), 0);
        ASSERT_EQ(ModalTranscript().size(), 2u);
        EXPECT_EQ(ModalTranscript()[1].title, "The file \u201Cmissing.bin\u201D could not be opened.");
        EXPECT_EQ(ModalTranscript()[1].message, "It is no longer where it was chosen.");
    }
}

// A data file typed into the Open chooser's location, past its filter, is no document: Open
// names it and points to the import instead of closing the chooser on nothing; a file of no
// known type is refused as not recognised.
TEST_F(OpenDocumentsTest, AFileOpenCannotOpenIsNamedWithTheImportCommand)
{
    struct Row {
        std::string path, title, message;
    } rows[] = {
        {File("untagged"), "The file \u201Cuntagged.csv\u201D is not a Quorel document.",
         "To read its data into a worksheet, use Import Data\u2026"},
        {Make("notes.txt", "a\tb\n1\t2\n"), "The file \u201Cnotes.txt\u201D is not a Quorel document.",
         "To read its data into a worksheet, use Import Data\u2026"},
        {Make("plain", "a b\n1 2\n"), "The file was not recognized by Quorel.",
         "Neither the content nor the file TYPE was recognized!"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.path);
        ClearModalScripts();
        ScriptGetFileTyped({r.path});
        ScriptStandardAlert(1);
        EXPECT_EQ(TheApplicationCommands()->DoOpenDocument(), noErr);
        EXPECT_EQ(SessionKind(), 0);
        EXPECT_TRUE(WorksheetWindows().empty());
        ASSERT_EQ(ModalTranscript().size(), 2u);
        EXPECT_EQ(ModalTranscript()[1].title, r.title);
        EXPECT_EQ(ModalTranscript()[1].message, r.message);
    }
}

} // namespace
