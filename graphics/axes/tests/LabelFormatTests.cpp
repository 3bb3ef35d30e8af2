/*
 * Checks how VariableFormatRec packs its choices into formatFlags: the lowest bit is the numeric
 * format and the rest selects the date form. The setters must change their own part, keep the
 * other, and leave kind and decimals alone; the getters read the same packing back.
 */
#include "graphics/axes/records/LabelFormat.h"

#include <gtest/gtest.h>

TEST(LabelFormat, NewRecordIsFixedTwoDecimalNumber)
{
    VariableFormatRec rec;
    EXPECT_EQ(rec.formatFlags, 0);
    EXPECT_EQ(rec.decimals, 2);
    EXPECT_EQ(rec.kind, 1);
    EXPECT_EQ(GetNumericFormatFromVariableFormatRec(&rec), 0);
}

TEST(LabelFormat, FlagOperationsTable)
{
    enum Op { kNumeric, kExtended, kMacForm };
    struct Row { int flags; int kind; Op op; int arg; int expected; };
    // The date form is stored doubled, above the numeric bit: 9 with form 2 gives 2 * 2 + 1 = 5,
    // and form 7 is held to 3, giving 7. Extended replaces the form with 8, so 5 becomes 9. Flags
    // of 200 count as 0.
    const Row rows[] = {
        {4, 1, kNumeric, 1, 5},   {9, 1, kNumeric, 0, 8},   {0, 1, kNumeric, 1, 1},
        {7, 1, kNumeric, 0, 6},   {2, 1, kNumeric, 1, 3},   {200, 1, kNumeric, 1, 1},
        {5, 12, kExtended, 0, 9}, {8, 12, kExtended, 0, 8}, {0, 12, kExtended, 0, 8},
        {200, 12, kExtended, 0, 8},
        {9, 12, kMacForm, 2, 5},  {0, 12, kMacForm, 1, 2},  {1, 12, kMacForm, 7, 7},
    };
    for (const Row& row : rows) {
        VariableFormatRec rec;
        rec.formatFlags = static_cast<uint8_t>(row.flags);
        rec.kind = row.kind;
        if (row.op == kNumeric)
            SetNumericFormatForVariableFormatRec(&rec, row.arg);
        else if (row.op == kExtended)
            SetDateFormatToExtendedFormat(&rec);
        else
            SetMacOSDateFormatForVariableFormatRec(&rec, row.arg);
        EXPECT_EQ(rec.formatFlags, row.expected) << "flags " << row.flags << " op " << row.op;
        EXPECT_EQ(rec.kind, row.kind);
        EXPECT_EQ(rec.decimals, 2);
    }
}

TEST(LabelFormat, ExtendedDateAndClassicForm)
{
    struct Row { int flags; int kind; int extended; DateForm form; };
    // Flags of 8 are extended with kind 12 but not 13, though the classic form is long for both.
    const Row rows[] = {
        {8, 12, 1, longDate},  {8, 13, 0, longDate},  {9, 12, 1, longDate}, {6, 12, 0, longDate},
        {4, 12, 0, abbrevDate}, {5, 12, 0, abbrevDate}, {3, 12, 0, shortDate}, {0, 12, 0, shortDate},
        {200, 12, 0, shortDate},
    };
    for (const Row& row : rows) {
        VariableFormatRec rec;
        rec.formatFlags = static_cast<uint8_t>(row.flags);
        rec.kind = row.kind;
        EXPECT_EQ(IsDateFormatExtendedDateFormat(&rec), row.extended) << row.flags;
        EXPECT_EQ(GetMacOSDateFormForVariableFormatRec(&rec), row.form) << row.flags;
    }
}
