#pragma once
// The host of statistics plug-ins: finding them in one folder, checking them, loading them
// and looking loaded ones up by kind, and the two name tables of the callback protocol.
//
// A plug-in is a shared object name.so with a manifest name.plugin beside it. Nothing of a
// plug-in runs before every check below has passed, each on what will be loaded:
// - the folder and each of its parents are owned by root or the running user and not
//   writable by group or others (a root-owned parent with the sticky bit, such as /tmp,
//   passes: nobody else can replace what lies in it); else nothing in it is taken;
// - the folder is read one level deep; symbolic links are not followed; names beginning
//   "N-way " are not statistics plug-ins;
// - the .so is opened once (O_NOFOLLOW) and checked on that descriptor: a regular file,
//   owned by root or the user, not group- or other-writable, at most 64 MB, an ELF shared
//   object of class 64 for this machine, whose SHA-256 equals the manifest's; the manifest
//   is held to the same owner rules and asks for an interface no newer than the host's;
// - duplicates (one identifier) are decided from the manifests before loading: the higher
//   version stays, for equal versions the file modified last; the others are never mapped;
// - only then is that same descriptor loaded (/proc/self/fd/N, RTLD_NOW | RTLD_LOCAL), its
//   entry found, and selectors 1 and 7 asked; an answer 0 or a version the manifest does
//   not state, or above the host's, unloads it again.
// A file that fails a check is logged with the check and skipped; later files still load.
// The first-party kind is given only to digests on the allow-list compiled in (empty).
//
// Plug-ins run in the application's process with its rights: these checks and the checks
// of every callback are the whole protection.
#include "statistics/plugins/StatsPluginInterface.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <vector>

enum PluginType : int { kPluginTypeFirstParty = 1, kPluginTypeOther = 3 };

inline constexpr off_t kStatsPluginMaximumSize = 64L << 20;
inline constexpr size_t kStatsPluginManifestMaximum = 4096;
inline constexpr size_t kStatsPluginIdentifierMaximum = 255;

// What a manifest states.
struct StatsPluginManifest {
    std::string identifier;
    uint32_t version = 0;
    int32_t interfaceVersion = 0;   // the host interface version the plug-in needs
    std::string sha256;             // 64 lower-case hex digits
};

// Reads "key=value" lines (LF or CR LF; blank lines and lines starting "#" ignored) with
// the keys identifier, version, interface and sha256, each exactly once; unknown keys are
// refused. 1 with the manifest filled, else 0 with why in *problem (when given).
int ParseStatsPluginManifest(const char* bytes, size_t length, StatsPluginManifest* out, std::string* problem = nullptr);

// 1 when the bytes begin an ELF header of class 64, this machine's byte order and machine,
// type ET_DYN; else 0.
int CheckStatsPluginELFHeader(const unsigned char* bytes, size_t length);

// The owner and permission rules on an lstat/fstat result, for a plug-in file (regular,
// at most 64 MB), a manifest (regular, at most 4096 bytes), the plug-in folder itself and
// one of its parents. user is the running user.
enum class StatsPluginPathRole { PluginFile, Manifest, Folder, Parent };
enum class StatsPluginVerdict { Accepted, NotRegular, NotFolder, SymbolicLink, WrongOwner, WritableByOthers, TooLarge };
StatsPluginVerdict DecideStatsPluginPath(const struct stat& info, uid_t user, StatsPluginPathRole role);
const char* StatsPluginVerdictText(StatsPluginVerdict verdict);

// The SHA-256 of a descriptor's bytes from its start, as 64 lower-case hex digits; empty
// when it cannot be read.
std::string StatsPluginDigestOfDescriptor(int fd);

struct PlugInRecord {
    PluginType kind = kPluginTypeOther;
    void* handle = nullptr;            // the loaded object; null until loaded
    char* identifier = nullptr;        // owned UTF-8; from the manifest
    uint32_t version = 0;
    int requiredHostVersion = 0;       // the answer to selector 7
    uint8_t loaded = 0;
    uint8_t spareFlag = 0;
    std::string path;                  // folder/name.so
    std::string fileName;              // name.so
    StatsPluginEntryPoint entryPoint = nullptr;
    // The checked descriptor that is loaded, the manifest and the file's time.
    int fd = -1;
    StatsPluginManifest manifest;
    struct timespec modified = {};
    uint8_t rejected = 0;              // a check refused it: never loaded
};

class StatisticsPluginHost {
public:
    StatisticsPluginHost() = default;
    // Unloads every plug-in (after the wrappers are gone) and frees the records.
    ~StatisticsPluginHost();
    StatisticsPluginHost(const StatisticsPluginHost&) = delete;
    StatisticsPluginHost& operator=(const StatisticsPluginHost&) = delete;

    // The application's own folder: lib/quorel/plugins of the installed prefix; fnfErr
    // when the program runs from a build tree (which has none).
    short Install_All_PlugIns_But_DO_NOT_LOAD();
    // Discovery in one folder: every name.so of it that passes the folder and file checks
    // becomes a record (kind 3, not loaded). 0, or fnfErr when the folder cannot be read,
    // or permErr when the folder fails its checks (nothing in it is taken).
    short InstallStatsPluginsFromFolder(const char* folder);

    // Decides duplicates, then loads every record not refused: 1 when all loaded, 0 when
    // any failed (each failure logged and skipped) or there are none.
    int EnshureAllStatPlugInsAreLoaded();
    int EnshurePlugInIsLoaded(PlugInRecord* record);
    // Selector 7 of every loaded plug-in; one needing a newer host is unloaded with the
    // alert. 0 without records, else 1.
    int EnshureAllLoadedStatPlugInsAreOK();

    int GetTheNumberOfLoadedPluginsOfType(PluginType kind);
    PlugInRecord* GetTheLoadedPluginOfType(long index, PluginType kind);
    const std::vector<PlugInRecord*>& Records() const { return records; }

    // The digests of first-party plug-ins (lower-case hex); empty in this build.
    static bool IsFirstPartyDigest(const std::string& sha256);

private:
    void Unload(PlugInRecord* record);
    std::vector<PlugInRecord*> records;
};

// The callback given during the version check: answers 0.
int DummyCallBackFromPlugin(char* message, TransportStructure* record);

// ---- the name tables
void BuildPluginMessageTable();
void BuildPluginChartNameAndIDTable();
// Frees both tables (every lookup answers -1 until they are built again).
void DisposePluginNameTables();
// The message number: the position in list 1, or 10001 plus the position in list 2; -1
// when absent or the tables are not built. Names compare case-insensitively with style
// tokens removed.
int GetPluginMessageID(const char* name);
// The chart-type number of a chart menu name, or -1.
int GetTheUniqueChartIDFromMenuName(const char* name);
