#pragma once
// The application object's menus: the look-up of its own windows' objects the menus go by,
// the global modal state that holds them disabled, the adjustment of the menu bar to the
// front window, the document menus in the bar while a window of their kind is open, the
// window items of the Windows menu, and the numbers of the menus loaded at start-up. The
// layer stands on the message hub (GlobalApplicationClass derives from it) and calls nothing
// above it, so a window that only adjusts or reads menus includes this header and reaches
// the object through TheApplicationMenus().
#include "app/application/ApplicationMessageHub.h"

class ApplicationMenus : public ApplicationMessageHub {
public:
    // Window look-up: the object of one of the application's own windows (kind 2000,
    // reference constant set); never while the movable-modal close-down runs or for the
    // window whose object is being destroyed. The filtered forms answer true only for
    // document windows (types 1, 2, 3, 7, 9) or floating palettes (102, 8), and write out
    // whenever the window is one of the application's own.
    bool GetObjectFromWindow(WindowRef window, BaseWindow** out);
    bool GetTarnoDocumentBaseWindowObjectFromWindow(WindowRef window, BaseWindow** out);
    bool GetTarnoPalletteBaseWindowObjectFromWindow(WindowRef window, BaseWindow** out);
    void LastDeadWindowReference(WindowRef window) { TheDeadWindowReference = window; }
    void RemoveAnyDeadWindowReference() { TheDeadWindowReference = nullptr; }
    WindowRef GetDeadWindowReference() { return TheDeadWindowReference; }
    // The global modal state: while set, the menus stay as DisableAllMenus left them.
    void SetGlobalModalWhatToDoStateIsActive(int state, BaseWindow* window);
    int IsGlobalModalWhatToDoStateActive() { return TheGlobalModalState; }
    BaseWindow* GetGlobalModalWhatToDoWindow() { return TheGlobalModalOwner; }
    // Brings the application's menus into line with the front window, then lets the front
    // window adjust its own; nothing while the modal state is set.
    void AdjustMenus();
    // What AdjustMenus goes by: the front window's presence and type, the window counts,
    // the sources, the open import dialog and the recent files.
    struct MenuFacts {
        int frontWindow = 0;        // a non-floating window is in front
        int frontType = -1;         // its object's window type, -1 when it has none
        long windowCount = 0;       // windows in the Windows menu
        long categories[6] = {};    // worksheets, databases, viewers, data manipulators, 9, 10
        int legalSources = 0;       // a source can make a new user
        int recentFiles = 0;        // the recent-files submenu has something to offer
        int importDialogOpen = 0;
    };
    // The facts as they stand, and the front window's object (null when the front window
    // is not one of the application's own, or there is none).
    MenuFacts GatherMenuFacts(BaseWindow** front);
    // AdjustMenus for given facts and front object.
    void AdjustMenusFor(const MenuFacts& facts, BaseWindow* front);
    // The application's own menus for the facts; 0 when a menu it needs cannot be found
    // (the adjustment then stops there).
    int AdjustApplicationMenus(const MenuFacts& facts);
    void DisableAllMenus();
    // Per-item states: -1 leave, 0 (or below) disable, 1 enable, 2 enable and uncheck,
    // 3 enable and check; the menu is enabled when any state is 1 or more, else disabled.
    void AdjustTheseMenus(int menuID, int count, int* states);
    // Document menus: in the bar while a window of their kind is open.
    void InsertViewerMenu();
    void RemoveViewerMenu();
    void EnsureAViewerMenuAndArrangeMenuIsPresent();
    int GetNumberOfRegisteredViewers() { return TheViewerMenuCount; }
    int AreTheViewerMenusPresent() { return TheViewerMenusPresent; }
    void InsertWorkSheetMenu();
    void RemoveWorkSheetMenu();
    void InsertDataBaseMenu();
    void RemoveDataBaseMenu();
    void InsertDataManipulatorMenu();
    void RemoveDataManipulatorMenu();
    void InsertNewMergeDataModuleWindowMenu();
    void RemoveNewMergeDataModuleWindowMenu();
    void InsertMultivariateStatWindowMenu() {}
    void RemoveMultivariateStatWindowMenu() {}
    // Window items of the Windows menu (position p counted from 0 in registry order).
    int InsertNewWindowInWindowsMenu(char* title, int n, BaseWindow* window);
    int RemoveWindowFromWindowsMenu(int position);
    void SetWindowsMenuItemMark(int position, short mark);
    short GetWindowsMenuItemMark(int position);
    void CheckWindowMenuItem(int position, int checked);
    // The palette items of the Windows menu for a viewer or worksheet window.
    void ManageWindowsMenusPalleteWindowsDisplaysAndContextualItemsOnHelpMenu(BaseWindow* window, int show);
    // The menu-populate handler: refreshes the recent-files submenu when the File menu opens.
    OSStatus RespondToCarbonMenuEvent(EventRef event);
    void DeleteEmergencyMemory();
    // Read by the menus and the close-down, kept by the import session and the message
    // lister.
    void SetTheOpenImportDialog(BaseWindow* dialog) { TheOpenImportDialog = dialog; }
    BaseWindow* GetTheOpenImportDialog() { return TheOpenImportDialog; }
    std::deque<FSSpec>& GetTheFilesWaitingForImport() { return TheFilesWaitingForImport; }
    void SetTheMessageListerPalette(ApplicationMessageListerPalette* palette) { TheMessageListerPalette = palette; }
    ApplicationMessageListerPalette* GetTheMessageListerPalette() { return TheMessageListerPalette; }
    // 1 when a registered source holds more than one object and at least one variable.
    int AreThereAnyLegalSourcesForCreatingAUser();
    // Whether the recent-files submenu has something to offer: 1 while its lists are kept.
    int AreThereAnyRecentFilesNotAlreadyInUse(int kind);
    // The number of the first window item of the Windows menu (12 without palette items).
    int PosOfFirstFileInWindowsMenu();
    // Enables or disables the whole Windows menu.
    void EnableDisableWindowsMenu(int enable);
    // Deletes the palette items between item 12 and the first window item.
    void KillAnyWindowsServicePaletteWindowsMenuItemHangover();

    // ---- the menus loaded at start-up, and the numbers of the fixed ones
    MenuRef GetApplicationMenu(short menuID);
    MenuRef GetFontsMenuHandle() { return GetApplicationMenu(144); }
    void GetFileMenuAndEditMenuID(short* file, short* edit) { if (file) *file = TheFileMenuID; if (edit) *edit = 130; }
    short GetWorkSheetVariableFormatSubMenuID() { return 187; }
    short GetWorkSheetSortSubMenuID() { return 132; }
    void GetWSColumnAndRowSubMenuID(short* column, short* row) { if (column) *column = 150; if (row) *row = 151; }
    void GetWSCartoAndSpliSubMenuID(short* cartographic, short* split) { if (cartographic) *cartographic = 194; if (split) *split = 195; }
    short GetTextMenuID() { return 143; }
    short GetDatabaseWindowMenuID() { return 1253; }
};

// The application object's menus; null while no application object exists.
ApplicationMenus* TheApplicationMenus();
