// The shared-string table.
#include "import/workbook/SharedStrings.h"

#include "foundation/log/ErrorLog.h"
#include "foundation/text/ConvertedStrings.h"

#include <algorithm>
#include <string>

// Returns a new string that the caller must delete. The count is in characters, so wide text takes
// 2 * count bytes; characters may be null only when count is 0.
BxString* MakeWorkbookText(const uint8_t* characters, size_t count, bool wide)
{
    static const char empty[1] = {0};
    const char* bytes = characters ? reinterpret_cast<const char*>(characters) : empty;
    if (count == 0) return new BxString(empty, 0, "UTF8");
    if (wide) {
        // 16-bit text within ASCII reads the same as 8-bit text, which converts quickly.
        bool ascii = true;
        // The bytes 41 00 pass as ASCII; E5 00 ends the loop and sends the whole text through the
        // UTF-16 conversion.
        for (size_t i = 0; i < count && ascii; ++i) ascii = characters[2 * i] < 0x80 && characters[2 * i + 1] == 0;
        if (!ascii) return new BxString(bytes, static_cast<long>(2 * count), "UTF16LittleEndian");
        std::string narrow(count, 0);
        for (size_t i = 0; i < count; ++i) narrow[i] = static_cast<char>(characters[2 * i]);
        return new BxString(narrow.data(), static_cast<long>(count));
    }
    return new BxString(bytes, static_cast<long>(count));
}

// Joins the SST record and its continuation records into one run of bytes, in the order given, and
// parses the strings from that. Null entries in continues are passed over. complete turns false
// when the table could not be read in full.
EnEnkeltTextEllerArkEllerLignendeDepot::EnEnkeltTextEllerArkEllerLignendeDepot(const OLERecord* sst,
                                                                               const OLERecord* const* continues,
                                                                               int count)
{
    if (!sst) {
        complete = false;
        return;
    }
    size_t total = static_cast<size_t>(sst->length);
    for (int i = 0; i < count; ++i)
        if (continues && continues[i]) total += static_cast<size_t>(continues[i]->length);
    joined.reserve(total);
    if (sst->length) joined.insert(joined.end(), sst->data, sst->data + sst->length);
    for (int i = 0; i < count; ++i) {
        const OLERecord* next = continues ? continues[i] : nullptr;
        if (!next) continue;
        // Noted before the append, so a boundary is the offset of the record's first byte: an SST
        // of 100 bytes and continuations of 50 and 20 give 100 and 150. An empty record gives the
        // same offset twice.
        boundaries.push_back(joined.size());
        if (next->length) joined.insert(joined.end(), next->data, next->data + next->length);
    }
    // The two 32-bit counts take the first eight bytes; the strings start right after them.
    if (joined.size() < 8) {
        complete = false;
        return;
    }
    totalCount = sst->U32(0);
    uniqueCount = sst->U32(4);
    Les_Textstrenger(8);
}

EnEnkeltTextEllerArkEllerLignendeDepot::~EnEnkeltTextEllerArkEllerLignendeDepot()
{
    // Slots that were never filled are null, which delete accepts.
    for (BxString* text : strings) delete text;
}

BxString* EnEnkeltTextEllerArkEllerLignendeDepot::Kan_DU_Gi_megString(long index) const
{
    if (index < 0 || index >= static_cast<long>(strings.size())) {
        Core_Sys_Beep(1);
        SendCharMessage("@ fhho0", index);
        return nullptr;
    }
    // The string stays the table's. It can be null for an index in range too, when reading stopped
    // before that string.
    return strings[static_cast<size_t>(index)];
}

// Reads the strings one after another from start, which must not lie past the end of joined. Only
// GiMeg_Tegn looks at the record boundaries; headers and skipped bytes are taken as they lie in
// joined.
void EnEnkeltTextEllerArkEllerLignendeDepot::Les_Textstrenger(size_t start)
{
    // The smallest string (an empty one) takes three bytes: a larger count cannot be
    // there, so it is cut down before the table is made.
    const size_t room = (joined.size() - start) / 3;
    size_t wanted = uniqueCount;
    if (wanted > room) {
        SendCharMessage("@ sst count", static_cast<long>(uniqueCount));
        wanted = room;
        complete = false;
    }
    // The table gets its full size at once, so an early return leaves the remaining slots null and
    // the indexes of the strings already read stay right.
    strings.assign(wanted, nullptr);
    size_t at = start;
    std::vector<uint16_t> units;
    for (size_t i = 0; i < wanted; ++i) {
        if (joined.size() - std::min(at, joined.size()) < 3) {
            complete = false;
            return;
        }
        const unsigned count = static_cast<unsigned>(joined[at]) | static_cast<unsigned>(joined[at + 1]) << 8;
        const uint8_t option = joined[at + 2];
        at += 3;
        uint32_t runs = 0, extended = 0;
        // The optional fields follow the option byte in a fixed order, run count before extended
        // size; testing the bits the other way round would misread a string that has both.
        if (option & 0x08) {
            if (joined.size() - at < 2) {
                complete = false;
                return;
            }
            runs = static_cast<uint32_t>(joined[at]) | static_cast<uint32_t>(joined[at + 1]) << 8;
            at += 2;
        }
        if (option & 0x04) {
            if (joined.size() - at < 4) {
                complete = false;
                return;
            }
            extended = static_cast<uint32_t>(OLE_Type_Conversion(joined[at], joined[at + 1], joined[at + 2], joined[at + 3]));
            at += 4;
        }
        bool anyWide = false;
        const int whole = GiMeg_Tegn(&at, count, option & 0x01, &units, &anyWide);
        // One wide part makes the whole string wide. Without any, each unit came from a single
        // byte, so dropping its upper half loses nothing.
        if (anyWide) {
            std::vector<uint8_t> bytes(2 * units.size());
            for (size_t u = 0; u < units.size(); ++u) {
                bytes[2 * u] = static_cast<uint8_t>(units[u]);
                bytes[2 * u + 1] = static_cast<uint8_t>(units[u] >> 8);
            }
            strings[i] = MakeWorkbookText(bytes.data(), units.size(), true);
        } else {
            std::vector<uint8_t> bytes(units.size());
            for (size_t u = 0; u < units.size(); ++u) bytes[u] = static_cast<uint8_t>(units[u]);
            strings[i] = MakeWorkbookText(bytes.data(), bytes.size(), false);
        }
        // Tested after the string is stored, so the characters that could be read are kept. The
        // start of the next string is then unknown, and reading stops.
        if (!whole) {
            complete = false;
            return;
        }
        // Four bytes for each run plus the extended data: 2 runs and 10 bytes skip 18. The sum is
        // 64-bit because extended alone can fill 32 bits.
        const uint64_t skip = 4ull * runs + extended;
        if (skip > joined.size() - at) {
            // The last string may end exactly at the data's end; beyond it nothing follows.
            if (i + 1 < wanted) complete = false;
            return;
        }
        at += static_cast<size_t>(skip);
    }
}

// Reads count characters from *at into units, across record boundaries, and moves *at past what it
// consumed. Returns 1 when all were there; on 0, units holds those found before the data ended.
int EnEnkeltTextEllerArkEllerLignendeDepot::GiMeg_Tegn(size_t* at, unsigned count, bool wide,
                                                      std::vector<uint16_t>* units, bool* anyWide) const
{
    units->clear();
    units->reserve(count);
    *anyWide = wide;
    size_t pos = *at;
    // Finds the first boundary at or after the characters. One at the start of this string's
    // header already lies behind pos, so no option byte is looked for there.
    auto boundary = std::lower_bound(boundaries.begin(), boundaries.end(), pos);
    unsigned missing = count;
    // An empty string skips the loop, so a boundary right after its header stays unread and the
    // next string's header starts there.
    while (missing > 0) {
        while (boundary != boundaries.end() && *boundary < pos) ++boundary;   // empty records
        const size_t end = boundary != boundaries.end() ? *boundary : joined.size();
        if (pos == end && boundary != boundaries.end()) {
            // A continuation record starts with the option byte of the characters in it,
            // also when the string's first character would be the record's first byte.
            if (pos >= joined.size()) break;
            // The width can change within one string; units already taken keep their values, and
            // anyWide stays true once set.
            wide = joined[pos] != 0;
            *anyWide = *anyWide || wide;
            ++pos;
            ++boundary;
            continue;
        }
        if (pos >= end) break;
        const size_t unit = wide ? 2 : 1;
        // Takes whole characters only. With 5 wide ones missing and 7 bytes before the boundary,
        // it takes 3; the next pass finds one byte, takes 0 and steps to the boundary, and the
        // last 2 follow the new option byte.
        const size_t take = std::min<size_t>(missing, (end - pos) / unit);
        if (take == 0) {
            // Half a 16-bit character before a boundary cannot be read; step to the boundary.
            if (boundary == boundaries.end()) break;
            pos = end;
            continue;
        }
        for (size_t i = 0; i < take; ++i, pos += unit)
            units->push_back(wide ? static_cast<uint16_t>(joined[pos] | joined[pos + 1] << 8) : joined[pos]);
        missing -= static_cast<unsigned>(take);
    }
    *at = pos;
    if (missing > 0) {
        Core_Sys_Beep(1);
        SendCharMessage("@ ca9 l");
        return 0;
    }
    return 1;
}
