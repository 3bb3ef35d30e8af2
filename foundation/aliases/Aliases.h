#pragma once
// Finding the file an alias names when it is no longer where it was: the alias's own
// paths, then beside the document that holds the alias (under adjusted names), in the
// folder tree below that document (bounded: 16 levels, 10,000 items, links never
// followed), among the candidates ranked by name, and last through the user. Every
// candidate must begin with the header tag of the expected kind of document; a single
// candidate under another name is taken only when it is the very file the alias recorded
// (same device and inode). fnfErr (-43) is the result of every search that fails.
#include "foundation/aliases/AliasRecord.h"
#include "platform/core/MacTypes.h"
#include "platform/files/Alias.h"
#include "platform/files/Files.h"

#include <vector>

// Match rules (the values of the Alias Manager's rule bits).
enum : uint32_t {
    kARMMountVol = 0x00000001,
    kARMNoUI = 0x00000002,
    kARMMultVols = 0x00000008,
    kARMSearch = 0x00000100,
    kARMSearchMore = 0x00000200,
    kARMSearchRelFirst = 0x00000400,
};

// The tree searches stop below this depth or after this many items visited.
enum { kAliasTreeSearchLevels = 16, kAliasTreeSearchItems = 10000 };

// The platform match of a record: "search relative first" tries the relative path, then
// the absolute one (the other order without it); "search more" with "several volumes"
// adds the recorded file by device and inode, then files of the recorded name, in the
// recorded folder (by either path) and in the holder's folder, without duplicates, up to maxCount.
// *needsUpdate is set when the file was found elsewhere than at its absolute path.
// fnfErr when nothing matched, paramErr for an unreadable record.
OSErr MatchQuorelAlias(const FSSpec* fromFile, AliasHandle alias, uint32_t rules, long maxCount,
                       std::vector<FSSpec>* candidates, Boolean* needsUpdate);

OSErr ResolveAliasTryHard(const FSSpec* fromFile, AliasHandle alias, FSSpec* target, Boolean* wasSearched,
                          const char* tag, OSType fileType);
// The same for a document that may show any of several file types (a worksheet is 'BQWS',
// or 'BXSS' when written by an older version): the user may locate a file of any of them.
OSErr ResolveAliasTryHard(const FSSpec* fromFile, AliasHandle alias, FSSpec* target, Boolean* wasSearched,
                          const char* tag, const OSType* fileTypes, int typeCount);
OSErr ResolveAliasTryHardVersion2(const FSSpec* fromFile, AliasHandle alias, FSSpec* target, Boolean* wasSearched,
                                  const char* tag);
OSErr ResolveAliasPlain(AliasHandle alias, FSSpec* target);
// Names are UTF-8. -43 when the user declines or picks nothing of the expected type (the
// target is then untouched); 0 with the target when a picked file has that type.
OSErr DoOpenDocumentWhichWeDidNotFind(OSType fileType, const char* fileName, const char* folderName,
                                      const char* volumeName, FSSpec* target);
// The same, accepting a picked file of any of the types.
OSErr DoOpenDocumentWhichWeDidNotFind(const OSType* fileTypes, int typeCount, const char* fileName,
                                      const char* folderName, const char* volumeName, FSSpec* target);
// identity (may be null): the alias's record, for the single-candidate rule.
OSErr FindMostLikelyCandidateFromFSSpecList(const FSSpec* list, long count, const char* wantedName, FSSpec* chosen,
                                            const char* tag, const QuorelAliasInfo* identity = nullptr);
OSErr FindMostLikelyCandidateFromFSRefList(const FSRef* list, long count, const HFSUniStr255* wantedName,
                                           FSRef* chosen, const char* tag, const QuorelAliasInfo* identity = nullptr);
OSErr SeeIfWeeCanFindTheFileInTheFromFilesDirectoryOrAbove(const FSSpec* fromFile, const char* wantedName,
                                                           FSSpec* target, const char* tag);
OSErr SeeIfWeeCanFindTheFileInTheFromFilesDirectoryOrAboveVersion2_HFSUniStr(const FSRef* fromFile,
                                                                            const HFSUniStr255* wantedName,
                                                                            FSRef* target, const char* tag);
OSErr OnlyUseTheEmbeddedFilenameInTheAliasToResolveAlongPath(const FSSpec* fromFile, AliasHandle alias,
                                                             FSSpec* target, const char* tag);

// A relative symbolic link at aliasFile to target; fails (dupFNErr) without touching an
// item already there.
OSErr MakeRelativeAliasFile(const FSSpec* target, const FSSpec* aliasFile);
// Opens each file with its default application; paramErr (-50) for an empty list.
OSErr FinderLaunch(long nTargets, const FSSpec* targetList);
// One log line per item below the file's folder: "File: " or "Folder: " and the name.
void DumpToErrorFileTheHierchyAroundAndAboveThisFile(const FSSpec* file);

// The type of a file as the file layer reports it, else by its header (0 when unknown).
OSType AliasFileTypeOf(const FSSpec* file);
