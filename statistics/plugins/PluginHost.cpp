// The plug-in host: manifests, the checks before loading, discovery, loading and the checks
// after it.
#include "statistics/plugins/PluginHost.h"

#include "app/application/HeadlessApplication.h"
#include "foundation/dialogs/UserAlerts.h"
#include "foundation/log/ErrorLog.h"
#include "platform/core/MacTypes.h"
#include "platform/files/Bundle.h"

#include <glib.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <limits>
#include <new>
#include <unistd.h>

namespace {

#if defined(__x86_64__)
// Finds shared objects in one folder, checks each against its manifest and the owner, type and
// hash rules, and keeps a record for each that passes. The stages run in order: the folder scan
// fills the records without running plug-in code, the loading stage drops duplicates and maps the
// rest, and the last stage asks each loaded plug-in which interface it needs. The record is the
// shared state: its descriptor is opened in the scan, stays open until the load or the rejection,
// and is what dlopen receives. A refused file costs only itself, while a refused folder ends the
// scan.
constexpr uint16_t kHostMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr uint16_t kHostMachine = EM_AARCH64;
#else
#error "the plug-in host knows no ELF machine number for this processor"
#endif
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kHostByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kHostByteOrder = ELFDATA2MSB;
#endif

void LogPluginRefusal(const std::string& path, const char* check)
{
    SendCharMessage(("Statistics plug-in refused: " + path + ": ").c_str(), check);
}

// Takes plain decimal digits: no sign, space or prefix. The ten-character cap rules out overflow,
// since 9999999999 fits easily in 64 bits; the caller's limit then narrows the range, so with the
// 32-bit limit 4294967295 passes and 4294967296 does not. *out is written only on success.
bool ParseUnsigned(const std::string& text, uint64_t limit, uint64_t* out)
{
    if (text.empty() || text.size() > 10) return false;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    if (value > limit) return false;
    *out = value;
    return true;
}

// Reads at most limit bytes of a descriptor from its start; false when more are there or
// reading fails.
bool ReadWhole(int fd, size_t limit, std::string* out)
{
    out->clear();
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        // Tested before the append, so out never grows past limit: with 4096, a file of exactly
        // 4096 bytes is accepted and one more byte is refused, even if the file grew after fstat
        // reported its size.
        if (out->size() + static_cast<size_t>(got) > limit) return false;
        out->append(buffer, static_cast<size_t>(got));
    }
}

// True when a was modified strictly later than b. Nanoseconds count only when the seconds are
// equal, and two equal times give false, which settles ties in the duplicate pass.
bool Younger(const timespec& a, const timespec& b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

} // namespace

// ---- manifests

int ParseStatsPluginManifest(const char* bytes, size_t length, StatsPluginManifest* out, std::string* problem)
{
    auto fail = [problem](const char* why) {
        if (problem) *problem = why;
        return 0;
    };
    if (!bytes || !out) return fail("no manifest");
    if (length > kStatsPluginManifestMaximum) return fail("manifest too large");
    // With an explicit length GLib also rejects NUL bytes, so the identifier can later be copied
    // as a C string at its full size.
    if (!g_utf8_validate(bytes, static_cast<gssize>(length), nullptr)) return fail("manifest is not UTF-8");
    // Filled aside and moved to *out only at the end, so a refused manifest leaves the caller's
    // object untouched.
    StatsPluginManifest m;
    bool seen[4] = {};
    size_t at = 0;
    while (at < length) {
        size_t end = at;
        while (end < length && bytes[end] != '\n') ++end;
        std::string line(bytes + at, end - at);
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        // The first '=' splits the line, so a value may hold further ones. Nothing is trimmed:
        // "version = 3" gives the key "version " with a trailing space and is refused as unknown.
        const size_t equals = line.find('=');
        if (equals == std::string::npos) return fail("a line without '='");
        const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        for (char c : value)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return fail("a control character in a value");
        int slot = -1;
        if (key == "identifier") {
            if (value.empty() || value.size() > kStatsPluginIdentifierMaximum) return fail("identifier length");
            m.identifier = value;
            slot = 0;
        } else if (key == "version") {
            uint64_t v = 0;
            if (!ParseUnsigned(value, std::numeric_limits<uint32_t>::max(), &v)) return fail("version");
            m.version = static_cast<uint32_t>(v);
            slot = 1;
        } else if (key == "interface") {
            uint64_t v = 0;
            // Zero is refused, so an answer of 0 to the later interface question can never match a
            // manifest.
            if (!ParseUnsigned(value, std::numeric_limits<int32_t>::max(), &v) || v == 0) return fail("interface");
            m.interfaceVersion = static_cast<int32_t>(v);
            slot = 2;
        } else if (key == "sha256") {
            if (value.size() != 64) return fail("sha256 length");
            std::string lower;
            for (char c : value) {
                if (!g_ascii_isxdigit(c)) return fail("sha256 digit");
                lower += static_cast<char>(g_ascii_tolower(c));
            }
            m.sha256 = lower;
            slot = 3;
        } else {
            return fail("unknown key");
        }
        // The unknown-key branch has already returned, so slot is 0 to 3 here and the -1 never
        // indexes the array.
        if (seen[slot]) return fail("a key given twice");
        seen[slot] = true;
    }
    for (bool s : seen)
        if (!s) return fail("a key is missing");
    *out = std::move(m);
    return 1;
}

// ---- checks on bytes and file facts

int CheckStatsPluginELFHeader(const unsigned char* bytes, size_t length)
{
    if (!bytes || length < sizeof(Elf64_Ehdr)) return 0;
    if (std::memcmp(bytes, ELFMAG, SELFMAG) != 0) return 0;
    // Class and byte order are single bytes and come first: the wider fields read below have
    // meaning only once the file is known to use this machine's layout.
    if (bytes[EI_CLASS] != ELFCLASS64 || bytes[EI_DATA] != kHostByteOrder) return 0;
    Elf64_Ehdr header;
    std::memcpy(&header, bytes, sizeof header);
    return header.e_type == ET_DYN && header.e_machine == kHostMachine;
}

// Makes no system call, so the same rules serve lstat on folders and fstat on open descriptors.
// The first rule broken is the one reported: file type, owner, mode, then size.
StatsPluginVerdict DecideStatsPluginPath(const struct stat& info, uid_t user, StatsPluginPathRole role)
{
    if (S_ISLNK(info.st_mode)) return StatsPluginVerdict::SymbolicLink;
    const bool folder = role == StatsPluginPathRole::Folder || role == StatsPluginPathRole::Parent;
    if (folder && !S_ISDIR(info.st_mode)) return StatsPluginVerdict::NotFolder;
    if (!folder && !S_ISREG(info.st_mode)) return StatsPluginVerdict::NotRegular;
    if (info.st_uid != 0 && info.st_uid != user) return StatsPluginVerdict::WrongOwner;
    // For example 0755 passes and 0775 is refused in every role; 01777 passes only for a parent
    // owned by root, never for the plug-in folder itself.
    if (info.st_mode & (S_IWGRP | S_IWOTH)) {
        // A root-owned parent with the sticky bit (/tmp): no one else can rename or remove
        // what lies in it, so the path below it stays ours.
        const bool stickyRootParent = role == StatsPluginPathRole::Parent && info.st_uid == 0 && (info.st_mode & S_ISVTX);
        if (!stickyRootParent) return StatsPluginVerdict::WritableByOthers;
    }
    if (role == StatsPluginPathRole::PluginFile && info.st_size > kStatsPluginMaximumSize)
        return StatsPluginVerdict::TooLarge;
    if (role == StatsPluginPathRole::Manifest && info.st_size > static_cast<off_t>(kStatsPluginManifestMaximum))
        return StatsPluginVerdict::TooLarge;
    return StatsPluginVerdict::Accepted;
}

const char* StatsPluginVerdictText(StatsPluginVerdict verdict)
{
    switch (verdict) {
    case StatsPluginVerdict::Accepted: return "accepted";
    case StatsPluginVerdict::NotRegular: return "not a regular file";
    case StatsPluginVerdict::NotFolder: return "not a folder";
    case StatsPluginVerdict::SymbolicLink: return "a symbolic link";
    case StatsPluginVerdict::WrongOwner: return "owned by another user";
    case StatsPluginVerdict::WritableByOthers: return "writable by group or others";
    case StatsPluginVerdict::TooLarge: return "too large";
    }
    return "unknown";
}

// Rewinds first, as the descriptor may have been read before, then hashes in pieces of 64 KB, so
// memory use does not grow with the file.
std::string StatsPluginDigestOfDescriptor(int fd)
{
    if (fd < 0 || lseek(fd, 0, SEEK_SET) != 0) return {};
    GChecksum* checksum = g_checksum_new(G_CHECKSUM_SHA256);
    if (!checksum) return {};
    unsigned char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = false;
        if (got <= 0) break;
        g_checksum_update(checksum, buffer, got);
    }
    // The string from GLib belongs to the checksum, so it is copied before the free below.
    std::string digest = ok ? g_checksum_get_string(checksum) : "";
    g_checksum_free(checksum);
    return digest;
}

int DummyCallBackFromPlugin(char*, TransportStructure*) { return 0; }

// ---- the host

StatisticsPluginHost::~StatisticsPluginHost()
{
    for (PlugInRecord* record : records) {
        // The object is closed before its record is freed. A descriptor is still open here only
        // for a record that was neither tried nor dropped as a duplicate.
        Unload(record);
        if (record->fd >= 0) close(record->fd);
        delete[] record->identifier;
        delete record;
    }
    records.clear();
}

bool StatisticsPluginHost::IsFirstPartyDigest(const std::string&)
{
    // No first-party plug-in exists yet; its digest joins this list when one does.
    return false;
}

short StatisticsPluginHost::Install_All_PlugIns_But_DO_NOT_LOAD()
{
    // Only an installed copy has the folder, P/lib/quorel/plugins beside P/share/quorel; it
    // is found from where the program lies, never from a variable of the environment.
    const std::string prefix = PlatformInstalledPrefixPath();
    if (prefix.empty()) return fnfErr;
    return InstallStatsPluginsFromFolder((prefix + "/lib/quorel/plugins").c_str());
}

short StatisticsPluginHost::InstallStatsPluginsFromFolder(const char* folder)
{
    if (!folder || !*folder) return fnfErr;
    char* real = realpath(folder, nullptr);
    if (!real) return fnfErr;
    const std::string path = real;
    free(real);
    const uid_t user = geteuid();
    // The folder itself (not a link: its real path is checked) and every parent to the root.
    for (std::string at = path;;) {
        struct stat info;
        const StatsPluginPathRole role = at == path ? StatsPluginPathRole::Folder : StatsPluginPathRole::Parent;
        const StatsPluginVerdict verdict =
            lstat(at.c_str(), &info) == 0 ? DecideStatsPluginPath(info, user, role) : StatsPluginVerdict::NotFolder;
        if (verdict != StatsPluginVerdict::Accepted) {
            SendCharMessage(("Statistics plug-in folder refused: " + path + ": " + at + " is ").c_str(),
                            StatsPluginVerdictText(verdict));
            return permErr;
        }
        if (at == "/") break;
        const size_t slash = at.rfind('/');
        // Cuts the last component: /usr/lib/x goes to /usr/lib, then /usr, and there the only
        // slash is at 0, so the root is set by name. The root is checked too before the loop ends.
        at = slash == 0 ? "/" : at.substr(0, slash);
    }
    const int dirFd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd < 0) return fnfErr;
    // On success the stream owns dirFd and closedir closes it; only when this fails must it be
    // closed by hand.
    DIR* dir = fdopendir(dirFd);
    if (!dir) {
        close(dirFd);
        return fnfErr;
    }
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // The bare name ".so" has size 3 and is skipped, so cutting three characters for the
        // manifest name leaves at least one.
        if (name.size() <= 3 || name.compare(name.size() - 3, 3, ".so") != 0) continue;
        if (name.rfind("N-way ", 0) == 0) continue;   // not statistics plug-ins
        names.push_back(name);
    }
    std::sort(names.begin(), names.end());   // one order whatever the folder's
    for (const std::string& name : names) {
        const std::string file = path + "/" + name;
        // Opened relative to the directory descriptor, so each name is looked up in the folder
        // that was opened. O_NONBLOCK keeps a FIFO of that name from stalling the scan; the
        // regular-file rule then refuses it.
        const int fd = openat(dirfd(dir), name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            LogPluginRefusal(file, errno == ELOOP ? "a symbolic link" : "cannot be opened");
            continue;
        }
        auto refuse = [&](const char* check) {
            LogPluginRefusal(file, check);
            close(fd);
        };
        struct stat info;
        if (fstat(fd, &info) != 0) {
            refuse("cannot be examined");
            continue;
        }
        const StatsPluginVerdict verdict = DecideStatsPluginPath(info, user, StatsPluginPathRole::PluginFile);
        if (verdict != StatsPluginVerdict::Accepted) {
            refuse(StatsPluginVerdictText(verdict));
            continue;
        }
        unsigned char header[sizeof(Elf64_Ehdr)];
        if (pread(fd, header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
            !CheckStatsPluginELFHeader(header, sizeof header)) {
            refuse("not a 64-bit shared object for this machine");
            continue;
        }
        // The manifest beside it, under the same rules.
        const std::string manifestName = name.substr(0, name.size() - 3) + ".plugin";
        const int manifestFd = openat(dirfd(dir), manifestName.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (manifestFd < 0) {
            refuse("no manifest");
            continue;
        }
        struct stat manifestInfo;
        std::string manifestText;
        StatsPluginVerdict manifestVerdict = fstat(manifestFd, &manifestInfo) == 0
                                                 ? DecideStatsPluginPath(manifestInfo, user, StatsPluginPathRole::Manifest)
                                                 : StatsPluginVerdict::NotRegular;
        const bool manifestRead = manifestVerdict == StatsPluginVerdict::Accepted &&
                                  ReadWhole(manifestFd, kStatsPluginManifestMaximum, &manifestText);
        // Closed before the results are judged, so none of the refusals below has to care for a
        // second descriptor.
        close(manifestFd);
        if (manifestVerdict != StatsPluginVerdict::Accepted) {
            refuse((std::string("manifest ") + StatsPluginVerdictText(manifestVerdict)).c_str());
            continue;
        }
        StatsPluginManifest manifest;
        std::string problem;
        if (!manifestRead || !ParseStatsPluginManifest(manifestText.data(), manifestText.size(), &manifest, &problem)) {
            refuse(("manifest unreadable: " + problem).c_str());
            continue;
        }
        if (manifest.interfaceVersion > STATS_PLUGIN_INTERFACE_VERSION) {
            refuse("needs a newer plug-in interface");
            continue;
        }
        // The last check, as it reads the whole file. A failed read does not give the 64 digits a
        // manifest must hold, so it is refused here as well.
        if (StatsPluginDigestOfDescriptor(fd) != manifest.sha256) {
            refuse("SHA-256 differs from the manifest");
            continue;
        }
        auto* record = new (std::nothrow) PlugInRecord();
        if (!record) {
            refuse("no memory");
            continue;
        }
        record->kind = IsFirstPartyDigest(manifest.sha256) ? kPluginTypeFirstParty : kPluginTypeOther;
        record->path = file;
        record->fileName = name;
        // Ownership passes to the record, so refuse, which closes fd, must not be called after
        // this. The descriptor stays open until the plug-in is loaded or dropped, or the host is
        // destroyed.
        record->fd = fd;
        record->version = manifest.version;
        record->modified = info.st_mtim;
        record->manifest = std::move(manifest);
        records.push_back(record);
    }
    closedir(dir);
    return noErr;
}

int StatisticsPluginHost::EnshureAllStatPlugInsAreLoaded()
{
    if (records.empty()) return 0;
    // Duplicates from the manifests, before anything is mapped: per identifier the higher
    // version stays, for equal versions the file modified last.
    bool identical = false;
    for (PlugInRecord* a : records) {
        // Each pass compares a live record with the other live ones, so one per identifier
        // survives. With versions 2, 5 and 4 the first falls to 5, and 5 then beats 4.
        if (a->rejected) continue;
        for (PlugInRecord* b : records) {
            if (a == b || b->rejected || a->manifest.identifier != b->manifest.identifier) continue;
            PlugInRecord* loser = nullptr;
            if (a->version != b->version) {
                loser = a->version < b->version ? a : b;
            } else {
                identical = true;
                // On equal times Younger is false and a loses, so the record later in the list
                // stays.
                loser = Younger(a->modified, b->modified) ? b : a;
            }
            loser->rejected = 1;
            if (loser->fd >= 0) close(loser->fd);
            loser->fd = -1;
            SendCharMessage(("Statistics plug-in not loaded, a duplicate: " + loser->path).c_str());
            if (loser == a) break;
        }
    }
    if (identical)
        AlertTheUserWithThisMessage("Plugins with identical identifier and version are present in the PlugIns folder.  "
                                    "Quorel loaded the youngest file.",
                                    "It is strongly recommended to use Get Info on the Quorel Application Package and "
                                    "remove the duplicate plugins !");
    int all = 1;
    for (PlugInRecord* record : records) {
        if (record->rejected || (record->kind != kPluginTypeFirstParty && record->kind != kPluginTypeOther)) continue;
        if (!EnshurePlugInIsLoaded(record)) all = 0;
    }
    return all;
}

int StatisticsPluginHost::EnshurePlugInIsLoaded(PlugInRecord* record)
{
    if (!record) return 0;
    // Asked before the descriptor test, because a loaded record has fd -1 as well.
    if (record->loaded) return 1;
    if (record->rejected || record->fd < 0) return 0;
    // The checked descriptor itself is loaded, so the bytes mapped are the bytes checked.
    char fdPath[64];
    std::snprintf(fdPath, sizeof fdPath, "/proc/self/fd/%d", record->fd);
    // RTLD_NOW resolves undefined functions here, so a missing one fails the load instead of a
    // later call; RTLD_LOCAL keeps the plug-in's symbols out of later objects' lookups.
    // Constructors in the object run inside this call, which is why the checks come before it.
    void* handle = dlopen(fdPath, RTLD_NOW | RTLD_LOCAL);
    // A mapping outlives its descriptor; a file that failed is not tried again.
    close(record->fd);
    record->fd = -1;
    if (!handle) {
        const char* why = dlerror();
        LogPluginRefusal(record->path, why ? why : "cannot be loaded");
        record->rejected = 1;
        return 0;
    }
    auto entry = reinterpret_cast<StatsPluginEntryPoint>(dlsym(handle, STATS_PLUGIN_ENTRY_NAME));
    if (!entry) {
        LogPluginRefusal(record->path, "no entry " STATS_PLUGIN_ENTRY_NAME);
        dlclose(handle);
        record->rejected = 1;
        return 0;
    }
    // The first question to the plug-in: it gets no callback, host or instance, so it can only
    // agree or refuse. Zero refuses.
    if (entry(kStatsPluginSelectorLoad, STATS_PLUGIN_INTERFACE_VALUE, nullptr, nullptr, nullptr) == 0) {
        LogPluginRefusal(record->path, "refused to be loaded");
        dlclose(handle);
        record->rejected = 1;
        return 0;
    }
    const size_t length = record->manifest.identifier.size();
    delete[] record->identifier;
    record->identifier = new (std::nothrow) char[length + 1];
    if (!record->identifier) {
        dlclose(handle);
        return 0;
    }
    std::memcpy(record->identifier, record->manifest.identifier.c_str(), length + 1);
    // Set together at the very end, so loaded implies a handle, an entry point and an identifier.
    record->handle = handle;
    record->entryPoint = entry;
    record->loaded = 1;
    return 1;
}

int StatisticsPluginHost::EnshureAllLoadedStatPlugInsAreOK()
{
    if (records.empty()) return 0;
    for (PlugInRecord* record : records) {
        if (!record->loaded || !record->entryPoint) continue;
        const int needed = record->entryPoint(kStatsPluginSelectorHostVersion, STATS_PLUGIN_INTERFACE_VALUE,
                                              DummyCallBackFromPlugin, static_cast<void*>(TheGlobalApplicationClass), nullptr);
        record->requiredHostVersion = needed;
        // Too new is tested before mere disagreement, so the user gets the alert. If host and
        // manifest both say N, an answer of N + 1 alerts, while N - 1 is only logged.
        if (needed > STATS_PLUGIN_INTERFACE_VERSION) {
            AlertTheUserWithThisMessage("The stats plugin below has been created for a newer version of Quorel: ",
                                        record->identifier);
            Unload(record);
            record->rejected = 1;
        } else if (needed != record->manifest.interfaceVersion) {
            LogPluginRefusal(record->path, "its interface version differs from its manifest");
            Unload(record);
            record->rejected = 1;
        }
    }
    return 1;
}

// Can be called twice or on a record that is not loaded, since the handle is cleared. It leaves
// rejected alone, so a caller that wants the plug-in kept out must set that itself. No plug-in
// code may be running at this point, as dlclose can unmap it.
void StatisticsPluginHost::Unload(PlugInRecord* record)
{
    if (!record) return;
    if (record->handle) dlclose(record->handle);
    record->handle = nullptr;
    record->entryPoint = nullptr;
    record->loaded = 0;
}

int StatisticsPluginHost::GetTheNumberOfLoadedPluginsOfType(PluginType kind)
{
    int n = 0;
    for (PlugInRecord* record : records) n += record->loaded && record->kind == kind;
    return n;
}

// index counts the loaded records of this kind from 0, in list order. With A loaded, B rejected
// and C loaded, all of one kind, index 1 gives C. Unloading one shifts those after it, so an index
// holds only while the set of loaded plug-ins is unchanged.
PlugInRecord* StatisticsPluginHost::GetTheLoadedPluginOfType(long index, PluginType kind)
{
    if (index < 0) return nullptr;
    for (PlugInRecord* record : records)
        if (record->loaded && record->kind == kind && index-- == 0) return record;
    return nullptr;
}
