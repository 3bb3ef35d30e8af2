/*
 * Checks that a database tree survives being saved and opened again, and what opening does when
 * the file or its members have changed in between. The usual path is to build a tree, save it,
 * then alter the database's bytes or its member files on disk, and open it into a second
 * container. Describe turns both trees into text so that one string comparison covers them whole.
 * Several tests work on byte offsets in the saved file, so they depend on the layout: a fixed part
 * of 316 bytes, folder records, file records, then the page format.
 */
#include "model/database/BXDataBaseNode.h"

#include "model/database/tests/DataBaseFileFixture.h"
#include "app/application/ApplicationSharedValues.h"
#include "foundation/collections/NamedObjectList.h"
#include "model/files/tests/OlderWorksheetFixtures.h"
#include "model/worksheet/DataSheet.h"
#include "platform/core/Memory.h"
#include "platform/files/Files.h"
#include "platform/testing/ScriptedAnswers.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {
// The tree as text: type, name, link state, colour, marker, dates, rows; children in order.
std::string Describe(BXDataBaseNode* node)
{
    // The node passed in is not described, only what lies below it, so a difference in the root's
    // own name or looks does not show here. Unique IDs are left out too, because reopening gives
    // new ones and equal trees would then never compare equal.
    std::string out;
    for (long i = 0; i < node->GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = node->GetChildNodeNumber(i);
        int colour = 0, marker = 0, size = 0;
        c->GetNodesColorAndMarkerNums(&colour, &marker, &size);
        LongDateCvt made{}, changed{};
        c->GetCreatedAndModified(&made, &changed);
        out += (c->TypeOfNode() == kNodeFolder ? "D:" : "F:") + std::string(c->GetPointerToName()) + " l" +
               std::to_string(c->GetNodeLinkState()) + " c" + std::to_string(colour) + " m" + std::to_string(marker) +
               " " + std::to_string(Seconds(made)) + "/" + std::to_string(Seconds(changed));
        // The brackets make nesting visible: a folder A holding B ends as "A ... [B ... []; ]; ",
        // while two folders side by side give "A ... []; B ... []; ". An empty folder still shows
        // its empty brackets.
        if (c->TypeOfNode() == kNodeFolder)
            out += " [" + Describe(c) + "]";
        else
            out += " rows " + std::to_string(c->GetNumObjectsOfDataNode());
        out += "; ";
    }
    return out;
}

// Gathers the IDs of the node and everything below it, but the sizes of the descendants alone,
// since a size is read from each child before the recursion. Both containers are added to, not
// cleared, so a caller who reuses one must empty it first.
void CollectIDs(BXDataBaseNode* node, std::set<long>* ids, std::vector<int>* sizes)
{
    ids->insert(node->GetUniqueID());
    for (long i = 0; i < node->GetNumberOfChildNodes(); ++i) {
        BXDataBaseNode* c = node->GetChildNodeNumber(i);
        // Starting at -1 keeps a size that was never filled in from passing for the 0 that the
        // caller expects.
        int size = -1;
        c->GetNodesColorAndMarkerNums(nullptr, nullptr, &size);
        sizes->push_back(size);
        CollectIDs(c, ids, sizes);
    }
}
} // namespace

class DatabaseFileTest : public DataBaseFileFixture {};

TEST_F(DatabaseFileTest, EmptyDatabaseInBothVersions)
{
    std::string db = PathOf("empty.db");
    auto root = NewRoot(db);
    root->SetExportState(2);
    ASSERT_EQ(Save(root.get(), db, false), 1);
    std::string bytes = Read(db);
    ASSERT_EQ(bytes.size(), 320u);   // fixed part 316 and a page format of 4 bytes
    EXPECT_EQ(bytes.substr(0, 39), "<FileFormat>BX_DB_MAC_0002</FileFormat>");
    // The byte after the 39 characters of the format mark holds the export state set above.
    EXPECT_EQ(bytes[39], 2);
    EXPECT_EQ(bytes.substr(48, 10), std::string("empty.db\0-", 10));

    // Version 1 has no export state byte, so byte 39 is cut out, which takes 320 bytes to 319. The
    // mark's digits stand at 22 to 25, and replacing three characters from 23 turns 0002 into
    // 0001.
    std::string version1 = bytes.substr(0, 39) + bytes.substr(40);
    version1.replace(23, 3, "001");
    std::string p1 = Make("v1.db", version1);
    ASSERT_EQ(Read(p1).size(), 319u);
    for (const std::string& path : {db, p1}) {
        std::unique_ptr<BXDataBaseMainContainer> back;
        ComRecordBetweenWindowAndData state;
        InitComRecord(&state);
        EXPECT_EQ(Open(path, &back, &state), 1) << path;
        EXPECT_EQ(back->GetNumberOfChildNodes(), 0);
        EXPECT_EQ(state.colorIndex, 11);
        EXPECT_EQ(state.markerNumber, 12);
        // The name comes from inside the file and not from its path: the copy opened as v1.db
        // still answers "empty.db".
        EXPECT_STREQ(back->GetPointerToName(), "empty.db");
        // Without a stored export state, the version 1 file opens with 1.
        EXPECT_EQ(back->GetExportState(), path == db ? 2 : 1);
        EXPECT_EQ(state.pageFormat, nullptr);
        DisposeComRecordContents(&state);
    }
}

// The database's own file object writes over the file in place: a longer file that was
// there keeps none of its tail, and the file is the one a fresh save makes.
TEST_F(DatabaseFileTest, SavingOverALongerFileLeavesNoTail)
{
    std::string db = PathOf("over.db");
    auto root = NewRoot(db);
    ASSERT_EQ(Save(root.get(), db, false), 1);
    const std::string fresh = Read(db);
    // Puts the same database back with 4000 extra bytes behind it. If the save wrote in place
    // without shortening the file, they would still be there in the comparison below.
    Make("over.db", fresh + std::string(4000, 'x'));
    ComRecordBetweenWindowAndData state;
    InitComRecord(&state);
    // The colour and marker are part of what is written, so they must be the values the first save
    // used, or the two files would differ for a reason that has nothing to do with the tail.
    state.colorIndex = 11;
    state.markerNumber = 12;
    ASSERT_EQ(root->Save(&state), 1);
    DisposeComRecordContents(&state);
    EXPECT_EQ(Read(db), fresh);
}

TEST_F(DatabaseFileTest, TreeComesBackWithNewIDsAndTheDatabasesLooks)
{
    std::string db = PathOf("tree.db");
    auto root = BuildTree(db);
    std::string before = Describe(root.get());
    ASSERT_EQ(Save(root.get(), db), 1);
    std::set<long> written;
    std::vector<int> sizes;
    CollectIDs(root.get(), &written, &sizes);

    std::unique_ptr<BXDataBaseMainContainer> back;
    ASSERT_EQ(Open(db, &back), 1);
    EXPECT_EQ(Describe(back.get()), before);
    // These two checks keep the comparison above meaningful: the tree really contains an empty
    // folder and a late date, the cases most easily lost on the way.
    EXPECT_NE(before.find("D:Empty"), std::string::npos);
    EXPECT_NE(before.find(std::to_string(kLate)), std::string::npos);
    std::set<long> read;
    // The sizes from the written tree are still in the vector and would be tested along with those
    // of the reopened one.
    sizes.clear();
    CollectIDs(back.get(), &read, &sizes);
    // No ID may be shared between the two trees, the root's included, since both are open at the
    // same time.
    for (long id : read) EXPECT_EQ(written.count(id), 0u) << id;
    for (int size : sizes) EXPECT_EQ(size, 0);
    // The members' data, and the merged variable list of the root.
    EXPECT_GE(back->GetVariablePos("a"), 0);
    BXDataBaseNode* inner = back->GetChildNodeNumber(1)->GetChildNodeNumber(0);
    ASSERT_STREQ(inner->GetPointerToName(), "Inner");
    EXPECT_EQ(inner->GetChildNodeNumber(0)->GetNumObjectsOfDataNode(), 3);

    // The version 1 layout of the same tree reads the same.
    std::string bytes = Read(db);
    std::string version1 = bytes.substr(0, 39) + bytes.substr(40);
    version1.replace(23, 3, "001");
    std::string p1 = Make("tree1.db", version1);
    std::unique_ptr<BXDataBaseMainContainer> old;
    ASSERT_EQ(Open(p1, &old), 1);
    EXPECT_EQ(Describe(old.get()), before);
}

// A file larger than the reader's buffer of 64 KB: 160 folders of long names, three deep, and
// a member beside the database in the last of them come back whole, in both versions.
TEST_F(DatabaseFileTest, ATreeLargerThanTheReadBufferComesBackWhole)
{
    std::string db = PathOf("large.db");
    auto root = NewRoot(db);
    // The lengths vary with f, so the records do not fall at a regular spacing against the
    // buffer's end. Folder 3, for example, is "Folder 3 " followed by 383 times the letter d.
    auto name = [](int f) { return "Folder " + std::to_string(f) + " " + std::string(380 + f % 7, static_cast<char>('a' + f % 26)); };
    BXDataBaseNode* last = nullptr;
    // Each pass adds four folders: one at the top, one inside it, one inside that, and a second
    // child of the top one. The last pass leaves folder 158 in "last", three levels down.
    for (int t = 0; t < 40; ++t) {
        BXDataBaseNode* top = AddFolder(root.get(), name(4 * t).c_str());
        BXDataBaseNode* inner = AddFolder(top, name(4 * t + 1).c_str());
        last = AddFolder(inner, name(4 * t + 2).c_str());
        AddFolder(top, name(4 * t + 3).c_str());
    }
    BXDataBaseNode* member = Import(root.get(), last, WriteMember("member.qws", 3, 0));
    ASSERT_NE(member, nullptr);
    LongDateCvt made = Date(kLate), changed = Date(kLate + 1);
    member->SetCreatedModifiedAndLinkState(&made, &changed, 1);
    const std::string before = Describe(root.get());
    ASSERT_EQ(Save(root.get(), db), 1);
    const std::string bytes = Read(db);
    // Makes sure the test still does its job: a folder takes 44 bytes and a name of at least 389,
    // so 160 of them need 69,280 bytes or more. Shorter names could bring the file under 64 KB,
    // and the test would pass without refilling the buffer.
    ASSERT_GT(bytes.size(), 65536u);

    std::string version1 = bytes.substr(0, 39) + bytes.substr(40);
    version1.replace(23, 3, "001");
    for (const std::string& path : {db, Make("large1.db", version1)}) {
        std::unique_ptr<BXDataBaseMainContainer> back;
        ASSERT_EQ(Open(path, &back), 1) << path;
        EXPECT_EQ(Describe(back.get()), before) << path;
        EXPECT_EQ(back->GetTotalNumberOfFilesFromNode(), 1) << path;
    }
}

TEST_F(DatabaseFileTest, MovedMemberIsFoundAndTheReadSaysSo)
{
    // Moved from its folder to the database's own, or into a folder beside its first one.
    for (const char* to : {"m3.qws", "b/m3.qws"}) {
        SCOPED_TRACE(to);
        // Clears what the previous pass left, above all the moved m3.qws, which could otherwise be
        // found in place of the one this pass moves.
        ASSERT_EQ(system(("rm -rf '" + PathOf("a") + "' '" + PathOf("b") + "' '" + PathOf("m3.qws") + "'").c_str()), 0);
        std::string db = PathOf("tree.db");
        auto root = BuildTree(db);
        ASSERT_EQ(Save(root.get(), db), 1);
        ASSERT_EQ(system(("mkdir -p '" + PathOf("b") + "'").c_str()), 0);
        ASSERT_EQ(std::rename(PathOf("a/m3.qws").c_str(), PathOf(to).c_str()), 0);
        std::unique_ptr<BXDataBaseMainContainer> back;
        // The result tells three outcomes apart: 0 when the database cannot be read, 1 when it
        // opened, and 2 when it opened but a member was found somewhere other than where the file
        // says.
        ASSERT_EQ(Open(db, &back), 2);
        EXPECT_EQ(Describe(back.get()), Describe(root.get()));
    }
}

TEST_F(DatabaseFileTest, AMemberRenamedAfterTheSaveThatRewroteItIsFoundAsItself)
{
    // The window writes the database, then every closed member into a new version of its
    // file; the member renamed afterwards is still the one the database names, and no
    // other member's file stands in for it.
    std::string db = PathOf("renamed.db");
    auto root = NewRoot(db);
    Import(root.get(), root.get(), WriteMember("a/m1.qws", 1, 10));
    Import(root.get(), root.get(), WriteMember("a/m2.qws", 2, 20));
    ASSERT_EQ(Save(root.get(), db), 1);
    ASSERT_EQ(root->SaveAllDirtyDataBaseNodes(), 1);
    ASSERT_EQ(std::rename(PathOf("a/m1.qws").c_str(), PathOf("a/renamed.qws").c_str()), 0);
    std::unique_ptr<BXDataBaseMainContainer> back;
    ASSERT_EQ(Open(db, &back), 2);
    ASSERT_EQ(back->GetNumberOfChildNodes(), 2);
    EXPECT_EQ(std::string(back->GetChildNodeNumber(0)->GetDatabaseFFSpec()->path), PathOf("a/renamed.qws"));
    EXPECT_EQ(std::string(back->GetChildNodeNumber(1)->GetDatabaseFFSpec()->path), PathOf("a/m2.qws"));
    EXPECT_EQ(back->GetChildNodeNumber(0)->GetNumObjectsOfDataNode(), 1);
    EXPECT_EQ(back->GetChildNodeNumber(1)->GetNumObjectsOfDataNode(), 2);
    // Rows are numbered through the members in tree order: row 0 is the single row of the renamed
    // file, and rows 1 and 2 belong to m2.qws with 20 and 21. Swapped members would show up here.
    EXPECT_EQ(back->GetValue(0, "a"), 10.0);
    EXPECT_EQ(back->GetValue(1, "a"), 20.0);
    EXPECT_EQ(back->GetValue(2, "a"), 21.0);
}

TEST_F(DatabaseFileTest, MemberAwayWhileSavingKeepsItsAlias)
{
    std::string db = PathOf("away.db");
    auto root = NewRoot(db);
    std::string member = WriteMember("a/away.qws", 2, 1);
    Import(root.get(), root.get(), member);
    // The contents are kept so the member can return to the same path after the save. The save has
    // to succeed while the file is gone, and the open that follows must find it without asking.
    const std::string bytes = Read(member);
    ASSERT_EQ(std::remove(member.c_str()), 0);
    ScriptStandardAlert(2);   // not located
    ASSERT_EQ(Save(root.get(), db), 1);
    Make("a/away.qws", bytes);
    std::unique_ptr<BXDataBaseMainContainer> back;
    ASSERT_EQ(Open(db, &back), 1);
    ASSERT_EQ(back->GetNumberOfChildNodes(), 1);
    EXPECT_EQ(back->GetChildNodeNumber(0)->GetNumObjectsOfDataNode(), 2);
}

TEST_F(DatabaseFileTest, MembersOfOlderVersionsAndUnreadableMembers)
{
    std::string db = PathOf("old.db");
    auto root = NewRoot(db);
    std::string v1 = Make("v1.qws", [] {
        auto b = older_worksheet_fixtures::Version0002(1);
        return std::string(b.begin(), b.end());
    }());
    BXDataBaseNode* old = Import(root.get(), root.get(), v1);
    ASSERT_NE(old, nullptr);
    EXPECT_STREQ(root->GetPointerToTextValue(0, "T"), "\xC3\xA9");
    std::string bad = WriteMember("bad.qws", 2, 1);
    BXDataBaseNode* later = Import(root.get(), root.get(), bad);
    ASSERT_NE(later, nullptr);
    ASSERT_EQ(Save(root.get(), db), 1);

    // The member is cut short: it stays as an empty node and the user is told.
    std::string bytes = Read(bad);
    // Cut after the database was saved, so the database still names the member properly and only
    // reading the member fails.
    Make("bad.qws", bytes.substr(0, 420));
    ScriptStandardAlert(1);
    std::unique_ptr<BXDataBaseMainContainer> back;
    ASSERT_EQ(Open(db, &back), 1);
    ASSERT_EQ(back->GetNumberOfChildNodes(), 2);
    EXPECT_EQ(back->GetChildNodeNumber(0)->GetNumObjectsOfDataNode(), 1);
    EXPECT_EQ(back->GetChildNodeNumber(1)->GetNumObjectsOfDataNode(), 0);
    ASSERT_FALSE(ModalTranscript().empty());
    // Title and message are searched as one string, so it does not matter which of them carries
    // the text.
    EXPECT_NE((ModalTranscript().back().title + ModalTranscript().back().message).find("Unable to read file:"),
              std::string::npos);
    // Saving the database leaves the unreadable member's file alone.
    ASSERT_EQ(back->SaveAllDirtyDataBaseNodes(), 1);
    EXPECT_EQ(Read(bad), bytes.substr(0, 420));
}

TEST_F(DatabaseFileTest, MemberOfTheCurrentTypeLocatedByTheUser)
{
    std::string db = PathOf("loc.db");
    auto root = NewRoot(db);
    Import(root.get(), root.get(), WriteMember("a/lost.qws", 2, 5));
    ASSERT_EQ(Save(root.get(), db), 1);
    // Four rows against the lost file's two, so the row count shows which file was read.
    std::string picked = WriteMember("elsewhere/renamed.qws", 4, 50);
    ASSERT_EQ(PlatformSetFileTypeAndCreator(picked.c_str(), 'BQWS', 'BXAP'), 1);
    ASSERT_EQ(std::remove(PathOf("a/lost.qws").c_str()), 0);
    ScriptStandardAlert(1);
    // The alert's answer 1 leads on to the file dialog, and this is the file it returns. Answer 2
    // further down declines, and no file is scripted for it.
    ScriptGetFile({picked});
    std::unique_ptr<BXDataBaseMainContainer> back;
    ASSERT_EQ(Open(db, &back), 2);
    ASSERT_EQ(back->GetNumberOfChildNodes(), 1);
    EXPECT_STREQ(back->GetChildNodeNumber(0)->GetPointerToName(), "renamed.qws");
    EXPECT_EQ(back->GetChildNodeNumber(0)->GetNumObjectsOfDataNode(), 4);

    // Cancelled: the member drops out and the rest opens.
    ASSERT_EQ(Save(back.get(), db), 1);
    ASSERT_EQ(std::remove(picked.c_str()), 0);
    ScriptStandardAlert(2);
    ASSERT_EQ(Open(db, &back), 1);
    EXPECT_EQ(back->GetNumberOfChildNodes(), 0);
    EXPECT_NE(TakeLog().find("Could not resolve alias during open db"), std::string::npos);
}

TEST_F(DatabaseFileTest, TruncatedAndHostileFilesFailCleanly)
{
    std::string db = PathOf("tree.db");
    auto root = BuildTree(db);
    ASSERT_EQ(Save(root.get(), db), 1);
    const std::string whole = Read(db);
    // Every proper beginning of the file is tried, from no bytes to all but the last, and each
    // must be refused. The loop stops short of the full length because the whole file opens.
    for (size_t n = 0; n < whole.size(); ++n) {
        std::unique_ptr<BXDataBaseMainContainer> back;
        ASSERT_EQ(Open(Make("cut.db", whole.substr(0, n)), &back), 0) << n;
    }
    // Returns a changed copy and leaves "whole" as it was, so the cases do not build on each
    // other. The four bytes go in with the highest first, as the file stores them: 400 becomes 00
    // 00 01 90.
    auto patch = [&](size_t at, int32_t v) {
        std::string b = whole;
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(static_cast<uint32_t>(v) >> (24 - 8 * i));
        return b;
    };
    // Folder records come first, each 44 bytes and its name, so the first file record starts at
    // 316 + 132 + 15 = 463. Adding or renaming a folder in the fixture's tree moves it.
    const size_t firstFolder = 316, firstFile = 316 + 3 * 44 + 5 + 5 + 5;   // names "Empty", "Outer", "Inner"; then "m3.qws"
    const size_t pAt = whole.size() - 8;
    struct Case { const char* what; size_t at; int32_t value; } cases[] = {
        {"F huge", 308, 0x7FFFFFFF}, {"F negative", 308, -1}, {"G huge", 312, 0x7FFFFFFF}, {"G negative", 312, -3},
        {"F beyond the bytes", 308, 400}, {"k huge", firstFolder + 40, 0x7FFFFFFF}, {"k negative", firstFolder + 40, -1},
        {"file k huge", firstFile + 40, 1 << 30}, {"a huge", firstFile + 44 + 6, 0x7FFFFFF0}, {"a negative", firstFile + 44 + 6, -2},
        {"p huge", pAt, 0x7FFFFFFF}, {"p negative", pAt, -4},
    };
    // Confirms the computed offset before it is used. If it were off, the patches would hit other
    // bytes, and a refusal would prove nothing about the fields named in the table.
    ASSERT_EQ(whole.substr(firstFile + 44, 6), "m3.qws");
    for (const Case& c : cases) {
        std::unique_ptr<BXDataBaseMainContainer> back;
        EXPECT_EQ(Open(Make("hostile.db", patch(c.at, c.value)), &back), 0) << c.what;
    }
}

TEST_F(DatabaseFileTest, OrphanFileRecordIsSkipped)
{
    std::string db = PathOf("tree.db");
    auto root = BuildTree(db);
    ASSERT_EQ(Save(root.get(), db), 1);
    std::string b = Read(db);
    // The same place as in the truncation test, 463: after the fixed part and the records of the
    // three folders.
    const size_t firstFile = 316 + 3 * 44 + 15;
    const char nowhere[] = {0x7F, 0x7F, 0x7F, 0x00};   // a parent ID no node has
    std::memcpy(&b[firstFile + 36], nowhere, 4);
    // The result is dropped on purpose, so that the search below sees what this open logged and
    // not earlier messages.
    TakeLog();
    std::unique_ptr<BXDataBaseMainContainer> back;
    ASSERT_EQ(Open(Make("orphan.db", b), &back), 1);
    // Only the orphan is lost. The other two members are kept and the open still counts as a
    // success.
    EXPECT_EQ(back->GetTotalNumberOfFilesFromNode(), 2);
    EXPECT_EQ(Describe(back.get()).find("m3.qws"), std::string::npos);
    EXPECT_NE(TakeLog().find("File not handled"), std::string::npos);
}

TEST_F(DatabaseFileTest, NestedMemberWithoutAliasFailsTheSaveAndKeepsTheOldFile)
{
    std::string db = PathOf("tree.db");
    auto root = BuildTree(db);
    ASSERT_EQ(Save(root.get(), db), 1);
    const std::string old = Read(db);
    BXDataBaseNode* inner = root->GetChildNodeNumber(1)->GetChildNodeNumber(0);
    int ok = 0;
    auto* bare = new BXDataBaseNode("bare", inner, &ok, TheApplicationSharedValues()->GetNewUniqueID());
    // The type makes the save treat the node as a member file, though no file was ever imported
    // for it and there is no alias to write.
    bare->SetNodeType(kNodeWorksheetFile);
    ASSERT_EQ(inner->AddNewChild(bare), 1);
    TakeLog();
    EXPECT_EQ(Save(root.get(), db), 0);
    // A failed save must leave the earlier database byte for byte as it was.
    EXPECT_EQ(Read(db), old);
    // The search text has to match the logged wording letter for letter, its spelling included.
    EXPECT_NE(TakeLog().find("write errr"), std::string::npos);
}
