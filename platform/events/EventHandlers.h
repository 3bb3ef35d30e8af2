#pragma once
// Event handlers on targets (application, windows, controls, menus). A target's handlers
// run newest first; a handler that answers eventNotHandledErr, or calls
// CallNextEventHandler, passes the event on to the older handlers, then to the parent
// target (control → window → application), then to the standard handler of a window that
// has the standard-handler attribute.
#include "platform/core/MacTypes.h"
#include "platform/events/Timers.h"
#include "platform/windows/WindowTypes.h"

#include <cstdint>

struct OpaqueEventRef;
typedef OpaqueEventRef* EventRef;
struct OpaqueEventTargetRef;
typedef OpaqueEventTargetRef* EventTargetRef;
struct OpaqueEventHandlerRef;
typedef OpaqueEventHandlerRef* EventHandlerRef;
struct OpaqueEventHandlerCallRef;
typedef OpaqueEventHandlerCallRef* EventHandlerCallRef;
struct OpaqueControlRef;
typedef OpaqueControlRef* ControlRef;
typedef ControlRef ControlHandle;
struct OpaqueMenuRef;
typedef OpaqueMenuRef* MenuRef;
typedef uint16_t MenuItemIndex;
typedef uint32_t MenuCommand;

typedef OSStatus (*EventHandlerProcPtr)(EventHandlerCallRef callRef, EventRef event, void* userData);
typedef EventHandlerProcPtr EventHandlerUPP;

struct EventTypeSpec {
    uint32_t eventClass;
    uint32_t eventKind;
};

typedef uint32_t EventParamName;
typedef uint32_t EventParamType;
typedef uint32_t EventAttributes;

enum : int32_t {
    eventAlreadyPostedErr = -9860,
    eventClassInvalidErr = -9862,
    eventClassIncorrectErr = -9864,
    eventHandlerAlreadyInstalledErr = -9866,
    eventInternalErr = -9868,
    eventKindIncorrectErr = -9869,
    eventParameterNotFoundErr = -9870,
    eventLoopTimedOutErr = -9875,
    errEventParameterTooSmall = -9876,  // the caller's buffer is smaller than the value
};

// Classes.
enum : uint32_t {
    kEventClassMouse = 'mous',
    kEventClassKeyboard = 'keyb',
    kEventClassTextInput = 'text',
    kEventClassApplication = 'appl',
    kEventClassAppleEvent = 'eppc',
    kEventClassMenu = 'menu',
    kEventClassWindow = 'wind',
    kEventClassControl = 'cntl',
    kEventClassCommand = 'cmds',
};

// Kinds the callers use.
enum : uint32_t {
    kEventWindowUpdate = 1,
    kEventWindowDrawContent = 2,
    kEventWindowActivated = 5,
    kEventWindowDeactivated = 6,
    kEventWindowShown = 24,
    kEventWindowBoundsChanged = 27,
    kEventWindowToolbarButtonClicked = 41,
    kEventWindowCollapse = 66,
    kEventWindowExpanded = 70,
    kEventWindowClose = 72,
    kEventWindowGetMinimumSize = 81,
    kEventWindowDrawerClosed = 223,

    kEventControlHit = 1,
    kEventControlDragEnter = 18,
    kEventControlDragWithin = 19,
    kEventControlDragLeave = 20,
    kEventControlDragReceive = 21,
    kEventControlTrack = 51,

    kEventMouseDown = 1,
    kEventMouseUp = 2,
    kEventMouseMoved = 5,
    kEventMouseDragged = 6,
    kEventMouseWheelMoved = 10,

    kEventTextInputUpdateActiveInputArea = 1,
    kEventTextInputUnicodeForKeyEvent = 2,

    kEventRawKeyDown = 1,
    kEventRawKeyRepeat = 2,
    kEventRawKeyUp = 3,
    kEventRawKeyModifiersChanged = 4,

    kEventMenuEnableItems = 8,
    kEventMenuPopulate = 9,
    kEventMenuOpening = 4,

    kEventCommandProcess = 1,
    kEventCommandUpdateStatus = 2,
};

// Parameter names and types.
enum : uint32_t {
    kEventParamDirectObject = '----',
    kEventParamWindowRef = 'wind',
    kEventParamControlRef = 'ctrl',
    kEventParamMenuRef = 'menu',
    kEventParamKeyCode = 'kcod',
    kEventParamKeyMacCharCodes = 'kchr',
    kEventParamKeyModifiers = 'kmod',
    kEventParamKeyUnicodes = 'kuni',
    kEventParamTextInputSendText = 'tstx',
    kEventParamTextInputSendKeyboardEvent = 'tske',
    kEventParamMouseLocation = 'mloc',
    kEventParamWindowMouseLocation = 'wmou',
    kEventParamMouseButton = 'mbtn',
    kEventParamClickCount = 'ccnt',
    kEventParamMouseWheelAxis = 'mwax',
    kEventParamMouseWheelDelta = 'mwdl',
    kEventParamAttributes = 'attr',
    kEventParamOriginalBounds = 'orct',
    kEventParamPreviousBounds = 'prct',
    kEventParamCurrentBounds = 'crct',
    kEventParamDimensions = 'dims',
    kEventParamDragRef = 'drag',

    typeWildCard = '****',
    typeWindowRef = 'wind',
    typeControlRef = 'ctrl',
    typeMenuRef = 'menu',
    typeHICommand = 'hcmd',
    typeEventRef = 'evrf',
    typeUInt32 = 'magn',
    typeSInt32 = 'long',
    typeSInt16 = 'shor',
    typeUInt16 = 'ushr',
    typeChar = 'TEXT',
    typeUnicodeText = 'utxt',
    typeQDPoint = 'QDpt',
    typeQDRectangle = 'qdrt',
    typeHIPoint = 'hipt',
    typeMouseButton = 'mbtn',
    typeMouseWheelAxis = 'mwax',
    typeBoolean = 'bool',
    typeDragRef = 'drag',
};

enum : uint32_t {
    kWindowBoundsChangeUserDrag = 1u << 0,
    kWindowBoundsChangeUserResize = 1u << 1,
    kWindowBoundsChangeSizeChanged = 1u << 2,
    kWindowBoundsChangeOriginChanged = 1u << 3,
};
enum : uint16_t { kEventMouseWheelAxisX = 0, kEventMouseWheelAxisY = 1 };
enum : uint16_t { kEventMouseButtonPrimary = 1, kEventMouseButtonSecondary = 2, kEventMouseButtonTertiary = 3 };

// Commands.
enum : uint32_t {
    kHICommandOK = 'ok  ',
    kHICommandCancel = 'not!',
    kHICommandQuit = 'quit',
    kHICommandAbout = 'abou',
    kHICommandPreferences = 'pref',
    kHICommandAppHelp = 'ahlp',
};
enum : uint32_t { kHICommandFromMenu = 1u << 0, kHICommandFromControl = 1u << 1, kHICommandFromWindow = 1u << 2 };

struct HICommand {
    uint32_t attributes;
    uint32_t commandID;
    struct {
        MenuRef menuRef;
        MenuItemIndex menuItemIndex;
    } menu;
};

enum : uint32_t { kEventAttributeNone = 0, kEventAttributeUserEvent = 1 };

// Targets.
EventTargetRef GetApplicationEventTarget();
EventTargetRef GetWindowEventTarget(WindowRef window);
EventTargetRef GetControlEventTarget(ControlRef control);
EventTargetRef GetMenuEventTarget(MenuRef menu);
// The widgets layer tells a control's target which window it belongs to, so events that
// its handlers pass on reach the window's handlers.
void SetControlEventTargetParent(ControlRef control, WindowRef window);
// Drops the target of a control or menu that goes away (its handlers go with it).
void DisposeControlEventTarget(ControlRef control);
void DisposeMenuEventTarget(MenuRef menu);

EventHandlerUPP NewEventHandlerUPP(EventHandlerProcPtr proc);
void DisposeEventHandlerUPP(EventHandlerUPP upp);

OSStatus InstallEventHandler(EventTargetRef target, EventHandlerUPP handler, uint32_t numTypes,
                             const EventTypeSpec* list, void* userData, EventHandlerRef* outRef);
OSStatus InstallApplicationEventHandler(EventHandlerUPP handler, uint32_t numTypes, const EventTypeSpec* list,
                                        void* userData, EventHandlerRef* outRef);
OSStatus InstallWindowEventHandler(WindowRef window, EventHandlerUPP handler, uint32_t numTypes,
                                   const EventTypeSpec* list, void* userData, EventHandlerRef* outRef);
OSStatus InstallControlEventHandler(ControlRef control, EventHandlerUPP handler, uint32_t numTypes,
                                    const EventTypeSpec* list, void* userData, EventHandlerRef* outRef);
OSStatus InstallMenuEventHandler(MenuRef menu, EventHandlerUPP handler, uint32_t numTypes,
                                 const EventTypeSpec* list, void* userData, EventHandlerRef* outRef);
OSStatus RemoveEventHandler(EventHandlerRef handler);

OSStatus CallNextEventHandler(EventHandlerCallRef callRef, EventRef event);
OSStatus SendEventToEventTarget(EventRef event, EventTargetRef target);

OSStatus CreateEvent(void* allocator, uint32_t eventClass, uint32_t kind, EventTime when, EventAttributes flags,
                     EventRef* outEvent);
EventRef RetainEvent(EventRef event);
void ReleaseEvent(EventRef event);
uint32_t GetEventClass(EventRef event);
uint32_t GetEventKind(EventRef event);
EventTime GetEventTime(EventRef event);

// Parameters are copied in and out; reading into a buffer smaller than the value fails
// and writes nothing. Integer types of the same size read as one another.
OSStatus GetEventParameter(EventRef event, EventParamName name, EventParamType desiredType,
                           EventParamType* outActualType, size_t bufferSize, size_t* outActualSize, void* outData);
OSStatus SetEventParameter(EventRef event, EventParamName name, EventParamType type, size_t size, const void* data);

// Sends a 'cmds' 1 event for the command to the user-focus window, else the application.
OSStatus ProcessHICommand(const HICommand* command);

// Whether a handler installed on the target or the targets above it takes the event kind
// (the standard handler of a window is not counted).
bool EventTargetHasHandlerFor(EventTargetRef target, uint32_t eventClass, uint32_t kind);
// The same, counting only the handlers installed on the target itself.
bool EventTargetItselfHasHandlerFor(EventTargetRef target, uint32_t eventClass, uint32_t kind);

// A window's standard handler: what happens to an event nobody handled on a window with
// the standard-handler attribute (the windows module installs it).
typedef OSStatus (*StandardWindowHandler)(WindowRef window, EventRef event);
void SetStandardWindowHandler(StandardWindowHandler handler);

// Called by the windows module when a window goes away: its target and handlers go too.
void DisposeWindowEventTarget(WindowRef window);
