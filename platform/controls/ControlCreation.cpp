// The Create calls of every control kind: each makes its record, takes its settings and joins
// the window's root (Start and Finish in Controls.cpp).
#include "platform/controls/ControlModel.h"

#include "platform/core/Geometry.h"
#include "platform/events/EventClock.h"
#include "platform/events/Events.h"
#include "platform/events/Timers.h"
#include "platform/core/System.h"
#include "platform/core/TextConversion.h"
#include "platform/scrap/Scrap.h"
#include "platform/windows/Windows.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unordered_set>

using namespace controls_internal;

// --- Creation -------------------------------------------------------------------------------

// Every Create call: the record made and placed in the window's root (Start), the kind's own
// settings, then the control joined to the window (Finish).
template <class Settings>
static OSStatus CreateControl(WindowRef window, const Rect* bounds, OSType kind, ControlRef* outControl,
                              Settings settings)
{
    // Start reports the new record through c, which is used only once noErr has come back. An
    // error returns at once, so neither the settings nor Finish run on a control that was not
    // made.
    OpaqueControlRef* c;
    OSStatus s = Start(window, bounds, kind, outControl, &c);
    if (s != noErr) return s;
    // The settings run between Start and Finish, so Finish already sees the kind's own values in
    // the record. They run before this call returns, which is why the lambdas below can capture
    // the Create call's parameters by reference.
    settings(c);
    return Finish(window, c, outControl);
}

OSStatus CreatePushButtonControl(WindowRef window, const Rect* bounds, CFStringRef title, ControlRef* outControl)
{
    return CreateControl(window, bounds, kControlKindPushButton, outControl, [&](OpaqueControlRef* c) {
        c->title = PlatformCFStringUTF8(title);
        // An on/off range. The minimum is left as Start made it.
        c->maximum = 1;
    });
}

// Check boxes and radio buttons differ only in the kind passed in; range, title and toggling are
// set the same way for both.
static OSStatus CreateToggle(WindowRef window, const Rect* bounds, OSType kind, CFStringRef title, SInt32 value,
                             Boolean autoToggle, ControlRef* outControl)
{
    return CreateControl(window, bounds, kind, outControl, [&](OpaqueControlRef* c) {
        c->title = PlatformCFStringUTF8(title);
        c->maximum = 2;  // room for the mixed value
        // An initial value out of range is pulled in rather than refused: 5 is stored as 2 and -1
        // as 0. The explicit int32_t gives all three arguments one type, which std::clamp
        // requires.
        c->value = std::clamp<int32_t>(value, 0, 2);
        c->autoToggle = autoToggle != 0;
    });
}

OSStatus CreateCheckBoxControl(WindowRef window, const Rect* bounds, CFStringRef title, SInt32 initialValue,
                               Boolean autoToggle, ControlRef* outControl)
{
    return CreateToggle(window, bounds, kControlKindCheckBox, title, initialValue, autoToggle, outControl);
}

OSStatus CreateRadioButtonControl(WindowRef window, const Rect* bounds, CFStringRef title, SInt32 initialValue,
                                  Boolean autoToggle, ControlRef* outControl)
{
    return CreateToggle(window, bounds, kControlKindRadioButton, title, initialValue, autoToggle, outControl);
}

// Takes neither a title nor a range, since the buttons of a group are controls of their own that
// get embedded in it.
OSStatus CreateRadioGroupControl(WindowRef window, const Rect* bounds, ControlRef* outControl)
{
    return CreateControl(window, bounds, kControlKindRadioGroup, outControl, [&](OpaqueControlRef* c) {
        // The number of buttons is not known yet, so the maximum puts no practical limit on the
        // value.
        c->maximum = INT32_MAX;
        c->features = kControlSupportsEmbedding;
    });
}

// The thickness and menu placement are accepted for the sake of the signature and have no effect.
OSStatus CreateBevelButtonControl(WindowRef window, const Rect* bounds, CFStringRef title,
                                  ControlBevelThickness thickness, ControlBevelButtonBehavior behavior,
                                  ControlButtonContentInfoPtr info, SInt16 menuID,
                                  ControlBevelButtonMenuBehavior menuBehavior,
                                  ControlBevelButtonMenuPlacement menuPlacement, ControlRef* outControl)
{
    (void)thickness;
    (void)menuPlacement;
    return CreateControl(window, bounds, kControlKindBevelButton, outControl, [&](OpaqueControlRef* c) {
        c->title = PlatformCFStringUTF8(title);
        // Both sets of flags share one field. Or-ing two enum types yields an integer, hence the
        // cast back.
        c->behavior = static_cast<ControlBevelButtonBehavior>(behavior | menuBehavior);
        c->maximum = 1;
        // A struct copy: a handle inside the content is copied as a handle, not the data behind
        // it. A null info leaves the content as the record was made.
        if (info) c->content = *info;
        c->menuID = menuID;
        // A menu ID of 0 means a plain button with the maximum of 1 set above. Any other ID widens
        // the range to hold item numbers, even when GetMenuHandle finds no such menu at this
        // moment.
        if (menuID) {
            c->menu = GetMenuHandle(menuID);
            c->maximum = INT16_MAX;
        }
    });
}

// The width and title style parameters have no effect here; only the title and the menu shape the
// control.
OSStatus CreatePopupButtonControl(WindowRef window, const Rect* bounds, CFStringRef title, SInt16 menuID,
                                  Boolean variableWidth, SInt16 titleWidth, SInt16 titleJustification,
                                  Style titleStyle, ControlRef* outControl)
{
    (void)variableWidth;
    (void)titleWidth;
    (void)titleJustification;
    (void)titleStyle;
    return CreateControl(window, bounds, kControlKindPopupButton, outControl, [&](OpaqueControlRef* c) {
        c->title = PlatformCFStringUTF8(title);
        c->menuID = menuID;
        // The menu is looked up once, now, and the range below is counted from it. A menu that is
        // not found leaves the control with a range of 0 to 0.
        c->menu = menuID ? GetMenuHandle(menuID) : nullptr;
        c->minimum = 0;
        c->maximum = c->menu ? CountMenuItems(c->menu) : 0;
        // Items are numbered from 1 and 0 stands for no item. A menu of five items gives a maximum
        // of 5 and a value of 1; an empty or absent menu gives 0 for both.
        c->value = c->maximum > 0 ? 1 : 0;
    });
}

OSStatus CreateStaticTextControl(WindowRef window, const Rect* bounds, CFStringRef text,
                                 const ControlFontStyleRec* style, ControlRef* outControl)
{
    return CreateControl(window, bounds, kControlKindStaticText, outControl, [&](OpaqueControlRef* c) {
        // Static text lives in text, as an edit field's does, and not in title. That lets the text
        // tags of SetControlData and GetControlData treat both alike.
        c->text = PlatformCFStringUTF8(text);
        if (style) c->font = *style;
    });
}

// The classic and Unicode edit fields share this; the kind decides whether the field starts as a
// single line.
static OSStatus CreateEdit(WindowRef window, const Rect* bounds, OSType kind, CFStringRef text, Boolean isPassword,
                           const ControlFontStyleRec* style, ControlRef* outControl)
{
    return CreateControl(window, bounds, kind, outControl, [&](OpaqueControlRef* c) {
        c->text = PlatformCFStringUTF8(text);
        // The selection is kept as byte offsets into the UTF-8 text, so this has to follow the
        // line that sets the text. Both ends equal means a caret, here at the end: five characters
        // of which one takes two bytes put it at 6.
        c->selStart = c->selEnd = c->text.size();
        c->password = isPassword != 0;
        // Only the classic edit text starts as a single line. kControlEditTextSingleLineTag can
        // change this later for either kind.
        c->singleLine = kind == kControlKindEditText;
        if (style) c->font = *style;
    });
}

OSStatus CreateEditTextControl(WindowRef window, const Rect* bounds, CFStringRef text, Boolean isPassword,
                               Boolean useInlineInput, const ControlFontStyleRec* style, ControlRef* outControl)
{
    (void)useInlineInput;
    return CreateEdit(window, bounds, kControlKindEditText, text, isPassword, style, outControl);
}

OSStatus CreateEditUnicodeTextControl(WindowRef window, const Rect* bounds, CFStringRef text, Boolean isPassword,
                                      const ControlFontStyleRec* style, ControlRef* outControl)
{
    return CreateEdit(window, bounds, kControlKindEditUnicodeText, text, isPassword, style, outControl);
}

// There is no window parameter, so this bypasses Start and Finish and makes the bare record. The
// view joins no window here; the caller has to embed it. The options are ignored, and a null
// outTextView is refused before anything is made.
OSStatus HITextViewCreate(const HIRect* boundsRect, OptionBits options, TXNFrameOptions frameOptions,
                          HIViewRef* outTextView)
{
    (void)options;
    if (!outTextView) return paramErr;
    OpaqueControlRef* c = Make(kControlKindHITextView);
    if (boundsRect) {
        // Rect is ordered top, left, bottom, right. Each edge is cut to a whole number by itself,
        // with the far edges computed from the sum: x 10.6 and width 20.6 give left 10 and right
        // 31, which is 21 wide.
        c->bounds = Rect{static_cast<int32_t>(boundsRect->origin.y), static_cast<int32_t>(boundsRect->origin.x),
                         static_cast<int32_t>(boundsRect->origin.y + boundsRect->size.height),
                         static_cast<int32_t>(boundsRect->origin.x + boundsRect->size.width)};
    }
    // Two bits of the frame options are kept, this one and the single-line one below; the rest are
    // dropped.
    c->locked = (frameOptions & kTXNReadOnlyMask) != 0;
    c->singleLine = (frameOptions & kTXNSingleLineOnlyMask) != 0;
    *outTextView = c;
    return noErr;
}

// Made without a window in the same way as the text view, and without bounds, so the caller has to
// place it as well as embed it.
OSStatus HIScrollViewCreate(OptionBits options, HIViewRef* outView)
{
    (void)options;
    if (!outView) return paramErr;
    OpaqueControlRef* c = Make(kControlKindHIScrollView);
    // Embedding is what lets the view to be scrolled be put inside this one.
    c->features = kControlSupportsEmbedding;
    *outView = c;
    return noErr;
}

OSStatus CreateDataBrowserControl(WindowRef window, const Rect* bounds, OSType style, ControlRef* outControl)
{
    return CreateControl(window, bounds, kControlKindDataBrowser, outControl, [&](OpaqueControlRef* c) {
        // All of a data browser's settings are made there; the style is passed on unread.
        DataBrowserCreate(c, style);
    });
}

// A range control's range, its value kept within it.
static void TakeRange(OpaqueControlRef* c, SInt32 value, SInt32 minimum, SInt32 maximum)
{
    // The range has to be written before Clamp is called, because Clamp reads it from the record.
    c->minimum = minimum;
    // A maximum below the minimum is raised to it. A minimum of 10 with a maximum of 5 becomes 10
    // to 10, and a value of 7 then ends up as 10.
    c->maximum = std::max(minimum, maximum);
    c->value = Clamp(c, value);
}

OSStatus CreateScrollBarControl(WindowRef window, const Rect* bounds, SInt32 value, SInt32 minimum, SInt32 maximum,
                                SInt32 viewSize, Boolean liveTracking, ControlActionUPP liveTrackingProc,
                                ControlRef* outControl)
{
    return CreateControl(window, bounds, kControlKindScrollBar, outControl, [&](OpaqueControlRef* c) {
        TakeRange(c, value, minimum, maximum);
        // A negative view size counts as 0.
        c->viewSize = std::max(0, viewSize);
        c->liveTracking = liveTracking != 0;
        // The procedure is kept whether or not live tracking is on; the flag and the procedure are
        // stored independently.
        c->action = liveTrackingProc;
    });
}

// The orientation parameter has no effect on the record.
OSStatus CreateSliderControl(WindowRef window, const Rect* bounds, SInt32 value, SInt32 minimum, SInt32 maximum,
                             ControlSliderOrientation orientation, UInt16 numTickMarks, Boolean liveTracking,
                             ControlActionUPP liveTrackingProc, ControlRef* outControl)
{
    (void)orientation;
    return CreateControl(window, bounds, kControlKindSlider, outControl, [&](OpaqueControlRef* c) {
        TakeRange(c, value, minimum, maximum);
        c->liveTracking = liveTracking != 0;
        c->action = liveTrackingProc;
        c->increment = numTickMarks;  // the tick count, for the widget's marks
    });
}

OSStatus CreateProgressBarControl(WindowRef window, const Rect* bounds, SInt32 value, SInt32 minimum,
                                  SInt32 maximum, Boolean indeterminate, ControlRef* outControl)
{
    return CreateControl(window, bounds, kControlKindProgressBar, outControl, [&](OpaqueControlRef* c) {
        TakeRange(c, value, minimum, maximum);
        // The range and value are stored even for an indeterminate bar, so clearing the flag later
        // through kControlProgressBarIndeterminateTag finds a value ready to show.
        c->indeterminate = indeterminate != 0;
    });
}

OSStatus CreateUserPaneControl(WindowRef window, const Rect* bounds, UInt32 features, ControlRef* outControl)
{
    return CreateControl(window, bounds, kControlKindUserPane, outControl, [&](OpaqueControlRef* c) {
        // The caller's bits replace whatever features the record had. AddUserPaneFeatures can add
        // more later.
        c->features = features;
    });
}

// Bits are only ever added by this call, never cleared. A reference that is not a live control, or
// one of another kind, gives paramErr.
OSStatus AddUserPaneFeatures(ControlRef control, UInt32 features)
{
    OpaqueControlRef* c = Live(control);
    if (!c || c->kind != kControlKindUserPane) return paramErr;
    c->features |= features;
    return noErr;
}

static OSStatus CreatePlain(WindowRef window, const Rect* bounds, OSType kind, ControlRef* outControl)
{
    return CreateControl(window, bounds, kind, outControl, [&](OpaqueControlRef* c) {
        // Placards and window headers can hold other controls. A separator comes through here too
        // and keeps the features it was made with.
        if (kind == kControlKindPlacard || kind == kControlKindWindowHeader) c->features = kControlSupportsEmbedding;
    });
}

OSStatus CreatePlacardControl(WindowRef window, const Rect* bounds, ControlRef* outControl)
{
    return CreatePlain(window, bounds, kControlKindPlacard, outControl);
}

// The unnamed Boolean is ignored.
OSStatus CreateWindowHeaderControl(WindowRef window, const Rect* bounds, Boolean, ControlRef* outControl)
{
    return CreatePlain(window, bounds, kControlKindWindowHeader, outControl);
}

OSStatus CreateSeparatorControl(WindowRef window, const Rect* bounds, ControlRef* outControl)
{
    return CreatePlain(window, bounds, kControlKindSeparator, outControl);
}

OSStatus CreateGroupBoxControl(WindowRef window, const Rect* bounds, CFStringRef title, Boolean primary,
                               ControlRef* outControl)
{
    // Primary and secondary boxes are separate kinds, not a flag on one kind, so code that handles
    // group boxes has to name both, as GetControlData does.
    const OSType kind = primary ? kControlKindPrimaryGroupBox : kControlKindSecondaryGroupBox;
    return CreateControl(window, bounds, kind, outControl, [&](OpaqueControlRef* c) {
        c->title = PlatformCFStringUTF8(title);
        c->features = kControlSupportsEmbedding;
    });
}

OSStatus CreateTabsControl(WindowRef window, const Rect* bounds, ControlTabSize size, ControlTabDirection direction,
                           UInt16 numTabs, const ControlTabEntry* tabArray, ControlRef* outControl)
{
    (void)direction;
    // Checked before the record is made, so nothing has to be undone. A null array is fine when
    // there are no tabs.
    if (numTabs && !tabArray) return paramErr;
    return CreateControl(window, bounds, kControlKindTabs, outControl, [&](OpaqueControlRef* c) {
        for (UInt16 i = 0; i < numTabs; ++i) {
            // tabNames and tabEnabled are parallel and must keep the same length. Entry i belongs
            // to tab i + 1, the part number used by the tab tags.
            c->tabNames.push_back(PlatformCFStringUTF8(tabArray[i].name));
            c->tabEnabled.push_back(tabArray[i].enabled != 0);
        }
        // Any size other than small or mini is taken as normal.
        c->size = size == kControlTabSizeSmall  ? kControlSizeSmall
                  : size == kControlTabSizeMini ? kControlSizeMini
                                                : kControlSizeNormal;
        c->features = kControlSupportsEmbedding;
        // Tabs are numbered from 1: three tabs give a range of 1 to 3 with the first one chosen.
        // With no tabs the range and value are all 0.
        c->minimum = numTabs ? 1 : 0;
        c->maximum = numTabs;
        c->value = numTabs ? 1 : 0;
    });
}

OSStatus CreateLittleArrowsControl(WindowRef window, const Rect* bounds, SInt32 value, SInt32 minimum,
                                   SInt32 maximum, SInt32 increment, ControlRef* outControl)
{
    return CreateControl(window, bounds, kControlKindLittleArrows, outControl, [&](OpaqueControlRef* c) {
        TakeRange(c, value, minimum, maximum);
        // Little arrows keep their step in the field where a slider keeps its tick count, so its
        // meaning depends on the kind.
        c->increment = increment;
    });
}

// Icons and pictures: their content, and whether a click on them is tracked.
static OSStatus CreateContentControl(WindowRef window, const Rect* bounds, OSType kind,
                                     const ControlButtonContentInfo* content, Boolean dontTrack, ControlRef* outControl)
{
    return CreateControl(window, bounds, kind, outControl, [&](OpaqueControlRef* c) {
        if (content) c->content = *content;
        // The parameter is the negative of the field: a dontTrack of 0 makes the control
        // clickable.
        c->clickable = !dontTrack;
    });
}

OSStatus CreateIconControl(WindowRef window, const Rect* bounds, const ControlButtonContentInfo* content,
                           Boolean dontTrack, ControlRef* outControl)
{
    return CreateContentControl(window, bounds, kControlKindIcon, content, dontTrack, outControl);
}

OSStatus CreatePictureControl(WindowRef window, const Rect* bounds, const ControlButtonContentInfo* content,
                              Boolean dontTrack, ControlRef* outControl)
{
    return CreateContentControl(window, bounds, kControlKindPicture, content, dontTrack, outControl);
}

OSStatus CreateClockControl(WindowRef window, const Rect* bounds, ClockType clockType, ClockFlags flags,
                            ControlRef* outControl)
{
    return CreateControl(window, bounds, kControlKindClock, outControl, [&](OpaqueControlRef* c) {
        c->clockType = clockType;
        c->clockFlags = flags;
        // Fourteen 16-bit values in LongDateRec order, era first, then year, month and day:
        // midnight on 1 January 1904, where the classic Mac clock starts counting.
        // kControlClockLongDateTag replaces all of them.
        c->date = {0, 1904, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    });
}

OSStatus CreateListBoxControl(WindowRef window, const Rect* bounds, Boolean autoSize, SInt16 numRows,
                              SInt16 numColumns, Boolean horizScroll, Boolean vertScroll, SInt16 cellHeight,
                              SInt16 cellWidth, Boolean hasGrowSpace, const ListDefSpec* listDef,
                              ControlRef* outControl)
{
    (void)autoSize;
    (void)horizScroll;
    (void)vertScroll;
    (void)hasGrowSpace;
    (void)listDef;
    // Zero rows or columns make an empty list and are accepted; negative counts are refused before
    // a record exists.
    if (numRows < 0 || numColumns < 0) return paramErr;
    return CreateControl(window, bounds, kControlKindListBox, outControl, [&](OpaqueControlRef* c) {
        ListBoxCreate(c, numRows, numColumns, cellHeight, cellWidth);
    });
}

OSStatus CreateColorWellControl(WindowRef window, const Rect* bounds, const RGBColor* color, ControlRef* outControl)
{
    return CreateControl(window, bounds, kControlKindColorWell, outControl, [&](OpaqueControlRef* c) {
        // A null colour leaves the one the record was made with.
        if (color) c->color = *color;
    });
}

OSStatus CreateRootControl(WindowRef window, ControlRef* outControl)
{
    if (!outControl) return paramErr;
    *outControl = nullptr;
    WindowControls* wc = ControlsOf(window, true);
    if (!wc) return errInvalidWindowRef;
    // The existing root is handed back along with the error, so a caller that treats
    // errRootAlreadyExists as harmless still has a usable reference. A window may well have a root
    // before this call, as HIViewGetRoot also makes one on demand.
    if (wc->root) {
        *outControl = wc->root;
        return errRootAlreadyExists;
    }
    OpaqueControlRef* root = nullptr;
    OSStatus s = EnsureRoot(window, &root);
    *outControl = root;
    return s;
}

// Only looks: unlike CreateRootControl and HIViewGetRoot it never makes a root, which is why it
// passes false to ControlsOf.
OSStatus GetRootControl(WindowRef window, ControlRef* outControl)
{
    if (!outControl) return paramErr;
    *outControl = nullptr;
    WindowControls* wc = ControlsOf(window, false);
    if (!IsValidWindowPtr(window)) return errInvalidWindowRef;
    // Covers a window with no control record at all as well as one whose record has no root yet.
    if (!wc || !wc->root) return errNoRootControl;
    *outControl = wc->root;
    return noErr;
}

// Makes the root if the window has none, so asking for it changes the window. There is no status
// to return, so a bad window and a failed EnsureRoot both come back as null.
HIViewRef HIViewGetRoot(WindowRef window)
{
    if (!IsValidWindowPtr(window)) return nullptr;
    OpaqueControlRef* root = nullptr;
    return EnsureRoot(window, &root) == noErr ? root : nullptr;
}
