#pragma once
// The main file of a shapefile (.shp) read whole into memory, with the dBase table beside
// it (any case of "dbf") through the dBase reader. Records are addressed by their position
// from 0; a record's attributes are the table record at the same position.
//
// Only polygon (5) and polyline (3) records carry geometry. A record's geometry is parsed
// on first request, and only when its counts fit its content: 0 <= parts, 0 <= points,
// 44 + 4 parts + 16 points <= content length and 0 <= start[0] <= ... <= start[last] <=
// points; otherwise it yields no parts (logged once per file). A record whose header or
// content would run past the file ends the reading; the records before it stay, and the
// reader tells which record the file ends inside.
//
// Coordinates (points and boxes) that are not finite numbers are the undefined value: the
// point has no position, and a worksheet cell given it stays empty.
#include "import/dbase/dBaseReader.h"
#include "platform/files/Files.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ShapeFileRecord {
public:
    ShapeFileRecord(int32_t number, std::vector<uint8_t> content);
    // 1 when parsed or of a kind accepted without geometry; 0 when refused.
    int InterpretRecord();
    void GetXYMinMax(double* xmin, double* xmax, double* ymin, double* ymax);
    // The record's own arrays (null and 0 without geometry).
    void GetPolygonOrPolyLinesSetFromRecord(long* partCount, const int32_t** partStarts, long* pointCount,
                                            const double** x, const double** y);
    int32_t GetRecordNumber() const { return number; }
    int32_t GetShapeType() const { return shapeType; }
    // Set by InterpretRecord when the counts did not fit the content.
    bool WasMalformed() const { return malformed; }

private:
    int32_t number;
    std::vector<uint8_t> content;
    int32_t shapeType = 0;
    bool interpreted = false, parsed = false, malformed = false;
    double box[4] = {0, 0, 0, 0};
    std::vector<int32_t> starts;
    std::vector<double> xs, ys;
};

class ShapeFileReader {
public:
    ShapeFileReader(FSSpec* file, int* ok, char* message, size_t messageSize = 64);
    // Over bytes already in memory; `table` may be null (no table beside the file).
    ShapeFileReader(std::vector<uint8_t> main, const std::vector<uint8_t>* table, int* ok, char* message,
                    size_t messageSize = 64);

    long GetNumberOfRecords() const { return static_cast<long>(records.size()); }
    ShapeFileRecord* GetRecord(long position);
    long GetNumberOfDBFields() const { return table ? table->GetNumberOfFields() : 0; }
    long GetNumberOfDBRecords() const { return table ? table->GetNumberOfRecords() : 0; }
    int GetTypeOfDBField(long field) const { return table ? table->GetTypeOfField(field) : kdBaseUnsupported; }
    int GetDBValue(long record, long field, dBaseFieldToTarnoType* type, double* value, int* decimals, char* text,
                   char* year, char* month, char* day) const;
    const dBaseReader* GetTable() const { return table.get(); }
    // The position from 1 of the record inside which the main file ends (its header or its
    // content cut short), 0 when it ends after a whole record.
    long GetRecordTheFileEndsInside() const { return endsInsideRecord; }
    // Whether a failure was the table's: the main file was read, the table beside it not.
    bool TableFailed() const { return tableFailed; }

    // The table beside a main file: the same name with any case of "dbf" as its extension;
    // empty when the name has no three-character extension or no such file exists.
    static std::string FindTheTable(const std::string& mainPath);

private:
    void Read(std::vector<uint8_t> main, int* ok, char* message, size_t messageSize);
    std::vector<std::unique_ptr<ShapeFileRecord>> records;
    std::unique_ptr<dBaseReader> table;
    bool loggedMalformed = false;
    long endsInsideRecord = 0;
    bool tableFailed = false;
};

// The content test: 100 bytes with the file code 9994, a name ending in ".shp" in any case.
int IsShapeFileContent(const char* path);
