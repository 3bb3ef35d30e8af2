// The splash picture, the variable-block reader and the chart-gallery image cache.
#include "app/application/GlobalApplicationClass.h"
#include "app/help/UserGuide.h"
#include "app/icons/ChartGalleryImages.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/platform/PlainTextFiles.h"
#include "platform/core/TextConversion.h"
#include "platform/pict/Pict.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

constexpr const char* kSplashPicture = ":Resources:Misc_Images:QuorelSplash2.pict";
constexpr size_t kVariableNameLimit = 123;
constexpr size_t kVariableValueLimit = 1023;

SearchableBxNamedObjectList* GalleryList(void* images)
{
    return static_cast<SearchableBxNamedObjectList*>(images);
}

ChartGalleryImage* EntryAt(SearchableBxNamedObjectList* list, int32_t pos)
{
    return static_cast<ChartGalleryImage*>(list->GetPointerToDataAbsolutePos(pos));
}

void RemoveAll(std::string* text, char c)
{
    text->erase(std::remove(text->begin(), text->end(), c), text->end());
}

// Appends at most what keeps `text` within `limit` bytes, cut at a character boundary.
void AppendWithin(std::string* text, const std::string& more, size_t limit)
{
    if (text->size() >= limit) return;
    text->append(more, 0, UTF8CutLength(more, limit - text->size()));
}

// The cache file open for the length of one operation.
class CacheFile {
public:
    explicit CacheFile(GlobalApplicationClass* app) { open = app->OpenChartGalleryCacheFileForUser(&ref, nullptr); }
    ~CacheFile()
    {
        if (open) FSClose(ref);
    }
    CacheFile(const CacheFile&) = delete;
    CacheFile& operator=(const CacheFile&) = delete;
    int open = 0;
    int ref = 0;
};

// Reads the entry's picture from the open cache file: 1 when it is in memory.
int ReadGalleryPicture(int ref, long fileLength, ChartGalleryImage* entry)
{
    if (entry->offset < 0 || entry->offset > fileLength || entry->size > static_cast<uint32_t>(fileLength - entry->offset))
        return 0;  // the file no longer holds the bytes the entry names
    const OSErr placed = SetFPos(ref, fsFromStart, entry->offset);
    if (placed != noErr) {
        SendCharMessage("@ Ferr 18SDT", static_cast<long>(placed));
        return 0;
    }
    std::vector<uint8_t> bytes(entry->size);
    long count = static_cast<long>(entry->size);
    if (count > 0 && (FSRead(ref, &count, bytes.data()) != noErr || count != static_cast<long>(entry->size))) return 0;
    OSErr status = noErr;
    entry->picture = ReadPICTAsPicture(bytes.data(), bytes.size(), &status);
    return entry->picture != nullptr;
}

int PopulateGallery(SearchableBxNamedObjectList* list, int ref)
{
    long length = 0;
    if (GetEOF(ref, &length) != noErr) return 0;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        ChartGalleryImage* entry = EntryAt(list, i);
        // An entry whose picture the file does not hold (none was drawn yet) has nothing to read.
        if (entry && !entry->picture && entry->size > 0 && !ReadGalleryPicture(ref, length, entry)) return 0;
    }
    return 1;
}

} // namespace

Picture** ApplicationCommands::LoadSplashScreenImage()
{
    FSSpec file;
    if (MakeBundleItemFSSpec(kSplashPicture, &file) != noErr) return nullptr;
    OSErr status = noErr;
    return ReadPICTFile(file.path, &status);
}

int ApplicationCommands::ReadLineNew_DoubleSlashLeadingIsCommentToIgnoreFetchAndStoreVariables(
    NewPlainASCIIFileReadobject* reader, char* line, long max, SearchableBxNamedObjectList* list)
{
    if (!reader || !line || max < 2 || !list) return 0;
    int read = reader->ReadLineNew_DoubleSlashLeadingIsCommentToIgnore(line, max);
    if (!read) return 0;
    while (read && line[0] == '$') {
        std::string header = line;
        RemoveAll(&header, '$');
        if (strncasecmp(header.c_str(), "start", 5) != 0) {
            std::memcpy(line, header.c_str(), header.size() + 1);  // shorter than what was read
            return 1;
        }
        std::string name;
        if (header.size() > 6) AppendWithin(&name, header.substr(6), kVariableNameLimit);
        std::string value;
        for (;;) {
            read = reader->ReadLineNew_DoubleSlashLeadingIsCommentToIgnore(line, max);
            if (!read) return 0;  // the file ended inside the block
            if (line[0] == '$') break;
            std::string text = line;
            RemoveAll(&text, '\n');
            RemoveAll(&text, '\r');
            AppendWithin(&value, text, kVariableValueLimit);
        }
        RemoveAll(&name, '\n');
        RemoveAll(&name, '\r');
        if (!value.empty()) {
            char* copy = static_cast<char*>(std::malloc(value.size() + 1));
            int ok = 0;
            if (copy) {
                std::memcpy(copy, value.c_str(), value.size() + 1);
                list->Insert(name.c_str(), copy, &ok);
            }
            if (!ok) std::free(copy);
        }
        read = reader->ReadLineNew_DoubleSlashLeadingIsCommentToIgnore(line, max);
    }
    return read;
}

int GlobalApplicationClass::EnsureImagesInChartGalleryCacheArePopulated()
{
    SearchableBxNamedObjectList* list = GalleryList(TheChartGalleryImages);
    if (!list) return 1;
    CacheFile cache(this);
    if (!cache.open) return 0;
    return PopulateGallery(list, cache.ref);
}

void ApplicationCommands::ReleaseChartGalleryImages()
{
    SearchableBxNamedObjectList* list = GalleryList(TheChartGalleryImages);
    if (!list) return;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        ChartGalleryImage* entry = EntryAt(list, i);
        if (entry && entry->picture) {
            KillPicture(entry->picture);
            entry->picture = nullptr;
        }
    }
}

int GlobalApplicationClass::SaveAllChartGalleryImagesInCompactFormAndReleaseMemory()
{
    SearchableBxNamedObjectList* list = GalleryList(TheChartGalleryImages);
    CacheFile cache(this);
    if (!cache.open) return 0;
    if (!list) return 1;
    // The file is rewritten from its start: pictures still only in the file are read first,
    // or their bytes would be overwritten before they are moved.
    if (!PopulateGallery(list, cache.ref)) return 0;
    if (SetFPos(cache.ref, fsFromStart, 0) != noErr) return 0;
    int32_t offset = 0;
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        ChartGalleryImage* entry = EntryAt(list, i);
        if (!entry) continue;
        if (!entry->picture) {
            entry->offset = 0;
            entry->size = 0;
            continue;
        }
        std::vector<uint8_t> bytes;
        if (!WritePICTFromPicture(entry->picture, &bytes)) return 0;
        long count = static_cast<long>(bytes.size());
        if (FSWrite(cache.ref, &count, bytes.data()) != noErr || count != static_cast<long>(bytes.size())) return 0;
        entry->offset = offset;
        entry->size = static_cast<uint32_t>(bytes.size());
        KillPicture(entry->picture);
        entry->picture = nullptr;
        offset += static_cast<int32_t>(count);
    }
    return WriteTheChartGalleryIndex(cache.ref, offset);
}

void ApplicationCommands::KillListForChartGalleryImages(SearchableBxNamedObjectList* list)
{
    if (!list) return;
    // Every entry goes, with or without its picture in memory.
    for (int32_t i = 0; i < list->Howmany(); ++i) {
        ChartGalleryImage* entry = EntryAt(list, i);
        if (!entry) continue;
        if (entry->picture) KillPicture(entry->picture);
        if (entry->pointers) {
            for (int32_t j = 0; j < entry->count; ++j) std::free(entry->pointers[j]);
            std::free(entry->pointers);
        }
        delete entry;
    }
    if (list == TheChartGalleryImages) TheChartGalleryImages = nullptr;
    delete list;
}
