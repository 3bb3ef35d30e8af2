#pragma once
// Files: a file is named by its UTF-8 path. FSSpec and FSRef are plain records holding
// that path (so they can be copied and zeroed like any record); an FSSpec also carries
// the number of its folder (parID) and its leaf name, so that a sibling can be made with
// FSMakeFSSpec(spec.vRefNum, spec.parID, name, &other). Folder numbers are handed out by
// this process for the folders it meets; they are not stored anywhere.
// File reference numbers are int. Nothing here follows symbolic links when it walks a
// folder, and every name a caller passes is checked: "/" and ".." in a name are refused.
#include "platform/core/MacTypes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

enum { kFilePathCapacity = 4096 };

// The one volume every path lives on, and the folder number of the root folder.
enum { kQuorelVolume = -100, fsRtParID = 1, fsRtDirID = 2 };

struct FSSpec {
    int16_t vRefNum;               // kQuorelVolume once filled
    int32_t parID;                 // number of the folder that holds the item
    Str255 name;                   // leaf name, UTF-8
    char path[kFilePathCapacity];  // full path, UTF-8
};
typedef FSSpec* FSSpecPtr;

struct FSRef {
    char path[kFilePathCapacity];  // full path of an existing item, UTF-8
};
typedef FSRef* FSRefPtr;

// A name as UTF-16 units (at most 255).
struct HFSUniStr255 {
    uint16_t length;
    UniChar unicode[255];
};

struct FInfo {
    OSType fdType;
    OSType fdCreator;
    uint16_t fdFlags;
    Point fdLocation;
    int16_t fdFldr;
};

// Seconds since 1904-01-01 UTC in highSeconds:lowSeconds, fraction in 1/65536 s.
struct UTCDateTime {
    uint16_t highSeconds;
    uint32_t lowSeconds;
    uint16_t fraction;
};

typedef uint32_t FSCatalogInfoBitmap;
enum : uint32_t {
    kFSCatInfoNone = 0,
    kFSCatInfoTextEncoding = 0x00000001,
    kFSCatInfoNodeFlags = 0x00000002,
    kFSCatInfoVolume = 0x00000004,
    kFSCatInfoParentDirID = 0x00000008,
    kFSCatInfoNodeID = 0x00000010,
    kFSCatInfoCreateDate = 0x00000020,
    kFSCatInfoContentMod = 0x00000040,
    kFSCatInfoAttrMod = 0x00000080,
    kFSCatInfoAccessDate = 0x00000100,
    kFSCatInfoBackupDate = 0x00000200,
    kFSCatInfoPermissions = 0x00000400,
    kFSCatInfoFinderInfo = 0x00000800,
    kFSCatInfoFinderXInfo = 0x00001000,
    kFSCatInfoValence = 0x00002000,
    kFSCatInfoDataSizes = 0x00004000,
    kFSCatInfoRsrcSizes = 0x00008000,
    kFSCatInfoGettableInfo = 0x0003FFFF,
    kFSCatInfoSettableInfo = 0x00001FE3,
};
enum : uint16_t { kFSNodeLockedMask = 0x0001, kFSNodeIsDirectoryMask = 0x0010 };

struct FSCatalogInfo {
    uint16_t nodeFlags;            // kFSNodeIsDirectoryMask for folders
    int16_t volume;
    uint32_t parentDirID;
    uint32_t nodeID;
    UTCDateTime createDate;        // the earlier of status change and modification: Linux keeps no creation date
    UTCDateTime contentModDate;
    UTCDateTime attributeModDate;
    UTCDateTime accessDate;
    UTCDateTime backupDate;
    uint32_t permissions[4];       // user id, group id, mode bits (07777), unused
    uint8_t finderInfo[16];        // file type and creator in the first eight bytes
    uint8_t extFinderInfo[16];
    uint64_t dataLogicalSize;
    uint64_t dataPhysicalSize;
    uint64_t rsrcLogicalSize;
    uint64_t rsrcPhysicalSize;
    uint32_t valence;              // number of items in a folder
    TextEncoding textEncodingHint;
};

// Open permissions and positioning modes.
enum { fsCurPerm = 0, fsRdPerm = 1, fsWrPerm = 2, fsRdWrPerm = 3, fsRdWrShPerm = 4 };
enum { fsAtMark = 0, fsFromStart = 1, fsFromLEOF = 2, fsFromMark = 3 };

// Folder kinds for FindFolder.
enum : int16_t { kOnSystemDisk = -32768, kOnAppropriateDisk = -32767, kUserDomain = -32763 };
enum : uint32_t {
    kPreferencesFolderType = 'pref',
    kApplicationSupportFolderType = 'asup',
    kTemporaryFolderType = 'temp',
    kChewableItemsFolderType = 'flnt',
    kDesktopFolderType = 'desk',
};
enum { kCreateFolder = 1, kDontCreateFolder = 0 };

// --- Specifications and references -------------------------------------------------

// Makes the specification of a name in a folder. The name is a leaf name or a partial
// path ":a:b" (read as "a/b" below the folder); an empty name names the folder itself.
// dirID 0 is the working folder. A name holding "/" or a ".." part is refused
// (bdNamErr). When the item does not exist the specification is still filled and the
// answer is fnfErr; a missing folder on the way answers dirNFErr.
OSErr FSMakeFSSpec(short vRefNum, long dirID, ConstStr255Param fileName, FSSpec* spec);
// The specification of a UTF-8 path (absolute, or relative to the working folder).
OSErr FSPathMakeFSSpec(const char* path, FSSpec* spec);
// The whole file at path into bytes: 1 when read, 0 when it cannot be read or is longer
// than `largest` bytes.
int PlatformReadWholeFile(const char* path, std::vector<uint8_t>* bytes, uint64_t largest);
// The reference of an existing item; fnfErr when it does not exist.
OSStatus FSPathMakeRef(const UInt8* path, FSRef* ref, Boolean* isDirectory);
OSStatus FSRefMakePath(const FSRef* ref, UInt8* path, UInt32 maxPathSize);
OSErr FSpMakeFSRef(const FSSpec* spec, FSRef* ref);
OSErr FSRefMakeFSSpec(const FSRef* ref, FSSpec* spec);
// noErr when both name the same item; errFSRefsDifferent (or fnfErr) otherwise.
OSErr FSCompareFSRefs(const FSRef* a, const FSRef* b);
OSErr FSGetParentRef(const FSRef* ref, FSRef* parent);

// The folder number of a path, handed out on first use; 0 when the path is too long.
int32_t PlatformFolderID(const char* folderPath);
// The path of a folder number; empty when the number is unknown.
std::string PlatformFolderPath(long dirID);

// --- Creating, deleting, reading and writing -----------------------------------------

// Creates an empty file (dupFNErr when something of that name exists) and records its
// type and creator.
OSErr FSpCreate(const FSSpec* spec, OSType creator, OSType fileType, ScriptCode scriptTag);
// Deletes a file or an empty folder.
OSErr FSpDelete(const FSSpec* spec);
OSErr FSpOpenDF(const FSSpec* spec, SInt8 permission, int* refNum);
OSErr FSGetDataForkName(HFSUniStr255* dataForkName);
// Only the data fork exists: any other fork name answers errFSForkNotFound.
OSErr FSOpenFork(const FSRef* ref, UniCharCount forkNameLength, const UniChar* forkName,
                 SInt8 permissions, int* forkRefNum);
// *count bytes in, the number done out; eofErr when the end came first.
OSErr FSRead(int refNum, long* count, void* buffer);
OSErr FSWrite(int refNum, long* count, const void* buffer);
OSErr FSClose(int refNum);
OSErr GetEOF(int refNum, long* logicalEOF);
OSErr SetEOF(int refNum, long logicalEOF);
OSErr GetFPos(int refNum, long* position);
OSErr SetFPos(int refNum, short positionMode, long offset);
// The file descriptor behind an open reference number; -1 when none.
int PlatformFileDescriptor(int refNum);
// A file that lives in memory only, open for reading and writing at a reference number and
// holding the given bytes with its mark at the start: readers and writers that work at a
// reference number take bytes from memory (or give them) through it without touching a
// disk. Closed, and gone, with FSClose.
OSErr PlatformOpenMemoryFile(const void* bytes, size_t size, int* refNum);
// The whole contents of the file open at refNum, its mark left where it was; 1 when read.
int PlatformFileContents(int refNum, std::vector<uint8_t>* bytes);

// --- Information ---------------------------------------------------------------------

// Type and creator from the extended attributes, else from the file name's extension.
OSErr FSpGetFInfo(const FSSpec* spec, FInfo* info);
// Stores type and creator as extended attributes; file systems that refuse them are
// skipped silently (the extension still tells the type).
OSErr FSpSetFInfo(const FSSpec* spec, const FInfo* info);
OSErr FSGetCatalogInfo(const FSRef* ref, FSCatalogInfoBitmap whichInfo, FSCatalogInfo* catalogInfo,
                       HFSUniStr255* outName, FSSpec* fsSpec, FSRef* parentRef);
// Sets dates (access and content modification), permissions and type/creator.
OSErr FSSetCatalogInfo(const FSRef* ref, FSCatalogInfoBitmap whichInfo, const FSCatalogInfo* catalogInfo);

// The type and creator of a path: attributes first, then the extension table. 1 when
// known, 0 otherwise (both set to 0).
int PlatformGetFileTypeAndCreator(const char* path, OSType* fileType, OSType* creator);
// 1 when stored as extended attributes; 0 where the file system refuses them.
int PlatformSetFileTypeAndCreator(const char* path, OSType fileType, OSType creator);
// The type a file name's extension stands for, or 0.
OSType PlatformFileTypeForName(const char* name);

// A file's own number, kept where its path and inode are not: a random 64-bit number in
// the file's extended attributes that SafeReplaceFile copies to each new version and a
// rename carries, while a copy of the file goes without it. Records that name a file
// (aliases) find it again by this number after it was saved or renamed; an inode is
// given to another file once a save has replaced the old one. 0 when the file has none.
uint64_t PlatformFileNumber(const char* path);
// The file's number, a new one stored first when it has none; 0 where the file system
// (or the file's permissions) keeps no attribute, or for anything but a plain file.
uint64_t PlatformEnsureFileNumber(const char* path);

// Names as UTF-16 units; 0 when the name does not fit 255 units or is malformed.
int HFSUniStr255FromUTF8(const char* utf8, HFSUniStr255* out);
std::string UTF8FromHFSUniStr255(const HFSUniStr255* name);

// --- Walking a folder ------------------------------------------------------------------

// Called for each item below the container; answering true stops the walk.
typedef Boolean (*IterateContainerFilterProcPtr)(Boolean containerChanged, ItemCount currentLevel,
                                                 const FSCatalogInfo* catalogInfo, const FSRef* ref,
                                                 const FSSpec* spec, const HFSUniStr255* name,
                                                 void* yourDataPtr);
// Walks the container depth first. maxLevels 0 means every level, capped at
// kIterateMaxLevels; at most kIterateMaxItems items are visited. Symbolic links are
// reported but never followed.
enum { kIterateMaxLevels = 64, kIterateMaxItems = 1000000 };
OSErr FSIterateContainer(const FSRef* container, ItemCount maxLevels, FSCatalogInfoBitmap whichInfo,
                         Boolean wantFSSpec, Boolean wantName, IterateContainerFilterProcPtr iterateFilter,
                         void* yourDataPtr);

// Swaps the contents of two files in one step (renameat2 exchange; two renames through
// a temporary name where the file system lacks it). The references keep their paths.
OSErr FSExchangeObjects(const FSRef* source, const FSRef* destination);

// --- Folders ---------------------------------------------------------------------------

// Preferences, Application Support, Temporary Items (our private folder) and the
// Desktop; created on request. fnfErr when the folder is missing and not to be made.
OSErr FindFolder(short vRefNum, OSType folderType, Boolean createFolder, short* foundVRefNum,
                 long* foundDirID);
OSErr FSFindFolder(short vRefNum, OSType folderType, Boolean createFolder, FSRef* foundRef);

// File control block information: for a reference number, the folder of the file.
// ioFCBIndx 0 looks up ioRefNum.
struct FCBPBRec {
    OSErr ioResult;
    StringPtr ioNamePtr;  // receives the file's leaf name when not null
    int16_t ioVRefNum;
    int ioRefNum;
    int16_t ioFCBIndx;
    int16_t ioFCBVRefNum;
    int32_t ioFCBParID;
};
typedef FCBPBRec* FCBPBPtr;
OSErr PBGetFCBInfoSync(FCBPBPtr paramBlock);
// Registers the path behind a reference number that is not an open file (the resource
// file's number), so that PBGetFCBInfoSync answers its folder.
void PlatformRegisterReferencePath(int refNum, const char* path);

// --- Saving safely and temporary files ---------------------------------------------------

// Writes a new version of target: the writer fills a temporary file in the target's
// folder through the reference number it receives (FSWrite, SetEOF ...) and answers 1;
// the file is flushed and renamed over the target, keeping the old file's permissions,
// type/creator and file number. When the writer answers 0 or anything fails, the temporary file is
// removed and the old file stays as it was. noErr or the failure's code: for a writer that
// answers 0 after the system refused one of its writes, that write's code, else ioErr.
[[nodiscard]] OSErr SafeReplaceFile(const char* targetPath, const std::function<int(int refNum)>& writer);
// The reason a file could not be written, as a plain sentence for an alert's explanation
// ("The disk is full."), for the status codes the system's refusals map to (OSErrFromErrno's
// codes); "" for a code that names no reason a user could act on (ioErr among them).
const char* PlatformFileErrorSentence(OSErr status);
// An alert's explanation with that sentence after it (`between` the two), or the
// explanation alone for a code that names no reason.
std::string PlatformExplanationWithTheReason(const std::string& explanation, OSErr status, const char* between = " ");
// The status code of a system error number, as every call here answers it (ENOSPC is
// dskFulErr, EACCES and EPERM permErr ...), for code that calls the system itself.
OSErr PlatformStatusOfErrno(int error);
// As above; a file that did not exist yet is created with newFileMode (0600 for files
// that are the user's own business) instead of what the umask allows. An existing file
// keeps its permissions.
[[nodiscard]] OSErr SafeReplaceFile(const char* targetPath, unsigned newFileMode, const std::function<int(int refNum)>& writer);
// As SafeReplaceFile, for a file the user can make again (an exported picture): still a
// temporary file renamed over the target, so no half-written file ever stands under its
// name and a failure keeps the old one, but the disk is not waited for, neither for the
// file's bytes nor for the folder's entry. A document's save never takes this form.
[[nodiscard]] OSErr ReplaceFileWithoutWaitingForTheDisk(const char* targetPath,
                                                        const std::function<int(int refNum)>& writer);
// The file a replacement writes over and the permission bits its new version gets: a
// symbolic link is followed (the link keeps naming the document), an existing file keeps
// its own bits and a new one gets newFileMode. fnfErr for a dangling link, else noErr;
// *existed tells whether the file was there.
OSErr PlatformReplacementTarget(const char* targetPath, unsigned newFileMode, std::string* target, unsigned* mode,
                                bool* existed);
// Makes a rename in folder durable (the folder's own entry is flushed).
void PlatformSyncFolder(const char* folder);
// Every save of ours writes beside its target through one kind of temporary file, named
// ".<leaf>.saving-" and six random characters (a leaf too long for that is cut and
// followed by "~" and eight hex digits of its hash), whose name (not file: a kept old version is
// a second name of the document's file) the saving process holds by a lock for as long as
// the save runs: a save killed at any moment leaves its name unheld, and the next save or
// open of the target removes it.
//
// The temporary file a save of `target` writes, made exclusively with the given permission
// bits. The descriptor (close-on-exec) and *path, or -1 with errno set.
int PlatformCreateSaveTemporaryFile(const std::string& target, unsigned mode, std::string* path);
// A second name of that pattern for the existing file `target` itself (a hard link),
// locked the same way: the old version of a document kept while its replacement is
// written. -1 with errno set where the file system makes no links (EPERM, EXDEV ...).
int PlatformLinkSaveTemporaryFile(const std::string& target, std::string* path);
// Tells whether a file of the older naming "<leaf>." and six characters, which the block
// file wrote unlocked before, is an unfinished save of the caller's own format: it reads
// the open descriptor and answers true only for such a save, never for a finished file.
using PlatformOldStyleSaveTest = std::function<bool(int fd)>;
// Ends a save through a file made by PlatformCreateSaveTemporaryFile. When `keep`, the
// file is flushed and renamed over `target` while still locked (so no cleaner takes it on
// the way), the folder entry is made durable and what killed saves left beside the target
// is removed; otherwise, or when a step fails, the temporary file is removed. The
// descriptor is closed in every case. noErr or the failing step's code.
[[nodiscard]] OSErr PlatformFinishSaveTemporaryFile(int fd, const std::string& temporary, const std::string& target,
                                                    bool keep, const PlatformOldStyleSaveTest& oldStyle = {});
// Removes the files of that pattern beside `target` that no running process holds (left
// by saves that were killed or crashed), and, when oldStyle is given, the old-style files
// it recognises. Only while `target` exists: a kept old version whose document is gone is
// the only copy left of it. Files of another owner, links, folders and held files stay.
// The number removed.
int PlatformRemoveStaleSaveTemporaryFiles(const std::string& target, const PlatformOldStyleSaveTest& oldStyle = {});

// Creates a new empty file exclusively in the private per-user temporary folder (mode
// 0700, made with mkdtemp on first use and removed with its contents at exit). The name
// is prefix + a unique part + suffix. noErr and the file's specification, or an error.
OSErr CreatePrivateTemporaryFile(const char* prefix, const char* suffix, FSSpec* out);
// The private temporary folder, made on first use; empty on failure.
std::string PlatformPrivateTemporaryFolderPath();
