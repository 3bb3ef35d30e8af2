/*
 * Checks a formula compiler from text to opcode words, both end to end and stage by stage. Most
 * tests build a small in-memory view, compile a formula against it and compare the program or the
 * message exactly. The stage tests follow the path by hand: text is split into tokens, ordered as
 * reverse Polish, then translated to codes that refer to columns by position. A failure shows up
 * as a null result plus a message in the caller's buffer, so the wording of messages is part of
 * what is fixed here.
 */
#include "model/formula/Opcode.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/StringLists.h"
#include "foundation/globals/GlobalFlags.h"
#include "model/formula/tests/FormulaTestFixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace formulatest;
using Words = std::vector<int32_t>;

namespace {
std::unique_ptr<BXVirtualDataBase> XYView()
{
    // The order matters: expected codes name columns by zero-based position, so X is 0, Y is 1,
    // "Na 2 O" is 2 and "1.5" is 3. The last two names need square brackets in a formula, one for
    // its spaces and one because it would otherwise read as a number.
    return MakeView({{"X", {1, 2}, {}}, {"Y", {3, 4}, {}}, {"Na 2 O", {5, 6}, {}}, {"1.5", {7, 8}, {}}});
}
} // namespace

// Expected words are in postfix order. "2+3*4" gives three 27s, then 3, then 0, so the product is
// formed before the sum, while the bracketed "(2+3)*4" puts 0 before the last 27.
TEST(FormulaCompiler, GoldenPrograms)
{
    auto view = XYView();
    struct Case {
        const char* text;
        // Operands sit inline after their code and count as words: "sin(x)" is 29, 0, 5, where 0
        // is the position of X. THIS uses -1 in place of a column position.
        Words codes;
        // Literals in order of appearance. Code 27 carries no operand, so the nth 27 belongs to
        // the nth constant. Spaces and commas vanish before reading, hence "2 3" is 23 and "1,5"
        // is 15.
        std::vector<double> constants;
        // Each row function contributes a count followed by zero-based columns: "1..3,5" becomes
        // 4, 0, 1, 2, 4. Column 5 compiles although the view has four columns, so the compiler
        // does not check this range. An empty list becomes 1, 0.
        Words indices;
    } cases[] = {
        {"X*2+Y.Mean", {29, 0, 27, 3, 38, 1, 0}, {2}, {}},
        {"@RowMean(1..2)*THIS", {53, 29, -1, 3}, {}, {2, 0, 1}},
        {"@RowSum(1..3,5)", {54}, {}, {4, 0, 1, 2, 4}},
        {"@RowMean()", {53}, {}, {1, 0}},
        {"2+3*4", {27, 27, 27, 3, 0}, {2, 3, 4}, {}},
        {"(2+3)*4", {27, 27, 0, 27, 3}, {2, 3, 4}, {}},
        {"+5", {27}, {5}, {}},
        {"2 3", {27}, {23}, {}},
        {"1,5", {27}, {15}, {}},
        {"1.5E-3", {27}, {0.0015}, {}},
        {"1.5D2", {27}, {150}, {}},
        {"-2^2", {27, 28, 27, 4}, {2, 2}, {}},
        {"2---3", {27, 27, 1}, {2, 3}, {}},
        {"sin(x)", {29, 0, 5}, {}, {}},
        {"SIN(X)", {29, 0, 5}, {}, {}},
        {"copy(VIND)", {34, 26}, {}, {}},
        {"x.mean", {38, 0}, {}, {}},
        {"THIS.Mean", {38, -1}, {}, {}},
        {"X.Mave(3)", {27, 47, 0}, {3}, {}},
        {"X(RIND-1)", {32, 27, 1, 100000}, {1}, {}},
        {"RndUniform+RndGauss+LIND", {30, 31, 0, 33, 0}, {}, {}},
        {"[Na 2 O]+1", {29, 2, 27, 0}, {1}, {}},
        {"[1.5]", {29, 3}, {}, {}},
        {"[Na 2 O].Mave(3)", {27, 47, 2}, {3}, {}},
    };
    for (const Case& c : cases) {
        Compiled out;
        Compile(*view, c.text, &out);
        // Must be an ASSERT, because the lines below dereference the program.
        ASSERT_NE(out.program, nullptr) << c.text << ": " << out.message;
        EXPECT_EQ(Codes(out.program), c.codes) << c.text;
        EXPECT_EQ(out.program->instructionCount, static_cast<int32_t>(c.codes.size())) << c.text;
        std::vector<double> constants(out.program->constants, out.program->constants + out.program->constantCount);
        EXPECT_EQ(constants, c.constants) << c.text;
        EXPECT_EQ(Indices(out.program), c.indices) << c.text;
        // A formula without literals has a null constants pointer, not an empty array.
        EXPECT_EQ(out.program->constants == nullptr, out.program->constantCount == 0) << c.text;
    }
}

// Pins which check wins when several could apply. "X)+(Y" has equal numbers of brackets, so it
// passes the left and right counts and fails only as unbalanced. "sin 2" loses its space and is
// looked up as the variable SIN2. A lone "+" is dropped as a sign and leaves nothing to generate,
// whereas a lone "-" lacks its operand.
TEST(FormulaCompiler, MessagesByCause)
{
    auto view = XYView();
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"", "empty string"},
        {"   ", "Incorrect Encapsulation of variable(s)"},
        {"X\x01", "Illegal chars in formula"},
        {"(X", "Too many left brackets"},
        {"X)", "Too many right brackets"},
        {"*5", "Operator out of place in expression"},
        {"()", "Operator out of place in expression"},
        {"2+", "Operator out of place in expression"},      // no second operand
        {"-", "Operator out of place in expression"},
        {"2*(3-)", "Operator out of place in expression"},
        {"sin", "Incorrect Function Call"},
        {"sin+2", "Incorrect Function Call2"},
        {"sin 2", "Variable does not exist: SIN2"},
        {"@RowMean", "Incorrect Function Call"},
        {"@RowMean+1", "Incorrect Function Call2"},
        {"2(3)", "Operator Expected"},
        {"X Y", "Variable does not exist: XY"},
        {"[Na 2 O](3)", "Operator Expected"},
        {"X)+(Y", "Unbalanced expression"},
        {"@RowSum(1.5)", "incorrect Row Function Format: @ROWSUM(1.5)"},
        {"@RowSum(3..1)", "incorrect Row Function Format: @ROWSUM(3..1)"},
        {"@RowSum(1...3)", "incorrect Row Function Format: @ROWSUM(1...3)"},
        {"Q", "Variable does not exist: Q"},
        {"Q.Mean", "Variable does not exist: Q"},
        {"X.", "Variable does not exist: X."},
        {"X.Foo", "Variable Function does not exist: FOO"},
        {"X.Mave", "Incorrect Function Call"},
        {"X+[A]", "Variable does not exist: [A]"},
        {"exp", "Incorrect Function Call"},
        {"+", "No Opcode generated"},
    };
    for (const Case& c : cases) {
        Compiled out;
        Compile(*view, c.text, &out);
        EXPECT_EQ(out.program, nullptr) << c.text;
        EXPECT_EQ(out.message, c.message) << c.text;
    }

    char message[kFormulaMessageSize];
    EXPECT_EQ(view->CreateOpCodeFromTextString(nullptr, message), nullptr);
    EXPECT_STREQ(message, "text  nil");
    // A view whose variable list was never built is refused before the text matters, even for a
    // plain "1".
    BXVirtualDataBase empty;
    char text[] = "1";
    EXPECT_EQ(empty.CreateOpCodeFromTextString(text, message), nullptr);
    EXPECT_STREQ(message, "Vlist  err");
}

TEST(FormulaCompiler, SecondStageMessagesOfHandMadeLists)
{
    // Tokens the first stage never makes still get their messages from the second.
    SearchableBxNamedObjectList* arithmetic = GetStandardAritmeticFunctions();
    SearchableBxNamedObjectList* rows = GetStandardRowFunctions();
    SearchableBxNamedObjectList* functions = GetStandardVariableFunctions();
    SearchableBxNamedObjectList variables;
    int ok = 0;
    variables.Insert("X", &ok);
    // "@FOO" has no brackets and gets the format message, not the unknown-name one, so the format
    // is tested before the name is looked up.
    struct Case {
        const char* token;
        const char* message;
    } cases[] = {{"@FOO(1)", "Unidentified Row Function: @FOO(1)"}, {"@FOO", "incorrect Row Function Format: @FOO"}};
    for (const Case& c : cases) {
        SymbolicStack rpn;
        rpn.Push(c.token);
        char message[kFormulaMessageSize] = {};
        EXPECT_EQ(TranslateRPNToOpcode(&rpn, arithmetic, rows, functions, &variables, message), nullptr);
        EXPECT_STREQ(message, c.message);
    }
    SymbolicStack rpn;
    // A missing list returns null without writing to the buffer, so callers cannot rely on a
    // message in that case.
    char untouched[kFormulaMessageSize] = "untouched";
    EXPECT_EQ(TranslateRPNToOpcode(&rpn, arithmetic, nullptr, functions, &variables, untouched), nullptr);
    char text[] = "X+1";
    EXPECT_EQ(RPNTranslateAritmeticToRPN(text, arithmetic, nullptr, &variables, untouched), nullptr);
    EXPECT_STREQ(untouched, "untouched");
    // The first stage leaves the text normalised and the tokens in reverse Polish order.
    char formula[] = "x * [Na 2 O]";
    // The text is rewritten in place, so it has to be a writable array. "Na 2 O" is not in the
    // variables list, yet it still becomes a token: names are not resolved at this stage.
    SymbolicStack* tokens = RPNTranslateAritmeticToRPN(formula, arithmetic, rows, &variables, untouched);
    ASSERT_NE(tokens, nullptr);
    ASSERT_EQ(tokens->Howmany(), 3);
    EXPECT_STREQ(tokens->GetItem(0), "X");
    // Inside square brackets a space becomes the character 0x10, which keeps the name in one token
    // once the brackets are gone. The literal is split because "\x102" would be read as one longer
    // hex escape.
    EXPECT_STREQ(tokens->GetItem(1), "NA\x10" "2\x10" "O");
    EXPECT_STREQ(tokens->GetItem(2), "*");
    EXPECT_STREQ(formula, "X*NA\x10" "2\x10" "O");
    // The caller owns the returned stack, as well as the three standard lists deleted below.
    delete tokens;
    delete arithmetic;
    delete rows;
    delete functions;
}

TEST(FormulaCompiler, MessageCutToTheCallersBuffer)
{
    auto view = XYView();
    std::string text = "Q" + std::string(3000, 'W');
    std::vector<char> work(text.begin(), text.end());
    work.push_back(0);
    char message[12];
    // Filling with 'z' makes a write past the stated size visible.
    std::memset(message, 'z', sizeof message);
    // The limit of 10 includes the terminator: "Variable " takes 9 characters and the zero goes to
    // index 9, so index 10 must still hold 'z'.
    EXPECT_EQ(view->CreateOpCodeFromTextString(work.data(), message, 10), nullptr);
    EXPECT_STREQ(message, "Variable ");
    EXPECT_EQ(message[10], 'z');
    // A long formula compiles with no token limit.
    std::string sum = "X";
    for (int i = 0; i < 2000; ++i) sum += "+X";
    Compiled out;
    Compile(*view, sum, &out);
    ASSERT_NE(out.program, nullptr) << out.message;
    // 2001 references of two words each plus 2000 one-word additions, 6002 words in all.
    EXPECT_EQ(out.program->instructionCount, 2001 * 2 + 2000);
}

TEST(FormulaCompiler, SeparatorsOfTheUserAreNeverTouched)
{
    auto view = XYView();
    GlobalApplicationFlags saved = *TheGlobalApplicationFlags;
    // The two separators are swapped against the formula syntax, so a parser that followed the
    // user's settings would misread "1.5E-3".
    TheGlobalApplicationFlags->decimalSeparator = ',';
    TheGlobalApplicationFlags->groupingCharacter = '.';
    // "X+" and "Q" fail to compile, which covers the error exits as well as the successful ones.
    for (const char* text : {"1.5E-3+X", "1,5", "X+", "Q"}) {
        Compiled out;
        Compile(*view, text, &out);
        EXPECT_EQ(TheGlobalApplicationFlags->decimalSeparator, ',') << text;
        EXPECT_EQ(TheGlobalApplicationFlags->groupingCharacter, '.') << text;
        if (std::string(text) == "1,5") {
            ASSERT_NE(out.program, nullptr);
            EXPECT_EQ(out.program->constants[0], 15);   // literals always read "." as the point
        }
        if (std::string(text) == "1.5E-3+X") {
            ASSERT_NE(out.program, nullptr);
            EXPECT_EQ(out.program->constants[0], 0.0015);
        }
    }
    TheGlobalApplicationFlags->decimalSeparator = saved.decimalSeparator;
    TheGlobalApplicationFlags->groupingCharacter = saved.groupingCharacter;
}

TEST(FormulaCompiler, TokensRangesAndSplits)
{
    // A sign after E joins the token only when the token can be a number and a digit follows.
    // "X1E-3" therefore splits into three tokens, and "2E+" leaves the plus as an operator.
    struct Tok {
        const char* text;
        std::vector<std::string> tokens;
    } toks[] = {{"1.5E-3", {"1.5E-3"}}, {"X1E-3", {"X1E", "-", "3"}}, {"E-5", {"E-5"}}, {"2E+", {"2E", "+"}},
                {"A^(B)", {"A", "^", "(", "B", ")"}}};
    for (const Tok& t : toks) {
        std::vector<std::string> got;
        std::string token;
        // The tokenizer keeps its place here between calls, so it must restart at 0 for every
        // text.
        int position = 0;
        while (RPNGetNextItem(t.text, &token, &position)) got.push_back(token);
        EXPECT_EQ(got, t.tokens) << t.text;
        EXPECT_EQ(token, "NULL");
    }
    long count = 0;
    int32_t* list = CreateListOfVariableIndicesAllowRanges("1..3,5", &count);
    ASSERT_NE(list, nullptr);
    // Text counts columns from 1 and the result counts from 0.
    EXPECT_EQ(std::vector<int32_t>(list, list + count), (std::vector<int32_t>{0, 1, 2, 4}));
    delete[] list;
    // One bad item rejects the whole list, as "1,2.5" shows, and the count is reset to 0 as well.
    for (const char* bad : {"1.5", "3..1", "..2", "1..", "1,2.5"}) {
        EXPECT_EQ(CreateListOfVariableIndicesAllowRanges(bad, &count), nullptr) << bad;
        EXPECT_EQ(count, 0);
    }
    list = CreateListOfVariableIndicesAllowRanges("0,2..2", &count);   // below 1 reads as 1
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(std::vector<int32_t>(list, list + count), (std::vector<int32_t>{0, 1}));
    delete[] list;
    std::string name, function;
    // The split is at the last dot, so a variable name may contain dots itself. An empty name
    // before the dot is refused.
    EXPECT_TRUE(SplitIntoVariableAndvariableFunc("A.B.MEAN", &name, &function));
    EXPECT_EQ(name, "A.B");
    EXPECT_EQ(function, "MEAN");
    EXPECT_FALSE(SplitIntoVariableAndvariableFunc(".MEAN", &name, &function));
    EXPECT_TRUE(IsThisAMovingAverageCall("x.mave"));
    EXPECT_FALSE(IsThisAMovingAverageCall(".MAVE"));
    EXPECT_TRUE(IsThisADyDxCall("Y.DyDx"));
}

TEST(FormulaCompiler, PlainFunctions)
{
    SearchableBxNamedObjectList names;
    int ok = 0;
    // Insertion order sets the operand numbers: x is 0, a is 1, b is 2, so "a*x+b" starts with 29,
    // 1. Lower-case names are still found although the text is upper-cased.
    for (const char* n : {"x", "a", "b"}) names.Insert(n, &ok);
    char text[] = "a*x+b";
    char message[kFormulaMessageSize] = {};
    Opcode* p = CreateOpCodeFromTextStringPlainFunction(text, &names, message, nullptr);
    ASSERT_NE(p, nullptr) << message;
    EXPECT_EQ(Codes(p), (Words{29, 1, 29, 0, 3, 29, 2, 0}));
    DeleteTheOpcode(p);
    // Without a view there are no column statistics, so "X.Mean" is reported whole as an unknown
    // name instead of being split at the dot.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {{"a*y", "No Such Var Or Para: Y"},
                 {"a(2)", "No Such Var Or Para: #@%#$%##@##$195##@A"},
                 {"X.Mean", "No Such Var Or Para: X.MEAN"},
                 {"", "empty string"}};
    for (const Case& c : cases) {
        std::string t = c.text;
        std::vector<char> work(t.begin(), t.end());
        work.push_back(0);
        EXPECT_EQ(CreateOpCodeFromTextStringPlainFunction(work.data(), &names, message, nullptr), nullptr) << c.text;
        EXPECT_STREQ(message, c.message);
    }
    char one[] = "1";
    EXPECT_EQ(CreateOpCodeFromTextStringPlainFunction(one, nullptr, message, nullptr), nullptr);
    EXPECT_STREQ(message, "Var  nil");
}
