#pragma once
// File choosers and the save questions. Open and save choosers are GtkFileChooserDialogs
// (never the portal-backed native chooser), so the caller's filter sees every file; the
// save-changes and discard-changes questions are our own message dialogs. A dialog runs
// application-modal in a nested loop of its own, or as a window-modal sheet whose answers
// arrive through the event callback (user action, then terminate) while the caller
// pumps its own wait loop. The preference key remembers the last folder per key in
// "Navigation Folders" in the maker's folder of the Preferences folder.
// In tests every dialog takes its answer from the script; without a display the
// choosers and the questions answer cancel.
#include "platform/core/CFString.h"
#include "platform/core/MacTypes.h"
#include "platform/events/Events.h"
#include "platform/events/HighLevelEvents.h"
#include "platform/files/Files.h"
#include "platform/windows/Windows.h"  // WindowRef, WindowModality

#include <functional>
#include <string>

typedef struct __NavDialog* NavDialogRef;
typedef UInt32 NavDialogOptionFlags;
enum : NavDialogOptionFlags {
    kNavDefaultNavDlogOptions = 0x000000E4,
    kNavNoTypePopup = 0x00000001,
    kNavDontAutoTranslate = 0x00000002,
    kNavDontAddTranslateItems = 0x00000004,
    kNavAllFilesInPopup = 0x00000010,
    kNavAllowStationery = 0x00000020,
    kNavAllowPreviews = 0x00000040,
    kNavAllowMultipleFiles = 0x00000080,
    kNavAllowInvisibleFiles = 0x00000100,
    kNavDontResolveAliases = 0x00000200,
    kNavSelectDefaultLocation = 0x00000400,
    kNavSelectAllReadableItem = 0x00000800,
    kNavSupportPackages = 0x00001000,
    kNavAllowOpenPackages = 0x00002000,
    kNavDontAddRecentsItems = 0x00004000,
    kNavDontUseCustomFrame = 0x00008000,
    kNavDontConfirmReplacement = 0x00010000,
    kNavPreserveSaveFileExtension = 0x00020000,
};

typedef UInt32 NavUserAction;
enum : NavUserAction {
    kNavUserActionNone = 0,
    kNavUserActionCancel = 1,
    kNavUserActionOpen = 2,
    kNavUserActionSaveAs = 3,
    kNavUserActionChoose = 4,
    kNavUserActionNewFolder = 5,
    kNavUserActionSaveChanges = 6,
    kNavUserActionDontSaveChanges = 7,
    kNavUserActionDiscardChanges = 8,
    kNavUserActionReviewDocuments = 9,
    kNavUserActionDiscardDocuments = 10,
};

typedef SInt32 NavEventCallbackMessage;
enum : NavEventCallbackMessage {
    kNavCBEvent = 0,
    kNavCBCustomize = 1,
    kNavCBStart = 2,
    kNavCBTerminate = 3,
    kNavCBAdjustRect = 4,
    kNavCBNewLocation = 5,
    kNavCBShowDesktop = 6,
    kNavCBSelectEntry = 7,
    kNavCBPopupMenuSelect = 8,
    kNavCBAccept = 9,
    kNavCBCancel = 10,
    kNavCBAdjustPreview = 11,
    kNavCBUserAction = 12,
};

typedef UInt32 NavAskSaveChangesAction;
enum : NavAskSaveChangesAction {
    kNavSaveChangesOther = 0,
    kNavSaveChangesClosingDocument = 1,
    kNavSaveChangesQuittingApplication = 2,
};
typedef UInt32 NavAskSaveChangesResult;
enum : NavAskSaveChangesResult { kNavAskSaveChangesSave = 1, kNavAskSaveChangesCancel = 2, kNavAskSaveChangesDontSave = 3 };
typedef UInt32 NavAskDiscardChangesResult;
enum : NavAskDiscardChangesResult { kNavAskDiscardChanges = 1, kNavAskDiscardChangesCancel = 2 };

typedef UInt32 NavTranslationOptions;
enum : NavTranslationOptions { kNavTranslateInPlace = 0, kNavTranslateCopy = 1 };

typedef SInt16 NavFilterModes;
enum : NavFilterModes { kNavFilteringBrowserList = 0, kNavFilteringFavorites = 1, kNavFilteringRecents = 2,
                        kNavFilteringShortCutVolumes = 3, kNavFilteringLocationPopup = 4 };

// Navigation errors.
inline constexpr OSStatus kNavWrongDialogStateErr = -5694;
inline constexpr OSStatus kNavWrongDialogClassErr = -5695;
inline constexpr OSStatus kNavInvalidSystemConfigErr = -5696;
inline constexpr OSStatus kNavCustomControlMessageFailedErr = -5697;
inline constexpr OSStatus kNavInvalidCustomControlMessageErr = -5698;
inline constexpr OSStatus kNavMissingKindStringErr = -5699;

struct NavDialogCreationOptions {
    UInt16 version;
    NavDialogOptionFlags optionFlags;
    Point location;
    CFStringRef clientName;
    CFStringRef windowTitle;
    CFStringRef actionButtonLabel;
    CFStringRef cancelButtonLabel;
    CFStringRef saveFileName;
    CFStringRef message;
    UInt32 preferenceKey;
    const void* popupExtension;
    WindowModality modality;
    WindowRef parentWindow;
    char reserved[16];
};

// The older options record (NavGetFile, NavPutFile): Pascal strings.
struct NavDialogOptions {
    UInt16 version;
    NavDialogOptionFlags dialogOptionFlags;
    Point location;
    Str255 clientName;
    Str255 windowTitle;
    Str255 actionButtonLabel;
    Str255 cancelButtonLabel;
    Str255 savedFileName;
    Str255 message;
    UInt32 preferenceKey;
    Handle popupExtension;
    char reserved[494];
};

// The reply. selection lists the chosen items as file items (AEGetNthPtr reads each as
// typeFSRef, typeFSS, typeFileURL or typeUTF8Text); for a save, the one item is the
// folder and saveFileName the name.
struct NavReplyRecord {
    UInt16 version;
    Boolean validRecord;
    Boolean replacing;
    Boolean isStationery;
    Boolean translationNeeded;
    AEDescList selection;
    ScriptCode keyScript;
    Handle fileTranslation;
    UInt32 reserved1;
    CFStringRef saveFileName;
    Boolean saveFileExtensionHidden;
    UInt8 reserved2;
    char reserved[225];
};

union NavEventDataInfo {
    EventRecord* event;
    void* param;
};
struct NavEventData {
    NavEventDataInfo eventDataParms;
    SInt16 itemHit;
};

struct NavCBRec {
    UInt16 version;
    NavDialogRef context;
    WindowRef window;
    Rect customRect;
    Rect previewRect;
    NavEventData eventData;
    NavUserAction userAction;
    char reserved[218];
};
typedef NavCBRec* NavCBRecPtr;

// Information given to a filter about an item.
struct NavFileOrFolderInfo {
    UInt16 version;
    Boolean isAlias;
    Boolean isFolder;
    FInfo finderInfo;      // type and creator of a file
    uint64_t dataSize;
};

typedef void (*NavEventProcPtr)(NavEventCallbackMessage callBackSelector, NavCBRecPtr callBackParms, void* callBackUD);
typedef NavEventProcPtr NavEventUPP;
typedef Boolean (*NavPreviewProcPtr)(NavCBRecPtr callBackParms, void* callBackUD);
typedef NavPreviewProcPtr NavPreviewUPP;
// theItem is a file item (typeFileURL, reads as typeFSRef/typeFSS through AEGetNthPtr
// of a list or as its path); info is a NavFileOrFolderInfo.
typedef Boolean (*NavObjectFilterProcPtr)(AEDesc* theItem, void* info, void* callBackUD, NavFilterModes filterMode);
typedef NavObjectFilterProcPtr NavObjectFilterUPP;
typedef Handle NavTypeListHandle;

NavEventUPP NewNavEventUPP(NavEventProcPtr proc);
void DisposeNavEventUPP(NavEventUPP upp);
NavPreviewUPP NewNavPreviewUPP(NavPreviewProcPtr proc);
void DisposeNavPreviewUPP(NavPreviewUPP upp);
NavObjectFilterUPP NewNavObjectFilterUPP(NavObjectFilterProcPtr proc);
void DisposeNavObjectFilterUPP(NavObjectFilterUPP upp);

OSStatus NavLoad();
OSStatus NavUnload();
Boolean NavServicesAvailable();

OSStatus NavGetDefaultDialogCreationOptions(NavDialogCreationOptions* options);
OSErr NavGetDefaultDialogOptions(NavDialogOptions* options);

OSStatus NavCreateGetFileDialog(const NavDialogCreationOptions* options, NavTypeListHandle typeList,
                                NavEventUPP eventProc, NavPreviewUPP previewProc, NavObjectFilterUPP filterProc,
                                void* clientData, NavDialogRef* dialog);
OSStatus NavCreatePutFileDialog(const NavDialogCreationOptions* options, OSType fileType, OSType fileCreator,
                                NavEventUPP eventProc, void* clientData, NavDialogRef* dialog);
OSStatus NavCreateAskSaveChangesDialog(const NavDialogCreationOptions* options, NavAskSaveChangesAction action,
                                       NavEventUPP eventProc, void* clientData, NavDialogRef* dialog);
OSStatus NavCreateAskDiscardChangesDialog(const NavDialogCreationOptions* options, NavEventUPP eventProc,
                                          void* clientData, NavDialogRef* dialog);
// Application-modal: returns when the dialog has ended (the callback has seen the user
// action and terminate). Window-modal (a sheet): returns at once and the answers come
// through the callback as the caller's loop pumps events.
OSStatus NavDialogRun(NavDialogRef dialog);
void NavDialogDispose(NavDialogRef dialog);
NavUserAction NavDialogGetUserAction(NavDialogRef dialog);
WindowRef NavDialogGetWindow(NavDialogRef dialog);
// The reply of a get-file or put-file dialog that ended with open or save.
OSStatus NavDialogGetReply(NavDialogRef dialog, NavReplyRecord* reply);
// The save name of a put-file dialog (owned by the dialog; null before an answer).
CFStringRef NavDialogGetSaveFileName(NavDialogRef dialog);
OSErr NavDisposeReply(NavReplyRecord* reply);
// Finishes a save: records the name in the folder memory. The chooser already asked
// about replacing; the file itself is written by the caller (through SafeReplaceFile).
OSErr NavCompleteSave(NavReplyRecord* reply, NavTranslationOptions howToTranslate);
// Nothing is ever translated: noErr.
OSErr NavTranslateFile(NavReplyRecord* reply, NavTranslationOptions howToTranslate);

// The older one-call forms: run a dialog and fill the reply. userActionCancel (-128)
// when cancelled.
OSErr NavGetFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
                 NavEventUPP eventProc, NavPreviewUPP previewProc, NavObjectFilterUPP filterProc,
                 NavTypeListHandle typeList, void* callBackUD);
OSErr NavPutFile(AEDesc* defaultLocation, NavReplyRecord* reply, NavDialogOptions* dialogOptions,
                 NavEventUPP eventProc, OSType fileType, OSType fileCreator, void* callBackUD);

// ---- Our own ---------------------------------------------------------------------------
// Saves a file by the reply of a put-file dialog: the writer fills a temporary file
// beside the target (see SafeReplaceFile), which then replaces the target; a failed write
// leaves an older file as it was. The type and creator are recorded. noErr or the
// failure's code.
OSErr PlatformSaveReplyFile(const NavReplyRecord* reply, OSType fileType, OSType creator,
                            const std::function<int(int refNum)>& writer);
// The full path a put-file reply names (folder + save name); empty when it names none.
std::string PlatformReplySavePath(const NavReplyRecord* reply);
// The folder remembered for a preference key; empty when none.
std::string PlatformNavigationFolderForKey(UInt32 preferenceKey);
