#pragma once
// The worksheet windows that exist, front to back, for tests of the paths that make them;
// DeleteWorksheetWindows closes them down.
#include "app/application/ApplicationMenus.h"
#include "app/application/HeadlessApplication.h"
#include "platform/windows/Windows.h"
#include "model/worksheet/DataSheet.h"
#include "platform/files/Files.h"
#include "worksheet/database/BXDataBaseWindow.h"
#include "worksheet/table/BXTableWindow.h"
#include "tests/support/SourceFolder.h"

#include <fstream>
#include <string>
#include <vector>

// The windows of one kind that exist, front to back.
template <class Window>
std::vector<Window*> WindowsOfTheKind()
{
    std::vector<Window*> found;
    if (!TheGlobalApplicationClass) return found;
    for (WindowRef w = FrontWindow(); w; w = GetNextWindow(w)) {
        BaseWindow* object = nullptr;
        if (TheApplicationMenus()->GetObjectFromWindow(w, &object))
            if (auto* window = dynamic_cast<Window*>(object)) found.push_back(window);
    }
    return found;
}

inline std::vector<BXTableWindow*> WorksheetWindows() { return WindowsOfTheKind<BXTableWindow>(); }

inline void DeleteWorksheetWindows()
{
    for (BXTableWindow* w : WorksheetWindows()) delete w;
}

// The database windows that exist, front to back; DeleteDataBaseWindows closes them down
// without asking.
inline std::vector<BXDataBaseWindow*> DataBaseWindows() { return WindowsOfTheKind<BXDataBaseWindow>(); }

inline void DeleteDataBaseWindows()
{
    for (BXDataBaseWindow* w : DataBaseWindows()) delete w;
}

// Makes the file at path the sheet's own, named by the path's leaf; BuildFileObject's answer.
inline int GiveTheSheetItsFile(BXDataSheet* sheet, const std::string& path)
{
    FSSpec spec;
    FSPathMakeFSSpec(path.c_str(), &spec);
    std::string leaf(reinterpret_cast<const char*>(spec.name) + 1, spec.name[0]);
    return sheet->BuildFileObject(leaf.data(), &spec);
}

// The bundle's resource records without the worksheet window's, for a private bundle
// (platform/testing/ScopedResourceFolder.h) in which no worksheet window can be made.
inline std::string BundleRecordsWithoutTheWorksheetWindow()
{
    std::string records;
    const std::string folder = std::string(QUOREL_SOURCE_DIR) + "/resources/rsrc/";
    for (const char* file : {"alerts.rsrc", "application.rsrc", "dialogs.rsrc", "menus.rsrc", "pickers.rsrc",
                             "prefs.rsrc", "projections.rsrc", "worksheet.rsrc"}) {
        std::ifstream in(folder + file);
        std::string line;
        while (std::getline(in, line))
            if (line.rfind("window 5001 ", 0) != 0) records += line + "\n";
    }
    return records;
}
