#pragma once
// The file half of the lowest layer: turning the system's partial paths into paths below
// a folder without ever leaving it, and giving the files and folders the application
// makes their permissions (files 0644, folders 0755: nothing group- or world-writable,
// no execute bit on files).
#include <string>

// Error code logged (with the offending name) when a name would leave its folder.
inline constexpr int kFolderEscapeRefused = -37; // the file system's bad-name status

// Turns a name or a partial path (":Brennix:sub:name", "Brennix:name" or "name") into
// the path below `folder` ("folder/Brennix/sub/name"). A component that is empty, ".",
// ".." or holds "/" or a NUL would leave the folder: refused with a logged
// kFolderEscapeRefused and 0. Components longer than 255 bytes are refused likewise.
int ResolvePartialPathBelowFolder(const std::string& folder, const char* partialPath, std::string* out);

// Files get 0644 and folders 0755. Returns 1, or 0 when the path cannot be changed.
int SetStandardPermissionsOfPath(const std::string& path);
