// Save, Save As and Export of the worksheet window with scripted choosers: the file and
// its window state read back as saved, Save overwriting, the empty-sheet refusal, and
// failed writes that keep the old file, the title and the unsaved mark.
#include "worksheet/testing/WorksheetWindowTest.h"
#include "worksheet/testing/WorksheetWindows.h"

#include "app/commands/Commands.h"
#include "app/documents/Documents.h"
#include "foundation/collections/PointerList.h"
#include "foundation/records/ComRecordBetweenWindowAndData.h"
#include "foundation/text/CoreText.h"
#include "model/worksheet/DataSheet.h"
#include "platform/core/Memory.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <filesystem>

namespace {

// While it lives, the file system refuses writes past `bytes` of a file (a size limit).
class FileSizeLimit {
public:
    // The limit holds for the whole process and for any file it writes, so an instance belongs in
    // a small block around the one call that has to fail.
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process. Ignored, it turns a write past the limit into an
        // ordinary error that the writer can report, so this has to come before the limit is set.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &saved);
        rlimit small = saved;
        // Only the soft limit is lowered. The hard limit stays as it was, because an unprivileged
        // process could not raise it again in the destructor.
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the signal's default action does; the other way round, a
        // write in between could still end the process.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit saved{};
};

// Runs the window's real save commands against files in the test's folder. Answers are queued
// before a command runs, and the transcript then tells which dialogs it showed.
class TableSavingTest : public WorksheetWindowTest {
protected:
    void TearDown() override
    {
        // A test that stopped at a failed ASSERT still has its window here. Windows made by
        // opening a file are not held in this pointer, so they need the separate call below.
        delete window;
        window = nullptr;
        DeleteWorksheetWindows();
        ClearModalScripts();
        WorksheetWindowTest::TearDown();
    }
    // A shown window over a sheet of four number variables and three objects.
    OpenTableWindow* OpenFourByThree()
    {
        // Variables come first, then objects. Cell (i, j) starts as 10 * i + j, so row 1, column 2
        // holds 12 and the last cell holds 23.
        BXVirtualDataBase* view = MakeSheet(4, 3);
        char name[] = "Untitled";
        int status = 0;
        // Status 0 asks for a visible, registered window, and the constructor overwrites it with 1
        // on success. The view belongs to the window from then on.
        window = new OpenTableWindow(name, view, &status);
        EXPECT_EQ(status, 1) << TakeLog();
        return window;
    }
    // Runs Save As into `path` with the chooser scripted.
    void SaveAs(const std::string& path)
    {
        // The answer has to be queued first, because the chooser is asked for inside the call.
        ScriptPutFile(path);
        window->DoWindowSaveAs();
    }
    // File > Open of a saved file, as the application opens it.
    static OSErr OpenTheFile(const std::string& path)
    {
        FSSpec spec = {};
        FInfo info = {};
        // The open routine is reached only with both the spec and the file information filled in;
        // a failure of either is reported as file not found.
        if (FSPathMakeFSSpec(path.c_str(), &spec) != noErr || FSpGetFInfo(&spec, &info) != noErr) return fnfErr;
        return DoOpenBXFile(&spec, &info);
    }
    static bool Shown(const char* text)
    {
        // Looks through all that was shown since the last ClearModalScripts, so a test that needs
        // the dialogs of one command clears the transcript before it.
        for (const ModalTranscriptEntry& entry : ModalTranscript())
            if (entry.title.find(text) != std::string::npos || entry.message.find(text) != std::string::npos)
                return true;
        return false;
    }
    // The window state stored in a worksheet file, read by the model's reader.
    static bool ReadStoredState(const std::string& path, ComRecordBetweenWindowAndData* record)
    {
        FSSpec spec = {};
        if (FSPathMakeFSSpec(path.c_str(), &spec) != noErr) return false;
        std::string leaf = std::filesystem::path(path).filename().string();
        int ok = 0;
        // A separate sheet reads the file without a window, so the result comes from the bytes on
        // disk and not from what the saving window still holds.
        BXDataSheet sheet(leaf.c_str(), &ok);
        // The record is set to its empty state before the reader fills it. After a successful read
        // the caller owns its contents and has to dispose of them.
        InitComRecord(record);
        return ok && sheet.BuildFileObject(leaf.data(), &spec) && sheet.Read(record);
    }
    std::string FolderEntries() const
    {
        // Directory order is not defined, so the tests search this string for a part of a name and
        // do not compare it whole.
        std::string names;
        for (const auto& entry : std::filesystem::directory_iterator(PathOf("")))
            names += entry.path().filename().string() + " ";
        return names;
    }

    // Owned by the fixture. A test that deletes the window itself must set this to null, or
    // TearDown deletes it a second time.
    OpenTableWindow* window = nullptr;
};

TEST_F(TableSavingTest, SaveAsWritesAWorksheetThatOpensAsItWasSaved)
{
    OpenFourByThree();
    // The window state a file restores, set as an opened file would set it.
    ComRecordBetweenWindowAndData state;
    InitComRecord(&state);
    const char16_t note[] = u"Core 7";
    // The size leaves out the two bytes of the terminating zero: six characters give a handle of
    // 12 bytes.
    state.infoText = NewHandle(sizeof note - 2);
    std::memcpy(*state.infoText, note, sizeof note - 2);
    state.colorIndex = 5;
    state.markerNumber = 7;
    state.markerSize = 3;
    state.fontSizeChoice = 1;
    // The order is top, bottom, left, right: rows 1 to 2 and columns 1 to 3.
    const int32_t selection[4] = {1, 2, 1, 3};
    std::memcpy(state.cellSelection, selection, sizeof selection);
    window->InsertComRecordBetweenWindowAndDataInWindow(&state);
    // The window has taken over the note's handle and cleared it in the record, so this frees only
    // what was left behind and the window's note survives.
    DisposeComRecordContents(&state);
    window->columnWidths[1] = 140;
    window->SetWindowHasUnsavedChanges(1);

    const std::string path = PathOf("Data.qws");
    SaveAs(path);
    ASSERT_TRUE(Exists(path)) << TakeLog();
    EXPECT_FALSE(window->AreThereAnyUnsavedChanges());
    EXPECT_STREQ(window->GetPointerToWindowTitle(), "Data.qws");
    FSSpec own = {};
    ASSERT_TRUE(window->FillInYourAssociatedFile(&own));
    EXPECT_EQ(std::string(own.path), path);
    FInfo info = {};
    ASSERT_EQ(FSpGetFInfo(&own, &info), noErr);
    EXPECT_EQ(info.fdType, OSType('BQWS'));
    EXPECT_EQ(info.fdCreator, GetAppCreator());
    // A name with ".saving-" would be a leftover of the writing step; none may remain after a
    // save, whether it worked or failed.
    EXPECT_EQ(FolderEntries().find(".saving-"), std::string::npos) << FolderEntries();

    ComRecordBetweenWindowAndData stored;
    ASSERT_TRUE(ReadStoredState(path, &stored));
    EXPECT_EQ(stored.colorIndex, 5);
    EXPECT_EQ(stored.markerNumber, 7);
    EXPECT_EQ(stored.markerSize, 3);
    EXPECT_EQ(stored.fontSizeChoice, 1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(stored.cellSelection[k], selection[k]) << k;
    ASSERT_NE(stored.infoText, nullptr);
    ASSERT_EQ(GetHandleSize(stored.infoText), long(sizeof note - 2));
    EXPECT_EQ(std::memcmp(*stored.infoText, note, sizeof note - 2), 0);
    DisposeComRecordContents(&stored);

    // File > Open gives back the cells, widths and state.
    delete window;
    // With the saving window gone, the list of worksheet windows can hold just the one that the
    // open makes, which the size check below relies on.
    window = nullptr;
    ASSERT_EQ(OpenTheFile(path), noErr) << TakeLog();
    std::vector<BXTableWindow*> opened = WorksheetWindows();
    ASSERT_EQ(opened.size(), 1u);
    BXTableWindow* again = opened[0];
    BXVirtualDataBase* view = again->GetVirtualDataBase();
    ASSERT_EQ(view->GetTheNumberOfVariables(), 4);
    ASSERT_EQ(view->GetTheNumberOfObjects(), 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(view->GetValue(i, j), 10.0 * i + j) << i << "," << j;
    unsigned char rowHeight, nameRow, control32, control, placard;
    unsigned short* widths = nullptr;
    unsigned short nameWidth;
    long a, b, c, d;
    // The widths come back as a pointer to the window's own array, so nothing is freed here. Index
    // 1 is the second column, the one set to 140 before saving.
    again->GetCellDimensions(&rowHeight, &widths, &nameRow, &control32, &nameWidth, &control, &placard, &a, &b, &c, &d);
    ASSERT_NE(widths, nullptr);
    EXPECT_EQ(widths[1], 140);
    EXPECT_EQ(again->GetWorksheetVariation(), 1);
    EXPECT_EQ(again->GetWindowMarkerNum(), 7);
    ASSERT_NE(again->GetNoteBookHandle(), nullptr);
    EXPECT_EQ(GetHandleSize(again->GetNoteBookHandle()), long(sizeof note - 2));
}

// No chooser is scripted for the second write: the sheet already has its file, so Save goes
// straight to it.
TEST_F(TableSavingTest, SaveOverwritesTheFileOfTheSheet)
{
    OpenFourByThree();
    const std::string path = PathOf("Data.qws");
    SaveAs(path);
    ASSERT_TRUE(Exists(path));
    const std::string first = Read(path);

    // The cell held 12 before, so the file's bytes have to change with a real save.
    window->GetVirtualDataBase()->SetValue(1, 2, 99.5);
    window->SetWindowHasUnsavedChanges(1);
    window->DoWindowSave();
    EXPECT_TRUE(ModalTranscript().empty() || !Shown("write access"));
    EXPECT_FALSE(window->AreThereAnyUnsavedChanges());
    EXPECT_NE(Read(path), first);
    EXPECT_EQ(FolderEntries().find(".saving-"), std::string::npos) << FolderEntries();

    // The same sheet saved fresh under another name holds the same bytes but its name.
    const std::string other = PathOf("Other.qws");
    SaveAs(other);
    const std::string saved = Read(path), fresh = Read(other);
    // Sizes alone are compared because the bytes differ in the name. They match although
    // "Other.qws" is one character longer than "Data.qws", so the length of the name does not
    // change the size of the file.
    EXPECT_EQ(saved.size(), fresh.size());
    delete window;
    window = nullptr;
    // Reading the first file again shows that 99.5 reached the disk through Save, since the later
    // Save As went to the other file.
    ASSERT_EQ(OpenTheFile(path), noErr) << TakeLog();
    ASSERT_EQ(WorksheetWindows().size(), 1u);
    EXPECT_EQ(WorksheetWindows()[0]->GetVirtualDataBase()->GetValue(1, 2), 99.5);
}

TEST_F(TableSavingTest, AnEmptyWorksheetIsNeverWritten)
{
    // Two variables but no objects: a sheet with columns and no rows counts as empty.
    BXVirtualDataBase* view = MakeSheet(2, 0);
    char name[] = "Empty";
    int status = 0;
    window = new OpenTableWindow(name, view, &status);
    ASSERT_EQ(status, 1);
    ScriptStandardAlert(1);
    window->DoWindowSaveAs();
    EXPECT_TRUE(Shown("You cannot save an empty worksheet !"));
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    // The refusal has to come before the chooser, so the user is never asked for a name that would
    // not be used.
    for (const ModalTranscriptEntry& entry : ModalTranscript()) EXPECT_NE(entry.kind, kModalPutFile);
    // Export of an empty sheet does nothing at all.
    ClearModalScripts();
    window->DoWindowExport();
    EXPECT_TRUE(ModalTranscript().empty());
    EXPECT_EQ(FolderEntries().find(".qws"), std::string::npos) << FolderEntries();
}

TEST_F(TableSavingTest, AFailedSaveKeepsTheOldFileAndTheUnsavedMark)
{
    OpenFourByThree();
    const std::string path = PathOf("Data.qws");
    SaveAs(path);
    ASSERT_TRUE(Exists(path));
    const std::string before = Read(path);
    window->GetVirtualDataBase()->SetValue(0, 0, -1.0);
    window->SetWindowHasUnsavedChanges(1);

    // The first Save As left its chooser in the transcript; clearing it leaves only what the
    // failing Save shows.
    ClearModalScripts();
    ScriptStandardAlert(1);   // the write-access alert
    ScriptPutFileCancel();    // then the Save As sheet
    {
        // The saved sheet is larger than 200 bytes, so the write starts and then fails. The block
        // ends before the checks, which run under the normal limit.
        const FileSizeLimit limit(200);   // the file system refuses the write half-way
        window->DoWindowSave();
    }

    EXPECT_EQ(PendingScriptedAnswers(), 0u) << "the alert and the Save As sheet were both shown";
    EXPECT_TRUE(Shown("unable to obtain write access"));
    // The comparison is byte for byte: a writer that emptied or partly overwrote the file before
    // failing would be caught here.
    EXPECT_EQ(Read(path), before);
    EXPECT_TRUE(window->AreThereAnyUnsavedChanges());
    EXPECT_STREQ(window->GetPointerToWindowTitle(), "Data.qws");
    EXPECT_EQ(FolderEntries().find(".saving-"), std::string::npos) << FolderEntries();
}

TEST_F(TableSavingTest, AFailedSaveAsLeavesNoFileAndKeepsTitleAndFile)
{
    struct Case {
        const char* what;
        bool writeRefused;
    } cases[] = {{"the file system refuses the write half-way", true},
                 {"the target folder was replaced by a file", false}};
    // Each pass builds its own window and deletes it at the end, so the title and the associated
    // file always start out unset.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenFourByThree();
        window->SetWindowHasUnsavedChanges(1);
        std::string target = PathOf("Data.qws");
        if (!c.writeRefused) {
            std::filesystem::create_directory(PathOf("folder"));
            target = PathOf("folder/Data.qws");
            // The empty folder is swapped for a plain file of the same name, so "folder/Data.qws"
            // is a path whose parent is not a directory and nothing can be created there.
            std::filesystem::remove(PathOf("folder"));
            Make("folder", "not a folder");
        }
        ClearModalScripts();
        ScriptPutFile(target);
        AllowHeadlessAnswers();   // the not-saved alert
        {
            // RLIM_INFINITY asks for no limit, so the same block serves the case in which the path
            // itself is the obstacle.
            const FileSizeLimit limit(c.writeRefused ? 200 : RLIM_INFINITY);
            window->DoWindowSaveAs();
        }
        EXPECT_FALSE(Exists(target));
        EXPECT_EQ(FolderEntries().find(".saving-"), std::string::npos) << FolderEntries();
        EXPECT_EQ(FolderEntries().find(".qws"), std::string::npos) << FolderEntries();
        EXPECT_STREQ(window->GetPointerToWindowTitle(), "Untitled");
        FSSpec own = {};
        // The spec is asked for only if the window claims to have a file. Either answer being no
        // is enough: a failed Save As must not tie the sheet to the target.
        EXPECT_FALSE(window->HaveYouGotAnAssociatedFile() && window->FillInYourAssociatedFile(&own)) << own.path;
        EXPECT_TRUE(window->AreThereAnyUnsavedChanges());
        if (c.writeRefused) EXPECT_TRUE(Shown("could not be saved"));
        delete window;
        window = nullptr;
        // In the first case no such entry exists, and remove then just returns false. In the
        // second it clears away the plain file.
        std::filesystem::remove(PathOf("folder"));
    }
}

TEST_F(TableSavingTest, TheFileCommandsReachTheWriters)
{
    OpenFourByThree();
    // The command below names no window, so the sheet is brought to the front first.
    SelectWindow(window->GetWindowPtr());
    const std::string path = PathOf("Menu.qws");
    ScriptPutFile(path);
    window->SetWindowHasUnsavedChanges(1);
    // The command goes in by its code, as from the menu, so this covers the way to the writer and
    // not only the window's own method.
    ASSERT_TRUE(DoHandleKBCommandNew('SaAs'));
    EXPECT_TRUE(Exists(path)) << TakeLog();
    EXPECT_FALSE(window->AreThereAnyUnsavedChanges());
}

} // namespace
