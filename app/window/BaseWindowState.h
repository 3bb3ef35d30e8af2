/*
 * Holds a window's state as plain fields with starting values and no methods of its own.
 * BaseWindowTracking derives from it and reads the fields directly, since they are protected.
 * Handles, references and callbacks start null, so a window that never makes one can be told from
 * a window that has. The implicit destructor releases nothing behind the raw pointers, and a
 * memberwise copy would share them, so the deriving classes must see to release.
 */
#pragma once
// The data every window carries: the members of BaseWindow, in the order each window makes
// them (and releases them in reverse). BaseWindow derives from it and keeps the members'
// names; they stay for the window classes' own use.
#include "app/window/records/WindowRecords.h"
#include "platform/core/MacTypes.h"
#include "platform/drag/Drag.h"
#include "platform/draw/DrawTypes.h"
#include "platform/draw/QuickDraw.h"
#include "platform/events/EventHandlers.h"
#include "platform/navigation/Navigation.h"
#include "platform/printing/Printing.h"
#include "platform/windows/Windows.h"

#include <cstdint>

// Pointers are all that is held of these four types, so declarations suffice here. Code that
// follows such a pointer has to include the full type.
class BaseWindow;
class BxPagePort;
class RectStack;
class SearchableBxNamedObjectList;

class BaseWindowState {
protected:
    int32_t beingDragged = 0;
    WindowsCopyOfGlobalPrefsRelevantToWindow displayFormats;
    PMPrintSession printSession = nullptr;
    GrafPtr printerPort = nullptr;
    PMPageFormat pageFormat = nullptr;
    Point clickHitPoint = {0, 0};
    Point clickMousePoint = {0, 0};
    // The initializer fills the rest of the array with zeros. kWindowTitleSize must leave room for
    // nine characters and the terminator.
    char title[kWindowTitleSize] = "Not Named";
    int32_t menuID = -1;
    int32_t uniqueID = -1;
    int16_t idealZoomHeight = -1;
    int16_t idealZoomWidth = -1;
    RGBColor windowColour = {0, 0, 0};
    RGBColor secondWindowColour = {0, 0, 0};
    // Full red and green with no blue, which is yellow; the other three colours start black.
    RGBColor lineOrFillColour = {65535, 65535, 0};
    RGBColor textColour = {0, 0, 0};
    int32_t markerSize = 0;
    int32_t colourNumber = 0;
    int32_t markerNumber = 0;
    int32_t patternNumber = 0;
    int32_t lineColourNumber = 0;
    int32_t fillColourNumber = 45;
    int32_t textColourNumber = 0;
    WindowRef platformWindow = nullptr;
    CGrafPtr windowPort = nullptr;
    uint8_t savedFlag = 1;
    int32_t windowIsActive = 0;
    int32_t windowType = -1;
    int32_t windowSelection = -1;
    uint8_t doubleClickFlag = 0;
    uint8_t modalStateFlag = 0;
    uint8_t useQuartz = 1;
    uint8_t noAntiAliasing = 0;
    Handle flattenedPageFormat = nullptr;
    Handle flattenedPrintSettings = nullptr;
    uint8_t modalLoopFlag = 0;
    uint8_t blockDrawing = 0;
    int32_t savedRetainCount = 0;
    NavDialogRef TheNavigationDialogRef = nullptr;
    int32_t navigationResult = 0;
    int32_t navigationEnded = 0;
    NavEventUPP TheeventUPP = nullptr;
    SearchableBxNamedObjectList* namedAttachments = nullptr;
    BxPagePort* pagePort = nullptr;
    int32_t paletteClickCounter = 0;
    EventHandlerUPP textInputCallback = nullptr;
    EventHandlerRef collapseHandler = nullptr;
    EventHandlerUPP collapseCallback = nullptr;
    EventHandlerRef expandHandler = nullptr;
    EventHandlerUPP expandCallback = nullptr;
    EventHandlerRef liveResizeHandler = nullptr;
    EventHandlerUPP liveResizeCallback = nullptr;
    DragTrackingHandlerUPP dragTrackingCallback = nullptr;
    DragReceiveHandlerUPP dragReceiveCallback = nullptr;
    int32_t animationState[8] = {};
    uint8_t animating = 0;
    RectStack* helpTagRectangles = nullptr;
    // Starts at -1 while candidateTag starts at 0, so the two do not match in a new window.
    int32_t shownTag = -1;
    int32_t tagPending = 0;
    int32_t candidateTag = 0;
    Rect candidateRect = {0, 0, 0, 0};
    uint32_t candidateTime = 0;
    Point lastMousePoint = {0, 0};
    int32_t firstTagNumber = 0;
    int32_t modality = kWindowModalityOrdinary;
    BaseWindow* sheetWindow = nullptr;
    BaseWindow* self = nullptr;
    // Owned by the window together with its point records. GetThePolygonForTracking returns this
    // same pointer, so its caller must not delete the list.
    SearchableBxNamedObjectList* polyLineForTracking = nullptr;
    uint8_t stopPolyLineTracking = 0;
};
