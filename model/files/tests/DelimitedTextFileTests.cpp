#include "foundation/collections/NamedObjectList.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"
#include "foundation/text/NumberText.h"
#include "model/files/DelimitedFieldReader.h"
#include "model/worksheet/DataSheet.h"
#include "model/worksheet/SheetVariableObject.h"
#include "platform/testing/ScriptedAnswers.h"
#include "tests/support/ProgramScratchFolder.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

namespace {
std::string DelimitedFolder()
{
    return ProgramScratchFolder("delim");
}

// How the test answers the question dialog: not asked at all, or the boxes ticked and OK or
// Cancel clicked.
enum Answer { kNotAsked, kPlain, kRowNames, kColumnNames, kBothNames, kCancel };

void ScriptTheQuestion(Answer answer)
{
    using Step = ModalDialogStep;
    switch (answer) {
    case kNotAsked: return;
    case kPlain: ScriptModalDialog({{Step::kClick, 1, ""}}); return;
    case kRowNames: ScriptModalDialog({{Step::kClick, 3, ""}, {Step::kClick, 1, ""}}); return;
    case kColumnNames: ScriptModalDialog({{Step::kClick, 4, ""}, {Step::kClick, 1, ""}}); return;
    // Ticking a box twice leaves it as it was.
    case kBothNames: ScriptModalDialog({{Step::kClick, 3, ""}, {Step::kClick, 4, ""}, {Step::kClick, 4, ""},
                                        {Step::kClick, 4, ""}, {Step::kClick, 1, ""}}); return;
    case kCancel: ScriptModalDialog({{Step::kClick, 3, ""}, {Step::kClick, 2, ""}}); return;
    }
}

std::unique_ptr<BXDataSheet> ReadText(const std::string& text, int* result, Answer answer = kPlain)
{
    ClearModalScripts();
    ScriptTheQuestion(answer);
    std::string path = DelimitedFolder() + "/data.txt";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    int ok = 0;
    auto sheet = std::make_unique<BXDataSheet>("t", &ok);
    FSSpec spec;
    FSPathMakeFSSpec(path.c_str(), &spec);
    char leaf[] = "data.txt";
    sheet->BuildFileObject(leaf, &spec);
    ComRecordBetweenWindowAndData state;
    *result = sheet->Read(&state);
    EXPECT_EQ(PendingScriptedAnswers(), 0u) << "the question was not asked";
    return sheet;
}

std::string Cell(BXDataSheet& s, long row, long column)
{
    const char* t = s.GetPointerToTextValue(row, column);
    return t ? t : "<null>";
}
} // namespace

// Rows without a name column are named in order across the runs they are made in, each
// with a record of its own holding the defaults.
TEST(DelimitedTextFile, GeneratedRowNamesRunOnAcrossManyRows)
{
    std::string text;
    constexpr long kRows = 40000;
    for (long r = 0; r < kRows; ++r) text += std::to_string(r) + "\n";
    int result = 0;
    auto s = ReadText(text, &result);
    ASSERT_EQ(result, 1);
    ASSERT_EQ(s->GetNumObjects(), kRows);
    for (long row : {0L, 16383L, 16384L, 32767L, 32768L, kRows - 1}) {
        EXPECT_EQ(s->GetPointerToObjectName(static_cast<int>(row)), "Ob" + std::to_string(row + 1)) << row;
        EXPECT_EQ(s->GetValue(row, 0L), static_cast<double>(row)) << row;
        ASSERT_NE(s->GetObject(row), nullptr) << row;
        EXPECT_EQ(GetObjectFlags(s->GetObject(row)), GetObjectFlags(s->GetObject(0))) << row;
        EXPECT_NE(s->GetObject(row), s->GetObject(row == 0 ? 1 : row - 1)) << row;
    }
    EXPECT_EQ(s->GetPointerToSheetsObjectList()->DoesItExistReturnAbsolutePos("ob16385"), 16384);
}

// Rows named by the first column are appended a run at a time too: each keeps its own name
// (an empty one "O"), record and values at the seams of the runs, and is found by its name.
TEST(DelimitedTextFile, RowNamesFromTheFirstColumnRunOnAcrossManyRows)
{
    constexpr long kRows = 2 * 16384 + 3;
    std::string text;
    std::vector<std::string> names;
    for (long r = 0; r < kRows; ++r) {
        const bool empty = r % 5000 == 7 || r == 16384;
        names.push_back(empty ? "O" : (r % 3 ? "r" : "a longer row name ") + std::to_string(r));
        text += (empty ? std::string() : names.back()) + "\t" + std::to_string(r) + "\n";
    }
    int result = 0;
    auto s = ReadText(text, &result, kColumnNames);
    ASSERT_EQ(result, 1);
    ASSERT_EQ(s->GetNumObjects(), kRows);
    for (long row = 0; row < kRows; ++row) {
        ASSERT_EQ(s->GetPointerToObjectName(static_cast<int>(row)), names[static_cast<size_t>(row)]) << row;
        ASSERT_EQ(s->GetValue(row, 0L), static_cast<double>(row)) << row;
        ASSERT_NE(s->GetObject(row), nullptr) << row;
    }
    for (long row : {1L, 16383L, 16385L, 32767L, 32768L, kRows - 1}) {
        EXPECT_NE(s->GetObject(row), s->GetObject(row - 1)) << row;
        EXPECT_EQ(GetObjectFlags(s->GetObject(row)), GetObjectFlags(s->GetObject(0))) << row;
        EXPECT_EQ(s->GetPointerToSheetsObjectList()->DoesItExistReturnAbsolutePos(names[static_cast<size_t>(row)].c_str()),
                  row);
    }
    ClearModalScripts();
}

TEST(DelimitedTextFile, FieldsAndColumns)
{
    int r = 0;
    // An empty middle field makes its column text; the generated names are Var, Var_1 ...
    auto s = ReadText("a\t\tb\n1\t2\t3\n", &r);
    ASSERT_EQ(r, 1);
    EXPECT_EQ(s->GetNumVariables(), 3);
    EXPECT_EQ(s->GetNumObjects(), 2);
    EXPECT_STREQ(s->GetPointerToVariableName(1), "Var_1");
    EXPECT_STREQ(s->GetPointerToObjectName(1), "Ob2");
    EXPECT_EQ(Cell(*s, 0, 1), "");
    EXPECT_EQ(Cell(*s, 1, 1), "2");
    EXPECT_EQ(Cell(*s, 0, 2), "b");

    // A field of spaces keeps its place; a trailing tab adds no field.
    s = ReadText("1\t  \t3\t\n4\t5\t6\n", &r);
    ASSERT_EQ(r, 1);
    EXPECT_EQ(s->GetNumVariables(), 3);
    EXPECT_EQ(s->GetValue(0, 2L), 3.0);
    EXPECT_EQ(s->GetValue(1, 0L), 4.0);

    // Quotes: a tab inside becomes '_', a doubled quote one; an empty line is an object.
    s = ReadText("\"x\ty\"\t\"say \"\"hi\"\"\"\r\n\r\n1\t2\r\n", &r);
    ASSERT_EQ(r, 1);
    EXPECT_EQ(s->GetNumObjects(), 3);
    EXPECT_EQ(Cell(*s, 0, 0), "x_y");
    EXPECT_EQ(Cell(*s, 0, 1), "say \"hi\"");
    EXPECT_EQ(Cell(*s, 1, 0), "");

    // A first row shorter than the longest is read without asking.
    s = ReadText("1\n2\t3\n", &r, kNotAsked);
    ASSERT_EQ(r, 1);
    EXPECT_EQ(s->GetNumVariables(), 2);
    EXPECT_EQ(s->GetValue(1, 1L), 3.0);

    // A field of 40 KB is cut at 32,767 bytes and loses nothing before.
    s = ReadText("v\t" + std::string(40000, 'z') + "\n", &r);
    ASSERT_EQ(r, 1);
    EXPECT_EQ(Cell(*s, 0, 1).size(), 32767u);

    s = ReadText("", &r, kNotAsked);
    EXPECT_EQ(r, 0);

    // One line of numbers; and a long first line before thousands of short ones, which
    // outgrow the room its length promised.
    s = ReadText("1.5\t2\n", &r);
    ASSERT_EQ(r, 1);
    EXPECT_EQ(s->GetNumObjects(), 1);
    EXPECT_EQ(s->GetValue(0, 1L), 2.0);
    std::string text = "123456789.125\t" + std::string(200, '1') + "\n";
    for (int k = 0; k < 5000; ++k) text += std::to_string(k) + "\t" + std::to_string(k % 7) + "\n";
    text += "7\n";
    s = ReadText(text, &r);
    ASSERT_EQ(r, 1);
    ASSERT_EQ(s->GetNumObjects(), 5002);
    EXPECT_EQ(s->GetValue(0, 0L), 123456789.125);
    EXPECT_EQ(s->GetValue(4000, 0L), 3999.0);
    EXPECT_EQ(s->GetValue(4999, 1L), 4998.0 - 7 * 714);
    EXPECT_EQ(s->GetValue(5001, 0L), 7.0);
    EXPECT_EQ(s->GetValue(5001, 1L), UNDEFINED_VALUE);
}

TEST(DelimitedTextFile, AnswersToTheQuestion)
{
    const std::string text = "Name\tDepth\tT\nA\t1\t2\nB\t3\t4\n";
    struct Case {
        Answer answer;
        int result;
        std::vector<std::string> variables, objects;
    };
    const Case cases[] = {
        {kPlain, 1, {"Var", "Var_1", "Var_2"}, {"Ob1", "Ob2", "Ob3"}},
        {kRowNames, 1, {"Name", "Depth", "T"}, {"Ob1", "Ob2"}},
        {kColumnNames, 1, {"Var", "Var_1"}, {"Name", "A", "B"}},
        // The corner field names neither a variable nor an object.
        {kBothNames, 1, {"Depth", "T"}, {"A", "B"}},
        {kCancel, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        int r = -1;
        auto s = ReadText(text, &r, c.answer);
        EXPECT_EQ(r, c.result);
        if (r != 1) continue;
        ASSERT_EQ(s->GetNumVariables(), static_cast<long>(c.variables.size()));
        for (size_t i = 0; i < c.variables.size(); ++i)
            EXPECT_STREQ(s->GetPointerToVariableName(static_cast<int>(i)), c.variables[i].c_str());
        ASSERT_EQ(s->GetNumObjects(), static_cast<long>(c.objects.size()));
        for (size_t i = 0; i < c.objects.size(); ++i)
            EXPECT_STREQ(s->GetPointerToObjectName(static_cast<int>(i)), c.objects[i].c_str());
    }
    // With the names taken out of the first row, the depths are numbers.
    int r = 0;
    auto s = ReadText(text, &r, kBothNames);
    ASSERT_EQ(r, 1);
    EXPECT_EQ(s->GetValue(1, 0L), 3.0);
    ClearModalScripts();
}

namespace {
// What the reading rules make of one cell: a number column when the text is a legal number,
// with the number of the text without its surrounding spaces; else a text column.
struct Expected {
    bool numeric;
    double value;
};

Expected ByTheRules(const std::string& text)
{
    double x = 0;
    if (!LegalFloatingPointValue(text.c_str(), &x)) return {false, 0};
    std::string trimmed = text.substr(text.find_first_not_of(' '));
    trimmed = trimmed.substr(0, trimmed.find_last_not_of(' ') + 1);
    double y = UNDEFINED_VALUE;
    if (!LegalFloatingPointValue(trimmed.c_str(), &y)) y = UNDEFINED_VALUE;
    return {true, y};
}
} // namespace

TEST(DelimitedTextFile, NumbersAreTheOnesTheNumberRulesAccept)
{
    const char* texts[] = {"1.5", "-0", "+3", "1e5", "1E+5", "2.5e-3", "1D3", "1,5", "1,000.25", "1.", ".5", "1e",
                           "1e+", "1E400", "1E-400", "0x10", " 7 ", "7 ", "1.2.3", "--1", "1-2", "inf", "nan",
                           "1'5", "00012", "4.9406564584124654e-324", "1.7976931348623158e307", "9007199254740993",
                           "0.1000000000000000055511151231257827", "123456789012345678901234567890123456789012345678901234567890123",
                           "1234567890123456789012345678901234567890123456789012345678901234567", "abc", "1 000",
                           "9007199254740992", "-0.0", "1e22", "1e23", "1.5e-22", "12345678901234567890",
                           "0.0000000000000000000001", "0.00000000000000000000001", "1234567.1234567", "0.3"};
    const char savedSeparator = TheGlobalApplicationFlags->decimalSeparator;
    const char savedGrouping = TheGlobalApplicationFlags->groupingCharacter;
    const struct {
        char separator, grouping;
    } settings[] = {{'.', ','}, {'.', 0}, {',', '.'}, {'\'', ' '}, {' ', 0}, {'.', '-'}};
    for (const auto& setting : settings) {
        TheGlobalApplicationFlags->decimalSeparator = setting.separator;
        TheGlobalApplicationFlags->groupingCharacter = setting.grouping;
        for (const char* text : texts) {
            SCOPED_TRACE(std::string(text) + " with separator '" + setting.separator + "'");
            Expected expected = ByTheRules(text);
            int r = 0;
            auto s = ReadText(std::string(text) + "\n2\n", &r);
            ASSERT_EQ(r, 1);
            BXSheetVariableObject* column = s->GetVariableObject(0L);
            ASSERT_NE(column, nullptr);
            ASSERT_EQ(column->GetVariableSubType(), expected.numeric ? kBXSubNumbers : kBXSubText);
            if (expected.numeric) {
                double got = s->GetValue(0, 0L);
                EXPECT_EQ(std::memcmp(&got, &expected.value, sizeof got), 0) << got << " instead of " << expected.value;
            }
        }
    }
    TheGlobalApplicationFlags->decimalSeparator = savedSeparator;
    TheGlobalApplicationFlags->groupingCharacter = savedGrouping;
    ClearModalScripts();
}

// The short road of plain numbers (digits and a power of ten that are both exact doubles)
// gives the correctly rounded value the general reading gives, bit for bit, across digit
// counts, separators' places and exponents around the road's limits.
TEST(DelimitedTextFile, PlainNumbersReadAsTheGeneralReadingReadsThem)
{
    uint64_t state = 3;
    const auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return state >> 11;
    };
    for (int k = 0; k < 50000; ++k) {
        std::string text = next() % 3 == 0 ? "-" : next() % 5 == 0 ? "+" : "";
        const int digits = 1 + static_cast<int>(next() % 20);
        std::string number;
        for (int d = 0; d < digits; ++d) number += static_cast<char>('0' + next() % 10);
        const int point = static_cast<int>(next() % (digits + 1));
        text += point < digits && point > 0 ? number.substr(0, point) + "." + number.substr(point) : number;
        if (next() % 3 == 0) text += "e" + std::to_string(static_cast<int>(next() % 61) - 30);
        double fast = 0, general = 0;
        ASSERT_EQ(PlainNumber(text, &fast), 1) << text;
        const size_t sign = text[0] == '+' ? 1 : 0;
        std::from_chars(text.data() + sign, text.data() + text.size(), general);
        ASSERT_EQ(std::memcmp(&fast, &general, sizeof fast), 0) << text << ": " << fast << " instead of " << general;
    }
}

TEST(DelimitedTextFile, ColumnsAsLongAsBlocksOfTheFile)
{
    // Rows over four of the reader's blocks, a quoted field five blocks long with a doubled
    // quote and a tab in it, cut to what a cell keeps; CR LF line ends split where they
    // fall; quoted line ends that make the file hold more lines than rows; no final line end.
    constexpr size_t kBlock = DelimitedFieldReader::kBlock;
    std::string text;
    long rows = 0;
    while (text.size() < 4 * kBlock + 777) {
        text += std::to_string(rows) + ".25\t\"a\nb\"\t" + std::to_string(rows % 7) + "\r\n";
        ++rows;
    }
    std::string huge = "\"q\"\"" + std::string(5 * kBlock, 'w') + "\tx\"";
    text += "1\t" + huge + "\t8\r\n";
    ++rows;
    for (int i = 0; i < 1000; ++i, ++rows) text += "2\tb\t" + std::to_string(i) + "\n";
    text += "3\tz\t5";
    ++rows;
    int r = 0;
    auto s = ReadText(text, &r);
    ASSERT_EQ(r, 1);
    ASSERT_EQ(s->GetNumObjects(), rows);
    ASSERT_EQ(s->GetNumVariables(), 3);
    EXPECT_EQ(s->GetValue(0, 0L), 0.25);
    EXPECT_EQ(s->GetValue(rows - 2, 0L), 2.0);
    EXPECT_EQ(s->GetValue(rows - 1, 2L), 5.0);
    EXPECT_EQ(Cell(*s, 5, 1), "a_b");
    const std::string cut = Cell(*s, rows - 1002, 1);
    // The field is cut while its closing quote is still to come, so its quotes stay and
    // only the doubled one becomes one.
    ASSERT_EQ(cut.size(), 32766u);
    EXPECT_EQ(cut.substr(0, 4), "\"q\"w");
    EXPECT_EQ(s->GetValue(rows - 1002, 2L), 8.0);
    // The number columns hold what writing each value in turn would have made of them.
    BXSheetVariableObject* first = s->GetVariableObject(0L);
    EXPECT_EQ(first->GetCapacity(), rows);
    EXPECT_EQ(first->GetLargestNumberOfObjectIndexSetInVariable(), rows - 1);
    ClearModalScripts();
}

TEST(DelimitedTextFile, NamesTakenFromTheFirstRowAndColumnLeaveTheNumbers)
{
    // A header and a name column, an empty line, a short row, and numbers only after the
    // header: the columns are numbers and the storage ends at the last number.
    int r = 0;
    auto s = ReadText("id\tA\tB\nx\t1\t\"2\"\n\ny\t3\nz\t4\t  \n", &r, kBothNames);
    ASSERT_EQ(r, 1);
    ASSERT_EQ(s->GetNumObjects(), 4);
    EXPECT_STREQ(s->GetPointerToObjectName(2), "y");
    EXPECT_STREQ(s->GetPointerToObjectName(1), "O");
    BXSheetVariableObject* a = s->GetVariableObject(0L);
    ASSERT_EQ(a->GetVariableSubType(), kBXSubNumbers);
    EXPECT_EQ(a->GetCapacity(), 4);
    EXPECT_EQ(a->GetLargestNumberOfObjectIndexSetInVariable(), 3);
    EXPECT_EQ(s->GetValue(3, 0L), 4.0);
    EXPECT_EQ(s->GetValue(1, 0L), UNDEFINED_VALUE);
    // The quoted 2 is a number once its quotes are gone; the field of spaces is an empty
    // text cell, which makes B text.
    EXPECT_EQ(s->GetVariableObject(1L)->GetVariableSubType(), kBXSubText);
    EXPECT_EQ(Cell(*s, 0, 1), "2");
    ClearModalScripts();
}
