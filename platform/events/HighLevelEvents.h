#pragma once
// The application's own high-level events: open application, reopen, open documents,
// quit, the appearance notices and the 'BXev' events. They are sent only to our own
// process: a send queues the event as a high-level EventRecord (what 23, message the
// class, where the event ID), and AEProcessAppleEvent hands it to the installed handler.
#include "platform/core/MacTypes.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"

#include <cstdint>
#include <string>
#include <vector>

typedef uint32_t DescType;
typedef uint32_t AEKeyword;
typedef uint32_t AEEventClass;
typedef uint32_t AEEventID;
typedef int32_t AESendMode;
typedef int16_t AEReturnID;
typedef int32_t AETransactionID;

struct AEDescData;
struct AEDesc {
    DescType descriptorType;
    AEDescData* dataHandle;
};
typedef AEDesc AEDescList;
typedef AEDesc AERecord;
typedef AEDesc AppleEvent;
typedef AEDesc AEAddressDesc;

typedef OSErr (*AEEventHandlerProcPtr)(const AppleEvent* event, AppleEvent* reply, SRefCon refcon);
typedef AEEventHandlerProcPtr AEEventHandlerUPP;

enum : uint32_t {
    kCoreEventClass = 'aevt',
    kAEOpenApplication = 'oapp',
    kAEReopenApplication = 'rapp',
    kAEOpenDocuments = 'odoc',
    kAEPrintDocuments = 'pdoc',
    kAEQuitApplication = 'quit',
    kAEAnswer = 'ansr',
    kAppearanceEventClass = 'appr',
    kAEAppearanceChanged = 'thme',
    kAESystemFontChanged = 'sysf',
    kAESmallSystemFontChanged = 'ssfn',
    kAEViewsFontChanged = 'vfnt',
    kBXEventClass = 'BXev',
    kBXEventCommand = 'BXcd',
    kBXEventDraw = 'BXdr',
    kBXEventGeneric = 'BXgm',

    keyDirectObject = '----',
    keyErrorNumber = 'errn',
    keyErrorString = 'errs',
    keyAEResult = '----',

    typeNull = 'null',
    typeAEList = 'list',
    typeAERecord = 'reco',
    typeAppleEvent = 'aevt',
    typeProcessSerialNumber = 'psn ',
    typeFileURL = 'furl',
    typeFSRef = 'fsrf',
    typeFSS = 'fss ',
    typeAlias = 'alis',
    typeUTF8Text = 'utf8',
    typeType = 'type',
    typeEnumerated = 'enum',
    typeKeyword = 'keyw',
    typeLongInteger = 'long',
};

enum : AESendMode {
    kAENoReply = 0x00000001,
    kAEQueueReply = 0x00000002,
    kAEWaitReply = 0x00000003,
    kAENeverInteract = 0x00000010,
    kAECanInteract = 0x00000020,
    kAEAlwaysInteract = 0x00000030,
    kAEDontRecord = 0x00001000,
};
enum : int32_t { kAEDefaultTimeout = -1, kNoTimeOut = -2 };
enum : AEReturnID { kAutoGenerateReturnID = -1 };
enum : AETransactionID { kAnyTransactionID = 0 };

enum : int16_t {
    errAECoercionFail = -1700,
    errAEDescNotFound = -1701,
    errAECorruptData = -1702,
    errAEWrongDataType = -1703,
    errAENotAEDesc = -1704,
    errAEBadListItem = -1705,
    errAEEventNotHandled = -1708,
    errAEUnknownSendMode = -1710,
    errAEHandlerNotFound = -1717,
    errAEParamMissed = -1715,
};

OSErr AEInstallEventHandler(AEEventClass eventClass, AEEventID eventID, AEEventHandlerUPP handler, SRefCon refcon,
                            Boolean isSysHandler);
OSErr AERemoveEventHandler(AEEventClass eventClass, AEEventID eventID, AEEventHandlerUPP handler, Boolean isSysHandler);
AEEventHandlerUPP NewAEEventHandlerUPP(AEEventHandlerProcPtr proc);
void DisposeAEEventHandlerUPP(AEEventHandlerUPP upp);

OSErr AECreateDesc(DescType type, const void* data, size_t size, AEDesc* result);
OSErr AEDisposeDesc(AEDesc* desc);
OSErr AEDuplicateDesc(const AEDesc* desc, AEDesc* result);
void AEInitializeDesc(AEDesc* desc);
OSErr AECreateList(const void* factoring, size_t factoredSize, Boolean isRecord, AEDescList* result);
OSErr AECreateAppleEvent(AEEventClass eventClass, AEEventID eventID, const AEAddressDesc* target, AEReturnID returnID,
                         AETransactionID transactionID, AppleEvent* result);

// Sends to our own process. kAEWaitReply runs the handler now and fills *reply; the other
// modes queue the event for WaitNextEvent and leave *reply null.
OSStatus AESendMessage(const AppleEvent* event, AppleEvent* reply, AESendMode mode, long timeout);
// Dispatches the high-level event a record returned by WaitNextEvent stands for.
OSErr AEProcessAppleEvent(const EventRecord* event);

OSErr AEPutParamPtr(AppleEvent* event, AEKeyword key, DescType type, const void* data, size_t size);
OSErr AEPutParamDesc(AppleEvent* event, AEKeyword key, const AEDesc* desc);
OSErr AEGetParamPtr(const AppleEvent* event, AEKeyword key, DescType desiredType, DescType* actualType, void* data,
                    size_t maximumSize, size_t* actualSize);
OSErr AEGetParamDesc(const AppleEvent* event, AEKeyword key, DescType desiredType, AEDesc* result);
OSErr AEGetAttributePtr(const AppleEvent* event, AEKeyword key, DescType desiredType, DescType* actualType,
                        void* data, size_t maximumSize, size_t* actualSize);
OSErr AECountItems(const AEDescList* list, long* count);
OSErr AEPutPtr(AEDescList* list, long index, DescType type, const void* data, size_t size);
// Items are numbered from 1. A file item (stored as its UTF-8 path) reads as typeFileURL,
// typeUTF8Text, typeFSRef or typeFSS.
OSErr AEGetNthPtr(const AEDescList* list, long index, DescType desiredType, AEKeyword* keyword, DescType* actualType,
                  void* data, size_t maximumSize, size_t* actualSize);
OSErr AEGetNthDesc(const AEDescList* list, long index, DescType desiredType, AEKeyword* keyword, AEDesc* result);

// A descriptor's own bytes. A file item (typeFileURL, its UTF-8 path) coerces to
// typeFSRef, typeFSS and typeUTF8Text; a list of one item coerces as that item; other
// descriptors only to their own type.
OSErr AECoerceDesc(const AEDesc* desc, DescType toType, AEDesc* result);
size_t AEGetDescDataSize(const AEDesc* desc);
// Copies at most maximumSize bytes.
OSErr AEGetDescData(const AEDesc* desc, void* dataPtr, size_t maximumSize);

// The class and ID of an event built by AECreateAppleEvent.
OSErr AEGetEventClassAndID(const AppleEvent* event, AEEventClass* eventClass, AEEventID* eventID);

// Queues an event of our own with a list of files as its direct object (the test fixture
// and the start-up code that turns the command line into 'odoc' use it).
OSErr PostAppleEventToSelf(AEEventClass eventClass, AEEventID eventID, const std::vector<std::string>& paths);

// Forgets a queued event whose record left the queue unprocessed (flushed or dropped).
void DiscardQueuedAppleEvent(uint32_t serial);

// Drops every installed handler and queued event (test set-up).
void ResetAppleEventsForTesting();
