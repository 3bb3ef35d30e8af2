#pragma once
// What the user is told: the stop alerts the update core raises while it reads the
// payload, and the alert that tells the outcome of each update.
//
// The core shows nothing itself (it runs in tests and build tools with no display): it
// hands each alert to the handler the program sets, which shows a stop alert with one "OK"
// button and returns when it is dismissed. Without a handler the texts go to stderr.
#include <string>

namespace updater {

typedef void (*UpdaterAlertHandler)(const char* message, const char* explanation);
// Answers the handler it replaces.
UpdaterAlertHandler SetUpdaterAlertHandler(UpdaterAlertHandler handler);
void UpdaterAlert(const char* message, const char* explanation);

// The texts of the updater's alerts.
inline constexpr const char* kUpdateSucceededMessage = "Quorel 2 was successfully updated.";
inline constexpr const char* kUpdateSucceededExplanation = " ";
inline constexpr const char* kUpdateNoWriteMessage =
    "The updater was unable to write to the existing Quorel 2 installation.";
inline constexpr const char* kUpdateNoWriteExplanation =
    "Ensure you are logged onto the machine with an admin account / an account with write permission to the "
    "installation.";
inline constexpr const char* kUpdateUnknownErrorMessage = "An unknown error occurred.";
inline constexpr const char* kUpdateReadError1Message = "A Read Error Occurred (1)";
inline constexpr const char* kUpdateReadError2Message = "A Read Error Occurred (2)";
inline constexpr const char* kUpdateWriteError3Message = "A Write Error Occurred (3)";
inline constexpr const char* kUpdateInstallerCorrupted = "The Installer is corrupted";

struct UpdateOutcomeText {
    std::string message;
    std::string explanation;
};

// The alert for an update's result and the errno it handed back:
// - success (above 0): the success alert;
// - the updater's own payload missing or damaged (-6, -10, -11, -600, -30, -31): "A Read
//   Error Occurred (2)" with "The Installer is corrupted";
// - a permission failure (EACCES, EPERM, EROFS) while staging or committing: the
//   write-permission alert;
// - anything else: the unknown-error alert, "Report the error: " and the code, then " to "
//   and the support address when one is set.
UpdateOutcomeText UpdateOutcomeAlert(int result, int systemError, const char* supportAddress);

} // namespace updater
