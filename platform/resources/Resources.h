#pragma once
// The bundle's resources: UTF-8 text files under resources/rsrc/ (every regular file
// there whose name does not start with a dot, read in name order once, on first use).
// They hold menu bars, menus, dialogs, alerts, windows, string lists and references to
// icon, pattern, picture and cursor files. A record with an error is dropped and reported
// as "file:line: message" through the log hook; the other records load.
//
// Format: "#" starts a comment line; blank lines are skipped; tokens are separated by
// blanks: integers (decimal, 0x hex, optional minus), strings in double quotes (\" \\ \n
// \t), four-character codes in single quotes, and keywords. A rectangle is
// "rect top left bottom right". Records with a body end with a line "end":
//   menubar N            body: "menu ID" lines in bar order
//   menu ID "Title"      body: item "Text" [cmd 'XXXX'] [key "K"] [vkey 0xNN]
//                              [mods cmd shift option control nocmd]
//                              [mark check|diamond|bullet|none] [disabled] [submenu ID]
//                              [cicn ID]   and   separator
//   dialog ID class KIND "Title" rect ... [default N] [cancel N] [close] [hidden]
//                        (close: a close box in the title bar)
//   alert ID stop|note|caution rect ... [default N] [cancel N]
//                        body: item N KIND ["Text"] rect ... [options], N = 1, 2, ...
//   strings ID           body: one quoted string per line (indexed from 1)
// One-line records:
//   window ID class KIND ["Title"] rect ... [attrs ...] [hidden]
//   control ID KIND ["Title"] rect ... [value N] [min N] [max N] [menu N] [picture N]
//                        [cicn N] [icon N]   (KIND: button, checkbox, bevel, popup,
//                        scrollbar, placard, icon, picture, static)
//   cicn ID "file.png"   icns ID "file.icns"   ppat ID "tile.png"
//   picture ID "file.png|file.pdf"   cursor ID "file.png" hot V H
//   data 'TYPE' ID "file"   (any other type: GetResource answers the file's bytes)
// (file paths relative to resources/).
#include "platform/core/MacTypes.h"

#include <string>
#include <string_view>
#include <vector>

// Menu item marks (the character codes the Menu Manager uses) and modifier bits.
enum : uint8_t { kResourceNoMark = 0, kResourceCheckMark = 0x12, kResourceDiamondMark = 0x13, kResourceBulletMark = 0xA5 };
enum : uint8_t {
    kResourceMenuShiftModifier = 1,
    kResourceMenuOptionModifier = 2,
    kResourceMenuControlModifier = 4,
    kResourceMenuNoCommandModifier = 8,
};

struct ResourceMenuItem {
    std::string text;
    bool separator = false;
    OSType command = 0;
    std::string key;        // the command key's character, UTF-8; empty for none
    int virtualKey = -1;    // -1 for none
    uint8_t modifiers = 0;  // kResourceMenu...Modifier bits; 0 is the command key alone
    uint8_t mark = kResourceNoMark;
    bool disabled = false;
    int submenu = 0;
    int iconID = 0;         // 'cicn' resource of the item, 0 for none
};

struct ResourceMenu {
    int id = 0;
    std::string title;                   // item 0
    std::vector<ResourceMenuItem> items; // item n is items[n - 1]
};

struct ResourceMenuBar {
    int id = 0;
    std::vector<int> menus;
};

enum { kResourceClockNone = 0, kResourceClockDate = 1, kResourceClockTime = 2 };

struct ResourceDialogItem {
    int number = 0;
    std::string kind;              // button, checkbox, radio, static, edit, uedit, ...
    std::string text;
    std::vector<std::string> tabs; // tab labels of a "tabs" item
    Rect rect = {0, 0, 0, 0};
    int value = 0, minimum = 0, maximum = 0;
    bool disabled = false, hidden = false;
    int font = -1;                 // 0 ... 9, -1 when not given
    OSType command = 0;
    int help = 0;
    int id = 0;
    int group = 0;                 // radio group
    int menu = 0;                  // pop-up or bevel menu
    int picture = 0;               // picture item, or bevel picture
    int cicn = 0;                  // bevel icon
    int icon = 0;                  // icon item
    bool toggle = false, singleLine = false, password = false, indeterminate = false;
    int clock = kResourceClockNone;
};

enum { kResourceStopAlert = 0, kResourceNoteAlert = 1, kResourceCautionAlert = 2 };

struct ResourceDialog {
    int id = 0;
    bool isAlert = false;
    int windowClass = 0;           // dialogs: the window class number
    int alertKind = kResourceStopAlert;
    std::string title;
    Rect bounds = {0, 0, 0, 0};
    int defaultItem = 0, cancelItem = 0;
    bool hidden = false;
    bool closeBox = false;         // dialogs: a close box in the title bar ("close")
    std::vector<ResourceDialogItem> items; // item n is items[n - 1]
};

struct ResourceWindow {
    int id = 0;
    int windowClass = 0;
    std::string title;
    Rect bounds = {0, 0, 0, 0};
    uint64_t attributes = 0;       // window attribute bits
    bool hidden = false;
};

// A control description ('CNTL'): what GetNewControl makes.
struct ResourceControl {
    int id = 0;
    std::string kind;
    std::string title;
    Rect bounds = {0, 0, 0, 0};
    int value = 0, minimum = 0, maximum = 0;
    int menu = 0;                  // pop-up or bevel menu, 0 for none
    int picture = 0;               // picture content, 0 for none
    int cicn = 0;                  // colour icon content, 0 for none
    int icon = 0;                  // icon content, 0 for none
};

struct ResourceStrings {
    int id = 0;
    std::vector<std::string> strings; // string n is strings[n - 1]
};

// A resource kept in its own file: 'cicn', 'icns', 'ppat', 'PICT', 'CURS' or a data record's type.
struct ResourceFileEntry {
    ResType type = 0;
    int id = 0;
    std::string path;              // relative to the resources folder
    int hotV = 0, hotH = 0;        // cursors only
};

// Everything parsed from a set of files; errors as "file:line: message".
struct ResourceSet {
    std::vector<ResourceMenuBar> menuBars;
    std::vector<ResourceMenu> menus;
    std::vector<ResourceDialog> dialogs; // dialogs and alerts
    std::vector<ResourceWindow> windows;
    std::vector<ResourceControl> controls;
    std::vector<ResourceStrings> stringLists;
    std::vector<ResourceFileEntry> files;
    std::vector<std::string> errors;
};

// Parses one file's text into set; answers the number of errors found (each one is also
// added to set->errors and, when logErrors, sent to the log hook).
int ParseResourceText(const char* fileName, std::string_view text, ResourceSet* set, int logErrors);
// Parses every file of a folder; 0 when the folder cannot be read.
int ParseResourceFolder(const char* folderPath, ResourceSet* set, int logErrors);

// The bundle's resources, parsed on first use from <resources>/rsrc.
const ResourceSet& TheResources();
// Forgets the parsed resources; the next use reads the files again (tests).
void PlatformReloadResources();
// Adds resources from text to the loaded set until the next reload (tests standing in for
// resources another part of the bundle supplies); answers the number of errors.
int PlatformAddResourcesForTest(std::string_view text);

// Typed access; null when there is no such record.
const ResourceMenuBar* GetResourceMenuBar(int id);
const ResourceMenu* GetResourceMenu(int id);
const ResourceDialog* GetResourceDialog(int id);
const ResourceDialog* GetResourceAlert(int id);
const ResourceWindow* GetResourceWindow(int id);
const ResourceControl* GetResourceControl(int id);
const ResourceStrings* GetResourceStrings(int id);
const ResourceFileEntry* GetResourceFileEntry(ResType type, int id);
// The absolute path of a file resource; empty when there is none.
std::string GetResourceFilePath(ResType type, int id);

// --- The classic calls -------------------------------------------------------------------

// Handles of resources. 'STR#' holds the Mac layout (big-endian count, then Pascal
// strings); 'STR ' the Pascal string of the first string of that list; 'MBAR' a
// big-endian count and menu numbers; the file resources ('cicn', 'icns', 'ppat', 'PICT',
// 'CURS' and the types of data records) the bytes of their file; 'MENU', 'DLOG', 'ALRT',
// 'DITL' and 'WIND' a handle holding the resource's type and number (their contents come
// from the typed access).
// The same handle comes back until it is released or detached. Null and ResError
// resNotFound when missing.
Handle GetResource(ResType theType, short theID);
Handle Get1Resource(ResType theType, short theID);
void ReleaseResource(Handle theResource);
void DetachResource(Handle theResource);
OSErr ResError();
// There is one resource file; its number is kPlatformResourceFile.
enum { kPlatformResourceFile = 1 };
short CurResFile();
void UseResFile(short refNum);

// String n (from 1) of string list strListID; empty when either is missing. Strings are
// cut to 255 bytes at a character boundary.
void GetIndString(Str255 theString, short strListID, short index);
StringHandle GetString(short stringID);
