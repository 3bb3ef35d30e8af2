// The application's chart gallery: one entry for every chart type the chart-type table
// offers in the gallery, by family (the category), with its settings text and description.
//
// Pictures live in the gallery's picture cache file, back to back from its start. After the
// last picture the file ends with its index, so that a later start knows where each picture
// lies without drawing it again:
//   for each entry, in gallery order: offset and size (big-endian 32-bit)
//   the entry count (32-bit), the program stamp (64 bytes, NUL-padded), the tag "QGCI"
// The program stamp names the program that drew the pictures (its binary's size and time);
// another program, another number of entries or an index that does not fit the file leaves
// every entry without a picture, and the viewer draws them again. Nothing in the index is
// trusted before it is checked against the file's length.
#include "app/application/ApplicationCommands.h"
#include "app/icons/ChartGalleryImages.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/text/CoreText.h"
#include "platform/files/Files.h"
#include "viewer/records/ChartTypeTable.h"

#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr size_t kStampSize = 64;
constexpr char kIndexTag[4] = {'Q', 'G', 'C', 'I'};
constexpr long kIndexTail = 4 + static_cast<long>(kStampSize) + 4;

void PutBE32(std::vector<uint8_t>* out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8) out->push_back(static_cast<uint8_t>(v >> shift));
}

uint32_t GetBE32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 | p[3];
}

char* CopyOf(const char* text)
{
    const size_t n = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(std::malloc(n));
    if (copy) std::memcpy(copy, text, n);
    return copy;
}

// An entry of the gallery for a chart type, or null without memory.
ChartGalleryImage* NewEntry(const ChartTypeRow& row)
{
    auto* entry = new (std::nothrow) ChartGalleryImage;
    if (!entry) return nullptr;
    entry->pointers = static_cast<char**>(std::malloc(sizeof(char*)));
    if (entry->pointers) {
        entry->pointers[0] = CopyOf(ChartFamilyTitle(row.family));
        entry->count = entry->pointers[0] ? 1 : 0;
    }
    FillInTheGallerySettingsText(row.id, entry->settings, sizeof entry->settings);
    try {
        entry->description = std::string(row.gallery.title) + ": " + row.gallery.text;
    } catch (...) {
    }
    return entry;
}

std::vector<ChartGalleryImage*> Entries(SearchableBxNamedObjectList* list)
{
    std::vector<ChartGalleryImage*> entries;
    for (int32_t i = 0; list && i < list->Howmany(); ++i)
        entries.push_back(static_cast<ChartGalleryImage*>(list->GetPointerToDataAbsolutePos(i)));
    return entries;
}

// Reads the index at the end of the open cache file into the entries; false (and no entry
// touched) when the file holds no index of this program for this many entries.
bool ReadTheIndex(int ref, const std::vector<ChartGalleryImage*>& entries, const std::string& stamp)
{
    long length = 0;
    if (GetEOF(ref, &length) != noErr || length < kIndexTail) return false;
    uint8_t tail[kIndexTail];
    long count = kIndexTail;
    if (SetFPos(ref, fsFromStart, length - kIndexTail) != noErr || FSRead(ref, &count, tail) != noErr ||
        count != kIndexTail)
        return false;
    if (std::memcmp(tail + kIndexTail - 4, kIndexTag, 4) != 0) return false;
    char written[kStampSize + 1] = {};
    std::memcpy(written, tail + 4, kStampSize);
    if (stamp != written) return false;
    const uint32_t n = GetBE32(tail);
    if (n != entries.size()) return false;
    const long indexBytes = 8L * static_cast<long>(n);
    const long pictures = length - kIndexTail - indexBytes;
    if (pictures < 0) return false;
    std::vector<uint8_t> index(static_cast<size_t>(indexBytes));
    count = indexBytes;
    if (indexBytes > 0 && (SetFPos(ref, fsFromStart, pictures) != noErr ||
                           FSRead(ref, &count, index.data()) != noErr || count != indexBytes))
        return false;
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t offset = GetBE32(&index[8 * i]), size = GetBE32(&index[8 * i + 4]);
        if (offset > static_cast<uint32_t>(pictures) || size > static_cast<uint32_t>(pictures) - offset) return false;
    }
    for (uint32_t i = 0; i < n; ++i) {
        if (!entries[i]) continue;
        entries[i]->offset = static_cast<int32_t>(GetBE32(&index[8 * i]));
        entries[i]->size = GetBE32(&index[8 * i + 4]);
    }
    return true;
}

} // namespace

std::string ChartGalleryProgramStamp()
{
    struct stat s {};
    char text[kStampSize] = {};
    if (stat("/proc/self/exe", &s) == 0)
        std::snprintf(text, sizeof text, "quorel %lld %lld.%09ld", static_cast<long long>(s.st_size),
                      static_cast<long long>(s.st_mtim.tv_sec), static_cast<long>(s.st_mtim.tv_nsec));
    else
        std::snprintf(text, sizeof text, "quorel");
    return text;
}

void* ApplicationUserData::LoadAndCreateListForChartGalleryImages(DialogRef, char*, long*)
{
    auto* list = new (std::nothrow) SearchableBxNamedObjectList();
    if (!list) return nullptr;
    // Category by category, in the families' order; within one, by chart-type number.
    for (int family = 1; family < kNumberOfChartFamilies; ++family)
        for (int t = 0; t < kChartTypeCount; ++t) {
            const ChartTypeRow& row = ChartTypeRows()[t];
            if (static_cast<int>(row.family) != family || !row.gallery.title) continue;
            ChartGalleryImage* entry = NewEntry(row);
            int ok = 0;
            if (!entry || !list->Insert(row.gallery.title, entry, &ok) || !ok) {
                if (entry) {
                    for (int32_t j = 0; j < entry->count; ++j) std::free(entry->pointers[j]);
                    std::free(entry->pointers);
                }
                delete entry;
            }
        }
    int ref = 0;
    if (OpenChartGalleryCacheFileForUser(&ref, nullptr)) {
        ReadTheIndex(ref, Entries(list), ChartGalleryProgramStamp());
        FSClose(ref);
    }
    return list;
}

int ApplicationCommands::WriteTheChartGalleryIndex(int ref, long end)
{
    SearchableBxNamedObjectList* list = static_cast<SearchableBxNamedObjectList*>(TheChartGalleryImages);
    const std::vector<ChartGalleryImage*> entries = Entries(list);
    std::vector<uint8_t> index;
    for (ChartGalleryImage* e : entries) {
        PutBE32(&index, e ? static_cast<uint32_t>(e->offset) : 0);
        PutBE32(&index, e ? e->size : 0);
    }
    PutBE32(&index, static_cast<uint32_t>(entries.size()));
    char stamp[kStampSize] = {};
    CopyTextWithinSize(stamp, sizeof stamp, ChartGalleryProgramStamp().c_str());
    index.insert(index.end(), stamp, stamp + kStampSize);
    index.insert(index.end(), kIndexTag, kIndexTag + 4);
    long count = static_cast<long>(index.size());
    if (SetFPos(ref, fsFromStart, end) != noErr || FSWrite(ref, &count, index.data()) != noErr ||
        count != static_cast<long>(index.size()))
        return 0;
    return SetEOF(ref, end + count) == noErr ? 1 : 0;
}
