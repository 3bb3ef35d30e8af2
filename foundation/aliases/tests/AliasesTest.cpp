// The missing-file search in temporary folder trees: the names tried beside the holder,
// the candidate choice (names, letter case, the recorded identity), the bounded tree
// search, the manual locate through scripted answers, our alias record and Mac-written
// records, and the relative link and launch helpers.
#include "foundation/aliases/Aliases.h"

#include "foundation/log/ErrorLog.h"
#include "platform/core/Memory.h"
#include "platform/dialogs/Alerts.h"
#include "platform/testing/LauncherFake.h"
#include "platform/testing/ScriptedAnswers.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Write's default bytes begin with this tag, so a file written without explicit content passes the
// header check, while holders written as "viewer" or "db" do not.
const char* kTag = "<FileFormat>BX_WS";

// Each test gets a folder tree of its own below root_, so it can rename, delete or fill folders
// without another test's files turning up in a search. The fixture also checks that the dialog
// answers a test queued were used up.
class AliasesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array
        // and not a pointer to a literal.
        char pattern[] = "/tmp/quorel-aliases-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        ClearModalScripts();
    }
    void TearDown() override
    {
        // An answer still pending means that a dialog the test counted on never appeared. The
        // count has to be read before the scripts are cleared.
        EXPECT_EQ(PendingScriptedAnswers(), 0u);
        ClearModalScripts();
        std::string cmd = "rm -rf '" + root_ + "'";
        EXPECT_EQ(system(cmd.c_str()), 0);
    }
    std::string Path(const std::string& relative) { return root_ + "/" + relative; }
    // A file (and its folders) with the given first bytes.
    FSSpec Write(const std::string& relative, const std::string& bytes = "<FileFormat>BX_WS_MAC_2004 data")
    {
        std::string path = Path(relative);
        // root_ always contributes a slash, so a bare name gives root_ itself: "pick/Data.ws"
        // makes the folder pick, "Data.ws" makes nothing new.
        std::string folder = path.substr(0, path.rfind('/'));
        std::string cmd = "mkdir -p '" + folder + "'";
        EXPECT_EQ(system(cmd.c_str()), 0);
        // The stream is a temporary that closes at the end of the statement, so the bytes are in
        // the file before Spec looks it up. Writing the same name again replaces the content.
        std::ofstream(path, std::ios::binary) << bytes;
        return Spec(relative);
    }
    // The item has to exist already: a missing one gives fnfErr, which counts as a failure here.
    // For a place yet to be created, call FSPathMakeFSSpec directly, as RelativeLinkAndLaunch
    // does.
    FSSpec Spec(const std::string& relative)
    {
        FSSpec s{};
        EXPECT_EQ(FSPathMakeFSSpec(Path(relative).c_str(), &s), noErr) << relative;
        return s;
    }
    std::string root_;
};

TEST_F(AliasesTest, NamesTriedBesideTheReferringFile)
{
    // The rows fix the adjusted names. An upper-case extension is also tried in lower case
    // ("Data.WS" as "Data.ws"), and a name without an extension is tried with ".ws" and ".db"
    // added. A name that has an extension gets nothing appended, so "Data.xy" does not find
    // "Data.xy.ws".
    struct Case {
        const char* wanted;
        const char* present;  // the file that exists
        bool found;
    } cases[] = {
        {"Data.WS", "Data.WS", true},  {"Data.WS", "Data.ws", true},   {"Data.DB", "Data.db", true},
        {"Data", "Data.ws", true},     {"Data", "Data.db", true},      {"Data.WS", "Data.WS.ws", false},
        {"Data.xy", "Data.xy", true},  {"Data.xy", "Data.xy.ws", false}, {"Data.xy", "deep/er/Data.xy", true},
        // The tree search looks for every name tried, its own name first.
        {"Data", "deep/Data.db", true},  {"Data", "deep/Data", true}, {"Data.WS", "deep/Data.WS", true},
        {"Data.WS", "deep/Data.ws", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.wanted) + " with " + c.present);
        // Emptying the root keeps one row's file from satisfying the next row. The asterisk stands
        // outside the quotes because the shell would not expand it inside them.
        std::string cmd = "rm -rf '" + root_ + "'/*";
        ASSERT_EQ(system(cmd.c_str()), 0);
        FSSpec holder = Write("holder.qvi", "viewer");
        FSSpec present = Write(c.present);
        FSSpec target{};
        OSErr err = SeeIfWeeCanFindTheFileInTheFromFilesDirectoryOrAbove(&holder, c.wanted, &target, kTag);
        EXPECT_EQ(err, c.found ? noErr : fnfErr);
        if (c.found) {
            EXPECT_STREQ(target.path, present.path);
        }
    }
    // A file of the right name but the wrong header is not taken.
    FSSpec holder = Write("holder.qvi", "viewer");
    Write("Other.ws", "not a worksheet");
    FSSpec target{};
    EXPECT_EQ(SeeIfWeeCanFindTheFileInTheFromFilesDirectoryOrAbove(&holder, "Other.ws", &target, kTag), fnfErr);
    // Without a referring file there is no folder to start from, and the result is the ordinary
    // fnfErr.
    EXPECT_EQ(SeeIfWeeCanFindTheFileInTheFromFilesDirectoryOrAbove(nullptr, "Other.ws", &target, kTag), fnfErr);
}

TEST_F(AliasesTest, CandidateChoiceByNameCaseAndIdentity)
{
    // The two files lie in different folders so that names differing only in case can exist
    // together even on a file system that ignores case.
    FSSpec lower = Write("a/abc"), upper = Write("b/ABC");
    FSSpec list[] = {lower, upper}, chosen{};
    ASSERT_EQ(FindMostLikelyCandidateFromFSSpecList(list, 2, "ABC", &chosen, kTag), noErr);
    EXPECT_STREQ(chosen.path, upper.path);  // the exact name wins even in second place
    // The count of 1 hides the exact match in second place, leaving only "abc" for "ABC".
    ASSERT_EQ(FindMostLikelyCandidateFromFSSpecList(list, 1, "ABC", &chosen, kTag), noErr);
    EXPECT_STREQ(chosen.path, lower.path);  // then the name ignoring case
    FSSpec other = Write("c/xyz");
    FSSpec two[] = {other, Write("c/uvw")};
    EXPECT_EQ(FindMostLikelyCandidateFromFSSpecList(two, 2, "ABC", &chosen, kTag), fnfErr);

    // A single candidate of another name: only the very file the alias recorded.
    QuorelAliasInfo identity;
    // The record describes c/xyz itself. Since the wanted name "Renamed" fits no file here, only
    // the recorded device and inode can decide the next three calls.
    ASSERT_EQ(DescribeAliasTarget(nullptr, other.path, &identity), noErr);
    EXPECT_EQ(FindMostLikelyCandidateFromFSSpecList(&other, 1, "Renamed", &chosen, kTag, &identity), noErr);
    EXPECT_EQ(FindMostLikelyCandidateFromFSSpecList(&other, 1, "Renamed", &chosen, kTag), fnfErr);
    QuorelAliasInfo stranger;
    ASSERT_EQ(DescribeAliasTarget(nullptr, lower.path, &stranger), noErr);
    EXPECT_EQ(FindMostLikelyCandidateFromFSSpecList(&other, 1, "Renamed", &chosen, kTag, &stranger), fnfErr);

    FSRef refs[2], ref{};
    ASSERT_EQ(FSpMakeFSRef(&lower, &refs[0]), noErr);
    ASSERT_EQ(FSpMakeFSRef(&upper, &refs[1]), noErr);
    HFSUniStr255 wanted;
    ASSERT_TRUE(HFSUniStr255FromUTF8("ABC", &wanted));
    ASSERT_EQ(FindMostLikelyCandidateFromFSRefList(refs, 2, &wanted, &ref, kTag), noErr);
    EXPECT_STREQ(ref.path, upper.path);
    // The FSRef form is stricter than the FSSpec form: a/abc alone is refused for "ABC" here,
    // though the FSSpec call above accepted the same file by ignoring case.
    EXPECT_EQ(FindMostLikelyCandidateFromFSRefList(refs, 1, &wanted, &ref, kTag), fnfErr);
}

TEST_F(AliasesTest, ResolutionFollowsMovesAndRenames)
{
    FSSpec holder = Write("set/base.db", "db");
    FSSpec sheet = Write("set/sheets/one.ws");
    AliasHandle alias = nullptr;
    ASSERT_EQ(QuorelNewAlias(&holder, &sheet, &alias), noErr);
    FSSpec found{};
    // Starting from true proves that the call itself writes false when the file is still at its
    // recorded place.
    Boolean searched = true;
    ASSERT_EQ(ResolveAliasTryHard(&holder, alias, &found, &searched, kTag, 'BXSS'), noErr);
    EXPECT_STREQ(found.path, sheet.path);
    EXPECT_FALSE(searched);

    // The set moves as a whole: found by the relative path at the first attempt.
    ASSERT_EQ(rename(Path("set").c_str(), Path("moved").c_str()), 0);
    FSSpec movedHolder = Spec("moved/base.db");
    // The recorded absolute path still runs through "set" and leads nowhere now. Holder and sheet
    // moved together, so the path from one to the other, sheets/one.ws, still holds.
    ASSERT_EQ(ResolveAliasTryHard(&movedHolder, alias, &found, &searched, kTag, 'BXSS'), noErr);
    EXPECT_EQ(std::string(found.path), Path("moved/sheets/one.ws"));

    // Renamed in its folder: found by device and inode.
    ASSERT_EQ(rename(Path("moved/sheets/one.ws").c_str(), Path("moved/sheets/renamed.ws").c_str()), 0);
    // Now both recorded paths end at a name that is gone. A rename keeps the inode, so the
    // identity still leads to the file, and searched reports that it took more than the paths.
    ASSERT_EQ(ResolveAliasTryHardVersion2(&movedHolder, alias, &found, &searched, kTag), noErr);
    EXPECT_EQ(std::string(found.path), Path("moved/sheets/renamed.ws"));
    EXPECT_TRUE(searched);

    // The caller renews the record; the plain resolution then follows a rename by the
    // recorded identity and rewrites the record for the new place.
    Boolean changed = false;
    // ResolveAliasPlain takes no referring file and so cannot start a relative path anywhere. The
    // record therefore has to be brought up to date with the moved folder before the next rename.
    ASSERT_EQ(QuorelUpdateAlias(&movedHolder, &found, alias, &changed), noErr);
    EXPECT_TRUE(changed);
    ASSERT_EQ(rename(Path("moved/sheets/renamed.ws").c_str(), Path("moved/sheets/one.ws").c_str()), 0);
    ASSERT_EQ(ResolveAliasPlain(alias, &found), noErr);
    QuorelAliasInfo info;
    // The handle is passed by value and read back here, so the new path has to have been written
    // into the record behind that same handle.
    ASSERT_TRUE(ReadAnyAliasRecord(alias, &info));
    EXPECT_EQ(info.absolutePath, Path("moved/sheets/one.ws"));
    DisposeHandle(reinterpret_cast<Handle>(alias));
}

TEST_F(AliasesTest, ARenameAfterASaveFindsTheFileAndNeverAStranger)
{
    FSSpec holder = Write("set/base.db", "db");
    FSSpec sheet = Write("set/one.ws");
    // A second valid worksheet in the same folder makes sure that the header tag alone cannot
    // settle the choice.
    FSSpec other = Write("set/other.ws");
    AliasHandle alias = nullptr;
    ASSERT_EQ(QuorelNewAlias(&holder, &sheet, &alias), noErr);
    // A save gives the file a new inode; the record still names it after a rename.
    ASSERT_EQ(SafeReplaceFile(sheet.path, [](int refNum) {
                  // The saved content has to begin with the tag again, or the search would refuse
                  // the file for its header. The length leaves out the literal's closing null.
                  static const char bytes[] = "<FileFormat>BX_WS_MAC_2004 saved";
                  long n = sizeof bytes - 1;
                  return FSWrite(refNum, &n, bytes) == noErr;
              }),
              noErr);
    // After the save and this rename, neither the recorded inode nor the recorded name fits the
    // file. What still ties it to the record is its file number.
    ASSERT_EQ(rename(sheet.path, Path("set/renamed.ws").c_str()), 0);
    FSSpec found{};
    Boolean searched = false;
    ASSERT_EQ(ResolveAliasTryHardVersion2(&holder, alias, &found, &searched, kTag), noErr);
    EXPECT_EQ(std::string(found.path), Path("set/renamed.ws"));

    // A record whose inode has since gone to another file takes that file only when the
    // file number agrees: the renamed file's own record is not the other file's.
    QuorelAliasInfo info;
    ASSERT_TRUE(ReadAnyAliasRecord(alias, &info));
    struct stat st;
    ASSERT_EQ(stat(other.path, &st), 0);
    // The altered record points at other.ws by device and inode but keeps the file number of the
    // first sheet.
    info.inode = static_cast<uint64_t>(st.st_ino);
    info.device = static_cast<uint64_t>(st.st_dev);
    // With the rightful file gone, other.ws is the only worksheet left, and taking it would be the
    // wrong answer the next call must not give.
    ASSERT_EQ(remove(Path("set/renamed.ws").c_str()), 0);
    const std::string bytes = MakeQuorelAliasBytes(info);
    AliasHandle stale = nullptr;
    // The edited fields count only once they are turned into bytes again. The new handle is
    // separate from alias, and each is disposed of on its own.
    ASSERT_EQ(PtrToHand(bytes.data(), reinterpret_cast<Handle*>(&stale), static_cast<long>(bytes.size())), noErr);
    EXPECT_EQ(ResolveAliasTryHardVersion2(&holder, stale, &found, &searched, kTag), fnfErr);
    DisposeHandle(reinterpret_cast<Handle>(stale));
    DisposeHandle(reinterpret_cast<Handle>(alias));
}

TEST_F(AliasesTest, PlatformAndMacRecordsResolveToo)
{
    FSSpec holder = Write("doc.qvi", "viewer");
    FSSpec sheet = Write("Data.ws");
    AliasHandle plain = nullptr;
    // NewAlias makes the platform's own kind of record, not the one QuorelNewAlias writes, and the
    // resolver has to accept both.
    ASSERT_EQ(NewAlias(&holder, &sheet, &plain), noErr);
    FSSpec found{};
    Boolean searched = true;
    EXPECT_EQ(ResolveAliasTryHard(&holder, plain, &found, &searched, kTag, 'BXSS'), noErr);
    EXPECT_STREQ(found.path, sheet.path);
    DisposeHandle(reinterpret_cast<Handle>(plain));

    // A Mac-written record gives only the name: found beside the holder by it.
    std::string mac(150, '\0');
    // Byte 7 holds the version, byte 50 the length of the name and byte 51 its first character.
    // The replacement is as long as what it replaces, so no later offset shifts.
    mac[7] = 2;
    mac[50] = 7;
    mac.replace(51, 7, "Data.ws");
    // The length is given explicitly because the literal contains nulls, at which a plain
    // conversion would stop after two bytes.
    mac += std::string("\xFF\xFF\0\0", 4);
    // The size has to be set last, since it includes the four closing bytes: 150 + 4 = 154, which
    // fits in the low byte and leaves byte 4 at zero.
    mac[5] = static_cast<char>(mac.size());
    Handle h = nullptr;
    ASSERT_EQ(PtrToHand(mac.data(), &h, static_cast<long>(mac.size())), noErr);
    EXPECT_EQ(ResolveAliasTryHardVersion2(&holder, reinterpret_cast<AliasHandle>(h), &found, &searched, kTag), noErr);
    EXPECT_STREQ(found.path, sheet.path);
    EXPECT_TRUE(searched);
    DisposeHandle(h);
}

TEST_F(AliasesTest, TreeSearchFindsAMovedFileWithinItsBounds)
{
    FSSpec holder = Write("doc.qvi", "viewer");
    FSSpec moved = Write("x/y/z/Sheet.ws");
    HFSUniStr255 wanted;
    ASSERT_TRUE(HFSUniStr255FromUTF8("Sheet.ws", &wanted));
    FSRef from, found;
    ASSERT_EQ(FSpMakeFSRef(&holder, &from), noErr);
    ASSERT_EQ(SeeIfWeeCanFindTheFileInTheFromFilesDirectoryOrAboveVersion2_HFSUniStr(&from, &wanted, &found, kTag), noErr);
    EXPECT_STREQ(found.path, moved.path);
    // A link to it is never taken, and a folder deeper than the bound is not entered.
    ASSERT_EQ(system(("rm -rf '" + Path("x") + "'").c_str()), 0);
    std::string deep;
    // Sixteen times "d/" puts the file in the sixteenth folder below the holder's, which is just
    // too deep.
    for (int i = 0; i < kAliasTreeSearchLevels; ++i) deep += "d/";
    Write(deep + "Sheet.ws");
    Write("elsewhere/Sheet.ws.real");
    ASSERT_EQ(symlink(Path("elsewhere/Sheet.ws.real").c_str(), Path("Sheet2").c_str()), 0);
    EXPECT_EQ(SeeIfWeeCanFindTheFileInTheFromFilesDirectoryOrAboveVersion2_HFSUniStr(&from, &wanted, &found, kTag), fnfErr);
    // Cutting the first two characters drops one "d/", so this copy lies fifteen folders down, the
    // deepest place still searched.
    std::string shallower = deep.substr(2);
    Write(shallower + "Sheet.ws");
    EXPECT_EQ(SeeIfWeeCanFindTheFileInTheFromFilesDirectoryOrAboveVersion2_HFSUniStr(&from, &wanted, &found, kTag), noErr);
}

TEST_F(AliasesTest, TreeSearchStopsAfterTheItemBound)
{
    FSSpec holder = Write("doc.qvi", "viewer");
    // The empty files in "a" alone use up the item bound, so Late.ws is reported missing although
    // it exists and has the right header. The second search, after "a" is removed, shows that only
    // the number of items stood in the way.
    std::string cmd = "mkdir -p '" + Path("a") + "' && cd '" + Path("a") + "' && seq -w 1 " +
                      std::to_string(kAliasTreeSearchItems) + " | xargs touch";
    ASSERT_EQ(system(cmd.c_str()), 0);
    Write("z/Late.ws");
    FSSpec found{};
    EXPECT_EQ(SeeIfWeeCanFindTheFileInTheFromFilesDirectoryOrAbove(&holder, "Late.ws", &found, kTag), fnfErr);
    ASSERT_EQ(system(("rm -rf '" + Path("a") + "'").c_str()), 0);
    EXPECT_EQ(SeeIfWeeCanFindTheFileInTheFromFilesDirectoryOrAbove(&holder, "Late.ws", &found, kTag), noErr);
}

TEST_F(AliasesTest, ManualLocateAnswersAndLeavesTheTargetAlone)
{
    FSSpec sheet = Write("pick/Data.ws");
    FSSpec text = Write("pick/notes.txt", "hello");
    FSSpec untouched = Write("keep.ws");
    struct Case {
        const char* name;
        short alertItem;
        int chooser;  // 0 none, 1 cancel, 2 the text file, 3 the worksheet, 4 both
        OSErr result;
        const FSSpec* target;
    } cases[] = {
        {"declined", kAlertStdAlertCancelButton, 0, fnfErr, &untouched},
        {"chooser cancelled", kAlertStdAlertOKButton, 1, fnfErr, &untouched},
        {"wrong type", kAlertStdAlertOKButton, 2, fnfErr, &untouched},
        {"right type", kAlertStdAlertOKButton, 3, noErr, &sheet},
        {"right type among others", kAlertStdAlertOKButton, 4, noErr, &sheet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Just the answers a case should use are queued, in the order the dialogs ask for them.
        // Declining the alert must not lead to the chooser, so nothing is scripted for it then,
        // and TearDown fails the test if an answer is left over.
        ScriptStandardAlert(c.alertItem);
        if (c.chooser == 1) ScriptGetFileCancel();
        if (c.chooser == 2) ScriptGetFile({text.path});
        if (c.chooser == 3) ScriptGetFile({sheet.path});
        // Several files may be picked at once, and one of the expected type among them is enough.
        if (c.chooser == 4) ScriptGetFile({sheet.path, text.path});
        // The target starts out as a real file's spec, so a failing call that wrote anything into
        // its path would show in the comparison below.
        FSSpec target = untouched;
        EXPECT_EQ(DoOpenDocumentWhichWeDidNotFind('BXSS', "Data.ws", "Unknown", "Unknown", &target), c.result);
        EXPECT_STREQ(target.path, c.target->path);
    }
    bool shown = false;
    // Title and message are joined because the sentence may stand in either part of the dialog.
    // One matching entry among those recorded is enough.
    for (const ModalTranscriptEntry& e : ModalTranscript())
        shown = shown || (e.title + e.message).find("The file: Data.ws Originally in: Unknown on Volume: Unknown was not found.") !=
                             std::string::npos;
    EXPECT_TRUE(shown);
}

TEST_F(AliasesTest, ManualLocateOfEitherWorksheetType)
{
    FSSpec current = Write("pick/Current.qws");
    // Both files hold the same bytes, whose header alone stands for 'BXSS'. Only the type set here
    // makes this one 'BQWS', so a type reported by the file layer has to win over the header.
    ASSERT_EQ(PlatformSetFileTypeAndCreator(current.path, 'BQWS', 'BXAP'), 1);
    FSSpec older = Write("pick/Older.ws");   // known by its header only
    const OSType worksheets[] = {'BQWS', 'BXSS'};
    for (const FSSpec* picked : {&current, &older}) {
        // The count cuts the array, so a count of 1 offers its first element, 'BQWS', alone. Of
        // the four runs only one is refused: Older.ws with a count of 1.
        for (int count : {1, 2}) {
            SCOPED_TRACE(std::string(picked->path) + " of " + std::to_string(count) + " type(s)");
            ScriptStandardAlert(kAlertStdAlertOKButton);
            ScriptGetFile({picked->path});
            FSSpec target{};
            // Offered only the current type, the older file is refused; offered both, either is taken.
            const bool taken = count == 2 || picked == &current;
            EXPECT_EQ(DoOpenDocumentWhichWeDidNotFind(worksheets, count, "Lost.qws", "Unknown", "Unknown", &target),
                      taken ? noErr : fnfErr);
            // target was zeroed, so an empty path after a refusal shows that it was left
            // untouched.
            EXPECT_STREQ(target.path, taken ? picked->path : "");
        }
    }
}

TEST_F(AliasesTest, UnreadableAliasFailsAtOnceAndLogs)
{
    FSSpec holder = Write("doc.qvi", "viewer");
    Handle junk = nullptr;
    // Four bytes of plain text fit no known kind of alias record. The length of 4 leaves out the
    // closing null.
    ASSERT_EQ(PtrToHand("junk", &junk, 4), noErr);
    FSSpec target{};
    // As above, true is the value the call has to overwrite: a record that cannot be read starts
    // no search.
    Boolean searched = true;
    EXPECT_EQ(ResolveAliasTryHard(&holder, reinterpret_cast<AliasHandle>(junk), &target, &searched, kTag, 'BXSS'), fnfErr);
    EXPECT_FALSE(searched);
    EXPECT_EQ(ResolveAliasTryHardVersion2(&holder, reinterpret_cast<AliasHandle>(junk), &target, &searched, kTag), fnfErr);
    std::ifstream log(GetErrorLogFilePath());
    std::stringstream all;
    all << log.rdbuf();
    EXPECT_NE(all.str().find("@ a m 567"), std::string::npos);
    EXPECT_NE(all.str().find("@ a m 5673"), std::string::npos);
    DisposeHandle(junk);
}

TEST(AliasRecord, RoundTripAndEveryTruncationRefused)
{
    QuorelAliasInfo info;
    info.kind = 0;
    // The accented letter takes two bytes in UTF-8, so a length counted in characters instead of
    // bytes would cut the strings short.
    info.name = "Donn\u00e9es.ws";
    info.relativePath = "../sheets/Donn\u00e9es.ws";
    info.absolutePath = "/home/u/sheets/Donn\u00e9es.ws";
    // The bytes of this number and of the file number all differ, so a byte lost, shifted or
    // swapped on the way back would show.
    info.device = 0x0102030405060708ull;
    info.inode = 42;
    info.fileNumber = 0x1112131415161718ull;
    std::string bytes = MakeQuorelAliasBytes(info);
    ASSERT_EQ(bytes.substr(0, 4), "QALI");
    EXPECT_EQ(bytes[4], 0);
    // The version is stored high byte first after the four-letter mark, so bytes 4 and 5 read 0
    // and 2.
    EXPECT_EQ(bytes[5], 2);
    QuorelAliasInfo back;
    ASSERT_TRUE(ReadQuorelAliasBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &back));
    EXPECT_EQ(back.name, info.name);
    EXPECT_EQ(back.relativePath, info.relativePath);
    EXPECT_EQ(back.absolutePath, info.absolutePath);
    EXPECT_EQ(back.device, info.device);
    EXPECT_EQ(back.inode, info.inode);
    EXPECT_EQ(back.fileNumber, info.fileNumber);
    EXPECT_TRUE(back.hasIdentity);
    // A version 1 record ends at the inode: read as one without a file number.
    std::string version1 = bytes.substr(0, bytes.size() - 8);
    // The version has to change along with the length: the same bytes still marked as version 2
    // would be a truncated record, which the loop below expects to be refused.
    version1[5] = 1;
    QuorelAliasInfo older;
    ASSERT_TRUE(ReadQuorelAliasBytes(reinterpret_cast<const uint8_t*>(version1.data()), version1.size(), &older));
    EXPECT_EQ(older.inode, info.inode);
    // Zero stands for an absent file number. Device and inode are enough for hasIdentity.
    EXPECT_EQ(older.fileNumber, 0u);
    EXPECT_TRUE(older.hasIdentity);
    for (size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(ReadQuorelAliasBytes(reinterpret_cast<const uint8_t*>(bytes.data()), n, &back)) << n;
    // One extra byte is refused as well, so a record has to end exactly where its last field does.
    std::string longer = bytes + "x";
    EXPECT_FALSE(ReadQuorelAliasBytes(reinterpret_cast<const uint8_t*>(longer.data()), longer.size(), &back));
    std::string huge = bytes;
    huge[7] = '\x7f';  // a name length far beyond the bytes
    EXPECT_FALSE(ReadQuorelAliasBytes(reinterpret_cast<const uint8_t*>(huge.data()), huge.size(), &back));
}

// Builds a record of either Mac version: 150 fixed bytes with a name field for version 2, 58
// without one for version 3, where fixedName is ignored. An empty unicodeName leaves its item out.
// That item stores its character count in a single byte, so the name has to stay below 256 UTF-16
// units.
std::string MacRecord(int version, const std::string& fixedName, const std::u16string& unicodeName)
{
    std::string b(version == 2 ? 150 : 58, '\0');
    b[7] = static_cast<char>(version);
    if (version == 2) {
        b[50] = static_cast<char>(fixedName.size());
        b.replace(51, fixedName.size(), fixedName);
    }
    if (!unicodeName.empty()) {
        // The length counts the two-byte character count plus two bytes per unit: "Sheet.ws" gives
        // 2 + 16 = 18, stored as 0 and 18. A version 3 record with that name then has 58 + 6 + 16
        // + 4 = 84 bytes.
        size_t len = 2 + 2 * unicodeName.size();
        b += std::string{0, 14, static_cast<char>(len >> 8), static_cast<char>(len & 0xFF), 0,
                         static_cast<char>(unicodeName.size())};
        for (char16_t u : unicodeName) b += std::string{static_cast<char>(u >> 8), static_cast<char>(u & 0xFF)};
    }
    b += std::string("\xFF\xFF\0\0", 4);
    // The total is known only after the closing bytes are added, and it goes high byte first into
    // bytes 4 and 5.
    b[4] = static_cast<char>(b.size() >> 8);
    b[5] = static_cast<char>(b.size() & 0xFF);
    return b;
}

TEST(AliasRecord, MacRecordsGiveTheirTargetName)
{
    // Where a record carries both names, the Unicode one wins over the fixed one. A version 3
    // record without a Unicode name has no name to give and is refused, as are ten zero bytes, too
    // few for either version.
    struct Case {
        std::string bytes;
        const char* name;  // null: refused
    } cases[] = {
        {MacRecord(2, "Data", u""), "Data"},
        {MacRecord(2, "Dat\x8A", u""), "Dat\u00e4"},  // Mac Roman
        {MacRecord(2, "Short", u"Long name \u00e9.ws"), "Long name \u00e9.ws"},
        {MacRecord(3, "", u"Sheet.ws"), "Sheet.ws"},
        {MacRecord(3, "", u""), nullptr},
        {std::string(10, '\0'), nullptr},
    };
    for (const Case& c : cases) {
        std::string name;
        int ok = ReadMacAliasTargetName(reinterpret_cast<const uint8_t*>(c.bytes.data()), c.bytes.size(), &name);
        EXPECT_EQ(ok, c.name ? 1 : 0);
        if (c.name) {
            EXPECT_EQ(name, c.name);
        }
        // Every truncation is read without overrun (the stated size then exceeds the bytes).
        for (size_t n = 0; n < c.bytes.size(); ++n)
            EXPECT_FALSE(ReadMacAliasTargetName(reinterpret_cast<const uint8_t*>(c.bytes.data()), n, &name));
    }
}

TEST_F(AliasesTest, RelativeLinkAndLaunch)
{
    FSSpec target = Write("docs/Data.ws");
    Write("links/placeholder", "x");
    FSSpec link{};
    // The missing item gives fnfErr, yet the spec is filled in and can serve as the place for the
    // new link.
    ASSERT_EQ(FSPathMakeFSSpec(Path("links/Data alias").c_str(), &link), fnfErr);
    ASSERT_EQ(MakeRelativeAliasFile(&target, &link), noErr);
    char buffer[256] = {};
    // readlink adds no closing null, so the buffer is zeroed and its last byte kept out of reach.
    ASSERT_GT(readlink(Path("links/Data alias").c_str(), buffer, sizeof buffer - 1), 0);
    // The path starts from the link's own folder: up out of links, then down into docs. The link
    // therefore still works when both folders move together.
    EXPECT_STREQ(buffer, "../docs/Data.ws");
    FSSpec existing = Spec("links/placeholder");
    EXPECT_EQ(MakeRelativeAliasFile(&target, &existing), dupFNErr);
    std::ifstream kept(existing.path);
    std::string content;
    kept >> content;
    EXPECT_EQ(content, "x");

    // Both refusals are checked before the fake is on, as neither call may launch anything.
    EXPECT_EQ(FinderLaunch(0, &target), paramErr);
    EXPECT_EQ(FinderLaunch(1, nullptr), paramErr);
    UseLauncherFake(true);
    // The list is emptied first so that the count below covers this one call alone.
    ClearLaunchedItems();
    EXPECT_EQ(FinderLaunch(1, &target), noErr);
    EXPECT_EQ(LaunchedItems().size(), 1u);
    // The fake stays on until it is switched off, so leaving it on would carry over into later
    // tests.
    UseLauncherFake(false);
}

} // namespace
