// The numeric and binary matrix readers: headers of each kind, both storage orders, counts,
// the bounds on what a header may announce, byte orders, signedness, and the values that
// become undefined.
#include "foundation/numeric/UndefinedValue.h"
#include "import/session/ImportSettings.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/SheetVariableObject.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

namespace {

// The helpers write the bytes to a scratch file, run one reader on it and return the filled sheet,
// so a test needs only the input, the settings and the expected matrix.
class MatrixReaderTest : public ScratchFolderTest {
protected:
    // Returns a sheet with its file attached but nothing read. Each read needs a new one, because
    // the numeric reader refuses a sheet that already has a variable or object list.
    std::unique_ptr<BXDataSheet> Sheet(const std::string& bytes)
    {
        const std::string path = Make("matrix.dat", bytes);
        int ok = 0;
        auto sheet = std::make_unique<BXDataSheet>("matrix.dat", &ok);
        FSSpec spec;
        FSPathMakeFSSpec(path.c_str(), &spec);
        char leaf[] = "matrix.dat";
        sheet->BuildFileObject(leaf, &spec);
        return sheet;
    }
    // Null when the reader failed.
    std::unique_ptr<BXDataSheet> Text(const std::string& text, int header, long count, int order, int consecutive = 0,
                                      std::string* failure = nullptr)
    {
        auto sheet = Sheet(text);
        ComRecordBetweenWindowAndData record;
        InitComRecord(&record);
        // Tab, comma and space are delimiters here and semicolon is not, so the test texts can mix
        // the three freely.
        const int read = sheet->ReadDelimetdNumericMatrix(&record, 1, 1, 0, 1, consecutive, header, count, order, failure);
        DisposeComRecordContents(&record);
        // The move has to be spelled out: a local inside a conditional expression is not moved
        // implicitly, and a unique_ptr cannot be copied.
        return read ? std::move(sheet) : nullptr;
    }
    // The width, type and swap arguments are the codes that ImportDialog4::Read computes, passed
    // on unchanged: width 1 means two-byte header fields, type 4 eight-byte reals.
    std::unique_ptr<BXDataSheet> Binary(const std::string& bytes, int header, int headerWidth, int headerSigned,
                                        int type, int valuesSigned, int swap, long count, int order,
                                        std::string* failure = nullptr)
    {
        auto sheet = Sheet(bytes);
        ComRecordBetweenWindowAndData record;
        InitComRecord(&record);
        const int read = sheet->ReadBinaryNumericMatrix(&record, header, headerWidth, headerSigned, type, valuesSigned,
                                                        swap, count, order, failure);
        DisposeComRecordContents(&record);
        return read ? std::move(sheet) : nullptr;
    }
};

// The matrix by variable: "v1: a b c; v2: ..." with undefined as "~".
std::string Matrix(BXDataSheet& sheet)
{
    std::string out;
    for (long v = 0; v < sheet.GetNumVariables(); ++v) {
        out += (v ? "; " : "") + std::string(sheet.GetPointerToVariableName(static_cast<int>(v))) + ":";
        for (long o = 0; o < sheet.GetNumObjects(); ++o) {
            const double x = sheet.GetValue(o, v);
            char b[32];
            // Six significant digits at most, so expected strings should use numbers that print
            // exactly within that.
            std::snprintf(b, sizeof b, " %g", x);
            out += x == UNDEFINED_VALUE ? std::string(" ~") : std::string(b);
        }
    }
    return out;
}

// Runs each text through the reader and compares the whole matrix as a string. In the objects-only
// case the 6 fields include the header, so 1 object gives 6 variables; only 5 values follow, and
// the sixth variable is undefined. In the case of 3 by 2 with 4 values, 2 are missing, which is
// just the smaller dimension and so still accepted.
TEST_F(MatrixReaderTest, NumericMatricesByHeaderKindAndOrder)
{
    struct Case {
        const char* label;
        std::string text;
        int header;
        long count;
        int order, consecutive;
        const char* matrix;   // null: the reader fails
    } cases[] = {
        {"objects then variables, by variable", "3\t2\n1 2 3\n4 5 6\n", kHeaderObjectsThenVariables, 0, 1, 0,
         "Var_1: 1 2 3; Var_2: 4 5 6"},
        {"objects then variables, by object", "3\t2\n1 2 3\n4 5 6\n", kHeaderObjectsThenVariables, 0, 2, 0,
         "Var_1: 1 3 5; Var_2: 2 4 6"},
        {"variables then objects", "2,3\n1,2,3,4,5,6\n", kHeaderVariablesThenObjects, 0, 1, 0,
         "Var_1: 1 2 3; Var_2: 4 5 6"},
        {"no header, count 4: the last two numbers are ignored", "1 2 3 4 5 6 7 8 9 10\n", kHeaderNone, 4, 1, 0,
         "Var_1: 1 2 3 4; Var_2: 5 6 7 8"},
        {"the header field counts among the values", "1 10 20 30 40 50\n", kHeaderObjectsOnly, 0, 1, 0,
         "Var_1: 10; Var_2: 20; Var_3: 30; Var_4: 40; Var_5: 50; Var_6: ~"},
        {"variables only", "2\n1 2 3 4\n", kHeaderVariablesOnly, 0, 2, 0, "Var_1: 1 3; Var_2: 2 4"},
        {"a text is an undefined value", "2,2\n1,x,3,4\n", kHeaderObjectsThenVariables, 0, 1, 0, "Var_1: 1 ~; Var_2: 3 4"},
        {"two commas make an empty field that shifts the rest", "1,,2,3\n", kHeaderNone, 2, 1, 0,
         "Var_1: 1 ~; Var_2: 2 3"},
        {"consecutive delimiters as one", "1,,2,3\n", kHeaderNone, 2, 1, 1, "Var_1: 1 2"},
        {"count 0", "1 2 3 4\n", kHeaderNone, 0, 1, 0, nullptr},
        {"a dimension below 1", "0 2\n1 2\n", kHeaderObjectsThenVariables, 0, 1, 0, nullptr},
        {"a negative dimension", "-3 2\n1 2\n", kHeaderObjectsThenVariables, 0, 1, 0, nullptr},
        {"a missing header", "5\n", kHeaderObjectsThenVariables, 0, 1, 0, nullptr},
        {"one variable's worth missing is accepted", "3 2\n1 2 3 4\n", kHeaderObjectsThenVariables, 0, 1, 0,
         "Var_1: 1 2 3; Var_2: 4 ~ ~"},
        {"a run of 200 bytes", std::string(200, '1') + " 2\n", kHeaderNone, 1, 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        auto sheet = Text(c.text, c.header, c.count, c.order, c.consecutive);
        // A null matrix means the read must fail; going on to the next case avoids the dereference
        // below.
        if (!c.matrix) {
            EXPECT_FALSE(sheet) << c.label;
            continue;
        }
        // An assertion and not an expectation, since the next line dereferences the sheet. It ends
        // the whole test, so later cases do not run after such a failure.
        ASSERT_TRUE(sheet) << c.label;
        EXPECT_EQ(Matrix(*sheet), c.matrix) << c.label;
    }
}

// Checks both the refusal and its text. With 3 values present no dimension may exceed 4, so 100 by
// 100 is turned down before any column or row is made. The same string serves all three reads, as
// each failure overwrites it.
TEST_F(MatrixReaderTest, AHeaderAnnouncingFarMoreThanTheFileHoldsIsRefused)
{
    std::string failure;
    EXPECT_FALSE(Text("2147483647 2147483647\n1 2 3\n", kHeaderObjectsThenVariables, 0, 1, 0, &failure));
    EXPECT_EQ(failure, "The header announces 2147483647 \xC3\x97 2147483647 values but the file holds 3.");
    EXPECT_FALSE(Text("100 100\n1 2 3\n", kHeaderObjectsThenVariables, 0, 1, 0, &failure));
    EXPECT_EQ(failure, "The header announces 100 \xC3\x97 100 values but the file holds 3.");
    // One object with two thousand million variables: one object's worth is all of them.
    EXPECT_FALSE(Text("1 2147483647\n1 2\n", kHeaderObjectsThenVariables, 0, 1, 0, &failure));
    EXPECT_EQ(failure, "The header announces 1 \xC3\x97 2147483647 values but the file holds 2.");
}

// Byte images of numbers in either order.
std::string BigEndianField(uint64_t value, int width)
{
    // The highest byte goes first: value 3 in width 2 becomes 00 03, where the little-endian
    // helper gives 03 00. Shifting the value instead of copying memory makes the result the same
    // on any machine.
    std::string out;
    for (int k = width - 1; k >= 0; --k) out += static_cast<char>((value >> (8 * k)) & 0xFF);
    return out;
}
std::string LittleEndianField(uint64_t value, int width)
{
    std::string out;
    for (int k = 0; k < width; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFF);
    return out;
}
// Copies the bit pattern, where a cast to an integer would convert the number. The float overload
// widens 32 bits to 64 with zeros above, so its result must be packed with width 4.
uint64_t Bits(double x)
{
    uint64_t u;
    std::memcpy(&u, &x, 8);
    return u;
}
uint64_t Bits(float x)
{
    uint32_t u;
    std::memcpy(&u, &x, 4);
    return u;
}

constexpr int kHostLittle = std::endian::native == std::endian::little;

// Packs the same numbers in both byte orders and expects equal matrices, so one of the two passes
// needs swapping whatever machine runs the test.
TEST_F(MatrixReaderTest, BinaryMatricesInEitherByteOrder)
{
    for (int little = 0; little <= 1; ++little) {
        auto pack = [&](uint64_t v, int w) { return little ? LittleEndianField(v, w) : BigEndianField(v, w); };
        // Set when the file's order differs from the machine's, the same comparison the binary
        // dialog makes.
        const int swap = little != kHostLittle;
        // Two-byte header fields for 3 objects and 2 variables; six eight-byte reals follow, which
        // fills the matrix exactly.
        std::string file = pack(3, 2) + pack(2, 2);
        for (double x : {1.5, 2.5, 3.5, -4.0, 5.0, 6.25}) file += pack(Bits(x), 8);
        auto sheet = Binary(file, kHeaderObjectsThenVariables, 1, 1, 4, 1, swap, 0, 1);
        ASSERT_TRUE(sheet) << little;
        EXPECT_EQ(Matrix(*sheet), "Var_1: 1.5 2.5 3.5; Var_2: -4 5 6.25") << little;
        EXPECT_TRUE(Binary(file + "x", kHeaderObjectsThenVariables, 1, 1, 4, 1, swap, 0, 1))
            << "a partial value at the end is ignored";
        // A seventh whole value no longer matches the announced 3 by 2, unlike the single stray
        // byte above.
        EXPECT_FALSE(Binary(file + pack(Bits(7.0), 8), kHeaderObjectsThenVariables, 1, 1, 4, 1, swap, 0, 1))
            << "one value too many";

        // The header gives only the 4 objects, so the 8 integers after it make 2 variables.
        std::string ints = pack(4, 4);
        for (int v = 1; v <= 8; ++v) ints += pack(static_cast<uint64_t>(v * 10), 4);
        sheet = Binary(ints, kHeaderObjectsOnly, 2, 1, 2, 1, swap, 0, 1);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(Matrix(*sheet), "Var_1: 10 20 30 40; Var_2: 50 60 70 80");

        std::string reals;
        // The list must stay float: a double would pick the other Bits overload, and its low 4
        // bytes are not the float's pattern.
        for (float f : {1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 2.0f})
            reals += pack(Bits(f), 4);
        // Without a header, count 2 and order 1 split the four reals into 2 objects by 2
        // variables.
        sheet = Binary(reals, kHeaderNone, 0, 1, 3, 1, swap, 2, 1);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(Matrix(*sheet), "Var_1: 1 ~; Var_2: ~ 2") << "NaN and infinity are undefined";
    }
}

TEST_F(MatrixReaderTest, BytesBySignednessAndBoundsOnTheHeader)
{
    std::string bytes;
    // The first byte is 255 and the others equal their position, so a value shows at once where it
    // was read from.
    for (int i = 0; i < 12; ++i) bytes += static_cast<char>(i == 0 ? 255 : i);
    // Order 2 makes the count the number of variables: 12 one-byte values by 3 variables give 4
    // objects.
    auto sheet = Binary(bytes, kHeaderNone, 0, 1, 0, 0, 0, 3, 2);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->GetNumVariables(), 3);
    EXPECT_EQ(sheet->GetNumObjects(), 4);
    EXPECT_EQ(sheet->GetValue(0, 0L), 255) << "unsigned";
    sheet = Binary(bytes, kHeaderNone, 0, 1, 0, 1, 0, 3, 2);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->GetValue(0, 0L), -1) << "signed";
    // The second object starts after the 3 values of the first, so its first variable is the byte
    // at position 3.
    EXPECT_EQ(sheet->GetValue(1, 0L), 3) << "object after object";

    // The width column holds the reader's code: 2 goes with four-byte header fields and 3 with
    // eight-byte ones. The two-byte file is therefore far short of the 16 bytes that its two
    // header fields would take.
    const struct {
        const char* label;
        std::string file;
        int header, width, headerSigned;
    } refused[] = {
        {"objects 0", BigEndianField(0, 4) + std::string(8, 'a'), kHeaderObjectsOnly, 2, 1},
        {"a negative dimension", BigEndianField(0xFFFFFFFF, 4) + BigEndianField(2, 4) + std::string(8, 'a'), kHeaderObjectsThenVariables, 2, 1},
        {"2^31 unsigned", BigEndianField(0x80000000u, 4) + BigEndianField(0x80000000u, 4) + std::string(8, 'a'), kHeaderObjectsThenVariables, 2, 0},
        {"a product past 32 bits", BigEndianField(65536, 4) + BigEndianField(65536, 4) + std::string(8, 'a'), kHeaderObjectsThenVariables, 2, 1},
        {"a header longer than the file", BigEndianField(1, 2), kHeaderObjectsThenVariables, 3, 1},
        {"a file under 2 bytes", "a", kHeaderNone, 0, 1},
        {"no values but variables by the million", BigEndianField(0x12000000, 4), kHeaderVariablesOnly, 2, 1},
    };
    // Type 0 makes each value one byte, so the runs of eight letters count as eight values. The
    // expectation does not stop the loop, and the label tells which file was accepted.
    for (const auto& r : refused)
        EXPECT_FALSE(Binary(r.file, r.header, r.width, r.headerSigned, 0, 1, 0, 1, 1)) << r.label;
}

} // namespace
