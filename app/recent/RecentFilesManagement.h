#pragma once
// The recent-files lists: the worksheet, database and viewer files the user opened or saved
// under a new name, offered in the File menu's recent submenu (menu 191). The worksheet and
// viewer lists outlive the run in two files of the maker's folder "Brennix" in the
// Preferences folder; the database list lives only while the application runs.
//
// A list file, every integer 32 bits little-endian (fixed, so lists move between machines):
// header word 0, N, then N entries of L, L bytes of the alias record (the foundation's
// record, made with no referring file), and the time stamp in seconds since 1904. Files are
// written whole through SafeReplaceFile with mode 0600; a list that could not be read in
// time at start-up keeps its unread entries and writes them back after the others.
#include "platform/core/MacTypes.h"
#include "platform/dialogs/Dialogs.h"
#include "platform/files/Files.h"
#include "platform/menus/Menus.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Menu selectors and kinds of file.
enum BxFileTypeCollection : int {
    kRecentAllKinds = 0,
    kRecentViewersOnly = 1,
    kRecentWorksheet = 4,
    kRecentDatabase = 5,
    kRecentViewer = 6,
};
// What the caller did with the file; recorded by nobody.
enum FileActivityForRecent : int { kRecentFileOpened = 0, kRecentFileSavedAs = 2 };

struct RecentFileRecord {
    FSRef file;
    uint32_t stamp;   // seconds since 1904 of the last opening or save under a new name
};

struct RecentMenuEntry {
    int alreadyOpen = 0;
    HFSUniStr255 name{};
    const FSRef* file = nullptr;   // null for a separator
    int kind = 0;
};

class RecentFilesManagement {
public:
    // Loads the worksheet and then the viewer list, writing progress texts into dialog
    // (may be null), giving up after timeOutTicks.
    RecentFilesManagement(DialogRef dialog, uint32_t timeOutTicks);
    ~RecentFilesManagement();
    RecentFilesManagement(const RecentFilesManagement&) = delete;
    RecentFilesManagement& operator=(const RecentFilesManagement&) = delete;

    int DidTimeoutHappen() const { return TheTimeOutFlag; }

    void FileOpenedOrSavedAsOrSaved(FSSpec* file, int kind, int activity);
    void EnsureNotMoreThanThisNumberOfRecentFiles(int limit);

    void PopulateRecentMenu(MenuRef menu, int selector);
    // The two halves of PopulateRecentMenu: every kind, or the viewers alone.
    void PopulateRecentMenuWithAll(MenuRef menu) { PopulateRecentMenuWith(menu, kRecentListsAll); }
    void PopulateRecentMenuWithViewers(MenuRef menu) { PopulateRecentMenuWith(menu, kRecentListsViewers); }
    // 0 when *file now names a file to open, 1 otherwise.
    int InterpretMenuSelectionAllTypes(int item, FSSpec* file);
    int InterpretMenuSelectionViewersOnly(int item, FSSpec* file);

    void ClearMenuForAll() { KillAllStorage(); }
    void ClearMenuForViewersOnly();
    void Clear5LastItemsAllTypes();
    void Clear5LastItemsViewersOnly();
    void KillAllViewers();
    void KillAllStorage();
    int GetTotalNumberOfItems() const;
    // The fifth-smallest time stamp (equal stamps counted one by one) over the three lists,
    // or over the viewers; with fewer than five files the largest, 0 for none.
    uint32_t GetThresholdFor5OldestOfAll() const { return GetThresholdFor5Oldest(kRecentListsAll); }
    uint32_t GetThresholdFor5OldestOfViewers() const { return GetThresholdFor5Oldest(kRecentListsViewers); }
    uint32_t GetNewID() const;

    // Writes the worksheet and viewer lists.
    void SaveAllRecentFiles();
    // One list file: read it into list (until the time-out), or write list to it. The
    // saver answers noErr or the failure's code.
    void LoadAliasRecordsFromRecentFileList(const std::string& path, int kind);
    [[nodiscard]] OSErr SaveAliasrecordsOfAllRecentFilesInStack(const std::string& path, int kind);

    // The files of one kind in list order (for the menus' callers and tests).
    const std::vector<RecentFileRecord>& ListOf(int kind) const { return TheLists[IndexOf(kind)]; }
    // The list files' paths; empty when there is no Preferences folder.
    static std::string RecentListPath(int kind);

private:
    // Which lists an operation spans.
    enum RecentListsSpan : int { kRecentListsAll, kRecentListsViewers };
    static int IndexOf(int kind) { return kind == kRecentWorksheet ? 0 : kind == kRecentDatabase ? 1 : 2; }
    void FileTouched(const FSRef& file, std::vector<RecentFileRecord>* list);
    uint32_t GetThresholdFor5Oldest(RecentListsSpan span) const;
    void RemoveAtOrBelow(uint32_t threshold, RecentListsSpan span);
    void AppendFileNamesToStack(int kind, std::vector<RecentMenuEntry>* entries);
    void PopulateRecentMenuWith(MenuRef menu, RecentListsSpan span);
    int InterpretMenuSelection(int item, FSSpec* file, bool viewersOnly);
    void Progress(const char* text);
    void DiscardMenuTables();

    int32_t TheHeaderWord = 0;
    DialogRef TheProgressDialog = nullptr;
    uint32_t TheStartTicks = 0;
    uint32_t TheTimeOut = 0;
    int TheTimeOutFlag = 0;
    std::vector<RecentFileRecord> TheLists[3];   // worksheets, databases, viewers
    // Entries of a list file that loading had no time to read, kept as they were stored
    // (worksheets, viewers) and written back after the resolved ones.
    std::string TheUnreadEntries[2];
    int32_t TheUnreadCount[2] = {0, 0};
    // One entry per item of the built menus: the file, or none for a separator.
    std::unique_ptr<std::vector<std::optional<FSRef>>> TheAllKindsTable, TheViewersTable;
};
