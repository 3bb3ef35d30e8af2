#pragma once
// The application's windows as the walk finds its way in them: which window is the front
// document, where a menu item, a dialog's button or check box, a worksheet cell, a viewer's
// tools, chart-type menus, magnification and page, and the palette's variable lists lie, and
// how each is used by pointer and keys as a user uses it.
//
// Menu items and dialog items are found through the bundle's resources (BundleResources.h);
// the few places the resources do not hold (the worksheet's grid, the viewer's header and
// tool column) are the application's fixed layout. Every answer that can fail is a text:
// empty on success, else what a user would see.
#include "tests/acceptance/DesktopUser.h"
#include "tests/acceptance/PrivateDesktop.h"
#include "tests/acceptance/ScreenPicture.h"

#include <string>
#include <vector>

// Titles of every document window's menu bar, from the left (or, below 0, from the right).
inline constexpr int kAppMenu = 0, kFileMenu = 1;
inline constexpr int kWorksheetMenuTitle = 4;   // Quorel File Edit Text Worksheet ...
inline constexpr int kViewerMenuTitle = 5;      // ... Worksheet Viewer Arrange ...
inline constexpr int kWindowsMenu = -2;         // ... Windows Help

// An item of a menu of the bundle: its resource file (below resources/rsrc), menu id and
// text there (a text the program rewrites is looked up as the resource has it).
struct MenuItemRef {
    const char* file;
    int id;
    const char* text;
};
inline constexpr MenuItemRef kNewWorksheet{"menus.rsrc", 193, "New Worksheet"};
inline constexpr MenuItemRef kNewViewer{"menus.rsrc", 193, "New Visualization & Statistics Pipeline…"};
inline constexpr MenuItemRef kImport{"menus.rsrc", 193, "Import Data…"};
inline constexpr MenuItemRef kExportAllPages{"menus.rsrc", 193, "Export All Pages as PDF…"};
inline constexpr MenuItemRef kSave{"menus.rsrc", 193, "Save"};
inline constexpr MenuItemRef kSaveAs{"menus.rsrc", 193, "Save As…"};
inline constexpr MenuItemRef kExport{"menus.rsrc", 193, "Export Data…"};   // "Export…" in a viewer
inline constexpr MenuItemRef kPrint{"menus.rsrc", 193, "Print…"};
inline constexpr MenuItemRef kPreferences{"menus.rsrc", 128, "Preferences…"};
inline constexpr MenuItemRef kQuit{"menus.rsrc", 128, "Quit Quorel"};
inline constexpr MenuItemRef kChartSubmenu{"menus.rsrc", 1245, "Chart"};
inline constexpr MenuItemRef kCurveFit{"menus.rsrc", 1260, "Curve Fit…"};
inline constexpr MenuItemRef kHundredPercent{"viewer.rsrc", 4003, "100%"};
inline constexpr MenuItemRef kTwoHundredPercent{"viewer.rsrc", 4003, "200%"};

// An item of a dialog of the bundle: its resource file, dialog id and item number.
struct DialogItemRef {
    const char* file;
    int dialog, item;
};
inline constexpr DialogItemRef kImporterOK{"import.rsrc", 2000, 1};            // "Choose Importer"
inline constexpr DialogItemRef kDelimitedImport{"import.rsrc", 2011, 1};       // "Import"
inline constexpr DialogItemRef kCommaBox{"import.rsrc", 2011, 6};              // "Comma"
inline constexpr DialogItemRef kNamesRowBox{"import.rsrc", 2011, 16};          // "First row holds variable names"
inline constexpr DialogItemRef kNamesColumnBox{"import.rsrc", 2011, 15};       // "First column holds object names"
inline constexpr DialogItemRef kPreviewButton{"import.rsrc", 2011, 18};        // "Preview"
inline constexpr DialogItemRef kPreviewPane{"import.rsrc", 2011, 17};          // the preview's grid
inline constexpr DialogItemRef kExportVector{"viewer.rsrc", 567, 1};           // "Export PDF Vector Graphics"
inline constexpr DialogItemRef kExportImage{"viewer.rsrc", 567, 2};            // "Export Image…"
inline constexpr DialogItemRef kCurveFittingOnBox{"data-dialogs.rsrc", 3202, 53};   // "Curve Fitting On"

// Chart types as a user finds them: by their icon in the drop-down menu of the chart-type
// button (from 0, left to right) of their family. The icons are the bundle's.
struct ChartTypeChoice {
    const char* name;
    int button;
    const char* icon;   // below resources/Viewer_Icons
};
inline constexpr ChartTypeChoice kXYScatter{"X-Y Binary Scatter", 0, "Menu_1/Binary.icns"};
inline constexpr ChartTypeChoice kMatrixScatter{"Matrix Scatter", 0, "Menu_1/MatrixScatter.icns"};
inline constexpr ChartTypeChoice kMosaic{"Mosaic Matrix", 7, "Menu_8/Mosaic.icns"};
inline constexpr ChartTypeChoice kColumns{"Column, Area", 2, "Menu_3/Bar1.icns"};
inline constexpr ChartTypeChoice kPie{"Pie", 3, "Menu_4/Pie.icns"};

// The viewer's tools, from the top of its tool column.
inline constexpr int kMarqueeTool = 0, kZoomTool = 2;

class QuorelWindows {
public:
    QuorelWindows(DesktopUser& user, std::string bundle) : user_(user), desktop_(user.Desktop()), bundle_(std::move(bundle)) {}

    // ---- windows
    static bool IsPalette(const ScreenWindow& w);
    // The small window with only the menu bar that shows while no document is open.
    static bool IsMenuBarWindow(const ScreenWindow& w);
    // The top-most document window (one with a menu bar; palettes have none), waiting a
    // moment for a window just shown to draw its bar; the menu-bar window only when no
    // document is open.
    bool FrontDocument(ScreenWindow* front);
    // A point of the window that no window above it covers, for a click that brings it to
    // the front; the lower right of its content first, where documents rarely overlap.
    bool UncoveredPoint(const ScreenWindow& window, int* x, int* y);
    // Dark pixels inside a window: an unpainted window has next to none.
    long InkIn(ScreenWindow window);

    // ---- menus and dialogs
    // Opens menu `title` of the window's bar and chooses the item, found by its text.
    std::string ChooseMenuItem(const ScreenWindow& window, int title, const MenuItemRef& ref, const std::string& what);
    // The place and number of a menu's items, by its text.
    std::string MenuPlace(const MenuItemRef& ref, int* item, int* items);
    // A click in the middle of a dialog's item; false when the dialog is gone.
    std::string ClickItem(const ScreenWindow& dialog, const DialogItemRef& ref);
    // A GTK check box is ticked when its square, at the item's left, is the theme's blue.
    std::string Ticked(const ScreenWindow& dialog, const DialogItemRef& ref, bool* ticked);
    // Clicks the check box when it is not as wanted, and checks that it turned.
    std::string Tick(const ScreenWindow& dialog, const DialogItemRef& ref, bool on, const std::string& name);

    // Where a dialog's item lies on the screen.
    std::string ItemBox(const ScreenWindow& dialog, const DialogItemRef& ref, Box* box);

    // ---- worksheets: row and column from 1, the data cells right of the object labels
    void ClickCell(ScreenWindow sheet, int row, int column);
    // The cell of the shown row `row` (from 1, the top row the window shows) and column.
    Box CellBox(const ScreenWindow& sheet, int row, int column);
    // How many data rows the window shows whole, above its horizontal scroll bar.
    int RowsShown(const ScreenWindow& sheet);
    // The cells of a column in every row shown, top first, from one look at the window
    // (each CellBox looks at the window afresh).
    std::vector<Box> ColumnCells(const ScreenWindow& sheet, int column);
    // The vertical scroll bar, right of the rows, from the first row to the grow box.
    Box RowsScrollBar(const ScreenWindow& sheet);

    // ---- viewers
    // The viewer's drawing: below its header and right of its tool column, above the
    // bottom placard and left of the scroll bar, on the screen.
    Box PageView(ScreenWindow viewer);
    // The data points' marks drawn in the viewer's page as it shows now.
    std::vector<Blob> Markers(const ScreenWindow& viewer);
    static std::vector<Blob> Markers(const ScreenPicture& picture, const Box& view);
    // Opens the drop-down menu of the chart type's button and chooses it by its icon; when
    // that menu does not list it, looks through the other buttons' menus as a user would.
    std::string ChooseChartType(const ScreenWindow& viewer, const ChartTypeChoice& choice);
    void ClickTool(const ScreenWindow& viewer, int tool);
    // The magnification pop-up at the left of the bottom placard; false when the window
    // reaches below the screen, where it cannot be seen.
    bool MagnificationShown(ScreenWindow viewer, Box* shown);
    // Chooses the item in the magnification pop-up.
    std::string ChooseMagnification(const ScreenWindow& viewer, const MenuItemRef& ref);

    // ---- the "Variables & Plot Options" palette
    // The rows of browser `browser` (0 X, 1 Y), one per variable, as a user reads them: each
    // browser has a line of column titles (drawn grey) above its rows (dark text, or a
    // selected row's blue).
    std::vector<Span> BrowserRows(const ScreenWindow& palette, int browser);
    bool RowSelected(const ScreenWindow& palette, const Span& row);
    // Clicks the variable's row unless it is selected already (a click would deselect it).
    std::string PickVariable(const ScreenWindow& palette, int browser, int variable, const std::string& name);

private:
    std::string Resource(const char* file) const { return bundle_ + "/resources/rsrc/" + file; }
    int FirstRowTop(const ScreenWindow& sheet);

    DesktopUser& user_;
    PrivateDesktop& desktop_;
    std::string bundle_;
};
