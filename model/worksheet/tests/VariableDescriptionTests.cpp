/*
 * Checks that a VariableDescription survives being flattened to bytes and read back, and pins the
 * sizes, codes and offsets of the flattened form. Most round-trip tests go through Flatten and
 * ReadBack and then compare either single getters or the complete byte vectors. Older layouts have
 * no writer here, so their bytes are assembled by hand and given to a different reading
 * constructor. The remaining tests cover the stack of former names, the tables between codes and
 * menu positions, and settings that must not alter the bytes of a new description. Each test
 * builds its own objects, so no state passes between them.
 */
#include "model/worksheet/VariableDescription.h"

#include "projections/records/TransformationObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
// The flattening call allocates the buffer and reports its length through size; the bytes are
// copied into a vector and the buffer is released here with delete[], so callers have nothing to
// free.
std::vector<char> Flatten(VariableDescription& d)
{
    long size = 0;
    char* bytes = d.FlattenVariableDescriptionAndPutInNewBufferForVersion2_0(&size);
    EXPECT_NE(bytes, nullptr);
    std::vector<char> out(bytes, bytes + size);
    delete[] bytes;
    return out;
}
// Uses the four-argument reading constructor, which reports success through ok. ok starts at 0, so
// a constructor that never sets it also counts as a failure.
std::unique_ptr<VariableDescription> ReadBack(const std::vector<char>& bytes)
{
    int ok = 0;
    auto d = std::make_unique<VariableDescription>(bytes.data(), bytes.size(), 0, &ok);
    EXPECT_EQ(ok, 1);
    return d;
}
} // namespace

TEST(VariableDescription, MinimalFormIs134BytesAndEmptyFormulaComesBackAbsent)
{
    int ok = 0;
    VariableDescription d(&ok);
    ASSERT_EQ(ok, 1);
    EXPECT_EQ(d.GetPointerToFillColor()->red, 0);
    // An empty formula is a non-null pointer while the object lives, but it adds no bytes to the
    // form. After reading it therefore cannot be told from a formula that was never set, and the
    // pointer is null.
    d.SetFormula("");
    ASSERT_NE(d.GetPointerToFormula(), nullptr);
    std::vector<char> bytes = Flatten(d);
    EXPECT_EQ(bytes.size(), static_cast<size_t>(kMinimalFlattenedDescriptionSize));
    auto back = ReadBack(bytes);
    EXPECT_EQ(back->GetPointerToFormula(), nullptr);
    // The look is read over the light grey of a reading constructor.
    EXPECT_EQ(back->GetPointerToFillColor()->red, 0);
    EXPECT_EQ(back->GetLineThickness(), 255);
}

TEST(VariableDescription, CombinedCodesRoundTrip)
{
    int ok = 0;
    VariableDescription date(&ok);
    char pattern[] = "yyyy-mm-dd";
    date.SetVariableMainType(kBXDate, 1, 7, pattern);
    std::vector<char> bytes = Flatten(date);
    // The first byte holds type and flag together: a date with the new-format flag is written as
    // 15, while the plain date further down is written as 9. The reader has to split 15 into
    // kBXDate and the flag again.
    EXPECT_EQ(bytes[0], 15);
    auto back = ReadBack(bytes);
    int selector = 0;
    EXPECT_EQ(back->GetVariableMainType(), kBXDate);
    EXPECT_EQ(back->IsDateNewDateTimeFormat(&selector), 1);
    EXPECT_EQ(selector, 7);
    EXPECT_STREQ(back->GetPointerToExtendedDateCustomFormatString(), "yyyy-mm-dd");

    VariableDescription plainDate(&ok);
    plainDate.SetVariableMainType(kBXDate, 0, 2, nullptr);
    std::vector<char> plain = Flatten(plainDate);
    EXPECT_EQ(plain[0], 9);
    // With the flag at 0 and no pattern, the date adds nothing to the fixed part of the form.
    EXPECT_EQ(plain.size(), static_cast<size_t>(kMinimalFlattenedDescriptionSize));

    // The flag of an azimuth or a dip turns its type code into the combined one.
    struct Flagged {
        BXMainVariableType type;
        char code;
    };
    for (const Flagged c : {Flagged{kBXAzimuth, 13}, Flagged{kBXDipPlunge, 14}}) {
        VariableDescription flagged(&ok);
        flagged.SetVariableType(c.type, kBXSubNumbers);
        if (c.type == kBXAzimuth)
            flagged.SetAzimuthIsAzimuthOfDip(1);
        else
            flagged.SetDipIs90counter(1);
        bytes = Flatten(flagged);
        EXPECT_EQ(bytes[0], c.code);
        back = ReadBack(bytes);
        EXPECT_EQ(back->GetVariableMainType(), c.type);
        // Only the flag belonging to the type under test is queried, since each combined code
        // carries just that one.
        EXPECT_EQ(c.type == kBXAzimuth ? back->IsAzimuthAzimuthOfDip() : back->IsDip90degCounter(), 1);
    }
}

TEST(VariableDescription, FullDescriptionRoundTripsToTheSameBytes)
{
    int ok = 0;
    VariableDescription d(&ok);
    d.SetVariableType(kBXLongitude, kBXSubNumbers);
    d.SetVariableUnit(3, 45, 2.5);
    d.SetNumericFormat(1, 6);
    d.SetRangeControlState(1);
    d.SetRangeControlValues(-3, 7);
    d.SetSymbolicUnitText("km²");
    d.SetFormula("a+b");
    char record[kTransformationRecordSize];
    // Each byte of the record gets a different value, so a lost, shifted or swapped byte shows up
    // when the flattened forms are compared.
    for (int i = 0; i < kTransformationRecordSize; ++i) record[i] = static_cast<char>(i);
    d.SetVariableTransformationObject(new TransformationObject(record));
    d.PushNewName("first");
    d.PushNewName("second");
    RGBColor c = {1, 2, 3};
    d.SetSymbolColor(&c);
    d.SetVariablePermitLabel(1);
    d.SetTranslationY(-4.25);
    std::vector<char> bytes = Flatten(d);
    // 134 fixed bytes, 130 for the transformation record, 4 for the unit text (the ² takes two
    // bytes in UTF-8), 3 for the formula and 6 for "second". "first" accounts for 5 twice, being
    // kept both as the original name and as the former name below "second".
    EXPECT_EQ(bytes.size(), static_cast<size_t>(134 + 130 + 4 + 3 + 6 + 5 + 5));
    auto back = ReadBack(bytes);
    // Comparing the second flattening with the first also covers fields that have no getter call
    // in this test.
    EXPECT_EQ(Flatten(*back), bytes);
    EXPECT_STREQ(back->GetPointerToSecondName(), "second");
    EXPECT_STREQ(back->GetPointerToOriginalName(), "first");

    // Every truncation of a valid form fails cleanly.
    for (size_t n = 0; n < bytes.size(); ++n) {
        // good starts at 1 so that the reader must actively clear it; n = 0 covers empty input.
        int good = 1;
        VariableDescription cut(bytes.data(), n, 0, &good);
        EXPECT_EQ(good, 0) << n;
    }
    // A text length past the end fails; a negative one means absent.
    std::vector<char> hostile = Flatten(*back);
    // The compact head takes 34 bytes and the projection length 4, which gives 38; the 130-byte
    // record follows, so the length of the unit text begins at byte 168.
    size_t unitLength = 38 + 130;
    // In a big-endian length this is the top byte, so 4 becomes 0x7F000004, far past the end. 0x7F
    // is the largest top byte that keeps the number positive; from 0x80 on it would be negative
    // and be read as an absent text.
    hostile[unitLength] = 0x7F;
    int good = 1;
    VariableDescription bad(hostile.data(), hostile.size(), 0, &good);
    EXPECT_EQ(good, 0);
}

namespace {
// The compact head followed by the projection length, unit text and formula.
std::vector<char> OlderForm(int decimals, bool wide, bool little)
{
    std::vector<char> out;
    // Appends the low n bytes of v. With n = 4 the value 5 becomes 05 00 00 00 when little is set
    // and 00 00 00 05 otherwise. little is captured by reference, so changing it later switches
    // the order for subsequent calls.
    auto put = [&](uint64_t v, int n) {
        for (int i = 0; i < n; ++i) {
            int shift = little ? 8 * i : 8 * (n - 1 - i);
            out.push_back(static_cast<char>((v >> shift) & 0xFF));
        }
    };
    // Copies the bit pattern into an integer so that doubles follow the same byte order as the
    // integers.
    auto putDouble = [&](double d) {
        uint64_t x;
        std::memcpy(&x, &d, 8);
        put(x, 8);
    };
    if (!wide) {
        // The compact head has one-byte codes and flags around a four-byte decimals field: 4 + 8 +
        // 1 + 4 + 1 + 16 = 34 bytes.
        put(8, 1); put(0, 1); put(1, 1); put(2, 1); putDouble(1.0); put(0, 1); put(decimals, 4); put(0, 1);
        putDouble(0); putDouble(1);
    } else {
        // Every integer takes four bytes here, 52 bytes in all. A compact reader expects decimals
        // at bytes 13 to 16 and the range state at byte 17. In big-endian order bytes 13 to 16 are
        // 00 00 02 40, the last being the first byte of 2.54, which gives 576. In little-endian
        // order they give a believable 82, but byte 17 is B8, or 184. Changing the unit code or
        // 2.54 changes what these cases exercise.
        put(8, 4); put(0, 4); put(1, 4); put(2, 4); putDouble(2.54); put(0, 4); put(decimals, 4); put(0, 4);
        putDouble(0); putDouble(1);
    }
    little = false;   // the tail is big-endian in every case
    put(0, 4); put(2, 4); out.push_back('m'); out.push_back('m'); put(0, 4);
    return out;
}
} // namespace

TEST(VariableDescription, OlderFormHeads)
{
    struct Case { bool wide; bool little; int decimals; };
    // Read as a compact head, both wide heads show implausible fields (decimals 576 or
    // range state 184), so the reader falls back to the wide head in the right order.
    const Case cases[] = {{false, false, 3}, {true, false, 5}, {true, true, 5}, {true, true, 12}};
    for (const Case& c : cases) {
        std::vector<char> bytes = OlderForm(c.decimals, c.wide, c.little);
        int ok = 0;
        VariableDescription d(static_cast<const char*>(bytes.data()), bytes.size(), &ok);
        ASSERT_EQ(ok, 1) << c.wide << c.little;
        EXPECT_EQ(d.GetVariableMainType(), kBXAzimuth);
        EXPECT_EQ(d.GetNumericFormatDecimalPlaces(), static_cast<uint32_t>(c.decimals));
        char unitText[16];
        d.GetSymbolicUnitText(unitText, sizeof unitText);
        EXPECT_STREQ(unitText, "mm");
        int32_t type = 0, unit = 0;
        d.GetVariableUnit(&type, &unit, nullptr);
        EXPECT_EQ(type, 1);
        EXPECT_EQ(unit, 2);
        // The older form ends after the formula and carries no look, so the light grey set by the
        // reading constructor remains.
        EXPECT_EQ(d.GetPointerToFillColor()->red, 0xEFFF);
    }
}

TEST(VariableDescription, NameStack)
{
    int ok = 0;
    {
        VariableDescription d(&ok);
        // With no second name present, a third name moves up into the second place, leaving no
        // gap.
        EXPECT_EQ(d.SetThirdName("x"), 1);
        EXPECT_STREQ(d.GetPointerToSecondName(), "x");
        EXPECT_EQ(d.SetSecondName("y", nullptr), 0);   // no original name yet, none given
        EXPECT_EQ(d.SetSecondName("y", "orig"), 1);
        EXPECT_STREQ(d.GetPointerToOriginalName(), "orig");
    }
    {
        VariableDescription d(&ok);
        // The first name pushed stays as the original, while places two to five hold the latest
        // four, newest first: e, d, c, b.
        for (const char* n : {"a", "b", "c", "d", "e"}) d.PushNewName(n);
        EXPECT_STREQ(d.GetPointerToOriginalName(), "a");
        EXPECT_STREQ(d.GetPointerToSecondName(), "e");
        EXPECT_STREQ(d.GetPointerToFifthName(), "b");
        char buffer[64] = "cur";
        // The buffer is both input and output. Rolling up puts "cur" in second place, moves the
        // others one place deeper and hands out the deepest, "b"; rolling down is the exact
        // reverse.
        ASSERT_EQ(d.RollUpCallerProvidesMem(buffer), 1);
        EXPECT_STREQ(buffer, "b");
        EXPECT_STREQ(d.GetPointerToSecondName(), "cur");
        EXPECT_STREQ(d.GetPointerToFifthName(), "c");
        ASSERT_EQ(d.RollDownCallerProvidesMem(buffer), 1);
        EXPECT_STREQ(buffer, "cur");
        EXPECT_STREQ(d.GetPointerToFifthName(), "b");
        // Dropping hands out the second name and stores nothing in exchange, so the rest move up
        // and the fifth place becomes empty.
        ASSERT_EQ(d.DropNameCallerSupplyMem(buffer), 1);
        EXPECT_STREQ(buffer, "e");
        EXPECT_EQ(d.GetPointerToFifthName(), nullptr);
    }
    {
        VariableDescription d(&ok);
        char buffer[64] = "cur";
        // With no former names there is nothing to exchange, and both calls answer 0.
        EXPECT_EQ(d.RollUpCallerProvidesMem(buffer), 0);
        EXPECT_EQ(d.DropNameCallerSupplyMem(buffer), 0);
        // A single former name is the shortest possible roll: it simply changes places with the
        // buffer.
        d.SetSecondName("s", "o");
        ASSERT_EQ(d.RollUpCallerProvidesMem(buffer), 1);
        EXPECT_STREQ(buffer, "s");
        EXPECT_STREQ(d.GetPointerToSecondName(), "cur");
        ASSERT_EQ(d.RollDownCallerProvidesMem(buffer), 1);
        EXPECT_STREQ(buffer, "cur");
        EXPECT_STREQ(d.GetPointerToSecondName(), "s");
    }
}

TEST(VariableDescription, TablesAndSettings)
{
    for (int code = 1; code <= 83; ++code) {
        int position = GetUnitAsPositionInMenuList(code);
        ASSERT_GT(position, 0) << code;
        // A position has a meaning only within its unit type, so all 14 types are tried until one
        // leads back to the code.
        int found = 0;
        for (int type = 1; type <= 14; ++type)
            if (GetVariableUnitFromPositionInMenuList(type, position) == code) found = 1;
        EXPECT_EQ(found, 1) << code;
    }
    EXPECT_EQ(GetUnitAsPositionInMenuList(0), 0);
    EXPECT_EQ(GetUnitAsPositionInMenuList(84), 0);
    EXPECT_EQ(GetUnitTypeAsPositionInMenuList(15), 17);
    EXPECT_EQ(GetVariableUnitTypeFromPositionInMenuList(16), 0);
    EXPECT_EQ(GetVariableMainTypeAsPositionInMenuList(kBXLocation), 0);
    EXPECT_EQ(GetVariableMainTypeFromPositionInMenuList(7), kBXNumber);
    for (int code = 0; code <= 12; ++code) {
        // kBXLocation has position 0, meaning it is not in the menu, so it has no way back.
        if (code == kBXLocation) continue;
        EXPECT_EQ(GetVariableMainTypeFromPositionInMenuList(GetVariableMainTypeAsPositionInMenuList(code)), code);
    }
    EXPECT_EQ(IncompatibleVariableTypes(kMenuNumber, kMenuTrend), 0);
    EXPECT_EQ(IncompatibleVariableTypes(kMenuDate, kMenuDate), 0);
    EXPECT_EQ(IncompatibleVariableTypes(kMenuDate, kMenuTime), 1);
    EXPECT_EQ(IncompatibleVariableTypes(kMenuNumber, kMenuText), 1);

    int ok = 0;
    VariableDescription d(&ok);
    d.SetSymbolicUnitText("m");
    // An empty unit text is ignored and does not erase the one already set.
    d.SetSymbolicUnitText("");
    char text[8];
    d.GetSymbolicUnitText(text, sizeof text);
    EXPECT_STREQ(text, "m");
    d.SetMacOSDateFormat(5);
    EXPECT_EQ(d.GetExtendedDateTimeFormatState(), 1);
    // Passing 0 here does not switch off the extended state that SetMacOSDateFormat turned on.
    d.SetDateIsNewDateTimeFormat(0, 9, nullptr);
    EXPECT_EQ(d.GetExtendedDateTimeFormatState(), 1);
}

// The rarely set parts of a description are made at their first setting that differs from
// a new description's: each such setting alone flattens to bytes of its own and reads back
// to them, a setting equal to the start (a 0 offset, a unit multiplier of 1) leaves the bytes
// of a new description, and so does one set and then set back, where -0 and a NaN offset
// differ from 0 as their bytes do. A colour written through its handed-out pointer counts.
TEST(VariableDescription, EachRareSettingAloneFlattensAsSetAndTheStartValuesAsANewOne)
{
    int ok = 0;
    VariableDescription fresh(&ok);
    const std::vector<char> start = Flatten(fresh);
    const RGBColor red = {0xFFFF, 0, 0}, black = {0, 0, 0};
    // set is a plain function pointer, so the lambdas in the table must not capture anything.
    // differs tells whether the bytes must depart from those of a new description.
    struct Case {
        const char* what;
        void (*set)(VariableDescription&);
        bool differs;
    };
    const Case cases[] = {
        {"unit", [](VariableDescription& d) { d.SetVariableUnit(2, 37, 1.0); }, true},
        {"multiplier", [](VariableDescription& d) { d.SetVariableUnit(0, 0, 1000.0); }, true},
        {"unit as at start", [](VariableDescription& d) { d.SetVariableUnit(0, 0, 1.0); }, false},
        {"range alert", [](VariableDescription& d) { d.SetRangeControlState(2); }, true},
        {"range", [](VariableDescription& d) { d.SetRangeControlValues(0.0, 9.0); }, true},
        {"line thickness", [](VariableDescription& d) { d.SetLineThickness(3); }, true},
        {"symbol", [](VariableDescription& d) { d.SetSymbolNumber(7); }, true},
        {"pattern", [](VariableDescription& d) { d.SetShouldWeUsePattern(1); }, true},
        {"look defined", [](VariableDescription& d) { d.SetYouHaveDefinedLineOrFillProperties(1); }, true},
        {"fill", [](VariableDescription& d) { d.SetShouldWeUseFill(0); }, false},
        {"offset", [](VariableDescription& d) { d.SetTranslationX(2.5); }, true},
        {"offset 0", [](VariableDescription& d) { d.SetTranslationX(0.0); }, false},
        {"offset -0", [](VariableDescription& d) { d.SetTranslationY(-0.0); }, true},
        {"offset NaN", [](VariableDescription& d) { d.SetTranslationY(std::nan("")); }, true},
        {"unit text", [](VariableDescription& d) { d.SetSymbolicUnitText("m/s"); }, true},
        {"former name", [](VariableDescription& d) { d.PushNewName("before"); }, true},
        {"line colour through its pointer", [](VariableDescription& d) { d.GetPointerToLineColor()->green = 9; }, true},
        {"fill colour read through its pointer", [](VariableDescription& d) { (void)d.GetPointerToFillColor(); }, false},
        {"set and set back",
         [](VariableDescription& d) {
             // Line type 1 is the starting value, so this pair and the offset pair after it both
             // end where a new description begins.
             d.SetLineType(4);
             d.SetLineType(1);
             d.SetTranslationX(1.0);
             d.SetTranslationX(0.0);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VariableDescription d(&ok);
        c.set(d);
        const std::vector<char> bytes = Flatten(d);
        EXPECT_EQ(bytes != start, c.differs);
        // Comparing bytes rather than values lets the NaN case pass, as a NaN never equals itself.
        EXPECT_EQ(Flatten(*ReadBack(bytes)), bytes);
    }
    VariableDescription coloured(&ok);
    coloured.SetSymbolColor(&red);
    EXPECT_NE(Flatten(coloured), start);
    // Black is the starting symbol colour, so setting it again must bring back the bytes of a new
    // description even after red was stored.
    coloured.SetSymbolColor(&black);
    EXPECT_EQ(Flatten(coloured), start);
}
