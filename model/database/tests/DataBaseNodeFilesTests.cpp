#include "app/application/ApplicationCommands.h"
#include "model/database/BXDataBaseNode.h"

#include "app/registry/testing/RegisteredWindows.h"
#include "app/window/testing/RecordingWindow.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/PointerList.h"
#include "foundation/dates/DateStrings.h"
#include "foundation/platform/StringToolbox.h"
#include "model/database/tests/DataBaseFileFixture.h"
#include "platform/draw/QuickDraw.h"
#include "platform/testing/ScopedResourceFolder.h"
#include "platform/testing/ScriptedAnswers.h"
#include "platform/testing/TestFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

class DataBaseNodeFilesTest : public DataBaseFileFixture {
protected:
    // The value of "a" in a member worksheet file, read back with the worksheet reader.
    double ValueInFile(const std::string& path, long row)
    {
        int ok = 0;
        BXDataSheet sheet("check", &ok);
        FSSpec spec = Spec(path);
        std::string leaf = Leaf(spec);
        ComRecordBetweenWindowAndData state;
        InitComRecord(&state);
        double value = -1;
        if (sheet.BuildFileObject(leaf.data(), &spec) && sheet.Read(&state) == 1) value = sheet.GetValue(row, "a");
        DisposeComRecordContents(&state);
        return value;
    }
};

TEST_F(DataBaseNodeFilesTest, ImportsLandInTheFolderAndUnreadableFilesChangeNothing)
{
    auto root = NewRoot(PathOf("import.db"));
    BXDataBaseNode* folder = AddFolder(root.get(), "F");
    BXDataBaseNode* first = Import(root.get(), folder, WriteMember("one.qws", 2, 1));
    ASSERT_NE(first, nullptr);
    // Onto a file node's ID: into that node's folder.
    BXDataBaseNode* second = Import(root.get(), first, WriteMember("two.qws", 2, 1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetParent(), folder);
    EXPECT_EQ(folder->GetNumberOfChildNodes(), 2);
    // Onto -1: under the root.
    EXPECT_EQ(Import(root.get(), root.get(), WriteMember("three.qws", 1, 1))->GetParent(), root.get());
    EXPECT_EQ(root->GetNumberOfChildNodes(), 2);

    const long variables = root->GetNumVariables(), inFolder = folder->GetNumVariables();
    FSSpec broken = Spec(Make("broken.qws", "<FileFormat>BX_WS_MAC_2004</FileFormat>cut short"));
    ScriptStandardAlert(1);
    EXPECT_EQ(root->InsertNewWorkSheetAtThisUniqueID(folder->GetUniqueID(), &broken, 999), 0);
    EXPECT_EQ(folder->GetNumberOfChildNodes(), 2);
    EXPECT_EQ(root->GetNumVariables(), variables);
    EXPECT_EQ(folder->GetNumVariables(), inFolder);
    EXPECT_EQ(root->GetNodeByUniqueID(999), nullptr);
    ASSERT_FALSE(ModalTranscript().empty());
    const std::string shown = ModalTranscript().back().title + ModalTranscript().back().message;
    EXPECT_NE(shown.find("Quorel was unable to read the following file:"), std::string::npos);
    EXPECT_NE(shown.find("broken.qws"), std::string::npos);
    // A file already in the database is found there; another is not.
    FSSpec one = Spec(PathOf("one.qws")), other = Spec(WriteMember("four.qws", 1, 1));
    EXPECT_EQ(root->IsThisFilePartOfYourDataBase(&one), 1);
    EXPECT_EQ(root->IsThisFilePartOfYourDataBase(&other), 0);
}

TEST_F(DataBaseNodeFilesTest, FilesHeldByAnotherOpenSourceAreNotUnique)
{
    using registrytest::RegisteredWindow;
    auto root = NewRoot(PathOf("unique.db"));
    BXDataBaseNode* folder = AddFolder(root.get(), "F");
    const std::string member = WriteMember("shared.qws", 2, 1);
    Import(root.get(), folder, member);
    EXPECT_EQ(root->AreAllFilesInTheDatabaseUnique(), 1);
    // The database's own window holding the file does not count; another database does.
    RegisteredWindow* mine = RegisteredWindow::Database("Mine.db");
    mine->file = member;
    root->SetOwnerBaseWindow(static_cast<BaseWindow*>(mine));
    EXPECT_EQ(root->AreAllFilesInTheDatabaseUnique(), 1);
    RegisteredWindow* other = RegisteredWindow::Database("Other.db");
    other->file = member;
    EXPECT_EQ(root->AreAllFilesInTheDatabaseUnique(), 0);
    delete other;
    EXPECT_EQ(root->AreAllFilesInTheDatabaseUnique(), 1);
    delete mine;
    // A member without an alias says so and counts as not held elsewhere.
    int ok = 0;
    auto* bare = new BXDataBaseNode("bare", folder, &ok, 4321);
    bare->SetNodeType(kNodeWorksheetFile);
    ASSERT_EQ(folder->AddNewChild(bare), 1);
    TakeLog();
    EXPECT_EQ(root->AreAllFilesInTheDatabaseUnique(), 1);
    EXPECT_NE(TakeLog().find("@Alis not there 23"), std::string::npos);
}

TEST_F(DataBaseNodeFilesTest, SavingWritesClosedMembersAndSkipsOpenOnes)
{
    std::string db = PathOf("save.db");
    auto root = NewRoot(db);
    AddFolder(root.get(), "Empty");   // never given a child: the members after it are still written
    BXDataBaseNode* folder = AddFolder(root.get(), "F");
    std::string cleanPath = WriteMember("clean.qws", 2, 1);
    std::string dirtyPath = WriteMember("dirty.qws", 2, 10);
    std::string openPath = WriteMember("open.qws", 2, 100);
    BXDataBaseNode* clean = Import(root.get(), folder, cleanPath);
    BXDataBaseNode* dirty = Import(root.get(), folder, dirtyPath);
    BXDataBaseNode* open = Import(root.get(), root.get(), openPath);
    ASSERT_TRUE(clean && dirty && open);
    // The values are changed behind the files' backs; only one node says so.
    // Objects: the root's own member first (0, 1), then the folder's (2 to 5).
    ASSERT_EQ(root->SetValue(2, "a", 5.0), 1);
    ASSERT_EQ(root->SetValue(4, "a", 50.0), 1);
    ASSERT_EQ(root->SetValue(0, "a", 500.0), 1);
    clean->SetDataBaseNodeIsDirty(0);
    dirty->SetDataBaseNodeIsDirty(1);
    open->SetAsOpenedInAWorksheetWindow(1, nullptr);
    const std::string openBefore = Read(openPath);

    EXPECT_EQ(open->SaveYourSelfIfNotOpenInWorksheet(), 1);
    EXPECT_EQ(root->SaveAllDirtyDataBaseNodes(), 1);
    EXPECT_EQ(ValueInFile(cleanPath, 0), 5.0);
    EXPECT_EQ(ValueInFile(dirtyPath, 0), 50.0);
    EXPECT_EQ(Read(openPath), openBefore);
    EXPECT_EQ(dirty->HaveYouBeenSaved(), 0);
    // The node keeps its own file object and reference: reading back through it works.
    EXPECT_STREQ(clean->GetDatabaseFFSpec()->path, cleanPath.c_str());
    open->SetAsOpenedInAWorksheetWindow(0, nullptr);
    root->SetDataBaseNodeIsDirty(0);
    dirty->SetDataBaseNodeIsDirty(0);
    clean->SetDataBaseNodeIsDirty(0);
    open->SetDataBaseNodeIsDirty(0);
}

TEST_F(DataBaseNodeFilesTest, AMemberThatCannotBeWrittenKeepsItsFileAndTheOthersAreWritten)
{
    auto root = NewRoot(PathOf("fail.db"));
    std::string emptiedPath = WriteMember("emptied.qws", 1, 1);
    std::string laterPath = WriteMember("later.qws", 1, 1);
    BXDataBaseNode* emptied = Import(root.get(), root.get(), emptiedPath);
    Import(root.get(), root.get(), laterPath);
    // Every row and column taken out through a worksheet over the node's data: a
    // worksheet with nothing in it cannot be written.
    {
        int ok = 0;
        BXDataSheet sheet("e", emptied->GetVariableList(), emptied->GetObjectList(), emptied->GetFileObject(),
                          emptied->GetDatabaseFFSpec(), &ok);
        sheet.ThisIsTheDataNodeWhichYouMustReportChangesTo(emptied);
        ASSERT_EQ(sheet.DeleteObjectRow(0), 1);
        ASSERT_EQ(sheet.DeleteVariableColumn(0), 1);
    }
    ASSERT_EQ(root->SetValue(0, "a", 9.0), 1);
    const std::string before = Read(emptiedPath);
    TakeLog();
    EXPECT_EQ(root->SaveAllDirtyDataBaseNodes(), 0);
    EXPECT_EQ(Read(emptiedPath), before);
    EXPECT_EQ(ValueInFile(laterPath, 0), 9.0);
    EXPECT_NE(TakeLog().find("Member not saved: emptied.qws"), std::string::npos);
    root->SetDataBaseNodeIsDirty(0);
    for (long i = 0; i < root->GetNumberOfChildNodes(); ++i) root->GetChildNodeNumber(i)->SetDataBaseNodeIsDirty(0);
}

TEST_F(DataBaseNodeFilesTest, WorksheetWindowsOfMembers)
{
    auto root = NewRoot(PathOf("windows.db"));
    BXDataBaseNode* folder = AddFolder(root.get(), "F");
    BXDataBaseNode* top = Import(root.get(), root.get(), WriteMember("top.qws", 2, 1));
    BXDataBaseNode* deep = Import(root.get(), folder, WriteMember("deep.qws", 2, 1));

    // A hosted window that cannot be made (no window resource): nothing opens and the node
    // keeps its data.
    SearchableBxNamedObjectList* variables = top->GetVariableList();
    {
        ScopedResourceFolder bundle("/tmp/quorel-nodes-XXXXXX", "none.rsrc", "# nothing\n");
        EXPECT_EQ(top->OpenYourSelfinANewDataBaseHostedWorksheet(), nullptr);
    }
    EXPECT_EQ(top->AreYouOpenedInAWorksheetWindow(), 0);
    EXPECT_EQ(top->GetVariableList(), variables);
    EXPECT_EQ(root->GetValue(1, "a"), 2.0);

    bool topGone = false, deepGone = false;
    auto* topWindow = new RecordingWindow(1);
    auto* deepWindow = new RecordingWindow(1);
    topWindow->destroyed = &topGone;
    deepWindow->destroyed = &deepGone;
    top->SetAsOpenedInAWorksheetWindow(1, static_cast<BaseWindow*>(topWindow));
    deep->SetAsOpenedInAWorksheetWindow(1, static_cast<BaseWindow*>(deepWindow));
    EXPECT_EQ(root->AreAnyNodesOpenInAWorksheet(), 1);
    VoidPointerStack windows, closed;
    root->StackAllExternalWindowPointersForVisibleFileNodes(&windows);
    ASSERT_EQ(windows.Howmany(), 2);
    EXPECT_EQ(windows.GetItem(0), static_cast<BaseWindow*>(topWindow));   // a folder's own files first
    root->StackAllNodePointersForInVisibleFileNodesWithDataObjectSelections(&closed);
    EXPECT_EQ(closed.Howmany(), 0);

    // During a quit without saving the window stays.
    TheApplicationCommands()->SetQuitWithoutSaveInProgress(1);
    top->KillYourWorksheetWindow();
    TheApplicationCommands()->SetQuitWithoutSaveInProgress(0);
    EXPECT_FALSE(topGone);
    top->KillYourWorksheetWindow();
    EXPECT_TRUE(topGone);
    EXPECT_EQ(top->AreYouOpenedInAWorksheetWindow(), 0);
    root->KillAllWorksheetWindows();
    EXPECT_TRUE(deepGone);
    EXPECT_EQ(root->AreAnyNodesOpenInAWorksheet(), 0);
    top->KillAllWorksheetWindows();   // not a folder: logged, nothing done
    EXPECT_NE(TakeLog().find("Illegal to ask vgt56"), std::string::npos);
}

TEST_F(DataBaseNodeFilesTest, PrintingTheTreeFromALineInsideAFolder)
{
    auto root = NewRoot(PathOf("print.db"));
    BXDataBaseNode* folder = AddFolder(root.get(), "Folder");
    Import(root.get(), folder, WriteMember("b.qws", 2, 1));
    Import(root.get(), folder, WriteMember("A.qws", 3, 1));
    int ok = 0;
    auto* untyped = new BXDataBaseNode("untyped", root.get(), &ok, 77);
    ASSERT_EQ(root->AddNewChild(untyped), 1);
    LongDateCvt made = Date(kLate), changed = Date(kLate + 86400);
    untyped->SetCreatedModifiedAndLinkState(&made, &changed, 2);

    GWorldPtr world = nullptr;
    Rect bounds{0, 0, 140, 420};
    ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, kNativeEndianPixMap), noErr);
    SetGWorld(world, nullptr);
    const RGBColor white{65535, 65535, 65535}, black{0, 0, 0};
    RGBForeColor(&white);
    PaintRect(&bounds);
    RGBForeColor(&black);
    DrawTraceCapture trace;
    // Lines: 0 Folder, 1 A.qws, 2 b.qws, 3 untyped. The page starts at line 1.
    long line = 0, x = 10, y = 30;
    EXPECT_EQ(root->PrintAllNodesFromNode(1, 10, &line, &x, 0, 20, &y, 20), 1);
    EXPECT_EQ(line, 4);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 90);
    std::vector<std::vector<double>> lines, texts;
    for (const auto& e : trace.Entries()) {
        if (e.operation == "LineTo" || e.operation == "MoveTo") lines.push_back(e.arguments);
        if (e.operation == "DrawString") texts.push_back(e.arguments);
    }
    // Three lines drawn: two file icons indented by one level, then the untyped node's.
    ASSERT_EQ(texts.size(), 6u);
    ASSERT_EQ(lines.size(), 3u * 9 + 6);   // each icon 9 pen calls, each text a move
    // The first file icon at (30, 30), size 20: its outline and its fold.
    const std::vector<std::vector<double>> icon = {{30, 30}, {30, 12}, {40, 12}, {44, 18}, {44, 30},
                                                   {30, 30}, {40, 12}, {40, 18}, {44, 18}};
    for (size_t i = 0; i < icon.size(); ++i) {
        ASSERT_GE(lines[i].size(), 2u);
        EXPECT_EQ(lines[i][0], icon[i][0]) << i;
        EXPECT_EQ(lines[i][1], icon[i][1]) << i;
    }
    EXPECT_EQ(lines[9][0], 50);   // the name beside the icon
    EXPECT_EQ(lines[9][1], 30);
    // The untyped node at the outer level, two lines further down.
    EXPECT_EQ(lines[22][0], 10);
    EXPECT_EQ(lines[22][1], 70);
    // The untyped node's information is its two dates, in full: after 2040 the low word
    // alone would give another day. The pen ends after that text.
    auto dateText = [](int64_t seconds) {
        Str255 text = {};
        GetDateStringfromDFP(static_cast<double>(seconds), &text, shortDate);
        return std::string(reinterpret_cast<char*>(text + 1), text[0]);
    };
    ASSERT_NE(dateText(kLate), dateText(static_cast<uint32_t>(kLate)));
    const std::string info = " <" + dateText(kLate) + "><" + dateText(kLate + 86400) + ">";
    Point pen;
    GetPen(&pen);
    EXPECT_EQ(pen.h, 10 + 20 + std::max(Bx_StringWidth("Folder"), Bx_StringWidth("untyped")) + Bx_StringWidth("A") +
                         Bx_StringWidth(info.c_str()));
    {
        DrawTraceCapture outline;
        folder->DrawFolderIcon(0, 20, 0, 20);
        std::vector<std::vector<double>> points;
        for (const auto& e : outline.Entries())
            if (e.operation == "LineTo" || e.operation == "MoveTo") points.push_back({e.arguments[0], e.arguments[1]});
        const std::vector<std::vector<double>> expected = {{0, 20}, {0, 9}, {9, 9}, {11, 6}, {16, 6}, {18, 9}, {18, 20}, {0, 20}};
        EXPECT_EQ(points, expected);
    }
    EXPECT_TRUE(SnapshotPortToPNG(world, "database_outline.png"));
    SetGWorld(nullptr, nullptr);
    DisposeGWorld(world);
}
