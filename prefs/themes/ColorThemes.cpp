// The user's colour themes: the depot (a named list whose insertion positions are the
// themes' IDs), its repository file in the folder "ColorThemesData" of the maker's folder,
// and the background pictures beside it ("CTB_<ID>.pre"), cached one at a time.
#include "app/application/ApplicationUserData.h"

#include "foundation/blockfile/BlockFile.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/text/CoreText.h"
#include "platform/core/Memory.h"
#include "platform/draw/QuickDraw.h"
#include "platform/files/Files.h"
#include "platform/pict/Pict.h"
#include "prefs/files/PreferenceFileIO.h"
#include "prefs/files/PreferenceFileSections.h"
#include "prefs/themes/ColorThemes.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

const char kThemeRepositoryTag[] = "BX_Colorthemes_2_0";
const char kThemesBlock[] = "Color_Themes_2.0";
// ReadTheNewColorThemes skips every block until it meets this name, so the writer and the reader
// must share the spelling.
const char kCountBlock[] = "Num ColorThemes";
constexpr OSType kPreferenceFileType = 'BXPR';

// The folder of the repository and the pictures, made (0700) when missing and `make` is
// set; empty when it cannot be had.
std::string ThemesFolder(bool make = true)
{
    const std::string brennix = GetBrennixFolderPath();
    if (brennix.empty()) return std::string();
    const std::string folder = brennix + "/" + prefs_files::kColorThemesFolder;
    // EEXIST also comes back when a plain file has the name, so the stat below still has to
    // confirm a folder. It also catches a missing folder when nothing may be made.
    if (make && ::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return std::string();
    struct stat info;
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return std::string();
    return folder;
}

// ID 12 gives "CTB_12.pre". PictureIDOfName parses the same form, so the two must change together.
std::string PicturePath(const std::string& folder, long id)
{
    return folder + "/CTB_" + std::to_string(id) + ".pre";
}

// The records are reached only through the list, so they are deleted before it. An entry without a
// record is harmless, as deleting null does nothing.
void DeleteThemes(SearchableBxNamedObjectList* depot)
{
    if (!depot) return;
    for (int32_t i = 0; i < depot->Howmany(); ++i)
        delete static_cast<ViewerColorThemeRecord*>(depot->GetPointerToDataAbsolutePos(i));
    delete depot;
}

// The ID of a picture file name "CTB_<digits>.pre"; 0 for any other name or an ID beyond
// the long range.
long PictureIDOfName(const std::string& name)
{
    // Nine characters are the shortest possible name: four for "CTB_", one digit and four for
    // ".pre". "CTB_.pre" has eight and gives 0.
    if (name.size() < 9 || name.compare(0, 4, "CTB_") != 0 || name.compare(name.size() - 4, 4, ".pre") != 0) return 0;
    long id = 0;
    for (size_t i = 4; i < name.size() - 4; ++i) {
        const char c = name[i];
        if (c < '0' || c > '9') return 0;
        // The test comes before the multiplication, so id cannot overflow. The largest ID is
        // 2147483647: after 214748364 the digit 7 passes, since (2147483647 - 7) / 10 is
        // 214748364, while 8 gives 214748363 and is refused.
        if (id > (INT32_MAX - (c - '0')) / 10) return 0;
        id = id * 10 + (c - '0');
    }
    return id;
}

Boolean CollectPictureID(Boolean, ItemCount, const FSCatalogInfo* info, const FSRef*, const FSSpec*,
                         const HFSUniStr255* name, void* data)
{
    long* highest = static_cast<long*>(data);
    // Folders and empty files do not count. If "CTB_7.pre" is empty and 6 is the highest other ID,
    // the next saved picture gets 7 and replaces the empty file.
    if (!info || !name || (info->nodeFlags & kFSNodeIsDirectoryMask) || info->dataLogicalSize == 0) return false;
    const long id = PictureIDOfName(UTF8FromHFSUniStr255(name));
    if (id > *highest) *highest = id;
    return false;
}

} // namespace

// ---- the depot ---------------------------------------------------------------------------------

void ApplicationColourThemes::InitThisColorThemeRecord(ViewerColorThemeRecord* record)
{
    if (!record) return;
    std::memset(record, 0, sizeof *record);
    // Slots 12 and 15 start white and all others black; the switches of 12, 14 and 15 start off
    // and all others on. Slot 14 is therefore black and off.
    for (int i = 0; i < kColorThemeSlots; ++i) {
        const bool white = i == 12 || i == 15;
        record->colours[i] = white ? RGBColor{65535, 65535, 65535} : RGBColor{0, 0, 0};
        record->switches[i] = (i == 12 || i == 14 || i == 15) ? 0 : 1;
    }
    record->backgroundOn = 0;
    // Picture IDs start at 1, so -1 can never match a stored picture.
    record->backgroundPictureID = -1;
}

// The depot keeps its own copy, so the caller's record may be a local variable, as it is when
// themes are read from the file. The list is made on first use. When the insertion fails the copy
// is deleted and the depot is unchanged.
int ApplicationColourThemes::TakeACopyAndStoreNewColorTheme(ViewerColorThemeRecord* record, char* name)
{
    if (!record) return 0;
    if (!TheColorThemeList) {
        TheColorThemeList = new (std::nothrow) SearchableBxNamedObjectList;
        if (!TheColorThemeList) return 0;
    }
    auto* copy = new (std::nothrow) ViewerColorThemeRecord(*record);
    if (!copy) return 0;
    int ok = 0;
    TheColorThemeList->Insert(name ? name : "", copy, &ok);
    if (!ok) delete copy;
    return ok ? 1 : 0;
}

// Valid IDs run from 0 to the count less one, and are tested as long before the cast can cut them.
// The record still belongs to the depot: the pointer dies when the theme is deleted or the depot
// replaced.
ViewerColorThemeRecord* ApplicationColourThemes::GetPointerToColorThemeNo(long id)
{
    if (!TheColorThemeList || id < 0 || id >= TheColorThemeList->Howmany()) return nullptr;
    return static_cast<ViewerColorThemeRecord*>(TheColorThemeList->GetPointerToDataAbsolutePos((int32_t)id));
}

char* ApplicationColourThemes::GetPointerToColorThemeNameNo(long id)
{
    if (!TheColorThemeList || id < 0 || id >= TheColorThemeList->Howmany()) return nullptr;
    return TheColorThemeList->GetPointerToTextAbsolutePos((int32_t)id);
}

// The answer is the position that the other methods take as ID; -1 also stands for no depot or no
// name.
int ApplicationColourThemes::GetIDForThisColorThemeName(char* name)
{
    if (!TheColorThemeList || !name) return -1;
    return TheColorThemeList->DoesItExistReturnAbsolutePosBinarySearch(name);
}

int ApplicationColourThemes::GetTheNumberOfColorThemes()
{
    return TheColorThemeList ? TheColorThemeList->Howmany() : 0;
}

int ApplicationColourThemes::ChangeColorThemeNameNo(long id, char* name)
{
    if (!TheColorThemeList || id < 0 || id >= TheColorThemeList->Howmany() || !name) return 0;
    return TheColorThemeList->ChangeTextAbsolutePos((int32_t)id, name) ? 1 : 0;
}

int ApplicationColourThemes::DeleteTheColorThemeNo(long id)
{
    ViewerColorThemeRecord* record = GetPointerToColorThemeNo(id);
    if (!record) return 0;
    // The entry holds a dead pointer until the next line removes it, so nothing may read the depot
    // in between. An entry without a record answers 0 above and stays. The theme's background
    // picture file is left on disk.
    delete record;
    TheColorThemeList->DeleteObjectAbsolutePos((int32_t)id);
    return 1;
}

// The caller gets a deep copy to edit freely and owns it: it goes back through
// ReplaceTheColorThemeDepotWithThis or is dropped with KillThisColorThemeDepot. A missing depot is
// first made empty, so null means a failure and not "no themes".
SearchableBxNamedObjectList* ApplicationColourThemes::CreateACopyOfTheEntireColorThemeDepot()
{
    if (!TheColorThemeList) {
        TheColorThemeList = new (std::nothrow) SearchableBxNamedObjectList;
        if (!TheColorThemeList) return nullptr;
    }
    auto* copy = new (std::nothrow) SearchableBxNamedObjectList;
    if (!copy) return nullptr;
    for (int32_t i = 0; i < TheColorThemeList->Howmany(); ++i) {
        auto* record = static_cast<ViewerColorThemeRecord*>(TheColorThemeList->GetPointerToDataAbsolutePos(i));
        auto* made = record ? new (std::nothrow) ViewerColorThemeRecord(*record) : nullptr;
        int ok = 0;
        // An entry without a record is copied as such, so that later themes keep their positions
        // and thus their IDs. If a record could not be allocated nothing is inserted, ok stays 0
        // and the whole partial copy is thrown away.
        if (made || !record) copy->Insert(TheColorThemeList->GetPointerToTextAbsolutePos(i), made, &ok);
        if (!ok) {
            delete made;
            DeleteThemes(copy);
            return nullptr;
        }
    }
    return copy;
}

SearchableBxNamedObjectList* ApplicationColourThemes::ReplaceTheColorThemeDepotWithThis(SearchableBxNamedObjectList* depot)
{
    // The depot takes ownership of the new list and deletes the old one with its records, so
    // pointers into the old one end here. Handing back the current list must not delete it first.
    // Null leaves no depot.
    if (depot != TheColorThemeList) EmptyAndDeleteColorThemeList();
    TheColorThemeList = depot;
    return depot;
}

void ApplicationColourThemes::KillThisColorThemeDepot(SearchableBxNamedObjectList* depot)
{
    // The depot in use is refused, so a caller can drop its working copy without first checking
    // whether it has been installed.
    if (!depot || depot == TheColorThemeList) return;
    DeleteThemes(depot);
}

void ApplicationColourThemes::EmptyAndDeleteColorThemeList()
{
    DeleteThemes(TheColorThemeList);
    // The null lets the next stored theme start a new list.
    TheColorThemeList = nullptr;
}

// ---- the repository file -----------------------------------------------------------------------

BxFile_Handler* ApplicationColourThemes::OpenTheNewColorThemeFileForUser(BxFileAccess access)
{
    // Reading makes nothing: without the folder there is no file to read.
    if (ThemesFolder(access != kBxFileRead).empty()) return nullptr;
    return prefs_files::OpenPreferenceRepository(prefs_files::kColorThemesFile, kThemeRepositoryTag, access,
                                                 prefs_files::kColorThemesFolder);
}

int ApplicationUserData::SaveTheNewColorThemes()
{
    BxFile_Handler* file = OpenTheNewColorThemeFileForUser(kBxFileWrite);
    if (!file) return 0;
    // The count is written ahead of the themes, so entries without a record are left out
    // beforehand: five entries with one empty give a count of 4 and four themes.
    std::vector<int32_t> kept;
    for (int32_t i = 0; TheColorThemeList && i < TheColorThemeList->Howmany(); ++i)
        if (TheColorThemeList->GetPointerToDataAbsolutePos(i)) kept.push_back(i);
    int good = file->writeStartOfBlock(kThemesBlock);
    const int32_t count = (int32_t)kept.size();
    if (good) good = file->writeblock(kCountBlock, &count, kBlock_i_32, 1);
    for (int32_t i : kept) {
        if (!good) break;
        auto* record = static_cast<ViewerColorThemeRecord*>(TheColorThemeList->GetPointerToDataAbsolutePos(i));
        const char* name = TheColorThemeList->GetPointerToTextAbsolutePos(i);
        if (!name || !*name) name = "Untitled";
        // Each theme is five unnamed blocks: name with its NUL, colours, switches, background
        // switch and picture ID. CreateAndStoreNewColorThemeFromFile reads them in this order with
        // these types and lengths, so any change has to be made in both.
        good = file->writeblock(nullptr, name, kBlock_i_8, std::strlen(name) + 1)
               && file->writeblock(nullptr, record->colours, kBlock_rgb_48, kColorThemeSlots)
               && file->writeblock(nullptr, record->switches, kBlock_i_8, kColorThemeSlots)
               && file->writeblock(nullptr, &record->backgroundOn, kBlock_i_8, 1)
               && file->writeblock(nullptr, &record->backgroundPictureID, kBlock_i_32, 1);
    }
    if (good) file->writeEndOfBlock(kThemesBlock);
    // A run with a failure keeps the old file: the handler renames only a whole one.
    return prefs_files::ClosePreferenceRepository(file, PreferenceFilePath(prefs_files::kColorThemesRepository));
}

int ApplicationColourThemes::CreateAndStoreNewColorThemeFromFile(BxFile_Handler* file)
{
    if (!file) return 0;
    ViewerColorThemeRecord record;
    InitThisColorThemeRecord(&record);
    char* name = nullptr;
    void* data = nullptr;
    unsigned long long count = 0;
    BlockType type = kBlock_Nothing;
    // The theme's name is the data of an unnamed byte block; the block's own name is not used.
    // Both pointers are freed on the failing path too, since the read may have filled one of them.
    if (!file->Readblock(&name, &data, &count, &type) || type != kBlock_i_8 || !data) {
        std::free(name);
        std::free(data);
        return 0;
    }
    std::free(name);
    // The length is bounded by the block, so a name stored without a NUL is not read past its end.
    std::string themeName(static_cast<const char*>(data), strnlen(static_cast<const char*>(data), (size_t)count));
    std::free(data);
    // Nothing is stored until all four blocks have matched, so a theme cut short in the file never
    // reaches the depot.
    if (!file->readblockrequirematch(nullptr, record.colours, kBlock_rgb_48, kColorThemeSlots)
        || !file->readblockrequirematch(nullptr, record.switches, kBlock_i_8, kColorThemeSlots)
        || !file->readblockrequirematch(nullptr, &record.backgroundOn, kBlock_i_8, 1)
        || !file->readblockrequirematch(nullptr, &record.backgroundPictureID, kBlock_i_32, 1))
        return 0;
    return TakeACopyAndStoreNewColorTheme(&record, const_cast<char*>(themeName.c_str()));
}

// Themes are added to what the depot already holds; it is not emptied first.
void ApplicationColourThemes::ReadTheNewColorThemes()
{
    BxFile_Handler* file = OpenTheNewColorThemeFileForUser(kBxFileRead);
    if (!file) return;
    // With no count found this stays -1 and the loop over the themes does not run.
    int32_t themes = -1;
    for (;;) {
        char* name = nullptr;
        void* data = nullptr;
        unsigned long long count = 0;
        BlockType type = kBlock_Nothing;
        if (!file->Readblock(&name, &data, &count, &type)) break;
        // A named value comes as two blocks: one that carries the name, then one with the data.
        // Once the name matches, the next read must therefore give the 32-bit count.
        const bool isCount = type == kBlock_Named && name && std::strcmp(name, kCountBlock) == 0;
        std::free(name);
        std::free(data);
        if (!isCount) continue;
        name = nullptr;
        data = nullptr;
        // At least one element of the 32-bit type is required, which gives the copy its four
        // bytes.
        if (file->Readblock(&name, &data, &count, &type) && type == kBlock_i_32 && count >= 1 && data)
            std::memcpy(&themes, data, sizeof themes);
        else
            SendCharMessage("@ colour themes: no count");
        std::free(name);
        std::free(data);
        break;
    }
    // A count beyond the stored themes ends quietly at the first theme that is not there.
    for (int32_t i = 0; i < themes; ++i)
        if (!CreateAndStoreNewColorThemeFromFile(file)) break;
    // A reader: what was read stands, and each read has said what it missed.
    static_cast<void>(file->Close());
    delete file;
}

// ---- background pictures -----------------------------------------------------------------------

void ApplicationColourThemes::ReleaseTheThemeBackgroundCache()
{
    if (TheThemeBackgroundPicture) KillPicture(TheThemeBackgroundPicture);
    if (TheThemeBackgroundPDF) DisposeHandle(reinterpret_cast<Handle>(TheThemeBackgroundPDF));
    TheThemeBackgroundPicture = nullptr;
    TheThemeBackgroundPDF = nullptr;
    // -1 marks the cache as empty. A request for ID -1 then matches it and gets two null handles
    // without a look at the disk.
    TheThemeBackgroundID = -1;
}

// The handles stay the cache's: callers must not dispose of them, and they end with a request for
// another ID, a saved picture or a release. At most one of the two is loaded from a file, the
// other is null. An ID of 0 or less loads nothing, and a missing folder is not made.
void ApplicationColourThemes::FillInPointerToThisThemeBacgroundImage(long id, Picture*** picture, char*** pdf)
{
    if (id != TheThemeBackgroundID) {
        ReleaseTheThemeBackgroundCache();
        const std::string folder = ThemesFolder(false);
        std::vector<uint8_t> bytes;
        if (!folder.empty() && id > 0
            && prefs_files::ReadWholeFile(PicturePath(folder, id), &bytes) == prefs_files::ReadStatus::kRead
            && !bytes.empty()) {
            // Both kinds of picture have the same file name form, so the first five bytes decide:
            // "%PDF-" is kept as raw data in a handle, anything else is tried as a PICT.
            if (bytes.size() >= 5 && std::memcmp(bytes.data(), "%PDF-", 5) == 0) {
                Handle data = NewHandle((Size)bytes.size());
                if (data) {
                    std::memcpy(*data, bytes.data(), bytes.size());
                    TheThemeBackgroundPDF = reinterpret_cast<char**>(data);
                }
            } else {
                OSErr error = noErr;
                TheThemeBackgroundPicture = ReadPICTAsPicture(bytes.data(), bytes.size(), &error);
            }
            // Data that neither reader takes counts as missing: the next call tries again.
            if (TheThemeBackgroundPicture || TheThemeBackgroundPDF) TheThemeBackgroundID = id;
        }
    }
    if (picture) *picture = TheThemeBackgroundPicture;
    if (pdf) *pdf = TheThemeBackgroundPDF;
}

// 0 means a folder without pictures and -1 one that cannot be had; SaveThemeBackground needs the
// difference, as it numbers from 1 in the first case and gives up in the second.
long ApplicationColourThemes::GetTheMaxIDForColorThemeBackgrounds()
{
    const std::string folder = ThemesFolder();
    if (folder.empty()) return -1;
    FSRef container;
    Boolean isFolder = false;
    if (FSPathMakeRef(reinterpret_cast<const UInt8*>(folder.c_str()), &container, &isFolder) != noErr || !isFolder)
        return -1;
    long highest = 0;
    // The callback tests the directory flag and the data size, so both have to be asked for here.
    FSIterateContainer(&container, 0, kFSCatInfoNodeFlags | kFSCatInfoDataSizes, false, true, CollectPictureID, &highest);
    return highest;
}

// On success the cache takes over the handle and the caller must no longer dispose of it. On -1 it
// stays the caller's, and the cache is not given it.
long ApplicationColourThemes::SaveThemeBackground(Picture** picture, char** pdf)
{
    if (!picture && !pdf) return -1;
    ReleaseTheThemeBackgroundCache();
    std::vector<uint8_t> bytes;
    if (picture) {
        if (!WritePICTFromPicture(picture, &bytes)) return -1;
    } else {
        const Size size = GetHandleSize(reinterpret_cast<Handle>(pdf));
        if (size <= 0) return -1;
        bytes.assign(reinterpret_cast<const uint8_t*>(*pdf), reinterpret_cast<const uint8_t*>(*pdf) + size);
    }
    const long highest = GetTheMaxIDForColorThemeBackgrounds();
    // The new ID is one above the highest, so gaps are not filled: with 1 and 3 on disk the next
    // is 4. INT32_MAX is the end because a theme stores its picture ID in 32 bits.
    if (highest < 0 || highest >= INT32_MAX) return -1;
    const long id = highest + 1;
    const std::string path = PicturePath(ThemesFolder(), id);
    const OSErr written = SafeReplaceFile(path.c_str(), 0600, [&bytes](int refNum) {
        long count = (long)bytes.size();
        // A short write counts as a failure even when FSWrite reports none, so a truncated picture
        // does not get an ID.
        return FSWrite(refNum, &count, bytes.data()) == noErr && count == (long)bytes.size() ? 1 : 0;
    });
    if (written != noErr) return -1;
    PlatformSetFileTypeAndCreator(path.c_str(), kPreferenceFileType, GetAppCreator());
    // The stored picture is the cached one from now on: the cache owns the handles.
    TheThemeBackgroundPicture = picture;
    TheThemeBackgroundPDF = pdf;
    TheThemeBackgroundID = id;
    return id;
}
