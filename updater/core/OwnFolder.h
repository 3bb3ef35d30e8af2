#pragma once
// The updater's own folder U, which holds its payload and its licence agreement: the
// folder share/quorel-updater beside the running program's folder
// (<program folder>/../share/quorel-updater), found from the program's location as the
// application finds its resources. The build tree has the same layout, so a program run
// from its build folder finds the payload the build made.
#include <string>

namespace updater {

inline constexpr const char* kUpdaterOwnFolderName = "share/quorel-updater";
inline constexpr const char* kUpdaterLicenseFile = "License.rtf";

// Sets *folder to U (an absolute path without links) and answers 0, or -43 when the
// program's location is unknown or U is no folder.
short GetAplicationResourceFSSpecFromBundle(std::string* folder);

} // namespace updater
