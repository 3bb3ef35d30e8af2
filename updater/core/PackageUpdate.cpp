// The update of one installed copy as one object: its steps fill the folder table and the
// list of targets, and its destructor closes every descriptor and removes any temporary a
// failure left. The steps are those listed in PackageUpdate.h.
#include "updater/core/PackageUpdate.h"

#include "updater/core/MemoryImage.h"
#include "updater/core/PayloadChecks.h"

#include <dirent.h>
#include <fcntl.h>
#include <glib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace updater {

int UpdateCopyStepCode(UpdateRole role, UpdateCopyStep step)
{
    static const int kCodes[kUpdateRoleCount][4] = {
        {kUpdateExecutableOpenFailed, kUpdateExecutableReadFailed, kUpdateExecutableCreateFailed,
         kUpdateExecutableWriteFailed},
        {kUpdateResourceOpenFailed, kUpdateResourceReadFailed, kUpdateResourceCreateFailed, kUpdateResourceWriteFailed},
        {kUpdateVersionOpenFailed, kUpdateVersionReadFailed, kUpdateVersionCreateFailed, kUpdateVersionWriteFailed},
        {kUpdateSplashOpenFailed, kUpdateSplashReadFailed, kUpdateSplashCreateFailed, kUpdateSplashWriteFailed},
    };
    return kCodes[role][step];
}

namespace {

// An open descriptor, closed when it goes.
class UpdateDescriptor {
public:
    UpdateDescriptor() = default;
    explicit UpdateDescriptor(int fd) : fd_(fd) {}
    ~UpdateDescriptor() { Reset(-1); }
    UpdateDescriptor(UpdateDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    UpdateDescriptor& operator=(UpdateDescriptor&& other) noexcept
    {
        if (this != &other) Reset(std::exchange(other.fd_, -1));
        return *this;
    }
    UpdateDescriptor(const UpdateDescriptor&) = delete;
    UpdateDescriptor& operator=(const UpdateDescriptor&) = delete;
    int Get() const { return fd_; }
    bool Valid() const { return fd_ >= 0; }
    int Release() { return std::exchange(fd_, -1); }
    void Reset(int fd)
    {
        if (fd_ >= 0) close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

bool StartsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// The components of a manifest path. A path names a place below its root, never the root
// itself or anything above it: empty components, "." and ".." are refused.
bool SplitManifestPath(const std::string& path, std::vector<std::string>* parts)
{
    parts->clear();
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string::npos) slash = path.size();
        std::string part = path.substr(start, slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        parts->push_back(std::move(part));
        start = slash + 1;
    }
    return !parts->empty();
}

// A path's folder ("" for the root) and last name.
void SplitFolderAndName(const std::string& path, std::string* folder, std::string* name)
{
    const size_t slash = path.rfind('/');
    *folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
    *name = slash == std::string::npos ? path : path.substr(slash + 1);
}

// The folders of one side (the copy or the payload) below its root, each opened once, one
// component at a time and never through a link.
class UpdateFolderTable {
public:
    explicit UpdateFolderTable(int root) : root_(root) {}

    // The index of the folder, or -1 with errno set.
    int Open(const std::string& path)
    {
        for (size_t k = 0; k < folders_.size(); ++k)
            if (folders_[k].path == path) return static_cast<int>(k);
        std::vector<std::string> parts;
        if (!path.empty() && !SplitManifestPath(path, &parts)) {
            errno = EINVAL;
            return -1;
        }
        UpdateDescriptor at(fcntl(root_, F_DUPFD_CLOEXEC, 0));
        for (const std::string& part : parts) {
            if (!at.Valid()) break;
            at = UpdateDescriptor(openat(at.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        }
        if (!at.Valid()) return -1;
        folders_.push_back({path, std::move(at)});
        return static_cast<int>(folders_.size() - 1);
    }
    int Descriptor(int index) const { return folders_[static_cast<size_t>(index)].fd.Get(); }
    size_t Count() const { return folders_.size(); }

private:
    struct OpenFolder {
        std::string path;
        UpdateDescriptor fd;
    };
    int root_;
    std::vector<OpenFolder> folders_;
};

// One manifest entry while the update runs.
struct UpdateTarget {
    const UpdateManifestEntry* entry = nullptr;
    int destinationFolder = -1;
    std::string destinationName;
    struct stat destination {};
    int sourceFolder = -1;
    std::string sourceName;
    std::unique_ptr<char[]> image;
    long length = 0;
    std::string temporary;   // staged and not yet renamed
    bool backedUp = false;
    bool renamed = false;
};

bool IsLowercaseSha256(const std::string& hex)
{
    if (hex.size() != 64) return false;
    for (char c : hex)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// One executable, one version file and one splash picture, any number of resources, every
// path below its root and every checksum a SHA-256.
bool UsableManifest(const UpdatePayload& payload)
{
    int counts[kUpdateRoleCount] = {};
    std::vector<std::string> parts;
    for (const UpdateManifestEntry& e : payload.entries) {
        if (e.role < 0 || e.role >= kUpdateRoleCount) return false;
        if (!SplitManifestPath(e.source, &parts) || !SplitManifestPath(e.destination, &parts)) return false;
        if (!IsLowercaseSha256(e.sha256)) return false;
        ++counts[e.role];
    }
    return counts[kUpdateRoleExecutable] == 1 && counts[kUpdateRoleVersion] == 1 && counts[kUpdateRoleSplash] == 1;
}

std::string UpdateRandomSuffix()
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix(6, 'X');
    for (char& c : suffix) c = kLetters[g_random_int_range(0, static_cast<gint32>(sizeof kLetters - 1))];
    return suffix;
}

// The names of a folder that an update leaves while it runs.
std::vector<std::string> UpdateLeftovers(int folder)
{
    std::vector<std::string> names;
    const int copy = fcntl(folder, F_DUPFD_CLOEXEC, 0);
    if (copy < 0) return names;
    DIR* listing = fdopendir(copy);
    if (!listing) {
        close(copy);
        return names;
    }
    while (const dirent* entry = readdir(listing))
        if (StartsWith(entry->d_name, kUpdateLeftoverPrefix)) names.emplace_back(entry->d_name);
    closedir(listing);
    return names;
}

bool SameFileAt(int folder, const std::string& a, const std::string& b)
{
    struct stat sa, sb;
    return fstatat(folder, a.c_str(), &sa, AT_SYMLINK_NOFOLLOW) == 0 &&
           fstatat(folder, b.c_str(), &sb, AT_SYMLINK_NOFOLLOW) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// Undoes what an interrupted run left in the folders (dataFolder holds the commit mark):
// 1, or 0 with *error set when a backup could not be put back.
int UndoUpdateLeftovers(const std::vector<int>& folders, int dataFolder, int* error)
{
    struct stat st;
    const bool committed = fstatat(dataFolder, kUpdateCommitMark, &st, AT_SYMLINK_NOFOLLOW) == 0;
    int ok = 1;
    for (int folder : folders) {
        bool changed = false;
        for (const std::string& name : UpdateLeftovers(folder)) {
            if (name == kUpdateCommitMark && folder == dataFolder) continue;   // removed last
            changed = true;
            if (StartsWith(name, kUpdateBackupPrefix) && !committed) {
                const std::string destination = name.substr(std::strlen(kUpdateBackupPrefix));
                const bool regular = fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode);
                if (!destination.empty() && regular && !SameFileAt(folder, name, destination)) {
                    // The old file goes back over the new one (or over the old one's other
                    // name, when the run stopped between its link and its rename).
                    if (renameat(folder, name.c_str(), folder, destination.c_str()) != 0) {
                        *error = errno;
                        ok = 0;
                    }
                    continue;
                }
            }
            if (unlinkat(folder, name.c_str(), 0) != 0 && errno != ENOENT && StartsWith(name, kUpdateBackupPrefix)) {
                *error = errno;
                ok = 0;
            }
        }
        if (changed) fsync(folder);
    }
    // The mark goes only once no backup is left, so that a run stopped here still knows
    // that the remaining backups are of the old build.
    if (committed && ok) {
        unlinkat(dataFolder, kUpdateCommitMark, 0);
        fsync(dataFolder);
    }
    return ok;
}

class CopyUpdate {
public:
    explicit CopyUpdate(const UpdatePayload& payload) : payload_(payload) {}
    ~CopyUpdate() { RemoveTemporaries(); }

    int Run(const char* packageFolder)
    {
        int r = Resolve(packageFolder);
        if (r == 1) r = CheckCopy();
        if (r == 1) r = CheckPayload();
        if (r == 1) r = LockAndUndo();
        if (r == 1) r = StageAll();
        if (r == 1) r = Commit();
        return r;
    }
    int SystemError() const { return error_; }

private:
    int Fail(int code, int error)
    {
        error_ = error;
        return code;
    }

    // ---- 1. Resolve ----------------------------------------------------------------------

    int OpenCopy(const char* folder)
    {
        struct stat st;
        if (!folder || !*folder || lstat(folder, &st) != 0) return Fail(kUpdateFolderUnreachable, errno);
        if (S_ISLNK(st.st_mode)) return Fail(kUpdateFolderUnreachable, ELOOP);
        if (!S_ISDIR(st.st_mode)) return Fail(kUpdateNotAFolder, ENOTDIR);
        copy_.Reset(open(folder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!copy_.Valid()) return Fail(errno == ENOTDIR ? kUpdateNotAFolder : kUpdateFolderUnreachable, errno);
        copyFolders_ = std::make_unique<UpdateFolderTable>(copy_.Get());
        return 1;
    }

    // An installed copy of this application: bin/quorel a regular file, and its version
    // file, when there, naming this application (a copy without one has a version
    // destination missing, -9).
    int CheckInstallation()
    {
        struct stat st;
        std::string folder, name;
        SplitFolderAndName(kInstalledExecutable, &folder, &name);
        if (fstatat(copyFolders_->Descriptor(binFolder_), name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            return Fail(kUpdateNotAnInstallation, errno);
        if (!S_ISREG(st.st_mode)) return Fail(kUpdateNotAnInstallation, 0);
        SplitFolderAndName(kInstalledVersionFile, &folder, &name);
        const int data = copyFolders_->Descriptor(dataFolder_);
        if (fstatat(data, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode))
            return 1;   // missing (-9 below) or not a regular file (-32 below)
        if (st.st_size > static_cast<off_t>(kLargestVersionFile)) return Fail(kUpdateNotAnInstallation, EFBIG);
        UpdateDescriptor version(openat(data, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!version.Valid()) return Fail(kUpdateNotAnInstallation, errno);
        std::vector<char> bytes(kLargestVersionFile + 1);
        ssize_t n;
        do n = pread(version.Get(), bytes.data(), bytes.size(), 0);
        while (n < 0 && errno == EINTR);
        if (n < 0) return Fail(kUpdateNotAnInstallation, errno);
        if (!VersionFileNamesQuorel(bytes.data(), static_cast<size_t>(n))) return Fail(kUpdateNotAnInstallation, 0);
        return 1;
    }

    // The destinations of one role exist: their folders are open and each name is there.
    int ResolveDestinations(UpdateRole role, int code)
    {
        std::string folder;
        for (UpdateTarget& t : targets_) {
            if (t.entry->role != role) continue;
            SplitFolderAndName(t.entry->destination, &folder, &t.destinationName);
            t.destinationFolder = copyFolders_->Open(folder);
            if (t.destinationFolder < 0) return Fail(code, errno);
            if (fstatat(copyFolders_->Descriptor(t.destinationFolder), t.destinationName.c_str(), &t.destination,
                        AT_SYMLINK_NOFOLLOW) != 0)
                return Fail(code, errno);
        }
        return 1;
    }

    int ResolveSources(UpdateRole role, int code)
    {
        std::string folder;
        struct stat st;
        for (UpdateTarget& t : targets_) {
            if (t.entry->role != role) continue;
            SplitFolderAndName(t.entry->source, &folder, &t.sourceName);
            t.sourceFolder = payloadFolders_->Open(folder);
            if (t.sourceFolder < 0) return Fail(code, errno);
            if (fstatat(payloadFolders_->Descriptor(t.sourceFolder), t.sourceName.c_str(), &st, AT_SYMLINK_NOFOLLOW) !=
                0)
                return Fail(code, errno);
        }
        return 1;
    }

    int Resolve(const char* packageFolder)
    {
        int r = OpenCopy(packageFolder);
        if (r != 1) return r;
        binFolder_ = copyFolders_->Open(kInstalledProgramFolder);
        if (binFolder_ < 0) return Fail(kUpdateNotAnInstallation, errno);
        dataFolder_ = copyFolders_->Open(kInstalledDataFolder);
        if (dataFolder_ < 0) return Fail(kUpdateNotAnInstallation, errno);
        if ((r = CheckInstallation()) != 1) return r;

        // A manifest the updater cannot follow is a fault of its own payload.
        if (!UsableManifest(payload_)) return Fail(kUpdateExecutableSourceMissing, EINVAL);
        // The targets in the order they are written: executable, resources, version, splash.
        for (int role = 0; role < kUpdateRoleCount; ++role)
            for (const UpdateManifestEntry& e : payload_.entries)
                if (e.role == role) {
                    targets_.emplace_back();
                    targets_.back().entry = &e;
                }
        if ((r = ResolveDestinations(kUpdateRoleSplash, kUpdateSplashDestinationMissing)) != 1) return r;

        ownFolder_.Reset(open(payload_.ownFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (payload_.ownFolder.empty() || !ownFolder_.Valid()) return Fail(kUpdateExecutableSourceMissing, errno);
        payloadFolders_ = std::make_unique<UpdateFolderTable>(ownFolder_.Get());
        if ((r = ResolveSources(kUpdateRoleExecutable, kUpdateExecutableSourceMissing)) != 1) return r;
        // The executable's destination was found as bin/quorel above; its folder is opened here.
        if ((r = ResolveDestinations(kUpdateRoleExecutable, kUpdateNotAnInstallation)) != 1) return r;
        if ((r = ResolveDestinations(kUpdateRoleResource, kUpdateResourceDestinationMissing)) != 1) return r;
        if ((r = ResolveDestinations(kUpdateRoleVersion, kUpdateVersionDestinationMissing)) != 1) return r;
        if ((r = ResolveSources(kUpdateRoleResource, kUpdateResourceSourceMissing)) != 1) return r;
        if ((r = ResolveSources(kUpdateRoleVersion, kUpdateVersionSourceMissing)) != 1) return r;
        return ResolveSources(kUpdateRoleSplash, kUpdateSplashSourceMissing);
    }

    // ---- 2. Check the copy -----------------------------------------------------------------

    int CheckCopy()
    {
        for (const UpdateTarget& t : targets_)
            if (!S_ISREG(t.destination.st_mode)) return Fail(kUpdateCopyUnsafe, 0);
        const uid_t runner = geteuid();
        struct stat st;
        for (size_t k = 0; k < copyFolders_->Count(); ++k) {
            if (fstat(copyFolders_->Descriptor(static_cast<int>(k)), &st) != 0) return Fail(kUpdateCopyUnsafe, errno);
            if (!S_ISDIR(st.st_mode) || (st.st_uid != runner && st.st_uid != 0) || (st.st_mode & S_IWOTH))
                return Fail(kUpdateCopyUnsafe, 0);
        }
        // The copy is the runner's: root updates the copies root installed, a user those the
        // user installed.
        if (fstat(copyFolders_->Descriptor(dataFolder_), &st) != 0 || st.st_uid != runner)
            return Fail(kUpdateCopyUnsafe, 0);
        const UpdateTarget& executable = targets_.front();
        if (executable.destination.st_uid != runner) return Fail(kUpdateCopyUnsafe, 0);

        // Read only: no write ever opens the installed executable.
        UpdateDescriptor installed(openat(copyFolders_->Descriptor(executable.destinationFolder),
                                          executable.destinationName.c_str(),
                                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!installed.Valid()) return Fail(kUpdateCopyOfAnotherKind, errno);
        unsigned char header[kElfHeaderSize];
        ssize_t n;
        do n = pread(installed.Get(), header, sizeof header, 0);
        while (n < 0 && errno == EINTR);
        if (n < 0) return Fail(kUpdateCopyOfAnotherKind, errno);
        if (!IsElfX8664(header, static_cast<size_t>(n), kElfAnyType)) return Fail(kUpdateCopyOfAnotherKind, 0);
        return 1;
    }

    // ---- 3. Check the payload --------------------------------------------------------------

    int CheckPayload()
    {
        for (UpdateTarget& t : targets_) {
            const UpdateRole role = t.entry->role;
            const int folder = payloadFolders_->Descriptor(t.sourceFolder);
            struct stat st;
            if (fstatat(folder, t.sourceName.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
                return Fail(UpdateCopyStepCode(role, kUpdateStepOpen), errno);
            if (!S_ISREG(st.st_mode)) return Fail(kUpdatePayloadDamaged, 0);
            UpdateDescriptor source(openat(folder, t.sourceName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            if (!source.Valid()) return Fail(UpdateCopyStepCode(role, kUpdateStepOpen), errno);
            if (fstat(source.Get(), &st) != 0 || !S_ISREG(st.st_mode)) return Fail(kUpdatePayloadDamaged, 0);
            t.image.reset(CreateMemoryImage(source.Get(), &t.length));
            if (!t.image) return Fail(UpdateCopyStepCode(role, kUpdateStepRead), errno);
            if (role == kUpdateRoleExecutable) {
                const int checked = CheckStoredExecutable(t.image.get(), t.length, t.entry->sha256);
                if (checked != 1) return Fail(checked, 0);
            } else if (Sha256Hex(t.image.get(), static_cast<size_t>(t.length)) != t.entry->sha256) {
                return Fail(kUpdatePayloadDamaged, 0);
            }
        }
        return 1;
    }

    // ---- 4. Lock, and undo an interrupted run ----------------------------------------------

    std::vector<int> CopyFolderDescriptors() const
    {
        std::vector<int> folders;
        for (size_t k = 0; k < copyFolders_->Count(); ++k) folders.push_back(copyFolders_->Descriptor(static_cast<int>(k)));
        return folders;
    }

    int LockAndUndo()
    {
        const int data = copyFolders_->Descriptor(dataFolder_);
        while (flock(data, LOCK_EX | LOCK_NB) != 0) {
            if (errno != EINTR) return Fail(kUpdateCopyBusy, errno);
        }
        int error = 0;
        if (!UndoUpdateLeftovers(CopyFolderDescriptors(), data, &error)) return Fail(kUpdateCommitFailed, error);
        return 1;
    }

    // ---- 5. Stage --------------------------------------------------------------------------

    int Stage(UpdateTarget& t)
    {
        const UpdateRole role = t.entry->role;
        const int folder = copyFolders_->Descriptor(t.destinationFolder);
        UpdateDescriptor staged;
        for (int attempt = 0; attempt < 100 && !staged.Valid(); ++attempt) {
            const std::string name = kUpdateTemporaryPrefix + t.destinationName + "-" + UpdateRandomSuffix();
            staged.Reset(openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (staged.Valid()) t.temporary = name;
            else if (errno != EEXIST) return Fail(UpdateCopyStepCode(role, kUpdateStepCreate), errno);
        }
        if (!staged.Valid()) return Fail(UpdateCopyStepCode(role, kUpdateStepCreate), EEXIST);
        const int write = UpdateCopyStepCode(role, kUpdateStepWrite);
        if (!WriteWholeBuffer(staged.Get(), t.image.get(), static_cast<size_t>(t.length))) return Fail(write, errno);
        // The destination's own bits, whatever the umask would have let through.
        if (fchmod(staged.Get(), t.destination.st_mode & 07777) != 0) return Fail(write, errno);
        if (fsync(staged.Get()) != 0) return Fail(write, errno);
        std::string written;
        off_t length = 0;
        if (!Sha256OfOpenFile(staged.Get(), &written, &length)) return Fail(write, errno);
        if (length != t.length || written != t.entry->sha256) return Fail(write, EIO);
        if (close(staged.Release()) != 0) return Fail(write, errno);
        t.image.reset();
        return 1;
    }

    int StageAll()
    {
        for (UpdateTarget& t : targets_) {
            const int r = Stage(t);
            if (r != 1) {
                RemoveTemporaries();
                return r;
            }
        }
        return 1;
    }

    void RemoveTemporaries()
    {
        for (UpdateTarget& t : targets_) {
            if (t.temporary.empty()) continue;
            unlinkat(copyFolders_->Descriptor(t.destinationFolder), t.temporary.c_str(), 0);
            t.temporary.clear();
        }
    }

    // ---- 6. Commit -------------------------------------------------------------------------

    int SyncCopyFolders()
    {
        int ok = 1;
        for (int folder : CopyFolderDescriptors())
            if (fsync(folder) != 0) ok = 0;
        return ok;
    }

    // Every backup made goes back over its destination; what a failed rename here leaves is
    // put back by the next run.
    void RollBack()
    {
        for (auto t = targets_.rbegin(); t != targets_.rend(); ++t) {
            const int folder = copyFolders_->Descriptor(t->destinationFolder);
            const std::string backup = kUpdateBackupPrefix + t->destinationName;
            if (t->renamed) {
                if (renameat(folder, backup.c_str(), folder, t->destinationName.c_str()) == 0) t->renamed = false;
            } else if (t->backedUp) {
                unlinkat(folder, backup.c_str(), 0);   // a second name of the untouched file
            }
            t->backedUp = t->renamed;
        }
        RemoveTemporaries();
        SyncCopyFolders();
    }

    int Commit()
    {
        for (UpdateTarget& t : targets_) {
            const int folder = copyFolders_->Descriptor(t.destinationFolder);
            const std::string backup = kUpdateBackupPrefix + t.destinationName;
            if (linkat(folder, t.destinationName.c_str(), folder, backup.c_str(), 0) != 0) {
                const int error = errno;
                RollBack();
                return Fail(kUpdateCommitFailed, error);
            }
            t.backedUp = true;
            if (renameat(folder, t.temporary.c_str(), folder, t.destinationName.c_str()) != 0) {
                const int error = errno;
                RollBack();
                return Fail(kUpdateCommitFailed, error);
            }
            t.renamed = true;
            t.temporary.clear();
        }
        // The renames are on disk before the mark says so, and the mark before any backup goes.
        const int data = copyFolders_->Descriptor(dataFolder_);
        int error = 0;
        if (!SyncCopyFolders()) error = errno ? errno : EIO;
        if (!error) {
            UpdateDescriptor mark(openat(data, kUpdateCommitMark, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
            if (!mark.Valid() || fsync(mark.Get()) != 0 || fsync(data) != 0) {
                error = errno ? errno : EIO;
                if (mark.Valid()) unlinkat(data, kUpdateCommitMark, 0);
            }
        }
        if (error) {
            RollBack();
            return Fail(kUpdateCommitFailed, error);
        }
        bool backupsGone = true;
        for (const UpdateTarget& t : targets_) {
            const std::string backup = kUpdateBackupPrefix + t.destinationName;
            if (unlinkat(copyFolders_->Descriptor(t.destinationFolder), backup.c_str(), 0) != 0 && errno != ENOENT)
                backupsGone = false;
        }
        SyncCopyFolders();
        // With a backup left, the mark stays: the next run then removes the backup instead
        // of putting the old build back.
        if (backupsGone) {
            unlinkat(data, kUpdateCommitMark, 0);
            fsync(data);
        }
        return 1;
    }

    const UpdatePayload& payload_;
    UpdateDescriptor copy_;
    UpdateDescriptor ownFolder_;
    std::unique_ptr<UpdateFolderTable> copyFolders_;
    std::unique_ptr<UpdateFolderTable> payloadFolders_;
    int binFolder_ = -1;
    int dataFolder_ = -1;
    std::vector<UpdateTarget> targets_;
    int error_ = 0;
};

} // namespace

int UpdateTarno3(const char* packageFolder, const UpdatePayload& payload, int* systemError)
{
    CopyUpdate update(payload);
    const int result = update.Run(packageFolder);
    if (systemError) *systemError = result == kUpdateDone ? 0 : update.SystemError();
    return result;
}

} // namespace updater
