// Event handler chains on targets, and events with typed parameters.
#include "platform/events/EventHandlers.h"

#include "platform/windows/Windows.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

// One installed handler. It is shared by its target's list, the table of installed handlers and
// the chain of any send in progress, so it can outlive its removal; the removed flag tells such a
// chain to skip it.
struct OpaqueEventHandlerRef {
    // Not owned. It stays usable while the handler is in the installed table, because a target's
    // handlers are dropped from there before the target is freed.
    EventTargetRef target = nullptr;
    EventHandlerUPP proc = nullptr;
    void* userData = nullptr;
    // A handler with an empty list matches no event.
    std::vector<EventTypeSpec> types;
    bool removed = false;
};

// The parent links form the route an event climbs: from a control to its window to the
// application, whose null parent ends the walk.
struct OpaqueEventTargetRef {
    std::vector<std::shared_ptr<OpaqueEventHandlerRef>> handlers;  // oldest first
    EventTargetRef parent = nullptr;
    WindowRef window = nullptr;  // for window targets: the standard handler's window
};

struct OpaqueEventRef {
    // Starts at 1 for the creator, who gives it up with ReleaseEvent.
    int refCount = 1;
    uint32_t eventClass = 0;
    uint32_t kind = 0;
    EventTime when = 0;
    struct Param {
        EventParamType type;
        std::vector<uint8_t> bytes;
    };
    std::map<EventParamName, Param> params;
};

// The progress of one send. It lives on the stack of SendEventToEventTarget, so a handler may pass
// it to CallNextEventHandler during its call but must not keep it.
struct OpaqueEventHandlerCallRef {
    std::vector<std::shared_ptr<OpaqueEventHandlerRef>> chain;
    size_t next = 0;
    WindowRef standardWindow = nullptr;
};

namespace {

// Targets for windows, controls and menus are made on first request and owned by these maps. The
// installed map is keyed by the raw handle that callers hold, so a handle can be checked without
// being dereferenced.
struct TargetState {
    OpaqueEventTargetRef application;
    std::map<WindowRef, std::unique_ptr<OpaqueEventTargetRef>> windows;
    std::map<ControlRef, std::unique_ptr<OpaqueEventTargetRef>> controls;
    std::map<MenuRef, std::unique_ptr<OpaqueEventTargetRef>> menus;
    std::map<OpaqueEventHandlerRef*, std::shared_ptr<OpaqueEventHandlerRef>> installed;
    StandardWindowHandler standard = nullptr;
};

TargetState& Targets()
{
    static TargetState* state = new TargetState;  // handlers may still be installed at exit
    return *state;
}

bool Wants(const OpaqueEventHandlerRef& h, uint32_t eventClass, uint32_t kind)
{
    if (h.removed) return false;
    for (const auto& t : h.types) {
        if (t.eventClass == eventClass && t.eventKind == kind) return true;
    }
    return false;
}

// Marks each handler before letting go of it, because a send in progress may still hold it in its
// chain. Handles kept by callers are unknown afterwards, and RemoveEventHandler answers them with
// paramErr.
void DropHandlersOf(OpaqueEventTargetRef* target)
{
    if (!target) return;
    for (auto& h : target->handlers) {
        h->removed = true;
        Targets().installed.erase(h.get());
    }
    target->handlers.clear();
}

// Runs the rest of the chain from callRef->next; the standard handler ends it.
OSStatus RunChain(OpaqueEventHandlerCallRef* callRef, EventRef event)
{
    while (callRef->next < callRef->chain.size()) {
        // The copied pointer keeps the record alive even if the handler removes itself. The index
        // moves on before the call, so CallNextEventHandler continues with the one after. With A
        // then B, if A calls on to B and both return eventNotHandledErr, the outer loop finds the
        // chain used up and does not run B twice.
        auto handler = callRef->chain[callRef->next++];
        // An earlier handler in the same send may have removed this one.
        if (handler->removed) continue;
        OSStatus result = handler->proc(callRef, event, handler->userData);
        // Any other result ends the chain, errors as well as noErr.
        if (result != eventNotHandledErr) return result;
    }
    WindowRef window = callRef->standardWindow;
    callRef->standardWindow = nullptr;  // the standard handler runs at most once
    if (window && Targets().standard) return Targets().standard(window, event);
    return eventNotHandledErr;
}

// The types that GetEventParameter converts into one another.
bool IntegerType(EventParamType type)
{
    return type == typeUInt32 || type == typeSInt32 || type == typeSInt16 || type == typeUInt16;
}

}  // namespace

EventTargetRef GetApplicationEventTarget()
{
    return &Targets().application;
}

EventTargetRef GetWindowEventTarget(WindowRef window)
{
    // Checked before the map lookup, which would otherwise create an entry for an invalid window.
    if (!IsValidWindowPtr(window)) return nullptr;
    // The target sits behind a unique_ptr, so its address holds while the map grows, until
    // DisposeWindowEventTarget.
    auto& slot = Targets().windows[window];
    if (!slot) {
        slot = std::make_unique<OpaqueEventTargetRef>();
        slot->parent = GetApplicationEventTarget();
        slot->window = window;
    }
    return slot.get();
}

EventTargetRef GetControlEventTarget(ControlRef control)
{
    if (!control) return nullptr;
    auto& slot = Targets().controls[control];
    if (!slot) {
        slot = std::make_unique<OpaqueEventTargetRef>();
        // A new control reports straight to the application until SetControlEventTargetParent puts
        // a window in between.
        slot->parent = GetApplicationEventTarget();
    }
    return slot.get();
}

EventTargetRef GetMenuEventTarget(MenuRef menu)
{
    if (!menu) return nullptr;
    auto& slot = Targets().menus[menu];
    if (!slot) {
        slot = std::make_unique<OpaqueEventTargetRef>();
        slot->parent = GetApplicationEventTarget();
    }
    return slot.get();
}

void SetControlEventTargetParent(ControlRef control, WindowRef window)
{
    EventTargetRef target = GetControlEventTarget(control);
    if (!target) return;
    EventTargetRef parent = GetWindowEventTarget(window);
    // An invalid window falls back to the application, so the route upwards is not cut.
    target->parent = parent ? parent : GetApplicationEventTarget();
}

void DisposeControlEventTarget(ControlRef control)
{
    auto it = Targets().controls.find(control);
    if (it == Targets().controls.end()) return;
    DropHandlersOf(it->second.get());
    Targets().controls.erase(it);
}

void DisposeMenuEventTarget(MenuRef menu)
{
    auto it = Targets().menus.find(menu);
    if (it == Targets().menus.end()) return;
    DropHandlersOf(it->second.get());
    Targets().menus.erase(it);
}

void DisposeWindowEventTarget(WindowRef window)
{
    auto it = Targets().windows.find(window);
    if (it == Targets().windows.end()) return;
    EventTargetRef dying = it->second.get();
    DropHandlersOf(dying);
    // Control targets can outlive the window's target. They are moved to the application before
    // the erase below, which would leave their parent pointers dangling.
    for (auto& c : Targets().controls) {
        if (c.second->parent == dying) c.second->parent = GetApplicationEventTarget();
    }
    Targets().windows.erase(it);
}

// The UPP is the plain function pointer with nothing allocated, which is why
// DisposeEventHandlerUPP has nothing to free.
EventHandlerUPP NewEventHandlerUPP(EventHandlerProcPtr proc)
{
    return proc;
}

void DisposeEventHandlerUPP(EventHandlerUPP)
{
}

OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler, uint32_t numTypes,
                             const EventTypeSpec* list, void* userData, EventHandlerRef* outRef)
{
    // Cleared first, so a caller whose install fails holds null and not a stale handle.
    if (outRef) *outRef = nullptr;
    if (!target || !handler || (numTypes && !list)) return paramErr;
    auto h = std::make_shared<OpaqueEventHandlerRef>();
    h->target = target;
    h->proc = handler;
    h->userData = userData;
    // The list is copied, so the caller's array may be temporary.
    h->types.assign(list, list + numTypes);
    // Appended last, and sending walks the list backwards, so the newest handler is asked first.
    target->handlers.push_back(h);
    Targets().installed[h.get()] = h;
    if (outRef) *outRef = h.get();
    return noErr;
}

OSStatus InstallApplicationEventHandler(EventHandlerUPP handler, uint32_t numTypes, const EventTypeSpec* list,
                                        void* userData, EventHandlerRef* outRef)
{
    return InstallEventHandler(GetApplicationEventTarget(), handler, numTypes, list, userData, outRef);
}

OSStatus InstallWindowEventHandler(WindowRef window, EventHandlerUPP handler, uint32_t numTypes,
                                   const EventTypeSpec* list, void* userData, EventHandlerRef* outRef)
{
    EventTargetRef target = GetWindowEventTarget(window);
    if (!target) {
        if (outRef) *outRef = nullptr;
        return paramErr;
    }
    return InstallEventHandler(target, handler, numTypes, list, userData, outRef);
}

OSStatus InstallControlEventHandler(ControlRef control, EventHandlerUPP handler, uint32_t numTypes,
                                    const EventTypeSpec* list, void* userData, EventHandlerRef* outRef)
{
    // A null control gives a null target, which InstallEventHandler turns into paramErr.
    return InstallEventHandler(GetControlEventTarget(control), handler, numTypes, list, userData, outRef);
}

OSStatus InstallMenuEventHandler(MenuRef menu, EventHandlerUPP handler, uint32_t numTypes, const EventTypeSpec* list,
                                 void* userData, EventHandlerRef* outRef)
{
    return InstallEventHandler(GetMenuEventTarget(menu), handler, numTypes, list, userData, outRef);
}

OSStatus RemoveEventHandler(EventHandlerRef handler)
{
    // The handle is looked up and not dereferenced, so one already removed gives paramErr.
    auto it = Targets().installed.find(handler);
    if (it == Targets().installed.end()) return paramErr;
    // Holds the record while both its list entry and its table entry are erased.
    std::shared_ptr<OpaqueEventHandlerRef> h = it->second;
    h->removed = true;
    auto& list = h->target->handlers;
    list.erase(std::remove(list.begin(), list.end(), h), list.end());
    Targets().installed.erase(it);
    return noErr;
}

// Called from inside a handler to let the rest of the chain run first; the handler can then act on
// the result. If nothing is left, it returns eventNotHandledErr.
OSStatus CallNextEventHandler(EventHandlerCallRef callRef, EventRef event)
{
    if (!callRef || !event) return paramErr;
    return RunChain(callRef, event);
}

// Collects the whole chain before calling anyone. With c1 then c2 installed on a control and w1 on
// its window, the order is c2, c1, w1, then the application's. A handler installed during the send
// does not take part in it, while one removed is skipped.
OSStatus SendEventToEventTarget(EventRef event, EventTargetRef target)
{
    if (!event || !target) return paramErr;
    OpaqueEventHandlerCallRef call;
    for (EventTargetRef t = target; t; t = t->parent) {
        for (auto it = t->handlers.rbegin(); it != t->handlers.rend(); ++it) {
            if (Wants(**it, event->eventClass, event->kind)) call.chain.push_back(*it);
        }
        // The nearest window on the route that has the standard handler supplies it, and it runs
        // after all installed handlers, the application's included.
        if (t->window && !call.standardWindow && WindowHasStandardHandler(t->window)) call.standardWindow = t->window;
    }
    // Keeps the event alive through the chain even if a handler releases it.
    RetainEvent(event);
    OSStatus result = RunChain(&call, event);
    ReleaseEvent(event);
    return result;
}

// Looks along the same route as a send but counts installed handlers only, not the standard window
// handler.
bool EventTargetHasHandlerFor(EventTargetRef target, uint32_t eventClass, uint32_t kind)
{
    for (EventTargetRef t = target; t; t = t->parent)
        for (const auto& h : t->handlers)
            if (Wants(*h, eventClass, kind)) return true;
    return false;
}

bool EventTargetItselfHasHandlerFor(EventTargetRef target, uint32_t eventClass, uint32_t kind)
{
    if (!target) return false;
    for (const auto& h : target->handlers)
        if (Wants(*h, eventClass, kind)) return true;
    return false;
}

// The allocator and the attributes are ignored. The caller owns the new event and must release it.
OSStatus CreateEvent(void*, uint32_t eventClass, uint32_t kind, EventTime when, EventAttributes, EventRef* outEvent)
{
    if (!outEvent) return paramErr;
    auto* e = new OpaqueEventRef;
    e->eventClass = eventClass;
    e->kind = kind;
    // A time of zero or less stands for now.
    e->when = when > 0 ? when : GetCurrentEventTime();
    *outEvent = e;
    return noErr;
}

EventRef RetainEvent(EventRef event)
{
    if (event) ++event->refCount;
    return event;
}

void ReleaseEvent(EventRef event)
{
    if (event && --event->refCount == 0) delete event;
}

uint32_t GetEventClass(EventRef event)
{
    return event ? event->eventClass : 0;
}

uint32_t GetEventKind(EventRef event)
{
    return event ? event->kind : 0;
}

EventTime GetEventTime(EventRef event)
{
    return event ? event->when : 0;
}

// Reads a parameter as its stored type, as a wild card or, among the integer types, as another
// integer. With a null outData it only reports type and size, so a caller can ask for the size
// first.
OSStatus GetEventParameter(EventRef event, EventParamName name, EventParamType desiredType,
                           EventParamType* outActualType, size_t bufferSize, size_t* outActualSize, void* outData)
{
    if (!event) return paramErr;
    auto it = event->params.find(name);
    if (it == event->params.end()) return eventParameterNotFoundErr;
    const auto& p = it->second;
    bool sameKind = desiredType == typeWildCard || desiredType == p.type ||
                    (IntegerType(desiredType) && IntegerType(p.type));
    if (!sameKind) return eventParameterNotFoundErr;
    if (outActualType) *outActualType = p.type;
    // Set before the buffer is checked, so a caller told that the buffer is too small also learns
    // the size needed.
    if (outActualSize) *outActualSize = p.bytes.size();
    if (outData && IntegerType(p.type) && desiredType != p.type && desiredType != typeWildCard) {
        // Integers of the callers' widths read as one another when the value fits.
        int64_t value = 0;
        // The stored bytes are widened by the sign of their own type: 0xFFFF is 65535 as
        // typeUInt16 but -1 as typeSInt16.
        if (p.bytes.size() == 2) {
            int16_t v;
            std::memcpy(&v, p.bytes.data(), 2);
            value = p.type == typeUInt16 ? static_cast<int64_t>(static_cast<uint16_t>(v)) : v;
        } else if (p.bytes.size() == 4) {
            int32_t v;
            std::memcpy(&v, p.bytes.data(), 4);
            value = p.type == typeUInt32 ? static_cast<int64_t>(static_cast<uint32_t>(v)) : v;
        }
        size_t width = (desiredType == typeSInt16 || desiredType == typeUInt16) ? 2 : 4;
        if (bufferSize < width) return errEventParameterTooSmall;
        if (width == 2) {
            // Accepts whatever fits 16 bits, signed or unsigned, and passes on the bit pattern:
            // 40000 read as typeSInt16 arrives as -25536, while 70000 is refused.
            if (value < INT16_MIN || value > UINT16_MAX) return errEventParameterTooSmall;
            int16_t v16 = static_cast<int16_t>(value);
            std::memcpy(outData, &v16, 2);
        } else {
            if (value < INT32_MIN || value > static_cast<int64_t>(UINT32_MAX)) return errEventParameterTooSmall;
            int32_t v32 = static_cast<int32_t>(value);
            std::memcpy(outData, &v32, 4);
        }
        // Replaces the stored size with the number of bytes written; outActualType still names the
        // stored type.
        if (outActualSize) *outActualSize = width;
        return noErr;
    }
    if (outData) {
        if (bufferSize < p.bytes.size()) return errEventParameterTooSmall;
        if (!p.bytes.empty()) std::memcpy(outData, p.bytes.data(), p.bytes.size());
    }
    return noErr;
}

OSStatus SetEventParameter(EventRef event, EventParamName name, EventParamType type, size_t size, const void* data)
{
    if (!event || (size && !data)) return paramErr;
    // Setting a name again replaces both its type and its bytes. The data is copied, so the
    // caller's buffer need not outlive the call.
    auto& p = event->params[name];
    p.type = type;
    p.bytes.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    return noErr;
}

OSStatus ProcessHICommand(const HICommand* command)
{
    if (!command) return paramErr;
    EventRef event = nullptr;
    // A time of 0 makes CreateEvent stamp the current time.
    CreateEvent(nullptr, kEventClassCommand, kEventCommandProcess, 0, kEventAttributeUserEvent, &event);
    SetEventParameter(event, kEventParamDirectObject, typeHICommand, sizeof *command, command);
    WindowRef focus = GetUserFocusWindow();
    // The focused window comes first and its route leads on to the application. Without a focus,
    // or with one that has no target, the application gets the command directly.
    EventTargetRef target = focus ? GetWindowEventTarget(focus) : nullptr;
    OSStatus result = SendEventToEventTarget(event, target ? target : GetApplicationEventTarget());
    ReleaseEvent(event);
    return result;
}

// One handler serves all windows and replaces the previous one. With null, an event that no
// installed handler takes ends as eventNotHandledErr.
void SetStandardWindowHandler(StandardWindowHandler handler)
{
    Targets().standard = handler;
}
