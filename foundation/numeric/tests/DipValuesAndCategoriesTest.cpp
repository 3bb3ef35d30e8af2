#include "foundation/numeric/DipValuesAndCategories.h"
#include "foundation/globals/GlobalFlags.h"
#include "foundation/numeric/UndefinedValue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(DipValues, PackingAndUnpacking)
{
    double v = 0;
    ASSERT_EQ(Stereo_TransformSymbolicToInternalRep(0, 'N', &v), 1);
    EXPECT_EQ(v, 101);
    EXPECT_EQ(Stereo_TransformInternalRepOfDipTo0_90(101), 0);
    ASSERT_EQ(Stereo_TransformSymbolicToInternalRep(90, 'n', &v), 1);
    EXPECT_EQ(v, 191);
    EXPECT_EQ(Stereo_TransformInternalRepOfDipTo0_90(191), 90);
    EXPECT_EQ(Stereo_TransformInternalRepOfDipTo0_90(401), 0);
    EXPECT_EQ(Stereo_TransformInternalRepOfDipTo0_90(UNDEFINED_VALUE), UNDEFINED_VALUE);
    EXPECT_EQ(Stereo_TransformSymbolicToInternalRep(91, 'N', &v), 0);
    EXPECT_EQ(Stereo_TransformSymbolicToInternalRep(10, 'X', &v), 0);

    struct Case {
        double internal;
        int ok;
        double angle;
        char letter;
    } cases[] = {{96, 1, 96, ' '}, {499, 1, 98, 'W'}, {500, 0, 0, 0}, {-91, 0, 0, 0},
                 {-90, 1, -90, ' '}, {250, 1, 49, 'S'}, {330, 1, 29, 'E'}, {UNDEFINED_VALUE, 0, 0, 0}};
    for (const Case& c : cases) {
        double angle = -1;
        char letter = 0;
        EXPECT_EQ(Stereo_TransformInternalRepToSymbolicRep(c.internal, &angle, &letter), c.ok) << c.internal;
        if (c.ok) {
            EXPECT_EQ(angle, c.angle);
            EXPECT_EQ(letter, c.letter);
        }
    }
}

TEST(DipValues, ReadingAndWritingText)
{
    ASSERT_TRUE(CreateTheGlobalFlagRecords());
    struct Case {
        const char* text;
        double internal;
    } cases[] = {{"45 n", 146}, {"-95", -90}, {"30", 30}, {"  ", UNDEFINED_VALUE}, {"N", UNDEFINED_VALUE},
                 {"abc", UNDEFINED_VALUE}, {"12.5W", 413.5}, {"", UNDEFINED_VALUE}};
    for (const Case& c : cases) EXPECT_EQ(GetInternalDipValueFromString(c.text), c.internal) << c.text;
    EXPECT_EQ(GetInternalDipValueFromString(nullptr), UNDEFINED_VALUE);
    // Any length: a long run of blanks before the angle is no limit.
    std::string longText(5000, ' ');
    longText += "20 s";
    EXPECT_EQ(GetInternalDipValueFromString(longText.c_str()), 221);
    EXPECT_EQ(GetInternalDipValueFromString("45 nXYZ", 4), 146);

    char text[64];
    FillInStringValueFromInternalDipValue(146, text, 1);
    EXPECT_STREQ(text, "45.0N");
    FillInStringValueFromInternalDipValue(30, text);
    EXPECT_STREQ(text, "30.0 ");
    FillInStringValueFromInternalDipValue(30, text, 40);
    EXPECT_STREQ(text, "30.000000000000 ");   // decimals held at 12
    FillInStringValueFromInternalDipValue(UNDEFINED_VALUE, text, 1);
    EXPECT_STREQ(text, "");
    FillInStringValueFromInternalDipValue(600, text, 1);
    EXPECT_STREQ(text, "");
    char small[4];
    FillInStringValueFromInternalDipValue(146, small, sizeof small, 1);
    EXPECT_LT(std::strlen(small), sizeof small);

    unsigned char p[256] = {3, 'o', 'l', 'd'};
    FillInPStringValueFromInternalDipValue(UNDEFINED_VALUE, p);
    EXPECT_EQ(p[0], 3);
    FillInPStringValueFromInternalDipValue(413.5, p);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(p + 1), p[0]), "12.5W");
}

TEST(CategoryCodes, TextsAndNumbers)
{
    char b[] = "b", a[] = "a", b2[] = "b", c[] = "c";
    char* texts[] = {b, a, b2, c};
    double codes[4] = {-1, -1, -1, -1};
    StuffDFPArrWithUniqueIntIDsFromTextArray(texts, codes, 4);
    EXPECT_EQ(std::vector<double>(codes, codes + 4), (std::vector<double>{0, 1, 0, 2}));
    int32_t unique = 0;
    char** firsts = StuffDFPArrWithUniqueIntIDsFromTextArrayReturnCreatedPointerToTextIDsAndNumUnique(texts, codes, 4,
                                                                                                      &unique);
    ASSERT_NE(firsts, nullptr);
    EXPECT_EQ(unique, 3);
    EXPECT_EQ(firsts[0], b);
    EXPECT_EQ(firsts[2], c);
    delete[] firsts;
    EXPECT_EQ(StuffDFPArrWithUniqueIntIDsFromTextArrayReturnCreatedPointerToTextIDsAndNumUnique(texts, codes, 0,
                                                                                                &unique),
              nullptr);
    EXPECT_EQ(unique, 1);

    double values[] = {2.2, 1.6, 2.0};
    EXPECT_EQ(StuffDFPArrWithUniqueIntIDsFromTheProvidedDFPArrayNearestIntWillBeUsedReturnNumLevels(values, 3), 1);
    EXPECT_EQ(std::vector<double>(values, values + 3), (std::vector<double>{0, 0, 0}));
    double more[] = {5, -1, 5.4, 7};
    EXPECT_EQ(StuffDFPArrWithUniqueIntIDsFromTheProvidedDFPArrayNearestIntWillBeUsedReturnNumLevels(more, 4), 3);
    EXPECT_EQ(std::vector<double>(more, more + 4), (std::vector<double>{0, 1, 0, 2}));
}

TEST(VectorOperations, JoinAppendAndPowers)
{
    double* a = new double[2]{1, 2};
    double* b = new double[1]{3};
    int32_t count = -1;
    double* j = CreateConcatenatedVectorAlwaysDeleteSources(a, 2, b, 1, &count);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::vector<double>(j, j + 3), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(CreateConcatenatedVectorAlwaysDeleteSources(nullptr, 0, nullptr, 0, &count), nullptr);
    EXPECT_EQ(count, 0);

    double source[] = {4, 5};
    int32_t n = 3;
    ASSERT_EQ(AppendVectorToVector(source, 2, &j, &n), 1);
    EXPECT_EQ(n, 5);
    EXPECT_EQ(std::vector<double>(j, j + 5), (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(AppendVectorToVector(nullptr, 2, &j, &n), 0);
    EXPECT_EQ(AppendVectorToVector(source, 0, &j, &n), 0);
    EXPECT_EQ(n, 5);
    // A vector too large to grow stays as it was.
    double* kept = j;
    int32_t huge = INT32_MAX - 1;
    EXPECT_EQ(AppendVectorToVector(source, 2, &j, &huge), 0);
    EXPECT_EQ(j, kept);
    EXPECT_EQ(huge, INT32_MAX - 1);
    delete[] j;
    double* fresh = nullptr;
    int32_t none = 0;
    ASSERT_EQ(AppendVectorToVector(source, 2, &fresh, &none), 1);
    EXPECT_EQ(none, 2);
    delete[] fresh;

    EXPECT_EQ(IsThisValuePowerOfTwo(0), 1);
    EXPECT_EQ(IsThisValuePowerOfTwo(64), 1);
    EXPECT_EQ(IsThisValuePowerOfTwo(65), 0);
    struct Case {
        uint32_t in, out;
    } cases[] = {{0, 0}, {1, 1}, {5, 8}, {8, 8}, {1025, 2048}, {0x80000000u, 0x80000000u}, {0x80000001u, 0}};
    for (const Case& c : cases) EXPECT_EQ(GiveMeNextPowerOf2(c.in), c.out) << c.in;
}

}  // namespace
