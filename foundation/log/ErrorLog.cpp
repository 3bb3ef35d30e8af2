#include "foundation/log/ErrorLog.h"
#include "platform/core/TextConversion.h"

#include "foundation/platform/FilePrimitives.h"
#include "foundation/platform/PlainTextFiles.h"
#include "foundation/text/CoreText.h"
#include "platform/core/System.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <initializer_list>
#include <mutex>
#include <string_view>

namespace {

constexpr const char* kMakersFolderName = "Brennix";
constexpr const char* kLegacyLogFileName = "Tarno_ips.pre";
constexpr OSType kLogFileType = 'BXPR';
constexpr int kMaximumLogLines = 1000;
constexpr off_t kMaximumLogBytes = off_t{1} << 20;
constexpr size_t kMaximumJoinedText = 511;
constexpr size_t kMaximumErrorMessageText = 126;

// Cuts a text to at most `limit` bytes without splitting a UTF-8 character.
std::string CutAtCharacterBoundary(const char* text, size_t limit)
{
    if (!text) return std::string();
    size_t length = strnlen(text, limit + 1);
    return std::string(text, UTF8CutLength(std::string_view(text, length), limit));
}

// Makes the folder when it is missing and gives it its permissions. 1 when it exists.
int MakeFolderIfMissing(const std::string& path)
{
    struct stat st;
    if (stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 1 : 0;
    if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) return 0;
    SetStandardPermissionsOfPath(path);
    return 1;
}

// The name never changes while the program runs: made once.
const std::string& LogFileName()
{
    static const std::string name = MapLegacyProductFileName(kLegacyLogFileName);
    return name;
}

// The log's path in the Preferences folder given.
std::string LogPathIn(const std::string& preferences)
{
    return preferences + "/" + kMakersFolderName + "/" + LogFileName();
}

// The local time last written and its date line: entries come in bursts within one
// second, and only the first of a burst formats the date.
struct KeptDateLine {
    bool made = false;
    struct tm local{};
    char text[160] = {};
};

// The date in the abbreviated form, one blank and the time with seconds, from one
// reading of the clock, appended to the entry; its text is formatted again only when the
// local time read differs from the one kept.
void AppendDateLine(KeptDateLine* kept, std::string* entry)
{
    std::time_t now = std::time(nullptr);
    struct tm local;
    if (!localtime_r(&now, &local)) return;
    const bool same = kept->made && local.tm_sec == kept->local.tm_sec && local.tm_min == kept->local.tm_min &&
                      local.tm_hour == kept->local.tm_hour && local.tm_mday == kept->local.tm_mday &&
                      local.tm_mon == kept->local.tm_mon && local.tm_year == kept->local.tm_year &&
                      local.tm_wday == kept->local.tm_wday;
    if (!same) {
        kept->made = false;
        char weekdayAndMonth[64];
        char time[32];
        if (std::strftime(weekdayAndMonth, sizeof weekdayAndMonth, "%a, %b", &local) == 0 ||
            std::strftime(time, sizeof time, "%H:%M:%S", &local) == 0)
            return;
        std::snprintf(kept->text, sizeof kept->text, "%s %d, %d %s", weekdayAndMonth, local.tm_mday,
                      local.tm_year + 1900, time);
        kept->local = local;
        kept->made = true;
    }
    entry->append(kept->text);
}

// Line ends inside a message would start what looks like a new entry: they become blanks.
void AppendFlattened(std::string* entry, std::string_view message)
{
    const size_t at = entry->size();
    entry->append(message);
    for (size_t i = at; i < entry->size(); ++i)
        if ((*entry)[i] == '\n' || (*entry)[i] == '\r') (*entry)[i] = ' ';
}

// The log stays open between entries: an entry costs one look at the file's name (is it
// still the file that is open, and how long is it?) and one write, where opening, creating
// and closing it for each entry made a reader that reports many faults slow. Whether the
// Preferences folder the environment names is still the open log's is asked without a look
// at the folder (an entry used to look at the folder as well) and without making the
// log's name again (the name and the entry cost allocations, which a reader of bad files
// that logs dozens of entries a file paid for each). The log is opened again when the
// Preferences folder moves (another HOME) or the file was removed, renamed or replaced,
// and emptied once it passes kMaximumLogBytes, as the start-up check empties a long log, so
// a flood of faults cannot fill the disk.
struct OpenErrorLog {
    std::mutex lock;
    int fd = -1;
    std::string folder; // the Preferences folder the open log's path was made from
    std::string path;
    dev_t device = 0;
    ino_t inode = 0;
    // The entry being written, kept with its room, so an entry allocates nothing once the
    // room has grown to the longest entry yet; and the last date line.
    std::string entry;
    KeptDateLine date;
};

OpenErrorLog& TheOpenErrorLog()
{
    // Never destroyed: faults may still be logged while the program ends.
    static OpenErrorLog* log = new OpenErrorLog;
    return *log;
}

// Writes the entry: the date line when asked for, then the message (its pieces one after
// the other) with its line ends as blanks, in one write, so entries of processes that log
// at once stay whole.
void WriteToTheOpenLog(std::initializer_list<std::string_view> message, bool withDateLine)
{
    OpenErrorLog& log = TheOpenErrorLog();
    std::lock_guard<std::mutex> hold(log.lock);
    // The log's path is the folder's with a fixed ending, so the same folder names the same
    // path and the path need not be made again for each entry.
    struct stat found;
    const bool same = log.fd >= 0 && PlatformPreferencesFolderIsNamed(log.folder) &&
                      ::stat(log.path.c_str(), &found) == 0 && found.st_dev == log.device && found.st_ino == log.inode;
    if (!same) {
        if (log.fd >= 0) ::close(log.fd);
        log.fd = -1;
        log.folder.clear();
        log.path.clear();
        const std::string preferences = PlatformPreferencesFolderPath();
        if (preferences.empty()) return;
        const std::string path = LogPathIn(preferences);
        BeSureTheBrennixDirectoryAndErrorLogFileIsPresentInUsersPreferenceFolder();
        log.fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
        if (log.fd < 0 || ::fstat(log.fd, &found) != 0) {
            if (log.fd >= 0) ::close(log.fd);
            log.fd = -1;
            return;
        }
        log.folder = preferences;
        log.path = path;
        log.device = found.st_dev;
        log.inode = found.st_ino;
    }
    std::string& entry = log.entry;
    entry.clear();
    if (withDateLine) {
        AppendDateLine(&log.date, &entry);
        entry += '\n';
    }
    for (std::string_view piece : message) AppendFlattened(&entry, piece);
    entry += '\n';
    if (found.st_size > kMaximumLogBytes) (void)::ftruncate(log.fd, 0);
    const char* bytes = entry.data();
    size_t left = entry.size();
    while (left > 0) {
        const ssize_t n = ::write(log.fd, bytes, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes += n;
        left -= static_cast<size_t>(n);
    }
}

// Writes the entry in one write, so entries of processes that log at the same time do
// not interleave; the entry is in the file (though perhaps not yet on the disk) when the
// call returns.
void AppendEntry(std::initializer_list<std::string_view> message, bool withDateLine)
{
    // A fault reported while an entry is being written (through the platform's log hook)
    // must not start a second entry inside the first, nor recurse without end.
    thread_local bool appending = false;
    if (appending) return;
    appending = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{appending};
    WriteToTheOpenLog(message, withDateLine); // an entry that cannot be written is dropped
}

std::string NumberText(long value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%ld", value);
    return text;
}

std::string NumberText(double value)
{
    char text[kRealToStrMaximum];
    realtostr(text, sizeof text, value);
    return text;
}

std::string Text(const char* text)
{
    return text ? std::string(text) : std::string();
}

// A message text as it is, no text for none.
std::string_view View(const char* text)
{
    return text ? std::string_view(text) : std::string_view();
}

// Counts the log's lines, however long each is, stopping as soon as the count passes
// `stopAbove`.
long CountLogLines(long stopAbove)
{
    int ok = 0;
    NewPlainASCIIFileReadobject log(kLegacyLogFileName, &ok);
    if (!ok) return 0;
    char line[512];
    long lines = 0;
    while (lines <= stopAbove) {
        if (log.ReadLineNew(line, sizeof line))
            ++lines;
        else if (!line[0])
            break; // the end of the file; a cut line goes on with the next call
    }
    return lines;
}

} // namespace

std::string GetBrennixFolderPath()
{
    std::string preferences = PlatformPreferencesFolderPath();
    if (preferences.empty()) return std::string();
    std::string folder = preferences + "/" + kMakersFolderName;
    return MakeFolderIfMissing(folder) ? folder : std::string();
}

std::string GetErrorLogFilePath()
{
    std::string preferences = PlatformPreferencesFolderPath();
    if (preferences.empty()) return std::string();
    return LogPathIn(preferences);
}

void BeSureTheBrennixDirectoryAndErrorLogFileIsPresentInUsersPreferenceFolder()
{
    std::string folder = GetBrennixFolderPath();
    if (folder.empty()) return;
    CreateFileIfMissing(folder + "/" + LogFileName(), kLogFileType, GetAppCreator());
}

void BeSureTheBrennixDirectoryAndErrorLogFileIsPresentInUsersPreferenceFolderEmptyLogIfLargerThen1000(int* created)
{
    if (created) *created = 0;
    std::string preferences = PlatformPreferencesFolderPath();
    if (preferences.empty()) return;
    std::string folder = preferences + "/" + kMakersFolderName;
    if (!MakeFolderIfMissing(folder)) {
        Core_Sys_Beep(100);
        return;
    }
    std::string log = folder + "/" + LogFileName();
    struct stat st;
    if (stat(log.c_str(), &st) == 0) {
        // Every line counts, however long: a log of long lines must be trimmed as well.
        if (CountLogLines(kMaximumLogLines) > kMaximumLogLines && unlink(log.c_str()) == 0)
            CreateFileIfMissing(log, kLogFileType, GetAppCreator());
        return;
    }
    if (CreateFileIfMissing(log, kLogFileType, GetAppCreator()) == 1 && created) *created = 1;
}

int SendCharMessage(const char* text)
{
    AppendEntry({View(text)}, true);
    return 0;
}

void SendCharMessage(const char* text, const char* second)
{
    const std::string joined = Text(text) + Text(second);
    AppendEntry({CutAtCharacterBoundary(joined.c_str(), kMaximumJoinedText)}, true);
}

void SendCharMessage(const char* text, long value)
{
    AppendEntry({View(text), " Status Code: ", NumberText(value)}, true);
}

void SendCharMessage(const char* text, long first, long second)
{
    AppendEntry({View(text), " ", NumberText(first), " ", NumberText(second)}, true);
}

void SendCharMessage(const char* text, long first, long second, long third, long fourth)
{
    AppendEntry({View(text), " ", NumberText(first), " ", NumberText(second), " ", NumberText(third), " ",
                 NumberText(fourth)},
                true);
}

void SendCharMessage(const char* text, double value)
{
    AppendEntry({View(text), " ", NumberText(value)}, true);
}

void SendCharMessage(const char* text, double first, double second)
{
    AppendEntry({View(text), " ", NumberText(first), " ", NumberText(second)}, true);
}

void SendCharMessage(const char* text, long first, long second, double third)
{
    AppendEntry({View(text), " ", NumberText(first), " ", NumberText(second), " ", NumberText(third)}, true);
}

namespace {

// Makes sure each folder of the partial path (a name passed through
// MapLegacyProductFileName) exists inside the folder of that number.
int MakeFoldersInFolder(long dirID, const char* partialPath)
{
    std::string folder = PlatformFolderPath(dirID);
    std::string path;
    if (folder.empty() || !ResolvePartialPathBelowFolder(folder, MapLegacyProductFileName(partialPath), &path))
        return 0;
    struct stat st;
    if (stat(path.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) return 0;
        SetStandardPermissionsOfPath(path);
        return 1;
    }
    return MakeFolderIfMissing(path);
}

} // namespace

int BeSureTheBrennixDirectoryIsPresentInThisFolder(short, long dirID)
{
    return MakeFoldersInFolder(dirID, kMakersFolderName);
}

int BeSureThePlugInsDirectoryIsPresentInThisFolder(short, long dirID)
{
    return MakeFoldersInFolder(dirID, "PlugIns");
}

int BeSureTheBrennixDirectoryAndColorThemesFolderIsPresentInThisFolder(short, long dirID)
{
    MakeFoldersInFolder(dirID, kMakersFolderName);
    return MakeFoldersInFolder(dirID, ":Brennix:ColorThemesData");
}

int BeSureTheBrennixDirectoryAnd1_5_viewBackupFolderIsPresentInThisFolder(short, long dirID)
{
    MakeFoldersInFolder(dirID, kMakersFolderName);
    return MakeFoldersInFolder(dirID, ":Brennix:Old_1_5_Viewers");
}

void SetDefaultVolumeToUsersPreferenceFolder(long* oldVRefNum, long* oldDirID)
{
    if (oldVRefNum) *oldVRefNum = 0;
    if (oldDirID) *oldDirID = 0;
    char* current = getcwd(nullptr, 0);
    int32_t currentID = current ? PlatformFolderID(current) : 0;
    std::free(current);
    if (currentID == 0) return;
    if (oldVRefNum) *oldVRefNum = kQuorelVolume;
    if (oldDirID) *oldDirID = currentID;
    std::string preferences = PlatformPreferencesFolderPath();
    if (!preferences.empty() && chdir(preferences.c_str()) != 0)
        SendCharMessage("SetDefaultVolumeToUsersPreferenceFolder could not enter the folder", static_cast<long>(errno));
}

void SetDefaultVolumeToThis(long vRefNum, long dirID)
{
    if (vRefNum == 0 && dirID == 0) return;
    std::string folder = PlatformFolderPath(dirID);
    if (folder.empty() || chdir(folder.c_str()) != 0)
        SendCharMessage("SetDefaultVolumeToThis could not enter the folder", dirID);
}

void SendCharMessagePlain(const char* text)
{
    AppendEntry({View(text)}, false);
}

void SendValueMessage(double value)
{
    SendCharMessage(NumberText(value).c_str());
}

void SendErrorMessage(int id, const char* text)
{
    std::string message = CutAtCharacterBoundary(text, kMaximumErrorMessageText) + " ID: " + NumberText(static_cast<long>(id));
    SendCharMessage(message.c_str());
}

void ProgrammingErrors(const char* text)
{
    SendCharMessage(text);
}

void Core_Sys_Beep(long duration)
{
    SysBeep(static_cast<short>(duration));
}

void InstallErrorLogAsPlatformLogHook()
{
    PlatformSetLogHook([](const char* message) { SendCharMessage(message); });
}

int DebugHook(int value)
{
    return value;
}

int Get_BrenNix_Semaphore_Key()
{
    return 1;
}
