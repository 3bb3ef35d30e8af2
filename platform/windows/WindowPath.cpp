// The pop-up of a document window's path: the folders that hold its file, nearest first;
// and the proxy of a document window that has no file yet.
#include "platform/windows/Windows.h"
#include "platform/windows/WindowRecord.h"

#include "platform/icons/Icons.h"

#include <gtk/gtk.h>

#include "platform/core/CFString.h"
#include "platform/files/Files.h"
#include "platform/launch/Launch.h"
#include "platform/menus/Menus.h"

#include <string>
#include <vector>

namespace {

constexpr MenuID kWindowPathMenuID = 30417;

// The folders above a path, nearest first, ending with the root.
std::vector<std::string> FoldersAbove(const std::string& path)
{
    // "/Docs/Work/a.txt" gives "/Docs/Work", "/Docs", "/". The last component is cut off unseen,
    // whether it is a file or a folder.
    std::vector<std::string> folders;
    std::string rest = path;
    while (rest.size() > 1 && rest.back() == '/') rest.pop_back();
    for (;;) {
        const size_t slash = rest.find_last_of('/');
        if (slash == std::string::npos) break;
        // A slash at index 0 would cut down to an empty string, so the root is named outright.
        rest = slash == 0 ? std::string("/") : rest.substr(0, slash);
        folders.push_back(rest);
        // The root's only slash is its own, so without this stop it would be added for ever.
        if (rest == "/") break;
    }
    return folders;
}

std::string ShownName(const std::string& folder)
{
    if (folder == "/") return folder;
    // The root returned above because nothing follows its slash, and its menu item would have no
    // text.
    return folder.substr(folder.find_last_of('/') + 1);
}

} // namespace

OSStatus WindowPathSelect(WindowRef window, const char* filePath, int32_t* outMenuResult)
{
    // Set before the first check, so the caller reads 0 after an early error too.
    if (outMenuResult) *outMenuResult = 0;
    if (!filePath || filePath[0] != '/') return paramErr;
    const std::vector<std::string> folders = FoldersAbove(filePath);
    if (folders.empty()) return paramErr;

    MenuRef menu = nullptr;
    if (CreateNewMenu(kWindowPathMenuID, 0, &menu) != noErr || !menu) return memFullErr;
    // One item per folder in the same order: item n is folders[n - 1], which the lookup after the
    // choice relies on.
    for (const std::string& folder : folders) {
        CFStringRef text = CFStringCreateWithCString(nullptr, ShownName(folder).c_str(), kCFStringEncodingUTF8);
        AppendMenuItemTextWithCFString(menu, text, 0, 0, nullptr);
        if (text) CFRelease(text);
    }
    Rect bounds = {0, 0, 0, 0};
    if (window) GetWindowBounds(window, kWindowStructureRgn, &bounds);
    // Pops up at the top edge of the window's structure, halfway across: left 100 and right 500
    // give 300. With no window the bounds stay zero and the menu opens at the global origin.
    const int32_t chosen = PopUpMenuSelect(menu, static_cast<int16_t>(bounds.top),
                                           static_cast<int16_t>((bounds.left + bounds.right) / 2), 1);
    DisposeMenu(menu);
    // The menu's ID is in the high word and the item in the low one; only the item is kept and
    // handed out.
    const int item = chosen & 0xFFFF;
    if (outMenuResult) *outMenuResult = item;
    // Item 0 means nothing was chosen; the upper bound keeps the index below inside the list.
    if (item <= 0 || item > static_cast<int>(folders.size())) return userCanceledErr;

    FSRef folder;
    const std::string& path = folders[static_cast<size_t>(item - 1)];
    OSStatus status = FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &folder, nullptr);
    if (status != noErr) return status;
    return LSOpenFSRef(&folder, nullptr);
}

OSStatus SetWindowProxyCreatorAndType(WindowRef window, OSType fileCreator, OSType fileType, int16_t vRefNum)
{
    OpaqueWindowPtr* w = windows_internal::Live(window);
    if (!w) return errInvalidWindowRef;
    w->proxyCreator = fileCreator;
    w->proxyType = fileType;
    IconRef icon = nullptr;
    // The icon is only decoration: the creator and type are already recorded, and a window without
    // a GTK side or a kind without an icon still returns noErr.
    if (w->gtkWindow && GetIconRef(vRefNum, fileCreator, fileType, &icon) == noErr && icon) {
        if (GdkPixbuf* picture = CopyIconRefPixbuf(icon, 48)) {
            gtk_window_set_icon(GTK_WINDOW(w->gtkWindow), picture);
            // The GTK window holds its own reference to the picture, so ours is dropped here.
            g_object_unref(picture);
        }
        ReleaseIconRef(icon);
    }
    return noErr;
}

OSStatus GetWindowProxyCreatorAndType(WindowRef window, OSType* fileCreator, OSType* fileType)
{
    OpaqueWindowPtr* w = windows_internal::Live(window);
    if (!w) return errInvalidWindowRef;
    if (fileCreator) *fileCreator = w->proxyCreator;
    if (fileType) *fileType = w->proxyType;
    return noErr;
}
