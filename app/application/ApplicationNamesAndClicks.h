#pragma once
// The application object's names of new documents and its record of the mouse's clicks
// (app/services, app/loop): the running counters behind "untitled worksheet", the sheet name
// made from a given name and the database name, the long unique identifiers, the time and
// place of the last mouse-down and mouse-up with the double-click tests over them, the region
// whose exit the event loop reports as a mouse move, and the switches of help tags and of the
// viewer panes' error messages. Each reads and writes the object's state
// only. The layer stands on the control fonts (GlobalApplicationClass derives from it) and
// calls nothing above it, so a file that names a new document or asks for a double click
// includes this header and reaches the object through TheApplicationNamesAndClicks().
#include "app/application/ApplicationControlFonts.h"

#include <cstddef>
#include <cstdint>

class ApplicationNamesAndClicks : public ApplicationControlFonts {
public:
    // ---- names of new documents and unique identifiers
    // Names of new documents into name (at least 64 bytes).
    void GetNewSheetName(char* name);
    void GetNewDatabaseName(char* name);
    // The given name with the sheet counter (above 1) and ".qws"; "(n)" for every n.
    void GetNewSheetNameUseName(char* name);
    void GetNewSheetNameUseName(char* name, size_t size);
    void GetNewSheetNameIndexAsString(char* text);
    // The current time in seconds low and a tick count high that grows with every call.
    uint64_t Get_VERYLONGUNIQUEIDENTIFIER();

    // ---- the mouse's clicks
    void Mousewentdown(unsigned long when);
    void Mousewentup(unsigned long when);
    unsigned long WhenDidMouseGoDown() { return TheTimeOfTheLastMouseDown; }
    unsigned long WhenDidMouseGoUp() { return TheTimeOfTheLastMouseUp; }
    Point GetThePointOfTheLastMouseDown() { return ThePointOfTheLastMouseDown; }
    Point GetThePointOfTheLastMouseUp() { return ThePointOfTheLastMouseUp; }
    // The last mouse-down and mouse-up within 2 pixels and 1.5 double-click times (and
    // not while double clicks are ignored).
    int IsItAdoubleClick();
    int IsItALongdoubleClick();
    int IsItAShortdoubleClick();
    void IgnoreDoubleClickForXSeconds(double seconds);

    // ---- the mouse-moved region
    // The region whose exit makes WaitNextEvent report a mouse move; null while suspended.
    RgnHandle GetTheMouseMoveRegion();
    void SetTheMouseMoveRegion(RgnHandle region);
    void ChangeMouseMoveRadius(int radius);
    void RelocateMouseMoveRegion(Point globalPoint);
    void LetTheGlobalApplicationHandleTheMouseMoveEvent(BaseWindow* window, int flag);
    void SuspendMouseMovedEventsForApp() { TheMouseMovedEventsAreSuspended = 1; }
    void ResumeMouseMovedEventsForApp() { TheMouseMovedEventsAreSuspended = 0; }
    int DoesTheApplicationHandleMouseMoves() const { return TheApplicationHandlesMouseMoves; }
    BaseWindow* GetTheMouseMovedWindow() const { return TheMouseMovedWindow; }

    // ---- help tags and the viewer panes' error messages
    int AreHelpTagsOn() { return TheHelpTagsAreOn; }
    void SetHelpTagsOn(int on) { TheHelpTagsAreOn = on; }
    int AreViewerPaneErrorMessagesOn() { return TheViewerPaneErrorMessagesAreOn; }
    void SetViewerPaneErrorMessagesOn(int on) { TheViewerPaneErrorMessagesAreOn = on; }
};

// The application object's names and clicks; null while no application object exists.
ApplicationNamesAndClicks* TheApplicationNamesAndClicks();
