#pragma once
// Fixtures of the updater's tests, made in scratch folders: a fake installed copy (bin/quorel
// beginning with an ELF x86-64 header, share/quorel/rsrc/ with three resource files, the
// version file and the splash picture), a payload folder with its manifest, ELF headers of
// other kinds, and a byte-for-byte picture of a folder tree to compare with.
#include "updater/core/MemoryImage.h"
#include "updater/core/PackageUpdate.h"
#include "updater/core/PayloadChecks.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace updatertest {

// A folder of its own under /tmp, removed with everything in it.
class ScratchFolder {
public:
    ScratchFolder()
    {
        char name[] = "/tmp/quorel-updater-test-XXXXXX";
        if (mkdtemp(name)) path_ = name;
    }
    ~ScratchFolder()
    {
        if (!path_.empty())
            nftw(path_.c_str(), [](const char* p, const struct stat*, int, FTW*) { return remove(p); }, 16,
                 FTW_DEPTH | FTW_PHYS);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& tail) const { return path_ + "/" + tail; }

private:
    std::string path_;
};

// An ELF header: class 2 (64-bit), little-endian, version 1, the type and machine given.
inline std::string ElfHeader(uint16_t machine = updater::kElfMachineX8664, uint8_t elfClass = 2, uint16_t type = 3)
{
    std::string h(updater::kElfHeaderSize, '\0');
    h[0] = 0x7f, h[1] = 'E', h[2] = 'L', h[3] = 'F';
    h[4] = static_cast<char>(elfClass), h[5] = 1, h[6] = 1;
    h[16] = static_cast<char>(type & 0xff), h[17] = static_cast<char>(type >> 8);
    h[18] = static_cast<char>(machine & 0xff), h[19] = static_cast<char>(machine >> 8);
    h[20] = 1;
    return h;
}

// A program of `size` bytes: an x86-64 header, then bytes that follow from the seed.
inline std::string FakeProgram(size_t size, uint32_t seed)
{
    std::string bytes = ElfHeader();
    bytes.resize(std::max(size, bytes.size()));
    uint32_t x = seed * 2654435761u + 1;
    for (size_t k = updater::kElfHeaderSize; k < bytes.size(); ++k) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        bytes[k] = static_cast<char>(x);
    }
    return bytes;
}

inline bool WriteFileBytes(const std::string& path, const std::string& bytes, mode_t mode = 0644)
{
    unlink(path.c_str());
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) return false;
    const bool ok = updater::WriteWholeBuffer(fd, bytes.data(), bytes.size()) && fchmod(fd, mode) == 0;
    return close(fd) == 0 && ok;
}

// The file's bytes, read straight into the string (the copies hold programs of hundreds of
// megabytes, read several times a test).
inline std::string ReadFileBytes(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return "<missing>";
    struct stat st;
    std::string bytes;
    bool ok = fstat(fd, &st) == 0 && st.st_size >= 0;
    if (ok) bytes.resize(static_cast<size_t>(st.st_size));
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n = pread(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<size_t>(n);
    }
    close(fd);
    return ok ? bytes : "<unreadable>";
}

inline void MakeFolders(const std::string& root, const std::vector<std::string>& folders)
{
    for (const std::string& f : folders) mkdir((root + "/" + f).c_str(), 0755);
}

// The contents of a fake copy: which version of each file it holds.
struct CopyContents {
    std::string executable;
    std::vector<std::string> resources;   // a.rsrc, b.rsrc, c.rsrc
    std::string version;
    std::string splash;
};

inline const char* const kFixtureResources[] = {"a.rsrc", "b.rsrc", "c.rsrc"};

inline CopyContents OldCopyContents()
{
    // The old version file is the longer one: the new one must leave it exactly as long.
    return {FakeProgram(4096, 1),
            {"old resource a\n", "old resource b\n", "old resource c\n"},
            "[Quorel]\nIdentifier=quorel\nVersion=0.0\n# an older, longer version file\n",
            "old splash picture"};
}

inline CopyContents NewCopyContents(size_t executableSize = 6000)
{
    return {FakeProgram(executableSize, 2),
            {"new resource a, longer than before\n", "new b\n", "new resource c\n"},
            "[Quorel]\nIdentifier=quorel\nVersion=0.1\n",
            "new splash picture"};
}

// The destination of each payload file in a copy, in the manifest's order.
inline std::vector<std::string> FixtureDestinations()
{
    std::vector<std::string> d = {updater::kInstalledExecutable};
    for (const char* r : kFixtureResources) d.push_back(std::string("share/quorel/rsrc/") + r);
    d.push_back(updater::kInstalledVersionFile);
    d.push_back("share/quorel/Misc_Images/QuorelSplash2.pict");
    return d;
}

inline std::vector<std::string> ContentsInOrder(const CopyContents& c)
{
    std::vector<std::string> v = {c.executable};
    v.insert(v.end(), c.resources.begin(), c.resources.end());
    v.push_back(c.version);
    v.push_back(c.splash);
    return v;
}

// Writes a fake installed copy at prefix (made if needed); the files get modes of their own,
// which an update keeps.
inline void MakeInstalledCopy(const std::string& prefix, const CopyContents& c = OldCopyContents())
{
    mkdir(prefix.c_str(), 0755);
    MakeFolders(prefix, {"bin", "share", "share/quorel", "share/quorel/rsrc", "share/quorel/Misc_Images"});
    const std::vector<std::string> destinations = FixtureDestinations();
    const std::vector<std::string> contents = ContentsInOrder(c);
    const mode_t modes[] = {0755, 0644, 0640, 0604, 0644, 0444};
    for (size_t k = 0; k < destinations.size(); ++k) WriteFileBytes(prefix + "/" + destinations[k], contents[k], modes[k]);
}

// Writes the payload folder of the contents and answers the payload with its manifest.
inline updater::UpdatePayload MakePayload(const std::string& folder, const CopyContents& c = NewCopyContents())
{
    mkdir(folder.c_str(), 0755);
    MakeFolders(folder, {"File3"});
    updater::UpdatePayload payload;
    payload.ownFolder = folder;
    std::string stored = c.executable;
    updater::SetCorrectEndianForSigned64BitBlock(stored.data(), static_cast<long>(stored.size()));
    WriteFileBytes(folder + "/File1.wflow", stored);
    payload.entries.push_back({updater::kUpdateRoleExecutable, "File1.wflow", updater::kInstalledExecutable,
                               updater::Sha256Hex(c.executable.data(), c.executable.size())});
    for (size_t k = 0; k < c.resources.size(); ++k) {
        const std::string name = kFixtureResources[k];
        WriteFileBytes(folder + "/File3/" + name, c.resources[k]);
        payload.entries.push_back({updater::kUpdateRoleResource, "File3/" + name, "share/quorel/rsrc/" + name,
                                   updater::Sha256Hex(c.resources[k].data(), c.resources[k].size())});
    }
    WriteFileBytes(folder + "/File4", c.version);
    payload.entries.push_back({updater::kUpdateRoleVersion, "File4", updater::kInstalledVersionFile,
                               updater::Sha256Hex(c.version.data(), c.version.size())});
    WriteFileBytes(folder + "/QuorelSplash2.pict", c.splash);
    payload.entries.push_back({updater::kUpdateRoleSplash, "QuorelSplash2.pict",
                               "share/quorel/Misc_Images/QuorelSplash2.pict",
                               updater::Sha256Hex(c.splash.data(), c.splash.size())});
    return payload;
}

// One item of a folder tree: its kind and mode, and its bytes (a link's target).
struct TreeItem {
    char kind;   // 'f' file, 'd' folder, 'l' link
    mode_t mode;
    uid_t owner;
    std::string bytes;
    bool operator==(const TreeItem& o) const
    {
        return kind == o.kind && mode == o.mode && owner == o.owner && bytes == o.bytes;
    }
};
typedef std::map<std::string, TreeItem> TreePicture;

inline void PictureTreeInto(const std::string& root, const std::string& relative, TreePicture* picture,
                            bool withBytes = true)
{
    const std::string path = relative.empty() ? root : root + "/" + relative;
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return;
    TreeItem item{'f', st.st_mode & 07777, st.st_uid, ""};
    if (S_ISLNK(st.st_mode)) {
        char target[4096];
        const ssize_t n = readlink(path.c_str(), target, sizeof target);
        item.kind = 'l';
        item.bytes.assign(target, n > 0 ? static_cast<size_t>(n) : 0);
    } else if (S_ISDIR(st.st_mode)) {
        item.kind = 'd';
    } else if (withBytes) {
        item.bytes = ReadFileBytes(path);
    }
    const bool folder = item.kind == 'd';
    (*picture)[relative.empty() ? "." : relative] = std::move(item);
    if (!folder) return;
    std::vector<std::string> names;
    if (DIR* listing = opendir(path.c_str())) {
        while (const dirent* e = readdir(listing))
            if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.emplace_back(e->d_name);
        closedir(listing);
    }
    for (const std::string& name : names)
        PictureTreeInto(root, relative.empty() ? name : relative + "/" + name, picture, withBytes);
}

// Every file, folder and link below root, with its bytes and mode.
inline TreePicture PictureTree(const std::string& root)
{
    TreePicture picture;
    PictureTreeInto(root, "", &picture);
    return picture;
}

// The same without the files' bytes: what is there and its modes, for a look at the names.
inline TreePicture PictureTreeNames(const std::string& root)
{
    TreePicture picture;
    PictureTreeInto(root, "", &picture, false);
    return picture;
}

// The names below root that an update leaves while it runs.
inline std::vector<std::string> UpdateLeftoversIn(const TreePicture& picture)
{
    std::vector<std::string> found;
    for (const auto& [path, item] : picture)
        if (path.find(updater::kUpdateLeftoverPrefix) != std::string::npos) found.push_back(path);
    return found;
}

// Whether every destination of the copy holds the bytes the manifest names.
inline bool CopyMatchesManifest(const std::string& prefix, const updater::UpdatePayload& payload, std::string* why)
{
    for (const updater::UpdateManifestEntry& e : payload.entries) {
        // Checksummed as the file is read, a block at a time: the executable is the size of
        // a program.
        const int fd = open((prefix + "/" + e.destination).c_str(), O_RDONLY | O_CLOEXEC);
        std::string sha;
        const bool read = fd >= 0 && updater::Sha256OfOpenFile(fd, &sha, nullptr);
        if (fd >= 0) close(fd);
        if (!read || sha != e.sha256) {
            if (why) *why = e.destination;
            return false;
        }
    }
    return true;
}

} // namespace updatertest
