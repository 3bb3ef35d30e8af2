#pragma once
// The packets of a worksheet file: one per object (name and record) and three per
// variable (name, description, values). Writers advance the 64-bit offset by what they
// wrote; readers read at the offset, leave it unchanged, and check every length against
// the file before using it.
#include "foundation/records/ObjectParameters.h"
#include "model/worksheet/BigEndianBuffer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class FileObject;
class MappedFileBytes;
class BXSheetVariableObject;
class SearchableBxNamedObjectList;

class ObjectObjectIO {
public:
    // For writing: the record is not owned; a null name is the empty name.
    ObjectObjectIO(FileObject* file, char* name, ObjectParameters* record, int* ok);
    // For reading.
    ObjectObjectIO(FileObject* file, int* ok);
    ~ObjectObjectIO();
    ObjectObjectIO(const ObjectObjectIO&) = delete;
    ObjectObjectIO& operator=(const ObjectObjectIO&) = delete;

    int WriteNew(unsigned long long* offset);
    int ReadNew(unsigned long long* offset);
    // The 32-bit offset form of the older versions.
    int Read(int32_t* offset);
    char* GetPointerToName() { return const_cast<char*>(name.c_str()); }
    // Hands the record read to the caller.
    ObjectParameters* GetTheObjectParameters();
    // The length of the file the readers check against (the file's size by default).
    void SetFileLength(unsigned long long length) { fileLength = length; }
    // The next ReadDataNew takes *storage (made by NewNumberStorage for count values, its
    // pages had) instead of making its own, when the packet holds count numbers; otherwise
    // *storage stays the caller's.
    void UseNumberStorage(std::unique_ptr<double[]>* storage, int32_t count)
    {
        preparedNumbers = storage;
        preparedCount = count;
    }

private:
    FileObject* file;
    std::string name;
    ObjectParameters* record = nullptr;
    int writing = 0;
    int recordCreated = 0;
    int recordHandedOut = 0;
    unsigned long long fileLength = 0;
    std::unique_ptr<double[]>* preparedNumbers = nullptr;
    int32_t preparedCount = 0;
};

class VariableObjectIO {
public:
    // For writing; an empty name is written as one space; the column may be null for a
    // name packet.
    VariableObjectIO(FileObject* file, char* name, BXSheetVariableObject* column, int* ok);
    // For reading a data packet into an existing column (not owned).
    VariableObjectIO(FileObject* file, BXSheetVariableObject* column, int* ok);
    // For reading a name or description packet into a new column owned until handed out.
    VariableObjectIO(FileObject* file, int* ok);
    ~VariableObjectIO();
    VariableObjectIO(const VariableObjectIO&) = delete;
    VariableObjectIO& operator=(const VariableObjectIO&) = delete;

    int WriteNameNew(unsigned long long* offset);
    int WriteDescriptionNew(unsigned long long* offset);
    // Fails (0) for a column of another sub type than numbers or text, a number column
    // without its values, and a text longer than 32,767 bytes.
    int WriteDataNew(unsigned long long* offset);
    int ReadNameNew(unsigned long long* offset);
    int ReadDescriptionNew(unsigned long long* offset);
    int ReadDataNew(unsigned long long* offset);
    // Versions 0001 and 0002: 32-bit offsets, the older description form, and data
    // packets of the block alone.
    int ReadName(int32_t* offset);
    int ReadDescription(int32_t* offset);
    int ReadData(int32_t* offset);
    char* GetPointerToName() { return hasName ? const_cast<char*>(name.c_str()) : nullptr; }
    BXSheetVariableObject* GetVariableObject();
    void StoreTheData(int on) { storeData = on; }
    void SetFileLength(unsigned long long length) { fileLength = length; }
    // The next ReadDataNew takes *storage (made by NewNumberStorage for count values, its
    // pages had) instead of making its own, when the packet holds count numbers; otherwise
    // *storage stays the caller's. filled: the storage already holds the packet's values
    // (taken from a mapping of the file), which are then not read again.
    void UseNumberStorage(std::unique_ptr<double[]>* storage, int32_t count, bool filled = false)
    {
        preparedNumbers = storage;
        preparedCount = count;
        preparedFilled = filled;
    }

private:
    FileObject* file;
    std::string name;
    int hasName = 0;
    BXSheetVariableObject* column = nullptr;
    int writing = 0;
    int ownsColumn = 0;
    int descriptionRead = 0;
    int columnHandedOut = 0;
    int storeData = 1;
    unsigned long long fileLength = 0;
    std::unique_ptr<double[]>* preparedNumbers = nullptr;
    int32_t preparedCount = 0;
    bool preparedFilled = false;
};

// Appends one object packet (lengths, name, flattened record) to `out`, as
// ObjectObjectIO::WriteNew writes it: a writer of many rows gathers them with this and
// sends them to the file in large blocks. A null name is the empty name. 1, or 0 with
// `out` unchanged.
int AppendObjectPacket(std::vector<char>* out, const char* name, ObjectParameters* record);

// Packing of the window's colour index (0 to 999) and marker size into one stored word.
int32_t PackColorIndexAndMarkerSize(int32_t colorIndex, int32_t markerSize);
void UnpackColorIndexAndMarkerSize(int32_t value, int32_t* colorIndex, int32_t* markerSize);

// Shows how far the reading of a worksheet file has come in the application's progress dialog.
void ShowWorksheetReadProgress(int percent, const char* text);
// The worksheet readers' own progress dialog, opened and closed around a read.
void OpenWorksheetReadProgress(const char* title);
void CloseWorksheetReadProgress();
// While one lives, the worksheet readers show no progress of their own: a database reads
// its members under its own progress dialog.
class QuietWorksheetReading {
public:
    QuietWorksheetReading();
    ~QuietWorksheetReading();
    QuietWorksheetReading(const QuietWorksheetReading&) = delete;
    QuietWorksheetReading& operator=(const QuietWorksheetReading&) = delete;
};

// Reads a file's n variable packets into `list`: every name, then every description, then
// every column's values, at the offsets of the file's tables. 64-bit offsets are the current
// version's packets; 32-bit offsets are those of versions 0001 and 0002 with their older
// forms. Answers 1, or 0 at the first packet that cannot be read.
//
// readBetween (when given) is called once the names and descriptions are read and before any
// column's values (0 from it: 0 at once). The number columns' storage is made before it, and
// their fresh pages are had by a helper thread while it runs and while the first columns are
// read in: a reader of the file's other packets (a million rows) and the system's making of
// a hundred megabytes of pages then take their time side by side, not one after the other.
// With a mapping of the file (mapped; null or unmapped: none), the helper also fills each
// number column with its values, byte-swapped straight from the mapping; the packets around
// the values are read and checked as without it. The helper touches nothing but those pages
// and the mapping's bytes of the values (checked against the mapping's length first); the
// caller asks the mapping whether it was lost before it trusts the columns.
int ReadVariablePackets(FileObject* file, unsigned long long length, int32_t n, std::vector<unsigned long long>& names,
                        std::vector<unsigned long long>& descriptions, std::vector<unsigned long long>& data,
                        SearchableBxNamedObjectList* list, const std::function<int()>& readBetween = {},
                        const MappedFileBytes* mapping = nullptr);

// One of a version 2 file's tables of 64-bit packet offsets: read into memory, or where it
// lies in the mapping of the file, each offset read as its packet is (a header may claim
// tables of a hundred thousand offsets, and a reader that fails at the first packet then
// never had them copied). A negative offset reads as one no file holds.
struct PacketOffsetTable {
    const std::vector<unsigned long long>* read = nullptr;
    const unsigned char* mapped = nullptr;
    size_t count = 0;   // the offsets of a mapped table
    size_t size() const { return mapped ? count : read ? read->size() : 0; }
    unsigned long long operator[](size_t i) const { return mapped ? At(mapped + 8 * i) : (*read)[i]; }
    static unsigned long long At(const void* bytes)
    {
        const int64_t o = static_cast<int64_t>(BigEndian64At(bytes));
        return o < 0 ? ~0ULL : static_cast<unsigned long long>(o);
    }
};
int ReadVariablePackets(FileObject* file, unsigned long long length, int32_t n, const PacketOffsetTable& names,
                        const PacketOffsetTable& descriptions, const PacketOffsetTable& data,
                        SearchableBxNamedObjectList* list, const std::function<int()>& readBetween,
                        const MappedFileBytes* mapping);
int ReadVariablePackets(FileObject* file, unsigned long long length, int32_t n, std::vector<int32_t>& names,
                        std::vector<int32_t>& descriptions, std::vector<int32_t>& data, SearchableBxNamedObjectList* list);
