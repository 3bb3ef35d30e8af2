#pragma once
// The plain records and codes of the application's windows: the display formats a window
// copies at construction, the kinds that mark the application's own windows, the window
// type and modality codes, the preset event groups of the generic handlers, the placements
// beside a rectangle and the answers of the saving sheets. Files that only test a window's
// type or read these codes include this header, not the window class.
#include <cstddef>
#include <cstdint>

// The window's own copy of the global display formats, taken at construction.
struct WindowsCopyOfGlobalPrefsRelevantToWindow {
    uint8_t dateForm = 0;          // 0 short, 1 long, 2 abbreviated
    uint8_t timeWithSeconds = 0;
    int32_t numberFormat = 1;
    int32_t numberOfDecimals = 2;
    int32_t dateSelector = 9;      // the date format number
    int32_t dateStyle = 1;         // 1: the extended date-time format
    char customDateFormat[256] = {};
};

inline constexpr size_t kWindowTitleSize = 512;

// The kind that marks a window as one of the application's own, and the kind a window
// gets while its object is destroyed.
inline constexpr int16_t kBaseWindowKind = 2000;
inline constexpr int16_t kDeadBaseWindowKind = 3000;

// Window type codes (SetWindowType, GetWindowType).
enum : int {
    kWindowTypeNotSet = -1,
    kWindowTypeViewer = 1,
    kWindowTypeWorksheet = 2,
    kWindowTypeDataBase = 3,
    kWindowTypePicker = 4,              // pop-up picker or tool selector (modal picker loop)
    kWindowTypeOldVariablePalette = 5,
    kWindowTypeDataManipulator = 7,
    kWindowTypePalette = 8,
    kWindowTypeTextImportFirstPage = 50,
    kWindowTypePreferences = 60,
    kWindowTypeMovableModal = 100,      // movable-modal dialog or sheet
    kWindowTypeMethodDrawer = 101,
    kWindowTypeFloatingPalette = 102,
    kWindowTypePageDrawer = 103,
    kWindowTypePseudoControl = 104,
};

// Modality codes (GetWindowModality).
enum : int { kWindowModalitySheet = 0, kWindowModalityApplicationModal = 1, kWindowModalityOrdinary = 3 };

// Preset groups of platform events for the generic window and control handlers.
enum BxTypeOfEvent : int {
    kBxWindowDrawContent = 0,
    kBxControlHit = 1,
    kBxBoundsChanged = 2,
    kBxBoundsAndHit = 3,
    kBxBoundsCloseAndHit = 4,
    kBxFloatingPaletteEvents = 5,
    kBxCloseHitTrackMouseBounds = 6,
    kBxDrawerEvents = 7,
    kBxModalWindowEvents = 8,
    kBxControlTrack = 9,
    kBxControlDrag = 10,
    kBxControlTrackAndDrag = 11,
    kBxUnicodeForKey = 12,
    kBxPseudoControlEvents = 13,
};

// Where MoveWindowRelativeGlobalCoorRect puts a window beside a rectangle.
enum MoveWindowAction : int {
    kMoveWindowCentredOnCorner = 0,  // centred on the rectangle's top-left corner
    kMoveWindowToTheLeft = 1,
    kMoveWindowToTheRight = 2,
};

// Answers of the save question and the Save As sheet (GetTheNavigationUserActionResult):
// -1 while the sheet runs; the Save As sheet records a new folder and stays open.
enum : int {
    kNavAnswerRunning = -1,
    kNavAnswerDontSave = 0,
    kNavAnswerSave = 1,
    kNavAnswerCancel = 2,
    kNavAnswerNewFolder = 5
};
