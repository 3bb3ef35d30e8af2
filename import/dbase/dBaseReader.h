#pragma once
// A dBase table (.dbf) read whole into memory when the reader is made: its field
// descriptors and its records as raw bytes, values decoded on demand by record and field
// position (both from 0). The reader never writes and reads no memo file.
//
// Every count, length and offset is checked against the file before it is used: the
// records the header announces must all be present; a field that starts past its record
// yields no value and one that runs past it only the bytes inside. Records marked deleted
// are kept (a shapefile's shapes stay aligned with their rows) and reported by
// IsRecordDeleted.
#include "platform/files/Files.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The type class of a value: 0 number, 1 date, 2 text, 3 not supported.
enum dBaseFieldToTarnoType : int { kdBaseNumber = 0, kdBaseDate = 1, kdBaseText = 2, kdBaseUnsupported = 3 };

class dBaseReader {
public:
    // *ok 1 on success; on a failure after the file was opened the message goes into
    // `message` (at most messageSize bytes with its NUL).
    dBaseReader(FSSpec* file, int* ok, char* message, size_t messageSize = 64);
    // The same over bytes already in memory (the shapefile reader's table, the fuzz target).
    dBaseReader(std::vector<uint8_t> bytes, int* ok, char* message, size_t messageSize = 64);

    long GetNumberOfRecords() const { return static_cast<long>(recordCount); }
    long GetNumberOfFields() const { return static_cast<long>(fields.size()); }
    const char* GetFieldName(long field) const;
    int GetTypeOfField(long field) const;
    int IsRecordDeleted(long record) const;
    // 0, touching nothing, when the record or the field does not exist; else 1 with the
    // outputs set by the field's type. text holds 256 bytes, year 5, month and day 3.
    int GetValue(long record, long field, dBaseFieldToTarnoType* type, double* value, int* decimals, char* text,
                 char* year, char* month, char* day) const;

private:
    struct Field {
        std::string name;
        char type = 0;
        uint32_t offset = 0;
        uint32_t length = 0;
        int decimals = 0;
    };
    void Read(int* ok, char* message, size_t messageSize);

    std::vector<uint8_t> bytes;
    std::vector<Field> fields;
    size_t firstRecord = 0;
    size_t recordLength = 0;
    size_t recordCount = 0;
};
