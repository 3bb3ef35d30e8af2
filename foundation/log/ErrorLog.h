#pragma once
// The error log: the one place where internal faults are recorded. Every call appends a
// two-line entry (date and time, then the message) to "Quorel_ips.pre" in the maker's
// folder "Brennix" of the user's Preferences folder. The file stays open between entries
// (opened again when it was removed, replaced or the Preferences folder moved) and is
// emptied before an entry once it holds more than a mebibyte.
// Logging never fails the caller: when the log cannot be written the entry is dropped.
// Line ends inside a message are written as blanks, so one call is always one entry.
#include <concepts>
#include <string>
#include <type_traits>

// The message line is the text. Returns 0.
int SendCharMessage(const char* text);
// The two texts joined, cut to 511 bytes (at a character boundary).
void SendCharMessage(const char* text, const char* second);
// The text, " Status Code: " and the number.
void SendCharMessage(const char* text, long value);
// The text, then each number after one blank.
void SendCharMessage(const char* text, long first, long second);
void SendCharMessage(const char* text, long first, long second, long third, long fourth);
void SendCharMessage(const char* text, double value);
void SendCharMessage(const char* text, double first, double second);
void SendCharMessage(const char* text, long first, long second, double third);

// Any integer or enumeration goes to the long forms (an int argument would otherwise
// fit the long and the double forms equally well).
template <typename T>
concept ErrorLogInteger = (std::is_integral_v<T> || std::is_enum_v<T>) && !std::is_same_v<T, long>;

template <ErrorLogInteger A>
void SendCharMessage(const char* text, A value)
{
    SendCharMessage(text, static_cast<long>(value));
}
template <typename A, typename B>
    requires(std::is_integral_v<A> || std::is_enum_v<A>) && (std::is_integral_v<B> || std::is_enum_v<B>)
            && (!std::is_same_v<A, long> || !std::is_same_v<B, long>)
void SendCharMessage(const char* text, A first, B second)
{
    SendCharMessage(text, static_cast<long>(first), static_cast<long>(second));
}
template <typename A, typename B, typename C>
    requires(std::is_integral_v<A> || std::is_enum_v<A>) && (std::is_integral_v<B> || std::is_enum_v<B>)
            && std::is_floating_point_v<C>
            && (!std::is_same_v<A, long> || !std::is_same_v<B, long> || !std::is_same_v<C, double>)
void SendCharMessage(const char* text, A first, B second, C third)
{
    SendCharMessage(text, static_cast<long>(first), static_cast<long>(second), static_cast<double>(third));
}

// The message line alone, with no date line.
void SendCharMessagePlain(const char* text);
// As SendCharMessage of the number's text.
void SendValueMessage(double value);
// The text (at most 126 bytes), a blank, "ID: " and the id.
void SendErrorMessage(int id, const char* text);
// As SendCharMessage of the text.
void ProgrammingErrors(const char* text);

// Makes sure the maker's folder and the log file exist; called before every append.
void BeSureTheBrennixDirectoryAndErrorLogFileIsPresentInUsersPreferenceFolder();
// The start-up check, once per run: as above, and a log of more than 1000 lines is
// emptied. *created becomes 1 only when a missing log file had to be created.
void BeSureTheBrennixDirectoryAndErrorLogFileIsPresentInUsersPreferenceFolderEmptyLogIfLargerThen1000(int* created);

// Folders made on demand inside the folder given by volume and folder number: the
// maker's folder; "PlugIns"; the maker's folder with its "ColorThemesData" folder; the
// maker's folder with its "Old_1_5_Viewers" folder. A missing folder is created, an
// existing one gets its permissions again (0755). 1 when the folder exists afterwards.
int BeSureTheBrennixDirectoryIsPresentInThisFolder(short vRefNum, long dirID);
int BeSureThePlugInsDirectoryIsPresentInThisFolder(short vRefNum, long dirID);
int BeSureTheBrennixDirectoryAndColorThemesFolderIsPresentInThisFolder(short vRefNum, long dirID);
int BeSureTheBrennixDirectoryAnd1_5_viewBackupFolderIsPresentInThisFolder(short vRefNum, long dirID);

// The default folder (the working folder, which bare file names are opened in) moves
// to the Preferences folder; the old one is stored in the outputs (both 0 when it cannot
// be read, and then nothing else happens).
void SetDefaultVolumeToUsersPreferenceFolder(long* oldVRefNum, long* oldDirID);
// Makes the given folder the default again; nothing when both are 0.
void SetDefaultVolumeToThis(long vRefNum, long dirID);

// The maker's folder "Brennix" in the Preferences folder, created (0755) when missing;
// empty when it cannot be found or made.
std::string GetBrennixFolderPath();
// The full path of the log file (whether or not it exists); empty when the Preferences
// folder is unavailable.
std::string GetErrorLogFilePath();

// Points the platform layer's fault reports at this log (start-up calls it once).
void InstallErrorLogAsPlatformLogHook();

// The system alert sound; the duration is passed on as the system takes it.
void Core_Sys_Beep(long duration);
// Returns its argument: a place where a developer can stop.
int DebugHook(int value);
// Always 1.
int Get_BrenNix_Semaphore_Key();
