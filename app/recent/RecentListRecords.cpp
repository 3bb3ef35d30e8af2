// The recent-files list file read into records and written back.
#include "app/recent/RecentListRecords.h"

namespace {
// Turns a list file's bytes into records and back, working in memory only. Reading moves a
// position from byte 8 across the entries and stops at the first that does not fit whole, keeping
// those before it. Writing builds the header and then appends each entry, and both directions
// share one pair of word helpers that fix the byte order.
uint32_t RecentListWord(const uint8_t* p)
{
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

template <typename Out> void PutRecentListWord(Out* out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out->push_back(static_cast<typename Out::value_type>((v >> (8 * i)) & 0xFF));
}
} // namespace

int ReadRecentListRecords(const uint8_t* bytes, size_t size, RecentListRecords* records, std::string* error)
{
    records->entries.clear();
    if (!bytes || size < 8) {
        if (error) *error = "shorter than a list's header and count";
        return 0;
    }
    records->header = RecentListWord(bytes);
    // Signed, so a stored 0xFFFFFFFD is -3 and the loop makes no pass.
    const int32_t count = static_cast<int32_t>(RecentListWord(bytes + 4));
    size_t pos = 8;
    for (int32_t k = 0; k < count; ++k) {
        // Each length is checked against the bytes left before anything is taken.
        if (size - pos < 4) break;
        const uint32_t length = RecentListWord(bytes + pos);
        // Subtracting from what is left avoids a sum with length that could wrap in a 32-bit
        // size_t. With 12 bytes left and L = 5, 12 - 4 - 5 leaves 3, too few for the stamp, so
        // reading ends.
        if (length > size - pos - 4 || size - pos - 4 - length < 4) break;
        RecentListEntry entry;
        entry.alias.assign(bytes + pos + 4, bytes + pos + 4 + length);
        entry.stamp = RecentListWord(bytes + pos + 4 + length);
        records->entries.push_back(std::move(entry));
        pos += 8 + size_t{length};
    }
    return 1;
}

void AppendRecentListEntry(const RecentListEntry& entry, std::string* out)
{
    PutRecentListWord(out, static_cast<uint32_t>(entry.alias.size()));
    out->append(entry.alias.begin(), entry.alias.end());
    PutRecentListWord(out, entry.stamp);
}

std::string RecentListHeader(uint32_t header, uint32_t count)
{
    std::string out;
    PutRecentListWord(&out, header);
    PutRecentListWord(&out, count);
    return out;
}

std::vector<uint8_t> WriteRecentListRecords(const RecentListRecords& records)
{
    std::string out = RecentListHeader(records.header, static_cast<uint32_t>(records.entries.size()));
    for (const RecentListEntry& entry : records.entries) AppendRecentListEntry(entry, &out);
    return std::vector<uint8_t>(out.begin(), out.end());
}
