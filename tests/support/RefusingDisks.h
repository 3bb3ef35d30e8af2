#pragma once
// The system's own refusals of a save, made for real: a disk that fills up under a save
// being written, and a file or folder made immutable (which even root may not change).
// Tests use them to check that a failed save says why and still leaves the old file.
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <dirent.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <string>

// Every file open in this process whose path lies in `folder` and is a save's temporary
// file (".<leaf>.saving-...") writes from now on into /dev/full, which refuses every write
// with ENOSPC as a full disk does; the temporary file itself stays where it is. True when
// one was found.
inline bool FillTheDiskUnderTheSavesIn(const std::string& folder)
{
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    if (full < 0) return false;
    bool found = false;
    if (DIR* fds = opendir("/proc/self/fd")) {
        const std::string prefix = folder + "/.";
        while (struct dirent* e = readdir(fds)) {
            const int fd = atoi(e->d_name);
            if (fd <= 2 || fd == full || fd == dirfd(fds)) continue;
            char target[PATH_MAX];
            const ssize_t n = readlink(("/proc/self/fd/" + std::string(e->d_name)).c_str(), target, sizeof target - 1);
            if (n <= 0) continue;
            const std::string path(target, static_cast<size_t>(n));
            if (path.rfind(prefix, 0) == 0 && path.find(".saving-") != std::string::npos &&
                dup3(full, fd, O_CLOEXEC) == fd)
                found = true;
        }
        closedir(fds);
    }
    close(full);
    return found;
}

// A file or folder made immutable for the object's life; Made() tells whether the file
// system and the process's rights allowed it (root on ext4 or tmpfs does).
class ImmutableWhileHeld {
public:
    explicit ImmutableWhileHeld(const std::string& path) : path_(path) { made_ = Set(true); }
    ~ImmutableWhileHeld()
    {
        if (made_) Set(false);
    }
    bool Made() const { return made_; }
    ImmutableWhileHeld(const ImmutableWhileHeld&) = delete;
    ImmutableWhileHeld& operator=(const ImmutableWhileHeld&) = delete;

private:
    bool Set(bool on)
    {
        const int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        close(fd);
        return done;
    }
    std::string path_;
    bool made_ = false;
};

// The path made immutable for a test case, or null when this machine does not allow it (not
// root, or a file system without the flag): the case is then passed over with a word on the
// output, as a case the machine cannot stage, while the rest of its table still runs.
inline std::unique_ptr<ImmutableWhileHeld> ImmutableForTheCase(const std::string& path)
{
    auto fixed = std::make_unique<ImmutableWhileHeld>(path);
    if (fixed->Made()) return fixed;
    std::printf("[  NOTE    ] %s cannot be made immutable here (root on ext4 or tmpfs can): case passed over\n",
                path.c_str());
    return nullptr;
}
