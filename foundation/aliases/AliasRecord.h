#pragma once
// The alias record our documents store. Its core is the target's path, as in the
// platform's own records; it adds the target's name, its path relative to the folder of
// the file that holds the alias (so a folder of documents moved as a whole is found) and
// the target's identity at the time it was made (so a renamed file is found): its device
// and inode, and its file number (platform/files/Files.h), which unlike the inode stays
// the file's own when a save replaces it.
//
// Bytes, big-endian, written field by field: "QALI", version (16-bit, 2), kind (byte:
// 0 file, 1 folder), then three texts, each a 32-bit length and UTF-8 bytes: name,
// relative path (empty without a holder), absolute path; then device and inode (64-bit);
// then, from version 2 on, the file number (64-bit, 0 for none). Version 1 ends at the
// inode and is read as a record without a file number.
//
// Readers take three layouts: this one, the platform's path record, and the alias records
// of older Mac-written documents, from which only the target's name is read, best effort,
// every length checked against the bytes left.
#include "platform/core/MacTypes.h"
#include "platform/files/Alias.h"
#include "platform/files/Files.h"

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr uint16_t kQuorelAliasVersion = 2;
inline constexpr size_t kQuorelAliasTextLimit = kFilePathCapacity;

struct QuorelAliasInfo {
    uint8_t kind = 0;           // 0 file, 1 folder
    std::string name;           // the target's name (UTF-8)
    std::string relativePath;   // from the holder's folder; empty when none
    std::string absolutePath;   // empty for Mac-written records
    uint64_t device = 0, inode = 0;
    uint64_t fileNumber = 0;    // 0 for none: the device and inode then tell the file
    bool hasIdentity = false;   // device and inode are known (our layout only)
};

std::string MakeQuorelAliasBytes(const QuorelAliasInfo& info);
// 1 for a whole, well-formed record of our layout; 0 otherwise (info untouched).
int ReadQuorelAliasBytes(const uint8_t* bytes, size_t size, QuorelAliasInfo* info);
// The target name of a Mac-written record (version 2 or 3): the Unicode name of its
// extra data when present, else the fixed-field name (version 2), else the last part of
// its POSIX path. 1 when a non-empty name was read.
int ReadMacAliasTargetName(const uint8_t* bytes, size_t size, std::string* name);
// Any of the three layouts; 1 when at least the target's name was read.
int ReadAnyAliasRecord(const uint8_t* bytes, size_t size, QuorelAliasInfo* info);
int ReadAnyAliasRecord(AliasHandle alias, QuorelAliasInfo* info);

// Fills the record for an existing target (relative to fromFile's folder when given).
OSErr DescribeAliasTarget(const char* fromPath, const char* targetPath, QuorelAliasInfo* info);
// The makers the documents use: a new record in a handle, and a record rewritten for a
// new target (*wasChanged tells whether the bytes changed).
OSErr QuorelNewAlias(const FSSpec* fromFile, const FSSpec* target, AliasHandle* alias);
OSErr QuorelFSNewAlias(const FSRef* fromFile, const FSRef* target, AliasHandle* alias);
OSErr QuorelUpdateAlias(const FSSpec* fromFile, const FSSpec* target, AliasHandle alias, Boolean* wasChanged);

// Path helpers shared with the search (AliasFolderOf and AliasRelativePath are the
// platform records' own, in platform/files/Alias.h).
std::string AliasLeafOf(const std::string& path);
