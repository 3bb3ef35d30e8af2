#pragma once
// The application's side of the preference windows, beside the members the event loop
// and the quit command already ask (Preferences, AnyPreferencesDriverWindow,
// GetPointerToTheMainTarnoPreferencesEngineWindow, KillThisPreferenceWindow): the one
// Preferences window of the running application object and the "Viewer Document
// Settings" window a viewer has open. What is recorded belongs to the application object
// that is current when it is recorded; a new application object starts with nothing open.
#include "app/window/BaseWindow.h"

class GlobalApplicationClass;
class MainTarnoPreferencesEngine;
class SearchableBxNamedObjectList;
class Viewer_Grid_Dialog;

// An application object going away closes its Preferences window (no page is taken over)
// and forgets what it had recorded.
void ForgetThePreferenceWindowsOf(GlobalApplicationClass* application);
// The open Preferences window, or null.
MainTarnoPreferencesEngine* ThePreferencesWindow();
// The Preferences window is being deleted (by whoever deletes it: a quit that closes every
// window deletes it as one of them): it is no longer recorded.
void ThePreferencesWindowIsGoing(MainTarnoPreferencesEngine* window);
// Records the window of a viewer's settings window and the viewer that owns it (null,
// null clears the record).
void ThisIsTheViewerPreferenceStartPointWindowPtr(WindowRef window, BaseWindow* viewer);
WindowRef TheViewerPreferenceWindow();
BaseWindow* TheViewerPreferenceWindowOwner();
// Shows the "Missing Data Sources" report of a viewer file's sources; takes the names. A
// second report is not shown while the first is open (its names are deleted).
void ShowMissingDataSources(SearchableBxNamedObjectList* names);
// A viewer came to the front or left it: the open Preferences window is told.
void TellThePreferencesWindowAViewerCameToFront();
void TellThePreferencesWindowAViewerLeftTheFront();
// The committing close-down of a preference page (OK = item 1): the open page's values go
// to the target viewer (document settings) or the application's defaults.
void CommitThePreferencePage(BaseWindow* window, long item);
// OK of one of the application-level preference dialogs: its values into the application's
// default record of its row; 0 when the window is none of them.
int CommitTheApplicationLevelDialog(GlobalApplicationClass* application, BaseWindow* window);
// A grid page's values become the viewers' grid defaults (the chart size follows the
// page's unit).
void FillInTheGridParametersFromDialog(Viewer_Grid_Dialog* page);
