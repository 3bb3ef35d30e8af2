/*
 * Gives the control code one vocabulary of plain data: integer typedefs, small records, callback
 * pointers and constants. The typedefs are bare aliases, so the compiler does not tell a part code
 * from a focus part or a content type. Every enum is unnamed with a fixed underlying type, usually
 * one of those typedefs, so its constants drop into matching fields and arguments without a cast.
 * The records own nothing: they have no constructors, default values or destructors, so the code
 * that fills one sets its fields and manages the lifetime of whatever it points to. Several
 * constants share a number, so a value has to be read together with the kind of control it belongs
 * to.
 */
#pragma once
// The controls' types, records and constants: control references and procedure pointers,
// part codes, kinds, data tags, sizes and the button, tab, clock and event-parameter
// codes. The calls that take them are in Controls.h.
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

// An alias, not a second type: a function cannot be overloaded on ControlRef and HIViewRef, and
// either name fits where the other is asked for.
typedef ControlRef HIViewRef;
typedef CGRect HIRect;
typedef int16_t ControlPartCode;
// Same 16-bit type as ControlPartCode, so a focus request can carry a real part code or one of the
// negative next/previous codes.
typedef int16_t ControlFocusPart;
// Has to stay unsigned: kControlSizeAuto is 0xFFFF, which a signed 16-bit type cannot hold, and
// the enum below would stop compiling.
typedef uint16_t ControlSize;
typedef uint32_t OptionBits;
typedef uint16_t ThemeButtonValue;
typedef int16_t ControlKeyFilterResult;
typedef uint32_t ControlSliderOrientation;
typedef uint16_t ControlBevelThickness;
// Unsigned for the same kind of reason: kControlBehaviorOffsetContents sets the top bit, 0x8000.
typedef uint16_t ControlBevelButtonBehavior;
typedef uint16_t ControlBevelButtonMenuBehavior;
typedef uint16_t ControlBevelButtonMenuPlacement;
typedef int16_t ControlContentType;
typedef int16_t ControlButtonTextAlignment;
typedef int16_t ControlButtonGraphicAlignment;
typedef uint16_t ControlButtonTextPlacement;
typedef uint16_t ControlTabSize;
typedef uint16_t ControlTabDirection;
typedef uint8_t ClockType;
typedef uint32_t ClockFlags;
typedef uint32_t TXNFrameOptions;
typedef uint32_t TXNInitOptions;

// Two IDs match when both fields match. The signature keeps equal numbers from different owners
// apart, so comparing id alone is not enough.
struct ControlID {
    OSType signature;
    int32_t id;
};
typedef ControlID HIViewID;

// The kind code has meaning within its signature; the kinds listed below go with
// kControlKindSignatureApple.
struct ControlKind {
    OSType signature;
    OSType kind;
};

// Which fields apply is told by `flags`; font may be a theme font ID with
// kControlUseThemeFontIDMask. Sizes are points at 72 dpi.
struct ControlFontStyleRec {
    // An OR of the kControlUse and kControlAdd masks. With kControlUseSizeMask |
    // kControlUseJustMask, 0x0044, size and just count and the font field is not in force. Nothing
    // zeroes a local record, so set flags before handing it on.
    int16_t flags;
    int16_t font;
    int16_t size;
    int16_t style;
    int16_t mode;
    int16_t just;
    RGBColor foreColor;
    RGBColor backColor;
};
typedef ControlFontStyleRec* ControlFontStylePtr;

// Offsets are signed 16-bit, so a position past 32767 cannot be expressed. Equal start and end
// describe an insertion point with nothing selected.
struct ControlEditTextSelectionRec {
    int16_t selStart;
    int16_t selEnd;
};
typedef ControlEditTextSelectionRec* ControlEditTextSelectionPtr;

struct ControlButtonContentInfo {
    // Tells which union member is live; set the two together, since reading a member other than
    // the one stored gives a meaningless handle.
    ControlContentType contentType;
    // Codes 1 to 4 go with resID. From 129 up the members are iconSuite, cIconHandle, picture,
    // iconRef, ICONHandle and imageRef, in the order of codes 129 to 134. Code 0 needs no member.
    // Brace initialisation fills the first member, resID, so a handle or reference has to be
    // assigned by name.
    union {
        int16_t resID;
        CIconHandle cIconHandle;
        Handle iconSuite;
        IconRef iconRef;
        PicHandle picture;
        Handle ICONHandle;
        CGImageRef imageRef;
    } u;
};
typedef ControlButtonContentInfo* ControlButtonContentInfoPtr;
typedef ControlButtonContentInfo ControlImageContentInfo;

struct ControlTabEntry {
    // Points at a content record held elsewhere, so that record must live as long as the entry is
    // in use.
    ControlButtonContentInfo* icon;
    CFStringRef name;
    Boolean enabled;
};

struct ControlTabInfoRecV1 {
    // Placed first so that the layout can be told from the leading 16 bits before any later field
    // is read.
    int16_t version;  // kControlTabInfoVersionOne
    int16_t iconSuiteID;
    CFStringRef name;
};

// Procedures.
typedef void (*ControlActionProcPtr)(ControlRef control, ControlPartCode part);
// A UPP here is the procedure pointer itself, under a second name.
typedef ControlActionProcPtr ControlActionUPP;
// The key, character and modifiers come by pointer, so a filter can rewrite them in place as well
// as pass or block the key. The user pane's key-down procedure below takes them by value and
// cannot.
typedef ControlKeyFilterResult (*ControlKeyFilterProcPtr)(ControlRef control, int16_t* keyCode, int16_t* charCode,
                                                          EventModifiers* modifiers);
typedef ControlKeyFilterProcPtr ControlKeyFilterUPP;
typedef void (*ControlUserPaneDrawProcPtr)(ControlRef control, ControlPartCode part);
typedef ControlPartCode (*ControlUserPaneHitTestProcPtr)(ControlRef control, Point where);
// Receives the action procedure as an argument, so the tracking code itself can call it while the
// mouse is held.
typedef ControlPartCode (*ControlUserPaneTrackingProcPtr)(ControlRef control, Point startPt,
                                                          ControlActionUPP actionProc);
typedef void (*ControlUserPaneIdleProcPtr)(ControlRef control);
typedef ControlPartCode (*ControlUserPaneKeyDownProcPtr)(ControlRef control, int16_t keyCode, int16_t charCode,
                                                         int16_t modifiers);
typedef void (*ControlUserPaneActivateProcPtr)(ControlRef control, Boolean activating);
// The action may be a specific part or one of the kControlFocus codes; the returned part code uses
// 0, kControlFocusNoPart, for no focus.
typedef ControlPartCode (*ControlUserPaneFocusProcPtr)(ControlRef control, ControlFocusPart action);
typedef ControlUserPaneDrawProcPtr ControlUserPaneDrawUPP;
typedef ControlUserPaneHitTestProcPtr ControlUserPaneHitTestUPP;
typedef ControlUserPaneTrackingProcPtr ControlUserPaneTrackingUPP;
typedef ControlUserPaneIdleProcPtr ControlUserPaneIdleUPP;
typedef ControlUserPaneKeyDownProcPtr ControlUserPaneKeyDownUPP;
typedef ControlUserPaneActivateProcPtr ControlUserPaneActivateUPP;
typedef ControlUserPaneFocusProcPtr ControlUserPaneFocusUPP;
// Returns its argument unchanged: nothing is allocated, null gives null, and two calls with one
// procedure give equal UPPs.
inline ControlActionUPP NewControlActionUPP(ControlActionProcPtr p) { return p; }
// Does nothing, since the matching New call allocated nothing. The pointer still works afterwards,
// so disposing does not detach a procedure from a control that holds it.
inline void DisposeControlActionUPP(ControlActionUPP) {}
inline ControlKeyFilterUPP NewControlKeyFilterUPP(ControlKeyFilterProcPtr p) { return p; }
inline void DisposeControlKeyFilterUPP(ControlKeyFilterUPP) {}
inline ControlUserPaneDrawUPP NewControlUserPaneDrawUPP(ControlUserPaneDrawProcPtr p) { return p; }
inline ControlUserPaneHitTestUPP NewControlUserPaneHitTestUPP(ControlUserPaneHitTestProcPtr p) { return p; }
inline ControlUserPaneTrackingUPP NewControlUserPaneTrackingUPP(ControlUserPaneTrackingProcPtr p) { return p; }
inline ControlUserPaneIdleUPP NewControlUserPaneIdleUPP(ControlUserPaneIdleProcPtr p) { return p; }
inline ControlUserPaneKeyDownUPP NewControlUserPaneKeyDownUPP(ControlUserPaneKeyDownProcPtr p) { return p; }
inline ControlUserPaneActivateUPP NewControlUserPaneActivateUPP(ControlUserPaneActivateProcPtr p) { return p; }
inline ControlUserPaneFocusUPP NewControlUserPaneFocusUPP(ControlUserPaneFocusProcPtr p) { return p; }

// Status codes.
enum : int32_t {
    // The codes fall in separate bands, around -30580 to -30599, -5603 to -5604 and -4970 to
    // -4979, with gaps and not in numeric order. Compare against names rather than testing a
    // range.
    errMessageNotSupported = -30580,
    errDataNotSupported = -30581,
    errControlDoesntSupportFocus = -30582,
    errUnknownControl = -30584,
    errCouldntSetFocus = -30585,
    errNoRootControl = -30586,
    errRootAlreadyExists = -30587,
    errInvalidPartCode = -30588,
    errControlIsNotEmbedder = -30590,
    errDataSizeMismatch = -30591,
    errControlHiddenOrDisabled = -30592,
    errCantEmbedIntoSelf = -30594,
    errCantEmbedRoot = -30595,
    errItemNotControl = -30596,
    controlInvalidDataVersionErr = -30597,
    controlPropertyInvalid = -5603,
    controlPropertyNotFoundErr = -5604,
    controlHandleInvalidErr = -30599,
    errDataBrowserNotConfigured = -4970,
    errDataBrowserItemNotFound = -4971,
    errDataBrowserItemNotAdded = -4975,
    errDataBrowserPropertyNotFound = -4972,
    errDataBrowserInvalidPropertyPart = -4973,
    errDataBrowserInvalidPropertyData = -4974,
    errDataBrowserPropertyNotSupported = -4979,
};

// Kinds.
enum : OSType {
    // Four-character codes are multi-character literals, whose value the language leaves to the
    // compiler. The usual packing puts the first character in the high byte, so 'push' is
    // 0x70757368. Keep to four ASCII characters.
    kControlKindSignatureApple = 'appl',
    kControlKindPushButton = 'push',
    kControlKindCheckBox = 'cbox',
    kControlKindRadioButton = 'rdio',
    kControlKindRadioGroup = 'rgrp',
    kControlKindBevelButton = 'bevl',
    kControlKindPopupButton = 'popb',
    kControlKindStaticText = 'stxt',
    kControlKindEditText = 'etxt',
    kControlKindEditUnicodeText = 'eutx',
    kControlKindHITextView = 'hitx',
    kControlKindHIScrollView = 'scrl',
    kControlKindDataBrowser = 'datb',
    kControlKindScrollBar = 'sbar',
    kControlKindSlider = 'sldr',
    kControlKindProgressBar = 'prgb',
    kControlKindUserPane = 'upan',
    kControlKindPlacard = 'plac',
    kControlKindSeparator = 'sepa',
    kControlKindPrimaryGroupBox = 'grpb',
    kControlKindSecondaryGroupBox = 'sgrp',
    kControlKindTabs = 'tabs',
    kControlKindLittleArrows = 'larr',
    kControlKindIcon = 'icon',
    kControlKindPicture = 'pict',
    kControlKindClock = 'clck',
    kControlKindListBox = 'lbox',
    kControlKindColorWell = 'well',  // drawn: a framed swatch of its colour
    kControlKindRoot = 'root',
    kControlKindWindowHeader = 'whed',  // drawn: a band across the top of a window
};

// Data tags.
enum : ResType {
    // A tag is unique within one kind of control, not across the list: 'font', 'fltr', 'text',
    // 'cfst', 'anim', 'cont' and 'omrf' each serve several. Look at the control's kind before
    // acting on a tag; two names with one value cannot both be cases of the same switch.
    kControlFontStyleTag = 'font',
    kControlKeyFilterTag = 'fltr',
    kControlSizeTag = 'size',
    kControlEditTextTextTag = 'text',
    kControlEditTextCFStringTag = 'cfst',
    kControlEditTextSelectionTag = 'sele',
    kControlEditTextKeyFilterTag = 'fltr',
    kControlEditTextPasswordTag = 'pass',
    kControlEditTextPasswordCFStringTag = 'pwcf',
    kControlEditTextLockedTag = 'lock',
    kControlEditTextSingleLineTag = 'sglc',
    kControlEditTextStyleTag = 'font',
    kControlEditUnicodeTextPostUpdateProcTag = 'upup',
    kControlStaticTextTextTag = 'text',
    kControlStaticTextCFStringTag = 'cfst',
    kControlStaticTextStyleTag = 'font',
    kControlStaticTextTextHeightTag = 'thei',
    kControlStaticTextTruncTag = 'trun',
    kControlStaticTextIsMultilineTag = 'stim',
    kControlProgressBarIndeterminateTag = 'inde',
    kControlProgressBarAnimatingTag = 'anim',
    kControlPushButtonDefaultTag = 'dflt',
    kControlPushButtonCancelTag = 'cncl',
    kControlListBoxListHandleTag = 'lhan',
    kControlListBoxKeyFilterTag = 'fltr',
    kControlListBoxFontStyleTag = 'font',
    kControlListBoxDoubleClickTag = 'dblc',
    kControlIconTransformTag = 'trfm',
    kControlIconAlignmentTag = 'algn',
    kControlIconContentTag = 'cont',
    kControlIconRefTag = 'icrf',
    kControlPictureHandleTag = 'pich',
    kControlClockLongDateTag = 'date',
    kControlClockFontStyleTag = 'font',
    kControlClockAnimatingTag = 'anim',
    // The handle and reference names share one tag, so either reaches the same data. Bevel buttons
    // use 'mhnd' for their menu, so the two controls' menu tags are not interchangeable.
    kControlPopupButtonMenuHandleTag = 'mhan',
    kControlPopupButtonMenuRefTag = 'mhan',
    kControlPopupButtonMenuIDTag = 'mnid',
    kControlPopupButtonExtraHeightTag = 'exht',
    kControlPopupButtonOwnedMenuRefTag = 'omrf',
    kControlPopupButtonCheckCurrentTag = 'chck',
    kControlBevelButtonContentTag = 'cont',
    // Differs from the icon control's transform tag, 'trfm', although the content tag 'cont' is
    // the same for both.
    kControlBevelButtonTransformTag = 'tran',
    kControlBevelButtonTextAlignTag = 'tali',
    kControlBevelButtonTextOffsetTag = 'toff',
    kControlBevelButtonGraphicAlignTag = 'gali',
    kControlBevelButtonGraphicOffsetTag = 'goff',
    kControlBevelButtonTextPlaceTag = 'tplc',
    kControlBevelButtonMenuValueTag = 'mval',
    kControlBevelButtonMenuHandleTag = 'mhnd',
    kControlBevelButtonMenuRefTag = 'mhnd',
    kControlBevelButtonOwnedMenuRefTag = 'omrf',
    kControlBevelButtonCenterPopupGlyphTag = 'pglc',
    kControlTabContentRectTag = 'rect',
    kControlTabEnabledFlagTag = 'enab',
    kControlTabFontStyleTag = 'font',
    kControlTabInfoTag = 'tabi',
    kControlGroupBoxTitleRectTag = 'trec',
    kControlScrollBarShowsArrowsTag = 'arro',
    kControlLittleArrowsIncrementValueTag = 'incr',
    kControlUserPaneDrawProcTag = 'draw',
    kControlUserPaneHitTestProcTag = 'hitt',
    kControlUserPaneTrackingProcTag = 'trak',
    kControlUserPaneIdleProcTag = 'idle',
    kControlUserPaneKeyDownProcTag = 'keyd',
    kControlUserPaneActivateProcTag = 'acti',
    kControlUserPaneFocusProcTag = 'foci',
    kControlDataBrowserIncludesFrameAndFocusTag = 'brdr',
    kControlDataBrowserKeyFilterTag = 'fltr',
    kControlDataBrowserEditTextKeyFilterTag = 'fltr',
    kControlColorWellColorTag = 'colr',  // the well's RGBColor
};

// Part codes.
enum : ControlPartCode {
    // Zero has two names: as the result of a hit test it means nothing was hit, as the target of a
    // call it means the control as a whole.
    kControlNoPart = 0,
    kControlEntireControl = 0,
    kControlLabelPart = 1,
    kControlMenuPart = 2,
    kControlTrianglePart = 4,
    kControlEditTextPart = 5,
    kControlPicturePart = 6,
    kControlIconPart = 7,
    kControlClockPart = 8,
    kControlClockHourDayPart = 9,
    kControlClockMinuteMonthPart = 10,
    kControlClockSecondYearPart = 11,
    kControlClockAMPMPart = 12,
    // Numbers repeat between kinds: 10 is also the clock's minute/month part, 11 its second/year
    // part as well as a check box or radio button, and 24 and 25 serve both list box and data
    // browser. A part code says nothing until the control's kind is known.
    kControlButtonPart = 10,
    kControlCheckBoxPart = 11,
    kControlRadioButtonPart = 11,
    kControlUpButtonPart = 20,
    kControlDownButtonPart = 21,
    kControlPageUpPart = 22,
    kControlPageDownPart = 23,
    kControlListBoxPart = 24,
    kControlListBoxDoubleClickPart = 25,
    kControlDataBrowserPart = 24,
    kControlDataBrowserDraggedPart = 25,
    kControlImageWellPart = 26,
    // Above 127, so part codes must not be squeezed into a signed 8-bit value, where 129 would
    // turn into -127.
    kControlIndicatorPart = 129,
    kControlDisabledPart = 254,
    kControlInactivePart = 255,
};
// Next and previous are negative, so they cannot collide with the part codes above, which are zero
// or greater.
enum : ControlFocusPart { kControlFocusNoPart = 0, kControlFocusNextPart = -1, kControlFocusPrevPart = -2 };

// Values.
enum : int32_t {
    kControlCheckBoxUncheckedValue = 0,
    kControlCheckBoxCheckedValue = 1,
    // Mixed is nonzero, so a plain truth test takes it for checked. Compare with the checked value
    // where the difference matters.
    kControlCheckBoxMixedValue = 2,
    kControlRadioButtonUncheckedValue = 0,
    kControlRadioButtonCheckedValue = 1,
    kControlRadioButtonMixedValue = 2,
};

enum : ControlSize {
    // The numbers do not follow physical size: mini is 3 and large is 2, while normal is 0. Test
    // for equality, not with less-than.
    kControlSizeNormal = 0,
    kControlSizeSmall = 1,
    kControlSizeLarge = 2,
    kControlSizeMini = 3,
    kControlSizeAuto = 0xFFFF,
};

// ControlFontStyleRec flags and justifications.
enum : int16_t {
    kControlUseFontMask = 0x0001,
    kControlUseFaceMask = 0x0002,
    kControlUseSizeMask = 0x0004,
    kControlUseForeColorMask = 0x0008,
    kControlUseBackColorMask = 0x0010,
    kControlUseModeMask = 0x0020,
    kControlUseJustMask = 0x0040,
    kControlUseThemeFontIDMask = 0x0080,
    // The OR of the eight masks above, 0x01 through 0x80. It includes the theme-font bit, so font
    // must then hold a theme font ID, and it leaves out the two Add masks, which have to be ORed
    // in separately.
    kControlUseAllMask = 0x00FF,
    kControlAddFontSizeMask = 0x0100,
    kControlAddToMetaFontMask = 0x0200,
};

// Theme fonts a font style may name (kControlUseThemeFontIDMask), beyond those the font
// registry declares.
enum : ThemeFontID {
    // These share one number space with the font registry's theme fonts, so a new value must be
    // free in both lists.
    kThemeEmphasizedSystemFont = 4,
    kThemeSystemFontDetail = 7,
    kThemeSystemFontDetailEmphasized = 8,
    kThemeMenuTitleFont = 100,
    kThemeMenuItemFont = 101,
    kThemeMenuItemMarkFont = 102,
    kThemeMenuItemCmdKeyFont = 103,
    kThemeWindowTitleFont = 104,
    kThemePushButtonFont = 105,
    kThemeUtilityWindowTitleFont = 106,
    kThemeAlertHeaderFont = 107,
    kThemeToolbarFont = 108,
    kThemeMiniSystemFont = 109,
    kThemeCurrentPortFont = 200,
};

// Check-box cells of the data browser answer kThemeButtonOff, On and Mixed (platform/appearance).

enum : ControlKeyFilterResult { kControlKeyFilterBlockKey = 0, kControlKeyFilterPassKey = 1 };

// Slider.
enum : ControlSliderOrientation {
    kControlSliderPointsDownOrRight = 0,
    kControlSliderPointsUpOrLeft = 1,
    kControlSliderDoesNotPoint = 2,
};

// Bevel buttons.
enum : ControlBevelThickness {
    kControlBevelButtonSmallBevel = 0,
    kControlBevelButtonNormalBevel = 1,
    kControlBevelButtonLargeBevel = 2,
};
enum : ControlBevelButtonBehavior {
    // Zero is the absence of the behaviour bits, as is kControlBehaviorSingleValueMenu, so masking
    // with either name always gives 0. The nonzero values are separate bits and combine: toggles
    // with offset contents is 0x0100 | 0x8000, or 0x8100.
    kControlBehaviorPushbutton = 0,
    kControlBehaviorToggles = 0x0100,
    kControlBehaviorSticky = 0x0200,
    kControlBehaviorSingleValueMenu = 0,
    kControlBehaviorMultiValueMenu = 0x4000,
    kControlBehaviorOffsetContents = 0x8000,
    kControlBehaviorCommandMenu = 0x2000,
};
enum : ControlBevelButtonMenuPlacement {
    kControlBevelButtonMenuOnBottom = 0,
    // A bit value, 4, rather than the next number after 0.
    kControlBevelButtonMenuOnRight = 1 << 2,
};
enum : ControlContentType {
    kControlContentTextOnly = 0,
    kControlNoContent = 0,
    // Codes 1 to 4 name content by resource ID; 129 to 134 name it by a handle or reference
    // already in memory. A picture is 3 with u.resID or 131 with u.picture.
    kControlContentIconSuiteRes = 1,
    kControlContentCIconRes = 2,
    kControlContentPictRes = 3,
    kControlContentICONRes = 4,
    kControlContentIconSuiteHandle = 129,
    kControlContentCIconHandle = 130,
    kControlContentPictHandle = 131,
    kControlContentIconRef = 132,
    kControlContentICON = 133,
    kControlContentCGImageRef = 134,
};
enum : ControlButtonTextAlignment {
    // The same numbers as QuickDraw's text justification codes: 0 default, 1 centre, -1 right, -2
    // left.
    kControlBevelButtonAlignTextSysDirection = 0,
    kControlBevelButtonAlignTextCenter = 1,
    kControlBevelButtonAlignTextFlushRight = -1,
    kControlBevelButtonAlignTextFlushLeft = -2,
};
enum : ControlButtonGraphicAlignment {
    // Not the text alignment numbering: here 0 centres and -1 follows the system direction, while
    // for text 0 follows the system direction and -1 is flush right. A zeroed value therefore
    // means different things for the two.
    kControlBevelButtonAlignSysDirection = -1,
    kControlBevelButtonAlignCenter = 0,
    kControlBevelButtonAlignLeft = 1,
    kControlBevelButtonAlignRight = 2,
    kControlBevelButtonAlignTop = 3,
    kControlBevelButtonAlignBottom = 4,
    kControlBevelButtonAlignTopLeft = 5,
    kControlBevelButtonAlignBottomLeft = 6,
    kControlBevelButtonAlignTopRight = 7,
    kControlBevelButtonAlignBottomRight = 8,
};
enum : ControlButtonTextPlacement {
    kControlBevelButtonPlaceSysDirection = 0,
    kControlBevelButtonPlaceNormally = 0,
    kControlBevelButtonPlaceToRightOfGraphic = 1,
    kControlBevelButtonPlaceToLeftOfGraphic = 2,
    kControlBevelButtonPlaceBelowGraphic = 3,
    kControlBevelButtonPlaceAboveGraphic = 4,
};

// Tabs.
enum : ControlTabSize { kControlTabSizeLarge = 0, kControlTabSizeSmall = 1, kControlTabSizeMini = 3 };
enum : ControlTabDirection {
    kControlTabDirectionNorth = 0,
    kControlTabDirectionSouth = 1,
    kControlTabDirectionEast = 2,
    kControlTabDirectionWest = 3,
};
// Goes in the version field of the tab info record; ControlTabInfoRecV1 takes
// kControlTabInfoVersionOne.
enum : int16_t { kControlTabInfoVersionZero = 0, kControlTabInfoVersionOne = 1 };

// Clocks.
enum : ClockType {
    kControlClockTypeHourMinute = 0,
    kControlClockTypeHourMinuteSecond = 1,
    kControlClockTypeMonthDayYear = 2,
    kControlClockTypeMonthYear = 3,
};
// Bits, so display-only and live may be set together, giving 3; test them with a mask rather than
// for equality.
enum : ClockFlags { kControlClockNoFlags = 0, kControlClockIsDisplayOnly = 1, kControlClockIsLive = 2 };

// User-pane features.
enum : uint32_t {
    // Features combine by OR: focus that is also taken on a click needs bits 2 and 8, 0x0104. Bit
    // 19 is 0x80000, so a 16-bit variable would drop drag and drop.
    kControlHandlesTracking = 1u << 0,
    kControlSupportsEmbedding = 1u << 1,
    kControlSupportsFocus = 1u << 2,
    kControlWantsIdle = 1u << 3,
    kControlWantsActivate = 1u << 4,
    kControlHasSpecialBackground = 1u << 5,
    kControlGetsFocusOnClick = 1u << 8,
    kControlSupportsDragAndDrop = 1u << 19,
};

// Event parameters of control events.
enum : uint32_t {
    // The parameter's name and its data type share one code. They fill different arguments of an
    // event call, so exchanging the two constants would go unnoticed here.
    kEventParamControlPart = 'cprt',
    typeControlPartCode = 'cprt',
};
