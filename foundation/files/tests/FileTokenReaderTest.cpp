/*
 * Tests that read tokens, numbers, unit macros, quoted pieces and joined names out of small
 * scratch files through FileObject. Open writes the given bytes to a file and returns a reader at
 * its start; the calls after it share that reader's position, so their order within a test
 * matters. The read calls give 1 on success and 0 on failure, and after a failure the status code
 * and error string say why. Running out of tokens counts as a failure too, and that is what ends
 * the token loops.
 */
#include "foundation/files/FileObject.h"

#include "foundation/files/tests/FilesTestSupport.h"

#include <memory>
#include <string>
#include <vector>

namespace {

class FileTokenReaderTest : public FilesTest {
protected:
    // A file object open for text reading over the bytes.
    std::unique_ptr<FileObject> Open(const std::string& bytes)
    {
        int ok = 0;
        // Constructing the object does not connect it for reading; that takes the open call below,
        // whose result is the one checked.
        auto file = std::make_unique<FileObject>(Make("tokens.txt", bytes).c_str(), &ok);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns one.
        EXPECT_EQ(file->OpenASCIIFileForRead(), 1);
        return file;
    }
    // Collects tokens until a read gives 0. A bad token would end the list just as the end of the
    // file does, so a test that cares must look at the status code afterwards.
    static std::vector<std::string> Tokens(FileObject& file)
    {
        std::vector<std::string> tokens;
        char token[kFileObjectTokenSize];
        while (file.GetSubString(token)) tokens.push_back(token);
        return tokens;
    }
};

TEST_F(FileTokenReaderTest, NumbersAndPlaces)
{
    auto file = Open("  12  3.5 // note\nx\n");
    int i = 0;
    double d = 0;
    char token[kFileObjectTokenSize];
    ASSERT_EQ(file->GetInt(&i), 1);
    EXPECT_EQ(i, 12);
    ASSERT_EQ(file->GetDFP(&d), 1);
    EXPECT_EQ(d, 3.5);
    ASSERT_EQ(file->GetSubString(token), 1);
    EXPECT_STREQ(token, "x");
    // Lines count from 1 and columns from 0: x is the first character of the second line, hence 2
    // and 0.
    EXPECT_EQ(file->GetLineOfLastToken(), 2);
    EXPECT_EQ(file->GetColumnOfLastToken(), 0);
    // The whole file was read and nothing failed.
    EXPECT_EQ(file->ErrorState(), 1);
    // A token wanted where none is left is the end of the file.
    EXPECT_EQ(file->GetSubString(token), 0);
    EXPECT_EQ(file->GetStatusCode(), kFileStatusEndOfFile);
    // ErrorState is 1 while all is well and 0 after a failure, the end of the file included.
    EXPECT_EQ(file->ErrorState(), 0);
}

// A comment runs from two slashes to the end of the line, even right behind a token, unless a
// quote before them is still open. A token Comment or COMMENTS starts a block instead, whose text
// between the braces on the following lines is skipped.
TEST_F(FileTokenReaderTest, CommentsAndEmptyLines)
{
    struct Case {
        const char* bytes;
        std::vector<std::string> tokens;
        int lastLine;
    } cases[] = {
        {"a\n// skipped\n   \t\nb\n", {"a", "b"}, 4},
        {"a \"b // c\n", {"a", "\"b", "//", "c"}, 1},   // the slashes follow one quote
        {"a \"b\" // c\nd", {"a", "\"b\"", "d"}, 2},
        {"x//y\n", {"x"}, 1},
        {"Comment\n{\nskipped 5\n}\n7\n", {"7"}, 5},
        {"COMMENTS here\n{\n}\n8", {"8"}, 4},
        {"1\r\n2\r\n", {"1", "2"}, 2},                 // CR LF: the LF is white space
        {"1\n\r2\n\r", {"1", "2"}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        auto file = Open(c.bytes);
        EXPECT_EQ(Tokens(*file), c.tokens);
        // Tokens has already run into the end of the file here, and that failed read must leave
        // the line of the last good token unchanged.
        EXPECT_EQ(file->GetLineOfLastToken(), c.lastLine);
        EXPECT_EQ(file->GetStatusCode(), kFileStatusEndOfFile);
    }
    // The line after the word Comment has to bring the opening brace. Here it brings x, so the
    // call fails on the comment before it gets to the 7.
    auto bad = Open("Comment\nx\n7\n");
    int i = 0;
    EXPECT_EQ(bad->GetInt(&i), 0);
    EXPECT_EQ(bad->GetStatusCode(), kFileStatusBadComment);
    EXPECT_STREQ(bad->GetPointerToErrorString(), "Incorrectly formatted Comment");
    // A block that is never closed swallows the remaining text, so the failure is the end of the
    // file and not a bad comment.
    auto open = Open("Comment\n{\nnever closed\n");
    EXPECT_EQ(open->GetInt(&i), 0);
    EXPECT_EQ(open->GetStatusCode(), kFileStatusEndOfFile);
}

// A token has to be an integer from its first to its last character and fit 32 bits. So 12abc and
// 1e3 are refused, and 2147483648, one above INT32_MAX, is refused by GetLong as well as by
// GetInt.
TEST_F(FileTokenReaderTest, IntegersMustBeWholeTokens)
{
    struct Case {
        const char* token;
        int result;
        long value;
    } cases[] = {
        {"12", 1, 12},       {"-2147483648", 1, INT32_MIN}, {"+7", 1, 7},
        {"1e3", 0, 0},       {"abc", 0, 0},                 {"12abc", 0, 0},
        {"2147483648", 0, 0}, {"-", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        // The token is written twice so that GetInt and GetLong each have a copy to read.
        auto file = Open(std::string(c.token) + " " + c.token + "\n");
        int i = -1;
        long l = -1;
        EXPECT_EQ(file->GetInt(&i), c.result);
        EXPECT_EQ(file->GetLong(&l), c.result);
        if (c.result) {
            EXPECT_EQ(i, c.value);
            EXPECT_EQ(l, c.value);
        } else {
            // GetLong ran last, so its status is the one left standing; GetInt alone gives
            // kFileStatusBadInt with the same wording, as checked below.
            EXPECT_EQ(file->GetStatusCode(), kFileStatusBadLong);
            EXPECT_EQ(std::string(file->GetPointerToErrorString()), std::string("Not valid Integer Format: ") + c.token);
        }
    }
    auto file = Open("abc\n");
    int i = 0;
    EXPECT_EQ(file->GetInt(&i), 0);
    EXPECT_EQ(file->GetStatusCode(), kFileStatusBadInt);
    EXPECT_STREQ(file->GetPointerToErrorString(), "Not valid Integer Format: abc");
    EXPECT_EQ(file->ErrorState(), 0);
    // The failure also goes to the error log, together with the line of the token.
    EXPECT_NE(ReadLog().find(" File object Status: Not valid Integer Format: abc Line: 1#"), std::string::npos);

    auto floats = Open("1.5e2 x 2,5\n");
    double d = 0;
    EXPECT_EQ(floats->GetDFP(&d), 1);
    EXPECT_EQ(d, 150.0);
    // The refused x is used up all the same, so the next call goes on to 2,5.
    EXPECT_EQ(floats->GetDFP(&d), 0);
    EXPECT_STREQ(floats->GetPointerToErrorString(), "Not valid Floating Point Format: x");
    EXPECT_EQ(floats->GetDFP(&d), 1); // as a formatted scan: the number at the start
    EXPECT_EQ(d, 2.0);
}

TEST_F(FileTokenReaderTest, UnitMacros)
{
    auto file = Open("%RankineToCelcius(491.67) %farhenheittocelcius(212) %PsiToBar(100) %PsiToBar() %other\n");
    // 491.67 degrees Rankine is 273.15 kelvin, thus 0 Celsius. Macro names match in either case,
    // and results carry six significant digits, as in 6.89476. A macro without a parameter and an
    // unknown name stay as they were written.
    EXPECT_EQ(Tokens(*file), (std::vector<std::string>{"0", "100", "6.89476", "%PsiToBar()", "%other"}));
    // Macro expansion works on the caller's text alone, so this object needs no open file.
    FileObject object("unused", nullptr);
    // The result is written over the token in place, and the x in front of the percent sign goes
    // as well.
    char token[32] = "x%PSITOBAR(10)";
    object.ProcessPossibleMacro(token);
    EXPECT_STREQ(token, "0.689476");
    double v = 0;
    EXPECT_EQ(object.ExtractSingleParameter("f(42)", 1, &v), 1);
    EXPECT_EQ(v, 42.0);
}

TEST_F(FileTokenReaderTest, QuotedAndDelimitedPieces)
{
    struct Case {
        const char* line;
        // With 1 double quotes enclose a piece, with 2 single quotes do. With 3 a double quote is
        // an ordinary character, so "c d" breaks at the blank into two pieces that keep their
        // quotes.
        int quoteMode;
        std::vector<std::string> pieces; // a quoted piece is marked with a leading '='
    } cases[] = {
        {"a , \"c d\" , b\n", 1, {"a", ",", "=c d", ",", "b"}},
        {"a,\"c d\",b\n", 1, {"a", ",", "=c d", ",", "b"}},
        {"\"say \\\"hi\\\"\" x\n", 1, {"=say \"hi\"", "x"}},
        {"'it s' \"x\"\n", 2, {"=it s", "\"x\""}},
        {"\"c d\"\n", 3, {"\"c", "d\""}},
        {"\"one\"\n\"two three\"\n", 1, {"=one", "=two three"}},
        {"\"open only\n", 1, {"\"open", "only"}},
        {";;a;b\n", 0, {";", ";", "a", ";", "b"}},
    };
    // Delimiters come back as pieces of their own and are not merged, so ;;a gives three pieces. A
    // quote without its partner stays in the text, and the piece ends at the blank.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        auto file = Open(c.line);
        file->AcceptDoubleQuotesAsText(c.quoteMode);
        std::vector<std::string> pieces;
        char piece[kFileObjectTokenSize];
        int quoted = 0;
        while (file->GetSubStringMain(piece, ",;", &quoted)) pieces.push_back((quoted ? "=" : "") + std::string(piece));
        EXPECT_EQ(pieces, c.pieces);
    }
    {
        // Delimiters from each quarter of the byte values (the high ones as UTF-8's bytes are);
        // a byte beside one in its quarter ('!', 'A') is none.
        auto file = Open("a\x01" "b~c\x80" "d\xc3" "e!A\n");
        // The literal above is written in parts because a hex escape takes in all hex digits that
        // follow: \x01 directly before b would be read as one longer escape.
        std::vector<std::string> pieces;
        char piece[kFileObjectTokenSize];
        int quoted = 0;
        while (file->GetSubStringMain(piece, "\x01~\x80\xc3", &quoted)) pieces.push_back(piece);
        const std::vector<std::string> expected = {"a", "\x01", "b", "~", "c", "\x80", "d", "\xc3", "e!A"};
        EXPECT_EQ(pieces, expected);
    }

    auto file = Open("#Upper shale# 40\n#Lower#\n#x y\n");
    char piece[kFileObjectTokenSize];
    int i = 0;
    // The blank inside the marks becomes an underscore, and the marks are dropped.
    ASSERT_EQ(file->GetSubStringDelimitedBy(piece, '#'), 1);
    EXPECT_STREQ(piece, "Upper_shale");
    ASSERT_EQ(file->GetInt(&i), 1);
    EXPECT_EQ(i, 40);
    ASSERT_EQ(file->GetSubStringDelimitedBy(piece, '#'), 1);
    EXPECT_STREQ(piece, "Lower");
    // Without a closing mark the call falls back to a plain token, which keeps its # and ends at
    // the blank.
    ASSERT_EQ(file->GetSubStringDelimitedBy(piece, '#'), 1); // no closing mark
    EXPECT_STREQ(piece, "#x");
}

TEST_F(FileTokenReaderTest, JoiningUpToAStopToken)
{
    auto file = Open("Sandy shale = 12\nnext line here\n= 5\nlast\n");
    char name[kFileObjectTokenSize];
    // The words before the stop are joined with underscores and the rest of the line is dropped:
    // the 12 is never read, and the next call starts at "next".
    ASSERT_EQ(file->GetSubStringUpToTokenAndMoveToNextLine(name, "="), 1);
    EXPECT_STREQ(name, "Sandy_shale");
    ASSERT_EQ(file->GetSubStringUpToTokenAndMoveToNextLine(name, "="), 1); // no stop: the whole line
    EXPECT_STREQ(name, "next_line_here");
    EXPECT_EQ(file->GetSubStringUpToTokenAndMoveToNextLine(name, "="), 0);
    EXPECT_EQ(file->GetStatusCode(), kFileStatusNothingButToken);
    EXPECT_STREQ(file->GetPointerToErrorString(), "Nothing but token on this line");

    // The stop on the last line: no failure for running out of lines afterwards.
    auto last = Open("a b = 1");
    ASSERT_EQ(last->GetSubStringUpToTokenAndMoveToNextLine(name, "="), 1);
    EXPECT_STREQ(name, "a_b");
    EXPECT_EQ(last->ErrorState(), 1);
}

TEST_F(FileTokenReaderTest, TokensLongerThanTheBufferFail)
{
    std::string longToken(300, 'k');
    auto file = Open(longToken + " short\n");
    char token[kFileObjectTokenSize];
    EXPECT_EQ(file->GetSubString(token), 0);
    EXPECT_EQ(file->GetStatusCode(), kFileStatusTokenTooLong);
    std::string status = file->GetPointerToErrorString();
    // The message is cut to 255 characters. Its opening words take 16 of them, which leaves room
    // for 239 of the 300 letters.
    EXPECT_EQ(status.size(), 255u);
    EXPECT_EQ(status.rfind("Token too long: kkk", 0), 0u);
    // The reader stays on the token: a larger buffer takes it.
    std::vector<char> large(400);
    ASSERT_EQ(file->GetSubString(large.data(), large.size()), 1);
    EXPECT_EQ(std::string(large.data()), longToken);
    // Five letters and the closing null fill a size of 6 exactly, so this is the smallest buffer
    // that works.
    ASSERT_EQ(file->GetSubString(token, 6), 1);
    EXPECT_STREQ(token, "short");

    auto pieces = Open(longToken + ",x\n");
    int quoted = 0;
    EXPECT_EQ(pieces->GetSubStringMain(token, ",", &quoted), 0);
    EXPECT_EQ(pieces->GetStatusCode(), kFileStatusTokenTooLong);
    EXPECT_EQ(pieces->GetSubStringMain(large.data(), large.size(), ",", &quoted), 1);
    EXPECT_EQ(std::string(large.data()), longToken);
    EXPECT_EQ(pieces->GetSubStringMain(token, ",", &quoted), 1);
    EXPECT_STREQ(token, ",");

    // A long token is read as a number all the same.
    auto number = Open(std::string(290, '0') + "7\n");
    int i = 0;
    ASSERT_EQ(number->GetInt(&i), 1);
    EXPECT_EQ(i, 7);
}

TEST_F(FileTokenReaderTest, BypassAndUnconnected)
{
    auto file = Open("a b\nc d\n");
    char token[kFileObjectTokenSize];
    // The count runs across line ends: a, b and c are passed over, which leaves d.
    ASSERT_EQ(file->BypassSubstrings(3), 1);
    ASSERT_EQ(file->GetSubString(token), 1);
    EXPECT_STREQ(token, "d");
    EXPECT_EQ(file->BypassSubstrings(1), 0);

    int ok = 0;
    // The file itself exists, written by Open above. The reads fail because nothing has opened it
    // through this object.
    FileObject closed(PathOf("tokens.txt").c_str(), &ok);
    EXPECT_EQ(closed.GetSubString(token), 0);
    EXPECT_EQ(closed.GetStatusCode(), kFileStatusUnconnected);
    EXPECT_EQ(closed.ReadLine(), 0);
}

} // namespace
