#pragma once
// A recent-files list file as records, read and written without the file system: a 32-bit
// header word, a 32-bit count, then per entry a 32-bit length L, L bytes of alias record and
// a 32-bit stamp (seconds since 1904), all little-endian. A list shorter than its count is
// read as far as whole entries go; a count of 0 or less holds none. Resolving the aliases to
// files is the list's owner's part (RecentFilesManagement).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct RecentListEntry {
    std::vector<uint8_t> alias;
    uint32_t stamp = 0;
    bool operator==(const RecentListEntry&) const = default;
};

struct RecentListRecords {
    uint32_t header = 0;
    std::vector<RecentListEntry> entries;
    bool operator==(const RecentListRecords&) const = default;
};

// 1 with the records; 0 with `error` for bytes too short for the header and count.
int ReadRecentListRecords(const uint8_t* bytes, size_t size, RecentListRecords* records, std::string* error);
// The bytes of a list file holding the records.
std::vector<uint8_t> WriteRecentListRecords(const RecentListRecords& records);
// One entry as the file holds it (length, alias, stamp), and the header and count before
// the entries.
void AppendRecentListEntry(const RecentListEntry& entry, std::string* out);
std::string RecentListHeader(uint32_t header, uint32_t count);
