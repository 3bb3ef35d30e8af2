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

typedef ControlRef HIViewRef;
typedef CGRect HIRect;
typedef int16_t ControlPartCode;
typedef int16_t ControlFocusPart;
typedef uint16_t ControlSize;
typedef uint32_t OptionBits;
typedef uint16_t ThemeButtonValue;
typedef int16_t ControlKeyFilterResult;
typedef uint32_t ControlSliderOrientation;
typedef uint16_t ControlBevelThickness;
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

struct ControlID {
    OSType signature;
    int32_t id;
};
typedef ControlID HIViewID;

struct ControlKind {
    OSType signature;
    OSType kind;
};

// Which fields apply is told by `flags`; font may be a theme font ID with
// kControlUseThemeFontIDMask. Sizes are points at 72 dpi.
struct ControlFontStyleRec {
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

struct ControlEditTextSelectionRec {
    int16_t selStart;
    int16_t selEnd;
};
typedef ControlEditTextSelectionRec* ControlEditTextSelectionPtr;

struct ControlButtonContentInfo {
    ControlContentType contentType;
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
    ControlButtonContentInfo* icon;
    CFStringRef name;
    Boolean enabled;
};

struct ControlTabInfoRecV1 {
    int16_t version;  // kControlTabInfoVersionOne
    int16_t iconSuiteID;
    CFStringRef name;
};

// Procedures.
typedef void (*ControlActionProcPtr)(ControlRef control, ControlPartCode part);
typedef ControlActionProcPtr ControlActionUPP;
typedef ControlKeyFilterResult (*ControlKeyFilterProcPtr)(ControlRef control, int16_t* keyCode, int16_t* charCode,
                                                          EventModifiers* modifiers);
typedef ControlKeyFilterProcPtr ControlKeyFilterUPP;
typedef void (*ControlUserPaneDrawProcPtr)(ControlRef control, ControlPartCode part);
typedef ControlPartCode (*ControlUserPaneHitTestProcPtr)(ControlRef control, Point where);
typedef ControlPartCode (*ControlUserPaneTrackingProcPtr)(ControlRef control, Point startPt,
                                                          ControlActionUPP actionProc);
typedef void (*ControlUserPaneIdleProcPtr)(ControlRef control);
typedef ControlPartCode (*ControlUserPaneKeyDownProcPtr)(ControlRef control, int16_t keyCode, int16_t charCode,
                                                         int16_t modifiers);
typedef void (*ControlUserPaneActivateProcPtr)(ControlRef control, Boolean activating);
typedef ControlPartCode (*ControlUserPaneFocusProcPtr)(ControlRef control, ControlFocusPart action);
typedef ControlUserPaneDrawProcPtr ControlUserPaneDrawUPP;
typedef ControlUserPaneHitTestProcPtr ControlUserPaneHitTestUPP;
typedef ControlUserPaneTrackingProcPtr ControlUserPaneTrackingUPP;
typedef ControlUserPaneIdleProcPtr ControlUserPaneIdleUPP;
typedef ControlUserPaneKeyDownProcPtr ControlUserPaneKeyDownUPP;
typedef ControlUserPaneActivateProcPtr ControlUserPaneActivateUPP;
typedef ControlUserPaneFocusProcPtr ControlUserPaneFocusUPP;
inline ControlActionUPP NewControlActionUPP(ControlActionProcPtr p) { return p; }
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
    kControlPopupButtonMenuHandleTag = 'mhan',
    kControlPopupButtonMenuRefTag = 'mhan',
    kControlPopupButtonMenuIDTag = 'mnid',
    kControlPopupButtonExtraHeightTag = 'exht',
    kControlPopupButtonOwnedMenuRefTag = 'omrf',
    kControlPopupButtonCheckCurrentTag = 'chck',
    kControlBevelButtonContentTag = 'cont',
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
    kControlIndicatorPart = 129,
    kControlDisabledPart = 254,
    kControlInactivePart = 255,
};
enum : ControlFocusPart { kControlFocusNoPart = 0, kControlFocusNextPart = -1, kControlFocusPrevPart = -2 };

// Values.
enum : int32_t {
    kControlCheckBoxUncheckedValue = 0,
    kControlCheckBoxCheckedValue = 1,
    kControlCheckBoxMixedValue = 2,
    kControlRadioButtonUncheckedValue = 0,
    kControlRadioButtonCheckedValue = 1,
    kControlRadioButtonMixedValue = 2,
};

enum : ControlSize {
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
    kControlUseAllMask = 0x00FF,
    kControlAddFontSizeMask = 0x0100,
    kControlAddToMetaFontMask = 0x0200,
};

// Theme fonts a font style may name (kControlUseThemeFontIDMask), beyond those the font
// registry declares.
enum : ThemeFontID {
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
    kControlBevelButtonMenuOnRight = 1 << 2,
};
enum : ControlContentType {
    kControlContentTextOnly = 0,
    kControlNoContent = 0,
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
    kControlBevelButtonAlignTextSysDirection = 0,
    kControlBevelButtonAlignTextCenter = 1,
    kControlBevelButtonAlignTextFlushRight = -1,
    kControlBevelButtonAlignTextFlushLeft = -2,
};
enum : ControlButtonGraphicAlignment {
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
enum : int16_t { kControlTabInfoVersionZero = 0, kControlTabInfoVersionOne = 1 };

// Clocks.
enum : ClockType {
    kControlClockTypeHourMinute = 0,
    kControlClockTypeHourMinuteSecond = 1,
    kControlClockTypeMonthDayYear = 2,
    kControlClockTypeMonthYear = 3,
};
enum : ClockFlags { kControlClockNoFlags = 0, kControlClockIsDisplayOnly = 1, kControlClockIsLive = 2 };

// User-pane features.
enum : uint32_t {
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
    kEventParamControlPart = 'cprt',
    typeControlPartCode = 'cprt',
};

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

// --- Data browser ---------------------------------------------------------------------------------
typedef uint32_t DataBrowserItemID;
typedef uint32_t DataBrowserPropertyID;
typedef OSType DataBrowserPropertyType;
typedef uint32_t DataBrowserPropertyFlags;
typedef uint32_t DataBrowserItemState;
typedef uint32_t DataBrowserItemNotification;
typedef uint32_t DataBrowserSetOption;
typedef uint32_t DataBrowserSelectionFlags;
typedef uint16_t DataBrowserSortOrder;
typedef uint32_t DataBrowserRevealOptions;
typedef OSType DataBrowserViewStyle;
typedef uint32_t DataBrowserTableViewColumnIndex;
typedef DataBrowserPropertyID DataBrowserTableViewColumnID;
typedef uint32_t DataBrowserPropertyPart;
struct OpaqueDataBrowserItemDataRef;
typedef OpaqueDataBrowserItemDataRef* DataBrowserItemDataRef;

enum : DataBrowserViewStyle { kDataBrowserNoView = 0x3F3F3F3F, kDataBrowserListView = 'lstv',
                              kDataBrowserColumnView = 'clmv' };
enum : DataBrowserItemID { kDataBrowserNoItem = 0 };
enum : DataBrowserPropertyType {
    kDataBrowserCustomType = 0x3F3F3F3F,
    kDataBrowserIconType = 'icnr',
    kDataBrowserTextType = 'text',
    kDataBrowserDateTimeType = 'date',
    kDataBrowserSliderType = 'sldr',
    kDataBrowserCheckboxType = 'chbx',
    kDataBrowserProgressBarType = 'prog',
    kDataBrowserRelevanceRankType = 'rank',
    kDataBrowserPopupMenuType = 'menu',
    kDataBrowserIconAndTextType = 'ticn',
};
enum : DataBrowserPropertyID {
    kDataBrowserItemNoProperty = 0,
    kDataBrowserItemIsActiveProperty = 1,
    kDataBrowserItemIsSelectableProperty = 2,
    kDataBrowserItemIsEditableProperty = 3,
    kDataBrowserItemIsContainerProperty = 4,
    kDataBrowserContainerIsOpenableProperty = 5,
    kDataBrowserContainerIsClosableProperty = 6,
    kDataBrowserContainerIsSortableProperty = 7,
    kDataBrowserItemSelfIdentityProperty = 8,
    kDataBrowserContainerAliasIDProperty = 9,
    kDataBrowserColumnViewPreviewProperty = 10,
    kDataBrowserItemParentContainerProperty = 11,
};
enum : DataBrowserPropertyFlags {
    kDataBrowserDefaultPropertyFlags = 0,
    kDataBrowserPropertyIsMutable = 1u << 0,
    kDataBrowserPropertyIsEditable = 1u << 0,
    kDataBrowserListViewSelectionColumn = 1u << 16,
    kDataBrowserListViewMovableColumn = 1u << 17,
    kDataBrowserListViewSortableColumn = 1u << 18,
    kDataBrowserListViewTypeSelectColumn = 1u << 19,
    kDataBrowserListViewNoGapForIconInHeaderButton = 1u << 20,
    kDataBrowserListViewDefaultColumnFlags = (1u << 17) | (1u << 18),
};
enum : DataBrowserItemState {
    kDataBrowserItemNoState = 0,
    kDataBrowserItemAnyState = 0xFFFFFFFFu,
    kDataBrowserItemIsSelected = 1u << 0,
    kDataBrowserContainerIsOpen = 1u << 1,
    kDataBrowserItemIsDragTarget = 1u << 2,
};
enum : DataBrowserItemNotification {
    kDataBrowserItemAdded = 1,
    kDataBrowserItemRemoved = 2,
    kDataBrowserEditStarted = 3,
    kDataBrowserEditStopped = 4,
    kDataBrowserItemSelected = 5,
    kDataBrowserItemDeselected = 6,
    kDataBrowserItemDoubleClicked = 7,
    kDataBrowserContainerOpened = 8,
    kDataBrowserContainerClosing = 9,
    kDataBrowserContainerClosed = 10,
    kDataBrowserContainerSorting = 11,
    kDataBrowserContainerSorted = 12,
    kDataBrowserUserToggledContainer = 16,
    kDataBrowserTargetChanged = 15,
    kDataBrowserUserStateChanged = 13,
    kDataBrowserSelectionSetChanged = 14,
};
enum : DataBrowserSetOption {
    kDataBrowserItemsAdd = 0,
    kDataBrowserItemsAssign = 1,
    kDataBrowserItemsToggle = 2,
    kDataBrowserItemsRemove = 3,
};
enum : DataBrowserSelectionFlags {
    kDataBrowserDragSelect = 1u << 0,
    kDataBrowserSelectOnlyOne = 1u << 1,
    kDataBrowserResetSelection = 1u << 2,
    kDataBrowserCmdTogglesSelection = 1u << 3,
    kDataBrowserNoDisjointSelection = 1u << 4,
    kDataBrowserAlwaysExtendSelection = 1u << 5,
    kDataBrowserNeverEmptySelectionSet = 1u << 6,
};
enum : DataBrowserSortOrder {
    kDataBrowserOrderUndefined = 0,
    kDataBrowserOrderIncreasing = 1,
    kDataBrowserOrderDecreasing = 2,
};
enum : DataBrowserRevealOptions {
    kDataBrowserRevealOnly = 0,
    kDataBrowserRevealAndCenterInView = 1u << 0,
    kDataBrowserRevealWithoutSelecting = 1u << 1,
};
enum : DataBrowserTableViewColumnIndex { kDataBrowserListViewAppendColumn = 0xFFFFFFFFu };

typedef OSStatus (*DataBrowserItemDataProcPtr)(ControlRef browser, DataBrowserItemID item,
                                               DataBrowserPropertyID property, DataBrowserItemDataRef itemData,
                                               Boolean setValue);
typedef Boolean (*DataBrowserItemCompareProcPtr)(ControlRef browser, DataBrowserItemID itemOne,
                                                 DataBrowserItemID itemTwo, DataBrowserPropertyID sortProperty);
typedef void (*DataBrowserItemNotificationProcPtr)(ControlRef browser, DataBrowserItemID item,
                                                   DataBrowserItemNotification message);
typedef DataBrowserItemDataProcPtr DataBrowserItemDataUPP;
typedef DataBrowserItemCompareProcPtr DataBrowserItemCompareUPP;
typedef DataBrowserItemNotificationProcPtr DataBrowserItemNotificationUPP;
inline DataBrowserItemDataUPP NewDataBrowserItemDataUPP(DataBrowserItemDataProcPtr p) { return p; }
inline DataBrowserItemCompareUPP NewDataBrowserItemCompareUPP(DataBrowserItemCompareProcPtr p) { return p; }
inline DataBrowserItemNotificationUPP NewDataBrowserItemNotificationUPP(DataBrowserItemNotificationProcPtr p)
{
    return p;
}
inline void DisposeDataBrowserItemDataUPP(DataBrowserItemDataUPP) {}
inline void DisposeDataBrowserItemCompareUPP(DataBrowserItemCompareUPP) {}
inline void DisposeDataBrowserItemNotificationUPP(DataBrowserItemNotificationUPP) {}

enum : uint32_t { kDataBrowserLatestCallbacks = 0 };
struct DataBrowserCallbacks {
    uint32_t version;  // kDataBrowserLatestCallbacks
    union {
        struct {
            DataBrowserItemDataUPP itemDataCallback;
            DataBrowserItemCompareUPP itemCompareCallback;
            DataBrowserItemNotificationUPP itemNotificationCallback;
            void* addDragItemCallback;
            void* acceptDragCallback;
            void* receiveDragCallback;
            void* postProcessDragCallback;
            void* itemHelpContentCallback;
            void* getContextualMenuCallback;
            void* selectContextualMenuCallback;
        } v1;
    } u;
};
// Clears the record and sets its version.
OSStatus InitDataBrowserCallbacks(DataBrowserCallbacks* callbacks);

// The drag callbacks (in the record as untyped slots): a row drag of the selected rows
// inside the list asks addDragItem for each row (shown order), acceptDrag while the pointer
// moves over a row (item 0 off the rows) and receiveDrag at the drop; the drag carries what
// addDragItem put in it and reports itself inside the sender window. After the drag the
// list sends a control hit of part kControlDataBrowserDraggedPart.
typedef struct OpaqueDragRef* DragRef;
typedef UInt32 DragItemRef;
typedef Boolean (*DataBrowserAddDragItemProcPtr)(ControlRef browser, DragRef theDrag, DataBrowserItemID item,
                                                 DragItemRef* itemRef);
typedef Boolean (*DataBrowserAcceptDragProcPtr)(ControlRef browser, DragRef theDrag, DataBrowserItemID item);
typedef Boolean (*DataBrowserReceiveDragProcPtr)(ControlRef browser, DragRef theDrag, DataBrowserItemID item);

// Custom cells (columns of kDataBrowserCustomType): the owner draws each cell, says whether
// a click hits it and tracks the click. Rectangles are local to the control's window.
typedef int16_t DataBrowserTrackingResult;
enum : DataBrowserTrackingResult {
    kDataBrowserContentHit = 1,
    kDataBrowserNothingHit = 0,
    kDataBrowserStopTracking = -1,
};
typedef void (*DataBrowserDrawItemProcPtr)(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                           DataBrowserItemState itemState, const Rect* theRect, SInt16 gdDepth,
                                           Boolean colorDevice);
typedef Boolean (*DataBrowserHitTestProcPtr)(ControlRef browser, DataBrowserItemID itemID,
                                             DataBrowserPropertyID property, const Rect* theRect,
                                             const Rect* mouseRect);
typedef DataBrowserTrackingResult (*DataBrowserTrackingProcPtr)(ControlRef browser, DataBrowserItemID itemID,
                                                                DataBrowserPropertyID property, const Rect* theRect,
                                                                Point startPt, EventModifiers modifiers);
typedef DataBrowserDrawItemProcPtr DataBrowserDrawItemUPP;
typedef DataBrowserHitTestProcPtr DataBrowserHitTestUPP;
typedef DataBrowserTrackingProcPtr DataBrowserTrackingUPP;
inline DataBrowserDrawItemUPP NewDataBrowserDrawItemUPP(DataBrowserDrawItemProcPtr p) { return p; }
inline DataBrowserHitTestUPP NewDataBrowserHitTestUPP(DataBrowserHitTestProcPtr p) { return p; }
inline DataBrowserTrackingUPP NewDataBrowserTrackingUPP(DataBrowserTrackingProcPtr p) { return p; }
enum : uint32_t { kDataBrowserLatestCustomCallbacks = 0 };
struct DataBrowserCustomCallbacks {
    uint32_t version;  // kDataBrowserLatestCustomCallbacks
    union {
        struct {
            DataBrowserDrawItemUPP drawItemCallback;
            void* editTextCallback;
            DataBrowserHitTestUPP hitTestCallback;
            DataBrowserTrackingUPP trackingCallback;
            void* dragRegionCallback;
            void* acceptDragCallback;
            void* receiveDragCallback;
        } v1;
    } u;
};
OSStatus InitDataBrowserCustomCallbacks(DataBrowserCustomCallbacks* callbacks);
OSStatus SetDataBrowserCustomCallbacks(ControlRef browser, const DataBrowserCustomCallbacks* callbacks);
OSStatus GetDataBrowserCustomCallbacks(ControlRef browser, DataBrowserCustomCallbacks* callbacks);
// Drops on the rows of a list (our form of the list's drag callbacks). Rows dragged within
// the same list take the list's one row-drag path (as with the drag callbacks above): the
// drag carries their item IDs ('magn', 4 bytes each, machine order) and the hint text
// ('TEXT'), and the owner is asked with the IDs; files dragged in from outside arrive as
// file specifications (the drag module's bounded URI list). accept answers whether the drop
// may happen on the row (0: no row), receive whether it was taken. A list with the drag
// callbacks drags its rows through those. Modifier keys are decoration only.
struct DataBrowserDropCallbacks {
    Boolean (*acceptRows)(ControlRef browser, DataBrowserItemID target, const DataBrowserItemID* rows, size_t count,
                          EventModifiers modifiers);
    Boolean (*receiveRows)(ControlRef browser, DataBrowserItemID target, const DataBrowserItemID* rows, size_t count);
    Boolean (*acceptFiles)(ControlRef browser, DataBrowserItemID target, const FSSpec* files, size_t count,
                           EventModifiers modifiers);
    Boolean (*receiveFiles)(ControlRef browser, DataBrowserItemID target, const FSSpec* files, size_t count);
    const char* hint;   // the text a row dragged out of the list leaves
};
OSStatus SetDataBrowserDropCallbacks(ControlRef browser, const DataBrowserDropCallbacks* callbacks);
// Our own, for tests: a drop as the widget delivers it (a drag of those rows, accepted,
// then received when accepted); 1 when taken.
int PlatformDropRowsOnDataBrowserItem(ControlRef browser, DataBrowserItemID target, const DataBrowserItemID* rows,
                                      size_t count, EventModifiers modifiers);
int PlatformDropFilesOnDataBrowserItem(ControlRef browser, DataBrowserItemID target, const FSSpec* files, size_t count,
                                       EventModifiers modifiers);
// Our own, for tests: a press in a custom cell at a point of the cell, whose rectangle
// then starts at 0, 0; the tracking callback's answer.
DataBrowserTrackingResult PlatformTrackDataBrowserCustomCell(ControlRef browser, DataBrowserItemID item,
                                                             DataBrowserPropertyID property, Point inCell,
                                                             EventModifiers modifiers);

enum : uint32_t { kDataBrowserListViewLatestHeaderDesc = 0 };
struct DataBrowserListViewHeaderDesc {
    uint32_t version;
    uint16_t minimumWidth;
    uint16_t maximumWidth;
    int16_t titleOffset;
    CFStringRef titleString;
    DataBrowserSortOrder initialOrder;
    ControlFontStyleRec btnFontStyle;
    ControlButtonContentInfo btnContentInfo;
};
struct DataBrowserTableViewColumnDesc {
    DataBrowserTableViewColumnID propertyID;
    DataBrowserPropertyType propertyType;
    DataBrowserPropertyFlags propertyFlags;
};
struct DataBrowserListViewColumnDesc {
    DataBrowserTableViewColumnDesc propertyDesc;
    DataBrowserListViewHeaderDesc headerBtnDesc;
};

// Columns. position kDataBrowserListViewAppendColumn (or anything past the end) appends.
OSStatus AddDataBrowserListViewColumn(ControlRef browser, DataBrowserListViewColumnDesc* columnDesc,
                                      DataBrowserTableViewColumnIndex position);
OSStatus RemoveDataBrowserTableViewColumn(ControlRef browser, DataBrowserTableViewColumnID column);
OSStatus GetDataBrowserTableViewColumnCount(ControlRef browser, UInt32* numColumns);
OSStatus SetDataBrowserTableViewNamedColumnWidth(ControlRef browser, DataBrowserTableViewColumnID column,
                                                 UInt16 width);
OSStatus GetDataBrowserTableViewNamedColumnWidth(ControlRef browser, DataBrowserTableViewColumnID column,
                                                 UInt16* width);
OSStatus SetDataBrowserCallbacks(ControlRef browser, const DataBrowserCallbacks* callbacks);
OSStatus GetDataBrowserCallbacks(ControlRef browser, DataBrowserCallbacks* callbacks);

// Items. A null items list with numItems n adds (removes, updates) the IDs 1 to n; for
// remove and update, null with 0 means every item of the container.
OSStatus AddDataBrowserItems(ControlRef browser, DataBrowserItemID container, ItemCount numItems,
                             const DataBrowserItemID* items, DataBrowserPropertyID preSortProperty);
OSStatus RemoveDataBrowserItems(ControlRef browser, DataBrowserItemID container, ItemCount numItems,
                                const DataBrowserItemID* items, DataBrowserPropertyID preSortProperty);
OSStatus UpdateDataBrowserItems(ControlRef browser, DataBrowserItemID container, ItemCount numItems,
                                const DataBrowserItemID* items, DataBrowserPropertyID preSortProperty,
                                DataBrowserPropertyID propertyID);
// The items in their shown order appended to the handle as DataBrowserItemIDs (the handle
// is resized to hold them).
OSStatus GetDataBrowserItems(ControlRef browser, DataBrowserItemID container, Boolean recurse,
                             DataBrowserItemState state, Handle items);
OSStatus GetDataBrowserItemCount(ControlRef browser, DataBrowserItemID container, Boolean recurse,
                                 DataBrowserItemState state, ItemCount* numItems);
OSStatus GetDataBrowserItemState(ControlRef browser, DataBrowserItemID item, DataBrowserItemState* state);

// Selection.
OSStatus SetDataBrowserSelectedItems(ControlRef browser, ItemCount numItems, const DataBrowserItemID* items,
                                     DataBrowserSetOption operation);
// The first and last selected items in the shown order (0, 0 when nothing is selected).
OSStatus GetDataBrowserSelectionAnchor(ControlRef browser, DataBrowserItemID* first, DataBrowserItemID* last);
Boolean IsDataBrowserItemSelected(ControlRef browser, DataBrowserItemID item);
OSStatus SetDataBrowserSelectionFlags(ControlRef browser, DataBrowserSelectionFlags selectionFlags);
OSStatus GetDataBrowserSelectionFlags(ControlRef browser, DataBrowserSelectionFlags* selectionFlags);

// Sorting: the compare callback orders the items of the sort column (item IDs when none).
OSStatus SetDataBrowserSortProperty(ControlRef browser, DataBrowserPropertyID property);
OSStatus GetDataBrowserSortProperty(ControlRef browser, DataBrowserPropertyID* property);
OSStatus SetDataBrowserSortOrder(ControlRef browser, DataBrowserSortOrder order);
OSStatus GetDataBrowserSortOrder(ControlRef browser, DataBrowserSortOrder* order);

// Scrolling and showing: positions are pixels from the top and the left of the rows.
OSStatus RevealDataBrowserItem(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                               DataBrowserRevealOptions options);
OSStatus GetDataBrowserScrollPosition(ControlRef browser, UInt32* top, UInt32* left);
OSStatus SetDataBrowserScrollPosition(ControlRef browser, UInt32 top, UInt32 left);
OSStatus SetDataBrowserHasScrollBars(ControlRef browser, Boolean horiz, Boolean vert);
OSStatus GetDataBrowserHasScrollBars(ControlRef browser, Boolean* horiz, Boolean* vert);
OSStatus SetDataBrowserListViewHeaderBtnHeight(ControlRef browser, UInt16 height);
OSStatus GetDataBrowserListViewHeaderBtnHeight(ControlRef browser, UInt16* height);
OSStatus SetDataBrowserTableViewRowHeight(ControlRef browser, UInt16 height);
OSStatus GetDataBrowserTableViewRowHeight(ControlRef browser, UInt16* height);

// Containers (the tree form).
OSStatus OpenDataBrowserContainer(ControlRef browser, DataBrowserItemID container);
OSStatus CloseDataBrowserContainer(ControlRef browser, DataBrowserItemID container);
OSStatus SetDataBrowserTarget(ControlRef browser, DataBrowserItemID target);
// The tree form: rows whose item answers kDataBrowserItemIsContainerProperty true get a
// disclosure triangle in this column; opening one sends kDataBrowserContainerOpened, on
// which the caller adds the container's items.
OSStatus SetDataBrowserListViewDisclosureColumn(ControlRef browser, DataBrowserTableViewColumnID column,
                                                Boolean expandableRows);
OSStatus GetDataBrowserTarget(ControlRef browser, DataBrowserItemID* target);

// Editing a text cell.
OSStatus SetDataBrowserEditItem(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property);
OSStatus GetDataBrowserEditItem(ControlRef browser, DataBrowserItemID* item, DataBrowserPropertyID* property);

// The item-data callback's setters and getters.
OSStatus SetDataBrowserItemDataText(DataBrowserItemDataRef itemData, CFStringRef text);
OSStatus GetDataBrowserItemDataText(DataBrowserItemDataRef itemData, CFStringRef* text);
// A date cell: seconds since 1 January 1904 (signed, 64 bits), shown in local time.
OSStatus SetDataBrowserItemDataLongDateTime(DataBrowserItemDataRef itemData, int64_t secondsSince1904);
OSStatus SetDataBrowserItemDataButtonValue(DataBrowserItemDataRef itemData, ThemeButtonValue value);
OSStatus GetDataBrowserItemDataButtonValue(DataBrowserItemDataRef itemData, ThemeButtonValue* value);
OSStatus SetDataBrowserItemDataIcon(DataBrowserItemDataRef itemData, IconRef icon);
OSStatus SetDataBrowserItemDataValue(DataBrowserItemDataRef itemData, SInt32 value);
OSStatus GetDataBrowserItemDataValue(DataBrowserItemDataRef itemData, SInt32* value);
OSStatus SetDataBrowserItemDataMenuRef(DataBrowserItemDataRef itemData, MenuRef menu);
OSStatus SetDataBrowserItemDataBooleanValue(DataBrowserItemDataRef itemData, Boolean value);
OSStatus GetDataBrowserItemDataProperty(DataBrowserItemDataRef itemData, DataBrowserPropertyID* property);
OSStatus GetDataBrowserItemDataItemID(DataBrowserItemDataRef itemData, DataBrowserItemID* item);
OSStatus GetDataBrowserItemDataBooleanValue(DataBrowserItemDataRef itemData, Boolean* value);
// Our own, for tests: a user's double click on the item's row (notification and 'cntl' 1).
int PlatformActivateDataBrowserItem(ControlRef browser, DataBrowserItemID item);
// Our own, for tests: a cell's text and button value as the item-data callback gives them,
// and a user's change of a check-box or text cell (the stored value the callback decided
// comes back in *stored).
std::string PlatformDataBrowserCellText(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property);
ThemeButtonValue PlatformDataBrowserButtonCell(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property);
OSStatus PlatformDataBrowserSetButtonCell(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                          ThemeButtonValue offered, ThemeButtonValue* stored);
OSStatus PlatformDataBrowserSetTextCell(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                        const std::string& text);

// The rectangle (local to the window) of the item's cell in the property's column, or of
// the whole row for kDataBrowserItemNoProperty; errDataBrowserItemNotFound when the row is
// not shown. Headless, rows follow the header at the row height from the scroll position.
enum : DataBrowserPropertyPart { kDataBrowserPropertyEnclosingPart = 0, kDataBrowserPropertyContentPart = '----' };
OSStatus GetDataBrowserItemPartBounds(ControlRef browser, DataBrowserItemID item, DataBrowserPropertyID property,
                                      DataBrowserPropertyPart part, Rect* bounds);
// Our own, for tests: a user's click in the item's custom cell at the point (local to the
// window): the hit test with a 1-pixel mouse rectangle, then the tracking; answers the
// tracking's result, kDataBrowserNothingHit when the cell was not hit.
DataBrowserTrackingResult PlatformClickDataBrowserCustomCell(ControlRef browser, DataBrowserItemID item,
                                                             DataBrowserPropertyID property, Point where);
// Our own, for tests: a user's drag of the selected rows onto the item (0: off the rows)
// with the modifier keys (classic) held at the drop, as the toolkit's row drag runs it.
// Answers 1 when the drop was accepted and received.
int PlatformDragDataBrowserSelectionOnto(ControlRef browser, DataBrowserItemID onto, EventModifiers modifiers);

// --- List boxes ('lhan') --------------------------------------------------------------------
// A list of cells (columns by rows) with byte data per cell; Cell is (v = row, h = column).
typedef Point Cell;
typedef Rect ListBounds;
struct ListPrivate;
struct ListRec {
    Rect rView;          // the list's rectangle in its window
    Point cellSize;
    ListBounds visible;  // the cells in view
    ListBounds dataBounds;  // columns left..right, rows top..bottom
    int16_t selFlags;
    SRefCon refCon;
    ControlRef owner;
    ListPrivate* priv;
};
typedef ListRec* ListPtr;
typedef ListPtr* ListHandle;
typedef ListHandle ListRef;
enum : int16_t {
    lExtendDrag = 0x02,
    lNoDisjoint = 0x04,
    lNoExtend = 0x08,
    lNoRect = 0x10,
    lUseSense = 0x20,
    lNoNilHilite = 0x40,
    lOnlyOne = -128,
};
// Inserts count rows before rowNum (past the end: appended); answers the first new row.
SInt16 LAddRow(SInt16 count, SInt16 rowNum, ListHandle list);
void LDelRow(SInt16 count, SInt16 rowNum, ListHandle list);  // count 0: every row
SInt16 LAddColumn(SInt16 count, SInt16 colNum, ListHandle list);
void LDelColumn(SInt16 count, SInt16 colNum, ListHandle list);
void LSetCell(const void* dataPtr, SInt16 dataLen, Cell theCell, ListHandle list);
// *dataLen gives the buffer's size and receives the bytes copied (never more).
void LGetCell(void* dataPtr, SInt16* dataLen, Cell theCell, ListHandle list);
void LClrCell(Cell theCell, ListHandle list);
// With next true: the first selected cell at or after *theCell (rows first), answered in
// *theCell; false when none. With next false: whether *theCell is selected.
Boolean LGetSelect(Boolean next, Cell* theCell, ListHandle list);
void LSetSelect(Boolean setIt, Cell theCell, ListHandle list);
void LSize(SInt16 listWidth, SInt16 listHeight, ListHandle list);
void LAutoScroll(ListHandle list);
void LScroll(SInt16 dCols, SInt16 dRows, ListHandle list);
void LSetDrawingMode(Boolean drawIt, ListHandle list);
void LUpdate(RgnHandle theRgn, ListHandle list);
ListBounds* GetListDataBounds(ListHandle list, ListBounds* bounds);
ListBounds* GetListVisibleCells(ListHandle list, ListBounds* visible);
OptionBits GetListSelectionFlags(ListHandle list);
void SetListSelectionFlags(ListHandle list, OptionBits selectionFlags);
SRefCon GetListRefCon(ListHandle list);
void SetListRefCon(ListHandle list, SRefCon refCon);
Point* GetListCellSize(ListHandle list, Point* size);
