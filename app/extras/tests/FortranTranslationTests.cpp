// The Fortran translation aid: statement lines as one table of input and output, a line of
// 2,000 characters, and a whole file with its comment forms written beside the source.
#include "app/extras/FortranTranslation.h"

#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The name appears only when a case fails, to tell which row it was.
struct LineCase {
    const char* name;
    const char* in;
    const char* out;
};

TEST(FortranTranslation, StatementLines)
{
    // Spacing is part of the expected text, since inserted blanks stay: in the first row the 1 of
    // 10 stands at index 3, where a blank and an L go in. LOG changes once because its replacement
    // matches its own text, whereas ABS passes through DFPfubs and changes in both places.
    // Brackets go by length alone, so EXP(X) becomes exp[X] while log(AB) keeps its parentheses.
    const LineCase cases[] = {
        {"label 10", "   10 CONTINUE", "    L10 CONTINUE;"},
        {"label in column 2", " 100  X = 1", "  L100  X = 1;"},
        {"continuation mark cleared", "     &  Y", "        Y;"},
        {"GOTO", "      GOTO 10", "      goto  L10;"},
        {"GO TO only without GOTO", "      GO TO 20", "      goto  L20;"},
        {"IF with .GT. and THEN", "      IF (A .GT. B) THEN", "      if (A  >  B) {"},
        {"two-index subscript", "      X = A(I,J)", "      X = A[I][J];"},
        {"one-index subscript", "      X = A(I)", "      X = A[I];"},
        {"one-character call", "      Y = EXP(X)", "      Y = exp[X];"},
        {"LOG twice keeps the second", "      Z = LOG(AB)+LOG(CD)", "      Z = log(AB)+LOG(CD);"},
        {"ABS twice", "      Z = ABS(A)+ABS(B)", "      Z =  DFPfabs[A]+ DFPfabs[B];"},
        {"ELSE", "      ELSE", "      else;"},
        {"END IF", "      END IF", "      }"},
        {"logical operators and constants", "      L = (A.EQ.1.0D0).AND..TRUE.", "      L = (A == 1.0) && true;"},
        {"MIN and MAX", "      M = MIN(P,Q)+MAX(P,Q)", "      M = RealMin[P][Q]+RealMax[P][Q];"},
        {"CALL", "      CALL FOO(A, B)", "      FOO(A, B);"},
        {"commented out", "      WRITE(6,100) X", "//      WRITE(6,100) X;"},
        {"declarations", "      DOUBLE PRECISION X", "      DFP X;"},
        {"empty line", "", ";"},
    };
    for (const LineCase& c : cases) {
        std::string line = c.in;
        ProcessTheFortranString(&line);
        EXPECT_EQ(line, c.out) << c.name;
    }
}

TEST(FortranTranslation, ALongLineGrowsAsTheRulesInsert)
{
    // The 10-character start and 285 copies of the 7-character term make 2005 characters. Each
    // term grows by five, so with the closing semicolon the result is 1426 longer, above the 1000
    // required below.
    std::string in = "      X = ";
    while (in.size() < 2000) in += "ABS(X)+";
    std::string line = in;
    ProcessTheFortranString(&line);
    EXPECT_GT(line.size(), in.size() + 1000);
    EXPECT_EQ(line.find("ABS("), std::string::npos);
    EXPECT_EQ(line.compare(line.size() - 13, 13, " DFPfabs[X]+;"), 0) << line.substr(line.size() - 20);
    EXPECT_EQ(line.back(), ';');
}

// The output lands in the source's folder, so the file test works in a scratch folder.
class FortranFiles : public ScratchFolderTest {};

TEST_F(FortranFiles, AFileIsTranslatedBesideItsSource)
{
    // At 710 characters this overflows the translator's 500-byte buffer, so the pieces must be
    // joined before the semicolon goes on; no rule matches a run of B.
    const std::string longStatement = "      X = " + std::string(700, 'B');
    const std::string source = Make("solver.f",
                                    "C     A COMMENT\n"
                                    "* STARRED\n"
                                    "\n"
                                    "   10 CONTINUE\n" +
                                        longStatement + "\n"
                                                        "      END IF");
    FSSpec spec;
    ASSERT_EQ(FSPathMakeFSSpec(source.c_str(), &spec), noErr);
    ASSERT_EQ(ProcessTheFortranFileAndTranslateToC(nullptr, &spec), noErr);
    // The C gives way to the comment sign while the star is kept, the blank line is dropped, and
    // the last line gains the line end its source lacks.
    EXPECT_EQ(Read(PathOf("C_Output.cpp")), "//       A COMMENT\n"
                                            "//  * STARRED\n"
                                            "    L10 CONTINUE;\n" +
                                                longStatement + ";\n"
                                                                "      }\n");

    FSSpec missing;
    FSPathMakeFSSpec(PathOf("none.f").c_str(), &missing);
    // An unreadable source ends the call before the output is touched; any failure code passes.
    EXPECT_NE(ProcessTheFortranFileAndTranslateToC(nullptr, &missing), noErr);
}

} // namespace
