#pragma once
// The shared-string table of a workbook: the SST record and the CONTINUE records that
// follow it, joined, hold a count and then the strings, each a character count, an
// option byte (bit 0 16-bit characters, bit 2 extended data, bit 3 formatting runs) and
// its characters. Characters that run across a record's end go on in the next CONTINUE
// record, which starts with its own option byte and may switch between 8- and 16-bit
// characters; a boundary right at a string's first character counts the same way.
//
// Every count is checked against the joined data: the unique count is limited to what
// the data can hold (three bytes at least per string) before anything is allocated, and
// after a string that runs past the data the table stops and reports itself incomplete.
#include "import/workbook/Records.h"

#include <memory>
#include <vector>

class BxString;

class EnEnkeltTextEllerArkEllerLignendeDepot {
public:
    EnEnkeltTextEllerArkEllerLignendeDepot(const OLERecord* sst, const OLERecord* const* continues, int count);
    ~EnEnkeltTextEllerArkEllerLignendeDepot();
    EnEnkeltTextEllerArkEllerLignendeDepot(const EnEnkeltTextEllerArkEllerLignendeDepot&) = delete;
    EnEnkeltTextEllerArkEllerLignendeDepot& operator=(const EnEnkeltTextEllerArkEllerLignendeDepot&) = delete;

    // The string at that index, owned by the table; null outside it or for an entry
    // that could not be read.
    BxString* Kan_DU_Gi_megString(long index) const;
    long NumberOfStrings() const { return static_cast<long>(strings.size()); }
    uint32_t TotalCount() const { return totalCount; }
    uint32_t UniqueCount() const { return uniqueCount; }   // as the record gives it
    bool IsComplete() const { return complete; }

private:
    void Les_Textstrenger(size_t start);
    // Gathers one string's characters from *at (just past its header), which moves past
    // them and the continuations' option bytes: 1, or 0 when the data ran out first.
    int GiMeg_Tegn(size_t* at, unsigned count, bool wide, std::vector<uint16_t>* units, bool* anyWide) const;

    std::vector<uint8_t> joined;
    std::vector<size_t> boundaries;
    std::vector<BxString*> strings;
    uint32_t totalCount = 0;
    uint32_t uniqueCount = 0;
    bool complete = true;
};

// The text of 8-bit (code page 1252) or 16-bit (UTF-16 little-endian) characters as a
// new UTF-8 string; both forms give a string, empty for no characters.
BxString* MakeWorkbookText(const uint8_t* characters, size_t count, bool wide);
