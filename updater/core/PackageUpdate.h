#pragma once
// The update of one installed copy of the application with the files of the newer build
// the updater carries.
//
// An installed copy is an install prefix P: P/bin/quorel, P/share/quorel/ (the bundle's
// resources, among them rsrc/, Misc_Images/QuorelSplash2.pict and the version file). The
// payload lies in the updater's own folder U; its manifest names, for every file, its role,
// its place in U, its place in P and the SHA-256 of the bytes P will hold. Every
// destination must already exist: the update never creates an installed file.
//
// The steps, in order; the first that fails answers its code (UpdateResults.h) and leaves
// P as it was. No file of P is opened for writing before step 5.
// 1. Resolve: P opened as a folder without following a link (-1, -2); bin/, share/quorel/,
//    bin/quorel a regular file, and a version file, when there, naming this application
//    (-3); the splash destination (-300); U and the stored executable (-6); the resource
//    destinations (-8), the version destination (-9); the resource sources (-10), the
//    version source (-11), the splash source (-600). Every later open goes through the
//    folder descriptors opened here, without following links, so a folder renamed or
//    replaced during the run cannot redirect a write.
// 2. Check P: every destination a regular file, every folder written into a real folder
//    owned by the runner or root and not writable by everyone, P's share/quorel/ and
//    bin/quorel the runner's own (-32); bin/quorel an ELF x86-64 program (-35).
// 3. Check the payload: every source a regular file whose bytes (the executable's after
//    the rotation is undone) have the manifest's checksum (-30); the executable an ELF
//    x86-64 program (-31). The images read here are the ones written.
// 4. Lock share/quorel/ (flock, -33 when another update holds it) and undo what an
//    interrupted run left in the folders written into: without the commit mark every
//    backup is renamed back over its destination, with it the backups are removed;
//    temporaries are removed in both cases, then the mark (-34 when a backup cannot be put
//    back).
// 5. Stage each file, in the order executable, resources, version, splash, as a temporary
//    ".quorel-update-new-<name>-XXXXXX" in its destination's folder (mode 0600, then the
//    destination's own permission bits), written, flushed and read back against the
//    manifest. A failure removes every temporary.
// 6. Commit: for each destination a hard link of the old file as ".quorel-update-old-
//    <name>", then the temporary renamed over it; then the folders flushed, the commit mark
//    ".quorel-update-done" written in share/quorel/, the backups and the mark removed. A
//    failed link or rename puts every backup back (-34). Each destination changes in one
//    rename, so at every moment it holds its whole old or its whole new content, and a
//    running program keeps its old executable until it ends.
// 7. Answer 1.
#include "updater/core/UpdateResults.h"

#include <string>
#include <vector>

namespace updater {

struct UpdateManifestEntry {
    UpdateRole role;
    std::string source;        // relative to U, "/"-separated
    std::string destination;   // relative to P, "/"-separated
    std::string sha256;        // of the bytes the destination will hold
};

struct UpdatePayload {
    std::string ownFolder;                     // U
    std::vector<UpdateManifestEntry> entries;  // one executable, version and splash; any resources
};

// The fixed layout that makes a folder an installed copy.
inline constexpr const char* kInstalledProgramFolder = "bin";
inline constexpr const char* kInstalledExecutable = "bin/quorel";
inline constexpr const char* kInstalledDataFolder = "share/quorel";
inline constexpr const char* kInstalledVersionFile = "share/quorel/version";

// The names the update leaves while it runs (all begin with kUpdateLeftoverPrefix).
inline constexpr const char* kUpdateLeftoverPrefix = ".quorel-update-";
inline constexpr const char* kUpdateTemporaryPrefix = ".quorel-update-new-";
inline constexpr const char* kUpdateBackupPrefix = ".quorel-update-old-";
inline constexpr const char* kUpdateCommitMark = ".quorel-update-done";

// Updates the installed copy in packageFolder; the result codes above. *systemError (when
// given) receives the errno of a failure that came from the system, else 0.
int UpdateTarno3(const char* packageFolder, const UpdatePayload& payload, int* systemError);

} // namespace updater
