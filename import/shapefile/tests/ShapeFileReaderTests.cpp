// The shapefile reader over main files written field by field from the published layout:
// headers, parts and points, truncated records, counts that do not fit their content, the
// table beside the file in any case of its extension, and the content test.
#include "import/shapefile/ShapeFileReader.h"

#include "foundation/numeric/UndefinedValue.h"
#include "import/testing/TableAndShapeFixtures.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using import_fixtures::Big;
using import_fixtures::Double;
using import_fixtures::Little;

// The magic number goes in big-endian and everything after it stays zero up to byte 100, where the
// first record starts. The length and box fields of the header are therefore zero in every file
// built here, and the tests expect the reader to take its records from the bytes present.
std::vector<uint8_t> MainHeader(int32_t code = 9994)
{
    std::vector<uint8_t> b;
    Big(&b, code);
    b.resize(100, 0);
    return b;
}

// A polygon (or any shape type) with parts of the given sizes; points (i, 10 i).
std::vector<uint8_t> Content(int32_t type, const std::vector<int>& parts, int32_t partsOverride = -1,
                             int32_t pointsOverride = -1, std::vector<int32_t> starts = {})
{
    // An override of -1 means "write the true count", so -1 itself cannot be written as a bad
    // count; the tests use -5 for a negative one. With one part of 3 points the content is 4 + 32
    // + 4 + 4 + 4 + 48 = 96 bytes.
    std::vector<uint8_t> c;
    Little(&c, type);
    int points = 0;
    for (int p : parts) points += p;
    // The box is stored as x minimum, y minimum, x maximum, y maximum. Its maxima lie one step
    // past the last point: 15 points end at (14, 140) but the box says (15, 150). A test can thus
    // tell a box read from the record from one computed out of the points.
    for (double x : {0.0, 0.0, static_cast<double>(points), 10.0 * points}) Double(&c, x);
    Little(&c, partsOverride >= -1 && partsOverride != -1 ? partsOverride : static_cast<int32_t>(parts.size()));
    Little(&c, pointsOverride != -1 ? pointsOverride : points);
    // Without explicit starts each part begins where the previous one ended: sizes 5, 4, 6 give
    // starts 0, 5, 9.
    if (starts.empty()) {
        int first = 0;
        for (int p : parts) {
            starts.push_back(first);
            first += p;
        }
    }
    for (int32_t s : starts) Little(&c, s);
    for (int i = 0; i < points; ++i) {
        Double(&c, i);
        Double(&c, 10.0 * i);
    }
    return c;
}

// The record header is big-endian although the content is little-endian, and its length counts
// 16-bit words: 96 content bytes are written as 48. A non-negative `words` replaces that length
// without changing the bytes that follow, which is how a record claims more than the file holds.
void ShapeRecord(std::vector<uint8_t>* file, int32_t number, const std::vector<uint8_t>& content, int32_t words = -1)
{
    Big(file, number);
    Big(file, words >= 0 ? words : static_cast<int32_t>(content.size() / 2));
    file->insert(file->end(), content.begin(), content.end());
}

// `position` counts from 0 in file order and is not the number stored in the record. It must be
// below the record count, since the record is dereferenced unchecked. The pointers start
// uninitialised because only the part count is used.
long Parts(ShapeFileReader& reader, long position)
{
    long parts = 0, points = 0;
    const int32_t* starts;
    const double *x, *y;
    reader.GetRecord(position)->GetPolygonOrPolyLinesSetFromRecord(&parts, &starts, &points, &x, &y);
    return parts;
}

TEST(ShapeFileReader, PartsAndPointsOfPolygonsAndPolylines)
{
    std::vector<uint8_t> file = MainHeader();
    ShapeRecord(&file, 1, Content(5, {5, 4, 6}));
    ShapeRecord(&file, 7, Content(3, {2}));
    // No parts and no points, so both counts in the content are zero.
    ShapeRecord(&file, 3, Content(1, {}));
    int ok = 0;
    char message[64] = "";
    ShapeFileReader reader(file, nullptr, &ok, message);
    ASSERT_EQ(ok, 1) << message;
    ASSERT_EQ(reader.GetNumberOfRecords(), 3);
    long parts = 0, points = 0;
    const int32_t* starts = nullptr;
    const double *x = nullptr, *y = nullptr;
    reader.GetRecord(0)->GetPolygonOrPolyLinesSetFromRecord(&parts, &starts, &points, &x, &y);
    ASSERT_EQ(parts, 3);
    EXPECT_EQ(points, 15);
    EXPECT_EQ(starts[1], 5);
    EXPECT_EQ(starts[2], 9);
    EXPECT_EQ(x[14], 14);
    EXPECT_EQ(y[14], 140);
    double xmin = -1, xmax = -1, ymin = -1, ymax = -1;
    // The argument order is x minimum, x maximum, y minimum, y maximum, unlike the stored order,
    // so a mix-up would swap 15 and 150.
    reader.GetRecord(0)->GetXYMinMax(&xmin, &xmax, &ymin, &ymax);
    EXPECT_EQ(xmax, 15);
    EXPECT_EQ(ymax, 150);
    EXPECT_EQ(reader.GetRecord(1)->GetRecordNumber(), 7) << "record numbers need not be consecutive";
    EXPECT_EQ(Parts(reader, 1), 1);
    EXPECT_EQ(Parts(reader, 2), 0) << "a point record has no parts";
    // Three records occupy positions 0 to 2; the first position past them gives null rather than a
    // record.
    EXPECT_EQ(reader.GetRecord(3), nullptr);
    EXPECT_EQ(reader.GetNumberOfDBFields(), 0);
    EXPECT_EQ(reader.GetTypeOfDBField(0), kdBaseUnsupported);
}

TEST(ShapeFileReader, CountsThatDoNotFitTheirContentGiveNoParts)
{
    std::vector<uint8_t> file = MainHeader();
    ShapeRecord(&file, 1, Content(5, {3}, -1, -5));                       // negative points
    // At four bytes per start, 0x40000000 parts need 2^32 bytes, which wraps to 0 in 32-bit
    // arithmetic and would then appear to fit.
    ShapeRecord(&file, 2, Content(5, {3}, 0x40000000));                   // huge part count
    ShapeRecord(&file, 3, Content(5, {3}, -1, 1000));                     // more points than content
    ShapeRecord(&file, 4, Content(5, {2, 2}, -1, -1, {2, 0}));            // starts out of order
    ShapeRecord(&file, 5, Content(5, {2, 2}, -1, -1, {0, 9}));            // a start past the points
    ShapeRecord(&file, 6, std::vector<uint8_t>{5, 0, 0, 0});              // too short for a polygon
    // A sound record after the six bad ones shows that they neither stop the reading nor shift the
    // position of what follows.
    ShapeRecord(&file, 7, Content(5, {2}));
    int ok = 0;
    char message[64] = "";
    ShapeFileReader reader(file, nullptr, &ok, message);
    ASSERT_EQ(ok, 1);
    // Bad counts do not remove a record: all seven keep their positions, and only the parts come
    // back as 0.
    ASSERT_EQ(reader.GetNumberOfRecords(), 7);
    for (long r = 0; r < 6; ++r) EXPECT_EQ(Parts(reader, r), 0) << "record " << r + 1;
    EXPECT_EQ(Parts(reader, 6), 1);
}

TEST(ShapeFileReader, HeadersAndTruncatedRecords)
{
    int ok = 0;
    char message[64] = "";
    std::vector<uint8_t> short99 = MainHeader();
    short99.resize(99);
    ShapeFileReader a(short99, nullptr, &ok, message);
    EXPECT_EQ(ok, 0);
    EXPECT_STREQ(message, "Unable to read file header.");
    std::vector<uint8_t> little = MainHeader();
    // These are the bytes of 9994 in little-endian order, so the right number in the wrong byte
    // order has to be refused.
    std::memcpy(little.data(), "\x0a\x27\x00\x00", 4);
    ShapeFileReader b(little, nullptr, &ok, message);
    EXPECT_STREQ(message, "First 4 bytes of file not consistent with a shape file.");
    // A header with no records after it is a valid, empty file.
    ShapeFileReader c(MainHeader(), nullptr, &ok, message);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(c.GetNumberOfRecords(), 0);

    std::vector<uint8_t> file = MainHeader();
    ShapeRecord(&file, 1, Content(5, {3}));
    // The length is in words, so doubling 0x7FFFFFFF to get bytes exceeds a signed 32-bit integer.
    ShapeRecord(&file, 2, Content(5, {3}), 0x7FFFFFFF);   // content far past the file
    ShapeFileReader d(file, nullptr, &ok, message);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(d.GetNumberOfRecords(), 1) << "the truncated last record is dropped";
    EXPECT_EQ(d.GetRecordTheFileEndsInside(), 2);
    EXPECT_EQ(c.GetRecordTheFileEndsInside(), 0);

    // Three whole records cut short at every place of the third: inside its header and
    // inside its content the file ends inside record 3; at a record's end it ends whole.
    std::vector<uint8_t> three = MainHeader();
    for (int32_t n = 1; n <= 3; ++n) ShapeRecord(&three, n, Content(5, {3}));
    // Each record takes 8 + 96 = 104 bytes, so the third starts at 100 + 208 = 308 and the file
    // ends at 412.
    const size_t third = three.size() - (8 + Content(5, {3}).size());
    // Starting one byte before the third record also covers a cut inside the second: at 307 one
    // record remains and the file ends inside record 2.
    for (size_t cut = third - 1; cut <= three.size(); ++cut) {
        SCOPED_TRACE(cut);
        std::vector<uint8_t> bytes(three.begin(), three.begin() + static_cast<long>(cut));
        ShapeFileReader r(bytes, nullptr, &ok, message);
        EXPECT_EQ(ok, 1);
        const bool whole = cut == third || cut == three.size();
        // Cuts from 308 to 411 leave two records and only 412 gives three. At 308 nothing of the
        // third is present, so no record counts as cut.
        EXPECT_EQ(r.GetNumberOfRecords(), cut == three.size() ? 3 : cut >= third ? 2 : 1);
        EXPECT_EQ(r.GetRecordTheFileEndsInside(), whole ? 0 : cut < third ? 2 : 3);
    }
}

// Coordinates that are not finite numbers (as a damaged or careless writer leaves them)
// have no position: points and box sides alike read as the undefined value, the others
// exactly as stored.
TEST(ShapeFileReader, CoordinatesThatAreNotFiniteHaveNoPosition)
{
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    // 4e300 and -5e-300 lie outside the range of a float, so a detour through single precision
    // would turn them into infinity and zero and fail the exact comparisons.
    const double xs[] = {0.1, nan, 2, -inf, 4e300}, ys[] = {0, 1, inf, 3, -5e-300};
    std::vector<uint8_t> c;
    Little(&c, 5);
    for (double side : {nan, -5e-300, inf, 3.0}) Double(&c, side);   // x and y minimum, x and y maximum
    Little(&c, 1);
    Little(&c, 5);
    Little(&c, 0);
    for (int i = 0; i < 5; ++i) {
        Double(&c, xs[i]);
        Double(&c, ys[i]);
    }
    std::vector<uint8_t> file = MainHeader();
    ShapeRecord(&file, 1, c);
    int ok = 0;
    char message[64] = "";
    ShapeFileReader reader(file, nullptr, &ok, message);
    ASSERT_EQ(ok, 1) << message;
    long parts = 0, points = 0;
    const int32_t* starts = nullptr;
    const double *x = nullptr, *y = nullptr;
    reader.GetRecord(0)->GetPolygonOrPolyLinesSetFromRecord(&parts, &starts, &points, &x, &y);
    ASSERT_EQ(points, 5);
    const double wantX[] = {0.1, UNDEFINED_VALUE, 2, UNDEFINED_VALUE, 4e300};
    const double wantY[] = {0, 1, UNDEFINED_VALUE, 3, -5e-300};
    for (int i = 0; i < 5; ++i) {
        // Exact equality also requires the undefined value to be an ordinary number, since a NaN
        // never equals itself.
        EXPECT_EQ(x[i], wantX[i]) << "point " << i;
        EXPECT_EQ(y[i], wantY[i]) << "point " << i;
    }
    double box[4] = {0, 0, 0, 0};
    reader.GetRecord(0)->GetXYMinMax(&box[0], &box[1], &box[2], &box[3]);
    EXPECT_EQ(box[0], UNDEFINED_VALUE) << "x minimum";
    EXPECT_EQ(box[1], UNDEFINED_VALUE) << "x maximum";
    // The y sides survive although both x sides are undefined: each side is judged by itself.
    EXPECT_EQ(box[2], -5e-300) << "y minimum";
    EXPECT_EQ(box[3], 3.0) << "y maximum";
}

class ShapeFileTableTest : public ScratchFolderTest {};

TEST_F(ShapeFileTableTest, TheTableIsFoundInAnyCaseAndTheContentTestByName)
{
    std::vector<uint8_t> file = MainHeader();
    ShapeRecord(&file, 1, Content(5, {3}));
    const std::string main(file.begin(), file.end());
    // A one-field table with one record.
    std::string table(32, '\0');
    // The header length is 32 + 32 + 1 = 65 bytes: header, one field descriptor and the
    // terminator. A row is 3 bytes, a deletion flag and two characters, which makes " ab" one
    // undeleted row.
    table[0] = 3;
    table[4] = 1;
    table[8] = 65;
    table[10] = 3;
    std::string descriptor(32, '\0');
    descriptor.replace(0, 4, "NAME");
    descriptor[11] = 'C';
    descriptor[16] = 2;
    table += descriptor + "\x0d" + " ab";
    for (const char* extension : {"dbf", "DBF", "Dbf"}) {
        // Each spelling gets its own folder, so the table found there can only be the one with
        // that extension.
        const std::string folder = PathOf(extension);
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0);
        Make(std::string(extension) + "/roads.shp", main);
        Make(std::string(extension) + "/roads." + extension, table);
        FSSpec spec;
        FSPathMakeFSSpec((folder + "/roads.shp").c_str(), &spec);
        int ok = 0;
        char message[64] = "";
        ShapeFileReader reader(&spec, &ok, message);
        EXPECT_EQ(ok, 1) << extension << " " << message;
        EXPECT_EQ(reader.GetNumberOfDBFields(), 1) << extension;
        char text[256], year[5], month[3], day[3];
        dBaseFieldToTarnoType type;
        double value;
        int decimals;
        ASSERT_EQ(reader.GetDBValue(0, 0, &type, &value, &decimals, text, year, month, day), 1) << extension;
        EXPECT_STREQ(text, "ab");
    }
    // A truncated table: its message, and the geometry stays.
    Make("bad.shp", main);
    Make("bad.dbf", table.substr(0, table.size() - 2) + std::string("\0", 0));
    std::string promised = table;
    // Two rows need 65 + 2 * 3 = 71 bytes but the table has 68, so reading the second row fails.
    promised[4] = 2;
    Make("bad.dbf", promised);
    FSSpec spec;
    FSPathMakeFSSpec(PathOf("bad.shp").c_str(), &spec);
    int ok = 0;
    char message[64] = "";
    ShapeFileReader reader(&spec, &ok, message);
    // A zero `ok` here reports the table alone; the shape records remain usable and the table
    // counts as having no fields.
    EXPECT_EQ(ok, 0);
    EXPECT_STREQ(message, "Error reading record.");
    EXPECT_EQ(reader.GetNumberOfRecords(), 1);
    EXPECT_EQ(reader.GetNumberOfDBFields(), 0);
    // No extension: read, no table looked for.
    Make("roads", main);
    FSPathMakeFSSpec(PathOf("roads").c_str(), &spec);
    ShapeFileReader plain(&spec, &ok, message);
    // `ok` was left at 0 by the previous reader, so 1 shows that this constructor set it.
    EXPECT_EQ(ok, 1);

    struct {
        const char* name;
        int accepted;
    } names[] = {{"Roads.SHP", 1}, {"roads.sHp", 1}, {"roads.shx", 0}, {"roads.shp.bak", 0}, {"shp", 0}};
    for (const auto& n : names) EXPECT_EQ(IsShapeFileContent(Make(n.name, main).c_str()), n.accepted) << n.name;
    // A fitting name is not enough: 99 bytes cannot hold the 100-byte header.
    std::string short99 = main.substr(0, 99);
    EXPECT_EQ(IsShapeFileContent(Make("short.shp", short99).c_str()), 0);
}

} // namespace
