#pragma once
// The clipboard (the "current scrap"): flavours named by four-character codes, each with
// its bytes or promised (null data) and delivered by the promise keeper when first asked.
// On a display the scrap is the GTK CLIPBOARD selection: our flavours are offered to other
// applications under the MIME types of the flavour table, and what another application
// owns is read back through the same table. Without a display the clipboard lives in this
// process. The change count grows whenever the clipboard changes hands (our
// ClearCurrentScrap, or another owner taking it); GetCurrentScrap then answers a new
// ScrapRef, so a caller that kept the old one can tell the clipboard changed.
// Text lines end with CR inside the program and with LF outside: text flavours offered to
// other applications go out with CR (and CR LF) as LF, and text another application owns
// comes in with LF (and CR LF) as CR. Flavours put and read within the program keep their
// bytes.
#include "platform/core/MacTypes.h"

#include <string>
#include <vector>

typedef struct OpaqueScrapRef* ScrapRef;
typedef FourCharCode ScrapFlavorType;
typedef UInt32 ScrapFlavorFlags;

enum : ScrapFlavorFlags {
    kScrapFlavorMaskNone = 0x00000000,
    kScrapFlavorMaskSenderOnly = 0x00000001,  // never offered to other applications
    kScrapFlavorMaskTranslated = 0x00000002,
};

enum : ScrapFlavorType {
    kScrapFlavorTypePicture = 'PICT',
    kScrapFlavorTypeText = 'TEXT',           // UTF-8 text
    kScrapFlavorTypeUnicode = 'utxt',        // UTF-16 text in the machine's byte order
    kScrapFlavorTypePDF = 'PDF ',
};

// PutScrapFlavor's size for a promise whose size is not known yet.
enum : long { kScrapFlavorSizeUnknown = -1 };

struct ScrapFlavorInfo {
    ScrapFlavorType flavorType;
    ScrapFlavorFlags flavorFlags;
};

// Status codes of the scrap calls.
inline constexpr OSStatus noTypeErr = -102;
inline constexpr OSStatus internalScrapErr = -4988;
inline constexpr OSStatus duplicateScrapFlavorErr = -4989;
inline constexpr OSStatus badScrapRefErr = -4990;
inline constexpr OSStatus processStateIncorrectErr = -4991;
inline constexpr OSStatus noScrapPromiseKeeperErr = -4993;
inline constexpr OSStatus nilScrapFlavorDataErr = -4994;
inline constexpr OSStatus scrapFlavorFlagsMismatchErr = -4995;
inline constexpr OSStatus scrapFlavorSizeMismatchErr = -4996;
inline constexpr OSStatus illegalScrapFlavorFlagsErr = -4997;
inline constexpr OSStatus illegalScrapFlavorTypeErr = -4998;
inline constexpr OSStatus illegalScrapFlavorSizeErr = -4999;

typedef OSStatus (*ScrapPromiseKeeperProcPtr)(ScrapRef scrap, ScrapFlavorType flavorType, void* userData);
typedef ScrapPromiseKeeperProcPtr ScrapPromiseKeeperUPP;
ScrapPromiseKeeperUPP NewScrapPromiseKeeperUPP(ScrapPromiseKeeperProcPtr proc);
void DisposeScrapPromiseKeeperUPP(ScrapPromiseKeeperUPP upp);

// The clipboard as it is now; a new reference after every change of hands.
OSStatus GetCurrentScrap(ScrapRef* scrap);
// Empties the clipboard and makes this application its owner.
OSStatus ClearCurrentScrap();
// Adds a flavour. Null data promises it: the keeper delivers it (PutScrapFlavor with data)
// when someone first asks. A flavour already put with data answers duplicateScrapFlavorErr;
// a promise may be fulfilled once. A reference from before the last change answers
// badScrapRefErr.
OSStatus PutScrapFlavor(ScrapRef scrap, ScrapFlavorType flavorType, ScrapFlavorFlags flavorFlags, Size flavorSize,
                        const void* flavorData);
OSStatus GetScrapFlavorFlags(ScrapRef scrap, ScrapFlavorType flavorType, ScrapFlavorFlags* flavorFlags);
OSStatus GetScrapFlavorSize(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount);
// *byteCount gives the room at destination; never more than that is written. On return
// it holds the number of bytes written (the whole flavour when it fitted).
OSStatus GetScrapFlavorData(ScrapRef scrap, ScrapFlavorType flavorType, Size* byteCount, void* destination);
OSStatus GetScrapFlavorCount(ScrapRef scrap, UInt32* infoCount);
// *infoCount gives the room in info; on return the number of entries filled.
OSStatus GetScrapFlavorInfoList(ScrapRef scrap, UInt32* infoCount, ScrapFlavorInfo info[]);
OSStatus SetScrapPromiseKeeper(ScrapRef scrap, ScrapPromiseKeeperUPP upp, const void* userData);
// Asks the keeper for every promise still open, then hands the clipboard to the desktop's
// clipboard keeper so it outlives the program.
OSStatus CallInScrapPromises();

// ---- Our own ---------------------------------------------------------------------------

// The number of changes of hands so far.
UInt32 PlatformScrapChangeCount();
// The whole flavour as bytes (promises kept first); noTypeErr when absent.
OSStatus PlatformGetScrapFlavorBytes(ScrapFlavorType flavorType, std::string* bytes);

// The flavour table. The MIME types under which a flavour is offered, the first being its
// own; text flavours answer the text types. Other four-character codes travel as
// "application/x-quorel-" followed by the code.
std::vector<std::string> PlatformScrapMimeTypesForFlavor(ScrapFlavorType flavorType);
// The flavour a MIME type offered by another application stands for; 0 when none.
ScrapFlavorType PlatformScrapFlavorForMimeType(const std::string& mimeType);

// What another application receives from our clipboard for a MIME type; 0 when we do not
// own the clipboard or offer nothing under that type.
int PlatformScrapBytesForMimeType(const std::string& mimeType, std::string* bytes);

// The bytes the owner of the display's clipboard gives for a MIME type, waited for as any
// application asks for them; false without a display or when the owner gives none.
bool PlatformWaitForClipboardBytes(const std::string& mimeType, std::string* bytes);

// Pictures go out as PNG rendered from their PICT bytes, and images that come in (any
// format a loader reads) become PICT bytes, through the picture and image modules. A test
// may put its own converters in their place (null puts the real ones back).
typedef int (*PlatformPictToPNGProc)(const std::string& pict, std::string* png);
typedef int (*PlatformImageToPictProc)(const std::string& imageBytes, std::string* pict);
void PlatformSetScrapPictureConverters(PlatformPictToPNGProc toPNG, PlatformImageToPictProc toPict);

// The picture conversions (drops use them too); 0 when the bytes do not convert.
int PlatformConvertPictToPNG(const std::string& pict, std::string* png);
int PlatformConvertImageToPict(const std::string& imageBytes, std::string* pict);

// Puts contents as if another application owned the clipboard: (MIME type, bytes) pairs.
// The clipboard fake of the tests uses it; on a display the GTK clipboard is the truth.
void PlatformScrapSetForeignContents(const std::vector<std::pair<std::string, std::string>>& targets);
// Forgets everything (tests).
void PlatformScrapReset();
