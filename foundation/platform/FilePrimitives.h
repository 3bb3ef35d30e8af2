#pragma once
// The file half of the lowest layer: turning the system's partial paths into paths below
// a folder without ever leaving it, and giving the files and folders the application
// makes their permissions (files 0644, folders 0755: nothing group- or world-writable,
// no execute bit on files).
#include "platform/core/MacTypes.h"
#include "platform/files/Files.h"

#include <string>

// Error code logged (with the offending name) when a name would leave its folder.
inline constexpr int kFolderEscapeRefused = -37; // the file system's bad-name status

// 1 when a name or partial path (":Brennix:sub:name", "name", or "" for the folder
// itself) stays inside its folder: no component is empty inside the path, ".", "..",
// longer than 255 bytes or holds "/". Otherwise the refusal is logged with
// kFolderEscapeRefused and the answer is 0.
int PartialPathStaysInFolder(const char* partialPath);

// Turns a name or a partial path (":Brennix:sub:name", "Brennix:name" or "name") into
// the path below `folder` ("folder/Brennix/sub/name"). A component that is empty, ".",
// ".." or holds "/" or a NUL would leave the folder: refused with a logged
// kFolderEscapeRefused and 0. Components longer than 255 bytes are refused likewise.
int ResolvePartialPathBelowFolder(const std::string& folder, const char* partialPath, std::string* out);

// Files get 0644 and folders 0755. Returns 1, or 0 when the path cannot be changed.
int SetStandardPermissionsOfPath(const std::string& path);

// Creates the file empty (0644, with its type and creator recorded) when nothing of that
// name exists. 1 when this call created it, 0 when it existed already, -1 on failure.
int CreateFileIfMissing(const std::string& path, OSType fileType, OSType creator);

// File specifications from NUL-terminated names. The name is cut to 255 bytes (as a
// length-prefixed string) and must stay inside its folder (PartialPathStaysInFolder),
// else bdNamErr. The answers are the file system's: fnfErr for a missing item still
// fills the specification.
OSErr Bx_FSMakeFSSpec(short vRefNum, long dirID, const char* name, FSSpec* spec);
// Deletes the file (or empty folder) of that name.
OSErr Bx_HDelete(short vRefNum, long dirID, const char* name);

// Permissions of the item a reference names, returning the file system's status. Files
// and folders the application makes are never group- or world-writable: the forms that
// once gave user and group full access give files 0644 and folders 0755; the
// read-and-execute form gives 0755; the forms that once made an item writable by all
// add write permission for its owner only.
OSStatus MakeFileWritableByAll(const FSRef* ref);
OSStatus MakeFileFullAccesForUserAndGroupButOnlyReadForOther(const FSRef* ref);
OSStatus MakeFileFullAccesForUserAndGroupButOnlyReadAndExecuteForOther(const FSRef* ref);
// The same on a file reference (FSSpec); a failure sounds the system beep and nothing else.
void IfWeAreRunningOSXBeSureThatThisFileCanBeReadByEveryOneAndFullAccesForUserAndGroup(const FSSpec* spec);
void IfWeAreRunningOSXBeSureThatThisFileCanBeReadAndExecutedByEveryOneAndFullAccesForUserAndGroup(const FSSpec* spec);
void IfWeAreRunningOSXBeSureThatThisFileCanBeReadAndWrittenByEveryOne(const FSSpec* spec);
