// The basin project file: opening with the name and password checks and their messages,
// a new file with its hashed password, adding wells (plain passwords stored as hashes, the
// old file kept whole when a rewrite fails) and reservoir blocks in well files.
#include "basin/data/ProjectFile.h"

#include "basin/data/ReservoirDefinitions.h"
#include "basin/testing/GlobalProjectFixture.h"
#include "foundation/files/FileObject.h"
#include "tests/support/ScratchFolderTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dirent.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Fixture for the project file tests. A ProjectHolder gets its name and password first, reads a
// file through Open, and then answers queries or rewrites files from what it kept. The tests
// compare whole files byte for byte, so a change of layout shows up here.
class ProjectFileTest : public ScratchFolderTest {
protected:
    // Opens the file at path with the name and password: the result, the log taken.
    int Open(ProjectHolder* holder, const std::string& path, std::string* log = nullptr)
    {
        // The FileObject ends with this call, so later calls on the holder, such as adding a well,
        // can rely only on what the holder itself kept.
        int ok = 0;
        FileObject file(path.c_str(), &ok);
        const int result = holder->OpenProject(&file);
        // The log is taken even when the caller does not ask for it, so messages from one opening
        // cannot show up in the check of the next.
        const std::string taken = TakeLog();
        if (log) *log = taken;
        return result;
    }
    std::unique_ptr<ProjectHolder> Holder(const char* name = "NorthSea", const char* password = "Secret")
    {
        int ok = 0;
        auto holder = std::make_unique<ProjectHolder>(name, password, &ok);
        EXPECT_EQ(ok, 1);
        return holder;
    }
    // The files in the scratch folder (line ends of messages are logged as blanks).
    std::vector<std::string> Files() const
    {
        // Hidden names are skipped except those holding ".saving-", so a temporary left by a
        // rewrite is seen even when its name starts with a dot.
        std::vector<std::string> names;
        if (DIR* d = opendir(PathOf("").c_str())) {
            while (dirent* e = readdir(d))
                if ((e->d_name[0] != '.' || std::string(e->d_name).find(".saving-") != std::string::npos) &&
                    std::string(e->d_name) != "config")   // the error log's folder
                    names.push_back(e->d_name);
            closedir(d);
        }
        return names;
    }
};

// Goes from a good file through its getters to a table of small files, each with one feature that
// decides the result, and ends with a file that does not exist.
TEST_F(ProjectFileTest, OpeningChecksTheNameAndPasswordAndTheLists)
{
    const std::string plain = Read(basin_testing::FixturePath("project_plain.pro"));
    const std::string path = Make("north.pro", plain);
    auto holder = Holder("northsea", "SECRET");   // an older plain password: case does not count
    ASSERT_EQ(Open(holder.get(), path), 1);
    // The holder was made with "northsea"; after opening it reports the spelling in the file.
    EXPECT_STREQ(holder->GetProjectName(), "NorthSea");
    EXPECT_STREQ(holder->GetStoredPassword(), "Secret");
    // Disabled wells count and keep their index, but asking for the file name of one answers 0. A
    // caller looping over the count must expect that.
    EXPECT_EQ(holder->GetNumberOfWells(), 2);
    EXPECT_EQ(holder->GetNumberOfGrids(), 1);
    EXPECT_EQ(holder->GetNumberOfReservoirs(), 1);
    char text[kProjectPathSize];
    ASSERT_EQ(holder->GetWellFileName(0, text), 1);
    EXPECT_STREQ(text, "/data/north sea/well_a.wel");
    EXPECT_EQ(holder->GetWellFileName(1, text), 0);   // disabled
    EXPECT_EQ(holder->GetWellFileName(2, text), 0);
    ASSERT_EQ(holder->GetGlobalProjectFileName(text), 1);
    EXPECT_STREQ(text, "/data/north sea/global.txt");
    EXPECT_STREQ(holder->GetGridFileName(0), "/data/grids/depth.bma");

    // Hashed once and shared by the cases below. Each case appends its own lines, so the name and
    // password lines are the same for nearly all of them.
    const std::string hashed = "ProjectName: P\nPassword: " + ProjectHolder::HashPassword("Pw") + "\n";
    auto wells = [](int n) {
        std::string t;
        for (int k = 0; k < n; ++k) t += "Well: w" + std::to_string(k) + ".wel ENABLED\n";
        return t;
    };
    // An empty message means that nothing at all may be logged, which is a check of its own and
    // not a case left open.
    struct Case {
        const char* what;
        const char* name;
        const char* password;
        std::string text;
        int result;
        const char* message;
    };
    // The limits are ten wells, ten grids and five reservoirs, and the first entry beyond a limit
    // makes the whole opening fail. The project name ignores case, a hashed password does not. An
    // unknown word fails without a message.
    const Case cases[] = {
        {"a hash", "p", "Pw", hashed + "<EOF>\n", 1, ""},
        {"a hash compares exactly", "P", "pw", hashed + "<EOF>\n", 0, "Incorrect Password:  "},
        {"another project", "Q", "Pw", hashed + "<EOF>\n", 0, "Project: QNot in file ! Available on this file: P "},
        {"no bypass password", "P", "FreeAccess", hashed + "<EOF>\n", 0, "Incorrect Password:  "},
        {"no wildcard name", "NoName", "Pw", hashed + "<EOF>\n", 0, "Project: NoNameNot in file !"},
        {"ten wells", "P", "Pw", hashed + wells(10) + "<EOF>\n", 1, ""},
        {"an eleventh well", "P", "Pw", hashed + wells(11) + "<EOF>\n", 0, "Insufficient well allocation (Bug):  "},
        {"an eleventh grid", "P", "Pw", hashed + [] {
             std::string t;
             for (int k = 0; k < 11; ++k) t += "Grid: g.bma ENABLED\n";
             return t;
         }() + "<EOF>\n", 0, "Insufficient Grid allocation (Bug):  "},
        {"a sixth reservoir", "P", "Pw", hashed + [] {
             // These entries are all disabled and the sixth is still refused, so a disabled
             // reservoir takes up a place like an enabled one.
             std::string t;
             for (int k = 0; k < 6; ++k) t += "Reservoir: r.txt disabled\n";
             return t;
         }() + "<EOF>\n", 0, "Insufficient Reservoir allocation (Bug):  "},
        {"a bad flag", "P", "Pw", hashed + "Well: a.wel maybe\n<EOF>\n", 0, "Illegal Well Flag:  maybe "},
        {"a bad grid flag", "P", "Pw", hashed + "Grid: a.bma on\n<EOF>\n", 0, "Illegal Grid Flag:  on "},
        {"a comment without a brace", "P", "Pw", hashed + "Well: a.wel ENABLED Comment words\n<EOF>\n", 0,
         "Incorect Comment syntax "},
        {"no end", "P", "Pw", hashed + "Well: a.wel ENABLED\n", 0, "End Of File"},
        {"an unknown word", "P", "Pw", hashed + "Colour: red\n<EOF>\n", 0, ""},
        {"a name too long", "P", "Pw", "ProjectName: " + std::string(200, 'p') + "\n<EOF>\n", 0, "Token too long"},
    };
    for (const Case& c : cases) {
        // A new holder for each case keeps entries read from one file from counting towards the
        // limits in the next.
        auto h = Holder(c.name, c.password);
        std::string log;
        EXPECT_EQ(Open(h.get(), Make("case.pro", c.text), &log), c.result) << c.what;
        if (*c.message) EXPECT_THAT(log, HasSubstr(c.message)) << c.what;
        // The end of file and long token messages are left out here because they are not expected
        // to carry a line position.
        if (*c.message && c.result == 0 && std::string(c.message) != "End Of File" &&
            std::string(c.message) != "Token too long")
            EXPECT_THAT(log, HasSubstr(" Line: ")) << c.what;   // the position follows the message
        if (!*c.message) EXPECT_EQ(log, "") << c.what;
    }
    auto none = Holder();
    std::string log;
    EXPECT_EQ(Open(none.get(), PathOf("absent.pro"), &log), 0);
    EXPECT_THAT(log, HasSubstr("Could not open project file!#"));
}

// Checks the new file in three ways: its exact bytes, the hash against the password, and a second
// holder that opens it again.
TEST_F(ProjectFileTest, ANewProjectStoresAVerifiableHash)
{
    const std::string path = PathOf("new.pro");
    int ok = 0;
    FileObject file(path.c_str(), &ok);
    auto holder = Holder();
    ASSERT_EQ(holder->SaveNewProject(&file, "NorthSea", "Secret", "/data/my data/global.txt"), 1);
    const std::string text = Read(path);
    // "Password: " is ten characters long, so from is where the hash starts; it runs to the end of
    // the line.
    const size_t from = text.find("Password: ") + 10, to = text.find('\n', from);
    const std::string hash = text.substr(from, to - from);
    EXPECT_THAT(hash, StartsWith("$y$"));
    // The hash is cut from the file and put into the expected text because its salt makes it
    // different on each run. Blanks separate words in this format, so a blank in a path is written
    // as "#" and turned back on reading, as the last checks show.
    EXPECT_EQ(text, "ProjectName: NorthSea\nPassword: " + hash +
                        "\n\nComment\n{\n    This file is written by\n\t the by the application.\n}\n\n"
                        "GlobalProjectDataFile: /data/my#data/global.txt\n\n\n<EOF>\n\n");
    EXPECT_THAT(text, Not(HasSubstr("Secret")));
    EXPECT_TRUE(ProjectHolder::PasswordMatches("Secret", hash.c_str()));
    EXPECT_FALSE(ProjectHolder::PasswordMatches("secret", hash.c_str()));
    // Hashing the same password twice gives two different strings, so a password can only be
    // checked with PasswordMatches, not by comparing hashes.
    EXPECT_NE(ProjectHolder::HashPassword("Secret"), hash);   // salted
    auto reader = Holder("northsea", "Secret");
    ASSERT_EQ(Open(reader.get(), path), 1);
    char global[kProjectPathSize];
    reader->GetGlobalProjectFileName(global);
    EXPECT_STREQ(global, "/data/my data/global.txt");
    EXPECT_EQ(TakeLog(), "");
}

// The reader ends a line at "//", which a hash's alphabet can spell (about one salt in
// sixty): such a stored hash would come back cut short and the project never open again.
TEST_F(ProjectFileTest, AHashHoldingACommentMarkIsNeverStored)
{
    // Read back from a file, this would end at "$y$j9T$abc", with everything from the two slashes
    // on lost.
    const std::string cut = "$y$j9T$abc//def$ghi";
    EXPECT_FALSE(ProjectHolder::HashReadsBackWhole(cut));
    EXPECT_FALSE(ProjectHolder::HashReadsBackWhole(""));
    // Single slashes do not end a line, so a hash may hold as many as it likes while no two stand
    // side by side.
    EXPECT_TRUE(ProjectHolder::HashReadsBackWhole("$y$j9T$abc/def$g/hi"));
    auto reader = Holder();
    std::string log;
    EXPECT_EQ(Open(reader.get(), Make("cut.pro", "ProjectName: NorthSea\nPassword: " + cut + "\n\n<EOF>\n"), &log), 0);
    EXPECT_THAT(log, HasSubstr("Incorrect Password"));
    EXPECT_TRUE(ProjectHolder::HashReadsBackWhole(ProjectHolder::HashPassword("Secret")));
}

// Adding a well rewrites the whole project file: the new entry goes in front of the first well, a
// plain password turns into its hash, and the other entries are carried over in the rewrite's own
// layout.
TEST_F(ProjectFileTest, AddingAWellRewritesTheFileWithTheHash)
{
    auto early = Holder();
    EXPECT_EQ(early->AddWellFileNameToProjectFile("x.wel"), 0);   // no project opened yet
    const std::string plain = Read(basin_testing::FixturePath("project_plain.pro"));
    // The capitals matter: the check for the "pro" ending must ignore case, or this file would be
    // refused.
    const std::string path = Make("North.PRO", plain);
    auto holder = Holder();
    ASSERT_EQ(Open(holder.get(), path), 1);
    ASSERT_EQ(holder->AddWellFileNameToProjectFile("/data/new wells/c.wel"), 1);
    const std::string text = Read(path);
    const size_t from = text.find("Password: ") + 10, to = text.find('\n', from);
    const std::string hash = text.substr(from, to - from);
    EXPECT_TRUE(ProjectHolder::PasswordMatches("Secret", hash.c_str()));
    EXPECT_EQ(text, "\nProjectName: NorthSea\n\nPassword: " + hash +
                        "\n\nGlobalProjectDataFile: /data/north#sea/global.txt\n\n"
                        "\nWell: /data/new#wells/c.wel ENABLED\n"
                        "\nWell: /data/north#sea/well_a.wel ENABLED\n\nWell: /data/well_b.wel DISABLED\n"
                        "\nGrid: /data/grids/depth.bma ENABLED\n\nReservoir: /data/res/r1.txt DISABLED\n"
                        "\nProjectName: NorthSea\n\n<EOF>\n\n");
    // A fresh holder reads the result from disk, so what is checked is the file and not what the
    // first holder remembers. The new well is now index 0 and the older ones have moved up by one.
    auto again = Holder("NorthSea", "Secret");
    ASSERT_EQ(Open(again.get(), path), 1);
    char well[kProjectPathSize];
    ASSERT_EQ(again->GetWellFileName(0, well), 1);
    EXPECT_STREQ(well, "/data/new wells/c.wel");
    EXPECT_THAT(again->GetStoredPassword(), StartsWith("$y$"));
    // The file now has three wells, at 0 to 2. Index 2 is taken, even though that well is
    // disabled, and 3 is the next free place.
    EXPECT_EQ(again->SetWellFileName(2, "d.wel"), 0);
    EXPECT_EQ(again->SetWellFileName(3, "d.wel"), 1);

    // An inline comment is copied in the rewrite's layout; a file without wells gets the
    // new one at its end; a name not ending in "pro" is left alone.
    const std::string inlineComment = "ProjectName: P Comment { a b } Password: " + ProjectHolder::HashPassword("w") + "\n<EOF>\n";
    const std::string small = Make("small.Pro", inlineComment);
    auto p = Holder("P", "w");
    ASSERT_EQ(Open(p.get(), small), 1);
    ASSERT_EQ(p->AddWellFileNameToProjectFile("a.wel"), 1);
    // The words inside the braces are kept, while the braces move to lines of their own.
    EXPECT_THAT(Read(small), HasSubstr("\nProjectName: P\n\nComment\n{\n\n    a b \n\n}\n\n\nPassword: $y$"));
    EXPECT_THAT(Read(small), ::testing::EndsWith("\n\nWell: a.wel ENABLED\n\n<EOF>\n\n"));
    const std::string prj = Make("other.prj", inlineComment);
    auto q = Holder("P", "w");
    ASSERT_EQ(Open(q.get(), prj), 1);
    // The ending only matters for rewriting: the same file was opened without trouble just above.
    EXPECT_EQ(q->AddWellFileNameToProjectFile("a.wel"), 0);
    EXPECT_EQ(Read(prj), inlineComment);
}

TEST_F(ProjectFileTest, ARewriteThatCannotBeWrittenLeavesTheOldFileWhole)
{
    const std::string plain = Read(basin_testing::FixturePath("project_plain.pro"));
    const std::string path = Make("north.pro", plain);
    auto holder = Holder();
    ASSERT_EQ(Open(holder.get(), path), 1);
    const std::vector<std::string> before = Files();
    // The size limit holds for a whole process, and a lowered hard limit cannot normally be raised
    // again, so it is set in a child and the test process keeps its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The file-size limit stops the write; its signal is ignored, so the write fails.
        signal(SIGXFSZ, SIG_IGN);
        // 64 bytes is less than the rewritten project needs, so the write breaks off partway.
        // Without ignoring the signal first, its default action would kill the child before the
        // holder could report failure.
        rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        // The child leaves with _exit so that it does not run the exit handlers or flush the
        // buffers it inherited from the test process. Status 0 means that the holder refused the
        // add, as it should.
        _exit(holder->AddWellFileNameToProjectFile("/data/c.wel") == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Tells a child that exited from one killed by a signal; the exit status only has a meaning
    // for the first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Read(path), plain);
    EXPECT_EQ(Files(), before);   // no temporary behind
}

// A block is added just before the end mark of the well file, and every other byte must stay as it
// was. The well file is restored with Make between steps, so each one starts from the same text.
TEST_F(ProjectFileTest, ReservoirBlocksGoBeforeTheEndOfTheWellFile)
{
    ReservoirDataBase reservoirs;
    char c1[] = "C1";
    char* diffusers[] = {c1};
    const double top[] = {0.9}, bottom[] = {0.8};
    ASSERT_EQ(reservoirs.AddReservoir("Lower", "Sand", "Sand", "Shale", "Shale", 20, 1000, 500, 100, 5, 1, 10, 0.1,
                                      20, 10, 35, 120, 0.7, 33, 110, 0.72, 1, diffusers, top, bottom),
              1);
    const std::string blockPath = PathOf("block.txt");
    {
        // The block is written alone first, by the same call the holder's result is compared with,
        // so this test does not depend on the layout of a block.
        int ok = 0;
        FileObject file(blockPath.c_str(), &ok);
        ASSERT_EQ(file.OpenASCIIFileForWrite(), 1);
        ASSERT_EQ(reservoirs.WriteOutTheReservoir("Lower", &file), 1);
        ASSERT_EQ(file.CloseFile(), 1);
    }
    const std::string block = Read(blockPath);
    const std::string well = Read(basin_testing::FixturePath("well_a.wel"));
    const std::string wellPath = Make("well_a.Wel", well);
    // Well 0 is the real well file. Well 1 has a name that does not end in "wel" and serves only
    // for the refusal further down.
    const std::string project = Make("p.pro", "ProjectName: P Password: " + ProjectHolder::HashPassword("w") +
                                                  "\nWell: " + wellPath + " ENABLED\nWell: " + PathOf("b.txt") +
                                                  " ENABLED\n<EOF>\n");
    auto holder = Holder("P", "w");
    ASSERT_EQ(Open(holder.get(), project), 1);
    ASSERT_EQ(holder->AddReservoirToWellFile(&reservoirs, "Lower", 0), 1);
    const size_t end = well.find("<EOF>");
    EXPECT_EQ(Read(wellPath), well.substr(0, end) + block + well.substr(end));

    // Redefining "Upper" drops its block and adds the new one; a name that matches no
    // block (or only part of a word) adds as AddReservoirToWellFile does.
    Make("well_a.Wel", well);
    ASSERT_EQ(holder->RedefineReservoirOnWellFile(&reservoirs, "Lower", "upper", 0), 1);
    // The old block runs from its keyword to just past its closing brace and line break, which are
    // the two characters added. The new block does not take its place but goes before the end
    // mark.
    const size_t upper = well.find("Reservoir: Upper"), after = well.find("}\n", upper) + 2;
    EXPECT_EQ(Read(wellPath), well.substr(0, upper) + well.substr(after, end - after) + block + well.substr(end));
    Make("well_a.Wel", well);
    ASSERT_EQ(holder->RedefineReservoirOnWellFile(&reservoirs, "Lower", "Upp", 0), 1);
    EXPECT_EQ(Read(wellPath), well.substr(0, end) + block + well.substr(end));

    // Refusals leave the well file as it was.
    Make("well_a.Wel", well);
    // The four refusals are an unknown reservoir, a file with the wrong ending, an index one past
    // the two wells and a negative index. One comparison after them covers all four.
    EXPECT_EQ(holder->AddReservoirToWellFile(&reservoirs, "Missing", 0), 0);
    EXPECT_EQ(holder->AddReservoirToWellFile(&reservoirs, "Lower", 1), 0);   // not a "wel" file
    EXPECT_EQ(holder->AddReservoirToWellFile(&reservoirs, "Lower", 2), 0);
    EXPECT_EQ(holder->AddReservoirToWellFile(&reservoirs, "Lower", -1), 0);
    EXPECT_EQ(Read(wellPath), well);
    Make("well_a.Wel", "WellName: A\nno end\n");
    // Without an end mark there is no place to insert the block, so the call must fail and not
    // append it at the end.
    EXPECT_EQ(holder->AddReservoirToWellFile(&reservoirs, "Lower", 0), 0);
    EXPECT_EQ(Read(wellPath), "WellName: A\nno end\n");
}

TEST_F(ProjectFileTest, TheRootIsThePathUpToItsLastSeparator)
{
    auto holder = Holder();
    char root[kProjectPathSize];
    // Either kind of slash counts and the last one wins, so "x/y\z.pro" gives "x/y\". One holder
    // serves all cases: "c.pro" has no separator and must clear the root left by the case before
    // it.
    const std::pair<const char*, const char*> cases[] = {
        {"a\\b\\c.pro", "a\\b\\"}, {"c.pro", ""}, {"/data/p/c.pro", "/data/p/"}, {"x/y\\z.pro", "x/y\\"}};
    for (const auto& [path, expected] : cases) {
        holder->StoreRootFromFilename(path);
        holder->GetProjectPath(root);
        EXPECT_STREQ(root, expected) << path;
    }
    // Words match whole and without regard to case: "well:" is known, while "Wells:" with its
    // extra letter gives 0, the answer for an unknown word.
    EXPECT_EQ(ProjectHolder::DecodeProjectMnemonics("well:"), 4);
    EXPECT_EQ(ProjectHolder::DecodeProjectMnemonics("Disabled"), 101);
    EXPECT_EQ(ProjectHolder::DecodeProjectMnemonics("Wells:"), 0);
    GridHandler handler;
    (void)handler;
}

}   // namespace
