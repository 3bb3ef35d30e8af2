#pragma once
// Where the per-user folders of the application live on this system. The Preferences
// folder follows the XDG base-directory rules: $XDG_CONFIG_HOME when it is an absolute
// path, else ~/.config; Application Support is $XDG_DATA_HOME, else ~/.local/share.
// The environment is read on every call (never cached), so a test or a child process
// that changes it sees the new folders at once.
#include <string>
#include <string_view>

// The Preferences folder, created (mode 0755, with any missing parents) when it does not
// exist yet. Empty when no home folder is known or the folder cannot be made.
std::string PlatformPreferencesFolderPath();
// Whether the environment gives the Preferences folder the path `folder`, with no look at
// the disk: what a caller asks to learn whether the folder moved. False for an empty
// `folder` (no home folder is known). Where an absolute $XDG_CONFIG_HOME names the folder,
// the answer makes no text of its own.
bool PlatformPreferencesFolderIsNamed(std::string_view folder);

// The Application Support folder, created like the Preferences folder; empty on failure.
std::string PlatformApplicationSupportFolderPath();
