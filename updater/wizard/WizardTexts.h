#pragma once
// The texts of the wizard's pages and buttons.
namespace updater {

inline constexpr const char* kWelcomeHeading = "Welcome to the Quorel 2 Updater";
inline constexpr const char* kWelcomeText =
    "This program brings an installed copy of Quorel 2 up to the newer build it carries: it replaces "
    "the program, its resource files, its version file and its splash picture.\n\n"
    "Everything it writes is checked before the installed copy is touched, and each file is replaced "
    "whole, so a copy that cannot be updated stays as it was.\n\n"
    "Quit Quorel 2 before you update it: a Quorel 2 that is running keeps its old program until it ends.";
inline constexpr const char* kWelcomeAsRoot =
    "You are running the updater as root: it updates only copies that root installed, such as one "
    "under /\xE2\x81\xA0usr/\xE2\x81\xA0local.";
inline constexpr const char* kWelcomeAsUser =
    "It updates only copies that you installed yourself. To update a copy installed for all users, "
    "run the updater as root.";

inline constexpr const char* kLicenceHeading = "Licence Agreement";
inline constexpr const char* kLicenceText =
    "Please read the licence agreement. Click Agree to accept it and go on.";

inline constexpr const char* kInstallationHeading = "Choose the Installation";
inline constexpr const char* kInstallationText =
    "Choose the folder in which Quorel 2 is installed: the folder that holds its bin and share "
    "folders, such as /\xE2\x81\xA0usr/\xE2\x81\xA0local, or .local in your home folder.\n\n"
    "You can choose several. Each is updated in turn, and you are told how each update went.\n\n"
    "Click Update to choose.";

inline constexpr const char* kAdvanceLabels[3] = {"_Continue", "_Agree", "_Update\xE2\x80\xA6"};
inline constexpr const char* kCancelLabel = "_Cancel";

} // namespace updater
