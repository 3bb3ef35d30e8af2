/*
 * Loads a shapefile's bytes into records and pairs them with the dBase table found beside the
 * file. Both constructors go through Read, which checks the file code and cuts the bytes into
 * ShapeFileRecord objects, and then try to open a table. The geometry inside a record is decoded
 * later, when GetRecord or one of the record's getters calls InterpretRecord. Record framing is
 * big-endian while shape content is little-endian, hence the two integer decoders.
 * IsShapeFileContent is a cheaper test that looks at the name and the header alone.
 */
#include "import/shapefile/ShapeFileReader.h"

#include "app/application/ApplicationCommands.h"
#include "foundation/files/FileObject.h"
#include "foundation/log/ErrorLog.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/CoreText.h"

#include <cmath>
#include <cstring>
#include <dirent.h>
#include <new>
#include <strings.h>

namespace {

constexpr size_t kMainHeader = 100, kRecordHeader = 8;

// Each byte is widened to unsigned before its shift, because a byte promotes to signed int and a
// high bit could land in the sign position. The file code 9994 is 0x270A, so it arrives as 00 00
// 27 0A.
int32_t Big32(const uint8_t* p)
{
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
                                static_cast<uint32_t>(p[2]) << 8 | p[3]);
}
int32_t ShapeLittle32(const uint8_t* p)
{
    return static_cast<int32_t>(static_cast<uint32_t>(p[3]) << 24 | static_cast<uint32_t>(p[2]) << 16 |
                                static_cast<uint32_t>(p[1]) << 8 | p[0]);
}
double LittleDouble(const uint8_t* p)
{
    uint64_t u = 0;
    // Starts at the last byte, the most significant one, so the result does not depend on shift
    // order elsewhere: 00 00 00 00 00 00 F0 3F gives 0x3FF0000000000000, which is 1.0.
    for (int k = 7; k >= 0; --k) u = u << 8 | p[k];
    double x;
    std::memcpy(&x, &u, 8);
    return x;
}

// A coordinate of the file: one that is not a number or is infinite has no position and
// becomes the undefined value, as a missing number is everywhere else.
double ShapeCoordinate(const uint8_t* p)
{
    const double x = LittleDouble(p);
    return std::isfinite(x) ? x : UNDEFINED_VALUE;
}

void SayShapeFault(char* message, size_t size, const char* text)
{
    if (message && size) CopyTextWithinSize(message, size, text);
}

// An empty file counts as read and leaves the vector as it was; Read then refuses it for lack of a
// header. A failed allocation is caught here so that CloseFile still runs.
bool WholeFile(const char* path, std::vector<uint8_t>* bytes)
{
    int ok = 0;
    FileObject reader(path, &ok);
    if (!ok || !reader.OpenBinaryFileForRead()) return false;
    const long size = reader.NumberOfBytesInFile();
    bool read = size >= 0;
    if (size > 0) {
        try {
            bytes->resize(static_cast<size_t>(size));
            read = reader.FillBufferFromFile(0, size, bytes->data()) != 0;
        } catch (const std::bad_alloc&) {
            read = false;
        }
    }
    reader.CloseFile();
    return read;
}

bool AcceptedWithoutGeometry(int32_t type)
{
    for (int32_t t : {1, 8, 11, 13, 15, 18, 21, 23, 25, 28, 31})
        if (t == type) return true;
    return false;
}

} // namespace

// ---- records -----------------------------------------------------------------------------------------

ShapeFileRecord::ShapeFileRecord(int32_t recordNumber, std::vector<uint8_t> bytes)
    : number(recordNumber), content(std::move(bytes))
{
    // Content shorter than four bytes keeps type 0 and therefore never reaches the geometry code.
    if (content.size() >= 4) shapeType = ShapeLittle32(content.data());
}

int ShapeFileRecord::InterpretRecord()
{
    if (interpreted) return parsed || AcceptedWithoutGeometry(shapeType) ? 1 : 0;
    // Set before any check, so a record is decoded at most once whatever the outcome, and later
    // calls do not disturb pointers already handed out from its arrays.
    interpreted = true;
    if (shapeType != 3 && shapeType != 5) return AcceptedWithoutGeometry(shapeType) ? 1 : 0;
    const uint8_t* c = content.data();
    const int64_t size = static_cast<int64_t>(content.size());
    // The fixed part is 4 bytes of type, 32 of box and two 4-byte counts, 44 in all; reading the
    // counts at 36 and 40 needs this check first.
    if (size < 44) {
        malformed = true;
        return 1;
    }
    const int64_t parts = ShapeLittle32(c + 36), points = ShapeLittle32(c + 40);
    // The counts are held in 64 bits so that the products cannot overflow. Two parts of four
    // points need 44 + 8 + 128 = 180 bytes.
    if (parts < 0 || points < 0 || 44 + 4 * parts + 16 * points > size) {
        malformed = true;
        return 1;
    }
    std::vector<int32_t> first(static_cast<size_t>(parts));
    for (int64_t p = 0; p < parts; ++p) {
        first[static_cast<size_t>(p)] = ShapeLittle32(c + 44 + 4 * p);
        // Comparing the first start with 0 refuses a negative one. Equal neighbours pass and
        // describe a part without points; with 8 points, starts 0 and 4 pass, 4 and 0 do not.
        const int32_t previous = p ? first[static_cast<size_t>(p - 1)] : 0;
        if (first[static_cast<size_t>(p)] < previous || first[static_cast<size_t>(p)] > points) {
            malformed = true;
            return 1;
        }
    }
    // The members are filled only after the checks have passed, so a refused record keeps empty
    // arrays. The box is stored as x minimum, y minimum, x maximum, y maximum.
    for (int k = 0; k < 4; ++k) box[k] = ShapeCoordinate(c + 4 + 8 * k);
    starts = std::move(first);
    xs.resize(static_cast<size_t>(points));
    ys.resize(static_cast<size_t>(points));
    const uint8_t* at = c + 44 + 4 * parts;
    for (int64_t i = 0; i < points; ++i) {
        xs[static_cast<size_t>(i)] = ShapeCoordinate(at + 16 * i);
        ys[static_cast<size_t>(i)] = ShapeCoordinate(at + 16 * i + 8);
    }
    parsed = true;
    return 1;
}

// Leaves the caller's values untouched when the record has no geometry, so a caller that needs
// defined values sets them beforehand.
void ShapeFileRecord::GetXYMinMax(double* xmin, double* xmax, double* ymin, double* ymax)
{
    InterpretRecord();
    if (!parsed) return;
    if (xmin) *xmin = box[0];
    if (ymin) *ymin = box[1];
    if (xmax) *xmax = box[2];
    if (ymax) *ymax = box[3];
}

// The pointers lead into this record's own vectors: they are valid while the record lives and are
// not the caller's to free. Part p ends where part p + 1 starts, the last one at the point count.
void ShapeFileRecord::GetPolygonOrPolyLinesSetFromRecord(long* partCount, const int32_t** partStarts,
                                                         long* pointCount, const double** x, const double** y)
{
    if (partCount) *partCount = 0;
    if (partStarts) *partStarts = nullptr;
    if (pointCount) *pointCount = 0;
    if (x) *x = nullptr;
    if (y) *y = nullptr;
    InterpretRecord();
    if (!parsed) return;
    if (partCount) *partCount = static_cast<long>(starts.size());
    if (partStarts) *partStarts = starts.data();
    if (pointCount) *pointCount = static_cast<long>(xs.size());
    if (x) *x = xs.data();
    if (y) *y = ys.data();
}

// ---- the reader ----------------------------------------------------------------------------------------

ShapeFileReader::ShapeFileReader(FSSpec* file, int* ok, char* message, size_t messageSize)
{
    if (ok) *ok = 0;
    std::vector<uint8_t> main;
    if (!file || !WholeFile(file->path, &main)) return;
    Read(std::move(main), ok, message, messageSize);
    if (!ok || !*ok) return;
    const std::string tablePath = FindTheTable(file->path);
    if (tablePath.empty()) return;
    FSSpec tableSpec;
    if (FSPathMakeFSSpec(tablePath.c_str(), &tableSpec) != noErr) return;
    int tableOK = 0;
    auto reader = std::make_unique<dBaseReader>(&tableSpec, &tableOK, message, messageSize);
    // A table that cannot be read fails the reader; its geometry stays usable.
    if (tableOK) {
        table = std::move(reader);
    } else {
        *ok = 0;
        tableFailed = true;
    }
}

ShapeFileReader::ShapeFileReader(std::vector<uint8_t> main, const std::vector<uint8_t>* tableBytes, int* ok,
                                 char* message, size_t messageSize)
{
    if (ok) *ok = 0;
    Read(std::move(main), ok, message, messageSize);
    if (!ok || !*ok || !tableBytes) return;
    int tableOK = 0;
    auto reader = std::make_unique<dBaseReader>(*tableBytes, &tableOK, message, messageSize);
    if (tableOK) {
        table = std::move(reader);
    } else {
        *ok = 0;
        tableFailed = true;
    }
}

void ShapeFileReader::Read(std::vector<uint8_t> main, int* ok, char* message, size_t size)
{
    if (main.size() < kMainHeader) return SayShapeFault(message, size, "Unable to read file header.");
    if (Big32(main.data()) != 9994) return SayShapeFault(message, size, "First 4 bytes of file not consistent with a shape file.");
    size_t at = kMainHeader;
    while (main.size() - at >= kRecordHeader) {
        const int32_t number = Big32(&main[at]);
        // Lengths count 16-bit words, and widening before doubling avoids overflow. One part of
        // five points takes 44 + 4 + 80 = 128 bytes and is stored as 64.
        const int64_t length = static_cast<int64_t>(Big32(&main[at + 4])) * 2;
        // A record whose content would run past the file ends the reading.
        if (length < 0 || static_cast<uint64_t>(length) > main.size() - at - kRecordHeader) break;
        at += kRecordHeader;
        std::vector<uint8_t> content(main.begin() + static_cast<long>(at), main.begin() + static_cast<long>(at + length));
        at += static_cast<size_t>(length);
        records.push_back(std::make_unique<ShapeFileRecord>(number, std::move(content)));
    }
    // Bytes left that make no whole record: the file was cut inside the next one.
    if (at < main.size()) endsInsideRecord = GetNumberOfRecords() + 1;
    if (ok) *ok = 1;
}

// Decodes before asking WasMalformed, which is false until InterpretRecord has run. The reader
// keeps ownership of the returned record; a position out of range gives null.
ShapeFileRecord* ShapeFileReader::GetRecord(long position)
{
    if (position < 0 || position >= GetNumberOfRecords()) return nullptr;
    ShapeFileRecord* record = records[static_cast<size_t>(position)].get();
    record->InterpretRecord();
    if (record->WasMalformed() && !loggedMalformed) {
        SendCharMessage("Shape record with counts beyond its content", static_cast<long>(position));
        loggedMalformed = true;
    }
    return record;
}

int ShapeFileReader::GetDBValue(long record, long field, dBaseFieldToTarnoType* type, double* value, int* decimals,
                                char* text, char* year, char* month, char* day) const
{
    return table ? table->GetValue(record, field, type, value, decimals, text, year, month, day) : 0;
}

std::string ShapeFileReader::FindTheTable(const std::string& mainPath)
{
    const size_t slash = mainPath.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : mainPath.substr(0, slash);
    const std::string name = slash == std::string::npos ? mainPath : mainPath.substr(slash + 1);
    if (name.size() < 4 || name[name.size() - 4] != '.') return {};
    // The stem keeps its dot: lake.shp gives "lake.", and lake.DBF matches because only the last
    // three characters are compared without regard to case.
    const std::string stem = name.substr(0, name.size() - 3);
    std::string found;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir)) {
            const std::string candidate = entry->d_name;
            if (candidate.size() == name.size() && candidate.compare(0, stem.size(), stem) == 0 &&
                ::strcasecmp(candidate.c_str() + stem.size(), "dbf") == 0) {
                // The lower-case name is preferred when several cases exist.
                if (found.empty() || candidate.substr(stem.size()) == "dbf") found = folder + "/" + candidate;
            }
        }
        ::closedir(dir);
    }
    return found;
}

int IsShapeFileContent(const char* path)
{
    if (!path) return 0;
    const std::string name = std::strrchr(path, '/') ? std::strrchr(path, '/') + 1 : path;
    // The name is tested first, so a file with another extension is never opened.
    if (name.size() < 4 || ::strcasecmp(name.c_str() + name.size() - 4, ".shp") != 0) return 0;
    int ok = 0;
    FileObject reader(path, &ok);
    if (!ok || !reader.OpenBinaryFileForRead()) return 0;
    uint8_t header[kMainHeader];
    const bool read = reader.NumberOfBytesInFile() >= static_cast<long>(kMainHeader) &&
                      reader.FillBufferFromFile(0, kMainHeader, header);
    reader.CloseFile();
    return read && Big32(header) == 9994 ? 1 : 0;
}

bool ApplicationCommands::IsThisAValidArcViewShapeFile(FSSpec* file)
{
    return file && IsShapeFileContent(file->path);
}
