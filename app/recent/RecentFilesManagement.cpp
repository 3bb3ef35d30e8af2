// The recent-files lists. Every failure here is silent: a list that cannot be read or
// written is simply not loaded or not saved, as nothing the user asked for depends on it.
#include "app/recent/RecentFilesManagement.h"

#include "app/recent/RecentListRecords.h"

#include "app/application/ApplicationCommands.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/aliases/Aliases.h"
#include "foundation/aliases/AliasRecord.h"
#include "foundation/log/ErrorLog.h"
#include "platform/core/CFString.h"
#include "platform/core/Memory.h"
#include "platform/core/Time.h"
#include "platform/files/Folders.h"
#include "platform/icons/Icons.h"

#include <glib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// The lists hold this many files, allowed to grow by four before the oldest five go.
constexpr int kRecentFilesLimit = 20;
// A list file larger than this is not ours to read whole; its first part is read.
constexpr size_t kRecentListReadLimit = 16u << 20;

// Maps a file kind to the icon number passed to GetIconRef. Whatever is neither a worksheet nor a
// database gets 13, so a new kind would show the viewer icon until it has its own case.
int IconSlotOf(int kind)
{
    return kind == kRecentWorksheet ? 10 : kind == kRecentDatabase ? 11 : 13;
}

} // namespace

// Fills the lists from the preferences folder, worksheets before viewers, with one time limit
// running over both from the moment of construction. Whatever the limit cuts off is held as stored
// entries and written back by the next save. The database list has no file to load and starts
// empty. Trimming waits until both lists are in, because the limit applies to their sum.
RecentFilesManagement::RecentFilesManagement(DialogRef dialog, uint32_t timeOutTicks)
    : TheProgressDialog(dialog), TheStartTicks(TickCount()), TheTimeOut(timeOutTicks)
{
    const std::string worksheets = RecentListPath(kRecentWorksheet);
    if (!worksheets.empty() && g_file_test(worksheets.c_str(), G_FILE_TEST_IS_REGULAR)) {
        Progress("Loading Recent Worksheet Files Cache");
        LoadAliasRecordsFromRecentFileList(worksheets, kRecentWorksheet);
    }
    const std::string viewers = RecentListPath(kRecentViewer);
    if (!viewers.empty() && g_file_test(viewers.c_str(), G_FILE_TEST_IS_REGULAR)) {
        // Out of time: the viewer list is kept unread, to be written back as it was.
        if (!TheTimeOutFlag) Progress("Loading Recent Viewer Files Cache");
        LoadAliasRecordsFromRecentFileList(viewers, kRecentViewer);
    }
    EnsureNotMoreThanThisNumberOfRecentFiles(kRecentFilesLimit);
}

// Nothing is saved here: changes reach the disk through SaveAllRecentFiles, which has to run
// before the object goes away.
RecentFilesManagement::~RecentFilesManagement() { KillAllStorage(); }

std::string RecentFilesManagement::RecentListPath(int kind)
{
    const std::string prefs = PlatformPreferencesFolderPath();
    // An empty path means there is no preferences folder; the constructor then skips loading, and
    // saving answers paramErr.
    if (prefs.empty()) return std::string();
    // Any kind other than worksheet or viewer gets the database name, but loading and saving both
    // refuse that kind, so database files are remembered for the session and not beyond it.
    const char* name = kind == kRecentWorksheet ? "RecentQuorelWorksheets.pre"
                       : kind == kRecentViewer  ? "RecentQuorelGV.pre"
                                                : "RecentDatabases.pre";
    return prefs + "/Brennix/" + name;
}

void RecentFilesManagement::Progress(const char* text)
{
    // Does nothing without a dialog or an application object, so the loading code can report
    // progress without checking for either.
    if (TheProgressDialog && TheGlobalApplicationClass)
        TheApplicationUserData()->PasteProgressStringIntoSplashDialog(TheProgressDialog, text);
}

// ---- Reading and writing the list files ----------------------------------------------------

void RecentFilesManagement::LoadAliasRecordsFromRecentFileList(const std::string& path, int kind)
{
    if (kind != kRecentWorksheet && kind != kRecentViewer) return;
    // The unread stores have two slots, 0 for worksheets and 1 for viewers, while the viewers sit
    // at index 2 of TheLists. The two indexes must not be interchanged.
    const int unreadIndex = kind == kRecentWorksheet ? 0 : 1;
    std::string data;
    {
        std::ifstream in(path, std::ios::binary | std::ios::ate);
        if (!in) return;
        // As much as the file holds, up to the limit: a short list costs its own size.
        const std::streamoff length = in.tellg();
        // Covers both an empty file and a position that could not be read, which comes back as -1
        // and must not be turned into a size.
        if (length <= 0) return;
        in.seekg(0);
        data.resize(std::min(static_cast<size_t>(length), kRecentListReadLimit));
        in.read(data.data(), static_cast<std::streamsize>(data.size()));
        // Shrinks the buffer to what was actually read, so a short read does not pass trailing
        // zero bytes to the parser.
        data.resize(static_cast<size_t>(in.gcount()));
    }
    RecentListRecords records;
    if (!ReadRecentListRecords(reinterpret_cast<const uint8_t*>(data.data()), data.size(), &records, nullptr)) return;
    std::vector<RecentFileRecord>& list = TheLists[IndexOf(kind)];
    size_t read = 0;
    // Unread when the time is already up (the worksheet list took it all).
    for (; read < records.entries.size() && !TheTimeOutFlag; ++read) {
        const RecentListEntry& entry = records.entries[read];
        const uint8_t* bytes = entry.alias.data();
        const auto length = static_cast<uint32_t>(entry.alias.size());
        QuorelAliasInfo info;
        // The decoded name only feeds the progress text; a record that cannot be decoded here is
        // still given to the resolver below.
        if (ReadAnyAliasRecord(bytes, length, &info)) {
            std::string text = "Searching for Recent File: " + info.name;
            Progress(text.c_str());
        }
        Handle alias = nullptr;
        // The resolver takes a handle, so the stored bytes are copied into one, which is disposed
        // of below whether or not the alias resolves.
        if (PtrToHand(bytes, &alias, static_cast<long>(length)) == noErr) {
            FSSpec spec;
            FSRef ref;
            // Only a document is a recent file: an alias that resolves to a folder (the root
            // among them) would be listed here and then dropped by the next save.
            if (ResolveAliasPlain(reinterpret_cast<AliasHandle>(alias), &spec) == noErr &&
                g_file_test(std::string(spec.path, strnlen(spec.path, sizeof spec.path)).c_str(),
                            G_FILE_TEST_IS_REGULAR) &&
                FSpMakeFSRef(&spec, &ref) == noErr) {
                const bool listed = std::any_of(list.begin(), list.end(), [&](const RecentFileRecord& r) {
                    return FSCompareFSRefs(&r.file, &ref) == noErr;
                });
                // Two aliases leading to the same file give one record, and the one read first
                // keeps its stamp.
                if (!listed) list.push_back({ref, entry.stamp});
            }
            DisposeHandle(alias);
        }
        // Checked after the entry is done, so the entry during which time runs out still counts as
        // read. With 12 entries and time up during the fourth, four are handled and eight kept
        // unread. The flag is a member, so it also stops the viewer list that follows.
        if (TickCount() - TheStartTicks > TheTimeOut) TheTimeOutFlag = 1;
    }
    // What there was no time for stays as stored, entry by entry.
    for (; read < records.entries.size(); ++read) {
        AppendRecentListEntry(records.entries[read], &TheUnreadEntries[unreadIndex]);
        // The count is kept beside the bytes because the file header needs the number of entries,
        // which the joined bytes do not give.
        ++TheUnreadCount[unreadIndex];
    }
}

OSErr RecentFilesManagement::SaveAliasrecordsOfAllRecentFilesInStack(const std::string& path, int kind)
{
    if (path.empty() || (kind != kRecentWorksheet && kind != kRecentViewer)) return paramErr;
    const int unreadIndex = kind == kRecentWorksheet ? 0 : 1;
    std::string entries;
    uint32_t written = 0;
    for (const RecentFileRecord& record : TheLists[IndexOf(kind)]) {
        // A fresh alias is made from the file reference for each record, so the saved list
        // describes where the file is now and not where it was when loaded.
        AliasHandle alias = nullptr;
        // A file that is gone makes no record and is left out.
        if (QuorelFSNewAlias(nullptr, &record.file, &alias) != noErr || !alias) continue;
        const Size size = GetHandleSize(reinterpret_cast<Handle>(alias));
        const auto* bytes = reinterpret_cast<const uint8_t*>(*alias);
        // The alias bytes are copied into the entry before the handle is released; the stamp goes
        // along so the age survives a restart.
        AppendRecentListEntry(RecentListEntry{std::vector<uint8_t>(bytes, bytes + size), record.stamp}, &entries);
        DisposeHandle(reinterpret_cast<Handle>(alias));
        ++written;
    }
    // Unread entries follow the live ones and are added to the header count: 8 live and 4 unread
    // give 12. Leaving them out would lose files just because start-up ran out of time.
    entries += TheUnreadEntries[unreadIndex];
    written += static_cast<uint32_t>(TheUnreadCount[unreadIndex]);
    std::string bytes = RecentListHeader(static_cast<uint32_t>(TheHeaderWord), written) + entries;

    const std::string folder = path.substr(0, path.find_last_of('/'));
    // Creates the missing parent folders on a first save; folders that already exist count as
    // success.
    if (g_mkdir_with_parents(folder.c_str(), 0755) != 0) return dirNFErr;
    // The writer answers 1 for success and 0 for failure, the reverse of the OSErr values around
    // it. FSWrite puts the number of bytes written into n, so a short write counts as a failure
    // too.
    OSErr result = SafeReplaceFile(path.c_str(), 0600, [&](int refNum) {
        long n = static_cast<long>(bytes.size());
        return FSWrite(refNum, &n, bytes.data()) == noErr && n == static_cast<long>(bytes.size()) ? 1 : 0;
    });
    if (result != noErr) return result;
    FSSpec spec;
    FInfo info;
    // Type and creator are set only where they differ. A failure here does not change the result,
    // because the list itself is already on disk.
    if (FSPathMakeFSSpec(path.c_str(), &spec) == noErr && FSpGetFInfo(&spec, &info) == noErr &&
        (info.fdType != 'BXPR' || info.fdCreator != 'BXq2')) {
        info.fdType = 'BXPR';
        info.fdCreator = 'BXq2';
        FSpSetFInfo(&spec, &info);
    }
    return noErr;
}

void RecentFilesManagement::SaveAllRecentFiles()
{
    // Each list is saved on its own; a list that could not be saved keeps its old file, and
    // the log says which.
    for (int kind : {kRecentWorksheet, kRecentViewer}) {
        // A missing preferences folder arrives as an empty path, so it is logged here as paramErr
        // like other failures.
        const OSErr err = SaveAliasrecordsOfAllRecentFilesInStack(RecentListPath(kind), kind);
        if (err != noErr) SendCharMessage("@ recent files: a list was not saved", static_cast<long>(err));
    }
}

// ---- Adding, trimming and clearing ---------------------------------------------------------

uint32_t RecentFilesManagement::GetNewID() const
{
    uint32_t now = 0;
    // The clock in seconds serves as the stamp, so a larger value means more recent, and files
    // touched within the same second share one.
    GetDateTime(&now);
    return now;
}

void RecentFilesManagement::FileOpenedOrSavedAsOrSaved(FSSpec* file, int kind, int)
{
    if (!file || (kind != kRecentWorksheet && kind != kRecentDatabase && kind != kRecentViewer)) return;
    FSRef ref;
    // A file that cannot be turned into a reference is not listed, so the call belongs after the
    // file exists on disk.
    if (FSpMakeFSRef(file, &ref) != noErr) return;
    FileTouched(ref, &TheLists[IndexOf(kind)]);
    // Adding a file can push the total from 24 to 25, which drops the five oldest and leaves 20
    // when their stamps differ from the rest. Renewing a listed file leaves the total alone.
    EnsureNotMoreThanThisNumberOfRecentFiles(kRecentFilesLimit);
}

void RecentFilesManagement::FileTouched(const FSRef& file, std::vector<RecentFileRecord>* list)
{
    const uint32_t now = GetNewID();
    for (RecentFileRecord& record : *list)
        if (FSCompareFSRefs(&record.file, &file) == noErr) {
            record.stamp = now;   // renewed in place: the menu keeps its order
            return;
        }
    list->push_back({file, now});
}

int RecentFilesManagement::GetTotalNumberOfItems() const
{
    // Counts the three live lists and leaves out unread entries, so those neither trigger trimming
    // nor affect which menu commands are enabled.
    return static_cast<int>(TheLists[0].size() + TheLists[1].size() + TheLists[2].size());
}

void RecentFilesManagement::EnsureNotMoreThanThisNumberOfRecentFiles(int limit)
{
    // Each round removes at least five files, so this ends.
    while (GetTotalNumberOfItems() > limit + 4) Clear5LastItemsAllTypes();
}

uint32_t RecentFilesManagement::GetThresholdFor5Oldest(RecentListsSpan span) const
{
    std::vector<uint32_t> stamps;
    for (int i = span == kRecentListsViewers ? 2 : 0; i < 3; ++i)
        for (const RecentFileRecord& record : TheLists[i]) stamps.push_back(record.stamp);
    // With fewer than five files the newest stamp is the threshold, so all of them fall at or
    // below it; with none the threshold is 0.
    if (stamps.size() < 5) return stamps.empty() ? 0 : *std::max_element(stamps.begin(), stamps.end());
    // Puts the fifth smallest stamp at index 4 without sorting the rest. For 60, 20, 50, 10, 40,
    // 30 that is 50, and removing everything up to 50 leaves the file stamped 60.
    std::nth_element(stamps.begin(), stamps.begin() + 4, stamps.end());
    return stamps[4];
}

void RecentFilesManagement::RemoveAtOrBelow(uint32_t threshold, RecentListsSpan span)
{
    // Files sharing the threshold's second all go, so more than five may go.
    for (int i = span == kRecentListsViewers ? 2 : 0; i < 3; ++i)
        std::erase_if(TheLists[i], [threshold](const RecentFileRecord& r) { return r.stamp <= threshold; });
    // A filled menu no longer matches the lists once files are gone, so its table is dropped along
    // with them.
    DiscardMenuTables();
}

void RecentFilesManagement::Clear5LastItemsAllTypes()
{
    if (GetTotalNumberOfItems() <= 5) {
        // With five files or fewer nothing would remain, so this is a full clear, which also drops
        // the unread entries. The threshold path below leaves those alone.
        KillAllStorage();
        return;
    }
    RemoveAtOrBelow(GetThresholdFor5OldestOfAll(), kRecentListsAll);
}

void RecentFilesManagement::Clear5LastItemsViewersOnly()
{
    // Counts viewers alone, so worksheets and databases survive both branches.
    if (TheLists[2].size() <= 5) {
        KillAllViewers();
        return;
    }
    RemoveAtOrBelow(GetThresholdFor5OldestOfViewers(), kRecentListsViewers);
}

void RecentFilesManagement::KillAllViewers()
{
    TheLists[2].clear();
    // The user emptied the list: what start-up had no time to read goes too.
    TheUnreadEntries[1].clear();
    TheUnreadCount[1] = 0;
    DiscardMenuTables();
}

void RecentFilesManagement::ClearMenuForViewersOnly() { KillAllViewers(); }

void RecentFilesManagement::KillAllStorage()
{
    // Empties the database list as well, and unlike KillAllViewers forgets the unread worksheets
    // too, so a save after this writes empty lists.
    for (auto& list : TheLists) list.clear();
    for (int i = 0; i < 2; ++i) {
        TheUnreadEntries[i].clear();
        TheUnreadCount[i] = 0;
    }
    DiscardMenuTables();
}

void RecentFilesManagement::DiscardMenuTables()
{
    // Without a table, item 1 is read as the clear command, so a menu has to be filled again
    // before a choice from it is interpreted.
    TheAllKindsTable.reset();
    TheViewersTable.reset();
}

// ---- The menus -----------------------------------------------------------------------------

void RecentFilesManagement::AppendFileNamesToStack(int kind, std::vector<RecentMenuEntry>* entries)
{
    for (const RecentFileRecord& record : TheLists[IndexOf(kind)]) {
        RecentMenuEntry entry;
        FSSpec spec;
        // A file whose name cannot be read (it is gone) gets no entry.
        if (FSGetCatalogInfo(&record.file, kFSCatInfoNone, nullptr, &entry.name, &spec, nullptr) != noErr) continue;
        // Points into the list itself, so the entries are good only until that list changes; the
        // menu code uses them up within the same call.
        entry.file = &record.file;
        entry.kind = kind;
        // Passes the file location just looked up; without an application object nothing counts as
        // open and the item stays enabled.
        entry.alreadyOpen =
            TheGlobalApplicationClass ? TheApplicationCommands()->IsSourceOrDataBaseOrViewerFileAlreadyInUse(nullptr, &spec)
                                      : 0;
        entries->push_back(entry);
    }
}

void RecentFilesManagement::PopulateRecentMenu(MenuRef menu, int selector)
{
    if (!menu || (selector != kRecentAllKinds && selector != kRecentViewersOnly)) return;
    // Trimming must come before the entries are collected, because it removes records they would
    // point to and discards the tables.
    EnsureNotMoreThanThisNumberOfRecentFiles(kRecentFilesLimit);
    if (selector == kRecentViewersOnly) PopulateRecentMenuWithViewers(menu);
    else PopulateRecentMenuWithAll(menu);
}

void RecentFilesManagement::PopulateRecentMenuWith(MenuRef menu, RecentListsSpan span)
{
    // Removes every old item first, so the new items are numbered from 1 and line up with the new
    // table.
    if (const uint16_t items = CountMenuItems(menu)) DeleteMenuItems(menu, 1, items);
    // Holds one place per menu item, so item i is at index i - 1; a separator takes an empty
    // place. It is built aside and put in place once the menu is complete.
    auto table = std::make_unique<std::vector<std::optional<FSRef>>>();
    const bool viewersOnly = span == kRecentListsViewers;

    std::vector<RecentMenuEntry> entries;
    const int kinds[] = {kRecentWorksheet, kRecentDatabase, kRecentViewer};
    for (int kind : kinds) {
        if (viewersOnly && kind != kRecentViewer) continue;
        // A group gets a separator only if it produced an entry, so an empty kind, or one whose
        // files are all gone, leaves no stray line.
        const size_t before = entries.size();
        AppendFileNamesToStack(kind, &entries);
        if (entries.size() > before) entries.push_back(RecentMenuEntry{});   // a separator
    }

    for (const RecentMenuEntry& entry : entries) {
        MenuItemIndex index = 0;
        if (!entry.file) {
            CFStringRef dash = CFStringCreateWithCString(nullptr, "-", kCFStringEncodingUTF8);
            // The table grows only when the item was really added; otherwise each later item would
            // open its neighbour's file.
            if (AppendMenuItemTextWithCFString(menu, dash, kMenuItemAttrSeparator, 0, &index) == noErr)
                table->push_back(std::nullopt);
            CFRelease(dash);
            continue;
        }
        const std::string name = UTF8FromHFSUniStr255(&entry.name);
        CFStringRef text = CFStringCreateWithCString(nullptr, name.c_str(), kCFStringEncodingUTF8);
        // A name that cannot be made into a string is skipped in the menu and in the table alike,
        // which keeps the two in step.
        if (!text) continue;
        const OSStatus added = AppendMenuItemTextWithCFString(menu, text, 0, 0, &index);
        CFRelease(text);
        if (added != noErr) continue;
        if (TheGlobalApplicationClass)
            if (IconRef icon = TheApplicationDrawingResources()->GetIconRef(IconSlotOf(entry.kind)))
                SetMenuItemIconHandle(menu, index, kMenuIconRefType, reinterpret_cast<Handle>(icon));
        // A file already in use stays visible but greyed out, and it still takes its place in the
        // table.
        if (entry.alreadyOpen) DisableMenuItem(menu, index);
        // The reference is copied, so the table stays usable when later additions move the records
        // in the lists.
        table->push_back(*entry.file);
    }

    // These two commands come after the files and are not in the table; InterpretMenuSelection
    // finds them by counting on from its size.
    for (const char* label : {"Clear Menu", "Clear 5 Oldest Items"}) {
        CFStringRef text = CFStringCreateWithCString(nullptr, label, kCFStringEncodingUTF8);
        AppendMenuItemTextWithCFString(menu, text, 0, 0, nullptr);
        CFRelease(text);
    }
    const uint16_t count = CountMenuItems(menu);
    // Two items mean that no file was shown, so there is nothing to clear and both commands are
    // greyed.
    if (count == 2) {
        DisableMenuItem(menu, 1);
        DisableMenuItem(menu, 2);
    } else if (viewersOnly ? TheLists[2].size() <= 4 : GetTotalNumberOfItems() <= 5) {
        // The last item is the one that clears the oldest five. It is greyed with up to five files
        // in all, or up to four viewers in the viewer menu.
        DisableMenuItem(menu, count);
    }
    (viewersOnly ? TheViewersTable : TheAllKindsTable) = std::move(table);
}

int RecentFilesManagement::InterpretMenuSelection(int item, FSSpec* file, bool viewersOnly)
{
    const auto& table = viewersOnly ? TheViewersTable : TheAllKindsTable;
    // Two worksheets and one viewer make items 1 and 2, a separator at 3, the viewer at 4 and a
    // separator at 5. The table then has five places, so 6 clears the menu and 7 clears the oldest
    // five.
    const int n = table ? static_cast<int>(table->size()) : 0;
    if (item == n + 1) {
        if (viewersOnly) ClearMenuForViewersOnly();
        else ClearMenuForAll();
        // The answer 1 means there is no file to open, whether a command was carried out or the
        // choice led nowhere; 0 means that file has been filled in.
        return 1;
    }
    if (item == n + 2) {
        if (viewersOnly) Clear5LastItemsViewersOnly();
        else Clear5LastItemsAllTypes();
        return 1;
    }
    // The upper bound keeps the index below inside the table, and with no table n is 0, so no item
    // gets past this line.
    if (item < 1 || item > n || !file) return 1;
    const std::optional<FSRef>& entry = (*table)[static_cast<size_t>(item - 1)];
    // Catches a separator, and a file that has disappeared since the menu was filled.
    if (!entry || FSRefMakeFSSpec(&*entry, file) != noErr) return 1;
    return 0;
}

int RecentFilesManagement::InterpretMenuSelectionAllTypes(int item, FSSpec* file)
{
    // The two menus have tables of their own, so an item number has to go to the function for the
    // menu it was chosen from; the same number can mean another file in the other.
    return InterpretMenuSelection(item, file, false);
}

int RecentFilesManagement::InterpretMenuSelectionViewersOnly(int item, FSSpec* file)
{
    // Clear commands chosen here reach the viewer list alone, leaving worksheets and databases as
    // they are.
    return InterpretMenuSelection(item, file, true);
}
