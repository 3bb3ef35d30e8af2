#pragma once
// The answers of the update of one installed copy (UpdateTarno3): 1 for success, else the
// negative code of the first step that failed. The resolution codes (-1 to -600) and the
// copy codes (-12 to -2700) are the updater's classic codes; the checks that keep an
// installed copy whole (-30 to -35) follow them. Where a failure comes from the system,
// the update also hands back its errno, which decides the alert (UpdateOutcomeAlert).
namespace updater {

enum UpdateResult : int {
    kUpdateDone = 1,

    // Resolution: nothing has been opened for writing.
    kUpdateFolderUnreachable = -1,          // the chosen folder cannot be opened (it is a link, or gone)
    kUpdateNotAFolder = -2,                 // the chosen item is not a folder
    kUpdateNotAnInstallation = -3,          // no bin/quorel, share/quorel/, or a version file naming another program
    kUpdateSplashDestinationMissing = -300, // share/quorel/Misc_Images/QuorelSplash2.pict
    kUpdateExecutableSourceMissing = -6,    // the updater's own folder or its stored executable (or its manifest)
    kUpdateResourceDestinationMissing = -8, // a file of share/quorel/rsrc/
    kUpdateVersionDestinationMissing = -9,  // share/quorel/version
    kUpdateResourceSourceMissing = -10,     // a resource file of the payload
    kUpdateVersionSourceMissing = -11,      // the payload's version file
    kUpdateSplashSourceMissing = -600,      // the payload's splash picture

    // The four steps of each file's copy: opening the payload file, reading it, creating the
    // staged file beside the destination, writing, flushing or verifying that file.
    kUpdateExecutableOpenFailed = -12,
    kUpdateExecutableReadFailed = -13,
    kUpdateExecutableCreateFailed = -14,
    kUpdateExecutableWriteFailed = -15,
    kUpdateResourceOpenFailed = -20,
    kUpdateResourceReadFailed = -21,
    kUpdateResourceCreateFailed = -22,
    kUpdateResourceWriteFailed = -23,
    kUpdateVersionOpenFailed = -24,
    kUpdateVersionReadFailed = -25,
    kUpdateVersionCreateFailed = -26,
    kUpdateVersionWriteFailed = -27,
    kUpdateSplashOpenFailed = -2400,
    kUpdateSplashReadFailed = -2500,
    kUpdateSplashCreateFailed = -2600,
    kUpdateSplashWriteFailed = -2700,

    // The checks before anything is written, and the commit.
    kUpdatePayloadDamaged = -30,      // a payload file is not a regular file or its bytes fail the manifest's checksum
    kUpdatePayloadNotAProgram = -31,  // the stored executable is no ELF 64-bit x86-64 program
    kUpdateCopyUnsafe = -32,          // a destination is no regular file, or a folder written into is
                                      // another user's or writable by everyone, or the copy is not the runner's
    kUpdateCopyBusy = -33,            // another update of this copy holds its lock
    kUpdateCommitFailed = -34,        // a rename failed (the copy is rolled back), or undoing an interrupted run failed
    kUpdateCopyOfAnotherKind = -35,   // the installed executable is no ELF 64-bit x86-64 program
};

// What each file of the payload is, in the order the update writes them.
enum UpdateRole : int {
    kUpdateRoleExecutable = 0,   // stored with its first byte moved to its end
    kUpdateRoleResource = 1,     // one resource file of share/quorel/rsrc/
    kUpdateRoleVersion = 2,      // the version file
    kUpdateRoleSplash = 3,       // the splash picture
};
inline constexpr int kUpdateRoleCount = 4;

// The four copy steps' codes of a role.
enum UpdateCopyStep : int { kUpdateStepOpen = 0, kUpdateStepRead = 1, kUpdateStepCreate = 2, kUpdateStepWrite = 3 };
int UpdateCopyStepCode(UpdateRole role, UpdateCopyStep step);

} // namespace updater
