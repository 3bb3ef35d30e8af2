#pragma once
// Controls. A ControlRef is a model of a control (kind, 32-bit value, minimum, maximum,
// view size, title, reference constant, command and control IDs, font style, visible,
// active and highlight state, embedding parent, bounds in window coordinates) and, when
// a display exists, the GTK widget that shows it in its window's control layer. Headless
// the model alone answers every call: values, texts, selections and states are set and
// read exactly as with a display.
//
// Texts: titles and the classic edit field's 'text' data are UTF-8 (the system's
// encoding); Pascal or byte texts that are not valid UTF-8 are read as Mac Roman. The
// Unicode edit field's selection counts UTF-16 units. Every copy into a caller's buffer
// is bounded by the size the caller gives and cut at a character boundary.
//
// Events: a click, toggle or value change sends 'cntl' 1 (kEventControlHit) to the
// control's target (then its window and the application), and 'cmds' 1 when the control
// has a command ID; live tracking of scroll bars and sliders sends 'cntl' 51 and calls the
// action procedure; drag tracking sends 'cntl' 18 to 21.
//
// The controls' types, records and constants are declared in ControlTypes.h and the list
// controls (data browser, list boxes) in ControlLists.h; this header includes both.
#include "platform/controls/ControlTypes.h"
#include "platform/controls/ControlLists.h"
#include "platform/appearance/Appearance.h"
#include "platform/core/CFString.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/draw/Fonts.h"
#include "platform/draw/QuickDraw.h"
#include "platform/draw/Quartz.h"
#include "platform/events/EventHandlers.h"
#include "platform/events/Events.h"
#include "platform/files/Files.h"
#include "platform/icons/Icons.h"
#include "platform/menus/Menus.h"
#include "platform/windows/WindowTypes.h"

#include <cstdint>
#include <string>

// --- Creation ---------------------------------------------------------------------------
// Each puts the control in the window's root control (made when missing), at the bounds
// (window coordinates), visible and active; *outControl is null on failure.
OSStatus CreatePushButtonControl(WindowRef window, const Rect* bounds, CFStringRef title, ControlRef* outControl);
OSStatus CreateCheckBoxControl(WindowRef window, const Rect* bounds, CFStringRef title, SInt32 initialValue,
                               Boolean autoToggle, ControlRef* outControl);
OSStatus CreateRadioButtonControl(WindowRef window, const Rect* bounds, CFStringRef title, SInt32 initialValue,
                                  Boolean autoToggle, ControlRef* outControl);
// Radio buttons embedded in a radio group switch one another; the group's value is the
// one-based index of the button switched on (0 when none).
OSStatus CreateRadioGroupControl(WindowRef window, const Rect* bounds, ControlRef* outControl);
// A bevel button owns a picture it shows (content kControlContentPictHandle): the picture
// is freed when other content replaces it and when the button is disposed, so a swatch
// lives exactly as long as it is shown, whichever path changes or drops it.
OSStatus CreateBevelButtonControl(WindowRef window, const Rect* bounds, CFStringRef title,
                                  ControlBevelThickness thickness, ControlBevelButtonBehavior behavior,
                                  ControlButtonContentInfoPtr info, SInt16 menuID,
                                  ControlBevelButtonMenuBehavior menuBehavior,
                                  ControlBevelButtonMenuPlacement menuPlacement, ControlRef* outControl);
// The menu (menuID, or one set later) gives the items; the value is the chosen item.
OSStatus CreatePopupButtonControl(WindowRef window, const Rect* bounds, CFStringRef title, SInt16 menuID,
                                  Boolean variableWidth, SInt16 titleWidth, SInt16 titleJustification,
                                  Style titleStyle, ControlRef* outControl);
OSStatus CreateStaticTextControl(WindowRef window, const Rect* bounds, CFStringRef text,
                                 const ControlFontStyleRec* style, ControlRef* outControl);
OSStatus CreateEditTextControl(WindowRef window, const Rect* bounds, CFStringRef text, Boolean isPassword,
                               Boolean useInlineInput, const ControlFontStyleRec* style, ControlRef* outControl);
OSStatus CreateEditUnicodeTextControl(WindowRef window, const Rect* bounds, CFStringRef text, Boolean isPassword,
                                      const ControlFontStyleRec* style, ControlRef* outControl);
// A multi-line text view; it joins a window when embedded (HIViewAddSubview) in a scroll
// view or another control.
OSStatus HITextViewCreate(const HIRect* boundsRect, OptionBits options, TXNFrameOptions frameOptions,
                          HIViewRef* outTextView);
OSStatus HIScrollViewCreate(OptionBits options, HIViewRef* outView);
OSStatus CreateDataBrowserControl(WindowRef window, const Rect* bounds, OSType style, ControlRef* outControl);
OSStatus CreateScrollBarControl(WindowRef window, const Rect* bounds, SInt32 value, SInt32 minimum, SInt32 maximum,
                                SInt32 viewSize, Boolean liveTracking, ControlActionUPP liveTrackingProc,
                                ControlRef* outControl);
OSStatus CreateSliderControl(WindowRef window, const Rect* bounds, SInt32 value, SInt32 minimum, SInt32 maximum,
                             ControlSliderOrientation orientation, UInt16 numTickMarks, Boolean liveTracking,
                             ControlActionUPP liveTrackingProc, ControlRef* outControl);
OSStatus CreateProgressBarControl(WindowRef window, const Rect* bounds, SInt32 value, SInt32 minimum,
                                  SInt32 maximum, Boolean indeterminate, ControlRef* outControl);
OSStatus CreateUserPaneControl(WindowRef window, const Rect* bounds, UInt32 features, ControlRef* outControl);
// Gives a user pane made without them (a dialog's user item) further features, as a pane
// that takes focus, clicks and idle time needs; paramErr for any other control.
OSStatus AddUserPaneFeatures(ControlRef control, UInt32 features);
OSStatus CreatePlacardControl(WindowRef window, const Rect* bounds, ControlRef* outControl);
OSStatus CreateSeparatorControl(WindowRef window, const Rect* bounds, ControlRef* outControl);
OSStatus CreateGroupBoxControl(WindowRef window, const Rect* bounds, CFStringRef title, Boolean primary,
                               ControlRef* outControl);
// Tab buttons without pages: the value is the one-based chosen tab.
OSStatus CreateTabsControl(WindowRef window, const Rect* bounds, ControlTabSize size, ControlTabDirection direction,
                           UInt16 numTabs, const ControlTabEntry* tabArray, ControlRef* outControl);
OSStatus CreateLittleArrowsControl(WindowRef window, const Rect* bounds, SInt32 value, SInt32 minimum,
                                   SInt32 maximum, SInt32 increment, ControlRef* outControl);
OSStatus CreateIconControl(WindowRef window, const Rect* bounds, const ControlButtonContentInfo* content,
                           Boolean dontTrack, ControlRef* outControl);
OSStatus CreatePictureControl(WindowRef window, const Rect* bounds, const ControlButtonContentInfo* content,
                              Boolean dontTrack, ControlRef* outControl);
OSStatus CreateClockControl(WindowRef window, const Rect* bounds, ClockType clockType, ClockFlags flags,
                            ControlRef* outControl);
// Whether the whole text typed into a clock's field is a date or time (then the clock's value);
// false when it is none and the clock kept the value it had. True for a clock with no field
// and for any other control.
Boolean IsClockControlTextADateOrTime(ControlRef control);
// How a time clock reads the text typed into its field: true, with the hour (0-23), minute
// and second, when the text is a time. The application gives its own reading of time texts,
// so that a clock takes what a time column takes (12:30 PM as well as 12:30); without one a
// clock reads hours, minutes and optional seconds in 24-hour form only.
typedef bool (*ClockTimeTextReader)(const char* text, int* hour, int* minute, int* second);
void SetClockTimeTextReader(ClockTimeTextReader reader);
struct ListDefSpec {
    uint32_t defType;  // kListDefStandardTextType
    void* userProc;
};
enum : uint32_t { kListDefUserProcType = 0, kListDefClassicType = 1, kListDefStandardTextType = 2,
                  kListDefStandardIconType = 3 };
OSStatus CreateListBoxControl(WindowRef window, const Rect* bounds, Boolean autoSize, SInt16 numRows,
                              SInt16 numColumns, Boolean horizScroll, Boolean vertScroll, SInt16 cellHeight,
                              SInt16 cellWidth, Boolean hasGrowSpace, const ListDefSpec* listDef,
                              ControlRef* outControl);
// A drawn colour well: a framed swatch of the colour ('colr' data); a click sends 'cntl' 1.
OSStatus CreateColorWellControl(WindowRef window, const Rect* bounds, const RGBColor* color,
                                ControlRef* outControl);
OSStatus CreateRootControl(WindowRef window, ControlRef* outControl);
// A window header: a drawn band that other controls are embedded in (a list header draws
// the same band).
OSStatus CreateWindowHeaderControl(WindowRef window, const Rect* bounds, Boolean isListHeader,
                                   ControlRef* outControl);
// The classic maker by procedure number; only the scroll bars (16 and the live 386) are
// made, anything else answers null. The title, value and range are the control's.
enum : SInt16 { scrollBarProc = 16, kControlScrollBarLiveProc = 386 };
ControlRef NewControl(WindowRef window, const Rect* bounds, ConstStr255Param title, Boolean visible, SInt16 value,
                      SInt16 minimum, SInt16 maximum, SInt16 procID, SRefCon reference);
// A control of the window made from the bundle's control description of that number
// (through the Create calls above); null when there is none or it cannot be made.
ControlRef GetNewControl(SInt16 resourceID, WindowRef window);
OSStatus GetRootControl(WindowRef window, ControlRef* outControl);
HIViewRef HIViewGetRoot(WindowRef window);

// --- Disposal and identity -------------------------------------------------------------
// Disposes of the control and everything embedded in it. A disposed ControlRef stays a
// tombstone that every call answers with an error or a neutral value, for good (its
// address is never another control's, platform/core/RecordArena.h).
void DisposeControl(ControlRef control);
// Disposes of every control of the window (the window module calls it when a window goes).
void KillControls(WindowRef window);
Boolean IsValidControlHandle(ControlRef control);
WindowRef GetControlOwner(ControlRef control);
OSStatus GetControlKind(ControlRef control, ControlKind* outKind);
OSStatus GetControlByID(WindowRef window, const ControlID* id, ControlRef* outControl);
OSStatus HIViewFindByID(HIViewRef startView, HIViewID id, HIViewRef* outView);
OSStatus SetControlID(ControlRef control, const ControlID* id);
OSStatus GetControlID(ControlRef control, ControlID* outID);
SRefCon GetControlReference(ControlRef control);
void SetControlReference(ControlRef control, SRefCon data);
OSStatus GetControlCommandID(ControlRef control, UInt32* outCommandID);
OSStatus SetControlCommandID(ControlRef control, UInt32 commandID);

// --- Values -----------------------------------------------------------------------------
// A value is kept within the minimum and maximum; the 16-bit forms hold 32-bit values at
// the ends of the 16-bit range.
SInt16 GetControlValue(ControlRef control);
void SetControlValue(ControlRef control, SInt16 value);
SInt16 GetControlMinimum(ControlRef control);
void SetControlMinimum(ControlRef control, SInt16 minimum);
SInt16 GetControlMaximum(ControlRef control);
void SetControlMaximum(ControlRef control, SInt16 maximum);
SInt32 GetControl32BitValue(ControlRef control);
void SetControl32BitValue(ControlRef control, SInt32 value);
SInt32 GetControl32BitMinimum(ControlRef control);
void SetControl32BitMinimum(ControlRef control, SInt32 minimum);
SInt32 GetControl32BitMaximum(ControlRef control);
void SetControl32BitMaximum(ControlRef control, SInt32 maximum);
SInt32 GetControlViewSize(ControlRef control);
void SetControlViewSize(ControlRef control, SInt32 viewSize);

// --- Titles and texts ---------------------------------------------------------------------
void SetControlTitle(ControlRef control, ConstStr255Param title);
// At most 255 bytes, cut at a character boundary.
void GetControlTitle(ControlRef control, Str255 title);
OSStatus SetControlTitleWithCFString(ControlRef control, CFStringRef title);
OSStatus CopyControlTitleAsCFString(ControlRef control, CFStringRef* outTitle);
// Our own: the title, and the text of an edit field, static text or text view, as UTF-8.
int GetControlTitleUTF8(ControlRef control, std::string* out);
int GetControlTextUTF8(ControlRef control, std::string* out);
int SetControlTextUTF8(ControlRef control, const std::string& utf8);

// --- Tagged data --------------------------------------------------------------------------
// GetControlData copies at most bufferSize bytes (a text is cut at a character boundary)
// and gives the whole size in *actualSize; errDataNotSupported for a tag the kind does not
// have. SetControlData checks the size against the tag's data.
OSErr SetControlData(ControlRef control, ControlPartCode part, ResType tag, Size size, const void* data);
OSErr GetControlData(ControlRef control, ControlPartCode part, ResType tag, Size bufferSize, void* buffer,
                     Size* actualSize);
OSErr GetControlDataSize(ControlRef control, ControlPartCode part, ResType tag, Size* maxSize);

// --- State ----------------------------------------------------------------------------------
OSErr ActivateControl(ControlRef control);
OSErr DeactivateControl(ControlRef control);
Boolean IsControlActive(ControlRef control);
OSStatus EnableControl(ControlRef control);
OSStatus DisableControl(ControlRef control);
Boolean IsControlEnabled(ControlRef control);
// kControlInactivePart (255) shows it inactive; 0 normal; a part code shows it pressed.
void HiliteControl(ControlRef control, ControlPartCode part);
ControlPartCode GetControlHilite(ControlRef control);
void ShowControl(ControlRef control);
void HideControl(ControlRef control);
OSErr SetControlVisibility(ControlRef control, Boolean visible, Boolean draw);
// Visible when it and every control it is embedded in are visible.
Boolean IsControlVisible(ControlRef control);
OSStatus HIViewSetVisible(HIViewRef view, Boolean visible);

// --- Geometry and embedding -----------------------------------------------------------------
void MoveControl(ControlRef control, SInt32 h, SInt32 v);
void SizeControl(ControlRef control, SInt32 width, SInt32 height);
Rect* GetControlBounds(ControlRef control, Rect* bounds);
void SetControlBounds(ControlRef control, const Rect* bounds);
OSStatus HIViewSetFrame(HIViewRef view, const HIRect* frame);
OSStatus HIViewGetFrame(HIViewRef view, HIRect* outFrame);
// The smallest rectangle (at the control's top left) the widget needs; headless an
// estimate from its title and font. The baseline offset from the bottom when asked.
OSErr GetBestControlRect(ControlRef control, Rect* outRect, SInt16* outBaselineOffset);
// The control's rectangle at the size that shows its title whole: GetBestControlRect gives
// the least size its widget takes, which for a button whose title ends in an ellipsis says
// nothing of the title.
OSErr PlatformGetControlRectForItsWholeTitle(ControlRef control, Rect* outRect);
OSErr EmbedControl(ControlRef control, ControlRef container);
OSErr AutoEmbedControl(ControlRef control, WindowRef window);
OSStatus HIViewAddSubview(HIViewRef parent, HIViewRef child);
OSErr GetSuperControl(ControlRef control, ControlRef* outParent);
OSErr CountSubControls(ControlRef control, UInt16* outNumChildren);
// index is one-based.
OSErr GetIndexedSubControl(ControlRef control, UInt16 index, ControlRef* outSubControl);

// --- Font style, actions and menus -------------------------------------------------------------
OSErr SetControlFontStyle(ControlRef control, const ControlFontStyleRec* style);
void SetControlAction(ControlRef control, ControlActionUPP action);
ControlActionUPP GetControlAction(ControlRef control);
OSStatus SetControlPopupMenuHandle(ControlRef control, MenuRef menu);
MenuRef GetControlPopupMenuHandle(ControlRef control);
OSErr SetBevelButtonMenuValue(ControlRef control, MenuItemIndex value);
OSErr GetBevelButtonMenuValue(ControlRef control, MenuItemIndex* outValue);
OSErr GetBevelButtonMenuHandle(ControlRef control, MenuRef* outMenu);
// The button takes the new content; a picture it showed before (and no longer shows) is freed.
OSErr SetBevelButtonContentInfo(ControlRef control, ControlButtonContentInfoPtr content);
OSErr GetBevelButtonContentInfo(ControlRef control, ControlButtonContentInfoPtr content);
OSErr SetBevelButtonTextAlignment(ControlRef control, ControlButtonTextAlignment alignment, SInt16 hOffset);
OSErr SetBevelButtonGraphicAlignment(ControlRef control, ControlButtonGraphicAlignment alignment, SInt16 hOffset,
                                     SInt16 vOffset);
OSErr SetBevelButtonTextPlacement(ControlRef control, ControlButtonTextPlacement where);

// --- Hits, tracking, drawing, focus and keys -----------------------------------------------------
// The deepest visible control under the point (window coordinates) and its part.
ControlPartCode FindControl(Point testPoint, WindowRef window, ControlRef* outControl);
ControlRef FindControlUnderMouse(Point where, WindowRef window, ControlPartCode* outPart);
// Runs the click on the control as GTK's own handling would (a toggle, a new value, a
// chosen item), calls the action procedure for scroll bars and arrows, and answers the
// part hit (0 when the control is inactive or the click missed it).
ControlPartCode TrackControl(ControlRef control, Point startPoint, ControlActionUPP actionProc);
ControlPartCode HandleControlClick(ControlRef control, Point where, EventModifiers modifiers,
                                   ControlActionUPP actionProc);
void Draw1Control(ControlRef control);
void DrawControls(WindowRef window);
void UpdateControls(WindowRef window, RgnHandle updateRegion);
void IdleControls(WindowRef window);
OSErr SetKeyboardFocus(WindowRef window, ControlRef control, ControlFocusPart part);
OSErr GetKeyboardFocus(WindowRef window, ControlRef* outControl);
OSErr ClearKeyboardFocus(WindowRef window);
OSErr AdvanceKeyboardFocus(WindowRef window);
OSErr ReverseKeyboardFocus(WindowRef window);
// Whether some of the control lies inside its window's port. A control moved wholly out of it
// (an item of a pane not shown) is out of the user's sight: Tab passes over it, so that keys
// never change what the user cannot see.
bool IsControlInsideItsWindow(ControlRef control);
// The key goes through the control's key filter, then into its text (edit fields) or its
// key procedure (user panes); answers the part that took it.
ControlPartCode HandleControlKey(ControlRef control, SInt16 keyCode, SInt16 charCode, EventModifiers modifiers);
OSStatus SetControlDragTrackingEnabled(ControlRef control, Boolean tracks);
OSStatus IsControlDragTrackingEnabled(ControlRef control, Boolean* tracks);
OSStatus SetAutomaticControlDragTrackingEnabledForWindow(WindowRef window, Boolean tracks);
OSStatus IsAutomaticControlDragTrackingEnabledForWindow(WindowRef window, Boolean* tracks);
// A window that finds and tracks its controls from the presses in its content (FindControl,
// TrackControl) takes a press on a control's widget as a press in its content: the press and
// its release reach the event queue as its canvas's do, and the widget's own handling of them
// is left out. Off by default (the widget handles its presses and reports hits); set it before
// the window's controls are made.
OSStatus SetWindowTracksItsControls(WindowRef window, Boolean tracks);
// The same for its sliders alone: a dialog tracks a press on its slider from the click, so
// that the thumb follows the held pointer and its action sees every value on the way (left
// to itself the widget would drag alone and report values only). Dialogs set it.
OSStatus SetWindowTracksItsSliders(WindowRef window, Boolean tracks);
// For the drag module: the deepest visible, active control under a window-local point that
// tracks drags (its own flag, with the window's automatic tracking on), or null; and the
// 'cntl' 18 to 21 events to it with the drag (kEventParamDragRef). For 18 (enter), *accepts
// answers whether a handler set kEventParamControlWouldAcceptDrop true.
enum : uint32_t { kEventParamControlWouldAcceptDrop = 'cldg' };
ControlRef PlatformDragTrackingControlAt(WindowRef window, Point localPoint);
OSStatus PlatformSendControlDragEvent(ControlRef control, uint32_t kind, void* drag, Boolean* accepts);
// The control hierarchy of the window as text, one control a line, indented by depth.
OSStatus DumpControlHierarchy(WindowRef window, const FSSpec* dumpFile);
int DumpControlHierarchyToPath(WindowRef window, const char* path);

// Our own, for tests and the dialog module: a user's click on a part of the control, and
// a user's typing into its text (each character through the key filter), with the events
// that follow; both work with and without a display.
ControlPartCode PlatformClickControl(ControlRef control, ControlPartCode part);
int PlatformTypeIntoControl(ControlRef control, const char* utf8);
// The arrow (kControlUpButtonPart or kControlDownButtonPart) of the last press on little
// arrows, once: the call forgets it, and answers kControlNoPart when none is left (or for
// any other control). A user's press is taken by the arrows' widget and reaches the window
// as their hit alone, with no click to find the arrow from; every press notes it here, the
// widget's, a tracked click's (TrackControl, HandleControlClick) and PlatformClickControl's.
ControlPartCode PlatformTakeTheLastPressedPart(ControlRef control);
// The edit control's own handling of the key now being offered to its handlers (a real key
// press): the toolkit inserts or edits the text before the call returns, as a control's
// standard handler does at the end of its chain, so that a handler that passes the key on
// can report it with the new text in place. noErr when the control took the key;
// eventNotHandledErr when no real key is being offered to this control (a synthetic event)
// or the control did not take it.
OSStatus PlatformLetTheControlTakeTheKey(ControlRef control);

// --- Multi-line text ------------------------------------------------------------------------------
struct TXNMacOSPreferredFontDescription {
    uint32_t fontID;
    Fixed pointSize;
    uint32_t encoding;
    Style fontStyle;
};
enum : TXNFrameOptions {
    kTXNWantHScrollBarMask = 1u << 2,
    kTXNWantVScrollBarMask = 1u << 3,
    kTXNReadOnlyMask = 1u << 5,
    kTXNSingleLineOnlyMask = 1u << 14,
    kTXNMonostyledTextMask = 1u << 17,
};
OSStatus TXNInitTextension(const TXNMacOSPreferredFontDescription* defaultFonts, ItemCount countOfDefaultFonts,
                           TXNInitOptions options);
void TXNTerminateTextension();
// True when the clipboard holds text.
Boolean TXNIsScrapPastable();
