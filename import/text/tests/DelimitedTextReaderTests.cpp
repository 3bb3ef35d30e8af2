// The delimited text import reader: small texts split into columns, rows, types, names and
// values; the skip and drop of lines, the line limit of a preview, long fields kept whole,
// encodings converted, and the failures that leave no sheet.
#include "app/application/ApplicationProgress.h"
#include "app/application/HeadlessApplication.h"
#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/records/ObjectParameters.h"
#include "import/text/DelimitedImportSizes.h"
#include "model/files/DelimitedFieldReader.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/SheetVariableObject.h"
#include "platform/core/TextConversion.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The reading settings of one case; the defaults are tab-delimited with double quotes.
struct Settings {
    int tab = 1, comma = 0, semicolon = 0, space = 0, other = 0, consecutive = 0;
    int namesRow = 0, namesColumn = 0, quote = 1;
    std::string otherCharacter;
    int freeFormat = 0, skip = 0;
    long lineLimit = -1;
    int drop = 0, convert = 0;
    unsigned long encoding = 0x08000100;
};

class DelimitedTextReaderTest : public ScratchFolderTest {
protected:
    // The sheet read from the text, or null when the reader failed (why gets its outcome).
    std::unique_ptr<BXDataSheet> ReadText(const std::string& text, const Settings& s, int* why = nullptr,
                                          double* fetched = nullptr)
    {
        return ReadPath(Make("data.txt", text), s, why, fetched);
    }
    std::unique_ptr<BXDataSheet> ReadPath(const std::string& path, const Settings& s, int* why = nullptr,
                                          double* fetched = nullptr)
    {
        int ok = 0;
        auto sheet = std::make_unique<BXDataSheet>("data.txt", &ok);
        FSSpec spec;
        FSPathMakeFSSpec(path.c_str(), &spec);
        char leaf[] = "data.txt";
        sheet->BuildFileObject(leaf, &spec);
        ComRecordBetweenWindowAndData record;
        InitComRecord(&record);
        double share = -1;
        std::string other = s.otherCharacter;
        int outcome = -1;
        const int read = sheet->ReadDelimetdTextNew(&record, s.tab, s.comma, s.semicolon, s.space, s.other,
                                                    s.consecutive, s.namesRow, s.namesColumn, s.quote, other.data(),
                                                    s.freeFormat, s.skip, s.lineLimit, &share, s.drop, s.convert,
                                                    s.encoding, &outcome);
        DisposeComRecordContents(&record);
        if (why) *why = outcome;
        if (fetched) *fetched = share;
        if (!read) return nullptr;
        return sheet;
    }
};

// Every cell of the sheet as text: numbers printed with %g, undefined as "~", texts in quotes.
std::string Cells(BXDataSheet& sheet)
{
    std::string out;
    for (long r = 0; r < sheet.GetNumObjects(); ++r) {
        if (r) out += " | ";
        for (long v = 0; v < sheet.GetNumVariables(); ++v) {
            if (v) out += ",";
            BXSheetVariableObject* column = sheet.GetVariableObject(v);
            if (column->GetVariableSubType() == kBXSubText) {
                const char* t = column->GetPointerToTextValue(static_cast<int32_t>(r));
                out += "'" + std::string(t ? t : "") + "'";
            } else {
                const double x = column->GetDFPValue(static_cast<int32_t>(r));
                char buffer[64];
                std::snprintf(buffer, sizeof buffer, "%g", x);
                out += x == UNDEFINED_VALUE ? std::string("~") : std::string(buffer);
            }
        }
    }
    return out;
}

std::string Names(BXDataSheet& sheet)
{
    std::string out;
    // Appended piece by piece: the large sheets' names would otherwise cost a string each.
    for (long v = 0; v < sheet.GetNumVariables(); ++v) {
        if (v) out += ',';
        out += sheet.GetPointerToVariableName(static_cast<int>(v));
    }
    out += " /";
    for (long r = 0; r < sheet.GetNumObjects(); ++r) {
        out += ' ';
        out += sheet.GetPointerToObjectName(static_cast<int>(r));
    }
    return out;
}

Settings Comma()
{
    Settings s;
    s.tab = 0;
    s.comma = 1;
    return s;
}

Settings SpaceConsecutive(int freeFormat)
{
    Settings s;
    s.tab = 0;
    s.space = 1;
    s.consecutive = 1;
    s.freeFormat = freeFormat;
    return s;
}

Settings Named(Settings s, int row, int column)
{
    s.namesRow = row;
    s.namesColumn = column;
    return s;
}

// Text converted from the encoding.
Settings From(unsigned long encoding, Settings s = Settings())
{
    s.convert = 1;
    s.encoding = encoding;
    return s;
}

Settings NoQuote(Settings s)
{
    s.quote = 0;
    return s;
}

struct TextCase {
    const char* label;
    std::string text;
    Settings settings;
    const char* cells;
    const char* names;   // null: not checked
};

TEST_F(DelimitedTextReaderTest, SmallTextsToColumnsTypesNamesAndValues)
{
    const TextCase cases[] = {
        {"a trailing comma gives a third, empty field", "a,b,\n1,2,3\n", Comma(), "'a','b',~ | '1','2',3", nullptr},
        {"free format drops leading blanks", "  1  2\n3 4\n", SpaceConsecutive(1), "1,2 | 3,4", nullptr},
        {"without free format a leading blank is an empty field", "  1  2\n3 4\n", SpaceConsecutive(0),
         "~,1,2 | 3,4,~", nullptr},
        {"a quoted comma stays in the field", "\"x, y\",2\nz,3\n", Comma(), "'x, y',2 | 'z',3", nullptr},
        {"inner quotes stay", "ab\"cd,ef\"\n", Comma(), "'ab\"cd,ef\"'", nullptr},
        {"no quote character keeps the quotes", "\"a\"\r\"b\"\r", NoQuote(Comma()), "'\"a\"' | '\"b\"'", nullptr},
        {"one text cell makes a text column", "1\n2\nx\n", Comma(), "'1' | '2' | 'x'", nullptr},
        // No double holds it: a text, never infinity.
        {"a number too large for a double is a text", "1\n1e400\n", Comma(), "'1' | '1e400'", nullptr},
        {"empty cells and short rows are undefined", "1,2,3\n4,,6\n7\n", Comma(), "1,2,3 | 4,~,6 | 7,~,~", nullptr},
        {"a wider names row adds empty variables", "a,b,c\n1,2\n", Named(Comma(), 1, 0), "1,2,~", "a,b,c / Ob1"},
        {"names differing in case are made unique", "x,X\n1,2\n", Named(Comma(), 1, 0), "1,2", "x,X_1 / Ob1"},
        {"an empty object name is Ob", "n,v\n,1\nb,2\n", Named(Comma(), 1, 1), "1 | 2", "v / Ob b"},
        {"names are trimmed, object names kept", " a ,b\n r ,2\n", Named(Comma(), 1, 1), "2", "b /  r "},
        {"an empty quoted field keeps its place", "1,\"\",3\n", Comma(), "1,~,3", nullptr},
        {"an empty line is a row", "1\n\n2\n", Comma(), "1 | ~ | 2", "Var1 / Ob1 Ob2 Ob3"},
        {"a last line without its end counts", "1,2\n3,4", Comma(), "1,2 | 3,4", nullptr},
        {"CR, LF and CR LF each end a line; LF CR two", "1\r2\n3\r\n4\n\r5\n", Comma(), "1 | 2 | 3 | 4 | ~ | 5",
         nullptr},
        {"numbers keep surrounding spaces out", " 1 ,2\n", Comma(), "1,2", nullptr},
        // The byte order mark some programs write before UTF-8 text: it hid in the first
        // variable's name and made a first column of numbers a text column.
        {"a byte order mark is no part of the first name", "\xEF\xBB\xBF" "x,y\r\n1,2\r\n", Named(Comma(), 1, 0), "1,2",
         "x,y / Ob1"},
        {"a byte order mark is no part of the first number", "\xEF\xBB\xBF" "1,2\n3,4\n", Comma(), "1,2 | 3,4", nullptr},
        {"a byte order mark is no part of the first object name", "\xEF\xBB\xBF" "r,5\n", Named(Comma(), 0, 1), "5",
         "Var1 / r"},
    };
    for (const TextCase& c : cases) {
        int why = -1;
        auto sheet = ReadText(c.text, c.settings, &why);
        ASSERT_TRUE(sheet) << c.label << " failed with " << why;
        EXPECT_EQ(Cells(*sheet), c.cells) << c.label;
        if (c.names) EXPECT_EQ(Names(*sheet), c.names) << c.label;
    }
}

TEST_F(DelimitedTextReaderTest, SkipDropAndThePreviewsLineLimit)
{
    std::string ten;
    for (int i = 1; i <= 10; ++i) ten += std::to_string(i) + "\t" + std::to_string(i * 10) + "\n";
    Settings s;
    s.skip = 2;
    s.drop = 1;
    auto sheet = ReadText(ten, s);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->GetNumObjects(), 7);
    EXPECT_EQ(sheet->GetValue(0, 0L), 3);
    EXPECT_EQ(sheet->GetValue(6, 0L), 9);

    // Dropped lines count for neither the kinds of the columns nor their number.
    Settings comma = Comma();
    comma.drop = 1;
    sheet = ReadText("1,2\n3,4\nx,y,z\n", comma);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(Cells(*sheet), "1,2 | 3,4");

    // The skipped lines are read without quoting: an open quote there swallows nothing.
    s = Settings();
    s.skip = 1;
    sheet = ReadText("\"open\n1\t2\n", s);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(Cells(*sheet), "1,2");

    std::string many;
    for (int i = 0; i < 500; ++i) many += std::to_string(i) + "\t1\n";
    s = Settings();
    s.lineLimit = 100;
    double fetched = 0;
    sheet = ReadText(many, s, nullptr, &fetched);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->GetNumObjects(), 101);
    EXPECT_EQ(sheet->GetValue(0, 0L), 0);
    EXPECT_EQ(sheet->GetValue(100, 0L), 100);
    EXPECT_DOUBLE_EQ(fetched, 100) << "a file below one block is fetched whole";
    // With a line dropped the rows are stored by a second walk, which starts again at the
    // file's first line, not where the first one stopped.
    s.drop = 1;
    sheet = ReadText(many, s);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->GetNumObjects(), 100);
    EXPECT_EQ(sheet->GetValue(0, 0L), 0);
    EXPECT_EQ(sheet->GetValue(99, 0L), 99);
}

TEST_F(DelimitedTextReaderTest, LongFieldsAreKeptWhole)
{
    // A quoted field of 3,000 bytes with commas in it, and a text cell of 300 bytes.
    std::string quoted;
    while (quoted.size() < 3000) quoted += "word, ";
    quoted.resize(3000);
    const std::string text300(300, 't');
    auto sheet = ReadText("\"" + quoted + "\"," + text300 + "\n1,2\n", Comma());
    ASSERT_TRUE(sheet);
    EXPECT_EQ(std::string(sheet->GetPointerToTextValue(0, 0L)), quoted.substr(0, quoted.find_last_not_of(' ') + 1));
    EXPECT_EQ(std::string(sheet->GetPointerToTextValue(0, 1L)), text300);
}

TEST_F(DelimitedTextReaderTest, FailuresLeaveNoSheetAndSayWhy)
{
    int why = -1;
    EXPECT_FALSE(ReadPath(PathOf("missing.txt"), Settings(), &why));
    EXPECT_EQ(why, kDelimitedReadCannotOpen);
    EXPECT_FALSE(ReadText(std::string(2000, 'x') + "\n1\t2\n", Settings(), &why)) << "a run over 1,023 bytes";
    EXPECT_EQ(why, kDelimitedReadNotDelimited);
    EXPECT_FALSE(ReadText("ab", Settings(), &why)) << "too few delimiters";
    EXPECT_EQ(why, kDelimitedReadNotDelimited);
    Settings s;
    s.skip = 5;
    EXPECT_FALSE(ReadText("1\t2\n3\t4\n", s, &why)) << "the file ends within the skip";
    EXPECT_EQ(why, kDelimitedReadNoRows);
    // Binary bytes: a PNG's signature and a long run between line ends.
    std::string png = "\x89PNG\r\n\x1a\n";
    png += std::string(1500, '\x01') + "\n";
    EXPECT_FALSE(ReadText(png, Settings(), &why));
    EXPECT_EQ(why, kDelimitedReadNotDelimited);
    // A run over the limit only past the reader's first blocks fails the import as the
    // scan of the whole file would (the walk checks the blocks as it reads them), and a
    // preview of the first lines too; without the run the same lines read. The lines reach
    // past eight of the walk's blocks and two of the preview scan's megabyte pieces.
    std::string lines;
    const size_t linesSize = std::max<size_t>(8 * DelimitedFieldReader::kBlock, 2u << 20);
    lines.reserve(linesSize + 4);
    while (lines.size() < linesSize) lines += "1\t2\n";
    EXPECT_TRUE(ReadText(lines, Settings(), &why)) << why;
    const std::string tail = std::string(1100, 'y') + "\t3\n";
    EXPECT_FALSE(ReadText(lines + tail, Settings(), &why));
    EXPECT_EQ(why, kDelimitedReadNotDelimited);
    Settings preview;
    preview.lineLimit = 5;
    EXPECT_FALSE(ReadText(lines + tail, preview, &why));
    EXPECT_EQ(why, kDelimitedReadNotDelimited);
}

TEST_F(DelimitedTextReaderTest, NamesAndTextsAreConvertedNumbersUntouched)
{
    // "café" in Mac Roman (0x8E) and Windows Latin 1 (0xE9); the number uses the user's comma.
    struct Case {
        unsigned long encoding;
        std::string text;
    } cases[] = {{0, "caf\x8E\tn\nx\x8E\t1\n"}, {0x0500, "caf\xE9\tn\nx\xE9\t1\n"}};
    for (const Case& c : cases) {
        Settings s = From(c.encoding, Named(Settings(), 1, 0));
        auto sheet = ReadText(c.text, s);
        ASSERT_TRUE(sheet) << c.encoding;
        EXPECT_STREQ(sheet->GetPointerToVariableName(0), "caf\xC3\xA9") << c.encoding;
        EXPECT_STREQ(sheet->GetPointerToTextValue(0, 0L), "x\xC3\xA9") << c.encoding;
        EXPECT_EQ(sheet->GetValue(0, 1L), 1) << c.encoding;
    }
    // Without conversion the bytes stay as read.
    auto sheet = ReadText("x\x8E\t1\n", Settings());
    ASSERT_TRUE(sheet);
    EXPECT_STREQ(sheet->GetPointerToTextValue(0, 0L), "x\x8E");
}

// The UTF-16 bytes of a UTF-8 text in either order, after the given byte-order mark bytes.
std::string UTF16Bytes(const std::string& utf8, bool big, const std::string& mark = "")
{
    std::u16string units;
    UTF8ToUTF16(utf8, &units);
    std::string out = mark;
    for (const char16_t u : units) {
        const char high = static_cast<char>(u >> 8), low = static_cast<char>(u & 0xFF);
        out += big ? std::string{high, low} : std::string{low, high};
    }
    return out;
}

TEST_F(DelimitedTextReaderTest, UTF16TextIsDecodedBeforeItIsSplit)
{
    // What spreadsheet programs write as Unicode text: UTF-16LE with a mark, tabs, CR LF. A
    // mark decides the order whichever UTF-16 was chosen; without one the choice does.
    const std::string text = "caf\xC3\xA9\tn\r\nx\xC3\xA9\t1\r\ny\xF0\x9F\x98\x80\t2\r\n";
    struct Case {
        unsigned long encoding;
        std::string bytes;
    } cases[] = {{0x14000100, UTF16Bytes(text, false, "\xFF\xFE")},
                 {0x10000100, UTF16Bytes(text, true)},
                 {0x14000100, UTF16Bytes(text, true, "\xFE\xFF")},
                 {0x10000100, UTF16Bytes(text, false, "\xFF\xFE")}};
    for (const Case& c : cases) {
        Settings s = From(c.encoding, Named(Settings(), 1, 0));
        auto sheet = ReadText(c.bytes, s);
        ASSERT_TRUE(sheet) << c.encoding;
        EXPECT_EQ(Names(*sheet), "caf\xC3\xA9,n / Ob1 Ob2") << c.encoding;
        EXPECT_EQ(Cells(*sheet), "'x\xC3\xA9',1 | 'y\xF0\x9F\x98\x80',2") << c.encoding;
        // The preview's line limit counts the decoded lines.
        s.lineLimit = 1;
        sheet = ReadText(c.bytes, s);
        ASSERT_TRUE(sheet) << c.encoding;
        EXPECT_EQ(Cells(*sheet), "'x\xC3\xA9',1") << c.encoding;
    }
    // An unpaired surrogate and an odd last byte become the replacement character.
    const Settings s = From(0x14000100);
    const std::string bytes = UTF16Bytes("x\t1\r\n", false) + std::string("\x00\xD8", 2) +
                              UTF16Bytes("y\t2\r\n", false) + "z";
    auto sheet = ReadText(bytes, s);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(Cells(*sheet), "'x',1 | '\xEF\xBF\xBDy',2 | '\xEF\xBF\xBD',~");
    // An empty file, and one of a single byte (half a unit), read as their UTF-8 forms do:
    // too little to be delimited.
    for (const auto& [utf16, utf8] : {std::pair<std::string, std::string>{"", ""}, {"\xFF", "\xEF\xBF\xBD"}}) {
        int why = -1, utf8Why = -2;
        EXPECT_FALSE(ReadText(utf16, s, &why));
        EXPECT_FALSE(ReadText(utf8, Settings(), &utf8Why));
        EXPECT_EQ(why, utf8Why) << utf16.size();
    }
}

TEST_F(DelimitedTextReaderTest, NumbersFollowTheSeparatorsInForce)
{
    const char saved = TheGlobalApplicationFlags->decimalSeparator;
    const char grouping = TheGlobalApplicationFlags->groupingCharacter;
    TheGlobalApplicationFlags->decimalSeparator = ',';
    TheGlobalApplicationFlags->groupingCharacter = 0;
    Settings s;
    s.tab = 0;
    s.semicolon = 1;
    auto sheet = ReadText("1,5;2\n3;4,25\n", s);
    TheGlobalApplicationFlags->decimalSeparator = saved;
    TheGlobalApplicationFlags->groupingCharacter = grouping;
    ASSERT_TRUE(sheet);
    EXPECT_EQ(Cells(*sheet), "1.5,2 | 3,4.25");
}

} // namespace

// A wide names row with names repeated in any case, empty names (which take "VarN" and may
// meet a given "VarN") and names that look like the unique forms made for repeats: every
// variable keeps the name it is given today, and names are still found after the import.
TEST_F(DelimitedTextReaderTest, AWideLineUpdatesTheProgressByThePercentNotByTheColumn)
{
    // The headless application keeps the record of what the progress dialog was told.
    const bool made = TheApplicationProgress() == nullptr;
    if (made) ASSERT_TRUE(CreateTheHeadlessApplicationObject());
    std::string line;
    for (int f = 0; f < 20000; ++f) line += f ? ",7" : "7";
    auto sheet = ReadText(line + "\n1,2\n", Comma());
    const long updates = TheApplicationProgress()->GetProgressRecord().updates;
    if (made) DisposeTheHeadlessApplicationObject();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->GetNumVariables(), 20000);
    EXPECT_GT(updates, 0);
    EXPECT_LT(updates, 400);
}

// The columns of a line join the variable list a run at a time: over more columns than a
// run holds, each keeps its name (given, made for an empty one, or made for every column
// without a names row), its kind and its value, at the seams between runs too, and a name
// is found where its column is.
TEST_F(DelimitedTextReaderTest, ColumnsWiderThanARunKeepTheirNamesKindsAndValues)
{
    constexpr int kRun = static_cast<int>(kDelimitedRowObjectRun / 8);
    struct LoweredRun {
        LoweredRun() { delimitedRowObjectRunInForce = kRun; }
        ~LoweredRun() { delimitedRowObjectRunInForce = kDelimitedRowObjectRun; }
    } lowered;
    constexpr int kColumns = 2 * kRun + 5;
    for (const int way : {0, 1, 2}) {
        const int named = way != 0;
        SCOPED_TRACE(way == 0 ? "no names row" : way == 1 ? "a names row" : "a names row, two walks");
        std::string header, row;
        std::vector<std::string> expected;
        for (int k = 0; k < kColumns; ++k) {
            const std::string given = k % 1000 == 17 || k == kRun ? "" : "c" + std::to_string(k);
            header += (k ? "," : "") + given;
            row += (k ? "," : "") + (k % 5 == 3 ? "t" + std::to_string(k) : std::to_string(k));
            expected.push_back(named && !given.empty() ? given : "Var" + std::to_string(k + 1));
        }
        BXDataSheet::delimitedImportInTwoWalksForTests = way == 2;
        auto sheet = ReadText(named ? header + "\n" + row + "\n" : row + "\n", Named(Comma(), named, 0));
        BXDataSheet::delimitedImportInTwoWalksForTests = false;
        ASSERT_TRUE(sheet);
        ASSERT_EQ(sheet->GetNumVariables(), kColumns);
        for (int k = 0; k < kColumns; ++k) {
            ASSERT_STREQ(sheet->GetPointerToVariableName(k), expected[static_cast<size_t>(k)].c_str()) << k;
            BXSheetVariableObject* column = sheet->GetVariableObject(static_cast<long>(k));
            ASSERT_NE(column, nullptr) << k;
            if (k % 5 == 3) {
                ASSERT_EQ(column->GetVariableSubType(), kBXSubText) << k;
                ASSERT_STREQ(column->GetPointerToTextValue(0), ("t" + std::to_string(k)).c_str()) << k;
            } else {
                ASSERT_EQ(column->GetVariableSubType(), kBXSubNumbers) << k;
                ASSERT_EQ(column->GetDFPValue(0), k) << k;
            }
        }
        for (int k : {0, kRun - 1, kRun, kRun + 1, 2 * kRun - 1, 2 * kRun, kColumns - 1})
            EXPECT_EQ(sheet->GetPointerToSheetsVariableList()->DoesItExistReturnAbsolutePos(
                          expected[static_cast<size_t>(k)].c_str()),
                      k);
    }
}

TEST_F(DelimitedTextReaderTest, AWideLineKeepsItsNamesAndRepeatsAreMadeUnique)
{
    const std::vector<std::string> pattern = {"a", "", "A", "b", "Var2", "a_1", "", "a", "B_1", "b", " c ", "C"};
    std::string header, row;
    for (int round = 0; round < 3; ++round)
        for (const std::string& name : pattern) {
            header += (header.empty() ? "" : ",") + name;
            row += row.empty() ? "1" : ",1";
        }
    auto sheet = ReadText(header + "\n" + row + "\n", Named(Comma(), 1, 0));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(Names(*sheet), "a,Var2_24,A_2,b,Var2_25,a_1_9,Var7,a_7,B_1,b_11,c_18,C_21,a_3,Var14,A_5,b_13,Var2,a_1_26,"
                             "Var19,a_1,B_1_17,b_15,c,C_22,a_6,Var26,A_8,b_12,Var2_23,a_1_10,Var31,a_4,B_1_16,b_14,"
                             "c_20,C_19 / Ob1");
    SearchableBxNamedObjectList* list = sheet->GetPointerToSheetsVariableList();
    for (long v = 0; v < sheet->GetNumVariables(); ++v)
        EXPECT_EQ(list->DoesItExistReturnAbsolutePos(sheet->GetPointerToVariableName(static_cast<int>(v))), v);

    // Distinct names, generated or given, stay exactly as they are.
    sheet = ReadText("p,,q\n1,2,3\n", Named(Comma(), 1, 0));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(Names(*sheet), "p,Var2,q / Ob1");
    EXPECT_EQ(sheet->GetPointerToSheetsVariableList()->DoesItExistReturnAbsolutePos("VAR2"), 1);

    // Names that differ only in style markup or a pilcrow for a blank are repeats too.
    sheet = ReadText("!Iab;cd,ABCD,x\xC2\xB6y,X Y\n1,2,3,4\n", Named(Comma(), 1, 0));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(Names(*sheet), "!Iab;cd,ABCD_1,x\xC2\xB6y,X Y_2 / Ob1");
}

namespace {
// Everything of the sheet a save writes: names, each column's kind, extent and cells, its
// numbers to the bit (hexadecimal, so that -0 and 0 differ).
std::string Exactly(BXDataSheet& sheet)
{
    std::string out = Names(sheet);
    for (long v = 0; v < sheet.GetNumVariables(); ++v) {
        BXSheetVariableObject* column = sheet.GetVariableObject(v);
        out += "\n" + std::to_string(column->GetVariableSubType()) + " " +
               std::to_string(column->GetLargestNumberOfObjectIndexSetInVariable()) + ":";
        for (long r = 0; r < sheet.GetNumObjects(); ++r) {
            char cell[64];
            if (column->GetVariableSubType() == kBXSubText) {
                const char* t = column->GetPointerToTextValue(static_cast<int32_t>(r));
                out += " '";
                out += t ? t : "";
                out += '\'';
                continue;
            }
            std::snprintf(cell, sizeof cell, " %a", column->GetDFPValue(static_cast<int32_t>(r)));
            out += cell;
        }
    }
    return out;
}
} // namespace

// The one walk that keeps the values as it reads them makes the sheet the two walks make,
// to the bit, over texts of numbers in every form, texts, empty and blank
// fields, quoted delimiters, short and long rows and columns that turn text late, under
// the delimiters, names, quoting, skips and line limits a user sets.
TEST_F(DelimitedTextReaderTest, OneWalkMakesTheSheetTwoWalksMake)
{
    const std::string tokens[] = {"1", "-2.5", "1e3", " 7 ", "0.125", "1,5", "a", "b c", "\"q,x\"", "", " ", "-0", "3.",
                                  "x1", "12345678901234567890", "\"7\"", "Z", " t u ", std::string("n\0x", 3)};
    uint64_t state = 11;
    const auto next = [&state](uint64_t n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return (state >> 33) % n;
    };
    for (int trial = 0; trial < 150; ++trial) {
        Settings s;
        const int kind = static_cast<int>(next(4));
        s.tab = kind == 0;
        s.comma = kind == 1;
        s.semicolon = kind == 3;
        s.space = kind == 2;
        s.consecutive = kind == 2 ? 1 : static_cast<int>(next(2));
        s.freeFormat = static_cast<int>(next(3) == 0);
        s.namesRow = static_cast<int>(next(2));
        s.namesColumn = static_cast<int>(next(2));
        s.quote = static_cast<int>(next(3) != 0);
        s.skip = static_cast<int>(next(4) == 0);
        s.lineLimit = next(4) == 0 ? static_cast<long>(next(6)) : -1;
        const char delimiter = kind == 0 ? '\t' : kind == 1 ? ',' : kind == 2 ? ' ' : ';';
        std::string text;
        const int rows = 1 + static_cast<int>(next(12)), width = 1 + static_cast<int>(next(5));
        // Some columns hold numbers only, to keep the one walk's values.
        const uint64_t numeric = next(32);
        for (int r = 0; r < rows; ++r) {
            const int fields = width - static_cast<int>(next(3) == 0) + static_cast<int>(next(4) == 0);
            for (int f = 0; f < fields; ++f) {
                if (f) text += delimiter;
                const bool numbersOnly = (numeric >> (f % 5)) & 1 && r > 0;
                text += tokens[numbersOnly ? next(6) : next(sizeof tokens / sizeof tokens[0])];
            }
            text += next(5) == 0 ? "\r\n" : "\n";
        }
        SCOPED_TRACE("trial " + std::to_string(trial) + " (consecutive " + std::to_string(s.consecutive) + ", free " +
                     std::to_string(s.freeFormat) + ", names " + std::to_string(s.namesRow) + std::to_string(s.namesColumn) +
                     ", quote " + std::to_string(s.quote) + ", skip " + std::to_string(s.skip) + ", limit " +
                     std::to_string(s.lineLimit) + "): " + text);
        int oneWhy = -1, twoWhy = -1;
        auto one = ReadText(text, s, &oneWhy);
        BXDataSheet::delimitedImportInTwoWalksForTests = true;
        auto two = ReadText(text, s, &twoWhy);
        BXDataSheet::delimitedImportInTwoWalksForTests = false;
        ASSERT_EQ(oneWhy, twoWhy);
        ASSERT_EQ(one == nullptr, two == nullptr);
        if (!one) continue;
        EXPECT_EQ(Exactly(*one), Exactly(*two));
    }
}

// The one walk's numbers of a large file are the two walks' to the bit when the first line
// overstates the rows (a short first line), understates them (a long one: the room doubles),
// and when numbers are sparse, with gaps longer than the pages had ahead and an empty tail.
TEST_F(DelimitedTextReaderTest, LargeColumnsOfTheOneWalkHoldEveryRowWhateverTheFirstLineSays)
{
    // Large is past the boundary from which a column's room lies in pages of its own: the
    // boundary is lowered to a quarter, and so are the rows and the places of the sparse
    // numbers, so that the file crosses it as the import's own boundary would be crossed by
    // a file four times as long. The gaps stay longer than the pages had ahead.
    struct LoweredBoundary {
        LoweredBoundary() { delimitedUntouchedRoomRowsInForce = kDelimitedUntouchedRoomRows / 4; }
        ~LoweredBoundary() { delimitedUntouchedRoomRowsInForce = kDelimitedUntouchedRoomRows; }
    } lowered;
    constexpr int kRows = 200000 / 4;
    for (int layout = 0; layout < 3; ++layout) {
        SCOPED_TRACE(layout == 0 ? "short first line" : layout == 1 ? "long first line" : "sparse numbers");
        std::string text;
        for (int r = 0; r < kRows; ++r) {
            if (layout == 0) text += r ? std::to_string(r * 1.25 - 7e4) + "," + std::to_string(r % 97) + ",t\n" : "1,2,t\n";
            if (layout == 1) text += std::to_string(r) + ",-" + std::to_string(r) + "," + (r ? "t" : std::string(300, 'w')) + "\n";
            if (layout == 2) {
                const bool number = r == 0 || r == 5 || r == 37500 || r == 37501 || (r > 45000 && r < 45010);
                text += (number ? std::to_string(r) : std::string()) + "," + (r % 3 ? "" : "1") + ",t\n";
            }
        }
        int oneWhy = -1, twoWhy = -1;
        auto one = ReadText(text, Comma(), &oneWhy);
        BXDataSheet::delimitedImportInTwoWalksForTests = true;
        auto two = ReadText(text, Comma(), &twoWhy);
        BXDataSheet::delimitedImportInTwoWalksForTests = false;
        ASSERT_TRUE(one) << oneWhy;
        ASSERT_TRUE(two) << twoWhy;
        ASSERT_EQ(one->GetNumObjects(), kRows);
        EXPECT_EQ(one->GetVariableObject(0L)->GetVariableSubType(), kBXSubNumbers);
        EXPECT_TRUE(Exactly(*one) == Exactly(*two));
        EXPECT_GE(one->GetVariableObject(0L)->GetCapacity(), kRows);
    }
}

// Rows named by the first column are made a run of rows at a time, by the one walk as it
// reads or by the second walk: over more rows than a run holds, every row keeps its own name
// (an empty one as in a short file), its record and its values, at the seams between runs
// too, and a name is found where its row is. The third case turns to two walks after the
// one walk has made two runs' rows (a column of numbers meets a text), which it gives up.
TEST_F(DelimitedTextReaderTest, RowsNamedByTheFirstColumnKeepTheirNamesAcrossRuns)
{
    auto small = ReadText("n,v\n,1\n", Named(Comma(), 1, 1));
    ASSERT_TRUE(small);
    const std::string emptyName = small->GetPointerToObjectName(0);
    // The runs are lowered to an eighth, and so are the rows, so that the same seams are
    // crossed with an eighth of the file; a run of 2,048 is still made in the list's blocks
    // of entries, as the import's own runs are.
    constexpr int kRun = static_cast<int>(kDelimitedRowObjectRun / 8);
    struct LoweredRun {
        LoweredRun() { delimitedRowObjectRunInForce = kRun; }
        ~LoweredRun() { delimitedRowObjectRunInForce = kDelimitedRowObjectRun; }
    } lowered;
    constexpr int kRows = 2 * kRun + 3;
    constexpr int kTurnsText = 2 * kRun + 1;
    for (int way = 0; way < 3; ++way) {
        SCOPED_TRACE(way == 0 ? "one walk" : way == 1 ? "two walks" : "turned to two walks");
        std::string text = "n,v,t,u\n";
        std::vector<std::string> expected;
        for (int r = 0; r < kRows; ++r) {
            const bool empty = r % 625 == 7 || r == kRun;
            const std::string name = empty ? "" : (r % 3 ? "r" : "a longer row name ") + std::to_string(r);
            const std::string u = way == 2 && r == kTurnsText ? "x" : std::to_string(r % 11);
            text += name + "," + std::to_string(r) + ",t" + std::to_string(r % 7) + "," + u + "\n";
            expected.push_back(empty ? emptyName : name);
        }
        BXDataSheet::delimitedImportInTwoWalksForTests = way == 1;
        auto sheet = ReadText(text, Named(Comma(), 1, 1));
        BXDataSheet::delimitedImportInTwoWalksForTests = false;
        ASSERT_TRUE(sheet);
        ASSERT_EQ(sheet->GetNumObjects(), kRows);
        std::set<ObjectParameters*> records;
        for (int r = 0; r < kRows; ++r) {
            ASSERT_EQ(sheet->GetPointerToObjectName(r), expected[static_cast<size_t>(r)]) << r;
            ObjectParameters* record = sheet->GetObject(r);
            ASSERT_NE(record, nullptr) << r;
            records.insert(record);
            ASSERT_EQ(sheet->GetVariableObject(0L)->GetDFPValue(r), r);
            ASSERT_STREQ(sheet->GetVariableObject(1L)->GetPointerToTextValue(r), ("t" + std::to_string(r % 7)).c_str());
        }
        EXPECT_EQ(records.size(), static_cast<size_t>(kRows));
        EXPECT_EQ(sheet->GetVariableObject(2L)->GetVariableSubType(), way == 2 ? kBXSubText : kBXSubNumbers);
        for (int r : {0, kRun - 1, kRun + 1, 2 * kRun - 1, 2 * kRun, kRows - 1})
            EXPECT_EQ(sheet->GetPointerToSheetsObjectList()->DoesItExistReturnAbsolutePos(expected[static_cast<size_t>(r)].c_str()),
                      r);
    }
}
