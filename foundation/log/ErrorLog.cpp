#include "foundation/log/ErrorLog.h"

#include "foundation/platform/FilePrimitives.h"
#include "foundation/text/CoreText.h"
#include "platform/core/System.h"
#include "platform/files/Folders.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr const char* kMakersFolderName = "Brennix";
constexpr const char* kLegacyLogFileName = "Tarno_ips.pre";
constexpr int kMaximumLogLines = 1000;
constexpr size_t kMaximumJoinedText = 511;
constexpr size_t kMaximumErrorMessageText = 126;

// Cuts a text to at most `limit` bytes without splitting a UTF-8 character.
std::string CutAtCharacterBoundary(const char* text, size_t limit)
{
    if (!text) return std::string();
    size_t length = strnlen(text, limit + 1);
    if (length <= limit) return std::string(text, length);
    length = limit;
    while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) --length;
    return std::string(text, length);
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

// Creates the file empty when it does not exist. 1 when this call created it, 0 when it
// was there already, -1 when it could not be made.
int CreateFileIfMissing(const std::string& path)
{
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno == EEXIST ? 0 : -1;
    close(fd);
    SetStandardPermissionsOfPath(path);
    return 1;
}

std::string LogFileName()
{
    return MapLegacyProductFileName(kLegacyLogFileName);
}

// The date in the abbreviated form, one blank and the time with seconds, from one
// reading of the clock.
std::string DateLine()
{
    std::time_t now = std::time(nullptr);
    struct tm local;
    char weekdayAndMonth[64];
    char time[32];
    if (!localtime_r(&now, &local) || std::strftime(weekdayAndMonth, sizeof weekdayAndMonth, "%a, %b", &local) == 0
        || std::strftime(time, sizeof time, "%H:%M:%S", &local) == 0)
        return std::string();
    char text[160];
    std::snprintf(text, sizeof text, "%s %d, %d %s", weekdayAndMonth, local.tm_mday, local.tm_year + 1900, time);
    return text;
}

// Line ends inside a message would start what looks like a new entry: they become blanks.
void FlattenLineEnds(std::string* text)
{
    for (char& c : *text)
        if (c == '\n' || c == '\r') c = ' ';
}

// Appends the entry in one write, so entries of processes that log at the same time do
// not interleave, and puts it on disk before returning.
void AppendEntry(std::string message, bool withDateLine)
{
    BeSureTheBrennixDirectoryAndErrorLogFileIsPresentInUsersPreferenceFolder();
    std::string path = GetErrorLogFilePath();
    if (path.empty()) return;
    FlattenLineEnds(&message);
    std::string entry;
    if (withDateLine) {
        entry = DateLine();
        entry += '\n';
    }
    entry += message;
    entry += '\n';
    int fd = open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) return; // the entry is dropped silently
    const char* p = entry.data();
    size_t left = entry.size();
    while (left > 0) {
        ssize_t written = write(fd, p, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        p += written;
        left -= static_cast<size_t>(written);
    }
    fsync(fd);
    close(fd);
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

// Counts the lines of the file (LF, CR and CR LF each end one; a last line without an
// end counts too), stopping as soon as the count passes `stopAbove`. -1 when unreadable.
long CountLines(const std::string& path, long stopAbove)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    long lines = 0;
    bool inLine = false;
    bool afterCR = false;
    char buffer[8192];
    for (;;) {
        ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        for (ssize_t i = 0; i < got; ++i) {
            char c = buffer[i];
            if (c == '\n' && afterCR) {
                afterCR = false; // the LF of a CR LF pair ends no further line
                continue;
            }
            afterCR = c == '\r';
            if (c == '\n' || c == '\r') {
                ++lines;
                inLine = false;
            } else {
                inLine = true;
            }
        }
        if (lines > stopAbove) break;
    }
    close(fd);
    if (inLine) ++lines;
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
    return preferences + "/" + kMakersFolderName + "/" + LogFileName();
}

void BeSureTheBrennixDirectoryAndErrorLogFileIsPresentInUsersPreferenceFolder()
{
    std::string folder = GetBrennixFolderPath();
    if (folder.empty()) return;
    CreateFileIfMissing(folder + "/" + LogFileName());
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
        if (CountLines(log, kMaximumLogLines) > kMaximumLogLines && unlink(log.c_str()) == 0)
            CreateFileIfMissing(log);
        return;
    }
    if (CreateFileIfMissing(log) == 1 && created) *created = 1;
}

int SendCharMessage(const char* text)
{
    AppendEntry(Text(text), true);
    return 0;
}

void SendCharMessage(const char* text, const char* second)
{
    std::string joined = Text(text) + Text(second);
    AppendEntry(CutAtCharacterBoundary(joined.c_str(), kMaximumJoinedText), true);
}

void SendCharMessage(const char* text, long value)
{
    AppendEntry(Text(text) + " Status Code: " + NumberText(value), true);
}

void SendCharMessage(const char* text, long first, long second)
{
    AppendEntry(Text(text) + " " + NumberText(first) + " " + NumberText(second), true);
}

void SendCharMessage(const char* text, long first, long second, long third, long fourth)
{
    AppendEntry(Text(text) + " " + NumberText(first) + " " + NumberText(second) + " " + NumberText(third) + " "
                    + NumberText(fourth),
                true);
}

void SendCharMessage(const char* text, double value)
{
    AppendEntry(Text(text) + " " + NumberText(value), true);
}

void SendCharMessage(const char* text, double first, double second)
{
    AppendEntry(Text(text) + " " + NumberText(first) + " " + NumberText(second), true);
}

void SendCharMessage(const char* text, long first, long second, double third)
{
    AppendEntry(Text(text) + " " + NumberText(first) + " " + NumberText(second) + " " + NumberText(third), true);
}

void SendCharMessagePlain(const char* text)
{
    AppendEntry(Text(text), false);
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
