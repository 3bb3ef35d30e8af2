#pragma once
// Drag and drop. Windows install tracking and receive handlers; a drag over a window
// sends the tracking messages (enter handler 1, enter window 2, in window 3, leave window
// 4, leave handler 5) and a drop calls the receive handlers. Drops from other applications
// arrive through GTK (the window's canvas is a drop target while it has handlers) and
// become drag items: file URIs one 'hfs ' item per file (HFSFlavor with the file's FSSpec),
// text one 'utxt' item, PDF a 'PDF ' item, images a 'PICT' item (through the clipboard's
// picture converter), and our own flavours ("application/x-quorel-" + code) their own
// items. Counts and sizes are checked before anything is built, and a dropped file whose
// name is not UTF-8 is refused with a log line.
// A drag started here (NewDrag ... TrackDrag) is a GTK drag from the front window, whose
// promised flavours the send-data procedure fills when a receiver asks.
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/draw/Quartz.h"
#include "platform/events/Events.h"
#include "platform/files/Files.h"
#include "platform/windows/WindowTypes.h"

#include <string>
#include <utility>
#include <vector>

typedef struct OpaqueDragRef* DragRef;
typedef UInt32 DragItemRef;
typedef OSType FlavorType;
typedef UInt32 FlavorFlags;
enum : FlavorFlags {
    flavorSenderOnly = 0x00000001,
    flavorSenderTranslated = 0x00000002,
    flavorNotSaved = 0x00000004,
    flavorSystemTranslated = 0x00000100,
    flavorDataPromised = 0x00000200,
};

typedef SInt16 DragTrackingMessage;
enum : DragTrackingMessage {
    kDragTrackingEnterHandler = 1,
    kDragTrackingEnterWindow = 2,
    kDragTrackingInWindow = 3,
    kDragTrackingLeaveWindow = 4,
    kDragTrackingLeaveHandler = 5,
};

typedef UInt32 DragAttributes;
enum : DragAttributes {
    kDragHasLeftSenderWindow = 0x00000001,
    kDragInsideSenderApplication = 0x00000002,
    kDragInsideSenderWindow = 0x00000004,
};

typedef UInt32 DragImageFlags;
enum : DragImageFlags { kDragStandardTranslucency = 0, kDragDarkTranslucency = 1, kDragDarkerTranslucency = 2,
                        kDragOpaqueTranslucency = 3 };

enum : FlavorType { kDragFlavorTypeHFS = 'hfs ', flavorTypeHFS = 'hfs ' };

// The file flavour: type, creator, Finder flags and the file's specification.
struct HFSFlavor {
    OSType fileType;
    OSType fileCreator;
    UInt16 fdFlags;
    FSSpec fileSpec;
};

inline constexpr OSErr badDragRefErr = -1850;
inline constexpr OSErr badDragItemErr = -1851;
inline constexpr OSErr badDragFlavorErr = -1852;
inline constexpr OSErr duplicateFlavorErr = -1853;
inline constexpr OSErr cantGetFlavorErr = -1854;
inline constexpr OSErr duplicateHandlerErr = -1855;
inline constexpr OSErr handlerNotFoundErr = -1856;

typedef OSErr (*DragTrackingHandlerProcPtr)(DragTrackingMessage message, WindowRef theWindow, void* handlerRefCon,
                                            DragRef theDrag);
typedef OSErr (*DragReceiveHandlerProcPtr)(WindowRef theWindow, void* handlerRefCon, DragRef theDrag);
typedef OSErr (*DragSendDataProcPtr)(FlavorType theType, void* dragSendRefCon, DragItemRef theItemRef, DragRef theDrag);
typedef DragTrackingHandlerProcPtr DragTrackingHandlerUPP;
typedef DragReceiveHandlerProcPtr DragReceiveHandlerUPP;
typedef DragSendDataProcPtr DragSendDataUPP;

DragTrackingHandlerUPP NewDragTrackingHandlerUPP(DragTrackingHandlerProcPtr proc);
DragReceiveHandlerUPP NewDragReceiveHandlerUPP(DragReceiveHandlerProcPtr proc);
DragSendDataUPP NewDragSendDataUPP(DragSendDataProcPtr proc);
void DisposeDragTrackingHandlerUPP(DragTrackingHandlerUPP upp);
void DisposeDragReceiveHandlerUPP(DragReceiveHandlerUPP upp);
void DisposeDragSendDataUPP(DragSendDataUPP upp);

// A null window installs the handler for every window. The same handler twice on one
// window answers duplicateHandlerErr.
OSErr InstallTrackingHandler(DragTrackingHandlerUPP trackingHandler, WindowRef theWindow, void* handlerRefCon);
OSErr InstallReceiveHandler(DragReceiveHandlerUPP receiveHandler, WindowRef theWindow, void* handlerRefCon);
OSErr RemoveTrackingHandler(DragTrackingHandlerUPP trackingHandler, WindowRef theWindow);
OSErr RemoveReceiveHandler(DragReceiveHandlerUPP receiveHandler, WindowRef theWindow);

// Items are numbered from 1.
OSErr CountDragItems(DragRef theDrag, UInt16* numItems);
OSErr GetDragItemReferenceNumber(DragRef theDrag, UInt16 index, DragItemRef* theItemRef);
OSErr CountDragItemFlavors(DragRef theDrag, DragItemRef theItemRef, UInt16* numFlavors);
OSErr GetFlavorType(DragRef theDrag, DragItemRef theItemRef, UInt16 index, FlavorType* theType);
OSErr GetFlavorFlags(DragRef theDrag, DragItemRef theItemRef, FlavorType theType, FlavorFlags* theFlags);
OSErr GetFlavorDataSize(DragRef theDrag, DragItemRef theItemRef, FlavorType theType, Size* dataSize);
// *dataSize gives the room at dataPtr; never more is written; on return the bytes written.
OSErr GetFlavorData(DragRef theDrag, DragItemRef theItemRef, FlavorType theType, void* dataPtr, Size* dataSize,
                    UInt32 dataOffset);
// Global coordinates.
OSErr GetDragMouse(DragRef theDrag, Point* mouse, Point* globalPinnedMouse);
OSErr GetDragOrigin(DragRef theDrag, Point* globalInitialMouse);
OSErr GetDragModifiers(DragRef theDrag, SInt16* modifiers, SInt16* mouseDownModifiers, SInt16* mouseUpModifiers);
OSErr GetDragAttributes(DragRef theDrag, DragAttributes* flags);
OSErr ShowDragHilite(DragRef theDrag, RgnHandle hiliteFrame, Boolean inside);
OSErr HideDragHilite(DragRef theDrag);

// Starting a drag.
OSErr NewDrag(DragRef* theDrag);
OSErr DisposeDrag(DragRef theDrag);
// Null data promises the flavour; the send-data procedure fills it when asked.
OSErr AddDragItemFlavor(DragRef theDrag, DragItemRef theItemRef, FlavorType theType, const void* dataPtr,
                        Size dataSize, FlavorFlags theFlags);
OSErr SetDragItemFlavorData(DragRef theDrag, DragItemRef theItemRef, FlavorType theType, const void* dataPtr,
                            Size dataSize, UInt32 dataOffset);
OSErr SetDragSendProc(DragRef theDrag, DragSendDataUPP sendProc, void* dragSendRefCon);
struct HIPoint {
    float x, y;
};
OSStatus SetDragImageWithCGImage(DragRef inDrag, CGImageRef inCGImage, const HIPoint* inImageOffsetPt,
                                 DragImageFlags inImageFlags);
// Runs the drag until it is dropped or cancelled: noErr when dropped, userCanceledErr when
// cancelled; without a display nobody can drop, dragNotAcceptedErr.
OSErr TrackDrag(DragRef theDrag, const EventRecord* theEvent, RgnHandle theRegion);
// Whether the mouse moved away from the point (global) far enough to start a drag.
Boolean WaitMouseMoved(Point initialGlobalMouse);

// ---- Our own ----------------------------------------------------------------------------

// How many drags exist (made and not yet disposed): a check that every drag made ends.
size_t PlatformCountOfLiveDrags();

// Sets what a drag reports as its attributes and modifier keys, as a drag from another
// window or with keys held would (tests and fuzzing of receivers).
OSErr PlatformSetDragAttributesAndModifiers(DragRef theDrag, DragAttributes attributes, SInt16 modifiers);

// The files of a dropped text/uri-list: file URIs only (comments and other schemes are
// passed over). Names that are not UTF-8, URIs that do not decode and lists beyond
// kMaximumDropItems are refused, each with a log line; answers the number refused.
enum { kMaximumDropItems = 10000 };
int PlatformParseDroppedURIList(const char* bytes, size_t size, std::vector<std::string>* paths);

// Delivers a drop of another application's data — (MIME type, bytes) pairs, the first
// usable one taken — onto a window at a point local to its content: the tracking messages
// and the receive handlers run as for a real drop. Answers the receive handlers' result
// (dragNotAcceptedErr when none accepts or nothing usable was dropped).
OSErr PlatformDeliverDrop(WindowRef window, Point localMouse, const std::vector<std::pair<std::string, std::string>>& targets);
