/*
 * Checks the operations on a row's record: its 32-byte flat form, the selection and name bits, and
 * the comparing and swapping of markers. The flat form is tested byte by byte as well as by
 * reading it back, since a writer and reader that shared the same wrong order would still agree
 * with each other. The bit operations are run from tables that give the state before and after.
 */
#include "model/worksheet/ObjectParametersOperations.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {
// Returns the flat form as unsigned bytes, so that values from 0x80 up compare as written in the
// tests. The flattening call hands over an array, which is released here once copied.
std::vector<unsigned char> Flat(ObjectParameters* r)
{
    char* b = FlattenObjectParametersToBuffer(r);
    std::vector<unsigned char> out(b, b + kFlattenedObjectParametersSize);
    delete[] b;
    return out;
}
} // namespace

TEST(ObjectParametersOperations, DefaultFlatForm)
{
    std::unique_ptr<ObjectParameters> r(CreateNewObjectData());
    // Numbers of two bytes stand high byte first: flags 0x0062, symbol, symbol size, then both
    // name offsets as 8. Connection type 0 and thickness 1 take one byte each, followed by twelve
    // colour bytes, the text size 9, four bytes of rotation, one of style and two of font.
    std::vector<unsigned char> expected = {0x00, 0x62, 0, 0, 0, 0, 0, 8, 0, 8, 0x00, 0x01};
    expected.insert(expected.end(), 12, 0);
    expected.push_back(0x09);
    expected.insert(expected.end(), 4, 0);
    expected.push_back(0);
    expected.insert(expected.end(), 2, 0);
    EXPECT_EQ(Flat(r.get()), expected);
}

TEST(ObjectParametersOperations, ReadingTheFlatForm)
{
    std::unique_ptr<ObjectParameters> r(CreateNewObjectData());
    r->textStyle = 200;
    r->textFont = 1;
    r->rotationAngle = 12.5f;
    SetObjectSymbolColor(r.get(), {1, 0x8000, 0xFFFF});
    std::vector<unsigned char> flat = Flat(r.get());
    EXPECT_EQ(flat[29], 0xC8);
    EXPECT_EQ(flat[30], 0x00);
    EXPECT_EQ(flat[31], 0x01);
    // The stored flags become 0x07FF, but the record reads 0x07EB: reading drops the bits 0x10 and
    // 0x04.
    flat[0] = 0x07;
    flat[1] = 0xFF;
    std::unique_ptr<ObjectParameters> back(CreateNewObjectDataFromFlatBuffer(reinterpret_cast<char*>(flat.data())));
    EXPECT_EQ(GetObjectFlags(back.get()), 0x07EB);
    // The style has a single byte in the flat form and is read as signed, so 200 is stored as 0xC8
    // and comes back as 200 - 256 = -56.
    EXPECT_EQ(back->textStyle, -56);
    EXPECT_EQ(back->textFont, 1);
    EXPECT_EQ(back->rotationAngle, 12.5f);
    EXPECT_EQ(GetObjectSymbolColor(back.get()).green, 0x8000);
}

TEST(ObjectParametersOperations, SelectionAndNameBits)
{
    enum Op { Select, ClearSelect, Undo, ClearActive, ToggleActive };
    struct Case { uint16_t before; Op op; uint16_t after; };
    const uint16_t S = kObjectSelectedBit, A = kObjectActiveBit, L = kObjectLastSelectionBit;
    // An effective select or clear first copies the selected bit into the last-selection bit,
    // which is why selecting twice gives A | S | L. Undo exchanges the two bits, but only on an
    // active row. Switching the active bit off takes the selected bit with it.
    const Case cases[] = {
        {0, Select, 0},                  // inactive: nothing changes
        {A, Select, A | S},
        {A | S, Select, A | S | L},
        {A | S, ClearSelect, A | L},
        {S, ClearSelect, L},             // the active bit is not consulted
        {A | S, Undo, A | L},
        {A | L, Undo, A | S},
        {L, Undo, L},                    // inactive with L set stays
        {A | S | L, ClearActive, L},
        {A | S, ToggleActive, 0},
        {S, ToggleActive, S | A},
    };
    for (const Case& c : cases) {
        ObjectParameters r;
        r.flags = c.before;
        switch (c.op) {
        case Select: SetSelectedFlag(&r); break;
        case ClearSelect: ClearSelectedFlag(&r); break;
        case Undo: UndoLastSelectionChange(&r); break;
        case ClearActive: ClearActiveFlag(&r); break;
        case ToggleActive: ToggleActiveFlag(&r); break;
        }
        EXPECT_EQ(r.flags, c.after) << c.before << " op " << c.op;
    }
    ObjectParameters r;
    // Once inactive, a record cannot be selected, whatever its default flags were.
    ClearActiveFlag(&r);
    SetSelectedFlag(&r);
    EXPECT_EQ(IsSelected(&r), 0);

    struct NameCase { uint8_t connection; int drawn; int label; uint8_t connectionAfterClear; int16_t offsetAfterClear; };
    // Of these, only type 7 with its name drawn counts as a label. Clearing the name bit resets
    // types 6, 7 and 13 to connection 0 and offset 8, even if the bit was off, whereas type 5
    // keeps its connection and its offset of 20.
    const NameCase names[] = {{7, 1, 1, 0, 8}, {5, 1, 0, 5, 20}, {13, 1, 0, 0, 8}, {6, 0, 0, 0, 8}};
    for (const NameCase& n : names) {
        ObjectParameters p;
        p.connectionType = n.connection;
        p.nameOffsetX = 20;
        p.nameOffsetY = -3;
        if (n.drawn) SetNameToBeDrawnFlag(&p);
        EXPECT_EQ(WillObjectBeDrawnAsALabelRatherThenSymbol(&p), n.label) << int(n.connection);
        ClearNameToBeDrawnFlag(&p);
        EXPECT_EQ(p.connectionType, n.connectionAfterClear);
        EXPECT_EQ(p.nameOffsetX, n.offsetAfterClear);
    }
    EXPECT_EQ(IsChanged(nullptr), 0);
}

TEST(ObjectParametersOperations, DistinctMarkers)
{
    ObjectParameters a, b, c;
    b.textColor = {1, 2, 3};   // the label colour is not part of the marker
    c.flags |= kObjectOutOfValueRangeBit;
    a.editableSymbolSize = b.editableSymbolSize = c.editableSymbolSize = 3;
    EXPECT_EQ(EquivalentSymbolNoSymbolColSymbolSize(&a, &b), 1);
    ObjectParameters* list[] = {&a, &b, &c};
    // Both results start at -1, a value the call must replace.
    long count = -1;
    int largest = -1;
    ObjectParameters** unique = CreateListOfAllTheUniqueObjectsNonViewer(list, 3, &count, &largest);
    ASSERT_NE(unique, nullptr);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(largest, 3);
    // Building the list also clears the out-of-range bit, so the input records are changed by the
    // call.
    EXPECT_EQ(c.flags & kObjectOutOfValueRangeBit, 0);
    // Only the array of pointers is the caller's to free; the records it points to are locals of
    // this test.
    delete[] unique;

    // With every record out of range there is nothing to list: the result is null and the count 0,
    // so no array has to be freed.
    a.flags |= kObjectOutOfValueRangeBit;
    b.flags |= kObjectOutOfValueRangeBit;
    c.flags |= kObjectOutOfValueRangeBit;
    EXPECT_EQ(CreateListOfAllTheUniqueObjectsNonViewer(list, 3, &count, &largest), nullptr);
    EXPECT_EQ(count, 0);

    ObjectParameters d = a, e = a;
    d.flags = kObjectActiveBit;
    e.flags = kObjectNameToBeDrawnBit;
    d.editableSymbol = 4;
    SwapObjectsWithoutTouchingSelectionFlags(&d, &e);
    EXPECT_EQ(e.editableSymbol, 4);
    // The name bit travels with the look while the active bit stays: d keeps its own active bit
    // and gains the name bit from e, which ends with neither.
    EXPECT_EQ(d.flags, kObjectActiveBit | kObjectNameToBeDrawnBit);
    EXPECT_EQ(e.flags, 0);
}

// A distinct value in every field, each found at its place in the flat form and read back.
TEST(ObjectParametersOperations, FlatFormKeepsEveryFieldInItsPlace)
{
    std::unique_ptr<ObjectParameters> r(CreateNewObjectData());
    // The changed and filtered-out bits are left out of the value whose round trip is compared
    // below.
    SetObjectFlags(r.get(), 0x1234 & ~(kObjectChangedBit | kObjectFilteredOutBit));
    r->editableSymbol = -2;
    r->editableSymbolSize = 0x0305;
    r->nameOffsetX = -300;
    r->nameOffsetY = 0x7FFF;
    r->connectionType = 0xC1;
    r->connectionThickness = 7;
    r->symbolColor = {0x0102, 0x0304, 0xFFFE};
    r->textColor = {0x8001, 0x0A0B, 0x0C0D};
    r->textSize = 200;
    r->rotationAngle = -1.5f;   // BF C0 00 00
    r->textStyle = -3;          // stored as its low byte
    r->textFont = -2000;
    const uint16_t flags = GetObjectFlags(r.get());
    const std::vector<unsigned char> expected = {
        static_cast<unsigned char>(flags >> 8), static_cast<unsigned char>(flags & 0xFF),
        0xFF, 0xFE, 0x03, 0x05, 0xFE, 0xD4, 0x7F, 0xFF, 0xC1, 0x07,
        0x01, 0x02, 0x03, 0x04, 0xFF, 0xFE, 0x80, 0x01, 0x0A, 0x0B, 0x0C, 0x0D,
        200, 0xBF, 0xC0, 0x00, 0x00, 0xFD, 0xF8, 0x30};
    // The filler 0x55 appears nowhere among the expected field bytes, so a byte that the call
    // failed to write would show up.
    std::vector<char> flat(kFlattenedObjectParametersSize, 0x55);
    ASSERT_TRUE(FlattenObjectParametersIntoBuffer(r.get(), flat.data()));
    EXPECT_EQ(std::vector<unsigned char>(flat.begin(), flat.end()), expected);

    ObjectParameters back;
    ReadFlattenedObjectParameters(flat.data(), &back);
    EXPECT_EQ(GetObjectFlags(&back), flags);
    EXPECT_EQ(back.editableSymbol, -2);
    EXPECT_EQ(back.editableSymbolSize, 0x0305);
    EXPECT_EQ(back.nameOffsetX, -300);
    EXPECT_EQ(back.nameOffsetY, 0x7FFF);
    EXPECT_EQ(back.connectionType, 0xC1);
    EXPECT_EQ(back.connectionThickness, 7);
    EXPECT_EQ(back.symbolColor.blue, 0xFFFE);
    EXPECT_EQ(back.textColor.red, 0x8001);
    EXPECT_EQ(back.textColor.blue, 0x0C0D);
    EXPECT_EQ(back.textSize, 200);
    EXPECT_EQ(back.rotationAngle, -1.5f);
    EXPECT_EQ(back.textStyle, -3);
    EXPECT_EQ(back.textFont, -2000);
    // Flattening the record just read also covers the fields not compared one by one above, such
    // as the red and green of the symbol colour.
    std::vector<char> again(kFlattenedObjectParametersSize);
    ASSERT_TRUE(FlattenObjectParametersIntoBuffer(&back, again.data()));
    EXPECT_EQ(again, flat);
}
