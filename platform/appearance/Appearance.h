#pragma once
// The look of the system: cursors, the theme's highlight colour and metrics, theme drawing
// of buttons, placards, wells, focus rings, frames, group boxes, separators and tabs (GTK's
// renderer on a display, plain Cairo figures headless), and help tags shown as our own
// borderless pop-up beside their hot rectangle. The theme fonts' family comes from the GTK
// settings in the draw module (Fonts.h).
#include "platform/core/HelpContent.h"
#include "platform/core/MacTypes.h"
#include "platform/draw/DrawTypes.h"
#include "platform/draw/Fonts.h"
#include "platform/windows/Windows.h"

#include <cstdint>
#include <string>

// ---- Cursors ---------------------------------------------------------------------------------
struct Cursor {
    uint16_t data[16];
    uint16_t mask[16];
    Point hotSpot;
    int16_t resourceID;  // our own: the 'CURS' file resource it was read from, 0 for none
};
typedef Cursor* CursPtr;
typedef CursPtr* CursHandle;
typedef uint32_t ThemeCursor;

enum : ThemeCursor {
    kThemeArrowCursor = 0,
    kThemeCopyArrowCursor = 1,
    kThemeAliasArrowCursor = 2,
    kThemeContextualMenuArrowCursor = 3,
    kThemeIBeamCursor = 4,
    kThemeCrossCursor = 5,
    kThemePlusCursor = 6,
    kThemeWatchCursor = 7,
    kThemeClosedHandCursor = 8,
    kThemeOpenHandCursor = 9,
    kThemePointingHandCursor = 10,
    kThemeCountingUpHandCursor = 11,
    kThemeCountingDownHandCursor = 12,
    kThemeCountingUpAndDownHandCursor = 13,
    kThemeSpinningCursor = 14,
    kThemeResizeLeftCursor = 17,
    kThemeResizeRightCursor = 18,
    kThemeResizeLeftRightCursor = 19,
    kThemeNotAllowedCursor = 20,
    kThemeResizeUpCursor = 21,
    kThemeResizeDownCursor = 22,
    kThemeResizeUpDownCursor = 23,
    kThemePoofCursor = 24,
};
// The classic cursor resource numbers.
enum : int16_t { iBeamCursor = 1, crossCursor = 2, plusCursor = 3, watchCursor = 4 };

// A cursor from a cursor record of the resource files (a PNG with its hot spot); null when
// there is none. The handle stays valid for the life of the program, as resources do.
CursHandle GetCursor(int16_t cursorID);
void InitCursor();  // the arrow, shown
OSStatus SetThemeCursor(ThemeCursor cursor);
void SetCursor(const Cursor* cursor);
// Nested: as many ShowCursor calls as HideCursor calls show it again.
void HideCursor();
void ShowCursor();
// Hidden until the cursor is next set (the callers set it again when the mouse moves).
void ObscureCursor();

// What the cursor is now (tests): the theme cursor, or the resource number of a cursor set
// with SetCursor, and whether it shows.
struct CursorState {
    ThemeCursor theme;
    int16_t resourceID;  // 0 when a theme cursor is shown
    bool visible;
    bool obscured;
};
CursorState GetCursorState();

// ---- Theme collections (the highlight colour) ----------------------------------------------
struct OpaqueCollection;
typedef OpaqueCollection* Collection;
typedef FourCharCode CollectionTag;
enum : CollectionTag { kThemeHighlightColorTag = 'hcol' };
inline constexpr OSErr collectionItemNotFoundErr = -5752;
inline constexpr OSErr collectionIndexRangeErr = -5753;

Collection NewCollection();
void DisposeCollection(Collection c);
// Fills the collection with the theme: 'hcol' 1 is the highlight colour (an RGBColor), the
// style context's selected background on a display, the platform's blue headless.
OSStatus GetTheme(Collection c);
// Copies at most *itemSize bytes of the item into itemData (either may be null) and answers
// the item's full size in *itemSize.
OSErr GetTaggedCollectionItem(Collection c, CollectionTag tag, int32_t whichItem, int32_t* itemSize, void* itemData);
OSErr AddCollectionItem(Collection c, CollectionTag tag, int32_t id, int32_t itemSize, const void* itemData);
int32_t CountTaggedCollectionItems(Collection c, CollectionTag tag);

// ---- Metrics ---------------------------------------------------------------------------------
typedef uint32_t ThemeMetric;
enum : ThemeMetric {
    kThemeMetricScrollBarWidth = 0,
    kThemeMetricSmallScrollBarWidth = 1,
    kThemeMetricCheckBoxHeight = 2,
    kThemeMetricRadioButtonHeight = 3,
    kThemeMetricEditTextWhitespace = 4,
    kThemeMetricEditTextFrameOutset = 5,
    kThemeMetricListBoxFrameOutset = 6,
    kThemeMetricFocusRectOutset = 7,
    kThemeMetricImageWellThickness = 8,
    kThemeMetricScrollBarOverlap = 9,
    kThemeMetricLargeTabHeight = 10,
    kThemeMetricLargeTabCapsWidth = 11,
    kThemeMetricTabFrameOverlap = 12,
    kThemeMetricTabIndentOrStyle = 13,
    kThemeMetricTabOverlap = 14,
    kThemeMetricSmallTabHeight = 15,
    kThemeMetricSmallTabCapsWidth = 16,
    kThemeMetricDisclosureButtonHeight = 17,
    kThemeMetricRoundButtonSize = 18,
    kThemeMetricPushButtonHeight = 19,
    kThemeMetricListHeaderHeight = 20,
    kThemeMetricSmallCheckBoxHeight = 21,
    kThemeMetricDisclosureButtonWidth = 22,
    kThemeMetricSmallDisclosureButtonHeight = 23,
    kThemeMetricSmallDisclosureButtonWidth = 24,
    kThemeMetricDisclosureTriangleHeight = 25,
    kThemeMetricDisclosureTriangleWidth = 26,
    kThemeMetricLittleArrowsHeight = 27,
    kThemeMetricLittleArrowsWidth = 28,
    kThemeMetricPaneSplitterHeight = 29,
    kThemeMetricPopupButtonHeight = 30,
    kThemeMetricSmallPopupButtonHeight = 31,
    kThemeMetricLargeProgressBarThickness = 32,
    kThemeMetricPullDownHeight = 33,
    kThemeMetricSmallPullDownHeight = 34,
    kThemeMetricSmallPushButtonHeight = 35,
    kThemeMetricSmallRadioButtonHeight = 36,
    kThemeMetricRelevanceIndicatorHeight = 37,
    kThemeMetricComboBoxLargeBottomShadowOffset = 38,
    kThemeMetricComboBoxLargeRightShadowOffset = 39,
    kThemeMetricComboBoxSmallBottomShadowOffset = 40,
    kThemeMetricComboBoxSmallRightShadowOffset = 41,
    kThemeMetricComboBoxLargeDisclosureWidth = 42,
    kThemeMetricComboBoxSmallDisclosureWidth = 43,
    kThemeMetricRoundTextFieldContentInsetLeft = 44,
    kThemeMetricRoundTextFieldContentInsetRight = 45,
    kThemeMetricRoundTextFieldContentInsetBottom = 46,
    kThemeMetricRoundTextFieldContentInsetTop = 47,
    kThemeMetricRoundTextFieldContentHeight = 48,
    kThemeMetricComboBoxMiniBottomShadowOffset = 49,
    kThemeMetricComboBoxMiniDisclosureWidth = 50,
    kThemeMetricComboBoxMiniRightShadowOffset = 51,
    kThemeMetricLittleArrowsMiniHeight = 52,
    kThemeMetricLittleArrowsMiniWidth = 53,
    kThemeMetricLittleArrowsSmallHeight = 54,
    kThemeMetricLittleArrowsSmallWidth = 55,
    kThemeMetricMiniRadioButtonHeight = 56,
    kThemeMetricMiniCheckBoxHeight = 57,
    kThemeMetricMiniDisclosureButtonHeight = 58,
    kThemeMetricMiniDisclosureButtonWidth = 59,
    kThemeMetricMiniPopupButtonHeight = 60,
    kThemeMetricMiniPushButtonHeight = 61,
    kThemeMetricMiniPullDownHeight = 62,
    kThemeMetricMiniTabHeight = 63,
    kThemeMetricMiniTabCapsWidth = 64,
    kThemeMetricMiniScrollBarWidth = 65,
    kThemeMetricMenuMarkColumnWidth = 66,
    kThemeMetricMenuExcludedMarkColumnWidth = 67,
    kThemeMetricMenuIconTrailingEdgeMargin = 68,
    kThemeMetricMenuTextLeadingEdgeMargin = 69,
    kThemeMetricMenuTextTrailingEdgeMargin = 70,
    kThemeMetricMenuIndentWidth = 71,
};
inline constexpr OSStatus themeInvalidMetricErr = -30580;  // our own code for an unknown metric
// The sizes our dialog resources are laid out for (the compact GTK style keeps to them).
OSStatus GetThemeMetric(ThemeMetric metric, int32_t* outMetric);

// ---- Theme drawing ---------------------------------------------------------------------------
typedef uint16_t ThemeButtonKind;
typedef uint16_t ThemeButtonValue;
typedef uint16_t ThemeButtonAdornment;
typedef uint16_t ThemeTabStyle;
typedef uint16_t ThemeTabDirection;
typedef void* ThemeEraseUPP;
typedef void* ThemeButtonDrawUPP;

enum : ThemeButtonKind {
    kThemePushButton = 0,
    kThemeCheckBox = 1,
    kThemeRadioButton = 2,
    kThemeBevelButton = 3,
    kThemeArrowButton = 4,
    kThemePopupButton = 5,
    kThemeDisclosureButton = 6,
    kThemeIncDecButton = 7,
    kThemeSmallBevelButton = 8,
    kThemeMediumBevelButton = 3,
    kThemeLargeBevelButton = 9,
    kThemeListHeaderButton = 10,
    kThemeRoundButton = 11,
    kThemeLargeRoundButton = 12,
    kThemeSmallCheckBox = 13,
    kThemeSmallRadioButton = 14,
    kThemeRoundedBevelButton = 15,
    kThemeComboBox = 16,
    kThemeComboBoxSmall = 17,
    kThemeComboBoxMini = 18,
    kThemeMiniCheckBox = 19,
    kThemeMiniRadioButton = 20,
};
enum : ThemeButtonValue { kThemeButtonOff = 0, kThemeButtonOn = 1, kThemeButtonMixed = 2 };
enum : ThemeButtonAdornment {
    kThemeAdornmentNone = 0,
    kThemeAdornmentDefault = 1 << 0,
    kThemeAdornmentFocus = 1 << 2,
    kThemeAdornmentRightToLeft = 1 << 4,
    kThemeAdornmentDrawIndicatorOnly = 1 << 5,
};
enum : ThemeDrawState { kThemeStateUnavailable = 7, kThemeStateUnavailableInactive = 8 };
enum : ThemeTabStyle {
    kThemeTabNonFront = 0,
    kThemeTabNonFrontPressed = 1,
    kThemeTabNonFrontInactive = 2,
    kThemeTabFront = 3,
    kThemeTabFrontInactive = 4,
    kThemeTabNonFrontUnavailable = 5,
    kThemeTabFrontUnavailable = 6,
};
enum : ThemeTabDirection { kThemeTabNorth = 0, kThemeTabSouth = 1, kThemeTabEast = 2, kThemeTabWest = 3 };

struct ThemeButtonDrawInfo {
    ThemeDrawState state;
    ThemeButtonValue value;
    ThemeButtonAdornment adornment;
};

// Each draws into the current port, or into the Quartz context set with
// SetThemeDrawingContext (in its user space, y down as the callers flip it).
void SetThemeDrawingContext(CGContextRef context);  // null: the current port again
// The context set with SetThemeDrawingContext (null while drawing goes to the current port):
// a button's label procedure draws its label into it.
CGContextRef GetThemeDrawingContext();
// A button's label procedure: called once the button is drawn, with the rectangle its label
// takes (inside the frame, left of a pop-up's arrow).
typedef void (*ThemeButtonDrawProcPtr)(const Rect* bounds, ThemeButtonKind kind, const ThemeButtonDrawInfo* info,
                                       URefCon userData, SInt16 depth, Boolean isColorDev);
// A transition (previous info given) is drawn as its final state.
OSStatus DrawThemeButton(const Rect* bounds, ThemeButtonKind kind, const ThemeButtonDrawInfo* newInfo,
                         const ThemeButtonDrawInfo* prevInfo, ThemeEraseUPP eraseProc, ThemeButtonDrawUPP labelProc,
                         URefCon userData);
OSStatus DrawThemePlacard(const Rect* bounds, ThemeDrawState state);
OSStatus DrawThemeGenericWell(const Rect* bounds, ThemeDrawState state, Boolean fillCenter);
OSStatus DrawThemeFocusRect(const Rect* bounds, Boolean hasFocus);
OSStatus DrawThemeEditTextFrame(const Rect* bounds, ThemeDrawState state);
OSStatus DrawThemePrimaryGroup(const Rect* bounds, ThemeDrawState state);
OSStatus DrawThemeSeparator(const Rect* bounds, ThemeDrawState state);
OSStatus DrawThemeTab(const Rect* bounds, ThemeTabStyle style, ThemeTabDirection direction, void* labelProc,
                      URefCon userData);
OSStatus DrawThemeTabPane(const Rect* bounds, ThemeDrawState state);
// The band across the top of a document window below its title bar, under the controls it
// holds: the theme's header-bar background with its bottom edge line.
OSStatus DrawThemeWindowHeader(const Rect* bounds, ThemeDrawState state);

// ---- Theme pen and drawing state ---------------------------------------------------------------
// Makes the current port's pen a solid pen in the brush's colour (its foreground colour).
OSStatus SetThemePen(ThemeBrush brush, int16_t depth, Boolean isColorDevice);
// The current port's pen, colours, colour patterns and text settings, to put back after
// drawing with the theme; SetThemeDrawingState restores them into the current port and, with
// disposeNow, releases the state (else DisposeThemeDrawingState does).
struct OpaqueThemeDrawingState;
typedef OpaqueThemeDrawingState* ThemeDrawingState;
OSStatus GetThemeDrawingState(ThemeDrawingState* state);
OSStatus SetThemeDrawingState(ThemeDrawingState state, Boolean disposeNow);
OSStatus DisposeThemeDrawingState(ThemeDrawingState state);
// Makes the brush's colour the current port's background colour (what EraseRect paints).
OSStatus SetThemeBackground(ThemeBrush brush, int16_t depth, Boolean isColorDevice);
// Makes the theme font's family, size and style the current port's text settings.
OSStatus UseThemeFont(ThemeFontID fontID, ScriptCode script);

// ---- Help tags -------------------------------------------------------------------------------
enum : HMTagDisplaySide {
    kHMOutsideTopScriptAligned = 1,
    kHMOutsideLeftCenterAligned = 2,
    kHMOutsideBottomScriptAligned = 3,
    kHMOutsideRightCenterAligned = 4,
    kHMOutsideTopLeftAligned = 5,
    kHMOutsideTopRightAligned = 6,
    kHMOutsideLeftTopAligned = 7,
    kHMOutsideLeftBottomAligned = 8,
    kHMOutsideBottomLeftAligned = 9,
    kHMOutsideBottomRightAligned = 10,
    kHMOutsideRightTopAligned = 11,
    kHMOutsideRightBottomAligned = 12,
};
// Shows the tag beside its hot rectangle (global coordinates), kept on screen: the short
// text, or the extended text while the command key is held (when it has one). A tag with no
// text hides the one shown.
OSStatus HMDisplayTag(const HMHelpContentRec* content);
OSStatus HMHideTag();

// The tag on screen (tests): 1 with its global frame and text when one shows.
int GetDisplayedHelpTag(Rect* frame, std::string* text);
// Where a tag of this size goes beside the hot rectangle on a screen (global coordinates).
Rect PlaceHelpTag(const Rect& hot, HMTagDisplaySide side, int width, int height, const Rect& screen);
