// The plug-in host: the name tables, the manifest and ELF checks, the owner rules, and
// discovery and loading over private folders that hold the in-tree test plug-ins beside
// the negative fixtures (each refused with a log line naming the file and the check,
// none of them ever mapped), duplicates and the version checks after loading.
#include "statistics/plugins/PluginHost.h"

#include "app/application/GlobalApplicationClass.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/files/Bundle.h"

#include "statistics/plugins/tests/PluginFolderTest.h"

#include <gtest/gtest.h>

#include <elf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Adds nothing to the folder fixture; it gives the host's tests a suite name of their own.
class PluginHostTest : public PluginFolderTest {};

TEST(PluginNameTableTest, MessagesAndChartsByName)
{
    // The tables outlive a single test, so they are dropped first; otherwise the two lookups
    // answering -1 would depend on which tests ran before.
    DisposePluginNameTables();
    EXPECT_EQ(GetPluginMessageID("Execute_MANOVA"), -1);   // not built yet
    EXPECT_EQ(GetTheUniqueChartIDFromMenuName("Pie"), -1);
    BuildPluginMessageTable();
    BuildPluginChartNameAndIDTable();
    // The two spellings of Worksheet::SetValues show that case does not matter. Unknown and empty
    // names answer -1, and 0 is a real message, so a caller must not take 0 for "not found".
    const std::pair<const char*, int> messages[] = {
        {"GetMachineByteOrder", 0},     {"Worksheet::SetValues", 93}, {"worksheet::setvalues", 93},
        {"Dummy::Dummy12", 80},         {"Dummy::Dummy20", 88},       {"Table::Create_Table", 33},
        {"Execute_GLM_Anova_Between", 10001}, {"Execute_MANOVA", 10008}, {"Execute_Discriminant_Module", 10010},
        {"NoSuchMessage", -1},          {"", -1},
    };
    for (auto [name, id] : messages) EXPECT_EQ(GetPluginMessageID(name), id) << name;
    EXPECT_EQ(GetPluginMessageID(nullptr), -1);
    // Names match to the letter apart from case: the double space in the first Gridder name
    // belongs to it, and with one space it is not found. The spelling "Trianglular" is likewise
    // the key, so correcting it in the table would break the lookup.
    const std::pair<const char*, int> charts[] = {
        {"X-Y Binary Scatter", 24}, {"Gridder  (Nearest Neighbors)", 91}, {"Gridder (Nearest Neighbors)", -1},
        {"Trianglular Pie", 101},   {"Waterfall Pseudo-Surface", 144},     {"Bland & Altman (Difference Plot)", 78},
        {"pie", 13},
    };
    for (auto [name, id] : charts) EXPECT_EQ(GetTheUniqueChartIDFromMenuName(name), id) << name;
}

TEST(PluginManifestTest, ManifestsAreReadStrictly)
{
    const std::string digest(64, 'a');
    const std::string good = "identifier=org.example.stats\nversion=7\ninterface=3\nsha256=" + digest + "\n";
    StatsPluginManifest m;
    ASSERT_EQ(ParseStatsPluginManifest(good.data(), good.size(), &m), 1);
    EXPECT_EQ(m.identifier, "org.example.stats");
    EXPECT_EQ(m.version, 7u);
    EXPECT_EQ(m.interfaceVersion, 3);
    // Carriage returns, a comment and an empty line are all accepted. The version is the largest
    // 32-bit value, and the capital F digest must come back in small letters, so that digests can
    // be compared as plain strings.
    const std::string crlf = "# comment\r\n\r\nidentifier=x\r\nversion=4294967295\r\ninterface=1\r\nsha256=" +
                             std::string(64, 'F') + "\r\n";
    ASSERT_EQ(ParseStatsPluginManifest(crlf.data(), crlf.size(), &m), 1);
    EXPECT_EQ(m.version, 4294967295u);
    EXPECT_EQ(m.sha256, std::string(64, 'f'));
    // Most entries are the good manifest with one thing spoiled, often just past a limit:
    // 4294967296 is one more than the version accepted above, and the digests have 63 characters,
    // or 64 with a g that is no hexadecimal digit.
    const std::string bad[] = {
        "identifier=x\nversion=1\ninterface=3\n",                                          // no digest
        "identifier=x\nversion=4294967296\ninterface=3\nsha256=" + digest,                 // version too large
        "identifier=x\nversion=-1\ninterface=3\nsha256=" + digest,
        "identifier=x\nversion=1\ninterface=0\nsha256=" + digest,
        "identifier=x\nversion=1\ninterface=3\nsha256=" + digest.substr(1),
        "identifier=x\nversion=1\ninterface=3\nsha256=" + std::string(63, 'a') + "g",
        "identifier=\nversion=1\ninterface=3\nsha256=" + digest,
        "identifier=" + std::string(256, 'i') + "\nversion=1\ninterface=3\nsha256=" + digest,
        "identifier=x\nidentifier=y\nversion=1\ninterface=3\nsha256=" + digest,           // twice
        "identifier=x\nversion=1\ninterface=3\nsha256=" + digest + "\npath=/tmp/evil.so",  // unknown key
        "identifier=x\tz\nversion=1\ninterface=3\nsha256=" + digest,                       // control character
        "just a line\n",
        std::string("identifier=\xFF\nversion=1\ninterface=3\nsha256=") + digest,          // not UTF-8
        std::string(5000, '#'),
    };
    // A refusal must also say why, so the problem text is made anew for each entry and may not
    // stay empty.
    for (const std::string& text : bad) {
        std::string problem;
        EXPECT_EQ(ParseStatsPluginManifest(text.data(), text.size(), &m, &problem), 0) << text.substr(0, 60);
        EXPECT_FALSE(problem.empty());
    }
}

// Builds a full 64-byte header whatever the class asked for, so the 32-bit case differs from the
// good one in its class byte and not in length. Fields not set here stay zero.
std::vector<unsigned char> ElfHeader(unsigned char elfClass, uint16_t type, uint16_t machine)
{
    Elf64_Ehdr h = {};
    std::memcpy(h.e_ident, ELFMAG, SELFMAG);
    h.e_ident[EI_CLASS] = elfClass;
    h.e_ident[EI_DATA] = ELFDATA2LSB;
    h.e_type = type;
    h.e_machine = machine;
    std::vector<unsigned char> bytes(sizeof h);
    std::memcpy(bytes.data(), &h, sizeof h);
    return bytes;
}

TEST(PluginManifestTest, OnlySharedObjectsForThisMachinePass)
{
    // Kept for the shortened case below. Its 20 bytes are the 16 of e_ident plus type and machine,
    // so every field that varies in this table is present and right, and only the length can have
    // it refused. The 64 letters x are the opposite case: long enough, but without the magic
    // bytes.
    const std::vector<unsigned char> good = ElfHeader(ELFCLASS64, ET_DYN, EM_X86_64);
    struct Case {
        std::vector<unsigned char> bytes;
        int result;
    } cases[] = {
        {ElfHeader(ELFCLASS64, ET_DYN, EM_X86_64), 1},
        {ElfHeader(ELFCLASS32, ET_DYN, EM_X86_64), 0},
        {ElfHeader(ELFCLASS64, ET_EXEC, EM_X86_64), 0},
        {ElfHeader(ELFCLASS64, ET_DYN, EM_ARM), 0},
        {std::vector<unsigned char>(64, 'x'), 0},
        {std::vector<unsigned char>(good.begin(), good.begin() + 20), 0},   // cut short
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(CheckStatsPluginELFHeader(cases[i].bytes.data(), cases[i].bytes.size()), cases[i].result) << i;
    // The length claims 64 bytes, so the pointer itself has to be tested before anything is read.
    EXPECT_EQ(CheckStatsPluginELFHeader(nullptr, 64), 0);
}

TEST(PluginManifestTest, OwnerAndPermissionRules)
{
    // Invented user ids. The rule takes the status record and the user as arguments, so foreign
    // owners can be tried without creating such files or having the rights to do so.
    const uid_t me = 1000, other = 1001;
    // The default size of 100 is below the limits of both the plug-in file and the manifest, so
    // size matters only in the cases that give one.
    auto info = [](mode_t mode, uid_t owner, off_t size = 100) {
        struct stat s = {};
        s.st_mode = mode;
        s.st_uid = owner;
        s.st_size = size;
        return s;
    };
    using R = StatsPluginPathRole;
    using V = StatsPluginVerdict;
    // Root counts as a good owner beside the user. The size limit is inclusive: the maximum passes
    // and one byte more does not. A link is reported as a link although its mode 0777 would also
    // make it writable by others. The sticky bit excuses a shared parent owned by root, but not
    // one owned by somebody else.
    struct Case {
        struct stat s;
        R role;
        V verdict;
    } cases[] = {
        {info(S_IFREG | 0644, me), R::PluginFile, V::Accepted},
        {info(S_IFREG | 0755, 0), R::PluginFile, V::Accepted},
        {info(S_IFREG | 0644, other), R::PluginFile, V::WrongOwner},
        {info(S_IFREG | 0664, me), R::PluginFile, V::WritableByOthers},
        {info(S_IFREG | 0646, me), R::PluginFile, V::WritableByOthers},
        {info(S_IFREG | 0644, me, kStatsPluginMaximumSize + 1), R::PluginFile, V::TooLarge},
        {info(S_IFREG | 0644, me, kStatsPluginMaximumSize), R::PluginFile, V::Accepted},
        {info(S_IFLNK | 0777, me), R::PluginFile, V::SymbolicLink},
        {info(S_IFDIR | 0755, me), R::PluginFile, V::NotRegular},
        {info(S_IFREG | 0644, me, 5000), R::Manifest, V::TooLarge},
        {info(S_IFDIR | 0700, me), R::Folder, V::Accepted},
        {info(S_IFDIR | 0770, me), R::Folder, V::WritableByOthers},
        {info(S_IFDIR | 01777, 0), R::Folder, V::WritableByOthers},   // the folder itself may not be shared
        {info(S_IFDIR | 01777, 0), R::Parent, V::Accepted},           // /tmp above it
        {info(S_IFDIR | 0777, 0), R::Parent, V::WritableByOthers},
        {info(S_IFDIR | 01777, other), R::Parent, V::WrongOwner},
        {info(S_IFDIR | 0755, other), R::Parent, V::WrongOwner},
        {info(S_IFREG | 0644, me), R::Folder, V::NotFolder},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(DecideStatsPluginPath(cases[i].s, me, cases[i].role), cases[i].verdict) << i;
}

TEST_F(PluginHostTest, AWellMadePluginIsCheckedLoadedAndFoundByKind)
{
    Install("good", "checked_plugin", "org.example.good", 5);
    StatisticsPluginHost host;
    // This step only lists what it finds, so there is one record while the count of loaded
    // plug-ins is still 0.
    ASSERT_EQ(host.InstallStatsPluginsFromFolder(folder.c_str()), noErr) << ReadLog();
    ASSERT_EQ(host.Records().size(), 1u);
    EXPECT_EQ(host.GetTheNumberOfLoadedPluginsOfType(kPluginTypeOther), 0);   // found, not loaded
    // Loading comes first and the version check second, because the check asks the loaded code;
    // requiredHostVersion below is read after both.
    EXPECT_EQ(host.EnshureAllStatPlugInsAreLoaded(), 1) << ReadLog();
    EXPECT_EQ(host.EnshureAllLoadedStatPlugInsAreOK(), 1);
    PlugInRecord* record = host.GetTheLoadedPluginOfType(0, kPluginTypeOther);
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->identifier, "org.example.good");
    EXPECT_EQ(record->version, 5u);
    EXPECT_EQ(record->requiredHostVersion, 3);
    EXPECT_EQ(record->kind, kPluginTypeOther);   // never first-party by its own word
    EXPECT_EQ(host.GetTheNumberOfLoadedPluginsOfType(kPluginTypeFirstParty), 0);
    // With one plug-in loaded, index 1 is the first past the end; it and a negative index answer
    // null.
    EXPECT_EQ(host.GetTheLoadedPluginOfType(1, kPluginTypeOther), nullptr);
    EXPECT_EQ(host.GetTheLoadedPluginOfType(-1, kPluginTypeOther), nullptr);
    // Selector 99 is none of those the interface defines, so the plug-in answers 0. The call also
    // shows that the entry point kept in the record can really be called.
    EXPECT_EQ(record->entryPoint(99, STATS_PLUGIN_INTERFACE_VALUE, nullptr, nullptr, nullptr), 0);
    // A build tree has no plug-in folder of the application's.
    StatisticsPluginHost application;
    EXPECT_EQ(application.Install_All_PlugIns_But_DO_NOT_LOAD(), fnfErr);
    EXPECT_TRUE(application.Records().empty());
}

TEST_F(PluginHostTest, EveryBadFileIsRefusedWithItsCheckAndTheRestStillLoad)
{
    const std::string text = "not a shared object at all, only some text";
    // One byte of a working plug-in is changed before Install takes the digest of the copy, so the
    // digest agrees and the header is what gets the file refused.
    std::string elf32 = Read(built + "checked_plugin.so");
    elf32[EI_CLASS] = ELFCLASS32;
    // A good plug-in outside the folder, so that the link to it below has no other fault than
    // being a link.
    const std::string outside = Make("outside.so", Read(built + "checked_plugin.so"));
    struct Fixture {
        std::string name;
        std::string check;   // what the log line names
    };
    Install("writable", "checked_plugin", "w");
    // Must follow Install, which sets the mode to 0644 itself.
    chmod((folder + "/writable.so").c_str(), 0666);
    Install("thirtytwo", "checked_plugin", "t", 1, 3, "", &elf32);
    Install("text", "checked_plugin", "x", 1, 3, "", &text);
    // The digest has the right length and characters, so the manifest reads well and it is the
    // comparison with the file that fails.
    Install("mismatch", "checked_plugin", "m", 1, 3, std::string(64, '0'));
    Install("nomanifest", "checked_plugin", "n", 1, 3, "", nullptr, false);
    // One above the host's interface version of 3, and declared in the manifest, so the refusal
    // does not need the plug-in's code.
    Install("future", "checked_plugin", "f", 1, 4);
    Install("entryless", "entryless_plugin", "e");
    Install("refusing", "refusing_plugin", "r");
    // A sound plug-in under a name the host passes over. Unlike the refused files it leaves
    // neither a log line nor a record, which the end of the test checks.
    Install("N-way design", "checked_plugin", "nway");
    ASSERT_EQ(symlink(outside.c_str(), (folder + "/linked.so").c_str()), 0);
    // The manifest carries the digest of the link's target, so a digest mismatch cannot be the
    // reason for the refusal.
    Make("plugins/linked.plugin", "identifier=l\nversion=1\ninterface=3\nsha256=" + DigestOf(outside) + "\n");
    Install("good", "checked_plugin", "org.example.good");
    const Fixture refused[] = {
        {"writable.so", "writable by group or others"},
        {"thirtytwo.so", "not a 64-bit shared object"},
        {"text.so", "not a 64-bit shared object"},
        {"mismatch.so", "SHA-256 differs from the manifest"},
        {"nomanifest.so", "no manifest"},
        {"future.so", "needs a newer plug-in interface"},
        {"linked.so", "a symbolic link"},
        {"entryless.so", "no entry Bx_Stats_Plugin_EntryPoint"},
        {"refusing.so", "refused to be loaded"},
    };
    StatisticsPluginHost host;
    ASSERT_EQ(host.InstallStatsPluginsFromFolder(folder.c_str()), noErr);
    // One failure is enough for the answer 0, even though good.so is loaded by the same call.
    EXPECT_EQ(host.EnshureAllStatPlugInsAreLoaded(), 0);   // some failed
    host.EnshureAllLoadedStatPlugInsAreOK();
    // The helper returns file names, not the identifiers from the manifests, hence good.so here.
    EXPECT_EQ(LoadedIdentifiers(host), std::vector<std::string>{"good.so"});
    const std::string log = ReadLog();
    // File name and reason are searched as one string, so a reason logged for another file does
    // not count.
    for (const Fixture& f : refused)
        EXPECT_NE(log.find(f.name + ": " + f.check), std::string::npos) << f.name << "\n" << log;
    EXPECT_EQ(log.find("N-way"), std::string::npos);
    for (PlugInRecord* r : host.Records()) EXPECT_NE(r->fileName, "N-way design.so");
}

TEST_F(PluginHostTest, AFolderOthersCanWriteIsNotReadAtAll)
{
    Install("good", "checked_plugin", "org.example.good");
    // The plug-in inside is sound and its own mode is untouched; group write permission on the
    // folder is the only thing wrong. It is set last, after Install has written its files.
    chmod(folder.c_str(), 0770);
    StatisticsPluginHost host;
    EXPECT_EQ(host.InstallStatsPluginsFromFolder(folder.c_str()), permErr);
    EXPECT_TRUE(host.Records().empty());
    EXPECT_NE(ReadLog().find("Statistics plug-in folder refused: " + folder), std::string::npos);
    // With no folder accepted both steps answer 0, so an empty host does not pass for one whose
    // plug-ins are all in order.
    EXPECT_EQ(host.EnshureAllStatPlugInsAreLoaded(), 0);
    EXPECT_EQ(host.EnshureAllLoadedStatPlugInsAreOK(), 0);
    // A missing folder answers another error than a refused one, so callers can tell them apart.
    EXPECT_EQ(host.InstallStatsPluginsFromFolder(PathOf("missing").c_str()), fnfErr);
}

TEST_F(PluginHostTest, OfDuplicatesTheHighestVersionAndThenTheYoungestFileIsLoaded)
{
    // Versions decide first: a has 1 and drops out against the 2 of b and c. Then the later time
    // wins, 3000 for b against 2000 for c. The times are set by hand because copies made one after
    // another could carry the same second.
    SetModified(Install("a", "checked_plugin", "org.example.dup", 1), 1000);
    SetModified(Install("b", "checked_plugin", "org.example.dup", 2), 3000);
    SetModified(Install("c", "checked_plugin", "org.example.dup", 2), 2000);
    Install("other", "checked_plugin", "Org.Example.Dup", 1);   // another identifier: bytes differ
    StatisticsPluginHost host;
    ASSERT_EQ(host.InstallStatsPluginsFromFolder(folder.c_str()), noErr);
    // Answers 1 although a and c are not loaded: a duplicate that is passed over is no failure.
    EXPECT_EQ(host.EnshureAllStatPlugInsAreLoaded(), 1);
    EXPECT_EQ(LoadedIdentifiers(host), (std::vector<std::string>{"b.so", "other.so"}));
    for (PlugInRecord* r : host.Records()) {
        // The losers keep their records but have no handle, so they were not merely left out of
        // the count of loaded plug-ins.
        if (r->fileName == "a.so" || r->fileName == "c.so") {
            EXPECT_EQ(r->handle, nullptr) << r->fileName;
        }
    }
    // One alert is expected, for b and c, which share identifier and version; a has a lower
    // version and causes none. The wording may stand in the title or the message, and an entry
    // with it in both still counts once.
    size_t alerts = 0;
    for (const ModalTranscriptEntry& e : ModalTranscript())
        alerts += e.message.find("identical identifier and version") != std::string::npos ||
                  e.title.find("identical identifier and version") != std::string::npos;
    EXPECT_EQ(alerts, 1u);
}

TEST_F(PluginHostTest, APluginNeedingANewerHostIsUnloadedAfterItsVersionAnswer)
{
    Install("newer", "newer_plugin", "org.example.newer");   // its manifest says 3, its code 4
    StatisticsPluginHost host;
    ASSERT_EQ(host.InstallStatsPluginsFromFolder(folder.c_str()), noErr);
    // The manifest asks for version 3, so loading succeeds and the plug-in counts as loaded. Only
    // the next step asks the code itself, gets 4 and unloads it.
    EXPECT_EQ(host.EnshureAllStatPlugInsAreLoaded(), 1);
    EXPECT_EQ(host.GetTheNumberOfLoadedPluginsOfType(kPluginTypeOther), 1);
    // The answer is 1 even though the plug-in was unloaded, so the count of loaded plug-ins has to
    // be read to learn what is left.
    EXPECT_EQ(host.EnshureAllLoadedStatPlugInsAreOK(), 1);
    EXPECT_EQ(host.GetTheNumberOfLoadedPluginsOfType(kPluginTypeOther), 0);
    // The record outlives the unloading and keeps the version the plug-in asked for.
    EXPECT_EQ(host.Records().at(0)->requiredHostVersion, 4);
    bool alerted = false;
    for (const ModalTranscriptEntry& e : ModalTranscript())
        alerted = alerted || (e.title + e.message).find("created for a newer version") != std::string::npos;
    EXPECT_TRUE(alerted);
}

} // namespace

// The application keeps one host for the run. A build tree has no plug-in folder of the
// application's, and no variable of the environment gives it one.
TEST(ApplicationPluginsTest, TheApplicationKeepsOneHostAndABuildTreeLoadsNothing)
{
    // Kept and put back at the end, because the tests of one program share this global pointer.
    GlobalApplicationClass* previous = TheGlobalApplicationClass;
    TheGlobalApplicationClass = nullptr;
    ASSERT_TRUE(CreateTheGlobalFlagRecords());
    ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    GlobalApplicationClass* app = TheGlobalApplicationClass;
    // Before anything was looked for, every lookup answers the neutral value.
    EXPECT_EQ(app->EnshureAllStatPlugInsAreLoaded(), 0);
    EXPECT_EQ(app->EnshureAllLoadedStatPlugInsAreOK(), 0);
    EXPECT_EQ(app->GetTheNumberOfLoadedPluginsOfType(kPluginTypeOther), 0);
    EXPECT_EQ(app->GetTheLoadedPluginOfType(0, kPluginTypeFirstParty), nullptr);

    // An installed layout named by the variable: its plug-in folder must not be read.
    char scratch[] = "/tmp/quorel-prefix-XXXXXX";
    // mkdtemp writes the final name into the array, so it must be writable and is copied to prefix
    // only afterwards.
    ASSERT_NE(mkdtemp(scratch), nullptr);
    const std::string prefix = scratch;
    // Parents stand before their children because mkdir makes one level at a time.
    for (const char* folder : {"/share", "/share/quorel", "/share/quorel/rsrc", "/lib", "/lib/quorel", "/lib/quorel/plugins"})
        ASSERT_EQ(mkdir((prefix + folder).c_str(), 0700), 0) << folder;
    // The value is copied at once, since the setenv below may invalidate the pointer. After that
    // the pointer only tells whether the variable was set at all.
    const char* saved = getenv("QUOREL_RESOURCES_DIR");
    const std::string kept = saved ? saved : "";
    setenv("QUOREL_RESOURCES_DIR", (prefix + "/share/quorel").c_str(), 1);
    EXPECT_EQ(PlatformInstalledPrefixPath(), "");
    // With the tables dropped, the names found below show that asking for the host builds them.
    DisposePluginNameTables();
    StatisticsPluginHost* host = app->GetTheLoadedStatisticsPlugins();
    ASSERT_NE(host, nullptr);
    EXPECT_TRUE(host->Records().empty());
    // The palette's methods get their plug-ins from here, so the callbacks' names are known.
    EXPECT_EQ(GetPluginMessageID("MethodNameProvided"), 2);
    EXPECT_EQ(GetTheUniqueChartIDFromMenuName("Pie"), 13);
    // A second request must give the same host, not a new one.
    EXPECT_EQ(app->GetTheLoadedStatisticsPlugins(), host);
    EXPECT_EQ(app->Install_All_PlugIns_But_DO_NOT_LOAD(), fnfErr);
    // A variable that was not set is removed again, because an empty value is not the same as
    // none.
    if (saved)
        setenv("QUOREL_RESOURCES_DIR", kept.c_str(), 1);
    else
        unsetenv("QUOREL_RESOURCES_DIR");
    // The reverse order of the creation, as rmdir removes only empty folders; the empty string at
    // the end stands for the prefix folder itself.
    for (const char* folder : {"/lib/quorel/plugins", "/lib/quorel", "/lib", "/share/quorel/rsrc", "/share/quorel", "/share", ""})
        rmdir((prefix + folder).c_str());

    // Done while the global still points at the object made here; the earlier pointer comes back
    // only afterwards.
    DisposeTheHeadlessApplicationObject();
    TheGlobalApplicationClass = previous;
}
