// The dBase reader over tables written field by field from the published layout: header
// lengths, version bytes, each field type, deleted records, truncated tables and fields
// that run past their record.
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "import/dbase/dBaseReader.h"
#include "import/testing/TableAndShapeFixtures.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

namespace {

using import_fixtures::FieldSpec;
using import_fixtures::kCounted;
using import_fixtures::Table;

// result and decimals start at -1, a value the reader does not give for these tables, so an output
// that was never written shows up.
struct Value {
    int result = -1;
    dBaseFieldToTarnoType type = kdBaseUnsupported;
    double value = 0;
    int decimals = -1;
    std::string text, year, month, day;
};

// The text starts as "untouched" to tell a refused call, which writes nothing, from one that
// clears its outputs. The buffers have just the sizes GetValue asks for.
Value Get(const dBaseReader& reader, long record, long field)
{
    Value v;
    char text[256] = "untouched", year[5] = "", month[3] = "", day[3] = "";
    v.result = reader.GetValue(record, field, &v.type, &v.value, &v.decimals, text, year, month, day);
    v.text = text;
    v.year = year;
    v.month = month;
    v.day = day;
    return v;
}

// The widths add up to 39, and the deletion flag makes 40, the length the records are padded to.
// The fields start at 1, 7, 15, 21, 29 and 30.
const std::vector<FieldSpec> kEveryType = {
    {"NAME", 'C', 6, 0}, {"AREA", 'N', 8, 2}, {"RATIO", 'F', 6, 0}, {"WHEN", 'D', 8, 0}, {"OK", 'L', 1, 0},
    {"NOTE", 'M', 10, 0},
};

TEST(dBaseReader, EachFieldTypeDecodes)
{
    const std::vector<std::string> records = {
        " Lake      12.5  0.2520040315T0000000001",
        "*Pond  ********      ",
    };
    std::vector<std::string> padded = records;
    // The second record is written out only to the end of RATIO, 21 characters; the 19 blanks
    // added here make its date, logical and memo blank.
    padded[1] += std::string(40 - padded[1].size(), ' ');
    padded[0].resize(40, ' ');
    int ok = 0;
    char message[64] = "";
    dBaseReader reader(Table(kEveryType, padded), &ok, message);
    ASSERT_EQ(ok, 1) << message;
    ASSERT_EQ(reader.GetNumberOfRecords(), 2);
    ASSERT_EQ(reader.GetNumberOfFields(), 6);
    Value v = Get(reader, 0, 0);
    EXPECT_EQ(v.type, kdBaseText);
    EXPECT_EQ(v.text, "Lake");
    v = Get(reader, 0, 1);
    EXPECT_EQ(v.type, kdBaseNumber);
    EXPECT_EQ(v.value, 12.5);
    // Only trailing blanks are cut, so a right-aligned number keeps its leading ones in the text.
    EXPECT_EQ(v.text, "    12.5");
    EXPECT_EQ(v.decimals, 2);
    v = Get(reader, 0, 2);
    EXPECT_EQ(v.value, 0.25);
    EXPECT_EQ(v.decimals, 0) << "F fields report no decimals";
    v = Get(reader, 0, 3);
    EXPECT_EQ(v.type, kdBaseDate);
    EXPECT_EQ(v.year + "/" + v.month + "/" + v.day, "2004/03/15");
    v = Get(reader, 0, 4);
    EXPECT_EQ(v.type, kdBaseText);
    EXPECT_EQ(v.text, "T");
    v = Get(reader, 0, 5);
    EXPECT_EQ(v.result, 1);
    // A memo field is a successful read with no value, unlike a missing field, whose result is 0.
    EXPECT_EQ(v.type, kdBaseUnsupported);
    EXPECT_EQ(v.text, "");
    v = Get(reader, 1, 1);
    // Asterisks are no number, so the value is undefined while the text below still shows them.
    EXPECT_EQ(v.value, UNDEFINED_VALUE) << "asterisks";
    EXPECT_EQ(v.text, "********");
    v = Get(reader, 1, 2);
    EXPECT_EQ(v.value, UNDEFINED_VALUE) << "blanks";
    EXPECT_EQ(v.text, "");
    v = Get(reader, 1, 3);
    // Dates are not trimmed as texts and numbers are, so eight blanks come back as eight.
    EXPECT_EQ(v.text, "        ") << "a blank date as stored";
    EXPECT_FALSE(reader.IsRecordDeleted(0));
    EXPECT_TRUE(reader.IsRecordDeleted(1)) << "kept, and known to be deleted";
    // Record 2 and field 6 are each one past the last, the nearest positions that must be refused.
    EXPECT_EQ(Get(reader, 2, 0).result, 0);
    EXPECT_EQ(Get(reader, 0, 6).result, 0);
    EXPECT_EQ(Get(reader, 0, 6).text, "untouched");
}

TEST(dBaseReader, NumbersReadWithAPointWhateverTheUsersSeparator)
{
    const char saved = TheGlobalApplicationFlags->decimalSeparator;
    TheGlobalApplicationFlags->decimalSeparator = ',';
    int ok = 0;
    char message[64] = "";
    // The field is 12 bytes wide and holds both a comma and a point; with blanks and comma
    // dropped, 1012.5 is left.
    dBaseReader reader(Table({{"V", 'N', 12, 1}}, {"      1,012.5"}), &ok, message);
    TheGlobalApplicationFlags->decimalSeparator = saved;
    ASSERT_EQ(ok, 1) << message;
    EXPECT_EQ(Get(reader, 0, 0).value, 1012.5) << "grouping commas ignored";
}

TEST(dBaseReader, HeadersAndTruncationsAreRefusedWithTheirMessages)
{
    const std::vector<FieldSpec> two = {{"A", 'C', 2, 0}, {"B", 'C', 2, 0}};
    // A null message marks a table that must be read, and the field count is compared only for
    // those; the others are compared by message.
    struct Case {
        const char* label;
        std::vector<uint8_t> bytes;
        const char* message;   // null: read
        long fields;
    } cases[] = {
        {"header length 97", Table(two, {" abcd"}, 97), nullptr, 2},
        {"header length 98: still two fields", Table(two, {" abcd"}, 98), nullptr, 2},
        {"header length 63", Table({{"A", 'C', 2, 0}}, {" ab"}, 63), "No fields defined in file.", 0},
        {"header length 64", Table({{"A", 'C', 2, 0}}, {" ab"}, 64), nullptr, 1},
        {"header length 65", Table({{"A", 'C', 2, 0}}, {" ab"}, 65), nullptr, 1},
        {"version 0x04", Table(two, {" abcd"}, -1, kCounted, 0x04), "Unknown File Type.", 0},
        {"version 0x30", Table(two, {" abcd"}, -1, kCounted, 0x30), "Unknown File Type.", 0},
        {"version 0x83", Table(two, {" abcd"}, -1, kCounted, 0x83), nullptr, 2},
        {"version 0x8B", Table(two, {" abcd"}, -1, kCounted, 0x8B), nullptr, 2},
        {"version 0x8E", Table(two, {" abcd"}, -1, kCounted, 0x8E), nullptr, 2},
        {"version 0xF5", Table(two, {" abcd"}, -1, kCounted, 0xF5), nullptr, 2},
        {"10 records promised, 9 present", Table(two, std::vector<std::string>(9, " abcd"), -1, 10),
         "Error reading record.", 0},
        {"a negative record count", Table(two, {" abcd"}, -1, -5), "Error reading record.", 0},
        {"a huge record count", Table(two, {" abcd"}, -1, 0x7FFFFFFF), "Error reading record.", 0},
        {"31 bytes", std::vector<uint8_t>(31, 3), "Unable to read file description.", 0},
        {"descriptors past the file", Table(two, {}, 32 + 32 * 40), "Unable to read field description.", 0},
    };
    for (Case& c : cases) {
        int ok = 0;
        char message[64] = "";
        if (std::string(c.label) == "header length 97") c.bytes.back() = 'd';
        // Each case gets a reader of its own, as a reader parses its bytes once, when it is made.
        dBaseReader reader(c.bytes, &ok, message);
        if (!c.message) {
            EXPECT_EQ(ok, 1) << c.label << ": " << message;
            EXPECT_EQ(reader.GetNumberOfFields(), c.fields) << c.label;
        } else {
            EXPECT_EQ(ok, 0) << c.label;
            EXPECT_STREQ(message, c.message) << c.label;
        }
    }
    // The end-of-header mark.
    std::vector<uint8_t> noMark = Table(two, {" abcd"});
    // Two descriptors end at byte 96, where the mark belongs. Nothing else in the table changes,
    // so only the check of the mark can refuse it.
    noMark[32 + 64] = 0x20;
    int ok = 0;
    char message[64] = "";
    dBaseReader reader(noMark, &ok, message);
    EXPECT_STREQ(message, "End of header mark expected.");
}

TEST(dBaseReader, FieldsRunningPastTheRecordGiveOnlyTheirBytesInside)
{
    // The record is 4 bytes long but the fields claim 3 + 5.
    int ok = 0;
    char message[64] = "";
    // The last argument sets the record length to 4. A starts at 1 and fills the record, B starts
    // at 4 and C at 9, so both lie outside it and the table is still accepted.
    dBaseReader reader(Table({{"A", 'C', 3, 0}, {"B", 'C', 5, 0}, {"C", 'D', 6, 0}}, {" abc", " def"}, -1, kCounted, 0x03, 4),
                       &ok, message);
    ASSERT_EQ(ok, 1) << message;
    EXPECT_EQ(Get(reader, 0, 0).text, "abc");
    // B starts exactly at the record's end, so its start and end are both 4 and it must not pick
    // up bytes of a neighbouring record.
    EXPECT_EQ(Get(reader, 1, 1).text, "") << "starts past the record";
    EXPECT_EQ(Get(reader, 1, 0).text, "def");

    // A date narrower than eight characters takes its parts from its own characters.
    dBaseReader narrow(Table({{"D", 'D', 6, 0}}, {" 200403", " 19    "}), &ok, message);
    ASSERT_EQ(ok, 1);
    // Year takes characters 0 to 3 and month 4 and 5; day would start at 6, the width of the
    // field, and is empty.
    Value v = Get(narrow, 0, 0);
    EXPECT_EQ(v.year, "2004");
    EXPECT_EQ(v.month, "03");
    EXPECT_EQ(v.day, "");
    // The year is the first four characters, blanks and all: two digits and two blanks.
    EXPECT_EQ(Get(narrow, 1, 0).year, "19  ") << "as stored, blanks included";
}

TEST(dBaseReader, TwoFieldsNamedAlikeAreBothListed)
{
    int ok = 0;
    char message[64] = "";
    // Fields are addressed by position, so equal names neither merge nor hide one another: field 1
    // starts at byte 2 and reads "b".
    dBaseReader reader(Table({{"X", 'C', 1, 0}, {"X", 'C', 1, 0}}, {" ab"}), &ok, message);
    ASSERT_EQ(ok, 1);
    EXPECT_STREQ(reader.GetFieldName(0), "X");
    EXPECT_STREQ(reader.GetFieldName(1), "X");
    EXPECT_EQ(Get(reader, 0, 1).text, "b");
}

} // namespace
