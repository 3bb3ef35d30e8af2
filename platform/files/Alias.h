#pragma once
// Alias records: a stored alias is the item's path, plus its path relative to the file
// that holds the alias when one is given, so that a folder of documents that moves as a
// whole is still found. Resolving is a look-up of those paths. The bytes are our own
// layout (they are stored in documents): type (4 bytes, big-endian), total size
// (2 bytes, big-endian), version 1, the absolute path and the relative path, each
// UTF-8 and NUL-terminated. Records read from files are checked before use.
#include "platform/core/MacTypes.h"
#include "platform/files/Files.h"

#include <string>

struct AliasRecord {
    uint8_t header[6]; // opaque: use GetAliasSize
};
typedef AliasRecord* AliasPtr;
typedef AliasPtr* AliasHandle;

OSErr NewAlias(const FSSpec* fromFile, const FSSpec* target, AliasHandle* alias);
OSErr FSNewAlias(const FSRef* fromFile, const FSRef* target, AliasHandle* alias);
// Rewrites the record for a new target; *wasChanged tells whether the bytes changed.
OSErr UpdateAlias(const FSSpec* fromFile, const FSSpec* target, AliasHandle alias, Boolean* wasChanged);
// The bytes of a freshly made record put into alias when they differ (*wasChanged tells),
// for UpdateAlias and the foundation's own record; fresh is disposed of either way. noErr,
// or the memory error of resizing alias.
OSErr PlatformReplaceAliasRecord(AliasHandle alias, AliasHandle fresh, Boolean* wasChanged);
// The item: at its absolute path, else at its relative path from fromFile's folder
// (*wasChanged then true). fnfErr when neither exists, paramErr for a malformed record.
OSErr ResolveAlias(const FSSpec* fromFile, AliasHandle alias, FSSpec* target, Boolean* wasChanged);
OSErr FSResolveAlias(const FSRef* fromFile, AliasHandle alias, FSRef* target, Boolean* wasChanged);
Size GetAliasSize(AliasHandle alias);
// Path helpers of the records, shared with the foundation's: the folder of a path ("."
// without a slash, "/" for an item at the root), and the target's path relative to a
// folder ("../x/y" form; empty when either is empty).
std::string AliasFolderOf(const std::string& path);
std::string AliasRelativePath(const std::string& fromFolder, const std::string& target);
// The two paths a record of this layout holds (relative empty when none); 0 for bytes
// that are not such a record. For the foundation's missing-file search.
int PlatformGetAliasPaths(AliasHandle alias, std::string* absolute, std::string* relative);
