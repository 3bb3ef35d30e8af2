// The projection record: its flattened bytes, the State Plane unit rule, the copy from a
// null source, the menu-position tables, and the record inside a worksheet file's variable
// description.
#include "model/worksheet/VariableDescription.h"
#include "projections/records/ProjectionCodes.h"
#include "projections/records/TransformationObject.h"
#include "tests/support/ScratchFolderTest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Flattens through the allocating call and takes ownership at once; the array form of unique_ptr
// releases the buffer with delete[]. Copying into unsigned char lets tests compare a byte such as
// 0xF6 as 246 whatever the signedness of char.
std::vector<unsigned char> Flat(const TransformationObject& r)
{
    long size = 0;
    std::unique_ptr<char[]> bytes(r.FlattenTransformationObjectAndPutInNewBuffer(&size));
    EXPECT_EQ(size, kTransformationRecordSize);
    return std::vector<unsigned char>(bytes.get(), bytes.get() + size);
}

std::vector<unsigned char> Bytes(std::initializer_list<int> b)
{
    return std::vector<unsigned char>(b.begin(), b.end());
}

// Copies n bytes starting at offset at; at + n must not exceed the size of v, since nothing checks
// it.
std::vector<unsigned char> Slice(const std::vector<unsigned char>& v, size_t at, size_t n)
{
    return std::vector<unsigned char>(v.begin() + at, v.begin() + at + n);
}

} // namespace

TEST(TransformationObject, FlattenedFormFixtures)
{
    std::vector<unsigned char> fresh = Flat(TransformationObject());
    // The ten header bytes in order: system 0, zone 0 in four bytes, datum 3, unit 4 in four bytes
    // with the low byte last. The resize adds 120 zero bytes, which is how fifteen doubles of 0.0
    // are stored.
    std::vector<unsigned char> expected = Bytes({0, 0, 0, 0, 0, 3, 0, 0, 0, 4});
    expected.resize(kTransformationRecordSize, 0);
    EXPECT_EQ(fresh, expected);

    double p[15] = {1.5};
    TransformationObject slot(kProjectionTransverseMercator, kDatumWGS84, -10, p, kUnitMeters);
    std::vector<unsigned char> flat = Flat(slot);
    // 1.5 is 0x3FF8000000000000 as an IEEE double, so the first parameter shows both the offset 10
    // and the byte order. The zone below does the same for a negative integer: -10 is 0xFFFFFFF6
    // in two's complement.
    EXPECT_EQ(Slice(flat, 10, 8), Bytes({0x3F, 0xF8, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Slice(flat, 1, 4), Bytes({0xFF, 0xFF, 0xFF, 0xF6}));
    EXPECT_EQ(flat[0], 9);
    EXPECT_EQ(flat[5], 12);
    TransformationObject back(reinterpret_cast<const char*>(flat.data()));
    EXPECT_EQ(back.GetTheZone(), -10);
    EXPECT_EQ(back.GetProjectionSystem(), kProjectionTransverseMercator);
    EXPECT_EQ(back.GetProjectionDatum(), kDatumWGS84);
    EXPECT_EQ(back.GetUnit(), kUnitMeters);
    EXPECT_EQ(back.GetTheProjectionParameters()[0], 1.5);
    // Flattening the record that was read back covers the bytes not checked one by one, including
    // the other fourteen parameters.
    EXPECT_EQ(Flat(back), flat);
}

TEST(TransformationObject, StatePlaneAnswersItsLegislatedUnitButStoresWhatItWasGiven)
{
    TransformationObject r(kProjectionStatePlane, kDatumNAD83, 401, nullptr, kUnitDegrees);
    EXPECT_EQ(r.GetUnit(), kUnitPackedDDDMMMSSS);
    // Byte 9 is the low byte of the unit at offsets 6 to 9. It still holds 4 although GetUnit
    // answers 6.
    EXPECT_EQ(Flat(r)[9], kUnitDegrees);
    // Passing a pointer selects the constructor that applies the unit rule. Writing copy(r) would
    // use the defaulted copy constructor and keep the stored 4.
    TransformationObject copy(&r);
    EXPECT_EQ(Flat(copy)[9], kUnitPackedDDDMMMSSS);
    EXPECT_EQ(copy.GetTheZone(), 401);
    EXPECT_EQ(copy.GetProjectionDatum(), kDatumNAD83);
}

TEST(TransformationObject, CodesAboveAByteReadBackAsTheirLowByteUnsigned)
{
    TransformationObject r(300, -1, 0, nullptr, 4);
    // The temporary vector lives until the end of this full expression, so its bytes are still
    // valid while the constructor reads them.
    TransformationObject back(reinterpret_cast<const char*>(Flat(r).data()));
    // 300 is 0x12C, so its low byte is 0x2C, or 44; the datum -1 is stored as 0xFF and comes back
    // as 255.
    EXPECT_EQ(back.GetProjectionSystem(), 300 & 0xFF);
    EXPECT_EQ(back.GetProjectionDatum(), 255);
}

class TransformationObjectLog : public ScratchFolderTest {};

TEST_F(TransformationObjectLog, ANullSourceIsLoggedAndGivesTheDefaultRecord)
{
    // The cast is needed because a bare nullptr fits both the record pointer and the flat char
    // pointer constructors, and the call would be ambiguous.
    TransformationObject copy(static_cast<const TransformationObject*>(nullptr));
    EXPECT_NE(TakeLog().find("NULL BS TransformationObject"), std::string::npos);
    EXPECT_EQ(Flat(copy), Flat(TransformationObject()));
}

TEST(ProjectionCodes, EveryMenuPositionMapsToItsCodeAndBack)
{
    // Pairs the two directions of each menu with its length, so that one loop can test all three
    // menus.
    struct Table {
        int count;
        int32_t (*code)(int);
        int (*position)(int);
    } tables[] = {
        {kProjectionMenuCount, ProjectionSystemFromMenuPosition, GetProjectionSystemAsMenuPositionFromGCTPNum},
        {kDatumMenuCount, ProjectionDatumFromMenuPosition, GetDatumAsMenuPositionFromGCTPNum},
        {kUnitMenuCount, ProjectionUnitFromMenuPosition, GetUnitAsMenuPositionFromCode},
    };
    for (const Table& t : tables) {
        // This also shows that no code occurs twice in a menu: the search returns the first match,
        // so the second of two equal codes would answer the earlier position.
        for (int p = 1; p <= t.count; ++p) EXPECT_EQ(t.position(t.code(p)), p);
        EXPECT_EQ(t.code(0), -1);
        EXPECT_EQ(t.code(t.count + 1), -1);
    }
    // Position 1 is expected for two different reasons. System 0, datum 9 and unit 4 really are
    // the first entries, while systems 16, 31, 255 and 99 and datum 19 are not in their menus and
    // fall back to it.
    struct Inverse {
        int (*position)(int);
        int code, expected;
    } inverses[] = {
        {GetProjectionSystemAsMenuPositionFromGCTPNum, 2, 17},  {GetProjectionSystemAsMenuPositionFromGCTPNum, 16, 1},
        {GetProjectionSystemAsMenuPositionFromGCTPNum, 31, 1},  {GetProjectionSystemAsMenuPositionFromGCTPNum, 255, 1},
        {GetProjectionSystemAsMenuPositionFromGCTPNum, 0, 1},   {GetProjectionSystemAsMenuPositionFromGCTPNum, 19, 21},
        {GetProjectionSystemAsMenuPositionFromGCTPNum, 99, 1},  {GetDatumAsMenuPositionFromGCTPNum, 12, 14},
        {GetDatumAsMenuPositionFromGCTPNum, 19, 1},             {GetDatumAsMenuPositionFromGCTPNum, 9, 1},
        {GetUnitAsMenuPositionFromCode, 4, 1},                  {GetUnitAsMenuPositionFromCode, 2, 8},
    };
    for (const Inverse& i : inverses) EXPECT_EQ(i.position(i.code), i.expected) << i.code;
    EXPECT_STREQ(ProjectionUnitName(6), "DDDMMMSSS.SS");
    EXPECT_STREQ(ProjectionUnitName(5), "Int'l Feet");
    // 8 is the first code past the end of the name array.
    EXPECT_STREQ(ProjectionUnitName(8), "");
}

namespace {

// Copies the description's flattened bytes into a vector and frees the new[] buffer, so callers
// have nothing to release.
std::vector<char> FlattenDescription(VariableDescription& d)
{
    long size = 0;
    char* bytes = d.FlattenVariableDescriptionAndPutInNewBufferForVersion2_0(&size);
    std::vector<char> v(bytes, bytes + size);
    delete[] bytes;
    return v;
}

} // namespace

TEST(TransformationObject, AProjectedPairRoundTripsThroughTheVariableDescription)
{
    int ok = 0;
    VariableDescription d(&ok);
    ASSERT_EQ(ok, 1);
    d.SetVariableType(kBXEasting, kBXSubNumbers);
    // Eight slots are set and the other seven are zero, so the comparison below covers both kinds.
    double p[15] = {6378137.0, 6356752.3, 30.5, -29.25, -96.0, 23.0, 1000.0, -2000.0};
    // The description takes ownership of the record, so the test does not delete it.
    d.SetVariableTransformationObject(new TransformationObject(kProjectionAlbers, kDatumGRS1980, 0, p, kUnitMeters));
    std::vector<char> bytes = FlattenDescription(d);
    VariableDescription back(bytes.data(), bytes.size(), 0, &ok);
    ASSERT_EQ(ok, 1);
    TransformationObject* r = back.GetVariableTransformationObject();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetProjectionSystem(), kProjectionAlbers);
    EXPECT_EQ(r->GetProjectionDatum(), kDatumGRS1980);
    EXPECT_EQ(r->GetUnit(), kUnitMeters);
    // Compares all 120 bytes, which is stricter than comparing the doubles by value: 0.0 and -0.0
    // would differ here.
    EXPECT_EQ(std::memcmp(r->GetTheProjectionParameters(), p, sizeof p), 0);
    EXPECT_EQ(FlattenDescription(back), bytes);
}

TEST(TransformationObject, AStoredBlockShorterThanARecordIsRefusedAndALongerOneReadsItsFirst130Bytes)
{
    int ok = 0;
    VariableDescription d(&ok);
    // The nonzero value in slot 4 gives the longer block something to recognise after it is read.
    double p[15] = {0, 0, 0, 0, 9.0};
    d.SetVariableTransformationObject(new TransformationObject(kProjectionTransverseMercator, kDatumWGS84, 0, p, 2));
    std::vector<char> bytes = FlattenDescription(d);
    // The record's length is a four-byte field at 34 with its low byte at 37, and the record
    // itself starts at 38. The assertion after this stops the test if that layout no longer holds,
    // before any byte is edited.
    const size_t lengthAt = 34, recordAt = 38;
    ASSERT_EQ(static_cast<unsigned char>(bytes[lengthAt + 3]), kTransformationRecordSize);

    std::vector<char> longer = bytes;
    // The length becomes 131 and one byte is inserted at 38 + 130 = 168, just past the record, so
    // the field still matches the data that follows it.
    longer[lengthAt + 3] = static_cast<char>(kTransformationRecordSize + 1);
    longer.insert(longer.begin() + recordAt + kTransformationRecordSize, '\x7F');
    VariableDescription readLonger(longer.data(), longer.size(), 0, &ok);
    ASSERT_EQ(ok, 1);
    ASSERT_NE(readLonger.GetVariableTransformationObject(), nullptr);
    EXPECT_EQ(readLonger.GetVariableTransformationObject()->GetTheProjectionParameters()[4], 9.0);
    // The result equals the original bytes, so the extra 0x7F is dropped and the length is written
    // as 130 again.
    EXPECT_EQ(FlattenDescription(readLonger), bytes);

    std::vector<char> shorter = bytes;
    shorter[lengthAt + 3] = static_cast<char>(kTransformationRecordSize - 1);
    // Removes the record's last byte, at 38 + 129 = 167, to agree with the length of 129. The
    // refusal is thus due to the block's size and not to a mismatch.
    shorter.erase(shorter.begin() + recordAt + kTransformationRecordSize - 1);
    VariableDescription readShorter(shorter.data(), shorter.size(), 0, &ok);
    // ok was 1 after the previous read, so a 0 here was written by this constructor.
    EXPECT_EQ(ok, 0);
}
