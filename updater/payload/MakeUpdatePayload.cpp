// quorel-make-update-payload: the build step that makes the updater's payload from the
// build's own program and resources, and the manifest compiled into the updater.
//
//   quorel-make-update-payload EXECUTABLE RSRC-FOLDER VERSION-FILE SPLASH PAYLOAD-FOLDER HEADER
//
// The payload folder receives File1.wflow (the executable with its first byte moved to its
// end), File3/ (every regular file of RSRC-FOLDER), File4 (the version file) and
// QuorelSplash2.pict; files of File3/ that are no longer resources are removed. The header
// lists each file's role, its place in the payload folder, its place in an installed copy
// and the SHA-256 of the bytes the installed copy will hold. Each file is written beside
// its old version and renamed over it; the header is rewritten only when it changes.
#include "updater/core/MemoryImage.h"
#include "updater/core/PackageUpdate.h"
#include "updater/core/PayloadChecks.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using updater::UpdateManifestEntry;

bool Fail(const std::string& what)
{
    std::fprintf(stderr, "quorel-make-update-payload: %s: %s\n", what.c_str(), std::strerror(errno));
    return false;
}

bool ReadWholeFile(const std::string& path, std::unique_ptr<char[]>* image, long* length)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Fail("cannot open " + path);
    image->reset(updater::CreateMemoryImage(fd, length));
    close(fd);
    return *image ? true : Fail("cannot read " + path);
}

// Writes the bytes beside path and renames them over it.
bool ReplaceFile(const std::string& path, const char* bytes, size_t length)
{
    const std::string temporary = path + ".new";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail("cannot create " + temporary);
    const bool written = updater::WriteWholeBuffer(fd, bytes, length);
    if (close(fd) != 0 || !written) {
        unlink(temporary.c_str());
        return Fail("cannot write " + temporary);
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return Fail("cannot rename " + temporary);
    }
    return true;
}

bool MakeFolder(const std::string& path)
{
    if (mkdir(path.c_str(), 0755) == 0 || errno == EEXIST) return true;
    return Fail("cannot make " + path);
}

// The regular files of a folder, sorted by name.
bool RegularFiles(const std::string& folder, std::vector<std::string>* names)
{
    DIR* listing = opendir(folder.c_str());
    if (!listing) return Fail("cannot list " + folder);
    while (const dirent* e = readdir(listing)) {
        struct stat st;
        const std::string name = e->d_name;
        if (name[0] != '.' && stat((folder + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            names->push_back(name);
    }
    closedir(listing);
    std::sort(names->begin(), names->end());
    return true;
}

// Names go into the header as C strings: letters, digits and ". _ -" only.
bool PlainName(const std::string& name)
{
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
              c == '-'))
            return false;
    return true;
}

// Copies one file as it is into the payload and adds its entry.
bool AddPlainFile(updater::UpdateRole role, const std::string& from, const std::string& payload,
                  const std::string& source, const std::string& destination, std::vector<UpdateManifestEntry>* entries)
{
    std::unique_ptr<char[]> image;
    long length = 0;
    if (!ReadWholeFile(from, &image, &length)) return false;
    if (!ReplaceFile(payload + "/" + source, image.get(), static_cast<size_t>(length))) return false;
    entries->push_back({role, source, destination, updater::Sha256Hex(image.get(), static_cast<size_t>(length))});
    return true;
}

const char* RoleName(updater::UpdateRole role)
{
    switch (role) {
    case updater::kUpdateRoleExecutable: return "updater::kUpdateRoleExecutable";
    case updater::kUpdateRoleResource: return "updater::kUpdateRoleResource";
    case updater::kUpdateRoleVersion: return "updater::kUpdateRoleVersion";
    case updater::kUpdateRoleSplash: return "updater::kUpdateRoleSplash";
    }
    return "";
}

bool WriteHeader(const std::string& path, const std::vector<UpdateManifestEntry>& entries)
{
    std::string text =
        "// Written by quorel-make-update-payload: the files of the build this updater carries, in\n"
        "// the order they are written.\n"
        "#pragma once\n"
        "#include \"updater/core/PackageUpdate.h\"\n\n"
        "inline const updater::UpdateManifestEntry kBuiltPayloadManifest[] = {\n";
    for (const UpdateManifestEntry& e : entries)
        text += std::string("    {") + RoleName(e.role) + ", \"" + e.source + "\", \"" + e.destination + "\", \"" +
                e.sha256 + "\"},\n";
    text += "};\n";
    std::unique_ptr<char[]> old;
    long length = 0;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        old.reset(updater::CreateMemoryImage(fd, &length));
        close(fd);
        if (old && std::string(old.get(), static_cast<size_t>(length)) == text) return true;
    }
    return ReplaceFile(path, text.data(), text.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 7) {
        std::fprintf(stderr, "usage: %s EXECUTABLE RSRC-FOLDER VERSION-FILE SPLASH PAYLOAD-FOLDER HEADER\n", argv[0]);
        return 2;
    }
    const std::string executable = argv[1], resources = argv[2], version = argv[3], splash = argv[4];
    const std::string payload = argv[5], header = argv[6];
    std::vector<UpdateManifestEntry> entries;

    // The executable, checked as the updater will check it, in its stored form.
    std::unique_ptr<char[]> image;
    long length = 0;
    if (!MakeFolder(payload) || !MakeFolder(payload + "/File3") || !ReadWholeFile(executable, &image, &length))
        return 1;
    const std::string sha = updater::Sha256Hex(image.get(), static_cast<size_t>(length));
    if (!updater::IsElfX8664(reinterpret_cast<const unsigned char*>(image.get()), static_cast<size_t>(length),
                             updater::kElfProgramType)) {
        std::fprintf(stderr, "quorel-make-update-payload: %s is no ELF x86-64 program\n", executable.c_str());
        return 1;
    }
    updater::SetCorrectEndianForSigned64BitBlock(image.get(), length);
    if (!ReplaceFile(payload + "/File1.wflow", image.get(), static_cast<size_t>(length))) return 1;
    entries.push_back({updater::kUpdateRoleExecutable, "File1.wflow", updater::kInstalledExecutable, sha});

    std::vector<std::string> names;
    if (!RegularFiles(resources, &names)) return 1;
    for (const std::string& name : names) {
        if (!PlainName(name)) {
            std::fprintf(stderr, "quorel-make-update-payload: the resource name \"%s\" is not plain\n", name.c_str());
            return 1;
        }
        if (!AddPlainFile(updater::kUpdateRoleResource, resources + "/" + name, payload, "File3/" + name,
                          std::string(updater::kInstalledDataFolder) + "/rsrc/" + name, &entries))
            return 1;
    }
    std::vector<std::string> stored;
    if (!RegularFiles(payload + "/File3", &stored)) return 1;
    const std::set<std::string> current(names.begin(), names.end());
    for (const std::string& name : stored)
        if (!current.count(name)) unlink((payload + "/File3/" + name).c_str());

    if (!AddPlainFile(updater::kUpdateRoleVersion, version, payload, "File4", updater::kInstalledVersionFile, &entries) ||
        !AddPlainFile(updater::kUpdateRoleSplash, splash, payload, "QuorelSplash2.pict",
                      std::string(updater::kInstalledDataFolder) + "/Misc_Images/QuorelSplash2.pict", &entries))
        return 1;
    return WriteHeader(header, entries) ? 0 : 1;
}
