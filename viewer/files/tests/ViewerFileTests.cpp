// Saving and opening viewer files: byte-exact round trips through the viewer, the save
// failures made through the data (a source file or the target folder gone), the target's
// permissions and links, and opening with sources found, reused or missing.
#include "viewer/files/tests/ViewerFileFixture.h"

#include "viewer/files/ViewerFileRecords.h"
#include "viewer/files/testing/ViewerFileGenerator.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/collections/TypedLists.h"
#include "app/dialogs/ProgressAndPanes.h"
#include "palettes/variables/NewVariableSelPallette.h"
#include "platform/controls/Controls.h"
#include "platform/windows/Windows.h"
#include "platform/core/Memory.h"
#include "platform/core/Time.h"
#include "viewer/core/ViewerPage.h"
#include "viewer/pageobjects/BXOtherPlotObjects.h"
#include "tests/support/RefusingDisks.h"
#include "tests/support/SourceFolder.h"
#include "viewer/records/ChartTypeTable.h"
#include "viewer/testing/HeadlessViewerCalls.h"

#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <cctype>
#include <cstdlib>

namespace {

// Lists a folder without its two dot entries. The names are sorted because readdir promises no
// order and callers compare whole lists. A folder that cannot be opened gives an empty list, the
// same answer as an empty folder.
std::vector<std::string> FolderEntries(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* d = opendir(folder.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Where two files part, with what each holds there, for a readable failure.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    // Stops at the first unequal byte or at the end of the shorter text. A text that merely begins
    // the other therefore counts as different: "abc" against "abcd" parts at offset 3.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size() && i == b.size()) return "same";
    // Shows up to 40 bytes on either side of the parting, with a dot for what can't be printed. At
    // offset 100 it shows bytes 60 to 139, at offset 10 it starts at 0, because the unsigned
    // subtraction would otherwise wrap round. The end is held to each text's own length, as one
    // may be shorter.
    auto show = [i](const std::string& s) {
        std::string out;
        for (size_t k = i >= 40 ? i - 40 : 0; k < std::min(s.size(), i + 40); ++k)
            out += std::isprint(static_cast<unsigned char>(s[k])) ? s[k] : '.';
        return out;
    };
    return "offset " + std::to_string(i) + "\n  " + show(a) + "\n  " + show(b);
}

TEST_F(ViewerFileTest, SaveOpenAndSaveAgainGiveTheSameBytes)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    // Two pages: the first with two charts in a group and a rectangle, the second with a
    // text line; a colour theme and a pending magnification.
    ASSERT_GE(AddChart(viewer), 1);
    // The viewer comes with a chart of its own at index 0, so the chart just added gives the
    // second index the group needs.
    ASSERT_TRUE(JoinCharts(viewer, {0, 1}));
    AddRectangle(viewer, {10, 20, 110, 220});
    ASSERT_EQ(AddPage(viewer), 1);
    AddRectangle(viewer, {30, 40, 90, 140});
    // Theme 0 exists only where the application has themes. Without any, the viewer is saved with
    // the theme it already has.
    if (app->GetTheNumberOfColorThemes() > 0) viewer->window.colourTheme = 0;
    // The magnification and the scroll are set as stored requests, without magnifying the window,
    // so the test sees whether the file carries these values themselves.
    viewer->requests.pendingMagnification = 3;
    viewer->requests.savedScroll[0] = -40;
    viewer->requests.savedScroll[1] = -8;
    // Adding the page made it the active one. Going back to the first page makes the group count
    // below, read from the page the file opens at, that of the page with the joined charts.
    viewer->SetActivePage(0, 0);

    const std::string first = PathOf("First.qvi");
    ASSERT_EQ(SaveAs(viewer, first), 0) << ReadLog();
    // Counted before the file is opened, so that an unchanged count afterwards shows that no
    // second worksheet window was made.
    const long sheets = CountWorksheetWindows();
    BXGraphicsViewerWindow* reopened = Open(first);
    ASSERT_NE(reopened, nullptr) << ReadLog();
    EXPECT_EQ(CountWorksheetWindows(), sheets) << "the open worksheet is reused";
    EXPECT_EQ(reopened->GetNumberOfPages(), 2);
    EXPECT_EQ(reopened->GetActivePage(), 0);
    EXPECT_EQ(reopened->HowmanyViewerLiveChartsInSwapSpace(), 2);
    ASSERT_NE(reopened->pages.groups, nullptr);
    EXPECT_EQ(reopened->pages.groups->Howmany(), 1);
    EXPECT_EQ(reopened->requests.pendingMagnification, 3);
    EXPECT_TRUE(reopened->HaveYouGotAnAssociatedFile());
    // The mark is expected to be set straight after opening, with no edit made, so here it does
    // not tell that the user changed something.
    EXPECT_TRUE(reopened->AreThereAnyUnsavedChanges());

    const std::string second = PathOf("Second.qvi");
    ASSERT_EQ(SaveAs(reopened, second), 0) << ReadLog();
    // Comparing with "same" makes a failure print the offset and its surroundings instead of two
    // whole files.
    EXPECT_EQ(FirstDifference(Read(first), Read(second)), "same");
}

TEST_F(ViewerFileTest, TheSavedLayoutHoldsItsCountsAndMarks)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    const std::string path = PathOf("One.qvi");
    ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
    const std::string bytes = Read(path);
    // Offset 0 is required, not just presence: the header block opens the file. The doubled
    // backslash is one in the file, where closing tags are written with a backslash.
    EXPECT_EQ(bytes.find("<FileFormat>BX_BX_MAC_0008<\\FileFormat>"), 0u);
    // A single chart without a chart list: one source block, one chart anchor record.
    struct Case {
        const char* label;
        std::string needle;
    } cases[] = {
        {"Num Pages", "<Num Pages>"},
        {"Num Live", "<Num Live>"},
        {"one source block", "<Virtual_DB>"},
        {"the chart anchor", "<ObjectType>"},
        {"no theme", "<CT>"},
    };
    for (const Case& c : cases) EXPECT_NE(bytes.find(c.needle), std::string::npos) << c.label;
    // The search starts one character past the first block, so finding nothing means there is no
    // second one. That there is a first one is what the loop above establishes.
    EXPECT_EQ(bytes.find("<Virtual_DB>", bytes.find("<Virtual_DB>") + 1), std::string::npos);
    EXPECT_EQ(ReadBlockInt(path, "Num Pages"), 1);
    EXPECT_EQ(ReadBlockInt(path, "Num Live"), 1);
    // Nothing was added to the page, yet the count is 1, because a chart's anchor counts among the
    // page's objects. A chart and a rectangle would give 2.
    EXPECT_EQ(ReadBlockInt(path, "Total Num Other"), 1);
    EXPECT_EQ(ReadBlockByte(path, "ObjectType"), 100);
    EXPECT_EQ(ReadBlockByte(path, "CT"), 0);
    EXPECT_EQ(ReadBlockByte(path, "LiveEmbedder"), 0);
}

TEST_F(ViewerFileTest, AFailedSaveKeepsTheOldFileTheMarkAndLeavesNoTemporaryFile)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    const std::string path = PathOf("Kept.qvi");
    ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
    // Narrowed after the first save so that the check at the end can tell whether the failed save
    // touched the file's permissions.
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    const std::string before = Read(path);
    // Taken while the source file is still in the folder, which is why its name is removed from
    // both lists before they are compared.
    const auto entries = FolderEntries(root_);

    // A source file removed after the viewer was made: code 2 and its message.
    ASSERT_EQ(unlink(PathOf("Rocks.qws").c_str()), 0);
    // Set by hand, since the save before may have cleared it. The failed save must leave it set,
    // or the user could close the window and lose the work.
    viewer->SetWindowHasUnsavedChanges(1);
    AllowHeadlessAnswers();
    viewer->DoWindowSave();
    EXPECT_EQ(viewer->GetDebugCaptureViewerSaveValue(), 2);
    EXPECT_TRUE(TranscriptHas("Unable to connect to data source files. (files have been renamed or deleted)"));
    EXPECT_TRUE(viewer->AreThereAnyUnsavedChanges());
    EXPECT_EQ(Read(path), before);
    // Whatever the save put beside the target and did not take away again would show up here as an
    // extra name.
    auto after = FolderEntries(root_);
    after.erase(std::remove(after.begin(), after.end(), std::string("Rocks.qws")), after.end());
    auto expected = entries;
    expected.erase(std::remove(expected.begin(), expected.end(), std::string("Rocks.qws")), expected.end());
    EXPECT_EQ(after, expected) << "no temporary file stays";
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A Save As that fails the same way writes nothing and keeps the viewer's file.
    FSSpec other = SpecOf(PathOf("Other.qvi"));
    // Here the failure comes back as the return value, while the save through the window left its
    // code in the captured save value.
    EXPECT_EQ(viewer->WriteNewFile(&other), -43);
    EXPECT_FALSE(Exists(PathOf("Other.qvi")));
    // Asks the viewer for its file after the failed Save As. Had it taken over the new name, the
    // next Save would go to a file that was never written.
    FSSpec kept{};
    ASSERT_TRUE(viewer->FillInYourAssociatedFile(&kept));
    EXPECT_STREQ(kept.path, path.c_str());
}

TEST_F(ViewerFileTest, ARewriteKeepsPermissionsAndWritesThroughALink)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    const std::string path = PathOf("Private.qvi");
    ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
    // Set on the file itself before the link is made, so the mode checked at the end is that of
    // the link's target.
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    const std::string link = PathOf("Link.qvi");
    ASSERT_EQ(symlink(path.c_str(), link.c_str()), 0);
    // The viewer is given the link's path, not the file's, so the rewrite has to find the target
    // by itself.
    FSSpec spec = SpecOf(link);
    EXPECT_EQ(viewer->WriteExistingFile(&spec), 0) << ReadLog();
    struct stat info {};
    // lstat looks at the link and does not follow it. A save that moved a finished temporary file
    // onto the link's own path would leave an ordinary file there, and the target would keep its
    // old contents.
    ASSERT_EQ(lstat(link.c_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    // stat on the real path checks the target: it must still have mode 0600 after its contents
    // were written again.
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(Read(link), Read(path));
}

TEST_F(ViewerFileTest, ATargetFolderRemovedRecommendsSaveAs)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(mkdir(PathOf("gone").c_str(), 0700), 0);
    const std::string path = PathOf("gone/Lost.qvi");
    ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
    // The file has to go first, because rmdir removes empty folders only.
    ASSERT_EQ(unlink(path.c_str()), 0);
    ASSERT_EQ(rmdir(PathOf("gone").c_str()), 0);
    AllowHeadlessAnswers();
    // The failed save goes on to offer a Save As sheet. Its answer is prepared beforehand as a
    // cancel, so the work stays unsaved and the mark can be checked at the end.
    ScriptPutFileCancel();
    viewer->SetWindowHasUnsavedChanges(1);
    viewer->DoWindowSave();
    // A code of its own: a missing target gives 100, where a missing source file gives 2, and the
    // alerts differ with it.
    EXPECT_EQ(viewer->GetDebugCaptureViewerSaveValue(), 100);
    EXPECT_TRUE(TranscriptHas("Unable to open viewer file. (The file may have been renamed or deleted)"));
    EXPECT_TRUE(TranscriptHas("We recommend you save a copy of your work to another file."));
    // The transcript is searched for the sheet itself, since the recommendation to save a copy
    // could be shown without a sheet following it.
    bool saveAsShown = false;
    for (const ModalTranscriptEntry& e : ModalTranscript()) saveAsShown |= e.kind == kModalPutFile;
    EXPECT_TRUE(saveAsShown);
    EXPECT_TRUE(viewer->AreThereAnyUnsavedChanges());
}

// A save the system refuses says why in its alert, for a rewrite and for Save As, and
// the old file stays byte for byte with no temporary file beside it.
TEST_F(ViewerFileTest, ARefusedSaveSaysWhyTheSystemRefusedIt)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(mkdir(PathOf("Locked").c_str(), 0755), 0);
    // Both files are written while everything can still be changed. The cases then rewrite them or
    // try to add a file next to the first one.
    const std::string inLocked = PathOf("Locked/Kept.qvi"), kept = PathOf("Kept.qvi");
    ASSERT_EQ(SaveAs(viewer, inLocked), 0) << ReadLog();
    ASSERT_EQ(SaveAs(viewer, kept), 0) << ReadLog();
    const std::string before = Read(kept);
    const std::string notWritten = "No viewer file was written !";
    const std::string permission = notWritten + " You do not have permission to write there.";
    // An empty immutable path means that nothing is locked for the case. rewrite chooses between
    // writing over an existing file and writing a new one, and title and explanation must both
    // appear in one and the same alert.
    const struct {
        const char* what;
        std::string path, immutable;
        bool rewrite;
        const char* title;
        std::string explanation;
    } cases[] = {
        {"an immutable file", kept, kept, true, "An unknown error occurred during the save operation.", permission},
        {"an immutable folder", inLocked, PathOf("Locked"), true,
         "Unable to open viewer file. (The file may have been renamed or deleted)", permission},
        {"an immutable folder, Save As", PathOf("Locked/New.qvi"), PathOf("Locked"), false,
         "An unknown error occurred during the save operation.", permission},
        {"a folder gone, Save As", PathOf("Gone/New.qvi"), "", false,
         "An unknown error occurred during the save operation.", notWritten + " The folder is no longer there."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Stays empty for the two targets that do not exist beforehand, which also turns off the
        // comparison of contents after the save.
        const std::string old = Exists(c.path) ? Read(c.path) : std::string();
        std::unique_ptr<ImmutableWhileHeld> fixed;
        if (!c.immutable.empty()) {
            fixed = ImmutableForTheCase(c.immutable);
            // Where no immutable state could be had, the case is passed over, because the save
            // would then succeed and the checks below would fail for no reason of the viewer's.
            if (!fixed) continue;
        }
        // The transcript is read from here on. Three of the cases expect the same explanation and
        // two of these the same title, so an alert left from an earlier case could otherwise pass
        // for this one's.
        const size_t shown = ModalTranscript().size();
        AllowHeadlessAnswers();
        FSSpec spec = SpecOf(c.path);
        if (c.rewrite)
            EXPECT_NE(viewer->WriteExistingFile(&spec), 0);
        else
            EXPECT_NE(viewer->WriteNewFile(&spec), 0);
        // Title and message are compared within one entry. Finding them in two different alerts
        // would not do.
        bool told = false;
        for (size_t i = shown; i < ModalTranscript().size(); ++i)
            told = told || (ModalTranscript()[i].title == c.title && ModalTranscript()[i].message == c.explanation);
        EXPECT_TRUE(told);
        // Let go once the alerts are read, before the files are looked at and before the next case
        // sets up a state of its own.
        fixed.reset();
        if (!old.empty()) EXPECT_EQ(Read(c.path), old);
        // Both folders are looked through, because a temporary file is written beside its target
        // and the targets lie in either of them.
        for (const std::string& folder : {root_, PathOf("Locked")})
            for (const std::string& name : FolderEntries(folder))
                EXPECT_EQ(name.find(".saving-"), std::string::npos) << name;
        // The locked folder must hold its first file and nothing else, so this also shows that the
        // refused New.qvi was not left behind in part.
        EXPECT_EQ(FolderEntries(PathOf("Locked")), std::vector<std::string>{"Kept.qvi"});
    }
    EXPECT_EQ(Read(kept), before);
}

// A Save As through the sheet that the system refuses is told once, with the reason the
// system gave: by the viewer when its writer was refused (no second alert reads the viewer's
// own code as a folder gone), by the save itself when the folder went before any writing.
// The viewer keeps its title, file and unsaved mark.
TEST_F(ViewerFileTest, ARefusedSaveAsThroughTheSheetIsToldOnceWithItsReason)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(mkdir(PathOf("Locked").c_str(), 0755), 0);
    const std::string kept = PathOf("Kept.qvi");
    AllowHeadlessAnswers();
    // Even the first save goes through the sheet, because the title and the associated file
    // checked in the cases are those that a Save As sets.
    ScriptPutFile(kept);
    viewer->DoWindowSaveAs();
    ASSERT_TRUE(Exists(kept)) << ReadLog();
    const std::string title = viewer->GetPointerToWindowTitle();
    EXPECT_EQ(title, "Kept.qvi");
    // alert is the title and the message joined by " / ", the form the loop below builds from the
    // transcript. The two texts differ because the first refusal meets the viewer's writer and the
    // second one comes before any writing.
    const struct {
        const char* what;
        std::string path, immutable, alert;
    } cases[] = {
        {"a folder that cannot be written", PathOf("Locked/New.qvi"), PathOf("Locked"),
         "An unknown error occurred during the save operation. / No viewer file was written ! You do not have "
         "permission to write there."},
        {"a folder gone", PathOf("Gone/New.qvi"), "",
         "The document \u201CNew.qvi\u201D could not be saved. / Any file of that name was left as it was. The "
         "folder is no longer there."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<ImmutableWhileHeld> fixed;
        if (!c.immutable.empty()) {
            fixed = ImmutableForTheCase(c.immutable);
            // Without the immutable folder the Save As would go through and change the viewer's
            // title and file, which the next case still relies on.
            if (!fixed) continue;
        }
        const size_t shown = ModalTranscript().size();
        AllowHeadlessAnswers();
        // Set again for each case, just before the Save As, so that finding it afterwards speaks
        // for this refusal.
        viewer->SetWindowHasUnsavedChanges(1);
        ScriptPutFile(c.path);
        viewer->DoWindowSaveAs();
        // Gathers the standard alerts of this case alone, leaving out the entry of the sheet
        // itself. Comparing the whole list with one expected text fails both when nothing was told
        // and when it was told twice.
        std::vector<std::string> alerts;
        for (size_t i = shown; i < ModalTranscript().size(); ++i)
            if (ModalTranscript()[i].kind == kModalStandardAlert)
                alerts.push_back(ModalTranscript()[i].title + " / " + ModalTranscript()[i].message);
        EXPECT_EQ(alerts, std::vector<std::string>{c.alert});
        EXPECT_EQ(viewer->GetPointerToWindowTitle(), title);
        FSSpec file{};
        ASSERT_TRUE(viewer->FillInYourAssociatedFile(&file));
        EXPECT_STREQ(file.path, kept.c_str());
        EXPECT_TRUE(viewer->AreThereAnyUnsavedChanges());
        // A refused Save As may not leave an empty or partial file under the name that was chosen.
        EXPECT_FALSE(Exists(c.path));
    }
}

TEST_F(ViewerFileTest, ASourceNeverSavedStopsTheSaveWithItsAlert)
{
    // A worksheet made in memory with no file behind it, which is the state the alert is about.
    auto* unsaved = new HeadlessWorksheet("Unsaved", {{"A", kBXSubNumbers, {"1", "2"}}});
    int status = 0;
    BXGraphicsViewerWindow* viewer = MakeHeadlessViewer({unsaved}, &status);
    ASSERT_EQ(status, 1);
    // Gives the viewer a file by hand, so that Save has a target and what stops it is the source.
    // The path must still not exist at the end.
    viewer->window.fileSpec = SpecOf(PathOf("Never.qvi"));
    viewer->window.associatedFile = 1;
    AllowHeadlessAnswers();
    viewer->DoWindowSave();
    EXPECT_TRUE(TranscriptHas("One or more of the data sources have never been saved!"));
    EXPECT_FALSE(Exists(PathOf("Never.qvi")));
    // The viewer goes first, because it was made over the worksheet, which this test also created
    // and has to delete.
    delete viewer;
    delete unsaved;
}

TEST_F(ViewerFileTest, GroupsOfEveryPageAndTheActivePageSurviveASave)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    // The new page becomes the active one, so the chart and the group that follow belong to the
    // second page and the first stays without a group.
    ASSERT_EQ(AddPage(viewer), 1);
    ASSERT_GE(AddChart(viewer), 1);
    ASSERT_TRUE(JoinCharts(viewer, {0, 1}));
    const std::string path = PathOf("Groups.qvi");
    ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
    // Saving has to write both pages, and must still leave the viewer on the page the user was
    // looking at.
    EXPECT_EQ(viewer->GetActivePage(), 1) << "the page active before the save";
    BXGraphicsViewerWindow* reopened = Open(path);
    ASSERT_NE(reopened, nullptr) << ReadLog();
    EXPECT_EQ(reopened->pages.groups, nullptr) << "the first page has no groups";
    // pages.groups holds the list of the active page alone, so the group saved with the second
    // page can be seen only after changing to it.
    reopened->SetActivePage(1, 0);
    ASSERT_NE(reopened->pages.groups, nullptr);
    EXPECT_EQ(reopened->pages.groups->Howmany(), 1);
}

TEST_F(ViewerFileTest, MissingSourcesOpenNoViewerAndAreListed)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    const std::string path = PathOf("Missing.qvi");
    ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
    // The worksheet has to be closed before its file is deleted. An open worksheet is reused as a
    // source, and the file would then open without any being missing.
    CloseEverything();
    ASSERT_EQ(unlink(PathOf("Rocks.qws").c_str()), 0);
    AllowHeadlessAnswers();
    FSSpec spec = SpecOf(path);
    // 0 means that no viewer was made. The missing source is reported through the application's
    // dialog for that purpose, looked at below.
    EXPECT_EQ(app->TryToLoadUpA_Tarno_2_ViewerFileWithAllItsBellsAndWhisles(&spec, 10), 0);
    EXPECT_TRUE(ViewerWindows().empty());
    // The cast relies on this row of the application's dialogs holding the report of missing
    // sources. The null check comes before the first use because the row may have no dialog.
    auto* report = static_cast<InfoDialogForMissingDataSources*>(
        app->GetApplicationDialog(GlobalApplicationState::kMissingDataSourcesRow));
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(report->GetTheNames()->Howmany(), 1);
    EXPECT_EQ(std::string(report->GetTheNames()->GetPointerToTextAbsolutePos(0)), PathOf("Rocks.qws"));
}

TEST_F(ViewerFileTest, AClosedWorksheetIsReopenedInItsWindow)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    const std::string path = PathOf("Reopen.qvi");
    ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
    CloseEverything();
    // Makes sure that the single window counted after opening was made by the opening and is not
    // left over from before.
    ASSERT_EQ(CountWorksheetWindows(), 0);
    BXGraphicsViewerWindow* reopened = Open(path);
    ASSERT_NE(reopened, nullptr) << ReadLog();
    EXPECT_EQ(CountWorksheetWindows(), 1);
    // The variables are counted through the chart's own view, which shows that the reopened
    // worksheet is connected to the chart and not just open beside it.
    EXPECT_EQ(reopened->chart.dataView->GetTheNumberOfVariables(), 2);
}

TEST_F(ViewerFileTest, AFileCutAnywhereOpensNothingAndSaysSo)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    ASSERT_GE(AddChart(viewer), 1);
    AddRectangle(viewer, {10, 20, 110, 220});
    const std::string path = PathOf("Whole.qvi");
    ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
    const std::string bytes = Read(path);
    // The viewer that wrote the file stays open throughout, so the checks compare with these
    // counts and not with zero.
    const size_t before = ViewerWindows().size();
    const int viewers = app->GetNumberOfRegisteredViewers();
    // Cut at every tag start and in the middle of every leaf's items.
    std::vector<size_t> cuts;
    // Starts at 1 so that at least one byte is left, and stops short of the last eight bytes, so
    // the end of the file is not among the cuts.
    for (size_t i = 1; i + 8 < bytes.size(); ++i)
        if (bytes[i] == '<') cuts.push_back(i);
    // The list grows while it is walked, but k gains three for every entry added, so the loop ends
    // after about half as many passes as there are tags. Nine tags give four passes, the last one
    // at k = 9, halving between two cuts added before. Such offsets lie inside the file like the
    // others.
    for (size_t k = 0; k + 1 < cuts.size(); k += 3) cuts.push_back((cuts[k] + cuts[k + 1]) / 2);
    // Every chart record holds thousands of tags, each cut reading up to the whole file:
    // an even sample keeps the test's time bounded (the record's own tests cut it anywhere).
    std::sort(cuts.begin(), cuts.end());
    // The sample is spread by k * size / 600. With 1800 cuts it takes every third one, from 0 to
    // 1797. The cuts must be sorted for this, because the halfway ones were appended after all the
    // tags.
    if (cuts.size() > 600) {
        std::vector<size_t> sample;
        for (size_t k = 0; k < 600; ++k) sample.push_back(cuts[k * cuts.size() / 600]);
        cuts.swap(sample);
    }
    AllowHeadlessAnswers();
    for (size_t cut : cuts) {
        const std::string damaged = PathOf("Cut.qvi");
        // Each pass writes the shortened text under the same name, so the folder doesn't fill with
        // hundreds of damaged files.
        Make("Cut.qvi", bytes.substr(0, cut));
        FSSpec spec = SpecOf(damaged);
        ClearModalScripts();
        AllowHeadlessAnswers();
        EXPECT_EQ(app->TryToLoadUpA_Tarno_2_ViewerFileWithAllItsBellsAndWhisles(&spec, 10), 0) << cut;
        EXPECT_TRUE(TranscriptHas("The file could not be read.")) << cut;
        // Windows and registered viewers are counted separately, because a reading given up
        // halfway could leave either of them behind without the other.
        EXPECT_EQ(ViewerWindows().size(), before) << cut;
        EXPECT_EQ(app->GetNumberOfRegisteredViewers(), viewers) << cut;
    }
}

TEST_F(ViewerFileTest, GeneratedFilesOpenAndThoseOfTheCurrentLayoutSaveBackByteForByte)
{
    // The window bounds a new viewer has, which a reopened viewer keeps, and its page area,
    // which a page saved in it gives and a page read into it keeps.
    BXGraphicsViewerWindow* probe = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(probe, nullptr);
    Rect bounds{};
    GetWindowPortBounds(probe->GetWindowPtr(), &bounds);
    longRect imageWell{};
    probe->GetImageWellRect(imageWell);
    const longRect pageArea = probe->well.livePrintableArea;
    std::string format;
    // The handle's contents are copied by its size and not as a C string, because a flattened page
    // format is raw data that may contain zero bytes. If there is no handle, the format stays
    // empty.
    if (Handle h = probe->GetFlattenedPageFormat()) format.assign(*h, static_cast<size_t>(GetHandleSize(h)));
    delete probe;
    const char* corpus = std::getenv("QUOREL_VIEWER_FILE_CORPUS");
    for (auto [label, description] : StandardGeneratedViewerFiles(PathOf("Rocks.qws"))) {
        // The file's order is left, right, top, bottom, unlike that of a Rect, which begins with
        // the top. The structure can therefore not be copied as it stands.
        const int16_t sides[4] = {static_cast<int16_t>(bounds.left), static_cast<int16_t>(bounds.right),
                                  static_cast<int16_t>(bounds.top), static_cast<int16_t>(bounds.bottom)};
        std::copy(std::begin(sides), std::end(sides), description.windowBounds);
        // With the window's own area stored, the page needs no mapping when it is read, and its
        // charts keep the exact coordinates that the byte comparison depends on.
        for (GeneratedPage& page : description.pages) page.area = pageArea;
        description.pageFormat = format;
        const std::string path = PathOf(label + ".qvi");
        ASSERT_TRUE(WriteWithChartRecords(path, description)) << label;
        // Copies the file to a corpus folder only when the environment names one. The result of
        // the copy is ignored, so it can't decide the test.
        if (corpus) (void)std::system(("cp '" + path + "' '" + corpus + "/" + label + ".qvi'").c_str());
        BXGraphicsViewerWindow* opened = Open(path);
        ASSERT_NE(opened, nullptr) << label << ReadLog();
        // A viewer has at least one page: a description with no pages is expected to open with 1,
        // one with three pages with 3.
        EXPECT_EQ(opened->GetNumberOfPages(), std::max<long>(1, static_cast<long>(description.pages.size()))) << label;
        // Files that end their globals or a page at the first mark are saved in the whole
        // current layout, so only complete files come back byte for byte.
        bool complete = description.magnification >= 0 && !description.pages.empty();
        for (const GeneratedPage& page : description.pages) complete = complete && page.ownGroups;
        if (complete) {
            const std::string again = PathOf(label + "-again.qvi");
            ASSERT_EQ(SaveAs(opened, again), 0) << label;
            EXPECT_EQ(FirstDifference(Read(path), Read(again)), "same") << label;
        }
    }
}

TEST_F(ViewerFileTest, AFileWithoutPagesOpensOneEmptyPage)
{
    WriteWorksheetFile("Rocks.qws");
    auto files = StandardGeneratedViewerFiles(PathOf("Rocks.qws"));
    const auto& noPages = files.back();
    // Taking the last of the standard files rests on their order, so the name is checked before
    // anything is concluded from it.
    ASSERT_EQ(noPages.first, "no-pages");
    const std::string path = PathOf("empty.qvi");
    // The plain writer is enough here, as a file without pages has no chart that would need its
    // record.
    ASSERT_TRUE(WriteGeneratedViewerFile(path, noPages.second));
    BXGraphicsViewerWindow* opened = Open(path);
    ASSERT_NE(opened, nullptr) << ReadLog();
    EXPECT_EQ(opened->GetNumberOfPages(), 1);
    EXPECT_STREQ(opened->pages.pageList->GetPointerToTextAbsolutePos(0), "untitled page 1");
    ASSERT_NE(opened->pages.objects, nullptr);
    // The page made in place of the missing ones is not quite bare: it holds one object, as the
    // page of a new viewer with its chart does.
    EXPECT_EQ(opened->pages.objects->Howmany(), 1);
}

} // namespace

namespace {
// The screen pass of a viewer before saving and after opening its file again, kept under
// build/ for review.
TEST_F(ViewerFileTest, AReopenedViewerIsDrawnOnScreen)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    SetChartTypeThroughGridCell(viewer, 0, 1);
    SetVariablePicks(viewer, 0, 1);
    AddRectangle(viewer, {40, 60, 200, 400});
    // The viewer is drawn before it is saved, so the picture and the file show the same state.
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    // The two pictures are for looking at. Nothing compares them, and the test rests on both
    // screen passes succeeding and on the objects counted at the end.
    SnapshotWindowToPNG(viewer->GetWindowPtr(), QuorelSourcePath("/build/viewer-before-save.png").c_str());
    const std::string path = PathOf("Results.qvi");
    ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
    CloseEverything();
    BXGraphicsViewerWindow* reopened = Open(path);
    ASSERT_NE(reopened, nullptr) << ReadLog();
    ASSERT_EQ(RunTheScreenPass(reopened), 1);
    SnapshotWindowToPNG(reopened->GetWindowPtr(), QuorelSourcePath("/build/viewer-reopened.png").c_str());
    // The chart's anchor and the rectangle: both must come back from the file.
    EXPECT_EQ(reopened->pages.objects->Howmany(), 2);
}
} // namespace

namespace {
TEST_F(ViewerFileTest, AnUnsavedSourceOnAnotherPageStopsTheSave)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    const std::string path = PathOf("Pages.qvi");
    ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
    const std::string before = Read(path);
    // Starts from a value that neither answer uses, so a query that left it alone would fail the
    // check for 1.
    int all = -2;
    EXPECT_NE(viewer->AreAlldataSourcesInPipelineCurrentOnDisk(&all), 0);
    EXPECT_EQ(all, 1);

    auto* unsaved = new HeadlessWorksheet("Unsaved", {{"A", kBXSubNumbers, {"1", "2"}}});
    char name[ApplicationCommands::kNewUserNameSize] = {};
    BXVirtualDataBase* view = MakeTheViewOverSources({unsaved}, name);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(AddPage(viewer), 1);
    // This chart gets a view over the unsaved worksheet, so the viewer now depends on one source
    // with a file and one without.
    ASSERT_GE(AddChart(viewer, kChartTypeNone, "other", view), 1);
    // With the first page active, the unsaved source is out of sight. The query must go through
    // the charts of the other pages too, or the save would write a file that can't find its data
    // again.
    viewer->SetActivePage(0, 0);
    EXPECT_EQ(viewer->AreAlldataSourcesInPipelineCurrentOnDisk(&all), 0);
    EXPECT_EQ(all, 0);
    AllowHeadlessAnswers();
    viewer->DoWindowSave();
    EXPECT_TRUE(TranscriptHas("One or more of the data sources have never been saved!"));
    // The refusal has to come before the existing file is touched, so its contents are compared
    // and not merely its presence.
    EXPECT_EQ(Read(path), before);
    // The viewer is deleted before the worksheet, because one of its charts looks at that
    // worksheet through its view.
    delete viewer;
    delete unsaved;
}

TEST_F(ViewerFileTest, AFileOfThe2008LayoutOpensAndIsSavedInTheCurrentOne)
{
    WriteWorksheetFile("Rocks.qws");
    GeneratedViewerFile older = StandardGeneratedViewerFiles(PathOf("Rocks.qws")).front().second;
    // The header alone does not make an older file. The chart records must be written in that
    // layout as well, which the last argument of the writer asks for.
    older.header = "BX_BX_MAC_2008";
    const std::string path = PathOf("Older.qvi");
    ASSERT_TRUE(WriteWithChartRecords(path, older, true));
    // The fuzz targets of the viewer file's reader take this file among their seeds.
    if (const char* seeds = std::getenv("QUOREL_FUZZ_SEED_OUT")) {
        // Runs only when the environment names a seed folder. Binary mode keeps the bytes as they
        // were written.
        std::ofstream(std::string(seeds) + "/layout-2008.qvi", std::ios::binary) << Read(path);
    }
    BXGraphicsViewerWindow* opened = Open(path);
    ASSERT_NE(opened, nullptr) << ReadLog();
    // The layout found while reading stays with the viewer: 5 stored chart families, where a file
    // of the current layout has 9.
    EXPECT_EQ(opened->fileLayout.ViewerFileIs2008Kind, 1);
    EXPECT_EQ(opened->fileLayout.StoredChartFamilyCount, 5);
    EXPECT_EQ(opened->fileLayout.StoredFamilySelectionCount, 5);
    const std::string again = PathOf("Current.qvi");
    ASSERT_EQ(SaveAs(opened, again), 0);
    // Saving does not go back to the older layout: the new file begins with the current header,
    // although the viewer still remembers what it was read from.
    EXPECT_EQ(Read(again).find("<FileFormat>BX_BX_MAC_0008<\\FileFormat>"), 0u);

    // Any other header is refused whatever the kind says.
    older.header = "BX_BX_MAC_1999";
    // Written over the older file at the same path. The chart records can be left out, since the
    // header is what gets this file refused.
    ASSERT_TRUE(WriteGeneratedViewerFile(path, older));
    AllowHeadlessAnswers();
    FSSpec spec = SpecOf(path);
    // This call passes 20 as the kind where the other tests pass 10, and the file is refused all
    // the same.
    EXPECT_EQ(app->TryToLoadUpA_Tarno_2_ViewerFileWithAllItsBellsAndWhisles(&spec, 20), 0);
    EXPECT_TRUE(TranscriptHas("The file could not be read."));
}
} // namespace

namespace {
TEST_F(ViewerFileTest, AFolderMovedAsAWholeIsFoundByTheRelativePathAndOpenedOnce)
{
    ASSERT_EQ(mkdir(PathOf("before").c_str(), 0700), 0);
    WriteWorksheetFile("before/Rocks.qws");
    GeneratedViewerFile file = StandardGeneratedViewerFiles(PathOf("before/Rocks.qws")).front().second;
    ASSERT_TRUE(WriteWithChartRecords(PathOf("before/Moved.qvi"), file));
    // The absolute path stored in the file now leads nowhere. The worksheet can be found only by
    // its place relative to the viewer file, which the renaming of the folder left as it was.
    ASSERT_EQ(rename(PathOf("before").c_str(), PathOf("after").c_str()), 0);
    BXGraphicsViewerWindow* first = Open(PathOf("after/Moved.qvi"));
    ASSERT_NE(first, nullptr) << ReadLog();
    EXPECT_EQ(CountWorksheetWindows(), 1);
    // Opening the same file again makes a second viewer and doesn't bring the first one forward,
    // yet both share the one worksheet window.
    BXGraphicsViewerWindow* second = Open(PathOf("after/Moved.qvi"));
    ASSERT_NE(second, nullptr) << ReadLog();
    EXPECT_EQ(CountWorksheetWindows(), 1) << "the open worksheet is reused";
    EXPECT_EQ(app->GetNumberOfRegisteredViewers(), 2) << "both viewers count for the Viewer menu";
}
} // namespace

namespace {
TEST_F(ViewerFileTest, SourcesMissingOnALaterPageAreListedAfterThoseOfTheFirstPagesOpened)
{
    WriteWorksheetFile("Rocks.qws");
    WriteWorksheetFile("Gone1.qws");
    WriteWorksheetFile("Gone2.qws");
    GeneratedViewerFile file;
    file.pages = {GeneratedPage{}, GeneratedPage{}, GeneratedPage{}};
    const char* names[] = {"Overview", "Details", "Appendix"};
    for (int p = 0; p < 3; ++p) file.pages[p].name = names[p];
    // The first two pages use a worksheet that stays, while the third has a chart over two files
    // that are deleted later. The reader has therefore opened two pages before it meets a missing
    // source.
    file.pages[0].charts = {{{PathOf("Rocks.qws")}, {}, {"SiO2", "MgO"}}};
    file.pages[1].charts = {{{PathOf("Rocks.qws")}, {}, {"SiO2", "MgO"}}};
    file.pages[2].charts = {{{PathOf("Gone1.qws"), PathOf("Gone2.qws")}, {}, {"SiO2", "MgO"}}};
    const std::string path = PathOf("ThreePages.qvi");
    ASSERT_TRUE(WriteWithChartRecords(path, file));

    // Whole: three pages named from the file, the first active.
    BXGraphicsViewerWindow* opened = Open(path);
    ASSERT_NE(opened, nullptr) << ReadLog();
    ASSERT_EQ(opened->GetNumberOfPages(), 3);
    EXPECT_EQ(opened->GetActivePage(), 0);
    for (int p = 0; p < 3; ++p) EXPECT_STREQ(opened->pages.pageList->GetPointerToTextAbsolutePos(p), names[p]);
    // Closes the worksheets that the successful opening brought up. While open they would be
    // reused, and deleting their files would go unnoticed.
    CloseEverything();

    ASSERT_EQ(unlink(PathOf("Gone1.qws").c_str()), 0);
    ASSERT_EQ(unlink(PathOf("Gone2.qws").c_str()), 0);
    AllowHeadlessAnswers();
    FSSpec spec = SpecOf(path);
    EXPECT_EQ(app->TryToLoadUpA_Tarno_2_ViewerFileWithAllItsBellsAndWhisles(&spec, 10), 0);
    EXPECT_TRUE(ViewerWindows().empty());
    // The viewer is given up as a whole, but the worksheet opened for its first pages is not
    // closed again.
    EXPECT_EQ(CountWorksheetWindows(), 1) << "the first pages' worksheet stays open";
    auto* report = static_cast<InfoDialogForMissingDataSources*>(
        app->GetApplicationDialog(GlobalApplicationState::kMissingDataSourcesRow));
    ASSERT_NE(report, nullptr);
    ASSERT_EQ(report->GetTheNames()->Howmany(), 2);
    std::vector<std::string> listed = {report->GetTheNames()->GetPointerToTextAbsolutePos(0),
                                       report->GetTheNames()->GetPointerToTextAbsolutePos(1)};
    // Sorted because the test asks which files are listed and leaves their order open.
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<std::string>{PathOf("Gone1.qws"), PathOf("Gone2.qws")}));
}
} // namespace

namespace {
TEST_F(ViewerFileTest, APageOfDeletedObjectsWritesNoRecordsAndOpensEmpty)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    AddRectangle(viewer, {10, 20, 110, 220});
    // Deleted as the undo store keeps them: the kind raised by 1000.
    for (int32_t i = 0; i < viewer->pages.objects->Howmany(); ++i) {
        // The loop takes in the chart's anchor as well as the rectangle, which is why the file is
        // expected to count no live chart either.
        auto* object = static_cast<BXOtherPlotObjects*>(viewer->pages.objects->GetItem(i));
        object->SetState(object->GetState() + kPageObjectUndoablyDeleted);
    }
    const std::string path = PathOf("Deleted.qvi");
    // The objects are still in the page's list at this point, so the writer has to leave them out
    // by their state, and its counts must agree with the records it writes.
    ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
    EXPECT_EQ(ReadBlockInt(path, "Num Live"), 0);
    EXPECT_EQ(ReadBlockInt(path, "Total Num Other"), 0);
    // No source block is written either, because no chart is left that would need one.
    EXPECT_EQ(Read(path).find("<Virtual_DB>"), std::string::npos);
    EXPECT_EQ(Read(path).find("<ObjectType>"), std::string::npos);
    BXGraphicsViewerWindow* opened = Open(path);
    ASSERT_NE(opened, nullptr) << ReadLog();
    EXPECT_EQ(opened->pages.objects->Howmany(), 0);
}
} // namespace

namespace {
TEST_F(ViewerFileTest, TheOverlapQueryAsksEveryChartsView)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    auto* other = new HeadlessWorksheet("Other", {{"A", kBXSubNumbers, {"1", "2"}}});
    // The viewer's own worksheet is expected to come first in the list. The check for 1 below
    // would fail if this were the other one.
    BXTableWindow* rocks = WorksheetWindows().front();
    EXPECT_EQ(viewer->AreThereAnyOverlapOfDataSources(rocks->GetVirtualDataBase()), 1);
    // Asked while no chart uses the other worksheet, so the change to 1 further down can come only
    // from the chart added in between.
    EXPECT_EQ(viewer->AreThereAnyOverlapOfDataSources(other->GetVirtualDataBase()), 0);
    // A chart over the other source on a page that is not active counts too.
    char name[ApplicationCommands::kNewUserNameSize] = {};
    BXVirtualDataBase* view = MakeTheViewOverSources({other}, name);
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(AddPage(viewer), 1);
    ASSERT_GE(AddChart(viewer, kChartTypeNone, "other", view), 1);
    // Leaves the page with the new chart before asking, so an answer drawn from the active page
    // alone would still be 0.
    viewer->SetActivePage(0, 0);
    EXPECT_EQ(viewer->AreThereAnyOverlapOfDataSources(other->GetVirtualDataBase()), 1);
    // Again the viewer first: its second chart was made over the other worksheet.
    delete viewer;
    delete other;
}
} // namespace

namespace {
TEST_F(ViewerFileTest, TheFirstSpecificSaveCodeSurvivesAndOffsetsAreNeverPositive)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    // Called with a code, the method stores it; called without one, it does not replace a code
    // already held. So 3 followed by the plain call stays 3.
    EXPECT_EQ(viewer->DebugCaptureViewerSave(3), 0);
    EXPECT_EQ(viewer->DebugCaptureViewerSave(), 0);
    EXPECT_EQ(viewer->GetDebugCaptureViewerSaveValue(), 3);
    // Storing 0 clears the held code. The plain call then has nothing to preserve and records 1,
    // the general failure.
    viewer->DebugCaptureViewerSave(0);
    viewer->DebugCaptureViewerSave();
    EXPECT_EQ(viewer->GetDebugCaptureViewerSaveValue(), 1);

    ASSERT_NE(viewer->controls.horizontalScrollBar, nullptr);
    // The maximums are raised before the values are set, because a control keeps its value within
    // its range and could otherwise cut 40 and 8 down.
    SetControl32BitMaximum(viewer->controls.horizontalScrollBar, 500);
    SetControl32BitMaximum(viewer->controls.verticalScrollBar, 500);
    SetControl32BitValue(viewer->controls.horizontalScrollBar, 40);
    SetControl32BitValue(viewer->controls.verticalScrollBar, 8);
    // Both begin at 1, a positive number the method may not return, so an output left unwritten is
    // noticed.
    int32_t h = 1, v = 1;
    viewer->GetViewerOffsets(&h, &v);
    // The offsets are the scroll values with their sign turned: 40 across gives -40 and 8 down
    // gives -8. The saved scroll uses the same form.
    EXPECT_EQ(h, -40);
    EXPECT_EQ(v, -8);
}
} // namespace

namespace {
TEST_F(ViewerFileTest, SaveAsThroughTheSheetThenSaveWritesOverTheChosenFile)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    const std::string path = PathOf("Results.qvi");
    // The variables palette, shown, is kept hidden while the sheet runs and shows again after.
    ASSERT_EQ(SetChartTypeThroughGridCell(viewer, 0, 1), 1);
    EventRecord activate{};
    viewer->Activate(activate);
    NewVariableSelPallette* palette = app->GetTheVariableSelPallette();
    ASSERT_NE(palette, nullptr);
    app->ShowHideTheFloatingPalette(1);
    // The palette must really be visible before the sheet runs, or finding it visible afterwards
    // would prove little about its being shown again.
    ASSERT_TRUE(IsWindowVisible(palette->GetWindowPtr()));
    ScriptPutFile(path);
    viewer->DoWindowSaveAs();
    // Shows that the sheet was run and took its answer. A Save As that ended early would leave the
    // answer waiting.
    EXPECT_EQ(PendingScriptedAnswers(), 0u);
    ASSERT_TRUE(Exists(path)) << ReadLog();
    EXPECT_FALSE(viewer->AreThereAnyUnsavedChanges());
    // The block on the palette must be lifted again once the sheet has closed, or the palette
    // could not be shown later.
    EXPECT_EQ(app->GetBlockTheVariableFloatingPaletteState(), 0);
    EXPECT_TRUE(IsWindowVisible(palette->GetWindowPtr()));
    FSSpec kept{};
    ASSERT_TRUE(viewer->FillInYourAssociatedFile(&kept));
    EXPECT_STREQ(kept.path, path.c_str());

    AddRectangle(viewer, {10, 20, 110, 220});
    // The helper that adds the rectangle is not relied on to set the mark, so it is set here, and
    // its clearing below is the work of the save.
    viewer->SetWindowHasUnsavedChanges(1);
    const std::string before = Read(path);
    viewer->DoWindowSave();
    EXPECT_FALSE(viewer->AreThereAnyUnsavedChanges());
    EXPECT_NE(Read(path), before);
    // The chart's anchor and the new rectangle, which shows that Save wrote the present page over
    // the file chosen in the sheet.
    EXPECT_EQ(ReadBlockInt(path, "Total Num Other"), 2);
}
} // namespace

namespace {
// An X-Y scatter with crossed picks and set palette values: saved, reopened and saved again
// gives the same bytes, and the reopened chart draws the same pixels as the one saved.
TEST_F(ViewerFileTest, AReopenedScatterSavesTheSameBytesAndDrawsTheSamePixels)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    long row = -1, column = -1;
    // Looks up where the diagram numbered 24 lies among the chart types. Row and column start at
    // -1 so that an unwritten result can't be taken for the first cell.
    ASSERT_TRUE(viewer->GetIndicesForThisDiagramID(24, &row, &column));
    // The cell is given column first, and its row is one more than the row looked up. The chart
    // type is checked next, so a wrong cell would be noticed at once.
    ASSERT_TRUE(SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row + 1)));
    ASSERT_EQ(viewer->chart.chartType, bxBinaryScatterID);
    SetVariablePicks(viewer, 1, 0);
    // Values set away from those of a new chart show whether the file really carries them.
    // Otherwise a reopened chart could look right by its defaults.
    SetPaletteValues(viewer, {0.5, 2.0}, {1, 0}, {2});
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    cairo_surface_t* before = ScreenPassImage(viewer);
    ASSERT_NE(before, nullptr);
    (void)cairo_surface_write_to_png(before, QuorelSourcePath("/build/scatter-before-save.png").c_str());
    // Copied out because closing everything takes the viewer away before the comparison.
    const int32_t picks[2] = {viewer->chart.picks[0], viewer->chart.picks[1]};

    const std::string first = PathOf("Scatter.qvi");
    ASSERT_EQ(SaveAs(viewer, first), 0) << ReadLog();
    CloseEverything();
    BXGraphicsViewerWindow* reopened = Open(first);
    ASSERT_NE(reopened, nullptr) << ReadLog();
    EXPECT_EQ(reopened->chart.chartType, bxBinaryScatterID);
    EXPECT_EQ(reopened->chart.picks[0], picks[0]);
    EXPECT_EQ(reopened->chart.picks[1], picks[1]);
    ASSERT_EQ(RunTheScreenPass(reopened), 1);
    cairo_surface_t* after = ScreenPassImage(reopened);
    ASSERT_NE(after, nullptr);
    (void)cairo_surface_write_to_png(after, QuorelSourcePath("/build/scatter-reopened.png").c_str());
    // A Rect is given as top, left, bottom, right, so the height comes before the width. It covers
    // the whole surface of the first picture.
    const Rect whole{0, 0, static_cast<int16_t>(cairo_image_surface_get_height(before)),
                     static_cast<int16_t>(cairo_image_surface_get_width(before))};
    // A tolerance of 0 asks for identical pixels, and 0 is the answer when none differ.
    EXPECT_EQ(CompareSurfacesWithin(before, after, whole, 0), 0);
    // The test owns both surfaces, which is why the first could outlive its viewer, and it has to
    // release them itself.
    cairo_surface_destroy(before);
    cairo_surface_destroy(after);

    const std::string second = PathOf("Scatter2.qvi");
    ASSERT_EQ(SaveAs(reopened, second), 0) << ReadLog();
    EXPECT_EQ(FirstDifference(Read(first), Read(second)), "same");
}

TEST_F(ViewerFileTest, AScatterSavedWithItsLegendHiddenOpensWithItHidden)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    long row = -1, column = -1;
    ASSERT_TRUE(viewer->GetIndicesForThisDiagramID(24, &row, &column));
    ASSERT_TRUE(SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row + 1)));
    SetVariablePicks(viewer, 1, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_EQ(viewer->chart.legendShown[0], 1) << "a new scatter shows its legend";
    // This turns the legend over and does not set it to hidden, so the check before it, that the
    // legend is shown, decides what the call does.
    viewer->DoViewerHandleShowLegend();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);

    const std::string first = PathOf("Hidden.qvi");
    ASSERT_EQ(SaveAs(viewer, first), 0) << ReadLog();
    CloseEverything();
    BXGraphicsViewerWindow* reopened = Open(first);
    ASSERT_NE(reopened, nullptr) << ReadLog();
    // legendOn is checked before any drawing, as it comes from the file. The shown and drawn
    // states are checked after a screen pass, which must follow the stored setting and not bring
    // the legend back.
    EXPECT_EQ(reopened->chart.legendOn, 0);
    ASSERT_EQ(RunTheScreenPass(reopened), 1);
    EXPECT_EQ(reopened->chart.legendShown[0], 0);
    EXPECT_EQ(reopened->drawing.activeLegendDrawn[0], 0);
    const std::string second = PathOf("Hidden2.qvi");
    ASSERT_EQ(SaveAs(reopened, second), 0) << ReadLog();
    EXPECT_EQ(FirstDifference(Read(first), Read(second)), "same");
}

TEST_F(ViewerFileTest, RulersAndTheCursorPositionShownOpenAsTheyWereSaved)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    ASSERT_EQ(viewer->drawing.rulersShown, 0);
    // The call switches the rulers to the other state, so it shows them only because they were
    // checked to be off.
    viewer->DoVieweToggleRulerState();
    viewer->window.gridSettings.showCursorPosition = 1;
    const std::string path = PathOf("Rulers.qvi");
    ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
    // They go in the grid words the grid record gives them: 4 the cursor position, 5 the rulers.
    const std::string bytes = Read(path);
    ViewerFileRecords records;
    std::string error;
    ASSERT_EQ(ReadViewerFileRecords(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &records, &error), 1)
        << error;
    // The word before the two is expected to stay 0, which would catch values written one place
    // too early.
    EXPECT_EQ(records.globals.grid[3], 0);
    EXPECT_EQ(records.globals.grid[4], 1);
    EXPECT_EQ(records.globals.grid[5], 1);
    CloseEverything();
    BXGraphicsViewerWindow* reopened = Open(path);
    ASSERT_NE(reopened, nullptr) << ReadLog();
    EXPECT_EQ(reopened->drawing.rulersShown, 1);
    EXPECT_EQ(reopened->window.gridSettings.showCursorPosition, 1);
}

// A viewer saved at 700 %, scrolled into its page, opens with its chart where the page it
// opens at puts it, and once its magnification comes back at idle the chart is where it
// was (the pictures before and after go to build/ for review).
TEST_F(ViewerFileTest, AViewerSavedMagnifiedOpensDrawnAsItWasSaved)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    long row = -1, column = -1;
    ASSERT_TRUE(viewer->GetIndicesForThisDiagramID(24, &row, &column));
    ASSERT_TRUE(SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row + 1)));
    SetVariablePicks(viewer, 1, 0);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    ASSERT_NE(viewer->chart.frame.left, -1);
    // The chart's place is taken as shares of the page while the page is still fitted, so it can
    // be compared with the reopened window, which starts out fitted too.
    const std::vector<double> fitted = ChartShareOfThePage(viewer);

    SetBevelButtonMenuValue(viewer->controls.magnification, 33);
    // Setting the menu's value changes only the control. This call makes the viewer take the new
    // scale from it.
    viewer->PlatenScaleHasChanged();
    viewer->drawing.globalOffset[0] = -900;
    viewer->drawing.globalOffset[1] = -700;
    // Follows the change of the offsets, which were written directly, so that the scroll bars
    // agree with them before the viewer is drawn and saved.
    viewer->CheckScrollBarSettings();
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    // A copy, since the viewer is gone by the time the reopened chart is measured against it.
    const longRect magnifiedFrame = viewer->chart.frame;
    cairo_surface_t* before = ScreenPassImage(viewer);
    ASSERT_NE(before, nullptr);
    (void)cairo_surface_write_to_png(before, QuorelSourcePath("/build/viewer-700-before-save.png").c_str());
    const std::string path = PathOf("Magnified.qvi");
    ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
    CloseEverything();

    BXGraphicsViewerWindow* reopened = Open(path);
    ASSERT_NE(reopened, nullptr) << ReadLog();
    MenuItemIndex item = 0;
    GetBevelButtonMenuValue(reopened->controls.magnification, &item);
    ASSERT_EQ(item, 1) << "the stored magnification waits for the idle processing";
    const std::vector<double> opened = ChartShareOfThePage(reopened);
    // Each side may differ by a hundredth of the page, which leaves room for rounding to whole
    // pixels but not for a chart placed at the stored magnification.
    for (size_t k = 0; k < fitted.size(); ++k) EXPECT_NEAR(opened[k], fitted[k], 0.01) << "side " << k;

    // The idle processing brings the magnification and the scroll back.
    reopened->requests.magnificationStamp = static_cast<int32_t>(TickCount()) - 11;
    reopened->Idle();
    GetBevelButtonMenuValue(reopened->controls.magnification, &item);
    EXPECT_EQ(item, 33);
    EXPECT_EQ(reopened->drawing.globalOffset[0], -900);
    EXPECT_EQ(reopened->drawing.globalOffset[1], -700);
    // Within a pixel of the fitted page the file opened at, seven at 700 %.
    const longRect& f = reopened->chart.frame;
    // The limit of 8 allows the seven pixels that one fitted pixel becomes at 700 % and one more
    // for rounding.
    EXPECT_NEAR(f.left, magnifiedFrame.left, 8);
    EXPECT_NEAR(f.right, magnifiedFrame.right, 8);
    EXPECT_NEAR(f.top, magnifiedFrame.top, 8);
    EXPECT_NEAR(f.bottom, magnifiedFrame.bottom, 8);
    ASSERT_EQ(RunTheScreenPass(reopened), 1);
    cairo_surface_t* after = ScreenPassImage(reopened);
    ASSERT_NE(after, nullptr);
    (void)cairo_surface_write_to_png(after, QuorelSourcePath("/build/viewer-700-reopened.png").c_str());
    cairo_surface_destroy(before);
    cairo_surface_destroy(after);
}

// A page area no window could have shown, as a damaged or older file gives it, maps
// nothing: the page's chart stays where the file put it.
TEST_F(ViewerFileTest, AStoredPageAreaNoWindowCouldShowLeavesThePageAsRead)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    SetChartTypeThroughGridCell(viewer, 0, 1);
    SetVariablePicks(viewer, 0, 1);
    ASSERT_EQ(RunTheScreenPass(viewer), 1);
    // Taken after a screen pass, because the chart gets its frame by being drawn. The check below
    // refuses the -1 of a chart not yet placed.
    const longRect frame = viewer->chart.frame;
    ASSERT_NE(frame.left, -1);
    // Areas from all zeros to coordinates of two million either way. A scale worked out from one
    // of them would divide by nothing or throw the chart far off the page.
    const longRect stored[] = {{0, 0, 0, 0}, {10, 11, 10, 11}, {0, 800, 600, 0}, {-2000000, 2000000, -2000000, 2000000}};
    for (const longRect& area : stored) {
        viewer->pages.printableArea = area;
        // The mapping is called directly on the stored area, without a file in between. As no pass
        // may move the frame, the same starting frame serves for all four.
        viewer->MapTheReadPageToTheWindow();
        EXPECT_EQ(viewer->chart.frame.left, frame.left) << area.left << " " << area.right;
        EXPECT_EQ(viewer->chart.frame.right, frame.right);
        EXPECT_EQ(viewer->chart.frame.top, frame.top);
        EXPECT_EQ(viewer->chart.frame.bottom, frame.bottom);
    }
}

// The picks follow their variables' names when the source's columns moved since saving.
TEST_F(ViewerFileTest, PicksFollowTheirVariablesWhenTheSourcesColumnsMoved)
{
    BXGraphicsViewerWindow* viewer = MakeViewerOverSources({"Rocks.qws"});
    ASSERT_NE(viewer, nullptr);
    long row = -1, column = -1;
    ASSERT_TRUE(viewer->GetIndicesForThisDiagramID(24, &row, &column));
    ASSERT_TRUE(SetChartTypeThroughGridCell(viewer, static_cast<int>(column), static_cast<int>(row + 1)));
    SetVariablePicks(viewer, 1, 0);   // X MgO, Y SiO2
    const std::string path = PathOf("Moved.qvi");
    ASSERT_EQ(SaveAs(viewer, path), 0) << ReadLog();
    // The worksheet must be closed before its file is replaced, so that opening the viewer reads
    // the new columns and does not reuse the old ones.
    CloseEverything();
    WriteWorksheetFile("Rocks.qws", true);   // CaO, MgO, SiO2
    BXGraphicsViewerWindow* reopened = Open(path);
    ASSERT_NE(reopened, nullptr) << ReadLog();
    // MgO was column 1 and still is, while SiO2 went from 0 to 2 behind the new CaO. Picks kept by
    // position would read 1 and 0 and quietly plot CaO as Y.
    EXPECT_EQ(reopened->chart.picks[0], 1);
    EXPECT_EQ(reopened->chart.picks[1], 2);
    ASSERT_EQ(RunTheScreenPass(reopened), 1);
}
} // namespace
