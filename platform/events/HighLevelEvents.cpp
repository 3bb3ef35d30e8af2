// High-level events sent to our own process.
#include "platform/events/HighLevelEvents.h"

#include "platform/files/Files.h"

#include <cstring>
#include <map>
#include <memory>
#include <utility>

// Builds, copies, reads and frees typed descriptors, and carries Apple events from a send to a
// handler in the same process. A descriptor is a type plus a heap record of this struct, holding
// either plain bytes or nested items; copying the small outer struct only shares that record, so
// each record needs one owner that ends in AEDisposeDesc. A send either calls the handler at once
// or stores a deep copy under a serial number and queues an event record with that serial.
// Processing that record later takes the copy out of the store and dispatches it. The handler
// table and the store are shared by the whole process, with no locking.
struct AEDescData {
    std::vector<uint8_t> bytes;                         // a plain value
    std::vector<std::pair<AEKeyword, AEDesc>> items;   // list items (keyword 0) or parameters
    AEEventClass eventClass = 0;                        // Apple events only
    AEEventID eventID = 0;
};

namespace {

// The refcon is kept untouched and passed back to proc on each call.
struct HandlerEntry {
    AEEventHandlerUPP proc;
    SRefCon refcon;
};

// The pending map owns its descriptors, and AEDesc has no destructor, so an entry must be disposed
// or handed over before it is erased.
struct AEState {
    std::map<std::pair<AEEventClass, AEEventID>, HandlerEntry> handlers;
    std::map<uint32_t, AppleEvent> pending;  // queued events by the serial their record carries
    uint32_t nextSerial = 1;
};

// Allocated once and never deleted, so no static destructor can take the state away during
// shutdown.
AEState& AE()
{
    static AEState* state = new AEState;  // events may still be queued at exit
    return *state;
}

// The state that outputs are reset to before work starts: with a null dataHandle, disposing one
// after a failed call does nothing.
AEDesc NullDesc()
{
    return AEDesc{typeNull, nullptr};
}

// The new record belongs to the caller, who frees it through AEDisposeDesc.
AEDesc MakeDesc(DescType type)
{
    AEDesc d{type, new AEDescData};
    return d;
}

// Deep copy: source and result share no records afterwards and are disposed separately. A null
// source gives paramErr and leaves a null descriptor in the result.
OSErr CopyDesc(const AEDesc* from, AEDesc* to)
{
    *to = NullDesc();
    if (!from) return paramErr;
    to->descriptorType = from->descriptorType;
    if (!from->dataHandle) return noErr;
    to->dataHandle = new AEDescData(*from->dataHandle);
    // Copying the record has copied only the dataHandle pointers of its items. Each is replaced by
    // its own deep copy here; otherwise disposing either descriptor would free the other's items.
    for (auto& item : to->dataHandle->items) {
        AEDesc copy;
        CopyDesc(&item.second, &copy);
        item.second = copy;
    }
    return noErr;
}

// The result points into the event's item vector, so it stays valid only until a parameter is
// added or the event is disposed. An event without a record has no parameters and gives null.
const AEDesc* FindParam(const AppleEvent* event, AEKeyword key)
{
    if (!event || !event->dataHandle) return nullptr;
    for (const auto& item : event->dataHandle->items) {
        if (item.first == key) return &item.second;
    }
    return nullptr;
}

// Tells which types a stored file path may be asked for as; of these, typeFileURL is the stored
// form and the others are made on demand.
bool IsFileType(DescType t)
{
    return t == typeFileURL || t == typeFSRef || t == typeFSS || t == typeAlias;
}

// Copies a value out as the caller asks; file items convert between their forms.
OSErr ReadValue(const AEDesc& desc, DescType desiredType, DescType* actualType, void* data, size_t maximumSize,
                size_t* actualSize)
{
    // Stands in for the bytes of a descriptor that has no record, which then reads as a value of
    // length zero.
    const std::vector<uint8_t> empty;
    const std::vector<uint8_t>& bytes = desc.dataHandle ? desc.dataHandle->bytes : empty;
    DescType type = desc.descriptorType;
    if (desiredType != typeWildCard && desiredType != type) {
        // Conversion goes one way, from a stored path outwards. An FSRef stored as bytes can't be
        // read as a path, and a long can't be read as text.
        bool fileToFile = type == typeFileURL && IsFileType(desiredType);
        bool fileToText = type == typeFileURL && desiredType == typeUTF8Text;
        if (!fileToFile && !fileToText) return errAECoercionFail;
        if (desiredType == typeFSRef || desiredType == typeFSS || desiredType == typeAlias) {
            std::string path(bytes.begin(), bytes.end());
            size_t n = 0;
            if (desiredType == typeFSS) {
                FSSpec spec{};
                // An error from the call is accepted as long as it filled in spec.path; only an
                // error with an empty path fails the conversion.
                if (FSPathMakeFSSpec(path.c_str(), &spec) != noErr && spec.path[0] == 0) return errAECoercionFail;
                n = sizeof spec;
                if (data && maximumSize >= n) std::memcpy(data, &spec, n);
            } else {
                // typeFSRef and typeAlias both end here, so an alias is delivered as the bytes of
                // an FSRef.
                FSRef ref{};
                if (FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, nullptr) != noErr) {
                    return errAECoercionFail;
                }
                n = sizeof ref;
                if (data && maximumSize >= n) std::memcpy(data, &ref, n);
            }
            // A converted structure is delivered whole or not at all. With null data the call
            // succeeds and reports the size, which AECoerceDesc uses to measure before it
            // allocates.
            if (data && maximumSize < n) return errAECoercionFail;
            if (actualType) *actualType = desiredType;
            if (actualSize) *actualSize = n;
            return noErr;
        }
        // Reached for typeUTF8Text and for no other conversion: the path bytes already are the
        // text, so only the reported type changes.
        type = desiredType;
    }
    if (actualType) *actualType = type;
    // Reports the full length even when less is copied: a 10-byte value read into a 4-byte buffer
    // copies 4 bytes and reports 10, so a caller can notice the cut.
    if (actualSize) *actualSize = bytes.size();
    if (data && maximumSize && !bytes.empty()) std::memcpy(data, bytes.data(), std::min(maximumSize, bytes.size()));
    return noErr;
}

// Finds the handler, runs it in the caller's stack and returns its result. The event must have a
// record, which both callers make sure of; the reply may be null.
OSErr Dispatch(const AppleEvent* event, AppleEvent* reply)
{
    AEEventClass c = event->dataHandle->eventClass;
    AEEventID id = event->dataHandle->eventID;
    auto& h = AE().handlers;
    // The most specific entry wins: class and ID first, then the class with any ID, then the entry
    // for everything. An entry with a wildcard class but a definite ID is never looked up.
    auto it = h.find({c, id});
    if (it == h.end()) it = h.find({c, typeWildCard});
    if (it == h.end()) it = h.find({typeWildCard, typeWildCard});
    if (it == h.end()) return errAEEventNotHandled;
    HandlerEntry entry = it->second;  // the handler may remove itself
    OSErr err = entry.proc(event, reply, entry.refcon);
    // A failing handler's code is also put in the reply, unless the handler has set an error
    // number itself. A return of -1700, for example, becomes a typeLongInteger of -1700 under
    // keyErrorNumber.
    if (err != noErr && reply && reply->dataHandle && !FindParam(reply, keyErrorNumber)) {
        int32_t code = err;
        AEPutParamPtr(reply, keyErrorNumber, typeLongInteger, &code, sizeof code);
    }
    return err;
}

}  // namespace

// One handler is kept for each class and ID pair, so a second install replaces the first along
// with its refcon. The final flag makes no difference.
OSErr AEInstallEventHandler(AEEventClass eventClass, AEEventID eventID, AEEventHandlerUPP handler, SRefCon refcon,
                            Boolean)
{
    if (!handler) return paramErr;
    AE().handlers[{eventClass, eventID}] = HandlerEntry{handler, refcon};
    return noErr;
}

// A null handler removes whatever is installed for the pair; any other must match the installed
// one, so code can't remove a handler that has since replaced its own.
OSErr AERemoveEventHandler(AEEventClass eventClass, AEEventID eventID, AEEventHandlerUPP handler, Boolean)
{
    auto it = AE().handlers.find({eventClass, eventID});
    if (it == AE().handlers.end() || (handler && it->second.proc != handler)) return errAEHandlerNotFound;
    AE().handlers.erase(it);
    return noErr;
}

// The UPP is the plain function pointer, so nothing is allocated and the dispose call below has
// nothing to release.
AEEventHandlerUPP NewAEEventHandlerUPP(AEEventHandlerProcPtr proc)
{
    return proc;
}

void DisposeAEEventHandlerUPP(AEEventHandlerUPP)
{
}

void AEInitializeDesc(AEDesc* desc)
{
    if (desc) *desc = NullDesc();
}

// Copies the bytes, so the caller's buffer may go at once. A size of zero still gives a descriptor
// with a record, only an empty one. The old content of result is overwritten, not disposed.
OSErr AECreateDesc(DescType type, const void* data, size_t size, AEDesc* result)
{
    if (!result) return paramErr;
    *result = NullDesc();
    if (size && !data) return paramErr;
    *result = MakeDesc(type);
    if (size) result->dataHandle->bytes.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    return noErr;
}

// Frees nested items first, then the record, and leaves a null descriptor, so disposing the same
// variable twice is harmless. Other variables that hold the same dataHandle are left dangling.
OSErr AEDisposeDesc(AEDesc* desc)
{
    if (!desc) return paramErr;
    if (desc->dataHandle) {
        for (auto& item : desc->dataHandle->items) AEDisposeDesc(&item.second);
        delete desc->dataHandle;
    }
    *desc = NullDesc();
    return noErr;
}

OSErr AEDuplicateDesc(const AEDesc* desc, AEDesc* result)
{
    if (!result) return paramErr;
    return CopyDesc(desc, result);
}

// The factoring arguments are ignored; items are always stored whole.
OSErr AECreateList(const void*, size_t, Boolean isRecord, AEDescList* result)
{
    if (!result) return paramErr;
    *result = MakeDesc(isRecord ? typeAERecord : typeAEList);
    return noErr;
}

// The target, return ID and transaction ID are ignored, since events go only to this process.
OSErr AECreateAppleEvent(AEEventClass eventClass, AEEventID eventID, const AEAddressDesc*, AEReturnID,
                         AETransactionID, AppleEvent* result)
{
    if (!result) return paramErr;
    *result = MakeDesc(typeAppleEvent);
    result->dataHandle->eventClass = eventClass;
    result->dataHandle->eventID = eventID;
    return noErr;
}

OSErr AEGetEventClassAndID(const AppleEvent* event, AEEventClass* eventClass, AEEventID* eventID)
{
    if (!event || event->descriptorType != typeAppleEvent || !event->dataHandle) return errAENotAEDesc;
    if (eventClass) *eventClass = event->dataHandle->eventClass;
    if (eventID) *eventID = event->dataHandle->eventID;
    return noErr;
}

// A reply is written over without being disposed, and is null from the start, so it can be
// disposed after any outcome.
OSStatus AESendMessage(const AppleEvent* event, AppleEvent* reply, AESendMode mode, long)
{
    if (reply) *reply = NullDesc();
    if (!event || event->descriptorType != typeAppleEvent || !event->dataHandle) return errAENotAEDesc;
    // The low two bits choose the reply mode and the interaction flags lie above them: 0x13 is
    // kAEWaitReply with kAENeverInteract and still runs the handler now.
    if ((mode & 0x3) == kAEWaitReply) {
        AppleEvent answer;
        AECreateAppleEvent(kCoreEventClass, kAEAnswer, nullptr, kAutoGenerateReturnID, kAnyTransactionID, &answer);
        OSErr err = Dispatch(event, &answer);
        // Ownership of the answer passes to the caller, or it is freed here if nobody asked for
        // it.
        if (reply) {
            *reply = answer;
        } else {
            AEDisposeDesc(&answer);
        }
        return err;
    }
    // The queue needs its own copy, because the sender may dispose the event as soon as this
    // returns.
    AppleEvent copy;
    CopyDesc(event, &copy);
    uint32_t serial = AE().nextSerial++;
    AE().pending[serial] = copy;
    EventRecord record{};
    record.what = kHighLevelEvent;
    record.message = event->dataHandle->eventClass;
    AEEventID id = event->dataHandle->eventID;
    // The event ID is split over the two coordinates, high half in v: 'odoc' is 0x6F646F63, so v
    // is 0x6F64 and h is 0x6F63.
    record.where.v = static_cast<int32_t>(id >> 16);
    record.where.h = static_cast<int32_t>(id & 0xFFFF);
    record.serial = serial;
    PostEventRecord(record);
    return noErr;
}

OSErr AEProcessAppleEvent(const EventRecord* event)
{
    if (!event || event->what != kHighLevelEvent) return paramErr;
    auto it = AE().pending.find(event->serial);
    if (it == AE().pending.end()) return errAEEventNotHandled;
    // The descriptor moves from the map to this local, and the entry goes before the handler runs.
    // A handler that runs its own event loop or processes the same record again gets
    // errAEEventNotHandled instead of a second dispatch.
    AppleEvent ae = it->second;
    AE().pending.erase(it);
    // Nobody waits for the answer of a queued event; handlers still get one to write into.
    AppleEvent reply;
    AECreateAppleEvent(kCoreEventClass, kAEAnswer, nullptr, kAutoGenerateReturnID, kAnyTransactionID, &reply);
    OSErr err = Dispatch(&ae, &reply);
    AEDisposeDesc(&reply);
    AEDisposeDesc(&ae);
    return err;
}

// Stores a deep copy and keeps keys unique by replacing an existing value in place. The caller
// still owns desc.
OSErr AEPutParamDesc(AppleEvent* event, AEKeyword key, const AEDesc* desc)
{
    if (!event || !event->dataHandle || !desc) return paramErr;
    AEDesc copy;
    // Copied before the old value is disposed, so desc may even be the parameter being replaced.
    CopyDesc(desc, &copy);
    for (auto& item : event->dataHandle->items) {
        if (item.first == key) {
            AEDisposeDesc(&item.second);
            item.second = copy;
            return noErr;
        }
    }
    event->dataHandle->items.emplace_back(key, copy);
    return noErr;
}

OSErr AEPutParamPtr(AppleEvent* event, AEKeyword key, DescType type, const void* data, size_t size)
{
    AEDesc d;
    OSErr err = AECreateDesc(type, data, size, &d);
    if (err) return err;
    err = AEPutParamDesc(event, key, &d);
    // The event holds its own copy by now, so the temporary is freed whether or not the put
    // succeeded.
    AEDisposeDesc(&d);
    return err;
}

OSErr AEGetParamPtr(const AppleEvent* event, AEKeyword key, DescType desiredType, DescType* actualType, void* data,
                    size_t maximumSize, size_t* actualSize)
{
    const AEDesc* d = FindParam(event, key);
    if (!d) return errAEDescNotFound;
    return ReadValue(*d, desiredType, actualType, data, maximumSize, actualSize);
}

// Only the class and the ID can be read, always as typeType; the desired type is ignored.
OSErr AEGetAttributePtr(const AppleEvent* event, AEKeyword key, DescType, DescType* actualType, void* data,
                        size_t maximumSize, size_t* actualSize)
{
    if (!event || !event->dataHandle) return errAENotAEDesc;
    uint32_t value;
    if (key == 'evcl') {
        value = event->dataHandle->eventClass;
    } else if (key == 'evid') {
        value = event->dataHandle->eventID;
    } else {
        return errAEDescNotFound;
    }
    if (actualType) *actualType = typeType;
    if (actualSize) *actualSize = sizeof value;
    if (data && maximumSize >= sizeof value) std::memcpy(data, &value, sizeof value);
    return noErr;
}

// The result is a deep copy for the caller to dispose. Unlike AEGetParamPtr, this does not convert
// files: apart from the list case, the type must match or be typeWildCard.
OSErr AEGetParamDesc(const AppleEvent* event, AEKeyword key, DescType desiredType, AEDesc* result)
{
    if (!result) return paramErr;
    *result = NullDesc();
    const AEDesc* d = FindParam(event, key);
    if (!d) return errAEDescNotFound;
    if (desiredType == typeAEList && d->descriptorType != typeAEList) {
        // A single item asked for as a list becomes a list of one.
        AECreateList(nullptr, 0, false, result);
        AEDesc copy;
        CopyDesc(d, &copy);
        result->dataHandle->items.emplace_back(0, copy);
        return noErr;
    }
    if (desiredType != typeWildCard && desiredType != d->descriptorType) return errAECoercionFail;
    return CopyDesc(d, result);
}

OSErr AECountItems(const AEDescList* list, long* count)
{
    if (!list || !count) return paramErr;
    if (list->descriptorType != typeAEList && list->descriptorType != typeAERecord) return errAEWrongDataType;
    *count = list->dataHandle ? static_cast<long>(list->dataHandle->items.size()) : 0;
    return noErr;
}

// Works on lists only, not on records. The new descriptor moves into the list, so it is not
// disposed here on success.
OSErr AEPutPtr(AEDescList* list, long index, DescType type, const void* data, size_t size)
{
    if (!list || !list->dataHandle || list->descriptorType != typeAEList) return errAEWrongDataType;
    AEDesc d;
    OSErr err = AECreateDesc(type, data, size, &d);
    if (err) return err;
    auto& items = list->dataHandle->items;
    if (index <= 0 || static_cast<size_t>(index) > items.size()) {
        items.emplace_back(0, d);  // 0 or past the end appends
    } else {
        // Indexes count from 1, so index 2 replaces items[1], whose old record must be freed
        // first.
        AEDisposeDesc(&items[index - 1].second);
        items[index - 1].second = d;
    }
    return noErr;
}

OSErr AEGetNthPtr(const AEDescList* list, long index, DescType desiredType, AEKeyword* keyword, DescType* actualType,
                  void* data, size_t maximumSize, size_t* actualSize)
{
    if (!list || !list->dataHandle) return errAEWrongDataType;
    auto& items = list->dataHandle->items;
    // The test for values below 1 comes first, since a negative index cast to size_t would turn
    // into a huge number.
    if (index < 1 || static_cast<size_t>(index) > items.size()) return errAEBadListItem;
    const auto& item = items[index - 1];
    if (keyword) *keyword = item.first;
    return ReadValue(item.second, desiredType, actualType, data, maximumSize, actualSize);
}

// Also walks the parameters of a record, where keyword receives the key; list items give 0. No
// conversion is done here.
OSErr AEGetNthDesc(const AEDescList* list, long index, DescType desiredType, AEKeyword* keyword, AEDesc* result)
{
    if (!result) return paramErr;
    *result = NullDesc();
    if (!list || !list->dataHandle) return errAEWrongDataType;
    auto& items = list->dataHandle->items;
    if (index < 1 || static_cast<size_t>(index) > items.size()) return errAEBadListItem;
    const auto& item = items[index - 1];
    if (desiredType != typeWildCard && desiredType != item.second.descriptorType) return errAECoercionFail;
    if (keyword) *keyword = item.first;
    return CopyDesc(&item.second, result);
}

OSErr AECoerceDesc(const AEDesc* desc, DescType toType, AEDesc* result)
{
    if (!result) return paramErr;
    *result = NullDesc();
    if (!desc) return paramErr;
    // Tested before the list case, so a list of one asked for as typeAEList stays a list.
    if (desc->descriptorType == toType || toType == typeWildCard) return CopyDesc(desc, result);
    if (desc->descriptorType == typeAEList || desc->descriptorType == typeAERecord) {
        // A list of one item coerces as its item (a chooser's reply holds its folder so).
        if (desc->descriptorType == typeAEList && desc->dataHandle && desc->dataHandle->items.size() == 1)
            return AECoerceDesc(&desc->dataHandle->items[0].second, toType, result);
        return errAECoercionFail;
    }
    size_t size = 0;
    // The first call only measures and the second fills the buffer. A path asked for as typeFSRef
    // thus gives sizeof(FSRef) bytes, whatever the path's length.
    OSErr err = ReadValue(*desc, toType, nullptr, nullptr, 0, &size);
    if (err != noErr) return err;
    std::vector<uint8_t> bytes(size);
    err = ReadValue(*desc, toType, nullptr, bytes.data(), bytes.size(), &size);
    if (err != noErr) return err;
    return AECreateDesc(toType, bytes.data(), std::min(size, bytes.size()), result);
}

size_t AEGetDescDataSize(const AEDesc* desc)
{
    return desc && desc->dataHandle ? desc->dataHandle->bytes.size() : 0;
}

OSErr AEGetDescData(const AEDesc* desc, void* dataPtr, size_t maximumSize)
{
    if (!desc || (!dataPtr && maximumSize)) return paramErr;
    if (!desc->dataHandle) return errAENotAEDesc;
    const auto& bytes = desc->dataHandle->bytes;
    size_t n = std::min(maximumSize, bytes.size());
    if (n) std::memcpy(dataPtr, bytes.data(), n);
    return noErr;
}

// Without paths the event has no direct object at all, rather than an empty list. Index 0 in the
// loop appends, which keeps the order of the paths.
OSErr PostAppleEventToSelf(AEEventClass eventClass, AEEventID eventID, const std::vector<std::string>& paths)
{
    AppleEvent event;
    OSErr err = AECreateAppleEvent(eventClass, eventID, nullptr, kAutoGenerateReturnID, kAnyTransactionID, &event);
    if (err) return err;
    if (!paths.empty()) {
        AEDescList list;
        AECreateList(nullptr, 0, false, &list);
        for (const auto& p : paths) AEPutPtr(&list, 0, typeFileURL, p.data(), p.size());
        AEPutParamDesc(&event, keyDirectObject, &list);
        AEDisposeDesc(&list);
    }
    // The event holds a copy of the list and the queue a copy of the event, so both locals are
    // freed here.
    err = static_cast<OSErr>(AESendMessage(&event, nullptr, kAENoReply, kAEDefaultTimeout));
    AEDisposeDesc(&event);
    return err;
}

// A serial that is not pending, such as one already processed, is ignored.
void DiscardQueuedAppleEvent(uint32_t serial)
{
    auto it = AE().pending.find(serial);
    if (it == AE().pending.end()) return;
    AEDisposeDesc(&it->second);
    AE().pending.erase(it);
}

// The serial counter runs on, so a record left from before the reset can't match an event queued
// after it.
void ResetAppleEventsForTesting()
{
    AE().handlers.clear();
    for (auto& p : AE().pending) AEDisposeDesc(&p.second);
    AE().pending.clear();
}
