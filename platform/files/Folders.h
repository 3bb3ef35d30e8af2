#pragma once
// Where the per-user folders of the application live on this system. The Preferences
// folder follows the XDG base-directory rules: $XDG_CONFIG_HOME when it is an absolute
// path, else ~/.config; Application Support is $XDG_DATA_HOME, else ~/.local/share.
// The environment is read on every call (never cached), so a test or a child process
// that changes it sees the new folders at once.
#include <string>

// The Preferences folder, created (mode 0755, with any missing parents) when it does not
// exist yet. Empty when no home folder is known or the folder cannot be made.
std::string PlatformPreferencesFolderPath();
// The path the environment gives the Preferences folder, with no look at the disk: what
// a caller compares to learn whether the folder moved. Empty when no home folder is known.
std::string PlatformPreferencesFolderNamedPath();

// The Application Support folder, created like the Preferences folder; empty on failure.
std::string PlatformApplicationSupportFolderPath();
