#pragma once
// A database file as records ("BX_DB_MAC_0001" and "BX_DB_MAC_0002", big-endian): the root's
// settings, one record per folder, one record per member file with the alias of its
// worksheet file, and the database window's page format; read and written without the file
// system. Building the tree from the records and reading its members is the database's part
// (BXDataBaseMainContainer::Read).
//
// Every count is checked against the bytes left before anything is made for it (a record
// takes its 44-byte header, a file record also its alias length), every length before it is
// taken; the first thing wrong ends the read with its description.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

class BXDataBaseNode;

// One folder or file record; `handled` is set once the record has become a node, `node` is
// that node while it is in the tree.
struct DataBaseFileRecord {
    int32_t linkState = 0;
    int32_t selectedState = 0;
    int64_t created = 0;
    int64_t modified = 0;
    int32_t colorIndex = 0;
    int32_t markerNumber = 0;
    int32_t uniqueID = 0;
    int32_t parentID = 0;
    std::string name;
    std::string alias;   // files: the alias record's bytes
    int handled = 0;
    BXDataBaseNode* node = nullptr;
};

struct DataBaseFileRecords {
    std::vector<DataBaseFileRecord> items;
    // Record positions by parent ID, in file order.
    std::unordered_map<int32_t, std::vector<size_t>> byParent;
    void Index()
    {
        byParent.clear();
        for (size_t i = 0; i < items.size(); ++i) byParent[items[i].parentID].push_back(i);
    }
    const std::vector<size_t>* Children(int32_t id) const
    {
        auto found = byParent.find(id);
        return found == byParent.end() ? nullptr : &found->second;
    }
};

struct DataBaseFileContents {
    int version = 2;
    uint8_t exportState = 0;                  // stored by version 2 only
    int32_t colorIndex = 0;
    int32_t markerNumber = 0;
    std::string name = "No Name";             // the stored name, or "No Name" when the field holds none
    int32_t uniqueID = 0;
    DataBaseFileRecords folders;
    DataBaseFileRecords files;
    std::vector<uint8_t> pageFormat;          // empty: none
};

// 1 with the contents; 0 with `error` naming the first thing wrong.
int ReadDataBaseFileRecords(const uint8_t* bytes, size_t size, DataBaseFileContents* contents, std::string* error);
// The bytes of a database file of the current version holding the contents.
std::string WriteDataBaseFileRecords(const DataBaseFileContents& contents);
// The header a database file of the current version starts with.
std::string DataBaseFileHeader(uint8_t exportState, int32_t colorIndex, int32_t markerNumber, const char* name,
                               int32_t uniqueID, int32_t folders, int32_t files);
