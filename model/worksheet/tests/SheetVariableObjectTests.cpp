/*
 * These tests exercise a worksheet column that stores either numbers or texts, through growth,
 * trimming, row edits, colour ranges, type conversion and loading from packed bytes. The tests
 * build columns with a given initial capacity and growth, change them through the public methods,
 * then compare values, capacity and the largest index set. Those two sizes differ: capacity counts
 * the slots, while the largest index marks how far rows are in use. Empty number rows are compared
 * with UNDEFINED_VALUE by plain equality, so that constant has to compare equal to itself.
 */
#include "model/worksheet/SheetVariableObject.h"

#include "foundation/collections/NamedObjectList.h"
#include "foundation/collections/TypedLists.h"
#include "foundation/numeric/UndefinedValue.h"
#include "model/worksheet/TextValueColumn.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {
// The growth is fixed at 10 here, and the capacities expected in the tests are worked out from it.
// The check is EXPECT because a gtest ASSERT cannot be used in a function that returns a value.
std::unique_ptr<BXSheetVariableObject> SheetVariableObjectTestsColumn(BXSubVariableType sub, int32_t initial = 10)
{
    int ok = 0;
    auto c = std::make_unique<BXSheetVariableObject>(initial, 10, sub, &ok);
    EXPECT_EQ(ok, 1);
    return c;
}
} // namespace

TEST(SheetVariableObject, NumberGrowth)
{
    auto c = SheetVariableObjectTestsColumn(kBXSubNumbers);
    ASSERT_EQ(c->SetDFPValue(3, 1.5), 1);
    EXPECT_EQ(c->GetCapacity(), 10);
    // Writing row 3 first makes it the largest index, although rows 0 to 2 were skipped; those
    // read as undefined. The raw pointer is read at slot 9 to show that the spare storage itself
    // is filled, not just masked by the getter.
    EXPECT_EQ(c->GetLargestNumberOfObjectIndexSetInVariable(), 3);
    EXPECT_EQ(c->GetDFPValue(2), UNDEFINED_VALUE);
    EXPECT_EQ(c->GetPointerToDFPValues()[9], UNDEFINED_VALUE);
    // A row past the capacity sets the capacity to that row plus the growth, not to the old
    // capacity plus the growth: 25 + 10 = 35. The value already in row 3 has to survive the move.
    ASSERT_EQ(c->SetDFPValue(25, 2.0), 1);
    EXPECT_EQ(c->GetCapacity(), 35);
    EXPECT_EQ(c->GetDFPValue(3), 1.5);

    auto d = SheetVariableObjectTestsColumn(kBXSubNumbers);
    d->SetDFPValue(12, 1.0);
    EXPECT_EQ(d->GetCapacity(), 22);

    auto e = SheetVariableObjectTestsColumn(kBXSubNumbers);
    e->SetDFPValue(0, 0.0);
    ASSERT_EQ(e->GetCapacity(), 10);
    // A batch counts the position just after its last row: 0 + 10 reaches the capacity of 10, so
    // the column grows to 10 + 10 = 20 even though rows 0 to 9 would have fitted. The largest
    // index is still the last row written, 9.
    std::vector<double> v(10, 4.0);
    ASSERT_EQ(e->SetDFPValues(0, v.data(), 10), 1);
    EXPECT_EQ(e->GetCapacity(), 20);
    EXPECT_EQ(e->GetLargestNumberOfObjectIndexSetInVariable(), 9);
}

TEST(SheetVariableObject, AColumnWithoutSpareSlotsGrowsToHoldTheRowWritten)
{
    // Growth 0 (also a negative growth, taken as 0): each row one past the capacity, also
    // after a load of exactly n values, lands inside the storage.
    for (int32_t growth : {0, -5}) {
        int ok = 0;
        BXSheetVariableObject c(2, growth, kBXSubNumbers, &ok);
        ASSERT_EQ(ok, 1);
        // The column starts with two slots, so row 2 is the first to need growth. The capacity is
        // checked after each write, because a row must lie inside the storage before its value can
        // be trusted to last.
        for (int32_t p = 0; p < 300; ++p) {
            ASSERT_EQ(c.SetDFPValue(p, p + 0.5), 1) << p;
            ASSERT_GT(c.GetCapacity(), p) << p;
        }
        for (int32_t p = 0; p < 300; ++p) ASSERT_EQ(c.GetDFPValue(p), p + 0.5) << p;
        // This jump skips rows instead of appending. Reading back through the largest index checks
        // that the index followed the write and that the value landed there.
        ASSERT_EQ(c.SetDFPValue(c.GetCapacity() + 7, 1.0), 1);
        EXPECT_EQ(c.GetDFPValue(c.GetLargestNumberOfObjectIndexSetInVariable()), 1.0);
    }
}

TEST(SheetVariableObject, OneRowAtATimeKeepsTheCapacityAWorksheetFileTrimsAgainst)
{
    // The capacity follows the rule of growing to the row asked for plus the growth, row
    // after row, whatever storage lies beneath; rows past the last written read as empty,
    // also after a trim, a reorder or an insertion moved the storage.
    auto c = SheetVariableObjectTestsColumn(kBXSubNumbers);
    // Expected capacity, tracked beside the column; zero stands for no write yet. It changes only
    // when a row does not fit, and then becomes that row plus 10.
    int32_t capacity = 0;
    for (int32_t p = 0; p < 5000; ++p) {
        ASSERT_EQ(c->SetDFPValue(p, p * 0.5), 1);
        if (capacity == 0) capacity = p >= 10 ? 10 + p : 10;
        else if (p >= capacity) capacity = p + 10;
        ASSERT_EQ(c->GetCapacity(), capacity) << p;
        // Trimming sets a capacity of its own, so the expected one is read back from the column.
        // Later rows then grow from the trimmed size, which mixes trims with growth at rows 0,
        // 997, 1994 and so on up to 4985.
        if (p % 997 == 0) c->CleanYourself(), capacity = c->GetCapacity();
    }
    EXPECT_EQ(c->GetLargestNumberOfObjectIndexSetInVariable(), 4999);
    for (int32_t p = 0; p < 5000; ++p) ASSERT_EQ(c->GetDFPValue(p), p * 0.5) << p;
    for (int32_t p = 5000; p < c->GetCapacity(); ++p) ASSERT_EQ(c->GetPointerToDFPValues()[p], UNDEFINED_VALUE) << p;
    // Inserting at row 10 pushes the later rows down by one, so the value written to row 4999 is
    // now found in row 5000.
    ASSERT_EQ(c->InsertUndefinedOrEmptyValue(10), 1);
    EXPECT_EQ(c->GetDFPValue(10), UNDEFINED_VALUE);
    EXPECT_EQ(c->GetDFPValue(5000), 4999 * 0.5);
    // This write forces another growth and leaves a gap behind it. Rows from 5001 on must read as
    // undefined, except the new largest index, which holds 9.0.
    ASSERT_EQ(c->SetDFPValue(c->GetCapacity() + 3, 9.0), 1);
    for (int32_t p = 5001; p < c->GetCapacity(); ++p)
        if (p != c->GetLargestNumberOfObjectIndexSetInVariable()) ASSERT_EQ(c->GetDFPValue(p), UNDEFINED_VALUE) << p;
}

TEST(SheetVariableObject, TrimmingKeepsFourSpareSlots)
{
    auto c = SheetVariableObjectTestsColumn(kBXSubNumbers, 13);
    c->SetDFPValue(0, 1);
    c->SetDFPValue(1, 2);
    ASSERT_EQ(c->GetCapacity(), 13);
    // Trimming moves the largest index to one past the last value, from 1 to 2, and leaves a
    // capacity four above it: 2 + 4 = 6.
    c->CleanYourself();
    EXPECT_EQ(c->GetCapacity(), 6);
    EXPECT_EQ(c->GetLargestNumberOfObjectIndexSetInVariable(), 2);

    // A column whose one written row is undefined does not shrink to nothing: its largest index
    // becomes 1 and its capacity 1 + 4 = 5.
    auto empty = SheetVariableObjectTestsColumn(kBXSubNumbers, 13);
    empty->SetDFPValue(0, UNDEFINED_VALUE);
    empty->CleanYourself();
    EXPECT_EQ(empty->GetCapacity(), 5);
    EXPECT_EQ(empty->GetLargestNumberOfObjectIndexSetInVariable(), 1);
}

TEST(SheetVariableObject, TextStorage)
{
    auto c = SheetVariableObjectTestsColumn(kBXSubText);
    c->SetTextValue(0, "a");
    c->SetTextValue(1, "b");
    // An empty text past the end succeeds without adding rows, so the count stays at 2. A real
    // text at the same row adds rows 2 to 4 as empty texts and makes the count 6.
    EXPECT_EQ(c->SetTextValue(5, ""), 1);
    EXPECT_EQ(c->GetPointerToTextValues()->Howmany(), 2);
    EXPECT_EQ(c->SetTextValue(5, "f"), 1);
    EXPECT_EQ(c->GetPointerToTextValues()->Howmany(), 6);
    EXPECT_STREQ(c->GetPointerToTextValue(3), "");
    EXPECT_STREQ(c->GetPointerToTextValue(5), "f");

    // A text column refuses the undefined number but takes a real one, storing its text form.
    EXPECT_EQ(c->SetDFPValue(0, UNDEFINED_VALUE), 0);
    EXPECT_EQ(c->SetDFPValue(0, 2.5), 1);
    EXPECT_STREQ(c->GetPointerToTextValue(0), "2.5");
    // Every value of a batch is stored as its text.
    const double values[] = {1.0, 7.25};
    EXPECT_EQ(c->SetDFPValues(1, values, 2), 1);
    EXPECT_STREQ(c->GetPointerToTextValue(1), "1");
    EXPECT_STREQ(c->GetPointerToTextValue(2), "7.25");

    // A text longer than 32,767 bytes is cut at a whole character.
    std::string longText(32766, 'x');
    // The accented letter takes two bytes in UTF-8, giving 32,768 in all. A plain cut at 32,767
    // would keep half of it, so the whole letter goes and 32,766 bytes remain.
    longText += "é";
    ASSERT_EQ(c->SetTextValue(0, longText.c_str()), 1);
    EXPECT_EQ(std::string(c->GetPointerToTextValue(0)), std::string(32766, 'x'));

    auto n = SheetVariableObjectTestsColumn(kBXSubNumbers);
    EXPECT_EQ(n->SetTextValue(0, "x"), 0);
}

TEST(SheetVariableObject, ValueColourRanges)
{
    const RGBColor blue = {0, 0, 0xFFFF}, red = {0xFFFF, 0, 0};
    auto c = SheetVariableObjectTestsColumn(kBXSubNumbers);
    for (int i = 0; i < 12; ++i) c->SetDFPValue(i, i);
    c->SetValueColor(1, 4, &blue);
    // Three rows inserted at row 2 fall inside the range 1 to 4, so its end moves to 7 while its
    // start stays.
    ASSERT_EQ(c->InsertUndefinedOrEmptyValues(2, 3), 1);
    FromToColorStruct* r = c->GetTheFromToColorStack()->GetFirst();
    EXPECT_EQ(r->from, 1);
    EXPECT_EQ(r->to, 7);
    // Rows 0 and 1 go, and row 1 was the start of the range. What is left, rows 2 to 7, moves up
    // two places to become 0 to 5.
    ASSERT_EQ(c->DeleteValues(0, 2), 1);
    r = c->GetTheFromToColorStack()->GetFirst();
    EXPECT_EQ(r->from, 0);
    EXPECT_EQ(r->to, 5);

    auto d = SheetVariableObjectTestsColumn(kBXSubNumbers);
    for (int i = 0; i < 12; ++i) d->SetDFPValue(i, i);
    d->SetValueColor(2, 3, &blue);
    // Both coloured rows are deleted, so the range itself must go rather than stay behind empty or
    // reversed.
    d->DeleteValues(2, 2);
    EXPECT_EQ(d->GetTheFromToColorStack()->Howmany(), 0);

    auto e = SheetVariableObjectTestsColumn(kBXSubNumbers);
    e->SetValueColor(0, 10, &blue);
    // The later colour wins where ranges overlap: red takes rows 3 to 8 and blue keeps 0 to 2 and
    // 9 to 10. No values were set in this column, so colours do not depend on rows being filled.
    e->SetValueColor(3, 8, &red);
    for (int row = 0; row <= 10; ++row) {
        const RGBColor* expected = row >= 3 && row <= 8 ? &red : &blue;
        ASSERT_NE(e->GetPointerToValueColor(row), nullptr) << row;
        EXPECT_EQ(e->GetPointerToValueColor(row)->red, expected->red) << row;
    }
    EXPECT_EQ(e->GetPointerToValueColor(11), nullptr);
    // A range to the largest position (a damaged file may give one) over an earlier range
    // leaves that range's head and no tail past the end.
    e->SetValueColor(5, INT32_MAX, &blue);
    // Red held rows 3 to 8, so rows 3 and 4 are the head that remains. A tail would start at the
    // range's end plus one, which does not fit in an int32_t when the end is INT32_MAX.
    EXPECT_EQ(e->GetPointerToValueColor(4)->red, red.red);
    EXPECT_EQ(e->GetPointerToValueColor(9)->red, blue.red);
    EXPECT_EQ(e->GetPointerToValueColor(INT32_MAX)->red, blue.red);
}

TEST(SheetVariableObject, RowInsertAndDeleteMoveValues)
{
    auto c = SheetVariableObjectTestsColumn(kBXSubNumbers);
    for (int i = 0; i < 4; ++i) c->SetDFPValue(i, i + 1);
    ASSERT_EQ(c->InsertUndefinedOrEmptyValue(1), 1);
    std::vector<double> out(6);
    // Six rows are asked for but five are in use; the sixth must come out as undefined rather than
    // as stale memory.
    c->FillInThevaluesNoUnitConversion(0, 6, out.data());
    EXPECT_EQ(out, (std::vector<double>{1, UNDEFINED_VALUE, 2, 3, 4, UNDEFINED_VALUE}));
    ASSERT_EQ(c->DeleteValue(0), 1);
    c->FillInThevaluesNoUnitConversion(0, 5, out.data());
    EXPECT_EQ(out[0], UNDEFINED_VALUE);
    EXPECT_EQ(out[3], 4);
    EXPECT_EQ(out[4], UNDEFINED_VALUE);

    auto t = SheetVariableObjectTestsColumn(kBXSubText);
    t->SetTextValue(0, "a");
    t->SetTextValue(1, "b");
    ASSERT_EQ(t->InsertUndefinedOrEmptyValues(1, 2), 1);
    EXPECT_STREQ(t->GetPointerToTextValue(3), "b");
    EXPECT_STREQ(t->GetPointerToTextValue(1), "");
    // Each entry names the old row that moves to that place: new row 0 takes old row 3, and new
    // row 1 takes old row 0.
    const int32_t order[] = {3, 0};
    ASSERT_EQ(t->ReorderVariableObjectAccordingToIndexList(order, 2), 1);
    EXPECT_STREQ(t->GetPointerToTextValue(0), "b");
    EXPECT_STREQ(t->GetPointerToTextValue(1), "a");
}

TEST(SheetVariableObject, DichotomousAndTextStatistics)
{
    auto c = SheetVariableObjectTestsColumn(kBXSubText);
    const char* texts[] = {"No", "yes", "", "0.0"};
    for (int i = 0; i < 4; ++i) c->SetTextValue(i, texts[i]);
    double out[4];
    c->FillInTheDichotomousvalues(0, 4, out);
    EXPECT_EQ(out[0], 0.0);
    EXPECT_EQ(out[1], 1.0);
    EXPECT_EQ(out[2], UNDEFINED_VALUE);
    EXPECT_EQ(out[3], 0.0);

    auto s = SheetVariableObjectTestsColumn(kBXSubText);
    s->SetTextValue(0, "ab");
    s->SetTextValue(1, "");
    s->SetTextValue(2, "abcd");
    double stats[7];
    ASSERT_EQ(s->GetTextVariableStatistics(stats), 1);
    // The text lengths are 2, 0 and 4, and the last entry is their sum, 6. Each expected value is
    // a whole number, so exact comparison of doubles is sound.
    const double expected[] = {0, 4, 3, 2, 0, 2, 6};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(stats[i], expected[i]) << i;
}

TEST(SheetVariableObject, TextToNumberConversions)
{
    auto c = SheetVariableObjectTestsColumn(kBXSubText);
    c->SetTextValue(0, "1µ5");
    c->SetTextValue(1, "45°");
    c->SetTextValue(2, "");
    c->SetTextValue(3, "abc");
    ASSERT_EQ(c->ChangeTextVariableTypeToNumberIfNoDataLoss(""), 0);   // an empty ignored text ignores nothing
    ASSERT_EQ(c->GetVariableSubType(), kBXSubText);
    // This change goes ahead where the careful one above refused. The degree sign after 45 is
    // dropped, while a text with a sign between its digits becomes undefined, not 1 or 15.
    ASSERT_EQ(c->ChangeVariableTypeTo(kBXNumber, 0, 1, nullptr), 1);
    EXPECT_EQ(c->GetDFPValue(0), UNDEFINED_VALUE);
    EXPECT_EQ(c->GetDFPValue(1), 45.0);
    EXPECT_EQ(c->GetDFPValue(2), UNDEFINED_VALUE);
    EXPECT_EQ(c->GetDFPValue(3), UNDEFINED_VALUE);

    auto d = SheetVariableObjectTestsColumn(kBXSubText);
    d->SetTextValue(0, "3.5");
    d->SetTextValue(1, "NA");
    EXPECT_EQ(d->ChangeTextVariableTypeToNumberIfNoDataLoss(nullptr), 0);
    // The ignored text matches without regard to case, and its row becomes undefined. Without it,
    // "NA" counts as data that would be lost.
    ASSERT_EQ(d->ChangeTextVariableTypeToNumberIfNoDataLoss("na"), 1);
    EXPECT_EQ(d->GetDFPValue(0), 3.5);
    EXPECT_EQ(d->GetDFPValue(1), UNDEFINED_VALUE);

    // Numbers to text keep the shown precision.
    d->GetVariableDescription()->SetNumericFormat(0, 1);
    ASSERT_EQ(d->ChangeVariableTypeTo(kBXText, 0, 1, nullptr), 1);
    EXPECT_STREQ(d->GetPointerToTextValue(0), "3.5");
    // The undefined row becomes an empty text; the "NA" it once held does not come back.
    EXPECT_STREQ(d->GetPointerToTextValue(1), "");
}

TEST(SheetVariableObject, LoadingChecksTheBlock)
{
    auto c = SheetVariableObjectTestsColumn(kBXSubNumbers);
    // r = 2: 1.0 and the undefined value.
    std::vector<char> block = {0, 0, 0, 2, 0x3F, (char)0xF0, 0, 0, 0, 0, 0, 0};
    double u = UNDEFINED_VALUE;
    uint64_t bits;
    std::memcpy(&bits, &u, 8);
    // Numbers are stored with the highest byte first, so the bits are pushed from the top byte
    // down whatever the machine's own order.
    for (int i = 7; i >= 0; --i) block.push_back(static_cast<char>((bits >> (8 * i)) & 0xFF));
    ASSERT_EQ(c->LoadTheDataFromBuffer(block.data(), block.size()), 1);
    EXPECT_EQ(c->GetDFPValue(0), 1.0);
    // The block is 4 bytes of count and two 8-byte values, 20 in all. Every shorter length, 0 to
    // 19, must be refused, each on a fresh column so that no earlier attempt affects the result.
    for (size_t n = 0; n < block.size(); ++n) {
        auto d = SheetVariableObjectTestsColumn(kBXSubNumbers);
        EXPECT_EQ(d->LoadTheDataFromBuffer(block.data(), n), 0) << n;
    }
    auto t = SheetVariableObjectTestsColumn(kBXSubText);
    // The count says two texts. The first has length 1 and is whole; the second claims 5 bytes
    // with only one left, so the load fails.
    std::vector<char> texts = {0, 0, 0, 2, 0, 1, 'a', 0, 5, 'b'};
    EXPECT_EQ(t->LoadTheDataFromBuffer(texts.data(), texts.size()), 0);
    // Read as a signed 32-bit count, these four bytes are -1.
    std::vector<char> negative = {(char)0xFF, (char)0xFF, (char)0xFF, (char)0xFF};
    EXPECT_EQ(t->LoadTheDataFromBuffer(negative.data(), negative.size()), 0);
}

// Values read straight into new storage leave the column as loading the same block from a
// buffer does: the same values, capacity and largest index (which a save writes back), for
// every growth and every run of undefined values at the end.
TEST(SheetVariableObject, StorageFilledFromAFileMatchesALoadedBlock)
{
    const double u = UNDEFINED_VALUE;
    const std::vector<std::vector<double>> patterns = {
        {1.0}, {u}, {1.0, u}, {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}, {1.0, 2.0, u, u, u, u, u, u, u},
        {u, u, u, u, u, u, u, u, 9.0}, {1.0, u, u}, {u, u, u, u, u, u},
    };
    for (int32_t growth : {0, 1, 3, 4, 5, 10, 100}) {
        for (const auto& values : patterns) {
            SCOPED_TRACE(testing::Message() << "growth " << growth << ", " << values.size() << " values");
            const int32_t n = static_cast<int32_t>(values.size());
            std::vector<char> block(4 + 8 * values.size());
            for (int i = 0; i < 4; ++i) block[static_cast<size_t>(i)] = static_cast<char>((n >> (24 - 8 * i)) & 0xFF);
            for (size_t v = 0; v < values.size(); ++v) {
                uint64_t bits;
                std::memcpy(&bits, &values[v], 8);
                for (int i = 0; i < 8; ++i) block[4 + 8 * v + static_cast<size_t>(i)] = static_cast<char>(bits >> (56 - 8 * i));
            }
            int ok = 0;
            BXSheetVariableObject loaded(10, growth, kBXSubNumbers, &ok);
            BXSheetVariableObject filled(10, growth, kBXSubNumbers, &ok);
            ASSERT_EQ(loaded.LoadTheDataFromBuffer(block.data(), block.size()), 1);
            // The order is to get storage for n values, fill it, then hand it back. Adopting
            // passes ownership to the column, so the array must not be freed here.
            double* storage = filled.NewNumberStorage(n);
            ASSERT_NE(storage, nullptr);
            std::memcpy(storage, values.data(), 8 * values.size());
            ASSERT_EQ(filled.AdoptNumberStorage(storage, n), 1);
            EXPECT_EQ(filled.GetCapacity(), loaded.GetCapacity());
            EXPECT_EQ(filled.GetLargestNumberOfObjectIndexSetInVariable(), loaded.GetLargestNumberOfObjectIndexSetInVariable());
            // The loop runs three rows past the capacity to check that reads outside the storage
            // agree as well.
            for (int32_t i = 0; i < loaded.GetCapacity() + 3; ++i) EXPECT_EQ(filled.GetDFPValue(i), loaded.GetDFPValue(i)) << i;
            // Both grow alike afterwards (a column without growth cannot take a new row).
            if (growth == 0) continue;
            ASSERT_EQ(loaded.SetDFPValue(n + 6, 2.5), 1);
            ASSERT_EQ(filled.SetDFPValue(n + 6, 2.5), 1);
            EXPECT_EQ(filled.GetCapacity(), loaded.GetCapacity());
            for (int32_t i = 0; i < loaded.GetCapacity(); ++i) EXPECT_EQ(filled.GetDFPValue(i), loaded.GetDFPValue(i)) << i;
        }
    }
    int ok = 0;
    BXSheetVariableObject texts(10, 10, kBXSubText, &ok);
    // No storage is given to a text column or for a count of zero, so callers must check for null
    // before filling it.
    EXPECT_EQ(texts.NewNumberStorage(3), nullptr);
    BXSheetVariableObject numbers(10, 10, kBXSubNumbers, &ok);
    EXPECT_EQ(numbers.NewNumberStorage(0), nullptr);
    EXPECT_EQ(numbers.AdoptNumberStorage(new double[2], 0), 0);   // refused and freed
}
