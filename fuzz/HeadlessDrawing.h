#pragma once
// The application the drawing fuzz targets draw through: the global flags and a headless
// application object with its symbols and patterns, made once for the whole run; with the
// fixed menus for the targets that make worksheet windows, and the default axis records for
// those that make viewers.
#include "app/application/GlobalApplicationClass.h"
#include "app/menus/tests/MenuTestSupport.h"
#include "foundation/globals/GlobalFlags.h"
#include "platform/core/System.h"
#include "tests/support/HeadlessDrawingApplication.h"
#include "viewer/testing/HeadlessViewerCalls.h"

// HeadlessDrawingApplicationReady() is false when the application object cannot be made
// (the input is then skipped).

// A worksheet window is made only once the application's menus exist (it lists itself in
// the Windows menu): the fixed menus, loaded once for the whole run.
inline bool HeadlessWorksheetApplicationReady()
{
    if (!HeadlessDrawingApplicationReady()) return false;
    static const bool menus = (menutest::LoadTheFixedMenus(), true);
    return menus;
}

// A viewer copies the application's default axis records into its new charts: the
// worksheet application with those records, made once for the whole run.
inline bool HeadlessViewerApplicationReady()
{
    if (!HeadlessWorksheetApplicationReady()) return false;
    static const bool axes = (EnsureTheApplicationsDefaultAxisRecords(), true);
    return axes;
}
