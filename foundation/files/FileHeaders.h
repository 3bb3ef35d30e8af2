#pragma once
// Small file utilities shared by the document windows, the open dispatch and the
// missing-file search: recognising the system's documents by the bytes they begin with,
// telling whether two specifications name the same file, full path names, and the
// extension of a new viewer's file name.
//
// Full paths are POSIX paths in UTF-8; a folder's full path ends in "/".
#include "platform/core/CFString.h"
#include "platform/core/MacTypes.h"

#include <cstddef>

struct FSSpec;
struct FSRef;

// The document tags: "<FileFormat>" followed by a version tag.
inline constexpr const char* kFileFormatTag = "<FileFormat>";
inline constexpr const char* kWorksheetHeader = "<FileFormat>BX_WS";              // any worksheet
inline constexpr const char* kWorksheetHeaderCurrent = "<FileFormat>BX_WS_MAC_2004";
inline constexpr const char* kWorksheetHeaderVariant = "<FileFormat>BX_WS_MAC_2504";
inline constexpr const char* kViewerHeader = "<FileFormat>BX_BX_MAC_0008";
inline constexpr const char* kViewerHeaderCurrentLine = "<FileFormat>BX_BX_MAC_2008";
inline constexpr const char* kViewerTemplateHeader = "<FileFormat>BX_PA";          // prefix
inline constexpr const char* kPDFHeader = "%PDF-";

// Document kinds written by IsThisVAV_ViewerOrA_DB.
enum : long { kDocumentKindWorksheet = 1, kDocumentKindViewer = 10, kDocumentKindViewer2008 = 20,
              kDocumentKindViewerTemplate = 120 };

// 1 when the file opens for reading, its first strlen(tag) bytes (a tag of at most 255
// bytes) can be read and equal the tag byte for byte, and it closes without error.
int FileHasValidHeader(const FSSpec* file, const char* tag);
int IsThisAPDFFile(const FSSpec* file);
// Any worksheet, current or older.
int IsThisAnTarnoWS(const FSSpec* file);
// A worksheet: kind 1, and 2 for the current formats, 0 for an older one. A viewer:
// kind 10 or 20 and 1. A viewer template: kind 120 and 1. Anything else: 0, kind kept.
int IsThisVAV_ViewerOrA_DB(const FSSpec* file, long* kind);

// 1 when both specifications name existing files and those are the same file.
int AreTheFilesTheSame(const FSSpec* a, const FSSpec* b);

// The full path in a new handle (no terminator) and its length. A folder's path ends
// in "/". A missing item still gets its path, with fnfErr; any other failure gives no
// handle, length 0 and the failure's status.
OSErr FSpGetFullPath(const FSSpec* file, short* fullPathLength, Handle* fullPath);
// A new NUL-terminated copy of the full path (freed with delete[]) and its length; null
// and length 0 for any non-zero status of FSpGetFullPath, a missing file included.
char* CreateFullPathffromFileFSSpec(const FSSpec* file, long* length);

// The path of an existing item as a new string the caller releases, built by looking up
// the item and then each folder above it (at most 200 lookups). The status of the last
// lookup (fnfErr for a missing item, and then *path is not written); 1 when no string
// could be made.
OSStatus CreateCFStringForPathFromFSSPec(const FSSpec* file, CFStringRef* path);
OSStatus CreateCFStringForPathFromFsRef(const FSRef* ref, CFStringRef* path);
// A new pointer block (released with DisposePtr) holding the UTF-8 text, sized exactly;
// null on failure.
char* CreateUTF8CStringFromCFString(CFStringRef string);

// Gives a new viewer's file name the extension ".qvi" in place: appended when there is
// no ".", nothing when the last "." is among the first three bytes, the text after it
// replaced when at most four bytes follow it, appended otherwise. The form without a
// size needs four bytes to spare; the sized form changes nothing and gives 0 when the
// result would not fit.
void EnsureOKFileNameForViewer(char* name);
int EnsureOKFileNameForViewer(char* name, size_t size);
