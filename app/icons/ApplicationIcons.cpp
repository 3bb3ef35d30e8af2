// The icon table's file-registered icons and the unique-number counter. A missing icon file
// costs one alert and shows the worksheet icon in its place; start-up goes on.
#include "app/application/ApplicationCommands.h"
#include "app/icons/IconFileLists.h"
#include "app/icons/IconPictures.h"
#include "app/main/Startup.h"

#include "foundation/dialogs/UserAlerts.h"
#include "foundation/platform/DrawingUtilities.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kFallbackIconFile = ":Resources:Misc_Icons:WS.icns";
constexpr const char* kResourcesPrefix = ":Resources:";

// The bundle's Resources folder as volume and folder number.
bool ResourcesFolder(short* volume, long* folder)
{
    FSSpec resources;
    if (GetAplicationResourceFSSpecFromBundle(&resources) != noErr) return false;
    const int32_t id = PlatformFolderID(resources.path);
    if (id == 0) return false;
    *volume = resources.vRefNum;
    *folder = id;
    return true;
}

OSErr SpecOfBundlePath(short volume, long resourcesFolder, const char* path, FSSpec* out)
{
    // The paths name the Resources folder itself first; the folder number already is that.
    const size_t prefix = std::strlen(kResourcesPrefix);
    if (std::strncmp(path, kResourcesPrefix, prefix) != 0) return bdNamErr;
    const std::string partial = std::string(":") + (path + prefix);
    if (partial.size() > 255) return bdNamErr;
    Str255 name = {};
    name[0] = static_cast<unsigned char>(partial.size());
    std::memcpy(name + 1, partial.data(), partial.size());
    return FSMakeFSSpec(volume, resourcesFolder, name, out);
}

} // namespace

OSErr ApplicationCommands::Bx_FSMakeFSSpec_ForIconRefs(short volume, long folder, const char* path, FSSpec* out)
{
    if (!path || !out) return paramErr;
    if (SpecOfBundlePath(volume, folder, path, out) == noErr) return noErr;
    const std::string message = std::string("The system refused access to the file: ") + path;
    const std::string explanation =
        std::string("The application will continue to run, but some icons may be incorrectly displayed.  Report "
                    "error to ") +
        GetSupportContact();
    AlertTheUserWithThisMessage(message.c_str(), explanation.c_str());
    return SpecOfBundlePath(volume, folder, kFallbackIconFile, out);
}

int ApplicationCommands::RegisterIconFiles(const IconFileEntry* entries, int count, int firstSlot, int firstIndex)
{
    short volume = 0;
    long folder = 0;
    if (!ResourcesFolder(&volume, &folder)) return 0;
    for (int i = 0; i < count; ++i) {
        const int slot = firstSlot + i;
        if (slot < 0 || slot >= kNumberOfIconRefs) return 0;
        if (TheIconRefs[slot]) continue;   // registered before: the icon is there
        FSSpec file;
        if (Bx_FSMakeFSSpec_ForIconRefs(volume, folder, entries[i].path, &file) != noErr) return 0;
        IconRef icon = nullptr;
        if (Bx_RegisterIconRefFromIconFile(entries[i].creator, entries[i].iconType, &file, &icon, firstIndex + i) !=
            noErr)
            return 0;
        // A generic action shows the desktop theme's picture; the file's stays where the theme has none.
        if (const char* themeName = ThemeIconNameOfIconFile(entries[i].path)) ShowIconRefFromTheme(icon, themeName);
        TheIconRefs[slot] = icon;
    }
    return 1;
}

int ApplicationCommands::Load_Miscellanoeus_Icons(int firstSlot)
{
    return RegisterIconFiles(kGeneralIconFiles, kGeneralIconFileCount, firstSlot, firstSlot);
}

int ApplicationCommands::Load_Viewers_IconRef_Icons(int first)
{
    return RegisterIconFiles(kViewerIconFiles, kViewerIconFileCount, kFirstViewerIconSlot + first,
                             kFirstViewerIconSlot + first);
}

void ApplicationCommands::FillInUniqueInteger(char* out, size_t size)
{
    ++TheUniqueIntegerCounter;
    if (out && size) std::snprintf(out, size, "%d", static_cast<int>(TheUniqueIntegerCounter));
}
