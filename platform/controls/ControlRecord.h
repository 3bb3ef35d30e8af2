#pragma once
// The records behind ControlRef and a window's control list, shared by the model
// (Controls.cpp, DataBrowser.cpp, ListBoxes.cpp) and its GTK side (ControlsGtk.cpp,
// DataBrowserGtk.cpp). Nothing outside platform/controls includes it.
#include "platform/core/RecordArena.h"
#include "platform/controls/Controls.h"
#include "platform/core/StyledText.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

typedef struct _GtkWidget GtkWidget;

struct DataBrowserModel;

constexpr uint32_t kLiveControlMagic = 0x434E544C;  // 'CNTL'

struct OpaqueControlRef {
    // An address once a control's is never another control's (platform/core/RecordArena.h).
    QUOREL_RECORD_IN_ARENA(OpaqueControlRef)
    uint32_t magic = kLiveControlMagic;
    bool disposed = false;
    WindowRef window = nullptr;
    OSType kind = 0;
    int32_t value = 0;
    int32_t minimum = 0;
    int32_t maximum = 0;
    int32_t viewSize = 0;
    std::string title;  // UTF-8
    SRefCon refCon = 0;
    UInt32 commandID = 0;
    ControlID id{0, 0};
    ControlFontStyleRec font{};
    ControlSize size = kControlSizeNormal;
    bool visible = true;
    bool active = true;
    bool enabled = true;
    ControlPartCode hilite = 0;
    OpaqueControlRef* parent = nullptr;
    std::vector<OpaqueControlRef*> children;
    Rect bounds{};
    ControlActionUPP action = nullptr;
    bool clickable = false;  // an icon or picture made to track: a click on it is its hit
    bool dragTracking = false;
    bool liveTracking = false;
    bool autoToggle = false;
    uint32_t features = 0;  // user panes

    // Text kinds (edit fields, static text, text views): UTF-8, selection in bytes.
    std::string text;
    size_t selStart = 0;
    size_t selEnd = 0;
    bool password = false;
    bool singleLine = false;
    bool locked = false;
    ControlKeyFilterUPP keyFilter = nullptr;
    // The single-level undo of plain text: the text and selection before the last edit by
    // the user (typing, or a replacement TextViewAccess.h makes for an edit command).
    bool canUndo = false;
    std::string undoText;
    size_t undoSelStart = 0, undoSelEnd = 0;
    // Styled text views (TextViewStyles.h): runs and paragraph records over `text`.
    bool styled = false;
    std::vector<StyledTextRun> runs;
    std::vector<StyledParagraph> paragraphs;
    // Push buttons, progress bars.
    bool isDefault = false;
    bool isCancel = false;
    bool indeterminate = false;
    // Pop-ups and bevel buttons.
    MenuRef menu = nullptr;
    uint64_t shownMenuRevision = 0;   // the menu's revision when a pop-up's rows were made
    int16_t menuID = 0;
    MenuItemIndex menuValue = 0;
    ControlBevelButtonBehavior behavior = 0;
    ControlButtonContentInfo content{};
    ControlButtonTextAlignment textAlign = 0;
    ControlButtonGraphicAlignment graphicAlign = 0;
    ControlButtonTextPlacement textPlace = 0;
    int16_t iconTransform = 0;
    int16_t iconAlignment = 0;
    // User panes.
    ControlUserPaneDrawUPP drawProc = nullptr;
    ControlUserPaneHitTestUPP hitTestProc = nullptr;
    ControlUserPaneTrackingUPP trackingProc = nullptr;
    ControlUserPaneIdleUPP idleProc = nullptr;
    ControlUserPaneKeyDownUPP keyDownProc = nullptr;
    ControlUserPaneActivateUPP activateProc = nullptr;
    ControlUserPaneFocusUPP focusProc = nullptr;
    // Clocks: the fourteen fields of the long date record.
    ClockType clockType = 0;
    ClockFlags clockFlags = 0;
    std::array<int16_t, 14> date{};
    // Tabs.
    std::vector<std::string> tabNames;
    std::vector<bool> tabEnabled;
    // Little arrows: the step, and the arrow of the last press till it is taken
    // (PlatformTakeTheLastPressedPart).
    int32_t increment = 1;
    ControlPartCode lastPressedPart = 0;
    // Colour well.
    RGBColor color{0, 0, 0};
    // List boxes.
    ListHandle list = nullptr;
    // Data browsers.
    DataBrowserModel* browser = nullptr;  // owned; freed by DataBrowserDispose

    // GTK side (null headless): the outer widget placed in the control layer, the inner
    // one that holds the value or text, and a depth counter set while we change the widget
    // ourselves so its signals are not taken for the user's.
    GtkWidget* widget = nullptr;
    GtkWidget* inner = nullptr;
    int syncing = 0;
};

// A window's controls: its root, the keyboard focus and every control in creation order.
struct WindowControls {
    OpaqueControlRef* root = nullptr;
    OpaqueControlRef* focus = nullptr;
    bool autoDragTracking = false;
    bool tracksItsControls = false;  // presses on its widgets are content presses
    bool tracksItsSliders = false;   // presses on its sliders are (a dialog's)
    std::vector<OpaqueControlRef*> all;
};

namespace controls_internal {
// The live control for a reference, or null for a tombstone or a pointer we never made.
OpaqueControlRef* Live(ControlRef control);
WindowControls* ControlsOf(WindowRef window, bool make);
bool IsTextKind(OSType kind);
bool IsEditKind(OSType kind);
// Whether a control of the kind can hold its window's keyboard focus: the fields, lists and
// clocks (and a user pane that says it supports the focus, which has no widget).
bool KindTakesTheKeyboardFocus(OSType kind);
// Sends 'cntl' 1 for the part (and 'cmds' 1 when the control has a command ID).
void SendControlHit(OpaqueControlRef* c, ControlPartCode part);
// Sends 'cntl' 51 for the part; noErr when a handler did the tracking.
OSStatus SendControlTrack(OpaqueControlRef* c, ControlPartCode part);
// The value held in [minimum, maximum].
int32_t Clamp(const OpaqueControlRef* c, int32_t v);
// Called when the user changed the widget: the model takes the new value or text.
void WidgetValueChanged(OpaqueControlRef* c, int32_t value, bool sendHit, ControlPartCode part);
void WidgetTextChanged(OpaqueControlRef* c, const std::string& utf8);
// The toolkit's own Tab step gave the control's widget its focus: the window's keyboard focus
// names the control from then on, so the window's Tab goes on from it (and the typed keys'
// handlers see the field that gets them). Only the record moves: the widget holds the focus
// already, with the selection the toolkit gave it.
void WidgetTookTheFocus(OpaqueControlRef* c);
// The toolkit's own Tab or Shift+Tab step (step 1 or -1) in the window, from the control whose
// widget holds the toolkit's focus, or from the window's keyboard focus when none does (the
// canvas had the keys): one step along the window's focus order, the one AdvanceKeyboardFocus
// and ReverseKeyboardFocus take. False when no control of the window can take the focus.
bool StepTheKeyboardFocusFrom(OpaqueControlRef* from, WindowRef window, int step);
// The key filter on typed or pasted text: the part of it the filter lets through.
std::string FilterText(OpaqueControlRef* c, const std::string& utf8);

// GTK side hooks (no-ops headless).
void GtkCreateControl(OpaqueControlRef* c);
void GtkDestroyControl(OpaqueControlRef* c);
void GtkSyncValue(OpaqueControlRef* c);
void GtkSyncText(OpaqueControlRef* c);
void GtkSyncTitle(OpaqueControlRef* c);
void GtkSyncState(OpaqueControlRef* c);  // visible, active, enabled, hilite, default
void GtkSyncBounds(OpaqueControlRef* c);
void GtkSyncFont(OpaqueControlRef* c);
void GtkSyncMenu(OpaqueControlRef* c);
void GtkSyncSelection(OpaqueControlRef* c);
void GtkSetFocus(OpaqueControlRef* c);
// The toolkit's focus taken from the control's widget, when it has it: keys typed next reach
// no field (a window whose focus is cleared).
void GtkDropFocus(OpaqueControlRef* c);
void GtkRedraw(OpaqueControlRef* c);
// Reads the text and selection from the widget into the model.
void GtkPullText(OpaqueControlRef* c);
// A printable character typed into a clock's field over its picked text (no-op headless).
void GtkTypeIntoClock(OpaqueControlRef* c, int charCode);
// A styled text view's runs and alignments put on its widget's buffer (no-op headless);
// the model's runs taken back from the widget after the user's edits; and a replacement of
// bytes [a, b) of the text that keeps a styled view's runs with their text.
void GtkApplyTextViewStyles(OpaqueControlRef* c);
// A multi-line text view that showed the end of its text keeps showing it when its height
// changes.
void GtkKeepTextViewAtItsEnd(GtkWidget* view);
void PullTextViewStyles(OpaqueControlRef* c);
void ReplaceControlText(OpaqueControlRef* c, size_t a, size_t b, const std::string& insert);
// Keeps the text and selection as they are now as the one edit an undo takes back (plain
// text only: a styled view offers no undo).
void RememberTextForUndo(OpaqueControlRef* c);
// The least size the control's widget takes, false headless; with `wholeTitle`, at least
// as wide as its title shows whole (a button's title ends in an ellipsis in less).
bool GtkMinimumSize(OpaqueControlRef* c, int* width, int* height, int* baseline, bool wholeTitle = false);

// Data browser parts.
void DataBrowserCreate(OpaqueControlRef* c, OSType style);
void DataBrowserDispose(OpaqueControlRef* c);
GtkWidget* DataBrowserMakeWidget(OpaqueControlRef* c);  // the tree view
void DataBrowserAfterRealize(OpaqueControlRef* c);
GtkWidget* DataBrowserTreeView(OpaqueControlRef* c);
void DataBrowserScrollbarsToWidget(OpaqueControlRef* c, GtkWidget* scrolled);
// Lists.
GtkWidget* ListBoxMakeWidget(OpaqueControlRef* c);  // the tree view
void ListBoxCreate(OpaqueControlRef* c, int rows, int columns, int cellHeight, int cellWidth);
void ListBoxDispose(OpaqueControlRef* c);
}  // namespace controls_internal
