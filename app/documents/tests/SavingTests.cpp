// Saving through the save-changes and Save As sheets with scripted answers: the proposed
// names and their extensions, the quitting and closing forms of the question, Cancel and
// new folder, replacing a file (never one another window holds), and a writer that fails
// half-way (the old file, title and unsaved mark stay, and the user is told, with the
// system's reason where it gave one).
#include "app/recent/RecentFilesManagement.h"
#include "app/registry/testing/RegisteredWindows.h"
#include "app/window/BaseWindow.h"
#include "app/window/WindowServices.h"
#include "app/window/testing/ApplicationTest.h"

#include "foundation/globals/GlobalFlags.h"
#include "platform/core/CFString.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"
#include "platform/windows/Windows.h"
#include "tests/support/RefusingDisks.h"
#include "tests/support/StoppedSaves.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

// A document window whose file and writer the test sets: the writer puts `content` into
// the file through SafeReplaceFile, or writes half of it and gives up.
class SavingTestWindow : public BaseWindow {
public:
    // The title "Data" is the name that later tests expect in the save question and expect to find
    // again after a failed or refused save.
    explicit SavingTestWindow(WindowRef window) : BaseWindow(window) { SetWindowTitle("Data"); }

    std::string content = "new document";
    // Half the content is written and the writer then reports failure, so the file being written
    // really holds partial data when the save is abandoned.
    bool failHalfWay = false;
    bool diskFills = false;  // the disk fills up under the save as it writes
    OSType fileType = 'BQWS';
    FSSpec file = {};
    // Follows ChangeAllRootNames: a null file there clears it and leaves `file` with its former
    // value, so `file` means something only while this is true.
    bool hasFile = false;
    // Counts attempts, not successes: it goes up before the file is touched, so zero proves that
    // the writer was never called.
    int writes = 0;

    // Lets the tests read the base class's own record of whether the sheet has finished.
    int Ended() const { return navigationEnded; }

    // Returns 0 and leaves `out` alone when the window has no file. With a file it returns 1, and
    // `out` may be null when only the answer is wanted.
    int FillInYourAssociatedFile(FSSpec* out) override
    {
        if (!hasFile) return 0;
        if (out) *out = file;
        return 1;
    }
    OSType GetThefileTypeToSave() override { return fileType; }
    // Notes the file the window is being given before passing the call on, so a test can see
    // whether a save attached a new file, put the old one back or left the window with none.
    void ChangeAllRootNames(StringPtr name, FSSpec* newFile) override
    {
        hasFile = newFile != nullptr;
        if (newFile) file = *newFile;
        BaseWindow::ChangeAllRootNames(name, newFile);
    }
    void BecomeAWorksheet() { windowType = kWindowTypeWorksheet; }
    int WriteNewFile(FSSpec* target) override { return Write(target); }
    int WriteExistingFile(FSSpec* target) override { return Write(target); }

private:
    // Does the work of both writers, so Save and Save As succeed and fail under the same switches.
    // The result of SafeReplaceFile is handed back unchanged as the writer's own.
    int Write(FSSpec* target)
    {
        ++writes;
        // Takes what stands before the last slash, so "/tmp/a/Data.qws" gives "/tmp/a". The path
        // must contain a slash.
        const std::string folder(target->path, std::string(target->path).find_last_of('/'));
        return SafeReplaceFile(target->path, [this, &folder](int refNum) {
            // Runs inside the callback, when there is already a file open for writing, so the disk
            // fills during the save and not before it. If the disk cannot be filled, the callback
            // gives up without writing.
            if (diskFills && !FillTheDiskUnderTheSavesIn(folder)) return 0;
            // With "new document", 12 bytes, a half-way failure writes the 6 bytes "new do". The
            // count is a variable because FSWrite takes its address and puts the number of bytes
            // written back into it.
            long count = static_cast<long>(failHalfWay ? content.size() / 2 : content.size());
            if (FSWrite(refNum, &count, content.data()) != noErr) return 0;
            // The half-way failure comes after a write that succeeded, so there is no system error
            // behind it; the zero alone tells SafeReplaceFile to give up.
            return failHalfWay ? 0 : 1;
        });
    }
};

class Saving : public DisplayApplicationTest {
protected:
    void SetUp() override
    {
        DisplayApplicationTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before a window is made.
        if (IsSkipped()) return;
        // The order is top, left, bottom, right: a window 300 wide and 200 high.
        Rect bounds = {100, 100, 300, 400};
        ASSERT_EQ(CreateNewWindow(kDocumentWindowClass, kWindowStandardDocumentAttributes, &bounds, &platformWindow),
                  noErr);
        window = new SavingTestWindow(platformWindow);
    }
    void TearDown() override
    {
        // After a skipped SetUp the pointer is still null and the delete does nothing. The window
        // goes before the base fixture is taken down.
        delete window;   // disposes of the platform window
        DisplayApplicationTest::TearDown();
    }
    // Runs one name through the extension rule and returns the result as UTF-8. The string is
    // passed by address and may be exchanged for another, so what is read and released is whatever
    // `text` refers to after the call.
    static std::string Proposed(const char* name, OSType type)
    {
        CFStringRef text = PlatformCFStringCreateWithUTF8(name);
        BaseWindow::ProcessFileNameForFileExtensions(&text, type);
        std::string result = PlatformCFStringUTF8(text);
        CFRelease(text);
        return result;
    }
    // Looks through the whole transcript of the test, so it tells that such an alert was shown at
    // some time, not that the latest save caused it.
    static bool AlertWasShown()
    {
        for (const ModalTranscriptEntry& entry : ModalTranscript())
            if (entry.kind == kModalStandardAlert && entry.title.find("could not be saved") != std::string::npos)
                return true;
        return false;
    }

    WindowRef platformWindow = nullptr;
    SavingTestWindow* window = nullptr;
};

} // namespace

TEST_F(Saving, ProposedNamesGetTheExtensionOfTheirType)
{
    // An extension is matched without regard to case, so "Data.QWS" stays as it is. One belonging
    // to another kind is added to, not replaced: "x.qws" saved as 'BXDB' becomes "x.qws.db". A
    // type with no known extension, 'ABCD', leaves the name alone.
    struct Case {
        const char* name;
        OSType type;
        const char* proposed;
    } cases[] = {
        {"Data", 'BQWS', "Data.qws"},  {"Data.QWS", 'BQWS', "Data.QWS"}, {"x.qws", 'BXDB', "x.qws.db"},
        {"ab", 'BQWS', "ab.qws"},      {"Data", 'ABCD', "Data"},         {"Chart", 'BXQv', "Chart.qvi"},
        {"Old", 'BXSS', "Old.ws"},     {"Old", 'BXVT', "Old.vie"},
        // A viewer's title already ends in a viewer extension, a worksheet's in a worksheet's.
        {"Viewer(1-1) data.qvi", 'BXVT', "Viewer(1-1) data.qvi"}, {"Chart.vie", 'BXQv', "Chart.vie"},
        {"data.qws", 'BXSS', "data.qws"}, {"data.qvi", 'BQWS', "data.qvi.qws"},
    };
    for (const Case& c : cases) EXPECT_EQ(Proposed(c.name, c.type), c.proposed) << c.name;
}

TEST_F(Saving, TheQuestionTakesItsQuittingFormOnlyDuringAQuit)
{
    // Answers are queued before the call that shows the sheet, which then takes its answer from
    // the script instead of waiting for a user.
    ScriptAskSaveChanges(kScriptedCancel);
    EXPECT_EQ(window->AcceptToSaveTheFile(), 0);
    // AcceptToSaveTheFile returns 0 for Cancel and for Don't Save alike; only this result tells
    // the two apart, and a caller needs it to know whether to go on closing.
    EXPECT_EQ(window->GetTheNavigationUserActionResult(), kNavAnswerCancel);
    // The quitting state belongs to the application, not to the window, so it is switched off
    // again once the second question has been answered.
    app->QuitInProgress(1);
    ScriptAskSaveChanges(kScriptedDontSave);
    EXPECT_EQ(window->AcceptToSaveTheFile(), 0);
    EXPECT_EQ(window->GetTheNavigationUserActionResult(), kNavAnswerDontSave);
    app->QuitInProgress(0);

    const auto& transcript = ModalTranscript();
    // Stops the test here if a question is missing, since the lines below index both entries.
    ASSERT_EQ(transcript.size(), 2u);
    EXPECT_EQ(transcript[0].message.find("before quitting"), std::string::npos) << transcript[0].message;
    EXPECT_NE(transcript[1].message.find("before quitting"), std::string::npos) << transcript[1].message;
    EXPECT_NE(transcript[0].message.find("Data"), std::string::npos);
    // Once the sheets are answered the window must hold no dialog and no longer count as waiting
    // in one.
    EXPECT_EQ(window->GetTheNavigationDialogRef(), nullptr);
    EXPECT_EQ(window->IsInModalWhatToDoState(), 0);
}

TEST_F(Saving, CancelInTheSaveAsSheetTouchesNoFile)
{
    ScriptPutFileCancel();
    EXPECT_EQ(window->RunTheSaveAsSheet('BQWS'), kNavAnswerCancel);
    EXPECT_EQ(window->writes, 0);
    EXPECT_FALSE(window->hasFile);
    EXPECT_EQ(window->GetTheNavigationDialogRef(), nullptr);
}

TEST_F(Saving, ANewFolderIsRecordedAndTheSheetStaysOpen)
{
    // The callback is called directly with no sheet open, so the user action is the only part of
    // the record that is filled in. The window travels as the callback's user data.
    NavCBRec record = {};
    record.userAction = kNavUserActionNewFolder;
    BaseWindow::SaveAsOrCancelUPP(kNavCBUserAction, &record, window);
    EXPECT_EQ(window->GetTheNavigationUserActionResult(), kNavAnswerNewFolder);
    // New Folder is an action within the sheet, so it is recorded without marking the navigation
    // as ended.
    EXPECT_EQ(window->Ended(), 0);
    // A callback without its window records nothing.
    BaseWindow::SaveAsOrCancelUPP(kNavCBUserAction, &record, nullptr);
    // The terminate event is what ends the navigation: the same record type sent with it sets the
    // ended mark and leaves Cancel as the result.
    record.userAction = kNavUserActionCancel;
    BaseWindow::SaveAsOrCancelUPP(kNavCBTerminate, &record, window);
    EXPECT_EQ(window->GetTheNavigationUserActionResult(), kNavAnswerCancel);
    EXPECT_EQ(window->Ended(), 1);
}

TEST_F(Saving, SaveAsWritesTheChosenFileAndRetitlesTheWindow)
{
    // The mark is set first so that finding it clear at the end shows that the save cleared it.
    window->SetWindowHasUnsavedChanges(1);
    const std::string path = PathOf("Data.qws");
    ScriptPutFile(path);
    EXPECT_EQ(window->RunTheSaveAsSheet('BQWS'), kNavAnswerSave);
    EXPECT_EQ(Read(path), "new document");
    EXPECT_STREQ(window->GetPointerToWindowTitle(), "Data.qws");
    ASSERT_TRUE(window->hasFile);
    // The window learns its new file through ChangeAllRootNames, so this also shows that the call
    // was made with the chosen path.
    EXPECT_STREQ(window->file.path, path.c_str());
    EXPECT_EQ(window->AreThereAnyUnsavedChanges(), 0);
}

TEST_F(Saving, AFileSavedUnderANewNameIsOfferedAmongTheRecentFiles)
{
    // A new file and one replaced: both are offered; a failed save offers nothing.
    app->StartRecentFilesManagement(nullptr, 0);
    RecentFilesManagement* recent = app->GetRecentFilesManagement();
    ASSERT_NE(recent, nullptr);
    // The list examined below is the one for worksheets, so the window has to count as one before
    // it saves.
    window->BecomeAWorksheet();
    // PathOf only builds a path, while Make also creates the file with the given content; the
    // first name is therefore new and the second replaces something.
    const std::string fresh = PathOf("Fresh.qws"), older = Make("Older.qws", "an older document");
    for (const std::string& path : {fresh, older}) {
        ScriptPutFile(path);
        ASSERT_EQ(window->RunTheSaveAsSheet('BQWS'), kNavAnswerSave) << path;
    }
    window->failHalfWay = true;
    ScriptPutFile(PathOf("Failed.qws"));
    ScriptStandardAlert(1);
    // A failed write is reported to the caller as Cancel, so no caller takes the document for
    // saved. The scripted alert answers the message about the failure.
    EXPECT_EQ(window->RunTheSaveAsSheet('BQWS'), kNavAnswerCancel);

    const std::vector<RecentFileRecord>& worksheets = recent->ListOf(kRecentWorksheet);
    // Two entries, in the order of saving, leave no room for "Failed.qws".
    ASSERT_EQ(worksheets.size(), 2u);
    EXPECT_STREQ(worksheets[0].file.path, fresh.c_str());
    EXPECT_STREQ(worksheets[1].file.path, older.c_str());
}

TEST_F(Saving, ReplacingAFileRecordsItsTypeAndCreator)
{
    const std::string path = Make("Data.qws", "an older document");
    ScriptPutFile(path);
    EXPECT_EQ(window->RunTheSaveAsSheet('BQWS'), kNavAnswerSave);
    EXPECT_EQ(Read(path), "new document");
    // Type and creator live in extended attributes where the file system keeps them.
    if (PlatformSetFileTypeAndCreator(Make("probe", "").c_str(), 'TEXT', 'ttxt')) {
        FSSpec spec;
        ASSERT_EQ(FSPathMakeFSSpec(path.c_str(), &spec), noErr);
        FInfo info = {};
        ASSERT_EQ(FSpGetFInfo(&spec, &info), noErr);
        EXPECT_EQ(info.fdType, static_cast<OSType>('BQWS'));
        EXPECT_EQ(info.fdCreator, static_cast<OSType>('BXq2'));
    }
    // No copy of the old file is left beside it.
    EXPECT_EQ(std::system(("test $(ls -A '" + root_ + "' | grep -c replaced) -eq 0").c_str()), 0);
}

TEST_F(Saving, AFailedWriteKeepsTheOldFileTitleAndUnsavedMark)
{
    const std::string path = Make("Data.qws", "the old document, byte for byte");
    FSSpec old;
    FSPathMakeFSSpec(PathOf("Old.qws").c_str(), &old);
    // The window already has one file, "Old.qws", and tries to save as another, "Data.qws". Both
    // must survive the failure: the chosen file's bytes, and the window's tie to its former file.
    window->file = old;
    window->hasFile = true;
    window->SetWindowTitle("Old.qws");
    window->SetWindowHasUnsavedChanges(1);
    window->failHalfWay = true;

    ScriptPutFile(path);
    ScriptStandardAlert(1);
    EXPECT_EQ(window->RunTheSaveAsSheet('BQWS'), kNavAnswerCancel);
    EXPECT_EQ(Read(path), "the old document, byte for byte");
    EXPECT_STREQ(window->GetPointerToWindowTitle(), "Old.qws");
    EXPECT_STREQ(window->file.path, old.path);
    EXPECT_EQ(window->AreThereAnyUnsavedChanges(), 1);
    // The platform window keeps a modified flag of its own beside the document's mark, and the two
    // must agree after the failure.
    EXPECT_TRUE(IsWindowModified(platformWindow));
    EXPECT_TRUE(AlertWasShown());
    EXPECT_NE(TakeLog().find("Save as err"), std::string::npos);
}

// The alert about a failed save of a file whose name is near the longest allowed still
// says that the save failed: the name is shortened inside it, at whole characters, and
// keeps its extension.
TEST_F(Saving, AFailedSaveOfALongNameStillSaysSo)
{
    // Each é takes two bytes in UTF-8, so 123 of them and ".qws" make 246 + 4 = 250 bytes.
    std::string leaf;
    for (int i = 0; i < 123; ++i) leaf += "\u00e9";
    leaf += ".qws";
    ASSERT_EQ(leaf.size(), 250u);
    const std::string path = Make(leaf.c_str(), "old");
    window->failHalfWay = true;
    ScriptPutFile(path);
    ScriptStandardAlert(1);
    EXPECT_EQ(window->RunTheSaveAsSheet('BQWS'), kNavAnswerCancel);
    EXPECT_EQ(Read(path), "old");
    ASSERT_TRUE(AlertWasShown());
    const std::string& title = ModalTranscript().back().title;
    // The whole sentence would take 289 bytes: 16 before the name, 250 for the name and 23 after
    // it. It fits in 255 only if the name is cut.
    EXPECT_LE(title.size(), 255u);
    // A cut between the two bytes of an é would make the title invalid UTF-8.
    EXPECT_TRUE(g_utf8_validate(title.c_str(), -1, nullptr)) << title;
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // title begins.
    EXPECT_EQ(title.rfind("The document \u201C\u00e9", 0), 0u) << title;
    // The ellipsis stands inside the name with a whole é on either side, so the middle is dropped
    // and both ends stay readable.
    EXPECT_NE(title.find("\u00e9\u2026\u00e9"), std::string::npos) << title;
    EXPECT_NE(title.find("\u00e9.qws\u201D could not be saved."), std::string::npos) << title;
}

TEST_F(Saving, AFileOpenInAnotherWindowIsNotReplaced)
{
    // Two windows on one file would each overwrite the other's work: the replace is refused
    // with the file named, and both windows and files stay as they were.
    const std::string path = Make("Other.qws", "the other window's document");
    // The test owns this window and deletes it further down, to show that the refusal ends with
    // it.
    auto* other = registrytest::RegisteredWindow::Worksheet("Other.qws");
    other->file = path;
    window->SetWindowHasUnsavedChanges(1);
    ScriptPutFile(path);
    ScriptStandardAlert(1);
    EXPECT_EQ(window->RunTheSaveAsSheet('BQWS'), kNavAnswerCancel);
    EXPECT_EQ(Read(path), "the other window's document");
    // The refusal comes before the writer is called, not as a failure of the write.
    EXPECT_EQ(window->writes, 0);
    EXPECT_FALSE(window->hasFile);
    EXPECT_STREQ(window->GetPointerToWindowTitle(), "Data");
    EXPECT_EQ(window->AreThereAnyUnsavedChanges(), 1);
    // The name and the reason must be found in the same alert; two alerts with one each would not
    // do.
    bool named = false;
    for (const ModalTranscriptEntry& entry : ModalTranscript())
        named = named || (entry.title.find("\u201COther.qws\u201D") != std::string::npos &&
                          entry.message.find("open in another window") != std::string::npos);
    EXPECT_TRUE(named);
    // The scripting save is refused alike.
    FSRef folder;
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(root_.c_str()), &folder, nullptr), noErr);
    char name[] = "Other.qws";
    FSSpec made = {};
    ScriptStandardAlert(1);
    // This method returns 0 for success and something else for failure, the reverse of
    // SaveToTheAssociatedFile, which returns 0 when it fails.
    EXPECT_NE(window->SaveFileAsToCurrentAppleScriptDirectory(name, &made, &folder), 0);
    EXPECT_EQ(Read(path), "the other window's document");
    // A window's own file is no other window's: it may replace it.
    FSSpec spec;
    ASSERT_EQ(FSPathMakeFSSpec(path.c_str(), &spec), noErr);
    // The second argument is the window that asks, and its own hold on the file is not counted.
    // The same file gives 0 for its owner and 1 for the window under test.
    EXPECT_EQ(WindowServiceFileIsOpenInAnotherWindow(&spec, other), 0);
    EXPECT_EQ(WindowServiceFileIsOpenInAnotherWindow(&spec, window), 1);
    // Once the other window has gone the name is free.
    delete other;
    ScriptPutFile(path);
    EXPECT_EQ(window->RunTheSaveAsSheet('BQWS'), kNavAnswerSave);
    EXPECT_EQ(Read(path), "new document");
    // No answer may be left over: each refusal above must have used up its alert, and the last
    // save must have needed none.
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
}

TEST_F(Saving, AWindowWithoutAFileIsRetitledBackToItsOwnName)
{
    window->failHalfWay = true;
    window->SetWindowHasUnsavedChanges(1);
    ScriptPutFile(PathOf("New.qws"));
    ScriptStandardAlert(1);
    EXPECT_EQ(window->RunTheSaveAsSheet('BQWS'), kNavAnswerCancel);
    EXPECT_FALSE(window->hasFile);
    EXPECT_STREQ(window->GetPointerToWindowTitle(), "Data");
    // The chosen name did not exist before, so a failed write must leave nothing under it, not
    // even the half that was written.
    EXPECT_FALSE(Exists(PathOf("New.qws")));
}

TEST_F(Saving, ClosingWithUnsavedChangesFollowsTheAnswer)
{
    // Don't Save closes; Cancel keeps; Save without a file goes through Save As.
    ScriptAskSaveChanges(kScriptedDontSave);
    // A result of 1 lets the window close and 0 keeps it open, so Don't Save and a completed save
    // give the same answer.
    EXPECT_EQ(window->AskToSaveChangesBeforeClosing('BQWS'), 1);
    ScriptAskSaveChanges(kScriptedCancel);
    EXPECT_EQ(window->AskToSaveChangesBeforeClosing('BQWS'), 0);
    EXPECT_EQ(window->writes, 0);

    // Two answers are needed, one for the question and one for the Save As sheet that Save leads
    // to while the window has no file.
    ScriptAskSaveChanges(kScriptedSave);
    ScriptPutFile(PathOf("Data.qws"));
    EXPECT_EQ(window->AskToSaveChangesBeforeClosing('BQWS'), 1);
    EXPECT_EQ(Read(PathOf("Data.qws")), "new document");

    // With its file now, Save writes it in place; a failed write keeps the window.
    window->content = "second version";
    // No answer is scripted for a Save As sheet: the save above gave the window its file, so Save
    // must write there without asking for a name.
    ScriptAskSaveChanges(kScriptedSave);
    EXPECT_EQ(window->AskToSaveChangesBeforeClosing('BQWS'), 1);
    EXPECT_EQ(Read(PathOf("Data.qws")), "second version");
    window->failHalfWay = true;
    window->SetWindowHasUnsavedChanges(1);
    ScriptAskSaveChanges(kScriptedSave);
    ScriptStandardAlert(1);
    EXPECT_EQ(window->AskToSaveChangesBeforeClosing('BQWS'), 0);
    EXPECT_EQ(Read(PathOf("Data.qws")), "second version");
    EXPECT_EQ(window->AreThereAnyUnsavedChanges(), 1);
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
}

TEST_F(Saving, TheScriptingSaveReplacesNothingBeforeItHasWritten)
{
    const std::string path = Make("Script.qws", "kept");
    FSRef folder;
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(root_.c_str()), &folder, nullptr), noErr);
    window->failHalfWay = true;
    ScriptStandardAlert(1);
    char name[] = "Script.qws";
    FSSpec made = {};
    // The same call is made twice on the same file, first failing and then succeeding, so "kept"
    // below shows that the old content goes only after a complete write.
    EXPECT_NE(window->SaveFileAsToCurrentAppleScriptDirectory(name, &made, &folder), 0);
    EXPECT_EQ(Read(path), "kept");
    window->failHalfWay = false;
    EXPECT_EQ(window->SaveFileAsToCurrentAppleScriptDirectory(name, &made, &folder), 0);
    EXPECT_EQ(Read(path), "new document");
    // On success the caller's spec is filled in with the file that was written.
    EXPECT_STREQ(made.path, path.c_str());
}

// A save the system refuses says why beside what it says of the old file, for Save As and
// for Save, and leaves the old file byte for byte with no temporary file beside it.
TEST_F(Saving, ARefusedSaveSaysWhyTheSystemRefusedIt)
{
    // This folder and its file are made ahead of the loop, because the loop creates old files only
    // directly in the root folder.
    ASSERT_EQ(mkdir(PathOf("Locked").c_str(), 0755), 0);
    Make("Locked/Data.qws", "the old document");
    // Making the folder and removing it again leaves a path whose parent is missing, as when a
    // folder vanishes after it was chosen.
    ASSERT_EQ(mkdir(PathOf("Gone").c_str(), 0755), 0);
    ASSERT_EQ(rmdir(PathOf("Gone").c_str()), 0);
    // 252 letters and ".qws" make 256 bytes, one more than the 255 that common file systems allow
    // for a name.
    const std::string tooLong = std::string(252, 'n') + ".qws";
    // kNone means that the path itself is the obstacle: nothing is done to the disk, and there is
    // no old file to compare afterwards.
    enum Refusal { kNone, kDiskFull, kFileImmutable, kFolderImmutable };
    struct Case {
        const char* what;
        std::string path;
        Refusal refusal;
        bool saveAs;
        const char* reason;
    } cases[] = {
        {"a full disk, Save As", PathOf("Full.qws"), kDiskFull, true, "The disk is full."},
        {"a full disk, Save", PathOf("Full.qws"), kDiskFull, false, "The disk is full."},
        {"an immutable file", PathOf("Fixed.qws"), kFileImmutable, true, "You do not have permission to write there."},
        {"an immutable file, Save", PathOf("Fixed.qws"), kFileImmutable, false,
         "You do not have permission to write there."},
        {"an immutable folder", PathOf("Locked/Data.qws"), kFolderImmutable, true,
         "You do not have permission to write there."},
        {"a folder gone since the sheet", PathOf("Gone/Data.qws"), kNone, true, "The folder is no longer there."},
        {"a name too long for the disk", PathOf(tooLong), kNone, true,
         "The name is too long for the disk, or not allowed there."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string folder = c.path.substr(0, c.path.find_last_of('/'));
        const std::string leaf = c.path.substr(c.path.find_last_of('/') + 1);
        const bool hadOld = c.refusal != kNone;
        // The old content is written afresh for each case, since Save As and Save use the same
        // file, and before anything is made immutable.
        if (hadOld && c.refusal != kFolderImmutable) Make(leaf, "the old document");
        // Lives for one turn of the loop, so the file or folder is released before the next case
        // writes to it again.
        std::unique_ptr<ImmutableWhileHeld> fixed;
        if (c.refusal == kFileImmutable || c.refusal == kFolderImmutable) {
            fixed = ImmutableForTheCase(c.refusal == kFileImmutable ? c.path : folder);
            // A null result means that the file or folder could not be made immutable here; the
            // case is then passed over, as the save would not be refused.
            if (!fixed) continue;
        }
        window->diskFills = c.refusal == kDiskFull;
        // The transcript grows over all the cases, so the search below starts here and cannot take
        // an earlier case's alert for this one's.
        const size_t shown = ModalTranscript().size();
        if (c.saveAs) {
            ScriptPutFile(c.path);
            ScriptStandardAlert(1);
            EXPECT_EQ(window->RunTheSaveAsSheet('BQWS'), kNavAnswerCancel);
        } else {
            // For a plain Save the file is given to the window directly, and taken away afterwards
            // so that the next case starts without one.
            ASSERT_EQ(FSPathMakeFSSpec(c.path.c_str(), &window->file), noErr);
            window->hasFile = true;
            ScriptStandardAlert(1);
            EXPECT_EQ(window->SaveToTheAssociatedFile(), 0);
            window->hasFile = false;
        }
        const ModalTranscriptEntry* alert = nullptr;
        for (size_t i = shown; i < ModalTranscript().size(); ++i)
            if (ModalTranscript()[i].kind == kModalStandardAlert &&
                ModalTranscript()[i].title.find("could not be saved") != std::string::npos)
                alert = &ModalTranscript()[i];
        ASSERT_NE(alert, nullptr);
        // Save As speaks of any file of that name because there may have been none; Save knows its
        // file. A full disk under Save gives "The file was left as it was. The disk is full."
        const std::string kept = c.saveAs ? "Any file of that name was left as it was." : "The file was left as it was.";
        EXPECT_EQ(alert->message, kept + " " + c.reason);
        if (hadOld) EXPECT_EQ(Read(c.path), "the old document");
        EXPECT_TRUE(SaveDebrisBeside(folder, leaf).empty());
        window->diskFills = false;
    }
}
